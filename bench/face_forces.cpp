// The force work of one side and load case without list, as the verification runs it for every
// case of both sides: the face forces of a bracket's node case, the web panel shear, the two
// flange forces and the five shear checks, each alone and all in a row.
#include "nchw_face_forces.h"
#include "nchw_flange_forces.h"
#include "nchw_shear_checks.h"

#include "anschluss_work_record.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// An end-plate bracket inclined by 10° on the right of an HE 280 A column, with one node case,
// and the side result its design values go into.
struct Side_Case {
    test_support::Work_Record w;
    std::unique_ptr<Anschluss_Case_Result> c = std::make_unique<Anschluss_Case_Result>();
    Side_Case() {
        Anschluss_Geometry &g = w->geometry;
        g.kind = ANSCHLUSS_KIND_BRACKET;
        g.sides = ANSCHLUSS_SIDES_RIGHT;
        g.column.section.h = 270;
        g.column.section.z_s = 135;
        g.column.stiffener_distance = 270;
        g.column.stiffener_distance_top = 280;
        g.right.connection_type = ANSCHLUSS_END_PLATE;
        g.right.end_plate.t = 20;
        g.right.beam.h = 300;
        g.right.beam.z_s = 150;
        g.right.mean_face_angle = 10;
        Last_Alloc_Cases(&w->loads, 1, 1);
        double *v = w->loads.cases_axes[0].values;
        v[0] = 20e3, v[1] = -50e6, v[2] = 100e3, v[6] = 150e3, v[7] = 10e6, v[8] = 5e3;
        Anschluss_Side_Result &r = c->side[0];
        Profile_Record &p = r.side_model.face_section;
        p.h = 300, p.t_o = p.t_u = 10.7, p.z_s = 150;
        r.v_wp_rd = 387.63e3, r.v_pl_rd = 350e3, r.v_bw_rd = 300e3, r.v_ep_rd = 500e3, r.v_cf_rd = 450e3;
    }
    void design_values() {
        Nchw_Face_Forces f{};
        Nchw_Face_Internal_Forces(w.r.get(), 0, 0, 0, &f);
        Anschluss_Side_Result &r = c->side[0];
        r.n_d = f.n_d, r.m_d = f.m_d, r.v_d = f.v_d, r.m_d2 = f.m_d2;
        r.v_c1 = f.v_c, r.v_c2 = f.v_c2;
    }
};

void BM_Face_Internal_Forces(benchmark::State &state) {
    Side_Case s;
    for (auto _ : state) {
        Nchw_Face_Forces f{};
        Nchw_Face_Internal_Forces(s.w.r.get(), 0, 0, 0, &f);
        benchmark::DoNotOptimize(f.m_d);
    }
}
BENCHMARK(BM_Face_Internal_Forces);

void BM_Column_Web_Shear_Force(benchmark::State &state) {
    Side_Case s;
    s.design_values();
    for (auto _ : state) benchmark::DoNotOptimize(Nchw_Column_Web_Shear_Force(&s.w->geometry, 0, s.c->side, nullptr, 0));
}
BENCHMARK(BM_Column_Web_Shear_Force);

void BM_Flange_Forces(benchmark::State &state) {
    Side_Case s;
    s.design_values();
    for (auto _ : state) {
        benchmark::DoNotOptimize(Nchw_Flange_Tension_Force(&s.w->geometry, 0, &s.c->side[0], nullptr, 0));
        benchmark::DoNotOptimize(Nchw_Flange_Compression_Force(&s.w->geometry, 0, &s.c->side[0], nullptr, 0));
    }
}
BENCHMARK(BM_Flange_Forces);

void BM_Shear_Resistance_Checks(benchmark::State &state) {
    Side_Case s;
    s.design_values();
    Anschluss_Side_Result &r = s.c->side[0];
    for (auto _ : state) {
        Nchw_Shear_Resistance_Checks(&r, nullptr, nullptr, 120e3, 250e3, 90e3, 0);
        benchmark::DoNotOptimize(r.u_wp);
    }
}
BENCHMARK(BM_Shear_Resistance_Checks);

// Everything of one side and case in the order the verification runs it.
void BM_Side_And_Case(benchmark::State &state) {
    Side_Case s;
    Anschluss_Side_Result &r = s.c->side[0];
    for (auto _ : state) {
        s.design_values();
        const double v_cw = Nchw_Column_Web_Shear_Force(&s.w->geometry, 0, s.c->side, nullptr, 0);
        r.n_b_t = Nchw_Flange_Tension_Force(&s.w->geometry, 0, &r, nullptr, 0);
        r.n_b_c = Nchw_Flange_Compression_Force(&s.w->geometry, 0, &r, nullptr, 0);
        Nchw_Shear_Resistance_Checks(&r, nullptr, nullptr, 0, v_cw, r.v_d, 0);
        benchmark::DoNotOptimize(r.u_wp);
    }
}
BENCHMARK(BM_Side_And_Case);

}  // namespace
