// The bracket program's window answering every click and key as a user gives them: pointer and
// keys go through the X server's test extension (as a user's do, a window manager seeing them),
// never straight to the window, and nobody hands the window the keyboard focus. Each test runs
// with a window manager (evilwm, from scripts/setup.sh) and without one. Screenshots go to the
// test directory and stay with KEEP_SNAPSHOT. Skipped where no Xvfb, X11 headers, XTEST or FLTK are
// available (failing instead where window tests are required).
#include "window_test_util.h"

#include "window_session.h"

#include "bracket_record.h"
#include "bracket_record_file.h"
#include "mat_page.h"

namespace BRACKET_TEST_FILE_ID {

using namespace main_test;
using namespace window_test;

// A user's clicks and keys on the example, each answered the first time: "Druck" brings its box,
// Return closes it, and a click on "Druck" right away (the pointer still resting there, nothing
// moved before the press) brings it again; Escape closes that one, and a quick click on a tab
// right after shows the tab's page. The end dialog takes Escape (it goes), Tab and space (the
// keyboard on to its cancel button, which space presses), the arrow keys (the second option) and
// Return: the program ends without saving and the input file stays as it was.
TEST(WindowAnswers, EveryClickAndKeyActsWithAndWithoutAWindowManager) {
#ifndef HAVE_XTEST
    WINDOW_TEST_SKIP() << "no X11 headers or no XTEST: the window test cannot act as a user";
#else
    for (bool with_wm : {true, false}) {
        SCOPED_TRACE(with_wm ? "with a window manager" : "without a window manager");
        Session s;
        std::string skip;
        if (!s.start(with_wm ? "answers_wm" : "answers", with_wm, skip)) WINDOW_TEST_SKIP() << skip;
        ASSERT_NE(s.w, 0u) << "the program opened no window";
        const std::string tag = with_wm ? "wm_" : "";
        const std::vector<unsigned> page = s.now(tag + "page");

        s.click_at(bar_x(135), 20, true);
        std::vector<unsigned> box = s.after(page, tag + "print_box");
        // a slow build (the sanitizers') may first show what the pointer's rest changed: the box
        // comes with a later change, and a click that was lost brings none
        for (int i = 0; i < 3 && box_title_rows(box) < 15; ++i) box = s.after(box, tag + "print_box");
        ASSERT_GE(box_title_rows(box), 15) << s.shots.back() << ": \"Druck\" brought no box";
        s.press_key(XK_Return);
        std::vector<unsigned> closed = s.after(box, tag + "print_box_return");
        EXPECT_LT(box_title_rows(closed), 15) << s.shots.back() << ": Return left the box standing";
        s.click_at(bar_x(135), 20, false);
        box = s.after(closed, tag + "print_box_again");
        EXPECT_GE(box_title_rows(box), 15) << s.shots.back() << ": the click right after the box went unanswered";
        s.press_key(XK_Escape);
        closed = s.after(box, tag + "print_box_escape");
        EXPECT_LT(box_title_rows(closed), 15) << s.shots.back() << ": Escape left the box standing";

        s.click_at(tab_x(2), 30, false);
        const std::vector<unsigned> tab2 = s.after(closed, tag + "tab2");
        EXPECT_GT(changed(closed, tab2), 5000) << s.shots.back() << ": the quick click on the tab went unanswered";

        s.click_at(bar_x(kEnd), 20, true);
        std::vector<unsigned> dialog = s.after(tab2, tag + "end_dialog");
        ASSERT_GT(middle_differs(tab2, dialog), 2000) << s.shots.back() << ": no end dialog";
        s.press_key(XK_Escape);
        std::vector<unsigned> back = s.after(dialog, tag + "end_dialog_escape");
        EXPECT_EQ(middle_differs(tab2, back), 0) << s.shots.back() << ": Escape left the end dialog standing";

        s.click_at(bar_x(kEnd), 20, true);
        dialog = s.after(back, tag + "end_dialog_2");
        s.press_key(XK_Tab);
        std::vector<unsigned> focused = s.after(dialog, tag + "end_dialog_tab");
        EXPECT_GT(changed(dialog, focused), 0) << s.shots.back() << ": Tab showed no move of the focus";
        s.press_key(XK_space);
        back = s.after(focused, tag + "end_dialog_space");
        EXPECT_EQ(middle_differs(tab2, back), 0) << s.shots.back() << ": space on the cancel button left the dialog";

        s.click_at(bar_x(kEnd), 20, true);
        dialog = s.after(back, tag + "end_dialog_3");
        s.press_key(XK_Down);
        std::vector<unsigned> second = s.after(dialog, tag + "end_dialog_down");
        EXPECT_GT(changed(dialog, second), 0) << s.shots.back() << ": the arrow key chose no other option";
        s.press_key(XK_Return);
        EXPECT_EQ(s.finish(20), 0) << "the program did not end without saving (201: still running)";
        EXPECT_TRUE(read_file(s.dir + "/K002_01.INP") ==
                    read_file(std::string(BRACKET_SOURCE_DIR) + "/examples/K002_01.INP"))
            << "the input file changed";
    }
#endif
}

// The window made smaller than the page by the user (900 x 650, through the X server, as a
// window manager does it on a drag of the frame): the first size change is drawn at once (the
// register, the button bar with "Ende" inside the window, the page), the page scrolls under
// its slider, and "Ende" answers at its new place.
TEST(WindowAnswers, SmallerWindowIsDrawnAtOnceAndThePageScrolls) {
#ifndef HAVE_XTEST
    WINDOW_TEST_SKIP() << "no X11 headers or no XTEST: the window test cannot act as a user";
#else
    for (bool with_wm : {true, false}) {
        SCOPED_TRACE(with_wm ? "with a window manager" : "without a window manager");
        Session s;
        std::string skip;
        if (!s.start(with_wm ? "resize_wm" : "resize", with_wm, skip)) WINDOW_TEST_SKIP() << skip;
        ASSERT_NE(s.w, 0u) << "the program opened no window";
        const std::string tag = with_wm ? "wm_" : "";
        const int W = 900, H = 650;
        ASSERT_TRUE(s.resize_to(W, H)) << "the window did not get " << W << " x " << H;
        std::vector<unsigned> px;
        // the page drawn anew for the new size: looked at until it stands (at most 15 s)
        auto at = [&](int x, int y) { return px[std::size_t(y) * W + x]; };
        auto bar_items = [&] {
            int items = 0;
            for (int off : {-10, 45, 90, 135, 180, 225, 270}) {
                int blue = 0;
                for (int y = 8; y < 26; ++y)
                    for (int x = off + 10; x < off + 33; ++x) {
                        unsigned p = at(W - 321 + x, y);
                        blue += int(p & 0xFF) > int((p >> 16) & 0xFF) + 40;
                    }
                items += blue > 15;
            }
            return items;
        };
        std::vector<unsigned> last;
        for (int i = 0; i < 75; ++i) {
            usleep(200000);
            screenshot(s.d, s.w, "", px, W, H);
            if (bar_items() == 7 && px == last) break;
            last = px;
        }
        screenshot(s.d, s.w, s.shot_path(tag + "small"), px, W, H);
        EXPECT_EQ(bar_items(), 7) << s.shots.back() << ": the button bar is not in the smaller window";
        // the page's vertical slider at the work area's right edge, a thumb shorter than its track
        int track = 0, thumb = 0;
        for (int y = 55 + 20; y < H - 14 - 20; ++y, ++track) thumb += at(W - 22, y) == at(W - 22, 55 + 20);
        EXPECT_LT(thumb, track - 20) << s.shots.back() << ": no slider shows a part of a larger page";
        // the wheel over the page scrolls it
        const std::vector<unsigned> before = px;
        s.pointer_to(W / 2, H / 2);
        for (int i = 0; i < 3; ++i) {
            XTestFakeButtonEvent(s.d, 5, True, CurrentTime);
            XTestFakeButtonEvent(s.d, 5, False, CurrentTime);
        }
        XSync(s.d, False);
        std::vector<unsigned> scrolled;
        for (int i = 0; i < 100; ++i) {
            usleep(100000);
            screenshot(s.d, s.w, "", scrolled, W, H);
            if (changed(before, scrolled) > 2000) break;
        }
        screenshot(s.d, s.w, s.shot_path(tag + "small_scrolled"), scrolled, W, H);
        EXPECT_GT(changed(before, scrolled), 2000) << s.shots.back() << ": the page did not scroll";
        // "Ende" at its place in the smaller window brings the end dialog; Escape, then quit
        s.pointer_to(W - 321 + 270 + 19, 20);
        usleep(300000);
        s.pointer_to(W - 321 + 270 + 20, 20);
        usleep(300000);
        screenshot(s.d, s.w, "", px, W, H);
        XTestFakeButtonEvent(s.d, 1, True, CurrentTime);
        XTestFakeButtonEvent(s.d, 1, False, 80);
        XSync(s.d, False);
        std::vector<unsigned> dialog;
        for (int i = 0; i < 100; ++i) {
            usleep(100000);
            screenshot(s.d, s.w, "", dialog, W, H);
            if (changed(px, dialog) > 5000) break;
        }
        screenshot(s.d, s.w, s.shot_path(tag + "small_end"), dialog, W, H);
        EXPECT_GT(changed(px, dialog), 5000) << s.shots.back() << ": \"Ende\" brought no dialog";
        s.press_key(XK_Down);
        // the choice moved to "beenden ohne zu speichern"
        std::vector<unsigned> moved = dialog;
        for (int i = 0; i < 200 && changed(dialog, moved) <= 20; ++i) {
            usleep(50000);
            if (!screenshot(s.d, s.w, "", moved, W, H)) break;
        }
        s.press_key(XK_Return);
        EXPECT_EQ(s.finish(20), 0) << "the program did not end without saving (201: still running)";
    }
#endif
}

// L_k of the right bracket typed as 100 (the load would then stand beyond its end) and, the
// field's editor still open, a click on the tab "Stütze": the click commits the field, the length
// is refused (the field keeps its length) and this is said in a box, and once Return closed the
// box the click acts: the column page opens. The length kept is the one saved, and the load
// distance stays.
TEST(WindowAnswers, ClickThatCommitsAFieldActsAfterTheBoxItBrings) {
#ifndef HAVE_XTEST
    WINDOW_TEST_SKIP() << "no X11 headers or no XTEST: the window test cannot act as a user";
#else
    for (bool with_wm : {true, false}) {
        SCOPED_TRACE(with_wm ? "with a window manager" : "without a window manager");
        Session s;
        const std::string log =
            testing::TempDir() + "bracket_commit_click_" + std::to_string(getpid()) + (with_wm ? "_wm" : "") + ".log";
        std::remove(log.c_str());
        s.env = {"PLAT_LOG=" + log, "PLAT_LOG_DRAW=1"};
        std::string skip;
        if (!s.start(with_wm ? "commit_click_wm" : "commit_click", with_wm, skip)) WINDOW_TEST_SKIP() << skip;
        ASSERT_NE(s.w, 0u) << "the program opened no window";
        const std::string tag = with_wm ? "wm_" : "";
        const std::vector<unsigned> first = s.now(tag + "commit_tab1");
        s.click_at(tab_x(3), 30, true);
        const std::vector<unsigned> page = s.after(first, tag + "commit_tab3");
        // L_k of "Anschluss rechts" (page at (9, 55), field at page (292, 48))
        s.click_at(9 + 292 + 12, 55 + 48 - 4, true);
        const std::vector<unsigned> open = s.after(page, tag + "commit_open");
        ASSERT_GT(changed(page, open), 0) << s.shots.back() << ": the field's editor did not open";
        s.press_key(XK_End);
        for (int i = 0; i < 12; ++i) s.press_key(XK_BackSpace);
        for (KeySym k : {XK_1, XK_0, XK_0}) s.press_key(k);
        const std::vector<unsigned> typed = s.after(open, tag + "commit_typed");
        const std::size_t lines_before = log_lines(log).size();
        s.click_at(tab_x(2), 30, false);
        std::vector<unsigned> box = s.after(typed, tag + "commit_box");
        box = s.until_box(box, tag + "commit_box");
        ASSERT_GE(box_title_rows(box), 15) << s.shots.back() << ": the refused length was not said";
        s.press_key(XK_Return);
        s.after(box, tag + "commit_after_box");
        // the column page drawn after the box: its check box for the web plates
        const bool column_page = drawn_since(log, lines_before, "durch Stegbleche");
        s.now(tag + "commit_result");
        EXPECT_TRUE(column_page) << s.shots.back() << ": the click on \"Stütze\" was lost after the box";
        const std::vector<unsigned> before_end = s.now(tag + "commit_before_end");
        s.click_at(bar_x(kEnd), 20, true);
        s.after(before_end, tag + "commit_end_dialog");
        s.press_key(XK_Return);
        EXPECT_EQ(s.finish(20), 1) << "the program did not end saving (201: still running)";
        Record_Ptr r = read_record(s.dir + "/K002_01.INP");
        const Record_Ptr example = read_record(std::string(BRACKET_SOURCE_DIR) + "/examples/K002_01.INP");
        const Konsole_Side_Record &was = example->data.side[0], &now = r->data.side[0];
        ASSERT_EQ(was.alpha_b, 0.0);
        EXPECT_EQ(now.L_k, was.L_k) << "the length kept at the field is not the one saved";
        EXPECT_EQ(now.a, was.a) << "the load distance changed with L_k";
        if (!std::getenv("KEEP_SNAPSHOT")) std::remove(log.c_str());
    }
#endif
}

// K010 (tests/bracket/fixtures), whose right side cannot compute the column flange in bending:
// "Ende" and Return (save) bring the component's box once, and the one key a user presses on it,
// Return or Escape, closes it and lets the program end saving.
TEST(WindowAnswers, ComponentFailureBoxAtSaveClosesOnOneKey) {
#ifndef HAVE_XTEST
    WINDOW_TEST_SKIP() << "no X11 headers or no XTEST: the window test cannot act as a user";
#else
    struct Case {
        bool with_wm;
        KeySym key;
        const char *name;
    } cases[] = {{true, XK_Return, "Return"}, {false, XK_Escape, "Escape"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.with_wm ? "with a window manager, " : "without a window manager, ") + c.name);
        Session s;
        use_k010(s, c.with_wm ? "failure_box_wm" : "failure_box");
        std::string skip;
        if (!s.start("failure_box", c.with_wm, skip)) WINDOW_TEST_SKIP() << skip;
        ASSERT_NE(s.w, 0u) << "the program opened no window";
        const std::string tag = c.with_wm ? "wm_" : "";
        const std::vector<unsigned> page = s.now(tag + "failure_page");
        s.click_at(bar_x(kEnd), 20, true);
        const std::vector<unsigned> dialog = s.after(page, tag + "failure_end_dialog");
        ASSERT_GT(middle_differs(page, dialog), 2000) << s.shots.back() << ": no end dialog";
        s.press_key(XK_Return);
        std::vector<unsigned> box = s.after(dialog, tag + "failure_box");
        box = s.until_box(box, tag + "failure_box");
        ASSERT_GE(box_title_rows(box), 15) << s.shots.back() << ": the component's failure was not said";
        s.press_key(c.key);
        const int status = s.finish(20);
        if (status != 1) s.now(tag + "failure_box_left");
        EXPECT_EQ(status, 1) << s.shots.back() << ": one " << c.name
                             << " did not end the program saving (201: still running, a box standing)";
    }
#endif
}

// The annex dialog ("NA") left with a click on its cancel button, the pointer then resting on the
// page (whose wait reads the messages while the pointer stays on it), and a quick click on
// "Druck" (move, press and release at once): the click acts the first time (its box comes),
// although the page's wait took the move that came with the press. Three rounds, as a user goes
// on working.
TEST(WindowAnswers, FirstClickOnTheBarAfterADialogActs) {
#ifndef HAVE_XTEST
    WINDOW_TEST_SKIP() << "no X11 headers or no XTEST: the window test cannot act as a user";
#else
    for (bool with_wm : {true, false}) {
        SCOPED_TRACE(with_wm ? "with a window manager" : "without a window manager");
        Session s;
        const std::string log = testing::TempDir() + "bracket_bar_after_dialog_" + std::to_string(getpid()) +
                                (with_wm ? "_wm" : "") + ".log";
        std::remove(log.c_str());
        s.env = {"PLAT_LOG=" + log, "PLAT_LOG_DRAW=1"};
        std::string skip;
        if (!s.start(with_wm ? "bar_after_dialog_wm" : "bar_after_dialog", with_wm, skip)) WINDOW_TEST_SKIP() << skip;
        ASSERT_NE(s.w, 0u) << "the program opened no window";
        const std::string tag = with_wm ? "wm_" : "";
        std::vector<unsigned> page = s.now(tag + "bar_page");
        int tx = 0, ty = 0;
        ASSERT_TRUE(drawn_text_when_up(log, "Daten exportieren", tx, ty)) << "the general page has no export button";
        for (int round = 1; round <= 3; ++round) {
            SCOPED_TRACE("round " + std::to_string(round));
            s.click_at(bar_x(-10), 20, true);
            const std::vector<unsigned> dialog = s.after(page, tag + "bar_annex_dialog");
            // the dialog by its title bar (it stands where it stood last), its cancel button
            // 16 from its left and 261 below its top
            int x1 = -1, y1 = -1;
            for (std::size_t i = std::size_t(60) * kScreenW; i < dialog.size() && x1 < 0; ++i)
                if (dialog[i] == 0x005493u) x1 = int(i % kScreenW) - 2, y1 = int(i / kScreenW) - 2;
            ASSERT_GE(x1, 0) << s.shots.back() << ": \"NA\" brought no dialog";
            s.click_at(x1 + 16 + 30, y1 + 261 + 10, true);
            const std::vector<unsigned> closed = s.after(dialog, tag + "bar_annex_closed");
            ASSERT_EQ(middle_differs(page, closed), 0) << s.shots.back() << ": the cancel button left the dialog";
            s.pointer_to(tx - 13, ty - 4);  // the button's picture left of its text
            usleep(500000);
            // a quick hand: the move to "Druck", the press and the release reach the window together
            Window child_window;
            int rx = 0, ry = 0;
            XTranslateCoordinates(s.d, s.w, DefaultRootWindow(s.d), bar_x(135), 20, &rx, &ry, &child_window);
            XTestFakeMotionEvent(s.d, -1, rx, ry, CurrentTime);
            XTestFakeButtonEvent(s.d, 1, True, CurrentTime);
            XTestFakeButtonEvent(s.d, 1, False, CurrentTime);
            XSync(s.d, False);
            std::vector<unsigned> box = s.after(closed, tag + "bar_print_box");
            box = s.until_box(box, tag + "bar_print_box");
            ASSERT_GE(box_title_rows(box), 15) << s.shots.back() << ": the first click on \"Druck\" went unanswered";
            s.press_key(XK_Return);
            page = s.after(box, tag + "bar_print_box_closed");
            ASSERT_LT(box_title_rows(page), 15) << s.shots.back() << ": Return left the box standing";
        }
        if (!std::getenv("KEEP_SNAPSHOT")) std::remove(log.c_str());
    }
#endif
}

}  // namespace BRACKET_TEST_FILE_ID
