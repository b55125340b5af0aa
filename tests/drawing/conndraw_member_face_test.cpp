// Tests of the member face in the connection drawing's elevation: the plain stub, the bracket's
// free end cut square to its axis and the haunch with and without its flange band.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "anschluss_work_record.h"
#include "conn_sketch_fixture.h"
#include "conndraw.h"
#include "conndraw_extent.h"
#include "conndraw_test_util.h"
#include "plot_records_test.h"
#include "stream_capture.h"
#include "num_constants.h"

namespace BRACKET_TEST_FILE_ID {

namespace {

using namespace conn_sketch_fixture;

const double kH = 200.0;  // 1:20

plot_records::Records draw(Anschluss_Record &r) {
    return plot_records::parse(plot_records::elevation(
        test_support::written([&](FILE *f) { ConnDraw_Draw_Connection(&r, 0, 0, 20.0, -1, f, 0, 0); })));
}

// Filled polygons in the slot, the column band (the first of slot 5) left out.
std::vector<plot_records::Polygon> faces(const plot_records::Records &rec) {
    std::vector<plot_records::Polygon> f = rec.fills(5);
    if (!f.empty()) f.erase(f.begin());
    return f;
}

TEST(ConnDrawMemberFace, PlainStubIsARectangleOfTheSectionDepth) {
    test_support::Work_Record w;
    Anschluss_Record &r = *w.r;
    bracket(r.geometry);
    r.geometry.bracket_fill = 0;
    r.geometry.right.connection_type = ANSCHLUSS_WELDED;
    const auto f = faces(draw(r));
    ASSERT_EQ(f.size(), 1u);
    ConnDraw_Extent x;
    ConnDraw_Measure(&r, 0, nullptr, &x);
    EXPECT_NEAR(f[0].width(), x.side[0].L_d / kH, 1e-6);
    EXPECT_NEAR(f[0].height(), 300 / kH, 1e-6);
    EXPECT_NEAR(plot_records::Polygon::lo(f[0].x), 300 / kH, 1e-6);  // at the column face
}

TEST(ConnDrawMemberFace, BracketFreeEndSquareToItsAxis) {
    test_support::Work_Record w;
    Anschluss_Record &r = *w.r;
    bracket(r.geometry);
    Anschluss_Side &s = r.geometry.right;
    s.inclined = 1;
    s.beam_angle = std::atan(0.1) * 180 / kPi;
    const plot_records::Records rec = draw(r);
    const auto f = faces(rec);
    ASSERT_EQ(f.size(), 1u);
    ASSERT_EQ(f[0].x.size(), 4u);
    // P2 -> P3 is the free end; P1 -> P2 runs along the axis. The records' y runs up the page.
    const double ex = f[0].x[3] - f[0].x[2], ey = f[0].y[3] - f[0].y[2];
    const double ax = f[0].x[2] - f[0].x[1], ay = f[0].y[2] - f[0].y[1];
    EXPECT_NEAR(ex * ax + ey * ay, 0.0, 1e-5);  // six decimals in the records
    EXPECT_NEAR(std::hypot(ex, ey), 300 / kH, 1e-6);
    // along the axis the face is as long as the bracket
    EXPECT_NEAR(std::fabs(ax), 400 / kH, 1e-6);
}

TEST(ConnDrawMemberFace, HaunchTriangleAndFlangeBand) {
    const struct {
        const char *what;
        double haunch_angle, t_v;
        size_t triangles, bands;
    } cases[] = {
        {"haunch with flange", 20, 10, 1, 1},
        {"flange of 0.001 mm", 20, 0.001, 1, 0},
        {"haunch at the beam's own angle", 0, 10, 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        test_support::Work_Record w;
        Anschluss_Record &r = *w.r;
        bracket(r.geometry);
        r.geometry.bracket_fill = 0;
        Anschluss_Side &s = r.geometry.right;
        s.haunched = 1;
        s.haunch_angle = c.haunch_angle;
        s.haunch_length = 400;
        s.haunch_flange_thickness = c.t_v;
        const plot_records::Records rec = draw(r);
        size_t triangles = 0, bands = 0;
        for (const auto &p : faces(rec)) triangles += p.x.size() == 3;
        for (const auto &p : rec.fills(6)) bands += p.x.size() == 4;
        EXPECT_EQ(triangles, c.triangles);
        EXPECT_EQ(bands, c.bands + 2);  // and the beam's two flanges
    }
}

TEST(ConnDrawFlanges, BandsEdgesAndName) {
    test_support::Work_Record w;
    Anschluss_Record &r = *w.r;
    bracket(r.geometry);
    r.geometry.bracket_fill = 0;
    Profile_Record &b = r.geometry.right.beam;
    std::snprintf(b.name, sizeof b.name, "%-39s", "IPE 300");
    {
        SCOPED_TRACE("horizontal rolled beam on the right side");
        b.origin = PROFILE_ORIGIN_LIBRARY;
        const plot_records::Records rec = draw(r);
        std::vector<double> heights;
        for (const auto &p : rec.fills(6))
            if (p.x.size() == 4) heights.push_back(p.height());
        ASSERT_EQ(heights.size(), 2u);
        EXPECT_NEAR(heights[0], 10.7 / kH, 1e-6);
        EXPECT_NEAR(heights[1], 10.7 / kH, 1e-6);
        // the name begins at the far top corner, standing on its level
        const auto f = faces(rec);
        bool named = false;
        for (const auto &t : rec.with(9))
            if (t.text == "IPE 300") {
                named = true;
                EXPECT_NEAR(t.values[0], plot_records::Polygon::hi(f[0].x), 1e-6);
            }
        EXPECT_TRUE(named);
    }
    const struct {
        int origin;
        double t_o;
        size_t bands;
        bool named;
    } cases[] = {{PROFILE_ORIGIN_PARAMETRIC, 10.7, 2, false},
                 {PROFILE_ORIGIN_IMPORTED, 10.7, 2, false},
                 {PROFILE_ORIGIN_LIBRARY, 0.001, 1, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "origin " << c.origin << " t_o " << c.t_o);
        b.origin = c.origin;
        b.t_o = c.t_o;
        const plot_records::Records rec = draw(r);
        size_t bands = 0;
        for (const auto &p : rec.fills(6)) bands += p.x.size() == 4;
        EXPECT_EQ(bands, c.bands);
        EXPECT_EQ(rec.has_text("IPE 300"), c.named);
    }
}

} // namespace

namespace {

// Distinct y (cm) of the bolts' filled shapes.
std::vector<double> bolt_rows(const plot_records::Records &rec) {
    std::vector<double> ys;
    for (const auto &p : rec.fills(10)) {
        const double y = (p.min_y() + p.max_y()) / 2;
        bool known = false;
        for (double k : ys) known = known || std::fabs(k - y) < 1e-4;
        if (!known) ys.push_back(y);
    }
    std::sort(ys.begin(), ys.end());
    return ys;
}

TEST(ConnDrawBolts, RowsSwitchesAndPacking) {
    const struct {
        const char *what;
        int type, rows, middle, packing;
        double t_k;
        size_t bolts;
    } cases[] = {
        {"three rows", ANSCHLUSS_END_PLATE, 3, 2, 0, 0, 3},
        {"middle row switched off", ANSCHLUSS_END_PLATE, 3, 0, 0, 0, 2},
        {"welded side", ANSCHLUSS_WELDED, 3, 2, 0, 0, 0},
        {"no rows", ANSCHLUSS_END_PLATE, 0, 2, 0, 0, 0},
        {"more rows than the table holds", ANSCHLUSS_END_PLATE, 25, 2, 0, 0, 1},
        {"packing of 0.1 mm", ANSCHLUSS_END_PLATE, 3, 2, 1, 0.1, 3},
        {"packing of 10 mm", ANSCHLUSS_END_PLATE, 3, 2, 1, 10, 3},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        test_support::Work_Record w;
        Anschluss_Record &r = *w.r;
        bracket(r.geometry);
        Anschluss_Side &s = r.geometry.right;
        s.connection_type = c.type;
        s.rows = c.rows;
        for (int &b : s.row_bolts) b = 2;
        s.row_bolts[1] = c.middle;
        s.packing_present = c.packing;
        s.packing_plate.t = c.t_k, s.packing_plate.l = 80;
        if (c.rows == 25) {
            // the table's 20 rows at 90 mm lie 1710 mm apart: one of them within the plate is enough
            for (int &b : s.row_bolts) b = 0;
            s.row_bolts[0] = 2;
        }
        const plot_records::Records rec = draw(r);
        const std::vector<double> rows = bolt_rows(rec);
        EXPECT_EQ(rows.size(), c.bolts);
        if (c.middle == 0 && rows.size() == 2) { EXPECT_NEAR(rows[1] - rows[0], (90 + 90) / kH, 1e-4); }
        size_t pieces = 0;
        for (const auto &p : rec.fills(2)) pieces += p.x.size() == 4;
        EXPECT_EQ(pieces, c.t_k > 0.1 ? c.bolts : 0u);
    }
}

} // namespace

namespace {

// An inclined beam's haunch is dimensioned at its tip with h_v + L_v tan_b; a horizontal one is not.
TEST(ConnDrawMemberFace, HaunchHeightDimensionOnlyForAnInclinedBeam) {
    const struct {
        double beam_angle;
        bool dimensioned;
    } cases[] = {{0, false}, {10, true}, {-10, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.beam_angle);
        test_support::Work_Record w;
        Anschluss_Record &r = *w.r;
        bracket(r.geometry);
        r.geometry.bracket_fill = 0;
        Anschluss_Side &s = r.geometry.right;
        s.inclined = c.beam_angle != 0;
        s.beam_angle = c.beam_angle;
        s.haunched = 1;
        s.haunch_angle = c.beam_angle + 20;
        s.haunch_length = 400;
        const plot_records::Records rec = draw(r);
        const double tb = std::tan(c.beam_angle * kRadPerDeg);
        const double shown = 400 * (std::tan((c.beam_angle + 20) * kRadPerDeg) - tb) + 400 * tb;
        // the vertical dimensions (the others of the elevation run along the rows)
        std::vector<double> labels;
        for (const conndraw_test::Dimension &d : conndraw_test::dimensions(rec))
            if (d.vertical()) labels.push_back(d.value);
        ASSERT_EQ(labels.size(), c.dimensioned ? 1u : 0u) << testing::PrintToString(labels);
        if (c.dimensioned) { EXPECT_NEAR(labels[0], shown, 1.0); }
    }
}

// A haunch longer than two and a half stubs is drawn shortened: the beam and the haunch end with the
// stub, the haunch's cut edge closes its face and the system line stops there too.
TEST(ConnDrawMemberFace, LongHaunchCutAtTheStubsEnd) {
    test_support::Work_Record w;
    Anschluss_Record &r = *w.r;
    bracket(r.geometry);
    r.geometry.bracket_fill = 0;
    Anschluss_Side &s = r.geometry.right;
    s.haunched = 1, s.haunch_angle = 5, s.haunch_length = 800, s.haunch_flange_thickness = 10;
    const plot_records::Records rec = draw(r);
    // the end plate's face at 320, the stub of L_d 300 beyond it
    const double x_s = 620 / kH;
    const std::vector<plot_records::Polygon> f = faces(rec);
    ASSERT_EQ(f.size(), 2u);  // the beam and the haunch, cut to four corners
    EXPECT_NEAR(plot_records::Polygon::hi(f[0].x), x_s, 1e-6);
    EXPECT_EQ(f[1].x.size(), 4u);
    EXPECT_NEAR(plot_records::Polygon::hi(f[1].x), x_s, 1e-6);
    ConnDraw_Extent x;
    ASSERT_EQ(ConnDraw_Measure(&r, 0, nullptr, &x), 0);
    EXPECT_LT(x.W, 300 + 20 + 800);
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
