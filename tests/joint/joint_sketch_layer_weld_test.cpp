// The separation-layer and weld sketches (components 15 and 19): which dimensions the number of
// bolt rows leaves, the reference lines, and the weld geometry that decides the extent.
#include "joint_sketch.h"

#include "fastener.h"
#include "gk15_layer.h"
#include "gk19_weld.h"
#include "plot_records_test.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace {

Gk15_Record layer(int rows) {
    Gk15_Record r;
    std::memset(&r, 0, sizeof r);
    r.layer.t = 30;
    r.layer.l = 400;
    r.h_b = 300;
    r.t_fb = 11;
    r.z_sb = 140;
    r.z_se = 170;
    r.rows = rows;
    for (int i = 0; i < rows; ++i) r.z_r[i] = -120 + 60 * i;
    r.fastener.size = 6;
    r.fastener.d = 20;
    r.fastener.d_e = 32.95;
    r.fastener.t_k = 13;
    r.fastener.t_m = 16;
    r.fastener.t_p = 4;
    r.fastener.d_p = 37;
    r.t_p = 20;
    r.u_e = 25;
    return r;
}

plot_records::Records sketch15(const Gk15_Record &r) {
    double w1;
    Joint_Gk15_Sketch_Extent(&r, &w1, nullptr, nullptr, nullptr);
    return plot_records::draw([&](FILE *f) { Joint_Gk15_Sketch(&r, f, 50, w1 / 2, 0, 0.6, 0.6, 1); });
}

int count_text(const plot_records::Records &rec, const std::string &t) {
    int n = 0;
    for (const std::string &s : rec.texts()) n += s == t;
    return n;
}

}  // namespace

TEST(JointSketchLayer, DimensionsByRowCount) {
    Gk15_Record r = layer(3);
    double w1, h1;
    Joint_Gk15_Sketch_Extent(&r, &w1, nullptr, &h1, nullptr);
    EXPECT_DOUBLE_EQ(w1, 40 + 30 + 2 * 200);
    EXPECT_DOUBLE_EQ(h1, 450);
    const plot_records::Records three = sketch15(r);
    EXPECT_EQ(count_text(three, "300"), 1);  // h_b
    EXPECT_EQ(count_text(three, "400"), 1);  // l_e
    EXPECT_EQ(count_text(three, "Fc"), 2);
    const plot_records::Records four = sketch15(layer(4));
    EXPECT_EQ(count_text(four, "300"), 0);
    EXPECT_EQ(count_text(four, "400"), 1);
    const plot_records::Records five = sketch15(layer(5));
    EXPECT_EQ(count_text(five, "300"), 0);
    EXPECT_EQ(count_text(five, "400"), 0);
    // the middle of the layer is marked only when it differs from the reference line
    EXPECT_EQ(count_text(three, "30"), 3);  // the layer, layer end to flange face, and 200 - 170
    Gk15_Record mid = layer(3);
    mid.z_se = 200.5;
    EXPECT_EQ(count_text(sketch15(mid), "30"), 1);
}

TEST(JointSketchWeld, GeometryDecidesTheExtent) {
    Gk19_Record r;
    std::memset(&r, 0, sizeof r);
    r.weld.kind = WELD_BUTT;
    r.weld.a = 10;
    r.plate1.t = 10;
    r.plate2.t = 20;
    double w1, h1;
    Joint_Gk19_Sketch_Extent(&r, &w1, nullptr, &h1, nullptr);
    EXPECT_DOUBLE_EQ(w1, 60);
    EXPECT_DOUBLE_EQ(h1, 20);
    // a T-joint fillet weld a 5 at 90 degrees: S_2 = t_2, G = |cot 90| ~ 0, M = max(1.2 a K, 1.5 t_1)
    r.weld.kind = WELD_FILLET;
    r.weld.a = 5;
    r.weld.angle = 90;
    Joint_Gk19_Sketch_Extent(&r, &w1, nullptr, &h1, nullptr);
    EXPECT_NEAR(w1, 20 + 2 * 15, 1e-9);
    EXPECT_NEAR(h1, 10 + 15, 1e-9);
    const plot_records::Records none = plot_records::draw([&](FILE *f) { Joint_Gk19_Sketch(&r, f, 10, w1 / 2, 0, 0.6, 0.6, 1); });
    EXPECT_EQ(none.raw.find("lw ="), std::string::npos);
    r.weld.l_w = 150;
    const plot_records::Records rec = plot_records::draw([&](FILE *f) { Joint_Gk19_Sketch(&r, f, 10, w1 / 2, 0, 0.6, 0.6, 1); });
    EXPECT_EQ(count_text(rec, "lw = 150.0 mm"), 1);
}

}  // namespace BRACKET_TEST_FILE_ID
