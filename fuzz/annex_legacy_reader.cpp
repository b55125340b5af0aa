// libFuzzer entry for the older annex list file and the older annex record of input files.
#include "annex_readers_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (Annex_Legacy_Fuzz_One(data, size) != 0) std::abort();   // list broken
    return 0;
}
