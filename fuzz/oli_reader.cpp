// libFuzzer target of the output-list reader: reads, lays out and renders any byte sequence.
#include "vexogrft_render.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    OliRender_Fuzz_One(data, size);
    return 0;
}
