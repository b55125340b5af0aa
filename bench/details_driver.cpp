// The detail-check driver in the bracket's load-introduction pattern, with checks that do no work:
// a heading-only run, then one run per ULS case on item 0 of load list 2 (count set to 1 while the
// array holds every case), without an output list. Measures the driver's own cost per case over
// 1, 10, 100 and 1000 cases; it should stay under 10 µs a case and grow linearly.
#include "details_checks.h"
#include "details_record.h"
#include "rec_version.h"

#include <benchmark/benchmark.h>

namespace {

int no_data_check(Details_Record *, FILE *, int, int) { return 0; }

int fixed_lower_flange(Details_Record *d, FILE *, int) {
    if (d->results2) d->results2[0].v[DRR_U] = 0.5;
    d->web_bearing.u_uls = 0.5, d->web_bearing.u_point_load = 0.3, d->web_bearing.u_max = 0.5;
    return 0;
}

void BM_DetailsDriverBracketPattern(benchmark::State &state) {
    Rec_Quiet_Mode = 1;
    const Details_Check_Seams seams{no_data_check, nullptr, fixed_lower_flange, nullptr, nullptr};
    Details_Set_Check_Seams(&seams);
    const int n = int(state.range(0));
    Details_Record *d = new Details_Record{};
    Details_Init_Record(d);
    d->load_introduction = 1;
    d->web_bearing.sls_check = 0;
    Details_Alloc_Load_List2(d, n);
    for (auto _ : state) {
        d->run_checks = 0;
        d->list2_count = 1;
        Details_Run_Checks(d, nullptr, 0);
        d->run_checks = 1;
        double max = 0.0;
        for (int i = 0; i < n; ++i) {
            d->load_settings.F_z_uls = 1000.0 * (i + 1);
            d->list2[0].f[DLI_N] = 10.0 * i;
            d->list2[0].f[DLI_V_Z] = 20.0 * i;
            d->list2[0].f[DLI_M_Y] = 3000.0 * i;
            Details_Run_Checks(d, nullptr, -(i + 1));
            if (d->max_utilisation > max) max = d->max_utilisation;
        }
        benchmark::DoNotOptimize(max);
    }
    state.SetComplexityN(n);
    state.counters["per_case"] = benchmark::Counter(double(n), benchmark::Counter::kIsIterationInvariantRate |
                                                                   benchmark::Counter::kInvert);
    d->list2_count = n;
    Details_Release_Record(d);
    delete d;
    Details_Set_Check_Seams(nullptr);
}
BENCHMARK(BM_DetailsDriverBracketPattern)->Arg(1)->Arg(10)->Arg(100)->Arg(1000)->Complexity(benchmark::oN)->Unit(benchmark::kMicrosecond);

} // namespace
