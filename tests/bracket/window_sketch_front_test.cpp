// The separate sketch window beside the program's window, with a window manager (evilwm) and
// without one: it opens at its own size beside the program's window, whatever screen size the
// program was given; a box of the program comes in front of it and answers Return; a change of a
// value leaves it where it stands in the stack of windows; and a click on the program's window
// keeps it in sight just above that window (below the help window). The program runs K010 of the
// fixtures; pointer and keys go through the X server's test extension; screenshots stay with
// KEEP_SNAPSHOT.
#include "window_session.h"

namespace BRACKET_TEST_FILE_ID {

using namespace main_test;
using namespace window_test;

namespace {

#ifdef HAVE_XTEST
struct Place {
    int x = 0, y = 0, w = 0, h = 0;
};

// A window's place on the screen.
Place place_of(Display *d, Window w) {
    Place p;
    XWindowAttributes a{};
    if (!XGetWindowAttributes(d, w, &a)) return p;
    Window child;
    XTranslateCoordinates(d, w, DefaultRootWindow(d), 0, 0, &p.x, &p.y, &child);
    p.w = a.width, p.h = a.height;
    return p;
}

// The window's ancestor that is a child of the root: the window itself, or the manager's frame.
Window top_of(Display *d, Window w) {
    for (;;) {
        Window root = 0, parent = 0, *children = nullptr;
        unsigned n = 0;
        if (!XQueryTree(d, w, &root, &parent, &children, &n)) return w;
        if (children) XFree(children);
        if (parent == root || parent == 0) return w;
        w = parent;
    }
}

// Whether window a stands in front of window b (the root's children go from bottom to top).
bool in_front(Display *d, Window a, Window b) {
    const Window ta = top_of(d, a), tb = top_of(d, b);
    Window root = 0, parent = 0, *children = nullptr;
    unsigned n = 0;
    if (!XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &n)) return false;
    int ia = -1, ib = -1;
    for (unsigned i = 0; i < n; ++i) {
        if (children[i] == ta) ia = int(i);
        if (children[i] == tb) ib = int(i);
    }
    if (children) XFree(children);
    return ia >= 0 && ib >= 0 && ia > ib;
}

// What the screen shows where the program's window stands (the window manager's frame and any
// window in front of it included), as 0xRRGGBB.
std::vector<unsigned> seen(Session &s) {
    std::vector<unsigned> px;
    const Place p = place_of(s.d, s.w);
    XImage *img = XGetImage(s.d, DefaultRootWindow(s.d), p.x, p.y, kScreenW, kScreenH, AllPlanes, ZPixmap);
    if (!img) return px;
    px.assign(std::size_t(kScreenW) * kScreenH, 0);
    for (int y = 0; y < kScreenH; ++y)
        for (int x = 0; x < kScreenW; ++x) {
            const unsigned long v = XGetPixel(img, x, y);
            px[std::size_t(y) * kScreenW + x] =
                unsigned(((v & img->red_mask) >> 16) << 16 | ((v & img->green_mask) >> 8) << 8 | (v & img->blue_mask));
        }
    XDestroyImage(img);
    return px;
}

// What the screen shows where the program's window stands once a box stands on it (up to 10 s),
// or as it stands then.
std::vector<unsigned> box_seen(Session &s) {
    std::vector<unsigned> px = seen(s);
    for (int i = 0; i < 100 && box_title_rows(px) < 15; ++i) {
        usleep(100000);
        px = seen(s);
    }
    return px;
}

// The number of complete paintings in the viewer's log (each ends with its footer).
int viewer_paintings(const std::string &log) {
    int n = 0;
    for (const std::string &l : log_lines(log))
        n += l.rfind("TEXT ", 0) == 0 && l.find("Die Deaktivierung") != std::string::npos;
    return n;
}

// One run of K010 with the separate sketch window: the viewer's kept size, and its kept place
// relative to the program's window where one is given, written before it is switched on from the
// general page. The program's window gets the test's screen size (PLAT_SCREEN), and the viewer
// inherits it. The viewer's window, or 0 (with a failure) when it did not open.
struct Front_Run {
    Session s;
    std::string log;

    Window start(const char *tag, bool with_wm, std::string &skip, int w, int h, int dx = -1, int dy = -1) {
        s.sketch_window = true;
        use_k010(s, tag);
        const std::string pid = std::to_string(getpid());
        log = testing::TempDir() + "bracket_" + tag + "_" + pid + ".log";
        s.viewer_log = testing::TempDir() + "bracket_" + tag + "_viewer_" + pid + ".log";
        std::remove(log.c_str());
        std::remove(s.viewer_log.c_str());
        s.env = {"PLAT_LOG=" + log, "PLAT_LOG_DRAW=1"};
        if (!s.start(tag, with_wm, skip)) return 0;
        if (!s.w) {
            ADD_FAILURE() << "the program opened no window";
            return 0;
        }
        std::string kept = std::to_string(w) + " " + std::to_string(h);
        if (dx >= 0) {
            const Place m = place_of(s.d, s.w);
            kept += " " + std::to_string(m.x + dx) + " " + std::to_string(m.y + dy);
        }
        write_file(s.dir + "/config/sketchview_181/window", kept + "\n");
        close_boxes(s.d, s.w, s.now("front_start"));
        // "Bildschirmgrafik im separaten Fenster anzeigen": its box left of the label
        int x = 0, y = 0;
        if (!drawn_text_when_up(log, "separaten Fenster anzeigen", x, y)) {
            ADD_FAILURE() << log << ": the switch of the separate window is not drawn";
            return 0;
        }
        s.click_at(x - 13, y - 5, true);
        const Window viewer = sketch_window_when_up(s.d);
        if (!viewer) {
            ADD_FAILURE() << "the sketch window did not open";
            return 0;
        }
        // its first painting done
        for (int i = 0; i < 200 && viewer_paintings(s.viewer_log) == 0; ++i) usleep(50000);
        return viewer;
    }
    // A click on a tab, and the window once it changed.
    std::vector<unsigned> tab(int n, const std::string &what) {
        const std::vector<unsigned> before = s.now(what + "_before");
        s.click_at(tab_x(n), 30, true);
        return s.after(before, what);
    }
    // L_k of "Anschluss rechts" (the page shown) typed anew; Return not yet pressed.
    void type_lk(const std::vector<KeySym> &keys, const std::string &what) {
        int x = 0, y = 0;
        ASSERT_TRUE(drawn_text_when_up(log, "300.0\"", x, y)) << log << ": L_k is not drawn";
        const std::vector<unsigned> page = s.now(what + "_page");
        s.click_at(x + 10, y - 5, true);
        s.after(page, what + "_open");
        s.press_key(XK_End);
        for (int i = 0; i < 12; ++i) s.press_key(XK_BackSpace);
        for (KeySym k : keys) s.press_key(k);
        s.now(what + "_typed");
    }
    ~Front_Run() {
        if (!std::getenv("KEEP_SNAPSHOT")) {
            std::remove(log.c_str());
            std::remove(s.viewer_log.c_str());
        }
    }
};

// The sketch window raised by the test over the program's window, as it stands when it opens.
void raise_sketch_window(Display *d, Window viewer) {
    XRaiseWindow(d, top_of(d, viewer));
    XSync(d, False);
    usleep(200000);
}
#endif

}  // namespace

// The program given the test's screen size (PLAT_SCREEN 1024 x 768, which the viewer it starts
// inherits) on a screen of 1280 x 1024: the viewer opens at the size it kept (450 x 350), not at
// the program's, and does not cover the middle of the program's window.
TEST(WindowSketch, SketchWindowKeepsItsOwnSizeBesideTheProgram) {
#ifndef HAVE_XTEST
    WINDOW_TEST_SKIP() << "no X11 headers or no XTEST: the window test cannot act as a user";
#else
    for (const bool with_wm : {false, true}) {
        SCOPED_TRACE(with_wm ? "with a window manager" : "without a window manager");
        Front_Run r;
        std::string skip;
        const Window viewer = r.start(with_wm ? "front_size_wm" : "front_size", with_wm, skip, 450, 350);
        if (!skip.empty()) WINDOW_TEST_SKIP() << skip;
        ASSERT_NE(viewer, 0u);
        const Place v = place_of(r.s.d, viewer), m = place_of(r.s.d, r.s.w);
        EXPECT_EQ(v.w, 450) << "the sketch window took another size than its own";
        EXPECT_EQ(v.h, 350) << "the sketch window took another size than its own";
        const int cx = m.x + m.w / 2, cy = m.y + m.h / 2;
        EXPECT_FALSE(cx >= v.x && cx < v.x + v.w && cy >= v.y && cy < v.y + v.h)
            << "the sketch window at " << v.x << ", " << v.y << " (" << v.w << " x " << v.h
            << ") covers the middle of the program's window";
    }
#endif
}

// The sketch window left by the user over the middle of the program's window (600 x 450 at 200,
// 150 of that window) and in front of it; L_k "abc" on "Anschluss rechts" and Return: the box that refuses it
// is seen, the program's window in front of the sketch window; Return closes it, and the next
// click on a tab acts.
TEST(WindowSketch, ABoxComesInFrontOfTheSketchWindow) {
#ifndef HAVE_XTEST
    WINDOW_TEST_SKIP() << "no X11 headers or no XTEST: the window test cannot act as a user";
#else
    for (const bool with_wm : {false, true}) {
        SCOPED_TRACE(with_wm ? "with a window manager" : "without a window manager");
        Front_Run r;
        std::string skip;
        const Window viewer = r.start(with_wm ? "front_box_wm" : "front_box", with_wm, skip, 600, 450, 200, 150);
        if (!skip.empty()) WINDOW_TEST_SKIP() << skip;
        ASSERT_NE(viewer, 0u);
        Session &s = r.s;
        r.tab(3, "front_box_tab3");
        r.type_lk({XK_a, XK_b, XK_c}, "front_box_lk");
        raise_sketch_window(s.d, viewer);
        ASSERT_TRUE(in_front(s.d, viewer, s.w)) << "the test could not bring the sketch window to the front";
        ASSERT_LT(box_title_rows(seen(s)), 15) << "a box stood before Return";
        s.press_key(XK_Return);
        std::vector<unsigned> px = box_seen(s);
        EXPECT_GE(box_title_rows(px), 15) << "the box that refuses \"abc\" is not seen";
        EXPECT_TRUE(in_front(s.d, s.w, viewer)) << "the sketch window stays in front of the program's box";
        // Return answers the box
        const std::vector<unsigned> boxed = s.now("front_box_boxed");
        s.press_key(XK_Return);
        px = s.after(boxed, "front_box_closed");
        EXPECT_LT(box_title_rows(px), 15) << s.shots.back() << ": Return did not close the box";
        // the next click on a tab acts
        const std::vector<unsigned> general = r.tab(1, "front_box_tab1");
        EXPECT_GT(changed(px, general), 2000) << s.shots.back() << ": the click on \"Allgemein\" did not act";
    }
#endif
}

// The program's window in front of the sketch window that stands over its middle: a change of L_k
// (300 to 310, Return) is drawn in the sketch window, which stays behind the program's window.
TEST(WindowSketch, AChangeLeavesTheSketchWindowBehind) {
#ifndef HAVE_XTEST
    WINDOW_TEST_SKIP() << "no X11 headers or no XTEST: the window test cannot act as a user";
#else
    for (const bool with_wm : {false, true}) {
        SCOPED_TRACE(with_wm ? "with a window manager" : "without a window manager");
        Front_Run r;
        std::string skip;
        const Window viewer = r.start(with_wm ? "front_change_wm" : "front_change", with_wm, skip, 600, 450, 200, 150);
        if (!skip.empty()) WINDOW_TEST_SKIP() << skip;
        ASSERT_NE(viewer, 0u);
        Session &s = r.s;
        r.tab(3, "front_change_tab3");
        r.type_lk({XK_3, XK_1, XK_0}, "front_change_lk");
        // the program's window brought to the front (as a window manager brings it) after the click
        // into the field, which keeps the sketch window in sight
        XRaiseWindow(s.d, top_of(s.d, s.w));
        XSync(s.d, False);
        usleep(200000);
        ASSERT_TRUE(in_front(s.d, s.w, viewer)) << "the test could not bring the program's window to the front";
        const int paintings = viewer_paintings(s.viewer_log);
        s.press_key(XK_Return);
        for (int i = 0; i < 200 && viewer_paintings(s.viewer_log) == paintings; ++i) usleep(50000);
        ASSERT_GT(viewer_paintings(s.viewer_log), paintings)
            << s.viewer_log << ": the sketch window did not draw the change";
        usleep(500000);
        EXPECT_TRUE(in_front(s.d, s.w, viewer))
            << "the change brought the sketch window in front of the program's window";
    }
#endif
}

// The sketch window in the screen's lower right corner, where it opens beside the program's window
// that leaves no room beside it, over a part of that window: the program's window brought to the
// front (as a click on it brings it where a window manager raises on a click), then a click on a
// tab acts and the sketch window stands in front of the program's window again, in sight while the
// user works (a value typed into a field and Return too), with a window manager and without one.
// A box comes in front of it, and once the box is answered the sketch window is in sight again.
// With the help window open (F1), a click on the program's window leaves the help window in front
// of the sketch window.
TEST(WindowSketch, AClickOnTheProgramWindowKeepsTheSketchWindowInSight) {
#ifndef HAVE_XTEST
    WINDOW_TEST_SKIP() << "no X11 headers or no XTEST: the window test cannot act as a user";
#else
    for (const bool with_wm : {false, true}) {
        SCOPED_TRACE(with_wm ? "with a window manager" : "without a window manager");
        Front_Run r;
        std::string skip;
        const Window viewer = r.start(with_wm ? "front_click_wm" : "front_click", with_wm, skip, 426, 512);
        if (!skip.empty()) WINDOW_TEST_SKIP() << skip;
        ASSERT_NE(viewer, 0u);
        Session &s = r.s;
        const Place v = place_of(s.d, viewer), m = place_of(s.d, s.w);
        ASSERT_TRUE(v.x < m.x + m.w && v.y < m.y + m.h) << "the sketch window does not overlap the program's window";
        XRaiseWindow(s.d, top_of(s.d, s.w));
        XSync(s.d, False);
        usleep(200000);
        ASSERT_TRUE(in_front(s.d, s.w, viewer)) << "the test could not bring the program's window to the front";
        std::vector<unsigned> page = s.now("front_click_general");
        for (const int tab : {2, 3}) {
            const std::vector<unsigned> next = r.tab(tab, "front_click_tab" + std::to_string(tab));
            EXPECT_GT(changed(page, next), 2000) << s.shots.back() << ": the click on the tab did not act";
            EXPECT_TRUE(in_front(s.d, viewer, s.w)) << "the click on tab " << tab << " hid the sketch window";
            page = next;
        }
        // a value typed into L_k of "Anschluss rechts" and Return: drawn in the sketch window,
        // which stays in sight
        const int paintings = viewer_paintings(s.viewer_log);
        r.type_lk({XK_3, XK_1, XK_0}, "front_click_lk");
        s.press_key(XK_Return);
        for (int i = 0; i < 200 && viewer_paintings(s.viewer_log) == paintings; ++i) usleep(50000);
        EXPECT_GT(viewer_paintings(s.viewer_log), paintings) << s.viewer_log << ": the change was not drawn";
        s.now("front_click_lk_done");
        EXPECT_TRUE(in_front(s.d, viewer, s.w)) << "editing L_k hid the sketch window";
        // "abc" in L_k: the box that refuses it in front of the sketch window, and once Return
        // closed it the sketch window in sight again, without a click
        r.type_lk({XK_a, XK_b, XK_c}, "front_click_abc");
        s.press_key(XK_Return);
        std::vector<unsigned> px = box_seen(s);
        EXPECT_GE(box_title_rows(px), 15) << "the box that refuses \"abc\" is not seen";
        EXPECT_TRUE(in_front(s.d, s.w, viewer)) << "the sketch window stands in front of the program's box";
        const std::vector<unsigned> boxed = s.now("front_click_boxed");
        s.press_key(XK_Return);
        px = s.after(boxed, "front_click_box_closed");
        EXPECT_LT(box_title_rows(px), 15) << s.shots.back() << ": Return did not close the box";
        for (int i = 0; i < 40 && !in_front(s.d, viewer, s.w); ++i) usleep(50000);
        EXPECT_TRUE(in_front(s.d, viewer, s.w)) << "the sketch window stayed hidden after the box";
        // the help window (its file where an installation keeps it) in front of the sketch window
        s.add_help_file();
        s.pointer_to(600, 300);
        s.press_key(XK_F1);
        Window help = 0;
        for (int i = 0; i < 200 && !help; ++i) {
            help = xvfb_support::titled_window(s.d, DefaultRootWindow(s.d), "Hilfe");
            if (!help) usleep(50000);
        }
        ASSERT_NE(help, 0u) << "F1 opened no help window";
        s.click_at(tab_x(1), 30, true);
        usleep(500000);
        XSync(s.d, False);
        EXPECT_TRUE(in_front(s.d, help, viewer)) << "the sketch window came in front of the help window";
    }
#endif
}

// The sketch window only shows: when it opens, and when it is clicked, the keys typed next still
// go to the program's window (a window manager gives a new or clicked window the keyboard). F1,
// with the pointer resting on the program's page, shows the page's help both times.
TEST(WindowSketch, TheKeysStayWithTheProgramWhenTheSketchWindowOpensOrIsClicked) {
#ifndef HAVE_XTEST
    WINDOW_TEST_SKIP() << "no X11 headers or no XTEST: the window test cannot act as a user";
#else
    for (const bool with_wm : {true, false}) {
        SCOPED_TRACE(with_wm ? "with a window manager" : "without a window manager");
        Front_Run r;
        std::string skip;
        const Window viewer = r.start(with_wm ? "front_keys_wm" : "front_keys", with_wm, skip, 426, 512);
        if (!skip.empty()) WINDOW_TEST_SKIP() << skip;
        ASSERT_NE(viewer, 0u);
        Session &s = r.s;
        s.add_help_file();
        const auto help_on_f1 = [&s](const std::string &what) {
            s.pointer_to(300, 600);
            usleep(300000);
            s.now(what);
            s.press_key(XK_F1);
            Window help = 0;
            for (int i = 0; i < 100 && !help; ++i) {
                help = xvfb_support::titled_window(s.d, DefaultRootWindow(s.d), "Hilfe");
                if (!help) usleep(50000);
            }
            if (!help) return false;
            s.press_key(XK_Escape);
            for (int i = 0; i < 100 && xvfb_support::titled_window(s.d, DefaultRootWindow(s.d), "Hilfe"); ++i)
                usleep(50000);
            return true;
        };
        usleep(500000);
        EXPECT_TRUE(help_on_f1("front_keys_opened")) << s.shots.back() << ": F1 after the sketch window opened was lost";
        const Place v = place_of(s.d, viewer);
        s.click_at(v.x + v.w / 2 - place_of(s.d, s.w).x, v.y + v.h / 2 - place_of(s.d, s.w).y, true);
        usleep(500000);
        EXPECT_TRUE(help_on_f1("front_keys_clicked")) << s.shots.back() << ": F1 after a click on the sketch window was lost";
    }
#endif
}

}  // namespace BRACKET_TEST_FILE_ID
