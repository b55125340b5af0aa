// libFuzzer entry for the reader of the weld connection record.
#include "weld_connection_fuzz.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (WeldCon_Reader_Fuzz_One(data, size) != 0) std::abort();  // text round trip broken
    return 0;
}
