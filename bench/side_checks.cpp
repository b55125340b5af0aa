// The side checks of one side and load case without list, as the verification runs them for every
// case of both sides when their switches are on: the stiffener forces, the stiffener checks, the
// elastic shear panel and the web buckling check by the reduced stress method and by effective
// cross-sections, each alone and all in a row.
#include "nchw_buckling_check.h"
#include "nchw_shear_panel.h"
#include "nchw_stiffener_checks.h"
#include "nchw_stiffener_forces.h"

#include "stiffened_side.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The stiffened bracket side of the tests at a column with a slender web (600 x 6, flanges
// 300 x 20), its full-depth stiffeners 400 apart; beam M_d 200 kNm, V_d 100 kN, column M 200 kNm,
// V 200 kN.
struct Side_Case : test_support::Stiffened_Side {
    Side_Case() {
        Anschluss_Record &rec = *w.r;
        rec.safety.gamma[1] = 1.1;
        rec.switch_l = 1;
        g().column.section = gk78_test::rolled_i(600, 6, 300, 20, 15);
        g().column.column_flag_a = 1;
        Anschluss_Side_Result &s = r();
        s.v_d = 100e3;
        s.n_c = 0, s.m_c = 200e6, s.v_c1 = 200e3;
    }
    void forces() { benchmark::DoNotOptimize(Nchw_Stiffener_Force_Step(&w->geometry, 0, c->side, {}, nullptr, 0)); }
    void stiffeners() {
        c->side[0].u_ss = 0;
        benchmark::DoNotOptimize(Nchw_Stiffener_Checks(w.r.get(), 0, c.get(), 0, nullptr, 0));
    }
    void shear_panel() {
        c->side[0].u_sw = 0;
        benchmark::DoNotOptimize(Nchw_Elastic_Shear_Panel(w.r.get(), 0, c.get(), nullptr, 0));
    }
    void buckling(int whole) {
        w->section_check = whole;
        c->side[0].u_sc = 0;
        benchmark::DoNotOptimize(Nchw_Buckling_Check(w.r.get(), 0, c.get(), nullptr, 0));
    }
};

void BM_StiffenerForces(benchmark::State &state) {
    Side_Case s;
    for (auto _ : state) s.forces();
}
BENCHMARK(BM_StiffenerForces);

void BM_StiffenerChecks(benchmark::State &state) {
    Side_Case s;
    for (auto _ : state) s.stiffeners();
}
BENCHMARK(BM_StiffenerChecks);

void BM_ElasticShearPanel(benchmark::State &state) {
    Side_Case s;
    for (auto _ : state) s.shear_panel();
}
BENCHMARK(BM_ElasticShearPanel);

void BM_BucklingReducedStress(benchmark::State &state) {
    Side_Case s;
    for (auto _ : state) s.buckling(0);
}
BENCHMARK(BM_BucklingReducedStress);

void BM_BucklingEffectiveSection(benchmark::State &state) {
    Side_Case s;
    for (auto _ : state) s.buckling(1);
}
BENCHMARK(BM_BucklingEffectiveSection);

void BM_AllSideChecks(benchmark::State &state) {
    Side_Case s;
    for (auto _ : state) {
        s.stiffeners();
        s.shear_panel();
        s.buckling(0);
        s.buckling(1);
    }
}
BENCHMARK(BM_AllSideChecks);

}  // namespace
