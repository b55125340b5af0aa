// The bracket program in a real FLTK window on a private Xvfb display, driven as a user drives it:
// clicks and keys sent through the X server, and the program's end (its exit status, the files
// it leaves) as the result. Screenshots go to the test directory and stay with KEEP_SNAPSHOT.
// Skipped where no Xvfb, X11 headers or FLTK are available; Xvfb and the program are always
// stopped again.
#include "window_test_util.h"

#include "bracket_loads.h"
#include "bracket_record.h"
#include "bracket_record_file.h"

#include <memory>

namespace BRACKET_TEST_FILE_ID {

using namespace main_test;
using namespace window_test;

// A click on empty page area of "Anschluss rechts", then keys: the page has no use for them, and
// the window must still answer every click, "Ende" included. The run ends without saving and
// leaves the input file as it was.
TEST(WindowInput, KeysAfterAClickOnEmptyPageAreaLeaveTheWindowAnswering) {
#ifndef HAVE_XLIB
    WINDOW_TEST_SKIP() << "no X11 headers: the window test cannot talk to an X server";
#else
    Window_Run run;
    std::string skip;
    if (!run.start("input_keys", skip)) WINDOW_TEST_SKIP() << skip;
    ASSERT_NE(run.w, 0u) << "the program opened no window";
    Display *d = run.d;
    std::vector<unsigned> page = run.click_and_shot(tab_x(3), 30, "tab3");
    // empty page area: below the last row of the page, left of the drawing
    click(d, run.w, 60, kScreenH - 40);
    key(d, run.w, XK_a);
    key(d, run.w, XK_5);
    key(d, run.w, XK_Return);
    std::vector<unsigned> tab1 = run.click_and_shot(tab_x(1), 30, "tab1_after_keys");
    EXPECT_GT(changed(page, tab1), 20) << "the click on the first tab went unanswered";
    run.quit_without_saving();
    EXPECT_EQ(run.finish(10), 0) << "the program did not end on \"Ende\" (201: still running)";
    EXPECT_TRUE(read_file(run.dir + "/K001_01.INP") ==
                read_file(std::string(BRACKET_SOURCE_DIR) + "/tests/fixtures/K001_01.INP"))
        << "the input file changed";
#endif
}

// "Bild" without a desktop viewer (no xdg-open on the path) opens the list in the viewer window
// of the window library, page 1 shown; Esc closes it. Ending without saving then puts the list
// and its PDF back as they were at the start, though the preview wrote both anew.
TEST(WindowInput, PreviewOpensTheViewerWindowAndQuittingPutsTheListBack) {
#ifndef HAVE_XLIB
    WINDOW_TEST_SKIP() << "no X11 headers: the window test cannot talk to an X server";
#else
    Window_Run run;
    std::string skip;
    const std::string old_list = "#SETFLAGS 0\nthe list of the saved input\n", old_pdf = "%PDF of the saved list";
    if (!run.start("input_preview", skip, {"PATH=/nonexistent"})) WINDOW_TEST_SKIP() << skip;
    ASSERT_NE(run.w, 0u) << "the program opened no window";
    write_file(run.dir + "/K001_01.OLI", old_list);
    write_file(run.dir + "/K001_01.pdf", old_pdf);
    Display *d = run.d;
    click(d, run.w, bar_x(kPreview), 20);
    Window viewer = 0;
    for (int i = 0; i < 1200 && !viewer; ++i) {   // up to a minute on a loaded machine
        usleep(50000);
        for (Window v : windows_of_width(d, 0))
            if (v != run.w) viewer = v;
    }
    ASSERT_NE(viewer, 0u) << "no viewer window came up";
    XWindowAttributes a;
    ASSERT_TRUE(XGetWindowAttributes(d, viewer, &a));
    run.shots.push_back(testing::TempDir() + "bracket_input_viewer_" + std::to_string(getpid()) + ".png");
    std::vector<unsigned> px;
    // a page of the list: white paper over most of the window, with text on it; on a loaded
    // machine the page may take a while to be painted, so look again until it is there
    std::size_t white = 0, dark = 0;
    for (int i = 0; i < 40 && (white <= px.size() / 2 || dark <= 300u); ++i) {
        usleep(250000);
        ASSERT_TRUE(screenshot(d, viewer, run.shots.back(), px, a.width, a.height));
        white = dark = 0;
        for (unsigned p : px) {
            white += p == 0xFFFFFFu;
            dark += ((p >> 16) & 255) < 80 && ((p >> 8) & 255) < 80 && (p & 255) < 80;
        }
    }
    EXPECT_GT(white, px.size() / 2) << run.shots.back();
    EXPECT_GT(dark, 300u) << run.shots.back();
    key(d, viewer, XK_Escape);
    for (int i = 0; i < 100 && !windows_of_width(d, a.width).empty() && a.width != kScreenW; ++i) usleep(50000);
    EXPECT_EQ(read_file(run.dir + "/K001_01.pdf").rfind("%PDF-", 0), 0u) << "the preview rendered no PDF";
    run.quit_without_saving();
    EXPECT_EQ(run.finish(10), 0);
    EXPECT_TRUE(read_file(run.dir + "/K001_01.OLI") == old_list) << "the list is not the one of the saved input";
    EXPECT_TRUE(read_file(run.dir + "/K001_01.pdf") == old_pdf) << "the PDF is not the one of the saved list";
#endif
}

// "Plot" without the plan tool: its "nicht installiert" message comes up as a box in the window
// (title bar in the middle of the screen), Enter closes it, and the program goes on.
TEST(WindowInput, MissingToolIsReportedInAMessageBox) {
#ifndef HAVE_XLIB
    WINDOW_TEST_SKIP() << "no X11 headers: the window test cannot talk to an X server";
#else
    Window_Run run;
    std::string skip;
    if (!run.start("input_plot", skip)) WINDOW_TEST_SKIP() << skip;
    ASSERT_NE(run.w, 0u) << "the program opened no window";
    Display *d = run.d;
    std::vector<unsigned> before = run.shot("before_plot");
    std::vector<unsigned> box = run.click_and_shot(bar_x(kPlot), 20, "plot_box");
    auto at = [&](const std::vector<unsigned> &px, int x, int y) { return px[std::size_t(y) * kScreenW + x]; };
    auto title_bar_rows = [&](const std::vector<unsigned> &px) {
        int n = 0;
        for (int y = kScreenH / 2 - 90; y < kScreenH / 2; ++y) n += at(px, kScreenW / 2 + 125, y) == 0x005493u;
        return n;
    };
    // the list is written first: the box may come a while after the click
    for (int i = 0; i < 600 && title_bar_rows(box) < 15; ++i) {   // up to a minute
        usleep(100000);
        screenshot(d, run.w, run.shots.back(), box);
    }
    const int title_bar = title_bar_rows(box);
    EXPECT_GE(title_bar, 15) << run.shots.back() << ": no message box in the middle of the window";
    key(d, run.w, XK_Return);
    std::vector<unsigned> after = grab_after(d, run.w, box, run.shot_path("after_box"));
    int left = 0;   // pixels of the box's place that differ from the page before it came
    for (int y = kScreenH / 2 - 100; y < kScreenH / 2 + 100; ++y)
        for (int x = kScreenW / 2 - 160; x < kScreenW / 2 + 160; ++x) left += at(before, x, y) != at(after, x, y);
    EXPECT_EQ(left, 0) << "the box did not go away";
    run.quit_without_saving();
    EXPECT_EQ(run.finish(10), 0);
#endif
}

namespace {
// Runs the program on dir/K001 with a display that cannot be opened.
[[noreturn]] void run_without_display(const std::string &dir) {
    setenv("DISPLAY", ":9999", 1);
    setenv("PLAT_MODE", "fltk", 1);
    setenv("EXEC", dir.c_str(), 1);
    std::string id = dir + "/K001", a0 = "bracket", a2 = "0", a3 = "1", a4 = "12";
    char *argv[] = {a0.data(), id.data(), a2.data(), a3.data(), a4.data(), nullptr};
    std::exit(Main_Run(5, argv) + 10);
}
} // namespace

// A start whose display cannot be opened says so on standard error and ends at once with the
// status of a run that saved nothing, leaving the component's files as they were.
TEST(WindowInput, StartWithoutADisplayEndsSayingSo) {
    std::string dir = fresh_dir("input_nodisplay");
    write_file(dir + "/K001_01.INP", read_file(std::string(BRACKET_SOURCE_DIR) + "/tests/fixtures/K001_01.INP"));
    write_file(dir + "/K001_01.TXT", read_file(std::string(BRACKET_SOURCE_DIR) + "/examples/K001_01.TXT"));
    EXPECT_EXIT(run_without_display(dir), testing::ExitedWithCode(0), "Programmfenster kann nicht ge.*ffnet werden");
    EXPECT_EQ(files_in(dir), (std::set<std::string>{"K001_01.INP", "K001_01.TXT"}));
    fs::remove_all(dir);
}

// The load page's picture beside the table draws its lines: the column's outline (a long
// vertical run of dark pixels at its left edge) and the loads as red arrows, not only labels.
TEST(WindowInput, LoadPagePictureDrawsItsLines) {
#ifndef HAVE_XLIB
    WINDOW_TEST_SKIP() << "no X11 headers: the window test cannot talk to an X server";
#else
    Window_Run run;
    std::string skip;
    if (!run.start("input_loads", skip)) WINDOW_TEST_SKIP() << skip;
    ASSERT_NE(run.w, 0u) << "the program opened no window";
    std::vector<unsigned> px = run.click_and_shot(tab_x(5), 30, "tab5");
    // the picture's frame on the screen: (570, 260) - (940, 630) of the page, the page at (9, 55)
    const int fx1 = 9 + 570, fy1 = 55 + 260, fx2 = 9 + 940, fy2 = 55 + 630;
    int red = 0, longest = 0;
    for (int x = fx1; x < fx2; ++x) {
        int run_len = 0;
        for (int y = fy1; y < fy2; ++y) {
            unsigned p = px[std::size_t(y) * kScreenW + x];
            int r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
            red += r > 180 && g < 90 && b < 90;
            run_len = r < 90 && g < 90 && b < 90 ? run_len + 1 : 0;
            longest = std::max(longest, run_len);
        }
    }
    EXPECT_GT(longest, 150) << run.shots.back() << ": no line of the column";
    EXPECT_GT(red, 40) << run.shots.back() << ": no load arrows";
    run.quit_without_saving();
    EXPECT_EQ(run.finish(10), 0);
#endif
}

// The connection pages of both bundled examples as a user sees them: "Anschluss rechts" of K001
// and "Anschluss links" of K002, drawing and controls (the snapshots stay with KEEP_SNAPSHOT; the
// layout test of the connection page checks that no control lies on the drawing).
TEST(WindowInput, ConnectionPagesOfTheExamples) {
#ifndef HAVE_XLIB
    WINDOW_TEST_SKIP() << "no X11 headers: the window test cannot talk to an X server";
#else
    struct Case {
        const char *example;
        int tab;
    } cases[] = {{"K001", 3}, {"K002", 4}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.example);
        Window_Run run;
        std::string skip;
        if (!run.start("input_conn", skip, {}, c.example)) WINDOW_TEST_SKIP() << skip;
        ASSERT_NE(run.w, 0u) << "the program opened no window";
        std::vector<unsigned> first = run.shot(std::string(c.example) + "_tab1");
        std::vector<unsigned> page =
            run.click_and_shot(tab_x(c.tab), 30, std::string(c.example) + "_tab" + std::to_string(c.tab));
        EXPECT_GT(changed(first, page), 1000) << run.shots.back();
        run.quit_without_saving();
        EXPECT_EQ(run.finish(10), 0);
    }
#endif
}

namespace {
// The fixture's input with every load of its ULS cases multiplied by factor (written by our
// writer): at three times its loads the connection of K001 cannot be computed.
std::string fixture_with_loads_times(double factor) {
    std::string text = read_file(std::string(BRACKET_SOURCE_DIR) + "/tests/fixtures/K001_01.INP");
    std::unique_ptr<Konsole_Record> r(new Konsole_Record{});
    FILE *in = fmemopen(text.data(), text.size(), "r");
    if (!in || Konsole_Read_Record(in, r.get()) != 0) ADD_FAILURE() << "the fixture cannot be read";
    if (in) std::fclose(in);
    for (int i = 0; i < r->uls_count; ++i)
        for (double &v : r->uls_cases[i].v) v *= factor;
    char *buf = nullptr;
    std::size_t len = 0;
    FILE *out = open_memstream(&buf, &len);
    EXPECT_EQ(Konsole_Write_Record(out, r.get()), 0);
    std::fclose(out);
    std::string written(buf, len);
    std::free(buf);
    Konsole_Free_Record(r.get());
    return written;
}

} // namespace

// A connection that cannot be computed: the results page says why under its warning (red verdict
// lines below it, as the list's), and "Fehler Lk anzeigen" shows that load case's list in the
// viewer window.
TEST(WindowInput, ResultsPageSaysWhyAndShowsTheFailedCase) {
#ifndef HAVE_XLIB
    WINDOW_TEST_SKIP() << "no X11 headers: the window test cannot talk to an X server";
#else
    Window_Run run;
    run.input = fixture_with_loads_times(3.0);
    std::string skip;
    if (!run.start("input_results", skip, {"PATH=/nonexistent"})) WINDOW_TEST_SKIP() << skip;
    ASSERT_NE(run.w, 0u) << "the program opened no window";
    Display *d = run.d;
    click(d, run.w, tab_x(7), 30);
    std::vector<unsigned> px = close_boxes(d, run.w, grab_settled(d, run.w, ""));
    screenshot(d, run.w, run.shot_path("results_failed"), px);
    auto red = [&](int x, int y) {
        unsigned p = px[std::size_t(y) * kScreenW + x];
        return ((p >> 16) & 255) > 180 && ((p >> 8) & 255) < 70 && (p & 255) < 70;
    };
    // the warning begins at x 30 of the page (39 on the screen); red lines of text under it
    // looked for again until it stands (up to two minutes: the page is computed late on a loaded
    // machine or under the sanitizers)
    int warning = -1;
    for (int i = 0; i < 600 && warning < 0; ++i) {
        if (i > 0) {
            usleep(200000);
            px = close_boxes(d, run.w, grab_settled(d, run.w, ""));
            screenshot(d, run.w, run.shots.back(), px);
        }
        for (int y = 60; y < kScreenH - 20 && warning < 0; ++y)
            for (int x = 39; x < 45 && warning < 0; ++x)
                if (red(x, y)) warning = y;
    }
    ASSERT_GT(warning, 0) << run.shots.back() << ": no warning";
    int bands = 0;
    bool in_band = false;
    for (int y = warning + 12; y < kScreenH - 14; ++y) {
        bool any = false;
        for (int x = 39; x < kScreenW - 30 && !any; ++x) any = red(x, y);
        if (any && !in_band) ++bands;
        in_band = any;
    }
    EXPECT_GE(bands, 2) << run.shots.back() << ": no reasons under the warning";
    // the button of the failed case: page (702 + 153, 80), its picture left of its label
    click(d, run.w, 9 + 855 - 14, 55 + 80 - 3);
    Window viewer = 0;
    for (int i = 0; i < 300 && !viewer; ++i) {
        usleep(50000);
        for (Window v : windows_of_width(d, 0))
            if (v != run.w) viewer = v;
        if (!viewer && i % 20 == 19) {
            std::vector<unsigned> now;
            screenshot(d, run.w, "", now);
            if (box_title_rows(now) >= 15) key(d, run.w, XK_Return);
        }
    }
    ASSERT_NE(viewer, 0u) << "\"Fehler Lk anzeigen\" showed nothing";
    XWindowAttributes a;
    ASSERT_TRUE(XGetWindowAttributes(d, viewer, &a));
    // the list viewer paints its page some time after its window appears (long on a busy
    // machine): look until the page is there, for up to 15 s
    const std::string shot = run.shot_path("results_failed_case");
    std::vector<unsigned> page;
    std::size_t white = 0;
    for (int i = 0; i < 30; ++i) {
        usleep(500000);
        ASSERT_TRUE(screenshot(d, viewer, shot, page, a.width, a.height));
        white = 0;
        for (unsigned p : page) white += p == 0xFFFFFFu;
        if (white > page.size() / 2) break;
    }
    EXPECT_GT(white, page.size() / 2) << run.shots.back();
    key(d, viewer, XK_Escape);
    usleep(300000);
    close_boxes(d, run.w, grab_settled(d, run.w, ""));
    run.quit_without_saving();
    EXPECT_EQ(run.finish(10), 0);
#endif
}

}  // namespace BRACKET_TEST_FILE_ID
