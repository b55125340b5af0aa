// The window's layout at the screen's size and smaller, on K010 (tests/bracket/fixtures), whose
// annex "EC-Standardparameter" has the widest of the shipped names: the annex label beside the
// tabs reads whole at 1024 x 768 and, on its own row, at 900 x 650; no page of the seven shows a
// horizontal slider at 1024 x 768, and the page scrolls sideways below its real width. Driven
// through the X server's test extension under a window manager, as a user drives the window.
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

// Dark pixels of the left arrow of the work area's horizontal slider (bottom left of the work area)
// in a window of w x h: none where the slider is hidden.
int slider_arrow_pixels(const std::vector<unsigned> &px, int w, int h) {
    int n = 0;
    for (int y = h - 30; y < h - 15; ++y)
        for (int x = 12; x < 27; ++x) {
            const unsigned p = px[std::size_t(y) * w + x];
            n += ((p >> 16) & 0xFF) < 100 && ((p >> 8) & 0xFF) < 100 && (p & 0xFF) < 100;
        }
    return n;
}

// The text the log shows drawn last beginning with `start`: the text and its place (baseline).
struct Label {
    std::string text;
    int x = 0, y = 0;
};
Label last_drawn(const std::string &log, const std::string &start = "NA: ") {
    Label found;
    for (const std::string &l : log_lines(log)) {
        const std::size_t q = l.find("\"" + start);
        if (l.rfind("TEXT ", 0) != 0 || q == std::string::npos) continue;
        std::istringstream in(l.substr(5));
        in >> found.x >> found.y;
        found.text = l.substr(q + 1, l.size() - q - 2);
    }
    return found;
}

// The columns the label's ink spans in the window (w wide): from the label's x on, its line's
// columns holding anything darker than the background, up to the first gap wider than a word's.
void label_ink(const std::vector<unsigned> &px, int w, const Label &label, int &first, int &last) {
    first = last = -1;
    for (int x = std::max(0, label.x - 2); x < w && (last < 0 || x - last <= 8); ++x) {
        bool ink = false;
        for (int y = label.y - 10; y <= label.y + 2 && !ink; ++y) {
            const unsigned p = px[std::size_t(y) * w + x];
            ink = (((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF)) / 3 < 160;
        }
        if (!ink) continue;
        if (first < 0) first = x;
        last = x;
    }
}

// The label reads whole: its whole text drawn, its ink as wide as the whole name, ending before
// `limit` (the button bar beside the tabs, the work area's right edge on a row of its own).
void expect_whole_label(const std::vector<unsigned> &px, int w, const Label &label, int limit, const std::string &shot,
                        const std::string &whole = "NA: EC-Standardparameter", int whole_width = 120) {
    EXPECT_EQ(label.text, whole) << shot << ": the annex label is cut";
    int first = 0, last = 0;
    label_ink(px, w, label, first, last);
    EXPECT_GE(first, 0) << shot << ": no annex label on the screen";
    EXPECT_GT(last - first, whole_width) << shot << ": the annex label does not read whole";
    EXPECT_LT(last, limit) << shot << ": the annex label runs into what stands beside it";
}

}  // namespace
#endif

TEST(WindowAnswers, AnnexLabelReadsWholeAndPagesFitTheWindow) {
#ifndef HAVE_XTEST
    WINDOW_TEST_SKIP() << "no X11 headers or no XTEST: the window test cannot act as a user";
#else
    Session s;
    const std::string log = testing::TempDir() + "bracket_layout_" + std::to_string(getpid()) + ".log";
    use_k010(s, "layout");
    std::remove(log.c_str());
    s.env = {"PLAT_LOG=" + log, "PLAT_LOG_DRAW=1"};
    std::string skip;
    if (!s.start("layout", true, skip)) WINDOW_TEST_SKIP() << skip;
    ASSERT_NE(s.w, 0u) << "the program opened no window";

    // 1024 x 768: the label beside the tabs, before the button bar's first item
    std::vector<unsigned> px = s.now("layout_tab1");
    const Label wide = last_drawn(log);
    EXPECT_LT(wide.y, 55) << "the annex label left the tab strip though it fits there";
    expect_whole_label(px, kScreenW, wide, kScreenW - 331, s.shots.back());

    // every page fits the window: no horizontal slider
    EXPECT_EQ(slider_arrow_pixels(px, kScreenW, kScreenH), 0) << s.shots.back() << ": page 1 has a horizontal slider";
    for (int tab = 2; tab <= 7; ++tab) {
        const std::string what = "layout_tab" + std::to_string(tab);
        s.click_at(tab_x(tab), 30, true);
        px = s.after(px, what);
        // the results page's calculation brings K010's failure box (on a loaded machine it may
        // take seconds)
        for (int i = 0; tab == 7 && i < 300 && box_title_rows(px) < 15; ++i) {
            usleep(100000);
            px = s.now(what);
        }
        for (int i = 0; i < 4 && box_title_rows(px) >= 15; ++i) {
            s.press_key(XK_Return);
            px = s.after(px, what);
        }
        EXPECT_EQ(slider_arrow_pixels(px, kScreenW, kScreenH), 0)
            << s.shots.back() << ": page " << tab << " has a horizontal slider at 1024 x 768";
    }

    // 900 x 650 on the first page: the label on a row of its own, the page scrolls sideways
    s.click_at(tab_x(1), 30, true);
    px = s.after(px, "layout_back");
    const int W = 900, H = 650;
    ASSERT_TRUE(s.resize_to(W, H)) << "the window did not get " << W << " x " << H;
    std::vector<unsigned> last;
    for (int i = 0; i < 150; ++i) {  // drawn anew for the new size: looked at until it stands
        usleep(200000);
        screenshot(s.d, s.w, "", px, W, H);
        if (px == last && slider_arrow_pixels(px, W, H) > 0) break;
        last = px;
    }
    screenshot(s.d, s.w, s.shot_path("layout_small"), px, W, H);
    const Label narrow = last_drawn(log);
    EXPECT_GT(narrow.y, 55) << s.shots.back() << ": the annex label stays where it has no room";
    expect_whole_label(px, W, narrow, W - 14, s.shots.back());
    EXPECT_GT(slider_arrow_pixels(px, W, H), 0) << s.shots.back() << ": no horizontal slider below the page's width";
    if (!std::getenv("KEEP_SNAPSHOT")) std::remove(log.c_str());
#endif
}

// An annex name too long for one line beside the tabs (the recommended values, taken because the
// annex the input names cannot be read) goes on two lines there, split at a blank, each whole.
TEST(WindowAnswers, LongAnnexNameGoesOnTwoLinesBesideTheTabs) {
#ifndef HAVE_XTEST
    WINDOW_TEST_SKIP() << "no X11 headers or no XTEST: the window test cannot act as a user";
#else
    Window_Run run;
    std::string skip;
    const std::string log = testing::TempDir() + "bracket_layout_two_lines_" + std::to_string(getpid()) + ".log";
    std::remove(log.c_str());
    // DATA with the profile catalogue and without the annex files
    const std::string data = fresh_dir("layout_two_lines_data");
    fs::copy_file(fs::path(PROFIL_SHIPPED_DATA) / "PROFIL", fs::path(data) / "PROFIL");
    if (!run.start("layout_two_lines", skip, {"PLAT_LOG=" + log, "PLAT_LOG_DRAW=1", "DATA=" + data}))
        WINDOW_TEST_SKIP() << skip;
    ASSERT_NE(run.w, 0u) << "the program opened no window";
    const std::vector<unsigned> px = close_boxes(run.d, run.w, run.shot("layout_two_lines"));
    const Label first = last_drawn(log), second = last_drawn(log, "(Deutschland");
    expect_whole_label(px, kScreenW, first, kScreenW - 331, run.shots.back(), "NA: empfohlene Werte", 100);
    expect_whole_label(px, kScreenW, second, kScreenW - 331, run.shots.back(), "(Deutschland nicht gelesen)", 130);
    EXPECT_EQ(second.x, first.x);
    EXPECT_EQ(second.y, first.y + 14) << "the second line does not follow the first";
    EXPECT_LT(second.y, 55) << "the annex label left the tab strip though it fits there on two lines";
    if (!std::getenv("KEEP_SNAPSHOT")) std::remove(log.c_str());
#endif
}

}  // namespace BRACKET_TEST_FILE_ID
