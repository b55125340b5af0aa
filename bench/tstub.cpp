// The T-stub per call, as the column flange and end plate components run it per row, group and
// load case: the tension check without list for one row (t_f 10), for a group of three rows and
// for a row of four bolts (dissertation model), the effective lengths of a row beside a stiffener
// (alpha by bisection) and the base plate in compression without list.
#include "tstub.h"
#include "tstub_fixtures.h"

#include <benchmark/benchmark.h>

namespace {

void BM_TStub_Tension_Row(benchmark::State &state) {
    TStub_Record r = tstub_test::tension_row(10);
    for (auto _ : state) {
        TStub_Check_Tension(&r, nullptr, 0, 1);
        benchmark::DoNotOptimize(r.f_t_rd);
    }
}
BENCHMARK(BM_TStub_Tension_Row);

void BM_TStub_Tension_Group(benchmark::State &state) {
    TStub_Record r = tstub_test::tension_row(25);
    r.rows = 3;
    r.rows_individually = 0;
    r.p = 75;
    r.leff_1 = r.leff_2 = 346.25;
    for (auto _ : state) {
        TStub_Check_Tension(&r, nullptr, 0, 1);
        benchmark::DoNotOptimize(r.f_t_rd);
    }
}
BENCHMARK(BM_TStub_Tension_Group);

void BM_TStub_Tension_Four_Bolt_Row(benchmark::State &state) {
    TStub_Record r = tstub_test::four_bolt_row(1, 20);  // the dissertation model with its weights
    for (auto _ : state) {
        TStub_Check_Tension(&r, nullptr, 0, 1);
        benchmark::DoNotOptimize(r.f_t_rd);
    }
}
BENCHMARK(BM_TStub_Tension_Four_Bolt_Row);

void BM_TStub_Lengths_Beside_Stiffener(benchmark::State &state) {
    TStub_Record r;
    TStub_Init(&r);
    r.bolts_per_row = 2;
    r.rows_individually = 1;
    r.inner_row = 1;
    r.beside_stiffener = 1;
    r.m = 30;
    r.e = 40;
    r.m2 = 30;  // alpha 6.28 by bisection
    for (auto _ : state) {
        r.leff_given = 0;
        TStub_Effective_Lengths(&r, 0, 0, nullptr, 0, 0);
        benchmark::DoNotOptimize(r.leff_1);
    }
}
BENCHMARK(BM_TStub_Lengths_Beside_Stiffener);

void BM_TStub_Compression_Base_Plate(benchmark::State &state) {
    TStub_Compression_Record r = tstub_test::base_plate();
    r.loads_given = 1;
    r.f_c_ed = 300000;
    for (auto _ : state) {
        TStub_Check_Compression(&r, nullptr, 0, 0);
        benchmark::DoNotOptimize(r.f_c_rd);
    }
}
BENCHMARK(BM_TStub_Compression_Base_Plate);

}  // namespace
