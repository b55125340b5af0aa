// The window tells the user what it did: a value the page refuses or corrects is said at once in a
// box and changes no other field, a new component opens without a box and its results say that
// nothing was computed, and "Hilfe" (bar and F1) shows the page's topic. The program runs in a
// real FLTK window on a private Xvfb display, driven through the X server; screenshots stay with
// KEEP_SNAPSHOT.
#include "window_test_util.h"
#include "written_text.h"

#include "bracket_loads.h"
#include "bracket_record.h"
#include "bracket_record_file.h"

#include <fstream>
#include <memory>
#include <sstream>

namespace BRACKET_TEST_FILE_ID {

using namespace main_test;
using namespace window_test;

namespace {

#ifdef HAVE_XLIB
// "Ende", then OK on the end dialog's first option ("speichern und beenden", chosen when it opens).
void save_and_quit(Window_Run &run) {
    std::vector<unsigned> px = run.click_and_shot(bar_x(kEnd), 20, "end_dialog_save");
    int x1 = kScreenW / 2 - 130, y1 = kScreenH / 2 - 77;
    for (std::size_t i = std::size_t(60) * kScreenW; i < px.size(); ++i)  // below the button bar
        if (px[i] == 0x005493u) {
            x1 = int(i % kScreenW) - 2, y1 = int(i / kScreenW) - 2;
            break;
        }
    click(run.d, run.w, x1 + 259 - 50 + 25, y1 + 154 - 28 + 10);
}

// A field edited as a user edits it: a click into it, the text typed, Return; the window once it
// has settled.
std::vector<unsigned> enter(Window_Run &run, int x, int y, const std::string &text, const std::string &what) {
    click(run.d, run.w, x, y);
    grab_settled(run.d, run.w, "");
    type(run.d, run.w, text);
    std::vector<unsigned> before = grab_settled(run.d, run.w, "");
    key(run.d, run.w, XK_Return);
    return grab_after(run.d, run.w, before, run.shot_path(what), 5);
}

// The top-level windows other than the program's, mapped now.
std::vector<Window> other_windows(Display *d, Window main) {
    std::vector<Window> found;
    for (Window v : windows_of_width(d, 0))
        if (v != main) found.push_back(v);
    return found;
}

Window wait_other_window(Display *d, Window main, int seconds) {
    for (int i = 0; i < seconds * 20; ++i) {
        std::vector<Window> w = other_windows(d, main);
        if (!w.empty()) return w.front();
        usleep(50000);
    }
    return 0;
}

// The two-sided example K002 with the right bracket's flange welds 2 mm thin under twice its
// load: the welds and the bracket's section at the column fail, the left side passes. Written by
// our writer, with the example's annex block.
std::string failing_two_sided_bracket() {
    const std::string example = std::string(BRACKET_SOURCE_DIR) + "/examples/K002_01.INP";
    Record_Ptr r = read_record(example);
    r->data.side[0].weld_top.a = r->data.side[0].weld_bottom.a = 2.0;
    r->uls_cases[0].v[KLC_SIDE * 0 + KLC_F] = 300e3;
    const std::string written =
        written_text([&](FILE *out) { EXPECT_EQ(Konsole_Write_Record(out, r.get()), 0); });
    const std::string whole = read_file(example);
    const std::size_t annex = whole.find("ACTIV_NADNAME");
    return written + "\n\n" + (annex == std::string::npos ? std::string() : whole.substr(annex));
}
#endif

// The field L_k of "Anschluss rechts" on the screen (page at (9, 55), field at page (292, 48)).
constexpr int kLkX = 9 + 292 + 12, kLkY = 55 + 48 - 4;

}  // namespace

// L_k as a new user typed it: "abc" is no number, 1e9 lies beyond any bracket, -300 is below 0.
// Each is said at once in a box and leaves the field as it was: 1e9 and -300 lie beyond the page's
// range for L_k, the range the record takes and no shorter than the load needs (the box names it,
// "... bis 100000", not the record's field group); then Δa typed beyond the bracket's end is
// refused too. L_k and the load distance Δa stay what they were through all of it.
TEST(WindowInput, RefusedAndCorrectedValuesAreSaidAndChangeNoOtherField) {
#ifndef HAVE_XLIB
    WINDOW_TEST_SKIP() << "no X11 headers: the window test cannot talk to an X server";
#else
    Window_Run run;
    std::string skip;
    const std::string log = testing::TempDir() + "bracket_feedback_values_" + std::to_string(getpid()) + ".log";
    std::remove(log.c_str());
    if (!run.start("feedback_values", skip, {"PLAT_LOG=" + log, "PLAT_LOG_DRAW=1"})) WINDOW_TEST_SKIP() << skip;
    ASSERT_NE(run.w, 0u) << "the program opened no window";
    const Record_Ptr before = read_record(run.dir + "/K001_01.INP");
    run.click_and_shot(tab_x(3), 30, "values_tab3");
    const struct {
        int y;
        const char *typed, *shot;
    } entries[] = {{kLkY, "abc", "abc"}, {kLkY, "1e9", "1e9"}, {kLkY, "-300", "neg"}, {kLkY + 22, "5000", "a"}};
    for (const auto &e : entries) {
        const char *typed = e.typed;
        SCOPED_TRACE(typed);
        const std::size_t mark = log_lines(log).size();
        std::vector<unsigned> px = enter(run, kLkX, e.y, typed, std::string("values_") + e.shot);
        // up to two minutes: the data check's box comes late on a loaded machine
        for (int i = 0; i < 1200 && box_title_rows(px) < 15; ++i) {
            usleep(100000);
            screenshot(run.d, run.w, run.shots.back(), px);
        }
        EXPECT_GE(box_title_rows(px), 15)
            << run.shots.back() << ": nothing said about what became of \"" << typed << "\"";
        if (typed[0] == '1') {
            // the box names the field's own range and what the field now holds (its texts waited for)
            const std::vector<std::string> lines = log_lines_when(log, "Das Feld behält den Wert ", mark);
            int x = 0, y = 0;
            EXPECT_TRUE(drawn_text(lines, "Zulässig: ", x, y) && drawn_text(lines, " bis 100000", x, y))
                << run.shots.back() << ": no range said";
            EXPECT_TRUE(drawn_text(lines, "Eingabe nicht übernommen", x, y)) << run.shots.back();
            EXPECT_TRUE(drawn_text(lines, "Das Feld behält den Wert ", x, y))
                << run.shots.back() << ": not said what the field holds";
            EXPECT_FALSE(drawn_text(lines, "Neigung und Voute", x, y)) << "the record's field group named";
        }
        close_boxes(run.d, run.w, px);
    }
    save_and_quit(run);
    EXPECT_EQ(run.finish(20), 1) << "the program did not end saving (201: still running)";
    const Record_Ptr after = read_record(run.dir + "/K001_01.INP");
    // every value refused: the length and the load as they were
    const Konsole_Side_Record &s = after->data.side[0];
    EXPECT_EQ(s.L_k, before->data.side[0].L_k) << "a refused length changed L_k";
    EXPECT_GE(s.L_k, s.a + s.s_s / 2 - 1e-9) << "the load stands beyond the bracket's end";
    EXPECT_EQ(s.a, before->data.side[0].a) << "the load distance changed with L_k, or was taken beyond the end";
    EXPECT_EQ(after->data.side[0].h, before->data.side[0].h);
    std::remove(log.c_str());
#endif
}

// A new component (no input file): the column page opens without a box, before the user chose
// anything, and the results page shows no green utilisation for what was never computed.
TEST(WindowInput, NewComponentOpensWithoutABoxAndComputesNothing) {
#ifndef HAVE_XLIB
    WINDOW_TEST_SKIP() << "no X11 headers: the window test cannot talk to an X server";
#else
    Window_Run run;
    run.no_input = true;
    std::string skip;
    if (!run.start("feedback_new", skip)) WINDOW_TEST_SKIP() << skip;
    ASSERT_NE(run.w, 0u) << "the program opened no window";
    std::vector<unsigned> px = run.shot("new_tab1");
    EXPECT_LT(box_title_rows(px), 15) << run.shots.back() << ": a box at the start";
    px = close_boxes(run.d, run.w, px);
    px = run.click_and_shot(tab_x(2), 30, "new_tab2");
    EXPECT_LT(box_title_rows(px), 15) << run.shots.back() << ": a box on opening the column page";
    px = close_boxes(run.d, run.w, px);
    px = run.click_and_shot(tab_x(7), 30, "new_tab7");
    px = close_boxes(run.d, run.w, px);
    int green = 0;  // the colour of a utilisation that passed
    for (unsigned p : px) green += p == 0x008000u;
    EXPECT_EQ(green, 0) << run.shots.back() << ": a result shown as passed where nothing was computed";
    run.quit_without_saving();
    EXPECT_EQ(run.finish(10), 0);
#endif
}

// "Hilfe" of the button bar, and F1, show the page's help topic in a window of its own.
TEST(WindowInput, HelpOfTheBarAndF1ShowTheTopic) {
#ifndef HAVE_XLIB
    WINDOW_TEST_SKIP() << "no X11 headers: the window test cannot talk to an X server";
#else
    Window_Run run;
    std::string skip;
    if (!run.start("feedback_help", skip, {}, "K001")) WINDOW_TEST_SKIP() << skip;
    ASSERT_NE(run.w, 0u) << "the program opened no window";
    // the help file where an installation keeps it, beside the catalogue in DATA
    fs::copy_file(std::string(BRACKET_SOURCE_DIR) + "/data/KMPO_181.HLP", run.dir + "/data/KMPO_181.HLP");
    Display *d = run.d;
    run.click_and_shot(tab_x(3), 30, "help_tab3");
    run.click_and_shot(bar_x(main_test::kHelp), 20, "help_bar");
    Window help = wait_other_window(d, run.w, 10);
    EXPECT_NE(help, 0u) << "\"Hilfe\" showed nothing";
    if (help) {
        key(d, help, XK_Escape);
        for (int i = 0; i < 40 && !other_windows(d, run.w).empty(); ++i) usleep(50000);
    }
    ASSERT_TRUE(other_windows(d, run.w).empty()) << "the help window did not close";
    // F1 with the pointer on the page
    XWarpPointer(d, None, run.w, 0, 0, 0, 0, 400, 400);
    XSync(d, False);
    key(d, run.w, XK_F1);
    help = wait_other_window(d, run.w, 10);
    EXPECT_NE(help, 0u) << "F1 showed nothing";
    if (help) key(d, help, XK_Escape);
    usleep(300000);
    run.quit_without_saving();
    EXPECT_EQ(run.finish(10), 0);
#endif
}

// A bracket that fails: the results page names, per failing side and load case, each failing
// check in words with its governing line (the value against its limit), and a button beside it
// opens the list of that load case in the viewer at that line.
TEST(WindowInput, FailingChecksAreNamedWithTheirLinesAndShownInTheList) {
#ifndef HAVE_XLIB
    WINDOW_TEST_SKIP() << "no X11 headers: the window test cannot talk to an X server";
#else
    Window_Run run;
    run.input = failing_two_sided_bracket();
    const std::string log = testing::TempDir() + "bracket_failures_" + std::to_string(getpid()) + ".log";
    std::remove(log.c_str());
    std::string skip;
    if (!run.start("feedback_failures", skip, {"PATH=/nonexistent", "PLAT_LOG=" + log, "PLAT_LOG_DRAW=1"}, "K002"))
        WINDOW_TEST_SKIP() << skip;
    ASSERT_NE(run.w, 0u) << "the program opened no window";
    Display *d = run.d;
    std::vector<unsigned> px = close_boxes(d, run.w, run.click_and_shot(tab_x(7), 30, "failures_results"));
    // the page's checks drawn (waited for) before its texts and pixels are read
    const std::vector<std::string> lines = log_lines_when(log, "\"Querschnittstragfähigkeit im Anschnitt:\"");
    screenshot(d, run.w, run.shots.back(), px);
    // the side and load case, each check in words and its governing line
    int x = 0, y = 0;
    EXPECT_TRUE(drawn_text(lines, "\"Lastkombination 1, Anschluss rechts:\"", x, y)) << log;
    // the left side passes: named at most under the reservations (its load ribs, taken as a rigid
    // support no check tests), never among the failures
    int rx = 0, ry = 0, vx = 0, vy = 0;
    if (drawn_text(lines, "\"Lastkombination 1, Anschluss links:\"", rx, ry)) {
        ASSERT_TRUE(drawn_text(lines, "(Vorbehalt) !\"", vx, vy)) << "the left side passes";
        EXPECT_GT(ry, vy) << "the left side passes";
    }
    int gx = 0, gy = 0, lx = 0, ly = 0;
    ASSERT_TRUE(drawn_text(lines, "\"Nachweis der Schweißnähte am Trägerprofil:\"", x, y)) << log;
    ASSERT_TRUE(drawn_text(lines, "U_w = 1.172 > 1\"", gx, gy)) << log;
    EXPECT_TRUE(gy == y ? gx > x : gy > y && gy <= y + 20) << "the governing line stands beside or below its check";
    EXPECT_TRUE(drawn_text(lines, "\"Querschnittstragfähigkeit im Anschnitt:\"", lx, ly)) << log;
    EXPECT_GT(ly, y) << "the governing check (the larger utilisation) stands first";
    // the button left of the check: the blue disc of the page's action buttons
    int bx = 0, by = 0, n = 0;
    for (int yy = y - 20; yy < y + 10; ++yy)
        for (int xx = x - 40; xx < x; ++xx)
            if (xx >= 0 && yy >= 0 && px[std::size_t(yy) * kScreenW + xx] == 0x2864C8u) bx += xx, by += yy, ++n;
    ASSERT_GT(n, 20) << run.shots.back() << ": no button beside the check at " << x << ", " << y;
    click(d, run.w, bx / n, by / n);
    // the viewer opens at the line the page names, past the list's first page
    std::string opened;
    for (int i = 0; i < 400 && opened.empty(); ++i) {
        usleep(50000);
        for (const std::string &l : log_lines(log))
            if (l.rfind("LISTVIEW ", 0) == 0) opened = l;
    }
    ASSERT_FALSE(opened.empty()) << "the button opened no list";
    int page = 0, pages = 0, line = 0;
    char marked[16] = "";
    ASSERT_EQ(std::sscanf(opened.c_str(), "LISTVIEW page %d of %d line %d %15s", &page, &pages, &line, marked), 4)
        << opened;
    EXPECT_GT(page, 1) << opened;
    EXPECT_STREQ(marked, "marked") << opened;
    std::string list_line;
    {
        std::ifstream in(run.dir + "/K002_01_GK1.OLI");
        for (int i = 0; i < line && std::getline(in, list_line); ++i) {}
    }
    EXPECT_NE(list_line.find("nicht ok"), std::string::npos) << "line " << line << ": " << list_line;
    EXPECT_NE(list_line.find("U\xCE\\w"), std::string::npos) << "line " << line << " is not the welds' line";
    Window viewer = wait_other_window(d, run.w, 10);
    ASSERT_NE(viewer, 0u);
    // the line stands under a light yellow band in the viewer's window (painted some time after
    // the window appears on a busy machine: looked for up to 15 s)
    XWindowAttributes a;
    ASSERT_TRUE(XGetWindowAttributes(d, viewer, &a));
    const std::string shot = run.shot_path("failures_list");
    int band = 0;
    for (int i = 0; i < 30 && band < 300; ++i) {
        usleep(500000);
        std::vector<unsigned> page;
        ASSERT_TRUE(screenshot(d, viewer, shot, page, a.width, a.height));
        band = 0;
        for (unsigned p : page) {
            const unsigned r = p >> 16, g = (p >> 8) & 255, b = p & 255;
            band += r >= 250 && g >= 228 && g <= 245 && b >= 100 && b <= 130;
        }
    }
    EXPECT_GE(band, 300) << shot << ": the line is not marked";
    key(d, viewer, XK_Escape);
    for (int i = 0; i < 100 && !other_windows(d, run.w).empty(); ++i) usleep(50000);
    run.quit_without_saving();
    EXPECT_EQ(run.finish(10), 0);
    if (!std::getenv("KEEP_SNAPSHOT")) std::remove(log.c_str());
#endif
}

}  // namespace BRACKET_TEST_FILE_ID
