// The basic components of the dispatcher: the modules that fill the working records of the column
// web and the component records from the connection and the side, run their checks and
// computations and store the resistances in the side result. Each file registers its modules with
// Joint_Register_Component_Module at start-up.
#pragma once

struct Joint_Component_Module;

// The module of component n as this layer builds it (null for a number it has none for), for the
// tests that look at what a module fills and stores.
const Joint_Component_Module *Joint_Basic_Component_Module(int n);
