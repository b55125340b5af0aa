// libFuzzer target of the three column web record readers (shear, compression, tension; the first
// byte picks one): reads any byte sequence as a record, writes it back and checks it.
#include "column_web_reader_fuzz.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (ColWeb_Reader_Fuzz_One(data, size)) std::abort();
    return 0;
}
