// libFuzzer target of the column flange (component 4) reader: reads any byte sequence as a
// record, writes it back, checks and computes it.
#include "gk4_reader_fuzz.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (Gk4_Reader_Fuzz_One(data, size)) std::abort();
    return 0;
}
