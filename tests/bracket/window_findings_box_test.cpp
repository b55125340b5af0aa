// The calculation's one box in the window: KN (tests/bracket/fixtures/designs, two-sided, bolted
// left and welded right), its results page asked for with "Ergebnisse", shows one box that names
// each finding with its side, rule and values (the left bolts' distances to the flange welds, the
// right connection refused by EN 1993-1-8 4.10(6)), and none of the lower checks' boxes without
// side or value. The
// program runs in a real FLTK window on a private Xvfb display, without a window manager and with
// one (evilwm), driven through the X server's test extension; screenshots stay with KEEP_SNAPSHOT.
#include "window_session.h"

namespace BRACKET_TEST_FILE_ID {

using namespace main_test;
using namespace window_test;

TEST(WindowSaid, TheCalculationsBoxNamesSideRuleAndValuesOnce) {
#ifndef HAVE_XTEST
    WINDOW_TEST_SKIP() << "no X11 headers or no XTEST: the window test cannot act as a user";
#else
    const std::string src = BRACKET_SOURCE_DIR;
    for (const bool with_wm : {false, true}) {
        SCOPED_TRACE(with_wm ? "with a window manager" : "without a window manager");
        const std::string tag = with_wm ? "findings_box_wm" : "findings_box";
        Session s;
        s.base = "KN";
        s.dir = fresh_dir(tag.c_str());
        write_file(s.dir + "/KN_01.INP", read_file(src + "/tests/bracket/fixtures/designs/KN_01.INP"));
        write_file(s.dir + "/KN_01.TXT", read_file(src + "/examples/K001_01.TXT"));
        add_shipped_data(s.dir);
        const std::string log = s.start_logged(tag, with_wm);
        if (log.empty()) return;
        const std::size_t mark = log_lines(log).size();
        const std::vector<unsigned> start = s.now(tag + "_start");
        s.click_at(tab_x(7), 30, true);
        // the box's lines, each with its side, the rule and its values
        ASSERT_TRUE(drawn_since(log, mark, "Anschluss links - Datencheck: Schraubenabstände zu den Schweißnähten"))
            << log;
        EXPECT_TRUE(drawn_since(log, mark, "e_fl,u = -1.3 mm")) << log;
        EXPECT_TRUE(drawn_since(log, mark, "Anschluss rechts - Anschluss an die Stütze (GZT): Stützenflansch ohne Steifen"))
            << log;
        EXPECT_TRUE(drawn_since(log, mark, "(EN 1993-1-8, 4.10(6))")) << log;
        const std::vector<unsigned> box = s.after(start, tag + "_box");
        ASSERT_GE(box_title_rows(box), 15) << s.shots.back() << ": no box";
        s.press_key(XK_Return);
        // the page stands once the box is closed, with no second box over it
        const std::vector<unsigned> page = s.after(box, tag + "_page");
        EXPECT_LT(box_title_rows(page), 15) << s.shots.back() << ": a second box";
        EXPECT_TRUE(drawn_since(log, mark, "Tragfähigkeit nicht gewährleistet (s. Druckliste) !!")) << log;
        // none of the lower checks' boxes, which said neither side nor value
        const std::vector<std::string> lines = log_lines(log);
        for (std::size_t l = mark; l < lines.size(); ++l) {
            EXPECT_EQ(lines[l].find("überprüfen !\""), std::string::npos) << lines[l];
            EXPECT_EQ(lines[l].find("Fehler bei Berechnung der Grundkomponente"), std::string::npos) << lines[l];
        }
        s.end(false);
        EXPECT_EQ(s.finish(20), 0) << "the program did not end without saving (201: still running)";
        if (!std::getenv("KEEP_SNAPSHOT")) std::remove(log.c_str());
    }
#endif
}

}  // namespace BRACKET_TEST_FILE_ID
