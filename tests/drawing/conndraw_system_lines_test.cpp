// Tests of the system lines and force reference points of the connection drawing: the markers by
// mode and where they stand, the column axis of a splice and the grey haunch part of the beam axis.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "anschluss_work_record.h"
#include "conn_sketch_fixture.h"
#include "conndraw.h"
#include "plot_records_test.h"
#include "stream_capture.h"

namespace {

using namespace conn_sketch_fixture;

plot_records::Records draw(Anschluss_Record &r, int view, int mode, double scale = 20.0) {
    return plot_records::parse(test_support::written(
        [&](FILE *f) { ConnDraw_Draw_Connection(&r, view, 0, scale, mode, f, 0, 0); }));
}

// Filled circles (32-point polygons) drawn in the palette slot.
std::vector<plot_records::Polygon> markers(const plot_records::Records &rec, int slot) {
    std::vector<plot_records::Polygon> out;
    for (const plot_records::Polygon &p : rec.fills(slot))
        if (p.x.size() == 32) out.push_back(p);
    return out;
}

double centre(const std::vector<double> &v) { return (plot_records::Polygon::lo(v) + plot_records::Polygon::hi(v)) / 2; }

// Vertical lines (record 1 with equal x at both ends) drawn while the slot was in force.
int vertical_lines(const plot_records::Records &rec) {
    int n = 0;
    for (const plot_records::Record &l : rec.with(1))
        if (l.values.size() == 4 && std::fabs(l.values[0] - l.values[2]) < 1e-9) ++n;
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
    EXPECT_EQ(vertical_lines(draw(r, 0, -1)), 1);
    r.geometry.kind = ANSCHLUSS_KIND_SPLICE;
    r.geometry.bracket_fill = 0;
    EXPECT_EQ(vertical_lines(draw(r, 0, -1)), 0);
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
