// Text lines, check lines, running lists and the markup helpers of the output list, checked on
// the list text they write.
#include "olist_text.h"

#include "olist_heading.h"
#include "olist_para.h"
#include "olist_picture.h"
#include "olist_table.h"
#include "olist_test_util.h"
#include "plot_stream.h"

#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace {

using olist_test::written;

void fresh() {
    OList_End_Paragraph(nullptr);
    OList_Reset_Paragraph_Format();
    OList_Set_Number_Trim(nullptr);
    OList_End_Running(nullptr);
}

// The text lines of the paragraph blocks in a list text (the lines that begin with a blank).
std::string para_text(const std::string &s) {
    std::string out;
    size_t p = 0;
    while (p < s.size()) {
        size_t e = s.find('\n', p);
        if (e == std::string::npos) e = s.size();
        if (s[p] == ' ') out += s.substr(p + 1, e - p - 1) + "|";
        p = e + 1;
    }
    return out;
}

TEST(OListWriteText, NumberTrimAndSuperscripts) {
    static const int on = 1;
    struct Case {
        bool trim;
        const char *in;
        const char *out;
    } cases[] = {
        {true, "1.500 m", "1.5 m|"},
        {true, "2.000", "2|"},
        {true, "Wert .500 und 10.", "Wert .500 und 10.|"},  // a point not preceded by a digit stays
        {true, "a = 3.050 / 0.0", "a = 3.05 / 0|"},
        {false, "1.500 m", "1.500 m|"},
        {false, "A = 12 cm\xFD", "A = 12 cm\xCE/2\xCEr|"},
        {false, "W = 5 cm\xFA", "W = 5 cm\xCE/3\xCEr|"},
        // inside bold markup the text after the superscript stays bold
        {false, "\xCE" "bA = 12 cm\xFD fett\xCEr", "\xCE" "bA = 12 cm\xCE/2\xCEr\xCE" "b fett\xCEr|"},
    };
    for (const Case &c : cases) {
        fresh();
        OList_Set_Number_Trim(c.trim ? &on : nullptr);
        std::string s = written([&](FILE *f) { OList_Write_Text(f, "%s", c.in); });
        EXPECT_EQ(para_text(s), c.out) << c.in;
        // one paragraph in the table font style, closed
        EXPECT_EQ(s.substr(0, 18), "\n#SHOWPARA\n0x0\n7\n-");
    }
    fresh();
}

TEST(OListWriteText, OldLayoutIsAOneCellTable) {
    fresh();
    Plot_Set_Layout_Number(300);
    std::string s = written([](FILE *f) { OList_Write_Text(f, "x\xCE_y"); });
    Plot_Set_Layout_Number(338);
    EXPECT_EQ(s, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n x\xCE_y\n \n#END_OF_TEXT\n#SETYPOS\n1 -0.38\n#SETYPOS\n1 -0.60113\n");
}

TEST(OListWriteText, TabbedTextHasOneStopAndClosesItsParagraph) {
    fresh();
    std::string s = written([](FILE *f) {
        OList_Printf_Tabbed(f, 4.5, "a\xCEt%d", 7);
        OList_Write_Text(f, "danach");
    });
    // style 7 with the single stop (unit 50 written as 2); the next line has no stop
    EXPECT_EQ(s.substr(0, 37), "\n#SHOWPARA\n0x40\n7\n0x2\n2 4.5\n-1\n a\xCEt7\n");
    EXPECT_NE(s.find("\n#SHOWPARA\n0x0\n7\n-1\n danach\n"), std::string::npos) << s;
}

TEST(OListFormatCheck, TailOnlyWhenTheRelationFails) {
    char out[256];
    struct Case {
        double b;
        const char *rel;
        double e;
        const char *text;
    } cases[] = {
        {1.004, "<=", 1.0, "1.00 = 1.00"},
        {1.2, "<=", 1.0, "1.20 > 1.00  \x88  Ed = 1.00"},
        {1.2, "=>", 1.0, "1.20 > 1.00"},
        {0.8, ">", 1.0, "0.80 < 1.00  \x88  Ed = 1.00"},
        {1.0, "<", 1.0, "1.00 = 1.00  \x88  Ed = 1.00"},
    };
    for (const Case &c : cases) EXPECT_STREQ(OList_Format_Check("Ed", c.b, c.rel, c.e, 2, out), c.text) << c.b << c.rel;
}

TEST(OListCheckLine, MarkOnlyWhenTheCheckFails) {
    fresh();
    std::string ok = written([](FILE *f) {
        EXPECT_EQ(OList_Write_Check_Relation(f, "Nachweis", 0.5, "<=", 1.0, 2, "", "erf\x81llt", "nicht erf\x81llt"), 1);
    });
    EXPECT_EQ(ok.find("!!"), std::string::npos);
    EXPECT_NE(ok.find("Nachweis 0.50 < 1.00\xCEr  erf\x81llt"), std::string::npos) << ok;
    std::string fail = written([](FILE *f) {
        EXPECT_EQ(OList_Write_Check_Relation(f, "Nachweis", 1.5, "<=", 1.0, 2, "", "erf\x81llt", "nicht erf\x81llt"), 0);
    });
    // reserve, the line, up 0.38, margin at the line width, the bold mark, margin back
    EXPECT_NE(fail.find("Nachweis \xCE" "b1.50 > 1.00  \x88  Nachweis = 1.00\xCEr  nicht erf\x81llt"), std::string::npos) << fail;
    size_t mark = fail.find("\xCE" "b!!");
    ASSERT_NE(mark, std::string::npos);
    EXPECT_LT(fail.find("#RESERVE\n0.76"), fail.find("Nachweis"));
    EXPECT_LT(fail.find("#SETYPOS\n1 -0.38"), mark);
    EXPECT_LT(fail.find("#SETMARGINS\n1 17 "), mark);
    EXPECT_GT(fail.rfind("#SETMARGINS\n1 0 "), mark);
}

TEST(OListRunning, TwoColumnsFlushFirst) {
    fresh();
    std::string s = written([](FILE *f) {
        OList_Begin_Running_2(0.0, 3.0);
        EXPECT_EQ(OList_Running_Item(f, "a%d", 1), 1);
        EXPECT_EQ(OList_Running_Item(f, "b"), 0);
        OList_Running_Item(f, "c");
        OList_Running_Item(f, "d");
        OList_End_Running(f);
    });
    EXPECT_EQ(para_text(s), "a1\xCEtb|c\xCEtd|");
    // style 7 with the single tab stop at 3 cm
    EXPECT_NE(s.find("0x40\n7\n0x0 1\n2 3\n-1\n"), std::string::npos) << s;
    EXPECT_EQ(OList_Running_Open(), 0);
}

TEST(OListRunning, ThreeColumnsCheckAndComparison) {
    fresh();
    std::string s = written([](FILE *f) {
        OList_Begin_Running_3(1.0, 4.0, 6.0);
        OList_Running_Comparison(f, "Querkraft", "V", "%.1f", 2.0, '<', "%.1f", 3.0);
        OList_Running_Check(f, "Moment", "M", "%.1f", 5.0, '>', "%.1f", 3.0, 0, "nicht erf\x81llt");
        OList_End_Running(f);
    });
    std::string t = para_text(s);
    EXPECT_NE(t.find("\xCEtQuerkraft\xCEtV\xCEt" "2.0 < 3.0|"), std::string::npos) << t;
    EXPECT_NE(t.find("\xCEtMoment\xCEtM\xCEt\xCE" "b5.0\xCE" "b > \xCE" "b3.0\xCE" "b  nicht erf\x81llt|"), std::string::npos) << t;
    EXPECT_NE(t.find("\xCE" "b!!|"), std::string::npos) << t;
}

TEST(OListRunning, NewListWhileOneIsOpenClosesTheOld) {
    fresh();
    std::string s = written([](FILE *f) {
        OList_Begin_Running_2(0.0, 3.0);
        OList_Running_Item(f, "a");
        OList_Begin_Running_3(0.0, 2.0, 5.0);
        OList_Running_Item(f, "x");
        OList_Running_Item(f, "y");
        OList_Running_Item(f, "z");
        OList_End_Running(f);
    });
    // the old paragraph is closed before the new list's first item, whose stops are in force
    EXPECT_EQ(para_text(s), "a|x\xCEty\xCEtz|");
    size_t second = s.find("\n#SHOWPARA", 2);
    ASSERT_NE(second, std::string::npos);
    EXPECT_NE(s.find("0x0 2\n2 2\n2 5\n", second), std::string::npos) << s;
}

TEST(OListMarkup, OpenAtAndReplace) {
    const char *t = "a\xCE" "bfett\xCEr \xCE/hoch";
    EXPECT_TRUE(OList_Bold_Open_At(t, 4));
    EXPECT_FALSE(OList_Bold_Open_At(t, 10));
    EXPECT_TRUE(OList_Superscript_Open_At(t, 14));
    EXPECT_FALSE(OList_Subscript_Open_At(t, 14));

    char buf[64] = "\xCE" "bX\xFDY\xFDZ\xCEr";
    EXPECT_EQ(OList_Replace_Keep_Markup(buf, sizeof buf, "\xFD", "\xCE/2\xCEr"), 2);
    EXPECT_STREQ(buf, "\xCE" "bX\xCE/2\xCEr\xCE" "bY\xCE/2\xCEr\xCE" "bZ\xCEr");
    // a replacement that does not fit leaves the rest of the text as it is
    char small[12] = "a\xFD" "b\xFD";
    EXPECT_EQ(OList_Replace_Keep_Markup(small, sizeof small, "\xFD", "\xCE/2\xCEr"), 1);
    EXPECT_STREQ(small, "a\xCE/2\xCErb\xFD");
}

TEST(OListVersionLine, MissingVersionFileEndsAtTheRightEdge) {
    fresh();
    const char *old = std::getenv("EXEC");
    std::string saved = old ? old : "";
    std::string dir = olist_test::make_temp_dir("verline");
    setenv("EXEC", dir.c_str(), 1);
    std::string s = written([](FILE *f) { OList_Write_Version_Line(f, "qv-ec3"); });
    if (old) setenv("EXEC", saved.c_str(), 1);
    else unsetenv("EXEC");
    EXPECT_EQ(para_text(s), "QV-EC3 Version: ???|");
    // left margin 0 + 17 + 1 - 0.13333 x 19 characters, then back to 0
    EXPECT_NE(s.find("#SETMARGINS\n1 15.4667 "), std::string::npos) << s;
    EXPECT_NE(s.rfind("#SETMARGINS\n1 0 "), std::string::npos);
}

TEST(OListSymbolList, FlowingAndListed) {
    fresh();
    OList_Symbols_Clear();
    OList_Symbol_Add("N\xCE\\Ed", "Normalkraft %s", "(Bemessung)");
    OList_Symbol_Add("M", "Moment");
    std::string flowing = written([](FILE *f) { OList_Write_Symbols_Flowing(f); });
    EXPECT_EQ(para_text(flowing), "N\xCE\\Ed\xCEr - Normalkraft (Bemessung)\xCEr     M\xCEr - Moment\xCEr     |");
    std::string listed = written([](FILE *f) { OList_Write_Symbols_Listed(f); });
    EXPECT_EQ(para_text(listed), "N\xCE\\Ed\xCEtNormalkraft (Bemessung)|M\xCEtMoment|");
    EXPECT_NE(listed.find("\n3\n0x0 1\n"), std::string::npos) << listed;  // note style, one stop
    // entries that do not fit start the next line; markup takes no room on the line
    OList_Symbols_Clear();
    for (int i = 0; i < 12; ++i) OList_Symbol_Add(("\xCE" "b" + std::string(1, char('a' + i)) + "\xCE\\Ed").c_str(), "Erkl\x84rung Nummer %02d", i);
    std::string lines = para_text(written([](FILE *f) { OList_Write_Symbols_Flowing(f); }));
    int notes = 0;
    for (size_t p = 0, e; (e = lines.find('|', p)) != std::string::npos; p = e + 1, ++notes) {
        std::string one = lines.substr(p, e - p);
        EXPECT_LE(OList_Text_Width(one.c_str()), 159) << one;
        EXPECT_EQ(one.substr(one.size() - 5), "     ");  // whole entries only
    }
    EXPECT_EQ(notes, 3);  // 12 entries of about 30 printed characters (5 blanks included): five to a line
    OList_Symbols_Clear();
    EXPECT_EQ(written([](FILE *f) { OList_Write_Symbols_Listed(f); }), "");
}

}  // namespace

}  // namespace BRACKET_TEST_FILE_ID
