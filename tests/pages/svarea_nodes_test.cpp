// Display-list nodes: what each adder stores and how it grows the content extent, the setters
// that only touch the kinds they belong to, marks, and the editor's line table on long texts.
#include "plat_script.h"
#include "svarea.h"
#include "vexowin.h"

#include <gtest/gtest.h>

#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace {

// Checks the display list of a view area from the inside: a test adds nodes to the area h, then
// reads the newest one through rec()->last or the area's size through extent(). The fixture resets
// the scripted platform, closes leftover areas and defines a sheet before it creates h, and closes
// the areas again afterwards, so no node list carries over between tests. Node members are shared
// between kinds: x2 holds the style of a text, y2 the width of a text field. The editor tests
// paint before they read the line table.
struct Nodes : ::testing::Test {
    int h = -1;
    void SetUp() override {
        plat::script_reset(800, 600);
        SvArea_Close_All();
        Define_Prop_Sheet(0, 0, 799, 599, 0, 0, "Test", 10, 1);
        h = SvArea_Create(0, 0, 400, 300, 0, 0);
    }
    void TearDown() override {
        SvArea_Close_All();
        plat::script_reset(800, 600);
    }
    SvArea_Record *rec() { return SvArea_Get_Record(h); }
    void extent(int &w, int &ht) { SvArea_Get_Extent(h, &w, &ht); }
};

// Texts, check boxes and lines leave 10 pixels beyond their farthest point: the line from (100, 5)
// to (20, 70) gives 100 + 10 by 70 + 10, so the larger end counts on each axis. The editor at (5,
// 5) of 200 x 100 ends at 5 + 200 - 1 = 204 and 5 + 100 - 1 = 104, without that margin.
TEST_F(Nodes, ExtentGrowthPerKind) {
    plat::set_fixed_font_metrics(8);  // "abcde" measures 40 pixels
    struct Case {
        const char *what;
        void (*add)(int);
        int w, h;
    } cases[] = {
        {"right-aligned text", [](int a) { SvArea_Add_Text(a, 300, 50, "abcde", 0x1000, 0, 1); }, 310, 60},
        {"filled rectangle, no margin", [](int a) { SvArea_Add_Filled_Rect(a, 10, 10, 500, 300, 0); }, 500, 300},
        {"hit rectangle grows by its top", [](int a) { SvArea_Add_Hit_Rect(a, 0, 0, 50, 400, 1, nullptr); }, 60, 10},
        {"check box without label", [](int a) { SvArea_Add_Check_Box(a, 30, 40, nullptr, 0x1000, 0, nullptr, nullptr); }, 40, 50},
        {"line", [](int a) { SvArea_Add_Line(a, 100, 5, 20, 70, 0); }, 110, 80},
        {"picture list", [](int a) { SvArea_Add_Picture_List(a, 10, 10, "x.bmp", 30, 20, 2, nullptr, nullptr); }, 71, 46},
        {"editor", [](int a) { static char b[8] = "ab"; SvArea_Add_Text_Editor(a, 5, 5, 200, 100, b, 7, 0, 0, 1, nullptr); }, 204, 104},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Clearing has to reset the extent too: the hit rectangle expects 60 x 10 right after a
        // rectangle that left 500 x 300.
        SvArea_Clear(h);
        c.add(h);
        int w, ht;
        extent(w, ht);
        EXPECT_EQ(w, c.w);
        EXPECT_EQ(ht, c.h);
    }
    SvArea_Clear(h);
    SvArea_Add_Text(h, 300, 50, "abcde", 0x1000, 0, 1);
    // The stored x is already the left edge, 300 minus the 40 measured pixels.
    EXPECT_EQ(rec()->last->x, 260);  // the text ends at x
}

// The style bits are taken out of the font and kept apart, so each of these texts ends with font
// 0x1000. When 0x20000 and 0x40000 are both set, as in 0x61000, the first wins and the style is 2,
// not 3.
TEST_F(Nodes, TextStylesComeFromTheFontFlags) {
    struct Case {
        int font, style;
    } cases[] = {{0x1000, 0}, {0x11000, 1}, {0x21000, 2}, {0x41000, 3}, {0x61000, 2}};
    for (const Case &c : cases) {
        SvArea_Add_Text(h, 0, 10, "x", c.font, 0, 0);
        EXPECT_EQ(rec()->last->x2, c.style) << std::hex << c.font;
        EXPECT_EQ(rec()->last->font, 0x1000);
    }
    double v = 1;
    SvArea_Add_Float_Field(h, 0, 10, &v, "%6.2f", 0x11000, 0, nullptr);
    EXPECT_EQ(rec()->last->font, 0);  // fields use the plain font of equal-width characters
    EXPECT_EQ(rec()->last->x2, 1);
    EXPECT_EQ(rec()->last->aux, 6);   // width of the format applied to 0.0
}

// The adder corrects the caller's variable through the pointer. With five items the valid indexes
// are 0 to 4, so 7 becomes 0 while 4, the last valid one, stays.
TEST_F(Nodes, ListIndexOutsideTheCountIsReset) {
    SvArea_Choice_Item items[5] = {{0, "a"}, {0, "b"}, {0, "c"}, {0, "d"}, {0, "e"}};
    int index = 7;
    SvArea_Add_Choice_List(h, 10, 20, items, 0x1000, 10, 5, &index, nullptr);
    EXPECT_EQ(index, 0);
    index = 4;
    SvArea_Add_Choice_List(h, 10, 20, items, 0x1000, 10, 5, &index, nullptr);
    EXPECT_EQ(index, 4);
}

TEST_F(Nodes, SettersOnlyTouchTheirKinds) {
    char text[16] = "123456789012";
    SvArea_Add_Text_Field(h, 10, 20, text, 0x1000, 0, nullptr);
    // A width beyond the 12 characters of the text is cut to 12; the smaller 5 below is taken as
    // it is.
    SvArea_Set_Text_Field_Width(h, 40);
    EXPECT_EQ(rec()->last->y2, 12);
    SvArea_Set_Text_Field_Width(h, 5);
    EXPECT_EQ(rec()->last->y2, 5);
    // A text field takes no value check, so the call must leave the member null.
    SvArea_Set_Value_Check(h, [](void *) {});
    EXPECT_EQ(rec()->last->check, nullptr);
    SvArea_Set_Field_Note(h, "frei");
    EXPECT_STREQ(rec()->last->text2, "frei");
    SvArea_Add_Hit_Rect(h, 0, 0, 10, 10, 3, nullptr);
    SvArea_Set_Hit_Rect_Label(h, "Tipp", 0x11000, 7, 1);
    EXPECT_EQ(rec()->last->aux3, 17);
    EXPECT_EQ(rec()->last->font, 0x1000);
    SvArea_Pin_Picture(h);  // last node is no picture: nothing happens
    EXPECT_EQ(rec()->last->aux, 0);
}

TEST_F(Nodes, CutAtTheFirstMarkOfAKey) {
    SvArea_Add_Text(h, 0, 10, "a", 0x1000, 0, 0);
    SvArea_Add_Mark(h, 5);
    SvArea_Add_Text(h, 0, 20, "b", 0x1000, 0, 0);
    SvArea_Add_Mark(h, 5);
    SvArea_Add_Text(h, 0, 30, "c", 0x1000, 0, 0);
    // No mark has key 9, so all five nodes, three texts and two marks, must survive.
    SvArea_Cut_At_Mark(h, 9);
    int n = 0;
    for (SvArea_Node *p = rec()->first; p; p = p->next) ++n;
    EXPECT_EQ(n, 5);
    // The cut removes the first mark of key 5 itself and everything behind it, the second mark
    // included. The list's last pointer has to move back to "a", whose next becomes null, so that
    // later nodes are appended to a valid end.
    SvArea_Cut_At_Mark(h, 5);
    ASSERT_NE(rec()->last, nullptr);
    EXPECT_STREQ(rec()->last->text, "a");
    EXPECT_EQ(rec()->last->next, nullptr);
}

TEST_F(Nodes, EditorLineTableGrowsForManyLines) {
    // 300 lines need far more than the first 50 table entries (a fixed table of 200 bytes
    // would overrun on 64-bit pointers)
    std::string text;
    for (int i = 0; i < 300; ++i) text += "Zeile\n";
    std::vector<char> buf(text.begin(), text.end());
    // The range copy leaves out the string's terminator, which the editor needs to find the end of
    // the text.
    buf.push_back(0);
    SvArea_Add_Text_Editor(h, 5, 5, 300, 200, buf.data(), 5000, 0, Plat_Rgb(255, 255, 255), 1, nullptr);
    auto *st = static_cast<SvArea_Editor_State *>(const_cast<void *>(rec()->last->object2));
    SvArea_Paint_Editor(rec()->last, 5, 5, 300, 200);
    // The newline after the 300th line opens one more, empty line, so entry 300 points at the
    // terminator.
    EXPECT_EQ(st->entries, 301);
    EXPECT_GE(st->capacity, 301);
    EXPECT_EQ(*st->lines[300], 0);
    char empty[4] = "";
    SvArea_Add_Text_Editor(h, 5, 5, 300, 200, empty, 3, 0, 0, 1, nullptr);
    auto *st2 = static_cast<SvArea_Editor_State *>(const_cast<void *>(rec()->last->object2));
    SvArea_Paint_Editor(rec()->last, 5, 5, 300, 200);
    EXPECT_EQ(st2->entries, 1);
    // An empty text still has one line. Its entry points into the caller's buffer, not into a
    // copy.
    EXPECT_EQ(st2->lines[0], empty);
}

TEST_F(Nodes, EditorBreaksALongWordAtTheOverflowingCharacter) {
    plat::set_fixed_font_metrics(10);
    char text[64] = "abcdefghijklmnopqrstuvwxyz";
    SvArea_Add_Text_Editor(h, 0, 0, 120, 100, text, 60, 0, 0, 1, nullptr);  // 100 pixels of text
    auto *st = static_cast<SvArea_Editor_State *>(const_cast<void *>(rec()->last->object2));
    SvArea_Paint_Editor(rec()->last, 0, 0, 120, 100);
    // Ten characters of 10 pixels fill a line, so the 26 letters split into 10, 10 and 6.
    ASSERT_GE(st->entries, 3);
    EXPECT_EQ(st->lines[1] - st->lines[0], 10);
    char words[64] = "ab cdefgh ij";
    SvArea_Add_Text_Editor(h, 0, 0, 120, 100, words, 60, 0, 0, 1, nullptr);
    // The second editor is a new node with its own state, so the pointer must be fetched again.
    st = static_cast<SvArea_Editor_State *>(const_cast<void *>(rec()->last->object2));
    SvArea_Paint_Editor(rec()->last, 0, 0, 120, 100);
    // "ab cdefgh " is exactly 10 characters; the "i" would be the 11th, so the break falls back to
    // the last blank, which stays on the first line.
    EXPECT_EQ(st->lines[1] - st->lines[0], 10);  // after the blank before "ij"
}

} // namespace

// A value that rounds to zero from below shows as zero: the sign of -0.00 would read as a load
// in the other direction. Other values keep their text.
TEST_F(Nodes, FieldTextShowsNoMinusBeforeZero) {
    // Dropping the sign must not change the width: with "%8.2f" a blank takes the place of the
    // minus and the text stays 8 characters long. -0.005001 rounds to -0.01 and "%g" prints a
    // digit other than zero, so both keep their sign.
    const struct {
        double v;
        const char *format, *shown;
    } cases[] = {{-1e-13, "%8.2f", "    0.00"},    {-0.0, "%8.2f", "    0.00"},  {-0.004, "%.2f", "0.00"},
                 {-0.005001, "%8.2f", "   -0.01"}, {-12.5, "%8.2f", "  -12.50"}, {-1e-13, "%g", "-1e-13"}};
    for (const auto &c : cases) {
        double v = c.v;
        SvArea_Add_Float_Field(h, 10, 20, &v, c.format, 0x1000, 0, nullptr);
        char text[32];
        SvArea_Field_Text(rec()->last, text, sizeof text);
        EXPECT_STREQ(text, c.shown) << c.v << " " << c.format;
    }
}

}  // namespace BRACKET_TEST_FILE_ID
