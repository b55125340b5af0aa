// Helpers of the tests that run the bracket program in a real FLTK window on a private Xvfb
// display: the program in a child process on a component folder, its window found by size, the
// window read back as pixels (and PNG), clicks and keys sent through the X server, and a wait
// for the child with a deadline. Only with the X11 headers (HAVE_XLIB).
#pragma once

#include "bracket_record.h"
#include "bracket_record_file.h"
#include "main_start.h"
#include "plat_os.h"
#include "main_test_util.h"

#include "plat_headless.h"
#include "plat_script.h"
#include "xvfb_support.h"

#include <gtest/gtest.h>

#include <cairo.h>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#if __has_include(<X11/Xlib.h>)
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#define HAVE_XLIB 1
#endif

namespace window_test {

constexpr int kScreenW = 1024, kScreenH = 768;

// The register tabs are at main_test::tab_x (they do not depend on the screen's width).
// The items of the button bar: x of an item's picture by its offset (main_test's kEnd, kPreview ...).
inline int bar_x(int offset) { return kScreenW - 321 + offset + 20; }

// A read record that frees its heap blocks with itself.
struct Record_Free {
    void operator()(Konsole_Record *r) const {
        Konsole_Free_Record(r);
        delete r;
    }
};
using Record_Ptr = std::unique_ptr<Konsole_Record, Record_Free>;

// The record of an input file as our reader reads it.
inline Record_Ptr read_record(const std::string &path) {
    std::string text = main_test::read_file(path);
    Record_Ptr r(new Konsole_Record{});
    FILE *in = fmemopen(text.data(), text.size(), "r");
    if (!in || Konsole_Read_Record(in, r.get()) != 0) ADD_FAILURE() << path << " cannot be read";
    if (in) std::fclose(in);
    return r;
}

// Stops a child: SIGTERM, then SIGKILL when it does not end within the seconds given.
inline void stop_child(pid_t pid, int seconds) {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    for (int i = 0; i < seconds * 20; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) return;
        usleep(50000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

// Removes a run's folder with everything in it. A child of the stopped program (the viewer it
// started) may still write into it for a moment: the removal is tried again rather than thrown
// out of a destructor, which would end the whole test program.
inline void remove_folder(const std::string &dir) {
    std::error_code ec;
    for (int i = 0; i < 40; ++i) {
        std::filesystem::remove_all(dir, ec);
        if (!ec) return;
        usleep(50000);
    }
}

#ifdef HAVE_XLIB
// X errors (a window that went away between two requests) are not fatal to the test: Xlib's
// default handler would end the whole test program and leave the program under test running.
inline int ignore_x_error(Display *, XErrorEvent *) { return 0; }

// The mapped top-level windows of the given width (any width with 0).
inline std::vector<Window> windows_of_width(Display *d, int width) {
    Window root = DefaultRootWindow(d), parent, *children = nullptr;
    unsigned n = 0;
    std::vector<Window> found;
    if (!XQueryTree(d, root, &root, &parent, &children, &n)) return found;
    for (unsigned i = 0; i < n; ++i) {
        XWindowAttributes a;
        if (XGetWindowAttributes(d, children[i], &a) && a.map_state == IsViewable && (width == 0 || a.width == width))
            found.push_back(children[i]);
    }
    if (children) XFree(children);
    return found;
}

inline Window find_window(Display *d, int width) {
    std::vector<Window> w = windows_of_width(d, width);
    return w.empty() ? 0 : w.front();
}

// Runs the bracket program on the component dir/<base> in a child process on the display;
// extra environment settings as "NAME=value"; `in_child` runs in the child before the program
// (to drop root's rights, for one).
inline pid_t start_program(const std::string &name, const std::string &dir, const std::string &base = "K001",
                           const std::vector<std::string> &env = {}, const std::function<void()> &in_child = {}) {
    std::fflush(nullptr);
    pid_t child = fork();
    if (child != 0) return child;
    // the program ends with the test program, however that ends
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // the child is the program as a user runs it, not a headless test: help and boxes are shown
    plat::headless::end_test();
    setenv("DISPLAY", name.c_str(), 1);
    setenv("PLAT_MODE", "fltk", 1);
    setenv("PLAT_SCREEN", "1024x768", 1);
    setenv("EXEC", dir.c_str(), 1);
    unsetenv("DRAM");
    for (const std::string &e : env) {
        std::size_t eq = e.find('=');
        if (eq != std::string::npos) setenv(e.substr(0, eq).c_str(), e.substr(eq + 1).c_str(), 1);
    }
    for (int i = 0; i < 100; ++i) {
        if (Display *probe = XOpenDisplay(name.c_str())) {
            XCloseDisplay(probe);
            break;
        }
        usleep(50000);
    }
    if (in_child) in_child();
    std::string id = dir + "/" + base, a0 = "bracket", a2 = "0", a3 = "1", a4 = "12";
    char *argv[] = {a0.data(), id.data(), a2.data(), a3.data(), a4.data(), nullptr};
    int code = 99;
    try {
        code = Main_Run(5, argv);
    } catch (...) {
        code = 98;
    }
    // _exit skips the exit handlers, which remove the run's temporary pictures
    Plat_Remove_Temp_Files();
    _exit(code);
}

// The display and the program's window once it is mapped (0 when none came).
inline Window open_window(const std::string &name, Display **display) {
    XSetErrorHandler(ignore_x_error);
    Display *d = nullptr;
    for (int i = 0; i < 100 && !d; ++i) {
        d = XOpenDisplay(name.c_str());
        if (!d) usleep(50000);
    }
    *display = d;
    if (!d) return 0;
    Window w = 0;
    for (int i = 0; i < 200 && !w; ++i) {
        w = find_window(d, kScreenW);
        if (!w) usleep(50000);
    }
    return w;
}

// w x h pixels of a window as 0xRRGGBB, written as PNG to path (not written for an empty path).
inline bool screenshot(Display *d, Window w, const std::string &path, std::vector<unsigned> &pixels,
                       int width = kScreenW, int height = kScreenH) {
    XImage *img = XGetImage(d, w, 0, 0, (unsigned)width, (unsigned)height, AllPlanes, ZPixmap);
    if (!img) return false;
    pixels.assign(static_cast<std::size_t>(width) * height, 0);
    cairo_surface_t *s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    unsigned char *data = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            unsigned long p = XGetPixel(img, x, y);
            unsigned rgb = static_cast<unsigned>(((p & img->red_mask) >> 16) << 16 | ((p & img->green_mask) >> 8) << 8 |
                                                 (p & img->blue_mask));
            pixels[static_cast<std::size_t>(y) * width + x] = rgb;
            reinterpret_cast<uint32_t *>(data + y * stride)[x] = rgb;
        }
    cairo_surface_mark_dirty(s);
    bool ok = path.empty() || cairo_surface_write_to_png(s, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(s);
    XDestroyImage(img);
    return ok;
}

// A click as a user makes it: the pointer moved there (real motion events), then press and release.
inline void click(Display *d, Window w, int x, int y) {
    XWarpPointer(d, None, w, 0, 0, 0, 0, x - 1, y);
    XSync(d, False);
    usleep(50000);
    XWarpPointer(d, None, w, 0, 0, 0, 0, x, y);
    XSync(d, False);
    usleep(50000);
    xvfb_support::send_button(d, w, ButtonPress, x, y);
    usleep(20000);
    xvfb_support::send_button(d, w, ButtonRelease, x, y);
    XSync(d, False);
}

// A key pressed and let go in the window (the keysym, with the modifier state mask, e.g.
// ControlMask), sent through the X server.
inline void key(Display *d, Window w, KeySym sym, unsigned state = 0) {
    // the window has the keyboard focus, as the window a user types into has (Xvfb runs
    // without a window manager that would give it)
    XSetInputFocus(d, w, RevertToParent, CurrentTime);
    XSync(d, False);
    usleep(20000);
    for (int type : {KeyPress, KeyRelease}) {
        XEvent ev;
        std::memset(&ev, 0, sizeof ev);
        ev.type = type;
        ev.xkey.display = d;
        ev.xkey.window = w;
        ev.xkey.root = DefaultRootWindow(d);
        ev.xkey.keycode = XKeysymToKeycode(d, sym);
        ev.xkey.state = state;
        ev.xkey.same_screen = True;
        XSendEvent(d, w, True, type == KeyPress ? KeyPressMask : KeyReleaseMask, &ev);
        XSync(d, False);
        usleep(20000);
    }
}

// Keys for each character of an ASCII text.
inline void type(Display *d, Window w, const std::string &text) {
    for (char c : text) {
        char name[2] = {c, 0};
        KeySym sym = c == '.' ? XK_period : c == ' ' ? XK_space : c == '-' ? XK_minus : XStringToKeysym(name);
        key(d, w, sym, (c >= 'A' && c <= 'Z') ? ShiftMask : 0);
    }
}

// Pixels that differ between two screenshots.
inline int changed(const std::vector<unsigned> &a, const std::vector<unsigned> &b) {
    if (a.size() != b.size()) return -1;
    int n = 0;
    for (std::size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
    return n;
}

// The window once it differs from `before` (at most the seconds given) and has then stopped
// changing: what a click or key made of it, on a machine as slow as it may be.
inline std::vector<unsigned> grab_after(Display *d, Window w, const std::vector<unsigned> &before,
                                        const std::string &path, int seconds = 15);

// The window once it has stopped changing (two equal reads 150 ms apart, at most the seconds given).
inline std::vector<unsigned> grab_settled(Display *d, Window w, const std::string &path, int seconds = 8) {
    std::vector<unsigned> last, px;
    for (int i = 0; i < seconds * 7; ++i) {
        usleep(150000);
        XSync(d, False);
        if (!screenshot(d, w, "", px)) break;
        if (!last.empty() && changed(last, px) == 0) break;
        last = px;
    }
    screenshot(d, w, path, px);
    return px;
}

inline std::vector<unsigned> grab_after(Display *d, Window w, const std::vector<unsigned> &before,
                                        const std::string &path, int seconds) {
    std::vector<unsigned> px;
    for (int i = 0; i < seconds * 20; ++i) {
        usleep(50000);
        XSync(d, False);
        if (!screenshot(d, w, "", px) || changed(before, px) > 20) break;
    }
    return grab_settled(d, w, path);
}

// The window once it differs from the last one (at most a second and a half) and has then stopped
// changing (the rest of the page drawn), written to path.
inline std::vector<unsigned> grab_changed(Display *d, Window w, const std::vector<unsigned> &last,
                                          const std::string &path) {
    std::vector<unsigned> px;
    for (int i = 0; i < 30; ++i) {
        usleep(50000);
        if (!screenshot(d, w, "", px) || last.empty() || changed(last, px) > 20) break;
    }
    return grab_settled(d, w, path);
}

using main_test::fresh_dir;
using main_test::kEnd;
using main_test::read_file;
using main_test::write_file;

// One run of the program on a copy of an example component (K001 of the test fixtures unless
// another is named) in a window on its own display.
struct Window_Run {
    xvfb_support::Xvfb x;
    std::string dir, display;
    pid_t child = -1;
    Display *d = nullptr;
    Window w = 0;
    std::vector<std::string> shots;

    std::string input;      // the input file to start from instead of the fixture's or the example's
    bool no_input = false;  // a new component: no input file at all

    // false (with the reason in skip) when there is no display to run on
    bool start(const char *tag, std::string &skip, const std::vector<std::string> &env = {},
               const char *example = nullptr) {
        if (!plat::fltk_available()) return skip = "built without FLTK: there is no interactive window to test", false;
        std::string exe = xvfb_support::find_in_path("Xvfb");
        if (exe.empty())
            return skip = "Xvfb is not installed (scripts/setup.sh installs it): window test skipped", false;
        if (!x.start(exe, "1280x1024x24"))
            return skip = "Xvfb could not open a display here: window test skipped", false;
        display = ":" + std::to_string(x.display);
        dir = fresh_dir(tag);
        const std::string src = BRACKET_SOURCE_DIR, base = example ? example : "K001";
        write_file(dir + "/" + base + "_01.INP",
                   read_file(example ? src + "/examples/" + base + "_01.INP" : src + "/tests/fixtures/K001_01.INP"));
        write_file(dir + "/" + base + "_01.TXT", read_file(src + "/examples/" + base + "_01.TXT"));
        if (!input.empty()) write_file(dir + "/" + base + "_01.INP", input);
        if (no_input) fs::remove(dir + "/" + base + "_01.INP");
        std::vector<std::string> vars = env;
        const bool data_given =
            std::any_of(env.begin(), env.end(), [](const std::string &v) { return v.rfind("DATA=", 0) == 0; });
        if (!data_given) {
            // the components take their members from the shipped profile catalogue, and the
            // annexes from DATA, as installed
            fs::create_directories(dir + "/data/NAD");
            fs::copy_file(fs::path(PROFIL_SHIPPED_DATA) / "PROFIL", dir + "/data/PROFIL");
            for (const char *name : {"Standard.NAD", "Deutschland.NAD"})
                fs::copy_file(src + "/data/NAD/" + name, dir + "/data/NAD/" + name);
            vars.push_back("DATA=" + dir + "/data");
        }
        child = start_program(display, dir, base, vars);
        w = open_window(display, &d);
        if (w) grab_settled(d, w, "");
        return true;
    }
    std::string shot_path(const std::string &what) {
        shots.push_back(testing::TempDir() + "bracket_input_" + what + "_" + std::to_string(getpid()) + ".png");
        return shots.back();
    }
    // The window as it stands now (once it has stopped changing).
    std::vector<unsigned> shot(const std::string &what) { return grab_settled(d, w, shot_path(what)); }
    // The window after a click: once it has changed and settled.
    std::vector<unsigned> click_and_shot(int x, int y, const std::string &what) {
        // the pointer goes there first: what hovering changes (the button bar) is not the answer
        XWarpPointer(d, None, w, 0, 0, 0, 0, x - 1, y);
        XWarpPointer(d, None, w, 0, 0, 0, 0, x, y);
        XSync(d, False);
        std::vector<unsigned> before = grab_settled(d, w, "");
        click(d, w, x, y);
        return grab_after(d, w, before, shot_path(what));
    }
    // "Ende", then the end dialog's second option ("beenden ohne zu speichern") and OK; the
    // dialog is found by its title bar (it stands where it stood last in this process).
    void quit_without_saving() {
        std::vector<unsigned> px = click_and_shot(bar_x(kEnd), 20, "end_dialog");
        int x1 = kScreenW / 2 - 130, y1 = kScreenH / 2 - 77;
        for (std::size_t i = std::size_t(60) * kScreenW; i < px.size(); ++i)  // below the button bar
            if (px[i] == 0x005493u) {
                x1 = int(i % kScreenW) - 2, y1 = int(i / kScreenW) - 2;
                break;
            }
        click_and_shot(x1 + 10 + 60, y1 + 40 + 52, "end_dialog_quit");
        click(d, w, x1 + 259 - 50 + 25, y1 + 154 - 28 + 10);
    }
    // The program's exit status (201 when it did not end within the seconds given).
    int finish(int seconds) {
        int status = xvfb_support::wait_child(child, seconds);
        child = -1;
        return status;
    }
    ~Window_Run() {
        if (d) XCloseDisplay(d);
        stop_child(child, 2);
        if (!std::getenv("KEEP_SNAPSHOT"))
            for (const std::string &f : shots) std::remove(f.c_str());
        if (!dir.empty()) remove_folder(dir);
    }
};

// The lines the program logged (PLAT_LOG), as they stand now.
inline std::vector<std::string> log_lines(const std::string &path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
}

// How long a test waits for what the program is to draw or log: a minute, as a machine under heavy
// load (a CI runner on two cores at a load of 40) draws late. A wait ends as soon as it is there.
constexpr int kDrawnWaitSeconds = 60;

// Whether the log, from line `mark` on, shows a text drawn with `part` in it (PLAT_LOG_DRAW=1);
// waits for it (a loaded machine may draw late).
inline bool drawn_since(const std::string &log, std::size_t mark, const std::string &part) {
    for (int i = 0; i < kDrawnWaitSeconds * 20; ++i) {
        const std::vector<std::string> lines = log_lines(log);
        for (std::size_t l = mark; l < lines.size(); ++l)
            if (lines[l].rfind("TEXT ", 0) == 0 && lines[l].find(part) != std::string::npos) return true;
        usleep(50000);
    }
    return false;
}

// A text the program drew: its place, from the log's "TEXT x y ... \"text\"" (the last one drawn;
// PLAT_LOG_DRAW=1 logs the texts).
inline bool drawn_text(const std::vector<std::string> &log, const std::string &part, int &x, int &y) {
    bool found = false;
    for (const std::string &l : log) {
        if (l.rfind("TEXT ", 0) != 0 || l.find(part) == std::string::npos) continue;
        std::istringstream in(l.substr(5));
        found = static_cast<bool>(in >> x >> y);
    }
    return found;
}

// A text the program drew with `part` in it, from line `mark` of the log on, waited for: the log is
// read again until it shows one (at most `seconds`); its place as drawn_text gives it (the last
// one drawn). False when none came.
inline bool drawn_text_when_up(const std::string &log, const std::string &part, int &x, int &y, std::size_t mark = 0,
                               int seconds = kDrawnWaitSeconds) {
    for (int i = 0; i < seconds * 20; ++i) {
        const std::vector<std::string> lines = log_lines(log);
        if (lines.size() > mark &&
            drawn_text(std::vector<std::string>(lines.begin() + std::ptrdiff_t(mark), lines.end()), part, x, y))
            return true;
        usleep(50000);
    }
    return false;
}

// The log's lines once one of them, from line `mark` on, holds `part` (at most `seconds`): a test
// that reads several texts of what the program drew waits for one of them first.
inline std::vector<std::string> log_lines_when(const std::string &log, const std::string &part, std::size_t mark = 0,
                                               int seconds = kDrawnWaitSeconds) {
    std::vector<std::string> lines;
    for (int i = 0; i < seconds * 20; ++i) {
        lines = log_lines(log);
        for (std::size_t l = mark; l < lines.size(); ++l)
            if (lines[l].find(part) != std::string::npos) return lines;
        usleep(50000);
    }
    return lines;
}

// Rows of the message box's title bar in the middle of the window.
inline int box_title_rows(const std::vector<unsigned> &px) {
    int n = 0;
    for (int y = kScreenH / 2 - 90; y < kScreenH / 2; ++y)
        n += px[std::size_t(y) * kScreenW + kScreenW / 2 + 125] == 0x005493u;
    return n;
}

// Closes the message boxes the window shows (Enter), at most a few; the window as it then stands.
inline std::vector<unsigned> close_boxes(Display *d, Window w, std::vector<unsigned> px) {
    for (int i = 0; i < 4 && box_title_rows(px) >= 15; ++i) {
        key(d, w, XK_Return);
        px = grab_settled(d, w, "");
    }
    return px;
}
#endif

} // namespace window_test
