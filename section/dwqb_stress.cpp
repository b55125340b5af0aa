// Stresses at a point of the section: the normal-stress coefficients of N and two bending
// moments, the stress coefficients of every internal force at a point of a line, and their
// combination with a set of internal forces.
#include "dwqb.h"

#include <cmath>
#include <cstring>

namespace {
DWQB_State &S = DWQB_State_Data;
}

// The results multiply N and the two moments. Without elastic data they stay 0 and the call still
// returns 1; only a null out gives 0.
int DWQB_Normal_Stress_Coefficients(double y, double z, int load_kind, double y_l, double z_l, int angle_kind,
                                    double angle, double *out) {
    if (!out) return 0;
    out[0] = out[1] = out[2] = 0;
    if (!S.elastic) return 1;
    const double *e = S.elastic->v;
    double a = e[0], yc = e[1], zc = e[2], alpha = e[11], i1 = e[12], i2 = e[13];
    double ly, lz;
    if (load_kind == 1) {
        ly = y_l, lz = z_l;
    } else if (load_kind == 2) {
        // Without a shear centre its coordinates count as 0, so y_l and z_l are then read as
        // absolute coordinates.
        double ym = S.shear_centre ? S.shear_centre->v[0] : 0, zm = S.shear_centre ? S.shear_centre->v[1] : 0;
        ly = y_l + ym - yc, lz = z_l + zm - zc;
    } else {
        ly = y_l - yc, lz = z_l - zc;
    }
    // Angle kind 1 measures from the axes at alpha, other kinds are absolute; kind 1 with angle 0
    // gives rel = 0 and skips the final rotation.
    double abs_angle = angle_kind == 1 ? angle + alpha : angle, rel = abs_angle - alpha;
    double xi = y - yc, eta = z - zc, xl = ly, el = lz;
    if (alpha != 0) {
        double c = std::cos(alpha), s = std::sin(alpha);
        xi = (y - yc) * c + (z - zc) * s, eta = -(y - yc) * s + (z - zc) * c;
        xl = ly * c + lz * s, el = -ly * s + lz * c;
    }
    double cn = a != 0 ? 1 / a : 0, c1 = 0, c2 = 0;
    // A zero i1 or i2 drops its bending term instead of dividing by zero. cn must be corrected
    // here, while c1, c2, xl and el still refer to the same axes.
    if (i1 != 0) {
        c1 = eta / i1;
        cn -= el * c1;
    }
    if (i2 != 0) {
        c2 = -xi / i2;
        cn += xl * c2;
    }
    if (rel != 0) {
        // Turns the moment coefficients into the requested axes; cn belongs to N and is
        // unaffected. For rel = 90 degrees, th is -90, so c1 becomes c2 and c2 becomes -c1.
        double th = alpha - abs_angle, c = std::cos(th), s = std::sin(th);
        double n1 = c1 * c - c2 * s, n2 = c2 * c + c1 * s;
        c1 = n1, c2 = n2;
    }
    out[0] = cn, out[1] = c1, out[2] = c2;
    return 1;
}

// Bits 0x1, 0x2 and 0x4 of flags leave out bending, shear and torsion. The inputs are recorded
// first, so a 0 return with a valid p still leaves them there with zero coefficients.
int DWQB_Stress_Coefficients(int id, double y, double z, int flags, int bend_kind, double by, double bz, int axis_kind,
                             double angle, int tors_kind, double ty, double tz, DWQB_Stress_Point *p) {
    if (!p) return 0;
    std::memset(p, 0, sizeof *p);
    p->flags = flags, p->line_id = id, p->y = y, p->z = z;
    p->bend_kind = bend_kind, p->axis_kind = axis_kind, p->torsion_kind = tors_kind;
    p->bend_y = by, p->bend_z = bz, p->angle = angle, p->torsion_y = ty, p->torsion_z = tz;
    // the coefficients need the line leaves of the part mode
    if (!S.part_mode || !S.root) return 0;
    DWQB_Line *l = DWQB_Find_Line(id);
    if (!l || !l->leaf) return 0;
    auto absolute = [](int kind, double &y0, double &z0) {
        if (kind == 1 && S.elastic) y0 += S.elastic->v[1], z0 += S.elastic->v[2];
        if (kind == 2 && S.shear_centre) y0 += S.shear_centre->v[0], z0 += S.shear_centre->v[1];
    };
    p->abs_bend_y = by, p->abs_bend_z = bz, p->abs_torsion_y = ty, p->abs_torsion_z = tz;
    absolute(bend_kind, p->abs_bend_y, p->abs_bend_z);
    absolute(tors_kind, p->abs_torsion_y, p->abs_torsion_z);
    if (!(flags & 0x1) && l->leaf->kind != 2) {
        double c[3];
        DWQB_Normal_Stress_Coefficients(y, z, bend_kind, by, bz, axis_kind, angle, c);
        p->c_n = c[0], p->c_my = c[1], p->c_mz = c[2];
    }
    if ((flags & 0x6) == 0x6) return 1;
    DWQB_Geometry_Parameters(y, z, &l->geo, &p->u, &p->v);
    // v is limited to the thickness range so that the term linear in v below is not extrapolated
    // beyond the faces; u is not limited.
    p->v = std::fmax(-1.0, std::fmin(1.0, p->v));
    // Linear thickness from t_a at u = -1 to t_b at u = 1: 10 and 6 give 8 at u = 0.
    p->t = ((1 - p->u) * l->t_a + (1 + p->u) * l->t_b) / 2;
    p->inv_t = p->t != 0 ? 1 / p->t : 0;
    if (!(flags & 0x2)) {
        double r[5] = {0, 0, 0, 0, 0};
        DWQB_Line_Shear_Coefficients(l, axis_kind, r, p->u, angle, 1);
        double r3 = r[3];
        if ((S.options_work & DWQB_OPT_GIVEN_IT) && S.supplied[8] > 0) {
            double d = S.supplied[8] * r[4];
            r3 = d != 0 ? 1 / d : 0;
        }
        p->c_vy = r[0], p->c_vz = r[1];
        // One part is constant over the thickness, the other linear in v: v = -1 adds r3, v = 1
        // subtracts it.
        p->c_t = r[2] - r3 * p->v;
    }
    if (!(flags & 0x4)) {
        double w[5] = {0, 0, 0, 0, 0}, w0[5] = {0, 0, 0, 0, 0};
        DWQB_Line_Torsion_Sample(l, tors_kind, w, p->u, ty, tz, 1);
        // The second sample, with last argument 0, supplies omega, which the branch for a given
        // value divides by supplied[29].
        DWQB_Line_Torsion_Sample(l, tors_kind, w0, p->u, ty, tz, 0);
        p->c_tw = w[3];
        p->omega = w0[0];
        p->c_b = w[0];
        if ((S.options_work & DWQB_OPT_GIVEN_IW) && S.supplied[29] > 0) p->c_b = p->omega / S.supplied[29];
    }
    return 1;
}

// Uses the flags stored in the point, so the groups left out there add nothing here. A null p or f
// leaves a zeroed result.
int DWQB_Stresses(const DWQB_Stress_Point *p, const DWQB_Internal_Forces *f, DWQB_Stress_Result *r) {
    if (!r) return 0;
    std::memset(r, 0, sizeof *r);
    if (!p || !f) return 0;
    if (!(p->flags & 0x1)) r->sigma = p->c_n * f->n + p->c_my * f->m_y + p->c_mz * f->m_z;
    if (!(p->flags & 0x2)) r->tau = p->c_t * f->t + p->c_vy * f->v_y + p->c_vz * f->v_z;
    if (!(p->flags & 0x4)) {
        r->sigma += p->c_b * f->b;
        r->tau += p->c_tw * f->t_w;
    }
    // Equivalent stress after von Mises: sigma = 10 and tau = 10 give sqrt(100 + 300) = 20.
    r->sigma_v = std::sqrt(r->sigma * r->sigma + 3 * r->tau * r->tau);
    return 1;
}
