// libFuzzer target of the text import of the bracket's load pages: any byte sequence as the
// internal-forces text file, read on the ultimate-limit-state page and on the fatigue page.
#include "konsole_load_pages.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    Konsole_Fuzz_Text_Import(data, size);
    return 0;
}
