// The column flange and end plate components per call, as the joint resistance runs them per side
// and load case, without list: the end plate with an overhang row, two rows between the flanges
// and automatic groups, and the column flange with three bolt rows and their group (each row and
// group one T-stub check).
#include "gk4_fixtures.h"
#include "gk5_endplate.h"
#include "gk5_fixtures.h"

#include <benchmark/benchmark.h>

namespace {

void BM_Gk5_Compute_End_Plate(benchmark::State &state) {
    Gk5_Record r = gk5_test::end_plate();
    r.auto_groups = 1;
    Gk5_Check_Geometry(&r, nullptr, 0, 0);
    for (auto _ : state) {
        Gk5_Compute(&r, nullptr, 0);
        benchmark::DoNotOptimize(r.F_row[0]);
    }
}
BENCHMARK(BM_Gk5_Compute_End_Plate);

void BM_Gk4_Compute_Three_Rows(benchmark::State &state) {
    Gk4_Record r = gk4_test::flange_fixture();
    for (auto _ : state) {
        Gk4_Compute(&r, nullptr, 0);
        benchmark::DoNotOptimize(r.governing_group_resistance);
    }
}
BENCHMARK(BM_Gk4_Compute_Three_Rows);

}  // namespace
