// The joint resistance of one end-plate side without a list, as a bracket calculation runs it per
// side and load case: the ordinary route on the rows, groups and compression zone of RC1, and the
// M-N-V route of RC7 (M 100 kNm with N 200 kN) beside the bare solve of the same linear program.
// Targets on one core: the ordinary route under 20 µs a call; the M-N-V route at most twice the
// bare solve.
#include "joint_resistance.h"

#include "joint_lp.h"
#include "joint_side_fixtures.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

void BM_JointResistance_Ordinary(benchmark::State &state) {
    test_support::Joint_Side f;
    test_support::rc1(f);
    for (auto _ : state) benchmark::DoNotOptimize(f.run(nullptr, 2));
    if (f.s().m_j_rd < 188.9e6 || f.s().m_j_rd > 189.1e6) state.SkipWithError("RC1 gave another M_j,Rd");
}
BENCHMARK(BM_JointResistance_Ordinary)->Unit(benchmark::kMicrosecond);

void BM_JointResistance_Mnv(benchmark::State &state) {
    test_support::Joint_Side f;
    test_support::rc7(f, 100e6, 200e3);
    for (auto _ : state) benchmark::DoNotOptimize(f.run(nullptr, 2));
    if (f.s().u_m < 0.7677 || f.s().u_m > 0.7678) state.SkipWithError("RC7 gave another utilisation");
}
BENCHMARK(BM_JointResistance_Mnv)->Unit(benchmark::kMicrosecond);

// The model the interaction hands to the solver, copied whole.
jointNMV_Model *g_copy = nullptr;

int capture(jointNMV_Model *m, jointNMV_Result *r) {
    jointNMV_Model *c = jointNMV_Create_Model(m->nT, m->nC, m->nTG, m->nCG);
    jointNMV_Tension_Row *t = c->tension;
    jointNMV_Compression_Row *k = c->compression;
    jointNMV_Group *tg = c->tension_groups, *cg = c->compression_groups;
    *c = *m;
    c->tension = t, c->compression = k, c->tension_groups = tg, c->compression_groups = cg;
    std::copy(m->tension, m->tension + m->nT, t);
    std::copy(m->compression, m->compression + m->nC, k);
    std::copy(m->tension_groups, m->tension_groups + m->nTG, tg);
    std::copy(m->compression_groups, m->compression_groups + m->nCG, cg);
    if (g_copy) jointNMV_Free_Model(g_copy);
    g_copy = c;
    return jointNMV_Solve(m, r);
}

void BM_JointResistance_BareSolve(benchmark::State &state) {
    test_support::Joint_Side f;
    test_support::rc7(f, 100e6, 200e3);
    Joint_MNV_Solve_Entry = capture;
    f.run(nullptr, 2);
    Joint_MNV_Solve_Entry = jointNMV_Solve;
    jointNMV_Result *r = jointNMV_Create_Result(g_copy->nT, g_copy->nC, g_copy->nTG, g_copy->nCG);
    for (auto _ : state) benchmark::DoNotOptimize(jointNMV_Solve(g_copy, r));
    if (r->U < 0.7677 || r->U > 0.7678) state.SkipWithError("the copied model gave another utilisation");
    jointNMV_Free_Result(r);
    jointNMV_Free_Model(g_copy);
    g_copy = nullptr;
}
BENCHMARK(BM_JointResistance_BareSolve)->Unit(benchmark::kMicrosecond);

}  // namespace
