// What stands around the page (the register tabs with their captions, the annex label beside them
// and the button bar) looks the same after every redraw: the mouse wheel over a page taller than
// the view, which builds the window's page anew at each notch, leaves them as they were, and after
// the wheel has brought the page back to its top the whole window is as it was before. Run on the
// results page of K010 (tests/bracket/fixtures) under a window manager, driven through the X
// server's test extension as a user drives the window; screenshots stay with KEEP_SNAPSHOT.
#include "window_session.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

using namespace main_test;
using namespace window_test;

#ifdef HAVE_XTEST
namespace {

// The parts of the window above the work area, and the work area below them.
struct Region {
    const char *name;
    int x1, y1, x2, y2;  // x2 and y2 excluded
};
constexpr int kWorkTop = 55, kAnnexX = 4 + 71 * 7 + 8;
const Region kRegions[] = {{"the register tabs", 0, 0, kAnnexX, kWorkTop},
                           {"the annex label", kAnnexX, 0, kScreenW - 321, kWorkTop},
                           {"the button bar", kScreenW - 321, 0, kScreenW, kWorkTop},
                           {"the page", 0, kWorkTop, kScreenW, kScreenH}};

int differs_in(const Region &r, const std::vector<unsigned> &a, const std::vector<unsigned> &b) {
    int n = 0;
    for (int y = r.y1; y < r.y2; ++y)
        for (int x = r.x1; x < r.x2; ++x) n += a[std::size_t(y) * kScreenW + x] != b[std::size_t(y) * kScreenW + x];
    return n;
}

// The mouse wheel turned over the middle of the page: `notches` down (up when negative), then the
// window once it has stopped changing.
std::vector<unsigned> wheel(Session &s, int notches, const std::string &what) {
    s.wheel(notches);
    usleep(300000);
    return s.now(what);
}

}  // namespace
#endif

TEST(WindowAnswers, TabsAnnexAndButtonBarLookTheSameAfterEveryRedraw) {
#ifndef HAVE_XTEST
    WINDOW_TEST_SKIP() << "no X11 headers or no XTEST: the window test cannot act as a user";
#else
    Session s;
    use_k010(s, "redraw");
    std::string skip;
    if (!s.start("redraw", true, skip)) WINDOW_TEST_SKIP() << skip;
    ASSERT_NE(s.w, 0u) << "the program opened no window";
    const std::vector<unsigned> start = s.now("redraw_start");

    // the results page: its calculation brings K010's failure box, closed with Return
    s.click_at(tab_x(7), 30, true);
    std::vector<unsigned> px = s.after(start, "redraw_results");
    px = s.until_box(px, "redraw_results");
    for (int i = 0; i < 4 && box_title_rows(px) >= 15; ++i) {
        s.press_key(XK_Return);
        px = s.after(px, "redraw_results");
    }
    // the results page once it is drawn in place of the first page (after the box it takes its
    // time under the sanitizers), a minute at most
    for (int i = 0; i < 600 && differs_in(kRegions[3], start, px) < 2000; ++i) {
        usleep(100000);
        px = s.now("redraw_results");
    }
    ASSERT_GE(differs_in(kRegions[3], start, px), 2000) << s.shots.back() << ": the results page was not drawn";
    const std::vector<unsigned> top = wheel(s, 0, "redraw_top");
    const std::string top_shot = s.shots.back();

    // two bursts of the wheel down: the page scrolls, and nothing around it changes
    const std::vector<unsigned> down = wheel(s, 5, "redraw_down");
    ASSERT_GT(differs_in(kRegions[3], top, down), 2000)
        << s.shots.back() << ": the results page did not scroll, so nothing was drawn anew";
    const std::vector<unsigned> further = wheel(s, 5, "redraw_further");
    for (const auto &[shot, after] : {std::pair{s.shots[s.shots.size() - 2], down}, std::pair{s.shots.back(), further}})
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(differs_in(kRegions[i], top, after), 0)
                << kRegions[i].name << " changed on scrolling (" << top_shot << " against " << shot << ")";

    // back at the top the whole window is as it was
    const std::vector<unsigned> back = wheel(s, -20, "redraw_back");
    for (const Region &r : kRegions)
        EXPECT_EQ(differs_in(r, top, back), 0) << r.name << " differs after the page came back to its top (" << top_shot
                                               << " against " << s.shots.back() << ")";

    // the first tab again: the strip is as at the start, the tab shown before left no trace
    s.click_at(tab_x(1), 30, true);
    px = s.after(back, "redraw_first");
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(differs_in(kRegions[i], start, px), 0)
            << kRegions[i].name << " differs from the start after the results page (" << s.shots.back() << ")";
#endif
}

}  // namespace BRACKET_TEST_FILE_ID
