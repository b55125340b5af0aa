// Shape writers of the output-list sketches, read back as plot records: weld and radius marks
// (labels, anchors, leader lengths, triangles), thresholds below which nothing at all is written,
// the quarter-turn snap of the point turning, fills without edges, fillets and the arc points.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "plot_records_test.h"
#include "sketch_internal.h"
#include "sketch_plot.h"
#include "num_constants.h"

namespace BRACKET_TEST_FILE_ID {

namespace {

using plot_records::Record;
using plot_records::Records;

std::vector<int> codes(const Records &r) {
    std::vector<int> out;
    for (const Record &c : r.all)
        if (c.code != 0 && c.code != -1) out.push_back(c.code);
    return out;
}

// The records after the block head (what the sketch itself wrote).
std::string body(const Records &r) {
    const size_t head = r.raw.find('\n', r.raw.find("-1\n") + 3);
    return r.raw.substr(head + 1);
}

const Record *first(const Records &r, int code) {
    for (const Record &c : r.all)
        if (c.code == code) return &c;
    return nullptr;
}

int balance(const Records &r) { return static_cast<int>(r.with(30).size()) - static_cast<int>(r.with(31).size()); }

}  // namespace

TEST(SketchWeldMark, LabelAnchorAndKneeByOrientation) {
    // unit 10: u = 1 model unit; the knee of a one-sided mark is (x +- u, y - u) below, (x +- u, y + 2u) above
    struct Case {
        int orientation;
        double kx, ky;
        int code;
    } cases[] = {{0, 51, 49, 225}, {1, 49, 49, 201}, {2, 49, 52, 201}, {3, 51, 52, 225}};
    for (const Case &c : cases) {
        const Records r = plot_records::draw([&](FILE *) { Sketch_Weld_Mark(50, 50, 5, c.orientation, 10, 2, 1, 0); });
        const Record *t = first(r, 9);
        ASSERT_NE(t, nullptr) << c.orientation;
        EXPECT_EQ(t->text, "a5");
        EXPECT_DOUBLE_EQ(t->values[0], c.kx) << c.orientation;
        EXPECT_DOUBLE_EQ(t->values[1], c.ky) << c.orientation;
        EXPECT_EQ(static_cast<int>(t->values[4]), c.code) << c.orientation;
        EXPECT_EQ(balance(r), 0);
        // one filled weld triangle in pattern 64 with its three outline lines
        ASSERT_EQ(r.with(18).size(), 1u);
        EXPECT_EQ(r.with(18)[0].fill, 64);
    }
}

// The side of its anchor a text of list code c runs to: +1 from a left end, -1 from a right end,
// 0 when centred.
int run_of_anchor(int c) {
    const int h = (c - 200) / 8;
    return h >= 3 ? 1 : h == 0 ? -1 : 0;
}

TEST(SketchWeldMark, LabelRunsFromTheKneeAwayFromTheWeld) {
    // a label running back from the knee lies over the leader down to the weld and over what
    // the weld joins; it belongs along the horizontal leader, on the far side of the knee
    struct Case {
        int orientation;
        int side;  // the side of the weld the knee lies on
    } cases[] = {{0, 1}, {1, -1}, {2, -1}, {3, 1}};
    for (const Case &c : cases)
        for (int kind = 0; kind < 2; ++kind) {
            const Records r = plot_records::draw([&](FILE *) {
                if (kind == 0)
                    Sketch_Weld_Mark(50, 50, 4, c.orientation, 10, 2, 1, 0);
                else
                    Sketch_Weld_Mark_Double(50, 50, 4, c.orientation, 10, 2, 1, 0);
            });
            const Record *t = first(r, 9);
            ASSERT_NE(t, nullptr);
            const std::vector<Record> lines = r.with(1);
            ASSERT_GE(lines.size(), 2u);
            const double knee_x = lines[0].values[2], end_x = lines[1].values[2];
            EXPECT_DOUBLE_EQ(knee_x, 50 + c.side) << c.orientation << " " << kind;
            EXPECT_DOUBLE_EQ(t->values[0], knee_x) << c.orientation << " " << kind;
            EXPECT_EQ(run_of_anchor(static_cast<int>(t->values[4])), c.side) << c.orientation << " " << kind;
            EXPECT_GT((end_x - knee_x) * c.side, 0) << c.orientation << " " << kind;
            if (kind == 1) continue;
            // one triangle: the label stands on the leader (its bottom at the knee), clear of the
            // triangle hanging below it
            EXPECT_EQ(static_cast<int>(t->values[4]) & 7, 1) << c.orientation;
            const std::vector<plot_records::Polygon> tri = r.fills(2);
            ASSERT_EQ(tri.size(), 1u);
            EXPECT_LE(tri[0].max_y(), t->values[1]) << c.orientation;
        }
}

TEST(SketchWeldMark, LeaderGrowsForTwoDigitThroats) {
    // the horizontal leader K-E is the second line: 5u up to 9.45, 6u beyond (u = 2 for unit 20)
    struct Case {
        double a, length;
        const char *label;
    } cases[] = {{9.4, 10, "a9"}, {9.5, 12, "a10"}};
    for (const Case &c : cases) {
        const Records r = plot_records::draw([&](FILE *) { Sketch_Weld_Mark(0, 0, c.a, 0, 20, 2, 1, 0); });
        const std::vector<Record> lines = r.with(1);
        ASSERT_GE(lines.size(), 2u);
        EXPECT_NEAR(lines[1].values[2] - lines[1].values[0], c.length, 1e-9) << c.a;
        EXPECT_NEAR(lines[1].values[1], lines[1].values[3], 1e-12);
        EXPECT_TRUE(r.has_text(c.label)) << c.a;
    }
}

TEST(SketchWeldMark, NegativeLineRecordLeavesTheLabelAlone) {
    const Records r = plot_records::draw([](FILE *) { Sketch_Weld_Mark(10, 10, 5, 1, 10, 2, -1, 0); });
    EXPECT_NE(r.raw.find(" 38 0   0\n"), std::string::npos);
    EXPECT_EQ(codes(r), (std::vector<int>{30, 52, 38, 50, 9, 31, 53}));
    EXPECT_EQ(first(r, 9)->text, "a5");
}

TEST(SketchWeldMark, BelowTheThresholdsNothingAtAll) {
    const auto empty = [](auto fn) { return body(plot_records::draw([&](FILE *) { fn(); })); };
    EXPECT_EQ(empty([] { Sketch_Weld_Mark(0, 0, 0.0009, 0, 10, 2, 1, 0); }), "");
    EXPECT_EQ(empty([] { Sketch_Weld_Mark_Double(0, 0, 0, 0, 10, 2, 1, 0); }), "");
    EXPECT_EQ(empty([] { Sketch_Radius_Mark(0, 0, 0, 2, 10, 0, 0, 0); }), "");
    EXPECT_EQ(empty([] { Sketch_Fillet(0, 0, 0.0009, 0, 1, 2, 1, 0); }), "");
    EXPECT_EQ(empty([] { Sketch_Fillet_Quadrant(0, 0, 5, 4, 2, 1, 0); }), "");
    EXPECT_EQ(empty([] { Sketch_Fillet_Quadrant(0, 0, 5, -1, 2, 1, 0); }), "");
    EXPECT_EQ(empty([] { _Sketch_Circle_Polygon(2, 34, 1, 0, 0, 0.09, 0); }), "");
    EXPECT_EQ(empty([] { _Sketch_Hexagon(2, 34, 1, 0, 0, 0.09, 0); }), "");
    EXPECT_EQ(empty([] { Sketch_Circle(0, 0, 0.1, 2, 34, 1, 0); }), "");
    EXPECT_EQ(empty([] { Sketch_Slotted_Hole(0, 0, 5, 4, 0, 2, 34, 1, 0); }), "");
}

TEST(SketchWeldMark, DoubleMarkCoversBothSidesOfTheLeader) {
    // orientation 0, u = 1: K = (1, -2), E = (6, -2); triangles from E back by 2u
    const Records r = plot_records::draw([](FILE *) { Sketch_Weld_Mark_Double(0, 0, 5, 0, 10, 2, 1, 0); });
    const std::vector<plot_records::Polygon> tri = r.fills(2);
    ASSERT_EQ(tri.size(), 2u);
    EXPECT_DOUBLE_EQ(tri[0].min_y(), -4);
    EXPECT_DOUBLE_EQ(tri[0].max_y(), -2);
    EXPECT_DOUBLE_EQ(tri[1].min_y(), -4);
    EXPECT_DOUBLE_EQ(tri[1].max_y(), 0);
    EXPECT_DOUBLE_EQ(tri[1].x[0], 6);
    EXPECT_DOUBLE_EQ(tri[1].x[1], 4);
    EXPECT_EQ(balance(r), 0);
    // the callers' name for a flange welded on both faces is the same mark
    const Records open = plot_records::draw([](FILE *) { Sketch_Weld_Mark_Open(0, 0, 5, 0, 10, 2, 1, 0); });
    EXPECT_EQ(open.raw, r.raw);
}

TEST(SketchRadiusMark, LabelAtTheKneeWithoutLeader) {
    // unit 10: u = 1; orientation 2 puts "r12" at (x - u, y + 2u), anchored (2, 1)
    const Records r = plot_records::draw([](FILE *) { Sketch_Radius_Mark(20, 30, 12.4, 2, 10, 0, 0, 5); });
    const Record *t = first(r, 9);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->text, "r12");
    EXPECT_DOUBLE_EQ(t->values[0], 19);
    EXPECT_DOUBLE_EQ(t->values[1], 32);
    EXPECT_EQ(static_cast<int>(t->values[4]), 228);
    EXPECT_TRUE(r.with(1).empty());
    EXPECT_EQ(t->slot, 0);
}

TEST(SketchMarks, CircleAndHexagonCorners) {
    const Records c = plot_records::draw([](FILE *) { _Sketch_Circle_Polygon(2, 34, 1, 10, 20, 0.1, 0); });
    ASSERT_EQ(c.with(18).size(), 1u);
    const Record p = c.with(18)[0];
    EXPECT_EQ(p.values[0], 16);
    EXPECT_DOUBLE_EQ(p.values[1], 10);
    EXPECT_DOUBLE_EQ(p.values[2], 20.1);
    EXPECT_EQ(p.fill, 34);
    EXPECT_EQ(c.with(1).size(), 16u);  // the closed outline

    const Records h = plot_records::draw([](FILE *) { _Sketch_Hexagon(2, 34, 1, 0, 0, 10, 0); });
    ASSERT_EQ(h.with(18).size(), 1u);
    const std::vector<double> v = h.with(18)[0].values;
    EXPECT_EQ(v[0], 6);
    EXPECT_NEAR(v[3], 8.660254, 1e-6);
    EXPECT_NEAR(v[4], 5, 1e-6);
    EXPECT_NEAR(v[7], 0, 1e-6);
    EXPECT_NEAR(v[8], -10, 1e-6);
}

TEST(SketchPoints, QuarterTurnSnapsWithinAThousandth) {
    double xs[4] = {101, 0, 0, 0}, ys[4] = {50, 0, 0, 0};
    _Sketch_Rotate4(xs, ys, 100, 50, 1.5705);
    EXPECT_EQ(xs[0], 100 + 6.123233995736766e-17);
    EXPECT_EQ(ys[0], 49);
    // 0.0012 away from pi/2: that angle's own sine and cosine
    double x2[4] = {101, 0, 0, 0}, y2[4] = {50, 0, 0, 0};
    _Sketch_Rotate4(x2, y2, 100, 50, 1.5720);
    EXPECT_EQ(x2[0], 100 + std::cos(1.5720));
    EXPECT_EQ(y2[0], 50 - std::sin(1.5720));
    // -pi/2 is not reduced to a turn and not snapped
    double x3 = 1, y3 = 0;
    _Sketch_Rotate1(&x3, &y3, 0, 0, -1.5705);
    EXPECT_EQ(x3, std::cos(-1.5705));
    // the second snap set leaves points alone below 0.001 and snaps 2 pi
    double x4 = 3, y4 = 4;
    _Sketch_Rotate1_Full(&x4, &y4, 0, 0, 0.0009);
    EXPECT_EQ(x4, 3);
    EXPECT_EQ(y4, 4);
    _Sketch_Rotate1_Full(&x4, &y4, 0, 0, 6.2835);
    EXPECT_EQ(y4, 4 - 3 * std::sin(2 * kPi));
    double xn[2] = {1, 2}, yn[2] = {0, 0};
    _Sketch_Rotate_N(0, 0, xn, yn, 0, 1.0);  // no points: nothing
    EXPECT_EQ(xn[0], 1);
    _Sketch_Rotate_N(0, 0, xn, yn, 2, 3.1410);
    EXPECT_EQ(xn[1], -2);
    EXPECT_EQ(yn[1], -2 * std::sin(kPi));
}

TEST(SketchPoints, ArcPointsAndTheirOrder) {
    double xs[3], ys[3];
    Sketch_Arc_Points(0, 0, 10, 20, xs, ys, 0, 1, -1);  // one point, nothing to reverse
    EXPECT_NEAR(xs[0], 10 * std::sin(kPi / 4), 1e-12);
    EXPECT_NEAR(ys[0], -20 * std::cos(kPi / 4), 1e-12);
    Sketch_Arc_Points(0, 0, 10, 10, xs, ys, 0, 3, -1);
    EXPECT_NEAR(xs[0], 10 * std::sin(3 * kPi / 8), 1e-12);
    EXPECT_NEAR(xs[2], 10 * std::sin(kPi / 8), 1e-12);
    _Sketch_Arc_Points3(xs, ys, 0, 0, 0, 10, 10, 1);  // 22.5, 45, 67.5 degrees
    EXPECT_NEAR(xs[1], 7.0710678118654755, 1e-12);
    EXPECT_NEAR(xs[2], 10 * std::sin(3 * kPi / 8), 1e-12);
    _Sketch_Arc_Points3(xs, ys, 0, 0, 0, 10, 10, -1);
    EXPECT_NEAR(xs[0], 10 * std::sin(3 * kPi / 8), 1e-12);
}

TEST(SketchPolygon, FillAndEdgesSwitchedSeparately) {
    const double xs[3] = {0, 10, 0}, ys[3] = {0, 0, 10};
    // negative edge colour: the fill only
    const Records f = plot_records::draw([&](FILE *) { Sketch_Polygon(3, xs, ys, 2, 34, -1, 1); });
    EXPECT_EQ(codes(f), (std::vector<int>{30, 52, 50, 20, 18, 31, 53}));
    // negative fill: three edges, each a group of its own with its line record
    const Records e = plot_records::draw([&](FILE *) { Sketch_Polygon(3, xs, ys, -1, 34, 0, 3); });
    EXPECT_TRUE(e.with(18).empty());
    EXPECT_EQ(e.with(1).size(), 3u);
    EXPECT_EQ(e.count(4, 3), 3);
    EXPECT_EQ(balance(e), 0);
    // the edge that closes the outline runs from the last corner back to the first
    EXPECT_EQ(e.with(1)[2].values, (std::vector<double>{0, 10, 0, 0}));
}

TEST(SketchPolygon, StripsRectanglesAndTurnedRectangles) {
    // a horizontal segment shifted by half the height either way is a strip across it; both
    // shifts give a parallelogram
    const Records s = plot_records::draw([](FILE *) { Sketch_Thick_Segment(0, 5, 10, 5, 0, 2, 2, 34, 1, 0); });
    ASSERT_EQ(s.with(18).size(), 1u);
    EXPECT_EQ(s.with(18)[0].values, (std::vector<double>{4, 0, 4, 10, 4, 10, 6, 0, 6}));
    const Records p = plot_records::draw([](FILE *) { Sketch_Thick_Segment(0, 0, 0, 10, 2, 2, 2, 34, 1, 0); });
    EXPECT_EQ(p.with(18)[0].values, (std::vector<double>{4, -1, -1, -1, 9, 1, 11, 1, 1}));
    const Records r = plot_records::draw([](FILE *) { Sketch_Rectangle(1, 2, 3, 4, 2, 34, 1, 0); });
    EXPECT_EQ(r.with(18)[0].values, (std::vector<double>{4, 1, 2, 1, 4, 3, 4, 3, 2}));
    EXPECT_EQ(r.with(1).size(), 4u);
    // turned by a quarter: the 4 x 2 rectangle stands 2 x 4; the outline keeps the current line style
    const Records t =
        plot_records::draw([](FILE *) { Sketch_Rotated_Rectangle(0, 0, 4, 2, 1.5708, 2, 34, 1, 0); });
    ASSERT_EQ(t.fills(2).size(), 1u);
    EXPECT_NEAR(t.fills(2)[0].width(), 2, 1e-9);
    EXPECT_NEAR(t.fills(2)[0].height(), 4, 1e-9);
    EXPECT_EQ(t.with(1).size(), 4u);
    EXPECT_TRUE(t.with(4).empty());
    // negative fill colour: the fill record is still written, but no polygon
    const Records n =
        plot_records::draw([](FILE *) { Sketch_Rotated_Rectangle(0, 0, 4, 2, 0, -1, 34, 1, 0); });
    EXPECT_TRUE(n.with(18).empty());
    EXPECT_EQ(n.with(20).size(), 1u);
}

TEST(SketchFillet, QuadrantLegs) {
    // quadrant 0: legs along +x and -y; 3: along +y and +x
    struct Case {
        int q;
        double x1, y1, x2, y2;
    } cases[] = {{0, 5, 0, 0, -5}, {1, 0, -5, -5, 0}, {2, -5, 0, 0, 5}, {3, 0, 5, 5, 0}};
    for (const Case &c : cases) {
        const Records r = plot_records::draw([&](FILE *) { Sketch_Fillet_Quadrant(0, 0, 5, c.q, 2, 1, 0); });
        ASSERT_EQ(r.with(18).size(), 1u);
        const std::vector<double> v = r.with(18)[0].values;
        EXPECT_EQ(v, (std::vector<double>{3, 0, 0, c.x1, c.y1, c.x2, c.y2})) << c.q;
        EXPECT_EQ(r.with(18)[0].fill, 64);
        EXPECT_EQ(r.with(1).size(), 3u);
    }
    // without a line record only the filled triangle
    const Records r = plot_records::draw([](FILE *) { Sketch_Fillet(0, 0, 5, 0, 1, 2, -1, 0); });
    EXPECT_TRUE(r.with(1).empty());
    EXPECT_EQ(r.with(18).size(), 1u);
}

TEST(SketchWeldTriangle, RightAngleAtTheSecondCorner) {
    // orientation 0: P1 = (x - r, y), P2 = (x - r, y + t); 2: (x + r, y), (x + r, y - t)
    struct Case {
        int orientation;
        double p1x, p2y;
    } cases[] = {{0, -4, 3}, {1, 4, 3}, {2, 4, -3}, {3, -4, -3}};
    for (const Case &c : cases) {
        const Records r = plot_records::draw([&](FILE *) { _Sketch_Weld_Triangle(c.orientation, 2, 0, 0, 0, 4, 3, 0); });
        const std::vector<double> v = r.with(18)[0].values;
        EXPECT_EQ(v, (std::vector<double>{3, 0, 0, c.p1x, 0, c.p1x, c.p2y})) << c.orientation;
        EXPECT_EQ(r.count(4, 1), 3);
    }
    // a half turn about the corner
    const Records r = plot_records::draw([](FILE *) { _Sketch_Weld_Triangle(0, 2, 0, 0, 0, 4, 3, 3.1412); });
    const std::vector<double> v = r.with(18)[0].values;
    EXPECT_NEAR(v[3], 4, 1e-12);
    EXPECT_NEAR(v[6], -3, 1e-12);
}

TEST(SketchMarks, SlotsPolygonsAndOutlinesWithoutCaller) {
    // slot: half circles of radius 5 about (+-10, 0) joined by straight edges, 18 points
    const Records s = plot_records::draw([](FILE *) { Sketch_Slotted_Hole(50, 50, 5, 20, 0, 2, 34, 1, 0); });
    ASSERT_EQ(s.fills(2).size(), 1u);
    const plot_records::Polygon slot = s.fills(2)[0];
    EXPECT_EQ(slot.x.size(), 18u);
    EXPECT_NEAR(slot.width(), 30, 1e-9);
    EXPECT_NEAR(slot.height(), 10, 1e-9);
    const Records t = plot_records::draw([](FILE *) { Sketch_Slotted_Hole(50, 50, 5, 20, 90, 2, 34, 1, 0); });
    EXPECT_NEAR(t.fills(2)[0].width(), 10, 1e-9);
    EXPECT_NEAR(t.fills(2)[0].height(), 30, 1e-9);
    // a regular polygon keeps to 64 corners
    const Records p = plot_records::draw([](FILE *) { Sketch_Regular_Polygon(0, 0, 10, 70, 2, 34, 1, 0); });
    EXPECT_EQ(p.with(18)[0].values[0], 64);
    EXPECT_EQ(p.with(1).size(), 64u);
    // the bolt's plan outline: three outlines, no fill, no dash record
    const Records o = plot_records::draw([](FILE *) { Sketch_Bolt_Plan_Outline(0, 0, 11, 17, 18.5, 1, 0); });
    EXPECT_TRUE(o.with(18).empty());
    EXPECT_TRUE(o.with(38).empty());
    EXPECT_EQ(o.with(1).size(), 16u + 6u + 16u);
}

}  // namespace BRACKET_TEST_FILE_ID
