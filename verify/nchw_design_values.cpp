// The design values of a connection side per load case: face forces into the side result, the
// mirrored signs of a turned model, the 5 % rule of the component method, M'_d at the plate face,
// the flange forces and load kind, and the bolt rows of an end plate that carry tension.
#include "nchw_design_values.h"

#include "anschluss_record.h"
#include "anschluss_results.h"
#include "conn_geometry.h"
#include "nchw_face_forces.h"
#include "olist_head.h"
#include "olist_heading.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "rec_version.h"
#include "safety.h"
#include "verdict_lines.h"
#include "vexogrft_oli.h"
#include "num_constants.h"

#include <algorithm>
#include <cmath>
#include <cstring>

int Nchw_Elastic_Zone_Switches(const Anschluss_Record *r) {
    return r->geometry.geometry_switch_w && r->geometry.geometry_switch_x;
}

namespace {

constexpr int kRows = ANSCHLUSS_RESULT_ROWS;

double stored(double x) { return std::fabs(x) < 0.001 ? 0.0 : x; }

// The angle functions of a side: alpha_b of the tension flange, alpha_v of the compression flange
// (that of alpha_b without a haunch) and alpha at the face (degrees).
struct Angles {
    bool given_b = false, given_v = false;
    double sin_b = 0, cos_b = 1, sin_v = 0, cos_v = 1;
    double alpha_b = 0, alpha_v = 0, alpha = 0;
};

Angles angles_of(const Anschluss_Side &S) {
    Angles a;
    a.given_b = S.inclined != 0;
    a.given_v = S.haunched != 0;
    a.alpha_b = S.beam_angle;
    a.alpha_v = S.haunch_angle;
    a.alpha = S.mean_face_angle;
    if (a.given_b) a.sin_b = std::sin(S.beam_angle * kRadPerDeg), a.cos_b = std::cos(S.beam_angle * kRadPerDeg);
    if (a.given_v) a.sin_v = std::sin(S.haunch_angle * kRadPerDeg), a.cos_v = std::cos(S.haunch_angle * kRadPerDeg);
    else a.sin_v = a.sin_b, a.cos_v = a.cos_b;
    // a haunch on both flanges turns the tension flange by the haunch angle as well
    if (S.haunched && S.haunch_both_flanges) a.sin_b = -a.sin_v, a.cos_b = a.cos_v;
    return a;
}

// The caption over picture i of the strip.
const char *caption_of(int i) {
    switch (i) {
    case 0: return "Knotenschnittgrößen"_cp;
    case 1: return "Anschnitt Anschluss";
    case 2: return "ç zur Anschlussebene"_cp;
    case 3: return "Teilschnittgrößen"_cp;
    default: return "Voute-Träger"_cp;
    }
}

// The format of value i of a turned model: N, M, V of beam, haunch, other beam, column below, above.
const char *mirrored_format(int i) {
    switch (i) {
    case 0: return "N╬\\d╬r = %.2lf kN"_cp;
    case 1: return "M╬\\d╬r = %.2lf kNm"_cp;
    case 2: return "V╬\\d╬r = %.2lf kN"_cp;
    case 3: return "N╬\\v,d╬r = %.2lf kN"_cp;
    case 4: return "M╬\\v,d╬r = %.2lf kNm"_cp;
    case 5: return "V╬\\v,d╬r = %.2lf kN"_cp;
    case 6: return "N╬\\d2╬r = %.2lf kN"_cp;
    case 7: return "M╬\\d2╬r = %.2lf kNm"_cp;
    case 8: return "V╬\\d2╬r = %.2lf kN"_cp;
    case 9: return "N╬\\c╬r = %.2lf kN"_cp;
    case 10: return "M╬\\c╬r = %.2lf kNm"_cp;
    case 11: return "V╬\\c╬r = %.2lf kN"_cp;
    case 12: return "N╬\\c2╬r = %.2lf kN"_cp;
    case 13: return "M╬\\c2╬r = %.2lf kNm"_cp;
    default: return "V╬\\c2╬r = %.2lf kN"_cp;
    }
}

// The strip of force symbols above the derivation, one picture per reference position.
void picture_strip(FILE *list, const Anschluss_Record *r, const Anschluss_Side &S) {
    const Anschluss_Geometry &g = r->geometry;
    const int kind = g.kind, sub = g.sub_kind, load_kind = r->loads.kind;
    const bool haunch_column = (S.haunched && Nchw_Haunch_End_Switch(r)) ||
                               (kind == ANSCHLUSS_KIND_FRAME && sub == 1 && S.connection_type == ANSCHLUSS_WELDED &&
                                S.beam_splice);
    const bool show[5] = {load_kind == 1, load_kind != 2 && load_kind != 3, true, true, haunch_column};
    const bool captions = kind == ANSCHLUSS_KIND_BRACKET || kind == ANSCHLUSS_KIND_HEAD;
    const char *suffix[5];
    auto set = [&](const char *a, const char *b, const char *c, const char *d, const char *e) {
        suffix[0] = a, suffix[1] = b, suffix[2] = c, suffix[3] = d, suffix[4] = e;
    };
    if ((kind == ANSCHLUSS_KIND_SPLICE || kind == ANSCHLUSS_KIND_FRAME) && sub == 3)
        set("_1d", "_2d", "_3d", "_4d", kind == ANSCHLUSS_KIND_FRAME ? "_5r" : "_52");
    else if (kind == ANSCHLUSS_KIND_FRAME && (sub == 1 || sub == 2))
        set("_1k", "_2k", "_3k", "_4r", "_5r");
    else if (kind == ANSCHLUSS_KIND_FRAME)
        set("_1r", "_2r", "_3r", "_4r", "_5r");
    else if (kind == ANSCHLUSS_KIND_SPLICE)
        set("_1s", "_2s", "_3s", "_4s", "_52");
    else if (kind == ANSCHLUSS_KIND_HEAD && sub == 1)
        set("1a1", "2a1", "3a1", "_4a", "_52");
    else if (kind == ANSCHLUSS_KIND_BRACKET || (kind == ANSCHLUSS_KIND_HEAD && sub == 2))
        set("1a2", "2a2", "3a2", "_42", "_52");
    else
        set("_12", "_22", "_32", "_42", "_52");
    OList_End_Paragraph(list);
    OLI_reserveSpaceCM(list, 5.0f);
    OLI_storeYPosition(list, 1);
    double x = 0;
    for (int i = 0; i < 5; ++i) {
        if (!show[i]) continue;
        double width = 3.5;
        if (captions && i == 2) width = 4.5;
        if (captions && i == 4) width = 3.0;
        OLI_setMarginsCM(list, 1, float(x), 0.0f);
        if (captions) {
            OLI_setYPositionCM(list, 1, 0.3f);
            std::fprintf(list, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n %s\n#END_OF_TEXT\n", caption_of(i));
            OLI_setYPositionCM(list, 1, -0.6f);
        }
        char name[40];
        std::snprintf(name, sizeof name, "schnittgroessen_%s", suffix[i]);
        OList_Write_Picture(list, name, width, 3.5);
        OLI_restoreYPosition(list, 1);
        x += width;
    }
    OLI_setYPositionCM(list, 1, -0.5f);
    OLI_setMarginsCM(list, 1, 0.0f, 0.0f);
}

// The values of a turned model, three to a member, in lines of the members that carry them.
void print_mirrored_values(FILE *list, const Anschluss_Side_Result &s) {
    const double raw[15] = {s.n_d, s.m_d, s.v_d, s.n_v_d, s.m_v_d, s.v_v_d, s.n_d2, s.m_d2,
                            s.v_d2, s.n_c, s.m_c, s.v_c1, s.n_c2, s.m_c2, s.v_c2};
    int on_line = 0;
    for (int i = 0; i < 15; ++i) {
        if (std::fabs(raw[i]) > 0.001) {
            OList_Printf(list, "%s", on_line == 0 ? Rec_Line_Prefix : ",  ");
            const double scale = i % 3 == 1 ? 1e-6 : 0.001;
            OList_Printf(list, mirrored_format(i), raw[i] * scale);
            ++on_line;
        }
        if (i % 3 == 2 && i < 12 && on_line >= 2) {
            OList_Printf(list, "\n");
            on_line = 0;
        }
    }
    OList_Printf(list, "\n");
}

// The elastic tension zone of an end plate: the rows above the neutral axis of the face section
// under N_d and M_d. Returns 1 when no row lies in it.
int elastic_zone(FILE *list, int level, Anschluss_Side_Result &s) {
    const Anschluss_Side &m = s.side_model;
    const Profile_Record &p = m.face_section;
    double z_bo = 0, z_bu = 0;
    const double z_b = ConnGeo_Inner_Lever_Arm(&p, m.end_plate_overhang_top, m.end_plate_overhang_bottom, &z_bo,
                                               &z_bu, nullptr, 0);
    const double A = p.A > 0.001 ? p.A : 0.0, I = p.I_y > 0.001 ? p.I_y : 0.0;
    const double n_axial = A > 0 ? -s.n_d / A : 0.0;
    const double sigma_o = n_axial + (I > 0 ? s.m_d * z_bo / I : 0.0);
    const double sigma_u = n_axial - (I > 0 ? s.m_d * z_bu / I : 0.0);
    const int n_t = std::clamp(s.tension_bolt_rows, 0, kRows);
    int in_zone = 0;
    if (std::fabs(s.m_d) <= 0.001 || std::fabs(sigma_u - sigma_o) < 1e-12) {
        // axial force alone: the whole section is in tension or none of it
        in_zone = s.n_d > 0.001 ? 0 : n_t;
    } else {
        const double x = z_b * sigma_u / (sigma_u - sigma_o);
        while (in_zone < n_t && !(s.row_lever[in_zone] < x - 0.001)) ++in_zone;
    }
    const char *H = level >= 2 ? "╬H"_cp : "";
    int result = 0;
    if (in_zone == 0) {
        if (list) Rec_Line_Red_Message(list, "keine Schraubenreihe in der elastischen Zugzone vorhanden");
        s.status |= NCHW_STATUS_ELASTIC_ZONE;
        s.tension_bolt_rows = 0;
        s.side_model.rows = std::min(s.side_model.rows, 0);
        result = 1;
    } else if (in_zone < n_t) {
        s.status |= NCHW_STATUS_ELASTIC_ZONE;
        s.tension_bolt_rows = in_zone;
        if (list && level >= 1) {
            OList_Printf(list, "%s%sSchraubenreihen in der elastischen Zugzone╬r  ê  "_cp, Rec_Line_Prefix, H);
            OList_Printf(list, "%d Reihe%s maßgebend (╠╬\\o╬r = %.1lf N/mm², ╠╬\\u╬r = %.1lf N/mm²) %s\n"_cp, in_zone,
                         in_zone == 1 ? "" : "n", sigma_o, sigma_u, Rec_Verdict_Purple_Marks());
        }
    } else if ((s.status & NCHW_STATUS_ELASTIC_ZONE) && list && level >= 1) {
        OList_Printf(list, "%s%sSchraubenreihen in der elastischen Zugzone╬r  ê  "_cp, Rec_Line_Prefix, H);
        OList_Printf(list, "%d Reihe%s maßgebend %s\n"_cp, s.tension_bolt_rows, s.tension_bolt_rows >= 2 ? "n" : "",
                     Rec_Verdict_Purple_Marks());
    }
    if (s.side_model.rows > s.tension_bolt_rows) s.side_model.rows = s.tension_bolt_rows;
    return result;
}

// The method check of EN 1993-1-8 6.2.7.1(2): above 5 % of N_pl,Rd the axial force may no longer
// be neglected by the component method.
void method_check(Anschluss_Record *r, const Anschluss_Side &S, const Anschluss_Side_Result &s, const Angles &a,
                  FILE *list, int level) {
    const bool end_plate = S.connection_type == ANSCHLUSS_END_PLATE;
    if (!Anschluss_Bending_Switch(r) || Anschluss_Partial_Forces_Switch(r)) return;
    if (end_plate && r->geometry.mnv_interaction) return;
    const Profile_Record &p = s.side_model.face_section;
    const double sin_a = std::sin(a.alpha * kRadPerDeg), cos_a = std::cos(a.alpha * kRadPerDeg);
    const double N_b = std::fabs(s.n_d * cos_a + s.v_d * sin_a);
    const double f_y = p.mat.fy > 0.001 ? p.mat.fy : p.mat.fy1;
    const double gamma = r->safety.gamma[SAFETY_M0] > 0.001 ? r->safety.gamma[SAFETY_M0] : 1.0;
    const double N_pl = p.A * f_y / gamma;
    const double limit = 0.05 * N_pl;
    if (!(N_b > 0.001)) return;
    const bool exceeds = limit > 0.001 && N_b > limit + 0.001;
    if (exceeds) {
        if (end_plate) {
            r->geometry.mnv_interaction = 1;
        } else {
            // The side is verified with partial internal forces: every flange force against the
            // basic components of its zone, which the side driver computes for the axial action.
            r->switch_s = 1;
            r->switch_e = 0;
            r->switch_i = 1;
        }
    }
    if (!list || level < 1) return;
    OList_Printf(list, "%s╬HKontrolle des Bemessungsverfahrens\n"_cp, Rec_Line_Prefix);
    const OList_Indent in(list, level >= 2);
    // the quantity, its symbol and its formula as the joint check prints them
    OList_Printf(list, "%s", Rec_Line_Prefix);
    OList_Printf(list, "N╬\\b,Ed╬r"_cp);
    if (std::fabs(a.alpha) > 0.1)
        OList_Printf(list, " = |N╬\\d╬r%scos(║) + V╬\\d╬r%ssin(║)|"_cp, Rec_Times_Sign, Rec_Times_Sign);
    else
        OList_Printf(list, " = |N╬\\d╬r|"_cp);
    OList_Printf(list, " = %.2lf kN  %s  5%%%sN╬\\pl,Rd╬r"_cp, N_b * 0.001, OList_Compare_Sign(float(N_b), float(limit)),
                 Rec_Times_Sign);
    OList_Printf(list, " = %.2lf kN", limit * 0.001);
    if (exceeds)
        OList_Printf(list, "  ê  %s"_cp,
                     Rec_Verdict_Purple_Text(end_plate ? "MNV-Interaktion" : "Nachweis mit Teilschnittgrößen"_cp));
    OList_Printf(list, "\n");
    if (level >= 2) {
        OList_Printf(list, "%s  ", Rec_Line_Prefix);
        OList_Printf(list, "mit  N╬\\pl,Rd╬r = A╬\\b╬r%sf╬\\yb╬r / └╬\\M0╬r = %.2lf kN"_cp, Rec_Times_Sign, N_pl * 0.001);
        OList_Printf(list, "\n");
    }
}

// The flange-force lines with their lever arms.
void print_flange_forces(FILE *list, int level, int type, const Angles &a, const Anschluss_Side_Result &s, double z_b,
                         double z_bo, double z_bu) {
    const char *prime = type == ANSCHLUSS_WELDED ? "" : "'";
    if (std::fabs(s.n_b_t) >= 0.001) {
        OList_Printf(list, "%sN╬\\b,t╬r ╬t= "_cp, Rec_Line_Prefix);
        if (a.given_b) OList_Printf(list, "(");
        OList_Printf(list, "-N╬\\d╬r%sz╬\\bu╬r/z╬\\b╬r + M%s╬\\d╬r/z╬\\b╬r"_cp, Rec_Times_Sign, prime);
        if (a.given_b) OList_Printf(list, ") / cos(║╬\\b╬r)"_cp);
        OList_Printf(list, " = %.2lf kN", s.n_b_t * 0.001);
        if (level >= 1) OList_Printf(list, ",  z╬\\b╬r = %.1lf mm,  z╬\\bu╬r = %.1lf mm"_cp, z_b, z_bu);
        if (s.n_b_t < -0.001) OList_Printf(list, " ╬t< 0 %s"_cp, Rec_Verdict_Purple_Text("(Druckanschluss)"));
        OList_Printf(list, "\n");
    }
    if (std::fabs(s.n_b_c) >= 0.001) {
        OList_Printf(list, "%sN╬\\b,c╬r ╬t= "_cp, Rec_Line_Prefix);
        if (a.given_b || a.given_v) OList_Printf(list, "(");
        OList_Printf(list, "N╬\\d╬r%sz╬\\bo╬r/z╬\\b╬r + M%s╬\\d╬r/z╬\\b╬r"_cp, Rec_Times_Sign, prime);
        if (a.given_v) OList_Printf(list, ") / cos(║╬\\v╬r)"_cp);
        else if (a.given_b) OList_Printf(list, ") / cos(║╬\\b╬r)"_cp);
        OList_Printf(list, " = %.2lf kN", s.n_b_c * 0.001);
        if (level >= 1) OList_Printf(list, ",  z╬\\b╬r = %.1lf mm,  z╬\\bo╬r = %.1lf mm"_cp, z_b, z_bo);
        if (s.n_b_c < -0.001) OList_Printf(list, " ╬t< 0 %s"_cp, Rec_Verdict_Purple_Text("(Zugverbindung)"));
        OList_Printf(list, "\n");
    }
    if (std::fabs(s.v_b_t) > 0.001 || std::fabs(s.v_b_c) > 0.001 || std::fabs(s.v_b_w) > 0.001) {
        OList_Printf(list, "%s", Rec_Line_Prefix);
        OList_Printf(list, "V╬\\b,t╬r ╬t= -N╬\\b,t╬r%ssin(║╬\\b╬r) = %.2lf kN,  "_cp, Rec_Times_Sign, s.v_b_t * 0.001);
        OList_Printf(list, "V╬\\b,c╬r = N╬\\b,c╬r%ssin(║╬\\%s╬r) = %.2lf kN,  "_cp, Rec_Times_Sign, a.given_v ? "v" : "b",
                     s.v_b_c * 0.001);
        OList_Printf(list, "V╬\\b,w╬r = V╬\\d╬r - V╬\\b,t╬r - V╬\\b,c╬r = %.2lf kN\n"_cp, s.v_b_w * 0.001);
    }
}

// Bending or compression: rows below the centre of compression carry no tension.
void drop_rows_below_compression(FILE *list, int level, int load_kind, Anschluss_Side_Result &s) {
    Anschluss_Side &m = s.side_model;
    const int n_t = std::clamp(s.tension_bolt_rows, 0, kRows);
    int tension = n_t;
    bool dropped = false;
    for (int k = 0; k < n_t; ++k) {
        if (!(s.row_lever[k] < 0.001)) continue;
        s.row_lever[k] = 0;
        if (k > 0) m.pitch[k - 1] = 0;
        --tension;
        dropped = true;
    }
    s.tension_bolt_rows = tension;
    if (m.rows > tension) m.rows = tension;
    double sum = 0;
    for (int k = 0; k + 1 < tension; ++k) sum += m.pitch[k];
    m.edge_bottom = m.end_plate.l - m.edge_top - sum;
    if (dropped && list && level >= 1)
        OList_Printf(list,
                     load_kind == 0 ? "%sBiegung: Schraubenreihen unterhalb des Druckpunkts werden ignoriert %s\n"_cp
                                    : "%sDruck mit Biegung: Schraubenreihen unterhalb des Druckpunkts werden ignoriert %s\n"_cp,
                     Rec_Line_Prefix, Rec_Verdict_Purple_Marks());
}

// Tension: a row in one overhang without its counterpart in the other is ignored, and a bolt
// pattern whose centroid lies off the beam's is noted.
void tension_rows(const Anschluss_Record *r, int side, FILE *list, int level, Anschluss_Side_Result &s) {
    Anschluss_Side &m = s.side_model;
    const int n_t = std::clamp(s.tension_bolt_rows, 0, kRows);
    const double u_o = m.end_plate_overhang_top, u_u = m.end_plate_overhang_bottom;
    const double e_o = m.edge_top, e_u = m.edge_bottom;
    bool ignored = false;
    if (n_t > 0 && u_u > e_u && e_o > u_o) {
        s.row_tension_bolts[n_t - 1] = 0;
        ignored = true;
    } else if (n_t > 0 && u_u < e_u && u_o > e_o) {
        s.row_tension_bolts[0] = 0;
        ignored = true;
    }
    if (ignored && list && level >= 1)
        OList_Printf(list, "%sZug: Unsymmetrischer Anschluss  ê  Schraubenreihe im Überstand wird ignoriert %s\n"_cp,
                     Rec_Line_Prefix, Rec_Verdict_Purple_Marks());
    ConnGeo_Row_Table t{};
    t.overhang_bottom = u_u;
    t.flange_bottom = m.face_section.t_u;
    t.edge_top = e_o;
    for (int k = 0; k < kRows; ++k) t.pitch[k] = m.pitch[k], t.row_bolts[k] = s.row_tension_bolts[k];
    t.rows_individual = t.rows_grouped = std::clamp(m.rows, 0, kRows);
    const Profile_Record &p = m.face_section;
    const double e = ConnGeo_Bolt_Row_Centroid(&r->geometry, side, &t);
    const double du = e + p.z_s + p.t_o / 2 - p.h;
    if (std::fabs(du) > 0.01 * p.h && list)
        OList_Printf(list, "%sZug: Schwerachse von Schraubenbild und Träger stimmen nicht überein (ú = %.1lf mm) %s\n"_cp,
                     Rec_Line_Prefix, du, Rec_Verdict_Purple_Marks());
}

}  // namespace

int Nchw_Design_Values(Anschluss_Record *r, int side, Anschluss_Case_Result *block, int case_index, FILE *list,
                       int level, int pictures, int option, int sub_kind) {
    if (!r || !block || side < 0 || side > 1) return 0;
    Anschluss_Geometry &g = r->geometry;
    Anschluss_Side &S = *Anschluss_Geometry_Side(&g, side);
    Anschluss_Side_Result &s = block->side[side];
    const bool cover_splice = g.kind == ANSCHLUSS_KIND_SPLICE && g.right.connection_type == ANSCHLUSS_COVER_PLATES;
    if (!r->print.design_values || cover_splice) list = nullptr;
    const bool both = g.sides == ANSCHLUSS_SIDES_BOTH;
    const Anschluss_Side *other = both ? Anschluss_Geometry_Side(&g, 1 - side) : nullptr;
    Angles a = angles_of(S);

    // 2. Heading and pictures.
    if (list) {
        OList_End_Paragraph(list);
        OLI_reserveSpaceCM(list, 3.0f);
        OList_Heading(list, OList_Heading_Level, "%s", "Bemessungsgrößen"_cp);
        OList_Add_Space_Before(0.3);
        if (pictures) picture_strip(list, r, S);
    }

    // 3. Forces at the faces.
    Nchw_Face_Forces f{};
    const Nchw_Face_Print print{list, level, 1, option};
    Nchw_Face_Internal_Forces(r, case_index, side, sub_kind, &f, list ? &print : nullptr);
    s.n_d = stored(f.n_d), s.m_d = stored(f.m_d), s.v_d = stored(f.v_d);
    s.n_v_d = stored(f.n_v_d), s.m_v_d = stored(f.m_v_d), s.v_v_d = stored(f.v_v_d);
    s.n_d2 = stored(f.n_d2), s.m_d2 = stored(f.m_d2), s.v_d2 = stored(f.v_d2);
    s.m_j1 = stored(f.m_j_b1), s.m_j2 = stored(f.m_j_b2);
    s.alpha_2 = f.alpha_2 * kDegPerRad;
    if (other) {
        s.h_2 = other->face_section.h;
        s.t_fo_2 = other->face_section.t_o;
        s.t_fu_2 = other->face_section.t_u;
        s.h_face_2 = ConnGeo_Axis_Depth_At_Face(other, g.kind == ANSCHLUSS_KIND_FRAME && g.sub_kind == 2);
    }

    // 4. Splice with cover plates: the second side takes the forces, nothing else runs.
    if (cover_splice) {
        Anschluss_Side_Result &t = block->side[1];
        t.n_d = s.n_d;
        t.v_d = s.v_d;
        t.m_d = stored(f.m_d + f.n_d * g.splice_height_offset);
        return 0;
    }

    // 5. Column below and above.
    s.n_c = stored(f.n_c), s.m_c = stored(f.m_c), s.v_c1 = stored(f.v_c);
    s.n_c2 = stored(f.n_c2), s.m_c2 = stored(f.m_c2), s.v_c2 = stored(f.v_c2);

    // 6. The turned model: moments and shears change sign, axial forces keep theirs.
    const Anschluss_Side &M = s.mirrored ? s.side_model : S;
    if (s.mirrored) {
        a = angles_of(M);
        for (double *v : {&s.m_d, &s.v_d, &s.m_v_d, &s.v_v_d, &s.m_d2, &s.v_d2, &s.alpha_2}) *v = -*v;
        for (double *v : {&f.m_d, &f.v_d, &f.m_v_d, &f.v_v_d, &f.m_d2, &f.v_d2}) *v = -*v;
        if (other) {
            std::swap(s.t_fo_2, s.t_fu_2);
            s.h_face_2 = s.h_2 - s.h_face_2;
        }
        const bool beam_turned = g.kind == ANSCHLUSS_KIND_FRAME || (g.kind == ANSCHLUSS_KIND_HEAD && g.sub_kind == 1);
        if (beam_turned) {
            s.m_c = -s.m_c;
            s.n_c = -s.n_c;
        } else if (g.kind == ANSCHLUSS_KIND_BRACKET) {
            std::swap(s.n_c, s.n_c2);
            std::swap(s.m_c, s.m_c2);
            std::swap(s.v_c1, s.v_c2);
        }
        if (list) {
            OList_Printf(list, "%s%snegatives Biegemoment M╬\\d╬r  ê  "_cp, Rec_Line_Prefix, level >= 2 ? "╬H"_cp : "");
            OList_Printf(list, "%s",
                         Rec_Verdict_Purple_Text(beam_turned ? "Träger wird gespiegelt"_cp : "Modell wird gespiegelt"));
            if (level >= 1 && std::fabs(a.alpha * kRadPerDeg) > 0.001) {
                if (std::fabs((a.alpha_v - a.alpha_b) * kRadPerDeg) > 0.001)
                    OList_Printf(list, " (║╬\\b╬r = %.2lf°,  ║╬\\v╬r = %.2lf°  ê  ║ = %.2lf°)"_cp, a.alpha_b, a.alpha_v,
                                 a.alpha);
                else
                    OList_Printf(list, " (║╬\\b╬r = ║╬\\v╬r = ║ = %.2lf°)"_cp, a.alpha);
            }
            OList_Printf(list, "\n");
            const double values[15] = {s.n_d, s.m_d, s.v_d, s.n_v_d, s.m_v_d, s.v_v_d, s.n_d2, s.m_d2,
                                       s.v_d2, s.n_c, s.m_c, s.v_c1, s.n_c2, s.m_c2, s.v_c2};
            if (std::any_of(values, values + 15, [](double v) { return std::fabs(v) > 0.001; })) {
                const OList_Indent in(list, level >= 2);
                print_mirrored_values(list, s);
            }
        }
    }

    // 7. Angle functions of alpha at the face.
    const double sin_a = std::sin(a.alpha * kRadPerDeg), cos_a = std::cos(a.alpha * kRadPerDeg);
    const double tan_a = cos_a != 0.0 ? sin_a / cos_a : 0.0;
    const int type = S.connection_type;
    const bool end_plate = type == ANSCHLUSS_END_PLATE;

    // 8. Elastic tension zone.
    int result = 0;
    if (end_plate && Nchw_Elastic_Zone_Switches(r)) result = elastic_zone(list, level, s);

    // 9. Method check.
    method_check(r, S, s, a, list, level);

    // 10. Heading of the partial forces.
    const bool detail = list && level >= 1;
    if (detail) {
        const bool unloaded = std::fabs(s.m_d) < 0.1 && std::fabs(s.n_d) < 0.1 && std::fabs(s.v_d) < 0.1;
        if (unloaded && (Anschluss_Bending_Switch(r) || Anschluss_Partial_Forces_Switch(r)))
            OList_Printf(list, "%skeine Trägerschnittgrößen vorhanden %s\n"_cp, Rec_Line_Prefix,
                         Rec_Verdict_Purple_Marks());
        OList_Add_Space_Before(0.3);
        OList_Printf(list, "%s╬HTeilschnittgrößen%s\n"_cp, Rec_Line_Prefix,
                     s.mirrored ? " bezogen auf das gespiegelte Modell" : "");
    }
    // The chapter's lines stand one step in under the detailed heading up to the end. With any list
    // the indent found here is given back at the end, also where the steps below leave theirs
    // changed; the space before the next chapter is set first, which writes nothing.
    const OList_Indent in(list, true, detail && level >= 2 ? 0.3 : 0.0);

    // 11. The moment at the face of the plate.
    const double t_p = M.end_plate.t, g_a = M.cleat_gap;
    double m_face = s.m_d;
    if (end_plate)
        m_face = s.m_d + (s.n_d * tan_a - s.v_d) * t_p;
    else if (type == ANSCHLUSS_CLEATS)
        m_face = s.m_d - s.v_d * g_a;
    f.m_d = m_face;
    s.m_d_conn = stored(m_face);
    if (detail && end_plate) {
        OList_Printf(list, "%sSchnittgrößen im Anschnitt Stirnblech-Träger: M'╬\\d╬r = M╬\\d╬r"_cp, Rec_Line_Prefix);
        if (std::fabs(tan_a) > 0.001) OList_Printf(list, " + N╬\\d╬r%st╬\\p╬r%stan(║)"_cp, Rec_Times_Sign, Rec_Times_Sign);
        OList_Printf(list, " - V╬\\d╬r%st╬\\p╬r"_cp, Rec_Times_Sign);
        OList_Printf(list, " = %.2lf kNm\n", m_face * 1e-6);
    } else if (detail && type == ANSCHLUSS_CLEATS) {
        OList_Printf(list, "%sSchnittgrößen im Träger: M'╬\\d╬r = M╬\\d╬r - V╬\\d╬r%sg╬\\a╬r = %.2lf kNm\n"_cp,
                     Rec_Line_Prefix, Rec_Times_Sign, m_face * 1e-6);
    }

    // 12. Flange forces and the shares of the shear force.
    double z_bo = 0, z_bu = 0;
    const Profile_Record &face = M.face_section;
    const double z_b = end_plate ? ConnGeo_Inner_Lever_Arm(&face, M.end_plate_overhang_top,
                                                           M.end_plate_overhang_bottom, &z_bo, &z_bu, nullptr, 0)
                                 : ConnGeo_Inner_Lever_Arm(&face, 0, 0, &z_bo, &z_bu, nullptr, 0);
    // The member axis, about which N_d and M_d are given, lies at the centroid of the face section:
    // the lever arms of the joint check and of the stiffness measure the centre of compression
    // from there, as z_bu does here.
    s.stiffness_in.axis_depth = face.z_s;
    if (z_b > 0.001) {
        s.n_b_t = stored((m_face - s.n_d * z_bu) / (z_b * a.cos_b));
        s.n_b_c = stored((m_face + s.n_d * z_bo) / (z_b * a.cos_v));
    }
    s.v_b_t = stored(-s.n_b_t * a.sin_b);
    s.v_b_c = stored(s.n_b_c * a.sin_v);
    s.v_b_w = stored(s.v_d - s.v_b_t - s.v_b_c);
    if (list) print_flange_forces(list, level, type, a, s, z_b, z_bo, z_bu);

    // 13. Load kind.
    int kind = 0;
    if (s.n_b_c > 0.1 && s.n_b_t < -0.1) kind = 1;
    else if (s.n_b_t > 0.1 && s.n_b_c < -0.1) kind = 2;
    s.force_kind = kind;

    if (end_plate) {
        // 14. and 15. The rows that carry tension under this load kind.
        if (kind == 0 || kind == 1)
            drop_rows_below_compression(detail ? list : nullptr, level, kind, s);
        else
            tension_rows(r, side, detail ? list : nullptr, level, s);
        // 16. Row bookkeeping.
        const int rows = std::clamp(s.side_model.rows, 0, kRows);
        int active = 0;
        for (int k = 0; k < rows; ++k)
            if (s.row_tension_bolts[k] > 0) ++active;
        s.elastic_rows = active;
        bool four = S.bolts_per_row == 4;
        for (int k = 0; four && k < Anschluss_Side_Rows(&S); ++k)
            if (S.row_bolts[k] != 0 && S.row_bolts[k] != 4) four = false;
        s.side_model.bolts_per_row = four ? 4 : 2;
        if ((kind == 1 || kind == 2) && level != 0 && list && !g.mnv_interaction)
            OList_Printf(list, "%sDie Komponentenmethode n. EC 3-1-8 gilt für überwiegend biegebeanspruchte Anschlüsse %s\n"_cp,
                         Rec_Line_Prefix, Rec_Verdict_Purple_Marks());
    }

    // 17. End.
    if (list) OList_Add_Space_Before(0.3);
    return result;
}
