// The transformation parameter beta_j of EN 1993-1-8 5.3(9) (or Table 5.4, or a preset), the
// column stiffener at the flange a component loads, sigma_com,Ed of column and beam web, the beam
// class and V_Ed of the moment-shear interaction, written into the side's transformation block.
#include "joint_beta.h"

#include "anschluss_record.h"
#include "anschluss_results.h"
#include "joint_stiffener_panels.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "qclass.h"
#include "rec_version.h"
#include "num_constants.h"

#include <cmath>

namespace {

struct Beta_Call {
    const Anschluss_Geometry &g;
    const Anschluss_Side &S;       // the side in the geometry of the calculation model
    Anschluss_Side_Result &s;
    Anschluss_Transformation_Block &T;
    int side;
    FILE *list;                    // null unless lines are written
    int level;
};

void transformation_parameter(Beta_Call &c) {
    const char *pre = Rec_Line_Prefix;
    double beta;
    const double preset = c.S.transfer_parameter;
    if (preset >= 0.001) {
        beta = preset;
        if (c.list) OList_Printf(c.list, "%sÜbertragungsparameter ╗╬\\j╬r = %.2lf (Vorgabewert)\n"_cp, pre, beta);
    } else if (std::fabs(c.s.m_j1) <= 0.001 && std::fabs(c.s.m_j2) <= 0.001) {
        // No moments on the panel: the approximation of Table 5.4 for a one-sided joint.
        double M = c.s.m_d;
        if (std::fabs(M) >= 0.1) {
            beta = 1.0;
        } else {
            beta = 0.0;
            M = 0.0;
        }
        if (c.list) {
            OList_Printf(c.list, "%sÜbertragungsparameter (Tabelle "_cp, pre);
            OList_Printf(c.list, "%s", "5.4");
            OList_Printf(c.list, ") ╗╬\\j╬r = %.1lf"_cp, beta);
            OList_Printf(c.list, "%s", "  für  "_cp);
            if (std::fabs(M) < 0.1)
                OList_Printf(c.list, "%s", "M╬\\1╬r = M╬\\2╬r = 0"_cp);
            else
                OList_Printf(c.list, "M╬\\1╬r = %.2lf kNm (M╬\\2╬r = 0)"_cp, M * 1e-6);
            OList_Printf(c.list, "\n");
        }
    } else {
        const double M1 = c.s.m_j1, M2 = c.s.m_j2;
        int shown = 0;      // moments shown: 2 both, 1 one, 0 none
        double single = 0;  // the one moment that counts
        double formula = 0; // |1 - M_j2/M_j1| before the cap of 2
        if (std::fabs(M1) >= 0.1 && std::fabs(M2) > 0.1) {
            beta = formula = std::fabs(1.0 - M2 / M1);
            if (beta < 0.001)
                beta = 0.0;
            else if (beta > 1.999)
                beta = 2.0;
            else if (std::fabs(beta - 1.0) < 0.001)
                beta = 1.0;
            shown = 2;
        } else if (std::fabs(M1) >= 0.1) {
            beta = 1.0;
            shown = 1, single = M1;
        } else if (std::fabs(M2) >= 0.1) {
            beta = 1.0;
            shown = 1, single = M2;
        } else {
            beta = 0.0;
        }
        if (c.list) {
            OList_Printf(c.list, "%sÜbertragungsparameter (EC 3-1-8, "_cp, pre);
            OList_Printf(c.list, "%s", "5.3(9)");
            OList_Printf(c.list, "%s", ") ╗╬\\j╬r"_cp);
            if (shown == 2) {
                OList_Printf(c.list, "%s", " = |1 - M╬\\j2╬r/M╬\\j1╬r"_cp);
                OList_Printf(c.list, "|");
                // the formula's value above 2 is capped, and the list says so
                if (formula >= 2.005)
                    OList_Printf(c.list, " = %.2lf > 2  ê  ╗╬\\j╬r = %.2lf"_cp, formula, beta);
                else
                    OList_Printf(c.list, " = %.2lf ¾ 2"_cp, beta);
                OList_Printf(c.list, "  für M╬\\j1╬r = %.2lf kNm,  M╬\\j2╬r = %.2lf kNm"_cp, M1 * 1e-6, M2 * 1e-6);
            } else if (shown == 1) {
                OList_Printf(c.list, " = %.2lf ¾ 2"_cp, beta);
                OList_Printf(c.list, "  für M╬\\j1╬r = %.2lf kNm (M╬\\j2╬r = 0)"_cp, single * 1e-6);
            } else {
                OList_Printf(c.list, " = %.2lf ¾ 2"_cp, beta);
                OList_Printf(c.list, "%s", "  für M╬\\j1╬r = M╬\\j2╬r = 0"_cp);
            }
            OList_Printf(c.list, "\n");
        }
    }
    c.T.beta = beta;
}

enum Stiffener_Rule { BOTH_LEVELS, LOWER_LEVEL, UPPER_LEVEL };

// The flange a rule asks for, in the side's own geometry: the lower one of component 2 and the
// upper one of components 3 and 4 change places on a mirrored model.
bool rule_asks_upper(const Beta_Call &c, Stiffener_Rule rule) {
    return rule == UPPER_LEVEL ? !c.s.mirrored : c.s.mirrored;
}

// Where a caller placed the stiffeners (one side of a two-sided joint verified on its own, whose
// stiffeners stand where both beams put them), a stiffener counts at a flange only when one of
// their levels lies within the tolerance L of that flange's level; a line says so where none does.
int placed_stiffener_at_flange(const Beta_Call &c, Stiffener_Rule rule, double L, bool *placed) {
    double levels[4], z_u = 0, z_l = 0;
    const int n = Joint_Placed_Stiffener_Levels(&c.g, c.side, levels, &z_u, &z_l);
    *placed = n > 0;
    if (n == 0) return 0;
    // the distance of the nearest stiffener level from a flange level
    auto nearest = [&](double z) {
        double d = std::fabs(levels[0] - z);
        for (int i = 1; i < n; ++i) d = std::fmin(d, std::fabs(levels[i] - z));
        return d;
    };
    const double d_u = nearest(z_u), d_l = nearest(z_l);
    const bool upper = d_u < L, lower = d_l < L;
    bool found;
    double missing;  // the distance of the flange that has none
    if (rule == BOTH_LEVELS) {
        found = upper && lower;
        missing = upper ? d_l : d_u;
    } else {
        const bool up = rule_asks_upper(c, rule);
        found = up ? upper : lower;
        missing = up ? d_u : d_l;
    }
    if (!found && c.list) {
        const char *flange = rule == BOTH_LEVELS   ? "beider Trägerflansche"_cp
                             : rule == LOWER_LEVEL ? "des Druckflanschs"_cp
                                                   : "des Zugflanschs"_cp;
        OList_Printf(c.list,
                     "%sStegsteifen nicht in Höhe %s (nächste Steife %.1lf mm entfernt ‗ 3%st╬\\st╬r = %.1lf mm)  ê  "
                     "ohne Steifen\n"_cp,
                     Rec_Line_Prefix, flange, missing, Rec_Times_Sign, L);
    }
    return found ? 1 : 0;
}

// Whether a column stiffener stands at the flange level(s) of the rule, within three stiffener
// thicknesses (three mean flange thicknesses of the beam when the stiffener has none).
int stiffener_at_flange(const Beta_Call &c, Stiffener_Rule rule) {
    const Anschluss_Column &col = c.g.column;
    const double t = col.stiffener_plate.t > 0.1 ? col.stiffener_plate.t : (c.S.beam.t_o + c.S.beam.t_u) / 2;
    const double L = 3 * t;
    bool placed = false;
    const int at_placed = placed_stiffener_at_flange(c, rule, L, &placed);
    if (placed) return at_placed;
    const double e_o =
        (c.side == 1 && c.g.kind == ANSCHLUSS_KIND_HEAD && c.g.sub_kind == 1) ? c.g.top_edge_offset : 0.0;
    const Profile_Record &face = c.S.face_section;
    const double z_f = face.h - (face.t_o + face.t_u) / 2;
    const double d_top = col.column_derived;
    const double z_s = col.column_derived_2[c.side];
    // The further stiffener levels z_a and z_b are 0 when there are none; an absent level must not
    // count as a stiffener at depth 0, where the upper flange of the highest beam lies.
    const double z_a = col.stiffener_distance_top, z_b = col.stiffener_distance_bottom;
    const bool upper = std::fabs(z_s + d_top - e_o) < L || (z_a > 0.1 && std::fabs(z_a + d_top - e_o) < L);
    const bool lower = std::fabs(col.stiffener_distance + d_top - e_o - z_f) < L ||
                       (z_b > 0.1 && std::fabs(z_b + d_top - e_o - z_f) < L);
    switch (rule) {
    case BOTH_LEVELS: return upper && lower;
    case LOWER_LEVEL: return c.s.mirrored ? upper : lower;
    case UPPER_LEVEL: return c.s.mirrored ? lower : upper;
    }
    return 0;
}

// Each component writes its own answer, so a later component never inherits an earlier one's.
void stiffener_test(Beta_Call &c, Stiffener_Rule rule, bool applies) {
    c.T.flange_stiffener = applies && c.g.column.stiffeners > 0 ? stiffener_at_flange(c, rule) : 0;
}

void print_stress(FILE *list, int level, const char *head, const char *formula, const char *forces,
                  const char *section, double sigma, double n, double A, double m, double W, double z) {
    OList_Printf(list, "%s%s", Rec_Line_Prefix, head);
    if (level <= 1) {
        OList_Printf(list, " = %.2lf N/mm²\n"_cp, sigma);
        return;
    }
    OList_Printf(list, "%s", formula);
    OList_Printf(list, " = %.2lf N/mm²\n"_cp, sigma);
    OList_Printf(list, "%s", Rec_Line_Prefix);
    OList_Printf(list, forces, n * 0.001, A * 0.01);
    OList_Printf(list, section, m * 1e-6, W * 0.001, z);
}

// sigma_com,Ed of EN 1993-1-8 6.2.6.2(2) is the largest longitudinal compressive stress in the
// column web at the root: the column at the lower and at the upper boundary of the panel, each
// with its axial force and its moment, which compresses the root at one of the two flanges, so
// with its magnitude. The larger of the two roots is taken, and the list says which it is.
void column_web_stress(Beta_Call &c) {
    const Profile_Record &col = c.g.column.section;
    const double z = col.d_w / 2;
    const double W = z > 0 ? col.I_y / z : 0.0;
    struct Root {
        double n, m, sigma;
    } roots[2] = {{c.s.n_c, c.s.m_c, 0.0}, {c.s.n_c2, c.s.m_c2, 0.0}};
    for (Root &r : roots) {
        if (col.A > 0) r.sigma += r.n / col.A;
        if (W > 0) r.sigma += std::fabs(r.m) / W;
    }
    // on a mirrored bracket the model's lower boundary is the column's upper one
    const bool swapped = c.s.mirrored && c.g.kind == ANSCHLUSS_KIND_BRACKET;
    const int k = roots[1].sigma > roots[0].sigma + 1e-9 ? 1 : 0;
    const Root &r = roots[k];
    if (!(r.sigma > 0.001)) {
        c.T.sigma_com_c = 0.0;
        return;
    }
    c.T.sigma_com_c = r.sigma;
    if (!c.list) return;
    const bool upper = (k == 1) != swapped;
    const char *pre = Rec_Line_Prefix;
    OList_Printf(c.list, "%sLängsdruckspannung im Stützensteg ╠╬\\com,Ed╬r"_cp, pre);
    if (c.level > 1) OList_Printf(c.list, " = N╬\\c╬r/A╬\\c╬r + |M╬\\c╬r|/W╬\\w,c╬r"_cp);
    OList_Printf(c.list, " = %.2lf N/mm²  (größter Wert: Stütze %s)\n"_cp, r.sigma, upper ? "oben" : "unten");
    if (c.level <= 1) return;
    OList_Printf(c.list, "%s  N╬\\c╬r = %.1lf kN,  A╬\\c╬r = %.1lf cm²"_cp, pre, r.n * 0.001, col.A * 0.01);
    OList_Printf(c.list,
                 ",  M╬\\c╬r = %.1lf kNm,  W╬\\w,c╬r = I╬\\y,c╬r/z╬\\w,c╬r = %.1lf cm·,  z╬\\w,c╬r = %.1lf mm\n"_cp,
                 r.m * 1e-6, W * 0.001, z);
    const Root &o = roots[1 - k];
    OList_Printf(c.list, "%s  Stütze %s: ╠ = %.2lf N/mm²  (N╬\\c╬r = %.1lf kN,  M╬\\c╬r = %.1lf kNm)\n"_cp, pre,
                 upper ? "unten" : "oben", o.sigma, o.n * 0.001, o.m * 1e-6);
}

void beam_web_stress(Beta_Call &c, int buckling_switch) {
    const Profile_Record &b = c.s.side_model.beam;
    const double e = b.rolled ? b.r_bottom : 1.4142135623730951 * b.a_bottom;
    const double z = b.h - b.z_s - b.t_u - e;
    const double W = z > 0 ? b.I_y / z : 0.0;
    double sigma = 0.0;
    if (b.A > 0) sigma += c.s.n_v_d / b.A;
    if (W > 0) sigma += c.s.m_v_d / W;
    if (sigma > 0.001) {
        c.T.sigma_com_b = sigma;
        if (c.list)
            print_stress(c.list, c.level, "Längsdruckspannung im Trägersteg ╠╬\\com,Ed╬r"_cp,
                         " = N╬\\v,d╬r/A╬\\b╬r + M╬\\v,d╬r/W╬\\w,b╬r"_cp,
                         "  N╬\\v,d╬r = %.1lf kN,  A╬\\b╬r = %.1lf cm²"_cp,
                         ",  M╬\\v,d╬r = %.1lf kNm,  W╬\\w,b╬r = I╬\\y,b╬r/z╬\\w,b╬r = %.1lf cm·,  z╬\\w,b╬r = %.1lf mm\n"_cp,
                         sigma, c.s.n_v_d, b.A, c.s.m_v_d, W, z);
    } else {
        c.T.sigma_com_b = 0.0;
    }
    c.T.beam_stiffener_used = buckling_switch && c.s.side_model.stiffeners != 0 ? 1 : 0;
}

void beam_class(Beta_Call &c, int n, double gamma_m0, FILE *list_any) {
    const Anschluss_Side &m = c.s.side_model;
    if (n == 7 && m.haunched && c.s.mirrored == 1 && m.haunch_both_flanges == 0 && c.list)
        OList_Printf(c.list, "%sgespiegeltes Modell  ê  Grundkomponente 20 nicht maßgebend %s\n"_cp, Rec_Line_Prefix,
                     Rec_Verdict_Purple_Marks());
    const double N = c.s.n_d, M = c.s.m_d;
    if (N <= 0.001 && std::fabs(M) <= 0.001) {
        c.T.beam_class = 1;
        return;
    }
    Profile_Record section = n == 20 ? m.face_section : m.beam;
    const char *title = n == 20 ? " des Trägers in der Anschlussebene"_cp : " des Trägers"_cp;
    FILE *qlist = c.level >= 1 ? list_any : nullptr;
    int flange_top = 0, flange_bottom = 0, web = 0;
    const int result = QClass_Section_Class(&section, N, M, 0.0, gamma_m0, 0, 0, &flange_top, &flange_bottom, &web,
                                            0, nullptr, qlist, c.level, title);
    c.T.beam_class = result > 0 ? result : 1;
    if (c.list && c.level == 1 && result > 0) {
        if (n == 20)
            OList_Printf(c.list, "%sQuerschnittsklasse des Trägers in der Anschlussebene: %d\n"_cp, Rec_Line_Prefix,
                         result);
        else
            OList_Printf(c.list, "%sQuerschnittsklasse des Trägers: %d\n"_cp, Rec_Line_Prefix, result);
    }
    if (n == 9) {
        c.T.beam_class = flange_bottom > 0 ? flange_bottom : 1;
        if (c.list && c.level == 1 && flange_bottom > 0)
            OList_Printf(c.list, "%sQuerschnittsklasse des Druckflanschs: %d\n"_cp, Rec_Line_Prefix, flange_bottom);
    }
}

void shear_for_interaction(Beta_Call &c) {
    const double a = c.s.side_model.mean_face_angle * kRadPerDeg;
    const double V = std::fabs(c.s.n_d * std::sin(a) - c.s.v_d * std::cos(a));
    if (!(V > 0.001)) {
        c.T.v_ed_mv = 0.0;
        return;
    }
    c.T.v_ed_mv = V;
    if (c.list)
        OList_Printf(c.list, "%sZur Berücksichtigung der Momenten-Querkraft-Interaktion V╬\\Ed╬r = %.1lf kN\n"_cp,
                     Rec_Line_Prefix, V * 0.001);
}

}  // namespace

void Joint_Transformation_Beta(const Anschluss_Geometry *g, int side, int n, Anschluss_Case_Result *cr,
                               int buckling_switch, double gamma_m0, FILE *list, int level) {
    const Anschluss_Side *S = g ? Anschluss_Geometry_Side(g, side) : nullptr;
    if (!S || !cr) return;
    Anschluss_Side_Result &s = cr->side[side];
    Beta_Call c{*g, *S, s, s.components.transform, side, list && level >= 1 ? list : nullptr, level};
    const Anschluss_Column &col = g->column;
    switch (n) {
    case 1:
        if (col.diagonal_present) return;
        transformation_parameter(c);
        stiffener_test(c, BOTH_LEVELS, true);
        if (c.T.flange_stiffener == 1 && !col.column_flag_a) {
            if (c.list)
                OList_Printf(c.list,
                             "%sStegsteifen können nur als zwischenliegende Quersteifen zur Tragfähigkeit "
                             "beitragen  ê  nicht wirksam !\n"_cp,
                             Rec_Line_Prefix);
            c.T.flange_stiffener = 0;
        }
        return;
    case 2:
        transformation_parameter(c);
        stiffener_test(c, LOWER_LEVEL, true);
        column_web_stress(c);
        return;
    case 3:
        transformation_parameter(c);
        stiffener_test(c, UPPER_LEVEL, S->connection_type == ANSCHLUSS_WELDED);
        return;
    case 4: stiffener_test(c, UPPER_LEVEL, true); return;
    case 7:
        beam_class(c, 7, gamma_m0, list);
        shear_for_interaction(c);
        return;
    case 9: beam_class(c, 9, gamma_m0, list); return;
    case 20:
        beam_web_stress(c, buckling_switch);
        beam_class(c, 20, gamma_m0, list);
        shear_for_interaction(c);
        return;
    default: return;
    }
}
