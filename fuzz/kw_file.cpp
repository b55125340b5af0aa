// libFuzzer entry for the control-word data file reader.
#include "kw_file_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (Kw_File_Fuzz_One(data, size) != 0) __builtin_trap();
    return 0;
}
