// The register pages in a real FLTK window on a private Xvfb display: a child process runs the
// bracket program on the example; the test clicks through the seven register tabs and opens the
// annex selection from the button bar, reading the window back after each step (screenshots under
// the test directory, kept with KEEP_SNAPSHOT). Every step must change what the window shows (the
// selected tab at least).
// Skipped where no Xvfb, X11 headers or FLTK are available; Xvfb and the child are always stopped.
#include "main_start.h"
#include "main_test_util.h"

#include "plat_script.h"
#include "xvfb_support.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#if __has_include(<X11/Xlib.h>)
#include <X11/Xlib.h>
#define HAVE_XLIB 1
#endif

using namespace main_test;

namespace {

constexpr int kScreenW = 1024, kScreenH = 768;

#ifdef HAVE_XLIB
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

// The window's pixels.
std::vector<unsigned> grab(Display *d, Window w) {
    std::vector<unsigned> px;
    XImage *img = XGetImage(d, w, 0, 0, kScreenW, kScreenH, AllPlanes, ZPixmap);
    if (!img) return px;
    px.resize(static_cast<std::size_t>(kScreenW) * kScreenH);
    for (int y = 0; y < kScreenH; ++y)
        for (int x = 0; x < kScreenW; ++x) px[static_cast<std::size_t>(y) * kScreenW + x] = XGetPixel(img, x, y);
    XDestroyImage(img);
    return px;
}

// Pixels that differ between two screenshots.
int changed(const std::vector<unsigned> &a, const std::vector<unsigned> &b) {
    if (a.size() != b.size()) return -1;
    int n = 0;
    for (std::size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
    return n;
}

// The window once it differs from the last one (at most a second and a half), and its PNG.
std::vector<unsigned> grab_changed(Display *d, Window w, const std::vector<unsigned> &last, const std::string &path) {
    std::vector<unsigned> px;
    for (int i = 0; i < 30; ++i) {
        usleep(50000);
        px = grab(d, w);
        if (last.empty() || changed(last, px) > 20) break;
    }
    usleep(100000);   // the rest of the page drawn
    px = grab(d, w);
    xvfb_support::screenshot(d, w, kScreenW, kScreenH, path);
    return px;
}
#endif

} // namespace

TEST(MainWindowPages, RegisterTabsAndAnnexDialogUnderXvfb) {
#ifndef HAVE_XLIB
    GTEST_SKIP() << "no X11 headers: the window test cannot talk to an X server";
#else
    if (!plat::fltk_available()) GTEST_SKIP() << "built without FLTK: there is no interactive window to test";
    std::string exe = xvfb_support::find_in_path("Xvfb");
    if (exe.empty()) GTEST_SKIP() << "Xvfb is not installed: window test skipped";
    xvfb_support::Xvfb x;
    if (!x.start(exe, "1280x1024x24")) GTEST_SKIP() << "Xvfb could not open a display here: window test skipped";
    std::string name = ":" + std::to_string(x.display);

    std::string dir = fresh_dir("window_pages");
    for (const char *f : {"K001_01.INP", "K001_01.TXT"})
        write_file(dir + "/" + f, read_file(std::string(BRACKET_SOURCE_DIR) + "/examples/" + f));
    std::fflush(nullptr);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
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
        _exit(code);
    }

    Display *d = nullptr;
    for (int i = 0; i < 100 && !d; ++i) {
        d = XOpenDisplay(name.c_str());
        if (!d) usleep(50000);
    }
    ASSERT_NE(d, nullptr);
    Window w = 0;
    for (int i = 0; i < 200 && !w; ++i) {
        w = find_window(d, kScreenW);
        if (!w) usleep(50000);
    }
    std::vector<std::vector<unsigned>> shots;
    std::vector<std::string> files;
    auto shot = [&](const std::string &what) {
        files.push_back(testing::TempDir() + "bracket_pages_" + what + "_" + std::to_string(getpid()) + ".png");
        shots.push_back(grab_changed(d, w, shots.empty() ? std::vector<unsigned>() : shots.back(), files.back()));
    };
    if (w) {
        usleep(800000);   // the first page drawn
        XSync(d, False);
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
    if (child > 0) {
        kill(child, SIGTERM);
        if (xvfb_support::wait_child(child, 2) == 201) std::fprintf(stderr, "the program had to be killed\n");
    }
    ASSERT_NE(w, 0u) << "the program opened no window";
    ASSERT_EQ(shots.size(), 8u);
    for (std::size_t i = 1; i < shots.size(); ++i)
        EXPECT_GT(changed(shots[i - 1], shots[i]), 20) << files[i] << " shows what " << files[i - 1] << " showed";
    if (!std::getenv("KEEP_SNAPSHOT"))
        for (const std::string &f : files) std::remove(f.c_str());
    fs::remove_all(dir);
#endif
}
