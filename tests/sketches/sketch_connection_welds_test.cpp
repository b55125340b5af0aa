// The welded joint in the connection sketch's elevation, read back from the draw-op log: the weld
// triangles of the member's flanges at an ordinary face, into the flange under a column end that
// is too close, at a haunch, mirrored on the left side, and the groove and layer welds of a
// welded splice.
#include "conn_sketch_bench.h"

#include "gfx_colours.h"
#include "gfx_symbols.h"
#include "plat_script.h"
#include "screen_log.h"
#include "vexowin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

namespace {

// A weld triangle: its corner and its two leg ends.
struct Tri {
    int x, y, x1, y1, x2, y2;
    int leg() const { return std::max({std::abs(x1 - x), std::abs(y1 - y), std::abs(x2 - x), std::abs(y2 - y)}); }
};

std::vector<Tri> welds() {
    std::vector<Tri> v;
    for (const plat::Draw_Op &op : screen_test::ops_of("pxFill"))
        if (op.colour == Screen_Colours.grey && op.args[0] == 3) {
            const auto &a = op.args;
            v.push_back({a[1], a[2], a[3], a[4], a[5], a[6]});
        }
    return v;
}

std::vector<Tri> welds_at(int x, int y) {
    std::vector<Tri> v;
    for (const Tri &t : welds())
        if (t.x == x && t.y == y) v.push_back(t);
    return v;
}

// Both sides welded; at the scale 1 the member's bottom edge lies at 510.
struct Welds : Conn_Sketch_Bench {
    void SetUp() override {
        Conn_Sketch_Bench::SetUp();
        g.right.connection_type = g.left.connection_type = ANSCHLUSS_WELDED;
    }
    void draw() { at_scale_1(); }
};

// An ordinary face: outer and inner welds at both flanges (corners 210, 221, 510, 499); a top throat
// beyond t_fo - 0.001 removes both top welds, the bottom ones stay.
TEST_F(Welds, OrdinaryFace) {
    draw();
    for (int y : {210, 221, 510, 499}) EXPECT_EQ(welds_at(410, y).size(), 1u) << y;
    // the outer top weld: legs along the flange and up the face, px(4 / cos 45 deg) = 6
    const Tri t = welds_at(410, 210)[0];
    EXPECT_EQ(t.leg(), 6);
    EXPECT_EQ(std::min(t.y1, t.y2), 204);
    g.right.weld_top.a = 10.7;
    draw();
    EXPECT_TRUE(welds_at(410, 210).empty());
    EXPECT_TRUE(welds_at(410, 221).empty());
    EXPECT_EQ(welds_at(410, 510).size(), 1u);
    EXPECT_EQ(welds_at(410, 499).size(), 1u);
    EXPECT_EQ(screen_test::current_colour(), screen_test::kCaller);
}

// A column ending 2 mm above the member with a 5 mm weld: the outer weld turns into the flange
// (sweep -pi/2, nothing above the top edge); with room above it stands on the flange.
TEST_F(Welds, ColumnEndingJustAbove) {
    g.right.weld_top.a = 5;
    struct Case {
        double e1;
        bool into_flange;
    } cases[] = {{2, true}, {0, false}, {10, false}};
    for (const Case &k : cases) {
        g.right.column_end_distance = k.e1;
        draw();
        const auto w = welds_at(410, 210);
        ASSERT_EQ(w.size(), 1u) << k.e1;
        EXPECT_EQ(w[0].leg(), 7) << k.e1;  // px(5 / cos 45 deg)
        const bool below = std::min(w[0].y1, w[0].y2) >= 210;
        EXPECT_EQ(below, k.into_flange) << k.e1;
    }
}

// A haunch of 20 deg (above pi/10): the outer haunch weld lies in the haunch flange with the leg
// px(a_3) = 4; at 15 deg it lies outside with the divided leg px(4 / cos 52.5 deg) = 7.
TEST_F(Welds, HaunchSteepness) {
    g.right.haunched = 1;
    g.right.haunch_flange_thickness = 10;
    g.right.haunch_length = 300;
    struct Case {
        double angle;
        int leg;
        bool outside;
    } cases[] = {{20, 4, false}, {15, 7, true}};
    for (const Case &k : cases) {
        g.right.haunch_angle = k.angle;
        draw();
        const auto w = welds_at(410, 510);
        ASSERT_EQ(w.size(), 1u) << k.angle;
        EXPECT_EQ(w[0].leg(), k.leg) << k.angle;
        EXPECT_EQ(std::max(w[0].y1, w[0].y2) > 510, k.outside) << k.angle;
    }
    // a throat beyond the haunch flange removes the bottom welds
    g.right.weld_bottom.a = 10;
    draw();
    EXPECT_TRUE(welds_at(410, 510).empty());
}

// The left side draws the mirror image: its outer top weld reaches left of the face.
TEST_F(Welds, LeftSideMirrors) {
    g.sides = ANSCHLUSS_SIDES_LEFT;
    draw();
    const auto w = welds_at(410, 210);
    ASSERT_EQ(w.size(), 1u);
    EXPECT_LT(std::min(w[0].x1, w[0].x2), 410);
    EXPECT_EQ(std::max(w[0].x1, w[0].x2), 410);
}

// A welded splice: without a layer the groove weld as triangle pairs, full size at the flanges'
// outer faces for form code 0, half size and also at the inner faces for code 1; with a layer the
// welds on both of its faces, none at a flange whose weld is a full-penetration butt weld.
TEST_F(Welds, Splice) {
    g.kind = ANSCHLUSS_KIND_SPLICE;
    g.right.splice_weld_sides = 0;
    Plate_Clear(&g.intermediate_plate);
    draw();
    std::vector<Tri> w = welds();
    EXPECT_EQ(w.size(), 4u);
    for (const Tri &t : w) EXPECT_EQ(t.leg(), 4);
    g.right.splice_weld_sides = 1;
    draw();
    w = welds();
    EXPECT_EQ(w.size(), 8u);
    for (const Tri &t : w) EXPECT_EQ(t.leg(), 2);

    g.intermediate_plate.t = 20;
    g.intermediate_plate.l = 300;
    draw();
    EXPECT_EQ(welds().size(), 8u);
    // the layer's faces at 410 -+ 10
    EXPECT_EQ(welds_at(420, 210).size(), 1u);
    EXPECT_EQ(welds_at(400, 210).size(), 1u);
    g.right.weld_top.kind = 2;
    g.right.weld_top.full_pen = 1;
    draw();
    EXPECT_EQ(welds().size(), 4u);
    EXPECT_TRUE(welds_at(420, 210).empty());
    EXPECT_EQ(welds_at(420, 510).size(), 1u);
}

} // namespace

namespace {

// The member across the column's end (further model, sub-kind 2): welds at the far face (110) and
// inside its flange (110 + 19), at the near face (410) and inside its flange (410 - 19), all at the
// member's bottom 510; a haunched vertical frame corner welds its haunch flange to the near face at
// the haunch's bottom.
TEST_F(Welds, AcrossTheColumnEnd) {
    g.kind = ANSCHLUSS_KIND_HEAD;
    g.sub_kind = 2;
    g.bracket_fill = 0;
    draw();
    for (int x : {110, 129, 410, 391}) EXPECT_EQ(welds_at(x, 510).size(), 1u) << x;
    g.kind = ANSCHLUSS_KIND_FRAME;
    g.right.haunched = 1;
    g.right.haunch_angle = 20;
    g.right.haunch_length = 400;
    g.right.haunch_flange_thickness = 10;
    draw();
    const int y_h = 510 + Gfx_Round_Pixel(400 * std::tan(20 * 3.14159265358979 / 180));
    EXPECT_EQ(welds_at(410, y_h).size(), 1u);
    EXPECT_TRUE(welds_at(410, 510).empty());
}

// The haunch flange of a vertical frame corner (20 deg, 400 mm, 10 mm thick, a_3 = 4) is welded into
// each corner it makes with the faces it meets: at the near face below the flange (656) and above it,
// px(10 / cos 20) = 11 higher, and on the member's bottom (510) over the flange, where its inner face
// meets the member 10 / sin 20 = 29.2 mm back from the haunch's end (410 + 400 - 29).
TEST_F(Welds, HaunchFlangeAcrossTheColumnEnd) {
    g.kind = ANSCHLUSS_KIND_FRAME;
    g.sub_kind = 2;
    g.bracket_fill = 0;
    g.right.haunched = 1;
    g.right.haunch_angle = 20;
    g.right.haunch_length = 400;
    g.right.haunch_flange_thickness = 10;
    draw();
    ASSERT_EQ(welds_at(410, 656).size(), 1u);
    const Tri below = welds_at(410, 656)[0];
    EXPECT_GE(std::min(below.x1, below.x2), 410);  // between the face downwards and the flange
    EXPECT_EQ(std::max(below.y1, below.y2), 656 + below.leg());

    ASSERT_EQ(welds_at(410, 645).size(), 1u);
    const Tri above = welds_at(410, 645)[0];
    EXPECT_EQ(above.leg(), 5);  // px(4 / cos 35 deg)
    EXPECT_GE(std::min(above.x1, above.x2), 410);
    EXPECT_EQ(std::min(above.y1, above.y2), 640);  // up the face
    EXPECT_LT(std::max(above.y1, above.y2), 645);  // and up along the flange

    ASSERT_EQ(welds_at(781, 510).size(), 1u);
    const Tri end = welds_at(781, 510)[0];
    EXPECT_EQ(std::min(end.x1, end.x2), 777);  // back along the member towards the face
    EXPECT_GE(std::min(end.y1, end.y2), 510);  // in the acute corner under the member
    EXPECT_LE(std::max(end.x1, end.x2), 781);

    // a throat beyond the haunch flange's thickness leaves all three out
    g.right.weld_bottom.a = 10;
    draw();
    EXPECT_TRUE(welds_at(410, 656).empty());
    EXPECT_TRUE(welds_at(410, 645).empty());
    EXPECT_TRUE(welds_at(781, 510).empty());
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
