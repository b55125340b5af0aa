// The results page of K010 (tests/bracket/fixtures) in its window: the right side cannot compute the
// column flange in bending, as the flange welds carry less than the flange. After the calculation's
// box the page's header box shows "XXXXXX" for the overall maximum, the red warning "Tragfähigkeit
// nicht gewährleistet (s. Druckliste) !!" stands below the load cases, and under it the page names
// the component with the value against its limit that stopped its method, in red beside it.
// Driven through the X server's test extension under a window manager, as a user drives the window.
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
// its whole log line; waited for.
bool drawn_since(const std::string &log, std::size_t mark, const std::string &part, int &x, int &y, std::string &line) {
    for (int i = 0; i < kDrawnWaitSeconds * 20; ++i) {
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

// The texts drawn since line `mark` of the log, each with its place.
struct Drawn {
    int x = 0, y = 0;
    std::string text;
};
std::vector<Drawn> drawn_after(const std::string &log, std::size_t mark) {
    std::vector<Drawn> out;
    const std::vector<std::string> lines = log_lines(log);
    for (std::size_t l = mark; l < lines.size(); ++l) {
        if (lines[l].rfind("TEXT ", 0) != 0) continue;
        Drawn d;
        std::istringstream in(lines[l].substr(5));
        std::string font, rgb;
        if (!(in >> d.x >> d.y >> font >> rgb)) continue;
        const std::size_t q = lines[l].find('"');
        d.text = q == std::string::npos ? "" : lines[l].substr(q + 1, lines[l].rfind('"') - q - 1);
        out.push_back(d);
    }
    return out;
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
    box = s.until_box(box, "results_value_box");
    px = box;
    for (int i = 0; i < 4 && box_title_rows(px) >= 15; ++i) {
        s.press_key(XK_Return);
        px = s.after(px, "results_value_closed");
    }
    int cx = 0, cy = 0, vx = 0, vy = 0;
    std::string check, value;
    const bool named = drawn_since(log, mark, "Stützenflansch mit Biegung:", cx, cy, check);
    const bool valued = drawn_since(log, mark, "F_Ed/F_Rd = 1.174 > 1", vx, vy, value);
    int wx = 0, wy = 0, bx = 0, by = 0, lx = 0, ly = 0;
    std::string warning, crosses, total;
    const bool warned =
        drawn_since(log, mark, "\"Tragfähigkeit nicht gewährleistet (s. Druckliste) !!\"", wx, wy, warning);
    const bool boxed = drawn_since(log, mark, "\"XXXXXX\"", bx, by, crosses);
    const bool totalled = drawn_since(log, mark, "\"Gesamt\"", lx, ly, total);
    s.now("results_value_page");
    ASSERT_TRUE(named) << s.shots.back() << ": the results page does not name the component";
    ASSERT_TRUE(valued) << s.shots.back() << ": the results page does not give the value against its limit";
    ASSERT_TRUE(warned) << s.shots.back() << ": no warning in the page's words";
    ASSERT_TRUE(boxed) << s.shots.back() << ": the header box does not show the crosses";
    ASSERT_TRUE(totalled) << s.shots.back() << ": no total row";
    EXPECT_NE(warning.find("rgb=FF0000"), std::string::npos) << warning;
    EXPECT_NE(crosses.find("rgb=FF0000"), std::string::npos) << crosses;
    EXPECT_LT(by, ly) << "the crosses stand in the header box above the load cases: " << crosses;
    EXPECT_GT(wy, ly) << "the warning stands below the total: " << warning;
    EXPECT_GT(cy, wy) << "the failing component stands under the warning: " << check;
    // in red, beside the component's name or just below it
    EXPECT_NE(value.find("rgb=FF0000"), std::string::npos) << value;
    EXPECT_GE(vy, cy) << value;
    EXPECT_LE(vy, cy + 17) << value;
    EXPECT_NE(value.find("Verfahren nicht anwendbar"), std::string::npos) << value;
    if (!std::getenv("KEEP_SNAPSHOT")) std::remove(log.c_str());
#endif
}

// The bracket above, its results page opened with and without a window manager: the fatigue
// check's box before the calculation names the distance it refuses with its value; the page
// says that failure under "Tragfähigkeit nicht gewährleistet (s. Druckliste) !!", and the distance to the column's
// web root, which the connection computes past (green bars, the list's "ok" with its reservation),
// not there but under a heading of its own with both load cases it concerns and the notes' line.
TEST(WindowAnswers, ResultsKeepReservationsApartFromFailures) {
#ifndef HAVE_XTEST
    WINDOW_TEST_SKIP() << "no X11 headers or no XTEST: the window test cannot act as a user";
#else
    const std::string input = four_rows_m24_input();
    for (const bool with_wm : {true, false}) {
        SCOPED_TRACE(with_wm ? "with a window manager" : "without a window manager");
        Session s;
        use_k010(s, "results_reserved", "");
        s.base = "K001";
        std::remove((s.dir + "/K010_01.INP").c_str());
        write_file(s.dir + "/K001_01.INP", input);
        const std::string log = s.start_logged("results_reserved", with_wm);
        if (log.empty()) return;
        std::vector<unsigned> px = s.now("reserved_start");
        const std::size_t mark = log_lines(log).size();
        s.click_at(tab_x(7), 30, true);
        // the fatigue check's box, closed with Return once it named its distance
        int bx = 0, by = 0;
        std::string box;
        const bool named = drawn_since(log, mark, "Ermüdung, vertikal: p1 = 60.0 mm < 2.5·d0 = 65.0 mm", bx, by, box);
        px = s.now("reserved_box");
        EXPECT_TRUE(named) << s.shots.back() << ": the box does not name the distance and its value";
        for (int i = 0; i < 4 && box_title_rows(px) >= 15; ++i) {
            s.press_key(XK_Return);
            px = s.after(px, "reserved_closed");
        }
        int hx = 0, hy = 0, rx = 0, ry = 0;
        std::string failed, reserved;
        ASSERT_TRUE(drawn_since(log, mark, "Tragfähigkeit nicht gewährleistet (s. Druckliste) !!", hx, hy, failed))
            << log;
        ASSERT_TRUE(drawn_since(log, mark, "Tragfähigkeit ggf. nicht gewährleistet", rx, ry, reserved))
            << s.shots.back() << ": no heading of the reservations";
        s.now("reserved_page");
        EXPECT_GT(ry, hy) << reserved;
        EXPECT_EQ(reserved.find("rgb=FF0000"), std::string::npos) << "a reservation is no failure: " << reserved;
        // the page's texts under each heading
        const std::vector<Drawn> texts = drawn_after(log, mark);
        bool fatigue_failed = false, web_reserved = false, both_cases = false, notes = false;
        for (const Drawn &d : texts) {
            if (d.y > hy && d.y < ry) {
                EXPECT_EQ(d.text.find("Stützensteg"), std::string::npos)
                    << "a reservation under the failures: " << d.text;
                EXPECT_EQ(d.text.find("Lastkombination"), std::string::npos)
                    << "a case that failed nothing: " << d.text;
                fatigue_failed = fatigue_failed || d.text.find("p_1 = 60.0 mm < 2.5") != std::string::npos;
            } else if (d.y > ry) {
                web_reserved =
                    web_reserved || d.text.find("Stützensteg überprüfen (úe_wc = -2.0 mm") != std::string::npos;
                both_cases = both_cases || d.text.find("Lastkombination 1, 2") != std::string::npos;
                notes = notes || d.text.find("ggf. nicht gewährleistet (s. Hinweise)") != std::string::npos;
            }
        }
        EXPECT_TRUE(fatigue_failed) << s.shots.back() << ": the refused distance is not under the failures";
        EXPECT_TRUE(web_reserved) << s.shots.back() << ": the web root's distance is not under the reservations";
        EXPECT_TRUE(both_cases) << s.shots.back() << ": the reservation does not name both cases it concerns";
        EXPECT_TRUE(notes) << s.shots.back() << ": the notes' reservation is not said";
        s.end(false);
        EXPECT_EQ(s.finish(20), 0) << "the program did not end (201: still running)";
        if (!std::getenv("KEEP_SNAPSHOT")) std::remove(log.c_str());
    }
#endif
}

}  // namespace BRACKET_TEST_FILE_ID
