// Side results of one end-plate (or other) side filled by hand for the joint resistance: a
// cleared bracket record and the reference cases RC1 (rows, groups, compression zone) and RC7
// (M-N-V on the linear program) of the joint-resistance tests and benchmark.
#pragma once

#include "anschluss_work_record.h"
#include "joint_side.h"
#include "olist_listing.h"
#include "plat_cp850.h"
#include "program_state.h"
#include "safety.h"

#include <cstdio>
#include <initializer_list>
#include <string>

namespace test_support {

inline int bit(int n) { return 1 << (n - 1); }

// A cleared bracket record with one end-plate side, its result array and a side result filled by
// hand; rows of two bolts, a beam 450 deep with 10 mm flanges (the lever arm of the stiffness
// chapter comes from it).
struct Joint_Side {
    Work_Record r;
    explicit Joint_Side(int type = ANSCHLUSS_END_PLATE) {
        r.zero_results();
        r->geometry.kind = ANSCHLUSS_KIND_BRACKET;
        S().connection_type = type;
        s().side_model.connection_type = type;
        S().bolts_per_row = 2;
        r->safety.gamma[SAFETY_M0] = 1.0;
        r->safety.gamma[SAFETY_M2] = 1.25;
        r->print.intermediate_results = 1;
        r->selection_by_mask = 0;
        r->switch_e = 1;
        r->geometry.mnv_interaction = 0;
        Joint_Tension_Component_Flag = 1;
        Rec_Weld_Governs_Flag = 0;
        beam(450, 10, 225);
    }
    Anschluss_Side &S() { return r->geometry.right; }
    Anschluss_Side_Result &s() { return r->results[0].side[0]; }
    Anschluss_Component_Results &k() { return s().components; }
    void computed(std::initializer_list<int> numbers) {
        for (int n : numbers) s().status |= bit(n);
    }
    // Rows with their lever arms (mm), all in tension and in the elastic zone, two bolts each.
    void rows(std::initializer_list<double> levers) {
        int i = 0;
        for (double h : levers) {
            s().row_lever[i] = h;
            s().row_tension_bolts[i] = 2;
            s().row_shear_bolts[i] = 2;
            ++i;
        }
        s().side_model.rows = i;
        s().tension_bolt_rows = i;
        s().elastic_rows = i;
    }
    // The beam at the connection face (and as the side's beam): depth, flange thickness, centroid.
    void beam(double h, double t_f, double z_s) {
        for (Profile_Record *b : {&s().side_model.beam, &s().side_model.face_section})
            b->h = h, b->t_o = b->t_u = t_f, b->z_s = z_s;
    }
    int run(FILE *list = nullptr, int level = 2) { return Joint_Bolt_Row_Resistances(r.get(), 0, &s(), list, level); }
    std::string listed(int level = 2, int *rc = nullptr) {
        test_support::Listing l;
        const int result = run(l.f, level);
        if (rc) *rc = result;
        return plat::cp850_to_utf8(l.text());
    }
};

// RC1: rows h_r 420/320/220 with components 3, 4, 5, 8 per row, the column group of rows 2 and 3
// (380 kN), V_wp,Rd 900 (beta 1), F_c,wc,Rd 700, F_c,fb,Rd 550 and component 10 at f10 kN.
inline void rc1(Joint_Side &f, double f10 = 400e3) {
    f.rows({420, 320, 220});
    const double c3[3] = {400e3, 400e3, 400e3}, c4[3] = {250e3, 220e3, 220e3};
    const double c5[3] = {230e3, 260e3, 260e3}, c8[3] = {500e3, 450e3, 450e3};
    for (int i = 0; i < 3; ++i) {
        f.k().gk3_row[i] = c3[i];
        f.k().gk4_row[i] = c4[i];
        f.k().gk5_row[i] = c5[i];
        f.k().gk8_row[i] = c8[i];
    }
    f.k().gk4_group[0] = 380e3;
    f.k().gk4_group_rows[0][0] = 1;
    f.k().gk4_group_rows[0][1] = 2;
    f.k().gk1_v_wp_rd = 900e3;
    f.k().transform.beta = 1;
    f.k().gk2_f_c_wc_rd[0] = f.k().gk2_f_c_wc_rd[1] = 700e3;
    f.k().gk7_f_c_fb_rd[0] = f.k().gk7_f_c_fb_rd[1] = 550e3;
    f.k().gk10_f_t_rd = f10;
    f.computed({1, 2, 3, 4, 5, 7, 8, 10});
}

// RC7: beam h 300, t_f 10, z_s 150; rows h 340 and 240 (z 0.195 and 0.095 m from the centroid)
// with F_t,Rd 230 and 220 kN; both flanges 550 kN at -/+0.145 m; component 10 400 kN.
inline void rc7(Joint_Side &f, double m_d, double n_d) {
    f.rows({340, 240});
    f.k().gk5_row[0] = 230e3;
    f.k().gk5_row[1] = 220e3;
    f.k().gk7_f_c_fb_rd[0] = f.k().gk7_f_c_fb_rd[1] = 550e3;
    f.k().gk10_f_t_rd = 400e3;
    f.computed({5, 7, 10});
    f.beam(300, 10, 150);
    f.s().m_d = m_d;
    f.s().n_d = n_d;
    f.r->geometry.mnv_interaction = 1;
}

}  // namespace test_support
