// The strain-state solves on one core: the equilibrium solve under a moment of 5 kNm and the
// limit-load search under a unit moment, on the steel flat bar and on a twelve-node I section.
// Targets: under 0.1 ms per equilibrium solve and under 0.5 ms per limit-load search.
#include <cmath>

#include "strain_models.h"
#include "strain_solve.h"

#include <benchmark/benchmark.h>

namespace {

void flat_bar(StrainModel &sm) { add_flat_bar(sm); }
void i_section(StrainModel &sm) { add_i_section(sm); }

template <void (*Build)(StrainModel &)>
void equilibrium(benchmark::State &state) {
    StrainModel sm;
    Build(sm);
    const double T[4] = {0, 5, 0, 0};
    const XSolve_Settings st = {1e-6, 100};
    for (auto _ : state) {
        XSolve_Trial_State trial = {};
        if (!XSolve_Equilibrium_Solve(sm.m, T, &st, 1.0, &trial, 0)) state.SkipWithError("not converged");
        benchmark::DoNotOptimize(trial.state.curvature);
    }
}

template <void (*Build)(StrainModel &)>
void limit_load(benchmark::State &state) {
    StrainModel sm;
    Build(sm);
    const double T[4] = {0, 1, 0, 0};
    const XSolve_Settings st = {1e-6, 100};
    for (auto _ : state) {
        XSolve_Limit_State ls = {};
        if (!XSolve_Find_Strain_State(sm.m, T, 1.0, &st, &ls, 0)) state.SkipWithError("no limit state");
        benchmark::DoNotOptimize(ls.load_factor);
    }
}

void integration(benchmark::State &state) {
    StrainModel sm;
    add_i_section(sm);
    const XSolve_Strain_State s = {M_PI / 2, 0.1, 10.0, 0};
    double R[4];
    for (auto _ : state) {
        XSolve_Resultants(sm.m, &s, 1.0, R);
        benchmark::DoNotOptimize(R[1]);
    }
}

BENCHMARK(equilibrium<flat_bar>)->Name("strain_solve/equilibrium_flat_bar")->Unit(benchmark::kMicrosecond);
BENCHMARK(equilibrium<i_section>)->Name("strain_solve/equilibrium_i_section")->Unit(benchmark::kMicrosecond);
BENCHMARK(limit_load<flat_bar>)->Name("strain_solve/limit_load_flat_bar")->Unit(benchmark::kMicrosecond);
BENCHMARK(limit_load<i_section>)->Name("strain_solve/limit_load_i_section")->Unit(benchmark::kMicrosecond);
BENCHMARK(integration)->Name("strain_solve/one_integration_i_section")->Unit(benchmark::kMicrosecond);

}  // namespace
