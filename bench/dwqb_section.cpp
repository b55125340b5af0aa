// The section engine on one core: reset, nodes and lines, the computation in part mode and the
// reading of the result values, for an IPE 300 with its root radii and for a two-cell box (target:
// under 200 microseconds per call); and the stresses of 33 points per line of each under a set of
// internal forces (target: under 2 microseconds per point).
#include "dwqb.h"
#include "dwqb_sections.h"

#include <benchmark/benchmark.h>

namespace {

// IPE 300 on its wall centre lines in cm, root radius 1.5 cm at the four fillets.
void add_ipe300() { dwqb_sections::add_i_section(30.0, 15.0, 0.71, 1.07, 1.5); }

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

// Coefficients and stresses of 33 points along the axis of every line, per point.
template <void (*Add)()> void stress_points(benchmark::State &state) {
    DWQB_State_Data.general_model_switch = 1;
    DWQB_Reset();
    Add();
    if (DWQB_Compute() != 0) {
        state.SkipWithError("computation failed");
        return;
    }
    struct Where {
        int id;
        double y, z;
    };
    Where pts[33 * 16];
    int n = 0;
    for (DWQB_Line *l = DWQB_State_Data.line_head; l && n + 33 <= 33 * 16; l = l->next)
        for (int i = 0; i < 33; ++i) {
            double f = i / 32.0;
            pts[n++] = {l->id, l->node_a->y + f * (l->node_b->y - l->node_a->y),
                        l->node_a->z + f * (l->node_b->z - l->node_a->z)};
        }
    const DWQB_Internal_Forces forces{-250, 4000, 300, 20, 120, 50, 9000, 15};
    double sum = 0;
    for (auto _ : state) {
        for (int i = 0; i < n; ++i) {
            DWQB_Stress_Point p;
            DWQB_Stress_Result r;
            DWQB_Stress_Coefficients(pts[i].id, pts[i].y, pts[i].z, 0, 1, 0, 0, 0, 0, 2, 0, 0, &p);
            DWQB_Stresses(&p, &forces, &r);
            sum += r.sigma_v;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * n);
}

BENCHMARK(section_values<add_ipe300>)->Name("dwqb_section/ipe300_part_mode")->Unit(benchmark::kMicrosecond);
BENCHMARK(section_values<add_two_cell_box>)->Name("dwqb_section/two_cell_box_part_mode")->Unit(benchmark::kMicrosecond);
BENCHMARK(stress_points<add_ipe300>)->Name("dwqb_section/ipe300_stress_points")->Unit(benchmark::kMicrosecond);
BENCHMARK(stress_points<add_two_cell_box>)->Name("dwqb_section/two_cell_box_stress_points")->Unit(benchmark::kMicrosecond);

}  // namespace
