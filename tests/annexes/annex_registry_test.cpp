// The application registry: definition files in EXEC/<folder>/APP*.DEF, the entry chosen by the
// environment's application number, and which rules it shows.
#include "annex_registry.h"
#include "app_numbers.h"

#include "vexowin_curob.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace {

std::string fresh_dir(const char *tag) {
    return test_support::make_temp_dir(std::string("nadr_") + tag);
}

// Each test gets its own EXEC folder. The application number and the loaded registry outlive a
// test, so both are reset around it. A test writes its definitions and sets the number before it
// calls the load.
class NadRegistry : public testing::Test {
protected:
    void SetUp() override {
        exec = fresh_dir("exec");
        setenv("EXEC", exec.c_str(), 1);
        Nad_Registry_Test_Reset();
    }
    void TearDown() override {
        unsetenv("EXEC");
        CurOb_Set_Application_Number(0);
        Nad_Registry_Test_Reset();
    }
    // Several files may share a folder, as "alt" does below, because creating an existing folder
    // is no error. The temporary stream closes at the end of its statement, so the file is
    // complete before a load reads it.
    void definition(const std::string &folder, const std::string &file, const std::string &text) {
        std::filesystem::create_directories(exec + "/" + folder);
        std::ofstream(exec + "/" + folder + "/" + file, std::ios::binary) << text;
    }
    std::string exec;
};

TEST_F(NadRegistry, ExplicitRulesOfTheRunningProgram) {
    definition("stahl", "APP181.DEF",
               "#NADS -1\n0 0 0 11010 0 0 0 0 0 0\n#NAME\n\xAEkonsole\xAF\n#SERVICE\n\xAE" "Stahlbau\xAF\n");
    definition("keins", "APP182.DEF", "#NADS 0\n#NAME\n\xAEohne\xAF\n");
    definition("alt", "APP150.DEF", "#NADS 8\n#GROUP x\n\n\xAEGruppe\xAF\n");
    definition("alt", "APPX.DEF", "#NADS 8\n");   // no positive number: skipped
    CurOb_Set_Application_Number(APP_BRACKET);
    Nad_Registry_Load();
    // The entries left are 150 and 181: "#NADS 0" in APP182.DEF yields none.
    ASSERT_EQ(Nad_Registry_Count(), 2);
    EXPECT_EQ(Nad_Application_Number(), APP_BRACKET);
    EXPECT_EQ(Nad_Registry_Show_All(), 0);
    EXPECT_EQ(Nad_Registry_Explicit_Rules(), 1);
    const int shown[] = {1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0};
    // The fourth word "11010" gives index 3 its switches by character; positions 5 to 10 lie past
    // its end and count as hidden.
    for (int pos = 0; pos < 11; ++pos) EXPECT_EQ(Nad_Rule_Shown(3, pos), shown[pos]) << pos;
    // A lone "0" hides nothing, even at position 5. Index 10 lies behind the ten words and is
    // shown as well.
    for (int index : {0, 1, 2, 4, 9, 10})
        for (int pos : {0, 5}) EXPECT_EQ(Nad_Rule_Shown(index, pos), 1) << index;
    // names in capitals, the group text from "#SERVICE", "#GROUP" or "Bauteil"
    const Nad_Registry_Entry *a = Nad_Registry_Get(0), *s = Nad_Registry_Get(1);
    // APP150.DEF has no "#NAME", so the folder name "alt" supplies the name.
    EXPECT_STREQ(a->name, "ALT");
    EXPECT_STREQ(a->group, "Gruppe");
    EXPECT_EQ(a->explicit_rules, 0);
    EXPECT_STREQ(s->name, "KONSOLE");
    EXPECT_STREQ(s->group, "Stahlbau");
}

TEST_F(NadRegistry, NoEntryShowsAll) {
    definition("x", "APP100.DEF", "#NADS -1\n1 1 1 0 1 1 1 1 1 1\n");
    // an application number without an entry leaves show-all on
    CurOb_Set_Application_Number(APP_BRACKET);
    Nad_Registry_Load();
    EXPECT_EQ(Nad_Application_Number(), 0);
    EXPECT_EQ(Nad_Registry_Show_All(), 1);
    EXPECT_EQ(Nad_Registry_Explicit_Rules(), 1);
    EXPECT_EQ(Nad_Rule_Shown(3, 2), 1);
    // the entry itself: an EN 1993 word "0" shows every rule of EN 1993
    Nad_Registry_Test_Reset();
    // The reset above is needed because a load that has already scanned does not scan again for
    // the new number.
    CurOb_Set_Application_Number(100);
    Nad_Registry_Load();
    EXPECT_EQ(Nad_Application_Number(), 100);
    EXPECT_EQ(Nad_Rule_Shown(3, 7), 1);
    EXPECT_EQ(Nad_Rule_Shown(0, 0), 1);   // "1"
    EXPECT_EQ(Nad_Rule_Shown(0, 1), 0);   // beyond the string
}

TEST_F(NadRegistry, LoadRetriesAndCapacity) {
    unsetenv("EXEC");
    Nad_Registry_Load();
    // A load without EXEC must not count as done, or the next one would find nothing.
    EXPECT_EQ(Nad_Registry_Count(), 0);
    setenv("EXEC", exec.c_str(), 1);
    // The numbers are all distinct while the remainder spreads the files over folders p0 to p6: 8
    // gives p1/APP8.DEF.
    for (int n = 1; n <= NAD_REGISTRY_CAPACITY + 3; ++n)
        definition("p" + std::to_string(n % 7), "APP" + std::to_string(n) + ".DEF", "#NADS 1\n");
    testing::internal::CaptureStderr();
    Nad_Registry_Load();   // EXEC came: this call scans
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Nad_Registry_Count(), NAD_REGISTRY_CAPACITY);
    // Three files exceed the capacity, yet one line is reported, not one per file.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1);
    // a second call does nothing
    definition("late", "APP9000.DEF", "#NADS 1\n");
    Nad_Registry_Load();
    EXPECT_EQ(Nad_Registry_Count(), NAD_REGISTRY_CAPACITY);
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
