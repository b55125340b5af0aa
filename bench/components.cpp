// The basic components that every end-plate side runs per load case, per call without list: the
// beam flange and web in compression (IPE 330 under V_Ed = 0.6 V_pl,Rd), the beam web in tension
// (8 mm over 100 mm), the bolts in tension (two M24 8.8 through 10 mm), the bolts in shear (two
// M20 8.8 in double shear), the bolts in bearing (a field of 2 x 3 M20 8.8 on 10 mm) and a
// one-sided fillet weld of 100 mm.
#include "gk10_tension.h"
#include "gk11_shear.h"
#include "gk12_bearing.h"
#include "gk19_weld.h"
#include "gk7_8_fixtures.h"
#include "gk_bolt_fixtures.h"

#include <benchmark/benchmark.h>

namespace {

Plate_Record s235(double t) { return gk_bolt_test::s235_plate(t); }

void BM_Gk7_Compute(benchmark::State &state) {
    Gk7_Record r = gk78_test::beam(gk78_test::ipe330());
    r.V_Ed = 0.6 * r.A_v * 235 / 1.7320508075688772;
    for (auto _ : state) {
        Gk7_Compute(&r, nullptr, 0);
        benchmark::DoNotOptimize(r.F_c_fb_Rd);
    }
}
BENCHMARK(BM_Gk7_Compute);

void BM_Gk8_Compute(benchmark::State &state) {
    Gk8_Record r = gk78_test::web_8x100();
    for (auto _ : state) {
        Gk8_Compute(&r, nullptr, 0);
        benchmark::DoNotOptimize(r.F_t_wb_Rd);
    }
}
BENCHMARK(BM_Gk8_Compute);

void BM_Gk10_Compute(benchmark::State &state) {
    Gk10_Record r = gk_bolt_test::tension_pair(10);
    Gk10_Check_Geometry(&r, nullptr, 0, 0);
    for (auto _ : state) {
        Gk10_Compute(&r, nullptr, 0);
        benchmark::DoNotOptimize(r.F_tp_Rd);
    }
}
BENCHMARK(BM_Gk10_Compute);

void BM_Gk11_Compute(benchmark::State &state) {
    Gk11_Record r = gk_bolt_test::shear_pair();
    Gk11_Check_Geometry(&r, nullptr, 0, 0);
    for (auto _ : state) {
        Gk11_Compute(&r, nullptr, 0);
        benchmark::DoNotOptimize(r.F_v_Rd);
    }
}
BENCHMARK(BM_Gk11_Compute);

void BM_Gk12_Compute(benchmark::State &state) {
    Gk12_Record r = gk_bolt_test::bearing_field(2, 3);
    Gk12_Check_Geometry(&r, nullptr, 0, 0);
    for (auto _ : state) {
        Gk12_Compute(&r, nullptr, 0);
        benchmark::DoNotOptimize(r.F_b_Rd);
    }
}
BENCHMARK(BM_Gk12_Compute);

void BM_Gk19_Compute(benchmark::State &state) {
    Gk19_Record r;
    Gk19_Reset(&r);
    r.standard_safety = 0;
    r.gamma_M2 = 1.25;
    r.gamma_M0 = 1.0;
    r.plate1 = s235(10);
    r.plate2 = s235(12);
    WeldChk_Init_Weld(&r.weld);
    r.weld.a = 5;
    r.weld.l_w = 100;
    r.weld.angle = 90;
    r.arrangement = 1;
    for (auto _ : state) {
        Gk19_Compute(&r, nullptr, 0);
        benchmark::DoNotOptimize(r.F_w_Rd);
    }
}
BENCHMARK(BM_Gk19_Compute);

}  // namespace
