// libFuzzer entry for the annex file reader.
#include "annex_readers_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (Annex_File_Fuzz_One(data, size) != 0) std::abort();   // written text does not read back
    return 0;
}
