// Classic nonlinear test systems (Moré, Garbow and Hillstrom 1981, and a circle cut by a line)
// and the two solvers run on them with the same settings: our Hybrid_Solve and MINPACK's hybrj.
// Shared by the solver's tests and its benchmark.
#pragma once

#include <minpack.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "hybrid_solve.h"

namespace nonlinear_systems {

// f(x) and its Jacobian (column-major, leading dimension ld) of one test system.
using Eval = void (*)(int n, const double* x, double* f, double* J, int ld, int flag);

struct System {
    const char* name;
    int n;
    std::vector<double> start;
    Eval eval;
};

// Rosenbrock: f1 = 10 (x2 - x1^2), f2 = 1 - x1; root (1, 1).
inline void rosenbrock(int, const double* x, double* f, double* J, int ld, int flag) {
    if (flag == 1) {
        f[0] = 10 * (x[1] - x[0] * x[0]);
        f[1] = 1 - x[0];
    } else {
        J[0] = -20 * x[0];
        J[1] = -1;
        J[ld] = 10;
        J[ld + 1] = 0;
    }
}

// Powell's singular function (n = 4); root 0 with a singular Jacobian there.
inline void powell_singular(int, const double* x, double* f, double* J, int ld, int flag) {
    const double r5 = std::sqrt(5.0), r10 = std::sqrt(10.0);
    if (flag == 1) {
        f[0] = x[0] + 10 * x[1];
        f[1] = r5 * (x[2] - x[3]);
        f[2] = (x[1] - 2 * x[2]) * (x[1] - 2 * x[2]);
        f[3] = r10 * (x[0] - x[3]) * (x[0] - x[3]);
    } else {
        for (int j = 0; j < 4; ++j)
            for (int i = 0; i < 4; ++i) J[i + j * ld] = 0;
        J[0] = 1;
        J[ld] = 10;
        J[1 + 2 * ld] = r5;
        J[1 + 3 * ld] = -r5;
        J[2 + ld] = 2 * (x[1] - 2 * x[2]);
        J[2 + 2 * ld] = -4 * (x[1] - 2 * x[2]);
        J[3] = 2 * r10 * (x[0] - x[3]);
        J[3 + 3 * ld] = -2 * r10 * (x[0] - x[3]);
    }
}

// Trigonometric function: f_i = n - sum_j cos x_j + i (1 - cos x_i) - sin x_i (i from 1).
inline void trigonometric(int n, const double* x, double* f, double* J, int ld, int flag) {
    if (flag == 1) {
        double sum = 0;
        for (int j = 0; j < n; ++j) sum += std::cos(x[j]);
        for (int i = 0; i < n; ++i) f[i] = n - sum + (i + 1) * (1 - std::cos(x[i])) - std::sin(x[i]);
    } else {
        for (int j = 0; j < n; ++j) {
            for (int i = 0; i < n; ++i) J[i + j * ld] = std::sin(x[j]);
            J[j + j * ld] += (j + 1) * std::sin(x[j]) - std::cos(x[j]);
        }
    }
}

// Circle and line: x1^2 + x2^2 - 2 = 0, x1 - x2 = 0; root (1, 1) from (2, 0.5).
inline void circle_line(int, const double* x, double* f, double* J, int ld, int flag) {
    if (flag == 1) {
        f[0] = x[0] * x[0] + x[1] * x[1] - 2;
        f[1] = x[0] - x[1];
    } else {
        J[0] = 2 * x[0];
        J[1] = 1;
        J[ld] = 2 * x[1];
        J[ld + 1] = -1;
    }
}

// x^2 + 1 = 0 has no real root: the iteration can only stall.
inline void no_root(int, const double* x, double* f, double* J, int, int flag) {
    if (flag == 1) f[0] = x[0] * x[0] + 1;
    else J[0] = 2 * x[0];
}

// The system under test and what the solver asked of it. Both solvers call residual(), which
// has the C calling convention MINPACK expects.
struct Calls {
    const System* system = nullptr;
    int residuals = 0, jacobians = 0, steps = 0;
    std::function<void(int n, const double* x, double* f, int* flag)> on_call;
};
inline Calls g_calls;

inline void residual(int* n, double* x, double* f, double* fjac, int* ldfjac, int* flag) {
    Calls& c = g_calls;
    if (*flag == 1) ++c.residuals;
    if (*flag == 2) ++c.jacobians;
    if (*flag == 3) ++c.steps;
    if (*flag != 3) c.system->eval(*n, x, f, fjac, *ldfjac, *flag);
    if (c.on_call) c.on_call(*n, x, f, flag);
}

// The buffers of one solve of an n-unknown system by either solver, made once.
struct Workspace {
    int n;
    std::vector<double> x, fvec, fjac, wa, diag, r, qtf, w1, w2, w3, w4;
    explicit Workspace(int n_)
        : n(n_), x(n), fvec(n), fjac(n * n), wa(Hybrid_Work_Size(n)), diag(n), r(n * (n + 1) / 2),
          qtf(n), w1(n), w2(n), w3(n), w4(n) {}
};

struct Outcome {
    int info = 0, iterations = 0, maxfev = 0;
    int njev = 0;  // MINPACK's own count of Jacobian evaluations
};

inline void start(const System& s, Workspace& w) {
    g_calls.system = &s;
    g_calls.residuals = g_calls.jacobians = g_calls.steps = 0;
    w.x = s.start;
}

// Hybrid_Solve from the system's start; the solution is left in w.x, the residuals in w.fvec.
inline Outcome run_hybrid_solve(const System& s, Workspace& w, int maxfev, double tol) {
    start(s, w);
    Outcome o;
    o.maxfev = maxfev;
    int n = s.n, ld = s.n, lwa = Hybrid_Work_Size(n);
    Hybrid_Solve(residual, &n, w.x.data(), w.fvec.data(), w.fjac.data(), &ld, &tol, &o.maxfev,
                 &o.info, w.wa.data(), &lwa, &o.iterations);
    return o;
}

// MINPACK's hybrj with the settings Hybrid_Solve runs with: mode 2, unit scaling, factor 100,
// no printing; its limit counts evaluations and is set far out of reach.
inline Outcome run_hybrj(const System& s, Workspace& w, double tol) {
    start(s, w);
    Outcome o;
    int n = s.n, ld = s.n, maxfev = 100000, mode = 2, nprint = 0, nfev = 0, lr = n * (n + 1) / 2;
    double factor = 100;
    std::fill(w.diag.begin(), w.diag.end(), 1.0);
    hybrj_(residual, &n, w.x.data(), w.fvec.data(), w.fjac.data(), &ld, &tol, &maxfev, w.diag.data(),
           &mode, &factor, &nprint, &o.info, &nfev, &o.njev, w.r.data(), &lr, w.qtf.data(),
           w.w1.data(), w.w2.data(), w.w3.data(), w.w4.data());
    return o;
}

inline const System kRosenbrock{"rosenbrock", 2, {-1.2, 1.0}, rosenbrock};
inline const System kPowell{"powell_singular", 4, {3, -1, 0, 1}, powell_singular};
inline const System kTrig{"trigonometric", 10, std::vector<double>(10, 0.1), trigonometric};
inline const System kCircle{"circle_line", 2, {2.0, 0.5}, circle_line};
inline const System kNoRoot{"no_root", 1, {1.0}, no_root};

}  // namespace nonlinear_systems
