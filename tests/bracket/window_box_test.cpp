// The page behind a message box stays as it was drawn: a box that refuses a value or says that a
// calculation failed covers its own rectangle and nothing else, the field just edited keeps its
// width and the page's drawings stay in place around the box. The program runs K010 (whose right
// side cannot compute the column flange in bending, so its calculation brings a failure box) in a
// real FLTK window on a private Xvfb display with a window manager, driven through the X server's
// test extension; screenshots stay with KEEP_SNAPSHOT.
#include "window_session.h"

namespace BRACKET_TEST_FILE_ID {

using namespace main_test;
using namespace window_test;

namespace {

#ifdef HAVE_XTEST
struct Rect {
    int x1 = -1, y1 = -1, x2 = -1, y2 = -1;
};

// The rectangle of the message box: its title bar (a run of the box's blue) and below it every
// row that differs from the page before the box within the bar's columns, with the frame around.
Rect box_rect(const std::vector<unsigned> &page, const std::vector<unsigned> &boxed) {
    auto at = [](const std::vector<unsigned> &px, int x, int y) { return px[std::size_t(y) * kScreenW + x]; };
    Rect r;
    for (int y = 60; y < kScreenH && r.y1 < 0; ++y)
        for (int x = 0; x + 100 < kScreenW && r.y1 < 0; ++x) {
            bool run = true;
            for (int k = 0; k < 100 && run; ++k) run = at(boxed, x + k, y) == 0x005493u;
            if (run) r.x1 = x, r.y1 = y;
        }
    if (r.y1 < 0) return r;
    r.x2 = r.x1;
    while (r.x2 + 1 < kScreenW && at(boxed, r.x2 + 1, r.y1) == 0x005493u) ++r.x2;
    r.y2 = r.y1;
    for (int y = r.y1; y < kScreenH; ++y)
        for (int x = r.x1; x <= r.x2; ++x)
            if (at(page, x, y) != at(boxed, x, y)) r.y2 = y;
    const int frame = 4;
    r.x1 -= frame, r.y1 -= frame, r.x2 += frame, r.y2 += frame;
    return r;
}

// The pixels of the page (below the tab bar) outside the rectangle that differ between the two
// pictures, with the first of them.
int differs_outside(const std::vector<unsigned> &a, const std::vector<unsigned> &b, const Rect &r, int &fx, int &fy) {
    int n = 0;
    fx = fy = -1;
    for (int y = 55; y < kScreenH; ++y)
        for (int x = 0; x < kScreenW; ++x) {
            if (x >= r.x1 && x <= r.x2 && y >= r.y1 && y <= r.y2) continue;
            if (a[std::size_t(y) * kScreenW + x] == b[std::size_t(y) * kScreenW + x]) continue;
            if (n++ == 0) fx = x, fy = y;
        }
    return n;
}
#endif

}  // namespace

// Three boxes over three pages: L_k = "abc" refused on "Anschluss rechts" (the field keeps 300.0;
// the sketch beside the fields), the right bracket's profile name emptied on "Stütze" (the field keeps IPE330; its
// section drawn beside it), and the failure box of the calculation that a click on "Ergebnisse"
// starts right after a click into the second load case's name on "Lasten GZT". Around each box
// the page is the one drawn before the edit, pixel for pixel: each field at its width, the
// drawings in place.
TEST(WindowSketch, BoxesLeaveThePageAsItWasDrawn) {
#ifndef HAVE_XTEST
    WINDOW_TEST_SKIP() << "no X11 headers or no XTEST: the window test cannot act as a user";
#else
    Session s;
    use_k010(s, "box_page");
    const std::string log = testing::TempDir() + "bracket_box_page_" + std::to_string(getpid()) + ".log";
    std::remove(log.c_str());
    s.env = {"PLAT_LOG=" + log, "PLAT_LOG_DRAW=1"};
    std::string skip;
    if (!s.start("box_page", true, skip)) WINDOW_TEST_SKIP() << skip;
    ASSERT_NE(s.w, 0u) << "the program opened no window";
    const struct {
        const char *what;
        int tab;
        const char *field;  // a part of the text the field shows
        bool clear;         // the field's text cleared before the keys
        std::vector<KeySym> keys;
    } cases[] = {
        {"lk_refused", 3, "300.0\"", true, {XK_a, XK_b, XK_c}},
        {"name_emptied", 2, "\"IPE330", true, {}},
        {"failure_after_name", 5, "\"GZT 2 max N", false, {}},
    };
    std::vector<unsigned> px = close_boxes(s.d, s.w, s.now("box_start"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const std::size_t tab_mark = log_lines(log).size();
        s.click_at(tab_x(c.tab), 30, true);
        px = close_boxes(s.d, s.w, s.after(px, std::string(c.what) + "_tab"));
        const std::vector<unsigned> page = s.now(std::string(c.what) + "_page");
        int x = 0, y = 0;
        ASSERT_TRUE(drawn_text_when_up(log, c.field, x, y, tab_mark)) << log << ": no field shows " << c.field;
        s.click_at(x + 10, y - 5, true);
        const std::vector<unsigned> open = s.after(page, std::string(c.what) + "_open");
        if (c.clear) {
            s.press_key(XK_End);
            for (int i = 0; i < 30; ++i) s.press_key(XK_BackSpace);
        }
        for (KeySym k : c.keys) s.press_key(k);
        const std::vector<unsigned> typed = s.now(std::string(c.what) + "_typed");
        // Return ends the edit; the load case's name is left by the click on "Ergebnisse"
        if (c.tab == 5)
            s.click_at(tab_x(7), 30, true);
        else
            s.press_key(XK_Return);
        std::vector<unsigned> boxed = s.after(typed, c.what);
        boxed = s.until_box(boxed, c.what);
        ASSERT_GE(box_title_rows(boxed), 15) << s.shots.back() << ": no box";
        const Rect r = box_rect(page, boxed);
        int fx = 0, fy = 0;
        EXPECT_EQ(differs_outside(page, boxed, r, fx, fy), 0)
            << s.shots.back() << ": the page around the box at " << r.x1 << ", " << r.y1 << " - " << r.x2 << ", "
            << r.y2 << " is not the one drawn before (first difference at " << fx << ", " << fy << ")";
        px = close_boxes(s.d, s.w, boxed);
    }
    if (!std::getenv("KEEP_SNAPSHOT")) std::remove(log.c_str());
#endif
}

}  // namespace BRACKET_TEST_FILE_ID
