// Message lists shown as lines on standard output, as one message box and in the message window
// (width limit with its slider, the check box that asks not to show the hint again), which list
// is the current one, and the copy into a note list of the output list.
#include "msg_lists_show.h"
#include "msg_sink.h"
#include "olist_test_util.h"
#include "plat_headless.h"
#include "plat_script.h"
#include "svarea.h"
#include "vexowin.h"

#include <gtest/gtest.h>

#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace {

struct ShowList : ::testing::Test {
    int list = -1;
    void SetUp() override {
        plat::script_reset(1024, 768);
        SvArea_Close_All();
        Msg_Enable();
        Msg_Set_Sink_Mode(2);
        list = Msg_List_Open();
        Msg_List_Set_Symbol(list, 3);
        Msg_Collect("^bErste Zeile");
        Msg_Collect("Zweite Zeile");
    }
    void TearDown() override {
        Msg_List_Close(list);
        Msg_Set_Sink_Mode(0);
        plat::set_fixed_font_metrics(0);
        SvArea_Close_All();
        plat::script_reset(1024, 768);
    }
};

TEST_F(ShowList, ConsoleAndBox) {
    testing::internal::CaptureStdout();
    Msg_List_Show(list, 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Erste Zeile\nZweite Zeile\n");
    EXPECT_EQ(Msg_Get_Sink_Mode(), 1);

    plat::headless::clear_log();
    plat::headless::queue_ok();
    Msg_List_Show(list, 0);
    ASSERT_EQ(plat::headless::boxes().size(), 1u);
    const auto &box = plat::headless::boxes()[0];
    ASSERT_EQ(box.lines.size(), 2u);
    EXPECT_EQ(box.lines[0], "Erste Zeile");  // no newline, no prefix
    EXPECT_EQ(box.symbol, 3);
    EXPECT_EQ(Msg_Get_Sink_Mode(), 0);

    Msg_Disable();
    plat::headless::clear_log();
    Msg_List_Show(list, 0);
    EXPECT_TRUE(plat::headless::boxes().empty());
    EXPECT_EQ(Msg_Show_Hint_Once(), 1);
    EXPECT_EQ(Msg_Show_With_Check("x"), 0);
    Msg_Enable();
}

// The horizontal slider, once a window was too wide for it, stays on for the later windows of the
// run: a window that fits leaves it as an earlier test left it.
TEST_F(ShowList, WindowDrawsTheLinesAndLimitsItsWidth) {
    plat::set_fixed_font_metrics(8);
    plat::clear_texts_drawn();
    const int slider = Msg_Window_HSlider();
    plat::script_code(100);  // "Weiter"
    Msg_List_Show(list, 4);
    EXPECT_EQ(Msg_Get_Sink_Mode(), 4);
    EXPECT_NE(plat::find_drawn_text("Zweite Zeile"), nullptr);
    EXPECT_EQ(Msg_Window_Width(), 8 * 12 + 3 + 40);
    EXPECT_EQ(Msg_Window_HSlider(), slider);
    const int wide = Msg_List_Open();
    Msg_Collect("%s", std::string(120, 'w').c_str());  // 963 pixels wide
    plat::script_code(100);
    Msg_List_Show(wide, 4);
    EXPECT_EQ(Msg_Window_Width(), 800);
    EXPECT_EQ(Msg_Window_HSlider(), 1);
    Msg_List_Close(wide);
    plat::script_code(100);
    Msg_List_Show(list, 4);
    EXPECT_EQ(Msg_Window_Width(), 8 * 12 + 3 + 40);
    EXPECT_EQ(Msg_Window_HSlider(), 1);
}

TEST_F(ShowList, HintOnceReportsTheTick) {
    plat::set_fixed_font_metrics(8);
    Msg_Collect("%s", std::string(40, 'h').c_str());
    // geometry of the one-page window: content W x (16 n + 70) centred on the screen, margins 8,
    // 33 above the page and 27 for the button
    int W = 8 * 40 + 3 + 40, H = 16 * 3 + 70;
    int w = W + 16, h = H + 33 + 16 + 27;
    int x1 = 1024 / 2 - w / 2, y1 = 768 / 2 - h / 2;
    int ax = x1 + 8, ay = y1 + 33 + 8;
    int cbx = (int)((W - 245) / 2.0 + 0.5), cby = 20 + 2 * 16 + 25;
    plat::script_click(ax + cbx + 25, ay + cby - 4);
    plat::script_code(100);
    EXPECT_EQ(Msg_Show_Hint_Once(), 0);  // ticked
    plat::script_code(100);
    EXPECT_EQ(Msg_Show_Hint_Once(), 1);  // not ticked
    plat::script_code(100);
    EXPECT_EQ(Msg_Show_With_Check("Nicht mehr fragen"), 0);
}

// The current list is the one the sink selected, also among open lists of equal length, and an
// open list without lines is still open.
TEST_F(ShowList, CurrentListIsTheSelectedOne) {
    int other = Msg_List_Open();
    ASSERT_GT(other, list);
    Msg_Collect("Andere Zeile 1");
    Msg_Collect("Andere Zeile 2");
    ASSERT_EQ(Msg_List_Select(list), 0);
    EXPECT_EQ(Msg_List_Current(), list);
    testing::internal::CaptureStdout();
    Msg_List_Show_Current(1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Erste Zeile\nZweite Zeile\n");
    Msg_List_Close(other);

    int empty = Msg_List_Open();
    EXPECT_EQ(Msg_List_Current(), empty);
    EXPECT_EQ(Msg_List_Is_Open(empty), 1);
    plat::headless::clear_log();
    plat::headless::queue_ok();
    Msg_List_Show_Current(0);
    ASSERT_EQ(plat::headless::boxes().size(), 1u);  // an open list is shown even without lines
    EXPECT_TRUE(plat::headless::boxes()[0].lines.empty());
    Msg_List_Close(empty);

    // the current list closed: nothing is shown, the hint reports "not ticked"
    EXPECT_EQ(Msg_List_Is_Open(empty), 0);
    plat::headless::clear_log();
    Msg_List_Show_Current(0);
    EXPECT_TRUE(plat::headless::boxes().empty());
    EXPECT_EQ(Msg_Show_Hint_Once(), 1);
    EXPECT_EQ(Msg_List_Is_Open(-1), 0);
    EXPECT_EQ(Msg_List_Is_Open(10), 0);

    EXPECT_EQ(Msg_Is_Enabled(), 1);
    Msg_Disable();
    EXPECT_EQ(Msg_Is_Enabled(), 0);
    Msg_Enable();
    ASSERT_EQ(Msg_List_Select(list), 0);
}

// The current list goes into note list 4 of the output list, each line bold, without the sink's
// prefixes and newlines; a per cent sign in a line is text.
TEST_F(ShowList, CurrentListAsNotesOfTheOutputList) {
    Msg_Collect("%s", "Ausnutzung 105 %");
    std::string s = olist_test::written([](FILE *f) { Msg_List_To_Notes(f); });
    for (const char *line : {" \xCE" "bErste Zeile\n", " \xCE" "bZweite Zeile\n", " \xCE" "bAusnutzung 105 %\n"})
        EXPECT_NE(s.find(line), std::string::npos) << line << "\n" << s;
    EXPECT_EQ(s.find("^b"), std::string::npos) << s;
    EXPECT_NE(s.find("#SHOWTABLE"), std::string::npos) << s;
    EXPECT_LT(s.find("bErste"), s.find("bZweite"));
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
