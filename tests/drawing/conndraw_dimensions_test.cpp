// Tests of the elevation's dimension chains and notes: the column rows and the face chain as
// multisets of lengths, the haunch drawn shortened as a text, the bracket's load position, the
// rib chain and the angle labels of an inclined beam and of a haunch.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "anschluss_work_record.h"
#include "conn_sketch_fixture.h"
#include "conndraw.h"
#include "conndraw_extent.h"
#include "conndraw_frame.h"
#include "conndraw_test_util.h"
#include "plat_cp850.h"
#include "plot_records_test.h"
#include "plot_text.h"
#include "stream_capture.h"

namespace BRACKET_TEST_FILE_ID {

namespace {

using namespace conn_sketch_fixture;
using conndraw_test::draw;
using conndraw_test::Dimension;

const double kH = 200.0;  // 1:20

double extent_H(Anschluss_Record &r, int view = 0) {
    ConnDraw_Extent x;
    EXPECT_EQ(ConnDraw_Measure(&r, view, nullptr, &x), 0);
    return x.H;
}

// An end plate at the HE-B 300 column (face at x 300) of a beam, not a bracket.
void end_plate_beam(Anschluss_Record &r) {
    bracket(r.geometry);
    r.geometry.bracket_fill = 0;
}

// The row's lengths left or right of the column face (x 300 mm).
std::vector<double> part(const std::vector<Dimension> &dims, double y, bool column) {
    std::vector<double> v;
    for (const Dimension &d : dims)
        if (d.horizontal() && std::fabs(d.y1 - y) < 1e-3 && (((d.x1 + d.x2) / 2 < 300 / kH) == column))
            v.push_back(d.value);
    std::sort(v.begin(), v.end());
    return v;
}

// The HE-B 300's flanges (19) on the first row, with the clear web unless the column hides it (the
// depth between the flanges, 262, when no depth is stored), its depth one row lower; the face
// chain right of the face.
TEST(ConnDrawDimensions, ColumnRowsAndFaceChainOfAnEndPlateJoint) {
    struct Case {
        const char *what;
        bool haunch;
        int hidden;
        double clear_web;
        std::vector<double> column, face;
    };
    const Case cases[] = {
        {"plain beam", false, 0, 0, {19, 19, 262}, {20}},
        {"haunched beam", true, 0, 0, {19, 19, 262}, {20, 400}},
        {"a stored clear web depth", false, 0, 250, {19, 19, 250}, {20}},
        {"the clear web hidden", false, 1, 250, {19, 19}, {20}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        test_support::Work_Record w;
        Anschluss_Record &r = *w.r;
        end_plate_beam(r);
        r.geometry.column.clear_web_hidden = c.hidden, r.geometry.column.clear_web = c.clear_web;
        if (c.haunch) {
            Anschluss_Side &s = r.geometry.right;
            s.haunched = 1, s.haunch_angle = 20, s.haunch_length = 400, s.haunch_flange_thickness = 10;
        }
        const double R1 = extent_H(r) / kH + 0.6;
        const std::vector<Dimension> dims = conndraw_test::dimensions(draw(r));
        EXPECT_EQ(part(dims, R1, true), c.column);
        EXPECT_EQ(part(dims, R1 + 0.6, true), (std::vector<double>{300}));
        EXPECT_EQ(part(dims, R1, false), c.face);
    }
}

// The clear web runs from the inner face of the column's flange at the side's face: 19 to 269 mm
// beyond the face into the column, on the right side and on the left side alone.
TEST(ConnDrawDimensions, StoredClearWebFromTheFlangeAtTheFace) {
    for (int view : {0, 1}) {
        SCOPED_TRACE(view);
        test_support::Work_Record w;
        Anschluss_Record &r = *w.r;
        end_plate_beam(r);
        r.geometry.sides = view == 0 ? ANSCHLUSS_SIDES_RIGHT : ANSCHLUSS_SIDES_LEFT;
        r.geometry.column.clear_web = 250;
        ConnDraw_Extent x;
        ASSERT_EQ(ConnDraw_Measure(&r, view, nullptr, &x), 0);
        const double x_f = x.side[view].x_f, s = view == 0 ? 1 : -1, R1 = x.H / kH + 0.6;
        int found = 0;
        for (const Dimension &d : conndraw_test::dimensions(draw(r, view))) {
            if (!d.horizontal() || std::fabs(d.y1 - R1) > 1e-3 || d.value != 250) continue;
            ++found;
            EXPECT_NEAR((d.x1 + d.x2) / 2 * kH, x_f - s * (19 + 125), 1e-3);
            EXPECT_NEAR(std::fabs(d.x2 - d.x1) * kH, 250 + 2 * 20, 1e-3);  // 0.1 cm beyond each end
        }
        EXPECT_EQ(found, 1);
    }
}

TEST(ConnDrawDimensions, BothSidesLeaveTheColumnToTheRightSide) {
    test_support::Work_Record w;
    Anschluss_Record &r = *w.r;
    end_plate_beam(r);
    r.geometry.sides = ANSCHLUSS_SIDES_BOTH;
    r.geometry.top_edge_offset = 50;
    const double R1 = extent_H(r, 2) / kH + 0.6;
    const std::vector<Dimension> dims = conndraw_test::dimensions(draw(r, 2));
    // column rows once; the left side's end plate on the second row
    EXPECT_EQ(conndraw_test::row(dims, R1), (std::vector<double>{19, 19, 20, 262}));
    EXPECT_EQ(conndraw_test::row(dims, R1 + 0.6), (std::vector<double>{20, 300}));
    // the offset of the two top edges beside the right beam
    int offsets = 0;
    for (const Dimension &d : dims) offsets += d.vertical() && d.value == 50;
    EXPECT_EQ(offsets, 1);
}

TEST(ConnDrawDimensions, LongHaunchIsWrittenAsText) {
    test_support::Work_Record w;
    Anschluss_Record &r = *w.r;
    end_plate_beam(r);
    Anschluss_Side &s = r.geometry.right;
    s.haunched = 1, s.haunch_angle = 5, s.haunch_length = 800, s.haunch_flange_thickness = 10;
    // L_d = 300 (the column): 150 + 800 > 900
    plot_records::Records rec = draw(r);
    EXPECT_TRUE(rec.has_text("Lv = 800.0 mm"));
    for (const Dimension &d : conndraw_test::dimensions(rec)) EXPECT_NE(d.value, 800);
    // with a transverse stiffener the haunch is drawn whole and dimensioned
    s.stiffeners = 1;
    rec = draw(r);
    EXPECT_FALSE(rec.has_text("Lv = 800.0 mm"));
    int found = 0;
    for (const Dimension &d : conndraw_test::dimensions(rec)) found += d.value == 800;
    EXPECT_EQ(found, 1);
}

// The bracket's own stage on a hand-made extent whose stub is short against the bracket.
TEST(ConnDrawDimensions, ShortenedBracketReadsLk) {
    test_support::Work_Record w;
    Anschluss_Record &r = *w.r;
    bracket(r.geometry);
    r.geometry.right.haunched = 1, r.geometry.right.haunch_angle = 20;  // the bracket as its haunch
    ConnDraw_Extent x;
    ASSERT_EQ(ConnDraw_Measure(&r, 0, nullptr, &x), 0);
    for (double L_d : {100.0, 140.0}) {
        SCOPED_TRACE(L_d);
        x.side[0].L_d = L_d;  // L_v 400 against 3 L_d
        ConnDraw_Frame f{};
        f.record = &r, f.extent = &x, f.h = 10.0, f.view = 0;
        const plot_records::Records rec = plot_records::draw([&](FILE *) { ConnDraw_Dimensions(&f, 0); });
        EXPECT_EQ(rec.has_text("Lk = 400.0 mm"), L_d < 400.0 / 3);
        EXPECT_FALSE(rec.has_text("Lv = 400.0 mm"));
    }
}

TEST(ConnDrawDimensions, BracketLoadPositionAndRibWidth) {
    test_support::Work_Record w;
    Anschluss_Record &r = *w.r;
    bracket(r.geometry);
    Profile_Record carrier = ipe300();
    Plate_Record rib;
    Plate_Clear(&rib);
    rib.t = 10, rib.b = 60, rib.l = 200;
    struct Case {
        const Profile_Record *member;
        const Plate_Record *plate;
        bool position, width;
    };
    const Case cases[] = {{&carrier, nullptr, true, false}, {&carrier, &rib, true, true}, {nullptr, nullptr, false, true}};
    for (const Case &c : cases) {
        ConnDraw_Set_View(0, 150, 0, c.member, c.plate, 80);
        std::vector<double> v;
        for (const Dimension &d : conndraw_test::dimensions(draw(r))) v.push_back(d.value);
        EXPECT_EQ(std::count(v.begin(), v.end(), 150.0), c.position ? 1 : 0);
        EXPECT_EQ(std::count(v.begin(), v.end(), 80.0), c.width ? 1 : 0);
        // the bracket's length after the end plate
        EXPECT_EQ(std::count(v.begin(), v.end(), 400.0), 1);
    }
    ConnDraw_Set_View(0, 0, 0, nullptr, nullptr, 0);
}

TEST(ConnDrawDimensions, RibLengthAndHeights) {
    struct Case {
        int position;
        int heights;
    };
    for (const Case c : {Case{0, 2}, Case{1, 1}, Case{2, 1}}) {
        SCOPED_TRACE(c.position);
        test_support::Work_Record w;
        Anschluss_Record &r = *w.r;
        end_plate_beam(r);
        Anschluss_Side &s = r.geometry.right;
        s.rib = 1, s.rib_position = c.position, s.rib_plate.l = 120, s.rib_plate.b = 90, s.rib_plate.t = 10;
        int lengths = 0, heights = 0;
        for (const Dimension &d : conndraw_test::dimensions(draw(r))) {
            lengths += d.horizontal() && d.value == 90;
            heights += d.vertical() && d.value == 120;
        }
        EXPECT_EQ(lengths, 1);
        EXPECT_EQ(heights, c.heights);
    }
}

// The anchor of the first text record with the string: its list alignment code (its last number).
int anchor_of(const plot_records::Records &rec, const std::string &text) {
    for (const plot_records::Record &x : rec.all)
        if ((x.code == 9 || x.code == 10) && x.text == text && x.values.size() >= 5) return int(x.values.back());
    return -1;
}

TEST(ConnDrawDimensions, AngleLabels) {
    struct Case {
        int inclined;
        double angle;
        const char *label;
        int vertical;  // -1: no label
    };
    const Case cases[] = {
        {0, 10, "10°", -1},     // not marked inclined
        {1, 0.05, "0°", 3},    // stands on its leader
        {1, 10, "10°", 1},     // hangs below it
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        test_support::Work_Record w;
        Anschluss_Record &r = *w.r;
        end_plate_beam(r);
        r.geometry.right.inclined = c.inclined, r.geometry.right.beam_angle = c.angle;
        const plot_records::Records rec = draw(r);
        const std::string label = std::string(c.label == nullptr ? "" : c.label);
        std::string cp = label.substr(0, label.size() - 2) + "\xF8";  // the degree sign of code page 850
        if (c.vertical < 0) {
            EXPECT_EQ(anchor_of(rec, cp), -1);
            continue;
        }
        EXPECT_EQ(anchor_of(rec, cp), Plot_Text_List_Code(2, c.vertical));
    }
    // a haunch: its angle and its flange thickness across it
    test_support::Work_Record w;
    Anschluss_Record &r = *w.r;
    end_plate_beam(r);
    Anschluss_Side &s = r.geometry.right;
    s.haunched = 1, s.haunch_angle = 20, s.haunch_length = 400, s.haunch_flange_thickness = 12;
    const plot_records::Records rec = draw(r);
    EXPECT_EQ(anchor_of(rec, "20\xF8"), Plot_Text_List_Code(2, 1));
    int thickness = 0;
    for (const Dimension &d : conndraw_test::dimensions(rec)) thickness += d.value == 12;
    EXPECT_EQ(thickness, 1);
}

// A cover-plate splice: the gap and the web plates' bolts on the first row, the bottom plates'
// length on the next, the web and top plates' lengths above the drawing, and the web plates'
// position on the beam beside it (the left beam is the same and at the same height).
TEST(ConnDrawDimensions, SpliceChains) {
    test_support::Work_Record w;
    Anschluss_Record &r = *w.r;
    Anschluss_Geometry &g = r.geometry;
    bracket(g);
    g.kind = ANSCHLUSS_KIND_SPLICE, g.bracket_fill = 0;
    g.right.connection_type = ANSCHLUSS_COVER_PLATES;
    g.splice_gap = 10;
    Lasche_Init_Set(&g.plates_top, LASCHE_TOP_FLANGE);
    Lasche_Init_Set(&g.plates_web, LASCHE_WEB);
    Lasche_Init_Set(&g.plates_bottom, LASCHE_BOTTOM_FLANGE);
    for (Lasche_Set *p : {&g.plates_top, &g.plates_web, &g.plates_bottom}) p->kind = 1, p->outer.t = 10;
    g.plates_top.outer.l = 600, g.plates_bottom.outer.l = 700;
    g.plates_web.outer.l = 300, g.plates_web.outer.b = 200;
    Lasche_Bolt_Group &b = g.plates_web.left;
    b.n_1 = 2, b.e_11 = 40, b.p_1 = 70, b.e_1 = 35;
    g.web_plates_offset = 0;  // centred on the IPE 300's centroid: 50 above and below
    const double R1 = extent_H(r) / kH + 0.6;
    const std::vector<Dimension> dims = conndraw_test::dimensions(draw(r));
    EXPECT_EQ(conndraw_test::row(dims, R1), (std::vector<double>{10, 35, 40, 70}));
    EXPECT_EQ(conndraw_test::row(dims, R1 + 0.6), (std::vector<double>{700}));
    EXPECT_EQ(conndraw_test::row(dims, -0.3), (std::vector<double>{300, 600}));
    std::vector<double> vertical;
    for (const Dimension &d : dims)
        if (d.vertical()) vertical.push_back(d.value);
    std::sort(vertical.begin(), vertical.end());
    EXPECT_EQ(vertical, (std::vector<double>{50, 50, 200}));
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
