// The section builder on one core: Section_Build of a rolled IPE 300 from the generated catalogue
// and of a haunched parametric I section at changing positions, each call a full build with the
// engine's computation and the line model (target: under 200 microseconds per call).
#include "dwqb.h"
#include "section_build.h"
#include "section_desc.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

void section_build_rolled(benchmark::State &state) {
    setenv("DATA", PROFIL_SHIPPED_DATA, 1);
    DWQB_State_Data.general_model_switch = 1;
    Section_Descriptor d;
    Section_Desc_Set_Rolled(&d, 5, 110, "IPE300");
    Section_Build_Head head;
    Section_Values values{};
    char text[SECTION_TEXT_SIZE];
    Section_Desc_At(&d, 0.5, &head, &values, text);
    for (auto _ : state) {
        Section_Invalidate_Build();
        int r = Section_Build(&head, text, &values, 1, nullptr, nullptr);
        if (r != 0) {
            state.SkipWithError("IPE 300 not built");
            return;
        }
        benchmark::DoNotOptimize(Section_Line_Model_Data.point[0].c_my);
    }
}
BENCHMARK(section_build_rolled);

void section_build_haunched(benchmark::State &state) {
    DWQB_State_Data.general_model_switch = 1;
    Section_Plates start{}, end{};
    start.q[0] = 30, start.q[1] = 15, start.q[2] = 0.71, start.q[3] = 1.07;
    end = start;
    end.q[0] = 60;
    Section_Descriptor d;
    Section_Desc_Set_Parametric(&d, 5, 110, 0, 1, &start, &end);
    Section_Build_Head head;
    Section_Values values{};
    char text[SECTION_TEXT_SIZE];
    int k = 0;
    for (auto _ : state) {
        // a new position every call: every call builds
        Section_Desc_At(&d, (k++ % 100) / 100.0, &head, &values, text);
        int r = Section_Build(&head, text, &values, 1, nullptr, nullptr);
        if (r != 0) {
            state.SkipWithError("haunched section not built");
            return;
        }
        benchmark::DoNotOptimize(Section_Line_Model_Data.point[0].c_my);
    }
}
BENCHMARK(section_build_haunched);

}  // namespace
