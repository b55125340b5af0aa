// The splice and haunch variants of the connection sketch's elevation, read back from the draw-op
// log at the scale 1: the packing plates of a splice with cover plates by the sign of their
// thickness, the top band's wedge under a haunch on both flanges, the member's reference line over
// a haunch and in a splice, the frame joints' guide lines and bisector, and the system points moved
// by the haunch and the cover plates.
#include "conn_sketch_bench.h"

#include "conn_geometry.h"
#include "gfx_colours.h"
#include "gfx_symbols.h"
#include "plat_script.h"
#include "screen_log.h"
#include "vexowin.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

namespace {

using screen_test::has_line;

// The light grey rectangles drawn as four-point fills from their first corner.
std::vector<std::vector<int>> packings() {
    std::vector<std::vector<int>> v;
    for (const plat::Draw_Op &op : screen_test::ops_of("pxFill"))
        if (op.colour == Screen_Colours.grey_224 && op.args[0] == 4)
            v.push_back({op.args[1], op.args[2], op.args[5], op.args[6]});
    return v;
}

// The lines drawn in a colour while a line style was set.
std::vector<std::vector<int>> lines_in_style(int style, int colour) {
    std::vector<std::vector<int>> v;
    int current = 0;
    for (const plat::Draw_Op &op : plat::draw_log()) {
        if (op.call == "pxSLn") current = op.args[0];
        if (op.call == "pxTkLn" && current == style && op.colour == colour)
            v.push_back({op.args[0], op.args[1], op.args[2], op.args[3], op.args[4]});
    }
    return v;
}

using Dots = std::vector<std::pair<int, int>>;

Dots dots(int colour) {
    Dots v;
    for (const plat::Draw_Op &op : screen_test::ops_of("pxMask"))
        if (op.colour == colour && op.args[2] - op.args[0] == 4) v.emplace_back(op.args[0] + 2, op.args[1] + 2);
    return v;
}

// A splice of two IPE 300 with cover plates 10 x 400 on both flanges and a gap of 20 mm, both sides
// shown: the joint line at 410, the top plate from 210, the members' ends 10 px either side.
struct Splice : Conn_Sketch_Bench {
    void SetUp() override {
        Conn_Sketch_Bench::SetUp();
        g.kind = ANSCHLUSS_KIND_SPLICE;
        g.bracket_fill = 0;
        g.sides = ANSCHLUSS_SIDES_BOTH;
        g.splice_gap = 20;
        g.right.connection_type = g.left.connection_type = ANSCHLUSS_COVER_PLATES;
        for (Lasche_Set *set : {&g.plates_top, &g.plates_bottom}) {
            set->kind = 1;
            set->inner_plates = 0;
            set->outer.t = 10, set->outer.l = 400;
            set->t_pack_o = set->t_pack_i = 0;
        }
        g.plates_web.kind = 0;
        Sketch_Set_Screen_Colours(0, 2);
    }
};

// The packing under the top plate lies on the right member for a positive thickness, on the left one
// for a negative thickness, on neither within 0.001; it reaches px(400/2) - px(20/2) = 190 from the
// member's end. No packing under a plate of thickness 0 or under inner plates that are not there.
TEST_F(Splice, PackingPlatesBySign) {
    struct Case {
        const char *what;
        double t_o, pack_o, pack_i;
        std::vector<std::vector<int>> fills;
    } cases[] = {
        {"right", 10, 5, 0, {{420, 220, 610, 215}}},
        {"left", 10, -5, 0, {{400, 220, 210, 215}}},
        {"flush", 10, 0.0009, 0, {}},
        {"no plate", 0, 5, 0, {}},
        {"no inner plates", 10, 0, 5, {}},
    };
    for (const Case &k : cases) {
        g.plates_top.outer.t = k.t_o;
        g.plates_top.t_pack_o = k.pack_o;
        g.plates_top.t_pack_i = k.pack_i;
        at_scale_1();
        EXPECT_EQ(packings(), k.fills) << k.what;
    }
}

// The member's reference line of a splice lies below the top plate, lower by a positive packing;
// the system point of the right side likewise below the plate, and lower by a negative packing.
TEST_F(Splice, ReferenceLevelBelowTheCoverPlate) {
    const int z = Gfx_Round_Pixel(g.left.beam.z_s);
    at_scale_1();
    const int y0 = 210 + z + 10;
    bool found = false;
    for (const auto &l : lines_in_style(5, Screen_Colours.black)) found |= l[1] == y0 && l[3] == y0 && l[0] == 420;
    EXPECT_TRUE(found);
    EXPECT_EQ(dots(Screen_Colours.blue)[0], (std::pair<int, int>{410, y0}));
    g.plates_top.t_pack_o = 4;
    at_scale_1();
    found = false;
    for (const auto &l : lines_in_style(5, Screen_Colours.black)) found |= l[1] == y0 + 4 && l[0] == 420;
    EXPECT_TRUE(found);
    EXPECT_EQ(dots(Screen_Colours.blue)[0], (std::pair<int, int>{410, y0}));
    g.plates_top.t_pack_o = -4;
    at_scale_1();
    EXPECT_EQ(dots(Screen_Colours.blue)[0], (std::pair<int, int>{410, y0 + 4}));
}

// A welded member with a 20 degree haunch of 400 mm on both flanges, not rolled, shown 600 mm: the
// member lies lower by the haunch height px(400 tan 20) = 146; its top band begins at the upper
// haunch's end, the top edge black from there to the member's end and grey over the haunch.
struct Haunch : Conn_Sketch_Bench {
    int h_v = 0;
    void SetUp() override {
        Conn_Sketch_Bench::SetUp();
        g.bracket_fill = 0;
        g.right.connection_type = ANSCHLUSS_WELDED;
        g.right.haunched = 1;
        g.right.haunch_angle = 20;
        g.right.haunch_length = 400;
        g.right.haunch_flange_thickness = 10;
        g.right.beam.rolled = 0;
        h_v = Gfx_Round_Pixel(ConnGeo_Haunch_Height(400, 0, 20, nullptr));
    }
};

TEST_F(Haunch, UpperHaunchWedgeAndTopEdge) {
    g.right.haunch_both_flanges = 1;
    at_scale_1();
    const int y = 210 + h_v;
    EXPECT_TRUE(has_line(810, y, 410, y));
    bool grey = false, black = false;
    for (const plat::Draw_Op &op : screen_test::ops_of("pxTkLn")) {
        const auto &a = op.args;
        grey |= a[0] == 810 && a[1] == y && a[2] == 410 && a[3] == y && op.colour == Screen_Colours.grey_180;
        black |= a[0] == 1010 && a[1] == y && a[2] == 810 && a[3] == y && op.colour == Screen_Colours.black;
    }
    EXPECT_TRUE(grey);
    EXPECT_TRUE(black);
    // the wedge at the haunch's end in the lighter blue: H', H' + (0, px(10 / cos 20))
    bool wedge = false;
    for (const plat::Draw_Op &op : screen_test::ops_of("pxFill"))
        wedge |= op.colour == Screen_Colours.lavender2 && op.args[0] == 3 && op.args[1] == 810 && op.args[2] == y &&
                 op.args[3] == 810 && op.args[4] == y + 11;
    EXPECT_TRUE(wedge);
    // the system point at the face and the reference line lie lower by the haunch height as well:
    // the member's axis 150 below its top edge
    EXPECT_EQ(dots(Screen_Colours.blue)[0], (std::pair<int, int>{410, 210 + h_v + 150}));
    bool level = false;
    for (const auto &l : lines_in_style(5, Screen_Colours.black)) level |= l[0] == 410 && l[1] == 210 + h_v + 150;
    EXPECT_TRUE(level);
}

// Over a haunch the reference line runs from the face to the haunch's end on the member's own axis,
// 150 below the top edge: (410 + 400, 210 + 150).
TEST_F(Haunch, ReferenceLineEndsAtTheHaunchEnd) {
    at_scale_1();
    bool found = false;
    for (const auto &l : lines_in_style(5, Screen_Colours.black)) found |= l[2] == 810 && l[3] == 360 && l[4] == 2;
    EXPECT_TRUE(found);
}

// The splice-like frame joint: four dashed guide lines (style 2) ending 10 px above the bottom edge.
TEST_F(Haunch, GuideLinesOfTheInclinedJoint) {
    g.kind = ANSCHLUSS_KIND_FRAME;
    g.sub_kind = 3;
    g.right.haunched = 0;
    g.right.end_plate_inclination = 30;
    at_scale_1();
    const auto guides = lines_in_style(2, Screen_Colours.black);
    ASSERT_EQ(guides.size(), 4u);
    EXPECT_EQ(guides[0], (std::vector<int>{410, 510, 410, 890, 1}));
    EXPECT_EQ(guides[1][1], 890);
    EXPECT_EQ(guides[1][0], 110);
}

// A haunched vertical frame corner turns the reference line from the column axis's top along the
// haunch's bisector: one slanting wide line in style 5.
TEST_F(Haunch, BisectorOfTheFrameCorner) {
    g.kind = ANSCHLUSS_KIND_FRAME;
    g.sub_kind = 2;
    at_scale_1();
    // the column axis at 410 - px(300 - 150) = 260
    int slanting = 0;
    for (const auto &l : lines_in_style(5, Screen_Colours.black))
        slanting += l[0] == 260 && l[0] != l[2] && l[1] != l[3] && l[4] == 2;
    EXPECT_EQ(slanting, 1);
    // the face dot and the node lie at the haunched member's depth along the face
    const int depth = 210 + Gfx_Round_Pixel(ConnGeo_Haunch_Depth_At_Face(&g.right, 0));  // welded: no plate
    ASSERT_FALSE(dots(Screen_Colours.blue).empty());
    ASSERT_EQ(dots(Screen_Colours.red).size(), 1u);
    EXPECT_EQ(dots(Screen_Colours.blue)[0].second, depth);
    EXPECT_EQ(dots(Screen_Colours.red)[0].second, depth);
    EXPECT_EQ(screen_test::current_colour(), screen_test::kCaller);
}

} // namespace

namespace {

// The pale green eight-corner blocks (bolt heads and nuts) of the last drawing.
int bolt_blocks() {
    int n = 0;
    for (const plat::Draw_Op &op : screen_test::ops_of("pxFill"))
        n += op.colour == Screen_Colours.sage_light && op.args[0] == 8;
    return n;
}

// The splice's face view: the left member's section below the top plate, and the bolts of the
// cover plates in side view: n_2 per flange half on both halves of both flanges, one per row through
// the web plates.
TEST_F(Splice, FaceViewBolts) {
    for (Lasche_Set *set : {&g.plates_top, &g.plates_bottom, &g.plates_web}) {
        set->outer.b = 200;
        set->left.n_2 = 1;
        set->left.e_2 = 40, set->left.p_2 = 60;
        conn_sketch_fixture::bolts_m20(set->left.fastener);
    }
    // the face view's blocks: the whole drawing less the elevation drawn alone
    auto face_blocks = [&] {
        Sketch_Set_Screen_Colours(1, 0);
        at_scale_1();
        const int elevation = bolt_blocks();
        Sketch_Set_Screen_Colours(0, 0);
        at_scale_1();
        return bolt_blocks() - elevation;
    };
    const int one = face_blocks();
    ASSERT_GT(one, 0);
    EXPECT_EQ(one % 4, 0);  // four flange bolts
    g.plates_top.left.n_2 = g.plates_bottom.left.n_2 = 2;
    EXPECT_EQ(face_blocks(), 2 * one);
    g.plates_web.kind = 1;
    g.plates_web.outer.t = 8;
    g.plates_web.left.n_2 = 3;
    EXPECT_EQ(face_blocks(), 2 * one + 3 * one / 4);
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
