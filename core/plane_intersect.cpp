// Intersections of lines and segments: the determinant family with absolute tolerances of 1e-6
// and segment parameters, and the slope family (y = m x + b, vertical below an x extent of 1e-5,
// ranges tested at 5 or 8 decimals) that the polygon routines use.
#include "plane_geometry.h"
#include "plane_local.h"

#include <algorithm>
#include <cmath>
#include <utility>

using namespace plane_local;

namespace {

// Turns pairs of points into a crossing point, a yes-or-no answer or a shared stretch, keeping no
// state between calls. Plane_Segment_Intersection solves the two lines with line_point and accepts
// the result only if its parameters along both segments pass param_in_range. The slope routines
// leave the solving to slope_intersect and, for segments, test the found coordinates against the
// end points; the ray routine first cuts its ray to a long segment. Return codes differ: 0 means a
// point was found in Plane_Line_Intersection, Plane_Segment_Intersection and
// Plane_Line_Intersection_Slope, while 1 means a hit in the others.
bool param_in_range(double t) { return t >= -1e-6 && t <= 1.000001; }

// Cramer's rule on the two line equations; det is the cross product of the directions, so callers
// must rule out values near zero before the division.
void line_point(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                double y4, double det, double *x, double *y) {
    *x = ((x4 - x3) * (y1 * x2 - x1 * y2) + (x3 * y4 - y3 * x4) * (x2 - x1)) / det;
    *y = ((y1 - y2) * (y3 * x4 - x3 * y4) + (y3 - y4) * (x1 * y2 - y1 * x2)) / det;
}

}  // namespace

int Plane_Line_Intersection(double x1, double y1, double x2, double y2, double x3, double y3,
                            double x4, double y4, double *x, double *y) {
    double det = (x2 - x1) * (y4 - y3) - (y2 - y1) * (x4 - x3);
    // The determinant is the product of both lengths and the sine of the angle between them, so
    // this absolute limit depends on the lengths as well as on the angle.
    if (std::fabs(det) < 1e-6) {
        *x = 0.0;
        *y = 0.0;
        return 1;
    }
    line_point(x1, y1, x2, y2, x3, y3, x4, y4, det, x, y);
    return 0;
}

// Returns 0 for a crossing within both segments, -1 when it lies outside one of them (the output
// stays 0, 0) and 1 for parallel or degenerate input.
int Plane_Segment_Intersection(double x1, double y1, double x2, double y2, double x3, double y3,
                               double x4, double y4, double *x, double *y) {
    double dx1 = x2 - x1, dy1 = y2 - y1;
    double dx2 = x4 - x3, dy2 = y4 - y3;
    double det = dx1 * dy2 - dy1 * dx2;
    *x = 0.0;
    *y = 0.0;
    if (std::fabs(det) < 1e-6) return 1;
    double px, py;
    line_point(x1, y1, x2, y2, x3, y3, x4, y4, det, &px, &py);

    // The parameter t runs along segment 1 and s along segment 2, both from 0 to 1. For
    // (0,0)-(2,2) and (0,2)-(2,0), det is -8 and s = t = 0.5, which gives the point (1, 1).
    double s, t;
    int result;
    // Dividing by an x extent near zero would spoil the parameters, so a vertical segment gets the
    // other one's parameter from x and its own from y.
    if (std::fabs(dx1) < 1e-6) {
        if (std::fabs(dx2) < 1e-6) {
            *x = px;
            *y = py;
            return 1;
        }
        s = (x1 - x3) / dx2;
        if (std::fabs(dy1) > 1e-6) {
            t = (y3 - y1 + dy2 * s) / dy1;
            if (!param_in_range(t)) return -1;
            result = 0;
        } else {
            result = std::fabs((y1 - y3) / dy2 - s) > 1e-6 ? 1 : 0;
        }
    } else if (std::fabs(dx2) < 1e-6) {
        t = (x3 - x1) / dx1;
        if (std::fabs(dy2) > 1e-6) {
            s = (y1 - y3 + t * dy1) / dy2;
            if (!param_in_range(t)) return -1;
            result = 0;
        } else {
            // segment 2 is a point: only its place on segment 1 matters
            if (!param_in_range(t)) return -1;
            *x = px;
            *y = py;
            return std::fabs((y3 - y1) / dy1 - t) > 1e-6 ? 1 : 0;
        }
    } else {
        s = (dy1 * (x3 - x1) - dx1 * (y3 - y1)) / det;
        t = ((x3 - x1) + dx2 * s) / dx1;
        if (!param_in_range(t)) return -1;
        result = 0;
    }
    if (!param_in_range(s)) return -1;
    *x = px;
    *y = py;
    return result;
}

// Compares numerators with the determinant instead of dividing. Parallel segments give 0, even
// when they overlap.
int Plane_Segments_Cross(double x1, double y1, double x2, double y2, double x3, double y3,
                         double x4, double y4) {
    double a = std::min(x3, x4), b = std::max(x3, x4);
    // Boxes that merely touch, or overlap by less than 1e-6, are already rejected here.
    if (std::max(x1, x2) < a + 1e-6 || std::min(x1, x2) > b - 1e-6) return 0;
    a = std::min(y3, y4);
    b = std::max(y3, y4);
    if (std::max(y1, y2) < a + 1e-6 || std::min(y1, y2) > b - 1e-6) return 0;
    double e = (x3 - x4) * (y2 - y1) - (x2 - x1) * (y3 - y4);
    if (std::fabs(e) < 1e-6) return 0;
    // ta / e and tb / e are the parameters along segments 1 and 2. In the tests below a start
    // point is excluded by the 1e-6 margin, while an end point still counts.
    double ta = (y3 - y4) * (x1 - x3) - (x3 - x4) * (y1 - y3);
    double tb = (x2 - x1) * (y1 - y3) - (y2 - y1) * (x1 - x3);
    if (e > 0) return ta >= 1e-6 && ta <= e && tb >= 1e-6 && tb <= e ? 1 : 0;
    return ta >= e && ta <= -1e-6 && tb >= e && tb <= -1e-6 ? 1 : 0;
}

// Intersects the x and y ranges separately and writes the outputs only when it returns 1; a
// contact in a single point gives two equal ends.
int Plane_Parallel_Overlap(double x1, double y1, double x2, double y2, double x3, double y3,
                           double x4, double y4, double *xa, double *ya, double *xb, double *yb) {
    // Parallel test on the segments' own directions, so that a falling segment is not taken for
    // its rising mirror image.
    bool vert1 = std::fabs(x2 - x1) < 1e-5, vert2 = std::fabs(x4 - x3) < 1e-5;
    double m1 = vert1 ? 1e100 : (y2 - y1) / (x2 - x1);
    double m2 = vert2 ? 1e100 : (y4 - y3) / (x4 - x3);
    if (vert1 != vert2) return 0;
    if (!vert1 && std::fabs(m1 - m2) >= 1e-5) return 0;
    // Falling segments are worked on mirrored at the x axis and the y values mirrored back.
    double flip = (!vert1 && m1 <= -1e-5) ? -1.0 : 1.0;
    y1 *= flip;
    y2 *= flip;
    y3 *= flip;
    y4 *= flip;

    // Sorting x and y independently keeps the end points paired only on a rising segment, which is
    // why the mirroring must come first. For (0,4)-(4,0) and (1,3)-(6,-2), the mirrored y ranges
    // are -4 to 0 and -3 to 2, so the result is (1,3)-(4,0).
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    if (x3 > x4) std::swap(x3, x4);
    if (y3 > y4) std::swap(y3, y4);
    double m = std::fabs(x2 - x1) < 1e-5 ? 1e100 : (y2 - y1) / (x2 - x1);

    double xs, xe;
    if (x1 >= x3) {
        if (!(x1 <= x4)) return 0;
        xs = x1;
    } else {
        if (!(x2 >= x3)) return 0;
        xs = x3;
    }
    xe = std::min(x2, x4);

    double ys, ye;
    if (std::fabs(m) < 1e-5) {
        // Horizontal segments need exactly equal y values here; no tolerance applies.
        if (y1 != y3) return 0;
        ys = ye = y1;
    } else {
        if (y3 <= y1 && y1 <= y4) {
            ys = y1;
        } else if (y1 < y3 && y3 <= y2) {
            ys = y3;
        } else {
            return 0;
        }
        ye = std::min(y2, y4);
    }
    *xa = xs;
    *xb = xe;
    *ya = ys * flip;
    *yb = ye * flip;
    return 1;
}

int Plane_Line_Intersection_Slope(double x1, double y1, double x2, double y2, double x3, double y3,
                                  double x4, double y4, double *x, double *y) {
    if (!slope_intersect(x1, y1, x2, y2, x3, y3, x4, y4, x, y)) {
        *x = 0.0;
        *y = 0.0;
        return 1;
    }
    return 0;
}

int Plane_Segment_Intersection_Slope(double x1, double y1, double x2, double y2, double x3,
                                     double y3, double x4, double y4, double *x, double *y) {
    if (!slope_intersect(x1, y1, x2, y2, x3, y3, x4, y4, x, y)) {
        *x = 0.0;
        *y = 0.0;
        return 0;
    }
    // Both coordinates are tested because x alone cannot bound a vertical segment, nor y a
    // horizontal one. On a miss, x and y still hold the crossing of the extended lines, so callers
    // must check the result first.
    return between_at(*x, x1, x2, 5) && between_at(*y, y1, y2, 5) && between_at(*x, x3, x4, 5) &&
                   between_at(*y, y3, y4, 5)
               ? 1
               : 0;
}

int Plane_Ray_Segment_Intersection(double x1, double y1, double x2, double y2, double x3,
                                   double y3, double x4, double y4, double *x, double *y) {
    // The far point lies beyond every coordinate's magnitude, so that the cut ray reaches the
    // segment also where the coordinates are large and negative.
    double big = 1000.0;
    for (double c : {x1, y1, x2, y2, x3, y3, x4, y4}) big = std::max(big, std::fabs(c));
    double fx, fy;
    // The floor of 1000 makes this distance at least 1e6; a largest coordinate of 5000 gives 5e6.
    point_at_distance(x1, y1, x2, y2, 1000.0 * big, 0, &fx, &fy);
    return Plane_Segment_Intersection_Slope(x1, y1, fx, fy, x3, y3, x4, y4, x, y);
}

// Only the segment limits the hit, as the line is endless. The result 2 marks a segment lying on
// the line, with no single point to report; Plane_Polygon_Clip_By_Line accepts only 1 and so adds
// no crossing for such an edge.
int Plane_Line_Segment_Intersection(double *x, double *y, const double *line_xs,
                                    const double *line_ys, const double *seg_xs,
                                    const double *seg_ys) {
    if (!slope_intersect(line_xs[0], line_ys[0], line_xs[1], line_ys[1], seg_xs[0], seg_ys[0],
                         seg_xs[1], seg_ys[1], x, y)) {
        *x = 0.0;
        *y = 0.0;
        Dir a = line_dir(line_xs[0], line_ys[0], line_xs[1], line_ys[1]);
        // Perpendicular distance of the segment's first point from the line; one point is enough
        // because the directions have already been found parallel.
        double dist = std::fabs((seg_ys[0] - line_ys[1]) * a.ct + (line_xs[1] - seg_xs[0]) * a.st);
        return is_zero_at(dist, 8) ? 2 : 0;
    }
    return between_at(*x, seg_xs[0], seg_xs[1], 8) && between_at(*y, seg_ys[0], seg_ys[1], 8) ? 1
                                                                                             : 0;
}
