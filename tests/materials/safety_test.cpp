// Partial safety factors: annex defaults, refresh by code kind, comparison tolerance, file record
// versions and the report lines.
#include <gtest/gtest.h>

#include <cstring>

#include "annex_set.h"
#include "plat_headless.h"
#include "records_test_util.h"
#include "safety.h"

namespace BRACKET_TEST_FILE_ID {

using records_test::capture;
using records_test::cp;
using records_test::read_from;

namespace {

// The kind and the standardised flag have to be in place before the refresh, because it chooses
// the factors by both; after Safety_Clear alone the annex values would not be requested.
Safety_Factor_Set standard_set(int kind)
{
    Safety_Factor_Set s;
    Safety_Clear(&s);
    s.code_kind = kind;
    s.standardised = 1;
    Safety_Update_From_Annex(&s);
    return s;
}

TEST(Safety, StandardisedSteelSetHasTheAnnexDefaults)
{
    // Recommended values of EN 1993-1-1, -1-2, -1-8 and -6.
    Safety_Factor_Set s = standard_set(SAFETY_CODE_EC3);
    // Listed by array index. The last two entries, 1.1 each, belong to M7 and, at index 8, to
    // M3,ser.
    const double expected[9] = {1.0, 1.0, 1.25, 1.25, 1.0, 1.0, 1.0, 1.1, 1.1};
    for (int i = 0; i < 9; ++i) EXPECT_DOUBLE_EQ(s.gamma[i], expected[i]) << i;
    EXPECT_DOUBLE_EQ(s.gamma_M_ser, 1.0);
    EXPECT_DOUBLE_EQ(s.gamma_M_fi, 1.0);
}

TEST(Safety, UpdateByCodeKind)
{
    // Aluminium: M0 and M1 from the EN 1999 block (1.1), the other seven kept; M,ser and M,fi
    // always from the EN 1993 block.
    Safety_Factor_Set al;
    Safety_Clear(&al);
    al.code_kind = SAFETY_CODE_EC9;
    al.standardised = 1;
    // 7.0 is no annex value, so a factor that still holds it afterwards was clearly not written by
    // the refresh.
    for (double &g : al.gamma) g = 7.0;
    Safety_Update_From_Annex(&al);
    EXPECT_DOUBLE_EQ(al.gamma[SAFETY_M0], 1.1);
    EXPECT_DOUBLE_EQ(al.gamma[SAFETY_M1], 1.1);
    for (int i = 2; i < 9; ++i) EXPECT_DOUBLE_EQ(al.gamma[i], 7.0) << i;
    EXPECT_DOUBLE_EQ(al.gamma_M_ser, 1.0);
    EXPECT_DOUBLE_EQ(al.gamma_M_fi, 1.0);

    // Another kind: all nine to 0.
    Safety_Factor_Set other = al;
    other.code_kind = 5;
    Safety_Update_From_Annex(&other);
    // The copy came in with 1.1 and 7.0, so zeros everywhere prove that each of the nine factors
    // was written and not just skipped.
    for (double g : other.gamma) EXPECT_EQ(g, 0.0);

    // User values survive the refresh.
    Safety_Factor_Set user = al;
    user.standardised = 0;
    Safety_Update_From_Annex(&user);
    EXPECT_DOUBLE_EQ(user.gamma[SAFETY_M2], 7.0);
}

TEST(Safety, EqualsTolerance)
{
    Safety_Factor_Set a = standard_set(SAFETY_CODE_EC3), b = a;
    // The code kind does not take part in the comparison, so sets of different kinds with the same
    // factors count as equal.
    b.code_kind = 2;
    EXPECT_EQ(Safety_Equals(&a, &b), 1);
    // A difference of 0.01 still counts as equal, 0.011 does not. In doubles 1.26 - 1.25 comes out
    // slightly above 0.01, so a plain comparison with 0.01 would already refuse this pair.
    b.gamma[SAFETY_M2] = 1.26;
    EXPECT_EQ(Safety_Equals(&a, &b), 1);
    b.gamma[SAFETY_M2] = 1.261;
    EXPECT_EQ(Safety_Equals(&a, &b), 0);
    // Starting again from a leaves gamma_M_fi as the only difference, 1.011 against 1.0, which
    // shows that it is compared as well.
    b = a;
    b.gamma_M_fi = 1.011;
    EXPECT_EQ(Safety_Equals(&a, &b), 0);
    EXPECT_EQ(Safety_Equals(&a, nullptr), 0);
}

TEST(Safety, RoundTripKeepsEveryStoredField)
{
    Safety_Factor_Set s;
    Safety_Clear(&s);
    s.standardised = 0;
    // The nine factors run from 1.00 to 1.40 in steps of 0.05, so two of them exchanged in writing
    // or reading would be noticed.
    for (int i = 0; i < 9; ++i) s.gamma[i] = 1.0 + 0.05 * i;
    s.gamma_M_ser = 1.05;
    s.gamma_M_fi = 0.95;
    s.code_kind = 2;
    std::string text = capture([&](FILE *f) { EXPECT_EQ(Safety_Write(f, &s), 0); });
    // The record starts with its version, 3, followed by the standardised flag, each on its own
    // line.
    EXPECT_EQ(text.substr(0, 6), " 3\n 0\n");
    Safety_Factor_Set r;
    Safety_Clear(&r);
    r.code_kind = 2;   // the owner's kind: not stored
    ASSERT_EQ(read_from(text, [&](FILE *f) { return Safety_Read(f, &r); }), 0);
    // Comparing bytes covers every member, including ones added later. It works because both
    // records start from Safety_Clear and because the kind, which the file does not hold, was set
    // by hand.
    EXPECT_EQ(std::memcmp(&r, &s, sizeof s), 0);
}

TEST(Safety, OlderVersionsLeaveLaterFieldsAlone)
{
    // records_safety_old.txt: a version-0 record (nine factors only) and a version-2 record (with
    // gamma_M,ser and gamma_M,fi, without the reserved value), one after the other.
    std::string text = records_test::fixture("records_safety_old.txt");
    ASSERT_FALSE(text.empty());
    FILE *f = std::tmpfile();
    std::fputs(text.c_str(), f);
    std::rewind(f);
    Safety_Factor_Set v0, v2;
    Safety_Clear(&v0);
    Safety_Clear(&v2);
    // 9.0 occurs in neither record, so it shows whether the reader touched the two factors that
    // version 0 does not contain.
    v0.gamma_M_ser = v0.gamma_M_fi = 9.0;
    EXPECT_EQ(Safety_Read(f, &v0), 0);
    // The second read continues where the first stopped. If the version-0 read took one value too
    // many or too few, the version-2 record would be misread.
    EXPECT_EQ(Safety_Read(f, &v2), 0);
    std::fclose(f);
    EXPECT_EQ(v0.standardised, 1);
    EXPECT_DOUBLE_EQ(v0.gamma[SAFETY_M1], 1.1);
    EXPECT_DOUBLE_EQ(v0.gamma_M_ser, 9.0);
    EXPECT_DOUBLE_EQ(v0.gamma_M_fi, 9.0);
    EXPECT_EQ(v2.standardised, 0);
    EXPECT_DOUBLE_EQ(v2.gamma[SAFETY_M2], 1.3);
    EXPECT_DOUBLE_EQ(v2.gamma_M_ser, 1.15);
    EXPECT_DOUBLE_EQ(v2.gamma_M_fi, 0.9);

    // Versions 1 and -1 (a negative version reads in the layout of version 0).
    struct Case {
        const char *text;
        double m_ser;
    };
    // The first record has a tenth number, 1.2, which goes to gamma_M_ser; gamma_M_fi is not in it
    // and keeps 9.0. The second ends after nine factors, so both keep 9.0.
    const Case cases[] = {{" 1\n 1\n 1 1 1.25 1.25 1 1 1 1.1 1.1 1.2\n", 1.2}, {" -1\n 1\n 1 1 1.25 1.25 1 1 1 1.1 1.1\n", 9.0}};
    for (const Case &c : cases) {
        Safety_Factor_Set r;
        Safety_Clear(&r);
        r.gamma_M_ser = r.gamma_M_fi = 9.0;
        ASSERT_EQ(read_from(c.text, [&](FILE *g) { return Safety_Read(g, &r); }), 0) << c.text;
        EXPECT_DOUBLE_EQ(r.gamma_M_ser, c.m_ser) << c.text;
        EXPECT_DOUBLE_EQ(r.gamma_M_fi, 9.0) << c.text;
    }
}

TEST(Safety, NewerVersionAndBrokenRecordsAreRefused)
{
    plat::headless::begin_test(0);
    Safety_Factor_Set r;
    Safety_Clear(&r);
    // The record is complete apart from its version, so the refusal comes from the 4 alone.
    EXPECT_EQ(read_from(" 4\n 1\n 1 1 1 1 1 1 1 1 1 1 1 0\n", [&](FILE *f) { return Safety_Read(f, &r); }), 1);
    ASSERT_EQ(plat::headless::boxes().size(), 1u);
    EXPECT_EQ(plat::headless::boxes()[0].lines.at(1), cp("Die Eingabedatei ist aktueller als die Programmversion"));
    // Here the version is accepted, but the third factor is not a number; a record that breaks off
    // in this way returns 1, as does a null file.
    EXPECT_EQ(read_from(" 3\n 1\n 1 1 x\n", [&](FILE *f) { return Safety_Read(f, &r); }), 1);
    EXPECT_EQ(Safety_Read(nullptr, &r), 1);
    plat::headless::end_test();
}

TEST(Safety, PrintSelections)
{
    Safety_Factor_Set s = standard_set(SAFETY_CODE_EC3);
    std::string all = capture([&](FILE *f) { Safety_Print(&s, f, 0); });
    EXPECT_NE(all.find(cp("Beanspruchbarkeit von Querschnitten └╬\\M0╬r = 1.00")), std::string::npos);
    EXPECT_NE(all.find(cp("Vorspannung hochfester Schrauben └╬\\M7╬r = 1.10")), std::string::npos);
    EXPECT_EQ(all.find("Hohlprofilverbindungen"), std::string::npos);
    EXPECT_EQ(all.find("Sicherheitsbeiwerte"), std::string::npos);
    size_t lines = 0;
    // Each printed factor has exactly one equals sign between blanks, so counting them counts the
    // lines. Selection 0 gives ten of the eleven factors: M5 is left out and must be asked for.
    for (size_t p = 0; (p = all.find(" = ", p)) != std::string::npos; ++p) ++lines;
    EXPECT_EQ(lines, 10u);

    // The heading about own factors appears only when the set is not standardised. 0x1000 brings
    // the M5 line missing above and leaves out the M0 line.
    s.standardised = 0;
    std::string m5 = capture([&](FILE *f) { Safety_Print(&s, f, 0x1000); });
    EXPECT_NE(m5.find(cp("╬SSicherheitsbeiwerte unabhängig von den Vorgaben des Eurocodes")), std::string::npos);
    EXPECT_NE(m5.find("Hohlprofilverbindungen"), std::string::npos);
    EXPECT_EQ(m5.find("Querschnitten"), std::string::npos);
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
