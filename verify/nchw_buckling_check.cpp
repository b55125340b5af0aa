// Web buckling check of a side: which panels are bounded and wanted, the panel length from the
// stiffener distance or the lever arm, the class and shear-buckling tests that decide whether a
// method runs, and the side's and load case's maximum utilisation.
#include "nchw_buckling_check.h"

#include "anschluss_record.h"
#include "anschluss_results.h"
#include "conn_geometry.h"
#include "joint_stiffness.h"
#include "nchw_buckling_reduced.h"
#include "olist_heading.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "plate_record.h"
#include "qclass.h"
#include "rec_version.h"
#include "verdict_lines.h"
#include "num_constants.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kTol = 0.001;

// The panel's method: effective cross-sections for the whole member section, else reduced stresses.
int run_method(const Anschluss_Record *rec, Profile_Record *section, int n_s, int K, double t_s, double a, double N,
               double M, double V, int S, double *u, FILE *list, int level) {
    const double g0 = rec->safety.gamma[0], g1 = rec->safety.gamma[1];
    if (rec->section_check)
        return Nchw_Buckling_Effective_Section(section, n_s, K, t_s, a, N, M, V, g0, g1, S, u, list, level,
                                               rec->print.sketches);
    return Nchw_Buckling_Reduced_Stress(section, n_s, K, t_s, a, N, M, V, g0, g1, S, u, list, level);
}

// u_sc into u_max and case_u_max; an error value always wins. false when u_sc is one.
bool carry_maximum(Anschluss_Side_Result *r, Anschluss_Case_Result *c) {
    const double U = r->u_sc;
    if (U < -kTol) {
        r->u_max = U;
        c->case_u_max = U;
        return false;
    }
    if (r->u_max > -kTol && U > r->u_max) r->u_max = U;
    if (r->u_max < -kTol) c->case_u_max = r->u_max;
    else if (c->case_u_max > -kTol && r->u_max > c->case_u_max) c->case_u_max = r->u_max;
    return true;
}

void member_line(FILE *list, int level, const char *name) {
    if (!list) return;
    if (level > 0) OList_Printf(list, "%s\xCEH%s\n", Rec_Line_Prefix, name);
    else if (level == 0) OList_Printf(list, "%s%s:\n", Rec_Line_Prefix, name);
    else OList_Printf(list, "%s%s\n", Rec_Line_Prefix, name);
}

void requirement_line(FILE *list, int level, bool stiffener_checks) {
    if (list && level >= 1) Nchw_Stiffener_Requirement_Line(list, stiffener_checks);
}

void no_bounding_stiffeners(FILE *list) {
    if (list) OList_Printf(list, "%skeine Steifen zur Begrenzung des Beulfelds vorhanden  ê  "_cp, Rec_Line_Prefix);
}

// A panel without length (no lever arm) cannot be checked.
bool panel_has_length(double a, FILE *list) {
    if (a > kTol) return true;
    if (list) {
        OList_Printf(list, "%sBeulfeldlänge a = %.1lf mm  ê  "_cp, Rec_Line_Prefix, a);
        Rec_Line_Red_Message(list, "╬Hkein Nachweis möglich"_cp);
    }
    return false;
}

// The body of a member is indented above level 1 for its duration.
struct Body_Indent : OList_Indent {
    Body_Indent(FILE *list, int level) : OList_Indent(list, level > 1) {}
};

}  // namespace

void Nchw_Stiffener_Requirement_Line(FILE *list, bool stiffener_checks) {
    if (!list) return;
    OList_Printf(list, "%sAnforderungen an die Steifen: ", Rec_Line_Prefix);
    if (stiffener_checks) OList_Printf(list, "s. Nachweis der Stegsteifen\n");
    else OList_Printf(list, "Nachweis der Stegsteifen erforderlich %s\n", Rec_Verdict_Purple_Marks());
}

int Nchw_Buckling_Check(Anschluss_Record *rec, int side, Anschluss_Case_Result *c, FILE *list, int level) {
    if (!rec || !c || side < 0 || side > 1) return 0;
    Stiff_Approx_Lever_Arm_Scope approximate;
    Anschluss_Geometry *g = &rec->geometry;
    Anschluss_Side_Result *r = &c->side[side];
    Anschluss_Side &m = r->side_model;
    const Anschluss_Side *s = Anschluss_Geometry_Side(g, side);
    Anschluss_Column &col = g->column;
    const double gamma_M0 = rec->safety.gamma[0];
    const bool beam_switch = Anschluss_Buckling_Switch(rec) != 0;
    const bool whole = rec->section_check != 0;
    const bool stiffener_checks = Anschluss_Stiffener_Check_Switch(rec) != 0;
    const bool haunch = m.haunched != 0;
    const bool welded_beam = m.beam.rolled == 0;
    const bool beam_stiffened = m.stiffeners > 0 && m.side_flag_a != 0;
    const bool welded_side = s->connection_type == ANSCHLUSS_WELDED;
    const bool beam_splice = g->kind == ANSCHLUSS_KIND_FRAME && g->sub_kind == 1 && welded_side && m.beam_splice != 0;
    const bool column = g->kind != ANSCHLUSS_KIND_SPLICE;
    const bool inclined = m.inclined != 0;
    const double alpha_b = inclined ? m.beam_angle * kRadPerDeg : 0.0;

    bool CS = false, BC;
    if (!column) {
        BC = beam_switch && haunch && beam_stiffened && welded_beam;
        if (!BC) return 0;
    } else {
        CS = col.stiffeners > 0 && col.column_flag_a != 0 && !col.diagonal_present;
        BC = beam_switch && haunch && welded_beam && (beam_stiffened || beam_splice);
    }

    int result = 0;
    if (list) {
        OList_End_Paragraph(list);
        OList_Heading(list, OList_Heading_Level, "%s", "Beulnachweis");
        if (level > 0) OList_Add_Space_Before(0.3);
    }

    if (column) {
        member_line(list, level, whole ? "Stütze"_cp : "Stützensteg"_cp);
        Body_Indent body(list, level);
        if (col.diagonal_present) {
            if (list)
                OList_Printf(list, "%sKraftübertragung durch Diagonalsteifen  ê  Beulnachweis nicht erforderlich %s\n"_cp,
                             Rec_Line_Prefix, Rec_Verdict_Purple_Marks());
            requirement_line(list, level, stiffener_checks);
        } else if (!CS) {
            no_bounding_stiffeners(list);
            Rec_Line_Red_Message(list, "╬Hkein Nachweis möglich"_cp);
            result = 1;
        } else {
            requirement_line(list, level, stiffener_checks);
            const int mirrored = r->mirrored;
            int tension_present = 0, plate_present = 0;
            Plate_Record tension{}, plate{};
            ConnGeo_Get_Tension_Plate(g, side, mirrored, &tension_present, nullptr, nullptr, nullptr, &tension);
            ConnGeo_Stiffener_Plate(g, side, mirrored, &plate_present, nullptr, nullptr, nullptr, &plate);
            double t_1 = 0;
            if (welded_side && tension_present) t_1 = tension.t;
            else if (s->connection_type == ANSCHLUSS_END_PLATE && plate_present) t_1 = plate.t;
            const double t_st = plate_present ? plate.t : 0.0;
            const double cb = std::cos(alpha_b), tb = std::tan(alpha_b);
            // Stiffeners that follow the beam's flanges are inclined with it.
            const bool follow = col.column_flag_e != 0 && !haunch && mirrored == 0;
            const double p = follow ? tb : 0.0, q = follow ? cb : 1.0, rr = follow ? 0.0 : tb;

            Profile_Record &section = col.section;
            const int K = whole ? QClass_Check_Method_Profile(&section, rec->calc_method, r->n_c, r->m_c, 0, gamma_M0,
                                                              list, level)
                                : QClass_Check_Method_Web(&section, rec->calc_method, r->n_c, r->m_c, 0, gamma_M0,
                                                          nullptr, level);
            const double h_w = section.h - (section.t_o + section.t_u);
            double a;
            if (s->connection_type == ANSCHLUSS_END_PLATE) {
                a = Stiff_Lever_Arm(g, side, r, nullptr, nullptr, nullptr, 0) - t_st / 2;
            } else {
                const double A0 = col.stiffener_distance + 0.5 * section.t_u * rr - 0.5 * (t_1 / cb + t_st / q);
                const double A1 = A0 + (p - tb) * h_w;
                a = inclined && std::fabs(m.beam_angle) > 10.001 ? std::max(A0, A1) : std::min(A0, A1);
            }
            if (!panel_has_length(a, list)) {
                result = 1;
            } else {
                const int S = QClass_Shear_Buckling(h_w, section.t_w, section.mat.fy, section.mat.E, list, level);
                if (K || S) {
                    if (run_method(rec, &section, col.web_plate_count, K, col.web_plate.t, a, r->n_c, r->m_c, r->v_c1,
                                   S, &r->u_sc, list, level))
                        result = 1;
                    if (!carry_maximum(r, c)) result = 1;
                }
            }
        }
    }

    if (BC) {
        member_line(list, level, whole ? "Träger"_cp : "Trägersteg"_cp);
        Body_Indent body(list, level);
        requirement_line(list, level, stiffener_checks);
        const double s_b = std::sin(alpha_b), c_b = std::cos(alpha_b), t_b = std::tan(alpha_b);
        const double c_H = std::cos(m.haunch_angle * kRadPerDeg);
        Profile_Record &face = m.face_section;
        const int K = whole ? QClass_Check_Method_Profile(&face, rec->calc_method, r->n_d, r->m_d, 0, gamma_M0, list,
                                                          level)
                            : QClass_Check_Method_Web(&face, rec->calc_method, r->n_d, r->m_d, 0, gamma_M0, nullptr,
                                                      level);
        const double h_w0 = m.beam.h - (m.beam.t_o + m.beam.t_u);
        const double h_wf = face.h - (face.t_o + face.t_u);
        const double P = m.haunch_length - m.beam.t_o * s_b;
        const double R = P / c_b - h_w0 * t_b;
        const double S_L = P / c_H;
        double a, h_p;
        if (std::fabs(m.haunch_angle - (inclined ? m.beam_angle : 0.0)) > 10.001) {
            a = std::max(R, S_L), h_p = std::max(h_w0, h_wf);
        } else if (inclined && std::fabs(m.beam_angle) > 10.001) {
            a = std::max(R, S_L), h_p = h_w0;
        } else {
            a = std::min(R, S_L), h_p = std::min(h_w0, h_wf);
        }
        if (!panel_has_length(a, list)) {
            result = 1;
        } else {
            const int S = QClass_Shear_Buckling(h_p, face.t_w, face.mat.fy, m.beam.mat.E, list, level);
            if (K || S) {
                Profile_Record *section = welded_side ? &face : &m.beam;
                if (run_method(rec, section, 0, K, 0, a, r->n_d, r->m_d, -r->v_d, S, &r->u_sc, list, level)) result = 1;
                if (!carry_maximum(r, c)) result = 1;
            }
        }
    } else if (list && column && beam_switch && !beam_splice && !beam_stiffened && haunch && welded_beam) {
        member_line(list, level, whole ? "Träger"_cp : "Trägersteg"_cp);
        no_bounding_stiffeners(list);
        OList_Printf(list, "Nachweis wird nicht geführt %s\n"_cp, Rec_Verdict_Purple_Marks());
    }
    if (list) OList_Add_Space_Before(0.3);
    return result;
}
