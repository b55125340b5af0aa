// libFuzzer entry for the reader of the section descriptor's text form.
#include "section_desc_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (Section_Desc_Fuzz_One(data, size) != 0) __builtin_trap();
    return 0;
}
