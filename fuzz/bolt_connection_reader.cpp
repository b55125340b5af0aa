// libFuzzer target of the bolted connection record reader: reads any byte sequence as a record,
// writes it back and runs the rules and resistances on it.
#include "bolt_connection_reader_fuzz.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (BoltChk_Reader_Fuzz_One(data, size)) std::abort();
    return 0;
}
