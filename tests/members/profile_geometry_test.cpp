// Derived dimensions of member sections: slope data of the trapezoid, detail thickness and width
// with the module switch, web-root room, flange outstand, and the torsion constant of a solid
// rectangle (coefficient table over the side ratio, linear between its points).
#include "profile_geometry.h"
#include "qclass_test_util.h"

#include <gtest/gtest.h>

namespace BRACKET_TEST_FILE_ID {

namespace {
using qclass_test::section;

TEST(ProfileGeometry, TrapezoidSlopeData) {
    // The flanges differ by 60 on each side over a height of 100, a slope of 0.6: the angle is
    // atan(0.6) = 0.5404, and the sheet of 6 cut horizontally measures 6 * sqrt(1 + 0.36) =
    // 6.9971.
    const Profile_Record t = section(17, 100, 6, 80, 6, 200);
    struct Case {
        // At x = 0 the values come to 0.6 * (100 - 6 / 2) = 58.2 and (200 - 6.9971) / 2 = 96.5014;
        // x = 10 adds 0.6 * 10 / 2 = 3 to both.
        double x, c1, c2;
    } cases[] = {{0, 58.2, 96.5014}, {10, 61.2, 99.5014}};
    for (const Case &c : cases) {
        double a = 0, tp = 0, c1 = 0, c2 = 0;
        Profile_Trapezoid_Geometry(&t, c.x, &a, &tp, &c1, &c2);
        EXPECT_NEAR(a, 0.5404, 1e-4);
        EXPECT_NEAR(tp, 6.9971, 1e-4);
        EXPECT_NEAR(c1, c.c1, 1e-4);
        EXPECT_NEAR(c2, c.c2, 1e-4);
    }
    // Twice the c2 of the case x = 0, that is 200 - 6.9971.
    EXPECT_NEAR(Profile_Detail_Width(&t, 0), 193.0029, 1e-4);
    EXPECT_NEAR(Profile_Detail_Thickness(&t), 6.9971, 1e-4);
    // outputs may be left out
    Profile_Trapezoid_Geometry(&t, 0, nullptr, nullptr, nullptr, nullptr);
}

TEST(ProfileGeometry, SlopeDimensionsOfOtherTypes) {
    const Profile_Record i = section(4, 300, 8, 160, 12, 200, 14);
    // Filled with 9 so that a zero below proves the call wrote it.
    double a = 9, tp = 9, c1 = 9, c2 = 9;
    EXPECT_EQ(Profile_Slope_Dimensions(&i, 0, &a, &tp, &c1, &c2), &a);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(tp, 8);
    EXPECT_EQ(c1, 0);
    // Half the bottom flange beside the web: (200 - 8) / 2.
    EXPECT_EQ(c2, 96);
    a = tp = c1 = c2 = 9;
    Profile_Slope_Dimensions(nullptr, 0, &a, &tp, &c1, &c2);
    EXPECT_EQ(a + tp + c1 + c2, 0);
    // the detail variant: (h - t_fo)/2 for channels, zeros for an I
    const Profile_Record c = section(6, 300, 8, 100, 12);
    Profile_Detail_Slope_Dimensions(&c, 0, &a, &tp, &c1, &c2);
    EXPECT_EQ(c2, 144);
    Profile_Detail_Slope_Dimensions(&i, 0, &a, &tp, &c1, &c2);
    EXPECT_EQ(a + tp + c1 + c2, 0);
    EXPECT_EQ(Profile_Is_Channel_Or_Trapezoid(&c), 1);
    EXPECT_EQ(Profile_Is_Channel_Or_Trapezoid(&i), 0);
}

TEST(ProfileGeometry, DetailWidthFollowsTheSwitch) {
    const Profile_Record c = section(6, 300, 8, 100, 12);
    const Profile_Record i = section(4, 300, 8, 160, 12, 200, 14);
    // Holds only while the switch still has its initial value, so a test that changes it must put
    // it back.
    EXPECT_EQ(Profile_Get_Detail_Switch(), 1);
    EXPECT_EQ(Profile_Detail_Width(&c, 0), 300);
    EXPECT_EQ(Profile_Detail_Width(&i, 0), 8);
    // The setter returns the value now in force, not the previous 1.
    EXPECT_EQ(Profile_Set_Detail_Switch(0), 0);
    // With the switch off the width is twice the detail variant's c2: 2 * 144 for the channel, 2 *
    // 0 for the I.
    EXPECT_EQ(Profile_Detail_Width(&c, 0), 288);
    EXPECT_EQ(Profile_Detail_Width(&i, 0), 0);
    Profile_Set_Detail_Switch(1);
    EXPECT_EQ(Profile_Detail_Thickness(&c), 12);
    EXPECT_EQ(Profile_Detail_Thickness(&i), 8);
    EXPECT_EQ(Profile_Detail_Width(nullptr, 0), 0);
}

TEST(ProfileGeometry, WebRootWidthAndFlangeOutstand) {
    struct Case {
        double t_w;
        int rolled, origin;
        double a_top;
        int full_pen;
        int expect;
    } cases[] = {
        {50, 1, PROFILE_ORIGIN_PARAMETRIC, 0, 0, 1},  // 50 + 30 + 100 > 160
        {8, 1, PROFILE_ORIGIN_PARAMETRIC, 0, 0, 0},
        {50, 1, PROFILE_ORIGIN_LIBRARY, 0, 0, 0},
        {40, 0, PROFILE_ORIGIN_PARAMETRIC, 20, 0, 1},  // 40 + 56.6 + 80 > 160
        {40, 0, PROFILE_ORIGIN_PARAMETRIC, 20, 1, 0},  // welded through: the web alone
    };
    for (const Case &c : cases) {
        // The sum is compared with the top flange of 160; the bottom one of 400 would have room in
        // every case.
        Profile_Record p = section(4, 300, c.t_w, 160, 12, 400, 14);
        p.rolled = c.rolled;
        p.origin = c.origin;
        // Also set for the welded cases, where it must not count: 40 + 2 * 15 + 80 = 150 would
        // still fit, while the throat of 20 gives 2 * 20 * sqrt(2) = 56.6 and does not.
        p.r_top = 15;
        p.a_top = c.a_top;
        p.full_pen_top = c.full_pen;
        EXPECT_EQ(Profile_Web_Root_Width(&p), c.expect) << c.t_w << " " << c.rolled;
    }
    EXPECT_EQ(Profile_Flange_Outstand(nullptr), 0);
    const Profile_Record i = section(4, 300, 8, 160, 12, 200, 14);
    // Taken from the top flange: (160 - 8) / 2; the bottom one would give 96.
    EXPECT_EQ(Profile_Flange_Outstand(&i), 76);
    const Profile_Record wide_web = section(4, 300, 170, 160, 12, 200, 14);
    // (160 - 170) / 2 is negative and is cut off at 0.
    EXPECT_EQ(Profile_Flange_Outstand(&wide_web), 0);
}

TEST(ProfileGeometry, RectangleTorsionConstant) {
    struct Case {
        // The expected values are alpha * b * t^3 and beta * b * t^2 with t the shorter side, so
        // 10 x 10 gives 0.14 * 10 * 1000 = 1400. Just above n = 10 the coefficient is still 0.313;
        // the jump to 0.333 comes later.
        double t, b, it, wt;
    } cases[] = {
        {10, 10, 1400, 208},                           // n = 1: alpha 0.14, beta 0.208
        {10, 200, 66600, 6660},                        // n = 20 > 10.001: 0.333
        {30, 100, 0.269 * 100 * 27000, 0.272 * 100 * 900},  // n = 3.33 between 3 and 4
        {100, 30, 0.269 * 100 * 27000, 0.272 * 100 * 900},  // the sides in either order
        {10, 100.005, 0.313 * 100.005 * 1000, 0.313 * 100.005 * 100},  // 10 < n < 10.001
    };
    for (const Case &c : cases) {
        double wt = -1;
        EXPECT_NEAR(Profile_Rect_Torsion_Constant(c.t, c.b, &wt), c.it, 1e-6 * c.it) << c.t << " x " << c.b;
        EXPECT_NEAR(wt, c.wt, 1e-6 * c.wt);
    }
    double wt = -1;
    // A side this thin counts as no rectangle: the result is 0 and wt keeps what the caller had in
    // it.
    EXPECT_EQ(Profile_Rect_Torsion_Constant(0.0009, 10, &wt), 0);
    EXPECT_EQ(wt, -1);
    EXPECT_NEAR(Profile_Rect_Torsion_Constant(30, 100, nullptr), 726300, 1);
}

}  // namespace

}  // namespace BRACKET_TEST_FILE_ID
