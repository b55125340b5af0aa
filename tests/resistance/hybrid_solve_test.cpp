// Tests of the hybrid nonlinear solver: input refusal, the iteration limit, stops by the residual
// function, the step hook, and a differential comparison with Debian MINPACK's hybrj on classic
// test systems (Moré, Garbow and Hillstrom 1981) run with the same settings.
#include "hybrid_solve.h"

#include <gtest/gtest.h>
#include <minpack.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

// f(x) and its Jacobian (column-major, leading dimension ld) of one test system.
using Eval = void (*)(int n, const double* x, double* f, double* J, int ld, int flag);

struct System {
    const char* name;
    int n;
    std::vector<double> start;
    Eval eval;
};

// Rosenbrock: f1 = 10 (x2 - x1^2), f2 = 1 - x1; root (1, 1).
void rosenbrock(int, const double* x, double* f, double* J, int ld, int flag) {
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
void powell_singular(int, const double* x, double* f, double* J, int ld, int flag) {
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
void trigonometric(int n, const double* x, double* f, double* J, int ld, int flag) {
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
void circle_line(int, const double* x, double* f, double* J, int ld, int flag) {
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
void no_root(int, const double* x, double* f, double* J, int, int flag) {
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
Calls g_calls;

extern "C" void residual(int* n, double* x, double* f, double* fjac, int* ldfjac, int* flag) {
    Calls& c = g_calls;
    if (*flag == 1) ++c.residuals;
    if (*flag == 2) ++c.jacobians;
    if (*flag == 3) ++c.steps;
    if (*flag != 3) c.system->eval(*n, x, f, fjac, *ldfjac, *flag);
    if (c.on_call) c.on_call(*n, x, f, flag);
}

struct Outcome {
    int info = 0, iterations = 0, maxfev = 0;
    std::vector<double> x, fvec;
};

Outcome solve(const System& s, int maxfev, double tol = 1e-10) {
    g_calls.system = &s;
    g_calls.residuals = g_calls.jacobians = g_calls.steps = 0;
    Outcome run;
    run.x = s.start;
    run.fvec.assign(s.n, 0);
    run.maxfev = maxfev;
    int n = s.n, ld = s.n, lwa = Hybrid_Work_Size(n);
    std::vector<double> fjac(n * n), wa(lwa);
    Hybrid_Solve(residual, &n, run.x.data(), run.fvec.data(), fjac.data(), &ld, &tol, &run.maxfev,
                 &run.info, wa.data(), &lwa, &run.iterations);
    return run;
}

struct Reference {
    int info = 0, njev = 0;
    std::vector<double> x;
};

// MINPACK's hybrj with the settings Hybrid_Solve runs with: mode 2, unit scaling, factor 100.
Reference solve_with_minpack(const System& s, double tol) {
    g_calls.system = &s;
    g_calls.residuals = g_calls.jacobians = g_calls.steps = 0;
    Reference ref;
    ref.x = s.start;
    int n = s.n, ld = s.n, maxfev = 100000, mode = 2, nprint = 0, nfev = 0, lr = n * (n + 1) / 2;
    double factor = 100;
    std::vector<double> fvec(n), fjac(n * n), diag(n, 1.0), r(lr), qtf(n), w1(n), w2(n), w3(n), w4(n);
    hybrj_(residual, &n, ref.x.data(), fvec.data(), fjac.data(), &ld, &tol, &maxfev, diag.data(),
           &mode, &factor, &nprint, &ref.info, &nfev, &ref.njev, r.data(), &lr, qtf.data(),
           w1.data(), w2.data(), w3.data(), w4.data());
    EXPECT_EQ(ref.njev, g_calls.jacobians);
    return ref;
}

const System kRosenbrock{"rosenbrock", 2, {-1.2, 1.0}, rosenbrock};
const System kPowell{"powell_singular", 4, {3, -1, 0, 1}, powell_singular};
const System kTrig{"trigonometric", 10, std::vector<double>(10, 0.1), trigonometric};
const System kCircle{"circle_line", 2, {2.0, 0.5}, circle_line};
const System kNoRoot{"no_root", 1, {1.0}, no_root};

TEST(HybridSolve, AgreesWithMinpackHybrj) {
    struct Case {
        const System* system;
        double tol;
        double abs_tol;    // where the root is 0, relative agreement means nothing
        bool converges;    // whether the solve ends at a root
    };
    const Case cases[] = {
        {&kRosenbrock, 1e-10, 0, true},
        {&kRosenbrock, 1e-4, 0, true},
        {&kPowell, 1e-10, 1e-6, true},
        {&kTrig, 1e-10, 0, false},  // from x_j = 1/n it stalls at a local minimum of |f|
        {&kCircle, 1e-10, 0, true},
        {&kCircle, 0.0, 0, true},  // ends only when the residuals are exactly zero
        {&kNoRoot, 1e-10, 0, false},
    };
    for (const Case& c : cases) {
        const System& s = *c.system;
        SCOPED_TRACE(std::string(s.name) + " tol " + std::to_string(c.tol));
        const Reference ref = solve_with_minpack(s, c.tol);
        const Outcome run = solve(s, 100000, c.tol);
        EXPECT_EQ(run.info, ref.info == 5 ? 4 : ref.info);
        EXPECT_EQ(g_calls.jacobians, ref.njev);
        for (int j = 0; j < s.n; ++j) {
            const double bound = std::max(c.abs_tol, 1e-10 * std::fabs(ref.x[j]));
            EXPECT_NEAR(run.x[j], ref.x[j], bound) << "x[" << j << "]";
        }
        if (c.converges) {
            double sum = 0;
            for (double f : run.fvec) sum += f * f;
            EXPECT_LT(std::sqrt(sum), 1e-6);
        }
    }
}

TEST(HybridSolve, KnownRoots) {
    Outcome run = solve(kRosenbrock, 100);
    EXPECT_NEAR(run.x[0], 1, 1e-12);
    EXPECT_NEAR(run.x[1], 1, 1e-12);
    EXPECT_EQ(run.info, HYBRID_STEP_SMALL);
    run = solve(kCircle, 100);
    EXPECT_NEAR(run.x[0], 1, 1e-12);
    EXPECT_NEAR(run.x[1], 1, 1e-12);
    EXPECT_GT(run.iterations, 1);
}

TEST(HybridSolve, RefusedInputEvaluatesNothing) {
    struct Case {
        const char* what;
        int n, ld, lwa_less;
        double tol;
    };
    const Case cases[] = {
        {"n 0", 0, 2, 0, 1e-8},
        {"ldfjac below n", 2, 1, 0, 1e-8},
        {"negative tol", 2, 2, 0, -1e-8},
        {"lwa one short", 2, 2, 1, 1e-8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_calls = Calls{};
        g_calls.system = &kCircle;
        int n = c.n, ld = c.ld, maxfev = 0, info = 99, iterations = 99;
        int lwa = Hybrid_Work_Size(2) - c.lwa_less;
        double tol = c.tol, x[2] = {2, 0.5}, f[2], fjac[4], wa[15];
        Hybrid_Solve(residual, &n, x, f, fjac, &ld, &tol, &maxfev, &info, wa, &lwa, &iterations);
        EXPECT_EQ(info, HYBRID_BAD_INPUT);
        EXPECT_EQ(iterations, 0);
        EXPECT_EQ(g_calls.residuals + g_calls.jacobians + g_calls.steps, 0);
        EXPECT_EQ(maxfev, 0);  // the default is put in only for a solve that runs
    }
}

TEST(HybridSolve, LimitCountsIterationsNotEvaluations) {
    // A limit below 1 is replaced by 200 in the caller's variable.
    Outcome run = solve(kCircle, 0);
    EXPECT_EQ(run.maxfev, 200);
    EXPECT_EQ(run.info, HYBRID_STEP_SMALL);
    run = solve(kRosenbrock, -5);
    EXPECT_EQ(run.maxfev, 200);

    // From (-1.2, 1) Rosenbrock's valley rejects trial points: the evaluations outrun the
    // iterations, and the solve stops when the iterations (not the evaluations) reach the limit.
    const int limit = 4;
    run = solve(kRosenbrock, limit);
    EXPECT_EQ(run.info, HYBRID_LIMIT);
    EXPECT_EQ(run.iterations, limit);
    EXPECT_GT(g_calls.residuals, limit);
}

TEST(HybridSolve, ResidualFunctionStopsTheSolve) {
    struct Case {
        const char* what;
        int stop_flag;   // the request at which the function stops the solve
        int stop_call;   // ... at its k-th occurrence
        int set_to;
        int residuals, jacobians, iterations;
    };
    const Case cases[] = {
        {"first residuals", 1, 1, -1, 1, 0, 0},
        {"first Jacobian", 2, 1, -3, 1, 1, 1},
        {"first step offer", 3, 1, -2, 1, 1, 1},
        {"first trial point", 1, 2, -1, 2, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int seen = 0;
        g_calls.on_call = [&](int, const double*, double*, int* flag) {
            if (*flag == c.stop_flag && ++seen == c.stop_call) *flag = c.set_to;
        };
        const Outcome run = solve(kCircle, 100);
        g_calls.on_call = nullptr;
        EXPECT_EQ(run.info, c.set_to);
        EXPECT_EQ(g_calls.residuals, c.residuals);
        EXPECT_EQ(g_calls.jacobians, c.jacobians);
        EXPECT_EQ(run.iterations, c.iterations);
        if (c.residuals == 2) {
            // Stopped at a trial point: x is still the last accepted point, and fvec belongs to it.
            EXPECT_EQ(run.x, kCircle.start);
            double f[2];
            circle_line(2, run.x.data(), f, nullptr, 2, 1);
            EXPECT_EQ(run.fvec, std::vector<double>(f, f + 2));
        }
    }
}

TEST(HybridSolve, ShortenedStepsAreTheTrialSteps) {
    // Halving every offered step makes each trial point lie halfway along the dogleg step.
    std::vector<double> at, half;
    int checked = 0;
    g_calls.on_call = [&](int n, const double* x, double* f, int* flag) {
        if (*flag == 3) {
            at.assign(x, x + n);
            for (int j = 0; j < n; ++j) f[j] *= 0.5;
            half.assign(f, f + n);
        } else if (*flag == 1 && !at.empty()) {
            for (int j = 0; j < n; ++j) EXPECT_EQ(x[j], at[j] - half[j]) << "step " << checked;
            ++checked;
            at.clear();
        }
    };
    const Outcome run = solve(kRosenbrock, 200);
    g_calls.on_call = nullptr;
    EXPECT_EQ(checked, g_calls.steps);
    EXPECT_GT(checked, 5);
    EXPECT_NEAR(run.x[0], 1, 1e-8);
    EXPECT_NEAR(run.x[1], 1, 1e-8);
}

}  // namespace
