// Profile outlines on the headless screen: a flat and a round bar scaled into the rectangle with
// the ruler round them and the view transform of the drawing, the drawing colours and their
// defaults, and catalogue profiles drawn by name.
#include "profil_draw.h"

#include "profil.h"
#include "profil_fixtures.h"
#include "profil_geometry.h"
#include "profil_regions.h"
#include "temp_dir.h"

#include "plat_script.h"
#include "vexowin.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace {

constexpr unsigned kFill = 0x819DBA, kBlack = 0x000000, kWhite = 0xFFFFFF, kRuler1 = 0xEDE4CB, kRuler2 = 0xA88939;

Profil_Cache_Node bar(char family, float f0, float f1) { return test_support::profil_bar(family, f0, f1); }

void white_screen() {
    plat::script_reset(400, 300);
    pxFgc(Plat_Rgb(255, 255, 255));
    pxRect(0, 0, 399, 299);
}

struct ProfilDraw : ::testing::Test {
    void SetUp() override {
        white_screen();
        Profil_Set_Draw_Colours(PROFIL_DEFAULT_COLOUR, PROFIL_DEFAULT_COLOUR, 1, PROFIL_DEFAULT_COLOUR,
                                PROFIL_DEFAULT_COLOUR);
    }
};

// A flat 100 x 10 into (40, 40) - (240, 140): scale 2 by the width, y mirrored (y = 0 at the right
// edge), z downwards from the top; the ruler's band round it with its marks every 5 units.
TEST_F(ProfilDraw, FlatScaledIntoTheRectangleWithTheRuler) {
    Profil_Cache_Node flat = bar('F', 10, 100);
    Profil_Draw_Solid(&flat, 40, 40, 240, 140);
    EXPECT_FLOAT_EQ(Profil_View.scale, 2);
    EXPECT_FLOAT_EQ(Profil_View.ref_y, 100);
    EXPECT_FLOAT_EQ(Profil_View.ref_z, 0);
    EXPECT_EQ(Profil_View.ref_col, 40);
    EXPECT_EQ(Profil_View.ref_row, 40);
    EXPECT_EQ(Profil_World_To_Pixel_X(0), 240);
    EXPECT_EQ(plat::pixel_rgb(140, 50), kFill);
    for (int x : {41, 140, 239}) {
        EXPECT_EQ(plat::pixel_rgb(x, 40), kBlack) << x;  // the edges, the closing one included
        EXPECT_EQ(plat::pixel_rgb(x, 60), kBlack) << x;
    }
    EXPECT_EQ(plat::pixel_rgb(40, 50), kBlack);
    EXPECT_EQ(plat::pixel_rgb(240, 50), kBlack);
    EXPECT_EQ(plat::pixel_rgb(140, 62), kWhite);
    // the ruler from (20, 20) to (260, 80): band, frame and a mark at y = 0 (column 240)
    EXPECT_EQ(plat::pixel_rgb(235, 33), kRuler1);
    EXPECT_EQ(plat::pixel_rgb(235, 20), kRuler2);
    EXPECT_EQ(plat::pixel_rgb(240, 33), kRuler2);
    EXPECT_EQ(plat::pixel_rgb(235, 80), kRuler2);
    EXPECT_EQ(plat::pixel_rgb(235, 81), kWhite);
}

// A round bar of d = 20 is a 60-gon: scale 5 by the height, centred on (90, 90).
TEST_F(ProfilDraw, RoundBarIsASixtyGon) {
    Profil_Cache_Node round = bar('O', 20, 0);
    Profil_Draw_Solid(&round, 40, 40, 240, 140);
    EXPECT_FLOAT_EQ(Profil_View.scale, 5);
    EXPECT_FLOAT_EQ(Profil_View.ref_z, -10);
    EXPECT_EQ(plat::pixel_rgb(90, 90), kFill);
    EXPECT_EQ(plat::pixel_rgb(40, 90), kBlack);   // (d/2, 0) on the left edge
    EXPECT_EQ(plat::pixel_rgb(140, 90), kBlack);  // (-d/2, 0) on the right
    EXPECT_EQ(plat::pixel_rgb(43, 43), kWhite);   // outside the circle
    EXPECT_EQ(plat::pixel_rgb(200, 90), kWhite);  // the rest of the rectangle stays free

    // other families, no extent: nothing, and the transform stays
    white_screen();
    for (Profil_Cache_Node p : {bar('I', 10, 10), bar('F', 0, 10), bar('O', -1, 0)})
        Profil_Draw_Solid(&p, 40, 40, 240, 140);
    Profil_Draw_Solid(nullptr, 40, 40, 240, 140);
    Profil_Draw_Geometry_If(nullptr, 40, 40, 240, 140);
    EXPECT_FLOAT_EQ(Profil_View.scale, 5);
    for (int x = 20; x < 260; x += 7)
        for (int y = 20; y < 160; y += 7) ASSERT_EQ(plat::pixel_rgb(x, y), kWhite) << x << "," << y;
}

// Colours given are taken as they are, the ruler switch off draws no ruler; the default value
// brings the default colours back.
TEST_F(ProfilDraw, DrawingColours) {
    Profil_Cache_Node flat = bar('F', 10, 100);
    Profil_Set_Draw_Colours(Plat_Rgb(255, 0, 0), Plat_Rgb(0, 0, 255), 0, Plat_Rgb(0, 255, 0), Plat_Rgb(1, 2, 3));
    Profil_Draw_Solid(&flat, 40, 40, 240, 140);
    EXPECT_EQ(plat::pixel_rgb(140, 50), 0xFF0000u);
    EXPECT_EQ(plat::pixel_rgb(140, 40), 0x0000FFu);
    EXPECT_EQ(plat::pixel_rgb(235, 33), kWhite);

    white_screen();
    Profil_Set_Draw_Colours(PROFIL_DEFAULT_COLOUR, Plat_Rgb(0, 0, 255), 1, Plat_Rgb(0, 255, 0), PROFIL_DEFAULT_COLOUR);
    Profil_Draw_Solid(&flat, 40, 40, 240, 140);
    EXPECT_EQ(plat::pixel_rgb(140, 50), kFill);
    EXPECT_EQ(plat::pixel_rgb(140, 40), 0x0000FFu);
    EXPECT_EQ(plat::pixel_rgb(235, 33), 0x00FF00u);
    EXPECT_EQ(plat::pixel_rgb(235, 20), kRuler2);
}

// By name: a round bar of the catalogue is drawn as its polygon; a flat goes through its family
// geometry, whose outline comes from the section engine (not linked here), so it is not drawn as
// the rectangle of a bar; an unknown name draws nothing.
TEST_F(ProfilDraw, CatalogueProfilesByName) {
    const std::string dir = test_support::make_temp_dir("profil_draw");
    using test_support::Profil_Data_Entry;
    Profil_Data_Entry fl{"FL 100x10", nullptr, 8, 3, 0, {}}, rd{"RD 20", nullptr, 9, 3, 0, {}};
    fl.f[0] = 10, fl.f[1] = 100;
    rd.f[0] = 20;
    test_support::write_profil_data(dir, {fl, rd});
    setenv("DATA", dir.c_str(), 1);
    Profil_Reset_State();

    Profil_Draw_Profile("RD 20", 40, 40, 240, 140);
    EXPECT_EQ(plat::pixel_rgb(90, 90), kFill);
    EXPECT_EQ(plat::pixel_rgb(40, 90), kBlack);

    white_screen();
    Profil_Draw_Profile("FL 100x10", 40, 40, 240, 140);
    Profil_Draw_Profile("FL 100", 40, 40, 240, 140);
    EXPECT_EQ(plat::pixel_rgb(140, 50), kWhite);
    EXPECT_EQ(plat::pixel_rgb(235, 33), kWhite);

    unsetenv("DATA");
    Profil_Reset_State();
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
