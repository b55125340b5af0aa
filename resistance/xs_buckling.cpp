// Flexural buckling: curve assignment by EN 1993-1-1 Table 6.2 for welded, parametric and rolled
// sections, the reduction factor chi, and the buckling step of the member check about one or two
// axes with the buckling lengths of the section values and its report lines.
#include "xs_buckling.h"

#include "aluminium_grades.h"
#include "dwqb.h"
#include "io_text.h"
#include "plat_cp850.h"
#include "steel_grades.h"
#include "xs_check_select.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double kPi = 3.14159265358979323846;
// Utilisation of an axis that has no resistance. Being finite, it still compares normally in the
// std::max over both axes.
constexpr double kNoCapacity = 1000.0;

// Only the low 16 bits of the grade id are compared, so the upper half may carry anything.
bool is_s460(int grade) {
    const int index = grade & 0xFFFF;
    return index == 12 || index == 13;
}
}  // namespace

// The catalogue count decides how cls is read and which switch applies. The 0.001 slack keeps
// nominal limit values on the favourable side: a 40 mm flange counts as thin. Example: catalogue
// class 1, h_b 1.5, t_f 20, no S460 grade gives curve a for axis 0 and b for axis 1.
int XsCheck_Buckling_Curve(int axis, int grade, int cls, double h_b, double t_f, int catalogue_count) {
    if (catalogue_count <= 0) {
        switch (cls) {
        case 1:
        case 2:
            if (axis == 0) return t_f <= 40.001 ? XSCHECK_CURVE_B : XSCHECK_CURVE_C;
            return t_f <= 40.001 ? XSCHECK_CURVE_C : XSCHECK_CURVE_D;
        case 3: case 4: case 7: case 11: case 12: return XSCHECK_CURVE_C;
        case 5: return XSCHECK_CURVE_B;
        default: return XSCHECK_CURVE_UNKNOWN;
        }
    }
    switch (cls) {
    case 1: {
        const bool s460 = is_s460(grade);
        if (h_b > 1.201) {
            if (t_f <= 40.001) return s460 ? XSCHECK_CURVE_A0 : (axis == 0 ? XSCHECK_CURVE_A : XSCHECK_CURVE_B);
            if (t_f <= 100.001) return s460 ? XSCHECK_CURVE_A : (axis == 0 ? XSCHECK_CURVE_B : XSCHECK_CURVE_C);
            return XSCHECK_CURVE_UNKNOWN;
        }
        if (t_f <= 100.001) return s460 ? XSCHECK_CURVE_A : (axis == 0 ? XSCHECK_CURVE_B : XSCHECK_CURVE_C);
        return s460 ? XSCHECK_CURVE_C : XSCHECK_CURVE_D;
    }
    case 5: return XSCHECK_CURVE_B;
    case 2: case 3: case 4: case 6: case 7: case 11: case 12: return XSCHECK_CURVE_C;
    default: return XSCHECK_CURVE_UNKNOWN;
    }
}

const char *XsCheck_Curve_Label(int curve) {
    switch (curve) {
    case 0: return "a0";
    case 1: return "a";
    case 2: return "b";
    case 3: return "c";
    case 4: return "d";
    default: return "?";
    }
}

double XsCheck_Curve_Alpha(int curve) {
    switch (curve) {
    case 0: return 0.13;
    case 1: return 0.21;
    case 2: return 0.34;
    case 3: return 0.49;
    // Curve d and XSCHECK_CURVE_UNKNOWN share this value, so a section without an assigned curve
    // gets the largest imperfection factor.
    default: return 0.76;
    }
}

double XsCheck_Buckling_Chi(double lambda, int curve, double *phi_out) {
    const double phi = 0.5 * (1 + XsCheck_Curve_Alpha(curve) * (lambda - 0.2) + lambda * lambda);
    if (phi_out) *phi_out = phi;
    // Keeps the radicand below from going negative; phi_out is already written. Example on curve b
    // with lambda 1.0: phi = 1.136, root 0.539, chi = 1 / 1.675 = 0.597. At lambda 0.2 chi reaches
    // 1, and the cap holds it there for stockier members.
    if (phi < lambda) return 1.0;
    return std::min(1.0, 1 / (phi + std::sqrt(phi * phi - lambda * lambda)));
}

void XsCheck_Buckling_Engine_Values(XsCheck_Buckling_Input *in) {
    if (!in) return;
    // Indices are zero-based here, so R[48] is what xs_check.cpp reads as R(49). The array must
    // hold the section being checked.
    const double *R = DWQB_State_Data.result;
    in->A = R[0];
    in->I_y = R[9], in->I_z = R[10];
    in->alpha = R[13];
    in->I_1 = R[14], in->I_2 = R[15];
    in->y_min = R[44], in->y_max = R[45], in->z_min = R[46], in->z_max = R[47];
    in->t_max = R[48];
}

uint32_t XsCheck_Buckling(const XsCheck_Buckling_Input *in, double *U_b) {
    if (U_b) *U_b = 0;
    if (!in || !(in->mode & XSCHECK_BUCKLING_ANY)) return 0;
    FILE *out = XsCheck_Report_Stream();
    const char *ind = XsCheck_Indent();
    // Tension or zero force returns all requested bits with utilisation 0, without looking at the
    // inertias.
    if (in->N >= 0) {
        Io_Printf_If_Open(out, "%sKnicken:  N = %.2f kN > 0,  Nachweis nicht erforderlich !!!\n", ind, in->N);
        return in->mode & XSCHECK_BUCKLING_ANY;
    }
    double f_y, E;
    if (in->code_kind == 2) {
        f_y = Grade_Al_Proof_Strength(in->grade);
        E = Grade_Al_Elastic_Moduli(in->grade, nullptr);
    } else {
        f_y = Grade_Yield_Strength(in->grade, 10 * in->t_max);
        E = Grade_Elastic_Moduli(in->grade, nullptr);
    }
    // Reducing before the capacity test makes a zero fire factor end as utilisation 1000 instead
    // of a division by zero.
    if (in->mode & XSCHECK_FIRE) f_y *= in->k_y_theta, E *= in->k_e_theta;
    const bool capacity = f_y > 0 && E > 0 && in->A > 0 && in->gamma_m1 > 0;
    // The factor 0.1 turns MN/m2 into kN/cm2: 50 cm2 at 235 MN/m2 and factor 1.1 gives 1068.2 kN.
    const double n_pl = capacity ? in->A * 0.1 * f_y / in->gamma_m1 : 0;
    const double lambda_1 = capacity ? kPi * std::sqrt(E / f_y) : 0;

    const double width = in->y_max - in->y_min, depth = in->z_max - in->z_min;
    double h_b;
    // A turned catalogue profile lies on its side, so its own h/b is width over depth.
    if (in->catalogue_count > 0 && in->turned)
        h_b = depth != 0 ? width / depth : 0;
    else
        h_b = width != 0 ? depth / width : 0;
    const double t = 10 * in->t_max;
    const int cls = in->catalogue_count > 0 ? in->profile_class : in->type_code;

    double inertia[2];
    if (in->spatial) {
        inertia[0] = in->I_1, inertia[1] = in->I_2;
    } else if (std::fabs(in->alpha) > 0.001) {
        // With inclined principal axes a planar check takes the smaller principal value for both
        // directions.
        inertia[0] = inertia[1] = std::min(in->I_1, in->I_2);
    } else {
        inertia[0] = in->I_y, inertia[1] = in->I_z;
    }
    const uint32_t bits[2] = {XSCHECK_BUCKLING_1, XSCHECK_BUCKLING_2};
    const double beta[2] = {in->beta_y, in->beta_z}, length[2] = {in->length_y, in->length_z};
    uint32_t flags = 0;
    double u_b = 0;
    for (int axis = 0; axis < 2; ++axis) {
        // An axis without inertia is left out of the returned bits too, and lambda never divides
        // by a zero radius.
        if (!(in->mode & bits[axis]) || !(inertia[axis] > 1e-8)) continue;
        flags |= bits[axis];
        const double l = 100 * length[axis], l_cr = beta[axis] * l;
        if (!capacity) {
            u_b = std::max(u_b, kNoCapacity);
            continue;
        }
        const double lambda = l_cr / (std::sqrt(inertia[axis] / in->A) * lambda_1);
        // The curve belongs to the profile's own axes, so a turned profile swaps the index;
        // inertia, beta and length stay with the member's direction.
        const int curve_axis = in->turned && in->catalogue_count > 0 ? 1 - axis : axis;
        const int curve = XsCheck_Buckling_Curve(curve_axis, in->grade, cls, h_b, t, in->catalogue_count);
        double phi;
        const double chi = XsCheck_Buckling_Chi(lambda, curve, &phi);
        const double n_b = chi * n_pl;
        // N is negative from here on, so the ratio is positive.
        const double u = n_b > 0 ? -in->N / n_b : kNoCapacity;
        u_b = std::max(u_b, std::max(0.0, u));
        if (!out) continue;
        if (in->spatial)
            Io_Printf_If_Open(out, "%sKnicken um die %s-Achse", ind, axis == 0 ? "┴"_cp : "Ë"_cp);
        else if (axis == 0)
            Io_Printf_If_Open(out, "%sKnicken in der Ebene", ind);
        else
            Io_Printf_If_Open(out, "%sKnicken aus der Ebene heraus", ind);
        Io_Printf_If_Open(out, ":  L╬\\cr╬r = %s * L = %.2f * %.0f cm = %.0f cm,  %s╬\\quer╬r = %.3f, %s[%s] = %.2f\n"_cp,
                          "╗"_cp, beta[axis], l, l_cr, "┼"_cp, lambda, "║"_cp, XsCheck_Curve_Label(curve),
                          XsCheck_Curve_Alpha(curve));
        Io_Printf_If_Open(out,
                          "%s    %s = %.3f,  N╬\\b,Rd╬r = %s * N╬\\pl,d╬r = %.3f * %.2f kN = %.2f kN  %s  U╬\\b,Rd╬r = %.3f\n"_cp,
                          ind, "┌"_cp, phi, "╝"_cp, chi, n_pl, n_b, "ê"_cp, u);
    }
    if (U_b) *U_b = u_b;
    return flags;
}
