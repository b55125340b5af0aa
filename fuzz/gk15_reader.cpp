// libFuzzer target of the separation-layer record reader (component 15): read, written back,
// read again, checked and computed.
#include "gk15_reader_fuzz.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (Gk15_Reader_Fuzz_One(data, size)) std::abort();
    return 0;
}
