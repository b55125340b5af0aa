// The demo page in a real FLTK window under Xvfb: a child process opens the window on a private
// Xvfb display, a click is sent through the X server, the page handler toggles the check box,
// and a screenshot is read back from the X server. Skipped where no Xvfb or FLTK is available;
// the Xvfb started here is always stopped again.
#include "demo_page.h"
#include "plat_script.h"
#include "vexowin_env.h"

#include <gtest/gtest.h>

#include <cairo.h>
#include <csignal>
#include <fcntl.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#if __has_include(<X11/Xlib.h>)
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#define HAVE_XLIB 1
#endif

namespace {

constexpr int kW = 640, kH = 480;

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

// Waits for a child until the deadline; kills it when it is still running.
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

struct Xvfb {
    pid_t pid = -1;
    int display = -1;
    int pipe_read = -1;  // kept open: the server may announce its display again
    ~Xvfb() {
        if (pipe_read >= 0) close(pipe_read);
        if (pid > 0) {
            kill(pid, SIGTERM);
            if (wait_child(pid, 5) == 201) std::fprintf(stderr, "Xvfb had to be killed\n");
        }
    }
    bool start(const std::string &exe) {
        int fds[2];
        if (pipe(fds) != 0) return false;
        pid = fork();
        if (pid == 0) {
            close(fds[0]);
            int null = open(std::getenv("XVFB_LOG") ? std::getenv("XVFB_LOG") : "/dev/null", O_WRONLY | O_CREAT | O_APPEND, 0644);
            if (null >= 0) dup2(null, 2);
            std::string fd = std::to_string(fds[1]);
            execl(exe.c_str(), "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "800x600x24", "-nolisten", "tcp",
                  "-noreset", static_cast<char *>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        if (pid < 0) {
            close(fds[0]);
            return false;
        }
        pollfd p{fds[0], POLLIN, 0};
        char buf[32] = {0};
        if (poll(&p, 1, 10000) == 1 && read(fds[0], buf, sizeof buf - 1) > 0) display = std::atoi(buf);
        pipe_read = fds[0];
        return display >= 0 && buf[0];
    }
};

#ifdef HAVE_XLIB
void send_button(Display *d, Window w, int type, int x, int y) {
    XEvent ev;
    std::memset(&ev, 0, sizeof ev);
    ev.type = type;
    ev.xbutton.display = d;
    ev.xbutton.window = w;
    ev.xbutton.root = DefaultRootWindow(d);
    ev.xbutton.x = x, ev.xbutton.y = y;
    ev.xbutton.x_root = x, ev.xbutton.y_root = y;
    ev.xbutton.button = Button1;
    ev.xbutton.state = type == ButtonRelease ? Button1Mask : 0;
    ev.xbutton.same_screen = True;
    XSendEvent(d, w, True, type == ButtonPress ? ButtonPressMask : ButtonReleaseMask, &ev);
    XFlush(d);
}

// Reads the window's pixels back from the X server and writes them as PNG.
bool screenshot(Display *d, Window w, const std::string &path) {
    XImage *img = XGetImage(d, w, 0, 0, kW, kH, AllPlanes, ZPixmap);
    if (!img) return false;
    cairo_surface_t *s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kW, kH);
    unsigned char *data = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            unsigned long p = XGetPixel(img, x, y);
            unsigned r = (p & img->red_mask) >> 16, g = (p & img->green_mask) >> 8, b = p & img->blue_mask;
            reinterpret_cast<uint32_t *>(data + y * stride)[x] = r << 16 | g << 8 | b;
        }
    cairo_surface_mark_dirty(s);
    bool ok = cairo_surface_write_to_png(s, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(s);
    XDestroyImage(img);
    return ok;
}

// The child: window, click through the X server, page handler, screenshot. Exit code 0 = fine.
int run_window_page(int display, const std::string &shot) {
    std::string name = ":" + std::to_string(display);
    setenv("DISPLAY", name.c_str(), 1);
    setenv("PLAT_MODE", "fltk", 1);
    setenv("PLAT_SCREEN", "640x480", 1);
    // the display may take a moment to accept connections after it announced itself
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
    Demo_Page page = demo_open(kW, kH);
    Demo_Record rec;
    demo_build(page, rec);
    Window win = plat::fltk_native_window();
    Display *d = XOpenDisplay(name.c_str());
    if (!win || !d) return 11;
    XSync(d, False);
    int bx = kDemoLeft + 45, by = kDemoTop + 106;  // the check box's label
    send_button(d, win, ButtonPress, bx, by);
    send_button(d, win, ButtonRelease, bx, by);
    if (Edit_Prop_Sheet() != 100) return 12;
    if (!SvArea_Handle_Event(page.area)) return 13;
    demo_build(page, rec);
    if (rec.check != 1) return 14;
    pxFlsh();
    XSync(d, False);
    usleep(100000);
    if (!screenshot(d, win, shot)) return 15;
    XCloseDisplay(d);
    Exit_Grafik_Mode();
    return 0;
}
#endif

TEST(PageWindow, ClickInARealWindowUnderXvfb) {
#ifndef HAVE_XLIB
    GTEST_SKIP() << "no X11 headers: the window test cannot talk to an X server";
#else
    if (!plat::fltk_available()) GTEST_SKIP() << "built without FLTK: there is no interactive window to test";
    std::string exe = find_in_path("Xvfb");
    if (exe.empty()) GTEST_SKIP() << "Xvfb is not installed (scripts/setup.sh installs it): window test skipped";
    Xvfb x;
    if (!x.start(exe)) GTEST_SKIP() << "Xvfb could not open a display here: window test skipped";

    std::string shot = testing::TempDir() + "page_window_" + std::to_string(getpid()) + ".png";
    std::fflush(nullptr);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        int code = 99;
        try {
            code = run_window_page(x.display, shot);
        } catch (...) {
            code = 98;
        }
        _exit(code);
    }
    int code = wait_child(child, 30);
    ASSERT_EQ(code, 0) << "window child failed (10 no window mode, 11 no X window, 12 click did not reach the "
                          "sheet, 13 no change, 14 check box not set, 15 no screenshot, 201 timeout)";

    cairo_surface_t *s = cairo_image_surface_create_from_png(shot.c_str());
    ASSERT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS);
    cairo_surface_flush(s);
    const unsigned char *data = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    auto px = [&](int xx, int yy) { return reinterpret_cast<const uint32_t *>(data + yy * stride)[xx] & 0xFFFFFFu; };
    EXPECT_EQ(px(kDemoLeft + 40, kDemoTop + 195), 0xC80000u);  // the red rectangle of the page
    int dark = 0, box_x = kDemoLeft + 20, box_y = kDemoTop + 100;
    for (int yy = box_y + 2; yy <= box_y + 10; ++yy)
        for (int xx = box_x + 2; xx <= box_x + 10; ++xx) dark += (px(xx, yy) & 0xFF) < 0x40;
    EXPECT_GT(dark, 5);  // the tick shows in the window
    cairo_surface_destroy(s);
    if (!std::getenv("KEEP_SNAPSHOT")) std::remove(shot.c_str());
#endif
}

} // namespace
