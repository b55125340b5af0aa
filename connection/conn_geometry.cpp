// Section-based geometry helpers of the connection model: flange half depths, inner lever arm,
// haunch height and angle, clear web depth. Pure functions; they change nothing they are given.
#include "conn_geometry.h"

#include "anschluss_record.h"
#include "olist_para.h"
#include "profile_geometry.h"
#include "rec_version.h"
#include "num_constants.h"

#include <cmath>

namespace {
const double kSqrt2 = 1.4142135623730951;
} // namespace

// Only a negative overhang beyond 0.1 mm changes the result. For t = 20, e = -6 gives 26 / 2 = 13,
// while e = 30 gives 10.
double ConnGeo_Half_Depth(double t, double e) { return (e < -0.1 ? t - e : t) / 2; }

// For a non-negative m this accepts next from 0 to 2 m inclusive: with m = 40, 80 fits and 81 does
// not.
bool ConnGeo_Overhang_Row_Fits_TStub(double m, double next) { return std::fabs(next - m) <= m; }

double ConnGeo_Inner_Lever_Arm(const Profile_Record *s, double e_o, double e_u, double *top, double *bottom,
                               FILE *list, int level) {
    // The outputs are zeroed before the section is tested, so a null section still leaves them
    // defined.
    if (top) *top = 0;
    if (bottom) *bottom = 0;
    if (!s) return 0;
    const double m = ConnGeo_Half_Depth(s->t_o, e_o);
    const double n = ConnGeo_Half_Depth(s->t_u, e_u);
    const double z = s->h - m - n;
    if (list && level > 1) OList_Printf(list, "%sInnerer Hebelarm z = %.1lf mm\n", "", z);
    // The two parts split z at the centroid and add up to it again. For h = 300 with 10 mm flanges
    // and z_s = 150, z is 290 and each part 145.
    if (top) *top = s->z_s - m;
    if (bottom) *bottom = s->h - s->z_s - n;
    return z;
}

double ConnGeo_Haunch_Height(double L_v, double alpha_b, double alpha_v, char *text) {
    // Without a real change of angle or a real length there is no haunch. The text buffer is then
    // left untouched, so the caller must not print it unprepared; otherwise it needs room for 200
    // characters.
    if (std::fabs(alpha_v - alpha_b) <= 0.1 || L_v <= 0.1) return 0;
    // A length of 1000 with angles of 0 and 10 degrees gives about 176.3.
    const double h_v = L_v * (std::tan(alpha_v * kRadPerDeg) - std::tan(alpha_b * kRadPerDeg));
    if (text)
        std::snprintf(text, 200,
                      "Voutenh\x94he im Anschluss h\xCE\\v\xCEr = L\xCE\\v\xCEr%s(tan(\xBA\xCE\\v\xCEr) - "
                      "tan(\xBA\xCE\\b\xCEr)) = %.1lf mm",
                      Rec_Times_Sign, h_v);
    return h_v;
}

double ConnGeo_Haunch_Angle(double L_v, double alpha_b, double h_v) {
    // This is the inverse of ConnGeo_Haunch_Height: 176.3 over 1000 from a horizontal beam gives
    // 10 degrees again. The negated comparisons also send NaN input to 0.
    if (!(L_v > 0.1) || !(h_v > 0.1)) return 0;
    return std::atan(std::tan(alpha_b * kRadPerDeg) + h_v / L_v) * kDegPerRad;
}

double ConnGeo_Clear_Web_Depth(const Profile_Record *s, double a_s, double t_s) {
    if (!s) return 0;
    const double t = t_s < 0.1 ? s->t_w : t_s;
    // A missing weld and one as thick as the plate both leave no leg in front of the plate, so
    // only the root size counts then.
    const double w = (a_s < 0.001 || a_s > t - 0.001) ? 0.0 : kSqrt2 * a_s;
    double r_o = 0, r_u = 0;
    Profile_Root_Sizes(s, &r_o, &r_u, nullptr, nullptr);
    // Weld and root share the same corner, so the larger one counts, not their sum. With h = 300,
    // 10 mm flanges, roots of 15 and a throat of 5 (leg 7.07) the result is 300 - (15 + 15 + 20) =
    // 250.
    return s->h - (std::fmax(w, r_o) + std::fmax(w, r_u) + s->t_o + s->t_u);
}

namespace {

// pi / 360: the sum of two angles in degrees to half of it in radians (halving is exact).
constexpr double kHalfDegRad = kRadPerDeg / 2;
static_assert(kHalfDegRad == 0.008726646259971648, "the double nearest to pi / 360");  // NOLINT(readability-magic-numbers)

// The outputs of the plate helpers, filled in one place and handed out at the end.
struct Plate_Out {
    // A default-built object means no plate. present may also carry a stiffener setting greater
    // than 1, so test it for zero rather than for 1.
    int present = 0;
    double recess = 0, weld_flange = 0, weld_web = 0;
    Plate_Record plate{};
};

void hand_out(const Plate_Out &o, int *present, double *recess, double *weld_flange, double *weld_web,
              Plate_Record *plate) {
    // Every target is optional. The plate is copied even when absent, so the caller receives the
    // empty record and not its old contents.
    if (present) *present = o.present;
    if (recess) *recess = o.recess;
    if (weld_flange) *weld_flange = o.weld_flange;
    if (weld_web) *weld_web = o.weld_web;
    if (plate) Plate_Copy(&o.plate, plate);
}

// Dimensions below 0.1 mm count as not entered and are replaced by defaults taken from the
// section.
bool given(double v) { return v >= 0.1; }

double free_depth(const Profile_Record &p) { return p.h - (p.t_o + p.t_u); }

// Weld leg of a supplementary web plate: sqrt 2 a_s, 0 when there is no weld, when it is through
// the plate or when the plate is wider than the straight web depth d.
double web_plate_leg(double a_s, double t_s, double width, double d) {
    if (a_s < 0.001 || a_s > t_s - 0.001 || width > d + 0.01) return 0;
    return kSqrt2 * a_s;
}

bool end_plate_with_overhang(const Anschluss_Side &s) {
    return s.connection_type == ANSCHLUSS_END_PLATE && s.end_plate_overhang_top > 0;
}

// The tension and stiffener helpers call each other. The recursion ends because stiffener_plate
// turns to tension_plate only with a non-zero flag, and each call between them passes 0.
Plate_Out stiffener_plate(const Anschluss_Geometry &g, int s, int flag);

Plate_Out strap_or_head_plate(const Anschluss_Geometry &g, double width, double length) {
    Plate_Out o;
    o.present = 1;
    // Width and material data come from the tension plate record, but the thickness is that of the
    // strap and the length is always overwritten by the caller's.
    Plate_Copy(&g.tension_plate, &o.plate);
    o.plate.t = g.strap_thickness;
    if (!given(o.plate.b)) o.plate.b = width;
    o.plate.l = length;
    o.weld_flange = g.strap_weld_flange;
    o.weld_web = g.strap_weld_web;
    return o;
}

Plate_Out tension_plate(const Anschluss_Geometry &g, int s, int flag) {
    const Anschluss_Side *side = Anschluss_Geometry_Side(&g, s);
    if (!side) return {};
    const Anschluss_Side &S = *side;
    const Profile_Record &col = g.column.section;
    const int kind = g.kind, sub = g.sub_kind;
    // These joints have no tension plate, so the empty result is returned.
    if (kind == ANSCHLUSS_KIND_SPLICE || (kind == ANSCHLUSS_KIND_FRAME && sub == 3) ||
        (kind == ANSCHLUSS_KIND_HEAD && sub == 2))
        return {};
    const bool strap_or_head = g.strap_present || g.head_plate_effective;
    // A welded frame side has a tension plate of its own. Sub-kind 2 fills missing sizes from the
    // column's upper flange and runs it along the face section; the others take them from the
    // beam's upper flange and run it across the column. A non-zero flag on sub-kind 1 skips this
    // and asks for the column stiffener.
    if (kind == ANSCHLUSS_KIND_FRAME && S.connection_type == ANSCHLUSS_WELDED && !(flag && sub == 1)) {
        Plate_Out o;
        o.present = 1;
        Plate_Copy(&g.tension_plate, &o.plate);
        if (sub == 2) {
            if (!given(o.plate.t)) o.plate.t = col.t_o;
            if (!given(o.plate.b)) o.plate.b = col.b_o;
            o.plate.l = S.face_section.h - S.face_section.t_o;
        } else {
            if (!given(o.plate.t)) o.plate.t = S.beam.t_o;
            if (!given(o.plate.b)) o.plate.b = S.beam.b_o;
            o.plate.l = col.h - col.t_o;
        }
        o.weld_flange = g.strap_weld_flange;
        o.weld_web = g.strap_weld_web;
        return o;
    }
    // For a frame of sub-kind 2 the strap or head plate spans the beam and is used whatever the
    // flag says. Elsewhere it spans the column and only flag 0 selects it.
    if (kind == ANSCHLUSS_KIND_FRAME && S.connection_type != ANSCHLUSS_WELDED && sub == 2) {
        if (strap_or_head) return strap_or_head_plate(g, S.beam.b_o, free_depth(S.beam));
    } else if (!(kind == ANSCHLUSS_KIND_FRAME && S.connection_type == ANSCHLUSS_WELDED)) {
        if (flag == 0 && strap_or_head) return strap_or_head_plate(g, col.b_u, free_depth(col));
    }
    // With no plate of its own, the joint uses the stiffener at that level as its tension plate.
    Plate_Out o = stiffener_plate(g, s, 0);
    if (o.present && (kind == ANSCHLUSS_KIND_FRAME || kind == ANSCHLUSS_KIND_HEAD) && sub == 1) {
        const bool no_row_in_extension =
            S.connection_type == ANSCHLUSS_END_PLATE && S.edge_top > S.end_plate_overhang_top - 0.001;
        if (no_row_in_extension || (S.connection_type == ANSCHLUSS_WELDED && kind == ANSCHLUSS_KIND_HEAD)) {
            // With no bolt row in the extension, or with a beam welded to a column head, the welds
            // are set to the full plate thickness and the recess is dropped, whatever was entered
            // for the stiffener.
            o.weld_flange = o.weld_web = o.plate.t;
            o.recess = 0;
        }
    }
    return o;
}

Plate_Out stiffener_plate(const Anschluss_Geometry &g, int s, int flag) {
    const Anschluss_Side *side = Anschluss_Geometry_Side(&g, s);
    if (!side) return {};
    const Anschluss_Side &S = *side;
    const int kind = g.kind, sub = g.sub_kind;
    if (kind == ANSCHLUSS_KIND_SPLICE || (kind == ANSCHLUSS_KIND_FRAME && sub == 3)) return {};
    // The tension plate spans both sides of the web, while a stiffener is one half of it. A width
    // of 200 with an 8 mm web gives (200 - 8) / 2 = 96.
    if (kind == ANSCHLUSS_KIND_FRAME && S.connection_type == ANSCHLUSS_WELDED && sub == 1 && flag) {
        Plate_Out o = tension_plate(g, s, 0);
        if (o.present) o.plate.b = (o.plate.b - g.column.section.t_w) / 2;
        return o;
    }
    Plate_Out o;
    // In sub-kind 2 the stiffeners sit in the beam, so data and defaults come from the side.
    // Otherwise they come from the column below.
    if ((kind == ANSCHLUSS_KIND_FRAME || kind == ANSCHLUSS_KIND_HEAD) && sub == 2) {
        o.present = S.stiffeners;
        if (!o.present) return o;
        Plate_Copy(&S.stiffener_plate, &o.plate);
        if (!given(o.plate.b)) o.plate.b = Profile_Flange_Outstand(&S.beam);
        if (!given(o.plate.l)) o.plate.l = free_depth(S.face_section);
        o.weld_flange = S.stiffener_weld_flange;
        o.weld_web = S.stiffener_weld_web;
        o.recess = S.stiffener_recess;
        return o;
    }
    // With a non-zero flag an effective head plate takes the place of the upper column stiffener.
    if (flag && g.head_plate_effective) return tension_plate(g, s, 0);
    const Anschluss_Column &c = g.column;
    o.present = c.stiffeners;
    if (!o.present) return o;
    Plate_Copy(&c.stiffener_plate, &o.plate);
    if (!given(o.plate.b)) o.plate.b = Profile_Flange_Outstand(&c.section);
    if (!given(o.plate.l)) o.plate.l = free_depth(c.section);
    o.weld_flange = c.stiffener_weld_flange;
    o.weld_web = c.stiffener_weld_web;
    o.recess = c.stiffener_recess;
    return o;
}

double plate_thickness_or_zero(const Plate_Out &o) { return o.present ? o.plate.t : 0.0; }

// The web-plate length for side index i (see ConnGeo_Web_Plate_Length).
double web_plate_length(const Anschluss_Geometry &g, int a, int b, int member, int i) {
    // member 1 asks for the plate on the beam web, other values for the column web. a tells
    // whether a haunch counts, b is passed on as the flag of the plate helpers, and i picks the
    // side.
    const int kind = g.kind, sub = g.sub_kind;
    const Anschluss_Side &S = i == 1 ? g.left : g.right;
    const Anschluss_Column &col = g.column;
    const Profile_Record &c = col.section;
    if (member == 1) {
        if (S.web_plate_count <= 0) return 0;
        // Without stiffeners there is nothing to subtract, so the plate takes the full stiffener
        // distance.
        if (!S.stiffeners) return S.stiffener_distance;
        const double t_st = plate_thickness_or_zero(stiffener_plate(g, i, 0));
        const double t_s = given(S.web_plate.t) ? S.web_plate.t : S.beam.t_w;
        const double w = web_plate_leg(S.web_plate_weld, t_s, S.web_plate.b, S.beam.d_w);
        const double d_st = S.stiffener_distance;
        if (kind == ANSCHLUSS_KIND_FRAME && sub == 2) {
            if (S.connection_type == ANSCHLUSS_WELDED) {
                const double t_z = g.head_plate_effective ? 0.0 : plate_thickness_or_zero(tension_plate(g, i, 0));
                // Each end loses a weld leg and half of the plate it meets. With a distance of
                // 300, two 10 mm plates and legs of 7.07 the length is 300 - 14.14 - 10 = 275.86.
                return d_st - 2 * w - (t_st + t_z) / 2;
            }
            if ((S.side_switch == 0 || S.side_switch == 2) && a == 0) return d_st - t_st - 2 * w;
            const Profile_Record &p = S.beam;
            const double v = p.rolled ? p.r_bottom : (p.full_pen_bottom ? 0.0 : kSqrt2 * p.a_bottom);
            const double cs = a == 0 ? 1.0 : std::cos(S.beam_angle * kRadPerDeg);
            const double tn = a == 0 ? 0.0 : std::tan(S.beam_angle * kRadPerDeg);
            const double m = t_st / 2 + w;
            // One end is square and the other follows the beam slope, which costs extra length
            // over half the web depth, flange and root. With a = 0 this reduces to the square
            // formula used above.
            return d_st - m - (m / cs + (p.d_w / 2 + p.t_u + v) * tn);
        }
        return d_st - t_st - 2 * w;
    }

    if (col.web_plate_count <= 0) return 0;
    const double t_s = given(col.web_plate.t) ? col.web_plate.t : c.t_w;
    const double w0 = web_plate_leg(col.web_plate_weld, t_s, col.web_plate.b, c.d_w);
    // w may be stretched by the slope of the upper plate below, while w0 keeps the square leg for
    // the lower end.
    double w = w0;
    const double h_f = free_depth(c);
    const Plate_Out tension = tension_plate(g, i, b);
    if (col.stiffeners) {
        const double h_st = plate_thickness_or_zero(stiffener_plate(g, i, b)) / 2;
        const double d_st = col.stiffener_distance;
        if (kind == ANSCHLUSS_KIND_BRACKET || kind == ANSCHLUSS_KIND_SPLICE || (sub == 1 && b)) {
            double L = d_st - 2 * w - h_st;
            // A strap lies outside the measured distance, so only the lower stiffener's half
            // thickness comes off then.
            if (!g.strap_present) L -= h_st;
            return L;
        }
        double cs = 1, tn = 0;
        if (S.inclined) {
            cs = std::cos(S.beam_angle * kRadPerDeg);
            tn = std::tan(S.beam_angle * kRadPerDeg);
        }
        double c2 = 1, t2 = 0;
        // The upper plate slopes only in these two cases. Its weld leg and half thickness,
        // measured along the column, grow by 1 / cos.
        if (kind == ANSCHLUSS_KIND_FRAME && sub == 1 && col.column_flag_e) {
            w /= cs;
            c2 = cs;
            t2 = tn;
        } else if (kind == ANSCHLUSS_KIND_HEAD) {
            const double ha = ConnGeo_Head_Angle(&g, b);
            cs = std::cos(ha);
            tn = std::fabs(std::tan(ha));
            w /= cs;
            c2 = cs;
            t2 = tn;
        }
        const double t_p =
            (!g.strap_present && !g.head_plate_effective && tension.present) ? tension.plate.t / 2 : h_st;
        double L = d_st - w - t_p / c2;
        // A sloping upper end over a level lower one gives a trapezoid, and the mean length loses
        // half the drop: a free depth of 280 with a tangent of 0.1 costs 14.
        if (col.column_flag_d == 0 || a || b)
            L -= t2 * h_f / 2 + w0 + h_st;
        else
            L += h_f / 2 * (tn - t2) - (w0 + h_st) / cs;
        return L;
    }

    // From here on the column has no stiffeners, so the length comes from the depths of the beams
    // instead of a stiffener distance.
    const Anschluss_Side &S0 = g.right, &S1 = g.left;
    auto head_length = [&] {
        const double o_0 = end_plate_with_overhang(S0) ? -S0.end_plate_overhang_top : 0.0;
        const double o_1 = end_plate_with_overhang(S1) ? g.top_edge_offset - S1.end_plate_overhang_top
                                                       : g.top_edge_offset;
        // This runs from the lowest beam edge up to the mean of the two upper edges. With an
        // offset of 50 and depths of 300 left and 400 right, without overhangs, it is 400 - 25 =
        // 375.
        return std::fmax(g.top_edge_offset + S1.face_section.h, S0.face_section.h) - (o_0 + o_1) / 2;
    };
    if (kind == ANSCHLUSS_KIND_FRAME) {
        if (sub == 1 && b) return head_length();
        const double angle = S.inclined ? S.beam_angle : 0.0;
        double cs = 1, tn = 0, w1 = w;
        if (sub == 1 && col.column_flag_e) {
            cs = std::cos(angle * kRadPerDeg);
            tn = std::tan(angle * kRadPerDeg);
            w1 = w / cs;
        }
        const double X = h_f / 2 * tn;
        const double T = (!g.strap_present && !g.head_plate_effective) ? plate_thickness_or_zero(tension_plate(g, i, 0)) : 0.0;
        const double t_k = g.strap_thickness;
        const double face = S.face_section.h;
        if (t_k <= 0.1) return face - w1 - (T / cs + X);
        double L = T >= 0.1 ? face - ((w + T) / cs + X) : face - w1 - X;
        // The strap takes length away while an end plate extension gives it back. With a thickness
        // of 20 and an overhang of 30 at angle 0 the reduction is -10, so the plate gets 10
        // longer.
        double reduction = t_k / cs;
        if (end_plate_with_overhang(S)) reduction -= S.end_plate_overhang_top;
        return L - reduction;
    }
    if (kind == ANSCHLUSS_KIND_HEAD && sub == 1) return head_length();
    // This is the envelope of both beams. With an offset of -50 and two depths of 300 it is 300 +
    // 50 = 350.
    if (g.sides == ANSCHLUSS_SIDES_BOTH)
        return std::fmax(g.top_edge_offset + S1.face_section.h, S0.face_section.h) - std::fmin(g.top_edge_offset, 0.0);
    return S.face_section.h;
}

} // namespace

void ConnGeo_Tension_Plate(const Anschluss_Geometry *g, int s, int flag, int *present, double *recess,
                           double *weld_flange, double *weld_web, Plate_Record *plate) {
    const Plate_Out o = g ? tension_plate(*g, s, flag) : Plate_Out{};
    hand_out(o, present, recess, weld_flange, weld_web, plate);
}

void ConnGeo_Get_Tension_Plate(const Anschluss_Geometry *g, int s, int flag, int *present, double *recess,
                               double *weld_flange, double *weld_web, Plate_Record *plate) {
    // If either required pointer is null nothing is written at all, not even the optional outputs.
    // ConnGeo_Tension_Plate instead accepts any of them as null.
    if (!present || !plate) return;
    ConnGeo_Tension_Plate(g, s, flag, present, recess, weld_flange, weld_web, plate);
}

void ConnGeo_Stiffener_Plate_Unchecked(const Anschluss_Geometry *g, int s, int flag, int *present,
                                       double *recess, double *weld_flange, double *weld_web, Plate_Record *plate) {
    const Plate_Out o = g ? stiffener_plate(*g, s, flag) : Plate_Out{};
    hand_out(o, present, recess, weld_flange, weld_web, plate);
}

void ConnGeo_Stiffener_Plate(const Anschluss_Geometry *g, int s, int flag, int *present, double *recess,
                             double *weld_flange, double *weld_web, Plate_Record *plate) {
    if (!present || !plate) return;
    ConnGeo_Stiffener_Plate_Unchecked(g, s, flag, present, recess, weld_flange, weld_web, plate);
}

void ConnGeo_Intermediate_Plate(const Anschluss_Geometry *g, int s, int, int *present, double *recess,
                                double *weld_flange, double *weld_web, Plate_Record *plate) {
    // The unnamed argument has no effect: the result is the plain stiffener plate with flag 0.
    ConnGeo_Stiffener_Plate_Unchecked(g, s, 0, present, recess, weld_flange, weld_web, plate);
}

void ConnGeo_Web_Plate(const Anschluss_Geometry *g, int s, int head, int *present, double *, double *,
                       Plate_Record *plate, int member) {
    if (!present || !plate) return;
    *present = 0;
    // The plate is cleared before the checks, so each early return below hands back an empty
    // record with present at 0.
    Plate_Clear(plate);
    const Anschluss_Side *side = Anschluss_Geometry_Side(g, s);
    if (!g || !side) return;
    const int kind = g->kind, sub = g->sub_kind;
    if (kind == ANSCHLUSS_KIND_SPLICE) return;
    // In frames and heads the web plate belongs to the member that carries the stiffeners: the
    // column for sub-kind 1, the beam for sub-kind 2.
    if (kind == ANSCHLUSS_KIND_FRAME && (sub == 3 || (member == 0 && sub == 2) || (member == 1 && sub == 1))) return;
    if (kind == ANSCHLUSS_KIND_HEAD && ((member == 1 && sub == 1) || (member == 0 && sub == 2))) return;

    const bool column = member != 1;
    const int count = column ? g->column.web_plate_count : side->web_plate_count;
    *present = count;
    if (count <= 0) return;
    const Profile_Record &section = column ? g->column.section : side->beam;
    Plate_Copy(column ? &g->column.web_plate : &side->web_plate, plate);
    // The thickness has to be settled first, because the default width uses it to decide whether
    // the weld goes through the plate.
    if (!given(plate->t)) plate->t = section.t_w;
    if (!given(plate->b))
        plate->b = ConnGeo_Clear_Web_Depth(&section, column ? g->column.web_plate_weld : side->web_plate_weld, plate->t);
    if (!given(plate->l))
        plate->l = column ? ConnGeo_Web_Plate_Length(g, side->haunched, head, 0)
                          : ConnGeo_Web_Plate_Length(g, side->haunched, 0, 1);
    // At a head the left beam may lie lower, and its plate edge is shorter by the rise over the
    // column depth. An offset of 50 over a 300 mm column without overhangs takes off 50. An
    // entered length is reduced as well.
    if (column && kind == ANSCHLUSS_KIND_HEAD && sub == 1 && head && s == 1) {
        const double alpha = ConnGeo_Head_Angle(g, 0);
        if (alpha > 0) plate->l -= std::tan(alpha) * section.h;
    }
}

void ConnGeo_Side_Stiffener_Plate(const Anschluss_Geometry *g, int s, int head, int *count, double *weld,
                                  Plate_Record *plate, int member) {
    if (weld) *weld = 0;
    if (!count || !plate) return;
    ConnGeo_Web_Plate(g, s, head, count, nullptr, nullptr, plate, member);
    const Anschluss_Side *side = Anschluss_Geometry_Side(g, s);
    // A count above 0 implies that g is not null, because ConnGeo_Web_Plate leaves 0 in that case.
    if (weld && *count > 0 && side) *weld = member == 1 ? side->web_plate_weld : g->column.web_plate_weld;
}

double ConnGeo_Web_Plate_Length(const Anschluss_Geometry *g, int a, int b, int member) {
    if (!g) return 0;
    if (g->kind == ANSCHLUSS_KIND_SPLICE || (g->kind == ANSCHLUSS_KIND_FRAME && g->sub_kind == 3)) return 0;
    // The side is the one a one-sided geometry uses; with both sides in use the plate must fit
    // between the parts of each, so the shorter length holds.
    double L;
    if (g->sides == ANSCHLUSS_SIDES_BOTH)
        L = std::fmin(web_plate_length(*g, a, b, member, 0), web_plate_length(*g, a, b, member, 1));
    else
        L = web_plate_length(*g, a, b, member, g->sides == ANSCHLUSS_SIDES_LEFT ? 1 : 0);
    // When welds and plates use up the whole distance the result is 0, never a negative length.
    return L > 0 ? L : 0.0;
}

bool ConnGeo_Has_Special_Material(const Anschluss_Geometry *, int) { return false; }

double ConnGeo_Bolt_Row_Centroid(const Anschluss_Geometry *g, int s, const ConnGeo_Row_Table *table) {
    const Anschluss_Side *S = Anschluss_Geometry_Side(g, s);
    if (!S || S->connection_type != ANSCHLUSS_END_PLATE || S->bolts_per_row <= 0) return 0;
    // With a table its values replace those of the side, so the same calculation serves row
    // layouts that differ from the stored one. The plate length and the full bolt count per row
    // still come from the side.
    const double h_pu = table ? table->overhang_bottom : S->end_plate_overhang_bottom;
    const double t_fu = table ? table->flange_bottom : S->beam.t_u;
    const double e_o = table ? table->edge_top : S->edge_top;
    const double *pitch = table ? table->pitch : S->pitch;
    const int *bolts = table ? table->row_bolts : S->row_bolts;
    int n = table ? (g->rows_individually ? table->rows_individual : table->rows_grouped) : S->rows;
    // The row count is clamped so that the loop stays inside the row arrays.
    n = n < 0 ? 0 : (n > ANSCHLUSS_MAX_ROWS ? int(ANSCHLUSS_MAX_ROWS) : n);
    // r is the distance of the first row from the centre of the lower flange. A plate of 400 with
    // a 20 mm flange, a lower overhang of 30 and an edge distance of 40 gives 400 - 10 - 70 = 320.
    double r = S->end_plate.l - ConnGeo_Half_Depth(t_fu, h_pu) - (h_pu + e_o);
    double sum = 0, weights = 0;
    for (int j = 0; j < n; ++j) {
        // A partly filled row counts by its share of bolts. Rows at 320 and 220 with weights 1 and
        // 0.5 give 430 / 1.5 = 286.7. An empty row adds nothing but still moves r on by its pitch.
        const double w = double(bolts[j]) / S->bolts_per_row;
        if (w != 0) {
            sum += w * r;
            weights += w;
        }
        r -= pitch[j];
    }
    return weights > 0.001 ? sum / weights : 0.0;
}

double ConnGeo_Head_Angle(const Anschluss_Geometry *g, int sw) {
    // A slope exists only between two beams on a head of sub-kind 1. A non-zero sw asks for the
    // unsloped case.
    if (!g || g->kind != ANSCHLUSS_KIND_HEAD || g->sub_kind != 1 || g->sides != ANSCHLUSS_SIDES_BOTH || sw) return 0;
    const double o_0 = end_plate_with_overhang(g->right) ? g->right.end_plate_overhang_top : 0.0;
    const double o_1 = end_plate_with_overhang(g->left) ? g->left.end_plate_overhang_top : 0.0;
    // The result is in radians and positive when the left upper edge lies lower. An offset of 50
    // over a column depth of 300 gives about 0.165, or 9.5 degrees.
    return std::atan2(g->top_edge_offset + o_0 - o_1, g->column.section.h);
}

double ConnGeo_Haunch_Depth_At_Face(const Anschluss_Side *s, double x) {
    if (!s) return 0;
    const double h = s->beam.h;
    // A horizontal beam that has no haunch, or one on both flanges, keeps its plain section depth.
    if (!(s->inclined || (s->haunched && !s->haunch_both_flanges))) return h;
    const double ab = s->beam_angle * kRadPerDeg, av = s->haunch_angle * kRadPerDeg;
    // The result is the sloped beam depth, less half the haunch flange, plus the haunch height.
    // For h = 300, x = 0, angles of 0 and 10 degrees, a 10 mm flange and a length of 1000 it is
    // 300 - 5.1 + 176.3 = 471.2.
    return (h + x) / std::cos(ab) - 0.5 * s->haunch_flange_thickness / std::cos(av) +
           s->haunch_length * (std::tan(av) - std::tan(ab));
}

double ConnGeo_Axis_Depth_At_Face(const Anschluss_Side *s, int vertical_corner) {
    if (!s) return 0;
    const double ab = s->beam_angle * kRadPerDeg, av = s->haunch_angle * kRadPerDeg;
    double Z = s->beam.z_s;
    if (s->inclined) Z /= std::cos(ab);
    // The axis bends only with a haunch on one flange. At a vertical corner the caller asks for
    // the axis without that bend.
    if (!s->haunched || s->haunch_both_flanges || vertical_corner) return Z;
    // Within the haunch the axis follows the mean of both flange angles. Q shortens the length
    // over which it departs from the beam axis.
    const double am = (av + ab) / 2, D = (av - ab) / 2;
    const double Q = (s->beam.h - s->beam.z_s) * std::sin(am) / std::cos(D);
    return Z + (s->haunch_length - Q) * (std::tan(am) - std::tan(ab));
}

double ConnGeo_Inclined_Profile_Depth(const Anschluss_Side *s) {
    if (!s || s->beam.origin == PROFILE_ORIGIN_IMPORTED) return 0;
    double d = 0;
    switch (s->beam.type) {
    case PROFILE_FLAT:
    case PROFILE_I:
    case PROFILE_H:
    case PROFILE_DIL:
    case PROFILE_S:
    case PROFILE_T:
    case PROFILE_W:
    case PROFILE_HALF_I: d = s->beam.h; break;
    // An angle section is measured by its leg b_o rather than by h. Types not listed give 0.
    case PROFILE_ANGLE: d = s->beam.b_o; break;
    default: break;
    }
    return std::fabs(s->beam_angle) > 0.1 ? d / std::cos(s->beam_angle * kRadPerDeg) : d;
}

double ConnGeo_System_Line_Offset(const Anschluss_Geometry *g) {
    if (!g || g->sides != ANSCHLUSS_SIDES_BOTH) return 0;
    // Frames of sub-kind 2 have a vertical corner, so the axis depths leave out the bend in the
    // haunch.
    const int v = (g->kind == ANSCHLUSS_KIND_FRAME && g->sub_kind == 2) ? 1 : 0;
    auto face_shift = [g](const Anschluss_Side &s, bool right) {
        // A haunch on both flanges leaves the axis depth unchanged in ConnGeo_Axis_Depth_At_Face,
        // so its haunch height is added here instead.
        if (s.haunch_both_flanges) {
            if (std::fabs(s.haunch_angle - s.beam_angle) > 0.1 && s.haunch_length > 0.1)
                return s.haunch_length * (std::tan(s.haunch_angle * kRadPerDeg) - std::tan(s.beam_angle * kRadPerDeg));
            return 0.0;
        }
        const double m = (s.beam_angle + s.haunch_angle) * kHalfDegRad;
        if (std::fabs(m) <= 0.001) return 0.0;
        const Profile_Record &c = g->column.section;
        const double t_p = s.connection_type == ANSCHLUSS_END_PLATE ? s.end_plate.t : 0.0;
        // The mean slope is carried on from the beam's end through the end plate to the column
        // axis. That axis lies h - z_s from the right face and z_s from the left.
        return std::tan(m) * (t_p + (right ? c.h - c.z_s : c.z_s));
    };
    const double z_0 = ConnGeo_Axis_Depth_At_Face(&g->right, v) + face_shift(g->right, true);
    const double z_1 = ConnGeo_Axis_Depth_At_Face(&g->left, v) + g->top_edge_offset + face_shift(g->left, false);
    // A positive result means the left axis meets the column axis lower than the right one. Two
    // equal horizontal beams without haunches and with an offset of 50 give 50.
    return z_1 - z_0;
}
