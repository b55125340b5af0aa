// Stress ranges of the fatigue check at every notch point: extremes over the load cases, the
// mean-stress rule of unwelded details, the yield-based range limits, the local wheel stresses, the
// damage-equivalent ranges and U = gamma_Mf lambda range / category with the interaction, and the
// four report tables (ranges, fatigue ranges, allowed notch stresses, notch-stress check).
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <cstring>

#include "app_numbers.h"
#include "details_fatigue_record.h"
#include "fatigue_work.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "rec_version.h"
#include "verdict_lines.h"

namespace {

const char *const P = Rec_Line_Prefix;

// The buffer holds eight positions, so a caller may pass no more than that; the widest table here
// uses seven.
void set_tabs(std::initializer_list<double> positions) {
    double p[8];
    int n = 0;
    for (double v : positions) p[n++] = v;
    OList_Set_Tabs(2, nullptr, p, n);
}

// Points are counted from 0 in the record and shown from 1 in the report, here and in the tables
// below.
void point_head(FILE *list, const Details_Notch_Point &p, int k, const char *trail) {
    OList_Printf(list, "%sPkt.", P);
    OList_Printf(list, "╬t%d:"_cp, k + 1);
    OList_Printf(list, "╬ty╬\\f╬r = %.1lf mm, z╬\\f╬r = %.1lf mm%s"_cp, p.y_f, p.z_f, trail);
}

// Opens a point's lines once; later lines of the same point begin with three tabs.
void open_point(FILE *list, const Details_Notch_Point &p, int k, bool *opened) {
    // The flag belongs to one notch point and is shared by its mean-stress, limit and
    // principal-stress lines, so whichever is printed first writes the number and coordinates. The
    // three tabs bring a later line to the same column as the text after that head.
    if (*opened) {
        OList_Printf(list, "╬t╬t╬t"_cp);
        return;
    }
    point_head(list, p, k, "");
    *opened = true;
}

void governing(double u, double *running, int32_t *index, int k) {
    // The strict comparison keeps the first point when two are equal. Zero utilisations and the
    // error mark -1 stay below 0.001 and so cannot govern; the index then keeps its earlier value.
    if (u > *running && u > 0.001) {
        *running = u;
        *index = k;
    }
}

// The record maximum: a larger value replaces it, and an error mark (below -0.1) stays.
void raise_max(double *max, double u) {
    if (*max < -0.1) return;
    // For the sequence 0.8, -1, 1.2 the maximum goes to 0.8, then to -1, and stays there, so a
    // later good result cannot hide an error.
    if (u > *max || u < -0.1) *max = u;
}

// True when some notch point sees a stress range: its stresses differ between the fatigue load
// cases, or a local stress from a wheel acts there.
// The largest stress range at an evaluated notch point: a stress's spread over the load cases, or a
// local stress; -1 with no such point (nothing measured).
double largest_range(const Details_Fatigue_Work_Record *w) {
    double largest = -1.0;
    for (int k = 0; k < w->notch_count; ++k) {
        if (w->notch_points[k].kind < DETAILS_NOTCH_GIRDER) continue;
        // The first evaluated point lifts the result from -1 to 0. This separates points that were
        // evaluated without any range (0) from a record with no such point (-1).
        largest = std::max(largest, 0.0);
        // A local stress counts with its full magnitude, since it comes and goes with the wheel.
        for (const double *local : w->local_stresses) largest = std::max(largest, std::fabs(local[k]));
        double s_max = 0, s_min = 0, t_max = 0, t_min = 0;
        for (int i = 0; w->load_cases && i < w->load_case_count; ++i) {
            const double s = w->load_cases[i].sigma_x[k], t = w->load_cases[i].tau[k];
            // The extremes start from the first load case and not from 0. Stresses of 80 and 100
            // N/mm² therefore give a range of 20 and not 100.
            s_max = i == 0 ? s : std::max(s_max, s);
            s_min = i == 0 ? s : std::min(s_min, s);
            t_max = i == 0 ? t : std::max(t_max, t);
            t_min = i == 0 ? t : std::min(t_min, t);
        }
        largest = std::max({largest, s_max - s_min, t_max - t_min});
    }
    return largest;
}

// Used by the two range tables to leave out points where none of the four ranges reaches a
// printable size.
bool any_range(const Details_Notch_Point &p) {
    return p.range_sigma_x > 0.001 || p.range_tau > 0.001 || p.range_sigma_z > 0.001 || p.range_sigma_y > 0.001;
}

// Writes one check with its verdict. The format must take the fatigue range, the comparison sign,
// the allowed range, the utilisation and the verdict in this order. The allowed range is category
// over gamma, so 80 / 1.15 prints as 69.6. The verdict turns negative from 1.001 on, which leaves
// a small margin above 1.
void check_line(FILE *list, const char *fmt, double fat, double category, double gamma, double u) {
    OList_Printf(list, fmt, fat, OList_Compare_Sign((float)u, 1.0f), category / gamma, u,
                 u >= 1.001 ? Rec_Verdict_Not_Ok_At(u) : Rec_Verdict_Ok());
}

// A point checked with its principal stress range (a stiffener ending in the web).
bool principal(const Details_Notch_Point &p) { return (p.flags & FAT_PRINCIPAL) != 0; }

// This format and the four after it share the argument order of check_line and differ in the
// stress symbol alone; a placeholder changed in one breaks the match with that function.
const char *line_1() {
    return "ú╠╬\\1,f╬r = %.1lf N/mm²  ╬H%s╬r  ú╠╬\\1,Rd,f╬r = %.1lf N/mm²  ╬tê  U╬\\ú╠1╬r = %.3lf  %s╬r\n"_cp;
}
const char *line_x() { return "ú╠╬\\x,f╬r = %.1lf N/mm²  ╬H%s╬r  ú╠╬\\x,Rd,f╬r = %.1lf N/mm²  ╬tê  U╬\\ú╠x╬r = %.3lf  %s╬r\n"_cp; }
const char *line_t() { return "úÍ╬\\f╬r = %.1lf N/mm²  ╬H%s╬r  úÍ╬\\Rd,f╬r = %.1lf N/mm²  ╬tê  U╬\\úÍ╬r = %.3lf  %s╬r\n"_cp; }
const char *line_z() { return "ú╠╬\\z,f╬r = %.1lf N/mm²  ╬H%s╬r  ú╠╬\\z,Rd,f╬r = %.1lf N/mm²  ╬tê  U╬\\ú╠z╬r = %.3lf  %s╬r\n"_cp; }
const char *line_y() { return "ú╠╬\\y,f╬r = %.1lf N/mm²  ╬H%s╬r  ú╠╬\\y,Rd,f╬r = %.1lf N/mm²  ╬tê  U╬\\ú╠y╬r = %.3lf  %s╬r\n"_cp; }

// The colon is added below level 2 alone, where the heading is plain text; from level 2 on the
// text goes out with a control code in front.
void title(FILE *list, int level, const char *text, bool with_colon_at_1) {
    OList_Printf(list, "%s", P);
    if (level >= 2) OList_Printf(list, "╬_%s"_cp, text);
    else OList_Printf(list, "%s%s", text, with_colon_at_1 ? ":" : "");
    OList_Printf(list, "\n");
}

// The four value columns of a table line, each present with its column switch; a value is written
// when its category and the value are above 0.001 (the allowed table passes the category twice).
struct Column_Texts {
    // Each text is a format with a single placeholder for a double, because value_columns passes
    // exactly one value to it.
    const char *x, *t, *z, *y;
};
void value_columns(FILE *list, const Details_Fatigue_Columns &col, const Details_Notch_Point &p, const Column_Texts &f,
                   double x, double t, double z, double y) {
    // The four arrays here run in the same order: normal, shear, vertical, transverse. The loop
    // pairs them by index, so a new column has to be inserted at the same place in each.
    const bool on[4] = {col.normal != 0, col.shear != 0, col.sigma_z != 0, col.sigma_y != 0};
    const double cat[4] = {p.category_sigma_x, p.category_tau, p.category_sigma_z, p.category_sigma_y};
    const double val[4] = {x, t, z, y};
    const char *fmt[4] = {f.x, f.t, f.z, f.y};
    for (int i = 0; i < 4; ++i) {
        if (!on[i]) continue;
        // The tab is written even when the value is left out, so that the following columns keep
        // their place. A column that is switched off gets no tab, and the ones behind it move to
        // the left.
        OList_Printf(list, "╬t"_cp);
        if (cat[i] > 0.001 && val[i] > 0.001) OList_Printf(list, fmt[i], val[i]);
    }
    OList_Printf(list, "\n");
}

// Lists the ranges as Details_Fatigue_Ranges has stored them, with the wheel's part included. With
// intermediate output and at least two load cases the stresses behind them come first, one line
// per load case, and the ranges follow on a line of their own.
void range_table(const Details_Fatigue_Work_Record *w, const Details_Fatigue_Context *c, FILE *list) {
    const Details_Fatigue_Columns &col = c->columns;
    set_tabs({3, 6, 29, 31, 34, 51, 68});
    OList_Printf(list, "%s", P);
    if (c->level >= 2) OList_Printf(list, "╬_"_cp);
    if (c->intermediate) OList_Printf(list, "elastische Spannungen / ");
    OList_Printf(list, "Spannungsschwingbreiten");
    if (c->level < 2) OList_Printf(list, ":");
    OList_Printf(list, "\n");
    if (c->intermediate) {
        // The formula line follows the position of the load, as different local stresses enter the
        // ranges. The doubled local shear shown here mirrors the factor 2 with which
        // Details_Fatigue_Ranges adds it.
        if (!w->lower_flange_load) {
            OList_Printf(list, "%s╬Sú╠╬\\x,Ed╬r╬S = ╠╬\\x,max╬r╬S-╠╬\\x,min╬r╬S,  Í╬\\Ed╬r╬S = Í╬\\xz,max╬r╬S-Í╬\\xz,min╬r╬S"_cp, P);
            if (w->wheel_load > 0.001) OList_Printf(list, " + 2%s╬SÍ╬\\o╬r╬S"_cp, Rec_Times_Sign);
            if (col.sigma_z) {
                OList_Printf(list, ",  ú╠╬\\z,Ed╬r╬S = -╠╬\\oz╬r╬S"_cp);
                if (std::fabs(c->sigma_T) > 0.001) OList_Printf(list, " ╬_+╬r╬S ╠╬\\T╬r╬S"_cp);
            }
            OList_Printf(list, "\n");
        } else {
            OList_Printf(list, "%s╬Sú╠╬\\x,Ed╬r╬S = ú╠╬\\x╬r╬S + ╠╬\\ux╬r╬S,  úÍ╬\\Ed╬r╬S = úÍ,  ú╠╬\\y,Ed╬r╬S = |╠╬\\uy╬r|\n"_cp, P);
        }
    }
    bool first = true;
    const int n = w->load_case_count;
    for (int k = 0; k < w->notch_count; ++k) {
        const Details_Notch_Point &p = w->notch_points[k];
        if (p.kind < DETAILS_NOTCH_GIRDER || !any_range(p)) continue;
        if (first) OList_Printf(list, "%sPkt.", P);
        else OList_Printf(list, "%s", P);
        first = false;
        OList_Printf(list, "╬t%d:"_cp, k + 1);
        OList_Printf(list, "╬ty╬\\f╬r = %.1lf mm, z╬\\f╬r = %.1lf mm"_cp, p.y_f, p.z_f);
        // One load case has no spread, so without a wheel load there is no range to show. The
        // fatigue table uses the same condition in negated form.
        if (n < 2 && w->wheel_load < 0.001) {
            OList_Printf(list, " ╬tkeine Belastung vorhanden\n"_cp);
            continue;
        }
        if (c->intermediate && n >= 2) {
            OList_Printf(list, "╬tLk"_cp);
            for (int i = 0; i < n; ++i) {
                if (i > 0) OList_Printf(list, "╬t╬t╬t"_cp);
                OList_Printf(list, "╬t%d:"_cp, i + 1);
                OList_Printf(list, "╬t"_cp);
                if (p.category_sigma_x > 0.001) OList_Printf(list, "╠╬\\x╬r = %.1lf N/mm²"_cp, w->load_cases[i].sigma_x[k]);
                OList_Printf(list, "╬t"_cp);
                if (p.category_tau > 0.001) OList_Printf(list, "Í╬\\xz╬r = %.1lf N/mm²"_cp, w->load_cases[i].tau[k]);
                OList_Printf(list, "\n");
                if (i == 98 && n > 100) OList_Printf(list, "╬t...\n"_cp);
            }
            // The fresh line needs four tabs where the branch below needs two, because there the
            // number and the coordinates have already used two. In both cases value_columns writes
            // the fifth tab and starts at position 34.
            OList_Printf(list, "╬t╬t╬t╬t"_cp);
        } else {
            OList_Printf(list, "╬t╬t"_cp);
        }
        Column_Texts f;
        // For a principal-stress point range_sigma_x has been replaced by the principal range, so
        // the symbol changes while the column stays the same.
        f.x = principal(p) ? "ú╠╬\\1,Ed╬r = %.1lf N/mm²"_cp : "ú╠╬\\x,Ed╬r = %.1lf N/mm²"_cp;
        f.t = "úÍ╬\\Ed╬r = %.1lf N/mm²"_cp;
        f.z = "ú╠╬\\z,Ed╬r = %.1lf N/mm²"_cp;
        f.y = "ú╠╬\\y,Ed╬r = %.1lf N/mm²"_cp;
        value_columns(list, col, p, f, p.range_sigma_x, p.range_tau, p.range_sigma_z, p.range_sigma_y);
    }
    OList_Add_Space_Before(0.3);
}

// Repeats the layout of range_table with the ranges multiplied by the damage factors. The products
// come ready from the record; nothing is calculated here, so both tables and the check show the
// same numbers.
void fatigue_table(const Details_Fatigue_Work_Record *w, const Details_Fatigue_Context *c, FILE *list) {
    const Details_Fatigue_Columns &col = c->columns;
    set_tabs({3, 6, 29, 31, 34, 51, 68});
    title(list, c->level, "Spannungsschwingbreiten infolge Ermüdung"_cp, true);
    if (c->intermediate) {
        OList_Printf(list, "%s╬Sú╠╬\\x,f╬r╬S = ú╠╬\\x,Ed╬r╬S%s╬S┼╬\\╠╬r╬S,  úÍ╬\\f╬r╬S = úÍ╬\\Ed╬r╬S%s╬S┼╬\\Í╬r╬S"_cp, P,
                     Rec_Times_Sign, Rec_Times_Sign);
        if (!w->lower_flange_load && col.sigma_z)
            OList_Printf(list, ",  ú╠╬\\z,f╬r╬S = ú╠╬\\z,Ed╬r%s╬S┼╬\\╠╬r╬S"_cp, Rec_Times_Sign);
        else if (w->lower_flange_load)
            OList_Printf(list, ",  ú╠╬\\y,f╬r╬S = ú╠╬\\y,Ed╬r%s╬S┼╬\\╠╬r╬S"_cp, Rec_Times_Sign);
        OList_Printf(list, "\n");
    }
    bool first = true;
    for (int k = 0; k < w->notch_count; ++k) {
        const Details_Notch_Point &p = w->notch_points[k];
        if (p.kind < DETAILS_NOTCH_GIRDER || !any_range(p)) continue;
        OList_Printf(list, "%s", P);
        if (first) OList_Printf(list, "Pkt.");
        first = false;
        OList_Printf(list, "╬t%d:"_cp, k + 1);
        OList_Printf(list, "╬ty╬\\f╬r = %.1lf mm, z╬\\f╬r = %.1lf mm"_cp, p.y_f, p.z_f);
        if (!(w->load_case_count > 1 || w->wheel_load >= 0.001)) {
            OList_Printf(list, " ╬tkeine Belastung vorhanden\n"_cp);
            continue;
        }
        // These three mark the stresses that have both a category and a range. The note in
        // brackets names the ones whose factor at a crane point with a local stress is the plus
        // variant, as chosen in Details_Fatigue_Ranges.
        const bool t = p.category_tau > 0.001 && p.range_tau > 0.001;
        const bool z = p.category_sigma_z > 0.001 && p.range_sigma_z > 0.001;
        const bool y = p.category_sigma_y > 0.001 && p.range_sigma_y > 0.001;
        if (p.kind == DETAILS_NOTCH_CRANE && (p.flags & FAT_LOCAL) && c->intermediate && (t || z || y)) {
            OList_Printf(list, "╬t(┼╬\\"_cp);
            if (t) OList_Printf(list, "Í"_cp);
            if (z) OList_Printf(list, "╠z"_cp);
            if (y) OList_Printf(list, "╠y"_cp);
            OList_Printf(list, "+╬r)"_cp);
        } else {
            OList_Printf(list, "╬t╬t"_cp);
        }
        Column_Texts f;
        f.x = principal(p) ? "ú╠╬\\1,f╬r = %.1lf N/mm²"_cp : "ú╠╬\\x,f╬r = %.1lf N/mm²"_cp;
        f.t = "úÍ╬\\f╬r = %.1lf N/mm²"_cp;
        f.z = "ú╠╬\\z,f╬r = %.1lf N/mm²"_cp;
        f.y = "ú╠╬\\y,f╬r = %.1lf N/mm²"_cp;
        value_columns(list, col, p, f, p.fat_sigma_x, p.fat_tau, p.fat_sigma_z, p.fat_sigma_y);
    }
    OList_Add_Space_Before(0.3);
}

// Shows category over gamma_mf for the evaluated points, including those without a range, since
// the allowed value does not depend on the load. The partial factor is a divisor here and in
// check_line, so it must not be 0.
void allowed_table(const Details_Fatigue_Work_Record *w, const Details_Fatigue_Context *c, FILE *list) {
    const Details_Fatigue_Columns &col = c->columns;
    const double g = w->gamma_mf;
    // There are no load case columns in this table, so their two stops are missing and the first
    // value follows the coordinates directly at position 34.
    set_tabs({3, 6, 34, 51, 68});
    title(list, c->level, "zul. Kerbspannungen", true);
    if (c->intermediate) {
        OList_Printf(list, "%s╬Sú╠╬\\x,Rd,f╬r╬S = ú╠╬\\x,Rd╬r╬S/└╬\\Mf╬r╬S,  úÍ╬\\Rd,f╬r╬S = úÍ╬\\Rd╬r╬S/└╬\\Mf╬r╬S╬S"_cp, P);
        if (!w->lower_flange_load && col.sigma_z)
            OList_Printf(list, ",  ú╠╬\\z,Rd,f╬r╬S = ú╠╬\\z,Rd╬r╬S/└╬\\Mf╬r╬S"_cp);
        else if (w->lower_flange_load)
            OList_Printf(list, ",  ú╠╬\\y,Rd,f╬r╬S = ú╠╬\\y,Rd╬r╬S/└╬\\Mf╬r╬S"_cp);
        OList_Printf(list, "\n");
    }
    bool first = true;
    for (int k = 0; k < w->notch_count; ++k) {
        const Details_Notch_Point &p = w->notch_points[k];
        if (p.kind < DETAILS_NOTCH_GIRDER) continue;
        if (first) OList_Printf(list, "%sPkt.", P);
        else OList_Printf(list, "%s", P);
        first = false;
        OList_Printf(list, "╬t%d:"_cp, k + 1);
        OList_Printf(list, "╬ty╬\\f╬r = %.1lf mm, z╬\\f╬r = %.1lf mm"_cp, p.y_f, p.z_f);
        Column_Texts f;
        f.x = principal(p) ? "ú╠╬\\1,Rd,f╬r = %.1lf N/mm²"_cp : "ú╠╬\\x,Rd,f╬r = %.1lf N/mm²"_cp;
        f.t = "úÍ╬\\Rd,f╬r = %.1lf N/mm²"_cp;
        f.z = "ú╠╬\\z,Rd,f╬r = %.1lf N/mm²"_cp;
        f.y = "ú╠╬\\y,Rd,f╬r = %.1lf N/mm²"_cp;
        // Passing the allowed values makes value_columns suppress a stress without a category,
        // where both the category and the quotient are 0.
        value_columns(list, col, p, f, p.category_sigma_x / g, p.category_tau / g, p.category_sigma_z / g, p.category_sigma_y / g);
    }
    OList_Add_Space_Before(0.3);
}

// Writes the sum with the terms that went into it. The limit of 0.001 is the same as in
// Details_Fatigue_Ranges, so the formula names the terms added there. The shear term has no
// condition, because an interaction is formed only when the shear utilisation exceeds that limit.
void interaction_line(FILE *list, const Details_Notch_Point &p) {
    OList_Printf(list, "Interaktion U╬\\i╬r = "_cp);
    bool written = false;
    if (p.u_sigma_x > 0.001) {
        OList_Printf(list, "U╬\\ú╠x╬r╬/3╬r"_cp);
        written = true;
    }
    if (p.u_sigma_z > 0.001) {
        OList_Printf(list, "%sU╬\\ú╠z╬r╬/3╬r"_cp, written ? "+" : "");
        written = true;
    }
    if (p.u_sigma_y > 0.001) {
        OList_Printf(list, "%sU╬\\ú╠y╬r╬/3╬r"_cp, written ? "+" : "");
        written = true;
    }
    OList_Printf(list, "+U╬\\úÍ╬r╬/5╬r = %.3lf  ╬H%s╬r  1  %s╬r\n"_cp, p.u_interaction,
                 OList_Compare_Sign((float)p.u_interaction, 1.0f),
                 p.u_interaction >= 1.001 ? Rec_Verdict_Not_Ok_At(p.u_interaction) : Rec_Verdict_Ok());
}

// Prints the verdicts in one of two forms. At level 0 and below there is one line for the
// governing point of each stress and one for the interaction; above that, each point with a
// utilisation is listed with its separate checks. Both forms read stored results, so the ranges
// must have been computed first.
void notch_check(const Details_Fatigue_Work_Record *w, const Details_Fatigue_Context *c, FILE *list) {
    const double g = w->gamma_mf;
    set_tabs({3, 6, 29, 61});
    title(list, c->level, "Nachweis der Kerbspannungen", true);
    auto head = [&](int k) {
        const Details_Notch_Point &p = w->notch_points[k];
        OList_Printf(list, "%sPkt.", P);
        OList_Printf(list, "╬t%d: "_cp, k + 1);
        OList_Printf(list, "╬ty = %.1lf mm, z = %.1lf mm"_cp, p.y_f, p.z_f);
    };
    if (c->level <= 0) {
        // The order fixes the meaning of i in the loop: 0 is the normal, 1 the shear, 2 the
        // vertical and 3 the transverse stress. One point can appear several times if it governs
        // more than one of them.
        const int32_t govs[4] = {w->gov_sigma_x, w->gov_tau, w->gov_sigma_z, w->gov_sigma_y};
        for (int i = 0; i < 4; ++i) {
            const int k = govs[i];
            // A negative index means that no point had a utilisation above 0.001 for this stress.
            if (k < 0) continue;
            const Details_Notch_Point &p = w->notch_points[k];
            head(k);
            OList_Printf(list, "╬t"_cp);
            if (i == 0)
                check_line(list, principal(p) ? line_1() : line_x(), p.fat_sigma_x, p.category_sigma_x, g, p.u_sigma_x);
            if (i == 1) check_line(list, line_t(), p.fat_tau, p.category_tau, g, p.u_tau);
            if (i == 2) check_line(list, line_z(), p.fat_sigma_z, p.category_sigma_z, g, p.u_sigma_z);
            if (i == 3) check_line(list, line_y(), p.fat_sigma_y, p.category_sigma_y, g, p.u_sigma_y);
        }
        if (w->gov_interaction >= 0) {
            const Details_Notch_Point &p = w->notch_points[w->gov_interaction];
            head(w->gov_interaction);
            OList_Printf(list, "╬t"_cp);
            OList_Printf(list, "Interaktion U╬\\i╬r = %.3lf  ╬H%s╬r  1  %s╬r\n"_cp, p.u_interaction,
                         OList_Compare_Sign((float)p.u_interaction, 1.0f),
                         p.u_interaction >= 1.001 ? Rec_Verdict_Not_Ok_At(p.u_interaction) : Rec_Verdict_Ok());
        }
        return;
    }
    bool first = true;
    for (int k = 0; k < w->notch_count; ++k) {
        const Details_Notch_Point &p = w->notch_points[k];
        // A point whose only utilisation is the transverse one is listed too.
        if (p.kind < DETAILS_NOTCH_GIRDER ||
            !(p.u_sigma_x > 0.001 || p.u_tau > 0.001 || p.u_sigma_z > 0.001 || p.u_sigma_y > 0.001))
            continue;
        if (first) OList_Printf(list, "%sPkt.", P);
        else OList_Printf(list, "%s", P);
        first = false;
        OList_Printf(list, "╬t%d: "_cp, k + 1);
        OList_Printf(list, "╬ty = %.1lf mm, z = %.1lf mm"_cp, p.y_f, p.z_f);
        OList_Printf(list, "╬t"_cp);
        bool any = false;
        // The first check stands on the line with the coordinates. Each further one starts a new
        // line and needs three tabs to reach the same position, so lead must be called before
        // every check of the point.
        auto lead = [&]() {
            if (any) OList_Printf(list, "╬t╬t╬t"_cp);
            any = true;
        };
        if (p.u_sigma_x > 0.001) {
            lead();
            check_line(list, principal(p) ? line_1() : line_x(), p.fat_sigma_x, p.category_sigma_x, g, p.u_sigma_x);
        }
        if (p.u_tau > 0.001) {
            lead();
            check_line(list, line_t(), p.fat_tau, p.category_tau, g, p.u_tau);
        }
        if (p.u_sigma_z > 0.001) {
            lead();
            check_line(list, line_z(), p.fat_sigma_z, p.category_sigma_z, g, p.u_sigma_z);
        }
        if (p.u_sigma_y > 0.001) {
            lead();
            check_line(list, line_y(), p.fat_sigma_y, p.category_sigma_y, g, p.u_sigma_y);
        }
        // The limit is much lower than for the single checks because powers shrink quickly: two
        // utilisations of 0.01 give about 0.000001 before snapping.
        if (p.u_interaction > 1e-8) {
            lead();
            interaction_line(list, p);
        }
    }
    OList_Add_Space_Before(0.3);
}

} // namespace

// Derives the table columns from the forces and the wheel load, not from the stresses at the
// points, so that the columns are the same for the whole table. One load case with a force above
// 0.001 is enough to switch a column on.
Details_Fatigue_Columns Details_Fatigue_Column_Switches(const Details_Fatigue_Work_Record *w) {
    Details_Fatigue_Columns c{};
    for (int i = 0; w->load_cases && i < w->load_case_count; ++i) {
        const double *f = w->load_cases[i].forces;
        // The even entries are the normal force and the two bending moments, which produce normal
        // stresses; the odd ones below produce shear.
        if (std::fabs(f[0]) > 0.001 || std::fabs(f[2]) > 0.001 || std::fabs(f[4]) > 0.001) c.normal = 1;
        if (std::fabs(f[1]) > 0.001 || std::fabs(f[3]) > 0.001 || std::fabs(f[5]) > 0.001) c.shear = 1;
    }
    const bool wheel = w->wheel_load > 0.001;
    // A wheel on the upper flange brings vertical pressure together with local shear, so both
    // columns are needed even when no load case has a shear force.
    if (wheel && !w->lower_flange_load) c.shear = c.sigma_z = 1;
    if (wheel && w->lower_flange_load) c.sigma_y = 1;
    c.any = c.normal || c.shear || wheel;
    return c;
}

// Takes each point from stresses to utilisations in a fixed order: spread over the load cases,
// mean-stress reduction, yield limit, local stresses, principal range, damage factors,
// utilisations and interaction. The order matters, since the yield limit is meant to see the
// spread without the local part and the principal range needs both. Needs the governing indices
// and the maximum reset by the caller. Returns 1 when a range exceeds its limit, except for
// APP_BRACKET, which goes on to the tables; otherwise 0.
int Details_Fatigue_Ranges(Details_Fatigue_Work_Record *w, const Details_Fatigue_Context *c, FILE *list) {
    // The bracket application shows the detailed lines one level earlier than the others. The
    // level affects output alone, not the results.
    const bool reached = c->level >= (c->appl == APP_BRACKET ? 1 : 2);
    const bool printing = list && reached;
    // Equal stresses in every fatigue load case leave nothing to check: the block says so in place
    // of headings over empty tables, and no point gets a utilisation.
    w->largest_range = largest_range(w);
    // A result of -1, with no evaluated point, takes this exit too. The governing indices and the
    // maximum then keep the values the caller has set.
    if (!(w->largest_range > Details_Fatigue_Range_Present)) {
        for (int k = 0; k < w->notch_count; ++k) {
            Details_Notch_Point &p = w->notch_points[k];
            // The points are cleared explicitly so that results of an earlier run cannot remain in
            // the record.
            p.range_sigma_x = p.range_tau = p.range_sigma_z = p.range_sigma_y = 0;
            p.fat_sigma_x = p.fat_tau = p.fat_sigma_z = p.fat_sigma_y = 0;
            p.u_sigma_x = p.u_tau = p.u_sigma_z = p.u_sigma_y = p.u_interaction = 0;
        }
        if (list)
            OList_Printf(list, "%sKeine Spannungsschwingbreite: Die Ermüdungslastfälle ergeben an allen Kerbpunkten "
                               "dieselben Spannungen ê kein Ermüdungsnachweis erforderlich.\n"_cp, P);
        return 0;
    }
    if (list) set_tabs({3, 6, 29});
    if (printing && (w->mean_stress || w->range_limit)) {
        OList_Printf(list, "%s", P);
        if (w->mean_stress) OList_Printf(list, "Mittelspannungseinfluss");
        if (w->mean_stress && w->range_limit) OList_Printf(list, " / ");
        if (w->range_limit) OList_Printf(list, "Kontrolle der Spannungsschwingbreiten");
        OList_Printf(list, ":\n");
    }
    // Running maxima for governing, one per stress and one for the interaction. They live for this
    // call, while the indices they belong to are kept in the record.
    double run_x = -1.0, run_t = -1.0, run_z = -1.0, run_y = -1.0, run_i = -1.0;
    bool excess = false, printed = false;
    for (int k = 0; k < w->notch_count; ++k) {
        Details_Notch_Point &p = w->notch_points[k];
        if (p.kind < DETAILS_NOTCH_GIRDER) continue;
        // The extremes are formed again, although largest_range has done so already, because the
        // mean-stress rule below changes them before the range is taken.
        double s_max = 0, s_min = 0, t_max = 0, t_min = 0;
        for (int i = 0; w->load_cases && i < w->load_case_count; ++i) {
            const double s = w->load_cases[i].sigma_x[k], t = w->load_cases[i].tau[k];
            if (i == 0) {
                s_max = s_min = s;
                t_max = t_min = t;
                continue;
            }
            s_max = std::max(s_max, s);
            s_min = std::min(s_min, s);
            t_max = std::max(t_max, t);
            t_min = std::min(t_min, t);
        }
        bool opened = false;
        const bool unwelded = (p.flags & FAT_UNWELDED) != 0;
        if (w->mean_stress) {
            if (printing) {
                point_head(list, p, k, " ");
                // Marking the point as opened makes the limit and principal-stress lines below
                // continue under this head and not repeat it.
                opened = printed = true;
                if (unwelded) {
                    OList_Printf(list, "╬tmin ╠╬\\x,Ed╬r = %.1lf N/mm² %s 0, max ╠╬\\x,Ed╬r = %.1lf N/mm² %s 0"_cp, s_min,
                                 OList_Compare_Sign((float)s_min, -0.001f), s_max,
                                 OList_Compare_Sign((float)s_max, -0.001f));
                    OList_Printf(list, "%s", s_min < -0.001 ? "  ê  ok"_cp : "  ê  kein Einfluss"_cp);
                } else {
                    OList_Printf(list, "╬tnicht relevant"_cp);
                }
                OList_Printf(list, "\n");
            }
            // Compressive parts of an unwelded detail count with 60 % (EN 1993-1-9 7.2.1).
            if (unwelded) {
                // Both extremes are reduced separately. From -100 and 50 the range falls from 150
                // to 60 + 50 = 110; from -100 and -20 it falls from 80 to 60 - 12 = 48. A tensile
                // extreme keeps its full value.
                if (s_min < 0) s_min *= 0.6;
                if (s_max < 0) s_max *= 0.6;
            }
        }
        p.range_sigma_x = s_max - s_min;
        p.range_tau = t_max - t_min;
        bool excess_x = false, excess_t = false;
        if (w->range_limit) {
            if (p.category_sigma_x > 0.001) {
                // For f_y = 235 N/mm² the limit is 352.5, and a range counts as excess once it
                // passes 352.6. The range tested here already includes the mean-stress reduction
                // but not yet the wheel's stresses.
                const double limit = 1.5 * c->f_y;
                excess_x = p.range_sigma_x > limit + 0.1;
                // An excess is printed with any list, whatever the level; a passed check appears
                // only from the level at which details are shown.
                if (list && (excess_x || (reached && p.range_sigma_x > 0.001))) {
                    open_point(list, p, k, &opened);
                    printed = true;
                    OList_Printf(list, excess_x ? "╬tú╠╬\\x,Ed╬r = %.1lf N/mm² > 1.5%sf╬\\y╬r = %.1lf N/mm²  %s\n"_cp
                                                : "╬tú╠╬\\x,Ed╬r = %.1lf N/mm² ¾ 1.5%sf╬\\y╬r = %.1lf N/mm²  %s\n"_cp,
                                 p.range_sigma_x, Rec_Times_Sign, limit,
                                 excess_x ? Rec_Verdict_Red_Marks() : Rec_Verdict_Ok());
                }
            }
            if (p.category_tau > 0.001) {
                // The number is 1.5 divided by the square root of 3, as the printed formula says.
                // For f_y = 235 N/mm² the limit is 203.5.
                const double limit = 0.8660254037844388 * c->f_y;
                excess_t = p.range_tau > limit + 0.1;
                if (list && (excess_t || (reached && p.range_tau > 0.001))) {
                    open_point(list, p, k, &opened);
                    printed = true;
                    OList_Printf(list, excess_t ? "╬túÍ╬\\Ed╬r = %.1lf N/mm² > 1.5%sf╬\\y╬r/3╬/0.5╬r = %.1lf N/mm²  %s\n"_cp
                                                : "╬túÍ╬\\Ed╬r = %.1lf N/mm² ¾ 1.5%sf╬\\y╬r/3╬/0.5╬r = %.1lf N/mm²  %s\n"_cp,
                                 p.range_tau, Rec_Times_Sign, limit,
                                 excess_t ? Rec_Verdict_Red_Marks() : Rec_Verdict_Ok());
                }
            }
            excess = excess || excess_x || excess_t;
        }
        // The local parts join after the limit check. They enter as magnitudes, since a wheel
        // passing over the point takes the stress from zero to its peak and back. Row 2 acts along
        // the girder and therefore adds to the range of the normal stress.
        p.range_sigma_x += std::fabs(w->local_stresses[2][k]);
        p.range_sigma_z = std::fabs(w->local_stresses[0][k]);
        p.range_sigma_y = std::fabs(w->local_stresses[3][k]);
        // The local shear counts twice because it changes its sign as the wheel passes. A spread
        // of 20 and a local shear of 15 N/mm² give 20 + 30 = 50.
        p.range_tau += 2 * std::fabs(w->local_stresses[1][k]);
        if (p.flags & FAT_PRINCIPAL) {
            // the range of the principal stress from the ranges of the normal and the shear stress;
            // the shear range keeps its own check of the parent metal
            const double ds = p.range_sigma_x, dt = p.range_tau;
            // For ds = 60 and dt = 40 the result is 30 + sqrt(900 + 1600) = 80. With dt = 0 it
            // equals ds, so a point without shear is not changed.
            p.range_sigma_x = 0.5 * ds + std::sqrt(0.25 * ds * ds + dt * dt);
            if (printing && p.range_sigma_x > 0.001) {
                open_point(list, p, k, &opened);
                printed = true;
                OList_Printf(
                    list,
                    "╬tSteife endet im Steg, EC 3-1-9 Tab. 8.4(7): ú╠╬\\x,Ed╬r = %.1lf N/mm², úÍ╬\\Ed╬r = %.1lf N/mm²\n"_cp,
                    ds, dt);
                OList_Printf(
                    list,
                    "╬t╬t╬t╬tHauptspannung ú╠╬\\1,Ed╬r = ú╠╬\\x,Ed╬r/2 + ((ú╠╬\\x,Ed╬r/2)² + úÍ╬\\Ed╬r²)╬/0.5╬r = %.1lf N/mm²\n"_cp,
                    p.range_sigma_x);
            }
        }

        const double g = w->gamma_mf;
        // A stress without a category is skipped below; starting from 0 gives it a utilisation of
        // 0 instead of one from an earlier run.
        p.fat_sigma_x = p.fat_sigma_z = p.fat_sigma_y = p.fat_tau = 0;
        p.u_sigma_x = p.u_sigma_z = p.u_sigma_y = p.u_tau = p.u_interaction = 0;
        if (p.category_sigma_x > 0.001) {
            // With a range of 100, lambda 0.5, gamma 1.15 and category 80 the fatigue range is 50
            // and the utilisation 1.15 * 50 / 80 = 0.719. This is the same as comparing 50 with
            // the allowed 69.6.
            p.fat_sigma_x = w->lambda_sigma * p.range_sigma_x;
            p.u_sigma_x = Rec_Snap_Utilisation(g * p.fat_sigma_x / p.category_sigma_x);
        }
        double shear_factor = w->lambda_tau;
        // The vertical and transverse ranges come from the wheel alone, so they are checked only
        // at points marked for local stresses and with the plus factors.
        if (p.flags & FAT_LOCAL) {
            if (p.category_sigma_z > 0.001 && p.range_sigma_z > 0.001) {
                p.fat_sigma_z = w->lambda_sigma_plus * p.range_sigma_z;
                p.u_sigma_z = Rec_Snap_Utilisation(g * p.fat_sigma_z / p.category_sigma_z);
            }
            if (p.category_sigma_y > 0.001 && p.range_sigma_y > 0.001) {
                p.fat_sigma_y = w->lambda_sigma_plus * p.range_sigma_y;
                p.u_sigma_y = Rec_Snap_Utilisation(g * p.fat_sigma_y / p.category_sigma_y);
            }
            // At such a point the plus factor applies to the whole shear range, the part from the
            // load cases included, as both have been summed before.
            shear_factor = w->lambda_tau_plus;
        }
        if (p.category_tau > 0.001) {
            p.fat_tau = shear_factor * p.range_tau;
            p.u_tau = Rec_Snap_Utilisation(g * p.fat_tau / p.category_tau);
        }
        // A range above its yield-based limit is no fatigue result: the stress it belongs to is
        // marked as an error so that no program can end "ok" with it.
        if (excess_x) p.u_sigma_x = -1.0;
        if (excess_t) p.u_tau = -1.0;
        // The error marks must be set before this block. governing passes over a -1, while
        // raise_max takes it into the record maximum and keeps it there.
        governing(p.u_sigma_x, &run_x, &w->gov_sigma_x, k);
        governing(p.u_tau, &run_t, &w->gov_tau, k);
        governing(p.u_sigma_z, &run_z, &w->gov_sigma_z, k);
        governing(p.u_sigma_y, &run_y, &w->gov_sigma_y, k);
        raise_max(&w->max_utilisation, p.u_sigma_x);
        raise_max(&w->max_utilisation, p.u_tau);
        raise_max(&w->max_utilisation, p.u_sigma_z);
        raise_max(&w->max_utilisation, p.u_sigma_y);
        // A bolt in shear and tension and a weld under a normal and a shear range always take the
        // interaction of both ranges (EN 1993-1-9, 8(2)); other details only when the shear range is
        // not small beside the normal one.
        const bool always = (p.flags & (FAT_BOLT | FAT_WELD)) != 0;
        // A principal stress range holds the shear range already: no interaction beside it.
        const bool interaction =
            !(p.flags & FAT_PRINCIPAL) && (always || p.range_tau > 0.15 * p.range_sigma_x + 0.001);
        // Both main utilisations have to be present. A stress marked with -1 fails this test, so
        // no interaction is formed from an invalid range.
        if (interaction && p.u_sigma_x > 0.001 && p.u_tau > 0.001) {
            // Normal stresses enter with the third power and shear with the fifth. Utilisations of
            // 0.8 and 0.6 give 0.512 + 0.078 = 0.590; a vertical one of 0.5 adds 0.125, which
            // makes 0.715.
            double u = p.u_sigma_x * p.u_sigma_x * p.u_sigma_x + std::pow(p.u_tau, 5);
            if (p.u_sigma_z > 0.001) u += p.u_sigma_z * p.u_sigma_z * p.u_sigma_z;
            if (p.u_sigma_y > 0.001) u += p.u_sigma_y * p.u_sigma_y * p.u_sigma_y;
            p.u_interaction = Rec_Snap_Utilisation(u);
            governing(p.u_interaction, &run_i, &w->gov_interaction, k);
            raise_max(&w->max_utilisation, p.u_interaction);
        }
    }
    // One point over its limit fails the whole record. The message goes to any list, and
    // applications other than the bracket stop here without tables.
    if (excess) {
        w->max_utilisation = -1.0;
        if (list) Rec_Line_Red_Message(list, "Die Spannungsschwingbreite überschreitet den zulässigen Wert (EC 3-1-9, 8(1))"_cp);
        if (c->appl != APP_BRACKET) return 1;
    }
    if (!list) return 0;
    // a principal stress range stands in the column of the normal stresses, shear alone or not
    Details_Fatigue_Context shown = *c;
    // The change goes into a copy, so the caller's context keeps its columns. It matters under
    // pure shear: with ds = 0 and dt = 40 the principal range is 40, although no normal force or
    // moment has switched the column on.
    for (int k = 0; k < w->notch_count; ++k) {
        const Details_Notch_Point &p = w->notch_points[k];
        if (p.kind >= DETAILS_NOTCH_GIRDER && principal(p) && p.range_sigma_x > 0.001)
            shown.columns.normal = shown.columns.any = 1;
    }
    if (c->level >= 1) {
        if (printed) OList_Add_Space_Before(0.3);
        // With no column on, the tables would hold coordinates without values, so they are left
        // out.
        if (shown.columns.any) {
            range_table(w, &shown, list);
            fatigue_table(w, &shown, list);
            if (c->level >= 2 || c->intermediate) allowed_table(w, &shown, list);
        }
    }
    // The check is printed at any level once there is a list; notch_check itself picks the short
    // or the full form.
    notch_check(w, &shown, list);
    return 0;
}
