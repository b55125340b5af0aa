// Elastic section values of the general section model: area, centroid, second moments with the
// principal axes and the measure of the initial strain planes, from the stress quadrature run
// with fixed unit and linear laws; and the mean curve prestrain.
#include <cmath>
#include <cstring>

#include "strain.h"

namespace {

// Builds a law with a single unbounded segment. Kind 0 has stress 1 everywhere, so its resultants
// are the area and first moments; the other kind has stress equal to strain, which yields second
// moments when the strain is a coordinate.
XMasque_Prepared fixed_law(int kind, double strain, double curvature) {
    XMasque_Prepared p;
    std::memset(&p, 0, sizeof p);
    p.work = {0.0, strain, curvature, 0.0};
    p.count = 1;
    p.seg[0].ref_strain = 0.0;
    p.seg[0].upper_strain = XMASQUE_UNBOUNDED;
    p.seg[0].strain_factor = 1.0;
    p.seg[0].kind = kind;
    if (kind == 0) {
        p.seg[0].base = 1.0;
    } else {
        p.seg[0].scale = 1.0;
        p.seg[0].param = 1.0;
    }
    return p;
}

// Start values copied before the groups add their shares, so the slots used as sums must be zero
// here.
const double kTemplate[20] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0, 1.0, 1.0, 1.0, 0, 1.0, 1.0, 1.0};

// Resultants of the group under a fixed law; the plane is passed to points and polygon edges.
int quad(const XMasque_Group *g, const XMasque_Prepared *law, const XMasque_Strain_Plane *plane, double w,
         XSolve_Result *res) {
    // Cleared once per group, because all edges of a polygon add into the same result.
    std::memset(res, 0, sizeof *res);
    switch (g->kind) {
    case 0:
        return XSolve_Integrate_Points(plane, law, g, w, res, 1);
    case 1:
        for (void *p : XMasque_Items<void>(g->items)) {
            auto *e = static_cast<const XMasque_Edge *>(p);
            if (e) XSolve_Integrate_Edge(plane, law, e->start, e->end, w, res, 1);
        }
        return 1;
    case 2:
        return XSolve_Integrate_Circle(law, g, w, res, 1);
    case 3:
        return XSolve_Integrate_Lines(law, g, w, res);
    default:
        return 0;
    }
}

// Turns the frame from the saved F and prepares the model again, so that the following integration
// sees the turned axes. Each call must be paired with restore_frame, or later groups are
// integrated in the wrong frame.
void turn_frame(XMasque_Model *model, const double F[3], double by) {
    XMasque_Set_Strain_Plane_Polar(model, F[0], F[1], F[2] + by, 0);
    XMasque_Prepare_Model(model, 0);
}

void restore_frame(XMasque_Model *model, const double F[3]) {
    XMasque_Set_Strain_Plane(model, F, 0);
    XMasque_Prepare_Model(model, 0);
}

// Class 1 groups need filter bit 0x1. Class 2 needs 0x2 with a non-zero option and 0x4 with a zero
// one; other classes need 0x10000. Groups without a curve are left out.
bool filter_takes(const XMasque_Group *g, int32_t filter) {
    if (!g || !g->curve) return false;
    const uint32_t cls = g->curve->type & XMASQUE_CLASS_MASK;
    if (cls == 1) return filter & 0x1;
    if (cls == 2) return ((filter & 0x2) && g->setting.option != 0) || ((filter & 0x4) && g->setting.option == 0);
    return filter & 0x10000;
}

}  // namespace

// Adds one group to values without clearing them, so the caller supplies the start values and a
// prepared model. Level 1 stops after the area and first moments, level 2 adds the second moments,
// and higher levels the plane measure. A zero factor adds nothing and counts as success.
int XSolve_Group_Section_Values(XMasque_Model *model, XMasque_Group *group, int level, double values[20]) {
    if (!model || !group || !values) return 0;
    const double w = group->setting.factor;
    if (w == 0.0) return 1;
    if (level <= 0) level = 1000;
    XSolve_Result r;
    const XMasque_Prepared unit = fixed_law(0, 1.0, 0.0);
    if (!quad(group, &unit, nullptr, w, &r)) return 0;
    // The third resultant is the y moment with reversed sign, hence the subtraction. Slots 1 and 2
    // hold first moments until XSolve_Section_Values divides by the area.
    values[0] += r.r[0];
    values[1] -= r.r[2];
    values[2] += r.r[1];
    if (level < 2) return 1;

    // With strain equal to y, the two moments give the integrals of y² and yz. Turning the frame
    // by a quarter turn makes z the strain coordinate and gives z² for slot 3.
    const XMasque_Prepared linear = fixed_law(1, 0.0, 1.0);
    int ok = quad(group, &linear, nullptr, w, &r);
    values[4] -= r.r[2];
    values[5] += r.r[1];
    double F[3];
    // Saved before the first turn. A failed integration only clears ok, so the code always reaches
    // the restoring call.
    std::memcpy(F, model->frame, sizeof F);
    turn_frame(model, F, M_PI / 2.0);
    ok &= quad(group, &linear, nullptr, w, &r);
    values[3] -= r.r[2];
    restore_frame(model, F);
    if (level < 3) return ok;

    if ((XSolve_Get_Mode() & XSOLVE_MODE_PLANES) && (group->plane.option & 0x10000) &&
        (group->plane.e0 != 0.0 || group->plane.ky != 0.0 || group->plane.kz != 0.0)) {
        XMasque_Strain_Plane q;
        XMasque_Transform_Strain_Plane(&group->plane, F[0], F[1], F[2], &q);
        double angle = 0.0;
        const double k = std::sqrt(q.ky * q.ky + q.kz * q.kz);
        if (q.ky != 0.0 || q.kz != 0.0) {
            angle = std::atan2(q.kz, q.ky);
            if (angle < 0.0) angle += 2.0 * M_PI;
        }
        // The law knows one strain and a curvature along the first axis, so the frame is turned
        // until the plane's gradient lies on that axis. For ky = 3 and kz = 4 the curvature is 5
        // and the angle about 0.927. The plane is turned by the same angle to stay in step.
        XMasque_Prepared law = fixed_law(1, q.e0, k);
        const bool turned = std::fabs(angle) > 1e-10;
        if (turned) {
            turn_frame(model, F, angle);
            XMasque_Transform_Strain_Plane(&q, 0.0, 0.0, angle, &q);
        }
        // Only points and polygon edges receive the plane in quad, so the other kinds have no
        // share in slot 9.
        if (group->kind == 0 || group->kind == 1) {
            ok &= quad(group, &law, &q, w, &r);
            values[9] += r.r[3];
        }
        if (turned) restore_frame(model, F);
    }
    return ok;
}

int XSolve_Section_Values(XMasque_Model *model, int32_t filter, int level, double values[20]) {
    if (!values) return 0;
    // Written before the model is checked, so even a null model leaves defined values beside the
    // return of 0.
    std::memcpy(values, kTemplate, sizeof kTemplate);
    if (!model) return 0;
    if (level <= 0) level = 1000;
    XMasque_Prepare_Model(model, 0);
    int ok = 1;
    for (XMasque_Group *g : XMasque_Items<XMasque_Group>(model->groups))
        if (filter_takes(g, filter) && !XSolve_Group_Section_Values(model, g, level, values)) ok = 0;
    const double A = values[0];
    // Turns first moments into the centroid; without area they remain undivided sums.
    if (A != 0.0) {
        values[1] /= A;
        values[2] /= A;
    }
    if (level != 1) {
        const double ym = values[1], zm = values[2];
        // Parallel-axis theorem: moves the second moments to the centroid. A = 10, zm = 2 and a
        // sum of 100 give Iy = 60.
        const double Iy = values[3] - A * zm * zm, Iz = values[4] - A * ym * ym, Iyz = values[5] - A * ym * zm;
        // A negligible product moment means the axes are already principal, and the angle in slot
        // 8 keeps its 0.
        if (std::fabs(Iyz) <= 1e-10 * (std::fabs(Iz) + std::fabs(Iy))) {
            values[6] = Iy;
            values[7] = Iz;
        } else {
            // Keeps the angle within 45 degrees, swapping the two moments with the axes, so slot 6
            // stays with the axis nearest y. Iy = 1, Iz = 3, Iyz = -1 give 67.5 degrees, which
            // becomes -22.5, and slot 6 takes the smaller moment, 0.59.
            double phi = 0.5 * std::atan2(-2.0 * Iyz, Iy - Iz);
            const double R = std::sqrt((Iy - Iz) * (Iy - Iz) + 4.0 * Iyz * Iyz);
            const double I1 = (Iy + Iz + R) / 2.0, I2 = (Iy + Iz - R) / 2.0;
            double on_axis = I1, other = I2;
            if (std::fabs(phi) > M_PI / 4.0) {
                phi += phi > 0.0 ? -M_PI / 2.0 : M_PI / 2.0;
                on_axis = I2;
                other = I1;
            }
            values[6] = on_axis;
            values[7] = other;
            values[8] = phi;
        }
    }
    return ok;
}

// Integrates each group's prestrain as a stress and divides by the total area. A group whose area
// integration fails is left out of both sums and makes the function return 0.
int XSolve_Mean_Prestrain(XMasque_Model *model, int32_t filter, XSolve_Strain_State *out) {
    if (!out || !model) return 0;
    *out = {0, 0, 0, 0};
    XMasque_Prepare_Model(model, 0);
    double A = 0.0, S0 = 0.0, S1 = 0.0, S2 = 0.0;
    int ok = 1;
    const XMasque_Prepared unit = fixed_law(0, 1.0, 0.0);
    for (XMasque_Group *g : XMasque_Items<XMasque_Group>(model->groups)) {
        if (!filter_takes(g, filter)) continue;
        const double w = g->setting.factor;
        if (w == 0.0) continue;
        XSolve_Result r;
        if (!quad(g, &unit, nullptr, w, &r)) {
            ok = 0;
            continue;
        }
        A += r.r[0];
        // Prestrain law: strain epsV + law[8] * y' of the current frame.
        XMasque_Prepared pre = fixed_law(1, g->curve->prep.prestrain[1], g->curve->prep.prestrain[2]);
        quad(g, &pre, nullptr, w, &r);
        S0 += r.r[0];
        S1 += r.r[1];
        S2 += r.r[2];
    }
    const double rA = A > 0.0 ? 1.0 / A : A;
    out->strain = rA * S0;
    out->curvature = std::fabs(rA) * std::sqrt(S2 * S2 + S1 * S1);
    if (out->curvature != 0.0) {
        // S2 carries the y moment with reversed sign, so -S2 and S1 are the y and z components: S1
        // = 0 with S2 = -5 gives angle 0, with S2 = 5 angle π.
        double a = std::atan2(rA * S1, -rA * S2);
        if (a < 0.0) a += 2.0 * M_PI;
        out->angle = a;
    }
    return ok;
}
