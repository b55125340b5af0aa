// Reinforcing-bar helpers: diameters, areas, counts and spacings worked by hand from the bar
// formulas, and the searches that must end with a failure on inputs they cannot satisfy.
#include "bar_helpers.h"
#include "num_constants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace BRACKET_TEST_FILE_ID {

namespace {

TEST(BarHelpers, NextSmallerDiameter) {
    struct Case {
        double d, expected;
    } cases[] = {{0.020, 0.016}, {0.0061, 0.006}, {0.006, -1}, {0.004, -1}, {0.05, 0.032}, {0.032, 0.028}};
    for (const Case &c : cases) EXPECT_EQ(Bar_Next_Smaller_Diameter(c.d), c.expected) << c.d;
}

TEST(BarHelpers, AreasAndCentreDistance) {
    // 4 bars of 16 mm: 4 x pi/4 x 0.016^2 = 8.04e-4 m2, rounded to 6 decimals
    EXPECT_DOUBLE_EQ(Bar_Area(4, 0.016), 0.000804);
    // a bundle of 2 bars of 20 mm counts as one bar of 20 sqrt 2: 3 bundles = 6 bars
    EXPECT_NEAR(Bar_Bundle_Area(3, 2, 0.020), 6 * kPi / 4 * 0.0004, 1e-15);
    EXPECT_EQ(Bar_Bundle_Area(-3, 2, 0.020), 0);
    // 12 mm every 0.15 m: 1.131e-4 / 0.15 = 7.54e-4 m2/m
    EXPECT_DOUBLE_EQ(Bar_Area_Per_Metre(0.15, 0.012), 0.000754);
    EXPECT_EQ(Bar_Area_Per_Metre(1e-9, 0.012), 0);
    EXPECT_DOUBLE_EQ(Bar_Centre_Distance(0.03, 0.01, 1, 0.02), 0.05);
    EXPECT_DOUBLE_EQ(Bar_Centre_Distance(0.03, 0.01, 0, 0.02), 0.05);
    EXPECT_DOUBLE_EQ(Bar_Centre_Distance(0.03, 0.01, 2, 0.02), 0.06);
}

TEST(BarHelpers, CountsForAreas) {
    // 8 cm2 with 16 mm (2.0106 cm2 each): 3.98 -> 4 bars; the rounded area of 4 bars needs 4
    EXPECT_EQ(Bar_Count_For_Area(0.0008, 0.016), 4);
    EXPECT_EQ(Bar_Count_For_Area(Bar_Area(4, 0.016), 0.016), 4);
    EXPECT_EQ(Bar_Count_For_Area(0.000805, 0.016), 5);
    // 8 cm2 of which 4 cm2 exist, in pairs of 12 mm (2.262 cm2 a pair): 1.77 -> 2
    EXPECT_EQ(Bar_Count_For_Area_Rest(0.0008, 0.012, 2, 0.0004), 2);
    EXPECT_EQ(Bar_Count_For_Area_Rest(0.0008, 0.012, -2, 0.0004), 2);
    // 3 cm2 with 2 bars: 2 x 14 mm = 3.08 cm2 is the first to reach it (index 4)
    EXPECT_EQ(Bar_Smallest_Diameter_For_Area(0.0003, 2, 1.0), 4);
    EXPECT_EQ(Bar_Smallest_Diameter_For_Area(0.01, 2, 1.0), -1);
}

TEST(BarHelpers, SpacingsAndCountsAlongLengths) {
    // 12 mm for 5.65 cm2/m: 1.131 / 5.65 = 20.02 cm -> 0.20 m
    EXPECT_DOUBLE_EQ(Bar_Spacing_For_Area(0.000565, 0.012), 0.20);
    // a spacing of 14.7 cm is rounded down to the half cm below
    double a = kPi / 4 * 0.012 * 0.012 / 0.147;
    EXPECT_DOUBLE_EQ(Bar_Spacing_For_Area(a, 0.012), 0.145);
    EXPECT_DOUBLE_EQ(Bar_Spacing_For_Area(kPi / 4 * 0.012 * 0.012 / 0.142, 0.012), 0.14);
    EXPECT_EQ(Bar_Spacing_For_Area(0, 0.012), 0);

    EXPECT_EQ(Bar_Count_For_Length(0.5, 1.0), 2);
    EXPECT_EQ(Bar_Count_For_Length(1.0, 0.15), 7);  // 6.67 + 1
    // 0.30 wide, 3 cm cover, 16 mm bars with 2 cm clear: (0.30 - 0.06 - 0.016) / 0.036 = 6.2
    EXPECT_EQ(Bar_Gap_Count(0.30, 0.03, 0.02, 0.016), 6);
    EXPECT_EQ(Bar_Gap_Count(0.10, 0.03, 0.05, 0.016), 0);
    EXPECT_DOUBLE_EQ(Bar_Spacing_For_Count(5, 1.0), 0.25);
    EXPECT_EQ(Bar_Spacing_For_Count(1, 1.0), BAR_UNBOUNDED);
}

TEST(BarHelpers, CircleSpacingAndCount) {
    // 6 bars round a radius of 0.1 m stand 2 x 0.1 x sin 30 deg = 0.1 m apart, and back
    EXPECT_NEAR(Bar_Circle_Spacing(6, 0.1), 0.1, 1e-15);
    EXPECT_EQ(Bar_Circle_Spacing(0, 0.1), BAR_UNBOUNDED);
    EXPECT_EQ(Bar_Circle_Count(0.1 - 1e-12, 0.1), 6);
    struct Case {
        double spacing, radius;
        int expected;
    } cases[] = {{0.3, 0.1, 1},   // a spacing of 3r: one bar, not a NaN turned into an integer
                 {0.2, 0.1, 2},   // exactly the diameter
                 {0, 0.1, 0},
                 {-0.1, 0.1, 0},
                 {0.1, 0, 0},
                 {std::nan(""), 0.1, 0}};
    for (const Case &c : cases) EXPECT_EQ(Bar_Circle_Count(c.spacing, c.radius), c.expected) << c.spacing;
}

TEST(BarHelpers, SearchCountAndDiameter) {
    int count = -7, index = -7;
    // 10 cm2 from 4 bars on: 4 x 20 mm = 12.57 cm2 (index 6) is the first pair
    EXPECT_EQ(Bar_Search_Count_And_Diameter(0.001, 4, 0, 9, 1.0, &count, &index), 4);
    EXPECT_EQ(count, 4);
    EXPECT_EQ(index, 6);
    // only 6 to 12 mm: 9 x 12 mm = 10.18 cm2
    EXPECT_EQ(Bar_Search_Count_And_Diameter(0.001, 4, 0, 3, 1.0, &count, &index), 9);
    EXPECT_EQ(index, 3);

    // inputs without an end: a failure, outputs as they were
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double area, multiplier;
        int first, last;
    } bad[] = {{std::nan(""), 1.0, 0, 9}, {inf, 1.0, 0, 9}, {0.001, 0.0, 0, 9},
               {0.001, -1.0, 0, 9},      {0.001, 1.0, 5, 4}, {1e6, 1.0, 0, 9}};
    for (const Case &c : bad) {
        count = -7, index = -7;
        EXPECT_EQ(Bar_Search_Count_And_Diameter(c.area, 1, c.first, c.last, c.multiplier, &count, &index), -1)
            << c.area << " " << c.multiplier;
        EXPECT_EQ(count, -7);
        EXPECT_EQ(index, -7);
    }
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
