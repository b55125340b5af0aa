// The resistance of a girder web to a transverse point load after EN 1993-1-5 section 6, with the
// buckling coefficient of Figure 6.1 (type (c) limited to 6 as the standard has it) or a critical
// load found outside, the reduction of the yield load and the ratio of the single and double load.
#include "details_point_load.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "annex_set.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "rec_version.h"
#include "verdict_lines.h"
#include "num_constants.h"

namespace {

const char *const P = Rec_Line_Prefix;

// Both values are narrowed to float first, so a difference beyond single precision cannot change
// the sign printed between the ratio and 1.
const char *sign(double a, double b) { return OList_Compare_Sign(float(a), float(b)); }

// Only l_y enters the yield load; the other three are intermediate values kept for print_length.
// Those that the load type does not use stay 0 from the initialisation in loaded_length.
struct Lengths {
    double l_y, l_y2, l_y3, l_y_uncapped;
};

// Effective loaded length of one pass (step 10).
Lengths loaded_length(int type, double s_s, double t_f, double m_1, double m_2, double l_e, double a) {
    Lengths l{};
    if (type == 0 || type == 1) {
        // For types (a) and (b), with s_s = 100, t_f = 10, m_1 = 20 and m_2 = 5 this gives 100 +
        // 20 * (1 + 5) = 220 mm; a panel with a = 200 mm then caps l_y at 200. Without a flange
        // t_f is 0 and only s_s remains.
        l.l_y_uncapped = s_s + 2 * t_f * (1 + std::sqrt(m_1 + m_2));
        l.l_y = std::min(l.l_y_uncapped, a);
    } else if (m_1 > 0.001) {
        // The division by t_f is reached only with a flange: the caller zeroes b_f and t_f
        // together, so m_1 above 0.001 implies a t_f of at least 0.001. With l_e = 50, t_f = 10,
        // m_1 = 20 and m_2 = 0, l_y2 is 109.2 and l_y3 is 94.7, so l_y = 94.7 mm.
        l.l_y2 = l_e + t_f * std::sqrt(m_1 / 2 + (l_e / t_f) * (l_e / t_f) + m_2);
        l.l_y3 = l_e + t_f * std::sqrt(m_1 + m_2);
        l.l_y = std::min(l.l_y2, l.l_y3);
    } else {
        // Type (c) without a flange has nothing that spreads the load, so the stiff bearing length
        // itself is the loaded length.
        l.l_y = s_s;
    }
    return l;
}

// The m_2 that the annex leaves out (its option), said where m_2 would stand.
const char *const kM2Annex = ",  m╬\\2╬r = 0 (nationaler Anhang)"_cp;

void print_length(FILE *list, int type, const Lengths &l, double s_s, double m_1, double m_2, double l_e, double a,
                  bool flange, bool m2_by_annex) {
    if (!flange) {
        OList_Printf(list, "%swirksame Lastausbreitungslänge l╬\\y╬r = s╬\\s╬r = %.1lf mm\n"_cp, P, s_s);
        return;
    }
    // Both branches leave their last line open, because m_1 and m_2 are appended to it below and
    // the newline comes only at the very end.
    if (type == 0 || type == 1) {
        OList_Printf(list, "%swirksame Lastausbreitungslänge l╬\\y╬r = s╬\\s╬r"_cp, P);
        OList_Printf(list, " + 2%st╬\\f╬r%s(1+"_cp, Rec_Times_Sign, Rec_Times_Sign);
        OList_Printf(list, m_2 > 0.001 ? "(m╬\\1╬r+m╬\\2╬r)"_cp : "m╬\\1╬r"_cp);
        OList_Printf(list, "╬/1/2╬r) = %.1lf mm"_cp, l.l_y_uncapped);
        // The 0.001 keeps a length that equals a up to rounding from being reported as capped.
        if (l.l_y_uncapped <= a + 0.001)
            OList_Printf(list, ",  ");
        else
            OList_Printf(list, " > a  ê  l╬\\y╬r = a = %.1lf mm\n%s  "_cp, a, P);
    } else {
        OList_Printf(list, "%swirksame Lastausbreitungslänge l╬\\y╬r = min(l╬\\y,2╬r,l╬\\y,3╬r) = %.1lf mm   mit\n"_cp, P, l.l_y);
        OList_Printf(list, "%s  l╬\\y,2╬r = l╬\\e╬r + t╬\\f╬r%s(m╬\\1╬r/2+(l╬\\e╬r/t╬\\f╬r)²"_cp, P, Rec_Times_Sign);
        if (m_2 > 0.001) OList_Printf(list, "+m╬\\2╬r"_cp);
        OList_Printf(list, ")╬/1/2╬r = %.1lf mm"_cp, l.l_y2);
        OList_Printf(list, ",  l╬\\e╬r = min(k╬\\F╬r/2%sE/f╬\\y╬r%st╬\\w╬r²/h╬\\w╬r, s╬\\s╬r+c) = %.1lf mm\n"_cp,
                     Rec_Times_Sign, Rec_Times_Sign, l_e);
        OList_Printf(list, "%s  l╬\\y,3╬r = l╬\\e╬r + t╬\\f╬r%s(m╬\\1╬r"_cp, P, Rec_Times_Sign);
        if (m_2 > 0.001) OList_Printf(list, "+m╬\\2╬r"_cp);
        OList_Printf(list, ")╬/1/2╬r = %.1lf mm"_cp, l.l_y3);
        OList_Printf(list, ",  ");
    }
    OList_Printf(list, "m╬\\1╬r = b╬\\f╬r/t╬\\w╬r = %.2lf"_cp, m_1);
    // After m_2 was dropped for low slenderness neither case applies and nothing is added here;
    // the caller has already written the reason on a line of its own.
    if (m_2 > 0.001)
        OList_Printf(list, ",  m╬\\2╬r = 0.02%s(h╬\\w╬r/t╬\\f╬r)² = %.2lf"_cp, Rec_Times_Sign, m_2);
    else if (m2_by_annex) OList_Printf(list, "%s", kM2Annex);
    OList_Printf(list, "\n");
}

} // namespace

void Details_Clear_Point_Load_Record(Details_Point_Load_Record *r) {
    // A cleared record means type (a), k_F by formula, no double load and no panel. Until a panel
    // is set, the check returns 0 for it.
    if (r) std::memset(static_cast<void *>(r), 0, sizeof *r);
}

// Runs the whole verification once per load and keeps the larger ratio. The record is not
// read-only here: a method that the annex does not admit is reset in it.
double Details_Check_Point_Load_Buckling(Details_Point_Load_Record *r, FILE *list, int level) {
    if (!r || !r->panel) return 0.0;
    const double F1 = r->f_z_ed;
    // A negative force beyond the tolerance, that is one pulling away from the web, gets no check
    // and counts as ratio 0.
    if (r->method == 1 || F1 < -0.001) return 0.0;
    // At most one of the two is set. With a list at level 0 both are null, and only the lines
    // addressed to list itself appear: messages, load titles, the distance c, an external critical
    // load and the final ratio.
    FILE *full = list && level >= 2 ? list : nullptr;
    FILE *shrt = list && level == 1 ? list : nullptr;
    const Material_Record &m = r->panel->mat;
    const double E = m.E, f_y = m.fy, nu = m.nu;
    const double t_w = r->panel->t, h_w = r->panel->b, a = r->panel->l;
    double b_f = r->b_f, t_f = r->t_f;
    // A flange lacking either dimension is treated as no flange at all, so that m_1, m_2 and the
    // branches on t_f agree with each other.
    if (t_f < 0.001 || b_f < 0.001) b_f = t_f = 0.0;
    const int type = r->load_type;
    if (full) {
        OList_Printf(full, "%s", P);
        OList_Printf(full, "Beulfeld ");
        if (type != 2) OList_Printf(full, "a = %.1lf mm, ", a);
        OList_Printf(full, "h╬\\w╬r = %.1lf mm, t╬\\w╬r = %.1lf mm"_cp, h_w, t_w);
        OList_Printf(full, "\n");
    }
    if (h_w < 0.001 || a < 0.001 || t_w < 0.001) {
        Rec_Line_Red_Message(list, "Abmessungen des Beulfelds überprüfen"_cp);
        return 0.0;
    }
    const int opt = Nad_Get_Header_Option();
    // A nonzero annex option rules out the critical load found outside. The 0 is written into the
    // caller's record, so the formula for k_F applies in this run and in later ones with the same
    // record.
    if (r->method >= 1 && opt != 0) {
        if (full)
            OList_Printf(full, "%sAndere Verfahren zur Ermittlung der Beulwerte ╬S(%s)╬r sind nicht zugelassen %s\n"_cp, P,
                         "extern ermittelt", Rec_Verdict_Red_Marks());
        r->method = 0;
    }
    // A resistance needs a yield strength and a partial factor.
    if (f_y <= 0.001 || r->gamma_m1 <= 0.001) {
        // This has to come before l_e0 and F_Rd, which divide by f_y and gamma_m1.
        Rec_Line_Red_Message(list, "Beulwiderstand nicht ermittelbar: f╬\\y╬r oder └╬\\M1╬r fehlt"_cp);
        return -1.0;
    }
    const double m_1 = b_f / t_w;
    // The annex option decides between the two flags, so they are never true together: either m_2
    // is calculated, or the list says that the annex sets it to 0.
    const bool use_m2 = t_f > 0.001 && opt == 0;
    const bool m2_by_annex = t_f > 0.001 && opt != 0;
    // This is l_e for k_F = 1; each pass multiplies it by its own k_F. With E = 210000, t_w = 10,
    // f_y = 235 and h_w = 1000 it is 44.7 mm.
    const double l_e0 = E * t_w * t_w / (2 * f_y * h_w);
    // The plate factor is kept exact: pi²/(12(1-nu²)) is 0.904 for nu = 0.3, where the standard
    // rounds to 0.9 in F_cr. With E = 210000, t_w = 10 and h_w = 1000, sigma_E is 18.98 N/mm².
    const double sigma_E = kPi * kPi / 12 * E * t_w * t_w / (h_w * h_w * (1 - nu * nu));
    const bool two = r->s_s_double > 0.001;
    double result = 0.0;
    for (int pass = 0; pass < (two ? 2 : 1); ++pass) {
        // The second pass stands for two loads acting together: twice the force on the bearing
        // length s_s_double. c, k_F, F_cr and all lengths are worked out anew, since they depend
        // on s_s or F.
        const double F = pass ? 2 * F1 : F1;
        const double s_s = pass ? r->s_s_double : r->s_s;
        if (two && list) {
            if (pass == 0)
                OList_Printf(list, "%sEinzellast F╬\\z,Ed╬r = %.1lf kN, s╬\\s╬r = %.1lf mm:\n"_cp, P, F * 0.001, s_s);
            else
                OList_Printf(list, "%sDoppellast 2%sF╬\\z,Ed╬r = %.1lf kN, s╬\\s╬r = %.1lf mm:\n"_cp, P, Rec_Times_Sign,
                             F * 0.001, s_s);
        }
        const OList_Indent in(list, two);
        // Type (c): EN 1993-1-5 6.1(4) measures c from the end of the stiff bearing length, which
        // lies centred on the load, to the girder end; the record gives the load's centre.
        double c = 0.0;
        if (type != 0 && type != 1) {
            // With the load centre 80 mm from the end and s_s = 200 the difference is -20, so c =
            // 0; with 300 mm it is 200. The list shows the negative value before the limit.
            c = std::max(0.0, r->c - s_s / 2);
            if (list) {
                OList_Printf(list,
                             "%sAbstand der Lasteinleitung vom Trägerende c = x╬\\F╬r - s╬\\s╬r/2 = %.1lf - %.1lf/2"_cp,
                             P, r->c, s_s);
                if (r->c - s_s / 2 < 0.0)
                    OList_Printf(list, " = %.1lf mm < 0  ê  c = 0 mm"_cp, r->c - s_s / 2);
                else
                    OList_Printf(list, " = %.1lf mm", c);
                if (full) OList_Printf(full, ",  x╬\\F╬r: Abstand der Lastmitte vom Trägerende"_cp);
                OList_Printf(list, "\n");
            }
        }
        double k_F = 0.0, F_cr = 0.0;
        if (r->method == 0) {
            if (type == 0 || type == 1) {
                const double base = type == 0 ? 6.0 : 3.5;
                // A panel with h_w = 1000 and a = 2000 gives 6 + 2 * 0.25 = 6.5 for type (a) and
                // 3.5 + 0.5 = 4.0 for type (b).
                k_F = base + 2 * (h_w / a) * (h_w / a);
                if (full)
                    OList_Printf(full, "%sBeulwert k╬\\F╬r = %.1lf + 2%s(h╬\\w╬r/a)² = %.2lf  (Typ (%s))\n"_cp, P, base,
                                 Rec_Times_Sign, k_F, type == 0 ? "a" : "b");
            } else {
                // EN 1993-1-5 Figure 6.1 limits the coefficient of type (c) to 6; the line says so
                // when the limit takes effect.
                const double k_F_formula = 2 + 6 * (s_s + c) / h_w;
                // With s_s = 200 and c = 300 a web of 1000 mm gives 2 + 6 * 0.5 = 5.0, while one
                // of 500 mm gives 8.0 and is held at 6.
                k_F = std::min(6.0, k_F_formula);
                if (full && k_F_formula > 6.0)
                    OList_Printf(
                        full,
                        "%sBeulwert k╬\\F╬r = 2 + 6%s((s╬\\s╬r+c)/h╬\\w╬r) = %.2lf  >  6  ê  k╬\\F╬r = %.2lf  (Typ (c))\n"_cp,
                        P, Rec_Times_Sign, k_F_formula, k_F);
                else if (full)
                    OList_Printf(full, "%sBeulwert k╬\\F╬r = 2 + 6%s((s╬\\s╬r+c)/h╬\\w╬r) = %.2lf  (Typ (c))\n"_cp, P,
                                 Rec_Times_Sign, k_F);
            }
            F_cr = k_F * sigma_E * t_w * h_w;
            if (full) {
                OList_Printf(full,
                             "%skritische Beullast F╬\\cr╬r = k╬\\F╬r%s╠╬\\E╬r%st╬\\w╬r%sh╬\\w╬r = %.1lf kN,  "_cp, P,
                             Rec_Times_Sign, Rec_Times_Sign, Rec_Times_Sign, F_cr * 0.001);
                OList_Printf(full, "╠╬\\%s╬r = ╔²%sE/(12%s(1-ã²))%s(t/b')² = %.1lf N/mm²,  b' = %.1lf mm"_cp, "E",
                             Rec_Times_Sign, Rec_Times_Sign, Rec_Times_Sign, sigma_E, h_w);
                OList_Printf(full, "\n");
            }
        } else if (r->method == 2) {
            // The amplifier refers to the force of the pass, so the same alpha_cr gives the double
            // load twice the critical load of the single one.
            F_cr = r->alpha_cr * F;
            const double base = sigma_E * t_w * h_w;
            // k_F is calculated back from the external critical load because l_e of type (c) still
            // needs a coefficient.
            k_F = base > 0.001 ? F_cr / base : 0.0;
            if (list) {
                OList_Printf(list, "%skritische Beullast F╬\\cr╬r = ║╬\\cr╬r%sF╬\\z,Ed╬r = %.1lf kN"_cp, P,
                             Rec_Times_Sign, F_cr * 0.001);
                OList_Printf(list, ",  ║╬\\cr╬r = %.3lf ╬S(extern ermittelt)╬r"_cp, r->alpha_cr);
                if (full) OList_Printf(full, ",  F╬\\z,Ed╬r = %.1lf kN"_cp, F * 0.001);
                OList_Printf(list, "\n");
            }
        }
        // Without a critical load there is no slenderness: the resistance cannot be determined.
        if (F_cr <= 0.001) {
            // Reached, for instance, when method 2 comes without alpha_cr. The return also gives
            // up a ratio already found for the single load.
            Rec_Line_Red_Message(list, "kritische Beullast nicht ermittelbar"_cp);
            return -1.0;
        }
        // Only type (c) uses l_e; loaded_length ignores it for types (a) and (b).
        const double l_e = std::min(k_F * l_e0, s_s + c);
        double m_2 = use_m2 ? 0.02 * (h_w / t_f) * (h_w / t_f) : 0.0;
        Lengths l{};
        double F_y = 0.0, lambda = 0.0;
        // Steps 10 and 11: loaded length, yield load and slenderness with the m_2 in use.
        auto yield_and_slenderness = [&](double m2) {
            l = loaded_length(type, s_s, t_f, m_1, m2, l_e, a);
            F_y = f_y * t_w * l.l_y;
            lambda = std::sqrt(F_y / F_cr);
            if (!full) return;
            print_length(full, type, l, s_s, m_1, m2, l_e, a, t_f > 0.001, m2_by_annex);
            OList_Printf(full, "%sFließlast F╬\\y╬r = f╬\\y╬r%st╬\\w╬r%sl╬\\y╬r = %.1lf kN"_cp, P, Rec_Times_Sign,
                         Rec_Times_Sign, F_y * 0.001);
            OList_Printf(full, "\n");
            OList_Printf(full, "%sSchlankheitsgrad ┼╬\\F╬r = (F╬\\y╬r/F╬\\cr╬r)╬/1/2╬r = %.3lf"_cp, P, lambda);
            OList_Printf(full, "\n");
        };
        yield_and_slenderness(m_2);
        bool m2_dropped = false;
        // m_2 counts only above a slenderness of 0.5; the extra 0.001 treats values at the limit
        // as not above it. One repetition is enough: without m_2 the loaded length cannot grow, so
        // lambda stays below the limit.
        if (m_2 > 0.001 && lambda < 0.501) {
            if (full) OList_Printf(full, "%s┼╬\\F╬r = %.3lf ¾ 0.5  ê  m╬\\2╬r = 0\n"_cp, P, lambda);
            m_2 = 0.0;
            m2_dropped = true;
            yield_and_slenderness(m_2);
        }
        const double chi_raw = 0.5 / lambda;
        // A slenderness of 0.8 gives chi = 0.625; 0.4 would give 1.25 and is held at 1, since the
        // resistance may not exceed the yield load.
        const double chi = std::min(chi_raw, 1.0);
        const double L_eff = chi * l.l_y;
        // With L_eff = 125 mm, f_y = 235, t_w = 10 and gamma_m1 = 1.1 this is 267045 N, printed as
        // 267.05 kN.
        const double F_Rd = f_y * L_eff * t_w / r->gamma_m1;
        if (full) {
            OList_Printf(full, "%sAbminderungsfaktor ╝╬\\F╬r"_cp, P);
            OList_Printf(full, " = 0.5/┼╬\\F╬r"_cp);
            if (chi_raw > 1) OList_Printf(full, " = %.3lf  >  1  ê  ╝╬\\F╬r"_cp, chi_raw);
            OList_Printf(full, " = %.3lf\n", chi);
            OList_Printf(full, "%swirksame Beullänge L╬\\eff╬r = ╝╬\\F╬r%sl╬\\y╬r = %.1lf mm\n"_cp, P, Rec_Times_Sign,
                         L_eff);
            OList_Printf(full, "%sBeulwiderstand F╬\\z,Rd╬r = f╬\\y╬r%sL╬\\eff╬r%st╬\\w╬r/└╬\\M1╬r = %.2lf kN"_cp, P,
                         Rec_Times_Sign, Rec_Times_Sign, F_Rd * 0.001);
            OList_Printf(full, "\n");
        } else if (shrt) {
            // What the slenderness is made of: the coefficient and the critical load, the lengths and the
            // flange parameters with the m_2 in use (and why it is 0 where it is).
            if (r->method == 0)
                OList_Printf(shrt, "%sBeulwert k╬\\F╬r = %.2lf,  kritische Beullast F╬\\cr╬r = %.1lf kN\n"_cp, P, k_F,
                             F_cr * 0.001);
            if (t_f > 0.001) {
                OList_Printf(shrt, "%s", P);
                if (type != 0 && type != 1) OList_Printf(shrt, "l╬\\e╬r = %.1lf mm,  "_cp, l_e);
                OList_Printf(shrt, "m╬\\1╬r = b╬\\f╬r/t╬\\w╬r = %.2lf"_cp, m_1);
                if (m_2 > 0.001)
                    OList_Printf(shrt, ",  m╬\\2╬r = 0.02%s(h╬\\w╬r/t╬\\f╬r)² = %.2lf"_cp, Rec_Times_Sign, m_2);
                else if (m2_dropped)
                    OList_Printf(shrt, ",  m╬\\2╬r = 0 (┼╬\\F╬r ¾ 0.5)"_cp);
                else if (m2_by_annex)
                    OList_Printf(shrt, "%s", kM2Annex);
                OList_Printf(shrt, "\n");
            }
            OList_Printf(shrt, "%sSchlankheitsgrad ┼╬\\F╬r = (F╬\\y╬r/F╬\\cr╬r)╬/1/2╬r = %.3lf"_cp, P, lambda);
            OList_Printf(shrt, ",  F╬\\y╬r = %.1lf kN"_cp, F_y * 0.001);
            OList_Printf(shrt, "\n");
            OList_Printf(shrt, "%sAbminderungsfaktor ╝╬\\F╬r"_cp, P);
            OList_Printf(shrt, " = %.3lf\n", chi);
            OList_Printf(shrt, "%sBeulwiderstand F╬\\z,Rd╬r = f╬\\y╬r%sL╬\\eff╬r%st╬\\w╬r/└╬\\M1╬r = %.2lf kN"_cp, P,
                         Rec_Times_Sign, Rec_Times_Sign, F_Rd * 0.001);
            OList_Printf(shrt, ",  L╬\\eff╬r = ╝╬\\F╬r%sl╬\\y╬r = %.1lf mm,  l╬\\y╬r = %.1lf mm"_cp, Rec_Times_Sign,
                         L_eff, l.l_y);
            OList_Printf(shrt, "\n");
        }
        if (F_Rd > 0.001) {
            double eta = F / F_Rd;
            // Values within 0.001 of the limit become exactly 1, so that the printed number, the
            // sign and the verdict agree: 1.0004 turns into 1, 1.002 stays. The rounded value is
            // also the one returned.
            if (std::fabs(eta - 1) < 0.001) eta = 1.0;
            if (list) {
                OList_Printf(list, "%s", P);
                if (full) {
                    OList_Printf(list, "╬_"_cp);
                    OList_Printf(list, "Nachweis");
                    OList_Printf(list, "\n");
                } else {
                    OList_Printf(list, "Nachweis");
                    OList_Printf(list, "╬r: "_cp);
                }
                OList_Printf(list, "%sF╬\\z,Ed╬r/F╬\\z,Rd╬r = %.3lf  %s  1  %s\n"_cp, full ? P : "", eta,
                             sign(eta, 1.0), Rec_Verdict_Utilisation(eta));
            }
            // A -1 left by the first pass fails this test and is kept, so a valid double load
            // cannot hide a single load without resistance.
            if (result > -0.001) result = std::max(result, eta);
        } else if (F_Rd < -0.001) {
            result = -1.0;
            // With two loads the loop goes on, so that the list still shows the double load.
            if (!two) return -1.0;
        }
    }
    return result;
}
