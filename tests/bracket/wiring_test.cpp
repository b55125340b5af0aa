// The bracket program's wiring: run on a clean slate, it sets every callback that crosses the
// layer rule upward, with this program's own functions, and the connection report of a batch run
// then carries the connection drawing.
#include "wiring.h"
#include "wiring_state.h"

#include "conndraw.h"
#include "details_fatigue_record.h"
#include "details_webroot.h"
#include "example_run.h"
#include "io_text.h"
#include "joint_components.h"
#include "kit_mem.h"
#include "kit_text.h"
#include "msg_sink.h"
#include "plat_script.h"
#include "vexowin.h"
#include "konsole_checks.h"
#include "nchw_component_notes.h"
#include "profil_engine.h"
#include "section_general_model.h"
#include "weld_check.h"

#include <gtest/gtest.h>

namespace BRACKET_TEST_FILE_ID {

namespace {

using example_components::Example;
using example_components::run_example;

// Hooks with a function named here are compared with that very function, and the others only with
// null, where the message tells which hook was left out. These are EXPECT checks, so one run
// reports several missing hooks together.
TEST(BracketWiring, SetsEveryCallbackWithTheProgramsFunctions) {
    const wiring_state::Hooks h = wiring_state::wired_by(Wire_Bracket);
    EXPECT_NE(h.init_rfont, nullptr) << "toolkit hooks";
    EXPECT_NE(h.activation, nullptr) << "annex activation";
    EXPECT_EQ(h.weld_rules, WeldChk_Check_Throat_Rules);
    EXPECT_NE(h.editor_start, nullptr) << "annex editor";
    EXPECT_NE(h.newer_catalogue, nullptr) << "newer catalogue";
    EXPECT_EQ(h.geometry_outline, Profil_Geometry_Engine_Outline);
    EXPECT_NE(h.outline_pieces, nullptr) << "outline pieces";
    EXPECT_NE(h.engine_switch, nullptr) << "engine switch";
    EXPECT_EQ(h.model_release, DWQB_Release_General_Models);
    // WeldChk_Check_Throat_Rules is expected in two separate places, weld_rules above and this
    // table, so setting one does not satisfy the check of the other.
    EXPECT_EQ(h.weld_services.throat_rules, WeldChk_Check_Throat_Rules);
    EXPECT_EQ(h.weld_services.min_length, WeldChk_Check_Min_Length);
    EXPECT_NE(h.weld_services.check, nullptr) << "weld connection check";
    EXPECT_NE(h.section_sketch, nullptr) << "section sketch";
    EXPECT_EQ(h.notes.needed, Nchw_Note_Component_Needed);
    EXPECT_EQ(h.notes.not_needed, Nchw_Note_Component_Not_Needed);
    EXPECT_NE(h.drawing, nullptr) << "connection drawing of the report";

    // the record code reaches the drivers, the drawing and the detail values of this program
    EXPECT_EQ(h.record_calls.check_connection, Konsole_Check_Connection);
    EXPECT_EQ(h.record_calls.check_load_introduction, Konsole_Check_Load_Introduction);
    EXPECT_EQ(h.record_calls.check_fatigue, Konsole_Check_Fatigue);
    EXPECT_EQ(h.record_calls.draw_connection, Konsole_Draw_Connection_Sketch);
    EXPECT_EQ(h.record_calls.web_root_width, Details_Web_Root_Width);
    EXPECT_EQ(h.record_calls.gamma_mf, Details_Get_Gamma_Mf);
}

TEST(BracketWiring, RegistersTheModuleOfEveryBasicComponentWithAWorkingRecord) {
    const wiring_state::Hooks h = wiring_state::wired_by(Wire_Bracket);
    for (int n = 1; n <= 20; ++n) {
        // Numbers 13, 14, 16, 17 and 18 have to stay null, so adding a module for one of them
        // fails here until this condition admits it. For example n = 15 passes through the second
        // term, while n = 16 matches none.
        const bool has_module = n <= 12 || n == 15 || n == 19 || n == 20;
        if (has_module) {
            EXPECT_NE(h.modules[n], nullptr) << "Gk " << n;
            // Equality alone would also hold with null on both sides, which is why the null check
            // comes first.
            EXPECT_EQ(h.modules[n], Joint_Basic_Component_Module(n)) << "Gk " << n;
        } else {
            EXPECT_EQ(h.modules[n], nullptr) << "Gk " << n;
        }
    }
}

TEST(BracketWiring, InstallsTheToolkitHooksWithTheFonts) {
    // The hook globals are kept by value and put back at the end. The checks in between are
    // EXPECTs, so a failed one still reaches the restoring lines; an ASSERT would leave the
    // changed hooks to later tests.
    const Kit_Text_Hooks text = Kit_Text_Metrics;
    const Kit_Draw_Hooks draw = Kit_Draw;
    const Msg_Window_Hooks window = Msg_Window;
    const auto wheel = Io_Mouse_Wheel_Hook;
    const wiring_state::Hooks before = wiring_state::take();
    Wire_Bracket();
    // Cleared after the wiring and before Init_RFont, so that the pointers found below come from
    // that call and not from an earlier state. The extent function is kept.
    Kit_Text_Metrics = {text.extent, nullptr, nullptr};
    Msg_Window = {};
    plat::script_reset(640, 480);
    Init_RFont();
    EXPECT_NE(Kit_Text_Metrics.select_font, nullptr);
    EXPECT_NE(Kit_Text_Metrics.restore_font, nullptr);
    EXPECT_NE(Msg_Window.label, nullptr);
    Kit_Text_Metrics = text;
    Kit_Draw = draw;
    Msg_Window = window;
    Io_Mouse_Wheel_Hook = wheel;
    plat::script_reset(640, 480);
    wiring_state::put(before);
}

// Graphic blocks of a batch run's list of the first example.
size_t graphic_blocks(const char *tag) {
    // A status other than 1 fails the test, but the count is still returned and the caller goes on
    // to restore its hooks.
    const example_components::Example_List l = run_example(Example::K001, tag);
    EXPECT_EQ(l.status, 1);
    return OliRender_Layout(OliRender_Read(l.oli)).blocks.size();
}

TEST(BracketWiring, TheConnectionReportCarriesTheDrawing) {
    const wiring_state::Hooks before = wiring_state::take();
    Wire_Bracket();
    const size_t wired = graphic_blocks("wired");
    // everything wired but the drawing of the connection that the side report calls
    Konsole_Record_Calls calls = *Konsole_Get_Record_Calls();
    // Only this entry of the copied table is cleared, so a drop in the block count can be put down
    // to the drawing.
    calls.draw_connection = nullptr;
    Konsole_Set_Record_Calls(&calls);
    const size_t without = graphic_blocks("no_drawing");
    wiring_state::put(before);
    // Only the order of the two counts is required, so the example's other graphics may change in
    // number without touching this test.
    EXPECT_GT(wired, without);
}

}  // namespace

}  // namespace BRACKET_TEST_FILE_ID
