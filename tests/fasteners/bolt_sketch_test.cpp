// Fastener side and plan views and the bolted connection sketch, read back from their plot records.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "bolt_connection_test_util.h"
#include "bolt_sketch.h"
#include "plat_cp850.h"
#include "plot_records_test.h"
#include "stream_capture.h"

namespace BRACKET_TEST_FILE_ID {

using plot_records::Polygon;
using plot_records::Records;

namespace {

enum { GREEN = 10, RED = 4, BROWN = 13 };

Fastener_Record m20(int kind = BOLT_KIND_BOLT) { return bolt_test::connection(6, 5, kind).fastener; }

Records side_view(const Fastener_Record &f, double t1 = 10, double t2 = 10, double t3 = 0, double t4 = 0) {
    return plot_records::draw([&](FILE *list) { BoltChk_Draw_Fastener(list, 10, 0, 0, &f, t1, t2, t3, t4, 0); });
}

// The green polygons as wide as the hexagon across corners: heads and nuts seen from the side;
// `scale` is cm per mm of a connection sketch.
int hexagons(const Records &r, const Fastener_Record &f, double scale = 1) {
    int n = 0;
    for (const Polygon &p : r.fills(GREEN))
        if (p.x.size() == 8 && std::fabs(p.width() - f.d_e * scale) < 1e-4) ++n;
    return n;
}

// Index of the first record with the code and first value at or after `from`, or -1.
int find(const Records &r, int code, double value, size_t from = 0) {
    for (size_t i = from; i < r.all.size(); ++i)
        if (r.all[i].code == code && !r.all[i].values.empty() && r.all[i].values[0] == value)
            return static_cast<int>(i);
    return -1;
}

}  // namespace

TEST(BoltSketch, LabelSwitchChoosesPenAndSizeLabel) {
    const Fastener_Record f = m20();
    ASSERT_EQ(BoltChk_Set_Sketch_Labels(1), 1);
    const Records on = side_view(f);
    ASSERT_TRUE(on.has_text("M20 "));
    // font 7 for the label, back to 9 after it; outlines thick, the routine ends thin
    int label = -1;
    for (size_t i = 0; i < on.all.size(); ++i)
        if (on.all[i].text == "M20 ") label = static_cast<int>(i);
    const int f7 = find(on, 7, 7), f9 = find(on, 7, 9, label);
    EXPECT_TRUE(f7 >= 0 && f7 < label);
    EXPECT_GT(f9, label);
    EXPECT_EQ(on.all[find(on, 4, 2)].code, 4);
    EXPECT_EQ(on.with(4).back().values[0], 1);
    EXPECT_EQ(hexagons(on, f), 2);  // head and nut

    EXPECT_EQ(BoltChk_Set_Sketch_Labels(0), 0);
    const Records off = side_view(f);
    BoltChk_Set_Sketch_Labels(1);
    EXPECT_TRUE(off.texts().empty());
    EXPECT_TRUE(off.with(7).empty());
    EXPECT_EQ(off.count(4, 2), 0);
    EXPECT_GT(off.count(4, 1), 0);

    Fastener_Record own = f;
    own.own_dimensions = 1;
    EXPECT_TRUE(side_view(own).texts().empty());
}

TEST(BoltSketch, PinSpansThePlatesWithChamferedEnds) {
    Fastener_Record f = bolt_test::worked_pin().fastener;
    f.pin_d = 30;
    const Records r = side_view(f, 20, 10, 0, 0);
    const std::vector<Polygon> body = r.fills(GREEN);
    ASSERT_EQ(body.size(), 1u);
    ASSERT_EQ(body[0].x.size(), 8u);
    EXPECT_NEAR(body[0].height(), 70 + 2 * 4.5, 1e-5);
    EXPECT_NEAR(body[0].min_y(), -35 - 4.5, 1e-5);  // centred on the reference plane
    EXPECT_NEAR(body[0].width(), 30, 1e-5);
    EXPECT_TRUE(r.texts().size() >= 2);            // pin and hole diameters, no size label
    EXPECT_FALSE(r.has_text("M20 "));
}

TEST(BoltSketch, WashersCountersinksTappedHolesAndAnchors) {
    const double t1 = 10, t2 = 12;
    {
        Fastener_Record f = m20();
        f.washers = 1;
        const Records r = side_view(f, t1, t2);
        const std::vector<Polygon> w = r.fills(RED);
        ASSERT_EQ(w.size(), 1u);
        EXPECT_NEAR(w[0].min_y(), t2, 1e-5);  // under the nut only
        EXPECT_NEAR(w[0].height(), f.t_p, 1e-5);
        const Records plan =
            plot_records::draw([&](FILE *list) { BoltChk_Draw_Fastener_Plan(list, 10, 0, 0, &f, 1); });
        EXPECT_TRUE(plan.fills(BROWN).empty());
        f.washers = 2;
        EXPECT_EQ(side_view(f, t1, t2).fills(RED).size(), 2u);
        const Records plan2 =
            plot_records::draw([&](FILE *list) { BoltChk_Draw_Fastener_Plan(list, 10, 0, 0, &f, 1); });
        EXPECT_EQ(plot_records::parse(plan2.raw).count(38, 2), 1);  // the hidden shank circle
    }
    {
        Fastener_Record f = m20();
        f.washers = 2;
        f.countersunk = 1;
        f.tks = f.tms = 5;
        f.dms = 36;
        const Records r = side_view(f, t1, t2);
        EXPECT_TRUE(r.fills(RED).empty());
        EXPECT_EQ(hexagons(r, f), 0);
        int cones = 0;
        for (const Polygon &p : r.fills(GREEN))
            if (p.x.size() == 4 && std::fabs(p.width() - 36) < 1e-5 && std::fabs(p.height() - 5) < 1e-5) ++cones;
        EXPECT_EQ(cones, 2);
        // the shank ends flush with plate 2, without chamfer
        EXPECT_NEAR(r.fills(GREEN)[0].max_y(), t2, 1e-5);
    }
    {
        Fastener_Record f = m20();
        f.threaded_hole = 1;
        f.le = 8;
        const Records r = side_view(f, t1, t2);
        EXPECT_EQ(hexagons(r, f), 1);  // the head, no nut
        EXPECT_TRUE(r.fills(RED).empty());
        EXPECT_NEAR(r.fills(GREEN)[0].max_y(), 8, 1e-5);  // the tip at the thread depth
    }
    {
        Fastener_Record f = m20(BOLT_KIND_ANCHOR);
        f.threaded_hole = 0;
        f.washers = 1;
        const Records r = side_view(f, t1, t2);
        EXPECT_EQ(hexagons(r, f), 2);  // a nut at each end
        const Polygon shank = r.fills(GREEN)[0];
        EXPECT_NEAR(shank.min_y(), -t1 - 1.5 * f.t_k - 0.15 * f.d, 1e-5);  // longer below, chamfered
    }
}

TEST(BoltSketch, UnknownKindDrawsNothing) {
    Fastener_Record f = m20();
    f.kind = 5;
    int back = 0;
    const std::string raw = test_support::written([&](FILE *list) {
        Plot_State.stream = list;
        back = BoltChk_Draw_Fastener(list, 10, 0, 0, &f, 10, 10, 0, 0, 0);
        Plot_State.stream = nullptr;
    });
    EXPECT_EQ(back, 5);
    EXPECT_TRUE(raw.empty());
}

namespace {

Records connection_sketch(const Bolted_Connection_Record &r, double n) {
    return plot_records::parse(
        test_support::written([&](FILE *list) { BoltChk_Sketch_Connection(&r, list, n); }));
}

}  // namespace

TEST(BoltSketch, ConnectionSketchScaleCaptionAndEnd) {
    Bolted_Connection_Record r = bolt_test::connection();
    bolt_test::set_distances(r);
    const Records given = connection_sketch(r, 10);
    ASSERT_FALSE(given.raw.empty());
    EXPECT_EQ(given.raw.rfind("#SHOWGRAFIC\n", 0), 0u);
    EXPECT_TRUE(given.has_text("Maßstab 1:10.0"_cp));
    const std::string tail = " -1\n#SETYPOS\n1 -0.5\n";
    EXPECT_EQ(given.raw.substr(given.raw.size() - tail.size()), tail);

    const Records fitted = connection_sketch(r, 0);
    for (const std::string &t : fitted.texts()) EXPECT_EQ(t.find("1:"), std::string::npos) << t;
    double w = 0, h = 0;
    plot_records::block_size(fitted, &w, &h);
    // the extent with a centimetre of margin on each side fits the 16 x 22 cm field
    EXPECT_GT(w, 2);
    EXPECT_LE(w, 16.0 + 1e-5);
    EXPECT_LE(h, 22.0 + 1e-5);
}

TEST(BoltSketch, ConnectionSketchFastenersAndPitch) {
    Bolted_Connection_Record r = bolt_test::connection();
    bolt_test::set_distances(r, 50, 70);
    r.shear_category = BOLTCONN_CAT_A;
    const Records two = connection_sketch(r, 10);
    EXPECT_EQ(hexagons(two, r.fastener, 0.01), 4);
    int labels = 0;
    for (const std::string &t : two.texts()) labels += t == "M20 ";
    EXPECT_EQ(labels, 1);  // the second fastener of the row is unlabelled
    EXPECT_EQ(BoltChk_Set_Sketch_Labels(1), 1);
    EXPECT_TRUE(two.has_text("70"));

    r.p1 = 0;
    const Records one = connection_sketch(r, 10);
    EXPECT_EQ(hexagons(one, r.fastener, 0.01), 2);
    EXPECT_FALSE(one.has_text("70"));
    EXPECT_TRUE(one.has_text("50"));
}

TEST(BoltSketch, ConnectionWhoseRulesFailWritesNoBlock) {
    Bolted_Connection_Record r = bolt_test::connection();
    bolt_test::set_distances(r);
    r.fastener.fitted = 1;  // a fitted bolt with its thread in the shear plane
    r.options |= BOLTCONN_THREAD_IN_PLANE;
    const std::string raw = test_support::written([&](FILE *list) { BoltChk_Sketch_Connection(&r, list, 10); });
    EXPECT_TRUE(raw.empty());
}

TEST(BoltSketch, PinConnectionSketchDrawsForkAndPlan) {
    Bolted_Connection_Record r = bolt_test::worked_pin();
    r.e1 = 40;
    r.e2 = 35;
    r.pin_geometry = 1;
    const Records s = connection_sketch(r, 0);
    ASSERT_FALSE(s.raw.empty());
    EXPECT_TRUE(s.has_text("Schnitt A-A"));
    int fork = 0;
    for (int slot : {6, 2})
        for (const Polygon &p : s.fills(slot)) fork += p.x.size() == 12;
    EXPECT_EQ(fork, 1);
    EXPECT_EQ(s.fills(GREEN).size(), 1u);  // one pin
}

}  // namespace BRACKET_TEST_FILE_ID
