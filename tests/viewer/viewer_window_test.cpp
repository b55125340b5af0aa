// The viewer as a real window under Xvfb, started by the bracket program: the interactive
// bracket on the two-sided example K002 with the separate window switched on starts sketchview_181 from EXEC as
// a child process; the viewer's window (found by its title and size) shows what the headless
// viewer draws for the same record and what the committed golden picture holds, follows a changed
// data file, and ends with status 0 on the " 9999" line. Skipped with a message where Xvfb, the
// X11 headers or FLTK are missing; Xvfb, bracket and the viewer are always stopped again.
#include "viewer_test_util.h"

#include "plat_script.h"
#include "xvfb_support.h"
#include "temp_dir.h"

#ifdef HAVE_XLIB
#include <X11/Xatom.h>
#endif

#include <gtest/gtest.h>

#include <cairo.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

using namespace viewer_test;

namespace {

constexpr int kW = 640, kH = 480;

// The pixels of a PNG as 0xRRGGBB (empty when it cannot be read or has another size).
std::vector<unsigned> read_png(const std::string &path, int w, int h) {
    int pw = 0, ph = 0;
    std::vector<unsigned> px = viewer_test::read_png(path, pw, ph);
    return pw == w && ph == h ? px : std::vector<unsigned>{};
}

// Writes a data file whole, as the bracket program does: a temporary name, then the rename.
void replace_file(const std::string &path, const std::function<void(const std::string &)> &writer) {
    const std::string tmp = path.substr(0, path.rfind('/')) + "/.bracket-test";
    writer(tmp);
    std::filesystem::rename(tmp, path);
}

bool process_gone(int pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) return true;
    const std::size_t close = line.rfind(')');
    return close != std::string::npos && close + 2 < line.size() && line[close + 2] == 'Z';
}

std::vector<std::string> read_lines(const std::string &path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
}

#ifdef HAVE_XLIB
// The window's title (WM_NAME of any text type; FLTK sets it as UTF-8).
std::string title_of(Display *d, Window w) {
    Atom type;
    int format = 0;
    unsigned long n = 0, left = 0;
    unsigned char *data = nullptr;
    std::string title;
    if (XGetWindowProperty(d, w, XA_WM_NAME, 0, 1024, False, AnyPropertyType, &type, &format, &n, &left, &data) ==
            Success &&
        data && format == 8)
        title.assign(reinterpret_cast<const char *>(data), n);
    if (data) XFree(data);
    return title;
}

// The mapped top-level window with this title and width, or 0.
Window find_titled(Display *d, const std::string &title, int width) {
    Window root = DefaultRootWindow(d), parent, *children = nullptr;
    unsigned n = 0;
    Window found = 0;
    if (!XQueryTree(d, root, &root, &parent, &children, &n)) return 0;
    for (unsigned i = 0; i < n && !found; ++i) {
        XWindowAttributes a;
        if (XGetWindowAttributes(d, children[i], &a) && a.map_state == IsViewable && a.width == width &&
            title_of(d, children[i]) == title)
            found = children[i];
    }
    if (children) XFree(children);
    return found;
}

// The window's pixels as 0xRRGGBB (written as PNG when a path is given).
std::vector<unsigned> grab(Display *d, Window w, const std::string &path = {}) {
    std::vector<unsigned> px;
    XImage *img = XGetImage(d, w, 0, 0, kW, kH, AllPlanes, ZPixmap);
    if (!img) return px;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const unsigned long p = XGetPixel(img, x, y);
            px.push_back(static_cast<unsigned>(((p & img->red_mask) >> 16) << 16 | ((p & img->green_mask) >> 8) << 8 |
                                               (p & img->blue_mask)));
        }
    XDestroyImage(img);
    if (!path.empty()) xvfb_support::screenshot(d, w, kW, kH, path);
    return px;
}

// Grabs the window until the picture passes the test (at most 30 seconds: the programs start
// slowly under the sanitizers on a busy machine); the last picture either way.
std::vector<unsigned> grab_until(Display *d, Window w, const std::function<bool(const std::vector<unsigned> &)> &ok) {
    std::vector<unsigned> now;
    for (int i = 0; i < 300; ++i) {
        XSync(d, False);
        now = grab(d, w);
        if (!now.empty() && ok(now)) break;
        usleep(100000);
    }
    return now;
}
#endif

} // namespace

TEST(ViewerWindow, BracketStartsTheViewerWhichFollowsTheDataFileAndEndsOnTheEndLine) {
#ifndef HAVE_XLIB
    WINDOW_TEST_SKIP() << "no X11 headers: the window test cannot talk to an X server";
#else
    if (!plat::fltk_available()) WINDOW_TEST_SKIP() << "built without FLTK: there is no interactive window to test";
    const std::string xvfb = xvfb_support::find_in_path("Xvfb");
    if (xvfb.empty()) WINDOW_TEST_SKIP() << "Xvfb is not installed (scripts/setup.sh installs it): window test skipped";
    xvfb_support::Xvfb x;
    if (!x.start(xvfb, "1280x1024x24")) WINDOW_TEST_SKIP() << "Xvfb could not open a display here: window test skipped";
    const std::string display = ":" + std::to_string(x.display);

    Environment e;
    std::filesystem::create_symlink(std::string(BRACKET_BINARY_DIR) + "/sketchview", e.exec + "/sketchview_181");
    // the viewer opens at the size it kept the last time: 640 x 480
    const std::string config = test_support::make_temp_dir("config");
    std::filesystem::create_directories(config + "/sketchview_181");
    write_text(config + "/sketchview_181/window", "640 480\n");
    const std::string comp = test_support::make_temp_dir("component");
    // the two-sided example K002 (the left bracket on a bolted end plate)
    auto fixture = [](Konsole_Record *r) { r->separate_window = 1; };
    auto write_example = [&](const std::string &path, const std::function<void(Konsole_Record *)> &change) {
        write_bracket_file(path, change, kTwoSidedExample);
    };
    write_example(comp + "/K002_01.INP", fixture);
    write_text(comp + "/K002_01.TXT", "Position\n12\nKonsole Achse C\n");
    const std::string data_file = comp + "/K002_01.tmp";
    const std::string log = comp + "/events.log";

    // the headless viewer's picture of the same record at the same size
    const std::string reference = comp + "/headless.png";
    {
        const std::string file = e.temp + "/K1_01.tmp";
        write_example(file, fixture);
        auto env = env_of(e);
        env["PLAT_SCREEN"] = "640x480";
        Viewer_Run headless = run_viewer("sketchview_181", {file, "T"}, "snap " + reference + "\nclose\n", env);
        ASSERT_EQ(headless.status, 0);
    }
    const std::vector<unsigned> headless_px = read_png(reference, kW, kH);
    ASSERT_FALSE(headless_px.empty());
    const std::string golden_path = TEST_FIXTURES "/viewer_k002_640x480.png";
    if (const char *u = std::getenv("GOLDEN_UPDATE"); u && std::string(u) == "1")
        std::filesystem::copy_file(reference, golden_path, std::filesystem::copy_options::overwrite_existing);
    const std::vector<unsigned> golden = read_png(golden_path, kW, kH);
    ASSERT_FALSE(golden.empty()) << "golden picture missing";
    EXPECT_LE(differing(headless_px, golden), kW * kH / 200) << "the headless picture no longer matches the golden one";

    // the interactive bracket program, which starts the viewer through the process start
    std::vector<std::string> vars = {"DISPLAY=" + display, "PLAT_MODE=fltk", "EXEC=" + e.exec, "TEMP=" + e.temp,
                                     "DATA=" + e.data, "DRAM=" + e.dram, "XDG_CONFIG_HOME=" + config,
                                     "PLAT_LOG=" + log, "HOME=" + comp, "PATH=/usr/bin:/bin", "TMPDIR=" + e.temp};
    std::vector<char *> envp;
    for (std::string &v : vars) envp.push_back(v.data());
    envp.push_back(nullptr);
    std::string exe = std::string(BRACKET_BINARY_DIR) + "/bracket", base = comp + "/K002", a2 = "0", a3 = "1",
                a4 = "12";
    char *argv[] = {exe.data(), base.data(), a2.data(), a3.data(), a4.data(), nullptr};
    pid_t bracket = 0;
    ASSERT_EQ(posix_spawn(&bracket, exe.c_str(), nullptr, nullptr, argv, envp.data()), 0);
    struct Stop {
        pid_t pid;
        ~Stop() {
            kill(pid, SIGKILL);
            xvfb_support::wait_child(pid, 5);
        }
    } stop_bracket{bracket};

    Display *d = nullptr;
    for (int i = 0; i < 100 && !d; ++i)
        if (!(d = XOpenDisplay(display.c_str()))) usleep(50000);
    ASSERT_NE(d, nullptr);
    Window w = 0;
    for (int i = 0; i < 1200 && !w; ++i) {
        w = find_titled(d, "Skizze Position 12: Konsole Achse C", kW);
        if (!w) usleep(50000);
    }
    ASSERT_NE(w, 0u) << "no viewer window came up";
    int viewer = -1;
    for (const std::string &l : read_lines(log))
        if (l.rfind("SPAWN 2 ", 0) == 0 && l.find("sketchview_181 -> ") != std::string::npos)
            viewer = std::atoi(l.substr(l.rfind(' ') + 1).c_str());
    ASSERT_GT(viewer, 0) << "the bracket program did not start the viewer as a process of its own";

    const std::string shot = test_support::temp_file_path("viewer_window.png");
    const int tolerance = kW * kH / 200;
    const std::vector<unsigned> first =
        grab_until(d, w, [&](const std::vector<unsigned> &px) { return differing(px, headless_px) <= tolerance; });
    grab(d, w, shot);
    EXPECT_LE(differing(first, headless_px), tolerance) << "the window shows another picture than headless: " << shot;

    // a new load-carrier position: the picture changes where the sketch changed
    replace_file(data_file, [&](const std::string &tmp) {
        write_example(tmp, [&](Konsole_Record *r) {
            fixture(r);
            set_carrier(r, 0, false, 0.0);
            r->data.side[0].a += 150.0;
        });
    });
    const std::vector<unsigned> second =
        grab_until(d, w, [&](const std::vector<unsigned> &px) { return differing(px, first) > 100; });
    EXPECT_GT(differing(first, second), 100) << "the changed record did not show";
    EXPECT_FALSE(exists(data_file)) << "the viewer deleted the file it read";

    // the end line: the viewer ends with status 0 and leaves no process behind
    replace_file(data_file, [](const std::string &tmp) { write_text(tmp, " 9999\n"); });
    bool ended = false;
    for (int i = 0; i < 600 && !ended; ++i) {
        usleep(50000);
        for (const std::string &l : read_lines(log)) ended = ended || l == "EXIT 0";
    }
    EXPECT_TRUE(ended) << "the viewer did not end on the end line";
    bool gone = false;
    for (int i = 0; i < 600 && !(gone = process_gone(viewer)); ++i) usleep(50000);
    EXPECT_TRUE(gone) << "the viewer process is still running";
    if (!gone) kill(viewer, SIGKILL);
    XCloseDisplay(d);
#endif
}

}  // namespace BRACKET_TEST_FILE_ID
