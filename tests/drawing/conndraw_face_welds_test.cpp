// Tests of the welds and the intermediate plate at the face of a welded side: the triangles' legs
// from the corner's angle, the web weld's marks, the plate the welds then stand on and the welds of
// a frame corner's tension plate.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <utility>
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

void welded(Anschluss_Record &r, double a_top) {
    bracket(r.geometry);
    r.geometry.bracket_fill = 0;
    Anschluss_Side &s = r.geometry.right;
    s.connection_type = ANSCHLUSS_WELDED;
    s.end_plate_overhang_top = s.end_plate_overhang_bottom = 0;
    s.weld_top.a = a_top, s.weld_bottom.a = 0, s.weld_web.a = 3;
}

plot_records::Records draw(Anschluss_Record &r) {
    return plot_records::parse(plot_records::elevation(
        test_support::written([&](FILE *f) { ConnDraw_Draw_Connection(&r, 0, 0, 20.0, -1, f, 0, 0); })));
}

// The weld triangles (filled 3-corner polygons in slot 2): the two legs from the corner in mm and
// the angle between them in degrees.
struct Triangle {
    double leg1, leg2, angle;
};
std::vector<Triangle> triangles(const plot_records::Records &rec) {
    std::vector<Triangle> out;
    for (const plot_records::Polygon &p : rec.fills(2)) {
        if (p.x.size() != 3) continue;
        const double ax = p.x[1] - p.x[0], ay = p.y[1] - p.y[0], bx = p.x[2] - p.x[0], by = p.y[2] - p.y[0];
        const double l1 = std::hypot(ax, ay), l2 = std::hypot(bx, by);
        out.push_back({l1 * kH, l2 * kH, std::acos((ax * bx + ay * by) / (l1 * l2)) / kRadPerDeg});
    }
    return out;
}

std::vector<std::string> marks(const plot_records::Records &rec) {
    std::vector<std::string> out;
    for (const std::string &t : rec.texts())
        if (!t.empty() && t[0] == 'a') out.push_back(t);
    return out;
}

TEST(ConnDrawFaceWelds, TopFlangeTrianglesByTheBeamsAngle) {
    const struct {
        double angle;
        double leg_outer, span_outer, leg_inner, span_inner;
    } cases[] = {
        {0, 5 * std::sqrt(2.0), 90, 5 * std::sqrt(2.0), 90},
        // +10 degrees: the outer corner is 80 degrees wide, the inner one 100
        {10, 5 / std::cos(40 * kRadPerDeg), 80, 5 / std::cos(50 * kRadPerDeg), 100},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.angle);
        test_support::Work_Record w;
        Anschluss_Record &r = *w.r;
        welded(r, 5);
        r.geometry.right.inclined = c.angle != 0, r.geometry.right.beam_angle = c.angle;
        const std::vector<Triangle> t = triangles(draw(r));
        ASSERT_EQ(t.size(), 2u);  // the bottom weld has no throat
        EXPECT_NEAR(t[0].leg1, c.leg_outer, 1e-3);
        EXPECT_NEAR(t[0].leg2, c.leg_outer, 1e-3);
        EXPECT_NEAR(t[0].angle, c.span_outer, 1e-3);
        EXPECT_NEAR(t[1].leg1, c.leg_inner, 1e-3);
        EXPECT_NEAR(t[1].angle, c.span_inner, 1e-3);
    }
}

TEST(ConnDrawFaceWelds, WebWeldMarksAndFullPenetration) {
    test_support::Work_Record w;
    Anschluss_Record &r = *w.r;
    welded(r, 0);
    // a mark at 0.7 of the depth and one at mid-depth
    EXPECT_EQ(marks(draw(r)), (std::vector<std::string>{"a3", "a3"}));
    r.geometry.right.weld_web.kind = WELD_BUTT, r.geometry.right.weld_web.full_pen = 1;
    EXPECT_EQ(marks(draw(r)), (std::vector<std::string>{"a3"}));
    // a full-penetration flange weld draws no triangle and no mark
    r.geometry.right.weld_top.a = 5, r.geometry.right.weld_top.kind = WELD_BUTT, r.geometry.right.weld_top.full_pen = 1;
    const plot_records::Records rec = draw(r);
    EXPECT_TRUE(triangles(rec).empty());
    EXPECT_EQ(marks(rec).size(), 1u);
}

TEST(ConnDrawFaceWelds, IntermediatePlateCarriesTheWelds) {
    test_support::Work_Record w;
    Anschluss_Record &r = *w.r;
    welded(r, 5);
    Anschluss_Geometry &g = r.geometry;
    g.intermediate_plate.t = 12, g.intermediate_plate.l = 360;
    g.intermediate_overhang_top = 30;
    const plot_records::Records rec = draw(r);
    std::vector<plot_records::Polygon> plates;
    for (const plot_records::Polygon &p : rec.fills(16))
        if (p.fill == 43) plates.push_back(p);
    ASSERT_EQ(plates.size(), 1u);
    EXPECT_NEAR(plates[0].width(), 12 / kH, 1e-6);
    EXPECT_NEAR(plates[0].height(), 360 / kH, 1e-6);
    // the welds' corner on the plate's face, 6 mm off the column face at x 300
    for (const plot_records::Polygon &p : rec.fills(2))
        if (p.x.size() == 3) { EXPECT_NEAR(p.x[0], 306 / kH, 1e-6); }
}

} // namespace

namespace {

// The end plate of the bracket fixture (20 thick at x 300 to 320, 80 above the beam) with only the
// top flange's weld of throat 4: where its triangles stand by the plate's projection above the beam.
TEST(ConnDrawEndPlate, TopFlangeWeldByTheProjection) {
    const struct {
        const char *what;
        double o_t, a;
        // the first triangle: apex y below the beam's top edge (mm), leg (mm); then the count
        double apex_dy, leg;
        size_t triangles, marks;
    } cases[] = {
        {"projecting 80 mm: the outer triangle of leg a sqrt 2", 80, 4, 0, 4 * std::sqrt(2.0), 2, 1},
        {"flush: leg a from 270 degrees at the flange corner", 0, 4, 0, 4, 2, 1},
        {"ending 5 mm below the top edge: the quarter at the plate's corner", -5, 4, 5, 4, 2, 1},
        {"a throat of the flange's thickness: no weld", 80, 10.7 - 0.0005, 0, 0, 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        test_support::Work_Record w;
        Anschluss_Record &r = *w.r;
        bracket(r.geometry);
        Anschluss_Side &s = r.geometry.right;
        s.weld_bottom.a = 0, s.weld_web.a = 0;
        s.weld_top.a = c.a;
        s.end_plate_overhang_top = c.o_t;
        s.rows = 0;
        const plot_records::Records rec = draw(r);
        std::vector<plot_records::Polygon> t;
        for (const plot_records::Polygon &p : rec.fills(2))
            if (p.x.size() == 3) t.push_back(p);
        ASSERT_EQ(t.size(), c.triangles);
        EXPECT_EQ(marks(rec).size(), c.marks);
        // the end plate itself: 20 x 400 in the plates' colour
        bool plate = false;
        for (const plot_records::Polygon &p : rec.fills(16))
            plate = plate || (std::fabs(p.width() - 20 / kH) < 1e-6 && std::fabs(p.height() - 400 / kH) < 1e-6);
        EXPECT_TRUE(plate);
        if (t.empty()) continue;
        ConnDraw_Extent x;
        ASSERT_EQ(ConnDraw_Measure(&r, 0, nullptr, &x), 0);
        EXPECT_NEAR(t[0].x[0], 320 / kH, 1e-6);
        EXPECT_NEAR(t[0].y[0], (x.side[0].y_t + c.apex_dy) / kH, 1e-6);
        EXPECT_NEAR(std::hypot(t[0].x[1] - t[0].x[0], t[0].y[1] - t[0].y[0]) * kH, c.leg, 1e-3);
    }
}

// An end-plate splice marks its welds on the right side only; both sides have their triangles.
TEST(ConnDrawEndPlate, SpliceMarksOnTheRightSideOnly) {
    test_support::Work_Record w;
    Anschluss_Record &r = *w.r;
    bracket(r.geometry);
    Anschluss_Geometry &g = r.geometry;
    g.kind = ANSCHLUSS_KIND_SPLICE, g.bracket_fill = 0, g.sides = ANSCHLUSS_SIDES_BOTH;
    for (Anschluss_Side *s : {&g.right, &g.left}) s->rows = 0, s->weld_web.a = 0;
    const plot_records::Records rec = plot_records::parse(plot_records::elevation(
        test_support::written([&](FILE *f) { ConnDraw_Draw_Connection(&r, 2, 0, 20.0, -1, f, 0, 0); })));
    size_t triangles = 0;
    for (const plot_records::Polygon &p : rec.fills(2)) triangles += p.x.size() == 3;
    EXPECT_EQ(triangles, 8u);
    EXPECT_EQ(marks(rec).size(), 2u);
}

} // namespace

namespace {

// The cut letters of the elevation: "A" on a one-sided drawing, "A" on the right and "B" on the
// left of a two-sided one, and a second "B" across the column of a vertical frame corner; the cut
// stands 1 cm beyond the plate at the face.
TEST(ConnDrawCutMarks, LettersBySidesAndKind) {
    const struct {
        const char *what;
        int kind, sub_kind, sides, view;
        int a, b;
    } cases[] = {
        {"one side", ANSCHLUSS_KIND_BRACKET, 1, ANSCHLUSS_SIDES_RIGHT, 0, 2, 0},
        {"the left side alone", ANSCHLUSS_KIND_BRACKET, 1, ANSCHLUSS_SIDES_LEFT, 1, 2, 0},
        {"two sides", ANSCHLUSS_KIND_BRACKET, 1, ANSCHLUSS_SIDES_BOTH, 2, 2, 2},
        {"vertical frame corner", ANSCHLUSS_KIND_FRAME, 2, ANSCHLUSS_SIDES_RIGHT, 0, 2, 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        test_support::Work_Record w;
        Anschluss_Record &r = *w.r;
        bracket(r.geometry);
        r.geometry.kind = c.kind, r.geometry.sub_kind = c.sub_kind, r.geometry.sides = c.sides;
        const plot_records::Records rec = plot_records::parse(plot_records::elevation(test_support::written(
            [&](FILE *f) { ConnDraw_Draw_Connection(&r, c.view, 0, 20.0, -1, f, 0, 0); })));
        int a = 0, b = 0;
        for (const plot_records::Record &t : rec.with(10)) a += t.text == "A", b += t.text == "B";
        EXPECT_EQ(a, c.a);
        EXPECT_EQ(b, c.b);
        if (c.kind != ANSCHLUSS_KIND_BRACKET || c.sides != ANSCHLUSS_SIDES_RIGHT) continue;
        // the cut line in the plates' colour at x 300 + 20 + 1 cm (200 mm at 1:20)
        bool cut = false;
        for (const plot_records::Record &l : rec.with(1))
            cut = cut || (l.slot == 16 && std::fabs(l.values[0] - 520 / kH) < 1e-6 && std::fabs(l.values[2] - 520 / kH) < 1e-6);
        EXPECT_TRUE(cut);
    }
}

// One cut as the elevation writes it (cm): its line from the first point to the second, the outer
// ends of the strokes at its two ends where the arrowheads stand, and its letters.
struct Cut {
    double x1, y1, x2, y2;
    double ax1, ay1, ax2, ay2;
    std::vector<std::string> letters;
    double length() const { return std::hypot(x2 - x1, y2 - y1) * kH; }
};

// The cuts of the plates' colour: each group of the cut's line width holds a stroke, the line and
// a stroke; an arrowhead (a filled triangle) must stand at the outer end of each stroke.
std::vector<Cut> cuts(const plot_records::Records &rec) {
    std::vector<Cut> out;
    const std::vector<plot_records::Record> &a = rec.all;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].code != 6 || a[i].values != std::vector<double>{0.025} || a[i].slot != 16) continue;
        std::vector<std::vector<double>> lines;
        std::vector<std::vector<double>> heads;
        Cut c{};
        for (++i; i < a.size() && a[i].code != 31; ++i) {
            if (a[i].code == 1 && a[i].values.size() >= 4) lines.push_back(a[i].values);
            if (a[i].code == 18 && a[i].values.size() == 7) heads.push_back(a[i].values);
            if (a[i].code == 9 || a[i].code == 10) c.letters.push_back(a[i].text);
        }
        EXPECT_EQ(lines.size(), 3u);
        if (lines.size() != 3) continue;
        c.x1 = lines[1][0], c.y1 = lines[1][1], c.x2 = lines[1][2], c.y2 = lines[1][3];
        c.ax1 = lines[0][0], c.ay1 = lines[0][1], c.ax2 = lines[2][2], c.ay2 = lines[2][3];
        // the strokes join the line's ends
        EXPECT_NEAR(lines[0][2], c.x1, 1e-6);
        EXPECT_NEAR(lines[0][3], c.y1, 1e-6);
        EXPECT_NEAR(lines[2][0], c.x2, 1e-6);
        EXPECT_NEAR(lines[2][1], c.y2, 1e-6);
        EXPECT_EQ(heads.size(), 2u);
        if (heads.size() == 2) {
            EXPECT_NEAR(heads[0][1], c.ax1, 1e-6);
            EXPECT_NEAR(heads[0][2], c.ay1, 1e-6);
            EXPECT_NEAR(heads[1][1], c.ax2, 1e-6);
            EXPECT_NEAR(heads[1][2], c.ay2, 1e-6);
        }
        out.push_back(c);
    }
    return out;
}

// A two-sided joint has "A" on the right and "B" on the left, each 1 cm beyond its end
// plate, from 0.2 cm above the plate to 0.2 cm below it; the arrows of both sides point towards
// the column.
TEST(ConnDrawCutMarks, TwoSidedArrowsPointTheSameWayRelativeToTheColumn) {
    test_support::Work_Record w;
    Anschluss_Record &r = *w.r;
    bracket(r.geometry);
    r.geometry.bracket_fill = 0;
    r.geometry.sides = ANSCHLUSS_SIDES_BOTH;
    const plot_records::Records rec = conndraw_test::draw(r, 2);
    // the end plates (20 thick): the right side's beyond the column, the left side's before it
    std::vector<plot_records::Polygon> plates;
    for (const plot_records::Polygon &p : rec.fills(16))
        if (p.fill == 43 && std::fabs(p.width() * kH - 20) < 1e-6 && std::fabs(p.height() * kH - 400) < 1e-6)
            plates.push_back(p);
    ASSERT_EQ(plates.size(), 2u);
    using P = plot_records::Polygon;
    const double right_face = std::max(P::hi(plates[0].x), P::hi(plates[1].x)),
                 left_face = std::min(P::lo(plates[0].x), P::lo(plates[1].x));
    const std::vector<Cut> c = cuts(rec);
    ASSERT_EQ(c.size(), 2u);
    // the right side first
    EXPECT_EQ(c[0].letters, (std::vector<std::string>{"A", "A"}));
    EXPECT_EQ(c[1].letters, (std::vector<std::string>{"B", "B"}));
    // 1 cm (200 mm at 1:20) beyond the plate's outer face
    EXPECT_NEAR(c[0].x1, right_face + 1, 1e-6);
    EXPECT_NEAR(c[0].x2, right_face + 1, 1e-6);
    EXPECT_NEAR(c[1].x1, left_face - 1, 1e-6);
    EXPECT_NEAR(c[1].x2, left_face - 1, 1e-6);
    // from 20 + 40 below the beam (300 deep) to 80 + 40 above it
    for (const Cut &k : c) EXPECT_NEAR(k.length(), 60 + 300 + 120, 1e-3);
    // the column lies left of the right side's cut and right of the left side's
    EXPECT_LT(c[0].ax1, c[0].x1);
    EXPECT_LT(c[0].ax2, c[0].x2);
    EXPECT_GT(c[1].ax1, c[1].x1);
    EXPECT_GT(c[1].ax2, c[1].x2);
    // each stroke runs 0.4 cm square to the cut
    for (const Cut &k : c) {
        EXPECT_NEAR(std::fabs(k.ax1 - k.x1), 0.4, 1e-6);
        EXPECT_NEAR(k.ay1, k.y1, 1e-6);
        EXPECT_NEAR(std::fabs(k.ax2 - k.x2), 0.4, 1e-6);
        EXPECT_NEAR(k.ay2, k.y2, 1e-6);
    }
}

// The frame corner whose joint runs inclined across the column is cut parallel to the joint line,
// 0.6 cm beyond the plate's beam-side face, along the whole plate: from o_b below the beam's lower
// edge up H_j along the joint.
TEST(ConnDrawCutMarks, InclinedFrameCornerCutsAlongItsJoint) {
    const struct {
        const char *what;
        double plate_t, plate_l;  // joint plate, 0: none
        double t_j, H_j;
    } cases[] = {
        {"end plates", 0, 0, 20, 400},
        {"joint plate", 30, 420, 15, 420},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        test_support::Work_Record w;
        Anschluss_Record &r = *w.r;
        bracket(r.geometry);
        r.geometry.bracket_fill = 0;
        r.geometry.kind = ANSCHLUSS_KIND_FRAME, r.geometry.sub_kind = 3;
        r.geometry.right.end_plate_inclination = 52.4;
        r.geometry.intermediate_plate.t = c.plate_t, r.geometry.intermediate_plate.l = c.plate_l;
        ConnDraw_Extent x;
        ASSERT_EQ(ConnDraw_Measure(&r, 0, nullptr, &x), 0);
        const std::vector<Cut> k = cuts(conndraw_test::draw(r));
        ASSERT_EQ(k.size(), 1u);
        EXPECT_EQ(k[0].letters, (std::vector<std::string>{"A", "A"}));
        // e down the joint line, n across it towards the beam; o_b 20, 0.6 cm = 120 mm
        const double cj = std::cos(52.4 * kRadPerDeg), dj = std::sin(52.4 * kRadPerDeg), off = c.t_j + 120;
        const double x0 = x.side[0].x_f + off * dj, y0 = x.side[0].y_t + 300 - off * cj;
        EXPECT_NEAR(k[0].x1 * kH, x0 + 20 * cj, 1e-3);
        EXPECT_NEAR(k[0].y1 * kH, y0 + 20 * dj, 1e-3);
        EXPECT_NEAR(k[0].x2 * kH, x0 - (c.H_j - 20) * cj, 1e-3);
        EXPECT_NEAR(k[0].y2 * kH, y0 - (c.H_j - 20) * dj, 1e-3);
        // the arrows point from the beam towards the joint
        EXPECT_NEAR((k[0].ax1 - k[0].x1) * kH, -80 * dj, 1e-3);
        EXPECT_NEAR((k[0].ay1 - k[0].y1) * kH, 80 * cj, 1e-3);
    }
    test_support::Work_Record wr, wl;
    bracket(wr->geometry);
    wr->geometry.bracket_fill = 0;
    wr->geometry.kind = ANSCHLUSS_KIND_FRAME, wr->geometry.sub_kind = 3;
    wr->geometry.right.end_plate_inclination = wr->geometry.left.end_plate_inclination = 52.4;
    wl->geometry = wr->geometry;
    wl->geometry.sides = ANSCHLUSS_SIDES_LEFT;
    for (Anschluss_Record *r : {wr.r.get(), wl.r.get()}) {
        const int view = r->geometry.sides == ANSCHLUSS_SIDES_LEFT ? 1 : 0;
        conndraw_test::expect_inside_block(conndraw_test::block(*r, view, 20.0, -1));
        conndraw_test::expect_deterministic(*r, view, 0.0, -1);
    }
    // the left side's cut is the right side's mirrored at the face, its arrows too
    ConnDraw_Extent xr, xl;
    ASSERT_EQ(ConnDraw_Measure(wr.r.get(), 0, nullptr, &xr), 0);
    ASSERT_EQ(ConnDraw_Measure(wl.r.get(), 1, nullptr, &xl), 0);
    const std::vector<Cut> kr = cuts(conndraw_test::draw(*wr.r, 0)), kl = cuts(conndraw_test::draw(*wl.r, 1));
    ASSERT_EQ(kr.size(), 1u);
    ASSERT_EQ(kl.size(), 1u);
    const double fr = xr.side[0].x_f / kH, fl = xl.side[1].x_f / kH;
    EXPECT_NEAR(kr[0].x1 - fr, fl - kl[0].x1, 1e-6);
    EXPECT_NEAR(kr[0].x2 - fr, fl - kl[0].x2, 1e-6);
    EXPECT_NEAR(kr[0].ax1 - fr, fl - kl[0].ax1, 1e-6);
    EXPECT_NEAR(kr[0].ax2 - fr, fl - kl[0].ax2, 1e-6);
    EXPECT_NEAR(kr[0].y1, kl[0].y1, 1e-6);
    EXPECT_NEAR(kr[0].y2, kl[0].y2, 1e-6);
    EXPECT_NEAR(kr[0].ay1, kl[0].ay1, 1e-6);
}

// The cut of the vertical frame corner runs 0.2 cm past the beam's lower edge and any rib, and
// past the haunch of the lower edge a second time when the beam is haunched on both edges.
TEST(ConnDrawCutMarks, VerticalCornerCutBelowItsHaunches) {
    const double h_v = 400 * std::tan(10 * kRadPerDeg);
    const struct {
        const char *what;
        int haunched, both;
        double length;  // 0.2 cm (40 mm) above the beam to 40 below what the cut passes
    } cases[] = {
        {"no haunch", 0, 0, 40 + 300 + 40},
        {"haunch on the lower edge", 1, 0, 40 + 300 + h_v + 40},
        {"haunch on both edges", 1, 1, 40 + 300 + 2 * h_v + 40 + h_v},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        test_support::Work_Record w;
        Anschluss_Record &r = *w.r;
        bracket(r.geometry);
        r.geometry.bracket_fill = 0;
        r.geometry.kind = ANSCHLUSS_KIND_FRAME, r.geometry.sub_kind = 2;
        Anschluss_Side &s = r.geometry.right;
        s.haunched = c.haunched, s.haunch_both_flanges = c.both, s.haunch_angle = 10, s.haunch_length = 400;
        s.haunch_flange_thickness = 10;
        const std::vector<Cut> k = cuts(conndraw_test::draw(r));
        ASSERT_EQ(k.size(), 2u);
        EXPECT_EQ(k[0].letters, (std::vector<std::string>{"A", "A"}));
        EXPECT_NEAR(k[0].length(), c.length, 1e-3);
        EXPECT_EQ(k[1].letters, (std::vector<std::string>{"B", "B"}));
        conndraw_test::expect_deterministic(r, 0, 0.0, -1);
    }
}

} // namespace

namespace {

// The load carrier the bracket program stores per side stands on the bracket with its name above
// it; an empty entry, or a connection that is not a bracket, draws none.
TEST(ConnDrawLoadCarrier, OnTheBracketWithItsName) {
    Profile_Record carrier = i_section(200, 5.6, 100, 8.5, 12);
    std::snprintf(carrier.name, sizeof carrier.name, "%-39s", "IPE 200");
    const struct {
        const char *what;
        bool member, bracket_flag;
        int origin;
        size_t sketches;
        bool named;
    } cases[] = {
        {"IPE 200 from the catalogue", true, true, PROFILE_ORIGIN_LIBRARY, 1, true},
        {"entered by its dimensions", true, true, PROFILE_ORIGIN_PARAMETRIC, 1, false},
        {"empty entry", false, true, PROFILE_ORIGIN_LIBRARY, 0, false},
        {"not a bracket", true, false, PROFILE_ORIGIN_LIBRARY, 0, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        carrier.origin = c.origin;
        test_support::Work_Record w;
        Anschluss_Record &r = *w.r;
        bracket(r.geometry);
        r.geometry.bracket_fill = c.bracket_flag;
        ConnDraw_Set_View(0, 150, 0, c.member ? &carrier : nullptr, nullptr, 0);
        const plot_records::Records rec = draw(r);
        ConnDraw_Extent x;
        ASSERT_EQ(ConnDraw_Measure(&r, 0, nullptr, &x), 0);
        ConnDraw_Set_View(0, 0, 0, nullptr, nullptr, 0);
        // faces in slot 5 above the beam's top edge: the carrier's section
        size_t above = 0;
        for (const plot_records::Polygon &p : rec.fills(5))
            if (p.max_y() < x.side[0].y_t / kH - 1e-6) {
                ++above;
                EXPECT_GE(p.min_y(), -1e-6);  // the extent makes room for it above the bracket
            }
        EXPECT_EQ(above > 0 ? 1u : 0u, c.sketches);
        bool named = false;
        for (const plot_records::Record &t : rec.with(9))
            if (t.text == "IPE 200") {
                named = true;
                // centred over the load position, 150 mm from the end plate's face
                EXPECT_NEAR(t.values[0], (300 + 20 + 150) / kH, 1e-6);
            }
        EXPECT_EQ(named, c.named);
    }
}

// The faces the load carrier adds to the drawing: the slot 5 fills that the bracket without the
// carrier does not draw.
std::vector<plot_records::Polygon> carrier_faces(const plot_records::Records &with,
                                                 const plot_records::Records &without) {
    std::vector<plot_records::Polygon> rest = without.fills(5), out;
    for (const plot_records::Polygon &p : with.fills(5)) {
        const auto same = std::find_if(rest.begin(), rest.end(), [&](const plot_records::Polygon &q) {
            return q.x == p.x && q.y == p.y;
        });
        if (same != rest.end()) rest.erase(same);
        else out.push_back(p);
    }
    return out;
}

// An inclined bracket turns the load carrier with its upper edge: the I-section's outline edges
// (flanges and web) run along the bracket's slope and across it, anticlockwise on the paper by
// the inclination on the right side and clockwise on the left, where the bracket rises to the left.
TEST(ConnDrawLoadCarrier, TurnedByTheInclinationWithTheSidesSign) {
    Profile_Record carrier = i_section(200, 5.6, 100, 8.5, 12);
    const struct {
        const char *what;
        int side;
        double angle, turn;  // inclination, and the expected turn on the paper (degrees)
    } cases[] = {
        {"horizontal, right", 0, 0, 0},
        {"rising 10 degrees, right", 0, 10, 10},
        {"rising 10 degrees, left", 1, 10, -10},
        {"falling 6 degrees, right", 0, -6, -6},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        test_support::Work_Record w;
        Anschluss_Record &r = *w.r;
        bracket(r.geometry);
        r.geometry.sides = c.side == 0 ? ANSCHLUSS_SIDES_RIGHT : ANSCHLUSS_SIDES_LEFT;
        for (Anschluss_Side *s : {&r.geometry.right, &r.geometry.left})
            s->inclined = c.angle != 0, s->beam_angle = c.angle;
        ConnDraw_Set_View(c.side, 150, 0, nullptr, nullptr, 0);
        const plot_records::Records plain = conndraw_test::draw(r, c.side);
        ConnDraw_Set_View(c.side, 150, 0, &carrier, nullptr, 0);
        const plot_records::Records rec = conndraw_test::draw(r, c.side);
        ConnDraw_Set_View(c.side, 0, 0, nullptr, nullptr, 0);
        const std::vector<plot_records::Polygon> faces = carrier_faces(rec, plain);
        ASSERT_FALSE(faces.empty());
        // every straight edge longer than 50 mm, its direction on the paper reduced to a quarter turn
        int edges = 0;
        for (const plot_records::Polygon &p : faces)
            for (size_t k = 0; k < p.x.size(); ++k) {
                const size_t n = (k + 1) % p.x.size();
                const double dx = p.x[n] - p.x[k], dy = p.y[n] - p.y[k];
                if (std::hypot(dx, dy) * kH < 50) continue;
                double a = std::atan2(-dy, dx) / kRadPerDeg;
                a -= 90 * std::round(a / 90);
                EXPECT_NEAR(a, c.turn, 0.01);  // the records round the points
                ++edges;
            }
        EXPECT_GE(edges, 3);  // both flanges' outer faces and the web's
    }
}

} // namespace

namespace {

// Triangular ribs: by position, the corner cut back by 1.5 sqrt 2 a of the flange weld, and an
// isosceles triangle when the width along the flange is not given.
TEST(ConnDrawRibs, PositionCutOutAndLegs) {
    const struct {
        const char *what;
        int position;
        double l, b, c_R;
        size_t ribs;
        double cut, leg_face, leg_flange;
    } cases[] = {
        {"top rib only, cut from the weld", 1, 120, 80, 0, 1, 2.121320343559643 * 5, 120, 80},
        {"both ribs, cut given", 0, 120, 80, 15, 2, 15, 120, 80},
        {"no width: legs alike", 2, 100, 0, 0, 1, 2.121320343559643 * 5, 100, 100},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        test_support::Work_Record w;
        Anschluss_Record &r = *w.r;
        welded(r, 5);
        Anschluss_Side &s = r.geometry.right;
        s.weld_bottom.a = 5;
        s.rib = 1, s.rib_position = c.position;
        s.rib_plate.l = c.l, s.rib_plate.b = c.b, s.rib_plate.t = 10;
        s.rib_recess = c.c_R;
        s.rib_weld = 4;
        const plot_records::Records rec = draw(r);
        std::vector<plot_records::Polygon> ribs;
        for (const plot_records::Polygon &p : rec.fills(15))
            if (p.x.size() == 4) ribs.push_back(p);
        ASSERT_EQ(ribs.size(), c.ribs);
        const plot_records::Polygon &p = ribs[0];
        // corners: cut on the face, end on the face, end on the flange, cut on the flange (at 1:20)
        EXPECT_NEAR(std::fabs(p.y[0] - p.y[1]) * kH, c.leg_face - c.cut, 1e-3);
        EXPECT_NEAR(std::fabs(p.x[2] - p.x[1]) * kH, c.leg_flange, 1e-3);
        EXPECT_NEAR(std::fabs(p.x[3] - p.x[0]) * kH, c.cut, 1e-3);
        // two rib-weld marks per rib beside the two flange welds' and the web weld's
        EXPECT_EQ(marks(rec).size(), 2 * c.ribs + 4);
        // the ribs come before the beam's flange bands (slot 6), which are drawn over them
        size_t bands_before = 0, band_fills = 0;
        bool rib_seen = false;
        for (const plot_records::Record &f : rec.with(18)) {
            rib_seen = rib_seen || (f.slot == 15 && f.values.size() == 9);
            if (f.slot == 6 && f.values.size() == 9) ++band_fills, bands_before += !rib_seen;
        }
        EXPECT_EQ(band_fills, 2u);
        EXPECT_EQ(bands_before, 0u);
    }
}

} // namespace

namespace {

// Column stiffeners opposite the bracket's flanges: two plates across the clear web, their fillets
// at the connection-side flange only when the throat makes a leg, and one plate for both sides.
TEST(ConnDrawColumnStiffeners, LevelsWeldsAndBothSides) {
    const struct {
        const char *what;
        int sides, view;
        double a;
        size_t plates, fillets, marks;
        int spans = 0;  // the stiffeners span the clear web: welded at both flanges
    } cases[] = {
        {"one side, a 5", ANSCHLUSS_SIDES_RIGHT, 0, 5, 2, 4, 2},
        {"a throat of 0.05 mm", ANSCHLUSS_SIDES_RIGHT, 0, 0.05, 2, 0, 0},
        {"both sides", ANSCHLUSS_SIDES_BOTH, 2, 5, 2, 8, 4},
        {"welded at both flanges", ANSCHLUSS_SIDES_RIGHT, 0, 5, 2, 8, 2, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        test_support::Work_Record w;
        Anschluss_Record &r = *w.r;
        bracket(r.geometry);
        r.geometry.sides = c.sides;
        for (Anschluss_Side *s : {&r.geometry.right, &r.geometry.left})
            s->weld_top.a = s->weld_bottom.a = s->weld_web.a = 0, s->rows = 0;
        column_stiffeners(r.geometry, 12, c.a);
        r.geometry.column.column_flag_a = c.spans;
        const plot_records::Records rec = plot_records::parse(plot_records::elevation(test_support::written(
            [&](FILE *f) { ConnDraw_Draw_Connection(&r, c.view, 0, 20.0, -1, f, 0, 0); })));
        std::vector<plot_records::Polygon> plates;
        for (const plot_records::Polygon &p : rec.fills(15))
            if (p.x.size() == 4) plates.push_back(p);
        ASSERT_EQ(plates.size(), c.plates);
        EXPECT_NEAR(plates[0].height(), 12 / kH, 1e-6);
        EXPECT_NEAR(plates[0].width(), (300 - 2 * 19) / kH, 1e-6);
        std::vector<Triangle> t = triangles(rec);
        EXPECT_EQ(t.size(), c.fillets);
        for (const Triangle &q : t) EXPECT_NEAR(q.leg1, 5 * std::sqrt(2.0), 1e-3);
        EXPECT_EQ(marks(rec).size(), c.marks);
    }
}

// Where each column-stiffener fillet sits and which corner it fills: the right angle's corner
// (mm) and the quadrant its legs open into (0 right and up, 1 up and left, 2 left and down, 3 down
// and right, on the paper), sorted.
struct Fillet {
    double x, y;
    int quadrant;
    bool operator<(const Fillet &o) const {
        return std::tie(x, y, quadrant) < std::tie(o.x, o.y, o.quadrant);
    }
};
std::vector<Fillet> fillets(const plot_records::Records &rec) {
    std::vector<Fillet> out;
    for (const plot_records::Polygon &p : rec.fills(2)) {
        if (p.x.size() != 3) continue;
        const double a = std::atan2(-(p.y[1] - p.y[0]), p.x[1] - p.x[0]) / kRadPerDeg;
        out.push_back({p.x[0] * kH, p.y[0] * kH, (int(std::lround(a / 90)) + 4) % 4});
    }
    std::sort(out.begin(), out.end());
    return out;
}

// A stiffener welded at one end has its fillets in the two corners with the inner face of the
// connection-side flange only, on the web's side of it; welded at both ends it has two more at the
// far flange. The left side fills the mirrored corners: the plates run to the right of the flange.
TEST(ConnDrawColumnStiffeners, FilletCornersByEndAndSide) {
    const struct {
        const char *what;
        int side, both_ends;
    } cases[] = {
        {"right side, one end", 0, 0},
        {"left side, one end", 1, 0},
        {"right side, both ends", 0, 1},
        {"left side, both ends", 1, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        test_support::Work_Record w;
        Anschluss_Record &r = *w.r;
        bracket(r.geometry);
        r.geometry.sides = c.side == 0 ? ANSCHLUSS_SIDES_RIGHT : ANSCHLUSS_SIDES_LEFT;
        for (Anschluss_Side *s : {&r.geometry.right, &r.geometry.left})
            s->weld_top.a = s->weld_bottom.a = s->weld_web.a = 0, s->rows = 0;
        column_stiffeners(r.geometry, 12, 5);  // levels 5.35 and 294.65 below the top edge
        r.geometry.column.column_flag_a = c.both_ends;
        ConnDraw_Extent x;
        ASSERT_EQ(ConnDraw_Measure(&r, c.side, nullptr, &x), 0);
        const double x_f = x.side[c.side].x_f, y_t = x.side[c.side].y_t;
        const plot_records::Records rec = conndraw_test::draw(r, c.side);
        // the flange inner faces 19 inside the column's faces, 262 apart
        const double s = c.side == 0 ? 1 : -1, X0 = x_f - s * 19, X1 = X0 - s * 262;
        // right side: under the plate left and down, over it up and left; the left side mirrored
        const int below = c.side == 0 ? 2 : 3, above = c.side == 0 ? 1 : 0;
        std::vector<Fillet> expected;
        for (double level : {5.35, 294.65}) {
            const double y = y_t + level;
            expected.push_back({X0, y + 6, below});
            expected.push_back({X0, y - 6, above});
            if (c.both_ends) {
                // at the far flange the corners turn the other way
                expected.push_back({X1, y + 6, 5 - below});
                expected.push_back({X1, y - 6, 1 - above});
            }
        }
        std::sort(expected.begin(), expected.end());
        const std::vector<Fillet> got = fillets(rec);
        ASSERT_EQ(got.size(), expected.size());
        for (size_t k = 0; k < got.size(); ++k) {
            SCOPED_TRACE(k);
            EXPECT_NEAR(got[k].x, expected[k].x, 1e-6);
            EXPECT_NEAR(got[k].y, expected[k].y, 1e-6);
            EXPECT_EQ(got[k].quadrant, expected[k].quadrant);
        }
    }
}

} // namespace

namespace {

// A welded frame corner of kind 2 sub-kind 1: the IPE 300 at the HE-B 300, whose column ends at the
// beam's top edge under a tension plate 15 thick, welded to the column flanges with a_z,f and to
// its web with a_z,w. The beam's own welds are left out, so every weld triangle is the plate's.
void tension_plate_corner(Anschluss_Record &r, double a_f, double a_w) {
    welded(r, 0);
    Anschluss_Geometry &g = r.geometry;
    g.kind = ANSCHLUSS_KIND_FRAME, g.sub_kind = 1;
    g.right.weld_web.a = 0;
    g.left = g.right;
    g.tension_plate.t = 15;
    g.strap_weld_flange = a_f, g.strap_weld_web = a_w;
}

std::vector<plot_records::Polygon> weld_triangles(const plot_records::Records &rec) {
    std::vector<plot_records::Polygon> out;
    for (const plot_records::Polygon &p : rec.fills(2))
        if (p.x.size() == 3) out.push_back(p);
    return out;
}

plot_records::Records draw_view(Anschluss_Record &r, int view, double scale = 20.0) {
    return plot_records::parse(plot_records::elevation(
        test_support::written([&](FILE *f) { ConnDraw_Draw_Connection(&r, view, 0, scale, -1, f, 0, 0); })));
}

// Under the plate (y_t + 15) in the right-angled corners with the inner faces of the near flange
// (19 from the face) and of the far flange (281 from it), legs a sqrt 2; the web weld only marked.
TEST(ConnDrawFaceWelds, TensionPlateOfTheFrameCorner) {
    const struct {
        const char *what;
        double a_f, a_w;
        void (*change)(Anschluss_Geometry &);
        std::vector<double> apex_u;  // the fillets' corners, mm from the face into the column
        std::vector<std::string> marks;
    } cases[] = {
        {"a_z,f 6 and a_z,w 4", 6, 4, [](Anschluss_Geometry &) {}, {19, 281}, {"a6", "a4"}},
        {"a_z,f through the plate's thickness", 15, 4, [](Anschluss_Geometry &) {}, {}, {"a4"}},
        {"a_z,f just within the plate's thickness", 14.99, 4, [](Anschluss_Geometry &) {}, {19, 281}, {"a15", "a4"}},
        {"throats of 0.001 mm", 0.001, 0.001, [](Anschluss_Geometry &) {}, {}, {}},
        {"the far flange thinner than a_z,f", 10, 4,
         [](Anschluss_Geometry &g) { g.column.section.t_o = 8; }, {19}, {"a10", "a4"}},
        {"a_z,w through the column web", 6, 11, [](Anschluss_Geometry &) {}, {19, 281}, {"a6"}},
        {"the plate's thickness from the beam's top flange", 10.7, 4,
         [](Anschluss_Geometry &g) { g.tension_plate.t = 0; }, {}, {"a4"}},
        {"a beam-to-column joint has no tension plate", 6, 4,
         [](Anschluss_Geometry &g) { g.kind = ANSCHLUSS_KIND_BRACKET; }, {}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        test_support::Work_Record w;
        Anschluss_Record &r = *w.r;
        tension_plate_corner(r, c.a_f, c.a_w);
        c.change(r.geometry);
        const plot_records::Records rec = draw(r);
        EXPECT_EQ(marks(rec), c.marks);
        const std::vector<plot_records::Polygon> t = weld_triangles(rec);
        ASSERT_EQ(t.size(), c.apex_u.size());
        ConnDraw_Extent x;
        ASSERT_EQ(ConnDraw_Measure(&r, 0, nullptr, &x), 0);
        const double t_plate = r.geometry.tension_plate.t;
        for (size_t k = 0; k < t.size(); ++k) {
            EXPECT_NEAR(t[k].x[0] * kH, x.side[0].x_f - c.apex_u[k], 1e-3);
            EXPECT_NEAR(t[k].y[0] * kH, x.side[0].y_t + t_plate, 1e-3);
            const Triangle q = triangles(rec)[k];
            EXPECT_NEAR(q.leg1, c.a_f * std::sqrt(2.0), 1e-3);
            EXPECT_NEAR(q.leg2, c.a_f * std::sqrt(2.0), 1e-3);
            EXPECT_NEAR(q.angle, 90, 1e-3);
            // both under the plate, inside the web panel between the flanges
            for (int v = 1; v < 3; ++v) {
                EXPECT_GE(t[k].y[v] * kH, x.side[0].y_t + t_plate - 1e-3);
                const double u = x.side[0].x_f - t[k].x[v] * kH;
                EXPECT_TRUE(u >= 19 - 1e-3 && u <= 300 - r.geometry.column.section.t_o + 1e-3) << u;
            }
        }
    }
}

// The left side draws the right side's plate welds mirrored about the column's axis, on the same
// level; an inclined beam leaves them where the column ends level.
TEST(ConnDrawFaceWelds, TensionPlateWeldsMirroredOnTheLeft) {
    for (double angle : {0.0, 10.0}) {
        SCOPED_TRACE(angle);
        test_support::Work_Record wr, wl;
        tension_plate_corner(*wr.r, 6, 4);
        for (Anschluss_Side *s : {&wr->geometry.right, &wr->geometry.left})
            s->inclined = angle != 0, s->beam_angle = angle;
        wl->geometry = wr->geometry;
        wl->geometry.sides = ANSCHLUSS_SIDES_LEFT;
        const plot_records::Records right = draw_view(*wr.r, 0), left = draw_view(*wl.r, 1);
        ConnDraw_Extent xr, xl;
        ASSERT_EQ(ConnDraw_Measure(wr.get(), 0, nullptr, &xr), 0);
        ASSERT_EQ(ConnDraw_Measure(wl.get(), 1, nullptr, &xl), 0);
        // each corner as (distance beyond the column's axis towards the beam, depth below the top)
        const auto corners = [](const plot_records::Records &rec, double axis, double s, double y_t) {
            std::vector<std::pair<long, long>> out;
            for (const plot_records::Polygon &p : weld_triangles(rec))
                for (size_t v = 0; v < 3; ++v)
                    out.emplace_back(std::lround(s * (p.x[v] * kH - axis) * 1000), std::lround((p.y[v] * kH - y_t) * 1000));
            std::sort(out.begin(), out.end());
            return out;
        };
        const auto a = corners(right, xr.side[0].x_f - 150, 1, xr.side[0].y_t);
        const auto b = corners(left, xl.side[1].x_f + 150, -1, xl.side[1].y_t);
        EXPECT_EQ(a.size(), 6u);
        EXPECT_EQ(a, b);
        EXPECT_EQ(marks(right), marks(left));
    }
}

// The frame corner with its tension plate keeps every point within its block, in every view and
// scale, and draws the same records twice; its right and left side are mirror images.
TEST(ConnDrawFaceWelds, TensionPlateCornerInsideItsBlockRepeatableMirrored) {
    for (int sides : {ANSCHLUSS_SIDES_RIGHT, ANSCHLUSS_SIDES_LEFT, ANSCHLUSS_SIDES_BOTH})
        for (double scale : {0.0, 20.0}) {
            SCOPED_TRACE(testing::Message() << "sides " << sides << ", scale " << scale);
            test_support::Work_Record w;
            tension_plate_corner(*w.r, 6, 4);
            w->geometry.sides = sides;
            conndraw_test::expect_inside_block(conndraw_test::block(*w.r, sides, scale, -1));
            conndraw_test::expect_deterministic(*w.r, sides, scale, -1);
        }
    test_support::Work_Record wr, wl;
    tension_plate_corner(*wr.r, 6, 4);
    wl->geometry = wr->geometry;
    wl->geometry.sides = ANSCHLUSS_SIDES_LEFT;
    conndraw_test::expect_mirror_images(*wr.r, *wl.r, -1);
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
