// The column web components per call, as every side and load case runs them: the shear,
// compression and tension checks without list on the prepared HE 280 A column (S235, end plate
// for the compression, bolted with l_eff 196.25 for the tension, beta 1).
#include "column_web.h"

#include <benchmark/benchmark.h>

namespace {

// The column's values as the preparation takes them from the HE 280 A section.
template <class Record> void he280a(Record &r) {
    r.standardised = 0;
    r.gamma_M0 = 1.0;
    r.from_section = 0;
    Mat_Init(&r.material);
    r.d_c = 196;
    r.t_wc = 8;
    r.t_fc = 13;
    r.A_vc = 3174.4;
}

void BM_ColWeb_Shear(benchmark::State &state) {
    ColWeb_Shear_Record r;
    ColWeb_Init_Shear(&r);
    he280a(r);
    r.b_fc = 280;
    ColWeb_Prepare_Shear(&r, nullptr, 0, 0);
    for (auto _ : state) {
        ColWeb_Check_Shear(&r, nullptr, 0);
        benchmark::DoNotOptimize(r.V_wp_Rd);
    }
}
BENCHMARK(BM_ColWeb_Shear);

void BM_ColWeb_Compression(benchmark::State &state) {
    ColWeb_Compression_Record r;
    ColWeb_Init_Compression(&r);
    he280a(r);
    r.gamma_M1 = 1.0;
    r.s_c = 24;
    r.kind = COLWEB_END_PLATE;
    r.t_fb = 10.7;
    r.a = 7;
    r.s_p = 40;
    r.beta = 1;
    ColWeb_Prepare_Compression(&r, nullptr, 0, 0);
    for (auto _ : state) {
        ColWeb_Check_Compression(&r, nullptr, 0);
        benchmark::DoNotOptimize(r.F_c_wc_Rd);
    }
}
BENCHMARK(BM_ColWeb_Compression);

void BM_ColWeb_Tension(benchmark::State &state) {
    ColWeb_Tension_Record r;
    ColWeb_Init_Tension(&r);
    he280a(r);
    r.s_c = 24;
    r.kind = 1;
    r.l_eff = 196.25;
    r.beta = 1;
    ColWeb_Prepare_Tension(&r, nullptr, 0, 0);
    for (auto _ : state) {
        ColWeb_Check_Tension(&r, nullptr, 0);
        benchmark::DoNotOptimize(r.F_t_wc_Rd);
    }
}
BENCHMARK(BM_ColWeb_Tension);

}  // namespace
