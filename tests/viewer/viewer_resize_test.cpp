// The built viewer in a real FLTK window on a private Xvfb display with a window manager (evilwm)
// running, resized as a program such as xdotool resizes it: through the X server, which hands the
// request to the manager. After each size change the screen shows, at the window's place, what the
// headless viewer draws for the window's size: the sketch fitted to it and the footer line at its
// bottom. A request flatter than the window's least height leaves the window at that height, and
// its frame with it, so that no part of the sketch lies outside what the screen shows. Skipped
// where Xvfb, evilwm, the X11 headers or FLTK are missing; Xvfb, the manager and the viewer are
// always stopped again.
#include "viewer_test_util.h"

#include "plat_script.h"
#include "xvfb_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cairo.h>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

using namespace viewer_test;

namespace {

#ifdef HAVE_XLIB
// What the screen shows of a window: its size, the size of the frame the manager put it in, and
// the screen's pixels over the window's whole area (what lies outside the frame included).
struct Seen {
    int w = 0, h = 0, frame_w = 0, frame_h = 0;
    std::vector<unsigned> px;
};
Seen seen(Display *d, Window w) {
    Seen s;
    XWindowAttributes a{}, f{};
    Window root = DefaultRootWindow(d), parent = 0, *children = nullptr, child = 0;
    unsigned n = 0;
    if (!XGetWindowAttributes(d, w, &a) || !XQueryTree(d, w, &root, &parent, &children, &n)) return s;
    if (children) XFree(children);
    XGetWindowAttributes(d, parent, &f);
    s.w = a.width, s.h = a.height, s.frame_w = f.width, s.frame_h = f.height;
    int x = 0, y = 0;
    XTranslateCoordinates(d, w, root, 0, 0, &x, &y, &child);
    // the part of the window on the screen; what lies beyond the screen's edge counts as black
    s.px.assign(std::size_t(s.w) * std::size_t(s.h), 0u);
    const int x0 = std::max(x, 0), y0 = std::max(y, 0);
    const int x1 = std::min(x + s.w, DisplayWidth(d, DefaultScreen(d))),
              y1 = std::min(y + s.h, DisplayHeight(d, DefaultScreen(d)));
    if (x1 <= x0 || y1 <= y0) return s;
    XImage *img = XGetImage(d, root, x0, y0, unsigned(x1 - x0), unsigned(y1 - y0), AllPlanes, ZPixmap);
    if (!img) return s;
    for (int r = y0; r < y1; ++r)
        for (int c = x0; c < x1; ++c) {
            const unsigned long p = XGetPixel(img, c - x0, r - y0);
            s.px[std::size_t(r - y) * std::size_t(s.w) + std::size_t(c - x)] =
                unsigned(((p & img->red_mask) >> 16) << 16 | ((p & img->green_mask) >> 8) << 8 | (p & img->blue_mask));
        }
    XDestroyImage(img);
    return s;
}

// The screen once the window's size and picture stand still (at most 20 seconds).
Seen settled(Display *d, Window w) {
    Seen last;
    int still = 0;
    for (int i = 0; i < 100 && still < 3; ++i) {
        usleep(200000);
        XSync(d, False);
        Seen now = seen(d, w);
        still = now.w == last.w && now.h == last.h && now.frame_h == last.frame_h && now.px == last.px ? still + 1 : 0;
        last = std::move(now);
    }
    return last;
}

// The rows of the lowest 30 of the screen's picture of the window that hold the footer's green.
int footer_rows(const Seen &s) {
    int rows = 0;
    for (int y = std::max(s.h - 30, 0); y < s.h; ++y) {
        bool green = false;
        for (int x = 0; x < s.w && !green; ++x) {
            const unsigned p = s.px[std::size_t(y) * std::size_t(s.w) + std::size_t(x)];
            const int r = int(p >> 16 & 255u), g = int(p >> 8 & 255u), b = int(p & 255u);
            green = g > r + 25 && g > b + 25;
        }
        rows += green;
    }
    return rows;
}
#endif

}  // namespace

TEST(ViewerResize, TheSketchFollowsTheWindowsSizeWithAWindowManagerRunning) {
#ifndef HAVE_XLIB
    WINDOW_TEST_SKIP() << "no X11 headers: the window test cannot talk to an X server";
#else
    Managed_Display m;
    if (!m.start()) return;
    Display *d = m.d;
    const std::string &display = m.display;

    // the viewer on the two-sided example K002, at 640 x 480 in the screen's upper left corner
    Environment e;
    const std::string config = test_support::make_temp_dir("viewer config");
    std::filesystem::create_directories(config + "/sketchview_181");
    write_text(config + "/sketchview_181/window", "640 480 0 0\n");
    const std::string file = e.temp + "/K1_01.tmp";
    write_bracket_file(file, {}, kTwoSidedExample);
    std::map<std::string, std::optional<std::string>> vars = env_of(e);
    vars["DISPLAY"] = display;
    vars["PLAT_MODE"] = "fltk";
    vars["XDG_CONFIG_HOME"] = config;
    std::vector<std::string> entries;
    for (char **env = environ; *env; ++env) {
        const std::string entry = *env, name = entry.substr(0, entry.find('='));
        if (!vars.count(name) && name != "PLAT_SCREEN" && name != "PLAT_BESIDE") entries.push_back(entry);
    }
    for (const auto &[k, v] : vars)
        if (v) entries.push_back(k + "=" + *v);
    std::vector<char *> envp;
    for (std::string &s : entries) envp.push_back(s.data());
    envp.push_back(nullptr);
    std::string exe = std::string(BRACKET_BINARY_DIR) + "/sketchview_181", file_arg = file,
                title = "Skizze~Position~1:~Konsole";
    char *argv[] = {exe.data(), file_arg.data(), title.data(), nullptr};
    pid_t viewer = 0;
    ASSERT_EQ(posix_spawn(&viewer, exe.c_str(), nullptr, nullptr, argv, envp.data()), 0);
    Child_Stopper stop_viewer{viewer};
    Window w = 0;
    for (int i = 0; i < 600 && !w; ++i) {
        w = xvfb_support::titled_window(d, DefaultRootWindow(d), "Skizze Position 1: Konsole");
        if (!w) usleep(50000);
    }
    ASSERT_NE(w, 0u) << "no viewer window came up";
    // in the screen's upper left corner, where the largest size stays on the screen
    XMoveWindow(d, w, 0, 0);
    XSync(d, False);
    settled(d, w);

    // larger, smaller, and flatter than the window's least height (320 pixels)
    struct Case {
        int w, h;    // asked for
        int seen_h;  // the window's height then
    };
    std::vector<std::string> shots;
    for (const Case c : {Case{1000, 700, 700}, Case{500, 400, 400}, Case{1000, 240, 320}}) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
        XResizeWindow(d, w, unsigned(c.w), unsigned(c.h));
        XSync(d, False);
        const Seen s = settled(d, w);
        ASSERT_EQ(s.w, c.w);
        ASSERT_EQ(s.h, c.seen_h);
        const std::string shot = testing::TempDir() + "viewer_resize_" + std::to_string(c.w) + "x" +
                                 std::to_string(c.h) + "_" + std::to_string(getpid()) + ".png";
        xvfb_support::screenshot(d, DefaultRootWindow(d), 1280, 1024, shot);
        shots.push_back(shot);
        EXPECT_GE(s.frame_h, s.h) << shot << ": the frame hides the window's lower part";
        EXPECT_GE(s.frame_w, s.w) << shot << ": the frame hides the window's right part";
        EXPECT_GT(footer_rows(s), 3) << shot << ": the footer line at the window's bottom is not on the screen";

        // the headless viewer's picture of the same record at the window's size
        const std::string again = e.temp + "/K2_01.tmp", reference = e.temp + "/headless.png";
        write_bracket_file(again, {}, kTwoSidedExample);
        auto env = env_of(e);
        env["PLAT_SCREEN"] = std::to_string(s.w) + "x" + std::to_string(s.h);
        ASSERT_EQ(run_viewer("sketchview_181", {again, "T"}, "snap " + reference + "\nclose\n", env).status, 0);
        int rw = 0, rh = 0;
        const std::vector<unsigned> headless = read_png(reference, rw, rh);
        ASSERT_EQ(rw, s.w);
        ASSERT_EQ(rh, s.h);
        EXPECT_LE(differing(s.px, headless), s.w * s.h / 200)
            << shot << ": the screen shows another picture than the viewer draws for its size (" << reference << ")";
    }
    write_text(file, " 9999\n");
    EXPECT_EQ(xvfb_support::wait_child(viewer, 20), 0);
    stop_viewer.pid = -1;
    // the screenshots stay where a check failed, or with KEEP_SNAPSHOT
    if (!HasFailure() && !std::getenv("KEEP_SNAPSHOT"))
        for (const std::string &f : shots) std::remove(f.c_str());
#endif
}

}  // namespace BRACKET_TEST_FILE_ID
