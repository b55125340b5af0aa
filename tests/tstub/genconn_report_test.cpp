// The general connection report: chapter titles, the bolted chapter of the default connection,
// the common result with tolerance, errors and detail level, the annex and rules chapters, and
// the run without a list.
#include "genconn_report.h"

#include <gtest/gtest.h>
#include <string>

#include "olist_listing.h"
#include "plat_cp850.h"
#include "plat_headless.h"
#include "rec_version.h"

namespace BRACKET_TEST_FILE_ID {

namespace {
using test_support::Listing;

struct Rec {
    General_Connection_Record r{};
    Rec() {
        GenConn_Default_Record(&r);
        r.print.graphic = 0;
    }
    ~Rec() { GenConn_Release_Record(&r); }
    // only the named connections selected
    Rec &only(bool bolted, bool weld, bool tension, bool compression) {
        r.bolted_on = bolted, r.weld_on = weld, r.tstub_on = tension, r.compression_on = compression;
        return *this;
    }
    std::string report() {
        Listing l;
        GenConn_Print_Report(&r, l.f);
        return l.text();
    }
};

bool has(const std::string &text, const char *utf8) { return text.find(plat::utf8_to_cp850(utf8)) != std::string::npos; }

// Sets the bolted design shear force so that the connection's utilisation is `target`; the
// resistances do not depend on the force.
void utilisation(Rec &g, double target) {
    g.r.bolted.F_v_Ed = 10000;
    GenConn_Print_Report(&g.r, nullptr);
    ASSERT_GT(g.r.bolted.U_max, 0);
    g.r.bolted.F_v_Ed *= target / g.r.bolted.U_max;
}

TEST(GenConnReport, ChapterTitlesOfEveryConnection) {
    plat::headless::begin_test(0);
    Rec g;
    const std::string all = g.report();
    for (const char *title : {"Schraubenverbindung", "Schweißverbindung", "T-Stummel mit Zugbeanspruchung",
                              "T-Stummel mit Druckbeanspruchung", "Eingabeprotokoll", "Tragfähigkeit"})
        EXPECT_TRUE(has(all, title)) << title;
    // with the graphic switch every chapter opens with its sketches: the bolted and welded
    // connections, both views of the T-stub in tension and the base plate
    g.r.tstub.bolts_per_row = 2;
    g.r.tstub.flange.l = 300;
    g.r.print.graphic = 1;
    const std::string drawn = g.report();
    size_t blocks = 0;
    for (size_t at = drawn.find("#SHOWGRAFIC"); at != std::string::npos; at = drawn.find("#SHOWGRAFIC", at + 1)) ++blocks;
    EXPECT_EQ(blocks, 5u) << drawn.size();
    g.r.print.graphic = 0;
    g.r.bolted.fastener.kind = BOLT_KIND_RIVET;
    EXPECT_TRUE(has(g.only(true, false, false, false).report(), "Nietverbindung"));
    g.r.bolted.fastener.kind = BOLT_KIND_PIN;
    EXPECT_TRUE(has(g.report(), "Bolzenverbindung"));
}

TEST(GenConnReport, BoltedChapterOfTheDefaultConnection) {
    plat::headless::begin_test(0);
    Rec g;
    g.only(true, false, false, false);
    g.r.print.result_detail = 2;
    g.r.bolted.F_v_Ed = 50000;
    const std::string t = g.report();
    // M20 10.9 in S235, e2 30 (k1 2.118): plate 1 of 10 mm with e1 50, plate 2 of 16 mm with e1 40
    EXPECT_TRUE(has(t, "92.43 kN")) << t;
    EXPECT_TRUE(has(t, "118.31 kN")) << t;
    // one connection: its own check closes the chapter, no common result
    EXPECT_FALSE(has(t, "Ergebnis"));
    EXPECT_TRUE(has(t, "Nachweis erbracht"));
}

TEST(GenConnReport, ResultWithinTheToleranceIsProvenWithItsNote) {
    plat::headless::begin_test(0);
    Rec g;
    g.only(true, true, false, false);
    g.r.print.result_tolerance = 5;
    utilisation(g, 1.03);
    const std::string t = g.report();
    EXPECT_NEAR(g.r.u_max, 1.03, 1e-9);
    EXPECT_TRUE(has(t, "Ergebnis"));
    EXPECT_TRUE(has(t, "U╬\\max╬r╬H = 1.030")) << t;
    EXPECT_TRUE(has(t, "nicht ok"));
    std::string proven = "╬B"_cp;
    proven += Rec_Verdict_Proven();
    proven += "╬r  (5% Toleranz)\n"_cp;
    EXPECT_NE(t.find(proven), std::string::npos) << t;

    g.r.print.result_tolerance = 2;
    EXPECT_TRUE(has(g.report(), "Tragfähigkeit nicht gewährleistet"));
}

TEST(GenConnReport, ErrorOrMissingUtilisationIsNotEnsured) {
    plat::headless::begin_test(0);
    Rec g;
    // the base plate's check ends in an error: the utilisation stays -1 whatever comes after it
    g.only(true, false, false, true);
    g.r.compression.f_ck = 4;
    utilisation(g, 0.5);
    const std::string t = g.report();
    EXPECT_EQ(g.r.u_max, -1);
    ASSERT_NE(t.find("Ergebnis"), std::string::npos);
    const std::string result = t.substr(t.find("Ergebnis"));
    EXPECT_FALSE(has(result, "Maximale Ausnutzung"));
    EXPECT_TRUE(has(result, "Fehler - T-Stummel unter Druckbelastung"));
    EXPECT_FALSE(has(result, "Fehler - Schraubenverbindung"));
    EXPECT_TRUE(has(result, "Tragfähigkeit nicht gewährleistet"));

    // without a list the same largest utilisation
    GenConn_Print_Report(&g.r, nullptr);
    EXPECT_EQ(g.r.u_max, -1);
}

// The result chapter on given check results: the utilisation line, the error lines and the verdict.
TEST(GenConnReport, ResultChapterTable) {
    struct Case {
        const char *name;
        double U;
        int bolted_flags, weld_error;
        double tolerance;
        int detail;
        const char *u_line;   // or nullptr: none
        const char *errors;   // or nullptr: none
        const char *verdict;  // or nullptr: none
    } cases[] = {
        {"error while the utilisation is 0.8", 0.8, 1, 0, 0, 1, "U╬\\max╬r╬H = 0.800  <  1  ", "Fehler - Schraubenverbindung",
         "Tragfähigkeit nicht gewährleistet"},
        {"an error collected first", -1, 1, 0, 0, 1, nullptr, "Fehler - Schraubenverbindung",
         "Tragfähigkeit nicht gewährleistet"},
        {"within 5 % tolerance", 1.03, 0, 0, 5, 1, "U╬\\max╬r╬H = 1.030", nullptr, "(5% Toleranz)"},
        {"beyond the tolerance", 1.06, 0, 0, 5, 1, "U╬\\max╬r╬H = 1.060", nullptr, "Tragfähigkeit nicht gewährleistet"},
        {"weld error", 0.5, 0, 1, 0, 1, "U╬\\max╬r╬H = 0.500", "Fehler - Schweißverbindung",
         "Tragfähigkeit nicht gewährleistet"},
        {"proven at detail 1", 0.5, 0, 0, 0, 1, "U╬\\max╬r╬H = 0.500", nullptr, "Nachweis erbracht"},
        {"no verdict at detail 0", 0.5, 0, 0, 0, 0, "U╬\\max╬r╬H = 0.500", nullptr, nullptr},
    };
    for (const Case &c : cases) {
        Rec g;
        g.only(true, true, false, false);
        g.r.u_max = c.U;
        g.r.bolted.result_flags = c.bolted_flags;
        g.r.weld.error = c.weld_error;
        g.r.print.result_tolerance = c.tolerance;
        g.r.print.result_detail = c.detail;
        Listing l;
        GenConn_Print_Result(&g.r, l.f);
        const std::string t = l.text();
        EXPECT_EQ(has(t, "Maximale Ausnutzung"), c.u_line != nullptr) << c.name;
        if (c.u_line) {
            EXPECT_TRUE(has(t, c.u_line)) << c.name << "\n" << t;
            const std::string verdict = c.U > 1 ? Rec_Verdict_Not_Ok() : Rec_Verdict_Ok();
            EXPECT_NE(t.find(verdict), std::string::npos) << c.name;
        }
        EXPECT_EQ(has(t, "Fehler - "), c.errors != nullptr) << c.name;
        if (c.errors) {
            EXPECT_TRUE(has(t, c.errors)) << c.name;
        }
        EXPECT_EQ(has(t, "╬B"), c.verdict != nullptr) << c.name << "\n" << t;
        if (c.verdict) {
            EXPECT_TRUE(has(t, c.verdict)) << c.name << "\n" << t;
        }
    }
}

TEST(GenConnReport, DetailLevelZeroWritesNoPositiveVerdict) {
    plat::headless::begin_test(0);
    Rec g;
    g.only(true, true, false, false);
    utilisation(g, 0.6);
    g.r.print.result_detail = 1;
    const std::string one = g.report();
    g.r.print.result_detail = 0;
    const std::string zero = g.report();
    std::string proven = "╬B"_cp;
    proven += Rec_Verdict_Proven();
    const std::string result_one = one.substr(one.find("Ergebnis"));
    const std::string result_zero = zero.substr(zero.find("Ergebnis"));
    EXPECT_NE(result_one.find(proven), std::string::npos) << result_one;
    EXPECT_EQ(result_zero.find(proven), std::string::npos) << result_zero;
    EXPECT_NEAR(g.r.u_max, 0.6, 1e-9);
    const double with_list = g.r.u_max;
    GenConn_Print_Report(&g.r, nullptr);
    EXPECT_DOUBLE_EQ(g.r.u_max, with_list);
}

TEST(GenConnReport, AnnexTableOfEN1992OnlyWithTheBasePlate) {
    plat::headless::begin_test(0);
    Rec g;
    g.r.print.annex_parameters = 1;
    g.only(true, false, false, false);
    const std::string without = g.report();
    g.only(true, false, false, true);
    const std::string with = g.report();
    EXPECT_TRUE(has(without, "Ausgewählte Bemessungsparameter des nationalen Anhangs"));
    EXPECT_TRUE(has(without, "Vorschriften"));
    EXPECT_FALSE(has(without, "1992-1-1"));
    EXPECT_TRUE(has(with, "1992-1-1")) << with.substr(with.find("nationalen"));
}

}  // namespace

}  // namespace BRACKET_TEST_FILE_ID
