// The boxes of saving and exporting say where: "Daten exportieren" names the file it wrote, and a
// save into a folder the user cannot write to names each file that could not be written and why,
// while the data and the window stay. The program runs K002 in a real FLTK window on a private
// Xvfb display, with a window manager (evilwm) and without one, as a user who may not write into
// the component's folder (run as root, the program drops to the plain user, as root writes
// anywhere); pointer and keys go through the X server's test extension.
#include "window_session.h"

#include <sys/stat.h>

namespace BRACKET_TEST_FILE_ID {

using namespace main_test;
using namespace window_test;

namespace {

#ifdef HAVE_XTEST
// The plain user's rights in place of root's, for the rest of the (child) process.
void as_plain_user() {
    if (geteuid() == 0 && seteuid(65534) != 0) _exit(90);
}

// Whether the plain user can search every folder down to `dir` (a name in it is looked up and
// not found, rather than refused); asked in a child.
bool plain_user_reaches(const std::string &dir) {
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        as_plain_user();
        struct stat st {};
        _exit(stat((dir + "/.reach").c_str(), &st) != 0 && errno == ENOENT ? 0 : 1);
    }
    int ws = 0;
    waitpid(pid, &ws, 0);
    return WIFEXITED(ws) && WEXITSTATUS(ws) == 0;
}

// The box that shows `lines` (all drawn since line `mark` of the log), closed with Return; false
// when it did not come.
bool box_said(Session &s, const std::string &log, std::size_t mark, const std::vector<std::string> &lines) {
    for (const std::string &l : lines)
        if (!drawn_since(log, mark, l)) {
            ADD_FAILURE() << log << ": no box says \"" << l << "\"";
            return false;
        }
    const std::vector<unsigned> box = s.now("box");
    s.press_key(XK_Return);
    s.after(box, "box_closed");
    return true;
}
#endif

}  // namespace

TEST(WindowSaid, SaveAndExportBoxesSayWhere) {
#ifndef HAVE_XTEST
    WINDOW_TEST_SKIP() << "no X11 headers or no XTEST: the window test cannot act as a user";
#else
    const std::string src = BRACKET_SOURCE_DIR;
    for (const bool with_wm : {false, true}) {
        SCOPED_TRACE(with_wm ? "with a window manager" : "without a window manager");
        const std::string tag = with_wm ? "save_boxes_wm" : "save_boxes";
        Session s;
        s.dir = fresh_dir(tag.c_str());
        const std::string input = read_file(src + "/examples/K002_01.INP");
        write_file(s.dir + "/K002_01.INP", input);
        write_file(s.dir + "/K002_01.TXT", read_file(src + "/examples/K002_01.TXT"));
        add_shipped_data(s.dir);
        // TEMP, where the export goes, is the user's to write; it holds the run's log too
        const std::string temp = fresh_dir((tag + "_temp").c_str());
        chmod(temp.c_str(), 0777);
        chmod(s.dir.c_str(), 0755);
        // The root of a chroot made by mktemp is closed to every other user: there is no folder
        // this test can hand to the plain user, which is no fault of the window.
        if (geteuid() == 0 && !plain_user_reaches(s.dir)) {
            window_test::remove_folder(temp);
            GTEST_SKIP() << "the plain user cannot reach " << s.dir << " (a folder above it is closed to it)";
        }
        chmod(s.dir.c_str(), 0555);
        s.in_child = as_plain_user;
        const std::string log = temp + "/bracket.log";
        s.env = {"PLAT_LOG=" + log, "PLAT_LOG_DRAW=1", "TEMP=" + temp};
        std::string skip;
        if (!s.start(tag.c_str(), with_wm, skip)) {
            chmod(s.dir.c_str(), 0755);
            window_test::remove_folder(temp);
            WINDOW_TEST_SKIP() << skip;
        }
        ASSERT_NE(s.w, 0u) << "the program opened no window";

        // "Daten exportieren" (the button's picture left of its text): the box names the file
        int tx = 0, ty = 0;
        ASSERT_TRUE(drawn_text_when_up(log, "Daten exportieren", tx, ty)) << log;
        std::size_t mark = log_lines(log).size();
        s.click_at(tx - 13, ty - 4, true);
        ASSERT_TRUE(
            box_said(s, log, mark, {"Die Daten wurden erfolgreich exportiert.", temp + "/QV-BRACKET#export.dat"}));
        EXPECT_TRUE(fs::exists(temp + "/QV-BRACKET#export.dat"));

        // "speichern und beenden": the list, then the input file, each named with the reason
        mark = log_lines(log).size();
        s.end(true);
        ASSERT_TRUE(box_said(s, log, mark,
                             {"Die Ausgabeliste kann nicht geschrieben werden!", s.dir + "/K002_01.OLI",
                              "(keine Schreibberechtigung im Verzeichnis)"}));
        // the second box may stand at once when the first one goes: its lines are looked for from
        // the same mark
        ASSERT_TRUE(box_said(s, log, mark,
                             {"Die Eingabedatei kann nicht geschrieben werden!", s.dir + "/K002_01.INP",
                              "(keine Schreibberechtigung im Verzeichnis)", "Die Daten wurden nicht gespeichert."}));
        // the window and the data stay: the run goes on, and ends when the user quits
        EXPECT_EQ(waitpid(s.child, nullptr, WNOHANG), 0) << "the program ended after a save that failed";
        EXPECT_EQ(read_file(s.dir + "/K002_01.INP"), input);
        s.end(false);
        EXPECT_EQ(s.finish(20), 0) << "the program did not end without saving (201: still running)";
        chmod(s.dir.c_str(), 0755);
        if (!std::getenv("KEEP_SNAPSHOT")) window_test::remove_folder(temp);
    }
#endif
}

}  // namespace BRACKET_TEST_FILE_ID
