// libFuzzer target of the detail record reader: reads any byte sequence as a detail record file,
// writes it back and reads it again.
#include "details_reader_fuzz.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (Details_Reader_Fuzz_One(data, size)) std::abort();
    return 0;
}
