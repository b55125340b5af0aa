// Every test program wires the layers it links before its first test, as the programs do at the
// start of main: the bracket's and the viewer's test programs call their program's wiring itself,
// the test programs of the lower folders make the same registrations for the layers they link
// (BRACKET_TEST_LINKS_<layer> is defined for each; see tests/CMakeLists.txt).
#include <gtest/gtest.h>

#if defined(BRACKET_TEST_WIRING_BRACKET) || defined(BRACKET_TEST_WIRING_SKETCHVIEW)
#include "olist_para.h"
#include "wiring.h"
#define BRACKET_TEST_LIST_WRITER 1
#else
#ifdef BRACKET_TEST_LINKS_report
#include "olist_para.h"
#define BRACKET_TEST_LIST_WRITER 1
#endif
#ifdef BRACKET_TEST_LINKS_pages
#include "toolkit_hooks.h"
#endif
#ifdef BRACKET_TEST_LINKS_annexes
#include "annex_active.h"
#endif
#ifdef BRACKET_TEST_LINKS_exchange
#include "annex_editor_start.h"
#include "profil_link.h"
#endif
#ifdef BRACKET_TEST_LINKS_section
#include "profil_engine.h"
#endif
#ifdef BRACKET_TEST_LINKS_resistance
#include "section_general_model.h"
#endif
#ifdef BRACKET_TEST_LINKS_fasteners
#include "weld_check.h"
#endif
#ifdef BRACKET_TEST_LINKS_sketches
#include "sketch_section.h"
#endif
#ifdef BRACKET_TEST_LINKS_joint
#include "joint_components.h"
#endif
#ifdef BRACKET_TEST_LINKS_verify
#include "nchw_component_notes.h"
#endif
#ifdef BRACKET_TEST_LINKS_drawing
#include "conndraw.h"
#endif
#endif

namespace {

void wire_linked_layers() {
#if defined(BRACKET_TEST_WIRING_BRACKET)
    Wire_Bracket();
#elif defined(BRACKET_TEST_WIRING_SKETCHVIEW)
    Wire_Sketchview();
#else
#ifdef BRACKET_TEST_LINKS_pages
    Kit_Register_Toolkit_Hooks();
#endif
#ifdef BRACKET_TEST_LINKS_annexes
    Nad_Register_Activation();
#endif
#ifdef BRACKET_TEST_LINKS_fasteners
    Weld_Register_Page_Rules();
#endif
#ifdef BRACKET_TEST_LINKS_exchange
    Tool_Register_Annex_Editor();
    Profil_Register_Manager_Catalogue();
#endif
#ifdef BRACKET_TEST_LINKS_section
    Profil_Register_Geometry_Outline();
    Profil_Register_Outline_Pieces();
    Profil_Register_Engine_Switch();
#endif
#ifdef BRACKET_TEST_LINKS_resistance
    DWQB_Register_General_Models();
#endif
#ifdef BRACKET_TEST_LINKS_fasteners
    WeldLine_Register_Weld_Services();
#endif
#ifdef BRACKET_TEST_LINKS_sketches
    Sketch_Register_WeldLine_Section();
#endif
#ifdef BRACKET_TEST_LINKS_joint
    Joint_Register_Modules();
#endif
#ifdef BRACKET_TEST_LINKS_verify
    Nchw_Register_Component_Notes();
#endif
#ifdef BRACKET_TEST_LINKS_drawing
    ConnDraw_Register_Report_Drawing();
#endif
#endif
}

struct Layer_Wiring : ::testing::Environment {
    void SetUp() override { wire_linked_layers(); }
};

::testing::Environment *const g_wiring = ::testing::AddGlobalTestEnvironment(new Layer_Wiring);

#ifdef BRACKET_TEST_LIST_WRITER
// The list writer keeps the open paragraph, its format and its tabs between calls, as one list is
// written in many calls. Each test writes lists of its own: it starts with no paragraph open and
// the default format, whatever the test before it left, so that nothing of an earlier list ends up
// in its text.
struct Fresh_List_Writer : ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo &) override { OList_End_Paragraph(nullptr); }
};

const bool g_fresh_list_writer = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new Fresh_List_Writer);
    return true;
}();
#endif

}  // namespace
