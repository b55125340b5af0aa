// Tests of the joint linear program: reference cases worked by hand (units kN and m), the
// result codes, and the cases where no row can carry the load.
#include "joint_interaction.h"
#include "joint_lp.h"
#include "joint_lp_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

namespace {


// Two tension rows FtR 100 at z 0.30 and 0.20, one compression row FcR 500 at z 0, dM 1.
ModelPtr two_row_moment(int nTG) {
    ModelPtr m(jointNMV_Create_Model(2, 1, nTG, 0));
    m->tension[0].FtR = 100;
    m->tension[0].z = 0.30;
    m->tension[1].FtR = 100;
    m->tension[1].z = 0.20;
    m->compression[0].FcR = 500;
    m->compression[0].z = 0;
    m->dM = 1;
    return m;
}

// One tension row FtR 100, FvR 50 at z 0.2, one compression row FcR 1000 at z 0; dM = dV = 1.
ModelPtr moment_and_shear() {
    ModelPtr m(jointNMV_Create_Model(1, 1, 0, 0));
    m->tension[0] = {100, 50, 0.2, 100000.0, 0};
    m->compression[0].FcR = 1000;
    m->dM = 1;
    m->dV = 1;
    return m;
}

struct LpCase {
    const char* name;
    std::function<ModelPtr()> build;
    int ret;
    int error;
    double factor;
    std::vector<double> Ft;  // empty: not checked
    std::vector<double> Fc;
    std::vector<double> V;
    const char* governing;  // null: not checked
};

const double kTol = 1e-6;

TEST(JointLp, ReferenceCases) {
    const std::vector<LpCase> cases = {
        // Pure moment, group R 150 over both rows: max 0.3 Ft0 + 0.2 Ft1 with Ft0 <= 100,
        // Ft0 + Ft1 <= 150 gives Ft = 100, 50 and M = 40.
        {"moment with group",
         [] {
             auto m = two_row_moment(1);
             m->tension_groups[0] = {150, 0, 1, 0};
             return m;
         },
         1, 0, 40.0, {100, 50}, {150}, {}, "T0 TG0-1"},
        // Without the group both rows reach FtR: M = 30 + 20 = 50.
        {"moment without group", [] { return two_row_moment(0); }, 1, 0, 50.0, {100, 100}, {200}, {}, "T0 T1"},
        // FcR 120 limits the tension sum: Ft = 100, 20, M = 30 + 4 = 34.
        {"moment, compression governs",
         [] {
             auto m = two_row_moment(0);
             m->compression[0].FcR = 120;
             return m;
         },
         1, 0, 34.0, {100, 20}, {120}, {}, "T0 C0"},
        // Linear distribution about z0 = 0 from row 0: Ft1 <= Ft0 0.2 / 0.3, so
        // M = 30 + 0.2 * 66.667 = 130/3.
        {"moment, linearised second pass",
         [] {
             auto m = two_row_moment(0);
             m->flags = JOINTNMV_LINEAR;
             m->z0 = 0;
             m->ref = 0;
             return m;
         },
         1, 0, 130.0 / 3.0, {100, 200.0 / 3.0}, {500.0 / 3.0}, {}, "T0 L1"},
        // M + V with the bolt interaction: V = 0.2 Ft and (5/7)/100 Ft + V/50 <= 1 give
        // V (25/700 + 1/50) = 1, V = 700/39, Ft = 5 V.
        {"moment and shear with interaction", [] { return moment_and_shear(); }, 1, 0, 700.0 / 39.0,
         {3500.0 / 39.0}, {3500.0 / 39.0}, {700.0 / 39.0}, "I0"},
        // Without the interaction rows Ft = FtR = 100 limits first: V = 0.2 Ft = 20 < FvR.
        {"moment and shear, no interaction rows",
         [] {
             auto m = moment_and_shear();
             m->flags = JOINTNMV_NO_INTERACTION;
             return m;
         },
         1, 0, 20.0, {100}, {100}, {20}, nullptr},
        // Shear only, dV -2: u = 1/4, objective 0.5 (V0 + V1) <= 0.5 * 120 = 60.
        {"shear only, negative dV",
         [] {
             ModelPtr m(jointNMV_Create_Model(2, 1, 0, 0));
             m->tension[0].FvR = 60;
             m->tension[1].FvR = 60;
             m->tension[0].FtR = 100;
             m->tension[1].FtR = 100;
             m->compression[0].FcR = 100;
             m->dV = -2;
             return m;
         },
         1, 0, 60.0, {0, 0}, {}, {-60, -60}, nullptr},
        // N = N0 = 1000 cannot be reached with sum FtR = 200.
        {"constant normal force infeasible",
         [] {
             auto m = two_row_moment(0);
             m->N0 = 1000;
             return m;
         },
         0, 5, 0.0, {}, {}, {}, nullptr},
    };
    for (const LpCase& c : cases) {
        SCOPED_TRACE(c.name);
        ModelPtr m = c.build();
        ResultPtr r(jointNMV_Create_Result(m->nT, m->nC, m->nTG, m->nCG));
        ASSERT_EQ(jointNMV_Solve(m.get(), r.get()), c.ret);
        EXPECT_EQ(r->error, c.error);
        if (c.ret != 1) continue;
        EXPECT_NEAR(r->factor, c.factor, kTol * c.factor);
        EXPECT_NEAR(r->U, 1.0 / c.factor, kTol);
        for (size_t i = 0; i < c.Ft.size(); ++i) EXPECT_NEAR(r->Ft[i], c.Ft[i], 1e-6) << "Ft " << i;
        for (size_t i = 0; i < c.Fc.size(); ++i) EXPECT_NEAR(r->Fc[i], c.Fc[i], 1e-6) << "Fc " << i;
        for (size_t i = 0; i < c.V.size(); ++i) EXPECT_NEAR(r->V[i], c.V[i], 1e-6) << "V " << i;
        // Equilibrium with the scaled load direction.
        EXPECT_NEAR(r->resN, 0, 1e-6);
        EXPECT_NEAR(r->resM, 0, 1e-6);
        EXPECT_NEAR(r->resV, 0, 1e-6);
        if (c.governing) {
            char buf[64];
            ASSERT_EQ(jointNMV_Get_Governing_Text(m.get(), r.get(), 0, buf, sizeof buf, 1e-4), 1);
            EXPECT_STREQ(buf, c.governing);
        }
    }
}

TEST(JointLp, DerivedValuesOfMomentAndShear) {
    // Vzug = FvR (1 - ft Ut), Vmax = FvR (1 - ft U Ut), Vmin = (1 - ft) FvR with ft = 5/7,
    // Ut = Ft / 100 = 35/39, U = 39/700.
    auto m = moment_and_shear();
    ResultPtr r(jointNMV_Create_Result(1, 1, 0, 0));
    ASSERT_EQ(jointNMV_Solve(m.get(), r.get()), 1);
    EXPECT_NEAR(r->U, 39.0 / 700.0, 1e-9);
    EXPECT_NEAR(r->Vzug, 700.0 / 39.0, 1e-6);
    EXPECT_NEAR(r->Vmax, 50 * (1 - 5.0 / 7.0 * 39.0 / 700.0 * 35.0 / 39.0), 1e-6);
    EXPECT_NEAR(r->Vmin, 50 * 2.0 / 7.0, 1e-9);
    EXPECT_NEAR(r->UNMV[0], 1.0, 1e-6);
    EXPECT_NEAR(r->zt, 0.2, 1e-12);
    // The compression centre sits at z = 0: the lever arm is still zt - zc.
    EXPECT_EQ(r->zc, 0.0);
    EXPECT_NEAR(r->lever, 0.2, 1e-12);
    EXPECT_EQ(r->flags & JOINTNMV_DN_ZERO, JOINTNMV_DN_ZERO);
    EXPECT_EQ(r->flags & (JOINTNMV_NO_V | JOINTNMV_NO_INTERACTION), 0);
}

TEST(JointLp, RowWithoutShearResistance) {
    // Row 1 has FvR 0 and is not in tension (FtR 0): it leaves Vzug, Vmax and Vmin.
    ModelPtr m(jointNMV_Create_Model(2, 1, 0, 0));
    m->tension[0] = {100, 50, 0.2, 0, 0};
    m->tension[1] = {0, 0, 0.1, 0, 0};
    m->compression[0].FcR = 1000;
    m->dM = 1;
    ResultPtr r(jointNMV_Create_Result(2, 1, 0, 0));
    ASSERT_EQ(jointNMV_Solve(m.get(), r.get()), 1);
    EXPECT_NEAR(r->factor, 20.0, 1e-9);
    EXPECT_EQ(r->tension_state[1], JOINTNMV_STATE_INACTIVE | JOINTNMV_STATE_NO_SHEAR_SUM);
    EXPECT_EQ(r->shear_state[1], JOINTNMV_STATE_INACTIVE);
    // Row 0 at Ft = FtR: 50 (1 - 5/7) for Vzug and Vmin; U = 1/20 for Vmax.
    EXPECT_NEAR(r->Vzug, 50 * 2.0 / 7.0, 1e-9);
    EXPECT_NEAR(r->Vmin, 50 * 2.0 / 7.0, 1e-9);
    EXPECT_NEAR(r->Vmax, 50 * (1 - 5.0 / 7.0 / 20.0), 1e-9);
    // With FvR 10 it enters the sums in full, since it carries no tension.
    m->tension[1].FvR = 10;
    ASSERT_EQ(jointNMV_Solve(m.get(), r.get()), 1);
    EXPECT_NEAR(r->Vzug, 50 * 2.0 / 7.0 + 10, 1e-9);
}

TEST(JointLp, GroupWithoutResistanceSwitchesItsRowsOff) {
    auto m = two_row_moment(1);
    m->tension_groups[0] = {0, 1, 1, 0};
    ResultPtr r(jointNMV_Create_Result(2, 1, 1, 0));
    ASSERT_EQ(jointNMV_Solve(m.get(), r.get()), 1);
    EXPECT_NEAR(r->factor, 30.0, 1e-9);  // only row 0: 0.3 * 100
    EXPECT_EQ(r->Ft[1], 0.0);
    EXPECT_EQ(r->tension_group_state[0], JOINTNMV_STATE_INACTIVE);
    EXPECT_EQ(r->n_tension, 1);
}

TEST(JointLp, RefusedInput) {
    auto m = two_row_moment(0);
    ResultPtr r(jointNMV_Create_Result(2, 2, 0, 0));
    EXPECT_EQ(jointNMV_Solve(m.get(), r.get()), 0);
    EXPECT_EQ(r->error, JOINTNMV_ERR_MODEL);
    EXPECT_EQ(jointNMV_Solve(nullptr, r.get()), 0);
    EXPECT_EQ(r->error, JOINTNMV_ERR_MODEL);
    EXPECT_EQ(jointNMV_Solve(m.get(), nullptr), 0);
}

TEST(JointLp, NothingToCarry) {
    // No load at all: success with nothing computed.
    auto m = two_row_moment(0);
    m->dM = 0;
    ResultPtr r(jointNMV_Create_Result(2, 1, 0, 0));
    EXPECT_EQ(jointNMV_Solve(m.get(), r.get()), 1);
    EXPECT_EQ(r->error, 0);
    EXPECT_EQ(r->U, 0.0);
}

// A load with no row able to carry it must never read as "utilisation 0".
TEST(JointLp, LoadWithoutActiveRowIsNotCarried) {
    struct Case {
        const char* name;
        std::function<ModelPtr()> build;
    };
    const std::vector<Case> cases = {
        {"no rows at all",
         [] {
             ModelPtr m(jointNMV_Create_Model(0, 0, 0, 0));
             m->dM = 1;
             return m;
         }},
        {"every row switched off",
         [] {
             auto m = two_row_moment(0);
             m->tension[0].flags = m->tension[1].flags = JOINTNMV_ROW_OFF;
             m->compression[0].flags = JOINTNMV_ROW_OFF;
             m->dV = 1;
             return m;
         }},
        // Shear rows are active but no row takes N or M: the moment must not be dropped.
        {"moment with shear rows only",
         [] {
             ModelPtr m(jointNMV_Create_Model(2, 0, 0, 0));
             m->tension[0].FvR = 60;
             m->tension[1].FvR = 60;
             m->dM = 1;
             m->dV = 1;
             return m;
         }},
        // Rows are active, but the reversed moment has no row on its tension side.
        {"reversed moment of a two-row model",
         [] {
             auto m = two_row_moment(0);
             m->dM = -1;
             return m;
         }},
        {"normal force with shear rows only",
         [] {
             ModelPtr m(jointNMV_Create_Model(1, 0, 0, 0));
             m->tension[0].FvR = 60;
             m->dN = 1;
             return m;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ModelPtr m = c.build();
        ResultPtr r(jointNMV_Create_Result(m->nT, m->nC, m->nTG, m->nCG));
        EXPECT_EQ(jointNMV_Solve(m.get(), r.get()), 0);
        EXPECT_EQ(r->error, JOINTNMV_ERR_NOT_CARRIED);
        EXPECT_EQ(r->U, 1e10);
        EXPECT_EQ(r->factor, 0.0);
    }
}

TEST(JointLp, ConstantForcesKeepEquilibrium) {
    // N0 = -50 (compression) on top of a moment direction: the factor is the moment that
    // can be added, and the residuals vanish against N0 + factor dN, M0 + factor dM.
    auto m = two_row_moment(0);
    m->N0 = -50;
    ResultPtr r(jointNMV_Create_Result(2, 1, 0, 0));
    ASSERT_EQ(jointNMV_Solve(m.get(), r.get()), 1);
    // Ft0 + Ft1 - Fc = -50 with Fc <= 500: both rows at 100, M = 50 (Fc at z 0).
    EXPECT_NEAR(r->factor, 50.0, 1e-9);
    EXPECT_NEAR(r->N, -50.0, 1e-9);
    EXPECT_NEAR(r->resN, 0, 1e-9);
    EXPECT_NEAR(r->resM, 0, 1e-9);
    // And the direction equation with both components: dN = 1, dM = 1 from N0 = 0, M0 = 10.
    m->N0 = 0;
    m->M0 = 10;
    m->dN = 1;
    ASSERT_EQ(jointNMV_Solve(m.get(), r.get()), 1);
    EXPECT_NEAR(r->resN, 0, 1e-7);
    EXPECT_NEAR(r->resM, 0, 1e-7);
    EXPECT_NEAR(r->M - r->N, 10.0, 1e-7);
}

// A varied joint: 1 to 10 tension rows (some at equal heights, some without resistance or
// switched off), 1 to 3 compression rows, groups, loads with zero components and constant
// forces, with and without the linear distribution and the interaction rows.
ModelPtr random_joint(std::mt19937& rng) {
    auto real = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng); };
    auto pick = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng); };
    const int nT = pick(1, 10), nC = pick(1, 3), nTG = pick(0, 2), nCG = pick(0, 1);
    ModelPtr m(jointNMV_Create_Model(nT, nC, nTG, nCG));
    const double heights[] = {0.1, 0.2, 0.3, 0.4};
    for (int i = 0; i < nT; ++i) {
        const double z = pick(0, 2) == 0 ? heights[pick(0, 3)] : real(-0.2, 0.9);
        const double FtR = pick(0, 5) == 0 ? 0.0 : pick(0, 1) ? 100.0 : real(20, 200);
        const double FvR = pick(0, 4) == 0 ? 0.0 : real(10, 100);
        const int flags = pick(0, 9) == 0 ? JOINTNMV_ROW_OFF
                          : pick(0, 5) == 0 ? JOINTNMV_ROW_SHEAR_IN_TENSION : 0;
        m->tension[i] = {FtR, FvR, z, 100000.0, flags};
    }
    for (int k = 0; k < nC; ++k)
        m->compression[k] = {pick(0, 1) ? 500.0 : real(50, 1000), 0, pick(0, 1) ? 0.0 : real(-0.3, 1.0), 100000.0, 0};
    for (int g = 0; g < nTG; ++g) {
        const int a = pick(0, nT - 1), b = pick(a, nT - 1);
        m->tension_groups[g] = {real(50, 300), a, b, 0};
    }
    for (int g = 0; g < nCG; ++g) {
        const int a = pick(0, nC - 1), b = pick(a, nC - 1);
        m->compression_groups[g] = {real(50, 600), a, b, 0};
    }
    const int zero = pick(0, 5);
    m->dN = zero == 1 || zero == 5 ? 0 : pick(0, 1) ? real(-1, 1) : 0.0;
    m->dM = zero == 2 ? 0 : pick(0, 3) ? real(-1, 1) : 1.0;
    m->dV = zero == 3 ? 0 : pick(0, 1) ? real(-1, 1) : 0.0;
    if (pick(0, 5) == 0) m->N0 = real(-50, 50);
    if (pick(0, 5) == 0) m->M0 = real(-10, 10);
    const int kind = pick(0, 3);
    m->flags = kind == 1 ? JOINTNMV_LINEAR
               : kind == 2 ? JOINTNMV_NO_INTERACTION
               : kind == 3 ? JOINTNMV_LINEAR | JOINTNMV_LINEAR_STIFF : 0;
    m->ref = pick(0, nT - 1);
    m->z0 = real(-0.2, 0.3);
    return m;
}

// Every number of a solve: return value, codes, totals and the per-row arrays.
std::vector<double> solve_values(jointNMV_Model* m) {
    ResultPtr r(jointNMV_Create_Result(m->nT, m->nC, m->nTG, m->nCG));
    std::vector<double> v = {double(jointNMV_Solve(m, r.get())), double(r->error), double(r->flags),
                             r->factor, r->U, r->N, r->M, r->V_total, r->Vzug, r->Vmax, r->Vmin,
                             r->resN, r->resM, r->resV, r->Ft_total, r->Fc_total, r->zt, r->zc,
                             r->lever};
    auto add = [&](const auto* a, int n) { v.insert(v.end(), a, a + n); };
    for (const double* a : {r->Ft, r->V, r->Ut, r->Uv, r->UNMV}) add(a, m->nT);
    for (const double* a : {r->Fc, r->Uc}) add(a, m->nC);
    add(r->UTG, m->nTG);
    add(r->UCG, m->nCG);
    for (const int* a : {r->tension_state, r->shear_state, r->interaction_state}) add(a, m->nT);
    return v;
}

TEST(JointLp, SolvesDoNotDependOnTheSolveBefore) {
    // The solves share one lp_solve model. Each joint solved in a new model, and the same
    // joints solved one after the other in the shared model, forwards and backwards, must give
    // the same numbers to the last bit (degenerate joints have several optimal row force
    // distributions, and which one comes out depends on the whole state of the solver).
    std::mt19937 rng(20261213);
    std::vector<ModelPtr> joints;
    for (int k = 0; k < 300; ++k) joints.push_back(random_joint(rng));
    std::vector<std::vector<double>> alone;
    for (auto& m : joints) {
        jointNMV_Release_Solver();
        alone.push_back(solve_values(m.get()));
    }
    int failed = 0;
    for (size_t k = 0; k < joints.size(); ++k) {
        EXPECT_EQ(solve_values(joints[k].get()), alone[k]) << "joint " << k << " forwards";
        failed += alone[k][0] == 0;
    }
    for (size_t k = joints.size(); k-- > 0;)
        EXPECT_EQ(solve_values(joints[k].get()), alone[k]) << "joint " << k << " backwards";
    EXPECT_GT(failed, 0);  // the set also holds infeasible and numerically failing joints
}

TEST(JointLp, NeutralAxisModeDropsRowsOnTheWrongSide) {
    // Axis prescribed at z 0.25 with the tension zone above: row 1 (z 0.2) is inactive.
    auto m = two_row_moment(0);
    m->flags = JOINTNMV_NEUTRAL_AXIS;
    m->zNA = 0.25;
    m->dir = 1;
    ResultPtr r(jointNMV_Create_Result(2, 1, 0, 0));
    ASSERT_EQ(jointNMV_Solve(m.get(), r.get()), 1);
    EXPECT_EQ(r->tension_state[1] & JOINTNMV_STATE_INACTIVE, JOINTNMV_STATE_INACTIVE);
    EXPECT_NEAR(r->factor, 30.0, 1e-9);
    EXPECT_EQ(r->zNA, 0.25);
    // Outside neutral-axis mode the automatic bit is cleared in the result.
    m->flags = JOINTNMV_NEUTRAL_AXIS_AUTO;
    ASSERT_EQ(jointNMV_Solve(m.get(), r.get()), 1);
    EXPECT_EQ(r->flags & (JOINTNMV_NEUTRAL_AXIS | JOINTNMV_NEUTRAL_AXIS_AUTO), 0);
}

}  // namespace

}  // namespace BRACKET_TEST_FILE_ID
