// libFuzzer entry for the reader of the component selection's answer file.
#include "component_answer_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (Tool_Component_Answer_Fuzz_One(data, size) != 0) __builtin_trap();
    return 0;
}
