// Rotational stiffness of one side of a joint (EN 1993-1-8 6.3): stiffness coefficients of the basic
// components, effective coefficients of the bolt rows, the equivalent lever arm and the lever arm z
// that the resistance checks share, with their derivation lines in the output list.
#include "joint_stiffness.h"

#include "bolt_check.h"
#include "column_web_common.h"
#include "conn_geometry.h"
#include "fastener.h"
#include "gk_formulas.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "rec_version.h"
#include "verdict_lines.h"
#include "num_constants.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

// Turns the geometry and row data of one joint side into spring coefficients, combines them in
// series and parallel, and derives a lever arm and the rotational stiffness. Control runs from
// Stiff_Rotational_Stiffness through coefficient_sum to the row and component functions; the lever
// arm functions call the row function to weight the bolt rows. Values from STIFF_INFINITE upwards
// mean rigid and drop out of the reciprocal sums, while component values up to 0.001 count as
// missing and stop them. The side result must be filled beforehand, because a component whose
// status bit is clear is taken as rigid.
int Stiff_Approx_Lever_Arm = 0;

namespace {

const int kSizeM16 = 5;  // size index of M16 in the bolt tables

// Infinity is a marker value, so the test is >= and not a floating-point infinity check. Code that
// adds coefficients has to go through reciprocal(), which turns the marker into exactly 0.
bool infinite(double k) { return k >= STIFF_INFINITE; }
// 1/k, nothing for an infinite coefficient.
double reciprocal(double k) { return infinite(k) ? 0.0 : 1.0 / k; }
double cube(double x) { return x * x * x; }

// Component numbers start at 1 and status bits at 0, so component 5 is read from bit 4. The caller
// must keep the number in range, since a negative shift would be undefined.
bool computed(const Anschluss_Side_Result *r, int component) { return (r->status >> (component - 1)) & 1; }

const Anschluss_Side &model(const Anschluss_Side_Result *r) { return r->side_model; }

// The row count of the side: its tension rows, else the count the row switch selects.
int tension_rows(const Anschluss_Geometry *g, const Anschluss_Side_Result *r) {
    // Before the tension rows are known the count is 0, and the row switch then picks the count
    // found for individual or for grouped rows.
    int n = r->tension_bolt_rows;
    if (n == 0) n = g->rows_individually ? r->stiffness_in.rows_individual : r->stiffness_in.rows_grouped;
    // The clamp keeps loops over the rows within ANSCHLUSS_RESULT_ROWS and turns a negative count
    // into an empty loop.
    return std::clamp(n, 0, int(ANSCHLUSS_RESULT_ROWS));
}

bool valid_row(int row) { return row >= 0 && row < ANSCHLUSS_RESULT_ROWS; }

// An invalid row reports 0 bolts, so callers handle it like a row without bolts and need no range
// check of their own before asking.
int row_bolts(const Anschluss_Side_Result *r, int row) { return valid_row(row) ? model(r).row_bolts[row] : 0; }

// Web plates of the column count for the shear area and the effective web thickness.
int column_web_plates(const Anschluss_Geometry *g) {
    // These joint kinds count no web plates even if the column record holds some, so both
    // effective thicknesses fall back to the plain web and the shear area gets n_s = 0.
    if (g->kind == ANSCHLUSS_KIND_SPLICE) return 0;
    if (g->kind == ANSCHLUSS_KIND_FRAME && (g->sub_kind == 2 || g->sub_kind == 3)) return 0;
    if (g->kind == ANSCHLUSS_KIND_HEAD && g->sub_kind == 2) return 0;
    return std::max(0, g->column.web_plate_count);
}

// Effective web thickness of the column in compression: t_wc (1 + n_s/2).
double web_in_compression(const Anschluss_Geometry *g) {
    // One web plate gives 1.5 t_wc and two give 2 t_wc. The divisor must stay 2.0, as an integer
    // division would lose the half for a single plate.
    return g->column.section.t_w * (1 + column_web_plates(g) / 2.0);
}

// Effective web thickness of the column in tension, by the welds of its web plates.
double web_in_tension(const Anschluss_Geometry *g) {
    const Anschluss_Column &c = g->column;
    const int n_s = column_web_plates(g);
    const double t_wc = c.section.t_w;
    if (n_s == 0) return t_wc;
    const double t_s = c.web_plate.t, a_s = c.web_plate_weld;
    // The weld throat decides how far the web plates count. With t_s = 10 mm, a throat of 10 mm
    // gives the full 1 + n_s/2, a throat of 7.1 mm (at least 10/√2 = 7.07) gives the factor by
    // steel grade, and 7.0 mm gives the bare web. The order of the two tests matters, since a full
    // throat meets both.
    if (a_s >= t_s) return t_wc * (1 + n_s / 2.0);
    if (a_s >= t_s / std::sqrt(2.0)) {
        const int grade = c.section.mat.grade;
        // The factors 1.4 and 1.3 hold for one or two plates alike. A grade outside the listed
        // groups falls through to the bare web thickness.
        if (Grade_Is_S235_Group(grade) || Grade_Is_S275_Group(grade) || Grade_Is_S355_Group(grade)) return 1.4 * t_wc;
        if (Grade_Is_S420_Group(grade) || Grade_Is_S460_Group(grade)) return 1.3 * t_wc;
    }
    return t_wc;
}

// The angle of flange cleats: l_1 and t_1 of the leg on the column flange, t_2 of the leg on the
// beam flange, r_a the root, e_1 the bolt row from the free edge of the column leg.
struct Cleat {
    double l_1, t_1, t_2, r_a, e_1;
};
// Maps the angle section to the cleat's terms: leg width b_o and thickness t_o belong to the
// column flange, t_w to the beam flange. The root is r_top for a rolled section and a_top
// otherwise.
Cleat cleat(const Anschluss_Side &s) {
    const Profile_Record &a = s.cleat_section;
    return {a.b_o, a.t_o, a.t_w, a.rolled ? a.r_top : a.a_top, s.edge_top};
}

// Writes the error line of a coefficient and returns -1.
double coefficient_error(FILE *list, int component, const char *detail) {
    // The -1 is returned with or without a list, so a silent call fails the same way as a printed
    // one. Callers test for values above 0.001 and so treat it as missing.
    if (list)
        OList_Printf(list, "%s%sFehler bei der Bestimmung des Steifigkeitskoeffizienten k╬\\%d╬r!\n"_cp, Rec_Line_Prefix,
                     detail, component);
    return -1;
}

// "%sk_n = ý" with an optional reason, and the infinite value.
double infinite_line(FILE *list, int component, const char *reason) {
    if (list) {
        OList_Printf(list, "%sk╬\\%d╬r = ý"_cp, Rec_Line_Prefix, component);
        OList_Printf(list, "%s\n", reason);
    }
    return STIFF_INFINITE;
}

// Position of bolt row `row` below the top edge of the end plate.
double row_from_top(const Anschluss_Side &s, int row) {
    // Row 0 lies at edge_top, and each further row adds the pitch before it: with edge 50 and
    // pitches 100 and 80, row 2 lies at 230 mm. The second loop bound limits the pitches read
    // whatever row is passed.
    double y = s.edge_top;
    for (int i = 0; i < row && i < ANSCHLUSS_MAX_ROWS - 1; ++i) y += s.pitch[i];
    return y;
}

// Whether the first bolt row lies in the end plate's overhang above the beam.
bool first_row_in_overhang(const Anschluss_Side &s) { return s.end_plate_overhang_top > s.edge_top; }

// Three conditions must hold: the four-bolt method is switched on, the side is laid out with four
// bolts per row, and this particular row really has four. A row with two bolts on such a side
// stays an ordinary row.
bool four_bolt_row(const Anschluss_Geometry *g, const Anschluss_Side_Result *r, int row) {
    return g->four_bolt_method != 0 && model(r).bolts_per_row == 4 && row_bolts(r, row) == 4;
}

// Components 4 and 5 (column flange and end plate in bending) and their four-bolt parts 41 and 51.
double bending_coefficient(const Anschluss_Geometry *g, int row, int component, const Anschluss_Side_Result *r,
                           FILE *list, int level) {
    const Anschluss_Side &s = model(r);
    // A row without bolts returns 0, which the component sums read as missing rather than rigid.
    if (!valid_row(row) || row_bolts(r, row) == 0) return 0;
    const bool plate = component == 5 || component == 51;
    const Anschluss_Stiffness_Row &in = r->stiffness_in.row[row];
    const double l_eff = plate ? in.l_eff_ep : in.l_eff_fc;
    const double m = plate ? in.m_ep : in.m_fc;
    const double t = plate ? s.end_plate.t : g->column.section.t_o;
    const double share = in.share_f;
    const int base = plate ? 5 : 4;
    // If outer ends up false, a request for 41 or 51 falls through to the plain formula below and
    // returns the same value as component 4 or 5.
    bool outer = (component == 41 || component == 51) && four_bolt_row(g, r, row);
    double c_F = 0.9;
    if (outer && plate) {
        if (first_row_in_overhang(s)) {
            if (row == 0) outer = false;  // the first row in the overhang takes the plain k_5
        } else {
            // Without a row in the overhang, the outer part takes 1/9 in place of 0.9, which makes
            // it 8.1 times softer for the same l_eff, t and m_2.
            c_F = 1.0 / 9.0;
        }
    } else if (outer) {
        const double first = g->column.section.t_o / 2 - s.edge_top + s.end_plate_overhang_top;
        if (first > 0.001) {
            if (row == 0) outer = false;
        } else {
            c_F = 1.0 / 9.0;
        }
    }
    // A 41 or 51 request that fell back to the plain formula prints nothing, because the call for
    // the base component already writes that line.
    const bool text = list && (component == base || outer);
    if (outer) {
        const double m_2 = plate ? in.m_2_ep : in.m_2_fc;
        // m_2 enters as a cube in the denominator, so a zero or negative distance has to leave
        // here; the 0 is then treated as a missing coefficient.
        if (m_2 <= 0.001) return 0;
        const double k = c_F * share * l_eff * cube(t) / cube(m_2);
        if (text) {
            OList_Printf(list, "%sk╬\\%d,F╬r = %.1lf%s¢╬\\F╬r%sl╬\\eff╬r%st╬\\p╬r· / m╬\\2╬r· = %.2lf mm"_cp,
                         Rec_Line_Prefix, base, c_F, Rec_Times_Sign, Rec_Times_Sign, Rec_Times_Sign, k);
            OList_Printf(list, ",  l╬\\eff╬r = %.1lf mm,  m╬\\2╬r = %.1lf mm"_cp, l_eff, m_2);
            if (level > 1) OList_Printf(list, "  (Schraubenreihe %d)", row + 1);
            OList_Printf(list, "\n");
        }
        return k;
    }
    if (m <= 0.001) return 0;
    // With l_eff = 200, t = 20, m = 40 and share 0 this gives 0.9 · 200 · 8000 / 64000 = 22.5 mm;
    // a share of 0.4 leaves 13.5 mm. The cubes make the result very sensitive to t and m.
    const double k = 0.9 * l_eff * cube(t) * (1 - share) / cube(m);
    if (text) {
        if (share > 0.001)
            OList_Printf(list, "%sk╬\\%d,S╬r = 0.9%s¢╬\\S╬r%sl╬\\eff╬r%st╬\\p╬r· / m· = %.2lf mm"_cp, Rec_Line_Prefix, base,
                         Rec_Times_Sign, Rec_Times_Sign, Rec_Times_Sign, k);
        else if (plate)
            OList_Printf(list, "%sk╬\\%d╬r = 0.9%sl╬\\eff╬r%st╬\\p╬r· / m· = %.2lf mm"_cp, Rec_Line_Prefix, base,
                         Rec_Times_Sign, Rec_Times_Sign, k);
        else
            OList_Printf(list, "%sk╬\\%d╬r = 0.9%sl╬\\eff╬r%st╬\\tc╬r· / m· = %.2lf mm"_cp, Rec_Line_Prefix, base,
                         Rec_Times_Sign, Rec_Times_Sign, k);
        OList_Printf(list, ",  l╬\\eff╬r = %.1lf mm,  m = %.1lf mm"_cp, l_eff, m);
        if (level > 1) OList_Printf(list, "  (Schraubenreihe %d)", row + 1);
        OList_Printf(list, "\n");
    }
    return k;
}

// Component 10: bolts in tension, 1.6 A_s / L_b over the clamped plates.
double bolt_tension_coefficient(const Anschluss_Geometry *g, const Anschluss_Side_Result *r, FILE *list) {
    const Anschluss_Side &s = model(r);
    // Adds up the clamped thickness: two equal end plates in a splice, otherwise the column flange
    // plus cleat leg or end plate. Packing and layer plates lengthen the bolt and so soften it.
    double t = 0;
    if (g->kind == ANSCHLUSS_KIND_SPLICE)
        t = 2 * s.end_plate.t;
    else if (s.connection_type == ANSCHLUSS_CLEATS)
        t = g->column.section.t_o + cleat(s).t_1;
    else
        t = g->column.section.t_o + s.end_plate.t;
    if (s.packing_present) t += s.packing_plate.t;
    if (s.layer_type > 0) t += s.layer_plate.t;
    // The first call runs without a list to get the value for the check and the formula. The call
    // further down repeats it with the list, so that its derivation follows the coefficient on the
    // same line.
    const double L_b = Bolt_Elongation_Length(&s.bolts, t, nullptr, 0);
    char detail[64];
    if (L_b < 0.001) {
        std::snprintf(detail, sizeof detail, "L╬\\b╬r = %.1lf: "_cp, L_b);
        return coefficient_error(list, 10, detail);
    }
    // EN 1993-1-8 Table 6.11 takes 1.6 for preloaded and non-preloaded bolts alike.
    const double c = 1.6;
    // For example A_s = 245 mm² and L_b = 50 mm give 1.6 · 245 / 50 = 7.84 mm. The check above
    // keeps L_b away from zero.
    const double k = c * s.bolts.A_s / L_b;
    if (list) {
        OList_Printf(list, "%sk╬\\%d╬r = %.1lf%sA╬\\s╬r / L╬\\b╬r = %.2lf mm"_cp, Rec_Line_Prefix, 10, c, Rec_Times_Sign, k);
        OList_Printf(list, ",  ");
        Bolt_Elongation_Length(&s.bolts, t, list, 1);
        OList_Printf(list, "\n");
    }
    return k;
}

// Components 11 and 12: the bolts in shear and in bearing of the end plate or of the cleat leg on
// the beam flange.
double bolt_shear_coefficient(const Anschluss_Side_Result *r, int row, int component, FILE *list, int level) {
    const Anschluss_Side &s = model(r);
    const bool cleats = s.connection_type == ANSCHLUSS_CLEATS;
    const Fastener_Record &f = cleats ? s.cleat_bolts : s.bolts;
    // Slip-resistant bolts do not move in shear or bearing, so both components become rigid before
    // any material or size data is needed.
    if (f.slip_resistant) return infinite_line(list, component, "  (gleitfest)");
    const Material_Record &mat = cleats ? s.cleat_section.mat : s.end_plate.mat;
    const double E = mat.E, d = f.d, n_b = r->shear_rows;
    const double d_M16 = Bolt_Size_Diameter(kSizeM16, 16, 0);
    // Both formulas divide by E. The negated comparison also catches a NaN, which a plain E <=
    // 0.001 would let through.
    if (!(E > 0.001)) return 0;
    if (component == 11) {
        // Two bolts with d = 20, f_ub = 800, E = 210000 and an M16 diameter of 16 give 16 · 2 ·
        // 400 · 800 / (210000 · 16) = 3.05 mm.
        const double k = 16 * n_b * d * d * f.fub / (E * d_M16);
        if (list)
            OList_Printf(list, "%sk╬\\%d╬r = 16%sn╬\\b╬r%sd²%sf╬\\ub╬r / (E%sd╬\\M16╬r) = %.2lf mm\n"_cp, Rec_Line_Prefix,
                         11, Rec_Times_Sign, Rec_Times_Sign, Rec_Times_Sign, Rec_Times_Sign, k);
        return k;
    }
    double e_b, p_b, t_j;
    if (cleats) {
        e_b = s.cleat_edge;
        p_b = row > 0 ? s.cleat_pitch : 0.0;
        t_j = s.cleat_section.t_w;
    } else {
        const int rows = Anschluss_Side_Rows(&s);
        const double y = row_from_top(s, row);
        // The nearer plate end governs, so a row in the lower half is measured from the bottom
        // edge. An inner row takes the mean of its two pitches (100 and 60 give 80), an end row
        // its one neighbouring pitch.
        e_b = std::min(y, s.end_plate.l - y);
        if (rows <= 1 || row < 0)
            p_b = 0;
        else if (row == 0)
            p_b = s.pitch[0];
        else if (row >= rows - 1)
            p_b = s.pitch[std::min(row - 1, ANSCHLUSS_MAX_ROWS - 1)];
        else
            p_b = (s.pitch[row - 1] + s.pitch[row]) / 2;
        t_j = s.end_plate.t;
    }
    if (!(d > 0.001)) return 0;
    // With d = 20, e_b = 40 and p_b = 70, k_b1 = 1.0 and k_b2 = 1.25, so k_b = 1.0. The caps take
    // effect from e_b = 3 d and p_b = 3.5 d, beyond which more spacing adds no stiffness.
    const double k_b1 = std::min(0.25 * e_b / d + 0.5, 1.25);
    const double k_b2 = std::min(0.25 * p_b / d + 0.375, 1.25);
    const double k_b = std::min(k_b1, k_b2);
    // A 10 mm plate against a 16 mm reference bolt gives k_t = 0.94. With two bolts, k_b = 1.0, d
    // = 20, f_u = 360 and E = 210000 the coefficient becomes 1.54 mm.
    const double k_t = std::min(1.5 * t_j / d_M16, 2.5);
    const double k = 24 * n_b * k_b * k_t * d * mat.fu / E;
    if (list) {
        OList_Printf(list, "%sk╬\\%d╬r = 24%sn╬\\b╬r%sk╬\\b╬r%sk╬\\t╬r%sd%sf╬\\u╬r / E = %.2lf mm"_cp, Rec_Line_Prefix, 12,
                     Rec_Times_Sign, Rec_Times_Sign, Rec_Times_Sign, Rec_Times_Sign, Rec_Times_Sign, k);
        if (level > 1) OList_Printf(list, ",  k╬\\b╬r = %.3lf,  k╬\\t╬r = %.3lf"_cp, k_b, k_t);
        OList_Printf(list, "\n");
    }
    return k;
}

} // namespace

// Returns the coefficient in mm, STIFF_INFINITE for a rigid component or one that does not take
// part, and 0 or -1 where the input allows no value. Without records the result is also infinite,
// so a caller must not read infinity as proof of a computed component.
double Stiff_Component_Coefficient(const Anschluss_Geometry *g, int side, int row, int component,
                                   const Anschluss_Side_Result *r, FILE *list, int level) {
    if (!g || !r) return STIFF_INFINITE;
    // The outer parts 41 and 51 have no status bit of their own and follow components 4 and 5. The
    // range check has to come before computed() because the number becomes a shift count.
    const int bit = component == 41 ? 4 : component == 51 ? 5 : component;
    if (bit < 1 || bit > 20 || !computed(r, bit)) return STIFF_INFINITE;
    const Anschluss_Side &s = model(r);
    const Anschluss_Column &col = g->column;
    const bool bolted = s.connection_type != ANSCHLUSS_WELDED;
    if (level < 1) list = nullptr;
    if (list && level >= 2)
        OList_Printf(list, "%sSteifigkeitskoeffizient der Grundkomponente %d:\n", Rec_Line_Prefix, bit);
    switch (component) {
    case 1: {
        if (col.diagonal_present) return infinite_line(list, 1, "  (ausgesteift)");
        const double beta = r->components.transform.beta;
        // beta is a divisor, and near zero it means the web panel carries no shear from the
        // moments, so the component is rigid instead of failing.
        if (beta < 0.001) return infinite_line(list, 1, "  (irrelevant, da M╬\\1╬r = M╬\\2╬r)"_cp);
        // For an end plate this can reach the equivalent lever arm, which evaluates the bolt rows.
        // The rows use components 3, 4, 5 and 10, with 15 and 51 in splices, but not 1, so the
        // recursion ends. Adding component 1 to a row would make it endless.
        const double z = Stiff_Lever_Arm(g, side, r, nullptr, nullptr, nullptr, 0);
        char detail[64];
        if (z < 0.001) {
            std::snprintf(detail, sizeof detail, "z = %.1lf mm: ", z);
            return coefficient_error(list, 1, detail);
        }
        const int n_s = column_web_plates(g);
        // A web plate width below 0.1 counts as not given and is replaced by the clear web depth
        // left between the plate's welds.
        const double b_s = col.web_plate.b < 0.1 ? ConnGeo_Clear_Web_Depth(&col.section, col.web_plate_weld, col.web_plate.t)
                                                  : col.web_plate.b;
        const double A_v = Gk_Web_Plate_Shear_Area(col.section.A_vz, n_s, b_s, col.web_plate.t, col.web_plate.l,
                                                   col.section.t_w, 0, nullptr, 0);
        // With A_v = 4000 mm², beta = 1 and z = 300 mm this gives 0.38 · 4000 / 300 = 5.07 mm.
        const double k = 0.38 * A_v / (beta * z);
        if (list) {
            OList_Printf(list, "%sk╬\\%d╬r = 0.38%sA╬\\vc╬r / (╗%sz) = %.2lf mm"_cp, Rec_Line_Prefix, 1, Rec_Times_Sign,
                         Rec_Times_Sign, k);
            if (level > 1) {
                OList_Printf(list, ",  A╬\\vc╬r = %.2lf cm²"_cp, A_v * 0.01);
                OList_Printf(list, ",  ╗ = %.1lf"_cp, beta);
                OList_Printf(list, ",  z = %.1lf mm", z);
            }
            OList_Printf(list, "\n");
        }
        return k;
    }
    case 2: {
        if (col.stiffeners) return infinite_line(list, 2, "  (ausgesteift)");
        const double d_c = col.section.d_w;
        if (d_c < 0.001) return 0;
        const double b = r->stiffness_in.b_eff_c_wc;
        // b_eff = 200, an effective web of 8 and d_c = 160 give 7.0 mm. The web plates enter
        // through the effective thickness, not through the width.
        const double k = 0.7 * b * web_in_compression(g) / d_c;
        if (list) {
            OList_Printf(list, "%sk╬\\%d╬r = 0.7%sb╬\\eff,c,wc╬r%st╬\\wc╬r / d╬\\c╬r = %.2lf mm"_cp, Rec_Line_Prefix, 2,
                         Rec_Times_Sign, Rec_Times_Sign, k);
            if (level > 1) OList_Printf(list, ",  b╬\\eff,c,wc╬r = %.1lf mm"_cp, b);
            OList_Printf(list, "\n");
        }
        return k;
    }
    case 3: {
        // Stiffeners make the tension web rigid for a welded joint, where the force enters at the
        // flange. With bolts the rows keep a finite coefficient even in a stiffened column.
        if (!bolted && col.stiffeners) return infinite_line(list, 3, "  (ausgesteift)");
        const double d_c = col.section.d_w;
        if (d_c < 0.001) return 0;
        double b = r->stiffness_in.b_eff_t_wc;
        // A bolted joint uses the row's own effective width in place of the side's width. A row
        // without bolts gets width 0, so k_3 becomes 0 and is reported as missing.
        if (bolted) b = valid_row(row) && row_bolts(r, row) > 0 ? r->stiffness_in.row[row].b_eff_t_wc : 0.0;
        const double k = 0.7 * b * web_in_tension(g) / d_c;
        if (list) {
            OList_Printf(list, "%sk╬\\%d╬r = 0.7%sb╬\\eff,t,wc╬r%st╬\\wc╬r / d╬\\c╬r = %.2lf mm"_cp, Rec_Line_Prefix, 3,
                         Rec_Times_Sign, Rec_Times_Sign, k);
            OList_Printf(list, ",  b╬\\eff,t,wc╬r = %.1lf mm"_cp, b);
            if (level > 1 && bolted) OList_Printf(list, "  (Schraubenreihe %d)", row + 1);
            OList_Printf(list, "\n");
        }
        return k;
    }
    case 4:
    case 5:
    case 41:
    case 51:
        return bending_coefficient(g, row, component, r, list, level);
    case 6: {
        const Cleat c = cleat(s);
        // The gap decides where the cleat leg starts to bend. With l_1 = 100, t_1 = t_2 = 10, r_a
        // = 12 and e_1 = 40, a gap above 4 mm gives m = 55, a smaller one m = 40.4, so the small
        // gap is clearly stiffer.
        const double m = s.cleat_gap > 0.4 * c.t_1 ? c.l_1 - c.t_2 + c.t_1 / 2 - c.e_1 : c.l_1 - c.t_2 - 0.8 * c.r_a - c.e_1;
        char detail[64];
        if (m < 0.001) {
            std::snprintf(detail, sizeof detail, "m = %.1lf: ", m);
            return coefficient_error(list, 6, detail);
        }
        // The factor 0.45 is 0.9 with an effective length of half the cleat length, which is why
        // the printed formula shows 0.9 and l_eff.
        const double k = 0.45 * s.cleat_length * cube(c.t_1) / cube(m);
        if (list)
            OList_Printf(list, "%sk╬\\%d╬r = 0.9%sl╬\\eff╬r%st╬\\a╬r· / m· = %.2lf mm\n"_cp, Rec_Line_Prefix, 6,
                         Rec_Times_Sign, Rec_Times_Sign, k);
        return k;
    }
    case 7:
    case 8:
    case 9:
    case 19:
    case 20:
        // These components add no flexibility. They still return the marker, so that they can be
        // listed and summed like the others.
        return infinite_line(list, component, "");
    case 10:
        return bolt_tension_coefficient(g, r, list);
    case 11:
    case 12:
        return bolt_shear_coefficient(r, row, component, list, level);
    case 15: {
        const double t_e = s.layer_plate.t, E_e = s.layer_plate.mat.E, E_p = s.end_plate.mat.E;
        if (t_e * E_p < 0.001) return 0;
        const double A = r->stiffness_in.layer_area;
        // The layer's own modulus is scaled by E_p so that its coefficient can be added to those
        // of the steel parts: A = 10000, E_e = 2100, t_e = 10 and E_p = 210000 give 10 mm.
        const double k = A * E_e / (t_e * E_p);
        if (list) {
            OList_Printf(list, "%sk╬\\%d╬r = A╬\\eff╬r%sE╬\\e╬r / (t╬\\e╬r%sE╬\\p╬r) = %.2lf mm"_cp, Rec_Line_Prefix, 15,
                         Rec_Times_Sign, Rec_Times_Sign, k);
            OList_Printf(list, ",  A╬\\eff╬r = %.2lf cm²,  E╬\\e╬r = %.1lf N/mm²,  E╬\\p╬r = %.1lf N/mm²"_cp, A * 0.01, E_e,
                         E_p);
            OList_Printf(list, "\n");
        }
        return k;
    }
    default:
        return STIFF_INFINITE;
    }
}

// Combines the components of one bolt row into k_eff. Returns 0 for an inactive row or a joint
// without end plate, -1 when a coefficient is missing, and STIFF_INFINITE for a rigid row; callers
// must tell 0 from -1, since 0 merely adds nothing to a sum.
double Stiff_Row_Coefficient(const Anschluss_Geometry *g, int side, int row, const Anschluss_Side_Result *r,
                             FILE *list, int level) {
    if (!g || !r || model(r).connection_type != ANSCHLUSS_END_PLATE || !valid_row(row)) return 0;
    if (level < 1) list = nullptr;
    const int bolts = row_bolts(r, row);
    if (bolts == 0) {
        if (list && level >= 2) OList_Printf(list, "%sSchraubenreihe %d nicht aktiv\n", Rec_Line_Prefix, row + 1);
        return 0;
    }
    const bool splice = g->kind == ANSCHLUSS_KIND_SPLICE;
    const bool four = bolts == 4 && model(r).bolts_per_row == 4;
    // From level 2 each component prints its own derivation. At level 1 the components stay silent
    // and the row is written as one short line with its finite coefficients.
    FILE *sub = list && level >= 2 ? list : nullptr;
    if (sub) {
        OList_Printf(list, "%swirksamer Steifigkeitskoeffizient für Schraubenreihe %d"_cp, Rec_Line_Prefix, row + 1);
        if (four) OList_Printf(list, " ╬S(%d Schrauben)╬r"_cp, bolts);
        OList_Printf(list, ":\n");
    }
    OList_Indent in(sub, true);
    const int sub_level = level - 1;
    // The coefficients that enter the row, in the order of their terms, and their symbols.
    struct Term {
        int component;
        double k;
    } terms[5];
    int count = 0;
    double S = 0;
    std::string sum;
    const bool layer = splice && model(r).layer_type > 0;
    bool split = false;
    double k5F = 0;
    if (!splice) {
        // The order of the numbers matches the terms in the printed sum below; a change here needs
        // the same change in that text.
        for (int c : {3, 4, 5, 10}) terms[count++] = {c, Stiff_Component_Coefficient(g, side, row, c, r, sub, sub_level)};
    } else {
        terms[count++] = {5, Stiff_Component_Coefficient(g, side, row, 5, r, sub, sub_level)};
        terms[count++] = {10, Stiff_Component_Coefficient(g, side, row, 10, r, sub, sub_level)};
        if (layer) terms[count++] = {15, Stiff_Component_Coefficient(g, side, row, 15, r, sub, sub_level)};
        // The split into inner and outer bolts is left out for a first row in the overhang, where
        // component 51 would only return the plain k_5 again.
        split = four && g->four_bolt_method != 0 && !(row == 0 && first_row_in_overhang(model(r)));
        if (split) k5F = Stiff_Component_Coefficient(g, side, row, 51, r, sub, sub_level);
    }
    bool missing = false;
    // The negated test catches 0, -1 and NaN, while an infinite coefficient passes. All components
    // are evaluated before the check, so the list shows the error lines of each.
    for (int i = 0; i < count; ++i) missing |= !(terms[i].k > 0.001);
    if (split) missing |= !(k5F > 0.001);
    if (missing) {
        if (list) {
            if (!sub) OList_Printf(list, "%s%2d: ", Rec_Line_Prefix, row + 1);
            OList_Printf(list, "  ê  k╬\\eff,%d╬r = ???\n"_cp, row + 1);
        }
        return -1;
    }
    if (!splice) {
        // The components act in series, so flexibilities add: 5, 20, 10 and 8 mm give 0.2 + 0.05 +
        // 0.1 + 0.125 = 0.475 and k_eff = 2.11 mm.
        for (int i = 0; i < count; ++i) S += reciprocal(terms[i].k);
        sum = "▓(1/k╬\\i,%d╬r) = 1/k╬\\3╬r + 1/k╬\\4╬r + 1/k╬\\5╬r + 1/k╬\\10╬r"_cp;
    } else {
        // The splice terms are read by position: 0 is k_5, 1 is k_10 and 2 the layer when present.
        // Inserting a term above would shift them.
        const double k5 = terms[0].k, k10 = terms[1].k;
        if (split) {
            // Inner and outer bolts are two parallel paths, each made of two plates and a bolt
            // pair in series. With k_5 = 10, k_5F = 5 and k_10 = 8, a = 0.325 and b = 0.525, so S
            // = 1 / (3.08 + 1.90) = 0.201.
            const double a = 2 * reciprocal(k5) + reciprocal(k10), b = 2 * reciprocal(k5F) + reciprocal(k10);
            // If one path has no flexibility at all, the parallel pair is rigid and S is 0; the
            // test avoids dividing by that zero.
            S = a > 0 && b > 0 ? 1 / (1 / a + 1 / b) : 0.0;
            sum = "▓(1/k╬\\i,%d╬r) = 1 / (1/(2/k╬\\5,S╬r+1/k╬\\10╬r) + 1/(2/k╬\\5,F╬r+1/k╬\\10╬r))"_cp;
        } else if (four) {
            // Both end plates count once each, and the four bolts are two pairs side by side,
            // which halves the bolt flexibility.
            S = 2 * reciprocal(k5) + reciprocal(k10) / 2;
            sum = "▓(1/k╬\\i,%d╬r) = 1/k╬\\5╬r + 1/k╬\\5╬r + 1/(2"_cp;
            sum += Rec_Times_Sign;
            sum += "k╬\\10╬r)"_cp;
        } else {
            S = 2 * reciprocal(k5) + reciprocal(k10);
            sum = "▓(1/k╬\\i,%d╬r) = 1/k╬\\5╬r + 1/k╬\\5╬r + 1/k╬\\10╬r"_cp;
        }
        if (layer) {
            S += reciprocal(terms[2].k);
            sum += " + 1/k╬\\15╬r"_cp;
        }
    }
    const bool rigid = splice ? S <= 1e-8 : S <= 0.001;
    const double k_eff = rigid ? STIFF_INFINITE : 1 / S;
    if (list) {
        if (!sub) {
            OList_Printf(list, "%s%2d: ", Rec_Line_Prefix, row + 1);
            const char *sep = "";
            for (int i = 0; i < count; ++i) {
                if (infinite(terms[i].k)) continue;
                OList_Printf(list, "%sk╬\\%d╬r = %.2lf mm"_cp, sep, terms[i].component, terms[i].k);
                sep = ",  ";
            }
        } else {
            OList_Printf(list, "%s", Rec_Line_Prefix);
            // The text itself is the format and holds exactly one integer conversion for the row
            // number. A percent sign in an added term would read an argument that is not passed.
            OList_Printf(list, sum.c_str(), row + 1);
            OList_Printf(list, " = %.3lf", S);
        }
        if (rigid)
            OList_Printf(list, "  ê  k╬\\eff,%d╬r = 1 / ▓(1/k╬\\i,%d╬r) = ý\n"_cp, row + 1, row + 1);
        else
            OList_Printf(list, "  ê  k╬\\eff,%d╬r = 1 / ▓(1/k╬\\i,%d╬r) = %.3lf mm\n"_cp, row + 1, row + 1, k_eff);
    }
    return k_eff;
}

// Weights each row's lever by its stiffness, so stiff and distant rows pull z_eq towards them. Two
// rows of 2 mm at 400 and 300 give 500000 / 1400 = 357.1 mm. Returns -1 when a row has a missing
// coefficient or nothing is left to divide by.
double Stiff_Equivalent_Lever_Arm(const Anschluss_Geometry *g, int side, const Anschluss_Side_Result *r,
                                  FILE *list, int level) {
    if (!g || !r) return -1;
    if (level < 1) list = nullptr;
    const int n = tension_rows(g, r);
    if (list) {
        OList_Printf(list, "%s", Rec_Line_Prefix);
        OList_Printf(list, "%s", "╬H"_cp);
        OList_Printf(list, "%s", "äquivalenter innerer Hebelarm╬r "_cp);
    }
    double top = 0, bottom = 0;
    bool failed = false;
    FILE *rows = list && level >= 2 ? list : nullptr;
    if (rows) OList_Printf(list, "\n");
    OList_Indent in(rows, true);
    // the rows' values, listed under the formula where the rows' derivation is not printed
    std::string values;
    for (int i = 0; i < n && !failed; ++i) {
        const double k = Stiff_Row_Coefficient(g, side, i, r, rows, rows ? 1 : 0);
        // The limit -0.001 separates the -1 of a failed row from the 0 of an inactive one, which
        // takes part without effect.
        failed = k < -0.001;
        if (failed || infinite(k)) continue;
        const double h = r->row_lever[i];
        top += k * h * h;
        bottom += k * h;
        char row[120];
        std::snprintf(row, sizeof row, "%sh╬\\%d╬r = %.1lf mm, k╬\\eff,%d╬r = %.3lf mm"_cp, values.empty() ? "" : ";  ",
                      i + 1, h, i + 1, k);
        values += row;
    }
    // Covers the case of no rows, of inactive rows alone and of levers that cancel, and so
    // protects the division in the next step.
    failed |= bottom <= 0.001;
    const double z_eq = failed ? -1 : top / bottom;
    if (list) {
        if (rows) OList_Printf(list, "%s", Rec_Line_Prefix);
        OList_Printf(list, "z╬\\eq╬r = ▓(k╬\\eff,r╬r%sh╬\\r╬r²) / ▓(k╬\\eff,r╬r%sh╬\\r╬r)"_cp, Rec_Times_Sign,
                     Rec_Times_Sign);
        if (rows && !failed && top < 1e5 && bottom < 1e5) OList_Printf(list, " = %.1lf / %.1lf", top, bottom);
        if (failed)
            OList_Printf(list, " = ???\n");
        else
            OList_Printf(list, " = %.2lf mm\n", z_eq);
        if (!rows && !failed && !values.empty()) OList_Printf(list, "%smit %s\n", Rec_Line_Prefix, values.c_str());
    }
    return z_eq;
}

// Returns z and splits it at the beam axis into e_t on the tension side and e_c on the compression
// side. Both outputs are optional and are set to 0 first, so an early return leaves no stale
// values.
double Stiff_Lever_Arm(const Anschluss_Geometry *g, int side, const Anschluss_Side_Result *r, double *e_t,
                       double *e_c, FILE *list, int level) {
    if (e_t) *e_t = 0;
    if (e_c) *e_c = 0;
    if (!g || !r) return 0;
    const Anschluss_Side &s = model(r);
    const Profile_Record &beam = s.face_section;
    const double h_b = beam.h, t_fo = beam.t_o, t_fu = beam.t_u;
    const double a = r->stiffness_in.axis_depth;
    FILE *text = list && level >= 2 ? list : nullptr;
    double z = 0, compression = 0;
    switch (s.connection_type) {
    case ANSCHLUSS_WELDED:
        // The arm runs between the flange centres: h_b = 300 with 10 mm flanges gives 290. With
        // the axis at 150, compression is 145 and e_t at the end becomes 145.
        z = h_b - t_fo / 2 - t_fu / 2;
        compression = h_b - a - t_fu / 2;
        if (text) {
            OList_Printf(text, "%sInnerer Hebelarm", Rec_Line_Prefix);
            OList_Printf(text, " für einen geschweißten Anschluss: z = %.1lf mm\n"_cp, z);
        }
        break;
    case ANSCHLUSS_CLEATS: {
        const Cleat c = cleat(s);
        // From the bolt row in the upper cleat's column leg to mid-thickness of the lower cleat
        // leg: 300 + 100 - 40 + 5 = 365 mm.
        z = h_b + c.l_1 - c.e_1 + c.t_1 / 2;
        compression = h_b - a + c.t_1 / 2;
        if (text) {
            OList_Printf(text, "%sInnerer Hebelarm", Rec_Line_Prefix);
            OList_Printf(text, " für einen geschraubten Anschluss mit Flanschwinkeln: z = %.1lf mm\n"_cp, z);
        }
        break;
    }
    case ANSCHLUSS_END_PLATE: {
        const int n = tension_rows(g, r);
        const double h_po = s.end_plate_overhang_top, e_o = s.edge_top;
        const double haunch = r->stiffness_in.haunch;
        const double p_12 = s.pitch[0];
        const double t = ConnGeo_Half_Depth(t_fu, haunch);
        // Without tension rows there is no row position to measure from, so the arm and both
        // distances come straight from the beam geometry. The direct return keeps the common
        // assignment at the end from overwriting them.
        if (r->force_kind == 1 || n == 0) {
            double top = 0, bottom = 0;
            z = ConnGeo_Inner_Lever_Arm(&beam, h_po, haunch, &top, &bottom, text, level);
            if (e_t) *e_t = top;
            if (e_c) *e_c = bottom;
            return z;
        }
        if (text) OList_Printf(text, "%sInnerer Hebelarm für einen geschraubten Stirnblechanschluss"_cp, Rec_Line_Prefix);
        // The indent must last until the branch ends but start after its heading, which differs by
        // case. Holding it in an optional allows that, and the lambda opens it at most once.
        std::optional<OList_Indent> in;
        auto indent = [&] {
            if (!in) in.emplace(text, true);
        };
        // A nonzero global switch skips the equivalent lever arm from the start; otherwise the
        // same approximation serves as fallback when that arm cannot be found.
        bool approximate = Stiff_Approx_Lever_Arm != 0;
        bool headed = false;
        if (n == 1) {
            z = h_b + h_po - e_o - t_fu / 2;
            if (text) {
                OList_Printf(text, " mit 1 Zug-Schraubenreihe:\n");
                indent();
                OList_Printf(text, "%sz = h╬\\b╬r + h╬\\po╬r - e╬\\o╬r - t╬\\b,fu╬r/2 = %.1lf mm\n"_cp, Rec_Line_Prefix, z);
            }
        } else if (n == 2 && h_po > e_o) {
            // With a row above and one below the flange, the tension force is taken midway between
            // them: h_b = 300, h_po = 80, e_o = 40, p_12 = 100 and t = 5 give 285 mm.
            z = h_b + h_po - e_o - p_12 / 2 - t;
            if (text) {
                OList_Printf(text, " mit Überstand und 2 Zug-Schraubenreihen:\n"_cp);
                indent();
                OList_Printf(text, "%sz = h╬\\b╬r + h╬\\po╬r - e╬\\o╬r - t╬\\b,fu╬r/2 - p╬\\1-2╬r/2 = %.1lf mm\n"_cp,
                             Rec_Line_Prefix, z);
            }
        } else {
            if (!approximate) {
                if (text) {
                    OList_Printf(text, " mit %d Zug-Schraubenreihen:\n", n);
                    indent();
                    headed = true;
                }
                const double z_eq = Stiff_Equivalent_Lever_Arm(g, side, r, text, level);
                if (z_eq >= 0.001)
                    z = z_eq;
                else
                    approximate = true;
            }
            if (approximate) {
                // Ends the open title line if the heading with the row count was not written, so
                // that the approximation starts on its own line.
                if (text && !headed) OList_Printf(text, "\n");
                indent();
                // At this point n is 2 without a usable overhang, or at least 3. Two rows are
                // reduced to the first row alone, more rows to the middle of the first two.
                if (n < 3) {
                    z = h_b - t + h_po - e_o;
                    if (text) {
                        OList_Printf(text, "%snäherungsweise mit 1 Zug-Schraubenreihe: "_cp, Rec_Line_Prefix);
                        OList_Printf(text, "z = h╬\\b╬r + h╬\\po╬r - e╬\\o╬r - t╬\\b,fu╬r/2 = %.1lf mm\n"_cp, z);
                    }
                } else {
                    z = h_b + h_po - e_o - p_12 / 2 - t;
                    if (text) {
                        OList_Printf(text, "%snäherungsweise mit 2 Zug-Schraubenreihen: "_cp, Rec_Line_Prefix);
                        OList_Printf(text, "z = h╬\\b╬r + h╬\\po╬r - e╬\\o╬r - t╬\\b,fu╬r/2 - p╬\\1-2╬r/2 = %.1lf mm\n"_cp,
                                     z);
                    }
                }
            }
        }
        compression = h_b - a - t;
        break;
    }
    default:
        return 0;
    }
    if (e_c) *e_c = compression;
    // Derived from z, so e_t + e_c = z holds for each type that reaches this point, even where z
    // comes from the equivalent arm.
    if (e_t) *e_t = z - compression;
    return z;
}

// Replaces the rows by one spring at z_eq with the same effect: rows of 2 mm at 400 and 300 give
// 1400 / 357.1 = 3.92 mm. Returns 0 for failure, which the caller must not take for a rigid joint.
double Stiff_Equivalent_Coefficient(const Anschluss_Geometry *g, int side, const Anschluss_Side_Result *r,
                                    FILE *list, int level) {
    if (!g || !r || model(r).connection_type != ANSCHLUSS_END_PLATE) return 0;
    if (level < 1) list = nullptr;
    const Anschluss_Side &s = model(r);
    const int n = tension_rows(g, r);
    if (list) {
        const bool four = g->four_bolt_method != 0 && s.bolts_per_row == 4;
        OList_Printf(list, "%säquivalenter Steifigkeitskoeffizient für %d Zug-Schraubenreihen:\n"_cp, Rec_Line_Prefix,
                     four ? Anschluss_Side_Rows(&s) : n);
    }
    OList_Indent in(list, level > 1);
    double sum = 0;
    for (int i = 0; i < n; ++i) {
        const double k = Stiff_Row_Coefficient(g, side, i, r, list, level);
        if (k < -0.001) {
            // Stops at the first failed row. The lever arm below walks the same rows and meets the
            // same failure, so the function ends with its message and 0.
            sum = 0;
            break;
        }
        sum += k * r->row_lever[i];
    }
    // Level 1 keeps the row derivations from being printed a second time; they were already listed
    // in the loop above.
    const double z_eq = Stiff_Equivalent_Lever_Arm(g, side, r, list, 1);
    if (!(z_eq > 0.001)) {
        if (list)
            OList_Printf(list, "%säquivalenter Steifigkeitskoeffizient k╬\\eq╬r╬H nicht ermittelbar %s\n"_cp,
                         Rec_Line_Prefix, Rec_Verdict_Red_Marks());
        return 0;
    }
    const double k_eq = sum / z_eq;
    if (list) {
        OList_Printf(list, "%säquivalenter Steifigkeitskoeffizient "_cp, Rec_Line_Prefix);
        if (infinite(k_eq))
            OList_Printf(list, "k╬\\eq╬r = ý"_cp);
        else
            OList_Printf(list, "k╬\\eq╬r = ▓(k╬\\eff,r╬r%sh╬\\r╬r) / z╬\\eq╬r = %.3lf mm"_cp, Rec_Times_Sign, k_eq);
        OList_Printf(list, "\n");
    }
    return k_eq;
}

namespace {

// The sum of the reciprocal coefficients of a side with its sum line; `ok` false when a coefficient
// is missing.
struct Coefficient_Sum {
    double S = 0;
    bool ok = true;
    bool several_rows = false;  // an end plate with several tension rows: z is z_eq
};

Coefficient_Sum coefficient_sum(const Anschluss_Geometry *g, int side, const Anschluss_Side_Result *r, FILE *list,
                                int level) {
    Coefficient_Sum out;
    const Anschluss_Side &s = model(r);
    FILE *sum_line = list && level >= 2 ? list : nullptr;
    // Fetches a component and records a missing one in out.ok without stopping, so the remaining
    // components are still computed and listed. Infinite values count as present.
    auto k = [&](int component, int row = 0) {
        const double v = Stiff_Component_Coefficient(g, side, row, component, r, list, level);
        out.ok &= v > 0.001;
        return v;
    };
    if (g->kind == ANSCHLUSS_KIND_SPLICE) {
        const int n = tension_rows(g, r);
        if (n > 1) {
            out.several_rows = true;
            const double k_eq = Stiff_Equivalent_Coefficient(g, side, r, list, level);
            out.ok &= k_eq > 0.001;
            if (!out.ok) return out;
            out.S = reciprocal(k_eq);
            if (sum_line) {
                OList_Printf(list, "%s", Rec_Line_Prefix);
                OList_Printf(list, "%s", "Summe der Steifigkeitskoeffizienten ");
                OList_Printf(list, "▓(1/k╬\\i╬r) = 1/k╬\\eq╬r = %.3lf mm╬/-1╬r\n"_cp, out.S);
            }
        } else {
            const double k5 = k(5), k10 = k(10);
            const bool four = s.bolts_per_row == 4 && row_bolts(r, 0) == 4;
            // Repeats the rule of Stiff_Row_Coefficient for a single row, and the two have to stay
            // alike. There is no layer term here because the stiffness calculation turns such
            // joints away beforehand.
            const bool split = four_bolt_row(g, r, 0) && !first_row_in_overhang(s);
            double k5F = 0;
            if (split) k5F = k(51);
            if (!out.ok) return out;
            std::string text;
            if (split) {
                const double a = 2 * reciprocal(k5) + reciprocal(k10), b = 2 * reciprocal(k5F) + reciprocal(k10);
                out.S = a > 0 && b > 0 ? 1 / (1 / a + 1 / b) : 0.0;
                text = "▓(1/k╬\\i╬r) = 1 / (1/(2/k╬\\5,S╬r+1/k╬\\10╬r) + 1/(2/k╬\\5,F╬r+1/k╬\\10╬r)) = %.3lf mm╬/-1╬r\n"_cp;
            } else if (four) {
                out.S = 2 * reciprocal(k5) + reciprocal(k10) / 2;
                text = "▓(1/k╬\\i╬r) = 1/k╬\\5╬r + 1/k╬\\5╬r + 1/(2"_cp;
                text += Rec_Times_Sign;
                text += "k╬\\10╬r) = %.3lf mm╬/-1╬r\n"_cp;
            } else {
                out.S = 2 * reciprocal(k5) + reciprocal(k10);
                text = "▓(1/k╬\\i╬r) = 1/k╬\\5╬r + 1/k╬\\5╬r + 1/k╬\\10╬r"_cp;
                text += " = %.3lf mm╬/-1╬r\n"_cp;
            }
            if (sum_line) {
                OList_Printf(list, "%s", Rec_Line_Prefix);
                OList_Printf(list, "%s", "Summe der Steifigkeitskoeffizienten ");
                OList_Printf(list, text.c_str(), out.S);
            }
        }
        return out;
    }
    // Beam to column: the column web panel counts only where the two panel moments differ.
    double k1 = STIFF_INFINITE;
    // With equal panel moments the marker stays in k1, its reciprocal is 0, and the printed sum
    // leaves the term out.
    if (std::fabs(r->m_j1 - r->m_j2) > 0.001) k1 = k(1);
    const double k2 = k(2);
    double rest = 0;
    std::string tail;
    char buf[200];
    switch (s.connection_type) {
    case ANSCHLUSS_WELDED:
        rest = reciprocal(k(3));
        tail = " + 1/k╬\\3╬r = %.3lf mm╬/-1╬r\n"_cp;
        break;
    case ANSCHLUSS_END_PLATE:
        if (tension_rows(g, r) <= 1) {
            for (int c : {3, 4, 5, 10}) rest += reciprocal(k(c));
            tail = " + 1/k╬\\3╬r + 1/k╬\\4╬r + 1/k╬\\5╬r + 1/k╬\\10╬r = %.3lf mm╬/-1╬r\n"_cp;
        } else {
            out.several_rows = true;
            // The several rows are already merged into one spring, so components 3, 4, 5 and 10
            // must not be added again.
            const double k_eq = Stiff_Equivalent_Coefficient(g, side, r, list, level);
            out.ok &= k_eq > 0.001;
            rest = reciprocal(k_eq);
            tail = " + 1/k╬\\eq╬r = %.3lf mm╬/-1╬r\n"_cp;
        }
        break;
    case ANSCHLUSS_CLEATS:
        for (int c : {3, 4, 6, 10}) rest += reciprocal(k(c));
        // Shear counts twice and bearing four times, as the printed formula shows: k_11 = 3 and
        // k_12 = 1.5 add 0.67 + 2.67 to the sum, which often outweighs the other terms.
        rest += 2 * reciprocal(k(11)) + 4 * reciprocal(k(12));
        std::snprintf(buf, sizeof buf, " + 1/k╬\\3╬r + 1/k╬\\4╬r + 1/k╬\\6╬r + 1/k╬\\10╬r + 2%s1/k╬\\11╬r + 4%s1/k╬\\12╬r"_cp,
                      Rec_Times_Sign, Rec_Times_Sign);
        tail = buf;
        // Appended after snprintf on purpose: inside the buffer's format the number conversion
        // would be consumed there, whereas it must survive for the final print of S.
        tail += " = %.3lf mm╬/-1╬r\n"_cp;
        break;
    default:
        out.ok = false;
        return out;
    }
    // Checked after the whole joint type has been evaluated, so the list holds the error line of
    // each failed component before the sum is given up.
    if (!out.ok) return out;
    out.S = reciprocal(k1) + reciprocal(k2) + rest;
    if (sum_line) {
        OList_Printf(list, "%s", Rec_Line_Prefix);
        OList_Printf(list, "%s", "Summe der Steifigkeitskoeffizienten ");
        OList_Printf(list, "%s", "▓(1/k╬\\i╬r) = "_cp);
        OList_Printf(list, "%s", infinite(k1) ? "1/k╬\\2╬r"_cp : "1/k╬\\1╬r + 1/k╬\\2╬r"_cp);
        OList_Printf(list, tail.c_str(), out.S);
    }
    return out;
}

} // namespace

// Returns 1 when a coefficient, lever arm or stiffness cannot be found, and 0 otherwise, including
// cases where no stiffness is determined. Only some of the 0 paths write the results: for an
// unsuitable force kind or a separating layer the stored values stay as they were.
int Stiff_Rotational_Stiffness(const Anschluss_Record *rec, int side, Anschluss_Result_Array *results, FILE *list,
                               int level) {
    if (!rec || !results || side < 0 || side > 1) return 0;
    if (level < 1) list = nullptr;
    const Anschluss_Geometry *g = &rec->geometry;
    Anschluss_Side_Result *r = &results->side[side];
    const Anschluss_Side &s = r->side_model;
    if (r->force_kind == 1 || r->force_kind == 2) {
        if (list)
            OList_Printf(list, "%sDie Rotationssteifigkeit wird nur für biegebeanspruchte Verbindungen ermittelt %s\n"_cp,
                         Rec_Line_Prefix, Rec_Verdict_Purple_Marks());
        return 0;
    }
    if (s.connection_type == ANSCHLUSS_END_PLATE && s.layer_type > 0) {
        if (list)
            OList_Printf(list,
                         "%sDie Rotationssteifigkeit wird bei Anordnung einer thermischen Trennschicht nicht ermittelt %s\n"_cp,
                         Rec_Line_Prefix, Rec_Verdict_Purple_Marks());
        return 0;
    }
    // Design values: the moment about the centre of compression and the axial force of the beam.
    double e_c = 0;
    double z = Stiff_Lever_Arm(g, side, r, nullptr, &e_c, nullptr, 0);
    const double alpha = s.beam_angle * kRadPerDeg;
    // Shifts the compression point by the rise of an inclined beam across the end plate thickness;
    // at angle 0 the term vanishes.
    if (s.connection_type == ANSCHLUSS_END_PLATE) e_c -= std::tan(alpha) * s.end_plate.t;
    const bool about_compression_point = g->axial_force_ignored != 0;
    // Moves the moment from the beam axis to the centre of compression: 100 kNm with e_c = 150 mm
    // and n_d = -200 kN becomes 130 kNm. If the axial force is ignored, the plain moment is used.
    double M_Ed = about_compression_point ? std::fabs(r->m_d) : std::fabs(r->m_d - e_c * r->n_d);
    // Moments are in Nmm, so anything below 0.1 kNm counts as unloaded, which later leads to mu =
    // 1 and no rotation.
    if (M_Ed < 1e5) M_Ed = 0;
    const bool axial_check = rec->loads.kind != 3;
    const double N_b = axial_check ? std::fabs(r->n_d * std::cos(alpha) + r->v_d * std::sin(alpha)) : 0.0;

    if (list) OList_Printf(list, "%s╬HSteifigkeitskoeffizienten\n"_cp, Rec_Line_Prefix);
    const Coefficient_Sum sum = coefficient_sum(g, side, r, list, level);
    if (!sum.ok) {
        Rec_Line_Calc_Error(list, "der Steifigkeitskoeffizienten");
        return 1;
    }
    // k_eq was formed with z_eq, so the stiffness has to use the same arm. The value from
    // Stiff_Lever_Arm may rest on the two-row rule or the approximation instead.
    if (sum.several_rows) z = Stiff_Equivalent_Lever_Arm(g, side, r, nullptr, 0);
    if (!(z > 0.001)) {
        Rec_Line_Calc_Error(list, "der Rotationssteifigkeit");
        return 1;
    }
    const double E = s.beam.mat.E;
    if (list) OList_Printf(list, "%s╬HRotationssteifigkeit\n"_cp, Rec_Line_Prefix);
    // A sum this small means practically no flexibility. Leaving here avoids the division by S and
    // stores the infinite marker with zero rotation, whatever the moment resistance is.
    if (sum.S < 0.001) {
        if (list) {
            OList_Printf(list, "%sS╬\\j,Rd╬r = S╬\\j,ini╬r = (E%sz²) / (ã %s ▓(1/k╬\\i╬r)) = ý"_cp, Rec_Line_Prefix,
                         Rec_Times_Sign, Rec_Times_Sign);
            OList_Printf(list, ",  ▓(1/k╬\\i╬r) = 0"_cp);
            OList_Printf(list, "\n");
        }
        r->s_j_ini = r->s_j = STIFF_INFINITE;
        r->phi_j = 0;
        return 0;
    }
    // E = 210000, z = 300 and a sum of 0.475 give 3.98e10 Nmm/rad, printed as about 39789 kNm/rad.
    const double S_ini = E * z * z / sum.S;
    if (!(S_ini > 0.001)) {
        Rec_Line_Calc_Error(list, "der Rotationssteifigkeit");
        return 1;
    }
    if (list) {
        OList_Printf(list, "%sAnfangsrotationssteifigkeit: S╬\\j,ini╬r = (E%sz²) / ▓(1/k╬\\i╬r) = %.1lf kNm/rad"_cp,
                     Rec_Line_Prefix, Rec_Times_Sign, S_ini * 1e-6);
        if (sum.several_rows)
            OList_Printf(list, ",  z = z╬\\eq╬r = %.1lf mm"_cp, z);
        else
            OList_Printf(list, ",  z = %.1lf mm", z);
        if (level == 1) OList_Printf(list, ",  ▓(1/k╬\\i╬r) = %.3lf mm╬/-1╬r"_cp, sum.S);
        OList_Printf(list, "\n");
    }
    const double M_Rd = r->m_j_rd;
    // mu divides by M_Rd, so without a resistance the calculation ends here. The initial stiffness
    // is still valid and is kept, while s_j and phi_j are set to 0.
    if (M_Rd < 0.001) {
        if (list) {
            OList_Printf(list, "%s", Rec_Line_Prefix);
            if (s.connection_type == ANSCHLUSS_END_PLATE && g->mnv_interaction) OList_Printf(list, "MNV-Interaktion: ");
            OList_Printf(list, "M╬\\j,Rd╬r = 0  ê  Rotationssteifigkeit und Verdrehung nicht ermittelbar %s\n"_cp,
                         Rec_Verdict_Purple_Marks());
        }
        r->s_j_ini = S_ini;
        r->s_j = r->phi_j = 0;
        return 0;
    }
    // The axial force of the beam against 5 % of its plastic resistance: only a notice.
    if (axial_check && list) {
        if (level >= 2) {
            OList_Printf(list, "%sBiegemomente im Anschluss", Rec_Line_Prefix);
            if (about_compression_point) OList_Printf(list, " ╬Sbzgl. des Druckpunkts╬r"_cp);
            OList_Printf(list, ": M╬\\j,Ed╬r = %.2lf kNm,  M╬\\j,Rd╬r = %.2lf kNm\n"_cp, M_Ed * 1e-6, M_Rd * 1e-6);
        }
        if (N_b > 0.1) {
            const double gamma_M0 = rec->safety.gamma[0];
            const double N_pl = gamma_M0 > 0 ? s.beam.A * s.beam.mat.fy / gamma_M0 : 0.0;
            const bool more = level >= 2;
            if (more) {
                OList_Printf(list, "%s", Rec_Line_Prefix);
                OList_Printf(list, "%s", "Normalkraft im Träger: N╬\\b,Ed╬r"_cp);
                if (std::fabs(s.beam_angle) < 0.001)
                    OList_Printf(list, "%s", " = N╬\\d╬r"_cp);
                else
                    OList_Printf(list, " = N╬\\d╬r%scos(║) + V╬\\d╬r%ssin(║)"_cp, Rec_Times_Sign, Rec_Times_Sign);
                OList_Printf(list, " = %.2lf kN\n", N_b * 0.001);
            }
            OList_Indent in(list, more);
            OList_Printf(list, "%s|N╬\\b,Ed╬r| = %.2lf kN  %s  5%%%sN╬\\pl,Rd╬r = %.2lf kN"_cp, Rec_Line_Prefix, N_b * 0.001,
                         OList_Compare_Sign(float(N_b), float(0.05 * N_pl)), Rec_Times_Sign, 0.05 * N_pl * 0.001);
            if (N_b <= 0.05 * N_pl + 0.001)
                OList_Printf(list, "  %s", Rec_Verdict_Ok_Purple());
            else
                OList_Printf(list, "  ê  Rotationssteifigkeit ggf. ungenau %s"_cp, Rec_Verdict_Purple_Marks());
            OList_Printf(list, "\n");
            if (more)
                OList_Printf(list, "%s  mit  N╬\\pl,Rd╬r = A╬\\b╬r%sf╬\\yb╬r / └╬\\M0╬r = %.2lf kN\n"_cp, Rec_Line_Prefix,
                             Rec_Times_Sign, N_pl * 0.001);
        }
    }
    // Stiffness ratio mu (EN 1993-1-8 Table 6.8). An unloaded joint keeps its initial stiffness
    // (6.3.1(4)): it never reads as pinned.
    double mu = 1;
    if (M_Ed > 0.1) {
        // Up to two thirds of the resistance mu stays 1. At that limit 1.5 M_Ed / M_Rd is also 1,
        // so the stiffness drops without a jump.
        if (M_Ed > 2.0 / 3.0 * M_Rd + 0.001) {
            const double psi = s.connection_type == ANSCHLUSS_CLEATS ? 3.1 : 2.7;
            // For M_Ed = 90 and M_Rd = 100 the base is 1.35, giving mu = 2.25 with exponent 2.7
            // and 2.54 with the 3.1 for cleats.
            mu = std::pow(1.5 * M_Ed / M_Rd, psi);
            if (list)
                OList_Printf(list,
                             "%s|M╬\\j,Ed╬r| = %.2lf kNm  >  2/3 M╬\\j,Rd╬r = %.2lf kNm  ê  ã = ((1.5%sM╬\\j,Ed╬r) / "
                             "M╬\\j,Rd╬r)╬/©╬r = %.3lf,  © = %.1lf\n"_cp,
                             Rec_Line_Prefix, M_Ed * 1e-6, 2.0 / 3.0 * M_Rd * 1e-6, Rec_Times_Sign, mu, psi);
        } else if (list) {
            OList_Printf(list, "%s|M╬\\j,Ed╬r| = %.2lf kNm  ¾  2/3 M╬\\j,Rd╬r = %.2lf kNm  ê  ã = %.0lf\n"_cp, Rec_Line_Prefix,
                         M_Ed * 1e-6, 2.0 / 3.0 * M_Rd * 1e-6, mu);
        }
    }
    const double S_j = S_ini / mu;
    // Continuing the example, 39789 / 2.25 is about 17700 kNm/rad, and 90 kNm then turn the joint
    // by 0.0051 rad. The list shows this as 0.291°, but the stored value stays in radians.
    const double phi = M_Ed / S_j;
    if (list) {
        OList_Printf(list, "%sRotationssteifigkeit: S╬\\j,Rd╬r = S╬\\j,ini╬r / ã = %.1lf kNm/rad"_cp, Rec_Line_Prefix,
                     S_j * 1e-6);
        OList_Printf(list, "\n");
        if (phi > 1e-8)
            OList_Printf(list, "%sVerdrehung: ┌╬\\j,Ed╬r = M╬\\j,Ed╬r / S╬\\j,Rd╬r = %.3lf°\n"_cp, Rec_Line_Prefix,
                         phi * kDegPerRad);
    }
    // The results are written together at the very end, so a run that fails above leaves the
    // earlier values of the side untouched.
    r->s_j_ini = S_ini;
    r->s_j = S_j;
    r->phi_j = phi;
    return 0;
}
