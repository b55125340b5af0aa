// Whole connection sketches of the bracket fitted into 600 x 400 on the connection page: per
// scenario (welded, end plate, haunched, with load carrier, two-sided) the texts written with
// pxText, one text's position derived term by term with the pixel rounding, the system dots by
// colour and the height of the rectangle used.
#include "conn_sketch_bench.h"

#include "gfx_colours.h"
#include "gfx_symbols.h"
#include "plat_script.h"
#include "screen_log.h"
#include "vexowin.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

namespace {

const std::string kDeltaA = std::string("\xA3") + "a";
const std::string kAlphaV = std::string("\xBA") + "v";

// The texts written, with how often each appears.
std::map<std::string, int> text_counts() {
    std::map<std::string, int> m;
    for (const plat::Draw_Op &op : screen_test::ops_of("pxText"))
        if (!op.text.empty()) ++m[op.text];
    return m;
}

bool text_at(const std::string &text, int x, int y) {
    for (const plat::Draw_Op &op : screen_test::ops_of("pxText"))
        if (op.text == text && op.args[0] == x && op.args[1] == y) return true;
    return false;
}

int dot_count(int colour) {
    int n = 0;
    for (const plat::Draw_Op &op : screen_test::ops_of("pxMask"))
        n += op.colour == colour && op.args[2] - op.args[0] == 4;
    return n;
}

struct Scenario {
    const char *what;
    std::function<void(Anschluss_Geometry &)> set;
    std::map<std::string, int> texts;
    int blue, red;
    // the scale of the fit, and from it the used height and one text's expected position
    double s;
    int x0, height;
    std::string probe;
    std::function<std::pair<int, int>(const std::function<int(double)> &, int x_ref, int y_r)> where;
};

using Sketches = Conn_Sketch_Bench;

TEST_F(Sketches, ScenarioTable) {
    Profile_Record ipe200 = conn_sketch_fixture::i_section(200, 5.6, 100, 8.5, 12);
    Plate_Record rib;
    Plate_Clear(&rib);
    rib.t = 10, rib.b = 40, rib.l = 180;
    const std::map<std::string, int> plate_texts = {{"hpo", 1}, {"hpu", 1}, {"eo", 1}, {"p1-2", 1}, {"p2-3", 1},
                                                    {"eu", 1}, {"tp", 1}, {"Lk", 1}, {"e2", 2}, {"bp", 1},
                                                    {kDeltaA, 1}, {"ss", 1}};
    auto with = [](std::map<std::string, int> m, const std::map<std::string, int> &more) {
        for (const auto &[k, v] : more) m[k] += v;
        return m;
    };
    // the end plate's text "tp": 20 px left of the plate's inner face, 18 below the plate's chain
    auto tp = [](const std::function<int(double)> &px, int x_ref, int y_r) {
        return std::pair<int, int>{x_ref - 20, y_r + px(300) + px(20) + 18};
    };
    const Scenario scenarios[] = {
        // H = 150 + 300 + 150 + 4 sqrt 2 = 605.66 mm against W = 1000: the width governs
        {"welded", [](Anschluss_Geometry &g) { g.right.connection_type = ANSCHLUSS_WELDED; },
         {{kDeltaA, 1}, {"ss", 1}}, 2, 1, 580.0 / 1000, 0, 0, kDeltaA,
         [](const std::function<int(double)> &px, int x_ref, int y_r) {
             // the load's distance from the face at x_ref to x_ref + px(200), its label centred 2 above
             return std::pair<int, int>{(2 * x_ref + px(200)) / 2 - 6, y_r - 30 - 2};
         }},
        // the worked example: W = 1020 mm in 580 px less the 40 px of the row chain's ticks and
        // labels between the member's free end and the face view; the width governs
        {"end plate", [](Anschluss_Geometry &) {}, plate_texts, 2, 1, 540.0 / 1020, 0, 0, "tp", tp},
        {"haunched", [](Anschluss_Geometry &g) {
             g.right.haunched = 1;
             g.right.haunch_angle = 20;
         },
         with(plate_texts, {{kAlphaV, 1}}), 2, 1, 540.0 / 1020, 0, 0, "tp", tp},
        {"with carrier", [&](Anschluss_Geometry &) { Sketch_Set_View(0, 200, 0, &ipe200, &rib, 60, 0); },
         with(plate_texts, {{"FEd", 1}, {"HEd", 1}}), 2, 1, 540.0 / 1020, 0, 0, "tp", tp},
        // W = 300 + 420 + 300 + 420 + 300 = 1740 mm in 600 - 20 px less the row chains between the
        // members' free ends and the face views (40 px on the right, the ticks' 41 px on the left,
        // where the drawing starts): the width governs. The face views' widths stand below the
        // plates, which end 150 mm above the drawing's bottom: their rows reach 35 + 10 + 4 px and
        // the labels' 11 px above the baseline below a plate, px(700) + 20 + 60 - 43 = 238
        {"two-sided", [](Anschluss_Geometry &g) {
             g.sides = ANSCHLUSS_SIDES_BOTH;
             Sketch_Set_Screen_Colours(0, 2);
         },
         {{"hpo", 2}, {"hpu", 2}, {"eo", 2}, {"p1-2", 2}, {"p2-3", 2}, {"eu", 2}, {"tp", 2}, {"Lk", 2},
          {"e2", 4}, {"bp", 2}, {kDeltaA, 2}, {"ss", 2}},
         4, 2, 499.0 / 1740, 41, 238, "tp", tp},
    };
    for (const Scenario &k : scenarios) {
        SetUp();
        k.set(g);
        const int used = fitted();
        const auto px = [&](double v) { return Gfx_Round_Pixel(k.s * v); };
        // fitted by the width the bottom edge moves up to the drawing's height plus the margins
        const int height = k.height ? k.height : px(k.what == std::string("welded") ? 605.656854 : 700) + 20;
        EXPECT_EQ(used, height) << k.what;
        EXPECT_EQ(text_counts(), k.texts) << k.what;
        EXPECT_EQ(dot_count(Screen_Colours.blue), k.blue) << k.what;
        EXPECT_EQ(dot_count(Screen_Colours.red), k.red) << k.what;
        // the reference point: the column's right face after the left reach, the member's top edge
        // below the top reach of 230 mm (150 mm for the welded side)
        const double A = k.what == std::string("two-sided") ? 300 + 420 + 300 : 300,
                     T = k.what == std::string("welded") ? 150 : 230;
        const int x_ref = k.x0 + 10 + px(A), y_r = 10 + px(T);
        const auto [x, y] = k.where(px, x_ref, y_r);
        EXPECT_TRUE(text_at(k.probe, x, y)) << k.what << " " << k.probe << " at " << x << ", " << y;
        // no "none" colour reaches the window library, and style and colour are the caller's again
        for (const plat::Draw_Op &op : screen_test::ops_of("pxFgc")) EXPECT_GE(op.args[0], 0) << k.what;
        EXPECT_EQ(screen_test::ops_of("pxSLn").back().args[0], 0) << k.what;
        EXPECT_EQ(screen_test::current_colour(), screen_test::kCaller) << k.what;
    }
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
