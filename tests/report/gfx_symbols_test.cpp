// Screen symbols: the pixel rounding with its 0.4444 cut-off, unit snapping, and drawings read
// back from the headless screen (text positions, skipped figures, arcs and mirrored arrows).
#include "gfx_symbols.h"

#include "gfx_colours.h"
#include "plat_script.h"
#include "vexowin.h"
#include "num_constants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

namespace {

TEST(GfxSymbols, PixelRoundingAndSnapping) {
    const struct {
        double x;
        int r;
    } rounding[] = {{2.44, 2}, {2.45, 3}, {-2.45, -3}, {-2.44, -2}, {0.4444, 0}, {0.4445, 1}, {0, 0}, {99.5, 100}};
    for (const auto &c : rounding) EXPECT_EQ(Gfx_Round_Pixel(c.x), c.r) << c.x;
    const struct {
        double v, snapped;
    } snaps[] = {{0.9995, 1}, {0.998, 0.998}, {-0.9999, -1}, {0.0009, 0}, {-0.0011, -0.0011}, {0.5, 0.5}};
    for (const auto &c : snaps) EXPECT_DOUBLE_EQ(Gfx_Snap_Unit_Value(c.v), c.snapped) << c.v;
}

struct GfxScreenDraw : ::testing::Test {
    int red = 0, blue = 0;
    void SetUp() override {
        plat::script_reset(300, 300);
        Gfx_Init_Screen_Colours();
        red = Nearest_RGB_Color(255, 0, 0);
        blue = Nearest_RGB_Color(0, 0, 255);
        pxFgc(Nearest_RGB_Color(255, 255, 255));
        pxRect(0, 0, 299, 299);
        plat::clear_texts_drawn();
    }
    std::vector<unsigned> screen() {
        std::vector<unsigned> px;
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 300; ++x) px.push_back(plat::pixel_rgb(x, y));
        return px;
    }
};

TEST_F(GfxScreenDraw, TextBoxAlignsByCharacterWidthOfItsSize) {
    const struct {
        int size, font, x;
    } cases[] = {{2, 0x1001, 200 - 40}, {1, 0x1002, 177}, {0, 0x1000, 167}};  // 200 - 22.5 and 200 - 32.5, truncated
    for (const auto &c : cases) {
        plat::clear_texts_drawn();
        Gfx_Screen_Text_Box(200, 100, "Mx,Ed", 1, red, c.size);
        ASSERT_EQ(plat::texts_drawn().size(), 1u);
        EXPECT_EQ(plat::texts_drawn()[0].x, c.x) << c.size;
        EXPECT_EQ(plat::texts_drawn()[0].font & 0xFFFF, c.font) << c.size;
    }
    int fg = 0;
    pxQFgc(&fg);
    EXPECT_NE(fg, red);  // the previous colour comes back
}

TEST_F(GfxScreenDraw, CirclesSkipWhatTheyMustNotDraw) {
    Gfx_Screen_Fill_Circle(100, 100, 30, 65, red, 1, blue);  // more than 64 segments: nothing
    EXPECT_EQ(plat::pixel_rgb(100, 100), 0xFFFFFFu);
    EXPECT_EQ(plat::pixel_rgb(130, 100), 0xFFFFFFu);
    Gfx_Screen_Fill_Circle(100, 100, 30, 16, -1, 1, blue);  // outline only
    EXPECT_EQ(plat::pixel_rgb(100, 100), 0xFFFFFFu);
    bool outline = false;
    for (int x = 126; x <= 132; ++x) outline = outline || plat::pixel_rgb(x, 100) == 0x0000FFu;
    EXPECT_TRUE(outline);
    Gfx_Screen_Fill_Ring(200, 200, 30, 15, 32, red, -1, blue);  // a ring leaves its hole
    EXPECT_EQ(plat::pixel_rgb(200, 200), 0xFFFFFFu);
    EXPECT_EQ(plat::pixel_rgb(222, 200), 0xFF0000u);
    Gfx_Screen_Fill_Rect(10, 10, 20, 20, -1);
    EXPECT_EQ(plat::pixel_rgb(15, 15), 0xFFFFFFu);
}

TEST_F(GfxScreenDraw, QuarterArcRunsOnTheEighthGrid) {
    // from 0 over 90 degrees: i0 = 0, i1 = 9, points (x - R cos t, y + R sin t)
    Gfx_Screen_Arc(150, 150, 40, 0, 90, -1, red, 1);
    EXPECT_EQ(plat::pixel_rgb(110, 150), 0xFF0000u);
    EXPECT_EQ(plat::pixel_rgb(150, 190), 0xFF0000u);
    EXPECT_EQ(plat::pixel_rgb(190, 150), 0xFFFFFFu);
    EXPECT_EQ(plat::pixel_rgb(150, 110), 0xFFFFFFu);
    Gfx_Screen_Arc(150, 150, 40, 0, 0.0005, -1, blue, 1);  // no sweep: nothing
    EXPECT_EQ(plat::pixel_rgb(110, 150), 0xFF0000u);
}

TEST_F(GfxScreenDraw, ArrowTurnedHalfRoundIsTheSameArrowWithTheOtherHead) {
    pxFgc(red);
    Gfx_Screen_Arrow_Label(150, 150, 60, 0, nullptr, 3 * kPi / 4);
    std::vector<unsigned> turned = screen();
    SetUp();
    pxFgc(red);
    Gfx_Screen_Arrow_Label(150, 150, 60, 1, nullptr, -kPi / 4);
    EXPECT_TRUE(turned == screen());
}

TEST_F(GfxScreenDraw, DimensionLabelByMode) {
    const struct {
        int mode;
        bool label;
        int x, y;
    } cases[] = {{0, true, 150 - 6, 98}, {1, true, 104, 106}, {2, true, 150 - 6, 113}, {3, false, 0, 0}};
    for (const auto &c : cases) {
        plat::clear_texts_drawn();
        Gfx_Screen_Dimension(100, 100, 200, 106, "12", c.mode);
        ASSERT_EQ(plat::texts_drawn().size(), c.label ? 1u : 0u) << c.mode;
        if (c.label) {
            EXPECT_EQ(plat::texts_drawn()[0].x, c.x) << c.mode;
            EXPECT_EQ(plat::texts_drawn()[0].y, c.y) << c.mode;
        }
    }
    EXPECT_EQ(plat::pixel_rgb(150, 103), 0x000000u);  // the line, in black
}

TEST_F(GfxScreenDraw, FilletFillsTheCornerOutsideItsArc) {
    // orientation 0: arc centre (x + r, y - r), points from 90 degrees on; the fill lies between
    // the corner and the arc
    Gfx_Screen_Draw_Symbol(100, 100, 20, 0, red, -1);
    EXPECT_EQ(plat::pixel_rgb(102, 98), 0xFF0000u);
    EXPECT_EQ(plat::pixel_rgb(112, 88), 0xFFFFFFu);  // inside the arc's circle: left empty
    EXPECT_EQ(plat::pixel_rgb(98, 102), 0xFFFFFFu);  // beyond the corner
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
