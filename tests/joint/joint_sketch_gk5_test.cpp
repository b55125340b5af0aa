// The end-plate sketch (component 5): extents, the welds of the flanges by the projection, the
// row chain and arrows, a beam without lower flange, and the face with four-bolt rows.
#include "joint_sketch.h"

#include "fastener.h"
#include "gk5_endplate.h"
#include "plot_records_test.h"
#include "plot_stream.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace {

// An extended end plate 20 x 200 x 400 on an IPE 300 (flanges 10.7, web 7.1) with two rows.
Gk5_Record end_plate() {
    Gk5_Record r;
    std::memset(&r, 0, sizeof r);
    r.plate.t = 20;
    r.plate.b = 200;
    r.plate.l = 400;
    r.n = 2;
    r.fastener.size = 6;
    r.fastener.d = 20;
    r.fastener.d_e = 32.95;
    r.fastener.d_s = 30;
    r.fastener.t_k = 13;
    r.fastener.t_m = 16;
    r.fastener.t_p = 4;
    r.fastener.d_p = 37;
    r.e1 = 40;
    r.p[0] = 90;
    r.e2 = 50;
    r.h_b = 300;
    r.t_fb = r.t_fb2 = 10.7;
    r.t_wb = 7.1;
    r.a_f = r.a_f2 = 6;
    r.a_w = 4;
    r.h_p = 80;
    r.b_fc = 280;
    r.t_fc = 13;
    r.bolts_per_row = 2;
    r.b_fb = 150;
    r.row_bolts[0] = r.row_bolts[1] = 2;
    return r;
}

plot_records::Records view(const Gk5_Record &r, int v) {
    double w1, w2;
    Joint_Gk5_Sketch_Extent(&r, &w1, &w2, nullptr, nullptr);
    return plot_records::draw([&](FILE *f) { Joint_Gk5_Sketch(&r, f, 50, v == 1 ? w1 / 2 : w2, 0, 0.6, 0.6, v); });
}

int count_text(const plot_records::Records &rec, const std::string &t) {
    int n = 0;
    for (const std::string &s : rec.texts()) n += s == t;
    return n;
}

int hexagons(const plot_records::Records &rec) {
    int n = 0;
    for (const plot_records::Polygon &p : rec.fills(10))
        if (p.x.size() == 6) ++n;
    return n;
}

}  // namespace

TEST(JointSketchEndPlate, Extents) {
    Gk5_Record r = end_plate();
    double w1, w2, h1, h2;
    Joint_Gk5_Sketch_Extent(&r, &w1, &w2, &h1, &h2);
    EXPECT_DOUBLE_EQ(w1, 20 + 13 + 1.7 * 280);
    EXPECT_DOUBLE_EQ(w2, 280);
    EXPECT_DOUBLE_EQ(h1, 400 + 2 * 32.95);  // max(h_b + h_x, h_p) + 2 e_a
    EXPECT_DOUBLE_EQ(h2, h1);
    r.t_fc = 0;  // the column flange counts 0.05 B
    Joint_Gk5_Sketch_Extent(&r, &w1, nullptr, nullptr, nullptr);
    EXPECT_DOUBLE_EQ(w1, 20 + 0.05 * 280 + 1.7 * 280);
    r.plate.b = r.b_fc = r.b_fb = 0;
    Joint_Gk5_Sketch_Extent(&r, &w1, &w2, nullptr, nullptr);
    EXPECT_DOUBLE_EQ(w1, 20);
    EXPECT_DOUBLE_EQ(w2, 0);
    EXPECT_EQ(view(r, 2).raw, plot_records::draw([](FILE *) {}).raw);  // the empty front view
}

TEST(JointSketchEndPlate, SideViewWeldsChainAndForces) {
    Gk5_Record r = end_plate();
    const plot_records::Records rec = view(r, 1);
    EXPECT_EQ(count_text(rec, "Fep"), 1);
    EXPECT_EQ(count_text(rec, Bolt_Size_Label(6)), 2);
    EXPECT_EQ(count_text(rec, "90"), 1);   // p_1
    EXPECT_EQ(count_text(rec, "40"), 1);   // e_1
    EXPECT_EQ(count_text(rec, "a6"), 2);   // upper flange (open mark above) and lower flange
    EXPECT_EQ(count_text(rec, "a4"), 1);   // web
    EXPECT_EQ(rec.fills(16).size(), 1u);   // the end plate

    // a butt-welded upper flange draws no weld
    Gk5_Record butt = r;
    butt.a_f = butt.t_fb;
    EXPECT_EQ(count_text(view(butt, 1), "a6"), 1);
    EXPECT_EQ(count_text(view(butt, 1), "a4"), 1);

    // one row: only e_1 in the chain
    Gk5_Record one = r;
    one.n = 1;
    const plot_records::Records o = view(one, 1);
    EXPECT_EQ(count_text(o, "90"), 0);
    EXPECT_EQ(count_text(o, Bolt_Size_Label(6)), 1);
}

TEST(JointSketchEndPlate, NoLowerFlangeAndNegativeProjection) {
    Gk5_Record r = end_plate();
    r.t_fb2 = 0;
    const plot_records::Records rec = view(r, 1);
    EXPECT_EQ(count_text(rec, "a6"), 1);  // no lower weld
    // flanges edge-on (6, 34): the column flange and the upper beam flange only
    int flanges = 0;
    for (const plot_records::Polygon &p : rec.fills(6)) flanges += p.fill == 34;
    EXPECT_EQ(flanges, 2);

    // a plate ending 20 short of the flange face moves the upper weld to the plate's end
    Gk5_Record neg = end_plate();
    neg.h_p = -20;
    const plot_records::Records n = view(neg, 1);
    EXPECT_EQ(count_text(n, "a6"), 2);
}

TEST(JointSketchEndPlate, FaceViewBoltsAndBeamSection) {
    Gk5_Record r = end_plate();
    r.bolts_per_row = 4;
    r.w2 = 40;
    r.row_bolts[0] = 4;
    r.row_bolts[1] = 2;
    r.row_side[1] = 1;
    const plot_records::Records face = view(r, 2);
    EXPECT_EQ(hexagons(face), 6);
    EXPECT_EQ(count_text(face, "400"), 1);  // h_p
    EXPECT_EQ(count_text(face, "300"), 1);  // h_b
    EXPECT_EQ(count_text(face, "80"), 1);   // the projection
    // the side view draws every row once
    EXPECT_EQ(count_text(view(r, 1), Bolt_Size_Label(6)), 2);
}

}  // namespace BRACKET_TEST_FILE_ID
