// Values of a segment at an abscissa (linear diagrams of the checks), the value between two
// segments at an intermediate level, point distances and yes/no point tests.  Each routine
// keeps its own fixed tolerances.
#include "plane_geometry.h"
#include "plane_local.h"

#include <algorithm>
#include <cmath>

using namespace plane_local;

namespace {

// Value of the segment (p1, q1)-(p2, q2) at abscissa s by the four cases: 1 sloped, 2 vertical
// at s, 3 a point, 4 vertical away from s (no value).  Returns the case.
int segment_value_case(double p1, double q1, double p2, double q2, double s, double *v) {
    if (std::fabs(p2 - p1) >= 1e-6) {
        *v = q1 + (q2 - q1) * (s - p1) / (p2 - p1);
        return 1;
    }
    if (std::fabs(s - p1) < 1e-6) {
        *v = (q1 + q2) / 2;
        return 2;
    }
    if (std::fabs(q2 - q1) < 1e-6) {
        *v = q1 + (s - p1);
        return 3;
    }
    *v = 0.0;
    return 4;
}

// The range allowance: s may lie outside [p1, p2] by an amount that grows with |v|.
bool within_allowance(double p1, double p2, double s, double v) {
    return (s - p1) * (p2 - s) >= -0.0001 * std::fabs(v);
}

int segment_value_at(double x1, double y1, double x2, double y2, double x, double *y) {
    double v;
    if (segment_value_case(x1, y1, x2, y2, x, &v) == 4) {
        *y = 0.0;
        return 0;
    }
    *y = v;
    return within_allowance(x1, x2, x, v) ? 1 : 0;
}

// Value at level r between the values va at level a and vb at level b; false when the levels
// coincide and neither rule applies.
bool level_value(double a, double b, double r, double va, double vb, double *v) {
    if (std::fabs(b - a) >= 1e-6) {
        *v = va + (r - a) / (b - a) * (vb - va);
    } else if (std::fabs(r - a) < 1e-6) {
        *v = (va + vb) / 2;
    } else if (std::fabs(vb - va) < 1e-6) {
        *v = va + (r - a);
    } else {
        return false;
    }
    return true;
}

}  // namespace

int Plane_Segment_Value_At(double x1, double y1, double x2, double y2, double x, double *y) {
    return segment_value_at(x1, y1, x2, y2, x, y);
}

int Plane_Segment_Value_At2(double x1, double y1, double x2, double y2, double x, double *y) {
    return segment_value_at(x1, y1, x2, y2, x, y);
}

int Plane_Segment_Pair_Value(double a, double xa1, double xa2, double ya1, double ya2, double b,
                             double xb1, double xb2, double yb1, double yb2, double r, double *y,
                             double *x, int mode) {
    // By x the segments are read as y over x; by y the roles of the coordinates change.
    bool by_x = mode == 1;
    double s = by_x ? *x : *y;
    double pa1 = by_x ? xa1 : ya1, qa1 = by_x ? ya1 : xa1;
    double pa2 = by_x ? xa2 : ya2, qa2 = by_x ? ya2 : xa2;
    double pb1 = by_x ? xb1 : yb1, qb1 = by_x ? yb1 : xb1;
    double pb2 = by_x ? xb2 : yb2, qb2 = by_x ? yb2 : xb2;
    double *out = by_x ? y : x;

    double va, vb;
    if (segment_value_case(pa1, qa1, pa2, qa2, s, &va) == 4) return 0;
    if (segment_value_case(pb1, qb1, pb2, qb2, s, &vb) == 4) return 0;
    if (!within_allowance(pa1, pa2, s, va) || !within_allowance(pb1, pb2, s, vb)) return 0;

    double v;
    if (!level_value(a, b, r, va, vb, &v)) {
        *out = 0.0;
        return 0;
    }
    *out = v;
    return (r - a) * (b - r) >= -0.0001 * std::fabs(v) ? 1 : 0;
}

double Plane_Distance(double x1, double y1, double x2, double y2) {
    double s = (x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1);
    return s > 0.0 ? std::sqrt(s) : 0.0;
}

int Plane_Points_Collinear(double x1, double y1, double x2, double y2, double x3, double y3,
                           double tol) {
    double dx12 = x2 - x1, dy12 = y2 - y1;
    double dx13 = x3 - x1, dy13 = y3 - y1;
    if (std::fabs(dx12) < tol) {
        return std::fabs(dx13) < tol && std::fabs(dy12) >= tol && tol > 0 ? 1 : 0;
    }
    if (std::fabs(dy12) >= tol) {
        return std::fabs(dx13 / dx12 - dy13 / dy12) < tol / 100 ? 1 : 0;
    }
    return std::fabs(dy13) < tol && tol > 0 ? 1 : 0;
}

int Plane_Point_Inside_Segment(double x1, double y1, double x2, double y2, double px, double py,
                               double tol) {
    double d = Plane_Distance(x1, y1, px, py);
    if (!(d > tol && d < Plane_Distance(x1, y1, x2, y2) - tol)) return 0;
    double dx12 = x2 - x1, dy12 = y2 - y1;
    double dx1p = px - x1, dy1p = py - y1;
    double tx, ty, u;
    if (std::fabs(dx12) < tol) {
        if (!(std::fabs(dx1p) < tol && std::fabs(dy12) >= tol)) return 0;
        ty = dy1p / dy12;
        tx = ty;
        u = 0.0;
    } else {
        tx = dx1p / dx12;
        if (std::fabs(dy12) < tol) {
            if (!(std::fabs(dy1p) < tol)) return 0;
            ty = tx;
            u = 0.0;
        } else {
            ty = dy1p / dy12;
            u = std::fabs(tx - ty);
        }
    }
    return u < tol / 100 && std::min(tx, ty) > -1e-6 && std::max(tx, ty) < 1.000001 ? 1 : 0;
}

double Plane_Point_Segment_Distance(double x1, double y1, double x2, double y2, double px,
                                    double py) {
    double dx = x2 - x1, dy = y2 - y1;
    double l2 = dx * dx + dy * dy;
    if (l2 > 0.0) {
        double len = std::sqrt(l2);
        double u = ((px - x1) * dx + (py - y1) * dy) / l2;
        double fx = x1 + u * dx, fy = y1 + u * dy;
        double fd = Plane_Distance(x1, y1, fx, fy);
        if (fd > 0.001 && fd < len - 0.001 && u > -1e-6 && u < 1.000001) {
            return std::fabs(dy * (px - x1) - dx * (py - y1)) / len;
        }
    }
    return std::min(Plane_Distance(px, py, x1, y1), Plane_Distance(px, py, x2, y2));
}

int Plane_Point_On_Line(double x1, double y1, double x2, double y2, double px, double py,
                        int decimals) {
    if (x1 != x2) {
        double y = y1 + (y2 - y1) / (x2 - x1) * (px - x1);
        return is_zero_at(std::fabs(y - py), decimals) ? 1 : 0;
    }
    // A vertical line holds every point at its abscissa; two equal points hold only themselves.
    if (y1 != y2) return is_zero_at(std::fabs(px - x1), decimals) ? 1 : 0;
    return is_zero_at(std::fabs(y2 - py), decimals) ? 1 : 0;
}

double Plane_Point_Line_Distance(double px, double py, double x1, double y1, double x2, double y2) {
    Dir a = line_dir(x1, y1, x2, y2);
    return std::fabs((x2 - px) * a.st + (py - y2) * a.ct);
}
