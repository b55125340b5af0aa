// The column's family list as a first-day user meets it: a new component (no input file) shows a
// parametric column; switched to "Profil aus Profilmanager" its name is empty, and the family list
// chooses no family for the user (the place of the sizes says "kein Profil", no box comes). A
// family picked shows its sizes with none chosen and leaves the name empty; a size picked is the
// column's name. The bracket's section switched to the catalogue chooses no family either. The
// program runs in its window on a private Xvfb display, with a window manager (evilwm) and without
// one, driven through the X server's test extension; what it drew is read from its log
// (PLAT_LOG_DRAW=1), waited for after each click.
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

// A drawn text of the log's line: its place and text; false for another line.
bool text_line(const std::string &l, int &x, int &y, std::string &text) {
    if (l.rfind("TEXT ", 0) != 0) return false;
    const std::size_t open = l.find('"'), close = l.rfind('"');
    if (open == std::string::npos || close <= open) return false;
    std::istringstream in(l.substr(5));
    if (!(in >> x >> y)) return false;
    text = l.substr(open + 1, close - open - 1);
    return true;
}

// The topmost text exactly `text` drawn from line `mark` of the log on below base line `below`,
// waited for (a minute at most, as a loaded machine draws late): its place.
bool topmost_when_up(const std::string &log, std::size_t mark, const std::string &text, int &tx, int &ty,
                     int below = -1) {
    for (int i = 0; i < kDrawnWaitSeconds * 20; ++i) {
        const std::vector<std::string> lines = log_lines(log);
        bool found = false;
        for (std::size_t n = mark; n < lines.size(); ++n) {
            int x = 0, y = 0;
            std::string t;
            if (text_line(lines[n], x, y, t) && t == text && y > below && (!found || y < ty))
                tx = x, ty = y, found = true;
        }
        if (found) return true;
        usleep(50000);
    }
    return false;
}

// The catalogue part of a section block as the page drew it last: what the family list and the
// place of the sizes show, and the name field, from the line under the manager's button on (at
// hint_x, hint_y) to the name field; each empty where nothing was drawn.
struct Picker {
    std::string family, sizes, name;
};
bool picker_as_drawn(const std::vector<std::string> &lines, int hint_x, int hint_y, Picker &last) {
    bool complete = false, in_block = false, name_next = false;
    Picker now;
    for (const std::string &l : lines) {
        int x = 0, y = 0;
        std::string t;
        if (!text_line(l, x, y, t)) continue;
        if (t == "z. B. HE300B, IPE360" && x == hint_x && y == hint_y) {
            now = Picker{}, in_block = true, name_next = false;
        } else if (in_block && name_next) {
            now.name = t.substr(0, t.find_last_not_of(' ') + 1);
            last = now, complete = true, in_block = false;
        } else if (in_block && t == "Profilname") {
            name_next = true;
        } else if (in_block && std::abs(y - (hint_y + 26)) <= 1) {
            (std::abs(x - hint_x) <= 1 ? now.family : now.sizes) = t;
        }
    }
    return complete;
}

// The block as drawn last, once it shows what `holds` asks (a minute at most); false when it
// never did, with what it showed last.
template <class Holds> bool picker_when(const std::string &log, int hint_x, int hint_y, Picker &p, Holds holds) {
    for (int i = 0; i < kDrawnWaitSeconds * 20; ++i) {
        if (picker_as_drawn(log_lines(log), hint_x, hint_y, p) && holds(p)) return true;
        usleep(50000);
    }
    return false;
}

std::string shown(const Picker &p) {
    return "family \"" + p.family + "\", sizes \"" + p.sizes + "\", name \"" + p.name + "\"";
}

}  // namespace
#endif

TEST(WindowSaid, NewColumnFamilyListChoosesNoFamilyUntilTheUserDoes) {
#ifndef HAVE_XTEST
    WINDOW_TEST_SKIP() << "no X11 headers or no XTEST: the window test cannot act as a user";
#else
    for (const bool with_wm : {false, true}) {
        SCOPED_TRACE(with_wm ? "with a window manager" : "without a window manager");
        const std::string tag = with_wm ? "family_wm" : "family";
        Session s;
        s.base = "KN";
        s.dir = fresh_dir(tag.c_str());
        add_shipped_data(s.dir);  // no input file: a new component
        const std::string log = s.start_logged(tag, with_wm);
        if (log.empty()) return;

        // the column page, the column's section parametric (the topmost block)
        std::size_t mark = log_lines(log).size();
        s.click_at(tab_x(2), 30, true);
        int rx = 0, ry = 0;
        ASSERT_TRUE(topmost_when_up(log, mark, "Profil aus Profilmanager", rx, ry)) << log;

        // "Profil aus Profilmanager": the name is empty, and the lists say so, with no family
        mark = log_lines(log).size();
        s.click_at(rx + 5, ry - 4, true);
        int hx = 0, hy = 0;
        ASSERT_TRUE(topmost_when_up(log, mark, "z. B. HE300B, IPE360", hx, hy)) << log;
        Picker p;
        EXPECT_TRUE(picker_when(log, hx, hy, p, [](const Picker &q) { return q.sizes == "kein Profil"; }))
            << log << ": " << shown(p);
        EXPECT_EQ(p.family, "") << "the family list chose a family for the user";
        EXPECT_EQ(p.name, "");
        std::vector<unsigned> px = s.now(tag + "_catalogue");
        EXPECT_LT(box_title_rows(px), 15) << s.shots.back() << ": a box where the user chose nothing";

        // the family list opened and HE picked in it: its sizes, none chosen, the name still empty
        const int list_y = hy + 26, sizes_x = hx + 85;
        mark = log_lines(log).size();
        s.click_at(hx + 5, list_y - 4, true);
        int ex = 0, ey = 0;
        ASSERT_TRUE(topmost_when_up(log, mark, "HE", ex, ey)) << log << ": the family list did not open";
        s.click_at(ex + 5, ey - 4, true);
        EXPECT_TRUE(picker_when(log, hx, hy, p, [](const Picker &q) { return q.family == "HE" && q.sizes.empty(); }))
            << log << ": " << shown(p);
        EXPECT_EQ(p.name, "") << "the name changed before a size was chosen";
        px = s.now(tag + "_family_picked");
        EXPECT_LT(box_title_rows(px), 15) << s.shots.back();

        // the size list opened and its first size picked: the column's name
        mark = log_lines(log).size();
        s.click_at(sizes_x + 5, list_y - 4, true);
        ASSERT_TRUE(topmost_when_up(log, mark, "HE100A", ex, ey)) << log << ": the sizes did not open";
        const std::size_t picked = log_lines(log).size();  // the page as drawn after the pick
        s.click_at(ex + 5, ey - 4, true);
        EXPECT_TRUE(picker_when(log, hx, hy, p, [](const Picker &q) { return q.name == "HE100A"; }))
            << log << ": " << shown(p);
        EXPECT_EQ(p.family, "HE");
        EXPECT_EQ(p.sizes, "HE100A");
        s.now(tag + "_size_picked");

        // the bracket's section below, switched to the catalogue as well: no family chosen either
        int bx = 0, by = 0;
        ASSERT_TRUE(topmost_when_up(log, picked, "Profil aus Profilmanager", bx, by, hy + 26)) << log;
        mark = log_lines(log).size();
        s.click_at(bx + 5, by - 4, true);
        int bhx = 0, bhy = 0;
        ASSERT_TRUE(topmost_when_up(log, mark, "z. B. HE300B, IPE360", bhx, bhy, by)) << log;
        EXPECT_TRUE(picker_when(log, bhx, bhy, p, [](const Picker &q) { return q.sizes == "kein Profil"; }))
            << log << ": " << shown(p);
        EXPECT_EQ(p.family, "") << "the bracket's family list chose a family for the user";
        EXPECT_EQ(p.name, "");
        s.now(tag + "_bracket_catalogue");
        s.end(false);
        EXPECT_EQ(s.finish(20), 0) << "the program did not end";
        if (!std::getenv("KEEP_SNAPSHOT") && !HasFailure()) std::remove(log.c_str());
    }
#endif
}

}  // namespace BRACKET_TEST_FILE_ID
