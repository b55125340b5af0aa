// The triangular ribs and the flange bands of the connection sketch, read back from the draw-op log at
// the scale 1: which ribs the position code draws, the isosceles rib of a narrow plate and the
// corner cut from the recess or the flange weld.
#include "sketch_connection.h"

#include "anschluss_record.h"
#include "conn_sketch_fixture.h"
#include "gfx_colours.h"
#include "plat_script.h"
#include "screen_log.h"
#include "vexowin.h"

#include <gtest/gtest.h>

#include <vector>

namespace BRACKET_TEST_FILE_ID {

namespace {

std::vector<std::vector<int>> rib_fills() {
    std::vector<std::vector<int>> v;
    for (const plat::Draw_Op &op : plat::draw_log())
        if (op.call == "pxFill" && op.colour == Screen_Colours.grey_224 && op.args[0] == 4)
            v.emplace_back(op.args.begin() + 1, op.args.end());
    return v;
}

// Bracket with an end plate at the scale 1 in (400, 200) to (1100, 900): the faces at 110 and
// 410, the member's bottom edge at 210 + 300, lowered by t_p 20 for the plate's overhangs.
TEST(SketchRibs, PositionWidthAndCornerCut) {
    struct Case {
        const char *what;
        int position;
        double b, c_R, a_3;
        std::vector<std::vector<int>> fills;
    } cases[] = {
        // k = 2.1213 a = 8.49, 9 px (rounded up from .4444); rib A away from the column at its far face, rib B under the member
        {"both", 0, 100, 0, 4, {{110, 539, 110, 630, -40, 530, 101, 530}, {410, 539, 410, 630, 560, 530, 419, 530}}},
        {"top only", 1, 100, 0, 4, {{110, 539, 110, 630, -40, 530, 101, 530}}},
        {"bottom only", 2, 100, 0, 4, {{410, 539, 410, 630, 560, 530, 419, 530}}},
        {"narrow plate: isosceles", 2, 0.05, 0, 4, {{410, 539, 410, 680, 560, 530, 419, 530}}},
        {"weld as thick as the flange", 2, 100, 0, 10.7, {{410, 530, 410, 630, 560, 530, 410, 530}}},
        {"given recess", 2, 100, 12, 10.7, {{410, 542, 410, 630, 560, 530, 422, 530}}},
    };
    for (const Case &k : cases) {
        Anschluss_Geometry g{};
        conn_sketch_fixture::bracket(g);
        g.right.rib = 1;
        g.right.rib_position = k.position;
        g.right.rib_plate.b = k.b, g.right.rib_plate.l = 150;
        g.right.rib_recess = k.c_R;
        g.right.weld_bottom.a = k.a_3;
        screen_test::begin(1200, 900);
        for (int s = 0; s < 2; ++s) Sketch_Set_View(s, 0, 0, nullptr, nullptr, 0, 1);
        Sketch_Set_Screen_Colours(1, 0);  // the elevation alone
        plat::draw_log_start();
        Sketch_Connection_Screen(400, 200, 1100, 900, 1.0, &g);
        EXPECT_EQ(rib_fills(), k.fills) << k.what;
    }
}

// No rib switch, no rib.
TEST(SketchRibs, SwitchOff) {
    Anschluss_Geometry g{};
    conn_sketch_fixture::bracket(g);
    g.right.rib = 0;
    g.right.rib_plate.b = g.right.rib_plate.l = 100;
    screen_test::begin(1200, 900);
    Sketch_Set_Screen_Colours(0, 0);
    plat::draw_log_start();
    Sketch_Connection_Screen(400, 200, 1100, 900, 1.0, &g);
    EXPECT_TRUE(rib_fills().empty());
}

} // namespace

namespace {

bool has_fill(int colour, const std::vector<int> &xy) {
    for (const plat::Draw_Op &op : plat::draw_log())
        if (op.call == "pxFill" && op.colour == colour && std::vector<int>(op.args.begin() + 1, op.args.end()) == xy)
            return true;
    return false;
}

bool has_line(int x1, int y1, int x2, int y2) {
    for (const plat::Draw_Op &op : plat::draw_log())
        if (op.call == "pxTkLn" && op.args[4] == 1 &&
            ((op.args[0] == x1 && op.args[1] == y1 && op.args[2] == x2 && op.args[3] == y2) ||
             (op.args[0] == x2 && op.args[1] == y2 && op.args[2] == x1 && op.args[3] == y1)))
            return true;
    return false;
}

// The IPE 300 bracket's flanges at the scale 1 (outline 430..830 by 210..510): bands of
// px(10.7) = 11 in the lighter blue with their inner edges, the end line at the face and the
// free end; a bottom flange of 0.001 mm has no band, one of 0.002 mm has one.
TEST(SketchFlanges, BandsEdgesAndEndLine) {
    struct Case {
        const char *what;
        double t_fu;
        bool bottom;
        std::vector<int> bottom_fill;
    } cases[] = {
        {"IPE", 10.7, true, {430, 510, 830, 510, 830, 499, 430, 499}},
        {"0.001", 0.001, false, {}},
        {"0.002", 0.002, true, {430, 510, 830, 510, 830, 510, 430, 510}},
    };
    for (const Case &k : cases) {
        Anschluss_Geometry g{};
        conn_sketch_fixture::bracket(g);
        g.right.beam.t_u = g.right.face_section.t_u = k.t_fu;
        screen_test::begin(1200, 900);
        Sketch_Set_Screen_Colours(0, 0);
        plat::draw_log_start();
        Sketch_Connection_Screen(400, 200, 1100, 900, 1.0, &g);
        const int blue = Screen_Colours.lavender2;
        EXPECT_TRUE(has_fill(blue, {430, 210, 430, 221, 830, 221, 830, 210})) << k.what;
        EXPECT_TRUE(has_line(430, 221, 830, 221)) << k.what;
        EXPECT_TRUE(has_line(430, 210, 430, 510)) << k.what;  // end line at the face
        EXPECT_TRUE(has_line(830, 210, 430, 210)) << k.what;  // top edge
        int bands = 0;
        for (const plat::Draw_Op &op : plat::draw_log())
            bands += op.call == "pxFill" && op.colour == blue && op.args[0] == 4 && op.args[1] == 430 && op.args[2] == 510;
        EXPECT_EQ(bands, k.bottom ? 1 : 0) << k.what;
        if (k.bottom) { EXPECT_TRUE(has_fill(blue, k.bottom_fill)) << k.what; }
    }
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
