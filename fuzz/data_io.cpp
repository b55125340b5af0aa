// libFuzzer entry for the versioned data file reader.
#include "data_io_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (Data_IO_Fuzz_One(data, size) != 0) __builtin_trap();
    return 0;
}
