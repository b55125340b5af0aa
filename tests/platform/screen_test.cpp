// The screen surface of the window library: pixel-exact lines and patterns, clipping, saved and
// restored rectangles, exclusive-or drawing, and raster-font metrics that come from the DejaVu
// files and stay the same after the screen is made anew.
#include "plat_script.h"
#include "vexowin.h"

#include <gtest/gtest.h>

namespace BRACKET_TEST_FILE_ID {

namespace {

constexpr unsigned kRed = 0xFF0000, kWhite = 0xFFFFFF;

TEST(Screen, DottedLineClipAndRectangles) {
    plat::script_reset(200, 100);
    pxFgc(Plat_Rgb(255, 255, 255));
    pxRect(0, 0, 199, 99);
    pxFgc(Plat_Rgb(255, 0, 0));
    pxSULn(0xAAAAAAAAu);
    pxLine(10, 10, 20, 10);
    pxSLn(0);
    for (int x = 10; x <= 20; ++x) EXPECT_EQ(plat::pixel_rgb(x, 10), (x - 10) % 2 == 0 ? kRed : kWhite) << x;
    pxView(50, 50, 60, 60);
    pxRect(40, 40, 70, 70);
    EXPECT_EQ(plat::pixel_rgb(50, 50), kRed);
    EXPECT_EQ(plat::pixel_rgb(60, 60), kRed);
    EXPECT_EQ(plat::pixel_rgb(49, 55), kWhite);
    EXPECT_EQ(plat::pixel_rgb(61, 55), kWhite);
}

// A wide line keeps the style set with pxSLn: style 5 leaves gaps of four pixels, style 0 none,
// and the next line after the reset is solid again.
TEST(Screen, WideLineHonoursTheLineStyle) {
    plat::script_reset(200, 100);
    pxFgc(Plat_Rgb(255, 255, 255));
    pxRect(0, 0, 199, 99);
    pxFgc(Plat_Rgb(255, 0, 0));
    pxSLn(5);
    pxTkLn(10, 10, 90, 10, 2);
    pxTkLn(30, 20, 30, 90, 2);
    pxSLn(0);
    pxTkLn(10, 60, 90, 60, 2);
    int gaps = 0, inked = 0;
    for (int x = 10; x < 90; ++x) (plat::pixel_rgb(x, 10) == kWhite ? gaps : inked)++;
    EXPECT_GT(gaps, 20);
    EXPECT_GT(inked, 20);
    EXPECT_NE(plat::pixel_rgb(12, 10), kWhite);
    EXPECT_EQ(plat::pixel_rgb(16, 10), kWhite);
    EXPECT_EQ(plat::pixel_rgb(30, 26), kWhite);  // the vertical line too
    for (int x = 10; x < 90; ++x) EXPECT_NE(plat::pixel_rgb(x, 60), kWhite) << x;
}

TEST(Screen, SavedRectangleAndXorRestorePixels) {
    plat::script_reset(100, 100);
    pxFgc(Plat_Rgb(10, 20, 30));
    pxRect(0, 0, 99, 99);
    unsigned before = plat::pixel_rgb(5, 5);
    Save_Screen_Rectangle(0, 0, 9, 9);
    pxFgc(Plat_Rgb(255, 0, 0));
    pxRect(0, 0, 20, 20);
    Restore_Screen_Rectangle(0, 0, 9, 9);
    EXPECT_EQ(plat::pixel_rgb(5, 5), before);
    EXPECT_EQ(plat::pixel_rgb(15, 15), kRed);
    pxSBop(3);
    pxFgc(Plat_Rgb(1, 100, 7));
    pxRect(30, 30, 40, 40);
    EXPECT_NE(plat::pixel_rgb(35, 35), before);
    pxRect(30, 30, 40, 40);
    pxSBop(0);
    EXPECT_EQ(plat::pixel_rgb(35, 35), before);
}

TEST(Screen, FontMetricsComeFromTheFontFilesAndStay) {
    plat::script_reset(100, 100);
    int box[4];
    Pop_RFont(0);
    pxQTxX("abcdefghij", -1, box);
    EXPECT_EQ(box[2] - box[0], 80);  // the fixed font has 8-pixel cells
    Push_RFont();
    Pop_RFont(0x1000);
    pxQTxX("Stahlbau", -1, box);
    int normal = box[2] - box[0];
    Push_RFont();
    Pop_RFont(0x1002);
    pxQTxX("Stahlbau", -1, box);
    int small = box[2] - box[0];
    Push_RFont();
    EXPECT_GT(normal, small);
    EXPECT_GT(small, 0);
    plat::script_reset(300, 300);
    Pop_RFont(0x1000);
    pxQTxX("Stahlbau", -1, box);
    EXPECT_EQ(box[2] - box[0], normal);
    pxFgc(Plat_Rgb(0, 0, 0));
    pxText(10, 20, "Gr\x94\xe1" "e", -1);
    Push_RFont();
    ASSERT_NE(plat::find_drawn_text("Gr\x94"), nullptr);
    EXPECT_EQ(plat::find_drawn_text("Gr\x94")->x, 10);
    bool inked = false;
    for (int x = 10; x < 30 && !inked; ++x)
        for (int y = 10; y < 21; ++y) inked |= plat::pixel_rgb(x, y) != plat::pixel_rgb(0, 0);
    EXPECT_TRUE(inked);
}

TEST(Screen, DrawLogRecordsCallsInOrderWithoutInnerCalls) {
    plat::script_reset(100, 100);
    plat::draw_log_start();
    pxFgc(Plat_Rgb(255, 0, 0));
    pxTri(1, 2, 3, 4, 5, 6);  // draws through the polygon fill, which is not recorded again
    pxSLn(4);
    pxTkLn(0, 0, 9, 9, 1);
    const unsigned char rows[2] = {0x80, 0x40};
    pxMask(10, 10, 11, 11, rows, 1);
    pxText(5, 6, "S", 1);
    pxCls();
    plat::draw_log_stop();
    pxRect(0, 0, 1, 1);
    const auto &log = plat::draw_log();
    ASSERT_EQ(log.size(), 6u);
    EXPECT_EQ(log[0].call, "pxFgc");
    EXPECT_EQ(log[1].call, "pxTri");
    EXPECT_EQ(log[1].args, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(log[1].colour, Plat_Rgb(255, 0, 0));
    EXPECT_EQ(log[2].args, (std::vector<int>{4}));
    EXPECT_EQ(log[3].args, (std::vector<int>{0, 0, 9, 9, 1}));
    EXPECT_EQ(log[4].args, (std::vector<int>{10, 10, 11, 11, 0x80, 0x40}));
    EXPECT_EQ(log[5].text, "S");
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
