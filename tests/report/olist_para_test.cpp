// The paragraph writer's state machine, checked line by line on the list text it writes.
#include "olist_para.h"

#include "plat_cp850.h"

#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

namespace {
// A list stream in memory; lines() closes it and splits its text at the newlines.
struct Mem_List {
    // buf and size must stay declared before f. Members are initialised in this order, and
    // open_memstream keeps the addresses of both; initialised later, they would overwrite what it
    // stored.
    char *buf = nullptr;
    size_t size = 0;
    FILE *f = open_memstream(&buf, &size);
    ~Mem_List() {
        // The stream is closed first because closing may still write to the buffer. The buffer
        // belongs to the caller and is freed afterwards.
        if (f) std::fclose(f);
        std::free(buf);
    }
    std::string text() {
        // buf and size are valid only after a flush or a close. The stream stays open, so a test
        // can go on writing after it has looked at the text.
        std::fflush(f);
        return std::string(buf, size);
    }
    std::vector<std::string> lines() {
        std::vector<std::string> out;
        std::string t = text(), cur;
        for (char c : t) {
            if (c == '\n') out.push_back(cur), cur.clear();
            else cur += c;
        }
        // Text after the last newline counts as a line, but a closing newline adds no empty one:
        // "\nab" and "\nab\n" both give "" and "ab".
        if (!cur.empty()) out.push_back(cur);
        return out;
    }
};

// Brings the program-wide writer back to "no paragraph open, defaults".
void fresh() {
    // Ending comes before resetting: a reset while a paragraph is open would make the next text
    // begin with a paragraph break.
    OList_End_Paragraph(nullptr);
    OList_Reset_Paragraph_Format();
}

using L = std::vector<std::string>;

struct Case {
    // The name becomes part of the test's name, so it must be unique and made of letters and
    // digits.
    const char *name;
    std::function<void(FILE *)> write;
    L expected;
};

class ParagraphWriter : public ::testing::TestWithParam<Case> {};

TEST_P(ParagraphWriter, WritesTheExpectedBlock) {
    fresh();
    Mem_List list;
    GetParam().write(list.f);
    EXPECT_EQ(list.lines(), GetParam().expected);
}


// A block is an empty line, #SHOWPARA, the attribute word, the style number, the values the word
// calls for, and -1; text lines follow, each with a leading blank. #END_OF_TEXT carries a break
// word: 0x0 and -1 end the block, while a word with bit 0x4 leads straight into the attributes of
// the next paragraph.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParagraphWriter,
    ::testing::Values(
        Case{"TwoPiecesOneLine",
             [](FILE *f) {
                 OList_Printf(f, "ab");
                 OList_Printf(f, "cd\n");
             },
             {"", "#SHOWPARA", "0x0", "4", "-1", " abcd"}},
        Case{"EndParagraphClosesTheBlock",
             [](FILE *f) {
                 OList_Printf(f, "ab");
                 OList_Printf(f, "cd\n");
                 EXPECT_EQ(OList_End_Paragraph(f), 0);
             },
             {"", "#SHOWPARA", "0x0", "4", "-1", " abcd", "#END_OF_TEXT", "0x0", "-1"}},
        Case{"OpenLineIsClosedByEnd",
             [](FILE *f) {
                 // The line has no newline of its own; ending the paragraph supplies it before
                 // #END_OF_TEXT.
                 OList_Printf(f, "x");
                 OList_End_Paragraph(f);
             },
             {"", "#SHOWPARA", "0x0", "4", "-1", " x", "#END_OF_TEXT", "0x0", "-1"}},
        Case{"LoneNewlineWritesOneBlank",
             [](FILE *f) {
                 OList_Printf(f, "a\n");
                 OList_Printf(f, "\n");
             },
             {"", "#SHOWPARA", "0x0", "4", "-1", " a", " "}},
        Case{"SpaceBeforeFirstTextGoesIntoTheBlock",
             [](FILE *f) {
                 OList_Add_Space_Before(0.3);
                 // Spaces requested before any text add up, 0.3 + 0.3 = 0.6, and are announced by
                 // bit 0x10 in the attribute word.
                 OList_Add_Space_Before(0.3);
                 OList_Printf(f, "t\n");
             },
             {"", "#SHOWPARA", "0x10", "4", "2 0.6", "-1", " t"}},
        Case{"SpaceLaterGoesIntoTheBreakWord",
             [](FILE *f) {
                 OList_Printf(f, "a\n");
                 // Once text has been written, the space belongs to the break: 0x1004 is 0x4 with
                 // 0x1000 for the space, and the next attribute word stays 0x0.
                 OList_Add_Space_Before(0.3);
                 OList_Printf(f, "b\n");
                 OList_End_Paragraph(f);
             },
             {"", "#SHOWPARA", "0x0", "4", "-1", " a", "#END_OF_TEXT", "0x1004", "2 0.3", "0x0", "4", "-1", " b",
              "#END_OF_TEXT", "0x0", "-1"}},
        Case{"StyleChangeWithEmptyTextWritesOnlyTheChange",
             [](FILE *f) {
                 OList_Printf(f, "a");
                 OList_Set_Paragraph_Style(3);
                 // Even an empty text carries out the pending style change: the open line is
                 // closed and the new attributes are written, but no text line follows.
                 OList_Printf(f, "%s", "");
             },
             {"", "#SHOWPARA", "0x0", "4", "-1", " a", "#END_OF_TEXT", "0x4", "0x0", "3", "-1"}},
        Case{"KeepTogetherRepeatsTheAttributes",
             [](FILE *f) {
                 OList_Printf(f, "a\n");
                 // No attribute changes here, yet they are written again after the break word
                 // 0x2004, which is 0x4 with 0x2000 added.
                 OList_Keep_Together();
                 OList_Printf(f, "b\n");
             },
             {"", "#SHOWPARA", "0x0", "4", "-1", " a", "#END_OF_TEXT", "0x2004", "0x0", "4", "-1", " b"}},
        Case{"ResetStartsANewParagraph",
             [](FILE *f) {
                 OList_Printf(f, "a\n");
                 OList_Reset_Paragraph_Format();
                 OList_Printf(f, "b\n");
             },
             {"", "#SHOWPARA", "0x0", "4", "-1", " a", "#END_OF_TEXT", "0x4", "0x0", "4", "-1", " b"}},
        Case{"SingleTab",
             [](FILE *f) {
                 OList_Set_Single_Tab(2, 5.0);
                 OList_Printf(f, "a\n");
             },
             {"", "#SHOWPARA", "0x40", "4", "0x2", "2 5", "-1", " a"}},
        Case{"TabsClearedAfterTabsGiveAnEmptyList",
             [](FILE *f) {
                 const double pos[2] = {1.5, 3.0};
                 OList_Set_Tabs(2, nullptr, pos, 2);
                 OList_Printf(f, "a\n");
                 // The call returns how many stops it removed. The next paragraph still sets bit
                 // 0x40, now with a count of 0, to cancel the stops of the one before.
                 EXPECT_EQ(OList_Clear_Tabs(), 2);
                 OList_Printf(f, "b\n");
             },
             {"", "#SHOWPARA", "0x40", "4", "0x0 2", "2 1.5", "2 3", "-1", " a", "#END_OF_TEXT", "0x4", "0x40", "4",
              "0x0 0", "-1", " b"}},
        Case{"IndentsSpacingAndFlags",
             [](FILE *f) {
                 OList_Set_Left_Indent(0.3);
                 OList_Set_Line_Spacing(1.5);
                 OList_Set_Extra_Indent(0.25);
                 // The flags do not pass through unfiltered: 0xda8 lacks 0x10 and 0x40, the bits
                 // for space before and for tabs, as neither was set here.
                 OList_Set_Paragraph_Flags(0xFFFF);
                 OList_Printf(f, "a\n");
             },
             {"", "#SHOWPARA", "0xda8", "4", "2 0.3 2 0", "1.5", "2 0.25", "-1", " a"}}),
    [](const ::testing::TestParamInfo<Case> &i) { return std::string(i.param.name); });

TEST(ParagraphWriterEdges, EndWithoutOpenParagraphWritesNothing) {
    fresh();
    Mem_List list;
    EXPECT_EQ(OList_End_Paragraph(list.f), -1);
    EXPECT_EQ(list.text(), "");
    EXPECT_EQ(OList_Writer_State(), 1);
}

TEST(ParagraphWriterEdges, TextOver999CharactersIsRefused) {
    fresh();
    Mem_List list;
    // One character over the limit. The text is refused as a whole rather than cut, and no block
    // is opened for it.
    std::string big(1000, 'x');
    EXPECT_EQ(OList_Printf(list.f, "%s", big.c_str()), -1);
    EXPECT_EQ(list.text(), "");
    EXPECT_EQ(OList_Printf(nullptr, "a"), -1);
}

TEST(ParagraphWriterEdges, TabTableKeepsAtMost100Stops) {
    fresh();
    Mem_List list;
    double pos[150];
    for (int i = 0; i < 150; ++i) pos[i] = 0.5 * (i + 1);
    OList_Set_Tabs(2, nullptr, pos, 150);
    OList_Printf(list.f, "a\n");
    L lines = list.lines();
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[4], "0x0 100");
    EXPECT_EQ(lines[104], "2 50");
    EXPECT_EQ(lines[105], "-1");
}

TEST(ParagraphWriterEdges, UnitCodesAreWrittenAs2Or1Or4) {
    fresh();
    Mem_List list;
    // With a unit array each stop gets its own code: 17 is written as 1, 50 as 2 and 8 as 4.
    const int units[3] = {17, 50, 8};
    const double pos[3] = {1, 2, 3};
    EXPECT_EQ(OList_Write_Tab_List(list.f, 2, units, pos, 3), 1);
    EXPECT_EQ(list.lines(), (L{"0x0 3", "1 1", "2 2", "4 3"}));
}

TEST(CompareSigns, GlyphsForEquality) {
    EXPECT_STREQ(OList_Compare_Sign(1.0f, 1.0f), "\xF3");
    EXPECT_STREQ(OList_Compare_Sign(0.5f, 1.0f), "<");
    EXPECT_STREQ(OList_Compare_Sign_Ge(0.5f, 1.0f), "<");
    EXPECT_STREQ(OList_Compare_Sign_Ge(1.0f, 1.0f), "\xF2");
    EXPECT_STREQ(OList_Compare_Sign_Ge(2.0f, 1.0f), ">");
}

TEST(FormatStatic, EmptyWhenItDoesNotFit) {
    // 99 characters are the longest result. One more gives an empty string, not a shortened one.
    EXPECT_STREQ(OList_Format_Static("%d-%s", 5, "a"), "5-a");
    std::string t99(99, 'y'), t100(100, 'y');
    EXPECT_EQ(std::string(OList_Format_Static("%s", t99.c_str())), t99);
    EXPECT_STREQ(OList_Format_Static("%s", t100.c_str()), "");
}

TEST(StripMarkup, RemovesMarkupAndMapsTheCodePage) {
    // A brace group is removed up to its "}"; one left open stops at the newline, which is kept.
    // Some literals are split, as in "\xE1" "e", because the hex escape would otherwise take the e
    // as another digit.
    struct {
        std::string in;
        int strip, map;
        std::string out;
    } cases[] = {
        {"\xCE{C 1 230 0 0}OK\xCE{C 768}", 1, 0, "OK"},
        {"a\xCEHb\xCEr", 1, 0, "ab"},
        {"x\xCE{C 1\nrest", 1, 0, "x\nrest"},
        {"end\xCE", 1, 0, "end"},
        {"Gr\x94\xE1" "e\x0F", 0, 1, "Gr\xF6\xDF" "e\xA4"},
        {"\xB0\xB3\xC5\xD5\xFF", 0, 1, "_\xA6+i "},
        {"\xCE" "b\x84", 1, 1, "\xE4"},
    };
    for (auto &c : cases) {
        std::string s = c.in;
        // The text is changed in place and may get shorter, so the comparison reads it only up to
        // its new terminator.
        OList_Strip_Markup(s.data(), c.strip, c.map);
        EXPECT_EQ(std::string(s.c_str()), c.out) << c.in;
    }
    OList_Strip_Markup(nullptr, 1, 1);
}

TEST(ListFile, NonAsciiTextReachesTheFileAsCodePage850Bytes) {
    fresh();
    std::string path = ::testing::TempDir() + "olist_cp850.oli";
    FILE *f = std::fopen(path.c_str(), "w");
    ASSERT_NE(f, nullptr);
    OList_Printf(f, "%s\n", "Größe Maß Ü"_cp);
    OList_End_Paragraph(f);
    std::fclose(f);
    f = std::fopen(path.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    std::string bytes;
    // c is an int so that a byte of 0xFF is not mistaken for EOF.
    int c;
    while ((c = std::fgetc(f)) != EOF) bytes += static_cast<char>(c);
    std::fclose(f);
    std::remove(path.c_str());
    EXPECT_EQ(bytes, std::string("\n#SHOWPARA\n0x0\n4\n-1\n Gr\x94\xE1" "e Ma\xE1 \x9A\n#END_OF_TEXT\n0x0\n-1\n"));
}
} // namespace

}  // namespace BRACKET_TEST_FILE_ID
