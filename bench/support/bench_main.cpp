// The main of every benchmark program: the wiring of the program it measures (the viewer's for the
// viewer's paint, the bracket's for the others), then the benchmarks.
#include "wiring.h"

#include <benchmark/benchmark.h>

int main(int argc, char **argv) {
#ifdef BRACKET_BENCH_VIEWER
    Wire_Sketchview();
#else
    Wire_Bracket();
#endif
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
