// Plastic N/M/V interaction of I sections and rings: the limit moment under a normal and a shear
// force for the five section cases, the utilisation and the error of a force beyond the section's
// plastic capacity. A capacity of zero gives the ratio 1000, never inf or NaN.
#include "xs_interaction.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kNoCapacity = 1000.0;

// a / b for a positive capacity b; 1000 when a load meets no capacity.
double ratio(double a, double b) {
    // Zero, negative and NaN capacities all fail this test, so there is no division by zero.
    if (b > 0) return a / b;
    return a > 0 ? kNoCapacity : 0.0;
}

// A case fills either the limit moment with its two ratios or the error with its ratio and limit;
// U is formed from one set or the other.
struct Outcome {
    int error;        // 0 success
    double limit;     // M_gr before its sign
    double n, v;      // the normal-force and shear ratios for U
    double err_ratio, err_limit;
};

Outcome fail(int e, double r, double limit = 1.0) { return Outcome{e, 0, 0, 0, r, limit}; }

// The factors 1.136, 1.111 and 1.25 are 1/0.88, 1/0.9 and 1/0.8, the moment coefficients of linear
// interaction conditions solved for M. At small shear the branches meet at nr = 0.1, where (1 -
// 0.1) / 0.9 = 1 gives the full plastic moment.
Outcome case1(const double *p, double n, double v) {
    const double f = p[4];
    const double nr = ratio(n, f * p[0]), vr = ratio(std::sqrt(3.0) * v, f * p[1] * p[2]);
    const double mpl = f * p[3];
    double mgr;
    if (nr <= 0.1) {
        if (vr > 1) return fail(2, vr, 0.9);
        mgr = vr <= 0.33 ? mpl : mpl * (1 - 0.37 * vr) * 1.1363636363636365;
    } else {
        // The normal force is tested before the shear, so error 1 wins when both exceed their
        // capacity.
        if (nr > 1) return fail(1, nr);
        if (vr > 1) return fail(2, vr, 0.9);
        mgr = vr <= 0.33 ? mpl * (1 - nr) * 1.1111111111111112 : 1.25 * mpl * (1 - 0.89 * nr - 0.33 * vr);
    }
    return Outcome{0, mgr, nr, vr, 0, 0};
}

Outcome case2(const double *p, double N, double M, double v) {
    const double f = p[4];
    // The sign of M decides which flange is a, so one set of formulas serves both bending
    // directions.
    const double a = M >= 0 ? p[1] : p[0], b = M >= 0 ? p[0] : p[1];
    const double vr = ratio(std::sqrt(3.0) * v, f * p[2]);
    if (vr > 1) return fail(2, vr);
    const double aw_area = vr <= 0.33333 ? p[2] : p[2] * std::sqrt(1 - vr * vr);
    const double at = aw_area + p[0] + p[1];
    const double npl = f * at;
    // Compression is positive in x, hence the minus. A force without capacity becomes 1000 in size
    // and ends in error 3.
    const double x = npl > 0 ? -N / npl : (N != 0 ? (N < 0 ? kNoCapacity : -kNoCapacity) : 0.0);
    if (std::fabs(x) > 1) return fail(3, std::fabs(x));
    const double aa = a / at, ab = b / at, aw = aw_area / at, m0 = p[3] * npl;
    double mgr;
    // The neutral axis lies in flange a, in flange b or in the web, and the three forms agree at
    // the borders. With aa = ab = aw = 1/3 and x = 0 the web form gives 0.5 - 0.0833 = 0.4167 m0,
    // which is 1/3 from the flanges and 1/12 from the web.
    if (x >= 1 - 2 * aa)
        mgr = m0 * (ab + aw / 2) * (1 - x);
    else if (x <= 2 * ab - 1)
        mgr = m0 * (x + 1) * (aw / 2 + aa);
    else
        mgr = m0 * ((ab + aw / 2) * (1 - x) + (x - 1 + 2 * aa) * (1 - 2 * aa - x) / (4 * aw));
    return Outcome{0, mgr, std::fabs(x), vr, 0, 0};
}

Outcome case3(const double *p, double n, double v) {
    const double f = p[4];
    const double vr = ratio(std::sqrt(3.0) * v, f * p[1]);
    double as = p[1], a_red = p[0];
    if (vr > 0.33333) {
        if (vr > 1) return fail(2, vr);
        const double r = std::sqrt(1 - vr * vr);
        as = p[1] * r;
        // Shear takes area from the web alone, so the total drops by A_S (1 - r).
        a_red = p[0] + p[1] * (r - 1);
    }
    const double npl = f * a_red;
    const double nr = ratio(n, npl);
    if (nr > 1) return fail(1, nr);
    const double a = a_red > 0 ? as / a_red : 0;
    const double mpl = p[2] * npl * (2 - a) / 4;
    double mgr;
    // Without a web a is 0 and nr = 0 would give 0 / 0, hence the inner test. Both branches meet
    // at nr = a: for a = 0.4 each gives 0.75 mpl.
    if (nr <= a)
        mgr = nr > 0 ? mpl * (1 + nr * nr / ((1 - a) * (1 - a) - 1)) : mpl;
    else
        mgr = mpl * (1 - nr) / (1 - a / 2);
    return Outcome{0, mgr, nr, vr, 0, 0};
}

Outcome case4(const double *p, double n, double v) {
    const double f = p[4];
    const double vr = ratio(v * 0.8660254037844385, f * p[0]);
    if (vr > 1) return fail(2, vr);
    const double r = vr <= 0.25 ? 1.0 : std::sqrt(1 - vr * vr);
    const double a_red = p[1] + 2 * r * p[0];
    const double npl = f * a_red;
    const double nr = ratio(n, npl);
    // The bound below 1 also protects the division by a - 1: without flange area a is 1, and nr >
    // a can then not hold.
    if (nr > 0.999) return fail(1, nr);
    const double a = a_red > 0 ? p[1] / a_red : 0;
    const double mpl = npl * (1 - a) * p[2] / 4;
    double mgr = mpl;
    if (nr > a) {
        // Up to nr = a the web alone carries the normal force. Beyond it k is the flanges' share:
        // a = 0.2 and nr = 0.6 give k = 0.5 and 0.75 mpl.
        const double k = 1 + (1 - nr) / (a - 1);
        mgr = mpl * (1 - k * k);
    }
    // W_el is in cm3, so 1e-6 converts it to m3 and the cap is 1.25 times the elastic moment.
    return Outcome{0, std::min(mgr, 1.25e-6 * f * p[5]), nr, vr, 0, 0};
}

Outcome case5(const double *p, double n, double m, double v) {
    const double f = p[4];
    const double vr = ratio(v * 0.8660254037844385, f * p[0] * p[1]);
    if (vr > 1) return fail(2, vr);
    const double r = vr <= 0.25 ? 1.0 : std::sqrt(1 - vr * vr);
    const double npl = kPi * p[0] * p[1] * f * r;
    const double nr = ratio(n, npl);
    if (nr > 1) return fail(1, nr);
    const double mpl = npl * p[0] / kPi;
    const double mr = ratio(m, mpl);
    // The moment is held against the capacity without normal force here; the reduced limit only
    // sets the exceeded flag later.
    if (mr > 1) return fail(4, mr);
    return Outcome{0, std::min(mpl * std::cos(kPi / 2 * nr), 1.25e-6 * f * p[5]), nr, vr, 0, 0};
}

}  // namespace

const char *XsCheck_Interaction_Title(int c) {
    switch (c) {
    case 1: return "  Biegung um y-Achse - doppeltsymmetrische I-Profile";
    case 2: return "  Biegung um y-Achse - einfachsymmetrisch";
    case 3: return "  Biegung um y-Achse - doppeltsymmetrisch";
    case 4: return "  Biegung um z-Achse - doppeltsymmetrisch";
    case 5: return "  Biegung um y- und z-Achse - Kreisring";
    default: return "?????";
    }
}

int XsCheck_Interaction_I(const XsCheck_Code_Word *, double N, double M, double V, const double *p, int icase,
                          double *M_gr, int *exceeded, double *U, double *error) {
    if (icase < 1 || icase > 5 || !p) {
        if (U) *U = 0;
        return -1;
    }
    double mgr_local, u_local;
    int ex_local;
    if (!M_gr) M_gr = &mgr_local;
    if (!U) U = &u_local;
    if (!exceeded) exceeded = &ex_local;
    *U = -1, *exceeded = 0, *M_gr = M;
    const double n = std::fabs(N), m = std::fabs(M), v = std::fabs(V);
    Outcome o{};
    switch (icase) {
    case 1: o = case1(p, n, v); break;
    case 2: o = case2(p, N, M, v); break;
    case 3: o = case3(p, n, v); break;
    case 4: o = case4(p, n, v); break;
    default: o = case5(p, n, m, v); break;
    }
    // On an error M_gr keeps the input moment and exceeded stays 0, so callers must look at the
    // return value. A case 1 shear ratio of 1.08 gives U = 1.08 / 0.9 = 1.2.
    if (o.error) {
        *U = o.err_ratio / o.err_limit;  // the shear of case 1 counts against 0.9
        if (error) error[0] = o.err_ratio, error[1] = o.err_limit;
        return o.error;
    }
    if (o.limit < m) *exceeded = 1;
    *M_gr = XsCheck_Sign(o.limit, M);
    const double um = m > 0 ? ratio(m, std::fabs(*M_gr)) : 0.0;
    *U = std::max({um, o.n, o.v});
    // A utilisation of exactly 1 already counts as exceeded, also when the normal force or the
    // shear governs.
    if (*U >= 1) *exceeded = 1;
    return 0;
}

double XsCheck_Sign(double a, double b) { return b >= 0 ? std::fabs(a) : -std::fabs(a); }
