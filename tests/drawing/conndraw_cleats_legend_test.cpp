// Tests of the flange-cleat detail (side view, view onto the column face, the detail pass with its
// heading) on a cleat fixture of its own, and of the side legend of grade and bolt with the
// cleats' annotations in the elevation.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "anschluss_work_record.h"
#include "conn_sketch_fixture.h"
#include "conndraw.h"
#include "conndraw_cleat.h"
#include "conndraw_test_util.h"
#include "fastener.h"
#include "mat_record.h"
#include "plot_records_test.h"
#include "stream_capture.h"

namespace BRACKET_TEST_FILE_ID {

namespace {

using namespace conn_sketch_fixture;
using conndraw_test::draw;
using conndraw_test::Dimension;

// A beam joined by flange cleats L 150 x 90 x 12 (leg 150 on the beam flange), 200 long, 10 mm
// from the column: one column row 40 from the leg's free edge, bolts 50 from the cleat's edges,
// two rows in the beam flange 40 from the leg's end at 60.
void cleat_joint(Anschluss_Record &r) {
    bracket(r.geometry);
    Anschluss_Geometry &g = r.geometry;
    g.bracket_fill = 0;
    Anschluss_Side &s = g.right;
    s.connection_type = ANSCHLUSS_CLEATS;
    Profile_Clear(&s.cleat_section);
    s.cleat_section.type = PROFILE_ANGLE, s.cleat_section.h = 150, s.cleat_section.t_w = 12, s.cleat_section.b_o = 90,
    s.cleat_section.t_o = 12;
    s.cleat_length = 200, s.cleat_gap = 10;
    s.edge_top = 40, s.edge_side = 50;
    s.cleat_rows = 2, s.cleat_edge = 40, s.cleat_pitch = 60;
    bolts_m20(s.cleat_bolts);
    s.end_plate_overhang_top = s.end_plate_overhang_bottom = 0;
    g.left = s;
}

struct Detail {
    std::string raw;
    plot_records::Records rec;
    double result;
};

Detail detail(Anschluss_Record &r, int side, int option) {
    Detail d;
    d.raw = test_support::written([&](FILE *f) {
        d.result = ConnDraw_Cleat_Detail(16, 43, &r.geometry, 0, 0, 2.0, side, f, option);
    });
    d.rec = plot_records::parse(d.raw);
    return d;
}

// The dimension rows of a detail from the top, each sorted.
std::vector<std::vector<double>> rows(const plot_records::Records &rec) {
    std::vector<double> ys;
    const std::vector<Dimension> dims = conndraw_test::dimensions(rec);
    for (const Dimension &d : dims)
        if (d.horizontal() && std::find_if(ys.begin(), ys.end(), [&](double y) { return std::fabs(y - d.y1) < 1e-6; }) == ys.end())
            ys.push_back(d.y1);
    std::sort(ys.begin(), ys.end());
    std::vector<std::vector<double>> out;
    for (double y : ys) out.push_back(conndraw_test::row(dims, y));
    return out;
}

TEST(ConnDrawCleatDetail, SideViewChainsAndBolts) {
    struct Case {
        int rows;
        std::vector<std::vector<double>> chains;
        size_t beam_bolts;
    };
    const Case cases[] = {
        {2, {{40, 50, 60}, {10, 140}}, 2},
        // no beam bolts: the chain starts with d1 - g_a
        {0, {{10, 140}}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.rows);
        test_support::Work_Record w;
        Anschluss_Record &r = *w.r;
        cleat_joint(r);
        r.geometry.right.cleat_rows = c.rows;
        const Detail d = detail(r, 0, CONNDRAW_CLEAT_VIEW_1);
        EXPECT_EQ(rows(d.rec), c.chains);
        // bolt numbers: 1 at the column, the beam's from the face 2, 3
        int numbers = 0;
        for (const plot_records::Record &x : d.rec.all)
            if ((x.code == 9 || x.code == 10) && x.slot == 13) ++numbers;
        EXPECT_EQ(numbers, 1 + int(c.beam_bolts));
        EXPECT_GT(d.result, 2.0);
    }
}

TEST(ConnDrawCleatDetail, LeftSideMirrorsTheSideView) {
    test_support::Work_Record w;
    Anschluss_Record &r = *w.r;
    cleat_joint(r);
    const Detail a = detail(r, 0, CONNDRAW_CLEAT_VIEW_1), b = detail(r, 1, CONNDRAW_CLEAT_VIEW_1);
    double wa, ha, wb, hb;
    plot_records::block_size(a.rec, &wa, &ha);
    plot_records::block_size(b.rec, &wb, &hb);
    ASSERT_NEAR(wa, wb, 1e-9);
    // the angle (slot 16) at the face: x about the drawing's width mirrored, y the same
    const std::vector<plot_records::Polygon> pa = a.rec.fills(16), pb = b.rec.fills(16);
    ASSERT_EQ(pa.size(), 1u);
    ASSERT_EQ(pb.size(), 1u);
    // W1 = max(0 + 19 + 32 + 150, 200) = 201 mm at 2 mm per cm
    const double W1 = 201 / 2.0;
    EXPECT_NEAR(plot_records::Polygon::lo(pb[0].x), W1 - plot_records::Polygon::hi(pa[0].x), 1e-6);
    EXPECT_NEAR(pb[0].min_y(), pa[0].min_y(), 1e-6);
    EXPECT_EQ(rows(a.rec), rows(b.rec));
}

TEST(ConnDrawCleatDetail, FaceViewOverhangsOfAWideCleat) {
    struct Case {
        double b_a;
        std::vector<double> second;
    };
    // IPE 300: flange 150
    for (const Case &c : {Case{140, {140}}, Case{200, {25, 25, 150}}}) {
        SCOPED_TRACE(c.b_a);
        test_support::Work_Record w;
        Anschluss_Record &r = *w.r;
        cleat_joint(r);
        r.geometry.right.cleat_length = c.b_a;
        const Detail d = detail(r, 0, CONNDRAW_CLEAT_VIEW_2);
        const std::vector<std::vector<double>> rs = rows(d.rec);
        ASSERT_EQ(rs.size(), 2u);
        std::vector<double> bolts{50, 50, c.b_a - 100};
        std::sort(bolts.begin(), bolts.end());
        EXPECT_EQ(rs[0], bolts);
        EXPECT_EQ(rs[1], c.second);
        EXPECT_EQ(d.result, 0.0);  // no side view
    }
}

TEST(ConnDrawCleatDetail, DetailPassHeadingAndResult) {
    test_support::Work_Record w;
    Anschluss_Record &r = *w.r;
    cleat_joint(r);
    const Detail d = detail(r, 0, CONNDRAW_CLEAT_VIEW_1 | CONNDRAW_CLEAT_VIEW_2);
    EXPECT_NE(d.raw.find("Details"), std::string::npos);
    EXPECT_NE(d.raw.find(" \xCE" "S(Schnitt A - A)"), std::string::npos) << d.raw.substr(0, 300);
    // one heading for both views; the result is the side view's right edge: 201 / 2 + 2
    EXPECT_EQ(d.raw.find("Details"), d.raw.rfind("Details"));
    EXPECT_NEAR(d.result, 201 / 2.0 + 2.0, 1e-9);
    // a side without cleats: nothing
    r.geometry.right.connection_type = ANSCHLUSS_END_PLATE;
    const Detail none = detail(r, 0, 6);
    EXPECT_TRUE(none.raw.empty());
    EXPECT_EQ(none.result, 0.0);
}

TEST(ConnDrawSideLegend, CleatsInTheElevation) {
    test_support::Work_Record w;
    Anschluss_Record &r = *w.r;
    cleat_joint(r);
    plot_records::Records rec = draw(r);
    EXPECT_NE(rec.raw.find("Schenkel 1"), std::string::npos);
    EXPECT_NE(rec.raw.find("Schenkel 2"), std::string::npos);
    const size_t one_side = rec.fills(16).size();  // the upper and the lower cleat
    EXPECT_GT(one_side, 0u);
    // both sides in one drawing: the cleats of both, without captions
    r.geometry.sides = ANSCHLUSS_SIDES_BOTH;
    rec = draw(r, 2);
    EXPECT_EQ(rec.raw.find("Schenkel"), std::string::npos);
    EXPECT_EQ(rec.fills(16).size(), 2 * one_side);
}

int size_index(const char *label) {
    for (int i = 0; i < 12; ++i)
        if (std::string(Bolt_Size_Label(i)) == label) return i;
    return -1;
}
int class_index(const char *label) {
    for (int i = 0; i < 10; ++i)
        if (std::string(Bolt_Class_Label(i)) == label) return i;
    return -1;
}

TEST(ConnDrawSideLegend, GradeAndBolt) {
    test_support::Work_Record w0;
    const std::string grade = Grade_Name(w0.r->material.own_values, w0.r->material.grade);
    ASSERT_FALSE(grade.empty());
    struct Case {
        const char *what;
        int type;
        int common_material, preloaded, own_strengths, view;
        std::string legend;  // empty: none
    };
    const Case cases[] = {
        {"end plate, preloaded", ANSCHLUSS_END_PLATE, 1, 1, 0, 0, grade + ",M20,10.9(HV)"},
        {"own strengths", ANSCHLUSS_END_PLATE, 1, 0, 1, 0, grade + ",M24"},
        {"own strengths, no common material", ANSCHLUSS_END_PLATE, 0, 0, 1, 0, "M24"},
        {"welded, common material", ANSCHLUSS_WELDED, 1, 0, 0, 0, grade},
        {"welded, own materials", ANSCHLUSS_WELDED, 0, 0, 0, 0, ""},
        {"both sides in view", ANSCHLUSS_END_PLATE, 1, 1, 0, 2, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        test_support::Work_Record w;
        Anschluss_Record &r = *w.r;
        bracket(r.geometry);
        r.common_material = c.common_material;
        Anschluss_Side &s = r.geometry.right;
        s.connection_type = c.type;
        s.bolts.size = size_index(c.own_strengths ? "M24" : "M20");
        s.bolts.bolt_class = class_index("10.9");
        s.bolts.preloaded = c.preloaded, s.bolts.own_strengths = c.own_strengths;
        if (c.view == 2) r.geometry.sides = ANSCHLUSS_SIDES_BOTH, r.geometry.left = s;
        const plot_records::Records rec = draw(r, c.view);
        // the legend is the text between the font records 7 and 9
        std::vector<std::string> legends;
        for (size_t i = 0; i + 2 < rec.all.size(); ++i)
            if (rec.all[i].code == 7 && rec.all[i].values == std::vector<double>{7} &&
                (rec.all[i + 1].code == 9 || rec.all[i + 1].code == 10) && rec.all[i + 2].code == 7)
                legends.push_back(rec.all[i + 1].text);
        if (c.legend.empty()) EXPECT_TRUE(legends.empty()) << testing::PrintToString(legends);
        else EXPECT_EQ(legends, std::vector<std::string>{c.legend});
    }
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
