// Elastic shear-panel check of a connection side: the member end forces at the four panel edges,
// the node forces at the corners, the forces of the edge members and the shear flows, the largest
// shear stress against the shear strength, the edge members' stresses and the web plate's weld.
#include "nchw_shear_panel.h"

#include "anschluss_record.h"
#include "anschluss_results.h"
#include "conn_geometry.h"
#include "joint_stiffness.h"
#include "mat_record.h"
#include "nchw_buckling_check.h"
#include "nchw_flange_forces.h"
#include "olist_heading.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "plate_record.h"
#include "qclass.h"
#include "rec_version.h"
#include "verdict_lines.h"
#include "weld_check.h"
#include "num_constants.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>

namespace {

constexpr double kTol = 0.001;

bool any_set(double a, double b, double c) {
    return std::fabs(a) > kTol || std::fabs(b) > kTol || std::fabs(c) > kTol;
}

// U into u_sw; an error marker is never replaced.
void raise(double &u_sw, double U) {
    if (u_sw > -kTol && U > u_sw) u_sw = U;
}

void member_title(FILE *list, int level, const char *name, bool ideal) {
    OList_Printf(list, "%s", Rec_Line_Prefix);
    if (level > 0) {
        OList_Printf(list, "\xCEH");
        OList_Printf(list, "%s", name);
        if (ideal) OList_Printf(list, " als ideales Schubfeld");
        OList_Printf(list, "\n");
    } else if (level == 0) {
        OList_Printf(list, "%s", name);
        OList_Printf(list, ":");
        OList_Printf(list, "\n");
    } else {
        OList_Printf(list, "%s\n", name);
    }
}

// A plate bounding the panel at a beam flange, with the width that carries its force.
struct Bounding_Plate {
    int present = 0;
    Plate_Record plate{};
    double area(double t_w, bool outstand) const {
        const double b = outstand ? 2 * plate.b + t_w : plate.b;
        return plate.t * b;
    }
};

// The verdict line "max X_Ed = ...  <=  X_Rd = ...  ->  U = ...  <=  1  ok".
void verdict_line(FILE *list, const char *symbol, double ed, double rd, double U) {
    OList_Printf(list, "%smax %s╬\\Ed╬r = %.1lf N/mm²  %s  %s╬\\Rd╬r = %.1lf N/mm²  ê  U = %.3lf  %s  1  %s\n"_cp,
                 Rec_Line_Prefix, symbol, ed, OList_Compare_Sign(float(ed), float(rd)), symbol, rd, U,
                 OList_Compare_Sign(float(U), 1.0f), Rec_Verdict_Utilisation(U));
}

// The thickness one web plate adds to a web t_w (its own, or t_w when it has none); 0 without
// plates. More plates count as one, as for the column web component.
double web_plate_share(double t_w, int count, const Plate_Record &plate, FILE *list, int level) {
    if (count < 1) return 0.0;
    const double t_s = plate.t < kTol ? t_w : plate.t;
    if (list && level >= 2)
        OList_Printf(list, "%sAnordnung max. eines Stegblechs (analog Gk 1, EC 3-1-8): Vergrößerung der Stegdicke auf t╬\\w╬r = %.1lf mm (út╬\\w╬r = t╬\\s╬r)\n"_cp,
                     Rec_Line_Prefix, t_w + t_s);
    return t_s;
}

// The node forces at the corners of a panel: the right edge 4, the left edge (1 the other beam
// of the column panel, 5 the haunch end of the beam panel) and the edges 3 below and 2 above.
struct Node_Forces {
    double F_b4, F_t4, V4;
    double F_bl, F_tl, V_l;
    double F_r3, F_l3, V_b3;
    double F_r2, F_l2, V_t2;
    double a_bc, a_tc;  // angles of the bottom and top edges
    int left;           // number of the left edge
};

// The forces of the edge members at both ends (1, 2) and their differences, and the shear flows.
struct Edge_Members {
    double N_b1, N_b2, N_b, N_t1, N_t2, N_t, N_l1, N_l2, N_l, N_r1, N_r2, N_r;
    double T_b, T_t, T_l, T_r;
};

// Step 7: the edge members and the shear flows, with their lines when `text`.
Edge_Members edge_members(const Node_Forces &f, FILE *list, bool text, bool derive) {
    const double c_bc = std::cos(f.a_bc), c_tc = std::cos(f.a_tc);
    const double tan_bc = std::tan(f.a_bc), tan_tc = std::tan(f.a_tc);
    Edge_Members e;
    e.N_b1 = f.F_b4 / c_bc, e.N_b2 = f.F_bl / c_bc, e.N_b = e.N_b1 - e.N_b2;
    e.N_t1 = f.F_t4 / c_tc, e.N_t2 = f.F_tl / c_tc, e.N_t = e.N_t1 - e.N_t2;
    e.N_l1 = f.F_l3 + f.F_bl * tan_bc, e.N_l2 = f.F_l2 - f.F_tl * tan_tc, e.N_l = e.N_l1 - e.N_l2;
    e.N_r1 = f.F_r3 - f.F_b4 * tan_bc, e.N_r2 = f.F_r2 + f.F_t4 * tan_tc, e.N_r = e.N_r1 - e.N_r2;
    e.T_b = -f.V_b3 + e.N_b, e.T_t = -f.V_t2 - e.N_t, e.T_l = f.V_l - e.N_l, e.T_r = f.V4 + e.N_r;
    if (!text) return e;
    OList_Printf(list, "%sSchnittgrößen der Randsteifen:\n"_cp, Rec_Line_Prefix);
    const char *edge[4] = {"b", "t", "l", "r"};
    const double N[4] = {e.N_b, e.N_t, e.N_l, e.N_r};
    for (int k = 0; k < 4; ++k) {
        if (derive)
            OList_Printf(list, "%sN\xCE\\%s\xCEr = N\xCE\\%s1\xCEr-N\xCE\\%s2\xCEr = %.2lf kN\n", Rec_Line_Prefix, edge[k],
                         edge[k], edge[k], N[k] * 0.001);
        else OList_Printf(list, "%sN\xCE\\%s\xCEr = %.2lf kN\n", Rec_Line_Prefix, edge[k], N[k] * 0.001);
    }
    OList_Printf(list, "%sSchubfeldkräfte:\n"_cp, Rec_Line_Prefix);
    char left_flow[32];
    std::snprintf(left_flow, sizeof left_flow, "V\xCE\\%d\xCEr-N\xCE\\l\xCEr", f.left);
    const char *flow[4] = {"-V\xCE\\b3\xCEr+N\xCE\\b\xCEr", "-V\xCE\\t2\xCEr-N\xCE\\t\xCEr", left_flow,
                           "V\xCE\\4\xCEr+N\xCE\\r\xCEr"};
    const double T[4] = {e.T_b, e.T_t, e.T_l, e.T_r};
    for (int k = 0; k < 4; ++k) {
        if (derive)
            OList_Printf(list, "%sT\xCE\\%s\xCEr = %s = %.2lf kN\n", Rec_Line_Prefix, edge[k], flow[k], T[k] * 0.001);
        else OList_Printf(list, "%sT\xCE\\%s\xCEr = %.2lf kN\n", Rec_Line_Prefix, edge[k], T[k] * 0.001);
    }
    return e;
}

// The panel's heights at the faces of its edge members.
struct Panel_Heights {
    double h_b, h_t, h_l, h_r;
};

// Steps 8 and 9: the shear stresses along the four edges and the largest against the shear
// strength f_y/(sqrt 3 gamma_M0), which raises u_sw. Returns max tau_Ed (tau_Rd when the two are
// within 0.001).
double shear_stress_check(const Edge_Members &e, const Panel_Heights &h, double t, double f_y, double gamma_M0,
                          double &u_sw, FILE *list, int level) {
    const bool text = list && level >= 1;
    const double tau_b = std::fabs(e.T_b) / (h.h_b * t), tau_t = std::fabs(e.T_t) / (h.h_t * t);
    const double tau_l = std::fabs(e.T_l) / (h.h_l * t), tau_r = std::fabs(e.T_r) / (h.h_r * t);
    double tau_Ed = std::max(std::max(tau_b, tau_t), std::max(tau_l, tau_r));
    if (text) {
        OList_Printf(list, "%sSpannungen im Schubfeld:\n"_cp, Rec_Line_Prefix);
        OList_Printf(list, "%sÍ╬\\b╬r = %.1lf N/mm²,  Í╬\\t╬r = %.1lf N/mm²,  Í╬\\l╬r = %.1lf N/mm²,  Í╬\\r╬r = %.1lf N/mm²\n"_cp,
                     Rec_Line_Prefix, tau_b, tau_t, tau_l, tau_r);
    }
    // Within 0.001 of the strength the panel is exactly used up.
    const double tau_Rd = Mat_Shear_Strength(f_y, gamma_M0);
    double U;
    if (std::fabs(tau_Ed - tau_Rd) < kTol) {
        U = 1.0;
        tau_Ed = tau_Rd;
    } else {
        U = tau_Rd > kTol ? tau_Ed / tau_Rd : -1.0;
    }
    if (U < -kTol) u_sw = U;
    else raise(u_sw, U);
    if (list) {
        if (level > 0) OList_Printf(list, "%sNachweis des Schubfelds:\n", Rec_Line_Prefix);
        verdict_line(list, "Í"_cp, tau_Ed, tau_Rd, U);
    }
    return tau_Ed;
}

// The stresses of the edge members (bottom, top, left, right) against f_y/gamma_M0, which raise
// u_sw; a ratio just above 1 (below 1.001) counts as 1.
void edge_member_check(const double sigma[4], double f_y, double gamma_M0, double &u_sw, FILE *list, int level) {
    double sigma_Ed = std::max(std::max(sigma[0], sigma[1]), std::max(sigma[2], sigma[3]));
    const double sigma_Rd = Mat_Design_Value(f_y, gamma_M0);
    double Us;
    if (std::fabs(sigma_Ed - sigma_Rd) < kTol) {
        Us = 1.0;
    } else {
        Us = sigma_Rd > kTol ? sigma_Ed / sigma_Rd : -1.0;
        Us = Rec_Snap_Utilisation(Us);
    }
    if (Us < -kTol) u_sw = Us;
    else raise(u_sw, Us);
    if (!list) return;
    if (level >= 1) {
        OList_Printf(list, "%sSpannungen in den Randsteifen:\n", Rec_Line_Prefix);
        OList_Printf(list, "%s╠╬\\b╬r = %.1lf N/mm²,  ╠╬\\t╬r = %.1lf N/mm²,  ╠╬\\l╬r = %.1lf N/mm²,  ╠╬\\r╬r = %.1lf N/mm²\n"_cp,
                     Rec_Line_Prefix, sigma[0], sigma[1], sigma[2], sigma[3]);
    }
    if (level > 0) OList_Printf(list, "%sNachweis der Randsteifen:\n", Rec_Line_Prefix);
    verdict_line(list, "╠"_cp, sigma_Ed, sigma_Rd, Us);
}

// A stress of a member force over an area; 0 without an area.
double stress(double N, double A) { return A > kTol ? std::fabs(N) / A : 0.0; }

// "kein Nachweis möglich" when a panel size is 0.001 mm or less: every division needs it.
bool sizes_missing(std::initializer_list<double> sizes) {
    for (double v : sizes)
        if (v <= kTol) return true;
    return false;
}

// The column web panel of steps 3 to 9; 1 when it has no size to be checked.
int column_panel(Anschluss_Record *rec, int side, Anschluss_Case_Result *c, const Bounding_Plate &compression,
                 const Bounding_Plate &tension, FILE *list, int level) {
    Anschluss_Geometry *g = &rec->geometry;
    Anschluss_Side_Result *r = &c->side[side];
    const Anschluss_Side &model = r->side_model;
    const Anschluss_Side *s = Anschluss_Geometry_Side(g, side);
    const Anschluss_Column &col = g->column;
    const Profile_Record &cs = col.section;
    const bool text = list && level >= 1;
    const bool derive = list && level >= 2 && rec->print.intermediate_results;
    const bool two_sided = g->sides == ANSCHLUSS_SIDES_BOTH;
    const bool end_plate = s->connection_type == ANSCHLUSS_END_PLATE;
    const bool one_sided_plate = end_plate && !two_sided;
    const double t_w = cs.t_w, t_f1 = cs.t_o, t_f2 = cs.t_u;
    const double h_c = cs.h;
    const char *x = Rec_Times_Sign;

    // 3. Web thickness: one web plate counts, as for the column web component.
    const double t = t_w + web_plate_share(t_w, col.web_plate_count, col.web_plate, list, level);

    // 4. Member end forces at the edges (statics sign convention): 1 the other beam, 2 the column
    // above, 3 the column below, 4 the beam of the side.
    const double alpha = model.mean_face_angle * kRadPerDeg, alpha_2 = r->alpha_2 * kRadPerDeg;
    const double N1 = -r->n_d2, M1 = -(r->m_d2 + (r->v_d2 - r->n_d2 * std::tan(alpha_2)) * t_f1 / 2), V1 = -r->v_d2;
    const double N2 = -r->n_c2, M2 = -r->m_c2, V2 = r->v_c2;
    const double N3 = -r->n_c, M3 = -r->m_c, V3 = -r->v_c1;
    const double N4 = -r->n_d, M4 = -(r->m_d + (r->v_d - r->n_d * std::tan(alpha)) * t_f2 / 2), V4 = r->v_d;
    if (text) {
        if (two_sided)
            OList_Printf(list, "%sSchnittgrößen in der Systemachse der Träger ╬S(Statik-Vorzeichen):\n"_cp,
                         Rec_Line_Prefix);
        else OList_Printf(list, "%sSchnittgrößen am Stegfeld ╬S(Statik-Vorzeichen):\n"_cp, Rec_Line_Prefix);
        const bool long_form = derive && !two_sided;
        // The derivations, one assignment each (clang 14 does not take these literals in a
        // braced list).
        const char *derivation[4];
        derivation[0] = "%sN╬\\1╬r = -N╬\\d2╬r = %.2lf kN,  M╬\\1╬r = -(M╬\\d2╬r+(V╬\\d2╬r-N╬\\d2╬r%stan(║╬\\2╬r))%st╬\\fc╬r/2) = %.2lf kNm,  V╬\\1╬r = -V╬\\d2╬r = %.2lf kN\n"_cp;
        derivation[1] = "%sN╬\\2╬r = -N╬\\c2╬r = %.2lf kN,  M╬\\2╬r = -M╬\\c2╬r = %.2lf kNm,  V╬\\2╬r = V╬\\c2╬r = %.2lf kN\n"_cp;
        derivation[2] = "%sN╬\\3╬r = -N╬\\c╬r = %.2lf kN,  M╬\\3╬r = -M╬\\c╬r = %.2lf kNm,  V╬\\3╬r = -V╬\\c╬r = %.2lf kN\n"_cp;
        derivation[3] = "%sN╬\\4╬r = -N╬\\d╬r = %.2lf kN,  M╬\\4╬r = -(M╬\\d╬r+(V╬\\d╬r-N╬\\d╬r%stan(║))%st╬\\fc╬r/2) = %.2lf kNm,  V╬\\4╬r = V╬\\d╬r = %.2lf kN\n"_cp;
        struct Edge {
            int n;
            double N, M, V;
        };
        const Edge edges[4] = {{1, N1, M1, V1}, {2, N2, M2, V2}, {3, N3, M3, V3}, {4, N4, M4, V4}};
        for (const Edge &e : edges) {
            if (!any_set(e.N, e.M, e.V)) continue;
            if (!long_form)
                OList_Printf(list, "%sN╬\\%d╬r = %.2lf kN,  M╬\\%d╬r = %.2lf kNm,  V╬\\%d╬r = %.2lf kN\n"_cp,
                             Rec_Line_Prefix, e.n, e.N * 0.001, e.n, e.M * 1e-6, e.n, e.V * 0.001);
            else if (e.n == 1 || e.n == 4)
                OList_Printf(list, derivation[e.n - 1], Rec_Line_Prefix, e.N * 0.001, x, x, e.M * 1e-6, e.V * 0.001);
            else
                OList_Printf(list, derivation[e.n - 1], Rec_Line_Prefix, e.N * 0.001, e.M * 1e-6, e.V * 0.001);
        }
    }

    // 5. Panel geometry. The edges at the beam flanges follow an inclined beam when the stiffeners
    // do; otherwise they are horizontal.
    const bool follow = col.column_flag_e && model.inclined && !model.haunched && r->mirrored == 0;
    const double a_bc = follow ? model.beam_angle * kRadPerDeg : 0.0, a_tc = a_bc;
    const double c_bc = std::cos(a_bc), c_tc = std::cos(a_tc);
    if (text && two_sided)
        OList_Printf(list, "%sWinkel am Knotenfeld: ║╬\\tc╬r = %.2lf°,  ║╬\\bc╬r = %.2lf°\n"_cp, Rec_Line_Prefix,
                     a_tc / kRadPerDeg, a_bc / kRadPerDeg);
    const double l_b = (h_c - (t_f1 + t_f2) / 2) / c_bc, l_t = (h_c - (t_f1 + t_f2) / 2) / c_tc;
    // Between the plates at the beam flanges: the stiffener distance, or on an end-plate side the
    // equivalent lever arm (approximate rules, switched on by the caller for the whole check).
    auto lever = [&](int k) {
        const Anschluss_Side *sk = Anschluss_Geometry_Side(g, k);
        if (sk->connection_type == ANSCHLUSS_END_PLATE)
            return Stiff_Lever_Arm(g, k, &c->side[k], nullptr, nullptr, nullptr, 0);
        return col.stiffener_distance;
    };
    const double l_r = lever(side);
    const double l_l = two_sided ? lever(1 - side) : l_r;
    if (text) {
        if (end_plate)
            OList_Printf(list, "%sgeschraubter Anschluss: l╬\\r╬r = z╬\\eq╬r* = %.1lf mm\n"_cp, Rec_Line_Prefix, l_r);
        OList_Printf(list, "%sAbmessungen des Knotenfelds: l╬\\b╬r = %.1lf mm,  l╬\\t╬r = %.1lf mm,  l╬\\l╬r = %.1lf mm,  l╬\\r╬r = %.1lf mm\n"_cp,
                     Rec_Line_Prefix, l_b, l_t, l_l, l_r);
    }

    // Panel heights at the faces of the edge members.
    const double t_pb = (r->mirrored ? tension : compression).plate.t;
    const double t_pt = (r->mirrored ? compression : tension).plate.t;
    const double h_b = (h_c - t_f1 - t_f2) / c_bc, h_t = (h_c - t_f1 - t_f2) / c_tc;
    double h_r, h_l;
    if (one_sided_plate) {
        h_r = l_r - compression.plate.t / 2;
        h_l = h_r + h_b * std::sin(a_bc) - h_t * std::sin(a_tc);
    } else {
        h_r = l_r - (t_pb / c_bc + t_pt / c_tc) / 2;
        h_l = l_l - (t_pb / c_bc + t_pt / c_tc) / 2;
    }

    // A panel without size (no lever arm) cannot be checked: every division below needs it.
    const double A_b = (r->mirrored ? tension : compression).area(t_w, true);
    const double A_t = (r->mirrored ? compression : tension).area(t_w, !(g->strap_present || g->head_plate_effective));
    if (sizes_missing({l_l, l_r, l_b, l_t, h_b, h_t, h_l, h_r, t})) {
        if (list) {
            if (!text)
                OList_Printf(list, "%sAbmessungen des Knotenfelds: l╬\\b╬r = %.1lf mm,  l╬\\t╬r = %.1lf mm,  l╬\\l╬r = %.1lf mm,  l╬\\r╬r = %.1lf mm\n"_cp,
                             Rec_Line_Prefix, l_b, l_t, l_l, l_r);
            Rec_Line_Red_Message(list, "╬Hkein Nachweis möglich"_cp);
        }
        return 1;
    }

    // 6. Node forces at the corners.
    double F_b1 = N1 / 2 + M1 / l_l, F_t1 = N1 / 2 - M1 / l_l;
    double F_b4 = N4 / 2 + M4 / l_r, F_t4 = N4 / 2 - M4 / l_r;
    if (one_sided_plate) {
        F_t4 = Nchw_Flange_Tension_Force(g, side, r, nullptr, 0);
        F_b4 = -Nchw_Flange_Compression_Force(g, side, r, nullptr, 0);
    }
    const double tan_bc = std::tan(a_bc), tan_tc = std::tan(a_tc);
    const double F_r3 = -r->m_c / l_b - r->n_c / 2 - (r->v_c1 / 2) * tan_bc;
    const double F_l3 = r->m_c / l_b - r->n_c / 2 - (r->v_c1 / 2) * tan_bc;
    const double V_b3 = -r->v_c1 / c_bc;
    const double F_r2 = -r->m_c2 / l_t - r->n_c2 / 2 + (r->v_c2 / 2) * tan_tc;
    const double F_l2 = r->m_c2 / l_t - r->n_c2 / 2 + (r->v_c2 / 2) * tan_tc;
    const double V_t2 = r->v_c2 / c_tc;
    if (text) {
        OList_Printf(list, "%sKnotenkräfte am Schubfeld:\n"_cp, Rec_Line_Prefix);
        if (any_set(F_b4, F_t4, V4))
            OList_Printf(list, "%sF\xCE\\b4\xCEr = %.2lf kN,  F\xCE\\t4\xCEr = %.2lf kN,  V\xCE\\4\xCEr = %.2lf kN\n",
                         Rec_Line_Prefix, F_b4 * 0.001, F_t4 * 0.001, V4 * 0.001);
        if (any_set(F_r3, F_l3, V_b3))
            OList_Printf(list, "%sF\xCE\\r3\xCEr = %.2lf kN,  F\xCE\\l3\xCEr = %.2lf kN,  V\xCE\\b3\xCEr = %.2lf kN\n",
                         Rec_Line_Prefix, F_r3 * 0.001, F_l3 * 0.001, V_b3 * 0.001);
        if (any_set(F_r2, F_l2, V_t2))
            OList_Printf(list, "%sF\xCE\\r2\xCEr = %.2lf kN,  F\xCE\\l2\xCEr = %.2lf kN,  V\xCE\\t2\xCEr = %.2lf kN\n",
                         Rec_Line_Prefix, F_r2 * 0.001, F_l2 * 0.001, V_t2 * 0.001);
        if (any_set(F_b1, F_t1, V1))
            OList_Printf(list, "%sF\xCE\\b1\xCEr = %.2lf kN,  F\xCE\\t1\xCEr = %.2lf kN,  V\xCE\\1\xCEr = %.2lf kN\n",
                         Rec_Line_Prefix, F_b1 * 0.001, F_t1 * 0.001, V1 * 0.001);
    }

    // 7. Edge members and shear flows; 8 and 9: the shear stresses against the strength.
    Node_Forces f{F_b4, F_t4, V4, F_b1, F_t1, V1, F_r3, F_l3, V_b3, F_r2, F_l2, V_t2, a_bc, a_tc, 1};
    const Edge_Members e = edge_members(f, list, text, rec->print.intermediate_results != 0);
    const double N_l1 = e.N_l1, N_l2 = e.N_l2, N_r1 = e.N_r1, N_r2 = e.N_r2, N_b = e.N_b, N_t = e.N_t;
    if (text) {
        OList_Printf(list, "%sAbmessungen des Schubfelds"_cp, Rec_Line_Prefix);
        if (level == 1) OList_Printf(list, ": ");
        else OList_Printf(list, " (am Anschnitt der Steifen): \n%s", Rec_Line_Prefix);
        OList_Printf(list, "h\xCE\\b\xCEr = %.1lf mm, h\xCE\\t\xCEr = %.1lf mm, h\xCE\\l\xCEr = %.1lf mm, h\xCE\\r\xCEr = %.1lf mm\n",
                     h_b, h_t, h_l, h_r);
    }
    const double gamma_M0 = rec->safety.gamma[SAFETY_M0];
    const double tau_Ed = shear_stress_check(e, Panel_Heights{h_b, h_t, h_l, h_r}, t, cs.mat.fy, gamma_M0, r->u_sw,
                                             list, level);

    int result = 0;
    // The weld around a web plate carries the plate's share of the shear flow.
    if (col.web_plate_count >= 1 && col.web_plate_weld > 0.1) {
        int present = 0;
        Plate_Record web_plate{};
        ConnGeo_Web_Plate(g, side, 0, &present, nullptr, nullptr, &web_plate, 0);
        if (present) {
            const double t_s = web_plate.t < kTol ? t_w : web_plate.t;
            const double a = col.web_plate_weld;
            Weld_Connection_Record w;
            WeldChk_Init_Connection(&w);
            Plate_Clear(&w.plate1);
            w.plate1.mat = cs.mat;
            w.plate1.t = t_w;
            Plate_Copy(&web_plate, &w.plate2);
            w.plate2.t = t_s;
            w.safety = &rec->safety;
            const bool full = a >= t_s - kTol;
            w.weld.kind = full ? WELD_BUTT : WELD_FILLET;
            w.weld.full_pen = full ? 1 : 0;
            w.weld.a = a;
            w.weld.l_w = std::min(std::min(h_r, h_l), std::min(h_t, h_b));
            w.options = Anschluss_Weld_Switch(rec) == 0 ? WELDCON_DIRECTIONAL : 0;
            w.check = 1;
            w.summary = 1;
            w.load_kind = WELD_LOAD_PER_LENGTH;
            const double F = 1000 * t_s * tau_Ed;
            w.F_tau_p = F;
            w.F_w_given = std::fabs(F);
            const bool shown = list && rec->print.intermediate_results;
            if (shown) {
                OList_Printf(list, "%sSchweißnaht um das Stegblech herum:\n"_cp, Rec_Line_Prefix);
                if (level != 1) {
                    if (Anschluss_Weld_Switch(rec) == 0)
                        OList_Printf(list, "%sF╬\\w,Ed╬r = |max Í╬\\Ed╬r|%st╬\\s╬r = %.2lf kN/m,  t╬\\s╬r = %.1lf mm\n"_cp,
                                     Rec_Line_Prefix, x, F * 0.001, t_s);
                    else
                        OList_Printf(list, "%sF╬\\Ed╬r(Í╬\\%s╬r) = max Í╬\\Ed╬r%st╬\\s╬r = %.2lf kN/m,  t╬\\s╬r = %.1lf mm\n"_cp,
                                     Rec_Line_Prefix, "II", x, F * 0.001, t_s);
                }
            }
            if (WeldChk_Check_Connection(&w, level > 0 ? list : nullptr, level, 0, "w")) result = 1;
            if (w.U_max < -kTol) r->u_sw = w.U_max;
            else raise(r->u_sw, w.U_max);
        }
    }

    // The edge members, unless the stiffener check verifies them.
    if (!Anschluss_Stiffener_Check_Switch(rec)) {
        const double sigma[4] = {stress(N_b, A_b), stress(N_t, A_t),
                                 stress(std::max(std::fabs(N_l1), std::fabs(N_l2)), cs.b_o * t_f1),
                                 stress(std::max(std::fabs(N_r1), std::fabs(N_r2)), cs.b_u * t_f2)};
        edge_member_check(sigma, cs.mat.fy, gamma_M0, r->u_sw, list, level);
    }
    return result;
}

// The web of a haunched beam between the connection face and the stiffener at the end of the
// haunch, as the column panel turned: edge 4 the face (l_r the distance of the flange centres
// there), edge 5 the end of the haunch (l_l), the top edge the beam flange, the bottom edge the
// haunch flange at the haunch's angle; no member meets the panel at the flanges. 1 when it has no
// size to be checked.
int beam_panel(Anschluss_Record *rec, int side, Anschluss_Case_Result *c, FILE *list, int level) {
    Anschluss_Geometry *g = &rec->geometry;
    Anschluss_Side_Result *r = &c->side[side];
    const Anschluss_Side &model = r->side_model;
    const Profile_Record &b = model.beam;
    const bool text = list && level >= 1;
    const bool derive = list && level >= 2 && rec->print.intermediate_results;
    const char *x = Rec_Times_Sign;

    // 3. Web thickness: one web plate counts.
    const double t_w = b.t_w;
    const double t_s = web_plate_share(t_w, model.web_plate_count, model.web_plate, list, level);
    const double t = t_w + t_s;

    // 4. Member end forces: 4 the beam at the face, 5 the beam at the end of the haunch. The
    // column flange the beam meets (none in a splice) is the edge member at the face.
    const bool column = g->kind != ANSCHLUSS_KIND_SPLICE;
    const Profile_Record &cs = g->column.section;
    const double t_fc = column ? (side == 0 ? cs.t_u : cs.t_o) : 0.0;
    const double b_fc = column ? (side == 0 ? cs.b_u : cs.b_o) : 0.0;
    const double N4 = -r->n_d, M4 = -(r->m_d + r->v_d * t_fc / 2), V4 = r->v_d;
    const double N5 = -r->n_v_d, M5 = -r->m_v_d, V5 = r->v_v_d;
    if (text) {
        OList_Printf(list, "%sSchnittgrößen am Schubfeld ╬S(Statik-Vorzeichen):\n"_cp, Rec_Line_Prefix);
        if (any_set(N4, M4, V4)) {
            if (derive)
                OList_Printf(list, "%sN╬\\4╬r = -N╬\\d╬r = %.2lf kN,  M╬\\4╬r = -(M╬\\d╬r+V╬\\d╬r%st╬\\fc╬r/2) = %.2lf kNm,  V╬\\4╬r = V╬\\d╬r = %.2lf kN\n"_cp,
                             Rec_Line_Prefix, N4 * 0.001, x, M4 * 1e-6, V4 * 0.001);
            else
                OList_Printf(list, "%sN╬\\4╬r = %.2lf kN,  M╬\\4╬r = %.2lf kNm,  V╬\\4╬r = %.2lf kN\n"_cp, Rec_Line_Prefix,
                             N4 * 0.001, M4 * 1e-6, V4 * 0.001);
        }
        if (any_set(N5, M5, V5))
            OList_Printf(list, "%sN╬\\5╬r = %.2lf kN,  M╬\\5╬r = %.2lf kNm,  V╬\\5╬r = %.2lf kN\n"_cp, Rec_Line_Prefix,
                         N5 * 0.001, M5 * 1e-6, V5 * 0.001);
    }

    // 5. Panel geometry: the beam flange along the beam axis, the haunch flange at the haunch's
    // angle to it; the face and the stiffener at the end of the haunch as the two other edges.
    const double t_A = b.t_o, b_A = b.b_o;
    const double t_B = model.haunch_flange_thickness, b_B = model.haunch_flange_width;
    const double a_bc = std::fabs(model.haunch_angle - model.beam_angle) * kRadPerDeg, a_tc = 0.0;
    const double c_bc = std::cos(a_bc);
    const double t_st = model.stiffener_plate.t;
    const double l_t = model.haunch_length + t_fc / 2, l_b = l_t / c_bc;
    const double l_r = model.face_section.h - (t_A + t_B) / 2;
    const double l_l = l_r - l_b * std::sin(a_bc);
    const double h_t = model.haunch_length - t_st / 2, h_b = h_t / c_bc;
    const double h_r = l_r - (t_B / c_bc + t_A) / 2, h_l = l_l - (t_B / c_bc + t_A) / 2;
    auto node_panel = [&] {
        OList_Printf(list, "%sAbmessungen "_cp, Rec_Line_Prefix);
        OList_Printf(list, "des Knotenfelds: l╬\\b╬r = %.1lf mm,  l╬\\t╬r = %.1lf mm,  l╬\\l╬r = %.1lf mm,  l╬\\r╬r = %.1lf mm\n"_cp,
                     l_b, l_t, l_l, l_r);
    };
    if (text) node_panel();
    if (sizes_missing({l_l, l_r, l_b, l_t, h_b, h_t, h_l, h_r, t})) {
        if (list) {
            if (!text) node_panel();
            Rec_Line_Red_Message(list, "╬Hkein Nachweis möglich"_cp);
        }
        return 1;
    }
    if (text) {
        OList_Printf(list, "%sAbmessungen des Schubfelds (am Anschnitt der Steifen):\n"_cp, Rec_Line_Prefix);
        OList_Printf(list, "%sh\xCE\\b\xCEr = %.1lf mm, h\xCE\\t\xCEr = %.1lf mm, h\xCE\\l\xCEr = %.1lf mm, h\xCE\\r\xCEr = %.1lf mm\n",
                     Rec_Line_Prefix, h_b, h_t, h_l, h_r);
    }

    // 6. Node forces at the corners of edges 4 and 5.
    const double F_b4 = N4 / 2 + M4 / l_r, F_t4 = N4 / 2 - M4 / l_r;
    const double F_b5 = N5 / 2 + M5 / l_l, F_t5 = N5 / 2 - M5 / l_l;
    if (text) {
        OList_Printf(list, "%sKnotenkräfte am Schubfeld:\n"_cp, Rec_Line_Prefix);
        OList_Printf(list, "%sF\xCE\\b4\xCEr = %.2lf kN,  F\xCE\\t4\xCEr = %.2lf kN,  F\xCE\\b5\xCEr = %.2lf kN,  F\xCE\\t5\xCEr = %.2lf kN\n",
                     Rec_Line_Prefix, F_b4 * 0.001, F_t4 * 0.001, F_b5 * 0.001, F_t5 * 0.001);
    }

    // 7 to 9 with the beam's material.
    const Node_Forces f{F_b4, F_t4, V4, F_b5, F_t5, V5, 0, 0, 0, 0, 0, 0, a_bc, a_tc, 5};
    const Edge_Members e = edge_members(f, list, text, rec->print.intermediate_results != 0);
    const double gamma_M0 = rec->safety.gamma[SAFETY_M0];
    shear_stress_check(e, Panel_Heights{h_b, h_t, h_l, h_r}, t, b.mat.fy, gamma_M0, r->u_sw, list, level);

    // The edge members, unless the stiffener check verifies them: the two flanges, which run
    // through, with the larger of their end forces; the stiffener at the haunch end (automatic
    // width: the beam flange) and the column flange with their differences.
    if (!Anschluss_Stiffener_Check_Switch(rec)) {
        const double b_st = model.stiffener_plate.b > 0.1 ? 2 * model.stiffener_plate.b + t_w : b_A;
        const double sigma[4] = {stress(std::max(std::fabs(e.N_b1), std::fabs(e.N_b2)), b_B * t_B),
                                 stress(std::max(std::fabs(e.N_t1), std::fabs(e.N_t2)), b_A * t_A),
                                 stress(std::max(std::fabs(e.N_l1), std::fabs(e.N_l2)), b_st * t_st),
                                 stress(std::max(std::fabs(e.N_r1), std::fabs(e.N_r2)), b_fc * t_fc)};
        edge_member_check(sigma, b.mat.fy, gamma_M0, r->u_sw, list, level);
    }

    // The tension resistance of the welds of a web plate that is not welded through.
    const double a = model.web_plate_weld;
    if (list && model.web_plate_count >= 1 && a > 0.1 && a < t_s - kTol) {
        Plate_Record plate = model.web_plate, web{};
        plate.t = t_s;
        Plate_Clear(&web);
        web.mat = b.mat;
        web.t = t_w;
        const double gamma_M2 = rec->safety.gamma[SAFETY_M2];
        OList_Printf(list, "%sZugtragfähigkeit der Schweißnähte:  F╬\\w,Rd╬r"_cp, Rec_Line_Prefix);
        double F_w;
        if (a > t_w - kTol) {
            OList_Printf(list, " = f╬\\sw,d╬r%sa╬r"_cp, x);
            F_w = 1000 * a * WeldChk_Butt_Strength(&plate, &web, gamma_M2, nullptr, 0);
        } else if (Anschluss_Weld_Switch(rec) == 1) {
            OList_Printf(list, " = 2%sf╬\\vw,d╬r%sa"_cp, x, x);
            F_w = 2000 * a * WeldChk_Shear_Strength(&plate, &web, gamma_M2, nullptr, 0);
        } else {
            OList_Printf(list, " = 2╬/1/2%sf╬\\1w,d╬r%sa"_cp, x, x);
            F_w = 1414.213562373095 * a * WeldChk_Fillet_Strength_Cond1(&plate, &web, gamma_M2, nullptr, 0);
        }
        OList_Printf(list, " = %.2lf kN/m", F_w * 0.001);
        if (level > 1) OList_Printf(list, ",  a = %.1lf mm", a);
        OList_Printf(list, "\n");
    }
    return 0;
}

}  // namespace

int Nchw_Elastic_Shear_Panel(Anschluss_Record *rec, int side, Anschluss_Case_Result *c, FILE *list, int level) {
    if (!rec || !c || side < 0 || side > 1) return 0;
    Stiff_Approx_Lever_Arm_Scope approximate;
    Anschluss_Geometry *g = &rec->geometry;
    Anschluss_Side_Result *r = &c->side[side];
    const Anschluss_Side &model = r->side_model;
    const Anschluss_Side *s = Anschluss_Geometry_Side(g, side);
    const Anschluss_Column &col = g->column;
    const bool stiffener_checks = Anschluss_Stiffener_Check_Switch(rec) != 0;
    const double indent = OList_Get_Left_Indent();

    // 1. Heading.
    if (list) {
        OList_End_Paragraph(list);
        OList_Heading(list, OList_Heading_Level, "%s", "Elastischer Schubfeldnachweis");
        if (level > 0) OList_Add_Space_Before(0.3);
    }

    int result = 0;
    // 2. The column web panel.
    if (g->kind != ANSCHLUSS_KIND_SPLICE) {
        if (list) member_title(list, level, "Stützensteg"_cp, level >= 2 && s->connection_type == ANSCHLUSS_WELDED);
        Bounding_Plate compression, tension;
        ConnGeo_Stiffener_Plate(g, side, r->mirrored, &compression.present, nullptr, nullptr, nullptr,
                                &compression.plate);
        ConnGeo_Get_Tension_Plate(g, side, r->mirrored, &tension.present, nullptr, nullptr, nullptr, &tension.plate);
        if (col.diagonal_present) {
            if (list) {
                OList_Printf(list, "%sKraftübertragung durch Diagonalsteifen  ê  Schubfeldnachweis nicht erforderlich %s\n"_cp,
                             Rec_Line_Prefix, Rec_Verdict_Purple_Marks());
                Nchw_Stiffener_Requirement_Line(list, stiffener_checks);
            }
        } else if (!compression.present || !tension.present) {
            if (list) {
                OList_Printf(list, "%skeine Steifen zur Begrenzung des Schubfelds vorhanden  ê  "_cp, Rec_Line_Prefix);
                Rec_Line_Red_Message(list, "╬Hkein Nachweis möglich"_cp);
            }
            result = 1;
        } else {
            if (list && level >= 2) {
                Nchw_Stiffener_Requirement_Line(list, stiffener_checks);
                OList_Printf(list, "%sAnforderungen an das Schubfeld: ", Rec_Line_Prefix);
                if (Anschluss_Buckling_Switch(rec)) {
                    OList_Printf(list, "s. Beulnachweis\n");
                } else {
                    const Profile_Record &cs = col.section;
                    if (QClass_Shear_Buckling(cs.h - cs.t_o - cs.t_u, cs.t_w, cs.mat.fy, cs.mat.E, list, level))
                        OList_Printf(list, "Beulnachweis erforderlich %s\n", Rec_Verdict_Purple_Marks());
                }
            }
            if (column_panel(rec, side, c, compression, tension, list, level)) result = 1;
        }
    }

    // 10. The web of a haunched beam is a panel of its own, bounded by the stiffener at the end of
    // the haunch; without it, it is not checked.
    if (model.haunched) {
        if (list) member_title(list, level, "Trägersteg"_cp, level >= 2 && s->connection_type == ANSCHLUSS_WELDED);
        if (model.stiffeners <= 0) {
            if (list) {
                OList_Printf(list, "%skeine Steifen zur Begrenzung des Schubfelds vorhanden  ê  "_cp, Rec_Line_Prefix);
                OList_Printf(list, "Nachweis wird nicht geführt %s\n"_cp, Rec_Verdict_Purple_Marks());
            }
        } else if (beam_panel(rec, side, c, list, level)) {
            result = 1;
        }
    }

    // 11. Result.
    if (r->u_sw < -kTol) {
        r->u_max = r->u_sw;
        c->case_u_max = r->u_sw;
        result = 1;
    } else {
        if (r->u_max > -kTol && r->u_sw > r->u_max) r->u_max = r->u_sw;
        if (r->u_max < -kTol) c->case_u_max = r->u_max;
        else if (c->case_u_max > -kTol && r->u_max > c->case_u_max) c->case_u_max = r->u_max;
    }
    if (list) OList_Add_Space_Before(0.3);
    OList_Set_Left_Indent(indent);
    return result;
}
