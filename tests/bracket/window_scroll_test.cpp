// The work area's vertical slider on a page taller than the window (K010's "Anschluss links" in
// a window of 900 x 600), under a window manager, driven through the X server's test extension as
// a user drives it: the thumb stands out from the bar and shows where the page stands and how much
// of it is seen while the wheel scrolls it, and a drag of the thumb takes the page with it.
#include "window_session.h"

#include <cstdio>
#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

using namespace main_test;
using namespace window_test;

#ifdef HAVE_XTEST
namespace {

constexpr unsigned kTrack = 0xE6E6E6u;  // the light track of a slider

// The vertical slider in column x of a window w x h as the user sees it: the thumb is the longest
// run of rows that are neither track nor the window's face (taken right of the bar), and the
// track shows above and below it.
struct Bar {
    int thumb_top = -1, thumb_len = 0, above = 0, below = 0;
};
Bar vertical_bar(const std::vector<unsigned> &px, int w, int h, int x) {
    const unsigned face = px[std::size_t(h / 2) * w + w - 6];
    Bar b;
    int run = -1;
    for (int y = 45; y < h; ++y) {
        const unsigned p = px[std::size_t(y) * w + x];
        if (p == face || p == kTrack) {
            run = -1;
            continue;
        }
        if (run < 0) run = y;
        if (y - run + 1 > b.thumb_len) b.thumb_top = run, b.thumb_len = y - run + 1;
    }
    for (int y = 45; y < h; ++y) {
        if (px[std::size_t(y) * w + x] != kTrack) continue;
        (y < b.thumb_top ? b.above : b.below) += 1;
    }
    return b;
}

// The window once it has stopped changing: two equal reads 150 ms apart with no line added to the
// program's log between them (a page moved by several notches draws once for each it has taken so
// far, and a loaded machine may pause between them), at most a minute.
std::vector<unsigned> settled(Session &s, const std::string &log, int w, int h, const std::string &what) {
    std::vector<unsigned> last, px;
    std::size_t lines = 0;
    for (int i = 0; i < 400; ++i) {
        usleep(150000);
        XSync(s.d, False);
        screenshot(s.d, s.w, "", px, w, h);
        const std::size_t now = log_lines(log).size();
        if (!last.empty() && px == last && now == lines) break;
        last = px;
        lines = now;
    }
    screenshot(s.d, s.w, s.shot_path(what), px, w, h);
    return px;
}

}  // namespace
#endif

TEST(WindowAnswers, SliderShowsWhereThePageStandsAndItsThumbIsDragged) {
#ifndef HAVE_XTEST
    WINDOW_TEST_SKIP() << "no X11 headers or no XTEST: the window test cannot act as a user";
#else
    Session s;
    const std::string log = testing::TempDir() + "bracket_scroll_" + std::to_string(getpid()) + ".log";
    use_k010(s, "scroll");
    std::remove(log.c_str());
    s.env = {"PLAT_LOG=" + log, "PLAT_LOG_DRAW=1"};
    std::string skip;
    if (!s.start("scroll", true, skip)) WINDOW_TEST_SKIP() << skip;
    ASSERT_NE(s.w, 0u) << "the program opened no window";
    const int W = 900, H = 600, column = W - 22;
    ASSERT_TRUE(s.resize_to(W, H)) << "the window did not get " << W << " x " << H;
    std::vector<unsigned> px = settled(s, log, W, H, "scroll_small");
    s.click_at(tab_x(4), 30, true);
    int row_x = 0, row_at = 0;
    drawn_text_when_up(log, "Konsolsteg", row_x, row_at);
    px = settled(s, log, W, H, "scroll_top");

    // where the page stands: the place of a row that stays in view at every origin, as the page
    // drew it after the last move (waited for: a loaded machine draws late)
    std::size_t moved_at = 0;
    auto row_y = [&] {
        int x = 0, y = 0;
        EXPECT_TRUE(drawn_text_when_up(log, "Konsolsteg", x, y, moved_at)) << "the page's row was not drawn";
        return y;
    };
    auto wheel = [&](int button, int notches) {
        moved_at = log_lines(log).size();
        s.pointer_to(W / 2 - 100, H / 2);
        for (int i = 0; i < notches; ++i) {
            XTestFakeButtonEvent(s.d, button, True, CurrentTime);
            XTestFakeButtonEvent(s.d, button, False, CurrentTime);
            XSync(s.d, False);
            usleep(60000);
        }
    };

    // at the top: the thumb at the track's start, the track free below it
    const int top_y = row_y();
    const Bar top = vertical_bar(px, W, H, column);
    ASSERT_GE(top.thumb_len, 20) << s.shots.back() << ": no thumb that stands out from the bar and the window";
    EXPECT_EQ(top.above, 0) << s.shots.back() << ": the track shows above the thumb of an unscrolled page";
    ASSERT_GT(top.below, 30) << s.shots.back() << ": the page is not taller than the window";

    // the wheel down to the page's end: the thumb at the track's end, as long as before
    wheel(5, 12);
    px = settled(s, log, W, H, "scroll_end");
    const int range = top_y - row_y();
    ASSERT_GT(range, 100) << "the wheel did not scroll the page to its end";
    const Bar end = vertical_bar(px, W, H, column);
    EXPECT_NEAR(end.thumb_len, top.thumb_len, 2) << s.shots.back() << ": the thumb no longer shows the visible share";
    EXPECT_EQ(end.below, 0) << s.shots.back() << ": the thumb does not stand at the end of the track";
    EXPECT_NEAR(end.above, top.below, 2) << s.shots.back() << ": the thumb has not moved along the whole track";

    // three notches back up: the thumb where the page stands
    wheel(4, 3);
    px = settled(s, log, W, H, "scroll_middle");
    const int origin = top_y - row_y();
    const int free = top.below;
    const Bar middle = vertical_bar(px, W, H, column);
    EXPECT_LT(origin, range);
    EXPECT_NEAR(middle.above, double(free) * origin / range, 3)
        << s.shots.back() << ": the thumb does not show the origin";
    EXPECT_NEAR(middle.thumb_len, top.thumb_len, 2) << s.shots.back();

    // the thumb dragged 40 pixels down: the thumb follows the pointer and the page scrolls down
    // by the share of the page the 40 pixels of track stand for
    const int grab = middle.thumb_top + middle.thumb_len / 2;
    moved_at = log_lines(log).size();
    s.pointer_to(column, grab);
    usleep(100000);
    XTestFakeButtonEvent(s.d, 1, True, CurrentTime);
    XSync(s.d, False);
    for (int dy = 5; dy <= 40; dy += 5) {
        usleep(40000);
        s.pointer_to(column, grab + dy);
    }
    usleep(100000);
    XTestFakeButtonEvent(s.d, 1, False, CurrentTime);
    XSync(s.d, False);
    px = settled(s, log, W, H, "scroll_dragged");
    const int dragged = top_y - row_y();
    const Bar after = vertical_bar(px, W, H, column);
    EXPECT_GT(dragged, origin) << s.shots.back() << ": the drag down did not scroll the page down";
    EXPECT_NEAR(dragged - origin, 40.0 * range / free, 4) << s.shots.back() << ": the page did not follow the thumb";
    EXPECT_NEAR(after.thumb_top - middle.thumb_top, 40, 2)
        << s.shots.back() << ": the thumb did not follow the pointer";
    if (!std::getenv("KEEP_SNAPSHOT")) std::remove(log.c_str());
#endif
}

}  // namespace BRACKET_TEST_FILE_ID
