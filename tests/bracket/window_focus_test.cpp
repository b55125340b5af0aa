// Where the keys go, as a user meets it with a window manager (evilwm) and without one: after
// Return in a field the keyboard stays with the page (Tab goes on, Shift+Tab back, typing goes
// into the field just left), on "Anschluss rechts" and in the load table; a window the program
// opens (the help, the list viewer) and a box it draws take the keys at once, wherever the pointer
// rests, and the keys come back to the program's window when the help closes; Tab onto a pick
// list gives it the focus without opening its list, and a click on a tab while its list is open
// acts at once. The program runs on
// K010 of the test fixtures in its window on a private Xvfb display, driven through the X
// server's test extension; fields are found where the program drew them (its event log).
#include "window_session.h"

#include "bracket_loads.h"

#include <algorithm>
#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

using namespace main_test;
using namespace window_test;

#ifdef HAVE_XTEST
namespace {

// Keys typed as the keyboard gives them; capitals with Shift.
void type_keys(Session &s, const std::string &text) {
    for (char c : text) {
        const char name[2] = {c, 0};
        s.press_key(c == '.' ? XK_period : XStringToKeysym(name));
    }
}

// A place of the screen off the program's window (1024 x 768 from the top left corner) and off the
// list viewer (900 pixels wide in the middle of the screen).
constexpr int kOffX = 1200, kOffY = 900;

// Tab with Shift held.
void shift_tab(Session &s) {
    const KeyCode shift = XKeysymToKeycode(s.d, XK_Shift_L), tab = XKeysymToKeycode(s.d, XK_Tab);
    XTestFakeKeyEvent(s.d, shift, True, CurrentTime);
    XTestFakeKeyEvent(s.d, tab, True, 20);
    XTestFakeKeyEvent(s.d, tab, False, 20);
    XTestFakeKeyEvent(s.d, shift, False, 20);
    XSync(s.d, False);
}

// Pixels of a field's open editor (its light yellow box) in the row whose text stands at base
// line y, from x on.
int editor_pixels(const std::vector<unsigned> &px, int x, int y) {
    int n = 0;
    for (int row = std::max(0, y - 18); row < std::min(kScreenH, y + 8); ++row)
        for (int col = std::max(0, x - 20); col < std::min(kScreenW, x + 120); ++col)
            n += px[std::size_t(row) * kScreenW + col] == 0xFFFFC8u;
    return n;
}

// The window once it changed from `before` and settled, or as it stands after a few seconds.
std::vector<unsigned> after_key(Session &s, const std::vector<unsigned> &before, const std::string &what) {
    return grab_after(s.d, s.w, before, s.shot_path(what), 4);
}

// The left end and base line of the text drawn last that holds the part, on the row of base line
// y (any row with y < 0); false when there is none.
bool drawn_on_row(const std::string &log, const std::string &part, int y, int &tx, int &ty) {
    bool found = false;
    for (const std::string &l : log_lines(log)) {
        int x = 0, base = 0;
        if (l.rfind("TEXT ", 0) != 0 || l.find(part) == std::string::npos) continue;
        if (std::sscanf(l.c_str() + 5, "%d %d", &x, &base) != 2 || (y >= 0 && std::abs(base - y) > 3)) continue;
        tx = x, ty = base, found = true;
    }
    return found;
}

// The program's window on the root: its top left corner.
void main_on_root(Session &s, int &x, int &y) {
    Window child = 0;
    XTranslateCoordinates(s.d, s.w, DefaultRootWindow(s.d), 0, 0, &x, &y, &child);
}

// "Ende" (saving or not), and the boxes the end brings (K010's right side cannot be computed)
// answered with Return until the program ends.
void end_run(Session &s, bool save) {
    s.end(save);
    for (int i = 0; i < 50; ++i) {
        usleep(100000);
        std::vector<unsigned> px;
        if (!screenshot(s.d, s.w, "", px)) break;  // the window is gone
        if (box_title_rows(px) >= 15) s.press_key(XK_Return);
    }
}

// Pixels of the given colour in the window: 0xEBFFFF is the ground of an open pick list, 0x005096
// the focus frame of a choice that has the keyboard.
int pixels_of(const std::vector<unsigned> &px, unsigned colour) {
    return static_cast<int>(std::count(px.begin(), px.end(), colour));
}
constexpr unsigned kListGround = 0xEBFFFFu, kFocusFrame = 0x005096u;

}  // namespace
#endif

// "Anschluss rechts": L_k clicked, a value typed and Return; then, with nothing clicked, Tab opens
// the next field (Δa), a value typed into it and Return; typing at once goes into Δa again, its
// value replaced; Shift+Tab goes back to L_k. On "Lasten GZT" likewise: F_1,Ed of the first case,
// Return, Tab to the next cell H_1,Ed. Every value typed is the one saved.
TEST(WindowAnswers, ReturnInAFieldLeavesTheKeyboardWithThePage) {
#ifndef HAVE_XTEST
    WINDOW_TEST_SKIP() << "no X11 headers or no XTEST: the window test cannot act as a user";
#else
    for (bool with_wm : {true, false}) {
        SCOPED_TRACE(with_wm ? "with a window manager" : "without a window manager");
        const std::string tag = with_wm ? "return_keys_wm" : "return_keys";
        Session s;
        use_k010(s, tag.c_str());
        const std::string log = s.start_logged(tag, with_wm);
        if (log.empty()) return;

        std::vector<unsigned> px = s.now(tag + "_tab1");
        s.click_at(tab_x(3), 30, true);
        px = s.after(px, tag + "_tab3");
        // L_k's and Δa's values where the page drew them (their rows below the label's)
        int lx = 0, ly = 0, ax = 0, ay = 0;
        ASSERT_TRUE(drawn_on_row(log, "\"Länge der Konsole\"", -1, lx, ly)) << log << ": no L_k on the page";
        ASSERT_TRUE(drawn_on_row(log, "\"Abstand der Last von der Stütze\"", -1, ax, ay)) << log << ": no Δa";
        ASSERT_TRUE(drawn_on_row(log, ".0\"", ly, lx, ly)) << log << ": no value of L_k";
        ASSERT_TRUE(drawn_on_row(log, ".0\"", ay, ax, ay)) << log << ": no value of Δa";

        s.click_at(lx + 8, ly - 5, true);
        px = s.after(px, tag + "_lk_open");
        ASSERT_GT(editor_pixels(px, lx, ly), 200) << s.shots.back() << ": L_k's editor did not open";
        type_keys(s, "400");
        px = s.now(tag + "_lk_typed");
        s.press_key(XK_Return);
        px = after_key(s, px, tag + "_lk_return");
        EXPECT_LT(editor_pixels(px, lx, ly), 50) << s.shots.back() << ": Return left L_k's editor open";

        s.press_key(XK_Tab);
        px = after_key(s, px, tag + "_tab_to_a");
        EXPECT_GT(editor_pixels(px, ax, ay), 200) << s.shots.back() << ": Tab after Return opened no field";
        type_keys(s, "260");
        s.press_key(XK_Return);
        px = after_key(s, s.now(tag + "_a_typed"), tag + "_a_return");

        // typing with no click: into the field just left, its value replaced
        type_keys(s, "255");
        px = after_key(s, px, tag + "_a_typing");
        EXPECT_GT(editor_pixels(px, ax, ay), 200) << s.shots.back() << ": typing after Return went nowhere";
        s.press_key(XK_Return);
        px = after_key(s, px, tag + "_a_return2");

        shift_tab(s);
        px = after_key(s, px, tag + "_back_to_lk");
        EXPECT_GT(editor_pixels(px, lx, ly), 200) << s.shots.back() << ": Shift+Tab did not go back to L_k";
        type_keys(s, "420");
        s.press_key(XK_Return);
        px = after_key(s, s.now(tag + "_lk_typed2"), tag + "_lk_return2");

        // the load table: F_1,Ed of the first case (150 kN), Return, then Tab on to H_1,Ed (10 kN)
        s.click_at(tab_x(5), 30, true);
        px = s.after(px, tag + "_tab5");
        int f_x = 0, f_y = 0, h_x = 0, h_y = 0;
        ASSERT_TRUE(drawn_on_row(log, "150.00\"", -1, f_x, f_y)) << log << ": no F_1,Ed of the first case";
        ASSERT_TRUE(drawn_on_row(log, "10.00\"", f_y, h_x, h_y)) << log << ": no H_1,Ed of the first case";
        s.click_at(f_x + 8, f_y - 5, true);
        px = s.after(px, tag + "_f_open");
        ASSERT_GT(editor_pixels(px, f_x, f_y), 200) << s.shots.back() << ": F_1,Ed's editor did not open";
        type_keys(s, "210");
        s.press_key(XK_Return);
        px = after_key(s, s.now(tag + "_f_typed"), tag + "_f_return");
        s.press_key(XK_Tab);
        px = after_key(s, px, tag + "_tab_to_h");
        EXPECT_GT(editor_pixels(px, h_x, h_y), 200)
            << s.shots.back() << ": Tab after Return in the table opened no cell";
        type_keys(s, "15");
        s.press_key(XK_Return);
        px = after_key(s, s.now(tag + "_h_typed"), tag + "_h_return");

        end_run(s, true);
        EXPECT_EQ(s.finish(20), 1) << "the program did not end saving (201: still running)";
        Record_Ptr r = read_record(s.dir + "/K010_01.INP");
        EXPECT_DOUBLE_EQ(r->data.side[0].L_k, 420.0) << "the values typed after Return did not all reach L_k";
        EXPECT_DOUBLE_EQ(r->data.side[0].a, 255.0) << "the values typed after Return did not all reach Δa";
        ASSERT_GE(r->uls_count, 1);
        EXPECT_DOUBLE_EQ(r->uls_cases[0].v[KLC_F], 210e3) << "F_1,Ed is not the value typed";
        EXPECT_DOUBLE_EQ(r->uls_cases[0].v[KLC_H], 15e3) << "H_1,Ed is not the value typed after Tab";
        if (!std::getenv("KEEP_SNAPSHOT")) std::remove(log.c_str());
    }
#endif
}

// "Allgemein": "Kennung" clicked, then Shift+Tab reaches the steel grade's pick list: it shows a
// focus frame and opens no list; Tab goes on to "Kennung" again (its editor opens). Shift+Tab
// back, then space opens the list, Escape closes it; opened again, one click on the tab "Stütze"
// closes it and opens the column page. The grade saved is the one read.
TEST(WindowAnswers, TabOntoAPickListFocusesItWithItsListClosed) {
#ifndef HAVE_XTEST
    WINDOW_TEST_SKIP() << "no X11 headers or no XTEST: the window test cannot act as a user";
#else
    for (bool with_wm : {true, false}) {
        SCOPED_TRACE(with_wm ? "with a window manager" : "without a window manager");
        const std::string tag = with_wm ? "tab_choice_wm" : "tab_choice";
        Session s;
        use_k010(s, tag.c_str());
        const int grade = read_record(s.dir + "/K010_01.INP")->steel.grade;
        const std::string log = testing::TempDir() + "bracket_" + tag + "_" + std::to_string(getpid()) + ".log";
        std::remove(log.c_str());
        s.env = {"PLAT_LOG=" + log, "PLAT_LOG_DRAW=1"};
        std::string skip;
        if (!s.start(tag.c_str(), with_wm, skip)) WINDOW_TEST_SKIP() << skip;
        ASSERT_NE(s.w, 0u) << "the program opened no window";

        std::vector<unsigned> px = s.now(tag + "_start");
        int kx = 0, ky = 0;
        ASSERT_TRUE(drawn_on_row(log, "\"Kennung\"", -1, kx, ky)) << log << ": no Kennung on the page";
        const int field_x = kx + 80;  // the field stands 80 pixels right of its label
        EXPECT_EQ(pixels_of(px, kFocusFrame), 0) << s.shots.back() << ": a focus frame before any key";

        s.click_at(field_x + 10, ky - 5, true);
        px = s.after(px, tag + "_kennung_open");
        ASSERT_GT(editor_pixels(px, field_x, ky), 200) << s.shots.back() << ": Kennung's editor did not open";

        shift_tab(s);
        px = after_key(s, px, tag + "_to_grade");
        EXPECT_LT(pixels_of(px, kListGround), 50) << s.shots.back() << ": Shift+Tab opened the grade's list";
        EXPECT_GT(pixels_of(px, kFocusFrame), 100) << s.shots.back() << ": the grade's choice shows no focus";
        EXPECT_LT(editor_pixels(px, field_x, ky), 50) << s.shots.back() << ": Kennung's editor stayed open";

        s.press_key(XK_Tab);
        px = after_key(s, px, tag + "_tab_on");
        EXPECT_GT(editor_pixels(px, field_x, ky), 200) << s.shots.back() << ": Tab from the choice opened no Kennung";
        EXPECT_EQ(pixels_of(px, kFocusFrame), 0) << s.shots.back() << ": the choice kept its focus frame";
        s.press_key(XK_Return);
        px = after_key(s, px, tag + "_kennung_return");

        shift_tab(s);
        px = after_key(s, px, tag + "_back_to_grade");
        EXPECT_LT(pixels_of(px, kListGround), 50) << s.shots.back() << ": Shift+Tab opened the grade's list";
        s.press_key(XK_space);
        px = after_key(s, px, tag + "_space");
        EXPECT_GT(pixels_of(px, kListGround), 1000) << s.shots.back() << ": space opened no list";
        s.press_key(XK_Escape);
        px = after_key(s, px, tag + "_escape");
        EXPECT_LT(pixels_of(px, kListGround), 50) << s.shots.back() << ": Escape left the list open";

        // the list open again, one click on the tab "Stütze": the list closes and the column page
        // opens
        s.press_key(XK_space);
        px = after_key(s, px, tag + "_space_again");
        ASSERT_GT(pixels_of(px, kListGround), 1000) << s.shots.back() << ": space opened no list";
        const std::size_t lines_before = log_lines(log).size();
        s.click_at(tab_x(2), 30, true);
        const bool column_page = drawn_since(log, lines_before, "durch Stegbleche");
        px = s.now(tag + "_tab_click");
        EXPECT_TRUE(column_page) << s.shots.back() << ": the click on \"Stütze\" only closed the open list";
        EXPECT_LT(pixels_of(px, kListGround), 50) << s.shots.back() << ": the list stayed open";

        end_run(s, true);
        EXPECT_EQ(s.finish(20), 1) << "the program did not end saving (201: still running)";
        EXPECT_EQ(read_record(s.dir + "/K010_01.INP")->steel.grade, grade) << "the keys changed the grade";
        if (!std::getenv("KEEP_SNAPSHOT")) std::remove(log.c_str());
    }
#endif
}

// "Bild", Return on the box of the failed calculation and the pointer moved off the program's
// window at once: Escape closes the list viewer. The pointer rests on the program's window, clear
// of what opens: F1, and Escape closes the help at once; F1 again reaches the program's window
// (the keys came back to it), Escape closes the help again; and a third time Return, on its default
// button "Schließen". "Ergebnisse" clicked and the pointer
// moved off the window at once: the box that the calculation brings answers Escape.
TEST(WindowAnswers, OpenedWindowsAndBoxesTakeTheKeysWhereverThePointerRests) {
#ifndef HAVE_XTEST
    WINDOW_TEST_SKIP() << "no X11 headers or no XTEST: the window test cannot act as a user";
#else
    for (bool with_wm : {true, false}) {
        SCOPED_TRACE(with_wm ? "with a window manager" : "without a window manager");
        const std::string tag = with_wm ? "opened_keys_wm" : "opened_keys";
        Session s;
        use_k010(s, tag.c_str());
        s.add_help_file();
        std::string skip;
        if (!s.start(tag.c_str(), with_wm, skip)) WINDOW_TEST_SKIP() << skip;
        ASSERT_NE(s.w, 0u) << "the program opened no window";
        // a place of the page left of where the help opens, and one of the screen (1280 x 1024) off
        // the program's window and the list viewer
        const int rest_x = 60, rest_y = 400;
        int mx = 0, my = 0;
        main_on_root(s, mx, my);
        ASSERT_LT(mx + kScreenW, 1200) << "the program's window stands where the pointer is to rest off it";
        ASSERT_LT(my + kScreenH, 900) << "the program's window stands where the pointer is to rest off it";
        auto rest = [&] {
            s.pointer_to(rest_x - 1, rest_y);
            usleep(100000);
            s.pointer_to(rest_x, rest_y);
            usleep(200000);
        };

        {
            SCOPED_TRACE("the list viewer");
            rest();
            s.now(tag + "_before_view");
            s.click_at(bar_x(kPreview), 20, true);
            // the box of the failed calculation first, answered; then the pointer at once off the
            // program's window, where the viewer does not open either
            std::vector<unsigned> px;
            for (int i = 0; i < 200 && box_title_rows(px = s.now(tag + "_view_box")) < 15; ++i) usleep(100000);
            ASSERT_GE(box_title_rows(px), 15) << s.shots.back() << ": \"Bild\" brought no box";
            s.press_key(XK_Return);
            XTestFakeMotionEvent(s.d, -1, kOffX, kOffY, CurrentTime);
            XSync(s.d, False);
            const Window viewer = other_window(s.d, s.w, kDrawnWaitSeconds);
            ASSERT_NE(viewer, 0u) << "\"Bild\" showed no list viewer";
            XWindowAttributes a{};
            XGetWindowAttributes(s.d, viewer, &a);
            int vx = 0, vy = 0;
            Window child = 0;
            XTranslateCoordinates(s.d, viewer, DefaultRootWindow(s.d), 0, 0, &vx, &vy, &child);
            ASSERT_FALSE(kOffX >= vx && kOffX < vx + a.width && kOffY >= vy && kOffY < vy + a.height)
                << "the pointer rests on the list viewer";
            usleep(500000);
            s.press_key(XK_Escape);
            const bool closed = others_gone(s.d, s.w, kDrawnWaitSeconds);
            EXPECT_TRUE(closed) << "Escape with the pointer off the program's windows did not close the list viewer";
            if (!closed) {
                key(s.d, viewer, XK_Escape);  // given to the viewer itself, so that the run goes on
                ASSERT_TRUE(others_gone(s.d, s.w, kDrawnWaitSeconds));
            }
        }

        for (const auto &[round, close_key] : {std::pair<const char *, KeySym>{"first", XK_Escape},
                                               {"again", XK_Escape},
                                               {"closed by its default button", XK_Return}}) {
            SCOPED_TRACE(std::string("help, ") + round);
            rest();
            s.press_key(XK_F1);
            const Window help = other_window(s.d, s.w, kDrawnWaitSeconds);
            ASSERT_NE(help, 0u) << "F1 showed no help";
            int hx = 0, hy = 0;
            Window child = 0;
            XTranslateCoordinates(s.d, help, DefaultRootWindow(s.d), 0, 0, &hx, &hy, &child);
            ASSERT_FALSE(mx + rest_x >= hx && mx + rest_x < hx + 620 && my + rest_y >= hy && my + rest_y < hy + 540)
                << "the pointer rests on the help window";
            usleep(500000);
            s.press_key(close_key);
            const bool closed = others_gone(s.d, s.w, kDrawnWaitSeconds);
            EXPECT_TRUE(closed) << (close_key == XK_Return ? "Return" : "Escape")
                                << " with the pointer on the program's window did not close the help";
            if (!closed) {
                key(s.d, help, XK_Escape);  // given to the help window itself, so that the run goes on
                ASSERT_TRUE(others_gone(s.d, s.w, kDrawnWaitSeconds));
            }
        }

        {
            SCOPED_TRACE("the box of \"Ergebnisse\"");
            s.now(tag + "_before_results");
            s.click_at(tab_x(7), 30, true);
            // off the window at once, before the calculation ends
            XTestFakeMotionEvent(s.d, -1, kOffX, kOffY, CurrentTime);
            XSync(s.d, False);
            std::vector<unsigned> px;
            for (int i = 0; i < 200 && box_title_rows(px = s.now(tag + "_results_box")) < 15; ++i) usleep(100000);
            ASSERT_GE(box_title_rows(px), 15) << s.shots.back() << ": \"Ergebnisse\" brought no box";
            s.press_key(XK_Escape);
            for (int i = 0; i < 50 && box_title_rows(px) >= 15; ++i) {
                usleep(100000);
                screenshot(s.d, s.w, "", px);
            }
            EXPECT_LT(box_title_rows(px), 15) << "Escape with the pointer off the window did not close the box";
            close_boxes(s.d, s.w, px);
        }

        end_run(s, false);
        EXPECT_EQ(s.finish(20), 0) << "the program did not end (201: still running)";
    }
#endif
}

}  // namespace BRACKET_TEST_FILE_ID
