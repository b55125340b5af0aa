// One side's component calculation: Joint_Compute_Components of an unhaunched end-plate side
// (components 1, 2, 4, 3, 5, 7, 8, 10, 11, 12) and of a welded side for one load case without a
// list: the frame alone on quiet recording fakes (selection, dispatch, transformation parameter),
// and the real component modules.
#include "joint_side.h"

#include "anschluss_work_record.h"
#include "gk7_beam_flange.h"
#include "joint_component_side.h"
#include "joint_fake_modules.h"

#include <benchmark/benchmark.h>

namespace {

int no_rows(Anschluss_Record *, int, Anschluss_Side_Result *, FILE *, int) { return 0; }

void BM_JointSideFrame(benchmark::State &state) {
    test_support::Work_Record r;
    r.zero_results();
    r->geometry.kind = ANSCHLUSS_KIND_BRACKET;
    r->geometry.right.connection_type = ANSCHLUSS_END_PLATE;
    Anschluss_Case_Result *c = &r->results[0];
    c->side[0].m_d = 150e6;
    test_support::Fake_Components fakes;
    fakes.quiet = true;
    auto saved = Joint_Bolt_Row_Resistances_Entry;
    Joint_Bolt_Row_Resistances_Entry = no_rows;
    for (auto _ : state) {
        c->side[0].status = 0;
        benchmark::DoNotOptimize(Joint_Compute_Components(r.get(), 0, c, nullptr, 2, 0, 1, 0));
    }
    Joint_Bolt_Row_Resistances_Entry = saved;
    if (c->side[0].status != 0x0EDF) state.SkipWithError("not every component of the side was computed");
}
BENCHMARK(BM_JointSideFrame);

}  // namespace

namespace {

// The real component modules on the example's end-plate side (three rows, automatic groups) and
// on a welded side, one load case each, without a list; the joint resistance stays out of it.
void run_real_side(benchmark::State &state, int type, int expected_status) {
    test_support::Component_Side f(type);
    f.r->geometry.auto_groups = 1;
    f.r->print.intermediate_results = 1;
    f.s().m_d = 150e6;
    auto saved = Joint_Bolt_Row_Resistances_Entry;
    Joint_Bolt_Row_Resistances_Entry = no_rows;
    Anschluss_Case_Result *c = &f.r->results[0];
    // One calculation run: its load cases share the beam sections of component 7.
    Gk7_Section_Cache_Scope run;
    for (auto _ : state) {
        c->side[0].status = 0;
        benchmark::DoNotOptimize(Joint_Compute_Components(f.r.get(), 0, c, nullptr, 2, 0, 1, 0));
    }
    Joint_Bolt_Row_Resistances_Entry = saved;
    if ((c->side[0].status & expected_status) != expected_status)
        state.SkipWithError("not every component of the side was computed");
}

void BM_JointSideEndPlateRealModules(benchmark::State &state) {
    // components 1, 2, 3, 4, 5, 7, 8, 10, 11, 12
    run_real_side(state, ANSCHLUSS_END_PLATE, 0x0EDF);
}
BENCHMARK(BM_JointSideEndPlateRealModules)->Unit(benchmark::kMicrosecond);

void BM_JointSideWeldedRealModules(benchmark::State &state) {
    // components 1, 2, 3, 4, 7
    run_real_side(state, ANSCHLUSS_WELDED, 0x004F);
}
BENCHMARK(BM_JointSideWeldedRealModules)->Unit(benchmark::kMicrosecond);

}  // namespace
