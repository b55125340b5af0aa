// The connection data check's bolt spacings and edge distances of one side: lateral distances at
// beam and column, the T-stub model of the overhang rows, bolts to welds, EN 1993-1-8 Table 3.3
// spacings, distances between stiffening elements, flange cleats, tension strap, splice plates.
#include "anschluss_check_steps.h"

#include "anschluss_record.h"
#include "bolt_check.h"
#include "conn_geometry.h"
#include "gk_formulas.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "program_state.h"
#include "rec_version.h"
#include "verdict_lines.h"
#include "vexowin_msg.h"
#include "num_constants.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Turns a weld's throat a into the leg a fillet weld takes up on the plate: a = 5 mm gives 5 *
// 1.414 = 7.07 mm.
const double kRoot2 = 1.4142135623730951;
const char *const kDoubt = "Die Gültigkeit des Verfahrens ist nicht gewährleistet"_cp;

// What one side's spacing checks found, with the switches they share.
struct Side_Check {
    // May be null: each OList_Printf in these functions sits behind a test of it, while findings
    // that set error or show a box do not depend on it.
    FILE *list;
    // mode is a copy of geometry_switch_g. In mode 1 a minimum not met is an error and an exceeded
    // maximum a notice; mode 2 turns most findings into notices and has boxes set to 0 by the
    // caller.
    int level, boxes, mode;
    bool error = false;       // result 1
    bool notice = false;      // no "ok" line
    bool subheading = false;  // sub-headings written: every checked value is listed
};

// The minima and maxima found by the Bolt_Check_Spacing calls of one block.
struct Spacing_Block {
    const Fastener_Record *f;
    // Thickness handed to the spacing check: the thinner of the two parts the callers pair up.
    // strap_spacings changes it for one call and puts it back.
    double t;
    int weathering;
    // Only ever gains bits, so summary has to come after the last spacing call of the block.
    int found = 0;  // bit 1 a minimum not met, bit 2 a maximum exceeded
};

// Callers pass 0 for e or p when a call concerns only the other one. in_force_direction is 1 for
// distances along the force and 0 for those across it.
void spacing(Side_Check &c, Spacing_Block &b, const char *label, double e, double p, int in_force_direction) {
    // The or keeps earlier findings when a later distance passes. The listing of every value hangs
    // on c.subheading, so subheading has to run before the block's first call here.
    b.found |= Bolt_Check_Spacing(b.f, b.t, e, p, in_force_direction, b.weathering, label, c.list, 0,
                                  c.subheading ? 1 : 0, c.level > 0 ? 1 : 0);
}

// A sub-heading of the spacing blocks (not in spacing mode 2), after 0.3 of space when the side
// already has an error.
void subheading(Side_Check &c, const char *text) {
    // Returning here leaves c.subheading as it was. Once set, it stays set for the rest of the
    // side: later blocks list every value too, and the closing "ok" line is dropped.
    if (c.mode == 2 || !c.list || c.level <= 0) return;
    if (c.error) OList_Add_Space_Before(0.3);
    OList_Printf(c.list, "%s%s\n", Rec_Line_Prefix, text);
    c.subheading = true;
}

// The end of a spacing block: the notes on maxima and minima by spacing mode, the side's text.
void summary(Side_Check &c, const Spacing_Block &b, const char *side_text, const char *box) {
    // The bits are independent: found = 3 means both a minimum not met and a maximum exceeded, and
    // mode 1 then writes both notes.
    const bool min = b.found & 1, max = b.found & 2;
    FILE *list = c.list;
    // Modes other than 1 and 2 pass through without any effect, so the findings in b.found then
    // change neither the result nor the "ok" line.
    if (c.mode == 1) {
        if (max && list) {
            OList_Printf(list, "%s\xCESMaximale Rand- und Lochabst\x84nde sollten zur Vermeidung von Korrosion ", Rec_Line_Prefix);
            OList_Printf(list, "sowie zur Verhinderung lokalen Beulens eingehalten werden.\n");
        }
        if (max) c.notice = true;
        if (min) {
            if (list) {
                OList_Printf(list, "%s\xCESMinimale Rand- und Lochabst\x84nde m\x81ssen immer eingehalten werden %s\n",
                             Rec_Line_Prefix, Rec_Verdict_Red_Marks());
                OList_Printf(list, "%s%s %s\n", Rec_Line_Prefix, side_text, Rec_Verdict_Red_Marks());
            }
            // The text goes in as an argument of "%s", so a percent sign in it is printed and not
            // read as a format.
            if (c.boxes) PrintMessage("%s", box);
            c.error = true;
        }
    } else if (c.mode == 2 && min) {
        if (list)
            OList_Printf(list, "%s%s%s%s\n", Rec_Line_Prefix, Rec_Markup_Red(),
                         "Nach EC 3-1-8 sind die Grenzwerte der minimalen Rand- und Lochabstände von Schrauben einzuhalten !!"_cp,
                         Rec_Markup_Colour_End());
        c.notice = true;
    }
}

// A distance that cannot be executed: a notice with the red marks in spacing mode 2, else an
// error with its box.
void distance_finding(Side_Check &c, const char *not_executable, const char *check, const char *box) {
    if (c.mode == 2) {
        if (c.list) OList_Printf(c.list, "%s%s %s\n", Rec_Line_Prefix, not_executable, Rec_Verdict_Red_Marks());
        // Returning with notice alone keeps the side's result at 0; only the path below sets
        // error.
        c.notice = true;
        return;
    }
    if (c.list) OList_Printf(c.list, "%s%s %s\n", Rec_Line_Prefix, check, Rec_Verdict_Red_Marks());
    if (c.boxes) PrintMessage("%s", box);
    c.error = true;
}

int weathering(const Material_Record &a, const Material_Record &b) {
    // One weathering part is enough to have the whole connection checked as weathering steel.
    return Grade_Is_Weathering(a.grade) || Grade_Is_Weathering(b.grade) ? 1 : 0;
}

// Size of the head or washer a bolt needs beside a flange: the washer or the mean head width.
double bolt_seat(const Fastener_Record &f) { return std::max(f.d_p, (f.d_s + f.d_e) / 2); }

// The method's validity is in doubt: the purple hint, the flag for the verification and a notice.
void method_doubt(Side_Check &c) {
    Rec_Line_Purple_Hint(c.list, kDoubt);
    // A global that is only ever set in these functions, so a doubt found on one side still stands
    // when the other side is checked.
    Nchw_Method_Doubt_Flag = 1;
    c.notice = true;
}

// Lateral distance of the bolt axis to the edge of the beam flanges; true when it is negative.
bool beam_flange_distance(Side_Check &c, const Anschluss_Side &S, double W) {
    // The haunch flange counts only on a haunched side; its 0.0 otherwise falls under the 0.01
    // limit and is passed over, as is a beam flange without width.
    double widths[3] = {S.beam.b_o, S.beam.b_u, S.haunched ? S.haunch_flange_width : 0.0};
    double smallest = 0, largest = 0;
    bool any = false, any_real = false;
    for (double b : widths) {
        if (b <= 0.01) continue;
        // Flange width less the distance between the two bolt axes (W - 2 * edge_side), halved.
        // With b = 100, edge_side = 30 and W = 200 the axes are 140 apart, so e = (100 + 60 - 200)
        // / 2 = -20: the axis lies 20 mm outside the flange.
        const double e = (b + 2 * S.edge_side - W) / 2;
        largest = any ? std::max(largest, e) : e;
        any = true;
        // A distance of practically zero is left out of the minimum, so it cannot hide a positive
        // or negative value of another flange.
        if (std::fabs(e) > 0.001) {
            smallest = any_real ? std::min(smallest, e) : e;
            any_real = true;
        }
    }
    if (!any) return false;
    // If every flange gave practically zero, largest stands in; it lies within the tolerance, so
    // nothing is reported.
    const double delta = any_real ? smallest : largest;
    if (delta >= -0.001) return false;
    if (c.list) {
        OList_Printf(c.list,
                     "%sDer seitliche Abstand der Schraubenachse zum Rand des Trägerflanschs beträgt úe╬\\2╬r = %.1lf mm < 0.\n"_cp,
                     Rec_Line_Prefix, delta);
    }
    method_doubt(c);
    // The caller uses this to leave out bolts_to_welds, and it holds even when there is no list to
    // write to.
    return true;
}

void column_distances(Side_Check &c, const Anschluss_Geometry *g, const Anschluss_Side &S, double W) {
    const Anschluss_Column &col = g->column;
    const Profile_Record &cs = col.section;
    // Same geometry as at the beam flange, but here a distance of zero is already a finding. With
    // b_u = 200, edge_side = 30 and W = 220, e_2c = (200 + 60 - 220) / 2 = 20.
    const double e_2c = (cs.b_u + 2 * S.edge_side - W) / 2;
    if (e_2c < 0.001) {
        if (c.mode == 2) {
            if (c.list)
                OList_Printf(c.list, "%sSeitl. Schraubenabstände zum Stützenflansch nicht ausführbar (e'╬\\2╬r = %.1lf mm ¾ 0) %s\n"_cp,
                             Rec_Line_Prefix, e_2c, Rec_Verdict_Red_Marks());
            c.notice = true;
        } else {
            if (c.list)
                OList_Printf(c.list, "%sSeitl. Schraubenabstände zum Stützenflansch überprüfen (e'╬\\2╬r = %.1lf mm ¾ 0) %s\n"_cp,
                             Rec_Line_Prefix, e_2c, Rec_Verdict_Red_Marks());
            if (c.boxes) PrintMessage("Seitl. Schraubenabstände zum Stützenflansch überprüfen (e'2 = %.1lf mm ¾ 0) !"_cp, e_2c);
            c.error = true;
        }
    }
    double r_top = 0, r_bottom = 0, toe_top = 0, toe_bottom = 0;
    Profile_Root_Sizes(&cs, &r_top, &r_bottom, &toe_top, &toe_bottom);
    // The larger of the two roots governs, which gives the smaller clear distance.
    const double r_wc = std::max(r_top, r_bottom);
    double r = r_wc;
    if (col.web_plate_count > 0) {
        const double t_s = col.web_plate.t;
        // With column_flag_c at 0 the web plate pushes the root outwards by its thickness;
        // otherwise the larger of root and plate counts. For r_wc = 21 and t_s = 10 that is 31
        // against 21.
        r = col.column_flag_c == 0 ? r_wc + t_s : std::max(r_wc, t_s);
    }
    // Clear distance from the washer's edge to the root: for W = 200, edge_side = 30, d_p = 37,
    // t_w = 9 and r = 21 it is (140 - 46) / 2 - 21 = 26.
    const double e_wc = ((W - 2 * S.edge_side) - (S.bolts.d_p + cs.t_w)) / 2 - r;
    // This finding never becomes an error in any mode. Without a list it is dropped altogether,
    // which loses nothing because notice only governs the "ok" line of the list.
    if (e_wc < -0.001 && c.list) {
        OList_Printf(c.list, "%sSchraubenabstände zum Stützensteg%s überprüfen ("_cp, Rec_Line_Prefix,
                     col.web_plate_count > 0 ? " (Stegblech)" : "");
        OList_Printf(c.list, "úe╬\\wc╬r = %.1lf mm ¾ 0"_cp, e_wc);
        OList_Printf(c.list, ") %s\n", Rec_Verdict_Red_Marks());
        c.notice = true;
    }
}

// Whether the rows in an end-plate overhang fit the T-stub model of the component method.
void tstub_model(Side_Check &c, const Anschluss_Geometry *g, const Anschluss_Side &S) {
    const int n = Anschluss_Side_Rows(&S);
    const double h_p = S.end_plate.l;
    // a is the distance of the overhang row to the flange, b that of the next row on the flange's
    // other side. An unsuitable pair costs at most the "ok" line, never the result.
    auto judge = [&](double a, double b, const char *row, const char *moment) {
        if (ConnGeo_Overhang_Row_Fits_TStub(a, b)) return;
        if (c.list)
            OList_Printf(c.list, "%sT-Stummel-Modell: Abstand der %s Schraubenreihe zum Flansch %.1lf mm %s %.1lf mm.\n",
                         Rec_Line_Prefix, row, b, b > a ? ">>" : "<<", a);
        // Only switch value 0 puts the method in doubt; with other values the list merely says
        // that the calculation uses an L-stub for the moment concerned.
        if (g->geometry_switch_o == 0) {
            method_doubt(c);
        } else if (c.list) {
            OList_Printf(c.list, "%s \x88  bei %s Moment Berechnung als L-Stummel %s\n", Rec_Line_Prefix, moment,
                         Rec_Verdict_Purple_Marks());
        }
    };
    if (S.edge_top + 0.01 < S.end_plate_overhang_top) {
        const double a = S.end_plate_overhang_top - S.edge_top;
        // The pitch spans a, the flange and b: with overhang 80, edge_top 35, pitch 110 and t_o
        // 15, a = 45 and b = 110 - 15 - 45 = 50. With a single row there is no second distance,
        // and the plate length h_p takes its place.
        judge(a, n > 1 ? S.pitch[0] - S.beam.t_o - a : h_p, "zweiten", "positivem");
    }
    if (S.edge_bottom + 0.01 < S.end_plate_overhang_bottom) {
        const double a = S.end_plate_overhang_bottom - S.edge_bottom;
        // On a haunched side the lowest flange at the plate is the haunch's, so its thickness
        // separates the last two rows.
        const double t_f = S.haunched ? S.haunch_flange_thickness : S.beam.t_u;
        // n rows have n - 1 pitches, so pitch[n - 2] is the one between the last two rows.
        judge(a, n > 1 ? S.pitch[n - 2] - a - t_f : h_p, "vorletzten", "negativem");
    }
}

// Clear distances between the bolts (with their washers) and the welds at the beam; a finding
// changes neither the result nor the "ok" line.
void bolts_to_welds(Side_Check &c, const Anschluss_Side &S, double W) {
    const int n = Anschluss_Side_Rows(&S);
    // Without rows x stays unfilled and there are no minima to judge.
    if (n <= 0) return;
    double x[ANSCHLUSS_MAX_ROWS];
    Gk_Cumulative_Positions(n, x, S.edge_top, S.pitch);
    const double h_po = S.end_plate_overhang_top, h_pu = S.end_plate_overhang_bottom, h_p = S.end_plate.l;
    const double r_p = S.bolts.d_p / 2;
    const double a_o = S.weld_top.a * kRoot2, a_u = S.weld_bottom.a * kRoot2, a_w = S.weld_web.a * kRoot2;
    const Profile_Record &b = S.beam;
    double values[3] = {0, 0, 0};
    bool have[3] = {false, false, false};
    bool between = false;
    for (int i = 0; i < n; ++i) {
        // A row below the flange's outer face is measured from the inner face, a row in the
        // overhang from the outer face. With h_po = 80, t_o = 15, a_o = 7.07 and r_p = 18.5, x =
        // 145 leaves 145 - 120.57 = 24.43 and x = 35 leaves 54.43 - 35 = 19.43.
        const double e_top = x[i] >= h_po ? x[i] - (b.t_o + h_po + a_o + r_p) : (h_po - a_o - r_p) - x[i];
        const double below = h_p - x[i];
        // The mirror image for the lower flange, with below as the distance from the plate's
        // bottom edge.
        const double e_bottom = below >= h_pu ? below - (h_pu + b.t_u + a_u + r_p) : x[i] - (h_p - h_pu) - a_u - r_p;
        // The first row sets the value and later rows can only lower it; starting from the initial
        // 0 would hide that every clearance is positive.
        values[0] = i ? std::min(values[0], e_top) : e_top;
        values[1] = i ? std::min(values[1], e_bottom) : e_bottom;
        // The web weld matters only to rows strictly between the two overhangs.
        if (x[i] > h_po && below > h_pu) between = true;
    }
    // Butt welds are left out of the judgement, since the leg derived from the throat applies to
    // fillet welds.
    have[0] = S.weld_top.kind != WELD_BUTT;
    have[1] = S.weld_bottom.kind != WELD_BUTT;
    if (between && S.weld_web.kind != WELD_BUTT) {
        values[2] = (W - b.t_w) / 2 - S.edge_side - (r_p + a_w);
        // With four bolts in a row the inner one stands nearer to the web by the inner spacing.
        if (S.bolts_per_row == 4) values[2] -= S.inner_bolt_spacing;
        have[2] = true;
    }
    bool found = false;
    for (int k = 0; k < 3; ++k) found = found || (have[k] && values[k] < -0.001);
    if (!found) return;
    if (c.boxes && c.mode != 2) PrintMessage("%s", "Schraubenabstände zu den Schweißnähten überprüfen !"_cp);
    if (!c.list) return;
    OList_Printf(c.list, "%sSchraubenabstände zu den Schweißnähten überprüfen ("_cp, Rec_Line_Prefix);
    // Empty until the first value is printed, so that commas stand only between values.
    const char *separator = "";
    for (int k = 0; k < 3; ++k) {
        if (!have[k] || values[k] >= -0.001) continue;
        OList_Printf(c.list, "%s", separator);
        if (k == 0)
            OList_Printf(c.list, "úe╬\\fl,o╬r = %.1lf mm ¾ 0"_cp, values[k]);
        else if (k == 1)
            OList_Printf(c.list, "úe╬\\fl,u╬r = %.1lf mm ¾ 0"_cp, values[k]);
        else
            OList_Printf(c.list, "úe╬\\w╬r = %.1lf mm ¾ 0"_cp, values[k]);
        separator = ", ";
    }
    OList_Printf(c.list, ") %s\n", Rec_Verdict_Red_Marks());
    OList_Add_Space_Before(0.3);
}

// End and edge distances and spacings of the end plate (EN 1993-1-8 Table 3.3) and the distance
// of the bolts from the column's edge.
void end_plate_spacings(Side_Check &c, const Anschluss_Geometry *g, const Anschluss_Side &S) {
    const bool splice = g->kind == ANSCHLUSS_KIND_SPLICE;
    const Profile_Record &cs = g->column.section;
    const Plate_Record &p = S.end_plate;
    // A splice pairs the plate with a counterpart of the same thickness and material; otherwise
    // the column flange is the second part.
    const double t_2 = splice ? p.t : cs.t_u;
    const Material_Record &m_2 = splice ? p.mat : cs.mat;
    Spacing_Block b{&S.bolts, std::min(p.t, t_2), weathering(p.mat, m_2)};
    subheading(c, "\xCE_Schraubenabst\x84nde am Stirnblech");
    const double w_2 = S.bolts_per_row == 4 ? S.inner_bolt_spacing : 0.0;
    const double W = p.b;
    spacing(c, b, "horizontal:", S.edge_side, w_2, 0);
    // Distance between the innermost bolts across the axis: W = 200 and edge_side = 30 give 140
    // with two bolts in a row, and 60 with four and w_2 = 40.
    spacing(c, b, "horizontal:", 0, W - 2 * (S.edge_side + w_2), 0);
    spacing(c, b, "oben-unten:", S.edge_top, 0, 1);
    spacing(c, b, "oben-unten:", S.column_end_distance, 0, 1);
    const int n = Anschluss_Side_Rows(&S);
    // One pass for each pitch; with no row or one row the loop does not run.
    for (int i = 0; i <= n - 2; ++i) spacing(c, b, "oben-unten:", 0, S.pitch[i], 1);
    spacing(c, b, "oben-unten:", S.edge_bottom, 0, 1);
    if (!splice) {
        const double e_c = (2 * S.edge_side - p.b + cs.b_u) / 2;
        // A distance at or below this limit has already been reported by column_distances, which
        // uses the same geometry.
        if (e_c > 0.001) {
            if (c.subheading && c.list) {
                if (c.error) OList_Add_Space_Before(0.3);
                OList_Printf(c.list, "%s\xCE_Schraubenabstand vom St\x81tzenrand\n", Rec_Line_Prefix);
            }
            spacing(c, b, "horizontal:", e_c, 0, 0);
        }
    }
    summary(c, b, "Schraubenabstände am Stirnblech überprüfen"_cp, "Schraubenabstände am Stirnblech überprüfen !"_cp);
}

// Distances between the stiffening elements along the end plate (flanges and haunch flanges) and
// the rows at their levels.
void stiffening_elements(Side_Check &c, const Anschluss_Geometry *g, const Anschluss_Side &S) {
    const int n = Anschluss_Side_Rows(&S);
    const double e_o = S.edge_top, e_u = S.edge_bottom;
    const double h_po = S.end_plate_overhang_top, h_pu = S.end_plate_overhang_bottom;
    // The checks below need a row at or inside each outer flange level: either the outermost row
    // or its neighbour must lie past the overhang. If one end has none, the whole step is skipped.
    const bool reach_top = e_o > h_po + 0.001 || (n > 1 && e_o + S.pitch[0] > h_po + 0.001);
    const bool reach_bottom = e_u > h_pu + 0.001 || (n > 1 && e_u + S.pitch[std::max(n - 2, 0)] > h_pu + 0.001);
    if (!reach_top || !reach_bottom) return;

    const double phi = (g->kind == ANSCHLUSS_KIND_FRAME && g->sub_kind == 3) ? S.end_plate_inclination : 90.0;
    // Angle between the beam's cross-section and the plate. Dividing by its cosine gives lengths
    // along the plate: a beam at 10 degrees on an upright plate has kappa = 0.985, so a 15 mm
    // flange covers 15.23 mm.
    const double tilt = (90.0 - (phi + S.beam_angle)) * kRadPerDeg;
    const double kappa = std::fabs(tilt) <= 0.001 ? 1.0 : std::cos(tilt);
    const Profile_Record &b = S.beam;
    const double t_fv = S.haunch_flange_thickness;
    const double h_v = ConnGeo_Haunch_Height(S.haunch_length, S.beam_angle, S.haunch_angle, nullptr);
    const double web_span = (b.h - (b.t_o + b.t_u) / 2) / kappa;
    // t[k] is the thickness of element k counted from the top, d[k] the distance from its axis to
    // that of element k + 1, and m the number of elements.
    double t[4] = {}, d[4] = {};
    int m = 2;
    if (!S.haunched) {
        t[0] = b.t_o / kappa;
        t[1] = b.t_u / kappa;
        d[0] = web_span;
    } else if (!S.haunch_both_flanges) {
        // For sections not flagged as rolled the beam flange on the haunch side is no element of
        // its own, and the distance runs straight on to the haunch flange.
        if (!b.rolled) {
            t[0] = b.t_o / kappa;
            t[1] = t_fv;
            d[0] = web_span + b.t_u / 2 + h_v - t_fv / 2;
        } else {
            m = 3;
            t[0] = b.t_o / kappa;
            t[1] = b.t_u;
            t[2] = t_fv;
            d[0] = web_span;
            // From the beam flange's axis to that of the haunch flange: t_u = 15, t_fv = 12 and
            // h_v = 150 give 1.5 + 150 = 151.5.
            d[1] = (b.t_u - t_fv) / 2 + h_v;
        }
    } else if (!b.rolled) {
        t[0] = t[1] = t_fv;
        d[0] = b.h + 2 * h_v - t_fv;
    } else {
        m = 4;
        t[0] = t_fv;
        t[1] = b.t_o / kappa;
        t[2] = b.t_u;
        t[3] = t_fv;
        d[0] = (b.t_o - t_fv) / 2 + h_v;
        d[1] = b.h - (b.t_o + b.t_u) / 2;
        d[2] = (b.t_u - t_fv) / 2 + h_v;
    }
    // The slot after the last element is the distance to the next row: none when the last row
    // lies in the lower overhang.
    if (e_u < h_pu - 0.001) d[m - 1] = 0;
    double total = 0;
    for (int k = 0; k < m - 1; ++k) {
        // Negative distances become 0 before they are summed and handed to the row check.
        if (d[k] < 0.001) d[k] = 0;
        total += d[k];
        if (d[k] >= t[k] + 0.001) continue;
        if (c.list)
            OList_Printf(c.list, "%sAbstand zwischen den Steifen (Flansche) p╬\\st,%d-%d╬r = %.1lf mm ¾ t╬\\st╬r = %.1lf mm %s\n"_cp,
                         Rec_Line_Prefix, k + 1, k + 2, d[k], t[k], Rec_Verdict_Red_Marks());
        if (c.boxes) PrintMessage("Abstand zwischen den Steifen (Flansche) pst,%d-%d = %.1lf mm ¾ %.1lf mm"_cp, k + 1, k + 2, d[k], t[k]);
        // The findings of this function are errors in every mode; spacing mode 2 does not reduce
        // them to notices.
        c.error = true;
    }
    if (total < 0.01) c.error = true;
    // Position of the top flange's axis seen from the first row: t_o = 15, kappa = 1, h_po = 80
    // and e_o = 35 give 7.5 + 80 - 35 = 52.5.
    const double x_0 = b.t_o / (2 * kappa) + h_po - e_o;
    const double welds[4] = {};
    if (Gk_Check_Rows_At_Stiffeners(n, S.pitch, x_0, m, d, x_0, t, welds, S.bolts.d_p, c.list, c.boxes)) c.error = true;
}

void cleat_distances(Side_Check &c, const Anschluss_Geometry *g, const Anschluss_Side &S) {
    const double W = S.cleat_length, e_2 = S.edge_side;
    const double s_b = bolt_seat(S.bolts), s_c = bolt_seat(S.cleat_bolts);
    // The edge distance must hold half the seat of the bolt. With b_u = 200, e_2 = 30 and W = 180
    // it is 40, enough for a 37 mm washer that needs 18.5.
    if ((g->column.section.b_u + 2 * e_2 - W) / 2 < s_b / 2)
        distance_finding(c, "Stützenflansch: Abstände nicht ausführbar"_cp, "Stützenflansch: Abstände überprüfen"_cp,
                         "Stützenflansch: Abstände überprüfen !"_cp);
    if ((S.beam.b_o + 2 * e_2 - W) / 2 < s_c / 2)
        distance_finding(c, "Trägerflansch: Abstände nicht ausführbar"_cp, "Trägerflansch: Abstände überprüfen"_cp,
                         "Trägerflansch: Abstände überprüfen !"_cp);
    // Both bolt groups use the same side edge distance, so it has to suit the larger seat.
    if (e_2 < s_b / 2 || e_2 < s_c / 2 || S.edge_top < s_b / 2)
        distance_finding(c, "Flanschwinkel: Abstände nicht ausführbar"_cp, "Flanschwinkel: Abstände überprüfen"_cp,
                         "Flanschwinkel: Abstände überprüfen !\n"_cp);
    if (S.cleat_rows <= 0) return;

    const Profile_Record &a = S.cleat_section, &beam = S.beam;
    Spacing_Block leg{&S.bolts, std::min(a.t_w, beam.t_o), weathering(a.mat, beam.mat)};
    subheading(c, "\xCE_Schraubenabst\x84nde am Winkelschenkel 2 (St\x81tze)");
    const double w_2 = S.bolts_per_row == 4 ? S.inner_bolt_spacing : 0.0;
    spacing(c, leg, "horizontal:", e_2, w_2, 0);
    spacing(c, leg, "horizontal:", 0, W - 2 * (e_2 + w_2), 0);
    spacing(c, leg, "oben-unten:", S.edge_top, 0, 1);
    if (S.column_end_distance > 0.001) spacing(c, leg, "oben-unten:", S.column_end_distance, 0, 1);
    // Distance between the bolt rows of the cleats above and below the beam: b_o = 150, edge_top =
    // 50 and h = 300 give 2 * 100 + 300 = 500.
    spacing(c, leg, "oben-unten:", 0, 2 * (a.b_o - S.edge_top) + beam.h, 1);
    if (c.subheading && c.list)
        OList_Printf(c.list, "%s\xCE_Schraubenabst\x84nde am Winkelschenkel 1 (Tr\x84gerflansch)\n", Rec_Line_Prefix);
    // Starts with the findings of the first leg, which has no summary of its own; the single one
    // at the end speaks for both legs.
    Spacing_Block flange{&S.cleat_bolts, leg.t, leg.weathering, leg.found};
    if (Anschluss_Program_Kind > 1) {
        spacing(c, flange, "quer zur Kraftrichtung:", e_2, w_2, 0);
        spacing(c, flange, "quer zur Kraftrichtung:", 0, W - 2 * (e_2 + w_2), 0);
    }
    spacing(c, flange, "in Kraftrichtung:", S.cleat_edge, 0, 1);
    spacing(c, flange, "in Kraftrichtung:", 0, S.cleat_pitch, 1);
    summary(c, flange, "Schraubenabstände an den Winkelschenkeln überprüfen"_cp,
            "Schraubenabstände an den Winkelschenkeln überprüfen !"_cp);
}

// The bolts of the tension strap.
void strap_spacings(Side_Check &c, const Anschluss_Geometry *g, const Anschluss_Side &S) {
    const double t_z = g->strap_thickness, b_z = g->strap_width;
    Spacing_Block b{&g->strap_fastener, std::min(t_z, S.beam.t_o), weathering(g->column.section.mat, S.beam.mat)};
    subheading(c, "\xCE_Schraubenabst\x84nde an der Zuglasche");
    spacing(c, b, "seitlich:", g->strap_edge_side, 0, 0);
    const double t = b.t;
    // The distance between the bolts across the strap is checked with the strap's own thickness.
    // The smaller value has to be restored before the lengthwise checks.
    b.t = t_z;
    spacing(c, b, "seitlich:", 0, b_z - 2 * g->strap_edge_side, 0);
    b.t = t;
    spacing(c, b, "längs:"_cp, g->strap_edge_end, 0, 1);
    // Keeps the index into strap_pitch within its rows whatever count the record holds; a negative
    // count gives no pass.
    const int rows = std::clamp(g->strap_rows, 0, int(ANSCHLUSS_MAX_ROWS));
    for (int i = 0; i <= rows - 2; ++i) spacing(c, b, "längs:"_cp, 0, g->strap_pitch[i], 1);
    summary(c, b, "Schraubenabstände am Stirnblech überprüfen"_cp, "Schraubenabstände am Stirnblech überprüfen !"_cp);
}

} // namespace

// Runs the steps for one side and returns 1 if any of them set error, else 0. The steps share c,
// so their order shows in the output: an earlier error adds space before later headings, and a
// written heading makes the following values appear in full.
int Anschluss_Check_Spacings(Anschluss_Geometry *g, int side, FILE *list, int level, int boxes) {
    Anschluss_Side *s = Anschluss_Geometry_Side(g, side);
    if (!s) return 0;
    const Anschluss_Side &S = *s;
    const int type = S.connection_type;
    if (type == ANSCHLUSS_WELDED || type == ANSCHLUSS_COVER_PLATES) {
        // Only side 0 passes the check on, so a splice with cover plates is checked once and not
        // again for the other side. Welded sides have no bolts to check.
        if (side == 0 && g->kind == ANSCHLUSS_KIND_SPLICE && type == ANSCHLUSS_COVER_PLATES)
            return Anschluss_Check_Splice_Bolt_Spacing(g, list, level, boxes);
        return 0;
    }
    Side_Check c{list, level, boxes, g->geometry_switch_g};
    if (c.mode == 2) c.boxes = 0;
    const bool both = g->kind != ANSCHLUSS_KIND_SPLICE && g->sides == ANSCHLUSS_SIDES_BOTH;
    const bool headings = list && level > 0 && both;
    if (headings) OList_Printf(list, "%sSchrauben %s:\n", Rec_Line_Prefix, side == 0 ? "rechts" : "links");
    // A named object, so that the indent lasts until the function returns and covers the "ok" line
    // as well.
    const OList_Indent in(list, headings);
    const bool end_plate = type == ANSCHLUSS_END_PLATE;
    // Width that edge_side is measured in from: the end plate's width or the cleat's length.
    const double W = end_plate ? S.end_plate.b : S.cleat_length;
    bool welds_skipped = false;
    // Has to run before bolts_to_welds, which is left out when the bolt axes already lie outside a
    // beam flange.
    if (S.bolts_per_row == 2) welds_skipped = beam_flange_distance(c, S, W);
    if (g->kind != ANSCHLUSS_KIND_SPLICE) column_distances(c, g, S, W);
    if (end_plate) {
        if (!(Anschluss_Program_Kind > 1 && g->geometry_switch_o == 0)) tstub_model(c, g, S);
        if (!welds_skipped) bolts_to_welds(c, S, W);
        end_plate_spacings(c, g, S);
        stiffening_elements(c, g, S);
        if (g->strap_present) strap_spacings(c, g, S);
    } else {
        cleat_distances(c, g, S);
    }
    // Needs the side headings, so it appears only when both sides are present; a block that listed
    // its values makes it superfluous.
    if (headings && !c.error && !c.notice && !c.subheading)
        OList_Printf(list, "%s%s\n", Rec_Line_Prefix, Rec_Verdict_Ok_Purple());
    return c.error ? 1 : 0;
}
