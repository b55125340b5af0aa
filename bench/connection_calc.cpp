// The whole connection calculation of one bracket side over 1, 10, 100 and 1000 load cases,
// without a list and with the list at detail level 3: the connection model the bracket program
// builds from the bundled example, then every step of the calculation with the real components,
// the rotational stiffness, the result summary and the notes. Two sides: the example's welded
// side, and the same side as an end plate with 3 rows of 2 bolts.
#include "nchw.h"

#include "anschluss_record.h"
#include "bracket_example.h"
#include "bracket_loads.h"
#include "konsole_checks.h"
#include "last_set.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// The example's right side as an end plate 20 mm thick, as wide as the beam, with 3 rows of 2 M20
// bolts (e_o 40, pitches 90 and 170, gauge half the width, overhangs 80 and 20), at the column
// without stiffeners.
void end_plate_side(Anschluss_Record *r) {
    Anschluss_Side &S = r->geometry.right;
    S.connection_type = ANSCHLUSS_END_PLATE;
    const double b = S.beam.b_o > S.beam.b_u ? S.beam.b_o : S.beam.b_u;
    S.end_plate.t = 20;
    S.end_plate.b = b;
    S.end_plate.l = 0;
    S.end_plate.mat = r->material;
    S.end_plate_overhang_top = 80;
    S.end_plate_overhang_bottom = 20;
    S.bolts = r->fastener;
    S.bolts_per_row = 2;
    S.rows = 3;
    S.tension_rows_top = 2, S.tension_rows_bottom = 1;
    S.shear_rows_top = 1, S.shear_rows_bottom = 2;
    S.edge_top = 40;
    S.pitch[0] = 90, S.pitch[1] = 170;
    S.edge_side = b / 4;
    for (int i = 0; i < 3; ++i) S.row_bolts[i] = 2, S.row_position[i] = 1;
    // the column unstiffened: its flange takes the bolt rows as the bolts' own T-stubs
    r->geometry.column.stiffeners = 0;
}

// The connection record of the example's right side with n load cases: the example's own case,
// scaled from 0.5 to 1.0 over the cases, so that every case is loaded and none is the same.
struct Side_Model {
    test_support::Bracket_Example example;
    Anschluss_Record *record = nullptr;
    Side_Model(int n, bool end_plate) {
        // as the bracket's connection check: the loads converted, the model built, one side, the
        // bracket's web stiffeners left to the load-introduction check
        Konsole_Convert_Loads(example.r, 1, 0, nullptr);
        if (Konsole_Build_Connection_Model(example.r) != 0) std::abort();
        record = Konsole_Connection_Record();
        record->geometry.sides = ANSCHLUSS_SIDES_RIGHT;
        record->geometry.right.stiffeners = 0;
        record->switch_c = 1;  // the rotational stiffness too
        if (end_plate) end_plate_side(record);
        Anschluss_Load_Set &L = record->loads;
        const int kind = L.kind;
        Anschluss_Load_Item *source = kind == 1 ? L.cases_axes : kind == 2 ? L.cases_normal : L.cases_face;
        const Anschluss_Load_Item first = source[0];
        Last_Alloc_Cases(&L, n, kind);
        Anschluss_Load_Item *cases = kind == 1 ? L.cases_axes : kind == 2 ? L.cases_normal : L.cases_face;
        for (int i = 0; i < n; ++i) {
            const double f = 0.5 + 0.5 * (i + 1) / n;
            for (int k = 0; k < LAST_VALUE_COUNT; ++k) cases[i].values[k] = f * first.values[k];
        }
        record->print.result_detail = 3;
    }
};

void connection_calc(benchmark::State &state, bool end_plate, bool with_list) {
    const int n = int(state.range(0));
    Side_Model m(n, end_plate);
    FILE *list = with_list ? std::fopen("/dev/null", "w") : nullptr;
    // A model the data check refuses would measure nothing but the refusal.
    Nchw_Calculate_And_Report(m.record, nullptr);
    if (m.record->input_error || m.record->u_max_all <= 0.001) {
        state.SkipWithError("the connection model is refused or carries no load");
        if (list) std::fclose(list);
        return;
    }
    for (auto _ : state) {
        Nchw_Calculate_And_Report(m.record, list);
        benchmark::DoNotOptimize(m.record->u_max_all);
    }
    if (list) std::fclose(list);
    state.SetComplexityN(n);
    // items per second: load cases per second
    state.SetItemsProcessed(state.iterations() * n);
}

void BM_ConnectionCalc_Welded_NoList(benchmark::State &s) { connection_calc(s, false, false); }
void BM_ConnectionCalc_Welded_ListDetail3(benchmark::State &s) { connection_calc(s, false, true); }
void BM_ConnectionCalc_EndPlate_NoList(benchmark::State &s) { connection_calc(s, true, false); }
void BM_ConnectionCalc_EndPlate_ListDetail3(benchmark::State &s) { connection_calc(s, true, true); }

BENCHMARK(BM_ConnectionCalc_Welded_NoList)->Arg(1)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_ConnectionCalc_Welded_ListDetail3)->Arg(1)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_ConnectionCalc_EndPlate_NoList)->Arg(1)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_ConnectionCalc_EndPlate_ListDetail3)->Arg(1)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

}  // namespace
