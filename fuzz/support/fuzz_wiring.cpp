// Every fuzz target runs its reader in the bracket program as it is wired: libFuzzer calls this
// once before the first input.
#include "wiring.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    Wire_Bracket();
    return 0;
}
