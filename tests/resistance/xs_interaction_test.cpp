// Plastic N/M/V interaction of I sections and rings: case 1 against hand values of the section
// A 0.01 m2, h_S 0.3 m, s 0.01 m, W_pl 0.001 m3, f_yd 235000 kN/m2 (N_pl 2350 kN, M_pl 235 kNm,
// V_pl 407.03 kN), the other cases against the plastic moments of their plate idealisation.
#include "xs_interaction.h"

#include <gtest/gtest.h>

#include <cmath>

namespace BRACKET_TEST_FILE_ID {

namespace {

const double kCase1[6] = {0.01, 0.3, 0.01, 0.001, 235000, 1e6};

struct Outcome {
    int rc;
    double m_gr, u;
    int exceeded;
    double err[2];
};

Outcome run(const double *p, int c, double N, double M, double V) {
    Outcome r{};
    r.rc = XsCheck_Interaction_I(nullptr, N, M, V, p, c, &r.m_gr, &r.exceeded, &r.u, r.err);
    return r;
}

TEST(XsInteraction, DoublySymmetricRolledIAboutY) {
    struct Case {
        double N, V, m_gr;
    };
    const Case cases[] = {
        {0, 0, 235.0},
        {-705, 0, 182.78},      // n_r 0.3: M_pl (1 - n_r) / 0.9
        {0, 203.5, 217.65},     // v_r 0.5: M_pl (1 - 0.37 v_r) / 0.88
        {-705, 203.5, 166.85},  // 1.25 M_pl (1 - 0.89 n_r - 0.33 v_r)
        {-235, 0, 235.0},       // n_r exactly 0.1 stays in the first branch
    };
    for (const Case &c : cases) {
        const Outcome r = run(kCase1, 1, c.N, 100, c.V);
        ASSERT_EQ(r.rc, 0) << c.N << " " << c.V;
        EXPECT_NEAR(r.m_gr, c.m_gr, 0.01) << c.N << " " << c.V;
        EXPECT_EQ(r.exceeded, 0);
    }
    // N = 0, V = 0: U = m / (f W_pl); M_gr takes the sign of M
    const Outcome neg = run(kCase1, 1, 0, -117.5, 0);
    EXPECT_NEAR(neg.m_gr, -235, 1e-9);
    EXPECT_NEAR(neg.u, 0.5, 1e-12);
    // U is the largest ratio: n_r 0.3 over a small moment
    EXPECT_NEAR(run(kCase1, 1, -705, 10, 0).u, 0.3, 1e-12);
    // a moment above the limit
    const Outcome over = run(kCase1, 1, -705, 200, 0);
    EXPECT_EQ(over.exceeded, 1);
    EXPECT_NEAR(over.u, 200 / 182.7778, 1e-4);
}

TEST(XsInteraction, Case1ShearBeyondTableValidityAndErrors) {
    // 0.9 < v_r <= 1 is taken from the formula (kept as intended), v_r 1.05 is error 2 against 0.9
    const double v_pl = 235000 * 0.3 * 0.01 / std::sqrt(3.0);
    const Outcome high = run(kCase1, 1, 0, 10, 0.95 * v_pl);
    EXPECT_EQ(high.rc, 0);
    EXPECT_NEAR(high.m_gr, 235 * (1 - 0.37 * 0.95) / 0.88, 1e-6);
    const Outcome e2 = run(kCase1, 1, 0, 10, 1.05 * v_pl);
    EXPECT_EQ(e2.rc, 2);
    EXPECT_NEAR(e2.u, 1.1667, 1e-4);
    EXPECT_NEAR(e2.err[0], 1.05, 1e-9);
    EXPECT_EQ(e2.err[1], 0.9);
    const Outcome e1 = run(kCase1, 1, 2400, 10, 0);  // tension beyond N_pl
    EXPECT_EQ(e1.rc, 1);
    EXPECT_NEAR(e1.u, 2400.0 / 2350, 1e-12);
    EXPECT_EQ(e1.err[1], 1.0);
    EXPECT_EQ(e1.m_gr, 10);  // M_gr keeps M on an error
}

TEST(XsInteraction, CasesOutsideTheTable) {
    for (int c : {0, 6}) {
        Outcome r{};
        r.u = 7;
        r.rc = XsCheck_Interaction_I(nullptr, 0, 10, 0, kCase1, c, &r.m_gr, &r.exceeded, &r.u, r.err);
        EXPECT_EQ(r.rc, -1);
        EXPECT_EQ(r.u, 0);
    }
    EXPECT_STREQ(XsCheck_Interaction_Title(5), "  Biegung um y- und z-Achse - Kreisring");
}

TEST(XsInteraction, OtherCasesAgainstPlateIdealisations) {
    // case 2, symmetric: flanges 0.004 m2 at +-0.15 m and a 0.002 m2 web of 0.3 m:
    // M_pl = 2 * 0.004 * 235000 * 0.15 + 235000 * 0.002 * 0.3 / 4 = 317.25 kNm
    const double c2[6] = {0.004, 0.004, 0.002, 0.3, 235000, 1e6};
    EXPECT_NEAR(run(c2, 2, 0, 100, 0).m_gr, 317.25, 1e-6);
    EXPECT_NEAR(run(c2, 2, 0, -100, 0).m_gr, -317.25, 1e-6);
    // a normal force that yields the whole web and part of a flange: x = 0.6 >= 1 - 2 a_a
    EXPECT_NEAR(run(c2, 2, -1410, 100, 0).m_gr, 705 * 0.5 * 0.4, 1e-6);
    EXPECT_EQ(run(c2, 2, -2400, 100, 0).rc, 3);
    // singly symmetric: the larger flange in compression for M >= 0 changes the limit
    const double c2u[6] = {0.006, 0.002, 0.002, 0.3, 235000, 1e6};
    EXPECT_NE(run(c2u, 2, -500, 100, 0).m_gr, -run(c2u, 2, -500, -100, 0).m_gr);

    // case 3: a = A_S / A = 0.3, M_pl = h_S N_pl (2 - a) / 4 = 299.625; n_r 0.5 > a
    const double c3[6] = {0.01, 0.003, 0.3, 0, 235000, 1e6};
    EXPECT_NEAR(run(c3, 3, 0, 100, 0).m_gr, 299.625, 1e-6);
    EXPECT_NEAR(run(c3, 3, -1175, 100, 0).m_gr, 299.625 * 0.5 / 0.85, 1e-6);
    EXPECT_NEAR(run(c3, 3, -235, 100, 0).m_gr, 299.625 * (1 + 0.01 / (0.49 - 1)), 1e-6);

    // case 4 about z: a = 0.2, M_pl = N_pl (1 - a) b / 4 = 141; n_r 0.6: (1 - 0.5^2) M_pl; W_el caps it
    double c4[6] = {0.004, 0.002, 0.3, 0, 235000, 1e6};
    EXPECT_NEAR(run(c4, 4, -235, 10, 0).m_gr, 141, 1e-6);
    EXPECT_NEAR(run(c4, 4, -1410, 10, 0).m_gr, 105.75, 1e-6);
    EXPECT_EQ(run(c4, 4, -2349, 10, 0).rc, 1);  // n_r above 0.999
    c4[5] = 100;  // 1.25 f W_el = 29.375 kNm
    EXPECT_NEAR(run(c4, 4, 0, 10, 0).m_gr, 29.375, 1e-9);

    // case 5, ring d_M 0.2 m, t 0.01 m: N_pl = pi d t f, M_pl = N_pl d / pi = 94 kNm, cos law
    const double c5[6] = {0.2, 0.01, 0, 0, 235000, 1e6};
    const double npl = M_PI * 0.2 * 0.01 * 235000, mpl = npl * 0.2 / M_PI;
    EXPECT_NEAR(run(c5, 5, -0.5 * npl, 10, 0).m_gr, mpl * std::cos(M_PI / 4), 1e-9);
    const Outcome e4 = run(c5, 5, 0, mpl * 1.01, 0);
    EXPECT_EQ(e4.rc, 4);
    EXPECT_NEAR(e4.u, 1.01, 1e-12);
}

TEST(XsInteraction, ZeroStrengthGivesTheMarkerNotNaN) {
    const double zero[6] = {0.01, 0.3, 0.01, 0.001, 0, 1e6};
    const Outcome r = run(zero, 1, -10, 10, 0);
    EXPECT_EQ(r.rc, 1);
    EXPECT_EQ(r.u, 1000);
    const Outcome m = run(zero, 1, 0, 10, 0);  // no forces but a moment on no capacity
    EXPECT_FALSE(std::isnan(m.u));
    EXPECT_GE(m.u, 1);
}

}  // namespace

}  // namespace BRACKET_TEST_FILE_ID
