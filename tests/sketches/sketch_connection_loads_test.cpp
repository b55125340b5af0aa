// The load situation and the member's web stiffeners in the connection sketch of a bracket, read
// back from the draw-op log: the dark red arrows with their labels, the dimension ticks and lines
// of the load position, its height and the load-introduction length, the load carrier's section,
// the stiffener plate under the load and its welds.
#include "conn_sketch_bench.h"

#include "gfx_colours.h"
#include "gfx_symbols.h"
#include "plat_script.h"
#include "screen_log.h"
#include "vexowin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

namespace {

const std::string kDeltaA = std::string("\xA3") + "a";
const std::string kDeltaH = std::string("\xA3") + "h";

struct Seg {
    int x1, y1, x2, y2, width, colour;
};

std::vector<Seg> lines() {
    std::vector<Seg> v;
    for (const plat::Draw_Op &op : screen_test::ops_of("pxTkLn"))
        v.push_back({op.args[0], op.args[1], op.args[2], op.args[3], op.args[4], op.colour});
    return v;
}

using screen_test::has_line;

// The shafts of the arrows: the wide dark red lines.
std::vector<Seg> arrows() {
    std::vector<Seg> v;
    for (const Seg &l : lines())
        if (l.width == 2 && l.colour == Screen_Colours.dark_red2) v.push_back(l);
    return v;
}

const Seg *vertical_arrow() {
    static Seg found;
    for (const Seg &l : arrows())
        if (l.x1 == l.x2) return &(found = l);
    return nullptr;
}
const Seg *horizontal_arrow() {
    static Seg found;
    for (const Seg &l : arrows())
        if (l.y1 == l.y2) return &(found = l);
    return nullptr;
}

// The dark red arrow head lying on the top edge's level 210 (the HEd arrow's).
struct Head {
    bool found = false;
    int x_min = 0, x_max = 0;
};
Head horizontal_head() {
    Head h;
    for (const plat::Draw_Op &op : screen_test::ops_of("pxTri")) {
        if (op.colour != Screen_Colours.dark_red2) continue;
        const auto &a = op.args;
        bool level = true;
        for (int i = 1; i < 6; i += 2) level &= a[i] >= 200 && a[i] <= 220;
        if (!level) continue;
        h.found = true;
        h.x_min = std::min({a[0], a[2], a[4]}), h.x_max = std::max({a[0], a[2], a[4]});
    }
    return h;
}

std::set<std::string> texts() {
    std::set<std::string> v;
    for (const plat::Draw_Op &op : screen_test::ops_of("pxText")) v.insert(op.text);
    return v;
}

const plat::Draw_Op *text(const std::string &t) {
    static plat::Draw_Op found;
    for (const plat::Draw_Op &op : screen_test::ops_of("pxText"))
        if (op.text == t) return &(found = op);
    return nullptr;
}

// Loads at 200 mm from the face with an introduction length of 100 mm, load switch off.
struct Loads : Conn_Sketch_Bench {
    void SetUp() override { start(200, 100, 0); }
};

// The fitted bracket of the worked example: s = 0.5294, X_ref 169, y_r 132, t_p 20. The load point
// lies at 169 + px(20) + px(200) = 286 on the top edge; the arrows are s 0.3 300 = 47.65 px, [.] =
// 48 long, the FEd arrow centred 48 above the load point, the HEd arrow on it.
TEST_F(Loads, FrameCase) {
    ASSERT_EQ(fitted(), 391);
    const Seg *fed = vertical_arrow(), *hed = horizontal_arrow();
    ASSERT_NE(fed, nullptr);
    ASSERT_NE(hed, nullptr);
    EXPECT_EQ(fed->x1, 286);
    EXPECT_EQ((fed->y1 + fed->y2) / 2, 84);
    EXPECT_EQ(std::abs(fed->y1 - fed->y2), 2 * (48 / 2));
    EXPECT_EQ(hed->y1, 132);
    EXPECT_EQ((hed->x1 + hed->x2) / 2, 286);
    const plat::Draw_Op *f = text("FEd"), *h = text("HEd");
    ASSERT_NE(f, nullptr);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(f->colour, Screen_Colours.dark_red2);
    EXPECT_EQ(h->colour, Screen_Colours.dark_red2);
    // the load's distance from the end plate's outer face at 180: ticks from 92 to 112, the line at 102
    EXPECT_TRUE(has_line(180, 92, 180, 112));
    EXPECT_TRUE(has_line(286, 92, 286, 112));
    EXPECT_TRUE(has_line(180, 102, 286, 102));
    const plat::Draw_Op *a = text(kDeltaA);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->args[1], 100);
    // no height dimension for dh = 0
    EXPECT_EQ(texts().count(kDeltaH), 0u);
    // "ss" 30 px inside the member, from 180 + px(150) = 259 to 180 + px(250) = 312
    EXPECT_TRUE(has_line(259, 162, 312, 162));
    EXPECT_TRUE(has_line(259, 152, 259, 172));
    EXPECT_TRUE(texts().count("ss"));
    // the caller's colour is given back
    EXPECT_EQ(screen_test::current_colour(), screen_test::kCaller);
}

// The height of the horizontal load: none up to 0.1 mm, above it ticks across the face level and the
// load level and a vertical line 10 px beyond the load point, whatever the load switch says.
TEST_F(Loads, HeightOfTheHorizontalLoad) {
    struct Case {
        double dh;
        int node;
        bool drawn;
    } cases[] = {{0.1, 0, false}, {50, 0, true}, {50, 1, true}};
    for (const Case &k : cases) {
        Sketch_Set_View(0, 200, k.dh, nullptr, nullptr, 100, k.node);
        fitted();
        EXPECT_EQ(texts().count(kDeltaH), k.drawn ? 1u : 0u) << k.dh;
        if (!k.drawn) continue;
        // x_h = 286 + 10 = 296, y_h = 10 + px(230 - 50) = 105
        EXPECT_TRUE(has_line(286, 132, 306, 132));
        EXPECT_TRUE(has_line(286, 105, 306, 105));
        EXPECT_TRUE(has_line(296, 132, 296, 105));
    }
}

// The load switch, the carrier and its plate decide what is drawn; the distance of the load always.
TEST_F(Loads, SwitchesAndCarrier) {
    const Profile_Record ipe200 = conn_sketch_fixture::i_section(200, 5.6, 100, 8.5, 12);
    Plate_Record rib;
    Plate_Clear(&rib);
    rib.t = 10, rib.b = 40, rib.l = 180;
    struct Case {
        const char *what;
        int node;
        bool carrier, plate;
        int arrow_count;
        std::set<std::string> texts;
    } cases[] = {
        {"loads", 0, false, false, 2, {"FEd", "HEd", kDeltaA, "ss"}},
        {"node loads", 1, false, false, 1, {kDeltaA, "ss"}},
        {"carrier", 0, true, false, 2, {"FEd", "HEd", kDeltaA}},
        {"carrier, plate", 0, true, true, 2, {"FEd", "HEd", kDeltaA, "ss"}},
        {"node loads, carrier", 1, true, false, 0, {kDeltaA}},
        {"node loads, carrier, plate", 1, true, true, 0, {kDeltaA, "ss"}},
    };
    for (const Case &k : cases) {
        Sketch_Set_View(0, 200, 0, k.carrier ? &ipe200 : nullptr, k.plate ? &rib : nullptr, 100, k.node);
        fitted();
        EXPECT_EQ(int(arrows().size()), k.arrow_count) << k.what;
        std::set<std::string> seen;
        for (const std::string &t : texts())
            if (t == "FEd" || t == "HEd" || t == kDeltaA || t == kDeltaH || t == "ss") seen.insert(t);
        EXPECT_EQ(seen, k.texts) << k.what;
        // the carrier: a light blue section standing on the top edge over the load point
        bool section = false;
        for (const plat::Draw_Op &op : screen_test::ops_of("pxFill")) {
            if (op.colour != Screen_Colours.lavender) continue;
            int x_min = 1 << 20, x_max = -x_min, y_max = -x_min;
            for (std::size_t i = 1; i + 1 < op.args.size(); i += 2)
                x_min = std::min(x_min, op.args[i]), x_max = std::max(x_max, op.args[i]),
                y_max = std::max(y_max, op.args[i + 1]);
            section |= x_min >= 286 - 30 && x_max <= 286 + 30 && y_max <= 133;
        }
        EXPECT_EQ(section, k.carrier) << k.what;
        // with a carrier the arrows are 0.3 of its depth: [0.5294 60] = 32
        if (k.carrier && k.arrow_count) {
            const Seg *fed = vertical_arrow();
            ASSERT_NE(fed, nullptr);
            EXPECT_EQ(std::abs(fed->y1 - fed->y2), 2 * (32 / 2)) << k.what;
        }
    }
}

// Scale 1 without end plate: the ticks at x_r and x_r + 200 from y_r - 40 to y_r - 20; the left
// side mirrors every horizontal offset and its HEd arrow points to the face as well.
TEST_F(Loads, LeftSideMirrors) {
    g.right.connection_type = g.left.connection_type = ANSCHLUSS_WELDED;
    at_scale_1();
    EXPECT_TRUE(has_line(410, 170, 410, 190));
    EXPECT_TRUE(has_line(610, 170, 610, 190));
    const Seg *hed = horizontal_arrow();
    ASSERT_NE(hed, nullptr);
    const auto head = horizontal_head();
    ASSERT_TRUE(head.found);
    EXPECT_LT(head.x_min, std::min(hed->x1, hed->x2));  // the tip beyond the shaft's end nearer the face

    g.sides = ANSCHLUSS_SIDES_LEFT;
    at_scale_1();
    EXPECT_TRUE(has_line(410, 170, 410, 190));
    EXPECT_TRUE(has_line(210, 170, 210, 190));
    EXPECT_TRUE(has_line(410, 180, 210, 180));
    const Seg *fed = vertical_arrow();
    ASSERT_NE(fed, nullptr);
    EXPECT_EQ(fed->x1, 210);
    hed = horizontal_arrow();
    ASSERT_NE(hed, nullptr);
    EXPECT_EQ((hed->x1 + hed->x2) / 2, 210);
    const auto left_head = horizontal_head();
    ASSERT_TRUE(left_head.found);
    EXPECT_GT(left_head.x_max, std::max(hed->x1, hed->x2));
}

// An inclined member: the FEd arrow stays square to the top edge, the "ss" line parallel to it.
TEST_F(Loads, InclinedMember) {
    g.right.connection_type = ANSCHLUSS_WELDED;
    g.right.inclined = 1;
    g.right.beam_angle = 10;
    at_scale_1();
    // the load point: (410 + 200, 210 - px(200 tan 10)) = (610, 175)
    EXPECT_TRUE(has_line(410, 170, 410, 190));
    EXPECT_TRUE(has_line(610, 170, 610, 190));
    bool slanted_fed = false;
    for (const Seg &l : arrows()) slanted_fed |= l.x1 != l.x2 && l.y1 != l.y2;
    EXPECT_TRUE(slanted_fed);
    // ss: P = (610 - [50 cos 10] + 3 [10 sin 10], 175 + [50 sin 10] + 3 [10 cos 10]),
    // Q = P + ([100 cos 10], -[100 sin 10])
    const double a = 10 * 3.14159265358979 / 180;
    const int Px = 610 - Gfx_Round_Pixel(50 * std::cos(a)) + 3 * Gfx_Round_Pixel(10 * std::sin(a));
    const int Py = 175 + Gfx_Round_Pixel(50 * std::sin(a)) + 3 * Gfx_Round_Pixel(10 * std::cos(a));
    EXPECT_TRUE(has_line(Px, Py, Px + Gfx_Round_Pixel(100 * std::cos(a)), Py - Gfx_Round_Pixel(100 * std::sin(a))));
}

// A connection without the bracket flag shows none of this.
TEST_F(Loads, NoneWithoutTheBracketFlag) {
    g.bracket_fill = 0;
    fitted();
    EXPECT_TRUE(arrows().empty());
    EXPECT_EQ(texts().count(kDeltaA), 0u);
    EXPECT_EQ(texts().count("ss"), 0u);
}

// The grey weld triangles drawn within the columns x0..x1.
int welds_between(int x0, int x1) {
    int n = 0;
    for (const plat::Draw_Op &op : screen_test::ops_of("pxFill")) {
        if (op.colour != Screen_Colours.grey || op.args[0] != 3) continue;
        n += op.args[1] >= x0 && op.args[1] <= x1;
    }
    return n;
}

struct Plate {
    std::vector<int> xy;
    bool found = false;
};

// The light grey quadrilateral of the member stiffener.
Plate stiffener_plate() {
    Plate p;
    for (const plat::Draw_Op &op : screen_test::ops_of("pxFill"))
        if (op.colour == Screen_Colours.grey_224 && op.args[0] == 4)
            p.xy.assign(op.args.begin() + 1, op.args.end()), p.found = true;
    return p;
}

struct Stiffeners : Loads {
    void SetUp() override {
        Loads::SetUp();
        g.right.connection_type = ANSCHLUSS_WELDED;
        g.right.stiffeners = 1;
        Plate_Clear(&g.right.stiffener_plate);
        g.right.stiffener_plate.t = 10;
        g.right.stiffener_weld_flange = 5;
    }
};

// Under the load, hanging from the top flange: Q0 = (410 + 200 + 0 + 5, 210 + px(10.7)) = (615, 221),
// over the clear depth 278.6 (px 279) when its length is 0, welded at both ends with legs px(5 sqrt 2).
TEST_F(Stiffeners, BracketStiffenerUnderTheLoad) {
    at_scale_1();
    Plate p = stiffener_plate();
    ASSERT_TRUE(p.found);
    EXPECT_EQ(p.xy, (std::vector<int>{615, 221, 605, 221, 605, 500, 615, 500}));
    EXPECT_EQ(welds_between(600, 620), 4);
    // throats: equal to the thickness none, 0.0011 on 10 mm drawn
    struct Case {
        double a;
        int welds;
    } cases[] = {{10, 0}, {9.999, 4}, {0.0011, 4}, {0.001, 0}};
    for (const Case &k : cases) {
        g.right.stiffener_weld_flange = k.a;
        at_scale_1();
        EXPECT_EQ(welds_between(600, 620), k.welds) << k.a;
    }
    // a shorter stiffener keeps only its welds at the top flange
    g.right.stiffener_weld_flange = 5;
    g.right.stiffener_plate.l = 100;
    at_scale_1();
    p = stiffener_plate();
    EXPECT_EQ(p.xy, (std::vector<int>{615, 221, 605, 221, 605, 321, 615, 321}));
    EXPECT_EQ(welds_between(600, 620), 2);
}

// With the load at the face the stiffener stands half in front of it; with an end plate it stands
// under the load on the plate's outer face.
TEST_F(Stiffeners, LoadAtTheFace) {
    Sketch_Set_View(0, 0, 0, nullptr, nullptr, 100, 0);
    at_scale_1();
    Plate p = stiffener_plate();
    ASSERT_TRUE(p.found);
    EXPECT_EQ(p.xy[0], 415);
    EXPECT_EQ(p.xy[2], 405);
    g.right.connection_type = ANSCHLUSS_END_PLATE;
    at_scale_1();
    p = stiffener_plate();
    ASSERT_TRUE(p.found);
    EXPECT_EQ(p.xy[0], 435);
    EXPECT_EQ(p.xy[2], 425);
}

// Without the bracket flag the stiffener stands on the bottom flange at the member length: an
// upright rectangle 10 wide centred 400 beyond the member's start on the flange's inner face.
TEST_F(Stiffeners, MemberStiffenerOnTheBottomFlange) {
    g.bracket_fill = 0;
    at_scale_1();
    const Plate p = stiffener_plate();
    ASSERT_TRUE(p.found);
    // bottom edge at 210 + px(300) = 510, inner face at 499
    EXPECT_EQ(p.xy, (std::vector<int>{805, 499, 815, 499, 815, 220, 805, 220}));
    EXPECT_EQ(welds_between(800, 820), 4);
    g.right.stiffeners = 0;
    at_scale_1();
    EXPECT_FALSE(stiffener_plate().found);
}

} // namespace

namespace {

// The light grey plates within the member's depth at the scale 1 (210 to 510): the end-plate
// side's plate in the column at the plate's top edge is not among them.
std::vector<std::vector<int>> stiffener_plates() {
    std::vector<std::vector<int>> v;
    for (const plat::Draw_Op &op : screen_test::ops_of("pxFill")) {
        if (op.colour != Screen_Colours.grey_224 || op.args[0] != 4) continue;
        bool inside = true;
        for (int i = 0; i < 4; ++i) inside &= op.args[2 + 2 * i] >= 210;
        if (inside) v.emplace_back(op.args.begin() + 1, op.args.end());
    }
    return v;
}

// A member over the column's end: upright stiffeners over the HEB 300's flanges (centres 9.5 mm in
// from the faces at 110 and 410), over the clear depth 278.6 (px 279). In the welded vertical frame
// corner the near one stands on the bottom flange and the side's tension plate takes the far one's
// place; the further model's sub-kind 2 stands both square to the member on the bottom flange's
// inner face, welded at all four corners.
TEST_F(Stiffeners, OverTheColumnOfAFrameCorner) {
    g.kind = ANSCHLUSS_KIND_FRAME;
    g.sub_kind = 2;
    g.bracket_fill = 0;
    at_scale_1();
    const std::vector<int> near = {395, 499, 405, 499, 405, 220, 395, 220};
    EXPECT_EQ(stiffener_plates(), (std::vector<std::vector<int>>{near}));
    // on an end-plate side of the frame-corner variant 2 the far stiffener stands square to the
    // member on the bottom flange
    const std::vector<int> far3 = {115, 499, 125, 499, 125, 220, 115, 220};
    g.right.connection_type = ANSCHLUSS_END_PLATE;
    g.right.side_tail_flag = 2;
    at_scale_1();
    EXPECT_EQ(stiffener_plates(), (std::vector<std::vector<int>>{far3, near}));
    g.right.connection_type = ANSCHLUSS_WELDED;
    g.kind = ANSCHLUSS_KIND_HEAD;
    at_scale_1();
    EXPECT_EQ(stiffener_plates(), (std::vector<std::vector<int>>{far3, near}));
    EXPECT_EQ(welds_between(115, 125), 4);
    // a frame joint of sub-kind 1 with its member joint switched on shows none
    g.kind = ANSCHLUSS_KIND_FRAME;
    g.sub_kind = 1;
    g.right.beam_splice = 1;
    at_scale_1();
    EXPECT_TRUE(stiffener_plates().empty());
}

} // namespace

namespace {

// The diagonal of the frame corner's web panel from the near stiffener's lower inner corner (395,
// 499) to the upper inner corner of the plate in the far stiffener's place (19 mm from the far face
// at 110: (129, 221)): at each end one corner on the face and one on the flange, a weld in each
// corner; none for a throat of 0.1 mm.
TEST_F(Stiffeners, DiagonalOfTheFrameCorner) {
    g.kind = ANSCHLUSS_KIND_FRAME;
    g.sub_kind = 2;
    g.bracket_fill = 0;
    g.right.stiffeners = 2;
    g.right.diagonal_type = 0;
    Plate_Clear(&g.right.diagonal_plate);
    g.right.diagonal_plate.t = 10;
    g.right.diagonal_weld_flange = 4;
    at_scale_1();
    const auto plates = stiffener_plates();
    ASSERT_EQ(plates.size(), 2u);
    const std::vector<int> &q = plates[1];
    int face_a = 0, flange_a = 0, face_b = 0, flange_b = 0;
    for (int k = 0; k < 4; ++k) {
        const int x = q[2 * k], y = q[2 * k + 1];
        face_a += x == 395 && y < 499;
        flange_a += y == 499 && x < 395;
        face_b += x == 129 && y > 221;
        flange_b += y == 221 && x > 129;
    }
    EXPECT_EQ(face_a + flange_a + face_b + flange_b, 4);
    EXPECT_EQ(face_a * flange_a * face_b * flange_b, 1);
    int welds = 0;
    for (const plat::Draw_Op &op : screen_test::ops_of("pxFill"))
        if (op.colour == Screen_Colours.grey && op.args[0] == 3)
            for (int k = 0; k < 4; ++k) welds += op.args[1] == q[2 * k] && op.args[2] == q[2 * k + 1];
    EXPECT_EQ(welds, 4);
    g.right.diagonal_weld_flange = 0.1;
    at_scale_1();
    welds = 0;
    for (const plat::Draw_Op &op : screen_test::ops_of("pxFill"))
        if (op.colour == Screen_Colours.grey && op.args[0] == 3)
            for (int k = 0; k < 4; ++k) welds += op.args[1] == q[2 * k] && op.args[2] == q[2 * k + 1];
    EXPECT_EQ(welds, 0);
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
