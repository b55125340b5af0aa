// Section value steps: centre-line second moments with principal axes and elastic moduli, the
// plastic neutral axes and moduli of the centre-line model, the section-values record, and the
// helpers for a line's partial integrals, strip moments and a regularised inertia tensor.
#include "dwqb.h"
#include "num_constants.h"

#include <cmath>
#include <initializer_list>
#include <cstring>

namespace {
// Turns the wall lines and nodes held in the shared state S into section values. The elastic step
// reads area and centroid from result slots 1 to 3, sums second moments along the lines, finds the
// principal axes and leaves principal coordinates in the nodes, which its own last loop then
// reads. The plastic step moves each axis until the areas on both sides balance, then sums area
// times distance. The record step copies and combines part, elastic and shear-centre values into
// one flat table. The segment, strip and inertia helpers take their input through arguments.
DWQB_State &S = DWQB_State_Data;

// Slots are numbered from 1, so R(1) is S.result[0] and n must be at least 1.
double &R(int n) { return S.result[n - 1]; }

// Principal axes of (I_y, I_z, I_yz) with the angle kept within [-pi/4, pi/4].
void principal(double iy, double iz, double iyz, double *alpha, double *ixi, double *ieta) {
    // A product moment this small is treated as zero. Otherwise round-off on a section with iy
    // equal to iz could turn the axes by 45 degrees.
    if (std::fabs(iyz) <= 1e-6 * (std::fabs(iy) + std::fabs(iz))) {
        *alpha = 0;
        *ixi = iy;
        *ieta = iz;
        return;
    }
    // The sign of -2 * iyz matches the rotation xi = y cos + z sin used for the nodes further
    // down.
    double d = iy - iz, w = std::atan2(-2 * iyz, d), a = w / 2;
    double rr = std::sqrt(d * d + 4 * iyz * iyz);
    double i1 = (iy + iz + rr) / 2, i2 = (iy + iz - rr) / 2;
    if (w >= kPi) {
        a -= kPi;
        std::swap(i1, i2);
    } else if (w <= -kPi) {
        a += kPi;
        std::swap(i1, i2);
    }
    // Turning by a quarter turn exchanges the two axes, so the moments must swap with it. For iy =
    // 1, iz = 3, iyz = 1 the raw angle is -67.5 degrees with i1 = 3.41; folding gives 22.5 degrees
    // and ixi = 0.59, so ixi need not be the larger moment.
    if (a < -kPi / 4 || a > kPi / 4) {
        a += a > kPi / 4 ? -kPi / 2 : kPi / 2;
        std::swap(i1, i2);
    }
    *alpha = a;
    *ixi = i1;
    *ieta = i2;
}

// Area above less area below the axis at p: the vertical line y = p, or z = p with use_z.
double plastic_balance(double p, bool use_z) {
    // Above means the side with the larger coordinate, so the balance falls as p rises; the search
    // in plastic_axis depends on that sign.
    double above = 0, below = 0;
    for (DWQB_Line *l = S.line_head; l; l = l->next) {
        double ca = use_z ? l->node_a->z : l->node_a->y, cb = use_z ? l->node_b->z : l->node_b->y;
        double t = l->t_mean, h = t / 2, len = l->length;
        // A wall lying along the axis is split through its thickness. Counted as a bare centre
        // line it would jump from one side to the other and the search could find no balance. With
        // len = 10, t = 1, mid = 0.1 and p = 0, 6 falls above and 4 below.
        if (std::fabs(ca - p) <= h && std::fabs(cb - p) <= h) {
            double mid = (ca + cb) / 2;
            above += len * (mid + h - p);
            below += len * (p + h - mid);
            continue;
        }
        double a = len * t;
        double lo = std::fmin(ca, cb), hi = std::fmax(ca, cb);
        if (p <= lo)
            above += a;
        else if (p >= hi)
            below += a;
        else {
            // The area divides in proportion to the coordinate, and p lies strictly between lo and
            // hi here, so the divisor cannot be zero.
            double f = (hi - p) / (hi - lo);
            above += a * f;
            below += a * (1 - f);
        }
    }
    return above - below;
}

// Narrows a bracket around the balance point. The starting end values assume the whole area a lies
// above lo and below hi. The start value itself is tested first, so a symmetric section started on
// its axis ends in the first round.
double plastic_axis(double a, double start, double lo, double hi, bool use_z) {
    double p = start, dlo = a, dhi = -a;
    for (int round = 0; round < 50; ++round) {
        double d = plastic_balance(p, use_z);
        if (std::fabs(d) < 0.0001 * a) break;
        double width = hi - lo;
        // A positive balance means too much area above, so the axis must lie higher and p becomes
        // the lower end.
        if (d > 0)
            lo = p, dlo = d;
        else
            hi = p, dhi = d;
        // The width was taken before the update, so p has already been tested in a bracket
        // narrower than the limit when the loop ends.
        if (width < 0.001) break;
        double denom = 2 * (dlo - dhi);
        // The next trial is the average of the linear interpolation point and the bracket's
        // midpoint. With dlo = 30 and dhi = -10 interpolation gives 0.75 and the trial 0.625.
        // While the end values keep opposite signs the fraction stays within 0.25 to 0.75, so one
        // end cannot stall.
        p = lo + ((denom != 0 ? dlo / denom : 0.5) + 0.25) * (hi - lo);
    }
    return p;
}

// Sums area times distance to the axis, both sides counted positive.
double plastic_modulus(double p, bool use_z) {
    double w = 0;
    for (DWQB_Line *l = S.line_head; l; l = l->next) {
        double ca = use_z ? l->node_a->z : l->node_a->y, cb = use_z ? l->node_b->z : l->node_b->y;
        double tl = l->t_mean * l->length;
        if ((ca - p) * (cb - p) < 0) {
            // A wall that crosses the axis is cut there, and each piece has its centroid at half
            // its end distance. For ca = -2, cb = 6, p = 0 and tl = 8 the pieces give 2 and 18.
            double f = (p - ca) / (cb - ca);
            w += tl * f * std::fabs(ca - p) / 2 + tl * (1 - f) * std::fabs(cb - p) / 2;
        } else {
            w += tl * std::fabs((ca + cb) / 2 - p);
        }
    }
    return w;
}
} // namespace

// Integrates 1, y, z, y squared, z squared and yz over the wall from node A (u = -1) to u, with
// thickness varying linearly. Output pointers may be null when a value is not wanted.
void DWQB_Segment_Properties(const DWQB_Line *line, double *a, double *sy, double u, double *sz, double *syy,
                             double *szz, double *syz) {
    const DWQB_Line_Geometry &g = line->geo;
    double s = (u + 1) / 2, ls = s * g.length;
    // dt is half the thickness change over the piece and tbar its mean thickness. For t_a = 2, t_b
    // = 4 and u = 0, dt is 0.5 and tbar 2.5, so thickness runs from 2 to 3.
    double dt = (line->t_b - line->t_a) * s / 2;
    double tbar = line->t_a + dt;
    double area = tbar * ls;
    double fy, fz, myy, mzz, myz;
    if (g.segments <= 0) {
        // midpoint m and direction d of the piece from node A
        double ya, za, yu, zu;
        DWQB_Geometry_Point(-1, 0, &g, &ya, &za);
        DWQB_Geometry_Point(u, 0, &g, &yu, &zu);
        double my = (ya + yu) / 2, mz = (za + zu) / 2;
        double dy = g.cos_a, dz = g.sin_a;
        // k1 is the first moment about the piece's midpoint caused by the taper, equal to ls * ls
        // * dt / 6; k2 is the second moment along the piece about that midpoint.
        double k1 = tbar != 0 ? area * ls * (dt / tbar) / 6 : 0;
        double k2 = area * ls * ls / 12;
        fy = area * my + k1 * dy;
        fz = area * mz + k1 * dz;
        myy = area * my * my + 2 * k1 * my * dy + k2 * dy * dy;
        mzz = area * mz * mz + 2 * k1 * mz * dz + k2 * dz * dz;
        myz = area * my * mz + k1 * (my * dz + mz * dy) + k2 * dy * dz;
    } else {
        // the arc from node A to u about its centre: middle direction e_m, tangent e_t
        double th = s * g.half_angle, thm = g.half_angle * (u - 1) / 2;
        double f1, f2, f3, f4;
        // f1 to f4 are averages over the arc of cosine and of position times sine, for the single
        // and the double angle. The series replace them near zero, where the closed forms divide
        // by zero at u = -1 and lose digits by subtraction.
        if (std::fabs(th) < 1e-6) {
            f1 = 1 - th * th / 6;
            f2 = th * (1 - th * th / 10) / 3;
            f3 = 1 - 2 * th * th / 3;
            f4 = 2 * th * (1 - 0.4 * th * th) / 3;
        } else {
            f1 = std::sin(th) / th;
            f2 = (f1 - std::cos(th)) / th;
            f3 = std::sin(2 * th) / (2 * th);
            f4 = (f3 - std::cos(2 * th)) / (2 * th);
        }
        double ca = g.cos_a, sa = g.sin_a;
        // d = (ca, sa), n = (-sa, ca)
        double emy = std::sin(thm) * ca + std::cos(thm) * -sa, emz = std::sin(thm) * sa + std::cos(thm) * ca;
        double ety = std::cos(thm) * ca - std::sin(thm) * -sa, etz = std::cos(thm) * sa - std::sin(thm) * ca;
        double r = g.radius, cy = g.ref_y, cz = g.ref_z;
        // integral of q t ds with q the unit vector from the centre
        double qm = area * f1, qt = ls * dt * f2;
        double qy = qm * emy + qt * ety, qz = qm * emz + qt * etz;
        // These are the squared and mixed components of q along e_m and e_t; only the mixed one
        // depends on the taper.
        double mm = area / 2 * (1 + f3), tt = area / 2 * (1 - f3), mt = ls / 2 * dt * f4;
        double qqyy = mm * emy * emy + tt * ety * ety + 2 * mt * emy * ety;
        double qqzz = mm * emz * emz + tt * etz * etz + 2 * mt * emz * etz;
        double qqyz = mm * emy * emz + tt * ety * etz + mt * (emy * etz + ety * emz);
        fy = area * cy + r * qy;
        fz = area * cz + r * qz;
        // Each point is the centre plus r times q, so the square expands into centre, cross and
        // arc terms.
        myy = area * cy * cy + 2 * r * cy * qy + r * r * qqyy;
        mzz = area * cz * cz + 2 * r * cz * qz + r * r * qqzz;
        myz = area * cy * cz + r * (cy * qz + cz * qy) + r * r * qqyz;
    }
    if (a) *a = area;
    if (sy) *sy = fy;
    if (sz) *sz = fz;
    if (syy) *syy = myy;
    if (szz) *szz = mzz;
    if (syz) *syz = myz;
}

// Treats the wall as a rectangle of full thickness and returns twelve times its second moments
// about the origin; callers divide by 12. A strip from y = 0 to 2 on z = 0 with t = 1 gives zz12 =
// 2 and yy12 = 32.
void DWQB_Strip_Moments(double *zz12, double *yy12, double *yz12, double y0, double y1, double z0, double z1,
                        double t) {
    double dy = y1 - y0, dz = z1 - z0, l = std::sqrt(dy * dy + dz * dz);
    *zz12 = *yy12 = *yz12 = 0;
    // The outputs are already zero here, and the normal below needs a length to divide by.
    if (l == 0) return;
    double ny = -dz / l * t / 2, nz = dy / l * t / 2;
    // The corners run counter-clockwise for positive t, which makes the edge sums positive.
    double py[4] = {y0 - ny, y1 - ny, y1 + ny, y0 + ny};
    double pz[4] = {z0 - nz, z1 - nz, z1 + nz, z0 + nz};
    for (int i = 0; i < 4; ++i) {
        int j = (i + 1) % 4;
        double c = py[i] * pz[j] - py[j] * pz[i];
        *zz12 += c * (pz[i] * pz[i] + pz[i] * pz[j] + pz[j] * pz[j]);
        *yy12 += c * (py[i] * py[i] + py[i] * py[j] + py[j] * py[j]);
        *yz12 += c * (2 * py[i] * pz[i] + py[i] * pz[j] + py[j] * pz[i] + 2 * py[j] * pz[j]) / 2;
    }
}

// Lifts a principal moment that is negligible beside the other to one millionth of it, so the
// tensor can be inverted. Returns 1 when nothing was changed and 0 when the tensor was rewritten;
// solve_common_pole uses that result to detect a degenerate system. For moments 100 and 0 the
// second becomes 0.0001 and g becomes 100.
int DWQB_Regularise_Inertia(double *iyy, double *izz, double *iyz, double *g) {
    double s = *iyy + *izz, r = std::sqrt(4 * *iyz * *iyz + (*iyy - *izz) * (*iyy - *izz));
    double i1 = (s + r) / 2, i2 = (s - r) / 2;
    bool changed = false;
    if (std::fabs(i1) < 1e-6 * std::fabs(i2)) {
        i1 = std::copysign(1e-6 * std::fabs(i2), i1 < 0 ? -1.0 : 1.0);
        changed = true;
    } else if (std::fabs(i2) < 1e-6 * std::fabs(i1)) {
        i2 = std::copysign(1e-6 * std::fabs(i1), i2 < 0 ? -1.0 : 1.0);
        changed = true;
    }
    double p = i1 * i2;
    // g is the inverse determinant only for a positive product; it stays 0 when both moments are
    // zero, which callers must test.
    if (g) *g = p > 0 ? 1 / p : p;
    if (!changed) return 1;
    // Rebuilds the tensor in the original axes from the adjusted moments, using the same sign
    // convention as principal.
    double th = std::atan2(-2 * *iyz, *iyy - *izz) / 2, c = std::cos(th), sn = std::sin(th);
    *iyy = i1 * c * c + i2 * sn * sn;
    *izz = i1 * sn * sn + i2 * c * c;
    *iyz = (i2 - i1) * sn * c;
    return 0;
}

void DWQB_Centre_Line_Moments(void) {
    const bool supplied = S.options_work & DWQB_OPT_GIVEN_AXES;
    double alpha, ixi, ieta;
    double a = R(1), ys = R(2), zs = R(3);
    // Given axes are taken as they are, and the centroidal y and z moments are derived from them
    // by rotating back.
    if (supplied) {
        alpha = S.supplied[13];
        ixi = S.supplied[14];
        ieta = S.supplied[15];
        R(8) = 0;
        double iy, iz, iyz;
        if (alpha == 0 && ys == 0 && zs == 0) {
            iy = ixi, iz = ieta, iyz = 0;
            R(6) = iy, R(7) = iz, R(8) = 0;
        } else {
            double c = std::cos(alpha), sn = std::sin(alpha);
            iy = ixi * c * c + ieta * sn * sn;
            iz = ixi * sn * sn + ieta * c * c;
            iyz = (ieta - ixi) * sn * c;
            // The parallel-axis terms move the centroidal moments to the origin.
            R(6) = iy + a * zs * zs;
            R(7) = iz + a * ys * ys;
            R(8) = iyz + a * ys * zs;
        }
        R(10) = iy, R(11) = iz, R(12) = iyz;
        R(14) = alpha, R(15) = ixi, R(16) = ieta;
        R(13) = ixi + ieta;
    } else {
        double ozz = 0, oyy = 0, oyz = 0, czz = 0, cyy = 0, cyz = 0;
        for (DWQB_Line *l = S.line_head; l; l = l->next) {
            double al = l->length * l->t_mean;
            double ya = l->node_a->y, za = l->node_a->z, yb = l->node_b->y, zb = l->node_b->z;
            // With coordinates linear along a wall this integral is exact: za = 0, zb = 3 and al =
            // 2 give 6. The wall's own bending stiffness across its thickness is not included.
            ozz += al * (za * za + za * zb + zb * zb) / 3;
            oyy += al * (ya * ya + ya * yb + yb * yb) / 3;
            oyz += al * (2 * ya * za + 2 * yb * zb + ya * zb + yb * za) / 6;
            ya -= S.ref_y, yb -= S.ref_y, za -= S.ref_z, zb -= S.ref_z;
            czz += al * (za * za + za * zb + zb * zb) / 3;
            cyy += al * (ya * ya + ya * yb + yb * yb) / 3;
            cyz += al * (2 * ya * za + 2 * yb * zb + ya * zb + yb * za) / 6;
        }
        // Stored before the variant below replaces the sums, so the ref values remain those of the
        // bare centre lines.
        S.ref_iyy = czz;
        S.ref_izz = cyy;
        S.ref_iyz = cyz;
        if (S.variant_flag) {
            // The variant starts the sums again with full rectangles, which adds the
            // across-thickness share.
            ozz = oyy = oyz = czz = cyy = cyz = 0;
            for (DWQB_Line *l = S.line_head; l; l = l->next) {
                double a1, a2, a3;
                double ya = l->node_a->y, za = l->node_a->z, yb = l->node_b->y, zb = l->node_b->z;
                DWQB_Strip_Moments(&a1, &a2, &a3, ya, yb, za, zb, l->t_mean);
                ozz += a1 / 12, oyy += a2 / 12, oyz += a3 / 12;
                DWQB_Strip_Moments(&a1, &a2, &a3, ya - S.ref_y, yb - S.ref_y, za - S.ref_z, zb - S.ref_z, l->t_mean);
                czz += a1 / 12, cyy += a2 / 12, cyz += a3 / 12;
            }
        }
        R(6) = ozz, R(7) = oyy, R(8) = oyz;
        R(10) = czz, R(11) = cyy, R(12) = cyz;
        principal(czz, cyy, cyz, &alpha, &ixi, &ieta);
        R(14) = alpha, R(15) = ixi, R(16) = ieta;
        R(13) = ixi + ieta;
    }

    // principal coordinates of the nodes and the extreme fibres
    double c = std::cos(alpha), sn = std::sin(alpha);
    double xmin = 0, xmax = 0, emin = 0, emax = 0;
    bool first = true;
    // The first point sets all four limits, so the origin is not taken as a fibre by accident.
    auto widen = [&](double y, double z) {
        double xi = (y - ys) * c + (z - zs) * sn, eta = (z - zs) * c - (y - ys) * sn;
        if (first) {
            xmin = xmax = xi, emin = emax = eta, first = false;
        } else {
            xmin = std::fmin(xmin, xi), xmax = std::fmax(xmax, xi);
            emin = std::fmin(emin, eta), emax = std::fmax(emax, eta);
        }
    };
    for (DWQB_Node *n = S.node_head; n; n = n->next) {
        // The line loop at the end reads these principal coordinates, so they must be set first.
        n->y_c = (n->y - ys) * c + (n->z - zs) * sn;
        n->z_c = (n->z - zs) * c - (n->y - ys) * sn;
        widen(n->y, n->z);
    }
    if (S.variant_flag) {
        for (DWQB_Line *l = S.line_head; l; l = l->next) {
            double dy = l->node_b->y - l->node_a->y, dz = l->node_b->z - l->node_a->z, len = std::hypot(dy, dz);
            if (len == 0) continue;
            double ny = -dz / len * l->t_mean / 2, nz = dy / len * l->t_mean / 2;
            // Corners lie half a thickness off the centre line and can exceed the node extremes.
            for (const DWQB_Node *n : {l->node_a, l->node_b}) {
                widen(n->y + ny, n->z + nz);
                widen(n->y - ny, n->z - nz);
            }
        }
    }
    if (!supplied) {
        // Fibres closer than 0.001 to the axis yield 0 instead of a huge modulus. The sign of the
        // distance is kept, so a modulus on the negative side comes out negative.
        auto modulus = [](double i, double d) { return std::fabs(d) > 0.001 ? i / d : 0.0; };
        R(17) = modulus(ixi, emax);
        R(18) = modulus(ixi, emin);
        R(19) = modulus(ieta, xmax);
        R(20) = modulus(ieta, xmin);
    }
    if (std::fabs(ixi) < 0.0001 || std::fabs(ieta) < 0.0001) S.error = DWQB_ERR_SINGULAR;

    double ue = 0, ux = 0;
    for (DWQB_Line *l = S.line_head; l; l = l->next) {
        double al = l->length * l->t_mean;
        double xa = l->node_a->y_c, ea = l->node_a->z_c, xb = l->node_b->y_c, eb = l->node_b->z_c;
        // Exact integral of eta times (xi squared + eta squared) along the wall; for xi = 0 and
        // eta from 0 to 3 the factor on al is 6.75.
        ue += al * (2 * (ea * xa * xa + eb * xb * xb) + ((xa + xb) * (xa + xb) + 3 * (ea * ea + eb * eb)) * (ea + eb)) / 12;
        ux += al * (2 * (xa * ea * ea + xb * eb * eb) + ((ea + eb) * (ea + eb) + 3 * (xa * xa + xb * xb)) * (xa + xb)) / 12;
    }
    R(21) = std::fabs(ixi) > 0.001 ? ue / ixi : 0;
    R(22) = std::fabs(ieta) > 0.001 ? ux / ieta : 0;
}

void DWQB_Plastic_Axes(double a, double y0, double z0) {
    // Without lines or nodes there is nothing to search, so the given point is returned with zero
    // moduli.
    if (!S.line_head || !S.node_head) {
        R(31) = y0, R(32) = z0, R(35) = R(36) = 0;
        return;
    }
    double ymin = S.node_head->y, ymax = ymin, zmin = S.node_head->z, zmax = zmin;
    for (DWQB_Node *n = S.node_head; n; n = n->next) {
        ymin = std::fmin(ymin, n->y), ymax = std::fmax(ymax, n->y);
        zmin = std::fmin(zmin, n->z), zmax = std::fmax(zmax, n->z);
    }
    double yp = plastic_axis(a, y0, ymin, ymax, false);
    double zp = plastic_axis(a, z0, zmin, zmax, true);
    R(31) = yp;
    R(32) = zp;
    // Slots cross over: the axis in slot 31 has its modulus in 36, and the one in 32 has it in 35.
    R(36) = plastic_modulus(yp, false);
    R(35) = plastic_modulus(zp, true);
}

int DWQB_Fill_Section_Values(DWQB_Section_Values *out, const DWQB_Part *root, const DWQB_Elastic_Values *el,
                             const DWQB_Shear_Centre_Values *sc) {
    // The three readers and o all count from 1, while the underlying arrays count from 0.
    auto E = [&](int n) { return el->v[n - 1]; };
    auto C = [&](int n) { return sc->v[n - 1]; };
    auto V = [&](int n) { return root->v[n - 1]; };
    DWQB_One_Based<double> o{out->v};  // o[n] is value n
    out->part_count = root->child_count;
    out->cell_count = root->cell_count;
    // A negligible area makes inv_a zero, so the radii below become 0 rather than infinite.
    double a = E(1), inv_a = std::fabs(a) <= 0.001 ? 0 : 1 / a;
    o[1] = V(11), o[2] = V(12), o[3] = V(13), o[4] = V(14);
    for (int i = 0; i < 4; ++i) o[5 + i] = E(17 + i), o[9 + i] = E(31 + i);
    o[13] = V(12) - V(11), o[14] = V(14) - V(13);
    o[15] = E(32) - E(31), o[16] = E(34) - E(33);
    o[17] = V(15), o[18] = V(16);
    o[19] = V(49), o[20] = V(50), o[21] = V(49) + V(50);
    o[22] = a, o[23] = E(2), o[24] = E(3);
    double alpha = E(12);
    o[25] = alpha;
    o[26] = E(6), o[27] = E(7), o[28] = E(8);
    o[29] = E(9), o[30] = E(10), o[31] = E(11);
    o[32] = std::sqrt(std::fabs(E(9) * inv_a)), o[33] = std::sqrt(std::fabs(E(10) * inv_a));
    o[34] = std::sqrt(std::fabs(E(11) * inv_a));
    // Each pair is stored in reverse order of its source slots, as absolute values.
    o[35] = std::fabs(E(24)), o[36] = std::fabs(E(23)), o[37] = std::fabs(E(26)), o[38] = std::fabs(E(25));
    o[39] = std::fmin(std::fabs(E(23)), std::fabs(E(24))), o[40] = std::fmin(std::fabs(E(25)), std::fabs(E(26)));
    double ip = E(13) + E(14);
    o[41] = E(13), o[42] = E(14), o[43] = ip;
    double ym = C(1), zm = C(2), dy = ym - E(2), dz = zm - E(3), ca = std::cos(alpha), sa = std::sin(alpha);
    // The shear centre's offset from the centroid, turned into the principal axes.
    double xim = dy * ca + dz * sa, etam = -dy * sa + dz * ca;
    // Polar moment moved to the shear centre: ip = 100, a = 10 and offsets 3 and 4 give 350.
    double im = ip + a * (xim * xim + etam * etam);
    o[44] = im;
    o[45] = std::sqrt(std::fabs(E(13) * inv_a)), o[46] = std::sqrt(std::fabs(E(14) * inv_a));
    o[47] = std::sqrt(std::fabs(ip * inv_a));
    o[48] = std::fabs(E(36)), o[49] = std::fabs(E(35)), o[50] = std::fabs(E(38)), o[51] = std::fabs(E(37));
    o[52] = std::fmin(std::fabs(E(35)), std::fabs(E(36))), o[53] = std::fmin(std::fabs(E(37)), std::fabs(E(38)));
    o[54] = ym, o[55] = zm, o[56] = dy, o[57] = dz, o[58] = xim, o[59] = etam;
    double iw = C(5);
    o[60] = C(6), o[61] = iw;
    o[62] = im == 0 ? 0 : std::sqrt(std::fabs(iw / im));
    // This minimum is 0 as soon as one of the two extreme ordinates is 0.
    o[63] = C(7), o[64] = C(8), o[65] = C(3), o[66] = C(4);
    o[67] = C(3) == 0 ? 0 : std::fabs(iw / C(3));
    o[68] = C(4) == 0 ? 0 : std::fabs(iw / C(4));
    o[69] = std::fmin(o[67], o[68]);
    o[70] = V(46) + V(47), o[71] = V(46), o[72] = V(47);
    o[73] = V(42), o[74] = V(44), o[75] = V(43);
    o[76] = V(42) == 0 ? a : a / V(42);
    // A zero coefficient leaves the full area, avoiding a division by zero.
    o[77] = V(44) == 0 ? a : a / V(44);
    o[78] = V(42) * ca * ca + V(44) * sa * sa + 2 * V(43) * sa * ca;
    // Rotates the coefficients into the principal axes; the mixed term changes sign between the
    // two lines.
    o[79] = V(42) * sa * sa + V(44) * ca * ca - 2 * V(43) * sa * ca;
    o[80] = o[78] == 0 ? a : a / o[78];
    o[81] = o[79] == 0 ? a : a / o[79];
    o[82] = std::sqrt(std::fmax(0.0, im * inv_a));
    o[83] = E(15) - 2 * xim, o[84] = E(16) - 2 * etam;
    o[85] = C(9);
    return 1;
}
