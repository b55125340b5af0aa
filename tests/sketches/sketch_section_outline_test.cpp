// The outline points of a section handed to a caller without writing anything: corners by type,
// the turn about the reference point, the angle's extra quarter, the caller's capacity.
#include "sketch_section.h"
#include "sketch_section_test_util.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace BRACKET_TEST_FILE_ID {

namespace {

TEST(SketchSectionOutline, FlatBarCornersAndTurn) {
    const Profile_Record bar = sketch_test::section(1, 100, 10);
    double xs[50], ys[50];
    int count = -1;
    double x0 = 5, y0 = 7;
    EXPECT_EQ(Sketch_Section_Outline(&bar, 0, 0, 0, &x0, &y0, 0, &count, xs, ys, 50, nullptr, nullptr), 4);
    EXPECT_EQ(count, 4);
    EXPECT_DOUBLE_EQ(xs[0], 5);
    EXPECT_DOUBLE_EQ(ys[0], 7);
    EXPECT_DOUBLE_EQ(xs[2], 15);
    EXPECT_DOUBLE_EQ(ys[2], 107);

    // a half turn about the reference point, and the further point turned with it
    double px = 15, py = 7;
    Sketch_Section_Outline(&bar, 0, 0, 0, &x0, &y0, 180, &count, xs, ys, 50, &px, &py);
    EXPECT_NEAR(xs[2], -5, 1e-9);
    EXPECT_NEAR(ys[2], -93, 1e-9);
    EXPECT_NEAR(px, -5, 1e-9);
    EXPECT_NEAR(py, 7, 1e-9);

    // no reference point: the origin; the caller's capacity bounds the copy
    Sketch_Section_Outline(&bar, 0, 0, 0, nullptr, nullptr, 0, &count, xs, ys, 2, nullptr, nullptr);
    EXPECT_EQ(count, 2);
    EXPECT_DOUBLE_EQ(ys[1], 100);
}

TEST(SketchSectionOutline, SectionsWithoutCorners) {
    Profile_Record imported = sketch_test::ipe300();
    imported.origin = PROFILE_ORIGIN_IMPORTED;
    double xs[50], ys[50];
    int count = -1;
    EXPECT_EQ(Sketch_Section_Outline(&imported, 0, 0, 0, nullptr, nullptr, 0, &count, xs, ys, 50, nullptr, nullptr), 0);
    EXPECT_EQ(count, 0);
    count = -1;
    EXPECT_EQ(Sketch_Section_Outline(nullptr, 0, 0, 0, nullptr, nullptr, 0, &count, xs, ys, 50, nullptr, nullptr), 0);
    EXPECT_EQ(count, 0);
    // an I section has its corners and root arcs, all within the section's box
    const Profile_Record ipe = sketch_test::ipe300();
    const int n = Sketch_Section_Outline(&ipe, 0, 0, 0, nullptr, nullptr, 0, &count, xs, ys, 50, nullptr, nullptr);
    EXPECT_GT(n, 12);
    for (int i = 0; i < n; ++i) {
        EXPECT_GE(ys[i], -1e-9);
        EXPECT_LE(ys[i], 300 + 1e-9);
    }
}

TEST(SketchSectionOutline, AngleTakesAnExtraQuarter) {
    // an unequal angle, drawn with its long leg along x, comes back turned a quarter: long leg along y
    const Profile_Record angle = sketch_test::section(3, 100, 10, 50, 10);
    double xs[50], ys[50];
    int n = 0;
    Sketch_Section_Outline(&angle, 0, 0, 0, nullptr, nullptr, 0, &n, xs, ys, 50, nullptr, nullptr);
    ASSERT_GT(n, 0);
    double x_min = xs[0], x_max = xs[0], y_min = ys[0], y_max = ys[0];
    for (int i = 1; i < n; ++i) {
        x_min = std::min(x_min, xs[i]), x_max = std::max(x_max, xs[i]);
        y_min = std::min(y_min, ys[i]), y_max = std::max(y_max, ys[i]);
    }
    EXPECT_NEAR(x_max - x_min, 50, 1e-6);
    EXPECT_NEAR(y_max - y_min, 100, 1e-6);
}

}  // namespace

}  // namespace BRACKET_TEST_FILE_ID
