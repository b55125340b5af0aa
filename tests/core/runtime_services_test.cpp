// Run-time services: timing lines, the idle-callback stack in the sheet editor, text
// substitution in files, file queries.
#include "runtime_services.h"

#include "path_files.h"
#include "planted_link.h"

#include "plat_headless.h"
#include "plat_script.h"
#include "temp_dir.h"
#include "vexowin.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>

namespace BRACKET_TEST_FILE_ID {

namespace {

std::string temp_dir() { return test_support::make_temp_dir("ulmo"); }

std::string read_all(const std::string &p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

void write_all(const std::string &p, const std::string &text) {
    std::ofstream f(p, std::ios::binary);
    f << text;
}

}  // namespace

TEST(Ulmo, TimingLinesAndSwitches) {
    testing::internal::CaptureStdout();
    Timing_Stop(3, "Lasten");  // timing off: nothing
    int on = 1;
    Timing_Enable(&on);
    plat::headless::set_virtual_clock(true, 5000);
    Timing_Start(3);
    plat::headless::advance_clock(1500);
    Timing_Stop(3, "Lasten");
    Timing_Stop(100, "x");
    Timing_Stop(-1, "x");
    Timing_Stop(3, nullptr);
    Timing_Enable(nullptr);
    plat::headless::set_virtual_clock(false);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out,
              "\n>> Rechenzeitmessung aktiviert\n"
              ">> Rechenzeit  3:       1.50 sec (Lasten)\n"
              ">> Rechenzeit  3:       1.50 sec\n"
              "\n>> Rechenzeitmessung deaktiviert\n");

    // with diagnostics off timing still switches on but prints nothing
    Io_Set_Log_Switch(nullptr);
    testing::internal::CaptureStdout();
    Timing_Enable(&on);
    Timing_Start(1);
    Timing_Stop(1, "a");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(Io_Log_Printf("x"), 0);
    Timing_Enable(nullptr);
    Io_Set_Log_Switch(&on);
}

TEST(Ulmo, ReplaceTextInFile) {
    std::string dir = temp_dir();
    ASSERT_FALSE(dir.empty());
    std::string f = dir + "/a.txt";
    write_all(f, "a-b-a\nnone\n");
    EXPECT_EQ(File_Replace_Text(f.c_str(), "a", "xy"), 2);
    EXPECT_EQ(read_all(f), "xy-b-xy\nnone\n");

    // a pattern across the old 1023-character piece boundary is still found
    std::string longline(1020, '.');
    longline += "PATTERN";
    longline += std::string(3000, '-');
    write_all(f, longline + "\n");
    EXPECT_EQ(File_Replace_Text(f.c_str(), "PATTERN", std::string(5000, 'R').c_str()), 1);
    EXPECT_EQ(read_all(f), std::string(1020, '.') + std::string(5000, 'R') + std::string(3000, '-') + "\n");

    // no occurrence: the file is not rewritten and no .tmp stays
    write_all(f, "keep\n");
    struct stat before, after;
    ASSERT_EQ(stat(f.c_str(), &before), 0);
    EXPECT_EQ(File_Replace_Text(f.c_str(), "zzz", "y"), 0);
    ASSERT_EQ(stat(f.c_str(), &after), 0);
    EXPECT_EQ(before.st_ino, after.st_ino);
    EXPECT_EQ(read_all(f), "keep\n");
    EXPECT_NE(File_Query_Status((f + ".tmp").c_str()), 0);

    EXPECT_EQ(File_Replace_Text((dir + "/missing").c_str(), "a", "b"), -1);
    EXPECT_EQ(File_Replace_Text(f.c_str(), "", "b"), -1);
    EXPECT_EQ(File_Replace_Text(nullptr, "a", "b"), -1);
}

TEST(Ulmo, ReplaceTextKeepsTheOriginalWhenTheTempFileCannotBeWritten) {
    std::string dir = temp_dir();
    std::string f = dir + "/b.txt";
    write_all(f, "a\n");
    // the new text's file cannot be begun
    Path_Replace_Stream_Hook = [](FILE *stream, const char *) -> FILE * {
        std::fclose(stream);
        return nullptr;
    };
    EXPECT_EQ(File_Replace_Text(f.c_str(), "a", "b"), -1);
    Path_Replace_Stream_Hook = nullptr;
    EXPECT_EQ(read_all(f), "a\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()), 1);
}

// The file's replacement in a folder that others share: a link planted under the name a
// temporary file once had is never written through (the new text takes a new name of its own).
TEST(Ulmo, ReplaceTextNeverWritesThroughAPlantedLink) {
    planted_link::expect_nothing_written_through(
        "replace",
        [](const std::string &share) {
            write_all(share + "/b.txt", "a\n");
            (void)chown((share + "/b.txt").c_str(), planted_link::kUser, planted_link::kGroup);
        },
        [](const planted_link::Share &s) { return planted_link::plant(s.share, "b.txt.tmp", s.target); },
        [](const std::string &share) { (void)File_Replace_Text((share + "/b.txt").c_str(), "a", "b"); });
}

TEST(Ulmo, FileQueries) {
    std::string dir = temp_dir();
    std::string f = dir + "/c.txt";
    EXPECT_EQ(File_Modification_Time(f.c_str()), -1);
    EXPECT_EQ(File_Query_Status(f.c_str()), -1);  // was 1 whatever happened
    write_all(f, "x");
    EXPECT_GT(File_Modification_Time(f.c_str()), 0);
    EXPECT_EQ(File_Query_Status(f.c_str()), 0);
}

TEST(Ulmo, SectionProgramAnswerIsKeptForTheRun) {
    std::string dir = temp_dir();
    setenv("EXEC", dir.c_str(), 1);
    EXPECT_EQ(Tool_Section_Program_Installed(), 0);
    ASSERT_EQ(mkdir((dir + "/QV-SECT").c_str(), 0700), 0);
    write_all(dir + "/QV-SECT/Tarvo", "");
    EXPECT_EQ(Tool_Section_Program_Installed(), 0);  // installed during the run: first answer stays
    unsetenv("EXEC");
}

namespace {

// Each idle callback ends the editor's wait with a code of its own.
int idle_a() {
    plat::script_code(51);
    return 0;
}
int idle_b() {
    plat::script_code(52);
    return 0;
}

// What the sheet editor answers when nothing happens: the installed idle callback's code, or 0
// when no callback is installed (the strict headless wait then fails).
int idle_answer() {
    try {
        return Edit_Prop_Sheet();
    } catch (const plat::ScriptError &) {
        return 0;
    }
}

}  // namespace

TEST(Ulmo, IdleCallbackStackInstallsItsTopInTheSheetEditor) {
    plat::script_reset(320, 240);
    Define_Prop_Sheet(0, 0, 319, 239, 0, 0, "Idle", 10, 1);
    Activate_Prop_Sheet();
    CallSometimes_Clear();

    struct Step {
        void (*op)(void);
        int answer;
        const char *what;
    } steps[] = {
        {[] { CallSometimes_Push(idle_a); }, 51, "push a"},
        {[] { CallSometimes_Push(idle_b); }, 52, "push b: the top runs"},
        {CallSometimes_Suspend, 0, "suspended: none"},
        {CallSometimes_Resume, 52, "resumed: the top again"},
        {CallSometimes_Pop, 51, "pop: the one below"},
        {CallSometimes_Pop, 0, "pop of the last: none"},
        {CallSometimes_Resume, 0, "resume of an empty stack: none"},
        {CallSometimes_Pop, 0, "pop of an empty stack: none"},
        {[] {
             CallSometimes_Push(idle_a);
             for (int i = 0; i < 11; ++i) CallSometimes_Push(idle_b);
             for (int i = 0; i < 11; ++i) CallSometimes_Pop();
         },
         51, "eleven pushes on one entry grow the stack and pop back to it"},
        {CallSometimes_Clear, 0, "cleared: none"},
        {[] {
             CallSometimes_Push(idle_b);
             CallSometimes_Clear();
             CallSometimes_Resume();
         },
         0, "a cleared stack holds nothing to resume"},
    };
    for (const Step &s : steps) {
        s.op();
        EXPECT_EQ(idle_answer(), s.answer) << s.what;
        EXPECT_EQ(plat::script_pending(), 0u) << s.what;
    }

    // scripted input is handled first; the callback runs only once the script is used up
    CallSometimes_Push(idle_b);
    plat::script_code(7);
    EXPECT_EQ(Edit_Prop_Sheet(), 7);
    EXPECT_EQ(Edit_Prop_Sheet(), 52);
    CallSometimes_Clear();
    Undefine_Prop_Sheet();
    plat::script_reset(320, 240);
}

}  // namespace BRACKET_TEST_FILE_ID
