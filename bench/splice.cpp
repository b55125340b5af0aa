// The verification of a cover-plate splice for one load case without list, as the splice program
// runs it for every load case: the small splice of the tests (two HEB 300, default plate sets)
// under tension, under a moment with shear, and under both. The net sections of the beams and the
// web plate are prepared in the first iteration and kept for the same inputs, so the figure is the
// cost of every further case of a splice; a case with a new hole layout (another flange in
// tension) prepares its net section once, which costs up to about 100 µs more.
#include "lasche_verify.h"

#include "splice_fixture.h"

#include <benchmark/benchmark.h>

namespace {

// Forces at the joint as the design values store them: N positive in compression, M positive
// with tension at the top.
void verify_case(benchmark::State &state, double n, double m, double v) {
    splice_fixture::Splice s;
    s->switch_a = 1;
    for (auto _ : state) {
        s.block() = Anschluss_Case_Result{};
        s.forces(n, m, v);
        benchmark::DoNotOptimize(Lasche_Verify(s.get(), 0, &s.block(), nullptr, 0));
    }
}

void BM_Splice_Tension(benchmark::State &state) { verify_case(state, -500e3, 0, 0); }
void BM_Splice_Moment_Shear(benchmark::State &state) { verify_case(state, 0, -150e6, 100e3); }
void BM_Splice_All(benchmark::State &state) { verify_case(state, -200e3, -150e6, 100e3); }

BENCHMARK(BM_Splice_Tension)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Splice_Moment_Shear)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Splice_All)->Unit(benchmark::kMicrosecond);

}  // namespace
