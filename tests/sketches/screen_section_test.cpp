// The member section on the screen, read back from the headless draw-op log: fit mode and its
// background, the outline by type with roots and weld marks, the wide outline, turning and
// mirroring, the axes with "S" and "M", and the drawings that must not happen.
#include "screen_log.h"
#include "screen_pic.h"

#include "gfx_symbols.h"
#include "plane_geometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <cmath>
#include <numbers>

namespace BRACKET_TEST_FILE_ID {

using namespace screen_test;

namespace {

// A parametric section: rolled with the given root and toe radii, or welded with the throats.
Profile_Record section(int type, double h, double t_w, double b_o = 0, double t_o = 0, double b_u = 0,
                       double t_u = 0) {
    Profile_Record p;
    Profile_Clear(&p);
    Mat_Init(&p.mat);
    p.type = type;
    p.h = h;
    p.t_w = t_w;
    p.b_o = b_o;
    p.t_o = t_o;
    p.b_u = b_u;
    p.t_u = t_u;
    p.rolled = 1;
    return p;
}

Screen_Section_Request request(Profile_Record *p, int x, int y, double scale) {
    Screen_Section_Request rq;
    ScreenPic_Clear_Section_Request(&rq);
    rq.section = p;
    rq.x1 = x, rq.y1 = y;
    rq.scale = scale;
    rq.fill_colour = kFill;
    rq.edge_colour = kEdge;
    rq.edge_width = 1;
    return rq;
}

int px(double v) { return Gfx_Round_Pixel(v); }

using Pt = std::pair<int, int>;

std::vector<Pt> points_of(const plat::Draw_Op &op) {
    std::vector<Pt> v;
    for (std::size_t i = 1; i + 1 < op.args.size(); i += 2) v.push_back({op.args[i], op.args[i + 1]});
    return v;
}

// The polygons filled in one colour, in order.
std::vector<std::vector<Pt>> fills_in(int colour) {
    std::vector<std::vector<Pt>> v;
    for (const auto &op : ops_of("pxFill"))
        if (op.colour == colour) v.push_back(points_of(op));
    return v;
}

std::vector<plat::Draw_Op> lines_in(int colour) {
    std::vector<plat::Draw_Op> v;
    for (const auto &op : ops_of("pxTkLn"))
        if (op.colour == colour) v.push_back(op);
    return v;
}

const plat::Draw_Op *text_op(const std::string &text) {
    for (const auto &op : plat::draw_log())
        if ((op.call == "pxText" || op.call == "pxBTxt") && op.text == text) return &op;
    return nullptr;
}

TEST(ScreenSection, ClearedRequest) {
    Screen_Section_Request rq;
    std::memset(&rq, 0x5A, sizeof rq);
    ScreenPic_Clear_Section_Request(&rq);
    EXPECT_EQ(rq.fill_colour, -1);
    EXPECT_EQ(rq.edge_colour, -1);
    EXPECT_EQ(rq.inner_colour, -1);
    EXPECT_EQ(rq.section, nullptr);
    EXPECT_EQ(rq.web_plate, nullptr);
    EXPECT_EQ(rq.stiffener, nullptr);
    EXPECT_EQ(rq.scale, 0.0);
    EXPECT_EQ(rq.rotation, 0.0);
    EXPECT_EQ(rq.edge_width + rq.x1 + rq.y1 + rq.x2 + rq.y2 + rq.flip + rq.mirror + rq.axes + rq.web_plates +
                  rq.stiffeners + rq.stiffener_placement,
              0);
}

TEST(ScreenSection, FitModeShrinksTheRectangleAndPaintsOnlyTheBackground) {
    // 200 wide, 400 deep into (0, 0)-(220, 120): sx = 200/200 = 1.0, sy = 100/400 = 0.25, so the
    // scale is 0.25 and the right edge becomes 0 + 20 + px(200 * 0.25) = 70
    Profile_Record p = section(4, 400, 10, 200, 20, 200, 20);
    Screen_Section_Request rq;
    ScreenPic_Clear_Section_Request(&rq);
    rq.section = &p;
    rq.x2 = 220, rq.y2 = 120;
    begin();
    ScreenPic_Section(&rq, 0);
    EXPECT_EQ(ops(), (std::vector<std::string>{"pxFgc window", "pxRect 0 0 70 120", "pxFgc caller"}));
    EXPECT_GE(GetNXEColor(-21), 0);

    // filled: the reference point (10 + px(100 * 0.25), 10) = (35, 10) is the middle of the top
    // flange, so the outline starts at its left end
    rq.fill_colour = kFill;
    begin();
    ScreenPic_Section(&rq, 0);
    auto fills = fills_in(kFill);
    ASSERT_EQ(fills.size(), 1u);
    ASSERT_EQ(fills[0].size(), 44u);
    EXPECT_EQ(fills[0][0], Pt(10, 10));
    EXPECT_EQ(fills[0][43], Pt(60, 10));
    EXPECT_EQ(current_colour(), kCaller);
}

TEST(ScreenSection, NothingDrawnAndNoColourChanged) {
    Profile_Record i = section(4, 400, 10, 200, 20, 200, 20);
    Profile_Record none = section(0, 400, 10, 200, 20, 200, 20);
    Profile_Record beyond = section(18, 400, 10, 200, 20, 200, 20);
    Profile_Record tiny = section(1, 0.5, 0.5);
    struct Case {
        const char *name;
        Profile_Record *p;
        int x2, y2;
        double scale;
    };
    const Case cases[] = {
        {"no section", nullptr, 220, 120, 0},
        {"type 0", &none, 220, 120, 1},
        {"type 18", &beyond, 220, 120, 1},
        // a rectangle without room inside its 10-pixel margins (a window made very small)
        {"rectangle of 15 pixels", &i, 15, 15, 0},
        {"rectangle of 20 pixels", &i, 20, 200, 0},
        {"section under 1 mm in fit mode", &tiny, 220, 120, 0},
    };
    for (const auto &c : cases) {
        Screen_Section_Request rq = request(c.p, 0, 0, c.scale);
        rq.x2 = c.x2, rq.y2 = c.y2;
        rq.axes = 1;
        begin();
        ScreenPic_Section(&rq, 1);
        EXPECT_TRUE(ops().empty()) << c.name;
        EXPECT_EQ(current_colour(), kCaller) << c.name;
    }
}

struct Fit_Row {
    const char *name;
    Profile_Record p;
    std::vector<int> background;  // the shrunk rectangle
    Pt first;                     // first corner of the filled outline, placed from the reference point
};

TEST(ScreenSection, FitModeByType) {
    // rectangle (0, 0)-(220, 120): 200 x 100 pixels inside the margins, from (10, 10)
    auto angle = section(3, 100, 10, 50, 10);                  // l1 100, l2 50: scale 2, heel (10, 110)
    auto channel = section(6, 100, 6, 50, 8);                  // 50 x 100: scale 1, back middle (10, 60)
    auto box = section(8, 50, 5, 100, 5);                      // scale 2, top middle (110, 10)
    box.rolled = 0;
    auto girder = section(16, 50, 10, 100, 10, 100, 10);      // 120 x 50: scale 200/120, bottom edge shrinks
    girder.overhang_top = girder.overhang_bottom = 10;
    const std::vector<Fit_Row> rows = {
        {"flat bar 20 x 100", section(1, 100, 20), {0, 0, 40, 120}, {10, 10}},
        {"round bar 50", section(2, 50, 0), {0, 0, 120, 120}, {110, 60}},
        {"angle 100 x 50 x 10", angle, {0, 0, 220, 120}, {10, 10}},
        {"I 200 x 400", section(4, 400, 10, 200, 20, 200, 20), {0, 0, 70, 120}, {10, 10}},
        {"channel 100 x 50", channel, {0, 0, 70, 120}, {16, 18}},
        {"box 100 x 50", box, {0, 0, 220, 120}, {210, 10}},
        {"tube 100 x 10", section(9, 100, 10), {0, 0, 120, 120}, {110, 60}},
        {"T 100 x 50", section(11, 50, 10, 100, 10), {0, 0, 220, 120}, {10, 10}},
        {"Z 100 x 100", section(14, 100, 10, 100, 10), {0, 0, 120, 120}, {55, 20}},
        {"box girder", girder, {0, 0, 220, 103}, {10, 10}},
        {"trapezoid 100 x 50", section(17, 50, 5, 100, 5, 100), {0, 0, 220, 120}, {10, 10}},
    };
    for (auto row : rows) {
        Screen_Section_Request rq = request(&row.p, 0, 0, 0);
        rq.x2 = 220, rq.y2 = 120;
        rq.edge_colour = -1;
        begin();
        ScreenPic_Section(&rq, 0);
        auto rects = ops_of("pxRect");
        ASSERT_EQ(rects.size(), 1u) << row.name;
        EXPECT_EQ(rects[0].args, row.background) << row.name;
        EXPECT_EQ(colour_name(rects[0].colour), "window") << row.name;
        auto fills = fills_in(kFill);
        ASSERT_FALSE(fills.empty()) << row.name;
        EXPECT_EQ(fills[0][0], row.first) << row.name;
        EXPECT_EQ(current_colour(), kCaller) << row.name;
    }
}

TEST(ScreenSection, EdgeWidthTwoAndTheWideOutline) {
    // flat bar 20 x 50 at scale 2 from (100, 100)
    Profile_Record p = section(1, 50, 20);
    Screen_Section_Request rq = request(&p, 100, 100, 2);
    rq.edge_width = 2;
    begin();
    ScreenPic_Section(&rq, 0);
    auto lines = ops_of("pxTkLn");
    ASSERT_EQ(lines.size(), 4u);
    for (const auto &l : lines) {
        EXPECT_EQ(l.args[4], 2);
        EXPECT_EQ(l.colour, kEdge);
    }
    EXPECT_TRUE(lines_in(Screen_Colours.black).empty());

    rq.edge_width = 3;
    begin();
    ScreenPic_Section(&rq, 0);
    lines = ops_of("pxTkLn");
    ASSERT_EQ(lines.size(), 8u);
    // the corners moved outwards by half the width, by the offset rule of the plane geometry
    double xs[4] = {100, 100, 140, 140}, ys[4] = {100, 200, 200, 100};
    ASSERT_EQ(Plane_Polygon_Offset_Vertices(4, xs, ys, 1.5), 0);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(lines[i].colour, kEdge);
        EXPECT_EQ(lines[i].args[4], 3);
        EXPECT_EQ(lines[i].args[0], (int)xs[i]) << i;
        EXPECT_EQ(lines[i].args[1], (int)ys[i]) << i;
    }
    EXPECT_LT(lines[0].args[0], 100);  // outside the bar
    EXPECT_LT(lines[0].args[1], 100);
    EXPECT_GT(lines[1].args[1], 200);
    // then the true outline in black, 1 pixel wide
    const int corners[4][2] = {{100, 100}, {100, 200}, {140, 200}, {140, 100}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(lines[4 + i].colour, Screen_Colours.black);
        EXPECT_EQ(lines[4 + i].args[4], 1);
        EXPECT_EQ(lines[4 + i].args[0], corners[i][0]);
        EXPECT_EQ(lines[4 + i].args[1], corners[i][1]);
    }
}

TEST(ScreenSection, AxesCentroidAndShearCentre) {
    // doubly symmetric I: "y", "z" and "S" in green, no "M"
    Profile_Record i = section(4, 300, 10, 150, 15, 150, 15);
    Screen_Section_Request rq = request(&i, 200, 50, 1);
    rq.axes = 1;
    begin();
    ScreenPic_Section(&rq, 1);
    const int sx = 200, sy = 50 + px(i.z_s);
    const auto *s = text_op("S");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->args[0], sx + 4);
    EXPECT_EQ(s->args[1], sy);
    EXPECT_EQ(s->colour, Screen_Colours.green);
    ASSERT_NE(text_op("y"), nullptr);
    ASSERT_NE(text_op("z"), nullptr);
    EXPECT_EQ(text_op("y")->colour, Screen_Colours.green);
    EXPECT_EQ(text_op("M"), nullptr);
    EXPECT_TRUE(ops_of("pxMask").empty());
    auto arrows = lines_in(Screen_Colours.green);
    ASSERT_EQ(arrows.size(), 2u);
    for (const auto &a : arrows) {
        EXPECT_EQ(a.args[2], sx);  // both arrows start at the centroid
        EXPECT_EQ(a.args[3], sy);
    }
    EXPECT_EQ(ops_of("pxTri").size(), 2u);
    EXPECT_EQ(current_colour(), kCaller);

    // a channel's shear centre lies apart from its centroid: "M" and its dot
    Profile_Record c = section(6, 200, 8, 80, 12);
    rq = request(&c, 100, 200, 1);
    rq.axes = 1;
    begin();
    ScreenPic_Section(&rq, 0);
    ASSERT_GT(std::fabs(c.y_M), 0.1);
    const int csx = 100 - px(c.y_s), csy = 200 - px(100) + px(c.z_s);
    ASSERT_NE(text_op("S"), nullptr);
    EXPECT_EQ(text_op("S")->args[0], csx + 4);
    const int mx = (int)(csx - c.y_M), my = (int)(csy + c.z_M);
    const auto *m = text_op("M");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->args[0], mx + 4);
    EXPECT_EQ(m->args[1], my);
    auto masks = ops_of("pxMask");
    ASSERT_EQ(masks.size(), 1u);
    EXPECT_EQ(masks[0].args, (std::vector<int>{mx - 2, my - 2, mx + 2, my + 2, 0x70, 0xF8, 0xF8, 0xF8, 0x70}));
    EXPECT_EQ(masks[0].colour, Screen_Colours.green);
}

TEST(ScreenSection, TurningMovesOutlineAndCentroid) {
    // a quarter turn takes the point 10 px below the reference point to 10 px right of it
    Profile_Record bar = section(1, 10, 5);
    Screen_Section_Request rq = request(&bar, 100, 100, 1);
    rq.rotation = 90;
    begin();
    ScreenPic_Section(&rq, 0);
    auto fills = fills_in(kFill);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0], (std::vector<Pt>{{100, 100}, {110, 100}, {110, 95}, {100, 95}}));

    // the centroid of an I-section turns with its outline
    Profile_Record i = section(4, 300, 10, 150, 15, 150, 15);
    rq = request(&i, 200, 50, 1);
    rq.axes = 1;
    rq.rotation = 90;
    begin();
    ScreenPic_Section(&rq, 0);
    ASSERT_NE(text_op("S"), nullptr);
    EXPECT_EQ(text_op("S")->args[0], 200 + px(i.z_s) + 4);
    EXPECT_EQ(text_op("S")->args[1], 50);
    fills = fills_in(kFill);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0][0], Pt(200, 50 + 75));  // the top flange's left end, turned

    // round sections are drawn unturned
    for (int type : {2, 9}) {
        Profile_Record r = section(type, 100, 10);
        rq = request(&r, 200, 50, 1);
        begin();
        ScreenPic_Section(&rq, 0);
        const auto plain = ops();
        rq.rotation = 45;
        begin();
        ScreenPic_Section(&rq, 0);
        EXPECT_EQ(ops(), plain) << type;
        EXPECT_FALSE(plain.empty());
    }
}

TEST(ScreenSection, ToesSharpUpToOneHundredthOfAMillimetre) {
    // at 50 px/mm a toe radius of 0.01 mm would still be a pixel, but counts as sharp (T-section;
    // the validation of I-sections clears their toe radii, so their toes are always sharp)
    for (double toe : {0.01, 0.02}) {
        Profile_Record p = section(11, 10, 1, 10, 1);
        p.r2_top = toe;
        Screen_Section_Request rq = request(&p, 300, 10, 50);
        begin();
        ScreenPic_Section(&rq, 0);
        auto fills = fills_in(kFill);
        ASSERT_EQ(fills.size(), 1u);
        ASSERT_EQ(fills[0].size(), 24u);
        const Pt corner(300 - 250, 10 + 50);  // the left toe at (x_r - px(5 * 50), y_r + px(50))
        if (toe == 0.01) {
            for (int k = 1; k <= 5; ++k) EXPECT_EQ(fills[0][k], corner) << k;
        } else {
            EXPECT_EQ(fills[0][1], Pt(corner.first, corner.second - 1));
            EXPECT_EQ(fills[0][5], Pt(corner.first + 1, corner.second));
        }
    }
    // an I-section with toe radii set draws its toes sharp all the same
    Profile_Record i = section(4, 10, 1, 10, 1, 10, 1);
    i.r2_top = i.r2_bottom = 0.5;
    Screen_Section_Request rq = request(&i, 300, 10, 50);
    begin();
    ScreenPic_Section(&rq, 0);
    auto fills = fills_in(kFill);
    ASSERT_EQ(fills.size(), 1u);
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(fills[0][k], Pt(50, 60)) << k;
}

TEST(ScreenSection, WeldedISectionWebLinesAndFillets) {
    // full-penetration welds at the top: fillet triangles of leg 0 there, legs of a * sqrt 2 below
    Profile_Record p = section(4, 300, 10, 150, 15, 150, 15);
    p.rolled = 0;
    p.a_top = p.a_bottom = 5;
    p.full_pen_top = 1;
    Screen_Section_Request rq = request(&p, 200, 50, 1);
    begin();
    ScreenPic_Section(&rq, 0);
    auto welds = fills_in(Screen_Colours.grey);
    ASSERT_EQ(welds.size(), 4u);
    const int top = 50 + 15, bottom = 50 + 300 - 15, leg = px(5 * std::numbers::sqrt2);
    EXPECT_EQ(welds[0], (std::vector<Pt>{{195, top}, {195, top}, {195, top}}));
    EXPECT_EQ(welds[1], (std::vector<Pt>{{205, top}, {205, top}, {205, top}}));
    // bottom left: legs up and to the left of the root corner
    EXPECT_EQ(welds[2], (std::vector<Pt>{{195, bottom}, {195, bottom - leg}, {195 - leg, bottom}}));
    // the two lines across the web from the roots' tangent points, 1 px in the edge colour
    auto lines = lines_in(kEdge);
    ASSERT_GE(lines.size(), 46u);
    EXPECT_EQ(lines[44].args, (std::vector<int>{195, top, 205, top, 1}));
    EXPECT_EQ(lines[45].args, (std::vector<int>{195 - leg, bottom, 205 + leg, bottom, 1}));
}

TEST(ScreenSection, MirroredWeldedAngleHasItsHeelWeldBesideLegOne) {
    Profile_Record p = section(3, 100, 10, 60, 8);
    p.rolled = 0;
    Screen_Section_Request rq = request(&p, 200, 150, 1);
    rq.mirror = 1;
    begin();
    ScreenPic_Section(&rq, 0);
    auto fills = fills_in(kFill);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0][2], Pt(100, 150));  // leg 1 reaches to the left
    auto welds = fills_in(Screen_Colours.grey);
    ASSERT_EQ(welds.size(), 1u);
    // inner corner (x_r - t2, y_r - t1), the heel, and the corner beside leg 1 on the left
    EXPECT_EQ(welds[0], (std::vector<Pt>{{192, 140}, {200, 150}, {192, 150}}));
}

TEST(ScreenSection, LegNumbersOfParametricAngles) {
    Profile_Record p = section(3, 100, 10, 60, 8);
    Screen_Section_Request rq = request(&p, 200, 150, 1);
    begin();
    ScreenPic_Section(&rq, 1);
    auto circles = ops_of("pxCrcl");
    ASSERT_EQ(circles.size(), 2u);
    // "2" between (200, 90) and leg 2's root tangent point (208, 140); "1" between the heel and
    // leg 1's toe (300, 140)
    EXPECT_EQ(circles[0].args, (std::vector<int>{204, 115, 6}));
    EXPECT_EQ(circles[1].args, (std::vector<int>{250, 145, 6}));
    ASSERT_NE(text_op("2"), nullptr);
    EXPECT_EQ(text_op("2")->args, (std::vector<int>{198, 109, 210, 121, 1, 192}));
    EXPECT_EQ(text_op("1")->colour, Screen_Colours.black);
    begin();
    ScreenPic_Section(&rq, 0);
    EXPECT_TRUE(ops_of("pxCrcl").empty());
}

TEST(ScreenSection, TrapezoidWithEqualWidthsHasVerticalWalls) {
    Profile_Record p = section(17, 50, 5, 100, 6, 100);
    Screen_Section_Request rq = request(&p, 200, 10, 1);
    begin();
    ScreenPic_Section(&rq, 0);
    auto fills = fills_in(kFill);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0], (std::vector<Pt>{{150, 10}, {150, 60}, {155, 60}, {155, 16}, {245, 16}, {245, 60},
                                          {250, 60}, {250, 10}}));
}

TEST(ScreenSection, BoxOpeningByFlags) {
    Profile_Record p = section(8, 100, 6, 80, 8);  // rolled with radii 0: no weld marks
    struct Case {
        int flags;
        std::size_t fill_corners, inner_lines;
    };
    // plain: 42 corners that leave the opening unfilled and its 20 edges in black; flag 2: the
    // opening without edges; flag 8: solid, no opening at all
    const Case cases[] = {{0, 42, 20}, {2, 42, 0}, {8, 20, 0}};
    for (const auto &c : cases) {
        Screen_Section_Request rq = request(&p, 200, 10, 1);
        begin();
        ScreenPic_Section(&rq, c.flags);
        auto fills = fills_in(kFill);
        ASSERT_EQ(fills.size(), 1u) << c.flags;
        EXPECT_EQ(fills[0].size(), c.fill_corners) << c.flags;
        EXPECT_EQ(lines_in(kEdge).size(), 20u) << c.flags;
        EXPECT_EQ(lines_in(Screen_Colours.black).size(), c.inner_lines) << c.flags;
        if (c.fill_corners == 42) {
            // outline, its first corner again, then the opening from its first corner backwards
            EXPECT_EQ(fills[0][20], fills[0][0]);
            EXPECT_EQ(fills[0][21], Pt(200 + 40 - 6, 18));
            EXPECT_EQ(fills[0][41], fills[0][21]);
        }
    }
    // a welded box: the half of each corner block beside the top or bottom wall, unless solid
    p.rolled = 0;
    for (int flags : {0, 8}) {
        Screen_Section_Request rq = request(&p, 200, 10, 1);
        begin();
        ScreenPic_Section(&rq, flags);
        auto welds = fills_in(Screen_Colours.grey);
        EXPECT_EQ(welds.size(), flags == 8 ? 0u : 4u) << flags;
        if (flags == 0) {
            // top left: inner corner, outer corner, and the block corner on the top wall's side
            EXPECT_EQ(welds[0], (std::vector<Pt>{{166, 18}, {160, 10}, {166, 10}}));
        }
    }
}

TEST(ScreenSection, FlippedAndMirroredSectionsKeepTheirCentroidInside) {
    // a T flipped about the horizontal through its reference point: flange at the bottom, web
    // up to y_r - 50; its centroid lies z_S above the flange face (its distance from that face)
    Profile_Record t = section(11, 50, 10, 100, 10);
    Screen_Section_Request rq = request(&t, 200, 100, 1);
    rq.flip = 1;
    rq.axes = 1;
    begin();
    ScreenPic_Section(&rq, 0);
    auto fills = fills_in(kFill);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0][0], Pt(150, 100));
    EXPECT_EQ(fills[0][11], Pt(195, 50));
    ASSERT_NE(text_op("S"), nullptr);
    EXPECT_EQ(text_op("S")->args[1], 100 - px(t.z_s));
    // a mirrored flat bar extends to the left of its reference point, and so does its centroid
    Profile_Record bar = section(1, 50, 20);
    rq = request(&bar, 200, 100, 1);
    rq.mirror = 1;
    rq.axes = 1;
    begin();
    ScreenPic_Section(&rq, 0);
    fills = fills_in(kFill);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0], (std::vector<Pt>{{200, 100}, {200, 150}, {180, 150}, {180, 100}}));
    EXPECT_EQ(text_op("S")->args[0], 190 + 4);
    EXPECT_EQ(text_op("S")->args[1], 125);
}

TEST(ScreenSection, TubeRingAndWideOutline) {
    Profile_Record tube = section(9, 100, 10);
    Screen_Section_Request rq = request(&tube, 200, 100, 1);
    rq.inner_colour = kHole;
    begin();
    ScreenPic_Section(&rq, 0);
    auto ring = fills_in(kFill);
    ASSERT_EQ(ring.size(), 1u);
    EXPECT_EQ(ring[0].size(), 66u);  // both circles of 32 corners, each closed
    EXPECT_EQ(ring[0][0], Pt(250, 150));
    EXPECT_EQ(ring[0][33], Pt(240, 150));
    // from width 3: the widened disc, the section's circle in black, the opening in the inner colour
    rq.edge_width = 4;
    begin();
    ScreenPic_Section(&rq, 0);
    auto disc = fills_in(kFill);
    ASSERT_EQ(disc.size(), 1u);
    EXPECT_EQ(disc[0][0], Pt(252, 150));
    auto opening = fills_in(kHole);
    ASSERT_EQ(opening.size(), 1u);
    EXPECT_EQ(opening[0][0], Pt(240, 150));
    EXPECT_EQ(lines_in(Screen_Colours.black).size(), 64u);
    // flag 2: no opening
    begin();
    ScreenPic_Section(&rq, SCREEN_SECTION_NO_INNER);
    EXPECT_TRUE(fills_in(kHole).empty());
    EXPECT_EQ(lines_in(Screen_Colours.black).size(), 32u);
}

TEST(ScreenSection, BoxGirderOpeningAndWebFillets) {
    Profile_Record g = section(16, 100, 10, 120, 10, 120, 10);
    g.overhang_top = g.overhang_bottom = 20;
    Screen_Section_Request rq = request(&g, 200, 50, 1);
    rq.inner_colour = kHole;
    for (int flags : {0, (int)SCREEN_SECTION_NO_INNER}) {
        begin();
        ScreenPic_Section(&rq, flags);
        auto outer = fills_in(kFill);
        ASSERT_EQ(outer.size(), 1u);
        EXPECT_EQ(outer[0].size(), 12u);
        EXPECT_EQ(outer[0][0], Pt(120, 50));
        auto inner = fills_in(kHole);
        ASSERT_EQ(inner.size(), 1u);
        EXPECT_EQ(inner[0], (std::vector<Pt>{{150, 60}, {150, 140}, {250, 140}, {250, 60}}));
        EXPECT_EQ(lines_in(Screen_Colours.black).size(), flags == 0 ? 4u : 0u);
        // the four web-end triangles of leg t_w / cos w at the outer web-flange corners
        auto welds = fills_in(Screen_Colours.grey);
        ASSERT_EQ(welds.size(), 4u);
        EXPECT_EQ(welds[0], (std::vector<Pt>{{140, 60}, {150, 60}, {140, 70}}));
    }
}

}  // namespace

}  // namespace BRACKET_TEST_FILE_ID
