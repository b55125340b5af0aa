// Tests of the stiffeners and web plates of the elevation: the bracket's transverse stiffener under
// the load, its weld triangles and what a splice leaves out, the vertical frame corner's stiffener
// over the column's flange, the welds of a stiffener over the free depth at both flanges, the
// diagonal stiffener's angle, the column web plates with their weld band and the line naming them,
// and the column's stiffeners with the series that follows a sloped column head.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "anschluss_normalise.h"
#include "anschluss_work_record.h"
#include "conn_sketch_fixture.h"
#include "conndraw.h"
#include "conndraw_extent.h"
#include "conndraw_test_util.h"
#include "plat_cp850.h"
#include "plot_records_test.h"
#include "stream_capture.h"
#include "num_constants.h"

namespace BRACKET_TEST_FILE_ID {

namespace {

using namespace conn_sketch_fixture;
using conndraw_test::draw;

const double kH = 200.0;  // 1:20

// Four-cornered polygons of pair 3 (stiffeners and ribs).
std::vector<plot_records::Polygon> plates(const plot_records::Records &rec) {
    std::vector<plot_records::Polygon> out;
    for (const plot_records::Polygon &p : rec.fills(15))
        if (p.x.size() == 4) out.push_back(p);
    return out;
}

// Weld triangles (slot 2, three corners) whose corner lies within the x range (mm).
std::vector<double> legs_between(const plot_records::Records &rec, double x_lo, double x_hi) {
    std::vector<double> out;
    for (const plot_records::Polygon &p : rec.fills(2))
        if (p.x.size() == 3 && p.x[0] * kH > x_lo && p.x[0] * kH < x_hi)
            out.push_back(std::hypot(p.x[1] - p.x[0], p.y[1] - p.y[0]) * kH);
    return out;
}

int marks(const plot_records::Records &rec, const std::string &label) {
    int n = 0;
    for (const std::string &t : rec.texts()) n += t == label;
    return n;
}

void stiffened_bracket(Anschluss_Record &r) {
    bracket(r.geometry);
    Anschluss_Side &s = r.geometry.right;
    s.stiffeners = 1;
    Plate_Clear(&s.stiffener_plate);
    s.stiffener_plate.t = 10;
    s.stiffener_weld_flange = 4, s.stiffener_weld_web = 3;
    ConnDraw_Set_View(0, 150, 0, nullptr, nullptr, 0);
}

TEST(ConnDrawBeamStiffeners, BracketStiffenerUnderTheLoad) {
    test_support::Work_Record w;
    Anschluss_Record &r = *w.r;
    stiffened_bracket(r);
    const plot_records::Records rec = draw(r);
    const std::vector<plot_records::Polygon> p = plates(rec);
    ASSERT_EQ(p.size(), 1u);
    // the middle plane 150 mm beyond the 20 mm end plate at the face x 300, across the clear web
    EXPECT_NEAR(conndraw_test::centre(p[0].x) * kH, 470, 1e-6);
    EXPECT_NEAR(p[0].width() * kH, 10, 1e-6);
    EXPECT_NEAR(p[0].height() * kH, 300 - 2 * 10.7, 1e-6);
    // two triangles on the bottom flange, legs 4 sqrt 2
    const std::vector<double> legs = legs_between(rec, 460, 480);
    ASSERT_EQ(legs.size(), 2u);
    for (double l : legs) EXPECT_NEAR(l, 4 * std::sqrt(2.0), 1e-3);
    // one mark of each throat more than without the stiffener
    test_support::Work_Record w2;
    bracket(w2.r->geometry);
    const plot_records::Records plain = draw(*w2.r);
    EXPECT_EQ(marks(rec, "a4") - marks(plain, "a4"), 1);
    EXPECT_EQ(marks(rec, "a3") - marks(plain, "a3"), 1);
    ConnDraw_Set_View(0, 0, 0, nullptr, nullptr, 0);
}

TEST(ConnDrawBeamStiffeners, ThroatThresholdsAndSplice) {
    struct Case {
        const char *what;
        double a_f;
        bool splice;
        size_t triangles;
        int marks_a_f;
    };
    const Case cases[] = {
        {"full penetration", 10, false, 0, 0},
        {"no throat", 0.001, false, 0, 0},
        {"splice: plates and triangles only", 4, true, 2, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        test_support::Work_Record w;
        Anschluss_Record &r = *w.r;
        stiffened_bracket(r);
        Anschluss_Geometry &g = r.geometry;
        g.right.stiffener_weld_flange = c.a_f, g.right.weld_top.a = g.right.weld_bottom.a = 0;
        if (c.splice) {
            g.kind = ANSCHLUSS_KIND_SPLICE, g.bracket_fill = 0;
            g.right.connection_type = ANSCHLUSS_END_PLATE;
            g.right.haunch_length = 400;
        }
        const plot_records::Records rec = draw(r);
        g.right.stiffeners = 0;
        const plot_records::Records plain = draw(r);
        EXPECT_EQ(plates(rec).size(), 1u);
        size_t triangles = 0;
        for (const plot_records::Polygon &p : rec.fills(2)) triangles += p.x.size() == 3;
        EXPECT_EQ(triangles, c.triangles);
        const std::string a_f = "a" + std::to_string(int(c.a_f));
        EXPECT_EQ(marks(rec, a_f) - marks(plain, a_f), c.marks_a_f);
        if (c.splice) { EXPECT_EQ(marks(rec, "a3"), marks(plain, "a3")); }
    }
    ConnDraw_Set_View(0, 0, 0, nullptr, nullptr, 0);
}

// The vertical frame corner: an IPE 300 over the HE-B 300 column head, its end plate 20 thick under
// it, a stiffener 12 thick with a_st,f 5 and a_st,w 3 (the end plate's welds are 4).
void stiffened_corner(Anschluss_Record &r, int side) {
    bracket(r.geometry);
    Anschluss_Geometry &g = r.geometry;
    g.bracket_fill = 0;
    g.kind = ANSCHLUSS_KIND_FRAME, g.sub_kind = 2;
    g.sides = side == 0 ? ANSCHLUSS_SIDES_RIGHT : ANSCHLUSS_SIDES_LEFT;
    for (Anschluss_Side *s : {&g.right, &g.left}) {
        s->end_plate.l = 340, s->end_plate_overhang_top = 20;
        s->stiffeners = 1;
        Plate_Clear(&s->stiffener_plate);
        s->stiffener_plate.t = 12;
        s->stiffener_weld_flange = 5, s->stiffener_weld_web = 3;
    }
}

// The stiffener's corners as (s (x - x_f), y - y_t) in mm, s the side's sign: distances from the
// face towards the beam and depths below the beam's top edge at the face.
std::vector<std::pair<double, double>> corner_points(const plot_records::Polygon &p, const Anschluss_Record &r,
                                                     int side) {
    ConnDraw_Extent x;
    Anschluss_Record copy = r;
    EXPECT_EQ(conndraw_test::laid_out(copy, side, kH, &x), 0);
    const double s = side == 0 ? 1 : -1;
    std::vector<std::pair<double, double>> out;
    for (size_t k = 0; k < p.x.size(); ++k)
        out.emplace_back(s * (p.x[k] * kH - x.side[side].x_f), p.y[k] * kH - x.side[side].y_t);
    std::sort(out.begin(), out.end());
    return out;
}

TEST(ConnDrawBeamStiffeners, VerticalCornerStiffenerOverTheColumnFlange) {
    struct Case {
        const char *what;
        double L_st, alpha_b, alpha_v;
        double x_m;             // middle plane from the face (negative: over the column)
        double foot, length;    // the foot at the face's side below the top edge, and the length
        double drop;            // how much lower the corner towards the column stands
    };
    const double c10 = std::cos(10 * kRadPerDeg), t10 = std::tan(10 * kRadPerDeg);
    const Case cases[] = {
        // over the middle of the column's 19 mm flange at the face, on the bottom flange's inner
        // face (300 - 10.7), across the clear web 300 - 2 x 10.7 = 278.6
        {"length not given", 0, 0, 0, -9.5, 289.3, 278.6, 0},
        {"length given", 200, 0, 0, -9.5, 289.3, 200, 0},
        // over the middle of the haunch flange (12 thick, 20 degrees) where it meets the plate:
        // 300 - 6 / sin 20 from the face
        {"haunch under the plate", 0, 0, 20, 300 - 6 / std::sin(20 * kRadPerDeg), 289.3, 278.6, 0},
        // upright in the beam rising 10 degrees, the section at the face measured vertically:
        // the foot at x_m + 6 lies (300 - 10.7) / cos 10 + (9.5 - 6) tan 10 below the top edge
        {"inclined beam", 0, 10, 10, -9.5, (300 - 10.7) / c10 + 3.5 * t10, 278.6 / c10, 12 * t10},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        test_support::Work_Record w;
        Anschluss_Record &r = *w.r;
        stiffened_corner(r, 0);
        Anschluss_Side &S = r.geometry.right;
        S.stiffener_plate.l = c.L_st;
        if (c.alpha_b != 0) {
            S.inclined = 1, S.beam_angle = S.haunch_angle = c.alpha_b;
            S.face_section.h /= c10, S.face_section.t_o /= c10, S.face_section.t_u /= c10;
        }
        if (c.alpha_v != 0 && c.alpha_b == 0)
            S.haunched = 1, S.haunch_angle = c.alpha_v, S.haunch_length = 300, S.haunch_flange_thickness = 12;
        const plot_records::Records rec = draw(r);
        const std::vector<plot_records::Polygon> p = plates(rec);
        ASSERT_EQ(p.size(), 1u);
        const std::vector<std::pair<double, double>> k = corner_points(p[0], r, 0);
        ASSERT_EQ(k.size(), 4u);
        // sorted: the two corners towards the column (top, foot), then the two away from it
        EXPECT_NEAR(k[0].first, c.x_m - 6, 1e-3);
        EXPECT_NEAR(k[1].first, c.x_m - 6, 1e-3);
        EXPECT_NEAR(k[2].first, c.x_m + 6, 1e-3);
        EXPECT_NEAR(k[3].first, c.x_m + 6, 1e-3);
        EXPECT_NEAR(k[3].second, c.foot, 1e-3);
        EXPECT_NEAR(k[3].second - k[2].second, c.length, 1e-3);
        EXPECT_NEAR(k[1].second - k[3].second, c.drop, 1e-3);
        EXPECT_NEAR(k[1].second - k[0].second, c.length, 1e-3);
    }
}

TEST(ConnDrawBeamStiffeners, VerticalCornerStiffenerWelds) {
    struct Case {
        const char *what;
        double a_f;
        size_t triangles;  // at the stiffener
        int marks_a_f, marks_a_w;
    };
    const Case cases[] = {
        {"fillet welds", 5, 2, 1, 1},
        {"full penetration", 12, 0, 0, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        test_support::Work_Record w;
        Anschluss_Record &r = *w.r;
        stiffened_corner(r, 0);
        r.geometry.right.stiffener_weld_flange = c.a_f;
        const plot_records::Records rec = draw(r);
        r.geometry.right.stiffeners = 0;
        const plot_records::Records plain = draw(r);
        // the stiffener stands from 15.5 to 3.5 before the face, over the column's flange there
        ConnDraw_Extent x;
        ASSERT_EQ(conndraw_test::laid_out(r, 0, kH, &x), 0);
        const double x_f = x.side[0].x_f;
        const std::vector<double> legs = legs_between(rec, x_f - 16, x_f - 3);
        ASSERT_EQ(legs.size(), c.triangles + legs_between(plain, x_f - 16, x_f - 3).size());
        size_t at_stiffener = 0;
        for (double l : legs) at_stiffener += std::fabs(l - 5 * std::sqrt(2.0)) < 1e-3;
        EXPECT_EQ(at_stiffener, c.triangles);
        const std::string a_f = "a" + std::to_string(int(c.a_f));
        EXPECT_EQ(marks(rec, a_f) - marks(plain, a_f), c.marks_a_f);
        EXPECT_EQ(marks(rec, "a3") - marks(plain, "a3"), c.marks_a_w);
    }
}

// The left side's stiffener is the mirror image of the right side's about the face, and the same
// record draws the same records again.
TEST(ConnDrawBeamStiffeners, VerticalCornerStiffenerMirroredAndRepeatable) {
    for (bool haunch : {false, true}) {
        SCOPED_TRACE(haunch);
        std::vector<std::pair<double, double>> corners[2];
        std::vector<double> legs[2];
        for (int side : {0, 1}) {
            test_support::Work_Record w;
            Anschluss_Record &r = *w.r;
            stiffened_corner(r, side);
            Anschluss_Side &S = side == 0 ? r.geometry.right : r.geometry.left;
            if (haunch) S.haunched = 1, S.haunch_angle = 20, S.haunch_length = 300, S.haunch_flange_thickness = 12;
            const plot_records::Records rec = draw(r, side);
            EXPECT_EQ(rec.raw, draw(r, side).raw);
            const std::vector<plot_records::Polygon> p = plates(rec);
            ASSERT_EQ(p.size(), 1u);
            corners[side] = corner_points(p[0], r, side);
            const double lo = plot_records::Polygon::lo(p[0].x) * kH, hi = plot_records::Polygon::hi(p[0].x) * kH;
            for (double l : legs_between(rec, lo - 0.01, hi + 0.01))
                if (std::fabs(l - 5 * std::sqrt(2.0)) < 1e-3) legs[side].push_back(l);
        }
        ASSERT_EQ(corners[0].size(), corners[1].size());
        for (size_t k = 0; k < corners[0].size(); ++k) {
            EXPECT_NEAR(corners[0][k].first, corners[1][k].first, 1e-3);
            EXPECT_NEAR(corners[0][k].second, corners[1][k].second, 1e-3);
        }
        EXPECT_EQ(legs[0].size(), 2u);
        EXPECT_EQ(legs[1].size(), 2u);
    }
}

TEST(ConnDrawBeamStiffeners, DiagonalWithItsAngle) {
    test_support::Work_Record w;
    Anschluss_Record &r = *w.r;
    bracket(r.geometry);
    r.geometry.bracket_fill = 0;
    Anschluss_Side &s = r.geometry.right;
    s.diagonal_present = 1, s.diagonal_angle = 45;
    Plate_Clear(&s.diagonal_plate);
    s.diagonal_plate.t = 10;
    s.diagonal_weld_flange = 5, s.diagonal_weld_web = 4;
    const plot_records::Records rec = draw(r);
    const std::vector<plot_records::Polygon> p = plates(rec);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_NEAR(p[0].height() * kH, 300 - 2 * 10.7, 1e-6);
    EXPECT_TRUE(rec.has_text("45\xF8"));
    // the acute corners' legs a / cos 22.5, the obtuse ones' a / cos 67.5
    // at the end plate's face and beyond, less the end plate's own flange welds (legs 4 sqrt 2)
    std::vector<double> legs;
    for (double l : legs_between(rec, 319.5, 2000))
        if (std::fabs(l - 4 * std::sqrt(2.0)) > 1e-3) legs.push_back(l);
    std::sort(legs.begin(), legs.end());
    ASSERT_EQ(legs.size(), 4u);
    EXPECT_NEAR(legs[0], 5 / std::cos(22.5 * kRadPerDeg), 1e-3);
    EXPECT_NEAR(legs[3], 5 / std::cos(67.5 * kRadPerDeg), 1e-3);
    EXPECT_EQ(marks(rec, "a5"), 1);
    int thickness = 0;
    for (const conndraw_test::Dimension &d : conndraw_test::dimensions(rec)) thickness += d.value == 10;
    EXPECT_EQ(thickness, 1);
}

// The column web plates: the weld band, its limit beside the roots, the throat through the plate
// and the line naming the plates.
TEST(ConnDrawWebPlates, ColumnPlatesBandAndLabel) {
    struct Case {
        const char *what;
        int count;
        double b, a;
        double band;   // computed: 4 sqrt 2, or the free width beside the roots
        bool marked;
        const char *label;
    };
    const Case cases[] = {
        {"two plates", 2, 150, 4, 4 * std::sqrt(2.0), true, "Stegblechverstärkung (beidseitig), t = 10.0 mm"},
        // HE-B 300: (262 - 2 x 27 - 200) / 2 = 4 mm beside the plate
        {"wide plate", 1, 200, 4, 4, true, "Stegblechverstärkung (einseitig), t = 10.0 mm"},
        {"throat of the plate's thickness", 2, 150, 10, 0, false, "Stegblechverstärkung (beidseitig), t = 10.0 mm"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        test_support::Work_Record w;
        Anschluss_Record &r = *w.r;
        bracket(r.geometry);
        Anschluss_Column &col = r.geometry.column;
        col.web_plate_count = c.count;
        Plate_Clear(&col.web_plate);
        col.web_plate.t = 10, col.web_plate.b = c.b, col.web_plate.l = 250;
        col.web_plate_weld = c.a;
        const plot_records::Records rec = draw(r);
        std::vector<plot_records::Polygon> plate, band;
        for (const plot_records::Polygon &p : rec.fills(2)) {
            if (p.x.size() != 4) continue;
            if (p.fill == 59) plate.push_back(p);
            if (p.fill == 64) band.push_back(p);
        }
        ASSERT_EQ(plate.size(), 1u);
        EXPECT_NEAR(plate[0].width() * kH, c.b, 1e-6);
        EXPECT_NEAR(plate[0].height() * kH, 250, 1e-6);
        // in the middle of the clear web between the flanges
        EXPECT_NEAR(conndraw_test::centre(plate[0].x) * kH, 150, 1e-6);
        ASSERT_EQ(band.size(), c.band > 0 ? 1u : 0u);
        if (c.band > 0) { EXPECT_NEAR((band[0].width() - plate[0].width()) * kH / 2, c.band, 1e-3); }
        const std::string a = "a" + std::to_string(int(c.a));
        EXPECT_EQ(marks(rec, a) > (c.a == 4 ? 2 : 0), c.marked);  // beside the end plate's a4 marks
        const std::string label = plat::utf8_to_cp850(c.label);
        EXPECT_NE(rec.raw.find(label), std::string::npos);
        EXPECT_EQ(rec.raw.find(label), rec.raw.rfind(label));
    }
}

TEST(ConnDrawWebPlates, NoPlatesNoLabel) {
    test_support::Work_Record w;
    Anschluss_Record &r = *w.r;
    bracket(r.geometry);
    EXPECT_EQ(draw(r).raw.find("Stegblech"), std::string::npos);
}

// The column's further stiffeners: the levels of the other beam's flanges, the side's series of
// intermediate stiffeners and the diagonal of the web panel with its angle.
TEST(ConnDrawColumnStiffeners, FurtherLevelsSeriesAndDiagonal) {
    struct Case {
        const char *what;
        void (*change)(Anschluss_Geometry &);
        size_t plates;
        const char *angle;
    };
    const Case cases[] = {
        {"first and last level", [](Anschluss_Geometry &) {}, 2, nullptr},
        {"a level between them, of two sides",
         [](Anschluss_Geometry &g) {
             g.sides = ANSCHLUSS_SIDES_BOTH;
             g.column.stiffener_distance_top = 100;
         },
         3, nullptr},
        {"a series every 80 mm",
         [](Anschluss_Geometry &g) {
             g.right.intermediate_stiffener = 1, g.right.intermediate_stiffener_distance = 80;
         },
         2 + 3, nullptr},
        {"a diagonal",
         [](Anschluss_Geometry &g) {
             g.column.diagonal_present = 1, g.column.diagonal_plate.t = 10, g.column.diagonal_weld_flange = 4;
         },
         2 + 1, "48\xF8"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        test_support::Work_Record w;
        Anschluss_Record &r = *w.r;
        bracket(r.geometry);
        column_stiffeners(r.geometry, 12, 5);  // levels 5.35 and 294.65 below the top edge
        c.change(r.geometry);
        const plot_records::Records rec = draw(r, r.geometry.sides == ANSCHLUSS_SIDES_BOTH ? 2 : 0);
        // the plates across the column's clear web
        size_t n = 0;
        for (const plot_records::Polygon &p : plates(rec)) n += std::fabs(p.width() * kH - 262) < 1e-6;
        EXPECT_EQ(n, c.plates);
        // the web panel 262 wide and 289.3 high: atan(289.3 / 262) = 47.8 degrees
        if (c.angle) { EXPECT_TRUE(rec.has_text(c.angle)); }
    }
}

// The weld marks of the stiffener (leaders starting within the x range, mm): for each, whether its
// label stands below the weld (the orientations 2 and 3 hang the label below the leader's start).
std::vector<bool> marks_below(const plot_records::Records &rec, double x_lo, double x_hi) {
    std::vector<bool> out;
    const std::vector<plot_records::Record> &a = rec.all;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].code != 9 || a[i].text.empty() || a[i].text[0] != 'a') continue;
        for (size_t k = i; k-- > 0;)
            if (a[k].code == 1 && a[k].values.size() >= 4 && std::fabs(a[k].values[2] - a[i].values[0]) < 1e-6 &&
                std::fabs(a[k].values[3] - a[i].values[1]) < 1e-6) {
                const double x = a[k].values[0] * kH;
                if (x > x_lo && x < x_hi) out.push_back(a[k].values[3] > a[k].values[1]);
                break;
            }
    }
    return out;
}

// A beam falling by more than 10.1 degrees turns every stiffener mark to orientation 3.
TEST(ConnDrawBeamStiffeners, MarksOfAFallingBeam) {
    for (double angle : {-15.0, 0.0}) {
        SCOPED_TRACE(angle);
        test_support::Work_Record w;
        Anschluss_Record &r = *w.r;
        stiffened_bracket(r);
        r.geometry.right.inclined = angle != 0, r.geometry.right.beam_angle = angle;
        // the stiffener's foot lies up to 80 mm before its top at 470 on the falling beam
        const std::vector<bool> below = marks_below(draw(r), 360, 520);
        ASSERT_EQ(below.size(), 2u);  // the flange welds' and the web welds'
        for (bool b : below) EXPECT_EQ(b, angle < -10.1);
    }
    ConnDraw_Set_View(0, 0, 0, nullptr, nullptr, 0);
}

} // namespace

namespace {

// The column head of kind 3 sub-kind 1 between two brackets whose top edges lie `offset` apart:
// the head slopes by atan(offset / 300) over the HE-B 300, and with it the right side's series of
// stiffeners every 80 mm; the column's stiffeners 12 thick at the bracket fixture's levels, all
// with fillets of 5 at both flanges. The brackets' own welds and bolts are left out.
void sloped_head(Anschluss_Geometry &g, double offset) {
    bracket(g);
    g.bracket_fill = 0;
    g.kind = ANSCHLUSS_KIND_HEAD, g.sub_kind = 1;
    g.sides = ANSCHLUSS_SIDES_BOTH;
    g.top_edge_offset = offset;
    column_stiffeners(g, 12, 5);  // levels 5.35 and 294.65 below the right bracket's top edge
    g.column.column_flag_a = 1;
    for (Anschluss_Side *s : {&g.right, &g.left}) {
        s->intermediate_stiffener = 1, s->intermediate_stiffener_distance = 80;
        s->weld_top.a = s->weld_bottom.a = s->weld_web.a = 0, s->rows = 0;
    }
}

// Pair 3's quadrilaterals with an edge that is neither level nor upright: the sloped stiffeners.
std::vector<plot_records::Polygon> sloped_plates(const plot_records::Records &rec) {
    std::vector<plot_records::Polygon> out;
    for (const plot_records::Polygon &p : plates(rec)) {
        bool sloped = false;
        for (size_t k = 0; k < 4; ++k)
            sloped = sloped || (std::fabs(p.x[(k + 1) % 4] - p.x[k]) > 1e-6 && std::fabs(p.y[(k + 1) % 4] - p.y[k]) > 1e-6);
        if (sloped) out.push_back(p);
    }
    return out;
}

// The weld triangles' spans (degrees, rounded to hundredths) with their legs (mm).
std::vector<std::pair<double, double>> fillet_spans(const plot_records::Records &rec) {
    std::vector<std::pair<double, double>> out;
    for (const plot_records::Polygon &p : rec.fills(2)) {
        if (p.x.size() != 3) continue;
        const double ax = p.x[1] - p.x[0], ay = p.y[1] - p.y[0], bx = p.x[2] - p.x[0], by = p.y[2] - p.y[0];
        const double l = std::hypot(ax, ay);
        const double deg = std::acos((ax * bx + ay * by) / (l * std::hypot(bx, by))) * 180 / kPi;
        out.emplace_back(std::round(deg * 100) / 100, l * kH);
    }
    std::sort(out.begin(), out.end());
    return out;
}

// Under the head sloping by theta = atan 0.2 the series falls from the connection-side flange to
// the far one: strips 12 / cos theta deep from (281, y) to (19, y + 262 tan theta), y every 80 mm
// below the first level, as long as the strip's lower end stays above the last level; each strip
// with its four fillets turned by the slope, and the spacing dimensioned 0.6 of the column's depth
// from the face.
TEST(ConnDrawColumnStiffeners, SeriesFollowsTheSlopedHead) {
    test_support::Work_Record w;
    Anschluss_Record &r = *w.r;
    sloped_head(r.geometry, 60);
    const plot_records::Records rec = draw(r);
    ConnDraw_Extent x;
    ASSERT_EQ(ConnDraw_Measure(&r, 0, nullptr, &x), 0);
    const double x_f = x.side[0].x_f, y_1 = x.side[0].y_t + 10.7 / 2;
    const double tan_t = 0.2, depth = 12 * std::sqrt(1 + tan_t * tan_t), fall = 262 * tan_t;
    // 80 and 160 below the first level; at 240 the lower end (292.4) would pass the last level
    const std::vector<plot_records::Polygon> s = sloped_plates(rec);
    ASSERT_EQ(s.size(), 2u);
    for (size_t k = 0; k < s.size(); ++k) {
        const double y = y_1 + 80 * (k + 1);
        const double xs[4] = {x_f - 19, x_f - 281, x_f - 281, x_f - 19};
        const double ys[4] = {y - depth / 2, y + fall - depth / 2, y + fall + depth / 2, y + depth / 2};
        for (int v = 0; v < 4; ++v) {
            EXPECT_NEAR(s[k].x[v] * kH, xs[v], 1e-3);
            EXPECT_NEAR(s[k].y[v] * kH, ys[v], 1e-3);
        }
    }
    // the flat levels' eight quarter fillets, and per strip two corners of 90 + theta and two of
    // 90 - theta, each with legs 5 / cos(half its span)
    const double theta = std::atan(tan_t) * 180 / kPi;
    std::vector<std::pair<double, double>> expected;
    for (double span : {90 - theta, 90.0, 90 + theta})
        for (int n = 0; n < (span == 90.0 ? 8 : 4); ++n)
            expected.emplace_back(std::round(span * 100) / 100, 5 / std::cos(span / 2 * kPi / 180));
    const std::vector<std::pair<double, double>> got = fillet_spans(rec);
    ASSERT_EQ(got.size(), expected.size());
    for (size_t k = 0; k < got.size(); ++k) {
        EXPECT_EQ(got[k].first, expected[k].first);
        EXPECT_NEAR(got[k].second, expected[k].second, 1e-3);
    }
    // the spacing on the vertical x_f - 180, between the strips' centre lines there
    std::vector<conndraw_test::Dimension> spacing;
    for (const conndraw_test::Dimension &d : conndraw_test::dimensions(rec))
        if (d.vertical() && std::fabs(d.x1 * kH - (x_f - 180)) < 1e-3) spacing.push_back(d);
    ASSERT_EQ(spacing.size(), 2u);
    for (const conndraw_test::Dimension &d : spacing) EXPECT_NEAR(d.value, 80, 0.051);
}

// A head of two brackets at one height is level: its series is the horizontal one, three plates
// across the clear web with quarter fillets and no spacing dimension.
TEST(ConnDrawColumnStiffeners, LevelHeadKeepsTheHorizontalSeries) {
    test_support::Work_Record w;
    Anschluss_Record &r = *w.r;
    sloped_head(r.geometry, 0);
    const plot_records::Records rec = draw(r);
    EXPECT_TRUE(sloped_plates(rec).empty());
    size_t across = 0;
    for (const plot_records::Polygon &p : plates(rec))
        across += std::fabs(p.width() * kH - 262) < 1e-6 && std::fabs(p.height() * kH - 12) < 1e-6;
    EXPECT_EQ(across, 2u + 3u);
    for (const auto &[span, leg] : fillet_spans(rec)) {
        EXPECT_EQ(span, 90.0);
        EXPECT_NEAR(leg, 5 * std::sqrt(2.0), 1e-3);
    }
    for (const conndraw_test::Dimension &d : conndraw_test::dimensions(rec)) EXPECT_NE(std::lround(d.value), 80);
}

// The left side of the mirrored head (the left bracket the higher one) draws the right side's
// stiffeners and fillets mirrored about the face; the head keeps every point within its block in
// each view and scale, and draws the same records twice.
TEST(ConnDrawColumnStiffeners, SlopedSeriesMirroredAndInsideItsBlock) {
    test_support::Work_Record wr, wl;
    sloped_head(wr->geometry, 60);
    sloped_head(wl->geometry, -60);
    // the left bracket's top edge 60 above the right one's: the same level below it
    wl->geometry.column.column_derived -= 60;
    const plot_records::Records right = draw(*wr.r, 0), left = draw(*wl.r, 1);
    ConnDraw_Extent xr, xl;
    ASSERT_EQ(ConnDraw_Measure(wr.get(), 0, nullptr, &xr), 0);
    ASSERT_EQ(ConnDraw_Measure(wl.get(), 1, nullptr, &xl), 0);
    // every corner of the stiffeners and fillets by its distance from the face into the column and
    // its depth below the beam's top edge (micrometres)
    const auto corners = [](const plot_records::Records &rec, double x_f, double s, double y_t) {
        std::vector<std::pair<long, long>> out;
        for (int slot : {15, 2})
            for (const plot_records::Polygon &p : rec.fills(slot))
                for (size_t v = 0; v < p.x.size(); ++v)
                    out.emplace_back(std::lround(s * (x_f - p.x[v] * kH) * 1000), std::lround((p.y[v] * kH - y_t) * 1000));
        std::sort(out.begin(), out.end());
        return out;
    };
    const auto a = corners(right, xr.side[0].x_f, 1, xr.side[0].y_t);
    EXPECT_EQ(a.size(), (2 + 2) * 4u + (8 + 8) * 3u);
    // the left side of a two-sided joint, drawn alone, stands two dimension rows further right
    EXPECT_EQ(a, corners(left, xl.side[1].x_f + 1.2 * kH, -1, xl.side[1].y_t));

    for (int view : {0, 1, 2})
        for (double scale : {0.0, 20.0}) {
            SCOPED_TRACE(testing::Message() << "view " << view << ", scale " << scale);
            conndraw_test::expect_inside_block(conndraw_test::block(*wr.r, view, scale, -1));
            conndraw_test::expect_deterministic(*wr.r, view, scale, -1);
        }
}

} // namespace

namespace {

// A weld triangle at a corner of the stiffener plate, in the right side's terms: its corner as
// (s (x - x_f), y - y_t) in mm, the paper direction of its first leg and its sweep counter-clockwise
// (degrees, first leg in [0, 360)) and its leg (mm). The left side's triangles are mirrored about
// the face first, so both sides of one joint give the same list.
struct Weld_At_Plate {
    double x, y, start, sweep, leg;
};

std::vector<Weld_At_Plate> welds_at_plate(const plot_records::Records &rec, const Anschluss_Record &r, int side) {
    const std::vector<plot_records::Polygon> p = plates(rec);
    EXPECT_EQ(p.size(), 1u);
    if (p.size() != 1) return {};
    ConnDraw_Extent e;
    Anschluss_Record copy = r;
    EXPECT_EQ(conndraw_test::laid_out(copy, side, kH, &e), 0);
    const double s = side == 0 ? 1 : -1, x_f = e.side[side].x_f, y_t = e.side[side].y_t;
    std::vector<Weld_At_Plate> out;
    for (const plot_records::Polygon &t : rec.fills(2)) {
        if (t.x.size() != 3) continue;
        bool at_corner = false;
        for (size_t k = 0; k < 4; ++k)
            at_corner = at_corner || (std::fabs(t.x[0] - p[0].x[k]) < 1e-9 && std::fabs(t.y[0] - p[0].y[k]) < 1e-9);
        if (!at_corner) continue;
        // the legs on paper (y upwards), mirrored on the left side
        double ax = s * (t.x[1] - t.x[0]), ay = t.y[0] - t.y[1], bx = s * (t.x[2] - t.x[0]), by = t.y[0] - t.y[2];
        if (ax * by - ay * bx < 0) std::swap(ax, bx), std::swap(ay, by);
        double start = std::atan2(ay, ax) * kDegPerRad;
        if (start < -1e-6) start += 360;
        const double sweep = std::acos((ax * bx + ay * by) / (std::hypot(ax, ay) * std::hypot(bx, by))) * kDegPerRad;
        out.push_back({s * (t.x[0] * kH - x_f), t.y[0] * kH - y_t, start, sweep, std::hypot(ax, ay) * kH});
    }
    std::sort(out.begin(), out.end(), [](const Weld_At_Plate &a, const Weld_At_Plate &b) {
        return std::make_pair(std::lround(a.y * 1000), std::lround(a.x * 1000)) <
               std::make_pair(std::lround(b.y * 1000), std::lround(b.x * 1000));
    });
    return out;
}

void expect_welds(const std::vector<Weld_At_Plate> &got, const std::vector<Weld_At_Plate> &want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t k = 0; k < got.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(got[k].x, want[k].x, 1e-3);
        EXPECT_NEAR(got[k].y, want[k].y, 1e-3);
        EXPECT_NEAR(got[k].start, want[k].start, 0.01);
        EXPECT_NEAR(got[k].sweep, want[k].sweep, 0.01);
        EXPECT_NEAR(got[k].leg, want[k].leg, 1e-3);
    }
}

// How many more dimensions show the value than in the drawing without the stiffener.
int more_dimensions(const plot_records::Records &rec, const plot_records::Records &plain, double value) {
    return conndraw_test::count(conndraw_test::labels(rec), value) -
           conndraw_test::count(conndraw_test::labels(plain), value);
}

// The stiffener over the member's free depth (the data check's full-depth flag) is welded to both
// flanges: the two weld triangles at its foot get two more under the top flange, at the corner
// away from the face starting downwards and at the corner towards the face starting towards it,
// and its length is not dimensioned. The bracket stands it under the load 150 mm beyond the 20 mm
// plate, the connection geometry 400 mm (the haunch length) beyond it; corners 10 apart across the
// clear web of the IPE 300 from 10.7 to 289.3 below the top edge.
TEST(ConnDrawBeamStiffeners, WeldedToBothFlanges) {
    const double z = 4 * std::sqrt(2.0);
    struct Case {
        const char *what;
        bool bracket, both;
        double x_near;  // the plate's face from the face
    };
    const Case cases[] = {
        {"bracket, foot only", true, false, 165},
        {"bracket, both flanges", true, true, 165},
        {"connection geometry, foot only", false, false, 410},
        {"connection geometry, both flanges", false, true, 410},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        test_support::Work_Record w;
        Anschluss_Record &r = *w.r;
        stiffened_bracket(r);
        Anschluss_Geometry &g = r.geometry;
        if (!c.bracket) g.kind = ANSCHLUSS_KIND_BRACKET, g.bracket_fill = 0;
        g.right.side_flag_a = c.both;
        const plot_records::Records rec = draw(r);
        const double x0 = c.x_near, x1 = c.x_near + 10, top = 10.7, foot = 300 - 10.7;
        std::vector<Weld_At_Plate> want;
        if (c.both) want = {{x0, top, 180, 90, z}, {x1, top, 270, 90, z}};
        want.push_back({x0, foot, 90, 90, z});
        want.push_back({x1, foot, 0, 90, z});
        expect_welds(welds_at_plate(rec, r, 0), want);
        g.right.stiffeners = 0;
        const plot_records::Records plain = draw(r);
        EXPECT_EQ(more_dimensions(rec, plain, 278.6), c.both ? 0 : 1);
        EXPECT_EQ(more_dimensions(rec, plain, 10), 1);  // the thickness stays
        // the marks stay those of the foot and of the web
        EXPECT_EQ(marks(rec, "a4") - marks(plain, "a4"), 1);
        EXPECT_EQ(marks(rec, "a3") - marks(plain, "a3"), 1);
    }
    ConnDraw_Set_View(0, 0, 0, nullptr, nullptr, 0);
}

// The flag is the side normaliser's: a stiffener without a length, or one as long as the free
// depth, spans it and is welded to both flanges; a shorter one stands on the bottom flange alone
// and has its length dimensioned.
TEST(ConnDrawBeamStiffeners, BothFlangesFromTheNormalisedSide) {
    struct Case {
        double L_st;
        size_t welds;
        int length_dimensions;
    };
    const Case cases[] = {{0, 4, 0}, {278.6, 4, 0}, {200, 2, 1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.L_st);
        test_support::Work_Record w;
        Anschluss_Record &r = *w.r;
        stiffened_bracket(r);
        Anschluss_Side &S = r.geometry.right;
        S.stiffener_plate.l = c.L_st;
        Anschluss_Normalise_Side(&S, 0, 0, 0, nullptr, nullptr, 0, 0);
        const plot_records::Records rec = draw(r);
        EXPECT_EQ(welds_at_plate(rec, r, 0).size(), c.welds);
        S.stiffeners = 0;
        EXPECT_EQ(more_dimensions(rec, draw(r), c.L_st > 0 ? c.L_st : 278.6), c.length_dimensions);
    }
    ConnDraw_Set_View(0, 0, 0, nullptr, nullptr, 0);
}

// On a beam rising by 10 degrees the four triangles turn with the flanges; on the left side they
// are the right side's mirrored about the face; a throat of the plate's thickness less 0.001 mm
// still draws them, one above it draws none.
TEST(ConnDrawBeamStiffeners, BothFlangesTurnedMirroredAndFullPenetration) {
    struct Case {
        const char *what;
        double angle, a_f;
        std::vector<double> starts;  // ascending
    };
    const Case cases[] = {
        {"rising beam", 10, 4, {10, 100, 190, 280}},
        {"throat at the limit", 0, 10 - 0.001, {0, 90, 180, 270}},
        {"full penetration", 0, 10 - 0.0005, {}},
    };
    const auto by_start = [](const Weld_At_Plate &a, const Weld_At_Plate &b) { return a.start < b.start; };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Weld_At_Plate> got[2];
        for (int side : {0, 1}) {
            SCOPED_TRACE(side);
            test_support::Work_Record w;
            Anschluss_Record &r = *w.r;
            stiffened_bracket(r);
            Anschluss_Geometry &g = r.geometry;
            g.bracket_fill = 0;
            g.sides = side == 0 ? ANSCHLUSS_SIDES_RIGHT : ANSCHLUSS_SIDES_LEFT;
            Anschluss_Side &S = side == 0 ? g.right : g.left;
            S = g.right;
            S.side_flag_a = 1, S.stiffener_weld_flange = c.a_f;
            if (c.angle != 0) S.inclined = 1, S.beam_angle = S.haunch_angle = c.angle;
            got[side] = welds_at_plate(draw(r, side), r, side);
            std::sort(got[side].begin(), got[side].end(), by_start);
            ASSERT_EQ(got[side].size(), c.starts.size());
            for (size_t k = 0; k < c.starts.size(); ++k) {
                EXPECT_NEAR(got[side][k].start, c.starts[k], 0.01);
                EXPECT_NEAR(got[side][k].sweep, 90, 0.01);
                EXPECT_NEAR(got[side][k].leg, std::sqrt(2.0) * c.a_f, 1e-3);
            }
        }
        expect_welds(got[1], got[0]);
    }
    ConnDraw_Set_View(0, 0, 0, nullptr, nullptr, 0);
}

// The vertical frame corner's stiffener over the free depth of the beam above the column head is
// welded under the top flange too: at its head the corner away from the face opens by 90 degrees
// plus the beam's angle and the one towards the column by 90 less it (legs a / cos(half the
// corner)), its foot as before; no length dimension then. The mirrored left side draws the same.
TEST(ConnDrawBeamStiffeners, VerticalCornerStiffenerWeldedToBothFlanges) {
    const double c10 = std::cos(10 * kRadPerDeg), t10 = std::tan(10 * kRadPerDeg);
    const auto leg = [&](double corner) { return 5 / std::cos(corner / 2 * kRadPerDeg); };
    for (int side : {0, 1})
        for (double angle : {0.0, 10.0}) {
            SCOPED_TRACE(testing::Message() << "side " << side << ", angle " << angle);
            test_support::Work_Record w;
            Anschluss_Record &r = *w.r;
            stiffened_corner(r, side);
            Anschluss_Side &S = side == 0 ? r.geometry.right : r.geometry.left;
            S.side_flag_a = 1;
            const double c = angle != 0 ? c10 : 1, t = angle != 0 ? t10 : 0;
            if (angle != 0) {
                S.inclined = 1, S.beam_angle = S.haunch_angle = angle;
                S.face_section.h /= c10, S.face_section.t_o /= c10, S.face_section.t_u /= c10;
            }
            const plot_records::Records rec = draw(r, side);
            // the plate from 15.5 to 3.5 over the column from the face; its foot at the face's
            // side (300 - 10.7) / cos + 3.5 tan below the top edge, its head 10.7 / cos + 3.5 tan
            const double near_foot = 289.3 / c + 3.5 * t, far_foot = near_foot + 12 * t;
            const double near_head = 10.7 / c + 3.5 * t, far_head = near_head + 12 * t;
            std::vector<Weld_At_Plate> want = {
                {-3.5, near_head, 270, 90 + angle, leg(90 + angle)},
                {-15.5, far_head, 180 + angle, 90 - angle, leg(90 - angle)},
                {-3.5, near_foot, angle, 90 - angle, leg(90 - angle)},
                {-15.5, far_foot, 90, 90 + angle, leg(90 + angle)},
            };
            std::sort(want.begin(), want.end(), [](const Weld_At_Plate &a, const Weld_At_Plate &b) {
                return std::make_pair(std::lround(a.y * 1000), std::lround(a.x * 1000)) <
                       std::make_pair(std::lround(b.y * 1000), std::lround(b.x * 1000));
            });
            expect_welds(welds_at_plate(rec, r, side), want);
            S.side_flag_a = 0;
            const plot_records::Records one = draw(r, side);
            EXPECT_EQ(welds_at_plate(one, r, side).size(), 2u);
            EXPECT_EQ(more_dimensions(one, rec, 278.6 / c), 1);
        }
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
