// Drives a program's window on an X display as a user does (pointer and keys through the XTEST
// extension, so that a window manager sees them as it sees a user's) and prints how long each
// answer took. The steps come as arguments and run in order:
//   launch EXE ARG... --   start the program (its start is the mark of the next answer)
//   window W               wait for its top-level window of width W (found below a manager's frame)
//   settled LABEL          the time until the window has stopped changing
//   click X Y              a click at (X, Y) of the window
//   key NAME               a key (an X keysym name: Return, Escape, Tab ...)
//   changed LABEL          the time until the window changed and then stopped changing
//   newwindow LABEL        the time until another top-level window is up and its content stopped changing
//   gone LABEL             the time until that other window is gone again
//   screen N LABEL         the time until N top-level windows are up and the whole screen has
//                          stopped changing (LABEL), and until the N-th window was up (LABEL_da)
//   exit LABEL             the time until the program has ended
// Each answer prints "LABEL <ms>"; an answer that does not come within 60 s prints "LABEL timeout"
// and the driver ends with status 1. Used by bench/window_answers.sh.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

Display *g_d = nullptr;
Window g_main = 0, g_other = 0;
pid_t g_child = -1;
long long g_mark = 0;
std::vector<unsigned> g_before;
constexpr long long kLimitMs = 60000;

long long now_ms() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

int ignore_error(Display *, XErrorEvent *) { return 0; }

// The viewable client windows below the root by width (0: any): in a manager's frame the
// deepest window (a frame may have the width of the window it holds).
bool collect(Window w, int width, int depth, std::vector<Window> &out) {
    Window root, parent, *children = nullptr;
    unsigned n = 0;
    bool any = false;
    if (!XQueryTree(g_d, w, &root, &parent, &children, &n)) return false;
    for (unsigned i = 0; i < n; ++i) {
        XWindowAttributes a;
        if (!XGetWindowAttributes(g_d, children[i], &a) || a.map_state != IsViewable) continue;
        if (depth < 2 && collect(children[i], width, depth + 1, out)) {
            any = true;
            continue;
        }
        if (a.width > 1 && (width == 0 || a.width == width)) {
            out.push_back(children[i]);
            any = true;
        }
    }
    if (children) XFree(children);
    return any;
}

std::vector<Window> windows(int width) {
    std::vector<Window> out;
    collect(DefaultRootWindow(g_d), width, 0, out);
    return out;
}

bool pixels(Window w, std::vector<unsigned> &px) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(g_d, w, &a)) return false;
    XImage *img = XGetImage(g_d, w, 0, 0, (unsigned)a.width, (unsigned)a.height, AllPlanes, ZPixmap);
    if (!img) return false;
    px.assign(static_cast<std::size_t>(a.width) * a.height, 0);
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            px[static_cast<std::size_t>(y) * a.width + x] = (unsigned)XGetPixel(img, x, y);
    XDestroyImage(img);
    return true;
}

bool child_ended() {
    if (g_child <= 0) return true;
    int status = 0;
    if (waitpid(g_child, &status, WNOHANG) == g_child) {
        g_child = -1;
        return true;
    }
    return false;
}

// The time from the mark until the window last changed, once it has kept still for 400 ms
// (counted from the first change after `from` when `from` is given); -1 on the time limit.
long long until_still(Window w, const std::vector<unsigned> *from) {
    std::vector<unsigned> last, px;
    long long last_change = -1;
    bool moved = from == nullptr;
    if (from) last = *from;
    while (now_ms() - g_mark < kLimitMs) {
        XSync(g_d, False);
        if (!pixels(w, px)) return -1;
        const long long t = now_ms();
        if (px != last) {
            moved = true;
            last_change = t;
            last = px;
        } else if (moved && last_change < 0) {
            last_change = t;
        }
        if (moved && t - last_change >= 400) return last_change - g_mark;
        usleep(10000);
    }
    return -1;
}

void to_root(Window w, int x, int y, int &rx, int &ry) {
    Window child;
    XTranslateCoordinates(g_d, w, DefaultRootWindow(g_d), x, y, &rx, &ry, &child);
}

void report(const char *label, long long ms) {
    if (ms < 0) {
        std::printf("%s timeout\n", label);
        std::fflush(stdout);
        if (g_child > 0) kill(g_child, SIGKILL);
        std::exit(1);
    }
    std::printf("%s %lld\n", label, ms);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char **argv) {
    XSetErrorHandler(ignore_error);
    g_d = XOpenDisplay(nullptr);
    if (!g_d) {
        std::fprintf(stderr, "window_driver: no display\n");
        return 2;
    }
    for (int i = 1; i < argc; ++i) {
        const std::string step = argv[i];
        auto arg = [&]() -> const char * {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "window_driver: %s lacks its argument\n", step.c_str());
                std::exit(2);
            }
            return argv[++i];
        };
        if (step == "launch") {
            std::vector<char *> args;
            while (i + 1 < argc && std::strcmp(argv[i + 1], "--") != 0) args.push_back(argv[++i]);
            ++i;
            args.push_back(nullptr);
            g_mark = now_ms();
            g_child = fork();
            if (g_child == 0) {
                execv(args[0], args.data());
                _exit(127);
            }
        } else if (step == "window") {
            const int width = std::atoi(arg());
            while (!g_main && now_ms() - g_mark < kLimitMs) {
                std::vector<Window> w = windows(width);
                if (!w.empty())
                    g_main = w.front();
                else
                    usleep(10000);
            }
            if (!g_main) report("window", -1);
        } else if (step == "settled") {
            report(arg(), until_still(g_main, nullptr));
        } else if (step == "click" || step == "key") {
            XSync(g_d, False);
            pixels(g_main, g_before);
            if (step == "click") {
                const int x = std::atoi(arg()), y = std::atoi(arg());
                int rx, ry;
                to_root(g_main, x, y, rx, ry);
                XTestFakeMotionEvent(g_d, -1, rx - 1, ry, CurrentTime);
                XSync(g_d, False);
                usleep(30000);
                XTestFakeMotionEvent(g_d, -1, rx, ry, CurrentTime);
                XSync(g_d, False);
                usleep(30000);
                // the window shows what hovering changed before the click is timed
                until_still(g_main, nullptr);
                pixels(g_main, g_before);
                g_mark = now_ms();
                XTestFakeButtonEvent(g_d, 1, True, CurrentTime);
                XSync(g_d, False);
                usleep(80000);
                XTestFakeButtonEvent(g_d, 1, False, CurrentTime);
            } else {
                const KeyCode code = XKeysymToKeycode(g_d, XStringToKeysym(arg()));
                g_mark = now_ms();
                XTestFakeKeyEvent(g_d, code, True, CurrentTime);
                XSync(g_d, False);
                usleep(50000);
                XTestFakeKeyEvent(g_d, code, False, CurrentTime);
            }
            XSync(g_d, False);
        } else if (step == "move" || step == "tap") {
            // the pointer moved there at once (move), or a click with no motion before it (tap)
            const int x = std::atoi(arg()), y = std::atoi(arg());
            int rx, ry;
            to_root(g_main, x, y, rx, ry);
            XSync(g_d, False);
            pixels(g_main, g_before);
            g_mark = now_ms();
            XTestFakeMotionEvent(g_d, -1, rx, ry, CurrentTime);
            if (step == "tap") {
                XTestFakeButtonEvent(g_d, 1, True, CurrentTime);
                XTestFakeButtonEvent(g_d, 1, False, 30);
            }
            XSync(g_d, False);
        } else if (step == "shot") {
            const char *path = arg();
            std::vector<unsigned> px;
            XWindowAttributes a;
            XGetWindowAttributes(g_d, g_main, &a);
            pixels(g_main, px);
            if (FILE *f = std::fopen(path, "wb")) {
                std::fprintf(f, "P6 %d %d 255\n", a.width, a.height);
                for (unsigned p : px)
                    std::fputc((p >> 16) & 255, f), std::fputc((p >> 8) & 255, f), std::fputc(p & 255, f);
                std::fclose(f);
            }
        } else if (step == "resize") {
            const int w = std::atoi(arg()), h = std::atoi(arg());
            pixels(g_main, g_before);
            g_mark = now_ms();
            XResizeWindow(g_d, g_main, (unsigned)w, (unsigned)h);
            XSync(g_d, False);
        } else if (step == "focus") {
            Window f;
            int revert;
            XGetInputFocus(g_d, &f, &revert);
            std::printf("focus 0x%lx main 0x%lx\n", f, g_main);
        } else if (step == "changed") {
            report(arg(), until_still(g_main, &g_before));
        } else if (step == "newwindow") {
            const char *label = arg();
            g_other = 0;
            while (!g_other && now_ms() - g_mark < kLimitMs) {
                for (Window w : windows(0))
                    if (w != g_main) g_other = w;
                if (!g_other) usleep(10000);
            }
            report(label, g_other ? until_still(g_other, nullptr) : -1);
        } else if (step == "screen") {
            // the whole screen, as the user sees it: a window that covers a part of another one
            // counts with what it shows there
            const std::size_t count = static_cast<std::size_t>(std::atoi(arg()));
            const std::string label = arg();
            const Window root = DefaultRootWindow(g_d);
            std::vector<unsigned> last, px;
            long long up = -1, last_change = -1;
            while (now_ms() - g_mark < kLimitMs) {
                XSync(g_d, False);
                const bool all_up = windows(0).size() >= count;
                if (!pixels(root, px)) break;
                const long long t = now_ms();
                if (all_up && up < 0) up = t;
                if (px != last) last_change = t, last = px;
                if (up >= 0 && t - last_change >= 400) break;
                usleep(10000);
            }
            report((label + "_da").c_str(), up < 0 ? -1 : up - g_mark);
            report(label.c_str(), up < 0 ? -1 : last_change - g_mark);
        } else if (step == "gone") {
            const char *label = arg();
            long long t = -1;
            while (now_ms() - g_mark < kLimitMs) {
                bool there = false;
                for (Window w : windows(0)) there = there || w == g_other;
                if (!there) {
                    t = now_ms() - g_mark;
                    break;
                }
                usleep(10000);
            }
            report(label, t);
        } else if (step == "exit") {
            const char *label = arg();
            long long t = -1;
            while (now_ms() - g_mark < kLimitMs) {
                if (child_ended()) {
                    t = now_ms() - g_mark;
                    break;
                }
                usleep(10000);
            }
            report(label, t);
        } else {
            std::fprintf(stderr, "window_driver: unknown step %s\n", step.c_str());
            return 2;
        }
    }
    if (g_child > 0 && !child_ended()) kill(g_child, SIGTERM), waitpid(g_child, nullptr, 0);
    XCloseDisplay(g_d);
    return 0;
}
