// The fatigue chapter's input part: the notch table with the allowed ranges of the evaluated notch
// points, the gamma_Mf line, and the parameter block with the damage equivalence factors, which
// follow the crane class of EN 1993-6 Table 2.12 (set by the data check, printed here).
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "details_checks.h"
#include "details_fatigue_record.h"
#include "details_record.h"
#include "fatigue_work.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "rec_version.h"
#include "vexogrft_oli.h"

namespace {

// Fills the damage equivalence factors of the detail record and writes them, the notch table and
// the gamma_Mf line to the output list. The parameter block runs the factor step first and the
// table after it; the gamma_Mf line is a separate call. Only the factor step changes the record,
// the printing steps just read it. Running text goes out through OList_Printf, the body of the
// table through plain fprintf on the same list.
const char *const P = Rec_Line_Prefix;

// Damage equivalence factors of the crane classes S0 to S9 (EN 1993-6 Table 2.12).
constexpr double kLambdaSigma[10] = {0.198, 0.250, 0.315, 0.397, 0.500, 0.630, 0.794, 1.000, 1.260, 1.587};
// Both tables are indexed by the class number itself, S0 at 0 and S9 at 9, so the entries must
// stay in step.
constexpr double kLambdaTau[10] = {0.379, 0.436, 0.500, 0.575, 0.660, 0.758, 0.871, 1.000, 1.149, 1.320};

// The clamp keeps the table index valid: a class of 12 reads as S9, a negative one as S0.
int crane_class(const Details_Record *d) { return std::clamp(d->crane_runway.crane_class, 0, 9); }

// The location texts are all 22 characters wide, like their heading, so that the reference column
// after them lines up. The first matching flag wins: a plate point with both FAT_WELD_END and
// FAT_WEB is named as the end of the web weld.
const char *location(const Details_Notch_Row &r) {
    const int f = r.flags;
    if (r.kind == DETAILS_NOTCH_GIRDER) {
        if (f & FAT_WEB) return "  am Trägersteg       "_cp;
        if (f & FAT_UPPER_FLANGE) return "  am Obergurt         ";
        if (f & FAT_LOWER_FLANGE) return "  am Untergurt        ";
        return "";
    }
    if (r.kind == DETAILS_NOTCH_TRANSVERSE) return "  infolge Quersteife  ";
    if (r.kind == DETAILS_NOTCH_LONGITUDINAL) return "  infolge Längssteife "_cp;
    if (r.kind == DETAILS_NOTCH_CRANE) return "  infolge Kranbahn    ";
    if (r.kind == DETAILS_NOTCH_PLATE) {
        if (f & FAT_WELD_END) return "  am Stegnahtende     ";
        if (f & FAT_WEB) return "  am Blech (Steg)     ";
        if (f & FAT_UPPER_FLANGE) return "  am Blech (Obergurt) ";
        if (f & FAT_LOWER_FLANGE) return "  am Blech (Untergurt)";
        if (f & FAT_END_PLATE) return "  am Blech            ";
        if (f & FAT_RIB) return "  an der Rippe        ";
    }
    return "";
}

// Both passes of the table use this test, so the columns are chosen from exactly the rows that get
// printed.
bool printed(const Details_Notch_Row &r) { return r.active != 0 && r.kind >= DETAILS_NOTCH_GIRDER; }

} // namespace

// With a null list the factors are only set. With a crane but without lambda_from_class all four
// stay as entered. The printed line is left open; the caller ends it.
void Details_Set_Lambda_Factors(Details_Record *d, FILE *list) {
    Details_Fatigue_Record &f = d->fatigue_data;
    if (d->crane && f.lambda_from_class) {
        const int k = crane_class(d);
        f.lambda_sigma = kLambdaSigma[k];
        f.lambda_tau = kLambdaTau[k];
        // the local ranges under the wheel take the next higher class; S9 has none and keeps its own
        f.lambda_sigma_plus = kLambdaSigma[std::min(k + 1, 9)];
        // Class S3 gives 0.397 and 0.575 with plus factors 0.500 and 0.660; for S9 the index stays
        // 9, so the plus factors are again 1.587 and 1.320.
        f.lambda_tau_plus = kLambdaTau[std::min(k + 1, 9)];
        if (list) {
            OList_Printf(list, "%sSchadensäquivalenzfaktoren für Kranklasse S%d: ┼╬\\╠╬r = %.3lf, ┼╬\\Í╬r = %.3lf,  "_cp, P,
                         k, f.lambda_sigma, f.lambda_tau);
            // For S9 there is no next class to name, so its plus factors follow without a second
            // label.
            if (k <= 8) OList_Printf(list, "Kranklasse S%d: ", k + 1);
            OList_Printf(list, "┼╬\\╠+╬r = %.3lf, ┼╬\\Í+╬r = %.3lf"_cp, f.lambda_sigma_plus, f.lambda_tau_plus);
        }
        return;
    }
    // Without a crane any plus factors entered earlier are overwritten, so readers of either pair
    // get the same values.
    if (!d->crane) {
        f.lambda_sigma_plus = f.lambda_sigma;
        f.lambda_tau_plus = f.lambda_tau;
    }
    if (!list) return;
    OList_Printf(list, "%sSchadensäquivalenzfaktoren ┼╬\\╠╬r = %.3lf, ┼╬\\Í╬r = %.3lf"_cp, P, f.lambda_sigma, f.lambda_tau);
    // Entered plus factors are listed only where one differs from its plain factor by more than
    // 0.001.
    if (d->crane && (std::fabs(f.lambda_sigma_plus - f.lambda_sigma) > 0.001 ||
                     std::fabs(f.lambda_tau_plus - f.lambda_tau) > 0.001))
        OList_Printf(list, ",  ┼╬\\╠+╬r = %.3lf, ┼╬\\Í+╬r = %.3lf"_cp, f.lambda_sigma_plus, f.lambda_tau_plus);
}

// Works in two passes: the first finds which stress columns have values, the second writes the
// rows. Neither pointer is tested here; callers must pass valid ones.
void Details_Print_Notch_Table(Details_Fatigue_Record *f, FILE *list) {
    // Limits the loops to the array; a negative count gives a table with headings only.
    const int count = std::clamp(f->row_count, 0, int(DETAILS_NOTCH_ROWS));
    int rows = 0;
    bool col_x = false, col_t = false, col_z = false;
    for (int i = 0; i < count; ++i) {
        const Details_Notch_Row &r = f->rows[i];
        if (!printed(r)) continue;
        ++rows;
        // One printed row above 0.001 in magnitude opens the column for the whole table; the other
        // rows then show their value there even if it is 0.0.
        col_x = col_x || std::fabs(r.delta_sigma_x_rd) > 0.001;
        col_t = col_t || std::fabs(r.delta_tau_rd) > 0.001;
        col_z = col_z || std::fabs(r.delta_sigma_z_rd) > 0.001;
    }
    const int n = int(col_x) + int(col_t) + int(col_z);
    OList_End_Paragraph(list);
    std::fprintf(
        list, "#SHOWTABLE\n0 1 0\n Kerbfälle / zul. Kerbspannungen bei N = 2%s10╬/6╬r Schwingspielen:\n1 1 -1 -1 5"_cp,
        Rec_Times_Sign);
    if (rows > 20) std::fprintf(list, " 0 0 0 0 0 0 0 %d", 2);
    // The positions follow the number of stress columns, each 8 characters wide like y_f and z_f:
    // n = 1 gives 28.5 and 49.5, n = 3 gives 44.5 and 65.5.
    std::fprintf(list, "\n4.4 4.6 %.1lf %.1lf %.1lf\n", 20.5, 8.0 * (n + 2) + 4.5, 8.0 * (n + 2) + 25.5);
    std::fprintf(list, " Pkt ");
    std::fprintf(list, "     y╬\\f╬r      z╬\\f╬r "_cp);
    // The headings must keep the order x, tau, z in which the rows print their values below.
    if (col_x) std::fprintf(list, "  ú╠╬\\x,Rd╬r"_cp);
    if (col_t) std::fprintf(list, "   úÍ╬\\Rd╬r "_cp);
    if (col_z) std::fprintf(list, "  ú╠╬\\z,Rd╬r"_cp);
    std::fprintf(list, "  Kerbpunkt           ");
    if (f->categories_by_table) std::fprintf(list, " EC 3-1-9, Tab.");
    std::fprintf(list, "\n");
    std::fprintf(list, "     ");
    std::fprintf(list, "     mm      mm ");
    for (int i = 0; i < n; ++i) std::fprintf(list, "   N/mm²"_cp);
    std::fprintf(list, "                      ");
    if (f->categories_by_table) std::fprintf(list, "               ");
    std::fprintf(list, "\n");
    // Collected while the rows are written, so that the legend has entries only for what occurs in
    // a printed row.
    bool weld = false, bolt = false, raised = false;
    for (int i = 0; i < count; ++i) {
        const Details_Notch_Row &r = f->rows[i];
        if (!printed(r)) continue;
        std::fprintf(list, " ");
        // The number is the index in the record plus 1, not a running count: with the second row
        // inactive the table shows 1 and 3. A mark takes one of the four places of the number,
        // which keeps the columns aligned. A weld point gets the weld mark even if it also has the
        // bolt flag.
        if (r.flags & FAT_WELD) {
            std::fprintf(list, "°%3d"_cp, i + 1);
            weld = true;
        } else if (r.kind == DETAILS_NOTCH_PLATE && (r.flags & FAT_BOLT)) {
            std::fprintf(list, "x%3d", i + 1);
            bolt = true;
        } else {
            std::fprintf(list, "%4d", i + 1);
        }
        if (r.flags & FAT_RAISED) raised = true;
        std::fprintf(list, "%8.1lf%8.1lf", r.y_f, r.z_f);
        if (col_x) std::fprintf(list, "%8.1lf", r.delta_sigma_x_rd);
        if (col_t) std::fprintf(list, "%8.1lf", r.delta_tau_rd);
        if (col_z) std::fprintf(list, "%8.1lf", r.delta_sigma_z_rd);
        std::fprintf(list, "%s", location(r));
        // Padded to 30 characters, the width of the two heading parts for this column together.
        if (f->categories_by_table) std::fprintf(list, "%-30s", r.reference);
        std::fprintf(list, "\n");
    }
    std::fprintf(list, "#END_OF_TEXT\n");
    OLI_setYPositionCM(list, 1, -0.5f);
    if (!(weld || bolt || raised)) return;
    OList_Printf(list, "%s╬S"_cp, P);
    // Empty until an entry has been written, so the comma stands only between entries.
    const char *sep = "";
    if (weld) {
        OList_Printf(list, "%s%s", sep, "°: Nachweis der Schweißnaht"_cp);
        sep = ",  ";
    }
    if (bolt) {
        OList_Printf(list, "%s%s", sep, "x: Nachweis der Schraube");
        sep = ",  ";
    }
    if (raised) OList_Printf(list, "%s%s", sep, "*: Kerbspannung ú╠╬\\z,Rd╬r╬S um eine Kategorie erhöht"_cp);
    OList_Printf(list, "\n");
}

// Entry for callers that may have no list or no record; it then writes nothing.
void Details_Report_Notch_Table(Details_Fatigue_Record *f, FILE *list) {
    if (list && f) Details_Print_Notch_Table(f, list);
}

// Concept and consequence are named only when gamma_from_annex is set, and any value other than 1
// reads as damage tolerance or low consequence. The factor itself is printed as stored, not
// derived here.
void Details_Print_Gamma_Mf(Details_Fatigue_Record *f, FILE *list) {
    if (!list || !f) return;
    OList_Printf(list, "%s", P);
    if (f->gamma_from_annex) {
        OList_Printf(list, "Bemessungskonzept: %s,  ",
                     f->design_concept == 1 ? "Versagen ohne Vorankündigung"_cp : "Schadenstoleranz");
        OList_Printf(list, "Schadensfolgen: %s  ê  "_cp, f->consequence == 1 ? "hoch" : "niedrig");
    }
    OList_Printf(list, "Ermüdungsfestigkeit └╬\\Mf╬r = %.2lf\n"_cp, f->gamma_mf);
}

// Does nothing without a list or with the fatigue check switched off; the factors in the record
// are then not renewed either.
void Details_Print_Fatigue_Parameters(Details_Record *d, FILE *list) {
    if (!list || !d || !d->fatigue) return;
    OList_Printf(list, "%s╬HParameter\n"_cp, P);
    // Sets the factors again before printing them, so the block shows those of the crane class now
    // in the record.
    Details_Set_Lambda_Factors(d, list);
    OList_Printf(list, "\n");
    Details_Print_Notch_Table(&d->fatigue_data, list);
}
