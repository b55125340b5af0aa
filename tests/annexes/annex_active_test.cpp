// The active national annex: the annex named by an input file (none, the old local form, an
// unknown name with the warning sheet and in a batch run, a user annex), the list of user annex files,
// the display name and the "ACTIV_NADNAME" block written and read back.
#include "annex_active.h"

#include "plat_headless.h"
#include "plat_script.h"
#include "rec_version.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

namespace {

std::string fresh_dir(const char *tag) { return test_support::make_temp_dir(std::string("nad_") + tag); }

void write_file(const std::string &path, const std::string &text) {
    std::ofstream(path, std::ios::binary) << text;
}

// A user annex file: header line, flag index and «name».
void user_annex(const std::string &dram, int n, const std::string &name) {
    std::filesystem::create_directories(dram + "/NADS");
    write_file(dram + "/NADS/" + std::to_string(n) + ".NAD", "NAD/Version 1\n 7 \xAE" + name + "\xAF 0\n");
}

// Activates from an input file holding text; returns the active name.
std::string activate_from(const std::string &dir, const std::string &text) {
    std::string path = dir + "/K001_01.INP";
    write_file(path, text);
    FILE *f = std::fopen(path.c_str(), "r");
    EXPECT_NE(f, nullptr);
    Nad_Read_Active_From_Input(f);
    std::fclose(f);
    return Nad_Active_Name();
}

const std::string kRecordEnd = " 7\n 1 0 1 1 3 0.000000 0 1 1 1 1 1 0 0 0.000000\n 0\n";

} // namespace

TEST(NadActive, NameFromInputFile) {
    std::string dram = fresh_dir("dram");
    user_annex(dram, 1, "Test");
    struct Case {
        const char *what;
        std::string block;
        const char *active;
        const char *display;
        bool warning;
    } cases[] = {
        {"no block", "", "Deutschland", "Deutschland", false},
        {"Deutschland", "\n\nACTIV_NADNAME\n\xAE" "Deutschland\xAF\n", "Deutschland", "Deutschland", false},
        {"old local form", "\n\nACTIV_NADNAME\n\xAElokale Definitionen\xAF\n", "Deutschland", "Deutschland", false},
        {"standard set", "\n\nACTIV_NADNAME\n\xAE" "EC-Standardparameter\xAF\n", "EC-Standardparameter",
         "EC-Standardparameter", false},
        {"user annex", "\n\nACTIV_NADNAME\n\xAETest\xAF\n", "Test", "Test (benutzerdefiniert)", false},
        {"unknown", "\n\nACTIV_NADNAME\n\xAE\x99sterreich\xAF\n", "Deutschland", "Deutschland", true},
        {"block without name", "\n\nACTIV_NADNAME\n\n", "Deutschland", "Deutschland", false},
    };
    std::string dir = fresh_dir("inp");
    setenv("DRAM", dram.c_str(), 1);
    // the shipped annexes: "Deutschland" is in force as named
    setenv("DATA", (std::string(BRACKET_SOURCE_DIR) + "/data").c_str(), 1);
    for (const Case &c : cases) {
        Nad_Test_Reset();
        plat::script_reset(800, 600);
        if (c.warning) plat::script_code(2);   // the OK button of the sheet
        EXPECT_EQ(activate_from(dir, kRecordEnd + c.block), c.active) << c.what;
        EXPECT_STREQ(Nad_Display_Name(), c.display) << c.what;
        EXPECT_EQ(plat::script_pending(), 0u) << c.what;
        EXPECT_TRUE(plat::headless::boxes().empty()) << c.what;
        EXPECT_EQ(plat::find_drawn_text("kann nicht gefunden werden.") != nullptr, c.warning) << c.what;
        if (c.warning) {
            for (const char *line : {"Das mit dem Programm verkn\x81pfte NAD", "\x99sterreich", "Deutschland",
                                     "bitte ein anderes NAD aus."})
                EXPECT_NE(plat::find_drawn_text(line), nullptr) << line;
        }
    }
    unsetenv("DRAM");
    unsetenv("DATA");
    Nad_Test_Reset();
}

// A batch run has no window system: an unknown annex activates "Deutschland" and says so in one
// line on standard error.
TEST(NadActive, UnknownNameInBatchRun) {
    unsetenv("DRAM");
    Nad_Test_Reset();
    Rec_Quiet_Mode = 1;
    plat::headless::begin_test(2);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Nad_Set_Active_By_Name("Atlantis"), 0);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(plat::headless::boxes().empty());
    plat::headless::end_test();
    Rec_Quiet_Mode = 0;
    EXPECT_STREQ(Nad_Active_Name(), "Deutschland");
    EXPECT_NE(err.find("Atlantis"), std::string::npos);
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1);
    Nad_Test_Reset();
}

// The scan of user annex files stops at the first missing number.
TEST(NadActive, ListStopsAtFirstMissingFile) {
    std::string dram = fresh_dir("list");
    user_annex(dram, 1, "Eins");
    user_annex(dram, 2, "Zwei");
    user_annex(dram, 4, "Vier");
    setenv("DRAM", dram.c_str(), 1);
    Nad_Test_Reset();
    ASSERT_STREQ(Nad_Build_List(), "Deutschland");
    ASSERT_EQ(Nad_List_Count(), 4);
    const char *names[] = {"EC-Standardparameter", "Deutschland", "Eins", "Zwei"};
    int numbers[] = {0, 0, 1, 2};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Nad_List_Get(i)->name, names[i]);
        EXPECT_EQ(Nad_List_Get(i)->file_number, numbers[i]);
    }
    EXPECT_EQ(Nad_List_Get(2)->flag, 7);
    // the list holds at most 300 entries; the scan stops there
    for (int n = 3; n <= 305; ++n) user_annex(dram, n, "Anhang " + std::to_string(n));
    Nad_Build_List();
    EXPECT_EQ(Nad_List_Count(), NAD_LIST_CAPACITY);
    EXPECT_EQ(Nad_List_Get(NAD_LIST_CAPACITY - 1)->name, "Anhang 298");
    // a rebuild without DRAM keeps the two built-in entries
    unsetenv("DRAM");
    EXPECT_EQ(Nad_Build_List(), nullptr);
    EXPECT_EQ(Nad_List_Count(), 2);
    Nad_Test_Reset();
}

// The block written behind a record names the active annex in code page 850 guillemets and reads
// back to the same annex.
TEST(NadActive, ActiveBlockRoundTrip) {
    std::string dram = fresh_dir("rt");
    user_annex(dram, 1, "Test");
    setenv("DRAM", dram.c_str(), 1);
    struct Case {
        const char *set;   // null: nothing activated before the write
        const char *block;
    } cases[] = {
        {nullptr, "\n\nACTIV_NADNAME\n\xAE" "Deutschland\xAF\n"},
        {"Test", "\n\nACTIV_NADNAME\n\xAETest\xAF\n"},
    };
    std::string dir = fresh_dir("rtf");
    for (const Case &c : cases) {
        Nad_Test_Reset();
        if (c.set) Nad_Set_Active_By_Name(c.set);
        std::string path = dir + "/out.INP";
        FILE *f = std::fopen(path.c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fputs(kRecordEnd.c_str(), f);
        Nad_Write_Active_Block(f);
        std::fclose(f);
        std::ifstream in(path, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(text, kRecordEnd + c.block);
        Nad_Test_Reset();
        EXPECT_EQ(activate_from(dir, text), c.set ? c.set : "Deutschland");
    }
    unsetenv("DRAM");
    Nad_Test_Reset();
}

// The accessors always deliver a set: with nothing chosen they activate "Deutschland".
TEST(NadActive, AccessorsActivateGermany) {
    unsetenv("DRAM");
    Nad_Test_Reset();
    ASSERT_NE(Nad_Get_EC3_Block(), nullptr);
    EXPECT_STREQ(Nad_Active_Name(), "Deutschland");
    EXPECT_EQ(Nad_Active_Flag(), 18);
    EXPECT_EQ(Nad_Get_Header_Option(), 0);
    Nad_Test_Set_Variant(1);
    EXPECT_EQ(Nad_Get_EC3_Block()->option, 1);
    EXPECT_EQ(Nad_Get_EC9_Block()->option, 1);
    // a new activation starts again from the defaults
    Nad_Set_Active_By_Name("EC-Standardparameter");
    EXPECT_EQ(Nad_Get_EC3_Block()->option, 0);
    EXPECT_EQ(Nad_Active_Flag(), 19);
    Nad_Test_Reset();
}

}  // namespace BRACKET_TEST_FILE_ID
