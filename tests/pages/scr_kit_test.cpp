// Screen drawing kit: the transform and its inverse, labels of dimension lines by length, text
// box alignment flags, fill patterns, and lines, fills and arrows as they reach the screen.
#include "plat_script.h"
#include "scr_kit.h"
#include "vexowin.h"
#include "num_constants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace {

struct ScrKit : ::testing::Test {
    void SetUp() override {
        plat::script_reset(400, 300);
        pxFgc(Plat_Rgb(255, 255, 255));
        pxRect(0, 0, 399, 299);
        pxFgc(Plat_Rgb(0, 0, 0));
        GuiKit_Set_Transform(0, 0, 0, 1, 1);
        GuiKit_Set_Pen_Width(1);
        GuiKit_Set_Line_Style(0);
    }
    void TearDown() override {
        GuiKit_Set_Transform(0, 0, 0, 1, 1);
        plat::script_reset(400, 300);
    }
};

TEST_F(ScrKit, TransformAndInverse) {
    GuiKit_Set_Transform(0, 0, kPi / 2, 2, 3);
    double x = 1, y = 0;
    GuiKit_To_Pixel(&x, &y);
    EXPECT_NEAR(x, 0, 1e-12);   // x' = ((x - x0) cos a + (y - y0) sin a) sx
    EXPECT_NEAR(y, -3, 1e-12);  // y' = ((x0 - x) sin a + (y - y0) cos a) sy
    double only_x = 4;
    GuiKit_To_Pixel_Checked(&only_x, nullptr);
    EXPECT_DOUBLE_EQ(only_x, 8);
    GuiKit_Set_Transform(1.5, -2, 0.3, 4, -2.5);
    for (auto p : {std::pair{0.0, 0.0}, std::pair{3.25, -1.5}, std::pair{-7.0, 11.0}}) {
        double a = p.first, b = p.second;
        GuiKit_To_Pixel(&a, &b);
        GuiKit_From_Pixel(&a, &b);
        EXPECT_NEAR(a, p.first, 1e-9);
        EXPECT_NEAR(b, p.second, 1e-9);
    }
    GuiKit_Set_Transform(0, 0, 0, 2, 2);
    EXPECT_DOUBLE_EQ(GuiKit_Pixel_Distance(0, 0, 3, 4), 10.0);
}

TEST_F(ScrKit, LengthLabels) {
    const struct {
        double length;
        int drawn;
        const char *text, *raised;
    } cases[] = {
        {0.123, 1, "12", "5"},   // 12.3 cm: half a centimetre raised
        {1.238, 1, "1.24", ""},  // 123.8 cm grows to 124
        {0.5, 1, "50", ""},
        {2.0, 1, "2.00", ""},
        {1.003, 1, "1.00", "5"},
        {0.005, 0, "", ""},      // below 0.01 nothing
    };
    for (const auto &c : cases) {
        char text[32], raised[8];
        EXPECT_EQ(GuiKit_Length_Label(c.length, text, sizeof text, raised, sizeof raised), c.drawn) << c.length;
        EXPECT_STREQ(text, c.text) << c.length;
        EXPECT_STREQ(raised, c.raised) << c.length;
    }
    EXPECT_EQ(GuiKit_Dimension_Length(2, 0, 0, 0.004, 0, 10), 0);
    plat::clear_texts_drawn();
    EXPECT_EQ(GuiKit_Dimension_Length(2, 20, 100, 143, 100, 10), 1);  // 123 model units
    EXPECT_NE(plat::find_drawn_text("123.00"), nullptr);
}

TEST_F(ScrKit, BoxAlignmentFlags) {
    const int expected[3][3] = {{0xCC, 0xCA, 0xC9}, {0xD4, 0xD2, 0xD1}, {0xE4, 0xE2, 0xE1}};
    const int vertical[3] = {0, 4, 7}, horizontal[3] = {1, 4, 0};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) EXPECT_EQ(GuiKit_Box_Alignment(vertical[r], horizontal[c]), expected[r][c]);
}

TEST_F(ScrKit, FillPatterns) {
    GuiKit_Fill_Pattern_Dots();
    EXPECT_EQ(GuiKit_Fill_Pattern_Rows()[0], 0x5555);
    EXPECT_EQ(GuiKit_Fill_Pattern_Rows()[1], 0x0000);
    GuiKit_Fill_Pattern_Scales();
    EXPECT_EQ(GuiKit_Fill_Pattern_Rows()[2], 0x9189);
    EXPECT_EQ(GuiKit_Fill_Pattern_Rows()[14], 0x9189);
    GuiKit_Fill_Pattern_Lines();
    EXPECT_EQ(GuiKit_Fill_Pattern_Rows()[15], 0x1111);
}

TEST_F(ScrKit, PrimitivesReachTheScreen) {
    GuiKit_Set_Transform(0, 0, 0, 10, 10);  // 10 pixels per model unit
    GuiKit_Set_Pen_Width(0);
    GuiKit_Line(1, 1, 10, 1);
    EXPECT_EQ(plat::pixel_rgb(50, 10), 0xFFFFFFu);  // pen width 0 draws nothing
    GuiKit_Set_Pen_Width(1);
    GuiKit_Line(1, 1, 10, 1);
    EXPECT_EQ(plat::pixel_rgb(50, 10), 0x000000u);
    pxFgc(Plat_Rgb(0, 0, 200));
    GuiKit_Fill_Rect(2, 3, 5, 6);
    EXPECT_EQ(plat::pixel_rgb(35, 45), 0x0000C8u);
    GuiKit_Clear_Rect(2, 3, 3, 4);
    EXPECT_EQ(plat::pixel_rgb(25, 35), 0xD4D0C8u);  // the window background
    pxFgc(Plat_Rgb(200, 0, 0));
    GuiKit_Fill_Circle(20, 20, 3);
    EXPECT_EQ(plat::pixel_rgb(200, 200), 0xC80000u);
    // filled arrow head at the tip, open shaft elsewhere
    pxFgc(Plat_Rgb(0, 120, 0));
    GuiKit_Set_Transform(0, 0, 0, 1, 1);
    GuiKit_Arrow(100, 250, 200, 250, 20, 16, 1);
    EXPECT_EQ(plat::pixel_rgb(190, 253), 0x007800u);
    EXPECT_EQ(plat::pixel_rgb(150, 253), 0xFFFFFFu);
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
