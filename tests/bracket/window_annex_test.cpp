// The annex dialog of the button bar: the results page after the national annex is switched there
// shows the results of the annex now in force, as a fresh computation with that annex shows them;
// and the dialog's list takes Up and Down from the keyboard. The program runs in its window on a
// private Xvfb display (with a window manager, and without one where the keyboard is tested),
// driven through the X server as a user drives it; the page's texts are read from the program's
// drawing log (PLAT_LOG_DRAW).
#include "window_test_util.h"

#include "window_session.h"

#include "mat_page.h"

#include <set>
#include <tuple>

namespace BRACKET_TEST_FILE_ID {

using namespace main_test;
using namespace window_test;

#ifdef HAVE_XTEST
namespace {

// A text drawn on the page: place and text, from the log's "TEXT x y font=.. rgb=.. \"text\"".
using Drawn = std::tuple<int, int, std::string>;

// The texts drawn into the work area (below the register and the button bar) from log line
// `from` on.
std::set<Drawn> page_texts(const std::string &log, std::size_t from) {
    const std::vector<std::string> lines = log_lines(log);
    std::set<Drawn> texts;
    for (std::size_t i = from; i < lines.size(); ++i) {
        const std::string &l = lines[i];
        int x = 0, y = 0;
        const std::size_t quote = l.find('"');
        if (l.rfind("TEXT ", 0) != 0 || quote == std::string::npos) continue;
        if (std::sscanf(l.c_str(), "TEXT %d %d", &x, &y) != 2 || y < 60) continue;
        texts.emplace(x, y, l.substr(quote));
    }
    return texts;
}

// The utilisations among the texts ("63%").
std::set<Drawn> utilisations(const std::set<Drawn> &texts) {
    std::set<Drawn> found;
    for (const Drawn &t : texts)
        if (std::get<2>(t).find('%') != std::string::npos) found.insert(t);
    return found;
}

// The texts of `a` that `b` does not have, a line each.
std::string missing_in(const std::set<Drawn> &a, const std::set<Drawn> &b) {
    std::string out;
    for (const auto &[x, y, t] : a)
        if (!b.count({x, y, t})) out += "  " + std::to_string(x) + " " + std::to_string(y) + " " + t + "\n";
    return out;
}

}  // namespace
#endif

// K010 (tests/bracket/fixtures) saved with the annex "Deutschland" opens on its results page; "NA"
// in the bar, "EC-Standardparameter" and OK: the page shows at once what the results tab computes
// afresh with that annex (gamma_M1 1.0 for 1.1: the load introduction's utilisations change).
TEST(WindowAnswers, ResultsPageFollowsTheAnnexSwitchedInTheBar) {
#ifndef HAVE_XTEST
    WINDOW_TEST_SKIP() << "no X11 headers or no XTEST: the window test cannot act as a user";
#else
    Session s;
    std::string input = k010_input();
    const std::string standard = "EC-Standardparameter";
    const std::size_t annex = input.find(standard, input.find("ACTIV_NADNAME"));
    ASSERT_NE(annex, std::string::npos) << "the fixture names no annex";
    input.replace(annex, standard.size(), "Deutschland");
    use_k010(s, "annex_switch", input);
    const std::string log = testing::TempDir() + "bracket_annex_switch_" + std::to_string(getpid()) + ".log";
    std::remove(log.c_str());
    s.env = {"PLAT_LOG=" + log, "PLAT_LOG_DRAW=1"};
    std::string skip;
    if (!s.start("annex_switch", true, skip)) WINDOW_TEST_SKIP() << skip;
    ASSERT_NE(s.w, 0u) << "the program opened no window";
    std::vector<unsigned> px = s.now("annex_start");

    // a page, once it stands: its texts drawn after the mark
    std::size_t mark = 0;
    // the component that cannot be computed says so in boxes, closed with Return
    auto close_left_boxes = [&] {
        for (int i = 0; i < 4 && box_title_rows(px) >= 15; ++i) {
            s.press_key(XK_Return);
            px = s.after(px, "annex_box_closed");
        }
    };
    auto act = [&](int x, int y, const std::string &what) {
        mark = log_lines(log).size();
        s.click_at(x, y, true);
        px = s.after(px, what);
        close_left_boxes();
    };

    act(tab_x(7), 30, "annex_results_de");
    const std::set<Drawn> germany = page_texts(log, mark);
    ASSERT_FALSE(germany.empty()) << s.shots.back() << ": no results page";

    const std::vector<unsigned> results = px;
    // the dialog in the middle of the window: its list's first row is "EC-Standardparameter",
    // "Abbruch" at its lower left, OK at its lower right
    const int x1 = kScreenW / 2 - 145, y1 = kScreenH / 2 - 145;
    // "Abbruch" leaves the annex as it was: nothing is computed again (the failure boxes of the
    // calculation do not come back) and the page shows what it showed
    act(bar_x(-10), 20, "annex_dialog_cancel");
    ASSERT_GT(middle_differs(results, px), 2000) << s.shots.back() << ": \"NA\" brought no dialog";
    mark = log_lines(log).size();
    s.click_at(x1 + 16 + 25, y1 + 261 + 10, true);
    px = s.after(px, "annex_cancelled");
    EXPECT_LT(box_title_rows(px), 15) << s.shots.back() << ": \"Abbruch\" computed the results again";
    const std::set<Drawn> kept = utilisations(page_texts(log, mark)), before = utilisations(germany);
    ASSERT_FALSE(before.empty()) << "no utilisation on the results page";
    EXPECT_TRUE(kept == before) << "shown before only:\n"
                                << missing_in(before, kept) << "shown after \"Abbruch\" only:\n"
                                << missing_in(kept, before);
    close_left_boxes();

    act(bar_x(-10), 20, "annex_dialog");
    ASSERT_GT(middle_differs(results, px), 2000) << s.shots.back() << ": \"NA\" brought no dialog";
    act(x1 + 12 + 100, y1 + 60 + 17, "annex_dialog_standard");
    act(x1 + 290 - 70 + 20, y1 + 261 + 12, "annex_switched");
    const std::set<Drawn> switched = page_texts(log, mark);
    ASSERT_FALSE(switched.empty()) << s.shots.back() << ": the results page was not drawn after the switch";
    int x = 0, y = 0;
    EXPECT_TRUE(drawn_text(log_lines(log), "NA: EC-Standardparameter", x, y)) << "the annex was not switched";

    act(tab_x(1), 30, "annex_general");
    act(tab_x(7), 30, "annex_results_standard");
    const std::set<Drawn> fresh = page_texts(log, mark);
    EXPECT_NE(fresh, germany) << "the annex changes no result of this bracket: the test shows nothing";
    EXPECT_TRUE(switched == fresh) << "shown after the switch only:\n"
                                   << missing_in(switched, fresh) << "computed afresh only:\n"
                                   << missing_in(fresh, switched);

    s.click_at(bar_x(kEnd), 20, true);
    px = s.after(px, "annex_end_dialog");
    s.press_key(XK_Down);
    px = s.after(px, "annex_end_quit");
    s.press_key(XK_Return);
    EXPECT_EQ(s.finish(20), 0) << "the program did not end without saving (201: still running)";
    if (!std::getenv("KEEP_SNAPSHOT")) std::remove(log.c_str());
#endif
}

// The annex dialog ("NA" in the bar) of K002, whose annex is "Deutschland" (the list: "EC-
// Standardparameter", then "Deutschland"): Up moves the choice to the row above, which the list
// shows at once, and Return takes it as OK does; the label beside the tabs names it. Down and
// Return go back. Once with the pointer where the dialog puts it (on "Abbruch"), once resting on
// the list; with a window manager and without one.
TEST(WindowAnswers, DialogOfTheAnnexesTakesUpAndDown) {
#ifndef HAVE_XTEST
    WINDOW_TEST_SKIP() << "no X11 headers or no XTEST: the window test cannot act as a user";
#else
    for (bool with_wm : {true, false}) {
        SCOPED_TRACE(with_wm ? "with a window manager" : "without a window manager");
        Session s;
        const std::string log = s.start_logged(with_wm ? "annex_keys_wm" : "annex_keys", with_wm);
        if (log.empty()) return;
        const std::string tag = with_wm ? "annex_keys_wm_" : "annex_keys_";
        ASSERT_TRUE(drawn_since(log, 0, "NA: Deutschland")) << "the example's annex is not \"Deutschland\"";
        std::vector<unsigned> px = s.now(tag + "start");
        // the list's rows in the dialog in the middle of the window
        const int list_x = kScreenW / 2 - 145 + 12, list_y = kScreenH / 2 - 145 + 60;
        struct Step {
            const char *what;
            KeySym key;
            bool pointer_on_list;
            const char *chosen, *left;
        } steps[] = {
            {"up", XK_Up, false, "NA: EC-Standardparameter", "NA: Deutschland"},
            {"down", XK_Down, false, "NA: Deutschland", "NA: EC-Standardparameter"},
            {"up_on_list", XK_Up, true, "NA: EC-Standardparameter", "NA: Deutschland"},
            {"down_on_list", XK_Down, true, "NA: Deutschland", "NA: EC-Standardparameter"},
        };
        for (const Step &st : steps) {
            SCOPED_TRACE(st.what);
            const std::vector<unsigned> page = px;
            s.click_at(bar_x(-10), 20, true);
            px = s.after(page, tag + st.what + "_dialog");
            ASSERT_GT(middle_differs(page, px), 2000) << s.shots.back() << ": \"NA\" brought no dialog";
            if (st.pointer_on_list) {
                s.pointer_to(list_x + 100, list_y + 150);
                px = s.now(tag + st.what + "_pointer");
            }
            const std::vector<unsigned> dialog = px;
            s.press_key(st.key);
            px = s.after(dialog, tag + st.what + "_moved");
            EXPECT_GT(changed(dialog, px), 0) << s.shots.back() << ": the list showed no other row chosen";
            const std::size_t mark = log_lines(log).size();
            s.press_key(XK_Return);
            px = s.after(px, tag + st.what + "_taken");
            EXPECT_TRUE(drawn_since(log, mark, st.chosen)) << s.shots.back() << ": the row moved to was not taken";
            int x = 0, y = 0;
            const std::vector<std::string> lines = log_lines(log);
            EXPECT_FALSE(
                drawn_text(std::vector<std::string>(lines.begin() + std::ptrdiff_t(mark), lines.end()), st.left, x, y))
                << s.shots.back() << ": the annex before is still shown";
        }

        s.click_at(bar_x(kEnd), 20, true);
        px = s.after(px, tag + "end_dialog");
        s.press_key(XK_Down);
        px = s.after(px, tag + "end_quit");
        s.press_key(XK_Return);
        EXPECT_EQ(s.finish(20), 0) << "the program did not end without saving (201: still running)";
        if (!std::getenv("KEEP_SNAPSHOT")) std::remove(log.c_str());
    }
#endif
}

// A quick click on "Ergebnisse" of K010 (press and release at once, as xdotool gives them): the
// calculation brings its failure boxes, Return closes each, and the results page then stands
// without a further click (the click's release is not waited for once more after the box). Twice,
// as the release may come before or after the calculation starts.
TEST(WindowAnswers, ResultsPageStandsAfterTheBoxesOfAQuickClick) {
#ifndef HAVE_XTEST
    WINDOW_TEST_SKIP() << "no X11 headers or no XTEST: the window test cannot act as a user";
#else
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE("click " + std::to_string(attempt + 1));
        Session s;
        use_k010(s, "quick_results");
        const std::string log = testing::TempDir() + "bracket_quick_results_" + std::to_string(getpid()) + ".log";
        std::remove(log.c_str());
        s.env = {"PLAT_LOG=" + log, "PLAT_LOG_DRAW=1"};
        std::string skip;
        if (!s.start("quick_results", true, skip)) WINDOW_TEST_SKIP() << skip;
        ASSERT_NE(s.w, 0u) << "the program opened no window";
        std::vector<unsigned> px = s.now("quick_start");
        s.pointer_to(tab_x(7), 30);
        px = s.now("quick_pointer");
        const std::size_t mark = log_lines(log).size();
        s.click_at(tab_x(7), 30, false);
        px = s.after(px, "quick_box");
        int boxes = 0;
        for (int i = 0; i < 4 && box_title_rows(px) >= 15; ++i, ++boxes) {
            s.press_key(XK_Return);
            px = s.after(px, "quick_box_closed");
        }
        EXPECT_GT(boxes, 0) << s.shots.back() << ": no failure box";
        bool page = false;
        for (int i = 0; i < 60 && !page; ++i) {
            int x = 0, y = 0;
            const std::vector<std::string> lines = log_lines(log);
            page = drawn_text(std::vector<std::string>(lines.begin() + std::ptrdiff_t(mark), lines.end()),
                              "Ausnutzung f", x, y);
            if (!page) usleep(50000);
        }
        s.now("quick_results");
        EXPECT_TRUE(page) << s.shots.back() << ": the results page waits for another click";
        if (!std::getenv("KEEP_SNAPSHOT")) std::remove(log.c_str());
    }
#endif
}

}  // namespace BRACKET_TEST_FILE_ID
