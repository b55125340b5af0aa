// The drawing of an end-plate joint with column stiffeners, column web plates, ribs and a beam
// stiffener as a person sees it: written into a list file, rendered headless as
// `olirender --block 1` renders it and compared with its golden picture. When the drawing changes
// on purpose, `BRACKET_UPDATE_GOLDEN=1 build/tests/test_drawing --gtest_filter='ConnDrawPicture*'`
// rewrites tests/drawing/fixtures/conndraw_end_plate_stiffened.png.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "anschluss_work_record.h"
#include "conn_sketch_fixture.h"
#include "conndraw.h"
#include "png_golden.h"
#include "temp_dir.h"

namespace BRACKET_TEST_FILE_ID {

namespace {

using namespace conn_sketch_fixture;

TEST(ConnDrawPicture, EndPlateJointWithStiffenersRibsAndWebPlates) {
    test_support::Work_Record w;
    Anschluss_Record &r = *w.r;
    Anschluss_Geometry &g = r.geometry;
    bracket(g);
    g.bracket_fill = 0;
    column_stiffeners(g, 12, 5);
    g.column.web_plate_count = 2, g.column.web_plate.t = 10, g.column.web_plate.b = 150, g.column.web_plate.l = 250;
    g.column.web_plate_weld = 4;
    Anschluss_Side &s = g.right;
    s.rib = 1, s.rib_position = 0, s.rib_plate.l = 120, s.rib_plate.b = 90, s.rib_plate.t = 10, s.rib_weld = 4;
    s.haunched = 1, s.haunch_angle = 20, s.haunch_length = 400, s.haunch_flange_thickness = 12;
    s.stiffeners = 1, s.stiffener_plate.t = 10, s.stiffener_weld_flange = 4;
    const std::string dir = test_support::make_temp_dir("conndraw_picture");
    const std::string oli = dir + "/joint.OLI";
    FILE *f = std::fopen(oli.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    ConnDraw_Draw_Connection(&r, 0, 0, 0.0, 1, f, 0, 0);
    std::fclose(f);
    png_golden::expect_matches(oli, 1, dir + "/joint.png", std::string(TEST_FIXTURES) + "/conndraw_end_plate_stiffened.png");
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
