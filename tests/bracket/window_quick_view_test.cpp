// The button of the failing load case on the results page ("Fehler Lk" / "anzeigen") on K010
// (tests/bracket/fixtures), whose right side cannot compute the column flange in bending: it shows
// the list of that case at its first failing line, brings no box, and once the list is closed the
// next click on a tab acts the first time. Driven through the X server's test extension under a
// window manager, as a user drives the window.
#include "window_session.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

using namespace main_test;
using namespace window_test;

#ifdef HAVE_XTEST
namespace {

// The first line of the log from line `mark` on that starts with `head`; waited for.
std::string logged_since(const std::string &log, std::size_t mark, const std::string &head) {
    for (int i = 0; i < kDrawnWaitSeconds * 20; ++i) {
        const std::vector<std::string> lines = log_lines(log);
        for (std::size_t l = mark; l < lines.size(); ++l)
            if (lines[l].rfind(head, 0) == 0) return lines[l];
        usleep(50000);
    }
    return std::string();
}

}  // namespace
#endif

TEST(WindowAnswers, FailingCaseButtonShowsItsFailingLineAndTheNextClickActs) {
#ifndef HAVE_XTEST
    WINDOW_TEST_SKIP() << "no X11 headers or no XTEST: the window test cannot act as a user";
#else
    Session s;
    const std::string log = testing::TempDir() + "bracket_quick_view_" + std::to_string(getpid()) + ".log";
    use_k010(s, "quick_view");
    std::remove(log.c_str());
    s.env = {"PLAT_LOG=" + log, "PLAT_LOG_DRAW=1"};
    std::string skip;
    if (!s.start("quick_view", true, skip)) WINDOW_TEST_SKIP() << skip;
    ASSERT_NE(s.w, 0u) << "the program opened no window";
    std::vector<unsigned> px = s.now("quick_view_start");
    s.click_at(tab_x(7), 30, true);
    // the calculation's failure box, closed with Return
    std::vector<unsigned> box = s.after(px, "quick_view_box");
    box = s.until_box(box, "quick_view_box");
    px = box;
    for (int i = 0; i < 4 && box_title_rows(px) >= 15; ++i) {
        s.press_key(XK_Return);
        px = s.after(px, "quick_view_closed");
    }
    ASSERT_LT(box_title_rows(px), 15) << s.shots.back() << ": the calculation's box stays";

    // the button's disc left of its label
    int bx = 0, by = 0;
    ASSERT_TRUE(drawn_text_when_up(log, "\"Fehler Lk 1", bx, by)) << log << ": no button of a failing case";
    std::size_t mark = log_lines(log).size();
    s.click_at(bx - 13, by - 2, true);
    const std::string opened = logged_since(log, mark, "LISTVIEW ");
    ASSERT_FALSE(opened.empty()) << "the button opened no list";
    int page = 0, pages = 0, line = 0;
    char marked[16] = "";
    EXPECT_EQ(std::sscanf(opened.c_str(), "LISTVIEW page %d of %d line %d %15s", &page, &pages, &line, marked), 4)
        << opened << ": the list is not shown at a line";
    EXPECT_STREQ(marked, "marked") << opened;
    if (line > 0) {
        // the line is one the list marks as failing, in the chapter of the right side
        std::ifstream in(s.dir + "/K010_01_QV.OLI");
        std::string text;
        for (int i = 0; i < line && std::getline(in, text);) ++i;
        EXPECT_NE(text.find("!!"), std::string::npos) << "line " << line << ": " << text;
    }
    const Window viewer = list_viewer_when_up(s.d, 10);
    ASSERT_NE(viewer, 0u) << "no viewer window";
    key(s.d, viewer, XK_Escape);
    ASSERT_TRUE(list_viewer_gone(s.d)) << "Escape left the viewer open";
    // the window as it stands once the viewer is gone: no box waits on it
    px = s.now("quick_view_after_list");
    EXPECT_LT(box_title_rows(px), 15) << s.shots.back() << ": a box stands on the window after the list";

    // a quick click on "Allgemein" brings its page
    mark = log_lines(log).size();
    s.click_at(tab_x(1), 30, false);
    const std::vector<unsigned> general = s.after(px, "quick_view_general");
    const bool acted = drawn_since(log, mark, "\"QV-BRACKET\"");
    EXPECT_TRUE(acted) << s.shots.back() << ": the first click on a tab after the list was lost";
    EXPECT_LT(box_title_rows(general), 15) << s.shots.back();
    if (!std::getenv("KEEP_SNAPSHOT")) std::remove(log.c_str());
#endif
}

}  // namespace BRACKET_TEST_FILE_ID
