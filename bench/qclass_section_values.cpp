// Section values of member sections on one core: a rolled I section with its roundings (target:
// under 100 microseconds per call) and the same section with web stiffeners and bolt holes
// (target: under 300 microseconds per call), each built as a line model and computed in mm.
#include "qclass.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

Profile_Record ipe300() {
    Profile_Record p;
    Profile_Clear(&p);
    p.type = 4;
    p.h = 300;
    p.t_w = 7.1;
    p.b_o = p.b_u = 150;
    p.t_o = p.t_u = 10.7;
    p.rolled = 1;
    p.r_top = p.r_bottom = 15;
    return p;
}

void rolled_i(benchmark::State &state) {
    Profile_Record p = ipe300();
    double sum = 0;
    for (auto _ : state) {
        if (QClass_Compute_Section_Values(&p, nullptr, nullptr, 0, 0, nullptr) != 0)
            state.SkipWithError("computation failed");
        sum += p.I_T;
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(rolled_i);

// Two flat stiffeners 80 x 8 on both sides of the web and a bolt hole of 22 in each web segment.
void rolled_i_stiffened(benchmark::State &state) {
    Profile_Record p = ipe300();
    static QClass_Section_Set set;
    QClass_Clear_Section_Set(&set);
    QClass_Stiffener_Set &st = set.stiffeners[0];
    Profile_Clear(&st.section);
    st.section.type = 1;
    st.section.h = 80;
    st.section.t_w = 8;
    st.count = 2;
    st.position[0] = 80;
    st.position[1] = 100;
    st.side = 2;
    const double holes[3] = {40, 130, 240};
    for (int k = 0; k < 3; ++k) {
        set.holes[0].diameter[k] = 22;
        set.holes[0].position[k] = holes[k];
    }
    double sum = 0;
    for (auto _ : state) {
        if (QClass_Compute_Section_Values(&p, set.stiffeners, set.holes, 0, 0, nullptr) != 0)
            state.SkipWithError("computation failed");
        sum += p.I_T;
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(rolled_i_stiffened);

}  // namespace
