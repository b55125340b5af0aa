// Clicks right after a field's editor or a box: on K010 (tests/bracket/fixtures), whose right side
// cannot compute the column flange in bending, every calculation brings a failure box. A click that
// ends a load field's editor and opens the results page, and the first click on the button bar
// after that page's box, each act the first time. Driven through the X server's test extension
// under a window manager, as a user drives the window.
#include "window_session.h"

#include <cstdio>
#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

using namespace main_test;
using namespace window_test;

#ifdef HAVE_XTEST
namespace {

// The viewable top-level windows of the display (the program's, a viewer's, their frames).
std::size_t top_windows(Display *d) { return windows_of_width(d, 0).size(); }

}  // namespace
#endif

// On "Lasten GZT" a click into a load field opens its editor; a click on the tab "Ergebnisse",
// nothing typed, ends the editor and opens the results page: its failure box comes, Return closes
// it, and the results page stands. Then the first click on "Bild" opens the viewer.
TEST(WindowAnswers, ClickFromALoadFieldOpensResultsAndTheBarActsAfterTheirBox) {
#ifndef HAVE_XTEST
    WINDOW_TEST_SKIP() << "no X11 headers or no XTEST: the window test cannot act as a user";
#else
    Session s;
    const std::string log = testing::TempDir() + "bracket_field_results_" + std::to_string(getpid()) + ".log";
    use_k010(s, "field_results");
    std::remove(log.c_str());
    s.env = {"PLAT_LOG=" + log, "PLAT_LOG_DRAW=1"};
    std::string skip;
    if (!s.start("field_results", true, skip)) WINDOW_TEST_SKIP() << skip;
    ASSERT_NE(s.w, 0u) << "the program opened no window";
    std::vector<unsigned> px = s.now("field_start");
    const std::size_t tab_mark = log_lines(log).size();
    s.click_at(tab_x(5), 30, true);
    px = s.after(px, "field_loads");
    px = close_boxes(s.d, s.w, px);
    // F of the right side in the second load case (80 kN)
    int fx = 0, fy = 0;
    ASSERT_TRUE(drawn_text_when_up(log, "80.00\"", fx, fy, tab_mark)) << log << ": the load table shows no 80.00";
    s.click_at(fx + 10, fy - 4, false);
    const std::vector<unsigned> open = s.after(px, "field_open");
    ASSERT_GT(changed(px, open), 0) << s.shots.back() << ": the field's editor did not open";
    std::size_t mark = log_lines(log).size();
    s.click_at(tab_x(7), 30, false);
    std::vector<unsigned> box = s.after(open, "field_box");
    box = s.until_box(box, "field_box");
    ASSERT_GE(box_title_rows(box), 15) << s.shots.back() << ": the calculation brought no failure box";
    s.press_key(XK_Return);
    px = s.after(box, "field_box_closed");
    for (int i = 0; i < 4 && box_title_rows(px) >= 15; ++i) {
        s.press_key(XK_Return);
        px = s.after(px, "field_box_closed");
    }
    const bool results = drawn_since(log, mark, "Ausnutzung f");
    s.now("field_results");
    ASSERT_TRUE(results) << s.shots.back() << ": the click on \"Ergebnisse\" was lost after the box";
    const std::size_t windows = top_windows(s.d);
    s.click_at(bar_x(kPreview), 20, true);
    // the list is written for the viewer: the calculation's box comes again first
    bool viewer = false;
    for (int i = 0; i < 400 && !viewer; ++i) {  // up to 20 s on a loaded machine
        usleep(50000);
        viewer = top_windows(s.d) > windows;
        if (!viewer && i % 10 == 9 && box_title_rows(s.now("field_bild_box")) >= 15) s.press_key(XK_Return);
    }
    s.now("field_bild");
    EXPECT_TRUE(viewer) << s.shots.back() << ": the first click on \"Bild\" opened no viewer";
    if (!std::getenv("KEEP_SNAPSHOT")) std::remove(log.c_str());
#endif
}

}  // namespace BRACKET_TEST_FILE_ID
