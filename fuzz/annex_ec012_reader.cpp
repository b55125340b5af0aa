// libFuzzer entry for the readers of the EN 1990 and EN 1992 sections and the EN 1991 table files.
#include "annex_ec012_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (Annex_EC012_Fuzz_One(data, size) != 0) std::abort();   // written text does not settle
    return 0;
}
