// Tests of the stiffeners and web plates of the elevation: the bracket's transverse stiffener under
// the load, its weld triangles and what a splice leaves out, the diagonal stiffener's angle, and
// the column web plates with their weld band and the line naming them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "anschluss_work_record.h"
#include "conn_sketch_fixture.h"
#include "conndraw.h"
#include "conndraw_test_util.h"
#include "plat_cp850.h"
#include "plot_records_test.h"
#include "stream_capture.h"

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
        if (c.splice) EXPECT_EQ(marks(rec, "a3"), marks(plain, "a3"));
    }
    ConnDraw_Set_View(0, 0, 0, nullptr, nullptr, 0);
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
    const double kDeg = 3.14159265358979323846 / 180;
    EXPECT_NEAR(legs[0], 5 / std::cos(22.5 * kDeg), 1e-3);
    EXPECT_NEAR(legs[3], 5 / std::cos(67.5 * kDeg), 1e-3);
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
        if (c.band > 0) EXPECT_NEAR((band[0].width() - plate[0].width()) * kH / 2, c.band, 1e-3);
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
        if (c.angle) EXPECT_TRUE(rec.has_text(c.angle));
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
