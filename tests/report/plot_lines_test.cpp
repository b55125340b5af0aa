// Lines, polygons and rectangles of the plot-record stream: polyline counts, the corner order of
// filled rectangles by the block's sense, frames with holes, polygons with holes, the offset
// line's proportional scaling, bars and arrow lines, and the caller's arrays left unchanged.
#include "plot_lines.h"
#include "plot_test_util.h"
#include "num_constants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace BRACKET_TEST_FILE_ID {

using plot_test::count;
using plot_test::numbers;
using plot_test::Session;
using plot_test::with_prefix;

namespace {
}

TEST(PlotLines, PolylineCounts) {
    const double xs[3] = {0, 1, 2}, ys[3] = {0, 1, 0};
    struct Case {
        int n;
        size_t lines;
    } cases[] = {{-2, 1}, {2, 2}, {3, 3}, {-3, 2}, {1, 0}, {0, 0}, {-1, 0}};
    for (const Case &c : cases) {
        Session d(0, 0, 10, 10, 1, 1, 0);
        Plot_Polyline(c.n, xs, ys);
        EXPECT_EQ(with_prefix(d.records(), " 1  ").size(), c.lines) << c.n;
    }
    Session d(0, 0, 10, 10, 1, 1, 0);
    Plot_Polyline(3, xs, ys);  // the closing line runs from the first point to the last
    EXPECT_EQ(with_prefix(d.records(), " 1  ").back(), " 1  0.000000 0.000000 2.000000 0.000000");
}

TEST(PlotLines, FilledRectangleCornerOrder) {
    struct Case {
        double y1, y2;  // block extent in y
        const char *record;
    } cases[] = {
        {0, 10, " 24  0.000000 5.000000 10.000000 0.000000\n"},  // y upwards: larger y second
        {10, 0, " 24  0.000000 0.000000 10.000000 5.000000\n"},  // y downwards: the other way
    };
    for (const Case &c : cases) {
        Session d(0, c.y1, 20, c.y2, 1, 1, 0);
        Plot_Rectangle_Filled(10, 0, 0, 5);  // given right to left
        EXPECT_EQ(d.records(), c.record) << c.y1;
    }
    Session d(20, 0, 0, 10, 1, 1, 0);  // x runs leftwards: larger x first
    Plot_Rectangle_Filled(0, 0, 10, 5);
    EXPECT_EQ(d.records(), " 24  10.000000 5.000000 0.000000 0.000000\n");
}

TEST(PlotLines, FrameWithHole) {
    // hole touching the outer edge: only the outer rectangle, area without an inner ring
    {
        Session d(0, 0, 10, 10, 1, 1, 0, 1);
        Plot_Frame_With_Hole(0, 0, 10, 10, 0, 2, 5, 8);
        std::string r = d.records(), e = d.entities();
        EXPECT_EQ(count(r, " 24  "), 1u) << r;
        EXPECT_EQ(count(r, " 20  0\n"), 1u);
        EXPECT_EQ(e.substr(0, 14), "-area / 0 0\n 4");
        EXPECT_EQ(count(e, " 0 ( @"), 4u);
    }
    // strictly inside in a block with y running downwards
    {
        Session d(0, 10, 10, 0, 1, 1, 0, 1);
        Plot_Frame_With_Hole(0, 0, 10, 10, 2, 8, 5, 3);
        std::string r = d.records(), e = d.entities();
        EXPECT_EQ(with_prefix(r, " 24  ").back(), " 24  2.000000 8.000000 5.000000 3.000000") << r;
        EXPECT_EQ(e.substr(0, 14), "-area / 1 0\n 4");
        EXPECT_EQ(count(e, " 0 ( @"), 8u);
        // the inner ring's last entry refers back to its own first point (id 5)
        EXPECT_NE(e.find("( @8 ( @8 5.000000 7.000000 ) #5 0 0 0 0.0 )"), std::string::npos) << e;
    }
}

TEST(PlotLines, PolygonWithHoles) {
    Session d(0, 0, 20, 20, 1, 1, 0, 1);
    const double xs[4] = {0, 20, 20, 0}, ys[4] = {0, 0, 20, 20};
    const int counts[1] = {3};
    const double hx[3] = {2, 5, 2}, hy[3] = {2, 2, 5};
    const double cx[1] = {12}, cy[1] = {12}, r[1] = {3};
    Plot_Polygon_With_Holes(4, xs, ys, 1, counts, hx, hy, 1, cx, cy, r);
    std::string rec = d.records(), e = d.entities();
    auto polys = with_prefix(rec, " 18 ");
    ASSERT_EQ(polys.size(), 3u);
    EXPECT_EQ(numbers(polys[2]).size(), 65u);  // 32 points of the circular hole
    EXPECT_NE(rec.find(" 20  0\n"), std::string::npos);
    EXPECT_EQ(e.substr(0, 14), "-area / 2 0\n 4");
    EXPECT_NE(e.find(" 3 0 ( @5 ( @5 2.000000 2.000000 ) #6 0 0 0 0.0 )"), std::string::npos) << e;
    EXPECT_NE(e.find(" 2 0 ( @8 ( @8 12.000000 15.000000 ) #9 0 0 0 3.000000 )"), std::string::npos) << e;
}

TEST(PlotLines, CallerArraysComeBackUnchangedInARotatedBlock) {
    Session d(0, 0, 10, 10, 1, 1, 0.3);
    double xs[4] = {1.1, 2.2, 3.3, 4.4}, ys[4] = {0.5, 1.5, -2.5, 7.25};
    const double x0[4] = {1.1, 2.2, 3.3, 4.4}, y0[4] = {0.5, 1.5, -2.5, 7.25};
    Plot_Write_Polygon(4, xs, ys);
    Plot_Write_Quad(xs, ys);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(xs[i], x0[i]);
        EXPECT_EQ(ys[i], y0[i]);
    }
    // the record holds the rotated points: (1.1, 0.5) turned by 0.3
    auto v = numbers(with_prefix(d.records(), " 18 ")[0]);
    EXPECT_NEAR(v[1], 1.1 * std::cos(0.3) + 0.5 * std::sin(0.3), 1e-6);
    EXPECT_NEAR(v[2], -1.1 * std::sin(0.3) + 0.5 * std::cos(0.3), 1e-6);
    double x_min, y_max;
    Plot_Get_Extent(&x_min, nullptr, nullptr, &y_max);  // model coordinates, not rotated
    EXPECT_EQ(x_min, 1.1);
    EXPECT_EQ(y_max, 7.25);
}

TEST(PlotLines, OffsetLineKeepsItsProportionsOnPaper) {
    // x scale 1, y scale 2: the relative part is scaled with the x scale both ways
    Session d(0, 0, 10, 10, 1, 2, 0, 1);
    Plot_Line_Offset(1, 1, 2, 2, 10, 10);
    EXPECT_EQ(d.records(), " 1  11.000000 21.000000 12.000000 22.000000\n");
    EXPECT_EQ(d.entities(), "");
}

TEST(PlotLines, BarAndArrowLine) {
    Session d(0, 0, 10, 10, 1, 1, 0);
    Plot_Bar(0, 0, 10, 0, 2, 1);
    std::string r = d.records();
    EXPECT_EQ(with_prefix(r, " 18 ")[0],
              " 18 4 0.000000 -1.000000 10.000000 -1.000000 10.000000 1.000000 0.000000 1.000000 ");
    EXPECT_EQ(with_prefix(r, " 1  ").size(), 4u);

    Session a(0, 0, 10, 10, 1, 1, 0);
    Plot_Arrow_Line(0, 0, 10, 0, 2, 1);  // head at the first point
    auto l = with_prefix(a.records(), " 1  ");
    ASSERT_EQ(l.size(), 3u);
    auto shaft = numbers(l[0]);
    EXPECT_EQ(shaft[0], 0);
    EXPECT_NEAR(shaft[2], 10, 1e-9);
    EXPECT_NEAR(shaft[3], 0, 1e-9);
    EXPECT_EQ(l[1], " 1  0.000000 0.000000 2.000000 0.500000");
    EXPECT_EQ(l[2], " 1  0.000000 0.000000 2.000000 -0.500000");
    EXPECT_EQ(a.records().substr(0, 8), " 30\n 52\n");

    Session b(0, 0, 10, 10, 1, 1, 0);
    Plot_Arrow_Line(10, 0, 0, 0, 2, 1);  // pointing the other way, leftwards
    EXPECT_EQ(with_prefix(b.records(), " 1  ")[1], " 1  10.000000 0.000000 8.000000 -0.500000");
    (void)kPi;
}

}  // namespace BRACKET_TEST_FILE_ID
