// Circles in the plane: the crossing of two circles, of a line, segment, ray or polyline with a
// circle, a point's place relative to a circle, and the lens two circles share.  Line and
// segment positions are compared at 5 decimals in the frame of the line.
#include "plane_geometry.h"
#include "plane_local.h"

#include <algorithm>
#include <cmath>

using namespace plane_local;

namespace {

// Rotates a point into axes where u runs along direction a and v across it, so a point's offset
// from a line with that direction can be read from v alone. The origin stays where it is.
void to_frame(const Dir &a, double x, double y, double *u, double *v) {
    *u = x * a.ct + y * a.st;
    *v = y * a.ct - x * a.st;
}

// Inverse rotation of to_frame; it restores the point only while ct and st are the cosine and sine
// of one angle.
void from_frame(const Dir &a, double u, double v, double *x, double *y) {
    *x = u * a.ct - v * a.st;
    *y = u * a.st + v * a.ct;
}

// Rounding can push a ratio just past 1, where asin would give NaN.
double clamp_unit(double v) { return std::max(-1.0, std::min(1.0, v)); }

}  // namespace

// Returns 0 with one crossing in *x, *y, and 1 when there is none; either pointer may be null.
// left picks the crossing to the left of the direction from centre 1 to centre 2. With radii 5 at
// (0,0) and (8,0), a is 4 and h is 3, so left gives (4,3) and otherwise (4,-3).
int Plane_Circle_Intersection(double x1, double y1, double r1, double x2, double y2, double r2,
                              int left, double *x, double *y) {
    double dx = x2 - x1, dy = y2 - y1;
    if (x) *x = dx / 2;
    if (y) *y = dy / 2;
    double d2 = dx * dx + dy * dy;
    // Centres that coincide give no direction to work along, and d would be a zero divisor below.
    if (d2 < 1e-12) return 1;
    double d = std::sqrt(d2);
    // Signed distance from centre 1 to the common chord, measured along the centre line; negative
    // when the chord lies behind centre 1.
    double a = (d2 + r1 * r1 - r2 * r2) / 2 / d;
    double h2 = r1 * r1 - a * a;
    // Negative both when the circles lie apart and when one lies inside the other without
    // touching.
    if (h2 < 0) return 1;
    double bx = x1 + a * dx / d, by = y1 + a * dy / d;
    double px = bx, py = by;
    // For touching circles the half chord vanishes and the foot point on the centre line is itself
    // the answer.
    if (h2 > 0 && h2 >= 1e-12) {
        double h = std::sqrt(h2);
        if (left) {
            px = bx - h * dy / d;
            py = by + h * dx / d;
        } else {
            px = bx + h * dy / d;
            py = by - h * dx / d;
        }
    }
    if (x) *x = px;
    if (y) *y = py;
    return 0;
}

int Plane_Circle_Overlap(double r1, double r2, double d, double *area, double *width,
                         double *chord) {
    *area = 0.0;
    *width = 0.0;
    *chord = 0.0;
    // Circles that just touch pass this test and return 1 with zero area and chord.
    if (r1 + r2 - d < 0) return 0;
    *width = r1 + r2 - d;
    // One circle wholly inside the other (also when the centre distance reaches the smaller
    // radius, where the lens formula has no real value).
    if (r1 + d <= r2) {
        *area = kPi * r1 * r1;
        *width = *chord = 2 * r1;
        return 1;
    }
    if (r2 + d <= r1) {
        *area = kPi * r2 * r2;
        *width = *chord = 2 * r2;
        return 1;
    }
    double s = (r1 + r2 + d) / 2;
    // The centres and one crossing form a triangle with sides r1, r2 and d; Heron's formula gives
    // its area, and the chord is 4 * area / d. For 5, 5, 8, s is 9, the area 12 and the chord 6.
    // Concentric circles have already returned, so d is not zero here.
    double k = (4 / d) * std::sqrt(std::max(0.0, s * (s - r1) * (s - r2) * (s - d)));
    // Angle the chord spans at each centre. asin yields at most half a turn, so these stand for
    // the smaller segment on each side.
    double th1 = 2 * std::asin(clamp_unit(k / 2 / r1));
    double th2 = 2 * std::asin(clamp_unit(k / 2 / r2));
    double a1 = r1 * r1 / 2 * (th1 - std::sin(th1));
    double a2 = r2 * r2 / 2 * (th2 - std::sin(th2));
    double reach = std::sqrt(d * d + k * k / 4);
    // True when the smaller circle's centre lies on the same side of the chord as the larger
    // one's. The lens then holds the smaller circle's larger segment, so its area is the full disc
    // less the one computed above.
    if (r2 < r1 && reach < r1) {
        a2 = kPi * r2 * r2 - a2;
        double q = std::sin(th1 / 4);
        *width = 2 * r1 * q * q + r2;
    } else if (r1 < r2 && reach < r2) {
        a1 = kPi * r1 * r1 - a1;
        double q = std::sin(th2 / 4);
        *width = 2 * r2 * q * q + r1;
    }
    *area = a1 + a2;
    *chord = k;
    return 1;
}

double Plane_Circle_Overlap_Area(double r1, double r2, double d) {
    double area, width, chord;
    Plane_Circle_Overlap(r1, r2, d, &area, &width, &chord);
    return area;
}

// Returns the number of crossings. The out arrays need two slots even for a tangent, which fills
// both with the same point; on 0 they are left untouched.
int Plane_Line_Circle_Intersection(double cx, double cy, double r, const double *line_xs,
                                   const double *line_ys, double *out_xs, double *out_ys) {
    Dir a = line_dir(line_xs[0], line_ys[0], line_xs[1], line_ys[1]);
    double uc, vc, ua, va, ub, vb;
    to_frame(a, cx, cy, &uc, &vc);
    to_frame(a, line_xs[0], line_ys[0], &ua, &va);
    to_frame(a, line_xs[1], line_ys[1], &ub, &vb);
    Dir a2 = line_dir(ua, va, ub, vb);
    // Signed distance of the centre from the line. For centre (0,3), radius 5 and a line along the
    // x axis it is 3 in size, so w is 4 and the crossings are (-4,0) and (4,0).
    double dist = a2.ct * (vc - vb) + a2.st * (ub - uc);
    double e = std::fabs(dist) - r;
    if (round_dec(e, 5) > 0) return 0;
    if (is_zero_at(std::fabs(e), 5)) {
        from_frame(a, uc, va, &out_xs[0], &out_ys[0]);
        out_xs[1] = out_xs[0];
        out_ys[1] = out_ys[0];
        return 1;
    }
    double w = std::sqrt(std::max(0.0, r * r - dist * dist));
    // The crossing with the smaller position along a goes first; the segment test for excluded
    // ends relies on this order.
    from_frame(a, uc - w, va, &out_xs[0], &out_ys[0]);
    from_frame(a, uc + w, va, &out_xs[1], &out_ys[1]);
    return 2;
}

int Plane_Segment_Circle_Intersection(double cx, double cy, double r, const double *seg_xs,
                                      const double *seg_ys, int include_ends, double *out_xs,
                                      double *out_ys) {
    out_xs[0] = out_xs[1] = 0.0;
    out_ys[0] = out_ys[1] = 0.0;
    double px[2], py[2];
    // A tangent yields 1 and is therefore reported as no crossing, here and in the ray and
    // polyline functions built on this one.
    if (Plane_Line_Circle_Intersection(cx, cy, r, seg_xs, seg_ys, px, py) < 2) return 0;
    auto differs = [](double x1, double y1, double x2, double y2) {
        return !is_zero_at(x1 - x2, 5) || !is_zero_at(y1 - y2, 5);
    };
    // With the ends excluded the same test stands for both points: the first crossing must not
    // be the segment's start and the second not its end.
    bool ends_ok = include_ends || (differs(px[0], py[0], seg_xs[0], seg_ys[0]) &&
                                    differs(px[1], py[1], seg_xs[1], seg_ys[1]));
    int m = 0;
    for (int k = 0; k < 2; ++k) {
        // The points already lie on the line, so checking both coordinate ranges is enough to
        // place them on the segment. Hits are packed from slot 0, whichever crossing they came
        // from.
        if (between_at(px[k], seg_xs[0], seg_xs[1], 5) &&
            between_at(py[k], seg_ys[0], seg_ys[1], 5) && ends_ok) {
            out_xs[m] = px[k];
            out_ys[m] = py[k];
            ++m;
        }
    }
    return m;
}

int Plane_Segment_Circle_Intersection_Ends(double cx, double cy, double r, const double *seg_xs,
                                           const double *seg_ys, double *out_xs, double *out_ys) {
    return Plane_Segment_Circle_Intersection(cx, cy, r, seg_xs, seg_ys, 1, out_xs, out_ys);
}

int Plane_Ray_Circle_Intersection(double cx, double cy, double r, const double *ray_xs,
                                  const double *ray_ys, double *out_xs, double *out_ys) {
    // The far point lies beyond the magnitudes of the ray's points and of the circle, so that
    // the cut ray reaches the circle wherever it lies along the ray.
    double big = 1000.0;
    for (double c : {ray_xs[0], ray_ys[0], ray_xs[1], ray_ys[1]}) big = std::max(big, std::fabs(c));
    big = std::max(big, std::fabs(cx) + std::fabs(r));
    big = std::max(big, std::fabs(cy) + std::fabs(r));
    double sx[2] = {ray_xs[0], 0.0}, sy[2] = {ray_ys[0], 0.0};
    // big is at least 1000, so the cut ray is at least 1,000,000 long.
    point_at_distance(ray_xs[0], ray_ys[0], ray_xs[1], ray_ys[1], 1000.0 * big, 0, &sx[1],
                      &sy[1]);
    return Plane_Segment_Circle_Intersection_Ends(cx, cy, r, sx, sy, out_xs, out_ys);
}

int Plane_Polyline_Circle_Intersections(int n, const double *xs, const double *ys, int reserved,
                                        double cx, double cy, double r, double **out_xs,
                                        double **out_ys) {
    // A polyline of n points may cut the circle 2 (n - 1) times: the arrays grow as needed.
    int cap = std::max(n, 1);
    if (!resize_pair(out_xs, out_ys, cap)) return 0;
    int count = 0;
    for (int i = 0; i + 1 < n; ++i) {
        double sx[2] = {xs[i], xs[i + 1]}, sy[2] = {ys[i], ys[i + 1]};
        double px[2], py[2];
        int k = Plane_Segment_Circle_Intersection_Ends(cx, cy, r, sx, sy, px, py);
        for (int q = 0; q < k; ++q) {
            // A failed push drops the rest of this segment's crossings; those stored so far still
            // count.
            if (!push_pair(out_xs, out_ys, &cap, count, px[q], py[q])) break;
            ++count;
        }
    }
    finish_pair(out_xs, out_ys, count);
    return count;
}

// Writes into the caller's arrays without growing them. The scan ends after the segment that
// brings the count to 10 or more, so up to 11 pairs can be written: 9 found before, plus 2. A
// crossing at a shared vertex may appear once for each segment.
int Plane_Polyline_Circle_Intersections_10(int n, const double *xs, const double *ys,
                                           int reserved, double cx, double cy, double r,
                                           double *out_xs, double *out_ys) {
    int count = 0;
    for (int i = 0; i + 1 < n; ++i) {
        double sx[2] = {xs[i], xs[i + 1]}, sy[2] = {ys[i], ys[i + 1]};
        double px[2], py[2];
        int k = Plane_Segment_Circle_Intersection_Ends(cx, cy, r, sx, sy, px, py);
        for (int q = 0; q < k; ++q) {
            out_xs[count] = px[q];
            out_ys[count] = py[q];
            ++count;
        }
        if (count > 9) break;
    }
    return count;
}

// Returns 2 on the rim, 1 inside and 0 outside. The rim is tested first, so with radius 5 a
// distance of 5.000001 counts as on it.
int Plane_Point_In_Circle(double px, double py, double r, double cx, double cy) {
    double e = Plane_Distance(px, py, cx, cy) - r;
    if (is_zero_at(std::fabs(e), 5)) return 2;
    return round_dec(e, 5) < 0 ? 1 : 0;
}
