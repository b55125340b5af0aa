// Test support for the window tests under Xvfb: finding the server, a private display of its
// own (the server chooses a free number itself and names it once it listens), waiting for child
// processes with a deadline, synthetic clicks and a screenshot read back from the X server.
#pragma once

#include <gtest/gtest.h>  // before the X11 headers, whose macros (None, Bool) clash with it

#include <cairo.h>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#if __has_include(<X11/Xlib.h>)
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#define HAVE_XLIB 1
#endif

namespace xvfb_support {

// Where the window tests must run (scripts/test.sh sets BRACKET_WINDOW_TESTS=required in CI and
// wherever Xvfb is installed), a window test that cannot run fails instead of skipping itself.
inline bool window_tests_required() {
    const char *v = std::getenv("BRACKET_WINDOW_TESTS");
    return v && std::strcmp(v, "required") == 0;
}

// GTEST_SKIP() for a window test that cannot run here, a fatal failure where window tests are
// required; a message streams into either, as into GTEST_SKIP().
#define WINDOW_TEST_SKIP()                                                                                             \
    return ::testing::internal::AssertHelper(                                                                          \
               xvfb_support::window_tests_required() ? ::testing::TestPartResult::kFatalFailure                        \
                                                     : ::testing::TestPartResult::kSkip,                               \
               __FILE__, __LINE__,                                                                                     \
               xvfb_support::window_tests_required() ? "a window test must run here (BRACKET_WINDOW_TESTS)" : "") =    \
               ::testing::Message()

inline std::string find_in_path(const char *name) {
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

// Waits for a child until the deadline; kills it when it is still running. Returns its exit
// status, 200 when it died by a signal, 201 on the timeout.
inline int wait_child(pid_t pid, int seconds) {
    for (int i = 0; i < seconds * 20; ++i) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 200;
        usleep(50000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return 201;
}

// The display number a server started with -displayfd writes into the pipe once it listens (the
// number and a line end); -1 when the server ended without one or none came within the seconds
// given.
inline int read_display_number(int fd, int seconds) {
    std::string text;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (text.find('\n') == std::string::npos) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now()).count();
        if (left <= 0) return -1;
        pollfd p{fd, POLLIN, 0};
        const int ready = poll(&p, 1, static_cast<int>(left));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return -1;
        char buf[32];
        const ssize_t got = read(fd, buf, sizeof buf);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return -1;  // the server ended without a display
        text.append(buf, static_cast<std::size_t>(got));
    }
    char *end = nullptr;
    const long n = std::strtol(text.c_str(), &end, 10);
    return end != text.c_str() && n >= 0 && n < 65536 ? static_cast<int>(n) : -1;
}

// An Xvfb server on a display of its own, stopped when the object goes.
struct Xvfb {
    pid_t pid = -1;
    int display = -1;
    Xvfb() = default;
    Xvfb(const Xvfb &) = delete;
    Xvfb &operator=(const Xvfb &) = delete;
    ~Xvfb() { stop(); }
    void stop() {
        if (pid > 0) {
            kill(pid, SIGTERM);
            if (wait_child(pid, 5) == 201) std::fprintf(stderr, "Xvfb had to be killed\n");
        }
        pid = -1;
    }
    // Starts the server with a screen of the given size ("800x600x24") on a display it chooses
    // itself (-displayfd): it takes the first number whose sockets it can create and writes that
    // number into a pipe once it listens on it. Tests run in parallel, and other runs on the
    // machine (from other roots too, which share the abstract socket names but not /tmp and its
    // lock files) hold displays: only the server knows which number it could take, and the
    // number it writes is its own. Waits for that number (up to 30 s on a loaded machine), not
    // for a time.
    bool start(const std::string &exe, const char *screen) {
        for (int attempt = 0; attempt < 3; ++attempt) {
            int fds[2];
            if (pipe2(fds, O_CLOEXEC) != 0) return false;
            std::fflush(nullptr);
            pid = fork();
            if (pid == 0) {
                prctl(PR_SET_PDEATHSIG, SIGTERM);  // the server ends with the test program
                const char *log = std::getenv("XVFB_LOG");
                int out = open(log ? log : "/dev/null", O_WRONLY | O_CREAT | O_APPEND, 0644);
                if (out >= 0) dup2(out, 2), dup2(out, 1);
                const int to = dup(fds[1]);  // without close-on-exec: the server writes into it
                const std::string fd = std::to_string(to);
                execl(exe.c_str(), "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen, "-nolisten", "tcp",
                      "-noreset", static_cast<char *>(nullptr));
                _exit(127);
            }
            close(fds[1]);
            if (pid < 0) {
                close(fds[0]);
                return false;
            }
            const int n = read_display_number(fds[0], 30);
            close(fds[0]);
            if (n >= 0) {
#ifdef HAVE_XLIB
                if (Display *probe = XOpenDisplay((":" + std::to_string(n)).c_str())) {
                    XCloseDisplay(probe);
                    display = n;
                    return true;
                }
#else
                display = n;
                return true;
#endif
            }
            stop();
        }
        return false;
    }
};

#ifdef HAVE_XLIB
// A press or release of the left button at (x, y) of the window, sent through the X server.
inline void send_button(Display *d, Window w, int type, int x, int y) {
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

// Reads w x h pixels of the window back from the X server and writes them as PNG.
inline bool screenshot(Display *d, Window win, int w, int h, const std::string &path) {
    XImage *img = XGetImage(d, win, 0, 0, (unsigned)w, (unsigned)h, AllPlanes, ZPixmap);
    if (!img) return false;
    cairo_surface_t *s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    unsigned char *data = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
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

// The mapped window below `parent` whose name begins with `title` (a window manager's frames hold
// the clients a level or two down); 0 when none.
inline Window titled_window(Display *d, Window parent, const std::string &title, int depth = 0) {
    Window root, up, *children = nullptr;
    unsigned n = 0;
    Window found = 0;
    if (!XQueryTree(d, parent, &root, &up, &children, &n)) return 0;
    for (unsigned i = 0; i < n && !found; ++i) {
        XWindowAttributes a;
        if (!XGetWindowAttributes(d, children[i], &a) || a.map_state != IsViewable) continue;
        char *name = nullptr;
        if (XFetchName(d, children[i], &name) && name) {
            if (std::string(name).rfind(title, 0) == 0) found = children[i];
            XFree(name);
        }
        if (!found && depth < 2) found = titled_window(d, children[i], title, depth + 1);
    }
    if (children) XFree(children);
    return found;
}

// Whether a window manager runs on the display within the given seconds: it is up once it puts a
// new window into a frame of its own. With the manager's process id given, the wait ends at once
// when that process has ended.
inline bool window_manager_up(Display *d, pid_t wm = 0, int seconds = 10) {
    for (int i = 0; i < seconds * 20; ++i) {
        usleep(50000);
        if (wm > 0 && waitpid(wm, nullptr, WNOHANG) == wm) return false;
        Window probe = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 10, 10, 0, 0, 0);
        XMapWindow(d, probe);
        XSync(d, False);
        Window root, parent, *children = nullptr;
        unsigned n = 0;
        XQueryTree(d, probe, &root, &parent, &children, &n);
        if (children) XFree(children);
        XDestroyWindow(d, probe);
        XSync(d, False);
        if (parent != DefaultRootWindow(d)) return true;
    }
    return false;
}

// The window manager evilwm (the program at `evilwm`) started on the display, with the core font
// every X server has (Xvfb has no other; without it evilwm ends at once); it dies with the test.
// The child's process id.
inline pid_t start_window_manager(const std::string &evilwm, const std::string &display) {
    std::fflush(nullptr);
    const pid_t wm = fork();
    if (wm == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        setenv("DISPLAY", display.c_str(), 1);
        execl(evilwm.c_str(), "evilwm", "-fn", "fixed", static_cast<char *>(nullptr));
        _exit(127);
    }
    return wm;
}
#endif

} // namespace xvfb_support
