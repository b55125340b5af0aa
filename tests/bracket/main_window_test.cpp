// The interactive start in a real FLTK window on a private Xvfb display: a child process runs the
// bracket program; the test reads the window back from the X server (screenshots under the test
// directory, kept with KEEP_SNAPSHOT) and finds the seven register tabs and the seven items of the
// button bar, then clicks through the tabs on the example and opens the annex selection. Skipped where no Xvfb, X11 headers or FLTK are available; Xvfb and the child are
// always stopped again.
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
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#if __has_include(<X11/Xlib.h>)
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#define HAVE_XLIB 1
#endif

namespace BRACKET_TEST_FILE_ID {

using namespace main_test;
using xvfb_support::find_in_path;
using xvfb_support::Xvfb;

namespace {

constexpr int kScreenW = 1024, kScreenH = 768;

// Stops a child: SIGTERM, then SIGKILL when it does not end within the seconds given.
void stop_child(pid_t pid, int seconds) {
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
// The mapped top-level window of the given width, or 0.
Window find_window(Display *d, int width) {
    Window root = DefaultRootWindow(d), parent, *children = nullptr;
    unsigned n = 0;
    Window found = 0;
    if (!XQueryTree(d, root, &root, &parent, &children, &n)) return 0;
    for (unsigned i = 0; i < n && !found; ++i) {
        XWindowAttributes a;
        if (XGetWindowAttributes(d, children[i], &a) && a.map_state == IsViewable && a.width == width) found = children[i];
    }
    if (children) XFree(children);
    return found;
}

// Runs the bracket program on the component dir/K001 in a child process on the display, with DATA
// set to `data` where given.
pid_t start_program(const std::string &name, const std::string &dir, const std::string &data = "") {
    std::fflush(nullptr);
    pid_t child = fork();
    if (child != 0) return child;
    if (!data.empty()) setenv("DATA", data.c_str(), 1);
    setenv("DISPLAY", name.c_str(), 1);
    setenv("PLAT_MODE", "fltk", 1);
    setenv("PLAT_SCREEN", "1024x768", 1);
    setenv("EXEC", dir.c_str(), 1);
    unsetenv("DRAM");
    for (int i = 0; i < 100; ++i) {
        if (Display *probe = XOpenDisplay(name.c_str())) {
            XCloseDisplay(probe);
            break;
        }
        usleep(50000);
    }
    std::string id = dir + "/K001", a0 = "bracket", a2 = "0", a3 = "1", a4 = "12";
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
Window open_window(const std::string &name, Display **display) {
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

// The window's pixels as 0xRRGGBB, written as PNG to path (not written for an empty path).
bool screenshot(Display *d, Window w, const std::string &path, std::vector<unsigned> &pixels) {
    XImage *img = XGetImage(d, w, 0, 0, kScreenW, kScreenH, AllPlanes, ZPixmap);
    if (!img) return false;
    pixels.assign(static_cast<std::size_t>(kScreenW) * kScreenH, 0);
    cairo_surface_t *s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kScreenW, kScreenH);
    unsigned char *data = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < kScreenH; ++y)
        for (int x = 0; x < kScreenW; ++x) {
            unsigned long p = XGetPixel(img, x, y);
            unsigned rgb = static_cast<unsigned>(((p & img->red_mask) >> 16) << 16 | ((p & img->green_mask) >> 8) << 8 |
                                                 (p & img->blue_mask));
            pixels[static_cast<std::size_t>(y) * kScreenW + x] = rgb;
            reinterpret_cast<uint32_t *>(data + y * stride)[x] = rgb;
        }
    cairo_surface_mark_dirty(s);
    bool ok = path.empty() || cairo_surface_write_to_png(s, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(s);
    XDestroyImage(img);
    return ok;
}

// A click as a user makes it: the pointer moved there (real motion events), then press and release.
void click(Display *d, Window w, int x, int y) {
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

// Pixels that differ between two screenshots.
int changed(const std::vector<unsigned> &a, const std::vector<unsigned> &b) {
    if (a.size() != b.size()) return -1;
    int n = 0;
    for (std::size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
    return n;
}

// The window once it has stopped changing (two equal reads 150 ms apart, at most eight seconds;
// the rest of the page drawn), from the read `px`, written to path.
std::vector<unsigned> settled(Display *d, Window w, const std::string &path, std::vector<unsigned> px) {
    std::vector<unsigned> next;
    for (int i = 0; i < 56; ++i) {
        usleep(150000);
        XSync(d, False);
        if (!screenshot(d, w, "", next) || changed(px, next) == 0) break;
        px = next;
    }
    screenshot(d, w, path, px);
    return px;
}

// The window once it differs from the last one (at most a second and a half), written to path.
std::vector<unsigned> grab_changed(Display *d, Window w, const std::vector<unsigned> &last, const std::string &path) {
    std::vector<unsigned> px;
    for (int i = 0; i < 30; ++i) {
        usleep(50000);
        if (!screenshot(d, w, "", px) || last.empty() || changed(last, px) > 20) break;
    }
    return settled(d, w, path, px);
}
#endif

} // namespace

TEST(MainWindow, SheetWithRegisterAndButtonBarUnderXvfb) {
#ifndef HAVE_XLIB
    WINDOW_TEST_SKIP() << "no X11 headers: the window test cannot talk to an X server";
#else
    if (!plat::fltk_available()) WINDOW_TEST_SKIP() << "built without FLTK: there is no interactive window to test";
    std::string exe = find_in_path("Xvfb");
    if (exe.empty()) WINDOW_TEST_SKIP() << "Xvfb is not installed: window test skipped";
    Xvfb x;
    if (!x.start(exe, "1280x1024x24")) WINDOW_TEST_SKIP() << "Xvfb could not open a display here: window test skipped";
    std::string name = ":" + std::to_string(x.display);

    std::string dir = fresh_dir("window");
    write_file(dir + "/K001_01.TXT", "Position\n12\nKonsole Achse B\n");
    pid_t child = start_program(name, dir);
    ASSERT_GE(child, 0);

    Display *d = nullptr;
    Window w = open_window(name, &d);
    ASSERT_NE(d, nullptr);
    std::vector<unsigned> px;
    std::string shot = testing::TempDir() + "bracket_window_" + std::to_string(getpid()) + ".png";
    bool shot_ok = false;
    if (w) {
        // Wait for the first page to be drawn: on a loaded machine it can take seconds, so poll
        // until the selected tab shows (at most eight seconds) instead of sleeping a fixed time.
        for (int i = 0; i < 160; ++i) {
            usleep(50000);
            XSync(d, False);
            if (screenshot(d, w, "", px) && px.size() > std::size_t(6 * kScreenW + 39) &&
                px[std::size_t(6) * kScreenW + 39] == 0xFFFFFFu)
                break;
        }
        px = settled(d, w, shot, px);
        shot_ok = !px.empty();
    }
    XCloseDisplay(d);
    stop_child(child, 2);
    ASSERT_NE(w, 0u) << "the program opened no window";
    ASSERT_TRUE(shot_ok);
    // the run stopped by SIGTERM leaves nothing beside the input, not the viewer's data either
    EXPECT_FALSE(fs::exists(dir + "/K001_01.tmp"));
    auto at = [&](int xx, int yy) { return px[static_cast<std::size_t>(yy) * kScreenW + xx]; };
    // seven register tabs: the selected first one reaches up to y 6, the others start at y 9
    EXPECT_EQ(at(4 + 35, 6), 0xFFFFFFu);
    for (int i = 1; i < 7; ++i) EXPECT_EQ(at(4 + 71 * i + 35, 9), 0xFFFFFFu) << "tab " << i + 1;
    // seven items of the button bar, each with its blue picture in the upper half
    const int offsets[7] = {-10, 45, 90, 135, 180, 225, 270};
    for (int off : offsets) {
        int blue = 0;
        for (int yy = 8; yy < 26; ++yy)
            for (int xx = off + 10; xx < off + 33; ++xx) {
                unsigned p = at(kScreenW - 321 + xx, yy);
                blue += int(p & 0xFF) > int((p >> 16) & 0xFF) + 40;
            }
        EXPECT_GT(blue, 15) << "bar item at " << off;
    }
    if (!std::getenv("KEEP_SNAPSHOT")) std::remove(shot.c_str());
    fs::remove_all(dir);
#endif
}

// The seven register tabs clicked through and the annex selection opened from the button bar on
// the example, with the shipped annexes and profile catalogue in DATA as a user's run has them (the
// results tab calculates); every step must change what the window shows (the selected tab at least).
TEST(MainWindow, RegisterTabsAndAnnexDialogUnderXvfb) {
#ifndef HAVE_XLIB
    WINDOW_TEST_SKIP() << "no X11 headers: the window test cannot talk to an X server";
#else
    if (!plat::fltk_available()) WINDOW_TEST_SKIP() << "built without FLTK: there is no interactive window to test";
    std::string exe = find_in_path("Xvfb");
    if (exe.empty()) WINDOW_TEST_SKIP() << "Xvfb is not installed: window test skipped";
    Xvfb x;
    if (!x.start(exe, "1280x1024x24")) WINDOW_TEST_SKIP() << "Xvfb could not open a display here: window test skipped";
    std::string name = ":" + std::to_string(x.display);

    std::string dir = fresh_dir("window_pages");
    write_file(dir + "/K001_01.INP", read_file(std::string(BRACKET_SOURCE_DIR) + "/tests/fixtures/K001_01.INP"));
    write_file(dir + "/K001_01.TXT", read_file(std::string(BRACKET_SOURCE_DIR) + "/examples/K001_01.TXT"));
    const std::string data = annex_only_data();
    pid_t child = start_program(name, dir, data);
    ASSERT_GE(child, 0);
    Display *d = nullptr;
    Window w = open_window(name, &d);
    ASSERT_NE(d, nullptr);
    std::vector<std::vector<unsigned>> shots;
    std::vector<std::string> files;
    auto shot = [&](const std::string &what) {
        files.push_back(testing::TempDir() + "bracket_pages_" + what + "_" + std::to_string(getpid()) + ".png");
        shots.push_back(grab_changed(d, w, shots.empty() ? std::vector<unsigned>() : shots.back(), files.back()));
    };
    if (w) {
        // the first page drawn: its selected tab shows (at most eight seconds), then the rest
        std::vector<unsigned> px;
        for (int i = 0; i < 160; ++i) {
            usleep(50000);
            XSync(d, False);
            if (screenshot(d, w, "", px) && px.size() > std::size_t(6) * kScreenW + 39 &&
                px[std::size_t(6) * kScreenW + 39] == 0xFFFFFFu)
                break;
        }
        shot("tab1");
        for (int tab = 2; tab <= 7; ++tab) {
            click(d, w, 4 + 71 * (tab - 1) + 35, 30);
            shot("tab" + std::to_string(tab));
        }
        // the annex button of the bar: the bar follows the pointer, then takes the click
        click(d, w, kScreenW - 321 - 10 + 20, 20);
        shot("annex");
    }
    XCloseDisplay(d);
    stop_child(child, 2);
    ASSERT_NE(w, 0u) << "the program opened no window";
    ASSERT_EQ(shots.size(), 8u);
    for (std::size_t i = 1; i < shots.size(); ++i)
        EXPECT_GT(changed(shots[i - 1], shots[i]), 20) << files[i] << " shows what " << files[i - 1] << " showed";
    if (!std::getenv("KEEP_SNAPSHOT"))
        for (const std::string &f : files) std::remove(f.c_str());
    fs::remove_all(dir);
    fs::remove_all(data);
#endif
}

}  // namespace BRACKET_TEST_FILE_ID
