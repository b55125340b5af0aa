// The connection sketch on the pages of the example K002 (two brackets, the left one bolted on an
// end plate with three rows), as a user meets it in the window with a window manager running:
// the sketch keeps its place when the page is built anew while scrolled, on reopening a saved
// component too, and a bolt-row count the end plate cannot hold is said in a box at once. Pointer
// and keys go through the X server's test extension; screenshots stay with KEEP_SNAPSHOT.
#include "window_session.h"

#include "bracket_record.h"
#include "bracket_record_file.h"
#include "mat_page.h"

namespace BRACKET_TEST_FILE_ID {

using namespace main_test;
using namespace window_test;

namespace {

#ifdef HAVE_XTEST
// The top row of the sketch on the connection page: the first row (below the tabs) with a run of
// the light blue the sketch fills the members with, right of the page's fields; -1 when none.
int sketch_top(const std::vector<unsigned> &px) {
    for (int y = 56; y < kScreenH - 20; ++y) {
        int lavender = 0;
        for (int x = 470; x < kScreenW - 40; ++x) lavender += px[std::size_t(y) * kScreenW + x] == 0xD5D5FFu;
        if (lavender > 40) return y;
    }
    return -1;
}

// The top row of the pale yellow strip behind the page's first row ("wie links"); -1 when none.
int first_row_top(const std::vector<unsigned> &px) {
    for (int y = 56; y < kScreenH - 20; ++y)
        if (px[std::size_t(y) * kScreenW + 9 + 10 + 230] == 0xFFFFC4u) return y;
    return -1;
}

// A field edited as a user edits it: a click into it, the keys once its editor shows, then Return;
// the window before Return and after it (once it has settled).
std::pair<std::vector<unsigned>, std::vector<unsigned>> edit(Session &s, int x, int y, const std::vector<KeySym> &keys,
                                                             const std::string &what) {
    const std::vector<unsigned> before = s.now(what + "_before");
    s.click_at(x, y, true);
    const std::vector<unsigned> open = s.after(before, what + "_open");
    EXPECT_GT(changed(before, open), 0) << s.shots.back() << ": the field's editor did not open";
    // the old text cleared first, as a user does: on a loaded machine the click's own events can
    // reach the editor after it opened and put the caret into the selected text
    s.press_key(XK_End);
    for (int i = 0; i < 12; ++i) s.press_key(XK_BackSpace);
    usleep(100000);
    for (KeySym k : keys) {
        s.press_key(k);
        usleep(100000);
    }
    std::vector<unsigned> typed = s.after(open, what + "_typed");
    EXPECT_GT(changed(open, typed), 0) << s.shots.back() << ": the keys did not reach the field";
    s.press_key(XK_Return);
    return {typed, s.after(typed, what)};
}

// The field L_k of "Anschluss rechts" on the unscrolled page (page at (9, 55), field at page (292, 48)).
constexpr int kLkX = 9 + 292 + 12, kLkY = 55 + 48 - 4;

// The window that holds the keyboard.
Window focus_of(Display *d) {
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(d, &focus, &revert);
    return focus;
}

// The children of a process that have ended and were not waited for (zombies).
int zombie_children(pid_t parent) {
    int n = 0;
    for (const fs::directory_entry &e : fs::directory_iterator("/proc")) {
        const std::string name = e.path().filename();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        const std::string stat = read_file(e.path() / "stat");
        const std::size_t close = stat.rfind(')');
        if (close == std::string::npos) continue;
        char state = 0;
        int ppid = 0;
        if (std::sscanf(stat.c_str() + close + 1, " %c %d", &state, &ppid) == 2 && ppid == parent && state == 'Z') ++n;
    }
    return n;
}

// Whether the program has no zombie child within the seconds given.
bool no_zombie_within(pid_t parent, int seconds) {
    for (int i = 0; i < seconds * 20; ++i) {
        if (zombie_children(parent) == 0) return true;
        usleep(50000);
    }
    return zombie_children(parent) == 0;
}

// The number of starts of the drawing viewer in the program's log.
int viewer_starts(const std::string &log) {
    int n = 0;
    for (const std::string &l : log_lines(log)) n += l.rfind("SPAWN ", 0) == 0 && l.find("sketchview_181 -> ") != std::string::npos;
    return n;
}

// The load labels "FEd" the viewer drew in its last complete painting: the texts of its log
// before the last footer (each painting ends with it) back to the line before the painting's
// first text; -1 before the first painting.
int viewer_loads(const std::string &log) {
    const std::vector<std::string> lines = log_lines(log);
    auto text = [](const std::string &l) { return l.rfind("TEXT ", 0) == 0; };
    auto footer = [&](const std::string &l) { return text(l) && l.find("Die Deaktivierung") != std::string::npos; };
    std::size_t last = lines.size();
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (footer(lines[i])) last = i;
    if (last == lines.size()) return -1;
    int n = 0;
    for (std::size_t i = last; i-- > 0 && text(lines[i]) && !footer(lines[i]);)
        n += lines[i].find("\"FEd\"") != std::string::npos;
    return n;
}

// The viewer's last painting once it drew `loads` load labels (at most 20 s); its count then.
int viewer_loads_settled(const std::string &log, int loads) {
    int n = viewer_loads(log);
    for (int i = 0; i < 200 && n != loads; ++i) {
        usleep(100000);
        n = viewer_loads(log);
    }
    return n;
}

#endif

}  // namespace

// "Anschluss rechts" scrolled down, λσ of the load carrier's rows typed and Return: the page is
// built anew and stays as it stood, the sketch in its place and the edited field in view where
// it was; only the field's own text changes, and the value typed is the one saved. The field is
// found where the page drew it after the scroll (the drawn texts in the program's log), as the
// wheel's notches scroll by what the server makes of them.
TEST(WindowSketch, ReturnInAFieldKeepsTheSketchAndTheFieldInPlace) {
#ifndef HAVE_XTEST
    WINDOW_TEST_SKIP() << "no X11 headers or no XTEST: the window test cannot act as a user";
#else
    Session s;
    const std::string log = testing::TempDir() + "bracket_sketch_return_" + std::to_string(getpid()) + ".log";
    std::remove(log.c_str());
    s.env = {"PLAT_LOG=" + log, "PLAT_LOG_DRAW=1"};
    std::string skip;
    if (!s.start("sketch_return", true, skip)) WINDOW_TEST_SKIP() << skip;
    ASSERT_NE(s.w, 0u) << "the program opened no window";
    const std::vector<unsigned> first = s.now("return_tab1");
    s.click_at(tab_x(3), 30, true);
    s.after(first, "return_tab3");
    // the page scrolled down until λσ (0.315 in the example; λτ is 0.500) is in view, found where
    // the page drew it last: the text's left end and base line, inside the field
    int x = 0, y = kScreenH;
    for (int turn = 0; turn < 6 && (y < 80 || y > kScreenH - 40); ++turn) {
        const std::size_t mark = log_lines(log).size();
        s.wheel(4);
        // the page drawn again after the turn of the wheel, then looked at
        drawn_since(log, mark, "");
        s.now("return_scrolling");
        if (!drawn_text(log_lines(log), "0.315\"", x, y)) y = kScreenH;
    }
    ASSERT_GE(y, 80) << log << ": λσ is not in view after the scroll";
    ASSERT_LE(y, kScreenH - 40) << log << ": λσ is not in view after the scroll";
    const std::vector<unsigned> scrolled = s.now("return_scrolled");
    auto [typed, after] = edit(s, x + 8, y - 5, {XK_0, XK_period, XK_3}, "return_lambda");
    EXPECT_EQ(sketch_top(after), sketch_top(scrolled)) << s.shots.back() << ": the sketch moved";
    EXPECT_LT(changed(typed, after), 4000) << s.shots.back() << ": the page moved under the edited field";
    s.end(true);
    EXPECT_EQ(s.finish(20), 1) << "the program did not end saving (201: still running)";
    Record_Ptr r = read_record(s.dir + "/K002_01.INP");
    EXPECT_DOUBLE_EQ(r->data.side[0].lambda_sigma, 0.3) << "the value typed into λσ is not the one saved";
    EXPECT_DOUBLE_EQ(r->data.side[0].lambda_tau, 0.5) << "another field took the keys";
    if (!std::getenv("KEEP_SNAPSHOT")) std::remove(log.c_str());
#endif
}

// The example saved and opened again: the first page scrolled down, then "Anschluss rechts" shows
// its sketch at once and in the place it has on the page, whatever the page before it left
// scrolled (in a smaller window that page scrolls further and took the sketch out of view).
TEST(WindowSketch, ReopenedComponentShowsTheSketchInItsPlace) {
#ifndef HAVE_XTEST
    WINDOW_TEST_SKIP() << "no X11 headers or no XTEST: the window test cannot act as a user";
#else
    std::string dir;
    {
        Session s;
        s.keep_dir = true;
        std::string skip;
        if (!s.start("sketch_reopen", true, skip)) WINDOW_TEST_SKIP() << skip;
        ASSERT_NE(s.w, 0u) << "the program opened no window";
        dir = s.dir;
        s.end(true);
        ASSERT_EQ(s.finish(20), 1) << "the program did not end saving (201: still running)";
    }
    Session s;
    s.dir = dir;
    s.keep_dir = true;
    std::string skip;
    if (!s.start("sketch_reopen", true, skip)) WINDOW_TEST_SKIP() << skip;
    ASSERT_NE(s.w, 0u) << "the program opened no window";
    // the first page scrolled down, then "Anschluss rechts"
    const std::vector<unsigned> first = s.now("reopen");
    s.wheel(10);
    std::vector<unsigned> px = s.now("reopen_tab1_scrolled");
    ASSERT_GT(changed(first, px), 2000) << s.shots.back() << ": the first page did not scroll";
    for (const char *visit : {"reopen_tab3", "reopen_tab3_again"}) {
        SCOPED_TRACE(visit);
        s.click_at(tab_x(3), 30, true);
        px = s.after(px, visit);
        // the sketch begins one row above the page's first row, beside it
        const int top = sketch_top(px), row = first_row_top(px);
        ASSERT_GT(row, 0) << s.shots.back() << ": the page's first row is not at the top";
        EXPECT_GT(top, 0) << s.shots.back() << ": no sketch";
        EXPECT_LE(top, row + 8) << s.shots.back() << ": the sketch is not in its place";
        // the first page once more, scrolled back to its top
        s.click_at(tab_x(1), 30, true);
        px = s.after(px, "reopen_tab1");
        s.wheel(-10);
        px = s.now("reopen_tab1_top");
    }
    s.end(false);
    EXPECT_EQ(s.finish(20), 0) << "the program did not end (201: still running)";
    fs::remove_all(dir);
#endif
}

// K010 (tests/bracket/fixtures: a welded IPE 330 on the right of an HE 240 B column, an IPE 270 on
// an end plate extended 80 mm above its flange with 3 rows on the left) opened as saved: the
// general page's sketch draws the end plate's row chain ("eo", "p1-2", "p2-3", "eu", their ticks
// 14 px left of the labels) inside its white frame, and on "Anschluss rechts" the vertical load's
// arrow begins inside the frame, below its top edge, and its labels "FEd" and "HEd" stay inside it
// with the bracket as long as its field takes (100000) and as short (300). The labels are found
// where the program drew them (the drawn texts in its log).
TEST(WindowSketch, DimensionsAndLoadArrowsStayInsideTheSketchFrame) {
#ifndef HAVE_XTEST
    WINDOW_TEST_SKIP() << "no X11 headers or no XTEST: the window test cannot act as a user";
#else
    Session s;
    use_k010(s, "sketch_frame");
    const std::string log = testing::TempDir() + "bracket_sketch_frame_" + std::to_string(getpid()) + ".log";
    std::remove(log.c_str());
    s.env = {"PLAT_LOG=" + log, "PLAT_LOG_DRAW=1"};
    std::string skip;
    if (!s.start("sketch_frame", true, skip)) WINDOW_TEST_SKIP() << skip;
    ASSERT_NE(s.w, 0u) << "the program opened no window";
    constexpr unsigned kWhite = 0xFFFFFFu, kPage = 0xFFFBF0u;
    auto at = [](const std::vector<unsigned> &px, int x, int y) {
        return x >= 0 && y >= 0 && x < kScreenW && y < kScreenH ? px[std::size_t(y) * kScreenW + x] : 0u;
    };
    // the general page's sketch drawn (its labels in the log) before its pixels are looked at
    const char *const chain[] = {"\"eo\"", "\"p1-2\"", "\"p2-3\"", "\"eu\""};
    for (const char *label : chain) ASSERT_TRUE(drawn_since(log, 0, label)) << log << ": " << label << " not drawn";
    const std::vector<unsigned> general = s.now("frame_general");
    for (const char *label : chain) {
        int x = 0, y = 0;
        ASSERT_TRUE(drawn_text_when_up(log, label, x, y)) << log << ": " << label << " not drawn";
        // the frame's left edge on the label's row: the first pixel of the page's colour left of it
        int left = x - 1;
        while (left > 0 && at(general, left, y - 4) != kPage) --left;
        EXPECT_LT(left, x - 14) << s.shots.back() << ": " << label << " at " << x << ", " << y
                                << " with its chain's ticks beyond the frame's left edge at " << left + 1;
        EXPECT_EQ(at(general, x - 2, y - 4), kWhite) << s.shots.back() << ": " << label << " outside the frame";
    }
    s.click_at(tab_x(3), 30, true);
    const std::vector<unsigned> right = s.after(general, "frame_right");
    // the topmost pixel of the dark red load arrows in the sketch beside the fields
    int ax = -1, ay = -1;
    for (int y = 56; y < kScreenH - 20 && ay < 0; ++y)
        for (int x = 470; x < kScreenW - 40 && ay < 0; ++x) {
            const unsigned c = at(right, x, y);
            if ((c >> 16 & 255u) > 120 && (c >> 8 & 255u) < 60 && (c & 255u) < 60) ax = x, ay = y;
        }
    ASSERT_GE(ay, 0) << s.shots.back() << ": no load arrow";
    EXPECT_EQ(at(right, ax, ay - 3), kWhite) << s.shots.back() << ": the load arrow at " << ax << ", " << ay
                                             << " begins at the frame's top edge or above it";
    // the bracket's length at the ends of its field's range: 100000, where the sketch is a thin
    // strip, and 300, where the load's spreading length just stands on it; the load labels beside
    // the arrows stay inside the frame
    std::vector<unsigned> px = right;
    for (const auto &[keys, what] : {std::pair<std::vector<KeySym>, std::string>{{XK_1, XK_0, XK_0, XK_0, XK_0, XK_0},
                                                                                 "frame_lk_longest"},
                                     {{XK_3, XK_0, XK_0}, "frame_lk_shortest"}}) {
        SCOPED_TRACE(what);
        const std::size_t mark = log_lines(log).size();
        px = edit(s, kLkX, kLkY, keys, what).second;
        for (const char *label : {"\"FEd\"", "\"HEd\""}) {
            int x = 0, y = 0;
            ASSERT_TRUE(drawn_since(log, mark, label)) << log << ": " << label << " not drawn again";
            std::vector<std::string> lines = log_lines(log);
            lines.erase(lines.begin(), lines.begin() + std::ptrdiff_t(std::min(mark, lines.size())));
            ASSERT_TRUE(drawn_text(lines, label, x, y)) << log << ": " << label << " not drawn again";
            // beside the label's both ends the frame's white (or a member's fill), not the page
            for (int beside : {x - 2, x + 24})
                EXPECT_NE(at(px, beside, y - 4), kPage) << s.shots.back() << ": " << label << " at " << x << ", " << y
                                                        << " beyond the frame";
        }
    }
    s.end(false);
    EXPECT_EQ(s.finish(20), 0) << "the program did not end (201: still running)";
    if (!std::getenv("KEEP_SNAPSHOT")) std::remove(log.c_str());
#endif
}

// A bracket on an end plate with a haunch (four_rows_m24_input), "Anschluss rechts" opened with and
// without a window manager: the face view beside the elevation draws the haunch's section under
// the plate, and the view's dimensions "e2" and "bp" stand below that section and inside the
// sketch's white frame, not over the section nor cut by the frame's lower edge.
TEST(WindowSketch, EndPlateWidthsStandBelowTheHaunchsSectionInsideTheFrame) {
#ifndef HAVE_XTEST
    WINDOW_TEST_SKIP() << "no X11 headers or no XTEST: the window test cannot act as a user";
#else
    const std::string input = four_rows_m24_input();
    constexpr unsigned kSection = 0xC4C4FFu, kPage = 0xFFFBF0u;
    for (const bool with_wm : {true, false}) {
        SCOPED_TRACE(with_wm ? "with a window manager" : "without a window manager");
        Session s;
        use_k010(s, "sketch_face_widths", "");
        s.base = "K001";
        std::remove((s.dir + "/K010_01.INP").c_str());
        write_file(s.dir + "/K001_01.INP", input);
        const std::string log = s.start_logged("sketch_face_widths", with_wm);
        if (log.empty()) return;
        const std::vector<unsigned> first = s.now("face_widths_start");
        const std::size_t mark = log_lines(log).size();
        s.click_at(tab_x(3), 30, true);
        std::vector<unsigned> px = s.after(first, "face_widths_page");
        int ex = 0, ey = 0, bx = 0, by = 0, rx = 0;
        std::vector<std::string> lines;
        for (int i = 0; i < 100; ++i) {
            lines = log_lines(log);
            lines.erase(lines.begin(), lines.begin() + std::ptrdiff_t(std::min(mark, lines.size())));
            if (drawn_text(lines, "\"bp\"", bx, by) && drawn_text(lines, "\"e2\"", ex, ey)) break;
            usleep(50000);
        }
        ASSERT_GT(by, 0) << log << ": \"bp\" not drawn";
        px = s.now("face_widths_drawn");
        // the right "e2" (drawn last) marks the view's right part
        for (const std::string &l : lines)
            if (l.rfind("TEXT ", 0) == 0 && l.find("\"e2\"") != std::string::npos) {
                std::istringstream in(l.substr(5));
                in >> rx;
            }
        auto at = [&](int x, int y) {
            return x >= 0 && y >= 0 && x < kScreenW && y < kScreenH ? px[std::size_t(y) * kScreenW + x] : 0u;
        };
        // the lowest row of the view's sections between its edge distances' labels
        int lowest = -1;
        for (int y = 56; y < kScreenH - 20; ++y)
            for (int x = ex; x <= rx + 12; ++x)
                if (at(x, y) == kSection) lowest = y;
        ASSERT_GT(lowest, 0) << s.shots.back() << ": no section in the face view";
        EXPECT_LT(lowest, ey - 12) << s.shots.back() << ": the haunch's section reaches down to " << lowest
                                   << ", over the dimensions \"e2\" at " << ey;
        // under "bp" the frame goes on: its white, not the page
        EXPECT_NE(at(bx + 4, by + 6), kPage)
            << s.shots.back() << ": \"bp\" at " << bx << ", " << by << " cut by the frame";
        s.end(false);
        EXPECT_EQ(s.finish(20), 0) << "the program did not end (201: still running)";
        if (!std::getenv("KEEP_SNAPSHOT")) std::remove(log.c_str());
    }
#endif
}

// n = 4 bolt rows on the left bracket's end plate of 310 mm (rows at 70, 155, 240 mm, the fourth
// would be at 325 mm): said at once in a box, and the field holds the three that fit.
TEST(WindowSketch, BoltRowsBeyondTheEndPlateAreSaid) {
#ifndef HAVE_XTEST
    WINDOW_TEST_SKIP() << "no X11 headers or no XTEST: the window test cannot act as a user";
#else
    Session s;
    std::string skip;
    if (!s.start("sketch_rows", true, skip)) WINDOW_TEST_SKIP() << skip;
    ASSERT_NE(s.w, 0u) << "the program opened no window";
    const std::vector<unsigned> first = s.now("rows_tab1");
    s.click_at(tab_x(4), 30, true);
    s.after(first, "rows_tab4");
    // the field n of "Schraubenreihen"
    auto [typed, after] = edit(s, 323, 691, {XK_4}, "rows_four");
    after = s.until_box(after, "rows_four");
    EXPECT_GE(box_title_rows(after), 15) << s.shots.back() << ": nothing said about the fourth row";
    s.press_key(XK_Return);
    s.after(after, "rows_box_closed");
    s.end(true);
    EXPECT_EQ(s.finish(20), 1) << "the program did not end saving (201: still running)";
    Record_Ptr r = read_record(s.dir + "/K002_01.INP");
    EXPECT_EQ(r->data.side[1].rows, 3) << "a row below the end plate was taken";
#endif
}

// The separate sketch window switched on from the general page: the window manager gives the
// window that opens the keyboard, and a click into a field of the program's window then takes the
// keys typed after it. The field keeps the value typed.
TEST(WindowSketch, KeysGoToTheClickedFieldWhileTheSketchWindowIsOpen) {
#ifndef HAVE_XTEST
    WINDOW_TEST_SKIP() << "no X11 headers or no XTEST: the window test cannot act as a user";
#else
    Session s;
    s.sketch_window = true;
    const std::string log = testing::TempDir() + "bracket_sketch_keys_" + std::to_string(getpid()) + ".log";
    std::remove(log.c_str());
    s.env = {"PLAT_LOG=" + log, "PLAT_LOG_DRAW=1"};
    std::string skip;
    if (!s.start("sketch_keys", true, skip)) WINDOW_TEST_SKIP() << skip;
    ASSERT_NE(s.w, 0u) << "the program opened no window";
    // "Bildschirmgrafik im separaten Fenster anzeigen": its box left of the label
    int x = 0, y = 0;
    ASSERT_TRUE(drawn_text_when_up(log, "separaten Fenster anzeigen", x, y)) << log;
    s.now("keys_tab1");
    s.click_at(x - 13, y - 5, true);
    Window viewer = sketch_window_when_up(s.d);
    ASSERT_NE(viewer, 0u) << "the sketch window did not open";
    // a window manager may give the window that opens the keyboard: as a user meets it
    for (int i = 0; i < 60 && focus_of(s.d) != viewer; ++i) usleep(50000);
    const std::vector<unsigned> on = s.now("keys_on");
    s.click_at(tab_x(3), 30, true);
    s.after(on, "keys_tab3");
    // L_k of the right bracket (300 in the example; the load stays on the bracket at 280)
    edit(s, kLkX, kLkY, {XK_2, XK_8, XK_0}, "keys_lk");
    s.end(true);
    EXPECT_EQ(s.finish(20), 1) << "the program did not end saving (201: still running)";
    Record_Ptr r = read_record(s.dir + "/K002_01.INP");
    EXPECT_DOUBLE_EQ(r->data.side[0].L_k, 280.0) << "the keys typed into L_k did not reach it";
    EXPECT_EQ(r->separate_window, 1);
    if (!std::getenv("KEEP_SNAPSHOT")) std::remove(log.c_str());
#endif
}

// The separate sketch window switched off (as in the example): a change of a field leaves no
// ended child of the program behind; switched on, the window opens; switched off again, it closes
// and its process is waited for at once.
TEST(WindowSketch, SketchWindowLeavesNoZombieChild) {
#ifndef HAVE_XTEST
    WINDOW_TEST_SKIP() << "no X11 headers or no XTEST: the window test cannot act as a user";
#else
    Session s;
    s.sketch_window = true;
    const std::string log = testing::TempDir() + "bracket_sketch_zombie_" + std::to_string(getpid()) + ".log";
    std::remove(log.c_str());
    s.env = {"PLAT_LOG=" + log, "PLAT_LOG_DRAW=1"};
    std::string skip;
    if (!s.start("sketch_zombie", true, skip)) WINDOW_TEST_SKIP() << skip;
    ASSERT_NE(s.w, 0u) << "the program opened no window";
    int x = 0, y = 0;
    ASSERT_TRUE(drawn_text_when_up(log, "separaten Fenster anzeigen", x, y)) << log;
    const std::vector<unsigned> first = s.now("zombie_tab1");
    s.click_at(tab_x(3), 30, true);
    s.after(first, "zombie_tab3");
    const int starts = viewer_starts(log);
    edit(s, kLkX, kLkY, {XK_2, XK_8, XK_0}, "zombie_lk");
    for (int i = 0; i < 100 && viewer_starts(log) == starts; ++i) usleep(50000);
    EXPECT_TRUE(no_zombie_within(s.child, 3)) << "an ended sketch viewer stays a zombie of the program";
    // switched on: the window opens
    const std::vector<unsigned> page = s.now("zombie_before_tab1");
    s.click_at(tab_x(1), 30, true);
    s.after(page, "zombie_tab1_again");
    s.click_at(x - 13, y - 5, true);
    Window viewer = sketch_window_when_up(s.d);
    ASSERT_NE(viewer, 0u) << "the sketch window did not open";
    // switched off: the window closes, and nothing of it stays behind
    s.click_at(x - 13, y - 5, true);
    for (int i = 0; i < 400 && viewer; ++i) {
        viewer = xvfb_support::titled_window(s.d, DefaultRootWindow(s.d), "Skizze Position");
        if (viewer) usleep(50000);
    }
    EXPECT_EQ(viewer, 0u) << "the sketch window stayed open";
    EXPECT_TRUE(no_zombie_within(s.child, 3)) << "the closed sketch viewer stays a zombie of the program";
    s.end(false);
    EXPECT_EQ(s.finish(20), 0) << "the program did not end (201: still running)";
    if (!std::getenv("KEEP_SNAPSHOT")) std::remove(log.c_str());
#endif
}

// K010 with its right bracket, an IPE 330, as a parametric section: its height set to 0 on the
// column page leaves the page's sketch of that bracket empty, and the separate sketch window then
// draws no beam on the right either: the left bracket alone, with its one load label "FEd" of the
// two it drew before. The viewer logs what it draws to a log of its own.
TEST(WindowSketch, TheSketchWindowDrawsNoBracketWithoutASection) {
#ifndef HAVE_XTEST
    WINDOW_TEST_SKIP() << "no X11 headers or no XTEST: the window test cannot act as a user";
#else
    std::string input;
    {
        Record_Ptr r = read_record(std::string(BRACKET_SOURCE_DIR) + "/tests/bracket/fixtures/K010_01.INP");
        r->data.side[0].bracket.origin = PROFILE_ORIGIN_PARAMETRIC;
        char *buf = nullptr;
        std::size_t len = 0;
        FILE *f = open_memstream(&buf, &len);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(Konsole_Write_Record(f, r.get()), 0);
        std::fclose(f);
        input.assign(buf, len);
        std::free(buf);
    }
    Session s;
    s.sketch_window = true;
    use_k010(s, "sketch_no_section", input);
    const std::string log = testing::TempDir() + "bracket_no_section_" + std::to_string(getpid()) + ".log";
    s.viewer_log = testing::TempDir() + "bracket_no_section_viewer_" + std::to_string(getpid()) + ".log";
    std::remove(log.c_str());
    std::remove(s.viewer_log.c_str());
    s.env = {"PLAT_LOG=" + log, "PLAT_LOG_DRAW=1"};
    std::string skip;
    if (!s.start("sketch_no_section", true, skip)) WINDOW_TEST_SKIP() << skip;
    ASSERT_NE(s.w, 0u) << "the program opened no window";
    // the separate window switched on from the general page
    int x = 0, y = 0;
    ASSERT_TRUE(drawn_text_when_up(log, "separaten Fenster anzeigen", x, y)) << log;
    s.now("no_section_tab1");
    s.click_at(x - 13, y - 5, true);
    Window viewer = sketch_window_when_up(s.d);
    ASSERT_NE(viewer, 0u) << "the sketch window did not open";
    EXPECT_EQ(viewer_loads_settled(s.viewer_log, 2), 2) << s.viewer_log << ": the window does not draw both brackets";
    // the column page, its height field of the right bracket (330.0) set to 0
    const std::vector<unsigned> general = s.now("no_section_before_tab2");
    const std::size_t tab_mark = log_lines(log).size();
    s.click_at(tab_x(2), 30, true);
    s.after(general, "no_section_tab2");
    ASSERT_TRUE(drawn_text_when_up(log, "330.0\"", x, y, tab_mark))
        << log << ": the height of the right bracket is not drawn";
    ASSERT_LT(y, kScreenH - 30) << log << ": the height of the right bracket is not in view";
    auto [typed, after] = edit(s, x + 8, y - 5, {XK_0}, "no_section_h");
    close_boxes(s.d, s.w, after);
    EXPECT_EQ(viewer_loads_settled(s.viewer_log, 1), 1)
        << s.viewer_log << ": the window draws the right bracket without a section (or not the left one)";
    s.end(false);
    EXPECT_EQ(s.finish(20), 0) << "the program did not end (201: still running)";
    if (!std::getenv("KEEP_SNAPSHOT")) {
        std::remove(log.c_str());
        std::remove(s.viewer_log.c_str());
    }
#endif
}

}  // namespace BRACKET_TEST_FILE_ID
