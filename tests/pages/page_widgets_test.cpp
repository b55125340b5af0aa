// Page widgets: value clamps, the utilisation bar's nodes, click latches that deliver a click on
// the next build, the end and query dialogs driven by the headless script, and the
// import-information file.
#include "page_widgets.h"

#include "main_names.h"
#include "olist_test_util.h"
#include "path_files.h"
#include "plat_headless.h"
#include "planted_link.h"
#include "plat_script.h"
#include "svarea.h"
#include "vexowin.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

namespace {

TEST(PageClamp, ValueChecks) {
    const struct {
        void (*check)(void *);
        double in, out;
    } cases[] = {{Page_Clamp_Unit_Interval, 0, 0},
                 {Page_Clamp_Unit_Interval, 1, 1},
                 {Page_Clamp_Unit_Interval, -0.5, 0},
                 {Page_Clamp_Unit_Interval, 1.2, 1},
                 {Page_Clamp_Absolute, -3, 3},
                 {Page_Clamp_Absolute, 2, 2},
                 {Page_Clamp_Non_Negative, -0.1, 0},
                 {Page_Clamp_Non_Negative, 7, 7},
                 {Page_Clamp_Min_One, 0.5, 1},
                 {Page_Clamp_Min_One, 3, 3},
                 // lengths within the range a record keeps them in (100 m)
                 {Page_Clamp_Length, -2, 0},
                 {Page_Clamp_Length, 1e9, 1e5},
                 {Page_Clamp_Length, 250, 250},
                 {Page_Clamp_Signed_Length, -1e9, -1e5},
                 {Page_Clamp_Signed_Length, -20, -20},
                 {Page_Clamp_Signed_Length, 1e6, 1e5}};
    for (const auto &c : cases) {
        double v = c.in;
        c.check(&v);
        EXPECT_DOUBLE_EQ(v, c.out) << c.in;
    }  // the box of a corrected length names the range it was held to
    EXPECT_STREQ(Page_Clamp_Range(Page_Clamp_Length), "0 bis 100000");
    EXPECT_STREQ(Page_Clamp_Range(Page_Clamp_Signed_Length), "-100000 bis 100000");
}

struct PageWidgets : ::testing::Test {
    int area = -1;
    static constexpr int kLeft = 10, kTop = 30;
    void SetUp() override {
        plat::script_reset(800, 600);
        SvArea_Close_All();
        Define_Prop_Sheet(0, 0, 799, 599, 0, 0, "Test", 10, 1);
        Set_Escape_Area_to_MouseMoveEvent(Add_Escape_Area_to_PS(kLeft, kTop, 780, 590, 1, 100), 1);
        area = SvArea_Create(kLeft, kTop, 790, 590, 0, 0);
        Activate_Prop_Sheet();
    }
    void TearDown() override {
        SvArea_Close_All();
        Undefine_Prop_Sheet();
        plat::script_reset(800, 600);
    }
    std::vector<SvArea_Node *> nodes() {
        std::vector<SvArea_Node *> v;
        for (SvArea_Node *n = SvArea_Get_Record(area)->first; n; n = n->next) v.push_back(n);
        return v;
    }
    // Clicks at content (x, y) and hands the events to the area until the scripted end code.
    int click(int x, int y) {
        plat::script_click(kLeft + x, kTop + y);
        plat::script_code(2);
        int changes = 0;
        for (int code; (code = Edit_Prop_Sheet()) != 2;)
            if (code == 100) changes += SvArea_Handle_Event(area);
        return changes;
    }
};

TEST_F(PageWidgets, UtilisationBar) {
    const struct {
        double u;
        int greens;      // green lines
        int length;      // their length
        bool red;
    } cases[] = {{1.0, 10, 100, false}, {1.0001, 0, 0, true}, {0.0, 0, 0, false}, {-0.1, 0, 0, true}, {0.504, 10, 50, false}};
    for (const auto &c : cases) {
        SvArea_Clear(area);
        Page_Add_Utilisation_Bar(area, 50, 100, c.u);
        int greens = 0, texts = 0, fills = 0;
        for (SvArea_Node *n : nodes()) {
            if (n->kind == 2 && n->colour != Nearest_RGB_Color(120, 120, 120)) {  // not the frame
                ++greens;
                EXPECT_EQ(n->x2 - n->x, c.length) << c.u;
            }
            if (n->kind == 1) {
                ++texts;
                EXPECT_STREQ(n->text, "xxxxxxxxxxxx");
                EXPECT_EQ(n->x, 52);
                EXPECT_EQ(n->y, 98);
            }
            if (n->kind == 11) ++fills;
        }
        EXPECT_EQ(greens, c.greens) << c.u;
        EXPECT_EQ(texts, c.red ? 1 : 0) << c.u;
        EXPECT_EQ(fills, c.red ? 2 : 1) << c.u;
    }
}

TEST_F(PageWidgets, ActionButtonClickArrivesOnTheNextBuildOnce) {
    int pressed = 0, other = 0;
    auto build = [&] {
        SvArea_Clear(area);
        Page_Add_Action_Button(area, 100, 50, &pressed, "Vorbemerkungen", 0);
        Page_Add_Action_Button(area, 100, 80, &other, "Andere", 0);
        SvArea_Apply_Extent(area);
    };
    build();
    EXPECT_EQ(click(100 + 30, 50 - 2), 1);  // on the label, inside the clickable rectangle
    EXPECT_EQ(pressed, 0);                   // nothing until the page is built again
    build();
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(other, 0);
    pressed = 0;
    build();
    EXPECT_EQ(pressed, 0);  // the latch was cleared
    // with the label as tooltip only, the label is not clickable
    SvArea_Clear(area);
    Page_Add_Action_Button(area, 100, 50, &pressed, "Vorbemerkungen", 1);
    click(100 + 30, 50 - 2);
    Page_Add_Action_Button(area, 100, 50, &pressed, "Vorbemerkungen", 1);
    EXPECT_EQ(pressed, 0);
}

TEST_F(PageWidgets, UpdownButtonHalves) {
    int value = 0;
    const struct {
        int y, expected;
    } cases[] = {{50 - 8, 1}, {50 + 2, 2}};
    for (const auto &c : cases) {
        value = 0;
        SvArea_Clear(area);
        Page_Add_Updown_Button(area, 200, 50, &value);
        click(207, c.y);
        SvArea_Clear(area);
        Page_Add_Updown_Button(area, 200, 50, &value);
        EXPECT_EQ(value, c.expected);
    }
}

struct PageDialogs : ::testing::Test {
    void SetUp() override {
        plat::script_reset(800, 600);
        SvArea_Close_All();
    }
    void TearDown() override { plat::script_reset(800, 600); }
};

TEST_F(PageDialogs, EndDialogAnswers) {
    plat::script_code(2);  // OK without touching the options: save
    EXPECT_EQ(Page_End_Dialog(), 1);
    plat::script_key(13);  // Enter means OK
    EXPECT_EQ(Page_End_Dialog(), 1);
    plat::script_code(1);
    EXPECT_EQ(Page_End_Dialog(), -1);
    // the second option, chosen by a click on its label: do not save; the dialog reopens where it was
    // (sheet 240 wide around the screen centre, its top 77 above it; content from (x1 + 10, y1 + 40))
    int x1 = 400 - 120, y1 = 300 - 77;
    plat::script_click(x1 + 10 + 60, y1 + 40 + 52);
    plat::script_code(2);
    EXPECT_EQ(Page_End_Dialog(), 0);
    plat::script_code(2);
    EXPECT_EQ(Page_End_Dialog(), 1);  // the choice starts at 1 each time
}

// The end dialog by the keyboard alone: Escape cancels; the arrow keys go from option to option
// (no wrapping round) and Return takes the option chosen; Tab moves the keyboard from button to
// button (OK first, then the cancel button) and space presses the button it is on.
TEST_F(PageDialogs, EndDialogByTheKeyboard) {
    struct Case {
        std::vector<int> keys;
        int answer;
    } cases[] = {
        {{27}, -1},           {{13}, 1},       {{336, 13}, 0}, {{336, 336, 13}, 0},
        {{336, 328, 13}, 1},  {{328, 13}, 1},  {{9, 13}, -1},  // Tab: from OK on to the cancel button, which Return
                                                               // presses
        {{9, 32}, -1},        {{9, 9, 32}, 1},                 // round to OK again
        {{336, 9, 9, 32}, 0},                                  // the option stays as chosen
    };
    for (const Case &c : cases) {
        for (int k : c.keys) plat::script_key(k);
        EXPECT_EQ(Page_End_Dialog(), c.answer) << "keys " << ::testing::PrintToString(c.keys);
        EXPECT_EQ(plat::script_pending(), 0u);
    }
    CurOb_Set_Application_Number(166);
    plat::script_key(336);
    plat::script_key(13);
    EXPECT_EQ(Page_End_Dialog(), 2) << "the second of three options";
    plat::script_key(336);
    plat::script_key(336);
    plat::script_key(13);
    EXPECT_EQ(Page_End_Dialog(), 0) << "the third of three options";
    CurOb_Set_Application_Number(0);
}

TEST_F(PageDialogs, EndDialogOfApplication166HasThreeOptions) {
    CurOb_Set_Application_Number(166);
    // sheet 195 high, its top 97 above the centre: content from (290, 243)
    plat::script_click(290 + 40 + 30, 243 + 68 - 4);  // "speichern ohne zu rechnen"
    plat::script_code(2);
    EXPECT_EQ(Page_End_Dialog(), 2);
    const plat::Drawn_Text *t = plat::find_drawn_text("(Druckliste wird nicht neu erstellt)");
    EXPECT_NE(t, nullptr);
    plat::script_click(290 + 40 + 30, 243 + 98 - 4);  // "nicht speichern"
    plat::script_code(2);
    EXPECT_EQ(Page_End_Dialog(), 0);
    CurOb_Set_Application_Number(0);
}

TEST_F(PageDialogs, QueryDialogKinds) {
    struct Body {
        int calls = 0, x = 0, y = 0;
    } body;
    auto draw = [](int area, int x, int *y, void *user) {
        auto *b = static_cast<Body *>(user);
        ++b->calls, b->x = x, b->y = *y;
        SvArea_Add_Text(area, x, *y, "Frage", 4096, BLACK_CI, 0);
        *y += 18;
    };
    plat::script_code(2);
    EXPECT_EQ(Page_Query_Dialog(0, 300, 100, nullptr, &body, draw), 1);
    EXPECT_EQ(body.calls, 1);
    EXPECT_EQ(body.x, 20);
    EXPECT_EQ(body.y, 20);
    // kind 2: a break button only; Enter has no OK to choose, Esc closes with 0
    plat::script_key(27);
    EXPECT_EQ(Page_Query_Dialog(2, 300, 100, nullptr, &body, draw), 0);
    // a help button shows its topic and the dialog goes on
    int x1 = 400 - 160, y2 = 300 - 92 + 184;
    plat::script_click((x1 + x1 + 319) / 2 - 10 + 5, y2 - 28 + 5);
    plat::script_code(1);
    EXPECT_EQ(Page_Query_Dialog(-1, 300, 100, "USER_HINT", &body, draw), 0);
    ASSERT_EQ(plat::headless::help_topics().size(), 1u);
    EXPECT_EQ(plat::headless::help_topics()[0], "USER_HINT");
}

// Every button of the end and query dialogs lies inside the dialog's frame, and a closed dialog
// puts back every pixel it covered: nothing of it stays on the screen.
TEST_F(PageDialogs, ButtonsLieInsideTheDialogAndNothingOfItStays) {
    auto body = [](int area, int x, int *y, void *) {
        SvArea_Add_Text(area, x, *y, "Frage", 4096, BLACK_CI, 0);
        *y += 18;
    };
    struct Case {
        const char *what;
        int app, kind;  // kind -2: the end dialog, else the query dialog's kind
    } cases[] = {
        {"end dialog", 0, -2}, {"end dialog of 166", 166, -2}, {"query with OK", 0, 1}, {"query without OK", 0, 2},
        {"info", 0, -1},
    };
    const unsigned ground = 0x336699;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        CurOb_Set_Application_Number(c.app);
        pxView(0, 0, 799, 599);
        pxFgc(Plat_Rgb(0x33, 0x66, 0x99));
        pxRect(0, 0, 799, 599);
        plat::event_log_clear();
        plat::draw_log_start();
        plat::script_key(27);
        if (c.kind == -2)
            EXPECT_EQ(Page_End_Dialog(), -1);
        else
            EXPECT_EQ(Page_Query_Dialog(c.kind, 300, 100, nullptr, nullptr, body), 0);
        plat::draw_log_stop();
        int x1 = 0, y1 = 0, x2 = -1, y2 = -1;
        for (const std::string &l : plat::event_log()) {
            if (l.rfind("SHEET define", 0) == 0) {
                ASSERT_EQ(std::sscanf(l.c_str() + l.rfind('"') + 1, "%d %d %d %d", &x1, &y1, &x2, &y2), 4) << l;
            }
        }
        ASSERT_LT(x1, x2);
        // the sheet, its title bar, its view area and its buttons are drawn as filled rectangles
        int rects = 0;
        for (const plat::Draw_Op &op : plat::draw_log()) {
            if (op.call != "pxRect") continue;
            ++rects;
            const std::vector<int> &a = op.args;
            EXPECT_TRUE(a[0] >= x1 && a[2] <= x2 && a[1] >= y1 && a[3] <= y2)
                << "(" << a[0] << ", " << a[1] << ")-(" << a[2] << ", " << a[3] << ") outside the dialog (" << x1
                << ", " << y1 << ")-(" << x2 << ", " << y2 << ")";
        }
        EXPECT_GE(rects, 3);
        int left = 0;
        for (int y = 0; y < 600; ++y)
            for (int x = 0; x < 800; ++x) left += plat::pixel_rgb(x, y) != ground;
        EXPECT_EQ(left, 0) << "pixels of the closed dialog stay on the screen";
    }
    CurOb_Set_Application_Number(0);
}

TEST(PageExportInfo, CountDrawAndDelete) {
    std::string dir = olist_test::make_temp_dir("expinfo");
    Path_Set_Component_Base((dir + "/POS").c_str());
    Main_Set_Names("POS", 7, 1);
    EXPECT_EQ(Page_Count_Export_Info_Lines(), 0);
    Page_Open_Export_Info(1, 0);  // deleting a missing file is silent
    olist_test::write_file(dir + "/POS_07.EXP", "Bauteil: Rahmen 12\n" + std::string(250, 'x') + "\n\nEnde\n");
    EXPECT_EQ(Page_Count_Export_Info_Lines(), 5);  // 250 characters are read in two pieces

    plat::script_reset(800, 600);
    SvArea_Close_All();
    int area = SvArea_Create(0, 0, 700, 500, 0, 0);
    int y = 20;
    Page_Draw_Export_Info(area, 20, &y, nullptr);
    EXPECT_EQ(y, 20 + 22 + 5 * 18);
    std::vector<std::string> texts;
    for (SvArea_Node *n = SvArea_Get_Record(area)->first; n; n = n->next)
        if (n->kind == 1) texts.push_back(n->text);
    ASSERT_EQ(texts.size(), 6u);  // the heading and the five reads, without their line feeds
    EXPECT_EQ(texts[1], "Bauteil: Rahmen 12");
    EXPECT_EQ(texts[2], std::string(199, 'x'));
    EXPECT_EQ(texts[3], std::string(51, 'x'));  // no character of a long line is lost
    EXPECT_EQ(texts[4], "");
    EXPECT_EQ(texts[5], "Ende");
    SvArea_Close_All();

    Page_Open_Export_Info(1, 0);
    EXPECT_EQ(Page_Count_Export_Info_Lines(), 0);
    Main_Clear_Names();
}

// Lines added to the import information: the file is made anew with what it held and the new
// lines, and a link in its place in a folder that others share is neither read nor written
// through.
TEST(PageExportInfo, AddedLinesGoTheWholeFileWay) {
    std::string dir = olist_test::make_temp_dir("expinfo_add");
    Path_Set_Component_Base((dir + "/POS").c_str());
    Main_Set_Names("POS", 7, 1);
    olist_test::write_file(dir + "/POS_07.EXP", "erste Zeile\n");
    FILE *f = Page_Open_Export_Info(0, 0);
    ASSERT_NE(f, nullptr);
    std::fputs("zweite Zeile\n", f);
    EXPECT_EQ(olist_test::read_file(dir + "/POS_07.EXP"), "erste Zeile\n") << "whole or not at all";
    EXPECT_EQ(std::fclose(f), 0);
    EXPECT_EQ(olist_test::read_file(dir + "/POS_07.EXP"), "erste Zeile\nzweite Zeile\n");
    planted_link::expect_nothing_written_through(
        "expinfo", nullptr,
        [](const planted_link::Share &s) { return planted_link::plant(s.share, "POS_07.EXP", s.target); },
        [](const std::string &share) {
            Path_Set_Component_Base((share + "/POS").c_str());
            if (FILE *e = Page_Open_Export_Info(0, 0)) {
                std::fputs("Import\n", e);
                std::fclose(e);
            }
        });
    Main_Clear_Names();
}

TEST(PageTooltip, ImportTooltipText) {
    EXPECT_EQ(std::string(Page_Cut_Import_Tooltip()),
              "Schnittgr\x94\xe1" "enimport aus\nQV-PLANO\xfd (2D-Rahmen)\nQV-SPACE\xfd (3D-Stabtragwerk)\nQV-BEAM "
              "(Durchlauftr\x84ger)");
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
