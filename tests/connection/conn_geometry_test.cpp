// Section-based connection geometry: half depths, haunch height and angle with the derivation
// text, clear web depth between roots or web-plate welds, inner lever arm.
#include "conn_geometry.h"
#include "num_constants.h"

#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace {

TEST(ConnGeometry, HalfDepthAndHaunch) {
    EXPECT_DOUBLE_EQ(ConnGeo_Half_Depth(20, -10), 15);
    EXPECT_DOUBLE_EQ(ConnGeo_Half_Depth(20, -0.05), 10);
    EXPECT_DOUBLE_EQ(ConnGeo_Half_Depth(20, 30), 10);

    // 500 (tan 5.7 deg - 0) = 49.90 mm
    char text[200];
    std::memset(text, 'x', sizeof text);
    EXPECT_NEAR(ConnGeo_Haunch_Height(500, 0, 5.7, text), 500 * std::tan(5.7 * kPi / 180), 1e-9);
    EXPECT_EQ(std::string(text),
              "Voutenh\x94he im Anschluss h\xCE\\v\xCEr = L\xCE\\v\xCEr\xCE/.\xCEr(tan(\xBA\xCE\\v\xCEr) - "
              "tan(\xBA\xCE\\b\xCEr)) = 49.9 mm");
    std::memset(text, 'x', sizeof text);
    EXPECT_DOUBLE_EQ(ConnGeo_Haunch_Height(500, 10, 10.05, text), 0.0);
    EXPECT_EQ(text[0], 'x');  // no height, no text
    EXPECT_DOUBLE_EQ(ConnGeo_Haunch_Height(0.1, 0, 10, nullptr), 0.0);

    EXPECT_DOUBLE_EQ(ConnGeo_Haunch_Angle(0.05, 0, 100), 0.0);
    // the angle and the height are inverse to each other
    const double h_v = ConnGeo_Haunch_Height(400, 5, 20, nullptr);
    EXPECT_NEAR(ConnGeo_Haunch_Angle(400, 5, h_v), 20.0, 1e-9);
}

TEST(ConnGeometry, ClearWebDepthTakesTheLargerOfRootAndWeldLeg) {
    Profile_Record p;
    Profile_Clear(&p);
    p.type = PROFILE_H;
    p.rolled = 1;
    p.h = 270;
    p.t_w = 8;
    p.b_o = p.b_u = 280;
    p.t_o = p.t_u = 13;
    p.r_top = p.r_bottom = 24;
    struct {
        double a_s, t_s, expected;
    } cases[] = {
        {0.0, 0.0, 270 - 26 - 48},             // no weld: the section's own roots
        {8.0, 8.0, 270 - 26 - 48},             // weld through the plate
        {20.0, 30.0, 270 - 26 - 2 * 20 * std::sqrt(2.0)},  // leg 28.3 beyond the root radius
        {5.0, 0.0, 270 - 26 - 48},             // leg 7.1 inside the root, t_s from the web
    };
    for (auto &c : cases) EXPECT_NEAR(ConnGeo_Clear_Web_Depth(&p, c.a_s, c.t_s), c.expected, 1e-9) << c.a_s;

    double top = -1, bottom = -1;
    p.z_s = 135;
    EXPECT_DOUBLE_EQ(ConnGeo_Inner_Lever_Arm(&p, 0, -20, &top, &bottom, nullptr, 0), 270 - 6.5 - 16.5);
    EXPECT_DOUBLE_EQ(top, 135 - 6.5);
    EXPECT_DOUBLE_EQ(bottom, 135 - 16.5);
    EXPECT_DOUBLE_EQ(ConnGeo_Inner_Lever_Arm(nullptr, 0, 0, &top, &bottom, nullptr, 0), 0.0);
    EXPECT_DOUBLE_EQ(top, 0.0);
}
} // namespace

}  // namespace BRACKET_TEST_FILE_ID
