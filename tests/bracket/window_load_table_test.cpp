// The load table of "Lasten GZT" in a real FLTK window on a private Xvfb display, typed into as a
// user types: a click into the first field of a row, then Tab from field to field. Skipped where
// no Xvfb, X11 headers or FLTK are available.
#include "window_test_util.h"

#include "bracket_loads.h"
#include "bracket_record.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

using namespace main_test;
using namespace window_test;

namespace {

// A name without the blanks that pad it.
std::string trimmed(const char *name) {
    std::string s = name;
    s.erase(0, std::min(s.find_first_not_of(' '), s.size()));
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

}  // namespace

// A row of the two-sided example K002 has two lines: F, H, N, M, V of the right side and the name
// ("Bezeichnung") at the end of the first, those of the left side on the second. Tab goes through
// them in that order: five Tabs from the first field reach the name, one more the first field of
// the second line. What was typed is saved where it was typed, and no other value changes.
TEST(WindowInput, TabGoesThroughEveryFieldOfALoadRowInOrder) {
#ifndef HAVE_XLIB
    WINDOW_TEST_SKIP() << "no X11 headers: the window test cannot talk to an X server";
#else
    Window_Run run;
    const std::string log = testing::TempDir() + "bracket_load_tab_" + std::to_string(getpid()) + ".log";
    std::remove(log.c_str());
    std::string skip;
    if (!run.start("load_tab", skip, {"PATH=/nonexistent", "PLAT_LOG=" + log, "PLAT_LOG_DRAW=1"}, "K002"))
        WINDOW_TEST_SKIP() << skip;
    ASSERT_NE(run.w, 0u) << "the program opened no window";
    Display *d = run.d;
    const Record_Ptr before = read_record(run.dir + "/K002_01.INP");
    ASSERT_GE(before->uls_count, 1);
    ASSERT_EQ(before->data.sides, KONSOLE_SIDES_BOTH);
    const std::size_t tab_mark = log_lines(log).size();
    close_boxes(d, run.w, run.click_and_shot(tab_x(5), 30, "load_tab_page"));
    // the first field of the first row: F of the right side, as the table shows it (kN)
    char shown[32];
    std::snprintf(shown, sizeof shown, "%.2f\"", before->uls_cases[0].v[KLC_F] * 0.001);
    int x = 0, y = 0;
    ASSERT_TRUE(drawn_text_when_up(log, shown, x, y, tab_mark)) << log << ": no field shows " << shown;
    int nx = 0, ny = 0;
    const std::string name = trimmed(before->uls_cases[0].name);
    ASSERT_FALSE(name.empty());
    ASSERT_TRUE(drawn_text_when_up(log, name, nx, ny, tab_mark)) << log << ": the name " << name << " is not shown";
    ASSERT_EQ(ny, y) << "the name stands at the end of the first line";
    click(d, run.w, x + 10, y - 4);
    usleep(300000);
    for (int i = 0; i < 5; ++i) key(d, run.w, XK_Tab);
    type(d, run.w, "Tabbed");
    key(d, run.w, XK_Tab);
    type(d, run.w, "7");
    key(d, run.w, XK_Return);
    grab_settled(d, run.w, run.shot_path("load_tab_typed"));
    // save and end: "Ende", then OK on the first option ("speichern und beenden")
    run.click_and_shot(bar_x(kEnd), 20, "load_tab_end");
    key(d, run.w, XK_Return);
    // a box on the way out (what the calculation says) is closed as a user closes it
    int status = -1;
    for (int i = 0; i < 300 && status < 0; ++i) {
        int st = 0;
        if (waitpid(run.child, &st, WNOHANG) == run.child) {
            status = WIFEXITED(st) ? WEXITSTATUS(st) : 200;
            run.child = -1;
            break;
        }
        std::vector<unsigned> px;
        if (screenshot(d, run.w, "", px) && box_title_rows(px) >= 15) key(d, run.w, XK_Return);
        usleep(100000);
    }
    ASSERT_EQ(status, 1) << "the program did not end saving (-1: still running)";
    const Record_Ptr after = read_record(run.dir + "/K002_01.INP");
    ASSERT_EQ(after->uls_count, before->uls_count);
    EXPECT_EQ(trimmed(after->uls_cases[0].name), "Tabbed") << "the sixth field of the row is not its name";
    // the loads typed in the table (the section forces at the column follow from them on saving)
    const struct {
        int k;
        double value;
    } typed[] = {
        {KLC_F, before->uls_cases[0].v[KLC_F]},
        {KLC_H, before->uls_cases[0].v[KLC_H]},
        {KLC_SIDE + KLC_F, 7e3},
        {KLC_SIDE + KLC_H, before->uls_cases[0].v[KLC_SIDE + KLC_H]},
    };
    for (const auto &t : typed)
        EXPECT_NEAR(after->uls_cases[0].v[t.k], t.value, 1e-6 + 1e-9 * std::fabs(t.value)) << "value " << t.k;
    for (int c = 1; c < before->uls_count; ++c)
        EXPECT_EQ(trimmed(after->uls_cases[c].name), trimmed(before->uls_cases[c].name)) << "case " << c + 1;
    if (!std::getenv("KEEP_SNAPSHOT")) std::remove(log.c_str());
#endif
}

}  // namespace BRACKET_TEST_FILE_ID
