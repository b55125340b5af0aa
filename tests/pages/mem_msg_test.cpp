// Counted allocation, the message sink and its lists, and the two fatal stops.
#include "kit_mem.h"
#include "mem_track.h"
#include "msg_sink.h"
#include "path_files.h"
#include "plat_headless.h"
#include "vexowin_env.h"
#include "vexowin_msg.h"
#include "temp_dir.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace BRACKET_TEST_FILE_ID {

namespace {
namespace hl = plat::headless;

// Tests the counted allocator, the message sink and the two fatal stops. Allocator tests reset the
// live counter first and then follow it through each request and release. Sink tests send messages
// in different modes and read them back from recorded boxes, captured standard output, message
// lists or window hooks. The sink's mode, lists and hooks are global, so the fixture or the test
// itself puts them back. The stops end the process and therefore run in death-test children,
// judged by exit status and error output.
TEST(CountedAllocation, ReserveAndCounter) {
    Mem_Counted_Reset();
    EXPECT_EQ(Mem_Set_Reserve(-5), 0);
    // The counter follows requests, not blocks: zero bytes with no reserve yields null, yet the
    // count rises to 1.
    EXPECT_EQ(Mem_Realloc_Counted(nullptr, 0, 1), nullptr);
    EXPECT_EQ(Mem_Counted_Live(), 1);
    EXPECT_EQ(Mem_Set_Reserve(16), 16);
    // The reserve of 16 is added to the requested size, so asking for 0 bytes still gives 16
    // zeroed ones.
    auto *p = static_cast<unsigned char *>(Mem_Calloc_Counted(0));
    ASSERT_NE(p, nullptr);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(p[i], 0);
    EXPECT_EQ(Mem_Counted_Live(), 2);
    Mem_Set_Reserve(0);
    // Fills the old bytes so that the check after the resize can show that they are cleared too,
    // not only the added ones.
    std::memset(p, 0xAB, 16);
    p = static_cast<unsigned char *>(Mem_Realloc_Counted(p, 100, 1));
    for (int i = 0; i < 100; ++i) ASSERT_EQ(p[i], 0);
    // Resizing an existing block leaves the count alone; only a request that starts from null
    // raises it.
    EXPECT_EQ(Mem_Counted_Live(), 2);
    Mem_Free_Counted(&p);
    EXPECT_EQ(p, nullptr);
    // The first call set the pointer to null, so a second one is harmless and does not lower the
    // count again.
    Mem_Free_Counted(&p);
    EXPECT_EQ(Mem_Counted_Live(), 1);
    char *s = Mem_Strdup_Counted("abc");
    EXPECT_STREQ(s, "abc");
    EXPECT_EQ(Mem_Counted_Live(), 2);
    Mem_Free_Counted(&s);
}

TEST(CountedAllocation, MatrixAndDoubles) {
    Mem_Counted_Reset();
    Mem_Set_Reserve(0);
    double **m = Mem_Resize_Matrix(nullptr, 3, 2);
    ASSERT_NE(m, nullptr);
    // The matrix is one block with the row pointers first and the values behind them, row after
    // row. With two columns, row 1 starts at m[0] + 2 and row 2 at m[0] + 4.
    EXPECT_EQ(reinterpret_cast<char *>(m[0]), reinterpret_cast<char *>(m) + 3 * sizeof(double *));
    EXPECT_EQ(m[1], m[0] + 2);
    EXPECT_EQ(m[2], m[0] + 4);
    EXPECT_EQ(Mem_Counted_Live(), 2);
    // A refused resize returns null without releasing the old matrix. Assigning the result
    // straight to m would lose the block, which is still written to and freed below.
    EXPECT_EQ(Mem_Resize_Matrix(m, 0, 5), nullptr);
    m[2][1] = 7.0;
    std::free(m);

    Mem_Counted_Reset();
    double *holder = nullptr;
    const double src[3] = {1, 2, 3};
    Mem_Resize_Doubles(3, &holder, src);
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder[2], 3.0);
    EXPECT_EQ(Mem_Counted_Live(), 2);
    // n <= 0 gives the block back instead of leaving it behind; the counter is where it was
    Mem_Resize_Doubles(0, &holder, src);
    EXPECT_EQ(holder, nullptr);
    EXPECT_EQ(Mem_Counted_Live(), 0);
    Mem_Resize_Doubles(-4, &holder, src);
    EXPECT_EQ(holder, nullptr);
}

class Sink : public ::testing::Test {
  protected:
    void SetUp() override {
        hl::begin_test();
        Msg_Enable();
        Msg_Set_Sink_Mode(0);
        Msg_Set_Console_Output(nullptr);
    }
    void TearDown() override {
        // Closes the ten list slots whether or not they are open, since some tests leave lists
        // open.
        for (int i = 0; i < 10; ++i) Msg_List_Close(i);
        Msg_Set_Sink_Mode(0);
        Msg_Set_Console_Output(nullptr);
        hl::end_test();
    }
};

TEST_F(Sink, ErrorInModeZeroShowsAMessageBox) {
    // Three answers are queued, one for each box that the next three calls open.
    hl::script("ok\nok\nok\n");
    Msg_Error("Wert %d", 5);
    // The percent sign arrives as an argument and not as the format, so it is shown as it stands.
    // Msg_Print adds no prefix or ending, unlike the error and the hint around it.
    Msg_Print("%s", "50 %");
    Msg_Hint("^2x");
    ASSERT_EQ(hl::boxes().size(), 3u);
    EXPECT_EQ(hl::boxes()[0].lines[0], "FEHLER: Wert 5!");
    EXPECT_EQ(hl::boxes()[1].lines[0], "50 %");
    EXPECT_EQ(hl::boxes()[2].lines[0], "HINWEIS: ^2x.");
}

TEST_F(Sink, ConsoleModesAndSuppression) {
    testing::internal::CaptureStdout();
    // The mode given here holds for this one call: mode 1 writes to standard output, and mode 3
    // below writes nothing.
    Msg_Warning_In_Mode(1, "w%d", 1);
    Msg_Print_In_Mode(3, "nothing");
    Msg_Set_Console_Output(this);
    Msg_Print("^b^2Text");
    std::string out = testing::internal::GetCapturedStdout();
    // On the console the ^b and ^2 marks are dropped and a line break is added.
    EXPECT_EQ(out, "WARNUNG: w1!\nText\n");
    EXPECT_EQ(Msg_Get_Sink_Mode(), 1);
    EXPECT_TRUE(hl::boxes().empty());
    Msg_Disable();
    testing::internal::CaptureStdout();
    Msg_Print("x");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    Msg_Enable();
}

TEST_F(Sink, CollectModeDropsRepeatsAndPrefixes) {
    int l = Msg_List_Open();
    ASSERT_GE(l, 0);
    // Eight texts leave five lines. The short "ab" is kept twice, but the second "abc" is dropped
    // as a repeat. "abcdef" is longer and therefore new, the "abc" after it is dropped again, and
    // "xyz" goes because the line before it, "xyzabc", begins with it.
    const char *texts[] = {"ab", "ab", "abc", "abc", "abcdef", "abc", "xyzabc", "xyz"};
    for (const char *t : texts) Msg_Collect("%s", t);
    ASSERT_EQ(Msg_List_Count(l), 5);
    EXPECT_STREQ(Msg_List_Line(l, 0), "ab\n");
    EXPECT_STREQ(Msg_List_Line(l, 1), "ab\n");
    EXPECT_STREQ(Msg_List_Line(l, 2), "abc\n");
    EXPECT_STREQ(Msg_List_Line(l, 3), "abcdef\n");
    EXPECT_STREQ(Msg_List_Line(l, 4), "xyzabc\n");
    for (int i = 0; i < 25; ++i) Msg_Collect("line %d of many", i);
    EXPECT_EQ(Msg_List_Current_Count(), 30);
    Msg_List_Close(l);
    EXPECT_EQ(Msg_List_Count(l), 0);
}

TEST_F(Sink, ListsOpenSelectAndAsk) {
    // A title can be set while the slot is still closed, and it survives the opening. Once the
    // list is open the call returns 1, and 2 stands for a number outside 0 to 9.
    EXPECT_EQ(Msg_List_Set_Title(0, "Titel"), 0);
    int first = Msg_List_Open();
    EXPECT_EQ(first, 0);
    EXPECT_STREQ(Msg_List_Title(0), "Titel");
    EXPECT_EQ(Msg_List_Set_Title(0, "x"), 1);
    EXPECT_EQ(Msg_List_Set_Title(10, "x"), 2);
    for (int i = 1; i < 10; ++i) EXPECT_EQ(Msg_List_Open(), i);
    EXPECT_EQ(Msg_List_Open(), -1);
    Msg_List_Close(3);
    EXPECT_EQ(Msg_List_Select(3), 1);
    EXPECT_EQ(Msg_List_Select(12), 2);
    // Collected lines go to the selected list, so list 0 must be chosen before the question is put
    // together.
    EXPECT_EQ(Msg_List_Select(0), 0);
    Msg_Collect("^bFrage eins");
    Msg_Collect("zwei");
    hl::queue_answer(true);
    EXPECT_EQ(Msg_Ask_Yes(), 1);
    ASSERT_EQ(hl::boxes().size(), 1u);
    EXPECT_EQ(hl::boxes()[0].call, "Answer_is_Yes");
    EXPECT_EQ(hl::boxes()[0].lines, (std::vector<std::string>{"Frage eins", "zwei"}));
    EXPECT_EQ(hl::boxes()[0].symbol, 0);
    Msg_Set_Sink_Mode(1);
    EXPECT_EQ(Msg_Ask_Yes(), 0);   // no question while printing to standard output
    EXPECT_EQ(hl::boxes().size(), 1u);
}

TEST_F(Sink, WindowTextThroughThePageElementHooks) {
    // Static, because the hooks below capture nothing and can reach only objects with static
    // storage.
    static std::string drawn;
    static int font = 0;
    Msg_Window_Hooks saved = Msg_Window;
    drawn.clear();
    Msg_Window.set_font = [](int f) { font = f; };
    Msg_Window.label = [](int x, int y, const char *t) {
        drawn += "L(" + std::to_string(x) + "," + std::to_string(y) + ")" + t + ";";
        return 10;
    };
    Msg_Window.heading = [](int x, int y, const char *t) {
        drawn += "B(" + std::to_string(x) + ")" + t + ";";
        return 20;
    };
    Msg_Window.set_colour = [](int c) {
        drawn += "C" + std::to_string(c) + ";";
        // The hook returns 99 as the former colour; the C99 in the expected text shows that the
        // sink hands it back when the coloured part ends.
        return 99;
    };
    Msg_Set_Sink_Mode(4);
    Msg_Print("^b^2Text\n");
    // The ^b mark shows up as the 0x10000 bit on top of font 4096.
    EXPECT_EQ(font, 4096 | 0x10000);
    Msg_Print("a\xCE" "B fett\xCE" "xb\xCE" "C5 rot\xCE" "xe");
    Msg_Print("^pz");
    EXPECT_EQ(font, 0);
    // The fake widths make the positions traceable: "a" at 15 adds 10, so the bold part starts at
    // 25; that adds 20, so "b" stands at 45. A line break moves y by 8, from 20 to 28, while ^p
    // moves it by 16, to 44.
    EXPECT_EQ(drawn, "L(15,20)Text;L(15,28)a;B(25) fett;L(45,28)b;C5;L(55,28)rot;C99;L(65,28)e;L(15,44)z;");
    Msg_Window = saved;
}

// The stops remove the run's temporary files before they end the program. Each stop runs in a
// child started afresh: a forked child would inherit this test program's list of temporary files
// and remove them (the button pictures that later tests draw, for one).
TEST(FatalStops, CountedAllocatorStopsWithStatusZero) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    hl::end_test();
    EXPECT_EXIT(Mem_Check_Or_Stop(nullptr), ::testing::ExitedWithCode(0), "Speicher nicht aussreichend!");
    // a batch run that collects or suppresses messages still says why it ended
    EXPECT_EXIT(
        {
            Msg_Set_Sink_Mode(3);
            Mem_Check_Or_Stop(nullptr);
        },
        ::testing::ExitedWithCode(0), "Speicher nicht aussreichend!");
}

// The folder of the stopping child's temporary file; when the child ends, the file must be gone.
std::string g_stop_temp;
void exit_3_if_a_temp_file_is_left() {
    std::error_code ec;
    // An error while reading the folder counts as a failure too. _Exit ends the child at once with
    // status 3, which does not match the expected 0, so the test fails.
    if (!std::filesystem::is_empty(g_stop_temp, ec) || ec) std::_Exit(3);
}

TEST(FatalStops, OutOfMemoryStopShowsThreeLinesAndRemovesTempFiles) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    hl::end_test();
    const char *temp = std::getenv("TEMP");
    const bool had = temp != nullptr;
    // Copied into a string, because the pointer from getenv may no longer be valid after setenv
    // changes the variable.
    const std::string kept = had ? temp : "";
    g_stop_temp = test_support::make_temp_dir("oom");
    setenv("TEMP", g_stop_temp.c_str(), 1);
    EXPECT_EXIT(
        {
            FILE *f = Temp_File_Open("w");
            std::fputs("x", f);
            std::atexit(exit_3_if_a_temp_file_is_left);  // runs after the stop removed its files
            Kit_Out_Of_Memory_Stop();
        },
        ::testing::ExitedWithCode(0),
        "Die Aktion erfordert eine Speicherkapazit.*\nvom Rechner zur Zeit nicht zur Verf.*gung gestellt\n"
        "wird. Die Sitzung mu.* leider abgebrochen werden.");
    // TEMP is put back to its old value, or removed if it was not set before, so that later tests
    // do not use this folder.
    if (had)
        setenv("TEMP", kept.c_str(), 1);
    else
        unsetenv("TEMP");
}
} // namespace

}  // namespace BRACKET_TEST_FILE_ID
