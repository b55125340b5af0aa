// libFuzzer target of the plot picture reader: reads any byte sequence as a plot file of the plan
// editing tool and draws what it holds on the screen surface.
#include "vexowin_plot.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    Plat_Plot_Picture_Fuzz_One(data, size);
    return 0;
}
