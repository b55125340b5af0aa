// The connection sketch on the headless screen: the fitted frame of a bracket, the rejection of
// profiles it cannot draw, the column band with its stiffeners and welds, the member with its
// haunch, the plates in the column, the end plate with its flange welds and the bolt rows, read
// back from the draw-op log and a few pixels.
#include "sketch_connection.h"

#include "anschluss_record.h"
#include "anschluss_services.h"
#include "gfx_colours.h"
#include "plat_cp850.h"
#include "plat_script.h"
#include "screen_log.h"
#include "vexowin.h"
#include "weldline_test_util.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <cstring>
#include <string>
#include <vector>

namespace {

// A rolled double-T section with root radii.
Profile_Record i_section(double h, double t_w, double b, double t_f, double r) {
    Profile_Record p = weldline_test::section(4, h, t_w, b, t_f, b, t_f);
    p.r_top = p.r_bottom = r;
    EXPECT_EQ(Profile_Build(&p, nullptr, 0, ""), 0);
    return p;
}

Profile_Record heb300() { return i_section(300, 11, 300, 19, 27); }
Profile_Record ipe300() { return i_section(300, 7.1, 150, 10.7, 15); }

void bolts_m20(Fastener_Record &f) {
    Bolt_Clear(&f);
    f.d = 20, f.d_e = 35, f.t_k = 13, f.t_m = 16, f.t_p = 4, f.d_p = 37, f.washers = 1;
}

// The bracket of the examples: HEB 300 column, IPE 300 bracket 400 mm long with an end plate
// 20 x 200 x 400 (h_p,o 80, h_p,u 20), three rows from e_o 40 at 90 mm, flange welds a 4.
struct Bracket {
    Anschluss_Geometry g{};
    Bracket() {
        Anschluss_Init_Geometry(&g);
        g.kind = ANSCHLUSS_KIND_BRACKET;
        g.bracket_fill = 1;
        g.sides = ANSCHLUSS_SIDES_RIGHT;
        g.column.section = heb300();
        g.column.stiffeners = 0;
        g.column.web_plate_count = 0;
        side(g.right);
        side(g.left);
    }
    static void side(Anschluss_Side &s) {
        s.beam = ipe300();
        s.face_section = s.beam;
        s.inclined = s.haunched = 0;
        s.beam_angle = s.haunch_angle = 0;
        s.haunch_length = 400;
        s.web_plate_count = 0;
        s.connection_type = ANSCHLUSS_END_PLATE;
        s.weld_top.a = s.weld_bottom.a = 4;
        Plate_Clear(&s.end_plate);
        s.end_plate.t = 20, s.end_plate.b = 200, s.end_plate.l = 400;
        s.end_plate_overhang_top = 80;
        s.end_plate_overhang_bottom = 20;
        s.edge_top = 40;
        s.rows = 3;
        for (double &p : s.pitch) p = 90;
        s.column_end_distance = 0;
        s.packing_present = 0;
        s.layer_type = 0;
        bolts_m20(s.bolts);
    }
    void welded(Anschluss_Side &s) { s.connection_type = ANSCHLUSS_WELDED; }
    // column stiffeners opposite both flanges of the bracket
    void stiffeners(double t = 10, double a = 5) {
        g.column.stiffeners = 1;
        Plate_Clear(&g.column.stiffener_plate);
        g.column.stiffener_plate.t = t;
        g.column.stiffener_weld_flange = a;
        g.column.column_derived = 10.7 / 2;
        g.column.stiffener_distance = 300 - 10.7;
    }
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

bool has_fill(int colour, const std::vector<int> &xy) {
    for (const Fill &f : fills_in(colour))
        if (f.xy == xy) return true;
    return false;
}

bool has_line(int x1, int y1, int x2, int y2) {
    for (const plat::Draw_Op &op : screen_test::ops_of("pxTkLn")) {
        const auto &a = op.args;
        if ((a[0] == x1 && a[1] == y1 && a[2] == x2 && a[3] == y2) || (a[0] == x2 && a[1] == y2 && a[2] == x1 && a[3] == y1))
            return true;
    }
    return false;
}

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
// mm; the rectangle 600 x 400 loses 20 px for the end plate's dimensions, sx = 560/1020 = 0.549,
// sy = 380/700 = 0.5429, so s = sy and the right edge is 0 + px(1020) + 20 = 574; X_ref = 10 +
// px(300) = 173, Y_0 = 10 + px(230) = 135; the first row lies at 135 + px(40) - px(80) = 114.
TEST_F(Sketch, BracketWithEndPlateFitsByItsHeight) {
    EXPECT_EQ(draw(), 400);
    const auto ops = screen_test::ops();
    ASSERT_GE(ops.size(), 2u);
    EXPECT_EQ(ops[0], "pxFgc window");
    EXPECT_EQ(ops[1], "pxRect 0 0 574 400");
    // column band from the top margin to the bottom margin, its right face at X_ref
    EXPECT_TRUE(has_fill(Screen_Colours.lavender, {173, 10, 173, 390, 10, 390, 10, 10}));
    // the bracket starts px(t_p) = 11 beyond the face: px(400) = 217 long, px(300) = 163 deep
    EXPECT_TRUE(has_fill(Screen_Colours.lavender, {184, 135, 184, 298, 401, 298, 401, 135}));
    EXPECT_TRUE(has_line(401, 298, 401, 135));
    // end plate from y_r - px(80) over px(400)
    EXPECT_TRUE(has_fill(Screen_Colours.blue_grey, {173, 92, 184, 92, 184, 309, 173, 309}));
    // rows at 114, 114 + px(90) = 163 and 212, numbered 2 head heights (px(13) = 7) right of the plate
    for (auto [number, y] : {std::pair{"1", 114}, {"2", 163}, {"3", 212}}) {
        const plat::Draw_Op *t = text_op(number);
        ASSERT_NE(t, nullptr) << number;
        EXPECT_EQ(t->args[0], 184 + 14) << number;
        EXPECT_EQ(t->args[1], y) << number;
        EXPECT_EQ(t->colour, Screen_Colours.green);
    }
    // colour and line style are the caller's again
    EXPECT_EQ(screen_test::current_colour(), screen_test::kCaller);
    EXPECT_EQ(screen_test::ops_of("pxSLn").back().args[0], 0);
    // a probe inside the bracket and one in the column web
    EXPECT_EQ(plat::pixel_rgb(300, 220), 0xD5D5FFu);
    EXPECT_EQ(plat::pixel_rgb(90, 300), 0xD5D5FFu);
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
    EXPECT_TRUE(fills_in(Screen_Colours.blue_grey).empty());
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
        // wide: the height governs, the right edge moves left to px(1020) + 20
        {"wide", 0, 0, 2000, 400, 0, 400, "pxRect 0 0 574 400", 173, 135},
        // tall: s = 560/1020, the bottom edge moves up to px(700) + 20 = 404
        {"tall", 0, 0, 600, 2000, 0, 404, "pxRect 0 0 580 404", 175, 136},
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
    EXPECT_EQ(draw(), 400);
    EXPECT_EQ(screen_test::ops()[1], "pxRect 0 0 574 400");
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

// A splice has no column; with an end plate on the right side it gets 40 more pixels.
// W = F_1 150 + R_1 420 + R_0 420 + F_0 200 = 1190, H = 80 + 300 + 20 = 400: s = 580/1190 and the
// bottom edge is px(400) + 20 = 215, then 255.
TEST_F(Sketch, SpliceWithEndPlateGetsFortyPixels) {
    b.g.kind = ANSCHLUSS_KIND_SPLICE;
    b.g.bracket_fill = 0;
    b.g.sides = ANSCHLUSS_SIDES_BOTH;
    Sketch_Set_Screen_Colours(0, 2);
    EXPECT_EQ(draw(), 255);
    EXPECT_EQ(screen_test::ops()[1], "pxRect 0 0 600 255");
    // no column: the two members only
    EXPECT_EQ(fills_in(Screen_Colours.lavender).size(), 2u);
}

// Extents below 1 mm: nothing is drawn, not even the background.
TEST_F(Sketch, EmptyConnectionDrawsNothing) {
    b.g.kind = ANSCHLUSS_KIND_SPLICE;
    b.g.bracket_fill = 0;
    Profile_Clear(&b.g.right.beam);
    Profile_Clear(&b.g.right.face_section);
    b.g.right.beam.type = 0;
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
        {"parametric tube column", [](Anschluss_Geometry &g) { g.column.section.type = 8; }, ""},
        {"library tube column",
         [&](Anschluss_Geometry &g) {
             g.column.section.type = 8;
             library(g.column.section, "RO 300x10");
         },
         "RO 300x10"},
        {"column and bracket",
         [&](Anschluss_Geometry &g) {
             g.column.section.type = 8;
             library(g.column.section, "RO 300x10");
             g.right.beam.type = 6;
             library(g.right.beam, "UPE 300");
         },
         "RO 300x10, UPE 300"},
        // the right member is tested too
        {"channel bracket", [](Anschluss_Geometry &g) { g.right.beam.type = 6; }, ""},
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
    b.g.right.beam.type = 6;
    const Anschluss_Geometry before = b.g;
    draw();
    EXPECT_EQ(std::memcmp(&before.right.beam, &b.g.right.beam, sizeof before.right.beam), 0);
}

} // namespace
