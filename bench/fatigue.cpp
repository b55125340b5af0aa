// The fatigue check as the data check and the driver run it, without an output list: the notch
// points regenerated from a welded girder with transverse stiffeners and a bolted end plate (50
// points), then the check over 1, 10, 100 and 1000 fatigue load cases. It should stay under 10 ms
// for 100 cases and grow linearly with the cases.
#include "details_record.h"
#include "fastener.h"
#include "fatigue_work.h"
#include "rec_version.h"

#include <benchmark/benchmark.h>

namespace {

void fill_girder(Details_Record *d) {
    Profile_Record &g = d->girder;
    Profile_Clear(&g);
    g.type = 4;
    g.h = 400;
    g.t_w = 10;
    g.b_o = g.b_u = 300;
    g.t_o = g.t_u = 20;
    g.a_top = g.a_bottom = 5;
    Profile_Build(&g, nullptr, 0, "");
    g.mat.fy = 355;
    g.mat.E = 210000;
    g.mat.G = 81000;
    d->transverse_stiffeners = 1;
    Profile_Preset_Flat_100x10(&d->transverse_profile);
    d->a_st_qf = 4;
    d->panel_length = 1000;
    d->end_plate_connection = 1;
    d->bolted = 1;
    d->bolt_rows = 4;
    for (int size = 0; size < 12; ++size)  // M20, A_s 245
        if (Bolt_Size_Stress_Area(size, 0.0) > 244 && Bolt_Size_Stress_Area(size, 0.0) < 246) d->bolt.size = size;
    d->end_plate.t = 20;
    d->end_plate.b = 300;
    d->e_1 = 40;
    d->e_2 = 50;
    d->overhang_top = 80;
    for (int i = 0; i < 3; ++i) d->row_spacings[i] = 100;
    d->a_w1 = d->a_w2 = d->a_w3 = 6;
    d->fatigue = 1;
    Details_Fatigue_Record &f = d->fatigue_data;
    f.lambda_sigma = 0.63;
    f.lambda_tau = 0.758;
    f.auto_select = 0;
}

void BM_FatigueCheck(benchmark::State &state) {
    Rec_Quiet_Mode = 1;
    const int n = int(state.range(0));
    Details_Record *d = new Details_Record{};
    Details_Init_Record(d);
    fill_girder(d);
    Details_Reset_Loads(d, n);
    for (int i = 0; i < n; ++i) {
        d->list1[i].f[DLI_N] = 1000.0 * (i % 7);
        d->list1[i].f[DLI_V_Z] = 50e3 + 1000.0 * (i % 5);
        d->list1[i].f[DLI_M_Y] = -20e6 + 1e6 * (i % 11);
    }
    int points = 0, result = 0;
    for (auto _ : state) {
        Details_Fatigue_Prepare(d);
        points = d->fatigue_data.row_count;
        result = Details_Fatigue_Check(d, nullptr, 1);
        benchmark::DoNotOptimize(d->fatigue_data.max_utilisation);
    }
    state.counters["points"] = points;
    state.counters["result"] = result;
    state.counters["cases"] = d->list1_count;
    state.counters["u_max"] = d->fatigue_data.max_utilisation;
    state.SetComplexityN(n);
    Details_Release_Record(d);
    delete d;
}

} // namespace

BENCHMARK(BM_FatigueCheck)->Arg(1)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Complexity();
