// The component-module frame: the module table (versions and names), the version line of the file
// form, the resistance verdict, the partial-factor line, the row-to-stiffener distance and the
// indented fastener and plate blocks of the bolt components' echo.
#include "gk_frame.h"

#include "annex_set.h"
#include "gk_bolt_fixtures.h"
#include "gk_formulas.h"
#include "olist_listing.h"
#include "plat_cp850.h"
#include "plat_headless.h"
#include "rec_version.h"
#include "safety.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace {
namespace hl = plat::headless;
using test_support::Listing;

TEST(GkFrame, ModuleTableOfVersionsAndNames) {
    struct Row {
        int no, version;
        const char *full, *brief;
    };
    // names in code page 850 as the list reads them
    const std::string ue = "\x81", ae = "\x84", ss = "\xe1";
    const std::string full4 = "St" + ue + "tzenflansch mit Biegung";
    const std::string full7 = "Tr" + ae + "gerflansch und -steg mit Druckbeanspruchung";
    const std::string brief7 = "Tr" + ae + "gerflansch und -steg mit Druck";
    const std::string full8 = "Tr" + ae + "gersteg mit Zugbeanspruchung";
    const std::string brief8 = "Tr" + ae + "gersteg mit Zug";
    const std::string full19 = "Schwei" + ss + "naht";
    const std::string full20 = "Gevouteter Tr" + ae + "ger mit Druckbeanspruchung";
    const std::string brief20 = "Gevouteter Tr" + ae + "ger mit Druck";
    const Row rows[] = {
        {4, 19, full4.c_str(), full4.c_str()},
        {5, 18, "Stirnblech mit Biegung", "Stirnblech mit Biegung"},
        {6, 7, "Flanschwinkel mit Biegung", "Flanschwinkel mit Biegung"},
        {7, 6, full7.c_str(), brief7.c_str()},
        {8, 5, full8.c_str(), brief8.c_str()},
        {9, 5, "Blech mit Zug-, Druck- oder Schubbeanspruchung", "Blech mit Zug, Druck oder Schub"},
        {10, 6, "Schrauben mit Zugbeanspruchung", "Schrauben mit Zug"},
        {11, 9, "Schrauben mit Abscherbeanspruchung", "Schrauben mit Abscheren"},
        {12, 8, "Blech mit Lochleibungsbeanspruchung", "Blech mit Lochleibung"},
        {15, 2, "Stirnblech mit thermischer Trennschicht", "Stirnblech mit Trennschicht"},
        {19, 4, full19.c_str(), full19.c_str()},
        {20, 8, full20.c_str(), brief20.c_str()},
    };
    for (const Row &r : rows) {
        EXPECT_EQ(Gk_Record_Version(r.no), r.version) << r.no;
        EXPECT_EQ(std::string(Gk_Component_Name(r.no, 0)), r.full) << r.no;
        EXPECT_EQ(std::string(Gk_Component_Name(r.no, 1)), r.brief) << r.no;
    }
    for (int no : {0, 1, 2, 3, 13, 14, 16, 17, 18, 21}) EXPECT_EQ(Gk_Record_Version(no), 0) << no;
}

// Runs the version reader over a file holding the given text; returns its result and the
// version read, and what stays unread.
struct Version_Read {
    int result = -1, version = -99;
    std::string rest;
};
Version_Read read_version(const std::string &text, int module_version) {
    Version_Read out;
    FILE *f = fmemopen(const_cast<char *>(text.data()), text.size(), "r");
    out.result = Gk_Read_Version(f, module_version, &out.version);
    char buf[64] = {};
    size_t got = std::fread(buf, 1, sizeof buf - 1, f);
    out.rest.assign(buf, got);
    std::fclose(f);
    return out;
}

TEST(GkFrame, VersionLineRoundTripAndRefusals) {
    char *buf = nullptr;
    size_t len = 0;
    FILE *w = open_memstream(&buf, &len);
    ASSERT_EQ(Gk_Write_Version(w, 19), 0);
    std::fclose(w);
    EXPECT_EQ(std::string(buf, len), " 19\n");
    std::free(buf);
    EXPECT_EQ(Gk_Write_Version(nullptr, 19), 1);

    hl::begin_test(2);
    // same and older versions read; version 0 is read and nothing after it is touched
    Version_Read same = read_version(" 19\n 1 2.5\n", 19);
    EXPECT_EQ(same.result, 0);
    EXPECT_EQ(same.version, 19);
    Version_Read zero = read_version(" 0\n 7 7 7\n", 19);
    EXPECT_EQ(zero.result, 0);
    EXPECT_EQ(zero.version, 0);
    EXPECT_EQ(zero.rest, "\n 7 7 7\n");
    EXPECT_TRUE(hl::boxes().empty());

    // a newer file: the version notice, then failure
    hl::queue_ok();
    Version_Read newer = read_version(" 20\n 1\n", 19);
    EXPECT_EQ(newer.result, 1);
    ASSERT_EQ(hl::boxes().size(), 1u);
    EXPECT_EQ(hl::boxes()[0].call, "PrintMessage");

    // no token, no file
    EXPECT_EQ(read_version("", 19).result, 1);
    EXPECT_EQ(read_version(" x\n", 19).result, 1);
    int v = 0;
    EXPECT_EQ(Gk_Read_Version(nullptr, 19, &v), 1);
    hl::end_test();
}

TEST(GkFrame, ResistanceVerdictBands) {
    struct {
        double R;
        int result;
        const char *line;
    } cases[] = {
        {-5.0, 1, "Widerstand < 0"}, {-0.0011, 1, "Widerstand < 0"}, {-0.001, 1, "Widerstand = 0"},
        {0.0, 1, "Widerstand = 0"},  {0.00099, 1, "Widerstand = 0"}, {0.001, 0, nullptr},
        {1.0e5, 0, nullptr},
    };
    for (auto &c : cases) {
        Listing l;
        EXPECT_EQ(Gk_Resistance_Verdict(l.f, c.R), c.result) << c.R;
        EXPECT_EQ(Gk_Resistance_Verdict(nullptr, c.R), c.result) << c.R;
        const std::string text = l.text();
        if (c.line) {
            EXPECT_NE(text.find(c.line), std::string::npos) << c.R << ": " << text;
            // red marks below zero, purple marks in the band around zero
            const std::string marks = c.R < -0.001 ? Rec_Verdict_Red_Marks() : Rec_Verdict_Purple_Marks();
            EXPECT_NE(text.find(marks), std::string::npos) << c.R;
        } else {
            EXPECT_TRUE(text.empty()) << c.R << ": " << text;
        }
    }
}

TEST(GkFrame, PartialFactorLine) {
    const char *names[] = {"0", "2", "7"};
    const double values[] = {1.0, 1.25, 1.1};
    Listing a, b;
    Gk_Print_Factor_Line(a.f, 1, 3, names, values);
    Gk_Print_Factor_Line(b.f, 0, 1, names + 1, values + 1);
    const std::string ta = a.text(), tb = b.text();
    EXPECT_NE(ta.find("Materialsicherheitsbeiwerte:  "), std::string::npos) << ta;
    EXPECT_NE(ta.find("M0\xce" "r = 1.00,  "), std::string::npos) << ta;
    EXPECT_NE(ta.find("M2\xce" "r = 1.25,  "), std::string::npos) << ta;
    EXPECT_NE(ta.find("M7\xce" "r = 1.10  (genormt)"), std::string::npos) << ta;
    EXPECT_EQ(ta.find("benutzerdefiniert"), std::string::npos);
    EXPECT_NE(tb.find("M2\xce" "r = 1.25  (benutzerdefiniert)"), std::string::npos) << tb;
    EXPECT_EQ(tb.find(",  "), std::string::npos) << tb;
}

TEST(GkFrame, RowStiffenerDistance) {
    // rows at 50, 100, 200; element levels 0 (flange, face offset 10),
    // 150 (stiffener, face offset 8) and 300 (flange, offset 12); spare entry 0 behind them
    const double y[] = {50, 100, 200};
    const double L[] = {0, 150, 300, 0};
    const double o[] = {10, 8, 12, 0};
    struct {
        int i;
        double expect;
        const char *why;
    } cases[] = {
        // row 0: below 50 - 10 = 40; above 150 - 50 - 8 = 92 > spacing 50 -> 0; so 40
        {0, 40.0, "only the element below counts when a row lies in between above"},
        // row 1: below 100 - 10 = 90 > spacing 50 -> 0; above 150 - 100 - 8 = 42
        {1, 42.0, "a row in between below"},
        // row 2: below 200 - 158 = 42; above 300 - 200 - 12 = 88; min 42
        {2, 42.0, "both sides, the smaller"},
    };
    for (auto &c : cases) EXPECT_DOUBLE_EQ(Gk_Row_Stiffener_Distance(c.i, 3, y, o, 3, L), c.expect) << c.why;

    // a row less than 0.001 mm before a level
    const double y_at[] = {149.9995};
    EXPECT_EQ(Gk_Row_Stiffener_Distance(0, 1, y_at, o, 3, L), 0.0);
    // a level without an element (offset 0) on both sides
    const double o_none[] = {0, 0, 0, 0};
    EXPECT_EQ(Gk_Row_Stiffener_Distance(1, 3, y, o_none, 3, L), 0.0);
    // the element face lies beyond the row (negative distance) -> 0
    const double y_close[] = {145};
    const double L2[] = {0, 150};
    const double o2[] = {0, 8};
    EXPECT_EQ(Gk_Row_Stiffener_Distance(0, 1, y_close, o2, 1, L2), 0.0);
    // null arrays and an index out of range
    EXPECT_EQ(Gk_Row_Stiffener_Distance(3, 3, y, o, 3, L), 0.0);
    EXPECT_EQ(Gk_Row_Stiffener_Distance(0, 3, nullptr, o, 3, L), 0.0);
}

TEST(GkFrame, RowBeyondTheLastLevelReadsNoSpareEntry) {
    // arrays sized exactly k: a row at or beyond the last level must not read L[k] or o[k]
    // (the sanitizer run reports such a read from these heap arrays)
    const int k = 2;
    double *L = new double[k]{0, 150};
    double *o = new double[k]{10, 8};
    const double y[] = {100, 150, 220};
    EXPECT_EQ(Gk_Row_Stiffener_Distance(1, 3, y, o, k, L), 0.0);
    EXPECT_EQ(Gk_Row_Stiffener_Distance(2, 3, y, o, k, L), 0.0);
    EXPECT_DOUBLE_EQ(Gk_Row_Stiffener_Distance(0, 3, y, o, k, L), 42.0);
    delete[] L;
    delete[] o;
}

TEST(GkFrame, AnnexFactorsOnlyWhenStandardised) {
    Nad_EC3_Block *b = Nad_Get_EC3_Block();
    ASSERT_NE(b, nullptr);
    const Nad_EC3_Block saved = *b;
    b->ec3_1.gamma_M0 = 1.05;
    b->ec3_1.gamma_M2 = 1.3;
    b->ec3_8.gamma_M7 = 1.15;
    double g0 = 0, g2 = 0, g7 = 0;
    const int which[] = {SAFETY_M0, SAFETY_M2, SAFETY_M7};
    double *const out[] = {&g0, &g2, &g7};
    // user factors stay as they are
    EXPECT_EQ(Gk_Take_Annex_Factors(0, 3, which, out), 0);
    EXPECT_EQ(g0 + g2 + g7, 0.0);
    EXPECT_EQ(Gk_Take_Annex_Factors(1, 3, which, out), 1);
    EXPECT_DOUBLE_EQ(g0, 1.05);
    EXPECT_DOUBLE_EQ(g2, 1.3);
    EXPECT_DOUBLE_EQ(g7, 1.15);
    *b = saved;
}

TEST(GkFrame, CheckHeadingByPrintLevel) {
    struct {
        int level;
        const char *expect;
    } cases[] = {{0, ""}, {-1, ""}, {1, "Nachweis der Schraube:\n"}, {2, "\xCEHNachweis der Schraube\n"}};
    for (auto &c : cases) {
        Listing l;
        Gk_Print_Heading(l.f, c.level, "Nachweis der Schraube");
        EXPECT_NE(l.text().find(c.expect), std::string::npos) << c.level << ": " << l.text();
        if (!*c.expect) {
            EXPECT_TRUE(l.text().empty()) << c.level;
        }
    }
    Gk_Print_Heading(nullptr, 2, "x");
}

TEST(GkFrame, TokenWritesAndReads) {
    EXPECT_EQ(Gk_Put(nullptr, " %d", 1), 1);
    char *buf = nullptr;
    size_t len = 0;
    FILE *w = open_memstream(&buf, &len);
    EXPECT_EQ(Gk_Put(w, " %d %lf\n", 3, 2.5), 0);
    std::fclose(w);
    const std::string text(buf, len);
    std::free(buf);
    EXPECT_EQ(text, " 3 2.500000\n");

    FILE *r = fmemopen(const_cast<char *>(text.data()), text.size(), "r");
    int i = 0;
    double d = 0;
    int *const ints[] = {&i};
    double *const doubles[] = {&d};
    EXPECT_EQ(Gk_Get_Ints(r, 1, ints), 1);
    EXPECT_EQ(Gk_Get_Doubles(r, 1, doubles), 1);
    EXPECT_EQ(i, 3);
    EXPECT_EQ(d, 2.5);
    // nothing left to read
    EXPECT_EQ(Gk_Get_Ints(r, 1, ints), 0);
    std::fclose(r);

    for (int n : {1, 20}) EXPECT_EQ(Gk_Row_Count_Valid(n), 1) << n;
    for (int n : {0, -1, 21, 1 << 30}) EXPECT_EQ(Gk_Row_Count_Valid(n), 0) << n;
}

// The fastener and the plate of a bolt component's echo stand one step in under their headings,
// and the caller's next line is back at the outer level.
TEST(GkFrame, BoltAndPlateLinesAreIndentedUnderTheirHeadings) {
    const Fastener_Record fastener = gk_bolt_test::m24_88();
    const Plate_Record plate = gk_bolt_test::s235_plate(12);
    Listing l;
    Gk_Print_Bolt_And_Plate(l.f, &fastener, &plate, 0);
    OList_Printf(l.f, "%snext line\n", "");
    const std::string text = l.text();
    const struct {
        const char *first, *last, *excerpt;
    } cases[] = {
        {"Verbindungsmittel:", "Anschlussblech:",
         " Verbindungsmittel:\n"
         "#END_OF_TEXT\n0x4\n0x20\n4\n2 0.3 2 0\n-1\n"
         " Festigkeitsklasse 8.8, Schraubengröße M24, normale Schlüsselweite\n"
         "#END_OF_TEXT\n0x4\n0x0\n4\n-1\n"
         " Anschlussblech:\n"},
        {"Anschlussblech:", "next line",
         " Anschlussblech:\n"
         "#END_OF_TEXT\n0x4\n0x20\n4\n2 0.3 2 0\n-1\n"
         " Dicke t╬\\p╬r = 12.0 mm,  Stahlgüte S235\n"
         "#END_OF_TEXT\n0x4\n0x0\n4\n-1\n"
         " next line\n"},
    };
    for (const auto &c : cases) {
        const std::string excerpt = test_support::list_excerpt(text, c.first, c.last);
        EXPECT_EQ(excerpt, plat::utf8_to_cp850(c.excerpt)) << c.first << "\n" << excerpt;
    }
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
