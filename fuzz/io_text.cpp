// libFuzzer entry for the data-file text readers.
#include "io_text_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) { return Io_Text_Fuzz_One(data, size); }
