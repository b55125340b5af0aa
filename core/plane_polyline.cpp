// Crossings of an open or closed polyline with a line, a segment or another polyline, and the
// number of its self-crossings.  Each finder collects into growable arrays or, in its "_10"
// form, into ten caller slots; the point tests are those of the slope family.
#include "plane_geometry.h"
#include "plane_local.h"

#include <algorithm>
#include <cmath>

using namespace plane_local;

namespace {

// A closed polyline has one more edge, from the last point back to the first; with two points that
// is the same segment walked both ways.
int edge_count(int n, int closed) {
    if (n < 2) return 0;
    return closed ? n : n - 1;
}

// The modulo only matters for the closing edge, where e = n - 1 wraps to point 0.
void edge_ends(int n, const double *xs, const double *ys, int e, double *ex, double *ey) {
    int e2 = (e + 1) % n;
    ex[0] = xs[e];
    ex[1] = xs[e2];
    ey[0] = ys[e];
    ey[1] = ys[e2];
}

bool same_at(double x1, double y1, double x2, double y2, int decimals) {
    return is_zero_at(std::fabs(x1 - x2), decimals) && is_zero_at(std::fabs(y1 - y2), decimals);
}

}  // namespace

int Plane_Polyline_Line_Intersections(int n, const double *xs, const double *ys, int closed,
                                      const double *line_xs, const double *line_ys,
                                      double **out_xs, double **out_ys) {
    // An edge adds at most one crossing and there are at most n edges, so this capacity already
    // covers the whole loop.
    int cap = std::max(n, 1);
    if (!resize_pair(out_xs, out_ys, cap)) return 0;
    int count = 0;
    for (int e = 0; e < edge_count(n, closed); ++e) {
        double ex[2], ey[2], x, y;
        edge_ends(n, xs, ys, e, ex, ey);
        if (Plane_Line_Segment_Intersection(&x, &y, line_xs, line_ys, ex, ey) != 1) continue;
        // A line through a shared vertex can be found on both edges that meet there; comparing
        // with the last kept point stores it once.
        if (count > 0 && same_at(x, y, (*out_xs)[count - 1], (*out_ys)[count - 1], 6)) continue;
        // If the arrays cannot take another point, the crossings found so far are still returned.
        if (!push_pair(out_xs, out_ys, &cap, count, x, y)) break;
        ++count;
    }
    finish_pair(out_xs, out_ys, count);
    return count;
}

// The caller provides ten slots. The search stops once they are filled, so a result of 10 may mean
// that further crossings exist. Repeats are judged at five decimals here, against six in the
// growable form.
int Plane_Polyline_Line_Intersections_10(int n, const double *xs, const double *ys, int closed,
                                         const double *line_xs, const double *line_ys,
                                         double *out_xs, double *out_ys) {
    int count = 0;
    for (int e = 0; e < edge_count(n, closed) && count < 10; ++e) {
        double ex[2], ey[2], x, y;
        edge_ends(n, xs, ys, e, ex, ey);
        if (Plane_Line_Segment_Intersection(&x, &y, line_xs, line_ys, ex, ey) != 1) continue;
        if (count > 0 && same_at(x, y, out_xs[count - 1], out_ys[count - 1], 5)) continue;
        out_xs[count] = x;
        out_ys[count] = y;
        ++count;
    }
    return count;
}

// Crossings come in the order of the polyline's edges, not by distance along the segment.
int Plane_Polyline_Segment_Intersections(int n, const double *xs, const double *ys, int closed,
                                         double x3, double y3, double x4, double y4,
                                         double **out_xs, double **out_ys) {
    int cap = std::max(n, 1);
    if (!resize_pair(out_xs, out_ys, cap)) return 0;
    int count = 0;
    for (int e = 0; e < edge_count(n, closed); ++e) {
        double ex[2], ey[2], x, y;
        edge_ends(n, xs, ys, e, ex, ey);
        if (Plane_Segment_Intersection_Slope(ex[0], ey[0], ex[1], ey[1], x3, y3, x4, y4, &x, &y) !=
            1) {
            continue;
        }
        if (!push_pair(out_xs, out_ys, &cap, count, x, y)) break;
        ++count;
    }
    // A hit at point 0 of a closed polyline can come from the first edge and again from the
    // closing edge, so an exactly equal last point is dropped. Asking for two hits keeps a single
    // one from being compared with itself.
    if (closed && count >= 2 && (*out_xs)[count - 1] == (*out_xs)[0] &&
        (*out_ys)[count - 1] == (*out_ys)[0]) {
        --count;
    }
    finish_pair(out_xs, out_ys, count);
    return count;
}

// Unlike the growable form, this one does not compare the last hit with the first, so a closed
// polyline crossed at point 0 can count one more here.
int Plane_Polyline_Segment_Intersections_10(int n, const double *xs, const double *ys,
                                            int closed, double x3, double y3, double x4,
                                            double y4, double *out_xs, double *out_ys) {
    int count = 0;
    for (int e = 0; e < edge_count(n, closed) && count <= 9; ++e) {
        double ex[2], ey[2], x, y;
        edge_ends(n, xs, ys, e, ex, ey);
        if (Plane_Segment_Intersection_Slope(ex[0], ey[0], ex[1], ey[1], x3, y3, x4, y4, &x, &y) !=
            1) {
            continue;
        }
        out_xs[count] = x;
        out_ys[count] = y;
        ++count;
    }
    return count;
}

int Plane_Polyline_Polyline_Intersections(int na, const double *xsa, const double *ysa,
                                          int closed_a, int nb, const double *xsb,
                                          const double *ysb, int closed_b, double **out_xs,
                                          double **out_ys) {
    // Two polylines may cross more often than they have points: the arrays grow as needed.
    int cap = std::max(na + nb, 1);
    if (!resize_pair(out_xs, out_ys, cap)) return 0;
    int count = 0;
    // Scratch arrays for the hits of one edge of A, reused by each call and released once after
    // the loop.
    double *wx = nullptr, *wy = nullptr;
    bool full = false;
    for (int e = 0; e < edge_count(na, closed_a) && !full; ++e) {
        double ex[2], ey[2];
        edge_ends(na, xsa, ysa, e, ex, ey);
        int k = Plane_Polyline_Segment_Intersections(nb, xsb, ysb, closed_b, ex[0], ey[0], ex[1],
                                                     ey[1], &wx, &wy);
        for (int q = 0; q < k; ++q) {
            // When a vertex of A lies on B, one edge of A ends there and the next starts there.
            // Only the first hit of an edge is checked against the last stored point, and only for
            // exact equality.
            if (q == 0 && count > 0 && wx[0] == (*out_xs)[count - 1] &&
                wy[0] == (*out_ys)[count - 1]) {
                continue;
            }
            if (!push_pair(out_xs, out_ys, &cap, count, wx[q], wy[q])) {
                // Leaves both loops; the points stored so far are kept and counted.
                full = true;
                break;
            }
            ++count;
        }
    }
    free_pair(&wx, &wy);
    finish_pair(out_xs, out_ys, count);
    return count;
}

// Tests each pair of edges once, k before i. The closed bow tie (0, 0), (2, 2), (2, 0), (0, 2)
// gives 1, from edges 0 and 2 meeting at (1, 1).
int Plane_Polyline_Self_Crossings(int n, const double *xs, const double *ys, int closed) {
    int klast, ilast;
    if (closed && n > 1) {
        // Edge k stops one short of the last edge, as i must still find a later one; in a closed
        // polyline the last edge is the closing one, n - 1.
        klast = n - 2;
        ilast = n - 1;
    } else if (!closed && n > 2) {
        klast = n - 3;
        ilast = n - 2;
    } else {
        return 0;
    }
    int count = 0;
    for (int k = 0; k <= klast; ++k) {
        double kx1 = xs[k], ky1 = ys[k], kx2 = xs[k + 1], ky2 = ys[k + 1];
        for (int i = k + 1; i <= ilast; ++i) {
            int i2 = (i + 1) % n;
            double ix1 = xs[i], iy1 = ys[i], ix2 = xs[i2], iy2 = ys[i2];
            double x, y;
            if (!slope_intersect(kx1, ky1, kx2, ky2, ix1, iy1, ix2, iy2, &x, &y)) continue;
            // The intersection is that of the unlimited lines, so it must also lie within the
            // extent of both edges.
            bool on_both = between_at(x, kx1, kx2, 5) && between_at(y, ky1, ky2, 5) &&
                           between_at(x, ix1, ix2, 5) && between_at(y, iy1, iy2, 5);
            // Neighbouring edges always share a corner, which is no crossing. That corner is an
            // end of edge k, also for the first and the closing edge, so hits at k's ends are left
            // out.
            if (on_both && !same_at(x, y, kx1, ky1, 5) && !same_at(x, y, kx2, ky2, 5)) ++count;
        }
    }
    return count;
}
