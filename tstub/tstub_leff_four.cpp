// Effective lengths of a bolt row with four bolts, by the three published design models (research
// report, dissertation, handbook), with their derivation in the list; cases a model does not cover
// leave every length 0 and write nothing. Also the note that names the model's source.
#include "tstub.h"

#include <algorithm>
#include <cmath>

#include "olist_para.h"
#include "plat_cp850.h"
#include "rec_version.h"
#include "tstub_list.h"
#include "num_constants.h"

namespace {
const char *const X = Rec_Times_Sign;

// The data line of the inner bolt axis' distance from the flange edge (level 2 and above).
void edge_distance_line(FILE *list, int level, double w23) {
    if (list && level >= 2)
        OList_Printf(list, "%sAbstand der inneren Schraubenachse vom Flanschrand e = %.1lf mm\n"_cp, Rec_Line_Prefix,
                     w23);
}

// The end of a result line: the value.
void result_value(FILE *list, double v) { OList_Printf(list, " = %.1lf mm\n", v); }

// A row of a group; only the handbook model covers it.
void group_row(TStub_Row_Lengths *row, FILE *list, int level) {
    const double m = row->m, p = row->p, m2 = row->m2, e1 = row->e1;
    // row->w is printed as w_2 and row->e as w_3. Their sum w23 is the distance of the inner bolt
    // axis from the flange edge and stands where the formulas for two bolts have e.
    const double w2 = row->w, w23 = w2 + row->e;
    const bool w = TStub_List_Writes(list, level), l2 = list && level >= 2;
    if (row->inner) {
        if (w)
            OList_Printf(list,
                         row->beside ? "%sandere innere Schraubenreihe neben einer Steife\n"
                                     : "%sandere innere Schraubenreihe\n",
                         Rec_Line_Prefix);
        TStub_Formula_Indent in(list, level);
        // With m = 40, w_2 = 60, w_3 = 50 and p = 80 the candidates are 251.3 + 120 + 160 = 531.3
        // and 125.7 + 220 + 80 = 425.7 mm, so the second one governs.
        const double cp1 = 2 * kPi * m + 2 * w2 + 2 * p, cp2 = kPi * m + 2 * w23 + p;
        const double cp = std::min(cp1, cp2);
        if (w) {
            OList_Printf(list, "%sl╬\\eff,cp,1╬r = 2%s╔%sm + 2%sw╬\\2╬r + 2%sp = %.1lf mm\n"_cp, Rec_Line_Prefix, X, X,
                         X, X, cp1);
            OList_Printf(list, "%sl╬\\eff,cp,2╬r = ╔%sm + 2%s(w╬\\2╬r+w╬\\3╬r) + p = %.1lf mm\n"_cp, Rec_Line_Prefix, X,
                         X, cp2);
            OList_Printf(list, "%sl╬\\eff,cp,i╬r"_cp, Rec_Line_Prefix);
            // The explanation of the minimum appears from level 2 on; level 1 shows the label and
            // the value alone.
            if (l2) OList_Printf(list, " = min(l╬\\eff,cp,1╬r, l╬\\eff,cp,2╬r)"_cp);
            result_value(list, cp);
        }
        if (row->beside) {
            row->leff_cp_si = cp;
            if (w) edge_distance_line(list, level, w23);
            // The inner bolt decides on alpha, hence w23 as the edge distance.
            const double a = TStub_Alpha_Factor(list, level, m, w23, m2);
            row->alpha = a;
            row->leff_nc_si = a * m + p;
            if (w)
                OList_Printf(list, "%sl╬\\eff,nc,i╬r = ║%sm + p = %.1lf mm\n"_cp, Rec_Line_Prefix, X, row->leff_nc_si);
        } else {
            row->leff_cp_i = cp;
            // The length of the row by itself plus one pitch: 160 + 137.5 + 80 = 377.5 mm for m =
            // 40, w_2 = 60, w_3 = 50 and p = 80.
            row->leff_nc_i = 4 * m + 1.25 * w23 + p;
            if (w)
                OList_Printf(list, "%sl╬\\eff,nc,i╬r = 4%sm + 1.25%s(w╬\\2╬r+w╬\\3╬r) + p = %.1lf mm\n"_cp,
                             Rec_Line_Prefix, X, X, row->leff_nc_i);
        }
        return;
    }
    if (w) OList_Printf(list, "%sandere äußere Schraubenreihe\n"_cp, Rec_Line_Prefix);
    TStub_Formula_Indent in(list, level);
    // With m = 40, w_2 = 60, e1 = 50 and p = 80 the three candidates are 531.3, 771.3 and 445.7
    // mm. The last one governs, as it takes in the circular arc only once.
    const double cp1 = 2 * kPi * m + 2 * w2 + 2 * p, cp2 = 2 * kPi * m + 4 * e1 + 4 * p;
    const double cp3 = kPi * m + 2 * e1 + 2 * p + w2;
    row->leff_cp_a = std::min({cp1, cp2, cp3});
    // For w_3 = 50 this is 80 + 68.8 + 50 = 198.8 mm. The pitch does not enter here, unlike in the
    // inner row.
    row->leff_nc_a = 2 * m + 0.625 * w23 + e1;
    // Both lengths are set by now, so a call without a list gives the same results as one that
    // writes.
    if (!w) return;
    OList_Printf(list, "%sl╬\\eff,cp,1╬r = 2%s╔%sm + 2%sw╬\\2╬r + 2%sp = %.1lf mm\n"_cp, Rec_Line_Prefix, X, X, X, X,
                 cp1);
    OList_Printf(list, "%sl╬\\eff,cp,2╬r = 2%s╔%sm + 4%se╬\\1╬r + 4%sp = %.1lf mm\n"_cp, Rec_Line_Prefix, X, X, X, X,
                 cp2);
    OList_Printf(list, "%sl╬\\eff,cp,3╬r = ╔%sm + 2%se╬\\1╬r + 2%sp + w╬\\2╬r = %.1lf mm\n"_cp, Rec_Line_Prefix, X, X,
                 X, cp3);
    OList_Printf(list, "%sl╬\\eff,cp,a╬r"_cp, Rec_Line_Prefix);
    if (l2) OList_Printf(list, " = min(l╬\\eff,cp,1╬r, l╬\\eff,cp,2╬r, l╬\\eff,cp,3╬r)"_cp);
    result_value(list, row->leff_cp_a);
    OList_Printf(list, "%sl╬\\eff,nc,a╬r = 2%sm + 0.625%s(w╬\\2╬r+w╬\\3╬r) + e╬\\1╬r = %.1lf mm\n"_cp, Rec_Line_Prefix,
                 X, X, row->leff_nc_a);
}

// The three candidate lines of l_eff,cp under the handbook model (by itself, inner rows).
double handbook_cp_lines(FILE *list, bool w, double m, double w2, double w23) {
    // The candidates are four separate half patterns around the bolts, two joined pairs and one
    // pattern around the whole row. With m = 40, w_2 = 60 and w_3 = 50 they come to 502.7, 371.3
    // and 345.7 mm. The minimum is returned whether or not the lines are written; the caller adds
    // the result line with its own label.
    const double cp1 = 4 * kPi * m, cp2 = 2 * (kPi * m + w2), cp3 = kPi * m + 2 * w23;
    if (w) {
        OList_Printf(list, "%sl╬\\eff,cp,1╬r = 4%s╔%sm = %.1lf mm\n"_cp, Rec_Line_Prefix, X, X, cp1);
        OList_Printf(list, "%sl╬\\eff,cp,2╬r = 2%s(╔%sm + w╬\\2╬r) = %.1lf mm\n"_cp, Rec_Line_Prefix, X, X, cp2);
        OList_Printf(list, "%sl╬\\eff,cp,3╬r = ╔%sm + 2%s(w╬\\2╬r+w╬\\3╬r) = %.1lf mm\n"_cp, Rec_Line_Prefix, X, X,
                     cp3);
    }
    return std::min({cp1, cp2, cp3});
}

// The row by itself beside the tension flange or tension stiffener.
void beside_inner_row(TStub_Row_Lengths *row, int model, FILE *list, int level) {
    const double m = row->m, m2 = row->m2, w2 = row->w, w3 = row->e, w23 = w2 + w3;
    const bool w = TStub_List_Writes(list, level), l2 = list && level >= 2;
    if (w)
        OList_Printf(list, "%sinnere Schraubenreihe neben dem Trägerzugflansch / der Zugsteife\n"_cp, Rec_Line_Prefix);
    TStub_Formula_Indent in(list, level);
    // alpha needs both distances. Without them only the circular length is set, and the
    // non-circular one keeps the 0 from TStub_Leff_Four_Bolts.
    const bool with_alpha = m > 0 && m2 > 0;
    if (model == 1) {
        // The same as the second and third candidate of the handbook model; 4 * pi * m is not
        // among them.
        const double cp1 = 2 * (kPi * m + w2), cp2 = kPi * m + 2 * w23;
        row->leff_cp_si = std::min(cp1, cp2);
        if (w) {
            OList_Printf(list, "%sl╬\\eff,cp,1╬r = 2%s(╔%sm + w╬\\2╬r) = %.1lf mm\n"_cp, Rec_Line_Prefix, X, X, cp1);
            OList_Printf(list, "%sl╬\\eff,cp,2╬r = ╔%sm + 2%s(w╬\\2╬r+w╬\\3╬r) = %.1lf mm\n"_cp, Rec_Line_Prefix, X, X,
                         cp2);
            OList_Printf(list, "%sl╬\\eff,cp,si╬r"_cp, Rec_Line_Prefix);
            if (l2) OList_Printf(list, " = min(l╬\\eff,cp,1╬r, l╬\\eff,cp,2╬r)"_cp);
            result_value(list, row->leff_cp_si);
        }
        if (!with_alpha) return;
        // Called without a list because alpha does not enter this model's length. It is kept in
        // row->alpha, and a failed search ends the case with a non-circular length of 0.
        row->alpha = TStub_Alpha_Factor(nullptr, 0, m, w23, m2);
        if (row->alpha < 0.001) return;
        // The yield-line pattern of the dissertation model.
        double s = 0, u = 0, sb = 0;
        // The list shows s as a sine, u as a cosine and sb as a sine, so none may exceed 1. With
        // positive widths A / B lies between 3 and 4, which keeps s below 1, and u * u equals s *
        // s * m / B, which is smaller still; the roots below therefore stay real.
        const double A = 4 * w2 + 3 * m + 4 * w3, B = w23 + m, k = 2 * w23 + m;
        if (A > 0 && B > 0) {
            s = 0.5 * std::sqrt(A / B);
            u = 0.5 * std::sqrt(A * m) / B;
            sb = std::sin(std::atan(m / m2));
            // All three are divisors in the sum. With m = 40, m2 = 40, w_2 = 60 and w_3 = 50, A is
            // 560, B is 150 and k is 260; s becomes 0.966, u 0.499 and sb 0.707. The bracket adds
            // up to 15.98, and half of m times that gives 319.6 mm.
            if (sb > 0 && s > 0 && u > 0)
                row->leff_nc_si = 0.5 * m *
                                  (k / m2 + m2 / m + k * u / (s * s * m) + std::sqrt(1 - s * s) / s +
                                   std::sqrt(m * m + m2 * m2) * u / (m * sb) + (1 + std::sqrt(1 - u * u)) / u);
        }
        if (w) {
            OList_Printf(list, "%sl╬\\eff,nc,si╬r = %.1lf mm"_cp, Rec_Line_Prefix, row->leff_nc_si);
            if (l2) OList_Printf(list, ", sin(╗) = %.3lf,  cos(║) = %.3lf,  sin(└) = %.3lf"_cp, s, u, sb);
            OList_Printf(list, "\n");
        }
        return;
    }
    if (model == 0) {
        // This model has a single circular pattern, 4 * pi * m, and a single non-circular one,
        // alpha * m, so neither needs a minimum.
        row->leff_cp_si = 4 * kPi * m;
        if (w) {
            OList_Printf(list, "%sl╬\\eff,cp,si╬r"_cp, Rec_Line_Prefix);
            if (l2) OList_Printf(list, " = l╬\\eff,cp╬r = 4%s╔%sm"_cp, X, X);
            result_value(list, row->leff_cp_si);
        }
    } else {
        row->leff_cp_si = handbook_cp_lines(list, w, m, w2, w23);
        if (w) {
            OList_Printf(list, "%sl╬\\eff,cp,si╬r"_cp, Rec_Line_Prefix);
            if (l2) OList_Printf(list, " = min(l╬\\eff,cp,1╬r, l╬\\eff,cp,2╬r, l╬\\eff,cp,3╬r)"_cp);
            result_value(list, row->leff_cp_si);
        }
    }
    if (!with_alpha) return;
    if (w) edge_distance_line(list, level, w23);
    // w23 replaces e again. With m = 40, m2 = 40 and w23 = 110 both ratios are 0.267, below the
    // curve for 8, so alpha is 8.
    row->alpha = TStub_Alpha_Factor(list, level, m, w23, m2);
    if (row->alpha < 0.001) return;
    const double nc1 = row->alpha * m;
    if (model == 0) {
        row->leff_nc_si = nc1;
        if (w) {
            OList_Printf(list, "%sl╬\\eff,nc,si╬r"_cp, Rec_Line_Prefix);
            if (l2) OList_Printf(list, " = l╬\\eff,nc╬r = ║%sm"_cp, X);
            result_value(list, row->leff_nc_si);
        }
        return;
    }
    // The length without a stiffener serves as an upper limit. With alpha = 8, m = 40 and w23 =
    // 110 it is 160 + 137.5 = 297.5 mm and cuts off alpha * m = 320 mm.
    const double nc2 = 4 * m + 1.25 * w23;
    row->leff_nc_si = std::min(nc1, nc2);
    if (w) {
        OList_Printf(list, "%sl╬\\eff,nc,1╬r = ║%sm = %.1lf mm\n"_cp, Rec_Line_Prefix, X, nc1);
        OList_Printf(list, "%sl╬\\eff,nc,2╬r = 4%sm + 1.25%s(w╬\\2╬r+w╬\\3╬r) = %.1lf mm\n"_cp, Rec_Line_Prefix, X, X,
                     nc2);
        OList_Printf(list, "%sl╬\\eff,nc,si╬r"_cp, Rec_Line_Prefix);
        if (l2) OList_Printf(list, " = min(l╬\\eff,nc,1╬r, l╬\\eff,nc,2╬r)"_cp);
        result_value(list, row->leff_nc_si);
    }
}

// A candidate of the extension row: printed when positive and listed in the result's explanation.
struct Candidate {
    // Holds 0 for a candidate that was not admitted, so it must not enter a minimum unless shown
    // is set.
    double value;
    bool shown;
};

// The result line of the extension row: the least of the first candidate and every positive one.
double extension_result(FILE *list, int level, const char *label, const char *name, const Candidate *c, int n) {
    // The first candidate counts without a look at shown, so it has to be one that applies in
    // every case. The others are skipped when not shown, as their 0 would win the minimum.
    double v = c[0].value;
    for (int i = 1; i < n; ++i)
        if (c[i].shown) v = std::min(v, c[i].value);
    if (!TStub_List_Writes(list, level)) return v;
    OList_Printf(list, "%s%s", Rec_Line_Prefix, label);
    if (level >= 2) {
        // Each candidate keeps its fixed number. Where one was left out the numbers have a gap, as
        // in the lines printed above: a stiffened row lists 1, 3, 4.
        OList_Printf(list, " = min(%s,1╬r"_cp, name);
        for (int i = 1; i < n; ++i)
            if (c[i].shown) OList_Printf(list, ", %s,%d╬r"_cp, name, i + 1);
        OList_Printf(list, ")");
    }
    result_value(list, v);
    return v;
}

// The row by itself in the extension of the end plate.
void extension_row(TStub_Row_Lengths *row, int model, FILE *list, int level) {
    const double ex = row->e1, mx = row->m_x, w2 = row->w, w3 = row->e, w23 = w2 + w3;
    // The middle part of the plate that remains between the inner bolts: b_p = 300 and w23 = 110
    // leave 80 mm.
    const double w1 = row->b_p - 2 * w23;
    const bool st = row->stiffened != 0, w = TStub_List_Writes(list, level);
    if (list && level >= 2) {
        OList_Printf(list,
                     "%s╬Se╬\\x╬r╬S = %.1lf mm,  m╬\\x╬r╬S = %.1lf mm,  w╬\\3╬r╬S = %.1lf mm,  w╬\\2╬r╬S = %.1lf mm"_cp,
                     Rec_Line_Prefix, ex, mx, w3, w2);
        if (st)
            OList_Printf(list, ",  ausgesteift");
        else
            OList_Printf(list,
                         ",  w╬\\1╬r╬S = b╬\\p╬r╬S-2%s╬S(w╬\\2╬r╬S+w╬\\3╬r╬S) = %.1lf mm  mit  b╬\\p╬r╬S = %.1lf mm,  b╬\\st╬r╬S = %.1lf mm"_cp,
                         X, w1, row->b_p, row->b_st);
        OList_Printf(list, "\n");
    }
    if (w)
        OList_Printf(list, "%säußere Schraubenreihe neben dem Trägerzugflansch / der Zugsteife\n"_cp, Rec_Line_Prefix);
    TStub_Formula_Indent in(list, level);
    // Six places are enough for model 1, which adds six candidates; the other models add four. A
    // further candidate needs a larger array, as add does not check the bound.
    Candidate cp[6] = {};
    int ncp = 0;
    // A candidate that is not admitted still takes its place. The print code below relies on this,
    // since it addresses the candidates by fixed index.
    auto add = [](Candidate *c, int &n, double v, bool admitted) { c[n++] = {admitted ? v : 0, admitted && v > 0}; };
    add(cp, ncp, 2 * (kPi * mx + w2), true);
    // The patterns that run across the middle of the plate hold w_1 and apply only without a
    // stiffener.
    add(cp, ncp, kPi * mx + 2 * w2 + w1, !st);
    add(cp, ncp, kPi * mx + 2 * w23, true);
    // Model 1 adds three patterns that reach the free edge. With m_x = 40, e_x = 50, w_2 = 60, w_3
    // = 50 and w_1 = 80 they are 222.8, 212.8 and 285.7 mm, so the second of them governs. In the
    // other models the least value is candidate 2 with 125.7 + 120 + 80 = 325.7 mm.
    if (model == 1) {
        add(cp, ncp, 0.5 * kPi * mx + w23 + ex, true);
        add(cp, ncp, 0.5 * kPi * mx + w2 + 0.5 * w1 + ex, !st);
        add(cp, ncp, kPi * mx + w2 + 2 * ex, true);
    } else {
        add(cp, ncp, 4 * kPi * mx, true);
    }
    if (w) {
        OList_Printf(list, "%sl╬\\eff,cp,1╬r = 2%s(╔%sm╬\\x╬r + w╬\\2╬r) = %.1lf mm\n"_cp, Rec_Line_Prefix, X, X,
                     cp[0].value);
        if (cp[1].shown)
            OList_Printf(list, "%sl╬\\eff,cp,2╬r = ╔%sm╬\\x╬r + 2%sw╬\\2╬r + w╬\\1╬r = %.1lf mm\n"_cp, Rec_Line_Prefix,
                         X, X, cp[1].value);
        if (cp[2].shown)
            OList_Printf(list, "%sl╬\\eff,cp,3╬r = ╔%sm╬\\x╬r + 2%s(w╬\\2╬r+w╬\\3╬r) = %.1lf mm\n"_cp, Rec_Line_Prefix,
                         X, X, cp[2].value);
        if (model == 1) {
            if (cp[3].shown)
                OList_Printf(list, "%sl╬\\eff,cp,4╬r = 0.5%s╔%sm╬\\x╬r + w╬\\2╬r + w╬\\3╬r + e╬\\x╬r = %.1lf mm\n"_cp,
                             Rec_Line_Prefix, X, X, cp[3].value);
            if (cp[4].shown)
                OList_Printf(list,
                             "%sl╬\\eff,cp,5╬r = 0.5%s╔%sm╬\\x╬r + w╬\\2╬r + 0.5%sw╬\\1╬r + e╬\\x╬r = %.1lf mm\n"_cp,
                             Rec_Line_Prefix, X, X, X, cp[4].value);
            if (cp[5].shown)
                OList_Printf(list, "%sl╬\\eff,cp,6╬r = ╔%sm╬\\x╬r + w╬\\2╬r + 2%se╬\\x╬r = %.1lf mm\n"_cp,
                             Rec_Line_Prefix, X, X, cp[5].value);
        } else if (cp[3].shown) {
            OList_Printf(list, "%sl╬\\eff,cp,4╬r = 4%s╔%sm╬\\x╬r = %.1lf mm\n"_cp, Rec_Line_Prefix, X, X, cp[3].value);
        }
    }
    // Called even when nothing is written, because it also finds the minimum.
    row->leff_cp_sa = extension_result(list, level, "l╬\\eff,cp,sa╬r"_cp, "l╬\\eff,cp"_cp, cp, ncp);

    Candidate nc[5] = {};
    int nnc = 0;
    // With m_x = 40, e_x = 50, w_2 = 60, w_3 = 50 and w_1 = 80 the first three candidates are
    // 282.5, 211.3 and 221.3 mm.
    add(nc, nnc, 4 * mx + 1.25 * ex + w2, true);
    add(nc, nnc, 2 * mx + 0.625 * ex + w2 + 0.5 * w1, !st);
    add(nc, nnc, 2 * mx + 0.625 * ex + w2 + w3, true);
    if (model == 1) {
        // The factor is 0.8 * sqrt(2), as the printed formula shows. b_p = 300, b_st = 200 and
        // a_st = 5 give min(150, 105.7) = 105.7 mm. If b_st and a_st are both 0 the value is 0,
        // and add drops the candidate.
        add(nc, nnc, std::min(0.5 * row->b_p, 0.5 * row->b_st + 1.1313708498984762 * row->a_st), !st);
    } else {
        add(nc, nnc, 8 * mx + 2.5 * ex, true);
        // Since w_1 is b_p - 2 * w23, this is half the plate width, 150 mm for b_p = 300.
        add(nc, nnc, w23 + 0.5 * w1, !st);
    }
    if (w) {
        OList_Printf(list, "%sl╬\\eff,nc,1╬r = 4%sm╬\\x╬r + 1.25%se╬\\x╬r + w╬\\2╬r = %.1lf mm\n"_cp, Rec_Line_Prefix,
                     X, X, nc[0].value);
        if (nc[1].shown)
            OList_Printf(list,
                         "%sl╬\\eff,nc,2╬r = 2%sm╬\\x╬r + 0.625%se╬\\x╬r + w╬\\2╬r + 0.5%sw╬\\1╬r = %.1lf mm\n"_cp,
                         Rec_Line_Prefix, X, X, X, nc[1].value);
        if (nc[2].shown)
            OList_Printf(list, "%sl╬\\eff,nc,3╬r = 2%sm╬\\x╬r + 0.625%se╬\\x╬r + w╬\\2╬r + w╬\\3╬r = %.1lf mm\n"_cp,
                         Rec_Line_Prefix, X, X, nc[2].value);
        if (model == 1) {
            if (nc[3].shown)
                OList_Printf(
                    list, "%sl╬\\eff,nc,4╬r = min(0.5%sb╬\\p╬r, 0.5%sb╬\\st╬r+0.8%s2╬/1/2╬r%sa╬\\st╬r) = %.1lf mm\n"_cp,
                    Rec_Line_Prefix, X, X, X, X, nc[3].value);
        } else {
            if (nc[3].shown)
                OList_Printf(list, "%sl╬\\eff,nc,4╬r = 8%sm╬\\x╬r + 2.5%se╬\\x╬r = %.1lf mm\n"_cp, Rec_Line_Prefix, X,
                             X, nc[3].value);
            if (nc[4].shown)
                OList_Printf(list, "%sl╬\\eff,nc,5╬r = w╬\\2╬r + w╬\\3╬r + 0.5%sw╬\\1╬r = %.1lf mm\n"_cp,
                             Rec_Line_Prefix, X, nc[4].value);
        }
    }
    row->leff_nc_sa = extension_result(list, level, "l╬\\eff,nc,sa╬r"_cp, "l╬\\eff,nc"_cp, nc, nnc);
}

// Another row by itself under the handbook model: an inner row or an end row.
void other_row(TStub_Row_Lengths *row, FILE *list, int level) {
    const double m = row->m, e1 = row->e1, w2 = row->w, w23 = w2 + row->e;
    const bool w = TStub_List_Writes(list, level), l2 = list && level >= 2;
    if (row->inner) {
        if (w) OList_Printf(list, "%sandere innere Schraubenreihe\n", Rec_Line_Prefix);
        TStub_Formula_Indent in(list, level);
        // Same circular length as beside the stiffener; only the non-circular one differs, as
        // alpha has no part in it.
        row->leff_cp_i = handbook_cp_lines(list, w, m, w2, w23);
        row->leff_nc_i = 4 * m + 1.25 * w23;
        if (!w) return;
        OList_Printf(list, "%sl╬\\eff,cp,i╬r"_cp, Rec_Line_Prefix);
        if (l2) OList_Printf(list, " = min(l╬\\eff,cp,1╬r, l╬\\eff,cp,2╬r, l╬\\eff,cp,3╬r)"_cp);
        result_value(list, row->leff_cp_i);
        OList_Printf(list, "%sl╬\\eff,nc,i╬r = 4%sm + 1.25%s(w╬\\2╬r+w╬\\3╬r) = %.1lf mm\n"_cp, Rec_Line_Prefix, X, X,
                     row->leff_nc_i);
        return;
    }
    if (w) OList_Printf(list, "%sandere äußere Schraubenreihe\n"_cp, Rec_Line_Prefix);
    TStub_Formula_Indent in(list, level);
    // With m = 40, w_2 = 60, w_3 = 50 and e1 = 50 the circular candidates are 502.7 and 371.3 mm,
    // the non-circular ones 297.5 and 198.8 mm. The second governs in both pairs.
    const double cp1 = 4 * kPi * m, cp2 = 2 * kPi * m + 2 * w2;
    const double nc1 = 4 * m + 1.25 * w23, nc2 = 2 * m + 0.625 * w23 + e1;
    row->leff_cp_a = std::min(cp1, cp2);
    row->leff_nc_a = std::min(nc1, nc2);
    if (!w) return;
    OList_Printf(list, "%sl╬\\eff,cp,1╬r = 4%s╔%sm = %.1lf mm\n"_cp, Rec_Line_Prefix, X, X, cp1);
    OList_Printf(list, "%sl╬\\eff,cp,2╬r = 2%s╔%sm + 2%sw╬\\2╬r = %.1lf mm\n"_cp, Rec_Line_Prefix, X, X, X, cp2);
    OList_Printf(list, "%sl╬\\eff,cp,a╬r"_cp, Rec_Line_Prefix);
    if (l2) OList_Printf(list, " = min(l╬\\eff,cp,1╬r, l╬\\eff,cp,2╬r)"_cp);
    result_value(list, row->leff_cp_a);
    OList_Printf(list, "%sl╬\\eff,nc,1╬r = 4%sm + 1.25%s(w╬\\2╬r+w╬\\3╬r) = %.1lf mm\n"_cp, Rec_Line_Prefix, X, X, nc1);
    OList_Printf(list, "%sl╬\\eff,nc,2╬r = 2%sm + 0.625%s(w╬\\2╬r+w╬\\3╬r) + p╬\\1╬r = %.1lf mm\n"_cp, Rec_Line_Prefix,
                 X, X, nc2);
    OList_Printf(list, "%sl╬\\eff,nc,a╬r"_cp, Rec_Line_Prefix);
    if (l2) OList_Printf(list, " = min(l╬\\eff,nc,1╬r, l╬\\eff,nc,2╬r)"_cp);
    result_value(list, row->leff_nc_a);
}
}  // namespace

// Clears the lengths, then lets the flags and the model choose one case. Models 0 and 1 cover a
// row by itself beside the flange or stiffener; model 2 also covers other rows and groups. In the
// remaining cases the zeros are the answer, so callers must take 0 as not covered. row->alpha is
// not reset here and changes only for an inner row beside the stiffener.
void TStub_Leff_Four_Bolts(TStub_Row_Lengths *row, int model, FILE *list, int level) {
    if (!row) return;
    row->leff_nc_i = row->leff_cp_i = row->leff_nc_si = row->leff_cp_si = 0;
    row->leff_nc_a = row->leff_cp_a = row->leff_nc_sa = row->leff_cp_sa = 0;
    if (!row->individually) {
        // An end row of a group beside the flange has no formula in this model either.
        if (model == 2 && !(row->beside && !row->inner)) group_row(row, list, level);
        return;
    }
    if (row->beside && row->inner)
        beside_inner_row(row, model, list, level);
    else if (row->beside)
        extension_row(row, model, list, level);
    else if (model == 2)
        other_row(row, list, level);
}

// The text completes the sentence "Die Bemessung erfolgt nach" and so starts with its article in
// the dative. An unknown model gives an empty text rather than null, so the result can go straight
// to a %s.
const char *TStub_Four_Bolt_Citation(int model) {
    switch (model) {
    case 0: return "dem Schlussbericht des AIF-Projekts 15059";
    case 1: return "der Dissertation \"Zum Tragverhalten von geschraubten momententragfähigen Stirnplattenverbindungen\" (2008)"_cp;
    case 2: return "dem Handbuch, Stahlbau-Praxis nach EC 3, Bd.3";
    default: return "";
    }
}

// Writes the label of the connection, if it is 0 or 1, and then the two sentences on the source.
// Any other connection leaves the label out.
void TStub_Print_Four_Bolt_Reference(int model, int connection, FILE *list, int level) {
    if (!list) return;
    const int units[1] = {2};
    const double pos[1] = {12};
    OList_Set_Tabs(2, units, pos, 1);
    const char *start = "%s";
    // The cast turns a negative number into a very large one, so a single comparison rejects both
    // -1 and 2.
    if (static_cast<unsigned>(connection) <= 1) {
        OList_Printf(list, connection == 1 ? "%sIH2-Anschluss: " : "%sIH4-Anschluss: ", Rec_Line_Prefix);
        if (level >= 2)
            OList_Printf(list, connection == 1
                                   ? "╬tStirnblechverbindung ohne Überstand mit vier Schrauben in einer Schraubenreihe mit Zugbelastung"_cp
                                   : "╬tStirnblechverbindung mit Überstand mit je vier Schrauben in zwei Schraubenreihen mit Zugbelastung"_cp);
        OList_Printf(list, "\n");
        // Once the label is written, the sentences below start with the same mark as the
        // description beside it.
        start = "%s╬t"_cp;
    }
    OList_Printf(list, start, Rec_Line_Prefix);
    OList_Printf(list, "Verbindungen mit 4 Schrauben je Schraubenreihe werden im EC 3-1-8 ╬_nicht╬r behandelt.\n"_cp);
    OList_Printf(list, start, Rec_Line_Prefix);
    OList_Printf(list, "Die Bemessung erfolgt nach %s.\n", TStub_Four_Bolt_Citation(model));
    OList_Add_Space_Before(0.3);
}
