// libFuzzer entry for the reader of the imported sections' store file and the export file
// written from what it loaded.
#include "qimport_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (QImport_Store_Fuzz_One(data, size) != 0) __builtin_trap();
    return 0;
}
