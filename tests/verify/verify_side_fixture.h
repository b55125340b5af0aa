// A connection record with one end-plate side and a zero result array for the tests of the side
// verification, with the joint's lever arm handed in (z and the distance to the compression point).
#pragma once

#include "anschluss_record.h"
#include "anschluss_results.h"
#include "anschluss_work_record.h"
#include "nchw_flange_forces.h"
#include "olist_heading.h"
#include "olist_listing.h"
#include "plat_cp850.h"
#include "safety.h"

#include <string>

namespace verify_test {

constexpr double kN = 1e3;
constexpr double kNm = 1e6;

// The lever arm the hook hands out while a Side lives.
inline double g_z = 245.0, g_z_bu = 140.0;
inline double lever_arm(const Anschluss_Geometry *, int, const Anschluss_Side_Result *, double *z_o, double *z_u) {
    if (z_o) *z_o = g_z - g_z_bu;
    if (z_u) *z_u = g_z_bu;
    return g_z;
}

struct Side {
    test_support::Work_Record w;
    Anschluss_Case_Result *c = nullptr;
    Anschluss_Side_Result *s = nullptr;
    Anschluss_Side *S = nullptr;
    int heading_level = OList_Heading_Level;

    explicit Side(int type = ANSCHLUSS_END_PLATE) {
        g_z = 245.0;
        g_z_bu = 140.0;
        Nchw_Lever_Arm_Hook = lever_arm;
        c = w.zero_results();
        s = &c->side[0];
        S = &w->geometry.right;
        S->connection_type = type;
        S->bolts_per_row = 2;
        w->safety.gamma[SAFETY_M0] = 1.0;
        s->side_model.connection_type = type;
        s->side_model.bolts_per_row = 2;
        // The welded face section of the bracket: N_pl,Rd = 1219.19 kN, 5 % of it 60.96 kN.
        s->side_model.face_section.A = 1219190.0 / 235.0;
        s->side_model.face_section.mat.fy1 = 235;
    }
    ~Side() {
        Nchw_Lever_Arm_Hook = nullptr;
        OList_Heading_Level = heading_level;
    }
    void computed(int n) { s->status |= 1 << (n - 1); }
    Anschluss_Geometry *g() { return &w->geometry; }
};

inline std::string utf8(const std::string &cp850) { return plat::cp850_to_utf8(cp850); }
inline std::string utf8(const char *cp850) { return plat::cp850_to_utf8(cp850); }

}  // namespace verify_test
