// Effective width of a plate (plate-like and column-like behaviour, shear lag), shear buckling
// resistance of a web with the contribution of its flanges and the reduced stress method for a
// panel under normal and shear stresses, with their derivation lines.
#include "buckle_panels.h"

#include "annex_set.h"
#include "buckle_factors.h"
#include "olist_boltforce.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "rec_version.h"
#include "num_constants.h"

#include <algorithm>
#include <cmath>

namespace {

// Von Mises puts the shear yield stress at f_y / sqrt 3, which is why this factor appears in the
// shear resistances and in the pure shear verification value below.
const double kSqrt3 = std::sqrt(3.0);

// Verdict of a verification value: 1 < v < 1.001 is shown as 1.000 "ok". Writes the value, the sign
// against 1 and the verdict; returns the shown value.
double verdict_tail(FILE *list, double v) {
    const double shown = Rec_Snap_Utilisation(v);
    // Sign and verdict are both taken from the snapped value and not from v, so the printed
    // number, sign and verdict agree with each other.
    if (list)
        OList_Printf(list, " = %.3lf  %s  1  %s\n", shown, OList_Compare_Sign(float(shown), 1.0f),
                     shown < 1.001 ? Rec_Verdict_Ok() : Rec_Verdict_Not_Ok_At(shown));
    // Callers rely on this return value even without a list, so the snapping has to stay outside
    // the printing condition.
    return shown;
}

} // namespace

// Works in N and mm; the factors 0.001 and 1e-6 in the output turn N into kN and Nmm into kNm. The
// web share comes first, then the moment the flanges can carry alone, lowered by N_Ed. What M_Ed
// leaves of that moment decides the flange share, and the sum is capped at the end. With a list
// but level 0, this function itself writes just the closing line.
double Buckle_Shear_Resistance(const Plate_Record *web, const Plate_Record *f1, const Plate_Record *f2,
                               int rigid_end_post, double N_Ed, double M_Ed, double gamma_M0, double gamma_M1,
                               double *V_bw_Rd, FILE *list, int level) {
    const bool text = list && level >= 1;
    const double h_w = web->b, t_w = web->t, a = web->l, f_yw = web->mat.fy;
    const double eta = Buckle_Eta();
    double chi_w, V_bw;
    if (text) OList_Printf(list, "%sBeitrag des Stegs:\n", Rec_Line_Prefix);
    {
        // The braces bound the lifetime of the indentation, so it ends with the web lines. Moving
        // the declaration out of the block would indent the rest of the derivation too.
        OList_Indent in(text ? list : nullptr);
        // The guard argument is fixed at 1.0, above its 0.001 threshold, so chi_w drops to 0 here
        // just when tau_cr is not computable.
        chi_w = Buckle_Shear_Slenderness_Chi_W(web, rigid_end_post, list, 1.0, level);
        // A gamma_M1 of 0 gives 0 instead of a division by zero. Example: chi_w = 0.8, f_yw = 235,
        // h_w = 1000 and t_w = 10 with gamma_M1 = 1.1 give 1880000 / 1.9053 = 986744 N, printed as
        // 986.74 kN.
        V_bw = gamma_M1 > 0 ? chi_w * f_yw * h_w * t_w / (kSqrt3 * gamma_M1) : 0.0;
        if (text) {
            OList_Printf(list, "%s", Rec_Line_Prefix);
            OList_Printf(list, "%s", "Beanspruchbarkeit ");
            OList_Printf(list, "V╬\\bw,Rd╬r = (╝╬\\w╬r%sf╬\\yw╬r%sh╬\\w╬r%st╬\\w╬r) / (3╬/1/2╬r%s└╬\\M1╬r) = %.2lf kN"_cp,
                         Rec_Times_Sign, Rec_Times_Sign, Rec_Times_Sign, Rec_Times_Sign, V_bw * 0.001);
            OList_Printf(list, "\n");
        }
    }
    // The caller receives the web share alone, before the flange share is added and before the cap
    // on the sum is applied.
    if (V_bw_Rd) *V_bw_Rd = V_bw;
    double V_bf = 0;
    if (text) OList_Printf(list, "%sBeitrag der Flansche:\n", Rec_Line_Prefix);
    {
        OList_Indent in(text ? list : nullptr);
        const double N1 = f1->b * f1->t * f1->mat.fy, N2 = f2->b * f2->t * f2->mat.fy;
        // The weaker flange limits the force couple, and its lever arm runs between the flange
        // mid-planes. Two flanges 300 x 20 with f_y = 235 carry 1410000 N each; with h_w = 1000
        // the arm is 1020 mm and M_fk = 1438.2 kNm.
        const double M_fk = std::min(N1, N2) * (h_w + (f1->t + f2->t) / 2);
        double M_fRd = gamma_M0 > 0 ? M_fk / gamma_M0 : 0.0;
        if (text) {
            OList_Printf(list, "%saufnehmbares Moment ", Rec_Line_Prefix);
            if (level == 1) {
                OList_Printf(list, "M╬\\f,Rd╬r = M╬\\f,k╬r/└╬\\M0╬r = %.2lf kNm"_cp, M_fRd * 1e-6);
                OList_Printf(list, ",  M╬\\f,k╬r = %.2lf kNm"_cp, M_fk * 1e-6);
            } else {
                OList_Printf(list, "%s", "alleine der eff. Flächen der Flansche "_cp);
                OList_Printf(list, "M╬\\f,Rd╬r = M╬\\f,k╬r/└╬\\M0╬r = %.2lf kNm"_cp, M_fRd * 1e-6);
                OList_Printf(list, "\n%s", Rec_Line_Prefix);
                OList_Printf(list,
                             "%s  mit M╬\\f,k╬r = min(A╬\\f1╬r,A╬\\f2╬r)%s(h╬\\w╬r+(t╬\\f1╬r+t╬\\f2╬r)/2)%sf╬\\y╬r = %.2lf kNm"_cp,
                             Rec_Line_Prefix, Rec_Times_Sign, Rec_Times_Sign, M_fk * 1e-6);
                OList_Printf(list, ",  A╬\\f1╬r = b╬\\f1╬r%st╬\\f1╬r = %.2lf cm²,  A╬\\f2╬r = b╬\\f2╬r%st╬\\f2╬r = %.2lf cm²"_cp,
                             Rec_Times_Sign, f1->b * f1->t * 0.01, Rec_Times_Sign, f2->b * f2->t * 0.01);
            }
            OList_Printf(list, "\n");
        }
        // N_Ed reduces the moment just when it is positive; zero or a negative value leaves M_fRd
        // as it is. The second condition keeps the division defined for flanges without area or
        // strength.
        if (N_Ed > 0.001 && N1 + N2 > 0) {
            const double w = N_Ed * gamma_M0 / (N1 + N2);
            const double f_Nf = 1 - w;
            // w is the part of both flanges' yield force used up by N_Ed. N_Ed = 705 kN against
            // 2820 kN at gamma_M0 = 1 gives w = 0.25, so 1438.2 kNm falls to 1078.65 kNm. Above w
            // = 1 the moment is set to 0, since the linear factor would turn negative.
            M_fRd = w > 1 ? 0.0 : M_fRd * f_Nf;
            if (list && level > 1) {
                OList_Printf(list,
                             "%sN╬\\Ed╬r > 0:  f╬\\N,f╬r = 1 - N╬\\Ed╬r/((A╬\\f1╬r+A╬\\f2╬r)%sf╬\\y╬r/└╬\\M0╬r) = %.3lf  %s  1"_cp,
                             Rec_Line_Prefix, Rec_Times_Sign, f_Nf, OList_Compare_Sign(float(f_Nf), 1.0f));
                OList_Printf(list, "  ê  M╬\\f,Rd╬r = M╬\\f,Rd╬r%sf╬\\N,f╬r = %.2lf kNm\n"_cp, Rec_Times_Sign, M_fRd * 1e-6);
            }
        }
        // V_bf was preset to 0, so this branch and the next one have nothing to assign; they
        // merely state the reason in the list.
        if (a < 0.001) {
            // without transverse stiffeners the flanges cannot anchor a tension field
            if (text) OList_Printf(list, "%sohne Quersteifen:  Beanspruchbarkeit V╬\\bf,Rd╬r = 0\n"_cp, Rec_Line_Prefix);
        } else if (M_Ed >= M_fRd - 0.001) {
            if (text) {
                OList_Printf(list, "%s", Rec_Line_Prefix);
                OList_Printf(list, "%s", "M╬\\Ed╬r ‗ M╬\\f,Rd╬r:  Beanspruchbarkeit "_cp);
                OList_Printf(list, "%s", "V╬\\bf,Rd╬r = 0\n"_cp);
            }
        } else {
            const double eps = OList_Write_Epsilon(f1->mat.fy, 210000, nullptr);
            const Plate_Record *f[2] = {f1, f2};
            double b_eff[2], F[2], c[2];
            for (int i = 0; i < 2; ++i) {
                // The flange counts with at most 15 eps t_f on each side of the web plus the web
                // thickness. For eps = 1, t_f = 20 and t_w = 10 the limit is 610 mm, so a flange
                // 300 mm wide counts in full.
                b_eff[i] = std::min(f[i]->b, 30 * eps * f[i]->t + t_w);
                F[i] = f[i]->t * b_eff[i] * f[i]->mat.fy;
                const double den = t_w * h_w * h_w * f_yw;
                // c is the length of the flange part that anchors the tension field, never less
                // than a quarter of a for valid input. With a = 1000, a flange 300 x 20, a web
                // 1000 x 10 and equal yield stresses the second term is 0.0192 and c = 269.2 mm. A
                // web term of 0 leaves c = 0.25 a.
                c[i] = a * (0.25 + (den > 0 ? 1.6 * b_eff[i] * f[i]->t * f[i]->t * f[i]->mat.fy / den : 0.0));
            }
            // The flange with the lower axial resistance governs, judged by its effective and not
            // its full width. A tie selects flange 1.
            const int g = F[0] <= F[1] ? 0 : 1;
            const double ratio = M_fRd > 0 ? M_Ed / M_fRd : 0.0;
            // Continuing those numbers with f_yf = 235 and gamma_M1 = 1.1: 300 * 20² * 235 /
            // (269.2 * 1.1) = 95232 N, the flange share without any bending moment.
            const double V0 = c[g] * gamma_M1 > 0
                                  ? b_eff[g] * f[g]->t * f[g]->t * f[g]->mat.fy / (c[g] * gamma_M1)
                                  : 0.0;
            // The share fades with the square of the moment ratio: at half of M_fRd, 75 % of V0
            // remains, which makes 71.4 kN of the 95.2 kN above.
            V_bf = V0 * (1 - ratio * ratio);
            if (text) {
                const int unit[1] = {2};
                const double pos[1] = {9};
                // These tab stops serve the flange lines of this branch and are cleared at its
                // end. An exit added in between would have to clear them as well.
                OList_Set_Tabs(2, unit, pos, 1);
                OList_Printf(list, "%sM╬\\Ed╬r = %.2lf kNm < M╬\\f,Rd╬r = %.2lf kNm:\n"_cp, Rec_Line_Prefix, M_Ed * 1e-6,
                             M_fRd * 1e-6);
                for (int i = 0; i < 2; ++i) {
                    OList_Printf(list,
                                 i == 0 ? "%sFlansch 1: ╬tt╬\\f╬r = %.1lf mm,  b╬\\f╬r = %.1lf mm ¾ 2%s15%st╬\\f╬r%s¥ = %.1lf mm,  a = %.1lf mm\n"_cp
                                        : "%sFlansch 2: ╬tt╬\\f╬r = %.1lf mm,  b╬\\f╬r = %.1lf mm ¾ 2%s15%st╬\\f╬r%s¥ = %.1lf mm,  a = %.1lf mm\n"_cp,
                                 Rec_Line_Prefix, f[i]->t, b_eff[i], Rec_Times_Sign, Rec_Times_Sign, Rec_Times_Sign,
                                 30 * eps * f[i]->t + t_w, a);
                    OList_Printf(list,
                                 "%s           ╬tc = a%s(0.25+(1.6%sb╬\\f╬r%st╬\\f╬r²%sf╬\\yf╬r)/(t╬\\w╬r%sh╬\\w╬r²%sf╬\\yw╬r)) = %.1lf mm\n"_cp,
                                 Rec_Line_Prefix, Rec_Times_Sign, Rec_Times_Sign, Rec_Times_Sign, Rec_Times_Sign,
                                 Rec_Times_Sign, Rec_Times_Sign, c[i]);
                }
                OList_Printf(list, "%s", Rec_Line_Prefix);
                OList_Printf(list, "%s", "Beanspruchbarkeit ");
                OList_Printf(list,
                             "V╬\\bf,Rd╬r = (b╬\\f╬r%st╬\\f╬r²%sf╬\\yf╬r)/(c%s└╬\\M1╬r)%s(1-(M╬\\Ed╬r/M╬\\f,Rd╬r)²) = %.2lf kN"_cp,
                             Rec_Times_Sign, Rec_Times_Sign, Rec_Times_Sign, Rec_Times_Sign, V_bf * 0.001);
                // The governing flange is named just when the two resistances differ; for equal
                // flanges the choice in g has no meaning to the reader.
                if (std::fabs(F[0] - F[1]) > 0.001) OList_Printf(list, "  (Flansch %d maßgeb.)"_cp, g + 1);
                OList_Printf(list, "\n");
                OList_Clear_Tabs();
            }
        }
    }
    const double sum = V_bw + V_bf;
    // The cap is the shear yield resistance of the web raised by eta. For the web 1000 x 10 with
    // f_yw = 235, eta = 1.2 and gamma_M1 = 1.1 it is 1480.1 kN, so 986.7 + 71.4 = 1058.2 kN passes
    // uncapped.
    const double limit = gamma_M1 > 0 ? eta * f_yw * h_w * t_w / (kSqrt3 * gamma_M1) : 0.0;
    const double V_b = std::min(sum, limit);
    if (list) {
        OList_Printf(list, "%s", Rec_Line_Prefix);
        if (level >= 1) OList_Printf(list, "%s", "Bemessungswert der Beanspruchbarkeit ");
        OList_Printf(list, "V╬\\b,Rd╬r = V╬\\bw,Rd╬r + V╬\\bf,Rd╬r = %.1lf kN"_cp, sum * 0.001);
        // The first figure in the list is the uncapped sum. When the cap governs, this branch adds
        // the reduced value, which is the one returned.
        if (sum > limit + 0.001) {
            OList_Printf(list, "  %s  lim V╬\\b,Rd╬r  ê  V╬\\b,Rd╬r = %.1lf kN\n"_cp,
                         OList_Compare_Sign(float(sum), float(limit)), V_b * 0.001);
            if (level >= 1)
                OList_Printf(list, "%s  mit lim V╬\\b,Rd╬r = (┴%sf╬\\yw╬r%sh╬\\w╬r%st╬\\w╬r)/(3╬/1/2╬r%s└╬\\M1╬r) = %.2lf kN\n"_cp,
                             Rec_Line_Prefix, Rec_Times_Sign, Rec_Times_Sign, Rec_Times_Sign, Rec_Times_Sign,
                             limit * 0.001);
        } else {
            OList_Printf(list, "\n");
        }
    }
    return V_b;
}

// Compression is positive. Shear is first checked by itself; then all stresses together yield one
// load amplifier for yielding and one for buckling, whose ratio gives a single slenderness for
// both rho and chi_w. The larger of the two verification values is returned. psi is passed from
// the critical stress to the amplifier and on to rho, so that order must hold.
double Buckle_Reduced_Stress_Check(const Plate_Record *panel, double h, int two_sided, double sigma_1,
                                   double sigma_2, double tau_Ed, double gamma_M1, int, double, FILE *list,
                                   int level) {
    const bool text = list && level >= 1;
    const double a = panel->l, b = panel->b, t = panel->t, f_y = panel->mat.fy;
    // The larger edge stress is the design stress, so a panel with one edge in tension is judged
    // by its compressed edge.
    const double sigma_Ed = std::max(sigma_1, sigma_2);
    // A negative tau_Ed counts as no shear, so the caller has to pass the magnitude for shear to
    // take part in the checks.
    const bool has_sigma = sigma_Ed > 0.001, has_tau = tau_Ed > 0.001;
    // Without compression and without shear nothing can buckle, so the utilisation is 0 and the
    // remaining steps are skipped.
    if (sigma_1 < 0.001 && sigma_2 < 0.001 && tau_Ed < 0.001) {
        if (text) {
            OList_Printf(list, "%sZugblech: a = %.1lf mm, b = %.1lf mm", Rec_Line_Prefix, a, b);
            if (sigma_1 < -0.001 || sigma_2 < -0.001)
                OList_Printf(list, ", ╠╬\\1╬r = %.2lf N/mm², ╠╬\\2╬r = %.2lf N/mm²"_cp, sigma_1, sigma_2);
            if (tau_Ed < -0.001) OList_Printf(list, ", Í = %.2lf N/mm²"_cp, tau_Ed);
            OList_Printf(list, "\n");
            OList_Printf(list, "%sBeulspannungen: ╠╬\\Ed╬r = Í╬\\Ed╬r = 0\n"_cp, Rec_Line_Prefix);
        }
        return 0.0;
    }
    // The panel for the shear factors has the depth h as its width.
    Plate_Record shear_panel = *panel;
    // The change is made on a copy because the caller's panel is const and the normal stress calls
    // below still need its own width b.
    shear_panel.b = h;
    if (text) {
        OList_Printf(list, "%s", Rec_Line_Prefix);
        OList_Printf(list, "%s", sigma_1 > -0.001 && sigma_2 > -0.001 ? "Druckblech: " : "Beulfeld: ");
        OList_Printf(list, "a = %.1lf mm, b = %.1lf mm, t = %.1lf mm", a, b, t);
        if (std::fabs(sigma_1) > 0.001 || std::fabs(sigma_2) > 0.001)
            OList_Printf(list, ", ╠╬\\1╬r = %.2lf N/mm², ╠╬\\2╬r = %.2lf N/mm²"_cp, sigma_1, sigma_2);
        if (has_tau) OList_Printf(list, ", Í = %.2lf N/mm²"_cp, tau_Ed);
        OList_Printf(list, "\n");
    }
    double psi = 0;
    // The critical stress calls in this block serve the derivation text and their return values
    // are dropped. Step 5 repeats the call without a list, so the numbers do not depend on whether
    // a list is written.
    if (list) {
        OList_Printf(list, "%s", Rec_Line_Prefix);
        OList_Printf(list, "%s", "Beulspannungen: ");
        if (has_sigma) {
            OList_Printf(list, "╠╬\\Ed╬r = %.2lf N/mm²"_cp, sigma_Ed);
            if (!has_tau) {
                OList_Printf(list, "\n");
                Buckle_Critical_Stress(panel, two_sided, &psi, sigma_1, sigma_2, list, level);
            } else {
                OList_Printf(list, ",  ");
                OList_Printf(list, "Í╬\\Ed╬r = %.2lf N/mm²"_cp, tau_Ed);
                OList_Printf(list, "\n");
                OList_Printf(list, "%s╬_Plattenbeulen\n"_cp, Rec_Line_Prefix);
                Buckle_Critical_Stress(panel, two_sided, &psi, sigma_1, sigma_2, list, level);
                // The lines belonging to this heading are written by the shear check of step 3,
                // which therefore has to follow directly.
                OList_Printf(list, "%s╬_Schubbeulen\n"_cp, Rec_Line_Prefix);
            }
        } else {
            if (has_tau) OList_Printf(list, "Í╬\\Ed╬r = %.2lf N/mm²"_cp, tau_Ed);
            OList_Printf(list, "\n");
        }
    }
    double U = 0;
    // step 3: the shear check on its own
    if (has_tau) {
        // tau_Ed doubles as the guard value; it is above 0.001 in this branch, so the guard lets
        // the calculation through. The end post is taken as rigid, as again in step 7.
        const double chi_w = Buckle_Shear_Slenderness_Chi_W(&shear_panel, 1, list, tau_Ed, level);
        const double tau_Rd = gamma_M1 > 0 ? chi_w * f_y / (kSqrt3 * gamma_M1) : 0.0;
        // A shear resistance of 0 gives a huge utilisation, so the check fails visibly instead of
        // dividing by zero.
        const double v = tau_Rd > 0 ? tau_Ed / tau_Rd : 1e20;
        if (list) {
            OList_Printf(list, "%sNachweis: ", Rec_Line_Prefix);
            OList_Printf(list, "%s", "Í╬\\Ed╬r/Í╬\\Rd╬r"_cp);
        }
        U = verdict_tail(list, v);
    }
    // step 4: load amplifier of the design stresses
    double sum = 0;
    if (f_y > 0) {
        // The sum is the squared von Mises stress over f_y². For sigma_Ed = 100, tau_Ed = 50 and
        // f_y = 235 it is 17500 / 55225 = 0.317, and alpha_ult = 1.776.
        if (has_sigma) sum += (sigma_Ed / f_y) * (sigma_Ed / f_y);
        if (has_tau) sum += 3 * (tau_Ed / f_y) * (tau_Ed / f_y);
    }
    const double alpha_ult = sum > 0.001 ? 1 / std::sqrt(sum) : sum;
    if (list) {
        OList_Printf(list, "%sLaststeigerungsfaktor für Spannungen ║╬\\ult╬r"_cp, Rec_Line_Prefix);
        if (level != 1) {
            OList_Printf(list, " = 1 / (");
            if (has_sigma) OList_Printf(list, "%s", "(╠╬\\Ed╬r/f╬\\y╬r)²"_cp);
            if (has_sigma && has_tau) OList_Printf(list, "+");
            if (has_tau) OList_Printf(list, "3%s(Í╬\\Ed╬r/f╬\\y╬r)²"_cp, Rec_Times_Sign);
            OList_Printf(list, "%s", ")╬/1/2╬r"_cp);
        }
        OList_Printf(list, " = %.3lf\n", alpha_ult);
    }
    // step 5: critical load amplifier
    double sigma_cr = 0, tau_cr = 0;
    // This call fills psi when there is no list, so it must stay ahead of the formula for D and of
    // the call for rho.
    if (has_sigma) sigma_cr = Buckle_Critical_Stress(panel, two_sided, &psi, sigma_1, sigma_2, nullptr, 0);
    if (has_tau) tau_cr = Buckle_Shear_Critical_Stress(&shear_panel, nullptr, 0);
    const double a_x = has_sigma ? sigma_cr / sigma_Ed : 0.0;
    const double a_tau = has_tau ? tau_cr / tau_Ed : 0.0;
    double D = 0;
    if (a_x > 0) {
        // D is the reciprocal of alpha_cr. For psi = 1 and no shear, p = 1 / (2 a_x) and the root
        // equals p, so D = 1 / a_x as expected. With psi = 1, a_x = 4 and a_tau = 3: p = 0.125,
        // the root is 0.356, D = 0.481 and alpha_cr = 2.079.
        const double p = (1 + psi) / (4 * a_x);
        const double r = p * p + (1 - psi) / (2 * a_x * a_x) + (a_tau > 0 ? 1 / (a_tau * a_tau) : 0.0);
        D = p + std::sqrt(r);
    } else if (a_tau > 0) {
        D = 1 / a_tau;
    }
    const double alpha_cr = D > 0.001 ? 1 / D : 0.0;
    if (list) {
        OList_Printf(list, "%sLaststeigerungsfaktor für Stabilität ║╬\\cr╬r"_cp, Rec_Line_Prefix);
        if (level == 1) OList_Printf(list, " = %.3lf\n", D > 0.001 ? alpha_cr : D);
        else {
            OList_Printf(list,
                         " = 1 / ((1+©)/(4%s║╬\\cr,x╬r)+(((1+©)/(4%s║╬\\cr,x╬r))²+(1-©)/(2%s║╬\\cr,x╬r²)+1/║╬\\cr,Í╬r²)╬/1/2╬r)"_cp,
                         Rec_Times_Sign, Rec_Times_Sign, Rec_Times_Sign);
            OList_Printf(list, " = %.3lf\n", D > 0.001 ? alpha_cr : D);
            OList_Printf(list, "%s  mit ║╬\\cr,x╬r = "_cp, Rec_Line_Prefix);
            if (has_sigma) OList_Printf(list, "╠╬\\cr,p╬r/╠╬\\Ed╬r = %.3lf,  "_cp, a_x);
            else OList_Printf(list, "0,  ");
            OList_Printf(list, "%s", "║╬\\cr,Í╬r = "_cp);
            if (has_tau) OList_Printf(list, "Í╬\\cr,p╬r/Í╬\\Ed╬r = %.3lf\n"_cp, a_tau);
            else OList_Printf(list, "0\n");
        }
    }
    // step 6: slenderness of the panel
    const double lambda_p = alpha_cr > 0.001 ? std::sqrt(alpha_ult / alpha_cr) : 0.0;
    if (list)
        OList_Printf(list, "%sbezogener Schlankheitsgrad ┼╬\\p╬r = ┼╬\\w╬r = (║╬\\ult╬r/║╬\\cr╬r)╬/1/2╬r = %.3lf\n"_cp,
                     Rec_Line_Prefix, lambda_p);
    // step 7: limit stresses
    const double g = gamma_M1 > 0 ? gamma_M1 : 1.0;
    const double sigma_Rd = has_sigma ? Buckle_Reduction_Rho(two_sided, list, level, lambda_p, psi) * f_y / g : 0.0;
    // This tau_Rd is not divided by sqrt 3, unlike the one in step 3. The factor enters in step 8
    // instead, so adding it here would count it twice.
    const double tau_Rd = has_tau ? Buckle_Shear_Reduction_Chi_W(1, list, level, lambda_p) * f_y / g : 0.0;
    if (list) {
        OList_Printf(list, "%s", Rec_Line_Prefix);
        OList_Printf(list, "%s", "Grenzbeulspannungen ");
        if (sigma_Rd > 0.001) OList_Printf(list, "╠╬\\Rd╬r = ╦%sf╬\\y╬r/└╬\\M1╬r = %.1lf N/mm²"_cp, Rec_Times_Sign, sigma_Rd);
        if (sigma_Rd > 0.001 && tau_Rd > 0.001) OList_Printf(list, ",  ");
        if (tau_Rd > 0.001) OList_Printf(list, "Í╬\\Rd╬r = ╝╬\\w╬r%sf╬\\y╬r/└╬\\M1╬r = %.1lf N/mm²"_cp, Rec_Times_Sign, tau_Rd);
        OList_Printf(list, "\n");
    }
    if (sigma_Rd <= 0.001 && tau_Rd <= 0.001) return U;
    // step 8: verification value
    double v;
    // Two of the three formulas contain a %s for the multiplication sign and are passed as format
    // strings; the one for pure normal stress has none and is printed as plain text. A changed
    // formula needs the matching call below.
    const char *formula;
    if (sigma_Rd > 0.001 && tau_Rd > 0.001) {
        // The combined value is a sum of squares without a root, whereas the single-stress values
        // are linear. Ratios of 0.5 for sigma and 0.263 for tau give 0.25 + 0.208 = 0.458;
        // doubling both stresses would give four times that.
        v = (sigma_Ed / sigma_Rd) * (sigma_Ed / sigma_Rd) + 3 * (tau_Ed / tau_Rd) * (tau_Ed / tau_Rd);
        formula = "(╠╬\\Ed╬r/╠╬\\Rd╬r)² + 3%s(Í╬\\Ed╬r/Í╬\\Rd╬r)²"_cp;
    } else if (sigma_Rd > 0.001) {
        v = sigma_Ed / sigma_Rd;
        formula = "╠╬\\Ed╬r/╠╬\\Rd╬r"_cp;
    } else {
        v = kSqrt3 * tau_Ed / tau_Rd;
        formula = "3╬/1/2╬r%sÍ╬\\Ed╬r/Í╬\\Rd╬r"_cp;
    }
    if (list) {
        OList_Printf(list, "%sNachweis: ", Rec_Line_Prefix);
        if (sigma_Rd > 0.001 && tau_Rd > 0.001) OList_Printf(list, formula, Rec_Times_Sign);
        else if (sigma_Rd > 0.001) OList_Printf(list, "%s", formula);
        else OList_Printf(list, formula, Rec_Times_Sign);
    }
    return std::max(U, verdict_tail(list, v));
}

// Returns the effective width of the compressed part. Plate buckling gives rho, column-like
// behaviour may lower it, the edge stress ratio turns it into widths, and shear lag scales the
// result last. Compression is positive.
double Buckle_Effective_Widths(const Plate_Record *plate, int shear_lag_kind, double L_e, int two_sided,
                               double sigma_1, double sigma_2, int column_like, double guard, double *b_e1_out,
                               double *b_t_eff_out, FILE *list, int level) {
    const bool text = list && level >= 1;
    const double a = plate->l, b = plate->b, t = plate->t, f_y = plate->mat.fy, E = plate->mat.E;
    double b_c_eff, b_e1, b_t_eff = 0, total;
    // A plate without compression keeps its full width, which also goes to b_e1, and shear lag
    // below can still reduce the result.
    if (sigma_1 < 0.001 && sigma_2 < 0.001) {
        b_c_eff = b_e1 = b;
        total = b;
        if (list) {
            if (text) {
                OList_Printf(list, "%sZugblech:  b = %.1lf mm, ╠╬\\1╬r = %.1lf N/mm², ╠╬\\2╬r = %.1lf N/mm²\n"_cp,
                             Rec_Line_Prefix, b, sigma_1, sigma_2);
                OList_Printf(list, "%s", Rec_Line_Prefix);
                OList_Printf(list, "%s", "wirksame Breite ");
                OList_Printf(list, "%s", "b╬\\t,eff╬r"_cp);
                OList_Printf(list, " = b");
            } else {
                OList_Printf(list, "%s", Rec_Line_Prefix);
                OList_Printf(list, "%s", "b╬\\t,eff╬r"_cp);
            }
            OList_Printf(list, " = %.1lf mm\n", b);
        }
    } else {
        if (text) {
            OList_Printf(list, "%s", Rec_Line_Prefix);
            OList_Printf(list, "%s", sigma_1 <= -0.001 || sigma_2 <= -0.001 ? "Beulfeld:  " : "Druckblech:  ");
            OList_Printf(list, "a = %.1lf mm, b = %.1lf mm, t = %.1lf mm, ╠╬\\1╬r = %.1lf N/mm², ╠╬\\2╬r = %.1lf N/mm²\n"_cp,
                         a, b, t, sigma_1, sigma_2);
        }
        double psi = 0;
        const double sigma_cr = Buckle_Critical_Stress(plate, two_sided, &psi, sigma_1, sigma_2, list, level);
        // A guard below 0.001 sets the slenderness to 0 whatever the stresses are. Otherwise, for
        // example, f_y = 235 and sigma_cr = 400 give 0.766.
        const double lambda_p = sigma_cr < 0.001 || guard < 0.001 ? 0.0 : std::sqrt(f_y / sigma_cr);
        if (list) {
            OList_Printf(list, "%s", Rec_Line_Prefix);
            OList_Printf(list, "%s", "Beulschlankheitsgrad ");
            OList_Printf(list, "┼╬\\p%s╬r = (f╬\\y╬r/╠╬\\cr,p╬r)╬/1/2╬r"_cp, "");
            OList_Printf(list, " = %.3lf", lambda_p);
            OList_Printf(list, "\n");
        }
        double rho = Buckle_Reduction_Rho(two_sided, list, level, lambda_p, psi);
        // The Euler formula is reused with the length a in place of the width b, because a
        // column-like strip buckles over the panel length. A length of 0 gives 0 and so skips the
        // interaction below.
        const double sigma_cr_c = a > 0.001 ? Buckle_Euler_Stress(E, plate->mat.nu, t, a) : 0.0;
        if (column_like && sigma_cr_c > 1 && f_y > 0) {
            // Column-like behaviour of the plate strip (buckling curve c). A reduced plate (rho < 1)
            // is of class 4 and its slenderness carries beta_A,c = A_eff/A_p = rho, in the value and
            // in the printed formula alike.
            const double i = t / std::sqrt(12.0);
            const double lambda_1 = kPi * std::sqrt(E / f_y);
            const double beta_A = rho < 1 ? rho : 1.0;
            // Example with beta_A = 1, t = 10, a = 500, E = 210000 and f_y = 235: i = 2.887 mm,
            // lambda_1 = 93.9 and lambda_c = 1.844, which leads to phi = 2.604 and chi_c = 0.225.
            const double lambda_c = std::sqrt(beta_A) * a / (i * lambda_1);
            double chi_c = 1, phi = 0;
            if (lambda_c >= 0.201) {
                phi = 0.5 * (1 + 0.49 * (lambda_c - 0.2) + lambda_c * lambda_c);
                chi_c = std::min(1.0, 1 / (phi + std::sqrt(std::max(0.0, phi * phi - lambda_c * lambda_c))));
            }
            const double r = sigma_cr / sigma_cr_c;
            double xi, rho_c;
            // xi is sigma_cr / sigma_cr_c - 1 held between 0 and 1: 0 means pure column behaviour,
            // 1 pure plate behaviour. For rho = 0.8, chi_c = 0.4 and a ratio of 1.5, xi = 0.5 and
            // rho_c = 0.4 * 0.5 * 1.5 + 0.4 = 0.7.
            if (r < 1) xi = 0, rho_c = chi_c;
            else if (r <= 2) xi = r - 1, rho_c = (rho - chi_c) * xi * (2 - xi) + chi_c;
            else xi = 1, rho_c = rho;
            if (text) {
                OList_Printf(list, "%sInteraktion zwischen plattenartigem und knickstabähnlichen Verhalten:\n"_cp,
                             Rec_Line_Prefix);
                OList_Indent in(level > 1 ? list : nullptr);
                OList_Printf(list, "%skritische Knickspannung ╠╬\\cr,c╬r = (╔²%sE%st²)/(12%s(1-Ã╬/2╬r)%sa²) = %.1lf N/mm²\n"_cp,
                             Rec_Line_Prefix, Rec_Times_Sign, Rec_Times_Sign, Rec_Times_Sign, Rec_Times_Sign, sigma_cr_c);
                if (level == 1) {
                    OList_Printf(list, "%sSchlankheitsgrad ┼"_cp, Rec_Line_Prefix);
                    OList_Printf(list, " = %.3lf", lambda_c);
                    OList_Printf(list, "\n");
                } else {
                    OList_Printf(list, "%sTrägheitsradius des Blechs i"_cp, Rec_Line_Prefix);
                    OList_Printf(list, "%s", " = (I╬\\p╬r / A╬\\p╬r)╬/1/2╬r"_cp);
                    OList_Printf(list, " = %.1lf mm\n", i);
                    OList_Printf(list, "%sKnicklänge des Blechs L╬\\cr╬r"_cp, Rec_Line_Prefix);
                    OList_Printf(list, " = %.1lf mm\n", a);
                    OList_Printf(list, "%sSchlankheitsgrad ┼"_cp, Rec_Line_Prefix);
                    if (beta_A < 1)
                        OList_Printf(list, " = (A╬\\eff╬r/A╬\\p╬r)╬/1/2╬r%sL╬\\cr╬r / (i%s┼╬\\1╬r)"_cp, Rec_Times_Sign,
                                     Rec_Times_Sign);
                    else
                        OList_Printf(list, " = L╬\\cr╬r / (i%s┼╬\\1╬r)"_cp, Rec_Times_Sign);
                    OList_Printf(list, " = %.3lf", lambda_c);
                    OList_Printf(list, "  mit ┼╬\\1╬r = ╔%s(E╬\\p╬r/f╬\\y,p╬r)╬/1/2╬r = %.1lf"_cp, Rec_Times_Sign, lambda_1);
                    OList_Printf(list, "\n");
                }
                if (lambda_c < 0.201) {
                    OList_Printf(list, "%s┼ ¾ 0.2  ê  keine Abminderung (╝ = %.1lf)\n"_cp, Rec_Line_Prefix, 1.0);
                } else {
                    OList_Printf(list, "%s┼ > 0.2  ê  Abminderungsfaktor für die maßgebende Biegeknickrichtung ╝"_cp,
                                 Rec_Line_Prefix);
                    if (level > 1) OList_Printf(list, "%s", " = 1 / (┌ + (┌² - ┼²)╬/1/2╬r)"_cp);
                    OList_Printf(list, " = %.3lf ¾ 1\n"_cp, chi_c);
                    if (level > 1)
                        OList_Printf(list, "  mit ┌ = 0.5%s(1 + ║%s(┼-0.2)+┼²) = %.3lf,  ║ = %.2lf für Knicklinie 'c'\n"_cp,
                                     Rec_Times_Sign, Rec_Times_Sign, phi, 0.49);
                }
                OList_Printf(list, "%sendgültiger Abminderungsfaktor ╦ = ╦╬\\c╬r = (╦-ó╬\\c╬r)%sÐ%s(2-Ð) + ó╬\\c╬r = %.3lf"_cp,
                             Rec_Line_Prefix, Rec_Times_Sign, Rec_Times_Sign, rho_c);
                OList_Printf(list, " mit Ð = ╠╬\\cr,p╬r/╠╬\\cr,c╬r-1 = %.3lf, 0 ¾ Ð ¾ 1"_cp, xi);
                OList_Printf(list, "\n");
            }
            // From here on rho is the interpolated factor, so the widths below include the
            // column-like reduction.
            rho = rho_c;
        }
        if (psi >= 0) {
            b_c_eff = rho * b;
        } else {
            // With a stress reversal just b / (1 - psi) is compressed and reduced by rho; the
            // tension part stays whole. For b = 900, psi = -0.5 and rho = 0.8 the parts are 600
            // and 300 mm, so b_c_eff = 480, b_t_eff = 300 and total = 780.
            b_c_eff = rho * b / (1 - psi);
            b_t_eff = b * -psi / (1 - psi);
        }
        total = b_c_eff + b_t_eff;
        double b_e2 = 0;
        if (two_sided) {
            // The share of the first strip runs from 0.5 at psi = 1 to 0.4 at psi = 0, and the
            // lower clamp holds it at 0.4 for negative psi. In the example above 2 * 480 / 5.5 =
            // 174.5 is raised to 192 mm, leaving 288 mm for b_e2.
            b_e1 = std::clamp(2 * b_c_eff / (5 - psi), 0.4 * b_c_eff, 0.5 * b_c_eff);
            b_e2 = b_c_eff - b_e1;
        } else {
            b_e1 = b_c_eff;
        }
        if (list) {
            OList_Printf(list, "%s", Rec_Line_Prefix);
            if (level >= 1) {
                OList_Printf(list, "wirksame Breite%s ", L_e > 0.001 ? " aus Plattenbeulen" : "");
                OList_Printf(list, "%s", "b╬\\c,eff╬r"_cp);
                if (psi < 0) OList_Printf(list, " = (╦%sb) / (1-©)"_cp, Rec_Times_Sign);
                else OList_Printf(list, " = ╦%sb"_cp, Rec_Times_Sign);
                OList_Printf(list, " = %.1lf mm", b_c_eff);
                if (two_sided) OList_Printf(list, "  (b╬\\e1╬r = %.1lf mm,  b╬\\e2╬r = %.1lf mm)"_cp, b_e1, b_e2);
                if (b_t_eff > 0.001) OList_Printf(list, ",  b╬\\t,eff╬r = %.1lf mm"_cp, b_t_eff);
            } else {
                OList_Printf(list, "%s", "b╬\\c,eff╬r"_cp);
                OList_Printf(list, " = %.1lf mm", b_c_eff);
            }
            OList_Printf(list, "\n");
        }
    }
    double result = b_c_eff;
    // An effective length L_e of 0 switches shear lag off, and the width from plate buckling is
    // returned unchanged.
    if (L_e > 0.001) {
        // Shear lag by the annex's method: 3 (EN 1993-1-5 (3.5)) or 2 (alpha_0* of the effective
        // area); any other note falls back to method 3 with a note instead of a width of 0.
        const Nad_EC3_Block *block = Nad_Get_EC3_Block();
        int method = block ? block->ec3_8.shear_lag_note : 3;
        if (method != 2 && method != 3) {
            if (list)
                OList_Printf(list, "%sVerfahren %d für die Schubverzerrung unbekannt  ê  Verfahren 3 %s\n"_cp,
                             Rec_Line_Prefix, method, Rec_Verdict_Purple_Marks());
            method = 3;
        }
        double beta_ult;
        if (method == 3) {
            double kappa = 0;
            const double beta = Buckle_Shear_Lag_Beta(shear_lag_kind, &kappa, 1, b, t, L_e);
            // For kappa below 1 the power lies above beta and governs: beta = 0.8 with kappa = 0.1
            // gives 0.978. For kappa above 1 it would fall below beta, which is then the lower
            // bound.
            beta_ult = std::max(std::pow(beta, kappa), beta);
        } else {
            // alpha_0* is the root of effective over gross area; the thickness cancels, so widths
            // suffice. The tension part counts in the effective area: 780 of 900 mm gives 0.931.
            beta_ult = Buckle_Shear_Lag_Beta(shear_lag_kind, nullptr, b > 0 ? std::sqrt(total / b) : 0.0, b, t, L_e);
        }
        result = beta_ult * b_c_eff;
        if (list) {
            OList_Printf(list, "%swirksame Breite aus Schubverzerrung b╬\\eff╬r"_cp, Rec_Line_Prefix);
            OList_Printf(list, " = ╗╬\\ult╬r%sb╬\\c,eff╬r"_cp, Rec_Times_Sign);
            OList_Printf(list, " = %.1lf mm", result);
            if (level <= 0) OList_Printf(list, ",  ╗╬\\ult╬r = %.3lf"_cp, beta_ult);
            OList_Printf(list, "\n");
        }
    }
    // Both outputs hold the widths from plate buckling, without the shear lag factor that the
    // returned width may carry.
    if (b_e1_out) *b_e1_out = b_e1;
    if (b_t_eff_out) *b_t_eff_out = b_t_eff;
    return result;
}
