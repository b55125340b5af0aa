// The ruler round a drawing: bands and frame in their colours, marks at round world values found
// through the drawing's transform (also a mirrored one), mark spacing by scale, bands chosen by
// the type, and a PNG snapshot of a full ruler.
#include "plat_script.h"
#include "temp_dir.h"
#include "vexowin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

namespace {

constexpr unsigned kWhite = 0xFFFFFF, kBand = 0xEDE4CB, kMarks = 0xA88939;

// World x runs along the columns, world y along the rows: `scale` pixels per unit, world 0 at
// column 100 and row 100; `mirror` lets x grow to the left, as profile drawings do.
double g_scale = 10;
bool g_mirror = false;
int to_column(float x) { return static_cast<int>(100 + (g_mirror ? -1 : 1) * x * g_scale); }
int to_row(float y) { return static_cast<int>(100 + y * g_scale); }
long double column_to_world(int c) { return (g_mirror ? -1 : 1) * (c - 100) / static_cast<long double>(g_scale); }
long double row_to_world(int r) { return (r - 100) / static_cast<long double>(g_scale); }

void white_screen(int w, int h) {
    plat::script_reset(w, h);
    pxFgc(Plat_Rgb(255, 255, 255));
    pxRect(0, 0, w - 1, h - 1);
}

// The ruler of a 17-pixel band round (20, 20) - (300, 220), in the profile drawing's colours.
void draw_ruler(double scale, bool mirror, int type = 15, bool transform = true) {
    g_scale = scale;
    g_mirror = mirror;
    Set_Lineal_Type(type);
    Set_Lineal_Color(Plat_Rgb(237, 228, 203), Plat_Rgb(168, 137, 57), 4);
    Set_Lineal_Viewport(17, 20, 20, 300, 220);
    if (transform)
        Set_Lineal_Transform(to_column, to_row, column_to_world, row_to_world);
    else
        Set_Lineal_Transform(nullptr, nullptr, nullptr, nullptr);
    Draw_Lineal();
}

// The columns of the marks in one pixel row of the top band, just outside its inner edge (row 36).
std::vector<int> mark_columns(int row = 35) {
    std::vector<int> cols;
    for (int c = 37; c <= 283; ++c)
        if (plat::pixel_rgb(c, row) == kMarks) cols.push_back(c);
    return cols;
}

TEST(Ruler, BandsFrameAndMarksAtRoundValues) {
    white_screen(320, 240);
    pxFgc(Plat_Rgb(255, 0, 0));
    draw_ruler(10, false);
    // the band, its outer frame and the inner edge towards the drawing
    EXPECT_EQ(plat::pixel_rgb(155, 33), kBand);
    EXPECT_EQ(plat::pixel_rgb(150, 20), kMarks);
    EXPECT_EQ(plat::pixel_rgb(150, 36), kMarks);
    EXPECT_EQ(plat::pixel_rgb(25, 150), kBand);
    EXPECT_EQ(plat::pixel_rgb(36, 150), kMarks);
    EXPECT_EQ(plat::pixel_rgb(290, 155), kBand);
    EXPECT_EQ(plat::pixel_rgb(155, 210), kBand);
    // the drawing area stays as it was
    EXPECT_EQ(plat::pixel_rgb(150, 37), kWhite);
    EXPECT_EQ(plat::pixel_rgb(150, 150), kWhite);
    // one unit is 10 pixels: a mark at every unit, a long one at every fifth
    std::vector<int> want;
    for (int c = 40; c <= 280; c += 10) want.push_back(c);
    EXPECT_EQ(mark_columns(), want);
    EXPECT_EQ(plat::pixel_rgb(100, 28), kMarks);  // x = 0: long mark of 8 pixels
    EXPECT_EQ(plat::pixel_rgb(110, 31), kBand);   // x = 1: short mark of 4 pixels
    EXPECT_EQ(plat::pixel_rgb(110, 32), kMarks);
    // the left band: marks along the rows at every unit
    for (int r = 40; r <= 180; r += 10) EXPECT_EQ(plat::pixel_rgb(35, r), kMarks) << r;
    EXPECT_EQ(plat::pixel_rgb(35, 105), kBand);
    // the values at the long marks, and the caller's colour given back
    EXPECT_NE(plat::find_drawn_text("10"), nullptr);
    int colour;
    pxQFgc(&colour);
    EXPECT_EQ(colour, Plat_Rgb(255, 0, 0));

    const std::string png = test_support::temp_file_path("ruler.png");
    EXPECT_TRUE(plat::snapshot_png(png.c_str()));
}

// A mirrored transform puts the marks at the same round values; the spacing grows with the
// scale, 1, 2 or 5 times a power of ten, with the marks at least 8 pixels apart.
TEST(Ruler, MarkSpacingFollowsTheScale) {
    struct Case {
        double scale;
        bool mirror;
        int spacing;
    } cases[] = {{10, true, 10}, {3, false, 15}, {0.5, false, 10}, {40, false, 8}, {0.03, false, 15}};
    for (const Case &c : cases) {
        white_screen(320, 240);
        draw_ruler(c.scale, c.mirror);
        const std::vector<int> cols = mark_columns();
        ASSERT_GE(cols.size(), 2u) << c.scale;
        for (size_t i = 1; i < cols.size(); ++i) {
            EXPECT_NEAR(cols[i] - cols[i - 1], c.spacing, 1) << c.scale << " at " << cols[i];
        }
        EXPECT_NE(std::find(cols.begin(), cols.end(), 100), cols.end()) << c.scale;  // world 0
    }
}

TEST(Ruler, TypeChoosesTheBandsAndNoTransformDrawsNoMarks) {
    white_screen(320, 240);
    draw_ruler(10, false, 0);
    EXPECT_EQ(plat::pixel_rgb(155, 33), kWhite);

    white_screen(320, 240);
    draw_ruler(10, false, 1 | 4);  // top and left only
    EXPECT_EQ(plat::pixel_rgb(155, 33), kBand);
    EXPECT_EQ(plat::pixel_rgb(25, 150), kBand);
    EXPECT_EQ(plat::pixel_rgb(155, 210), kWhite);
    EXPECT_EQ(plat::pixel_rgb(290, 155), kWhite);
    EXPECT_EQ(plat::pixel_rgb(155, 219), kWhite);

    white_screen(320, 240);
    draw_ruler(10, false, 15, false);
    EXPECT_EQ(plat::pixel_rgb(150, 36), kMarks);  // the frame is there
    EXPECT_TRUE(mark_columns().empty());

    // a rectangle too small for two bands draws nothing
    white_screen(320, 240);
    Set_Lineal_Type(15);
    Set_Lineal_Viewport(17, 20, 20, 50, 200);
    Draw_Lineal();
    EXPECT_EQ(plat::pixel_rgb(25, 100), kWhite);
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
