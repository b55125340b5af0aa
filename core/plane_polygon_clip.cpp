// Point in polygon (two tests with different rules), the outline of the common part of two
// polygons, the part of a polygon left of a line, the length of one outline inside another
// polygon and the common area of two polygons on a grid of cell centres.
#include "plane_geometry.h"
#include "plane_local.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace plane_local;

namespace {

// Crossing-sign test with tolerance tol; *boundary tells whether the point lies on the outline.
int point_in_polygon_tol(int n, const double *xs, const double *ys, double px, double py,
                         double tol, bool *boundary) {
    *boundary = false;
    if (n < 1) return 0;
    int s = -1;
    for (int i = 0; i < n; ++i) {
        int ia = i == 0 ? n - 1 : i - 1;
        double ax = xs[ia], ay = ys[ia], bx = xs[i], by = ys[i];
        if (std::fabs(py - ay) < tol) {
            if (std::fabs(py - by) < tol && std::fabs(ay - by) < tol) {
                // horizontal edge at the point's level
                if ((ax < px + tol && bx + tol > px) || (bx < px + tol && px < ax + tol)) {
                    *boundary = true;
                    return 1;
                }
                continue;
            }
            if (std::fabs(px - ax) < tol) {
                *boundary = true;
                return 1;
            }
        }
        double lx = ax, ly = ay, ux = bx, uy = by;
        if (ay > by) {
            lx = bx;
            ly = by;
            ux = ax;
            uy = ay;
        }
        if (ly + tol <= py && py <= uy + tol) {
            double k = (lx - px) * (uy - py) + (ly - py) * (px - ux);
            if (k < -1e-6) {
                s = -s;
            } else if (std::fabs(k) <= 1e-6) {
                *boundary = true;
                return 1;
            }
        }
    }
    return s == 1 ? 1 : 0;
}

bool near_point(double x1, double y1, double x2, double y2, double tol) {
    return std::fabs(x1 - x2) < tol && std::fabs(y1 - y2) < tol;
}

// Copy of a polygon in clockwise order (or the given order when degenerate).
void clockwise_copy(int n, const double *xs, const double *ys, std::vector<double> &wx,
                    std::vector<double> &wy) {
    wx.assign(xs, xs + n);
    wy.assign(ys, ys + n);
    double a = signed_area(n, xs, ys);
    if (std::fabs(a) > 1e-6 && a > 0) {
        std::reverse(wx.begin(), wx.end());
        std::reverse(wy.begin(), wy.end());
    }
}

}  // namespace

int _Plane_Point_In_Polygon(int n, const double *xs, const double *ys, double px, double py) {
    bool boundary;
    return point_in_polygon_tol(n, xs, ys, px, py, 0.01, &boundary);
}

int Plane_Point_In_Polygon_Tol(int n, const double *xs, const double *ys, double px, double py,
                               double tol) {
    bool boundary;
    int r = point_in_polygon_tol(n, xs, ys, px, py, tol, &boundary);
    if (boundary) return tol > -1e-6 ? 1 : 0;
    return r;
}

int Plane_Point_In_Polygon_Ray(int n, const double *xs, const double *ys, double px, double py) {
    if (!xs || !ys || n < 1) return -1;
    if (n < 3) return 0;
    // Reference point beyond the largest coordinates (first occurrence of the largest value).
    double maxx = xs[0], maxy = ys[0];
    for (int i = 1; i < n; ++i) {
        if (xs[i] > maxx) maxx = xs[i];
        if (ys[i] > maxy) maxy = ys[i];
    }
    double rx = 2 * maxx > 0.5 ? 2 * maxx : 1.0;
    double ry = 2 * maxy > 0.5 ? 2 * maxy : 1.0;

    for (int attempt = 0; attempt < 5; ++attempt) {
        int count = 0;
        bool abandoned = false;
        for (int i = 0; i < n && !abandoned; ++i) {
            int j = (i + 1) % n;
            double ax = xs[i], ay = ys[i], bx = xs[j], by = ys[j];
            if (near_point(px, py, ax, ay, 1e-5) || near_point(px, py, bx, by, 1e-5)) return 2;
            double cx, cy;
            if (!slope_intersect(px, py, rx, ry, ax, ay, bx, by, &cx, &cy)) continue;
            bool on_edge = cx >= std::min(ax, bx) - 1e-5 && cx <= std::max(ax, bx) + 1e-5 &&
                           cy >= std::min(ay, by) - 1e-5 && cy <= std::max(ay, by) + 1e-5;
            if (!on_edge) continue;
            if (Plane_Point_Line_Distance(px, py, ax, ay, bx, by) < 1e-5) return 2;
            if (!(cx >= px && cy >= py)) continue;
            if (near_point(cx, cy, ax, ay, 1e-5) || near_point(cx, cy, bx, by, 1e-5)) {
                abandoned = true;  // the test line meets a vertex: move R and count again
                break;
            }
            ++count;
        }
        if (!abandoned) return count % 2 == 1 ? 1 : 0;
        if (attempt % 2 == 0) {
            rx *= 1.5;
        } else {
            ry *= 1.5;
        }
    }
    return 0;
}

void Plane_Polygon_Intersection(const double *xsa, const double *ysa, int na, const double *xsb,
                                const double *ysb, int nb, double *out_xs, double *out_ys,
                                int *count, int cap) {
    for (int i = 0; i < cap; ++i) {
        out_xs[i] = 0.0;
        out_ys[i] = 0.0;
    }
    *count = 0;
    if (cap < 1 || na < 1 || nb < 1) return;

    std::vector<double> ax, ay, bx, by;
    clockwise_copy(na, xsa, ysa, ax, ay);
    clockwise_copy(nb, xsb, ysb, bx, by);
    std::vector<char> a_in(na), b_in(nb);
    int a_inside = 0, b_inside = 0;
    for (int i = 0; i < na; ++i) {
        a_in[i] = static_cast<char>(_Plane_Point_In_Polygon(nb, bx.data(), by.data(), ax[i], ay[i]));
        a_inside += a_in[i];
    }
    for (int i = 0; i < nb; ++i) {
        b_in[i] = static_cast<char>(_Plane_Point_In_Polygon(na, ax.data(), ay.data(), bx[i], by[i]));
        b_inside += b_in[i];
    }

    // One polygon wholly inside the other: its clockwise copy (as far as the output holds it).
    const std::vector<double> *whole_x = nullptr, *whole_y = nullptr;
    if (a_inside == 0 && b_inside == nb) {
        whole_x = &bx;
        whole_y = &by;
    } else if (a_inside > 0 && b_inside == 0 && a_inside == na) {
        whole_x = &ax;
        whole_y = &ay;
    }
    if (whole_x) {
        int m = std::min(static_cast<int>(whole_x->size()), cap);
        for (int i = 0; i < m; ++i) {
            out_xs[i] = (*whole_x)[i];
            out_ys[i] = (*whole_y)[i];
        }
        *count = m;
        return;
    }

    // The walk: along the current polygon while its vertices lie in the other, across to the
    // other polygon at the crossing of the edge that leaves it.
    struct Poly {
        const std::vector<double> *x, *y;
        const std::vector<char> *in;
        int n;
        int search;  // edge where the search for a crossing on this polygon starts
    };
    Poly poly[2] = {{&ax, &ay, &a_in, na, 0}, {&bx, &by, &b_in, nb, 0}};
    int side, i;
    auto first_a = std::find(a_in.begin(), a_in.end(), 1);
    auto first_b = std::find(b_in.begin(), b_in.end(), 1);
    if (first_a != a_in.end()) {
        side = 0;
        i = static_cast<int>(first_a - a_in.begin());
    } else if (first_b != b_in.end()) {
        side = 1;
        i = static_cast<int>(first_b - b_in.begin());
    } else {
        return;
    }
    std::vector<double> cx, cy;
    cx.push_back((*poly[side].x)[i]);
    cy.push_back((*poly[side].y)[i]);
    while (static_cast<int>(cx.size()) < cap) {
        Poly &cur = poly[side];
        Poly &oth = poly[1 - side];
        int nxt = (i + 1) % cur.n;
        if ((*cur.in)[nxt]) {
            cx.push_back((*cur.x)[nxt]);
            cy.push_back((*cur.y)[nxt]);
            i = nxt;
            continue;
        }
        int found = -1;
        double px = 0.0, py = 0.0;
        for (int k = 0; k < oth.n && found < 0; ++k) {
            int e = (oth.search + k) % oth.n;
            int e2 = (e + 1) % oth.n;
            if (Plane_Segment_Intersection((*oth.x)[e], (*oth.y)[e], (*oth.x)[e2], (*oth.y)[e2],
                                           (*cur.x)[i], (*cur.y)[i], (*cur.x)[nxt], (*cur.y)[nxt],
                                           &px, &py) == 0) {
                found = e;
            }
        }
        // No crossing (a vertex flagged inside lies just outside the other polygon): the walk
        // cannot go on, so it ends with the points collected so far.
        if (found < 0) break;
        cx.push_back(px);
        cy.push_back(py);
        cur.search = nxt;
        side = 1 - side;
        i = found;
    }

    // The outline ends before the first point that repeats an earlier one.
    int m = 0;
    for (int k = 0; k < static_cast<int>(cx.size()); ++k) {
        bool repeat = false;
        for (int q = 0; q < k && !repeat; ++q) repeat = near_point(cx[k], cy[k], cx[q], cy[q], 0.01);
        if (repeat) break;
        out_xs[m] = cx[k];
        out_ys[m] = cy[k];
        ++m;
    }
    *count = m;
}

int Plane_Polygon_Clip_By_Line(int n, const double *xs, const double *ys, const double *line_xs,
                               const double *line_ys, int *count, double **out_xs,
                               double **out_ys) {
    // Every edge adds at most its start point and one crossing, so 2 n points always fit (also
    // for non-convex polygons that the line cuts many times).
    int cap = 2 * std::max(n, 0) + 2;
    *count = 0;
    if (!resize_pair(out_xs, out_ys, cap)) return 0;
    Dir a = line_dir(line_xs[0], line_ys[0], line_xs[1], line_ys[1]);
    int m = 0, result = 0;
    for (int i = 0; i < n; ++i) {
        int j = (i + 1) % n;
        if (round_dec((ys[i] - line_ys[0]) * a.ct + (line_xs[0] - xs[i]) * a.st, 4) > 0) {
            (*out_xs)[m] = xs[i];
            (*out_ys)[m] = ys[i];
            ++m;
        }
        double ex[2] = {xs[i], xs[j]}, ey[2] = {ys[i], ys[j]};
        double x, y;
        if (Plane_Line_Segment_Intersection(&x, &y, line_xs, line_ys, ex, ey) == 1) {
            (*out_xs)[m] = x;
            (*out_ys)[m] = y;
            ++m;
            result = 1;
        }
    }
    *count = m;
    return result;
}

double Plane_Boundary_Length_Inside(int na, const double *xsa, const double *ysa, int nb,
                                    const double *xsb, const double *ysb) {
    if (na < 1) return 0.0;
    auto inside = [&](double x, double y) {
        return Plane_Point_In_Polygon_Ray(nb, xsb, ysb, x, y) != 0;
    };
    std::vector<double> ix, iy;
    ix.reserve(std::max(nb, 1));
    iy.reserve(std::max(nb, 1));
    double total = 0.0;
    bool in_prev = inside(xsa[na - 1], ysa[na - 1]);
    for (int u = 0; u < na; ++u) {
        int su = u == 0 ? na - 1 : u - 1;
        double sx = xsa[su], sy = ysa[su], ex = xsa[u], ey = ysa[u];
        bool in_cur = inside(ex, ey);
        ix.clear();
        iy.clear();
        for (int k = 0; k < nb; ++k) {
            int k2 = (k + 1) % nb;
            double x, y;
            if (Plane_Segment_Intersection_Slope(sx, sy, ex, ey, xsb[k], ysb[k], xsb[k2], ysb[k2],
                                                 &x, &y) == 1) {
                ix.push_back(x);
                iy.push_back(y);
            }
        }
        if (ix.size() >= 2 && ix.back() == ix.front() && iy.back() == iy.front()) {
            ix.pop_back();
            iy.pop_back();
        }
        int k = static_cast<int>(ix.size());
        if (k == 0) {
            if (in_prev && in_cur) total += Plane_Distance(sx, sy, ex, ey);
        } else {
            int q;
            if (in_prev) {
                total += Plane_Distance(sx, sy, ix[0], iy[0]);
                q = 1;
            } else {
                q = 0;
            }
            for (; q + 1 < k; q += 2) total += Plane_Distance(ix[q], iy[q], ix[q + 1], iy[q + 1]);
            if (in_cur) total += Plane_Distance(ex, ey, ix[k - 1], iy[k - 1]);
        }
        in_prev = in_cur;
    }
    return total;
}

int Plane_Polygon_Overlap_Grid(int na, const double *xsa, const double *ysa, int nb,
                               const double *xsb, const double *ysb, double *area, double *width,
                               double *height) {
    *area = 0.0;
    *width = -2e100;
    *height = -2e100;
    if (na < 1 || nb < 1) return 0;
    double xmin = 1e100, ymin = 1e100, xmax = -1e100, ymax = -1e100;
    for (int i = 0; i < na; ++i) {
        xmin = std::min(xmin, xsa[i]);
        xmax = std::max(xmax, xsa[i]);
        ymin = std::min(ymin, ysa[i]);
        ymax = std::max(ymax, ysa[i]);
    }
    for (int i = 0; i < nb; ++i) {
        xmin = std::min(xmin, xsb[i]);
        xmax = std::max(xmax, xsb[i]);
        ymin = std::min(ymin, ysb[i]);
        ymax = std::max(ymax, ysb[i]);
    }
    double w = xmax - xmin, h = ymax - ymin;
    int cols, rows;
    double cw, ch;
    // The number of cells along the longer side; a flat or empty box gets none (the quotient
    // may be infinite or undefined there, so it is bounded before it becomes an int).
    if (w > h) {
        double q = 100 * w / h;
        cols = q >= 1 ? static_cast<int>(std::min(200.0, q)) : 0;
        rows = 100;
        cw = cols > 0 ? w / cols : 0.0;
        ch = h / 100;
    } else {
        double q = 100 * h / w;
        rows = q >= 1 ? static_cast<int>(std::min(200.0, q)) : 0;
        cols = 100;
        ch = rows > 0 ? h / rows : 0.0;
        cw = w / 100;
    }
    if (rows < 1 || cols < 1) return 0;
    double a = 0.0, cxmin = 1e100, cxmax = -1e100, cymin = 1e100, cymax = -1e100;
    for (int r = 0; r < rows; ++r) {
        double y = ymin + ch / 2 + r * ch;
        for (int j = 0; j < cols; ++j) {
            double x = xmin + cw / 2 + j * cw;
            if (Plane_Point_In_Polygon_Ray(na, xsa, ysa, x, y) != 0 &&
                Plane_Point_In_Polygon_Ray(nb, xsb, ysb, x, y) != 0) {
                a += cw * ch;
                cxmin = std::min(cxmin, x);
                cxmax = std::max(cxmax, x);
                cymin = std::min(cymin, y);
                cymax = std::max(cymax, y);
            }
        }
    }
    *area = a;
    if (cxmax >= cxmin) {
        *width = cxmax - cxmin;
        *height = cymax - cymin;
    }
    return a > 0 ? 1 : 0;
}

double Plane_Polygon_Overlap_Area(int na, const double *xsa, const double *ysa, int nb,
                                  const double *xsb, const double *ysb) {
    double area, width, height;
    if (Plane_Polygon_Overlap_Grid(na, xsa, ysa, nb, xsb, ysb, &area, &width, &height) == 1) {
        return area;
    }
    return 0.0;
}
