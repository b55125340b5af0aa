// Shear flows and stresses at points: the quintic of a line, the shear and normal-stress
// coefficients, the closure of the flows over a cell and the combination with internal forces.
#include "dwqb_test_util.h"
#include "num_constants.h"

#include <gtest/gtest.h>

#include <cmath>

namespace BRACKET_TEST_FILE_ID {

using namespace dwqb_test;

namespace {

void plate(double y0, double z0, double y1, double z1, double t) {
    start(true);
    DWQB_Add_Node(1, y0, z0);
    DWQB_Add_Node(2, y1, z1);
    DWQB_Add_Line_Constant(1, 1, 2, t);
}

void channel() {
    start(true);
    add_channel();
}

void box() {
    start(true);
    add_box();
}

DWQB_Stress_Point point(int id, double y, double z, int flags = 0) {
    DWQB_Stress_Point p;
    EXPECT_EQ(DWQB_Stress_Coefficients(id, y, z, flags, 1, 0, 0, 0, 0, 2, 0, 0, &p), 1);
    return p;
}
} // namespace

TEST(DwqbShearFlow, QuinticPassesThroughItsSixPoints) {
    const double dev[4] = {0.3, -1.2, 2.5, 0.7}, fa = 2, fb = -4;
    auto chord = [&](double u) { return ((1 - u) * fa + (1 + u) * fb) / 2; };
    EXPECT_NEAR(DWQB_Line_Quintic(dev, fa, fb, -1), fa, 1e-12);
    EXPECT_NEAR(DWQB_Line_Quintic(dev, fa, fb, 1), fb, 1e-12);
    const double u[4] = {-0.6, -0.2, 0.2, 0.6};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(DWQB_Line_Quintic(dev, fa, fb, u[i]), chord(u[i]) + dev[i], 1e-12) << i;
    const double zero[4] = {0, 0, 0, 0};
    EXPECT_NEAR(DWQB_Line_Quintic(zero, fa, fb, 0.37), chord(0.37), 1e-12);
}

TEST(DwqbShearFlow, CoefficientsTurnWithTheAxesAndDivideByTheWall) {
    plate(0, 0, 10, 0, 2);
    ASSERT_EQ(DWQB_Compute(), 0);
    DWQB_Line *l = DWQB_Find_Line(1);
    double *r = l->leaf->r;
    r[4] = r[5] = 3;   // V_y flow
    r[10] = r[11] = 5; // V_z flow
    r[22] = 7;         // closure flow
    for (int i = 0; i < 4; ++i) r[6 + i] = r[12 + i] = 0;
    double c[5] = {}, turned[5] = {}, per_t[5] = {};
    DWQB_Line_Shear_Coefficients(l, 0, c, 0.3, 0, 0);
    EXPECT_DOUBLE_EQ(c[0], 3);
    EXPECT_DOUBLE_EQ(c[1], 5);
    EXPECT_DOUBLE_EQ(c[2], 7);
    EXPECT_DOUBLE_EQ(c[4], 0.5);
    DWQB_Line_Shear_Coefficients(l, 0, turned, 0.3, kPi / 2, 0);
    EXPECT_NEAR(turned[0], 5, 1e-12);
    EXPECT_NEAR(turned[1], -3, 1e-12);
    DWQB_Line_Shear_Coefficients(l, 0, per_t, 0.3, 0, 1);
    EXPECT_DOUBLE_EQ(per_t[0], 1.5);
    EXPECT_DOUBLE_EQ(per_t[2], 3.5);
    // open-wall torsion: t / I_T with I_T = 10 * 8 / 3
    EXPECT_NEAR(per_t[3], 2 / (80.0 / 3), 1e-12);
}

TEST(DwqbShearFlow, OneCellAddsOneConstantToEveryWall) {
    box();
    ASSERT_EQ(DWQB_Compute(), 0);
    DWQB_Part *part = DWQB_State_Data.root->children[0];
    // load one wall's right-hand-side terms and solve the cell again: every wall gets the same
    // circulating flow, in the sense of the walk around the cell
    double before[5][3];
    for (int i = 1; i <= 4; ++i) {
        double *r = DWQB_Find_Line(i)->leaf->r;
        r[25] = r[26] = 0;
        r[0] = r[1] = 0;
        before[i][0] = r[4], before[i][1] = r[10], before[i][2] = r[22];
    }
    DWQB_Find_Line(1)->leaf->r[25] = 1;
    DWQB_Find_Line(1)->leaf->r[26] = 2;
    DWQB_Find_Line(1)->leaf->r[1] = -3;
    ASSERT_EQ(DWQB_Part_Shear_System(part), 1);
    double flex = 2 * (19.2 + 9.2) / 0.8;
    for (int i = 1; i <= 4; ++i) {
        const double *r = DWQB_Find_Line(i)->leaf->r;
        EXPECT_NEAR(std::fabs(r[4] - before[i][0]), 1 / flex, 1e-12) << i;
        EXPECT_NEAR(std::fabs(r[10] - before[i][1]), 2 / flex, 1e-12) << i;
        EXPECT_NEAR(std::fabs(r[22] - before[i][2]), 3 / flex, 1e-12) << i;
        EXPECT_NEAR(r[4] - before[i][0], DWQB_Find_Line(1)->leaf->r[4] - before[1][0], 1e-12) << i;
    }
}

// The flows of a unit V_y and V_z carry exactly those forces: their resultants over the walls of
// an I, a channel and a box are (1, 0) and (0, 1) within 1e-9 (the line model integrates the
// quintic flows exactly).
TEST(DwqbShearFlow, UnitShearFlowsCarryUnitForces) {
    for (int k = 0; k < 3; ++k) {
        if (k == 0) start(true), add_ipe300();
        if (k == 1) channel();
        if (k == 2) box();
        ASSERT_EQ(DWQB_Compute(), 0) << k;
        const double *v = DWQB_State_Data.root->v;
        EXPECT_NEAR(v[35], 1, 1e-9) << k;  // q_y dy
        EXPECT_NEAR(v[36], 0, 1e-9) << k;  // q_z dy
        EXPECT_NEAR(v[37], 0, 1e-9) << k;  // q_y dz
        EXPECT_NEAR(v[38], 1, 1e-9) << k;  // q_z dz
    }
}

TEST(DwqbStress, NormalAndPrincipalCoefficients) {
    // rectangle 10 x 2 centred at the origin: A 20, I_y 6.667, I_z 166.67
    plate(-5, 0, 5, 0, 2);
    ASSERT_EQ(DWQB_Compute(), 0);
    double c[3];
    ASSERT_EQ(DWQB_Normal_Stress_Coefficients(5, 1, 1, 0, 0, 0, 0, c), 1);
    EXPECT_NEAR(c[0], 0.05, 1e-9);
    EXPECT_NEAR(c[1], 0.15, 1e-9);
    EXPECT_NEAR(c[2], -0.03, 1e-9);
    // N applied at (0, 1): its moment adds - 1 * 0.15 to the N coefficient
    DWQB_Normal_Stress_Coefficients(5, 1, 1, 0, 1, 0, 0, c);
    EXPECT_NEAR(c[0], 0.05 - 0.15, 1e-9);
    // axes turned by a quarter turn: M_1 now bends about the z axis
    DWQB_Normal_Stress_Coefficients(5, 1, 1, 0, 0, 0, kPi / 2, c);
    EXPECT_NEAR(c[1], -0.03, 1e-9);
    EXPECT_NEAR(c[2], -0.15, 1e-9);
    EXPECT_EQ(DWQB_Normal_Stress_Coefficients(5, 1, 1, 0, 0, 0, 0, nullptr), 0);
    DWQB_Principal_Stress_Coefficients(c, 0, 0);
    EXPECT_NEAR(c[0], 1.0 / 20, 1e-12);
    EXPECT_NEAR(c[1], 0, 1e-15);
    EXPECT_NEAR(c[2], 0, 1e-15);
}

TEST(DwqbStress, CoefficientsAtPointsOfTheWall) {
    start(true);
    add_ipe300();
    ASSERT_EQ(DWQB_Compute(), 0);
    // web centre: V_z stress S/(I t) of the centre-line model (the shear flows are those of the
    // line model), no V_y, no open-wall torsion on the axis; within 0.5 %
    DWQB_Stress_Point p = point(5, 0, 0);
    EXPECT_EQ(p.line_id, 5);
    EXPECT_NEAR(p.u, 0, 1e-12);
    EXPECT_NEAR(p.t, 0.71, 1e-12);
    const double hm = (30 - 1.07) / 2, s = 15 * 1.07 * hm + 0.71 * hm * hm / 2;
    const double iy = 2 * 15 * 1.07 * hm * hm + 0.71 * 8 * hm * hm * hm / 12;
    EXPECT_NEAR(std::fabs(p.c_vz), s / (iy * 0.71), 0.005 * s / (iy * 0.71));
    EXPECT_NEAR(p.c_vy, 0, 1e-9);
    EXPECT_NEAR(p.c_t, 0, 1e-12);
    // a point beyond the web face is clamped to the face: open-wall torsion t / I_T there
    DWQB_Stress_Point out = point(5, 3, 0), face = point(5, 0.355, 0);
    EXPECT_EQ(std::fabs(out.v), 1);
    EXPECT_NEAR(out.c_t, face.c_t, 1e-12);
    EXPECT_NEAR(std::fabs(out.c_t), 0.71 / (result(9)), 1e-9);
    // flange tip: bimoment stress omega / I_w, the largest ordinate of the section
    DWQB_Stress_Point tip = point(2, 7.5, -hm);
    EXPECT_NEAR(std::fabs(tip.omega), 7.5 * hm, 1e-6);
    EXPECT_NEAR(std::fabs(tip.c_b), 7.5 * hm / result(30), 1e-9);
    // flags 0x6: normal stress only, u, v and t stay 0
    DWQB_Stress_Point n = point(2, 7.5, -hm, 0x6);
    EXPECT_EQ(n.u, 0);
    EXPECT_EQ(n.v, 0);
    EXPECT_EQ(n.t, 0);
    EXPECT_EQ(n.c_vz, 0);
    EXPECT_NEAR(n.c_n, 1 / result(1), 1e-12);
    // unknown line: 0 and the inputs only
    DWQB_Stress_Point none;
    EXPECT_EQ(DWQB_Stress_Coefficients(99, 1, 2, 0, 1, 0, 0, 0, 0, 2, 0, 0, &none), 0);
    EXPECT_EQ(none.line_id, 99);
    EXPECT_EQ(none.c_n, 0);
    EXPECT_EQ(DWQB_Stress_Coefficients(5, 0, 0, 0, 1, 0, 0, 0, 0, 2, 0, 0, nullptr), 0);
}

TEST(DwqbStress, StressesCombineCoefficientsWithForces) {
    start(true);
    add_ipe300();
    ASSERT_EQ(DWQB_Compute(), 0);
    const double hm = (30 - 1.07) / 2;
    struct Case {
        int flags;
        DWQB_Internal_Forces f;
    };
    const DWQB_Internal_Forces all{100, 2000, 300, 10, 50, 40, 5000, 8};
    const Case cases[] = {{0, all}, {0x1, all}, {0x2, all}, {0x4, all}, {0x7, all}, {0, {0, 0, 0, 0, 0, 0, 0, 0}}};
    for (const Case &c : cases) {
        DWQB_Stress_Point p = point(2, 5, -hm + 0.3, c.flags), full = point(2, 5, -hm + 0.3, 0);
        DWQB_Stress_Result r;
        ASSERT_EQ(DWQB_Stresses(&p, &c.f, &r), 1);
        double sig = 0, tau = 0;
        if (!(c.flags & 1)) sig += full.c_n * c.f.n + full.c_my * c.f.m_y + full.c_mz * c.f.m_z;
        if (!(c.flags & 2)) tau += full.c_t * c.f.t + full.c_vy * c.f.v_y + full.c_vz * c.f.v_z;
        if (!(c.flags & 4)) sig += full.c_b * c.f.b, tau += full.c_tw * c.f.t_w;
        EXPECT_NEAR(r.sigma, sig, 1e-12) << c.flags;
        EXPECT_NEAR(r.tau, tau, 1e-12) << c.flags;
        EXPECT_NEAR(r.sigma_v, std::sqrt(sig * sig + 3 * tau * tau), 1e-12) << c.flags;
    }
    // V_y alone: no normal stress, tau = c_Vy and the comparison stress sqrt(3) |c_Vy|
    DWQB_Stress_Point p = point(2, 5, -hm);
    DWQB_Internal_Forces vy{0, 0, 0, 1, 0, 0, 0, 0};
    DWQB_Stress_Result r;
    DWQB_Stresses(&p, &vy, &r);
    EXPECT_EQ(r.sigma, 0);
    EXPECT_EQ(r.tau, p.c_vy);
    EXPECT_NE(p.c_vy, 0);
    EXPECT_NEAR(r.sigma_v, std::sqrt(3) * std::fabs(p.c_vy), 1e-12);
    // null records
    EXPECT_EQ(DWQB_Stresses(&p, &vy, nullptr), 0);
    r.sigma = 1;
    EXPECT_EQ(DWQB_Stresses(nullptr, &vy, &r), 0);
    EXPECT_EQ(r.sigma, 0);
}

TEST(DwqbStress, CentreLineModeGivesNoCoefficients) {
    channel();
    DWQB_State_Data.general_model_switch = 0;
    ASSERT_EQ(DWQB_Compute(), 0);
    DWQB_Stress_Point p;
    EXPECT_EQ(DWQB_Stress_Coefficients(1, 5, 0, 0, 1, 0, 0, 0, 0, 2, 0, 0, &p), 0);
    EXPECT_EQ(p.line_id, 1);
    EXPECT_EQ(p.y, 5);
    EXPECT_EQ(p.c_n, 0);
}

}  // namespace BRACKET_TEST_FILE_ID
