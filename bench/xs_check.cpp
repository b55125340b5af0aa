// The cross-section and member check on one core: XsCheck_Check_Member of a rolled IPE 300 whose
// section is already built, EN 1993-1-1 spatial as the bracket program calls it, by the
// partial-internal-forces method (target under 100 microseconds per call) and by the plastic limit
// state by strain iteration (target under 2 ms per call).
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
        Tsv_Check_I_Section(1, &m->build, &m->values.dims, m->text, 0, &m->values.plate);
    } else {
        const Plo_Options o{0, 0.001, 150, 0, 1};
        Plo_Prepare(&o, &m->build, &m->values.dims, m->text, &m->values.plate);
    }
    return Section_Build(&m->build, m->text, &m->values.dims, 1, nullptr, nullptr) <= 0;
}

void run(benchmark::State &state, uint32_t method) {
    Member m;
    if (!ipe300(method, &m)) {
        state.SkipWithError("IPE 300 not built");
        return;
    }
    XsCheck_Code_Word code{{1, 0}};
    XsCheck_Result_Record rec{};
    double so, su, t, sv, sg, mg, ui, uo, u;
    for (auto _ : state) {
        XsCheck_Check_Member(&code, -300, 5, 80, 0.2, 60, 4, 0, 0, &m.head, m.text, &m.values, 1.0, &so, &su, &t, &sv,
                             &sg, &mg, &ui, &uo, &u, 0, 1, nullptr, nullptr, &rec);
        benchmark::DoNotOptimize(u);
    }
    state.counters["U"] = u;
    state.counters["mode"] = rec.mode_out;
}

void xs_check_member_partial_forces(benchmark::State &state) { run(state, 3); }
BENCHMARK(xs_check_member_partial_forces)->Unit(benchmark::kMicrosecond);

void xs_check_member_strain_iteration(benchmark::State &state) { run(state, 4); }
BENCHMARK(xs_check_member_strain_iteration)->Unit(benchmark::kMicrosecond);

}  // namespace
