// The screen layer plugs into the toolkit at program start: text widths of the toolkit are the
// raster-font widths of the screen, and the message window (sink mode 4) draws its lines as
// page-element labels into the current view area.
#include "elem_context.h"
#include "io_text.h"
#include "kit_mem.h"
#include "kit_text.h"
#include "msg_sink.h"
#include "plat_script.h"
#include "svarea.h"
#include "vexowin.h"

#include <gtest/gtest.h>

#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace {

struct Hooks : ::testing::Test {
    Kit_Text_Hooks text = Kit_Text_Metrics;
    Kit_Draw_Hooks draw = Kit_Draw;
    Msg_Window_Hooks window = Msg_Window;
    void SetUp() override {
        plat::script_reset(640, 480);
        Init_RFont();
    }
    void TearDown() override {  // the other tests of this program see the toolkit's defaults
        Kit_Text_Metrics = text;
        Kit_Draw = draw;
        Msg_Window = window;
        Io_Mouse_Wheel_Hook = nullptr;
        SvArea_Close_All();
        plat::script_reset(640, 480);
    }
};

TEST_F(Hooks, ToolkitWidthsAreTheScreenFontWidths) {
    int box[4];
    Pop_RFont(0x1002);
    pxQTxX("Stahlbau", -1, box);
    Push_RFont();
    EXPECT_EQ(Kit_Text_Width_In_Font("Stahlbau", 0x1002), box[2] - box[0]);
    Pop_RFont(0);
    EXPECT_EQ(Kit_Text_Width("abcd"), 32);
    Push_RFont();
    EXPECT_LT(Kit_Text_Width_In_Font("Stahlbau", 0x1002), Kit_Text_Width_In_Font("Stahlbau", 0x1000));
}

TEST_F(Hooks, MessageWindowDrawsLabelsIntoTheCurrentArea) {
    Define_Prop_Sheet(0, 0, 639, 479, 0, 0, "Test", 10, 1);
    int h = SvArea_Create(0, 0, 400, 300, 0, 0);
    Elem_Begin_Area(h);
    int mode = Msg_Get_Sink_Mode();
    Msg_Set_Sink_Mode(4);
    Msg_Print("Hallo Welt");
    Msg_Set_Sink_Mode(mode);
    SvArea_Record *r = SvArea_Get_Record(h);
    bool found = false;
    for (SvArea_Node *n = r->first; n; n = n->next)
        if (n->kind == 1 && std::string(n->text).find("Hallo Welt") != std::string::npos) found = true;
    EXPECT_TRUE(found);
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
