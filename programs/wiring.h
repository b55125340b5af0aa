// The wiring of each program: the callbacks through which a lower layer reaches a higher one,
// registered in one list per program. Each program's main calls its wiring first, before anything
// else runs; a program leaves unset what it does not carry, and the lower layer's documented
// default applies then. Test programs call the same registrations for the layers they link
// (tests/support/layer_wiring.cpp).
#pragma once

// bracket: every layer but the viewer's.
void Wire_Bracket(void);
// sketchview: the layers up to the sketches (less the T-stub layer), the record code of the bracket
// program and the viewer; the checks, the connection drawing and the detail values stay unset.
void Wire_Sketchview(void);
// olirender: the platform layer alone, with nothing to wire.
void Wire_OliRender(void);
// profilgen: the layers up to the exchange layer.
void Wire_Profilgen(void);
// nadgen: the layers up to the annexes.
void Wire_Nadgen(void);
