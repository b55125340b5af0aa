// Helpers of the tests that run the bracket program in a real FLTK window on a private Xvfb
// display: the program in a child process on a component folder, its window found by size, the
// window read back as pixels (and PNG), clicks and keys sent through the X server, and a wait
// for the child with a deadline. Only with the X11 headers (HAVE_XLIB).
#pragma once

#include "main_start.h"
#include "plat_os.h"
#include "main_test_util.h"

#include "plat_script.h"
#include "xvfb_support.h"

#include <gtest/gtest.h>

#include <cairo.h>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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
// extra environment settings as "NAME=value".
inline pid_t start_program(const std::string &name, const std::string &dir, const std::string &base = "K001",
                           const std::vector<std::string> &env = {}) {
    std::fflush(nullptr);
    pid_t child = fork();
    if (child != 0) return child;
    // the program ends with the test program, however that ends
    prctl(PR_SET_PDEATHSIG, SIGKILL);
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

// The window once it differs from the last one (at most a second and a half), written to path.
inline std::vector<unsigned> grab_changed(Display *d, Window w, const std::vector<unsigned> &last,
                                          const std::string &path) {
    std::vector<unsigned> px;
    for (int i = 0; i < 30; ++i) {
        usleep(50000);
        if (!screenshot(d, w, "", px) || last.empty() || changed(last, px) > 20) break;
    }
    usleep(100000);   // the rest of the page drawn
    screenshot(d, w, path, px);
    return px;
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
#endif

} // namespace window_test
