// Plate buckling factors of EN 1993-1-5 (Tables 4.1, 4.2, 5.1, 3.1, 4.4(2) and A.3) with their
// derivation lines in the output list.
#include "buckle_factors.h"

#include "annex_set.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "rec_version.h"
#include "verdict_lines.h"

#include <algorithm>
#include <cmath>

namespace {

// "(π²·E·t²)/(12·(1-ν²)·b²)", the Euler stress as the derivation lines show it.
void euler_formula(FILE *list, double sigma_E) {
    // The text leaves the line open. Both callers print the newline themselves after it, so adding
    // one here would leave a blank line in the list.
    OList_Printf(list, "  mit ╠╬\\E╬r = (╔²%sE%st²)/(12%s(1-Ã╬/2╬r)%sb²) = %.1lf N/mm²"_cp, Rec_Times_Sign,
                 Rec_Times_Sign, Rec_Times_Sign, Rec_Times_Sign, sigma_E);
}

} // namespace

double Buckle_Euler_Stress(double E, double nu, double t, double b) {
    const double den = (1 - nu * nu) * b * b;
    // Written as a negated comparison so that a NaN denominator also ends in the 0 return.
    if (!(den > 1e-9) || t < 0.001) return 0.0;
    return 0.8224670334 * E * t * t / den;
}

// Each branch needs psi as the stress ratio formed in Buckle_Critical_Stress. free_edge_larger
// counts only for panels supported on one side. For psi = 1 the result is 4.0 with two supported
// edges and about 0.43 with one, whichever edge is larger.
double Buckle_K_Sigma(int two_sided, int free_edge_larger, double psi) {
    if (two_sided) {
        if (psi > 0) return 8.2 / (psi + 1.05);
        if (psi > -1) return 7.81 - 6.29 * psi + 9.78 * psi * psi;
        if (psi > -3) return 5.98 * (1 - psi) * (1 - psi);
        return 23.92;
    }
    if (free_edge_larger) {
        // EN 1993-1-5 Table 4.2 from psi 1 down to -3 (1.83 at -3 and below)
        if (psi > -3) return 0.57 - 0.21 * psi + 0.07 * psi * psi;
        return 1.83;
    }
    // The branches meet at their limits: psi = 0 gives 1.7 from either formula, and psi = -1 gives
    // 1.7 + 5 + 17.1 = 23.8.
    if (psi > 0) return 0.578 / (psi + 0.34);
    if (psi > -1) return 1.7 - 5 * psi + 17.1 * psi * psi;
    return 23.8;
}

// Returns k times the Euler stress, or 0 after an error line when the Euler stress cannot be
// formed. For a panel supported on one side sigma_b must be the stress at the free edge, since
// sigma_b > sigma_a selects the free-edge formula.
double Buckle_Critical_Stress(const Plate_Record *panel, int two_sided, double *psi_out, double sigma_a,
                              double sigma_b, FILE *list, int level) {
    // The algebraically larger stress is the denominator, whichever edge it acts on: 100 and -50
    // give psi = -0.5. A larger stress of exactly 0 gives psi = 0 instead of a division by zero.
    const double psi = sigma_b > sigma_a ? (sigma_b != 0 ? sigma_a / sigma_b : 0.0)
                                         : (sigma_a != 0 ? sigma_b / sigma_a : 0.0);
    // Set before the Euler stress is tested, so the caller has psi even when the function returns
    // 0.
    if (psi_out) *psi_out = psi;
    const double sigma_E = Buckle_Euler_Stress(panel->mat.E, panel->mat.nu, panel->t, panel->b);
    if (sigma_E <= 0) {
        Rec_Line_Calc_Error(list, "der kritischen Beulspannung (╠╬\\E╬r nicht ermittelbar)"_cp);
        return 0.0;
    }
    const double k = Buckle_K_Sigma(two_sided, sigma_b > sigma_a, psi);
    const double sigma_cr = k * sigma_E;
    if (list && level >= 1) {
        OList_Printf(list, "%s", Rec_Line_Prefix);
        OList_Printf(list, "%s", two_sided ? "zweiseitig gestütztes Blechfeld: "_cp : "einseitig gestütztes Blechfeld: "_cp);
        OList_Printf(list, "Spannungsverhältnis © = ╠╬\\2╬r/╠╬\\1╬r = %.3lf  ê  "_cp, psi);
        OList_Printf(list, "Beulwert k╬\\╠╬r = %.2lf"_cp, k);
        OList_Printf(list, "\n");
        OList_Printf(list, "%skritische Beulspannung ╠╬\\cr,p╬r = k╬\\╠╬r%s╠╬\\E╬r = %.1lf N/mm²"_cp, Rec_Line_Prefix,
                     Rec_Times_Sign, sigma_cr);
        // Level 1 shows only the value of the Euler stress; higher levels show its formula too.
        if (level == 1) OList_Printf(list, ",   ╠╬\\E╬r = %.1lf N/mm²"_cp, sigma_E);
        else euler_formula(list, sigma_E);
        OList_Printf(list, "\n");
    }
    return sigma_cr;
}

// Up to the limit slenderness nothing is reduced. Above it, lambda_p = 1 and psi = 1 with two
// supported edges give (1 - 0.22)/1 = 0.78; with one supported edge the result is 0.812.
double Buckle_Reduction_Rho(int two_sided, FILE *list, int level, double lambda_p, double psi) {
    double limit, raw = 1.0;
    bool reduced;
    if (two_sided) {
        // For psi = 1 the limit is 0.5 + √0.03 = 0.673. The clamp keeps the root real once psi
        // exceeds about 1.545.
        limit = 0.5 + std::sqrt(std::max(0.0, 0.085 - 0.055 * psi));
        reduced = lambda_p > limit;
        if (reduced) raw = (lambda_p - 0.055 * (3 + psi)) / (lambda_p * lambda_p);
    } else {
        limit = 0.748;
        reduced = lambda_p > limit;
        if (reduced) raw = (lambda_p - 0.188) / (lambda_p * lambda_p);
    }
    const double rho = reduced ? std::min(1.0, raw) : 1.0;
    if (list && level >= 1) {
        OList_Printf(list, "%s", Rec_Line_Prefix);
        OList_Printf(list, "%s", "Abminderungsfaktor ");
        if (two_sided)
            OList_Printf(list, "für ┼╬\\p╬r %s 0.5 + (0.085-0.055%s©)╬/1/2╬r = %.3lf:  ╦ = "_cp,
                         OList_Compare_Sign(float(lambda_p), float(limit)), Rec_Times_Sign, limit);
        else
            OList_Printf(list, "für ┼╬\\p╬r %s 0.748:  ╦ = "_cp, OList_Compare_Sign(float(lambda_p), float(limit)));
        // The list shows the uncapped value, while the returned factor is capped at 1. The closing
        // "1" below serves both cases, as the bound of the formula or as the result itself.
        if (reduced) {
            if (two_sided)
                OList_Printf(list, "(┼╬\\p╬r-0.055%s(3+©))/┼╬\\p╬r² = %.3lf ¾ "_cp, Rec_Times_Sign, raw);
            else
                OList_Printf(list, "(┼╬\\p╬r-0.188)/┼╬\\p╬r² = %.3lf ¾ "_cp, raw);
        }
        OList_Printf(list, "1\n");
    }
    return rho;
}

// A length a near zero means no transverse stiffeners and gives the long-panel value 5.34.
// Otherwise a/h_w = 2 gives 6.34 and a/h_w = 0.5 gives 25.36. At a ratio of 1 both formulas give
// 9.34, so the 1.001 tolerance causes no jump.
double Buckle_K_Tau(double a, double h_w) {
    if (a < 0.001 || h_w < 0.001) return 5.34;
    const double alpha = a / h_w;
    if (alpha > 1.001) return 5.34 + 4 / (alpha * alpha);
    return 4 + 5.34 / (alpha * alpha);
}

double Buckle_Shear_Critical_Stress(const Plate_Record *panel, FILE *list, int level) {
    // The panel's width serves as web height and its length as stiffener spacing; the Euler stress
    // is taken over the web height.
    const double h_w = panel->b, a = panel->l;
    const double sigma_E = Buckle_Euler_Stress(panel->mat.E, panel->mat.nu, panel->t, h_w);
    if (sigma_E <= 0) {
        Rec_Line_Calc_Error(list, "der kritischen Schubbeulspannung (╠╬\\E╬r nicht ermittelbar)"_cp);
        return 0.0;
    }
    const double k_tau = Buckle_K_Tau(a, h_w);
    const double tau_cr = k_tau * sigma_E;
    if (list && level >= 1) {
        if (a < 0.001) {
            // no transverse stiffeners: the limit of a very long panel
            OList_Printf(list, "%sSchubbeulwert ohne Quersteifen (a/h╬\\w╬r ê ý):  k╬\\Í╬r = %.2lf"_cp, Rec_Line_Prefix,
                         k_tau);
        } else {
            // The 0.001 and 1.001 thresholds repeat those in Buckle_K_Tau. Change them together,
            // or the list will show a formula that did not produce the printed value.
            const double alpha = a / h_w;
            OList_Printf(list, "%sSchubbeulwert für a/h╬\\w╬r = %.2lf %s 1:  k╬\\Í╬r"_cp, Rec_Line_Prefix, alpha,
                         alpha > 1.001 ? ">" : "\xF3");
            OList_Printf(list, "%s", alpha > 1.001 ? " = 5.34 + 4/(a/h╬\\w╬r)²"_cp : " = 4 + 5.34/(a/h╬\\w╬r)²"_cp);
            OList_Printf(list, " = %.2lf", k_tau);
        }
        if (level == 1) {
            OList_Printf(list, "\n");
            OList_Printf(list, "%skritische Schubbeulspannung Í╬\\cr,p╬r = k╬\\Í╬r%s╠╬\\E╬r = %.1lf N/mm²"_cp,
                         Rec_Line_Prefix, Rec_Times_Sign, tau_cr);
            OList_Printf(list, ",   ╠╬\\E╬r = %.1lf N/mm²"_cp, sigma_E);
        } else {
            OList_Printf(list, ",  a = %.1lf mm,  h╬\\w╬r = %.1lf mm"_cp, a, h_w);
            OList_Printf(list, "\n");
            OList_Printf(list, "%skritische Schubbeulspannung Í╬\\cr,p╬r = k╬\\Í╬r%s╠╬\\E╬r = %.1lf N/mm²"_cp,
                         Rec_Line_Prefix, Rec_Times_Sign, tau_cr);
            euler_formula(list, sigma_E);
        }
        OList_Printf(list, "\n");
    }
    return tau_cr;
}

// Chains critical stress, slenderness and reduction factor, with the derivation lines in that
// order. A guard below 0.001 returns 0 without printing anything; an undeterminable critical
// stress also returns 0.
double Buckle_Shear_Slenderness_Chi_W(const Plate_Record *panel, int rigid_end_post, FILE *list, double guard,
                                      int level) {
    if (guard < 0.001) return 0.0;
    const double tau_cr = Buckle_Shear_Critical_Stress(panel, list, level);
    if (tau_cr <= 0) return 0.0;
    const double f_yw = panel->mat.fy;
    // A yield strength of 235 with tau_cr = 100 gives 0.76·√2.35 = 1.165. A negative strength
    // counts as 0, which keeps the root real.
    const double lambda_w = 0.76 * std::sqrt(std::max(0.0, f_yw) / tau_cr);
    if (list && level >= 1) {
        OList_Printf(list, "%smodifizierte Schlankheit ┼╬\\w╬r = 0.76%s(f╬\\yw╬r/Í╬\\cr,p╬r)╬/1/2╬r = %.3lf"_cp,
                     Rec_Line_Prefix, Rec_Times_Sign, lambda_w);
        if (level > 1) OList_Printf(list, ",  f╬\\yw╬r = %.1lf N/mm²"_cp, f_yw);
        OList_Printf(list, "\n");
    }
    return Buckle_Shear_Reduction_Chi_W(rigid_end_post, list, level, lambda_w);
}

// There are two different fallbacks: 1.0 without an annex block, 1.2 when the block holds no
// usable value.
double Buckle_Eta(void) {
    const Nad_EC3_Block *block = Nad_Get_EC3_Block();
    if (!block) return 1.0;
    return block->ec3_8.eta > 0.001 ? block->ec3_8.eta : 1.2;
}

double Buckle_Shear_Reduction_Chi_W(int rigid_end_post, FILE *list, int level, double lambda_w) {
    const double eta = Buckle_Eta();
    const double bound = 0.83 / eta;
    // Kept so that the printed derivation follows the same case as the calculation.
    int range;
    double chi;
    if (lambda_w < bound - 0.001) range = 1, chi = eta;
    else if (lambda_w <= 1.079) range = 2, chi = 0.83 / lambda_w;
    else range = 3, chi = rigid_end_post ? 1.37 / (0.7 + lambda_w) : 0.83 / lambda_w;
    if (list && level >= 1) {
        OList_Printf(list, "%s", Rec_Line_Prefix);
        OList_Printf(list, "%s", "Abminderungsfaktor ");
        if (range == 1)
            OList_Printf(list, "für ┼╬\\w╬r < 0.83/┴ = %.3lf:  ╝╬\\w╬r = %.3lf = ┴\n"_cp, bound, eta);
        else if (range == 2)
            OList_Printf(list, "für 0.83/┴ = %.3lf ¾ ┼╬\\w╬r < 1.08:  ╝╬\\w╬r = 0.83/┼╬\\w╬r = %.3lf\n"_cp, bound, chi);
        else {
            OList_Printf(list, "%s", "für ┼╬\\w╬r ‗ 1.08:  "_cp);
            if (rigid_end_post) OList_Printf(list, "╝╬\\w╬r = 1.37/(0.7+┼╬\\w╬r) = %.3lf"_cp, chi);
            else OList_Printf(list, "╝╬\\w╬r = 0.83/┼╬\\w╬r = %.3lf"_cp, chi);
            OList_Printf(list, "\n");
        }
    }
    return chi;
}

// A result of 0 means missing dimensions or an unknown kind; with missing dimensions kappa_out
// stays untouched. The thickness t is only checked, it does not enter the factor.
double Buckle_Shear_Lag_Beta(int kind, double *kappa_out, double alpha_0, double b_0, double t, double L_e) {
    if (t < 0.001 || L_e < 0.001 || b_0 < 0.001) return 0.0;
    // An alpha_0 near zero counts as not given and becomes 1. Together with the checks above this
    // keeps kappa positive for the divisions below.
    if (alpha_0 < 0.001) alpha_0 = 1;
    const double kappa = alpha_0 * b_0 / L_e;
    if (kappa_out) *kappa_out = kappa;
    double beta_1, beta_2;
    if (kappa < 0.021) beta_1 = beta_2 = 1;
    else if (kappa < 0.701) {
        // For b_0 = 200, L_e = 2000 and alpha_0 = 1, kappa is 0.1, beta_1 about 0.940 and beta_2
        // about 0.628.
        beta_1 = 1 / (1 + 6.4 * kappa * kappa);
        beta_2 = 1 / (1 + 6 * (kappa - 1 / (2500 * kappa)) + 1.6 * kappa * kappa);
    } else {
        beta_1 = 1 / (5.9 * kappa);
        beta_2 = 1 / (8.6 * kappa);
    }
    switch (kind) {
    // The test caps the bracket at 1, so this factor does not exceed beta_1. With kappa = 0.1 the
    // bracket is 0.8 and the result about 0.752; below kappa = 0.0556 beta_1 applies unchanged.
    case 0: return 0.025 / kappa <= 0.45 ? (0.55 + 0.025 / kappa) * beta_1 : beta_1;
    case 1: return beta_1;
    case 2: return beta_2;
    default: return 0.0;
    }
}
