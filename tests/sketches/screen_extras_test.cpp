// The screen drawers no page calls: thick segment, bolt plan outline, slotted hole and the arc
// points of a quarter ellipse, read back from the headless draw-op log.
#include "screen_log.h"
#include "screen_pic.h"

#include <gtest/gtest.h>

#include <functional>

namespace BRACKET_TEST_FILE_ID {

using namespace screen_test;

namespace {

TEST(ScreenExtras, CallListsOfTheDrawers) {
    struct Case {
        const char *name;
        std::function<void()> draw;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"thick segment",
         [] { ScreenPic_Thick_Segment(10, 10, 50, 10, 4, 6, kFill, -1, kEdge); },
         {"pxFgc fill", "pxFill 4 8 7 48 7 52 13 12 13", "pxFgc caller"}},
        {"plan outline with no radius draws nothing",
         [] { ScreenPic_Bolt_Plan_Outline(100, 100, 0, 0, 0, 1, kEdge); },
         {}},
        {"slot with r above L draws nothing", [] { ScreenPic_Slot(100, 100, 12, 10, 0, kFill, 1, kEdge); }, {}},
        {"slot with r 0 draws nothing", [] { ScreenPic_Slot(100, 100, 0, 10, 0, kFill, 1, kEdge); }, {}},
    };
    for (const auto &c : cases) {
        begin();
        c.draw();
        EXPECT_EQ(ops(), c.expected) << c.name;
        EXPECT_EQ(current_colour(), kCaller) << c.name;
    }
}

TEST(ScreenExtras, PlanOutlineIsUnfilledInOneColour) {
    begin();
    ScreenPic_Bolt_Plan_Outline(100, 100, 11, 17, 20, 2, kEdge);
    EXPECT_TRUE(ops_of("pxFill").empty());
    const auto lines = ops_of("pxTkLn");
    EXPECT_EQ(lines.size(), 16u + 6u + 16u);  // washer 16-gon, hexagon, hole 16-gon
    for (const auto &op : lines) EXPECT_EQ(op.args.back(), 2);
    EXPECT_EQ(current_colour(), kCaller);
}

TEST(ScreenExtras, SlotCornersAndTurning) {
    begin();
    ScreenPic_Slot(100, 100, 8, 40, 0, kFill, -1, kEdge);
    auto fills = ops_of("pxFill");
    ASSERT_EQ(fills.size(), 1u);
    ASSERT_EQ(fills[0].args.size(), 1u + 2 * 18);
    const std::vector<int> &a = fills[0].args;
    // first corner (x + L/2, y + r), ninth (x + L/2, y - r), tenth (x - L/2, y - r), last (x - L/2, y + r)
    EXPECT_EQ(a[1], 120);
    EXPECT_EQ(a[2], 108);
    EXPECT_EQ(a[17], 120);
    EXPECT_EQ(a[18], 92);
    EXPECT_EQ(a[19], 80);
    EXPECT_EQ(a[20], 92);
    EXPECT_EQ(a[35], 80);
    EXPECT_EQ(a[36], 108);

    begin();
    ScreenPic_Slot(100, 100, 8, 40, 90, kFill, -1, kEdge);
    fills = ops_of("pxFill");
    ASSERT_EQ(fills.size(), 1u);
    // turned by 90 degrees: (20, 8) -> (8, -20), truncated towards zero
    EXPECT_EQ(fills[0].args[1], 108);
    EXPECT_EQ(fills[0].args[2], 80);
}

TEST(ScreenExtras, ArcPointsFillSlotsAndReverse) {
    begin();
    int xs[3] = {-1, -1, -1}, ys[3] = {-1, -1, -1};
    ScreenPic_Arc_Points(0, 0, 100, 50, xs, ys, 0, 3, 1);
    // angles 22.5, 45 and 67.5 degrees
    EXPECT_EQ(xs[0], 38);
    EXPECT_EQ(ys[0], -46);
    EXPECT_EQ(xs[1], 71);
    EXPECT_EQ(ys[1], -35);
    EXPECT_EQ(xs[2], 92);
    EXPECT_EQ(ys[2], -19);
    int rx[3], ry[3];
    ScreenPic_Arc_Points(0, 0, 100, 50, rx, ry, 0, 3, -1);
    EXPECT_EQ(rx[0], xs[2]);
    EXPECT_EQ(ry[2], ys[0]);
    // k shifts the angle, never the slot; n <= 0 writes nothing
    int sx[1] = {7}, sy[1] = {7};
    ScreenPic_Arc_Points(0, 0, 100, 50, sx, sy, 1, 0, 1);
    EXPECT_EQ(sx[0], 7);
    ScreenPic_Arc_Points(0, 0, 100, 50, sx, sy, 1, 1, 1);
    EXPECT_EQ(sx[0], 100);  // (1 + 1) * 45 degrees = 90 degrees
    EXPECT_EQ(sy[0], 0);
    EXPECT_TRUE(ops().empty());
}

}  // namespace

}  // namespace BRACKET_TEST_FILE_ID
