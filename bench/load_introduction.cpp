// The load-introduction check on the bracket example's right side in the bracket's per-case
// pattern, with the real checks (data check, web bearing with ribs, stresses at the web root,
// the web under the point load): a heading-only run, then one run per ULS case on item 0 of load
// list 2, without an output list, over 1, 10, 100 and 1000 cases. Target: under 0.2 ms a case
// (100 cases under 20 ms), growing linearly.
#include "bracket_record.h"
#include "bracket_record_file.h"
#include "details_checks.h"
#include "details_record.h"
#include "konsole_checks.h"
#include "bracket_example.h"
#include "rec_version.h"
#include "annex_set.h"
#include "profil.h"
#include "profil_link.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

void BM_LoadIntroductionPerCase(benchmark::State &state) {
    // The generated catalogue, for the library sections of the example.
    Nad_Get_EC3_Block();
    setenv("DATA", PROFIL_SHIPPED_DATA, 1);
    Profil_Reset_State();
    test_support::Bracket_Example ex;
    const int n = int(state.range(0));
    Konsole_Build_Details_Model(ex.r, 0, 1, 0, 0);
    Details_Record *d = Konsole_Details_Record();
    Details_Alloc_Load_List2(d, n);
    double max = 0.0;
    for (auto _ : state) {
        d->run_checks = 0;
        d->list1_count = d->list2_count = 1;
        Details_Run_Checks(d, nullptr, 0);
        d->run_checks = 1;
        for (int i = 0; i < n; ++i) {
            const double k = 1.0 + 0.001 * i;
            d->load_settings.F_z_uls = 150000.0 * k;
            d->list2[0].f[DLI_N] = -20000.0 * k;
            d->list2[0].f[DLI_M_Y] = 2.7e6 * k;
            d->list2[0].f[DLI_V_Z] = 150000.0 * k;
            Details_Run_Checks(d, nullptr, -(i + 1));
            if (d->max_utilisation > max) max = d->max_utilisation;
        }
        benchmark::DoNotOptimize(max);
    }
    if (max <= 0.0) state.SkipWithError("the check found no utilisation");
    state.SetComplexityN(n);
    state.counters["per_case"] = benchmark::Counter(double(n), benchmark::Counter::kIsIterationInvariantRate |
                                                                   benchmark::Counter::kInvert);
}
BENCHMARK(BM_LoadIntroductionPerCase)->Arg(1)->Arg(10)->Arg(100)->Arg(1000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

} // namespace
