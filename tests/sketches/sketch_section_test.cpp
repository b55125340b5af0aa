// The section sketch read back as plot records: the automatic graphic (scale, box, end record and
// list position), the outline of every section type (point counts and extent), fills, the marks
// of centroid and shear centre, dimensions, turned and imported sections, and the weld check on
// the line cross-section drawing its section through the registered sketch.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "sketch_section_test_util.h"
#include "weldline.h"

namespace BRACKET_TEST_FILE_ID {

using plot_records::Record;
using plot_records::Records;
using namespace sketch_test;

TEST(SketchSection, AutomaticScaleWithAndWithoutDimensions) {
    const Profile_Record p = ipe300();
    // with dimensions: 14.0 x 3.6 cm available, n = int(max(150/14.0, 300/3.6) * 100 + 0.999) = 8334
    const Auto d = auto_sketch(request(&p), 0, 0, 1);
    EXPECT_NEAR(d.scale, 83.34, 1e-9);
    std::vector<double> b = box(d.rec);
    ASSERT_EQ(b.size(), 4u);
    EXPECT_NEAR(b[0], -1.0, 1e-6);                   // side margin 1 cm
    EXPECT_NEAR(b[1], 150 / 83.34 + 1.0, 1e-6);
    EXPECT_NEAR(b[2], 300 / 83.34 + 0.4, 1e-6);
    EXPECT_NEAR(b[3], -1.0, 1e-6);                   // top margin as the side margin
    // without: 15.2 x 4.2 cm, n = int(7142.86 + 0.999) = 7143
    const Auto n = auto_sketch(request(&p), 0, 0, 0);
    EXPECT_NEAR(n.scale, 71.43, 1e-9);
    b = box(n.rec);
    EXPECT_NEAR(b[0], -0.4, 1e-6);
    EXPECT_NEAR(b[3], -0.4, 1e-6);
    // the set-up records, the end of the block and the list position after it
    const std::string &raw = n.rec.raw;
    EXPECT_NE(raw.find(" 8 6\n 7 9\n 4 1\n 38 0   0\n"), std::string::npos);
    const std::string tail = " 31\n 53\n -1\n#SETYPOS\n1 -0.5\n";
    EXPECT_EQ(raw.substr(raw.size() - tail.size()), tail);
    EXPECT_EQ(groups_open(n.rec), 0);
}

TEST(SketchSection, FlatBarKeepsItsTopMargin) {
    // flat 100 x 10: no extra height even with dimensions (14.0 x 4.2 cm), top margin 0.4 cm
    const Profile_Record p = section(1, 100, 10);
    for (int dims : {0, 1}) {
        const Auto a = auto_sketch(request(&p), 0, 0, dims);
        const std::vector<double> b = box(a.rec);
        ASSERT_EQ(b.size(), 4u);
        EXPECT_NEAR(b[3], -0.4, 1e-6) << dims;
        EXPECT_NEAR(a.scale, std::trunc(100 / 4.2 * 100 + 0.999) / 100, 1e-9) << dims;
        EXPECT_NEAR(b[0], dims ? -1.0 : -0.4, 1e-6);
    }
}

TEST(SketchSection, NothingForImportedOrUnknownSections) {
    Profile_Record p = ipe300();
    p.origin = PROFILE_ORIGIN_IMPORTED;
    Sketch_Section_Request rq = request(&p);
    rq.scale = 12.5;
    EXPECT_EQ(auto_sketch(rq, 0, 1, 1).rec.raw, "");
    EXPECT_EQ(auto_sketch(rq, 0, 1, 1).scale, 12.5);
    rq.scale = 0;
    EXPECT_EQ(auto_sketch(rq, 0, 1, 1).rec.raw, "");
    Profile_Record q = ipe300();
    for (int type : {0, 18}) {
        q.type = type;
        Sketch_Section_Request r2 = request(&q);
        EXPECT_EQ(auto_sketch(r2, 0, 1, 1).rec.raw, "") << type;
    }
    // an automatic graphic needs a list and a section of at least 1 mm
    Profile_Record low = ipe300();
    low.h = 0.9;
    EXPECT_EQ(auto_sketch(request(&low), 0, 1, 1).rec.raw, "");
    const Profile_Record fine = ipe300();
    const Sketch_Section_Request r3 = request(&fine);
    EXPECT_EQ(Sketch_Section(&r3, nullptr, 0, 1, 1), 0.0);
}

TEST(SketchSection, OutlineOfEveryTypeFillsTheGraphic) {
    // the recorded extent is the section's own (W x H from 0, 0); polygon sizes by type. The round
    // bar goes unfilled: the plot writer counts a filled circle's extent with its diameter as radius
    struct Case {
        Profile_Record p;
        std::vector<int> polygons;
        double W, H;
        int fill = 6;
    };
    Profile_Record box16 = section(16, 400, 10, 300, 20, 200, 20);
    box16.overhang_top = box16.overhang_bottom = 20;
    const Case cases[] = {
        {section(1, 100, 10), {4}, 10, 100},
        {section(2, 60, 60), {}, 60, 60, -1},
        {section(3, 150, 10, 100, 10, 0, 0, 12), {18}, 150, 100},
        {ipe300(), {44}, 150, 300},
        {section(6, 200, 8.5, 75, 11.5, 0, 0, 11.5), {24}, 75, 200},
        {section(8, 200, 8, 100, 8, 0, 0, 8), {40}, 100, 200},
        {section(9, 88.9, 5), {66}, 88.9, 88.9},
        {section(11, 100, 11, 100, 11, 0, 0, 11), {24}, 100, 100},
        {section(14, 200, 8, 80, 10, 0, 0, 10), {24}, 80, 200},
        {box16, {18, 3, 3, 3, 3}, 340, 400},  // with its web-end triangles
        {section(17, 200, 10, 300, 10, 400, 0), {8}, 400, 200},
    };
    for (const Case &c : cases) {
        Plot_Reset_Extent();
        Sketch_Section_Request rq = request(&c.p, c.fill);
        const Auto a = auto_sketch(rq, 0, 0, 0);
        EXPECT_EQ(polygon_sizes(a.rec), c.polygons) << c.p.type;
        EXPECT_EQ(groups_open(a.rec), 0) << c.p.type;
        double x1, y1, x2, y2;
        Plot_Get_Extent(&x1, &y1, &x2, &y2);
        EXPECT_NEAR(x1, 0, 1e-6) << c.p.type;
        EXPECT_NEAR(y1, 0, 1e-6) << c.p.type;
        EXPECT_NEAR(x2, c.W, 0.01) << c.p.type;
        EXPECT_NEAR(y2, c.H, 0.01) << c.p.type;
    }
}

TEST(SketchSection, FillPatternFollowsTheFillColour) {
    const Profile_Record p = ipe300();
    struct Case {
        int colour;
        int pattern;  // -1: no fill at all
    } cases[] = {{0, 0}, {6, 34}, {15, 34}, {-1, -1}};
    for (const Case &c : cases) {
        const Auto a = auto_sketch(request(&p, c.colour), 0, 0, 0);
        if (c.pattern < 0) {
            EXPECT_TRUE(a.rec.with(18).empty());
            continue;
        }
        ASSERT_EQ(a.rec.with(18).size(), 1u) << c.colour;
        EXPECT_EQ(a.rec.with(18)[0].fill, c.pattern) << c.colour;
        EXPECT_EQ(a.rec.with(18)[0].slot, c.colour);
    }
}

TEST(SketchSection, CentroidMarksByAxisMode) {
    const Profile_Record p = ipe300();
    // mode 1: the labelled marker in green, "S" beside the centroid (anchor 209)
    const Auto one = auto_sketch(request(&p), 0, 1, 0);
    EXPECT_TRUE(one.rec.has_text("z"));
    EXPECT_TRUE(one.rec.has_text("y"));
    const Record *s = text(one.rec, "S");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(static_cast<int>(s->values[4]), 209);
    EXPECT_EQ(s->slot, 10);
    EXPECT_NEAR(s->values[0], (75 + 0.15 * one.scale) / one.scale, 1e-6);
    EXPECT_NEAR(s->values[1], 150 / one.scale, 1e-6);
    EXPECT_EQ(text(one.rec, "M"), nullptr);  // on the centroid: no "M"
    // mode 2: unlabelled; mode 3: a dot of 1 mm on paper and no axes
    const Auto two = auto_sketch(request(&p), 0, 2, 0);
    EXPECT_FALSE(two.rec.has_text("z"));
    EXPECT_TRUE(two.rec.has_text("S"));
    const Auto three = auto_sketch(request(&p), 0, 3, 0);
    EXPECT_FALSE(three.rec.has_text("z"));
    EXPECT_TRUE(three.rec.has_text("S"));
    int dots = 0;
    for (const plot_records::Polygon &d : three.rec.fills(10))
        if (std::fabs(d.width() - 0.1) < 0.002) ++dots;
    EXPECT_EQ(dots, 2);  // the mode's dot and the centroid dot, 0.1 cm across

    // the shear centre off the centroid: "M" at (S.x - y_M, S.y + z_M)
    Profile_Record q = p;
    q.z_M = 30;
    const Auto m = auto_sketch(request(&q), 0, 1, 0);
    const Record *mm = text(m.rec, "M");
    ASSERT_NE(mm, nullptr);
    EXPECT_NEAR(mm->values[1], 180 / m.scale, 1e-6);
}

TEST(SketchSection, AngleMarksStayTogetherForUnequalLegs) {
    // L 150 x 100 x 10 drawn turned: the x leg 150 long, the other leg 100 up. The marker, "S" and
    // its dot all stand at (x0 + h - z_S, y0 + y_S)
    const Profile_Record p = section(3, 150, 10, 100, 10, 0, 0, 12);
    ASSERT_GT(std::fabs(p.z_s - (-p.y_s)), 10.0);
    const Auto a = auto_sketch(request(&p), 0, 1, 0);
    const double s = a.scale, x = 150 - p.z_s, y = 100 + p.y_s;
    const Record *label = text(a.rec, "S");
    ASSERT_NE(label, nullptr);
    EXPECT_NEAR(label->values[0], (x + 0.15 * s) / s, 1e-6);
    EXPECT_NEAR(label->values[1], y / s, 1e-6);
    // the axis marker's two labels are "y" then "z"; the marker's lines start at the centroid
    const std::vector<std::string> t = a.rec.texts();
    ASSERT_GE(t.size(), 3u);
    EXPECT_EQ(t[0], "y");
    EXPECT_EQ(t[1], "z");
    bool marker_at_centroid = false;
    for (const Record &l : a.rec.with(1))
        if (l.slot == 10 && std::fabs(l.values[0] - x / s) < 1e-5 && std::fabs(l.values[1] - y / s) < 1e-5)
            marker_at_centroid = true;
    EXPECT_TRUE(marker_at_centroid);
}

TEST(SketchSection, AngleLegNumbersAndMirrors) {
    const Profile_Record p = section(3, 150, 10, 100, 10, 0, 0, 12);
    const Auto a = auto_sketch(request(&p), SKETCH_LEG_NUMBERS, 0, 0);
    const Record *two = text(a.rec, "2"), *one = text(a.rec, "1");
    ASSERT_NE(two, nullptr);
    ASSERT_NE(one, nullptr);
    EXPECT_NEAR(two->values[0] * a.scale, 5, 1e-4);
    EXPECT_NEAR(two->values[1] * a.scale, 50, 1e-4);
    EXPECT_NEAR(one->values[0] * a.scale, 75, 1e-4);
    EXPECT_NEAR(one->values[1] * a.scale, 95, 1e-4);
    // mirrored in y the legs hang down from the reference; the extent stays 150 x 100 from 0, 0
    Sketch_Section_Request rq = request(&p);
    rq.mirror_y = 1;
    rq.mirror_x = 1;
    Plot_Reset_Extent();
    auto_sketch(rq, 0, 0, 0);
    double x1, y1, x2, y2;
    Plot_Get_Extent(&x1, &y1, &x2, &y2);
    EXPECT_NEAR(x1, 0, 1e-6);
    EXPECT_NEAR(y1, 0, 1e-6);
    EXPECT_NEAR(x2, 150, 1e-6);
    EXPECT_NEAR(y2, 100, 1e-6);
}

TEST(SketchSection, DimensionsOfAnI) {
    const Profile_Record p = section(4, 300, 7.1, 150, 10.7, 200, 12, 15);
    const Auto a = auto_sketch(request(&p), 0, 0, 1);
    // h, b_o and b_u (the flanges differ by more than 0.1) as dimension labels
    EXPECT_TRUE(a.rec.has_text("300"));
    EXPECT_TRUE(a.rec.has_text("150"));
    EXPECT_TRUE(a.rec.has_text("200"));
    for (const Record &t : a.rec.with(9)) {
        if (t.text == "300" || t.text == "150") {
            EXPECT_EQ(t.slot, 0);
        }
    }
}

TEST(SketchSection, TurnedSketchHasNoMarksOrDimensions) {
    const Profile_Record p = ipe300();
    Sketch_Section_Request rq = request(&p);
    rq.scale = 50;
    rq.x = 100;
    rq.y = 10;
    const auto texts = [&](double angle) {
        rq.angle = angle;
        return plot_records::draw([&](FILE *) { Sketch_Section(&rq, nullptr, SKETCH_LEG_NUMBERS, 1, 1); });
    };
    const Records flat = texts(0);
    EXPECT_TRUE(flat.has_text("S"));
    EXPECT_TRUE(flat.has_text("300"));
    const Records turned = texts(0.06);  // 0.00105 rad
    EXPECT_TRUE(turned.texts().empty());
    ASSERT_EQ(turned.with(18).size(), 1u);
    EXPECT_EQ(turned.with(18)[0].values[0], 44);
    // turned a quarter about the reference point: the section lies along x from there
    Plot_Reset_Extent();
    const Records quarter = texts(90);
    double x1, y1, x2, y2;
    Plot_Get_Extent(&x1, &y1, &x2, &y2);
    EXPECT_NEAR(x2 - x1, 300, 1e-6);
    EXPECT_NEAR(y2 - y1, 150, 1e-6);
    EXPECT_EQ(quarter.raw.find("#SETYPOS"), std::string::npos);
}

TEST(SketchSection, TubesKeepTheirHole) {
    // circular tube: the ring is one 66-point polygon; option 2 leaves out the inner circle only
    const Profile_Record c = section(9, 88.9, 5);
    const Auto with = auto_sketch(request(&c), 0, 0, 0);
    const Auto without = auto_sketch(request(&c), SKETCH_NO_INNER_OUTLINE, 0, 0);
    EXPECT_EQ(polygon_sizes(with.rec), std::vector<int>{66});
    EXPECT_EQ(polygon_sizes(without.rec), std::vector<int>{66});
    EXPECT_EQ(lines(with.rec), 2 * lines(without.rec));
    // rectangular tube: outer and inner loop in one polygon, each edged; option 8 a solid rectangle
    const Profile_Record r = section(8, 200, 8, 100, 8, 0, 0, 8);
    const Auto hollow = auto_sketch(request(&r), 0, 0, 0);
    const Auto solid = auto_sketch(request(&r), SKETCH_SOLID_TUBE, 0, 0);
    const Auto open = auto_sketch(request(&r), SKETCH_NO_INNER_OUTLINE, 0, 0);
    EXPECT_EQ(polygon_sizes(solid.rec), std::vector<int>{20});
    EXPECT_EQ(polygon_sizes(open.rec), std::vector<int>{40});
    EXPECT_EQ(lines(hollow.rec), 40u);
    EXPECT_EQ(lines(open.rec), 20u);
    EXPECT_EQ(lines(solid.rec), 20u);
}

TEST(SketchSection, WeldCheckDrawsItsSectionThroughTheSketch) {
    // the weld check's calculation section: the section outlined in slot 5 with its centroid axes,
    // then the welds laid over it at the returned scale
    Profile_Record p = section(4, 200, 10, 100, 10, 100, 10);
    std::string raw;
    Gfx_Init_Plot_Palette();
    raw = test_support::written([&](FILE *f) { EXPECT_GT(WeldLine_Section_Sketch(&p, 5, f), 0.001); });
    const Records r = plot_records::parse(raw);
    ASSERT_FALSE(r.with(18).empty());
    EXPECT_EQ(r.with(18)[0].values[0], 44);
    EXPECT_EQ(r.with(18)[0].slot, 5);
    EXPECT_EQ(r.with(18)[0].fill, 34);
    EXPECT_TRUE(r.has_text("S"));
    EXPECT_NE(raw.find("#SETYPOS\n1 -0.5\n"), std::string::npos);
    // an imported section draws nothing and gives no scale
    p.origin = PROFILE_ORIGIN_IMPORTED;
    raw = test_support::written([&](FILE *f) { EXPECT_EQ(WeldLine_Section_Sketch(&p, 5, f), 0.0); });
    EXPECT_EQ(raw, "");
}

}  // namespace BRACKET_TEST_FILE_ID
