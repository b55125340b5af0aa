// Wheel loads on crane-runway girders: effective loaded lengths under a wheel on the rail and on
// the lower flange, the web bending stress of an eccentric wheel and the local bending stresses of
// the lower flange at its three points, each with its derivation in the output list.
#include "details_crane_loads.h"

#include <algorithm>
#include <cmath>

#include "details_checks.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "rec_version.h"
#include "num_constants.h"

namespace {

constexpr double kSqrt2 = 1.4142135623730951;

// Returns the second moment without the flange strip's own share, which the caller adds in both
// cases, and sets *u to the factor in front of the cube root. Any fixing other than
// shear-resistant is treated as a rail that slides on the flange.
double leff_web_second_moment(const Profile_Record *g, const Details_Crane_Record *c, double b_eff,
                              double I_f_eff, double *u) {
    const double t_fo = g->t_o;
    if (c->fixing == DETAILS_FIXING_SHEAR_RESISTANT) {
        // Rail and flange strip act together about their common centroid (depths from the rail top).
        const double A_f = b_eff * t_fo;
        // Depth of the flange centroid below the rail top, with the flange directly under the worn
        // rail.
        const double w = c->h_r + t_fo / 2;
        const double area = c->A_r + A_f;
        // A rail of 50 x 22.5 mm on a strip of 92.5 x 20 mm gives (1125 * 11.25 + 1850 * 32.5) /
        // 2975 = 24.5 mm. Without any area the division is avoided and z stays 0.
        const double z = area > 0 ? (c->A_r * c->h_r / 2 + A_f * w) / area : 0.0;
        *u = 3.25;
        // The rail's own value plus the parallel-axis terms of rail and strip; for the same
        // example about 363400 mm⁴.
        return c->I_yr + c->A_r * (c->h_r / 2 - z) * (c->h_r / 2 - z) + A_f * (w - z) * (w - z);
    }
    *u = c->fixing == DETAILS_FIXING_FLOATING && c->connection_kind == 0 && c->rail_pad ? 4.25 : 3.25;
    // Without shear connection there is no common centroid, so no parallel-axis terms: the caller
    // simply adds the values of rail and flange.
    return c->I_yr;
}

} // namespace

// Returns 0 without a profile or rail record and for a web without thickness. The result does not
// depend on the list; level 1 prints the formula with its value, level 2 also the intermediate
// values.
double Details_Crane_Leff_Web(const Profile_Record *g, const Details_Crane_Record *c, FILE *list, int level) {
    if (!g || !c) return 0.0;
    // The load spreads through rail and flange but cannot reach beyond the top flange: 50 + 22.5 +
    // 20 = 92.5 mm, or b_o if that is smaller.
    const double b_eff = std::min(c->b_r + c->h_r + g->t_o, g->b_o);
    const double I_f_eff = b_eff * g->t_o * g->t_o * g->t_o / 12;
    double u = 3.25;
    const double I = leff_web_second_moment(g, c, b_eff, I_f_eff, &u);
    const double I_sum = I + I_f_eff;
    // mm⁴ over mm leaves mm³, so the cube root is a length. Continuing the example with t_w = 10:
    // the sum is about 425000 mm⁴, the root 34.9 mm and l_eff = 3.25 * 34.9 = 113.4 mm.
    const double l_eff = g->t_w > 0 ? u * std::cbrt(I_sum / g->t_w) : 0.0;
    if (list && level >= 1) {
        const char *P = Rec_Line_Prefix;
        const bool joint = c->fixing == DETAILS_FIXING_SHEAR_RESISTANT;
        if (level >= 2) {
            OList_Printf(list, "%seffektive Breite b╬\\eff╬r = b╬\\r╬r+h╬\\r╬r+t╬\\fo╬r = %.1lf mm  ¾ b╬\\fo╬r\n"_cp, P,
                         b_eff);
            if (joint) {
                OList_Printf(list, "%sTrägheitsmoment der Schiene mit Trägerflansch I╬\\rf╬r = %.2lf cm╬/4╬r\n"_cp, P,
                             I_sum / 10000);
            } else {
                OList_Printf(list,
                             "%seffektives Trägheitsmoment des Trägerflanschs I╬\\f,eff╬r = b╬\\eff╬r%st╬\\fo╬r·/12 = %.2lf cm╬/4╬r\n"_cp,
                             P, Rec_Times_Sign, I_f_eff / 10000);
                OList_Printf(list, "%sTrägheitsmoment der Schiene I╬\\r╬r = %.2lf cm╬/4╬r\n"_cp, P, c->I_yr / 10000);
            }
            // Only level 2 starts a new line here; at level 1 the formula continues the line the
            // caller has begun.
            OList_Printf(list, "%seffektive Länge "_cp, P);
        }
        OList_Printf(list, "l╬\\eff╬r = %.2lf%s("_cp, u, Rec_Times_Sign);
        OList_Printf(list, "%s", joint ? "I╬\\rf╬r"_cp : "(I╬\\r╬r+I╬\\f,eff╬r)"_cp);
        OList_Printf(list, "/t╬\\w╬r)╬/1/3╬r = %.1lf mm\n"_cp, l_eff);
    }
    return l_eff;
}

namespace {

// Here mn is the sum m + n. It depends on the profile alone, while the wheel position n only
// shifts the split between the two parts.
struct Flange_Geometry {
    double mn, m, n;
};

// The line start of a printed l_eff formula, worded at level 2 (after the case's heading).
void formula_start(FILE *list, int level) {
    OList_Printf(list, "%s", Rec_Line_Prefix);
    if (level >= 2) OList_Printf(list, "effektive Länge "_cp);
}

// The caller passes in which formula it used, so that the printed one cannot differ from the
// calculated one.
void print_away_from_ends(FILE *list, int level, const Flange_Geometry &f, double x_w, double l_eff, bool full) {
    const char *P = Rec_Line_Prefix;
    const char *T = Rec_Times_Sign;
    const double four = 4 * kSqrt2 * f.mn;
    if (level >= 2) {
        OList_Printf(list,
                     "%sRad außerhalb der Trägerendbereiche für x╬\\w╬r = %.1lf mm %s 4%s2╬/1/2╬r%s(m+n) = %.1lf mm\n"_cp,
                     P, x_w, OList_Compare_Sign(x_w, four), T, T, four);
    }
    formula_start(list, level);
    if (full) {
        OList_Printf(list, "l╬\\eff╬r = 4%s2╬/1/2╬r%s(m+n) = %.1lf mm"_cp, T, T, l_eff);
        if (level >= 2) OList_Printf(list, ",  m = %.1lf mm, n = %.1lf mm", f.m, f.n);
    } else {
        OList_Printf(list, "l╬\\eff╬r = 2%s2╬/1/2╬r%s(m+n) + x╬\\w╬r/2 = %.1lf mm"_cp, T, T, l_eff);
        if (level >= 2) OList_Printf(list, ",  m = %.1lf mm, n = %.1lf mm, x╬\\w╬r = %.1lf mm"_cp, f.m, f.n, x_w);
    }
    OList_Printf(list, "\n");
}

// Length for a wheel clear of the girder ends. From a wheel spacing of 4√2(m+n) on, the full
// length counts; below that, neighbouring wheels share the flange and the length shrinks with x_w.
double away_from_ends(const Flange_Geometry &f, double x_w, FILE *list, int level) {
    const bool full = x_w >= 4 * kSqrt2 * f.mn;
    // Both branches meet at the limit. With m+n = 100 the limit is 565.7 mm; a spacing of 400 mm
    // gives 282.8 + 200 = 482.8 mm.
    const double l_eff = full ? 4 * kSqrt2 * f.mn : 2 * kSqrt2 * f.mn + x_w / 2;
    if (list && level >= 1) print_away_from_ends(list, level, f, x_w, l_eff, full);
    return l_eff;
}

double at_buffer_stop(const Flange_Geometry &f, double x_w, double x_e, FILE *list, int level) {
    const char *P = Rec_Line_Prefix;
    const char *T = Rec_Times_Sign;
    const double limit = 2 * kSqrt2 * f.mn;
    const double r = x_e / f.m;
    // Divides by m through r, which is why the caller rejects m <= 0 beforehand. With m+n = 100, m
    // = 80 and x_e = 200, r is 2.5 and L_b = 200 * (2.5 + 2.693) = 1038.5 mm.
    const double L_b = 2 * f.mn * (r + std::sqrt(1 + r * r));
    const bool near = x_w < x_e + limit;
    const double cap = near ? x_e + kSqrt2 * f.mn : kSqrt2 * f.mn + (x_e + x_w) / 2;
    const double l_eff = std::min(L_b, cap);
    if (list && level >= 1) {
        if (level >= 2) {
            OList_Printf(list,
                         "%sRad im Abstand x╬\\e╬r = %.1lf mm ¾ 2%s2╬/1/2╬r%s(m+n) = %.1lf mm von einem Prellbock am Trägerende\n"_cp,
                         P, x_e, T, T, limit);
        }
        formula_start(list, level);
        OList_Printf(list, "l╬\\eff╬r = 2%s(m+n)%s(x╬\\e╬r/m+(1+(x╬\\e╬r/m)²)╬/1/2╬r = %.1lf mm"_cp, T, T, L_b);
        if (cap < L_b) {
            if (near)
                OList_Printf(list, "  >  2╬/1/2╬r%s(m+n)+x╬\\e╬r = %.1lf mm = l╬\\eff╬r"_cp, T, cap);
            else
                OList_Printf(list, "  >  2╬/1/2╬r%s(m+n)+(x╬\\w╬r+x╬\\e╬r)/2 = %.1lf mm = l╬\\eff╬r"_cp, T, cap);
        }
        if (level >= 2)
            OList_Printf(list,
                         "\n%s  m = %.1lf mm, n = %.1lf mm (für x╬\\w╬r = %.1lf mm %s 2%s2╬/1/2╬r%s(m+n)+x╬\\e╬r = %.1lf mm)"_cp,
                         P, f.m, f.n, x_w, OList_Compare_Sign(x_w, x_e + limit), T, T, x_e + limit);
        OList_Printf(list, "\n");
    }
    return l_eff;
}

// Length for a wheel near a supported flange end. It divides by x_e, so the caller has to exclude
// a distance of zero.
double at_supported_end(const Flange_Geometry &f, double x_w, double x_e, FILE *list, int level) {
    const char *P = Rec_Line_Prefix;
    const char *T = Rec_Times_Sign;
    const double limit = 2 * kSqrt2 * f.mn;
    // Serves both as the length of a wheel undisturbed by its neighbour and as the spacing from
    // which that holds. With m+n = 100 and x_e = 200: 282.8 + 200 + 100 = 582.8 mm.
    const double L_s = limit + x_e + 2 * f.mn * f.mn / x_e;
    const bool near = x_w < L_s;
    // At x_w = L_s the reduced formula equals L_s, so there is no jump. For x_w = 400 the example
    // gives 141.4 + 300 + 50 = 491.4 mm.
    const double l_eff = near ? kSqrt2 * f.mn + (x_e + x_w) / 2 + f.mn * f.mn / x_e : L_s;
    if (list && level >= 1) {
        if (level >= 2) {
            OList_Printf(list,
                         "%sRad im Abstand x╬\\e╬r = %.1lf mm ¾ 2%s2╬/1/2╬r%s(m+n) = %.1lf mm vom gestützten, gelagerten Flanschende\n"_cp,
                         P, x_e, T, T, limit);
        }
        formula_start(list, level);
        if (near)
            OList_Printf(list, "l╬\\eff╬r = 2╬/1/2╬r%s(m+n)+(x╬\\e╬r+x╬\\w╬r)/2+(m+n)²/x╬\\e╬r = %.1lf mm"_cp, T, l_eff);
        else
            OList_Printf(list, "l╬\\eff╬r = 2%s2╬/1/2╬r%s(m+n)+x╬\\e╬r+2%s(m+n)²/x╬\\e╬r = %.1lf mm"_cp, T, T, T, l_eff);
        if (level >= 2)
            OList_Printf(list,
                         "\n%s  m = %.1lf mm, n = %.1lf mm (für x╬\\w╬r = %.1lf mm %s 2%s2╬/1/2╬r%s(m+n)+x╬\\e╬r+2%s(m+n)²/x╬\\e╬r = %.1lf mm)"_cp,
                         P, f.m, f.n, x_w, OList_Compare_Sign(x_w, L_s), T, T, T, L_s);
        OList_Printf(list, "\n");
    }
    return l_eff;
}

} // namespace

// Positions: 0 unsupported flange end, 1 away from the ends, 2 at a buffer stop, 3 at a supported
// end. A result of -1 means that no length can be given, so the caller must test for it before
// dividing a load by the length.
double Details_Crane_Leff_Flange(const Profile_Record *g, int position, double n, double x_w, double x_e, FILE *list,
                                 int level) {
    if (!g || position < 0 || position > 3) return -1.0;
    // From here on a non-null list implies at least level 1.
    if (level < 1) list = nullptr;
    const char *P = Rec_Line_Prefix;
    const char *T = Rec_Times_Sign;
    // Root radius of a rolled section, or the leg √2 * a of a fillet weld with throat a.
    const double s = g->rolled ? g->r_bottom : kSqrt2 * g->a_bottom;
    Flange_Geometry f;
    // Flange outstand less 0.8 of the radius or weld leg. With b_u = 300, t_w = 11 and r = 27:
    // 144.5 - 21.6 = 122.9 mm; a wheel at n = 30 leaves m = 92.9 mm.
    f.mn = (g->b_u - g->t_w) / 2 - 0.8 * s;
    f.n = n;
    f.m = f.mn - n;
    // Needs neither x_w nor x_e, so it returns before the distance checks; the example gives 245.8
    // mm.
    if (position == 0) {
        const double l_eff = 2 * f.mn;
        if (list) {
            if (level >= 2) OList_Printf(list, "%sRad an einem ungestützten Flanschende\n"_cp, P);
            formula_start(list, level);
            OList_Printf(list, "l╬\\eff╬r = 2%s(m+n) = %.1lf mm"_cp, T, l_eff);
            if (level >= 2) OList_Printf(list, ",  m = %.1lf mm, n = %.1lf mm", f.m, f.n);
            OList_Printf(list, "\n");
        }
        return l_eff;
    }
    if (position == 1) return away_from_ends(f, x_w, list, level);
    // A wheel at a girder end.
    const double limit = 2 * kSqrt2 * f.mn;
    // Too small an end distance is reported but does not stop the calculation. The tolerance of
    // 0.001 mm keeps a distance entered as exactly b_u from being reported because of rounding.
    if (x_e < g->b_u - 0.001) {
        if (list)
            OList_Printf(list,
                         "%sMindestabstand des Kranbahnrads zum Trägerende nicht eingehalten x╬\\e╬r = %.1lf mm %s b╬\\fu╬r = %.1lf mm %s\n"_cp,
                         P, x_e, OList_Compare_Sign(x_e, g->b_u), g->b_u, Rec_Verdict_Purple_Marks());
    } else if (x_e > limit + 0.001) {
        // Far enough from the end: the wheel counts as one away from the girder ends.
        if (list && level >= 2)
            OList_Printf(list,
                         "%sx╬\\e╬r = %.1lf mm %s 2%s2╬/1/2╬r%s(m+n) = %.1lf mm  ê  Berechnung für Rad außerhalb der Trägerendbereiche\n"_cp,
                         P, x_e, OList_Compare_Sign(x_e, limit), T, T, limit);
        return away_from_ends(f, x_w, list, level);
    }
    // Shields the divisions by x_e and by m in the two end cases. An x_e above the limit can still
    // arrive here, because the branch with the message does not divert to the case away from the
    // ends.
    if (x_e <= 0.001 || x_e >= limit + 0.001 || f.m <= 0) return -1.0;
    return position == 2 ? at_buffer_stop(f, x_w, x_e, list, level) : at_supported_end(f, x_w, x_e, list, level);
}

namespace {

// sinh²x / (sinh 2x - 2x) for x > 0 without overflow for large x and without cancellation for
// small x; it tends to 1/2 for large x.
double web_bending_ratio(double x) {
    if (x < 0.5) {
        // sinh 2x - 2x as its series (2x)³/3! + (2x)⁵/5! + ...
        const double y = 2 * x;
        double term = y * y * y / 6, sum = 0.0;
        // The first pass always has a positive term against a sum of 0; later the loop ends once a
        // term no longer changes the sum in double precision, with k < 60 as a backstop.
        for (int k = 3; term > 1e-18 * sum && k < 60; k += 2) {
            sum += term;
            // Steps from y^k/k! to the next odd power: for k = 3, y³/6 * y²/(4 * 5) = y⁵/120.
            term *= y * y / ((k + 1) * (k + 2));
        }
        const double sh = std::sinh(x);
        return sh * sh / sum;
    }
    // Numerator and denominator times e^-2x.
    const double e2 = std::exp(-2 * x);
    // This is sinh²x * e^-2x. For large x it tends to 1/4 and the denominator below to 1/2, hence
    // the ratio 1/2, where sinh itself would overflow.
    const double num = (1 - e2) * (1 - e2) / 4;
    const double den = (1 - e2 * e2) / 2 - 2 * x * e2;
    return num / den;
}

} // namespace

// Works in N and mm. 0 means no bending to consider or no usable section, -1 a missing length a;
// otherwise the stress carries the sign of e_y.
double Details_Web_Bending_Stress(const Profile_Record *g, double e_y, double a, double F,
                                  const Details_Crane_Record *crane, FILE *list, int level) {
    if (!g) return 0.0;
    // An eccentricity within half the web thickness causes no web bending here; exactly t_w/2
    // already counts, thanks to the tolerance.
    if (F <= 0.1 || std::fabs(e_y) <= g->t_w / 2 - 0.001) return 0.0;
    // Must precede x, which divides by a.
    if (a < 0.001) return -1.0;
    const double h_w = g->h - g->t_o - g->t_u;
    const double x = kPi * h_w / a;
    if (x <= 0.0 || g->t_w <= 0) return 0.0;
    // Torsion constant of the top flange as a thin rectangle. The rail adds its own only when it
    // is fixed in shear; a floating rail does not help.
    double I_T = g->b_o * g->t_o * g->t_o * g->t_o / 3;
    if (crane && crane->fixing == DETAILS_FIXING_SHEAR_RESISTANT) I_T += crane->I_tr;
    if (I_T <= 0) return 0.0;
    const double t_w = g->t_w;
    // For a = 2000, h_w = 560, t_w = 10 and I_T = 300 * 20³ / 3 = 800000, x is 0.880 and the ratio
    // 0.940, so eta = √(1.875 * 0.940) = 1.328.
    const double eta = std::sqrt(0.75 * a * t_w * t_w * t_w / I_T * web_bending_ratio(x));
    const double M_T = F * e_y;
    // With F = 100000 N and e_y = 25 mm the first factor is 75 N/mm²; times 1.328 * tanh(1.328)
    // this gives about 86.5 N/mm².
    const double sigma = 6 * M_T / (a * t_w * t_w) * eta * std::tanh(eta);
    if (list && level >= 1) {
        const char *P = Rec_Line_Prefix;
        const char *T = Rec_Times_Sign;
        if (level >= 2) {
            OList_Add_Space_Before(0.3);
            OList_Printf(list, "%s", P);
            OList_Printf(list, "╬_"_cp);
            OList_Printf(list, "Stegbiegespannung");
            OList_Printf(list, "\n%s", P);
        } else {
            OList_Printf(list, "%s", P);
            OList_Printf(list, "Stegbiegespannung");
            OList_Printf(list, ": ");
        }
        OList_Printf(list, "M╬\\T,Ed╬r = F╬\\z,Ed╬r%se╬\\y╬r = %.2lf kNm  ê  ╠╬\\T╬r"_cp, T, M_T / 1000000);
        if (level >= 2) OList_Printf(list, " = (6%sM╬\\T,Ed╬r)/(a%st╬\\w╬r²)%s┴%stanh(┴)"_cp, T, T, T, T);
        OList_Printf(list, " = %.1lf N/mm²"_cp, sigma);
        // Level 2 closes the block with a newline; at level 1 the line is left open for the caller
        // to continue or end.
        if (level >= 2) {
            OList_Printf(list, "\n%smit ", P);
            OList_Printf(list, "F╬\\z,Ed╬r = %.1lf kN"_cp, F / 1000);
            OList_Printf(list,
                         ",  ┴ = ((0.75%sa%st╬\\w╬r·)/I╬\\T╬r %s sinh²(╔%sh╬\\w╬r/a)/(sinh(2%s╔%sh╬\\w╬r/a)-2%s╔%sh╬\\w╬r/a))╬/0.5╬r = %.3lf"_cp,
                         T, T, T, T, T, T, T, T, eta);
            OList_Printf(list, ",  I╬\\T╬r = %.2lf cm╬/4╬r\n"_cp, I_T / 10000);
        }
    }
    return sigma;
}

namespace {

// EN 1993-6 Table 6.1, parallel flanges: constant, linear, factor and exponent of c_x0..2, c_y0..2.
constexpr double kLowerFlangeCoefficients[6][4] = {
    {0.05, -0.58, 0.148, 3.015},    {2.23, -1.49, 1.39, -18.33},    {0.73, -1.58, 2.91, -6.0},
    {-2.11, 1.977, 0.0076, 6.53},   {10.108, -7.408, -10.108, -1.364}, {0.0, 0.0, 0.0, 0.0},
};

} // namespace

// Fills three longitudinal and three transverse stresses, one pair per flange point. They keep the
// sign of F, since only its amount is tested. A non-zero end selects the unstiffened flange end,
// which changes the transverse values alone.
void Details_Lower_Flange_Stresses(const Profile_Record *g, double n, double a_R, double F, int end,
                                   double sigma_ux[3], double sigma_uy[3], FILE *list, int level) {
    // Cleared before any test, so that an early return leaves zeros and no old values; both arrays
    // must therefore exist even without a profile.
    for (int i = 0; i < 3; ++i) sigma_ux[i] = sigma_uy[i] = 0.0;
    // Also keeps t_u² and b_u - t_w, the two divisors below, away from zero.
    if (!g || std::fabs(F) < 0.1 || g->t_u <= 0 || g->b_u - g->t_w <= 0) return;
    if (level < 1) list = nullptr;
    const char *P = Rec_Line_Prefix;
    // Wheel position as a share of one flange outstand: n = 30 with b_u = 300 and t_w = 11 gives
    // 60 / 289 = 0.208.
    const double mu = 2 * n / (g->b_u - g->t_w);
    const double per_t2 = F / (g->t_u * g->t_u);
    double c[6];
    for (int k = 0; k < 6; ++k) {
        const double *t = kLowerFlangeCoefficients[k];
        // At mu = 0 the second row gives 2.23 + 1.39 = 3.62; with F = 20000 N and t_u = 20 mm,
        // F/t_u² is 50 and the stress 181 N/mm². The last row is all zeros, so away from an end
        // the transverse stress at point 2 is 0.
        c[k] = t[0] + t[1] * mu + t[2] * std::exp(t[3] * mu);
    }
    // One value for all three points: at mu = 0 and F/t_u² = 50 it is 280 N/mm².
    const double sigma_end = (5.6 - 3.225 * mu - 2.8 * mu * mu * mu) * per_t2;
    for (int i = 0; i < 3; ++i) {
        sigma_ux[i] = c[i] * per_t2;
        sigma_uy[i] = end ? sigma_end : c[3 + i] * per_t2;
    }
    // Has to stay ahead of the doubling below: these lines show the stresses of a single wheel,
    // which match the printed coefficients.
    if (list && level >= 2) {
        OList_Printf(list, "%sVertikallast F╬\\z,Ed╬r = %.1lf kN\n"_cp, P, F / 1000);
        for (int i = 0; i < 3; ++i) {
            OList_Printf(list, "%s╠╬\\ux,Ed╬r'(%d) = %.1lf N/mm²  mit c╬\\x%d╬r = %.3lf"_cp, P, i, sigma_ux[i], i, c[i]);
            if (!end)
                OList_Printf(list, ",  ╠╬\\uy,Ed╬r'(%d) = %.1lf N/mm²  mit c╬\\y%d╬r = %.3lf"_cp, i, sigma_uy[i], i,
                             c[3 + i]);
            OList_Printf(list, "\n");
        }
        if (end)
            OList_Printf(list,
                         "%sunverstärkter Unterflansch: ╠╬\\uy,Ed╬r'(0) = ╠╬\\uy,Ed╬r'(1) = ╠╬\\uy,Ed╬r'(2) = %.1lf N/mm²\n"_cp,
                         P, sigma_end);
    }
    // Two wheels close together: their stresses superpose.
    const double close = 1.5 * g->b_u - 0.001;
    if (a_R < close)
        for (int i = 0; i < 3; ++i) {
            sigma_ux[i] *= 2;
            sigma_uy[i] *= 2;
        }
    if (list && level >= 2) {
        OList_Printf(list, "%slokale Spannungen:\n", P);
        if (a_R > 0.001 && a_R < close)
            OList_Printf(list,
                         "%s╬Sa╬\\R╬r╬S = %.1lf mm < 1.5 b╬\\fu╬r╬S = %.1lf mm:  Spannungen werden überlagert (verdoppelt)\n"_cp,
                         P, a_R, 1.5 * g->b_u);
    }
    // The final values, doubled where that applied, appear from level 1 on and are the same
    // numbers the caller receives in the arrays.
    if (list) {
        OList_Printf(list, "%s╠╬\\ux,Ed╬r(0) = %.1lf N/mm²,  ╠╬\\ux,Ed╬r(1) = %.1lf N/mm²,  ╠╬\\ux,Ed╬r(2) = %.1lf N/mm²\n"_cp,
                     P, sigma_ux[0], sigma_ux[1], sigma_ux[2]);
        OList_Printf(list, "%s╠╬\\uy,Ed╬r(0) = %.1lf N/mm²,  ╠╬\\uy,Ed╬r(1) = %.1lf N/mm²,  ╠╬\\uy,Ed╬r(2) = %.1lf N/mm²\n"_cp,
                     P, sigma_uy[0], sigma_uy[1], sigma_uy[2]);
    }
}
