// libFuzzer entry for the reader of the cross-section program's exchange file (XPRT.TMP).
#include "qimport_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (QImport_Exchange_Fuzz_One(data, size) != 0) __builtin_trap();
    return 0;
}
