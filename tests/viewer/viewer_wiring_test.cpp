// The drawing viewer's wiring: it sets the callbacks of the layers it carries and leaves the record
// code's calls to the checks, the connection drawing and the detail values unset, so that their
// documented answers apply (a check not carried out, nothing drawn, web root width 0, the fatigue
// factor kept).
#include "wiring.h"
#include "wiring_state.h"

#include "konsole_record_calls.h"
#include "profil_engine.h"
#include "section_general_model.h"
#include "weld_check.h"

#include <gtest/gtest.h>

namespace BRACKET_TEST_FILE_ID {

namespace {

TEST(ViewerWiring, SetsTheCallbacksOfItsLayersAndLeavesTheChecksUnset) {
    const wiring_state::Hooks h = wiring_state::wired_by(Wire_Sketchview);
    EXPECT_NE(h.init_rfont, nullptr) << "toolkit hooks";
    EXPECT_NE(h.activation, nullptr) << "annex activation";
    EXPECT_EQ(h.weld_rules, WeldChk_Check_Throat_Rules);
    EXPECT_NE(h.editor_start, nullptr) << "annex editor";
    EXPECT_NE(h.newer_catalogue, nullptr) << "newer catalogue";
    EXPECT_EQ(h.geometry_outline, Profil_Geometry_Engine_Outline);
    EXPECT_NE(h.outline_pieces, nullptr) << "outline pieces";
    EXPECT_NE(h.engine_switch, nullptr) << "engine switch";
    EXPECT_EQ(h.model_release, DWQB_Release_General_Models);
    EXPECT_EQ(h.weld_services.throat_rules, WeldChk_Check_Throat_Rules);
    EXPECT_NE(h.weld_services.check, nullptr) << "weld connection check";
    EXPECT_NE(h.section_sketch, nullptr) << "section sketch";

    const Konsole_Record_Calls &c = h.record_calls;
    EXPECT_EQ(c.check_connection, nullptr);
    EXPECT_EQ(c.check_load_introduction, nullptr);
    EXPECT_EQ(c.check_fatigue, nullptr);
    EXPECT_EQ(c.draw_connection, nullptr);
    EXPECT_EQ(c.web_root_width, nullptr);
    EXPECT_EQ(c.gamma_mf, nullptr);
}

TEST(ViewerWiring, UnsetRecordCallsAnswerWithoutPassingACheck) {
    const Konsole_Record_Calls saved = *Konsole_Get_Record_Calls();
    Konsole_Set_Record_Calls(nullptr);
    // a check that was not carried out is never a pass
    EXPECT_EQ(Konsole_Record_Check_Connection(nullptr, 0, nullptr), 1);
    EXPECT_EQ(Konsole_Record_Check_Load_Introduction(nullptr, 0, nullptr), 1);
    EXPECT_EQ(Konsole_Record_Check_Fatigue(nullptr, 0, 1, nullptr), 1);
    EXPECT_EQ(Konsole_Record_Draw_Connection(nullptr, 2, 12.5, nullptr, 1, 0), 0.0);
    EXPECT_EQ(Konsole_Record_Web_Root_Width(nullptr, 0, nullptr, 0), 0.0);
    EXPECT_EQ(Konsole_Record_Gamma_Mf(1, 2, 1.35), 1.35);
    Konsole_Set_Record_Calls(&saved);
}

}  // namespace

}  // namespace BRACKET_TEST_FILE_ID
