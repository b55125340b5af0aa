// The verdict fails closed: every line a run marks red as failing is stood for by the outcome of
// the check it stands in. A line with the utilisation its check failed with raises the check's; a
// red line in a check that passed makes it "not carried out" and the final result cannot pass;
// over the corpus and the two examples no red line is left that no outcome stands for.
#include "konsole_report.h"

#include "annex_active.h"
#include "bracket_record.h"
#include "bracket_record_check.h"
#include "design_corpus.h"
#include "example_components.h"
#include "konsole_report_test_util.h"
#include "main_test_util.h"
#include "olist_failures.h"
#include "plat_headless.h"
#include "rec_version.h"
#include "shipped_catalogue.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

namespace {

using example_components::Built;
using example_components::Example;

OList_Failed_Line red_line(int side, int chapter, const std::string &words, double u = -1.0) {
    OList_Failed_Line l;
    l.side = side;
    l.chapter = chapter;
    l.u = u;
    l.text = words + " " + Rec_Markup_Red() + "!!" + Rec_Markup_Colour_End();
    return l;
}

// A one-sided record whose connection computed U 0.5 and whose load introduction was not needed.
struct Passing {
    konsole_list_test::Record rec;
    Passing() {
        rec->data.sides = KONSOLE_SIDES_RIGHT;
        rec->conn_max[0] = 0.5;
        Konsole_Set_Outcome(rec.r, 0, KONSOLE_CHECK_CONNECTION, KONSOLE_OUTCOME_COMPUTED, 0.5, "");
        Konsole_Set_Not_Needed(rec.r, 0, KONSOLE_CHECK_INTRODUCTION, 0.0005, 0.001, "|F|", "N");
    }
    std::string final_text() {
        return konsole_list_test::capture([&](FILE *f) { Konsole_Final_Result(rec.r, f, 1); });
    }
};

}  // namespace

TEST(VerdictAccounting, ARedLineNoOutcomeStandsForFailsTheVerdict) {
    struct Case {
        const char *what;
        OList_Failed_Line line;
        int check;          // the check whose outcome must change
        int state;          // to what
        double u;           // with what utilisation
        int unaccounted;    // counted as a line no outcome stood for
        const char *final;  // the final result says
    } cases[] = {
        // a check that passed beside a red line of its own chapter: not carried out, named by it
        {"red line in a passing check", red_line(0, KONSOLE_CHECK_CONNECTION, "Quersteifen nicht wirksam"),
         KONSOLE_CHECK_CONNECTION, KONSOLE_OUTCOME_NOT_DONE, 0.5, 1,
         "Anschluss an die St\x81tze: nicht nachgewiesen (Quersteifen nicht wirksam)"},
        // a check "not needed" beside a red line is not carried out either
        {"red line in a check not needed", red_line(0, KONSOLE_CHECK_INTRODUCTION, "keine Rippen"),
         KONSOLE_CHECK_INTRODUCTION, KONSOLE_OUTCOME_NOT_DONE, 0.0, 1,
         "Lasteinleitung in die Konsole: nicht nachgewiesen (keine Rippen)"},
        // a line giving the utilisation its check failed with raises the check's: the final
        // maximum is never below a "nicht ok" of the list
        {"failing utilisation", red_line(0, KONSOLE_CHECK_CONNECTION, "U = 1.310 > 1 nicht ok", 1.31),
         KONSOLE_CHECK_CONNECTION, KONSOLE_OUTCOME_COMPUTED, 1.31, 0, "max U = 1.310"},
        // outside the checks' chapters: the side's first check asked for takes it
        {"red line of the side", red_line(0, -1, "Der Nachweis konnte nicht erbracht werden"), KONSOLE_CHECK_CONNECTION,
         KONSOLE_OUTCOME_NOT_DONE, 0.5, 1, "nicht nachgewiesen"},
        {"red line of the input", red_line(-1, -1, "Werte eines anderen Anhangs"), KONSOLE_CHECK_CONNECTION,
         KONSOLE_OUTCOME_NOT_DONE, 0.5, 1, "nicht nachgewiesen (Werte eines anderen Anhangs)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Passing p;
        Konsole_Account_For_Red_Lines(p.rec.r, {c.line}, 0);
        const Konsole_Check_Outcome &o = p.rec->outcome[0][c.check];
        EXPECT_EQ(o.state, c.state);
        EXPECT_NEAR(o.u, c.u, 1e-9);
        EXPECT_EQ(o.unaccounted, c.unaccounted);
        const std::string text = p.final_text();
        EXPECT_NE(text.find(c.final), std::string::npos) << text;
        EXPECT_EQ(text.find("Nachweis erbracht"), std::string::npos) << text;
        EXPECT_NE(text.find("Tragf\x84higkeit nicht gew\x84hrleistet"), std::string::npos) << text;
    }
}

TEST(VerdictAccounting, ARedLineAnOutcomeStandsForChangesNothing) {
    // lines before `first` belong to another run
    {
        Passing p;
        Konsole_Account_For_Red_Lines(p.rec.r, {red_line(0, KONSOLE_CHECK_CONNECTION, "alt")}, 1);
        EXPECT_EQ(p.rec->outcome[0][KONSOLE_CHECK_CONNECTION].state, KONSOLE_OUTCOME_COMPUTED);
        EXPECT_NE(p.final_text().find("Nachweis erbracht"), std::string::npos);
    }
    // a check not carried out keeps its own reason beside its red lines
    {
        Passing p;
        Konsole_Set_Outcome(p.rec.r, 0, KONSOLE_CHECK_CONNECTION, KONSOLE_OUTCOME_REFUSED, 0.0, "Regel (4.10(6))");
        Konsole_Account_For_Red_Lines(p.rec.r, {red_line(0, KONSOLE_CHECK_CONNECTION, "Verfahren nicht anwendbar")}, 0);
        const Konsole_Check_Outcome &o = p.rec->outcome[0][KONSOLE_CHECK_CONNECTION];
        EXPECT_EQ(o.state, KONSOLE_OUTCOME_REFUSED);
        EXPECT_STREQ(o.why, "Regel (4.10(6))");
        EXPECT_EQ(o.unaccounted, 0);
    }
    // a data-check finding the verdict carries as a reservation stands for its red line
    {
        Passing p;
        p.rec->reservations[0] = KONSOLE_RESERVATION_INPUT;
        Konsole_Account_For_Red_Lines(p.rec.r,
                                      {red_line(-1, -1,
                                                "Schraubenabst\x84nde \x81"
                                                "berpr\x81"
                                                "fen")},
                                      0);
        EXPECT_EQ(p.rec->outcome[0][KONSOLE_CHECK_CONNECTION].state, KONSOLE_OUTCOME_COMPUTED);
    }
}

// What the list assumes and no check tests is a reservation the final result names: the load
// ribs as a rigid support of the web that does not buckle; a design without them carries none.
TEST(VerdictAccounting, AssumptionsTheListStatesAreReservationsOfTheVerdict) {
    test_support::Shipped_Catalogue catalogue;
    plat::headless::begin_test(0);
    const main_test::Shipped_Annex_In_Force annex;
    struct Case {
        const char *what;
        Example base;
        std::function<void(Konsole_Record *)> edit;
        int side;
        int bits;  // of the three assumption reservations
        const char *line;
    } cases[] = {
        {"K001 with its load ribs", Example::K001, [](Konsole_Record *) {}, 0, KONSOLE_RESERVATION_RIGID_RIBS,
         "Quersteifen als starre, nicht beulende Lagerung vorausgesetzt (EN 1993-1-5, 9.4)"},
        {"K001 without load ribs", Example::K001, [](Konsole_Record *r) { r->data.side[0].stiffener_switch = 0; }, 0, 0,
         nullptr},
    };
    const int assumptions =
        KONSOLE_RESERVATION_RIGID_RIBS | KONSOLE_RESERVATION_VARYING_BOLTS | KONSOLE_RESERVATION_FATIGUE_RIB;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Built b(c.base);
        c.edit(b.r);
        Konsole_Derive_And_Check(b.r);
        const std::string list = konsole_list_test::capture([&](FILE *f) { Konsole_Calculate_And_Report(b.r, f); });
        EXPECT_EQ(b.r->reservations[c.side] & assumptions & (c.bits ? c.bits : assumptions), c.bits);
        const std::size_t end = list.rfind("Endergebnis");
        ASSERT_NE(end, std::string::npos);
        if (c.line) {
            EXPECT_NE(list.find("mit Vorbehalt:", end), std::string::npos);
            EXPECT_NE(list.find(c.line, end), std::string::npos) << list.substr(end);
        }
        // the run without a list carries the same
        const int with_list = b.r->reservations[c.side];
        Konsole_Calculate_And_Report(b.r, nullptr);
        EXPECT_EQ(b.r->reservations[c.side], with_list);
    }
}

// Every design of the corpus and both examples, their lists written in full: no red line of any
// of them is left that the outcome of its check does not stand for.
TEST(VerdictAccounting, EveryRedLineOfTheCorpusHasItsOutcome) {
    test_support::Shipped_Catalogue catalogue;
    plat::headless::begin_test(0);
    const main_test::Shipped_Annex_In_Force annex;
    std::vector<example_components::Design> designs = example_components::design_corpus();
    designs.push_back({"K001", Example::K001, [](Konsole_Record *) {}, {}, {}});
    designs.push_back({"K002", Example::K002, [](Konsole_Record *) {}, {}, {}});
    for (const example_components::Design &d : designs) {
        SCOPED_TRACE(d.name);
        Built b(d.base);
        d.edit(b.r);
        const std::string list = konsole_list_test::capture([&](FILE *f) {
            const OList_Failure_Log log(f);
            Konsole_Calculate_And_Report(b.r, f);
        });
        ASSERT_FALSE(list.empty());
        EXPECT_STREQ(Nad_Fallback_Warning(), "");
        bool computed = false;
        for (int k = 0; k < 2; ++k)
            for (int c = 0; c < KONSOLE_CHECKS; ++c) {
                const Konsole_Check_Outcome &o = b.r->outcome[k][c];
                EXPECT_EQ(o.unaccounted, 0) << "side " << k << ", check " << c << ": " << o.why;
                computed = computed || o.state == KONSOLE_OUTCOME_COMPUTED;
            }
        // the design was computed, not refused for want of its sections
        EXPECT_TRUE(computed);
    }
}

}  // namespace BRACKET_TEST_FILE_ID
