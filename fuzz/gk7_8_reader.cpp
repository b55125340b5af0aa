// libFuzzer target of the beam component record readers (components 7 and 8): the first byte
// selects the reader, the rest is read, written back, read again, checked and computed.
#include "gk7_8_reader_fuzz.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (Gk7_8_Reader_Fuzz_One(data, size)) std::abort();
    return 0;
}
