// Painting of view areas: the visibility margin of texts below the bottom edge, greyed fields
// with a note, and the scroll origin moving what is drawn.
#include "plat_script.h"
#include "svarea.h"
#include "vexowin.h"

#include <gtest/gtest.h>

namespace {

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

TEST_F(Paint, TextsUpToTwelvePixelsBelowTheBottomAreDrawn) {
    SvArea_Add_Text(h, 10, 212, "zwoelf", 0x1000, 0, 0);
    SvArea_Add_Text(h, 10, 213, "dreizehn", 0x1000, 0, 0);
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
    EXPECT_EQ(note->colour, Plat_Rgb(0, 0, 160));
    EXPECT_NE(plat::find_drawn_text("  3.50"), nullptr);
    EXPECT_EQ(plat::pixel_rgb(100 + 20 - 5, 100 + 40 - 12), 0xFFFBF0u);  // no box: area background
    EXPECT_EQ(plat::pixel_rgb(100 + 20 - 5, 100 + 80 - 12), 0xFFFFFFu);  // enabled: white box
    EXPECT_EQ(plat::pixel_rgb(100 + 20 - 7, 100 + 40 - 13), 0xBEBEBEu);  // grey dotted frame
    EXPECT_EQ(plat::pixel_rgb(100 + 20 - 7, 100 + 80 - 13), 0x000000u);  // black dotted frame
}

TEST_F(Paint, ScrollOriginMovesTheContent) {
    SvArea_Add_Filled_Rect(h, 0, 300, 50, 320, Plat_Rgb(255, 0, 0));
    SvArea_Add_Line(h, 0, 600, 10, 600, 0);
    SvArea_Apply_Extent(h);
    EXPECT_EQ(plat::pixel_rgb(110, 290), 0xFFFBF0u);  // below the view: not drawn
    SvArea_Set_Scroll_Fraction(h, 0, 0.5);           // range 610 - 200 = 410: origin 205
    SvArea_Apply_Extent(h);
    EXPECT_EQ(plat::pixel_rgb(110, 100 + 300 - 205 + 5), 0xFF0000u);
}

} // namespace
