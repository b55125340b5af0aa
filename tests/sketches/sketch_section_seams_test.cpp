// Weld seams and supplementary plates of the section sketch read back as plot records: joint
// lines and weld triangles of welded sections, the box girder's web ends, stiffeners standing or
// hanging and their cut-outs, and web plates on the web face or set off the root fillets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "sketch_section_test_util.h"

namespace BRACKET_TEST_FILE_ID {

using namespace sketch_test;
using plot_records::Polygon;

namespace {

constexpr double kSqrt2 = 1.4142135623730951;

// A welded section: fillet throats a at both flanges, or full penetration.
Profile_Record welded(int type, double a, bool full_pen = false) {
    Profile_Record p = section(type, 300, 8, 150, 12, 150, 12);
    p.rolled = 0;
    p.a_top = p.a_bottom = a;
    p.full_pen_top = p.full_pen_bottom = full_pen ? 1 : 0;
    EXPECT_EQ(Profile_Build(&p, nullptr, 0, ""), 0) << type;
    return p;
}

// The sketch drawn at scale 1 into a graphic of the test (records in model millimetres), with its
// reference point at (0, 0).
Records at_scale_one(Sketch_Section_Request rq, int options = 0) {
    rq.scale = 1;
    return plot_records::draw([&](FILE *) { Sketch_Section(&rq, nullptr, options, 0, 0); });
}

// Weld triangles: filled polygons of three points in pattern 64, in the weld grey.
std::vector<Polygon> weld_triangles(const Records &r) {
    std::vector<Polygon> out;
    for (const Polygon &p : r.fills(2))
        if (p.x.size() == 3 && p.fill == 64) out.push_back(p);
    return out;
}

double lo(const std::vector<double> &v) { return *std::min_element(v.begin(), v.end()); }
double hi(const std::vector<double> &v) { return *std::max_element(v.begin(), v.end()); }

Plate_Record plate(double t, double b, double l) {
    Plate_Record p;
    Plate_Clear(&p);
    p.t = t;
    p.b = b;
    p.l = l;
    return p;
}

}  // namespace

TEST(SketchSeams, WeldedIShapesAlike) {
    // fillet welds a 5: joint lines across the web under the top flange and on the bottom flange,
    // and four triangles of leg 5 sqrt 2 in the web roots
    const Profile_Record i4 = welded(4, 5);
    const Records r4 = at_scale_one(request(&i4));
    const std::vector<Polygon> tri = weld_triangles(r4);
    ASSERT_EQ(tri.size(), 4u);
    for (const Polygon &t : tri) {
        EXPECT_NEAR(t.width(), 5 * kSqrt2, 1e-5);
        EXPECT_NEAR(t.height(), 5 * kSqrt2, 1e-5);
    }
    int joints = 0;
    for (const Record &l : r4.with(1))
        if (l.slot == 0 && std::fabs(l.values[1] - l.values[3]) < 1e-9 && std::fabs(std::fabs(l.values[0]) - 4) < 1e-9 &&
            std::fabs(l.values[2] + l.values[0]) < 1e-9)
            ++joints;
    EXPECT_EQ(joints, 2);
    // a rolled I of the same sizes has none
    const Profile_Record rolled = section(4, 300, 8, 150, 12, 150, 12, 15);
    EXPECT_TRUE(weld_triangles(at_scale_one(request(&rolled))).empty());
    // the other I shapes write the very same records
    for (int type : {5, 7, 10, 13}) {
        const Profile_Record p = welded(type, 5);
        EXPECT_EQ(at_scale_one(request(&p)).raw, r4.raw) << type;
    }
    // full penetration: the joint lines stay, the triangles go
    const Profile_Record full = welded(4, 5, true);
    const Records rf = at_scale_one(request(&full));
    EXPECT_TRUE(weld_triangles(rf).empty());
    EXPECT_EQ(rf.with(1).size(), r4.with(1).size() - 4 * 3);
}

TEST(SketchSeams, OverlapTrianglesOfWeldedChannelsAnglesAndTubes) {
    struct Case {
        Profile_Record p;
        size_t triangles;
    };
    Profile_Record channel = section(6, 200, 8, 75, 11);
    Profile_Record angle = section(3, 150, 10, 100, 10);
    Profile_Record tube = section(8, 200, 8, 100, 8);
    Profile_Record zed = section(14, 200, 8, 80, 10);
    for (Profile_Record *p : {&channel, &angle, &tube, &zed}) {
        p->rolled = 0;
        p->a_top = p->a_bottom = 4;
    }
    const Case cases[] = {{channel, 2}, {angle, 1}, {tube, 4}, {zed, 2}};
    for (const Case &c : cases) {
        const std::vector<Polygon> tri = weld_triangles(at_scale_one(request(&c.p)));
        ASSERT_EQ(tri.size(), c.triangles) << c.p.type;
        // each fills the square where the two walls overlap
        for (const Polygon &t : tri) {
            EXPECT_NEAR(t.width(), c.p.type == PROFILE_ANGLE ? c.p.t_o : c.p.t_w, 1e-9) << c.p.type;
            EXPECT_NEAR(t.height(), c.p.type == PROFILE_ANGLE ? c.p.t_w : c.p.t_o, 1e-9) << c.p.type;
        }
    }
    // the angle's triangle: inner corner (t_o, -t_w), the web's back face level with it, the heel
    const std::vector<Polygon> a = weld_triangles(at_scale_one(request(&angle)));
    EXPECT_EQ(a[0].x, (std::vector<double>{10, 0, 0}));
    EXPECT_EQ(a[0].y, (std::vector<double>{-10, -10, 0}));
    // a solid tube has no weld marks
    EXPECT_TRUE(weld_triangles(at_scale_one(request(&tube), SKETCH_SOLID_TUBE)).empty());
}

TEST(SketchSeams, BoxGirderWebEndsWhateverItsWelds) {
    // webs sloped by s = atan(50 / 360); each web end gets a triangle of leg t_w / cos s
    Profile_Record box = section(16, 400, 10, 300, 20, 200, 20);
    box.overhang_top = box.overhang_bottom = 20;
    const double w = 10 / std::cos(std::atan(50.0 / 360));
    for (int rolled : {0, 1})
        for (double a : {0.0, 6.0}) {
            Profile_Record p = box;
            p.rolled = rolled;
            p.a_top = p.a_bottom = a;
            const std::vector<Polygon> tri = weld_triangles(at_scale_one(request(&p)));
            ASSERT_EQ(tri.size(), 4u) << rolled << " " << a;
            // the top-left one starts at the outer web corner and reaches w along the flange
            EXPECT_DOUBLE_EQ(tri[0].x[0], -150);
            EXPECT_DOUBLE_EQ(tri[0].y[0], 20);
            EXPECT_NEAR(tri[0].x[1] - tri[0].x[0], w, 1e-5);
        }
}

TEST(SketchPlates, StiffenersStandOrHang) {
    // IPE 300 (clear web 278.6 between the flanges), stiffener 100 long, width from the flange
    const Profile_Record p = ipe300();
    const Plate_Record st = plate(10, 0, 100);
    Sketch_Section_Request rq = request(&p);
    rq.stiffener = &st;
    rq.stiffener_count = 1;
    const double yt = 10.7, yb = 300 - 10.7;
    struct Case {
        int position;
        double top, bottom;
    } cases[] = {{0, yb - 100, yb}, {1, yt, yt + 100}};
    for (const Case &c : cases) {
        rq.stiffener_position = c.position;
        const std::vector<Polygon> s = at_scale_one(rq).fills(17);
        ASSERT_EQ(s.size(), 2u) << c.position;
        for (const Polygon &q : s) {
            EXPECT_EQ(q.x.size(), 12u);
            EXPECT_EQ(q.fill, 34);
            EXPECT_NEAR(q.min_y(), c.top, 1e-6) << c.position;
            EXPECT_NEAR(q.max_y(), c.bottom, 1e-6) << c.position;
        }
        // one against each web face, 71.45 wide
        EXPECT_NEAR(lo(s[0].x), -75, 1e-6);
        EXPECT_NEAR(hi(s[0].x), -3.55, 1e-6);
        EXPECT_NEAR(lo(s[1].x), 3.55, 1e-6);
        EXPECT_NEAR(hi(s[1].x), 75, 1e-6);
    }
    // a stiffener thinner than 0.1 is not drawn in an I section
    const Plate_Record thin = plate(0.05, 0, 100);
    rq.stiffener = &thin;
    EXPECT_TRUE(at_scale_one(rq).fills(17).empty());
}

TEST(SketchPlates, StiffenerCutOuts) {
    // cut 0: quarter circles of 1.5 x the root radius 15 about the root corner; below -0.001 the
    // corner follows the root radius
    const Profile_Record p = ipe300();
    const Plate_Record st = plate(10, 60, 0);
    Sketch_Section_Request rq = request(&p);
    rq.stiffener = &st;
    rq.stiffener_count = 2;
    const double xw = -3.55, yt = 10.7;
    struct Case {
        double cut, k2x, k6y;
    } cases[] = {{0, xw - 22.5, yt + 22.5}, {30, xw - 30, yt + 30}, {-1, xw - 15, yt + 15}};
    for (const Case &c : cases) {
        rq.stiffener_cut = c.cut;
        const std::vector<Polygon> s = at_scale_one(rq).fills(17);
        ASSERT_EQ(s.size(), 2u);
        EXPECT_NEAR(s[0].x[1], c.k2x, 1e-6) << c.cut;
        EXPECT_NEAR(s[0].y[1], yt, 1e-6) << c.cut;
        EXPECT_NEAR(s[0].x[5], xw, 1e-6) << c.cut;
        EXPECT_NEAR(s[0].y[5], c.k6y, 1e-6) << c.cut;
        // full length: the bottom corner mirrors the top one
        EXPECT_NEAR(s[0].y[10], 300 - 10.7, 1e-6);
        EXPECT_NEAR(s[0].x[10], c.k2x, 1e-6);
    }
    // the cut-out arc runs about the root corner, the root-radius arc about the fillet's centre
    rq.stiffener_cut = 0;
    const Polygon cut = at_scale_one(rq).fills(17)[0];
    EXPECT_NEAR(std::hypot(cut.x[3] - xw, cut.y[3] - yt), 22.5, 1e-5);
    rq.stiffener_cut = -1;
    const Polygon root = at_scale_one(rq).fills(17)[0];
    EXPECT_NEAR(std::hypot(root.x[3] - (xw - 15), root.y[3] - (yt + 15)), 15, 1e-5);
}

TEST(SketchPlates, WebPlatesOnTheWebOrSetOff) {
    // IPE 300: straight web d_w = 248.6, root radius 15
    const Profile_Record p = ipe300();
    ASSERT_NEAR(p.d_w, 248.6, 1e-6);
    const double xw = -3.55;
    struct Case {
        double width, gap;
    } cases[] = {
        {200, 0},                                                      // lower than the straight web
        {248.6 + 0.01, 0},                                             // up to d_w + 0.01: still on the face
        {260, 15 * (1 - std::cos(std::asin(5.7 / 15)))},               // into the fillets: set off
        {248.6 + 40, 0},                                               // past the fillets (over/R 1.33)
    };
    for (const Case &c : cases) {
        const Plate_Record wp = plate(6, c.width, 500);
        Sketch_Section_Request rq = request(&p);
        rq.web_plate = &wp;
        rq.web_plate_count = 2;
        rq.web_plate_weld = 4;
        const Records r = at_scale_one(rq);
        EXPECT_EQ(r.raw.find("nan"), std::string::npos) << c.width;
        const std::vector<Polygon> wps = r.fills(15);
        ASSERT_EQ(wps.size(), 2u) << c.width;
        EXPECT_NEAR(hi(wps[0].x), xw - c.gap, 1e-6) << c.width;
        EXPECT_NEAR(lo(wps[0].x), xw - c.gap - 6, 1e-6) << c.width;
        EXPECT_NEAR(lo(wps[1].x), -xw + c.gap, 1e-6) << c.width;
        EXPECT_NEAR(wps[0].height(), c.width, 1e-6) << c.width;
        // centred on the straight web between the roots
        EXPECT_NEAR(wps[0].min_y() + wps[0].max_y(), 300, 1e-6) << c.width;
    }
}

TEST(SketchPlates, WebPlateWeldsAndCount) {
    const Profile_Record p = ipe300();
    const Plate_Record wp = plate(0, 200, 500);  // thickness from the web
    Sketch_Section_Request rq = request(&p);
    rq.web_plate = &wp;
    rq.web_plate_count = 1;
    rq.web_plate_weld = 4;
    // one plate against the web face towards smaller x, the web's thickness, fillets 4 sqrt 2 at both ends
    Records r = at_scale_one(rq);
    ASSERT_EQ(r.fills(15).size(), 1u);
    EXPECT_NEAR(r.fills(15)[0].width(), 7.1, 1e-6);
    std::vector<Polygon> tri = weld_triangles(r);
    ASSERT_EQ(tri.size(), 2u);
    for (const Polygon &t : tri) EXPECT_NEAR(t.width(), 4 * kSqrt2, 1e-5);
    // kind 2: each end marked with triangles of the plate and of the web thickness
    rq.web_plate_weld_kind = 2;
    rq.web_plate_count = 2;
    r = at_scale_one(rq);
    tri = weld_triangles(r);
    EXPECT_EQ(tri.size(), 8u);
    // no plate without its record
    rq.web_plate = nullptr;
    EXPECT_TRUE(at_scale_one(rq).fills(15).empty());
}

TEST(SketchPlates, NoFillForASectionWithoutFill) {
    const Profile_Record p = ipe300();
    const Plate_Record wp = plate(6, 200, 500), st = plate(10, 0, 0);
    Sketch_Section_Request rq = request(&p, -1);
    rq.web_plate = &wp;
    rq.web_plate_count = 2;
    rq.stiffener = &st;
    rq.stiffener_count = 1;
    const Records r = at_scale_one(rq);
    EXPECT_TRUE(r.fills(15).empty());
    EXPECT_TRUE(r.fills(17).empty());
    // their edges are still drawn in grey: 2 x 12 stiffener and 2 x 4 plate edges
    int grey = 0;
    for (const Record &l : r.with(1))
        if (l.slot == 2) ++grey;
    EXPECT_EQ(grey, 32);
}

}  // namespace BRACKET_TEST_FILE_ID
