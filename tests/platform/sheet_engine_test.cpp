// The sheet engine and the input queue of the window library in headless mode: what
// Edit_Prop_Sheet answers for clicks, moves, keys and scripted codes, strict waits, the close
// button, the script text format and the key table of the interactive window.
#include "plat_headless.h"
#include "plat_script.h"
#include "vexowin.h"
#include "vexowin_env.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#if __has_include(<FL/Enumerations.H>)
#include <FL/Enumerations.H>
#define HAVE_FLTK_KEYS 1
#endif

int plat_fltk_key_code(int fl_key, int state, const char *utf8_text);

namespace BRACKET_TEST_FILE_ID {

namespace {

struct Sheet : ::testing::Test {
    int escape = 0, moving = 0, ok = 0, brk = 0;
    void SetUp() override {
        plat::script_reset(640, 480);
        Define_Prop_Sheet(0, 0, 639, 479, 0, 0, "Test", 10, 1);
        escape = Add_Escape_Area_to_PS(10, 30, 200, 200, 1, 100);
        moving = Add_Escape_Area_to_PS(300, 30, 500, 200, 1, 20);
        Set_Escape_Area_to_MouseMoveEvent(moving, 1);
        ok = Add_Single_Button_to_PS(500, 440, 1, 2, nullptr, SYMBOLIC_OK_RASTER, 0);
        brk = Add_Single_Button_to_PS(30, 440, 1, 1, nullptr, SYMBOLIC_BREAK_RASTER, 0);
        Activate_Prop_Sheet();
    }
    void TearDown() override { plat::script_reset(640, 480); }
};

TEST_F(Sheet, AnswersTheCodeOfWhatWasHit) {
    struct Case {
        const char *script;
        int code;
    } cases[] = {
        {"click 50 50", 100},      // escape area: the press answers, the button stays down
        {"move 350 60", 20},       // mouse-move escape area answers a move
        {"move 50 50\ncode 7", 7}, // a move over a plain escape area does not answer
        {"click 510 450", 2},      // OK button
        {"key 13", 2},             // Enter goes to the OK button
        {"key 27", 1},             // Esc goes to the break button
        {"click 600 300\ncode 9", 9},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.script);
        ASSERT_EQ(plat::script_load(c.script), 0);
        EXPECT_EQ(Edit_Prop_Sheet(), c.code);
        while (M_LEFT) Get_Mouse_Event();
        plat::script_release(0, 0);
        Get_Mouse_Event();
        EXPECT_EQ(plat::script_pending(), 0u);
    }
}

TEST_F(Sheet, KeyOverAnEscapeAreaIsLeftForThePageHandler) {
    plat::script_move(60, 60);
    plat::script_key('a');
    EXPECT_EQ(Edit_Prop_Sheet(), 100);
    NXE_Message m;
    InitNXEMessage(&m);
    EXPECT_EQ(GetNXEMessage(0x94022, &m), (int)MSG_KEY);
    EXPECT_EQ(hitkey(), 'a');
}

// A handler that leaves the handed key unread must not get it again on every later call: the
// editor drops it and goes on to what comes next (here the click on OK), and keys typed after it
// still reach the handler.
TEST_F(Sheet, KeyTheHandlerLeavesIsDroppedNotHandedOverAgain) {
    plat::script_move(60, 60);
    plat::script_key('x');
    plat::script_click(510, 450);
    EXPECT_EQ(Edit_Prop_Sheet(), 100);
    EXPECT_EQ(Edit_Prop_Sheet(), 2);
    EXPECT_EQ(plat::script_pending(), 0u);

    while (M_LEFT) Get_Mouse_Event();
    plat::script_move(60, 60);
    plat::script_key('y');
    plat::script_key('y');
    EXPECT_EQ(Edit_Prop_Sheet(), 100);
    NXE_Message m;
    InitNXEMessage(&m);
    EXPECT_EQ(GetNXEMessage(0x94022, &m), (int)MSG_KEY);   // the handler takes the first y
    EXPECT_EQ(getkey(), 'y');
    EXPECT_EQ(Edit_Prop_Sheet(), 100);                     // the second is handed over in turn
    EXPECT_EQ(GetNXEMessage(0x94022, &m), (int)MSG_KEY);
    EXPECT_EQ(getkey(), 'y');
}

TEST_F(Sheet, StrictWaitsFailNamingTheCallLenientOnesGetEsc) {
    for (const char *call : {"Edit_Prop_Sheet", "GetNXEMessage", "getkey"}) {
        SCOPED_TRACE(call);
        try {
            if (std::string(call) == "Edit_Prop_Sheet") Edit_Prop_Sheet();
            else if (std::string(call) == "GetNXEMessage") GetNXEMessage(0x84022, nullptr);
            else getkey();
            ADD_FAILURE() << "no error";
        } catch (const plat::ScriptError &e) {
            EXPECT_NE(std::string(e.what()).find(call), std::string::npos) << e.what();
        }
    }
    plat::script_set_strict(false);
    EXPECT_EQ(Edit_Prop_Sheet(), 1);  // the Esc reaches the break button
}

TEST_F(Sheet, TimedWaitsAdvanceTheVirtualClockAndGiveUpEventually) {
    NXE_Message m;
    InitNXEMessage(&m);
    m.time = 100;
    EXPECT_EQ(GetNXEMessage(0x40000000u | 0x84022u, &m), (int)MSG_TIMER);
    EXPECT_EQ(plat::clock_ms(), 100);
    EXPECT_THROW(
        for (;;) GetNXEMessage(0x40000000u, &m), plat::ScriptError);
}

int g_idle_calls = 0;
int g_idle_flag = 0;
// Ends the third wait: once with a scripted code, once through the sheet's return flag.
int idle_code() {
    if (++g_idle_calls == 3) plat::script_code(44);
    return 0;
}
int idle_flag() {
    if (++g_idle_calls == 3) g_idle_flag = 1;
    return 0;
}

TEST_F(Sheet, IdleFunctionRunsOnEveryEmptyWaitOfTheEditor) {
    // headless: each wait that finds the script empty passes 100 ms on the virtual clock and runs
    // the idle function once
    g_idle_calls = 0;
    Set_CallSometimesFunc_to_PS(idle_code);
    EXPECT_EQ(Edit_Prop_Sheet(), 44);
    EXPECT_EQ(g_idle_calls, 3);
    EXPECT_EQ(plat::clock_ms(), 300);

    // queued input comes first: the idle function does not run while the script holds input
    g_idle_calls = 0;
    plat::script_code(5);
    EXPECT_EQ(Edit_Prop_Sheet(), 5);
    EXPECT_EQ(g_idle_calls, 0);
    // scripted time runs it once per 100 ms before the input behind it
    ASSERT_EQ(plat::script_load("wait 200\ncode 8"), 0);
    EXPECT_EQ(Edit_Prop_Sheet(), 8);
    EXPECT_EQ(g_idle_calls, 2);
    EXPECT_EQ(plat::clock_ms(), 500);

    // the viewer's way to end the editor: the idle function raises the return flag
    g_idle_calls = 0;
    g_idle_flag = 0;
    Set_Prop_Sheet_ReturnFlag(&g_idle_flag);
    Set_CallSometimesFunc_to_PS(idle_flag);
    EXPECT_EQ(Edit_Prop_Sheet(), 0);
    EXPECT_EQ(g_idle_calls, 3);
    Set_Prop_Sheet_ReturnFlag(nullptr);

    // removed: an empty script is a strict wait again
    Set_CallSometimesFunc_to_PS(nullptr);
    EXPECT_THROW(Edit_Prop_Sheet(), plat::ScriptError);
}

TEST_F(Sheet, SelectionListsKeepTheirTextsByHandleUntilTheEngineIsReset) {
    EXPECT_EQ(Fill_Stringlist_of_PS(3, BLACK_CI, "S235"), 0);
    EXPECT_EQ(Fill_Stringlist_of_PS(4, WHITE_CI, "andere Liste"), 0);
    EXPECT_EQ(Fill_Stringlist_of_PS(3, Plat_Rgb(200, 0, 0), "S355"), 1);
    EXPECT_EQ(Fill_Stringlist_of_PS(3, BLACK_CI, nullptr), -1);
    int colour = 0;
    ASSERT_NE(Stringlist_Item_of_PS(3, 1, &colour), nullptr);
    EXPECT_STREQ(Stringlist_Item_of_PS(3, 1, &colour), "S355");
    EXPECT_EQ(colour, Plat_Rgb(200, 0, 0));
    EXPECT_STREQ(Stringlist_Item_of_PS(3, 0, nullptr), "S235");
    EXPECT_EQ(Stringlist_Item_of_PS(3, 2, nullptr), nullptr);
    EXPECT_EQ(Stringlist_Item_of_PS(3, -1, nullptr), nullptr);
    EXPECT_EQ(Stringlist_Item_of_PS(5, 0, nullptr), nullptr);
    plat::script_reset(640, 480);
    EXPECT_EQ(Stringlist_Item_of_PS(3, 0, nullptr), nullptr);
}

int g_close_answer = 0;
int g_close_calls = 0;
int close_fn() {
    ++g_close_calls;
    return g_close_answer;
}

TEST_F(Sheet, CloseButtonAsksTheCallbackAndGoesOnOnlyWith0x8000) {
    NXESetCloseFct(close_fn);
    g_close_answer = 0;
    g_close_calls = 0;
    plat::script_close();
    plat::script_code(5);
    EXPECT_EQ(Edit_Prop_Sheet(), 5);
    EXPECT_EQ(g_close_calls, 1);
    g_close_answer = 0x8000;
    EXPECT_EXIT(
        {
            plat::script_close();
            Edit_Prop_Sheet();
        },
        ::testing::ExitedWithCode(0), "");
}

// A sheet whose parts reach beyond its rectangle: a dialog's button that would cross its frame is
// moved inside it, and closing any sheet (a frameless one keeps its buttons where they were put)
// gives back every pixel it drew on.
TEST(SheetOnScreen, ButtonsStayInsideADialogAndClosingLeavesNothing) {
    for (bool framed : {true, false}) {
        SCOPED_TRACE(framed ? "dialog" : "frameless sheet");
        plat::script_reset(320, 200);
        pxView(0, 0, 319, 199);
        pxFgc(Plat_Rgb(0x33, 0x66, 0x99));
        pxRect(0, 0, 319, 199);
        if (!framed) Set_NoFrameFlag_to_Next_PropSheet();
        Define_Prop_Sheet(50, 40, 250, 150, 1, 1, "Rand", 10, 1);
        // OK 60 wide at 230 would reach 289; the break button below the sheet's bottom
        Add_Single_Button_to_PS(230, 120, 0, 2, nullptr, SYMBOLIC_OK_RASTER, 0);
        Add_Single_Button_to_PS(40, 140, 0, 1, nullptr, SYMBOLIC_BREAK_RASTER, 0);
        plat::draw_log_start();
        Activate_Prop_Sheet();
        plat::draw_log_stop();
        int outside = 0;
        for (const plat::Draw_Op &op : plat::draw_log())
            if (op.call == "pxRect")
                outside += op.args[0] < 50 || op.args[1] < 40 || op.args[2] > 250 || op.args[3] > 150;
        EXPECT_EQ(outside, framed ? 0 : 2);
        plat::script_key(27);
        EXPECT_EQ(Edit_Prop_Sheet(), 1) << "Escape presses the break button where it now stands";
        Undefine_Prop_Sheet();
        int left = 0;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 320; ++x) left += plat::pixel_rgb(x, y) != 0x336699u;
        EXPECT_EQ(left, 0);
    }
    plat::script_reset(640, 480);
}

TEST(Script, LoadRejectsABadLineAndQueuesNothing) {
    plat::script_reset(320, 200);
    EXPECT_EQ(plat::script_load("click 1 2\nkey 13\nfly 3\n"), 3);
    EXPECT_EQ(plat::script_pending(), 0u);
    EXPECT_EQ(plat::script_load("# comment\nclick 1 2\nedit 12,5 9\ntext ab\ncode 4\n"), 0);
    EXPECT_EQ(plat::script_pending(), 3u + 1u + 2u + 1u);
    plat::headless::begin_test();
    EXPECT_EQ(plat::script_load("answer yes\nok\nanswer no\n"), 0);
    EXPECT_EQ(plat::headless::script_left(), 3);
    plat::headless::end_test();
}

TEST(Script, InPlaceEditorTakesTheAnswerOrTypedKeys) {
    plat::script_reset(320, 200);
    double v = 1.0;
    plat::script_edit("2,5", KEY_TAB);
    EXPECT_EQ(Short_Edit_Float(10, 10, "%6.2f", &v), 1);  // Tab goes on to the next field
    EXPECT_DOUBLE_EQ(v, 2.5);
    // Up and Down store the value and end the edit; the caller tells them apart by the key
    for (int k : {(int)KEY_UP, (int)KEY_DOWN}) {
        plat::script_edit("3", k);
        EXPECT_EQ(Short_Edit_Float(10, 10, "%6.2f", &v), 0) << k;
        EXPECT_EQ(LAST_SHEET_EDIT_KEY, k);
        EXPECT_DOUBLE_EQ(v, 3.0);
    }
    plat::script_edit("abc");
    EXPECT_EQ(Short_Edit_Float(10, 10, "%6.2f", &v), 0);
    EXPECT_DOUBLE_EQ(v, 3.0);  // not a number: the value stays
    char buf[8] = "xy";
    for (int k : {(int)KEY_BACKSPACE, (int)'z', (int)'w', (int)'v', (int)'u', (int)'q', (int)'r', (int)'s', (int)KEY_ENTER}) plat::script_key(k);
    EXPECT_EQ(Short_Edit_Text(10, 10, buf, 6, 0), 0);
    EXPECT_STREQ(buf, "zwvuqr");  // the text opens selected: Backspace clears it; cut at the visible length 6
    plat::script_key(KEY_ESC);
    EXPECT_EQ(Short_Edit_Text(10, 10, buf, 6, 0), 0);
    EXPECT_STREQ(buf, "zwvuqr");
}

// Typing as users expect it: the editor opens with the text selected, so what is typed replaces
// it; the caret stands where the click that opened it was, or where a click in the box puts it;
// Ctrl+A selects all again; the blanks that pad a name to its field's length are not edited.
TEST(Script, InPlaceEditorSelectsAllAndPutsTheCaretWhereClicked) {
    const int x = 10, y = 10;
    auto after = [&](const char *text, int chars) {   // the screen x behind the first chars of text
        int box[4];
        Pop_RFont(0);
        pxQTxX(text, chars, box);
        Push_RFont();
        return x + 4 + (box[2] - box[0]);
    };
    struct Case {
        const char *what;
        const char *start;       // the field's text
        int click_after;         // caret from the opening click behind so many characters; -1 no click
        int click_in_box_after;  // a click in the open box behind so many characters; -1 none
        std::vector<int> keys;
        const char *result;
    } cases[] = {
        {"typing replaces the selected value", "0.0", 2, -1, {'3', '6', '0'}, "360"},
        {"opened by Tab, typing replaces it too", "0.0", -1, -1, {'3', '6', '0'}, "360"},
        {"caret where the click was", "12.5", 2, -1, {KEY_RIGHT, '7'}, "12.75"},
        {"a click in the open box moves the caret", "12.5", -1, 1, {'0'}, "102.5"},
        {"Ctrl+A selects all again", "abc", 1, -1, {KEY_END, 'd', KEY_CTRL_A, 'x'}, "x"},
        {"Backspace clears the selection", "abc", 1, -1, {KEY_BACKSPACE, 'q'}, "q"},
        {"padding blanks are not edited", "IPE360      ", 3, -1, {KEY_END, 'A'}, "IPE360A"},
        {"a padded empty name takes a typed one", "            ", -1, -1, {'H', 'E', '3', '0', '0', 'B'}, "HE300B"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        plat::script_reset(320, 200);
        msStCu(c.click_after >= 0 ? after(c.start, c.click_after) : 300, c.click_after >= 0 ? y + 9 : 150);
        if (c.click_in_box_after >= 0) plat::script_click(after(c.start, c.click_in_box_after), y + 9);
        for (int k : c.keys) plat::script_key(k);
        plat::script_key(KEY_ENTER);
        char buf[16] = "";
        std::snprintf(buf, sizeof buf, "%s", c.start);
        EXPECT_EQ(Short_Edit_Text(x, y, buf, 12, 0), 0);
        EXPECT_STREQ(buf, c.result);
        EXPECT_EQ(plat::script_pending(), 0u);
    }
}

#ifdef HAVE_FLTK_KEYS
TEST(KeyTable, FltkKeysMapToDosCodes) {
    struct Case {
        int key, state;
        const char *text;
        int code;
    } cases[] = {
        {FL_Enter, 0, "\r", 13},   {FL_Escape, 0, "", 27},   {FL_BackSpace, 0, "", 8},
        {FL_F + 1, 0, "", 315},    {FL_Home, 0, "", 327},    {FL_Up, 0, "", 328},
        {FL_Page_Up, 0, "", 329},  {FL_Left, 0, "", 331},    {FL_Right, 0, "", 333},
        {FL_End, 0, "", 335},      {FL_Down, 0, "", 336},    {FL_Page_Down, 0, "", 337},
        {FL_Delete, 0, "", 339},   {FL_End, FL_CTRL, "", 373}, {FL_Home, FL_CTRL, "", 375},
        {'a', FL_CTRL, "\x01", 1}, {'c', FL_CTRL, "", 3},   {'v', FL_CTRL, "", 22},
        {'x', FL_CTRL, "", 24},    {'a', 0, "a", 'a'},      {0xe4, 0, "\xc3\xa4", 0x84},  // ä in code page 850
        {FL_Shift_L, FL_SHIFT, "", -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(plat_fltk_key_code(c.key, c.state, c.text), c.code);
    }
}
#endif

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
