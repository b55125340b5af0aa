// The built viewer in a real FLTK window on a private Xvfb display: where its window opens. Started
// beside another program's window (PLAT_BESIDE, as the bracket program starts it) it stands right
// of that window where the screen has room, else in the screen's lower right corner, at its own
// size whatever screen size that program was given; a place the user left it at the last end
// (kept with its size) comes first, and with a window manager it comes back there, not a border's
// width lower right at every start. Skipped where no Xvfb, X11 headers (or evilwm for the manager's
// case) or FLTK are available; Xvfb, the manager and the viewer are always stopped again.
#include "viewer_test_util.h"

#include "plat_script.h"
#include "xvfb_support.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <spawn.h>
#include <sys/wait.h>

#if __has_include(<X11/Xlib.h>)
#include <X11/Xlib.h>
#define HAVE_XLIB 1
#endif

namespace BRACKET_TEST_FILE_ID {

using namespace viewer_test;

namespace {

#ifdef HAVE_XLIB
int ignore_x_error(Display *, XErrorEvent *) { return 0; }

struct Place {
    int x = -1, y = -1, w = 0, h = 0;
};

// Runs the viewer on its own display with the given extra environment until its window is mapped;
// its place on the screen then. The viewer is ended again by the end word in its data file.
Place viewer_place(const std::string &display, const Environment &e, const std::string &config,
                   const std::map<std::string, std::optional<std::string>> &extra, int *status) {
    Place p;
    const std::string file = e.temp + "/K1_01.tmp";
    write_bracket_file(file);
    std::map<std::string, std::optional<std::string>> vars = env_of(e);
    vars["DISPLAY"] = display;
    vars["PLAT_MODE"] = "fltk";
    vars["XDG_CONFIG_HOME"] = config;
    for (const auto &[k, v] : extra) vars[k] = v;
    std::vector<std::string> entries;
    for (char **env = environ; *env; ++env) {
        std::string entry = *env;
        const std::string name = entry.substr(0, entry.find('='));
        if (!vars.count(name) && name != "PLAT_SCREEN" && name != "PLAT_BESIDE") entries.push_back(entry);
    }
    for (const auto &[k, v] : vars)
        if (v) entries.push_back(k + "=" + *v);
    std::vector<char *> envp;
    for (std::string &s : entries) envp.push_back(s.data());
    envp.push_back(nullptr);
    std::string exe = std::string(BRACKET_BINARY_DIR) + "/sketchview_181", title = "Position~1:~Konsole";
    std::string file_arg = file;
    char *argv[] = {exe.data(), file_arg.data(), title.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, exe.c_str(), nullptr, nullptr, argv, envp.data()) != 0) return p;
    XSetErrorHandler(ignore_x_error);
    Display *d = nullptr;
    for (int i = 0; i < 100 && !d; ++i)
        if (!(d = XOpenDisplay(display.c_str()))) usleep(50000);
    for (int i = 0; d && i < 200 && p.w == 0; ++i) {
        usleep(50000);
        Window root = DefaultRootWindow(d), parent, *children = nullptr;
        unsigned n = 0;
        if (!XQueryTree(d, root, &root, &parent, &children, &n)) continue;
        for (unsigned k = 0; k < n; ++k) {
            XWindowAttributes a;
            if (!XGetWindowAttributes(d, children[k], &a) || a.map_state != IsViewable) continue;
            Window child;
            XTranslateCoordinates(d, children[k], root, 0, 0, &p.x, &p.y, &child);
            p.w = a.width, p.h = a.height;
        }
        if (children) XFree(children);
    }
    if (d) XCloseDisplay(d);
    usleep(300000);
    write_text(file, " 9999\n");
    *status = xvfb_support::wait_child(pid, 10);
    return p;
}
#endif

} // namespace

TEST(ViewerPlace, BesideTheProgramWindowOrWhereTheUserLeftIt) {
#ifndef HAVE_XLIB
    WINDOW_TEST_SKIP() << "no X11 headers: the window test cannot talk to an X server";
#else
    if (!plat::fltk_available()) WINDOW_TEST_SKIP() << "built without FLTK: there is no window to test";
    const std::string exe = xvfb_support::find_in_path("Xvfb");
    if (exe.empty()) WINDOW_TEST_SKIP() << "Xvfb is not installed: window test skipped";
    xvfb_support::Xvfb x;
    if (!x.start(exe, "1280x1024x24")) WINDOW_TEST_SKIP() << "Xvfb could not open a display here: window test skipped";
    const std::string display = ":" + std::to_string(x.display);
    Environment e;
    const std::string config = test_support::make_temp_dir("viewer config");
    int status = -1;

    // room right of a program window 700 pixels wide: the viewer stands there, a third of the
    // screen wide and half as high
    Place beside = viewer_place(display, e, config, {{"PLAT_BESIDE", "0 0 700 1000"}}, &status);
    // (the window library may keep a few pixels for a border or a title bar)
    EXPECT_EQ(status, 0);
    EXPECT_NEAR(beside.x, 700, 2) << "not right of the program window";
    EXPECT_NEAR(beside.y, 0, 30);
    EXPECT_EQ(beside.w, 1280 / 3);
    EXPECT_EQ(beside.h, 1024 / 2);
    // its end kept its size and place for the next start
    std::ifstream kept(config + "/sketchview_181/window");
    int w = 0, h = 0, kx = -1, ky = -1;
    kept >> w >> h >> kx >> ky;
    EXPECT_EQ(w, beside.w);
    EXPECT_NEAR(kx, beside.x, 2);
    std::filesystem::remove_all(config + "/sketchview_181");

    // a program window over the whole screen: the lower right corner, never its middle, at the
    // least size, so that it covers no more of the program's window than it must
    Place corner = viewer_place(display, e, config, {{"PLAT_BESIDE", "0 0 1270 1000"}}, &status);
    EXPECT_NEAR(corner.x + corner.w, 1280, 2);
    EXPECT_NEAR(corner.y + corner.h, 1024, 2);
    EXPECT_EQ(corner.w, 380);
    EXPECT_EQ(corner.h, 320);

    // the bracket's window of 1024 x 768 on this screen: no room for a third of the screen's width
    // beside it, nor for half its height below; the viewer covers only the window's lower right
    // 124 x 64 pixels (at the screen's third by half, 426 x 512, it covered 170 x 256 of the page)
    std::filesystem::remove_all(config + "/sketchview_181");
    Place small = viewer_place(display, e, config, {{"PLAT_BESIDE", "0 0 1024 768"}}, &status);
    EXPECT_EQ(small.w, 380);
    EXPECT_EQ(small.h, 320);
    EXPECT_NEAR(small.x, 1280 - 380, 2);
    EXPECT_NEAR(small.y, 1024 - 320, 30);

    // a program window with room below it: the viewer stands there, right-aligned
    std::filesystem::remove_all(config + "/sketchview_181");
    Place below = viewer_place(display, e, config, {{"PLAT_BESIDE", "0 0 1200 400"}}, &status);
    const int third = 1280 / 3;
    EXPECT_EQ(below.w, third);
    EXPECT_NEAR(below.x, 1280 - third, 2);
    EXPECT_NEAR(below.y, 400, 30) << "not below the program window";

    // where the user left it last time comes first
    std::filesystem::remove_all(config + "/sketchview_181");
    std::filesystem::create_directories(config + "/sketchview_181");
    write_text(config + "/sketchview_181/window", "500 400 30 40\n");
    Place left = viewer_place(display, e, config, {{"PLAT_BESIDE", "0 0 700 1000"}}, &status);
    EXPECT_NEAR(left.x, 30, 2);
    EXPECT_NEAR(left.y, 40, 30);
    EXPECT_EQ(left.w, 500);
    EXPECT_EQ(left.h, 400);

    // the screen size given to the program beside it (PLAT_SCREEN, which the viewer inherits) is
    // that program's: the viewer keeps its own size (above its least size, 380 x 320), and stands
    // right of the program's window
    write_text(config + "/sketchview_181/window", "400 340\n");
    Place own =
        viewer_place(display, e, config, {{"PLAT_BESIDE", "0 0 700 1000"}, {"PLAT_SCREEN", "1024x768"}}, &status);
    EXPECT_EQ(own.w, 400) << "the viewer took the program's screen size";
    EXPECT_EQ(own.h, 340) << "the viewer took the program's screen size";
    EXPECT_NEAR(own.x, 700, 2) << "not right of the program window";
#endif
}

// A window manager (evilwm) puts the viewer into a frame with a border: the place kept at its end
// is the frame's, so that the window opens where it stood, start after start (the window's own
// place is the border's width lower right of the frame's, and was kept, so that it crept).
TEST(ViewerPlace, AWindowManagersBorderDoesNotMoveTheKeptPlace) {
#ifndef HAVE_XLIB
    WINDOW_TEST_SKIP() << "no X11 headers: the window test cannot talk to an X server";
#else
    Managed_Display m;
    if (!m.start()) return;
    const std::string &display = m.display;

    Environment e;
    const std::string config = test_support::make_temp_dir("viewer config");
    std::filesystem::create_directories(config + "/sketchview_181");
    write_text(config + "/sketchview_181/window", "500 380 770 630\n");
    Place first;
    for (int start = 1; start <= 3; ++start) {
        SCOPED_TRACE("start " + std::to_string(start));
        int status = -1;
        const Place p = viewer_place(display, e, config, {{"PLAT_BESIDE", "0 0 700 1000"}}, &status);
        EXPECT_EQ(status, 0);
        EXPECT_EQ(p.w, 500);
        if (start == 1) first = p;
        EXPECT_EQ(p.x, first.x) << "the window moved from where it stood";
        EXPECT_EQ(p.y, first.y) << "the window moved from where it stood";
        std::ifstream kept(config + "/sketchview_181/window");
        int w = 0, h = 0, kx = -1, ky = -1;
        kept >> w >> h >> kx >> ky;
        EXPECT_EQ(kx, 770) << "the kept place moved";
        EXPECT_EQ(ky, 630) << "the kept place moved";
    }
    EXPECT_NEAR(first.x, 770, 2);
    EXPECT_NEAR(first.y, 630, 30);
#endif
}

}  // namespace BRACKET_TEST_FILE_ID
