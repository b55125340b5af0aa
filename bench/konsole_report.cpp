// The calculation and report driver on the bundled example component (one right bracket, one ULS
// case): the calculation alone, as the results tab runs it, and with the whole output list
// written to a temporary file, as a batch run or the preview does.
#include "bracket_record.h"
#include "bracket_record_file.h"
#include "konsole_report.h"
#include "rec_version.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

struct Example {
    Konsole_Record *r;
    Example() : r(static_cast<Konsole_Record *>(std::calloc(1, sizeof(Konsole_Record)))) {
        Rec_Quiet_Mode = 1;
        Konsole_Init_Record(r);
        FILE *f = std::fopen(BRACKET_SOURCE_DIR "/examples/K001_01.INP", "r");
        if (!f || Konsole_Read_Record(f, r) == 1) std::abort();
        std::fclose(f);
    }
    ~Example() {
        Konsole_Free_Record(r);
        std::free(r);
    }
};

void BM_KonsoleCalculate(benchmark::State &state) {
    Example ex;
    for (auto _ : state) benchmark::DoNotOptimize(Konsole_Calculate_And_Report(ex.r, nullptr));
}
BENCHMARK(BM_KonsoleCalculate)->Unit(benchmark::kMicrosecond);

void BM_KonsoleCalculateAndReport(benchmark::State &state) {
    Example ex;
    for (auto _ : state) {
        FILE *list = std::tmpfile();
        if (!list) {
            state.SkipWithError("no temporary file");
            break;
        }
        benchmark::DoNotOptimize(Konsole_Calculate_And_Report(ex.r, list));
        std::fclose(list);
    }
}
BENCHMARK(BM_KonsoleCalculateAndReport)->Unit(benchmark::kMicrosecond);

}  // namespace
