// Tests of the section views beside the elevation: which sides get a view and its heading, the
// record left as it was, the weld strips of the cut, the chains and the numbers of the bolt rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "anschluss_work_record.h"
#include "app_numbers.h"
#include "conn_sketch_fixture.h"
#include "conndraw.h"
#include "conndraw_extent.h"
#include "conndraw_frame.h"
#include "conndraw_test_util.h"
#include "anschluss_results.h"
#include "nchw.h"
#include "vexowin_curob.h"
#include "plat_cp850.h"
#include "plot_records_test.h"
#include "rec_version.h"
#include "stream_capture.h"
#include "num_constants.h"

namespace BRACKET_TEST_FILE_ID {

namespace {

using namespace conn_sketch_fixture;

// The main drawing's block only (the detail blocks after it are left out).
plot_records::Records main_block(Anschluss_Record &r, int view, double scale = 20.0) {
    std::string raw = test_support::written(
        [&](FILE *f) { ConnDraw_Draw_Connection(&r, view, 0, scale, 1, f, 0, 0); });
    const size_t end = raw.find(" -1\n");
    return plot_records::parse(end == std::string::npos ? raw : raw.substr(0, end + 4));
}

struct Text {
    std::string text;
    double x, y;
    int slot;
};

std::vector<Text> texts(const plot_records::Records &rec) {
    std::vector<Text> out;
    for (const plot_records::Record &r : rec.all)
        if ((r.code == 9 || r.code == 10) && r.values.size() >= 2) out.push_back({r.text, r.values[0], r.values[1], r.slot});
    return out;
}

const Text *find(const std::vector<Text> &t, const std::string &s) {
    for (const Text &x : t)
        if (x.text == s) return &x;
    return nullptr;
}

TEST(ConnDrawSectionViews, ViewsAndHeadingsBySidesAndView) {
    const struct {
        const char *what;
        int sides, view;
        bool a, b;
    } cases[] = {
        {"one side, view 0", ANSCHLUSS_SIDES_RIGHT, 0, true, false},
        {"two sides, view 2", ANSCHLUSS_SIDES_BOTH, 2, true, true},
        {"two sides, view 1", ANSCHLUSS_SIDES_BOTH, 1, false, true},
        {"two sides, view 0", ANSCHLUSS_SIDES_BOTH, 0, true, false},
        {"left side alone", ANSCHLUSS_SIDES_LEFT, 1, true, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        test_support::Work_Record w;
        Anschluss_Record &r = *w.r;
        bracket(r.geometry);
        r.geometry.sides = c.sides;
        const plot_records::Records rec = main_block(r, c.view);
        const std::vector<Text> t = texts(rec);
        const Text *a = find(t, "Schnitt A-A"), *b = find(t, "Schnitt B-B");
        EXPECT_EQ(a != nullptr, c.a);
        EXPECT_EQ(b != nullptr, c.b);
        const double h = 200.0;
        ConnDraw_Extent x;
        ASSERT_EQ(ConnDraw_Measure(&r, c.view, nullptr, &x), 0);
        // 0.4 cm above the drawing's top edge; the right view right of the elevation, the left one left of it
        for (const Text *v : {a, b}) {
            if (v) {
                EXPECT_NEAR(v->y, -0.4, 1e-6);
            }
        }
        if (a && b) {
            EXPECT_LT(b->x, a->x);
        }
        if (c.sides == ANSCHLUSS_SIDES_RIGHT) {
            // centred W/2 right of the slot: the slot starts after the elevation's dimension rows
            const double W1 = x.W + std::max(x.side[0].R, 0.6 * h);
            const double x_R = W1 + (0.4 + 0.6 * 4) * h;  // after the elevation's four rows
            EXPECT_NEAR(a->x, (x_R + 300.0 / 2) / h, 1e-5);  // HE-B 300 is the widest
        }
        if (b && c.sides == ANSCHLUSS_SIDES_BOTH) {
            EXPECT_LT(b->x, 0.0);
        }
    }
}

// A splice with an end plate has no column: its view has no heading.
TEST(ConnDrawSectionViews, EndPlateSpliceViewHasNoHeading) {
    test_support::Work_Record w;
    Anschluss_Record &r = *w.r;
    bracket(r.geometry);
    r.geometry.kind = ANSCHLUSS_KIND_SPLICE, r.geometry.bracket_fill = 0;
    const plot_records::Records rec = main_block(r, 0);
    EXPECT_EQ(find(texts(rec), "Schnitt A-A"), nullptr);
    // the plate's bolts are in the view: two bolts per row in plan next to the side views of the elevation
    EXPECT_FALSE(rec.fills(10).empty());
}

// The drawing works on copies: the record's bytes are the same after drawing a frame corner of
// sub-kind 3 with both sides in one call and each side alone.
TEST(ConnDrawSectionViews, RecordLeftAsItWas) {
    for (int view : {2, 0, 1}) {
        SCOPED_TRACE(view);
        test_support::Work_Record w;
        Anschluss_Record &r = *w.r;
        bracket(r.geometry);
        Anschluss_Geometry &g = r.geometry;
        g.bracket_fill = 0;
        g.kind = ANSCHLUSS_KIND_FRAME, g.sub_kind = 3, g.sides = ANSCHLUSS_SIDES_BOTH;
        g.right.inclined = g.left.inclined = 1;
        g.right.beam_angle = 10, g.left.beam_angle = 15;
        const std::vector<unsigned char> before(reinterpret_cast<unsigned char *>(&g),
                                                reinterpret_cast<unsigned char *>(&g) + sizeof g);
        test_support::written([&](FILE *f) { ConnDraw_Draw_Connection(&r, view, 0, 0.0, 1, f, 2, 0); });
        EXPECT_EQ(std::memcmp(before.data(), &g, sizeof g), 0);
        // and a second drawing is the same as the first
        const std::string one = test_support::written([&](FILE *f) { ConnDraw_Draw_Connection(&r, view, 0, 0.0, 1, f, 2, 0); });
        const std::string two = test_support::written([&](FILE *f) { ConnDraw_Draw_Connection(&r, view, 0, 0.0, 1, f, 2, 0); });
        EXPECT_EQ(one, two);
    }
}

// Grey strips (slot 2, fill 59) of the view, right of the elevation's end.
std::vector<plot_records::Polygon> strips(const plot_records::Records &rec, double x_from) {
    std::vector<plot_records::Polygon> out;
    for (const plot_records::Polygon &p : rec.fills(2))
        if (p.fill == 59 && plot_records::Polygon::lo(p.x) >= x_from) out.push_back(p);
    return out;
}

// A welded horizontal IPE 300 at the HE-B 300 column, scale 1:10 (100 mm per cm).
void welded(Anschluss_Record &r) {
    bracket(r.geometry);
    Anschluss_Side &s = r.geometry.right;
    r.geometry.bracket_fill = 0;
    s.connection_type = ANSCHLUSS_WELDED;
    s.end_plate_overhang_top = s.end_plate_overhang_bottom = 0;
    s.weld_top.a = 5, s.weld_bottom.a = 5, s.weld_web.a = 3;
}

double view_left(Anschluss_Record &r, double h) {
    ConnDraw_Extent x;
    ConnDraw_Measure(&r, 0, nullptr, &x);
    return (x.W + std::max(x.side[0].R, 0.6 * h) + (0.4 + 0.6 * 4) * h) / h;
}

TEST(ConnDrawSectionViews, WeldStripsOfTheCut) {
    const double h = 100.0;
    struct Case {
        const char *what;
        void (*change)(Anschluss_Side &);
        int above, beside_web;  // strips above the top flange, strips at the web faces
        double above_height;    // mm
    };
    const Case cases[] = {
        {"a_1 = 5 mm, horizontal", [](Anschluss_Side &) {}, 1, 2, 5 / std::cos(kPi / 4)},
        {"web fillet as thick as the web", [](Anschluss_Side &s) { s.weld_web.a = 7.1; }, 1, 0, 5 / std::cos(kPi / 4)},
        {"flush end plate", [](Anschluss_Side &s) {
             s.connection_type = ANSCHLUSS_END_PLATE;
             s.end_plate_overhang_top = s.end_plate_overhang_bottom = 0;
             s.end_plate.l = 300;
         }, 0, 2, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        test_support::Work_Record w;
        Anschluss_Record &r = *w.r;
        welded(r);
        c.change(r.geometry.right);
        const plot_records::Records rec = main_block(r, 0, 10.0);
        const double x0 = view_left(r, h) - 1e-6;
        ConnDraw_Extent x;
        ConnDraw_Measure(&r, 0, nullptr, &x);
        const double y_t = x.side[0].y_t / h;
        int above = 0, web = 0;
        for (const plot_records::Polygon &p : strips(rec, x0)) {
            if (p.max_y() <= y_t + 1e-6) {
                ++above;
                EXPECT_NEAR(p.height() * h, c.above_height, 1e-3);
                // the flange, 150 mm, narrower than the column flange
                EXPECT_NEAR(p.width() * h, 150.0, 1e-3);
            }
            if (std::fabs(p.width() * h - std::sqrt(2.0) * r.geometry.right.weld_web.a) < 1e-3 && p.height() * h > 100)
                ++web;
        }
        EXPECT_EQ(above, c.above);
        EXPECT_EQ(web, c.beside_web);
    }
}

// A rib below only (position 2): the bottom rib with its fillets and its thickness dimensioned at
// the drawing's lower edge; no rib above the beam.
TEST(ConnDrawSectionViews, RibBelowOnly) {
    const double h = 100.0;
    test_support::Work_Record w;
    Anschluss_Record &r = *w.r;
    welded(r);
    Anschluss_Side &s = r.geometry.right;
    s.rib = 1, s.rib_position = 2, s.rib_plate.t = 10, s.rib_plate.l = 120, s.rib_plate.b = 80, s.rib_weld = 4;
    const plot_records::Records rec = main_block(r, 0, 10.0);
    ConnDraw_Extent x;
    ConnDraw_Measure(&r, 0, nullptr, &x);
    const double x0 = view_left(r, h), y_t = x.side[0].y_t / h;
    int above = 0, below = 0;
    for (const plot_records::Polygon &p : rec.fills(15))
        if (plot_records::Polygon::lo(p.x) >= x0 && std::fabs(p.width() * h - 10) < 1e-3) {
            (p.max_y() <= y_t + 1e-6 ? above : below)++;
            EXPECT_NEAR(p.height() * h, 120, 1e-3);
        }
    EXPECT_EQ(above, 0);
    EXPECT_EQ(below, 1);
    // the thickness: a dimension labelled 10 with its line at y = H
    bool thickness = false;
    for (const plot_records::Record &t : rec.all)
        if ((t.code == 9 || t.code == 10) && t.text == "10" && t.values[0] >= x0) thickness = true;
    EXPECT_TRUE(thickness);
}

// Dimension labels written right of the view's left edge, in writing order.
std::vector<std::string> labels_from(const plot_records::Records &rec, double x0) {
    std::vector<std::string> out;
    for (const plot_records::Record &t : rec.all)
        if ((t.code == 9 || t.code == 10) && !t.text.empty() && t.text[0] >= '0' && t.text[0] <= '9' && t.values[0] >= x0)
            out.push_back(t.text);
    return out;
}

TEST(ConnDrawSectionViews, ChainsOfAnEndPlate) {
    const double h = 100.0;
    // four rows, the first in the upper projection: e_1 40, u_o 80, then 100, 90, 80 mm
    test_support::Work_Record w;
    Anschluss_Record &r = *w.r;
    bracket(r.geometry);
    r.geometry.bracket_fill = 0;
    Anschluss_Side &s = r.geometry.right;
    s.rows = 4, s.edge_top = 40, s.pitch[0] = 100, s.pitch[1] = 90, s.pitch[2] = 80;
    for (int k = 0; k < 4; ++k) s.row_bolts[k] = 2;
    s.end_plate.l = 400;  // u_o 80 + 300 + u_u 20
    const plot_records::Records rec = main_block(r, 0, 10.0);
    const std::vector<std::string> l = labels_from(rec, view_left(r, h));
    // below: the plate in the column flange (50, 200, 50), the flange (300); the row chain: e_1,
    // u_o - e_1, t_o, to row 2, the spacings, to the lower flange, t_u; then the depth, u_o, u_u
    // (labels with their tenths: t_o = 10.7), then the row numbers
    const std::vector<std::string> want = {"50",   "200",  "50",  "300", "40", "40", "10.7", "49.3", "90", "80",
                                           "59.3", "10.7", "300", "80",  "20", "1",  "2",    "3",    "4"};
    EXPECT_EQ(l, want);
}

// Row numbers stand beside the bolts: with the middle of three rows without bolts, 1 and 3 stand
// at the heights of rows 1 and 3, 0.2 cm left of the plate.
TEST(ConnDrawSectionViews, RowNumbersBesideTheirBolts) {
    const double h = 100.0;
    for (bool middle : {true, false}) {
        SCOPED_TRACE(middle);
        test_support::Work_Record w;
        Anschluss_Record &r = *w.r;
        bracket(r.geometry);
        r.geometry.bracket_fill = 0;
        Anschluss_Side &s = r.geometry.right;
        for (int k = 0; k < 3; ++k) s.row_bolts[k] = 2;
        if (!middle) s.row_bolts[1] = 0;
        const plot_records::Records rec = main_block(r, 0, 10.0);
        ConnDraw_Extent x;
        ConnDraw_Measure(&r, 0, nullptr, &x);
        const double x_c = view_left(r, h) + 300.0 / 2 / h;
        const double y_row1 = (x.side[0].y_t - 80 + 40) / h;
        std::vector<Text> numbers;
        for (const Text &t : texts(rec))
            if ((t.text == "1" || t.text == "2" || t.text == "3") && std::fabs(t.x - (x_c - 1.0 - 0.2)) < 1e-5)
                numbers.push_back(t);
        ASSERT_EQ(numbers.size(), middle ? 3u : 2u);
        EXPECT_EQ(numbers.front().text, "1");
        EXPECT_NEAR(numbers.front().y, y_row1, 1e-5);
        EXPECT_EQ(numbers.back().text, "3");
        EXPECT_NEAR(numbers.back().y, y_row1 + 1.8, 1e-5);
    }
}

// Row counts outside the table: at most its 20 rows are numbered, none for a count below 1.
TEST(ConnDrawSectionViews, RowCountsClampedToTheTable) {
    const double h = 100.0;
    for (int rows : {0, -3, 25}) {
        SCOPED_TRACE(rows);
        test_support::Work_Record w;
        Anschluss_Record &r = *w.r;
        bracket(r.geometry);
        r.geometry.bracket_fill = 0;
        Anschluss_Side &s = r.geometry.right;
        s.rows = rows;
        for (int k = 0; k < ANSCHLUSS_MAX_ROWS; ++k) s.row_bolts[k] = 2, s.pitch[k] = 10;
        const plot_records::Records rec = main_block(r, 0, 10.0);
        const double x_numbers = view_left(r, h) + 300.0 / 2 / h - 1.0 - 0.2;
        int numbers = 0;
        for (const Text &t : texts(rec))
            if (std::fabs(t.x - x_numbers) < 1e-5) ++numbers;
        EXPECT_EQ(numbers, rows > 0 ? 20 : 0);
    }
}

// The calculation draws its working copy before it computes it: with the drawing switched on or
// off it gets the same results for a frame corner of sub-kind 3 with both sides.
TEST(ConnDrawSectionViews, CalculationResultsDoNotDependOnTheDrawing) {
    CurOb_Set_Application_Number(APP_BRACKET);
    const int quiet = Rec_Quiet_Mode;
    Rec_Quiet_Mode = 1;  // batch: the data check's messages go to the list only
    std::vector<double> u[2];
    for (int graphic : {0, 1}) {
        test_support::Work_Record w;
        Anschluss_Record &r = *w.r;
        bracket(r.geometry);
        Anschluss_Geometry &g = r.geometry;
        g.bracket_fill = 0;
        g.kind = ANSCHLUSS_KIND_FRAME, g.sub_kind = 3, g.sides = ANSCHLUSS_SIDES_BOTH;
        g.right.inclined = g.left.inclined = 1;
        g.right.beam_angle = 10, g.left.beam_angle = 15;
        Last_Alloc_Cases(&r.loads, 2, 1);
        r.loads.cases_axes[0].values[1] = 10e6, r.loads.cases_axes[1].values[1] = -20e6;
        r.print.graphic = graphic;
        r.print.annex_parameters = r.print.rules = 0;
        test_support::written([&](FILE *f) { Nchw_Calculate_And_Report(&r, f); });
        u[graphic].push_back(r.u_max_all);
        for (int c = 0; r.results && c < r.loads.count; ++c) {
            u[graphic].push_back(r.results[c].case_u_max);
            u[graphic].push_back(r.results[c].case_status);
        }
    }
    EXPECT_EQ(u[0], u[1]);
    Rec_Quiet_Mode = quiet;
    CurOb_Set_Application_Number(0);
}

// A rolled, inclined beam of kind 0 with a haunch: the beam's section at depth h / cos alpha and
// the haunch hanging below it as a T down to the haunch's height.
TEST(ConnDrawSectionViews, InclinedRolledBeamWithItsHaunch) {
    const double h = 100.0, deg = kPi / 180;
    test_support::Work_Record w;
    Anschluss_Record &r = *w.r;
    bracket(r.geometry);
    r.geometry.bracket_fill = 0;
    Anschluss_Side &s = r.geometry.right;
    s.inclined = 1, s.beam_angle = 10;
    s.haunched = 1, s.haunch_angle = 30, s.haunch_length = 400, s.haunch_flange_thickness = 10;
    s.haunch_flange_width = 150, s.haunch_web_thickness = 8;
    const plot_records::Records rec = main_block(r, 0, 10.0);
    ConnDraw_Extent x;
    ConnDraw_Measure(&r, 0, nullptr, &x);
    const double x0 = view_left(r, h), y_t = x.side[0].y_t;
    // the filled outlines of the view: the beam from its top edge, the T from its foot up to it
    std::vector<std::pair<double, double>> spans;
    for (const plot_records::Polygon &p : rec.fills(6))
        if (plot_records::Polygon::lo(p.x) >= x0) spans.emplace_back(p.min_y() * h, p.max_y() * h);
    ASSERT_EQ(spans.size(), 2u);
    const double d = 300 / std::cos(10 * deg);
    EXPECT_NEAR(spans[0].first, y_t, 1e-3);
    EXPECT_NEAR(spans[0].second, y_t + d, 1e-3);
    EXPECT_NEAR(spans[1].first, y_t + d, 1e-2);
    EXPECT_NEAR(spans[1].second, y_t + x.side[0].face_depth, 1e-3);
}

// A flush end plate has no projection dimensions; a plate as wide as the column flange puts the
// column web's thickness into the first row below the elevation instead of the plate's chain.
TEST(ConnDrawSectionViews, ChainsOfFlushAndFullWidthPlates) {
    const double h = 100.0;
    struct Case {
        const char *what;
        double u_o, u_u, b_p;
        std::vector<std::string> first;  // the labels the view begins with
        bool projections;
    };
    const Case cases[] = {
        {"flush plate", 0, 0, 200, {"50", "200", "50", "300"}, false},
        {"plate as wide as the column flange", 80, 20, 300, {"11", "300"}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        test_support::Work_Record w;
        Anschluss_Record &r = *w.r;
        bracket(r.geometry);
        r.geometry.bracket_fill = 0;
        Anschluss_Side &s = r.geometry.right;
        s.end_plate_overhang_top = c.u_o, s.end_plate_overhang_bottom = c.u_u;
        s.end_plate.l = 300 + c.u_o + c.u_u, s.end_plate.b = c.b_p;
        for (int k = 0; k < 3; ++k) s.row_bolts[k] = 2;
        const plot_records::Records rec = main_block(r, 0, 10.0);
        const std::vector<std::string> l = labels_from(rec, view_left(r, h));
        ASSERT_GE(l.size(), c.first.size());
        EXPECT_EQ(std::vector<std::string>(l.begin(), l.begin() + c.first.size()), c.first);
        const bool projections = std::find(l.begin(), l.end(), "80") != l.end();
        EXPECT_EQ(projections, c.projections) << testing::PrintToString(l);
    }
}

// The vertical frame corner's welded side: the bottom flange's strip on the plate under the beam,
// and with a haunch the haunch's height dimensioned beside the view.
TEST(ConnDrawSectionViews, VerticalFrameCornerWelds) {
    const double h = 100.0;
    for (bool haunch : {false, true}) {
        SCOPED_TRACE(haunch);
        test_support::Work_Record w;
        Anschluss_Record &r = *w.r;
        welded(r);
        r.geometry.kind = ANSCHLUSS_KIND_FRAME, r.geometry.sub_kind = 2;
        Anschluss_Side &s = r.geometry.right;
        if (haunch) {
            s.haunched = 1, s.haunch_angle = 30, s.haunch_length = 400, s.haunch_flange_thickness = 10;
            s.haunch_flange_width = 150, s.haunch_web_thickness = 8, s.haunch_weld = 4;
        }
        const plot_records::Records rec = main_block(r, 0, 10.0);
        ConnDraw_Extent x;
        ConnDraw_Measure(&r, 0, nullptr, &x);
        const double x0 = view_left(r, h), y_b = x.side[0].y_t + x.side[0].face_depth;
        int bottom = 0;
        for (const plot_records::Polygon &p : strips(rec, x0))
            if (std::fabs(p.min_y() * h - y_b) < 1e-3 && std::fabs(p.width() * h - 150) < 1e-3) ++bottom;
        EXPECT_EQ(bottom, haunch ? 0 : 1);
        if (haunch) {
            const double h_v = 400 * std::tan(30 * kPi / 180);
            char text[16];
            std::snprintf(text, sizeof text, "%.1f", h_v);  // 230.9: the label with its tenths
            const std::vector<std::string> l = labels_from(rec, x0);
            EXPECT_NE(std::find(l.begin(), l.end(), text), l.end()) << testing::PrintToString(l);
        }
    }
}

// The frame corner of sub-kind 1 with an end plate and a tension plate bolted to the top flange
// (IPE 300 at HE-B 300, scale 1:10): the cut shows one bolt at the plate's edge distance 50 in
// from each side, from the plate's top (15 above the beam) through the 10.7 flange, and the two
// distances from the centre line dimensioned 0.6 cm above the beam. No bolts without the plate's
// switch, without bolt rows, or on a welded side.
TEST(ConnDrawSectionViews, TensionPlateBoltsOfTheFrameCorner) {
    const double h = 100.0;
    struct Case {
        const char *what;
        void (*change)(Anschluss_Geometry &);
        double e;  // distance of each bolt from the centre line, 0: no bolts
    };
    const Case cases[] = {
        {"plate as wide as the column flange", [](Anschluss_Geometry &) {}, 300.0 / 2 - 50},
        {"plate 200 wide", [](Anschluss_Geometry &g) { g.tension_plate.b = 200; }, 200.0 / 2 - 50},
        {"switch off", [](Anschluss_Geometry &g) { g.strap_present = 0; }, 0},
        {"no bolt rows", [](Anschluss_Geometry &g) { g.strap_rows = 0; }, 0},
        {"welded side", [](Anschluss_Geometry &g) { g.right.connection_type = ANSCHLUSS_WELDED; }, 0},
        {"frame corner of sub-kind 2", [](Anschluss_Geometry &g) { g.sub_kind = 2; }, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        test_support::Work_Record w;
        Anschluss_Record &r = *w.r;
        bracket(r.geometry);
        Anschluss_Geometry &g = r.geometry;
        g.bracket_fill = 0;
        g.kind = ANSCHLUSS_KIND_FRAME, g.sub_kind = 1;
        g.strap_present = 1, g.strap_rows = 2, g.strap_thickness = 15, g.strap_edge_side = 50;
        g.strap_width = 150, g.strap_pitch[0] = 80;
        bolts_m20(g.strap_fastener);
        g.strap_fastener.d = 16;  // apart from the end plate's M20
        c.change(g);
        const std::vector<unsigned char> before(reinterpret_cast<unsigned char *>(&g),
                                                reinterpret_cast<unsigned char *>(&g) + sizeof g);
        const plot_records::Records rec = main_block(r, 0, 10.0);
        EXPECT_EQ(std::memcmp(before.data(), &g, sizeof g), 0);
        ConnDraw_Extent x;
        ConnDraw_Measure(&r, 0, nullptr, &x);
        const double x0 = view_left(r, h), x_c = x0 + 300.0 / 2 / h, y_0 = x.side[0].y_t / h;
        // the shanks (filled rectangles in the bolts' slot): 16 wide, from the plate's top down
        // through the flange and the nut's washer (4)
        std::vector<double> at;
        for (const plot_records::Record &q : rec.all) {
            if (q.code != 24 || q.slot != 10 || q.values.size() != 4 || q.values[0] < x0) continue;
            if (std::fabs(std::fabs(q.values[2] - q.values[0]) * h - 16) > 1e-3) continue;
            at.push_back((q.values[0] + q.values[2]) / 2);
            EXPECT_NEAR(std::min(q.values[1], q.values[3]), y_0 - 15 / h, 1e-6);
            EXPECT_NEAR(std::max(q.values[1], q.values[3]), y_0 + (10.7 + 4) / h, 1e-6);
        }
        std::sort(at.begin(), at.end());
        const std::vector<conndraw_test::Dimension> dims = conndraw_test::dimensions(rec);
        const std::vector<double> above = conndraw_test::row(dims, y_0 - 0.6);
        if (c.e == 0) {
            EXPECT_TRUE(at.empty());
            EXPECT_TRUE(above.empty()) << testing::PrintToString(above);
            continue;
        }
        ASSERT_EQ(at.size(), 2u);
        EXPECT_NEAR(at[0], x_c - c.e / h, 1e-6);
        EXPECT_NEAR(at[1], x_c + c.e / h, 1e-6);
        EXPECT_EQ(above, (std::vector<double>{c.e, c.e}));
    }
}

// The vertical frame corner's welded side: its tension plate (the column flange's 19 x 300 where
// the record gives none) is welded to the beam's web; the cut shows the fillets as strips a fillet
// leg (sqrt 2 a) wide on the plate beside the web, over the web between the IPE 300's roots (15
// below the 10.7 flanges), with an open throat mark. None without a throat, for a throat as thick
// as the plate (a butt weld) or with a haunch; a narrow plate keeps them within its sides.
TEST(ConnDrawSectionViews, TensionPlateWeldsOfTheVerticalFrameCorner) {
    const double h = 100.0, t_w = 7.1;
    struct Case {
        const char *what;
        double a, b_T;   // throat of the welds to the web, plate width (0: the column flange's)
        bool haunch;
        double width;    // of each strip, 0: none
    };
    const Case cases[] = {
        {"a 5 mm", 5, 0, false, 5 * std::sqrt(2.0)},
        {"a 3 mm", 3, 0, false, 3 * std::sqrt(2.0)},
        {"no throat", 0, 0, false, 0},
        {"throat as thick as the plate", 19, 0, false, 0},
        {"with a haunch", 6, 0, true, 0},
        {"plate 20 wide", 5, 20, false, 10 - t_w / 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        test_support::Work_Record w;
        Anschluss_Record &r = *w.r;
        welded(r);
        Anschluss_Geometry &g = r.geometry;
        g.kind = ANSCHLUSS_KIND_FRAME, g.sub_kind = 2;
        g.strap_weld_web = c.a, g.strap_weld_flange = 4;
        g.tension_plate.b = c.b_T;
        Anschluss_Side &s = g.right;
        if (c.haunch) {
            s.haunched = 1, s.haunch_angle = 30, s.haunch_length = 400, s.haunch_flange_thickness = 10;
            s.haunch_flange_width = 150, s.haunch_web_thickness = 8, s.haunch_weld = 4;
        }
        const plot_records::Records rec = main_block(r, 0, 10.0);
        ConnDraw_Extent x;
        ConnDraw_Measure(&r, 0, nullptr, &x);
        const double x0 = view_left(r, h), x_c = x0 + 300.0 / 2 / h, y_0 = x.side[0].y_t / h;
        std::vector<plot_records::Polygon> beside;
        for (const plot_records::Polygon &p : strips(rec, x0))
            if (p.height() * h > 100) beside.push_back(p);
        int marks = 0;
        for (const Text &t : texts(rec))
            if (t.x >= x0 && t.text == "a" + std::to_string(static_cast<int>(c.a))) ++marks;
        if (c.width == 0) {
            EXPECT_TRUE(beside.empty());
            EXPECT_EQ(marks, 0);
            continue;
        }
        ASSERT_EQ(beside.size(), 2u);
        EXPECT_EQ(marks, 1);
        std::sort(beside.begin(), beside.end(),
                  [](const plot_records::Polygon &a, const plot_records::Polygon &b) { return a.x[0] < b.x[0]; });
        for (int k = 0; k < 2; ++k) {
            const plot_records::Polygon &p = beside[k];
            // (the records carry 0.0001 cm, 0.01 mm at this scale)
            EXPECT_NEAR(p.width() * h, c.width, 0.01);
            EXPECT_NEAR(p.min_y(), y_0 + (10.7 + 15) / h, 1e-4);
            EXPECT_NEAR(p.max_y(), y_0 + (300 - 10.7 - 15) / h, 1e-4);
            // against the web's faces
            const double inner = k == 0 ? plot_records::Polygon::hi(p.x) : plot_records::Polygon::lo(p.x);
            EXPECT_NEAR(inner, x_c + (k == 0 ? -1 : 1) * t_w / 2 / h, 1e-4);
        }
    }
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
