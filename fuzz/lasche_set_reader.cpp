// libFuzzer entry for the reader of the splice cover-plate set (geometry versions 29, 31 and 52).
#include "lasche_set_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (Lasche_Set_Fuzz_One(data, size) != 0) std::abort();  // text round trip broken
    return 0;
}
