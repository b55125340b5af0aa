// Tests of the strain-state solves: the equilibrium solve against the elastic closed form and in
// round trips, its settings and start, the limit-load search against the plastic closed form,
// the solve over the domain parameter, and the failure paths of the search.
#include <gtest/gtest.h>

#include <cmath>

#include "section_model_support.h"
#include "strain_models.h"
#include "strain_solve.h"
#include "strain_solve_context.h"

namespace BRACKET_TEST_FILE_ID {

namespace {

// Strain at (y, z) of a state (no initial strains).
double strain_at(const XSolve_Strain_State &s, double y, double z) {
    return s.strain + s.curvature * (y * std::cos(s.angle) + z * std::sin(s.angle));
}

// A flat bar plus a group that no integration can handle: every integration fails, the strain
// utilisation still works.
void add_broken_group(StrainModel &sm) {
    XMasque_Group *bad = sm.rect(0.1, 0.0, 0.13, 0.1);
    bad->curve = nullptr;
}

}  // namespace

// Pure bending of the flat bar, lying off the origin: the elastic curvature M / (E I) about the
// centroid, gradient along z.
TEST(XSolveEquilibrium, ElasticBendingOfTheFlatBar) {
    XSolveSettingsGuard guard;
    StrainModel sm;
    add_flat_bar(sm, 0.2, 0.1);
    const double T[4] = {0, 5, 0, 0};
    XSolve_Trial_State trial = {};
    ASSERT_EQ(XSolve_Equilibrium_Solve(sm.m, T, nullptr, 1.0, &trial, 0), 1);
    EXPECT_EQ(trial.status, 0);
    EXPECT_NEAR(trial.state.angle, M_PI / 2, 1e-9);
    EXPECT_NEAR(trial.state.curvature, 5.0 / (210000 * 0.03 * 0.001 / 12), 1e-4);
    EXPECT_NEAR(strain_at(trial.state, 0.215, 0.15), 0.0, 1e-6);
    EXPECT_LE(trial.norm, 1e-4);
}

// Integrate chosen states, solve back from their resultants, find them again: the flat bar with
// an oblique gradient and in the plastic range, and a two-part model with an active initial
// strain plane on one part (four variables).
TEST(XSolveEquilibrium, RoundTripFindsTheStateAgain) {
    XSolveSettingsGuard guard;
    struct Case {
        const char *what;
        bool plane;
        XSolve_Strain_State s;
    } cases[] = {
        {"pure compression", false, {0, -0.5, 0, 0}},
        {"oblique bending", false, {0.7, 0.3, 12.0, 0}},
        {"angle past pi", false, {4.0, -0.2, 20.0, 0}},
        {"plastic", false, {5.5, 0.4, 40.0, 0}},
        {"initial strain plane", true, {1.2, 0.1, 6.0, 0.3}},
        {"initial strain plane, negative factor", true, {2.5, -0.2, 4.0, -0.5}},
    };
    const XSolve_Settings settings = {1e-9, 100};
    for (const Case &c : cases) {
        StrainModel sm;
        add_flat_bar(sm);
        if (c.plane) {
            XSolve_Set_Mode(XSOLVE_MODE_PLANES);
            XMasque_Group *g = sm.rect(0.05, -0.05, 0.08, 0.05);
            const XMasque_Strain_Plane q = {0.2, 3.0, -4.0, 0x10000};
            XMasque_Set_Group_Prestrain(g, &q);
            XMasque_Reference_Setting on = {0x2000, 1.0};
            XMasque_Set_Reference(sm.m, &on);
        } else {
            XSolve_Set_Mode(0);
        }
        double R[4];
        ASSERT_EQ(XSolve_Resultants(sm.m, &c.s, 1.0, R), 1) << c.what;
        EXPECT_EQ(XSolve_Model_Has_Active_Plane(sm.m) != 0, c.plane) << c.what;
        XSolve_Trial_State trial = {};
        ASSERT_EQ(XSolve_Equilibrium_Solve(sm.m, R, &settings, 1.0, &trial, 0), 1) << c.what;
        EXPECT_NEAR(trial.state.strain, c.s.strain, 1e-5) << c.what;
        EXPECT_NEAR(trial.state.curvature, c.s.curvature, 1e-4) << c.what;
        if (c.s.curvature > 0) {
            EXPECT_NEAR(trial.state.angle, c.s.angle, 1e-6) << c.what;
        }
        EXPECT_NEAR(trial.state.x, c.s.x, 1e-5) << c.what;
    }
}

// maxfev 0 stands for 200 iterations, no settings for {1e-4, 100}.
TEST(XSolveEquilibrium, SettingsDefaults) {
    XSolveSettingsGuard guard;
    StrainModel sm;
    add_flat_bar(sm);
    const double T[4] = {0, 16.5, 0.5, 0};  // deep in the plastic range: many iterations
    auto solve = [&](const XSolve_Settings *st) {
        XSolve_Trial_State t = {};
        XSolve_Equilibrium_Solve(sm.m, T, st, 1.0, &t, 0);
        return t;
    };
    const XSolve_Settings zero = {1e-4, 0}, two_hundred = {1e-4, 200}, one = {1e-4, 1}, dflt = {1e-4, 100};
    const XSolve_Trial_State a = solve(&zero), b = solve(&two_hundred), c = solve(&one);
    EXPECT_GT(a.iterations, 1);
    EXPECT_EQ(a.iterations, b.iterations);
    EXPECT_EQ(a.status, b.status);
    EXPECT_EQ(a.state.curvature, b.state.curvature);
    EXPECT_EQ(c.status, HYBRID_LIMIT + 1);
    const XSolve_Trial_State d = solve(nullptr), e = solve(&dflt);
    EXPECT_EQ(d.status, 0);
    EXPECT_EQ(d.iterations, e.iterations);
    EXPECT_EQ(d.state.curvature, e.state.curvature);
    EXPECT_EQ(d.norm, e.norm);
}

// Zero targets: the start has no curvature and the strain -1e-4 minus the mean curve prestrain.
TEST(XSolveEquilibrium, ElasticStart) {
    XSolveSettingsGuard guard;
    StrainModel sm;
    add_flat_bar(sm);
    XMasque_Law law;
    XMasque_Get_Group_Law(&law, XMasque_Group_At(sm.m, 0));
    XMasque_Curve *pre = XMasque_Duplicate_Curve(sm.steel);
    law.v[5] = 0.6;
    XMasque_Set_Curve_Law(sm.m, pre, &law);
    XMasque_Model_Add_Curve(sm.m, pre);
    XMasque_Group *g2 = sm.rect(0.1, 0, 0.12, 0.02);
    g2->curve = pre;
    XMasque_Prepare_Model(sm.m, 0);
    ASSERT_EQ(pre->prep.prestrain[1], 0.6);

    const double zero[4] = {0, 0, 0, 0};
    XSolve_Trial_State t = {};
    ASSERT_EQ(XSolve_Elastic_Start(sm.m, zero, &t), 1);
    EXPECT_EQ(t.state.angle, 0.0);
    EXPECT_EQ(t.state.curvature, 0.0);
    EXPECT_DOUBLE_EQ(t.state.strain, -1e-4 - 0.3);
}

// The evaluation counters run only while counting is switched on, across solves until reset.
TEST(XSolveEquilibrium, EvaluationCounters) {
    XSolveSettingsGuard guard;
    StrainModel sm;
    add_flat_bar(sm);
    const double T[4] = {0, 5, 0, 0};
    XSolve_Trial_State t = {};
    XSolve_Reset_Counts();
    EXPECT_EQ(XSolve_Set_Counting(1), 0);
    XSolve_Equilibrium_Solve(sm.m, T, nullptr, 1.0, &t, 0);
    int32_t r1 = 0, j1 = 0;
    XSolve_Get_Counts(&r1, &j1);
    EXPECT_GT(r1, 0);
    EXPECT_GT(j1, 0);
    XSolve_Equilibrium_Solve(sm.m, T, nullptr, 1.0, &t, 0);
    int32_t r2 = 0, j2 = 0;
    XSolve_Get_Counts(&r2, &j2);
    EXPECT_EQ(r2, 2 * r1);
    EXPECT_EQ(j2, 2 * j1);
    EXPECT_EQ(XSolve_Set_Counting(0), 1);
    XSolve_Equilibrium_Solve(sm.m, T, nullptr, 1.0, &t, 0);
    XSolve_Get_Counts(&r2, nullptr);
    EXPECT_EQ(r2, 2 * r1);
    XSolve_Reset_Counts();
    XSolve_Get_Counts(&r2, &j2);
    EXPECT_EQ(r2 + j2, 0);
}

// The stop test is "not above tol²": a sum of squares exactly at tol² stops the solve.
TEST(XSolveEquilibrium, ResidualsExactlyAtTheToleranceStop) {
    XSolve_Context c;
    c.tol2 = 0.25;
    const double x[3] = {1, 2, 3};
    double f[3] = {0.5, 0, 0};
    int32_t flag = 1;
    XSolve_Stop_When_Converged(c, 3, x, f, &flag);
    EXPECT_EQ(flag, -1);
    EXPECT_TRUE(c.stopped);
    f[0] = std::nextafter(0.5, 1.0);
    flag = 1;
    c.stopped = false;
    XSolve_Stop_When_Converged(c, 3, x, f, &flag);
    EXPECT_EQ(flag, 1);
    EXPECT_FALSE(c.stopped);
}

// A solve that stops at a trial point reports that point and its residuals, not the last
// accepted point before it.
TEST(XSolveEquilibrium, ConvergedSolveReportsThePointItStoppedAt) {
    XSolveSettingsGuard guard;
    StrainModel sm;
    add_flat_bar(sm);
    const XSolve_Settings st = {1e-6, 100};
    for (double M : {5.0, 12.0, 16.0}) {
        const double T[4] = {0.3 * M, M, -0.02 * M, 0};
        XSolve_Trial_State t = {};
        ASSERT_EQ(XSolve_Equilibrium_Solve(sm.m, T, &st, 1.0, &t, 0), 1) << M;
        EXPECT_LE(t.norm, 1e-6) << M;
        double R[4];
        XSolve_Resultants(sm.m, &t.state, 1.0, R);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(R[i], T[i], 1e-4 * (1 + M)) << M << " R" << i;
    }
}

// The ultimate state of the flat bar: moment b h² f / 4 (1 - (eps_y / eps_u)² / 3), the same
// factor times 1000 for a 1000 times smaller moment, and the squash load A f.
TEST(XSolveLimitLoad, FindStrainStateOfTheFlatBar) {
    XSolveSettingsGuard guard;
    const double ey = 235.0 / 210.0, eu = 150.0;
    const double mpl = 0.03 * 0.01 * 235000 / 4 * (1 - (ey / eu) * (ey / eu) / 3);
    struct Case {
        double T[4];
        double factor;
    } cases[] = {
        {{0, 1, 0, 0}, mpl},
        {{0, 0.001, 0, 0}, 1000 * mpl},
        {{1, 0, 0, 0}, 0.003 * 235000},
        {{0, 0, -1, 0}, 0.1 * 0.0009 * 235000 / 4 * (1 - (ey / eu) * (ey / eu) / 3)},
    };
    const XSolve_Settings st = {1e-6, 100};
    for (const Case &c : cases) {
        StrainModel sm;
        add_flat_bar(sm);
        XSolve_Limit_State ls = {};
        ASSERT_EQ(XSolve_Find_Strain_State(sm.m, c.T, 1.0, &st, &ls, 0), 1) << c.factor;
        EXPECT_EQ(ls.status, 0);
        EXPECT_NEAR(ls.load_factor / c.factor, 1.0, 1e-4) << c.T[0] << "," << c.T[1] << "," << c.T[2];
        EXPECT_NEAR(ls.utilisation, 1.0, 1e-3);
    }
}

// The engine's call: start from theta = pi/2 and kappa = 0.01 in the record.
TEST(XSolveLimitLoad, StartFromTheRecord) {
    XSolveSettingsGuard guard;
    StrainModel sm;
    add_i_section(sm);
    const double T[4] = {0, 1, 0, 0};
    const XSolve_Settings st = {1e-6, 100};
    XSolve_Limit_State a = {}, b = {};
    b.state = {M_PI / 2, 0, 0.01, 0};
    ASSERT_EQ(XSolve_Find_Strain_State(sm.m, T, 1.0, &st, &a, 0), 1);
    ASSERT_EQ(XSolve_Find_Strain_State(sm.m, T, 1.0, &st, &b, XSOLVE_FROM_RECORD), 1);
    EXPECT_NEAR(a.load_factor, b.load_factor, 1e-4 * a.load_factor);
    // Plastic modulus of the outline times f, slightly less for the finite limit strain.
    const double wpl = 0.15 * 0.0107 * (0.3 - 0.0107) + 0.0071 * (0.3 - 2 * 0.0107) * (0.3 - 2 * 0.0107) / 4;
    EXPECT_LT(a.load_factor, wpl * 235000);
    EXPECT_GT(a.load_factor, 0.995 * wpl * 235000);
}

// A model whose integration always fails: the direct solve of a pure axial target must not
// count its all-zero residuals as convergence, the search does not succeed, and with flags 2 it
// returns at once with the direct solve's iterate.
TEST(XSolveLimitLoad, FailedIntegrationIsNoConvergence) {
    XSolveSettingsGuard guard;
    StrainModel sm;
    add_flat_bar(sm);
    add_broken_group(sm);
    for (double N : {1.0, -1.0}) {
        const double T[4] = {N, 0, 0, 0};
        double ref[4], yc, zc;
        XSolve_Reference_Values(sm.m, T, ref, 1.0, &yc, &zc);
        XSolve_Limit_State direct = {};
        EXPECT_EQ(XSolve_Limit_In_Direction(sm.m, T, nullptr, 1.0, ref, yc, zc, &direct, 0, 1.0), 0) << N;
        EXPECT_NE(direct.status, 0);

        XSolve_Limit_State first = {};
        EXPECT_EQ(XSolve_Find_Strain_State(sm.m, T, 1.0, nullptr, &first, XSOLVE_FIRST_ONLY), 0) << N;
        EXPECT_EQ(first.status, direct.status);
        EXPECT_EQ(first.iterations, direct.iterations);
        EXPECT_EQ(first.state.strain, direct.state.strain);

        // Every equilibrium solve fails as well: the bracketing gives up after its passes.
        XSolve_Limit_State all = {};
        EXPECT_EQ(XSolve_Find_Strain_State(sm.m, T, 1.0, nullptr, &all, 0), 0) << N;
        EXPECT_NE(all.status, 0);
    }
}

// From a start at which the direct solve fails (the zero state) the domain stage, or without it
// the bracketing on equilibrium solves, reaches the same limit; with flags 2 the search ends after
// the failed direct solve.
TEST(XSolveLimitLoad, FallbackStagesReachTheLimit) {
    XSolveSettingsGuard guard;
    StrainModel sm;
    add_i_section(sm);
    const double T[4] = {100, 50, 10, 0};
    const XSolve_Settings st = {1e-6, 100};
    XSolve_Limit_State a = {};
    ASSERT_EQ(XSolve_Find_Strain_State(sm.m, T, 1.0, &st, &a, 0), 1);

    double ref[4], yc, zc;
    XSolve_Reference_Values(sm.m, T, ref, 1.0, &yc, &zc);
    XSolve_Limit_State direct = {};
    ASSERT_EQ(XSolve_Limit_In_Direction(sm.m, T, &st, 1.0, ref, yc, zc, &direct, XSOLVE_FROM_RECORD, 1.0), 0);

    struct Case {
        int flags, result;
    } cases[] = {
        {XSOLVE_FROM_RECORD, 1},
        {XSOLVE_FROM_RECORD | XSOLVE_SKIP_DOMAIN, 1},
        {XSOLVE_FROM_RECORD | XSOLVE_FIRST_ONLY, 0},
    };
    for (const Case &c : cases) {
        XSolve_Limit_State b = {};
        ASSERT_EQ(XSolve_Limit_Load(sm.m, T, 1.0, &st, &b, c.flags, 1.0), c.result) << c.flags;
        if (c.result) {
            EXPECT_EQ(b.status, 0);
            EXPECT_NEAR(b.load_factor / a.load_factor, 1.0, 1e-3) << c.flags;
            EXPECT_NEAR(b.utilisation, 1.0, 1e-3) << c.flags;
            EXPECT_GT(b.iterations, direct.iterations) << c.flags;
        } else {
            EXPECT_EQ(b.load_factor, direct.load_factor);
            EXPECT_EQ(b.iterations, direct.iterations);
        }
    }
}

// Domain start: zero targets start at h 16, theta 0; pure axial targets at 20 (tension) and 1
// (compression).
TEST(XSolveDomain, StartAndZeroTargets) {
    XSolveSettingsGuard guard;
    StrainModel sm;
    add_flat_bar(sm);
    double d[2];
    const double zero[4] = {0, 0, 0, 0}, ten[4] = {1, 0, 0, 0}, comp[4] = {-1, 0, 0, 0};
    ASSERT_EQ(XSolve_Domain_Start(sm.m, zero, d, 1.0, 0, 0), 1);
    EXPECT_EQ(d[0], 0.0);
    EXPECT_EQ(d[1], 16.0);
    XSolve_Domain_Start(sm.m, ten, d, 1.0, 0, 0);
    EXPECT_EQ(d[1], 20.0);
    XSolve_Domain_Start(sm.m, comp, d, 1.0, 0, 0);
    EXPECT_NEAR(d[1], 1.0, 1e-12);

    XSolve_Domain_State ds = {};
    const double ref[4] = {1, 1, 1, 1};
    XSolve_Domain_Solve(sm.m, zero, nullptr, 1.0, ref, 0, 0, &ds, 0);
    EXPECT_EQ(ds.load_factor, 1e10);
}

// The solution angle is returned in [0, 2 pi).
TEST(XSolveDomain, NegativeAngleComesBackPositive) {
    XSolveSettingsGuard guard;
    StrainModel sm;
    add_flat_bar(sm);
    double R[4];
    const double req[2] = {-0.1, 16.0};
    ASSERT_EQ(XSolve_Domain_Resultants(sm.m, req, 1.0, R), 1);
    XSolve_Domain_State ds = {};
    ds.theta = -0.1;
    ds.h = 16.0;
    const double ref[4] = {1, 1, 1, 1};
    ASSERT_EQ(XSolve_Domain_Solve(sm.m, R, nullptr, 1.0, ref, 0, 0, &ds, XSOLVE_FROM_RECORD), 1);
    EXPECT_NEAR(ds.theta, 2 * M_PI - 0.1, 1e-9);
    EXPECT_NEAR(ds.load_factor, 1.0, 1e-9);
}

// The domain solve of a moment finds the same limit as the direct solve.
TEST(XSolveDomain, SolveOfAMomentAgreesWithTheDirectSolve) {
    XSolveSettingsGuard guard;
    StrainModel sm;
    add_i_section(sm);
    const double T[4] = {200, 40, 0, 0};
    const XSolve_Settings st = {1e-6, 100};
    double ref[4], yc, zc;
    XSolve_Reference_Values(sm.m, T, ref, 1.0, &yc, &zc);
    XSolve_Domain_State ds = {};
    ASSERT_EQ(XSolve_Domain_Solve(sm.m, T, &st, 1.0, ref, yc, zc, &ds, 0), 1);
    XSolve_Limit_State ls = {};
    ASSERT_EQ(XSolve_Find_Strain_State(sm.m, T, 1.0, &st, &ls, 0), 1);
    EXPECT_NEAR(ds.load_factor / ls.load_factor, 1.0, 1e-4);
}

// The step offered with flag 3 is shortened to |dh| <= d(h) and |dtheta| <= 0.35, keeping its
// direction; at h = 2 the bound on dh is 1.
TEST(XSolveDomain, StepBound) {
    struct Case {
        double h, dh, dth, want_dh, want_dth;
    } cases[] = {
        {2.0, 3.0, 0.0, 1.0, 0.0},   {2.0, 0.0, 0.7, 0.0, 0.35}, {16.0, 1.0, 0.1, 1.0, 0.1},
        {16.0, 8.0, 0.0, 2.0, 0.0},  {0.5, 1.0, 0.0, 0.5, 0.0},  {31.0, -3.0, 0.0, -1.0, 0.0},
    };
    for (const Case &c : cases) {
        int32_t n = 2, ld = 2, flag = 3;
        double x[2] = {c.h, 0.3}, d[2] = {c.dh, c.dth}, jac[4];
        XSolve_Domain_Callback(&n, x, d, jac, &ld, &flag);
        EXPECT_EQ(flag, 3);
        EXPECT_NEAR(d[0], c.want_dh, 1e-12) << c.h << " " << c.dh << " " << c.dth;
        EXPECT_NEAR(d[1], c.want_dth, 1e-12) << c.h << " " << c.dh << " " << c.dth;
    }
}

// The complement basis is orthonormal and perpendicular to the target, drops the axis closest to
// it, and takes the higher axis on a tie.
TEST(XSolveDomain, ComplementBasis) {
    const double targets[][4] = {{1, 0, 0, 0}, {0, 0, 0, -3}, {1, 1, 0, 0}, {0.2, -3, 1, 0.5}, {0, 0, 0, 0}};
    for (const auto &T : targets) {
        XSolve_Basis b = {};
        ASSERT_EQ(XSolve_Complement_Basis(T, &b), 1);
        for (int i = 0; i < 3; ++i) {
            double dt = 0;
            for (int j = 0; j < 4; ++j) dt += b.q[i][j] * b.t[j];
            EXPECT_NEAR(dt, 0.0, 1e-12);
            for (int k = 0; k < 3; ++k) {
                double d = 0;
                for (int j = 0; j < 4; ++j) d += b.q[i][j] * b.q[k][j];
                EXPECT_NEAR(d, i == k ? 1.0 : 0.0, 1e-12);
            }
        }
    }
    XSolve_Basis b = {};
    XSolve_Complement_Basis(targets[1], &b);  // the fourth axis is dropped: q has no 4th part
    for (int i = 0; i < 3; ++i) EXPECT_EQ(b.q[i][3], 0.0);
    XSolve_Complement_Basis(targets[2], &b);  // tie between axes 1 and 2: axis 2 is dropped
    EXPECT_NEAR(b.q[0][0], std::sqrt(0.5), 1e-12);
    EXPECT_NEAR(b.q[0][1], -std::sqrt(0.5), 1e-12);
}

}  // namespace BRACKET_TEST_FILE_ID
