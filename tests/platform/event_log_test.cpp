// The window library's event log and the script items a started program is driven with: the
// lines for the frame title, the sheets, the size limits, the close answer and the exit (taken
// over by the test's exit hook); "idle N" running the sheet editor's idle function N times;
// "snap FILE" writing the screen; the return flag that ends one editor run only; and a resize
// that ends a timed wait so that the editor sees its return flag at once.
#include "plat_os.h"
#include "planted_link.h"
#include "plat_script.h"
#include "temp_dir.h"
#include "vexowin.h"
#include "vexowin_env.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

namespace {

struct Exit_Taken {
    int status;
};

int g_idle_calls = 0;
int count_idle() {
    ++g_idle_calls;
    return 0;
}
int refuse_close() { return 0; }
int g_flag = 1;
int on_size(int, int) {
    Set_Prop_Sheet_ReturnFlag(&g_flag);
    return 0;
}

struct EventLog : ::testing::Test {
    void SetUp() override {
        plat::script_reset(400, 300);
        plat::event_log_clear();
        g_idle_calls = 0;
    }
    void TearDown() override {
        plat::set_exit_hook(nullptr);
        plat::script_reset(640, 480);
    }
    std::vector<std::string> lines() const { return plat::event_log(); }
};

TEST_F(EventLog, FrameSheetsLimitsCloseAndExitAreLoggedInOrder) {
    NXESetFrameTitle("Position 1: Tr\x84ger");  // code page 850: the log is UTF-8
    Define_Prop_Sheet(0, 0, 399, 299, 0, 0, "", 20, -2);
    Activate_Prop_Sheet();
    NXESetMinMaxSize(380, 320, 3000, 2000);
    NXESetCloseFct(refuse_close);
    ASSERT_EQ(plat::script_load("close\ncode 7"), 0);
    EXPECT_EQ(Edit_Prop_Sheet(), 7) << "a refused close lets the editor go on";
    Undefine_Prop_Sheet();
    plat::set_exit_hook([](int status) { throw Exit_Taken{status}; });
    try {
        Plat_Exit(3);
        ADD_FAILURE() << "the exit hook did not take over";
    } catch (const Exit_Taken &e) {
        EXPECT_EQ(e.status, 3);
    }
    const std::vector<std::string> want = {"TITLE Position 1: Tr\xC3\xA4ger",
                                           "SHEET define \"\" 0 0 399 299",
                                           "SHEET activate \"\" 0 0 399 299",
                                           "MINMAX 380 320 3000 2000",
                                           "CLOSE -> 0x0",
                                           "SHEET undefine \"\" 0 0 399 299",
                                           "EXIT 3"};
    EXPECT_EQ(lines(), want);
}

TEST_F(EventLog, IdleItemsRunTheIdleFunctionAndSnapWritesTheScreen) {
    Define_Prop_Sheet(0, 0, 399, 299, 0, 0, "", 20, -2);
    Set_CallSometimesFunc_to_PS(count_idle);
    const std::string png = test_support::temp_file_path("snap") + ".png";
    ASSERT_EQ(plat::script_load("idle 3\nsnap " + png + "\nidle\ncode 5"), 0);
    EXPECT_EQ(Edit_Prop_Sheet(), 5);
    EXPECT_EQ(g_idle_calls, 4);
    EXPECT_EQ(access(png.c_str(), R_OK), 0);
    EXPECT_EQ(lines().back(), "SNAP " + png);
    for (const char *bad : {"idle 0", "idle x", "snap"}) EXPECT_EQ(plat::script_load(bad), 1) << bad;
    Set_CallSometimesFunc_to_PS(nullptr);
}

// The screen's picture and the log of a test run, in a folder that others share: a link planted
// under either name is never written through.
TEST_F(EventLog, SnapshotAndLogNeverWriteThroughAPlantedLink) {
    planted_link::expect_nothing_written_through(
        "snaplog", nullptr,
        [](const planted_link::Share &s) {
            return planted_link::plant(s.share, "screen.png", s.target) &&
                   planted_link::plant(s.share, "events.log", s.target);
        },
        [](const std::string &share) {
            (void)plat::snapshot_png((share + "/screen.png").c_str());
            setenv("PLAT_LOG", (share + "/events.log").c_str(), 1);
            plat::log_event("planted");
        });
}

TEST_F(EventLog, AResizeEndsTheEditorThroughItsReturnFlagOnceOnly) {
    Define_Prop_Sheet(0, 0, 399, 299, 0, 0, "", 20, -2);
    Set_CallSometimesFunc_to_PS(count_idle);
    NXESetSizeFct(on_size);
    ASSERT_EQ(plat::script_load("resize 500 400\ncode 9"), 0);
    EXPECT_EQ(Edit_Prop_Sheet(), 0) << "the size callback's return flag ends the editor before the next item";
    EXPECT_EQ(NPIXEL_X, 500);
    EXPECT_EQ(Edit_Prop_Sheet(), 9) << "the flag ended one run; the next editor waits for input again";
    NXESetSizeFct(nullptr);
    Set_CallSometimesFunc_to_PS(nullptr);
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
