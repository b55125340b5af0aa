// The annex dialog of the button bar: the results page after the national annex is switched there
// shows the results of the annex now in force, as a fresh computation with that annex shows them;
// and the dialog's list takes Up and Down from the keyboard. The program runs in its window on a
// private Xvfb display (with a window manager, and without one where the keyboard is tested),
// driven through the X server as a user drives it; the page's texts are read from the program's
// drawing log (PLAT_LOG_DRAW).
#include "window_test_util.h"

#include "window_session.h"

#include "mat_page.h"

#include <functional>
#include <set>
#include <tuple>

namespace BRACKET_TEST_FILE_ID {

using namespace main_test;
using namespace window_test;

#ifdef HAVE_XTEST
namespace {

// A text drawn on the page: place and text, from the log's "TEXT x y font=.. rgb=.. \"text\"".
using Drawn = std::tuple<int, int, std::string>;

// Whether the log line draws the label of the annex in force beside the tabs ("NA: <name>", above
// the work area); the main window draws it first whenever it draws a page.
bool annex_label(const std::string &l, const std::string &name = "") {
    int x = 0, y = 0;
    if (l.rfind("TEXT ", 0) != 0 || std::sscanf(l.c_str(), "TEXT %d %d", &x, &y) != 2 || y >= 60) return false;
    return l.find("\"NA: " + name) != std::string::npos;
}

// The texts of the page drawn below the label at log line `label`: those drawn into the work
// area (below the register and the button bar) up to the label of the next page or the first
// box or dialog opened over the page.
std::set<Drawn> page_texts(const std::vector<std::string> &lines, std::size_t label) {
    std::set<Drawn> texts;
    for (std::size_t i = label + 1; i < lines.size() && !annex_label(lines[i]) && lines[i].rfind("SHEET ", 0) != 0;
         ++i) {
        const std::string &l = lines[i];
        int x = 0, y = 0;
        const std::size_t quote = l.find('"');
        if (l.rfind("TEXT ", 0) != 0 || quote == std::string::npos) continue;
        if (std::sscanf(l.c_str(), "TEXT %d %d", &x, &y) != 2 || y < 60) continue;
        texts.emplace(x, y, l.substr(quote));
    }
    return texts;
}

// The first line from `from` on that opens a sheet (a dialog or a message box) whose line begins
// with `head` ("SHEET activate \"title"); the log's size where there is none.
std::size_t sheet_opened(const std::vector<std::string> &lines, std::size_t from, const std::string &head) {
    for (std::size_t i = from; i < lines.size(); ++i)
        if (lines[i].rfind(head, 0) == 0) return i;
    return lines.size();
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

    // an action's answer is waited for in what it brings to the log, not for a time: the
    // calculation may take long on a loaded machine while the window stands still
    std::size_t mark = 0;
    std::vector<std::string> lines;
    // waits (up to a minute) until `done` holds for the log from the mark on; the boxes of the
    // component that cannot be computed are closed with Return as they show, those after a page
    // too (a click that came before one acts once it is closed)
    auto until = [&](const std::function<bool()> &done, const std::string &what) {
        for (int i = 0; i < 1200; ++i) {
            lines = log_lines(log);
            if (done()) {
                px = s.now(what);
                return true;
            }
            if (box_title_rows(px) >= 15) {
                s.press_key(XK_Return);
                px = s.after(px, what + "_box_closed");
            } else {
                usleep(50000);
                screenshot(s.d, s.w, "", px);
            }
        }
        px = s.now(what);
        return false;
    };
    auto click = [&](int x, int y) {
        mark = log_lines(log).size();
        s.click_at(x, y, true);
    };
    // the page under the annex label with `name`, drawn from the mark on, once it stands: after the
    // failure box where the page is calculated (the page drawn during the calculation comes before
    // the box, the one that stands after it); the line of its label (0: none within a minute)
    auto page_under = [&](const std::string &name, bool calculated, const std::string &what) -> std::size_t {
        std::size_t found = 0;
        until(
            [&] {
                std::size_t from = mark;
                if (calculated) {
                    from = lines.size();
                    for (std::size_t l = mark; l < lines.size() && from == lines.size(); ++l)
                        if (lines[l].rfind("SHEET undefine \"Hinweis\"", 0) == 0) from = l;
                }
                for (std::size_t l = from; l < lines.size() && !found; ++l)
                    if (annex_label(lines[l], name)) found = l;
                return found != 0;
            },
            what);
        return found;
    };
    const std::string dialog_opened = "SHEET activate \"Nationale Anwendungsdokumente\"";
    auto dialog_up = [&](const std::string &what) {
        return until([&] { return sheet_opened(lines, mark, dialog_opened) < lines.size(); }, what);
    };

    click(tab_x(7), 30);
    const std::size_t germany = page_under("Deutschland", true, "annex_results_de");
    ASSERT_NE(germany, 0u) << s.shots.back() << ": no results page";

    // the dialog in the middle of the window: its list's first row is "EC-Standardparameter",
    // "Abbruch" at its lower left, OK at its lower right
    const int x1 = kScreenW / 2 - 145, y1 = kScreenH / 2 - 145;
    // "Abbruch" leaves the annex as it was: nothing is computed again (the failure boxes of the
    // calculation do not come back) and the page shows what it showed
    click(bar_x(-10), 20);
    ASSERT_TRUE(dialog_up("annex_dialog_cancel")) << s.shots.back() << ": \"NA\" brought no dialog";
    click(x1 + 16 + 25, y1 + 261 + 10);
    const std::size_t cancelled_from = mark, kept = page_under("Deutschland", false, "annex_cancelled");
    ASSERT_NE(kept, 0u) << s.shots.back() << ": the page was not drawn after \"Abbruch\"";

    click(bar_x(-10), 20);
    ASSERT_TRUE(dialog_up("annex_dialog")) << s.shots.back() << ": \"NA\" brought no dialog";
    const std::size_t dialog_again = sheet_opened(lines, mark, dialog_opened);
    click(x1 + 12 + 100, y1 + 60 + 17);
    // the list drawn anew with the row chosen
    ASSERT_TRUE(until(
        [&] {
            for (std::size_t l = mark; l < lines.size(); ++l)
                if (lines[l].rfind("TEXT ", 0) == 0 && lines[l].find("\"EC-Standardparameter") != std::string::npos)
                    return true;
            return false;
        },
        "annex_dialog_standard"))
        << s.shots.back() << ": the list was not drawn again";
    click(x1 + 290 - 70 + 20, y1 + 261 + 12);
    const std::size_t switched = page_under("EC-Standardparameter", true, "annex_switched");
    ASSERT_NE(switched, 0u) << s.shots.back() << ": the annex was not switched";

    click(tab_x(1), 30);
    ASSERT_NE(page_under("EC-Standardparameter", false, "annex_general"), 0u) << s.shots.back() << ": no general page";
    click(tab_x(7), 30);
    const std::size_t fresh = page_under("EC-Standardparameter", true, "annex_results_standard");
    ASSERT_NE(fresh, 0u) << s.shots.back() << ": no results page";

    click(bar_x(kEnd), 20);
    ASSERT_TRUE(until(
        [&] {
            for (std::size_t l = mark; l < lines.size(); ++l)
                if (lines[l].rfind("SHEET activate ", 0) == 0 && lines[l].find("\"Hinweis\"") == std::string::npos)
                    return true;
            return false;
        },
        "annex_end_dialog"))
        << s.shots.back() << ": \"Ende\" brought no dialog";
    s.press_key(XK_Down);
    px = s.after(px, "annex_end_quit");
    s.press_key(XK_Return);
    EXPECT_EQ(s.finish(60), 0) << "the program did not end without saving (201: still running)";

    // the pages read from the whole log once the program has ended
    lines = log_lines(log);
    EXPECT_EQ(sheet_opened(lines, cancelled_from, "SHEET activate "), dialog_again)
        << "\"Abbruch\" computed the results again";
    const std::set<Drawn> shown_de = page_texts(lines, germany), shown_switched = page_texts(lines, switched),
                          shown_fresh = page_texts(lines, fresh);
    const std::set<Drawn> before = utilisations(shown_de), after_cancel = utilisations(page_texts(lines, kept));
    ASSERT_FALSE(before.empty()) << "no utilisation on the results page";
    EXPECT_TRUE(after_cancel == before) << "shown before only:\n"
                                        << missing_in(before, after_cancel) << "shown after \"Abbruch\" only:\n"
                                        << missing_in(after_cancel, before);
    EXPECT_NE(shown_fresh, shown_de) << "the annex changes no result of this bracket: the test shows nothing";
    EXPECT_TRUE(shown_switched == shown_fresh) << "shown after the switch only:\n"
                                               << missing_in(shown_switched, shown_fresh) << "computed afresh only:\n"
                                               << missing_in(shown_fresh, shown_switched);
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
