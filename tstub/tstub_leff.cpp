// Effective lengths of the equivalent T-stub: the factor alpha of stiffened flanges, the circular
// and non-circular patterns of a bolt row in a column flange and in an end plate (by itself or in
// a group), the distances m and e_min, and the sums for one row or a group of rows.
#include "tstub.h"

#include <algorithm>
#include <cmath>

#include "olist_para.h"
#include "plat_cp850.h"
#include "rec_version.h"
#include "tstub_list.h"
#include "num_constants.h"

namespace {
// Fills each %s that stands for a multiplication sign in the formula lines, so adding or dropping
// a factor in a format text means changing the argument list by one X as well.
const char *const X = Rec_Times_Sign;

// lambda_1 on the curve of alpha at lambda_2.
double alpha_curve(double alpha, double l2) {
    // The curve starts at 1 for lambda_2 = 0 and falls to the floor l1s, which it reaches at l2s.
    // alpha has to be above 2.75, as the divisor would otherwise be zero or negative; the callers
    // stay between 4.45 and 8. For alpha = 8 the floor is 1.25 / 5.25 = 0.238 and l2s is 8 * 0.238
    // / 2 = 0.952.
    const double l1s = 1.25 / (alpha - 2.75), l2s = alpha * l1s / 2;
    // Besides holding the floor, this return keeps the base of the power below from turning
    // negative, for which std::pow with a fractional exponent yields NaN.
    if (l2 >= l2s) return l1s;
    return l1s + (1 - l1s) * std::pow((l2s - l2) / l2s, alpha / std::sqrt(2.0));
}

using Formula_Indent = TStub_Formula_Indent;

bool writes(FILE *list, int level) { return TStub_List_Writes(list, level); }

// Sets all eight lengths to 0, so that a pair the row's case does not fill reads as 0 and no value
// of an earlier run survives. alpha is not touched; both callers reset it themselves.
void clear_results(TStub_Row_Lengths *row) {
    row->leff_nc_i = row->leff_cp_i = row->leff_nc_si = row->leff_cp_si = 0;
    row->leff_nc_a = row->leff_cp_a = row->leff_nc_sa = row->leff_cp_sa = 0;
}

// The pair of the row's case.
void row_pair(const TStub_Row_Lengths &row, double *cp, double *nc) {
    // These are the same two flags by which the TStub_Leff_ functions choose the pair they fill.
    // The other pairs hold 0, so if the two choices ever differed, the result would be a length of
    // 0.
    if (row.inner && row.beside) {
        *cp = row.leff_cp_si;
        *nc = row.leff_nc_si;
    } else if (row.inner) {
        *cp = row.leff_cp_i;
        *nc = row.leff_nc_i;
    } else if (row.beside) {
        *cp = row.leff_cp_sa;
        *nc = row.leff_nc_sa;
    } else {
        *cp = row.leff_cp_a;
        *nc = row.leff_nc_a;
    }
}

// Four bolts are tested first, so for them end_plate has no influence on the function chosen.
// Whichever function runs, it clears the lengths of the row before filling one pair; a caller that
// runs the same row several times must copy the results in between.
void run_row(TStub_Row_Lengths *row, int end_plate, const TStub_Record *r, FILE *list, int level) {
    if (r->bolts_per_row == 4)
        TStub_Leff_Four_Bolts(row, r->four_bolt_method, list, level);
    else if (end_plate)
        TStub_Leff_End_Plate(row, list, level);
    else
        TStub_Leff_Column_Flange(row, list, level);
}

}  // namespace

// Inverts alpha_curve: it looks for the alpha whose curve runs through the point (lambda_1,
// lambda_2) and holds it between 4.45 and 8. With m or e below 0.001 the result is -1, so a caller
// has to test it before multiplying by it. The result does not depend on list or level, which only
// steer the printed derivation.
double TStub_Alpha_Factor(FILE *list, int level, double m, double e, double m2) {
    if (m < 0.001 || e < 0.001) return -1;
    const double l1 = m / (m + e), l2 = m2 / (m + e);
    double alpha;
    // These are l1s and l2s of alpha_curve worked out for alpha = 4.45: 1.25 / 1.70 and 4.45 *
    // 0.7353 / 2. The condition below also holds 1 - l1s = 0.2647 and the exponent 4.45 / sqrt(2)
    // = 3.1466. Another lower bound would need all four numbers changed together with the start
    // value of lo.
    const double l1s_445 = 0.7352941176470588, l2s_445 = 1.6360294117647058;
    // A point on or above the 4.45 curve gets the lower bound. For m = 80, e = 20 and m2 = 200,
    // lambda_1 is 0.8 and lambda_2 is 2; that lies past the bend at 1.636, and 0.8 >= 0.735 gives
    // alpha = 4.45.
    if ((l2 < l2s_445 &&
         l1 >= l1s_445 + 0.26470588235294124 * std::pow((l2s_445 - l2) / l2s_445, 3.1466251762801365)) ||
        (l2 >= l2s_445 && l1 >= l1s_445)) {
        alpha = 4.45;
    } else if (l1 <= alpha_curve(8.0, l2)) {
        // The point lies on or below the lowest curve of the range, so alpha stops at 8. The
        // bisection would find no curve through it.
        alpha = 8;
    } else {
        // Both end curves are ruled out by now, so the point lies between them and the bisection
        // has a valid bracket. For m = 40, e = 60 and m2 = 150, lambda_1 is 0.4 and lambda_2 is
        // 1.5. The first middle, 6.225, gives a curve value of 0.360, below 0.4, so hi moves down;
        // the next, 5.3375, gives 0.483, so lo moves up. The search closes in on 1.25 / 0.4 + 2.75
        // = 5.875.
        double lo = 4.45, hi = 8;
        alpha = 0.5 * (lo + hi);
        for (int i = 0; i < 100; ++i) {
            alpha = 0.5 * (lo + hi);
            const double c = alpha_curve(alpha, l2);
            // The tolerance of 0.1 % applies to lambda_1, not to alpha itself, so the last digits
            // of alpha depend on it.
            if (std::fabs(c - l1) / l1 < 0.001) break;
            // A larger alpha lowers the whole curve. A value at or below lambda_1 therefore means
            // that alpha is too large, and the upper bound comes down.
            if (c <= l1)
                hi = alpha;
            else
                lo = alpha;
        }
    }
    if (writes(list, level)) {
        OList_Printf(list, "%sBeiwert für ausgesteifte Stützenflansche/Stirnbleche"_cp, Rec_Line_Prefix);
        if (level == 1) {
            OList_Printf(list, " ║ = %.2lf (berechnet)\n"_cp, alpha);
            OList_Printf(list, "%s  aus ┼╬\\1╬r = m / (m+e) = %.3lf,  ┼╬\\2╬r = m╬\\2╬r / (m+e) = %.3lf\n"_cp,
                         Rec_Line_Prefix, l1, l2);
            OList_Printf(list, "%s  mit  m = %.1lf mm,  e = %.1lf mm,  m╬\\2╬r = %.1lf mm\n"_cp, Rec_Line_Prefix, m, e,
                         m2);
        } else {
            OList_Printf(list, ":\n");
            const OList_Indent in(list);
            OList_Printf(list, "%sEingabewerte ┼╬\\1╬r = m / (m+e) = %.3lf,  ┼╬\\2╬r = m╬\\2╬r / (m+e) = %.3lf"_cp,
                         Rec_Line_Prefix, l1, l2);
            OList_Printf(list, "  ê  ║ = %.2lf (berechnet)\n"_cp, alpha);
            OList_Printf(list, "%smit  m = %.1lf mm,  e = %.1lf mm,  m╬\\2╬r = %.1lf mm\n"_cp, Rec_Line_Prefix, m, e,
                         m2);
        }
    }
    return alpha;
}


namespace {

// The other inner row, by itself or in a group (the same in column flanges and end plates).
void inner_row(TStub_Row_Lengths *row, FILE *list, int level) {
    const double m = row->m, e = row->e, p = row->p;
    const bool w = writes(list, level);
    if (w) OList_Printf(list, "%s(andere) innere Schraubenreihe\n", Rec_Line_Prefix);
    Formula_Indent in(list, level);
    // A row by itself uses m and e, a row in a group only the pitch p. With m = 40 and e = 60 the
    // row by itself gets 2 * pi * 40 = 251.3 and 160 + 75 = 235 mm; in a group with p = 80 it adds
    // 160 and 80 mm.
    if (row->individually) {
        row->leff_cp_i = 2 * kPi * m;
        row->leff_nc_i = 4 * m + 1.25 * e;
        if (w) {
            OList_Printf(list, "%sl╬\\eff,cp,i╬r = 2%s╔%sm = %.1lf mm\n"_cp, Rec_Line_Prefix, X, X, row->leff_cp_i);
            OList_Printf(list, "%sl╬\\eff,nc,i╬r = 4%sm + 1.25%se = %.1lf mm\n"_cp, Rec_Line_Prefix, X, X,
                         row->leff_nc_i);
        }
    } else {
        row->leff_cp_i = 2 * p;
        row->leff_nc_i = p;
        if (w) {
            OList_Printf(list, "%sl╬\\eff,cp,i╬r = 2%sp = %.1lf mm\n"_cp, Rec_Line_Prefix, X, row->leff_cp_i);
            OList_Printf(list, "%sl╬\\eff,nc,i╬r = p = %.1lf mm\n"_cp, Rec_Line_Prefix, row->leff_nc_i);
        }
    }
}

// The formula lines of the inner row beside the stiffener or tension flange, with alpha known.
void beside_inner_row(TStub_Row_Lengths *row, FILE *list, int level) {
    const double m = row->m, e = row->e, p = row->p, a = row->alpha;
    const bool w = writes(list, level);
    Formula_Indent in(list, level);
    // row->alpha must be valid before this call, as nothing here tests it. With m = 40, e = 60 and
    // alpha = 5.88 the row by itself gets 251.3 and 235.2 mm.
    if (row->individually) {
        row->leff_cp_si = 2 * kPi * m;
        row->leff_nc_si = a * m;
        if (w) {
            OList_Printf(list, "%sl╬\\eff,cp,si╬r = 2%s╔%sm = %.1lf mm\n"_cp, Rec_Line_Prefix, X, X, row->leff_cp_si);
            OList_Printf(list, "%sl╬\\eff,nc,si╬r = ║%sm = %.1lf mm\n"_cp, Rec_Line_Prefix, X, row->leff_nc_si);
        }
    } else {
        row->leff_cp_si = kPi * m + p;
        // The bracket is half of the unstiffened length 4m + 1.25e. Taking it from alpha * m
        // leaves the share on the stiffened side, and half a pitch is added towards the next row.
        // With m = 40, e = 60, alpha = 5.88 and p = 80 this is 40 + 235.2 - 117.5 = 157.7 mm.
        row->leff_nc_si = 0.5 * p + a * m - (2 * m + 0.625 * e);
        if (w) {
            OList_Printf(list, "%sl╬\\eff,cp,si╬r = ╔%sm+p = %.1lf mm\n"_cp, Rec_Line_Prefix, X, row->leff_cp_si);
            OList_Printf(list, "%sl╬\\eff,nc,si╬r = 0.5%sp+║%sm-(2%sm+0.625%se) = %.1lf mm\n"_cp, Rec_Line_Prefix, X, X,
                         X, X, row->leff_nc_si);
        }
    }
}

// The formula lines of an end row; the column flange marks a missing free end with "(e1 = ∞)".
void end_row(TStub_Row_Lengths *row, FILE *list, int level, bool column) {
    const double m = row->m, e = row->e, e1 = row->e1, p = row->p;
    const bool w = writes(list, level);
    Formula_Indent in(list, level);
    // An e1 of 0.1 mm or less means that there is no free end; without this test the candidates
    // with e1 would win the minimum with far too short a length. With m = 40, e = 60 and e1 = 50
    // the row by itself gets min(251.3, 225.7) = 225.7 and min(235, 167.5) = 167.5 mm.
    if (e1 > 0.1) {
        if (row->individually) {
            row->leff_cp_a = std::min(2 * kPi * m, kPi * m + 2 * e1);
            row->leff_nc_a = std::min(4 * m + 1.25 * e, 2 * m + 0.625 * e + e1);
            if (w) {
                OList_Printf(list, "%sl╬\\eff,cp,a╬r = min(2%s╔%sm, ╔%sm+2%se╬\\1╬r) = %.1lf mm\n"_cp, Rec_Line_Prefix,
                             X, X, X, X, row->leff_cp_a);
                OList_Printf(list, "%sl╬\\eff,nc,a╬r = min(4%sm+1.25%se, 2%sm+0.625%se+e╬\\1╬r) = %.1lf mm\n"_cp,
                             Rec_Line_Prefix, X, X, X, X, row->leff_nc_a);
            }
        } else {
            // In a group the half towards the next row is cut off by the pitch. With m = 40, e =
            // 60, e1 = 50 and p = 80 the circular part is min(205.7, 180) = 180 and the
            // non-circular part min(157.5, 90) = 90 mm.
            row->leff_cp_a = std::min(kPi * m + p, 2 * e1 + p);
            row->leff_nc_a = std::min(2 * m + 0.625 * e + 0.5 * p, e1 + 0.5 * p);
            if (w) {
                OList_Printf(list, "%sl╬\\eff,cp,a╬r = min(╔%sm+p, 2%se╬\\1╬r+p) = %.1lf mm\n"_cp, Rec_Line_Prefix, X,
                             X, row->leff_cp_a);
                OList_Printf(list, "%sl╬\\eff,nc,a╬r = min(2%sm+0.625%se+0.5%sp, e╬\\1╬r+0.5%sp) = %.1lf mm\n"_cp,
                             Rec_Line_Prefix, X, X, X, X, row->leff_nc_a);
            }
        }
        return;
    }
    // An end plate passes an empty text, so the same argument list fits both kinds of flange.
    const char *infinite = column ? "  (e╬\\1╬r = ý)"_cp : "";
    // The first candidates from above remain alone. With m = 40, e = 60 and p = 80 that is 251.3
    // and 235 mm for the row by itself, 205.7 and 157.5 mm in a group.
    if (row->individually) {
        row->leff_cp_a = 2 * kPi * m;
        row->leff_nc_a = 4 * m + 1.25 * e;
        if (w) {
            OList_Printf(list, "%sl╬\\eff,cp,a╬r = 2%s╔%sm = %.1lf mm%s\n"_cp, Rec_Line_Prefix, X, X, row->leff_cp_a,
                         infinite);
            OList_Printf(list,
                         column ? "%sl╬\\eff,nc,a╬r = 4%sm+1.25%se = %.1lf mm%s\n"_cp
                                : "%sl╬\\eff,nc,a╬r = 4%sm + 1.25%se = %.1lf mm%s\n"_cp,
                         Rec_Line_Prefix, X, X, row->leff_nc_a, infinite);
        }
    } else {
        row->leff_cp_a = kPi * m + p;
        row->leff_nc_a = 2 * m + 0.625 * e + 0.5 * p;
        if (w) {
            OList_Printf(list, "%sl╬\\eff,cp,a╬r = ╔%sm+p = %.1lf mm%s\n"_cp, Rec_Line_Prefix, X, row->leff_cp_a,
                         infinite);
            OList_Printf(list, "%sl╬\\eff,nc,a╬r = 2%sm+0.625%se+0.5%sp = %.1lf mm%s\n"_cp, Rec_Line_Prefix, X, X, X,
                         row->leff_nc_a, infinite);
        }
    }
}

// The row in the extension of an end plate, taken by itself (not covered by EN 1993-1-8).
void extension_row(TStub_Row_Lengths *row, FILE *list, int level) {
    const double m = row->m, e = row->e, e1 = row->e1;
    const bool w = writes(list, level);
    // In the extension the pattern is turned by a right angle: e1 and m_x take the places that e
    // and m have in the other rows, while e is the distance to the side edge.
    const double ex = e1, mx = row->m_x;
    // A given bolt spacing comes first; otherwise it follows from the plate width, for example 200
    // - 2 * 50 = 100 mm.
    const double wg = row->w_x > 0.1 ? row->w_x : row->b_p - 2 * e;
    if (list && level >= 2) {
        OList_Printf(list, "%s╬Se╬\\x╬r╬S = e╬\\1╬r╬S = %.1lf mm,  m╬\\x╬r╬S = m╬\\1╬r╬S = %.1lf mm"_cp,
                     Rec_Line_Prefix, ex, mx);
        if (row->stiffened) {
            OList_Printf(list, ",  ausgesteift,  e = %.1lf mm,  m = %.1lf mm", e, m);
        } else {
            if (row->w_x > 0.1)
                OList_Printf(list, ",  w = %.1lf mm,  ", wg);
            else
                OList_Printf(list, ",  w = b╬\\p╬r╬S-2%s╬Se = %.1lf mm  mit  "_cp, X, wg);
            OList_Printf(list, "b╬\\p╬r╬S = %.1lf mm,  e = %.1lf mm"_cp, row->b_p, e);
        }
        OList_Printf(list, "\n");
    }
    if (w)
        OList_Printf(list,
                     "%säußere Schraubenreihe neben dem Trägerzugflansch, %s Stirnblechsteife (nicht genormt)\n"_cp,
                     Rec_Line_Prefix, row->stiffened ? "mit" : "ohne");
    Formula_Indent in(list, level);
    // With a stiffener the candidates that span the whole plate, those with w or b_p, drop out.
    // For m_x = 40, e1 = 50 and e = 50 this leaves min(251.3, 225.7) = 225.7 and min(222.5, 161.3)
    // = 161.3 mm.
    if (row->stiffened) {
        row->leff_cp_sa = std::min(2 * kPi * mx, kPi * mx + 2 * e);
        row->leff_nc_sa = std::min(4 * mx + 1.25 * ex, e + 2 * mx + 0.625 * ex);
        if (w) {
            OList_Printf(list, "%sl╬\\eff,cp,sa╬r = min(2%s╔%sm╬\\x╬r, ╔%sm╬\\x╬r+2%se) = %.1lf mm\n"_cp,
                         Rec_Line_Prefix, X, X, X, X, row->leff_cp_sa);
            OList_Printf(
                list, "%sl╬\\eff,nc,sa╬r = min(4%sm╬\\x╬r+1.25%se╬\\x╬r, e+2%sm╬\\x╬r+0.625%se╬\\x╬r) = %.1lf mm\n"_cp,
                Rec_Line_Prefix, X, X, X, X, row->leff_nc_sa);
        }
    } else {
        row->leff_cp_sa = std::min({2 * kPi * mx, kPi * mx + wg, kPi * mx + 2 * e});
        // With m_x = 40, e1 = 50, e = 50, b_p = 200 and w = 100 the four candidates are 222.5,
        // 161.3, 100 and 161.3 mm, so half the plate width governs.
        row->leff_nc_sa = std::min({4 * mx + 1.25 * ex, e + 2 * mx + 0.625 * ex, 0.5 * row->b_p,
                                    0.5 * wg + 2 * mx + 0.625 * ex});
        if (w) {
            OList_Printf(list, "%sl╬\\eff,cp,sa╬r = min(2%s╔%sm╬\\x╬r, ╔%sm╬\\x╬r+w, ╔%sm╬\\x╬r+2%se) = %.1lf mm\n"_cp,
                         Rec_Line_Prefix, X, X, X, X, X, row->leff_cp_sa);
            OList_Printf(
                list,
                "%sl╬\\eff,nc,sa╬r = min(4%sm╬\\x╬r+1.25%se╬\\x╬r, e+2%sm╬\\x╬r+0.625%se╬\\x╬r, 0.5%sb╬\\p╬r, 0.5%sw+2%sm╬\\x╬r+0.625%se╬\\x╬r) = %.1lf mm\n"_cp,
                Rec_Line_Prefix, X, X, X, X, X, X, X, X, row->leff_nc_sa);
        }
    }
}
}  // namespace

// Fills one pair of lengths, chosen by the flags beside and inner, and leaves the rest at 0. An
// end row in a group beside a stiffener gets no length at all.
void TStub_Leff_Column_Flange(TStub_Row_Lengths *row, FILE *list, int level) {
    if (!row) return;
    clear_results(row);
    row->alpha = 0;
    const double m = row->m, e = row->e, e1 = row->e1;
    // alpha is found before the title of the row is written, so its derivation stands above that
    // title in the list. In the end plate it comes below.
    if (row->beside) {
        row->alpha = TStub_Alpha_Factor(list, level, m, e, row->m2);
        // When m or e is too small, row->alpha keeps the -1 and every length stays 0; going on
        // would give negative lengths.
        if (row->alpha < 0.001) return;
    }
    const bool w = writes(list, level);
    if (row->beside && row->inner) {
        if (w) OList_Printf(list, "%sinnere Schraubenreihe neben einer Steife\n", Rec_Line_Prefix);
        beside_inner_row(row, list, level);
    } else if (row->beside) {
        if (w) OList_Printf(list, "%säußere Schraubenreihe neben einer Steife\n"_cp, Rec_Line_Prefix);
        Formula_Indent in(list, level);
        if (!row->individually) {
            if (w) OList_Printf(list, "%sl╬\\eff,cp,sa╬r, l╬\\eff,nc,sa╬r nicht relevant\n"_cp, Rec_Line_Prefix);
        } else if (e1 > 0.1) {
            row->leff_cp_sa = std::min(2 * kPi * m, kPi * m + 2 * e1);
            // Like the inner row of a group beside a stiffener, but with the end distance in place
            // of half a pitch. With m = 40, e = 60, alpha = 5.88 and e1 = 50 this is 50 + 235.2 -
            // 117.5 = 167.7 mm.
            row->leff_nc_sa = e1 + row->alpha * m - (2 * m + 0.625 * e);
            if (w) {
                OList_Printf(list, "%sl╬\\eff,cp,sa╬r = min(2%s╔%sm, ╔%sm+2%se╬\\1╬r) = %.1lf mm\n"_cp, Rec_Line_Prefix,
                             X, X, X, X, row->leff_cp_sa);
                OList_Printf(list, "%sl╬\\eff,nc,sa╬r = e╬\\1╬r+║%sm - (2%sm+0.625%se) = %.1lf mm\n"_cp,
                             Rec_Line_Prefix, X, X, X, row->leff_nc_sa);
            }
        } else {
            // Without a free end there is no e1 to put into the sum, so the non-circular length is
            // set equal to the circular one.
            row->leff_cp_sa = row->leff_nc_sa = 2 * kPi * m;
            if (w) {
                OList_Printf(list, "%sl╬\\eff,cp,sa╬r = 2%s╔%sm = %.1lf mm\n"_cp, Rec_Line_Prefix, X, X,
                             row->leff_cp_sa);
                OList_Printf(list, "%sl╬\\eff,nc,sa╬r ‗ l╬\\eff,cp,sa╬r\n"_cp, Rec_Line_Prefix);
            }
        }
    } else if (row->inner) {
        inner_row(row, list, level);
    } else {
        if (w)
            OList_Printf(list,
                         !row->individually && e1 > 0.1 ? "%säußere Schraubenreihe\n"_cp
                                                        : "%s(andere) äußere Schraubenreihe\n"_cp,
                         Rec_Line_Prefix);
        end_row(row, list, level, true);
    }
}

// Fills one pair like the column flange, but treats an end row beside the flange as a row in the
// extension, which has formulas of its own. In a group that case keeps lengths of 0. alpha is
// needed only for the inner row beside the tension flange.
void TStub_Leff_End_Plate(TStub_Row_Lengths *row, FILE *list, int level) {
    if (!row) return;
    clear_results(row);
    row->alpha = 0;
    const double m = row->m, e = row->e, e1 = row->e1;
    const bool w = writes(list, level);
    if (row->beside && !row->inner && row->individually) {
        extension_row(row, list, level);
    } else if (row->beside && !row->inner) {
        if (w) OList_Printf(list, "%säußere Schraubenreihe neben dem Trägerzugflansch\n"_cp, Rec_Line_Prefix);
        Formula_Indent in(list, level);
        if (w) OList_Printf(list, "%sl╬\\eff,cp,sa╬r, l╬\\eff,nc,sa╬r nicht relevant\n"_cp, Rec_Line_Prefix);
    } else if (row->beside) {
        if (w) OList_Printf(list, "%sinnere Schraubenreihe neben dem Trägerzugflansch\n"_cp, Rec_Line_Prefix);
        row->alpha = TStub_Alpha_Factor(list, level, m, e, row->m2);
        // The -1 of a failed search is stored as 0 here, and the lengths remain 0.
        if (row->alpha < 0.001) {
            row->alpha = 0;
            return;
        }
        beside_inner_row(row, list, level);
    } else if (row->inner) {
        inner_row(row, list, level);
    } else {
        if (w)
            OList_Printf(list, e1 > 0.1 ? "%sSchraubenreihe am freien Rand\n" : "%s(andere) äußere Schraubenreihe\n"_cp,
                         Rec_Line_Prefix);
        end_row(row, list, level, false);
    }
}

// In the extension m_1 is the answer as it stands. Elsewhere a given m of at least 0.001 comes
// next, and only without one is m worked out from the widths: b_f = 200, t_w = 10, w_s = 15 and e
// = 50 give 95 - 15 - 50 = 30 mm. A result of zero or less is marked in the detailed list but
// still returned, so the caller has to test it.
double TStub_Distance_M(int location, double b_f, double t_w, double w_s, double e, double m_1, double m_given,
                        FILE *list, int level) {
    if (location == TSTUB_LOC_EXTENSION) {
        if (list && level >= 2)
            OList_Printf(list, "%sAbstand der Schraubenachse vom Stummelsteg m = m╬\\1╬r = %.1lf mm\n"_cp,
                         Rec_Line_Prefix, m_1);
        return m_1;
    }
    if (m_given >= 0.001) return m_given;
    double m = 0.5 * (b_f - t_w) - w_s - e;
    // Takes out the residue of the subtraction, which could otherwise be printed as -0.0.
    if (std::fabs(m) < 0.001) m = 0;
    if (writes(list, level)) {
        OList_Printf(list, "%sAbstand der Schraubenachse vom Stummelsteg m = ", Rec_Line_Prefix);
        if (level == 1) {
            OList_Printf(list, "%.1lf mm\n", m);
        } else {
            OList_Printf(list, "0.5%s(b╬\\f╬r-t╬\\w╬r)-w╬\\s╬r-e = "_cp, X);
            OList_Printf(list, "%.1lf mm,  e = %.1lf mm,  w╬\\s╬r = %.1lf mm\n"_cp, m, e, w_s);
            if (m < 0.001)
                OList_Printf(list, "%sAbstand m ¾ 0  ê  Fehler %s\n"_cp, Rec_Line_Prefix, Rec_Verdict_Red_Marks());
        }
    }
    return m;
}

double TStub_Distance_E(int location, double b, double b_2, double e, double e_1, FILE *list, int level) {
    if (location == TSTUB_LOC_EXTENSION) {
        if (list && level >= 2) {
            OList_Printf(list,
                         "%sAbstand der Schraubenachse vom Stummelflanschrand e╬\\min╬r = e╬\\1╬r = %.1lf mm\n"_cp,
                         Rec_Line_Prefix, e_1);
            if (e_1 < 0.001)
                OList_Printf(list, "%sAbstand e╬\\min╬r ¾ 0  ê  Fehler %s\n"_cp, Rec_Line_Prefix,
                             Rec_Verdict_Red_Marks());
        }
        return e_1;
    }
    double e_min = e;
    // A narrower second flange takes half of the difference in width off the edge distance: with b
    // = 300, b_2 = 200 and e = 100 it leaves 50 mm. A b_2 of 0 counts as not given, and a wider
    // one changes nothing.
    if (b_2 >= 0.001 && b_2 < b) e_min = e - (b - b_2) / 2;
    if (std::fabs(e_min) < 0.001) e_min = 0;
    if (writes(list, level)) {
        OList_Printf(list, "%sAbstand der Schraubenachse vom Stummelflanschrand e╬\\min╬r = %.1lf mm\n"_cp,
                     Rec_Line_Prefix, e_min);
        if (e_min < 0.001 && level != 1)
            OList_Printf(list, "%sAbstand e╬\\min╬r = 0  ê  Fehler %s\n"_cp, Rec_Line_Prefix, Rec_Verdict_Red_Marks());
    }
    return e_min;
}

// On success the result is 0 and leff_1 and leff_2 are set. A null record gives 1; a non-zero
// leff_given is returned as it is, with both lengths untouched; a code from the check of the
// four-bolt rules leaves both at -1. For a single row, pair asks for the circular and the
// non-circular length themselves instead of the values for modes 1 and 2.
int TStub_Effective_Lengths(TStub_Record *r, int end_plate, double d_p, FILE *list, int level, int pair) {
    if (!r) return 1;
    if (r->leff_given) return r->leff_given;
    // Set before the check below, so that an early return leaves no lengths of an earlier run
    // behind.
    r->leff_1 = r->leff_2 = -1;
    const int rules = TStub_Check_Four_Bolts(r, end_plate, d_p, nullptr, 0);
    if (rules) return rules;
    const bool w = writes(list, level);
    const bool heading = w && (r->rows > 1 || !pair);
    if (heading) {
        // The first letter is missing on purpose: level 1 puts a small w in front, the other
        // levels a capital one.
        const char *text = end_plate ? "irksame Länge des T-Stummelflanschs (Stirnblech)"_cp
                                     : "irksame Länge des T-Stummelflanschs (Stützenflansch)"_cp;
        if (level == 1)
            OList_Printf(list, "%sw%s:\n", Rec_Line_Prefix, text);
        else
            OList_Printf(list, "%s╬HW%s\n"_cp, Rec_Line_Prefix, text);
    }
    const OList_Indent lengths(list, heading);
    TStub_Row_Lengths row{};
    row.m = r->m;
    row.e = r->e;
    row.e1 = r->e1;
    row.m2 = r->m2;
    row.p = r->p;
    if (end_plate) {
        row.m_x = r->m1;
        row.b_p = r->b_p;
        row.w_x = r->w_x;
    }
    // Column flanges need these widths too, since the four-bolt functions serve both kinds of
    // flange.
    if (r->bolts_per_row == 4) {
        row.m_x = r->m1;
        row.b_p = r->b_p;
        row.w = r->w;
        row.b_st = r->b_st;
        row.a_st = r->a_st;
        if (!end_plate) row.w_x = 0;
    }
    double l1 = 0, l2 = 0;
    if (r->rows <= 1) {
        row.individually = r->rows_individually;
        row.beside = r->beside_stiffener;
        row.inner = r->inner_row;
        if (end_plate) {
            row.stiffened = r->extension_stiffener;
            row.free_edge = r->at_free_edge;
        }
        run_row(&row, end_plate, r, list, level);
        double cp = 0, nc = 0;
        row_pair(row, &cp, &nc);
        if (pair) {
            // A pair is handed on without taking the minimum, so leff_1 may be the larger one
            // here.
            l1 = cp;
            l2 = nc;
        } else {
            // Mode 1 takes the smaller length, mode 2 only the non-circular one: cp = 180 and nc =
            // 235 give 180 and 235 mm.
            l1 = std::min(nc, cp);
            l2 = nc;
            if (w) {
                OList_Printf(
                    list, "%sfür Modus 1:  ▓l╬\\eff,1╬r = l╬\\eff,1╬r = min(l╬\\eff,nc╬r, l╬\\eff,cp╬r) = %.1lf mm"_cp,
                    Rec_Line_Prefix, l1);
                if (level == 1) OList_Printf(list, ",  l╬\\eff,cp╬r = %.1lf mm"_cp, cp);
                OList_Printf(list, "\n");
                OList_Printf(list, "%sfür Modus 2:  ▓l╬\\eff,2╬r = l╬\\eff,2╬r = l╬\\eff,nc╬r = %.1lf mm\n"_cp,
                             Rec_Line_Prefix, l2);
            }
        }
    } else if (r->bolts_per_row == 4) {
        // A group of rows with four bolts gets no sums; both lengths come back as 0 together with
        // the return code 0.
        l1 = l2 = 0;
    } else {
        const int n = r->rows;
        if (list && level >= 2) {
            OList_Printf(list, "%sGruppe von %d Schraubenreihen:\n", Rec_Line_Prefix, n);
            if (r->rows_individually)
                OList_Printf(
                    list,
                    "%s╬SDie wirksame Länge einer Gruppe von Schraubenreihen wird mit den Werten für die einzelnen Schraubenreihen ermittelt.\n"_cp,
                    Rec_Line_Prefix);
        }
        // The group is built from up to three runs of the same row: first the end row, then an
        // inner row, beside the stiffener if there is one, and last a plain inner row.
        row.individually = r->rows_individually;
        row.beside = 0;
        row.inner = 0;
        run_row(&row, end_plate, r, list, level);
        // Must be copied before the next run, which clears them.
        const double cp_a = row.leff_cp_a, nc_a = row.leff_nc_a;
        row.inner = 1;
        row.beside = r->beside_stiffener;
        run_row(&row, end_plate, r, list, level);
        double cp_s = 0, nc_s = 0, cp_i = 0, nc_i = 0;
        if (r->beside_stiffener) {
            cp_s = row.leff_cp_si;
            nc_s = row.leff_nc_si;
            // With two rows the end row and the one beside the stiffener make up the whole group,
            // so the plain inner row is left at 0.
            if (n > 2) {
                row.beside = 0;
                run_row(&row, end_plate, r, list, level);
                cp_i = row.leff_cp_i;
                nc_i = row.leff_nc_i;
            }
        } else {
            cp_i = row.leff_cp_i;
            nc_i = row.leff_nc_i;
        }
        // One end row is counted, and one row beside the stiffener if there is one; the others
        // count as plain inner rows. Four rows with a stiffener are 1 + 1 + 2.
        const int inner_count = r->beside_stiffener ? n - 2 : n - 1;
        // For three rows in a group with m = 40, e = 60, e1 = 50, p = 80 and no stiffener, the
        // sums are 180 + 2 * 160 = 500 and 90 + 2 * 80 = 250 mm.
        const double sum_cp = cp_a + cp_s + inner_count * cp_i;
        const double sum_nc = nc_a + nc_s + inner_count * nc_i;
        if (list && level >= 2) {
            if (r->beside_stiffener)
                OList_Printf(
                    list,
                    end_plate ? "%s╬SAnnahme: Eine innere Schraubenreihe befindet sich neben dem Trägerzugflansch\n"_cp
                              : "%s╬SAnnahme: Eine innere Schraubenreihe befindet sich neben einer Steife\n"_cp,
                    Rec_Line_Prefix);
            for (int k = 0; k < 2; ++k) {
                const char *kind = k == 0 ? "cp" : "nc";
                OList_Printf(list, "%s ê  ▓l╬\\eff,%s╬r = l╬\\eff,%s,a╬r"_cp, Rec_Line_Prefix, kind, kind);
                // Only the place of this term differs between the two kinds of flange; the sum is
                // the same.
                if (r->beside_stiffener && !end_plate) OList_Printf(list, " + l╬\\eff,%s,si╬r"_cp, kind);
                if (inner_count == 1)
                    OList_Printf(list, " + l╬\\eff,%s,i╬r"_cp, kind);
                else if (inner_count > 1)
                    OList_Printf(list, " + %d%sl╬\\eff,%s,i╬r"_cp, inner_count, X, kind);
                if (r->beside_stiffener && end_plate) OList_Printf(list, " + l╬\\eff,%s,si╬r"_cp, kind);
                OList_Printf(list, " = %.1lf mm\n", k == 0 ? sum_cp : sum_nc);
            }
        }
        // The smaller of the two sums is taken, not the sum of the smaller lengths of each row, as
        // one pattern is assumed for the whole group.
        l1 = std::min(sum_nc, sum_cp);
        l2 = sum_nc;
        if (w) {
            OList_Printf(list, "%sfür Modus 1:  ▓l╬\\eff,1╬r = min(▓l╬\\eff,nc╬r, ▓l╬\\eff,cp╬r) = %.1lf mm"_cp,
                         Rec_Line_Prefix, l1);
            if (level == 1) OList_Printf(list, ",  ▓l╬\\eff,cp╬r = %.1lf mm"_cp, sum_cp);
            OList_Printf(list, "\n");
            OList_Printf(list, "%sfür Modus 2:  ▓l╬\\eff,2╬r = ▓l╬\\eff,nc╬r = %.1lf mm\n"_cp, Rec_Line_Prefix, l2);
        }
    }
    r->leff_1 = l1;
    r->leff_2 = l2;
    return 0;
}
