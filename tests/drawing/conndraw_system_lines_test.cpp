// Tests of the system lines and force reference points of the connection drawing: the markers by
// mode and where they stand, the column axis of a splice and the grey haunch part of the beam axis.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>
#include <string>

#include "anschluss_work_record.h"
#include "conn_sketch_fixture.h"
#include "conndraw.h"
#include "conndraw_extent.h"
#include "conndraw_test_util.h"
#include "plot_records_test.h"
#include "stream_capture.h"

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

TEST(ConnDrawReferencePoints, ByMode) {
    const struct {
        int sides, view, mode, red, blue;
    } cases[] = {
        {ANSCHLUSS_SIDES_RIGHT, 0, 1, 1, 0},  {ANSCHLUSS_SIDES_RIGHT, 0, 0, 0, 1},
        {ANSCHLUSS_SIDES_RIGHT, 0, 2, 0, 1},  {ANSCHLUSS_SIDES_RIGHT, 0, -1, 0, 0},
        {ANSCHLUSS_SIDES_BOTH, 2, 1, 2, 0},   {ANSCHLUSS_SIDES_BOTH, 2, -1, 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "sides " << c.sides << " mode " << c.mode);
        test_support::Work_Record w;
        Anschluss_Record &r = *w.r;
        bracket(r.geometry);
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
    ASSERT_EQ(blue.size(), 1u);
    EXPECT_NEAR(centre(blue[0].x), 300 / h, 1e-3);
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

} // namespace
