// Point helpers of the output-list sketches: turning points about a centre with the snap of
// quarter-turn angles, so axis-parallel views come out exact, and points on a quarter ellipse for
// rounded corners.
#include <cmath>
#include <utility>

#include "sketch_internal.h"
#include "sketch_plot.h"
#include "num_constants.h"

namespace {

// The first snap set (0 within 0.001 turns by 0); the angle is not reduced to one turn.
double snap_quarter(double t) {
    const double snaps[4] = {0.0, kPi / 2, kPi, 3 * kPi / 2};
    for (double s : snaps)
        if (std::fabs(t - s) < 0.001) return s;
    return t;
}

// The second snap set; returns false when the angle is below 0.001 and nothing is to be turned.
bool snap_full(double &t) {
    if (std::fabs(t) < 0.001) return false;
    const double snaps[4] = {kPi, kPi / 2, 3 * kPi / 2, 2 * kPi};
    for (double s : snaps)
        if (std::fabs(t - s) < 0.001) {
            t = s;
            break;
        }
    return true;
}

void turn(double *xs, double *ys, int n, double cx, double cy, double t) {
    const double c = std::cos(t), s = std::sin(t);
    for (int i = 0; i < n; ++i) {
        const double dx = xs[i] - cx, dy = ys[i] - cy;
        xs[i] = cx + c * dx + s * dy;
        ys[i] = cy - s * dx + c * dy;
    }
}

}  // namespace

void _Sketch_Rotate1(double *x, double *y, double cx, double cy, double t) { turn(x, y, 1, cx, cy, snap_quarter(t)); }

void _Sketch_Rotate4(double *xs, double *ys, double cx, double cy, double t) {
    turn(xs, ys, 4, cx, cy, snap_quarter(t));
}

void _Sketch_Rotate6(double *xs, double *ys, double cx, double cy, double t) {
    turn(xs, ys, 6, cx, cy, snap_quarter(t));
}

void _Sketch_Rotate1_Full(double *x, double *y, double cx, double cy, double t) {
    if (snap_full(t)) turn(x, y, 1, cx, cy, t);
}

void _Sketch_Rotate_N(double cx, double cy, double *xs, double *ys, int n, double t) {
    if (n < 1 || !snap_full(t)) return;
    turn(xs, ys, n, cx, cy, t);
}

void _Sketch_Arc_Points3(double *xs, double *ys, int k, double xc, double yc, double a, double b, int direction) {
    for (int i = 0; i < 3; ++i) {
        const double th = (k + 1 + i) * kPi / 8;
        xs[i] = xc + a * std::sin(th);
        ys[i] = yc - b * std::cos(th);
    }
    if (direction < 0) {
        std::swap(xs[0], xs[2]);
        std::swap(ys[0], ys[2]);
    }
}

void Sketch_Arc_Points(double xc, double yc, double a, double b, double *xs, double *ys, int k, int n,
                       int direction) {
    if (n < 1) return;
    const double h = (kPi / 2) / (n + 1);
    for (int i = 1; i <= n; ++i) {
        const double th = (k + i) * h;
        xs[i - 1] = xc + a * std::sin(th);
        ys[i - 1] = yc - b * std::cos(th);
    }
    if (direction < 0 && n > 1)
        for (int i = 0, j = n - 1; i < j; ++i, --j) {
            std::swap(xs[i], xs[j]);
            std::swap(ys[i], ys[j]);
        }
}
