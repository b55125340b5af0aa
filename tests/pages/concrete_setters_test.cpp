// Concrete class and reinforcing-steel setters: names, strengths, the strains of the DIN 1045-1
// class table, E_cm from f_ck, lightweight scaling and peak strain, and indexes out of range
// leaving the record.
#include "concrete_setters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace BRACKET_TEST_FILE_ID {

namespace {

TEST(ConcreteSetters, ClassesAndTheirStressStrainValues) {
    const struct {
        int index;
        const char *name;
        double fck, eps_c1, eps_c1u, eps_c2, eps_cu2, n;  // MN/m2, per mille (positive), exponent
    } cases[] = {
        {0, "C12/15", 12, 1.8, 3.5, 2.0, 3.5, 2.0},      {3, "C25/30", 25, 2.2, 3.5, 2.0, 3.5, 2.0},
        {8, "C50/60", 50, 2.6, 3.5, 2.0, 3.5, 2.0},      {9, "C55/67", 55, 2.65, 3.4, 2.03, 3.1, 2.0},
        {11, "C70/85", 70, 2.8, 3.2, 2.1, 2.5, 1.8},     {13, "C90/105", 90, 2.95, 3.0, 2.17, 2.3, 1.6},
        {14, "C100/115", 100, 3.0, 3.0, 2.2, 2.2, 1.55},
    };
    for (const auto &c : cases) {
        Concrete_Record r{};
        Mat_Set_Concrete_Class(&r, c.index, 0, 1700.0);  // normal weight: always 2200
        EXPECT_STREQ(r.name, c.name);
        EXPECT_DOUBLE_EQ(r.f_ck, c.fck * 1000);
        EXPECT_NEAR(-r.eps_c1 * 1000, c.eps_c1, 1e-9) << c.name;
        EXPECT_NEAR(-r.eps_c1u * 1000, c.eps_c1u, 1e-9) << c.name;
        EXPECT_NEAR(-r.eps_c2 * 1000, c.eps_c2, 1e-9) << c.name;
        EXPECT_NEAR(-r.eps_cu2 * 1000, c.eps_cu2, 1e-9) << c.name;
        EXPECT_DOUBLE_EQ(r.n, c.n) << c.name;
        EXPECT_DOUBLE_EQ(r.density, 2200.0);
        EXPECT_DOUBLE_EQ(r.alpha, 0.85);
        EXPECT_EQ(r.auto_e, 1);
        EXPECT_DOUBLE_EQ(r.e_cm, Mat_Concrete_Modulus(r.f_ck));
    }
}

TEST(ConcreteSetters, ModulusLightweightAndOutOfRange) {
    // 9 500 000 (f + 8)^(1/3) (0.8 + (f + 8) / 440) with f = 25 MN/m2: hand-worked 26 662 629 kN/m2
    EXPECT_NEAR(Mat_Concrete_Modulus(25000), 26662629.1, 1.0);
    // from f_ck 80 MN/m2 on without the second factor: 9 500 000 x 98^(1/3) = 43 799 145
    EXPECT_NEAR(Mat_Concrete_Modulus(90000), 43799144.8, 1.0);
    EXPECT_NEAR(Mat_Concrete_Modulus(80000), 9500000 * std::cbrt(88.0), 1e-6);
    EXPECT_NEAR(Mat_Concrete_Modulus(79000), (0.8 + 0.2 * 87 / 88) * 9500000 * std::cbrt(87.0), 1e-6);

    Concrete_Record r{};
    Mat_Set_Concrete_Class(&r, 0, 1, 1800.0);
    EXPECT_STREQ(r.name, "LC12/13");
    EXPECT_DOUBLE_EQ(r.alpha, 0.8);
    EXPECT_DOUBLE_EQ(r.density, 1800.0);
    EXPECT_NEAR(r.e_cm, Mat_Concrete_Modulus(12000) * (1800.0 / 2200) * (1800.0 / 2200), 1e-6);
    // peak strain -1.2 f_cm / E_c0m: -1.2 x 20 000 / (9 500 000 x 20^(1/3)) = -0.000929
    EXPECT_NEAR(r.eps_c1, -1.2 * 20000 / (9500000 * std::cbrt(20.0)), 1e-12);
    EXPECT_DOUBLE_EQ(r.eps_c1u, r.eps_c1);
    Mat_Set_Concrete_Class(&r, 10, 1, 2000.0);
    EXPECT_STREQ(r.name, "LC60/66");
    Concrete_Record lc = r;
    Mat_Set_Concrete_Class(&r, 11, 1, 2000.0);  // no lightweight class above LC60/66
    EXPECT_STREQ(r.name, lc.name);
    EXPECT_DOUBLE_EQ(r.f_ck, lc.f_ck);

    Concrete_Record before = r;
    Mat_Set_Concrete_Class(&r, 15, 0, 2400.0);  // unchanged except flag and density
    EXPECT_STREQ(r.name, before.name);
    EXPECT_DOUBLE_EQ(r.f_ck, before.f_ck);
    EXPECT_EQ(r.lightweight, 0);
    EXPECT_DOUBLE_EQ(r.density, 2200.0);
}

TEST(ConcreteSetters, RebarSteels) {
    const struct {
        int index;
        const char *name;
        double ratio, eps_uk;
    } cases[] = {{0, "BSt 500 (A)", 1.05, 0.025}, {1, "BSt 500 (B)", 1.05, 0.025}};  // B500B as B500A
    for (const auto &c : cases) {
        Reinforcement_Record s{};
        Mat_Set_Rebar_Steel(&s, c.index);
        EXPECT_STREQ(s.name, c.name);
        EXPECT_DOUBLE_EQ(s.f_yk, 500000.0);
        EXPECT_DOUBLE_EQ(s.f_tk, 500000.0 * c.ratio);
        EXPECT_DOUBLE_EQ(s.eps_uk, c.eps_uk);
        EXPECT_DOUBLE_EQ(s.e_s, 200000000.0);
    }
    Reinforcement_Record s{};
    std::strcpy(s.name, "eigen");
    s.f_yk = 1;
    Mat_Set_Rebar_Steel(&s, 2);
    EXPECT_STREQ(s.name, "eigen");
    EXPECT_DOUBLE_EQ(s.f_yk, 1);
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
