// The connection calculation of one welded side over 1, 10, 100 and 1000 load cases, without a
// list and with the list at detail level 3: the frame (working copy, case loop, final scan, copy
// back) with the real side data, design values, section checks at the faces and verification of
// the side (joint resistance, bolt-row shear, welds, result block); the components are a fake.
#include "nchw.h"
#include "nchw_calculate.h"

#include "anschluss_work_record.h"
#include "welded_i_section.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

int pass_check(Anschluss_Record *, FILE *, int, int) { return 0; }
// The joint's resistances as the components would leave them.
int fake_components(Anschluss_Record *, int side, Anschluss_Case_Result *c, FILE *, int, int, int, int) {
    Anschluss_Side_Result &s = c->side[side];
    s.m_j_rd = 120e6;
    s.n_j_c_rd = 800e3;
    s.n_j_t_rd = 600e3;
    s.v_j_rd = 400e3;
    return 0;
}

void connection_calc(benchmark::State &state, bool with_list) {
    Nchw_Calc_Seams s = Nchw_Default_Calc_Seams();
    s.check_data = pass_check;
    s.print_component_list = nullptr;
    s.components = fake_components;
    s.stiffness = nullptr;
    Nchw_Set_Calc_Seams(&s);
    test_support::Work_Record w;
    const int n = int(state.range(0));
    Last_Alloc_Cases(&w->loads, n, 1);
    for (int i = 0; i < n; ++i) w->loads.cases_axes[i].values[1] = 1e6 * (i + 1);
    w->geometry.sides = ANSCHLUSS_SIDES_RIGHT;
    Anschluss_Side &S = w->geometry.right;
    S.connection_type = ANSCHLUSS_WELDED;
    // welded I 300 x 150 x 7.1/10.7, S235, at the face
    S.beam = S.face_section = test_support::welded_i_section(300, 7.1, 150, 10.7);
    w->section_check = 1;
    w->print.result_detail = 3;
    w->print.graphic = w->print.rules = w->print.annex_parameters = 0;
    FILE *list = with_list ? std::fopen("/dev/null", "w") : nullptr;
    for (auto _ : state) {
        Nchw_Calculate_And_Report(w.get(), list);
        benchmark::DoNotOptimize(w->u_max_all);
    }
    if (list) std::fclose(list);
    Nchw_Set_Calc_Seams(nullptr);
    state.SetComplexityN(n);
}

void BM_ConnectionCalc_NoList(benchmark::State &state) { connection_calc(state, false); }
void BM_ConnectionCalc_ListDetail3(benchmark::State &state) { connection_calc(state, true); }

BENCHMARK(BM_ConnectionCalc_NoList)->Arg(1)->Arg(10)->Arg(100)->Arg(1000)->Complexity(benchmark::oN);
BENCHMARK(BM_ConnectionCalc_ListDetail3)->Arg(1)->Arg(10)->Arg(100)->Arg(1000)->Complexity(benchmark::oN);

}  // namespace
