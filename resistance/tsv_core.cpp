// The partial-internal-forces method: the forces of a section split among a plate model of two
// flanges and a web (or one tube, round or rectangle), each plate's shear and its reduced yield
// strength, the flanges' lateral bending, and the normal-force and moment ranges that remain.
#include "plastic_methods.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kSqrt3 = 1.7320508075688772;

// The utilisation of a value n against the range [a, b] about its middle (a <= 0 <= b): the side
// that n lies on; a bound of zero on the acting side means no capacity.
double range_utilisation(double a, double n, double b) {
    // The quotient of two negatives is positive: n = -50 against a = -100 gives 0.5.
    if (n < 0) return a < 0 ? n / a : TSV_NO_CAPACITY;
    if (n > 0) return b > 0 ? n / b : TSV_NO_CAPACITY;
    return (a == 0 && b == 0) ? TSV_NO_CAPACITY : 0.0;
}

// A value over its capacity; a capacity of zero gives the no-capacity marker.
double over_capacity(double value, double capacity) {
    return capacity > 0 ? value / capacity : TSV_NO_CAPACITY;
}

// The moment the web carries with the normal force x within +-n_pl: (h/4)(n_pl^2 - x^2)/n_pl
// (none without capacity).
double web_moment(double h, double x, double n_pl) { return n_pl > 0 ? h / 4 * (n_pl * n_pl - x * x) / n_pl : 0.0; }

// The last four members start at zero and are filled in by plates(). An absent plate keeps a zero
// area and torsion constant, so loops over all three plates may include it.
struct Plate {
    bool present;
    double y, z, b, t;  // centre, width (the web: its height), thickness
    double area, it, v, mxp;
};

// Ring of outer diameter h_w and wall t_w, checked in the order shear, normal force, moment. An
// overloaded stage returns early and leaves r.u at the 0 from Tsv_Fresh_Result, so TSV_FINAL, not
// r.u, tells whether the check was completed.
void circular(const Tsv_Geometry &g, double f, double vy, double vz, double n, double mxp, double my0, double mz0,
              Tsv_Result &r) {
    const double h = g.h_w, t = g.t_w;
    // Written as a negated condition so that NaN dimensions are turned away as well.
    if (!(t > 0 && h > 0 && h > t)) return;
    r.flags = TSV_CIRCULAR | TSV_WEB | TSV_COMPUTED;
    const double v = std::hypot(vy, vz), m = std::hypot(my0, mz0);
    r.v_s = v, r.mxp_s = mxp, r.n = n, r.my_c = m, r.my_s = m;
    const double ra = h / 2, ri = ra - t;
    // Both leave out π: the area is π·a, the plastic torsion modulus 2π/3·c and the plastic
    // bending modulus 4/3·c. Radii 10 and 8 give a = 36 and c = 488.
    const double a = ra * ra - ri * ri, c = ra * ra * ra - ri * ri * ri;
    const double tau = (a != 0 ? v / (2 * a) : 0.0) + (c != 0 ? 1.5 * std::fabs(mxp) / (kPi * c) : 0.0);
    const double tau_r = f / kSqrt3;
    r.f = f, r.tau_r = tau_r;
    double rho = 1, u_tau = 0;
    if (tau_r != 0) {
        u_tau = tau * kSqrt3 / f;
        r.u_tau = r.u_tau_s = u_tau;
        // Must come before the root, whose argument would turn negative. A shear utilisation of
        // 0.6 leaves 0.8 of the yield strength for normal force and bending.
        if (u_tau > 1) return;
        rho = std::sqrt(1 - u_tau * u_tau);
    } else {
        r.u_tau = r.u_tau_s = 0;
    }
    r.rho_s = rho;
    r.flags |= TSV_SHEAR_PASSED;
    const double n_pl = kPi * f * a * rho;
    r.ns_min = r.n_min = -n_pl, r.ns_max = r.n_max = n_pl;
    const double u_n = over_capacity(std::fabs(n), n_pl);
    r.u_n = u_n;
    if (u_n > 1) return;
    const double m_pl = 4.0 / 3.0 * f * rho * c;
    // Moment capacity beside the normal force: the full m_pl at u_n = 0, 0.866 of it at u_n = 1/3
    // and none at u_n = 1.
    const double m_lim = m_pl * std::sin((1 - u_n) * kPi / 2);
    r.m_min = r.ms_min = -m_lim, r.m_max = r.ms_max = m_lim;
    const double mm = over_capacity(m, m_pl);
    // Inverse of the sine interaction: on the limit curve, m/m_pl = 0.866 with u_n = 1/3 gives 2/3
    // + 1/3 = 1. Beyond m_pl the arcsine does not exist, so the ratio itself is used.
    const double arc = mm <= 1 ? std::asin(mm) : mm;
    r.u_my = std::max(2 / kPi * arc + u_n, mm);
    r.u = std::max({r.u_my, u_tau, u_n, 0.0});
    r.flags = TSV_FINAL | TSV_CIRCULAR | TSV_WEB | TSV_COMPUTED | TSV_STAGES;
}

// Has no early return between the stages: the utilisations are combined even when one of them
// exceeds 1, and shear enters the final value instead of reducing the strength.
void rectangle(const Tsv_Geometry &g, double f, double vy, double vz, double n, double mxp, double my0, double mz0,
               Tsv_Result &r) {
    const double h = g.h_w, t = g.t_w;
    if (!(t > 0 && h > 0)) return;
    const double v = std::hypot(vy, vz);
    r.v_s = v, r.mxp_s = mxp, r.n = n, r.msa_o = r.msa_u = mz0, r.my_c = r.my_s = my0;
    const double a = h * t, l = std::max(h, t), s = std::min(h, t);
    const bool upright = t <= h;
    // m1 is the moment that bends over the longer side, m2 the one over the shorter, so the
    // formulas below serve upright and flat rectangles alike.
    const double m1 = upright ? my0 : mz0, m2 = upright ? mz0 : my0;
    const double tau_v = v / a;
    const double div = s * s * (2 * l - s);
    const double tau_t = div != 0 ? 2 * std::fabs(mxp) / div : 0.0;
    const double u_tau = f != 0 ? kSqrt3 / f * (tau_t + std::hypot(tau_v, tau_t)) : 0.0;
    r.u_tau = r.u_tau_s = u_tau;
    r.f = f, r.tau_r = f / kSqrt3, r.rho_s = 1;
    const double n_pl = f * a;
    r.ns_min = r.n_min = -n_pl, r.ns_max = r.n_max = n_pl;
    const double u_n = over_capacity(std::fabs(n), n_pl);
    r.u_n = u_n;
    const double mm1 = over_capacity(2 * std::fabs(m1), l * n_pl);
    // mm1 is half the ratio of the moment to the plastic moment l·n_pl/4, and u1 is the factor u
    // that solves m/u + (n/u)² = 1. For a moment ratio of 0.75 and u_n = 0.5, mm1 is 0.375 and u1
    // = 0.375 + 0.625 = 1.
    const double u1 = mm1 + std::hypot(u_n, mm1);
    const double mm2 = over_capacity(2 * std::fabs(m2), s * n_pl);
    // The same solution for the second axis, with u1 in the place of the normal force, so bending
    // over both sides is chained.
    const double u2 = mm2 + std::hypot(u1, mm2);
    r.u = std::hypot(u2, u_tau);
    // The chained values go back to the moments they belong to: u_my takes the one computed from
    // my0, whichever side is longer.
    r.u_my = upright ? u1 : u2;
    r.u_ms = upright ? u2 : u1;
    r.flags = TSV_FINAL | TSV_RECTANGLE | TSV_WEB | TSV_COMPUTED | TSV_STAGES;
}

// Flange ranges of the normal force under the flange moment m_sa.
void flange_range(const Plate &p, double y0, double f, double rho, double m_sa, double *u_ms, double *lo,
                  double *hi) {
    *u_ms = 0, *lo = 0, *hi = 0;
    // An absent flange keeps the range 0 to 0 and drops out of all sums over the flanges.
    if (!p.present) return;
    const double n_pl = f * p.area * rho;
    const double m_pl = p.b * n_pl / 4;
    // Offset of the flange centre from the reference y0 in half widths: 50 on a width of 200 gives
    // 0.5. The normal force acting at this offset makes a lateral moment of its own, which makes
    // the range lopsided.
    const double kappa = p.b != 0 ? 2 * (p.y - y0) / p.b : 0.0;
    // For a centred flange kappa is 0 and c is 1, and the range becomes plus or minus √(1 - |m|)
    // times n_pl: with m = 0.75 half the normal force remains on each side.
    const double c = kappa * kappa + 1;
    double m = 0;
    if (m_pl != 0) {
        m = m_sa / m_pl;
        *u_ms = std::fabs(m) / c;
        // Stops before a root of a negative number; the range stays 0 and plates() ends on the
        // same utilisation.
        if (*u_ms > 1) return;
    }
    *lo = m < 2 * kappa ? (kappa - std::sqrt(c + m)) * n_pl : -(std::sqrt(c - m) + kappa) * n_pl;
    *hi = -m < 2 * kappa ? (std::sqrt(c - m) - kappa) * n_pl : (std::sqrt(c + m) + kappa) * n_pl;
}

// The moment range about the web centre at the acting normal force.
void moment_range(double n, double e_o, double e_u, double h_w, double ns, const double lo[2], const double hi[2],
                  double *m_min, double *m_max) {
    // Normal force with the top flange at its upper and the bottom flange at its lower bound, the
    // pair behind the least moment. The web takes n - s1 while that fits within ns; beyond it the
    // web is full and one flange gives way. With flanges of ±100 at levels -1 and 1, h_w = 2, ns =
    // 50 and n = 0, the least moment is -100 - 100 - 25 = -225.
    const double s1 = hi[0] + lo[1];
    if (n >= s1 + ns)
        *m_min = (n - ns - hi[0]) * e_u + e_o * hi[0];
    else if (n >= s1 - ns)
        *m_min = -web_moment(h_w, n - s1, ns) + e_u * lo[1] + e_o * hi[0];
    else
        *m_min = (n + ns - lo[1]) * e_o + e_u * lo[1];
    // Mirror case for the greatest moment, with the top flange at its lower and the bottom flange
    // at its upper bound.
    const double s2 = lo[0] + hi[1];
    if (n >= s2 + ns)
        *m_max = (n - ns - hi[1]) * e_o + e_u * hi[1];
    else if (n >= s2 - ns)
        *m_max = web_moment(h_w, n - s2, ns) + e_o * lo[0] + e_u * hi[1];
    else
        *m_max = (n + ns - lo[0]) * e_u + e_o * lo[0];

    const double e[2] = {e_o, e_u};
    bool inside = false;
    for (int i = 0; i < 2; ++i) {
        // A flange level with the inside of the web can give an extreme while only partly loaded.
        // The factor just below 1 keeps the web force g strictly within ns; flanges at or beyond
        // the web's ends are settled by the cases above.
        if (!(std::fabs(2 * e[i]) < 0.99999 * h_w)) continue;
        inside = true;
        const int j = 1 - i;
        // Web force at which shifting normal force between web and flange i no longer changes the
        // moment, from the slope of web_moment. With a level of 100, ns = 80 and h_w = 400 it is
        // 40, taken as +g for the least and -g for the greatest moment.
        const double g = 2 * e[i] * ns / h_w;
        for (double nj : {lo[j], hi[j]}) {
            // The force left for flange i once the web and the other flange are set; the candidate
            // counts only if it lies in that flange's range.
            const double down = n - g - nj;
            if (down >= lo[i] && down <= hi[i])
                *m_min = std::min(*m_min, down * e[i] + e[j] * nj - web_moment(h_w, g, ns));
            const double up = n + g - nj;
            if (up >= lo[i] && up <= hi[i]) *m_max = std::max(*m_max, up * e[i] + e[j] * nj + web_moment(h_w, g, ns));
        }
    }
    if (!inside) return;
    // Also tries the four corners with both flanges at a bound and the web taking the rest, which
    // must not exceed ns.
    for (double no : {lo[0], hi[0]})
        for (double nu : {lo[1], hi[1]}) {
            const double x = n - no - nu;
            if (std::fabs(x) > ns) continue;
            const double p = e_o * no + e_u * nu;
            *m_min = std::min(*m_min, p - web_moment(h_w, x, ns));
            *m_max = std::max(*m_max, p + web_moment(h_w, x, ns));
        }
}

// Splits the forces among the plates, then checks shear, flange bending, normal force and moment
// in that order, since each stage needs the reduced strengths or ranges of the one before. The
// flags record the last stage passed, and TSV_FINAL is set only at the end.
void plates(const Tsv_Geometry &g, double f, double n, double vy, double vz, double mxp, double my, double mz,
            double mxs, double mw, Tsv_Result &r) {
    Plate top{g.b_o > 0 && g.t_o > 0, g.y_o, g.z_o, g.b_o, g.t_o, 0, 0, 0, 0};
    Plate bottom{g.b_u > 0 && g.t_u > 0, g.y_u, g.z_u, g.b_u, g.t_u, 0, 0, 0, 0};
    Plate web{g.h_w > 0 && g.t_w > 0, g.y_w, g.z_w, g.h_w, g.t_w, 0, 0, 0, 0};
    Plate *all[3] = {&top, &bottom, &web};
    const uint32_t presence = (top.present ? TSV_TOP_FLANGE : 0u) | (bottom.present ? TSV_BOTTOM_FLANGE : 0u) |
                              (web.present ? TSV_WEB : 0u);
    r.flags = presence;
    double sum_a = 0, sum_it = 0, sum_ay = 0, sum_az = 0;
    for (Plate *p : all) {
        if (!p->present) continue;
        p->area = p->b * p->t;
        // Torsion constant of a thin plate, b·t³/3; mxp is later shared in proportion to it, so a
        // plate with two thirds of the sum takes two thirds of the moment.
        p->it = p->area * p->t * p->t / 3;
        sum_a += p->area, sum_it += p->it;
        sum_ay += p->area * (p->y - g.y_0), sum_az += p->area * (p->z - g.z_0);
    }
    const double k_t = sum_it != 0 ? 1 / sum_it : 0.0;
    const double dyc = sum_a > 0 ? sum_ay / sum_a : 0.0, dzc = sum_a > 0 ? sum_az / sum_a : 0.0;
    double c = 0;
    if (sum_a > 0) {
        // Area-weighted mean of the product of the flanges' offsets, with reversed sign; the web
        // has no term although its area is in the divisor. It is the factor of n in b0 below.
        if (top.present) c -= top.area * (top.y - g.y_0) * (top.z - g.z_0);
        if (bottom.present) c -= bottom.area * (bottom.y - g.y_0) * (bottom.z - g.z_0);
        c /= sum_a;
    }
    // The split needs a web and at least one flange. Otherwise only the presence flags are left,
    // without TSV_COMPUTED.
    if (!web.present || !(top.present || bottom.present)) return;
    r.flags |= TSV_COMPUTED;

    // partial internal forces
    const double e_o = top.z - g.z_0, e_u = bottom.z - g.z_0;
    const double my_c = my + n * dzc, mz_c = mz - n * dyc;
    double msa_o = 0, msa_u = 0;
    // A single flange takes the whole lateral shear and lateral moment.
    if (top.present && !bottom.present) {
        top.v = vy, msa_o = mz_c;
    } else if (bottom.present && !top.present) {
        bottom.v = vy, msa_u = mz_c;
    } else {
        // Lever arm between the flanges, equal to e_u - e_o, so the two shares add up to vy and to
        // mz_c. With levels -100 and 100 and vy = 10 each flange gets 5; t0 = 400 shifts this to 7
        // and 3.
        const double d = bottom.z - top.z;
        if (d != 0) {
            const double t0 = mxs + vz * (g.y_m - g.y_0) - vy * (g.z_m - g.z_0);
            const double b0 = mw + c * n + my * (g.y_m - g.y_0) + mz * (g.z_m - g.z_0);
            // (+ 0.0: no negative zero in the report)
            top.v = (e_u * vy + t0) / d + 0.0;
            bottom.v = -(e_o * vy + t0) / d + 0.0;
            msa_o = (e_u * mz_c - b0) / d + 0.0;
            msa_u = (b0 - e_o * mz_c) / d + 0.0;
        }
    }
    web.v = vz;
    for (Plate *p : all) p->mxp = mxp * p->it * k_t;
    r.v_o = top.v, r.v_u = bottom.v, r.v_s = web.v;
    r.mxp_o = top.mxp, r.mxp_u = bottom.mxp, r.mxp_s = web.mxp;
    r.msa_o = msa_o, r.msa_u = msa_u;
    r.n = n, r.my_c = my_c, r.my_s = my;

    // shear
    double u_tau[3] = {0, 0, 0}, rho[3] = {1, 1, 1};
    const double tau_r = f / kSqrt3;
    r.f = f, r.tau_r = tau_r;
    double u_max = 0;
    // Without strength the shear utilisations stay 0 and the reduction factors 1, which avoids
    // dividing by f.
    if (tau_r != 0) {
        for (int i = 0; i < 3; ++i) {
            const Plate &p = *all[i];
            const double tau_v = p.area != 0 ? p.v / p.area : 0.0;
            const double w = (2 * p.b - p.t) * p.t * p.t;
            const double tau_t = w != 0 ? 2 * std::fabs(p.mxp) / w : 0.0;
            u_tau[i] = (tau_t + std::hypot(tau_v, tau_t)) * kSqrt3 / f;
            u_max = std::max(u_max, u_tau[i]);
        }
    }
    r.u_tau_o = u_tau[0], r.u_tau_u = u_tau[1], r.u_tau_s = u_tau[2], r.u_tau = u_max;
    // One overloaded plate ends the check, before the roots below would get a negative argument.
    if (u_max > 1) return;
    for (int i = 0; i < 3; ++i) rho[i] = std::sqrt(1 - u_tau[i] * u_tau[i]);
    r.rho_o = rho[0], r.rho_u = rho[1], r.rho_s = rho[2];
    r.flags |= TSV_SHEAR_PASSED;

    // flange bending and the normal-force ranges
    double lo[2], hi[2], u_ms[2];
    flange_range(top, g.y_0, f, rho[0], msa_o, &u_ms[0], &lo[0], &hi[0]);
    flange_range(bottom, g.y_0, f, rho[1], msa_u, &u_ms[1], &lo[1], &hi[1]);
    r.u_ms_o = u_ms[0], r.u_ms_u = u_ms[1], r.u_ms = std::max(u_ms[0], u_ms[1]);
    if (r.u_ms > 1) return;
    const double ns = f * web.area * rho[2];
    r.no_min = lo[0], r.no_max = hi[0], r.nu_min = lo[1], r.nu_max = hi[1];
    r.ns_min = -ns, r.ns_max = ns;
    // Each plate contributes its own bound, so the total range is the sum of the plate ranges.
    r.n_min = lo[0] + lo[1] - ns, r.n_max = hi[0] + hi[1] + ns;
    r.flags |= TSV_FLANGE_PASSED;

    // normal force
    const double n_mid = (lo[0] + hi[0] + lo[1] + hi[1]) / 2;
    r.u_n = range_utilisation(r.n_min - n_mid, n - n_mid, r.n_max - n_mid);
    if (r.u_n > 1) return;
    r.flags |= TSV_NORMAL_PASSED;

    // moment
    double m_min, m_max;
    moment_range(n, e_o, e_u, web.b, ns, lo, hi, &m_min, &m_max);
    r.m_min = m_min, r.m_max = m_max;
    // Takes dzc·n off again, the term that separates my_c from my, so the range can be compared
    // with the given moment my.
    r.ms_min = m_min - dzc * n, r.ms_max = m_max - dzc * n;
    const double m_mid = (r.ms_min + r.ms_max) / 2;
    r.u_my = range_utilisation(r.ms_min - m_mid, my - m_mid, r.ms_max - m_mid);
    r.u = std::max({r.u_n, r.u_my, r.u_ms, r.u_tau});
    r.flags = presence | TSV_FINAL | TSV_COMPUTED | TSV_STAGES;
}

}  // namespace

// Sets -1 on values that a stage has yet to reach, so they differ from a computed 0. r.u is not
// among them and stays 0.
void Tsv_Fresh_Result(Tsv_Result *result) {
    if (!result) return;
    std::memset(result, 0, sizeof *result);
    double *minus_one[] = {&result->rho_s, &result->u_tau, &result->u_tau_o, &result->u_tau_u, &result->u_tau_s,
                           &result->u_ms,  &result->u_ms_o, &result->u_ms_u, &result->u_n,     &result->u_my};
    for (double *p : minus_one) *p = -1.0;
}

// Returns 0 only for a null result. Missing inputs or an unknown kind return 1 with the result
// just reset, so callers must read the flags. *ok becomes 0 for the rectangle alone.
int Tsv_Utilisation(const double *forces, const double *material, const Tsv_Geometry *geometry, Tsv_Result *result,
                    int *ok) {
    if (!result) return 0;
    Tsv_Fresh_Result(result);
    if (ok) *ok = 1;
    if (!forces || !material || !geometry) return 1;
    const Tsv_Geometry &g = *geometry;
    const double f = material[1];
    const double n = forces[TSV_N], mxp = forces[TSV_MXP], mxs = forces[TSV_MXS], mw = forces[TSV_MW];
    double vy = forces[TSV_VY], vz = forces[TSV_VZ], my = forces[TSV_MY], mz = forces[TSV_MZ];
    if (g.alpha != 0) {
        const double c = std::cos(g.alpha), s = std::sin(g.alpha);
        // Both turned components need both inputs, so the originals are copied before being
        // overwritten. With alpha = π/2, vy = 1 and vz = 0 become vy = 0 and vz = 1.
        const double vy0 = vy, vz0 = vz, my_in = my, mz_in = mz;
        vy = vy0 * c - vz0 * s, vz = vz0 * c + vy0 * s;
        my = my_in * c - mz_in * s, mz = my_in * s + mz_in * c;
    }
    // Moments moved to the other reference point for the one-piece shapes only; plates() receives
    // my and mz unmoved and adds its own offsets, so passing these would count the shift twice.
    const double my0 = my + n * (g.z_s - g.z_0), mz0 = mz - n * (g.y_s - g.y_0);
    switch (g.kind) {
    case TSV_KIND_FLANGE_WEB:
    case TSV_KIND_I:
        plates(g, f, n, vy, vz, mxp, my, mz, mxs, mw, *result);
        break;
    case TSV_KIND_TUBE:
    case TSV_KIND_ROUND:
        circular(g, f, vy, vz, n, mxp, my0, mz0, *result);
        break;
    case TSV_KIND_RECTANGLE:
        if (ok) *ok = 0;
        rectangle(g, f, vy, vz, n, mxp, my0, mz0, *result);
        break;
    default:
        break;
    }
    return 1;
}
