// libFuzzer entry for the readers of the rolled-profile catalogue PROFIL.
#include "profil_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (Profil_Catalogue_Fuzz_One(data, size) != 0) __builtin_trap();
    return 0;
}
