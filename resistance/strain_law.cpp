// Evaluation of a prepared stress-strain law: the shape functions and their slopes, the choice
// of the segment, the program-wide law factors, and the stress of a curve or at a group point.
#include <cmath>

#include "strain.h"

namespace {
// While switches is 0, the other values have no effect and every factor comes out as 1.
XSolve_Law_Factors g_factors = {0.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 0, 0};

// Kind 6 is only real for |eta| <= 1; below -1 it is held at its value there (no NaN).
double clamp6(double eta) { return eta < -1.0 ? -1.0 : eta; }
}  // namespace

// Kinds 4, 5, 6 and the default rise to 1 at eta = 1 and stay there. Kinds 1 and 2 have no cap:
// kind 2 is back at 0 for eta = 2, so the segment's upper strain has to end it. XSolve_Shape_Slope
// must be changed together with this function.
double XSolve_Shape(int kind, double eta, double p) {
    switch (kind) {
    case -1:
    case 0:
        return 0.0;
    case 1:
        return eta;
    case 2:
        return eta * (2.0 - eta);
    case 4:
        return eta < 1.0 ? eta * (p - eta) / (1.0 + (p - 2.0) * eta) : 1.0;
    case 5:
        return eta < 1.0 ? 3.0 * eta / (eta * eta * eta + 2.0) : 1.0;
    case 6: {
        if (eta >= 1.0) return 1.0;
        double e = clamp6(eta);
        return 1.0 - std::sqrt(std::fmax(0.0, 1.0 - e * e));
    }
    default:
        // Past eta = 1 the base of the power would be negative, which gives NaN for a fractional
        // p.
        return eta < 1.0 ? 1.0 - std::pow(1.0 - eta, p) : 1.0;
    }
}

double XSolve_Shape_Slope(int kind, double eta, double p) {
    switch (kind) {
    case -1:
    case 0:
        return 0.0;
    case 1:
        return 1.0;
    case 2:
        return 2.0 * (1.0 - eta);
    case 4: {
        if (eta >= 1.0) return 0.0;
        double d = 1.0 + (p - 2.0) * eta;
        // Quotient rule, simplified: the slope starts at p for eta = 0 and reaches 0 at eta = 1,
        // where it meets the flat part.
        return (p - eta * (2.0 + (p - 2.0) * eta)) / (d * d);
    }
    case 5: {
        if (eta >= 1.0) return 0.0;
        double d = eta * eta * eta + 2.0;
        return 6.0 * (1.0 - eta * eta * eta) / (d * d);
    }
    case 6: {
        // The true slope grows without bound towards both ends, so 0 is returned there instead of
        // dividing by zero.
        if (eta >= 1.0 || eta <= -1.0) return 0.0;
        return eta / std::sqrt(1.0 - eta * eta);
    }
    default:
        return eta < 1.0 ? p * std::pow(1.0 - eta, p - 1.0) : 0.0;
    }
}

void XSolve_Get_Law_Factors(XSolve_Law_Factors *target) {
    if (target) *target = g_factors;
}

void XSolve_Set_Law_Factors(const XSolve_Law_Factors *factors) {
    if (factors) g_factors = *factors;
}

// Returns the strain factor and hands out the other two. The side is chosen by the unscaled
// strain; a strain equal to the threshold counts as compression, and a side whose switch bit is
// off keeps factors of 1.
double XSolve_Side_Factors(double e, double *stress_factor, double *tangent_factor) {
    double fe = 1.0, fs = 1.0, ft = 1.0;
    if (g_factors.switches) {
        if (e <= g_factors.threshold && (g_factors.switches & 0x1)) {
            fe = g_factors.comp_strain;
            fs = g_factors.comp_stress;
            ft = g_factors.comp_tangent;
        } else if (e > g_factors.threshold && (g_factors.switches & 0x2)) {
            fe = g_factors.tens_strain;
            fs = g_factors.tens_stress;
            ft = g_factors.tens_tangent;
        }
    }
    if (stress_factor) *stress_factor = fs;
    if (tangent_factor) *tangent_factor = ft;
    return fe;
}

bool XSolve_Side_Factors_Off() { return g_factors.switches == 0; }

int XSolve_Segment_Value(const XMasque_Law_Segment *seg, double w, double e, double *stress, double *tangent) {
    double sig = 0.0, tan = 0.0;
    if (seg && seg->kind >= 0) {
        double fs, ft;
        double es = e * XSolve_Side_Factors(e, &fs, &ft);
        // With ref_strain 0, strain_factor -500 and e = -0.001, eta is 0.5; kind 2 then gives
        // 0.75, so base 0 and scale -30 yield a stress of -22.5 and a tangent of 15000 (all side
        // factors 1).
        double eta = seg->strain_factor * (es - seg->ref_strain);
        sig = fs * (seg->base + seg->scale * XSolve_Shape(seg->kind, eta, seg->param));
        tan = ft * seg->scale * seg->strain_factor * XSolve_Shape_Slope(seg->kind, eta, seg->param);
    }
    if (stress) *stress = w * sig;
    if (tangent) *tangent = w * tan;
    return 1;
}

// Takes the first segment whose upper strain is not below the scaled strain, so segments must be
// in ascending order. Beyond the last one the outputs are left untouched although 1 is returned,
// so callers set them to zero first.
int XSolve_Law_Value(const XMasque_Prepared *prep, double w, double e, double *stress, double *tangent) {
    if (!prep) return 1;
    double es = e * XSolve_Side_Factors(e, nullptr, nullptr);
    for (int i = 0; i < prep->count && i < 10; ++i) {
        // The unscaled e is passed on, because XSolve_Segment_Value applies the strain factor
        // itself.
        if (prep->seg[i].upper_strain >= es) return XSolve_Segment_Value(&prep->seg[i], w, e, stress, tangent);
    }
    return 1;
}

int XSolve_Curve_Stress(const XMasque_Curve *curve, double e, double *stress) {
    if (stress) *stress = 0.0;
    if (!curve) return 0;
    XMasque_Curve copy = *curve;
    const XMasque_Reference_Setting zero = {0, 0.0};
    if (!XMasque_Prepare_Curve(&copy, &zero)) return 0;
    double s = 0.0;
    XSolve_Law_Value(&copy.prep, 1.0, e, &s, nullptr);
    if (stress) *stress = s;
    return 1;
}

// y, z, the state and the prestrain direction must share one frame, and the curve must already be
// prepared, since its stored law is read directly.
int XSolve_Point_Stress(const XMasque_Model *, const XMasque_Group *group, const XSolve_Strain_State *state, double y,
                        double z, double *strain, double *stress) {
    if (!strain && !stress) return 1;
    const XSolve_Strain_State zero = {0, 0, 0, 0};
    if (!state) state = &zero;
    double e = state->strain + state->curvature * (y * std::cos(state->angle) + z * std::sin(state->angle));
    const XMasque_Curve *curve = group ? group->curve : nullptr;
    if (curve) {
        const double *pb = curve->prep.prestrain;
        if (pb[1] != 0.0 || pb[2] != 0.0) {
            double S = XSolve_Get_Prestrain_Scale();
            // The scale acts on the prestrain's strain and curvature but not on its direction
            // pb[0], as in XSolve_Integrate_Group; here the curve itself is not modified.
            e += S * (pb[1] + pb[2] * (y * std::cos(pb[0]) + z * std::sin(pb[0])));
        }
    }
    if (group) e -= state->x * (group->plane.e0 + group->plane.ky * y + group->plane.kz * z);
    if (strain) *strain = e;
    if (stress) {
        double s = 0.0;
        if (curve) XSolve_Law_Value(&curve->prep, 1.0, e, &s, nullptr);
        *stress = s;
    }
    return 1;
}
