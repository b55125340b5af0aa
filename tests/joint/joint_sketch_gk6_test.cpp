// The flange-cleat sketch (component 6): the extent, the thickness and bolt-position dimensions
// that the record's values switch, the radius mark of a rolled angle and the size label.
#include "joint_sketch.h"

#include "fastener.h"
#include "gk6_cleat.h"
#include "plot_records_test.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace {

// An angle 100 x 100 x 10 (root 12), 200 long across the beam, on a column flange 13 thick.
Gk6_Record cleat() {
    Gk6_Record r;
    std::memset(&r, 0, sizeof r);
    r.t_1a = r.t_2a = 10;
    r.l_1a = 100;
    r.r_a = 12;
    r.b_a = 200;
    r.g_a = 15;
    r.t_fc = 13;
    r.e_1 = 45;
    r.fastener.size = 6;
    r.fastener.d = 20;
    r.fastener.d_e = 32.95;
    r.fastener.t_k = 13;
    r.fastener.t_m = 16;
    r.fastener.t_p = 4;
    r.fastener.d_p = 37;
    return r;
}

plot_records::Records side(const Gk6_Record &r, int view = 1) {
    double w1, w2;
    Joint_Gk6_Sketch_Extent(&r, &w1, &w2, nullptr, nullptr);
    return plot_records::draw([&](FILE *f) { Joint_Gk6_Sketch(&r, f, 20, view == 1 ? w1 / 2 : w2, 0, 0.6, 0.6, view); });
}

int count_text(const plot_records::Records &rec, const std::string &t) {
    int n = 0;
    for (const std::string &s : rec.texts()) n += s == t;
    return n;
}

}  // namespace

TEST(JointSketchCleat, ExtentAndDimensions) {
    Gk6_Record r = cleat();
    double w1, w2, h1;
    Joint_Gk6_Sketch_Extent(&r, &w1, &w2, &h1, nullptr);
    const double u = 0.1 * 210, h_s = 150;
    EXPECT_DOUBLE_EQ(w1, 13 + h_s + 5 * u + 15 + 32.95);
    EXPECT_DOUBLE_EQ(w2, 210);
    EXPECT_DOUBLE_EQ(h1, 32.95 + 100 + 100);
    const plot_records::Records rec = side(r);
    EXPECT_EQ(count_text(rec, "13"), 1);  // t_fc
    EXPECT_EQ(count_text(rec, "45"), 1);  // e_x
    EXPECT_EQ(count_text(rec, "15"), 1);  // the gap
    EXPECT_EQ(count_text(rec, "Fa"), 1);
    EXPECT_EQ(count_text(rec, "r12"), 1);
    EXPECT_EQ(count_text(rec, Bolt_Size_Label(6)), 1);
}

TEST(JointSketchCleat, SwitchedItems) {
    Gk6_Record r = cleat();
    r.t_fc = 0;  // drawn 0.05 (b_a + t_1) thick, not dimensioned
    r.e_1 = 0.05;
    r.fastener.own_dimensions = 1;
    r.r_a = 0;
    const plot_records::Records rec = side(r);
    EXPECT_EQ(count_text(rec, "13"), 0);
    EXPECT_EQ(count_text(rec, "45"), 0);
    EXPECT_EQ(count_text(rec, Bolt_Size_Label(6)), 0);
    EXPECT_EQ(count_text(rec, "r12"), 0);
    bool thin_flange = false;
    for (const plot_records::Polygon &p : rec.fills(6))
        if (p.fill == 34 && std::abs(p.width() - 10.5) < 1e-6) thin_flange = true;
    EXPECT_TRUE(thin_flange);
    // the front, which no caller asks for: the column leg and its two bolts
    int hexagons = 0;
    for (const plot_records::Polygon &p : side(cleat(), 2).fills(10)) hexagons += p.x.size() == 6;
    EXPECT_EQ(hexagons, 2);
}

}  // namespace BRACKET_TEST_FILE_ID
