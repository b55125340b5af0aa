// The viewer followed step by step in process, headless: start-up with a first data file, the
// window with its drawing, a new file picked up by the idle poll, a poll that finds nothing, and
// the " 9999" line that ends the run (the exit is intercepted); what the stubs leave in the
// bracket record after a read (spreading length 0 without ribs, kept with ribs) and the rib
// plates the sketch gets; connection data under another component number.
#include "app_numbers.h"
#include "viewer.h"
#include "viewer_test_util.h"

#include "anschluss_record.h"
#include "anschluss_services.h"
#include "plat_os.h"
#include "plat_script.h"
#include "program_state.h"
#include "sketch_connection.h"
#include "svarea.h"
#include "vexowin.h"
#include "vexowin_curob.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

using namespace viewer_test;

namespace {

struct Viewer_Exit {
    int status;
};

class ViewerRun : public ::testing::Test {
  protected:
    Environment env;
    std::string file;
    std::string title = "Position~1:~Konsole";

    void SetUp() override {
        setenv("PLAT_MODE", "headless", 1);
        setenv("PLAT_SCREEN", "800x600", 1);
        unsetenv("PLAT_SCRIPT");
        setenv("EXEC", env.exec.c_str(), 1);
        setenv("TEMP", env.temp.c_str(), 1);
        setenv("DATA", env.data.c_str(), 1);
        setenv("DRAM", env.dram.c_str(), 1);
        plat::script_reset(800, 600);
        plat::event_log_clear();
        plat::set_exit_hook([](int status) { throw Viewer_Exit{status}; });
        Viewer_Reset();
        CurOb_Set_Application_Number(APP_BRACKET);
        file = env.temp + "/K1_01.tmp";
    }
    void TearDown() override {
        plat::set_exit_hook(nullptr);
        CurOb_Set_Application_Number(0);
        Viewer_Reset();
        SvArea_Close_All();
        Exit_Prop_Sheets();
        Exit_Grafik_Mode();
    }
    int start() {
        std::vector<std::string> args = {"sketchview_181", file, title};
        std::vector<char *> argv;
        for (std::string &a : args) argv.push_back(a.data());
        return Viewer_Start(static_cast<int>(argv.size()), argv.data());
    }
    // The paint function of the view area's first node.
    SvArea_Paint_Fn painter() {
        const SvArea_Record *r = SvArea_Get_Record(Viewer_Get_State()->area);
        return r && r->first ? r->first->paint : nullptr;
    }
};

} // namespace

TEST_F(ViewerRun, FollowsTheDataFileFromStartToTheEndLine) {
    // file A: load carriers without ribs on both sides
    write_bracket_file(file, [](Konsole_Record *r) {
        set_carrier(r, 0, false, 150.0);
        set_carrier(r, 1, false, 150.0);
    });
    ASSERT_EQ(start(), 1);
    EXPECT_FALSE(exists(file));
    EXPECT_EQ(Anschluss_Program_Kind, 1);
    EXPECT_EQ(Viewer_Get_State()->title, "Position 1: Konsole");
    const Konsole_Record *r = Viewer_Bracket_Record();
    EXPECT_EQ(r->data.sides, KONSOLE_SIDES_BOTH);
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(r->data.side[k].carrier_switch, 1);
        EXPECT_EQ(r->data.side[k].s_s, 0.0) << "side " << k << ": the data check takes s from the stub";
    }

    plat::clear_texts_drawn();
    Viewer_Build_Window();
    EXPECT_EQ(painter(), &Viewer_Draw_Bracket);
    const plat::Drawn_Text *footer = plat::find_drawn_text(VIEWER_FOOTER_TEXT);
    ASSERT_NE(footer, nullptr);
    EXPECT_EQ(footer->font & 0xFFFF, 0x1002);
    EXPECT_EQ(footer->colour, Nearest_RGB_Color(125, 172, 125));
    const Sketch_View_State *v = Sketch_Get_View_State();
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(v->has_carrier[k], 1);
        EXPECT_EQ(v->has_rib[k], 0) << "no rib plate without ribs, side " << k;
    }

    // file B: ribs on both sides with different spreading lengths, read by the next poll
    write_bracket_file(file, [](Konsole_Record *b) {
        set_carrier(b, 0, true, 200.0);
        set_carrier(b, 1, true, 160.0);
    });
    plat::clear_texts_drawn();
    EXPECT_EQ(Viewer_Poll_Data_File(), 0);
    EXPECT_FALSE(exists(file));
    EXPECT_FALSE(exists(file + ".viewer"));
    EXPECT_NE(plat::find_drawn_text(VIEWER_FOOTER_TEXT), nullptr) << "drawn anew";
    EXPECT_EQ(r->data.side[0].s_s, 200.0) << "with ribs s stays as read";
    EXPECT_EQ(r->data.side[1].s_s, 160.0);
    const double t_w = r->data.column.t_w;
    ASSERT_EQ(v->has_rib[0], 1);
    ASSERT_EQ(v->has_rib[1], 1);
    EXPECT_DOUBLE_EQ(v->rib[0].b, (200.0 - t_w) / 2) << "each side shows its own rib width";
    EXPECT_DOUBLE_EQ(v->rib[1].b, (160.0 - t_w) / 2);
    EXPECT_DOUBLE_EQ(v->rib[0].t, 10.0);

    // no file: only the access test, nothing drawn
    plat::clear_texts_drawn();
    EXPECT_NE(Viewer_Poll_Data_File(), 0);
    EXPECT_TRUE(plat::texts_drawn().empty());

    // the end line: read, deleted, and the exit with status 0
    write_text(file, " 9999\n");
    try {
        Viewer_Poll_Data_File();
        ADD_FAILURE() << "the end line did not end the viewer";
    } catch (const Viewer_Exit &e) {
        EXPECT_EQ(e.status, 0);
    }
    EXPECT_FALSE(exists(file));
    EXPECT_FALSE(exists(file + ".viewer")) << "the file taken for reading is gone after the read";
    EXPECT_EQ(plat::event_log().back(), "EXIT 0");
}

// A state the viewer cannot read (a length beyond its range, a file cut to garbage) leaves the
// window open: no sketch (not the last one either), a line that says so in its place; the next
// state that can be read is drawn again, and only the end word ends the viewer.
TEST_F(ViewerRun, AStateThatCannotBeReadKeepsTheWindowWithoutASketch) {
    write_bracket_file(file);
    ASSERT_EQ(start(), 1);
    Viewer_Build_Window();
    ASSERT_EQ(painter(), &Viewer_Draw_Bracket);
    const std::function<void()> unreadable[] = {
        [&] { write_bracket_file(file, [](Konsole_Record *r) { r->data.side[0].L_k = 1e9; }); },
        [&] { write_text(file, "abc\n"); },
    };
    for (const auto &write : unreadable) {
        write();
        plat::clear_texts_drawn();
        try {
            EXPECT_EQ(Viewer_Poll_Data_File(), 0);
        } catch (const Viewer_Exit &) {
            ADD_FAILURE() << "the viewer ended on a state it cannot read";
            return;
        }
        EXPECT_FALSE(exists(file));
        EXPECT_EQ(painter(), nullptr) << "a sketch of a state that was not read";
        EXPECT_NE(plat::find_drawn_text(VIEWER_UNREADABLE_TEXT), nullptr);
        EXPECT_NE(plat::find_drawn_text(VIEWER_FOOTER_TEXT), nullptr);
    }
    write_bracket_file(file);
    plat::clear_texts_drawn();
    EXPECT_EQ(Viewer_Poll_Data_File(), 0);
    EXPECT_EQ(painter(), &Viewer_Draw_Bracket);
    EXPECT_EQ(plat::find_drawn_text(VIEWER_UNREADABLE_TEXT), nullptr);
    write_text(file, " 9999\n");
    EXPECT_THROW(Viewer_Poll_Data_File(), Viewer_Exit);
}

// A bracket switched to a parametric section of height 0 has no section on the pages, and the
// window draws none of it either: of the two-sided example the left side alone (one load label
// "FEd"), of a one-sided bracket nothing but the footer. The record keeps the section as read.
TEST_F(ViewerRun, ABracketWithoutASectionIsNotDrawn) {
    auto cut_right = [](Konsole_Record *r) {
        r->data.side[0].bracket.origin = PROFILE_ORIGIN_PARAMETRIC;
        r->data.side[0].bracket.h = 0.0;
    };
    auto loads = [] {
        int n = 0;
        for (const plat::Drawn_Text &t : plat::texts_drawn()) n += t.text == "FEd";
        return n;
    };
    write_bracket_file(file, {}, kTwoSidedExample);
    ASSERT_EQ(start(), 1);
    plat::clear_texts_drawn();
    Viewer_Build_Window();
    EXPECT_EQ(loads(), 2) << "both sides of the example";
    write_bracket_file(file, cut_right, kTwoSidedExample);
    plat::clear_texts_drawn();
    EXPECT_EQ(Viewer_Poll_Data_File(), 0);
    EXPECT_EQ(loads(), 1) << "the right bracket without a section is drawn";
    EXPECT_EQ(Viewer_Bracket_Record()->data.side[0].bracket.h, 0.0);
    write_bracket_file(
        file,
        [&](Konsole_Record *r) {
            cut_right(r);
            r->data.sides = KONSOLE_SIDES_RIGHT;
        },
        kTwoSidedExample);
    plat::clear_texts_drawn();
    EXPECT_EQ(Viewer_Poll_Data_File(), 0);
    ASSERT_EQ(plat::texts_drawn().size(), 1u) << "a sketch of a bracket without a section";
    EXPECT_EQ(plat::texts_drawn()[0].text, VIEWER_FOOTER_TEXT);
}

// The sketch in the window's free area, above the footer line: one-sided in flat windows (where the
// column's height governs the scale) and two-sided in the default tall window (426 x 512, where
// the width governs it). No line of the drawing runs into the footer's rows, and the drawing uses
// the free area down to them (the members run on where the width governs), while an end plate's
// width dimension stays under the plate it measures. The rows of the footer:
// from its base line up by its letters' size; its own pixels are the green ones (its anti-aliased
// letters included).
TEST_F(ViewerRun, TheSketchStaysAboveTheFooterLine) {
    struct Case {
        int w, h, sides;
        const char *input;
    };
    // the screen size of the fixture's other tests comes back however the cases end
    struct Screen_Back {
        ~Screen_Back() { setenv("PLAT_SCREEN", "800x600", 1); }
    } screen_back;
    for (const Case c :
         {Case{500, 380, KONSOLE_SIDES_RIGHT, kTwoSidedExample}, Case{700, 330, KONSOLE_SIDES_LEFT, kTwoSidedExample},
          Case{426, 512, KONSOLE_SIDES_BOTH, kTwoSidedExample}, Case{640, 320, KONSOLE_SIDES_RIGHT, kFixtureInput}}) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h) + ", sides " + std::to_string(c.sides));
        setenv("PLAT_SCREEN", (std::to_string(c.w) + "x" + std::to_string(c.h)).c_str(), 1);
        write_bracket_file(
            file, [&](Konsole_Record *r) { r->data.sides = c.sides; }, c.input);
        ASSERT_EQ(start(), 1);
        plat::clear_texts_drawn();
        Viewer_Build_Window();
        const plat::Drawn_Text *footer = plat::find_drawn_text(VIEWER_FOOTER_TEXT);
        ASSERT_NE(footer, nullptr);
        const int top = footer->y - int(std::lround(footer->size));
        const unsigned ground = plat::pixel_rgb(c.w / 2, c.h - 8);
        // a pixel of the drawing: off the ground by more than the footer's faintest edge, not green
        auto ink = [&](int x, int y) {
            const unsigned p = plat::pixel_rgb(x, y);
            const int r = int(p >> 16 & 255u), g = int(p >> 8 & 255u), b = int(p & 255u);
            const int dr = std::abs(r - int(ground >> 16 & 255u)), dg = std::abs(g - int(ground >> 8 & 255u)),
                      db = std::abs(b - int(ground & 255u));
            return std::max({dr, dg, db}) > 48 && !(g > r);
        };
        int lowest = -1;
        for (int y = 0; y < c.h; ++y)
            for (int x = 6; x < c.w - 6; ++x)
                if (ink(x, y) && y > lowest && y < top - 1) lowest = y;
        int into = 0;
        for (int y = top; y < c.h - 6; ++y)
            for (int x = 6; x < c.w - 6; ++x) into += ink(x, y);
        const std::string shot = testing::TempDir() + "viewer_footer_" + std::to_string(c.w) + "_" +
                                 std::to_string(c.sides) + "_" + std::to_string(getpid()) + ".png";
        plat::snapshot_png(shot.c_str());
        EXPECT_EQ(into, 0) << shot << ": the drawing runs into the footer's rows from " << top;
        EXPECT_GT(lowest, top - 40) << shot << ": the drawing leaves the free area's lower part empty";
        // an end plate's width stands under its face view (its lowest bolt row's "eu"), not at the
        // lower edge where the members run on to
        const plat::Drawn_Text *bp = nullptr, *eu = nullptr;
        for (const plat::Drawn_Text &t : plat::texts_drawn()) {
            if (t.text == "bp") bp = &t;
            if (t.text == "eu") eu = &t;
        }
        if (bp && eu) {
            EXPECT_LT(bp->y - eu->y, 100) << shot << ": \"bp\" at " << bp->y << " stands far below the plate (\"eu\" at "
                                          << eu->y << ")";
        }
        if (!std::getenv("KEEP_SNAPSHOT")) std::remove(shot.c_str());
        Viewer_Take_Down_Window();
        SvArea_Close_All();
        Exit_Prop_Sheets();
        Exit_Grafik_Mode();
        Viewer_Reset();
        CurOb_Set_Application_Number(APP_BRACKET);
    }
}

TEST_F(ViewerRun, WithoutDataFileTheWindowOpensOnTheEmptyRecordsAndTheFirstPollReadsIt) {
    ASSERT_EQ(start(), 1);
    EXPECT_EQ(Viewer_Bracket_Record()->data.sides, 0);
    Viewer_Build_Window();
    write_bracket_file(file);
    EXPECT_EQ(Viewer_Poll_Data_File(), 0);
    EXPECT_FALSE(exists(file));
    EXPECT_EQ(Viewer_Bracket_Record()->data.sides, KONSOLE_SIDES_BOTH);
}

TEST_F(ViewerRun, AResizeEndsTheEditorAndThePassBuildsTheWindowAnew) {
    write_bracket_file(file);
    ASSERT_EQ(start(), 1);
    Viewer_Build_Window();
    ASSERT_EQ(plat::script_load("resize 500 400"), 0);
    Viewer_Edit_Until_Rebuild();
    EXPECT_EQ(Viewer_Get_State()->rebuild, 1);
    EXPECT_EQ(NPIXEL_X, 500);
    EXPECT_EQ(NPIXEL_Y, 400);
    Viewer_Take_Down_Window();
    Viewer_Build_Window();
    EXPECT_EQ(Viewer_Get_State()->rebuild, 0);
    int w = 0, h = 0;
    SvArea_Get_View_Size(Viewer_Get_State()->area, &w, &h);
    EXPECT_LE(w, 500);
    EXPECT_LE(h, 400);
    // the next editor waits again: the scripted close ends the run through the close callback
    ASSERT_EQ(plat::script_load("close"), 0);
    try {
        Viewer_Edit_Until_Rebuild();
        ADD_FAILURE() << "the close did not end the viewer";
    } catch (const Viewer_Exit &e) {
        EXPECT_EQ(e.status, 0);
    }
}

TEST_F(ViewerRun, AnyOtherComponentReadsConnectionDataAndDrawsTheConnection) {
    CurOb_Set_Application_Number(999);
    Anschluss_Record written{};
    Anschluss_Init_Record(&written);
    written.geometry.right.end_plate.t = 27.0;
    std::FILE *f = std::fopen(file.c_str(), "w");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(Anschluss_Write_Record(f, &written), 0);
    std::fclose(f);
    Anschluss_Release_Record(&written);

    ASSERT_EQ(start(), 1);
    EXPECT_EQ(Anschluss_Program_Kind, 0);
    EXPECT_FALSE(exists(file));
    EXPECT_EQ(Viewer_Connection_Record()->geometry.right.end_plate.t, 27.0);
    Viewer_Build_Window();
    EXPECT_EQ(painter(), &Viewer_Draw_Connection);
}

}  // namespace BRACKET_TEST_FILE_ID
