// The list viewer ("Bild") beside the program's window, with a window manager (evilwm) and without,
// driven through the X server's test extension as a user drives it: the viewer leaves the tab bar
// and the button bar free, at the window's full size and at 900 x 650, and while it stands a click
// on a button of the bar or on a tab, or a key, acts the first time and exactly once.
#include "window_session.h"

#include <cstdio>
#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

using namespace main_test;
using namespace window_test;

#ifdef HAVE_XTEST
namespace {

const int kPrint = 135;  // "Druck" in the button bar
const int kBarsH = 75;   // the tab bar, the button bar and the annex label's own row

// The log's lines from line `mark` on that start with `head`.
int logged_since(const std::string &log, std::size_t mark, const std::string &head) {
    const std::vector<std::string> lines = log_lines(log);
    int n = 0;
    for (std::size_t l = mark; l < lines.size(); ++l) n += lines[l].rfind(head, 0) == 0;
    return n;
}

// Waits until the log has a line from `mark` on that starts with `head`.
bool wait_logged(const std::string &log, std::size_t mark, const std::string &head) {
    for (int i = 0; i < kDrawnWaitSeconds * 20; ++i) {
        if (logged_since(log, mark, head) > 0) return true;
        usleep(50000);
    }
    return false;
}

// Whether the caption of a tab was drawn black (the tab shown) from line `mark` on.
bool tab_shown_since(const std::string &log, std::size_t mark, const std::string &caption) {
    const std::string quoted = "\"" + caption + "\"";
    const std::vector<std::string> lines = log_lines(log);
    for (std::size_t l = mark; l < lines.size(); ++l) {
        const std::string &t = lines[l];
        int x = 0, y = 0;
        if (t.rfind("TEXT ", 0) == 0 && t.size() > quoted.size() &&
            t.compare(t.size() - quoted.size(), quoted.size(), quoted) == 0 &&
            std::sscanf(t.c_str(), "TEXT %d %d", &x, &y) == 2 && y < 55 && t.find("rgb=000000") != std::string::npos)
            return true;
    }
    return false;
}

// The viewer's window (titled by its list, inside its manager's frame), waited for up to `seconds`.
Window viewer_window(Display *d, int seconds) {
    for (int i = 0; i <= seconds * 20; ++i) {
        if (Window v = xvfb_support::titled_window(d, DefaultRootWindow(d), "Druckliste")) return v;
        if (i < seconds * 20) usleep(50000);
    }
    return 0;
}

bool viewer_gone(Display *d, int seconds) {
    for (int i = 0; i < seconds * 20; ++i) {
        if (!viewer_window(d, 0)) return true;
        usleep(50000);
    }
    return false;
}

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
};

// A window's rectangle on the screen: its manager's frame where it has one.
Rect on_screen(Display *d, Window w) {
    Window root = 0, parent = 0, *children = nullptr;
    unsigned n = 0;
    if (XQueryTree(d, w, &root, &parent, &children, &n) && parent && parent != root) w = parent;
    if (children) XFree(children);
    XWindowAttributes a{};
    XGetWindowAttributes(d, w, &a);
    Rect r;
    Window child = 0;
    XTranslateCoordinates(d, w, DefaultRootWindow(d), 0, 0, &r.x, &r.y, &child);
    r.w = a.width + 2 * a.border_width, r.h = a.height + 2 * a.border_width;
    return r;
}

// The x of an item of the button bar (main_test's kEnd, kPreview ...) in a window `width` wide.
int item_x(int width, int offset) { return width - 321 + offset + 20; }

// "Bild" in a window `width` wide: the viewer once it stands; 0 when it did not open.
Window open_viewer(Session &s, const std::string &log, int width = kScreenW) {
    const std::size_t mark = log_lines(log).size();
    s.click_at(item_x(width, kPreview), 20, true);
    if (!wait_logged(log, mark, "LISTVIEW ")) return 0;
    const Window viewer = viewer_window(s.d, 10);
    usleep(300000);  // its first page on the screen
    return viewer;
}

// The viewer's rectangle leaves the tab bar and the button bar of the program's window free.
void expect_bars_free(Session &s, Window viewer, const std::string &what) {
    const Rect v = on_screen(s.d, viewer), m = on_screen(s.d, s.w);
    Window child = 0;
    int mx = 0, my = 0;
    XTranslateCoordinates(s.d, s.w, DefaultRootWindow(s.d), 0, 0, &mx, &my, &child);
    const bool beside = v.x >= m.x + m.w || v.x + v.w <= m.x;
    EXPECT_TRUE(beside || v.y >= my + kBarsH)
        << what << ": the viewer at " << v.x << ", " << v.y << " (" << v.w << " x " << v.h
        << ") covers the bars of the window at " << mx << ", " << my << " (" << m.w << " x " << m.h << ")";
}

}  // namespace
#endif

TEST(WindowAnswers, ListViewerLeavesTheBarsFreeAndEveryClickBesideItActsOnce) {
#ifndef HAVE_XTEST
    WINDOW_TEST_SKIP() << "no X11 headers or no XTEST: the window test cannot act as a user";
#else
    for (bool with_wm : {true, false}) {
        SCOPED_TRACE(with_wm ? "with a window manager" : "without a window manager");
        Session s;
        const std::string tag = with_wm ? "list_viewer_wm" : "list_viewer";
        const std::string log = s.start_logged(tag, with_wm);
        if (log.empty()) return;
        s.add_help_file();

        // "Druck" beside the viewer: the viewer closes and the print's box comes, once
        Window viewer = open_viewer(s, log);
        ASSERT_NE(viewer, 0u) << "\"Bild\" opened no viewer";
        expect_bars_free(s, viewer, "full size");
        std::size_t mark = log_lines(log).size();
        s.click_at(item_x(kScreenW, kPrint), 20, false);
        EXPECT_TRUE(wait_logged(log, mark, "SHEET define \"Hinweis\"")) << "the click on \"Druck\" was lost";
        EXPECT_TRUE(viewer_gone(s.d, 10)) << "the viewer stays after a click on the window";
        s.now(tag + "_print");
        s.press_key(XK_Return);
        usleep(1500000);
        EXPECT_EQ(logged_since(log, mark, "SHEET define \"Hinweis\""), 1)
            << log << ": \"Druck\" did not act exactly once";

        // a tab beside the viewer: its page comes
        viewer = open_viewer(s, log);
        ASSERT_NE(viewer, 0u) << "\"Bild\" opened no viewer the second time";
        mark = log_lines(log).size();
        s.click_at(tab_x(2), 30, false);
        bool shown = false;
        for (int i = 0; i < 200 && !shown; ++i) {
            usleep(50000);
            shown = tab_shown_since(log, mark, "Stütze");
        }
        EXPECT_TRUE(shown) << log << ": the click on the tab \"Stütze\" was lost";
        EXPECT_TRUE(viewer_gone(s.d, 10)) << "the viewer stays after a click on a tab";

        // at 900 x 650: the bars stay free; Escape with the pointer on the window closes the
        // viewer, another key closes it and acts on the window; "Ende" beside the viewer brings
        // its dialog once
        ASSERT_TRUE(s.resize_to(900, 650)) << "the window did not take 900 x 650";
        s.now(tag + "_small");
        viewer = open_viewer(s, log, 900);
        ASSERT_NE(viewer, 0u) << "\"Bild\" opened no viewer at 900 x 650";
        expect_bars_free(s, viewer, "900 x 650");
        s.pointer_to(450, 20);
        s.press_key(XK_Escape);
        EXPECT_TRUE(viewer_gone(s.d, 5)) << "Escape with the pointer on the window left the viewer open";
        // a key the viewer does not take (F1) closes it and acts on the window: the page's help
        viewer = open_viewer(s, log, 900);
        ASSERT_NE(viewer, 0u);
        s.pointer_to(450, 20);
        s.press_key(XK_F1);
        Window help = 0;
        for (int i = 0; i < 200 && !help; ++i) {
            usleep(50000);
            help = xvfb_support::titled_window(s.d, DefaultRootWindow(s.d), "Hilfe");
        }
        EXPECT_NE(help, 0u) << "F1 with the pointer on the window while the viewer stood was lost";
        EXPECT_TRUE(viewer_gone(s.d, 5)) << "F1 left the viewer open";
        viewer = open_viewer(s, log, 900);
        ASSERT_NE(viewer, 0u);
        mark = log_lines(log).size();
        s.click_at(item_x(900, kEnd), 20, false);
        EXPECT_TRUE(wait_logged(log, mark, "SHEET define \"BEARBEITUNG BEENDEN\""))
            << log << ": the click on \"Ende\" was lost";
        EXPECT_TRUE(viewer_gone(s.d, 10)) << "the viewer stays after a click on \"Ende\"";
        usleep(1000000);
        EXPECT_EQ(logged_since(log, mark, "SHEET define \""), 1) << log << ": \"Ende\" did not act exactly once";
        s.press_key(XK_Escape);
        if (!std::getenv("KEEP_SNAPSHOT") && !HasFailure()) std::remove(log.c_str());
    }
#endif
}

}  // namespace BRACKET_TEST_FILE_ID
