// Web panel and flange forces of one side: V_c,w,Ed of the column web panel, the beam flange
// forces N'_b,t and N'_b,c at the face from N_d and M_d over the lever arm, and the design force
// of each basic component at its load points, each with its formula line.
#include "nchw_flange_forces.h"

#include "anschluss_record.h"
#include "anschluss_results.h"
#include "conn_geometry.h"
#include "joint_stiffness.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "rec_version.h"
#include "num_constants.h"

#include <cmath>

Nchw_Lever_Arm_Fn Nchw_Lever_Arm_Hook = nullptr;

namespace {

constexpr double kTol = 0.001;

bool welded(const Anschluss_Geometry *g, int side) {
    const Anschluss_Side *s = Anschluss_Geometry_Side(g, side);
    return s && s->connection_type == ANSCHLUSS_WELDED;
}

// The label of the lever arm after "z" in the flange-force lines.
const char *flange_label(int force_kind) {
    if (force_kind == 0) return " = z╬\\eq╬r"_cp;
    if (force_kind == 2) return "";
    return " = z╬\\b╬r"_cp;
}

double beam_angle(const Anschluss_Side_Result *r) {
    return r->side_model.inclined ? r->side_model.beam_angle * kRadPerDeg : 0.0;
}

double haunch_angle(const Anschluss_Side_Result *r) {
    return r->side_model.haunched ? r->side_model.haunch_angle * kRadPerDeg : beam_angle(r);
}

double tension_fallback(const Anschluss_Geometry *g, const Anschluss_Side_Result *r) {
    if (!r->side_model.inclined) return r->n_b_t;
    if (g->kind == ANSCHLUSS_KIND_FRAME && g->sub_kind == 1 && r->mirrored == 0) return r->n_b_t;
    return r->n_b_t * std::cos(beam_angle(r));
}

double compression_fallback(const Anschluss_Side_Result *r) {
    const double beta = r->side_model.haunched ? r->side_model.haunch_angle * kRadPerDeg : beam_angle(r);
    return r->n_b_c * std::cos(beta);
}

// The flange force of an end-plate or other non-welded side at its face: tension (sign -1: the
// force at the lower end z_bu) or compression (+1: at the upper end z_bo).
struct Flange_Text {
    const char *name;  // "b,t" or "b,c"
    const char *end;   // "bu" or "bo"
};

double face_flange_force(const Anschluss_Geometry *g, int side, const Anschluss_Side_Result *r, FILE *list,
                         int level, bool tension) {
    if (!r) return 0;
    if (welded(g, side)) return tension ? tension_fallback(g, r) : compression_fallback(r);
    double z_o = 0, z_u = 0;
    const double z = Nchw_Side_Lever_Arm(g, side, r, &z_o, &z_u);
    const Anschluss_Side *s = Anschluss_Geometry_Side(g, side);
    // On an end plate the flange forces act at its inner face.
    const double shift = s->connection_type == ANSCHLUSS_END_PLATE
                             ? s->end_plate.t * std::tan(s->mean_face_angle * kRadPerDeg) : 0.0;
    const double z_end = tension ? z_u - shift : z_o + shift;
    double n, m_text = r->m_d;
    if (z > kTol) {
        n = tension ? (r->m_d - r->n_d * z_end) / z : (r->n_d * z_end + r->m_d) / z;
    } else {
        n = tension ? -r->n_d : r->n_d;
        m_text = 0;
    }
    const bool text = list && level >= 1;
    const char *name = tension ? "b,t" : "b,c";
    if (std::fabs(n) < kTol) {
        if (text) OList_Printf(list, "%sN'\xCE\\%s\xCEr = N\xCE\\%s\xCEr\n", Rec_Line_Prefix, name, name);
        return tension ? tension_fallback(g, r) : compression_fallback(r);
    }
    if (!text) return n;
    const char *sign = tension ? "-" : "";
    const bool moment = std::fabs(m_text) > kTol;
    if (std::fabs(z - z_end) < kTol) {
        OList_Printf(list, "%sN'\xCE\\%s\xCEr = %sN\xCE\\d\xCEr", Rec_Line_Prefix, name, sign);
        if (moment) {
            OList_Printf(list, " + M\xCE\\d\xCEr/z = %.2lf kN,  z%s = %.1lf mm", n * 0.001, flange_label(r->force_kind), z);
        } else {
            OList_Printf(list, " = %.2lf kN", n * 0.001);
        }
    } else {
        const char *end = tension ? "bu" : "bo";
        OList_Printf(list, "%sN'\xCE\\%s\xCEr = (%sN\xCE\\d\xCEr%sz\xCE\\%s\xCEr", Rec_Line_Prefix, name, sign,
                     Rec_Times_Sign, end);
        if (moment) OList_Printf(list, " + M\xCE\\d\xCEr");
        OList_Printf(list, ") / z = %.2lf kN,  z%s = %.1lf mm,  z\xCE\\%s\xCEr = %.1lf mm", n * 0.001,
                     flange_label(r->force_kind), z, end, z_end);
    }
    if (n < -kTol) OList_Printf(list, " \xCEt< 0 (nicht relevant)");
    OList_Printf(list, "\n");
    return n;
}

// "/n" behind a formula when the divisor is above 1.
double divided(double v, int n, char *text, size_t size, const char *formula) {
    if (n > 1) {
        std::snprintf(text, size, "%s/%d", formula, n);
        return v / n;
    }
    std::snprintf(text, size, "%s", formula);
    return v;
}

}  // namespace

double Nchw_Side_Lever_Arm(const Anschluss_Geometry *g, int side, const Anschluss_Side_Result *r, double *z_o,
                           double *z_u) {
    double top = 0, bottom = 0, z = 0;
    if (r) {
        if (welded(g, side))
            z = ConnGeo_Inner_Lever_Arm(&r->side_model.face_section, 0, 0, &top, &bottom, nullptr, 0);
        else if (Nchw_Lever_Arm_Hook)
            z = Nchw_Lever_Arm_Hook(g, side, r, &top, &bottom);
        else
            z = Stiff_Lever_Arm(g, side, r, &top, &bottom, nullptr, 0);
    }
    if (z_o) *z_o = top;
    if (z_u) *z_u = bottom;
    return z;
}

double Nchw_Column_Web_Shear_Force(const Anschluss_Geometry *g, int side, const Anschluss_Side_Result *sides,
                                   FILE *list, int level) {
    if (!sides || !g || g->kind == ANSCHLUSS_KIND_SPLICE || side < 0 || side > 1) return 0;
    if (g->two_sided_bracket) return 0;
    const Anschluss_Side_Result *r = &sides[side];
    const double z = Nchw_Side_Lever_Arm(g, side, r, nullptr, nullptr);
    const bool lever = z > kTol;
    double v = (r->v_c2 - r->v_c1) / 2;
    if (lever) v += (r->m_d - r->m_d2) / z;
    if (std::fabs(v) < kTol) return 0;
    if (!list || level < 1) return v;

    const char *moment;
    if (g->kind == ANSCHLUSS_KIND_FRAME)
        moment = g->sub_kind == 3 ? "M\xCE\\d\xCEr/z - " : "(M\xCE\\d1\xCEr-M\xCE\\d2\xCEr)/z - ";
    // Two beams load the panel whenever the other side's moment is present: a two-sided joint
    // checked one side at a time keeps only that side in its geometry, but M_d2 still counts.
    else if (g->sides == ANSCHLUSS_SIDES_BOTH || std::fabs(r->m_d2) >= kTol)
        moment = "(M\xCE\\d1\xCEr-M\xCE\\d2\xCEr)/z - ";
    else
        moment = "M\xCE\\d\xCEr/z - ";
    if (!lever) moment = "-";
    OList_Printf(list, "%sV\xCE\\c,w,Ed\xCEr", Rec_Line_Prefix);
    if (g->kind == ANSCHLUSS_KIND_FRAME) OList_Printf(list, " = %sV\xCE\\c\xCEr/2", moment);
    else OList_Printf(list, " = %s(V\xCE\\c1\xCEr-V\xCE\\c2\xCEr)/2", moment);
    OList_Printf(list, " = %.2lf kN", v * 0.001);
    if (!lever) {
        OList_Printf(list, "\n");
        return v;
    }
    OList_Printf(list, ",  z");
    // An end plate's lever arm is the equivalent one of its rows (or the flange distance): the
    // line names it wherever it is written, since the value is derived in no other line.
    if (!welded(g, side)) {
        if (r->force_kind == 0) OList_Printf(list, "%s", " = z╬\\eq╬r"_cp);
        else if (r->force_kind == 1) OList_Printf(list, "%s", " = z╬\\b╬r"_cp);
    }
    OList_Printf(list, " = %.1lf mm\n", z);
    return v;
}

double Nchw_Flange_Tension_Force(const Anschluss_Geometry *g, int side, const Anschluss_Side_Result *r, FILE *list,
                                 int level) {
    return face_flange_force(g, side, r, list, level, true);
}

double Nchw_Flange_Compression_Force(const Anschluss_Geometry *g, int side, const Anschluss_Side_Result *r,
                                     FILE *list, int level) {
    return face_flange_force(g, side, r, list, level, false);
}

double Nchw_Face_Flange_Forces(int component, int point, const Anschluss_Geometry *g, int side,
                               const Anschluss_Side_Result *sides, FILE *list, int level) {
    if (!g || !sides || side < 0 || side > 1) return 0;
    const Anschluss_Side_Result *r = &sides[side];
    const Anschluss_Side *s = Anschluss_Geometry_Side(g, side);
    const bool w = s->connection_type == ANSCHLUSS_WELDED;
    const bool plate = s->connection_type == ANSCHLUSS_END_PLATE;
    const double a1 = beam_angle(r), a2 = haunch_angle(r);
    auto tension = [&] { return Nchw_Flange_Tension_Force(g, side, r, nullptr, 0); };
    auto compression = [&] { return Nchw_Flange_Compression_Force(g, side, r, nullptr, 0); };
    // Divisors: bolt rows of the end plate that carry shear, bolts per row at the beam flange.
    const int n_r = s->shear_rows_top + s->shear_rows_bottom;
    const int n_b = s->bolts_per_row;
    const bool text = list && level >= 1;
    char formula[64] = "";
    double f = 0;
    bool rule = true;
    auto set = [&](double value, const char *t) {
        f = value;
        std::snprintf(formula, sizeof formula, "%s", t);
    };

    switch (component) {
    case 1:
        if (point == 0) set(std::fabs(Nchw_Column_Web_Shear_Force(g, side, sides, nullptr, 0)), " = |V╬\\c,w,Ed╬r|"_cp);
        else rule = false;
        break;
    case 2:
        if (point == 0) w ? set(r->n_b_c, " = N╬\\b,c╬r"_cp) : set(compression(), " = N'╬\\b,c╬r"_cp);
        else if (point == 1) w ? set(-r->n_b_t, " = -N╬\\b,t╬r"_cp) : set(-tension(), " = -N'╬\\b,t╬r"_cp);
        else rule = false;
        break;
    case 3:
    case 4:
    case 5:
        if (point == 0) w ? set(r->n_b_t, " = N╬\\b,t╬r"_cp) : set(tension(), " = N'╬\\b,t╬r"_cp);
        // the lower flange of a welded side in tension loads the column web and flange as well
        else if (point == 1 && w && component != 5)
            set(-r->n_b_c, " = -N╬\\b,c╬r"_cp);
        else rule = false;
        break;
    case 6:
    case 8:
    case 10:
        if (point == 0) set(tension(), " = N'╬\\b,t╬r"_cp);
        else rule = false;
        break;
    case 7: {
        const bool tilted = std::fabs(a2) > kTol;
        if (point == 0) {
            if (w) set(r->n_b_c, " = N╬\\b,c╬r"_cp);
            else set(compression() / std::cos(a2), tilted ? " = N'╬\\b,c╬r/cos(║╬\\v╬r)"_cp : " = N'╬\\b,c╬r"_cp);
        } else if (point == 1) {
            set(std::fabs(r->v_d), " = |V╬\\d╬r|"_cp);
        } else if (point == 2) {
            // The tension flange: the text names the force that is formed.
            if (w) set(-r->n_b_t, " = -N╬\\b,t╬r"_cp);
            else set(-tension() / std::cos(a2), tilted ? " = -N'╬\\b,t╬r/cos(║╬\\v╬r)"_cp : " = -N'╬\\b,t╬r"_cp);
        } else {
            rule = false;
        }
        break;
    }
    case 9:
        if (point == 0) set(r->n_b_t, " = N╬\\b,t╬r"_cp);
        else if (point == 1) set(r->n_b_c, " = N╬\\b,c╬r"_cp);
        else rule = false;
        break;
    case 11:
    case 12:
        if (point == 0) {
            f = plate ? divided(std::fabs(r->v_d), n_r, formula, sizeof formula, " = |V╬\\d╬r|"_cp)
                      : divided(std::fabs(r->v_d), 1, formula, sizeof formula, " = |V╬\\d╬r|"_cp);
        } else if (point == 1) {
            if (plate) set(std::fabs(r->v_d), " = |V╬\\d╬r|"_cp);
            else f = divided(std::fabs(r->n_b_t), n_b, formula, sizeof formula, " = |N╬\\b,t╬r|"_cp);
        } else if (point == 2) {
            f = divided(std::fabs(r->n_b_c), n_b, formula, sizeof formula, " = |N╬\\b,c╬r|"_cp);
        } else {
            rule = false;
        }
        break;
    case 15:
    case 20:
        if (component == 15 || point == 0) {
            if (!w) {
                set(compression(), " = N'╬\\b,c╬r"_cp);
            } else if (std::fabs(a2 - a1) > kTol) {
                char t[48];
                std::snprintf(t, sizeof t, " = N╬\\b,c╬r%scos(║╬\\v╬r)"_cp, Rec_Times_Sign);
                set(r->n_b_c * std::cos(a2), t);
            } else {
                set(r->n_b_c * std::cos(a2), " = N╬\\b,c╬r"_cp);
            }
        } else if (point == 1) {
            // The haunch flange's deviation force, from the flange that meets the haunch.
            const double t = std::tan(a2 - a1);
            f = r->mirrored == 0 ? compression() * t : -tension() * t;
            if (text) {
                OList_Printf(list, "F╬\\%sEd╬r = "_cp, "");
                if (level >= 2 && std::fabs(a2 - a1) > kTol)
                    OList_Printf(
                        list, r->mirrored == 0 ? "N'╬\\b,c╬r%stan(ú║╬\\v╬r) = "_cp : "N'╬\\b,t╬r%stan(ú║╬\\v╬r) = "_cp,
                        Rec_Times_Sign);
                OList_Printf(list, "%.2lf kN", f * 0.001);
            }
            return f;
        } else {
            rule = false;
        }
        break;
    case 19:
        if (point == 0) set(std::fabs(r->v_d), " = |V╬\\d╬r|"_cp);
        else if (point == 1) set(r->n_b_t, " = N╬\\b,t╬r"_cp);
        else if (point == 2) set(r->n_b_c, " = N╬\\b,c╬r"_cp);
        else rule = false;
        break;
    default:
        rule = false;
    }
    if (!rule) return 0;
    if (text) {
        OList_Printf(list, "F╬\\%sEd╬r"_cp, "");
        if (level >= 2) OList_Printf(list, "%s", formula);
        OList_Printf(list, " = %.2lf kN", f * 0.001);
    }
    return f;
}
