// Operations on strain states and resultants that need the model's frames: a state or the
// resultants in another frame, the neutral axis of a state, the node box, and the compression
// and tension parts of the axial force.
#include <cmath>

#include "strain.h"

namespace {

// A zero option takes the three numbers as they stand; otherwise XMasque_Copy_Frame derives the
// frame from them.
void frame_of(double y0, double z0, double phi, int option, double f[3]) {
    const double src[3] = {y0, z0, phi};
    f[0] = y0;
    f[1] = z0;
    f[2] = phi;
    if (option) XMasque_Copy_Frame(src, f, option);
}

}  // namespace

// The strain is re-read at the new origin, while curvature and x carry over. For strain 0.001,
// curvature 0.002, angle pi/2 and z0 = 0.3 it becomes 0.0016. The new angle is not brought back
// into a fixed range.
int XSolve_Move_Strain_State(const XSolve_Strain_State *state, double y0, double z0, double phi,
                             XSolve_Strain_State *target, int option) {
    if (!state || !target) return 0;
    double f[3];
    frame_of(y0, z0, phi, option, f);
    XSolve_Strain_State r = *state;
    r.strain = state->strain + state->curvature * (f[0] * std::cos(state->angle) + f[1] * std::sin(state->angle));
    r.angle = state->angle - f[2];
    *target = r;
    return 1;
}

int XSolve_Move_Strain_State_Frame(const XSolve_Strain_State *state, const double frame[3],
                                   XSolve_Strain_State *target, int option) {
    if (!frame) return 0;
    return XSolve_Move_Strain_State(state, frame[0], frame[1], frame[2], target, option);
}

int XSolve_Move_Resultants(const double R[4], double y0, double z0, double phi, double target[4], int option) {
    if (!R || !target) return 0;
    double f[3];
    frame_of(y0, z0, phi, option, f);
    // Component 1 is the moment of the force about z and component 2 minus that about y, hence the
    // opposite signs. Moving the origin by y0 = 0.2 under a force of 100 adds 20 to component 2.
    double r0 = R[0], r1 = R[1] - f[1] * R[0], r2 = R[2] + f[0] * R[0], r3 = R[3];
    if (f[2] != 0.0) {
        const double c = std::cos(f[2]), s = std::sin(f[2]);
        const double a = r1 * c + r2 * s, b = r2 * c - r1 * s;
        r1 = a;
        r2 = b;
    }
    target[0] = r0;
    target[1] = r1;
    target[2] = r2;
    target[3] = r3;
    return 1;
}

int XSolve_Move_Resultants_Frame(const double R[4], const double frame[3], double target[4], int option) {
    if (!frame) return 0;
    return XSolve_Move_Resultants(R, frame[0], frame[1], frame[2], target, option);
}

// Inverse of XSolve_Move_Resultants, with the steps reversed: the turn is undone first, because
// the origin offsets are measured along the unturned axes.
int XSolve_Return_Resultants(const double R[4], double y0, double z0, double phi, double target[4], int option) {
    if (!R || !target) return 0;
    double f[3];
    frame_of(y0, z0, phi, option, f);
    double r0 = R[0], r1 = R[1], r2 = R[2], r3 = R[3];
    if (f[2] != 0.0) {
        const double c = std::cos(f[2]), s = std::sin(f[2]);
        const double a = r1 * c - r2 * s, b = r2 * c + r1 * s;
        r1 = a;
        r2 = b;
    }
    r1 += f[1] * r0;
    r2 -= f[0] * r0;
    target[0] = r0;
    target[1] = r1;
    target[2] = r2;
    target[3] = r3;
    return 1;
}

int XSolve_Return_Resultants_Frame(const double R[4], const double frame[3], double target[4], int option) {
    if (!frame) return 0;
    return XSolve_Return_Resultants(R, frame[0], frame[1], frame[2], target, option);
}

int XSolve_Neutral_Axis(const XMasque_Model *model, const XSolve_Strain_State *state, double target[3]) {
    if (!model || !state || !target) return 0;
    const double th = state->angle, e = state->strain, k = state->curvature;
    // The axis runs at right angles to the strain gradient; a full turn is added for angles below
    // -pi/2, so that -pi gives 3 pi/2 rather than a negative direction.
    target[0] = th < -M_PI / 2.0 ? th + 5.0 * M_PI / 2.0 : th + M_PI / 2.0;
    double d;
    // The zero state has no neutral axis: the axis is put far away and the call fails.
    const bool none = e == 0.0 && k == 0.0;
    // Distance from the origin to the axis along the gradient, limited to 1e10. The ratio test
    // also keeps a zero curvature away from the division.
    if (none) d = 1e10;
    else if (std::fabs(e) <= 1e10 * std::fabs(k)) d = -e / k;
    else d = e * k > 0.0 ? -1e10 : 1e10;
    target[1] = d * std::cos(th);
    target[2] = d * std::sin(th);
    return none ? 0 : 1;
}

// The box is ordered as minimum and maximum of y, then of z. A non-zero option reads the working
// coordinates, which must be up to date. Without nodes the box is left as it was and 1 is still
// returned.
int XSolve_Node_Box(const XMasque_Model *model, double box[4], int option) {
    if (!model || !box) return 0;
    bool first = true;
    for (const XMasque_Node *n : XMasque_Items<XMasque_Node>(model->nodes)) {
        if (!n) continue;
        const double a = option ? n->yw : n->y, b = option ? n->zw : n->z;
        if (first) {
            box[0] = box[1] = a;
            box[2] = box[3] = b;
            first = false;
            continue;
        }
        box[0] = std::fmin(box[0], a);
        box[1] = std::fmax(box[1], a);
        box[2] = std::fmin(box[2], b);
        box[3] = std::fmax(box[3], b);
    }
    return 1;
}

// Fills target with two triples, each a force and the y and z of its point of action.
int XSolve_Split_Resultants(XMasque_Model *model, const XSolve_Strain_State *state, double g, double target[6]) {
    if (!model || !state || !target) return 0;
    // First the compressive part of every law (segments above strain 0 cleared), then the tensile.
    const int modes[2] = {2, 1};
    int ok = 1;
    for (int part = 0; part < 2; ++part) {
        XMasque_Prepare_Model(model, 0);
        XMasque_Prepare_Curves_Trimmed(model, modes[part]);
        XSolve_Result r = {};
        // Flag 1 asks for resultants without derivatives. A failure is remembered, but both parts
        // are still computed and the laws restored.
        ok &= XSolve_Integrate_Model(model, state, &r, g, 1);
        double *t = target + 3 * part;
        t[0] = r.r[0];
        // Component 2 holds minus force times y, so the sign is turned: -200 and 20 give y = 0.1.
        // A part without force gets its point at the origin.
        t[1] = r.r[0] != 0.0 ? -r.r[2] / r.r[0] : 0.0;
        t[2] = r.r[0] != 0.0 ? r.r[1] / r.r[0] : 0.0;
    }
    // The trimming acts on the model's own prepared curves, so the full laws must be prepared
    // again before anything else integrates.
    XMasque_Prepare_Curves(model);
    return ok;
}
