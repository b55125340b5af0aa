// The frame of the connection calculation of one side over 1, 10, 100 and 1000 load cases, without
// a list and with the list at detail level 3, with fake side steps: the cost per case of the frame
// (working copy, case loop, final scan, copy back).
#include "nchw.h"
#include "nchw_calculate.h"

#include "anschluss_work_record.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

int pass_check(Anschluss_Record *, FILE *, int, int) { return 0; }
int pass_step(Anschluss_Record *, int, Anschluss_Case_Result *, int, FILE *, int, int, int, int) { return 0; }
int pass_components(Anschluss_Record *, int, Anschluss_Case_Result *, FILE *, int, int, int, int) { return 0; }
int pass_verify(Anschluss_Record *w, int side, Anschluss_Case_Result *c, int, const char *, FILE *, int, int) {
    c->side[side].u_max = c->case_u_max = 0.1 + 0.001 * double(c - w->results);
    return 0;
}

void connection_calc(benchmark::State &state, bool with_list) {
    Nchw_Calc_Seams s{};
    s.check_data = pass_check;
    s.design_values = pass_step;
    s.components = pass_components;
    s.verify_side = pass_verify;
    Nchw_Set_Calc_Seams(&s);
    test_support::Work_Record w;
    const int n = int(state.range(0));
    Last_Alloc_Cases(&w->loads, n, 1);
    for (int i = 0; i < n; ++i) w->loads.cases_axes[i].values[1] = 1e6 * (i + 1);
    w->geometry.sides = ANSCHLUSS_SIDES_RIGHT;
    w->geometry.right.connection_type = ANSCHLUSS_WELDED;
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
