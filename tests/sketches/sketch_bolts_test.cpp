// Bolts of the output-list sketches read back as plot records: the plan view's marks, dash
// records and colours, where head, nut, washers, shank and protruding end lie in the four side
// views and in the turned view, and the chamfer insets of the straight and the turned head.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "plot_records_test.h"
#include "sketch_internal.h"
#include "sketch_plot.h"
#include "num_constants.h"

namespace BRACKET_TEST_FILE_ID {

namespace {

using plot_records::Polygon;
using plot_records::Record;
using plot_records::Records;

constexpr int kBody = 8;  // pale green bolt body

std::vector<Polygon> with_points(const std::vector<Polygon> &ps, size_t n) {
    std::vector<Polygon> out;
    for (const Polygon &p : ps)
        if (p.x.size() == n) out.push_back(p);
    return out;
}

double lo(const std::vector<double> &v) { return *std::min_element(v.begin(), v.end()); }
double hi(const std::vector<double> &v) { return *std::max_element(v.begin(), v.end()); }

}  // namespace

TEST(SketchBoltPlanView, MarksDashesAndColours) {
    // every size 0.1 or less: nothing at all, no group either
    const Records none = plot_records::draw([](FILE *) { Sketch_Bolt_Plan_View(0, 0, 0.1, 0.1, 0.1, kBody, 34, 0, 1); });
    EXPECT_EQ(none.with(30).size(), 0u);
    EXPECT_EQ(none.with(18).size(), 0u);

    // washer 16-gon in pattern 59, hexagon 6-gon in the body pattern, hole dotted then solid again
    const Records r = plot_records::draw([](FILE *) { Sketch_Bolt_Plan_View(0, 0, 11, 17, 18.5, kBody, 34, 0, 1); });
    const std::vector<Record> polys = r.with(18);
    ASSERT_EQ(polys.size(), 2u);
    EXPECT_EQ(polys[0].values[0], 16);
    EXPECT_EQ(polys[0].fill, 59);
    EXPECT_EQ(polys[0].slot, 0);  // the outline colour fills the washer
    EXPECT_EQ(polys[1].values[0], 6);
    EXPECT_EQ(polys[1].fill, 34);
    EXPECT_EQ(polys[1].slot, kBody);
    const size_t dotted = r.raw.find(" 38 2 0.03 0.05 0\n");
    ASSERT_NE(dotted, std::string::npos);
    EXPECT_EQ(r.raw.find(" 38 0   0\n", dotted), r.raw.rfind(" 38 0   0\n"));
    EXPECT_NE(r.raw.find(" 38 0   0\n", dotted), std::string::npos);
    // 16 + 6 + 16 outline lines; the hole circle is drawn in the body colour, not filled
    EXPECT_EQ(r.with(1).size(), 38u);
    EXPECT_EQ(r.with(1).back().slot, kBody);

    // no outline colour: washer filled in the body colour, every outline grey
    const Records g = plot_records::draw([](FILE *) { Sketch_Bolt_Plan_View(0, 0, 11, 17, 18.5, kBody, 34, -1, 1); });
    EXPECT_EQ(g.with(18)[0].slot, kBody);
    EXPECT_EQ(g.with(18)[0].fill, 59);
    for (const Record &l : g.with(1)) EXPECT_EQ(l.slot, 2);
    // a negative fill colour is taken as black
    const Records k = plot_records::draw([](FILE *) { Sketch_Bolt_Plan_View(0, 0, 0, 17, 0, -3, 34, 0, 1); });
    ASSERT_EQ(k.with(18).size(), 1u);
    EXPECT_EQ(k.with(18)[0].slot, 0);
}

TEST(SketchBoltSideView, OrientationZeroWithoutWashers) {
    // head-side face x1 = 100, nut-side face x2 = 60; the head starts at x1, the nut ends at x2
    const Records r = plot_records::draw(
        [](FILE *) { Sketch_Bolt_Side_View(100, 50, 60, 50, 10, 18, 13, 16, 0, 0, 18.5, 0, kBody, 34, 0); });
    EXPECT_TRUE(r.fills(13).empty());
    const std::vector<Polygon> hexes = with_points(r.fills(kBody), 8);
    ASSERT_EQ(hexes.size(), 2u);
    EXPECT_NEAR(lo(hexes[0].x), 100, 1e-9);
    EXPECT_NEAR(hi(hexes[0].x), 113, 1e-9);  // 0.8 h straight and 0.2 h chamfer
    EXPECT_NEAR(hi(hexes[1].x), 60, 1e-9);
    EXPECT_NEAR(lo(hexes[1].x), 44, 1e-9);
    // the protruding end leaves the nut's outer face towards -x over l/2 plus its chamfer 0.3 f
    const std::vector<Polygon> end = with_points(r.fills(kBody), 6);
    ASSERT_EQ(end.size(), 1u);
    EXPECT_NEAR(hi(end[0].x), 44, 1e-9);
    EXPECT_NEAR(lo(end[0].x), 44 - 8 - 3, 1e-9);
    EXPECT_EQ(r.with(30).size(), r.with(31).size());
}

TEST(SketchBoltSideView, OrientationTwoShankAndWashers) {
    // head-side face x2 = 40, nut-side face x1 = 80, m = 4, o = 8
    const Records r = plot_records::draw(
        [](FILE *) { Sketch_Bolt_Side_View(80, 50, 40, 50, 10, 18, 13, 16, 4, 8, 18.5, 2, kBody, 34, 0); });
    const std::vector<Record> shank = r.with(24);
    ASSERT_EQ(shank.size(), 1u);
    EXPECT_DOUBLE_EQ(shank[0].values[0], 36);
    EXPECT_DOUBLE_EQ(shank[0].values[2], 88);
    const std::vector<Polygon> washers = r.fills(13);
    ASSERT_EQ(washers.size(), 2u);
    EXPECT_DOUBLE_EQ(lo(washers[0].x), 36);
    EXPECT_DOUBLE_EQ(hi(washers[0].x), 40);
    EXPECT_DOUBLE_EQ(lo(washers[1].x), 80);
    EXPECT_DOUBLE_EQ(hi(washers[1].x), 88);
    // the head lies outside the head-side washer and keeps its chamfer on the outer end
    const std::vector<Polygon> hexes = with_points(r.fills(kBody), 8);
    ASSERT_EQ(hexes.size(), 2u);
    EXPECT_NEAR(lo(hexes[0].x), 23, 1e-9);
    EXPECT_NEAR(hi(hexes[0].x), 36, 1e-9);
    const Polygon &head = hexes[0];
    for (size_t i = 0; i < head.x.size(); ++i) {
        if (std::fabs(head.x[i] - 23) < 1e-9) {
            EXPECT_LT(std::fabs(head.y[i] - 50), 18 - 1);
        }
    }
    EXPECT_NEAR(lo(hexes[1].x), 88, 1e-9);
    EXPECT_NEAR(hi(hexes[1].x), 104, 1e-9);
}

TEST(SketchBoltSideView, ProtrudingEndAlongY) {
    // orientation 1 protrudes half the head height, orientation 3 half the nut height, each plus 0.3 f
    struct Case {
        int orientation;
        double nut_face, length;
    } cases[] = {{1, 120 + 16, 6.25}, {3, 100 - 16, -8}};
    for (const Case &c : cases) {
        const Records r = plot_records::draw([&](FILE *) {
            Sketch_Bolt_Side_View(50, 100, 50, 120, 10, 18, 12.5, 16, 0, 0, 18.5, c.orientation, kBody, 34, 0);
        });
        const std::vector<Polygon> end = with_points(r.fills(kBody), 6);
        ASSERT_EQ(end.size(), 1u) << c.orientation;
        const double chamfer = c.length > 0 ? 3 : -3;
        if (c.length > 0) {
            EXPECT_NEAR(lo(end[0].y), c.nut_face, 1e-9);
            EXPECT_NEAR(hi(end[0].y), c.nut_face + c.length + chamfer, 1e-9);
        } else {
            EXPECT_NEAR(hi(end[0].y), c.nut_face, 1e-9);
            EXPECT_NEAR(lo(end[0].y), c.nut_face + c.length + chamfer, 1e-9);
        }
    }
}

TEST(SketchBoltSideView, NegativeOutlineDrawsAllInTheFillColour) {
    const Records r = plot_records::draw(
        [](FILE *) { Sketch_Bolt_Side_View(100, 50, 60, 50, 10, 18, 13, 16, 4, 4, 18.5, 0, kBody, 34, -1); });
    EXPECT_TRUE(r.fills(13).empty());
    EXPECT_EQ(with_points(r.fills(kBody), 4).size(), 2u);  // the washers
    for (const Record &l : r.with(1)) EXPECT_EQ(l.slot, kBody);
    // an orientation outside 0..3: the group, the colour and the fill record only
    const Records bad = plot_records::draw(
        [](FILE *) { Sketch_Bolt_Side_View(100, 50, 60, 50, 10, 18, 13, 16, 4, 4, 18.5, 4, kBody, 34, 0); });
    EXPECT_EQ(bad.with(18).size() + bad.with(24).size() + bad.with(1).size(), 0u);
    EXPECT_EQ(bad.with(20).size(), 1u);
}

TEST(SketchBoltHead, ChamferInsetStraightAndTurned) {
    // width 23: the turned form truncates 23/12 to 1, the straight one keeps 1.9167
    const Records s = plot_records::draw([](FILE *) { _Sketch_Hex_Side_View(1, kBody, 34, 0, 0, 10, 3, 0, 23, 0); });
    const Polygon straight = s.fills(kBody)[0];
    EXPECT_NEAR(straight.x[2] - straight.x[1], 23.0 / 12, 1e-6);
    const Records t =
        plot_records::draw([](FILE *) { _Sketch_Hex_Side_View_Rotated(kBody, 34, 0, 0, 0, 10, 3, 0, 23, 0); });
    // turned by 3 pi / 2 at angle 0: the head reaches along +x, the inset shows along y
    const Polygon turned = t.fills(kBody)[0];
    EXPECT_NEAR(turned.y[2] - turned.y[1], 1, 1e-6);
    EXPECT_NEAR(hi(turned.x), 13, 1e-6);
    EXPECT_NEAR(lo(turned.x), 0, 1e-6);
}

TEST(SketchRotatedBolt, TurnsAboutTheHeadSideFace) {
    // grip 40 from (0, 0); the head reaches away from the plate over 1.2 h, the nut beyond x0 - L - o
    const auto head_and_nut = [](double angle) {
        return plot_records::draw(
            [&](FILE *) { Sketch_Rotated_Bolt(0, 0, 40, 10, 18, 10, 16, 4, 4, 18.5, angle, kBody, 34, 0); });
    };
    const Records flat = head_and_nut(0);
    std::vector<Polygon> hexes = with_points(flat.fills(kBody), 8);
    ASSERT_EQ(hexes.size(), 2u);
    EXPECT_NEAR(lo(hexes[0].x), 4, 1e-9);
    EXPECT_NEAR(hi(hexes[0].x), 16, 1e-9);
    EXPECT_NEAR(hi(hexes[1].x), -44, 1e-9);
    EXPECT_NEAR(lo(hexes[1].x), -60, 1e-9);
    const std::vector<Polygon> end = with_points(flat.fills(kBody), 6);
    ASSERT_EQ(end.size(), 1u);
    EXPECT_NEAR(hi(end[0].x), -60, 1e-9);
    EXPECT_NEAR(lo(end[0].x), -71, 1e-9);
    EXPECT_EQ(flat.fills(13).size(), 2u);

    // a quarter turn clockwise: +x goes to -y
    const Records down = head_and_nut(kPi / 2);
    hexes = with_points(down.fills(kBody), 8);
    ASSERT_EQ(hexes.size(), 2u);
    EXPECT_NEAR(hi(hexes[0].y), -4, 1e-6);
    EXPECT_NEAR(lo(hexes[0].y), -16, 1e-6);
    EXPECT_NEAR(lo(hexes[1].y), 44, 1e-6);
    EXPECT_NEAR(hi(hexes[1].y), 60, 1e-6);
}

}  // namespace BRACKET_TEST_FILE_ID
