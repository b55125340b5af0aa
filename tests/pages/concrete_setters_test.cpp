// Concrete class and reinforcing-steel setters: names, strengths, the parabola values compared
// with the published class table (EN 1992-1-1 table 3.1, strains in per mille, to the table's
// rounding), E_cm from f_ck, lightweight scaling, and indexes out of range leaving the record.
#include "concrete_setters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

TEST(ConcreteSetters, ClassesAndTheirStressStrainValues) {
    const struct {
        int index;
        const char *name;
        double fck, eps_c2, eps_cu2, n;  // MN/m2, per mille (positive), exponent
    } cases[] = {
        {0, "C12/15", 12, 2.0, 3.5, 2.0},   {3, "C25/30", 25, 2.0, 3.5, 2.0},
        {8, "C50/60", 50, 2.0, 3.5, 2.0},   {9, "C55/67", 55, 2.2, 3.1, 1.75},
        {11, "C70/85", 70, 2.4, 2.7, 1.45}, {13, "C90/105", 90, 2.6, 2.6, 1.4},
        {14, "C100/115", 100, 2.7, 2.6, 1.4},
    };
    for (const auto &c : cases) {
        Concrete_Record r{};
        Mat_Set_Concrete_Class(&r, c.index, 0, 2200.0);
        EXPECT_STREQ(r.name, c.name);
        EXPECT_DOUBLE_EQ(r.f_ck, c.fck * 1000);
        EXPECT_NEAR(-r.eps_c2 * 1000, c.eps_c2, 0.05) << c.name;   // table values are rounded
        EXPECT_NEAR(-r.eps_cu2 * 1000, c.eps_cu2, 0.05) << c.name;
        EXPECT_NEAR(r.n, c.n, 0.05) << c.name;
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

    Concrete_Record r{};
    Mat_Set_Concrete_Class(&r, 0, 1, 1800.0);
    EXPECT_STREQ(r.name, "LC12/13");
    EXPECT_DOUBLE_EQ(r.alpha, 0.8);
    EXPECT_DOUBLE_EQ(r.density, 1800.0);
    EXPECT_NEAR(r.e_cm, Mat_Concrete_Modulus(12000) * (1800.0 / 2200) * (1800.0 / 2200), 1e-6);
    Mat_Set_Concrete_Class(&r, 10, 1, 2000.0);
    EXPECT_STREQ(r.name, "LC60/66");

    Concrete_Record before = r;
    Mat_Set_Concrete_Class(&r, 15, 0, 2400.0);  // unchanged except flag and density
    EXPECT_STREQ(r.name, before.name);
    EXPECT_DOUBLE_EQ(r.f_ck, before.f_ck);
    EXPECT_EQ(r.lightweight, 0);
    EXPECT_DOUBLE_EQ(r.density, 2400.0);
}

TEST(ConcreteSetters, RebarSteels) {
    const struct {
        int index;
        const char *name;
        double ratio, eps_uk;
    } cases[] = {{0, "BSt 500 (A)", 1.05, 0.025}, {1, "BSt 500 (B)", 1.08, 0.05}};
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
