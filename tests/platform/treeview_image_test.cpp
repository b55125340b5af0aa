// The layered one-bit pictures of tree views and buttons: placement round the centre, layer
// order and colours, the ink colour of greyed pictures, clipping, and broken pictures.
#include "plat_script.h"
#include "vexogrft.h"
#include "vexowin.h"

#include <gtest/gtest.h>

namespace BRACKET_TEST_FILE_ID {

namespace {

// These go through Plat_Rgb for the drawing calls, while the expected values in the tests are
// plain 0xRRGGBB numbers as pixel_rgb returns them: kGrey's 190 reads back as 0xBE.
constexpr int kInk = Plat_Rgb(0, 0, 0), kFill = Plat_Rgb(255, 255, 0), kGrey = Plat_Rgb(190, 190, 190);
// Indexed by layer, so the ink must stay first: it is the entry that a given colour replaces.
const int kColours[2] = {kInk, kFill};
// 4 x 3, layer 0 (ink): 1001 / 0000 / 1111, layer 1 (fill): 0110 / 1111 / 0001
const unsigned char kBits[6] = {0x90, 0x00, 0xF0, 0x60, 0xF0, 0x10};
constexpr unsigned kBg = 0xFFFFFF;

// Each test starts on a white 200 x 120 surface, so a pixel that still reads kBg was not drawn on.
struct TreeView : ::testing::Test {
    void SetUp() override {
        plat::script_reset(200, 120);
        pxFgc(Plat_Rgb(255, 255, 255));
        pxRect(0, 0, 199, 119);
    }
};

TEST_F(TreeView, LayersAreCentredAndLaterLayersLieOnTop) {
    Plat_TreeView_Image img{4, 3, 2, kColours, kBits};
    // Halves round down: 100 - 4/2 = 98 and 50 - 3/2 = 49. The -1 gives no colour, so each layer
    // takes its table entry.
    Draw_TreeViewImage(&img, 100, 50, -1);  // top left (98, 49)
    // At (101, 51), column 3 of row 2, both layers have their bit set, so yellow there proves the
    // order. The last four points lie one pixel beyond each side.
    struct Case {
        int x, y;
        unsigned rgb;
    } cases[] = {
        {98, 49, 0x000000}, {99, 49, 0xFFFF00}, {101, 49, 0x000000}, {98, 50, 0xFFFF00},
        {101, 50, 0xFFFF00}, {98, 51, 0x000000}, {101, 51, 0xFFFF00},  // fill over ink
        {97, 49, kBg},      {102, 49, kBg},     {98, 48, kBg},      {98, 52, kBg},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(plat::pixel_rgb(c.x, c.y), c.rgb);
    }
}

TEST_F(TreeView, GivenColourTakesTheInkLayerOnly) {
    Plat_TreeView_Image img{4, 3, 2, kColours, kBits};
    Draw_TreeViewImage(&img, 100, 50, kGrey);
    EXPECT_EQ(plat::pixel_rgb(98, 49), 0xBEBEBEu);
    EXPECT_EQ(plat::pixel_rgb(99, 49), 0xFFFF00u);
    // without a colour table every layer takes the given colour
    Plat_TreeView_Image bare{4, 3, 2, nullptr, kBits};
    Draw_TreeViewImage(&bare, 20, 20, Plat_Rgb(255, 0, 0));
    EXPECT_EQ(plat::pixel_rgb(18, 19), 0xFF0000u);
    EXPECT_EQ(plat::pixel_rgb(19, 19), 0xFF0000u);
    EXPECT_EQ(plat::pixel_rgb(19, 20), 0xFF0000u);
}

TEST_F(TreeView, RowsLongerThanOneByte) {
    // Each row starts on a new byte, high bit first, so the ninth pixel is the top bit of the
    // second byte and lands at 46 + 8 = 54.
    const unsigned char bits[2] = {0xC0, 0x80};  // 9 pixels: 110000001
    const int colour[1] = {kInk};
    Plat_TreeView_Image img{9, 1, 1, colour, bits};
    Draw_TreeViewImage(&img, 50, 30, -1);  // left edge 50 - 4
    EXPECT_EQ(plat::pixel_rgb(46, 30), 0u);
    EXPECT_EQ(plat::pixel_rgb(47, 30), 0u);
    EXPECT_EQ(plat::pixel_rgb(53, 30), kBg);
    EXPECT_EQ(plat::pixel_rgb(54, 30), 0u);
    EXPECT_EQ(plat::pixel_rgb(55, 30), kBg);
}

TEST_F(TreeView, ClippedToTheViewport) {
    Plat_TreeView_Image img{4, 3, 2, kColours, kBits};
    // The right edge 99 is inclusive. Column 3 of row 0 is an ink pixel, so (101, 49) stays white
    // only through the clipping.
    pxView(0, 0, 99, 119);
    Draw_TreeViewImage(&img, 100, 50, -1);
    EXPECT_EQ(plat::pixel_rgb(98, 49), 0u);
    EXPECT_EQ(plat::pixel_rgb(101, 49), kBg);
    // and at the screen's edge nothing is written outside the surface
    pxView(0, 0, 199, 119);
    // The top left falls at (-2, -1), so part of the picture has negative coordinates.
    Draw_TreeViewImage(&img, 0, 0, -1);
    EXPECT_EQ(plat::pixel_rgb(0, 0), 0xFFFF00u);  // (0, 0) is column 2 row 1 of the picture
}

TEST_F(TreeView, BrokenPicturesDrawNothing) {
    // Each case spoils one thing in a picture that otherwise draws. In the absurd size, width
    // times height is 10^10, beyond a 32-bit int and far beyond the six bytes of kBits.
    struct Case {
        const char *what;
        Plat_TreeView_Image img;
        int colour;
    } cases[] = {
        {"no bits", {4, 3, 2, kColours, nullptr}, -1},
        {"no layers", {4, 3, 0, kColours, kBits}, -1},
        {"zero width", {0, 3, 2, kColours, kBits}, -1},
        {"negative height", {4, -3, 2, kColours, kBits}, -1},
        {"absurd size", {100000, 100000, 2, kColours, kBits}, -1},
        {"no colours and no colour", {4, 3, 2, nullptr, kBits}, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Draw_TreeViewImage(&c.img, 100, 50, c.colour);
        // The window reaches past the picture's usual place, x 98 to 101 and y 49 to 51, to catch
        // misplaced pixels too.
        for (int y = 45; y < 55; ++y)
            for (int x = 95; x < 105; ++x) ASSERT_EQ(plat::pixel_rgb(x, y), kBg) << x << "," << y;
    }
    Draw_TreeViewImage(nullptr, 100, 50, -1);
    EXPECT_EQ(plat::pixel_rgb(100, 50), kBg);
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
