// libFuzzer target of the general connection record reader: reads any byte sequence as a record
// and writes it back.
#include "genconn_reader_fuzz.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (GenConn_Reader_Fuzz_One(data, size)) std::abort();
    return 0;
}
