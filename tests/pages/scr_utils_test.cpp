// Screen utilities: colour lightening through hue, lightness and saturation, the segment hit
// test with its tolerance, zoom settings and the erased zoom rectangles, label boxes with frame
// insets, text widths, bit sets.
#include "plat_script.h"
#include "scr_utils.h"
#include "vexowin.h"

#include <gtest/gtest.h>

namespace BRACKET_TEST_FILE_ID {

namespace {

struct ScrUtils : ::testing::Test {
    void SetUp() override { plat::script_reset(400, 300); }
    void TearDown() override {
        plat::set_fixed_font_metrics(0);
        plat::script_reset(400, 300);
    }
};

TEST_F(ScrUtils, LighteningColours) {
    // expected values worked by hand through the HLS conversion: L grows by the percentage
    const struct {
        int r, g, b;
        double percent;
        int er, eg, eb;
    } cases[] = {
        {255, 0, 0, 0, 255, 0, 0},
        {255, 0, 0, 40, 255, 102, 102},   // L 0.5 -> 0.7, S 1: m = 0.4
        {0, 0, 255, 40, 102, 102, 255},
        {0, 0, 0, 40, 0, 0, 0},           // black has no lightness to grow
        {100, 100, 100, 50, 150, 150, 150},  // grey: L 100/255 -> 150/255
        {0, 88, 176, 10, 0, 97, 194},     // L 88/255 -> 96.8/255, S 1
    };
    for (const auto &c : cases) {
        int r = c.r, g = c.g, b = c.b;
        GuiKit_Lighten_RGB(&r, &g, &b, c.percent);
        EXPECT_EQ(r, c.er) << c.r << "," << c.g << "," << c.b << " by " << c.percent;
        EXPECT_EQ(g, c.eg) << c.r << "," << c.g << "," << c.b << " by " << c.percent;
        EXPECT_EQ(b, c.eb) << c.r << "," << c.g << "," << c.b << " by " << c.percent;
    }
    EXPECT_EQ(GuiKit_Lighten_Colour(Nearest_RGB_Color(255, 0, 0), 40), Nearest_RGB_Color(255, 102, 102));
}

TEST_F(ScrUtils, PointNearSegment) {
    Kit_Set_Hit_Tolerance(3);
    const struct {
        int x1, y1, x2, y2, px, py, near;
    } cases[] = {
        {0, 0, 10, 0, 5, 3, 1}, {0, 0, 10, 0, 5, 4, 0}, {0, 0, 10, 0, 14, 0, 0}, {0, 0, 10, 0, 13, 0, 1},
        {0, 0, 0, 0, 0, 0, 0},  // a segment of no length is never hit
        {0, 0, 10, 10, 5, 7, 1}, {0, 0, 10, 10, 2, 8, 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Kit_Point_Near_Segment(c.x1, c.y1, c.x2, c.y2, c.px, c.py), c.near) << c.px << "," << c.py;
    Kit_Set_Hit_Tolerance(6);
    EXPECT_EQ(Kit_Point_Near_Segment(0, 0, 10, 0, 5, 5), 1);
    Kit_Set_Hit_Tolerance(3);
}

TEST_F(ScrUtils, ZoomSettingsAndRectanglesLeaveTheScreenAsItWas) {
    int steps = 0, delay = 0;
    Kit_Set_Zoom_Steps(-1, 50);
    Kit_Get_Zoom_Steps(&steps, &delay);
    EXPECT_EQ(steps, 10);
    EXPECT_EQ(delay, 15);
    Kit_Set_Zoom_Steps(4, 5);
    unsigned before = plat::pixel_rgb(100, 100);
    long long slept = plat::sleep_total_ms();
    Kit_Zoom_Rect(10, 10, 20, 20, 100, 100, 200, 200);
    EXPECT_EQ(plat::sleep_total_ms() - slept, 5 * 5);  // steps + 1 rectangles
    EXPECT_EQ(plat::pixel_rgb(100, 100), before);      // each rectangle was drawn twice in XOR
    GuiKit_Zoom_Rect(10, 10, 20, 20, 100, 100, 200, 200);
    EXPECT_EQ(plat::pixel_rgb(100, 100), before);
    Kit_Set_Zoom_Steps(-1, 0);
}

TEST_F(ScrUtils, LabelBoxInsetsItsTextByTheFrame) {
    // kind 3 frames two pixels deep and the text starts 3 pixels further: 5 pixels from the left
    pxFgc(Plat_Rgb(255, 255, 255));
    pxRect(0, 0, 399, 299);
    plat::clear_texts_drawn();
    GuiKit_Draw_Label_Box(50, 50, 250, 80, "Status", 0xC9, 3, 0x1000, Plat_Rgb(0, 0, 0), Plat_Rgb(0, 200, 0));
    const plat::Drawn_Text *t = plat::find_drawn_text("Status");
    ASSERT_NE(t, nullptr);
    EXPECT_GE(t->x, 55);
    EXPECT_EQ(plat::pixel_rgb(53, 70), 0x00C800u);  // filled inside the frame
    EXPECT_EQ(plat::pixel_rgb(45, 70), 0xFFFFFFu);  // nothing outside the box
    plat::clear_texts_drawn();
    GuiKit_Draw_Label_Box(50, 100, 250, 130, "ohne", 0xC9, 0, 0x1000, -10000, -10000);
    EXPECT_EQ(plat::find_drawn_text("ohne"), nullptr);  // no text colour: no text
}

TEST_F(ScrUtils, TextWidthAndBitSet) {
    plat::set_fixed_font_metrics(8);
    EXPECT_EQ(GuiKit_Text_Width("abc", 0x1000), 24 + 3);
    EXPECT_EQ(GuiKit_Text_Width("abc", 0x11000), 24 + 3 + 2);
    const struct {
        int bits, bytes;
    } cases[] = {{1, 1}, {8, 2}, {9, 2}, {5, 2}, {13, 2}, {21, 4}, {0, 1}};
    for (const auto &c : cases) {
        GuiKit_Bitset s;
        GuiKit_Bitset_Init(&s, c.bits, 7);
        // (bits + 7) / 8 rounded to the nearest whole number, halves to even
        EXPECT_EQ(s.byte_count, c.bytes) << c.bits;
        EXPECT_EQ(s.value, 7);
        EXPECT_EQ(s.word, 0);
        for (int i = 0; i < s.byte_count; ++i) EXPECT_EQ(s.bytes[i], 0);
        GuiKit_Bitset_Free(&s);
    }
}

} // namespace

namespace {

TEST_F(ScrUtils, RubberBandEndsWhereTheButtonWasReleased) {
    unsigned before = plat::pixel_rgb(20, 20);
    plat::script_press(20, 20);
    plat::script_move(100, 80);
    plat::script_release(120, 90);
    int x = -1, y = -1;
    Kit_Drag_Rectangle(20, 20, &x, &y);
    EXPECT_EQ(x, 120);
    EXPECT_EQ(y, 90);
    EXPECT_EQ(plat::pixel_rgb(20, 20), before);  // every band was drawn twice in XOR
    EXPECT_EQ(plat::pixel_rgb(70, 20), plat::pixel_rgb(70, 200));
}

TEST_F(ScrUtils, IconChooserAnswers) {
    const char *tips[3] = {"Kreis", "Rechteck", "Polygon"};
    GuiKit_Icon_Choice d{10, 10, 50, 60, "Eine sehr lange Überschrift der Auswahl"_cp, 16, 16, 3, tips, nullptr};
    const struct {
        int code, result;
    } cases[] = {{2, 2}, {4, -1}, {99, 99}};
    for (const auto &c : cases) {
        plat::clear_texts_drawn();
        plat::script_code(c.code);
        EXPECT_EQ(GuiKit_Choose_Icon(d), c.result) << c.code;
    }
    // the title is wider than the row of icons: it starts 8 pixels into the sheet
    const plat::Drawn_Text *t = plat::find_drawn_text("Eine sehr lange");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->x, 50 + 8 - 1);  // the second, shifted copy was drawn last
    plat::script_code(1);
    EXPECT_EQ(GuiKit_Choose_Icon_Column(d), 1);
    EXPECT_NE(plat::find_drawn_text("Rechteck"), nullptr);  // tooltips written beside the icons
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
