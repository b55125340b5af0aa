// Page-element builders: label widths with style bits and output markup, padded text fields
// (bounded by the buffer), radio buttons, list widths, symbols with index, and the guard that
// draws nothing without a current area.
#include "elem_context.h"
#include "plat_script.h"
#include "svarea.h"
#include "vexowin.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace {

// Checks the page-element builders by calling them at fixed coordinates and comparing the returned
// width with the node added to a drawing area. SetUp resets the scripted platform, closes leftover
// areas, defines a sheet and creates one area; only then does Elem_Begin_Area make it current,
// since the guarded builders draw nothing without one. The 8-pixel metrics turn widths into plain
// sums. last() reads the end of the area's node list, so a test must look at it before the next
// builder call. TearDown closes the areas and resets the script again.
struct Elem : ::testing::Test {
    int h = -1;
    void SetUp() override {
        plat::script_reset(800, 600);
        SvArea_Close_All();
        Define_Prop_Sheet(0, 0, 799, 599, 0, 0, "Test", 10, 1);
        h = SvArea_Create(0, 0, 400, 300, 0, 0);
        Elem_Begin_Area(h);
        plat::set_fixed_font_metrics(8);  // every character 8 pixels (small font 5)
    }
    void TearDown() override {
        SvArea_Close_All();
        plat::script_reset(800, 600);
    }
    SvArea_Node *last() { return SvArea_Get_Record(h)->last; }
};

TEST_F(Elem, LabelWidthsAndStyles) {
    int on = 1, off = 0;
    EXPECT_EQ(Elem_Label(10, 10, "", &on), 0);
    EXPECT_EQ(Elem_Label(10, 10, "abc", &on), 24 + 3);
    EXPECT_EQ(last()->colour, Nearest_Color_Index(0, 0, 0));
    Elem_Label(10, 10, "abc", &off);
    EXPECT_EQ(last()->colour, Nearest_RGB_Color(198, 195, 198));
    // The 0x10000 bit on top of 0x1000 selects bold, which adds 2 pixels: the empty text now gives
    // 2 instead of 0, and "abc" gives 24 + 3 + 2 = 29.
    Elem_Set_Font(0x11000);
    EXPECT_EQ(Elem_Label(10, 10, "", &on), 2);
    EXPECT_EQ(Elem_Label(10, 10, "abc", &on), 24 + 3 + 2);
    EXPECT_EQ(last()->x2, 1);  // drawn bold
    // With the plain font the heading adds the extra 2 itself, so 24 + 5 equals the bold label's
    // width.
    Elem_Set_Font(0x1000);
    EXPECT_EQ(Elem_Heading(10, 10, "abc", &on), 24 + 5);
    EXPECT_EQ(Elem_Heading(10, 10, "", &on), 2);
    EXPECT_EQ(last()->x2, 2);  // the softened heading style
    // Four characters give 32 + 3 = 35, and the node starts at 100 - 35 = 65, so the text ends at
    // the anchor. The second call centres instead: half of 35, rounded up to 18, is taken off.
    EXPECT_EQ(Elem_Label_Aligned(100, 10, "abcd", 0, 1, &on), 35);
    EXPECT_EQ(last()->x, 65);
    EXPECT_EQ(last()->y, 19);
    Elem_Label_Aligned(100, 10, "abcd", 4, 4, &on);
    EXPECT_EQ(last()->x, 100 - 18);
    EXPECT_EQ(last()->y, 15);
}

TEST_F(Elem, MarkupPairsCountAsTheyShow) {
    Pop_RFont(0x1000);
    // The literals are split after the marker byte because a hex escape swallows following hex
    // digits, and B and C are such digits.
    const std::string bold1 = std::string("a") + "\xCE" "Bx" "\xCE" "B";
    const std::string bold2 = std::string("a") + "\xCE" "Bxy" "\xCE" "B";
    const std::string colour = std::string("a") + "\xCE" "C768 rot" "\xCE" "C";
    const std::string colour_no_blank = std::string("a") + "\xCE" "Crot" "\xCE" "C" "bc";
    // A single character between the bold markers adds nothing to the 8 of "a", while two add 16.
    EXPECT_EQ(Elem_Markup_Text_Width(bold1.c_str()), 8);
    EXPECT_EQ(Elem_Markup_Text_Width(bold2.c_str()), 24);
    EXPECT_EQ(Elem_Markup_Text_Width(colour.c_str()), 8 + 24);  // only "rot" after the blank counts
    EXPECT_EQ(Elem_Markup_Text_Width(colour_no_blank.c_str()), 8 + 16);
    Push_RFont();
}

TEST_F(Elem, PaddedTextFieldsStayInsideTheirBuffers) {
    int on = 1;
    char two[8] = "ab";
    Elem_Text_Field_Padded(10, 20, two, sizeof two, 5, &on);
    EXPECT_STREQ(two, "ab   ");
    char seven[8] = "abcdefg";
    Elem_Text_Field_Padded(10, 20, seven, sizeof seven, 5, &on);
    EXPECT_STREQ(seven, "abcde");
    char small[6] = "xy";  // asked for 12 characters, the buffer holds 5
    char guard[4] = "zzz";
    Elem_Text_Field_Padded(10, 20, small, sizeof small, 12, &on);
    EXPECT_STREQ(small, "xy   ");
    EXPECT_STREQ(guard, "zzz");
    // The width follows the 4 visible characters, 32 + 19 = 51, not the field length of 6.
    EXPECT_EQ(Elem_Text_Field_Visible(10, 20, seven, sizeof seven, 6, 4, &on), 4 * 8 + 19);
    EXPECT_EQ(last()->y2, 4);
}

TEST_F(Elem, TextFieldStatesAndWidths) {
    // The flag has three states: 1 is editable, -1 is shown in the normal colour but not enabled,
    // and 0 is greyed.
    int editable = 1, shown = -1, greyed = 0;
    char text[8] = "abc";
    char empty[4] = "";
    EXPECT_EQ(Elem_Text_Field(10, 20, text, 0, &editable), 24 + 16);
    EXPECT_EQ(last()->x, 17);
    EXPECT_EQ(*last()->enable, 1);
    Elem_Text_Field(10, 20, text, 0, &shown);
    EXPECT_EQ(*last()->enable, 0);
    EXPECT_EQ(last()->colour, Nearest_Color_Index(0, 0, 0));
    Elem_Text_Field(10, 20, text, 0, &greyed);
    EXPECT_EQ(last()->colour, Nearest_RGB_Color(198, 195, 198));
    EXPECT_EQ(Elem_Text_Field(10, 20, empty, 0, &editable), 13);
    const Elem_Context *c = Elem_Get_Context();
    // The context keeps the box of the latest field: x from 10 to 10 + 13 = 23, y from 20 - 13 = 7
    // to 20 + 5 = 25.
    EXPECT_EQ(c->last_x1, 10);
    EXPECT_EQ(c->last_x2, 23);
    EXPECT_EQ(c->last_y1, 7);
    EXPECT_EQ(c->last_y2, 25);
}

TEST_F(Elem, RadioButtonsAndListWidths) {
    int target = 2, on = 1;
    EXPECT_EQ(Elem_Radio(10, 20, "", 1, &target, &on), 13);
    EXPECT_EQ(Elem_Radio(10, 20, nullptr, 1, &target, &on), 13);
    EXPECT_EQ(Elem_Radio(10, 20, "ab", 1, &target, &on), 16 + 23);
    EXPECT_EQ(last()->x2, 0);
    EXPECT_EQ(last()->x, 30);
    EXPECT_EQ(Elem_Radio(10, 20, "ab", 2, &target, &on), 16 + 23 + 2);
    EXPECT_EQ(last()->x2, 1);  // the selected button is bold
    plat::set_fixed_font_metrics(1);
    const char items[2][48] = {"xxxxxxxxxxxxxxxxxxxx", "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"};  // 20 and 41
    // The longer item decides: 41 + 32 = 73. An empty list still gets a width of 33.
    EXPECT_EQ(Elem_List_Width(items[0], 48, 2, 0x1000), 73);
    EXPECT_EQ(Elem_List_Width(items[0], 48, 0, 0x1000), 33);
}

TEST_F(Elem, SymbolWithIndexAndExponent) {
    int on = 1;
    // symbol 8 + 3, index (small font: 5 per character) 5 + 4, exponent 10 + 3 - 1
    EXPECT_EQ(Elem_Symbol_Label(10, 20, "M", "y", &on), 11 + 9);
    // The index starts one pixel after the symbol's width of 11, at x = 22.
    EXPECT_EQ(last()->x, 10 + 11 + 1);
    EXPECT_EQ(last()->font, 0x1002);
    EXPECT_EQ(Elem_Symbol_Label_Exp(10, 20, "W", "y", "pl", &on), 11 + 9 + 13 - 1);
    EXPECT_EQ(last()->y, 15);
    EXPECT_EQ(Elem_Bold_Symbol_Label(10, 20, "M", "", &on), 11 + 2);
}

TEST_F(Elem, GuardedBuildersNeedAnArea) {
    int on = 1;
    Elem_Begin_Area(-1);
    EXPECT_EQ(Elem_Label(10, 10, "abc", &on), 0);
    EXPECT_EQ(Elem_Radio(10, 10, "abc", 1, &on, &on), 0);
    EXPECT_EQ(SvArea_Get_Record(h)->first, nullptr);
    Elem_Begin_Area(h);
    Elem_Area_Bindings[h] = {77, h, 100, 40, 300, 240, nullptr, nullptr};
    Elem_Area_Binding_Count = h + 1;
    // The area is begun again once its binding is entered, and the context then reports group 77.
    // The centre is (100 + 300) / 2 = 200.
    Elem_Begin_Area(h);
    EXPECT_EQ(Elem_Get_Context()->button_group, 77);
    EXPECT_EQ(Elem_Label_Centred_In_Area(10, "abcd", &on), 35);
    EXPECT_EQ(last()->x, 200 - 18);
    // The binding table is global and outlives the fixture, so its count goes back to 0 for later
    // tests.
    Elem_Area_Binding_Count = 0;
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
