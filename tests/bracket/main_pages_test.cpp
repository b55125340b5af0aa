// The register pages in the interactive run, driven by a script: an inclined bracket kept after
// the connection tabs were shown and the record saved, the results tab's quick view leaving the
// component's list as it was, the annex button choosing an annex whose factors the record
// then takes, and the failing checks the results tab names with a button to their list.
#include "main_test_util.h"

#include "annex_active.h"
#include "bracket_loads.h"
#include "bracket_record.h"
#include "bracket_record_file.h"
#include "gfx_colours.h"
#include "konsole_test_util.h"
#include "mat_page.h"
#include "plat_headless.h"
#include "plat_script.h"
#include "rec_version.h"

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

using namespace main_test;

namespace {

const char *const kPosition = "Position\n12\nKonsole Achse B\n";
const char *const kExample = "/tests/fixtures/K001_01.INP";

std::string example_input() { return read_file(std::string(BRACKET_SOURCE_DIR) + kExample); }

int read_text(const std::string &text, Konsole_Record *r) {
    FILE *f = fmemopen(const_cast<char *>(text.data()), text.size(), "r");
    const int rc = Konsole_Read_Record(f, r);
    std::fclose(f);
    return rc;
}

// The example with an edit of its record, followed by the annex block.
std::string edited_example(void (*edit)(Konsole_Record *r)) {
    konsole_test::Record rec;
    EXPECT_EQ(read_text(example_input(), rec.get()), 0);
    edit(rec.get());
    char *buf = nullptr;
    size_t len = 0;
    FILE *f = open_memstream(&buf, &len);
    EXPECT_EQ(Konsole_Write_Record(f, rec.get()), 0);
    std::fclose(f);
    std::string s(buf, len);
    std::free(buf);
    return s + "\n\nACTIV_NADNAME\n\xAE" "Deutschland\xAF\n";
}

TEST(MainPages, InclinedBracketKeptAfterConnectionTabsAndSave) {
    std::string dir = fresh_dir("inclined");
    write_file(dir + "/K001_01.TXT", kPosition);
    write_file(dir + "/K001_01.INP", edited_example([](Konsole_Record *r) {
                   r->data.sides = KONSOLE_SIDES_BOTH;
                   for (Konsole_Side_Record &s : r->data.side) s.alpha_b = s.alpha_v = 10;
               }));
    script_run({{tab_x(3), 30}, {tab_x(4), 30}, {tab_x(1), 30}}, END_SAVE);
    Run_Result r = run_main({dir + "/K001", "0", "1", "12"}, dir.c_str());
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_EQ(plat::script_pending(), 0u);
    konsole_test::Record saved;
    ASSERT_EQ(read_text(read_file(dir + "/K001_01.INP"), saved.get()), 0);
    EXPECT_DOUBLE_EQ(saved->data.side[0].alpha_b, 10);
    EXPECT_DOUBLE_EQ(saved->data.side[1].alpha_b, 10);
}

// The results tab after the calculation: the connection and load introduction of the example
// pass, so its one load case is marked as the governing one; its button shows that combination's
// list beside the component's list.
TEST(MainPages, QuickViewFromTheResultsTabKeepsTheList) {
    std::string dir = fresh_dir("quickview");
    write_file(dir + "/K001_01.TXT", kPosition);
    write_file(dir + "/K001_01.INP", example_input());
    write_file(dir + "/K001_01.OLI", "vollst\x84ndige Liste\n");
    konsole_test::Record rec;
    ASSERT_EQ(read_text(example_input(), rec.get()), 0);
    const bool X = rec->conn_check || rec->fatigue_check, Y = rec->intro_check || rec->fatigue_check;
    const int total_x = X && Y ? 702 : X || Y ? 502 : 302;
    ASSERT_TRUE(rec->conn_check || rec->intro_check);
    plat::script_reset(kW, 1024);
    plat::script_click(tab_x(7), 30);
    plat::script_click(9 + total_x + 153 - 14, 55 + 80 - 2);
    plat::script_click(tab_x(1), 30);   // a pass that shows the page once more
    script_bar_click(bar_item_x(kEnd), 20);
    script_end_dialog(END_QUIT);
    plat::headless::script("ok\n");   // the viewer's headless note
    plat::clear_texts_drawn();
    Run_Result r = run_main({dir + "/K001", "0", "1", "12"}, dir.c_str());
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(plat::script_pending(), 0u);
    EXPECT_NE(plat::find_drawn_text("geb. Lk"), nullptr);
    EXPECT_EQ(read_file(dir + "/K001_01.OLI"), "vollst\x84ndige Liste\n");
    bool viewer = false;
    for (const auto &b : plat::headless::boxes())
        for (const std::string &l : b.lines) viewer = viewer || l.find("_QV.OLI") != std::string::npos;
    EXPECT_TRUE(viewer) << plat::headless::log_text();
}

// The annex button: a user annex chosen in the dialog; the record's standardised safety factors
// follow it at once, and the saved file names it.
TEST(MainPages, AnnexButtonChoosesTheAnnexAndRefreshesTheFactors) {
    std::string dir = fresh_dir("annexbutton"), dram = fresh_dir("annexdram");
    fs::create_directories(dram + "/NADS");
    write_file(dram + "/NADS/1.NAD",
               "NAD/Version 1\n\n 7 \xAETest\xAF 0\n\n\n#EC3\n EC3-1 Parameter\n 0 1.0 1.2 1.25\n");
    write_file(dir + "/K001_01.TXT", kPosition);
    write_file(dir + "/K001_01.INP", example_input());
    Nad_Test_Reset();
    plat::script_reset(kW, 1024);
    script_bar_click(bar_item_x(-10), 20);
    // the dialog at the screen centre: list rows from (507, 432), row 2 the user annex
    plat::script_click(507 + 60, 427 + 5 + 25 * 2 + 10);
    plat::script_code(2);
    script_bar_click(bar_item_x(kEnd), 20);
    script_end_dialog(END_SAVE);
    plat::clear_texts_drawn();
    Run_Result r = run_main({dir + "/K001", "0", "1", "12"}, dir.c_str(), dram.c_str());
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_EQ(plat::script_pending(), 0u);
    EXPECT_STREQ(Nad_Active_Name(), "Test");
    // the window shows the annex in force, at the start and once chosen
    EXPECT_NE(plat::find_drawn_text("NA: Deutschland"), nullptr);
    EXPECT_NE(plat::find_drawn_text("NA: Test"), nullptr);
    ASSERT_EQ(Main_Get_Record()->safety.standardised, 1);
    EXPECT_DOUBLE_EQ(Main_Get_Record()->safety.gamma[1], 1.2);
    const std::string saved = read_file(dir + "/K001_01.INP");
    EXPECT_NE(saved.find("ACTIV_NADNAME\n\xAETest\xAF"), std::string::npos);
    // later runs find "Deutschland" active, as after any start
    setenv("DRAM", dram.c_str(), 1);
    Nad_Test_Reset();
    EXPECT_STREQ(Nad_Active_Name(), "Deutschland");
    unsetenv("DRAM");
}

// A bracket that fails (the example under three times its loads): the results page names the
// failing checks of its load case in words, each with its governing line, and the button beside
// a check shows the list of that case; the lists written for the page are gone when the run ends.
TEST(MainPages, ResultsNameTheFailingChecksAndShowTheirList) {
    std::string dir = fresh_dir("failures");
    write_file(dir + "/K001_01.TXT", kPosition);
    write_file(dir + "/K001_01.INP", edited_example([](Konsole_Record *r) {
                   for (int i = 0; i < r->uls_count; ++i)
                       for (double &v : r->uls_cases[i].v) v *= 3.0;
               }));
    auto run = [&](const std::vector<std::pair<int, int>> &clicks) {
        plat::headless::begin_test(0);  // the boxes of what cannot be computed answered with OK
        script_run(clicks, END_QUIT);
        plat::clear_texts_drawn();
        Run_Result r = run_main({dir + "/K001", "0", "1", "12"}, dir.c_str());
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(plat::script_pending(), 0u);
    };
    run({{tab_x(7), 30}});
    ASSERT_NE(plat::find_drawn_text("nicht gew\x84hrleistet"), nullptr);
    // the page as it was drawn last: from its last head of a group of failing checks on
    const std::vector<plat::Drawn_Text> &drawn = plat::texts_drawn();
    std::size_t head = drawn.size();
    for (std::size_t i = 0; i < drawn.size(); ++i)
        if (drawn[i].text == "Lastkombination 1:") head = i;
    ASSERT_LT(head, drawn.size()) << "no failing load case named";
    // bold text is drawn twice, the second time a pixel to the right
    if (head > 0 && drawn[head - 1].text == drawn[head].text) --head;
    const plat::Drawn_Text group = drawn[head];
    // below it the checks by name (a basic component without its number), each followed by its
    // governing line in red: beside it, or below it where both do not fit in a line
    std::vector<plat::Drawn_Text> checks, lines;
    for (std::size_t i = head; i < drawn.size(); ++i) {
        const plat::Drawn_Text &t = drawn[i];
        if (t.y <= group.y) continue;
        if (t.x == group.x + 32 && !t.text.empty() && t.text.back() == ':')
            checks.push_back(t);
        else if (t.x > group.x + 32 && t.colour == Screen_Colours.red)
            lines.push_back(t);
    }
    ASSERT_FALSE(checks.empty());
    for (const plat::Drawn_Text &c : checks) {
        EXPECT_NE(c.text.rfind("Gk ", 0), 0u) << c.text;
        bool governing = false;
        for (const plat::Drawn_Text &l : lines)
            if (l.y >= c.y && l.y <= c.y + 20 && l.text.find("!!") == std::string::npos) governing = true;
        EXPECT_TRUE(governing) << c.text << ": no governing line";
    }
    EXPECT_EQ(plat::find_drawn_text("Grundkomponente(n)"), nullptr);
    const int x = checks.front().x, y = checks.front().y;

    // the button left of the check; a pass that shows the page once more delivers its click
    run({{tab_x(7), 30}, {x - 19, y - 2}, {tab_x(1), 30}});
    bool shown = false;
    for (const auto &b : plat::headless::boxes())
        for (const std::string &l : b.lines) shown = shown || l.find("K001_01_GK1.OLI") != std::string::npos;
    EXPECT_TRUE(shown) << plat::headless::log_text();
    for (const auto &entry : fs::directory_iterator(dir))
        EXPECT_EQ(entry.path().filename().string().find("_GK"), std::string::npos) << entry.path();
}

// K010 of the test fixtures: the right side cannot compute the column flange in bending, as its
// flange welds carry less than the flange ("F_Ed/F_Rd = 1.174 > 1 → Verfahren nicht anwendbar").
// The results page names the component with that value against its limit in red beside it (or
// just below), not only the advice that follows it in the list.
TEST(MainPages, ResultsShowTheValueOfAMethodThatDoesNotApply) {
    const Shipped_Example e = shipped_example("failures_k010");
    write_file(e.dir + "/K010_01.INP",
               read_file(std::string(BRACKET_SOURCE_DIR) + "/tests/bracket/fixtures/K010_01.INP"));
    plat::headless::begin_test(0);  // the component's failure box answered with OK
    script_run({{tab_x(7), 30}}, END_QUIT);
    plat::clear_texts_drawn();
    Run_Result r = run_main({e.dir + "/K010", "0", "1", "12"}, e.exec.c_str(), nullptr, e.data.c_str());
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(plat::script_pending(), 0u);
    // the page as it was drawn last: the component by its name and its red lines below that
    const std::vector<plat::Drawn_Text> &drawn = plat::texts_drawn();
    std::size_t check = drawn.size();
    for (std::size_t i = 0; i < drawn.size(); ++i)
        if (drawn[i].text == "St\x81tzenflansch mit Biegung:") check = i;
    ASSERT_LT(check, drawn.size()) << "the results page does not name the component";
    std::string beside;
    for (std::size_t i = check; i < drawn.size(); ++i) {
        const plat::Drawn_Text &t = drawn[i];
        if (t.colour == Screen_Colours.red && t.y >= drawn[check].y && t.y <= drawn[check].y + 17) beside = t.text;
    }
    EXPECT_NE(beside.find("F_Ed/F_Rd = 1.174 > 1"), std::string::npos) << beside;
    EXPECT_NE(beside.find("Verfahren nicht anwendbar"), std::string::npos) << beside;
}

// The button of K010's failing load case ("Fehler Lk") shows the list of that case; writing that
// list brings no failure box of its own: the page's calculation brought it already, and a box
// brought while the page is built again would wait behind the viewer and take the next click.
TEST(MainPages, FailingCaseButtonShowsItsListWithoutABox) {
    const Shipped_Example e = shipped_example("failing_case_k010");
    write_file(e.dir + "/K010_01.INP",
               read_file(std::string(BRACKET_SOURCE_DIR) + "/tests/bracket/fixtures/K010_01.INP"));
    // the failure boxes of the run and whether a box showed the list of the load case
    struct Seen {
        int failures = 0;
        bool listed = false;
    };
    auto run = [&](const std::vector<std::pair<int, int>> &clicks) {
        plat::headless::begin_test(0);  // every box answered with OK
        script_run(clicks, END_QUIT);
        plat::clear_texts_drawn();
        Run_Result r = run_main({e.dir + "/K010", "0", "1", "12"}, e.exec.c_str(), nullptr, e.data.c_str());
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(plat::script_pending(), 0u);
        Seen seen;
        for (const auto &b : plat::headless::boxes())
            for (const std::string &l : b.lines) {
                // the calculation's box names the side and the check that the component failed
                seen.failures += l.rfind("Anschluss rechts - Anschluss an die St\x81tze", 0) == 0;
                seen.listed = seen.listed || l.find("K010_01_QV.OLI") != std::string::npos;
            }
        return seen;
    };
    const Seen results = run({{tab_x(7), 30}});
    ASSERT_GT(results.failures, 0) << plat::headless::log_text();
    const plat::Drawn_Text *button = plat::find_drawn_text("Fehler Lk");
    ASSERT_NE(button, nullptr) << "no button of a failing load case";
    const int x = button->x, y = button->y;
    // the button's disc left of its label; a pass that shows the page once more delivers its click
    const Seen shown = run({{tab_x(7), 30}, {x - 13, y - 2}, {tab_x(1), 30}});
    EXPECT_TRUE(shown.listed) << plat::headless::log_text();
    EXPECT_EQ(shown.failures, results.failures) << plat::headless::log_text();
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
