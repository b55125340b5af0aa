// Tests of the frame corners and the further joint kind in the elevation: the column ending under
// the tension plate with its upper edge, the column axis starting on the beam axis, the face
// points in the column's flange, the labels of the vertical frame corner, its head plate's bolt
// row standing on the column, the column's name of kind 3 under a haunch on the top edge and the
// colours and kinds of the beam stub's outline by joint.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "anschluss_work_record.h"
#include "conn_sketch_fixture.h"
#include "conndraw.h"
#include "conndraw_extent.h"
#include "conndraw_test_util.h"
#include "plot_records_test.h"
#include "plot_text.h"
#include "stream_capture.h"

namespace BRACKET_TEST_FILE_ID {

namespace {

using namespace conn_sketch_fixture;
using conndraw_test::centre;
using conndraw_test::markers;

const double kH = 200.0;  // 1:20

// A welded IPE 300 at an HE-B 300 whose flanges differ (19 at the face, 25 at the far face).
void corner(Anschluss_Record &r, int kind, int sub_kind) {
    Anschluss_Geometry &g = r.geometry;
    bracket(g);
    g.bracket_fill = 0;
    g.kind = kind, g.sub_kind = sub_kind;
    g.column.section.t_o = 25;
    g.right.connection_type = ANSCHLUSS_WELDED;
    g.right.end_plate_overhang_top = g.right.end_plate_overhang_bottom = 0;
}

plot_records::Records draw(Anschluss_Record &r, int mode, int detail = 0) {
    return plot_records::parse(plot_records::elevation(test_support::written(
        [&](FILE *f) { ConnDraw_Draw_Connection(&r, 0, 0, 20.0, mode, f, detail, 0); })));
}


TEST(ConnDrawFrameCorner, ColumnEndsUnderTheTensionPlate) {
    const struct {
        int kind, sub_kind;
        bool at_beam;
    } cases[] = {{ANSCHLUSS_KIND_BRACKET, 1, false},
                 {ANSCHLUSS_KIND_FRAME, 1, true},
                 {ANSCHLUSS_KIND_HEAD, 1, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " sub-kind " << c.sub_kind);
        test_support::Work_Record w;
        Anschluss_Record &r = *w.r;
        corner(r, c.kind, c.sub_kind);
        ConnDraw_Extent x;
        ASSERT_EQ(ConnDraw_Measure(&r, 0, nullptr, &x), 0);
        const plot_records::Records rec = draw(r, -1);
        const double top = rec.fills(5).at(0).min_y();
        EXPECT_NEAR(top, c.at_beam ? x.side[0].y_t / kH : 0.0, 1e-6);
        // a black upper edge of line kind 2 across the column where it ends
        int edges = 0, kind = 1;
        for (const plot_records::Record &l : rec.all) {
            if (l.code == 4 && !l.values.empty()) kind = static_cast<int>(l.values[0]);
            if (l.code == 1 && l.slot == 0 && kind == 2 && std::fabs(l.values[1] - top) < 1e-9 &&
                std::fabs(l.values[3] - top) < 1e-9 && std::fabs(std::fabs(l.values[0] - l.values[2]) - 300 / kH) < 1e-6 &&
                std::max(l.values[0], l.values[2]) < 300 / kH + 1e-6)
                ++edges;
        }
        EXPECT_EQ(edges, c.at_beam ? 1 : 0);
    }
}

// The blue points off the column axis (150 mm before the right face): those at the face.
std::vector<plot_records::Polygon> face_markers(Anschluss_Record &r, const plot_records::Records &rec) {
    ConnDraw_Extent x;
    EXPECT_EQ(ConnDraw_Measure(&r, 0, nullptr, &x), 0);
    std::vector<plot_records::Polygon> out;
    for (const plot_records::Polygon &p : markers(rec, 6))
        if (std::fabs(centre(p.x) - (x.side[0].x_f - 150) / kH) > 1e-3) out.push_back(p);
    return out;
}

TEST(ConnDrawFrameCorner, FacePointsInTheColumnFlange) {
    const struct {
        int kind, sub_kind;
        double x;    // mm
        int column;  // further points on the column axis
    } cases[] = {
        {ANSCHLUSS_KIND_BRACKET, 1, 300, 2},          // at the face
        {ANSCHLUSS_KIND_FRAME, 1, 300 - 19 / 2.0, 0},  // in the middle of the flange at the face
        {ANSCHLUSS_KIND_HEAD, 1, 300 - 19 / 2.0, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind);
        test_support::Work_Record w;
        Anschluss_Record &r = *w.r;
        corner(r, c.kind, c.sub_kind);
        const plot_records::Records rec = draw(r, 0);
        const auto blue = face_markers(r, rec);
        ASSERT_EQ(blue.size(), 1u);
        EXPECT_NEAR(centre(blue[0].x), c.x / kH, 1e-3);
        EXPECT_EQ(markers(rec, 6).size(), 1u + c.column);
    }
    // the plate along the column of kind 3: a second point in the far flange
    test_support::Work_Record w;
    corner(*w.r, ANSCHLUSS_KIND_HEAD, 2);
    const auto blue = face_markers(*w.r, draw(*w.r, 0));
    ASSERT_EQ(blue.size(), 2u);
    EXPECT_NEAR(std::fabs(centre(blue[0].x) - centre(blue[1].x)), (300 - 19 / 2.0 - 25 / 2.0) / kH, 1e-3);
}

TEST(ConnDrawFrameCorner, ColumnAxisStartsOnTheBeamAxis) {
    test_support::Work_Record w;
    Anschluss_Record &r = *w.r;
    corner(r, ANSCHLUSS_KIND_FRAME, 1);
    ConnDraw_Extent x;
    ASSERT_EQ(ConnDraw_Measure(&r, 0, nullptr, &x), 0);
    const plot_records::Records rec = draw(r, -1);
    // the HE-B 300's axis at x 150; the IPE 300's axis 150 below its top edge
    bool found = false;
    for (const plot_records::Record &l : rec.with(1))
        if (std::fabs(l.values[0] - 150 / kH) < 1e-9 && std::fabs(l.values[2] - 150 / kH) < 1e-9 &&
            std::fabs(l.values[3] - l.values[1]) > 1.0) {  // not a dimension's extension line
            found = true;
            EXPECT_NEAR(std::min(l.values[1], l.values[3]), (x.side[0].y_t + 150) / kH, 1e-6);
        }
    EXPECT_TRUE(found);
}

TEST(ConnDrawFrameCorner, LabelsOfTheVerticalFrameCorner) {
    const struct {
        int sub_kind, detail;
        bool labelled;
    } cases[] = {{2, 2, true}, {2, 1, false}, {1, 2, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "sub-kind " << c.sub_kind << " detail " << c.detail);
        test_support::Work_Record w;
        Anschluss_Record &r = *w.r;
        corner(r, ANSCHLUSS_KIND_FRAME, c.sub_kind);
        const plot_records::Records rec = draw(r, -1, c.detail);
        int oben = 0, unten = 0;
        for (const plot_records::Record &t : rec.with(9)) {
            if (t.text == "oben") oben += t.slot == 6;
            if (t.text == "unten") unten += t.slot == 4;
        }
        EXPECT_EQ(oben, c.labelled ? 1 : 0);
        EXPECT_EQ(unten, c.labelled ? 1 : 0);
    }
}

} // namespace

namespace {

// Kind 3 with its plate along the column: a haunch triangle at each face of the column, pointing
// away from it, and the haunch length in the first dimension row below the elevation.
TEST(ConnDrawFrameCorner, HaunchesAtBothFacesOfTheColumn) {
    test_support::Work_Record w;
    Anschluss_Record &r = *w.r;
    corner(r, ANSCHLUSS_KIND_HEAD, 2);
    Anschluss_Side &s = r.geometry.right;
    s.haunched = 1, s.haunch_angle = 20, s.haunch_length = 400, s.haunch_flange_thickness = 10;
    ConnDraw_Extent x;
    ASSERT_EQ(ConnDraw_Measure(&r, 0, nullptr, &x), 0);
    const plot_records::Records rec = draw(r, -1);
    std::vector<plot_records::Polygon> triangles;
    for (const plot_records::Polygon &p : rec.fills(5))
        if (p.x.size() == 3) triangles.push_back(p);
    ASSERT_EQ(triangles.size(), 2u);
    // near face at x_f, far face h_c before it; each reaches L_v away from the column
    const double x_f = x.side[0].x_f;
    EXPECT_NEAR(plot_records::Polygon::lo(triangles[0].x), x_f / kH, 1e-6);
    EXPECT_NEAR(plot_records::Polygon::hi(triangles[0].x), (x_f + 400) / kH, 1e-6);
    EXPECT_NEAR(plot_records::Polygon::hi(triangles[1].x), (x_f - 300) / kH, 1e-6);
    EXPECT_NEAR(plot_records::Polygon::lo(triangles[1].x), (x_f - 700) / kH, 1e-6);
    EXPECT_TRUE(rec.has_text("400"));
}

} // namespace

namespace {

// The vertical frame corner's end plate lies under the beam: its haunch begins t_p lower.
TEST(ConnDrawFrameCorner, VerticalCornerHaunchBelowItsEndPlate) {
    for (int type : {ANSCHLUSS_WELDED, ANSCHLUSS_END_PLATE}) {
        SCOPED_TRACE(type);
        test_support::Work_Record w;
        Anschluss_Record &r = *w.r;
        corner(r, ANSCHLUSS_KIND_FRAME, 2);
        Anschluss_Side &s = r.geometry.right;
        s.connection_type = type;
        s.haunched = 1, s.haunch_angle = 20, s.haunch_length = 400, s.haunch_flange_thickness = 10;
        ConnDraw_Extent x;
        ASSERT_EQ(ConnDraw_Measure(&r, 0, nullptr, &x), 0);
        const plot_records::Records rec = draw(r, -1);
        std::vector<plot_records::Polygon> triangles;
        for (const plot_records::Polygon &p : rec.fills(5))
            if (p.x.size() == 3) triangles.push_back(p);
        ASSERT_EQ(triangles.size(), 1u);
        const double t_p = type == ANSCHLUSS_END_PLATE ? 20 : 0;
        EXPECT_NEAR(triangles[0].y[0], (x.side[0].y_t + 300 + t_p) / kH, 1e-6);
    }
}

// The head plate's numbered row of the vertical frame corner stands on the column: every bolt
// number between the column's upper end and the lower edge of the elevation, which reaches down
// to the row's start, 620 below the beam's top edge.
TEST(ConnDrawFrameCorner, VerticalCornerHeadPlateRowOnTheColumn) {
    test_support::Work_Record w;
    Anschluss_Record &r = *w.r;
    conndraw_test::vertical_frame_corner(r);
    ConnDraw_Extent x;
    ASSERT_EQ(ConnDraw_Measure(&r, 0, nullptr, &x), 0);
    const double y_t = x.side[0].y_t;
    EXPECT_GE(x.H, y_t + 620 - 1e-9);
    const plot_records::Records rec = draw(r, -1);
    // the column band: from under the end plate (the beam's 300 and its 20) down to H
    const plot_records::Polygon band = rec.fills(5).at(0);
    EXPECT_NEAR(band.min_y(), (y_t + 320) / kH, 1e-6);
    EXPECT_NEAR(band.max_y(), x.H / kH, 1e-6);
    // the bolt numbers: texts of a digit in the numbers' font (between " 7 7" and " 7 9")
    std::vector<double> ys;
    bool numbers = false;
    for (const plot_records::Record &l : rec.all) {
        if (l.code == 7 && !l.values.empty()) numbers = l.values[0] == 7;
        if (numbers && (l.code == 9 || l.code == 10) && l.text.size() == 1 && l.text[0] >= '1' && l.text[0] <= '8')
            ys.push_back(l.values.at(1));
    }
    ASSERT_EQ(ys.size(), 4u);
    for (double y : ys) {
        EXPECT_GT(y, band.min_y());
        EXPECT_LT(y, band.max_y());
    }
    // bolt 1 40 above the start, bolt 4 50 below the column's upper end
    EXPECT_NEAR(ys[0], (y_t + 580) / kH, 1e-6);
    EXPECT_NEAR(ys[3], (y_t + 370) / kH, 1e-6);
}

} // namespace

namespace {

// Kind 3 with its plate along the column and a haunch on the beam's top edge as well writes the
// column's name level at the foot of the elevation, beginning 0.1 cm and the far flange (t_f,o
// 25) past the column's far face; every other column runs its name upwards 0.15 cm beyond that
// face and 0.5 cm above the foot.
TEST(ConnDrawFrameCorner, ColumnNameOfKindThreeWithAHaunchOnTheTopEdge) {
    const struct {
        const char *what;
        int kind, sub_kind, top_haunch;
        bool level;
    } cases[] = {
        {"kind 3 sub-kind 2, haunch on the top edge too", ANSCHLUSS_KIND_HEAD, 2, 1, true},
        {"kind 3 sub-kind 2, haunch below only", ANSCHLUSS_KIND_HEAD, 2, 0, false},
        {"vertical frame corner, haunch on the top edge too", ANSCHLUSS_KIND_FRAME, 2, 1, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        test_support::Work_Record w;
        Anschluss_Record &r = *w.r;
        corner(r, c.kind, c.sub_kind);
        Profile_Record &col = r.geometry.column.section;
        col.origin = PROFILE_ORIGIN_LIBRARY;
        std::snprintf(col.name, sizeof col.name, "%-39s", "HEB 300");
        Anschluss_Side &s = r.geometry.right;
        s.haunched = 1, s.haunch_angle = 20, s.haunch_length = 400, s.haunch_flange_thickness = 10;
        s.haunch_both_flanges = c.top_haunch;
        ConnDraw_Extent x;
        ASSERT_EQ(ConnDraw_Measure(&r, 0, nullptr, &x), 0);
        const plot_records::Records rec = draw(r, -1);
        const double far_face = (x.side[0].x_f - 300) / kH, H = x.H / kH;
        int names = 0;
        for (const plot_records::Record &t : rec.with(9))
            if (t.text == "HEB 300") {
                ++names;
                EXPECT_EQ(t.slot, 0);
                if (c.level) {
                    EXPECT_NEAR(t.values[0], far_face + 25 / kH + 0.1, 1e-6);
                    EXPECT_NEAR(t.values[1], H, 1e-6);
                    EXPECT_EQ(t.values[4], Plot_Text_List_Code(2, 3));  // begins at the point, above it
                } else {
                    EXPECT_NEAR(t.values[0], far_face - 0.15, 1e-6);
                    EXPECT_NEAR(t.values[1], H - 0.5, 1e-6);
                    EXPECT_EQ(t.values[4], 466);  // centred, turned upwards
                }
            }
        EXPECT_EQ(names, 1);
    }
}

// A line record with the palette slot and the line kind in force where it was written.
struct Drawn_Line {
    int slot, kind;
    double x1, y1, x2, y2;
};
std::vector<Drawn_Line> drawn_lines(const plot_records::Records &rec) {
    std::vector<Drawn_Line> out;
    int kind = 1;
    for (const plot_records::Record &l : rec.all) {
        if (l.code == 4 && !l.values.empty()) kind = static_cast<int>(l.values[0]);
        if (l.code == 1 && l.values.size() >= 4)
            out.push_back({l.slot, kind, l.values[0], l.values[1], l.values[2], l.values[3]});
    }
    return out;
}

// The slot and kind of each line from (x1, y1) to (x2, y2) either way round (cm), as "slot/kind".
std::vector<std::string> lines_between(const std::vector<Drawn_Line> &lines, double x1, double y1, double x2,
                                       double y2) {
    const auto at = [](double ax, double ay, double bx, double by) {
        return std::fabs(ax - bx) < 1e-6 && std::fabs(ay - by) < 1e-6;
    };
    std::vector<std::string> out;
    for (const Drawn_Line &l : lines)
        if ((at(l.x1, l.y1, x1, y1) && at(l.x2, l.y2, x2, y2)) || (at(l.x1, l.y1, x2, y2) && at(l.x2, l.y2, x1, y1)))
            out.push_back(std::to_string(l.slot) + "/" + std::to_string(l.kind));
    std::sort(out.begin(), out.end());
    return out;
}

// The outline of the beam stub by joint: a joint with a column draws the face end black (kind 2)
// and the far end in the face colour (slot 5, kind 1); kind 3 with its plate along the column draws
// the face end in the face colour and the top edge and the bottom band's end at the face in the
// flange colour (slot 6), all of kind 1; the inclined frame corner has no far end, and its face end
// only where a gap or a layer parts the plates.
TEST(ConnDrawFlanges, OutlineColoursByJoint) {
    using V = std::vector<std::string>;
    const struct {
        const char *what;
        int kind, sub_kind;
        double gap;
        int layer;
        V face_end, far_end, top_edge, band_end;
    } cases[] = {
        {"beam at a column", ANSCHLUSS_KIND_FRAME, 1, 0, 0, {"0/2"}, {"5/1"}, {"0/2"}, {"0/2"}},
        {"kind 3, plate along the column", ANSCHLUSS_KIND_HEAD, 2, 0, 0, {"5/1"}, {"5/1"}, {"6/1"}, {"6/1"}},
        {"inclined frame corner", ANSCHLUSS_KIND_FRAME, 3, 0, 0, {}, {}, {"0/2"}, {"0/2"}},
        {"inclined frame corner with a gap", ANSCHLUSS_KIND_FRAME, 3, 5, 0, {"0/2"}, {}, {"0/2"}, {"0/2"}},
        {"inclined frame corner with a layer", ANSCHLUSS_KIND_FRAME, 3, 0, 1, {"0/2"}, {}, {"0/2"}, {"0/2"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        test_support::Work_Record w;
        Anschluss_Record &r = *w.r;
        corner(r, c.kind, c.sub_kind);
        r.geometry.splice_gap = c.gap;
        Anschluss_Side &s = r.geometry.right;
        if (c.layer) s.layer_type = 1, Plate_Clear(&s.layer_plate), s.layer_plate.t = 4;
        const plot_records::Records rec = draw(r, -1);
        // the member face: the first four-cornered face after the column band, P0 top and P1 bottom
        // at the face, P2 bottom and P3 top at the far end
        const std::vector<plot_records::Polygon> fills = rec.fills(5);
        const plot_records::Polygon *p = nullptr;
        for (size_t k = 1; k < fills.size() && !p; ++k)
            if (fills[k].x.size() == 4) p = &fills[k];
        ASSERT_NE(p, nullptr);
        const std::vector<Drawn_Line> lines = drawn_lines(rec);
        const double t_u = 10.7 / kH;
        EXPECT_EQ(lines_between(lines, p->x[0], p->y[0], p->x[1], p->y[1]), c.face_end);
        EXPECT_EQ(lines_between(lines, p->x[2], p->y[2], p->x[3], p->y[3]), c.far_end);
        EXPECT_EQ(lines_between(lines, p->x[3], p->y[3], p->x[0], p->y[0]), c.top_edge);
        EXPECT_EQ(lines_between(lines, p->x[1], p->y[1], p->x[1], p->y[1] - t_u), c.band_end);
    }
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
