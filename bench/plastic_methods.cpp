// The plastic section methods on a rolled IPE 300 whose section is already built, per call on one
// core: the partial-internal-forces method with its load-increase search (target: under 100 us)
// and the plastic limit state by strain iteration (target: under 2 ms), both under N, V_z and M_y.
#include "plastic_methods.h"

#include "dwqb.h"
#include "profil.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

// Builds IPE 300 from the shipped catalogue with its plate model; false when it cannot.
bool ipe300(Tsv_Plate_Model *model) {
    setenv("DATA", PROFIL_SHIPPED_DATA, 1);
    Profil_Reset_State();
    DWQB_State_Data.general_model_switch = 1;
    Section_Invalidate_Build();
    const Section_Build_Head head{5, Profil_Registry_Find("IPE300", nullptr, nullptr), 0, 0};
    const Section_Values values{};
    return Tsv_Check_I_Section(1, &head, &values, "    IPE300", 0, model) == 3 && model->v[14] > 0;
}

const double kForces[TSV_FORCE_COUNT] = {-300, 0, 120, 0, 8000, 0, 0, 0};

void partial_internal_forces(benchmark::State &state) {
    Tsv_Plate_Model model;
    if (!ipe300(&model)) return state.SkipWithError("IPE300 could not be built");
    const double material[2] = {23.5, 23.5};
    Tsv_Result r;
    if (!Tsv_Check(kForces, material, &model, &r)) return state.SkipWithError("the method did not run");
    for (auto _ : state) {
        benchmark::DoNotOptimize(Tsv_Check(kForces, material, &model, &r));
        benchmark::DoNotOptimize(r);
    }
    state.counters["U"] = r.u;
}

void strain_iteration(benchmark::State &state) {
    Tsv_Plate_Model model;
    if (!ipe300(&model)) return state.SkipWithError("IPE300 could not be built");
    const double material[7] = {23.5, 23.5, 21000, 150, 0.001, 0, 1};
    Plo_Result r;
    for (auto _ : state) {
        if (!Plo_Check(kForces, material, nullptr, &r, nullptr)) state.SkipWithError("no limit state");
        benchmark::DoNotOptimize(r);
    }
    state.counters["U"] = r.u;
}

}  // namespace

BENCHMARK(partial_internal_forces)->Unit(benchmark::kMicrosecond);
BENCHMARK(strain_iteration)->Unit(benchmark::kMillisecond);
