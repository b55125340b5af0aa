// Plate stresses: face stresses, principal stresses and the comparison stress through the
// thickness of a plate, their utilisation against the grade's strengths; the shear share and
// utilisation of one part of a section; corner stresses of a member section; force scaling.
#include "xs_plate_stresses.h"

#include "dwqb.h"
#include "steel_grades.h"
#include "xs_check_select.h"

#include <cmath>
#include <cstring>

namespace {

constexpr double kPi = 3.14159265358979323846;

// Mohr circle of one face: principal stresses, radius and angle (degrees).
void mohr(double *f) {
    const double d = f[0] - f[1], t = f[2];
    double r = 0, angle = 0;
    if (d != 0 || t != 0) {
        r = 0.5 * std::sqrt(d * d + 4 * t * t);
        angle = 0.5 * std::atan2(2 * t, d) * 180 / kPi;
    }
    f[3] = 0.5 * (f[0] + f[1]) + r;
    f[4] = 0.5 * (f[0] + f[1]) - r;
    f[5] = r;
    f[6] = angle;
}

// The real roots of z^3 + p z + q = 0 (one or three).
int cubic_roots(double p, double q, double *z) {
    if (p == 0) {
        z[0] = std::cbrt(-q);
        return 1;
    }
    if (4 * p * p * p + 27 * q * q < 0) {  // three real roots (p < 0)
        const double m = 2 * std::sqrt(-p / 3);
        double c = 3 * q / (p * m);
        // Rounding can push the cosine slightly past 1, for which acos would return NaN.
        c = std::fmax(-1.0, std::fmin(1.0, c));
        const double phi = std::acos(c) / 3;
        for (int k = 0; k < 3; ++k) z[k] = m * std::cos(phi - 2 * kPi * k / 3);
        return 3;
    }
    if (p < 0) {
        const double m = 2 * std::sqrt(-p / 3);
        z[0] = -(q > 0 ? 1 : -1) * m * std::cosh(std::acosh(-3 * std::fabs(q) / (p * m)) / 3);
    } else {
        const double m = 2 * std::sqrt(p / 3);
        z[0] = -m * std::sinh(std::asinh(3 * q / (p * m)) / 3);
    }
    return 1;
}

}  // namespace

int XsCheck_Plate_Stresses(const double *res, XsCheck_Plate_Stress_Result *r, double t) {
    if (!res || !r) return 0;
    std::memset(r, 0, sizeof *r);
    // With t in cm these factors turn n/t, 6 m/t^2 and 1.5 q/t into MN/m2: t = 2 and m = 1 kNm/m
    // give 15. A zero thickness yields zero stresses instead of a division by zero.
    const double kn = t != 0 ? 0.1 / t : 0, km = t != 0 ? 60 / (t * t) : 0, kq = t != 0 ? 0.15 / t : 0;
    const double s[3] = {kn * res[0], kn * res[1], kn * res[2]};
    const double b[3] = {km * res[5], km * res[6], km * res[7]};
    r->tau_xz = kq * res[3];
    r->tau_yz = kq * res[4];
    for (int i = 0; i < 3; ++i) {
        r->face1[i] = s[i] - b[i];
        r->face2[i] = s[i] + b[i];
    }
    mohr(r->face1);
    mohr(r->face2);

    // The transverse shear at mid-thickness competes with the Mohr radii of the faces. The strict
    // comparisons leave a tie with mid-thickness first, then face 2.
    r->tau_max = std::sqrt(r->tau_xz * r->tau_xz + r->tau_yz * r->tau_yz);
    r->at_tau = 0;
    if (r->face2[5] > r->tau_max) r->tau_max = r->face2[5], r->at_tau = 1;
    if (r->face1[5] > r->tau_max) r->tau_max = r->face1[5], r->at_tau = -1;
    if (r->face2[3] >= r->face1[3])
        r->sigma_max = r->face2[3], r->at_max = 1;
    else
        r->sigma_max = r->face1[3], r->at_max = -1;
    if (r->face2[4] <= r->face1[4])
        r->sigma_min = r->face2[4], r->at_min = 1;
    else
        r->sigma_min = r->face1[4], r->at_min = -1;

    // sigma_v^2(zeta) = T zeta^4 + (q2 - 2T) zeta^2 + q1 zeta + q0 + T
    const double T = 3 * (r->tau_xz * r->tau_xz + r->tau_yz * r->tau_yz);
    // The normal and in-plane shear stresses run linearly as s + zeta b, which gives q0, q1 and
    // q2. The transverse shear follows the parabola 1 - zeta^2, and its square brings in the T
    // terms.
    const double q2 = b[0] * b[0] + b[1] * b[1] - b[0] * b[1] + 3 * b[2] * b[2];
    const double q1 = 2 * s[0] * b[0] + 2 * s[1] * b[1] - s[0] * b[1] - s[1] * b[0] + 6 * s[2] * b[2];
    const double q0 = s[0] * s[0] + s[1] * s[1] - s[0] * s[1] + 3 * s[2] * s[2];
    auto f = [&](double z) { return T * z * z * z * z + (q2 - 2 * T) * z * z + q1 * z + q0 + T; };
    double best = f(1), at = 1;
    if (f(-1) > best) best = f(-1), at = -1;
    // Without transverse shear the function is a parabola opening upwards, so its maximum is at a
    // face and the two values above suffice.
    if (T > 0) {
        double z[3];
        // These are the coefficients of the derivative after division by 4 T. With transverse
        // shear alone both faces give 0 and the root at zeta = 0 gives sqrt(T), which is sqrt(3)
        // times the shear stress.
        const int n = cubic_roots((q2 - 2 * T) / (2 * T), q1 / (4 * T), z);
        for (int i = 0; i < n; ++i) {
            if (!(z[i] > -1 && z[i] < 1)) continue;
            if (12 * T * z[i] * z[i] + 2 * (q2 - 2 * T) >= 0) continue;  // not a maximum
            const double v = f(z[i]);
            if (v > best) best = v, at = z[i];
        }
    }
    r->sigma_v = std::sqrt(std::fmax(best, 0.0));
    r->at_v = at;

    // The value of largest size among the principal stresses; on a tie sigma_min is kept.
    r->magnitude = std::fabs(r->sigma_min);
    r->at_magnitude = r->at_min;
    if (std::fabs(r->sigma_max) > r->magnitude) r->magnitude = std::fabs(r->sigma_max), r->at_magnitude = r->at_max;
    return 1;
}

int XsCheck_Plate_Stresses_Of(const XsCheck_Plate_Record *plate, const double *res, XsCheck_Plate_Stress_Result *out) {
    if (!plate || !res || !out) return 0;
    return XsCheck_Plate_Stresses(res, out, plate->t);
}

// Bit 0x4 is part of both normal-stress masks and selects compression and tension together, while
// 0x100 and 0x200 select one each. A check that is not selected, or whose limit is not positive,
// keeps the ratio 0.
int XsCheck_Plate_Utilisation(int32_t sel, const double *lim, const XsCheck_Plate_Stress_Result *s,
                              XsCheck_Plate_Utilisation_Result *u) {
    if (!lim || !s || !u) return 0;
    std::memset(u, 0, sizeof *u);
    if ((sel & 0x104) && s->sigma_min < 0 && lim[0] > 0) u->compression = -s->sigma_min / lim[0];
    if ((sel & 0x204) && s->sigma_max > 0 && lim[1] > 0) u->tension = s->sigma_max / lim[1];
    if ((sel & 0x8) && s->tau_max > 0 && lim[2] > 0) u->shear = s->tau_max / lim[2];
    if ((sel & 0x10) && s->sigma_v > 0 && lim[3] > 0) u->comparison = s->sigma_v / lim[3];
    const double ratios[4] = {u->compression, u->tension, u->shear, u->comparison};
    const double where[4] = {s->at_min, s->at_max, s->at_tau, s->at_v};
    // The strict comparison gives a tie to the earlier entry, in the order compression, tension,
    // shear, comparison. Position 0 can mean mid-thickness or that no ratio is above zero.
    int g = 0;
    for (int i = 1; i < 4; ++i)
        if (ratios[i] > ratios[g]) g = i;
    u->governing = ratios[g];
    u->position = ratios[g] > 0 ? where[g] : 0;
    u->normal = std::fmax(u->compression, u->tension);
    return 1;
}

int XsCheck_Plate_Check(const XsCheck_Plate_Record *plate, const double *res, XsCheck_Plate_Stress_Result *s,
                        XsCheck_Plate_Utilisation_Result *u) {
    if (!plate || !res || !s || !u) return 0;
    if (!XsCheck_Plate_Stresses_Of(plate, res, s)) return 0;
    double g[4];
    // The thickness goes from cm to mm. When the grade gives no strengths, the stresses are
    // already filled but the utilisation record is untouched.
    if (!Grade_Design_Strengths(plate->grade, plate->t * 10, plate->gamma_m, g)) return 0;
    // The last two strengths change places, because the utilisation expects shear before
    // comparison.
    const double limits[4] = {g[0], g[1], g[3], g[2]};
    return XsCheck_Plate_Utilisation(plate->selection, limits, s, u);
}

// The part's influence factors c_1 to c_13 are fields 5 to 17 of the part record.
int XsCheck_Part_Utilisation(const double *f, const XsCheck_Part *p, double x, XsCheck_Part_Entry *e) {
    if (!f || !p || !e) return 0;
    auto c = [p](int k) { return p->v[k + 2]; };  // field k + 4 is v[k + 2]
    std::memset(e, 0, sizeof *e);
    e->id = p->id;
    e->y = p->v[0], e->z = p->v[1], e->third = p->v[2];
    const double vy = f[1], vz = f[2], tt = f[3], tw = f[6];
    e->v_1 = vy * c(1) + vz * c(2) + tw * c(5) + tt * c(8);
    e->v_2 = vy * c(3) + vz * c(4) + tw * c(6) + tt * c(9);
    e->t = tt * c(7);
    const double tau_t = c(13) * 0.5 * std::fabs(e->t);
    const double b1 = e->v_1 * c(11), b2 = e->v_2 * c(12);
    // Torsion enters both inside and outside the root. Without it, b1 = 3 and b2 = 4 give 5, and x
    // = 235 then gives a utilisation of 5 sqrt(3) / 235 = 0.037. With x = 0 the utilisation stays
    // 0.
    e->comparison = tau_t + std::sqrt(b1 * b1 + b2 * b2 + tau_t * tau_t);
    if (x != 0) e->utilisation = e->comparison * std::sqrt(3.0) / x;
    return 1;
}

// Scales all eight entries in place and returns the same pointer, so the call can be nested.
double *XsCheck_Scale_Forces(double *forces, double x) {
    if (!forces) return nullptr;
    for (int i = 0; i < 8; ++i) forces[i] *= x;
    return forces;
}

int XsCheck_Corner_Stresses(const XsCheck_Code_Word *, double N, double M_y, double M_z, const Section_Head *head,
                            const char *name, const Section_Check_Values *values, double *s1, double *s2, double *s3,
                            double *s4, int spatial, FILE *source, FILE *messages) {
    // Each output may be null. The others are zeroed first, so a return of 0 leaves no old
    // stresses behind.
    double *out[4] = {s1, s2, s3, s4};
    for (double *o : out)
        if (o) *o = 0;
    if (!head || !values || (head->kind != 2 && head->kind != 5 && head->kind != 8)) return 0;
    // Moduli may carry a sign, so their size is used and the formulas below set the signs; a zero
    // modulus drops its term.
    auto over = [](double m, double w) { return w != 0 ? m / std::fabs(w) : 0.0; };
    double v[4];
    // A negative type code takes the stresses straight from the given values. M_z does not enter,
    // and the corners share their stress in pairs.
    if (head->type_code < 0) {
        const double sn = over(0.001 * N, values->area);
        const double plus = sn + over(0.001 * M_y, values->w_plus), minus = sn - over(0.001 * M_y, values->w_minus);
        v[0] = v[1] = plus;
        v[2] = v[3] = minus;
    } else {
        if (!XsCheck_Build_Section(head, name, values, spatial, source, messages).built()) return 0;
        // The engine holds one section at a time, so its results must be read after the build
        // above and before another build replaces them.
        const double *R = DWQB_State_Data.result;
        // Converts cm2 and cm3 to m2 and m3. A modulus of 100 cm3 under 10 kNm gives 0.001 * 10 /
        // 1e-4 = 100 MN/m2.
        const double a = R[0] * 1e-4, wy1 = R[16] * 1e-6, wy2 = R[17] * 1e-6, wz1 = R[18] * 1e-6, wz2 = R[19] * 1e-6;
        const double sn = a != 0 ? 0.001 * N / a : 0;
        // The signs of the M_y and M_z terms run + -, + +, - +, - -, so consecutive corners differ
        // in one bending term and the order goes round the section.
        v[0] = sn + 0.001 * (over(M_y, wy2) - over(M_z, wz1));
        v[1] = sn + 0.001 * (over(M_y, wy2) + over(M_z, wz2));
        v[2] = sn + 0.001 * (over(M_z, wz2) - over(M_y, wy1));
        v[3] = sn - 0.001 * (over(M_y, wy1) + over(M_z, wz1));
    }
    for (int i = 0; i < 4; ++i)
        if (out[i]) *out[i] = v[i];
    return 1;
}
