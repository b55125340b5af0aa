// Component paths under the 260-character rule, file operations on base + suffix, and the table
// of temporary files.
#include "path_files.h"

#include "plat_cp850.h"
#include "vexowin_env.h"
#include "temp_dir.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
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

// A file name as the disk holds it (UTF-8) becomes the program's text (code page 850), and its
// first characters are counted as characters; a name in code page 850 bytes already stays as it
// is and counts its bytes.
TEST(PathBase, FileNamesAsTexts) {
    struct {
        const char *name, *text, *first_four;
    } cases[] = {
        {"Kö 1", "Kö 1"_cp, "Kö 1"},
        {"Größe 1", "Größe 1"_cp, "Größ"},
        {"K\x94 12", "K\x94 12", "K\x94 1"},  // code page 850 bytes
        {"K001EXTRA", "K001EXTRA", "K001"},
        {"K 1", "K 1", "K 1"},
        {"", "", ""},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(Path_Name_Text(c.name), c.text) << c.name;
        EXPECT_EQ(Path_Name_Prefix(c.name, 4), c.first_four) << c.name;
    }
    EXPECT_EQ(Path_Name_Text(nullptr), "");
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
// The journal a run leaves beside the list, "" when there is none.
std::string journal_in(const std::string &dir) {
    for (const auto &e : std::filesystem::directory_iterator(dir)) {
        const std::string name = e.path().filename();
        if (name.size() > 5 && name.compare(name.size() - 5, 5, ".pair") == 0) return e.path();
    }
    return "";
}

unsigned mode_of(const std::string &path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 ? st.st_mode & 0777 : 0;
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
int g_kill_signal = SIGKILL;
const char *const kSteps[] = {"link", "copy", "journal", "rename", "rename list", "restore"};

// The folder renamed at the step "rename" (from, to), as a user may do while a run works.
std::string g_move_from, g_move_to;

int injected_fault(const char *step) {
    if (g_kill_at && std::strcmp(step, g_kill_at) == 0) raise(g_kill_signal);
    if (!g_move_from.empty() && std::strcmp(step, "rename") == 0) (void)rename(g_move_from.c_str(), g_move_to.c_str());
    for (unsigned i = 0; i < 6; ++i)
        if ((g_failing & (1u << i)) && std::strcmp(step, kSteps[i]) == 0) return 1;
    return 0;
}

// Replaces list and plot file (each with "new ...", or `text` in their place) as one set in a
// child process, its standard error into `errors` when given; returns what Path_Join_End gave
// there (-1 when the child was killed, the signal into *signal).
int replace_pair_in_child(const std::string &list, const std::string &plot, const char *text = nullptr,
                          const std::string &errors = "", int *signal = nullptr) {
    std::fflush(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
        if (!errors.empty() && !std::freopen(errors.c_str(), "w", stderr)) _exit(93);
        Path_Fault_Hook = injected_fault;
        char list_tmp[1024], plot_tmp[1024];
        FILE *l = Path_Begin_Replace(list.c_str(), list_tmp, sizeof list_tmp);
        if (!l) _exit(90);
        Path_Join_Begin(list_tmp);
        FILE *p = Path_Begin_Replace(plot.c_str(), plot_tmp, sizeof plot_tmp);
        if (!p) _exit(91);
        std::fputs(text ? text : "new plot", p);
        std::fclose(p);
        if (Path_End_Replace_Joined(plot_tmp, plot.c_str(), 0) != 0) _exit(92);
        std::fputs(text ? text : "new list", l);
        _exit(Path_Join_End(l, list_tmp, list.c_str(), 0));
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (signal) *signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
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
        chmod(plot.c_str(), 0640);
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
            if (has_old_plot) { EXPECT_EQ(mode_of(plot), 0640u) << "the old plot file's mode, kept: " << failing; }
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
// first rename, the old pair simply stays, and the next run says that nothing had been replaced; killed after the
// list's rename, the next run completes the pair (the backup goes). Without an old plot file the new one is removed.
TEST_F(Paths, PairStoppedBetweenItsRenamesIsRecovered) {
    Path_Set_Component_Base((dir + "/K001").c_str());
    const std::string list = dir + "/K001_01.OLI", plot = dir + "/K0010012.SPF";
    struct Case {
        const char *kill_at;
        bool old_plot;
        const char *list_after, *plot_after, *said;
    } cases[] = {
        {"rename", true, "old list", "old plot", "vor ihrem ersten Schritt unterbrochen; keine Datei war ersetzt"},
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
        chmod(plot.c_str(), 0640);
        g_failing = 0;
        g_kill_at = c.kill_at;
        EXPECT_EQ(replace_pair_in_child(list, plot), -1) << c.kill_at;
        g_kill_at = nullptr;
        if (std::string(c.kill_at) == "rename list") {
            EXPECT_EQ(slurp(plot), "new plot") << "half done";
            // the backup of the old plot file is no more open to others than its journal
            for (const auto &e : std::filesystem::directory_iterator(dir))
                if (c.old_plot && slurp(e.path()) == "old plot") {
                    EXPECT_EQ(mode_of(e.path()), mode_of(journal_in(dir))) << e.path();
                }
        }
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
            EXPECT_EQ(mode_of(plot), 0640u) << "the plot file's mode: " << c.kill_at;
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

namespace {

std::string id_of(const std::string &path) {
    struct stat st {};
    stat(path.c_str(), &st);
    return std::to_string(static_cast<unsigned long long>(st.st_dev)) + ":" +
           std::to_string(static_cast<unsigned long long>(st.st_ino));
}

std::string fields(std::initializer_list<std::string> list) {
    std::string text;
    for (const std::string &f : list) text += f + '\0';
    return text;
}

}  // namespace

// A journal planted in a component's folder (a shared project folder, an unpacked archive) never
// makes a run delete or move a file: one that names files of another folder, of another
// component, or a backup that is not its run's, is left as it is, with the files, and the run
// says so; a journal that is a link is not followed. The identities in the planted journals are
// the real ones of the files, so that only the names keep the files safe.
TEST_F(Paths, JournalActsOnlyOnItsOwnFolder) {
    const std::string sibling = dir + "/sibling";
    ASSERT_EQ(mkdir(sibling.c_str(), 0755), 0);
    Path_Set_Component_Base((dir + "/K001").c_str());
    const std::string victim = sibling + "/K001_01.OLI", victim2 = sibling + "/K0010012.SPF";
    const std::string mine = dir + "/K002_01.OLI";
    const std::string journal = dir + "/.K001.bracket-999999999.pair";  // no such process
    struct Case {
        const char *what;
        std::string (*text)(const std::string &victim, const std::string &victim2, const std::string &mine);
    } cases[] = {
        {"absolute names of a sibling folder",
         [](const std::string &v, const std::string &v2, const std::string &) {
             return fields({"bracket-pair 1", "L", v, "0:0", "F", v2, "", id_of(v2), "F", v, v2, id_of(v)});
         }},
        {"a name leading out of the folder",
         [](const std::string &v, const std::string &v2, const std::string &) {
             return fields({"bracket-pair 2", "J", "0:0", "L", "K001_01.OLI", "0:0", "F",
                            "sibling/../sibling/" + v2.substr(v2.find_last_of('/') + 1), "", id_of(v2), "F",
                            "../" + v.substr(v.find_last_of('/') + 1), "", id_of(v), "E"});
         }},
        {"files of another component",
         [](const std::string &, const std::string &, const std::string &m) {
             return fields(
                 {"bracket-pair 2", "J", "0:0", "L", "K001_01.OLI", "0:0", "F", "K002_01.OLI", "", id_of(m), "E"});
         }},
        {"a backup that is not the run's",
         [](const std::string &, const std::string &, const std::string &m) {
             return fields({"bracket-pair 2", "J", "0:0", "L", "K001_01.OLI", "0:0", "F", "K001_09.OLI", "K002_01.OLI",
                            id_of(m), "E"});
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        put(victim, "sibling list");
        put(victim2, "sibling plot");
        put(mine, "other component");
        const std::string text = c.text(victim, victim2, mine);
        FILE *f = std::fopen(journal.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
        const std::string said = Path_Recover_Pairs();
        Path_Remove_Stale_Temps();
        EXPECT_EQ(slurp(victim), "sibling list");
        EXPECT_EQ(slurp(victim2), "sibling plot");
        EXPECT_EQ(slurp(mine), "other component");
        EXPECT_FALSE(std::filesystem::exists(dir + "/K001_09.OLI"));
        EXPECT_TRUE(std::filesystem::exists(journal)) << "kept for the user to look at";
        EXPECT_FALSE(said.empty());
        EXPECT_EQ(said.find("wiederhergestellt"), std::string::npos) << said;
        EXPECT_EQ(said.find("abgeschlossen"), std::string::npos) << said;
        std::remove(journal.c_str());
    }
    // a journal that is a link to a real journal elsewhere is not followed
    put(dir + "/K001_01.OLI", "old list");
    const std::string elsewhere = sibling + "/journal";
    const std::string text = fields({"bracket-pair 2", "J", "0:0", "L", "K001_01.OLI", "0:0", "F", "K001_01.OLI", "",
                                     id_of(dir + "/K001_01.OLI"), "E"});
    put(elsewhere, "");
    FILE *f = std::fopen(elsewhere.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
    ASSERT_EQ(symlink(elsewhere.c_str(), journal.c_str()), 0);
    Path_Recover_Pairs();
    EXPECT_EQ(slurp(dir + "/K001_01.OLI"), "old list");
    std::remove(journal.c_str());
    std::filesystem::remove_all(sibling);
    Path_Set_Component_Base("");
}

// The folder renamed while a run replaces its pair, after the journal and before the first
// rename: the run replaces nothing, and what it leaves lies in the renamed folder. The next run
// there clears it and says that nothing had been replaced (not that it put files back).
TEST_F(Paths, PairWhoseFolderWasRenamedBeforeItsFirstRenameReplacedNothing) {
    const std::string before = dir + "/before", after = dir + "/after";
    ASSERT_EQ(mkdir(before.c_str(), 0755), 0);
    Path_Set_Component_Base((before + "/K001").c_str());
    put(before + "/K001_01.OLI", "old list");
    put(before + "/K0010012.SPF", "old plot");
    g_failing = 0;
    g_move_from = before, g_move_to = after;
    EXPECT_EQ(replace_pair_in_child(before + "/K001_01.OLI", before + "/K0010012.SPF"), 1);
    g_move_from.clear(), g_move_to.clear();
    ASSERT_FALSE(journal_in(after).empty()) << "left in the renamed folder";
    Path_Set_Component_Base((after + "/K001").c_str());
    const std::string said = Path_Recover_Pairs();
    Path_Remove_Stale_Temps();
    EXPECT_EQ(said, after + "/K001_01.OLI: Die Ersetzung der Ausgabeliste durch einen abgebrochenen Lauf wurde vor "
                            "ihrem ersten Schritt unterbrochen; keine Datei war ersetzt, alle sind unver\x84ndert.\n");
    EXPECT_EQ(slurp(after + "/K001_01.OLI"), "old list");
    EXPECT_EQ(slurp(after + "/K0010012.SPF"), "old plot");
    EXPECT_EQ(entries_in(after), 2) << "journal, backup and temporary files gone";
    std::filesystem::remove_all(after);
    Path_Set_Component_Base("");
}

// Killed between the renames (the plot file replaced, the list not), then the folder moved (a
// disk mounted elsewhere) or copied: moved, the next run puts the old plot file back in the
// folder where it now lies; in a copy the files are not those the journal names, so the journal
// and the backup stay, the run says so, and the original folder is not touched.
TEST_F(Paths, PairStoppedInAFolderMovedOrCopiedSinceStaysWhereItIs) {
    for (const bool copied : {false, true}) {
        SCOPED_TRACE(copied ? "copied" : "moved");
        const std::string before = dir + "/before", after = dir + "/after";
        ASSERT_EQ(mkdir(before.c_str(), 0755), 0);
        Path_Set_Component_Base((before + "/K001").c_str());
        put(before + "/K001_01.OLI", "old list");
        put(before + "/K0010012.SPF", "old plot");
        g_failing = 0;
        g_kill_at = "rename list";
        EXPECT_EQ(replace_pair_in_child(before + "/K001_01.OLI", before + "/K0010012.SPF"), -1);
        g_kill_at = nullptr;
        const std::string journal = journal_in(before);
        ASSERT_FALSE(journal.empty());
        EXPECT_EQ(slurp(journal).find('/'), std::string::npos) << "bare names only";
        if (copied)
            std::filesystem::copy(before, after, std::filesystem::copy_options::recursive);
        else
            ASSERT_EQ(rename(before.c_str(), after.c_str()), 0);
        Path_Set_Component_Base((after + "/K001").c_str());
        const std::string said = Path_Recover_Pairs();
        Path_Remove_Stale_Temps();
        EXPECT_EQ(slurp(after + "/K001_01.OLI"), "old list");
        if (copied) {
            EXPECT_EQ(said.find("wiederhergestellt"), std::string::npos) << said;
            EXPECT_NE(said.find("nicht mehr die"), std::string::npos) << said;
            EXPECT_EQ(slurp(after + "/K0010012.SPF"), "new plot") << "left as it is";
            EXPECT_EQ(entries_in(after), 4) << "list, plot file, journal and the old plot file's backup";
            EXPECT_EQ(slurp(before + "/K0010012.SPF"), "new plot") << "the original folder is not touched";
            EXPECT_EQ(entries_in(before), 5) << "and the killed run's list under its temporary name";
            // said once; the journal and the backup stay until the copy's pair is written anew,
            // and then go with the old pair's files
            EXPECT_STREQ(Path_Recover_Pairs(), "") << "said once";
            Path_Remove_Stale_Temps();
            EXPECT_EQ(entries_in(after), 4);
            EXPECT_EQ(replace_pair_in_child(after + "/K001_01.OLI", after + "/K0010012.SPF", "anew"), 0);
            EXPECT_STREQ(Path_Recover_Pairs(), "");
            Path_Remove_Stale_Temps();
            EXPECT_EQ(slurp(after + "/K0010012.SPF"), "anew");
            EXPECT_EQ(entries_in(after), 2) << "the copy's journal and backup cleared";
        } else {
            EXPECT_NE(said.find("wiederhergestellt"), std::string::npos) << said;
            EXPECT_EQ(slurp(after + "/K0010012.SPF"), "old plot");
            EXPECT_EQ(entries_in(after), 2) << "journal and backup gone";
        }
        std::filesystem::remove_all(before);
        std::filesystem::remove_all(after);
    }
    Path_Set_Component_Base("");
}

namespace {

// Runs `work` in a child as another user (as root: the plain user 65534; else the same user, the
// caller having made the journal unreadable), its text back through a pipe.
std::string as_other_user(const std::function<std::string()> &work) {
    int fds[2];
    if (pipe(fds) != 0) return "pipe";
    std::fflush(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        if (geteuid() == 0 && seteuid(65534) != 0) _exit(90);
        const std::string text = work();
        _exit(write(fds[1], text.data(), text.size()) == static_cast<ssize_t>(text.size()) ? 0 : 91);
    }
    close(fds[1]);
    std::string text;
    char buf[4096];
    for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) text.append(buf, static_cast<size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? text : "child failed";
}

void write_journal_file(const std::string &path, const std::initializer_list<std::string> &after_self) {
    put(path, "");
    std::string text = fields({"bracket-pair 2", "J", id_of(path)});
    for (const std::string &f : after_self) text += f + '\0';
    FILE *f = std::fopen(path.c_str(), "r+b");
    ASSERT_NE(f, nullptr);
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
}

}  // namespace

// A replacement that fails names its file and says why in the words of a box; a list that fails
// because its plot file did names the plot file.
TEST_F(Paths, FailedReplacementNamesItsFileAndWhy) {
    const std::string file = dir + "/K001_01.INP";
    struct Case {
        const char *what;
        std::string name;
        std::function<void()> make;
        bool writer_fails;
        const char *reason;
    } cases[] = {
        {"read-only file", file, [&] { put(file, "old"), chmod(file.c_str(), 0444); }, false,
         "Datei schreibgeschützt"_cp},
        {"no such folder", dir + "/nowhere/K001_01.INP", [] {}, false, "Verzeichnis nicht vorhanden"},
        {"folder in its place", file, [&] { mkdir(file.c_str(), 0755); }, false, "Verzeichnis statt Datei"},
        {"writer fails", file, [] {}, true, "Datei lässt sich nicht schreiben"_cp},
    };
    for (const Case &c : cases) {
        c.make();
        char tmp[1024];
        FILE *f = Path_Begin_Replace(c.name.c_str(), tmp, sizeof tmp);
        if (f) { EXPECT_EQ(Path_End_Replace(f, tmp, c.name.c_str(), c.writer_fails), 1) << c.what; }
        EXPECT_EQ(Path_Write_Failed_Name(), c.name) << c.what;
        EXPECT_STREQ(Path_Write_Error_Reason(), c.reason) << c.what;
        chmod(file.c_str(), 0644);
        rmdir(file.c_str());
        std::remove(file.c_str());
    }
    // a folder the user cannot write to (as root: the plain user, who does not own it)
    chmod(dir.c_str(), 0555);
    const std::string said = as_other_user([&] {
        char tmp[1024];
        FILE *f = Path_Begin_Replace(file.c_str(), tmp, sizeof tmp);
        if (f) std::fclose(f);
        return std::string(f ? "begun" : "") + Path_Write_Failed_Name() + "|" + Path_Write_Error_Reason();
    });
    chmod(dir.c_str(), 0700);
    if (said != "child failed") { EXPECT_EQ(said, file + "|keine Schreibberechtigung im Verzeichnis"); }
    // a replacement begun anew forgets the failure before it
    char tmp[1024];
    FILE *f = Path_Begin_Replace(file.c_str(), tmp, sizeof tmp);
    ASSERT_NE(f, nullptr);
    EXPECT_STREQ(Path_Write_Failed_Name(), "");
    EXPECT_EQ(Path_End_Replace(f, tmp, file.c_str(), 0), 0);
    std::remove(file.c_str());

    // the list that waits for a plot file which could not be written names the plot file
    Path_Set_Component_Base((dir + "/K001").c_str());
    const std::string list = dir + "/K001_01.OLI", plot = dir + "/K0010012.SPF";
    put(plot, "old plot");
    chmod(plot.c_str(), 0444);
    char list_tmp[1024], plot_tmp[1024];
    FILE *l = Path_Begin_Replace(list.c_str(), list_tmp, sizeof list_tmp);
    ASSERT_NE(l, nullptr);
    Path_Join_Begin(list_tmp);
    EXPECT_EQ(Path_Begin_Replace(plot.c_str(), plot_tmp, sizeof plot_tmp), nullptr);
    EXPECT_EQ(Path_End_Replace_Joined("", plot.c_str(), 1), 1);
    EXPECT_EQ(Path_Join_End(l, list_tmp, list.c_str(), 0), 1);
    EXPECT_EQ(Path_Write_Failed_Name(), plot);
    EXPECT_STREQ(Path_Write_Error_Reason(), "Datei schreibgeschützt"_cp);
    chmod(plot.c_str(), 0644);
    std::remove(plot.c_str());
    Path_Set_Component_Base("");
}

// A journal acts only on the files a set replaces, the list and its plot files, and only where the
// journal, its backup and those files are the running user's. Planted journals (their identities
// true) name the input or the position file as a file the stopped run made new or replaced (with
// a planted backup of the run's name), or the plot file where the journal, its backup or the plot
// file is another user's (only as root). Each is left with its files, and the run says so.
TEST_F(Paths, JournalActsOnlyOnTheListAndPlotFilesOfItsUser) {
    Path_Set_Component_Base((dir + "/K001").c_str());
    const std::string journal = dir + "/.K001.bracket-999999999.pair";  // no such process
    const std::string backup = ".K001.bracket-999999999-abcdef";
    struct Case {
        const char *what, *file;
        bool replaced;
        const char *other;  // whose owner is another user: "journal", "backup", "file" or none
    } cases[] = {
        {"the input as new", "K001_01.INP", false, nullptr},
        {"the input as replaced", "K001_01.INP", true, nullptr},
        {"the position file as replaced", "K001_01.TXT", true, nullptr},
        {"the plot file, another user's journal", "K0010012.SPF", false, "journal"},
        {"the plot file, another user's backup", "K0010012.SPF", true, "backup"},
        {"another user's plot file", "K0010012.SPF", true, "file"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        if (c.other && geteuid() != 0) continue;  // only root gives a file away
        const std::string file = dir + "/" + c.file;
        put(file, "the user's file");
        put(dir + "/K001_01.OLI", "list");
        if (c.replaced) put(dir + "/" + backup, "planted");
        write_journal_file(journal,
                           {"L", "K001_01.OLI", "0:0", "F", c.file, c.replaced ? backup : "", id_of(file), "E"});
        const std::string owned = !c.other                            ? ""
                                  : std::string(c.other) == "journal" ? journal
                                  : std::string(c.other) == "backup"  ? dir + "/" + backup
                                                                      : file;
        if (!owned.empty()) { ASSERT_EQ(chown(owned.c_str(), 65534, 65534), 0); }
        const std::string said = Path_Recover_Pairs();
        Path_Remove_Stale_Temps();
        EXPECT_EQ(slurp(file), "the user's file");
        EXPECT_TRUE(std::filesystem::exists(journal)) << "left for the user to look at";
        if (c.replaced) { EXPECT_EQ(slurp(dir + "/" + backup), "planted"); }
        EXPECT_NE(said.find(c.other ? "anderen Benutzer" : "nennt andere als die Dateien"), std::string::npos) << said;
        EXPECT_EQ(said.find("wiederhergestellt"), std::string::npos) << said;
        std::filesystem::remove(journal);
        std::filesystem::remove(dir + "/" + backup);
        std::filesystem::remove(file);
    }
    Path_Set_Component_Base("");
}

// Killed between its renames in a folder two users share, a run leaves its journal (0600) and the
// backup of the old plot file. The other user's run cannot read the journal: it deletes nothing of
// that run and says only that; the owner's next run then puts the old plot file back. (Not as
// root, the journal is made unreadable to the same user instead.)
TEST_F(Paths, JournalAnotherUserCannotReadKeepsItsFiles) {
    ASSERT_EQ(chmod(dir.c_str(), 0777), 0);
    Path_Set_Component_Base((dir + "/K001").c_str());
    const std::string list = dir + "/K001_01.OLI", plot = dir + "/K0010012.SPF";
    put(list, "old list");
    put(plot, "old plot");
    g_failing = 0;
    g_kill_at = "rename list";
    EXPECT_EQ(replace_pair_in_child(list, plot), -1);
    g_kill_at = nullptr;
    const std::string journal = journal_in(dir);
    ASSERT_FALSE(journal.empty());
    const int entries = entries_in(dir);
    if (geteuid() != 0) {
        ASSERT_EQ(chmod(journal.c_str(), 0), 0);
    } else if (as_other_user([&] {
                   struct stat st {};
                   return stat((dir + "/.reach").c_str(), &st) != 0 && errno == ENOENT ? "" : "no";
               }) != "") {
        GTEST_SKIP() << "the plain user cannot reach " << dir;
    }
    const std::string said = as_other_user([] {
        std::string text = Path_Recover_Pairs();
        Path_Remove_Stale_Temps();
        return text;
    });
    if (geteuid() != 0) { ASSERT_EQ(chmod(journal.c_str(), 0600), 0); }
    EXPECT_NE(said.find(journal + ": Das Protokoll einer abgebrochenen Ersetzung kann nicht gelesen werden"),
              std::string::npos)
        << said;
    EXPECT_EQ(said.find("wiederhergestellt"), std::string::npos) << said;
    EXPECT_EQ(entries_in(dir), entries) << "nothing of the stopped run deleted";
    EXPECT_EQ(slurp(plot), "new plot");
    const std::string owner_said = Path_Recover_Pairs();
    Path_Remove_Stale_Temps();
    EXPECT_NE(owner_said.find("wiederhergestellt"), std::string::npos) << owner_said;
    EXPECT_EQ(slurp(list), "old list");
    EXPECT_EQ(slurp(plot), "old plot");
    EXPECT_EQ(entries_in(dir), 2);
    Path_Set_Component_Base("");
}

// Two File-Ids share one plot file: run 1 is killed between its renames, run 2 then replaces its
// own list and the plot file, also as another user in a shared folder (as root). The roll-back of
// run 1 leaves run 2's plot file alone (and drops the old one's backup); it says so rather than
// that the old files are back.
TEST_F(Paths, RollBackNeverUndoesALaterRun) {
    for (const bool other_user : {false, true}) {
        if (other_user && geteuid() != 0) continue;
        SCOPED_TRACE(other_user ? "run 2 another user's" : "run 2 the same user's");
        Path_Set_Component_Base((dir + "/K001").c_str());
        const std::string list1 = dir + "/K001_01.OLI", list2 = dir + "/K001_02.OLI", plot = dir + "/K0010012.SPF";
        put(list1, "old list");
        put(list2, "old list 2");
        put(plot, "old plot");
        g_failing = 0;
        g_kill_at = "rename list";
        EXPECT_EQ(replace_pair_in_child(list1, plot), -1);
        g_kill_at = nullptr;
        EXPECT_EQ(replace_pair_in_child(list2, plot, "run 2"), 0);
        if (other_user) {
            ASSERT_EQ(chown(plot.c_str(), 65534, 65534), 0);
            ASSERT_EQ(chown(list2.c_str(), 65534, 65534), 0);
        }
        const std::string said = Path_Recover_Pairs();
        Path_Remove_Stale_Temps();
        EXPECT_EQ(slurp(plot), "run 2");
        EXPECT_EQ(slurp(list2), "run 2");
        EXPECT_EQ(slurp(list1), "old list");
        EXPECT_EQ(said.find("wiederhergestellt"), std::string::npos) << said;
        EXPECT_NE(said.find("verworfen"), std::string::npos) << said;
        EXPECT_EQ(entries_in(dir), 3) << "no journal, no backup left";
        for (const std::string &f : {list1, list2, plot}) std::remove(f.c_str());
    }
    Path_Set_Component_Base("");
}

// A journal cut short (its run stopped while writing it, before the first rename) is removed, and
// with it the backups only it named; the old files stand.
TEST_F(Paths, JournalCutShortIsRemoved) {
    Path_Set_Component_Base((dir + "/K001").c_str());
    const std::string list = dir + "/K001_01.OLI", plot = dir + "/K0010012.SPF";
    for (const size_t keep : {size_t{0}, size_t{10}, size_t{40}, size_t{1}}) {
        SCOPED_TRACE(keep);
        put(list, "old list");
        put(plot, "old plot");
        g_failing = 0;
        g_kill_at = "rename";
        EXPECT_EQ(replace_pair_in_child(list, plot), -1);
        g_kill_at = nullptr;
        const std::string journal = journal_in(dir);
        ASSERT_FALSE(journal.empty());
        const std::string text = slurp(journal);
        // keep bytes from the start; 1 stands for all but the last byte
        ASSERT_EQ(truncate(journal.c_str(), static_cast<off_t>(keep == 1 ? text.size() - 1 : keep)), 0);
        EXPECT_STREQ(Path_Recover_Pairs(), "");
        Path_Remove_Stale_Temps();
        EXPECT_EQ(slurp(list), "old list");
        EXPECT_EQ(slurp(plot), "old plot");
        EXPECT_EQ(entries_in(dir), 2);
    }
    Path_Set_Component_Base("");
}

// A stop the program may catch (kill, Ctrl+C) between the renames waits until the pair is whole or
// rolled back; the run's last line says whether the list was replaced.
TEST_F(Paths, CatchableStopBetweenTheRenamesFinishesThePair) {
    Path_Set_Component_Base((dir + "/K001").c_str());
    const std::string list = dir + "/K001_01.OLI", plot = dir + "/K0010012.SPF",
                      errors = dir + "/../errors-" + std::to_string(getpid());
    struct Case {
        int sig;
        unsigned failing;
        const char *list_after, *plot_after, *said;
    } cases[] = {
        {SIGTERM, 0, "new list", "new plot", "Die Ausgabeliste wurde ersetzt"},
        {SIGINT, 0, "new list", "new plot", "Die Ausgabeliste wurde ersetzt"},
        {SIGHUP, 16u, "old list", "old plot", "Die Ausgabeliste wurde nicht ersetzt"},  // the list's rename fails
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.sig);
        put(list, "old list");
        put(plot, "old plot");
        g_failing = c.failing;
        g_kill_at = "rename list";
        g_kill_signal = c.sig;
        int sig = 0;
        EXPECT_EQ(replace_pair_in_child(list, plot, nullptr, errors, &sig), -1);
        EXPECT_EQ(sig, c.sig) << "the stop takes its course afterwards";
        g_kill_at = nullptr;
        g_kill_signal = SIGKILL;
        g_failing = 0;
        EXPECT_EQ(slurp(list), c.list_after);
        EXPECT_EQ(slurp(plot), c.plot_after);
        EXPECT_NE(slurp(errors).find(c.said), std::string::npos) << slurp(errors);
        EXPECT_EQ(entries_in(dir), 2) << "no journal, no backup";
    }
    std::remove(errors.c_str());
    Path_Set_Component_Base("");
}

// A stop the run ignores (SIGHUP under nohup, an ignored SIGTERM) between the renames stops
// nothing: the pair is replaced, the run ends as it would have, and its last word is not that it
// is stopped.
TEST_F(Paths, IgnoredStopBetweenTheRenamesIsNoStop) {
    Path_Set_Component_Base((dir + "/K001").c_str());
    const std::string list = dir + "/K001_01.OLI", plot = dir + "/K0010012.SPF",
                      errors = dir + "/../errors-" + std::to_string(getpid());
    for (const int sig : {SIGHUP, SIGTERM}) {
        SCOPED_TRACE(sig);
        put(list, "old list");
        put(plot, "old plot");
        g_failing = 0;
        g_kill_at = "rename list";
        g_kill_signal = sig;
        struct sigaction ignore = {};
        struct sigaction before = {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        ASSERT_EQ(sigaction(sig, &ignore, &before), 0);  // the child inherits it, as under nohup
        int stopped_by = 0;
        EXPECT_EQ(replace_pair_in_child(list, plot, nullptr, errors, &stopped_by), 0);
        sigaction(sig, &before, nullptr);
        g_kill_at = nullptr;
        g_kill_signal = SIGKILL;
        EXPECT_EQ(stopped_by, 0);
        EXPECT_EQ(slurp(list), "new list");
        EXPECT_EQ(slurp(plot), "new plot");
        EXPECT_EQ(slurp(errors), "");
        EXPECT_EQ(entries_in(dir), 2) << "no journal, no backup";
    }
    std::remove(errors.c_str());
    Path_Set_Component_Base("");
}

// The editing lock of a component, held by a run in a child process: another run finds it held by
// that process and takes nothing; the lock goes with the run however it ends. Ended by its own
// release or a stopping signal, the run takes its file with it; killed, it leaves the file, whose
// lock the next run takes over, naming the process that held it.
TEST_F(Paths, EditLockIsHeldByOneRunAndGoesWithIt) {
    Path_Set_Component_Base((dir + "/K001").c_str());
    const std::string lock = dir + "/K001_01.LCK";
    enum Ending { RELEASED, STOPPED, KILLED };
    for (Ending ending : {RELEASED, STOPPED, KILLED}) {
        SCOPED_TRACE(ending == RELEASED ? "released" : ending == STOPPED ? "SIGTERM" : "SIGKILL");
        int ready[2], go[2];
        ASSERT_EQ(pipe(ready), 0);
        ASSERT_EQ(pipe(go), 0);
        std::fflush(nullptr);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            const Path_Edit_Lock held = Path_Take_Edit_Lock(lock.c_str());
            const char taken = held.state == Path_Edit_Lock::TAKEN ? 'y' : 'n';
            (void)!write(ready[1], &taken, 1);
            char word = 0;
            (void)!read(go[0], &word, 1);
            if (ending == RELEASED) Path_Release_Edit_Lock();
            _exit(0);  // no exit handlers: a killed run's way out
        }
        char taken = 0;
        ASSERT_EQ(read(ready[0], &taken, 1), 1);
        ASSERT_EQ(taken, 'y') << "the first run takes the lock";
        const std::string text = slurp(lock);
        EXPECT_EQ(text, std::to_string(child) + "\n");

        // a second run: held by the first, which it names, and left as it is
        for (const Path_Edit_Lock &other : {Path_Probe_Edit_Lock(lock.c_str()), Path_Take_Edit_Lock(lock.c_str())}) {
            EXPECT_EQ(other.state, Path_Edit_Lock::HELD);
            EXPECT_EQ(other.holder, static_cast<long>(child));
            EXPECT_FALSE(other.user.empty());
        }
        EXPECT_EQ(slurp(lock), text);

        if (ending == STOPPED || ending == KILLED)
            kill(child, ending == STOPPED ? SIGTERM : SIGKILL);
        else
            (void)!write(go[1], "x", 1);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        for (int fd : {ready[0], ready[1], go[0], go[1]}) close(fd);
        EXPECT_EQ(std::filesystem::exists(lock), ending == KILLED) << "the lock file after the run";
        EXPECT_EQ(Path_Probe_Edit_Lock(lock.c_str()).state, Path_Edit_Lock::TAKEN) << "no run holds it";

        const Path_Edit_Lock next = Path_Take_Edit_Lock(lock.c_str());
        EXPECT_EQ(next.state, Path_Edit_Lock::TAKEN);
        EXPECT_EQ(next.holder, ending == KILLED ? static_cast<long>(child) : 0L) << "the ended run it took over";
        EXPECT_EQ(slurp(lock), std::to_string(getpid()) + "\n");
        // a later run of the same process takes it anew
        EXPECT_EQ(Path_Take_Edit_Lock(lock.c_str()).state, Path_Edit_Lock::TAKEN);
        Path_Release_Edit_Lock();
        EXPECT_FALSE(std::filesystem::exists(lock));
    }
    EXPECT_EQ(entries_in(dir), 0) << "nothing of the runs is left";
    Path_Set_Component_Base("");
}

// The lock's name taken by a link or a folder: no lock is taken, the
// reason is given, nothing is written through the link, and nothing is removed.
TEST_F(Paths, EditLockNeverGoesThroughALink) {
    Path_Set_Component_Base((dir + "/K001").c_str());
    const std::string lock = dir + "/K001_01.LCK", target = dir + "/target";
    struct Case {
        const char *what;
        std::function<void()> plant;
        const char *reason;
    } cases[] = {
        {"a link to a file",
         [&] {
             put(target, "the user's file");
             ASSERT_EQ(symlink(target.c_str(), lock.c_str()), 0);
         },
         "Verweis"},
        {"a dangling link", [&] { ASSERT_EQ(symlink(target.c_str(), lock.c_str()), 0); }, "Verweis"},
        {"a folder", [&] { ASSERT_EQ(mkdir(lock.c_str(), 0700), 0); }, "Verzeichnis"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        c.plant();
        for (const Path_Edit_Lock &got : {Path_Take_Edit_Lock(lock.c_str()), Path_Probe_Edit_Lock(lock.c_str())}) {
            EXPECT_EQ(got.state, Path_Edit_Lock::BLOCKED);
            EXPECT_NE(got.reason.find(c.reason), std::string::npos) << got.reason;
        }
        Path_Release_Edit_Lock();
        if (std::filesystem::exists(target)) { EXPECT_EQ(slurp(target), "the user's file"); }
        EXPECT_TRUE(std::filesystem::symlink_status(lock).type() != std::filesystem::file_type::not_found);
        std::filesystem::remove(lock);
        std::filesystem::remove(target);
        EXPECT_EQ(entries_in(dir), 0) << "no temporary file is left";
    }
    Path_Set_Component_Base("");
}

}  // namespace BRACKET_TEST_FILE_ID
