// The column flange and end plate in bending per call, as the joint resistance runs them for every
// side and load case, without list: the column flange with three bolt rows and their group.
#include "gk4_fixtures.h"

#include <benchmark/benchmark.h>

namespace {

void BM_Gk4_Compute_Three_Rows(benchmark::State &state) {
    Gk4_Record r = gk4_test::flange_fixture();
    for (auto _ : state) {
        Gk4_Compute(&r, nullptr, 0);
        benchmark::DoNotOptimize(r.governing_group_resistance);
    }
}
BENCHMARK(BM_Gk4_Compute_Three_Rows);

}  // namespace
