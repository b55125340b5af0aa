// libFuzzer entry for the reader of the connection data file.
#include "anschluss_file_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (Anschluss_File_Fuzz_One(data, size) != 0) std::abort();  // written record does not read back
    return 0;
}
