// libFuzzer target of the bracket data file reader: reads any byte sequence as an input file,
// runs the data check and writes the record back.
#include "bracket_record_file.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    Konsole_Fuzz_Read_One(data, size);
    return 0;
}
