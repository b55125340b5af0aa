// Control-word data files: rows of numbers with row texts under a keyword letter, the column
// writer read back by the column reader, the circle template read back by keyword, the bounded
// scratch, and the file chooser driven by a headless script.
#include "kw_file.h"
#include "path_files.h"

#include "plat_headless.h"
#include "plat_script.h"
#include "stream_capture.h"
#include "temp_dir.h"

#include "mem_reader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

namespace {

struct Block {
    int result = -7, count = -7;
    std::vector<double> values;
    std::vector<std::string> texts;
};

Block read_block(const std::string &file, int n, int max_rows, bool with_texts, int letter = 'S') {
    Mem_Reader r(file);
    Block b;
    b.values.assign(static_cast<std::size_t>(n > 0 ? n * max_rows : 1), -99.0);
    std::vector<char> texts(static_cast<std::size_t>(max_rows) * 41, '\0');
    b.result = KwFile_Read_Block(r.f, b.values.data(), n, n, n * max_rows, with_texts ? texts.data() : nullptr, 41,
                                 letter, &b.count);
    for (int i = 0; with_texts && i < b.count; ++i) b.texts.emplace_back(texts.data() + i * 41);
    return b;
}

// The reading rules: separators, decimal commas, row texts, rows across lines, the end of the
// block, a value that does not convert, and the argument checks.
TEST(KwFileRead, Blocks) {
    Block b = read_block("vorweg 9 9 9\n#S Lastkombinationen\n1,5;2 3 4 5 6 7 8 LK 1\n", 8, 10, true);
    EXPECT_EQ(b.result, 1);
    ASSERT_EQ(b.count, 1);
    const double row[8] = {1.5, 2, 3, 4, 5, 6, 7, 8};
    for (int k = 0; k < 8; ++k) EXPECT_EQ(b.values[k], row[k]) << k;
    EXPECT_EQ(b.texts[0], "LK 1");

    // spread over two lines without texts: still one row; two rows may share a line
    b = read_block("#S\n1 2 3 4\n5 6 7 8 11 12 13 14 15 16 17 18\n", 8, 10, false);
    EXPECT_EQ(b.count, 2);
    EXPECT_EQ(b.values[7], 8.0);
    EXPECT_EQ(b.values[15], 18.0);

    // a second #S block after other keywords is not read
    b = read_block("#S\n1 2\n#X\n9 9\n#S\n3 4\n", 2, 10, false);
    EXPECT_EQ(b.count, 1);
    EXPECT_EQ(b.values[2], -99.0);

    // letters in the third row end the read: the two rows before stay
    b = read_block("#S\n1 2 a\n3 4 b\nfuenf 6 c\n7 8 d\n", 2, 10, true);
    EXPECT_EQ(b.result, 1);
    EXPECT_EQ(b.count, 2);
    EXPECT_EQ(b.texts[1], "b");

    // single precision: 0.123456789 comes back as 0.12345679
    b = read_block("#S\n0.123456789\n", 1, 10, false);
    EXPECT_EQ(b.values[0], static_cast<double>(0.123456789f));
    EXPECT_NEAR(b.values[0], 0.12345679, 5e-9);
    EXPECT_GT(std::fabs(b.values[0] - 0.123456789), 1e-9);  // not the double it was written as

    // a row text is cut to the width less one; blanks and semicolons before it are skipped
    b = read_block("#S\n1;2 ;; " + std::string(60, 't') + "\n", 2, 10, true);
    EXPECT_EQ(b.texts[0], std::string(40, 't'));

    // an empty line under the keyword starts the block: the next #S ends it
    b = read_block("#S\n\n#S\n1 2\n", 2, 10, false);
    EXPECT_EQ(b.result, 0);
    EXPECT_EQ(b.count, 0);

    // argument checks: n 21 and n 0 leave the count; n >= capacity gives count 0
    b = read_block("#S\n1 2\n", 21, 10, false);
    EXPECT_EQ(b.result, 0);
    EXPECT_EQ(b.count, -7);
    b = read_block("#S\n1 2\n", 0, 10, false);
    EXPECT_EQ(b.count, -7);
    b = read_block("#S\n1 2\n", 2, 1, false);
    EXPECT_EQ(b.result, 0);
    EXPECT_EQ(b.count, 0);
}

// With room for 10000 rows a file of exactly 10000 rows is read whole, and a following call on
// the same file reads the next block.
TEST(KwFileRead, FullCapacityAndNextBlock) {
    std::string file = "#S\n";
    for (int i = 0; i < 10000; ++i) file += std::to_string(i) + " 1 2 3 4 5 6 7 Zeile\n";
    file += "#T\n42 43\n";
    Mem_Reader r(file);
    std::vector<double> v(80000);
    std::vector<char> texts(10000 * 41);
    int count = 0;
    EXPECT_EQ(KwFile_Read_Block(r.f, v.data(), 8, 8, 80000, texts.data(), 41, 'S', &count), 1);
    EXPECT_EQ(count, 10000);
    EXPECT_EQ(v[9999 * 8], 9999.0);
    EXPECT_STREQ(texts.data() + 9999 * 41, "Zeile");
    double t[2];
    EXPECT_EQ(KwFile_Read_Block(r.f, t, 2, 2, 4, nullptr, 0, 'T', &count), 1);
    EXPECT_EQ(t[1], 43.0);
}

// Columns written by the writer come back through the column reader; a request beyond the
// 30000-value scratch is refused by both and writes or reads nothing.
TEST(KwFileColumns, WriteReadAndScratchBound) {
    const double y[3] = {1.25, -2, 3}, z[3] = {4, 5.5, -6}, w[3] = {7, 8, 9};
    std::string text = test_support::written([&](FILE *f) { EXPECT_EQ(KwFile_Write_Columns(f, y, z, w, 3, 3, "Punkte"), 1); });
    EXPECT_EQ(text, "#Punkte\n 1.250000 4.000000 7.000000\n -2.000000 5.500000 8.000000\n 3.000000 -6.000000 9.000000\n\n");
    EXPECT_EQ(test_support::written(
                  [](FILE *f) { EXPECT_EQ(KwFile_Write_Columns(f, nullptr, nullptr, nullptr, 1, 0, "Leer"), 1); }),
              "#Leer\n\n");

    Mem_Reader r(text);
    double a[3], b[3], c[3];
    int rows = 0;
    ASSERT_EQ(KwFile_Read_Column_Arrays(r.f, a, b, c, 3, &rows, 100, 'P'), 1);
    EXPECT_EQ(rows, 3);
    EXPECT_EQ(a[0], 1.25);
    EXPECT_EQ(b[1], 5.5);
    EXPECT_EQ(c[2], 9.0);

    // beyond the scratch: refused, nothing written, nothing read
    std::vector<double> big(15001, 1.0);
    EXPECT_EQ(test_support::written([&](FILE *f) {
                  EXPECT_EQ(KwFile_Write_Columns(f, big.data(), big.data(), nullptr, 2, 15001, "Zuviel"), 0);
              }),
              "");
    std::rewind(r.f);
    rows = -5;
    EXPECT_EQ(KwFile_Read_Column_Arrays(r.f, a, b, c, 3, &rows, 10001, 'P'), 0);
    EXPECT_EQ(rows, -5);
    EXPECT_EQ(KwFile_Read_Column_Arrays(r.f, a, b, c, 3, &rows, 10000, 'P'), 1);  // exactly the scratch
}

// The circle template: its comment block, then each circle's points under its keyword, read back
// with the column reader on the radius the template was asked for.
TEST(KwFileTemplate, CirclesReadBack) {
    std::string text = test_support::written(
        [](FILE *f) { EXPECT_EQ(KwFile_Write_Circle_Template_To(f, 50.0, 20.0, 5.0, 4.0, 0, 0), 1); });
    EXPECT_EQ(text.substr(0, 11), "#Kommentar\n");
    EXPECT_NE(text.find(" In den folgenden Zeilen k\xF6nnen bis zu 6"), std::string::npos);
    EXPECT_NE(text.find("#Einzelbewehrungsgruppe 2 (je 2 Argumente: y-,z-Koordinate in cm)\n"), std::string::npos);
    EXPECT_EQ(text.find("#Linienbewehrungszug"), std::string::npos);
    struct Circle {
        int letter;
        double radius;
    } circles[] = {{'B', 50.0}, {'E', 45.0}, {'A', 20.0}};
    for (const Circle &c : circles) {
        Mem_Reader r(text);
        double y[40], z[40];
        int rows = 0;
        ASSERT_EQ(KwFile_Read_Column_Arrays(r.f, y, z, nullptr, 2, &rows, 40, c.letter), 1) << char(c.letter);
        EXPECT_EQ(rows, 32);  // the point count below 1 gives 32
        EXPECT_NEAR(y[0], c.radius, 1e-5);
        EXPECT_NEAR(std::hypot(y[5], z[5]), c.radius, 1e-4);
        EXPECT_NEAR(z[8], c.radius, 1e-4);  // a quarter turn
    }
    // the second reinforcement block (also keyword E) lies after the opening: on 20 + 4
    Mem_Reader r(text.substr(text.find("#Einzelbewehrungsgruppe 2")));
    double y[40], z[40];
    int rows = 0;
    ASSERT_EQ(KwFile_Read_Column_Arrays(r.f, y, z, nullptr, 2, &rows, 40, 'E'), 1);
    EXPECT_NEAR(y[0], 24.0, 1e-5);

    std::string lines = test_support::written(
        [](FILE *f) { EXPECT_EQ(KwFile_Write_Circle_Template_To(f, 10.0, 0.005, 1.0, 1.0, 1, 4), 1); });
    EXPECT_NE(lines.find("#Linienbewehrungszug 1"), std::string::npos);
    EXPECT_EQ(lines.find("#Aussparung"), std::string::npos);  // no opening below 0.01
    EXPECT_NE(lines.find("#Berandung (je 2 Argumente: y-,z-Koordinate in cm)\n 10.000000 0.000000\n"), std::string::npos);
}

TEST(KwFileRead, SingleLine) {
    Mem_Reader r("erste Zeile   \nzweite\n");
    int n = 255;
    EXPECT_STREQ(KwFile_Read_Line(r.f, &n), "erste Zeile");
    EXPECT_EQ(n, 11);
    n = 3;
    EXPECT_STREQ(KwFile_Read_Line(r.f, &n), "zwe");
}

// The chooser's line for a name that cannot be opened: a line of at most 99 characters, with the
// name whole up to 60 characters and else its first 28 and last 29 around "...".
std::string cannot_open_line(const std::string &name) {
    const std::string shown = name.size() <= 60 ? name : name.substr(0, 28) + "..." + name.substr(name.size() - 29);
    return "Die Datei: " + shown +
           " kann nicht ge\x94"
           "ffnet werden.";
}

// A name too long for the line keeps its beginning and the file's own name; one that fits stays
// whole, at any length of the temporary folder.
TEST(KwFileChooser, LongNameShortenedInTheMiddle) {
    plat::script_reset(1024, 768);
    const std::string dir = test_support::make_temp_dir("kwlong");
    for (const std::string &name : {dir + "/" + std::string(100, 'a') + "/Lastfall_mit_langem_Namen.txt",
                                    std::string("/fehlt/") + std::string(53, 'b')}) {
        plat::headless::clear_log();
        plat::headless::queue_ok();
        plat::script_code(14);
        plat::script_edit(name.c_str());
        plat::script_code(16);
        EXPECT_EQ(KwFile_Choose_File(0), nullptr);
        ASSERT_EQ(plat::headless::boxes().size(), 1u);
        const std::string line = plat::headless::boxes()[0].lines.at(0);
        EXPECT_EQ(line, cannot_open_line(name));
        EXPECT_LE(line.size(), 99u);
        if (name.size() > 60) {
            EXPECT_NE(line.find(dir.substr(0, 17)), std::string::npos) << line;
            EXPECT_NE(line.find("...Lastfall_mit_langem_Namen.txt kann"), std::string::npos) << line;
        } else {
            EXPECT_NE(line.find(name), std::string::npos) << line;
        }
    }
}

// The chooser: the typed name is opened for reading; a cancelled choice leaves the count; a name
// that cannot be opened gives the message and no file.
TEST(KwFileChooser, ReadColumnsThroughTheDialog) {
    plat::script_reset(1024, 768);
    std::string dir = test_support::make_temp_dir("kwfile");
    std::string name = dir + "/Lasten mit Blank.txt";
    std::ofstream(name) << "#S\n1 2 3 4 5 6 7 8 LK 1\n";

    std::vector<double> v(80);
    std::vector<char> texts(10 * 41);
    int count = -3;
    plat::script_code(15);
    EXPECT_EQ(KwFile_Read_Columns(v.data(), &count, 8, 8, 10, texts.data(), 41, 'S'), 1);
    EXPECT_EQ(count, -3);

    plat::script_code(14);
    plat::script_edit((name + "   ").c_str());
    plat::script_code(16);
    EXPECT_EQ(KwFile_Read_Columns(v.data(), &count, 8, 8, 10, texts.data(), 41, 'S'), 1);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(v[7], 8.0);
    EXPECT_STREQ(texts.data(), "LK 1");
    EXPECT_NE(plat::find_drawn_text("Bitte geben Sie den Dateinamen mit dem gesamten Pfad ein:"), nullptr);

    plat::headless::queue_ok();
    plat::script_code(14);
    plat::script_edit((dir + "/fehlt.txt").c_str());
    plat::script_code(16);
    EXPECT_EQ(KwFile_Choose_File(0), nullptr);
    ASSERT_EQ(plat::headless::boxes().size(), 1u);
    EXPECT_EQ(plat::headless::boxes()[0].lines.at(0), cannot_open_line(dir + "/fehlt.txt"));
}

// The circle template through the chooser: written whole and read back; a cancelled choice, a
// folder that does not exist and a write that fails give 0 and leave the file of that name as it
// was, with nothing else left in its folder.
TEST(KwFileChooser, CircleTemplateWrittenWholeOrNotAtAll) {
    plat::script_reset(1024, 768);
    plat::headless::queue_ok();
    const std::string dir = test_support::make_temp_dir("kwcircle");
    const std::string name = dir + "/kreis.dat";
    auto choose = [](const std::string &file) {
        plat::script_code(14);
        plat::script_edit(file.c_str());
        plat::script_code(16);
    };
    auto text_of = [](const std::string &file) {
        std::ifstream in(file, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    auto files_in = [&] {
        return std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator{});
    };

    std::ofstream(name) << "alt\n";
    plat::script_code(15);
    EXPECT_EQ(KwFile_Write_Circle_Template(50.0, 0.0, 5.0, 0.0, 0, 8), 0);
    EXPECT_EQ(text_of(name), "alt\n");

    choose(name);
    EXPECT_EQ(KwFile_Write_Circle_Template(50.0, 0.0, 5.0, 0.0, 0, 8), 1);
    Mem_Reader r(text_of(name));
    double y[10], z[10];
    int rows = 0;
    ASSERT_EQ(KwFile_Read_Column_Arrays(r.f, y, z, nullptr, 2, &rows, 10, 'E'), 1);
    EXPECT_EQ(rows, 8);
    EXPECT_NEAR(y[0], 45.0, 1e-5);
    const std::string written = text_of(name);

    // the file's data cannot be written: the earlier template stays
    Path_Replace_Stream_Hook = [](FILE *f, const char *) {
        std::fclose(f);
        return std::fopen("/dev/full", "w");
    };
    choose(name);
    EXPECT_EQ(KwFile_Write_Circle_Template(30.0, 10.0, 3.0, 3.0, 1, 0), 0);
    Path_Replace_Stream_Hook = nullptr;
    EXPECT_EQ(text_of(name), written);
    EXPECT_EQ(files_in(), 1);

    // no such folder: the chooser's message, nothing created
    choose(dir + "/fehlt/kreis.dat");
    EXPECT_EQ(KwFile_Write_Circle_Template(30.0, 10.0, 3.0, 3.0, 1, 0), 0);
    ASSERT_EQ(plat::headless::boxes().size(), 1u);
    EXPECT_EQ(plat::headless::boxes()[0].lines.at(0), cannot_open_line(dir + "/fehlt/kreis.dat"));
    EXPECT_FALSE(std::filesystem::exists(dir + "/fehlt"));
    EXPECT_EQ(files_in(), 1);
    EXPECT_EQ(plat::script_pending(), 0u);
}

TEST(KwFileChooser, BrowseButtonTakesTheChosenNameAndItsFolder) {
    plat::script_reset(1024, 768);
    std::string dir = test_support::make_temp_dir("kwbrowse");
    std::string name = dir + "/kombi.txt";
    std::ofstream(name) << "#S\n1 2 3 4 5 6 7 8 LK 7\n";
    // the dialog stands in the middle of the screen; the browse button lies over the picture at
    // (+394, +59) from its corner
    const int x1 = 512 - 215, y1 = 384 - 62;
    std::string click = "click " + std::to_string(x1 + 400) + " " + std::to_string(y1 + 65) + "\n";

    // a cancelled browse keeps the name; a chosen one becomes it and OK opens that file
    ASSERT_EQ(plat::script_load(click + "file cancel\n" + click + "file " + name + "\ncode 16\n"), 0);
    FILE *f = KwFile_Choose_File(0);
    ASSERT_NE(f, nullptr);
    char line[16] = "";
    EXPECT_NE(std::fgets(line, sizeof line, f), nullptr);
    EXPECT_STREQ(line, "#S\n");
    std::fclose(f);
    EXPECT_NE(plat::find_drawn_text(name), nullptr);  // shown in the name field
    const plat::File_Dialog_Call &first = plat::last_file_dialog();
    EXPECT_EQ(first.mode, 4105);  // a file to read
    EXPECT_EQ(first.title, "Dateiname");
    EXPECT_EQ(first.start_dir, "C:\\");
    EXPECT_EQ(first.filter, "alle Dateien (*.*)");

    // the next browse, for writing, starts in the folder of the file chosen before
    ASSERT_EQ(plat::script_load(click + "file cancel\ncode 15\n"), 0);
    EXPECT_EQ(KwFile_Choose_File(1), nullptr);
    EXPECT_EQ(plat::last_file_dialog().mode, 8196);
    EXPECT_EQ(plat::last_file_dialog().start_dir, dir + "/");
    EXPECT_EQ(plat::script_pending(), 0u);
}

} // namespace

// A file in a folder named with an umlaut: the chooser's file is opened by the disk's own name
// (UTF-8) while the field shows its text; the same name typed into the field opens it too, for
// reading and for the circle template, and a name the user changed after browsing is the typed one.
namespace {
void umlaut_folder_case(const std::string &dir) {
    const std::string name = dir + "/Lasten \xc3\xa4.txt", text = Path_Name_Text(name.c_str());
    ASSERT_NE(text, name);
    std::ofstream(name) << "#S\n1 2 3 4 5 6 7 8 LK 7\n";
    const int x1 = 512 - 215, y1 = 384 - 62;
    const std::string click = "click " + std::to_string(x1 + 400) + " " + std::to_string(y1 + 65) + "\n";
    auto first_line = [](FILE *f) {
        char line[16] = "";
        const bool read = f && std::fgets(line, sizeof line, f);
        if (f) std::fclose(f);
        return read ? std::string(line) : std::string("(not opened)");
    };

    // typed as the user types it (code page 850)
    plat::script_code(14);
    plat::script_edit(text.c_str());
    plat::script_code(16);
    EXPECT_EQ(first_line(KwFile_Choose_File(0)), "#S\n");

    // chosen with the browse button: opened, and shown in code page 850
    plat::clear_texts_drawn();
    ASSERT_EQ(plat::script_load(click + "file " + name + "\ncode 16\n"), 0);
    EXPECT_EQ(first_line(KwFile_Choose_File(0)), "#S\n");
    EXPECT_NE(plat::find_drawn_text(text), nullptr);
    EXPECT_EQ(plat::find_drawn_text("M\xc3\xbcller"), nullptr);  // never the disk's bytes on the screen

    // chosen, then changed in the field: the typed name counts, and the box shows it as typed
    plat::headless::clear_log();
    plat::headless::queue_ok();
    const std::string other = Path_Name_Text((dir + "/fehlt.txt").c_str());
    ASSERT_EQ(plat::script_load(click + "file " + name + "\ncode 14\n"), 0);
    plat::script_edit(other.c_str());
    plat::script_code(16);
    EXPECT_EQ(KwFile_Choose_File(0), nullptr);
    ASSERT_EQ(plat::headless::boxes().size(), 1u);
    EXPECT_EQ(plat::headless::boxes()[0].lines.at(0), cannot_open_line(other));

    // the circle template into the chosen file in that folder
    const std::string circle = dir + "/Kreis \xc3\xb6.dat";
    ASSERT_EQ(plat::script_load(click + "file " + circle + "\ncode 16\n"), 0);
    EXPECT_EQ(KwFile_Write_Circle_Template(50.0, 0.0, 5.0, 0.0, 0, 8), 1);
    EXPECT_TRUE(std::filesystem::exists(circle));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator{}), 2);
    EXPECT_EQ(plat::script_pending(), 0u);
}
}  // namespace

// (In a process of its own: the chooser keeps the folder of a browsed file as its next start
// folder for the rest of the run, where another test looks for the first browse's.)
TEST(KwFileChooser, NameWithAnUmlautOpensTheFileOnTheDisk) {
    plat::script_reset(1024, 768);
    const std::string dir = test_support::make_temp_dir("kwumlaut") + "/Projekt M\xc3\xbcller";  // UTF-8
    std::filesystem::create_directory(dir);
    EXPECT_EXIT(
        {
            umlaut_folder_case(dir);
            std::_Exit(testing::Test::HasFailure() ? 1 : 0);
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace BRACKET_TEST_FILE_ID
