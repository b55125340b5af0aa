// Tests of the system lines and force reference points of the connection drawing: the markers by
// mode and where they stand (at the face, at the axis intersection, at the column's stiffener
// levels), the column axis of a splice, the grey haunch part of the beam axis, and the haunch axis
// of a vertical frame corner with a haunch with its points.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>
#include <string>

#include "anschluss_work_record.h"
#include "app_numbers.h"
#include "conn_sketch_fixture.h"
#include "conndraw.h"
#include "conndraw_extent.h"
#include "conndraw_test_util.h"
#include "plot_records_test.h"
#include "stream_capture.h"
#include "vexowin_curob.h"

namespace BRACKET_TEST_FILE_ID {

namespace {

using namespace conn_sketch_fixture;
using conndraw_test::centre;
using conndraw_test::markers;

plot_records::Records draw(Anschluss_Record &r, int view, int mode, double scale = 20.0) {
    return plot_records::parse(plot_records::elevation(test_support::written(
        [&](FILE *f) { ConnDraw_Draw_Connection(&r, view, 0, scale, mode, f, 0, 0); })));
}

// Vertical lines (record 1 with equal x at both ends) at x (cm).
int vertical_lines(const plot_records::Records &rec, double x) {
    int n = 0;
    for (const plot_records::Record &l : rec.with(1))
        if (l.values.size() == 4 && std::fabs(l.values[0] - l.values[2]) < 1e-9 && std::fabs(l.values[0] - x) < 1e-6)
            ++n;
    return n;
}

// The drawn sides' extent (y_t and x_f of each side), in mm.
ConnDraw_Extent extent(Anschluss_Record &r, int view) {
    ConnDraw_Extent x{};
    EXPECT_EQ(conndraw_test::laid_out(r, view, 200.0, &x), 0);
    return x;
}

// The markers whose centre is (x, y) in mm at 1:20.
int markers_at(const std::vector<plot_records::Polygon> &m, double x, double y) {
    int n = 0;
    for (const plot_records::Polygon &p : m)
        n += std::fabs(centre(p.x) - x / 200) < 1e-3 && std::fabs(centre(p.y) - y / 200) < 1e-3;
    return n;
}

TEST(ConnDrawReferencePoints, ByMode) {
    // the bracket (kind 0) has its face point and its two column levels in the modes 0, 2 and 4
    const struct {
        const char *what;
        int kind, sub_kind, sides, view, mode, red, blue;
    } cases[] = {
        {"bracket, axes", ANSCHLUSS_KIND_BRACKET, 1, ANSCHLUSS_SIDES_RIGHT, 0, 1, 1, 0},
        {"bracket, face", ANSCHLUSS_KIND_BRACKET, 1, ANSCHLUSS_SIDES_RIGHT, 0, 0, 0, 3},
        {"bracket, face normal to the plane", ANSCHLUSS_KIND_BRACKET, 1, ANSCHLUSS_SIDES_RIGHT, 0, 2, 0, 3},
        {"bracket, face in statics signs", ANSCHLUSS_KIND_BRACKET, 1, ANSCHLUSS_SIDES_RIGHT, 0, 4, 0, 3},
        {"bracket, a later pass", ANSCHLUSS_KIND_BRACKET, 1, ANSCHLUSS_SIDES_RIGHT, 0, -1, 0, 0},
        {"bracket, an unknown mode", ANSCHLUSS_KIND_BRACKET, 1, ANSCHLUSS_SIDES_RIGHT, 0, 3, 0, 0},
        {"two brackets, axes", ANSCHLUSS_KIND_BRACKET, 1, ANSCHLUSS_SIDES_BOTH, 2, 1, 2, 0},
        {"two brackets, face", ANSCHLUSS_KIND_BRACKET, 1, ANSCHLUSS_SIDES_BOTH, 2, 0, 0, 6},
        {"two brackets, a later pass", ANSCHLUSS_KIND_BRACKET, 1, ANSCHLUSS_SIDES_BOTH, 2, -1, 0, 0},
        // no column: the face point alone
        {"splice, face", ANSCHLUSS_KIND_SPLICE, 1, ANSCHLUSS_SIDES_RIGHT, 0, 0, 0, 1},
        {"splice, axes", ANSCHLUSS_KIND_SPLICE, 1, ANSCHLUSS_SIDES_RIGHT, 0, 1, 1, 0},
        // the frame corner has no column-level point, kind 3 its lower level only
        {"frame corner, face", ANSCHLUSS_KIND_FRAME, 1, ANSCHLUSS_SIDES_RIGHT, 0, 0, 0, 1},
        {"kind 3, face", ANSCHLUSS_KIND_HEAD, 1, ANSCHLUSS_SIDES_RIGHT, 0, 0, 0, 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        test_support::Work_Record w;
        Anschluss_Record &r = *w.r;
        bracket(r.geometry);
        r.geometry.kind = c.kind, r.geometry.sub_kind = c.sub_kind;
        if (c.kind != ANSCHLUSS_KIND_BRACKET) r.geometry.bracket_fill = 0;
        r.geometry.sides = c.sides;
        const plot_records::Records rec = draw(r, c.view, c.mode);
        EXPECT_EQ(markers(rec, 4).size(), static_cast<size_t>(c.red));
        EXPECT_EQ(markers(rec, 6).size(), static_cast<size_t>(c.blue));
    }
}

TEST(ConnDrawReferencePoints, AtTheAxisIntersectionOrTheFace) {
    test_support::Work_Record w;
    Anschluss_Record &r = *w.r;
    bracket(r.geometry);
    const double h = 200.0;  // scale 1:20
    // HE-B 300 column from x 0 to 300, its axis at 150; IPE 300 top edge 150 + 80 below the top,
    // its axis 150 lower
    const auto red = markers(draw(r, 0, 1), 4);
    ASSERT_EQ(red.size(), 1u);
    EXPECT_NEAR(centre(red[0].x), 150 / h, 1e-3);
    EXPECT_NEAR(centre(red[0].y), (230 + 150) / h, 1e-3);
    const auto blue = markers(draw(r, 0, 0), 6);
    EXPECT_EQ(markers_at(blue, 300, 230 + 150), 1);
}

// The column forces refer to the column's stiffener levels that the data check stores (the upper
// level below the right beam's top edge and the distance to the lower one): blue points on the
// column axis at both levels in a beam-to-column joint, at the lower one alone in kind 3.
TEST(ConnDrawReferencePoints, AtTheColumnLevels) {
    struct Restore {
        ~Restore() { CurOb_Set_Application_Number(0); }
    } restore;
    test_support::Work_Record w;
    Anschluss_Record &r = *w.r;
    Anschluss_Geometry &g = r.geometry;
    bracket(g);
    g.column.column_derived = 20;
    g.column.stiffener_distance = 250;
    {
        SCOPED_TRACE("bracket, right side");
        const double y_t = extent(r, 0).side[0].y_t;
        const auto blue = markers(draw(r, 0, 0), 6);
        EXPECT_EQ(blue.size(), 3u);
        EXPECT_EQ(markers_at(blue, 150, y_t + 270), 1);
        EXPECT_EQ(markers_at(blue, 150, y_t + 20), 1);
        EXPECT_TRUE(markers(draw(r, 0, 1), 6).empty());
    }
    {
        SCOPED_TRACE("two brackets, the left one 50 lower: the same levels for both");
        g.sides = ANSCHLUSS_SIDES_BOTH;
        g.top_edge_offset = 50;
        const ConnDraw_Extent x = extent(r, 2);
        ASSERT_NEAR(x.side[1].y_t - x.side[0].y_t, 50, 1e-9);
        const auto blue = markers(draw(r, 2, 0), 6);
        EXPECT_EQ(blue.size(), 6u);
        // both sides' on the one column axis, 150 beyond the left face, which the drawing moves
        // two dimension rows (1.2 cm at 1:20) right of the extent's
        const double axis = x.side[1].x_f + 1.2 * 200 + 150;
        EXPECT_EQ(markers_at(blue, axis, x.side[0].y_t + 270), 2);
        EXPECT_EQ(markers_at(blue, axis, x.side[0].y_t + 20), 2);
        int lower = 0, upper = 0;
        for (const plot_records::Polygon &p : blue) {
            lower += std::fabs(centre(p.y) - (x.side[0].y_t + 270) / 200) < 1e-3;
            upper += std::fabs(centre(p.y) - (x.side[0].y_t + 20) / 200) < 1e-3;
        }
        EXPECT_EQ(lower, 2);
        EXPECT_EQ(upper, 2);
        g.sides = ANSCHLUSS_SIDES_RIGHT;
        g.top_edge_offset = 0;
    }
    const double y_t = extent(r, 0).side[0].y_t;
    {
        SCOPED_TRACE("a program that is neither the bracket nor a connection program: the lower level");
        CurOb_Set_Application_Number(APP_THERMAL_SPLICE);
        const auto blue = markers(draw(r, 0, 0), 6);
        EXPECT_EQ(blue.size(), 2u);
        EXPECT_EQ(markers_at(blue, 150, y_t + 270), 1);
        for (int app : {APP_FRAME_JOINT, APP_FRAME_CORNER, APP_CONNECTION, APP_BRACKET}) {
            CurOb_Set_Application_Number(app);
            EXPECT_EQ(markers(draw(r, 0, 0), 6).size(), 3u) << app;
        }
    }
    {
        SCOPED_TRACE("kind 3: the lower level");
        g.kind = ANSCHLUSS_KIND_HEAD, g.sub_kind = 1, g.bracket_fill = 0;
        const auto blue = markers(draw(r, 0, 0), 6);
        EXPECT_EQ(blue.size(), 2u);
        EXPECT_EQ(markers_at(blue, 150, extent(r, 0).side[0].y_t + 270), 1);
    }
}

TEST(ConnDrawSystemLines, ColumnAxisOnlyWithAColumn) {
    test_support::Work_Record w;
    Anschluss_Record &r = *w.r;
    bracket(r.geometry);
    // the axis of the HE-B 300 at x 150, 1:20
    EXPECT_EQ(vertical_lines(draw(r, 0, -1), 0.75), 1);
    r.geometry.kind = ANSCHLUSS_KIND_SPLICE;
    r.geometry.bracket_fill = 0;
    EXPECT_EQ(vertical_lines(draw(r, 0, -1), 0.75), 0);
}

// Black lines of line kind 2 (record " 4 2" in force) between the points, in cm.
int outline_lines(const plot_records::Records &rec, double x1, double y1, double x2, double y2) {
    int n = 0, kind = 1;
    for (const plot_records::Record &l : rec.all) {
        if (l.code == 4 && !l.values.empty()) kind = static_cast<int>(l.values[0]);
        if (l.code != 1 || l.values.size() != 4 || kind != 2 || l.slot != 0) continue;
        const double *v = l.values.data();
        const bool same = std::fabs(v[0] - x1) + std::fabs(v[1] - y1) + std::fabs(v[2] - x2) + std::fabs(v[3] - y2) < 1e-6;
        const bool reverse = std::fabs(v[0] - x2) + std::fabs(v[1] - y2) + std::fabs(v[2] - x1) + std::fabs(v[3] - y1) < 1e-6;
        if (same || reverse) ++n;
    }
    return n;
}

TEST(ConnDrawColumn, BandFlangesUpperEdgeAndName) {
    test_support::Work_Record w;
    Anschluss_Record &r = *w.r;
    bracket(r.geometry);
    Profile_Record &c = r.geometry.column.section;
    const double h = 200.0;
    {
        SCOPED_TRACE("column going on above the beam");
        const plot_records::Records rec = draw(r, 0, -1);
        const auto band = rec.fills(5);
        ASSERT_FALSE(band.empty());
        EXPECT_NEAR(band[0].min_y(), 0.0, 1e-9);
        EXPECT_NEAR(band[0].width(), 300 / h, 1e-6);
        EXPECT_EQ(outline_lines(rec, 0, 0, 300 / h, 0), 0);
        // flanges: 19 mm each, at the face (x 300) and at the far face (x 0)
        std::vector<plot_records::Record> flanges;
        for (const plot_records::Record &q : rec.with(24))
            if (q.slot == 6) flanges.push_back(q);
        ASSERT_EQ(flanges.size(), 2u);
        std::vector<double> xs;
        for (const plot_records::Record &q : flanges) {
            EXPECT_NEAR(std::fabs(q.values[2] - q.values[0]), 19 / h, 1e-6);
            xs.push_back(std::min(q.values[0], q.values[2]));
        }
        std::sort(xs.begin(), xs.end());
        EXPECT_NEAR(xs[0], 0.0, 1e-6);
        EXPECT_NEAR(xs[1], (300 - 19) / h, 1e-6);
        EXPECT_TRUE(rec.texts().empty() || !rec.has_text("HEB 300"));
    }
    {
        SCOPED_TRACE("column ending 100 above the beam");
        r.geometry.right.column_end_distance = 100;
        const plot_records::Records rec = draw(r, 0, -1);
        EXPECT_GE(outline_lines(rec, 0, rec.fills(5)[0].min_y(), 300 / h, rec.fills(5)[0].min_y()), 1);
        r.geometry.right.column_end_distance = 0;
    }
    const struct {
        int origin;
        bool named;
    } names[] = {{PROFILE_ORIGIN_PARAMETRIC, false}, {PROFILE_ORIGIN_LIBRARY, true}, {PROFILE_ORIGIN_IMPORTED, false}};
    for (const auto &n : names) {
        SCOPED_TRACE(n.origin);
        c.origin = n.origin;
        std::snprintf(c.name, sizeof c.name, "%-39s", "HEB 300");
        EXPECT_EQ(draw(r, 0, -1).has_text("HEB 300"), n.named);
    }
}

TEST(ConnDrawSystemLines, HaunchPartOfTheBeamAxisIsGrey) {
    test_support::Work_Record w;
    Anschluss_Record &r = *w.r;
    bracket(r.geometry);
    r.geometry.bracket_fill = 0;
    const auto grey = [&] {
        int n = 0;
        for (const plot_records::Record &l : draw(r, 0, -1).with(1))
            if (l.slot == 2) ++n;
        return n;
    };
    EXPECT_EQ(grey(), 0);
    Anschluss_Side &s = r.geometry.right;
    s.haunched = 1;
    s.haunch_angle = 20;
    s.haunch_length = 400;
    EXPECT_EQ(grey(), 1);
}

// A vertical frame corner (kind 2, sub-kind 2) with a welded IPE 300 on an HE-B 300, its haunch
// 400 long at 20 degrees with a 10 mm flange; on the right side or mirrored on the left.
void haunched_vertical_corner(Anschluss_Record &r, int side) {
    Anschluss_Geometry &g = r.geometry;
    bracket(g);
    g.bracket_fill = 0;
    g.kind = ANSCHLUSS_KIND_FRAME, g.sub_kind = 2;
    Anschluss_Side &s = g.right;
    s.connection_type = ANSCHLUSS_WELDED;
    s.end_plate_overhang_top = s.end_plate_overhang_bottom = 0;
    s.haunched = 1, s.haunch_angle = 20, s.haunch_length = 400, s.haunch_flange_thickness = 10;
    if (side == 1) {
        g.left = g.right;
        g.sides = ANSCHLUSS_SIDES_LEFT;
    }
}

// Lines (record 1) between the points (mm at 1:20), either way round.
int lines_between(const plot_records::Records &rec, double x1, double y1, double x2, double y2) {
    const double h = 200.0, tol = 1e-3;
    int n = 0;
    for (const plot_records::Record &l : rec.with(1)) {
        if (l.values.size() != 4) continue;
        const double *v = l.values.data();
        const auto at = [&](double x, double y, int k) {
            return std::fabs(v[k] - x / h) < tol && std::fabs(v[k + 1] - y / h) < tol;
        };
        n += (at(x1, y1, 0) && at(x2, y2, 2)) || (at(x2, y2, 0) && at(x1, y1, 2));
    }
    return n;
}

// The column axis ends at the haunch's depth at the face and turns into the beam along the
// haunch's axis: from the column point C on the axis, at the angle (90 - 20) / 2 = 35 degrees, to
// the beam's system line. By hand, for the horizontal welded beam: the depth at the face is
// 300 - 5 / cos 20 + 400 tan 20 = 440.267 below the top edge, the beam's axis lies 150 below it,
// so the axis rises 290.267 over 290.267 / tan 35 = 414.545, which from the column axis 150 before
// the face ends 264.545 beyond it. The blue point (the face) sits at that end, the red one (the
// node) at C; the beam's axis has no black part over the column.
TEST(ConnDrawSystemLines, HaunchAxisOfAVerticalFrameCorner) {
    const double depth = 440.2672048, beyond = 264.5445300;
    for (int side : {0, 1}) {
        SCOPED_TRACE(side == 0 ? "right" : "left");
        test_support::Work_Record w;
        Anschluss_Record &r = *w.r;
        haunched_vertical_corner(r, side);
        const int view = side;
        const ConnDraw_Side_Extent e = extent(r, view).side[side];
        const double s = side == 0 ? 1.0 : -1.0;
        const double cx = e.x_f - s * 150, cy = e.y_t + depth;
        const double ex = e.x_f + s * beyond, ey = e.y_t + 150;
        const plot_records::Records rec = draw(r, view, -1);
        EXPECT_EQ(lines_between(rec, cx, cy, ex, ey), 1);
        // the column axis from C down to the lower edge
        int axis = 0;
        for (const plot_records::Record &l : rec.with(1))
            axis += std::fabs(l.values[0] - cx / 200) < 1e-3 && std::fabs(l.values[2] - cx / 200) < 1e-3 &&
                    std::fabs(std::min(l.values[1], l.values[3]) - cy / 200) < 1e-3;
        EXPECT_EQ(axis, 1);
        // no black part of the beam's axis from the column axis to the face
        EXPECT_EQ(lines_between(rec, cx, e.y_t + 150, e.x_f, e.y_t + 150), 0);
        const auto blue = markers(draw(r, view, 0), 6);
        ASSERT_EQ(blue.size(), 1u);
        EXPECT_EQ(markers_at(blue, ex, ey), 1);
        const auto red = markers(draw(r, view, 1), 4);
        ASSERT_EQ(red.size(), 1u);
        EXPECT_EQ(markers_at(red, cx, cy), 1);
    }
}

// An inclined beam (5 degrees) on a 20 mm end plate: the depth at the face counts the plate,
// (300 + 20) / cos 5 - 5 / cos 20 + 400 (tan 20 - tan 5) = 426.494, and C lies 150 tan 5 lower on
// the column axis, at 439.617. The haunch axis at 35 degrees from C meets the beam's axis (from
// 150 / cos 5 below the top edge at the face, rising at 5 degrees) 300.323 beyond the face and
// 124.298 below the top edge there.
TEST(ConnDrawSystemLines, HaunchAxisOfAnInclinedVerticalFrameCornerWithEndPlate) {
    test_support::Work_Record w;
    Anschluss_Record &r = *w.r;
    haunched_vertical_corner(r, 0);
    Anschluss_Side &s = r.geometry.right;
    s.connection_type = ANSCHLUSS_END_PLATE;
    s.inclined = 1, s.beam_angle = 5;
    const ConnDraw_Side_Extent e = extent(r, 0).side[0];
    const double cx = e.x_f - 150, cy = e.y_t + 439.6173870, ex = e.x_f + 300.3225267, ey = e.y_t + 124.2981591;
    EXPECT_EQ(lines_between(draw(r, 0, -1), cx, cy, ex, ey), 1);
    EXPECT_EQ(markers_at(markers(draw(r, 0, 0), 6), ex, ey), 1);
    EXPECT_EQ(markers_at(markers(draw(r, 0, 1), 4), cx, cy), 1);
}

// A haunch angle that makes the haunch axis parallel to the beam's ((90 - 50) / 2 = 20 degrees on a
// beam at 20 degrees) gives no end: no haunch axis and the face point in the column flange.
TEST(ConnDrawSystemLines, ParallelHaunchAxisIsLeftOut) {
    test_support::Work_Record w;
    Anschluss_Record &r = *w.r;
    haunched_vertical_corner(r, 0);
    Anschluss_Side &s = r.geometry.right;
    s.inclined = 1, s.beam_angle = 20, s.haunch_angle = 50, s.haunch_length = 100;
    const ConnDraw_Side_Extent e = extent(r, 0).side[0];
    const auto blue = markers(draw(r, 0, 0), 6);
    ASSERT_EQ(blue.size(), 1u);
    EXPECT_NEAR(centre(blue[0].x), (e.x_f - 19 / 2.0) / 200, 1e-3);
    conndraw_test::expect_inside_block(conndraw_test::block(r, 0, 20.0, 0));
}

// The drawings of these sides come out the same on each run, a side drawn on the left is the
// mirror image of the same side drawn on the right, and the first two keep within their block (of
// the inclined corner on an end plate and of the long haunch other parts of the drawing reach out
// of it; their haunch axes lie inside, as the tests above place them).
TEST(ConnDrawSystemLines, InvariantsOfTheirDrawings) {
    struct Case {
        const char *what;
        void (*make)(Anschluss_Record &);
        bool inside;
    };
    const Case cases[] = {
        {"vertical frame corner with a haunch", [](Anschluss_Record &r) { haunched_vertical_corner(r, 0); }, true},
        {"bracket with its column levels",
         [](Anschluss_Record &r) {
             bracket(r.geometry);
             r.geometry.column.column_derived = 20, r.geometry.column.stiffener_distance = 250;
         },
         true},
        {"the corner inclined on an end plate",
         [](Anschluss_Record &r) {
             haunched_vertical_corner(r, 0);
             r.geometry.right.connection_type = ANSCHLUSS_END_PLATE;
             r.geometry.right.inclined = 1, r.geometry.right.beam_angle = 5;
         },
         false},
        {"the corner with a long haunch",
         [](Anschluss_Record &r) {
             haunched_vertical_corner(r, 0);
             r.geometry.right.haunch_length = 1200, r.geometry.right.haunch_angle = 10;
         },
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        test_support::Work_Record wr, wl;
        Anschluss_Record &right = *wr.r, &left = *wl.r;
        c.make(right);
        left.geometry = right.geometry;
        left.geometry.left = right.geometry.right;
        left.geometry.sides = ANSCHLUSS_SIDES_LEFT;
        for (int mode : {1, 0}) {
            SCOPED_TRACE(mode);
            if (c.inside)
                for (double scale : {0.0, 20.0}) {
                    conndraw_test::expect_inside_block(conndraw_test::block(right, 0, scale, mode));
                    conndraw_test::expect_inside_block(conndraw_test::block(left, 1, scale, mode));
                }
            conndraw_test::expect_deterministic(right, 0, 20.0, mode);
            conndraw_test::expect_mirror_images(right, left, mode);
        }
    }
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
