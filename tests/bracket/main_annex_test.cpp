// The annex of an input file of an earlier version: the whole annex record behind "ACTIV_NAD_EC2"
// is matched against the users' former annex list, and a batch run activates the matching annex.
// With the annex files the program ships, the example's safety factors are those of "Deutschland".
#include "main_test_util.h"

#include "plat_cp850.h"
#include "plat_headless.h"
#include "plat_script.h"

#include "annex_active.h"
#include "annex_ec012.h"
#include "annex_legacy.h"
#include "annex_set.h"
#include "bracket_record.h"
#include "konsole_pages.h"
#include "main_start.h"
#include "rec_version.h"
#include "shipped_catalogue.h"

#include <cstring>

namespace BRACKET_TEST_FILE_ID {

namespace {

using namespace main_test;

// An older annex record: EN 1992 at its defaults (as the annex writer writes the body of its
// "#EC2" section), EN 1993 with its gamma_M1, an EN 1995 part and no load factors.
std::string old_record(double gamma_M1) {
    Nad_EC2_Block ec2;
    Nad_EC2_Defaults(&ec2);
    char *body = nullptr;
    size_t size = 0;
    FILE *f = open_memstream(&body, &size);
    Nad_EC2_Write_Block(f, &ec2);
    std::fclose(f);
    std::string text(body, size);
    std::free(body);
    char buf[400];
    std::snprintf(buf, sizeof buf,
                  " EC3 Parameter\n 0\n EC3-1 Parameter\n 5 1.0 %.2f 1.25 1.0 1.0 1.15 0 1.0\n"
                  " 0.4 0.75 0 1.0 1 1.0\n 350 300 250 200 150 300 250 200 150 100\n"
                  " EC3-8 Parameter\n 5 1.25 1 1 1 1.1 1.1\n 3 1.2\n 1 1.15 1.15 1.35\n 1 1.1\n",
                  gamma_M1);
    return text + buf;
}

TEST(MainAnnex, OldFormRecordActivatesMatchingAnnex) {
    std::string example = read_file(std::string(BRACKET_SOURCE_DIR) + "/tests/fixtures/K001_01.INP");
    const size_t block = example.find("\n\nACTIV_NADNAME");
    ASSERT_NE(block, std::string::npos);
    struct Case {
        const char *what;
        double gamma_M1;
        const char *annex;
    } cases[] = {
        {"record of a list entry", 1.05, "\x99sterreich"},
        {"record of its own", 1.2, "Deutschland"},
    };
    for (const Case &c : cases) {
        std::string dram = fresh_dir("dram");
        write_file(dram + "/NADs-EC2.DEF", "#NAD\n 18 \xAE" "Deutschland\xAF\n" + old_record(1.1) + "#NAD\n 3 \xAE\x99sterreich\xAF\n" +
                                               old_record(1.05));
        std::string dir = fresh_dir("old");
        write_file(dir + "/K001_01.INP", example.substr(0, block) + "\n\nACTIV_NAD_EC2\n" + old_record(c.gamma_M1));
        // the built-in annexes as installed: without them "Deutschland" would not be in force
        std::string data = fresh_dir("data");
        fs::create_directories(data + "/NAD");
        for (const char *name : {"Standard.NAD", "Deutschland.NAD"})
            fs::copy_file(std::string(BRACKET_SOURCE_DIR) + "/data/NAD/" + name, data + "/NAD/" + name);
        fs::copy_file(fs::path(PROFIL_SHIPPED_DATA) / "PROFIL", fs::path(data) / "PROFIL");
        Nad_Legacy_Test_Reset();
        Nad_Test_Reset();
        Run_Result r = run_main({dir + "/K001", "0", "1", "12", "-refresh"}, dir.c_str(), dram.c_str(), data.c_str());
        EXPECT_EQ(r.status, 1) << c.what << r.err;
        EXPECT_STREQ(Nad_Active_Name(), c.annex) << c.what;
        if (c.gamma_M1 == 1.05) {
            // the annex moved from the former list into DRAM/NADS carries the record's values
            EXPECT_DOUBLE_EQ(Nad_Set_Storage()->ec3.ec3_1.gamma_M1, 1.05);
            EXPECT_TRUE(fs::exists(dram + "/NADS/2.NAD"));
        }
    }
    Rec_Quiet_Mode = 0;
    Nad_Legacy_Test_Reset();
    Nad_Test_Reset();
}

TEST(MainAnnex, ExampleTakesTheShippedGermanAnnex) {
    // the files installed as the run script installs them
    const Shipped_Example e = shipped_example("shipped");
    const std::string &dir = e.dir, &data = e.data, &exec = e.exec;
    Nad_Test_Reset();
    Run_Result r = run_main({dir + "/K001", "0", "1", "12", "-refresh"}, exec.c_str(), nullptr, data.c_str());
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_EQ(r.err.find("Nationaler Anhang"), std::string::npos) << r.err;   // both files found and whole
    EXPECT_STREQ(Nad_Active_Name(), "Deutschland");
    ASSERT_EQ(Main_Get_Record()->safety.standardised, 1);
    EXPECT_DOUBLE_EQ(Main_Get_Record()->safety.gamma[1], 1.10);
    Rec_Quiet_Mode = 0;
    Nad_Test_Reset();
}

// The annex file the input names cannot be read: a batch run writes no list in that annex's name
// with other values; it says why in one line and reports nothing refreshed, and the list as it was
// stays. The interactive program shows the box of the annex and writes the list on request: its
// head names the values it took, the recommended ones, and a warning line at its top says why.
TEST(MainAnnex, AnnexNotInForceIsNeverNamed) {
    const Shipped_Example e = shipped_example("noannex");
    fs::remove(e.data + "/NAD/Deutschland.NAD");
    write_file(e.dir + "/K001_01.OLI", "the list before");
    Nad_Test_Reset();
    Run_Result r = run_main({e.dir + "/K001", "0", "1", "12", "-refresh"}, e.exec.c_str(), nullptr, e.data.c_str());
    Rec_Quiet_Mode = 0;
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("Deutschland.NAD) kann nicht gelesen werden. Es gelten die empfohlenen Werte"),
              std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("Die Ausgabeliste wird nicht geschrieben."), std::string::npos) << r.err;
    EXPECT_EQ(read_file(e.dir + "/K001_01.OLI"), "the list before");

    fs::remove(e.dir + "/K001_01.OLI");
    Nad_Test_Reset();
    script_run({{bar_item_x(kPlot), 20}}, END_SAVE);
    // the boxes (the annex's, the plan tool's "not installed") are answered with OK and logged
    plat::headless::begin_test(0);
    plat::clear_texts_drawn();
    r = run_main({e.dir + "/K001", "0", "1", "12"}, e.exec.c_str(), nullptr, e.data.c_str());
    const std::string shown = plat::headless::log_text();
    plat::headless::begin_test(1);  // strict again
    EXPECT_NE(shown.find("title=Nationaler Anhang"), std::string::npos) << shown;
    EXPECT_NE(shown.find("kann nicht gelesen werden.|Es gelten die empfohlenen Werte."), std::string::npos) << shown;
    // the window names the values in force
    EXPECT_NE(plat::find_drawn_text("NA: empfohlene Werte"), nullptr);
    EXPECT_EQ(plat::find_drawn_text("NA: Deutschland"), nullptr);
    const std::string list = read_file(e.dir + "/K001_01.OLI");
    ASSERT_FALSE(list.empty()) << plat::headless::log_text();
    EXPECT_NE(list.find("NA: empfohlene Werte (Deutschland nicht gelesen)"), std::string::npos);
    EXPECT_NE(list.find("Warnung: Die Datei des nationalen Anhangs \xAE"
                        "Deutschland\xAF ("),
              std::string::npos);
    EXPECT_NE(list.find("kann nicht gelesen werden. Es gelten die empfohlenen Werte, nicht die des Anhangs."),
              std::string::npos);
    EXPECT_EQ(list.find("NA: Deutschland"), std::string::npos);
    EXPECT_EQ(list.find("EN 1993-1-8/NA"), std::string::npos);
    // the chapter heads of the connection and of the detail checks name the values in force too
    size_t heads = 0;
    for (size_t at = list.find("NA: empfohlene Werte (Deutschland nicht gelesen)"); at != std::string::npos;
         at = list.find("NA: empfohlene Werte (Deutschland nicht gelesen)", at + 1))
        ++heads;
    EXPECT_GE(heads, 3u) << list.substr(0, 2000);
    Tab_Forget_Page_State();  // the pages of this run are not those of the next test's record
    Nad_Test_Reset();
}

// An annex file with a value beyond its range (partial factors a tenth of their value, or of
// nought, by which the resistances are divided) is refused as an unreadable one is: a batch run
// names the annex, the value and its range, writes no list and leaves the one before.
TEST(MainAnnex, AnnexValueOutOfRangeIsRefused) {
    struct Case {
        const char *what, *from, *to, *said;
    } cases[] = {
        {"factors a tenth", " 5 1.000000 1.100000 1.250000 ", " 5 0.10 0.11 0.125 ",
         "\xC0_M0 = 0.1 (zul\x84ssig: 0.5 bis 10)"},
        {"gamma_M0 nought", " 5 1.000000 1.100000 1.250000 ", " 5 0 1.100000 1.250000 ",
         "\xC0_M0 = 0 (zul\x84ssig: 0.5 bis 10)"},
        {"gamma_M2 an eighth", " 5 1.000000 1.100000 1.250000 ", " 5 1.0 1.1 0.125 ",
         "\xC0_M2 = 0.125 (zul\x84ssig: 0.5 bis 10)"},
    };
    for (const Case &c : cases) {
        const Shipped_Example e = shipped_example("annexrange");
        std::string annex = read_file(e.data + "/NAD/Deutschland.NAD");
        const size_t at = annex.find(c.from);
        ASSERT_NE(at, std::string::npos) << c.what;
        annex.replace(at, std::strlen(c.from), c.to);
        write_file(e.data + "/NAD/Deutschland.NAD", annex);
        write_file(e.dir + "/K001_01.OLI", "the list before");
        Nad_Test_Reset();
        Run_Result r = run_main({e.dir + "/K001", "0", "1", "12", "-refresh"}, e.exec.c_str(), nullptr, e.data.c_str());
        Rec_Quiet_Mode = 0;
        EXPECT_EQ(r.status, 0) << c.what << r.err;
        // standard error is UTF-8
        EXPECT_NE(r.err.find(plat::cp850_to_utf8("Deutschland.NAD) hat einen Wert au\xE1"
                                                 "erhalb des zul\x84ssigen Bereichs (EN 1993-1-1: " +
                                                 std::string(c.said))),
                  std::string::npos)
            << c.what << r.err;
        EXPECT_NE(r.err.find("Die Ausgabeliste wird nicht geschrieben."), std::string::npos) << c.what << r.err;
        EXPECT_EQ(read_file(e.dir + "/K001_01.OLI"), "the list before") << c.what;
        // none of the file's values is in force
        EXPECT_DOUBLE_EQ(Nad_Set_Storage()->ec3.ec3_1.gamma_M0, 1.0) << c.what;
        EXPECT_DOUBLE_EQ(Nad_Set_Storage()->ec3.ec3_1.gamma_M1, 1.0) << c.what;
    }
    Nad_Test_Reset();
}

// Without the DATA folder no annex file is even named: the recommended values are in force all
// the same, so a batch run refuses the list as above; the window names the values in force, never
// "Deutschland", and without the profile catalogue of DATA writes no list either.
TEST(MainAnnex, NoDataFolderNamesTheRecommendedValues) {
    const Shipped_Example e = shipped_example("nodata");
    write_file(e.dir + "/K001_01.OLI", "the list before");
    Nad_Test_Reset();
    Run_Result r = run_main({e.dir + "/K001", "0", "1", "12", "-refresh"}, e.exec.c_str(), nullptr, "");
    Rec_Quiet_Mode = 0;
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("der Ordner DATA ist nicht angegeben. Es gelten die empfohlenen Werte"), std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("Die Ausgabeliste wird nicht geschrieben."), std::string::npos) << r.err;
    EXPECT_EQ(read_file(e.dir + "/K001_01.OLI"), "the list before");

    fs::remove(e.dir + "/K001_01.OLI");
    Nad_Test_Reset();
    script_run({{bar_item_x(kPlot), 20}}, END_SAVE);
    plat::headless::begin_test(0);
    plat::clear_texts_drawn();
    r = run_main({e.dir + "/K001", "0", "1", "12"}, e.exec.c_str(), nullptr, "");
    const std::string shown = plat::headless::log_text();
    plat::headless::begin_test(1);  // strict again
    EXPECT_NE(plat::find_drawn_text("NA: empfohlene Werte"), nullptr);
    EXPECT_EQ(plat::find_drawn_text("NA: Deutschland"), nullptr);
    // without DATA there is no profile catalogue either: the calculation cannot find its sections,
    // and no list is written of it; the box says why
    EXPECT_NE(shown.find("Profilkatalog PROFIL kann nicht gelesen werden, der Ordner DATA ist nicht angegeben.|"
                         "Die Ausgabeliste wird nicht geschrieben."),
              std::string::npos)
        << plat::cp850_to_utf8(shown);
    EXPECT_FALSE(fs::exists(e.dir + "/K001_01.OLI"));
    Tab_Forget_Page_State();
    Nad_Test_Reset();
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
