// The calculation of a whole connection with fake side steps: the re-run case, failed cases and
// their list, title and start, the input-error ending, skipped cases, the loads and switches of the
// working copy, partial factors, the chapter skeleton and its heading levels, the same results with
// and without a list, and the data check's message in a batch run.
#include "app_numbers.h"
#include "nchw.h"
#include "nchw_calc_steps.h"
#include "nchw_calculate.h"
#include "nchw_face_forces.h"
#include "nchw_results.h"

#include "anschluss_services.h"
#include "anschluss_work_record.h"
#include "olist_heading.h"
#include "olist_listing.h"
#include "plat_cp850.h"
#include "plat_headless.h"
#include "profile_record.h"
#include "program_state.h"
#include "rec_version.h"
#include "stream_capture.h"
#include "vexowin_curob.h"
#include "vexowin_msg.h"
#include "num_constants.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <unistd.h>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

using test_support::Work_Record;

namespace {

// What the fake side steps do: utilisation per case (1-based) and side, the cases that fail, the
// data check's answer, and what they saw.
struct Fake {
    // Index 0 belongs to case 1. A case beyond the end of the vector gets 0.5 in fake_verify, so a
    // test that leaves it empty runs with equal utilisations.
    std::vector<double> u;    // per case
    std::set<int> fail;       // cases (1-based) whose verification fails
    // Handed back unchanged by fake_check; 1 makes the run end as an input error before a case is
    // verified.
    int check = 0;
    int verified = 0;
    // One entry per call of fake_verify, in call order. It is not reset between two runs of the
    // same test, so a test that runs twice has to clear it.
    std::vector<int> cases_seen;
    double gamma_m2_seen = 0;
};
// The fakes have fixed signatures without room for a context argument, so they reach their test's
// state through this pointer. It is set from SetUp to TearDown; a fake called outside that span
// would dereference null.
Fake *fake = nullptr;

int fake_check(Anschluss_Record *, FILE *, int, int) { return fake->check; }
// Records the factor of the record it is handed. That shows whether the partial factors were
// already replaced when the design values are computed, not just at the end of the run.
int fake_design(Anschluss_Record *w, int, Anschluss_Case_Result *, int, FILE *, int, int, int, int) {
    fake->gamma_m2_seen = w->safety.gamma[2];
    return 0;
}
int fake_components(Anschluss_Record *, int, Anschluss_Case_Result *, FILE *, int, int, int, int) { return 0; }
// The case number comes from the distance between c and w->results, so c has to point into the
// results array of the same record. The verdict depends on the case alone: both sides of a failing
// case fail.
int fake_verify(Anschluss_Record *w, int side, Anschluss_Case_Result *c, int, const char *, FILE *, int, int) {
    const int i = int(c - w->results);
    fake->cases_seen.push_back(i + 1);
    ++fake->verified;
    if (fake->fail.count(i + 1)) {
        // -1 is the error mark for the side and for the case. The early return leaves s_j of a
        // failed case as it was.
        c->side[side].u_max = c->case_u_max = -1.0;
        return 1;
    }
    const double u = i < int(fake->u.size()) ? fake->u[i] : 0.5;
    c->side[side].u_max = u;
    // The maximum keeps the larger side when a case has two: a side that brings 0.3 after one with
    // 0.9 leaves the case at 0.9.
    c->case_u_max = std::max(c->case_u_max, u);
    // The stiffness grows with the case number, 1e10 for case 1 and 3e10 for case 3, so a minimum
    // over the cases shows which of them took part.
    c->side[side].s_j = 1e10 * (i + 1);
    return 0;
}
// Design values that take the real face forces and keep the other beam's moment at the node.
double g_m_j2 = 0;
// Calls the real face-force calculation on the record the run hands over and keeps the moment of
// the other beam in g_m_j2. With several cases or sides the last call wins.
int face_forces_design(Anschluss_Record *w, int side, Anschluss_Case_Result *, int i, FILE *, int, int, int, int) {
    Nchw_Face_Forces f{};
    Nchw_Face_Internal_Forces(w, i, side, 0, &f);
    g_m_j2 = f.m_j_b2;
    return 0;
}
// Writes nothing, so the listing checked by the tests holds no result table unless a test installs
// another function.
void fake_table(const Anschluss_Record *, FILE *, const char *) {}

// Fills the five steps that the basic run goes through; the other members stay value-initialised.
// Tests that need a further step, such as tension_strap or cover_plates, take this set, add to it
// and install it again.
Nchw_Calc_Seams fake_seams() {
    Nchw_Calc_Seams s{};
    s.check_data = fake_check;
    s.design_values = fake_design;
    s.components = fake_components;
    s.verify_side = fake_verify;
    s.print_result_table = fake_table;
    return s;
}

// Puts the process-wide settings of a run into a known state and gives the application number and
// program kind back afterwards. The heading level is set to 1 at each start because several tests
// change it or compare it after the run.
struct Calc : ::testing::Test {
    Fake f;
    // These two initialisers run when the fixture is constructed, before SetUp overwrites the
    // globals, so they hold the values to restore.
    int app_before = CurOb_Application_Number();
    int pk_before = Anschluss_Program_Kind;
    void SetUp() override {
        fake = &f;
        Nchw_Set_Calc_Seams(nullptr);
        Nchw_Calc_Seams s = fake_seams();
        Nchw_Set_Calc_Seams(&s);
        Anschluss_Program_Kind = 1;
        CurOb_Set_Application_Number(APP_BRACKET);
        OList_Heading_Level = 1;
    }
    void TearDown() override {
        // Also drops the seams a test body installed itself, so those tests need no reset of their
        // own. The drawing hook is set through a separate call and has to be taken back by the
        // test that sets it.
        Nchw_Set_Calc_Seams(nullptr);
        CurOb_Set_Application_Number(app_before);
        Anschluss_Program_Kind = pk_before;
        fake = nullptr;
    }
    // A one-sided welded beam-to-column record with n loaded cases.
    static void setup(Work_Record &w, int n, int sides = ANSCHLUSS_SIDES_RIGHT) {
        Last_Alloc_Cases(&w->loads, n, 1);
        // One moment of 10e6 per case is enough to make the case count as loaded; without it the
        // cases after the first would be skipped.
        for (int i = 0; i < n; ++i) w->loads.cases_axes[i].values[1] = 10e6;
        w->geometry.sides = sides;
        w->geometry.right.connection_type = ANSCHLUSS_WELDED;
        // The left side gets a type even for a one-sided record, so the same setup serves the
        // tests that ask for both sides.
        w->geometry.left.connection_type = ANSCHLUSS_WELDED;
        // Drawing and the two printed extras are off to keep the listing down to the chapters
        // under test. A test that needs one of them has to switch it on after setup.
        w->print.graphic = 0;
        w->print.annex_parameters = w->print.rules = 0;
    }
    static std::string run(Work_Record &w, bool with_list = true) {
        // Without a list the calculation gets a null file. The empty string returned here says
        // nothing about the run; such tests look at the record, the working copy or the fake.
        if (!with_list) {
            Nchw_Calculate_And_Report(w.get(), nullptr);
            return "";
        }
        test_support::Listing l;
        Nchw_Calculate_And_Report(w.get(), l.f);
        // The listing is written in code page 850. Converting it to UTF-8 lets the tests compare
        // it with the plain literals of this source.
        return plat::cp850_to_utf8(l.text());
    }
};

bool has(const std::string &text, const std::string &part) { return text.find(part) != std::string::npos; }

// The bookmarks of a list in order: the heading text without its number, the heading level (the
// parts of its number, 0 for a bookmark without heading) and the bookmark kind.
struct Mark {
    std::string text;
    int level;
    int kind;
    // Lets EXPECT_EQ compare a whole list of bookmarks at once, so a missing, additional or
    // misplaced entry fails the comparison. The stream operator below makes the differing lists
    // readable in the failure message.
    bool operator==(const Mark &o) const { return text == o.text && level == o.level && kind == o.kind; }
};
std::ostream &operator<<(std::ostream &o, const Mark &m) { return o << "(" << m.text << ", " << m.level << ", " << m.kind << ")"; }

// Walks from one #BOOKMARK line to the next: the kind is the number on the following line, the
// text stands between the guillemets after it. "╬@1.2. Text" becomes the text "Text" at level 2.
std::vector<Mark> headings(const std::string &text) {
    std::vector<Mark> out;
    // The guillemets are two bytes each in the converted text, which is why the code steps by
    // open.size() and not by one.
    const std::string open = "\xC2\xAB", close = "\xC2\xBB", number = "╬@";
    size_t at = 0;
    while ((at = text.find("#BOOKMARK\n", at)) != std::string::npos) {
        // 10 is the length of "#BOOKMARK" with its line end, so the position now stands on the
        // bookmark kind.
        at += 10;
        const int kind = std::atoi(text.c_str() + at);
        const size_t a = text.find(open, at), b = text.find(close, at);
        // A bookmark without both quotes ends the scan; the marks found so far are returned.
        if (a == std::string::npos || b == std::string::npos) break;
        std::string t = text.substr(a + open.size(), b - a - open.size());
        int level = 0;
        if (t.rfind(number, 0) == 0) {
            const size_t blank = t.find(' ');
            const std::string n = t.substr(number.size(), blank - number.size());
            // The number carries a dot after each part, so counting dots gives the level: "1." is
            // 1 and "1.2." is 2.
            for (char ch : n) level += ch == '.';
            t = t.substr(blank + 1);
        }
        out.push_back({t, level, kind});
        at = b;
    }
    return out;
}

// The numbered headings as printed ("╬@1.2.╬tText╬r", or up to the line end): text and level (the parts of the number).
std::vector<std::pair<std::string, int>> numbered(const std::string &text) {
    std::vector<std::pair<std::string, int>> out;
    const std::string at_mark = "╬@", t_mark = "╬t", r_mark = "╬r";
    size_t at = 0;
    while ((at = text.find(at_mark, at)) != std::string::npos) {
        // a contents bookmark ("«╬@1. Text»") is not the heading
        if (at >= 2 && text.compare(at - 2, 2, "\xC2\xAB") == 0) {
            // The two bytes before the mark are the opening guillemet, so this is the contents
            // entry. Stepping past the mark keeps the loop from finding the same place again.
            at += at_mark.size();
            continue;
        }
        const size_t t = text.find(t_mark, at);
        if (t == std::string::npos) break;
        // A search without a hit gives npos, the largest value, so the minimum picks whichever end
        // exists. If neither exists, the heading runs to the end of the text and the next search
        // ends the loop.
        const size_t r = std::min(text.find(r_mark, t), text.find('\n', t));
        int level = 0;
        for (size_t i = at; i < t; ++i) level += text[i] == '.';
        out.emplace_back(text.substr(t + t_mark.size(), r - t - t_mark.size()), level);
        at = r;
    }
    return out;
}

}  // namespace

// A negative choice names a case and 1 asks for the governing one. At detail 3, -2 gives case 2
// and 1 gives the governing case; at detail 4 the governing case is taken whatever the choice; at
// detail 5 the named case still works while 2 gives none. A number outside 1 to count, such as -7
// or governing case 0 or 7 with six cases, gives 0.
TEST(NchwRerunCase, DetailLevelCaseChoiceAndGoverningCase) {
    struct Row {
        int detail, choice, governing, count;
        int expected;
        bool governs;
    };
    const Row rows[] = {
        {3, -2, 4, 6, 2, false}, {3, 1, 3, 6, 3, true},  {3, 0, 3, 6, 0, false}, {4, 0, 3, 6, 3, true},
        {4, -2, 3, 6, 3, true},  {5, -2, 3, 6, 2, false}, {5, 2, 3, 6, 0, false}, {4, 0, 0, 6, 0, false},
        {4, 0, 7, 6, 0, false},  {3, -7, 3, 6, 0, false},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(testing::Message() << r.detail << " " << r.choice << " " << r.governing);
        // Starts as true so that the rows expecting false also prove that the function writes the
        // flag, even where it returns 0.
        bool governs = true;
        EXPECT_EQ(Nchw_Rerun_Case(r.detail, r.choice, r.governing, r.count, &governs), r.expected);
        EXPECT_EQ(governs, r.governs);
    }
}

TEST_F(Calc, RerunHeadingFollowsTheDetailLevelAndNoCaseChapterInTheFirstPass) {
    struct Row {
        int detail, choice;
        const char *heading;  // null: no case chapter at all
    };
    // case 3 governs (largest utilisation)
    const Row rows[] = {{3, -2, "Lk 2"}, {3, 1, "Lk 3 (maßgebend)"}, {3, 0, nullptr}, {4, 5, "Lk 3 (maßgebend)"},
                        {5, -2, "Lk 2"}, {5, 2, nullptr}};
    for (const Row &r : rows) {
        SCOPED_TRACE(testing::Message() << r.detail << " " << r.choice);
        Work_Record w;
        setup(w, 4);
        // Case 3 has the largest value, 0.9, so it governs in each row; only the case that is
        // printed again changes.
        f.u = {0.2, 0.3, 0.9, 0.4};
        w->print.result_detail = r.detail;
        w->print.detailed_combination = r.choice;
        const std::string text = run(w);
        // Collects the case chapters alone. The cases are verified in a first pass before the
        // chosen one is repeated, so more than one entry would mean that the first pass had
        // printed its chapters too.
        std::vector<std::string> lk;
        for (const Mark &h : headings(text))
            if (h.text.rfind("Lk ", 0) == 0) lk.push_back(h.text);
        if (r.heading) {
            ASSERT_EQ(lk.size(), 1u);
            EXPECT_EQ(lk[0], r.heading);
        } else {
            EXPECT_TRUE(lk.empty());
        }
        // The governing case is counted from 1 and does not depend on which case was printed in
        // detail: choice -2 prints case 2 and still leaves 3 here.
        EXPECT_EQ(w->gov_case, 3);
    }
}

// A failed case outranks any utilisation: cases 2 and 5 carry -1, the others 0.5, and the first
// failed one becomes the governing case. results counts from 0, so results[1] is case 2.
TEST_F(Calc, FailedCasesGiveTheFailureListTheFirstGoverningCaseAndTheErrorFlag) {
    Work_Record w;
    setup(w, 6);
    w->print.result_detail = 1;
    f.fail = {2, 5};
    const std::string text = run(w);
    EXPECT_TRUE(has(text, "Der Nachweis konnte nicht erbracht werden, s. Lk 2, Lk 5 " + plat::cp850_to_utf8(Rec_Verdict_Red_Marks())));
    EXPECT_EQ(w->gov_case, 2);
    EXPECT_EQ(w->input_error, 1);
    EXPECT_DOUBLE_EQ(w->results[1].case_u_max, -1.0);
    EXPECT_DOUBLE_EQ(w->results[0].case_u_max, 0.5);
}

TEST_F(Calc, ManyFailedCasesEndTheListOnce) {
    Work_Record w;
    setup(w, 14);
    // Ten failures, with a gap after case 5 to show that case numbers are listed and not a running
    // count. Eight are named, up to Lk 12; cases 13 and 14 are covered by one ellipsis, which must
    // not be repeated for the second of them.
    f.fail = {1, 2, 3, 4, 5, 10, 11, 12, 13, 14};
    const std::string text = run(w);
    EXPECT_TRUE(has(text, "s. Lk 1, Lk 2, Lk 3, Lk 4, Lk 5, Lk 10, Lk 11, Lk 12 ... "));
    EXPECT_FALSE(has(text, "... ..."));
}

TEST_F(Calc, TitleAndStart) {
    struct Row {
        int app, kind;
        const char *title;  // null: none
    };
    const Row rows[] = {{181, ANSCHLUSS_KIND_BRACKET, "Biegesteifer Trägeranschluss"},
                        {161, ANSCHLUSS_KIND_BRACKET, "Biegestoß mit thermischer Trennschicht"},
                        {161, ANSCHLUSS_KIND_FRAME, "Biegestoß mit thermischer Trennschicht"},
                        {167, ANSCHLUSS_KIND_BRACKET, nullptr}};
    for (const Row &r : rows) {
        SCOPED_TRACE(r.app);
        CurOb_Set_Application_Number(r.app);
        Work_Record w;
        setup(w, 1);
        w->geometry.kind = r.kind;
        w->print.remarks = strdup("Bemerkung zum Anschluss");
        const std::string text = run(w);
        // rfind with position 0 can match at the start only, so this asks that the flags are the
        // very first output, ahead of the title. The same idiom serves as a starts-with test
        // elsewhere in these tests.
        EXPECT_EQ(text.rfind("#SETFLAGS\n 896\n", 0), 0u) << text.substr(0, 40);
        if (r.title) {
            EXPECT_TRUE(has(text, std::string(r.title) + "  ╬S")) << text.substr(0, 300);
            // The national annex is part of the title line: application 167, which has no title,
            // must not print it either.
            EXPECT_TRUE(has(text, ", NA: "));
        } else {
            EXPECT_FALSE(has(text, "Trägeranschluss"));
            EXPECT_FALSE(has(text, ", NA: "));
        }
        EXPECT_EQ(has(text, "Bemerkung zum Anschluss"), r.app != APP_BRACKET);
    }
}

TEST_F(Calc, InputErrorComputesNothing) {
    Work_Record w;
    setup(w, 3);
    f.check = 1;
    const std::string text = run(w);
    EXPECT_TRUE(has(text, "Fehler in den Eingabedaten  ê  Nachweise werden nicht geführt !!"));
    EXPECT_TRUE(has(text, plat::cp850_to_utf8(Rec_Markup_Red()) + "Fehler in den Eingabedaten"));
    for (const Mark &h : headings(text)) EXPECT_NE(h.text.rfind("Lk", 0), 0u) << h.text;
    // The utilisation and the governing case could look right by their initial values; the call
    // count proves that the side verification was not entered.
    EXPECT_EQ(f.verified, 0);
    EXPECT_EQ(w->input_error, 1);
    // -1 stands for "no governing case", as case numbers start at 1.
    EXPECT_EQ(w->gov_case, -1);
    EXPECT_DOUBLE_EQ(w->u_max_all, 0.0);
}

TEST_F(Calc, UnloadedCasesAfterTheFirstAreSkipped) {
    Work_Record w;
    setup(w, 3);
    // Small but not zero, to show that the skip works with a tolerance: 0.0005 in each of the
    // values still counts as unloaded.
    for (double &v : w->loads.cases_axes[1].values) v = 0.0005;
    run(w, false);
    EXPECT_EQ(f.cases_seen, (std::vector<int>{1, 3}));
    // the skipped case's block stays as allocated (all zero)
    const Anschluss_Case_Result zero{};
    EXPECT_EQ(std::memcmp(&w->results[1], &zero, sizeof zero), 0);
    // the skipped case takes no part in the smallest stiffness
    EXPECT_DOUBLE_EQ(w->stiffness_summary[0][0], 1e10);

    // A record whose single case has no load is still verified: the first case is exempt from the
    // skip, so a run has at least one result.
    Work_Record one;
    setup(one, 1);
    one->loads.cases_axes[0].values[1] = 0.0;
    // f lives for the whole test; without the clear the list would still hold 1 and 3 from the
    // first run.
    f.cases_seen.clear();
    run(one, false);
    EXPECT_EQ(f.cases_seen, (std::vector<int>{1}));
}

TEST_F(Calc, LoadsOutsideTheModelAreZeroedInTheWorkingCopyOnly) {
    Work_Record w;
    setup(w, 2);
    w->switch_q = 1;
    w->keep_settings = 1;
    Last_Alloc_Cases(&w->loads, 2, 1);
    // 1 to 12 gives each slot its own non-zero value, so a slot that was cleared, or filled from a
    // neighbour, is told apart from one that was left alone.
    for (Anschluss_Load_Item *cases : {w->loads.cases_face, w->loads.cases_axes, w->loads.cases_normal})
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 12; ++j) cases[i].values[j] = j + 1;
    // Taken before the run, as the reference for what the calculation changes in the caller's
    // record.
    Work_Record before;
    Nchw_Copy_Record(w.get(), before.get());
    run(w, false);
    // The working copy can still be read after the run; the tests use it to see the loads, factors
    // and geometry the steps worked with.
    const Anschluss_Record *W = Nchw_Work_Copy();
    for (const Anschluss_Load_Item *cases : {W->loads.cases_face, W->loads.cases_axes, W->loads.cases_normal})
        for (int i = 0; i < 2; ++i) {
            for (int j = 9; j < 12; ++j) EXPECT_DOUBLE_EQ(cases[i].values[j], 0.0);
            // Slots 3 to 5 are cleared here because the record is neither two-sided nor a
            // two-sided bracket; TwoSidedBracketKeepsTheOtherBracketsForces covers the case in
            // which they stay.
            for (int j = 3; j < 6; ++j) EXPECT_DOUBLE_EQ(cases[i].values[j], 0.0);
            EXPECT_DOUBLE_EQ(cases[i].values[1], 2.0);
        }
    for (const Anschluss_Load_Item *cases : {w->loads.cases_face, w->loads.cases_axes, w->loads.cases_normal})
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 12; ++j) EXPECT_DOUBLE_EQ(cases[i].values[j], j + 1);
    // the caller keeps exactly the switch changes of the start: the buckling switch cleared for a
    // kind other than a frame corner, everything else of the 22 switches as it was
    EXPECT_EQ(before->switch_l, 1);
    // Applies the one expected change to the reference, so the comparison of the 22 switches can
    // ask for equality. It relies on them being consecutive int members starting at switch_a.
    before->switch_l = 0;
    EXPECT_EQ(std::memcmp(&w->switch_a, &before->switch_a, 22 * sizeof(int)), 0);
    EXPECT_EQ(w->common_fastener, before->common_fastener);
    EXPECT_EQ(w->print.result_detail, before->print.result_detail);
}

TEST_F(Calc, TwoSidedBracketKeepsTheOtherBracketsForces) {
    // The bracket of the two-sided face-force test: HE 280 A column, welded IPE 300 brackets,
    // right 160 kN down at 500 mm, left 80 kN up at 500 mm; the right side is checked alone.
    Nchw_Calc_Seams s = fake_seams();
    s.design_values = face_forces_design;
    Nchw_Set_Calc_Seams(&s);
    // The run without the flag is the counter-check: the same loads and geometry, but the left
    // bracket's forces have to vanish.
    for (int two_sided : {1, 0}) {
        SCOPED_TRACE(two_sided);
        Work_Record w;
        setup(w, 1);
        Anschluss_Geometry &g = w->geometry;
        g.column.section.h = 270;
        g.column.section.z_s = 135;
        g.column.stiffener_distance = 270;
        g.column.stiffener_distance_top = 280;
        for (Anschluss_Side *side : {&g.right, &g.left}) side->beam.h = 300, side->beam.z_s = 150;
        g.two_sided_bracket = two_sided;
        double *v = w->loads.cases_axes[0].values;
        // Slots 1 and 2 hold the right bracket, 4 and 5 the left. The moments are force times
        // lever arm: 160e3 N * 500 mm = 80e6 N mm, and 80e3 N * 500 mm = 40e6 N mm.
        v[1] = -80e6, v[2] = 160e3, v[4] = 40e6, v[5] = 80e3;
        g_m_j2 = 1.0;
        run(w, false);
        const double *W = Nchw_Work_Copy()->loads.cases_axes[0].values;
        EXPECT_DOUBLE_EQ(W[4], two_sided ? 40e6 : 0.0);
        EXPECT_DOUBLE_EQ(W[5], two_sided ? 80e3 : 0.0);
        // The left bracket's moment reaches the design step with the sign turned: 40e6 in slot 4
        // arrives as -40e6.
        if (two_sided) EXPECT_NEAR(g_m_j2, -40e6, 1);
        else EXPECT_NEAR(g_m_j2, 0.0, 1);
        // the caller's loads stay
        EXPECT_DOUBLE_EQ(v[4], 40e6);
    }
}

TEST_F(Calc, PartialFactorsFollowTheAnnexInTheWorkingCopyOnly) {
    Work_Record w;
    setup(w, 1);
    w->safety.standardised = 1;
    // Deliberately different from the 1.25 expected of the standardised factors, so the
    // replacement in the copy and the untouched value in the caller's record can both be seen.
    w->safety.gamma[2] = 1.5;
    w->keep_settings = 1;
    run(w, false);
    const double *g = Nchw_Work_Copy()->safety.gamma;
    EXPECT_DOUBLE_EQ(g[0], 1.00);
    EXPECT_DOUBLE_EQ(g[1], 1.00);
    EXPECT_DOUBLE_EQ(g[2], 1.25);
    EXPECT_DOUBLE_EQ(g[7], 1.10);
    // Checks the order: the factor has to be in place before the design values are computed from
    // it.
    EXPECT_DOUBLE_EQ(f.gamma_m2_seen, 1.25);
    EXPECT_DOUBLE_EQ(w->safety.gamma[2], 1.5);
}

TEST(NchwSafetyFlags, ComputedFromTheSides) {
    Work_Record w;
    Anschluss_Geometry &g = w->geometry;
    g.sides = ANSCHLUSS_SIDES_RIGHT;
    g.right.connection_type = ANSCHLUSS_WELDED;
    // The result is a set of bits. Welded gives 14 = 8 + 4 + 2. The end plate trades the 2 for a 1
    // and adds 0x200, so 0x20D = 512 + 8 + 4 + 1. The splice model with application 165 keeps 4 +
    // 1 = 5.
    EXPECT_EQ(Nchw_Safety_Print_Flags(&g, NCHW_MODEL_BEAM_TO_COLUMN, 181), 14);
    g.right.connection_type = ANSCHLUSS_END_PLATE;
    EXPECT_EQ(Nchw_Safety_Print_Flags(&g, NCHW_MODEL_BEAM_TO_COLUMN, 181), 0x20D);
    EXPECT_EQ(Nchw_Safety_Print_Flags(&g, NCHW_MODEL_BEAM_SPLICE, 165), 5);
}

TEST(NchwTwoSidedNote, OffsetOfTheSystemLines) {
    Work_Record w;
    Anschluss_Geometry &g = w->geometry;
    g.right.face_section.h = 300;
    g.left.face_section.h = 280;
    auto note = [&](double v) {
        test_support::Listing l;
        // The pending hint is a global that the note may set, so it is cleared before each call;
        // the value read afterwards belongs to that call alone.
        Rec_EC3_1_8_Hint_Pending = 0;
        Nchw_Print_Two_Sided_Note(l.f, &g, v);
        return plat::cp850_to_utf8(l.text());
    };
    // With these section heights 29.9 mm is still reported as a plain offset and 30.0 mm turns
    // into the red verdict with the pending hint. The two values sit on either side of the limit.
    EXPECT_TRUE(has(note(29.9), "Der Versatz der Systemlinien der Träger (rechts-links) beträgt úv = 29.9 mm."));
    EXPECT_EQ(Rec_EC3_1_8_Hint_Pending, 0);
    const std::string red = note(30.0);
    EXPECT_TRUE(has(red, "Die Systemlinien der Träger treffen sich nicht in einem Punkt (" +
                             plat::cp850_to_utf8(Rec_Verdict_Red_Text("\xA3 = 30.0 mm != 0")) + ")."));
    EXPECT_TRUE(has(red, "EC 3-Bedingung"));
    EXPECT_EQ(Rec_EC3_1_8_Hint_Pending, 1);
    // An offset as small as 0.1 mm is passed over without a word.
    const std::string none = note(0.1);
    EXPECT_FALSE(has(none, "Systemlinien"));
    EXPECT_FALSE(has(none, "úv"));
}

TEST_F(Calc, ChapterSkeletonAndHeadingLevels) {
    for (int sides : {ANSCHLUSS_SIDES_RIGHT, ANSCHLUSS_SIDES_BOTH}) {
        SCOPED_TRACE(sides);
        Work_Record w;
        setup(w, 2, sides);
        w->keep_settings = 1;
        w->switch_c = 0;  // no stiffness
        // At this detail the cases print their chapters in the first pass, in contrast to levels 3
        // to 5, where a single case is repeated.
        w->print.result_detail = 1;
        w->print.input_parameters = 0;
        w->print.safety_factors = 1;
        OList_Heading_Level = 1;
        const std::string text = run(w);
        // The bookmarks nest: 19 and 20 enclose a case, and a heading of kind 16 is closed by a
        // 17. The side chapters appear, one level deeper, when both sides are calculated; with one
        // side the case has no sub-chapter.
        std::vector<Mark> expected = {{"Eingabeprotokoll", 1, 0}};
        for (const char *lk : {"Lk 1", "Lk 2"}) {
            expected.push_back({"", 0, 19});
            expected.push_back({lk, 1, 16});
            if (sides == ANSCHLUSS_SIDES_BOTH) {
                expected.push_back({"Anschluss rechts", 2, 16});
                expected.push_back({"", 0, 17});
                expected.push_back({"Anschluss links", 2, 16});
                expected.push_back({"", 0, 17});
            }
            expected.push_back({"", 0, 17});
            expected.push_back({"", 0, 20});
        }
        expected.push_back({"Endergebnis", 1, 0});
        EXPECT_EQ(headings(text), expected);
        // The case and side chapters go deeper while they print, so this checks that each step
        // down was taken back.
        EXPECT_EQ(OList_Heading_Level, 1);
    }
}

TEST_F(Calc, EmbeddedChapterContinuesTheCallersNumbering) {
    for (int embedded : {0, 1}) {
        SCOPED_TRACE(embedded);
        Work_Record w;
        setup(w, 1);
        w->geometry.bracket_fill = embedded;
        w->print.safety_factors = 1;
        // A caller at level 3 is what makes the two runs differ: the embedded record starts its
        // first chapter at 3, the other at 1. Either way the caller's level has to be back at 3
        // after the run.
        OList_Heading_Level = 3;
        const std::string text = run(w);
        EXPECT_EQ(OList_Heading_Level, 3);
        // the bracket's chapter "Anschluss an die Stütze (GZT)" stands at level 2: the embedded
        // record's chapters continue below it, every other record starts at 1
        const auto h = numbered(text);
        // An assertion and not an expectation, because h[0] is read next and an empty vector has
        // no such element.
        ASSERT_FALSE(h.empty());
        EXPECT_EQ(h[0].first, "Eingabeprotokoll");
        EXPECT_EQ(h[0].second, embedded ? 3 : 1);
    }
}

// The embedded chapter's drawing must not write the plot file: the bracket's own drawing wrote
// it already under the same name, and the connection's would replace it.
int g_plot_seen[2];
int g_draw_calls;
double recording_draw(Anschluss_Record *, int, double, int, FILE *, int, int plot) {
    // The array holds two entries but the run may draw more often; further calls are counted and
    // not stored.
    if (g_draw_calls < 2) g_plot_seen[g_draw_calls] = plot;
    ++g_draw_calls;
    return 0.0;
}

TEST_F(Calc, EmbeddedChapterLeavesThePlotFileToItsCaller) {
    Nchw_Set_Drawing_Hook(recording_draw);
    for (int embedded : {0, 1}) {
        SCOPED_TRACE(embedded);
        Work_Record w;
        setup(w, 1);
        w->geometry.bracket_fill = embedded;
        // setup switches the drawing off, so it has to be turned on again for the hook to be
        // reached.
        w->print.graphic = 1;
        g_draw_calls = 0;
        run(w);
        ASSERT_GE(g_draw_calls, 1);
        EXPECT_EQ(g_plot_seen[0], embedded ? 0 : 1);
    }
    // TearDown resets the seams but not this hook; left in place, it would take over the drawing
    // of later tests.
    Nchw_Set_Drawing_Hook(nullptr);
}

TEST_F(Calc, SameResultsWithAndWithoutAList) {
    // Detail 1 prints in the first pass and detail 3 repeats a case afterwards, so both ways of
    // writing the list are compared with a silent run. The repetition must not alter what the
    // first pass found.
    for (int detail : {1, 3}) {
        Work_Record a, b;
        for (Work_Record *w : {&a, &b}) {
            setup(*w, 6);
            (*w)->print.result_detail = detail;
        }
        f.fail = {2, 5};
        f.u = {0.2, 0.3, 0.9, 0.4, 0.1, 0.7};
        run(a, true);
        run(b, false);
        EXPECT_EQ(a->gov_case, b->gov_case);
        EXPECT_EQ(a->input_error, b->input_error);
        EXPECT_DOUBLE_EQ(a->u_max_all, b->u_max_all);
        // Compares the bytes, so the stiffness values must agree exactly and not just within a
        // tolerance.
        EXPECT_EQ(std::memcmp(a->stiffness_summary, b->stiffness_summary, sizeof a->stiffness_summary), 0);
        for (int i = 0; i < 6; ++i) {
            EXPECT_DOUBLE_EQ(a->results[i].case_u_max, b->results[i].case_u_max);
            EXPECT_DOUBLE_EQ(a->results[i].side[0].u_max, b->results[i].side[0].u_max);
            EXPECT_DOUBLE_EQ(a->results[i].side[0].s_j, b->results[i].side[0].s_j);
        }
    }
}

TEST_F(Calc, ErrorMarkStaysInTheFinalScan) {
    Work_Record w;
    setup(w, 3);
    f.u = {0.4, 0.5, 0.9};
    // a side of case 2 carries an error mark without its case failing (a later value is larger)
    struct Mark {
        static int verify(Anschluss_Record *w, int side, Anschluss_Case_Result *c, int k, const char *m, FILE *l,
                          int d, int s) {
            fake_verify(w, side, c, k, m, l, d, s);
            // Index 1 is case 2. The mark is set after fake_verify has stored 0.5, so u_max and
            // case_u_max look normal and the step reports success; the scan over the individual
            // values has to find the -1.
            if (c - w->results == 1) c->side[side].u_z = -1.0;
            return 0;
        }
    };
    Nchw_Calc_Seams s = fake_seams();
    s.verify_side = Mark::verify;
    Nchw_Set_Calc_Seams(&s);
    run(w, false);
    // Case 3 has 0.9, yet the error mark of case 2 wins: the overall value is -1 and case 2
    // governs.
    EXPECT_DOUBLE_EQ(w->u_max_all, -1.0);
    EXPECT_EQ(w->gov_case, 2);
}

TEST_F(Calc, FailedSectionCheckFailsTheCaseWithoutStiffness) {
    Work_Record w;
    setup(w, 2);
    w->keep_settings = 1;
    w->section_check = 1;
    w->switch_c = 0;  // no stiffness
    struct Section {
        // Reports a failure for case 2 alone. fake_verify passes both cases with 0.5, so the
        // section check is the one thing that can make case 2 govern and raise the error flag.
        static int check(Anschluss_Record *w, int, Anschluss_Case_Result *c, FILE *, int) { return c - w->results == 1; }
    };
    Nchw_Calc_Seams s = fake_seams();
    s.section_at_face = Section::check;
    Nchw_Set_Calc_Seams(&s);
    run(w, false);
    EXPECT_EQ(w->input_error, 1);
    EXPECT_EQ(w->gov_case, 2);
}

TEST_F(Calc, BatchRunWritesTheDataCheckBoxToStandardErrorAndReturns) {
    Nchw_Set_Calc_Seams(nullptr);
    struct Box {
        static int check(Anschluss_Record *, FILE *, int, int boxes) {
            // The box depends on the last argument, while the return value is an error in either
            // case. A run that asked for no boxes would thus fail the text check but still set
            // input_error.
            if (boxes) PrintMessage("Datencheck: Fehler im Anschluss");
            return 1;
        }
    };
    Nchw_Calc_Seams s = fake_seams();
    s.check_data = Box::check;
    Nchw_Set_Calc_Seams(&s);
    Work_Record w;
    setup(w, 1);
    // Leaves the headless test mode, in which boxes are logged, so that the message takes the way
    // of a batch run.
    plat::headless::end_test();
    // Empties what is already buffered, so that earlier output does not land in the temporary
    // file.
    fflush(stderr);
    // mkstemp writes the final name into this buffer, so it has to be a writable array and not a
    // pointer to a literal.
    char path[] = "/tmp/nchw_stderr_XXXXXX";
    const int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    // Redirects at descriptor level, which catches the message whichever stream or call writes it.
    // The saved duplicate is what brings the real standard error back.
    const int saved = dup(2);
    dup2(fd, 2);
    run(w, false);
    // Flushes while descriptor 2 still points to the file; after the switch back, buffered text
    // would go to the real standard error and be missing below.
    fflush(stderr);
    dup2(saved, 2);
    close(saved);
    std::string err;
    // Opened anew by name, so reading starts at the beginning; fd shares its offset with the
    // redirected descriptor, which stands behind the written text.
    if (FILE *in = std::fopen(path, "r")) {
        char buf[512];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, in)) > 0) err.append(buf, n);
        std::fclose(in);
    }
    close(fd);
    unlink(path);
    EXPECT_TRUE(has(err, "Datencheck: Fehler im Anschluss")) << err;
    EXPECT_EQ(w->input_error, 1);
    // headless with no scripted answer the box is logged and the run does not wait
    plat::headless::begin_test(0);
    run(w, false);
    EXPECT_FALSE(plat::headless::boxes().empty());
    plat::headless::end_test();
}

// A tension strap computes its side as welded: the column stiffener levels move by the end plate
// the welded model lacks (the first by t_p tan alpha_b, the second by t_p (tan alpha_b - tan
// alpha_v)) for the side's steps and the strap check, and come back exactly afterwards.
namespace {
struct Levels {
    double first, second;
    int type;
};
// One entry per step that looked at the record, so its size also tells which steps ran.
std::vector<Levels> g_levels;
void remember_levels(const Anschluss_Record *w) {
    g_levels.push_back({w->geometry.column.column_derived, w->geometry.column.stiffener_distance,
                        w->geometry.right.connection_type});
}
int levels_design(Anschluss_Record *w, int, Anschluss_Case_Result *, int, FILE *, int, int, int, int) {
    remember_levels(w);
    return 0;
}
int levels_strap(Anschluss_Record *w, int, Anschluss_Case_Result *, FILE *, int) {
    remember_levels(w);
    return 0;
}
// The real data check derives the side flags and the stiffener levels of the working copy.
int derive_levels(Anschluss_Record *w, FILE *, int, int) {
    // Runs on the working copy before the side's steps, so the levels they see are derived from
    // this test's geometry. The result of the check is not passed on.
    Anschluss_Check_Data(&w->geometry, 0, nullptr, 0, 0);
    return 0;
}
}  // namespace

TEST_F(Calc, TensionStrapShiftsTheStiffenerLevelsForItsSide) {
    Nchw_Calc_Seams s = fake_seams();
    s.design_values = levels_design;
    s.tension_strap = levels_strap;
    s.check_data = derive_levels;
    Nchw_Set_Calc_Seams(&s);
    for (int strap : {1, 0}) {
        // unused
        SCOPED_TRACE(strap);
        g_levels.clear();
        Work_Record w;
        setup(w, 1);
        w->keep_settings = 1;
        Anschluss_Geometry &g = w->geometry;
        g.kind = ANSCHLUSS_KIND_FRAME;
        g.sub_kind = 1;
        g.strap_present = strap;
        Anschluss_Side &S = g.right;
        S.connection_type = ANSCHLUSS_END_PLATE;
        S.end_plate.t = 20;
        // Beam angle 10 and haunch angle 20 degrees differ on purpose: with equal angles the
        // second shift would be zero and its check would prove nothing.
        S.beam_angle = 10, S.haunch_angle = 20, S.haunch_length = 500;
        S.beam.origin = PROFILE_ORIGIN_PARAMETRIC;
        S.beam.type = PROFILE_I;
        S.beam.h = 300, S.beam.t_w = 8, S.beam.b_o = S.beam.b_u = 150, S.beam.t_o = S.beam.t_u = 12;
        S.beam.rolled = 0;
        S.haunch_flange_width = 150, S.haunch_flange_thickness = 10, S.haunch_web_thickness = 8;
        run(w, false);
        const Anschluss_Record *W = Nchw_Work_Copy();
        const Anschluss_Side &R = W->geometry.right;
        const double first = W->geometry.column.column_derived, second = W->geometry.column.stiffener_distance;
        // With a strap both the design step and the strap check leave an entry; without one the
        // strap check is not called.
        ASSERT_EQ(g_levels.size(), strap ? 2u : 1u);
        // During the steps the side counts as welded, as the entries below show; here the end
        // plate has to be back.
        EXPECT_EQ(R.connection_type, ANSCHLUSS_END_PLATE);
        if (!strap) {
            // Exact equality, since nothing may be added and taken away again when there is no
            // strap.
            EXPECT_EQ(g_levels[0].first, first);
            EXPECT_EQ(g_levels[0].second, second);
            continue;
        }
        ASSERT_TRUE(R.inclined && R.haunched);
        const double tan_b = R.inclined ? std::tan(R.beam_angle * kRadPerDeg) : 0.0;
        // With t_p = 20, tan 10° = 0.1763 and tan 20° = 0.3640 the first shift is 3.53 mm and the
        // second 20 * (0.1763 - 0.3640) = -3.75 mm. The first is subtracted and the second added,
        // so both levels end up lower.
        const double shift_1 = R.inclined ? 20 * tan_b : 0.0;
        const double shift_2 = R.haunched ? 20 * (tan_b - std::tan(R.haunch_angle * kRadPerDeg)) : 0.0;
        for (const Levels &l : g_levels) {
            EXPECT_EQ(l.type, ANSCHLUSS_WELDED);
            EXPECT_NEAR(l.first, first - shift_1, 1e-9);
            EXPECT_NEAR(l.second, second + shift_2, 1e-9);
        }
    }
}

// The applications 153 and 154 transform the forces into the model of their frame corners and
// T-connections in place of the data check; a failed transformation is an input error.
namespace {
int g_transformed = 0;
// The comma operator counts the call and then returns 1, so each call is a failed transformation.
int failing_transform(const Anschluss_Record *, Anschluss_Record *, FILE *, int) { return ++g_transformed, 1; }
}  // namespace

TEST_F(Calc, ModelTransformationTakesThePlaceOfTheDataCheck) {
    Nchw_Calc_Seams s = fake_seams();
    s.transform_to_model = failing_transform;
    Nchw_Set_Calc_Seams(&s);
    // The column transformed serves as the expected number of calls and as the expected error
    // flag. Application and kind both matter: 154 transforms a head but not a bracket, and 181
    // does not transform a frame.
    const struct {
        int app, kind, transformed;
    } rows[] = {{153, ANSCHLUSS_KIND_FRAME, 1}, {154, ANSCHLUSS_KIND_HEAD, 1}, {154, ANSCHLUSS_KIND_BRACKET, 0},
                {181, ANSCHLUSS_KIND_FRAME, 0}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.app * 10 + row.kind);
        CurOb_Set_Application_Number(row.app);
        g_transformed = 0;
        f.verified = 0;
        Work_Record w;
        setup(w, 1);
        w->keep_settings = 1;
        w->geometry.kind = row.kind;
        const std::string text = run(w);
        EXPECT_EQ(g_transformed, row.transformed);
        // fake_check answers 0 in this test, so an input error can come from the transformation
        // alone.
        EXPECT_EQ(w->input_error, row.transformed);
        EXPECT_EQ(has(text, "Fehler in den Eingabedaten  ê  Nachweise werden nicht geführt !!"), row.transformed != 0);
    }
}

// The result table of a cover-plate splice is the table of its cover plates.
namespace {
int g_cover_tables = 0, g_tables = 0;
void cover_table(const Anschluss_Record *, FILE *) { ++g_cover_tables; }
void counted_table(const Anschluss_Record *, FILE *, const char *) { ++g_tables; }
int passing_cover_plates(Anschluss_Record *, int, Anschluss_Case_Result *, FILE *, int) { return 0; }
}  // namespace

TEST_F(Calc, CoverPlateSpliceWritesItsOwnTable) {
    Nchw_Calc_Seams s = fake_seams();
    s.print_cover_plate_table = cover_table;
    s.print_result_table = counted_table;
    s.cover_plates = passing_cover_plates;
    Nchw_Set_Calc_Seams(&s);
    for (int type : {ANSCHLUSS_COVER_PLATES, ANSCHLUSS_END_PLATE}) {
        SCOPED_TRACE(type);
        g_cover_tables = g_tables = 0;
        Work_Record w;
        // Two cases and, through detail 3, a repeated one: the expected count of 1 shows that the
        // table is written once per run and not per case.
        setup(w, 2);
        w->keep_settings = 1;
        w->geometry.kind = ANSCHLUSS_KIND_SPLICE;
        w->geometry.right.connection_type = type;
        w->print.result_detail = 3;
        run(w);
        // Both counters are checked for both types, so printing the two tables together would fail
        // as well as printing the wrong one.
        EXPECT_EQ(g_cover_tables, type == ANSCHLUSS_COVER_PLATES ? 1 : 0);
        EXPECT_EQ(g_tables, type == ANSCHLUSS_COVER_PLATES ? 0 : 1);
    }
}

// The program's own entry for the cover-plate table is the splice utilisation table, and the
// cover-plate branch reaches it with the plates' utilisation of each case.
namespace {
int plates_at_half(Anschluss_Record *, int, Anschluss_Case_Result *c, FILE *, int) {
    // The splice value is the plates' own utilisation, case_u_max the one the case is judged by;
    // the step has to set both because no side verification follows to fill them.
    c->side[0].splice.u_max = 0.5;
    c->case_u_max = 0.5;
    return 0;
}
}  // namespace

TEST_F(Calc, CoverPlateBranchReachesTheSpliceTable) {
    EXPECT_TRUE(Nchw_Default_Calc_Seams().print_cover_plate_table != nullptr);
    Nchw_Calc_Seams s = fake_seams();
    // Takes the program's real table function into an otherwise faked set, so the listing shows
    // what the cover-plate branch prints in earnest.
    s.print_cover_plate_table = Nchw_Default_Calc_Seams().print_cover_plate_table;
    s.cover_plates = plates_at_half;
    Nchw_Set_Calc_Seams(&s);
    Work_Record w;
    setup(w, 2);
    w->keep_settings = 1;
    w->geometry.kind = ANSCHLUSS_KIND_SPLICE;
    w->geometry.right.connection_type = ANSCHLUSS_COVER_PLATES;
    w->print.result_detail = 3;
    const std::string text = run(w);
    EXPECT_TRUE(has(text, "Ausnutzungen")) << text;
    EXPECT_TRUE(has(text, "#SHOWTABLE")) << text;
    EXPECT_TRUE(has(text, "U: Ausnutzung der Verbindung")) << text;
}

namespace {
// A side flow that leaves joint resistances and a component value in the working copy.
int resistances_verify(Anschluss_Record *w, int side, Anschluss_Case_Result *c, int sub, const char *t, FILE *l,
                       int level, int sketch) {
    Anschluss_Side_Result &s = c->side[side];
    // The moment is far larger as a number than the forces: a limit by the smallest group value
    // would turn 120e6 into 300e3, which the check on the caller's record would notice.
    s.m_j_rd = 120e6;  // N mm
    s.n_j_t_rd = 300e3, s.n_j_c_rd = 800e3, s.v_j_rd = 376.32e3;  // N
    s.components.gk1_v_wp_rd = 387.63e3;
    // The fake then adds utilisation and stiffness and leaves the resistances alone, so the case
    // counts as passed.
    return fake_verify(w, side, c, sub, t, l, level, sketch);
}
}  // namespace

// The caller's record gets the joint resistances as computed: M_j,Rd is not limited by the axial
// and shear resistances of its group (forces, not moments), and the component part stays as
// allocated.
TEST_F(Calc, JointResistancesGoBackAsComputed) {
    Nchw_Calc_Seams s = fake_seams();
    s.verify_side = resistances_verify;
    Nchw_Set_Calc_Seams(&s);
    Work_Record w;
    setup(w, 2);
    run(w, false);
    // Stops here if no results came back, as the loop would otherwise read through a null pointer.
    ASSERT_NE(w->results, nullptr);
    for (int i = 0; i < 2; ++i) {
        const Anschluss_Side_Result &r = w->results[i].side[0];
        EXPECT_DOUBLE_EQ(r.m_j_rd, 120e6) << i;
        EXPECT_DOUBLE_EQ(r.n_j_t_rd, 300e3);
        EXPECT_DOUBLE_EQ(r.v_j_rd, 376.32e3);
        EXPECT_EQ(r.components.gk1_v_wp_rd, 0) << "the component part is not copied";
    }
}

// The literature under "Vorschriften": the bearing maker's documents for a splice whose end-plate
// side bears on a separation layer, the design book on joints for a splice with an end plate under
// the M-N-V interaction; neither for other kinds, welded sides or with the rules switched off.
TEST_F(Calc, RulesChapterNamesTheLayerAndTheMnvLiterature) {
    // The expected texts include their line breaks and indents, so a changed wrap in the printed
    // literature fails the test too.
    const std::string layer = " Calenberg Ingenieure GmbH: Kerncompactlager als thermische Trennschicht,\n"
                              "   allgemeine bauaufsichtliche Zulassung als Baulager und Planungsunterlagen\n";
    const std::string book = " Jaspart, J.-P.; Weynand, K.: Design of Joints in Steel and Composite Structures,\n"
                             "   ECCS Eurocode Design Manuals, Ernst & Sohn, 2016\n";
    struct Row {
        const char *what;
        int kind, sides, right_type, right_layer, left_type, left_layer, mnv, rules;
        bool layer, book;
    };
    // Each row that expects nothing still sets the layer and the interaction, so it is the welded
    // type, the kind or the rules switch that suppresses the entries. Layer types 1 and 2 both
    // count, and one on the left side is enough.
    const Row rows[] = {
        {"splice, end plate on a layer", ANSCHLUSS_KIND_SPLICE, ANSCHLUSS_SIDES_RIGHT, ANSCHLUSS_END_PLATE, 1, 0, 0, 0, 1, true, false},
        {"splice, end plate, M-N-V", ANSCHLUSS_KIND_SPLICE, ANSCHLUSS_SIDES_RIGHT, ANSCHLUSS_END_PLATE, 0, 0, 0, 1, 1, false, true},
        {"splice, both", ANSCHLUSS_KIND_SPLICE, ANSCHLUSS_SIDES_RIGHT, ANSCHLUSS_END_PLATE, 2, 0, 0, 1, 1, true, true},
        {"splice, layer on the left end plate", ANSCHLUSS_KIND_SPLICE, ANSCHLUSS_SIDES_BOTH, ANSCHLUSS_WELDED, 0,
         ANSCHLUSS_END_PLATE, 1, 0, 1, true, false},
        {"splice, welded sides", ANSCHLUSS_KIND_SPLICE, ANSCHLUSS_SIDES_RIGHT, ANSCHLUSS_WELDED, 1, 0, 0, 1, 1, false, false},
        {"bracket, end plate on a layer, M-N-V", ANSCHLUSS_KIND_BRACKET, ANSCHLUSS_SIDES_RIGHT, ANSCHLUSS_END_PLATE, 1, 0, 0, 1,
         1, false, false},
        {"rules off", ANSCHLUSS_KIND_SPLICE, ANSCHLUSS_SIDES_RIGHT, ANSCHLUSS_END_PLATE, 1, 0, 0, 1, 0, false, false},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.what);
        Work_Record w;
        setup(w, 1, r.sides);
        w->geometry.kind = r.kind;
        w->geometry.right.connection_type = r.right_type;
        w->geometry.right.layer_type = r.right_layer;
        w->geometry.left.connection_type = r.left_type;
        w->geometry.left.layer_type = r.left_layer;
        w->geometry.mnv_interaction = r.mnv;
        // Has to come after setup, which switches the rules off.
        w->print.rules = r.rules;
        const std::string text = run(w);
        EXPECT_EQ(has(text, "Vorschriften"), r.rules == 1);
        EXPECT_EQ(has(text, layer), r.layer) << text;
        EXPECT_EQ(has(text, book), r.book) << text;
    }
}

}  // namespace BRACKET_TEST_FILE_ID
