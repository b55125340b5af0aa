// Progress bars, the saved rectangle, the busy animation on the platform's idle ticks and the deadline,
// checked through recording drawing hooks.
#include "kit_mem.h"

#include "plat_headless.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

namespace {
// Replaces the drawing hooks with recorders and checks progress bars, the busy animation, the
// deadline and the sand clock by the exact list of drawing calls they make. The hooks append one
// text line per call to g_ops, which is global because the hooks capture nothing. Tests clear it
// just before the step they examine, so indexes into it count from that step. Time comes from a
// virtual clock starting at 0 that moves only when a test advances it, which makes the animation
// steps repeatable.
std::vector<std::string> g_ops;

void rec(const std::string &s) { g_ops.push_back(s); }
std::string xy(int a, int b, int c, int d) {
    return std::to_string(a) + "," + std::to_string(b) + "-" + std::to_string(c) + "," + std::to_string(d);
}

// The hook table is global, so it is saved whole before being overwritten and put back in
// TearDown, together with the real clock.
class Progress : public ::testing::Test {
  protected:
    Kit_Draw_Hooks saved;
    void SetUp() override {
        saved = Kit_Draw;
        g_ops.clear();
        Kit_Draw.fill_rect = [](int a, int b, int c, int d, int r, int g, int bl) {
            rec("fill " + xy(a, b, c, d) + " " + std::to_string(r) + "/" + std::to_string(g) + "/" + std::to_string(bl));
        };
        Kit_Draw.line = [](int a, int b, int c, int d, int r, int g, int bl) {
            rec("line " + xy(a, b, c, d) + " " + std::to_string(r) + "/" + std::to_string(g) + "/" + std::to_string(bl));
        };
        Kit_Draw.fill_background = [](int a, int b, int c, int d) { rec("bg " + xy(a, b, c, d)); };
        Kit_Draw.save_rect = [](int a, int b, int c, int d) { rec("save " + xy(a, b, c, d)); };
        Kit_Draw.restore_rect = [](int a, int b, int c, int d) { rec("restore " + xy(a, b, c, d)); };
        // Only the file name and source offset are recorded, as these tell which frame of the
        // picture was drawn.
        Kit_Draw.picture_frame = [](const char *f, int sx, int sy, int, int, int, int, int, int, int) {
            rec(std::string("pic ") + f + " " + std::to_string(sx) + "," + std::to_string(sy));
        };
        Kit_Draw.flush = [] { rec("flush"); };
        plat::headless::set_virtual_clock(true, 0);
    }
    void TearDown() override {
        Kit_Draw = saved;
        plat::headless::set_virtual_clock(false);
    }
};

TEST_F(Progress, SixSlotsAndClamping) {
    int slots[6];
    for (int &s : slots) s = Kit_Progress_Create(10, 10, 100, 0);
    EXPECT_EQ(slots[5], 5);
    // Six bars can exist at once; a seventh gets -1.
    EXPECT_EQ(Kit_Progress_Create(10, 10, 100, 0), -1);
    Kit_Progress_Set(0, -0.5);
    EXPECT_EQ(Kit_Progress_Filled(0), 0);
    Kit_Progress_Set(0, 1.7);
    EXPECT_EQ(Kit_Progress_Filled(0), 100);
    g_ops.clear();
    Kit_Progress_Set(0, 1.0);
    EXPECT_TRUE(g_ops.empty());   // same length draws nothing
    // Slot 9 does not exist, and both calls must simply tolerate that.
    Kit_Progress_Set(9, 0.5);
    Kit_Progress_Remove(9);
    for (int s : slots) Kit_Progress_Remove(s);
    EXPECT_EQ(Kit_Progress_Filled(0), -1);
}

TEST_F(Progress, GrowAndShrinkDrawTheColumnsAndTheEndLine) {
    int s = Kit_Progress_Create(100, 50, 100, 0);
    Kit_Progress_Set(s, 0.5);
    g_ops.clear();
    Kit_Progress_Set(s, 0.75);
    // Growing from 50 to 75 pixels draws just the new part, x 150 to 175: eight rows from y 50 to
    // 57, the black end line and one flush.
    ASSERT_EQ(g_ops.size(), 10u);
    EXPECT_EQ(g_ops[0], "line 150,50-175,50 32/96/192");
    EXPECT_EQ(g_ops[7], "line 150,57-175,57 32/64/128");
    EXPECT_EQ(g_ops[8], "line 175,50-175,57 0/0/0");
    EXPECT_EQ(g_ops[9], "flush");
    g_ops.clear();
    Kit_Progress_Set(s, 0.5);
    // Shrinking paints the given-up columns in the empty colour and then draws a new end line at
    // 150.
    EXPECT_EQ(g_ops[0], "fill 150,50-175,57 235/245/225");
    EXPECT_EQ(g_ops[1], "line 150,50-150,57 0/0/0");
    g_ops.clear();
    Kit_Progress_Remove(s);
    // The cleared area reaches one pixel beyond the bar on each side, so the border goes too.
    EXPECT_EQ(g_ops, (std::vector<std::string>{"bg 99,49-201,58"}));
}

TEST_F(Progress, FramedBarSavesAndRestoresItsPanel) {
    int s = Kit_Progress_Create(100, 50, 100, 1);
    EXPECT_EQ(g_ops[0], "save 90,40-220,78");
    Kit_Progress_Set_Delay(s, 0.2);
    Kit_Progress_Set(s, 0.1);
    g_ops.clear();
    Kit_Progress_Remove(s);
    // A framed bar gives back the saved rectangle instead of painting background over what was
    // there.
    EXPECT_EQ(g_ops, (std::vector<std::string>{"restore 90,40-220,78"}));
}

// The animation's dark dot walks round its circle: frame 0 at the top, frame 1 one twelfth of a
// turn clockwise. It moves on the platform's idle ticks (here the virtual clock) every 100 ms.
TEST_F(Progress, BusyAnimationAdvancesOnIdleTicksAndStopsAtOnce) {
    Kit_Busy_Stop();   // not running: nothing happens
    EXPECT_TRUE(g_ops.empty());
    const std::string dark = " 32/64/128";
    // Finds the first recorded fill in the dark colour, or an empty string if no frame was drawn.
    auto dark_dot = [&] {
        for (const std::string &op : g_ops)
            if (op.size() > dark.size() && op.compare(op.size() - dark.size(), dark.size(), dark) == 0) return op;
        return std::string();
    };
    Kit_Busy_Start(-1, -1);
    EXPECT_EQ(g_ops[0], "save 599,471-682,554");
    EXPECT_EQ(dark_dot(), "fill 636,478-644,486" + dark);  // centre (640, 482): the top of the circle
    g_ops.clear();
    Kit_Busy_Tick();
    EXPECT_TRUE(g_ops.empty());   // its 100 ms have not passed
    plat::headless::advance_clock(60);
    EXPECT_TRUE(g_ops.empty());
    plat::headless::advance_clock(40);  // the idle tick draws the next frame
    // The dot's centre moves from (640, 482) to (655, 486). On a circle of radius 30, a turn of 30
    // degrees goes 15 to the right and about 4 down.
    EXPECT_EQ(dark_dot(), "fill 651,482-659,490" + dark);
    g_ops.clear();
    Kit_Busy_Stop();
    EXPECT_EQ(g_ops, (std::vector<std::string>{"restore 599,471-682,554", "flush"}));
    EXPECT_EQ(Kit_Busy_Running(), 0);
    g_ops.clear();
    plat::headless::advance_clock(500);  // stopped: no more frames
    EXPECT_TRUE(g_ops.empty());
}

TEST_F(Progress, DeadlineAndSandClock) {
    Kit_Set_Deadline(1.0);
    EXPECT_EQ(Kit_Deadline_Passed(), 0);
    plat::headless::advance_clock(1000);
    EXPECT_EQ(Kit_Deadline_Passed(), 1);
    Kit_Sandclock_Start(5, 5, 7);
    Kit_Sandclock_Tick();
    Kit_Sandclock_Tick();   // within 50 ms: no second frame
    plat::headless::advance_clock(50);
    Kit_Sandclock_Tick();
    std::vector<std::string> pics;
    for (auto &o : g_ops)
        if (o.rfind("pic", 0) == 0) pics.push_back(o);
    // Three ticks give two pictures, the second taken 31 pixels further right in the same file.
    EXPECT_EQ(pics, (std::vector<std::string>{"pic animsandclock.bmp 0,0", "pic animsandclock.bmp 31,0"}));
}
} // namespace

}  // namespace BRACKET_TEST_FILE_ID
