// libFuzzer entry for the readers of the component export format.
#include "export_objects_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (Export_Objects_Fuzz_One(data, size) != 0) __builtin_trap();
    return 0;
}
