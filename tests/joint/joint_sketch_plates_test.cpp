// The plate and bolt sketches (components 9 to 12): which items are drawn (hole, arrows, labels,
// default columns), the lengths that decide the extent, and the views no caller uses.
#include "joint_sketch.h"

#include "fastener.h"
#include "gk10_tension.h"
#include "gk11_shear.h"
#include "gk12_bearing.h"
#include "gk9_plate.h"
#include "plot_records_test.h"
#include "plot_stream.h"
#include "stream_capture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include <cstring>
#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace {

template <class R> R zeroed() {
    R r;
    std::memset(&r, 0, sizeof r);
    return r;
}

void m20(Fastener_Record *f) {
    f->size = 6;
    f->d = 20;
    f->dd = 2;
    f->d_e = 32.95;
    f->d_s = 30;
    f->t_k = 13;
    f->t_m = 16;
    f->t_p = 4;
    f->d_p = 37;
    f->washers = 1;
}

int count_text(const plot_records::Records &rec, const std::string &t) {
    int n = 0;
    for (const std::string &s : rec.texts()) n += s == t;
    return n;
}

template <class R, class D> plot_records::Records drawn(const R &r, D draw, double x0, int view) {
    return plot_records::draw([&](FILE *f) { draw(&r, f, 20, x0, 0, 0.6, 0.6, view); });
}

}  // namespace

TEST(JointSketchPlate, PlateLengthHoleAndForces) {
    Gk9_Record r = zeroed<Gk9_Record>();
    r.t = 20;
    r.b = 300;
    r.tension = 1;
    r.b_net = 300;
    double w1, h1, h2;
    Joint_Gk9_Sketch_Extent(&r, &w1, nullptr, &h1, &h2);
    EXPECT_DOUBLE_EQ(w1, 600);  // l 0: drawn 2 b long
    EXPECT_DOUBLE_EQ(h1, 300);
    plot_records::Records rec = drawn(r, Joint_Gk9_Sketch, 300, 1);
    EXPECT_EQ(count_text(rec, "Ft"), 2);
    EXPECT_EQ(count_text(rec, "Blechdicke 20.0 mm"), 1);
    EXPECT_TRUE(rec.fills(1).empty());  // b_net = b: no hole
    r.b_net = 260;
    rec = drawn(r, Joint_Gk9_Sketch, 300, 1);
    EXPECT_EQ(rec.fills(1).size(), 1u);  // the white hole
    EXPECT_EQ(count_text(rec, "130"), 2);  // the two remaining widths

    // class 4 in compression alone: nothing in view 1, the effective band in view 2
    Gk9_Record c = zeroed<Gk9_Record>();
    c.t = 10;
    c.b = 300;
    c.l = 500;
    c.compression = 1;
    c.section_class = 4;
    c.b_eff = 180;
    Joint_Gk9_Sketch_Extent(&c, nullptr, nullptr, nullptr, &h2);
    EXPECT_DOUBLE_EQ(h2, 180);
    EXPECT_TRUE(drawn(c, Joint_Gk9_Sketch, 250, 1).with(1).empty());
    const plot_records::Records band = drawn(c, Joint_Gk9_Sketch, 500, 2);
    EXPECT_EQ(count_text(band, "Fc"), 2);
    EXPECT_EQ(count_text(band, "180"), 1);
}

TEST(JointSketchPlate, BoltInTensionAndInShear) {
    Gk10_Record t = zeroed<Gk10_Record>();
    m20(&t.fastener);
    double w1, h1;
    Joint_Gk10_Sketch_Extent(&t, &w1, nullptr, &h1, nullptr);
    EXPECT_DOUBLE_EQ(w1, 4 * 37);
    EXPECT_DOUBLE_EQ(h1, 4.15 * 20 + 8 + 1.5 * 13 + 16);
    EXPECT_EQ(count_text(drawn(t, Joint_Gk10_Sketch, 74, 1), "Ft"), 2);
    Gk11_Record s = zeroed<Gk11_Record>();
    m20(&s.fastener);
    Joint_Gk11_Sketch_Extent(&s, nullptr, nullptr, &h1, nullptr);
    EXPECT_DOUBLE_EQ(h1, 2.15 * 20 + 8 + 1.5 * 13 + 16);
    EXPECT_EQ(count_text(drawn(s, Joint_Gk11_Sketch, 74, 1), "Fv"), 2);
    // no washer diameter: nothing at all
    t.fastener.d_p = s.fastener.d_p = 0.02;
    EXPECT_TRUE(drawn(t, Joint_Gk10_Sketch, 74, 1).texts().empty());
    EXPECT_TRUE(drawn(s, Joint_Gk11_Sketch, 74, 1).texts().empty());
}

TEST(JointSketchPlate, BoltGroupInBearing) {
    auto group = [](int n1, int n2, double p1, double p2) {
        Gk12_Record r = zeroed<Gk12_Record>();
        m20(&r.fastener);
        r.plate.t = 10;
        r.t_p = 12;
        r.n_s1 = n1;
        r.n_s2 = n2;
        r.e1 = 40;
        r.e2 = 40;
        r.p1 = p1;
        r.p2 = p2;
        r.shear_planes = 1;
        return r;
    };
    auto plan = [](const Gk12_Record &r) {
        double w2;
        Joint_Gk12_Sketch_Extent(&r, nullptr, &w2, nullptr, nullptr);
        return plot_records::draw([&](FILE *f) { Joint_Gk12_Sketch(&r, f, 20, w2 + 12, 0, 0.6, 0.6, 2); });
    };
    auto hexagons = [](const plot_records::Records &rec) {
        int n = 0;
        for (const plot_records::Polygon &p : rec.fills(10))
            if (p.x.size() == 6) ++n;
        return n;
    };
    // one bolt: one arrow "Fb", no pitch
    const plot_records::Records one = plan(group(1, 1, 0, 0));
    EXPECT_EQ(hexagons(one), 1);
    EXPECT_EQ(count_text(one, "Fb"), 1);
    double w2, h2;
    Gk12_Record single = group(1, 1, 0, 0);
    Joint_Gk12_Sketch_Extent(&single, nullptr, &w2, nullptr, &h2);
    EXPECT_DOUBLE_EQ(w2, 40 + 100);  // e_1 + 5 d
    EXPECT_DOUBLE_EQ(h2, 80);
    // 2 x 3 bolts: "Fb/6" on each of the three rows
    const plot_records::Records six = plan(group(2, 3, 70, 60));
    EXPECT_EQ(hexagons(six), 6);
    EXPECT_EQ(count_text(six, "Fb/6"), 3);
    EXPECT_EQ(count_text(six, "70"), 1);
    EXPECT_EQ(count_text(six, "60"), 2);
    // n_1 = 1 with p_1 given: two columns, the second drawn as not existing (mode 1)
    const Gk12_Record shown = group(1, 1, 70, 0);
    const plot_records::Records two = plan(shown);
    EXPECT_EQ(hexagons(two), 2);
    EXPECT_EQ(count_text(two, "Fb"), 1);
    // no row in the record: plates and bolts of a default row, no arrows
    const plot_records::Records none = plan(group(1, 0, 0, 0));
    EXPECT_EQ(hexagons(none), 1);
    EXPECT_EQ(count_text(none, "Fb"), 0);
    // the protocol keeps 0.6 cm left of the plan and reserves the bottom margin
    std::string raw;
    double S = 0;
    Gk12_Record g6 = group(2, 3, 70, 60);
    raw = test_support::written([&](FILE *f) {
        S = Joint_Draw_Component_Sketch(12, &g6, f, Joint_Component_Sketch_View(12), 0,
                                        Joint_Component_Sketch_Bottom(12));
    });
    Plot_State.stream = nullptr;
    Plot_Set_Colour_Mode(0);
    EXPECT_GT(S, 0);
    EXPECT_NE(raw.find("Fb/6"), std::string::npos);
    // the joint's view turns the plan a quarter, as its end plates are drawn: 2 rows 70 apart one
    // above the other, 3 bolts 60 apart side by side, the forces below the first row
    const Gk12_Record turned = group(2, 3, 70, 60);
    const plot_records::Records up = plot_records::draw([&](FILE *f) { Joint_Gk12_Sketch(&turned, f, 20, 0, 0, 0.6, 0.6, 3); });
    std::vector<double> xs, ys;
    for (const plot_records::Polygon &p : up.fills(10)) {
        if (p.x.size() != 6) continue;
        const double cx = (p.x[0] + p.x[3]) / 2, cy = (p.y[0] + p.y[3]) / 2;
        if (std::none_of(xs.begin(), xs.end(), [&](double v) { return std::fabs(v - cx) < 0.5; })) xs.push_back(cx);
        if (std::none_of(ys.begin(), ys.end(), [&](double v) { return std::fabs(v - cy) < 0.5; })) ys.push_back(cy);
    }
    std::sort(xs.begin(), xs.end());
    std::sort(ys.begin(), ys.end());
    ASSERT_EQ(xs.size(), 3u);
    ASSERT_EQ(ys.size(), 2u);
    EXPECT_NEAR(xs[1] - xs[0], 60, 1e-6);
    EXPECT_NEAR(ys[1] - ys[0], 70, 1e-6);
    EXPECT_EQ(count_text(up, "Fb/6"), 3);
    EXPECT_EQ(count_text(up, "70"), 1);
    EXPECT_EQ(count_text(up, "60"), 2);
    EXPECT_EQ(Joint_Component_Sketch_View(12), 3);
    // the section through the first row, which no caller asks for
    Gk12_Record sec = group(2, 1, 70, 0);
    double w1;
    Joint_Gk12_Sketch_Extent(&sec, &w1, nullptr, nullptr, nullptr);
    const plot_records::Records cut = plot_records::draw([&](FILE *f) { Joint_Gk12_Sketch(&sec, f, 20, w1, 0, 0.6, 0.6, 1); });
    EXPECT_EQ(count_text(cut, "70"), 1);
    EXPECT_EQ(count_text(cut, "40"), 1);
}

}  // namespace BRACKET_TEST_FILE_ID
