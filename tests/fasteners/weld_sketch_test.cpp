// Weld triangles, welded joints, weld sections and the weld connection sketch, read back from
// their plot records.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "plat_cp850.h"
#include "plot_records_test.h"
#include "stream_capture.h"
#include "weld_sketch.h"
#include "weld_test_util.h"
#include "num_constants.h"

namespace BRACKET_TEST_FILE_ID {

using plot_records::Polygon;
using plot_records::Records;

namespace {

enum { GREEN = 10, BLUE = 6, LIGHT_BLUE = 5 };

// A weld of the sketches: no length, not over the full length.
Weld_Record weld(int kind, double a, double angle, int full_pen = 0) {
    return weld_test::weld(kind, a, 0, angle, 0, full_pen);
}

Records section(const Weld_Record &w, int k, double g, double t2, int other = 0) {
    return plot_records::draw([&](FILE *list) { WeldChk_Draw_Weld_Section(list, 10, 0, 0, &w, k, g, t2, other); });
}

// The dimension texts of the records (everything written as text).
size_t text_count(const Records &r) { return r.texts().size(); }

}  // namespace

TEST(WeldSketch, FilletWeldAtRightAngleFillsBothCorners) {
    const Weld_Record w = weld(WELD_FILLET, 4, 90);
    const Records r = section(w, 0, 0, 10);
    const std::vector<Polygon> t = r.fills(GREEN);
    ASSERT_EQ(t.size(), 2u);
    const double leg = 4 * std::sqrt(2.0);
    for (const Polygon &p : t) {
        ASSERT_EQ(p.x.size(), 3u);
        EXPECT_NEAR(p.width(), leg, 1e-5);
        EXPECT_NEAR(p.height(), leg, 1e-5);
        EXPECT_NEAR(p.max_y(), 0, 1e-5);  // under plate 1
    }
    // left corner at the face x = -5, right corner at x = +5, fills 34 and 43 in that order
    EXPECT_NEAR(Polygon::hi(t[0].x), -5, 1e-5);
    EXPECT_NEAR(Polygon::lo(t[1].x), 5, 1e-5);
    EXPECT_EQ(t[0].fill, 34);
    EXPECT_EQ(t[1].fill, 43);
    EXPECT_EQ(text_count(r), 1u);  // the throat of the left weld only (A = 90)
}

TEST(WeldSketch, ButtWeldDepths) {
    // square butt weld, full penetration, both sides: two turned triangles, legs t2/2, no dimensions
    const Records sq = section(weld(WELD_BUTT, 0, 0, 1), 0, 0, 12);
    const std::vector<Polygon> t = sq.fills(GREEN);
    ASSERT_EQ(t.size(), 2u);
    for (const Polygon &p : t) {
        EXPECT_NEAR(p.width(), 6, 1e-5);
        EXPECT_NEAR(p.height(), 6, 1e-5);
    }
    EXPECT_EQ(text_count(sq), 0u);

    // 60 degrees, partial penetration from both sides in a 10 mm plate: T = 11.547, root face
    // 3 mm, Dmax = 4.27: a deeper throat is cut back to Dmax, a smaller one stays
    const double T = 10 / std::sin(120 * kPi / 180);
    EXPECT_NEAR(T, 11.547, 1e-3);
    const double dmax = (T - 3) / 2;
    EXPECT_NEAR(dmax, 4.27, 5e-3);
    struct Case {
        double a, root;
    } cases[] = {{6, dmax}, {3, 3}};
    for (const Case &c : cases) {
        const Records r = section(weld(WELD_BUTT, c.a, 60), 0, 0, 10);
        const std::vector<Polygon> p = r.fills(GREEN);
        ASSERT_EQ(p.size(), 2u) << c.a;
        EXPECT_NEAR(p[0].x[0], -T / 2 + c.root, 1e-5) << c.a;  // the root of the first side
        EXPECT_NEAR(p[1].x[0], T / 2 - c.root, 1e-5) << c.a;
    }
}

TEST(WeldSketch, OtherSideOutlineAndAngleZero) {
    // one welded side: the other side only as an outline when asked for
    const Weld_Record w = weld(WELD_FILLET, 4, 90);
    const Records one = section(w, 1, 0, 10);
    EXPECT_EQ(one.fills(GREEN).size(), 1u);
    const Records both = section(w, 1, 0, 10, 1);
    EXPECT_EQ(both.fills(GREEN).size(), 1u);
    EXPECT_GT(both.all.size(), one.all.size());

    // a fillet weld without angle: pen records only, and the joint draws no plate
    const Weld_Record flat = weld(WELD_FILLET, 4, 0);
    const Records joint = plot_records::draw(
        [&](FILE *list) { WeldChk_Draw_Welded_Joint(list, 10, 0, 0, &flat, 0, 0, 10, 10, 1, 2, -6, -6, 6, 0); });
    for (const Records &r : {section(flat, 0, 0, 10), joint}) {
        for (const plot_records::Record &rec : r.all) {
            if (rec.code > 0) {
                EXPECT_EQ(rec.code, 4) << rec.line;
            }
        }
    }

    // a slot weld with an angle draws no weld section
    EXPECT_TRUE(section(weld(WELD_SLOT, 4, 90), 0, 0, 10).fills(GREEN).empty());
}

TEST(WeldSketch, JointWithGapHasPackingAndWiderPlate) {
    const Weld_Record w = weld(WELD_FILLET, 4, 90);
    const Records r = plot_records::draw(
        [&](FILE *list) { WeldChk_Draw_Welded_Joint(list, 10, 0, 0, &w, 0, 10, 12, 10, 1, 2, -50, -50, 50, 0); });
    ASSERT_EQ(r.fills(BLUE).size(), 1u);
    ASSERT_EQ(r.fills(LIGHT_BLUE).size(), 1u);
    const Polygon plate2 = r.fills(LIGHT_BLUE)[0];
    EXPECT_NEAR(plate2.max_y(), -10, 1e-5);  // hangs below the gap
    // the gap is deeper than the weld: plate 2 grows by 2a beyond max(1.2 L, 1.5 t1) = 18
    EXPECT_NEAR(plate2.height(), 18 + 8, 1e-5);
    EXPECT_EQ(r.fills(14).size(), 1u);  // the olive packing
    EXPECT_TRUE(r.has_text("1"));
    EXPECT_TRUE(r.has_text("2"));
}

namespace {

Weld_Connection_Record connection(const Weld_Record &w, double t1, double t2) {
    Weld_Connection_Record r;
    WeldChk_Init_Connection(&r);
    r.weld = w;
    r.plate1 = weld_test::plate(weld_test::S235, t1);
    r.plate2 = weld_test::plate(weld_test::S235, t2);
    r.packing = 0;
    r.arrangement = WELD_BOTH_SIDES;
    return r;
}

Records connection_sketch(const Weld_Connection_Record &r, double n) {
    return plot_records::parse(test_support::written([&](FILE *list) { WeldChk_Sketch_Connection(&r, list, n); }));
}

}  // namespace

TEST(WeldSketch, ButtJointInLineDrawsTheThickerPlateFirst) {
    const Records r = connection_sketch(connection(weld(WELD_BUTT, 0, 0, 1), 10, 20), 1);
    double w = 0, h = 0;
    plot_records::block_size(r, &w, &h);
    // at 1:1 a millimetre is 0.1 cm: 60 x 20 mm plus the margins of 1 + 1 and 0.4 + 1 cm
    EXPECT_NEAR(w, 6 + 2, 1e-6);
    EXPECT_NEAR(h, 2 + 1.4, 1e-6);
    const std::vector<Polygon> plates = r.fills(BLUE);
    ASSERT_EQ(plates.size(), 2u);
    EXPECT_NEAR(plates[0].height(), 2.0, 1e-5);  // 20 mm, left
    EXPECT_NEAR(plates[1].height(), 1.0, 1e-5);
    EXPECT_LT(Polygon::lo(plates[0].x), Polygon::lo(plates[1].x));
    const std::vector<std::string> texts = r.texts();
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[0], "Maßstab 1:1.0"_cp);
    EXPECT_EQ(texts[1], "2");
    // the weld section through the thinner plate: two turned triangles of 5 mm
    const std::vector<Polygon> welds = r.fills(GREEN);
    ASSERT_EQ(welds.size(), 2u);
    EXPECT_NEAR(welds[0].height(), 0.5, 1e-5);
}

TEST(WeldSketch, ConnectionSketchScaleAndEnd) {
    const Weld_Connection_Record c = connection(weld(WELD_FILLET, 4, 90), 10, 10);
    const Records given = connection_sketch(c, 10);
    EXPECT_TRUE(given.has_text("Maßstab 1:10.0"_cp));
    const std::string tail = " -1\n#SETYPOS\n1 -0.5\n";
    ASSERT_GT(given.raw.size(), tail.size());
    EXPECT_EQ(given.raw.substr(given.raw.size() - tail.size()), tail);
    EXPECT_EQ(given.fills(GREEN).size(), 2u);

    const Records fitted = connection_sketch(c, 0);
    for (const std::string &t : fitted.texts()) EXPECT_EQ(t.find("1:"), std::string::npos) << t;
    double w = 0, h = 0;
    plot_records::block_size(fitted, &w, &h);
    EXPECT_LE(w, 16.0 + 1e-6);
    EXPECT_LE(h, 20.6 + 1.4 + 1e-6);
}

TEST(WeldSketch, SlotAndPlugWeldsInPlan) {
    Weld_Record slot = weld(WELD_SLOT, 5, 0);
    slot.d = 20;
    slot.l = 60;
    const Records s = connection_sketch(connection(slot, 10, 10), 10);
    EXPECT_TRUE(s.has_text("a = 5.0 mm"));
    EXPECT_TRUE(s.has_text("1"));
    EXPECT_FALSE(s.fills(GREEN).empty());
    EXPECT_FALSE(s.fills(LIGHT_BLUE).empty());
    EXPECT_EQ(s.count(38, 2), 2);  // the dashed end edges of both plates

    Weld_Record plug = slot;
    plug.kind = WELD_PLUG;
    const Records p = connection_sketch(connection(plug, 10, 10), 10);
    EXPECT_TRUE(p.has_text("a = 5.0 mm"));
    // the plug weld fills the hole: no unwelded core, so light blue is plate 2 alone
    EXPECT_LT(p.fills(LIGHT_BLUE).size(), s.fills(LIGHT_BLUE).size());
}

}  // namespace BRACKET_TEST_FILE_ID
