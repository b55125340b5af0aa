// Bolts in bearing, component 12: the bearing checks of a bolt field with the end and edge
// distances by place, the sum and short lines, the single-lap case, failing bolts, the geometry
// check, the file form of version 8 with the row-count upgrade of older files, null records and
// the indent of the echo's bearing blocks.
#include "gk12_bearing.h"

#include "gk_bolt_fixtures.h"
#include "olist_listing.h"
#include "plat_cp850.h"
#include "plat_headless.h"
#include "rec_version.h"
#include "record_text_fuzz.h"
#include "records_test_util.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace BRACKET_TEST_FILE_ID {

namespace {
using records_test::cp;
using test_support::Listing;

// EN 1993-1-8 Table 3.4 for the fixture's M20 8.8 in 10 mm S235 (f_u 360, d0 22, gamma_M2 1.25).
double bearing(double k1, double alpha_b) { return k1 * alpha_b * 360 * 20 * 10 / 1.25; }
const double kAlphaEnd = 50.0 / 66;              // e1 / 3 d0, first row
const double kAlphaInner = 70.0 / 66 - 0.25;     // p1 / 3 d0 - 1/4, later rows

std::string text_of(Gk12_Record *r) {
    std::string s;
    EXPECT_TRUE(record_text::write_text(r, s, Gk12_Write));
    return s;
}

int read_of(const std::string &s, Gk12_Record *r) { return record_text::read_bytes(s, r, Gk12_Read); }

size_t count_of(const std::string &text, const std::string &what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

TEST(Gk12Compute, FieldOfTwoRowsOfThreeBolts) {
    Gk12_Record r = gk_bolt_test::bearing_field(2, 3);
    ASSERT_EQ(Bolt_Hole_Diameter(&r.fastener), 22);
    ASSERT_EQ(Gk12_Check_Geometry(&r, nullptr, 0, 0), 0);
    Listing l;
    EXPECT_EQ(Gk12_Compute(&r, l.f, 1), 0);
    // k1 2.5 everywhere (e2 40 and p2 80 do not limit); alpha_b by row
    const double row1 = bearing(2.5, kAlphaEnd), row2 = bearing(2.5, kAlphaInner);
    EXPECT_NEAR(row1 * 0.001, 109.09, 0.005);
    EXPECT_NEAR(r.F_b_Rd, 3 * row1 + 3 * row2, 1e-6);
    const std::string t = l.text();
    EXPECT_EQ(count_of(t, cp("Lochleibungstragfähigkeit F╬\\b,Rd╬r = ")), 6u) << t;
    EXPECT_EQ(count_of(t, "Schraube 2: "), 2u) << t;
    EXPECT_EQ(t.find(cp("Schraube 1: Lochleibungstragfähigkeit F╬\\b,Rd╬r = (k╬\\m╬r")), t.find("Schraube 1: ")) << t;
    // every bearing line says its row: the rows are headed at level 1 too
    EXPECT_LT(t.find("Schraubenreihe 1:\n"), t.find("Schraube 1: ")) << t;
    EXPECT_LT(t.find("Schraubenreihe 2:\n"), t.rfind("Schraube 1: ")) << t;
    EXPECT_GT(t.find("Schraubenreihe 2:\n"), t.find("Schraube 3: ")) << t;
    EXPECT_NE(t.find(cp("/ └╬\\M2╬r = 109.09 kN")), std::string::npos) << t;
    char sum[128];
    std::snprintf(sum, sizeof sum, "Lochleibungstragfähigkeit für 2x3 Schrauben:  ▓F╬\\b,Rd╬r = %.2lf kN\n",
                  r.F_b_Rd * 0.001);
    EXPECT_NE(t.find(cp(sum)), std::string::npos) << t;

    // at level 2 each row is headed and each bolt line stands alone
    Listing l2;
    Gk12_Compute(&r, l2.f, 2);
    const std::string t2 = l2.text();
    EXPECT_NE(t2.find("Schraubenreihe 2:\n"), std::string::npos);
    EXPECT_NE(t2.find("Schraube 3: \n"), std::string::npos);
}

TEST(Gk12Compute, EdgeDistanceOnlyForTheOuterBoltsEndDistanceOnlyForTheFirstRow) {
    // e2 25 limits k1 = 2.8 e2/d0 - 1.7 of the outer bolts; the middle bolt keeps 2.5 from p2
    Gk12_Record r = gk_bolt_test::bearing_field(2, 3);
    r.e2 = 25;
    ASSERT_EQ(Gk12_Check_Geometry(&r, nullptr, 0, 0), 0);
    EXPECT_EQ(Gk12_Compute(&r, nullptr, 0), 0);
    const double k_outer = 2.8 * 25 / 22 - 1.7;
    const double expected = 2 * bearing(k_outer, kAlphaEnd) + bearing(2.5, kAlphaEnd) +
                            2 * bearing(k_outer, kAlphaInner) + bearing(2.5, kAlphaInner);
    EXPECT_NEAR(r.F_b_Rd, expected, 1e-6);

    // one bolt is the first and the last of its row: it gets e1 and e2
    Gk12_Record one = gk_bolt_test::bearing_field(1, 1);
    one.e2 = 25;
    EXPECT_EQ(Gk12_Compute(&one, nullptr, 0), 0);
    EXPECT_NEAR(one.F_b_Rd, bearing(k_outer, kAlphaEnd), 1e-6);
}

TEST(Gk12Compute, ShortLinesWithSumSignAndRowLabel) {
    struct Case {
        int n_s2, label;
        const char *line;
    } cases[] = {
        {1, 0, "F╬\\b,Rd╬r = 109.09 kN\n"},
        {3, 2, "▓F╬\\b,Rd,2╬r = 327.27 kN\n"},
        {2, 0, "▓F╬\\b,Rd╬r = 218.18 kN\n"},
    };
    for (const Case &c : cases) {
        Gk12_Record r = gk_bolt_test::bearing_field(1, c.n_s2);
        r.row_label = c.label;
        r.p1 = 0;
        r.e2 = 40;
        r.p2 = 80;
        Listing l;
        EXPECT_EQ(Gk12_Compute(&r, l.f, 0), 0);
        const std::string t = l.text();
        EXPECT_NE(t.find(cp(c.line)), std::string::npos) << c.n_s2 << t;
        EXPECT_EQ(t.find(cp("▓")) != std::string::npos, c.n_s2 > 1) << t;
        EXPECT_EQ(t.find("Schraube"), std::string::npos) << t;
    }
}

TEST(Gk12Compute, SingleLapJointWithOneRow) {
    // k1 alpha_b = 2.5 * 0.758 is limited to 1.5 for a single-lap joint with one bolt row
    Gk12_Record r = gk_bolt_test::bearing_field(1, 1);
    r.p1 = 0;
    r.single_lap = 1;
    ASSERT_EQ(Gk12_Check_Geometry(&r, nullptr, 0, 0), 0);
    EXPECT_EQ(Gk12_Compute(&r, nullptr, 0), 0);
    EXPECT_NEAR(r.F_b_Rd, bearing(1.5, 1), 1e-6);
    Listing echo;
    Gk12_Print(&r, echo.f, 0);
    EXPECT_NE(echo.text().find("einschnittige Verbindung mit nur einer Schraubenreihe\n"), std::string::npos);

    // two shear planes, a row spacing or the switch off: no limit and no echo line
    for (int which = 0; which < 3; ++which) {
        Gk12_Record o = r;
        if (which == 0) o.shear_planes = 2;
        if (which == 1) o.p1 = 70;
        if (which == 2) o.single_lap = 0;
        Gk12_Compute(&o, nullptr, 0);
        EXPECT_GT(o.F_b_Rd, bearing(1.5, 1) + 1000) << which;
        Listing l;
        Gk12_Print(&o, l.f, 0);
        EXPECT_EQ(l.text().find("einschnittige Verbindung mit nur"), std::string::npos) << which;
    }
}

TEST(Gk12Compute, NoBearingResistanceFails) {
    // a slot in the force direction: the bolt check gives 0 and success, the field fails
    Gk12_Record slot = gk_bolt_test::bearing_field(1, 2);
    slot.fastener.hole_kind = 3;
    Listing l;
    EXPECT_EQ(Gk12_Compute(&slot, l.f, 1), 1);
    EXPECT_NE(l.text().find(cp("╬HWiderstand = 0 ")), std::string::npos);
    EXPECT_EQ(Gk12_Compute(&slot, nullptr, 1), 1);

    // a failing bearing check (negative strength) ends the row; the result is 1 with the verdict
    Gk12_Record bad = gk_bolt_test::bearing_field(2, 2);
    bad.plate.mat.fu = -360;
    Listing lb;
    EXPECT_EQ(Gk12_Compute(&bad, lb.f, 2), 1);
    const std::string t = lb.text();
    EXPECT_EQ(count_of(t, "Schraube 2: "), 0u) << t;  // the second bolt of each row is skipped
    EXPECT_EQ(count_of(t, "Schraube 1: "), 2u) << t;  // the next row still runs
    EXPECT_NE(t.find(cp("╬HWiderstand = 0 ")), std::string::npos) << t;
    EXPECT_EQ(bad.F_b_Rd, 0);
    EXPECT_EQ(Gk12_Compute(&bad, nullptr, 0), 1);

    EXPECT_EQ(Gk12_Compute(nullptr, nullptr, 0), 1);
}

TEST(Gk12Geometry, FieldRules) {
    struct Case {
        int n_s1, n_s2;
        double p1, p2;
        int error;
    } cases[] = {
        {2, 3, 0, 80, 1},        // several rows need their spacing
        {2, 3, 0.005, 80, 1},
        {2, 3, 70, 0, 1},        // several bolts in a row need theirs
        {1, 1, 0, 0, 0},
        {1, 3, 0, 80, 0},
        {0, -2, 0, 0, 0},        // counts below 1 become 1
        {GK12_MAX_BOLTS + 1, 1, 70, 0, 1},
    };
    for (const Case &c : cases) {
        Gk12_Record r = gk_bolt_test::bearing_field(c.n_s1, c.n_s2);
        r.p1 = c.p1;
        r.p2 = c.p2;
        EXPECT_EQ(Gk12_Check_Geometry(&r, nullptr, 0, 0), c.error) << c.n_s1 << "x" << c.n_s2;
        EXPECT_GE(r.n_s1, 1);
        EXPECT_GE(r.n_s2, 1);
    }
    // the row label stays only for one row of several bolts
    Gk12_Record r = gk_bolt_test::bearing_field(1, 3);
    r.row_label = 2;
    Gk12_Check_Geometry(&r, nullptr, 0, 0);
    EXPECT_EQ(r.row_label, 2);
    r.n_s1 = 2;
    Gk12_Check_Geometry(&r, nullptr, 0, 0);
    EXPECT_EQ(r.row_label, 0);
    // the plate is checked too
    Gk12_Record thin = gk_bolt_test::bearing_field(1, 1);
    thin.plate.t = 0;
    EXPECT_EQ(Gk12_Check_Geometry(&thin, nullptr, 0, 0), 1);
    EXPECT_EQ(Gk12_Check_Geometry(nullptr, nullptr, 0, 0), 0);
}

TEST(Gk12File, RoundTrip) {
    Gk12_Record r = gk_bolt_test::bearing_field(2, 3);
    r.t_p = 4;
    r.shear_planes = 2;
    r.single_lap = 0;
    r.slot_percent = 50;  // not stored
    Gk12_Record back, again;
    Gk12_Reset(&back);
    Gk12_Reset(&again);
    const std::string s = text_of(&r);
    EXPECT_EQ(s.rfind(" 8\n 0 1.250000\n 50.000000 40.000000 70.000000 80.000000\n", 0), 0u) << s;
    ASSERT_EQ(read_of(s, &back), 0);
    const std::string first = text_of(&back);  // the fastener reader completes the bolt's material
    ASSERT_EQ(read_of(first, &again), 0);
    EXPECT_EQ(text_of(&again), first);
    EXPECT_EQ(back.n_s1, 2);
    EXPECT_EQ(back.n_s2, 3);
    EXPECT_EQ(back.t_p, 4);
    EXPECT_EQ(back.shear_planes, 2);
    EXPECT_EQ(back.single_lap, 0);
    EXPECT_EQ(back.standardised, 0);
    EXPECT_EQ(back.slot_percent, 0);

    Gk12_Record z;
    Gk12_Reset(&z);
    EXPECT_EQ(read_of(" 0\n", &z), 0);
    EXPECT_EQ(z.n_s1, 1);
    const int quiet = Rec_Quiet_Mode;
    Rec_Quiet_Mode = 1;
    EXPECT_EQ(read_of(" 9\n", &z), 1);
    Rec_Quiet_Mode = quiet;
    EXPECT_EQ(read_of(s.substr(0, s.size() / 2), &z), 1);
    EXPECT_EQ(read_of(s.substr(0, s.size() - 40), &z), 1);  // the reserved section is required

    // a count that would drive the bolt loop far beyond any field is refused
    Gk12_Record big = gk_bolt_test::bearing_field(1, GK12_MAX_BOLTS + 1);
    EXPECT_EQ(read_of(text_of(&big), &z), 1);
}

// The body of an old file up to the plate, written by our own fastener and plate writers.
std::string old_head(int version, Gk12_Record &r) {
    std::string fastener, plate;
    EXPECT_TRUE(record_text::write_text(&r.fastener, fastener, Bolt_Write));
    EXPECT_TRUE(record_text::write_text(&r.plate, plate, Plate_Write));
    return " " + std::to_string(version) + "\n 0 1.1\n 40 30 120 80\n" + fastener + plate;
}

TEST(Gk12File, OlderVersionsGetTheRowCount) {
    const std::string notice = cp("Jetzt besteht die Möglichkeit, die gesamte Schraubenanzahl in Längs- und Querrichtung "
                                  "festzulegen.\nBitte überprüfen Sie ggf. die Eingabe der Belastung.");
    Gk12_Record src = gk_bolt_test::bearing_field(1, 1);
    const int quiet = Rec_Quiet_Mode;

    // version 5 with p1 120: two rows, the notice, and the single-lap switch set
    Rec_Quiet_Mode = 0;
    plat::headless::begin_test(0);
    Gk12_Record r;
    Gk12_Reset(&r);
    ASSERT_EQ(read_of(old_head(5, src) + " 0 3 0 2.5\n", &r), 0);
    ASSERT_EQ(plat::headless::boxes().size(), 1u);
    const plat::headless::Box_Record box = plat::headless::boxes()[0];
    std::string shown;
    for (const std::string &line : box.lines) shown += (shown.empty() ? "" : "\n") + line;
    EXPECT_NE(shown.find(notice.substr(0, 30)), std::string::npos) << plat::headless::log_text();
    EXPECT_EQ(r.n_s1, 2);
    EXPECT_EQ(r.n_s2, 3);
    EXPECT_EQ(r.single_lap, 1);
    EXPECT_EQ(r.t_p, 2.5);
    EXPECT_EQ(r.standardised, 0);
    EXPECT_EQ(r.gamma_M2, 1.1);
    EXPECT_EQ(r.p1, 120);

    // quiet: the same upgrade without a box
    plat::headless::begin_test(0);
    Rec_Quiet_Mode = 1;
    Gk12_Reset(&r);
    ASSERT_EQ(read_of(old_head(5, src) + " 0 3 0 2.5\n", &r), 0);
    EXPECT_TRUE(plat::headless::boxes().empty()) << plat::headless::log_text();
    EXPECT_EQ(r.n_s1, 2);

    // version 6 stores the row count: no upgrade, but the switch is still set
    Rec_Quiet_Mode = 0;
    Gk12_Reset(&r);
    ASSERT_EQ(read_of(old_head(6, src) + " 1 3 0 0.0 1 1\n", &r), 0);
    EXPECT_EQ(r.n_s1, 1);
    EXPECT_EQ(r.single_lap, 1);
    // version 7 keeps the switch as read
    Gk12_Reset(&r);
    ASSERT_EQ(read_of(old_head(7, src) + " 1 3 0 0.0 1 1\n", &r), 0);
    EXPECT_EQ(r.single_lap, 0);
    EXPECT_TRUE(plat::headless::boxes().empty());

    // version 1 holds a second plate, dropped; no row spacing: one row
    std::string second;
    ASSERT_TRUE(record_text::write_text(&src.plate, second, Plate_Write));
    std::string v1 = old_head(1, src);
    v1.replace(v1.find(" 40 30 120 80"), 13, " 40 30 0 80");
    Gk12_Reset(&r);
    r.n_s1 = 5;
    ASSERT_EQ(read_of(v1 + second, &r), 0);
    EXPECT_EQ(r.n_s1, 1);
    EXPECT_EQ(r.n_s2, 2);  // as the record held it
    EXPECT_EQ(r.plate.t, 10);
    EXPECT_TRUE(plat::headless::boxes().empty());
    plat::headless::end_test();
    Rec_Quiet_Mode = quiet;
}

TEST(Gk12Module, DefaultsCopyAndEcho) {
    Gk12_Record d;
    Gk12_Defaults(&d);
    EXPECT_EQ(d.n_s1, 2);
    EXPECT_EQ(d.n_s2, 2);
    EXPECT_EQ(d.p1, 120);
    EXPECT_EQ(d.plate.t, 20);
    EXPECT_GT(d.gamma_M2, 1);
    EXPECT_EQ(Gk12_Check_Geometry(&d, nullptr, 0, 0), 0);
    EXPECT_EQ(Gk12_Compute(&d, nullptr, 0), 0);

    Gk12_Record r = gk_bolt_test::bearing_field(2, 3), c, z;
    r.t_p = 4;
    r.row_label = 3;
    r.slot_percent = 40;
    Gk12_Compute(&r, nullptr, 0);
    Gk12_Copy(&r, &c);
    EXPECT_EQ(text_of(&c), text_of(&r));
    EXPECT_EQ(c.row_label, 3);
    EXPECT_EQ(c.slot_percent, 40);
    EXPECT_EQ(c.F_b_Rd, 0);
    Gk12_Copy(nullptr, &c);
    Gk12_Reset(&z);
    EXPECT_EQ(text_of(&c), text_of(&z));
    EXPECT_EQ(Gk12_Clear_Results(nullptr), nullptr);
    EXPECT_EQ(Gk12_Clear_Results(&r)->F_b_Rd, 0);

    Listing l;
    Gk12_Print(&r, l.f, 0);
    const std::string t = l.text();
    for (const char *line : {"Verbindungsmittel:\n", "Anschlussblech:\n",
                             "1-schnittige Verbindung mit Futterblech, Blechdicke t╬\\p╬r = 4.0 mm\n",
                             "Lochleibung in Kraftrichtung:\n", "Anzahl Schraubenreihen n╬\\s1╬r = 2\n",
                             "Randabstand e╬\\1╬r = 50.0 mm,  Lochabstand p╬\\1╬r = 70.0 mm\n",
                             "Lochleibung quer zur Kraftrichtung:\n", "Anzahl Schrauben je Schraubenreihe n╬\\s2╬r = 3\n",
                             "Randabstand e╬\\2╬r = 40.0 mm,  Lochabstand p╬\\2╬r = 80.0 mm\n",
                             "Materialsicherheitsbeiwert:  └╬\\M2╬r = 1.25  (benutzerdefiniert)\n"})
        EXPECT_NE(t.find(cp(line)), std::string::npos) << line << "\n" << t;
    // a single distance stands alone on its line
    Gk12_Record e = gk_bolt_test::bearing_field(1, 1);
    e.p1 = 0;
    e.p2 = 0;
    Listing le;
    Gk12_Print(&e, le.f, 0);
    EXPECT_NE(le.text().find(cp("Randabstand e╬\\1╬r = 50.0 mm\n")), std::string::npos) << le.text();
    EXPECT_EQ(le.text().find("Anzahl"), std::string::npos);
}

// The distance lines of both bearing directions stand one step in under their headings, and the
// partial-factor line after them is back at the outer level.
TEST(Gk12Module, EchoBlocksAreIndentedUnderTheirHeadings) {
    Gk12_Record r = gk_bolt_test::bearing_field(2, 3);
    Listing l;
    Gk12_Print(&r, l.f, 0);
    const std::string text = l.text();
    const struct {
        const char *first, *last, *excerpt;
    } cases[] = {
        {"Lochleibung in Kraftrichtung", "Lochleibung quer",
         " Lochleibung in Kraftrichtung:\n"
         "#END_OF_TEXT\n0x4\n0x20\n4\n2 0.3 2 0\n-1\n"
         " Anzahl Schraubenreihen n╬\\s1╬r = 2\n"
         " Randabstand e╬\\1╬r = 50.0 mm,  Lochabstand p╬\\1╬r = 70.0 mm\n"
         "#END_OF_TEXT\n0x4\n0x0\n4\n-1\n"
         " Lochleibung quer zur Kraftrichtung:\n"},
        {"Lochleibung quer zur Kraftrichtung", "Materialsicherheitsbeiwert",
         " Lochleibung quer zur Kraftrichtung:\n"
         "#END_OF_TEXT\n0x4\n0x20\n4\n2 0.3 2 0\n-1\n"
         " Anzahl Schrauben je Schraubenreihe n╬\\s2╬r = 3\n"
         " Randabstand e╬\\2╬r = 40.0 mm,  Lochabstand p╬\\2╬r = 80.0 mm\n"
         "#END_OF_TEXT\n0x4\n0x0\n4\n-1\n"
         " Materialsicherheitsbeiwert:  └╬\\M2╬r = 1.25  (benutzerdefiniert)\n"},
    };
    for (const auto &c : cases) {
        const std::string excerpt = test_support::list_excerpt(text, cp(c.first), cp(c.last));
        EXPECT_EQ(excerpt, cp(c.excerpt)) << c.first << "\n" << excerpt;
    }
}

}  // namespace

}  // namespace BRACKET_TEST_FILE_ID
