// The dimension chains and labels of the connection sketch's elevation, read back from the draw-op
// log: the end plate's vertical chains with their labels and ticks, the column-end distance, the
// plate thickness, the bracket and haunch lengths with the angle marks, the separation layer and
// the welded side's haunch dimensions.
#include "conn_sketch_bench.h"

#include "gfx_colours.h"
#include "plat_script.h"
#include "screen_log.h"
#include "vexowin.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

namespace {

const std::string kAlphaV = std::string("\xBA") + "v";
const std::string kAlphaB = std::string("\xBA") + "b";

struct Text {
    std::string text;
    int x, y;
    bool operator==(const Text &o) const { return text == o.text && x == o.x && y == o.y; }
};

std::vector<Text> texts() {
    std::vector<Text> v;
    for (const plat::Draw_Op &op : screen_test::ops_of("pxText"))
        if (!op.text.empty()) v.push_back({op.text, op.args[0], op.args[1]});
    return v;
}

// The labels of the chain standing at x (mode 1: 4 px right of the line).
std::vector<std::string> chain_at(int x) {
    std::vector<std::string> v;
    for (const Text &t : texts())
        if (t.x == x + 4) v.push_back(t.text);
    return v;
}

bool has_text(const Text &want) {
    for (const Text &t : texts())
        if (t == want) return true;
    return false;
}

int count(const std::string &label) {
    int n = 0;
    for (const Text &t : texts()) n += t.text == label;
    return n;
}

using screen_test::has_line;

// At the scale 1 the end plate reaches from 130 to 530.
struct Chains : Conn_Sketch_Bench {
    void draw() { at_scale_1(); }
};

// A bracket's chains: the inner one just beyond the bolt heads at 410 + 20 + 13 + 10 = 453, the
// outer one at the bracket's end, 410 + 20 + 400 + 10 = 840; rows from e_o 40 at 90 mm.
TEST_F(Chains, EndPlateChainsByRowCount) {
    struct Case {
        int rows;
        std::vector<std::string> outer;
    } cases[] = {
        {1, {"eo", "eu"}},
        {3, {"eo", "p1-2", "p2-3", "eu"}},
        {4, {"eo", "p1-2", "p2-3", "p3-4", "eu"}},
    };
    for (const Case &k : cases) {
        g.right.rows = k.rows;
        draw();
        EXPECT_EQ(chain_at(453), (std::vector<std::string>{"hpo", "hpu"})) << k.rows;
        EXPECT_EQ(chain_at(840), k.outer) << k.rows;
    }
    // the members' ends with n = 3: 130, 170, 260, 350 and the plate's bottom 530
    g.right.rows = 3;
    draw();
    for (int y : {130, 170, 260, 350, 530}) EXPECT_TRUE(has_line(830, y, 850, y)) << y;
    EXPECT_TRUE(has_line(840, 350, 840, 530));
    EXPECT_TRUE(has_text({"eo", 844, 153}));
    // hpo from 130 to 210, hpu from 510 to 530
    EXPECT_TRUE(has_line(453, 130, 453, 210));
    EXPECT_TRUE(has_line(453, 510, 453, 530));
    EXPECT_EQ(screen_test::current_colour(), screen_test::kCaller);
}

// The tension-plate switch takes "hpo" away; "eo" still starts at the plate's top edge.
TEST_F(Chains, TensionPlateSwitchDropsHpo) {
    g.strap_present = 1;
    draw();
    EXPECT_EQ(chain_at(453), (std::vector<std::string>{"hpu"}));
    EXPECT_TRUE(has_line(840, 130, 840, 170));
}

// The column's end above the first row: only beyond 0.1 mm and only for connection kind 0, inside
// the column beyond the nuts: 410 - (19 + 2 16 + 30) = 329, from 170 - 50 to the first row at 170.
TEST_F(Chains, ColumnEndDistance) {
    struct Case {
        int kind;
        double e1;
        int drawn;
    } cases[] = {{ANSCHLUSS_KIND_BRACKET, 0.1, 0}, {ANSCHLUSS_KIND_BRACKET, 50, 1}, {ANSCHLUSS_KIND_FRAME, 50, 0}};
    for (const Case &k : cases) {
        g.kind = k.kind;
        g.sub_kind = 1;
        g.right.column_end_distance = k.e1;
        draw();
        EXPECT_EQ(count("e'1"), k.drawn) << k.kind << " " << k.e1;
    }
    g.kind = ANSCHLUSS_KIND_BRACKET;
    draw();
    EXPECT_TRUE(has_line(329, 120, 329, 170));
    EXPECT_EQ(chain_at(329), (std::vector<std::string>{"e'1"}));
}

// Welded, cleated and cover-plate sides get no end-plate chain (a cleat's "eo" is its own).
TEST_F(Chains, OnlyEndPlateSidesHaveChains) {
    for (int type : {ANSCHLUSS_WELDED, ANSCHLUSS_CLEATS, ANSCHLUSS_COVER_PLATES}) {
        g.right.connection_type = type;
        draw();
        for (const char *label : {"hpo", "hpu", "eu", "p1-2", "tp"}) EXPECT_EQ(count(label), 0) << type << label;
        EXPECT_EQ(count("eo"), type == ANSCHLUSS_CLEATS ? 1 : 0) << type;
    }
}

// "tp" 20 px left of the plate's inner face on the right side, 18 below... the chain under the
// plate's bottom edge y_b = 530; "Lk" over the bracket length from the plate's outer face 430; the
// haunch angle mark only with a real haunch.
TEST_F(Chains, PlateAndBracketLength) {
    draw();
    EXPECT_TRUE(has_text({"tp", 390, 548}));
    EXPECT_TRUE(has_line(410, 550, 430, 550));
    EXPECT_TRUE(has_line(430, 540, 430, 560));
    EXPECT_TRUE(has_line(830, 540, 830, 560));
    EXPECT_EQ(count("Lk"), 1);
    EXPECT_EQ(count(kAlphaV), 0);
    // equal angles are no haunch: "Lk" without the mark
    g.right.haunched = 1;
    g.right.haunch_angle = 0;
    draw();
    EXPECT_EQ(count("Lk"), 1);
    EXPECT_EQ(count(kAlphaV), 0);
    // a real haunch: the mark at the member's bottom edge at the plate's outer face, 510
    g.right.haunch_angle = 20;
    draw();
    EXPECT_EQ(count("Lk"), 1);
    EXPECT_TRUE(has_text({kAlphaV, 452, 508}));
    EXPECT_TRUE(has_line(430, 510, 450, 510));
    // without the bracket flag a haunch is labelled "Lv", and a plain member not at all
    g.bracket_fill = 0;
    draw();
    EXPECT_EQ(count("Lk"), 0);
    EXPECT_EQ(count("Lv"), 1);
    g.right.haunched = 0;
    draw();
    EXPECT_EQ(count("Lv") + count("Lk"), 0);
}

// The left side's texts use their own offsets: "tp" 10 px right of the plate's inner face.
TEST_F(Chains, LeftSideOffsets) {
    g.sides = ANSCHLUSS_SIDES_LEFT;
    draw();
    EXPECT_TRUE(has_text({"tp", 420, 548}));
    // chains at 410 - (20 + 13) - 30 = 347 and 410 - 420 - 30 = -40
    EXPECT_EQ(chain_at(347), (std::vector<std::string>{"hpo", "hpu"}));
    EXPECT_EQ(chain_at(-40), (std::vector<std::string>{"eo", "p1-2", "p2-3", "eu"}));
}

// A separation layer above 0.1 mm: "le" and "te"; at 0.1 none, and "tp" starts at the face line.
TEST_F(Chains, SeparationLayer) {
    g.right.layer_type = 1;
    Plate_Clear(&g.right.layer_plate);
    g.right.layer_plate.t = 0.1;
    g.right.layer_plate.l = 300;
    draw();
    EXPECT_EQ(count("le") + count("te"), 0);
    EXPECT_TRUE(has_line(410, 540, 410, 560));
    g.right.layer_plate.t = 10;
    draw();
    EXPECT_EQ(count("le"), 1);
    EXPECT_EQ(count("te"), 1);
    // the plate's inner face moves by half the layer: tp ticks at 415 and 435; te from 415 back to 405
    EXPECT_TRUE(has_line(415, 540, 415, 560));
    EXPECT_TRUE(has_text({"te", 390, 558}));
    // le at 410 - (20 - 90) + 5 = 485, from 210 - 80 over 300
    EXPECT_TRUE(has_line(485, 130, 485, 430));
}

// A welded side: the haunch length and height with the angle mark at 30 % of the haunch, and the
// member angle mark of an inclined member.
TEST_F(Chains, WeldedHaunchAndAngle) {
    g.right.connection_type = ANSCHLUSS_WELDED;
    g.right.haunched = 1;
    g.right.haunch_angle = 20;
    g.right.haunch_length = 400;
    draw();
    EXPECT_EQ(count("Lv"), 1);
    EXPECT_EQ(count("hv"), 1);
    EXPECT_EQ(count(kAlphaV), 1);
    EXPECT_EQ(count(kAlphaB), 0);
    // Lv under the member at 210 + 300 + 20 = 530, from the face to 810
    EXPECT_TRUE(has_line(410, 530, 810, 530));
    g.right.inclined = 1;
    g.right.beam_angle = 5;
    draw();
    EXPECT_EQ(count(kAlphaB), 1);
    // below the top flange at 210 + px(10.7): the line and the mark 22 px out
    EXPECT_TRUE(has_line(410, 221, 430, 221));
    EXPECT_TRUE(has_text({kAlphaB, 432, 219}));
}

} // namespace

namespace {

// A vertical frame corner's end plate lies across the column's end from P0 = (410 - 80 - 300, 210 +
// 300 + 20) = (30, 530): "hpo" and "hpu" on a line 5 ticks of 10 px below it, "eo" and the pitches 3
// ticks below, without "eu"; the straight chains are not drawn.
TEST_F(Chains, TurnedPlateChain) {
    g.kind = ANSCHLUSS_KIND_FRAME;
    g.sub_kind = 2;
    g.bracket_fill = 0;
    draw();
    EXPECT_EQ(count("eu"), 0);
    EXPECT_TRUE(has_line(30, 580, 110, 580));   // hpo
    EXPECT_TRUE(has_line(410, 580, 430, 580));  // hpu over the plate's last 20 mm
    EXPECT_TRUE(has_line(30, 560, 70, 560));    // eo
    EXPECT_TRUE(has_line(70, 560, 160, 560));   // p1-2
    EXPECT_TRUE(has_line(160, 560, 250, 560));  // p2-3
    EXPECT_TRUE(has_line(30, 570, 30, 590));    // a tick across the line
    for (const char *label : {"hpo", "hpu", "eo", "p1-2", "p2-3"}) EXPECT_EQ(count(label), 1) << label;
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
