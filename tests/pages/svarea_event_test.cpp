// The event handler of view areas driven through the headless script: hit zones per node kind,
// greyed elements, clickable-text selection, the move to the next field, choice pop-ups, short
// keys, long text fields, and the multi-line editor's keys, clipboard and selection.
#include "plat_cp850.h"
#include "plat_headless.h"
#include "plat_script.h"
#include "svarea.h"
#include "vexowin.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

namespace {

// A bare area at screen (0, 0)..(400, 300) with no sliders, content = screen coordinates.
struct Events : ::testing::Test {
    int h = -1;
    void SetUp() override {
        plat::script_reset(800, 600);
        SvArea_Close_All();
        Define_Prop_Sheet(0, 0, 799, 599, 0, 0, "Test", 10, 1);
        h = SvArea_Create(0, 0, 400, 300, 0, 0);
        Activate_Prop_Sheet();
    }
    void TearDown() override {
        SvArea_Close_All();
        plat::script_reset(800, 600);
    }
    // one click handled as the page cycle hands it over (the sheet editor answered the press)
    int click(int x, int y, const std::function<void()> &then = {}) {
        plat::script_click(x, y);
        if (then) then();
        SvArea_Apply_Extent(h);
        return SvArea_Handle_Event(h);
    }
    // The page's next cycle: a field left with Tab after its value changed puts the Tab back, so
    // that the page takes the new value before the Tab goes on from that field.
    int next_cycle() {
        SvArea_Apply_Extent(h);
        SvArea_Wait_Input(h);
        return SvArea_Key_To_Field(h);
    }
};

TEST_F(Events, HitZonesPerKind) {
    int on = 1, off = 0;
    struct Case {
        const char *what;
        int kind_setup;  // 0 check box with label, 1 without, 2 greyed check box, 3 hit text, 4 hit rect
        int x, y;
        int result, cell;
    } cases[] = {
        {"check box label", 0, 60, 47, 1, 1},
        {"check box box", 0, 25, 45, 1, 1},
        {"box without label: label place", 1, 95, 47, 0, 0},
        {"box without label: box", 1, 85, 45, 1, 1},
        {"greyed check box", 2, 60, 47, 0, 0},
        {"clickable text", 3, 52, 45, 1, 9},
        {"clickable rectangle", 4, 210, 210, 1, 4},
        {"beside everything", 0, 350, 250, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        SvArea_Clear(h);
        int cell = 0;
        switch (c.kind_setup) {
        case 0: SvArea_Add_Check_Box(h, 40, 50, "mit Steife", 0x1000, 0, &cell, &on); break;
        case 1: SvArea_Add_Check_Box(h, 100, 50, nullptr, 0x1000, 0, &cell, &on); break;
        case 2: SvArea_Add_Check_Box(h, 40, 50, "mit Steife", 0x1000, 0, &cell, &off); break;
        case 3: SvArea_Add_Hit_Text(h, 50, 50, "Profil", 0x1000, 0, 0, 0, 9, &cell); break;
        case 4: SvArea_Add_Hit_Rect(h, 200, 200, 220, 220, 4, &cell); break;
        }
        EXPECT_EQ(click(c.x, c.y), c.result);
        EXPECT_EQ(cell, c.cell);
    }
}

TEST_F(Events, HoverShowsTheTooltipAndPutsTheScreenBack) {
    int cell = 0;
    SvArea_Add_Hit_Rect(h, 100, 100, 160, 120, 3, &cell);
    SvArea_Set_Hit_Rect_Label(h, "Profil w\x84hlen", 0x1000, 0, 0);
    SvArea_Set_Hit_Rect_Style(h, 18);
    SvArea_Apply_Extent(h);
    unsigned under = plat::pixel_rgb(115, 135);  // where the tooltip box opens (20 below the mouse)
    plat::script_move(110, 110);
    plat::script_move(500, 500);  // leaves the area: the wait ends
    EXPECT_EQ(SvArea_Handle_Event(h), 0);
    EXPECT_NE(plat::find_drawn_text("Profil w\x84hlen"), nullptr);
    EXPECT_EQ(plat::pixel_rgb(115, 135), under);
    EXPECT_EQ(currentMouseCursor(), 0);
    EXPECT_EQ(cell, 0);
}

// A tooltip goes with the press of its element: the pointer still where it pressed (a window the
// click opened was closed over it, and no move came since) brings it no more; moved, it does.
TEST_F(Events, TooltipGoesWithThePressUntilThePointerMoves) {
    int cell = 0;
    SvArea_Add_Hit_Rect(h, 100, 100, 160, 120, 3, &cell);
    SvArea_Set_Hit_Rect_Label(h, "Fehler Lk", 0x1000, 0, 0);
    SvArea_Set_Hit_Rect_Style(h, 18);
    EXPECT_EQ(click(110, 110), 1);
    EXPECT_EQ(cell, 3);
    struct Step {
        const char *what;
        int x;
        bool tooltip;
    } steps[] = {{"the pointer still where it pressed", 110, false}, {"moved on the element", 112, true}};
    for (const Step &s : steps) {
        SCOPED_TRACE(s.what);
        plat::clear_texts_drawn();
        plat::script_move(s.x, 110);
        plat::script_move(500, 500);  // leaves the area: the wait ends
        EXPECT_EQ(SvArea_Handle_Event(h), 0);
        EXPECT_EQ(plat::find_drawn_text("Fehler Lk") != nullptr, s.tooltip);
    }
}

TEST_F(Events, ClickableTextSelectionIsClearedByTheNextClick) {
    int cell = 9;
    SvArea_Add_Hit_Text(h, 50, 50, "Profil", 0x1000, 0, 0, 0, 9, &cell);
    EXPECT_EQ(click(300, 250), 1);
    EXPECT_EQ(cell, 0);
    EXPECT_EQ(click(300, 250), 0);
}

TEST_F(Events, RadioButtonsSetTheirValueAndCallTheCheck) {
    static int checked = -1;
    int target = 1, on = 1;
    SvArea_Add_Radio_Button(h, 40, 50, "A", 0x1000, 0, 1, &target, &on);
    SvArea_Add_Radio_Button(h, 40, 80, "B", 0x1000, 0, 2, &target, &on);
    SvArea_Set_Value_Check(h, [](void *cell) { checked = *static_cast<int *>(cell); });
    EXPECT_EQ(click(45, 77), 1);
    EXPECT_EQ(target, 2);
    EXPECT_EQ(checked, 2);
}

TEST_F(Events, GreyedFieldIgnoresClicksTabGoesOnToTheNextEnabledField) {
    int on = 1, off = 0, flag = 0;
    double a = 1, b = 2, c = 3;
    SvArea_Add_Float_Field(h, 50, 50, &a, "%6.2f", 0x1000, 0, &on);
    SvArea_Add_Check_Box(h, 50, 80, "x", 0x1000, 0, &flag, &on);  // not a field: skipped
    SvArea_Add_Float_Field(h, 50, 110, &b, "%6.2f", 0x1000, 0, &off);  // greyed: skipped
    SvArea_Add_Float_Field(h, 50, 140, &c, "%6.2f", 0x1000, 0, &on);
    EXPECT_EQ(click(55, 107), 0);  // the greyed field
    EXPECT_EQ(click(55, 47,
                    [] {
                        plat::script_edit("10", KEY_TAB);
                        plat::script_edit("30", KEY_ENTER);
                    }),
              1);
    EXPECT_DOUBLE_EQ(a, 10);
    EXPECT_DOUBLE_EQ(c, 3);  // the page takes the new value first
    EXPECT_EQ(next_cycle(), 1);
    EXPECT_DOUBLE_EQ(b, 2);
    EXPECT_DOUBLE_EQ(c, 30);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(plat::script_pending(), 0u);
}

TEST_F(Events, FieldCutByTheTopEdgeIsNotHit) {
    int on = 1;
    double a = 1;
    SvArea_Add_Float_Field(h, 50, 10, &a, "%6.2f", 0x1000, 0, &on);  // y - sy = 10: cut by the top
    EXPECT_EQ(click(55, 8), 0);
}

TEST_F(Events, ChoicePopupKeysAndPlacement) {
    SvArea_Choice_Item items[4] = {{0, "eins"}, {0, "zwei"}, {0, "drei"}, {0, "vier"}};
    int index = 0, on = 1;
    SvArea_Add_Choice_List(h, 50, 50, items, 0x1000, 10, 4, &index, &on);
    EXPECT_EQ(click(55, 47,
                    [] {
                        plat::script_key(KEY_DOWN);
                        plat::script_key(KEY_DOWN);
                        plat::script_key(KEY_ENTER);
                    }),
              1);
    EXPECT_EQ(index, 2);
    EXPECT_EQ(click(55, 47,
                    [] {
                        plat::script_key(KEY_DOWN);
                        plat::script_key(KEY_ESC);  // any other key closes without change
                    }),
              1);
    EXPECT_EQ(index, 2);
    ASSERT_NE(plat::find_drawn_text("vier"), nullptr);
    EXPECT_GT(plat::find_drawn_text("vier")->y, 50);  // opened below the field

    plat::clear_texts_drawn();
    SvArea_Clear(h);
    SvArea_Record *r = SvArea_Get_Record(h);
    SvArea_Reshape(h, 0, 400, 400, 590);  // near the bottom of the 600-pixel screen
    (void)r;
    SvArea_Add_Choice_List(h, 50, 170, items, 0x1000, 10, 4, &index, &on);
    EXPECT_EQ(click(55, 567, [] { plat::script_key(KEY_ESC); }), 1);
    ASSERT_NE(plat::find_drawn_text("eins"), nullptr);
    EXPECT_LT(plat::find_drawn_text("eins")->y, 570);  // opened above the field
}

TEST_F(Events, APressBesideAnOpenPickListClosesItAndActsWhereItWasMade) {
    SvArea_Choice_Item items[4] = {{0, "eins"}, {0, "zwei"}, {0, "drei"}, {0, "vier"}};
    struct Case {
        const char *what;
        bool picture;
        int x, y;          // the press while the list is open
        std::size_t left;  // events left in the input once the list closed: the press and its release
        int cell;          // the check box after the area's next event
    } cases[] = {
        {"text list, press on a check box of the page", false, 220, 47, 2, 1},
        {"picture list, press on a check box of the page", true, 220, 47, 2, 1},
        {"press on the choice's own field: the list only closes", false, 60, 47, 0, 0},
        // last: its press stays in the input for what lies beside the area
        {"press beside the area: left to what lies there", false, 600, 500, 2, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        SvArea_Clear(h);
        int index = 1, on = 1, cell = 0;
        if (c.picture)
            SvArea_Add_Picture_List(h, 50, 50, "cells.bmp", 30, 20, 4, &index, &on);
        else
            SvArea_Add_Choice_List(h, 50, 50, items, 0x1000, 10, 4, &index, &on);
        SvArea_Add_Check_Box(h, 200, 50, "mit Steife", 0x1000, 0, &cell, &on);
        EXPECT_EQ(click(c.picture ? 60 : 55, c.picture ? 60 : 47, [&] { plat::script_click(c.x, c.y); }), 1);
        EXPECT_EQ(index, 1);  // closed without a choice
        EXPECT_EQ(plat::script_pending(), c.left);
        if (c.cell) {
            EXPECT_EQ(SvArea_Handle_Event(h), 1);
            EXPECT_EQ(cell, 1);
            EXPECT_EQ(plat::script_pending(), 0u);
        }
    }
}

// The pointer leaves the area and presses at once (the window brings the move with the press): the
// area's wait ends on the press, and the press goes back to the input for what lies there (the
// sheet's tab or button), its button up again; a press on the area stays the area's.
TEST_F(Events, APressBesideTheAreaGoesBackToTheInput) {
    int cell = 0, on = 1;
    SvArea_Add_Check_Box(h, 40, 50, "mit Steife", 0x1000, 0, &cell, &on);
    plat::script_move(100, 100);
    plat::script_press(60, 47);
    plat::script_release(60, 47);
    EXPECT_EQ(SvArea_Handle_Event(h), 1);
    EXPECT_EQ(cell, 1);
    EXPECT_EQ(plat::script_pending(), 0u);

    plat::script_move(100, 100);
    plat::script_press(600, 20);
    plat::script_release(600, 20);
    EXPECT_EQ(SvArea_Handle_Event(h), 0);
    EXPECT_EQ(plat::script_pending(), 2u);
    EXPECT_EQ(M_LEFT, 0);
    EXPECT_EQ(cell, 1);
}

TEST_F(Events, LongChoiceListGetsAScrollBarAndFollowsTheWheel) {
    static char names[100][12];
    SvArea_Choice_Item items[100];
    for (int i = 0; i < 100; ++i) {
        std::snprintf(names[i], sizeof names[i], "Item %d", i);
        items[i] = {0, names[i]};
    }
    int index = 0, on = 1;
    SvArea_Add_Choice_List(h, 50, 50, items, 0x1000, 10, 100, &index, &on);
    plat::clear_texts_drawn();
    EXPECT_EQ(click(55, 47,
                    [] {
                        plat::script_wheel(-1);
                        plat::script_key(KEY_ESC);
                    }),
              1);
    // (600 - 50 - 48) / 13 = 38 rows below the field, then one row further by the wheel
    EXPECT_NE(plat::find_drawn_text("Item 37"), nullptr);
    EXPECT_NE(plat::find_drawn_text("Item 38"), nullptr);
    EXPECT_EQ(plat::find_drawn_text("Item 39"), nullptr);
    EXPECT_EQ(index, 0);
}

TEST_F(Events, PicturePopupScrollBarRepeatsWhileHeldAndFollowsTheThumb) {
    // 30 cells of 30 x 20 at (50, 50): rows of 24 px; 15 rows shown below the field (half the
    // entries, as fewer than a third fit in the area), box (50, 75)-(100, 441), scroll bar at
    // x 85..99: up arrow above y 91, down arrow below y 425; range 15, track 334, thumb 167 px
    // starting at y 91 + 167 x first / 15.
    struct Case {
        const char *what;
        const char *script;  // after the click that opens the pop-up; ends by choosing row 0
        int index;
        long long clock;     // time the pop-up took on the virtual clock
    } cases[] = {
        {"a click on the down arrow: one row", "click 92 430\nclick 60 80\n", 1, 0},
        {"down arrow held 250 ms: a row at once and one every 100 ms",
         "move 92 430\npress 92 430\nwait 250\nrelease 92 430\nclick 60 80\n", 3, 250},
        {"held long: stops at the last page", "move 92 430\npress 92 430\nwait 3000\nrelease 92 430\nclick 60 80\n",
         15, 3000},
        {"up arrow held at the top stays", "move 92 80\npress 92 80\nwait 300\nrelease 92 80\nclick 60 80\n", 0, 300},
        {"thumb dragged by 67 px: 67 x 15 / 167 = 6 rows",
         "move 92 100\npress 92 100\nmove 92 130\nmove 92 167\nrelease 92 167\nclick 60 80\n", 6, 0},
        {"thumb dragged past the end", "move 92 100\npress 92 100\nmove 92 440\nrelease 92 440\nclick 60 80\n", 15,
         0},
        {"track below the thumb: to the end", "click 92 300\nclick 60 80\n", 15, 0},
    };
    int index = 0, on = 1;
    SvArea_Add_Picture_List(h, 50, 50, "cells.bmp", 30, 20, 30, &index, &on);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        index = 0;
        long long start = plat::clock_ms();
        EXPECT_EQ(click(60, 60, [&] { ASSERT_EQ(plat::script_load(c.script), 0); }), 1);
        EXPECT_EQ(index, c.index);
        EXPECT_EQ(plat::clock_ms() - start, c.clock);
        EXPECT_EQ(plat::script_pending(), 0u);
    }
}

TEST_F(Events, NextFieldIsScrolledIntoView) {
    SvArea_Close(h);
    h = SvArea_Create(0, 0, 417, 200, 0, 1);  // view 400 x 200 with a vertical slider
    int on = 1;
    double a = 1, b = 2;
    SvArea_Add_Float_Field(h, 50, 50, &a, "%6.2f", 0x1000, 0, &on);
    SvArea_Add_Float_Field(h, 50, 500, &b, "%6.2f", 0x1000, 0, &on);
    EXPECT_EQ(click(55, 47,
                    [] {
                        plat::script_edit("5", KEY_TAB);
                        plat::script_edit("6", KEY_ENTER);
                    }),
              1);
    EXPECT_EQ(next_cycle(), 1);
    EXPECT_DOUBLE_EQ(b, 6);
    int x = -1, y = -1;
    SvArea_Inquire_Scroll(h, &x, &y);
    EXPECT_EQ(y, 500 + 0 + 5 - 200);  // the field's baseline 5 pixels above the bottom
    EXPECT_EQ(x, 0);
}

// A choice reached by Tab or Shift+Tab takes the keyboard with its list closed and shows a focus
// frame; the next Tab goes on, and its list opens on space, Down or Return (unless the area binds
// Return itself). No key on the way changes its value.
struct Tab_Onto_Choice : Events {
    SvArea_Choice_Item items[4] = {{0, "eins"}, {0, "zwei"}, {0, "drei"}, {0, "vier"}};
    int index = 0, on = 1;
    double a = 1, c = 3;
    void SetUp() override {
        Events::SetUp();
        SvArea_Add_Float_Field(h, 50, 50, &a, "%6.2f", 0x1000, 0, &on);
        SvArea_Add_Choice_List(h, 50, 100, items, 0x1000, 10, 4, &index, &on);
        SvArea_Add_Float_Field(h, 50, 150, &c, "%6.2f", 0x1000, 0, &on);
    }
    // a key read by the area's wait while no field is being edited, then taken by its fields
    int key(int code, const std::function<void()> &then = {}) {
        plat::script_move(300, 250);
        plat::script_key(code);
        if (then) then();
        SvArea_Wait_Input(h);
        return SvArea_Key_To_Field(h);
    }
    bool list_drawn() const { return plat::find_drawn_text("vier") != nullptr; }
    // the frame's outer line, left of the choice's own dotted frame
    bool focus_frame() const { return plat::pixel_rgb(50 - 8, 100) == 0x005096u; }
};

TEST_F(Tab_Onto_Choice, TabAndShiftTabFocusTheChoiceWithItsListClosed) {
    EXPECT_FALSE(focus_frame());
    plat::clear_texts_drawn();
    EXPECT_EQ(click(55, 47, [] { plat::script_edit("5", KEY_TAB); }), 1);
    EXPECT_DOUBLE_EQ(a, 5);
    EXPECT_EQ(next_cycle(), 1);
    EXPECT_FALSE(list_drawn());
    EXPECT_TRUE(focus_frame());
    EXPECT_EQ(plat::script_pending(), 0u);

    // the next Tab goes on to the field after the choice
    EXPECT_EQ(key(KEY_TAB, [] { plat::script_edit("7", KEY_ENTER); }), 1);
    EXPECT_DOUBLE_EQ(c, 7);
    EXPECT_FALSE(focus_frame());

    // Shift+Tab back onto the choice, then on back to the field before it
    EXPECT_EQ(key(KEY_SHIFT_TAB), 1);
    EXPECT_FALSE(list_drawn());
    EXPECT_TRUE(focus_frame());
    EXPECT_EQ(key(KEY_SHIFT_TAB, [] { plat::script_edit("6", KEY_ENTER); }), 1);
    EXPECT_DOUBLE_EQ(a, 6);

    // a click beside every field takes the focus from the choice
    EXPECT_EQ(key(KEY_TAB), 1);
    EXPECT_TRUE(focus_frame());
    click(300, 250);
    EXPECT_FALSE(focus_frame());
    EXPECT_EQ(index, 0);
    EXPECT_EQ(plat::script_pending(), 0u);
}

TEST_F(Tab_Onto_Choice, TheFocusedChoiceOpensOnSpaceDownOrReturn) {
    const struct {
        const char *what;
        int key;
    } opening[] = {{"space", ' '}, {"Down (Alt+Down)", KEY_DOWN}, {"Return", KEY_ENTER}};
    for (const auto &o : opening) {
        SCOPED_TRACE(o.what);
        a = 1;
        EXPECT_EQ(click(55, 47, [] { plat::script_edit("5", KEY_TAB); }), 1);
        EXPECT_EQ(next_cycle(), 1);
        plat::clear_texts_drawn();
        // the list opens; Escape closes it without a change
        EXPECT_EQ(key(o.key,
                      [] {
                          plat::script_key(KEY_DOWN);
                          plat::script_key(KEY_ESC);
                      }),
                  1);
        EXPECT_TRUE(list_drawn());
        EXPECT_EQ(index, 0);
        EXPECT_EQ(plat::script_pending(), 0u);
    }
    // a pick with Return takes the value, and once the page took it, goes on to the next field
    EXPECT_EQ(key(' ',
                  [] {
                      plat::script_key(KEY_DOWN);
                      plat::script_key(KEY_ENTER);
                      plat::script_edit("8", KEY_ENTER);
                  }),
              1);
    EXPECT_EQ(index, 1);
    EXPECT_DOUBLE_EQ(c, 3);
    EXPECT_EQ(next_cycle(), 1);
    EXPECT_DOUBLE_EQ(c, 8);
    EXPECT_EQ(plat::script_pending(), 0u);
}

TEST_F(Tab_Onto_Choice, ReturnBoundByTheAreaIsNotTakenByTheChoice) {
    int ok = 0;
    SvArea_Bind_Ok_Key(h, 5, &ok);
    plat::set_user_string("UseSheetOkShortKey", "1");
    SvArea_Read_Short_Keys();
    EXPECT_EQ(click(55, 47, [] { plat::script_edit("5", KEY_TAB); }), 1);
    EXPECT_EQ(next_cycle(), 1);
    plat::clear_texts_drawn();
    plat::script_move(300, 250);
    plat::script_key(KEY_ENTER);
    EXPECT_EQ(SvArea_Handle_Event(h), 1);
    EXPECT_EQ(ok, 5);
    EXPECT_FALSE(list_drawn());
    plat::set_user_string("UseSheetOkShortKey", "0");
    SvArea_Read_Short_Keys();
}

TEST_F(Events, ShortKeysNeedTheSettingAndTheBinding) {
    int cell = 0;
    SvArea_Bind_Break_Key(h, 42, &cell);
    plat::set_user_string("UseSheetBreakShortKey", "0");
    SvArea_Read_Short_Keys();
    // without the setting the key still ends the wait (the pointer resting on the area), and it
    // stays waiting for the sheet editor, which answers a dialog's Escape and Return
    plat::script_move(100, 100);
    plat::script_key(KEY_ESC);
    EXPECT_EQ(SvArea_Handle_Event(h), 0);
    EXPECT_EQ(cell, 0);
    EXPECT_EQ(hitkey(), KEY_ESC);
    getkey();

    plat::set_user_string("UseSheetBreakShortKey", "1");
    SvArea_Read_Short_Keys();
    plat::script_move(100, 100);
    plat::script_key(KEY_ESC);
    EXPECT_EQ(SvArea_Handle_Event(h), 1);
    EXPECT_EQ(cell, 42);
    EXPECT_EQ(hitkey(), -1);  // the key was taken
    plat::set_user_string("UseSheetBreakShortKey", "0");
    SvArea_Read_Short_Keys();
}

TEST_F(Events, LongTextFieldIsEditedWithoutOverrunningAnyBuffer) {
    // a field of 600 characters: more than a fixed 512-byte edit buffer could take
    std::vector<char> text(601, 'a');
    text[600] = 0;
    int on = 1;
    SvArea_Add_Text_Field(h, 50, 50, text.data(), 0, 0, &on);
    SvArea_Set_Text_Field_Width(h, 20);
    std::string answer(700, 'b');
    // the 100 characters beyond the field's length are not taken, and a box says so
    plat::headless::queue_ok();
    EXPECT_EQ(click(55, 47, [&] { plat::script_edit(answer.c_str()); }), 1);
    EXPECT_EQ(std::string(text.data()), std::string(600, 'b'));
    ASSERT_FALSE(plat::headless::boxes().empty());
    const auto &box = plat::headless::boxes().back();
    EXPECT_EQ(box.title, std::string("Eingabe gekürzt"_cp));
    ASSERT_GE(box.lines.size(), 3u);
    EXPECT_EQ(box.lines[1],
              std::string("Das Feld nimmt höchstens 600 Zeichen; 100 Zeichen gingen nicht mehr hinein."_cp));
    EXPECT_EQ(box.lines[2], std::string("Übernommen: \""_cp) + std::string(600, 'b') + "\"");
}

// A text that fits is taken without a word, also when it fills the field to its last place.
TEST_F(Events, TextThatFitsItsFieldIsTakenWithoutABox) {
    std::vector<char> text(41, ' ');
    text[40] = 0;
    int on = 1;
    SvArea_Add_Text_Field(h, 50, 50, text.data(), 0, 0, &on);
    SvArea_Set_Text_Field_Width(h, 20);
    const std::size_t before = plat::headless::boxes().size();
    const std::string answer(40, 'c');
    EXPECT_EQ(click(55, 47, [&] { plat::script_edit(answer.c_str()); }), 1);
    EXPECT_EQ(std::string(text.data()), answer);
    EXPECT_EQ(plat::headless::boxes().size(), before);
}

// ---- the multi-line editor ----

struct Editor : Events {
    char buf[5001] = {0};
    int on = 1;
    void add(const char *text, int max_len, int *enable) {
        std::snprintf(buf, sizeof buf, "%s", text);
        SvArea_Add_Text_Editor(h, 20, 20, 380, 280, buf, max_len, Plat_Rgb(0, 0, 0), Plat_Rgb(255, 255, 255), 1,
                               enable);
    }
    // clicks into the editor at (x, y), runs the keys, leaves with a click outside
    int run(int x, int y, std::initializer_list<int> keys) {
        plat::script_click(x, y);
        for (int k : keys) plat::script_key(k);
        plat::script_click(390, 290);
        SvArea_Apply_Extent(h);
        int r = SvArea_Handle_Event(h);
        while (plat::script_pending()) Get_Mouse_Event();
        return r;
    }
};

TEST_F(Editor, KeyTable) {
    plat::set_fixed_font_metrics(8);
    struct Case {
        const char *text;
        std::initializer_list<int> keys;
        const char *result;
        const char *clipboard;
    } cases[] = {
        {"abcd", {KEY_CTRL_A, KEY_CTRL_C}, "abcd", "abc"},  // all but the last character
        {"abcd", {KEY_CTRL_A, KEY_CTRL_X}, "d", "abc"},
        {"abcd", {KEY_CTRL_END, KEY_DEL}, "abcd", ""},      // Del on the last character: nothing
        {"abcd", {KEY_CTRL_HOME, KEY_DEL}, "bcd", ""},
        {"abcd", {KEY_CTRL_HOME, 'x', KEY_ENTER}, "x\nabcd", ""},
        {"abcd", {KEY_CTRL_HOME, KEY_RIGHT, KEY_RIGHT, KEY_BACKSPACE}, "acd", ""},
        {"ab\ncd\n", {KEY_CTRL_HOME, KEY_RIGHT, KEY_DOWN, 'X'}, "ab\ncXd\n", ""},  // Down keeps the column
        {"ab\ncd\n", {KEY_CTRL_HOME, KEY_DOWN, KEY_END, 'X'}, "ab\ncdX\n", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        plat::set_clipboard_text("");
        SvArea_Clear(h);
        add(c.text, 100, &on);
        EXPECT_EQ(run(30, 25, c.keys), 0);  // the editor reports no change; the caller reads the buffer
        EXPECT_STREQ(buf, c.result);
        EXPECT_EQ(plat::clipboard_text(), c.clipboard);
    }
}

TEST_F(Editor, PasteStopsAtTheMaximumAndAtTheReadLimit) {
    plat::set_clipboard_text(std::string(6000, 'p'));
    add("", 5000, &on);
    run(30, 25, {KEY_CTRL_V});
    EXPECT_EQ(std::string(buf).size(), 5000u);
    SvArea_Clear(h);
    plat::set_clipboard_text("x\ry");
    add("", 10, &on);
    run(30, 25, {KEY_CTRL_V});
    EXPECT_STREQ(buf, "x\ny");
    SvArea_Clear(h);
    add("full", 4, &on);
    run(30, 25, {KEY_CTRL_HOME, 'z', KEY_CTRL_V});
    EXPECT_STREQ(buf, "full");  // a full text drops typed and pasted characters
}

TEST_F(Editor, DragSelectionIsReplacedByTheTypedCharacter) {
    plat::set_fixed_font_metrics(8);
    add("abcd", 100, &on);
    // editor left 20: character j has its left edge at 20 + 7 + 8 j + 2
    plat::script_move(37, 25);
    plat::script_press(37, 25);
    plat::script_release(37, 25);  // the click that opened the editor
    plat::script_press(37, 25);    // before "b"
    plat::script_move(45, 25);
    plat::script_move(53, 25);     // before "d"
    plat::script_release(53, 25);
    plat::script_key('X');
    plat::script_key('Y');
    plat::script_click(390, 290);
    SvArea_Apply_Extent(h);
    SvArea_Handle_Event(h);
    EXPECT_STREQ(buf, "aXYd");
}

TEST_F(Editor, GreyedEditorStillOpens) {
    int off = 0;
    add("abcd", 100, &off);
    run(30, 25, {KEY_CTRL_HOME, 'x'});
    EXPECT_STREQ(buf, "xabcd");
}

} // namespace

// A number field's box names the field by its row's label, after the part of the design the page
// shows where one is set; a field left empty says that no value was entered, another text that
// it is no number. The field keeps its value.
TEST_F(Events, RefusedNumberBoxNamesTheFieldWithItsPart) {
    const struct {
        const char *part, *typed, *label, *said;
    } cases[] = {
        {"", "", "Länge der Konsole:"_cp, "Es wurde kein Wert eingegeben."},
        {"Anschluss links", "", "Anschluss links: Länge der Konsole:"_cp, "Es wurde kein Wert eingegeben."},
        {"Anschluss links", "3x0", "Anschluss links: Länge der Konsole:"_cp, "\"3x0\" ist keine Zahl."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.part) + " / \"" + c.typed + "\"");
        SvArea_Close_All();
        h = SvArea_Create(0, 0, 400, 300, 0, 0);
        int on = 1;
        double v = 300.0;
        SvArea_Add_Text(h, 20, 50, "Länge der Konsole"_cp, 0x1000, 0, 0);
        SvArea_Add_Float_Field(h, 200, 50, &v, "%6.1f", 0x1000, 0, &on);
        SvArea_Add_Text(h, 270, 50, "mm", 0x1000, 0, 0);
        SvArea_Set_Field_Part(c.part);
        plat::headless::queue_ok();
        click(205, 47, [&] { plat::script_edit(c.typed); });
        SvArea_Set_Field_Part("");
        EXPECT_DOUBLE_EQ(v, 300.0);
        ASSERT_FALSE(plat::headless::boxes().empty());
        const auto &box = plat::headless::boxes().back();
        ASSERT_GE(box.lines.size(), 3u);
        EXPECT_EQ(box.lines[0], c.label);
        EXPECT_EQ(box.lines[1], c.said);
        EXPECT_EQ(box.lines[2], std::string("Das Feld behält den Wert 300.0 mm."_cp));
    }
}

}  // namespace BRACKET_TEST_FILE_ID
