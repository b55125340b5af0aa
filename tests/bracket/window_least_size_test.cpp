// The window asked for at a size smaller than its least one (700 x 500, as a drag of the frame or
// a tool asks for it), with a window manager (evilwm) and without: the window keeps a size at
// which the register tabs stand beside the button bar and the whole window is seen, and there
// every tab and every item of the button bar answers a click, driven through the X server's test
// extension as a user drives it.
#include "window_session.h"

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

using namespace main_test;
using namespace window_test;

#ifdef HAVE_XTEST
namespace {

// The colour the caption of tab `tab` (1 to 7) was drawn in last, from the drawn texts of the log
// ("" when it was not drawn): black marks the tab shown.
std::string caption_colour(const std::string &log, int tab) {
    static const char *const kCaption[7] = {"Allgemein", "Stütze", "rechts", "links", "GZT", "Ermüdung", "Ergebnisse"};
    const std::string quoted = std::string("\"") + kCaption[tab - 1] + "\"";
    std::string colour;
    for (const std::string &l : log_lines(log)) {
        if (l.rfind("TEXT ", 0) != 0 || l.size() < quoted.size() ||
            l.compare(l.size() - quoted.size(), quoted.size(), quoted) != 0)
            continue;
        std::istringstream in(l.substr(5));
        int x = 0, y = 0;
        in >> x >> y;
        const int x1 = 4 + 71 * (tab - 1);
        const std::size_t rgb = l.find("rgb=");
        if (y < 55 && x >= x1 && x <= x1 + 70 && rgb != std::string::npos) colour = l.substr(rgb + 4, 6);
    }
    return colour;
}

// Sheets with a title (dialogs and boxes) the log shows open.
int open_dialogs(const std::string &log) {
    int n = 0;
    for (const std::string &l : log_lines(log)) {
        if (l.rfind("SHEET define \"", 0) == 0 && l.rfind("SHEET define \"\"", 0) != 0) ++n;
        if (l.rfind("SHEET undefine \"", 0) == 0 && l.rfind("SHEET undefine \"\"", 0) != 0) --n;
    }
    return n;
}

}  // namespace
#endif

TEST(WindowAnswers, SmallestWindowKeepsEveryTabAndButtonInReach) {
#ifndef HAVE_XTEST
    WINDOW_TEST_SKIP() << "no X11 headers or no XTEST: the window test cannot act as a user";
#else
    for (bool with_wm : {true, false}) {
        SCOPED_TRACE(with_wm ? "with a window manager" : "without a window manager");
        Session s;
        const std::string log =
            testing::TempDir() + "bracket_least_" + std::to_string(getpid()) + (with_wm ? "_wm" : "") + ".log";
        use_k010(s, with_wm ? "least_wm" : "least");
        std::remove(log.c_str());
        s.env = {"PLAT_LOG=" + log, "PLAT_LOG_DRAW=1"};
        std::string skip;
        if (!s.start(with_wm ? "least_wm" : "least", with_wm, skip)) WINDOW_TEST_SKIP() << skip;
        ASSERT_NE(s.w, 0u) << "the program opened no window";

        // 700 x 500 asked for; the window as it then stands, once its size stays
        XResizeWindow(s.d, s.w, 700, 500);
        XSync(s.d, False);
        XWindowAttributes a{}, last{};
        for (int i = 0, same = 0; i < 100 && same < 5; ++i) {
            usleep(100000);
            XGetWindowAttributes(s.d, s.w, &a);
            same = a.width == last.width && a.height == last.height && a.width != kScreenW ? same + 1 : 0;
            last = a;
        }
        const int W = a.width, H = a.height;
        ASSERT_LT(H, kScreenH) << "the window did not become smaller at all";
        // the bar's first item (10 pixels left of the bar) right of the last tab
        EXPECT_GT(W - 321 - 10, 4 + 71 * 7) << "at " << W << " x " << H << " the button bar covers the tabs";
        // the whole window seen: a manager's frame is not smaller than the window it holds
        Window root = 0, parent = 0, *children = nullptr;
        unsigned n = 0;
        if (XQueryTree(s.d, s.w, &root, &parent, &children, &n) && parent != root) {
            XWindowAttributes frame{};
            XGetWindowAttributes(s.d, parent, &frame);
            EXPECT_GE(frame.width, W) << "the window manager's frame cuts the window's right part off";
            EXPECT_GE(frame.height, H) << "the window manager's frame cuts the window's lower part off";
        }
        if (children) XFree(children);
        std::vector<unsigned> px;
        for (int i = 0; i < 30; ++i) {  // drawn anew for its size
            usleep(200000);
            std::vector<unsigned> now;
            screenshot(s.d, s.w, "", now, W, H);
            if (now == px) break;
            px = now;
        }
        screenshot(s.d, s.w, s.shot_path(with_wm ? "least_wm" : "least"), px, W, H);

        // every tab: its page shown (the caption drawn black); the results' failure boxes closed
        for (int tab : {2, 3, 4, 5, 6, 7, 1}) {
            s.click_at(tab_x(tab), 30, false);
            for (int i = 0; i < 100 && caption_colour(log, tab) != "000000"; ++i) {
                usleep(100000);
                if (open_dialogs(log) > 0 && i % 5 == 4) s.press_key(XK_Return);
            }
            EXPECT_EQ(caption_colour(log, tab), "000000") << "a click on tab " << tab << " did not show its page";
            for (int i = 0; i < 10 && open_dialogs(log) > 0; ++i) {
                s.press_key(XK_Return);
                usleep(500000);
            }
        }

        // every item of the button bar: something opens (a dialog, a box or a window), which
        // Escape closes again
        const std::size_t windows = windows_of_width(s.d, 0).size();
        for (int offset : {-10, 45, 90, 135, 180, 225, 270}) {
            const std::size_t lines = log_lines(log).size();
            s.click_at(W - 321 + offset + 20, 20, false);
            bool acted = false;
            for (int i = 0; i < 100 && !acted; ++i) {
                usleep(100000);
                acted = open_dialogs(log) > 0 || windows_of_width(s.d, 0).size() > windows;
                const std::vector<std::string> now = log_lines(log);
                for (std::size_t k = lines; k < now.size() && !acted; ++k) acted = now[k].rfind("LISTVIEW", 0) == 0;
            }
            EXPECT_TRUE(acted) << "the button bar's item at " << offset << " did not answer the click";
            for (int i = 0; i < 8 && (open_dialogs(log) > 0 || windows_of_width(s.d, 0).size() > windows); ++i) {
                s.press_key(XK_Escape);
                usleep(700000);
            }
        }
        if (!std::getenv("KEEP_SNAPSHOT") && !HasFailure()) std::remove(log.c_str());
    }
#endif
}

}  // namespace BRACKET_TEST_FILE_ID
