// The panel functions and the joint stiffness per call, as every side and load case runs them:
// the shear buckling resistance of a 500 x 6 web with stiffeners at 1000 between 200 x 12 flanges
// (S235), the reduced stress check of a 1000 x 500 x 10 panel and the rotational stiffness of an
// end-plate bracket with one tension row, without list.
#include "buckle_panels.h"
#include "stiffness_fixtures.h"

#include <benchmark/benchmark.h>

namespace {

Plate_Record plate(double t, double b, double a) {
    Plate_Record p{};
    p.mat.E = 210000;
    p.mat.nu = 0.3;
    p.mat.fy = 235;
    p.mat.fu = 360;
    p.t = t;
    p.b = b;
    p.l = a;
    return p;
}

void BM_Buckle_Shear_Resistance(benchmark::State &state) {
    const Plate_Record web = plate(6, 500, 1000), flange = plate(12, 200, 0);
    for (auto _ : state) {
        double V_bw;
        benchmark::DoNotOptimize(
            Buckle_Shear_Resistance(&web, &flange, &flange, 1, 0, 200e6, 1.0, 1.0, &V_bw, nullptr, 0));
    }
}
BENCHMARK(BM_Buckle_Shear_Resistance);

void BM_Buckle_Reduced_Stress_Check(benchmark::State &state) {
    const Plate_Record panel = plate(10, 500, 1000);
    for (auto _ : state)
        benchmark::DoNotOptimize(Buckle_Reduced_Stress_Check(&panel, 500, 1, 100, 100, 50, 1.0, 0, 0, nullptr, 0));
}
BENCHMARK(BM_Buckle_Reduced_Stress_Check);

void BM_Stiff_Rotational_Stiffness(benchmark::State &state) {
    stiffness_fixtures::Case c(stiffness_fixtures::end_plate_bracket(), 100, 120);
    for (auto _ : state) {
        benchmark::DoNotOptimize(c.run());
        benchmark::DoNotOptimize(c.r().s_j);
    }
}
BENCHMARK(BM_Stiff_Rotational_Stiffness);

} // namespace
