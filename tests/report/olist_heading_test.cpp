// Numbered headings: numbering, contents bookmarks, the y-position slots, line characters and
// the comparison codes.
#include "olist_heading.h"

#include "olist_para.h"
#include "olist_table.h"
#include "olist_test_util.h"
#include "plot_stream.h"
#include "vexogrft_oli.h"

#include <gtest/gtest.h>

namespace BRACKET_TEST_FILE_ID {

using olist_test::written;

namespace {

// The state after OList_Open: numbered, plain, bookmarks to level 6, contents level 1.
void fresh_list() {
    OList_Set_Heading_Numbering(0, 0, 1);
    OList_Set_Bookmark_Level_Limit(6);
    OList_Set_Contents_Level_Limit(1);
    OList_Reset_Y_Slots();
}

int count(const std::string &s, const std::string &what) {
    int n = 0;
    for (size_t p = s.find(what); p != std::string::npos; p = s.find(what, p + 1)) ++n;
    return n;
}

}  // namespace

TEST(OListHeading, NumbersFollowTheCounters) {
    fresh_list();
    std::string s = written([](FILE *f) {
        OList_Heading(f, 1, "Konsole");
        EXPECT_STREQ(OList_Last_Heading_Number(), "1.");
        OList_Heading(f, 2, "Stuetze");
        EXPECT_STREQ(OList_Last_Heading_Number(), "1.1.");
        OList_Heading(f, 2, "Anschluss");
        EXPECT_STREQ(OList_Last_Heading_Number(), "1.2.");
        OList_Heading(f, 1, "Lasten");
        EXPECT_STREQ(OList_Last_Heading_Number(), "2.");
        EXPECT_EQ(OList_Get_Heading_Counter(2), 0);
        OList_Heading(f, 9, "tief");  // counts at level 6
        EXPECT_STREQ(OList_Last_Heading_Number(), "2.0.0.0.0.1.");
    });
    EXPECT_NE(s.find("\xCE@1. Konsole\n"), std::string::npos);
    EXPECT_NE(s.find("\xCEH\xCE@1.1. Stuetze\xCEr\n"), std::string::npos);
    // two level-1 headings with contents limit 1: one closing bookmark before the second
    EXPECT_EQ(count(s, "#BOOKMARK\n16\n"), 2);
    EXPECT_EQ(count(s, "#BOOKMARK\n17\n\xAE\xAF\n"), 1);
    EXPECT_LT(s.find("#BOOKMARK\n17\n"), s.find("#BOOKMARK\n16\n\xAE\xCE@2. Lasten\xAF"));
    EXPECT_NE(s.find("#BOOKMARK\n0\n\xAE\xCE@1.1. Stuetze\xAF\n"), std::string::npos);
}

TEST(OListHeading, LevelOneHeadingBlock) {
    fresh_list();
    OList_End_Paragraph(nullptr);
    std::string s = written([](FILE *f) { OList_Heading(f, 1, "Eingabe %d", 7); });
    EXPECT_EQ(s,
              "#SETYPOS\n1 0.254\n"
              "#RESERVE\n3\n"
              "#BOOKMARK\n16\n\xAE\xCE@1. Eingabe 7\xAF\n"
              "\n#SHOWPARA\n0x0\n5\n-1\n \xCE@1. Eingabe 7\n#END_OF_TEXT\n0x1000\n2 0.1\n-1\n"
              "#SETYPOS\n1 0.1\n"
              "#SETYPOS\n1 -0.19\n");
}

// A heading after a line the caller left open closes that paragraph before its own layout
// commands: a command inside an open paragraph makes the renderer give up on the list.
TEST(OListHeading, OpenParagraphIsClosedBeforeTheHeading) {
    fresh_list();
    OList_End_Paragraph(nullptr);
    std::string s = written([](FILE *f) {
        OList_Printf(f, "offene Zeile\n");
        OList_Heading(f, 2, "Biegung");
    });
    size_t text = s.find("offene Zeile"), end = s.find("#END_OF_TEXT"), ypos = s.find("#SETYPOS");
    ASSERT_NE(text, std::string::npos);
    ASSERT_NE(end, std::string::npos);
    EXPECT_LT(text, end);
    EXPECT_LT(end, ypos) << s;
}

TEST(OListHeading, NoNumbersAndLevelZero) {
    fresh_list();
    OList_Headings_Without_Numbers();
    std::string s = written([](FILE *f) { OList_Heading(f, 2, "Text"); });
    EXPECT_NE(s.find("#BOOKMARK\n0\n\xAEText\xAF\n"), std::string::npos);
    EXPECT_EQ(OList_Last_Heading_Number(), nullptr);
    OList_Headings_With_Numbers();
    std::string z = written([](FILE *f) { OList_Heading(f, 0, "Hinweis"); });
    EXPECT_EQ(z, "#SETYPOS\n1 0.114\n\n#SHOWPARA\n0x0\n4\n-1\n \xCEHHinweis\xCEr\n#END_OF_TEXT\n0x0\n-1\n");
    EXPECT_EQ(written([](FILE *f) { OList_Heading(f, -1, "x"); }), "");
}

TEST(OListHeading, CountOnlyTreatsTheTextAsData) {
    fresh_list();
    std::string s = written([](FILE *f) { OList_Heading_Count_Only(f, 1, "%s", "100% %s %n"); });
    EXPECT_EQ(OList_Get_Heading_Counter(1), 1);
    EXPECT_EQ(s.find("#SHOWPARA"), std::string::npos);  // counted and bookmarked, not written
    EXPECT_NE(s.find("\xAE\xCE@1. 100% %s %n\xAF"), std::string::npos);
}

TEST(OListHeading, MissingListStillCounts) {
    fresh_list();
    OList_Heading(nullptr, 1, "a");
    OList_Heading(nullptr, 2, "b");
    EXPECT_EQ(OList_Get_Heading_Counter(1), 1);
    EXPECT_EQ(OList_Get_Heading_Counter(2), 1);
}

TEST(OListHeading, YPositionSlots) {
    fresh_list();
    std::string s = written([](FILE *f) {
        for (int i = 0; i < 10; ++i) EXPECT_EQ(OList_Push_Y_Position(f), i);
        testing::internal::CaptureStdout();
        EXPECT_EQ(OList_Push_Y_Position(f), -1);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "Fehler in 'uoliwrt': Kein Positionierungsindex mehr frei!\n");
        OList_Pop_Y_Position(f, 3);
        OList_Pop_Y_Position(f, 3);  // free now: no second restore
        OList_Pop_Y_Position(f, 12);
        EXPECT_EQ(OList_Push_Y_Position(f), 3);
    });
    EXPECT_EQ(count(s, "#RESTOREYPOS\n3\n"), 1);
    EXPECT_EQ(OList_Push_Y_Position(nullptr), -1);
    OList_Reset_Y_Slots();
}

TEST(OListHeading, LineCharsAndMargins) {
    std::string s = written([](FILE *f) {
        OList_Set_Left_Margin(f, 0);
        EXPECT_EQ(OList_Line_Chars_For_Font(4), 96);
        OList_Set_Left_Margin(f, 8.5);
        EXPECT_EQ(OList_Line_Chars_For_Font(4), 48);
        EXPECT_EQ(OList_Line_Chars_For_Font(42), 48);
        OList_Set_Right_Margin(f, 1.5);
        OList_Set_Left_Margin(f, 0);
        OList_Set_Right_Margin(f, 0);  // the margins stay set for the lists of later tests
    });
    EXPECT_NE(s.find("#SETMARGINS\n1 8.5 0\n#SETMARGINS\n1 8.5 1.5\n"), std::string::npos) << s;
}

// The line characters of the current table font: the font's count per 17 cm, scaled to the room
// between the left margin and the line width and rounded half away from zero.
TEST(OListHeading, LineCharsFollowTheTableFont) {
    struct Case {
        int font;
        double left;
        double width;
        int chars;
    } cases[] = {
        {7, 0, 17, 106},    // the default table font
        {4, 8.5, 17, 48},   // 96 / 2
        {5, 8.5, 17, 37},   // 73 / 2 = 36.5 rounds up
        {3, 8.5, 17, 63},   // 125 / 2 = 62.5 rounds up
        {42, 0, 17, 96},    // an unknown font counts 96
        {2, 4, 16, 124},    // 165 x 12 / 16 = 123.75
    };
    const int saved_font = OList_Get_Table_Font();
    const double saved_width = OList_Get_Line_Width();
    for (const Case &c : cases) {
        OList_Set_Table_Font(c.font);
        OList_Set_Line_Width(c.width);
        written([&](FILE *f) { OList_Set_Left_Margin(f, c.left); });
        EXPECT_EQ(OList_Line_Chars(), c.chars) << "font " << c.font << " left " << c.left;
    }
    OList_Set_Table_Font(saved_font);
    OList_Set_Line_Width(saved_width);
    written([](FILE *f) { OList_Set_Left_Margin(f, 0); });
}

TEST(OListHeading, ComparisonCodes) {
    EXPECT_EQ(OList_Compare_Code_Tol(1.004, 1.0, 2, 0.01), '=');
    EXPECT_EQ(OList_Compare_Code_Tol(1.2, 1.0, 2, 0.01), '>');
    EXPECT_EQ(OList_Compare_Code_Tol(0.995, 1.0, 3, 0.01), '\xF7');
    EXPECT_EQ(OList_Compare_Code_Tol(0.9, 1.0, 3, 0.01), '<');
    EXPECT_EQ(OList_Compare_Code(1, 2, 2), '<');
    EXPECT_STREQ(OList_Format_Comparison(0.9, 1.0, 2, 0.01, 1, "eta", nullptr), "0.90 < 1.00  \x88 eta = 0.90");
    EXPECT_STREQ(OList_Format_Comparison(12, 10, 1, 0, 4, "f", "kN"), "12.0 kN > 10.0 kN  \x88 f = 10.0 kN");
    EXPECT_STREQ(OList_Format_Comparison(12, 10, 1, 0, 1, "f", "kN"), "12.0 kN > 10.0 kN");
    EXPECT_EQ(OList_Trimmed_Length("ab  "), 2);
    EXPECT_EQ(OList_Trimmed_Length("   "), 0);
}

TEST(OListHeading, OldGraphicLayoutBelowLayout335) {
    fresh_list();
    Plot_Set_Layout_Number(300);
    std::string s = written([](FILE *f) {
        OList_Heading(f, 1, "A");
        OList_Heading(f, 2, "B\xAF");
    });
    Plot_Set_Layout_Number(338);
    EXPECT_NE(s.find("#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n 0.000000 17.000000 0.000000 0.800000\n 7 5\n"
                     " 2 0.000000 0.200000 \xAE" "1. A\xAF\n -1\n"),
              std::string::npos)
        << s;
    // level 2 is bold: its record is written four times; the text field drops the 0xAF byte
    EXPECT_EQ(count(s, "0 \xAE" "1.1. B\xAF\n"), 4);
    EXPECT_NE(s.find("#BOOKMARK\n15\n\xAE\xAF\n#SETYPOS\n1 -0.6\n"), std::string::npos);
}

}  // namespace BRACKET_TEST_FILE_ID
