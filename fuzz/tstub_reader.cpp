// libFuzzer target of the T-stub record reader: reads any byte sequence as a record, writes it
// back and runs the effective lengths and the tension check on it.
#include "tstub_reader_fuzz.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (TStub_Reader_Fuzz_One(data, size)) std::abort();
    return 0;
}
