// The column flange in bending (component 4): reset, defaults, annex factors, copy, the geometry
// check with its findings, the file form (version 19) and the input echo of the record.
#include "gk4_flange.h"

#include <algorithm>
#include <cmath>

#include "bolt_check.h"
#include "gk_formulas.h"
#include "mat_record.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "vexowin_msg.h"
#include "rec_version.h"
#include "safety.h"
#include "tstub.h"

namespace {

// Sets every result back to its empty state without touching the input, for Gk4_Reset and
// Gk4_Clear_Results alike. A result field added to the record has to be cleared here too, or a
// later run could show the value of an earlier one.
void clear_row_results(Gk4_Record *r) {
    r->stiffener_group_rows = r->governing_group_rows = 0;
    r->stiffener_group_resistance = r->stiffener_group_leff = 0;
    r->governing_group_resistance = r->governing_group_leff = 0;
    r->welded_resistance = r->welded_b_eff = 0;
    r->flange_refused = 0;
    for (int i = 0; i < GK_MAX_ROWS; ++i) {
        r->f_t_fc_rd[i] = r->l_eff[i] = r->leff_min[i] = r->flange_weight[i] = 0;
        r->m2[i] = r->m[i] = r->group_leff[i] = r->group_resistance[i] = 0;
        // Row indices start at 0, so 0 would name the first row as a group boundary; -1 is the
        // mark for no group.
        r->group_first[i] = r->group_last[i] = -1;
    }
}

// The box of a finding, when the message flags ask for it and the run is not quiet.
void finding(FILE *list, int boxes, const char *box_text) {
    (void)list;
    // The text goes through a fixed %s format, so a percent sign inside a finding is printed and
    // not taken as a conversion. Quiet mode suppresses the box but not the result: the caller sets
    // its error flag separately.
    if (boxes && box_text && !Rec_Quiet_Mode) PrintMessage("%s", box_text);
}

}  // namespace

// Brings the record to a neutral state in which nothing points to earlier contents. Most fields
// become 0, but some switches have a non-zero neutral value: standardised, alternative_method,
// four_bolt_method, weld_method and welds_in_geometry. The partial factors stay 0 until
// Gk4_Take_Annex_Factors has run or the caller has set them.
void Gk4_Reset(Gk4_Record *r) {
    if (!r) return;
    r->standardised = 1;
    r->gamma_M0 = r->gamma_M2 = r->gamma_M7 = 0;
    r->t_wc = 0;
    Plate_Clear(&r->column_flange);
    r->s_c = 0;
    r->column_from_profile = 0;
    Profile_Clear(&r->column);
    // The origin has to follow Profile_Clear, which works on the whole profile record and could
    // otherwise overwrite it.
    r->column.origin = PROFILE_ORIGIN_LIBRARY;
    r->kind = GK4_KIND_WELDED;
    r->n = r->n_g = 0;
    Bolt_Clear(&r->fastener);
    r->backing = 0;
    Plate_Clear(&r->backing_plate);
    r->e1s = r->e2s = 0;
    r->stiffened = r->stiffener_count = 0;
    Plate_Clear(&r->stiffener);
    r->e_st = r->a_end = r->a_st = r->t_end = r->t_st_z = 0;
    for (int i = 0; i < GK_MAX_ROWS; ++i) {
        r->p[i] = r->p_st[i] = 0;
        r->row_bolts[i] = r->row_side[i] = 0;
    }
    r->b_ep = r->t_ep = 0;
    r->welds_ignored = 0;
    r->alternative_method = 1;
    r->auto_groups = 0;
    r->group_evaluation = 0;
    r->bolts_per_row = 0;
    r->w2 = 0;
    r->four_bolt_method = 2;
    r->e_fb = 0;
    Plate_Clear(&r->beam_flange);
    r->a_b = 0;
    r->t_wb = r->s_b = 0;
    clear_row_results(r);
    r->ultimate_strength = 0;
    r->weld_method = 1;
    r->welds_in_geometry = 1;
    r->d_st = 0;
    r->stiffened_welded = 0;
}

// Empties the results and returns the same pointer so that the call can be chained; a null record
// gives null back. The input, d_st and stiffened_welded keep their values.
Gk4_Record *Gk4_Clear_Results(Gk4_Record *r) {
    if (!r) return nullptr;
    clear_row_results(r);
    return r;
}

void Gk4_Take_Annex_Factors(Gk4_Record *r) {
    if (!r) return;
    // The two arrays are parallel: entry i of which names the factor whose value belongs in
    // out[i]. Both must keep the same order, and their length is the 3 passed in the call.
    const int which[] = {SAFETY_M0, SAFETY_M2, SAFETY_M7};
    double *const out[] = {&r->gamma_M0, &r->gamma_M2, &r->gamma_M7};
    Gk_Take_Annex_Factors(r->standardised, 3, which, out);
}

// Builds a complete example joint: an end plate with two bolt rows on an HE 280 A column. The
// order matters, because the geometry check in the middle fills the column flange from the profile
// and also clears spacings, so plate width and spacings are set after it.
void Gk4_Defaults(Gk4_Record *r) {
    if (!r) return;
    Gk4_Reset(r);
    r->kind = GK4_KIND_END_PLATE;
    r->n = r->n_g = 2;
    r->bolts_per_row = 2;
    r->column_from_profile = 1;
    Profile_Preset_HE280A(&r->column);
    // Called for its side effect: it builds the profile and copies web thickness, root radius,
    // flange size and steel into the record. The result is ignored, since e2s and the plate
    // thickness are still 0 at this point and the check must return 1. Without a list and with
    // boxes 0 it reports nothing.
    Gk4_Check_Geometry(r, nullptr, 0, 0);
    r->beam_flange.t = 12.5;
    r->beam_flange.b = 260.0;
    Mat_Init(&r->beam_flange.mat);
    // The end plate is made as wide as the column flange, a width that is known only because the
    // check above has taken it from the profile.
    r->b_ep = r->column_flange.b;
    r->t_ep = 20.0;
    r->e_fb = 50.0;
    r->e1s = 0;
    r->e2s = 75.0;
    r->p[0] = 95.0;
    // With p[0] this gives 19 spacings, enough for 20 rows. Only p[0] counts while n is 2; the
    // others serve when rows are added before the next geometry check, which zeroes all spacings
    // from index n-1 on.
    for (int i = 1; i <= 18; ++i) r->p[i] = 80.0;
    Bolt_Init(&r->fastener);
    r->backing = 0;
    r->stiffened = 0;
    r->auto_groups = 1;
    r->group_evaluation = 2;
    // Needs standardised, which the reset above has set to 1.
    Gk4_Take_Annex_Factors(r);
}

// Copies the input and settings field by field, using the copy functions of the nested records.
// Results are not copied: the target keeps the cleared ones from the reset. Source and target must
// be different records, since the reset would otherwise wipe the data to be copied. A null source
// leaves the target reset. A new input field has to be added here by hand.
void Gk4_Copy(const Gk4_Record *source, Gk4_Record *target) {
    if (!target) return;
    Gk4_Reset(target);
    if (!source) return;
    Gk4_Record &t = *target;
    const Gk4_Record &s = *source;
    t.standardised = s.standardised;
    t.gamma_M0 = s.gamma_M0;
    t.gamma_M2 = s.gamma_M2;
    t.gamma_M7 = s.gamma_M7;
    t.t_wc = s.t_wc;
    Plate_Copy(&s.column_flange, &t.column_flange);
    t.s_c = s.s_c;
    t.column_from_profile = s.column_from_profile;
    Profile_Copy(&s.column, &t.column);
    t.kind = s.kind;
    t.n = s.n;
    t.n_g = s.n_g;
    Bolt_Copy(&s.fastener, &t.fastener);
    t.backing = s.backing;
    Plate_Copy(&s.backing_plate, &t.backing_plate);
    t.e1s = s.e1s;
    const int n = std::min(s.n, int(GK_MAX_ROWS));
    // n rows have n-1 spacings, so 3 rows copy p[0] and p[1]. The rest stay 0 from the reset, and
    // a count of 0 or less copies nothing.
    for (int i = 0; i < n - 1; ++i) t.p[i] = s.p[i];
    t.e2s = s.e2s;
    t.stiffened = s.stiffened;
    t.stiffener_count = s.stiffener_count;
    Plate_Copy(&s.stiffener, &t.stiffener);
    t.e_st = s.e_st;
    t.a_end = s.a_end;
    t.a_st = s.a_st;
    t.t_end = s.t_end;
    const int count = std::min(s.stiffener_count, int(GK_MAX_ROWS));
    for (int k = 0; k < count - 1; ++k) t.p_st[k] = s.p_st[k];
    t.t_st_z = s.t_st_z;
    t.b_ep = s.b_ep;
    t.t_ep = s.t_ep;
    t.welds_ignored = s.welds_ignored;
    t.alternative_method = s.alternative_method;
    t.auto_groups = s.auto_groups;
    t.group_evaluation = s.group_evaluation;
    t.bolts_per_row = s.bolts_per_row;
    t.w2 = s.w2;
    t.four_bolt_method = s.four_bolt_method;
    for (int i = 0; i < n; ++i) {
        t.row_bolts[i] = s.row_bolts[i];
        t.row_side[i] = s.row_side[i];
    }
    t.e_fb = s.e_fb;
    Plate_Copy(&s.beam_flange, &t.beam_flange);
    t.a_b = s.a_b;
    t.t_wb = s.t_wb;
    t.s_b = s.s_b;
    t.ultimate_strength = s.ultimate_strength;
    t.weld_method = s.weld_method;
    t.welds_in_geometry = s.welds_in_geometry;
    t.d_st = s.d_st;
    t.stiffened_welded = s.stiffened_welded;
}

// Fills t[k] and a[k] for each stiffener from the top down. The first takes the end thickness and
// a_end, those between take the intermediate thickness, and the last takes t_st; all but the first
// use a_st. With 4 stiffeners that is t_end, t_st_z, t_st_z, t_st. The caller supplies arrays of
// GK_MAX_ROWS entries and a non-null record; entries past the count are not written.
void Gk4_Stiffener_Sizes(const Gk4_Record *r, double *t, double *a) {
    const int count = std::min(std::max(r->stiffener_count, 0), int(GK_MAX_ROWS));
    const double t_st = r->stiffener.t;
    for (int k = 0; k < count; ++k) {
        double tk, ak;
        if (k == 0) {
            // A thickness up to 0.1 counts as not entered and falls back to t_st.
            tk = r->t_end > 0.1 ? r->t_end : t_st;
            ak = r->a_end;
        } else if (k < count - 1) {
            tk = r->t_st_z > 0.1 ? r->t_st_z : t_st;
            ak = r->a_st;
        } else {
            tk = t_st;
            ak = r->a_st;
        }
        t[k] = tk;
        // A weld counts only when its throat is smaller than the stiffener thickness by more than
        // 0.001. For a 10 mm stiffener a throat of 5 gives 5, while a throat of 10 gives 0, as
        // does any throat when welds_in_geometry is off.
        a[k] = r->welds_in_geometry && ak < tk - 0.001 ? ak : 0;
    }
}

// Checks the input and also normalises it: counts are clamped, unused entries cleared, dependent
// switches corrected and profile values taken over. The record can therefore differ afterwards
// even when the result is 0. A finding sets the result to 1 and the check goes on, so one call
// reports several problems. List and boxes are independent outputs, and a null list is allowed. A
// null record returns 0.
int Gk4_Check_Geometry(Gk4_Record *r, FILE *list, int option, int boxes) {
    (void)option;
    if (!r) return 0;
    const char *red = Rec_Verdict_Red_Marks();
    int result = 0;
    r->welds_ignored = 0;
    if (r->kind == GK4_KIND_WELDED) r->stiffened = 0;
    // With a profile, the column values in the record are derived data: whatever was entered for
    // them is overwritten at each check.
    if (r->column_from_profile) {
        Profile_Record &s = r->column;
        Profile_Build(&s, nullptr, 0, "");
        r->t_wc = s.t_w;
        // A rolled section supplies its root radius. For a welded one the leg of the fillet weld
        // is used, which is the throat times the square root of 2: a throat of 5 mm gives about
        // 7.07 mm.
        r->s_c = s.rolled ? s.r_bottom : 1.4142135623730951 * s.a_bottom;
        r->column_flange.t = s.t_u;
        r->column_flange.b = s.b_u;
        Mat_Copy(&s.mat, &r->column_flange.mat);
    }
    const int sel_t = PLATE_SEL_THICKNESS | PLATE_SEL_MATERIAL;
    const int sel_tb = sel_t | PLATE_SEL_WIDTH;
    // A welded beam flange has no bolts, rows or end plate, so its check ends here. The column
    // flange needs thickness and steel, the beam flange also its width. Everything below can rely
    // on a bolted joint.
    if (r->kind == GK4_KIND_WELDED) {
        if (Plate_Check_Dimensions(&r->column_flange, list, boxes, sel_t, "Stützenflansch: "_cp) ||
            r->t_wc < 0.01)
            result = 1;
        if (Plate_Check_Dimensions(&r->beam_flange, list, boxes, sel_tb, "Trägerflansch: "_cp)) result = 1;
        return result;
    }
    // Any other bolt count per row falls back to 2, so the later branches have just two cases to
    // tell apart.
    if (r->bolts_per_row != 2 && r->bolts_per_row != 4) r->bolts_per_row = 2;
    // A cleat has exactly one bolt row, whatever was entered.
    if (r->kind == GK4_KIND_CLEAT) {
        r->n_g = r->n = 1;
        if (r->e2s < 0.01) result = 1;
    } else {
        // The rows that may form groups are part of all rows, so the total is raised to them: n =
        // 2 with n_g = 3 becomes 3 rows.
        if (r->n < r->n_g) r->n = r->n_g;
        if (r->n == 0 || r->n_g == 0 || r->e2s < 0.01) result = 1;
    }
    // From here on both counts lie between 0 and GK_MAX_ROWS, which keeps the row loops below
    // inside their arrays.
    r->n = std::min(std::max(r->n, 0), int(GK_MAX_ROWS));
    r->n_g = std::min(std::max(r->n_g, 0), int(GK_MAX_ROWS));
    if (r->t_ep < 0.01 || r->b_ep < 0.01) {
        if (list) OList_Printf(list, "%sAbmessungen des Stirnblechs überrpüfen %s\n"_cp, Rec_Line_Prefix, red);
        finding(list, boxes, "Abmessungen des Stirnblechs überrpüfen"_cp);
        result = 1;
    }
    const double d_p = r->fastener.d_p;
    if (r->bolts_per_row == 4 && r->w2 < d_p) {
        if (list)
            OList_Printf(list,
                         "%sAbstand zwischen Außen- und Innenschraube w╬\\2╬r = %.1lf mm < d╬\\p╬r = %.1lf mm\n"_cp,
                         Rec_Line_Prefix, r->w2, d_p);
        char text[120];
        std::snprintf(text, sizeof text, "Abstand zwischen Außen- und Innenschraube w2 = %.1lf mm < %.1lf mm"_cp, r->w2,
                      d_p);
        finding(list, boxes, text);
        result = 1;
    }
    // Neighbouring rows need at least d_p between their centres. The text counts rows from 1, so
    // p[0] is reported as the spacing 1-2.
    for (int i = 0; i < r->n - 1; ++i)
        if (r->p[i] < d_p) {
            if (list)
                OList_Printf(list,
                             "%sAbstand zwischen den Schraubenreihen p╬\\%d-%d╬r = %.1lf mm < d╬\\p╬r = %.1lf mm\n"_cp,
                             Rec_Line_Prefix, i + 1, i + 2, r->p[i], d_p);
            char text[120];
            std::snprintf(text, sizeof text, "Abstand zwischen den Schraubenreihen p%d-%d = %.1lf mm < %.1lf mm", i + 1,
                          i + 2, r->p[i], d_p);
            finding(list, boxes, text);
            result = 1;
        }
    // after n = 0 the clearing starts at the first spacing, never before the array
    for (int i = std::max(r->n - 1, 0); i < GK_MAX_ROWS; ++i) r->p[i] = 0;
    if (Plate_Check_Dimensions(&r->column_flange, list, boxes, sel_tb, "Stützenflansch: "_cp)) result = 1;
    if (Bolt_Check_Validity(&r->fastener, list, boxes)) result = 1;
    if (r->backing &&
        Plate_Check_Dimensions(&r->backing_plate, list, boxes, PLATE_SEL_THICKNESS, "Flanschverstärkung: "_cp))
        result = 1;
    const double d = r->fastener.d;
    // An edge distance up to 0.001 means that no free column end is given, so it passes. Above
    // that it must reach the bolt diameter: with d = 20, a distance of 15 is a finding and 25 is
    // not.
    if (r->e1s > 0.001 && r->e1s < d + 0.001) {
        if (list)
            OList_Printf(
                list,
                "%sDie erste Schraubenreihe befindet sich nicht an der Stütze (e╬\\1╬r' = %.1lf mm < d = %.1lf mm)\n"_cp,
                Rec_Line_Prefix, r->e1s, d);
        finding(list, boxes, "Die erste Schraubenreihe befindet sich nicht an der Stütze"_cp);
        result = 1;
    }
    if (r->kind == GK4_KIND_CLEAT) {
        r->n_g = r->n = 1;
        // The count is fixed at 2 before the stiffener block, so a stiffened cleat is examined
        // with one stiffener pair regardless of the number entered.
        r->stiffener_count = 2;
        if (r->e_fb < 0.001) {
            if (list)
                OList_Printf(list,
                             "%sDie erste Schraubenreihe befindet sich nicht am Flanschwinkel (e╬\\fb╬r ¾ 0)\n"_cp,
                             Rec_Line_Prefix);
            finding(list, boxes, "Die erste Schraubenreihe befindet sich nicht am Flanschwinkel");
            result = 1;
        }
    }
    if (r->stiffened) {
        // Stiffeners are handled as a series with spacings between them, which takes at least two;
        // the upper clamp protects the local arrays t and a.
        if (r->stiffener_count < 2) r->stiffener_count = 2;
        r->stiffener_count = std::min(r->stiffener_count, int(GK_MAX_ROWS));
        const int count = r->stiffener_count;
        double t[GK_MAX_ROWS] = {}, a[GK_MAX_ROWS] = {};
        Gk4_Stiffener_Sizes(r, t, a);
        // Starts from 0 because the loop below adds up the spacings: 120 and 150 between three
        // stiffeners give d_st = 270. For a cleat the loop is skipped and d_st stays 0.
        r->d_st = 0;
        if (r->kind == GK4_KIND_END_PLATE) {
            for (int k = 0; k < count - 1; ++k) {
                // The spacing must exceed the thickness of the upper stiffener of the pair. The
                // negated comparison also rejects a spacing that is not a number, which a plain
                // less-than test would let through.
                if (!(r->p_st[k] > t[k] + 0.001)) {
                    if (list)
                        OList_Printf(
                            list, "%sAbstand zwischen den Steifen p╬\\st,%d-%d╬r = %.1lf mm ¾ t╬\\st╬r = %.1lf mm\n"_cp,
                            Rec_Line_Prefix, k + 1, k + 2, r->p_st[k], t[k]);
                    char text[120];
                    std::snprintf(text, sizeof text, "Abstand zwischen den Steifen pst,%d-%d = %.1lf mm ¾ %.1lf mm"_cp,
                                  k + 1, k + 2, r->p_st[k], t[k]);
                    finding(list, boxes, text);
                    result = 1;
                }
                r->d_st += r->p_st[k];
            }
            if (r->d_st < 0.01) result = 1;
        }
        // Spacings beyond the last stiffener are cleared so that values from an earlier, larger
        // count do not come back when the count is raised again.
        for (int k = count - 1; k < GK_MAX_ROWS; ++k) r->p_st[k] = 0;
        if (Plate_Check_Dimensions(&r->stiffener, list, boxes, sel_t, "Quersteifen: ")) result = 1;
        // Compares row positions with stiffener positions, so it needs the clamped counts, the
        // cleaned spacings and the sizes found above.
        if (Gk_Check_Rows_At_Stiffeners(r->n, r->p, r->e1s, count, r->p_st, r->e_st, t, a, d_p, list, boxes))
            result = 1;
        r->n_g = std::min(r->n_g, r->n);
    }
    // The plate has to reach across the outer bolts including half of d_p on either side. With
    // b_fc = 280, e2s = 75 and d_p = 30 the bolt centres are 130 apart and the limit is 280 - 2 x
    // (75 - 15) = 160 mm.
    const double limit = r->column_flange.b - 2 * (r->e2s - 0.5 * d_p);
    // A width of practically 0 is left out here because it has already been reported with the
    // plate dimensions.
    if (r->b_ep > 0.01 && r->b_ep < limit) {
        if (list)
            OList_Printf(
                list,
                "%sStirnblech bzw. Flanschwinkel: Blechbreite b╬\\ep╬r = %.1lf mm < b╬\\fc╬r - 2%s(e╬\\2s╬r-0.5%sd╬\\p╬r) = %.1lf mm\n"_cp,
                Rec_Line_Prefix, r->b_ep, Rec_Times_Sign, Rec_Times_Sign, limit);
        char text[120];
        std::snprintf(text, sizeof text, "%sBlechbreite bep = %.1lf mm < %.1lf mm\n", Rec_Line_Prefix, r->b_ep, limit);
        finding(list, boxes, text);
        result = 1;
    }
    if (r->bolts_per_row == 4) {
        // Automatic groups with four bolts per row are kept for method 2; for the other methods
        // the switch is turned off in the record itself, with a note in the list and without
        // making the result an error.
        if (r->four_bolt_method != 2) {
            if (r->auto_groups && list)
                OList_Printf(
                    list, "%sSchraubengruppen werden bei Anschlüssen mit 4 Schrauben je Reihe nicht untersucht.\n"_cp,
                    Rec_Line_Prefix);
            r->auto_groups = 0;
        }
        // The side tells which pair a two-bolt row has. A row with all four bolts gets the fixed
        // value 1, while rows with another bolt count keep the entered side.
        for (int i = 0; i < r->n; ++i)
            if (r->row_bolts[i] == 4) r->row_side[i] = 1;
    } else {
        // two bolts per row: every row carries its pair
        for (int i = 0; i < r->n; ++i) {
            r->row_bolts[i] = 2;
            r->row_side[i] = 0;
        }
    }
    // Entries behind the last row get neutral values, so a row added later starts with the full
    // bolt count and no old spacing.
    for (int i = r->n; i < GK_MAX_ROWS; ++i) {
        r->row_bolts[i] = r->bolts_per_row;
        r->row_side[i] = 0;
        r->p[i] = 0;
    }
    return result;
}

// File form, version 19.
int Gk4_Write(FILE *file, Gk4_Record *r) {
    // The order of the writes is the file form, and read_body must take the fields in the same
    // order. Fields of later versions follow at the end, which is why related values such as the
    // partial factors stand apart. A failure stops at once and leaves the file partly written.
    if (!file || !r) return 1;
    const int n = std::min(std::max(r->n, 0), int(GK_MAX_ROWS));
    const int n_g = std::min(std::max(r->n_g, 0), int(GK_MAX_ROWS));
    const int count = std::min(std::max(r->stiffener_count, 0), int(GK_MAX_ROWS));
    if (Gk_Write_Version(file, Gk_Record_Version(4))) return 1;
    if (Gk_Put(file, " %d %d %d %d\n", r->kind, r->backing, r->n_g, r->stiffened)) return 1;
    if (Gk_Put(file, " %lf %lf %lf %lf %lf %lf\n", r->gamma_M0, r->gamma_M2, r->s_c, r->b_ep, r->e1s, r->e2s))
        return 1;
    // The spacings are stored in two parts. Here come those between the groupable rows, and the
    // rest follow after the column profile: with n_g = 3 and n = 5, p[0] and p[1] stand here, p[2]
    // and p[3] there.
    for (int i = 0; i < n_g - 1; ++i)
        if (Gk_Put(file, " %lf", r->p[i])) return 1;
    if (Gk_Put(file, "\n")) return 1;
    if (Gk_Put(file, " %lf %lf %lf %lf\n", r->t_end, r->e_st, r->a_st, r->t_wc)) return 1;
    if (Bolt_Write(file, &r->fastener) || Plate_Write(file, &r->stiffener) || Plate_Write(file, &r->backing_plate) ||
        Plate_Write(file, &r->column_flange) || Plate_Write(file, &r->beam_flange))
        return 1;
    if (Gk_Put(file, " %d %lf %d", r->standardised, r->t_ep, r->n)) return 1;
    if (Gk_Put(file, " %d %lf", r->bolts_per_row, r->w2)) return 1;
    if (Gk_Put(file, " %d\n", r->column_from_profile)) return 1;
    if (Profile_Write(file, &r->column)) return 1;
    // The row count appears a second time, ahead of the remaining spacings; the reader takes the
    // first from version 4 on and this one from version 7 on. Dropping either would shift all
    // fields after it.
    if (Gk_Put(file, " %d", r->n)) return 1;
    for (int i = std::max(n_g - 1, 0); i < n - 1; ++i)
        if (Gk_Put(file, " %lf", r->p[i])) return 1;
    if (Gk_Put(file, "\n")) return 1;
    if (Gk_Put(file, " %lf %d %d", r->gamma_M7, r->welds_ignored, r->stiffener_count)) return 1;
    for (int k = 0; k < count - 1; ++k)
        if (Gk_Put(file, " %lf", r->p_st[k])) return 1;
    if (Gk_Put(file, "\n")) return 1;
    if (Gk_Put(file, " %lf %d %lf %d\n", r->t_st_z, r->auto_groups, r->e_fb, r->four_bolt_method)) return 1;
    for (int i = 0; i < n; ++i)
        if (Gk_Put(file, " %d %d", r->row_bolts[i], r->row_side[i])) return 1;
    if (Gk_Put(file, "\n")) return 1;
    if (Gk_Put(file, " %d", r->group_evaluation)) return 1;
    if (Gk_Put(file, " %d %lf %lf", r->alternative_method, r->a_b, r->a_end)) return 1;
    // These zeros and those of the next line hold the places of versions 18 and 19, for which the
    // reader has no target fields. They must still be written, because the version number
    // announces them.
    if (Gk_Put(file, " %lf %lf\n", 0.0, 0.0)) return 1;
    if (Gk_Put(file, " %d %d %d %lf\n", 0, 0, 0, 0.0)) return 1;
    return 0;
}

namespace {

// A count of 0 is accepted for a welded beam flange; for bolted kinds the decision rests with
// Gk_Row_Count_Valid alone.
bool rows_readable(int n, bool welded) { return Gk_Row_Count_Valid(n) || (welded && n == 0); }

// Reads the fields in the order of Gk4_Write, each version step adding what came with it. Fields
// newer than the file keep the values the record had on entry, so the caller should pass a record
// already reset or preset. A failure returns 1 at once, with the fields read so far already
// stored.
int read_body(FILE *file, Gk4_Record *r) {
    int version = 0;
    if (Gk_Read_Version(file, Gk_Record_Version(4), &version)) return 1;
    // Without a positive version there is no body to read: the record stays as it is and the
    // result is still 0.
    if (version <= 0) return 0;
    int n_g = 0;
    {
        // n_g goes to a local variable first and reaches the record after its range has been
        // tested. The kind has to be read before that test, because it decides whether 0 is
        // allowed.
        int *const v[] = {&r->kind, &r->backing, &n_g, &r->stiffened};
        if (!Gk_Get_Ints(file, 4, v)) return 1;
    }
    // a count outside the row arrays is refused before any spacing is read; a welded beam flange
    // has no rows, and its record keeps counts of 0
    const bool welded = r->kind == GK4_KIND_WELDED;
    if (!rows_readable(n_g, welded)) return 1;
    r->n_g = n_g;
    {
        double *const v[] = {&r->gamma_M0, &r->gamma_M2, &r->s_c, &r->b_ep, &r->e1s, &r->e2s};
        if (!Gk_Get_Doubles(file, 6, v)) return 1;
    }
    for (int i = 0; i < n_g - 1; ++i) {
        double *const v[] = {&r->p[i]};
        if (!Gk_Get_Doubles(file, 1, v)) return 1;
    }
    {
        double *const v[] = {&r->t_end, &r->e_st, &r->a_st, &r->t_wc};
        if (!Gk_Get_Doubles(file, 4, v)) return 1;
    }
    if (Bolt_Read(file, &r->fastener) || Plate_Read(file, &r->stiffener) || Plate_Read(file, &r->backing_plate) ||
        Plate_Read(file, &r->column_flange) || Plate_Read(file, &r->beam_flange))
        return 1;
    if (version >= 2) {
        int *const v[] = {&r->standardised};
        if (!Gk_Get_Ints(file, 1, v)) return 1;
    }
    if (version >= 3) {
        double *const v[] = {&r->t_ep};
        if (!Gk_Get_Doubles(file, 1, v)) return 1;
    }
    if (version >= 4) {
        int n = 0;
        int *const v[] = {&n};
        if (!Gk_Get_Ints(file, 1, v) || !rows_readable(n, welded)) return 1;
        r->n = n;
    }
    if (version >= 5) {
        int *const vi[] = {&r->bolts_per_row};
        double *const vd[] = {&r->w2};
        if (!Gk_Get_Ints(file, 1, vi) || !Gk_Get_Doubles(file, 1, vd)) return 1;
    }
    if (version >= 6) {
        int *const v[] = {&r->column_from_profile};
        if (!Gk_Get_Ints(file, 1, v) || Profile_Read(file, &r->column)) return 1;
    }
    if (version >= 7) {
        int n = 0;
        int *const v[] = {&n};
        if (!Gk_Get_Ints(file, 1, v) || !rows_readable(n, welded)) return 1;
        r->n = n;
        // Continues where the first part of the spacings ended. The lower bound of 0 matters for
        // n_g = 0, where the index would otherwise start at -1.
        for (int i = std::max(n_g - 1, 0); i < n - 1; ++i) {
            double *const d[] = {&r->p[i]};
            if (!Gk_Get_Doubles(file, 1, d)) return 1;
        }
    }
    if (version >= 8) {
        double *const v[] = {&r->gamma_M7};
        if (!Gk_Get_Doubles(file, 1, v)) return 1;
    }
    if (version >= 9) {
        int *const v[] = {&r->welds_ignored};
        if (!Gk_Get_Ints(file, 1, v)) return 1;
    }
    if (version >= 10) {
        int count = 0;
        int *const v[] = {&count};
        // The count is tested before it is stored or used as a loop limit. Counts of 0 and 1 are
        // valid and have no spacings behind them.
        if (!Gk_Get_Ints(file, 1, v) || count < 0 || count > GK_MAX_ROWS) return 1;
        r->stiffener_count = count;
        for (int k = 0; k < count - 1; ++k) {
            double *const d[] = {&r->p_st[k]};
            if (!Gk_Get_Doubles(file, 1, d)) return 1;
        }
    }
    if (version >= 11) {
        double *const v[] = {&r->t_st_z};
        if (!Gk_Get_Doubles(file, 1, v)) return 1;
    }
    if (version >= 12) {
        int *const v[] = {&r->auto_groups};
        if (!Gk_Get_Ints(file, 1, v)) return 1;
    }
    if (version >= 13) {
        double *const vd[] = {&r->e_fb};
        int *const vi[] = {&r->four_bolt_method};
        if (!Gk_Get_Doubles(file, 1, vd) || !Gk_Get_Ints(file, 1, vi)) return 1;
        // The bolt pairs use the row count read further up in the same file, so the number of
        // pairs matches what the writer put out; the clamp keeps the loop inside the arrays.
        const int n = std::min(std::max(r->n, 0), int(GK_MAX_ROWS));
        for (int i = 0; i < n; ++i) {
            int *const row[] = {&r->row_bolts[i], &r->row_side[i]};
            if (!Gk_Get_Ints(file, 2, row)) return 1;
        }
    }
    if (version >= 14) {
        int *const v[] = {&r->group_evaluation};
        if (!Gk_Get_Ints(file, 1, v)) return 1;
        // A stored evaluation 1, in which groups reduce the rows, is turned into 2, in which every
        // group is listed. A record written with 1 therefore does not come back unchanged.
        if (r->group_evaluation == 1) r->group_evaluation = 2;
    }
    if (version >= 15) {
        int *const v[] = {&r->alternative_method};
        if (!Gk_Get_Ints(file, 1, v)) return 1;
    }
    if (version >= 16) {
        double *const v[] = {&r->a_b};
        if (!Gk_Get_Doubles(file, 1, v)) return 1;
    }
    if (version >= 17) {
        double *const v[] = {&r->a_end};
        if (!Gk_Get_Doubles(file, 1, v)) return 1;
    }
    if (version >= 18) {
        // The null entries mark values without a field in the record; they are consumed to keep
        // the reading position right for what follows.
        double *const v[] = {nullptr, nullptr};
        if (!Gk_Get_Doubles(file, 2, v)) return 1;
    }
    if (version >= 19) {
        int *const vi[] = {nullptr, nullptr, nullptr};
        double *const vd[] = {nullptr};
        if (!Gk_Get_Ints(file, 3, vi) || !Gk_Get_Doubles(file, 1, vd)) return 1;
    }
    return 0;
}

}  // namespace

// Reads the body and then settles values that do not come from it. The result is that of
// read_body: after a 1 the record may be partly filled and should not be used as input.
int Gk4_Read(FILE *file, Gk4_Record *r) {
    if (!file || !r) return 1;
    const int result = read_body(file, r);
    // This switch is not part of the file form, so it is set explicitly and does not linger from
    // the record's earlier use.
    r->ultimate_strength = 0;
    r->a_end = r->a_st;
    r->t_end = r->stiffener.t;
    return result;
}

namespace {

// Prints the spacings as a comma-separated series and ends the line. The subscript is put in front
// of the numbers, so "st," gives st,1-2 and an empty one gives 1-2. Count is the number of
// spacings, one less than the rows or stiffeners.
void print_spacings(FILE *list, int count, const double *p, const char *subscript) {
    for (int i = 0; i < count; ++i) {
        if (i > 0) OList_Printf(list, ",");
        // The series is wrapped once, after four values: with five spacings the fifth stands on a
        // new line.
        if (i == 4) OList_Printf(list, "\n%s", Rec_Line_Prefix);
        OList_Printf(list, " p╬\\%s%d-%d╬r = %.1lf mm"_cp, subscript, i + 1, i + 2, p[i]);
    }
    OList_Printf(list, "\n");
}

void print_column(const Gk4_Record *r, FILE *list, int flags) {
    // With a profile the printout of the section already covers flange, web and root, so the
    // single values below are left out.
    if (r->column_from_profile) {
        OList_Printf(list, "%sStütze:\n"_cp, Rec_Line_Prefix);
        OList_Indent in(list, true);
        // Profile_Print takes a non-const pointer, hence the cast on a record that is const here.
        Profile_Print(const_cast<Profile_Record *>(&r->column), list, 1, flags, 1);
        return;
    }
    OList_Printf(list, "%sStützenflansch:\n"_cp, Rec_Line_Prefix);
    {
        OList_Indent in(list, true);
        Plate_Print(&r->column_flange, list, PLATE_SEL_THICKNESS | PLATE_SEL_WIDTH | PLATE_SEL_MATERIAL, flags, "fc");
    }
    OList_Printf(list, "%sDicke des Stützenstegs t╬\\wc╬r = %.1lf mm\n"_cp, Rec_Line_Prefix, r->t_wc);
    OList_Printf(list, "%sAusrundung bzw. Länge des Schweißnahtschenkels am Steg s╬\\c╬r = %.1lf mm\n"_cp,
                 Rec_Line_Prefix, r->s_c);
}

int print_factors(const Gk4_Record *r, FILE *list) {
    // The names are the subscripts of the factors and must stay in the order of the values below.
    const char *names[] = {"0", "2", "7"};
    const double values[] = {r->gamma_M0, r->gamma_M2, r->gamma_M7};
    return Gk_Print_Factor_Line(list, r->standardised, 3, names, values);
}

void print_stiffeners(const Gk4_Record *r, FILE *list, int flags) {
    OList_Printf(list, "%sVerstärkung des Stützenstegs durch Quersteifen:\n"_cp, Rec_Line_Prefix);
    OList_Indent in(list, true);
    Plate_Print(&r->stiffener, list, PLATE_SEL_THICKNESS | PLATE_SEL_MATERIAL, flags, "st");
    const int count = std::min(r->stiffener_count, int(GK_MAX_ROWS));
    // From two stiffeners on the individual spacings are listed. Otherwise the total d_st is given
    // if there is one, and failing that a sentence places the stiffeners level with the beam
    // flanges.
    if (count > 1) {
        OList_Printf(list, "%sInsgesamt %d Steifen", Rec_Line_Prefix, count);
        if (count > 2) {
            OList_Printf(list, ", davon %d Zwischensteife%s", count - 2, count - 2 > 1 ? "n" : "");
            // The thickness of the intermediate stiffeners is mentioned only when it was entered
            // and differs from t_st, which has been printed above.
            if (r->t_st_z > 0.001 && std::fabs(r->t_st_z - r->stiffener.t) > 0.001)
                OList_Printf(list, " der Dicke t╬\\st,z╬r = %.1lf mm"_cp, r->t_st_z);
        }
        OList_Printf(list, "\n");
        OList_Printf(list, "%sAbstand der Steifen voneinander", Rec_Line_Prefix);
        print_spacings(list, count - 1, r->p_st, "st,");
    } else if (r->d_st > 0.001) {
        OList_Printf(list, "%sAbstand der Quersteifen voneinander d╬\\st╬r = %.1lf mm\n"_cp, Rec_Line_Prefix, r->d_st);
    } else {
        OList_Printf(list, "%sQuersteifen in Höhe von Druck- und Zugflansch des Trägers\n"_cp, Rec_Line_Prefix);
    }
    OList_Printf(list, "%sAbstand der obersten Steife von der ersten Schraubenreihe e╬\\st╬r = %.1lf mm\n"_cp,
                 Rec_Line_Prefix, r->e_st);
    if (r->a_st > 0.1)
        OList_Printf(list, "%sDicke der Schweißnaht zwischen Steife%s und Stützenflansch a╬\\st╬r = %.1lf mm\n"_cp,
                     Rec_Line_Prefix, count > 1 ? "n" : "", r->a_st);
}

}  // namespace

// Echoes the input in the order column, connected part, bolts, rows, stiffeners and method, and
// closes with the partial factors, whose line supplies the return value. It changes nothing in the
// record, so values normalised by Gk4_Check_Geometry appear only if that ran before. A missing
// record or list gives 0.
int Gk4_Print(const Gk4_Record *r, FILE *list, int flags) {
    if (!r || !list) return 0;
    print_column(r, list, flags);
    // A welded beam flange has no bolt data to show, so it has its own short form and returns from
    // here.
    if (r->kind == GK4_KIND_WELDED) {
        OList_Printf(list, "%sTrägerflansch:\n"_cp, Rec_Line_Prefix);
        {
            OList_Indent in(list, true);
            Plate_Print(&r->beam_flange, list, PLATE_SEL_THICKNESS | PLATE_SEL_WIDTH | PLATE_SEL_MATERIAL, flags, "b");
        }
        OList_Printf(list, "%sSchweißnahtdicke zum Anschluss des Trägers an die Stütze a╬\\b╬r = %.1lf mm\n"_cp,
                     Rec_Line_Prefix, r->a_b);
        if (r->stiffened) {
            OList_Printf(list, "%sVerstärkung des Stützenstegs durch Quersteifen:\n"_cp, Rec_Line_Prefix);
            OList_Indent in(list, true);
            Plate_Print(&r->stiffener, list, PLATE_SEL_THICKNESS | PLATE_SEL_MATERIAL, flags, "st");
            if (r->a_st > 0.1)
                OList_Printf(list, "%sNahtdicke an den Steifen a╬\\st╬r = %.1lf mm\n"_cp, Rec_Line_Prefix, r->a_st);
        }
        return print_factors(r, list);
    }
    const int n = std::min(std::max(r->n, 0), int(GK_MAX_ROWS));
    OList_Printf(list, "%sBreite", Rec_Line_Prefix);
    if (r->t_ep > 0.1) OList_Printf(list, ", Dicke");
    OList_Printf(list, " des Stirnblechs oder Flanschwinkels b╬\\ep╬r = %.1lf mm"_cp, r->b_ep);
    if (r->t_ep > 0.1) OList_Printf(list, ",  t╬\\ep╬r = %.1lf mm"_cp, r->t_ep);
    OList_Printf(list, "\n");
    OList_Printf(list, "%sVerbindungsmittel:\n", Rec_Line_Prefix);
    {
        OList_Indent in(list, true);
        Bolt_Print(&r->fastener, -1, 6, list, flags);
    }
    if (r->backing) {
        OList_Printf(list, "%sFlanschverstärkung: "_cp, Rec_Line_Prefix);
        Plate_Print(&r->backing_plate, list, PLATE_SEL_THICKNESS, flags, "bp");
    }
    OList_Printf(list, "%sInsgesamt %d Schraubenreihen", Rec_Line_Prefix, r->n);
    OList_Printf(list, ", davon maximal %d Schraubenreihen für die Gruppenbildung"_cp, r->n_g);
    OList_Printf(list, "\n");
    if (r->auto_groups) {
        OList_Printf(list, "%sSchraubengruppen automatisch bilden", Rec_Line_Prefix);
        if (r->bolts_per_row == 4) OList_Printf(list, " (nicht bei 4 Schrauben je Reihe)");
        OList_Printf(list, ", Berücks. "_cp);
        // The text separates evaluation 0 from the rest; 1 and 2 both read as all groups.
        OList_Printf(list, "%s\n", r->group_evaluation ? "aller Gruppen" : "der maßgebenden Gruppe"_cp);
    }
    if (r->bolts_per_row == 4) {
        // Rows with fewer than four bolts make the count above a maximum and cause a list of the
        // bolts row by row; if all rows have four, the single number is enough.
        bool mixed = false;
        for (int i = 0; i < n; ++i)
            if (r->row_bolts[i] != 4) mixed = true;
        OList_Printf(list, "%sAnzahl Schrauben je Schraubenreihe n╬\\sr╬r = %d"_cp, Rec_Line_Prefix, 4);
        if (mixed) OList_Printf(list, " (maximal)");
        OList_Printf(list, "\n");
        if (mixed) {
            OList_Printf(list, "%s", Rec_Line_Prefix);
            for (int i = 0; i < n; ++i) {
                const int b = r->row_bolts[i];
                // The format is %s followed by chrauben, so the argument supplies the beginning of
                // the word: S gives Schrauben and Innens gives Innenschrauben. A two-bolt row
                // names its pair this way.
                if (b == 4)
                    OList_Printf(list, "Reihe %d: %d %schrauben", i + 1, 4, "S");
                else if (b == 0)
                    OList_Printf(list, "Reihe %d: %d %schrauben", i + 1, 0, "S");
                else
                    OList_Printf(list, "Reihe %d: %d %schrauben", i + 1, b,
                                 r->row_side[i] == 1 ? "Innens" : r->row_side[i] == 2 ? "S" : "Außens"_cp);
                if (i == n - 1) break;
                // Line breaks come after rows 4, 7, 10 and so on; the test for i > 0 prevents a
                // break after the very first row.
                if (i % 3 == 0 && i > 0)
                    OList_Printf(list, "\n%s", Rec_Line_Prefix);
                else
                    OList_Printf(list, ",  ");
            }
            OList_Printf(list, "\n");
        }
        OList_Printf(list, "%sBerechnungsmethode nach %s\n", Rec_Line_Prefix,
                     TStub_Four_Bolt_Citation(r->four_bolt_method));
    }
    if (r->e1s > 0.001)
        OList_Printf(list, "%sAbstand der ersten Schraubenreihe vom freien Rand der Stütze e╬\\1s╬r = %.1lf mm\n"_cp,
                     Rec_Line_Prefix, r->e1s);
    if (n > 1) {
        OList_Printf(list, "%sAbstand der Schraubenreihen voneinander", Rec_Line_Prefix);
        print_spacings(list, n - 1, r->p, "");
    }
    OList_Printf(list, "%sAbstand der äußeren Schrauben vom seitl. Rand des Stützenflanschs e╬\\2s╬r = %.1lf mm"_cp,
                 Rec_Line_Prefix, r->e2s);
    // When plate and column flange differ in width, the edge distance on the plate is given as
    // well. Both are taken as centred on each other, so half the difference is added: b_ep = 260,
    // b_fc = 280 and e2s = 75 give 65 mm.
    if (std::fabs(r->column_flange.b - r->b_ep) > 0.1)
        OList_Printf(list, " (des Stirnblechs e╬\\2╬r = %.1lf mm)"_cp, (r->b_ep - r->column_flange.b) / 2 + r->e2s);
    OList_Printf(list, "\n");
    // The inner distance w1 is what remains of the flange width after the edge distance and w2 on
    // both sides: 300 - 2 x (50 + 40) = 120 mm.
    if (r->bolts_per_row == 4)
        OList_Printf(list, "%sAbstand der Schrauben voneinander w╬\\2╬r = %.1lf mm,  w╬\\1╬r = %.1lf mm\n"_cp,
                     Rec_Line_Prefix, r->w2, r->column_flange.b - 2 * (r->w2 + r->e2s));
    if (r->stiffened) print_stiffeners(r, list, flags);
    OList_Printf(list, "%sDie Berechnung der T-Stummel-Tragfähigkeit erfolgt mit dem %sVerfahren.\n"_cp,
                 Rec_Line_Prefix, r->alternative_method ? "alternativen " : "Standard-");
    // The note on ignored welds is limited to end plates, so a cleat does not show it even with
    // the switch set.
    if (r->kind == GK4_KIND_END_PLATE && r->welds_ignored)
        OList_Printf(list,
                     "%sDie Schweißnähte werden bei Ermittlung der T-Stummel-Tragfähigkeit nicht berücksichtigt.\n"_cp,
                     Rec_Line_Prefix);
    return print_factors(r, list);
}
