// Sketches of the general connection's T-stubs read back from their plot records: scale and
// caption, the cases that draw nothing, rows and the section line, backing plates, and the base
// plate in compression.
#include "genconn_sketch.h"

#include <gtest/gtest.h>
#include <cmath>
#include <string>

#include "genconn_record.h"
#include "plat_cp850.h"
#include "plot_records_test.h"
#include "stream_capture.h"

namespace BRACKET_TEST_FILE_ID {

namespace {
using plot_records::Polygon;
using plot_records::Records;

enum { GREY = 2, BLUE = 6, OLIVE = 14 };

// The T-stub of a new general connection: a column flange 20 mm thick with one row of two M20.
TStub_Record column_flange() {
    General_Connection_Record g{};
    GenConn_Default_Record(&g);
    TStub_Record t = g.tstub;
    GenConn_Release_Record(&g);
    t.bolts_per_row = 2;
    t.flange.l = 300;
    return t;
}

Records tension(const TStub_Record &t, double n, int section) {
    return plot_records::parse(
        test_support::written([&](FILE *list) { GenConn_Sketch_TStub_Tension(&t, list, n, section); }));
}

double lowest_blue(const Records &r) {
    double y = 1e300;
    for (const Polygon &p : r.fills(BLUE)) y = std::fmin(y, p.min_y());
    return y;
}

// Records drawn in grey with the dash-dot pattern in force.
int grey_dash_dot_lines(const Records &r) {
    int n = 0;
    bool dash_dot = false;
    for (const auto &rec : r.all) {
        if (rec.code == 38) dash_dot = !rec.values.empty() && rec.values[0] == 4;
        if (rec.code != 38 && rec.slot == GREY && dash_dot && rec.code != 50 && rec.code != 4) ++n;
    }
    return n;
}

// The underside of the flange: the lowest blue rectangle that does not stand on 0 (the web does).
double flange_underside(const Records &r) {
    double y = 1e300;
    for (const Polygon &p : r.fills(BLUE))
        if (p.x.size() == 4 && p.min_y() > 0.001) y = std::fmin(y, p.min_y());
    return y;
}

TEST(GenConnSketch, GivenScaleDrawsBothViewsAlikeWithTheCaptionOnTheSectionOnly) {
    const TStub_Record t = column_flange();
    const Records section = tension(t, 5, 1);
    ASSERT_FALSE(section.raw.empty());
    EXPECT_DOUBLE_EQ(Plot_State.x_scale, 0.02);
    EXPECT_TRUE(section.has_text("Maßstab 1:5.0"_cp));
    const Records plan = tension(t, 5, 0);
    ASSERT_FALSE(plan.raw.empty());
    EXPECT_DOUBLE_EQ(Plot_State.x_scale, 0.02);
    for (const std::string &s : plan.texts()) EXPECT_EQ(s.find("1:"), std::string::npos) << s;
    // the frame reaches u = 50 mm (1 cm) beyond the view on either side
    double w = 0, h = 0;
    plot_records::block_size(section, &w, &h);
    const double W_s = 2 * (t.e + t.m) + 2 * t.flange.t;
    EXPECT_NEAR(w, W_s * 0.02 + 2, 1e-6);

    // fitted: one scale for both views, no caption
    const Records fitted = tension(t, 0, 1);
    const double f_section = Plot_State.x_scale;
    tension(t, 0, 0);
    EXPECT_DOUBLE_EQ(Plot_State.x_scale, f_section);
    for (const std::string &s : fitted.texts()) EXPECT_EQ(s.find("1:"), std::string::npos) << s;
}

TEST(GenConnSketch, UnusableTStubWritesNeitherView) {
    TStub_Record bad_place = column_flange();
    bad_place.location = 3;
    TStub_Record no_flange = column_flange();
    no_flange.flange.t = 0;
    for (const TStub_Record &t : {bad_place, no_flange}) {
        EXPECT_TRUE(tension(t, 5, 1).raw.empty());
        EXPECT_TRUE(tension(t, 5, 0).raw.empty());
    }
    TStub_Record given = column_flange();
    given.leff_given = 1;
    given.leff_1 = given.leff_2 = 200;
    EXPECT_FALSE(tension(given, 5, 1).raw.empty());
    EXPECT_TRUE(tension(given, 5, 0).raw.empty());
}

TEST(GenConnSketch, SingleRowHasTheSectionLineAndNoRowNumbers) {
    TStub_Record t = column_flange();
    const Records one = tension(t, 5, 0);
    EXPECT_GT(grey_dash_dot_lines(one), 0);
    EXPECT_FALSE(one.has_text("1"));

    t.rows = 3;
    t.p = 70;
    const Records three = tension(t, 5, 0);
    EXPECT_EQ(grey_dash_dot_lines(three), 0);
    int numbers = 0;
    for (const std::string &s : three.texts()) numbers += s == "1" || s == "2" || s == "3";
    EXPECT_EQ(numbers, 6);  // two bolts in each of three rows
}

TEST(GenConnSketch, BackingPlateLiftsTheFlangeAndLiesUnderIt) {
    TStub_Record t = column_flange();
    const Records plain = tension(t, 5, 1);
    t.backing_plate = 1;
    t.t_p = 8;
    const Records backed = tension(t, 5, 1);
    const double plain_flange = flange_underside(plain), backed_flange = flange_underside(backed);
    EXPECT_NEAR(backed_flange - plain_flange, 24 * 0.02, 1e-6);
    EXPECT_TRUE(plain.fills(OLIVE).empty());
    const std::vector<Polygon> plates = backed.fills(OLIVE);
    ASSERT_EQ(plates.size(), 4u);  // each of the two bolts splits its backing plate
    for (const Polygon &p : plates) {
        EXPECT_NEAR(p.height(), 8 * 0.02, 1e-6);
        EXPECT_NEAR(p.max_y(), backed_flange, 1e-6);
    }
    EXPECT_EQ(tension(t, 5, 0).fills(OLIVE).size(), 2u);  // one plate around each bolt in plan
    EXPECT_LT(lowest_blue(backed), 1e-9);
}

TEST(GenConnSketch, BasePlateWithoutFarProjectionIsAsWideAsThePlate) {
    General_Connection_Record g{};
    GenConn_Default_Record(&g);
    TStub_Link_Compression(&g);
    const Records r = plot_records::parse(
        test_support::written([&](FILE *list) { GenConn_Sketch_TStub_Compression(&g.compression, list, 10); }));
    ASSERT_FALSE(r.raw.empty());
    EXPECT_TRUE(r.has_text("Maßstab 1:10.0"_cp));
    double w = 0, h = 0;
    plot_records::block_size(r, &w, &h);
    EXPECT_NEAR(w, 400 * 0.01 + 2, 1e-6);  // l_p at 1:10 with a centimetre either side
    bool far = false;
    for (const std::string &s : r.texts()) far = far || s.find("350") == 0;  // l_p - c1 - t_s
    EXPECT_TRUE(far);
    // the base plate spans the plate length
    double widest = 0;
    for (const Polygon &p : r.fills(BLUE)) widest = std::fmax(widest, p.width());
    EXPECT_NEAR(widest, 4.0, 1e-6);

    g.compression.f_ck = 4;  // data error: nothing
    EXPECT_TRUE(test_support::written([&](FILE *list) { GenConn_Sketch_TStub_Compression(&g.compression, list, 10); })
                    .empty());
    GenConn_Release_Record(&g);
}

TEST(GenConnSketch, RootFilletOfRadiusZeroIsTheCorner) {
    const Records r = plot_records::draw([](FILE *) { GenConn_Draw_Root_Fillet(1, BLUE, 59, 10, 20, 0); });
    const std::vector<Polygon> fills = r.fills(BLUE);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].x.size(), 10u);
    EXPECT_NEAR(fills[0].width(), 0, 1e-9);
    EXPECT_NEAR(fills[0].height(), 0, 1e-9);
    const Records left = plot_records::draw([](FILE *) { GenConn_Draw_Root_Fillet(1, BLUE, 59, 10, 20, 4); });
    const Polygon p = left.fills(BLUE)[0];
    EXPECT_NEAR(p.x[1], 10, 1e-9);  // from (x, y - r) ...
    EXPECT_NEAR(p.y[1], 16, 1e-9);
    EXPECT_NEAR(p.x[9], 6, 1e-9);   // ... to (x - r, y)
    EXPECT_NEAR(p.y[9], 20, 1e-9);
}

}  // namespace

}  // namespace BRACKET_TEST_FILE_ID
