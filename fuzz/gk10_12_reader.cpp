// libFuzzer target of the bolt component record readers (components 10 to 12): the first byte
// selects the reader, the rest is read, written back, read again and computed.
#include "gk10_12_reader_fuzz.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (Gk10_12_Reader_Fuzz_One(data, size)) std::abort();
    return 0;
}
