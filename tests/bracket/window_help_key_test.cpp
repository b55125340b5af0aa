// F1 as a user presses it: on K010 (tests/bracket/fixtures), the page "Allgemein" shown and the
// pointer resting on it, the key goes through the X server's test extension to the window that
// has the focus. The help window with the page's topic comes at once, with no click after the
// key; and so it does with the pointer on the button bar and while a field's editor is open.
// The help window opens where it leaves the tab bar and the button bar free. With a window manager
// and without one.
#include "window_session.h"

#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

using namespace main_test;
using namespace window_test;

#ifdef HAVE_XTEST
namespace {

// The title of a top-level window or of the client window a manager's frame holds.
std::string title_of(Display *d, Window top) {
    for (Window w : {top, client_of_width(d, top, 600)}) {
        char *name = nullptr;
        if (w && XFetchName(d, w, &name) && name) {
            std::string t = name;
            XFree(name);
            return t;
        }
    }
    return "";
}

// "Schließen" of the help window (600 x 520, the button at its bottom right), clicked; true once
// the window is gone.
bool close_help(Session &s, Window help) {
    Window client = client_of_width(s.d, help, 600);
    if (!client) client = help;
    int rx = 0, ry = 0;
    Window child = 0;
    XTranslateCoordinates(s.d, client, DefaultRootWindow(s.d), 600 - 8 - 50, 520 - 8 - 14, &rx, &ry, &child);
    XTestFakeMotionEvent(s.d, -1, rx, ry, CurrentTime);
    XTestFakeButtonEvent(s.d, 1, True, 50);
    XTestFakeButtonEvent(s.d, 1, False, 80);
    XSync(s.d, False);
    return others_gone(s.d, s.w, kDrawnWaitSeconds);
}

// A window's rectangle on the screen: x, y, width and height of the client window (the program's
// own window, not the manager's frame).
struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
};
Rect on_screen(Display *d, Window w) {
    Rect r;
    Window root = 0, child = 0;
    int x = 0, y = 0;
    unsigned width = 0, height = 0, border = 0, depth = 0;
    XGetGeometry(d, w, &root, &x, &y, &width, &height, &border, &depth);
    XTranslateCoordinates(d, w, DefaultRootWindow(d), 0, 0, &r.x, &r.y, &child);
    r.w = (int)width, r.h = (int)height;
    return r;
}

}  // namespace
#endif

TEST(WindowAnswers, F1ShowsThePagesHelpAtOnceWithAndWithoutAWindowManager) {
#ifndef HAVE_XTEST
    WINDOW_TEST_SKIP() << "no X11 headers or no XTEST: the window test cannot act as a user";
#else
    for (bool with_wm : {true, false}) {
        SCOPED_TRACE(with_wm ? "with a window manager" : "without a window manager");
        const std::string tag = with_wm ? "help_key_wm" : "help_key";
        Session s;
        use_k010(s, tag.c_str());
        s.add_help_file();
        const std::string log = s.start_logged(tag, with_wm);
        if (log.empty()) return;

        // the pointer comes to rest on an empty place of the page, then F1
        s.pointer_to(600, 600);
        usleep(100000);
        s.pointer_to(601, 600);
        s.now(tag + "_page");
        s.press_key(XK_F1);
        Window help = other_window(s.d, s.w, kDrawnWaitSeconds);
        ASSERT_NE(help, 0u) << "F1 with the pointer on the page showed no help (nothing clicked after it)";
        EXPECT_EQ(title_of(s.d, help), "Hilfe: Allgemein");
        {
            // the help window leaves the tab bar and the button bar free: a tab clicked next
            // reaches the tab, not the help window
            Window client = client_of_width(s.d, help, 600);
            const Rect h = on_screen(s.d, client ? client : help), m = on_screen(s.d, s.w);
            const bool beside = h.x >= m.x + m.w || h.x + h.w <= m.x;
            if (!beside && h.y < m.y + 55) {
                s.now(tag + "_help_place");
                ADD_FAILURE() << s.shots.back() << ": the help window (" << h.x << ", " << h.y << ", " << h.w << " x "
                              << h.h << ") covers the bars of the program's window at (" << m.x << ", " << m.y << ")";
            }
        }
        ASSERT_TRUE(close_help(s, help)) << "the help window did not close";

        // the pointer resting on "Bild" of the button bar (its tooltip shown), then F1
        s.pointer_to(bar_x(kPreview) - 1, 20);
        usleep(100000);
        s.pointer_to(bar_x(kPreview), 20);
        s.now(tag + "_bar");
        s.press_key(XK_F1);
        help = other_window(s.d, s.w, kDrawnWaitSeconds);
        ASSERT_NE(help, 0u) << "F1 with the pointer on the button bar showed no help";
        EXPECT_EQ(title_of(s.d, help), "Hilfe: Allgemein");
        ASSERT_TRUE(close_help(s, help)) << "the help window did not close";

        // a field's editor open (the identifier of "Kennung"), then F1
        int lx = 0, ly = 0;
        ASSERT_TRUE(drawn_text_when_up(log, "\"Kennung\"", lx, ly)) << log << ": the page shows no \"Kennung\"";
        const std::vector<unsigned> page = s.now(tag + "_before_field");
        s.click_at(lx + 200, ly - 4, true);
        const std::vector<unsigned> editing = s.after(page, tag + "_field_open");
        int edit_box = 0;  // the editor's light yellow box
        for (unsigned p : editing) edit_box += p == 0xFFFFC8u;
        ASSERT_GT(edit_box, 200) << s.shots.back() << ": the field's editor did not open";
        s.press_key(XK_F1);
        help = other_window(s.d, s.w, kDrawnWaitSeconds);
        ASSERT_NE(help, 0u) << "F1 in a field's editor showed no help";
        EXPECT_EQ(title_of(s.d, help), "Hilfe: Allgemein");
        EXPECT_TRUE(close_help(s, help)) << "the help window did not close";
        if (!std::getenv("KEEP_SNAPSHOT")) std::remove(log.c_str());
    }
#endif
}

}  // namespace BRACKET_TEST_FILE_ID
