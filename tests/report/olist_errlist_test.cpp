// Position file forms, the error list and its names, the short list head.
#include "olist_errlist.h"

#include "olist_test_util.h"
#include "path_files.h"
#include "plat_headless.h"
#include "plat_script.h"
#include "vexogrft_oli.h"
#include "vexowin_draw.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <unistd.h>

namespace BRACKET_TEST_FILE_ID {

using olist_test::make_temp_dir;
using olist_test::read_file;
using olist_test::write_file;
using olist_test::written;

TEST(OListPosition, FileForms) {
    std::string dir = make_temp_dir("pos");
    std::string f = dir + "/K001_00.TXT";
    struct { std::string text; int result; const char *number, *title; } cases[] = {
        {"12a:Konsole mit Voute\n", 0, "12a", "Konsole mit Voute"},
        {"irgendwas\n0815\nKonsole\n", 0, "0815", "Konsole"},
        {"x\r\n0815\r\nKonsole\r\n", 0, "0815", "Konsole"},
        {"x\n1234567", 1, "123456", ""},                     // 7 characters without line end keep 6
        {"1:" + std::string(70, 't') + "\n", 0, "1", ""},     // title cut to 50 (checked below)
        {"nur Nummer\n", 0, "nur Nu", ""},
        {"", 1, "", ""},
    };
    for (auto &c : cases) {
        write_file(f, c.text);
        EXPECT_EQ(OList_Read_Position_File(f.c_str()), c.result) << c.text;
        EXPECT_STREQ(Position_Title.number, c.number) << c.text;
        if (c.text.size() > 70) EXPECT_EQ(std::string(Position_Title.title), std::string(50, 't'));
        else EXPECT_STREQ(Position_Title.title, c.title) << c.text;
    }
    EXPECT_EQ(OList_Read_Position_File((dir + "/none.TXT").c_str()), 1);
    EXPECT_STREQ(Position_Title.number, "");

    // the identifier's directory is kept and the first four characters of its name are used:
    // characters of the name on the disk (UTF-8), not bytes
    struct {
        const char *identifier, *file;
    } names[] = {
        {"K001EXTRA", "K001"},
        {"Kö 1", "Kö 1"},
        {"Kö 12", "Kö 1"},
        {"ÄÖÜx", "ÄÖÜx"},
    };
    for (const auto &n : names) {
        const std::string file = dir + "/" + n.file + "_00.TXT";
        write_file(file, "7:Konsole\n");
        EXPECT_EQ(OList_Read_Position_Title((dir + "/" + n.identifier).c_str()), 0) << n.identifier;
        EXPECT_STREQ(Position_Title.title, "Konsole") << n.identifier;
        std::remove(file.c_str());
    }
}

TEST(OListErrList, CollectAppendAndClose) {
    std::string dir = make_temp_dir("err");
    Path_Set_Component_Base((dir + "/K001").c_str());
    FILE *e = ErrList_Open(".ERR");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(ErrList_Add(e, 7, "Blech zu dünn"), 7);
    EXPECT_EQ(ErrList_Add(nullptr, 9, "x"), 9);
    std::string s = written([&](FILE *l) { EXPECT_EQ(ErrList_Close_Failed(l, e), 0); });
    EXPECT_EQ(s, " \xCE" "bDer Nachweis kann nicht gef\x81hrt werden ==>\xCEr\n#END_OF_TEXT\n"
                 "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n Blech zu dünn\n#END_OF_TEXT\n");
    EXPECT_EQ(ErrList_Close_Failed(nullptr, e), 1);
    std::string a = written([&](FILE *l) { EXPECT_EQ(ErrList_Append_File(l, e), 0); });
    EXPECT_EQ(a, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n Blech zu dünn\n#END_OF_TEXT\n");
    testing::internal::CaptureStderr();
    ErrList_Show(e);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Fehlermeldungen"), std::string::npos);
    std::fclose(e);
}

TEST(OListErrList, NamesStayInTheirField) {
    std::string long_name(150, 'n');
    FILE *f = std::tmpfile();
    std::fputc(' ', f);
    ASSERT_EQ(ErrList_Write_Name(f, "Platte\xAF" "1\n"), 0);
    std::fprintf(f, " \xAE%s\xAF 42\n", long_name.c_str());
    std::rewind(f);
    char buf[101];
    EXPECT_EQ(ErrList_Read_Name(f, buf, sizeof buf), 0);
    EXPECT_STREQ(buf, "Platte1 ");
    std::fgetc(f);  // line end
    char small[20];
    EXPECT_EQ(ErrList_Read_Name(f, small, sizeof small), 0);
    EXPECT_EQ(std::string(small), std::string(19, 'n'));
    int next = 0;
    EXPECT_EQ(std::fscanf(f, "%d", &next), 1);  // the field after the long name is read intact
    EXPECT_EQ(next, 42);
    std::fclose(f);
    EXPECT_EQ(ErrList_Write_Name(nullptr, "x"), 1);
    EXPECT_EQ(ErrList_Read_Name(nullptr, buf, sizeof buf), 1);
}

TEST(OListErrList, BoxesAndShortHead) {
    plat::headless::begin_test(0);
    EXPECT_EQ(ErrList_Read_Error_Box(), 101);
    EXPECT_EQ(ErrList_Write_Error_Box(), 102);
    EXPECT_EQ(ErrList_Data_Error_Box(), 103);
    ASSERT_EQ(plat::headless::boxes().size(), 3u);
    EXPECT_EQ(plat::headless::boxes()[1].lines.at(0), "Schreibfehler !!!");
    plat::headless::end_test();

    std::string dir = make_temp_dir("simple");
    Path_Set_Component_Base((dir + "/K001").c_str());
    FILE *l = OList_Open_Simple("12", "Konsole", 0);
    ASSERT_NE(l, nullptr);
    std::fclose(l);
    EXPECT_EQ(read_file(dir + "/K001_00.OLI"),
              "#NEWPAGE\n#SETFLAGS\n 896\n\n#SETLAYOUT\n4115\n#CONTENTS\n POS. 12: Konsole\n");
}

namespace {

// A 2 x 2 pixel 24-bit bitmap of one colour.
void write_bmp(const std::string &path, unsigned char r, unsigned char g, unsigned char b) {
    unsigned char h[54] = {'B', 'M', 70, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0, 1, 0, 24};
    FILE *f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(h, 1, sizeof h, f);
    unsigned char row[8] = {b, g, r, b, g, r, 0, 0};
    std::fwrite(row, 1, 8, f);
    std::fwrite(row, 1, 8, f);
    std::fclose(f);
}

const unsigned kPictureGround = 0xEBF5E1;  // (235, 245, 225)

}  // namespace

// The input picture clears the work area, draws the bitmap of the picture folder over it or, when
// there is none, the plot picture at the given place, and names the picture at the lower right.
TEST(OListInputPicture, BitmapOrPlotPictureWithItsName) {
    plat::script_reset(640, 480);
    std::string dir = make_temp_dir("pict");
    write_bmp(dir + "/KONSOLE.BMP", 200, 0, 0);

    OList_Set_Input_Picture_Folder(dir.c_str());
    plat::clear_texts_drawn();
    OList_Show_Input_Picture("KONSOLE", 100, 100);
    EXPECT_EQ(plat::pixel_rgb(320, 240), 0xC80000u);  // the bitmap fills (5, 40)-(634, 474)
    EXPECT_EQ(plat::pixel_rgb(5, 40), 0xC80000u);
    EXPECT_EQ(plat::pixel_rgb(634, 474), 0xC80000u);
    EXPECT_NE(plat::pixel_rgb(320, 20), 0xC80000u);    // the menu strip above stays
    const plat::Drawn_Text *name = plat::find_drawn_text("KONSOLE");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->x, 640 - 71);
    EXPECT_EQ(name->y, 480 - 10);
    EXPECT_EQ(name->colour, Nearest_RGB_Color(170, 170, 170));
    EXPECT_EQ(plat::find_drawn_text(".RPC"), nullptr);

    // no bitmap of that name: the ground colour and the plot picture at (100, 100)
    plat::clear_texts_drawn();
    OList_Show_Input_Picture("STUETZE", 100, 100);
    EXPECT_EQ(plat::pixel_rgb(7, 42), kPictureGround);
    EXPECT_EQ(plat::pixel_rgb(632, 472), kPictureGround);
    EXPECT_EQ(plat::pixel_rgb(6, 41), 0xC80000u);      // the frame of the work area is left
    const plat::Drawn_Text *plot = plat::find_drawn_text("STUETZE.RPC");
    ASSERT_NE(plot, nullptr);
    EXPECT_GE(plot->x, 100);
    EXPECT_GE(plot->y, 100);
    ASSERT_NE(plat::find_drawn_text("STUETZE"), nullptr);

    // without a folder the bitmap is taken from the current folder (not from the root)
    OList_Set_Input_Picture_Folder("");
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    write_bmp(dir + "/VOUTE.BMP", 0, 0, 200);
    ASSERT_EQ(chdir(dir.c_str()), 0);
    OList_Show_Input_Picture("VOUTE", 100, 100);
    ASSERT_EQ(chdir(cwd), 0);
    EXPECT_EQ(plat::pixel_rgb(320, 240), 0x0000C8u);
    plat::script_reset(640, 480);
}

// The table sheet's colours come from the window library: its light grey and the button face.
TEST(OListErrList, TableColoursOfTheWindowLibrary) {
    ErrList_Init_Table_Colours();
    const int *c = getOLITableColours();
    EXPECT_EQ(c[0], Nearest_RGB_Color(240, 240, 240));
    EXPECT_EQ(c[1], Nearest_RGB_Color(240, 240, 240));
    EXPECT_EQ(c[4], BUTTON_CI);
}

}  // namespace BRACKET_TEST_FILE_ID
