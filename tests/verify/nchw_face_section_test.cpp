// Section check at the connection faces with a stand-in section check that returns chosen result
// words and utilisations: failures, the merged column pair, rounding to 1, labels and skipping.
#include "nchw_face_section.h"

#include "anschluss_results.h"
#include "anschluss_work_record.h"
#include "olist_listing.h"
#include "mat_record.h"
#include "plat_cp850.h"
#include "profile_record.h"
#include "rec_version.h"
#include "stress_checks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

using test_support::Work_Record;

namespace {

// What the stand-in answers, call by call, and what it was asked.
struct Answer {
    int word;
    double u_max, u, u_ct;
};
// File-level state, because the hook is a plain function and can carry no data of its own. Each
// new Face_Case resets all three variables, so a case must be run and its counters read before the
// next one is built.
std::vector<Answer> answers;
std::vector<double> asked_v;
size_t next_answer = 0;

// Answers calls strictly in order, whatever section or forces it is handed. Of the inputs it
// records V_z alone, and the remaining output pointers are left unwritten.
int fake_check(const Profile_Record *, double, int, int, int, int, double, double, double, double, double V_z,
               double, double, double, double *U, double *U_sigma, double *U_ct, double *, double *, double *,
               double *, double *, FILE *, int) {
    asked_v.push_back(V_z);
    // Past the end of the script a call passes with 0.5, 0.5 and 0.2, so Face_Case c({}) means
    // that every check succeeds.
    const Answer a = next_answer < answers.size() ? answers[next_answer] : Answer{STRESS_CHECKED, 0.5, 0.5, 0.2};
    // Counts calls beyond the script too, which lets the tests compare it with the number of
    // members checked.
    ++next_answer;
    *U = a.u_max, *U_sigma = a.u, *U_ct = a.u_ct;
    return a.word;
}

struct Face_Case {
    Work_Record r;
    // Initialised before the constructor body replaces the hook; saving it inside the body after
    // that assignment would lose the original.
    Nchw_Section_Check_Fn saved = Nchw_Section_Check_Hook;
    explicit Face_Case(std::vector<Answer> a) {
        answers = std::move(a);
        asked_v.clear();
        next_answer = 0;
        Nchw_Section_Check_Hook = fake_check;
        r->geometry.kind = ANSCHLUSS_KIND_BRACKET;
        r->geometry.sides = ANSCHLUSS_SIDES_RIGHT;
        r->calc_method = 1;
        r->summary_switch = 1;  // verification flag
        r->switch_o = 1;        // column checks
        r.zero_results();
        // Forces are in N and N mm. Column below, column above and beam all carry load, so a full
        // run asks for three checks in that order, and scripted answers line up with it.
        s().n_c = 100e3, s().m_c = 50e6, s().v_c1 = 20e3;
        s().n_c2 = 80e3, s().m_c2 = 40e6, s().v_c2 = 15e3;
        s().n_d = 10e3, s().m_d_conn = 60e6, s().v_d = 100e3;
    }
    ~Face_Case() { Nchw_Section_Check_Hook = saved; }
    Anschluss_Side_Result &s() { return r->results[0].side[0]; }
    int run(FILE *list = nullptr, int level = 2) {
        return Nchw_Section_Resistance_At_Face(r.get(), 0, &r->results[0], list, level);
    }
    // The list must be written before its text is read. It is converted from CP850 because the
    // expected strings with umlauts are UTF-8.
    std::string listed(int *rc, int level = 2) {
        test_support::Listing l;
        *rc = run(l.f, level);
        return plat::cp850_to_utf8(l.text());
    }
};

const int OK = STRESS_CHECKED;

}  // namespace

TEST(NchwFaceSection, ResultWordsDecideFailure) {
    const struct {
        int word;
        int rc;
        const char *line;  // expected in the list, or null for none of this check's own lines
    } cases[] = {
        {0, 1, "Der Nachweis kann nicht geführt werden"},
        {STRESS_GRADE_MISMATCH, 1, "Für diese Stahlgüte kann der Nachweis nicht geführt werden"},
        {OK | STRESS_NOT_VERIFIABLE, 1, nullptr},
        {OK | STRESS_PLASTIC_NOT_POSSIBLE, 0, nullptr},
        {OK, 0, nullptr},  // method 1 without 0x4000: a successful plastic check
    };
    for (const auto &t : cases) {
        Face_Case c({{OK, 0.5, 0.5, 0.1}, {OK, 0.5, 0.5, 0.1}, {t.word, 0.7, 0.7, 0.3}});
        int rc = -1;
        const std::string text = c.listed(&rc);
        EXPECT_EQ(rc, t.rc) << t.word;
        if (t.rc) {
            EXPECT_EQ(c.s().u_max, -1.0) << t.word;
            EXPECT_EQ(c.r->results[0].case_u_max, -1.0) << t.word;
        } else {
            EXPECT_DOUBLE_EQ(c.s().u_sigma_b, 0.7) << t.word;
            EXPECT_DOUBLE_EQ(c.s().u_max, 0.7) << t.word;
        }
        // rfind with position 0 tests for a prefix. Each message is compared in both directions,
        // so an unexpected line fails the test just as a missing one does.
        EXPECT_EQ(text.find("Der Nachweis kann nicht") != std::string::npos,
                  t.line && std::string(t.line).rfind("Der", 0) == 0) << t.word;
        EXPECT_EQ(text.find("Für diese Stahlgüte") != std::string::npos,
                  t.line && std::string(t.line).rfind("Für", 0) == 0) << t.word;
    }
}

TEST(NchwFaceSection, ColumnPairTakesTheLargerOfBelowAndAbove) {
    // Both orders are tried, so 0.9 must win whether it comes from below or above. The third
    // output is 0.3 in both runs, even when the column with 0.1 there has the larger utilisation.
    for (auto pair : {std::pair<double, double>{0.8, 0.9}, {0.9, 0.8}}) {
        Face_Case c({{OK, pair.first, pair.first, 0.1}, {OK, pair.second, pair.second, 0.3}, {OK, 0.5, 0.5, 0.2}});
        EXPECT_EQ(c.run(), 0);
        EXPECT_DOUBLE_EQ(c.s().u_sigma_c, 0.9);
        EXPECT_DOUBLE_EQ(c.s().u_sigma_c2, 0.3);
        EXPECT_DOUBLE_EQ(c.s().u_max, 0.9);
        EXPECT_DOUBLE_EQ(c.r->results[0].case_u_max, 0.9);
    }
}

TEST(NchwFaceSection, UtilisationJustAboveOneRoundsOnlyWhenTheCheckPasses) {
    Face_Case a({{OK, 0.5, 0.5, 0.1}, {OK, 0.5, 0.5, 0.1}, {OK, 1.0, 1.0005, 0.1}});
    a.run();
    EXPECT_EQ(a.s().u_sigma_b, 1.0);
    Face_Case b({{OK, 0.5, 0.5, 0.1}, {OK, 0.5, 0.5, 0.1}, {OK, 1.001, 1.0005, 0.1}});
    b.run();
    EXPECT_EQ(b.s().u_sigma_b, 1.0005);
}

TEST(NchwFaceSection, FailedColumnBelowSkipsTheColumnAboveButNotTheBeam) {
    // The second answer is meant for the beam. Were the column above still checked, it would use
    // up the 0.6 and the beam would get the default 0.5.
    Face_Case c({{0, 0, 0, 0}, {OK, 0.6, 0.6, 0.1}});
    int rc = -1;
    const std::string text = c.listed(&rc);
    EXPECT_EQ(rc, 1);
    EXPECT_EQ(c.s().u_max, -1.0);
    EXPECT_NE(text.find("Stütze unten"), std::string::npos);
    EXPECT_EQ(text.find("Stütze oben"), std::string::npos);
    EXPECT_NE(text.find("Träger"), std::string::npos);
    EXPECT_EQ(next_answer, 2u);                  // column below and beam
    EXPECT_DOUBLE_EQ(c.s().u_sigma_b, 0.6);      // the beam still stores its result
}

TEST(NchwFaceSection, MembersBelowTheZeroLimitsAreSkipped) {
    Face_Case c({});
    // Small but not zero: 5 N, 50 N mm and 5 N count as no load. The skipped member gets no label
    // and does not make the run fail.
    c.s().n_c2 = 5, c.s().m_c2 = 50, c.s().v_c2 = 5;
    int rc = -1;
    const std::string text = c.listed(&rc);
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(text.find("Stütze oben"), std::string::npos);
    EXPECT_EQ(text.find("Der Nachweis kann nicht"), std::string::npos);
    EXPECT_EQ(next_answer, 2u);
}

TEST(NchwFaceSection, SignsAndLabels) {
    Face_Case c({});
    int rc = -1;
    const std::string text = c.listed(&rc);
    ASSERT_EQ(asked_v.size(), 3u);
    // The stored 20e3 N arrives as -20.0, so the shear is passed in kN and turned round for this
    // member alone.
    EXPECT_DOUBLE_EQ(asked_v[0], -20.0);  // column below passes -V_c
    EXPECT_DOUBLE_EQ(asked_v[1], 15.0);   // column above keeps its sign
    EXPECT_DOUBLE_EQ(asked_v[2], 100.0);
    EXPECT_NE(text.find("Querschnittstragfähigkeit im Anschnitt"), std::string::npos);

    // A splice checks the beam alone, without a label.
    Face_Case s({});
    // The column forces set by the fixture are still there; the splice kind alone reduces the
    // three checks to one.
    s.r->geometry.kind = ANSCHLUSS_KIND_SPLICE;
    const std::string alone = s.listed(&rc);
    EXPECT_EQ(next_answer, 1u);
    EXPECT_EQ(alone.find("Träger\n"), std::string::npos);
    EXPECT_EQ(alone.find("Stütze"), std::string::npos);

    // Level 0 ends the labels with a colon.
    Face_Case z({});
    const std::string short_text = z.listed(&rc, 0);
    EXPECT_NE(short_text.find("Stütze unten:\n"), std::string::npos);
}

TEST(NchwFaceSection, WithoutVerificationFlagUtilisationsAreZero) {
    Face_Case c({{OK, 0.8, 0.8, 0.1}, {OK, 0.9, 0.9, 0.1}, {OK, 0.7, 0.7, 0.1}});
    // With the flag cleared the run still returns 0, but the scripted 0.8, 0.9 and 0.7 do not
    // reach the results.
    c.r->summary_switch = 0;
    EXPECT_EQ(c.run(), 0);
    EXPECT_EQ(c.s().u_sigma_c, 0.0);
    EXPECT_EQ(c.s().u_sigma_b, 0.0);
    EXPECT_EQ(c.s().u_max, 0.0);
}

TEST(NchwFaceSection, NoForcesWritesTheHeadingOnly) {
    Face_Case c({});
    Anschluss_Side_Result &s = c.s();
    s.n_c = s.m_c = s.v_c1 = s.n_c2 = s.m_c2 = s.v_c2 = s.n_d = s.m_d_conn = s.v_d = 0;
    int rc = -1;
    const std::string text = c.listed(&rc);
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(next_answer, 0u);
    EXPECT_NE(text.find("Querschnittstragfähigkeit im Anschnitt"), std::string::npos);
}

// A welded HE 280 A-shaped bracket beam at an HE 280 A-shaped column through the real section check.
TEST(NchwFaceSection, BracketSideThroughTheRealSectionCheck) {
    Profile_Record I;
    Profile_Clear(&I);
    Mat_Init(&I.mat);
    I.type = PROFILE_I;
    I.h = 270, I.t_w = 8, I.b_o = I.b_u = 280, I.t_o = I.t_u = 13;
    I.rolled = 0;
    ASSERT_EQ(Profile_Build(&I, nullptr, 0, ""), 0);
    Face_Case c({});
    Nchw_Section_Check_Hook = Stress_Elastic_Check;
    c.r->geometry.column.section = I;
    c.s().side_model.face_section = I;
    // Without forces the column above is skipped, so its label must be missing below.
    c.s().n_c2 = c.s().m_c2 = c.s().v_c2 = 0;
    int rc = -1;
    const std::string text = c.listed(&rc);
    EXPECT_EQ(rc, 0) << text;
    EXPECT_NE(text.find("Stütze unten"), std::string::npos);
    EXPECT_EQ(text.find("Stütze oben"), std::string::npos);
    EXPECT_NE(text.find("Träger"), std::string::npos);
    EXPECT_NE(text.find(plat::cp850_to_utf8(Rec_Verdict_Ok())), std::string::npos) << text;
    EXPECT_GT(c.s().u_sigma_c, 0.0);
    EXPECT_GT(c.s().u_sigma_b, 0.0);
    // At least, not equal: the maximum of the side also covers the column, which may govern.
    EXPECT_GE(c.s().u_max, c.s().u_sigma_b);
}

}  // namespace BRACKET_TEST_FILE_ID
