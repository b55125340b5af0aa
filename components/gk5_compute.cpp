// The end plate in bending computed by equivalent T-stubs: the row in the overhang (with rib and
// the corresponding-row rule), every row between the flanges, groups of rows (automatic or one
// group, governing group, distribution over the rows) and the summaries of the output list.
#include "gk5_endplate.h"

#include <algorithm>
#include <cmath>

#include "column_web_common.h"
#include "gk_formulas.h"
#include "gk_frame.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "rec_version.h"
#include "safety.h"
#include "tstub.h"
#include "verdict_lines.h"

namespace {
// Multiplication sign for the printed formulas; it never enters a calculation.
const char *const kDot = Rec_Times_Sign;
// a fillet-weld throat a reduces a distance by 0.8·√2·a
const double kWeld = 1.1313708498984762;

// The working data of one call.
struct Work {
    // The record is both input and output: the stages write row and group results into it and may
    // also lower row_bolts.
    Gk5_Record *r;
    // May be null; the computation then runs the same way without output, since at() answers false
    // and the remaining output tests the list itself.
    FILE *list;
    int level;
    Safety_Factor_Set safety;
    bool four;              // four bolts per row in the connection
    // -1 unless four_bolt_method is 1; then 1 without an overhang and 0 with one. The T-stub of
    // the overhang does not use this value but is given 0.
    int ih2;                // connection-type value of the four-bolt models
    // First the rows within the beam depth, then lowered by Gk_Effective_Row_Count before stage 3.
    // As a 1-based count it is also the number of the last row.
    int n1;                 // effective rows (1-based count)
    int ng1;                // rows that may form groups
    double x[GK5_MAX_ROWS]; // row positions from the tension edge
    // stiffening elements: levels, offsets to their faces, thicknesses, throats; one spare entry.
    // The offset of the compression flange is 0: no row takes the alpha factor beside it.
    int k;
    // L is measured from the tension edge like x, so the two can be compared directly. s[j] is the
    // distance from element j to element j+1 and is filled for the first k-1 entries.
    double L[4], o[4], t[4], a[4], s[4];
    double o_compression;  // level to face of the compression flange
    double d_w;
};

// A level of 1 prints the main steps and 2 the intermediate values. Lines needed at every level
// test the list alone instead of calling this.
bool at(const Work &w, int level) { return w.list && w.level >= level; }

// Takes the 0-based index, while the loops count rows from 1, so callers pass row - 1. A row with
// row_side 2 counts as having no bolts whatever row_bolts holds.
bool has_bolts(const Gk5_Record *r, int i) { return r->row_bolts[i] > 0 && r->row_side[i] != 2; }

// spacing(r, 1) is p[0], the distance between rows 1 and 2. The row above a given row is therefore
// reached with row - 1, which must be at least 1.
double spacing(const Gk5_Record *r, int row) { return r->p[row - 1]; }  // rows row and row+1, 1-based

// The T-stub of the overhang (location 2, web = tension flange) or of the part between the
// flanges (location 1, web = beam web).
void set_up_tstub(Work &w, TStub_Record *ts, int location) {
    // Fills the part of the T-stub that is the same for all rows of a location. The stages add the
    // row's own part afterwards, so one T-stub can serve a whole loop over the rows.
    const Gk5_Record *r = w.r;
    TStub_Init(ts);
    ts->flange.t = r->plate.t;
    ts->flange.l = r->plate.b;
    Mat_Copy_For_Thickness(&r->plate.mat, &ts->flange.mat, r->plate.t);
    Bolt_Copy(&r->fastener, &ts->fastener);
    ts->t_2 = r->t_fc;
    ts->t_w = r->t_wb;
    // The web of the T-stub cannot be wider than the narrower of beam flange and plate: a flange
    // of 180 mm on a plate of 200 mm gives 180.
    const double b_web = std::min(r->b_fb, r->plate.b);
    if (location == TSTUB_LOC_EXTENSION) {
        // Above the beam the plate bends about the tension flange, so the flange takes the part of
        // the T-stub web here.
        ts->web_plate.t = r->t_fb;
        ts->ih2 = 0;
    } else {
        ts->web_plate.t = r->t_wb;
        ts->ih2 = w.ih2;
    }
    ts->web_plate.l = b_web;
    // Must follow the choice of web_plate.t above, because the material is copied for that
    // thickness.
    Mat_Copy_For_Thickness(&r->beam_mat, &ts->web_plate.mat, ts->web_plate.t);
    ts->location = location;
    // Four bolts per row force method 1, whatever alternative_method says; the user's choice
    // counts only for two bolts.
    ts->method = w.four ? 1 : r->alternative_method;
    // A pointer into w, not a copy: the Work object must live as long as the T-stub, and its
    // factors must be set before the first resistance check.
    ts->safety = &w.safety;
    ts->tension_option = r->ultimate_strength;
    ts->weld_option = r->weld_method;
    ts->tension_switch = r->welds_ignored;
    ts->loads_given = 0;
    ts->tension_mode = 0;
    ts->dp_check = r->welds_in_geometry;
}

// Stiffening elements below the tension edge: tension flange, stiffener, other flange.
void stiffening_elements(Work &w) {
    const Gk5_Record *r = w.r;
    const bool welds = r->welds_in_geometry != 0;
    w.k = 0;
    // Mid-plane of the tension flange, measured from the tension edge of the plate. With h_p = 100
    // and t_fb = 12 it lies at 106 mm.
    const double L0 = r->h_p + r->t_fb / 2;
    // Appends one element and advances k. At most three are added, which leaves the fourth array
    // entry for the closing zeros.
    auto add = [&](double level, double offset, double t, double a) {
        w.L[w.k] = level;
        w.o[w.k] = offset;
        w.t[w.k] = t;
        w.a[w.k] = a;
        ++w.k;
    };
    // The offset contains the weld in every case, while the throat passed on is 0 unless welds
    // count in the geometry. With t_fb = 12 and a_f = 5 the offset is 6 + 5.66 = 11.66 mm.
    add(L0, r->t_fb / 2 + kWeld * r->a_f, r->t_fb, welds ? r->a_f : 0);
    double st = 0;
    // With l = 300, t_fb = 12 and h_p = 100 the limit is 188 mm: a p_st of 150 stays, one of 200
    // becomes 0 and puts the stiffener at the level of the tension flange.
    if (r->stiffener) {
        // a stiffener below the end of the plate lies at the tension flange
        st = r->p_st - 0.001 > r->plate.l - r->t_fb - r->h_p ? 0 : r->p_st;
        if (st < 0.001) st = 0;
        add(L0 + st, r->t_st / 2 + kWeld * r->a_st, r->t_st, welds ? r->a_st : 0);
    }
    // Remaining distance between mid-planes down to the other flange. With h_b = 300, both flanges
    // 12 and st = 100 it is 300 - 12 - 100 = 188 mm. Clamping at 0 keeps the levels from running
    // backwards.
    double other = r->h_b - (r->t_fb + r->t_fb2) / 2 - st;
    if (other < 0.001) other = 0;
    // The row next to the compression flange is an end row: EN 1993-1-8 Table 6.6 gives alpha only
    // to the first row below the tension flange, so the compression flange is no element of the
    // row distances m2 (its face is kept for the list).
    w.o_compression = r->t_fb2 / 2 + kWeld * r->a_f;
    add(L0 + st + other, 0, r->t_fb2, welds ? r->a_f2 : 0);
    // Taken from the final levels, so the clamping of the stiffener and of the other flange is
    // already included.
    for (int j = 0; j + 1 < w.k; ++j) w.s[j] = w.L[j + 1] - w.L[j];
    w.L[w.k] = w.o[w.k] = 0;
}

// A failing T-stub operation ends the computation with 1.
enum Outcome { OK, FAILED };

// Stage 2: the row in the overhang.
Outcome overhang_row(Work &w, int &result) {
    // Works on row 1 alone, index 0 of the arrays. FAILED means that no resistance could be found
    // and ends the computation; a poor resistance is reported through result while OK is returned.
    Gk5_Record *r = w.r;
    FILE *list = w.list;
    const int level = w.level;
    if (at(w, 1)) {
        OList_Printf(list, "%s╬HÜberstehender Teil des Stirnblechs\n"_cp, Rec_Line_Prefix);
        OList_Printf(
            list,
            "%s╬SIm überstehenden Teil des Stirnblechs wird nur eine Schraubenreihe (n╬\\b╬r╬S = 1) betrachtet"_cp,
            Rec_Line_Prefix);
        if (w.four) OList_Printf(list, " (%d Schrauben je Reihe)", r->row_bolts[0]);
        OList_Printf(list, ".\n");
    }
    TStub_Record ts;
    set_up_tstub(w, &ts, TSTUB_LOC_EXTENSION);
    TStub_Clear_Row(&ts);
    ts.bolts_per_row = r->row_bolts[0];
    ts.rows = 1;
    ts.rows_individually = 1;
    double e;
    // With four bolts e belongs to the outer bolt and w leads to the inner one. With two bolts in
    // a four-bolt connection a nonzero row_side means the inner pair, so e grows by w2: 40 + 60 =
    // 100 mm.
    if (r->row_bolts[0] == 4) {
        ts.w = r->w2;
        ts.four_bolt_method = r->four_bolt_method;
        e = r->e2;
    } else {
        ts.w = 0;
        e = r->e2 + (w.four && r->row_side[0] != 0 ? r->w2 : 0);
    }
    ts.inner_row = 0;
    ts.e1 = r->e1;
    // the rib; without welds it is not joined to plate and beam flange and stiffens nothing
    const bool rib = r->rib && r->a_R > 0.001;
    if (r->rib && !rib && at(w, 2))
        OList_Printf(list, "%sDreieckrippe ohne Schweißnähte (a╬\\R╬r = 0)  ê  nicht wirksam\n"_cp, Rec_Line_Prefix);
    if (rib) {
        const double l_R = r->rib_plate.l;
        // Length the rib needs to reach one bolt diameter past the bolt axis. With d = 20, h_p =
        // 100 and e1 = 40 it is 80 mm: a rib of 80 mm stiffens the overhang, one of 70 mm is
        // reported as not effective.
        const double L_R = r->fastener.d + r->h_p - r->e1;
        if (l_R >= 0.001 && l_R >= L_R - 0.001)
            ts.extension_stiffener = 1;
        else if (at(w, 2))
            OList_Printf(list, "%sDreieckrippe: l = %.1lf mm  <  %.1lf mm  ê  nicht wirksam\n"_cp, Rec_Line_Prefix, l_R,
                         L_R);
    }
    // Distance from the bolt axis to the flange face, less the share of the weld. With h_p = 100,
    // e1 = 40 and a_f = 6 it is 60 - 6.79 = 53.21 mm.
    const double m_x = r->h_p - r->e1 - kWeld * r->a_f;
    ts.m1 = m_x;
    if (at(w, 2))
        OList_Printf(list, "%sAbstand der Schraubenachse vom Trägerflansch m╬\\1╬r = %.1lf mm\n"_cp, Rec_Line_Prefix,
                     m_x);
    // An axis on or inside the flange weld leaves no lever arm for the plate to bend over, so no
    // effective length can be formed and the stage stops.
    if (m_x < 0.001) {
        Gk_Line_TStub_Length_Failed(list);
        return FAILED;
    }
    r->m_row[0] = m_x;
    // Distance from the bolt axis sideways to the weld of the rib, which stands in the middle of
    // the plate width. With b = 200, a rib of 10 mm, a_R = 5 and e = 50 it is 95 - 5.66 - 50 =
    // 39.34 mm.
    if (rib) ts.m = (r->plate.b - r->rib_plate.t) / 2 - kWeld * r->a_R - e;
    ts.b_p = r->plate.b;
    ts.e = e;
    ts.beside_stiffener = 1;
    ts.b_st = std::min(r->b_fb, r->plate.b);
    ts.dp_check = r->welds_in_geometry;
    // The adjoining weld is that of the beam flange here; between the flanges row_part uses the
    // web weld a_w instead.
    ts.a_st = r->a_f;
    if (TStub_Check_Four_Bolts(&ts, ts.location, w.d_w, list, 0)) {
        Gk_Line_TStub_Length_Failed(list);
        return FAILED;
    }
    TStub_Effective_Lengths(&ts, ts.location, w.d_w, list, level, 0);
    if (ts.leff_1 < 0.001 || ts.leff_2 < 0.001) {
        Gk_Line_TStub_Length_Failed(list);
        return FAILED;
    }
    // Keeps the smallest length found. The entry starts at 1e10 in Gk5_Compute, so the first real
    // length always replaces it.
    r->leff_min_row[0] = std::min(r->leff_min_row[0], std::min(ts.leff_1, ts.leff_2));
    // The plate bends about the flange, so the edge that counts is the tension edge at e1 and not
    // the side edge at e.
    ts.e_min = r->e1;
    ts.m_calc = m_x;
    // the corresponding row below the tension flange
    if (r->h_p > r->e1 + 0.01) {
        // D1 and D2 are the distances of rows 1 and 2 from their own face of the tension flange.
        // With h_p = 100, t_fb = 12, e1 = 40 and x[1] = 160 they are 60 and 48 mm. Without a
        // second row the plate length stands in for D2, which normally makes the test below fail.
        const double D1 = r->h_p - r->e1;
        const double D2 = r->n > 1 ? w.x[1] - (r->h_p + r->t_fb) : r->plate.l;
        const double E1 = e;
        const double E2 = r->e2 + (w.four && r->row_bolts[1] == 2 && r->row_side[1] != 0 ? r->w2 : 0);
        const double dD = std::fabs(D2 - D1), dE = std::fabs(E2 - E1);
        // A row corresponds when D2 lies between 0 and twice D1 and the edge distances differ by
        // no more than a quarter: with D1 = 60 and e = 50, D2 may reach 120 mm and E2 may deviate
        // by 12.5 mm.
        if (dD > D1 || dE > 0.25 * E1) {
            if (r->corresponding_row) {
                ts.l_stub = 1;
            } else if (list) {
                // Prints the pair of numbers that broke the rule; when both did, the distances
                // from the flange are the ones shown.
                const double a = dD > D1 ? dD : dE, b = dD > D1 ? D1 : 0.25 * E1;
                OList_Printf(
                    list, "%sT-Stummel-Modell: korrespondierende Schraubenreihe nicht vorhanden (%.2lf > %.2lf) %s\n",
                    Rec_Line_Prefix, a, b, Rec_Verdict_Red_Marks());
            }
        }
    }
    if (TStub_Check_Tension(&ts, list, level, 1)) {
        Gk_Line_TStub_Resistance_Failed(list);
        return FAILED;
    }
    r->F_row[0] = ts.f_t_rd;
    r->leff_row[0] = ts.leff_used;
    r->weight_row[0] = ts.flange_weight;
    if (list) {
        OList_Printf(list, "%s", Rec_Line_Prefix);
        if (level >= 2) OList_Printf(list, "╬H"_cp);
        OList_Printf(list, "Tragfähigkeit"_cp);
        if (r->leff_row[0] > 0.001) OList_Printf(list, " und effektive Länge"_cp);
        OList_Printf(list, " eines Stirnblechs mit Biegung (Überstand)\n"_cp);
        OList_Indent in(list);
        OList_Printf(list, "%sF╬\\t,ep,Rd,%d╬r = %.2lf kN"_cp, Rec_Line_Prefix, 1, r->F_row[0] * 0.001);
        if (r->leff_row[0] > 0.001) OList_Printf(list, ",  l╬\\eff,%d╬r = %.1lf mm"_cp, 1, r->leff_row[0]);
        OList_Printf(list, "\n");
    }
    // The verdict is merged into result and does not stop the run, so the rows between the flanges
    // are still computed.
    result |= Gk_Resistance_Verdict(list, r->F_row[0]);
    return OK;
}

// One row of the part between the flanges, by itself (group == false) or inside a group with its
// position there; fills the T-stub's row part. m and e1f of the row are handed back.
enum Row_Step { ROW_DONE, ROW_SKIPPED, ROW_CLOSED, ROW_FAILED };

// Tells row_part how to treat the row. For a single row h is unused, since the closing rules apply
// only inside a group.
struct Group_Row {
    bool in_group;
    bool first, last;   // position in the group (a single row is its own last row)
    double h;           // half the smallest spacing of the group rows
};

// Works in a fixed order: bolts and edge distance, a provisional m to judge m2, a possible
// reduction from four to two bolts, then the final m and the effective lengths. The lengths stay
// in the T-stub; the caller adds e_min and m_calc and checks the resistance. The three output
// values are written only with ROW_DONE.
Row_Step row_part(Work &w, TStub_Record *ts, int row, const Group_Row &g, double *m_out, double *e_out,
                  double *e1f_out) {
    Gk5_Record *r = w.r;
    FILE *list = w.list;
    const int level = w.level;
    const int i = row - 1;
    // The T-stub is reused from row to row. Without clearing, beside_stiffener would stay set from
    // an earlier row, because the code below only ever sets it to 1.
    TStub_Clear_Row(ts);
    ts->rows = 1;
    ts->rows_individually = g.in_group ? 0 : 1;
    const int bolts = r->row_bolts[i];
    double e = r->e2, wdist = 0;
    ts->bolts_per_row = bolts;
    if (w.four) {
        if (bolts == 2) {
            e = r->e2 + (r->row_side[i] != 0 ? r->w2 : 0);
        } else if (bolts == 4) {
            ts->four_bolt_method = r->four_bolt_method;
            wdist = r->w2;
        } else {
            if (at(w, 1))
                OList_Printf(list, "%s%d Schrauben je Reihe: Schraubenreihe %d wird ignoriert", Rec_Line_Prefix, bolts,
                             row);
            // Not an error: the caller goes on with the next row, and neither lengths nor results
            // are stored for this one.
            return ROW_SKIPPED;
        }
    } else {
        ts->bolts_per_row = 2;
    }
    // Provisional and without output: it serves only as the measure for m2. For four bolts it is
    // taken from the inner pair, which stands nearest to the web.
    const double m0 = TStub_Distance_M(ts->location, r->plate.b, r->t_wb, kWeld * r->a_w,
                                       bolts == 4 ? r->e2 + r->w2 : r->e2, 0, 0, nullptr, 0);
    double m2 = Gk_Row_Stiffener_Distance(i, w.n1, w.x, w.o, w.k, w.L);
    if (m2 > 0.001) {
        if (at(w, 2))
            OList_Printf(list, "%sAbstand der Schraubenachse von der Steife m╬\\2╬r = %.1lf mm"_cp, Rec_Line_Prefix,
                         m2);
        // A stiffener farther away than 2m is treated as having no influence on the row. With m0 =
        // 40 the limit is 80 mm: an m2 of 62 is kept, one of 95 becomes 0.
        if (m0 > 0.001 && m2 > 2 * m0 + 0.001) {
            m2 = 0;
            if (at(w, 2)) OList_Printf(list, " > 2%sm = %.1lf mm  ê  m╬\\2╬r = 0"_cp, kDot, 2 * m0);
        } else {
            ts->beside_stiffener = 1;
        }
        if (at(w, 2)) OList_Printf(list, "\n");
    }
    // Explains in the list why the row gets no stiffener distance, provided it is the last one
    // before the compression flange and within 2m of its face. It changes no value of the
    // computation.
    if (m2 <= 0.001 && at(w, 2)) {
        // beside the compression flange the row is an end row, without alpha
        const double face = w.L[w.k - 1] - w.o_compression, d = face - w.x[i];
        const bool next = i + 1 >= w.n1 || w.x[i + 1] > face;
        if (d > 0.001 && next && (m0 <= 0.001 || d <= 2 * m0 + 0.001))
            OList_Printf(list,
                         "%sAbstand der Schraubenachse vom Trägerdruckflansch = %.1lf mm  ê  Endreihe, kein ║ (nur "
                         "neben dem Trägerzugflansch)\n"_cp,
                         Rec_Line_Prefix, d);
    }
    r->m2_row[i] = m2;
    ts->m2 = m2;
    // Without a stiffener beside the row, methods other than 2 count just one pair of a four-bolt
    // row: the outer one for row_side 0, otherwise the inner one with e = e2 + w2. This has to
    // come before the final m, which uses the changed e and wdist.
    if (bolts == 4 && !ts->beside_stiffener && r->four_bolt_method != 2) {
        wdist = 0;
        e = r->row_side[i] == 0 ? r->e2 : r->e2 + r->w2;
        if (at(w, 2))
            OList_Printf(list,
                         g.in_group
                             ? "%s4 Schraube je Reihe: Es werden nur die beiden %sschrauben berücksichtigt.\n"_cp
                             : "%s4 Schrauben je Reihe: Es werden nur die beiden %sschrauben berücksichtigt.\n"_cp,
                         Rec_Line_Prefix, r->row_side[i] == 0 ? "Außen"_cp : "Innen");
        // The reduction is written to the record as well as to the T-stub, so the caller finds a
        // two-bolt row afterwards.
        r->row_bolts[i] = 2;
        ts->bolts_per_row = 2;
        ts->four_bolt_method = 2;
    }
    ts->w = wdist;
    double e1f = 0;
    // The last row counts as an end row unless it stands beside a stiffener and no free edge
    // governs. Rows before it are inner rows.
    if (g.last) {
        ts->inner_row = 0;
        if (r->free_edge) {
            e1f = r->plate.l - w.x[i];
            // The free edge governs only if it is nearer than the row above. With a plate of 400
            // mm and the row at 350 the edge distance is 50 and counts against a spacing of 80;
            // with the row at 300 it is 100 and is dropped to 0.
            if (e1f > 0.1 && row > 1 && e1f < spacing(r, row - 1)) {
                if (at(w, 2))
                    OList_Printf(list, "%sAbstand der Schraubenachse vom freien Rand e╬\\1╬r = %.1lf mm\n"_cp,
                                 Rec_Line_Prefix, e1f);
            } else {
                e1f = 0;
            }
        }
        if (ts->beside_stiffener && e1f < 0.001) ts->inner_row = 1;
    } else {
        ts->inner_row = 1;
    }
    ts->e1 = e1f;
    ts->b_p = r->plate.b;
    ts->e = e;
    if (at(w, 2)) OList_Printf(list, "%sAbstand der Schraubenachse vom Flanschrand e = %.1lf mm\n", Rec_Line_Prefix, e);
    // Final m, now with the edge distance that survived the steps above; adding wdist moves from
    // the outer bolt to the inner one when four bolts still count.
    const double m = TStub_Distance_M(ts->location, r->plate.b, r->t_wb, kWeld * r->a_w, e + wdist, 0, 0, list,
                                      level >= 2 ? 1 : 0);
    ts->m = m;
    if (!g.in_group) {
        if (m < 0.001) {
            Gk_Line_TStub_Length_Failed(list);
            return ROW_FAILED;
        }
        r->m_row[i] = m;
    } else {
        // spacing of the row in the group and the two closing rules
        const double above = g.first ? 0 : spacing(r, row - 1), below = g.last ? 0 : spacing(r, row);
        double p;
        // An end row takes the spacing to its one neighbour, an inner row the mean of both: 80 and
        // 100 mm give 90.
        if (g.first)
            p = below;
        else if (g.last)
            p = above;
        else
            p = (above + below) / 2;
        ts->p = p;
        // Closes the group where neighbouring spacings are too uneven. With a smallest spacing of
        // 80, h is 40: spacings of 80 and 130 differ by 50 and close it, 80 and 110 do not.
        if (!g.first && !g.last && std::fabs(above - below) > g.h + 0.001) {
            if (at(w, 1))
                OList_Printf(
                    list,
                    "%sAbstand der Schraubenreihen voneinander zu groß (p╬\\%d-%d╬r = %.1lf mm, p╬\\%d-%d╬r = %.1lf mm)  ê  Gruppe geschlossen\n"_cp,
                    Rec_Line_Prefix, row - 1, row, above, row, row + 1, below);
            return ROW_CLOSED;
        }
        // Upper limit of one and a half times the smallest spacing: 3h = 120 mm for a smallest
        // spacing of 80.
        if (p > 3 * g.h + 0.001) {
            if (at(w, 1))
                OList_Printf(
                    list,
                    "%sAbstand der Schraubenreihen voneinander zu groß (p = %.1lf mm > úp╬\\max╬r = %.1lf mm)  ê  Gruppe geschlossen\n"_cp,
                    Rec_Line_Prefix, p, 3 * g.h);
            return ROW_CLOSED;
        }
        if (at(w, 2) && p > 0.001)
            OList_Printf(list, "%sAbstand der Schraubenreihen voneinander p = %.1lf mm\n", Rec_Line_Prefix, p);
    }
    ts->b_st = std::min(r->b_fb, r->plate.b);
    ts->dp_check = r->welds_in_geometry;
    ts->a_st = r->a_w;
    if (TStub_Check_Four_Bolts(ts, ts->location, w.d_w, list, 0)) {
        Gk_Line_TStub_Length_Failed(list);
        return ROW_FAILED;
    }
    // The last argument selects the lengths of a row acting alone (0) or its share in a group (1).
    // The caller adds up the shares, so the two kinds must not be mixed.
    TStub_Effective_Lengths(ts, ts->location, w.d_w, list, level, g.in_group ? 1 : 0);
    if (ts->leff_1 < 0.001 || ts->leff_2 < 0.001) {
        Gk_Line_TStub_Length_Failed(list);
        return ROW_FAILED;
    }
    if (!g.in_group) r->leff_min_row[i] = std::min(r->leff_min_row[i], std::min(ts->leff_1, ts->leff_2));
    *m_out = m;
    *e_out = e;
    *e1f_out = e1f;
    return ROW_DONE;
}

// Stage 3: every row between the flanges by itself, from row s to n1.
Outcome single_rows(Work &w, int s, int &result) {
    // Its row resistances are the starting values that the groups of stage 4 may reduce, so it has
    // to run first.
    Gk5_Record *r = w.r;
    FILE *list = w.list;
    const int level = w.level;
    TStub_Record ts;
    set_up_tstub(w, &ts, TSTUB_LOC_END_PLATE);
    for (int row = s; row <= w.n1; ++row) {
        const int i = row - 1;
        // row_selector is a 0-based index that restricts the run to one row; a negative value
        // admits all rows.
        if (!has_bolts(r, i) || (r->row_selector >= 0 && r->row_selector != i)) continue;
        const bool heading = at(w, 1) && w.n1 > 1;
        if (heading) {
            OList_Printf(list, "%s", Rec_Line_Prefix);
            if (level >= 2) OList_Printf(list, "╬H"_cp);
            OList_Printf(list, "Reihe %d", row);
            if (w.four) OList_Printf(list, "  ╬r╬S(%d Schrauben je Reihe)"_cp, r->row_bolts[i]);
            OList_Printf(list, "\n");
        }
        OList_Indent in(heading ? list : nullptr);
        // A row by itself counts as last only if it is the last effective row; that decides
        // whether row_part looks for a free edge.
        const Group_Row single = {false, true, row == w.n1, 0};
        double m = 0, e = 0, e1f = 0;
        const Row_Step step = row_part(w, &ts, row, single, &m, &e, &e1f);
        // A skipped row gets no new results, but any other step short of ROW_DONE ends the whole
        // computation.
        if (step == ROW_SKIPPED) continue;
        if (step != ROW_DONE) return FAILED;
        ts.e_min = TStub_Distance_E(ts.location, r->plate.b, r->b_fc, e, e1f, list, 0);
        if (ts.e_min < 0.001) {
            Gk_Line_TStub_Length_Failed(list);
            return FAILED;
        }
        ts.m_calc = m;
        if (TStub_Check_Tension(&ts, list, level, 1)) {
            Gk_Line_TStub_Resistance_Failed(list);
            return FAILED;
        }
        r->F_row[i] = ts.f_t_rd;
        r->leff_row[i] = ts.leff_used;
        r->weight_row[i] = ts.flange_weight;
    }
    if (list) {
        bool any_leff = false;
        for (int row = s; row <= w.n1; ++row) any_leff = any_leff || r->leff_row[row - 1] > 0.001;
        OList_Printf(list, "%s", Rec_Line_Prefix);
        if (level >= 1) OList_Printf(list, "╬H"_cp);
        OList_Printf(list, "Tragfähigkeiten"_cp);
        if (any_leff) OList_Printf(list, " und effektive Längen"_cp);
        // At level 0 and below the overhang has already listed row 1, so the heading speaks of the
        // further rows.
        OList_Printf(list, " eines Stirnblechs mit Biegung (je %sSchraubenreihe):\n",
                     s > 1 && level <= 0 ? "weitere " : "");
        OList_Indent in(list);
        for (int row = s; row <= w.n1; ++row) {
            OList_Printf(list, "%sF╬\\ep,Rd,%d╬r = %.2lf kN"_cp, Rec_Line_Prefix, row, r->F_row[row - 1] * 0.001);
            if (r->leff_row[row - 1] > 0.001)
                OList_Printf(list, ",  l╬\\eff,%d╬r = %.1lf mm"_cp, row, r->leff_row[row - 1]);
            OList_Printf(list, "\n");
        }
    }
    // The effective row count may have fallen below s, and then there is no row to judge.
    // Otherwise the weakest row decides the verdict.
    if (s <= w.n1) {
        double F_min = r->F_row[s - 1];
        for (int row = s; row <= w.n1; ++row) F_min = std::min(F_min, r->F_row[row - 1]);
        result |= Gk_Resistance_Verdict(list, F_min);
    }
    return OK;
}

// Stage 4: groups of rows between the flanges, from row s to the last candidate row.
Outcome groups(Work &w, int s, int &result) {
    Gk5_Record *r = w.r;
    FILE *list = w.list;
    const int level = w.level;
    // candidate rows: up to ng1, with a stiffener only the rows at or above its level
    int end = w.ng1;
    if (r->stiffener && w.k >= 3) {
        // With k at 3 or more and a stiffener, L[1] is the stiffener's level. Starting from s - 1
        // gives an empty range when even the first row lies below it, and the test for two rows
        // then returns without a group.
        int last = s - 1;
        for (int row = s; row <= w.ng1 && w.x[row - 1] <= w.L[1]; ++row) last = row;
        end = last;
    }
    const int R = end - s + 1;
    if (R < 2) return OK;
    double p_min = spacing(r, s);
    for (int row = s; row < w.ng1; ++row) p_min = std::min(p_min, spacing(r, row));
    // Half the smallest spacing, the measure for both closing rules in row_part.
    const double h = p_min / 2;
    const bool autom = r->auto_groups != 0;
    // Automatic groups start with two rows and grow by one per step: rows 2 to 5 give 2-3, 2-4 and
    // 2-5, three steps. Otherwise a single step takes all candidate rows together.
    const int steps = autom ? R - 1 : 1;
    TStub_Record ts;
    set_up_tstub(w, &ts, TSTUB_LOC_END_PLATE);
    int a = s, last = autom ? s + 1 : end;
    bool kept = false;
    double kept_F = 0, kept_leff = 0, kept_per_row = 0;
    int kept_rows = 0;
    // Includes steps that ended with a closed group, so it tells how many entries of the per-group
    // arrays were touched.
    int done = 0;  // steps taken
    for (int g = 0; g < steps && last <= end; ++g) {
        done = g + 1;
        const int m_rows = last - a + 1;
        if (at(w, 1)) {
            if (g == 0 || level >= 2) OList_Add_Space_Before(0.3);
            if (autom)
                OList_Printf(list, "%s╬HÄquivalenter T-Stummelflansch (Schraubengruppe %d):\n"_cp, Rec_Line_Prefix,
                             g + 1);
            else
                OList_Printf(list, "%s╬HÄquivalenter T-Stummelflansch (Gruppe von Schraubenreihen):\n"_cp,
                             Rec_Line_Prefix);
            OList_Printf(list, "%s╬Shier: Anzahl Schraubenreihen n╬\\b╬r╬S = %d"_cp, Rec_Line_Prefix, m_rows);
            if (level == 1) {
                OList_Printf(list, " (");
                bool first = true;
                for (int row = a; row <= last; ++row) {
                    if (!has_bolts(r, row - 1)) continue;
                    OList_Printf(list, "%sR%d", first ? "" : "+", row);
                    first = false;
                }
                OList_Printf(list, ")");
            }
            OList_Printf(list, "\n");
        }
        // Cleared before the rows are examined: a step that closes its group leaves zeros here,
        // and the summary skips such entries.
        r->leff_per_group[g] = r->F_per_group[g] = 0;
        r->F_group = r->leff_group = 0;
        r->group_rows = 0;
        double sum_cp = 0, sum_nc = 0, m_last = 0, e_last = 0, e1f_last = 0;
        int closed_at = 0;
        {
            OList_Indent in(at(w, 1) ? list : nullptr);
            for (int row = a; row <= last; ++row) {
                if (!has_bolts(r, row - 1)) continue;
                if (at(w, 2)) {
                    OList_Printf(list, "%s╬HReihe %d"_cp, Rec_Line_Prefix, row);
                    if (w.four) OList_Printf(list, "  ╬r╬S(%d Schrauben je Reihe)"_cp, r->row_bolts[row - 1]);
                    OList_Printf(list, "\n");
                }
                OList_Indent row_in(at(w, 2) ? list : nullptr);
                const Group_Row pos = {true, row == a, row == last, h};
                double m = 0, e = 0, e1f = 0;
                const Row_Step step = row_part(w, &ts, row, pos, &m, &e, &e1f);
                if (step == ROW_SKIPPED) continue;
                if (step == ROW_FAILED) return FAILED;
                if (step == ROW_CLOSED) {
                    // The closing row adds nothing to the sums, and the group is given up without
                    // a resistance check.
                    closed_at = row;
                    break;
                }
                sum_cp += ts.leff_1;
                sum_nc += ts.leff_2;
                m_last = m;
                e_last = e;
                e1f_last = e1f;
            }
            if (!closed_at) {
                // Mode 1 may use circular patterns only if they are shorter. Sums of 350 (cp) and
                // 380 (nc) give 350 for mode 1 and 380 for mode 2; with 420 and 380 both are 380.
                const double l1 = std::min(sum_cp, sum_nc), l2 = sum_nc;
                if (at(w, 1)) {
                    if (level == 1)
                        OList_Printf(list, "%sw%s:\n", Rec_Line_Prefix,
                                     "irksame Länge des T-Stummelflanschs (Stirnblech)"_cp);
                    else
                        OList_Printf(list, "%s╬HW%s\n"_cp, Rec_Line_Prefix,
                                     "irksame Länge des T-Stummelflanschs (Stirnblech)"_cp);
                    OList_Indent lin(list);
                    OList_Printf(
                        list,
                        "%sfür Modus 1:  ▓l╬\\eff,1╬r = min(▓l╬\\eff,nc╬r, ▓l╬\\eff,cp╬r) = %.1lf mm,  ▓l╬\\eff,cp╬r = %.1lf mm\n"_cp,
                        Rec_Line_Prefix, l1, sum_cp);
                    OList_Printf(list, "%sfür Modus 2:  ▓l╬\\eff,2╬r = ▓l╬\\eff,nc╬r = %.1lf mm\n"_cp, Rec_Line_Prefix,
                                 l2);
                }
                // The T-stub still holds the data of the last row. Row count and lengths are
                // replaced by those of the group, while m and the edge distances remain those of
                // the last row examined.
                ts.rows = m_rows;
                ts.leff_1 = l1;
                ts.leff_2 = l2;
                ts.e_min = TStub_Distance_E(ts.location, r->plate.b, r->b_fc, e_last, e1f_last, list, 0);
                ts.m_calc = m_last;
                if (TStub_Check_Tension(&ts, list, level, 1)) {
                    Gk_Line_TStub_Resistance_Failed(list);
                    return FAILED;
                }
            }
        }
        if (closed_at) {
            // a new group of the two rows behind the closing row, else the same group grows
            if (end - closed_at >= 2) {
                a = closed_at + 1;
                last = closed_at + 2;
            } else {
                ++last;
            }
            continue;
        }
        const double F = ts.f_t_rd;
        r->F_group = F;
        r->group_rows = m_rows;
        r->leff_group = ts.leff_used;
        r->leff_per_group[g] = ts.leff_used;
        r->F_per_group[g] = F;
        // Stored as 0-based indices; the summary adds 1 to print row numbers.
        r->group_first[g] = a - 1;
        r->group_last[g] = last - 1;
        if (!autom) {
            if (list && r->leff_group > 0.001) {
                if (level <= 0) {
                    OList_Printf(
                        list,
                        "%sTragfähigkeit und effektive Länge eines Stirnblechs mit Biegung (Schraubengruppe)\n"_cp,
                        Rec_Line_Prefix);
                    OList_Indent in(list);
                    OList_Printf(list, "%sF╬\\t,ep,Rd╬r = %.2lf kN,  ▓l╬\\eff╬r = %.1lf mm"_cp, Rec_Line_Prefix,
                                 F * 0.001, r->leff_group);
                } else {
                    OList_Indent in(list);
                    OList_Printf(list, "%seffektive Länge:  ▓l╬\\eff╬r = %.1lf mm"_cp, Rec_Line_Prefix, r->leff_group);
                    if (level == 1) OList_Printf(list, ",  %d Reihen", m_rows);
                }
                OList_Printf(list, "\n");
            }
            result |= Gk_Resistance_Verdict(list, F);
        } else {
            // every group's verdict counts, silently: the summaries below list the groups
            result |= Gk_Resistance_Verdict(nullptr, F);
            if (r->group_evaluation == 0) {
                // Groups of different size are compared by resistance per row: 400 kN over two
                // rows is 200, 540 kN over three rows is 180, so the larger group governs. The
                // first group is kept in any case and later replaced only by a smaller positive
                // value.
                const double per_row = F / m_rows;
                if (!kept || (per_row > 0.001 && per_row < kept_per_row)) {
                    kept = true;
                    kept_F = F;
                    kept_leff = r->leff_group;
                    kept_rows = m_rows;
                    kept_per_row = per_row;
                }
            } else if (r->group_evaluation == 1) {
                // Applied at once, so the next, larger group meets row values already reduced by
                // the smaller one. The rows passed start at the group's first row.
                Gk5_Distribute_Group(&r->F_row[a - 1], last - a + 1, F);
            }
        }
        if (autom) ++last;
    }
    if (!autom) return OK;
    if (r->group_evaluation == 0) {
        // During the loop these fields held the latest group; now they take the governing one, or
        // zeros if every step closed its group.
        r->F_group = kept ? kept_F : 0;
        r->leff_group = kept ? kept_leff : 0;
        r->group_rows = kept ? kept_rows : 0;
        if (list) {
            if (level >= 2) OList_Add_Space_Before(0.3);
            OList_Printf(list, "%s", Rec_Line_Prefix);
            if (level >= 1) OList_Printf(list, "╬H"_cp);
            OList_Printf(list, "Tragfähigkeit"_cp);
            if (r->leff_group > 0.001) OList_Printf(list, " und effektive Länge"_cp);
            OList_Printf(list, " eines Stirnblechs mit Biegung (maßgebende Schraubengruppe)\n"_cp);
            OList_Indent in(list);
            OList_Printf(list, "%sF╬\\t,ep,Rd╬r = %.2lf kN"_cp, Rec_Line_Prefix, r->F_group * 0.001);
            if (r->leff_group > 0.001) OList_Printf(list, ",  ▓l╬\\eff╬r = %.1lf mm"_cp, r->leff_group);
            OList_Printf(list, ",  %d Reihen\n", r->group_rows);
        }
    } else {
        // No single group stands for the result here, so the single-group fields are emptied and
        // the list shows the groups one by one.
        r->F_group = r->leff_group = 0;
        r->group_rows = 0;
        if (list && done > 0) {
            bool any_leff = false;
            for (int g = 0; g < done; ++g) any_leff = any_leff || r->leff_per_group[g] > 0.001;
            if (level >= 2) OList_Add_Space_Before(0.3);
            OList_Printf(list, "%s", Rec_Line_Prefix);
            if (level >= 1) OList_Printf(list, "╬H"_cp);
            OList_Printf(list, "Tragfähigkeiten"_cp);
            if (any_leff) OList_Printf(list, " und effektive Längen"_cp);
            OList_Printf(list, " eines Stirnblechs mit Biegung (je Schraubengruppe):\n"_cp);
            OList_Indent in(list);
            for (int g = 0; g < done; ++g) {
                if (r->F_per_group[g] < 0.001) continue;
                OList_Printf(list, "%sF╬\\ep,Rd,%d-%d╬r = %.2lf kN"_cp, Rec_Line_Prefix, r->group_first[g] + 1,
                             r->group_last[g] + 1, r->F_per_group[g] * 0.001);
                if (r->leff_per_group[g] > 0.001) OList_Printf(list, ",  ▓l╬\\eff╬r = %.1lf mm"_cp, r->leff_per_group[g]);
                if (level == 1)
                    OList_Printf(list, ",  %d Reihen", r->group_last[g] - r->group_first[g] + 1);
                OList_Printf(list, "\n");
            }
        }
    }
    return OK;
}

// Stage 5: the row resistances after the distribution of the groups.
void distributed_rows(const Work &w) {
    // Starts at row 1, so with an overhang its row is listed too, although it never belongs to a
    // group.
    const Gk5_Record *r = w.r;
    FILE *list = w.list;
    if (w.level >= 1) {
        OList_Add_Space_Before(0.3);
        OList_Printf(list, "%s╬H"_cp, Rec_Line_Prefix);
    } else {
        OList_Printf(list, "%s", Rec_Line_Prefix);
    }
    OList_Printf(list, "Tragfähigkeiten eines Stirnblechs mit Biegung (einschl. Schraubengruppen, je Schraubenreihe):\n"_cp);
    OList_Indent in(list);
    OList_Printf(list, "%s", Rec_Line_Prefix);
    for (int row = 1; row <= w.n1; ++row) {
        OList_Printf(list, "F╬\\ep,Rd,%d╬r = %.2lf kN"_cp, row, r->F_row[row - 1] * 0.001);
        if (row == w.n1) {
            OList_Printf(list, "\n");
            break;
        }
        OList_Printf(list, ",  ");
        // Breaks the line after five rows and then after every four, up to the limit of 20 rows.
        if (row == 5 || row == 9 || row == 13 || row == 17) OList_Printf(list, "\n%s", Rec_Line_Prefix);
    }
}

// Exits of Gk5_Compute after the minimum lengths are set to 1e10 pass through here, so that rows
// without a computed length end with 0 and not with the starting value.
int finish(Gk5_Record *r, int result) {
    const int n = std::min(std::max(r->n, 0), int(GK5_MAX_ROWS));
    for (int i = 0; i < n; ++i)
        if (r->leff_min_row[i] > 1e9) r->leff_min_row[i] = 0;
    return result;
}
}  // namespace

// Lowers the row resistances until their sum equals that of the group, starting at the last row,
// nearest the compression side. Rows of 300, 250 and 200 with a group of 500 have an excess of
// 250: the last falls to 0, the middle one to 200, the first keeps 300.
void Gk5_Distribute_Group(double *F_rows, int count, double F_group) {
    if (!F_rows || count < 1) return;
    double S = 0;
    for (int i = 0; i < count; ++i) S += F_rows[i];
    // A group can reduce its rows but never raise them.
    if (S <= F_group) return;
    double X = S - F_group;
    for (int i = count - 1; i >= 0; --i) {
        if (F_rows[i] >= X) {
            F_rows[i] -= X;
            return;
        }
        // The row cannot absorb the whole excess; it drops to 0 and the remainder passes to the
        // row above.
        X -= F_rows[i];
        F_rows[i] = 0;
    }
}

// Expects a record completed by Gk5_Check_Geometry, which supplies values such as the second
// flange's thickness and limits the rows. Returns 1 for a null record or a failed stage, otherwise
// the combined verdicts. The stages share one Work object and must run in order, since each uses
// what the earlier ones left in it or in the record.
int Gk5_Compute(Gk5_Record *r, FILE *list, int level) {
    if (!r) return 1;
    // stage 1
    Gk5_Clear_Results(r);
    const int n = std::min(std::max(r->n, 0), int(GK5_MAX_ROWS));
    for (int i = 0; i < n; ++i) r->leff_min_row[i] = 1e10;
    // Starts zeroed, so positions of unused rows and unused elements are 0.
    Work w{};
    w.r = r;
    w.list = list;
    w.level = level;
    Safety_Clear(&w.safety);
    w.safety.standardised = r->standardised;
    w.safety.gamma[SAFETY_M0] = r->gamma_M0;
    w.safety.gamma[SAFETY_M2] = r->gamma_M2;
    w.safety.gamma[SAFETY_M7] = r->gamma_M7;
    int result = 0;
    w.four = r->bolts_per_row == 4;
    // Needs h_p and e1 to tell an overhang from a flush plate, but only for method 1.
    w.ih2 = r->four_bolt_method == 1 ? (r->h_p < r->e1 ? 1 : 0) : -1;
    if (w.four) TStub_Print_Four_Bolt_Reference(r->four_bolt_method, w.ih2, list, level);
    // Four bolts per row form groups only with method 2, the same rule the geometry check applies
    // to auto_groups.
    const bool groups_allowed = !w.four || r->four_bolt_method == 2;
    w.d_w = r->fastener.d_p;
    Gk_Cumulative_Positions(n, w.x, r->e1, r->p);
    w.n1 = 0;
    while (w.n1 < n && w.x[w.n1] <= r->h_p + r->h_b) ++w.n1;
    // Rows beyond the beam depth cannot join a group, however many the record asks for.
    w.ng1 = std::min(r->n_g, w.n1);
    stiffening_elements(w);
    if (!w.four && r->b_fb > 0.1) {
        // Edge distance measured on the beam flange instead of the plate. With e2 = 40, a plate of
        // 200 and a flange of 100 it is 40 - 50 = -10 mm: the bolt stands outside the flange. This
        // leads to a hint in the list, not to an error.
        const double e2x = r->e2 + (r->b_fb - r->plate.b) / 2;
        if (e2x < -0.001 && at(w, 1)) {
            OList_Printf(
                list,
                "%sDer seitliche Abstand der Schraubenachse zum Rand des Trägerflanschs beträgt úe╬\\2╬r = %.1lf mm < 0.\n"_cp,
                Rec_Line_Prefix, e2x);
            Rec_Line_Purple_Hint(list, "Die Gültigkeit des Verfahrens ist nicht gewährleistet"_cp);
        }
    }
    // stage 2
    const bool overhang = r->h_p > r->e1;
    int s = 1;
    if (!overhang) {
        // No row lies within the beam depth, so nothing can be computed; the result so far, 0, is
        // returned.
        if (w.n1 < 1) return finish(r, result);
    } else {
        // Row 1 belongs to the overhang, so the part between the flanges begins with row 2.
        s = 2;
        // A selector of 0 picks this row and a negative one all rows; a positive one names a row
        // farther down and skips the overhang.
        if (n >= 1 && has_bolts(r, 0) && r->row_selector <= 0)
            if (overhang_row(w, result) == FAILED) return finish(r, 1);
    }
    // With an overhang this part needs a second row and is left out when the selector asks for row
    // 1 alone.
    const bool between = !overhang || (w.n1 >= 2 && r->row_selector != 0);
    if (between) {
        // stage 3
        if (at(w, 1)) OList_Printf(list, "%s╬HTeil des Stirnblechs zwischen den Trägerflanschen\n"_cp, Rec_Line_Prefix);
        // Passed by address, so the count used by the following stages may change here. The
        // distance handed over runs from row 1 to the mid-plane of the tension flange and is
        // negative when the row lies below it.
        Gk_Effective_Row_Count(&w.n1, r->p, r->e1, w.k, w.s, r->h_p - r->e1 + r->t_fb / 2, w.t, w.a, w.d_w);
        if (w.n1 < r->n && at(w, 1)) {
            OList_Printf(list, "%swirksame Anzahl Schraubenreihen n = %d\n", Rec_Line_Prefix, w.n1);
            OList_Add_Space_Before(0.3);
        }
        if (at(w, 1)) {
            OList_Printf(list, "%s╬HÄquivalenter T-Stummelflansch (jede einzelne Schraubenreihe):\n"_cp,
                         Rec_Line_Prefix);
            OList_Printf(list, "%s╬Shier: Anzahl Schraubenreihen n╬\\b╬r╬S = 1"_cp, Rec_Line_Prefix);
            OList_Printf(list, "\n");
        }
        if (single_rows(w, s, result) == FAILED) return finish(r, 1);
        // stage 4
        if (groups_allowed && w.ng1 > s)
            if (groups(w, s, result) == FAILED) return finish(r, 1);
    }
    // stage 5
    if (r->auto_groups && r->group_evaluation == 1 && groups_allowed && list && w.ng1 > (overhang ? 2 : 1))
        distributed_rows(w);
    return finish(r, result);
}
