// The window made smaller at any moment lays its page out anew for the size it gets: right after
// it first shows (the program still builds its first page), while a box stands over the first page
// at the start (the annex K002 names is missing), once the first page is drawn, and once the
// window stands still; with a window manager (evilwm) and without. The window must get the size
// asked for, and the page is laid out for it when the sheet the program defines last is the
// window's size, the toolbar stands whole inside the window (its last picture at the window's
// right edge) and the work area shows the horizontal slider, as K002's general page is wider than
// 900 pixels, the window standing still. Each is waited for, never a time.
#include "window_session.h"

#include <cstdio>
#include <tuple>
#include <utility>
#include <sstream>
#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

using namespace main_test;
using namespace window_test;

#ifdef HAVE_XTEST
namespace {

constexpr int kW = 900, kH = 650;

// The size of the last full-window sheet the program defined (its main sheet: "" at 0 0), from
// the event log; 0 x 0 where none is logged yet.
std::pair<int, int> main_sheet_size(const std::string &log) {
    std::pair<int, int> size{0, 0};
    for (const std::string &l : log_lines(log)) {
        if (l.rfind("SHEET define \"\" 0 0 ", 0) != 0) continue;
        std::istringstream in(l.substr(20));
        int x2 = 0, y2 = 0;
        if (in >> x2 >> y2) size = {x2 + 1, y2 + 1};
    }
    return size;
}

bool dark(unsigned p) { return ((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF) < 3 * 120; }

// Columns of the toolbar's strip (rows 8 to 40) in the window w wide that hold a dark pixel, from
// x0 to x1.
int inked_columns(const std::vector<unsigned> &px, int w, int x0, int x1) {
    int n = 0;
    for (int x = std::max(x0, 0); x < std::min(x1, w); ++x) {
        bool ink = false;
        for (int y = 8; y < 40 && !ink; ++y) ink = dark(px[std::size_t(y) * w + x]);
        n += ink;
    }
    return n;
}

// Dark pixels of the left arrow of the work area's horizontal slider (bottom left of the work
// area) in a window of w x h.
int slider_arrow_pixels(const std::vector<unsigned> &px, int w, int h) {
    int n = 0;
    for (int y = h - 30; y < h - 15; ++y)
        for (int x = 12; x < 27; ++x) n += dark(px[std::size_t(y) * w + x]);
    return n;
}

// What the window shows of its page's layout at w x h.
struct Layout {
    int sheet_w = 0, sheet_h = 0;
    int bar_end = 0;  // inked columns of the toolbar's last 40 pixels, where the window ends
    int slider = 0;   // dark pixels of the horizontal slider's arrow
    std::vector<unsigned> px;
    bool laid_out(int w, int h) const { return sheet_w == w && sheet_h == h && bar_end > 5 && slider > 0; }
};
Layout layout_of(Session &s, const std::string &log, int w, int h, const std::string &shot = "") {
    Layout l;
    std::tie(l.sheet_w, l.sheet_h) = main_sheet_size(log);
    XSync(s.d, False);
    if (!screenshot(s.d, s.w, shot, l.px, w, h)) return l;
    l.bar_end = inked_columns(l.px, w, w - 46, w - 6);
    l.slider = slider_arrow_pixels(l.px, w, h);
    return l;
}

enum class Moment { FirstShown, BoxAtTheStart, FirstPageDrawn, StandingStill };

const char *name_of(Moment m) {
    switch (m) {
    case Moment::FirstShown: return "right after the window first shows";
    case Moment::BoxAtTheStart: return "while a box stands over the first page";
    case Moment::FirstPageDrawn: return "once the first page is drawn";
    default: return "once the window stands still";
    }
}

// Whether the program has set the window's least size: it takes size changes from then on.
bool sizes_taken(const std::string &log) {
    for (const std::string &l : log_lines(log))
        if (l.rfind("MINMAX ", 0) == 0) return true;
    return false;
}

}  // namespace
#endif

TEST(WindowResize, ThePageFollowsAResizeAtAnyMoment) {
#ifndef HAVE_XTEST
    WINDOW_TEST_SKIP() << "no X11 headers or no XTEST: the window test cannot act as a user";
#else
    for (const bool with_wm : {true, false})
        for (const Moment moment :
             {Moment::FirstShown, Moment::BoxAtTheStart, Moment::FirstPageDrawn, Moment::StandingStill}) {
            const std::string what =
                std::string(with_wm ? "with" : "without") + " a window manager, " + name_of(moment);
            SCOPED_TRACE(what);
            [&] {
                Session s;
                s.settle = false;
                const std::string tag = std::string("resize_") + (with_wm ? "wm_" : "") + std::to_string(int(moment));
                if (moment == Moment::BoxAtTheStart) {
                    // the annex K002 names is missing: a box says so before the first page is up
                    s.dir = fresh_dir(tag.c_str());
                    const std::string src = BRACKET_SOURCE_DIR;
                    write_file(s.dir + "/K002_01.INP", read_file(src + "/examples/K002_01.INP"));
                    write_file(s.dir + "/K002_01.TXT", read_file(src + "/examples/K002_01.TXT"));
                    fs::create_directories(s.dir + "/data/NAD");
                    fs::copy_file(fs::path(PROFIL_SHIPPED_DATA) / "PROFIL", s.dir + "/data/PROFIL");
                    fs::copy_file(src + "/data/NAD/Standard.NAD", s.dir + "/data/NAD/Standard.NAD");
                }
                const std::string log = s.start_logged(tag, with_wm);
                if (log.empty()) return;  // skipped, or failed: no window
                if (moment == Moment::BoxAtTheStart) {
                    std::vector<unsigned> px;
                    for (int i = 0; i < 300 && box_title_rows(px = s.now(tag + "_box")) < 15; ++i) usleep(100000);
                    ASSERT_GE(box_title_rows(px), 15) << s.shots.back() << ": no box at the start";
                    ASSERT_FALSE(sizes_taken(log)) << "the program went on past the box";
                }
                if (moment == Moment::FirstPageDrawn)
                    for (int i = 0; i < 400 && main_sheet_size(log).first == 0; ++i) usleep(50000);
                if (moment == Moment::StandingStill) s.now(tag + "_before");
                if (!s.resize_to(kW, kH)) {
                    XWindowAttributes a{}, f{};
                    Window root = 0, parent = 0, *children = nullptr;
                    unsigned n = 0;
                    XGetWindowAttributes(s.d, s.w, &a);
                    if (XQueryTree(s.d, s.w, &root, &parent, &children, &n) && children) XFree(children);
                    XGetWindowAttributes(s.d, parent, &f);
                    FAIL() << "the window did not get " << kW << " x " << kH << ": it has " << a.width << " x "
                           << a.height << ", what holds it " << f.width << " x " << f.height;
                }
                // the box answered (Return, as often as boxes come) until the program goes on
                for (int i = 0; moment == Moment::BoxAtTheStart && i < 100 && !sizes_taken(log); ++i) {
                    if (i % 10 == 0) s.press_key(XK_Return);
                    usleep(100000);
                }
                // the page laid out for the new size and standing still (a page drawn anew passes
                // through an empty work area): waited for, up to 30 s on a loaded machine
                Layout l, last;
                for (int i = 0; i < 300; ++i) {
                    l = layout_of(s, log, kW, kH);
                    if (l.laid_out(kW, kH) && l.px == last.px) break;
                    last = l;
                    usleep(100000);
                }
                const std::string shot = s.shot_path(tag);
                screenshot(s.d, s.w, shot, last.px, kW, kH);
                EXPECT_EQ(l.sheet_w, kW) << shot << ": the page is laid out " << l.sheet_w << " x " << l.sheet_h;
                EXPECT_EQ(l.sheet_h, kH) << shot << ": the page is laid out " << l.sheet_w << " x " << l.sheet_h;
                EXPECT_GT(l.bar_end, 5) << shot << ": the toolbar's end is out of view";
                EXPECT_GT(l.slider, 0) << shot << ": no horizontal slider below the page's width";
                if (!std::getenv("KEEP_SNAPSHOT")) std::remove(log.c_str());
            }();
        }
#endif
}

}  // namespace BRACKET_TEST_FILE_ID
