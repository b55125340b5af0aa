// Local stresses under a wheel or point load: the local vertical stress in the web or the bending
// of the loaded flange, with the global normal, shear and equivalent stresses at that place; the
// resistance of a crane runway's lower flange to one wheel (EN 1993-6 6.7) and the stresses at
// three points of that flange.
#include "details_local_stresses.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "olist_para.h"
#include "plat_cp850.h"
#include "rec_version.h"
#include "verdict_lines.h"

namespace {

// Works out how far the stresses or the force at one loaded place use up their design values.
// Details_Local_Stresses clears the results and hands the record to one of three checks, chosen by
// lower_flange and local_kind. These divide by a design value, smooth ratios near 1 with snap and
// leave the governing one in U_max. A missing divisor leads through not_possible to U_max -1 and
// return value 1. Printing is kept apart from the arithmetic, so a call without a list fills the
// record in the same way.
const char *const P = Rec_Line_Prefix;

// Pulls a utilisation closer than 0.001 to 1 onto exactly 1, so rounding noise cannot tip a
// verdict: 1.0004 and 0.9996 both become 1.0, while 1.002 stays as it is.
double snap(double u) { return std::fabs(u - 1.0) < 0.001 ? 1.0 : u; }
const char *sign(double a, double b) { return OList_Compare_Sign(float(a), float(b)); }

// The tail of a verdict line: value, sign, the limit's text and value, the utilisation.
void verdict_tail(FILE *list, double value, const char *limit_text, double limit, double u) {
    OList_Printf(list, " = %.1lf N/mm²  %s  %s = %.1lf N/mm²  ê  U = %.3lf  %s  1  %s\n"_cp, value, sign(value, limit),
                 limit_text, limit, u, sign(u, 1.0), Rec_Verdict_Utilisation_Single(u));
}

// A check that has nothing to divide by: reported, U_max -1.
int not_possible(Details_Local_Stress_Record *r, FILE *list) {
    // Overwrites any utilisation gathered so far, so a caller that reads U_max alone can tell a
    // refused check from a low result.
    r->U_max = -1.0;
    Rec_Line_Red_Message(list, "Nachweis nicht möglich"_cp);
    return 1;
}

// Works out the local stress first, because the global block needs sigma_o and tau_o as well: it
// adds the shears and combines all stresses into one equivalent stress. With no global stress
// above 0.001 the method ends after the local block.
int upper_flange(Details_Local_Stress_Record *r, FILE *list, int level) {
    const Profile_Record &S = r->section;
    const double F = r->F_z_Ed;
    const bool local = r->local_kind != 0;
    const bool global = std::fabs(r->sigma_x_Ed) > 0.001 || std::fabs(r->tau_xz_Ed) > 0.001;
    // The negated comparison refuses a NaN design stress too; isfinite catches infinity.
    if (!(r->sigma_Rd > 0.001) || !std::isfinite(r->sigma_Rd)) return not_possible(r, list);
    double sigma_o = 0.0, tau_o = 0.0;
    const char *letter = r->load_kind == 1 ? "y" : "z";
    double q = 0.0, l = 0.0, M = 0.0, W = 0.0;
    // Flange bending: the load is spread evenly over s, and the part beyond the root bends the
    // flange as a cantilever of length l. With s = 200, root = 15, t_w = 10, t_o = 20 and F =
    // 100000 N: l = 80 mm, q = -500 N/mm, M = -1.6e6 Nmm, W = 66667 mm³ and sigma_o = 24 N/mm². A
    // load no wider than web and roots gives l = 0 and no bending.
    if (r->load_kind == 1) {
        if (r->s <= 0.001 || S.t_o <= 0.001) return not_possible(r, list);
        double root = 0.0, bottom = 0.0;
        Profile_Root_Sizes(&S, &root, &bottom, nullptr, nullptr);
        l = std::max(0.0, (r->s - 2 * root - S.t_w) * 0.5);
        q = -F / r->s;
        M = q * l * l / 2;
        W = 1000.0 * S.t_o * S.t_o / 6;
        sigma_o = std::fabs(M) / W;
    } else {
        // Without a loaded web area there is no local stress to form. That stops the check only if
        // a local one is wanted; otherwise sigma_o stays 0 and the global stresses are still
        // checked.
        if (S.t_w * r->s <= 0.001) {
            if (local) return not_possible(r, list);
        } else {
            sigma_o = -F / (S.t_w * r->s);
            // The shear keeps the sign of sigma_o: -100 N/mm² gives -20 N/mm².
            if (r->crane) tau_o = 0.2 * sigma_o;
        }
    }
    // tau_Rd also divides the shear term of the equivalent stress, which is formed even for
    // sigma_x_Ed alone. So any global stress calls for it, with or without shear.
    const bool shear_needed = (local && std::fabs(tau_o) > 0.001) || global;
    if (shear_needed && r->tau_Rd <= 0.001) return not_possible(r, list);
    if (local) {
        // Web bending has opposite signs on the two faces, so adding the amounts gives the more
        // stressed face: -80 with a sigma_T_Ed of 30 counts as 110 N/mm².
        const double value = std::fabs(r->sigma_T_Ed) + std::fabs(sigma_o);
        r->U_oz = snap(value / r->sigma_Rd);
        r->U_max = std::max(r->U_max, r->U_oz);
        if (list) {
            if (level == 1) {
                OList_Printf(list, "%slokale Spannungen ", P);
                if (std::fabs(sigma_o) > 0.001) OList_Printf(list, "╠╬\\o%s,Ed╬r = %.1lf N/mm²"_cp, letter, sigma_o);
                if (std::fabs(sigma_o) > 0.001 && std::fabs(tau_o) > 0.001) OList_Printf(list, ",  ");
                if (std::fabs(tau_o) > 0.001) OList_Printf(list, "Í╬\\oxz,Ed╬r = %.1lf N/mm²"_cp, tau_o);
                OList_Printf(list, "\n");
            } else if (level >= 2) {
                if (r->load_kind == 0) {
                    OList_Printf(
                        list, "%slokale Normalspannung ╠╬\\oz,Ed╬r = -F╬\\z,Ed╬r/(t╬\\w╬r%ss╬\\w╬r) = %.1lf N/mm²"_cp,
                        P, Rec_Times_Sign, sigma_o);
                    OList_Printf(list, ",  F╬\\z,Ed╬r = %.1lf kN,  s╬\\w╬r = %.1lf mm\n"_cp, F / 1000, r->s);
                } else {
                    OList_Printf(list,
                                 "%sBelastung, Lasteinleitungslänge F╬\\z,Ed╬r = %.1lf kN  ê  q = -F╬\\z,Ed╬r/s╬\\s╬r' = %.2lf kN/mm,  s╬\\s╬r' = %.1lf mm\n"_cp,
                                 P, F / 1000, q / 1000, r->s);
                    OList_Printf(list, "%slokale Normalspannung ╠╬\\oy,Ed╬r = |M|/W = %.1lf N/mm²"_cp, P, sigma_o);
                    OList_Printf(list, ",  M = q%sl²/2 = %.2lf kNm,  W = 1%st╬\\f╬r²/6 = %.2lf cm·,  l = %.1lf mm\n"_cp,
                                 Rec_Times_Sign, M / 1e6, Rec_Times_Sign, W / 1000, l);
                }
            }
            OList_Printf(list, "%s|╠╬\\o%s,Ed╬r|"_cp, P, letter);
            if (std::fabs(r->sigma_T_Ed) > 0.001) OList_Printf(list, "+|╠╬\\T,Ed╬r|"_cp);
            verdict_tail(list, value, "╠╬\\Rd╬r"_cp, r->sigma_Rd, r->U_oz);
        }
        // The margin keeps a value that prints as 0.100 in the check: 0.0997 goes on, 0.098 is
        // dropped.
        if (r->load_kind == 1 && r->U_oz < 0.1 - 0.001) {
            if (list) OList_Printf(list, "%sU < 0.1  ê  Nachweis nicht relevant\n"_cp, P);
            r->U_oz = 0.0;
            return 0;
        }
        if (std::fabs(tau_o) > 0.001) {
            r->U_oxz = snap(std::fabs(tau_o) / r->tau_Rd);
            r->U_max = std::max(r->U_max, r->U_oxz);
            if (list) {
                if (level >= 2)
                    OList_Printf(list,
                                 "%szugehörige lokale Schubspannung Í╬\\oxz,Ed╬r = 0.2%s╠╬\\oz,Ed╬r = %.1lf N/mm²\n"_cp,
                                 P, Rec_Times_Sign, tau_o);
                OList_Printf(list, "%s|Í╬\\oxz,Ed╬r|"_cp, P);
                verdict_tail(list, std::fabs(tau_o), "Í╬\\Rd╬r"_cp, r->tau_Rd, r->U_oxz);
            }
        }
    }
    if (!global) return 0;
    const double sx = r->sigma_x_Ed, txz = r->tau_xz_Ed;
    if (list && level == 1) {
        OList_Printf(list, "%sSpannungen ", P);
        if (std::fabs(sx) > 0.001) OList_Printf(list, "╠╬\\x,Ed╬r = %.1lf N/mm²"_cp, sx);
        if (std::fabs(sx) > 0.001 && std::fabs(txz) > 0.001) OList_Printf(list, ",  ");
        if (std::fabs(txz) > 0.001) OList_Printf(list, "Í╬\\xz,Ed╬r = %.1lf N/mm²"_cp, txz);
        OList_Printf(list, "\n");
    }
    if (std::fabs(sx) > 0.001) {
        r->U_x = snap(std::fabs(sx) / r->sigma_Rd);
        r->U_max = std::max(r->U_max, r->U_x);
        if (list) {
            OList_Printf(list, "%s", P);
            if (level >= 2) {
                OList_Printf(list, "Normalspannung ");
                OList_Printf(list, "╠╬\\x,Ed╬r = %.1lf N/mm²\n"_cp, sx);
                OList_Printf(list, "%s", P);
            }
            OList_Printf(list, "|╠╬\\x,Ed╬r|"_cp);
            verdict_tail(list, std::fabs(sx), "╠╬\\Rd╬r"_cp, r->sigma_Rd, r->U_x);
        }
    }
    // Amounts are added, so shears of opposite sign do not cancel: -20 and 30 give 50 N/mm².
    const double tau_sum = std::fabs(tau_o) + std::fabs(txz);
    if (std::fabs(txz) > 0.001) {
        r->U_xz = snap(tau_sum / r->tau_Rd);
        r->U_max = std::max(r->U_max, r->U_xz);
        if (list) {
            OList_Printf(list, "%s", P);
            if (level >= 2) {
                OList_Printf(list, "Schubspannung ");
                OList_Printf(list, "Í╬\\x%s,Ed╬r = %.1lf N/mm²\n"_cp, letter, txz);
                OList_Printf(list, "%s", P);
            }
            OList_Printf(list, "|Í╬\\x%s,Ed╬r|"_cp, letter);
            if (std::fabs(tau_o) > 0.001) OList_Printf(list, "+|Í╬\\ox%s,Ed╬r|"_cp, letter);
            verdict_tail(list, tau_sum, "Í╬\\Rd╬r"_cp, r->tau_Rd, r->U_xz);
        }
    }
    // Turns the shear into a normal stress by the ratio of the two design stresses. With tau_Rd =
    // sigma_Rd/√3 its square is the printed 3τ²: for 235 and 135.7, a shear of 50 becomes 86.6,
    // and 86.6² = 7500 = 3·50².
    const double t = r->sigma_Rd * tau_sum / r->tau_Rd;
    // Signs count in the mixed term. Without shear, sigma_o = -50 and sx = 100 give 17500, so
    // 132.3 N/mm²; sx = -100 gives 7500, so 86.6 N/mm².
    const double v2 = sx * sx + sigma_o * sigma_o - sx * sigma_o + t * t;
    // Up to 0.001 the place counts as free of stress, and U_v keeps the 0 it was cleared to.
    if (v2 <= 0.001) {
        if (v2 >= -0.001) return 0;
        r->U_max = 0.0;
        Rec_Line_Red_Message(list, "Vergleichsspannung negativ");
        return 1;
    }
    const double sv = std::sqrt(v2);
    r->U_v = snap(sv / r->sigma_Rd);
    r->U_max = std::max(r->U_max, r->U_v);
    if (list) {
        OList_Printf(list, "%s", P);
        // the formula at every level: it names the local stress of the block above
        if (level >= 1) {
            OList_Printf(list, "Vergleichsspannung ");
            if (r->load_kind == 0) {
                OList_Printf(list, "╠╬\\v╬r = (╠╬\\x,Ed╬r²+╠╬\\oz,Ed╬r²-╠╬\\x,Ed╬r%s╠╬\\oz,Ed╬r"_cp, Rec_Times_Sign);
                if (std::fabs(tau_o) > 0.001)
                    OList_Printf(list, "+3%s(|Í╬\\xz,Ed╬r|+|Í╬\\oxz,Ed╬r|)²"_cp, Rec_Times_Sign);
                else if (tau_sum > 0.001)
                    OList_Printf(list, "+3%sÍ╬\\xz,Ed╬r²"_cp, Rec_Times_Sign);
            } else {
                OList_Printf(list, "╠╬\\v╬r = (╠╬\\x,Ed╬r²+╠╬\\oy,Ed╬r²-╠╬\\x,Ed╬r%s╠╬\\oy,Ed╬r"_cp, Rec_Times_Sign);
                if (tau_sum > 0.001) OList_Printf(list, "+3%sÍ╬\\xz,Ed╬r²"_cp, Rec_Times_Sign);
            }
            OList_Printf(list, ")╬/1/2╬r = %.1lf N/mm²,  %s = %.1lf N/mm²\n"_cp, sv,
                         r->load_kind == 0 ? "╠╬\\oz,Ed╬r"_cp : "╠╬\\oy,Ed╬r"_cp, sigma_o);
            OList_Printf(list, "%s", P);
        }
        OList_Printf(list, "╠╬\\v╬r"_cp);
        verdict_tail(list, sv, "╠╬\\Rd╬r"_cp, r->sigma_Rd, r->U_v);
    }
    return 0;
}

// EN 1993-6 6.7: the lower flange under one wheel.
int flange_resistance(Details_Local_Stress_Record *r, FILE *list, int level) {
    const Profile_Record &S = r->section;
    // The root is the fillet radius of a rolled section, or √2 times a_bottom for a welded one.
    const double root = S.rolled ? S.r_bottom : std::sqrt(2.0) * S.a_bottom;
    // Lever arm from the wheel to the flange root. With b_u = 300, t_w = 10, n = 30 and a rolled
    // radius of 27: 145 - 30 - 21.6 = 93.4 mm.
    const double m = 0.5 * (S.b_u - S.t_w) - r->n - 0.8 * root;
    const double sR = r->sigma_Rd;
    // sR and m are divisors below, and a global stress at or above sR brings the bracket of the
    // formula to zero or less, leaving no resistance for the wheel.
    if (sR <= 0.001 || m <= 0.001 || std::fabs(r->sigma_x_Ed) >= sR) return not_possible(r, list);
    const double ratio = std::fabs(r->sigma_x_Ed) / sR;
    // With m = 93.4, l_eff = 200, t_u = 20 and sR = 235 this is 50321 N without global stress. At
    // sigma_x_Ed = 117.5 the ratio is 0.5 and the bracket 0.75, which leaves 37741 N.
    const double F_Rd = r->l_eff * S.t_u * S.t_u * sR / (4 * m) * (1 - ratio * ratio);
    // Catches a zero effective length or flange thickness, which the test above lets through.
    if (F_Rd <= 0.001) return not_possible(r, list);
    const double U = snap(r->F_z_Ed / F_Rd);
    r->U_max = U;
    if (list) {
        if (level >= 1) {
            OList_Printf(list, "%sNormalspannung ╠╬\\x,Ed╬r = %.1lf N/mm²\n"_cp, P, r->sigma_x_Ed);
            OList_Printf(
                list,
                "%sF╬\\z,Rd╬r = (l╬\\eff╬r%st╬\\fu╬r²%s╠╬\\Rd╬r)/(4%sm) %s [1-(╠╬\\x,Ed╬r/╠╬\\Rd╬r)²] = %.1lf kN\n"_cp,
                P, Rec_Times_Sign, Rec_Times_Sign, Rec_Times_Sign, Rec_Times_Sign, F_Rd / 1000);
        }
        OList_Printf(list, "%sF╬\\z,Ed╬r = %.1lf kN  %s  F╬\\z,Rd╬r = %.1lf kN  ê  U = %.3lf  %s  1  %s\n"_cp, P,
                     r->F_z_Ed / 1000, sign(r->F_z_Ed, F_Rd), F_Rd / 1000, U, sign(U, 1.0),
                     Rec_Verdict_Utilisation_Single(U));
    }
    return 0;
}

// Superposes global and local stresses point by point, keeps the largest of up to five
// utilisations in U_i and the largest of the points in U_max. Both grow from the values already in
// the record, so they must be cleared beforehand, as Details_Local_Stresses does.
int three_points(Details_Local_Stress_Record *r, FILE *list, int level) {
    if (r->sigma_Rd <= 0.001 || r->tau_Rd <= 0.001) return not_possible(r, list);
    // Results per point are printed from level 1 on; at level 0 only the closing line for the
    // whole flange remains.
    FILE *lines = list && level >= 1 ? list : nullptr;
    for (int i = 0; i < 3; ++i) {
        const double sx = r->sigma_x_Ed_i[i] + r->sigma_ux_i[i];
        const double sy = r->sigma_uy_i[i];
        const double tau = r->tau_Ed_i[i];
        if (std::fabs(sx) <= 0.001 && std::fabs(sy) <= 0.001 && std::fabs(tau) <= 0.001) continue;
        const double U_x = snap(std::fabs(sx) / r->sigma_Rd);
        const double U_y = snap(std::fabs(sy) / r->sigma_Rd);
        const double U_t = snap(std::fabs(tau) / r->tau_Rd);
        r->U_i[i] = std::max({r->U_i[i], U_x, U_y, U_t});
        bool equivalent = false;
        double v1 = 0.0, v2 = 0.0, U_v1 = 0.0, U_v2 = 0.0;
        // With sy alone the equivalent stress would be just |sy|, which U_y already covers.
        if (std::fabs(sx) > 0.001 || std::fabs(tau) > 0.001) {
            equivalent = true;
            // v1 leaves the transverse stress out and v2 includes it. Both are judged because a sy
            // of the same sign lowers v2: without shear, sx = 100 and sy = 50 give v1 = 10000 but
            // v2 = 7500, so v1 governs; sy = -50 raises v2 to 17500.
            v1 = sx * sx + 3 * tau * tau;
            v2 = v1 - sx * sy + sy * sy;
            U_v1 = snap(std::sqrt(v1) / r->sigma_Rd);
            r->U_i[i] = std::max(r->U_i[i], U_v1);
            if (v2 > 0.001) {
                U_v2 = snap(std::sqrt(v2) / r->sigma_Rd);
                r->U_i[i] = std::max(r->U_i[i], U_v2);
            } else if (v2 < -0.001) {
                Rec_Line_Red_Message(list, "Vergleichsspannung negativ");
                return 1;
            }
        }
        // Has to come before the jump below, so that a silent call also leaves U_max complete.
        r->U_max = std::max(r->U_max, r->U_i[i]);
        if (!lines) continue;
        OList_Printf(lines, "%s", P);
        OList_Printf(lines, "(%d) ", i);
        if (level == 1) {
            OList_Printf(lines, "╠╬\\x╬r"_cp);
            OList_Printf(lines, " = %.1lf N/mm²"_cp, sx);
            OList_Printf(lines, ",  ╠╬\\y╬r"_cp);
            OList_Printf(lines, " = %.1lf N/mm²"_cp, sy);
            OList_Printf(lines, ",  Í"_cp);
            OList_Printf(lines, " = %.1lf N/mm²"_cp, tau);
            OList_Printf(lines, "\n");
        } else {
            OList_Printf(lines, "Spannungen ╠╬\\x,Ed╬r(%d) = %.1lf N/mm²,  Í╬\\Ed╬r(%d) = %.1lf N/mm²\n%s"_cp, i,
                         r->sigma_x_Ed_i[i], i, tau, P);
            OList_Printf(lines, "Überlagerung "_cp);
            OList_Printf(lines, "╠╬\\x╬r"_cp);
            OList_Printf(lines, " = ╠╬\\x,Ed╬r(%d)+╠╬\\ux,Ed╬r(%d)"_cp, i, i);
            OList_Printf(lines, " = %.1lf N/mm²"_cp, sx);
            OList_Printf(lines, ",  ╠╬\\y╬r"_cp);
            OList_Printf(lines, " = ╠╬\\uy,Ed╬r(%d)"_cp, i);
            OList_Printf(lines, " = %.1lf N/mm²"_cp, sy);
            OList_Printf(lines, ",  Í"_cp);
            OList_Printf(lines, " = Í╬\\Ed╬r(%d)"_cp, i);
            OList_Printf(lines, " = %.1lf N/mm²"_cp, tau);
            OList_Printf(lines, "\n");
        }
        if (std::fabs(sx) > 0.001) {
            OList_Printf(lines, "%sNormalspannung ", P);
            OList_Printf(lines, "╠╬\\x╬r"_cp);
            verdict_tail(lines, std::fabs(sx), "╠╬\\Rd╬r"_cp, r->sigma_Rd, U_x);
        }
        if (std::fabs(sy) > 0.001) {
            OList_Printf(lines, "%sNormalspannung ", P);
            OList_Printf(lines, "╠╬\\y╬r"_cp);
            verdict_tail(lines, std::fabs(sy), "╠╬\\Rd╬r"_cp, r->sigma_Rd, U_y);
        }
        if (std::fabs(tau) > 0.001) {
            OList_Printf(lines, "%sSchubspannung ", P);
            OList_Printf(lines, "Í"_cp);
            verdict_tail(lines, std::fabs(tau), "Í╬\\Rd╬r"_cp, r->tau_Rd, U_t);
        }
        if (equivalent) {
            if (level >= 2) {
                OList_Printf(lines, "%sVergleichsspannung%s ", P, v1 > 0.001 && v2 > 0.001 ? "en" : "");
                OList_Printf(lines, "╠╬\\v1╬r = (╠╬\\x╬r²+3%sÍ²)╬/1/2╬r"_cp, Rec_Times_Sign);
                OList_Printf(lines, " = %.1lf N/mm²"_cp, std::sqrt(v1));
                if (v2 > 0.001) {
                    OList_Printf(lines, ",  ╠╬\\v2╬r = (╠╬\\x╬r²+╠╬\\y╬r²-╠╬\\x╬r%s╠╬\\y╬r+3%sÍ²)╬/1/2╬r"_cp,
                                 Rec_Times_Sign, Rec_Times_Sign);
                    OList_Printf(lines, " = %.1lf N/mm²"_cp, std::sqrt(v2));
                }
                OList_Printf(lines, "\n");
            }
            OList_Printf(lines, "%sVergleichsspannung ", P);
            OList_Printf(lines, "╠╬\\v1╬r"_cp);
            verdict_tail(lines, std::sqrt(v1), "╠╬\\Rd╬r"_cp, r->sigma_Rd, U_v1);
            if (v2 > 0.001) {
                OList_Printf(lines, "%sVergleichsspannung ", P);
                OList_Printf(lines, "╠╬\\v2╬r"_cp);
                verdict_tail(lines, std::sqrt(v2), "╠╬\\Rd╬r"_cp, r->sigma_Rd, U_v2);
            }
        }
        if (r->U_i[i] > 0.001) {
            OList_Printf(lines, "%sAusnutzung ", P);
            OList_Printf(lines, "U╬\\(%d)╬r = %.3lf  %s  1  %s\n"_cp, i, r->U_i[i], sign(r->U_i[i], 1.0),
                         Rec_Verdict_Utilisation_Single(r->U_i[i]));
        }
    }
    if (list && r->U_max > 0.001) {
        if (level >= 1) {
            OList_Printf(list, "%sGesamt: ", P);
        }
        OList_Printf(list, "U = %.3lf  %s  1  %s\n", r->U_max, sign(r->U_max, 1.0),
                     Rec_Verdict_Utilisation_Single(r->U_max));
    }
    return 0;
}

} // namespace

// Prepares a record for a crane load spread in the web under the upper flange. Zeroing comes first
// because it would wipe the defaults; callers must set their inputs after this call for the same
// reason.
int Details_Init_Local_Stresses(Details_Local_Stress_Record *r) {
    if (!r) return 0;
    std::memset(static_cast<void *>(r), 0, sizeof *r);
    r->crane = 1;
    Profile_Clear(&r->section);
    r->local_kind = 1;
    return 0;
}

// Clears results only, so one record can be run repeatedly with some inputs changed between calls.
// On the upper flange any local_kind but 0 adds the local check; on the lower one 1 and 2 select
// the check. Another value there, or an unknown lower_flange, returns 0 with all utilisations at
// 0.
int Details_Local_Stresses(Details_Local_Stress_Record *r, FILE *list, int level) {
    if (!r) return 1;
    r->U_oz = r->U_oxz = r->U_x = r->U_xz = r->U_v = r->U_max = 0.0;
    r->U_i[0] = r->U_i[1] = r->U_i[2] = 0.0;
    if (r->lower_flange == 0) return upper_flange(r, list, level);
    if (r->lower_flange != 1) return 0;
    if (r->local_kind == 1) return flange_resistance(r, list, level);
    if (r->local_kind == 2) return three_points(r, list, level);
    return 0;
}
