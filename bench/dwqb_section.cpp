// The section engine on one core: reset, nodes and lines, the computation in part mode and the
// reading of the result values, for an IPE 300 with its root radii and for a two-cell box.
// Target: each under 100 microseconds per call.
#include "dwqb.h"

#include <benchmark/benchmark.h>

namespace {

// IPE 300 on its wall centre lines in cm, root radius 1.5 cm at the four fillets.
void add_ipe300() {
    const double b = 15.0, tw = 0.71, tf = 1.07, hm = (30.0 - tf) / 2, r = 1.5;
    const double nodes[6][2] = {{-b / 2, -hm}, {0, -hm}, {b / 2, -hm}, {-b / 2, hm}, {0, hm}, {b / 2, hm}};
    for (int i = 0; i < 6; ++i) DWQB_Add_Node(i + 1, nodes[i][0], nodes[i][1]);
    DWQB_Line_Params flange{tf, tf, 0, 0, 0, 0, 0, 0, 0};
    DWQB_Line_Params p = flange;
    p.r_b_pos = r;
    DWQB_Add_Line(1, 0, 1, 2, &p);
    p = flange;
    p.r_a_pos = r;
    DWQB_Add_Line(2, 0, 2, 3, &p);
    p = flange;
    p.r_b_neg = r;
    DWQB_Add_Line(3, 0, 4, 5, &p);
    p = flange;
    p.r_a_neg = r;
    DWQB_Add_Line(4, 0, 5, 6, &p);
    DWQB_Line_Params web{tw, tw, 0, 0, 0, r, r, r, r};
    DWQB_Add_Line(5, 0, 2, 5, &web);
}

// A box 30 x 20 with a middle web: two cells.
void add_two_cell_box() {
    const double nodes[6][2] = {{0, 0}, {15, 0}, {30, 0}, {30, 20}, {15, 20}, {0, 20}};
    for (int i = 0; i < 6; ++i) DWQB_Add_Node(i + 1, nodes[i][0], nodes[i][1]);
    for (int i = 0; i < 6; ++i) DWQB_Add_Line_Constant(i + 1, i + 1, (i + 1) % 6 + 1, 1.0);
    DWQB_Add_Line_Constant(7, 2, 5, 0.8);
}

template <void (*Add)()> void section_values(benchmark::State &state) {
    DWQB_State_Data.general_model_switch = 1;
    double sum = 0;
    for (auto _ : state) {
        DWQB_Reset();
        Add();
        if (DWQB_Compute() != 0) state.SkipWithError("computation failed");
        for (double v : DWQB_State_Data.result) sum += v;
        benchmark::DoNotOptimize(sum);
    }
}

BENCHMARK(section_values<add_ipe300>)->Name("dwqb_section/ipe300_part_mode")->Unit(benchmark::kMicrosecond);
BENCHMARK(section_values<add_two_cell_box>)->Name("dwqb_section/two_cell_box_part_mode")->Unit(benchmark::kMicrosecond);

}  // namespace
