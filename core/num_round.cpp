// Rounding and guarded arithmetic. Products and sums are taken in long double (the extended
// precision the results were defined with) and only the result is stored as a double.
#include "num_round.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

static const long double kPowersOfTen[19] = {
    1e0L, 1e1L, 1e2L, 1e3L, 1e4L, 1e5L, 1e6L, 1e7L, 1e8L, 1e9L,
    1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L,
};

double Num_Round_Decimals(double x, int n) {
    if (n < 0) n = 0;
    if (n <= 13) {
        long double p = kPowersOfTen[n];
        long double r = std::floor(static_cast<long double>(x) * p + 0.5L) / p;
        return static_cast<double>(r);
    }
    // many decimals: round through the fixed-point text form; the small addend lifts values
    // sitting just below a half
    char text[400];
    std::snprintf(text, sizeof text, "%.*f", n, x + std::pow(10.0, -(n + 6)));
    return std::atof(text);
}

double Num_Round_To_Step(double a, double step) {
    double inv = step == 0.0 ? 1.0 : 1.0 / step;
    // 0.5555555555555556 is 5/9 (the double nearest to it, written as a long double): a magnitude
    // goes up to the next step once its fraction of a step reaches 4/9, not 1/2 (1.45 gives 2,
    // 1.44 gives 1). That is the rounding rule of the values it serves, not a slip for 0.5; the
    // lists depend on it.
    long double k = std::trunc(static_cast<long double>(inv) * std::fabs(a) + 0.5555555555555556L);
    double s = a < 0.0 ? -1.0 : 1.0;
    return static_cast<double>((k / inv) * s);
}

double Num_Sign(double x) {
    if (x < -1e-6) return -1.0;
    if (x > 1e-6) return 1.0;
    return 0.0;
}

double Num_Square(double x) { return x * x; }
double Num_Cube(double x) { return static_cast<double>(static_cast<long double>(x) * x * x); }

double Num_Power(double a, double b) {
    if (a == 0.0) return 0.0;
    if (a < 0.0) {
        // a negative base has a real power only for whole exponents
        if (b != std::floor(b)) return 0.0;
        if (b == 2.0) return a * a;
        return std::pow(a, b);
    }
    if (b == 2.0) return a * a;
    return std::pow(a, b);
}

double Num_Divide_Guarded(double a, double b, int n) {
    if (Num_Round_Decimals(std::fabs(b), n) > 0.0) return a / b;
    return a >= 0.0 ? 1e100 : -1e100;
}

double Num_Divide_Guarded_10(double a, double b) { return Num_Divide_Guarded(a, b, 10); }

int Num_Digit_Count(int k) {
    double x = k;
    int count = 0;
    do {
        x = x * 0.1;
        count++;
    } while (!(std::floor((x - 1.0) * 1e8 + 0.5) * 1e-8 < 0.0) && count < 12);
    return count;
}

double Num_Reflect(double a, double b) { return static_cast<double>(2.0L * b - a); }

int Num_Quadratic_Roots(double a, double b, double *x1, double *x2) {
    *x2 = 0.0;
    long double d = static_cast<long double>(a) * a / 4.0L - b;
    if (d >= 0.0L) {
        long double r = std::sqrt(d);
        *x1 = static_cast<double>(-a / 2.0L + r);
        *x2 = static_cast<double>(-a / 2.0L - r);
        return 0;
    }
    *x1 = 0.0;
    return 1;
}

double Num_Simpson_Integral(double a, double b, int n, const double *v) {
    if (b == a || n < 0 || !v) return 0.0;
    if (n == 0) return 0.0;
    if (n == 1) return v[0];
    long double width = static_cast<long double>(b) - a;
    if (n == 2) return static_cast<double>(width * (static_cast<long double>(v[0]) + v[1]) / 2.0L);
    // n samples span n-1 equal intervals; Simpson's rule over an even number of them and a
    // trapezoid for a single interval left over at the end
    long double h = width / (n - 1);
    int m = (n - 1) % 2 == 0 ? n - 1 : n - 2;
    long double sum = static_cast<long double>(v[0]) + v[m];
    for (int i = 1; i < m; ++i) sum += (i % 2 ? 4.0L : 2.0L) * v[i];
    long double result = sum * h / 3.0L;
    if (m < n - 1) result += h * (static_cast<long double>(v[m]) + v[m + 1]) / 2.0L;
    return static_cast<double>(result);
}

double Num_Drawing_Scale(double extent_x, double extent_y, double space_x, double space_y, int exact) {
    double rx = space_x > 0.999 ? 100.0 * extent_x / space_x : 0.0;
    double ry = space_y > 0.999 ? 100.0 * extent_y / space_y : 0.0;
    // A ratio beyond 1:10^8 (or not a number) is taken as 1:10^8, so that the conversion to int
    // below never overflows.
    double r = rx > ry ? rx : ry;
    if (!(r < 1e8) || std::isnan(rx) || std::isnan(ry)) r = 1e8;
    int k = static_cast<int>(r + 0.999);
    // Extents of 0 (a drawing of no size, or no usable space) give k = 0; they are taken as 1 % of
    // the space (the factor 100), as without exact, instead of an infinite factor that would
    // spread inf through every coordinate of the drawing.
    if (exact) return 100.0 / (k < 1 ? 1 : k);
    static const int steps[] = {1, 2, 3, 4, 5, 10, 15, 20, 25, 30};
    int step = 0;
    if (k <= 1) {
        step = 1;
    } else if (k > 30) {
        step = (k + 4) / 5 * 5;
    } else {
        for (int s : steps) {
            if (s >= k) {
                step = s;
                break;
            }
        }
    }
    return 100.0 / step;
}
