// libFuzzer target of the haunched-beam component record reader (component 20): the bytes are
// read, written back, read again, checked and computed.
#include "gk20_reader_fuzz.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (Gk20_Reader_Fuzz_One(data, size)) std::abort();
    return 0;
}
