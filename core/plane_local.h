// Small helpers shared by the plane-geometry source files only: the rounding tests, the
// direction of a line with its cosine and sine, the slope form of two lines and the growable
// result arrays of the counted allocators.  Everything here is static inline in each includer.
#pragma once

#include "num_constants.h"
#include "num_round.h"
#include "plane_transform.h"
#include "mem_track.h"

#include <cmath>
#include <climits>

namespace plane_local {

using ::kPi;

static inline double round_dec(double x, int n) { return Num_Round_Decimals(x, n); }

static inline bool is_zero_at(double x, int n) { return round_dec(x, n) == 0.0; }

// v lies between a and b (either order) at n decimals.
static inline bool between_at(double v, double a, double b, int n) {
    double lo = a < b ? a : b;
    double hi = a < b ? b : a;
    return round_dec(lo - v, n) <= 0.0 && round_dec(v - hi, n) <= 0.0;
}

// Direction of the line from P1 to P2 (the rule of Plane_Line_Angle) with its cosine and sine;
// the vertical directions pi/2 and 3 pi/2 give the cosines 6.1e-17 and -1.8e-16 of doubles.
struct Dir {
    double t;
    double ct;
    double st;
};

static inline Dir line_dir(double x1, double y1, double x2, double y2) {
    double t = Plane_Line_Angle(x1, y1, x2, y2);
    return {t, std::cos(t), std::sin(t)};
}

static inline void point_at_distance(double x1, double y1, double x2, double y2, double d,
                                     int from_end, double *x, double *y) {
    Plane_Point_At_Distance(x1, y1, x2, y2, d, from_end, x, y);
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

// Result arrays from the counted allocators (which end the program when memory runs out).
static inline bool resize_pair(double **xs, double **ys, int n) {
    if (n < 1) n = 1;
    if (n > INT_MAX / static_cast<int>(sizeof(double))) return false;
    int bytes = n * static_cast<int>(sizeof(double));
    *xs = static_cast<double *>(Mem_Realloc_Counted(*xs, bytes, 0));
    *ys = static_cast<double *>(Mem_Realloc_Counted(*ys, bytes, 0));
    return *xs && *ys;
}

static inline void free_pair(double **xs, double **ys) {
    Mem_Free_Counted(xs);
    Mem_Free_Counted(ys);
}

// Shrinks both arrays to count doubles, or frees them when count is 0.
static inline void finish_pair(double **xs, double **ys, int count) {
    if (count <= 0) {
        free_pair(xs, ys);
        return;
    }
    resize_pair(xs, ys, count);
}

// Appends (x, y) at index count, doubling the capacity when full; false when memory ran out.
static inline bool push_pair(double **xs, double **ys, int *cap, int count, double x, double y) {
    if (count >= *cap) {
        if (*cap > INT_MAX / 16) return false;
        int ncap = *cap < 4 ? 8 : *cap * 2;
        if (!resize_pair(xs, ys, ncap)) return false;
        *cap = ncap;
    }
    (*xs)[count] = x;
    (*ys)[count] = y;
    return true;
}

}  // namespace plane_local
