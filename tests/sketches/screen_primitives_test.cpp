// The shape drawers of the screen sketches, read back from the headless draw-op log: the calls
// each drawer makes, the turning of points, the bolt figures, and that every drawer gives the
// caller's colour back and never selects a "none" colour.
#include "screen_log.h"
#include "screen_pic.h"
#include "screen_pic_internal.h"
#include "num_constants.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace BRACKET_TEST_FILE_ID {

using namespace screen_test;

namespace {

struct Call_Case {
    const char *name;
    std::function<void()> draw;
    std::vector<std::string> expected;
};

TEST(ScreenPrimitives, CallListsOfTheDrawers) {
    const std::vector<Call_Case> cases = {
        {"fillet quadrant 3",
         [] { ScreenPic_Fillet_Quadrant(100, 100, 10, 3, kFill, 1, kEdge); },
         {"pxFgc fill", "pxFill 3 100 100 100 110 110 100", "pxFgc edge", "pxTkLn 100 100 100 110 1",
          "pxTkLn 100 100 110 100 1", "pxTkLn 100 110 110 100 1", "pxFgc caller"}},
        {"fillet quadrant 0 legs right and up",
         [] { ScreenPic_Fillet_Quadrant(50, 50, 8, 0, kFill, -1, kEdge); },
         {"pxFgc fill", "pxFill 3 50 50 58 50 50 42", "pxFgc caller"}},
        {"fillet quadrant 4 draws nothing", [] { ScreenPic_Fillet_Quadrant(100, 100, 10, 4, kFill, 1, kEdge); }, {}},
        {"polygon without fill: three edges of width 2",
         [] {
             const int xs[3] = {0, 10, 0}, ys[3] = {0, 0, 10};
             ScreenPic_Polygon(3, xs, ys, -1, 2, kEdge);
         },
         {"pxFgc edge", "pxTkLn 0 0 10 0 2", "pxTkLn 10 0 0 10 2", "pxTkLn 0 10 0 0 2", "pxFgc caller"}},
        {"polygon with edge colour -1 fills only",
         [] {
             const int xs[3] = {0, 10, 0}, ys[3] = {0, 0, 10};
             ScreenPic_Polygon(3, xs, ys, kFill, 1, -1);
         },
         {"pxFgc fill", "pxFill 3 0 0 10 0 0 10", "pxFgc caller"}},
        {"rectangle with edge width -1 fills only",
         [] { ScreenPic_Filled_Rect(10, 20, 30, 40, kFill, -1, kEdge); },
         {"pxFgc fill", "pxFill 4 10 20 10 40 30 40 30 20", "pxFgc caller"}},
        {"rectangle with fill -1 draws the four edges",
         [] { ScreenPic_Filled_Rect(10, 20, 30, 40, -1, 1, kEdge); },
         {"pxFgc edge", "pxTkLn 10 20 10 40 1", "pxTkLn 10 40 30 40 1", "pxTkLn 30 40 30 20 1",
          "pxTkLn 30 20 10 20 1", "pxFgc caller"}},
        {"thick line of width 0 still draws",
         [] { ScreenPic_Thick_Line(1, 2, 3, 4, kEdge, 0); },
         {"pxFgc edge", "pxTkLn 1 2 3 4 0", "pxFgc caller"}},
        {"thick line of width -1 draws nothing", [] { ScreenPic_Thick_Line(1, 2, 3, 4, kEdge, -1); }, {}},
        {"thick line in colour -1 draws nothing", [] { ScreenPic_Thick_Line(1, 2, 3, 4, -1, 2); }, {}},
        {"turned rectangle at 90 degrees",
         [] { ScreenPic_Rotated_Rectangle(100, 100, 20, 10, kPi / 2, kFill, -1, -1); },
         {"pxFgc fill", "pxFill 4 105 90 95 90 95 110 105 110", "pxFgc caller"}},
        {"weld triangle with the right angle beside P0",
         [] { ScreenPic_Weld_Triangle(50, 50, 10, 6, 0.0, 1, kFill, kEdge); },
         {"pxFgc fill", "pxFill 3 50 50 40 56 40 50", "pxFgc edge", "pxTkLn 50 50 40 56 1",
          "pxTkLn 40 56 40 50 1", "pxTkLn 40 50 50 50 1", "pxFgc caller"}},
        // a "none" colour of the weld triangle leaves out what it controls
        {"weld triangle without fill",
         [] { ScreenPic_Weld_Triangle(50, 50, 10, 6, 0.0, 0, -1, kEdge); },
         {"pxFgc edge", "pxTkLn 50 50 40 56 1", "pxTkLn 40 56 50 56 1", "pxTkLn 50 56 50 50 1", "pxFgc caller"}},
        {"weld triangle without edges",
         [] { ScreenPic_Weld_Triangle(50, 50, 10, 6, 0.0, 0, kFill, -1); },
         {"pxFgc fill", "pxFill 3 50 50 40 56 50 56", "pxFgc caller"}},
        {"bolt end of length -5 reaches up",
         [] { ScreenPic_Bolt_End(100, 100, 20, -5, 1, kFill, 0, kEdge); },
         {"pxFgc fill", "pxFill 6 90 100 90 95 93 92 107 92 110 95 110 100", "pxFgc edge",
          "pxTkLn 90 100 90 95 1", "pxTkLn 90 95 93 92 1", "pxTkLn 93 92 107 92 1", "pxTkLn 107 92 110 95 1",
          "pxTkLn 110 95 110 100 1", "pxTkLn 110 100 90 100 1", "pxFgc caller"}},
        {"horizontal bolt end edged in the fill colour by a negative switch",
         [] { ScreenPic_Bolt_End(100, 100, 20, 5, 0, kFill, -1, kEdge); },
         {"pxFgc fill", "pxFill 6 100 90 95 90 92 93 92 107 95 110 100 110", "pxFgc fill",
          "pxTkLn 100 90 95 90 1", "pxTkLn 95 90 92 93 1", "pxTkLn 92 93 92 107 1", "pxTkLn 92 107 95 110 1",
          "pxTkLn 95 110 100 110 1", "pxTkLn 100 110 100 90 1", "pxFgc caller"}},
        {"bolt in orientation 5 draws nothing",
         [] { ScreenPic_Bolt_Side_View(100, 100, 100, 120, 4, 8, 10, 10, 2, 2, 9, 5, kFill, 0, kEdge); },
         {}},
        {"circle of radius 0 draws nothing", [] { ScreenPic_Circle(10, 10, 0, kFill, 1, kEdge); }, {}},
    };
    for (const auto &c : cases) {
        begin();
        c.draw();
        EXPECT_EQ(ops(), c.expected) << c.name;
        EXPECT_EQ(current_colour(), kCaller) << c.name;
    }
}

TEST(ScreenPrimitives, RotatePointsSnapsAxisAnglesOnly) {
    struct Case {
        double angle;
        int x, y;
    };
    // (110, 100) about (100, 100): 1.5705 is taken as pi/2; -pi/2 and 2 pi go through the
    // computed sine and cosine and still land on whole pixels after the rounding
    const Case cases[] = {{1.5705, 100, 90}, {-kPi / 2, 100, 110}, {kPi, 90, 100}, {2 * kPi, 110, 100},
                          {0.0005, 110, 100}, {kPi / 4, 107, 93}};
    for (const auto &c : cases) {
        int xs[1] = {110}, ys[1] = {100};
        ScreenPic_Rotate_Points(100, 100, xs, ys, 1, c.angle);
        EXPECT_EQ(xs[0], c.x) << c.angle;
        EXPECT_EQ(ys[0], c.y) << c.angle;
    }
    // a point below the centre goes to its right at 90 degrees (anticlockwise on the screen)
    int xs[2] = {100, 100}, ys[2] = {110, 100};
    ScreenPic_Rotate_Points(100, 100, xs, ys, 2, kPi / 2);
    EXPECT_EQ(xs[0], 110);
    EXPECT_EQ(ys[0], 100);
    EXPECT_EQ(xs[1], 100);
    ScreenPic_Rotate_Points(100, 100, xs, ys, 0, kPi / 2);  // no points: nothing to do
    EXPECT_EQ(xs[0], 110);
}

// ys of the polygon records (pxFill) in order
std::vector<std::vector<int>> fill_ys() {
    std::vector<std::vector<int>> v;
    for (const auto &op : ops_of("pxFill")) {
        std::vector<int> ys;
        for (std::size_t i = 2; i < op.args.size(); i += 2) ys.push_back(op.args[i]);
        v.push_back(ys);
    }
    return v;
}

TEST(ScreenPrimitives, BoltSideViewHeadUpThroughAClamp) {
    // clamp faces y 100 and 120 on the axis x 200; washers 2 thick, head and nut 10 high
    begin();
    ScreenPic_Bolt_Side_View(200, 100, 200, 120, 4, 8, 10, 10, 2, 2, 9, 1, kFill, 0, kEdge);
    auto rects = ops_of("pxRect");
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0].args, (std::vector<int>{196, 98, 204, 122}));  // shank between the washers' outer faces
    EXPECT_EQ(rects[0].colour, kFill);
    auto ys = fill_ys();
    ASSERT_EQ(ys.size(), 5u);                                      // washer, head, washer, end, nut
    EXPECT_EQ(ys[0], (std::vector<int>{100, 98, 98, 100}));        // head washer
    EXPECT_EQ(ys[1], (std::vector<int>{98, 90, 86, 86, 90, 98, 98, 98}));  // head: 8 straight, 4 chamfer
    EXPECT_EQ(ys[2], (std::vector<int>{120, 122, 122, 120}));      // nut washer
    EXPECT_EQ(ys[3], (std::vector<int>{132, 137, 138, 138, 137, 132}));    // end: 5 below 132 and its chamfer
    EXPECT_EQ(ys[4], (std::vector<int>{131, 124, 123, 123, 124, 131, 132, 132}));  // nut 1 + 7 + 1, inner face 123
    // the head's chamfer narrows it by 16/12 = 1 pixel on each side
    auto fills = ops_of("pxFill");
    EXPECT_EQ(fills[1].args[1], 192);
    EXPECT_EQ(fills[1].args[5], 193);
    // the shank's long sides in the edge colour
    auto lines = ops_of("pxTkLn");
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0].args, (std::vector<int>{196, 98, 196, 122, 1}));
    EXPECT_EQ(lines[0].colour, kEdge);
    EXPECT_EQ(lines[1].args, (std::vector<int>{204, 98, 204, 122, 1}));
    EXPECT_EQ(current_colour(), kCaller);
}

TEST(ScreenPrimitives, BoltSideViewOtherOrientations) {
    // head down: the head's outer face k beyond the washer, reaching k/5 into it
    begin();
    ScreenPic_Bolt_Side_View(200, 100, 200, 120, 4, 8, 10, 10, 2, 2, 9, 3, kFill, 0, kEdge);
    auto ys = fill_ys();
    ASSERT_EQ(ys.size(), 5u);
    EXPECT_EQ(ys[1], (std::vector<int>{128, 120, 120, 120, 120, 128, 132, 132}));
    EXPECT_EQ(ys[3], (std::vector<int>{88, 83, 82, 82, 83, 88}));  // the end reaches up from 88
    EXPECT_EQ(ys[4], (std::vector<int>{97, 90, 89, 89, 90, 97, 98, 98}));
    // head right: the shank from the nut washer to the head washer, the head to the right of x1 + wh
    begin();
    ScreenPic_Bolt_Side_View(300, 50, 280, 50, 4, 8, 10, 10, 2, 2, 9, 0, kFill, 0, kEdge);
    auto rects = ops_of("pxRect");
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0].args, (std::vector<int>{302, 46, 278, 54}));
    auto fills = ops_of("pxFill");
    ASSERT_EQ(fills.size(), 5u);
    EXPECT_EQ(fills[1].args[1], 302);   // head base at x1 + wh
    EXPECT_EQ(fills[1].args[5], 314);   // head end at x1 + wh + 8 + 4
    EXPECT_EQ(fills[3].args[3], 263);   // end reaches 5 left of the nut's face 268
    // head left
    begin();
    ScreenPic_Bolt_Side_View(300, 50, 280, 50, 4, 8, 10, 10, 2, 2, 9, 2, kFill, 0, kEdge);
    fills = ops_of("pxFill");
    ASSERT_EQ(fills.size(), 5u);
    EXPECT_EQ(fills[1].args[13], 268);  // head's outer face at x2 - wh - k
    EXPECT_EQ(fills[1].args[5], 280);   // it reaches k/5 into the washer
}

TEST(ScreenPrimitives, RotatedBoltAtZeroMatchesTheHorizontalFigure) {
    // angle 0: axis to the right from the head-side face (300, 50), nut side 20 back
    begin();
    ScreenPic_Rotated_Bolt(300, 50, 20, 4, 8, 10, 10, 2, 2, 9, 0.0, kFill, 0, kEdge);
    auto fills = ops_of("pxFill");
    ASSERT_EQ(fills.size(), 6u);  // shank, head washer, head, nut washer, end, nut
    EXPECT_EQ(fills[0].args, (std::vector<int>{4, 278, 46, 302, 46, 302, 54, 278, 54}));
    EXPECT_EQ(fills[2].args[1], 302);   // head base at the washer
    EXPECT_EQ(fills[2].args[5], 314);   // head points right
    EXPECT_EQ(fills[4].args[3], 263);   // end beyond the nut, pointing left
    EXPECT_EQ(fills[5].args[5], 269);   // nut from the washer's face 278 to the left, 1 + 7 + 1
    // turned by 90 degrees the head points up
    begin();
    ScreenPic_Rotated_Bolt(300, 50, 20, 4, 8, 10, 10, 2, 2, 9, kPi / 2, kFill, 0, kEdge);
    fills = ops_of("pxFill");
    ASSERT_EQ(fills.size(), 6u);
    int top = 1000;
    for (std::size_t i = 2; i < fills[2].args.size(); i += 2) top = std::min(top, fills[2].args[i]);
    EXPECT_EQ(top, 50 - 2 - 12);
    EXPECT_EQ(current_colour(), kCaller);
}

TEST(ScreenPrimitives, BoltPlanViewEdgesAndDottedHole) {
    // without a hole: washer edged black, hexagon grey, no line style change
    begin();
    ScreenPic_Bolt_Plan_View(100, 100, 0, 12, 18, kFill, kHole);
    auto fills = ops_of("pxFill");
    ASSERT_EQ(fills.size(), 2u);
    EXPECT_EQ(fills[0].args[0], 16);
    EXPECT_EQ(fills[0].args[1], 100);
    EXPECT_EQ(fills[0].args[2], 118);  // first corner straight below the centre
    EXPECT_EQ(fills[1].args[0], 6);
    auto lines = ops_of("pxTkLn");
    ASSERT_EQ(lines.size(), 22u);
    EXPECT_EQ(colour_name(lines[0].colour), "black");
    EXPECT_EQ(colour_name(lines[16].colour), "grey");
    EXPECT_TRUE(ops_of("pxSLn").empty());
    // with a hole the colours change places and the hole is dotted (style 4, then 0)
    begin();
    ScreenPic_Bolt_Plan_View(100, 100, 6, 12, 18, kFill, kHole);
    lines = ops_of("pxTkLn");
    ASSERT_EQ(lines.size(), 38u);
    EXPECT_EQ(colour_name(lines[0].colour), "grey");
    EXPECT_EQ(colour_name(lines[16].colour), "black");
    EXPECT_EQ(colour_name(lines[22].colour), "hole");
    auto log = ops();
    auto dotted = std::find(log.begin(), log.end(), "pxSLn 4");
    ASSERT_NE(dotted, log.end());
    EXPECT_EQ(log.back(), "pxSLn 0");
    EXPECT_EQ(ops_of("pxFill").size(), 2u);  // the hole is not filled
    // a hole without a colour: the hole draws nothing, the hexagon falls back to grey
    begin();
    ScreenPic_Bolt_Plan_View(100, 100, 6, 12, 18, kFill, -1);
    lines = ops_of("pxTkLn");
    EXPECT_EQ(lines.size(), 22u);
    EXPECT_EQ(colour_name(lines[16].colour), "grey");
}

// Every drawer on every path: the caller's colour comes back, a "none" colour is never
// selected (a negative number picks a system colour in the window library) and the line
// style ends at 0.
TEST(ScreenPrimitives, CallerColourRestoredAndNoneNeverSelected) {
    const int xs[4] = {0, 10, 10, 0}, ys[4] = {0, 0, 10, 10};
    const std::vector<std::pair<const char *, std::function<void(int, int, int)>>> drawers = {
        {"thick line", [](int, int w, int e) { ScreenPic_Thick_Line(0, 0, 5, 5, e, w); }},
        {"polygon", [&](int f, int w, int e) { ScreenPic_Polygon(4, xs, ys, f, w, e); }},
        {"polygon 8", [&](int f, int, int e) {
             const int x8[8] = {0, 1, 2, 3, 4, 5, 6, 7};
             ScreenPic_Polygon_8(x8, x8, f, e);
         }},
        {"rectangle", [](int f, int w, int e) { ScreenPic_Filled_Rect(1, 1, 9, 9, f, w, e); }},
        {"turned rectangle", [](int f, int w, int e) { ScreenPic_Rotated_Rectangle(50, 50, 10, 4, 0.3, f, w, e); }},
        {"circle", [](int f, int w, int e) { ScreenPic_Circle(50, 50, 7, f, w, e); }},
        {"hexagon", [](int f, int w, int e) { ScreenPic_Hexagon(50, 50, 7, f, w, e); }},
        {"fillet", [](int f, int w, int e) { ScreenPic_Fillet(50, 50, 7, 0.2, 1.0, f, w, e); }},
        {"fillet quadrant", [](int f, int w, int e) { ScreenPic_Fillet_Quadrant(50, 50, 7, 2, f, w, e); }},
        {"weld triangle", [](int f, int, int e) { ScreenPic_Weld_Triangle(50, 50, 5, 5, 0.5, 1, f, e); }},
        {"block", [](int f, int w, int e) { ScreenPic_Chamfered_Block(50, 50, 8, 2, 2, 16, 1, f, w, e); }},
        {"turned block", [](int f, int w, int e) { ScreenPic_Rotated_Chamfered_Block(50, 50, 8, 2, 2, 16, 1.0, f, w, e); }},
        {"bolt end", [](int f, int w, int e) { ScreenPic_Bolt_End(50, 50, 8, 4, 1, f, w, e); }},
        {"bolt side view", [](int f, int w, int e) {
             for (int o = -1; o <= 4; ++o) ScreenPic_Bolt_Side_View(50, 50, 50, 70, 4, 8, 10, 10, 2, 2, 9, o, f, w, e);
         }},
        {"turned bolt", [](int f, int w, int e) { ScreenPic_Rotated_Bolt(50, 50, 20, 4, 8, 10, 10, 2, 2, 9, 0.7, f, w, e); }},
        {"plan view", [](int f, int, int e) {
             ScreenPic_Bolt_Plan_View(50, 50, 5, 8, 12, f, e);
             ScreenPic_Bolt_Plan_View(50, 50, 0, 8, 12, f, e);
         }},
        {"early returns", [](int f, int w, int e) {
             ScreenPic_Fillet_Quadrant(50, 50, 7, 4, f, w, e);
             ScreenPic_Circle(50, 50, 0, f, w, e);
             ScreenPic_Hexagon(50, 50, -1, f, w, e);
             ScreenPic_Polygon(0, nullptr, nullptr, f, w, e);
         }},
    };
    // (fill, edge width or switch, edge colour)
    const int variants[][3] = {{kFill, 1, kEdge}, {-1, 1, kEdge}, {kFill, -1, kEdge}, {kFill, 1, -1}, {-1, -1, -1}};
    for (const auto &[name, draw] : drawers) {
        for (const auto &v : variants) {
            begin();
            draw(v[0], v[1], v[2]);
            EXPECT_EQ(current_colour(), kCaller) << name << " " << v[0] << " " << v[1] << " " << v[2];
            int style = 0;
            for (const auto &op : plat::draw_log()) {
                if (op.call == "pxFgc") {
                    EXPECT_GE(op.args[0], 0) << name << " " << v[0] << " " << v[1] << " " << v[2];
                }
                if (op.call == "pxSLn") style = op.args[0];
            }
            EXPECT_EQ(style, 0) << name;
        }
    }
}

}  // namespace

}  // namespace BRACKET_TEST_FILE_ID
