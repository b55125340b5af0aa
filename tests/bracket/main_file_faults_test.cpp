// Batch runs whose files fail them: an output list that cannot be written (full disk, failing
// writes or close, read-only folder) and input files that exist but cannot be read. Each run goes
// in a child process, so that a file-size limit or a changed user id stays with that run.
#include "main_start.h"
#include "main_test_util.h"
#include "failing_input.h"
#include "planted_link.h"

#include "io_text.h"
#include "main_names.h"
#include "olist_head.h"
#include "path_files.h"
#include "rec_version.h"
#include "vexowin_draw.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace BRACKET_TEST_FILE_ID {

using namespace main_test;

namespace {

// Drops root's right to override file modes for the rest of the (child) process.
void as_plain_user() {
    if (geteuid() == 0 && seteuid(65534) != 0) _exit(90);
}

// Whether the user can search every folder down to `dir`: a name inside it is looked up, which
// fails with ENOENT, not EACCES. (access() would ask for the real user id, which stays root.)
bool reaches(const std::string &dir) {
    struct stat st {};
    return stat((dir + "/.reach").c_str(), &st) != 0 && errno == ENOENT;
}

// Whether the plain user (as_plain_user) can search every folder down to `dir`; asked in a child.
bool plain_user_reaches(const std::string &dir) {
    if (geteuid() != 0) return reaches(dir);
    chmod(dir.c_str(), 0755);
    pid_t pid = fork();
    if (pid == 0) {
        as_plain_user();
        _exit(reaches(dir) ? 0 : 1);
    }
    int ws = 0;
    waitpid(pid, &ws, 0);
    return WIFEXITED(ws) && WEXITSTATUS(ws) == 0;
}

// A DATA folder as installed (the shipped annexes and profile catalogue), readable by the plain
// user some cases run as: one a test, made by the test's own process before it forks (a child
// that made one would leave it behind).
std::string installed_data() {
    static std::string data;
    if (!data.empty() && fs::exists(data + "/PROFIL")) return data;
    data = annex_only_data();
    for (const std::string &d : {data, data + "/NAD"}) chmod(d.c_str(), 0755);
    for (const char *name : {"/NAD/Standard.NAD", "/NAD/Deutschland.NAD", "/PROFIL"})
        chmod((data + name).c_str(), 0644);
    return data;
}

void with_shipped_data() { setenv("DATA", installed_data().c_str(), 1); }

// Runs `bracket <dir>/K001 0 1 12 -refresh` in a child after prepare(); returns its status and
// standard error.
Run_Result run_batch_child(const std::string &dir, const std::function<void()> &prepare) {
    int pipe_fd[2];
    if (pipe(pipe_fd) != 0) {
        ADD_FAILURE() << "pipe";
        return {-1, "", ""};
    }
    const std::string data = installed_data();
    std::fflush(stdout);
    std::fflush(stderr);
    pid_t pid = fork();
    if (pid == 0) {
        close(pipe_fd[0]);
        dup2(pipe_fd[1], 2);
        if (FILE *null = std::freopen("/dev/null", "w", stdout)) (void)null;
        setenv("EXEC", dir.c_str(), 1);
        unsetenv("DRAM");
        setenv("DATA", data.c_str(), 1);
        Nad_Test_Reset();  // as a program starts: no annex active
        setenv("PLAT_MODE", "headless", 1);
        prepare();
        std::string base = dir + "/K001";
        std::string a[] = {"bracket", base, "0", "1", "12", "-refresh"};
        char *argv[] = {a[0].data(), a[1].data(), a[2].data(), a[3].data(), a[4].data(), a[5].data(), nullptr};
        int status = Main_Run(6, argv);
        std::fflush(stderr);
        _exit(status);
    }
    close(pipe_fd[1]);
    std::string err;
    char buf[512];
    ssize_t n;
    while ((n = read(pipe_fd[0], buf, sizeof buf)) > 0) err.append(buf, static_cast<size_t>(n));
    close(pipe_fd[0]);
    int ws = 0;
    waitpid(pid, &ws, 0);
    return {WIFEXITED(ws) ? WEXITSTATUS(ws) : -1, "", err};
}

// A list stream over the real temporary file whose writes fail as on a full disk, or whose close
// fails after everything was written.
struct Faulty_Stream {
    FILE *real;
    bool fail_write, fail_close;
};

ssize_t faulty_write(void *cookie, const char *buf, size_t n) {
    auto *s = static_cast<Faulty_Stream *>(cookie);
    if (s->fail_write) {
        errno = ENOSPC;
        return 0;
    }
    return static_cast<ssize_t>(std::fwrite(buf, 1, n, s->real));
}

int faulty_close(void *cookie) {
    auto *s = static_cast<Faulty_Stream *>(cookie);
    int r = std::fclose(s->real);
    bool fail = s->fail_close;
    delete s;
    if (!fail) return r;
    errno = EIO;
    return -1;
}

FILE *wrap(FILE *real, bool fail_write, bool fail_close) {
    cookie_io_functions_t io{nullptr, faulty_write, nullptr, faulty_close};
    return fopencookie(new Faulty_Stream{real, fail_write, fail_close}, "w", io);
}

const std::string kOldList = "#CONTENTS\n POS. 12: alte Liste\n" + std::string(8700, 'x') + "\n";

}  // namespace

// A list that cannot be written whole ends the batch run with status 0 and one line naming the
// list and why, as the window's box does; the previous list stays byte for byte and no temporary
// file is left.
TEST(MainFileFaults, ListWriteFailureKeepsThePreviousList) {
    struct Case {
        const char *what;
        std::function<void()> prepare;
        const char *why;  // the reason the line gives, in UTF-8
    } cases[] = {
        {"disk full",
         [] {
             std::signal(SIGXFSZ, SIG_IGN);
             rlimit lim{16, 16};
             setrlimit(RLIMIT_FSIZE, &lim);
         },
         "Datei zu gro\xC3\x9F"},
        {"write fails", [] { OList_Stream_Hook = [](FILE *f) { return wrap(f, true, false); }; },
         "kein Platz auf dem Datentr\xC3\xA4ger"},
        {"close fails", [] { OList_Stream_Hook = [](FILE *f) { return wrap(f, false, true); }; },
         "E/A-Fehler beim Schreiben"},
        {"folder read-only", [] { as_plain_user(); }, "keine Schreibberechtigung im Verzeichnis"},
        {"list read-only", [] {}, "Datei schreibgesch\xC3\xBCtzt"},
    };
    for (const Case &c : cases) {
        std::string dir = fresh_dir("listfault");
        // The plain user needs search rights from the root down to the folder (a folder above
        // TMPDIR, or a chroot's root, may be closed to it): the case needs them to mean anything.
        if (std::string(c.what) == "folder read-only" && !plain_user_reaches(dir)) continue;
        write_file(dir + "/K001_01.TXT", "Position\n12\nKonsole Achse B\n");
        write_file(dir + "/K001_01.OLI", kOldList);
        if (std::string(c.what) == "list read-only") chmod((dir + "/K001_01.OLI").c_str(), 0444);
        chmod(dir.c_str(), std::string(c.what) == "folder read-only" ? 0555 : 0755);
        Run_Result r = run_batch_child(dir, c.prepare);
        chmod(dir.c_str(), 0700);
        EXPECT_EQ(r.status, 0) << c.what;
        EXPECT_EQ(r.err, dir + "/K001_01.OLI: Die Ausgabeliste kann nicht geschrieben werden! (" + c.why + ")\n")
            << c.what;
        EXPECT_TRUE(read_file(dir + "/K001_01.OLI") == kOldList) << c.what;
        EXPECT_EQ(files_in(dir), (std::set<std::string>{"K001_01.TXT", "K001_01.OLI"})) << c.what;
    }
    // the same run without a fault replaces the list
    std::string dir = fresh_dir("listfault");
    write_file(dir + "/K001_01.TXT", "Position\n12\nKonsole Achse B\n");
    write_file(dir + "/K001_01.OLI", kOldList);
    Run_Result r = run_batch_child(dir, [] {});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "");
    EXPECT_NE(read_file(dir + "/K001_01.OLI").find(" POS. 12: Konsole Achse B"), std::string::npos);
    EXPECT_EQ(files_in(dir), (std::set<std::string>{"K001_01.TXT", "K001_01.OLI"}));
}

// Only an input file that does not exist makes a new component. One that exists but cannot be
// read (no permission, a link loop, a dangling link, a folder, a FIFO, which must not block the
// run) ends the batch run with status 0 and the reason, and the previous list stays.
TEST(MainFileFaults, UnreadableInputKeepsTheList) {
    const std::string line = "/K001_01.INP: Die Eingabedaten k\xC3\xB6nnen nicht gelesen werden! (";
    struct Case {
        const char *what;
        std::function<void(const std::string &inp)> make;
        bool plain_user;
        int status;
        std::string err;   // after the directory; "" for none
    } cases[] = {
        {"missing", [](const std::string &) {}, false, 1, ""},
        {"mode 000",
         [](const std::string &inp) {
             write_file(inp, " 0\n");
             chmod(inp.c_str(), 0);
         },
         true, 0, line + "keine Leseberechtigung)\n"},
        {"symlink loop", [](const std::string &inp) { (void)symlink(inp.c_str(), inp.c_str()); }, false, 0,
         line + "Verkn\xC3\xBCpfungsschleife)\n"},
        {"dangling symlink", [](const std::string &inp) { (void)symlink((inp + ".weg").c_str(), inp.c_str()); },
         false, 0, line + "Verkn\xC3\xBCpfung ohne Ziel)\n"},
        {"directory", [](const std::string &inp) { mkdir(inp.c_str(), 0755); }, false, 0,
         line + "Verzeichnis statt Datei)\n"},
        {"fifo", [](const std::string &inp) { mkfifo(inp.c_str(), 0644); }, false, 0,
         line + "keine gew\xC3\xB6hnliche Datei)\n"},
    };
    for (const Case &c : cases) {
        std::string dir = fresh_dir("inpfault");
        chmod(dir.c_str(), 0755);
        write_file(dir + "/K001_01.TXT", "Position\n12\nKonsole Achse B\n");
        write_file(dir + "/K001_01.OLI", kOldList);
        chmod((dir + "/K001_01.OLI").c_str(), 0666);
        // as above: a plain user who cannot reach the folder would be refused for another reason
        if (c.plain_user && !plain_user_reaches(dir)) continue;
        chmod(dir.c_str(), 0755);
        c.make(dir + "/K001_01.INP");
        bool plain = c.plain_user;
        Run_Result r = run_batch_child(dir, [plain] {
            alarm(10);   // a run that blocks fails instead of hanging the suite
            if (plain) as_plain_user();
        });
        EXPECT_EQ(r.status, c.status) << c.what;
        EXPECT_EQ(r.err, c.err.empty() ? "" : dir + c.err) << c.what;
        std::string oli = read_file(dir + "/K001_01.OLI");
        if (c.status == 0) {
            EXPECT_TRUE(oli == kOldList) << c.what;
        } else {
            EXPECT_NE(oli.find(" POS. 12: Konsole Achse B"), std::string::npos) << c.what;
        }
        std::set<std::string> files = {"K001_01.TXT", "K001_01.OLI"};
        if (std::string(c.what) != "missing") files.insert("K001_01.INP");
        EXPECT_EQ(files_in(dir), files) << c.what;
        chmod((dir + "/K001_01.INP").c_str(), 0644);
    }
}

// A read error while the input file is read, in the middle of the record or in the annex block
// after it, refuses the run like any unreadable input: the run names the I/O error (not the
// field that was being read, and not a silent fall-back to the default annex), ends with status 0,
// and the list and the input file stay as they were.
TEST(MainFileFaults, ReadErrorInTheInputRefusesTheRun) {
    const std::string input = read_file(std::string(BRACKET_SOURCE_DIR) + "/tests/fixtures/K001_01.INP");
    const long annex_block = static_cast<long>(input.find("ACTIV_NADNAME"));
    ASSERT_GT(annex_block, 0);
    const std::string data = installed_data();
    struct Case {
        const char *what;
        long fail_from;   // -1: no fault
    } cases[] = {
        {"in the middle of the record", annex_block / 2},
        {"in the annex block", annex_block},
        {"in the annex name", annex_block + 15},
        {"no fault", -1},
    };
    for (const Case &c : cases) {
        std::string dir = fresh_dir("readfault");
        write_file(dir + "/K001_01.TXT", "Position\n12\nKonsole Achse B\n");
        write_file(dir + "/K001_01.OLI", kOldList);
        write_file(dir + "/K001_01.INP", input);
        g_fail_from = c.fail_from;
        Run_Result r = run_batch_child(dir, [&] {
            setenv("DATA", data.c_str(), 1);
            if (c.fail_from >= 0) Main_Input_Stream_Hook = failing_input;
        });
        const std::string oli = read_file(dir + "/K001_01.OLI");
        if (c.fail_from < 0) {
            EXPECT_EQ(r.status, 1) << r.err;
            EXPECT_NE(oli.find(" POS. 12: Konsole Achse B"), std::string::npos);
        } else {
            EXPECT_EQ(r.status, 0) << c.what;
            EXPECT_EQ(r.err, dir + "/K001_01.INP: Die Eingabedaten k\xC3\xB6nnen nicht gelesen werden! "
                                   "(E/A-Fehler beim Lesen)\n")
                << c.what;
            EXPECT_TRUE(oli == kOldList) << c.what;
        }
        EXPECT_TRUE(read_file(dir + "/K001_01.INP") == input) << c.what;
        std::set<std::string> files = {"K001_01.TXT", "K001_01.OLI", "K001_01.INP"};
        if (c.fail_from < 0) files.insert("K0010012.SPF");   // the plot file of the list's drawing
        EXPECT_EQ(files_in(dir), files) << c.what;
    }
}

// An input cut off inside its annex block (in the blank lines that begin it, in its keyword, the
// keyword line without a name, a name without its closing byte) is a damaged file: the run refuses
// it and says why, rather than computing under the default annex. Only a file without the block
// that ends with the record's last line (an older one) takes the default.
TEST(MainFileFaults, AnnexBlockCutShortRefusesTheRun) {
    const std::string whole = read_file(std::string(BRACKET_SOURCE_DIR) + "/tests/fixtures/K001_01.INP");
    const size_t block = whole.find("ACTIV_NADNAME");
    ASSERT_NE(block, std::string::npos);
    const std::string keyword_line = "ACTIV_NADNAME\n";
    struct Case {
        const char *what;
        std::string input;
        bool refused;
    } cases[] = {
        {"keyword line alone", whole.substr(0, block + keyword_line.size()), true},
        {"keyword line without its line end", whole.substr(0, block + keyword_line.size() - 1), true},
        {"empty name", whole.substr(0, block + keyword_line.size()) + "\xAE\xAF\n", true},
        {"name without its closing byte", whole.substr(0, block + keyword_line.size() + 6), true},
        {"keyword cut", whole.substr(0, block + 6), true},
        {"cut before the keyword", whole.substr(0, block), true},
        {"cut between the blank lines", whole.substr(0, block - 1), true},
        {"cut between the blank lines, CR LF", whole.substr(0, block - 3) + "\r\n\r\n", true},
        {"no block: an older file", whole.substr(0, block - 2), false},
        {"no block, CR LF", whole.substr(0, block - 3) + "\r\n", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::string dir = fresh_dir("annexcut");
        write_file(dir + "/K001_01.TXT", "Position\n12\nKonsole Achse B\n");
        write_file(dir + "/K001_01.OLI", kOldList);
        write_file(dir + "/K001_01.INP", c.input);
        Run_Result r = run_batch_child(dir, [] { with_shipped_data(); });
        const std::string oli = read_file(dir + "/K001_01.OLI");
        if (c.refused) {
            EXPECT_EQ(r.status, 0);
            EXPECT_EQ(r.err, dir + "/K001_01.INP: Die Eingabedaten k\xC3\xB6nnen nicht gelesen werden! "
                                   "(Block ACTIV_NADNAME unvollst\xC3\xA4ndig)\n");
            EXPECT_TRUE(oli == kOldList);
        } else {
            EXPECT_EQ(r.status, 1) << r.err;
            EXPECT_NE(oli.find("Deutschland"), std::string::npos);
        }
        EXPECT_TRUE(read_file(dir + "/K001_01.INP") == c.input);
    }
}

namespace {

// Writes the list of load combination 1 of the component in <dir> as <base>_01_GK1.OLI, in a child
// whose list stream goes through `hook`; returns the child's exit status (-1 when it was killed).
int write_case_list_in_child(const std::string &dir, FILE *(*hook)(FILE *)) {
    const std::string data = installed_data();
    std::fflush(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
        if (!open_component_in_child(dir + "/K001", dir, data)) _exit(91);
        OList_Stream_Hook = hook;
        _exit(Main_Write_Combination_List(1, "_01_GK1.OLI", true).empty() ? 2 : 0);
    }
    int ws = 0;
    waitpid(pid, &ws, 0);
    return WIFEXITED(ws) ? WEXITSTATUS(ws) : -1;
}

}  // namespace

// The list of one load combination (the results page's lists) is written under its own name from
// the start: killed while it is written, or failing, the component's list stays where it is,
// byte for byte, and nothing is left under another name.
TEST(MainFileFaults, CaseListNeverMovesTheComponentsList) {
    struct Case {
        const char *what;
        FILE *(*hook)(FILE *);
        int status;
        bool written;
    } cases[] = {
        {"written", nullptr, 0, true},
        {"killed while writing",
         [](FILE *f) {
             raise(SIGKILL);
             return f;
         },
         -1, false},
        {"failing writes", [](FILE *f) { return wrap(f, true, false); }, 2, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const std::string dir = fresh_dir("caselist");
        write_file(dir + "/K001_01.TXT", "Position\n12\nKonsole Achse B\n");
        write_file(dir + "/K001_01.INP", read_file(std::string(BRACKET_SOURCE_DIR) + "/tests/fixtures/K001_01.INP"));
        write_file(dir + "/K001_01.OLI", kOldList);
        EXPECT_EQ(write_case_list_in_child(dir, c.hook), c.status);
        EXPECT_TRUE(read_file(dir + "/K001_01.OLI") == kOldList);
        std::set<std::string> files = {"K001_01.TXT", "K001_01.INP", "K001_01.OLI"};
        if (c.written) files.insert("K001_01_GK1.OLI");
        Path_Set_Component_Base((dir + "/K001").c_str());
        Path_Remove_Stale_Temps();  // what the killed run left under its temporary name
        Path_Set_Component_Base("");
        EXPECT_EQ(files_in(dir), files);
        if (c.written) { EXPECT_NE(read_file(dir + "/K001_01_GK1.OLI").find("#CONTENTS"), std::string::npos); }
    }
}

namespace {

const std::string kOldPlot = "vexo-Sabrette (1.0)A\nalte Zeichnung\n*EOI\n\n";

// The example component with a list and a plot file of an earlier run.
std::string component_with_old_files(const char *tag) {
    std::string dir = fresh_dir(tag);
    write_file(dir + "/K001_01.TXT", "Position\n12\nKonsole Achse B\n");
    write_file(dir + "/K001_01.INP", read_file(std::string(BRACKET_SOURCE_DIR) + "/tests/fixtures/K001_01.INP"));
    write_file(dir + "/K001_01.OLI", kOldList);
    write_file(dir + "/K0010012.SPF", kOldPlot);
    return dir;
}

bool is_plot_file(const char *final_name) { return std::string(final_name).find(".SPF") != std::string::npos; }

const std::set<std::string> kComponentFiles = {"K001_01.TXT", "K001_01.INP", "K001_01.OLI", "K0010012.SPF"};

}  // namespace

// A batch run in a folder that others share, where one of them has planted an import information
// file K001_01.EXP and links under the names the run makes (the information's copy, the list, the
// plot file) to a file of the user's elsewhere: the run never writes through them.
TEST(MainFileFaults, BatchRunNeverWritesThroughALinkPlantedInASharedFolder) {
    const std::string data = annex_only_data();
    for (const std::string &d : {data, data + "/NAD"}) chmod(d.c_str(), 0755);
    for (const char *name : {"/NAD/Standard.NAD", "/NAD/Deutschland.NAD"}) chmod((data + name).c_str(), 0644);
    planted_link::expect_nothing_written_through(
        "batch",
        [](const std::string &share) {
            write_file(share + "/K001_01.TXT", "Position\n12\nKonsole Achse B\n");
            write_file(share + "/K001_01.INP",
                       read_file(std::string(BRACKET_SOURCE_DIR) + "/tests/fixtures/K001_01.INP"));
            for (const char *name : {"/K001_01.TXT", "/K001_01.INP"}) {
                (void)chown((share + name).c_str(), planted_link::kUser, planted_link::kGroup);
                chmod((share + name).c_str(), 0644);
            }
        },
        [](const planted_link::Share &s) {
            bool ok = planted_link::plant_file(s.share, "K001_01.EXP", "planted\n");
            for (const char *name : {"K001_01_TMP.EXP", "K001_01.OLI", "K0010012.SPF"})
                ok = planted_link::plant(s.share, name, s.target) && ok;
            return ok;
        },
        [&](const std::string &share) {
            if (FILE *null = std::freopen("/dev/null", "w", stdout)) (void)null;
            if (FILE *null = std::freopen("/dev/null", "w", stderr)) (void)null;
            setenv("EXEC", share.c_str(), 1);
            unsetenv("DRAM");
            setenv("DATA", data.c_str(), 1);
            setenv("PLAT_MODE", "headless", 1);
            Nad_Test_Reset();
            std::string a[] = {"bracket", share + "/K001", "0", "1", "12", "-refresh"};
            char *argv[] = {a[0].data(), a[1].data(), a[2].data(), a[3].data(), a[4].data(), a[5].data(), nullptr};
            (void)Main_Run(6, argv);
        });
}

// The drawing viewer's data file that a window run writes beside the input (the whole record, or
// the word to end) goes with the run when SIGTERM, SIGHUP or SIGINT stops it.
TEST(MainFileFaults, ViewerDataGoesWithARunStoppedBySignal) {
    for (int sig : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(sig);
        const std::string dir = component_with_old_files("viewerdata");
        std::fflush(nullptr);
        const pid_t pid = fork();
        if (pid == 0) {
            if (!open_component_in_child(dir + "/K001", dir, std::string(BRACKET_SOURCE_DIR) + "/data")) _exit(91);
            Main_Refresh_Viewer();
            if (access((dir + "/K001_01.tmp").c_str(), F_OK) != 0) _exit(92);
            raise(sig);
            _exit(93);
        }
        int ws = 0;
        waitpid(pid, &ws, 0);
        ASSERT_TRUE(WIFSIGNALED(ws)) << (WIFEXITED(ws) ? WEXITSTATUS(ws) : -1);
        EXPECT_EQ(WTERMSIG(ws), sig);
        EXPECT_EQ(files_in(dir), kComponentFiles);
    }
}

// The plot file of the list's drawing and the list change together or not at all, and a failure
// of either ends the batch run with status 0 and the line naming what could not be written.
TEST(MainFileFaults, PlotFileAndListChangeTogether) {
    struct Case {
        const char *what;
        std::function<void()> prepare;
        std::string err;   // after the folder; "" for a run that writes both
        const char *list_why;  // the reason on the list's line, "" for none
    } cases[] = {
        {"no fault", [] {}, "", ""},
        {"plot file write fails",
         [] {
             Path_Replace_Stream_Hook = [](FILE *f, const char *name) {
                 return is_plot_file(name) ? wrap(f, true, false) : f;
             };
         },
         "/K0010012.SPF: Die Plotdatei kann nicht geschrieben werden! (kein Platz auf dem Datentr\xC3\xA4ger)\n", ""},
        {"plot file close fails",
         [] {
             Path_Replace_Stream_Hook = [](FILE *f, const char *name) {
                 return is_plot_file(name) ? wrap(f, false, true) : f;
             };
         },
         "/K0010012.SPF: Die Plotdatei kann nicht geschrieben werden! (E/A-Fehler beim Schreiben)\n", ""},
        {"list write fails", [] { OList_Stream_Hook = [](FILE *f) { return wrap(f, true, false); }; }, "",
         " (kein Platz auf dem Datentr\xC3\xA4ger)"},
        {"list close fails", [] { OList_Stream_Hook = [](FILE *f) { return wrap(f, false, true); }; }, "",
         " (E/A-Fehler beim Schreiben)"},
    };
    for (const Case &c : cases) {
        const std::string dir = component_with_old_files("plotfault");
        Run_Result r = run_batch_child(dir, [&] {
            with_shipped_data();
            c.prepare();
        });
        const std::string oli = read_file(dir + "/K001_01.OLI"), spf = read_file(dir + "/K0010012.SPF");
        const bool written = std::string(c.what) == "no fault";
        if (written) {
            EXPECT_EQ(r.status, 1) << r.err;
            EXPECT_EQ(r.err, "");
            EXPECT_NE(oli.find(" POS. 12: Konsole Achse B"), std::string::npos);
            EXPECT_EQ(spf.rfind("vexo-Sabrette (1.0)A\n12: Konsole Achse B\n", 0), 0u) << spf.substr(0, 80);
        } else {
            EXPECT_EQ(r.status, 0) << c.what;
            EXPECT_EQ(r.err, (c.err.empty() ? "" : dir + c.err) + dir +
                                 "/K001_01.OLI: Die Ausgabeliste kann nicht geschrieben werden!" + c.list_why + "\n")
                << c.what;
            EXPECT_TRUE(oli == kOldList) << c.what;
            EXPECT_TRUE(spf == kOldPlot) << c.what;
        }
        EXPECT_EQ(files_in(dir), kComponentFiles) << c.what;
    }
}

// New lists and plot files are made as the file mode mask asks, replaced ones keep their modes,
// and a list the user made read-only is left as it is: the run says it cannot write it.
TEST(MainFileFaults, OutputsTakeTheModesTheUserAsked) {
    struct Case {
        const char *what;
        mode_t mask, list_before, plot_before;  // 0: no such file before the run
        mode_t list_after, plot_after;
        bool written;
    } cases[] = {
        {"new under 077", 077, 0, 0, 0600, 0600, true},
        {"new under 027", 027, 0, 0, 0640, 0640, true},
        {"new under 002", 002, 0, 0, 0664, 0664, true},
        {"replaced keep theirs", 077, 0664, 0604, 0664, 0604, true},
        {"read-only list left", 022, 0444, 0644, 0444, 0644, false},
        {"read-only plot file left", 022, 0644, 0444, 0644, 0444, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const std::string dir = component_with_old_files("modes");
        const std::string list = dir + "/K001_01.OLI", plot = dir + "/K0010012.SPF";
        if (c.list_before)
            chmod(list.c_str(), c.list_before);
        else
            std::remove(list.c_str());
        if (c.plot_before)
            chmod(plot.c_str(), c.plot_before);
        else
            std::remove(plot.c_str());
        const mode_t mask = c.mask;
        Run_Result r = run_batch_child(dir, [mask] {
            with_shipped_data();
            umask(mask);
        });
        struct stat ls {
        }, ps{};
        ASSERT_EQ(stat(list.c_str(), &ls), 0);
        ASSERT_EQ(stat(plot.c_str(), &ps), 0);
        EXPECT_EQ(ls.st_mode & 07777, c.list_after);
        EXPECT_EQ(ps.st_mode & 07777, c.plot_after);
        if (c.written) {
            EXPECT_EQ(r.status, 1) << r.err;
            EXPECT_NE(read_file(list).find(" POS. 12: Konsole Achse B"), std::string::npos);
        } else {
            EXPECT_EQ(r.status, 0);
            EXPECT_NE(r.err.find(list + ": Die Ausgabeliste kann nicht geschrieben werden!"), std::string::npos)
                << r.err;
            EXPECT_TRUE(read_file(list) == kOldList);
            EXPECT_TRUE(read_file(plot) == kOldPlot);
        }
        EXPECT_EQ(files_in(dir), kComponentFiles);
    }
}

namespace {

// Starts the batch run of the component in a child that stops while both the list and the plot
// file are being written (their temporary files exist); returns the child's pid once it stands
// there.
pid_t run_until_both_files_open(const std::string &dir) {
    installed_data();
    int ready[2];
    if (pipe(ready) != 0) return -1;
    std::fflush(stdout);
    std::fflush(stderr);
    pid_t pid = fork();
    if (pid == 0) {
        close(ready[0]);
        static int ready_fd;
        ready_fd = ready[1];
        if (FILE *null = std::freopen("/dev/null", "w", stdout)) (void)null;
        if (FILE *null = std::freopen("/dev/null", "w", stderr)) (void)null;
        setenv("EXEC", dir.c_str(), 1);
        unsetenv("DRAM");
        with_shipped_data();
        setenv("PLAT_MODE", "headless", 1);
        Path_Replace_Stream_Hook = [](FILE *f, const char *name) {
            if (is_plot_file(name)) {
                (void)!write(ready_fd, "r", 1);
                for (;;) pause();
            }
            return f;
        };
        alarm(30);   // a parent that never signals does not leave the child behind
        std::string base = dir + "/K001";
        std::string a[] = {"bracket", base, "0", "1", "12", "-refresh"};
        char *argv[] = {a[0].data(), a[1].data(), a[2].data(), a[3].data(), a[4].data(), a[5].data(), nullptr};
        _exit(Main_Run(6, argv));
    }
    close(ready[1]);
    char c = 0;
    const bool stands = read(ready[0], &c, 1) == 1;
    close(ready[0]);
    if (!stands) {
        waitpid(pid, nullptr, 0);
        return -1;
    }
    return pid;
}

std::set<std::string> temp_files_in(const std::string &dir) {
    std::set<std::string> temps;
    for (const std::string &name : files_in(dir))
        if (!kComponentFiles.count(name)) temps.insert(name);
    return temps;
}

}  // namespace

// A run stopped by SIGTERM, SIGHUP or SIGINT while it writes the list and the plot file removes
// its temporary files and ends by that signal; the files of the earlier run stay.
// A run killed between its two renames (the plot file replaced, the list not yet) leaves a plot
// file that does not belong to the list beside it. The next run, even one that refuses its input,
// first puts the old plot file back and says so; the folder then holds the component's files only.
TEST(MainFileFaults, PairLeftHalfDoneIsRolledBackByTheNextRun) {
    const std::string dir = component_with_old_files("halfdone");
    Run_Result killed = run_batch_child(dir, [] {
        with_shipped_data();
        Path_Fault_Hook = [](const char *step) {
            if (std::strcmp(step, "rename list") == 0) raise(SIGKILL);
            return 0;
        };
    });
    EXPECT_EQ(killed.status, -1);
    EXPECT_TRUE(read_file(dir + "/K001_01.OLI") == kOldList);
    EXPECT_FALSE(read_file(dir + "/K0010012.SPF") == kOldPlot) << "the plot file was replaced alone";
    // the next run refuses its (now damaged) input
    write_file(dir + "/K001_01.INP", " 7\n x\n");
    Run_Result next = run_batch_child(dir, [] { with_shipped_data(); });
    EXPECT_EQ(next.status, 0);
    EXPECT_EQ(next.err.rfind(dir + "/K001_01.OLI: Die Ersetzung der Ausgabeliste durch einen abgebrochenen Lauf "
                                   "wurde zur\xC3\xBC" "ckgenommen; die vorigen Dateien sind wiederhergestellt.\n",
                             0),
              0u)
        << next.err;
    EXPECT_NE(next.err.find(dir + "/K001_01.INP: "), std::string::npos) << next.err;
    EXPECT_TRUE(read_file(dir + "/K001_01.OLI") == kOldList);
    EXPECT_TRUE(read_file(dir + "/K0010012.SPF") == kOldPlot);
    EXPECT_EQ(files_in(dir), kComponentFiles);
}

TEST(MainFileFaults, StoppedRunRemovesItsTemporaryFiles) {
    for (int sig : {SIGTERM, SIGHUP, SIGINT}) {
        const std::string dir = component_with_old_files("signal");
        const pid_t pid = run_until_both_files_open(dir);
        ASSERT_GT(pid, 0) << strsignal(sig);
        EXPECT_EQ(temp_files_in(dir).size(), 2u) << "the list's and the plot file's temporary files";
        kill(pid, sig);
        int ws = 0;
        waitpid(pid, &ws, 0);
        EXPECT_TRUE(WIFSIGNALED(ws) && WTERMSIG(ws) == sig) << strsignal(sig) << " status " << ws;
        EXPECT_EQ(files_in(dir), kComponentFiles) << strsignal(sig);
        EXPECT_TRUE(read_file(dir + "/K001_01.OLI") == kOldList);
        EXPECT_TRUE(read_file(dir + "/K0010012.SPF") == kOldPlot);
    }
}

// What a run killed outright leaves, the next run of the component removes; a temporary file of
// a live run, of another component, or of another name pattern stays.
TEST(MainFileFaults, NextRunRemovesStaleTemporaryFiles) {
    const std::string dir = component_with_old_files("stale");
    const pid_t killed = run_until_both_files_open(dir);
    ASSERT_GT(killed, 0);
    kill(killed, SIGKILL);
    waitpid(killed, nullptr, 0);
    const std::set<std::string> left = temp_files_in(dir);
    ASSERT_EQ(left.size(), 2u);
    for (const std::string &name : left)
        EXPECT_EQ(name.rfind(".K001.bracket-" + std::to_string(killed) + "-", 0), 0u) << name;
    // kept: a file of this (live) process, of component K0010 and K002, and another name pattern
    const std::string live = ".K001.bracket-" + std::to_string(getpid()) + "-abcdef",
                      dead = std::to_string(killed);
    const std::set<std::string> kept = {live, ".K0010.bracket-" + dead + "-abcdef", ".K002.bracket-" + dead + "-abcdef",
                                        ".K001.bracket-" + dead + "-abcdefg", "K001.bracket-" + dead + "-abcdef"};
    for (const std::string &name : kept) write_file(dir + "/" + name, "x");
    Run_Result r = run_batch_child(dir, [] { with_shipped_data(); });
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_EQ(temp_files_in(dir), kept);
    EXPECT_NE(read_file(dir + "/K001_01.OLI").find(" POS. 12: Konsole Achse B"), std::string::npos);
}

}  // namespace BRACKET_TEST_FILE_ID
