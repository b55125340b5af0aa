// Concrete and reinforcing-steel class tables and the material rules of each design code: every
// normal-weight class against f_cm = f_ck + 8 and the EN 1992-1-1 E_cm and f_ctm formulas, the
// ONORM moduli against the DIN 1045-1 formula they come from, the strains and exponents of the
// stress-strain laws, partial factors, class searches and names.
#include "stbmat.h"

#include "annex_blocks_ec012.h"
#include "plat_cp850.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace {

// Indices 5 to 19 are valid class numbers under all three codes tested here, so one strength
// serves three formulas. For index 9 (C30/37) f_ck is 30 and f_cm is 38.
TEST(StbClassTables, EveryRowAgainstTheMeanStrengthAndModulusFormulas) {
    for (int index = 5; index <= 19; ++index) {
        double f_ck = Stb_Class_Strength(1, index);
        double f_cm = f_ck + 8;
        SCOPED_TRACE(Stb_Concrete_Class_Name(index));
        EXPECT_DOUBLE_EQ(Stb_Mean_Strength(STB_EN1992, f_ck, 2200), f_cm);
        // lightweight concrete of the same strength class: f_lcm = f_lck + 8 as well
        EXPECT_DOUBLE_EQ(Stb_Mean_Strength(STB_EN1992, f_ck, 1800), f_cm);
        // The optional last argument receives the tangent modulus, 1.05 times the returned mean
        // modulus. The calls below pass nullptr when they don't need it.
        double tangent = 0;
        EXPECT_NEAR(Stb_Mean_Modulus(STB_EN1992, index, f_ck, 2200, &tangent), 22000 * std::pow(f_cm / 10, 0.3), 1e-9);
        EXPECT_NEAR(tangent, 1.05 * 22000 * std::pow(f_cm / 10, 0.3), 1e-9);
        // the tabulated moduli of the ONORM rows are the DIN 1045-1 values, rounded to 100
        double din = (f_cm < 88 ? 0.8 + 0.2 * f_cm / 88 : 1.0) * 9500 * std::cbrt(f_cm);
        // A value rounded to 100 can be off by 50 at most, hence the tolerance. At f_cm 38 the
        // formula gives about 28309. The DIN 1045-1 call below computes the value unrounded and
        // must match to 1e-9.
        EXPECT_NEAR(Stb_Mean_Modulus(STB_ONORM, index, f_ck, 2200, nullptr), din, 50.0);
        EXPECT_NEAR(Stb_Mean_Modulus(STB_DIN1045_1, index, f_ck, 2200, nullptr), din, 1e-9);
        // tabulated f_ctm against 0.3 f_ck^(2/3), 2.12 ln(1 + f_cm/10) from C55/67 on
        double f_ctm = f_ck <= 50 ? 0.3 * std::pow(f_ck, 2.0 / 3) : 2.12 * std::log(1 + f_cm / 10);
        // 0.05 is half of the last decimal in a table with one decimal place. The EN 1992 value is
        // calculated, so it gets the tight limit.
        EXPECT_NEAR(Stb_Tensile_Strength(STB_ONORM, index, f_ck, 2200, 0), f_ctm, 0.05);
        EXPECT_NEAR(Stb_Tensile_Strength(STB_EN1992, index, f_ck, 2200, 0), f_ctm, 1e-12);
    }
    // C30/37: 22000 x 3.8^0.3 = 32 836.6 MN/m2
    EXPECT_NEAR(Stb_Mean_Modulus(STB_EN1992, 9, 30, 2200, nullptr), 32836.6, 0.05);
}

// The surcharge on f_ck depends on the code: 5 for the old DIN 1045 (25 gives 30), 8 for the
// others, including the unknown code -1.
TEST(StbClassTables, MeanStrengthByCode) {
    const struct {
        int code;
        double f_ck, rho, f_cm;
    } cases[] = {
        {STB_EN1992, 16, 1800, 24},  // LC16/18: f_lck + 8, not the 22 of an interpolation
        {STB_EN1992, 12, 1800, 20},  {STB_EN1992, 20, 1800, 28}, {STB_EN1992, 20, 2200, 28},
        {STB_DIN1045_OLD, 25, 2200, 30}, {STB_DIN1045_1, 30, 2200, 38}, {-1, 45, 2200, 53},
        {STB_EN1992, 10, 2200, 10},  // below the classes: f_ck itself
    };
    // The rows have no names, so code and f_ck go into the failure message to tell them apart.
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(Stb_Mean_Strength(c.code, c.f_ck, c.rho), c.f_cm) << c.code << " " << c.f_ck;
}

TEST(StbClassTables, StrainsAndExponentsOfTheStressStrainLaws) {
    // The first strain is the return value and the ultimate strain comes through the pointer, both
    // in per mille and negative for compression. At f_ck 90 the power formula would give 2.0 +
    // 0.085 x 40^0.53 = 2.6005, so the 1e-12 tolerance demands exactly 2.6.
    double cu = 0, c = Stb_Parabola_Strains(STB_EN1992, 18, 90, 2200, &cu);
    EXPECT_NEAR(c, -2.6, 1e-12);
    EXPECT_NEAR(cu, -2.6, 1e-12);
    c = Stb_Parabola_Strains(STB_EN1992, 15, 60, 2200, &cu);  // 2.0 + 0.085 x 10^0.53, 2.6 + 35 x 0.3^4
    EXPECT_NEAR(c, -(2.0 + 0.085 * std::pow(10.0, 0.53)), 1e-12);
    EXPECT_NEAR(cu, -2.8835, 1e-12);
    // Only the ultimate strain is reduced for density 1800: 0.4 + 0.6 x 1800 / 2200 = 0.891, so
    // -3.5 becomes about -3.118 while -2.0 stays.
    c = Stb_Parabola_Strains(STB_EN1992, 8, 25, 1800, &cu);  // lightweight: eps_cu2 x eta_1
    EXPECT_NEAR(c, -2.0, 1e-12);
    EXPECT_NEAR(cu, -3.5 * (0.4 + 0.6 * 1800 / 2200), 1e-12);
    c = Stb_Parabola_Strains(STB_DIN1045_1, 16, 70, 2200, &cu);  // table C70/85
    EXPECT_DOUBLE_EQ(c, -2.1);
    EXPECT_DOUBLE_EQ(cu, -2.5);
    // An own concrete has no table row, so the strength selects one: 58 takes the next higher
    // class. When no class is high enough, as with 120 below, the normal-strength pair -2.0 and
    // -3.5 is used.
    c = Stb_Parabola_Strains(STB_DIN1045_1, STB_CONCRETE_OWN, 58, 2200, &cu);  // own values: next class C60/75
    EXPECT_DOUBLE_EQ(c, -2.06);
    EXPECT_DOUBLE_EQ(cu, -2.7);
    c = Stb_Parabola_Strains(STB_DIN1045_1, STB_CONCRETE_OWN, 120, 2200, &cu);  // none found
    EXPECT_DOUBLE_EQ(c, -2.0);
    EXPECT_DOUBLE_EQ(cu, -3.5);

    double c3 = 0, cu3 = 0;
    // Here both strains come back through pointers. For f_ck 70 the first is 1.75 + 0.55 x 20 / 40
    // = 2.025.
    Stb_Bilinear_Strains(STB_EN1992, 16, 70, 2200, &c3, &cu3);
    EXPECT_NEAR(c3, -2.025, 1e-12);
    EXPECT_NEAR(cu3, -2.6, 1e-12);  // kept at 2.6 (the code's 2.656 lies on the unsafe side)
    Stb_Bilinear_Strains(STB_EN1992, 15, 60, 2200, &c3, &cu3);
    EXPECT_NEAR(cu3, -2.6, 1e-12);  // not the 2.88 of the code: the smaller ultimate strain
    Stb_Bilinear_Strains(STB_EN1992, 8, 25, 2200, &c3, &cu3);
    EXPECT_NEAR(c3, -1.75, 1e-12);
    EXPECT_NEAR(cu3, -3.5, 1e-12);
    Stb_Bilinear_Strains(STB_DIN1045_1, 17, 80, 2200, &c3, &cu3);
    EXPECT_DOUBLE_EQ(c3, -1.6);
    EXPECT_DOUBLE_EQ(cu3, -2.4);

    double c1 = 0, cu1 = 0;
    Stb_Nonlinear_Strains(STB_EN1992, 9, 30, 2200, &c1, &cu1);
    EXPECT_NEAR(c1, -0.7 * std::pow(38.0, 0.31), 1e-12);
    EXPECT_DOUBLE_EQ(cu1, -3.5);
    // The power formula would give 0.7 x 108^0.31, about 2.99, so this row checks the cap of 2.8.
    // The ultimate strain follows from f_cm 108: 2.8 + 27 x 0.1^4 = 2.8027.
    Stb_Nonlinear_Strains(STB_EN1992, 19, 100, 2200, &c1, &cu1);
    EXPECT_DOUBLE_EQ(c1, -2.8);
    EXPECT_NEAR(cu1, -(2.8 + 27 * std::pow((98 - 108) / 100.0, 4)), 1e-12);
    Stb_Nonlinear_Strains(STB_EN1992, 9, 30, 1800, &c1, &cu1);  // lightweight: -f_cm / E_cm
    EXPECT_NEAR(c1, -1000 * 38 / Stb_Mean_Modulus(STB_EN1992, 9, 30, 1800, nullptr), 1e-12);
    // Lightweight concrete has no falling branch here: the ultimate strain equals the strain at
    // peak stress.
    EXPECT_DOUBLE_EQ(cu1, c1);

    EXPECT_DOUBLE_EQ(Stb_Parabola_Exponent(STB_EN1992, 8, 50), 2.0);
    // 0.0081 is ((90 - 60) / 100)^4, which gives an exponent of about 1.59.
    EXPECT_NEAR(Stb_Parabola_Exponent(STB_EN1992, 15, 60), 1.4 + 23.4 * 0.0081, 1e-12);
    EXPECT_DOUBLE_EQ(Stb_Parabola_Exponent(STB_DIN1045_1, 19, 100), 1.55);
    EXPECT_DOUBLE_EQ(Stb_Parabola_Exponent(STB_DIN1045_1, 2, 28), 2.0);
}

// The third argument selects the case: 0 basic, 1 accidental, 2 keeps the caller's factors, 3
// serviceability. Under DIN 1045-1 the concrete factor is also divided by d = 1.1 - f_ck / 500,
// which is 1.0 at f_ck 50.
TEST(StbClassTables, PartialFactors) {
    double gc = 0, gs = 0;
    Stb_Partial_Factors(STB_DIN1045_1, 70, 0, &gc, &gs, nullptr);  // d = 1.1 - 0.14 = 0.96
    EXPECT_DOUBLE_EQ(gc, 1.5625);
    EXPECT_DOUBLE_EQ(gs, 1.15);
    Stb_Partial_Factors(STB_DIN1045_1, 50, 1, &gc, &gs, nullptr);
    EXPECT_NEAR(gc, 1.3 / 1.0, 1e-12);
    EXPECT_DOUBLE_EQ(gs, 1.0);
    // With case 2 gc is input as well as output, so it must be set before the call.
    gc = 1.4;
    Stb_Partial_Factors(STB_DIN1045_1, 60, 2, &gc, &gs, nullptr);  // the given factor over d
    EXPECT_NEAR(gc, 1.4 / 0.98, 1e-12);
    Stb_Partial_Factors(STB_DIN1045_OLD, 30, 0, &gc, &gs, nullptr);
    EXPECT_EQ(gc, 1.0);
    EXPECT_EQ(gs, 1.0);

    Stb_Partial_Factors(STB_EN1992, 30, 0, &gc, &gs, nullptr);
    EXPECT_EQ(gc, 1.5);
    EXPECT_EQ(gs, 1.15);
    // The defaults are loaded first and then single entries overwritten. Each override differs
    // from the built-in factors, which shows that the block is really read.
    Nad_EC2_Block b{};
    Nad_EC2_Defaults(&b);
    b.gamma_c[3] = 1.25, b.gamma_s[3] = 1.05, b.gamma_c_sls = 1.1, b.gamma_s_sls = 1.02;
    Stb_Partial_Factors(STB_EN1992_2, 30, 1, &gc, &gs, &b);  // accidental from the block
    EXPECT_EQ(gc, 1.25);
    EXPECT_EQ(gs, 1.05);
    Stb_Partial_Factors(STB_EN1992, 30, 3, &gc, &gs, &b);  // serviceability pair
    EXPECT_EQ(gc, 1.1);
    EXPECT_EQ(gs, 1.02);
    // This expects the 1.1 left by the serviceability call above, so the two calls must stay in
    // this order.
    Stb_Partial_Factors(STB_EN1992, 30, 2, &gc, &gs, &b);  // unchanged
    EXPECT_EQ(gc, 1.1);

    EXPECT_NEAR(Stb_Plain_Concrete_Gamma(0, 70, 1.5), 1.8 / 0.96, 1e-12);
    EXPECT_NEAR(Stb_Plain_Concrete_Gamma(2, 30, 1.5), 1.8, 1e-12);
    // For 600 the divisor would be 1.1 - 1.2 = -0.1. The given factor 1.4 comes back instead of a
    // negative one.
    EXPECT_EQ(Stb_Plain_Concrete_Gamma(0, 600, 1.4), 1.4);
}

TEST(StbClassTables, SearchesNamesAndSteels) {
    // The result is a row number, 5 below the class index: row 4 is class 9. A small excess such
    // as 30.05 still counts as 30, whereas 31 moves on to the next class.
    EXPECT_EQ(Stb_Class_Row_For_Strength(30.05), 4);  // C30/37
    EXPECT_EQ(Stb_Class_Row_For_Strength(31), 5);     // C35/45
    EXPECT_EQ(Stb_Class_Row_For_Strength(11.3), 15);  // the ONORM B15 itself
    EXPECT_EQ(Stb_Class_Row_For_Strength(101), 24);
    EXPECT_EQ(Stb_Old_Class_For_Strength(25), 1);
    // Old classes also round up: 30 lies between B25 and B35 and gives index 2, whose strength is
    // 35.
    EXPECT_EQ(Stb_Old_Class_For_Strength(30), 2);
    EXPECT_EQ(Stb_Old_Class_For_Strength(60), 4);

    EXPECT_STREQ(Stb_Concrete_Class_Name(1), " B25");
    EXPECT_STREQ(Stb_Concrete_Class_Name(8), " C25/30");
    EXPECT_EQ(std::string(Stb_Concrete_Class_Name(24)), std::string(" ") + "Ö-C30/37"_cp);
    EXPECT_STREQ(Stb_Concrete_Class_Name(30), "frei");
    // An index past the own-values entry gives an empty string, so callers need no range check of
    // their own.
    EXPECT_STREQ(Stb_Concrete_Class_Name(31), "");
    EXPECT_STREQ(Stb_Lightweight_Class_Name(6), "LC16/18");
    EXPECT_STREQ(Stb_Rebar_Class_Name(4, 0), " B500B    ");
    EXPECT_STREQ(Stb_Rebar_Class_Name(13, 1), "Biegebemessung");
    EXPECT_STREQ(Stb_Rebar_Class_Name(13, 0), "frei");
    EXPECT_STREQ(Stb_Rebar_Class_Name(14, 0), "");
    // The same index means different classes by code: 2 is 35 in the old table but 28 in the new
    // one.
    EXPECT_EQ(Stb_Class_Strength(0, 2), 35);
    EXPECT_EQ(Stb_Class_Strength(1, 2), 28);
    EXPECT_EQ(Stb_Class_Strength(1, 30), 0);

    // Starting at -1, a value no steel has, makes it visible whether the function wrote the
    // strain.
    double eps = -1;
    EXPECT_DOUBLE_EQ(Stb_Rebar_Tensile(4, 500, &eps), 540);
    EXPECT_EQ(eps, 50);
    EXPECT_DOUBLE_EQ(Stb_Rebar_Tensile(1, 420, &eps), 420);
    EXPECT_EQ(eps, 5);
    eps = -1;
    EXPECT_DOUBLE_EQ(Stb_Rebar_Tensile(13, 510, &eps), 510);
    EXPECT_EQ(eps, -1);  // untouched
    EXPECT_EQ(Stb_Rebar_Modulus(5), 60000);
    EXPECT_EQ(Stb_Rebar_Modulus(0), 210000);
    EXPECT_EQ(Stb_Rebar_Modulus(13), 0);
    EXPECT_EQ(Stb_Rebar_Yield(13), 0);
    EXPECT_EQ(Stb_Rebar_Ductile_B(8), 1);
    EXPECT_EQ(Stb_Rebar_Ductile_B(7), 0);
}

TEST(StbClassTables, SmallRules) {
    EXPECT_NEAR(Stb_Modulus_Ratio(STB_DIN1045_1, 38), 0.8 + 0.2 * 38 / 88, 1e-15);
    EXPECT_EQ(Stb_Modulus_Ratio(STB_DIN1045_1, 90), 1.0);
    EXPECT_EQ(Stb_Modulus_Ratio(STB_EN1992, 38), 1 / 1.05);
    // This comes to about 1.96. The next line would give only 0.028 and is raised to 1.05.
    EXPECT_NEAR(Stb_Plasticity_Number(STB_EN1992, 38, 32836.6, -2.16), 2.16 * 1.05 * 32836.6 / 38 * 0.001, 1e-12);
    EXPECT_EQ(Stb_Plasticity_Number(STB_EN1992, 38, 1000, -1), 1.05);  // lower bound
    // With f_ck passed as 0 the result must come from class 2 itself: 0.25 x 35^(2/3). Index 8 is
    // no class of the old code, so the next line gets the last argument back.
    EXPECT_NEAR(Stb_Tensile_Strength(STB_DIN1045_OLD, 2, 0, 2200, 9), 2.6749687014126984, 1e-12);
    EXPECT_EQ(Stb_Tensile_Strength(STB_DIN1045_OLD, 8, 25, 2200, 9), 9);
    EXPECT_NEAR(Stb_Tensile_Strength_Upper(STB_EN1992, 9, 30, 2200, 0), 1.575 * 0.3 * std::pow(30.0, 2.0 / 3), 1e-12);
    EXPECT_EQ(Stb_Shear_Stress_Value(22, 0), 0.24);
    EXPECT_NEAR(Stb_Shear_Stress_Value(8, 27), 0.27, 1e-12);
    EXPECT_NEAR(Stb_Factor_Three(0, 0), 2.6749687014126984, 1e-15);
    EXPECT_EQ(Stb_Factor_Three(1, 1), 2.5);
    EXPECT_EQ(Stb_Step_Value(0, 1, 50), 1.5);
    EXPECT_EQ(Stb_Step_Value(1, 0, 50), 24);
    EXPECT_NEAR(Stb_Exponential_Growth(2.7), 40000 * (1 - std::exp(-1.0)), 1e-9);
    EXPECT_STREQ(Stb_Ratio_Text(-1), "  --- ");
    EXPECT_STREQ(Stb_Ratio_Text(150), " Block");
    EXPECT_NE(std::string(Stb_Ratio_Text(1.55)).find("1.55"), std::string::npos);
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
