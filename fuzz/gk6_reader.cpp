// libFuzzer target of the flange cleat record reader (component 6): read, written back, read
// again, checked and computed.
#include "gk6_reader_fuzz.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (Gk6_Reader_Fuzz_One(data, size)) std::abort();
    return 0;
}
