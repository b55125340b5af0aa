// Small helpers shared by the plane-geometry source files only: decimal rounding for the
// tolerance tests, the direction rule of a line, the slope form of two lines and the
// malloc-heap result arrays.  Everything here is file-local (static inline) in each includer.
#pragma once

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace plane_local {

constexpr double kPi = 3.14159265358979323846;

// x rounded to n decimals, halves up also for negative values (floor(x * 10^n + 0.5) / 10^n),
// evaluated in extended precision so that 2.675 at 2 decimals gives 2.67.
static inline double round_dec(double x, int n) {
    if (n < 0) n = 0;
    if (n <= 13) {
        long double p = 1.0L;
        for (int i = 0; i < n; ++i) p *= 10.0L;
        return static_cast<double>(std::floor(static_cast<long double>(x) * p + 0.5L) / p);
    }
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.*f", n, x + std::pow(10.0, -(n + 6)));
    return std::atof(buf);
}

static inline bool is_zero_at(double x, int n) { return round_dec(x, n) == 0.0; }

// v lies between a and b (either order) at n decimals.
static inline bool between_at(double v, double a, double b, int n) {
    double lo = a < b ? a : b;
    double hi = a < b ? b : a;
    return round_dec(lo - v, n) <= 0.0 && round_dec(v - hi, n) <= 0.0;
}

// Direction of the line from P1 to P2 with its cosine and sine: vertical below an x extent of
// 1e-5 (pi/2 upwards, 3 pi/2 otherwise, also for coinciding points), else atan of the slope,
// plus pi when the line runs to the left.
struct Dir {
    double t;
    double ct;
    double st;
};

static inline Dir line_dir(double x1, double y1, double x2, double y2) {
    if (std::fabs(x2 - x1) < 1e-5) {
        if (y1 < y2) return {kPi / 2, 6.123233995736766e-17, 1.0};
        return {3 * kPi / 2, -1.8369701987210297e-16, -1.0};
    }
    double t = std::atan((y2 - y1) / (x2 - x1));
    if (x2 < x1) t += kPi;
    return {t, std::cos(t), std::sin(t)};
}

// Point at distance d along the line P1 -> P2, counted from P1 (from_end 0) or from P2.
static inline void point_at_distance(double x1, double y1, double x2, double y2, double d,
                                     int from_end, double *x, double *y) {
    Dir a = line_dir(x1, y1, x2, y2);
    double v = y1 * a.ct - x1 * a.st;
    double u0 = from_end ? x2 * a.ct + y2 * a.st : x1 * a.ct + y1 * a.st;
    *x = (u0 + d) * a.ct - v * a.st;
    *y = (u0 + d) * a.st + v * a.ct;
}

// Intersection of the lines P1P2 and P3P4 in slope form; false when they are parallel
// (slopes within 1e-5, or both vertical).
static inline bool slope_intersect(double x1, double y1, double x2, double y2, double x3,
                                   double y3, double x4, double y4, double *x, double *y) {
    double m1, b1;
    bool v1 = std::fabs(x1 - x2) < 1e-5;
    if (!v1) {
        m1 = (y2 - y1) / (x2 - x1);
        b1 = y1 - m1 * x1;
    } else {
        m1 = 1e100;
        b1 = y1 - 1e100 * x1;
    }
    if (std::fabs(x3 - x4) < 1e-5) {
        if (v1) return false;
        *x = x3;
        *y = m1 * x3 + b1;
        return true;
    }
    double m2 = (y4 - y3) / (x4 - x3);
    double b2 = y3 - m2 * x3;
    if (std::fabs(m1 - m2) < 1e-5) return false;
    if (v1) {
        *x = x1;
        *y = m2 * x1 + b2;
    } else {
        *x = (b2 - b1) / (m1 - m2);
        *y = m1 * *x + b1;
    }
    return true;
}

// Signed shoelace area.
static inline double signed_area(int n, const double *xs, const double *ys) {
    double s = 0.0;
    for (int i = 0; i < n; ++i) {
        int j = (i + 1) % n;
        s += xs[i] * ys[j] - xs[j] * ys[i];
    }
    return s / 2.0;
}

// Result arrays on the malloc heap (the same heap as the counted allocators).
static inline bool resize_pair(double **xs, double **ys, int n) {
    if (n < 1) n = 1;
    void *nx = std::realloc(*xs, sizeof(double) * static_cast<size_t>(n));
    if (!nx) return false;
    *xs = static_cast<double *>(nx);
    void *ny = std::realloc(*ys, sizeof(double) * static_cast<size_t>(n));
    if (!ny) return false;
    *ys = static_cast<double *>(ny);
    return true;
}

static inline void free_pair(double **xs, double **ys) {
    std::free(*xs);
    std::free(*ys);
    *xs = nullptr;
    *ys = nullptr;
}

// Shrinks both arrays to count doubles, or frees them when count is 0.
static inline void finish_pair(double **xs, double **ys, int count) {
    if (count <= 0) {
        free_pair(xs, ys);
        return;
    }
    resize_pair(xs, ys, count);  // shrinking keeps the old block when it fails
}

// Appends (x, y) at index count, doubling the capacity when full; false when memory ran out.
static inline bool push_pair(double **xs, double **ys, int *cap, int count, double x, double y) {
    if (count >= *cap) {
        int ncap = *cap < 4 ? 8 : *cap * 2;
        if (!resize_pair(xs, ys, ncap)) return false;
        *cap = ncap;
    }
    (*xs)[count] = x;
    (*ys)[count] = y;
    return true;
}

}  // namespace plane_local
