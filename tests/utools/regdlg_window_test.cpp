// The two-page register dialog in a real FLTK window under Xvfb: a child process runs the
// dialog on a private display, clicks reach it through the X server (second register member,
// the page, OK), a screenshot of the second page is read back from the X server and checked.
// Skipped where no Xvfb, X11 headers or FLTK are available; the Xvfb started here is stopped.
#include "plat_script.h"
#include "regdlg_demo.h"
#include "svarea.h"
#include "vexowin_env.h"

#include <gtest/gtest.h>

#include <cairo.h>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#if __has_include(<X11/Xlib.h>)
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#define HAVE_XLIB 1
#endif

namespace {

// Must agree with the PLAT_SCREEN value that run_window_dialog sets: the screenshot asks for
// exactly this area, and XGetImage fails when the area reaches beyond the window.
constexpr int kW = 800, kH = 600;

// Tries the PATH entries from left to right and returns the first executable match, or an empty
// string. With "/a:/b" the colon at 2 gives "/a/" plus the name, then start 3 and end 5 give "/b/"
// plus the name, and start 6 ends the loop.
std::string find_in_path(const char *name) {
    const char *path = std::getenv("PATH");
    std::string p = path ? path : "/usr/bin:/bin";
    std::size_t start = 0;
    while (start <= p.size()) {
        std::size_t end = p.find(':', start);
        if (end == std::string::npos) end = p.size();
        std::string candidate = p.substr(start, end - start) + "/" + name;
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
        start = end + 1;
    }
    return {};
}

// Polls every 50 ms, so 30 seconds are 600 polls. A child ended by a signal yields 200, a timeout
// 201 after the kill; both lie above the codes the children here exit with. The child is reaped on
// each of these paths.
int wait_child(pid_t pid, int seconds) {
    for (int i = 0; i < seconds * 20; ++i) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 200;
        usleep(50000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return 201;
}

// Owns the server process. A positive pid means a child not yet reaped; start sets it back to -1
// after reaping, so the destructor cannot signal a process that later got the same number.
struct Xvfb {
    pid_t pid = -1;
    int display = -1;
    ~Xvfb() {
        if (pid > 0) {
            kill(pid, SIGTERM);
            wait_child(pid, 5);
        }
    }
    // A display number of its own (derived from the process id, tried again on a clash): other
    // test runs on the same machine may hold the usual low numbers.
    bool start(const std::string &exe) {
        for (int attempt = 0; attempt < 6; ++attempt) {
            // Gives 100 to 899. Process id 1234: 8638 % 800 = 638, so display 738; the second
            // attempt adds 131 and tries 869.
            int n = 100 + (int)((getpid() * 7 + attempt * 131) % 800);
            std::string name = ":" + std::to_string(n);
            pid = fork();
            if (pid == 0) {
                int null = open("/dev/null", O_WRONLY);
                if (null >= 0) dup2(null, 2), dup2(null, 1);
                execl(exe.c_str(), "Xvfb", name.c_str(), "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-noreset",
                      static_cast<char *>(nullptr));
                // Reached only when execl fails. The forked copy must end here, or it would go on
                // running the test beside its parent.
                _exit(127);
            }
            if (pid < 0) return false;
            for (int i = 0; i < 60; ++i) {
                usleep(50000);
                int status = 0;
                // Checked before the probe, because a connection would also succeed to a foreign
                // server that already holds this number.
                if (waitpid(pid, &status, WNOHANG) == pid) {  // it could not take the display
                    pid = -1;
                    break;
                }
#ifdef HAVE_XLIB
                if (Display *probe = XOpenDisplay(name.c_str())) {
                    XCloseDisplay(probe);
                    display = n;
                    return true;
                }
#endif
            }
            // Still running but not reachable after 60 polls, about 3 seconds: it is stopped
            // before pid is overwritten by the next fork.
            if (pid > 0) {
                kill(pid, SIGTERM);
                wait_child(pid, 5);
                pid = -1;
            }
        }
        return false;
    }
};

#ifdef HAVE_XLIB
// The hook after_edit is handed only the page number, so its connection, window and results live
// here. They are filled in the forked child; the parent's copies keep their initial values.
Display *g_display = nullptr;
Window g_window = 0;
std::string g_shot;
int g_passes = 0;
bool g_shot_ok = false;
int g_x0 = 0, g_y0 = 0;  // the sheet's corner on the screen

void send_click(int x, int y) {
    for (int type : {ButtonPress, ButtonRelease}) {
        XEvent ev;
        std::memset(&ev, 0, sizeof ev);
        ev.type = type;
        ev.xbutton.display = g_display;
        ev.xbutton.window = g_window;
        ev.xbutton.root = DefaultRootWindow(g_display);
        ev.xbutton.x = x, ev.xbutton.y = y;
        ev.xbutton.x_root = x, ev.xbutton.y_root = y;
        ev.xbutton.button = Button1;
        // X reports the button state from just before the event: nothing held at the press, button
        // 1 held at the release.
        ev.xbutton.state = type == ButtonRelease ? Button1Mask : 0;
        ev.xbutton.same_screen = True;
        XSendEvent(g_display, g_window, True, type == ButtonPress ? ButtonPressMask : ButtonReleaseMask, &ev);
    }
    // Xlib buffers requests; without the flush the click could stay in this process while the
    // dialog waits for it.
    XFlush(g_display);
}

bool screenshot(const std::string &path) {
    XImage *img = XGetImage(g_display, g_window, 0, 0, kW, kH, AllPlanes, ZPixmap);
    if (!img) return false;
    cairo_surface_t *s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kW, kH);
    unsigned char *data = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            unsigned long p = XGetPixel(img, x, y);
            // The shifts expect eight bits per channel with red on top, as on the 24-bit screen
            // started above: 0xC80000 gives r = 200, g = 0, b = 0.
            unsigned r = (p & img->red_mask) >> 16, g = (p & img->green_mask) >> 8, b = p & img->blue_mask;
            reinterpret_cast<uint32_t *>(data + y * stride)[x] = r << 16 | g << 8 | b;
        }
    // Cairo has to be told that the pixels were written behind its back.
    cairo_surface_mark_dirty(s);
    bool ok = cairo_surface_write_to_png(s, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(s);
    XDestroyImage(img);
    return ok;
}

// Pass 1 sends the click on the second register member, pass 2 (page 1 selected) a click into
// the page, which starts pass 3 with page 1 on the screen: the screenshot is taken and OK clicked.
void after_edit(int page) {
    ++g_passes;
    RegDlg_Get_Sheet_Origin(&g_x0, &g_y0);
    if (g_passes == 1) send_click(g_x0 + kRegDemoTab2X, g_y0 + kRegDemoTab2Y);
    if (g_passes == 2) send_click(g_x0 + kRegDemoPageX, g_y0 + kRegDemoPageY + 40);
    if (g_passes == 3) {
        // On any other page no screenshot is taken and g_shot_ok stays false, but OK is still
        // clicked so that the dialog can end.
        if (page == 1) {
            pxFlsh();
            // This waits only for requests on the test's own connection; the pause after it gives
            // the window's drawing time to arrive.
            XSync(g_display, False);
            usleep(100000);
            g_shot_ok = screenshot(g_shot);
        }
        send_click(g_x0 + kRegDemoOkX, g_y0 + kRegDemoOkY);
    }
}

int run_window_dialog(int display, const std::string &shot) {
    std::string name = ":" + std::to_string(display);
    // The environment has to be set before Init_Grafik_Mode.
    setenv("DISPLAY", name.c_str(), 1);
    setenv("PLAT_MODE", "fltk", 1);
    setenv("PLAT_SCREEN", "800x600", 1);
    for (int i = 0; i < 100; ++i) {
        if (Display *probe = XOpenDisplay(name.c_str())) {
            XCloseDisplay(probe);
            break;
        }
        usleep(50000);
    }
    Init_Grafik_Mode();
    if (std::strcmp(plat::current_mode(), "fltk") != 0) return 10;
    NXESetFrameTitle("Position 1: Konsole");
    SvArea_Close_All();
    g_window = plat::fltk_native_window();
    g_display = XOpenDisplay(name.c_str());
    if (!g_window || !g_display) return 11;
    g_shot = shot;
    RegDemo_Record rec;
    g_regdemo = &rec;
    RegDemo demo;
    demo.d.after_edit = after_edit;
    int r = RegDlg_Run_Register(&demo.d, 2, demo.pages);
    if (r != 1) return 12;
    if (demo.d.last_page != 1) return 13;
    if (!g_shot_ok) return 14;
    if (rec.stress != 30000.0) return 15;
    // The sheet's corner is known only in this process, so it travels to the parent in a small
    // file beside the screenshot.
    std::FILE *f = std::fopen((shot + ".origin").c_str(), "w");
    if (!f) return 16;
    std::fprintf(f, "%d %d\n", g_x0, g_y0);
    std::fclose(f);
    XCloseDisplay(g_display);
    Exit_Grafik_Mode();
    return 0;
}
#endif

TEST(RegDlgWindow, DialogInARealWindowUnderXvfb) {
#ifndef HAVE_XLIB
    GTEST_SKIP() << "no X11 headers: the window test cannot talk to an X server";
#else
    if (!plat::fltk_available()) GTEST_SKIP() << "built without FLTK: there is no interactive window to test";
    std::string exe = find_in_path("Xvfb");
    if (exe.empty()) GTEST_SKIP() << "Xvfb is not installed (scripts/setup.sh installs it): window test skipped";
    Xvfb x;
    if (!x.start(exe)) GTEST_SKIP() << "Xvfb could not open a display here: window test skipped";

    std::string shot = testing::TempDir() + "regdlg_window_" + std::to_string(getpid()) + ".png";
    // Output still buffered at the fork would exist in both processes and could be printed twice.
    std::fflush(nullptr);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        int code = 99;
        try {
            code = run_window_dialog(x.display, shot);
        } catch (...) {
            code = 98;
        }
        // Leaves without running destructors: ~Xvfb in the child would stop the server that the
        // parent owns.
        _exit(code);
    }
    int code = wait_child(child, 30);
    ASSERT_EQ(code, 0) << "window child failed (10 no window mode, 11 no X window, 12 dialog not confirmed, 13 "
                          "second page not selected, 14 no screenshot, 15 value not handed back, 16 no origin file, 201 timeout)";

    cairo_surface_t *s = cairo_image_surface_create_from_png(shot.c_str());
    ASSERT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS);
    cairo_surface_flush(s);
    const unsigned char *data = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    // The top byte of an RGB24 pixel is unused and is masked off before comparing.
    auto px = [&](int xx, int yy) { return reinterpret_cast<const uint32_t *>(data + yy * stride)[xx] & 0xFFFFFFu; };
    int x0 = 0, y0 = 0;
    std::FILE *f = std::fopen((shot + ".origin").c_str(), "r");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(std::fscanf(f, "%d %d", &x0, &y0), 2);
    std::fclose(f);
    std::remove((shot + ".origin").c_str());
    EXPECT_EQ(px(x0 + kRegDemoBoxX, y0 + kRegDemoBoxY), 0xC80000u);      // the red box of the second page
    EXPECT_EQ(px(x0 + kRegDemoTitleX, y0 + kRegDemoTitleY), 0x005493u);  // the sheet's title bar
    EXPECT_EQ(px(x0 + kRegDemoPageX, y0 + kRegDemoPageY), 0xFFFBF0u);    // the page's background
    cairo_surface_destroy(s);
    if (!std::getenv("KEEP_SNAPSHOT")) std::remove(shot.c_str());
#endif
}

} // namespace
