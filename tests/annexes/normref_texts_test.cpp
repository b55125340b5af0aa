// Names of the standards with and without issue and edition switches, and the literature lists
// with and without the German annex.
#include "normref_texts.h"

#include "annex_active.h"
#include "normref.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace {

// Checks the display name of a standard and the list of documents quoted for it, both looked up by
// a code number. The results depend on edition switches that outlast a call, and the lists also on
// the active national annex. Each test therefore sets the switches it needs and puts them back to
// 0 for the Eurocodes and 1 for concrete, and the list test resets the annex state at both ends.
TEST(NormRefTexts, CodeNames) {
    struct Case {
        int code, issue, short_form, ec_edition, concrete;
        const char *name;
    } cases[] = {
        {13, 1, 1, 0, 1, "EC 3-1-8 (12.10)"},
        {13, 1, 1, 1, 1, "EC 3-1-8 (04.25)"},
        {12, 1, 0, 0, 1, "EN 1993-1-1 (EC 3, Hochbau, 12.10)"},
        {12, 0, 0, 0, 1, "EN 1993-1-1 (EC 3, Hochbau)"},
        {4, 0, 0, 0, 1, "EN 1992-1-1 (EC 2, Hochbau)"},
        {10, 0, 0, 0, 1, "EN 1992-1-2 (EC 2, Brandfall)"},
        {21, 0, 0, 0, 1, "EN 1992-2 (EC 2, Betonbr\x81" "cken)"},
        {0, 1, 0, 0, 1, "DIN 1045 (7.88)"},
        {1, 1, 0, 0, 1, "DIN 1045-1 (7.01) mit Ber.2 (6.05)"},
        {1, 1, 1, 0, 1, "DIN 1045-1 (7.01)"},
        {1, 1, 1, 0, 0, "DIN 1045-1 (8.08)"},
        {2, 1, 1, 0, 0, "DIN-Fb 102 (3.09)"},
        {33, 1, 1, 0, 1, "prEC 3-1-14 (9.23)"},
        {14, 1, 1, 0, 1, ""},
        {35, 1, 0, 0, 1, ""},
        {-1, 1, 0, 0, 1, ""},
    };
    for (const Case &c : cases) {
        // Both switches are set for every case, so none inherits them from the one before. Code 13
        // shows the effect: edition 0 gives "12.10", edition 1 gives "04.25".
        NormRef_Set_EC_Edition(c.ec_edition);
        NormRef_Set_Concrete_Edition(c.concrete);
        EXPECT_STREQ(NormRef_Code_Name(c.code, c.issue, c.short_form), c.name) << c.code;
    }
    NormRef_Set_EC_Edition(0);
    NormRef_Set_Concrete_Edition(1);
}

TEST(NormRefTexts, LiteratureLists) {
    unsetenv("DRAM");
    unsetenv("DATA");
    const char *lines[NORMREF_LINES];
    Nad_Test_Reset();
    Nad_Set_Active_By_Name("EC-Standardparameter");
    ASSERT_EQ(NormRef_Literature_List(12, lines), 4);
    EXPECT_STREQ(lines[0], "EN 1993-1-1, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -");
    EXPECT_STREQ(lines[3], "  EN 1993-1-1/A1, Erg\x84nzungen zur EN 1993-1-1, Ausgabe Juli 2014");
    // the German annex in force (its shipped file read) lists its documents
    setenv("DATA", (std::string(BRACKET_SOURCE_DIR) + "/data").c_str(), 1);
    // DATA is needed only while the annex is being activated. It is unset straight afterwards, and
    // the lists below still contain the German documents.
    Nad_Set_Active_By_Name("Deutschland");
    unsetenv("DATA");
    ASSERT_EQ(NormRef_Literature_List(12, lines), 5);
    EXPECT_STREQ(lines[4], "EN 1993-1-1/NA, Nationaler Anhang zur EN 1993-1-1, Ausgabe Oktober 2022");
    NormRef_Set_EC_Edition(1);
    ASSERT_EQ(NormRef_Literature_List(13, lines), 3);
    EXPECT_STREQ(lines[1], "  Teil 1-8: Bemessung von Anschl\x81ssen;  Deutsche Fassung EN 1993-1-8:2024, Ausgabe April 2025");
    EXPECT_STREQ(lines[2], "EN 1993-1-8/NA, Nationaler Anhang zur EN 1993-1-8, Ausgabe April 2026");
    NormRef_Set_EC_Edition(0);
    // A list can hold one empty line, as for code 36, or no line at all, as for codes 6 and 7.
    ASSERT_EQ(NormRef_Literature_List(36, lines), 1);
    EXPECT_STREQ(lines[0], "");
    EXPECT_EQ(NormRef_Literature_List(6, lines), 0);
    EXPECT_EQ(NormRef_Literature_List(7, lines), 0);
    // every code fits its lines whole
    for (int code = 0; code <= 35; ++code) {
        int n = NormRef_Literature_List(code, lines);
        // A text cut off to fit NORMREF_LINE_LEN bytes would have LEN - 1 characters, so staying
        // below that shows nothing was lost.
        for (int i = 0; i < n; ++i) EXPECT_LT(std::strlen(lines[i]), size_t{NORMREF_LINE_LEN - 1}) << code;
    }
    EXPECT_EQ(NormRef_Literature_List(24, lines), 3);
    EXPECT_STREQ(lines[0], "EN 1993-1-5, Eurocode 3: Bemessung und Konstruktion von Stahlbauten - Teil 1-5: "
                           "Plattenf\x94rmige Bauteile;");
    Nad_Test_Reset();
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
