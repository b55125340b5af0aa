// The end-plate record of component 5: reset, results, annex factors, the example input, copy, the
// file form of record version 18 (older versions read field by field) and the input echo.
#include "gk5_endplate.h"

#include <algorithm>
#include <cmath>

#include "bolt_check.h"
#include "gk_frame.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "rec_version.h"
#include "safety.h"
#include "tstub.h"

namespace {

// Counts in the record are not bounded, while its row arrays hold GK5_MAX_ROWS entries, so loops
// over rows run on this value instead. A count of 25 becomes 20, and -3 becomes 0, which makes the
// loop do nothing. The cast gives std::min two arguments of one type.
int clamp_rows(int n) { return std::min(std::max(n, 0), int(GK5_MAX_ROWS)); }

// Whitespace-separated tokens of the file form; false when one cannot be read.
bool get(FILE *f, int *v) { return std::fscanf(f, "%d", v) == 1; }
bool get(FILE *f, double *v) { return std::fscanf(f, "%lf", v) == 1; }
// Takes one pointer per step until a function above reads the last one. The && keeps the reading
// in argument order and stops at the first failure: targets before the bad token then hold new
// values, those after it their old ones. int and double pointers may be mixed in one call.
template <class T, class... Rest> bool get(FILE *f, T *v, Rest *...rest) { return get(f, v) && get(f, rest...); }
}  // namespace

// Clears what a calculation leaves behind and keeps the input fields. The record is handed back so
// that the call can be nested in another one.
Gk5_Record *Gk5_Clear_Results(Gk5_Record *r) {
    if (!r) return nullptr;
    r->group_rows = 0;
    r->F_group = r->leff_group = 0;
    for (int i = 0; i < GK5_MAX_ROWS; ++i) {
        r->F_row[i] = r->leff_row[i] = r->leff_min_row[i] = r->weight_row[i] = 0;
        r->m2_row[i] = r->m_row[i] = r->leff_per_group[i] = r->F_per_group[i] = 0;
        // Row indices start at 0, so an empty group slot needs -1; a zero here would read as a
        // group made of the first row.
        r->group_first[i] = r->group_last[i] = -1;
    }
    return r;
}

// Lengths, counts and factors become zero, but several switches start at 1 or 2 and row_selector
// at -1, so zeroing the memory is no substitute. Gk5_Defaults and Gk5_Copy both start from this
// state. A new field needs its start value here, otherwise the target of a copy can keep an old
// one.
void Gk5_Reset(Gk5_Record *r) {
    if (!r) return;
    r->standardised = 1;
    r->gamma_M0 = r->gamma_M2 = r->gamma_M7 = 0;
    Plate_Clear(&r->plate);
    r->n = r->n_g = 0;
    Bolt_Clear(&r->fastener);
    r->e1 = r->e2 = 0;
    for (double &p : r->p) p = 0;
    r->h_b = r->t_fb = r->t_fb2 = r->t_wb = 0;
    r->a_f = r->a_w = r->a_f2 = r->h_p = 0;
    r->b_fc = r->t_fc = 0;
    r->free_edge = 0;
    r->bolts_per_row = 0;
    r->w2 = r->b_fb = 0;
    Mat_Clear(&r->beam_mat);
    r->four_bolt_method = 2;
    r->beam_from_profile = 0;
    Profile_Clear(&r->beam);
    // Set after Profile_Clear, so that the clearing cannot take the origin back.
    r->beam.origin = PROFILE_ORIGIN_LIBRARY;
    r->welds_ignored = 0;
    r->corresponding_row = 1;
    r->alternative_method = 1;
    r->stiffener = 0;
    r->t_st = r->p_st = r->a_st = 0;
    r->auto_groups = 0;
    r->group_evaluation = 2;
    for (int i = 0; i < GK5_MAX_ROWS; ++i) r->row_bolts[i] = r->row_side[i] = 0;
    r->rib = 0;
    Plate_Clear(&r->rib_plate);
    r->a_R = r->c_R = 0;
    Gk5_Clear_Results(r);
    r->ultimate_strength = 0;
    r->weld_method = 1;
    r->row_selector = -1;
    r->welds_in_geometry = 1;
}

// With standardised off, the three factors stay as they are, so values entered in the record
// survive the call.
void Gk5_Take_Annex_Factors(Gk5_Record *r) {
    if (!r || !r->standardised) return;
    // The zeros make a factor that the lookup does not fill arrive as 0 instead of an undefined
    // value.
    double g[SAFETY_GAMMA_COUNT] = {};
    Safety_Get_Annex_Gammas(SAFETY_CODE_EC3, g);
    r->gamma_M0 = g[SAFETY_M0];
    r->gamma_M2 = g[SAFETY_M2];
    r->gamma_M7 = g[SAFETY_M7];
}

// Builds the example in dependent steps: the reset first, then the profile, then the plate, and
// last the factors, which are taken only because the reset has switched standardised on.
void Gk5_Defaults(Gk5_Record *r) {
    if (!r) return;
    Gk5_Reset(r);
    r->n = r->n_g = 2;
    r->bolts_per_row = 2;
    r->beam_from_profile = 1;
    Profile_Preset_HE280A(&r->beam);
    // Runs without a list and with zero flags while plate, welds and bolts are still cleared, so
    // nothing here looks at its outcome. The assignments below come later and win over anything it
    // stores in the same fields.
    Gk5_Check_Geometry(r, nullptr, 0, 0);
    r->a_f = 7;
    r->a_w = 4;
    r->h_p = 80;
    r->plate.t = 20;
    r->plate.b = 280;
    r->plate.l = 400;
    Mat_Init(&r->plate.mat);
    // The column flange takes its size from the plate, 280 by 20 mm, so the plate values must be
    // set first. With equal widths Gk5_Print leaves out the separate edge distance of the column
    // flange.
    r->b_fc = r->plate.b;
    r->t_fc = r->plate.t;
    r->e1 = 40;
    r->e2 = 70;
    r->p[0] = 95;
    // Only p[0] lies between the two rows of the example. The other entries are filled in advance,
    // so that a larger n finds a spacing of 80 mm instead of zero.
    for (int i = 1; i <= 18; ++i) r->p[i] = 80;
    for (int i = 0; i < 19; ++i) {
        r->row_bolts[i] = 2;
        r->row_side[i] = 1;
    }
    Bolt_Init(&r->fastener);
    Gk5_Take_Annex_Factors(r);
}

// Carries over the input only. The results of the target stay cleared by the reset, so it has to
// be calculated again before they are used. A null source leaves the target in its reset state.
void Gk5_Copy(const Gk5_Record *s, Gk5_Record *t) {
    if (!t) return;
    Gk5_Reset(t);
    if (!s || s == t) return;
    t->standardised = s->standardised;
    t->gamma_M0 = s->gamma_M0;
    t->gamma_M2 = s->gamma_M2;
    t->gamma_M7 = s->gamma_M7;
    Plate_Copy(&s->plate, &t->plate);
    t->n = s->n;
    t->n_g = s->n_g;
    Bolt_Copy(&s->fastener, &t->fastener);
    t->e1 = s->e1;
    // n is copied as it stands, but the array loops use the bounded count. Five rows have four
    // spacings, p[0] to p[3]; with n = 0 the limit is -1 and none is copied. Entries beyond the
    // rows in use keep the zeros of the reset.
    const int n = clamp_rows(s->n);
    for (int i = 0; i < n - 1; ++i) t->p[i] = s->p[i];
    t->e2 = s->e2;
    t->h_b = s->h_b;
    t->t_fb = s->t_fb;
    t->t_fb2 = s->t_fb2;
    t->t_wb = s->t_wb;
    t->a_f = s->a_f;
    t->a_w = s->a_w;
    t->a_f2 = s->a_f2;
    t->h_p = s->h_p;
    t->b_fc = s->b_fc;
    t->t_fc = s->t_fc;
    t->free_edge = s->free_edge;
    t->bolts_per_row = s->bolts_per_row;
    t->w2 = s->w2;
    t->b_fb = s->b_fb;
    Mat_Copy(&s->beam_mat, &t->beam_mat);
    t->four_bolt_method = s->four_bolt_method;
    t->beam_from_profile = s->beam_from_profile;
    Profile_Copy(&s->beam, &t->beam);
    t->welds_ignored = s->welds_ignored;
    t->corresponding_row = s->corresponding_row;
    t->alternative_method = s->alternative_method;
    t->stiffener = s->stiffener;
    t->t_st = s->t_st;
    t->p_st = s->p_st;
    t->a_st = s->a_st;
    t->auto_groups = s->auto_groups;
    t->group_evaluation = s->group_evaluation;
    for (int i = 0; i < n; ++i) {
        t->row_bolts[i] = s->row_bolts[i];
        t->row_side[i] = s->row_side[i];
    }
    t->rib = s->rib;
    Plate_Copy(&s->rib_plate, &t->rib_plate);
    t->a_R = s->a_R;
    t->c_R = s->c_R;
    t->ultimate_strength = s->ultimate_strength;
    t->weld_method = s->weld_method;
    t->row_selector = s->row_selector;
    t->welds_in_geometry = s->welds_in_geometry;
}

// Returns 0 on success and 1 on failure. The order of the tokens is the file format: Gk5_Read
// takes them back by position, so a new field belongs at the end, together with a higher record
// version. Numbers go out with six decimals. Results, ultimate_strength, weld_method, row_selector
// and welds_in_geometry are not stored.
int Gk5_Write(FILE *f, Gk5_Record *r) {
    if (!f || !r) return 1;
    // counts bounded to the arrays, so that no record writes past them
    const int n = clamp_rows(r->n), n_g = clamp_rows(r->n_g);
    if (Gk_Write_Version(f, GK5_RECORD_VERSION)) return 1;
    // The count goes out unbounded, and Gk5_Read accepts only 1 to 20 for n_g and n; both need to
    // be set before a record is stored.
    if (std::fprintf(f, " %d\n", r->n_g) < 0) return 1;
    if (std::fprintf(f, " %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf\n", r->t_fb, r->t_wb, r->h_b, r->b_fc, r->a_f,
                     r->a_w, r->h_p, r->e2, r->e1, r->gamma_M0, r->gamma_M2) < 0)
        return 1;
    // Only the spacings inside the group rows stand here, as the total row count follows further
    // down. With n_g = 2 and n = 4 this writes p[0], and the later loop adds p[1] and p[2].
    for (int i = 0; i < n_g - 1; ++i)
        if (std::fprintf(f, " %lf", r->p[i]) < 0) return 1;
    std::fprintf(f, "\n");
    if (Bolt_Write(f, &r->fastener) || Plate_Write(f, &r->plate)) return 1;
    if (std::fprintf(f, " %d %lf %d %d %lf %lf\n", r->standardised, r->t_fc, r->free_edge, r->bolts_per_row, r->w2,
                     r->b_fb) < 0)
        return 1;
    if (Mat_Write(f, &r->beam_mat)) return 1;
    if (std::fprintf(f, " %d\n", r->beam_from_profile) < 0 || Profile_Write(f, &r->beam)) return 1;
    if (std::fprintf(f, " %d %d", r->four_bolt_method, r->n) < 0) return 1;
    // Continues where the first loop stopped, so that no spacing appears twice. If n_g is not
    // smaller than n, nothing is left to write. The std::max keeps the index from starting at -1
    // when n_g is 0.
    for (int i = std::max(n_g - 1, 0); i < n - 1; ++i)
        if (std::fprintf(f, " %lf", r->p[i]) < 0) return 1;
    if (std::fprintf(f, "\n") < 0) return 1;
    if (std::fprintf(f, " %lf %d", r->gamma_M7, r->welds_ignored) < 0) return 1;
    if (std::fprintf(f, " %d %lf %lf %lf %d", r->stiffener, r->t_st, r->p_st, r->a_st, r->auto_groups) < 0) return 1;
    if (std::fprintf(f, " %d\n", r->alternative_method) < 0) return 1;
    for (int i = 0; i < n; ++i)
        if (std::fprintf(f, " %d %d", r->row_bolts[i], r->row_side[i]) < 0) return 1;
    std::fprintf(f, "\n");
    if (std::fprintf(f, " %d %lf %lf %d", r->group_evaluation, r->t_fb2, r->a_f2, r->corresponding_row) < 0) return 1;
    if (std::fprintf(f, " %d %lf %lf\n", r->rib, r->a_R, r->c_R) < 0 || Plate_Write(f, &r->rib_plate)) return 1;
    // Placeholders for the four reserved values of version 18; Gk5_Read expects them and drops
    // them.
    if (std::fprintf(f, " %d %d %d %lf\n", 0, 0, 0, 0.0) < 0) return 1;
    return 0;
}

// Each version test adds the fields which that version appended, so the tests must stay in file
// order. The record is not reset here: fields missing from an older file keep the values they had,
// and the caller has to prepare them. On a return of 1 the record may be partly overwritten.
int Gk5_Read(FILE *f, Gk5_Record *r) {
    if (!f || !r) return 1;
    int v = 0;
    if (Gk_Read_Version(f, GK5_RECORD_VERSION, &v)) return 1;
    if (v >= 1) {
        int n_g = 0;
        if (!get(f, &n_g)) return 1;
        // the group rows index the spacings: a count outside 1 .. 20 is a broken file
        if (n_g < 1 || n_g > GK5_MAX_ROWS) return 1;
        r->n_g = n_g;
        if (!get(f, &r->t_fb, &r->t_wb, &r->h_b, &r->b_fc, &r->a_f, &r->a_w, &r->h_p, &r->e2, &r->e1, &r->gamma_M0,
                 &r->gamma_M2))
            return 1;
        for (int i = 0; i < n_g - 1; ++i)
            if (!get(f, &r->p[i])) return 1;
        if (Bolt_Read(f, &r->fastener) || Plate_Read(f, &r->plate)) return 1;
        if (v >= 2 && !get(f, &r->standardised)) return 1;
        if (v >= 3 && !get(f, &r->t_fc)) return 1;
        if (v >= 4 && !get(f, &r->free_edge)) return 1;
        if (v >= 5 && (!get(f, &r->bolts_per_row, &r->w2, &r->b_fb) || Mat_Read(f, &r->beam_mat))) return 1;
        if (v >= 6 && (!get(f, &r->beam_from_profile) || Profile_Read(f, &r->beam))) return 1;
        if (v >= 7) {
            int n = 0;
            if (!get(f, &r->four_bolt_method, &n)) return 1;
            if (n < 1 || n > GK5_MAX_ROWS) return 1;
            r->n = n;
            // Starts at the first spacing behind the group rows, matching the split in Gk5_Write.
            // The checks on n_g and n keep the index between 0 and 18.
            for (int i = n_g - 1; i < n - 1; ++i)
                if (!get(f, &r->p[i])) return 1;
        }
        if (v >= 8 && !get(f, &r->gamma_M7)) return 1;
        if (v >= 9 && !get(f, &r->welds_ignored)) return 1;
        if (v >= 10 && !get(f, &r->stiffener, &r->t_st, &r->p_st, &r->a_st)) return 1;
        if (v >= 11 && !get(f, &r->auto_groups)) return 1;
        if (v >= 12 && !get(f, &r->alternative_method)) return 1;
        if (v >= 13) {
            // before version 7 the file holds no row count: the rows the record already has
            const int n = clamp_rows(r->n);
            for (int i = 0; i < n; ++i)
                if (!get(f, &r->row_bolts[i], &r->row_side[i])) return 1;
        }
        if (v >= 14) {
            if (!get(f, &r->group_evaluation)) return 1;
            // the distribution over the rows is no longer offered for stored records
            if (r->group_evaluation == 1) r->group_evaluation = 2;
        }
        if (v >= 15 && !get(f, &r->t_fb2, &r->a_f2)) return 1;
        if (v >= 16 && !get(f, &r->corresponding_row)) return 1;
        if (v >= 17 && (!get(f, &r->rib, &r->a_R, &r->c_R) || Plate_Read(f, &r->rib_plate))) return 1;
        if (v >= 18) {
            // Read into locals only to move the file position past the end of the record, so that
            // whatever follows is read from the right place.
            int reserved_i[3];
            double reserved_d;
            if (!get(f, &reserved_i[0], &reserved_i[1], &reserved_i[2], &reserved_d)) return 1;
        }
    }
    // Files up to version 14 know one flange thickness and one flange weld. The second flange
    // takes the same values, so t_fb = 13 gives t_fb2 = 13 as well. This must come after the
    // reading of t_fb and a_f.
    if (v <= 14) {
        r->t_fb2 = r->t_fb;
        r->a_f2 = r->a_f;
    }
    return 0;
}

// Echoes the input and changes nothing in the record itself. Without a record or a list it returns
// 0, otherwise the result of the factor line. Exactly four bolts per row selects the extended
// wording; other values print the two-bolt form.
int Gk5_Print(Gk5_Record *r, FILE *list, int flags) {
    if (!r || !list) return 0;
    const bool four = r->bolts_per_row == 4;
    const int n = clamp_rows(r->n);
    OList_Printf(list, "%sStirnblech:\n", Rec_Line_Prefix);
    {
        const OList_Indent in(list);
        Plate_Print(&r->plate, list, 113, flags, "ep");
    }

    OList_Printf(list, "%sTräger:\n"_cp, Rec_Line_Prefix);
    {
        const OList_Indent in(list);
        if (r->beam_from_profile) {
            Profile_Print(&r->beam, list, 1, flags, four ? 1 : 0);
        } else {
            OList_Printf(list, "%sHöhe h╬\\b╬r = %.1lf mm"_cp, Rec_Line_Prefix, r->h_b);
            // Plate length left below the overhang. For l = 400 and h_p = 80 it is 320 mm: a beam
            // of 300 mm fits, while one of 330 mm gets the remark that only one beam flange is
            // taken into account. The 0.001 keeps rounding from triggering it.
            const double lp_hp = r->plate.l - r->h_p;
            if (r->h_b - 0.001 > lp_hp) {
                OList_Printf(list, " > l╬\\p╬r"_cp);
                if (r->h_p > 0.1) OList_Printf(list, "-h╬\\pü╬r"_cp);
                OList_Printf(list, " = %.1lf mm  ê  Es wird nur ein Trägerflansch berücksichtigt."_cp, lp_hp);
                OList_Printf(list, "\n%s", Rec_Line_Prefix);
            } else {
                OList_Printf(list, ",  ");
            }
            OList_Printf(list, "Flanschdicke t╬\\fb╬r = %.1lf mm,  "_cp, r->t_fb);
            if (four) OList_Printf(list, "-breite b╬\\fb╬r = %.1lf mm,  "_cp, r->b_fb);
            OList_Printf(list, "Stegdicke t╬\\wb╬r = %.1lf mm"_cp, r->t_wb);
            if (four) {
                OList_Printf(list, ",  ");
                Mat_Print_Parameters(&r->beam_mat, list, 0, flags, "b");
            }
            OList_Printf(list, "\n");
        }
    }

    if (r->stiffener) {
        OList_Printf(list, "%sZwischensteife im Abstand p╬\\st╬r = %.1lf mm vom oberen Trägerflansch\n"_cp,
                     Rec_Line_Prefix, r->p_st);
        OList_Printf(
            list,
            "%sDicke der Steife t╬\\st╬r = %.1lf mm, Dicke der Schweißnähte an der Steife a╬\\st╬r = %.1lf mm\n"_cp,
            Rec_Line_Prefix, r->t_st, r->a_st);
    }
    OList_Printf(list, "%sBreite", Rec_Line_Prefix);
    // A thickness up to 0.1 mm counts as not given. The same test guards the heading and the
    // value, so that both mention the thickness or neither does.
    if (r->t_fc > 0.1) OList_Printf(list, ", Dicke");
    OList_Printf(list, " des Stützenflanschs b╬\\fc╬r = %.1lf mm"_cp, r->b_fc);
    if (r->t_fc > 0.1) OList_Printf(list, ",  t╬\\fc╬r = %.1lf mm"_cp, r->t_fc);
    OList_Printf(list, "\n");

    // The rib sits in the overhang, so its data are listed only when there is one, even if the rib
    // switch is on.
    if (r->h_p > 0.1) {
        OList_Printf(list, "%sÜberstand des Stirnblechs h╬\\pü╬r = %.1lf mm\n"_cp, Rec_Line_Prefix, r->h_p);
        if (r->rib) {
            OList_Printf(list, "%sDreieckrippe im Überstand:\n"_cp, Rec_Line_Prefix);
            const OList_Indent in(list);
            Plate_Print(&r->rib_plate, list, r->rib_plate.b > 0.001 ? 115 : 83, flags, "R");
            if (r->c_R > 0.1)
                OList_Printf(list, "%sAussparung an der Rippe c╬\\R╬r = %.1lf mm\n"_cp, Rec_Line_Prefix, r->c_R);
            if (r->a_R > 0.1) OList_Printf(list, "%sSchweißnahtdicke a╬\\R╬r = %.1lf mm\n"_cp, Rec_Line_Prefix, r->a_R);
        }
    }
    OList_Printf(list, "%sSchweißnaht zwischen Stirnblech und Trägerflansch a╬\\f╬r = %.1lf mm\n"_cp, Rec_Line_Prefix,
                 r->a_f);
    OList_Printf(list, "%sSchweißnaht zwischen Stirnblech und Trägersteg a╬\\w╬r = %.1lf mm\n"_cp, Rec_Line_Prefix,
                 r->a_w);
    // Whether welds enter the T-stub resistance matters only if at least one of the two has a
    // thickness; otherwise the sentence is dropped.
    if (r->a_f > 0.1 || r->a_w > 0.1)
        OList_Printf(list,
                     "%sDie Schweißnähte werden bei Ermittlung der T-Stummel-Tragfähigkeit %s berücksichtigt.\n"_cp,
                     Rec_Line_Prefix, r->welds_ignored ? "nicht" : "");

    OList_Printf(list, "%sVerbindungsmittel:\n", Rec_Line_Prefix);
    {
        const OList_Indent in(list);
        Bolt_Print(&r->fastener, -1, 6, list, flags);
    }

    // Shows the stored count, while the loops below use the bounded one.
    OList_Printf(list, "%sInsgesamt %d Schraubenreihen", Rec_Line_Prefix, r->n);
    if (!four) OList_Printf(list, ", davon maximal %d Schraubenreihen für die Gruppenbildung"_cp, r->n_g);
    OList_Printf(list, "\n");
    if (r->auto_groups) {
        OList_Printf(list, "%sSchraubengruppen automatisch bilden", Rec_Line_Prefix);
        if (four) OList_Printf(list, " (nicht bei 4 Schrauben je Reihe)");
        OList_Printf(list, ", Berücks. "_cp);
        // Zero stands for the governing group alone; any other value, such as the 2 set by the
        // reset, is printed as all groups.
        OList_Printf(list, "%s\n", r->group_evaluation ? "aller Gruppen" : "der maßgebenden Gruppe"_cp);
    }
    if (four) {
        // One row with a bolt count other than four is enough to switch on the list row by row; a
        // uniform layout needs only the single line.
        bool mixed = false;
        for (int i = 0; i < n; ++i)
            if (r->row_bolts[i] != 4) mixed = true;
        OList_Printf(list, "%sAnzahl Schrauben je Schraubenreihe n╬\\sr╬r = %d"_cp, Rec_Line_Prefix, 4);
        if (mixed) OList_Printf(list, " (maximal)");
        OList_Printf(list, "\n");
        if (mixed) {
            OList_Printf(list, "%s", Rec_Line_Prefix);
            for (int i = 0; i < n; ++i) {
                const int row = i + 1;
                // The word is put together from the argument and the rest "chrauben" in the
                // format: "S" gives Schrauben, "Innens" gives Innenschrauben. Side 2 is reported
                // as 0 bolts whatever row_bolts holds, so it must be tested before the last case.
                // Two bolts with side 1 print as 2 Innenschrauben.
                if (r->row_bolts[i] == 4 && r->row_side[i] != 2)
                    OList_Printf(list, "Reihe %d: %d %schrauben", row, 4, "S");
                else if (r->row_side[i] == 2)
                    OList_Printf(list, "Reihe %d: %d %schrauben", row, 0, "S");
                else
                    OList_Printf(list, "Reihe %d: %d %schrauben", row, r->row_bolts[i],
                                 r->row_side[i] == 1 ? "Innens" : "Außens"_cp);
                // Leaves before a separator is printed, so the last row ends without a comma or an
                // empty line.
                if (row == n) break;
                // Breaks the line after four rows and then after every three: seven rows print as
                // 1 to 4 and 5 to 7.
                if (row == 4 || row == 7 || row == 10 || row == 13 || row == 16 || row == 19)
                    OList_Printf(list, "\n%s", Rec_Line_Prefix);
                else
                    OList_Printf(list, ",  ");
            }
            OList_Printf(list, "\n");
        }
        OList_Printf(list, "%sBerechnungsmethode nach %s\n", Rec_Line_Prefix,
                     TStub_Four_Bolt_Citation(r->four_bolt_method));
    }
    OList_Printf(list, "%sAbstand der äußeren Schrauben vom seitl. Rand des Stirnblechs e╬\\2╬r = %.1lf mm"_cp,
                 Rec_Line_Prefix, r->e2);
    // The bolts keep their place, only the reference edge changes, with plate and flange centred
    // on each other. For a plate of 280, a flange of 300 and e2 = 70 the distance is 70 + 20 / 2 =
    // 80 mm; a flange of 260 gives 60 mm.
    if (std::fabs(r->b_fc - r->plate.b) > 0.1)
        OList_Printf(list, " (des Stützenflanschs e╬\\2s╬r = %.1lf mm)"_cp, r->e2 + (r->b_fc - r->plate.b) / 2);
    OList_Printf(list, "\n");
    // w_1 is not stored but follows from the plate width: with b = 400, w2 = 80 and e2 = 50 the
    // two inner bolts are 400 - 2 * 130 = 140 mm apart.
    if (four)
        OList_Printf(list, "%sAbstand der Schrauben einer Reihe w╬\\2╬r = %.1lf mm,  w╬\\1╬r = %.1lf mm\n"_cp,
                     Rec_Line_Prefix, r->w2, r->plate.b - 2 * (r->w2 + r->e2));
    OList_Printf(list, "%sAbstand der ersten Schraubenreihe vom Zugrand des Stirnblechs e╬\\1╬r = %.1lf mm\n"_cp,
                 Rec_Line_Prefix, r->e1);
    if (n > 1) {
        OList_Printf(list, "%sAbstand der Schraubenreihen voneinander", Rec_Line_Prefix);
        for (int i = 0; i < n - 1; ++i) {
            // Four spacings fit on the first line and the rest go on the second. The labels count
            // from 1, so p[0] appears as the distance 1-2.
            if (i == 4)
                OList_Printf(list, "\n%s", Rec_Line_Prefix);
            else if (i > 0)
                OList_Printf(list, ",");
            OList_Printf(list, " p╬\\%d-%d╬r = %.1lf mm"_cp, i + 1, i + 2, r->p[i]);
        }
        OList_Printf(list, "\n");
    }
    if (r->free_edge)
        OList_Printf(list, "%sDie letzte Schraubenreihe befindet sich am freien Stirnblechrand\n", Rec_Line_Prefix);
    OList_Printf(list, "%sDie Berechnung der T-Stummel-Tragfähigkeit erfolgt mit dem %sVerfahren.\n"_cp,
                 Rec_Line_Prefix, r->alternative_method ? "alternativen " : "Standard-");
    // Mentioned only when the check of the corresponding row is switched off; the reset switches
    // it on.
    if (!r->corresponding_row)
        OList_Printf(list, "%sSchraubenreihe im Überstand: keine Kontrolle der korrespondierenden Reihe %s\n"_cp,
                     Rec_Line_Prefix, Rec_Verdict_Purple_Marks());
    // Names and values are paired by position, so both arrays and the count 3 have to change
    // together.
    const char *const names[3] = {"0", "2", "7"};
    const double values[3] = {r->gamma_M0, r->gamma_M2, r->gamma_M7};
    return Gk_Print_Factor_Line(list, r->standardised, 3, names, values);
}
