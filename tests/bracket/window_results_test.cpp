// The results page of K010 (tests/bracket/fixtures) in its window: the right side cannot compute the
// column flange in bending, as the flange welds carry less than the flange. After the calculation's
// box the page names the component with the value against its limit that stopped its method, in
// red beside it. Driven through the X server's test extension under a window manager, as a user
// drives the window.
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

// A text drawn since line `mark` of the log that contains `part` (the last one): its place and
// its whole log line; waits a few seconds for it.
bool drawn_since(const std::string &log, std::size_t mark, const std::string &part, int &x, int &y, std::string &line) {
    for (int i = 0; i < 100; ++i) {
        const std::vector<std::string> lines = log_lines(log);
        bool found = false;
        for (std::size_t l = mark; l < lines.size(); ++l) {
            if (lines[l].rfind("TEXT ", 0) != 0 || lines[l].find(part) == std::string::npos) continue;
            std::istringstream in(lines[l].substr(5));
            found = static_cast<bool>(in >> x >> y);
            line = lines[l];
        }
        if (found) return true;
        usleep(50000);
    }
    return false;
}

}  // namespace
#endif

TEST(WindowAnswers, ResultsGiveTheValueOfAComponentWhoseMethodDoesNotApply) {
#ifndef HAVE_XTEST
    WINDOW_TEST_SKIP() << "no X11 headers or no XTEST: the window test cannot act as a user";
#else
    Session s;
    const std::string log = testing::TempDir() + "bracket_results_value_" + std::to_string(getpid()) + ".log";
    use_k010(s, "results_value");
    std::remove(log.c_str());
    s.env = {"PLAT_LOG=" + log, "PLAT_LOG_DRAW=1"};
    std::string skip;
    if (!s.start("results_value", true, skip)) WINDOW_TEST_SKIP() << skip;
    ASSERT_NE(s.w, 0u) << "the program opened no window";
    std::vector<unsigned> px = s.now("results_value_start");
    const std::size_t mark = log_lines(log).size();
    s.click_at(tab_x(7), 30, true);
    // the calculation's failure box, closed with Return
    std::vector<unsigned> box = s.after(px, "results_value_box");
    for (int i = 0; i < 60 && box_title_rows(box) < 15; ++i) {
        usleep(100000);
        box = s.now("results_value_box");
    }
    px = box;
    for (int i = 0; i < 4 && box_title_rows(px) >= 15; ++i) {
        s.press_key(XK_Return);
        px = s.after(px, "results_value_closed");
    }
    int cx = 0, cy = 0, vx = 0, vy = 0;
    std::string check, value;
    const bool named = drawn_since(log, mark, "Stützenflansch mit Biegung:", cx, cy, check);
    const bool valued = drawn_since(log, mark, "F_Ed/F_Rd = 1.174 > 1", vx, vy, value);
    s.now("results_value_page");
    ASSERT_TRUE(named) << s.shots.back() << ": the results page does not name the component";
    ASSERT_TRUE(valued) << s.shots.back() << ": the results page does not give the value against its limit";
    // in red, beside the component's name or just below it
    EXPECT_NE(value.find("rgb=FF0000"), std::string::npos) << value;
    EXPECT_GE(vy, cy) << value;
    EXPECT_LE(vy, cy + 17) << value;
    EXPECT_NE(value.find("Verfahren nicht anwendbar"), std::string::npos) << value;
    if (!std::getenv("KEEP_SNAPSHOT")) std::remove(log.c_str());
#endif
}

}  // namespace BRACKET_TEST_FILE_ID
