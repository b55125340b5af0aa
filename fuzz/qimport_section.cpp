// libFuzzer entry for the readers of an imported section's text (geometry, reports, preview,
// body and corner queries).
#include "qimport_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (QImport_Section_Fuzz_One(data, size) != 0) __builtin_trap();
    return 0;
}
