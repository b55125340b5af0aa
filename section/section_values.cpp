// Closed-form section values: rolled profile classes as sets of rectangles without root fillets
// (with the usual fillet allowance in the torsion constant), plate-built and round sections with
// their shear areas, and the series solution for the torsion of a solid rectangle.
#include "section_values.h"
#include "num_constants.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

// Turns a few section dimensions into area, centroid, second moments, elastic moduli, shear areas
// and torsion constants by closed formulas. For most rolled classes, geometry lists rectangles,
// sum_rects adds them up, principal_axes turns the result for angles and Z shapes, and
// fibre_moduli divides by the extreme fibre distances. That order matters, because the later steps
// read the centroid and angle which the earlier ones left in the record. Hollow and round profiles
// skip the rectangles, and plate-built sections fill a plain array instead, taking torsion from
// the rectangle series. No state survives between calls.
struct Rect {
    double w, d, y, z;  // width along y, depth along z, centre
};

// Corners use the same frame as the rectangles: origin at the centre of the bounding box, z down.
struct Point {
    double y, z;
};

// Area, centroid and second moments about the centroid of a set of rectangles.
void sum_rects(const std::vector<Rect> &rects, Section_Profile_Record *out, double *iy, double *iz, double *iyz) {
    double a = 0, sy = 0, sz = 0;
    for (const Rect &r : rects) {
        double ar = r.w * r.d;
        a += ar, sy += ar * r.y, sz += ar * r.z;
    }
    // An empty set or zero dimensions give zero area; the centroid then stays at the origin
    // instead of becoming NaN.
    double yc = a != 0 ? sy / a : 0, zc = a != 0 ? sz / a : 0;
    double jy = 0, jz = 0, jyz = 0;
    for (const Rect &r : rects) {
        double ar = r.w * r.d, dy = r.y - yc, dz = r.z - zc;
        // Own second moment plus the parallel-axis term. iy integrates z squared and so belongs to
        // bending about the y axis; iz is its counterpart.
        jy += r.w * r.d * r.d * r.d / 12 + ar * dz * dz;
        jz += r.d * r.w * r.w * r.w / 12 + ar * dy * dy;
        jyz += ar * dy * dz;
    }
    out->area = a, out->y_c = yc, out->z_c = zc;
    *iy = jy, *iz = jz, *iyz = jyz;
}

// Keeps alpha within a quarter of pi either way, so i_1 belongs to the principal axis nearer to y
// and is not necessarily the larger value. With iy = 100, iz = 300, iyz = 50 the circle gives
// 311.8 and 88.2 at -1.339 rad; the fold below returns alpha = 0.232, i_1 = 88.2, i_2 = 311.8.
void principal_axes(double iy, double iz, double iyz, Section_Profile_Record *out) {
    out->alpha = 0, out->i_1 = iy, out->i_2 = iz;
    // A product moment this small relative to the sum is treated as rounding noise, so symmetric
    // shapes keep exactly alpha = 0.
    if (std::fabs(iyz) <= (std::fabs(iy) + std::fabs(iz)) * 1e-6) return;
    double two_alpha = std::atan2(-2 * iyz, iy - iz);
    double r = std::sqrt((iy - iz) * (iy - iz) + 4 * iyz * iyz) / 2, m = (iy + iz) / 2;
    double alpha = two_alpha / 2, i1 = m + r, i2 = m - r;
    if (two_alpha >= kPi || two_alpha <= -kPi) {
        alpha += two_alpha > 0 ? -kPi : kPi;
        std::swap(i1, i2);
    }
    if (alpha > kPi / 4) {
        // Turning the frame by a right angle exchanges the two axes, so the moments must be
        // swapped together with the angle.
        std::swap(i1, i2);
        alpha -= kPi / 2;
    } else if (alpha < -kPi / 4) {
        std::swap(i1, i2);
        alpha += kPi / 2;
    }
    out->alpha = alpha, out->i_1 = i1, out->i_2 = i2;
}

double modulus(double i, double e) { return e != 0 ? i / e : 0; }

// The four moduli from the extreme fibres of the corners, turned into the principal frame.
void fibre_moduli(const std::vector<Point> &corners, Section_Profile_Record *out) {
    double c = std::cos(out->alpha), s = std::sin(out->alpha);
    double umax = 0, umin = 0, vmax = 0, vmin = 0;
    bool first = true;
    for (const Point &p : corners) {
        double dy = p.y - out->y_c, dz = p.z - out->z_c;
        double u = c * dy + s * dz, v = c * dz - s * dy;
        // The first corner seeds all four extremes; starting from zero would be wrong if every
        // corner lay on one side.
        if (first) umax = umin = u, vmax = vmin = v, first = false;
        umax = std::max(umax, u), umin = std::min(umin, u);
        vmax = std::max(vmax, v), vmin = std::min(vmin, v);
    }
    out->w1_max = modulus(out->i_1, vmax), out->w1_min = modulus(out->i_1, vmin);
    out->w2_max = modulus(out->i_2, umax), out->w2_min = modulus(out->i_2, umin);
}

void geometry(int cls, const float *d, Section_Profile_Record *out) {
    // Four floats are read whatever the class, so the caller's array must hold at least four, and
    // six for class 13, where these slots have other meanings.
    const double h = d[0], b = d[1], tw = d[2], tf = d[3];
    std::vector<Rect> rects;
    std::vector<Point> corners;
    double width = b;
    switch (cls) {
    case 1:
        rects = {{b, tf, 0, -(h - tf) / 2}, {b, tf, 0, (h - tf) / 2}, {tw, h - 2 * tf, 0, 0}};
        break;
    case 2:
        // The flange is at the top (negative z). The web fills the remaining h - tf, which puts
        // its centre tf / 2 below the middle.
        rects = {{b, tf, 0, -(h - tf) / 2}, {tw, h - tf, 0, tf / 2}};
        break;
    case 3:
        rects = {{b, tf, 0, -(h - tf) / 2}, {b, tf, 0, (h - tf) / 2}, {tw, h - 2 * tf, (b - tw) / 2, 0}};
        break;
    case 5:
        // The upright leg runs the full height on the right; the bottom leg is only b - tw long so
        // that the corner is not counted twice.
        rects = {{tw, h, (b - tw) / 2, 0}, {b - tw, tf, -tw / 2, (h - tf) / 2}};
        corners = {{b / 2, -h / 2}, {b / 2, h / 2}, {-b / 2, h / 2}, {-b / 2, h / 2 - tf}, {b / 2 - tw, h / 2 - tf},
                   {b / 2 - tw, -h / 2}};
        break;
    case 6: {
        // Here b is the overall width over both flanges, and each flange reaches from its tip to
        // the far face of the web: b = 19, tw = 1 gives 10.
        double bf = (b + tw) / 2;
        rects = {{bf, tf, (b - tw) / 4, -(h - tf) / 2}, {bf, tf, -(b - tw) / 4, (h - tf) / 2}, {tw, h - 2 * tf, 0, 0}};
        corners = {{b / 2, -h / 2},       {b / 2, tf - h / 2},  {tw / 2, tf - h / 2},  {tw / 2, h / 2},
                   {-b / 2, h / 2},       {-b / 2, h / 2 - tf}, {-tw / 2, h / 2 - tf}, {-tw / 2, -h / 2}};
        break;
    }
    case 13: {
        const double tf1 = d[1], tf2 = d[2], w = d[3], b1 = d[4], b2 = d[5];
        rects = {{b1, tf1, 0, -(h - tf1) / 2}, {w, h - tf1 - tf2, 0, (tf1 - tf2) / 2}, {b2, tf2, 0, (h - tf2) / 2}};
        width = std::max(b1, b2);
        break;
    }
    default:
        break;
    }
    out->width = width, out->depth = h;
    double iy, iz, iyz;
    sum_rects(rects, out, &iy, &iz, &iyz);
    if (cls == 5 || cls == 6) {
        principal_axes(iy, iz, iyz, out);
    } else {
        out->alpha = 0, out->i_1 = iy, out->i_2 = iz;
        // Without rotation only the extreme y and z count, so the corners of the bounding box are
        // enough, even for a tee or channel whose centroid is off centre.
        corners = {{width / 2, h / 2}, {-width / 2, h / 2}, {width / 2, -h / 2}, {-width / 2, -h / 2}};
    }
    fibre_moduli(corners, out);
}

// Outer rectangle minus opening, worked in single precision. For h = 20, b = 10 and walls of 1 the
// area is 200 - 144 = 56 and i_1 = (80000 - 46656) / 12 = 2778.7. Centroid and angle keep the
// zeros set by the caller.
void hollow_rect(const float *d, Section_Profile_Record *out) {
    const float h = d[0], b = d[1], tw = d[2], tf = d[3];
    const float hi = h - 2 * tf, bi = b - 2 * tw;
    out->width = b, out->depth = h;
    out->area = h * b - hi * bi;
    float iy = (h * h * h * b - hi * hi * hi * bi) * 0.083333336f;
    float iz = (b * b * h * b - bi * bi * hi * bi) * 0.083333336f;
    out->i_1 = iy, out->i_2 = iz;
    out->w1_max = h != 0 ? iy / (h / 2.0) : 0, out->w1_min = -out->w1_max;
    out->w2_max = b != 0 ? iz / (b / 2.0) : 0, out->w2_min = -out->w2_max;
}

void round_tube(const float *d, Section_Profile_Record *out) {
    const double dd = d[0], t = d[2], di = dd - 2 * t;
    out->width = out->depth = dd;
    out->area = kPi * (dd * dd / 4 - di * di / 4);
    // Equals pi / 4 times the difference of the fourth powers of the radii, factored through the
    // area. A wall of half the diameter makes di zero and gives a solid bar.
    out->i_1 = out->i_2 = out->area * (dd * dd / 4 + di * di / 4) / 4;
    double w = dd != 0 ? 2 * out->i_1 / dd : 0;
    out->w1_max = out->w2_max = w, out->w1_min = out->w2_min = -w;
}

double ratio(double factor, double a, double b) {
    double tmax = std::max(a, b), tmin = std::min(a, b);
    return tmax != 0 ? factor * tmin / tmax : 0;
}

double torsion(int cls, const float *d) {
    const double h = d[0], b = d[1], tw = d[2], tf = d[3];
    // Diameter of the circle that touches the outer flange face and passes through both web-flange
    // corners: tw = 1, tf = 2 gives 4.25 / 2 = 2.125.
    auto d_rolled = [&] { return tf != 0 ? (tw * tw / 4 + tf * tf) / tf : 0.0; };
    // The same for an L corner: the circle touches both outer faces and passes through the inner
    // corner. Two legs of thickness 1 give 1.17.
    auto d_angle = [&] { return 2 * ((tw + tf) - std::sqrt(std::fabs(2 * tw * tf))); };
    switch (cls) {
    case 1: {
        double a = ratio(0.145, tw, tf), dd = d_rolled();
        // Thin plates at length times thickness cubed over 3, each free end shortened by 0.315 of
        // the thickness, plus one bulge term per junction. With h = 20, b = 10, tw = 1, tf = 2 the
        // plates give 51.9 and the junctions 3.0. The other open classes differ only in their
        // counts of free ends and junctions.
        return 2 * a * std::pow(dd, 4) + (2 * (b - 0.63 * tf) * tf * tf * tf + (h - 2 * tf) * tw * tw * tw) / 3;
    }
    case 2: {
        double a = ratio(0.145, tw, tf), dd = d_rolled();
        return a * std::pow(dd, 4) + ((h - tf - 0.315 * tw) * tw * tw * tw + (b - 0.63 * tf) * tf * tf * tf) / 3;
    }
    case 3: {
        double a = ratio(0.076, tw, tf), dd = d_angle();
        return 2 * a * std::pow(dd, 4) + (2 * (b - 0.315 * tf) * tf * tf * tf + (h - 2 * tf) * tw * tw * tw) / 3;
    }
    case 5: {
        double a = ratio(0.076, tw, tf), dd = d_angle();
        return a * std::pow(dd, 4) + ((h - tf - 0.315 * tw) * tw * tw * tw + (b - 0.315 * tf) * tf * tf * tf) / 3;
    }
    case 6: {
        double a = ratio(0.076, tw, tf), dd = d_angle(), bf = (b + tw) / 2;
        return 2 * a * std::pow(dd, 4) + (2 * (bf - 0.315 * tf) * tf * tf * tf + (h - 2 * tf) * tw * tw * tw) / 3;
    }
    case 4: {
        double div = tf * (h - tf) + tw * (b - tw);
        // Closed thin-walled tube: four times the squared area inside the wall centre line, over
        // the sum of side length by thickness. 20 x 10 with walls of 1 gives 2 * 361 * 81 / 28 =
        // 2088.6.
        return div != 0 ? 2 * tw * tf * (h - tf) * (h - tf) * (b - tw) * (b - tw) / div : 0;
    }
    case 7: {
        const double dd = d[0], di = dd - 2 * d[2];
        return kPi / 2 * (std::pow(dd, 4) - std::pow(di, 4)) / 16;
    }
    case 13: {
        const double tf1 = d[1], tf2 = d[2], w = d[3], b1 = d[4], b2 = d[5];
        double sum = (w * w * w * (h - tf1 - tf2) + (b1 - 0.63 * tf1) * tf1 * tf1 * tf1 +
                      (b2 - 0.63 * tf2) * tf2 * tf2 * tf2) /
                     3;
        // Each flange gets its own junction term since the thicknesses may differ; a zero flange
        // is skipped to avoid the division. Equal flanges reproduce class 1.
        for (double tfk : {tf1, tf2})
            if (tfk != 0) sum += ratio(0.145, tfk, w) * std::pow((w * w / 4 + tfk * tfk) / tfk, 4);
        return sum;
    }
    default:
        return 0;
    }
}

} // namespace

int Section_Profile_Values(int cls, const float *dims, int mode, Section_Profile_Record *out) {
    if (!out) return 0;
    // Clearing comes before the remaining checks, so a rejected call also leaves a zero record.
    std::memset(out, 0, sizeof *out);
    if (!dims) return 0;
    if (cls < 1 || (cls > 7 && cls != 13)) return 0;
    // The two mode bits work independently. With neither set, a valid class still returns 1 and
    // the record stays zero.
    if (mode & SECTION_PROFILE_GEOMETRY) {
        if (cls == 4)
            hollow_rect(dims, out);
        else if (cls == 7)
            round_tube(dims, out);
        else
            geometry(cls, dims, out);
        out->flags |= SECTION_PROFILE_GEOMETRY;
    }
    if (mode & SECTION_PROFILE_TORSION) {
        out->i_t = torsion(cls, dims);
        out->flags |= SECTION_PROFILE_TORSION;
    }
    return 1;
}

double Section_Rect_Torsion(double *i_t, double a, double b) {
    // Written as negated comparisons so that NaN sides are rejected along with zero and negative
    // ones.
    if (!(a > 0) || !(b > 0)) {
        if (i_t) *i_t = 0;
        return 0;
    }
    const double l = std::max(a, b), s = std::min(a, b), q = kPi * l / (2 * s);
    double s1 = 0, s2 = 0;
    // Only odd terms occur in the series. With finite sides it ends at n = 11, where 1 / n^5 first
    // drops below the limit; for thin strips cosh may overflow to infinity, which just makes t2
    // zero.
    for (int n = 1; n <= 29; n += 2) {
        double x = n * q, n5 = std::pow(n, 5.0);
        double t1 = std::tanh(x) / n5, t2 = 1 / (n * n * std::cosh(x));
        s1 += t1, s2 += t2;
        if (t1 < 1e-5 && t2 < 1e-5) break;
    }
    // For a unit square s1 is about 0.9217 and s2 about 0.4006, giving a torsion constant of
    // 0.1406 and a modulus of 0.208.
    double it = l * s * s * s / 3 * (1 - 0.6274106194662502 * (s / l) * s1);
    if (i_t) *i_t = it;
    double div = s * (1 - 0.8105694691387022 * s2);
    return div != 0 ? it / div : 0;
}

int Section_Plate_Values(int type, const float *dims, double *out, int wanted) {
    double r[SECTION_PLATE_VALUES] = {};
    const float zero[10] = {};
    // Null dimensions are replaced by zeros; ten entries cover the highest index read, d[9] for
    // type 99.
    const float *d = dims ? dims : zero;
    double width = 0, depth = 0, centroid = 0;
    switch (type) {
    case 1: {
        double a = d[0] * static_cast<double>(d[1]);
        r[0] = a;
        r[8] = a * d[1] * d[1] / 12, r[9] = a * d[0] * d[0] / 12;
        r[1] = Section_Rect_Torsion(&r[10], d[0], d[1]);
        r[2] = modulus(r[8], d[1] / 2.0), r[3] = -r[2];
        r[4] = modulus(r[9], d[0] / 2.0), r[5] = -r[4];
        r[6] = r[7] = 2 * a / 3;
        width = d[0], depth = d[1], centroid = d[1] / 2.0;
        break;
    }
    case 2: {
        const double d0 = d[0], d1 = d[1], d2 = d[2], d3 = d[3];
        double af = d0 * d3, aw = d1 * d2, a = af + aw, dd = d1 + d3;
        // Measured from the outer flange face, so r[2] below belongs to the free web end and r[3]
        // to the flange face.
        double zc = a != 0 ? (aw * (d1 / 2 + d3) + af * d3 / 2) / a : 0;
        r[0] = a;
        r[8] = aw * (d1 * d1 / 12 + (zc - d1 / 2 - d3) * (zc - d1 / 2 - d3)) + af * (d3 * d3 / 12 + (zc - d3 / 2) * (zc - d3 / 2));
        r[9] = (af * d0 * d0 + aw * d2 * d2) / 12;
        r[1] = Section_Rect_Torsion(&r[10], dd, d0);
        width = std::max(d0, d2), depth = dd, centroid = zc;
        r[2] = modulus(r[8], dd - zc), r[3] = modulus(r[8], -zc);
        r[4] = modulus(r[9], width / 2), r[5] = -r[4];
        // Distance from the free web end to the centroid. The shear area is I * t / S, and with S
        // = t * s * s / 2 the web thickness cancels. Flange 10 x 1 on web 9 x 1 gives s = 7.13, I
        // = 180.0 and r[6] = 7.08.
        double s = a != 0 ? (d1 * aw + (2 * d1 + d3) * af) / (2 * a) : 0;
        r[6] = s != 0 ? 2 * r[8] / (s * s) : 0;
        r[7] = 2 * a / 3;
        break;
    }
    case 3: {
        const double d0 = d[0], d1 = d[1], d2 = d[2], d3 = d[3], d4 = d[4], d5 = d[5];
        double at = d0 * d1, aw = d2 * d3, ab = d4 * d5, a = at + aw + ab, dd = d0 + d2 + d4;
        // Heights count from the outer face of the third plate (d4, d5), so r[2] belongs to that
        // face, unlike the tee.
        double zt = d0 / 2 + d2 + d4, zw = d2 / 2 + d4, zb = d4 / 2;
        double zc = a != 0 ? (ab * zb + aw * zw + at * zt) / a : 0;
        r[0] = a;
        r[8] = at * (d0 * d0 / 12 + (zt - zc) * (zt - zc)) + aw * (d2 * d2 / 12 + (zw - zc) * (zw - zc)) +
               ab * (d4 * d4 / 12 + (zb - zc) * (zb - zc));
        r[9] = (d1 * d1 * at + d3 * d3 * aw + d5 * d5 * ab) / 12;
        r[1] = Section_Rect_Torsion(&r[10], d3, dd);
        width = std::max({d1, d3, d5}), depth = dd, centroid = zc;
        r[2] = modulus(r[8], zc), r[3] = modulus(r[8], zc - dd);
        r[4] = modulus(r[9], width / 2), r[5] = -r[4];
        double s = a != 0 ? (d2 * aw - d4 * ab + (2 * d2 + d0) * at) / (2 * a) : 0;
        // Again twice S / t at the centroid, with s now counted from the web end at the third
        // plate, whose own share is the second term. Plates 10 x 1 on an 8 x 1 web give 16 + 90 =
        // 106.
        double div = s * s + (aw != 0 ? ab / aw : 0) * d2 * (2 * s + d4);
        r[6] = div != 0 ? 2 * r[8] / div : 0;
        r[7] = 2 * a / 3;
        break;
    }
    case 4: {
        const double ro = d[0] / 2.0, ri = d[1] / 2.0;
        double i = kPi / 4 * (std::pow(ro, 4) - std::pow(ri, 4)), a = kPi * (ro * ro - ri * ri);
        r[0] = a, r[8] = r[9] = i, r[10] = 2 * i;
        r[1] = ro != 0 ? r[10] / ro : 0;
        r[2] = r[4] = modulus(i, ro), r[3] = r[5] = -r[2];
        // A positive inner diameter selects the tube factor of one half; otherwise the solid
        // factor of three quarters applies.
        r[6] = r[7] = d[1] > 0 ? a / 2 : 3 * a / 4;
        width = depth = d[0], centroid = ro;
        break;
    }
    case 99: {
        // A in m2, I_1, I_2, I_T in m4, width and depth in m, four moduli in m3
        double a = d[0] * 1e4, i1 = d[1] * 1e8, i2 = d[2] * 1e8;
        width = d[4] * 100.0, depth = d[5] * 100.0, centroid = depth / 2;
        // Recovers the fibre distance in cm from a modulus in m3, ignoring its sign: 8000 cm4 with
        // 8e-4 m3 gives 10 cm, and r[2] becomes 800 cm3. A zero modulus falls back to half the
        // depth or width.
        auto fibre = [](double i, double w, double half) { return w != 0 ? std::fabs(i * 1e-6 / w) : half; };
        r[0] = a, r[8] = i1, r[9] = i2, r[10] = d[3] * 1e8;
        r[2] = modulus(i1, fibre(i1, d[6], depth / 2)), r[3] = -modulus(i1, fibre(i1, d[7], depth / 2));
        r[4] = modulus(i2, fibre(i2, d[8], width / 2)), r[5] = -modulus(i2, fibre(i2, d[9], width / 2));
        r[6] = r[7] = 2 * a / 3;
        break;
    }
    default:
        r[0] = d[0] * 1e4, r[2] = d[3] * 1e6, r[3] = d[2] * 1e6;
        break;
    }
    // The extents share the frame of the centroid: y is centred on the section, z runs from 0 to
    // the depth. Other types leave these slots zero.
    if (type == 1 || type == 2 || type == 3 || type == 4 || type == 99) {
        r[11] = 0, r[12] = centroid;
        r[13] = -width / 2, r[14] = width / 2;
        r[15] = 0, r[16] = depth;
    }
    if (!out || wanted <= 0) return 0;
    int n = std::min(wanted, static_cast<int>(SECTION_PLATE_VALUES));
    for (int i = 0; i < n; ++i) out[i] = r[i];
    // The caller's array must hold all wanted entries, since those past the computed values are
    // written too.
    for (int i = SECTION_PLATE_VALUES; i < wanted; ++i) out[i] = 0;
    return 0;
}
