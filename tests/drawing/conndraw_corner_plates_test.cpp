// Tests of the plates at the face of the frame corners (the plate under the beam of the vertical
// frame corner with the welds of its haunch flange, the two plates of the inclined joint) and of
// the butt welds of a welded splice.
#include <gtest/gtest.h>

#include <cmath>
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
using conndraw_test::draw;

const double kH = 200.0;  // 1:20

void corner(Anschluss_Record &r, int sub_kind) {
    bracket(r.geometry);
    r.geometry.bracket_fill = 0;
    r.geometry.kind = ANSCHLUSS_KIND_FRAME, r.geometry.sub_kind = sub_kind;
}

std::vector<plot_records::Polygon> plates(const plot_records::Records &rec) {
    std::vector<plot_records::Polygon> out;
    for (const plot_records::Polygon &p : rec.fills(16))
        if (p.x.size() == 4 && p.fill == 43) out.push_back(p);
    return out;
}

int count(const plot_records::Records &rec, const std::string &text) {
    int n = 0;
    for (const std::string &t : rec.texts()) n += t == text;
    return n;
}

std::vector<double> legs(const plot_records::Records &rec) {
    std::vector<double> out;
    for (const plot_records::Polygon &p : rec.fills(2))
        if (p.x.size() == 3) out.push_back(std::hypot(p.x[1] - p.x[0], p.y[1] - p.y[0]) * kH);
    return out;
}

TEST(ConnDrawCornerPlates, PlateUnderTheBeamOfTheVerticalCorner) {
    test_support::Work_Record w;
    Anschluss_Record &r = *w.r;
    corner(r, 2);
    // across the column with 10 mm beyond its far face and 20 beyond the face
    r.geometry.right.end_plate.l = 330, r.geometry.right.end_plate_overhang_top = 10;
    r.geometry.right.weld_web.a = 3;
    const plot_records::Records rec = draw(r);
    const std::vector<plot_records::Polygon> p = plates(rec);
    ASSERT_EQ(p.size(), 1u);
    // 330 long along the beam, 20 thick, its face end 20 beyond the column face
    ConnDraw_Extent x;
    ASSERT_EQ(conndraw_test::laid_out(r, 0, kH, &x), 0);
    EXPECT_NEAR(p[0].width() * kH, 330, 1e-6);
    EXPECT_NEAR(p[0].height() * kH, 20, 1e-6);
    EXPECT_NEAR(plot_records::Polygon::hi(p[0].x) * kH - x.side[0].x_f, 20, 1e-6);
    int thickness = 0;
    for (const conndraw_test::Dimension &d : conndraw_test::dimensions(rec)) thickness += d.value == 20;
    EXPECT_GE(thickness, 1);
    // both flange welds (4 against the column's 19 mm flanges) with their marks, and the web's
    EXPECT_EQ(count(rec, "a4"), 2);
    EXPECT_EQ(count(rec, "a3"), 1);
    // a throat through the flange: neither triangle nor mark
    r.geometry.right.weld_top.a = r.geometry.right.weld_bottom.a = 19;
    const plot_records::Records through = draw(r);
    EXPECT_EQ(count(through, "a19"), 0);
    EXPECT_TRUE(legs(through).empty());
}

// The vertical frame corner with a haunch under its plate (20 degrees, 300 long, flange 12): the
// bottom weld joins the haunch flange to the plate's underside where the flange's outer face meets
// it, the haunch's tip 300 beyond the face, and again 12 / sin 20 nearer the column at its inner
// face; legs a3 from 200 degrees sweeping back to 180 (mirrored on the left side).
TEST(ConnDrawCornerPlates, VerticalCornerHaunchFlangeWelds) {
    struct Case {
        const char *what;
        int side;
        double a3;
        size_t triangles;
    };
    const Case cases[] = {
        {"right side", 0, 5, 2},
        {"left side", 1, 5, 2},
        {"throat through the haunch flange", 0, 12, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        test_support::Work_Record w;
        Anschluss_Record &r = *w.r;
        corner(r, 2);
        Anschluss_Geometry &g = r.geometry;
        g.sides = c.side == 0 ? ANSCHLUSS_SIDES_RIGHT : ANSCHLUSS_SIDES_LEFT;
        Anschluss_Side &s = c.side == 0 ? g.right : g.left;
        s.end_plate.l = 630, s.end_plate_overhang_top = 10;
        s.haunched = 1, s.haunch_angle = 20, s.haunch_length = 300, s.haunch_flange_thickness = 12;
        s.weld_bottom.a = c.a3;
        const plot_records::Records rec = draw(r, c.side);
        ConnDraw_Extent x;
        ASSERT_EQ(conndraw_test::laid_out(r, c.side, kH, &x), 0);
        const double sign = c.side == 0 ? 1 : -1, x_f = x.side[c.side].x_f;
        // the plate's underside: the beam's lower edge 300 below its top, and the plate 20 thick
        const double y_u = x.side[c.side].y_t + 300 + 20;
        const double apex[2] = {300, 300 - 12 / std::sin(20 * kRadPerDeg)};
        size_t found = 0;
        for (const plot_records::Polygon &p : rec.fills(2)) {
            if (p.x.size() != 3) continue;
            const double ax = sign * (p.x[0] * kH - x_f), ay = p.y[0] * kH;
            if (std::fabs(ay - y_u) > 1e-3 || (std::fabs(ax - apex[0]) > 1e-3 && std::fabs(ax - apex[1]) > 1e-3))
                continue;
            ++found;
            // one leg down along the flange, the other along the plate towards the column
            const int down = p.y[1] > p.y[2] ? 1 : 2, along = 3 - down;
            const double d1x = sign * (p.x[down] - p.x[0]) * kH, d1y = (p.y[down] - p.y[0]) * kH;
            const double d2x = sign * (p.x[along] - p.x[0]) * kH, d2y = (p.y[along] - p.y[0]) * kH;
            EXPECT_NEAR(std::hypot(d1x, d1y), c.a3, 1e-3);
            EXPECT_NEAR(std::hypot(d2x, d2y), c.a3, 1e-3);
            EXPECT_NEAR(d1x, -c.a3 * std::cos(20 * kRadPerDeg), 1e-3);
            EXPECT_NEAR(d1y, c.a3 * std::sin(20 * kRadPerDeg), 1e-3);
            EXPECT_NEAR(d2x, -c.a3, 1e-3);
            EXPECT_NEAR(d2y, 0, 1e-3);
        }
        EXPECT_EQ(found, c.triangles);
        EXPECT_EQ(count(rec, "a5"), c.a3 == 5 ? 1 : 0);
        EXPECT_EQ(count(rec, "a12"), 0);
        EXPECT_EQ(rec.raw, draw(r, c.side).raw);
    }
}

TEST(ConnDrawCornerPlates, InclinedJointHasTrianglesNoMarksAndItsAngle) {
    for (bool joint_plate : {false, true}) {
        SCOPED_TRACE(joint_plate);
        test_support::Work_Record w;
        Anschluss_Record &r = *w.r;
        corner(r, 3);
        r.geometry.right.end_plate_inclination = 52.4;
        if (joint_plate) r.geometry.intermediate_plate.t = 30, r.geometry.intermediate_plate.l = 420;
        const plot_records::Records rec = draw(r);
        EXPECT_EQ(plates(rec).size(), 2u);
        EXPECT_EQ(count(rec, "52\xF8"), 1);
        EXPECT_EQ(count(rec, "a4"), 0);
        EXPECT_EQ(legs(rec).size(), 4u);
        // the joint's thickness: both halves of the joint plate, or one end plate
        int thickness = 0;
        for (const conndraw_test::Dimension &d : conndraw_test::dimensions(rec)) thickness += d.value == (joint_plate ? 30 : 20);
        EXPECT_EQ(thickness, 1);
    }
}

TEST(ConnDrawSpliceWelds, SeamByTheWeldKind) {
    struct Case {
        int kind;
        size_t triangles;
        double leg;
        int marks;
    };
    for (const Case c : {Case{0, 4, 6, 2}, Case{1, 8, 3, 0}, Case{2, 8, 6, 2}}) {
        SCOPED_TRACE(c.kind);
        test_support::Work_Record w;
        Anschluss_Record &r = *w.r;
        bracket(r.geometry);
        Anschluss_Geometry &g = r.geometry;
        g.kind = ANSCHLUSS_KIND_SPLICE, g.bracket_fill = 0;
        g.right.connection_type = ANSCHLUSS_WELDED;
        g.right.end_plate_overhang_top = g.right.end_plate_overhang_bottom = 0;
        g.right.weld_top.a = g.right.weld_bottom.a = 6, g.right.weld_web.a = 0;
        g.right.splice_weld_sides = c.kind;
        const plot_records::Records rec = draw(r);
        const std::vector<double> l = legs(rec);
        ASSERT_EQ(l.size(), c.triangles);
        for (double x : l) EXPECT_NEAR(x, c.leg, 1e-6);
        EXPECT_EQ(count(rec, "a6"), c.marks);
    }
}

// The column of the frame corners ends on the plate under the beam, or at the inclined joint; the
// inclined joint shows the outlines it hides dotted.
TEST(ConnDrawCornerPlates, SlopedColumnEndsAndHiddenOutline) {
    struct Case {
        int sub_kind;
        double slope;  // of the column's upper end, far face against the face (y downwards)
    };
    for (const Case c : {Case{2, std::tan(10 * kRadPerDeg)}, Case{3, -std::tan(52.4 * kRadPerDeg)}}) {
        SCOPED_TRACE(c.sub_kind);
        test_support::Work_Record w;
        Anschluss_Record &r = *w.r;
        corner(r, c.sub_kind);
        r.geometry.right.inclined = 1, r.geometry.right.beam_angle = 10;
        r.geometry.right.end_plate_inclination = 52.4;
        const plot_records::Records rec = draw(r);
        // the column band: the first face of pair 1, corners face-top, face-bottom, far-bottom, far-top
        const std::vector<plot_records::Polygon> faces = rec.fills(5);
        ASSERT_FALSE(faces.empty());
        const plot_records::Polygon &band = faces[0];
        ASSERT_EQ(band.x.size(), 4u);
        EXPECT_NEAR((band.y[3] - band.y[0]) * kH, 300 * c.slope, 1e-3);
        const size_t dotted = rec.raw.find(" 38 2 0.03 0.05 0\n");
        EXPECT_EQ(dotted != std::string::npos, c.sub_kind == 3);
    }
}

// The column head with its plate under the beam and haunches at both column faces: the flange
// welds sit where the haunch flanges meet the plate, legs a / cos(alpha_v / 2).
TEST(ConnDrawCornerPlates, ColumnHeadHaunchWelds) {
    test_support::Work_Record w;
    Anschluss_Record &r = *w.r;
    bracket(r.geometry);
    r.geometry.bracket_fill = 0;
    r.geometry.kind = ANSCHLUSS_KIND_HEAD, r.geometry.sub_kind = 2;
    Anschluss_Side &s = r.geometry.right;
    s.end_plate.l = 330, s.end_plate_overhang_top = 10;
    s.haunched = 1, s.haunch_angle = 20, s.haunch_length = 400, s.haunch_flange_thickness = 12;
    s.weld_web.a = 3;
    const plot_records::Records rec = draw(r);
    const std::vector<double> l = legs(rec);
    ASSERT_EQ(l.size(), 4u);
    for (double x : l) EXPECT_NEAR(x, 4 / std::cos(10 * kRadPerDeg), 1e-3);  // records hold 1e-6 cm
    EXPECT_EQ(count(rec, "a4"), 2);
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
