// Component paths under the 260-character rule, file operations on base + suffix, and the table
// of temporary files.
#include "path_files.h"

#include "vexowin_env.h"
#include "temp_dir.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace BRACKET_TEST_FILE_ID {

namespace {
class Paths : public ::testing::Test {
  protected:
    std::string dir;
    void SetUp() override {
        dir = test_support::make_temp_dir("paths");
        setenv("TEMP", dir.c_str(), 1);
    }
    void TearDown() override {
        DOS_Find d{};
        for (int r = DOSFindFirstFile((dir + "/*").c_str(), &d); r == 0; r = DOSFindNext(&d))
            std::remove((dir + "/" + d.name).c_str());
        DOSFindClose(&d);
        rmdir(dir.c_str());
        unsetenv("TEMP");
    }
    int files_in_dir() {
        DOS_Find d{};
        int n = 0;
        for (int r = DOSFindFirstFile((dir + "/*").c_str(), &d); r == 0; r = DOSFindNext(&d)) ++n;
        DOSFindClose(&d);
        return n;
    }
};

TEST(PathBase, DirectoryOfTheBase) {
    struct {
        const char *base, *dir;
    } cases[] = {{"D:\\DATA\\POS12", "D:\\DATA"}, {"X:POS12", "X:"}, {"/home/p/K1", "/home/p"}, {"/K1", "/"}};
    for (auto &c : cases) {
        Path_Set_Component_Base(c.base);
        EXPECT_STREQ(Path_Get_Component_Dir(), c.dir) << c.base;
        EXPECT_STREQ(Path_Get_Component_Base(), c.base);
    }
    char cwd[300];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    Path_Set_Component_Base("POS12");
    EXPECT_STREQ(Path_Get_Component_Dir(), cwd);
    std::string b300(300, 'b');
    Path_Set_Component_Base(b300.c_str());
    EXPECT_EQ(std::string(Path_Get_Component_Base()), b300.substr(0, 260));
    Path_Set_Component_Base(nullptr);
    EXPECT_STREQ(Path_Get_Component_Base(), "");
}

TEST(PathBase, NamesAreNeverCutSilently) {
    Path_Set_Component_Base("ABCDEFG");
    char buf[16];
    EXPECT_EQ(Path_Build_From_Base(buf, "_01", 10), nullptr);   // 10 characters, room for 9
    EXPECT_STREQ(buf, "ABCDEFG_0");
    EXPECT_EQ(Path_Build_From_Base(buf, "_01", 11), buf);
    EXPECT_STREQ(buf, "ABCDEFG_01");
    std::string base(250, 'p');
    Path_Set_Component_Base(base.c_str());
    EXPECT_NE(Path_Base_With_Suffix("_01.OLI.X"), nullptr);     // 259
    EXPECT_NE(Path_Base_With_Suffix("_01.OLI.XY"), nullptr);    // 260
    EXPECT_EQ(Path_Base_With_Suffix("_01.OLI.XYZ"), nullptr);   // 261
    EXPECT_EQ(Path_Open_With_Suffix("_01.OLI.XYZ", "w"), nullptr);
    EXPECT_EQ(Path_Exists_With_Suffix("_01.OLI.XYZ"), 0);
    EXPECT_EQ(Path_Remove_With_Suffix("_01.OLI.XYZ"), 1);
    EXPECT_EQ(Path_Remove_Matching("_01.OLI.XYZ"), -1);
}

TEST_F(Paths, FileOperationsOnBasePlusSuffix) {
    Path_Set_Component_Base((dir + "/K1").c_str());
    FILE *f = Path_Open_With_Suffix("_01.DAT", "w");
    ASSERT_NE(f, nullptr);
    std::fputs("data", f);
    std::fclose(f);
    EXPECT_EQ(Path_Exists_With_Suffix("_01.DAT"), 1);
    EXPECT_EQ(Path_Copy_With_Suffix("_01.DAT", "_02.DAT", 0), 1);
    EXPECT_EQ(Path_Copy_With_Suffix("_01.DAT", "_02.DAT", 1), 0);   // refuses an existing target
    EXPECT_EQ(Path_Copy_With_Suffix("_09.DAT", "_03.DAT", 0), 0);
    EXPECT_EQ(Path_Rename_With_Suffix("_02.DAT", "_03.DAT"), 1);
    EXPECT_EQ(Path_Rename_With_Suffix("_02.DAT", "_04.DAT"), 0);
    f = Path_Open_With_Suffix("_03.DAT", "r");
    ASSERT_NE(f, nullptr);
    char buf[8] = {};
    EXPECT_EQ(std::fread(buf, 1, 7, f), 4u);
    std::fclose(f);
    EXPECT_STREQ(buf, "data");
    EXPECT_EQ(Path_Remove_With_Suffix("_03.DAT"), 0);
    EXPECT_EQ(Path_Remove_With_Suffix("_03.DAT"), 1);
}

TEST_F(Paths, RemoveMatchingCountsOnlyDeletedFiles) {
    Path_Set_Component_Base((dir + "/K1").c_str());
    for (const char *s : {"_01.OLI", "_02.OLI", "_01.DAT"}) std::fclose(Path_Open_With_Suffix(s, "w"));
    std::string other = dir + "/K2_01.OLI";
    std::fclose(std::fopen(other.c_str(), "w"));
    EXPECT_EQ(Path_Remove_Matching("_*.OLI"), 2);
    EXPECT_EQ(Path_Exists_With_Suffix("_01.DAT"), 1);
    EXPECT_EQ(access(other.c_str(), F_OK), 0);
    EXPECT_EQ(Path_Remove_Matching("_*.OLI"), 0);
    // a match that cannot be deleted (a directory) is not counted
    std::string sub = dir + "/K1_07.OLI";
    ASSERT_EQ(mkdir(sub.c_str(), 0700), 0);
    EXPECT_EQ(Path_Remove_Matching("_*.OLI"), 0);
    rmdir(sub.c_str());
}

TEST_F(Paths, TemporaryFilesAndNames) {
    char name[261];
    ASSERT_EQ(Path_Temp_File_Name(name), name);
    EXPECT_EQ(std::string(name).rfind(dir + "/NXE", 0), 0u);
    EXPECT_EQ(files_in_dir(), 0);   // name only, no file left behind
    EXPECT_EQ(Path_Temp_File_Name(nullptr), nullptr);

    FILE *open[5];
    for (FILE *&f : open) {
        f = Temp_File_Open("w+");
        ASSERT_NE(f, nullptr);
    }
    EXPECT_EQ(Temp_File_Open("w+"), nullptr);
    EXPECT_EQ(files_in_dir(), 5);
    EXPECT_EQ(Temp_File_Close(open[2]), 1);
    EXPECT_EQ(files_in_dir(), 4);
    open[2] = Temp_File_Open("w+");
    EXPECT_NE(open[2], nullptr);
    FILE *foreign = tmpfile();
    EXPECT_EQ(Temp_File_Close(foreign), 0);
    EXPECT_EQ(std::fputc('x', foreign), 'x');   // still open
    std::fclose(foreign);
    for (FILE *f : open) EXPECT_EQ(Temp_File_Close(f), 1);
    EXPECT_EQ(files_in_dir(), 0);
}
} // namespace

namespace {
std::string slurp(const std::string &path) {
    std::string text;
    if (FILE *f = std::fopen(path.c_str(), "rb")) {
        char buf[256];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
        std::fclose(f);
    }
    return text;
}
// Every entry of the folder, dot files and folders included.
int entries_in(const std::string &dir) {
    int n = 0;
    for (const auto &e : std::filesystem::directory_iterator(dir)) n += e.path().filename() != "" ? 1 : 0;
    return n;
}
void put(const std::string &path, const std::string &text) {
    FILE *f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs(text.c_str(), f);
    std::fclose(f);
}
} // namespace

// A file finished while a list is written waits for it: both take their places together, or
// neither does when either fails, also when the list's own rename is what fails (the waiting file
// is put back then).
TEST_F(Paths, FilesJoinedToAListChangeTogether) {
    struct Case {
        const char *what;
        bool plot_fails, list_fails, list_is_folder;
    } cases[] = {
        {"both written", false, false, false},
        {"plot file fails", true, false, false},
        {"list fails", false, true, false},
        {"list cannot be renamed", false, false, true},
    };
    for (const Case &c : cases) {
        Path_Set_Component_Base((dir + "/K001").c_str());
        const std::string list = dir + "/K001_01.OLI", plot = dir + "/K0010012.SPF";
        if (c.list_is_folder) ASSERT_EQ(mkdir(list.c_str(), 0755), 0);
        else put(list, "old list");
        put(plot, "old plot");
        char list_tmp[1024], plot_tmp[1024];
        FILE *l = Path_Begin_Replace(list.c_str(), list_tmp, sizeof list_tmp);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(std::string(list_tmp).rfind(dir + "/.K001.bracket-" + std::to_string(getpid()) + "-", 0), 0u);
        Path_Join_Begin(list_tmp);
        FILE *p = Path_Begin_Replace(plot.c_str(), plot_tmp, sizeof plot_tmp);
        ASSERT_NE(p, nullptr);
        std::fputs("new plot", p);
        std::fclose(p);
        EXPECT_EQ(Path_End_Replace_Joined(plot_tmp, plot.c_str(), c.plot_fails), c.plot_fails ? 1 : 0) << c.what;
        EXPECT_EQ(slurp(plot), "old plot") << "the plot file waits for the list: " << c.what;
        std::fputs("new list", l);
        const bool fails = c.plot_fails || c.list_fails || c.list_is_folder;
        EXPECT_EQ(Path_Join_End(l, list_tmp, list.c_str(), c.list_fails), fails ? 1 : 0) << c.what;
        EXPECT_EQ(slurp(plot), fails ? "old plot" : "new plot") << c.what;
        if (!c.list_is_folder) { EXPECT_EQ(slurp(list), fails ? "old list" : "new list") << c.what; }
        EXPECT_EQ(Path_Join_Failed_Name(), !fails ? "" : c.plot_fails ? plot : list) << c.what;
        EXPECT_EQ(entries_in(dir), 2) << "no temporary file left: " << c.what;
        rmdir(list.c_str());
        std::remove(list.c_str());
        std::remove(plot.c_str());
    }
    // without a list being written the file takes its place at once
    const std::string plot = dir + "/K0010012.SPF";
    char tmp[1024];
    FILE *p = Path_Begin_Replace(plot.c_str(), tmp, sizeof tmp);
    ASSERT_NE(p, nullptr);
    std::fputs("plot alone", p);
    std::fclose(p);
    EXPECT_EQ(Path_End_Replace_Joined(tmp, plot.c_str(), 0), 0);
    EXPECT_EQ(slurp(plot), "plot alone");
    EXPECT_EQ(entries_in(dir), 1);
    Path_Set_Component_Base("");
}

namespace {

// The set of steps that fail (or stop the run) in a child's replacement of a list and its plot
// file; the child ends without cleaning up, as a run that is stopped does.
unsigned g_failing = 0;
const char *g_kill_at = nullptr;
const char *const kSteps[] = {"link", "copy", "journal", "rename", "rename list", "restore"};

int injected_fault(const char *step) {
    if (g_kill_at && std::strcmp(step, g_kill_at) == 0) raise(SIGKILL);
    for (unsigned i = 0; i < 6; ++i)
        if ((g_failing & (1u << i)) && std::strcmp(step, kSteps[i]) == 0) return 1;
    return 0;
}

// Replaces list and plot file (each with "new ...") as one set in a child process; returns what
// Path_Join_End gave there (-1 when the child was killed).
int replace_pair_in_child(const std::string &list, const std::string &plot) {
    std::fflush(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
        Path_Fault_Hook = injected_fault;
        char list_tmp[1024], plot_tmp[1024];
        FILE *l = Path_Begin_Replace(list.c_str(), list_tmp, sizeof list_tmp);
        if (!l) _exit(90);
        Path_Join_Begin(list_tmp);
        FILE *p = Path_Begin_Replace(plot.c_str(), plot_tmp, sizeof plot_tmp);
        if (!p) _exit(91);
        std::fputs("new plot", p);
        std::fclose(p);
        if (Path_End_Replace_Joined(plot_tmp, plot.c_str(), 0) != 0) _exit(92);
        std::fputs("new list", l);
        _exit(Path_Join_End(l, list_tmp, list.c_str(), 0));
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

// Every combination of failing steps (no hard links, no copy either, no journal, a rename of the
// plot file or of the list that fails, a backup that cannot be put back): the pair is replaced
// whole, or both old files stay (at the latest once the next run has recovered the pair), and
// nothing else is left in the folder.
TEST_F(Paths, PairKeepsBothOldFilesUnderEveryFault) {
    Path_Set_Component_Base((dir + "/K001").c_str());
    const std::string list = dir + "/K001_01.OLI", plot = dir + "/K0010012.SPF";
    for (unsigned run = 0; run < 128; ++run) {
        const unsigned failing = run % 64;
        const bool has_old_plot = run < 64;                          // then again without an old plot file
        if (!has_old_plot && (failing & (1u | 2u | 32u))) continue;  // no backup to make or put back
        put(list, "old list");
        if (has_old_plot) put(plot, "old plot");
        g_failing = failing;
        g_kill_at = nullptr;
        const bool no_backup = has_old_plot && (failing & 1u) && (failing & 2u);
        const bool fails = no_backup || (failing & (4u | 8u | 16u));
        EXPECT_EQ(replace_pair_in_child(list, plot), fails ? 1 : 0) << failing;
        // the next run
        const std::string said = Path_Recover_Pairs();
        Path_Remove_Stale_Temps();
        EXPECT_EQ(slurp(list), fails ? "old list" : "new list") << failing;
        if (fails && !has_old_plot) {
            EXPECT_FALSE(std::filesystem::exists(plot)) << failing;
        } else {
            EXPECT_EQ(slurp(plot), fails ? "old plot" : "new plot") << failing;
        }
        // only a backup that could not be put back leaves work for the next run, which says so
        const bool restored_late =
            (failing & 16u) && (failing & 32u) && has_old_plot && !no_backup && !(failing & (4u | 8u));
        EXPECT_EQ(said.empty(), !restored_late) << failing << ": " << said;
        EXPECT_EQ(entries_in(dir), fails && !has_old_plot ? 1 : 2) << failing;
        std::remove(list.c_str());
        std::remove(plot.c_str());
    }
    Path_Set_Component_Base("");
}

// A run killed between the renames (the plot file replaced, the list not yet) leaves its journal:
// the next run puts the old plot file back before anything else and says so; killed before the
// first rename, the old pair simply stays; killed after the list's rename, the next run completes
// the pair (the backup goes). Without an old plot file the new one is removed.
TEST_F(Paths, PairStoppedBetweenItsRenamesIsRecovered) {
    Path_Set_Component_Base((dir + "/K001").c_str());
    const std::string list = dir + "/K001_01.OLI", plot = dir + "/K0010012.SPF";
    struct Case {
        const char *kill_at;
        bool old_plot;
        const char *list_after, *plot_after, *said;
    } cases[] = {
        {"rename", true, "old list", "old plot",
         "zur\x81"
         "ckgenommen"},
        {"rename list", true, "old list", "old plot",
         "zur\x81"
         "ckgenommen"},
        {"rename list", false, "old list", nullptr,
         "zur\x81"
         "ckgenommen"},
        {"cleanup", true, "new list", "new plot", "abgeschlossen"},
    };
    for (const Case &c : cases) {
        put(list, "old list");
        if (c.old_plot) put(plot, "old plot");
        g_failing = 0;
        g_kill_at = c.kill_at;
        EXPECT_EQ(replace_pair_in_child(list, plot), -1) << c.kill_at;
        g_kill_at = nullptr;
        if (std::string(c.kill_at) == "rename list") { EXPECT_EQ(slurp(plot), "new plot") << "half done"; }
        // stale files are not removed while a journal names a backup
        Path_Remove_Stale_Temps();
        const std::string said = Path_Recover_Pairs();
        EXPECT_NE(said.find(list + ": Die Ersetzung der Ausgabeliste durch einen abgebrochenen Lauf wurde"),
                  std::string::npos)
            << said;
        EXPECT_NE(said.find(c.said), std::string::npos) << c.kill_at << ": " << said;
        Path_Remove_Stale_Temps();
        EXPECT_EQ(slurp(list), c.list_after) << c.kill_at;
        if (c.plot_after) {
            EXPECT_EQ(slurp(plot), c.plot_after) << c.kill_at;
        } else {
            EXPECT_FALSE(std::filesystem::exists(plot)) << c.kill_at;
        }
        EXPECT_EQ(entries_in(dir), c.plot_after ? 2 : 1) << c.kill_at;
        EXPECT_STREQ(Path_Recover_Pairs(), "") << "recovered once: " << c.kill_at;
        std::remove(list.c_str());
        std::remove(plot.c_str());
    }
    Path_Set_Component_Base("");
}

}  // namespace BRACKET_TEST_FILE_ID
