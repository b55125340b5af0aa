// The load-introduction sketch of the bracket example's right side (HE 280 A bracket with the
// IPE 200 load carrier) written into an output list at 1:10, with the girder model filled from the
// side's detail record once. Target: under 2 ms a sketch (it is drawn on every detail chapter that
// asks for sketches).
#include "bracket_example.h"
#include "bracket_record.h"
#include "details_checks.h"
#include "details_record.h"
#include "konsole_checks.h"
#include "annex_set.h"
#include "profil.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

void BM_LoadIntroductionSketch(benchmark::State &state) {
    Nad_Get_EC3_Block();
    setenv("DATA", PROFIL_SHIPPED_DATA, 1);
    Profil_Reset_State();
    test_support::Bracket_Example ex;
    Konsole_Build_Details_Model(ex.r, 0, 1, 0, 0);
    Details_Record *d = Konsole_Details_Record();
    auto m = std::make_unique<Details_Girder_Model>();
    if (Details_Fill_Girder_Model(d, m.get())) {
        state.SkipWithError("the girder model could not be filled");
        return;
    }
    FILE *list = std::fopen("/dev/null", "w");
    if (!list) {
        state.SkipWithError("no list");
        return;
    }
    for (auto _ : state) {
        Details_Sketch_Load_Introduction(m.get(), 0.0, d->girder.z_s, list, 10.0, 0.0, 0.0, 1, 0, 0.0, 0.0);
        benchmark::DoNotOptimize(m->paper_mm);
    }
    std::fclose(list);
    if (m->paper_mm <= 0.0) state.SkipWithError("nothing was drawn");
}
BENCHMARK(BM_LoadIntroductionSketch)->Unit(benchmark::kMillisecond);

} // namespace
