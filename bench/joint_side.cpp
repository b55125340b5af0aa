// The frame of one side's component calculation: Joint_Compute_Components of an unhaunched
// end-plate side (components 1, 2, 4, 3, 5, 7, 8, 10, 11, 12) for one load case without a list.
// Until the component modules are registered it runs on quiet recording fakes of them and of the
// joint resistance, and measures the frame alone (selection, dispatch, transformation parameter).
#include "joint_side.h"

#include "anschluss_work_record.h"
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
