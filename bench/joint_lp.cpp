// Benchmark of the joint's linear program: one solve of an end-plate joint with ten bolt rows
// in tension and two compression rows under N, M and V, with a tension group and the bolt
// interaction rows; target under 200 microseconds per solve.
#include "joint_lp.h"

#include <benchmark/benchmark.h>

namespace {

// Ten bolt rows 80 mm apart from z = 0.85 m down, compression at the flanges, loads in kN and m.
jointNMV_Model* end_plate_model(int flags) {
    jointNMV_Model* m = jointNMV_Create_Model(10, 2, 1, 0);
    for (int i = 0; i < 10; ++i) m->tension[i] = {180.0 - 6 * i, 120.0, 0.85 - 0.08 * i, 100000.0, 0};
    m->compression[0] = {900.0, 0, 0.02, 100000.0, 0};
    m->compression[1] = {600.0, 0, 0.90, 100000.0, 0};
    m->tension_groups[0] = {420.0, 2, 4, 0};
    m->dN = -0.15;
    m->dM = 1.0;
    m->dV = 0.4;
    m->flags = flags;
    m->ref = 0;
    m->z0 = 0.02;
    return m;
}

void run(benchmark::State& state, int flags) {
    jointNMV_Model* m = end_plate_model(flags);
    jointNMV_Result* r = jointNMV_Create_Result(10, 2, 1, 0);
    for (auto _ : state) {
        if (!jointNMV_Solve(m, r)) state.SkipWithError("solve failed");
        benchmark::DoNotOptimize(r->factor);
    }
    state.counters["factor"] = r->factor;
    jointNMV_Free_Result(r);
    jointNMV_Free_Model(m);
}

void BM_JointLp_Plastic(benchmark::State& state) { run(state, 0); }
void BM_JointLp_Linear(benchmark::State& state) { run(state, JOINTNMV_LINEAR); }

}  // namespace

BENCHMARK(BM_JointLp_Plastic)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_JointLp_Linear)->Unit(benchmark::kMicrosecond);
