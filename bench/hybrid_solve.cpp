// Benchmark of the hybrid nonlinear solver against MINPACK's hybrj on the same systems with the
// same settings: Rosenbrock, Powell's singular function, the trigonometric system (n = 10) and a
// circle cut by a line. Target: Hybrid_Solve at most 1.5 times hybrj's time on each.
#include "nonlinear_systems.h"

#include <benchmark/benchmark.h>

namespace {

using namespace nonlinear_systems;

const System* const kSystems[] = {&kRosenbrock, &kPowell, &kTrig, &kCircle};
constexpr double kTol = 1e-10;

void BM_HybridSolve(benchmark::State& state) {
    const System& s = *kSystems[state.range(0)];
    Workspace w(s.n);
    for (auto _ : state) {
        const Outcome o = run_hybrid_solve(s, w, 100000, kTol);
        benchmark::DoNotOptimize(o.info);
    }
    state.SetLabel(s.name);
}

void BM_MinpackHybrj(benchmark::State& state) {
    const System& s = *kSystems[state.range(0)];
    Workspace w(s.n);
    for (auto _ : state) {
        const Outcome o = run_hybrj(s, w, kTol);
        benchmark::DoNotOptimize(o.info);
    }
    state.SetLabel(s.name);
}

}  // namespace

BENCHMARK(BM_HybridSolve)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MinpackHybrj)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
