// Picture records, graphic heads, symbol, literature and note lists, inline objects and the
// load-combination table of the output list.
#include "olist_picture.h"

#include "mem_track.h"
#include "msg_sink.h"
#include "olist_para.h"
#include "olist_test_util.h"

#include <cstring>
#include <gtest/gtest.h>
#include <cstdlib>
#include <sys/stat.h>
#include <fstream>
#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

namespace {

using olist_test::written;

// Splits at each newline. An empty line in the middle is kept, but a final newline adds no empty
// last entry: "a\n\nb\n" gives "a", "" and "b". A last line without a newline is returned too.
std::vector<std::string> lines_of(const std::string &s) {
    std::vector<std::string> out;
    size_t p = 0;
    while (p < s.size()) {
        size_t e = s.find('\n', p);
        if (e == std::string::npos) e = s.size();
        out.push_back(s.substr(p, e - p));
        p = e + 1;
    }
    return out;
}

TEST(PictureRecord, EmbeddedFileInHexLinesOf64Bytes) {
    std::string dir = olist_test::make_temp_dir("pic");
    std::string path = dir + "/logo.bmp";
    std::string bytes;
    // The cast keeps the low eight bits, so the bytes start 00, 07, 0e and wrap later on. 130
    // bytes are two full hex lines of 64 bytes plus a rest of 2, which exercises the short last
    // line.
    for (int i = 0; i < 130; ++i) bytes.push_back(static_cast<char>(i * 7));
    olist_test::write_file(path, bytes);
    Picture_Options o;
    o.flags = PICTURE_EMBEDDED | 0x10 | PICTURE_SCALED;
    std::string s = written([&](FILE *f) { EXPECT_EQ(OList_Write_Picture_Record(f, 2.5, 1.0, path.c_str(), &o), 0); });
    std::vector<std::string> l = lines_of(s);
    // Head, two full hex lines, the rest and the closing brace make five. This has to be an
    // ASSERT, because the checks below index l[0] to l[4].
    ASSERT_EQ(l.size(), 5u) << s;
    EXPECT_EQ(l[0], "75 4113 2.5 1 300 1 1 \xAE.bmp\xAF");  // the embedded file is named by its extension
    // The opening brace shares the line with the first 64 bytes, two hex digits each, while the
    // later hex lines carry digits only.
    EXPECT_EQ(l[1].size(), 1u + 128u);
    EXPECT_EQ(l[1].substr(0, 7), "{00070e");
    EXPECT_EQ(l[2].size(), 128u);
    EXPECT_EQ(l[3], "8087");  // bytes 128 and 129: 896 & 0xFF and 903 & 0xFF
    EXPECT_EQ(l[4], "}");
}

TEST(PictureRecord, MissingFileWritesNoRecord) {
    Picture_Options o;
    o.flags = PICTURE_EMBEDDED;
    // The failure must show before the head is written: a head without its hex block would leave a
    // half record in the list.
    std::string s = written([&](FILE *f) { EXPECT_EQ(OList_Write_Picture_Record(f, 1, 1, "/nonexistent/x.png", &o), -1); });
    EXPECT_EQ(s, "");
    // without embedding the name is written as given
    s = written([&](FILE *f) { EXPECT_EQ(OList_Write_Picture_Record(f, 1, 2, "bild.png", nullptr), 0); });
    // The literal is split after \xAE because a hex escape takes in every hex digit that follows,
    // and the b of "bild" is one.
    EXPECT_EQ(s, "75 0 1 2 \xAE" "bild.png\xAF\n");
}

TEST(PictureBlocks, FolderPicture) {
    OList_Set_Picture_Folder("bilder\\");
    std::string s = written([](FILE *f) { OList_Write_Folder_Picture(f, 4, 2.5, "STAB.OCM"); });
    OList_Set_Picture_Folder("");
    EXPECT_EQ(s, "\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 4.0 0 2.5\n 27 0 2.5 %FONT%\\bilder\\STAB.OCM\n-1\n"
                 "#SETYPOS\n1 -0.3\n");
}

TEST(PictureInfo, RoundTripAndQueryFallback) {
    Picture_Info in;
    std::snprintf(in.name, sizeof in.name, "foto.jpg");
    in.width = 640;
    in.height = 480;
    in.resolution = 96;
    // Only the first of the values is set. The second keeps its default and is still written, as
    // 0.0000, so the last line of the record has two numbers.
    in.values[0] = 16.9333;
    std::string text = written([&](FILE *f) { EXPECT_EQ(OList_Write_Picture_Info(f, &in), 1); });
    EXPECT_EQ(text, "OLI_GRAPHIC_Picture_Info\n\xAE" "foto.jpg\xAF\n640 480\n96\n16.9333 0.0000\n");
    FILE *f = std::tmpfile();
    std::fputs(text.c_str(), f);
    // Writing leaves the position at the end of the file, and a stream open for both needs a
    // repositioning between output and input.
    std::rewind(f);
    Picture_Info out;
    EXPECT_EQ(OList_Read_Picture_Info(f, &out), 1);
    std::fclose(f);
    EXPECT_STREQ(out.name, "foto.jpg");
    EXPECT_EQ(out.height, 480);
    EXPECT_EQ(out.resolution, 96);
    // a broken record leaves the defaults
    f = std::tmpfile();
    // The name is complete but the size line has one number instead of two, so reading fails
    // halfway. out still holds foto.jpg and 96 from the first read, so the checks below show that
    // neither the old values nor the name just read survive a failure.
    std::fputs("OLI_GRAPHIC_Picture_Info\n\xAE" "x\xAF\n12\n", f);
    std::rewind(f);
    EXPECT_EQ(OList_Read_Picture_Info(f, &out), 0);
    std::fclose(f);
    EXPECT_STREQ(out.name, "???");
    EXPECT_EQ(out.resolution, 300);
}

// The picture information tool picmeter in EXEC is started with the picture and the answer file
// as its arguments, and its answer (here our own writer's record) is read; without EXEC, without
// the tool or with an unreadable answer the defaults apply.
TEST(PictureInfo, QueryStartsTheToolInExec) {
    const char *e = std::getenv("EXEC");
    // The value is copied because the setenv and unsetenv calls below may invalidate the string e
    // points to. Afterwards e only serves to tell whether EXEC was set at all.
    std::string saved = e ? e : "";
    std::string dir = olist_test::make_temp_dir("picmeter");
    ASSERT_FALSE(dir.empty());
    Picture_Info answer;
    std::snprintf(answer.name, sizeof answer.name, "foto.png");
    answer.width = 640, answer.height = 480, answer.resolution = 96;
    {
        FILE *f = std::fopen((dir + "/answer.txt").c_str(), "w");
        ASSERT_NE(f, nullptr);
        OList_Write_Picture_Info(f, &answer);
        std::fclose(f);
    }
    // Builds a shell script in place of the tool. It first writes each argument it received on a
    // line of its own to args.txt, then runs the body of the case. The quoted "$@" keeps an
    // argument with blanks in one piece, and mode 0755 makes the script executable.
    auto fake_tool = [&](const std::string &body) {
        std::string tool = dir + "/picmeter";
        olist_test::write_file(tool, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + dir + "/args.txt'\n" + body);
        chmod(tool.c_str(), 0755);
    };
    const char *picture = "Bild 'a'; $(touch pwned).png";  // stays one argument, never a command
    Picture_Info out;
    struct Case {
        const char *name;
        bool exec;
        const char *body;  // the fake tool's work, null: no tool
        int result, width;
    } cases[] = {
        {"no EXEC", false, "cp '%DIR%/answer.txt' \"$2\"\n", 0, 0},
        {"no tool", true, nullptr, 0, 0},
        {"tool answers", true, "cp '%DIR%/answer.txt' \"$2\"\n", 1, 640},
        {"tool answers nothing", true, "exit 3\n", 0, 0},
    };
    for (const Case &c : cases) {
        // Each case starts without the tool and the argument log of the one before. Otherwise "no
        // tool" would find the script that "no EXEC" has just put there.
        std::remove((dir + "/picmeter").c_str());
        std::remove((dir + "/args.txt").c_str());
        if (c.body) {
            std::string body = c.body;
            // Puts the directory in place of the first %DIR%. A body without the placeholder gets
            // the directory appended at its end instead, so it has to leave the script itself, as
            // "exit 3" does.
            body.replace(body.find("%DIR%") == std::string::npos ? body.size() : body.find("%DIR%"),
                         body.find("%DIR%") == std::string::npos ? 0 : 5, dir);
            fake_tool(body);
        }
        // In the "no EXEC" case a working tool does lie in the directory, so only the unset
        // variable can account for the result 0.
        if (c.exec) setenv("EXEC", dir.c_str(), 1);
        else unsetenv("EXEC");
        // A value that no case expects: a width of 0 afterwards shows that the query itself reset
        // the record. The same out goes through all cases, so the last one also proves that
        // foto.png from the successful case is not left standing.
        out.width = 5;
        EXPECT_EQ(OList_Query_Picture_Info(picture, &out), c.result) << c.name;
        EXPECT_EQ(out.width, c.width) << c.name;
        if (c.result) {
            EXPECT_STREQ(out.name, "foto.png");
            EXPECT_EQ(out.resolution, 96);
            // the tool, the picture and the answer file, each one argument
            std::string args = olist_test::read_file(dir + "/args.txt");
            // args.txt holds the picture on line one and the answer file on line two. Had the name
            // been split at its blank, the first line would be just "Bild".
            EXPECT_EQ(args.substr(0, args.find('\n')), picture) << args;
            std::string answer_file = args.substr(args.find('\n') + 1);
            EXPECT_FALSE(answer_file.empty());
            // Drops the newline that printf put behind the last argument, so that the rest is the
            // bare path. The query has to remove this file once it has read the answer.
            answer_file.pop_back();
            EXPECT_FALSE(std::ifstream(answer_file).good()) << "answer file left behind: " << answer_file;
        } else {
            EXPECT_STREQ(out.name, "???") << c.name;
        }
    }
    // Had a shell interpreted the picture name, its $(...) part would have created this file in
    // the working directory.
    EXPECT_FALSE(std::ifstream("pwned").good());
    if (e) setenv("EXEC", saved.c_str(), 1);
    else unsetenv("EXEC");
}

TEST(GraphicHead, DefaultsFlagsAndType3) {
    EXPECT_EQ(written([](FILE *f) { OList_Write_Graphic_Head(f, nullptr); }),
              "\n\n#SHOWGRAFIC\n0 0 0\n0 0 0\n1\n0 10 0 5\n");
    // With the flag and type 3 the single line "1" of the default head gives way to a line holding
    // the flag word and the type. The second extent follows, ahead of the unchanged "0 10 0 5".
    Graphic_Head h;
    h.flags = GRAPHIC_SECOND_EXTENT;
    h.type = 3;
    h.second_extent[1] = 2.5;
    EXPECT_EQ(written([&](FILE *f) { OList_Write_Graphic_Head(f, &h); }),
              "\n\n#SHOWGRAFIC\n0 0 0\n0 0 0\n-999 65536 3\n0 2.5 0 0\n0 10 0 5\n50\n");
    EXPECT_EQ(OList_Write_Graphic_Head(nullptr, &h), -1);
}

TEST(SymbolList, DuplicatesCapacityAndMarks) {
    Msg_Set_Sink_Mode(3);  // nowhere: the refusal below is only logged
    OList_Symbols_Clear();
    EXPECT_EQ(OList_Symbol_Add("f\xCE\\y", "Streckgrenze %d", 235), 1);
    // The name alone decides what is a duplicate: the second call returns 0 and the first
    // explanation stays.
    EXPECT_EQ(OList_Symbol_Add("f\xCE\\y", "andere Erkl\x84rung"), 0);
    EXPECT_STREQ(OList_Symbol_Explanation(0), "Streckgrenze 235");
    EXPECT_STREQ(OList_Symbol_Line(0), "f\xCE\\y\xCEr - Streckgrenze 235\xCEr");
    // The mark remembers the present length of one entry. A2 is added behind it and goes again on
    // the way back, while the entry before the mark stays.
    OList_Symbols_Mark();
    OList_Symbol_Add_Number("A%d", "Fl\x84" "che", 2);
    EXPECT_STREQ(OList_Symbol_Name(1), "A2");
    OList_Symbols_Back_To_Mark();
    EXPECT_EQ(OList_Symbol_Count(), 1);
    testing::internal::CaptureStdout();
    // One entry is already there, so s0 to s73 fill the list to 75 and s74 is the first to be
    // refused, the name the message is checked for.
    for (int i = 0; i < 100; ++i) OList_Symbol_Add_Number("s%d", "x", i);
    std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(OList_Symbol_Count(), 75);  // full: further entries are refused, with a message
    EXPECT_NE(log.find("Symbolliste voll: s74 wird nicht aufgenommen"), std::string::npos) << log;
    // Dropping more entries than the list holds empties it; the count does not go below 0.
    OList_Symbols_Drop(80);
    EXPECT_EQ(OList_Symbol_Count(), 0);
    Msg_Set_Sink_Mode(0);
}

TEST(LiteratureList, NumbersAndCapacity) {
    Msg_Set_Sink_Mode(3);
    OList_References_Clear();
    OList_Symbols_Clear();
    // Numbers start at 1 in the order of first mention, and a title that is already listed gets
    // its old number back. That is why the symbol added below is explained as "[2]".
    EXPECT_EQ(OList_Reference_Number("EN 1993-1-8"), 1);
    EXPECT_EQ(OList_Reference_Number("EN 1993-1-1"), 2);
    EXPECT_EQ(OList_Reference_Number("EN 1993-1-8"), 1);
    OList_Symbol_Add_Reference("\xE1", "[%d]", "EN 1993-1-1");
    EXPECT_STREQ(OList_Symbol_Explanation(0), "[2]");
    std::string s = written([](FILE *f) { OList_Write_References(f); });
    EXPECT_NE(s.find("#SHOWTABLE\n 0 0 2\n  [1] EN 1993-1-8\n  [2] EN 1993-1-1\n0 0 -1 -1\n#END_OF_TEXT\n"),
              std::string::npos) << s;
    testing::internal::CaptureStdout();
    // Two titles are listed already, so Norm 0 to Norm 17 fill the list to 20 and the rest are
    // refused. From then on a new title gets 0, which is never a valid number.
    for (int i = 0; i < 30; ++i) OList_Reference_Number(("Norm " + std::to_string(i)).c_str());
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Literaturliste voll"), std::string::npos);
    EXPECT_EQ(OList_Reference_Count(), 20);
    EXPECT_EQ(OList_Reference_Number("noch eine"), 0);
    OList_References_Clear();
    OList_Symbols_Clear();
    Msg_Set_Sink_Mode(0);
}

TEST(NoteLists, FlushStyles) {
    struct Case {
        int style;
        const char *body;
    } cases[] = {
        {0, " erste\n \n +weiter\n"},
        {1, " \xCE/o\xCEr erste\n \n   weiter\n"},
        {2, "  0 erste\n \n    weiter\n"},
        {3, " >>> erste !\n \n     weiter !\n"},
    };
    // A note of blanks counts as a note and comes out as an empty line. A leading + marks a
    // continuation: style 0 prints it as it stands, the others replace it by blanks as wide as
    // their lead, so "weiter" starts right under "erste" (three columns in style 1, four in style
    // 2, five in style 3).
    for (const Case &c : cases) {
        OList_Reset_Note_List(4);
        OList_Add_Note(4, "%s", "erste");
        OList_Add_Note(4, "   ");
        OList_Add_Note(4, "+weiter");
        EXPECT_EQ(OList_Note_List_Size(4), 3);
        EXPECT_EQ(OList_Note_List_Mode(4), 1);
        std::string s = written([&](FILE *f) { OList_Flush_Note_List(4, c.style, f); });
        EXPECT_EQ(s, std::string("#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n") + c.body + "#END_OF_TEXT\n") << c.style;
        EXPECT_EQ(OList_Note_List_Mode(4), 0);  // flushed lists are closed
        EXPECT_STREQ(OList_Note_Line(4, 0), "?????");
    }
    // List numbers outside the range are answered with 0 for both size and mode.
    EXPECT_EQ(OList_Note_List_Size(11), 0);
    EXPECT_EQ(OList_Note_List_Mode(-1), 0);
}

TEST(NoteLists, LimitsAndDrop) {
    OList_Reset_Note_List(0);
    for (int i = 0; i < 120; ++i) OList_Add_Note(0, "Zeile %d", i);
    EXPECT_EQ(OList_Note_List_Size(0), 100);
    OList_Note_List_Drop(0, 3);
    EXPECT_EQ(OList_Note_List_Size(0), 97);
    std::string longer(400, 'x');
    OList_Reset_Note_List(0);
    // A note of 400 characters is cut to 299, not refused.
    OList_Add_Note(0, "%s", longer.c_str());
    EXPECT_EQ(std::strlen(OList_Note_Line(0, 0)), 299u);
    // a list that is not open takes no notes: list 1 emptied and closed by a flush, whatever an
    // earlier test left in it
    OList_Reset_Note_List(1);
    written([](FILE *f) { OList_Flush_Note_List(1, 0, f); });
    ASSERT_EQ(OList_Note_List_Mode(1), 0);
    ASSERT_EQ(OList_Note_List_Size(1), 0);
    OList_Add_Note(1, "nicht offen");
    EXPECT_EQ(OList_Note_List_Size(1), 0);
}

TEST(NoteLists, TwoColumnsBecomeARunningList) {
    // The paragraph state is shared by the tests of this program, so it is closed before the
    // output is compared.
    OList_End_Paragraph(nullptr);
    OList_Reset_Note_List_2(2, 0.0, 4.0);
    OList_Add_Note(2, "a");
    OList_Add_Note(2, "b");
    OList_Add_Note(2, " ");
    OList_Add_Note(2, "c");
    OList_Add_Note(2, "d");
    // The notes are paired in the order they were added, a with b and c with d, and each pair
    // becomes one row with a tab mark between its halves.
    std::string s = written([](FILE *f) { OList_Flush_Note_List(2, 0, f); });
    EXPECT_NE(s.find(" a\xCEtb\n"), std::string::npos) << s;
    EXPECT_NE(s.find(" c\xCEtd\n"), std::string::npos) << s;
    EXPECT_NE(s.find("\n2 0.19\n"), std::string::npos) << s;  // the blank line: space before the next row
    EXPECT_EQ(OList_Note_List_Mode(2), 0);
}

TEST(NoteLists, BoxAroundTheNotes) {
    OList_End_Paragraph(nullptr);
    OList_Reset_Note_List(3);
    OList_Add_Note(3, "Hinweis eins");
    OList_Add_Note(3, "Hinweis zwei");
    std::string s = written([](FILE *f) { OList_Write_Note_List(f, 3, 8.0); });
    // (2 + 0.8) x 0.38 = 1.064 cm high, 8 cm wide, reserve 0.5 more
    EXPECT_NE(s.find("#RESERVE\n1.564\n#STOREYPOS\n"), std::string::npos) << s;
    EXPECT_NE(s.find(" 1  8.000000 1.064000 8.000000 0.000000\n"), std::string::npos) << s;
    // The frame is drawn first, then the y position goes back to the top and the notes are written
    // into it.
    EXPECT_LT(s.find("#RESTOREYPOS"), s.find("Hinweis eins"));
    EXPECT_NE(s.find(" Hinweis zwei\n"), std::string::npos);
}

TEST(InlineObjects, ClampedValues) {
    OList_End_Paragraph(nullptr);
    // Fractions are limited to 0 to 1 (-1 and 2 become 0 and 1) and the last pair is put in
    // ascending order (0.8, 0.2 becomes 0.2, 0.8). In the code word a first argument of 1 adds
    // 3840, so 5 gives 3845 and 2 gives 3842; the 70 is out of range and gives 0.
    struct Case {
        std::string got;
        const char *want;
    } cases[] = {
        {written([](FILE *f) { OList_Inline_Box(f, 0, 70, 0.5, 0.5, 0.8, 0.2); }),
         " \xCE{\xCER 0 0.500000 0.500000 0.200000 0.800000 } "},
        {written([](FILE *f) { OList_Inline_Box(f, 1, 5, 0, 0, -1, 2); }),
         " \xCE{\xCER 3845 0.000000 0.000000 0.000000 1.000000 } "},
        {written([](FILE *f) { OList_Inline_Box_Default(f, 1, 2); }), " \xCE{\xCER 3842 -1 -1 -1 -1} "},
        {written([](FILE *f) { OList_Inline_Rule(f, 1.5); }), " \xCE{\xCEL 0 -1 -1 1.000000 1.000000 } "},
        {written([](FILE *f) { OList_Inline_Line(f, 2, 3, -0.5, 0.25); }),
         " \xCE{\xCEL 0 2.000000 3.000000 0.000000 0.250000 } "},
    };
    for (const Case &c : cases) {
        EXPECT_NE(c.got.find(c.want), std::string::npos) << c.got;
        OList_End_Paragraph(nullptr);
    }
}

TEST(Factorization, TermsGroupedByFactors) {
    OList_End_Paragraph(nullptr);
    Combination_Set set;
    Combination_Set_Init(4, 2, &set);
    EXPECT_EQ(set.drop_name_column, 1);  // the name column is dropped unless asked for
    set.drop_name_column = 0;
    set.drop_situation_column = 1;
    // combination 1: 1.35 x (Lf1 + Lf3) + 1.5 x Lf2, load case 4 left out
    double a0[] = {1.35, 1.5, 1.35, 0.0};
    std::memcpy(set.combinations[0].factors_a, a0, sizeof a0);
    set.combinations[0].name = "GZT 1";
    // combination 2: all factors 1 apart from load case 2 with B = 0.7
    set.combinations[1].factors_b[1] = 0.7;
    // In combination 2 the fourth load case still has factor 1, so only the number -1 keeps it out
    // of the text there.
    set.load_case_numbers[3] = -1;
    std::string s = written([&](FILE *f) { OList_Write_Factorization(f, &set); });
    EXPECT_STREQ(OList_Combination_Text(0), "1.35\xCE/.\xCEr(Lf1+Lf3)+1.50\xCE/.\xCEr(Lf2)");
    EXPECT_STREQ(OList_Combination_Text(1), "Lf1+Lf3+0.70\xCE/.\xCEr(Lf2)");
    EXPECT_STREQ(OList_Combination_Text(2), "???");
    EXPECT_NE(s.find("GZT 1"), std::string::npos);
    EXPECT_NE(s.find("Bezeichnung"), std::string::npos);
    EXPECT_EQ(s.find("Bemessungssit."), std::string::npos);
    EXPECT_NE(s.find("#SETFLAGS\n 896\n"), std::string::npos);
    Combination_Set_Free(&set);
}

}  // namespace

}  // namespace BRACKET_TEST_FILE_ID
