// Rounding and guarded arithmetic: halves, negative halves, the switch to the text route at
// 14 decimals, the mended power and integral rules, and the sketch scale chooser.
#include "num_round.h"

#include <gtest/gtest.h>

#include <cmath>

namespace BRACKET_TEST_FILE_ID {

TEST(NumRound, DecimalsTable) {
    struct Case { double x; int n; double want; } cases[] = {
        {2.675, 2, 2.67},        // the double nearest 2.675 lies just below it
        {-0.5, 0, 0.0},          // halves go up, also for negative values
        {-2.5, 0, -2.0},
        {2.5, 0, 3.0},
        {-0.125, 2, -0.12},
        {1e-6, 5, 0.0},
        {6e-6, 5, 1e-5},
        {1.23456789, 8, 1.23456789},
        {0.123456789012345, 13, 0.1234567890123},
        {1.2345678901234568, 14, 1.23456789012346},  // text route
        {-1.5, 14, -1.5},
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(Num_Round_Decimals(c.x, c.n), c.want) << c.x << " at " << c.n;
}

TEST(NumRound, StepSignAndDigits) {
    EXPECT_DOUBLE_EQ(Num_Round_To_Step(0.3, 0), 0.0);
    EXPECT_DOUBLE_EQ(Num_Round_To_Step(0.45, 0), 1.0);
    EXPECT_DOUBLE_EQ(Num_Round_To_Step(7.0, 2.5), 7.5);
    EXPECT_DOUBLE_EQ(Num_Round_To_Step(1.45, 1), 2.0);
    EXPECT_DOUBLE_EQ(Num_Round_To_Step(1.44, 1), 1.0);
    EXPECT_DOUBLE_EQ(Num_Round_To_Step(-1.45, 1), -2.0);
    EXPECT_EQ(Num_Sign(5e-7), 0.0);
    EXPECT_EQ(Num_Sign(-2e-6), -1.0);
    EXPECT_EQ(Num_Sign(3.0), 1.0);
    struct { int k, digits; } d[] = {{0, 1}, {-7, 1}, {9, 1}, {10, 2}, {100, 3}, {99999, 5}, {100000, 6}};
    for (auto c : d) EXPECT_EQ(Num_Digit_Count(c.k), c.digits) << c.k;
}

TEST(NumRound, PowerHandlesWholeExponentsOfNegativeBases) {
    EXPECT_EQ(Num_Power(0, 0), 0.0);
    EXPECT_EQ(Num_Power(-8, 1.0 / 3), 0.0);
    EXPECT_EQ(Num_Power(3, 2), 9.0);
    EXPECT_EQ(Num_Power(-3, 2), 9.0);     // was 0 before the mend
    EXPECT_EQ(Num_Power(-2, 3), -8.0);
    EXPECT_DOUBLE_EQ(Num_Power(2, 0.5), std::sqrt(2.0));
}

TEST(NumRound, GuardedDivisionAndRoots) {
    EXPECT_EQ(Num_Divide_Guarded(1, 1e-11, 10), 1e100);
    EXPECT_EQ(Num_Divide_Guarded(-1, 0, 5), -1e100);
    EXPECT_EQ(Num_Divide_Guarded(0, 0, 5), 1e100);
    EXPECT_DOUBLE_EQ(Num_Divide_Guarded_10(1, 4), 0.25);
    double x1, x2;
    EXPECT_EQ(Num_Quadratic_Roots(-3, 2, &x1, &x2), 0);  // x^2 - 3x + 2 = 0
    EXPECT_DOUBLE_EQ(x1, 2.0);
    EXPECT_DOUBLE_EQ(x2, 1.0);
    EXPECT_EQ(Num_Quadratic_Roots(0, 1, &x1, &x2), 1);
    EXPECT_EQ(x1, 0.0);
    EXPECT_EQ(x2, 0.0);
    EXPECT_DOUBLE_EQ(Num_Reflect(1, 3), 5.0);
}

TEST(NumRound, SimpsonIntegralIsAnIntegralForEveryCount) {
    const double ones[] = {1, 1, 1, 1, 1};
    EXPECT_DOUBLE_EQ(Num_Simpson_Integral(0, 2, 3, ones), 2.0);
    // two samples: width times mean (was the mean alone)
    const double two[] = {1, 3};
    EXPECT_DOUBLE_EQ(Num_Simpson_Integral(0, 4, 2, two), 8.0);
    // even counts use every sample (was: the last one dropped); x^2 on [0, 3] with 4 samples:
    // Simpson over [0, 2] is exact (8/3), the trapezoid over [2, 3] gives (4 + 9) / 2
    const double sq4[] = {0, 1, 4, 9};
    EXPECT_DOUBLE_EQ(Num_Simpson_Integral(0, 3, 4, sq4), 8.0 / 3 + 6.5);
    EXPECT_DOUBLE_EQ(Num_Simpson_Integral(0, 3, 4, ones), 3.0);
    // odd count: Simpson is exact for a cubic, x^3 on [0, 2] = 4
    const double cube[] = {0, 0.125, 1, 3.375, 8};
    EXPECT_DOUBLE_EQ(Num_Simpson_Integral(0, 2, 5, cube), 4.0);
    EXPECT_EQ(Num_Simpson_Integral(1, 1, 3, ones), 0.0);
    EXPECT_EQ(Num_Simpson_Integral(0, 1, -1, ones), 0.0);
}

TEST(NumRound, DrawingScale) {
    EXPECT_DOUBLE_EQ(Num_Drawing_Scale(250, 10, 100, 100, 1), 0.4);
    EXPECT_DOUBLE_EQ(Num_Drawing_Scale(33, 0, 100, 100, 0), 100.0 / 35);
    EXPECT_DOUBLE_EQ(Num_Drawing_Scale(7, 0, 100, 100, 0), 10.0);   // 7 % -> step 10
    EXPECT_DOUBLE_EQ(Num_Drawing_Scale(35, 0, 100, 100, 0), 100.0 / 35);
    // a drawing of no size, or no space for it (both spaces below 1), is taken as 1 % of the
    // space with exact set too: the factor 100, not an infinite one
    for (int exact : {0, 1}) {
        EXPECT_DOUBLE_EQ(Num_Drawing_Scale(0, 0, 100, 100, exact), 100.0) << exact;
        EXPECT_DOUBLE_EQ(Num_Drawing_Scale(250, 10, 0.5, 0, exact), 100.0) << exact;
        EXPECT_DOUBLE_EQ(Num_Drawing_Scale(1e-3, 0, 100, 100, exact), 100.0) << exact;
    }
    // extents far beyond any drawing (a length of 1e9 mm and more, infinity, NaN) give the
    // smallest scale, 1:10^8, instead of an int overflow
    for (double huge : {1e9, 1e300, HUGE_VAL, std::nan("")}) {
        EXPECT_DOUBLE_EQ(Num_Drawing_Scale(huge, 10, 14, 20, 1), 1e-6) << huge;
        EXPECT_DOUBLE_EQ(Num_Drawing_Scale(10, huge, 14, 20, 0), 1e-6) << huge;
    }
}

}  // namespace BRACKET_TEST_FILE_ID
