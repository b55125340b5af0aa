// Section values of a plane polygon by the shoelace sums over its edges: area, perimeter,
// centroid, first and second moments about the coordinate origin, and the equivalent rectangle.
// The moments carry the sign of the orientation (positive counter-clockwise).
#include "plane_geometry.h"
#include "plane_local.h"

#include <cmath>
#include <limits>
#include <vector>

using namespace plane_local;

namespace {

// Sum over the edges of k_i * f(x_i, y_i, x_j, y_j), k_i = x_i y_j - x_j y_i, j = i + 1 cyclic.
template <class F>
double edge_sum(int n, const double *xs, const double *ys, F f) {
    // Each k is twice the signed area of the triangle from the origin to the edge; parts outside
    // the polygon cancel over the loop. Callers apply the divisors 2, 6, 12 or 24. A repeated
    // closing point adds an edge with k = 0 and changes nothing.
    double s = 0.0;
    for (int i = 0; i < n; ++i) {
        int j = (i + 1) % n;
        double k = xs[i] * ys[j] - xs[j] * ys[i];
        s += k * f(xs[i], ys[i], xs[j], ys[j]);
    }
    return s;
}

// Twice the signed area: 2 for a counter-clockwise unit square, -2 for a clockwise one.
double sum_k(int n, const double *xs, const double *ys) {
    return edge_sum(n, xs, ys, [](double, double, double, double) { return 1.0; });
}

// Six times the integral of x over the area; the unit square at the origin gives 3, hence 3 / 6 =
// 0.5.
double sum_x(int n, const double *xs, const double *ys) {
    return edge_sum(n, xs, ys, [](double xi, double, double xj, double) { return xi + xj; });
}

double sum_y(int n, const double *xs, const double *ys) {
    return edge_sum(n, xs, ys, [](double, double yi, double, double yj) { return yi + yj; });
}

}  // namespace

// Each output pointer may be null and is then skipped. With n <= 0 all the results are zero,
// whereas Plane_Polygon_Centroid reports NaN for that input.
void Plane_Polygon_Values(int n, const double *xs, const double *ys, double *cx, double *cy,
                          double *area, double *perimeter) {
    double vcx = 0.0, vcy = 0.0, varea = 0.0, vper = 0.0;
    if (n > 0) {
        // Work on a clockwise copy (or the given order when degenerate), point 0 repeated at n.
        std::vector<double> wx(n + 1), wy(n + 1);
        double a = signed_area(n, xs, ys);
        bool reverse = std::fabs(a) > 1e-6 && a > 0;
        for (int i = 0; i < n; ++i) {
            int src = reverse ? n - 1 - i : i;
            wx[i] = xs[src];
            wy[i] = ys[src];
        }
        wx[n] = wx[0];
        wy[n] = wy[0];
        double sk = sum_k(n, wx.data(), wy.data());
        varea = std::fabs(sk) / 2;
        // Below this area the centroid stays (0, 0), but area and perimeter are still reported.
        if (varea > 1e-6) {
            // The clockwise copy makes both sums negative, and dividing by the signed area cancels
            // that: for the unit square -3 / 6 / -1 = 0.5.
            double signed_a = sk / 2;
            vcx = sum_x(n, wx.data(), wy.data()) / 6 / signed_a;
            vcy = sum_y(n, wx.data(), wy.data()) / 6 / signed_a;
        }
        for (int j = 0; j + 1 < n; ++j) vper += Plane_Distance(wx[j], wy[j], wx[j + 1], wy[j + 1]);
        vper += Plane_Distance(wx[0], wy[0], wx[n - 1], wy[n - 1]);
    }
    if (cx) *cx = vcx;
    if (cy) *cy = vcy;
    if (area) *area = varea;
    if (perimeter) *perimeter = vper;
}

// The return value is 0 in every case, so a caller can recognise an empty polygon only by the NaN
// coordinates.
int Plane_Polygon_Centroid(int n, const double *xs, const double *ys, double *cx, double *cy) {
    if (n < 1) {
        *cx = std::numeric_limits<double>::quiet_NaN();
        *cy = std::numeric_limits<double>::quiet_NaN();
        return 0;
    }
    // The sign is kept on purpose of the division below: it cancels the orientation sign of the
    // moment sums, so both orientations give the same centroid.
    double a = sum_k(n, xs, ys) / 2;
    // A polygon without area has no centroid; (0, 0) as in Plane_Polygon_Values keeps the
    // callers' arithmetic finite.
    if (std::fabs(a) <= 1e-6) {
        *cx = 0.0;
        *cy = 0.0;
        return 0;
    }
    *cx = sum_x(n, xs, ys) / 6 / a;
    *cy = sum_y(n, xs, ys) / 6 / a;
    return 0;
}

Plane_Point Plane_Polygon_Centroid_Point(int n, const double *xs, const double *ys) {
    Plane_Point p;
    Plane_Polygon_Centroid(n, xs, ys, &p.x, &p.y);
    return p;
}

// Independent of the orientation, but loops of a self-crossing polygon that run in opposite
// directions cancel before the absolute value is taken.
double Plane_Polygon_Area(int n, const double *xs, const double *ys) {
    if (n <= 0) return 0.0;
    return std::fabs(sum_k(n, xs, ys)) / 2;
}

// The closing edge is included, so two points give twice their distance and one point gives 0.
double Plane_Polygon_Perimeter(int n, const double *xs, const double *ys) {
    double s = 0.0;
    for (int i = 0; i < n; ++i) {
        int j = (i + 1) % n;
        s += Plane_Distance(xs[i], ys[i], xs[j], ys[j]);
    }
    return s;
}

// Integral of y over the area, so it is the y sum that belongs to Sx; dividing by the signed area
// gives the centroid's y.
double Plane_Polygon_Moment_Sx(int n, const double *xs, const double *ys) {
    if (n <= 0) return 0.0;
    return sum_y(n, xs, ys) / 6;
}

double Plane_Polygon_Moment_Sy(int n, const double *xs, const double *ys) {
    if (n <= 0) return 0.0;
    return sum_x(n, xs, ys) / 6;
}

// Integral of y^2 about the x axis through the origin, not through the centroid. For the unit
// square the edge terms are 1 and 3, giving 4 / 12 = 1/3.
double Plane_Polygon_Inertia_Ix(int n, const double *xs, const double *ys) {
    if (n <= 0) return 0.0;
    return edge_sum(n, xs, ys, [](double, double yi, double, double yj) {
               return yi * yi + yi * yj + yj * yj;
           }) /
           12;
}

double Plane_Polygon_Inertia_Iy(int n, const double *xs, const double *ys) {
    if (n <= 0) return 0.0;
    return edge_sum(n, xs, ys, [](double xi, double, double xj, double) {
               return xi * xi + xi * xj + xj * xj;
           }) /
           12;
}

// For the unit square the two edges off the origin give 3 each, so 6 / 24 = 1/4.
double Plane_Polygon_Inertia_Ixy(int n, const double *xs, const double *ys) {
    if (n <= 0) return 0.0;
    return edge_sum(n, xs, ys, [](double xi, double yi, double xj, double yj) {
               return xi * yj + 2 * xi * yi + 2 * xj * yj + xj * yi;
           }) /
           24;
}

// Changes the caller's points: they are moved so that the centroid is the origin, and they stay
// there on return.
int Plane_Polygon_Equivalent_Rectangle(int n, double *xs, double *ys, double *b, double *h,
                                       double *alpha) {
    if (n < 1) {
        *b = *h = *alpha = std::numeric_limits<double>::quiet_NaN();
        return 0;
    }
    double cx, cy;
    Plane_Polygon_Centroid(n, xs, ys, &cx, &cy);
    for (int i = 0; i < n; ++i) {
        xs[i] -= cx;
        ys[i] -= cy;
    }
    double a = Plane_Polygon_Area(n, xs, ys);
    double ix = Plane_Polygon_Inertia_Ix(n, xs, ys);
    double iy = Plane_Polygon_Inertia_Iy(n, xs, ys);
    double ixy = Plane_Polygon_Inertia_Ixy(n, xs, ys);
    // The angle lies within a quarter of pi either side of zero, so i1 belongs to the axis nearer
    // x and h may come out smaller than b.
    double al = std::atan(2 * ixy / (ix - iy)) / 2;
    double co = std::cos(2 * al), si = std::sin(2 * al);
    double i1 = (ix + iy) / 2 + co * (ix - iy) / 2 + si * ixy;
    double i2 = (ix + iy) / 2 - co * (ix - iy) / 2 - si * ixy;
    // For a rectangle i1 / i2 = (h / b)^2, so a times its root is h^2. Width 2 and height 4 give a
    // ratio of 4 and sqrt(8 * 2) = 4. The ratio also cancels the orientation sign of the inertias.
    double hh = std::sqrt(a * std::sqrt(i1 / i2));
    *h = hh;
    *b = a / hh;
    *alpha = al;
    return 0;
}
