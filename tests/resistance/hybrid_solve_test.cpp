// Tests of the hybrid nonlinear solver: input refusal, the iteration limit, stops by the residual
// function, the step hook, and a differential comparison with Debian MINPACK's hybrj on classic
// test systems (Moré, Garbow and Hillstrom 1981) run with the same settings.
#include "hybrid_solve.h"
#include "nonlinear_systems.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

namespace {

using namespace nonlinear_systems;

// Hybrid_Solve's outcome with its solution and residuals.
struct Solved : Outcome {
    std::vector<double> x, fvec;
};
Solved solve(const System& s, int maxfev, double tol = 1e-10) {
    Workspace w(s.n);
    Solved run;
    static_cast<Outcome&>(run) = run_hybrid_solve(s, w, maxfev, tol);
    run.x = w.x;
    run.fvec = w.fvec;
    return run;
}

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
        Workspace w(s.n);
        const Outcome ref = run_hybrj(s, w, c.tol);
        const std::vector<double> ref_x = w.x;
        const Solved run = solve(s, 100000, c.tol);
        EXPECT_EQ(run.info, ref.info == 5 ? 4 : ref.info);
        EXPECT_EQ(g_calls.jacobians, ref.njev);
        for (int j = 0; j < s.n; ++j) {
            const double bound = std::max(c.abs_tol, 1e-10 * std::fabs(ref_x[j]));
            EXPECT_NEAR(run.x[j], ref_x[j], bound) << "x[" << j << "]";
        }
        if (c.converges) {
            double sum = 0;
            for (double f : run.fvec) sum += f * f;
            EXPECT_LT(std::sqrt(sum), 1e-6);
        }
    }
}

TEST(HybridSolve, KnownRoots) {
    Solved run = solve(kRosenbrock, 100);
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
    Solved run = solve(kCircle, 0);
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
        const Solved run = solve(kCircle, 100);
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
    const Solved run = solve(kRosenbrock, 200);
    g_calls.on_call = nullptr;
    EXPECT_EQ(checked, g_calls.steps);
    EXPECT_GT(checked, 5);
    EXPECT_NEAR(run.x[0], 1, 1e-8);
    EXPECT_NEAR(run.x[1], 1, 1e-8);
}

}  // namespace

}  // namespace BRACKET_TEST_FILE_ID
