// libFuzzer entry for the text reader of the general section model.
#include "xmasque_reader_fuzz.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (XMasque_Reader_Fuzz_One(data, size) != 0) std::abort();  // text round trip broken
    return 0;
}
