// The frame-corner and splice drawings as a person sees them: a cover-plate splice (elevation with
// its plates, the two section views of unequal halves and the three plan details) and a vertical
// frame corner with its head plate and numbered bolt row are written into a list, the renderer
// draws the page, and the picture is compared with the golden one within a tolerance. When the
// drawing changes on purpose, `BRACKET_UPDATE_GOLDEN=1 build/tests/test_drawing
// --gtest_filter='ConnDrawPeripheryPicture*'` rewrites the two pictures in tests/drawing/fixtures.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "anschluss_work_record.h"
#include "conn_sketch_fixture.h"
#include "conndraw.h"
#include "conndraw_test_util.h"
#include "plot_stream.h"
#include "png_golden.h"
#include "temp_dir.h"
#include "vexogrft_render.h"

namespace BRACKET_TEST_FILE_ID {

namespace {

namespace fs = std::filesystem;
using namespace conn_sketch_fixture;

// Renders the list's first page and compares it with the golden picture of that name, within the
// default tolerance or at most `max_differing` pixels.
void expect_golden_page(const std::string &list, const std::string &name, int max_differing = -1) {
    const std::string png = fs::path(list).replace_extension(".png").string();
    png_golden::expect_matches(list, 0, png, std::string(TEST_FIXTURES) + "/" + name, 0.02, max_differing);
}

// The splice of the parts' tests with unequal halves: IPE 300 to IPE 270, plates 480 long and 12
// thick (the web plates 8), a packing of 3 mm at the top flange of the left beam.
void splice(Anschluss_Record &r) {
    conndraw_test::cover_plate_splice(r);
    Anschluss_Geometry &g = r.geometry;
    g.left.beam = i_section(270, 6.6, 135, 10.2, 15);
    r.common_fastener = 0;
    for (Lasche_Set *s : {&g.plates_top, &g.plates_web, &g.plates_bottom}) {
        s->outer.t = 12, s->outer.l = 480;
        s->w_1 = 90, s->w_2 = 80;
    }
    g.plates_top.t_pack_o = -3;
    g.plates_web.outer.t = 8, g.plates_web.outer.l = 300;
}

TEST(ConnDrawPeripheryPicture, CoverPlateSpliceAsGolden) {
    const std::string dir = test_support::make_temp_dir("splice_picture");
    const std::string list = dir + "/splice.OLI";
    test_support::Work_Record w;
    splice(*w.r);
    FILE *f = std::fopen(list.c_str(), "w");
    ASSERT_TRUE(f);
    // the drawing writes the elevation with both section views and then the plan details
    ASSERT_GT(ConnDraw_Draw_Connection(w.get(), 0, 0, 20.0, -1, f, 0, 0), 0);
    Plot_State.stream = nullptr;
    std::fclose(f);
    expect_golden_page(list, "conndraw_cover_plate_splice.png");
}

TEST(ConnDrawPeripheryPicture, VerticalFrameCornerAsGolden) {
    const std::string dir = test_support::make_temp_dir("corner_picture");
    const std::string list = dir + "/corner.OLI";
    test_support::Work_Record w;
    conndraw_test::vertical_frame_corner(*w.r);
    FILE *f = std::fopen(list.c_str(), "w");
    ASSERT_TRUE(f);
    ASSERT_GT(ConnDraw_Draw_Connection(w.get(), 0, 0, 10.0, -1, f, 2, 0), 0);
    Plot_State.stream = nullptr;
    std::fclose(f);
    // Strict: the head plate's bolt row moved by a millimetre (under half a pixel) changes some 350
    // pixels, its numbers and its chain; the renderer itself changes none.
    expect_golden_page(list, "conndraw_vertical_frame_corner.png", 40);
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
