// One paint of the drawing viewer on the example bracket at 800 x 600 headless, as a resize or a
// poll of the data file causes it: the connection record rebuilt from the bracket record, the load
// data of both sides, and the screen sketch of the connection.
#include "bracket_record.h"
#include "bracket_record_file.h"
#include "plat_script.h"
#include "viewer.h"

#include <benchmark/benchmark.h>

#include <cstdio>

static void BM_ViewerPaintExample(benchmark::State &state) {
    plat::script_reset(800, 600);
    Konsole_Record *r = Viewer_Bracket_Record();
    std::FILE *f = std::fopen(BRACKET_SOURCE_DIR "/tests/fixtures/K001_01.INP", "r");
    if (!f || Konsole_Read_Record(f, r) != 0) {
        if (f) std::fclose(f);
        state.SkipWithError("the example component cannot be read");
        return;
    }
    std::fclose(f);
    r->data.sides = KONSOLE_SIDES_BOTH;
    // the paint rectangle of the view area (4, 4)-(795, 595) less 10 pixels on each side
    for (auto _ : state) Viewer_Draw_Bracket(14, 14, 785, 585, &r->data);
    Viewer_Reset();
}
BENCHMARK(BM_ViewerPaintExample)->Unit(benchmark::kMillisecond);
