// Operations that change or build a polygon: orientation, mirroring, moving the vertices by a
// distance (across the neighbours' chord, along the bisector, parallel offset of the edges),
// scaling and growing about the centroid, dropping right turns and repeated points, and the
// rectangle, circle-area polygon and bounding box.
#include "plane_geometry.h"
#include "plane_local.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace plane_local;

namespace {

// Zero gives 0.0, and so does a NaN, because it fails both comparisons.
double sign_of(double v) { return v > 0 ? 1.0 : (v < 0 ? -1.0 : 0.0); }

// Offset of the segment P -> R by d to the left of its direction; (d, 0) for a zero length.
void segment_offset(double px, double py, double rx, double ry, double d, double *ox,
                    double *oy) {
    // The left normal of a direction (dx, dy) is (-dy, dx), scaled here to length d: for (0, 0) ->
    // (4, 0) and d = 1 the offset is (0, 1). A negative d points to the right.
    double len = Plane_Distance(px, py, rx, ry);
    if (len == 0.0) {
        *ox = d;
        *oy = 0.0;
        return;
    }
    *ox = d * -(ry - py) / len;
    *oy = d * (rx - px) / len;
}

// Corner of two offset lines A (a1 -> a2) and B (b1 -> b2): their slope-form intersection, or
// the midpoint of A's end and B's start when they are parallel.
void offset_corner(double a1x, double a1y, double a2x, double a2y, double b1x, double b1y,
                   double b2x, double b2y, double *x, double *y) {
    // Two edges that continue in a straight line have no single intersection. A's end and B's
    // start are then the same moved point, so the midpoint returns it.
    if (!slope_intersect(a1x, a1y, a2x, a2y, b1x, b1y, b2x, b2y, x, y)) {
        *x = (a2x + b1x) / 2;
        *y = (a2y + b1y) / 2;
    }
}

}  // namespace

// Only the lowest bit of counterclockwise is read, so 2 asks for clockwise. Reversing in place
// turns index i into n - 1 - i; a polygon with zero signed area keeps its order.
void _Plane_Orient_Polygon(int n, double *xs, double *ys, int counterclockwise) {
    if (n <= 0) return;
    double a = signed_area(n, xs, ys);
    bool want_ccw = (counterclockwise & 1) != 0;
    if ((a < 0 && want_ccw) || (a > 0 && !want_ccw)) {
        std::reverse(xs, xs + n);
        std::reverse(ys, ys + n);
    }
}

void Plane_Orient_Counterclockwise(int n, double *xs, double *ys) {
    _Plane_Orient_Polygon(n, xs, ys, 1);
}

void Plane_Orient_Clockwise(int n, double *xs, double *ys) { _Plane_Orient_Polygon(n, xs, ys, 0); }

// With h = 10 a point at y = 3 lands at 7. The reflection flips the orientation, so a
// counter-clockwise input leaves the last call with its point order reversed.
void Plane_Mirror_Polygon_Y(int n, const double *xs, const double *ys, double h, double *out_xs,
                            double *out_ys) {
    for (int i = 0; i < n; ++i) {
        out_xs[i] = xs[i];
        out_ys[i] = h - ys[i];
    }
    Plane_Orient_Counterclockwise(n, out_xs, out_ys);
}

// Returns 1 on refusal and 0 on success. The distance d is the travel of the vertex itself, not of
// the edges: the corner of a square moved by d = 1 shifts by 0.707 in x and in y.
int Plane_Polygon_Offset_Vertices(int n, double *xs, double *ys, double d) {
    if (n < 1) return 1;
    // Works on copies of any length; every refusal leaves the caller's points unchanged.
    std::vector<double> wx(xs, xs + n), wy(ys, ys + n);
    double a = signed_area(n, xs, ys);
    if (std::fabs(a) <= 1e-6) return 1;
    // This sign makes a positive d point outward for either orientation. In a counter-clockwise
    // polygon the bottom runs to the right (chx > 0), and s = -1 lowers y there.
    double s = a > 0 ? -1.0 : 1.0;
    auto same = [](double x1, double y1, double x2, double y2) {
        return std::fabs(x1 - x2) <= 1e-6 && std::fabs(y1 - y2) <= 1e-6;
    };
    int start = 0;
    while (start < n && same(xs[start], ys[start], xs[n - 1], ys[n - 1])) ++start;
    if (start >= n) return 1;

    double prevx = xs[n - 1], prevy = ys[n - 1];
    double curx = xs[start], cury = ys[start];
    std::vector<int> repeats;
    for (int i = start; i < n; ++i) {
        int inext = i + 1 < n ? i + 1 : 0;
        double nextx = xs[inext], nexty = ys[inext];
        // A point that coincides with its successor waits in repeats. The previous and current
        // points stay as they are meanwhile, so the chord spans the whole run, and the last point
        // of the run hands its new position to the waiting ones.
        if (i < n - 1 && std::fabs(nextx - curx) < 1e-6 && std::fabs(nexty - cury) < 1e-6) {
            repeats.push_back(i);
            continue;
        }
        double chx = nextx - prevx, chy = nexty - prevy;
        // Neighbours that coincide leave no chord to take a direction from.
        if (std::fabs(chx) < 1e-6 && std::fabs(chy) < 1e-6) return 1;
        if (std::fabs(chx) < 1e-6) {
            wx[i] += sign_of(prevy - nexty) * s * d;
        } else if (std::fabs(chy) < 1e-6) {
            wy[i] += sign_of(chx) * s * d;
        } else {
            // Equal legs: the longer one is pulled in to the length of the shorter one, so that
            // the chord between their ends is square to the bisector of the corner.
            double l0 = Plane_Distance(prevx, prevy, curx, cury);
            double l1 = Plane_Distance(nextx, nexty, curx, cury);
            double pex = prevx, pey = prevy, nex = nextx, ney = nexty;
            // For a corner at (0, 0) with neighbours (0, 4) and (2, 0), the first is pulled in to
            // (0, 2); the chord (2, -2) then gives m = 1, a shift along the diagonal.
            if (l0 > l1) {
                pex = curx + (prevx - curx) * l1 / l0;
                pey = cury + (prevy - cury) * l1 / l0;
            } else if (l1 > l0) {
                nex = curx + (nextx - curx) * l0 / l1;
                ney = cury + (nexty - cury) * l0 / l1;
            }
            chx = nex - pex;
            chy = ney - pey;
            if (std::fabs(chx) < 1e-6) return 1;
            double m = -chy / chx;
            double w = std::sqrt(m * m + 1);
            // (m, 1) / w is the unit normal of the chord; the sign of chx picks its side from the
            // direction of travel.
            wx[i] += sign_of(chx) * s * d * m / w;
            wy[i] += sign_of(chx) * s * d / w;
        }
        for (int r : repeats) {
            wx[r] = wx[i];
            wy[r] = wy[i];
        }
        repeats.clear();
        prevx = curx;
        prevy = cury;
        curx = nextx;
        cury = nexty;
    }
    std::copy(wx.begin(), wx.end(), xs);
    std::copy(wy.begin(), wy.end(), ys);
    return 0;
}

// The mean of the directions from both neighbours to the vertex gives the bisector but not its
// side, which the point test below settles. The sign of d therefore does not choose between inward
// and outward.
int Plane_Polygon_Offset_Bisector(int n, double *xs, double *ys, double d) {
    if (n < 1) return 0;
    double cx, cy;
    Plane_Polygon_Centroid(n, xs, ys, &cx, &cy);
    std::vector<double> wx(n), wy(n);
    for (int i = 0; i < n; ++i) {
        wx[i] = xs[i] - cx;
        wy[i] = ys[i] - cy;
    }
    for (int i = 0; i < n; ++i) {
        int ip = i == 0 ? n - 1 : i - 1;
        int in = (i + 1) % n;
        double a1 = line_dir(wx[ip], wy[ip], wx[i], wy[i]).t;
        double a2 = line_dir(wx[in], wy[in], wx[i], wy[i]).t;
        double m = (a1 + a2) / 2;
        double ox = d * std::cos(m), oy = d * std::sin(m);
        // The test uses the unmoved copy while results go to xs and ys, so corners already moved
        // do not influence later ones.
        if (Plane_Point_In_Polygon_Ray(n, wx.data(), wy.data(), wx[i] + ox, wy[i] + oy) != 0) {
            ox = -ox;
            oy = -oy;
        }
        xs[i] = wx[i] + ox + cx;
        ys[i] = wy[i] + oy + cy;
    }
    return 0;
}

// The sign of n carries the form: n > 0 is a closed ring of n points, n < 0 an open line of -n
// points. A positive d moves to the left of travel, so the counter-clockwise square (0, 0) to (4,
// 4) shrinks with d = 1 to (1, 1) to (3, 3).
void Plane_Polyline_Offset(double *xs, double *ys, int n, double d) {
    if (n >= -1 && n <= 1) return;
    bool closed = n > 0;
    int m = closed ? n : -n;
    bool move = std::fabs(d) >= 1e-5;
    double dd = move ? d : 0.0;
    std::vector<double> ox(xs, xs + m), oy(ys, ys + m);  // the unmoved points

    // Offset line of segment k as its two moved end points.
    auto moved = [&](int k, int k2, double *ax, double *ay, double *bx, double *by) {
        double offx, offy;
        segment_offset(ox[k], oy[k], ox[k2], oy[k2], dd, &offx, &offy);
        *ax = ox[k] + offx;
        *ay = oy[k] + offy;
        *bx = ox[k2] + offx;
        *by = oy[k2] + offy;
    };
    double pax, pay, pbx, pby;
    moved(0, 1, &pax, &pay, &pbx, &pby);
    xs[0] = pax;
    ys[0] = pay;
    xs[1] = pbx;
    ys[1] = pby;
    if (m == 2) return;
    for (int i = 1; i + 1 < m; ++i) {
        double ax, ay, bx, by;
        moved(i, i + 1, &ax, &ay, &bx, &by);
        // The end stored by the previous step was provisional; it is replaced by the corner, and
        // the end of the new segment becomes the next provisional point.
        offset_corner(pax, pay, pbx, pby, ax, ay, bx, by, &xs[i], &ys[i]);
        xs[i + 1] = bx;
        ys[i + 1] = by;
        pax = ax;
        pay = ay;
        pbx = bx;
        pby = by;
    }
    if (!closed) return;
    double cax, cay, cbx, cby;
    moved(m - 1, 0, &cax, &cay, &cbx, &cby);
    double fx, fy, lx, ly;
    // Points 0 and 1 still lie on the offset line of the first segment, and m - 2 and m - 1 on
    // that of the last open one, so each pair can stand for its line against the closing edge.
    offset_corner(cax, cay, cbx, cby, xs[0], ys[0], xs[1], ys[1], &fx, &fy);
    offset_corner(xs[m - 2], ys[m - 2], xs[m - 1], ys[m - 1], cax, cay, cbx, cby, &lx, &ly);
    xs[0] = fx;
    ys[0] = fy;
    xs[m - 1] = lx;
    ys[m - 1] = ly;
}

// Distances from the centroid are multiplied by f, so f = 2 gives four times the area. A polygon
// without area is scaled about (0, 0), the centroid reported for it.
int Plane_Polygon_Scale(int n, double *xs, double *ys, double f) {
    if (n <= 0) return 0;
    double cx, cy;
    Plane_Polygon_Centroid(n, xs, ys, &cx, &cy);
    for (int i = 0; i < n; ++i) {
        xs[i] = cx + f * (xs[i] - cx);
        ys[i] = cy + f * (ys[i] - cy);
    }
    return 0;
}

int Plane_Polygon_Grow(int n, double *xs, double *ys, double dx, double dy) {
    if (n <= 0) return 0;
    double cx, cy;
    Plane_Polygon_Centroid(n, xs, ys, &cx, &cy);
    for (int i = 0; i < n; ++i) {
        // With dx >= 0 this shift leads away from the centroid, so the second test cannot fire as
        // well. Points level with the centroid to four decimals stay; a centred 4 x 2 box grown by
        // 1 and 0.5 becomes 6 x 3.
        if (round_dec(xs[i] - cx, 4) < 0) xs[i] -= dx;
        if (round_dec(xs[i] - cx, 4) > 0) xs[i] += dx;
        if (round_dec(ys[i] - cy, 4) < 0) ys[i] -= dy;
        if (round_dec(ys[i] - cy, 4) > 0) ys[i] += dy;
    }
    return 0;
}

// Expects counter-clockwise order, since in a clockwise polygon the convex corners are the right
// turns. It makes a single pass and returns the new count; slots past it keep old values.
int Plane_Polygon_Drop_Right_Turns(int n, double *xs, double *ys) {
    if (n <= 0) return 0;
    std::vector<char> keep(n);
    for (int i = 0; i < n; ++i) {
        int ip = i == 0 ? n - 1 : i - 1;
        int in = (i + 1) % n;
        double turn = (xs[i] - xs[ip]) * (ys[in] - ys[i]) - (ys[i] - ys[ip]) * (xs[in] - xs[i]);
        // Straight points have turn 0 and stay. The flags are complete before compaction starts,
        // because compaction overwrites points that later turns would need.
        keep[i] = turn >= 0;
    }
    int m = 0;
    for (int i = 0; i < n; ++i) {
        if (!keep[i]) continue;
        xs[m] = xs[i];
        ys[m] = ys[i];
        ++m;
    }
    return m;
}

int Plane_Polygon_Drop_Duplicates(int n, double *xs, double *ys) {
    if (n <= 0) return 0;
    std::vector<char> keep(n);
    int kept = 0;
    for (int j = 0; j < n; ++j) {
        int j2 = (j + 1) % n;
        // Each point is compared with its cyclic successor only, so the last of a run survives and
        // a closing copy of point 0 is dropped. Equal points that are not adjacent both remain.
        keep[j] = !is_zero_at(std::fabs(xs[j] - xs[j2]), 5) ||
                  !is_zero_at(std::fabs(ys[j] - ys[j2]), 5);
        kept += keep[j];
    }
    if (kept == 0) return 0;
    int m = 0;
    for (int j = 0; j < n; ++j) {
        if (!keep[j]) continue;
        xs[m] = xs[j];
        ys[m] = ys[j];
        ++m;
    }
    return m;
}

int Plane_Circle_Polygon(double r, double cx, double cy, int n, double *xs, double *ys) {
    if (n <= 0) return 0;
    double step = 2 * kPi / n;
    // The area n / 2 * rr^2 * sin(step) then equals pi * r^2: for n = 4, rr is 1.2533 r and the
    // area 2 * rr^2 = 3.1416 r^2. This needs n >= 3, where the sine is positive.
    double rr = r * std::sqrt(step / std::sin(step));
    for (int i = 0; i < n; ++i) {
        xs[i] = cx + rr * std::cos(i * step);
        ys[i] = cy + rr * std::sin(i * step);
    }
    return 0;
}

// Fills four slots from the lower left corner, counter-clockwise for positive w and h, without
// repeating the first point.
void Plane_Rectangle_Points(double w, double h, double cx, double cy, double *xs, double *ys) {
    xs[0] = cx - w / 2;
    ys[0] = cy - h / 2;
    xs[1] = cx + w / 2;
    ys[1] = cy - h / 2;
    xs[2] = cx + w / 2;
    ys[2] = cy + h / 2;
    xs[3] = cx - w / 2;
    ys[3] = cy + h / 2;
}

void Plane_Bounding_Box(int n, const double *xs, const double *ys, double *xmin, double *ymin,
                        double *xmax, double *ymax) {
    *xmin = 1e100;
    *ymin = 1e100;
    *xmax = -1e100;
    *ymax = -1e100;
    // With no points the start values remain, so a minimum above the maximum marks an empty box.
    for (int i = 0; i < n; ++i) {
        *xmin = std::min(*xmin, xs[i]);
        *ymin = std::min(*ymin, ys[i]);
        *xmax = std::max(*xmax, xs[i]);
        *ymax = std::max(*ymax, ys[i]);
    }
}
