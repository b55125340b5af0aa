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

namespace BRACKET_TEST_FILE_ID {

namespace {
// Collects the names of one scan in the order they are delivered. The function passed as first,
// for files or for directories, fills the record d that DOSFindNext continues from; 0 means a name
// was found, and another value ends the loop. DOSFindClose runs even when nothing was found.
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
    // The pattern *.* also takes readme, which has no dot, and leaves out the folder QV-EC301. The
    // expected order is by byte value, capitals first: K1_01.OLI stands before app0150.def.
    EXPECT_EQ(scan(DOSFindFirstFile, dir + "/*.*"), (V{"APP0181.DEF", "K1_01.OLI", "app0150.def", "readme"}));
    EXPECT_EQ(scan(DOSFindFirstDirectory, dir + "/*.*"), (V{"QV-EC301"}));
    std::string back = dir;
    for (char &c : back) if (c == '/') c = '\\';
    // Backslashes separate folders as slashes do, and lower-case oli finds OLI; each ? stands for
    // one character, here 0 and 1.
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
    // After a is forgotten, the clean-up is expected to count just b and return 1.
    Plat_Temp_File_Forget(a);
    EXPECT_EQ(Plat_Remove_Temp_Files(), 1);
    EXPECT_NE(access(b, F_OK), 0);
    // Eight bytes cannot hold the folder, the prefix and the rest of the name, so the call must
    // give null rather than a cut path.
    char small[8];
    EXPECT_EQ(Plat_Temp_File_Create(dir.c_str(), "NXE", "w", small, sizeof small), nullptr);
    rmdir(dir.c_str());
}

// A file that cannot be opened gives the same empty string as an empty file, so existence is
// checked separately with access. The int c keeps EOF apart from the byte 0xFF.
std::string text_of(const std::string &path) {
    std::string text;
    if (FILE *f = std::fopen(path.c_str(), "rb")) {
        for (int c; (c = std::fgetc(f)) != EOF;) text += static_cast<char>(c);
        std::fclose(f);
    }
    return text;
}

// ASSERT_NE needs a function returning void and leaves only this helper; the calling test goes on
// after a failure.
void write_text(const std::string &path, const char *text) {
    FILE *f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs(text, f);
    std::fclose(f);
}

// The new file takes the name whether or not an earlier file holds it, and no file is left under
// the temporary name; a missing new file or a folder under the name changes nothing.
TEST(ReplaceFile, TheNewFileTakesTheNameAndNothingIsLeft) {
    const std::string dir = test_support::make_temp_dir("replace");
    const std::string name = dir + "/K0010012.SPF", tmp = name + ".tmp";
    write_text(tmp, "first\n");
    EXPECT_EQ(Plat_Replace_File(tmp.c_str(), name.c_str()), 0);  // no earlier file
    EXPECT_EQ(text_of(name), "first\n");
    EXPECT_NE(access(tmp.c_str(), F_OK), 0);

    write_text(tmp, "second\n");
    EXPECT_EQ(Plat_Replace_File(tmp.c_str(), name.c_str()), 0);  // over the earlier file
    EXPECT_EQ(text_of(name), "second\n");
    EXPECT_NE(access(tmp.c_str(), F_OK), 0);

    // The second replacement used up tmp, so there is nothing to move and the earlier text must
    // survive.
    EXPECT_NE(Plat_Replace_File(tmp.c_str(), name.c_str()), 0);  // no new file
    EXPECT_EQ(text_of(name), "second\n");

    const std::string folder = dir + "/folder";
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    write_text(tmp, "third\n");
    EXPECT_NE(Plat_Replace_File(tmp.c_str(), folder.c_str()), 0);
    struct stat st;
    EXPECT_TRUE(stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode));
    EXPECT_EQ(text_of(tmp), "third\n");
    std::remove(tmp.c_str());
    std::remove(name.c_str());
    rmdir(folder.c_str());
    rmdir(dir.c_str());
}

TEST(Clock, VirtualClockAdvancesBySleeping) {
    long long t0 = Plat_Clock_Ms();
    Plat_Sleep_Ms(5);
    // On the real clock a sleep may last longer, so only a lower bound is checked; the virtual
    // clock below allows exact values: 1000 + 300 = 1300, then 1350.
    EXPECT_GE(Plat_Clock_Ms() - t0, 5);
    plat::headless::set_virtual_clock(true, 1000);
    Plat_Sleep_Ms(300);
    EXPECT_EQ(Plat_Clock_Ms(), 1300);
    plat::headless::advance_clock(50);
    EXPECT_EQ(Plat_Clock_Ms(), 1350);
    plat::headless::set_virtual_clock(false);
}

// Idle ticks run while the virtual clock passes (every 50 ms of it, by sleeping or advancing),
// once per registration, until they are removed; a tick may remove itself.
int g_ticks_a = 0, g_ticks_b = 0;
void tick_a() { ++g_ticks_a; }
// Removes itself from inside its own call, so the code that runs the ticks must cope with a
// registration vanishing meanwhile.
void tick_b() {
    if (++g_ticks_b == 2) Plat_Remove_Idle_Tick(tick_b);
}

TEST(Clock, IdleTicksRunWhileTheClockPasses) {
    g_ticks_a = g_ticks_b = 0;
    plat::headless::set_virtual_clock(true, 0);
    Plat_Add_Idle_Tick(tick_a);
    Plat_Add_Idle_Tick(tick_a);  // once only
    Plat_Add_Idle_Tick(tick_b);
    plat::headless::advance_clock(120);  // 50, 100, 120
    EXPECT_EQ(g_ticks_a, 3);
    EXPECT_EQ(g_ticks_b, 2);  // removed itself at its second tick
    // From 120 to 220 the clock passes in steps of 50, at 170 and 220, which takes tick_a from 3
    // to 5.
    Plat_Sleep_Ms(100);
    EXPECT_EQ(g_ticks_a, 5);
    EXPECT_EQ(g_ticks_b, 2);
    EXPECT_EQ(Plat_Clock_Ms(), 220);
    Plat_Remove_Idle_Tick(tick_a);
    plat::headless::advance_clock(500);
    EXPECT_EQ(g_ticks_a, 5);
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

}  // namespace BRACKET_TEST_FILE_ID
