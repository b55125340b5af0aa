// libFuzzer target of the T-stub-in-compression reader: reads any byte sequence as a record, writes
// it back and checks it.
#include "tstub_compression_reader_fuzz.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (TStub_Compression_Reader_Fuzz_One(data, size)) std::abort();
    return 0;
}
