// The frame's size callback and scripted time: "resize W H" makes the screen anew (with what the
// old one showed in its upper left part) before the program's callback sees the size, bad sizes
// are refused, and "wait MS" lets time pass on the virtual clock the way timed and unlimited
// waits see it.
#include "plat_script.h"
#include "vexowin.h"

#include <gtest/gtest.h>

#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace {

struct Seen {
    int calls = 0, w = 0, h = 0, npx = 0, npy = 0;
    unsigned corner = 0;
} g_seen;

int on_size(int w, int h) {
    ++g_seen.calls;
    g_seen.w = w, g_seen.h = h, g_seen.npx = NPIXEL_X, g_seen.npy = NPIXEL_Y;
    g_seen.corner = plat::pixel_rgb(w - 1, h - 1);  // readable: the surface already has the new size
    return 0;
}

struct Frame : ::testing::Test {
    void SetUp() override {
        plat::script_reset(300, 200);
        g_seen = {};
    }
    void TearDown() override { plat::script_reset(); }
};

TEST_F(Frame, ResizeMakesTheSurfaceAnewThenCallsTheCallback) {
    pxFgc(Plat_Rgb(255, 0, 0));
    pxRect(0, 0, 299, 199);
    NXESetSizeFct(on_size);
    ASSERT_EQ(plat::script_load("resize 640 480\nkey 13\n"), 0);
    EXPECT_EQ(getkeymask(), 1);  // a pending size change makes inner loops give up
    NXE_Message m;
    InitNXEMessage(&m);
    EXPECT_EQ(GetNXEMessage(MSG_KEY, &m), (int)MSG_KEY);
    EXPECT_EQ(getkey(), 13);
    EXPECT_EQ(g_seen.calls, 1);
    EXPECT_EQ(g_seen.w, 640);
    EXPECT_EQ(g_seen.h, 480);
    EXPECT_EQ(g_seen.npx, 640);
    EXPECT_EQ(g_seen.npy, 480);
    EXPECT_NE(g_seen.corner, 0xFF0000u);            // beyond the old size: the face colour
    EXPECT_EQ(plat::pixel_rgb(10, 10), 0xFF0000u);  // what the old surface showed stays until drawn anew

    // without a callback the surface still follows the size
    NXESetSizeFct(nullptr);
    ASSERT_EQ(plat::script_load("resize 320 240\nkey 13\n"), 0);
    EXPECT_EQ(getkey(), 13);
    EXPECT_EQ(NPIXEL_X, 320);
    EXPECT_EQ(NPIXEL_Y, 240);
    EXPECT_EQ(g_seen.calls, 1);
}

TEST_F(Frame, BadResizeAndWaitItemsAreRefused) {
    for (const char *item : {"resize 0 480", "resize 640", "resize -5 5", "resize 20000 10", "wait -1", "wait"}) {
        SCOPED_TRACE(item);
        EXPECT_EQ(plat::script_load(std::string("key 13\n") + item + "\n"), 2);
        EXPECT_EQ(plat::script_pending(), 0u);
    }
}

TEST_F(Frame, ScriptedTimePassesForTimedAndUnlimitedWaits) {
    struct Case {
        const char *script;
        const char *seen;  // what a loop with a 100 ms timer sees, with the clock
    } cases[] = {
        {"wait 250\nkey 13\n", "T100 T200 K250 "},
        {"wait 200\nkey 13\n", "T100 T200 K200 "},
        {"wait 50\nwait 80\nkey 13\n", "T100 K130 "},
        {"key 13\n", "K0 "},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.script);
        plat::script_reset(300, 200);
        ASSERT_EQ(plat::script_load(c.script), 0);
        NXE_Message m;
        InitNXEMessage(&m);
        m.time = 100;
        std::string seen;
        for (int i = 0; i < 10; ++i) {
            int k = GetNXEMessage(MSG_KEY | MSG_TIMER, &m);
            seen += (k == (int)MSG_TIMER ? "T" : "K") + std::to_string(plat::clock_ms()) + " ";
            if (k == (int)MSG_KEY) break;
        }
        EXPECT_EQ(seen, c.seen);
    }
    // an unlimited wait lets the whole time pass
    plat::script_reset(300, 200);
    ASSERT_EQ(plat::script_load("wait 500\nkey 65\n"), 0);
    EXPECT_EQ(getkey(), 65);
    EXPECT_EQ(plat::clock_ms(), 500);
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
