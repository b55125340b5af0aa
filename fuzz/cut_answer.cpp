// libFuzzer entry for the reader of the internal-forces selection's answer.
#include "cut_answer_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (Cut_Answer_Fuzz_One(data, size) != 0) __builtin_trap();
    return 0;
}
