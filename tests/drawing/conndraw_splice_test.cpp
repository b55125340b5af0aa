// Tests of the connection drawing of a beam splice with cover plates: the stub as long as the
// plates reach, both halves in the width, the extra row of an unequal splice, the second beam
// beyond the joint, and flat-bar beams drawn without flange bands.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

#include "anschluss_work_record.h"
#include "conn_sketch_fixture.h"
#include "conndraw.h"
#include "conndraw_extent.h"
#include "conndraw_frame.h"
#include "conndraw_test_util.h"
#include "plat_cp850.h"
#include "plot_records_test.h"
#include "stream_capture.h"

namespace BRACKET_TEST_FILE_ID {

namespace {

using namespace conn_sketch_fixture;

// IPE 300 to IPE 300 with a gap of 10 mm and the three sets of cover plates, the top plate 600
// long and 12 thick, the bottom one 15 thick.
void splice(Anschluss_Record &r) {
    Anschluss_Geometry &g = r.geometry;
    bracket(g);
    g.kind = ANSCHLUSS_KIND_SPLICE;
    g.bracket_fill = 0;
    g.sides = ANSCHLUSS_SIDES_RIGHT;
    g.right.connection_type = ANSCHLUSS_COVER_PLATES;
    g.splice_gap = 10;
    Lasche_Init_Set(&g.plates_top, LASCHE_TOP_FLANGE);
    Lasche_Init_Set(&g.plates_web, LASCHE_WEB);
    Lasche_Init_Set(&g.plates_bottom, LASCHE_BOTTOM_FLANGE);
    for (Lasche_Set *s : {&g.plates_top, &g.plates_web, &g.plates_bottom}) {
        s->kind = 1;
        s->outer.l = 300;
        s->outer.t = 10;
        Lasche_Copy_Group(&s->right, &s->left);
    }
    g.plates_top.outer.l = 600, g.plates_top.outer.t = 12;
    g.plates_bottom.outer.t = 15;
}

Profile_Record flat_bar(double h, double t) {
    Profile_Record p;
    Profile_Clear(&p);
    Mat_Init(&p.mat);
    p.type = PROFILE_FLAT, p.h = h, p.t_w = t;
    Profile_Build(&p, nullptr, 0, "");
    return p;
}

std::string draw_raw(Anschluss_Record &r, double scale = 20.0) {
    const std::string raw =
        test_support::written([&](FILE *f) { ConnDraw_Draw_Connection(&r, 0, 0, scale, -1, f, 0, 0); });
    return scale == 20.0 && ConnDraw_Splice_Section_Count(&r.geometry) > 0 ? conndraw_test::splice_elevation(raw, r.geometry)
                                                                             : plot_records::elevation(raw);
}

double block_right(const std::string &raw) {
    const plot_records::Records rec = plot_records::parse(raw);
    for (size_t i = 0; i + 1 < rec.all.size(); ++i)
        if (rec.all[i].line == "-1") {
            double x1 = 0, x2 = 0;
            std::istringstream(rec.all[i + 1].line) >> x1 >> x2;
            return x2;
        }
    return 0;
}

TEST(ConnDrawSplice, StubPlatesAndBothHalves) {
    test_support::Work_Record w;
    Anschluss_Record &r = *w.r;
    splice(r);
    ConnDraw_Extent x;
    ASSERT_EQ(ConnDraw_Measure(&r, 0, nullptr, &x), 0);
    EXPECT_EQ(x.splice_flag, 1);
    // 1.5 times the top plate's half length
    EXPECT_DOUBLE_EQ(x.side[0].L_d, 450.0);
    // the left half as wide as the right one: half the gap and the stub each
    EXPECT_DOUBLE_EQ(x.W, 2 * (5 + 450.0));
    EXPECT_DOUBLE_EQ(x.side[0].x_f, 455.0);
    // the top cover plate above the beams, the bottom one below them
    EXPECT_DOUBLE_EQ(x.side[0].y_t, 12.0);
    EXPECT_DOUBLE_EQ(x.H, 12.0 + 300 + 15);
}

// The left beam lies lower by a positive height offset and higher by a negative one: the elevation
// grows by the offset either way, and a higher left beam moves the right one's top edge down.
TEST(ConnDrawSplice, HeightOffsetOfTheLeftBeam) {
    for (const double offset : {40.0, -40.0}) {
        SCOPED_TRACE(offset);
        test_support::Work_Record w;
        Anschluss_Record &r = *w.r;
        splice(r);
        r.geometry.splice_height_offset = offset;
        ConnDraw_Extent x;
        ASSERT_EQ(ConnDraw_Measure(&r, 0, nullptr, &x), 0);
        EXPECT_DOUBLE_EQ(x.side[0].y_t, 12.0 + std::max(-offset, 0.0));
        EXPECT_DOUBLE_EQ(x.H, 12.0 + 300 + 40 + 15);
    }
}

TEST(ConnDrawSplice, UnequalSpliceTakesARowMore) {
    const struct {
        const char *what;
        double offset, left_depth;
        bool symmetric;
    } cases[] = {
        {"equal beams", 0, 300, true},
        {"beams offset in height", 20, 300, false},
        {"left beam shallower", 0, 270, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        test_support::Work_Record w;
        Anschluss_Record &r = *w.r;
        splice(r);
        r.geometry.splice_height_offset = c.offset;
        if (c.left_depth != 300) r.geometry.left.beam = i_section(c.left_depth, 6.6, 135, 10.2, 15);
        ConnDraw_Extent x;
        ASSERT_EQ(ConnDraw_Measure(&r, 0, nullptr, &x), 0);
        const double h = 200, R = std::max(x.side[0].R, 1.2 * h);
        // W' = W + R, 0.6 cm more when unequal, 0.6 cm more for the splice kind; right of it the
        // section views, one for equal halves and two otherwise, each with its room of 2.4 cm
        const double W1 = x.W + R + 0.6 * h + (c.symmetric ? 0 : 0.6 * h);
        const std::string raw = plot_records::first_block(test_support::written(
            [&](FILE *f) { ConnDraw_Draw_Connection(&r, 0, 0, 20.0, -1, f, 0, 0); }));
        const double views = (c.symmetric ? 1 : 2) * (ConnDraw_Splice_Section_Width(&r.geometry) / h + 2.4);
        EXPECT_NEAR(block_right(raw), W1 / h + 0.4 + 0.6 * 4 + views, 1e-5);
    }
}

TEST(ConnDrawSplice, SecondBeamBeyondTheJointAndFlatBars) {
    const struct {
        const char *what;
        bool flat;
        size_t bands;
    } cases[] = {{"I-sections", false, 4}, {"flat bars", true, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        test_support::Work_Record w;
        Anschluss_Record &r = *w.r;
        splice(r);
        if (c.flat) r.geometry.right.beam = r.geometry.left.beam = flat_bar(300, 20);
        const std::string raw = draw_raw(r);
        ASSERT_FALSE(raw.empty());
        const plot_records::Records rec = plot_records::parse(raw);
        EXPECT_EQ(rec.raw.find("Trägerprofil"_cp), std::string::npos);
        // two faces, one on each side of the joint at x 455 (1:20)
        const auto faces = rec.fills(5);
        ASSERT_EQ(faces.size(), 2u);
        const double joint = 455 / 200.0;
        EXPECT_NEAR(plot_records::Polygon::lo(faces[0].x), joint + 5 / 200.0, 1e-6);
        EXPECT_NEAR(plot_records::Polygon::hi(faces[1].x), joint - 5 / 200.0, 1e-6);
        size_t bands = 0;
        for (const auto &p : rec.fills(6)) bands += p.x.size() == 4;
        EXPECT_EQ(bands, c.bands);
        // no section name at a splice: only the scale label, the cut letters, the dimensions'
        // numbers and the legend of grade and bolt
        for (const std::string &t : rec.texts())
            EXPECT_TRUE(t == "A" || t.find("stab") != std::string::npos ||
                        t.find_first_not_of("0123456789 ") == std::string::npos || t.find(',') != std::string::npos)
                << t;
    }
    // the same flat bars joined by an end plate: refused, the section sketch instead
    test_support::Work_Record w;
    Anschluss_Record &r = *w.r;
    splice(r);
    r.geometry.right.beam = r.geometry.left.beam = flat_bar(300, 20);
    r.geometry.right.connection_type = ANSCHLUSS_END_PLATE;
    EXPECT_NE(draw_raw(r).find("Trägerprofil"_cp), std::string::npos);
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
