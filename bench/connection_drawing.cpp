// The connection drawing of the bundled example bracket as the bracket's report and plot button
// draw it: the right side alone (view 0: the elevation with its section view and the side's
// detail drawings) and both brackets in one elevation (view 2, no details), into a list file, with
// and without the plan tool's plot file of the position; the detail drawings alone; and the
// drawing rendered to PNG.
#include "bracket_record.h"
#include "bracket_record_file.h"
#include "conndraw.h"
#include "conndraw_frame.h"
#include "anschluss_record.h"
#include "konsole_checks.h"
#include "main_names.h"
#include "profil.h"
#include "profil_link.h"
#include "rec_version.h"
#include "vexogrft_render.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

struct Example {
    Konsole_Record *r;
    std::string folder;
    explicit Example(int sides) : r(static_cast<Konsole_Record *>(std::calloc(1, sizeof(Konsole_Record)))) {
        Rec_Quiet_Mode = 1;
#ifdef PROFIL_SHIPPED_DATA
        setenv("DATA", PROFIL_SHIPPED_DATA, 1);  // the example's sections come from the catalogue
        Profil_Reset_State();
        Profil_Link_Reset_State();
#endif
        Konsole_Init_Record(r);
        FILE *f = std::fopen(BRACKET_SOURCE_DIR "/tests/fixtures/K001_01.INP", "r");
        if (!f || Konsole_Read_Record(f, r) == 1) std::abort();
        std::fclose(f);
        r->data.sides = sides;
        char dir[] = "/tmp/bench_conndraw_XXXXXX";
        if (!mkdtemp(dir)) std::abort();
        folder = dir;
        if (Main_Set_Names((folder + "/K001").c_str(), 1, 12) != 0) std::abort();
    }
    ~Example() {
        std::remove(Main_Plot_File_Name());
        Main_Clear_Names();
        std::remove(folder.c_str());
        Konsole_Free_Record(r);
        std::free(r);
    }
};

// state.range(0): 0 the right bracket (view 0), 1 both brackets (view 2); range(1): plot file.
// The connection record is rebuilt once, as the report does before it draws; the loop times the
// drawing alone. per_drawing is the CPU time of one drawing (a drawing, plot file included,
// should take well under 2 ms).
void BM_ConnectionDrawing(benchmark::State &state) {
    const bool both = state.range(0) != 0;
    const int view = both ? 2 : 0;
    Example ex(both ? KONSOLE_SIDES_BOTH : KONSOLE_SIDES_RIGHT);
    FILE *list = std::tmpfile();
    if (!list) {
        state.SkipWithError("no temporary file");
        return;
    }
    Konsole_Draw_Connection_Sketch(ex.r, view, 0.0, list, 1, 0);
    for (auto _ : state) {
        std::rewind(list);
        benchmark::DoNotOptimize(ConnDraw_Draw_Connection(Konsole_Connection_Record(), view, 0, 0.0, 1, list, 1,
                                                          static_cast<int>(state.range(1))));
    }
    state.counters["list_bytes"] = static_cast<double>(std::ftell(list));
    state.counters["per_drawing"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.SetLabel(std::string(both ? "both brackets" : "right bracket") + (state.range(1) ? ", plot file" : ""));
    std::fclose(list);
}
BENCHMARK(BM_ConnectionDrawing)
    ->ArgNames({"both", "plot"})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Unit(benchmark::kMicrosecond);

// The detail pass of the right bracket alone: the face section of the welded side and the beam
// section beside it (detail level 1; 2 would add the working section of a haunched rolled beam).
void BM_ConnectionDetails(benchmark::State &state) {
    Example ex(KONSOLE_SIDES_RIGHT);
    FILE *list = std::tmpfile();
    if (!list) {
        state.SkipWithError("no temporary file");
        return;
    }
    Konsole_Draw_Connection_Sketch(ex.r, 0, 0.0, list, 1, 0);
    for (auto _ : state) {
        std::rewind(list);
        ConnDraw_Detail_Pass(Konsole_Connection_Record(), 0, 0.0, 0.0, list, static_cast<int>(state.range(0)));
    }
    state.counters["list_bytes"] = static_cast<double>(std::ftell(list));
    std::fclose(list);
}
BENCHMARK(BM_ConnectionDetails)->ArgName("level")->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// What a press of the plot button costs: the record rebuilt from the bracket and drawn.
void BM_ConnectionDrawingWithRebuild(benchmark::State &state) {
    Example ex(KONSOLE_SIDES_RIGHT);
    FILE *list = std::tmpfile();
    if (!list) {
        state.SkipWithError("no temporary file");
        return;
    }
    for (auto _ : state) {
        std::rewind(list);
        benchmark::DoNotOptimize(Konsole_Draw_Connection_Sketch(ex.r, 0, 0.0, list, 1, 1));
    }
    std::fclose(list);
}
BENCHMARK(BM_ConnectionDrawingWithRebuild)->Unit(benchmark::kMicrosecond);

// The drawing of the right bracket rendered to a PNG, as `olirender --block 1` does.
void BM_ConnectionDrawingToPng(benchmark::State &state) {
    Example ex(KONSOLE_SIDES_RIGHT);
    const std::string oli = ex.folder + "/drawing.OLI", png = ex.folder + "/drawing.png";
    FILE *list = std::fopen(oli.c_str(), "w");
    if (!list) {
        state.SkipWithError("no list file");
        return;
    }
    Konsole_Draw_Connection_Sketch(ex.r, 0, 0.0, list, 1, 0);
    std::fclose(list);
    std::string error;
    for (auto _ : state)
        if (OliRender_File(oli, png, &error, nullptr, 1) != 0) state.SkipWithError(error.c_str());
    std::remove(oli.c_str());
    std::remove(png.c_str());
}
BENCHMARK(BM_ConnectionDrawingToPng)->Unit(benchmark::kMillisecond);

}  // namespace
