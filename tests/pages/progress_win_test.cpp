// Progress counter window: counters stepped and drawn as "n von m" with a bar filled in
// proportion, inactive counters, the window switch, and the wait window's status line.
#include "io_text.h"
#include "kit_mem.h"
#include "kit_text.h"
#include "msg_sink.h"
#include "plat_headless.h"
#include "plat_script.h"
#include "progress_win.h"
#include "svarea.h"
#include "vexowin.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <set>
#include <unistd.h>
#include <vector>
#include <cstring>
#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace {

struct ProgressWindow : ::testing::Test {
    void SetUp() override {
        plat::script_reset(1024, 768);
        SvArea_Close_All();
    }
    void TearDown() override {
        Msg_Progress_Close();
        Msg_Progress_Allow();
        SvArea_Close_All();
        plat::script_reset(1024, 768);
    }
    // The filled end of counter g's bar: the right edge of its first (bar-coloured) strip.
    int bar_end(int g) {
        SvArea_Record *r = SvArea_Get_Record(Msg_Progress_Area());
        int y = 30 + 47 * g + 9;
        for (SvArea_Node *n = r ? r->first : nullptr; n; n = n->next)
            if (n->kind == 11 && n->colour == Nearest_RGB_Color(0, 88, 176) && n->y == y) return n->x2;
        return -1;
    }
    bool has_text(const char *t) {
        SvArea_Record *r = SvArea_Get_Record(Msg_Progress_Area());
        for (SvArea_Node *n = r ? r->first : nullptr; n; n = n->next)
            if (n->kind == 1 && n->text && std::strcmp(n->text, t) == 0) return true;
        return false;
    }
};

TEST_F(ProgressWindow, CountersStepAndDraw) {
    Msg_Progress_Record d;
    Msg_Progress_Init_Record(&d, 2);
    std::snprintf(d.title, sizeof d.title, "%s", "Berechnung");
    std::snprintf(d.entries[0].label, sizeof d.entries[0].label, "%s", "Lastf\x84lle");
    std::snprintf(d.entries[1].label, sizeof d.entries[1].label, "%s", "Iterationen");
    d.entries[1].wording = 1;
    Msg_Progress_Open(&d);
    ASSERT_EQ(Msg_Progress_Is_Open(), 1);
    EXPECT_EQ(Msg_Progress_Width(), 200);  // width -1 opens 200 wide

    Msg_Progress_Step(0);  // maximum 0: the counter is inactive and does not step
    EXPECT_EQ(Msg_Progress_Get_Value(0), 0);
    Msg_Progress_Set_Max(0, 10);
    for (int i = 0; i < 3; ++i) Msg_Progress_Step(0);
    EXPECT_EQ(Msg_Progress_Get_Value(0), 3);
    EXPECT_TRUE(has_text("3 von 10"));
    // bar filled to 3/10 of W - 64 pixels, from x 22
    EXPECT_EQ(bar_end(0), (int)std::lround(0.3 * (200 - 64)) + 22);
    Msg_Progress_Set_Max(1, 4);
    Msg_Progress_Step_Text(1, "Schritt");
    EXPECT_TRUE(has_text("1 von maximal 4"));
    EXPECT_TRUE(has_text("Schritt"));
    Msg_Progress_Set_Value(0, 10);
    EXPECT_EQ(bar_end(0), 200 - 64 + 22);
    Msg_Progress_Clear(0);
    EXPECT_EQ(Msg_Progress_Get_Value(0), 0);
    EXPECT_EQ(bar_end(0), -1);  // inactive again: no bar
    EXPECT_EQ(Msg_Progress_Get_Value(7), -1);
    Msg_Progress_Close();
    EXPECT_EQ(Msg_Progress_Is_Open(), 0);
}

TEST_F(ProgressWindow, ForbiddenWindowDoesNotOpen) {
    Msg_Progress_Record d;
    Msg_Progress_Init_Record(&d, 1);
    Msg_Progress_Forbid();
    Msg_Progress_Open(&d);
    EXPECT_EQ(Msg_Progress_Is_Open(), 0);
    Msg_Progress_Allow();
    EXPECT_EQ(Msg_Progress_Is_Open(), 0);
}

TEST_F(ProgressWindow, WaitWindowShowsOnceAndRewritesItsStatus) {
    Msg_Wait_Update("vorher %d", 1);  // not shown yet: nothing
    EXPECT_EQ(Msg_Wait_Is_Shown(), 0);
    EXPECT_TRUE(plat::headless::boxes().empty());
    plat::clear_texts_drawn();
    Msg_Wait_Printf("Lastfall %d", 1);
    EXPECT_EQ(Msg_Wait_Is_Shown(), 1);
    Msg_Wait_Printf("Lastfall %d", 2);
    EXPECT_NE(plat::find_drawn_text("Lastfall 2"), nullptr);
    ASSERT_EQ(plat::headless::boxes().size(), 1u);  // one box only
    bool patience = false;
    for (const std::string &l : plat::headless::boxes()[0].lines)
        patience = patience || l == "................... Bitte etwas Geduld ...................";
    EXPECT_TRUE(patience);
    Msg_Wait_Close();
    EXPECT_EQ(Msg_Wait_Is_Shown(), 0);
}

// The wait window's busy animation runs on the platform's idle ticks: over 300 ms of the
// virtual clock the square beneath the message shows a new frame every 100 ms (read back from
// the headless screen and written as a PNG snapshot), and stops with the window.
TEST_F(ProgressWindow, WaitWindowAnimationMovesOnTheVirtualClock) {
    // the toolkit's screen hooks, for this test only
    Kit_Text_Hooks text = Kit_Text_Metrics;
    Kit_Draw_Hooks draw = Kit_Draw;
    Msg_Window_Hooks window = Msg_Window;
    Init_RFont();
    Msg_Wait_Printf("Berechnung");
    const int x = 1024 / 2 - 48, y = 768 / 2 - 62;
    auto square = [&] {
        std::string s;
        for (int yy = y; yy < y + 84; ++yy)
            for (int xx = x; xx < x + 84; ++xx) s += std::to_string(plat::pixel_rgb(xx, yy)) + ",";
        return s;
    };
    std::vector<std::string> frames{square()};
    for (int i = 0; i < 3; ++i) {
        plat::headless::advance_clock(100);
        frames.push_back(square());
    }
    std::set<std::string> distinct(frames.begin(), frames.end());
    EXPECT_EQ(distinct.size(), 4u);  // the first frame and three new ones
    std::string png = testing::TempDir() + "wait_window_" + std::to_string(getpid()) + ".png";
    EXPECT_TRUE(plat::snapshot_png(png.c_str()));
    std::remove(png.c_str());
    Msg_Wait_Close();
    std::string closed = square();
    plat::headless::advance_clock(300);
    EXPECT_EQ(square(), closed);  // stopped with the window
    Kit_Text_Metrics = text;
    Kit_Draw = draw;
    Msg_Window = window;
    Io_Mouse_Wheel_Hook = nullptr;
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
