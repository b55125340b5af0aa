// The tooltip of the failing load case's button on the results page of K010 (tests/bracket/
// fixtures): the pointer rests on the button until its tooltip shows, the click opens the list
// viewer, Escape closes it with the pointer over the viewer. The tooltip goes with the press: it is
// not on the window once the viewer is gone, nor after the pointer moved on. Driven through the X
// server's test extension with a window manager and without one, as a user drives the window.
#include "window_session.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

using namespace main_test;
using namespace window_test;

#ifdef HAVE_XTEST
namespace {

// Pixels that differ inside a rectangle of the window.
int differ_in(const std::vector<unsigned> &a, const std::vector<unsigned> &b, int x1, int y1, int x2, int y2) {
    int n = 0;
    for (int y = std::max(y1, 0); y <= std::min(y2, kScreenH - 1); ++y)
        for (int x = std::max(x1, 0); x <= std::min(x2, kScreenW - 1); ++x)
            n += a[std::size_t(y) * kScreenW + x] != b[std::size_t(y) * kScreenW + x];
    return n;
}

}  // namespace
#endif

TEST(WindowAnswers, TooltipOfTheFailingCaseButtonGoesWithItsPress) {
#ifndef HAVE_XTEST
    WINDOW_TEST_SKIP() << "no X11 headers or no XTEST: the window test cannot act as a user";
#else
    for (const bool with_wm : {true, false}) {
        SCOPED_TRACE(with_wm ? "with a window manager" : "without a window manager");
        Session s;
        const std::string tag = with_wm ? "tooltip_wm" : "tooltip_bare";
        use_k010(s, tag.c_str());
        const std::string log = s.start_logged(tag, with_wm);
        if (log.empty()) return;
        std::vector<unsigned> px = s.now(tag + "_start");
        s.click_at(tab_x(7), 30, true);
        // the calculation's failure box, closed with Return
        std::vector<unsigned> box = s.after(px, tag + "_box");
        box = s.until_box(box, tag + "_box");
        px = box;
        for (int i = 0; i < 4 && box_title_rows(px) >= 15; ++i) {
            s.press_key(XK_Return);
            px = s.after(px, tag + "_closed");
        }
        ASSERT_LT(box_title_rows(px), 15) << s.shots.back() << ": the calculation's box stays";
        int bx = 0, by = 0;
        ASSERT_TRUE(drawn_text_when_up(log, "\"Fehler Lk 1", bx, by)) << log << ": no button of a failing case";

        // the page with the pointer away from every button: no tooltip on it
        const int away_x = 600, away_y = kScreenH - 20;
        s.pointer_to(away_x, away_y);
        const std::vector<unsigned> clean = s.now(tag + "_clean");
        // the tooltip opens 20 pixels below the pointer resting on the button
        const int tx = bx - 13, ty = by - 2;
        s.click_at(tx, ty, true);
        const Window viewer = list_viewer_when_up(s.d, 20);
        ASSERT_NE(viewer, 0u) << "the button opened no viewer";
        // Escape with the pointer over the viewer
        Window child_window;
        int rx = 0, ry = 0;
        XTranslateCoordinates(s.d, viewer, DefaultRootWindow(s.d), 450, 300, &rx, &ry, &child_window);
        XTestFakeMotionEvent(s.d, -1, rx, ry, CurrentTime);
        XSync(s.d, False);
        usleep(100000);
        key(s.d, viewer, XK_Escape);
        ASSERT_TRUE(list_viewer_gone(s.d)) << "Escape left the viewer open";
        usleep(500000);
        const std::vector<unsigned> after_list = s.now(tag + "_after_list");
        EXPECT_EQ(differ_in(clean, after_list, tx - 2, ty + 18, tx + 120, ty + 50), 0)
            << s.shots.back() << ": the tooltip stands on the window after the list is gone";
        // the pointer moved on, away from the button
        s.pointer_to(away_x + 5, away_y);
        usleep(50000);
        s.pointer_to(away_x, away_y);
        usleep(500000);
        const std::vector<unsigned> moved = s.now(tag + "_moved");
        EXPECT_EQ(differ_in(clean, moved, tx - 2, ty + 18, tx + 120, ty + 50), 0)
            << s.shots.back() << ": the tooltip stands on the window with the pointer elsewhere";
        if (!std::getenv("KEEP_SNAPSHOT")) std::remove(log.c_str());
    }
#endif
}

}  // namespace BRACKET_TEST_FILE_ID
