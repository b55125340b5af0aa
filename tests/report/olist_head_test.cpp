// Output-list head and close, the golden list, table cells and items, program codes.
#include "olist_head.h"

#include "olist_heading.h"
#include "olist_para.h"
#include "olist_errlist.h"
#include "olist_test_util.h"
#include "plat_headless.h"
#include "planted_link.h"
#include "plot_fill_sample.h"
#include "path_files.h"
#include "plat_cp850.h"
#include "plot_lines.h"
#include "plot_stream.h"
#include "plot_text.h"
#include "rec_version.h"
#include "num_constants.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <sys/stat.h>

namespace BRACKET_TEST_FILE_ID {

using olist_test::make_temp_dir;
using olist_test::read_file;
using olist_test::write_file;
using olist_test::written;

namespace {

// Writes the small list of the golden files: head, a level-1 heading, a paragraph, a graphic
// block turned by 30 degrees with y running downwards, close. Returns the file's bytes.
std::string write_small_list(const std::string &dir) {
    // OList_Open takes no path, so this base decides where the list lands: base dir/K001 gives the
    // file dir/K001_00.OLI that is read back at the end.
    Path_Set_Component_Base((dir + "/K001").c_str());
    // The paragraph writer's state outlives a test. A paragraph still open from an earlier one is
    // ended here without a list, or the golden bytes would depend on the order the tests run in.
    OList_End_Paragraph(nullptr);
    FILE *list = OList_Open("12", "Konsole", 1, 6.0, 0);
    // ASSERT_NE cannot stand in a function that returns a string, so the failure is recorded here
    // and the next line leaves with "".
    EXPECT_NE(list, nullptr);
    if (!list) return "";
    OList_Heading(list, 1, "Eingabedaten");
    // Only the format goes through _cp to code page 850. The markup pairs that begin with byte
    // 0xCE come in as %s arguments and stay outside that conversion.
    OList_Printf(list, "Stahlgüte S 355, f%sy%s = %.0f N/mm²\n"_cp, "\xCE\\", "\xCEr", 355.0);
    OList_End_Paragraph(list);
    Plot_Begin_Graphic(list, 0, 10, 20, 0, 0.5, 0.5, kPi / 6, nullptr);
    Plot_Line(0, 0, 20, 10);
    Plot_Set_Text_Angle(kPi / 2);
    Plot_Text_Angle_Left(20, 10, "Kragarm");
    // The plot calls above name no stream, so the shared plot state has to be detached before
    // OList_Close; otherwise it would keep a pointer to a closed file. The block's closing -1 is
    // then written straight to the list.
    Plot_State.stream = nullptr;
    std::fprintf(list, " -1\n");
    OList_Close(list);
    return read_file(dir + "/K001_00.OLI");
}

}  // namespace

TEST(OListHead, GoldenListWithoutVersionFile) {
    std::string dir = make_temp_dir("olist");
    unsetenv("EXEC");
    std::string got = write_small_list(dir);
    std::string want = read_file(std::string(TEST_FIXTURES) + "/olist_golden_plain.OLI");
    // A list that could not be opened comes back as "", which would equal an empty fixture, so the
    // fixture is checked first.
    ASSERT_FALSE(want.empty());
    EXPECT_EQ(got, want);
}

TEST(OListHead, GoldenListWithVersionFile) {
    std::string dir = make_temp_dir("olist");
    ASSERT_EQ(mkdir((dir + "/QV-EC318").c_str(), 0700), 0);
    write_file(dir + "/QV-EC318/VERSION", "QV-EC3??  Konsole   Version 2.31\nBuild <07\n");
    setenv("EXEC", dir.c_str(), 1);
    std::string got = write_small_list(dir);
    // The environment belongs to the whole process. EXEC is removed before the ASSERT below, which
    // could leave the test early and hand the variable on to the next one.
    unsetenv("EXEC");
    std::string want = read_file(std::string(TEST_FIXTURES) + "/olist_golden_version.OLI");
    ASSERT_FALSE(want.empty());
    EXPECT_EQ(got, want);
}

// The version text is four characters long here, against two full lines in the golden test. It has
// to come out whole, with nothing between it and the end of its paragraph.
TEST(OListHead, ShortVersionTextIsNotOverwrittenPastItsEnd) {
    std::string dir = make_temp_dir("olist");
    ASSERT_EQ(mkdir((dir + "/QV-EC318").c_str(), 0700), 0);
    write_file(dir + "/QV-EC318/VERSION", "V1.2\n");
    setenv("EXEC", dir.c_str(), 1);
    Path_Set_Component_Base((dir + "/K001").c_str());
    FILE *list = OList_Open("", "", 1, 6.0, 0);
    ASSERT_NE(list, nullptr);
    OList_Close(list);
    unsetenv("EXEC");
    std::string s = read_file(dir + "/K001_00.OLI");
    EXPECT_NE(s.find(" \xCESV1.2\n#END_OF_TEXT\n"), std::string::npos) << s;
    EXPECT_NE(s.find("#CONTENTS\n\n"), std::string::npos);
}

TEST(OListHead, ContentsEntryForms) {
    std::string dir = make_temp_dir("olist");
    unsetenv("EXEC");
    Path_Set_Component_Base((dir + "/K001").c_str());
    // "POS. " appears only with a number, the colon only when a title follows it, and with neither
    // the entry is an empty line.
    struct { const char *number, *title, *line; } cases[] = {
        {"12", "Konsole", "#CONTENTS\n POS. 12: Konsole\n"},
        {"", "Konsole", "#CONTENTS\n Konsole\n"},
        {"12", "", "#CONTENTS\n POS. 12\n"},
        {"", "", "#CONTENTS\n\n"},
    };
    for (auto &c : cases) {
        // Each pass opens the same file name, and the whole content is compared below, so text
        // left over from the pass before would fail the case.
        FILE *list = OList_Open(c.number, c.title, 1, 16.0, 1);
        ASSERT_NE(list, nullptr);
        OList_Close(list);
        std::string s = read_file(dir + "/K001_00.OLI");
        EXPECT_EQ(s, std::string("#RESERVE\n16\n") + c.line) << c.number << "|" << c.title;
    }
    // a page break comes as a one-line paragraph
    FILE *list = OList_Open("1", "A", 0, 6.0, 0);
    OList_Close(list);
    // rfind with position 0 can match at the start only, so this compares the beginning of the
    // file and leaves the rest open.
    EXPECT_EQ(read_file(dir + "/K001_00.OLI").rfind("\n#SHOWPARA\n0x0\n4\n-1\n #NEWPAGE\n#END_OF_TEXT\n0x0\n-1\n#RESERVE\n6\n", 0), 0u);
    // The folder "missing" was not created, so the list file cannot be made and the open has to
    // report that with a null pointer.
    Path_Set_Component_Base((dir + "/missing/K001").c_str());
    EXPECT_EQ(OList_Open("1", "A", 1, 6.0, 0), nullptr);
}

TEST(OListHead, UtilisationAndValueCells) {
    std::string red = Rec_Markup_Red(), end = Rec_Markup_Colour_End();
    // v is the value printed and g the one it is compared with; an equal pair gets the mark. Red
    // needs more than a value over 1: 1.2 against 1.2 is red, while 1.5 against -2 stays plain.
    // Zero prints dashes and -1 prints the error word.
    struct { double g, v; std::string want; } util[] = {
        {0.8, 0.8, " \xCEu  0.800\xCEr"},
        {0.9, 0.8, "   0.800"},
        {1.2, 1.2, " " + red + "\xCEu  1.200\xCEr" + end},
        {0.5, 0.0, "   ---  "},
        {0.5, -1.0, red + "  Fehler" + end},
        {-2.0, 1.5, "   1.500"},
    };
    for (auto &c : util)
        EXPECT_EQ(written([&](FILE *f) { OList_Write_Utilisation_Cell(f, c.g, c.v); }), c.want) << c.g << " " << c.v;
    EXPECT_EQ(written([](FILE *f) { OList_Write_Value_Cell(f, 1.5, 1.5); }), " \xCEu   1.50\xCEr");
    EXPECT_EQ(written([](FILE *f) { OList_Write_Value_Cell(f, 1.5, 0); }), "    --- ");
    // The last argument is the one printed, and the mark depends on how close the middle one is:
    // 2.0005 against 2 still counts as equal, 3 against 2 in the next check does not.
    EXPECT_EQ(written([](FILE *f) { OList_Write_Cell_8_2f_Marked(f, 1, 2.0005, 2); }), " \xCEu    2.00\xCEr");
    EXPECT_EQ(written([](FILE *f) { OList_Write_Cell_8_3f_Marked(f, 1, 3, 2); }), "    2.000");
    // 2.25 is exact in binary, so printf's tie goes to the even digit and gives 2.2. Each cell
    // puts one blank before its field width.
    EXPECT_EQ(written([](FILE *f) { OList_Write_Cell_4_1f(f, 2.25); OList_Write_Cell_9_2f(f, 1); }), "  2.2      1.00");
    OList_Write_Cell_8_1f(nullptr, 1);
}

TEST(OListHead, ListItemsAreTextNotFormats) {
    OList_End_Paragraph(nullptr);
    std::string s = written([](FILE *f) {
        const char *items[] = {"a", "b%d", "100%", "d"};
        for (int i = 0; i < 4; ++i) OList_Write_List_Item(f, i, 3, items[i]);
        // An empty item writes nothing and returns the index it was given.
        EXPECT_EQ(OList_Write_List_Item(f, 4, 3, ""), 4);
        OList_End_Paragraph(f);
    });
    // With three items to a line, indices 0 to 2 are joined by ";  " and "d" starts the second
    // line. The percent signs survive because item text is not used as a format.
    EXPECT_NE(s.find(" a;  b%d;  100%\n d\n"), std::string::npos) << s;
}

TEST(OListHead, PictureBlock) {
    // A size of 0.9 by 2 writes no block at all, not even an empty one.
    EXPECT_EQ(written([](FILE *f) { OList_Write_Picture(f, "Logo", 0.9, 2); }), "");
    EXPECT_EQ(written([](FILE *f) { OList_Write_Picture(f, "Logo", 3, 2); }),
              "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 3.000000 0 2.000000\n27 0 2.000000 %FONT%\\Logo.ocm\n-1\n");
}

TEST(OListHead, ProgramCodesAndCopy) {
    char b[3] = {0, 0, 0};
    setenv("PLAT_APPLICATION_NUMBER", "181", 1);
    EXPECT_EQ(std::string(OList_Get_Program_Code(b), 2), "KO");
    EXPECT_EQ(std::string(OList_Get_Folder_Number(b), 2), "18");
    EXPECT_EQ(std::string(OList_Get_EC2_Folder_Number(b), 2), "??");
    setenv("PLAT_APPLICATION_NUMBER", "127", 1);
    EXPECT_EQ(std::string(OList_Get_EC2_Folder_Number(b), 2), "03");
    EXPECT_EQ(std::string(OList_Get_Program_Code(b), 2), "??");
    unsetenv("PLAT_APPLICATION_NUMBER");

    std::string dir = make_temp_dir("olist");
    write_file(dir + "/a.txt", "x\ny\n");
    EXPECT_EQ(OList_Copy_File((dir + "/a.txt").c_str(), (dir + "/b.txt").c_str()), 0);
    EXPECT_EQ(read_file(dir + "/b.txt"), "x\ny\n");
    EXPECT_EQ(OList_Copy_File((dir + "/none").c_str(), (dir + "/c.txt").c_str()), 1);
    // one call per statement: the next call overwrites the text of the one before
    const std::string of_file = OList_Directory_Of((dir + "/a.txt").c_str());
    const std::string of_dir = OList_Directory_Of(dir.c_str());
    // For a folder /tmp/x, the directory of /tmp/x/a.txt is /tmp/x and that of /tmp/x itself is
    // /tmp, so the two differ by exactly the last component with its slash.
    EXPECT_EQ(of_file, of_dir + dir.substr(dir.rfind('/')));
    EXPECT_NE(of_file, of_dir);
    EXPECT_STREQ(OList_Directory_Of(nullptr), "");
}

// The files of the report layer that a run makes beside the component, in a folder that others
// share where a link stands under each name: the import information's copy, the error list, the
// simple list and the fill sample. None of them is written through the link.
TEST(OListHead, FilesMadeBesideTheComponentNeverGoThroughAPlantedLink) {
    // The first callback makes an ordinary source file, the second plants the links, and the third
    // runs the report code against them.
    planted_link::expect_nothing_written_through(
        "report",
        [](const std::string &share) {
            write_file(share + "/K001_01.EXP", "import\n");
            (void)chown((share + "/K001_01.EXP").c_str(), planted_link::kUser, planted_link::kGroup);
        },
        [](const planted_link::Share &s) {
            bool ok = true;
            // plant stands before "&& ok", so the remaining links are still planted after one has
            // failed.
            for (const char *name : {"K001_01_TMP.EXP", "K001.ERR", "K001_00.OLI", "K001.TMP"})
                ok = planted_link::plant(s.share, name, s.target) && ok;
            return ok;
        },
        [](const std::string &share) {
            (void)OList_Copy_File((share + "/K001_01.EXP").c_str(), (share + "/K001_01_TMP.EXP").c_str());
            Path_Set_Component_Base((share + "/K001").c_str());
            // Either open may refuse the planted name and return null, so only a stream that was
            // really handed out is closed.
            if (FILE *f = ErrList_Open(".ERR")) std::fclose(f);
            if (FILE *f = OList_Open_Simple("12", "Konsole", 0)) std::fclose(f);
            setenv("PLAT_MODE", "headless", 1);
            plat::headless::queue_ok();  // the viewer's headless note
            Plot_Show_Fill_Sample();
        });
}

// The copy is made only of a file of its own: a link in the source's place is not read (its
// target's bytes would be handed to whoever reads the folder).
TEST(OListHead, CopyReadsNoLink) {
    const std::string dir = make_temp_dir("olist_copy");
    write_file(dir + "/secret", "secret\n");
    ASSERT_EQ(symlink((dir + "/secret").c_str(), (dir + "/a.EXP").c_str()), 0);
    // A link as source gives the same result, 1, as a source that does not exist.
    EXPECT_EQ(OList_Copy_File((dir + "/a.EXP").c_str(), (dir + "/b.EXP").c_str()), 1);
    struct stat st;
    // lstat does not follow links, so a failure here means that nothing at all stands under the
    // target name: a refused copy leaves no empty file behind.
    EXPECT_NE(lstat((dir + "/b.EXP").c_str(), &st), 0);
}

}  // namespace BRACKET_TEST_FILE_ID
