// Directory scans, whole-or-nothing copies, temporary files created and opened in one step, and
// the clock.
#include "plat_headless.h"
#include "plat_os.h"
#include "vexowin_env.h"
#include "temp_dir.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {
std::vector<std::string> scan(int (*first)(const char *, DOS_Find *), const std::string &pattern) {
    std::vector<std::string> out;
    DOS_Find d{};
    for (int r = first(pattern.c_str(), &d); r == 0; r = DOSFindNext(&d)) out.emplace_back(d.name);
    DOSFindClose(&d);
    return out;
}

TEST(DirectoryScan, PatternsCaseAndKinds) {
    std::string dir = test_support::make_temp_dir("scan");
    for (const char *n : {"APP0181.DEF", "app0150.def", "K1_01.OLI", "readme"}) std::fclose(std::fopen((dir + "/" + n).c_str(), "w"));
    mkdir((dir + "/QV-EC301").c_str(), 0700);
    using V = std::vector<std::string>;
    EXPECT_EQ(scan(DOSFindFirstFile, dir + "/APP*.DEF"), (V{"APP0181.DEF", "app0150.def"}));
    EXPECT_EQ(scan(DOSFindFirstFile, dir + "/*.*"), (V{"APP0181.DEF", "K1_01.OLI", "app0150.def", "readme"}));
    EXPECT_EQ(scan(DOSFindFirstDirectory, dir + "/*.*"), (V{"QV-EC301"}));
    std::string back = dir;
    for (char &c : back) if (c == '/') c = '\\';
    EXPECT_EQ(scan(DOSFindFirstFile, back + "\\K1_??.oli"), (V{"K1_01.OLI"}));
    EXPECT_TRUE(scan(DOSFindFirstFile, dir + "/none*").empty());
    EXPECT_TRUE(scan(DOSFindFirstFile, dir + "/missing/*").empty());
    for (const char *n : {"APP0181.DEF", "app0150.def", "K1_01.OLI", "readme"}) std::remove((dir + "/" + n).c_str());
    rmdir((dir + "/QV-EC301").c_str());
    rmdir(dir.c_str());
}

TEST(TempFiles, CreatedOpenAndRemovedByTheStopCleanUp) {
    std::string dir = test_support::make_temp_dir("tmpf");
    char a[261], b[261];
    FILE *fa = Plat_Temp_File_Create(dir.c_str(), "NXE", "w", a, sizeof a);
    FILE *fb = Plat_Temp_File_Create(dir.c_str(), "NXE", "w", b, sizeof b);
    ASSERT_NE(fa, nullptr);
    ASSERT_NE(fb, nullptr);
    EXPECT_STRNE(a, b);
    std::fclose(fa);
    std::fclose(fb);
    std::remove(a);
    Plat_Temp_File_Forget(a);
    EXPECT_EQ(Plat_Remove_Temp_Files(), 1);
    EXPECT_NE(access(b, F_OK), 0);
    char small[8];
    EXPECT_EQ(Plat_Temp_File_Create(dir.c_str(), "NXE", "w", small, sizeof small), nullptr);
    rmdir(dir.c_str());
}

TEST(Clock, VirtualClockAdvancesBySleeping) {
    long long t0 = Plat_Clock_Ms();
    Plat_Sleep_Ms(5);
    EXPECT_GE(Plat_Clock_Ms() - t0, 5);
    plat::headless::set_virtual_clock(true, 1000);
    Plat_Sleep_Ms(300);
    EXPECT_EQ(Plat_Clock_Ms(), 1300);
    plat::headless::advance_clock(50);
    EXPECT_EQ(Plat_Clock_Ms(), 1350);
    plat::headless::set_virtual_clock(false);
}

TEST(Env, GetEnvReadsTheProcessEnvironment) {
    setenv("PLAT_TEST_VALUE", "x1", 1);
    EXPECT_STREQ(NXEGetEnv("PLAT_TEST_VALUE"), "x1");
    unsetenv("PLAT_TEST_VALUE");
    EXPECT_EQ(NXEGetEnv("PLAT_TEST_VALUE"), nullptr);
    EXPECT_EQ(NXEGetEnv(nullptr), nullptr);
}
} // namespace
