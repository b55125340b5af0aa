// Directions, angles and point transforms. A line's direction follows one rule everywhere:
// nearly vertical lines (|dx| < 1e-5) point up or down exactly, others use atan of the slope.
#include "plane_transform.h"

#include "num_round.h"
#include "num_sort.h"
#include "num_constants.h"

#include <cmath>

// Direction of P1 -> P2 with its cosine and sine by the line-angle rule.
static double plane_direction(double x1, double y1, double x2, double y2, double *ct, double *st) {
    // Coincident points also take this branch: y1 < y2 is false for them, so they get 3*pi/2 and
    // the slope below never divides by zero.
    if (std::fabs(x2 - x1) < 1e-5) {
        if (y1 < y2) {
            *st = 1.0;
            *ct = 6.123233995736766e-17;
            return kPi / 2;
        }
        *st = -1.0;
        *ct = -1.8369701987210297e-16;
        return 3 * kPi / 2;
    }
    // atan covers only -pi/2 to pi/2, so a line running left gets half a turn more. (0,0)->(-1,1):
    // atan(-1) = -pi/4, plus pi gives 3*pi/4. (0,0)->(1,-1) stays at -pi/4.
    double t = std::atan((y2 - y1) / (x2 - x1));
    if (x2 < x1) t += kPi;
    *ct = std::cos(t);
    *st = std::sin(t);
    return t;
}

// The result may be negative, down to -pi/2; Plane_Vector_Angle gives the same direction from 0
// upwards.
double Plane_Line_Angle(double x1, double y1, double x2, double y2) {
    double ct, st;
    return plane_direction(x1, y1, x2, y2, &ct, &st);
}

double Plane_Vector_Angle(double x1, double y1, double x2, double y2) {
    double dx = x2 - x1, dy = y2 - y1;
    if (std::fabs(dx) < 1e-5) return dy > 0 ? kPi / 2 : 3 * kPi / 2;
    // Snapping near-horizontal vectors keeps a tiny negative dy from giving almost 2*pi instead of
    // 0.
    if (std::fabs(dy) < 1e-5) return dx > 0 ? 0.0 : kPi;
    double t = std::atan2(dy, dx);
    return t < 0 ? t + 2 * kPi : t;
}

double Plane_Angle_Between(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                           double y4) {
    double ax = x2 - x1, ay = y2 - y1, bx = x4 - x3, by = y4 - y3;
    // Cosine from the dot product. Both segments need a length, because 0/0 gives NaN, which
    // passes the two clamps unchanged.
    double k = (ax * bx + ay * by) / std::sqrt((ax * ax + ay * ay) * (bx * bx + by * by));
    // rounding can push the cosine of (anti)parallel directions just past 1
    if (k > 1.0) k = 1.0;
    if (k < -1.0) k = -1.0;
    // The clamped k keeps the root real. The angle is unsigned, 0 to pi, whichever segment comes
    // first.
    return std::atan2(std::sqrt(1 - k * k), k);
}

double Num_Angle_Within_Two_Turns(double t, double turn) {
    if (!std::isfinite(t)) return 0;
    // fmod is exact; one turn is added back so that an exact multiple stays where the loops of
    // the callers would leave it
    if (t > 2 * turn) return std::fmod(t, turn) + turn;
    // With turn = 360, t = -1000 gives fmod -280, then -640. Exactly two turns either way are
    // returned as they are.
    if (t < -2 * turn) return std::fmod(t, turn) - turn;
    return t;
}

double Num_Mid_Angle_Deg(double a, double b) {
    // negative angles are raised by whole turns below; positive ones are kept
    if (!(a >= 0) || !std::isfinite(a)) a = Num_Angle_Within_Two_Turns(a, 360);
    if (!(b >= 0) || !std::isfinite(b)) b = Num_Angle_Within_Two_Turns(b, 360);
    while (Num_Round_Decimals(a, 3) < 0) a += 360;
    while (Num_Round_Decimals(b, 3) < 0) b += 360;
    if (b > a) Num_Swap(&a, &b);
    // After the swap a >= b, and m is the plain mean. If the gap exceeds 180 the mean lies in the
    // larger sector, so half a turn is taken off: 300 and 20 give 160, then -20, then 340. A gap
    // of exactly 180 keeps the mean.
    double m = b - (b - a) / 2;
    if (Num_Round_Decimals((a - b) - 180, 3) > 0) m -= 180;
    while (Num_Round_Decimals(m, 3) < 0) m += 360;
    return m;
}

double Num_Mid_Angle_Rad(double a, double b) {
    // Going through degrees makes the three-decimal tolerance apply to degrees here too.
    return Num_Mid_Angle_Deg(a * kDegPerRad, b * kDegPerRad) * kRadPerDeg;
}

double Num_Angle_Non_Negative(double t) {
    // Only negative or non-finite angles are changed; a positive angle above one turn keeps its
    // turns.
    if (!(t >= 0) || !std::isfinite(t)) t = Num_Angle_Within_Two_Turns(t, 2 * kPi);
    while (Num_Round_Decimals(t, 4) < 0) t += 2 * kPi;
    return t;
}

void Plane_Transform_Points(double *xs, double *ys, int n, double x0, double y0, double angle, double scale) {
    if (n < 1) return;
    double c = std::cos(angle), s = std::sin(angle);
    for (int i = 0; i < n; ++i) {
        // Both differences are taken before xs[i] is overwritten, since the new ys[i] needs them
        // as well. Origin (1,1), angle pi/2, scale 2: point (1,3) has dx = 0, dy = 2 and becomes
        // (4,0).
        double dx = xs[i] - x0, dy = ys[i] - y0;
        xs[i] = (dx * c + dy * s) * scale;
        ys[i] = (dy * c - dx * s) * scale;
    }
}

void Plane_Transform_Points_Back(double *xs, double *ys, int n, double x0, double y0, double angle,
                                 double scale) {
    if (n < 1) return;
    // Undoes Plane_Transform_Points called with the same arguments, in reverse order: scale,
    // rotation, origin. scale must not be 0.
    double c = std::cos(angle), s = std::sin(angle), inv = 1.0 / scale;
    for (int i = 0; i < n; ++i) {
        double u = xs[i] * inv, w = ys[i] * inv;
        xs[i] = u * c - w * s + x0;
        ys[i] = u * s + w * c + y0;
    }
}

// Rounds half away from zero.
static int plane_round_away(double v) { return static_cast<int>(v < 0 ? v - 0.5 : v + 0.5); }

void Plane_Transform_Points_Int(double *xs, double *ys, int n, double x0, double y0, double angle,
                                double scale, int *ixs, int *iys) {
    // The caller's xs and ys are overwritten with the transformed values too; the integer arrays
    // are an additional result.
    Plane_Transform_Points(xs, ys, n, x0, y0, angle, scale);
    for (int i = 0; i < n; ++i) {
        ixs[i] = plane_round_away(xs[i]);
        iys[i] = plane_round_away(ys[i]);
    }
}

void Plane_Point_At_Distance(double x1, double y1, double x2, double y2, double d, int from_end, double *x,
                             double *y) {
    double ct, st;
    plane_direction(x1, y1, x2, y2, &ct, &st);
    // v is the line's offset across its direction and is the same for all its points, so only the
    // coordinate u along it moves. From (0,0)->(10,0), d = -3 with from_end set gives u = 10 - 3,
    // the point (7,0).
    double v = y1 * ct - x1 * st;
    double u0 = from_end ? x2 * ct + y2 * st : x1 * ct + y1 * st;
    *x = (u0 + d) * ct - v * st;
    *y = (u0 + d) * st + v * ct;
}

int Plane_Segment_Point_At(double x1, double y1, double x2, double y2, double d, double *x, double *y) {
    // Positive d counts from the start, negative d back from the end; 0 gives the end point. The
    // point is written even when the return value 1 says it lies beyond the segment.
    Plane_Point_At_Distance(x1, y1, x2, y2, d, d > 0 ? 0 : 1, x, y);
    double len = std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
    return len < std::fabs(d) ? 1 : 0;
}

void Plane_Segment_Shift(double *x1, double *y1, double *x2, double *y2, double d) {
    double ct, st;
    plane_direction(*x1, *y1, *x2, *y2, &ct, &st);
    double px[2] = {*x1, *x2}, py[2] = {*y1, *y2};
    for (int i = 0; i < 2; ++i) {
        double u = px[i] * ct + py[i] * st;
        // Positive d shifts to the left of the direction, so swapping the end points reverses the
        // side: (0,0)->(10,0) with d = 2 moves to y = 2, (10,0)->(0,0) to y = -2.
        double v = py[i] * ct - px[i] * st + d;
        px[i] = u * ct - v * st;
        py[i] = u * st + v * ct;
    }
    *x1 = px[0];
    *y1 = py[0];
    *x2 = px[1];
    *y2 = py[1];
}

double Plane_Points_Width(int n, const double *xs, const double *ys, double angle) {
    // Without points lo and hi would keep their start values, so a huge positive width is returned
    // instead.
    if (n < 1) return 2e100;
    double c = std::cos(angle), s = std::sin(angle);
    double lo = 1e300, hi = -1e300;
    for (int i = 0; i < n; ++i) {
        double u = xs[i] * c + ys[i] * s;
        if (u < lo) lo = u;
        if (u > hi) hi = u;
    }
    return hi - lo;
}

void Plane_Project_Points_On_Line(int n, double *xs, double *ys, double x1, double y1, double x2, double y2) {
    double ct, st;
    plane_direction(x1, y1, x2, y2, &ct, &st);
    double vl = y1 * ct - x1 * st;
    for (int i = 0; i < n; ++i) {
        double u = xs[i] * ct + ys[i] * st;
        // Keeping u and replacing the offset by the line's own vl gives the foot of the
        // perpendicular. The line counts as endless, so feet may lie outside the two given points.
        xs[i] = u * ct - vl * st;
        ys[i] = u * st + vl * ct;
    }
}
