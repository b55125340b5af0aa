// The connection sketch on the headless screen: the fitted frame of a bracket, the rejection of
// profiles it cannot draw, the column band with its stiffeners and welds, the member with its
// haunch, the plates in the column, the end plate with its flange welds and the bolt rows, read
// back from the draw-op log and a few pixels.
#include "sketch_connection.h"

#include "anschluss_record.h"
#include "anschluss_services.h"
#include "conn_sketch_fixture.h"
#include "gfx_colours.h"
#include "plat_cp850.h"
#include "plat_script.h"
#include "screen_log.h"
#include "vexowin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <cstring>
#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

namespace {

// The bracket of the fixture, with the changes the tests make.
struct Bracket {
    Anschluss_Geometry g{};
    Bracket() { conn_sketch_fixture::bracket(g); }
    void welded(Anschluss_Side &s) { s.connection_type = ANSCHLUSS_WELDED; }
    void stiffeners(double t = 10, double a = 5) { conn_sketch_fixture::column_stiffeners(g, t, a); }
};

struct Fill {
    int colour;
    std::vector<int> xy;  // x0 y0 x1 y1 ...
};

std::vector<Fill> fills() {
    std::vector<Fill> v;
    for (const plat::Draw_Op &op : plat::draw_log())
        if (op.call == "pxFill") v.push_back({op.colour, std::vector<int>(op.args.begin() + 1, op.args.end())});
    return v;
}

std::vector<Fill> fills_in(int colour) {
    std::vector<Fill> v;
    for (const Fill &f : fills())
        if (f.colour == colour) v.push_back(f);
    return v;
}

// The fills of a colour that lie inside the column (between its faces at 110 and 410 at the scale
// 1): the member's flange bands beyond the face are not among them.
std::vector<Fill> column_fills_in(int colour) {
    std::vector<Fill> v;
    for (const Fill &f : fills_in(colour)) {
        bool inside = true;
        for (std::size_t i = 0; i < f.xy.size(); i += 2) inside &= f.xy[i] >= 110 && f.xy[i] <= 410;
        if (inside) v.push_back(f);
    }
    return v;
}

bool has_fill(int colour, const std::vector<int> &xy) {
    for (const Fill &f : fills_in(colour))
        if (f.xy == xy) return true;
    return false;
}

using screen_test::has_line;

int count_texts(const std::string &text) {
    int n = 0;
    for (const plat::Draw_Op &op : screen_test::ops_of("pxBTxt")) n += op.text == text;
    return n;
}

const plat::Draw_Op *text_op(const std::string &text) {
    for (const plat::Draw_Op &op : plat::draw_log())
        if (op.call == "pxBTxt" && op.text == text) return &op;
    return nullptr;
}

// The weld triangles drawn: grey fills of three points.
std::vector<Fill> welds() {
    std::vector<Fill> v;
    for (const Fill &f : fills_in(Screen_Colours.grey))
        if (f.xy.size() == 6) v.push_back(f);
    return v;
}

bool has_weld(const std::vector<int> &xy) {
    for (const Fill &f : welds())
        if (f.xy == xy) return true;
    return false;
}

// Nothing drawn: at most the caller's colour set again.
bool nothing_drawn() {
    for (const plat::Draw_Op &op : plat::draw_log())
        if (op.call != "pxFgc" || op.args[0] != screen_test::kCaller) return false;
    return true;
}

// The corners of a fill from its top left, whichever corner it starts with.
std::vector<int> box(const Fill &f) {
    int x0 = f.xy[0], y0 = f.xy[1], x1 = x0, y1 = y0;
    for (std::size_t i = 0; i + 1 < f.xy.size(); i += 2) {
        x0 = std::min(x0, f.xy[i]), x1 = std::max(x1, f.xy[i]);
        y0 = std::min(y0, f.xy[i + 1]), y1 = std::max(y1, f.xy[i + 1]);
    }
    return {x0, y0, x1, y1};
}

struct Sketch : ::testing::Test {
    Bracket b;
    void SetUp() override {
        screen_test::begin(1200, 900);
        for (int k = 0; k < 2; ++k) Sketch_Set_View(k, 0, 0, nullptr, nullptr, 0, 1);
        Sketch_Set_Screen_Colours(0, 0);
        plat::draw_log_start();
    }
    int draw(int x0 = 0, int y0 = 0, int x1 = 600, int y1 = 400, double scale = 0) {
        plat::draw_log_start();
        return Sketch_Connection_Screen(x0, y0, x1, y1, scale, &b.g);
    }
};

// The worked example: W = (20 + 400 + 300) + F_0 300 = 1020 mm, H = 230 + 300 + 150 + 20 = 700
// mm; the end plate's row chain beyond the member's free end (at 720 mm, where the face view
// starts) needs 15 px and its widest label "p2-3" (25 px) before the view, so sx = (580 - 40)/1020
// = 0.5294 < sy = 380/700 = 0.5429: the bottom edge moves up to px(700) + 20 = 391; X_ref = 10 +
// px(300) = 169, Y_0 = 10 + px(230) = 132; the first row lies at 132 + px(40) - px(80) = 111.
TEST_F(Sketch, BracketWithEndPlateFitsByItsWidth) {
    EXPECT_EQ(draw(), 391);
    const auto ops = screen_test::ops();
    ASSERT_GE(ops.size(), 2u);
    EXPECT_EQ(ops[0], "pxFgc window");
    EXPECT_EQ(ops[1], "pxRect 0 0 600 391");
    // column band from the top margin to the bottom margin, its right face at X_ref
    EXPECT_TRUE(has_fill(Screen_Colours.lavender, {169, 10, 169, 381, 10, 381, 10, 10}));
    // the bracket starts px(t_p) = 11 beyond the face: px(400) = 212 long, px(300) = 159 deep
    EXPECT_TRUE(has_fill(Screen_Colours.lavender, {180, 132, 180, 291, 392, 291, 392, 132}));
    EXPECT_TRUE(has_line(392, 291, 392, 132));
    // end plate from y_r - px(80) over px(400)
    EXPECT_TRUE(has_fill(Screen_Colours.blue_grey, {169, 90, 180, 90, 180, 302, 169, 302}));
    // rows at 111, 111 + px(90) = 159 and 207, numbered 2 head heights (px(13) = 7) right of the plate
    for (auto [number, y] : {std::pair{"1", 111}, {"2", 159}, {"3", 207}}) {
        const plat::Draw_Op *t = text_op(number);
        ASSERT_NE(t, nullptr) << number;
        EXPECT_EQ(t->args[0], 180 + 14) << number;
        EXPECT_EQ(t->args[1], y) << number;
        EXPECT_EQ(t->colour, Screen_Colours.green);
    }
    // the face view's column flange, px(300) = 159 wide, right of the end plate's row chain: its
    // line 10 px beyond the bracket's end at 392, its widest label "p2-3" 4 px beyond the line over
    // 25 px, and a pixel apart
    EXPECT_TRUE(std::find(ops.begin(), ops.end(), "pxRect 432 10 590 381") != ops.end());
    // colour and line style are the caller's again
    EXPECT_EQ(screen_test::current_colour(), screen_test::kCaller);
    EXPECT_EQ(screen_test::ops_of("pxSLn").back().args[0], 0);
    // a probe inside the bracket and one in the column web (off its axis at 90)
    EXPECT_EQ(plat::pixel_rgb(300, 220), 0xD5D5FFu);
    EXPECT_EQ(plat::pixel_rgb(60, 300), 0xD5D5FFu);
}

// The welded variant: R = 400 + 300, F_0 without the end plate, no narrowing; H = 150 + 300 + 150
// + 4 sqrt 2 = 605.66 mm. sx = 580/1000 = 0.58 < sy = 380/605.66, so the bottom edge moves up to
// px(605.66) + 20 = 371 and X_ref = 10 + px(300) = 184.
TEST_F(Sketch, WeldedBracketFitsByItsWidth) {
    b.welded(b.g.right);
    EXPECT_EQ(draw(), 371);
    EXPECT_EQ(screen_test::ops()[1], "pxRect 0 0 600 371");
    EXPECT_TRUE(has_fill(Screen_Colours.lavender, {184, 10, 184, 361, 10, 361, 10, 10}));
    // the member starts at the face: y_r = 10 + px(150) = 97
    EXPECT_TRUE(has_fill(Screen_Colours.lavender, {184, 97, 184, 271, 416, 271, 416, 97}));
    // no plate in the elevation (the face view beyond the member's end has its weld rectangles)
    for (const Fill &f : fills_in(Screen_Colours.blue_grey)) EXPECT_GT(box(f)[0], 416);
    EXPECT_EQ(count_texts("1"), 0);
}

struct Frame_Case {
    const char *what;
    int x0, y0, x1, y1;
    double scale;
    int result;
    const char *background;  // "" for none
    int x_ref, y_ref;        // the column band's right face and the member's top edge; -1 not drawn
};

// Rectangles and configurations against the rectangle used, the result and the reference point.
TEST_F(Sketch, FrameTable) {
    const Frame_Case cases[] = {
        // wide: the height governs, the right edge moves left to px(1020) + 40 (the row chain) + 20
        {"wide", 0, 0, 2000, 400, 0, 400, "pxRect 0 0 614 400", 173, 135},
        // tall: s = (580 - 40)/1020, the bottom edge moves up to px(700) + 20 = 391
        {"tall", 0, 0, 600, 2000, 0, 391, "pxRect 0 0 600 391", 169, 132},
        // a caller's scale keeps the rectangle; the reference line lies at x0 + 10
        {"scale", 50, 20, 650, 420, 0.5, 400, "pxRect 50 20 650 420", 60, 30},
        {"scale 0.001", 50, 20, 650, 420, 0.001, 400, "pxRect 50 20 650 420", 60, 30},
        // no room inside the margins: nothing at all
        {"narrow", 0, 0, 20, 400, 0, 0, "", -1, -1},
        {"flat", 0, 0, 600, 20, 0, 0, "", -1, -1},
        {"flat at a scale", 0, 0, 600, 15, 0.5, 0, "", -1, -1},
    };
    for (const Frame_Case &c : cases) {
        EXPECT_EQ(draw(c.x0, c.y0, c.x1, c.y1, c.scale), c.result) << c.what;
        const auto rects = screen_test::ops_of("pxRect");
        if (!*c.background) {
            EXPECT_TRUE(nothing_drawn()) << c.what;
            continue;
        }
        ASSERT_FALSE(rects.empty()) << c.what;
        EXPECT_EQ(screen_test::op_text(rects[0]), c.background) << c.what;
        EXPECT_EQ(rects[0].colour, GetNXEColor(-21)) << c.what;
        const auto band = fills_in(Screen_Colours.lavender);
        ASSERT_GE(band.size(), 2u) << c.what;
        EXPECT_EQ(band[0].xy[0], c.x_ref) << c.what;
        EXPECT_EQ(band[1].xy[1], c.y_ref) << c.what;
    }
}

// Two sides on the column with one shown: the sketch is that of the right side alone.
TEST_F(Sketch, BothSidesShowingOneIsTheOneSidedSketch) {
    b.g.sides = ANSCHLUSS_SIDES_BOTH;
    Sketch_Set_Screen_Colours(0, 0);
    EXPECT_EQ(draw(), 391);
    EXPECT_EQ(screen_test::ops()[1], "pxRect 0 0 600 391");
    // the column band and one member
    EXPECT_EQ(fills_in(Screen_Colours.lavender).size(), 2u);
    EXPECT_EQ(count_texts("1"), 1);
    // shown from both sides: two members, the left one mirrored at the column's left face
    Sketch_Set_Screen_Colours(0, 2);
    draw(0, 0, 1200, 400);
    const auto members = fills_in(Screen_Colours.lavender);
    EXPECT_EQ(members.size(), 4u);  // the band twice, at the same place, and the two members
    EXPECT_EQ(box(members[0]), box(members[2]));
    EXPECT_LT(box(members[3])[2], box(members[0])[0]);
    EXPECT_EQ(count_texts("1"), 2);
}

// A splice has no column; with an end plate on the right side it gets 40 more pixels. Its members
// are shown past the (here empty) joint inside them, over 400 + 400/2 mm:
// W = F_1 150 + R_1 620 + R_0 620 + F_0 200 = 1590, H = 80 + 300 + 20 = 400: s = 580/1590 and the
// bottom edge is px(400 s) + 20 = 166, then 206.
TEST_F(Sketch, SpliceWithEndPlateGetsFortyPixels) {
    b.g.kind = ANSCHLUSS_KIND_SPLICE;
    b.g.bracket_fill = 0;
    b.g.sides = ANSCHLUSS_SIDES_BOTH;
    Sketch_Set_Screen_Colours(0, 2);
    EXPECT_EQ(draw(), 206);
    EXPECT_EQ(screen_test::ops()[1], "pxRect 0 0 600 206");
    // no column: the two members only
    EXPECT_EQ(fills_in(Screen_Colours.lavender).size(), 2u);
}

// Extents below 1 mm: nothing is drawn, not even the background.
TEST_F(Sketch, EmptyConnectionDrawsNothing) {
    b.g.kind = ANSCHLUSS_KIND_SPLICE;
    b.g.bracket_fill = 0;
    Profile_Clear(&b.g.right.beam);
    Profile_Clear(&b.g.right.face_section);
    b.g.right.beam.type = PROFILE_DEFAULT;
    b.g.right.haunch_length = 0;
    b.g.right.weld_top.a = b.g.right.weld_bottom.a = 0;
    b.welded(b.g.right);
    EXPECT_EQ(draw(), 0);
    EXPECT_TRUE(nothing_drawn());
}

// Profiles the sketch cannot draw: the red text in raster font 4097, the library names below it,
// no background, result 0.
TEST_F(Sketch, RejectedProfiles) {
    const std::string text = "Der Anschluss kann mit diesem Profil nicht ausgeführt werden"_cp;
    ASSERT_EQ(text.size(), 60u);
    auto library = [](Profile_Record &p, const char *name) {
        p.origin = PROFILE_ORIGIN_LIBRARY;
        std::snprintf(p.name, sizeof p.name, "%-39s", name);
    };
    struct Case {
        const char *what;
        std::function<void(Anschluss_Geometry &)> change;
        const char *names;  // "" no second line
    } cases[] = {
        {"parametric tube column", [](Anschluss_Geometry &g) { g.column.section.type = PROFILE_RECTANGLE; }, ""},
        {"library tube column",
         [&](Anschluss_Geometry &g) {
             g.column.section.type = PROFILE_RECTANGLE;
             library(g.column.section, "RO 300x10");
         },
         "RO 300x10"},
        {"column and bracket",
         [&](Anschluss_Geometry &g) {
             g.column.section.type = PROFILE_RECTANGLE;
             library(g.column.section, "RO 300x10");
             g.right.beam.type = PROFILE_C;
             library(g.right.beam, "UPE 300");
         },
         "RO 300x10, UPE 300"},
        // the right member is tested too
        {"channel bracket", [](Anschluss_Geometry &g) { g.right.beam.type = PROFILE_C; }, ""},
    };
    for (const Case &c : cases) {
        Bracket fresh;
        b = fresh;
        c.change(b.g);
        const int font = Plat_Current_RFont();
        EXPECT_EQ(draw(), 0) << c.what;
        const auto texts = screen_test::ops_of("pxBTxt");
        ASSERT_EQ(texts.size(), *c.names ? 2u : 1u) << c.what;
        EXPECT_EQ(texts[0].text, text) << c.what;
        EXPECT_EQ(texts[0].args, (std::vector<int>{0, 0, 600, 400, 60, 192})) << c.what;
        EXPECT_EQ(texts[0].colour, Screen_Colours.red) << c.what;
        if (*c.names) {
            EXPECT_EQ(texts[1].text, c.names) << c.what;
            EXPECT_EQ(texts[1].args[1], 40) << c.what;
        }
        EXPECT_TRUE(screen_test::ops_of("pxRect").empty()) << c.what;
        EXPECT_TRUE(screen_test::ops_of("pxFill").empty()) << c.what;
        EXPECT_EQ(Plat_Current_RFont(), font) << c.what;
        EXPECT_EQ(screen_test::current_colour(), screen_test::kCaller) << c.what;
    }
    // the geometry itself is not changed by the test of its profiles
    Bracket fresh;
    b = fresh;
    b.g.right.beam.type = PROFILE_C;
    const Anschluss_Geometry before = b.g;
    draw();
    EXPECT_EQ(std::memcmp(&before.right.beam, &b.g.right.beam, sizeof before.right.beam), 0);
}

// The elements at the scale 1 (px(v) = v rounded up from .4444) in the rectangle (400, 200) to
// (1100, 900): the reference line at X_ref = 410 (the column's right face, its left face at 110),
// the right member's top edge at Y_0 = 210.
struct Elements : Sketch {
    int draw1() { return draw(400, 200, 1100, 900, 1.0); }
    int count_fills(int colour, const std::vector<int> &bx) {
        int n = 0;
        for (const Fill &f : fills_in(colour)) n += box(f) == bx;
        return n;
    }
};

// The column band: from the top margin while the column runs on, from its end otherwise, with a
// top edge only from e'1 = 0.1 mm on; on an end-plate side the end is measured from the first row.
TEST_F(Elements, ColumnTop) {
    struct Case {
        const char *what;
        int type;
        double e1;
        int y_t;
        bool top_edge;
    } cases[] = {
        {"runs on", ANSCHLUSS_END_PLATE, 0, 210, false},
        {"welded 0.05", ANSCHLUSS_WELDED, 0.05, 210, false},
        {"welded 0.1", ANSCHLUSS_WELDED, 0.1, 210, true},
        {"welded 50", ANSCHLUSS_WELDED, 50, 160, true},
        // 210 - 50 + e_o 40 - h_po 80
        {"end plate 50", ANSCHLUSS_END_PLATE, 50, 120, true},
    };
    for (const Case &c : cases) {
        b.g.right.connection_type = c.type;
        b.g.right.column_end_distance = c.e1;
        draw1();
        EXPECT_TRUE(has_fill(Screen_Colours.lavender, {410, c.y_t, 410, 890, 110, 890, 110, c.y_t})) << c.what;
        EXPECT_EQ(has_line(410, c.y_t, 110, c.y_t), c.top_edge) << c.what;
        // both flanges over the same height, 19 mm at each face, and their inner edges
        int flanges = 0;
        for (const plat::Draw_Op &op : screen_test::ops_of("pxRect"))
            if (op.colour == Screen_Colours.lavender2)
                flanges += op.args == std::vector<int>{391, c.y_t, 410, 890} || op.args == std::vector<int>{110, c.y_t, 129, 890};
        EXPECT_EQ(flanges, 2) << c.what;
        EXPECT_TRUE(has_line(391, c.y_t, 391, 890)) << c.what;
        EXPECT_TRUE(has_line(129, c.y_t, 129, 890)) << c.what;
    }
}

// Stiffeners opposite the flanges (z_s 5.35, p_s 289.3, t_st 10, clear width 262) with their
// fillet welds: legs px(5 sqrt 2) = 7, corner table right {0, 1, 2, 3}, left {1, 0, 3, 2}.
TEST_F(Elements, ColumnStiffenersAndTheirWelds) {
    b.stiffeners(10, 5);
    draw1();
    // y = 210 + px(5.35) = 215 and 215 + px(289.3) = 504, each 10 thick
    EXPECT_EQ(count_fills(Screen_Colours.grey_224, {129, 210, 391, 220}), 1);
    EXPECT_EQ(count_fills(Screen_Colours.grey_224, {129, 499, 391, 509}), 1);
    EXPECT_TRUE(has_weld({391, 220, 384, 220, 391, 227}));  // lower corner: left and down
    EXPECT_TRUE(has_weld({391, 210, 391, 203, 384, 210}));  // upper corner: up and left
    EXPECT_TRUE(has_weld({391, 509, 384, 509, 391, 516}));

    // the left side alone: its face is the column's left face, the triangles point the other way
    b.g.sides = ANSCHLUSS_SIDES_LEFT;
    draw1();
    EXPECT_TRUE(has_weld({429, 220, 429, 227, 436, 220}));
    EXPECT_TRUE(has_weld({429, 210, 436, 210, 429, 203}));

    // a weld that would reach out above the end plate (h_po 5 < 7.07) shrinks to px(5) and turns down
    b.g.sides = ANSCHLUSS_SIDES_RIGHT;
    b.g.right.end_plate_overhang_top = 5;
    draw1();
    EXPECT_TRUE(has_weld({391, 210, 386, 210, 391, 215}));
    EXPECT_FALSE(has_weld({391, 210, 391, 203, 384, 210}));
    b.g.right.end_plate_overhang_top = 80;

    // a throat of the plate's thickness, or of 0.1 mm, draws the stiffeners without welds
    for (double a : {10.0, 0.1}) {
        b.stiffeners(10, a);
        draw1();
        EXPECT_EQ(count_fills(Screen_Colours.grey_224, {129, 210, 391, 220}), 1) << a;
        EXPECT_FALSE(has_weld({391, 220, 384, 220, 391, 227})) << a;
        EXPECT_FALSE(has_weld({391, 210, 391, 203, 384, 210})) << a;
    }

    // a stiffener of length 0 spans the clear width between the flanges
    b.stiffeners(10, 5);
    b.g.column.stiffener_plate.l = 0;
    draw1();
    EXPECT_EQ(count_fills(Screen_Colours.grey_224, {129, 210, 391, 220}), 1);

    // both sides shown: the plates once, by the first side; each side its welds
    b.g.sides = ANSCHLUSS_SIDES_BOTH;
    Sketch_Set_Screen_Colours(0, 2);
    draw1();
    EXPECT_EQ(count_fills(Screen_Colours.grey_224, {129, 210, 391, 220}), 1);
    EXPECT_EQ(count_fills(Screen_Colours.grey_224, {129, 499, 391, 509}), 1);
    EXPECT_TRUE(has_weld({129, 220, 129, 227, 136, 220}));
}

// A stiffener welded at both ends (the data check marks one that spans the clear depth) gets the
// same pair of welds at the far flange (x_b = 391 - 262 = 129): the corner table's fourth quadrant
// below and its first above, shrunk to px(a) and turned down where the upper one would reach out
// above the connection; a stiffener welded at one end has none there.
TEST_F(Elements, ColumnStiffenerWeldedAtBothEnds) {
    b.stiffeners(10, 5);
    draw1();
    EXPECT_FALSE(has_weld({129, 220, 129, 227, 136, 220}));
    EXPECT_FALSE(has_weld({129, 210, 136, 210, 129, 203}));

    b.g.column.column_flag_a = 1;
    draw1();
    for (int y : {210, 499}) {
        EXPECT_TRUE(has_weld({129, y + 10, 129, y + 17, 136, y + 10})) << y;  // down and right
        EXPECT_TRUE(has_weld({129, y, 136, y, 129, y - 7})) << y;            // right and up
        EXPECT_TRUE(has_weld({391, y + 10, 384, y + 10, 391, y + 17})) << y;  // the near end's pair stays
        EXPECT_TRUE(has_weld({391, y, 391, y - 7, 384, y})) << y;
    }

    // no room above the end plate (h_po 5 < 7.07): both upper welds shrink to px(5) and turn down
    b.g.right.end_plate_overhang_top = 5;
    draw1();
    EXPECT_TRUE(has_weld({129, 210, 129, 215, 134, 210}));
    EXPECT_FALSE(has_weld({129, 210, 136, 210, 129, 203}));
    EXPECT_TRUE(has_weld({391, 210, 386, 210, 391, 215}));
    b.g.right.end_plate_overhang_top = 80;

    // the left side mirrors its table: at its far end (429 + 262 = 691) left and down, up and left
    b.g.sides = ANSCHLUSS_SIDES_LEFT;
    draw1();
    EXPECT_TRUE(has_weld({691, 220, 684, 220, 691, 227}));
    EXPECT_TRUE(has_weld({691, 210, 691, 203, 684, 210}));

    // a throat of the plate's thickness draws no welds at either end
    b.g.sides = ANSCHLUSS_SIDES_RIGHT;
    b.stiffeners(10, 10);
    draw1();
    EXPECT_FALSE(has_weld({129, 220, 129, 227, 136, 220}));
}

// The column's web plate 10 x 200 x 250 between the stiffener levels, centred on the clear depth:
// x_m = 410 - (19 + 131) = 260, y_m = 210 + round(2.675) + round(147.325) = 360.
TEST_F(Elements, ColumnWebPlate) {
    b.stiffeners(10, 5);
    b.g.column.web_plate_count = 1;
    Plate_Clear(&b.g.column.web_plate);
    b.g.column.web_plate.t = 10, b.g.column.web_plate.b = 200, b.g.column.web_plate.l = 250;
    b.g.column.web_plate_weld = 4;
    draw1();
    // welds: a grey border of px(4 sqrt 2) = 6 round the blue-grey plate
    EXPECT_TRUE(has_fill(Screen_Colours.grey, {154, 229, 154, 491, 366, 491, 366, 229}));
    EXPECT_TRUE(has_fill(Screen_Colours.blue_grey, {160, 235, 160, 485, 360, 485, 360, 235}));
    // with a web plate the side draws no plate of its own in the column
    EXPECT_TRUE(column_fills_in(Screen_Colours.lavender2).empty());
    EXPECT_EQ(count_fills(Screen_Colours.grey_224, {129, 130, 391, 140}), 0);
    // a throat above the thickness less 0.001: the plate alone
    b.g.column.web_plate_weld = 10;
    draw1();
    EXPECT_FALSE(has_fill(Screen_Colours.grey, {154, 229, 154, 491, 366, 491, 366, 229}));
    EXPECT_TRUE(has_fill(Screen_Colours.blue_grey, {160, 235, 160, 485, 360, 485, 360, 235}));
}

// The member from the face: px(t_p) beyond it on an end-plate side, px(400) long, px(300) deep,
// the bracket's free end closed by a line.
TEST_F(Elements, MemberAndHaunch) {
    draw1();
    EXPECT_TRUE(has_fill(Screen_Colours.lavender, {430, 210, 430, 510, 830, 510, 830, 210}));
    EXPECT_TRUE(has_line(830, 510, 830, 210));
    // a welded side starts at the face
    b.welded(b.g.right);
    draw1();
    EXPECT_TRUE(has_fill(Screen_Colours.lavender, {410, 210, 410, 510, 810, 510, 810, 210}));
    // without the bracket flag the member has no free-end line
    b.g.right.connection_type = ANSCHLUSS_END_PLATE;
    b.g.bracket_fill = 0;
    draw1();
    EXPECT_TRUE(has_fill(Screen_Colours.lavender, {430, 210, 430, 510, 830, 510, 830, 210}));
    EXPECT_FALSE(has_line(830, 510, 830, 210));
    b.g.bracket_fill = 1;

    // a haunch of 20 degrees over L_v = 400: h_v = 400 tan 20 = 145.6, px 146
    Anschluss_Side &s = b.g.right;
    s.haunched = 1;
    s.haunch_angle = 20;
    s.haunch_flange_thickness = 10.7;
    s.haunch_rolled = 0;
    draw1();
    EXPECT_TRUE(has_fill(Screen_Colours.lavender, {430, 510, 430, 656, 830, 510}));
    // its flange: H4 px(10.7 / cos 20) = 11 above H1
    EXPECT_TRUE(has_fill(Screen_Colours.lavender2, {430, 656, 830, 510, 830, 499, 430, 645}));
    EXPECT_TRUE(has_line(430, 656, 830, 510));
    EXPECT_TRUE(has_line(430, 510, 430, 656));
    // a haunch flange of 0.001 mm: the triangle and its two edges only
    s.haunch_flange_thickness = 0.001;
    draw1();
    EXPECT_TRUE(has_fill(Screen_Colours.lavender, {430, 510, 430, 656, 830, 510}));
    for (const Fill &f : fills_in(Screen_Colours.lavender2))
        EXPECT_FALSE(f.xy[0] == 430 && f.xy[1] == 656) << "haunch flange";
    EXPECT_TRUE(has_line(430, 656, 830, 510));
    EXPECT_TRUE(has_line(430, 510, 430, 656));
    // haunches at both flanges: the member starts px(h_v) lower, the upper haunch above it
    s.haunch_both_flanges = 1;
    draw1();
    EXPECT_TRUE(has_fill(Screen_Colours.lavender, {430, 356, 430, 656, 830, 656, 830, 356}));
    EXPECT_TRUE(has_fill(Screen_Colours.lavender, {430, 356, 430, 210, 830, 356}));
}

// Kind 0: the plate that takes the top flange's tension is the column stiffener.
TEST_F(Elements, TensionPlatesOfABracket) {
    b.stiffeners(10, 5);
    b.welded(b.g.right);
    draw1();
    // along the top flange from the face to the far flange's inner face (300 - 19 = 281)
    EXPECT_TRUE(has_fill(Screen_Colours.lavender2, {410, 220, 129, 220, 129, 210, 410, 210}));
    EXPECT_TRUE(has_weld({129, 220, 129, 227, 136, 220}));  // under the plate at the far flange
    EXPECT_TRUE(has_weld({129, 220, 129, 213, 122, 220}));  // in the far flange beside its end
    EXPECT_TRUE(has_weld({391, 220, 384, 220, 391, 227}));  // at the near flange
    // on an end-plate side it lies between the flanges at the end plate's top edge (210 - 80)
    b.g.right.connection_type = ANSCHLUSS_END_PLATE;
    draw1();
    EXPECT_TRUE(has_fill(Screen_Colours.grey_224, {391, 140, 129, 140, 129, 130, 391, 130}));
    EXPECT_TRUE(has_weld({391, 130, 381, 130, 391, 140}));  // butt-weld triangles, legs px(10)
    // a weld of 0.1 mm: the plate without welds
    b.welded(b.g.right);
    b.g.column.stiffener_weld_flange = 0.1;
    draw1();
    EXPECT_TRUE(has_fill(Screen_Colours.lavender2, {410, 220, 129, 220, 129, 210, 410, 210}));
    for (const Fill &w : welds()) EXPECT_GE(w.xy[0], 410);  // only the member's flange welds at the face
    // a plate of 0.1 mm exactly draws nothing
    b.stiffeners(0.1, 5);
    b.welded(b.g.right);
    draw1();
    EXPECT_TRUE(column_fills_in(Screen_Colours.lavender2).empty());
    // a column head's welded side: the plate between the flanges, butt-welded at both ends
    b.stiffeners(10, 5);
    b.g.kind = ANSCHLUSS_KIND_HEAD;
    b.g.sub_kind = 1;
    b.g.bracket_fill = 0;
    draw1();
    EXPECT_TRUE(has_fill(Screen_Colours.lavender2, {391, 220, 129, 220, 129, 210, 391, 210}));
    EXPECT_TRUE(has_weld({391, 210, 381, 210, 391, 220}));
    b.g.kind = ANSCHLUSS_KIND_BRACKET;
    b.g.bracket_fill = 1;
    // shown from the left only: none of these plates
    b.g.sides = ANSCHLUSS_SIDES_LEFT;
    b.welded(b.g.left);
    draw1();
    EXPECT_TRUE(column_fills_in(Screen_Colours.lavender2).empty());
}

// The end plate from x_r to x_r + px(t_p) and from y_r - px(h_po) over px(l_p), with the flange
// welds W of the divided leg px(4 sqrt 2) = 6.
TEST_F(Elements, EndPlateAndFlangeWelds) {
    draw1();
    EXPECT_TRUE(has_fill(Screen_Colours.blue_grey, {410, 130, 430, 130, 430, 530, 410, 530}));
    const std::vector<int> top_outer{430, 210, 436, 210, 430, 204}, top_inner{430, 221, 430, 227, 436, 221};
    const std::vector<int> bottom_outer{430, 510, 430, 516, 436, 510}, bottom_inner{430, 499, 436, 499, 430, 493};
    for (const auto &w : {top_outer, top_inner, bottom_outer, bottom_inner}) EXPECT_TRUE(has_weld(w));
    // a top weld thicker than the flange less 0.001: no top-flange weld at all; the bottom ones stay
    b.g.right.weld_top.a = 10.7;
    draw1();
    EXPECT_EQ(welds().size(), 2u);
    EXPECT_TRUE(has_weld(bottom_outer));
    EXPECT_TRUE(has_weld(bottom_inner));
    // no overhang above: the outer top weld becomes the replacement of leg px(a) down the plate
    b.g.right.weld_top.a = 5;
    b.g.right.end_plate_overhang_top = 0;
    draw1();
    EXPECT_TRUE(has_weld({430, 210, 430, 215, 435, 210}));
    EXPECT_TRUE(has_weld({430, 221, 430, 228, 437, 221}));
    // the left side: the plate left of its face, every weld mirrored
    b.g.right.end_plate_overhang_top = 80;
    b.g.right.weld_top.a = 4;
    b.g.sides = ANSCHLUSS_SIDES_LEFT;
    draw1();
    EXPECT_TRUE(has_fill(Screen_Colours.blue_grey, {410, 130, 390, 130, 390, 530, 410, 530}));
    EXPECT_TRUE(has_weld({390, 210, 384, 210, 390, 204}));
    EXPECT_TRUE(has_weld({390, 221, 390, 227, 384, 221}));
}

// The bolt rows from y_r + px(e_o) - px(h_po) = 170 at 90 mm, through plate and column flange.
TEST_F(Elements, BoltRows) {
    auto shanks = [] {
        std::vector<std::vector<int>> v;
        for (const plat::Draw_Op &op : screen_test::ops_of("pxRect"))
            if (op.colour == Screen_Colours.sage_light) v.push_back(op.args);
        return v;
    };
    draw1();
    auto s = shanks();
    ASSERT_EQ(s.size(), 3u);
    // head at the plate's outer face 430, nut washer (px(4)) at the flange's inner face 391;
    // the shank px(10) either side of the row
    EXPECT_EQ(s[0], (std::vector<int>{430, 160, 387, 180}));
    EXPECT_EQ(s[1][1], 250);
    EXPECT_EQ(s[2][1], 340);
    // one row: one bolt numbered "1"; twelve rows: numbers 1 to 9 only
    b.g.right.rows = 1;
    draw1();
    EXPECT_EQ(shanks().size(), 1u);
    EXPECT_EQ(count_texts("1"), 1);
    EXPECT_EQ(count_texts("2"), 0);
    b.g.right.rows = 12;
    for (double &p : b.g.right.pitch) p = 30;
    draw1();
    EXPECT_EQ(shanks().size(), 12u);
    for (int i = 1; i <= 12; ++i) EXPECT_EQ(count_texts(std::to_string(i)), i <= 9 ? 1 : 0) << i;
    b.g.right.rows = 3;
    for (double &p : b.g.right.pitch) p = 90;

    // a packing plate counts only with its switch; one of 0.1 mm draws no rectangle
    Plate_Clear(&b.g.right.packing_plate);
    b.g.right.packing_plate.t = 10, b.g.right.packing_plate.l = 80;
    draw1();
    EXPECT_EQ(shanks()[0][2], 387);
    b.g.right.packing_present = 1;
    draw1();
    EXPECT_EQ(shanks()[0][2], 377);
    EXPECT_TRUE(has_fill(Screen_Colours.grey_224, {381, 130, 381, 210, 391, 210, 391, 130}));
    b.g.right.packing_plate.t = 0.1;
    draw1();
    EXPECT_EQ(shanks()[0][2], 387);
    EXPECT_FALSE(has_fill(Screen_Colours.grey_224, {391, 130, 391, 210, 391, 210, 391, 130}));
    b.g.right.packing_present = 0;

    // right side: the numbers start 2 head heights (px(13)) right of the plate; left side: they end
    // 2 head heights left of it, right-aligned (one figure of 6.5 px)
    EXPECT_EQ(text_op("1")->args[0], 430 + 26);
    b.g.sides = ANSCHLUSS_SIDES_LEFT;
    draw1();
    EXPECT_EQ(text_op("1")->args[0], int(390 - 26 - 6.5));
    // the left side's bolt: head at the plate's outer face 390, nut washer at the flange 429
    EXPECT_EQ(shanks()[0], (std::vector<int>{433, 160, 390, 180}));
}

// The words "oben" and "unten" come only with the end plate turned across the column's end, 4 px
// above the bottom edge: "oben" ends 6 px outside the column's far face (410 - 300 - 6, font 1 of
// 4.5 px a figure), "unten" starts 6 px beyond the reference line.
TEST_F(Elements, TurnedEndPlateWords) {
    Sketch_Set_Screen_Colours(1, 0);  // the elevation alone, without the face view
    draw1();
    EXPECT_EQ(count_texts("oben"), 0);
    EXPECT_EQ(count_texts("unten"), 0);
    b.g.kind = ANSCHLUSS_KIND_FRAME;
    b.g.sub_kind = 2;
    b.g.bracket_fill = 0;
    draw1();
    const plat::Draw_Op *oben = text_op("oben"), *unten = text_op("unten");
    ASSERT_NE(oben, nullptr);
    ASSERT_NE(unten, nullptr);
    EXPECT_EQ(oben->args[0], int(104 - 4 * 4.5));
    EXPECT_EQ(oben->args[1], 896);
    EXPECT_EQ(unten->args[0], 416);
    EXPECT_EQ(oben->colour, Screen_Colours.blue);
    // the plate lies across the column's end: from (410 + px(20), 210 + 300 + 20) px(400) to the left
    EXPECT_TRUE(has_fill(Screen_Colours.blue_grey, {430, 530, 430, 510, 30, 510, 30, 530}));
    // the splice-like frame joint draws its two plates along the inclined joint line
    b.g.sub_kind = 3;
    b.g.right.end_plate_inclination = 30;
    draw1();
    EXPECT_EQ(fills_in(Screen_Colours.blue_grey).size(), 2u);
    EXPECT_EQ(count_texts("oben"), 0);
    EXPECT_EQ(screen_test::current_colour(), screen_test::kCaller);
}

// The diagonal stiffener of a frame joint's column: drawn only when its angle is defined (column
// stiffener switch 2) and its corners are finite; psi = 0 on a horizontal member would put them
// at infinity.
TEST_F(Elements, DiagonalStiffenerOnlyWithAFiniteAngle) {
    b.g.kind = ANSCHLUSS_KIND_FRAME;
    b.g.sub_kind = 1;
    b.g.bracket_fill = 0;
    b.stiffeners(10, 5);
    b.g.column.stiffeners = 2;
    b.g.column.diagonal_present = 1;
    Plate_Clear(&b.g.column.diagonal_plate);
    b.g.column.diagonal_plate.t = 10;
    b.g.column.diagonal_weld_flange = 4;
    auto diagonals = [] {
        int n = 0;
        for (const Fill &f : fills_in(Screen_Colours.grey_224)) {
            const std::vector<int> bx = box(f);
            // a quadrilateral across the clear width that is not a horizontal plate
            n += f.xy.size() == 8 && bx[2] - bx[0] > 200 && bx[3] - bx[1] > 50;
        }
        return n;
    };
    b.g.column.diagonal_angle = 45;
    draw1();
    EXPECT_EQ(diagonals(), 1);
    b.g.column.diagonal_angle = 0;
    draw1();
    EXPECT_EQ(diagonals(), 0);
    // without the switch 2 the angle is not defined
    b.g.column.diagonal_angle = 45;
    b.g.column.stiffeners = 1;
    draw1();
    EXPECT_EQ(diagonals(), 0);
    EXPECT_EQ(screen_test::current_colour(), screen_test::kCaller);
}

// A frame joint's inclined member cuts the column's top along its slope: the far face's top
// corner lies px(h_c tan alpha) lower (300 tan 10 = 52.9, px 53).
TEST_F(Elements, FrameColumnTopFollowsTheMember) {
    b.g.kind = ANSCHLUSS_KIND_FRAME;
    b.g.sub_kind = 1;
    b.g.bracket_fill = 0;
    b.welded(b.g.right);
    b.g.right.inclined = 1;
    b.g.right.beam_angle = 10;
    b.g.right.column_end_distance = 50;
    draw1();
    EXPECT_TRUE(has_fill(Screen_Colours.lavender, {410, 160, 410, 890, 110, 890, 110, 213}));
    EXPECT_TRUE(has_line(410, 160, 110, 213));
}

// The view state keeps copies of the load carrier and its rib plate: a drawing after the caller's
// records changed or went away draws what was set. Without a carrier the plate is dropped and the
// spreading length kept; a carrier without a plate counts the spreading length as 0.
TEST_F(Sketch, ViewStateKeepsItsOwnRecords) {
    {
        Profile_Record carrier = conn_sketch_fixture::ipe300();
        Plate_Record rib;
        Plate_Clear(&rib);
        rib.t = 10, rib.b = 60, rib.l = 280;
        Sketch_Set_View(0, 200, 20, &carrier, &rib, 140, 0);
        carrier.h = 0;
        rib.b = 0;
    }
    const Sketch_View_State *v = Sketch_Get_View_State();
    EXPECT_EQ(v->carrier[0].h, 300);
    EXPECT_EQ(v->rib[0].b, 60);
    EXPECT_EQ(v->s_s[0], 140);
    EXPECT_EQ(v->node_forces, 0);
    // the carrier 300 mm deep standing 20 mm above the bracket: T_0 = 320, H = 320 + 300 + 150 +
    // 20 = 790 mm, s = 380/790 and the right edge px(1020) + 40 (the row chain) + 20 = 551
    EXPECT_EQ(draw(), 400);
    EXPECT_EQ(screen_test::ops()[1], "pxRect 0 0 551 400");

    Plate_Record rib;
    Plate_Clear(&rib);
    Sketch_Set_View(1, 0, 0, nullptr, &rib, 90, 1);
    EXPECT_EQ(v->has_carrier[1], 0);
    EXPECT_EQ(v->has_rib[1], 0);
    EXPECT_EQ(v->s_s[1], 90);
    const Profile_Record carrier = conn_sketch_fixture::ipe300();
    Sketch_Set_View(1, 0, 0, &carrier, nullptr, 90, 1);
    EXPECT_EQ(v->has_carrier[1], 1);
    EXPECT_EQ(v->s_s[1], 0);
    for (int k = 0; k < 2; ++k) Sketch_Set_View(k, 0, 0, nullptr, nullptr, 0, 1);
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
