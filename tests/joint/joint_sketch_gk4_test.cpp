// The column-flange sketch (component 4): the bolt rows and their chain, the HV washer and the
// size label, a beam flange below the first row, four-bolt rows in both views, a welded side, and
// the frame through the calling protocol.
#include "joint_sketch.h"

#include "fastener.h"
#include "gk4_flange.h"
#include "plot_records_test.h"
#include "plot_stream.h"
#include "stream_capture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace {

// An end-plate side on an HE 280 A column flange: two rows 80 apart with M20 bolts.
Gk4_Record end_plate_side() {
    Gk4_Record r;
    std::memset(&r, 0, sizeof r);
    r.kind = GK4_KIND_END_PLATE;
    r.n = r.n_g = 2;
    r.t_wc = 8;
    r.column_flange.t = 13;
    r.column_flange.b = 280;
    r.s_c = 24;
    r.fastener.size = 6;
    r.fastener.d = 20;
    r.fastener.d_e = 32.95;
    r.fastener.d_s = 30;
    r.fastener.t_k = 13;
    r.fastener.t_m = 16;
    r.fastener.t_p = 4;
    r.fastener.d_p = 37;
    r.fastener.washers = 1;
    r.p[0] = 80;
    r.e2s = 50;
    r.e_fb = 40;
    r.t_ep = 15;
    r.b_ep = 200;
    r.beam_flange.t = 10;
    r.beam_flange.b = 200;
    r.bolts_per_row = 2;
    r.row_bolts[0] = r.row_bolts[1] = 2;
    return r;
}

plot_records::Records side(const Gk4_Record &r, int view = 1) {
    double w1, w2, h1, h2;
    Joint_Gk4_Sketch_Extent(&r, &w1, &w2, &h1, &h2);
    return plot_records::draw([&](FILE *f) { Joint_Gk4_Sketch(&r, f, 50, view == 1 ? w1 / 2 : w2, 0, 0.6, 0.6, view); });
}

// Positions of the texts equal to label.
std::vector<std::pair<double, double>> text_at(const plot_records::Records &rec, const std::string &label) {
    std::vector<std::pair<double, double>> out;
    for (const plot_records::Record &t : rec.with(9))
        if (t.text == label && t.values.size() >= 2) out.push_back({t.values[0], t.values[1]});
    return out;
}

int hexagons(const plot_records::Records &rec) {
    int n = 0;
    for (const plot_records::Polygon &p : rec.fills(10))
        if (p.x.size() == 6) ++n;
    return n;
}

}  // namespace

TEST(JointSketchColumnFlange, ExtentOfEndPlateAndWeldedSides) {
    Gk4_Record r = end_plate_side();
    double w1, w2, h1, h2;
    Joint_Gk4_Sketch_Extent(&r, &w1, &w2, &h1, &h2);
    const double v = std::fmax(5 * 15, 8 * 24);  // 192
    EXPECT_DOUBLE_EQ(w1, 2 * v + 24 + 13 + 15);
    EXPECT_DOUBLE_EQ(w2, 280);
    // t = 2 e_a, g = e_fb = 40, l = t_f: max(t + g - l/2 + b_fb, t + p + e_a + l/2)
    const double t = 2 * 32.95;
    EXPECT_NEAR(h1, 32.95 + std::fmax(t + 40 - 6.5 + 200, t + 80 + 32.95 + 6.5), 1e-9);
    EXPECT_DOUBLE_EQ(h1, h2);

    Gk4_Record w = r;
    w.kind = GK4_KIND_WELDED;
    w.a_b = 8;  // o_w = max(2 t_f, 2 a) = 26
    Joint_Gk4_Sketch_Extent(&w, &w1, &w2, &h1, nullptr);
    EXPECT_DOUBLE_EQ(w1, 17 * 24 + 13);
    EXPECT_DOUBLE_EQ(h1, 200 + 2 * 26);
    EXPECT_DOUBLE_EQ(w2, 280);
}

TEST(JointSketchColumnFlange, RowsChainAndSizeLabel) {
    Gk4_Record r = end_plate_side();
    const plot_records::Records two = side(r);
    const std::string label = Bolt_Size_Label(6);
    EXPECT_EQ(text_at(two, label).size(), 2u);
    EXPECT_TRUE(two.has_text("80"));
    EXPECT_TRUE(two.has_text("Ffc"));
    EXPECT_EQ(two.fills(16).size(), 1u);  // the end plate

    r.n = r.n_g = 1;
    const plot_records::Records one = side(r);
    EXPECT_EQ(text_at(one, label).size(), 1u);
    EXPECT_FALSE(one.has_text("80"));  // one row: no pitch

    // a row without bolts keeps its place in the chain but has no bolt and no label
    r = end_plate_side();
    r.row_side[1] = 2;
    const plot_records::Records gap = side(r);
    EXPECT_EQ(text_at(gap, label).size(), 1u);
    EXPECT_TRUE(gap.has_text("80"));

    // a fastener of its own dimensions has no size label
    r = end_plate_side();
    r.fastener.own_dimensions = 1;
    EXPECT_TRUE(text_at(side(r), label).empty());
}

TEST(JointSketchColumnFlange, HvWasherMovesTheLabelOut) {
    Gk4_Record r = end_plate_side();
    const auto plain = text_at(side(r), Bolt_Size_Label(6));
    r.fastener.large_wrench = 1;
    const auto hv = text_at(side(r), Bolt_Size_Label(6));
    ASSERT_EQ(plain.size(), 2u);
    ASSERT_EQ(hv.size(), 2u);
    EXPECT_NEAR(hv[0].first - plain[0].first, 4, 1e-6);  // the washer under the head, t_ws
    EXPECT_NEAR(hv[0].second, plain[0].second, 1e-6);
}

TEST(JointSketchColumnFlange, BeamFlangeBelowTheFirstRowRaisesIt) {
    Gk4_Record r = end_plate_side();
    const auto above = text_at(side(r), Bolt_Size_Label(6));
    r.e_fb = -30;
    const auto below = text_at(side(r), Bolt_Size_Label(6));
    ASSERT_FALSE(above.empty());
    ASSERT_FALSE(below.empty());
    EXPECT_NEAR(below[0].second - above[0].second, 30, 1e-6);
}

TEST(JointSketchColumnFlange, FourBoltsPerRowShowOnlyInTheFace) {
    Gk4_Record two = end_plate_side();
    Gk4_Record four = two;
    four.bolts_per_row = 4;
    four.w2 = 60;
    four.row_bolts[0] = four.row_bolts[1] = 4;
    EXPECT_EQ(side(two).raw, side(four).raw);
    EXPECT_EQ(hexagons(side(two, 2)), 4);
    EXPECT_EQ(hexagons(side(four, 2)), 8);
    // a two-bolt row of a four-bolt connection uses the inner pair when c_i = 1
    four.row_bolts[1] = 2;
    four.row_side[1] = 1;
    const plot_records::Records face = side(four, 2);
    EXPECT_EQ(hexagons(face), 6);
    EXPECT_TRUE(face.has_text("60"));  // w_2
}

TEST(JointSketchColumnFlange, WeldedSideAndProtocol) {
    Gk4_Record r = end_plate_side();
    r.kind = GK4_KIND_WELDED;
    r.a_b = 5;
    const plot_records::Records rec = side(r);
    EXPECT_TRUE(text_at(rec, Bolt_Size_Label(6)).empty());
    EXPECT_EQ(rec.fills(2).size(), 2u);  // the two fillets of the beam flange
    EXPECT_TRUE(rec.has_text("Ffc"));

    Gk4_Record e = end_plate_side();
    std::string raw;
    double S = 0;
    raw = test_support::written([&](FILE *f) { S = Joint_Draw_Component_Sketch(4, &e, f, 1, 0, 0); });
    Plot_State.stream = nullptr;
    Plot_Set_Colour_Mode(0);
    EXPECT_GT(S, 0);
    EXPECT_NE(raw.find("angegeben."), std::string::npos);
    EXPECT_EQ(Joint_Component_Sketch_View(4), 1);
}

}  // namespace BRACKET_TEST_FILE_ID
