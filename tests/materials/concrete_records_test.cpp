// Concrete and reinforcing-steel records beyond the page setters: the EN 1992 and withdrawn-class
// setters, copies, the concrete formulas in kN/m2, the EN 1992 factors of the active annex and
// the DIN 1045 (7.88) records.
#include "concrete_records.h"

#include "annex_set.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace {

// One record r passes through three setters in turn, so each block also shows that a setter
// overwrites what the previous class left behind.
TEST(ConcreteRecords, SettersOfEn1992AndWithdrawnClasses) {
    Concrete_Record r{};
    // The density argument 1234 does not reach the record: for normal-weight concrete (third
    // argument 0) the test expects 2200.
    Mat_Set_Concrete_Class(&r, 3, 0, 1234);
    EXPECT_STREQ(r.name, "C25/30");
    EXPECT_EQ(r.f_ck, 25000);
    EXPECT_EQ(r.alpha, 0.85);
    EXPECT_EQ(r.density, 2200);
    EXPECT_EQ(r.eps_c1, -0.0022);
    EXPECT_EQ(r.auto_e, 1);
    // In kN/m2, with f_cm = 25 + 8 = 33 N/mm2: 9500000 * cbrt(33) * (0.8 + 0.2 * 33 / 88), where
    // the last factor is 0.875.
    EXPECT_NEAR(r.e_cm, 26662629, 1.0);

    Mat_Set_EC2_Concrete_Class(&r, 4, 0, 2200);
    EXPECT_STREQ(r.name, "C30/37");
    // 3.8 is f_cm / 10 = (30 + 8) / 10 with f_cm in N/mm2.
    EXPECT_NEAR(r.e_cm, 22000000 * std::pow(3.8, 0.3), 1e-6);
    Mat_Set_EC2_Concrete_Class(&r, 2, 1, 1600);
    EXPECT_STREQ(r.name, "LC20/22");
    EXPECT_EQ(r.alpha, 0.8);
    // The strain uses the cube-root modulus without the density reduction that e_cm gets below;
    // about -0.001165 here.
    EXPECT_NEAR(r.eps_c1, -1.2 * 28000 / (9500000 * std::cbrt(28.0)), 1e-12);
    EXPECT_NEAR(r.e_cm, 22000000 * std::pow(2.8, 0.3) * (1600.0 / 2200) * (1600.0 / 2200), 1e-6);

    Mat_Set_Old_Concrete_Class(&r, 1);
    EXPECT_STREQ(r.name, "B25 (nicht mehr genormt!)");
    // B25 becomes 19531.25 kN/m2, which is no EN class strength, so the expected strain is taken
    // from Mat_Concrete_Peak_Strains.
    EXPECT_DOUBLE_EQ(r.f_ck, 0.78125 * 25000);
    // Checked because the preceding LC20/22 call used the same record; the old-class setter has to
    // clear the flag.
    EXPECT_EQ(r.lightweight, 0);
    EXPECT_EQ(r.e_cm, 30000000);
    double c1 = 0, c1u = 0;
    Mat_Concrete_Peak_Strains(r.f_ck, &c1, &c1u);
    EXPECT_EQ(r.eps_c1, c1);

    Reinforcement_Record s{};
    Mat_Set_EC2_Rebar_Steel(&s, 1);
    EXPECT_STREQ(s.name, "B500B");
    EXPECT_DOUBLE_EQ(s.f_tk, 525000);  // class-A ductility values kept for B500B
    EXPECT_EQ(s.eps_uk, 0.025);
    Mat_Set_Old_Rebar_Steel(&s, 0);
    EXPECT_STREQ(s.name, "BSt 220/340 (nicht mehr genormt!)");
    EXPECT_EQ(s.f_tk, 340000);
    EXPECT_EQ(s.eps_uk, 0.005);
    EXPECT_EQ(s.e_s, 210000000);

    Concrete_Record src{}, dst{};
    std::memset(src.name, 'x', sizeof src.name);  // no terminator in the source's field
    src.f_ck = 7;
    // The 'y' fill makes sure that the terminator found at position 49 was written by the copy and
    // was not already there.
    std::memset(dst.name, 'y', sizeof dst.name);
    Mat_Copy_Concrete(&dst, &src);
    EXPECT_EQ(std::strlen(dst.name), 49u);
    EXPECT_EQ(dst.f_ck, 7);
}

TEST(ConcreteRecords, Formulas) {
    double c1 = 0, c1u = 0;
    Mat_Concrete_Peak_Strains(27500, &c1, &c1u);  // halfway between C25/30 and C30/37
    EXPECT_NEAR(c1, -0.00225, 1e-15);
    EXPECT_NEAR(c1u, -0.0035, 1e-15);
    Mat_Concrete_Peak_Strains(30000, &c1, &c1u);  // the upper class inclusive
    EXPECT_NEAR(c1, -0.0023, 1e-15);
    // 95000 is again between two class strengths, so the result is interpolated; the exact
    // comparisons below need no interpolation.
    Mat_Concrete_Peak_Strains(95000, &c1, &c1u);
    EXPECT_NEAR(c1, -0.002975, 1e-15);
    Mat_Concrete_Peak_Strains(12000, &c1, &c1u);
    EXPECT_EQ(c1, -0.0018);
    // Above the highest class the last strains are kept instead of being extrapolated.
    Mat_Concrete_Peak_Strains(120000, &c1, &c1u);
    EXPECT_EQ(c1u, -0.003);

    // C50/60 by the power law (4.07 -> 4.1), C55/67 by the logarithm (4.21 -> 4.2)
    EXPECT_NEAR(Mat_Concrete_Tensile_Mean(50000, 2200), 4100, 1e-9);
    EXPECT_NEAR(Mat_Concrete_Tensile_Mean(55000, 2200), 4200, 1e-9);
    // 0.7 times the mean already rounded to 2.9 N/mm2 gives 2030; the unrounded mean of 2.896
    // would give about 2028.
    EXPECT_NEAR(Mat_Concrete_Tensile_5(30000, 2200), 2030, 1e-9);
    // Lightweight reduction with 1650 / 2200 = 0.75: the factor is 0.85 and the result 2465 kN/m2.
    EXPECT_NEAR(Mat_Concrete_Tensile_Mean(30000, 1650), 2900 * (0.4 + 0.6 * 0.75), 1e-9);

    for (int cls : {1, 2, 3, 7}) EXPECT_NEAR(Mat_Concrete_Age_Factor(28, cls), 1.0, 1e-15);
    EXPECT_EQ(Mat_Concrete_Age_Factor(0.5, 1), 1.0);
    // sqrt(28 / 7) = 2 gives exp(-0.25), about 0.779.
    EXPECT_NEAR(Mat_Concrete_Age_Factor(7, 2), std::exp(0.25 * (1 - 2)), 1e-15);
    EXPECT_EQ(Mat_Concrete_Gamma_C(30000, 0), 1.5);
    // High-strength concrete raises the factor by 1 / (1.1 - 70 / 500) = 1 / 0.96, giving about
    // 1.354.
    EXPECT_NEAR(Mat_Concrete_Gamma_C(70000, 1), 1.3 / 0.96, 1e-12);
    EXPECT_EQ(Mat_Concrete_Gamma_C(30000, 4), 1.0);
    EXPECT_EQ(Mat_Rebar_Gamma_S(1), 1.0);
    EXPECT_EQ(Mat_Rebar_Gamma_S(0), 1.15);
    // A divisor this close to zero yields 0; otherwise the result is -(a * b) / c, as in -(1.5 *
    // 2) / 4 = -0.75.
    EXPECT_EQ(Mat_Negative_Ratio(1, 2, 0.000001), 0);
    EXPECT_EQ(Mat_Negative_Ratio(1.5, 2, 4), -0.75);
}

TEST(ConcreteRecords, En1992FactorsOfTheActiveAnnex) {
    Nad_EC2_Block *b = Nad_Get_EC2_Block();
    // The block is shared by the whole program, so it is saved here and put back at the end;
    // otherwise later tests would calculate with these factors.
    Nad_EC2_Block saved = *b;
    // Four different values reveal a mixed-up index: the factor set orders the situations
    // differently from the block, so block entry 3 appears at index 1 and block entry 1 at index
    // 3.
    b->gamma_c[0] = 1.5, b->gamma_c[1] = 1.4, b->gamma_c[2] = 1.3, b->gamma_c[3] = 1.2;
    b->gamma_s[3] = 1.01, b->alpha_cc = 0.85, b->alpha_lct = 0.75, b->gamma_c_sls = 1.05;
    Concrete_Safety_Factors f = Mat_EC2_Factor_Set();
    EXPECT_EQ(f.gamma_c[1], 1.2);  // accidental
    EXPECT_EQ(f.gamma_c[3], 1.4);  // fatigue
    EXPECT_EQ(f.gamma_c[4], 1.2);
    EXPECT_EQ(Mat_EC2_Gamma_C(2), 1.3);
    EXPECT_EQ(Mat_EC2_Factor(1), 1.01);
    EXPECT_EQ(Mat_EC2_Factor(5), 1.05);
    EXPECT_EQ(Mat_EC2_Factor(8), 0.75);
    EXPECT_EQ(Mat_EC2_Block_Number(), b->option);
    EXPECT_NEAR(Mat_EC2_Design_Strength(30000, 0), 30000 * 0.85 / 1.5, 1e-9);
    *b = saved;
}

TEST(ConcreteRecords, Din1045Records) {
    Din1045_Concrete_Record c{};
    EXPECT_EQ(Din1045_Set_Concrete_Class(&c, 2), 7);
    EXPECT_STREQ(c.name, "B35");
    EXPECT_EQ(c.tau_02, 2400);
    EXPECT_EQ(Din1045_Set_Concrete_Class(&c, 9), 9);  // clamped to B55
    EXPECT_EQ(c.e_b, 39000000);
    // The free-input functions write to stdout, so the output is captured and then searched for
    // the heading.
    testing::internal::CaptureStdout();
    EXPECT_EQ(Din1045_Free_Concrete(&c), 1);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("DIN 1045 (7.88)"), std::string::npos);
    EXPECT_STREQ(c.name, "B25");
    Din1045_Steel_Record s{};
    Din1045_Set_Steel(&s, 7);
    EXPECT_STREQ(s.name, "BSt 500 S");
    EXPECT_EQ(s.factor, 1.4);
    Din1045_Set_Steel(&s, 1);
    EXPECT_EQ(s.factor, 1.3);
    testing::internal::CaptureStdout();
    EXPECT_EQ(Din1045_Free_Steel(&s), 1);
    out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("BSt 500 S"), std::string::npos);
    EXPECT_EQ(s.beta_s, 500000);
    // Depends on the B25 values that Din1045_Free_Concrete left in c above.
    EXPECT_EQ(Din1045_Check_Concrete(&c), 1);
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
