// libFuzzer target of the end-plate record reader of component 5: reads any byte sequence as a
// record, completes, writes, reads back and computes it.
#include "gk5_reader_fuzz.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (Gk5_Reader_Fuzz_One(data, size)) std::abort();
    return 0;
}
