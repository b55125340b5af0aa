// Painting of view areas: the visibility margin of texts below the bottom edge, greyed fields
// with a note, and the scroll origin moving what is drawn.
#include "plat_script.h"
#include "svarea.h"
#include "vexogrft_treeview.h"
#include "vexowin.h"

#include <gtest/gtest.h>

namespace BRACKET_TEST_FILE_ID {

namespace {

// Checks what a view area really puts on the screen: a test adds nodes, lets SvArea_Apply_Extent
// paint them, and then looks up recorded texts or single pixels. The area starts at screen (100,
// 100), so a content point appears at 100 plus its coordinate minus the scroll origin. The sheet
// is activated after the area is created, and every test paints again after changing a value or
// the scroll position. Unpainted parts of the area show the background 0xFFFBF0.
struct Paint : ::testing::Test {
    int h = -1;
    void SetUp() override {
        plat::script_reset(800, 600);
        SvArea_Close_All();
        Define_Prop_Sheet(0, 0, 799, 599, 0, 0, "Test", 10, 1);
        h = SvArea_Create(100, 100, 400, 300, 0, 1);  // view 283 x 200 at screen (100, 100)
        Activate_Prop_Sheet();
    }
    void TearDown() override {
        SvArea_Close_All();
        plat::script_reset(800, 600);
    }
};

// The view is 200 pixels high, so y 212 lies exactly 12 below its bottom edge and is still drawn,
// while 213 is one too far.
TEST_F(Paint, TextsUpToTwelvePixelsBelowTheBottomAreDrawn) {
    SvArea_Add_Text(h, 10, 212, "zwoelf", 0x1000, 0, 0);
    SvArea_Add_Text(h, 10, 213, "dreizehn", 0x1000, 0, 0);
    // Forgets earlier output, so that a text found afterwards comes from the paint below.
    plat::clear_texts_drawn();
    SvArea_Apply_Extent(h);
    EXPECT_NE(plat::find_drawn_text("zwoelf"), nullptr);
    EXPECT_EQ(plat::find_drawn_text("dreizehn"), nullptr);
}

TEST_F(Paint, GreyedFieldShowsItsNoteWithoutTheWhiteBox) {
    int off = 0, on = 1;
    double v = 3.5;
    SvArea_Add_Float_Field(h, 20, 40, &v, "%6.2f", 0x1000, Plat_Rgb(0, 0, 160), &off);
    SvArea_Set_Field_Note(h, "frei");
    SvArea_Add_Float_Field(h, 20, 80, &v, "%6.2f", 0x1000, Plat_Rgb(0, 0, 160), &on);
    plat::clear_texts_drawn();
    SvArea_Apply_Extent(h);
    const plat::Drawn_Text *note = plat::find_drawn_text("frei");
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->font, 0x1000);
    // The note keeps the field's own colour; only the frame turns grey.
    EXPECT_EQ(note->colour, Plat_Rgb(0, 0, 160));
    // Both fields show the same v, so this finds the value of at least one of them.
    EXPECT_NE(plat::find_drawn_text("  3.50"), nullptr);
    EXPECT_EQ(plat::pixel_rgb(100 + 20 - 5, 100 + 40 - 12), 0xFFFBF0u);  // no box: area background
    EXPECT_EQ(plat::pixel_rgb(100 + 20 - 5, 100 + 80 - 12), 0xFFFFFFu);  // enabled: white box
    EXPECT_EQ(plat::pixel_rgb(100 + 20 - 7, 100 + 40 - 13), 0xBEBEBEu);  // grey dotted frame
    EXPECT_EQ(plat::pixel_rgb(100 + 20 - 7, 100 + 80 - 13), 0x000000u);  // black dotted frame
}

TEST_F(Paint, ScrollOriginMovesTheContent) {
    SvArea_Add_Filled_Rect(h, 0, 300, 50, 320, Plat_Rgb(255, 0, 0));
    // The line only stretches the content: its y of 600 plus the margin of 10 gives the height of
    // 610 that the scroll range is taken from.
    SvArea_Add_Line(h, 0, 600, 10, 600, 0);
    SvArea_Apply_Extent(h);
    EXPECT_EQ(plat::pixel_rgb(110, 290), 0xFFFBF0u);  // below the view: not drawn
    SvArea_Set_Scroll_Fraction(h, 0, 0.5);           // range 610 - 200 = 410: origin 205
    SvArea_Apply_Extent(h);
    // With origin 205 the rectangle covers screen y 195 to 215, and the test looks at 200.
    EXPECT_EQ(plat::pixel_rgb(110, 100 + 300 - 205 + 5), 0xFF0000u);
}

// 3 x 3 pictures of one layer: a full square and a single middle dot
const unsigned char kSquare[3] = {0xE0, 0xE0, 0xE0}, kDot[3] = {0x00, 0x40, 0x00};
// The tree view image is painted in this blue, but as a button state the same picture takes the
// node's colour, which is why the test further down expects red.
const int kBlue[1] = {Plat_Rgb(0, 0, 255)};
const Plat_TreeView_Image kSquarePic{3, 3, 1, kBlue, kSquare}, kDotPic{3, 3, 1, kBlue, kDot};

TEST_F(Paint, TreeViewImageIsCentredInItsRectangleAndScrolls) {
    SvArea_Add_TreeView_Image(h, &kSquarePic, 20, 30, 40, 50, -1);  // centre (30, 40)
    SvArea_Add_Line(h, 0, 600, 10, 600, 0);
    SvArea_Apply_Extent(h);
    // Three pixels around the centre (30, 40) cover 29 to 31 and 39 to 41, so both corners are
    // blue and x 32 is background again.
    EXPECT_EQ(plat::pixel_rgb(100 + 29, 100 + 39), 0x0000FFu);
    EXPECT_EQ(plat::pixel_rgb(100 + 31, 100 + 41), 0x0000FFu);
    EXPECT_EQ(plat::pixel_rgb(100 + 32, 100 + 40), 0xFFFBF0u);
    // The extra half pixel keeps a floating-point error from dropping the origin to 19. The centre
    // then moves from y 40 to 20.
    SvArea_Set_Scroll_Fraction(h, 0, 20.5 / 410);  // origin 20
    SvArea_Apply_Extent(h);
    EXPECT_EQ(plat::pixel_rgb(100 + 30, 100 + 40), 0xFFFBF0u);
    EXPECT_EQ(plat::pixel_rgb(100 + 30, 100 + 20), 0x0000FFu);
}

TEST_F(Paint, StatePicturesReplaceTheBuiltInBoxes) {
    int on = 1, off = 0, ticked = 1, radio = 2;
    SvArea_Add_Check_Box(h, 50, 40, nullptr, 0x1000, Plat_Rgb(255, 0, 0), &ticked, &on);
    // The pictures go to the node added last, so this call must directly follow its button. The
    // first picture is for the set state, the second for the clear one.
    SvArea_Set_Button_States(h, &kSquarePic, &kDotPic);
    // This button stands for 1 while radio holds 2, so it is clear, and off greys it.
    SvArea_Add_Radio_Button(h, 50, 80, nullptr, 0x1000, Plat_Rgb(255, 0, 0), 1, &radio, &off);
    SvArea_Set_Button_States(h, &kSquarePic, &kDotPic);
    SvArea_Add_Check_Box(h, 50, 120, nullptr, 0x1000, Plat_Rgb(255, 0, 0), &ticked, &on);  // built-in box
    SvArea_Apply_Extent(h);
    // picture centred on (X - 13, Y - 3) with the node colour as ink
    struct Case {
        const char *what;
        int x, y;
        unsigned rgb;
    } cases[] = {
        {"ticked: full square", 100 + 50 - 14, 100 + 40 - 4, 0xFF0000},
        {"no built-in box beside it", 100 + 50 - 20, 100 + 40 - 10, 0xFFFBF0},
        {"clear radio: dot in grey (greyed)", 100 + 50 - 13, 100 + 80 - 3, 0xBEBEBE},
        {"clear radio: no square", 100 + 50 - 14, 100 + 80 - 4, 0xFFFBF0},
        {"without pictures: built-in frame", 100 + 50 - 20, 100 + 120 - 10, 0xFF0000},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(plat::pixel_rgb(c.x, c.y), c.rgb);
    }
    // The node keeps the address of ticked, so a repaint is enough to show the change. The dot
    // replaces the square: the corner at (36, 36) returns to background and the centre at (37, 37)
    // stays red.
    ticked = 0;
    SvArea_Apply_Extent(h);
    EXPECT_EQ(plat::pixel_rgb(100 + 50 - 14, 100 + 40 - 4), 0xFFFBF0u);
    EXPECT_EQ(plat::pixel_rgb(100 + 50 - 13, 100 + 40 - 3), 0xFF0000u);
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
