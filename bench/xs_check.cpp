// The cross-section and member check on one core: XsCheck_Check_Member of a rolled IPE 300 whose
// section is already built, EN 1993-1-1 spatial as the bracket program calls it, under N, V_z and
// M_y and under all six forces with torsion, by the partial-internal-forces method (target under
// 100 microseconds per call) and by the plastic limit state by strain iteration (under 1 ms).
#include "dwqb.h"
#include "plastic_methods.h"
#include "section_desc.h"
#include "xs_check.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>

namespace {

struct Member {
    Section_Head head{};
    Section_Check_Values values{};
    char text[SECTION_TEXT_SIZE] = "";
    Section_Build_Head build{};
};

float option(uint32_t en) { return static_cast<float>(en << 16) + 0.1f; }

// IPE 300 in S235 with the method word and its plate model; false when the section cannot be had.
bool ipe300(uint32_t method, Member *m) {
    setenv("DATA", PROFIL_SHIPPED_DATA, 1);
    DWQB_State_Data.general_model_switch = 1;
    Section_Descriptor d;
    Section_Desc_Set_Rolled(&d, 5, 110, "IPE300");
    if (!Section_Desc_At(&d, 0.5, &m->build, &m->values.dims, m->text)) return false;
    m->head = Section_Head{2, m->build.material, m->build.record, m->build.profile_class, 0};
    m->values.options[XSCHECK_OPTION_METHOD] = option(method);
    m->values.options[XSCHECK_OPTION_SLENDERNESS] = option(1);
    m->values.options[XSCHECK_OPTION_ELASTIC] = option(7);
    if (method == 3) {
        if (Tsv_Check_I_Section(1, &m->build, &m->values.dims, m->text, 0, &m->values.plate) != 3) return false;
    } else {
        const Plo_Options o{0, 0.001, 150, 0, 1};
        Plo_Prepare(&o, &m->build, &m->values.dims, m->text, &m->values.plate);
    }
    Section_Invalidate_Build();  // the preparation built the section in another mode
    return Section_Build(&m->build, m->text, &m->values.dims, 1, nullptr, nullptr) <= 0;
}

// forces: N, V_y, V_z, T_t, M_y, M_z, T_w, B (kN, kNm, kNm2).
void run(benchmark::State &state, uint32_t method, const double *f) {
    Member m;
    if (!ipe300(method, &m)) {
        state.SkipWithError("IPE 300 not built");
        return;
    }
    XsCheck_Code_Word code{{1, 0}};
    XsCheck_Result_Record rec{};
    double so, su, t, sv, sg, mg, ui, uo, u;
    for (auto _ : state) {
        XsCheck_Check_Member(&code, f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], &m.head, m.text, &m.values, 1.0,
                             &so, &su, &t, &sv, &sg, &mg, &ui, &uo, &u, 0, 1, nullptr, nullptr, &rec);
        benchmark::DoNotOptimize(u);
    }
    state.counters["U"] = u;
    state.counters["mode"] = rec.mode_out;
    // The plastic limit state's own utilisation and load factor (zero for the other methods).
    state.counters["U_plastic"] = rec.plo.u;
    state.counters["f_sigma"] = rec.plo.f_sigma;
}

// N, V_z and M_y; and all six forces with a little torsion, as a spatial member end carries them.
const double kPlane[8] = {-300, 0, 80, 0, 60, 0, 0, 0};
const double kSpatial[8] = {-300, 5, 80, 0.2, 60, 4, 0, 0};

void xs_check_member_partial_forces(benchmark::State &state) { run(state, 3, kPlane); }
BENCHMARK(xs_check_member_partial_forces)->Unit(benchmark::kMicrosecond);
void xs_check_member_partial_forces_spatial(benchmark::State &state) { run(state, 3, kSpatial); }
BENCHMARK(xs_check_member_partial_forces_spatial)->Unit(benchmark::kMicrosecond);

void xs_check_member_strain_iteration(benchmark::State &state) { run(state, 4, kPlane); }
BENCHMARK(xs_check_member_strain_iteration)->Unit(benchmark::kMicrosecond);
void xs_check_member_strain_iteration_spatial(benchmark::State &state) { run(state, 4, kSpatial); }
BENCHMARK(xs_check_member_strain_iteration_spatial)->Unit(benchmark::kMicrosecond);

}  // namespace
