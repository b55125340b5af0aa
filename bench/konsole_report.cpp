// The calculation and report driver on the bundled example component (one right bracket, one ULS
// case): the calculation alone, as the results tab runs it, and with the whole output list
// written to a temporary file, as a batch run or the preview does.
#include "bracket_record.h"
#include "bracket_record_file.h"
#include "konsole_report.h"
#include "bracket_example.h"
#include "rec_version.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

void BM_KonsoleCalculate(benchmark::State &state) {
    test_support::Bracket_Example ex;
    for (auto _ : state) benchmark::DoNotOptimize(Konsole_Calculate_And_Report(ex.r, nullptr));
}
BENCHMARK(BM_KonsoleCalculate)->Unit(benchmark::kMicrosecond);

void BM_KonsoleCalculateAndReport(benchmark::State &state) {
    test_support::Bracket_Example ex;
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
