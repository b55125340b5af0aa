// Section values of rolled profiles from their dimensions: the outline as rings of points (root
// and toe radii as fine arcs, hollow sections as an outer ring and a hole), integrated by Green's
// theorem; plastic moduli about the axes that halve the area; I_T and I_w by closed formulas.
#include "profil_values.h"

#include "profil.h"
#include "num_constants.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int ARC_STEPS = 48;

struct Pt {
    double y, z;
};
using Ring = std::vector<Pt>;

struct Corner {
    Pt p;
    double r;
};

// Replaces every corner with a radius by an arc tangent to both of its edges (convex and concave
// corners alike: the arc's centre lies on the bisector inside the corner's angle).
Ring round_corners(const std::vector<Corner> &c) {
    Ring out;
    const size_t n = c.size();
    for (size_t i = 0; i < n; ++i) {
        const Pt p = c[i].p, prev = c[(i + n - 1) % n].p, next = c[(i + 1) % n].p;
        const double r = c[i].r;
        if (r <= 0) {
            out.push_back(p);
            continue;
        }
        double d1y = p.y - prev.y, d1z = p.z - prev.z, d2y = next.y - p.y, d2z = next.z - p.z;
        const double l1 = std::hypot(d1y, d1z), l2 = std::hypot(d2y, d2z);
        d1y /= l1, d1z /= l1, d2y /= l2, d2z /= l2;
        const double cosphi = std::clamp(-(d1y * d2y + d1z * d2z), -1.0, 1.0);
        const double phi = std::acos(cosphi);
        if (phi < 1e-9 || phi > kPi - 1e-9) {
            out.push_back(p);
            continue;
        }
        const double tl = r / std::tan(phi / 2);
        const Pt t1{p.y - d1y * tl, p.z - d1z * tl}, t2{p.y + d2y * tl, p.z + d2z * tl};
        double by = -d1y + d2y, bz = -d1z + d2z;
        const double bl = std::hypot(by, bz);
        by /= bl, bz /= bl;
        const double cd = r / std::sin(phi / 2);
        const Pt ctr{p.y + by * cd, p.z + bz * cd};
        const double a1 = std::atan2(t1.z - ctr.z, t1.y - ctr.y);
        double sweep = std::atan2(t2.z - ctr.z, t2.y - ctr.y) - a1;
        while (sweep > kPi) sweep -= 2 * kPi;
        while (sweep <= -kPi) sweep += 2 * kPi;
        for (int k = 0; k <= ARC_STEPS; ++k) {
            const double a = a1 + sweep * k / ARC_STEPS;
            out.push_back({ctr.y + r * std::cos(a), ctr.z + r * std::sin(a)});
        }
    }
    return out;
}

struct Sums {
    double a = 0, sy = 0, sz = 0, iyy = 0, izz = 0, iyz = 0;  // ∫dA, ∫z, ∫y, ∫z², ∫y², ∫yz
};

Sums integrate(const std::vector<Ring> &rings) {
    Sums s;
    for (const Ring &r : rings)
        for (size_t i = 0; i < r.size(); ++i) {
            const Pt a = r[i], b = r[(i + 1) % r.size()];
            const double c = a.y * b.z - b.y * a.z;
            s.a += c / 2;
            s.sy += (a.z + b.z) * c / 6;
            s.sz += (a.y + b.y) * c / 6;
            s.iyy += (a.z * a.z + a.z * b.z + b.z * b.z) * c / 12;
            s.izz += (a.y * a.y + a.y * b.y + b.y * b.y) * c / 12;
            s.iyz += (a.y * b.z + 2 * a.y * a.z + 2 * b.y * b.z + b.y * a.z) * c / 24;
        }
    return s;
}

// Orients the first ring counter-clockwise (positive area) and every further ring (a hole) the
// other way.
void orient(std::vector<Ring> &rings) {
    for (size_t i = 0; i < rings.size(); ++i) {
        const double a = integrate({rings[i]}).a;
        if ((i == 0) != (a > 0)) std::reverse(rings[i].begin(), rings[i].end());
    }
}

// The part of the rings with z <= c (Sutherland-Hodgman against one half-plane; for a ring that
// is not convex the cut may leave zero-width bridges, which add nothing to the integrals).
std::vector<Ring> clip_below(const std::vector<Ring> &rings, double c) {
    std::vector<Ring> out;
    for (const Ring &r : rings) {
        Ring o;
        for (size_t i = 0; i < r.size(); ++i) {
            const Pt a = r[i], b = r[(i + 1) % r.size()];
            const bool ia = a.z <= c, ib = b.z <= c;
            if (ia) o.push_back(a);
            if (ia != ib) {
                const double f = (c - a.z) / (b.z - a.z);
                o.push_back({a.y + f * (b.y - a.y), c});
            }
        }
        if (o.size() >= 3) out.push_back(o);
    }
    return out;
}

// The rings in the frame of an axis through (y0, z0) at angle theta from +y towards +z: the new
// y runs along the axis, the new z across it.
std::vector<Ring> to_axis(const std::vector<Ring> &rings, double y0, double z0, double theta) {
    const double c = std::cos(theta), s = std::sin(theta);
    std::vector<Ring> out = rings;
    for (Ring &r : out)
        for (Pt &p : r) {
            const double y = p.y - y0, z = p.z - z0;
            p = {y * c + z * s, -y * s + z * c};
        }
    return out;
}

// Plastic modulus about the axis along y of a frame (the equal-area axis parallel to it).
double plastic_modulus(const std::vector<Ring> &rings) {
    const Sums all = integrate(rings);
    double lo = 1e300, hi = -1e300;
    for (const Ring &r : rings)
        for (const Pt &p : r) lo = std::min(lo, p.z), hi = std::max(hi, p.z);
    for (int k = 0; k < 100 && hi - lo > 1e-9; ++k) {
        const double mid = (lo + hi) / 2;
        if (integrate(clip_below(rings, mid)).a < all.a / 2)
            lo = mid;
        else
            hi = mid;
    }
    const double c = (lo + hi) / 2;
    const Sums below = integrate(clip_below(rings, c));
    return (c * below.a - below.sy) + ((all.sy - below.sy) - c * (all.a - below.a));
}

// Extreme distances across the axis along y of a frame: the least (negative) and the largest.
void fibres(const std::vector<Ring> &rings, double *lo, double *hi) {
    *lo = 1e300, *hi = -1e300;
    for (const Ring &r : rings)
        for (const Pt &p : r) *lo = std::min(*lo, p.z), *hi = std::max(*hi, p.z);
}

// Diameter of the largest circle at a junction of two walls of thickness t1 and t2 meeting at a
// right angle with the root radius r, touching both outer faces and the fillet.
double corner_circle(double t1, double t2, double r) {
    // centre (q, q) from the outer corner, fillet centre (t1 + r, t2 + r): distance r + q
    const double a = t1 + r, b = t2 + r;
    // (a - q)^2 + (b - q)^2 = (r + q)^2  ->  q^2 - 2(a + b + r) q + a^2 + b^2 - r^2 = 0
    const double p = a + b + r, disc = p * p - (a * a + b * b - r * r);
    return 2 * (p - std::sqrt(std::max(disc, 0.0)));
}

}  // namespace

int Profil_Compute_Values(const Profil_Dimensions *d, float *v) {
    if (!d || !v) return 0;
    std::fill(v, v + PROFIL_VALUE_COUNT, 0.0f);
    const double h = d->h, b = d->b, tw = d->tw, tf = d->tf, r1 = std::max(d->r1, 0.0), r2 = std::max(d->r2, 0.0);
    const double s = d->slope / 100;
    if (!(h > 0 && tw > 0 && (d->family == 'K' || (b > 0 && tf > 0)))) return 0;

    // values in mm units, converted to cm at the end
    double a = 0, ez = 0, ey = 0, tana = 0, iy = 0, iz = 0, i1 = 0, i2 = 0, w1a = 0, w1b = 0, w2a = 0, w2b = 0;
    double wply = 0, wpl1 = 0, wplz = 0, wpl2 = 0, it = 0, iw = 0;

    if (d->family == 'K') {
        const double di = h - 2 * tw;
        if (di < 0) return 0;
        a = kPi / 4 * (h * h - di * di);
        ez = ey = h / 2;
        iy = iz = i1 = i2 = kPi / 64 * (std::pow(h, 4) - std::pow(di, 4));
        w1a = w1b = w2a = w2b = iy / (h / 2);
        wply = wpl1 = wplz = wpl2 = (std::pow(h, 3) - std::pow(di, 3)) / 6;
        it = 2 * iy;
    } else {
        std::vector<Ring> rings;
        // flange thickness at the distance x from the tip
        auto t_at = [&](double x) { return tf + s * (x - d->tf_at); };
        switch (d->family) {
        case 'D': {
            const double yr = (b + tw) / 2, yl = (b - tw) / 2, tt = t_at(0), tr = t_at(b - yr);
            rings.push_back(round_corners({{{0, 0}, 0},
                                           {{b, 0}, 0},
                                           {{b, tt}, r2},
                                           {{yr, tr}, r1},
                                           {{yr, h - tr}, r1},
                                           {{b, h - tt}, r2},
                                           {{b, h}, 0},
                                           {{0, h}, 0},
                                           {{0, h - tt}, r2},
                                           {{yl, h - tr}, r1},
                                           {{yl, tr}, r1},
                                           {{0, tt}, r2}}));
            break;
        }
        case 'T': {
            // the upper half of an I section: the flange at the top, the web cut at the foot
            const double yr = (b + tw) / 2, yl = (b - tw) / 2, tt = t_at(0), tr = t_at(b - yr);
            rings.push_back(round_corners({{{0, 0}, 0},
                                           {{b, 0}, 0},
                                           {{b, tt}, r2},
                                           {{yr, tr}, r1},
                                           {{yr, h}, 0},
                                           {{yl, h}, 0},
                                           {{yl, tr}, r1},
                                           {{0, tt}, r2}}));
            break;
        }
        case 'U': {
            const double tt = t_at(0), tr = t_at(b - tw);
            rings.push_back(round_corners({{{0, 0}, 0},
                                           {{b, 0}, 0},
                                           {{b, tt}, r2},
                                           {{tw, tr}, r1},
                                           {{tw, h - tr}, r1},
                                           {{b, h - tt}, r2},
                                           {{b, h}, 0},
                                           {{0, h}, 0}}));
            break;
        }
        case 'L':
            rings.push_back(round_corners(
                {{{0, 0}, 0}, {{tw, 0}, r2}, {{tw, h - tw}, r1}, {{b, h - tw}, r2}, {{b, h}, 0}, {{0, h}, 0}}));
            break;
        case 'R':
            if (2 * tw >= std::min(h, b)) return 0;
            rings.push_back(round_corners({{{0, 0}, r1}, {{b, 0}, r1}, {{b, h}, r1}, {{0, h}, r1}}));
            rings.push_back(round_corners(
                {{{tw, tw}, r2}, {{b - tw, tw}, r2}, {{b - tw, h - tw}, r2}, {{tw, h - tw}, r2}}));
            break;
        default: return 0;
        }
        orient(rings);
        const Sums sm = integrate(rings);
        a = sm.a;
        if (!(a > 0)) return 0;
        ey = sm.sz / a;
        ez = sm.sy / a;
        iy = sm.iyy - a * ez * ez;
        iz = sm.izz - a * ey * ey;
        double iyz = sm.iyz - a * ey * ez;
        // a symmetric section's product of inertia is rounding noise: its axes are y and z
        if (std::fabs(iyz) < 1e-9 * (iy + iz)) iyz = 0;
        const double theta = iyz == 0 ? 0.0 : 0.5 * std::atan2(-2 * iyz, iy - iz);
        const double c = std::cos(theta), sn = std::sin(theta);
        i1 = iy * c * c + iz * sn * sn - 2 * iyz * sn * c;
        i2 = iy * sn * sn + iz * c * c + 2 * iyz * sn * c;
        tana = std::fabs(std::tan(theta)) < 1e-12 ? 0 : std::fabs(std::tan(theta));

        const auto ax1 = to_axis(rings, ey, ez, theta), ax2 = to_axis(rings, ey, ez, theta + kPi / 2);
        double lo, hi;
        fibres(ax1, &lo, &hi);
        w1a = i1 / -lo, w1b = i1 / hi;
        fibres(ax2, &lo, &hi);
        w2a = i2 / -lo, w2b = i2 / hi;
        wply = plastic_modulus(to_axis(rings, ey, ez, 0));
        wplz = plastic_modulus(to_axis(rings, ey, ez, kPi / 2));
        wpl1 = theta == 0 ? wply : plastic_modulus(ax1);
        wpl2 = theta == 0 ? wplz : plastic_modulus(ax2);

        switch (d->family) {
        case 'D': {
            // open walls with the free-end reduction and the two web-flange junctions
            const double t = tf;
            const double dj = ((r1 + tw / 2) * (r1 + tw / 2) + (r1 + t) * (r1 + t) - r1 * r1) / (2 * r1 + t);
            it = 2.0 / 3 * (b - 0.63 * t) * t * t * t + 1.0 / 3 * (h - 2 * t) * tw * tw * tw +
                 2 * (tw / t) * (0.145 + 0.1 * r1 / t) * std::pow(dj, 4);
            iw = s > 0 ? iz * (h - t) * (h - t) / 4 : tf * b * b * b * (h - tf) * (h - tf) / 24;
            break;
        }
        case 'T': {
            // the flange with both free ends, the web with its free foot and one web-flange
            // junction of the I section's formula; warping of the two walls about their own
            // mid-lines
            const double t = tf;
            const double dj = ((r1 + tw / 2) * (r1 + tw / 2) + (r1 + t) * (r1 + t) - r1 * r1) / (2 * r1 + t);
            it = 1.0 / 3 * (b - 0.63 * t) * t * t * t + 1.0 / 3 * (h - t) * tw * tw * tw - 0.105 * std::pow(tw, 4) +
                 (tw / t) * (0.145 + 0.1 * r1 / t) * std::pow(dj, 4);
            iw = std::pow(t * b, 3) / 144 + std::pow(tw * (h - t / 2), 3) / 36;
            break;
        }
        case 'U': {
            const double t = tf, dj = corner_circle(tw, t, r1);
            it = 2.0 / 3 * (b - 0.315 * t) * t * t * t + 1.0 / 3 * (h - 2 * t) * tw * tw * tw +
                 2 * (0.07 + 0.076 * r1 / std::max(t, tw)) * std::pow(dj, 4);
            const double bm = b - tw / 2, hm = h - t;
            iw = t * bm * bm * bm * hm * hm / 12 * (3 * bm * t + 2 * hm * tw) / (6 * bm * t + hm * tw);
            break;
        }
        case 'L':
            it = 1.0 / 3 * (h + b - tw) * tw * tw * tw - 0.21 * std::pow(tw, 4);
            break;
        case 'R': {
            // EN 10210-2: Bredt's cell on the mean corner radius with the open-wall term
            const double rc = (r1 + r2) / 2;
            const double hp = 2 * ((b - tw) + (h - tw)) - 2 * rc * (4 - kPi);
            const double ah = (b - tw) * (h - tw) - rc * rc * (4 - kPi);
            const double k = 2 * ah * tw / hp;
            it = tw * tw * tw * hp / 3 + 2 * k * ah;
            break;
        }
        }
    }

    const double cm = 0.1, cm2 = 0.01, cm3 = 0.001, cm4 = 1e-4, cm6 = 1e-6;
    v[0] = float(h * cm);
    v[1] = float((d->family == 'K' ? h : b) * cm);
    v[2] = float(tw * cm);
    v[3] = float((d->family == 'K' ? tw : tf) * cm);
    v[4] = float(a * cm2);
    v[6] = float(ez * cm);
    v[7] = float(ey * cm);
    v[8] = float(tana);
    v[9] = float(iy * cm4);
    v[10] = float(iz * cm4);
    v[13] = float(i1 * cm4);
    v[14] = float(w1a * cm3);
    v[15] = float(w1b * cm3);
    v[16] = float(wply * cm3);
    v[17] = float(wpl1 * cm3);
    v[18] = float(i2 * cm4);
    v[19] = float(w2a * cm3);
    v[20] = float(w2b * cm3);
    v[21] = float(wplz * cm3);
    v[22] = float(wpl2 * cm3);
    v[23] = float(it * cm4);
    v[24] = float(iw * cm6);
    v[25] = float((d->family == 'K' ? 0 : r1) * cm);
    v[26] = float((d->family == 'K' ? 0 : r2) * cm);
    return 1;
}
