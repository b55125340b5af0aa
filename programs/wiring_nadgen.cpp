// The wiring of the annex file generator: the callbacks of the layers up to the annexes.
#include "wiring.h"

#include "annex_active.h"

void Wire_Nadgen(void) {
    Nad_Register_Activation();              // materials Nad_Set_Activation_Hook: the active annex
}
