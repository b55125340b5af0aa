// The check driver of the detail checks with checks of the test's own: headings by load-case
// flag, the governing case and largest utilisation, error values, the crane's share of local
// stresses under a non-zero annex option, the data check's refusal, the print control's result
// level and the heading counter left as found, the heading-only run, and the buckling results file.
#include "app_numbers.h"
#include "details_checks.h"
#include "details_record.h"
#include "details_test_util.h"

#include "annex_set.h"
#include "olist_heading.h"
#include "plat_cp850.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

using namespace details_test;

namespace {

// What the fake checks answer and what they saw.
struct Fakes {
    std::vector<double> u;       // totals per load case (list 2 for the load introduction, list 1 else)
    std::vector<int> flags;      // precondition flags of the buckling cases
    double u_max = 0.0;          // web-bearing maximum
    int data_result = 0;
    int check_result = 0;
    // check_calls is shared by the three check fakes, so it tells whether any check ran but not
    // which kind.
    int data_calls = 0, check_calls = 0;
};
// Kept at namespace scope because the fakes are plain functions handed over as seams and have no
// object of their own to hold state. SetUp resets it before each test.
Fakes fakes;

// A non-zero answer stands for refused input: the driver then reports an error and calls none of
// the checks.
int fake_data(Details_Record *, FILE *, int, int) {
    ++fakes.data_calls;
    return fakes.data_result;
}

int fake_lower_flange(Details_Record *d, FILE *, int) {
    ++fakes.check_calls;
    // Bounded by both the item count and the length of u, so a test may leave u short or empty;
    // the rows beyond it keep the value they had before the call.
    for (int k = 0; k < d->list2_count && k < int(fakes.u.size()); ++k) d->results2[k].v[DRR_U] = fakes.u[k];
    d->web_bearing.u_max = fakes.u_max;
    return fakes.check_result;
}

int fake_fatigue(Details_Record *d, FILE *, int) {
    ++fakes.check_calls;
    Details_Fatigue_Record &f = d->fatigue_data;
    // The fake sets the row count itself, so a fatigue test needs no rows in its record. Nothing
    // bounds the count here: u must not hold more entries than rows has room for.
    f.row_count = int(fakes.u.size());
    for (int k = 0; k < f.row_count; ++k) f.rows[k].utilisation = fakes.u[k];
    return fakes.check_result;
}

// Unlike the other two check fakes this one answers for a single case: k is its index from 0 and
// row its result. Entries missing from u or flags leave the row as it came in.
int fake_buckling(Details_Record *, const Details_Load_Item *, Details_Result_Row *row, int k, FILE *, int, int, int) {
    ++fakes.check_calls;
    if (k < int(fakes.u.size())) row->v[DRR_U] = fakes.u[k];
    if (k < int(fakes.flags.size())) row->flags = fakes.flags[k];
    return fakes.check_result;
}

// Puts the fakes in place of the real checks and takes back the process-wide settings afterwards,
// so the order of the tests does not matter.
class DetailsDriver : public ::testing::Test {
  protected:
    Quiet quiet;
    void SetUp() override {
        fakes = Fakes{};
        // The entries go by position; the null second one supplies no fake.
        const Details_Check_Seams seams{fake_data, nullptr, fake_lower_flange, fake_fatigue, fake_buckling};
        Details_Set_Check_Seams(&seams);
        OList_Heading_Level = 1;
    }
    void TearDown() override {
        Details_Set_Check_Seams(nullptr);
        // Tests that set no application number of their own count on finding the bracket here.
        CurOb_Set_Application_Number(APP_BRACKET);
    }
};

// Returns what the driver writes to its list. The flag goes through unchanged: 0 heads the output
// with the name of the check, -3 with "Lk 3", and 3 with the same case marked as governing.
std::string run(Details_Record *d, int flag) {
    return written([&](FILE *f) { Details_Run_Checks(d, f, flag); });
}

// A load introduction of n ULS cases as the bracket prepares it.
void load_introduction(Details_Record *d, int n) {
    d->load_introduction = 1;
    d->web_bearing.sls_check = 0;
    d->web_bearing.uls_check = 1;
    d->print_control.design_values = 1;
    // In N; the heading prints it as 100.00 kN.
    d->load_settings.F_z_uls = 100.0e3;
    Details_Alloc_Load_List2(d, n);
    for (int k = 0; k < n; ++k) d->list2[k].f[DLI_V_Z] = 1000.0 * (k + 1);
}

// The buckling cases sit in list 1, whereas the load introduction takes its cases from list 2.
// Each gets a non-zero force.
void buckling_cases(Details_Record *d, int n) {
    d->plate_buckling = 1;
    Details_Reset_Loads(d, n);
    for (int k = 0; k < n; ++k) d->list1[k].f[DLI_N] = 1000.0;
}

bool has(const std::string &text, const std::string &what) { return text.find(what) != std::string::npos; }

} // namespace

TEST_F(DetailsDriver, HeadingNamesTheCheckOrTheCase) {
    struct Case {
        int app, crane, flag;
        const char *heading;
    };
    const Case cases[] = {
        {181, 0, 0, "Nachweis der Lasteinleitung \xCErf\x81r F\xCE\\z,Ed\xCEr = 100.00 kN"},
        {181, 1, 0, "Nachweis der Lasteinleitung aus Kranbahn"},
        {163, 0, 0, "Nachweis der Lasteinleitung"},
        {181, 0, -3, "Lk 3"},
        {181, 0, 3, "Lk 3 (ma\xE1gebend)"},
    };
    for (const Case &c : cases) {
        CurOb_Set_Application_Number(c.app);
        Record r;
        // One item is enough even for the flags 3 and -3: the case number in the heading comes
        // from the flag, not from the list.
        load_introduction(r.d, 1);
        r.d->crane = c.crane;
        const std::string text = run(r.d, c.flag);
        EXPECT_TRUE(has(text, c.heading)) << c.heading << "\n" << text;
        // has() looks for a part of the text, so "Lk 3" would also be found in the governing form;
        // only this check tells the two apart.
        if (c.flag < 0) {
            EXPECT_FALSE(has(text, "(ma\xE1gebend)"));
        }
        // The bare heading is likewise contained in the longer ones, so the additions for the load
        // and the crane have to be ruled out separately.
        if (c.app == APP_LOAD_INTRODUCTION) {
            EXPECT_FALSE(has(text, "Lasteinleitung \xCEr") || has(text, "aus Kranbahn"));
        }
        EXPECT_EQ(r.d->error, 0);
    }
}

TEST_F(DetailsDriver, EqualTotalsLeaveTheEarlierCaseGoverning) {
    CurOb_Set_Application_Number(APP_PLATE_BUCKLING);
    Record r;
    buckling_cases(r.d, 3);
    fakes.u = {0.5, 0.8, 0.8};
    Details_Run_Checks(r.d, nullptr, 0);
    // Cases count from 1. The third total equals the second, and only a larger one takes over, so
    // case 2 stays.
    EXPECT_EQ(r.d->governing_case, 2);
    EXPECT_DOUBLE_EQ(r.d->max_utilisation, 0.8);

    CurOb_Set_Application_Number(APP_FATIGUE);
    Record f;
    fakes.u = {0.3, 0.9, 0.9, 0.2};
    Details_Run_Checks(f.d, nullptr, 0);
    EXPECT_EQ(f.d->governing_case, 2);
    EXPECT_DOUBLE_EQ(f.d->max_utilisation, 0.9);
}

TEST_F(DetailsDriver, ErrorValueEndsTheSearch) {
    struct Case {
        const char *name;
        std::vector<double> u;
        double u_max, want;
    };
    // The load introduction scans its rows in order; a later larger value does not hide an error,
    // nor does the web-bearing maximum, and an error of that maximum wins at the end.
    const Case cases[] = {
        {"error in case 2", {0.5, -1.0, 0.9}, 0.0, -1.0},
        {"error in case 2, web-bearing maximum larger", {0.5, -1.0, 0.9}, 0.95, -1.0},
        {"largest of the cases", {0.5, 0.7, 0.6}, 0.2, 0.7},
        {"web-bearing maximum larger", {0.5, 0.7}, 0.95, 0.95},
        {"web-bearing error", {0.5, 0.7}, -1.0, -1.0},
    };
    for (const Case &c : cases) {
        Record r;
        load_introduction(r.d, int(c.u.size()));
        fakes.u = c.u;
        fakes.u_max = c.u_max;
        const std::string text = run(r.d, -1);
        EXPECT_DOUBLE_EQ(r.d->max_utilisation, c.want) << c.name;
        // A run with flag -1 picks no governing case, even though it does work out the largest
        // utilisation.
        EXPECT_EQ(r.d->governing_case, -1) << c.name;
        EXPECT_EQ(has(text, "Fehler bei den Nachweisen"), c.want < 0) << c.name << "\n" << text;
    }

    // u_max still holds the -1.0 of the last table row, but only the load-introduction fake copies
    // it into a record, so it has no part in this run.
    CurOb_Set_Application_Number(APP_PLATE_BUCKLING);
    Record b;
    buckling_cases(b.d, 3);
    fakes.u = {0.5, -1.0, 0.9};
    const std::string text = run(b.d, 0);
    // Here the failing case itself is reported as governing: the search stops at case 2 and never
    // gets to the 0.9 of case 3.
    EXPECT_EQ(b.d->governing_case, 2);
    EXPECT_DOUBLE_EQ(b.d->max_utilisation, -1.0);
    EXPECT_TRUE(has(text, "Fehler bei den Nachweisen")) << text;
}

TEST_F(DetailsDriver, CraneStressesEnterAtSeventyFivePercentUnderAnAnnexOption) {
    Nad_Annex_Set *annex = Nad_Set_Storage();
    Nad_Get_Header_Option(); // the active annex is in place before its option is changed
    const int kept = annex->option;
    for (int option : {0, 1}) {
        CurOb_Set_Application_Number(APP_LOAD_INTRODUCTION);
        Record r;
        load_introduction(r.d, 1);
        r.d->crane = 1;
        r.d->load_settings.lower_flange = 1;
        r.d->web_bearing.sls_check = 1;
        r.d->print_control.result_detail = 1;
        annex->option = option;
        const std::string text = run(r.d, 0);
        // The reduction line must appear with option 1 and be absent with option 0; the unreduced
        // stresses are printed with both.
        EXPECT_EQ(has(text, "75% der lokalen Spannungen aus der Kranbahn:\n"), option != 0) << text;
        EXPECT_TRUE(has(text, "lokale Spannungen aus der Kranbahn (GZG):")) << text;
    }
    // The annex set is shared storage, so later tests would see the changed option. The
    // expectations above do not leave the function on failure, so this line is still reached.
    annex->option = kept;
}

TEST_F(DetailsDriver, RefusedDataEndTheRun) {
    CurOb_Set_Application_Number(APP_LOAD_INTRODUCTION);
    Record r;
    load_introduction(r.d, 2);
    fakes.data_result = 1;
    const std::string text = run(r.d, 0);
    EXPECT_TRUE(has(text, "\xCEH" + std::string(Rec_Markup_Red()) + "Fehler in den Eingabedaten !!" +
                              Rec_Markup_Colour_End() + "\n"))
        << text;
    EXPECT_FALSE(has(text, "Endergebnis"));
    EXPECT_EQ(r.d->error, 1);
    EXPECT_DOUBLE_EQ(r.d->max_utilisation, -1.0);
    // The same refusal without a list: error and utilisation must not depend on there being
    // output.
    Details_Run_Checks(r.d, nullptr, 0);
    EXPECT_EQ(r.d->error, 1);
    EXPECT_DOUBLE_EQ(r.d->max_utilisation, -1.0);
    EXPECT_EQ(fakes.check_calls, 0);

    // No program kind selected: nothing to check.
    fakes.data_result = 0;
    CurOb_Set_Application_Number(APP_BRACKET);
    Record none;
    Details_Run_Checks(none.d, nullptr, 0);
    EXPECT_EQ(none.d->error, 1);
    // A check that cannot be carried out ends the report without a final result.
    Record failing;
    load_introduction(failing.d, 1);
    fakes.check_result = 1;
    EXPECT_FALSE(has(run(failing.d, -1), "Endergebnis"));
    EXPECT_EQ(failing.d->error, 1);
}

TEST_F(DetailsDriver, ResultLevelAndHeadingCounterComeBackAsFound) {
    for (int app : {APP_PLATE_BUCKLING, APP_FATIGUE, APP_LOAD_INTRODUCTION, APP_BRACKET}) {
        for (int level = 0; level <= 5; ++level) {
            for (bool with_list : {false, true}) {
                CurOb_Set_Application_Number(app);
                Record r;
                // The other two kinds need no cases: the fatigue fake brings its own rows, and the
                // load introduction runs on the record as created.
                if (app == APP_PLATE_BUCKLING) buckling_cases(r.d, 2);
                if (app == APP_BRACKET) load_introduction(r.d, 2);
                fakes.u = {0.4, 0.6};
                r.d->print_control.result_detail = level;
                // Differs from the 1 set in SetUp, so a counter left alone (4) can be told from
                // one set back (1).
                OList_Heading_Level = 4;
                if (with_list)
                    run(r.d, app == APP_BRACKET ? -1 : 0);
                else
                    Details_Run_Checks(r.d, nullptr, 0);
                EXPECT_EQ(r.d->print_control.result_detail, level) << app << " " << level;
                // With a list, the programs other than the bracket leave the counter at 1; the
                // bracket, and any run without a list, must leave the 4 untouched.
                EXPECT_EQ(OList_Heading_Level, with_list && app != APP_BRACKET ? 1 : 4) << app << " " << level;
            }
        }
    }
}

TEST_F(DetailsDriver, HeadingRunWritesTheHeadOnly) {
    Record r;
    load_introduction(r.d, 3);
    r.d->run_checks = 0;
    r.d->print_control.design_values = 0;
    const std::string text = run(r.d, 0);
    EXPECT_TRUE(has(text, "Sonderprobleme nach Eurocode 3")) << text;
    EXPECT_FALSE(has(text, "Endergebnis"));
    EXPECT_FALSE(has(text, "Nachweis der Lasteinleitung"));
    // Neither counter can go below 0, so a sum of 0 proves that neither the data check nor a check
    // was called.
    EXPECT_EQ(fakes.data_calls + fakes.check_calls, 0);
    EXPECT_EQ(r.d->error, 0);
    // A case run of the bracket writes no title block.
    r.d->run_checks = 1;
    EXPECT_FALSE(has(run(r.d, -1), "Sonderprobleme"));
}

TEST_F(DetailsDriver, ResultArraysFollowTheListCounts) {
    Record r;
    load_introduction(r.d, 4);
    // With a negative count the run must leave no result array behind.
    Details_Alloc_Load_List2(r.d, -3);
    Details_Run_Checks(r.d, nullptr, -1);
    EXPECT_EQ(r.d->results2, nullptr);
    Details_Alloc_Load_List2(r.d, 4);
    r.d->list2_count = 1; // the bracket runs its cases one by one on item 0
    Details_Run_Checks(r.d, nullptr, -1);
    ASSERT_NE(r.d->results2, nullptr);
    // u is empty in this test, so the fake writes no total and the 0.0 is what the driver put into
    // the fresh row.
    EXPECT_EQ(r.d->results2[0].v[DRR_U], 0.0);
}

TEST_F(DetailsDriver, BucklingResultsFile) {
    CurOb_Set_Application_Number(APP_PLATE_BUCKLING);
    const std::string dir = test_support::make_temp_dir("beulres");
    const char *had = std::getenv("TEMP");
    // Copied because setenv below may invalidate the pointer from getenv; after that, had only
    // tells whether the variable existed.
    const std::string kept = had ? had : "";
    Record r;
    buckling_cases(r.d, 3);
    r.d->results_file = 1;
    fakes.u = {0.5, 0.0, 1.2};
    // The flag decides the "Vorauss." column and whether a total is shown: case 2 with flag 1
    // prints "---" and "nein", while cases 1 and 3 with flag 0 print 0.500 and 1.200 with "ja".
    fakes.flags = {0, 1, 0};
    setenv("TEMP", dir.c_str(), 1);
    run(r.d, 0);
    std::ifstream in(dir + "/beulres.dat", std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    const std::string text = s.str();
    EXPECT_EQ(text.substr(0, 2), "# ");
    EXPECT_TRUE(has(text, "\n# QV-DUNOR - Beulnachweise (")) << text;
    EXPECT_TRUE(has(text, "\n# Berechnungsergebnisse (")) << text;
    EXPECT_TRUE(has(text, "\n#  Lk     U     Vorauss.\n#  --    ---    erf\xFCllt\n"
                          "   1     0.500    ja  \n   2     ---      nein \n   3     1.200    ja  \n"))
        << text;

    // Removed first, so that the check below speaks of the second run alone, which has no TEMP to
    // write to.
    std::filesystem::remove(dir + "/beulres.dat");
    unsetenv("TEMP");
    run(r.d, 0);
    EXPECT_FALSE(std::filesystem::exists(dir + "/beulres.dat"));
    // If TEMP was not set at the start, the unsetenv above has already restored that state.
    if (had) setenv("TEMP", kept.c_str(), 1);
}

}  // namespace BRACKET_TEST_FILE_ID
