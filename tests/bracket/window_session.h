// One run of the bracket program in its window on a private Xvfb display, with or without a
// window manager (evilwm), driven through the X server's test extension as a user drives it: the
// pointer and keys reach the window the way a user's do. Used by the window tests that act as a
// user (WindowAnswers, WindowSketch). HAVE_XTEST is defined where the extension is available.
#pragma once

#include "window_test_util.h"

#include "bolt_check.h"
#include "design_corpus.h"
#include "mat_page.h"
#include "shipped_catalogue.h"

#ifdef HAVE_XLIB
#if __has_include(<X11/extensions/XTest.h>) && defined(BRACKET_HAVE_XTEST)
#include <X11/extensions/XTest.h>
#define HAVE_XTEST 1
#endif
#endif

namespace window_test {

#ifdef HAVE_XTEST
// The client window of the given width below the root: the deepest of that width, as a manager's
// frame may have the width of the window it holds.
inline Window client_of_width(Display *d, Window parent, int width, int depth = 0) {
    Window root, up, *children = nullptr;
    unsigned n = 0;
    Window found = 0;
    if (!XQueryTree(d, parent, &root, &up, &children, &n)) return 0;
    for (unsigned i = 0; i < n && !found; ++i) {
        XWindowAttributes a;
        if (!XGetWindowAttributes(d, children[i], &a) || a.map_state != IsViewable) continue;
        if (depth < 2) found = client_of_width(d, children[i], width, depth + 1);
        if (!found && a.width == width) found = children[i];
    }
    if (children) XFree(children);
    return found;
}

// One run of the program on a copy of the example K002 on a display of its own, with or
// without a window manager.
// Gives a component folder the data a run reads beside its input: the shipped profiles and the
// annexes "Standard" and "Deutschland".
inline void add_shipped_data(const std::string &dir) {
    const std::string src = BRACKET_SOURCE_DIR;
    fs::create_directories(dir + "/data/NAD");
    fs::copy_file(fs::path(PROFIL_SHIPPED_DATA) / "PROFIL", dir + "/data/PROFIL");
    for (const char *name : {"Standard.NAD", "Deutschland.NAD"})
        fs::copy_file(src + "/data/NAD/" + name, dir + "/data/NAD/" + name);
}

struct Session {
    xvfb_support::Xvfb x;
    pid_t wm = -1, child = -1;
    std::string dir, display;  // dir: given before the start, the folder of an earlier run
    bool keep_dir = false;     // the folder stays for a later run
    std::string base = "K002";     // the component; one other than K002 is in dir before the start
    std::vector<std::string> env;  // more settings of the program's environment ("NAME=value")
    std::function<void()> in_child;  // runs in the program's process before it starts
    bool sketch_window = false;    // the drawing viewer is there for the separate sketch window
    std::string viewer_log;        // the viewer's own event log (PLAT_LOG), or the program's
    bool settle = true;            // start() returns once the first page stands, else once the window is up
    Display *d = nullptr;
    Window w = 0;
    std::vector<std::string> shots;

    bool start(const char *tag, bool with_wm, std::string &skip) {
        if (!plat::fltk_available()) return skip = "built without FLTK: there is no interactive window to test", false;
        const std::string xvfb = xvfb_support::find_in_path("Xvfb");
        if (xvfb.empty()) return skip = "Xvfb is not installed (scripts/setup.sh installs it)", false;
        const std::string evilwm = xvfb_support::find_in_path("evilwm");
        if (with_wm && evilwm.empty()) return skip = "evilwm is not installed (scripts/setup.sh installs it)", false;
        if (!x.start(xvfb, "1280x1024x24")) return skip = "Xvfb could not open a display here", false;
        display = ":" + std::to_string(x.display);
        XSetErrorHandler(ignore_x_error);
        d = XOpenDisplay(display.c_str());
        if (!d) return skip = "the display cannot be opened", false;
        int event, error, major, minor;
        if (!XTestQueryExtension(d, &event, &error, &major, &minor)) return skip = "the X server has no XTEST", false;
        // the manager is started anew where it did not come up: on a quiet machine its first
        // start can miss the display's readiness, while on a loaded one it can take many seconds,
        // so each start is given twice the time of the one before
        for (int attempt = 0; with_wm && attempt < 3; ++attempt) {
            if (wm > 0) {
                kill(wm, SIGKILL);
                waitpid(wm, nullptr, 0);
                wm = 0;
            }
            wm = xvfb_support::start_window_manager(evilwm, display);
            if (xvfb_support::window_manager_up(d, wm, 10 << attempt)) break;
            if (attempt == 2) return skip = "the window manager did not come up", false;
        }
        const std::string src = BRACKET_SOURCE_DIR;
        if (dir.empty()) {
            dir = fresh_dir(tag);
            write_file(dir + "/K002_01.INP", read_file(src + "/examples/K002_01.INP"));
            write_file(dir + "/K002_01.TXT", read_file(src + "/examples/K002_01.TXT"));
            add_shipped_data(dir);
        }
        // the drawing viewer where the program starts it from (EXEC), at the size a user left it
        // (it inherits the program's environment, the screen size of the test too, as it does
        // wherever the program runs with one), with a log of its own where one is asked for
        if (sketch_window && !fs::exists(dir + "/sketchview_181")) {
#ifndef BRACKET_BINARY_DIR
            return skip = "the drawing viewer sketchview is not built", false;
#else
            const std::string log = viewer_log.empty() ? "" : "export PLAT_LOG=\"" + viewer_log + "\"\n";
            write_file(dir + "/sketchview_181",
                       "#!/bin/sh\n" + log + "exec \"" BRACKET_BINARY_DIR "/sketchview_181\" \"$@\"\n");
            fs::permissions(dir + "/sketchview_181", fs::perms::owner_all);
            fs::create_directories(dir + "/config/sketchview_181");
            write_file(dir + "/config/sketchview_181/window", "400 300\n");
#endif
        }
        std::vector<std::string> vars = {"DATA=" + dir + "/data", "PATH=/nonexistent"};
        // the viewer needs the whole environment of the programs' folders
        if (sketch_window)
            vars.insert(vars.end(), {"TEMP=" + dir, "DRAM=" + dir, "XDG_CONFIG_HOME=" + dir + "/config"});
        vars.insert(vars.end(), env.begin(), env.end());
        child = start_program(display, dir, base, vars, in_child);
        for (int i = 0; i < 400 && !w; ++i) {  // up to 20 s on a loaded machine
            w = client_of_width(d, DefaultRootWindow(d), kScreenW);
            if (!w) usleep(50000);
        }
        if (w && settle) grab_settled(d, w, "", 15);
        return true;
    }
    // Starts the run (as start()) with its event log and the drawn texts in
    // bracket_<tag>_<pid>.log of the test's temporary folder, an old one removed first; the log's
    // path. Empty where the test must return: skipped as it cannot run here, or failed as the
    // program opened no window.
    std::string start_logged(const std::string &tag, bool with_wm) {
        const std::string log = testing::TempDir() + "bracket_" + tag + "_" + std::to_string(getpid()) + ".log";
        std::remove(log.c_str());
        env = {"PLAT_LOG=" + log, "PLAT_LOG_DRAW=1"};
        bool up = false;
        [&] {
            std::string skip;
            if (!start(tag.c_str(), with_wm, skip)) WINDOW_TEST_SKIP() << skip;
            ASSERT_NE(w, 0u) << "the program opened no window";
            up = true;
        }();
        return up ? log : std::string();
    }
    // The help file where an installation keeps it, beside the catalogue in DATA.
    void add_help_file() const {
        fs::copy_file(std::string(BRACKET_SOURCE_DIR) + "/data/KMPO_181.HLP", dir + "/data/KMPO_181.HLP");
    }
    std::string shot_path(const std::string &what) {
        shots.push_back(testing::TempDir() + "bracket_answers_" + what + "_" + std::to_string(getpid()) + ".png");
        return shots.back();
    }
    void pointer_to(int x, int y) {
        Window child_window;
        int rx = 0, ry = 0;
        XTranslateCoordinates(d, w, DefaultRootWindow(d), x, y, &rx, &ry, &child_window);
        XTestFakeMotionEvent(d, -1, rx, ry, CurrentTime);
        XSync(d, False);
    }
    // A click: with `rest`, the pointer comes first and rests there (the window shows what
    // hovering changes); without, pointer, press and release come at once, as from a quick hand
    // or from a pointer that was there already.
    void click_at(int x, int y, bool rest) {
        if (rest) {
            pointer_to(x - 1, y);
            usleep(50000);
            pointer_to(x, y);
            grab_settled(d, w, "");
        } else {
            pointer_to(x, y);
        }
        XTestFakeButtonEvent(d, 1, True, CurrentTime);
        XTestFakeButtonEvent(d, 1, False, rest ? 80 : 0);
        XSync(d, False);
    }
    // The mouse wheel turned over the middle of the page: `notches` down (up when negative).
    void wheel(int notches) {
        pointer_to(kScreenW / 2, kScreenH / 2);
        const unsigned button = notches > 0 ? 5 : 4;
        for (int i = 0; i < std::abs(notches); ++i) {
            XTestFakeButtonEvent(d, button, True, CurrentTime);
            XTestFakeButtonEvent(d, button, False, CurrentTime);
            XSync(d, False);
            usleep(50000);
        }
    }
    // A key pressed and let go, as the keyboard gives it: to the window that has the focus.
    void press_key(KeySym sym) {
        const KeyCode code = XKeysymToKeycode(d, sym);
        XTestFakeKeyEvent(d, code, True, CurrentTime);
        XTestFakeKeyEvent(d, code, False, 30);
        XSync(d, False);
    }
    // Asks the X server for the window at W x H and waits (up to 10 s) until it has that size;
    // false when it did not get it.
    bool resize_to(int W, int H) {
        XResizeWindow(d, w, W, H);
        XSync(d, False);
        XWindowAttributes a{};
        for (int i = 0; i < 200 && (a.width != W || a.height != H); ++i) {
            usleep(50000);
            XGetWindowAttributes(d, w, &a);
        }
        return a.width == W && a.height == H;
    }
    // The window once it changed from `before` and settled.
    std::vector<unsigned> after(const std::vector<unsigned> &before, const std::string &what) {
        return grab_after(d, w, before, shot_path(what), 20);
    }
    std::vector<unsigned> now(const std::string &what) { return grab_settled(d, w, shot_path(what)); }
    // The window once the box a calculation brings is up: looked at again every 0.1 s until its
    // title bar shows, for two minutes at most (a calculation under the sanitizers or on a loaded
    // machine takes its time; the box is what the test goes on from).
    std::vector<unsigned> until_box(std::vector<unsigned> px, const std::string &what) {
        for (int i = 0; i < 1200 && box_title_rows(px) < 15; ++i) {
            usleep(100000);
            px = now(what);
        }
        return px;
    }
    // "Ende", then Return on the end dialog's first option ("speichern und beenden"), or the
    // second ("beenden ohne zu speichern") after Down.
    void end(bool save) {
        const std::vector<unsigned> page = now("before_end");
        click_at(bar_x(main_test::kEnd), 20, true);
        answer_end_dialog(after(page, "end_dialog"), save);
    }
    // The end dialog, as `dialog` shows it, answered: Return on its first option ("speichern und
    // beenden"), or on the second ("beenden ohne zu speichern") once Down has moved the choice
    // there.
    void answer_end_dialog(const std::vector<unsigned> &dialog, bool save) {
        if (!save) {
            press_key(XK_Down);
            after(dialog, "end_dialog_down");
        }
        press_key(XK_Return);
    }
    int finish(int seconds) {
        const int status = xvfb_support::wait_child(child, seconds);
        child = -1;
        return status;
    }
    ~Session() {
        if (d) XCloseDisplay(d);
        stop_child(child, 2);
        stop_child(wm, 2);
        if (!std::getenv("KEEP_SNAPSHOT"))
            for (const std::string &f : shots) std::remove(f.c_str());
        if (!dir.empty() && !keep_dir) window_test::remove_folder(dir);
    }
};

// The input of K010 of the test fixtures: a two-sided bracket whose right side cannot compute the
// column flange in bending, so that its calculation brings a failure box.
inline std::string k010_input() {
    return main_test::read_file(std::string(BRACKET_SOURCE_DIR) + "/tests/bracket/fixtures/K010_01.INP");
}

// Makes the session run K010 from the given input in a fresh folder, with the shipped profiles and
// the annexes "Standard" and "Deutschland" as its data.
inline void use_k010(Session &s, const char *tag, const std::string &input = k010_input()) {
    s.base = "K010";
    s.dir = main_test::fresh_dir(tag);
    main_test::write_file(s.dir + "/K010_01.INP", input);
    add_shipped_data(s.dir);
}

// A new one-sided bracket made bolted with a haunch and four rows of M24 10.9, as a user makes it:
// the rows 60 mm apart (the spacing the page proposes for a further row, 2.2 d0 rounded up), which
// the fatigue check refuses below its 2.5 d0 = 65 mm, and the bolts 2.0 mm too close to the
// column's web root; the connection computes both cases well below 1, with the notes that leave
// its total resistance open (the haunch's flange inclination).
inline std::string four_rows_m24_input() {
    using namespace example_components;
    test_support::Shipped_Catalogue catalogue;
    Built b(Example::K001, 2);
    Konsole_Side_Record &s = b.r->data.side[0];
    s.bolt.size = 8;
    s.bolt.bolt_class = 6;
    Bolt_Check_Validity(&s.bolt, nullptr, 0);
    s.L_k = 400;
    s.a = 300;
    s.alpha_v = 20;
    bolt_side(b.r, 0, {60, 60, 60}, 50);
    s.e_2 = 92;
    set_load(b.r->uls_cases[0], 0, 150, 20);
    set_load(b.r->uls_cases[1], 0, 120, 10);
    set_load(b.r->fatigue_cases[0], 0, 60, 0);
    Konsole_Derive_And_Check(b.r);
    return record_file_text(b.r);
}

// The separate sketch window once it is up (up to 20 s on a loaded machine); 0 when it did not open.
inline Window sketch_window_when_up(Display *d) {
    Window viewer = 0;
    for (int i = 0; i < 400 && !viewer; ++i) {
        viewer = xvfb_support::titled_window(d, DefaultRootWindow(d), "Skizze Position");
        if (!viewer) usleep(50000);
    }
    return viewer;
}

// A top-level window of the display other than the program's, within the seconds given (0: looks
// once).
inline Window other_window(Display *d, Window main, int seconds) {
    for (int i = 0; i < seconds * 20 + 1; ++i) {
        for (Window v : windows_of_width(d, 0))
            if (v != main && client_of_width(d, v, kScreenW) != main) return v;
        if (i < seconds * 20) usleep(50000);
    }
    return 0;
}

// True once no window other than the program's is mapped (within the seconds given).
inline bool others_gone(Display *d, Window main, int seconds) {
    for (int i = 0; i < seconds * 20; ++i) {
        if (other_window(d, main, 0) == 0) return true;
        usleep(50000);
    }
    return other_window(d, main, 0) == 0;
}

// The list viewer's window (900 pixels wide, inside its manager's frame), waited for up to
// `seconds`; 0 when it is not up.
inline Window list_viewer_when_up(Display *d, int seconds) {
    for (int i = 0; i <= seconds * 20; ++i) {
        if (Window v = client_of_width(d, DefaultRootWindow(d), 900)) return v;
        if (i < seconds * 20) usleep(50000);
    }
    return 0;
}

// True once the list viewer's window is gone (within 10 s).
inline bool list_viewer_gone(Display *d) {
    for (int i = 0; i < 200; ++i) {
        usleep(50000);
        if (!list_viewer_when_up(d, 0)) return true;
    }
    return false;
}

// Pixels of the middle of the window (where boxes and dialogs stand) that differ.
inline int middle_differs(const std::vector<unsigned> &a, const std::vector<unsigned> &b) {
    int n = 0;
    for (int y = kScreenH / 2 - 120; y < kScreenH / 2 + 120; ++y)
        for (int x = kScreenW / 2 - 170; x < kScreenW / 2 + 170; ++x)
            n += a[std::size_t(y) * kScreenW + x] != b[std::size_t(y) * kScreenW + x];
    return n;
}
#endif

}  // namespace window_test
