// A dialog's keys after its own help: the print-control dialog ("Einst." in the button bar), its
// "Hilfe", the help window closed again (by Escape or by its close button), and then Escape
// closes the dialog and Return takes its default button, as before the help was shown. The program
// runs in its window on a private Xvfb display, with a window manager (evilwm) and without one,
// driven through the X server's test extension as a user drives it; whether the dialog closed is
// read from the program's event log (PLAT_LOG: "SHEET undefine").
#include "window_test_util.h"

#include "window_session.h"

#include <algorithm>

namespace BRACKET_TEST_FILE_ID {

using namespace main_test;
using namespace window_test;

#ifdef HAVE_XTEST
namespace {

// The log lines from `from` on that contain the part.
int logged(const std::string &log, std::size_t from, const std::string &part) {
    const std::vector<std::string> lines = log_lines(log);
    int n = 0;
    for (std::size_t i = from; i < lines.size(); ++i) n += lines[i].find(part) != std::string::npos;
    return n;
}

// Waits (at most the seconds given) until the log holds the part from line `from` on.
bool wait_logged(const std::string &log, std::size_t from, const std::string &part, int seconds) {
    for (int i = 0; i < seconds * 20; ++i) {
        if (logged(log, from, part) > 0) return true;
        usleep(50000);
    }
    return false;
}

// The help window (600 pixels wide) once it is shown (looked for up to a minute, as a loaded
// machine shows it late): its top left on the root, 0 when none came.
Window help_window(Display *d, int &x, int &y) {
    for (int i = 0; i < kDrawnWaitSeconds * 20; ++i) {
        if (Window h = client_of_width(d, DefaultRootWindow(d), 600)) {
            Window child;
            XTranslateCoordinates(d, h, DefaultRootWindow(d), 0, 0, &x, &y, &child);
            return h;
        }
        usleep(50000);
    }
    return 0;
}

bool help_shown(Display *d) { return client_of_width(d, DefaultRootWindow(d), 600) != 0; }

}  // namespace
#endif

// "Einst.", the dialog's "Hilfe", the help window read (the pointer on its text) and closed by
// Escape or by its close button; the pointer then rests on the dialog's page (where the help
// window stood, or where the user moved it back to the dialog), and one Escape closes the dialog,
// one Return takes its default button. The keys reach the dialog at once, the pointer kept still.
TEST(WindowAnswers, DialogTakesKeysAfterItsHelpWindowClosed) {
#ifndef HAVE_XTEST
    WINDOW_TEST_SKIP() << "no X11 headers or no XTEST: the window test cannot act as a user";
#else
    struct Case {
        bool with_wm;
        bool close_by_escape;  // else by the help window's close button
    } cases[] = {{true, true}, {true, false}, {false, true}, {false, false}};
    for (const Case &c : cases) {
        const std::string what = std::string(c.with_wm ? "with a window manager" : "without a window manager") +
                                 (c.close_by_escape ? ", help closed by Escape" : ", help closed by its button");
        SCOPED_TRACE(what);
        Session s;
        const std::string tag = std::string(c.with_wm ? "wm_" : "") + (c.close_by_escape ? "esc_" : "button_");
        // the example K002 with the program's data, its help file among them
        const std::string src = BRACKET_SOURCE_DIR;
        s.dir = fresh_dir(c.with_wm ? "dialog_keys_wm" : "dialog_keys");
        write_file(s.dir + "/K002_01.INP", read_file(src + "/examples/K002_01.INP"));
        write_file(s.dir + "/K002_01.TXT", read_file(src + "/examples/K002_01.TXT"));
        fs::create_directories(s.dir + "/data/NAD");
        fs::copy_file(fs::path(PROFIL_SHIPPED_DATA) / "PROFIL", s.dir + "/data/PROFIL");
        s.add_help_file();
        for (const char *name : {"Standard.NAD", "Deutschland.NAD"})
            fs::copy_file(src + "/data/NAD/" + name, s.dir + "/data/NAD/" + name);
        const std::string log =
            testing::TempDir() + "bracket_dialog_keys_" + std::to_string(getpid()) + "_" + tag + ".log";
        std::remove(log.c_str());
        s.env = {"PLAT_LOG=" + log};
        std::string skip;
        if (!s.start("dialog_keys", c.with_wm, skip)) WINDOW_TEST_SKIP() << skip;
        ASSERT_NE(s.w, 0u) << "the program opened no window";
        // the dialog stands in the middle of the window; its page from 10 inside its left edge and
        // 42 below its top, its help button in the middle of its foot, its break button at the left
        const int x1 = kScreenW / 2 - 185, y1 = kScreenH / 2 - 292, y2 = kScreenH / 2 + 292;
        const int page_x = x1 + 120, page_y = y1 + 42 + 200;
        std::vector<unsigned> px = s.now(tag + "page");
        for (KeySym key : {XK_Escape, XK_Return}) {
            SCOPED_TRACE(key == XK_Escape ? "Escape on the dialog" : "Return on the dialog");
            const std::size_t mark = log_lines(log).size();
            s.click_at(bar_x(kPrintControl), 20, true);
            ASSERT_TRUE(wait_logged(log, mark, "SHEET activate \"Ausdrucksteuerung\"", kDrawnWaitSeconds))
                << "\"Einst.\" brought no dialog";
            px = s.after(px, tag + "dialog");
            s.click_at(x1 + 185 - 10 + 30, y2 - 29 + 10, true);
            int hx = 0, hy = 0;
            ASSERT_NE(help_window(s.d, hx, hy), 0u) << "\"Hilfe\" of the dialog showed no help window";
            usleep(300000);
            // the dialog's page on the root
            int rx = 0, ry = 0;
            Window child;
            XTranslateCoordinates(s.d, s.w, DefaultRootWindow(s.d), page_x, page_y, &rx, &ry, &child);
            const bool page_under_help = rx >= hx + 10 && rx < hx + 590 && ry >= hy + 10 && ry < hy + 470;
            if (c.close_by_escape) {
                // the user reads the help: the pointer on its text (over the dialog's page where
                // the help window covers it), the keys go to the help window
                if (page_under_help)
                    XTestFakeMotionEvent(s.d, -1, rx, ry, CurrentTime);
                else
                    XTestFakeMotionEvent(s.d, -1, hx + 300, hy + 200, CurrentTime);
                XSync(s.d, False);
                usleep(300000);
                s.press_key(XK_Escape);
            } else {
                XTestFakeMotionEvent(s.d, -1, hx + 600 - 8 - 50, hy + 520 - 8 - 14, CurrentTime);
                XSync(s.d, False);
                usleep(200000);
                XTestFakeButtonEvent(s.d, 1, True, CurrentTime);
                XTestFakeButtonEvent(s.d, 1, False, 80);
                XSync(s.d, False);
            }
            for (int i = 0; i < kDrawnWaitSeconds * 20 && help_shown(s.d); ++i) usleep(50000);
            ASSERT_FALSE(help_shown(s.d)) << "the help window did not close";
            usleep(300000);
            ASSERT_EQ(logged(log, mark, "SHEET undefine \"Ausdrucksteuerung\""), 0) << "the dialog went with the help";
            if (!c.close_by_escape || !page_under_help) {
                // back to the dialog: the pointer comes to rest on its page
                s.pointer_to(page_x - 1, page_y);
                usleep(100000);
                s.pointer_to(page_x, page_y);
            }
            px = s.now(tag + "help_closed");
            s.press_key(key);
            const bool closed = wait_logged(log, mark, "SHEET undefine \"Ausdrucksteuerung\"", kDrawnWaitSeconds);
            px = s.now(tag + (key == XK_Escape ? "escape" : "return"));
            EXPECT_TRUE(closed) << s.shots.back() << ": the key did not reach the dialog";
            if (!closed) {
                // leaves the dialog by its break button, so that the run can go on
                s.click_at(x1 + 10 + 30, y2 - 29 + 10, true);
                ASSERT_TRUE(wait_logged(log, mark, "SHEET undefine \"Ausdrucksteuerung\"", kDrawnWaitSeconds));
                px = s.now(tag + "break");
            }
        }
        const std::vector<unsigned> before_end = s.now(tag + "before_end");
        s.click_at(bar_x(kEnd), 20, true);
        s.answer_end_dialog(s.after(before_end, tag + "end_dialog"), false);
        EXPECT_EQ(s.finish(20), 0) << "the program did not end without saving (201: still running)";
        if (!std::getenv("KEEP_SNAPSHOT")) std::remove(log.c_str());
    }
#endif
}

}  // namespace BRACKET_TEST_FILE_ID
