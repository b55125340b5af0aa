// The wiring of the output-list renderer.
#include "wiring.h"

void Wire_OliRender(void) {
    // the platform layer calls nothing above it
}
