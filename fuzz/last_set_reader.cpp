// libFuzzer entry for the reader of the connection load set.
#include "last_set_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (Last_Set_Fuzz_One(data, size) != 0) std::abort();  // text round trip broken
    return 0;
}
