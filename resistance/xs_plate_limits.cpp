// Plate slenderness limits: epsilon, the compressed fraction, the stress ratio and the buckling
// coefficient of a plate part and its c/t limits by code and edition, and the walk over the rows
// of a line model that collects the largest ratios per class for outstands and internal parts.
#include "xs_plate_limits.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

enum Code { DIN, EN1993, EN1999 };

// The upper half of the word holds flags such as the edition bit and must be masked off; an
// unknown kind is treated as DIN 18800.
Code code_of(int32_t code) {
    switch (code & 0xFFFF) {
    case 1: return EN1993;
    case 2: return EN1999;
    default: return DIN;
    }
}

// The two forms of kinds 1 and 2 meet at psi = 0, with about 1.7 and 7.81. Kind 2 reaches 23.88 at
// psi = -1, the lowest value the caller passes.
double k_sigma_of(int kind, double psi) {
    switch (kind) {
    case 2: return psi > 0 ? 8.2 / (1.05 + psi) : 7.81 - 6.29 * psi + 9.78 * psi * psi;
    case 0: return 0.57 - 0.21 * psi + 0.07 * psi * psi;
    case 1: return psi >= 0 ? 0.578 / (psi + 0.34) : 1.7 - 5 * psi + 17.1 * psi * psi;
    default: return 1.0;
    }
}

// Class limits of EN 1999-1-1 Table 6.2: beta of classes 1 to 3 by part, buckling class, welding.
void aluminium_limits(int kind, int mode, double eps, double psi, double *lim) {
    static const double internal[2][2][3] = {{{11, 16, 22}, {9, 13, 18}}, {{13, 16.5, 18}, {10, 13.5, 15}}};
    static const double outstand[2][2][3] = {{{3, 4.5, 6}, {2.5, 4, 5}}, {{3.5, 4.5, 5}, {3, 3.5, 4}}};
    const int b = (mode & XSPLATE_AL_CLASS_B) ? 1 : 0, w = (mode & XSPLATE_AL_WELDED) ? 1 : 0;
    // The tables are indexed by buckling class, then welding. Tubes share the row of internal
    // parts.
    const double *beta = (kind == 0 || kind == 1) ? outstand[b][w] : internal[b][w];
    const double eta = kind == 0 ? 1.0 : 0.7 + 0.3 * psi;
    for (int i = 0; i < 3; ++i) {
        // For a tube the slenderness is 3 sqrt(D/t), so the limit on D/t is (beta eps)^2 / 9: beta
        // = 22 and eps = 1 give 53.8.
        if (kind == -1)
            lim[i] = beta[i] * eps * beta[i] * eps / 9;
        else
            lim[i] = eta > 0 ? beta[i] * eps / eta : 0;
    }
}

// Classes 1 and 2 use eps and class 3 uses eps3, so raising eps3 for low stress leaves the first
// two limits alone. Kinds other than 0, 1 and 2 take the tube branch, whose limits go with the
// square of epsilon.
void steel_limits(Code code, bool ed2025, int kind, double eps, double eps3, double alpha, double psi,
                  double ks, double *lim) {
    const double rk = std::sqrt(ks);
    if (kind == 2) {
        if (code == DIN) {
            lim[0] = 32 * eps / alpha, lim[1] = 37 * eps / alpha, lim[2] = 27.1367 * eps3 * rk;
        } else if (ed2025) {
            lim[0] = alpha > 0.5 ? 126 * eps / (5.5 * alpha - 1) : 72 * eps;
            lim[1] = alpha > 0.5 ? 188 * eps / (6.53 * alpha - 1) : 83 * eps;
            lim[2] = 38 * eps3 / (0.608 + 0.343 * psi + 0.049 * psi * psi);
        } else {
            // The caller clamps psi at -1, so alpha is at least 0.5 and the constants apply at
            // exactly 0.5. There 396 / 5.5 = 72 joins without a step, and 456 / 5.5 = 82.9 nearly
            // meets 83.
            lim[0] = alpha > 0.5 ? 396 * eps / (13 * alpha - 1) : 72 * eps;
            lim[1] = alpha > 0.5 ? 456 * eps / (13 * alpha - 1) : 83 * eps;
            lim[2] = 42 * eps3 / (0.67 + 0.33 * psi);
        }
    } else if (kind == 0 || kind == 1) {
        if (code == DIN) {
            lim[0] = 9 * eps, lim[1] = 11 * eps, lim[2] = 19.6876 * eps3 * rk;
        } else {
            // With the larger compression at the supported edge the divisor is alpha^1.5: alpha =
            // 0.5 gives 9 / 0.354 = 25.5 eps instead of 18 eps.
            const double a = kind == 0 ? alpha : alpha * std::sqrt(alpha);
            lim[0] = 9 * eps / a, lim[1] = 10 * eps / a, lim[2] = 21 * eps3 * rk;
        }
    } else {  // tube
        lim[0] = 50 * eps * eps, lim[1] = 70 * eps * eps;
        if (code == DIN)
            lim[2] = (90 - 10 * (1 + psi)) * eps3 * eps3;
        else if (ed2025)
            lim[2] = 2520 * eps3 * eps3 / (23 + 5 * psi);
        else
            lim[2] = 90 * eps3 * eps3;
    }
}

// raise: whether the class-3 epsilon may be raised by the stress ratio at all.
int plate_limits(const XsCheck_Plate_Input *in, XsCheck_Plate_Limits_Result *r, bool raise) {
    *r = XsCheck_Plate_Limits_Result{1, 1, 1, 1, 0, {0, 0, 0}};
    // The zero limits set above stay in place for a missing part; they mean that no limit applies,
    // and the row walk passes over them.
    if (in->part_kind == SECTION_PART_NONE) {
        r->k_sigma = 1;
        return 1;
    }
    const Code code = code_of(in->code);
    int kind = in->part_kind;
    double c1 = -in->sigma_1, c2 = -in->sigma_2;
    // From here compression is positive and c1 is the larger edge value. Exchanging the edges of
    // an outstand also exchanges kinds 0 and 1: sigma_1 = -50 and sigma_2 = -100 turn kind 0 into
    // 1.
    if (c2 > c1) {
        std::swap(c1, c2);
        if (kind == 0 || kind == 1) kind = 1 - kind;
    }
    // A part in tension, or with negligible compression, cannot buckle. It returns before the
    // division by c1, with zero limits and psi = -1000 as a marker.
    if (c1 <= 1e-5 * in->f_y) {
        r->alpha = 0, r->psi = -1000, r->k_sigma = 1;
        return 1;
    }
    const double R = code == EN1999 ? 250 : code == DIN ? 240 : 235;
    const double E0 = code == EN1999 ? 70000 : 210000;
    double eps = (in->mode & XSPLATE_EPS_FACTOR) ? in->eps_factor : 1.0;
    if (in->f_y > 0) eps *= std::sqrt(R / in->f_y);
    if (in->E > 0) eps *= std::sqrt(in->E / E0);
    double eps3 = eps;
    const bool may_raise = code == DIN || (code == EN1993 && (in->mode & XSPLATE_RAISE_CLASS3));
    // The test c1 < f_yd means eps3 can only grow. A stress of half f_yd raises it by sqrt(2).
    if (raise && may_raise && c1 < in->f_yd && in->f_yd > 0) eps3 = eps * std::sqrt(in->f_yd / c1);
    const double psi = std::max(c2 / c1, -1.0);
    double alpha = (psi >= 0 || (in->mode & XSPLATE_ALPHA_ONE)) ? 1.0 : 1 / (1 - psi);
    // The DIN outstand limits do not use alpha, so this only affects the reported value.
    if (code == DIN && (kind == 0 || kind == 1)) alpha = 1;
    const double ks = k_sigma_of(kind, psi);
    if (code == EN1999)
        aluminium_limits(kind, in->mode, eps, psi, r->limit);
    else
        steel_limits(code, (in->code & 0x80000) != 0, kind, eps, eps3, alpha, psi, ks, r->limit);
    r->eps = eps, r->eps3 = eps3, r->alpha = alpha, r->psi = psi, r->k_sigma = ks;
    return 1;
}

// The walk over the rows; simple: the earlier form (no class-3 raise, no EN 1999).
void walk_rows(const XsCheck_Plate_Input &base, const Section_Line_Model *model, bool simple,
               XsCheck_Plate_Ratio_Result *out) {
    const Section_Line_Model *m = model ? model : &Section_Line_Model_Data;
    for (int row = 0; row < m->part_count && row < SECTION_MAX_PARTS; ++row) {
        double ct = 0;
        XsCheck_Plate_Input in = base;
        in.part_kind = Section_Line_Model_Row_Of(m, row, &ct, &in.sigma_1, &in.sigma_2);
        // An empty row is skipped and does not end the walk, as valid rows may follow.
        if (in.part_kind == SECTION_PART_NONE) continue;
        if (ct < 0) ct = 0;
        XsCheck_Plate_Limits_Result lim;
        plate_limits(&in, &lim, !simple);
        // Tubes are collected with the internal parts. The group keeps its own maxima, while
        // overall and eps follow the governing row of both groups.
        double *group = (in.part_kind == 0 || in.part_kind == 1) ? out->outstand : out->internal;
        for (int k = 0; k < 3; ++k) {
            // A limit of zero marks a part without compression, which must not enter the ratios.
            if (!(lim.limit[k] > 0)) continue;
            const double r = ct / lim.limit[k];
            if (r <= group[k]) continue;
            group[k] = r;
            if (r > out->overall[k]) {
                out->overall[k] = r;
                out->eps[k] = k < 2 ? lim.eps : lim.eps3;
            }
        }
        if (!simple && (in.mode & XSPLATE_RAISE_CLASS3) && lim.eps3 > 0 && group[2] * lim.eps / lim.eps3 > 1)
            out->raised_square = std::max(out->raised_square, group[2] * group[2]);
    }
}

XsCheck_Plate_Input simple_input(int32_t code, int32_t mode, double f_y, double E) {
    XsCheck_Plate_Input in{};
    // Clearing the low half turns EN 1999 and unknown kinds into DIN 18800, while the flag bits
    // above are kept.
    in.code = (code & 0xFFFF) == 1 ? code : (code & ~0xFFFF);  // other kinds read as DIN 18800
    in.mode = mode;
    in.f_y = f_y, in.E = E;
    in.f_yd = 0;  // no class-3 raise
    in.eps_factor = 1.0;
    return in;
}

}  // namespace

int XsCheck_Plate_Limits(const XsCheck_Plate_Input *in, XsCheck_Plate_Limits_Result *out) {
    if (!in || !out) return 0;
    return plate_limits(in, out, true);
}

int XsCheck_Plate_Ratios(const XsCheck_Plate_Ratio_Input *in, XsCheck_Plate_Ratio_Result *out) {
    if (!out) return 0;
    // The walk only raises maxima, so the record has to start at zero. It is cleared before the
    // input is tested, and a null input therefore leaves zeros behind.
    std::memset(out, 0, sizeof *out);
    if (!in) return 0;
    XsCheck_Plate_Input base{};
    base.code = in->code, base.mode = in->mode;
    base.f_y = in->f_y, base.E = in->E, base.f_yd = in->f_yd, base.eps_factor = in->eps_factor;
    walk_rows(base, in->model, false, out);
    return 1;
}

// The f_yd of the simple input is not read. Its epsilon factor replaces the preset 1, but counts
// only when the mode has XSPLATE_EPS_FACTOR.
int XsCheck_Plate_Limits_Simple(const XsCheck_Plate_Input_Simple *in, XsCheck_Plate_Limits_Simple_Result *out) {
    if (!in || !out) return 0;
    XsCheck_Plate_Input full = simple_input(in->code, in->mode, in->f_y, in->E);
    full.part_kind = in->part_kind;
    full.sigma_1 = in->sigma_1, full.sigma_2 = in->sigma_2;
    full.eps_factor = in->eps_factor;
    XsCheck_Plate_Limits_Result r;
    plate_limits(&full, &r, false);
    *out = XsCheck_Plate_Limits_Simple_Result{r.eps, r.alpha, r.psi, r.k_sigma, {r.limit[0], r.limit[1], r.limit[2]}};
    return 1;
}

// The walk fills a full record, of which the three ratio groups are handed on. A null model means
// the current line model.
int XsCheck_Line_Ratios(const XsCheck_Line_Ratio_Input *in, XsCheck_Line_Ratio_Result *out) {
    if (!in || !out) return 0;
    XsCheck_Plate_Ratio_Result full{};
    walk_rows(simple_input(in->code, in->mode, in->f_y, in->E), in->model, true, &full);
    std::memcpy(out->outstand, full.outstand, sizeof out->outstand);
    std::memcpy(out->internal, full.internal, sizeof out->internal);
    std::memcpy(out->overall, full.overall, sizeof out->overall);
    return 1;
}
