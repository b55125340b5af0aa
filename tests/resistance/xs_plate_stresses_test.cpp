// Plate stresses of the check module: Mohr's circle on both faces, the comparison stress through
// the thickness, the utilisation against the grade's strengths, the part utilisation, the scaling
// of a force set and the corner stresses of a section given by its values.
#include "xs_plate_stresses.h"

#include <gtest/gtest.h>

#include <cmath>

namespace BRACKET_TEST_FILE_ID {

namespace {

const double kSqrt3 = std::sqrt(3.0);

TEST(XsPlateStresses, PureInPlaneShearGivesPrincipalStressesAt45Degrees) {
    // n_xy = 100 kN/m on t = 1 cm: tau = 100 / (1 cm) = 10 MN/m2 on both faces
    const double res[8] = {0, 0, 100, 0, 0, 0, 0, 0};
    XsCheck_Plate_Stress_Result r{};
    ASSERT_EQ(XsCheck_Plate_Stresses(res, &r, 1.0), 1);
    for (const double *f : {r.face1, r.face2}) {
        EXPECT_NEAR(f[3], 10, 1e-12);
        EXPECT_NEAR(f[4], -10, 1e-12);
        EXPECT_NEAR(f[5], 10, 1e-12);
        EXPECT_NEAR(f[6], 45, 1e-12);
    }
    EXPECT_NEAR(r.sigma_max, 10, 1e-12);
    EXPECT_EQ(r.at_max, 1);  // face 2 on a tie
    EXPECT_NEAR(r.sigma_v, 10 * kSqrt3, 1e-9);
    EXPECT_NEAR(r.tau_max, 10, 1e-12);
}

TEST(XsPlateStresses, TransverseShearPeaksAtMidThickness) {
    // q_x on t: tau_xz = 1.5 q_x / t (parabolic), in MN/m2 with q in kN/m and t in cm 0.15 q_x / t
    const double q = 200, t = 2;
    const double res[8] = {0, 0, 0, q, 0, 0, 0, 0};
    XsCheck_Plate_Stress_Result r{};
    ASSERT_EQ(XsCheck_Plate_Stresses(res, &r, t), 1);
    EXPECT_NEAR(r.tau_xz, 0.15 * q / t, 1e-12);
    EXPECT_NEAR(r.sigma_v, kSqrt3 * 0.15 * q / t, 1e-9);
    EXPECT_NEAR(r.at_v, 0, 1e-12);
    EXPECT_EQ(r.at_tau, 0);
    EXPECT_NEAR(r.tau_max, 0.15 * q / t, 1e-12);
}

TEST(XsPlateStresses, BendingAndMembraneOnTheFaces) {
    // n_x 100 kN/m, m_x 1 kNm/m on t = 1 cm: s = 10, b = 60 MN/m2: face 1 -50, face 2 70
    const double res[8] = {100, 0, 0, 0, 0, 1, 0, 0};
    XsCheck_Plate_Stress_Result r{};
    ASSERT_EQ(XsCheck_Plate_Stresses(res, &r, 1.0), 1);
    EXPECT_NEAR(r.face1[0], -50, 1e-12);
    EXPECT_NEAR(r.face2[0], 70, 1e-12);
    EXPECT_NEAR(r.sigma_max, 70, 1e-12);
    EXPECT_NEAR(r.sigma_min, -50, 1e-12);
    EXPECT_EQ(r.at_min, -1);
    EXPECT_NEAR(r.sigma_v, 70, 1e-9);
    EXPECT_EQ(r.at_v, 1);
    EXPECT_NEAR(r.magnitude, 70, 1e-12);
    // with transverse shear as well, the comparison stress lies inside the thickness when the
    // shear dominates: sigma_v^2(zeta) = (10 + 60 zeta)^2 + 3 tau^2 (1 - zeta^2)^2
    const double res2[8] = {100, 0, 0, 2000, 0, 1, 0, 0};
    ASSERT_EQ(XsCheck_Plate_Stresses(res2, &r, 1.0), 1);
    double best = 0;
    for (int i = -1000; i <= 1000; ++i) {
        const double z = i / 1000.0, s = 10 + 60 * z, tq = 300 * (1 - z * z);
        best = std::fmax(best, std::sqrt(s * s + 3 * tq * tq));
    }
    EXPECT_NEAR(r.sigma_v, best, 1e-3);
    EXPECT_GT(r.at_v, -1);
    EXPECT_LT(r.at_v, 1);
}

TEST(XsPlateStresses, ZeroThicknessGivesZeros) {
    const double res[8] = {100, 50, 20, 10, 10, 1, 2, 3};
    XsCheck_Plate_Stress_Result r{};
    ASSERT_EQ(XsCheck_Plate_Stresses(res, &r, 0), 1);
    EXPECT_EQ(r.sigma_v, 0);
    EXPECT_EQ(r.sigma_max, 0);
    EXPECT_EQ(r.tau_max, 0);
    EXPECT_FALSE(std::isnan(r.face1[6]));
}

TEST(XsPlateStresses, UtilisationAndPlateCheck) {
    const double res[8] = {100, 0, 0, 0, 0, 1, 0, 0};  // -50 / +70 MN/m2
    XsCheck_Plate_Stress_Result s{};
    XsCheck_Plate_Stresses(res, &s, 1.0);
    const double limits[4] = {100, 140, 50, 200};
    XsCheck_Plate_Utilisation_Result u{};
    ASSERT_EQ(XsCheck_Plate_Utilisation(0x100, limits, &s, &u), 1);  // compression only
    EXPECT_NEAR(u.compression, 0.5, 1e-12);
    EXPECT_EQ(u.tension, 0);
    ASSERT_EQ(XsCheck_Plate_Utilisation(0x4 | 0x8 | 0x10, limits, &s, &u), 1);
    EXPECT_NEAR(u.tension, 0.5, 1e-12);
    EXPECT_NEAR(u.shear, 35.0 / 50, 1e-12);  // the larger Mohr radius: face 2 35, face 1 25
    EXPECT_NEAR(u.governing, u.shear, 1e-12);
    EXPECT_NEAR(u.normal, 0.5, 1e-12);
    EXPECT_EQ(XsCheck_Plate_Utilisation(0x4, nullptr, &s, &u), 0);

    // S235 (Eurocode table), t 1 cm, gamma 1.0: compression 235
    XsCheck_Plate_Record plate{1.0, 0x100, 0x10005, 1.0};
    XsCheck_Plate_Stress_Result s2{};
    ASSERT_EQ(XsCheck_Plate_Check(&plate, res, &s2, &u), 1);
    EXPECT_NEAR(u.compression, 50.0 / 235, 1e-12);
    plate.grade = 0x10000 | 900;  // not in the library
    EXPECT_EQ(XsCheck_Plate_Check(&plate, res, &s2, &u), 0);
}

TEST(XsPlateStresses, PartUtilisationAndScaling) {
    XsCheck_Part p{};
    p.id = 4;
    p.v[0] = 1, p.v[1] = 2, p.v[2] = 3;
    // c_1 .. c_13 are v[3] .. v[15]: V_1 = V_y, V_2 = V_z, T = 0.5 T_t, c_11 = c_12 = 1, c_13 = 2
    p.v[3] = 1, p.v[6] = 1, p.v[9] = 0.5, p.v[13] = 1, p.v[14] = 1, p.v[15] = 2;
    const double f[8] = {0, 3, 4, 10, 0, 0, 0, 0};
    XsCheck_Part_Entry e{};
    ASSERT_EQ(XsCheck_Part_Utilisation(f, &p, 23.5, &e), 1);
    EXPECT_EQ(e.id, 4);
    EXPECT_EQ(e.third, 3);
    EXPECT_EQ(e.v_1, 3);
    EXPECT_EQ(e.v_2, 4);
    EXPECT_EQ(e.t, 5);
    // tau_T = 2 * 0.5 * 5 = 5; comparison 5 + sqrt(9 + 16 + 25)
    EXPECT_NEAR(e.comparison, 5 + std::sqrt(50.0), 1e-12);
    EXPECT_NEAR(e.utilisation, e.comparison * kSqrt3 / 23.5, 1e-12);
    ASSERT_EQ(XsCheck_Part_Utilisation(f, &p, 0, &e), 1);
    EXPECT_EQ(e.utilisation, 0);

    double forces[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_EQ(XsCheck_Scale_Forces(forces, 2), forces);
    EXPECT_EQ(forces[7], 16);
    EXPECT_EQ(XsCheck_Scale_Forces(nullptr, 2), nullptr);
}

TEST(XsPlateStresses, CornerStressesOfASectionGivenByItsValues) {
    Section_Head head{2, 5, 0, -1, 0};
    Section_Check_Values v{};
    v.area = 0.01f, v.w_minus = -0.001f, v.w_plus = 0.002f;
    double s[4] = {1, 1, 1, 1};
    ASSERT_EQ(XsCheck_Corner_Stresses(nullptr, -100, 20, 0, &head, "    ", &v, &s[0], &s[1], &s[2], &s[3], 1, nullptr,
                                      nullptr),
              1);
    // sigma_N = -10, +20/0.002 * 0.001 = +10, -20/0.001 * 0.001 = -20
    EXPECT_NEAR(s[0], 0, 1e-4);
    EXPECT_NEAR(s[1], 0, 1e-4);
    EXPECT_NEAR(s[2], -30, 1e-4);
    EXPECT_NEAR(s[3], -30, 1e-4);
    head.kind = 3;
    EXPECT_EQ(XsCheck_Corner_Stresses(nullptr, -100, 20, 0, &head, "    ", &v, &s[0], &s[1], &s[2], &s[3], 1, nullptr,
                                      nullptr),
              0);
    EXPECT_EQ(s[0], 0);
}

}  // namespace

}  // namespace BRACKET_TEST_FILE_ID
