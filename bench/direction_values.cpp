// Plastic direction values of HE 280 A with its root radii on one core: the general model built
// from the computed section and its eight limit solves, per call (target: under 10 ms). The
// section is computed once; every call releases the model so that it is built again.
#include "dwqb_sections.h"
#include "section_direction_values.h"

#include <benchmark/benchmark.h>

namespace {

void direction_values(benchmark::State &state) {
    DWQB_State_Data.general_model_switch = 1;
    DWQB_Reset();
    dwqb_sections::add_i_section(27.0, 28.0, 0.8, 1.3, 2.4);
    if (DWQB_Compute() != 0) {
        state.SkipWithError("computation failed");
        return;
    }
    DWQB_Direction_Values d;
    for (auto _ : state) {
        DWQB_Release_General_Models();
        if (!DWQB_Get_Direction_Values(&d) || d.block[0].v[3] < 0) state.SkipWithError("no plastic values");
        benchmark::DoNotOptimize(d);
    }
    state.counters["W_pl,y cm3"] = d.block[0].v[3];
    DWQB_Reset();
}

}  // namespace

BENCHMARK(direction_values)->Unit(benchmark::kMillisecond);
