// Test helper: one bracket side for the joint stiffness (lever arm, coefficients, S_j) with its
// connection geometry and side result, an IPE 300 at an HE 280 A column welded, with an end plate
// of one or two tension rows or with flange cleats, and the record and load case around it.
#pragma once

#include "anschluss_results.h"
#include "fastener.h"
#include "joint_stiffness.h"

#include <cstdio>
#include <initializer_list>

namespace stiffness_fixtures {

// A bracket side at an HE 280 A column (A_vc 3174.4, d_c 196, t_wc 8, t_fc 13) with an IPE 300
// beam (h 300, t_f 10.7), S235, beta 1, b_eff,c,wc = b_eff,t,wc = 250.
struct Joint {
    Anschluss_Geometry g{};
    Anschluss_Side_Result r{};
    Anschluss_Side &s() { return r.side_model; }
    Anschluss_Stiffness_Inputs &in() { return r.stiffness_in; }
    void compute(std::initializer_list<int> components) {
        r.status = 0;
        for (int c : components) r.status |= 1 << (c - 1);
    }
};

inline Material_Record s235() {
    Material_Record m{};
    m.E = 210000;
    m.fy = 235;
    m.fu = 360;
    return m;
}

inline Joint welded_bracket() {
    Joint j;
    Profile_Record &c = j.g.column.section;
    c.h = 270, c.b_o = c.b_u = 280, c.t_w = 8, c.t_o = c.t_u = 13, c.A_vz = 3174.4, c.d_w = 196;
    c.mat = s235();
    Profile_Record &b = j.s().face_section;
    b.h = 300, b.b_o = b.b_u = 150, b.t_w = 7.1, b.t_o = b.t_u = 10.7, b.A = 5381, b.z_s = 150;
    b.mat = s235();
    j.s().beam = b;
    j.s().connection_type = ANSCHLUSS_WELDED;
    j.r.components.transform.beta = 1;
    j.in().b_eff_c_wc = j.in().b_eff_t_wc = 250;
    j.in().axis_depth = 150;
    j.compute({1, 2, 3});
    return j;
}

// An M20 10.9 bolt whose elongation length over the column flange and end plate (33 mm) is 58 mm.
inline Fastener_Record m20() {
    Fastener_Record f{};
    f.kind = BOLT_KIND_BOLT;
    f.size = -1;
    f.d = 20, f.A_s = 245, f.fub = 1000, f.fyb = 900;
    f.t_p = 4, f.washers = 2, f.t_k = 14, f.t_m = 20;
    return f;
}

// The bracket with a bolted end plate 20 thick, h_po 80, e_o 40: one tension row (b_eff,t,wc 220,
// column flange l_eff 220 / m 40, end plate l_eff 200 / m 35) and a shear row 170 below it.
inline Joint end_plate_bracket() {
    Joint j = welded_bracket();
    Anschluss_Side &s = j.s();
    s.connection_type = ANSCHLUSS_END_PLATE;
    s.end_plate.t = 20, s.end_plate.b = 200, s.end_plate.l = 400, s.end_plate.mat = s235();
    s.end_plate_overhang_top = 80, s.edge_top = 40;
    s.bolts = m20();
    s.bolts_per_row = 2, s.rows = 2;
    s.row_bolts[0] = s.row_bolts[1] = 2;
    s.pitch[0] = 170;
    j.r.tension_bolt_rows = 1;
    j.in().rows_grouped = j.in().rows_individual = 2;
    Anschluss_Stiffness_Row &row = j.in().row[0];
    j.r.row_lever[0] = 334.65;
    row.b_eff_t_wc = 220, row.l_eff_fc = 220, row.m_fc = 40, row.l_eff_ep = 200, row.m_ep = 35;
    j.r.shear_rows = 1;
    j.compute({1, 2, 3, 4, 5, 10});
    return j;
}

// Two tension rows without a row in the overhang (flush plate, rows 40 and 140 below its top)
// whose only finite coefficient is k_3: k_eff,1 = 6.0 at h_r 330 and k_eff,2 = 4.0 at h_r 230.
inline Joint two_row_bracket() {
    Joint j = end_plate_bracket();
    j.s().end_plate_overhang_top = 0;
    j.s().pitch[0] = 100;
    j.r.tension_bolt_rows = 2;
    j.r.row_lever[0] = 330, j.in().row[0].b_eff_t_wc = 6.0 * 196 / (0.7 * 8);
    j.r.row_lever[1] = 230, j.in().row[1].b_eff_t_wc = 4.0 * 196 / (0.7 * 8);
    j.compute({1, 2, 3});
    return j;
}

// The welded bracket with flange cleats L 120 x 120 x 12 (b_a 150, gap 10, column leg bolt 50 from
// its free edge, M20 10.9 bolts, two rows 40 from the end of the beam leg, pitch 60).
inline Joint cleat_bracket() {
    Joint j = welded_bracket();
    Anschluss_Side &s = j.s();
    s.connection_type = ANSCHLUSS_CLEATS;
    Profile_Record &a = s.cleat_section;
    a.h = a.b_o = 120, a.t_o = a.t_w = 12, a.rolled = 1, a.r_top = 13, a.mat = s235();
    s.cleat_length = 150, s.cleat_gap = 10, s.edge_top = 50;
    s.bolts = s.cleat_bolts = m20();
    s.cleat_rows = 2, s.cleat_edge = 40, s.cleat_pitch = 60;
    s.rows = 1, s.row_bolts[0] = 2, s.bolts_per_row = 2;
    j.in().row[0].b_eff_t_wc = 220, j.in().row[0].l_eff_fc = 150, j.in().row[0].m_fc = 40;
    j.r.shear_rows = 2;
    j.compute({1, 2, 3, 4, 6, 10, 11, 12});
    return j;
}

// A record around one side and the result of one load case with the side's forces: M_d (kNm)
// with M_j,b1 = M_d on the column web panel, N_d (kN), M_j,Rd (kNm).
struct Case {
    Anschluss_Record rec{};
    Anschluss_Case_Result result{};
    Anschluss_Side_Result &r() { return result.side[0]; }
    Case(const Joint &j, double M_kNm, double M_Rd_kNm, double N_kN = 0) {
        rec.geometry = j.g;
        rec.safety.gamma[0] = 1.0;
        result.side[0] = j.r;
        r().m_d = r().m_j1 = M_kNm * 1e6;
        r().n_d = N_kN * 1e3;
        r().m_j_rd = M_Rd_kNm * 1e6;
    }
    int run(FILE *list = nullptr, int level = 0) { return Stiff_Rotational_Stiffness(&rec, 0, &result, list, level); }
};

} // namespace stiffness_fixtures
