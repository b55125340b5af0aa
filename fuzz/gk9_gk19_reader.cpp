// libFuzzer target of the plate (component 9) and weld (component 19) record readers: the first
// byte selects the reader, the rest is read, written back, read again and computed.
#include "gk9_gk19_reader_fuzz.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (Gk9_Gk19_Reader_Fuzz_One(data, size)) std::abort();
    return 0;
}
