// Arcs, circles, sectors, rings and slots of the plot-record stream: the fixed angle grid, the
// normalised start and end, point counts of the filled shapes and their plot-file areas.
#include "plot_arcs.h"
#include "plot_file.h"
#include "plot_test_util.h"
#include "num_constants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

using plot_test::count;
using plot_test::numbers;
using plot_test::Session;
using plot_test::with_prefix;

namespace {

// Angles in degrees, in [0, 360), of the end points of the line records of an arc around 0.
std::vector<double> arc_end_angles(const std::string &records) {
    std::vector<double> out;
    for (const std::string &l : with_prefix(records, " 1  ")) {
        auto v = numbers(l);
        double a = std::atan2(v[3], v[2]) * kDegPerRad;
        out.push_back(a < -1e-9 ? a + 360 : a);
    }
    return out;
}

}  // namespace

TEST(PlotArcs, ArcFollowsTheGridFromZero) {
    Session d(-2, -2, 2, 2, 1, 1, 0);
    Plot_Arc(0, 0, 2, 10, 20);
    auto a = arc_end_angles(d.records());
    std::vector<double> want = {11.25, 16.875, 22.5, 28.125, 30};
    ASSERT_EQ(a.size(), want.size());
    for (size_t i = 0; i < a.size(); ++i) EXPECT_NEAR(a[i], want[i], 1e-4) << i;
    auto first = numbers(with_prefix(d.records(), " 1  ")[0]);
    EXPECT_NEAR(std::atan2(first[1], first[0]) * kDegPerRad, 10, 1e-4);
}

TEST(PlotArcs, StepsAndNormalisation) {
    struct Case {
        double start, sweep;
        size_t lines;        // grid lines plus the last line to the end point
        double first, last;  // angles of the first start point and the last end point
    } cases[] = {
        {0, 90, 17, 0, 90},      // pi/32 steps: 16 grid points, then a zero-length last line
        {0, 360, 33, 0, 0},      // pi/16 steps
        {-90, 180, 33, 270, 90}, // starts at 270 and ends at 450 degrees
        {45, 0, 1, 45, 45},      // a single zero-length line
    };
    for (const Case &c : cases) {
        Session d(-2, -2, 2, 2, 1, 1, 0);
        Plot_Arc(0, 0, 2, c.start, c.sweep);
        auto l = with_prefix(d.records(), " 1  ");
        ASSERT_EQ(l.size(), c.lines) << c.start << " " << c.sweep;
        auto v = numbers(l.front());
        double a0 = std::atan2(v[1], v[0]) * kDegPerRad;
        EXPECT_NEAR(std::fmod(a0 + 360, 360), c.first, 1e-6);
        auto ends = arc_end_angles(d.records());
        EXPECT_NEAR(std::fmod(ends.back() + 360, 360), c.last, 1e-6) << c.start;
    }
    // -90 over 180 runs through 0 degrees on the right-hand side
    Session d(-2, -2, 2, 2, 1, 1, 0);
    Plot_Arc(0, 0, 2, -90, 180);
    for (const std::string &l : with_prefix(d.records(), " 1  ")) EXPECT_GE(numbers(l)[2], -1e-9) << l;
}

TEST(PlotArcs, HugeAndNonFiniteAnglesEndAtOnce) {
    // whole turns are taken at once: -3600 degrees is 0, a start of -1e300 still ends
    Session d(-2, -2, 2, 2, 1, 1, 0);
    Plot_Arc(0, 0, 2, -3600, 10);
    Plot_Arc(0, 0, 2, -1e300, 10);
    Plot_Filled_Sector(0, 0, 2, 1e300, -1e300);
    auto v = numbers(with_prefix(d.records(), " 1  ")[0]);
    EXPECT_NEAR(v[0], 1, 1e-9);
    EXPECT_NEAR(v[1], 0, 1e-9);
    Session e(-2, -2, 2, 2, 1, 1, 0, 1);
    Plot_Arc(0, 0, 2, -INFINITY, 10);
    Plot_Arc(0, 0, 2, 0, NAN);
    Plot_Filled_Sector(0, 0, 2, INFINITY, 10);
    EXPECT_EQ(e.records(), "");
    EXPECT_EQ(e.entities(), "");
}

TEST(PlotArcs, ArcInThePlotFileIsAGroupOfLines) {
    Session d(-2, -2, 2, 2, 1, 1, 0, 1);
    Plot_Arc(0, 0, 2, 10, 20);
    Plot_Arc_Round(0, 0, 2, 10, 20);
    std::string e = d.entities();
    EXPECT_EQ(count(e, "-line "), 5u);
    EXPECT_EQ(e.substr(0, 11), "-opengroup\n");
    EXPECT_NE(e.find("-closegroup\n-opengroup\n-closegroup\n"), std::string::npos);  // round form: empty
    EXPECT_EQ(with_prefix(d.records(), " 1  ").size(), 10u);
}

TEST(PlotArcs, FilledSectorPoints) {
    Session d(-2, -2, 2, 2, 1, 1, 0);
    Plot_Filled_Sector(0, 0, 2, 0, 100);
    std::string r = d.records();
    auto v = numbers(with_prefix(r, " 18 ")[0]);
    ASSERT_EQ(v[0], 11);  // centre, start, grid points 11.25 .. 90, end
    ASSERT_EQ(v.size(), 23u);
    EXPECT_NEAR(std::atan2(v[20], v[19]) * kDegPerRad, 90, 1e-4);
    EXPECT_NEAR(std::atan2(v[22], v[21]) * kDegPerRad, 100, 1e-4);
    EXPECT_EQ(r.back(), '\n');
    EXPECT_NE(r[r.size() - 2], ' ');  // the sector line ends without a blank
}

TEST(PlotArcs, FilledCircleInARotatedBlock) {
    // 30 degrees: the centre (10, 0) turns to (8.660254, -5), the points stay on the same grid
    Session d(0, 0, 20, 20, 1, 1, kPi / 6, 1);
    Plot_Filled_Circle(10, 0, 4);
    auto v = numbers(with_prefix(d.records(), " 18 ")[0]);
    ASSERT_EQ(v.size(), 65u);
    EXPECT_NEAR(v[1], 8.660254 + 2, 1e-6);
    EXPECT_NEAR(v[2], -5, 1e-6);
    EXPECT_NEAR(v[33], 8.660254 - 2, 1e-6);  // point 16 at 180 degrees
    std::string e = d.entities();
    EXPECT_EQ(e.substr(0, 23), "-opengroup\n-area / 0 0\n");
    EXPECT_NE(e.find(" 2 0 ( @1 ( @1 8.660254 -3.000000 ) #2 0 0 0 2.000000 )\n"
                     " 0 ( @2 ( @2 8.660254 -7.000000 ) #1 0 0 0 2.000000 )\n-closegroup\n"),
              std::string::npos)
        << e;
}

TEST(PlotArcs, RingAndSlots) {
    Session d(-10, -10, 10, 10, 1, 1, 0, 1);
    Plot_Filled_Ring(0, 0, 4, 2);
    auto v = numbers(with_prefix(d.records(), " 18 ")[0]);
    EXPECT_EQ(v[0], 66);
    EXPECT_EQ(v.size(), 133u);
    EXPECT_EQ(v[1], v[65]);  // the outer loop closes on its first point
    std::string e = d.entities();
    EXPECT_EQ(e.substr(0, 23), "-opengroup\n-area / 1 0\n");
    EXPECT_EQ(count(e, " 2 0 ( @"), 2u);

    Session s(-10, -10, 10, 10, 1, 1, 0, 1);
    Plot_Reset_Extent();
    Plot_Filled_Slot(0, 0, 10, 4);  // flat: overall width 10, height 4
    auto p = numbers(with_prefix(s.records(), " 18 ")[0]);
    EXPECT_EQ(p[0], 34);
    double x_min, y_min, x_max, y_max;
    Plot_Get_Extent(&x_min, &y_min, &x_max, &y_max);
    EXPECT_EQ(x_min, -5);
    EXPECT_EQ(x_max, 5);
    EXPECT_EQ(y_min, -2);
    EXPECT_EQ(y_max, 2);
    EXPECT_EQ(s.entities(), "");
    double lo = 1e9, hi = -1e9;
    for (size_t i = 1; i < p.size(); i += 2) {
        lo = std::fmin(lo, p[i]);
        hi = std::fmax(hi, p[i]);
    }
    EXPECT_EQ(lo, -5);  // exact at the grid's quarter points
    EXPECT_EQ(hi, 5);

    Session o(-10, -10, 10, 10, 1, 1, 0, 1);
    Plot_Slot_Outline(0, 0, 10, 4);
    EXPECT_EQ(with_prefix(o.records(), " 1  ").size(), 34u);
    EXPECT_EQ(count(o.entities(), "-line "), 34u);
}

}  // namespace BRACKET_TEST_FILE_ID
