// Profile geometries on the headless screen through the section engine: an I section scaled by
// its height into a rectangle twice as wide as needed, drawn at the left edge, its flanges and web
// read as one outline (no edge lines at the joints), the ruler round it.
#include "profil_draw.h"
#include "profil_geometry.h"
#include "profil_link.h"
#include "profil_regions.h"
#include "section_fixtures.h"

#include "plat_script.h"
#include "temp_dir.h"
#include "vexowin.h"

#include <gtest/gtest.h>

namespace BRACKET_TEST_FILE_ID {

namespace {

constexpr unsigned kFill = 0x819DBA, kBlack = 0x000000, kWhite = 0xFFFFFF;

TEST(ProfilDrawGeometry, ISectionByItsHeightWithoutJointEdges) {
    const section_test::Profile_Engine_Mode engine;
    plat::script_reset(400, 400);
    pxFgc(Plat_Rgb(255, 255, 255));
    pxRect(0, 0, 399, 399);
    Profil_Set_Draw_Colours(PROFIL_DEFAULT_COLOUR, PROFIL_DEFAULT_COLOUR, 1, PROFIL_DEFAULT_COLOUR,
                            PROFIL_DEFAULT_COLOUR);
    // h 300, b 150, flanges 10, web 7: one pixel per unit in a 300 x 300 rectangle
    Profil_Geometry *g = Profil_Geometry_I_Unequal(300, 150, 150, 10, 10, 7);
    ASSERT_NE(g, nullptr);
    Profil_Draw_Geometry(g, 50, 50, 350, 350);
    EXPECT_FLOAT_EQ(Profil_View.scale, 1);
    EXPECT_EQ(Profil_View.ref_col, 50);
    EXPECT_FLOAT_EQ(Profil_View.ref_y, g->y_max);
    EXPECT_FLOAT_EQ(Profil_View.ref_z, g->z_min);
    // at the left edge: flanges and web filled, the free right half untouched
    EXPECT_EQ(plat::pixel_rgb(60, 55), kFill);
    EXPECT_EQ(plat::pixel_rgb(125, 200), kFill);
    EXPECT_EQ(plat::pixel_rgb(190, 345), kFill);
    EXPECT_EQ(plat::pixel_rgb(100, 200), kWhite);
    for (int x = 225; x < 345; x += 5) ASSERT_EQ(plat::pixel_rgb(x, 200), kWhite) << x;
    // outer edges are drawn
    EXPECT_EQ(plat::pixel_rgb(100, 50), kBlack);
    EXPECT_EQ(plat::pixel_rgb(100, 350), kBlack);
    // where the web meets the flanges (column 125) there is no edge line across the material
    for (int y = 52; y <= 58; ++y) EXPECT_EQ(plat::pixel_rgb(125, y), kFill) << y;
    for (int x = 118; x <= 132; ++x) EXPECT_EQ(plat::pixel_rgb(x, 55), kFill) << x;
    for (int y = 342; y <= 347; ++y) EXPECT_EQ(plat::pixel_rgb(125, y), kFill) << y;
    // the ruler round the picture
    EXPECT_EQ(plat::pixel_rgb(35, 215), 0xEDE4CBu);

    const std::string png = test_support::temp_file_path("profil_i.png");
    EXPECT_TRUE(plat::snapshot_png(png.c_str()));
    Profil_Geometry_Free(g);
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
