// "Not needed" is an outcome a check gives from the load it measured: at most the threshold (0.001
// of the stored unit: N for the loads, N/mm² for the fatigue stress ranges) the check keeps that
// load and the threshold, says so in its chapter and in the final result, and computes nothing;
// above it the check computes, however small its utilisation.
#include "konsole_report.h"

#include "annex_active.h"
#include "bracket_loads.h"
#include "bracket_record.h"
#include "bracket_record_check.h"
#include "details_fatigue_record.h"
#include "example_components.h"
#include "konsole_checks.h"
#include "details_record.h"
#include "konsole_report_test_util.h"
#include "main_test_util.h"
#include "plat_headless.h"
#include "shipped_catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace {

using example_components::Built;
using example_components::Example;

// K001 (the welded HE 280 A bracket with its load carrier, fatigue on: 60 kN in the first fatigue
// combination, nothing in the second) with the right side's loads set in N: F and H of the ULS
// case, F of the first fatigue combination.
struct K001 {
    Built b{Example::K001};
    K001(double F, double H, double fatigue_F) {
        b.r->uls_cases[0].v[KLC_F] = F;
        b.r->uls_cases[0].v[KLC_H] = H;
        b.r->fatigue_cases[0].v[KLC_F] = fatigue_F;
        Konsole_Derive_And_Check(b.r);
    }
    const Konsole_Check_Outcome &outcome(int check) const { return b.r->outcome[0][check]; }
};

const char *state_name(int state) {
    switch (state) {
    case KONSOLE_OUTCOME_COMPUTED: return "computed";
    case KONSOLE_OUTCOME_NOT_NEEDED: return "not needed";
    case KONSOLE_OUTCOME_NOT_DONE: return "not carried out";
    case KONSOLE_OUTCOME_REFUSED: return "refused";
    default: return "none";
    }
}

bool has(const std::string &text, const char *utf8) {
    return text.find(konsole_list_test::cp(utf8)) != std::string::npos;
}

}  // namespace

// The ULS checks measure their load against 0.001 N: the connection the side's F and H (with the
// column's values), the load introduction the vertical load F alone. A load at the threshold is
// none; the smallest above it is computed, with the utilisation it gives.
TEST(NotNeeded, TheUlsChecksMeasureTheirLoadAgainstTheThreshold) {
    test_support::Shipped_Catalogue catalogue;
    plat::headless::begin_test(0);
    const main_test::Shipped_Annex_In_Force annex;
    struct Case {
        const char *what;
        double F, H;     // N
        int connection;  // outcome
        int introduction;
        double intro_load;  // the vertical load the load introduction measured, not needed
    } cases[] = {
        {"no load", 0.0, 0.0, KONSOLE_OUTCOME_NOT_NEEDED, KONSOLE_OUTCOME_NOT_NEEDED, 0.0},
        {"F 0.0005 N", 0.0005, 0.0, KONSOLE_OUTCOME_NOT_NEEDED, KONSOLE_OUTCOME_NOT_NEEDED, 0.0005},
        {"F at the threshold", 0.001, 0.0, KONSOLE_OUTCOME_NOT_NEEDED, KONSOLE_OUTCOME_NOT_NEEDED, 0.001},
        {"F 0.0015 N", 0.0015, 0.0, KONSOLE_OUTCOME_COMPUTED, KONSOLE_OUTCOME_COMPUTED, 0.0},
        {"H 0.0015 N alone: the connection has a load, the load introduction none", 0.0, 0.0015,
         KONSOLE_OUTCOME_COMPUTED, KONSOLE_OUTCOME_NOT_NEEDED, 0.0},
        {"F 0.0008 N beside H 0.0009 N", 0.0008, -0.0009, KONSOLE_OUTCOME_NOT_NEEDED, KONSOLE_OUTCOME_NOT_NEEDED,
         0.0008},
        {"T1: F = 100 N", 100.0, 0.0, KONSOLE_OUTCOME_COMPUTED, KONSOLE_OUTCOME_COMPUTED, 0.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        K001 k(c.F, c.H, 60e3);
        Konsole_Calculate_And_Report(k.b.r, nullptr);
        const Konsole_Check_Outcome &conn = k.outcome(KONSOLE_CHECK_CONNECTION);
        const Konsole_Check_Outcome &intro = k.outcome(KONSOLE_CHECK_INTRODUCTION);
        EXPECT_STREQ(state_name(conn.state), state_name(c.connection));
        EXPECT_STREQ(state_name(intro.state), state_name(c.introduction));
        if (conn.state == KONSOLE_OUTCOME_NOT_NEEDED) {
            // the larger of |F| and |H|
            EXPECT_DOUBLE_EQ(conn.load, std::max(std::fabs(c.F), std::fabs(c.H)));
            EXPECT_DOUBLE_EQ(conn.threshold, 0.001);
            EXPECT_EQ(conn.u, 0.0);
        }
        if (intro.state == KONSOLE_OUTCOME_NOT_NEEDED) {
            EXPECT_DOUBLE_EQ(intro.load, c.intro_load);
            EXPECT_DOUBLE_EQ(intro.threshold, 0.001);
            // not run: nothing of it computed
            EXPECT_EQ(k.b.r->intro_max[0], 0.0);
            EXPECT_EQ(k.b.r->result_rows[0].side[0].u_l, 0.0);
        }
        // the fatigue combinations carry 60 kN whatever the ULS case: computed beside them
        EXPECT_STREQ(state_name(k.outcome(KONSOLE_CHECK_FATIGUE_JOINT).state), "computed");
        EXPECT_EQ(k.b.r->total_error, 0);
    }
}

// The fatigue checks measure the largest stress range at their notch points against 0.001 N/mm²:
// ranges at most that are not needed, each with the range it measured (a load range of 0.4 N gives
// one of the order of 1e-4 N/mm², not 0); a range above it is computed even where the utilisation
// rounds to 0.000, which a guess from U <= 0.001 once called not needed.
TEST(NotNeeded, FatigueMeasuresItsStressRangesAgainstTheThreshold) {
    test_support::Shipped_Catalogue catalogue;
    plat::headless::begin_test(0);
    const main_test::Shipped_Annex_In_Force annex;
    // the ranges of the profile per newton of load range, from a computed run: the stresses are
    // linear in the load
    K001 unit(150e3, 20e3, 1000.0);
    Konsole_Calculate_And_Report(unit.b.r, nullptr);
    ASSERT_STREQ(state_name(unit.outcome(KONSOLE_CHECK_FATIGUE_PROFILE).state), "computed");
    // the profile's run is the last: the detail record holds what it measured
    const double per_newton = Konsole_Details_Record()->fatigue_data.largest_range / 1000.0;
    ASSERT_GT(per_newton, 1e-4);
    ASSERT_LT(per_newton, 1e-2);
    struct Case {
        double dF;  // N, the first fatigue combination; the second carries nothing
        int state;  // of both fatigue checks
    } cases[] = {
        {0.0, KONSOLE_OUTCOME_NOT_NEEDED},
        {0.4, KONSOLE_OUTCOME_NOT_NEEDED},
        {50.0, KONSOLE_OUTCOME_COMPUTED},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.dF);
        K001 k(150e3, 20e3, c.dF);
        Konsole_Calculate_And_Report(k.b.r, nullptr);
        for (int check : {KONSOLE_CHECK_FATIGUE_JOINT, KONSOLE_CHECK_FATIGUE_PROFILE}) {
            SCOPED_TRACE(check);
            const Konsole_Check_Outcome &o = k.outcome(check);
            EXPECT_STREQ(state_name(o.state), state_name(c.state));
            if (o.state == KONSOLE_OUTCOME_NOT_NEEDED) {
                EXPECT_DOUBLE_EQ(o.threshold, Details_Fatigue_Range_Present);
                EXPECT_LE(o.load, 0.001);
                // a load range that is not zero gives a range that is not zero
                if (c.dF > 0.0) {
                    EXPECT_GT(o.load, 0.0);
                }
                if (c.dF == 0.0) {
                    EXPECT_EQ(o.load, 0.0);
                }
            } else {
                // computed: below 0.001 here, a value nonetheless
                EXPECT_LT(o.u, 0.001);
            }
        }
        // the profile's range follows the load range
        const Konsole_Check_Outcome &profile = k.outcome(KONSOLE_CHECK_FATIGUE_PROFILE);
        if (profile.state == KONSOLE_OUTCOME_NOT_NEEDED) {
            EXPECT_NEAR(profile.load, per_newton * c.dF, 1e-9);
        }
        // fatigue not needed leaves the ULS checks to decide the verdict: they pass
        EXPECT_EQ(k.b.r->total_error, 0);
    }
}

// One outcome per check: a load introduction not needed says so in its chapter with the load and
// the threshold and computes nothing there; the final result says it too, and the verdict passes on
// what the others computed.
TEST(NotNeeded, TheListSaysTheLoadMeasuredAndNoCheckFollows) {
    test_support::Shipped_Catalogue catalogue;
    plat::headless::begin_test(0);
    const main_test::Shipped_Annex_In_Force annex;
    K001 k(0.0005, 0.0, 60e3);
    const std::string list = konsole_list_test::capture([&](FILE *f) { Konsole_Calculate_And_Report(k.b.r, f); });
    const std::string line =
        konsole_list_test::cp("max |F╬\\z,Ed╬r| = 0.0005 ¾ 0.001 N  ê  kein Nachweis erforderlich");
    const std::size_t intro = list.find(konsole_list_test::cp("Lasteinleitung in die Konsole (GZT)"));
    const std::size_t fatigue = list.find(konsole_list_test::cp("Ermüdung der Verbindung Konsole-Stütze (GZE)"));
    ASSERT_NE(intro, std::string::npos);
    ASSERT_NE(fatigue, std::string::npos);
    const std::string chapter = list.substr(intro, fatigue - intro);
    EXPECT_NE(chapter.find(line), std::string::npos) << chapter;
    for (const char *computed : {"Maximale Ausnutzung", "max U", "Stegpressung", "Voraussetzung", "keine Belastung"})
        EXPECT_FALSE(has(chapter, computed)) << computed << "\n" << chapter;
    const std::size_t end = list.rfind("Endergebnis");
    ASSERT_NE(end, std::string::npos);
    const std::string final_result = list.substr(end);
    EXPECT_NE(final_result.find(konsole_list_test::cp("Lasteinleitung in die Konsole: ") + line), std::string::npos)
        << final_result;
    EXPECT_TRUE(has(final_result, "Anschluss an die Stütze: max Belastung = 0.0005 ¾ 0.001 N, Nmm  ê  kein Nachweis erforderlich"))
        << final_result;
    EXPECT_TRUE(has(final_result, "Nachweis erbracht")) << final_result;
    EXPECT_FALSE(has(final_result, "vernachlässigbar")) << final_result;
}

// The record keeps "not needed" only with a load measured at most its threshold: a load above it, one
// not measured or not a number leaves the check not carried out, and "not needed" asked for without
// a load is not carried out either. A check that computed after measuring nothing to verify is
// computed, and measuring again keeps the largest load.
TEST(NotNeeded, TheRecordKeepsItOnlyWithALoadAtMostTheThreshold) {
    struct Case {
        const char *what;
        std::function<void(Konsole_Record *)> set;
        int state;
        double load;
    } cases[] = {
        {"below", [](Konsole_Record *r) { Konsole_Set_Not_Needed(r, 0, 1, 0.0004, 0.001, "|F|", "N"); },
         KONSOLE_OUTCOME_NOT_NEEDED, 0.0004},
        {"at the threshold", [](Konsole_Record *r) { Konsole_Set_Not_Needed(r, 0, 1, 0.001, 0.001, "|F|", "N"); },
         KONSOLE_OUTCOME_NOT_NEEDED, 0.001},
        {"above", [](Konsole_Record *r) { Konsole_Set_Not_Needed(r, 0, 1, 0.0011, 0.001, "|F|", "N"); },
         KONSOLE_OUTCOME_NOT_DONE, 0.0},
        {"not measured", [](Konsole_Record *r) { Konsole_Set_Not_Needed(r, 0, 1, -1.0, 0.001, "|F|", "N"); },
         KONSOLE_OUTCOME_NOT_DONE, 0.0},
        {"not a number", [](Konsole_Record *r) { Konsole_Set_Not_Needed(r, 0, 1, std::nan(""), 0.001, "|F|", "N"); },
         KONSOLE_OUTCOME_NOT_DONE, 0.0},
        {"asked for without a load",
         [](Konsole_Record *r) { Konsole_Set_Outcome(r, 0, 1, KONSOLE_OUTCOME_NOT_NEEDED, 0.0, ""); },
         KONSOLE_OUTCOME_NOT_DONE, 0.0},
        {"measured twice: the larger load",
         [](Konsole_Record *r) {
             Konsole_Set_Not_Needed(r, 0, 1, 0.0002, 0.001, "|F|", "N");
             Konsole_Set_Not_Needed(r, 0, 1, 0.0007, 0.001, "|F|", "N");
             Konsole_Set_Not_Needed(r, 0, 1, 0.0001, 0.001, "|F|", "N");
         },
         KONSOLE_OUTCOME_NOT_NEEDED, 0.0007},
        {"computed after",
         [](Konsole_Record *r) {
             Konsole_Set_Not_Needed(r, 0, 1, 0.0002, 0.001, "|F|", "N");
             Konsole_Set_Outcome(r, 0, 1, KONSOLE_OUTCOME_COMPUTED, 0.4, "");
         },
         KONSOLE_OUTCOME_COMPUTED, 0.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        konsole_list_test::Record rec;
        c.set(rec.r);
        const Konsole_Check_Outcome &o = rec->outcome[0][1];
        EXPECT_STREQ(state_name(o.state), state_name(c.state));
        EXPECT_DOUBLE_EQ(o.load, c.load);
        if (o.state == KONSOLE_OUTCOME_NOT_NEEDED) {
            char why[80];
            std::snprintf(why, sizeof why, "max |F| = %.4f \xF3 0.001 N", c.load);
            EXPECT_STREQ(o.why, why);
            EXPECT_STREQ(o.unit, "N");
        }
    }
}

}  // namespace BRACKET_TEST_FILE_ID
