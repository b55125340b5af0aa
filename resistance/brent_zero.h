// Brent's root finder on a bracket (the zeroin algorithm: inverse quadratic interpolation with a
// bisection safeguard) as a stepper, so that a caller evaluates each trial point itself and can
// stop, restart or keep states of its own between the steps.
#pragma once

#include <cmath>

struct Brent_Zero {
    double a, b, c, fa, fb, fc, d, e;
    double tol1, xm;

    // The bracket [x0, x1] with the function's values at both ends (of opposite signs).
    void start(double x0, double f0, double x1, double f1) {
        a = x0, fa = f0, b = x1, fb = f1;
        c = a, fc = fa;
        d = e = b - a;
        tol1 = xm = 0;
    }

    // Keeps b the best point and [b, c] a bracket; true when the bracket is below the tolerance
    // 2 eps |b| + tol / 2 or b is a root.
    bool settle(double eps, double tol) {
        if ((fb > 0 && fc > 0) || (fb < 0 && fc < 0)) {
            c = a, fc = fa;
            d = e = b - a;
        }
        if (std::fabs(fc) < std::fabs(fb)) {
            a = b, b = c, c = a;
            fa = fb, fb = fc, fc = fa;
        }
        tol1 = 2 * eps * std::fabs(b) + 0.5 * tol;
        xm = 0.5 * (c - b);
        return std::fabs(xm) <= tol1 || fb == 0;
    }

    // The next trial point (after settle); the caller evaluates it and hands the value to take.
    double next() {
        if (std::fabs(e) >= tol1 && std::fabs(fa) > std::fabs(fb)) {
            const double s = fb / fa;
            double p, q;
            if (a == c) {
                p = 2 * xm * s;
                q = 1 - s;
            } else {
                const double qa = fa / fc, r = fb / fc;
                p = s * (2 * xm * qa * (qa - r) - (b - a) * (r - 1));
                q = (qa - 1) * (r - 1) * (s - 1);
            }
            if (p > 0)
                q = -q;
            else
                p = -p;
            if (2 * p < 3 * xm * q - std::fabs(tol1 * q) && p < std::fabs(0.5 * e * q)) {
                e = d;
                d = p / q;
            } else {
                d = xm, e = d;
            }
        } else {
            d = xm, e = d;
        }
        a = b, fa = fb;
        b += std::fabs(d) > tol1 ? d : (xm > 0 ? tol1 : -tol1);
        return b;
    }

    void take(double value) { fb = value; }
};
