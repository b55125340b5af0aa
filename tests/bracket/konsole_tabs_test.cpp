// The register members built headless on the example record and on a two-sided variant: the
// texts and targets of a few rows, the missing-side texts, the enable cells, a PNG of the screen;
// and the results tab from canned results: columns, the governing case, detail rows, the error
// and tolerance rules.
#include "konsole_page_test_util.h"

#include "example_components.h"
#include "shipped_catalogue.h"
#include "temp_dir.h"

#include "bracket_loads.h"
#include "bracket_record_check.h"
#include "konsole_findings.h"
#include "konsole_report.h"
#include "konsole_results_page.h"
#include "path_files.h"
#include "main_names.h"
#include "rec_version.h"

#include "profile_page.h"
#include "plat_help.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

namespace {

using namespace page_test;

// The results page's warning, in code page 850.
const char *const kWarning = "Tragf\x84higkeit nicht gew\x84hrleistet (s. Druckliste) !!";

// Result rows of n load cases whose totals are given; the side values follow the totals.
void results(Konsole_Record *r, std::initializer_list<double> totals, double governing, int error = 0) {
    std::free(r->result_rows);
    r->result_count = static_cast<int>(totals.size());
    r->result_rows = static_cast<Konsole_Result_Row *>(std::calloc(totals.size(), sizeof(Konsole_Result_Row)));
    int i = 0;
    for (double t : totals) {
        Konsole_Result_Row &v = r->result_rows[i++];
        v.side[0].u_j = v.u_j = t;                   // connection of side 0
        v.side[0].u_j_column = t > 0 ? t * 0.5 : t;  // its column section part
        v.side[0].u_l = v.u_l = t * 0.8;             // load introduction
        v.u = t;
    }
    r->total_governing = governing;
    r->total_error = error;
}

// Right-aligned texts are kept with their left edge.
int right_edge(const SvArea_Node *n) { return n->x + SvArea_Node_Text_Width(n->text, n->font); }

void checks(Konsole_Record *r, int conn, int intro, int fatigue) {
    r->conn_check = conn;
    r->intro_check = intro;
    r->fatigue_check = fatigue;
}

TEST_F(Pages, MembersOneToFourOnBothSideStates) {
    r->separate_window = 0;
    r->data.stiffener_switch = 1;
    r->data.stiffener.t = 10;
    struct Case {
        int sides;
        const char *absent_member3, *absent_member4;
    } cases[] = {{KONSOLE_SIDES_RIGHT, nullptr, "Anschluss links nicht vorhanden"},
                 {KONSOLE_SIDES_LEFT, "Anschluss rechts nicht vorhanden", nullptr},
                 {KONSOLE_SIDES_BOTH, nullptr, nullptr}};
    for (const Case &c : cases) {
        r->data.sides = c.sides;
        Tab_Load_Page_State(r);
        Tab_Sync_Sides(r);
        build(1);
        SvArea_Node *title = text(Konsole_Product_Title);
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->x, kW - 1 - 95);
        SvArea_Node *side_radio = button("beidseitig");
        ASSERT_NE(side_radio, nullptr);
        EXPECT_EQ(side_radio->target, &r->data.sides);
        ASSERT_NE(side_radio->enable, nullptr);
        EXPECT_EQ(*side_radio->enable, 1);
        expect_drawn_png("member1", {"QV-BRACKET", "Anschluss einer Konsole an eine St\x81tze"});

        build(2);
        SvArea_Node *all = button("Stegsteifen in H\x94he aller Flansche");
        EXPECT_EQ(all != nullptr, c.sides == KONSOLE_SIDES_BOTH) << c.sides;
        if (all) { EXPECT_EQ(all->target, &r->data.stiffeners_all_flanges); }
        EXPECT_EQ(texts("Konsole rechts").empty(), c.sides == KONSOLE_SIDES_LEFT);
        EXPECT_EQ(texts("Konsole links").empty(), c.sides == KONSOLE_SIDES_RIGHT);
        if (c.sides == KONSOLE_SIDES_BOTH) expect_drawn_png("member2", {"Stegsteifen in H\x94he aller Flansche"});

        for (int member : {3, 4}) {
            build(member);
            const char *absent = member == 3 ? c.absent_member3 : c.absent_member4;
            const char *other = member == 3 ? "Anschluss rechts nicht vorhanden" : "Anschluss links nicht vorhanden";
            if (absent) {
                SvArea_Node *t = text(absent);
                ASSERT_NE(t, nullptr);
                EXPECT_EQ(t->x, 40);
                EXPECT_EQ(t->y, 50);
                expect_drawn_png("member34", {absent});
            } else {
                EXPECT_EQ(text(other), nullptr);
            }
        }
    }
}

// Results tab: column positions by the checks switched on; with all checks off only the header
// and the total row.
TEST_F(Pages, ResultsColumnsFollowTheChecks) {
    results(r, {0.5, 0.7}, 0.7);
    r->data.sides = KONSOLE_SIDES_RIGHT;
    struct Case {
        int conn, intro, fatigue;
        int total_x;
        bool anschluss, lasteinleitung;
    } cases[] = {{0, 0, 0, 302, false, false}, {1, 0, 0, 502, true, false}, {0, 1, 0, 502, false, true},
                 {1, 1, 0, 702, true, true},  {0, 0, 1, 702, true, true}};
    for (const Case &c : cases) {
        checks(r, c.conn, c.intro, c.fatigue);
        build(7);
        SvArea_Node *gesamt = text("Gesamt");
        ASSERT_NE(gesamt, nullptr);
        bool in_total_column = false;
        for (SvArea_Node *n : texts("70%"))
            if (n->y == gesamt->y) in_total_column = right_edge(n) == c.total_x;
        EXPECT_TRUE(in_total_column) << c.total_x;
        EXPECT_EQ(text("Anschluss") != nullptr, c.anschluss);
        EXPECT_EQ(text("Lasteinleitung") != nullptr, c.lasteinleitung);
        const bool cases_shown = c.conn || c.intro;
        EXPECT_EQ(text("Lastkombination 1") != nullptr, cases_shown);
        EXPECT_EQ(text(kWarning), nullptr);
    }
    checks(r, 0, 0, 0);
    r->total_governing = 0;
    build(7);
    expect_drawn_png("results_off", {"Gesamt", "maximale", "Ausnutzung"});
    EXPECT_EQ(text(kWarning), nullptr);
    EXPECT_EQ(text("Lastkombination 1"), nullptr);
}

// A check that measured its load at most the threshold is named on the page with that load and the
// threshold, as the record keeps them; the page does not fail for it.
TEST_F(Pages, ResultsNameTheLoadOfACheckNotNeeded) {
    results(r, {0.5}, 0.5);
    r->data.sides = KONSOLE_SIDES_RIGHT;
    checks(r, 1, 1, 1);
    Konsole_Set_Not_Needed(r, 0, KONSOLE_CHECK_INTRODUCTION, 0.0005, 0.001, "|F|", "N");
    Konsole_Set_Not_Needed(r, 0, KONSOLE_CHECK_FATIGUE_PROFILE, 0.0002, 0.001, "ds", "N/mm\xFD");
    build(7);
    EXPECT_NE(text("Lasteinleitung, nicht erforderlich (max 0.0005, Grenze 0.001 N)"), nullptr);
    EXPECT_NE(text("Konsolprofil: Spannungsschwingbreite nicht erforderlich (max 0.0002, Grenze 0.001 N/mm\xFD)"),
              nullptr);
    EXPECT_EQ(text(kWarning), nullptr);
}

TEST_F(Pages, ResultsErrorToleranceAndMarks) {
    const char *warning = kWarning;
    checks(r, 1, 1, 0);
    r->data.sides = KONSOLE_SIDES_RIGHT;
    // a failed case: bar only, "Fehler Lk" with the numbers of the failed cases, "XXXXXX" in red
    // in the box and the red warning with the failing check under it
    results(r, {0.4, -1.0}, -1.0, 1);
    build(7);
    EXPECT_EQ(text("Fehler"), nullptr);
    SvArea_Node *x = text("XXXXXX");
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(x->colour, Screen_Colours.red);
    EXPECT_LT(x->y, 57);  // inside the header box
    EXPECT_NE(text("Fehler Lk 2"), nullptr);
    SvArea_Node *w = text(warning);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->colour, Screen_Colours.red);
    expect_drawn_png("results_error", {"XXXXXX", "Tragf\x84higkeit nicht gew\x84hrleistet"});
    // the page's help says the same words: the warning and the box's crosses as the page draws them
    Plat_Help_Topic help;
    ASSERT_EQ(Plat_Help_Find(std::string(BRACKET_SOURCE_DIR) + "/data/KMPO_181.HLP", "di322_register7", help),
              Plat_Help_Status::Found);
    std::string said;
    for (const std::string &l : help.lines) said += l + "\n";
    for (const SvArea_Node *n : {x, w})
        EXPECT_NE(said.find(std::string("\"") + n->text + "\""), std::string::npos) << n->text;

    // the tolerance of the print control
    r->print.result_tolerance = 5;
    for (double governing : {1.04, 1.06}) {
        results(r, {governing}, governing);
        build(7);
        EXPECT_EQ(text(warning) != nullptr, governing > 1.05) << governing;
        SvArea_Node *head = text(governing > 1.05 ? "106%" : "104%");
        ASSERT_NE(head, nullptr);
        EXPECT_EQ(head->colour, Screen_Colours.red);
    }

    // two equal maxima: only the first is marked
    results(r, {0.3, 0.9, 0.9}, 0.9);
    build(7);
    auto marks = texts("anzeigen");
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_NE(text("ma\xE1geb. Lk"), nullptr);
    EXPECT_EQ(marks[0]->y, text("Lastkombination 2")->y + 17);
    SvArea_Node *green = text("90%");
    ASSERT_NE(green, nullptr);
}

TEST_F(Pages, ResultsDetailRowsOnlyUpToTenCases) {
    checks(r, 1, 1, 0);
    r->data.sides = KONSOLE_SIDES_BOTH;
    results(r, {0.5, 0.6}, 0.6);
    build(7);
    EXPECT_EQ(texts("Querschnittsnachweis St\x81tze").size(), 2u);   // side 0 of both cases
    EXPECT_EQ(texts("Anschluss rechts").size(), 2u);
    EXPECT_EQ(texts("Anschluss links").size(), 2u);
    // a part value of 0 is not shown
    EXPECT_TRUE(texts("Schub / Querlastbeulen").empty());

    results(r, {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 0.95, 0.5}, 0.95);
    build(7);
    EXPECT_NE(text("Lastkombination 11"), nullptr);
    EXPECT_TRUE(texts("Querschnittsnachweis St\x81tze").empty());
    EXPECT_TRUE(texts("Anschluss rechts").empty());
}

// Fatigue governs: its side gets the mark and the button shows the case with the largest total.
TEST_F(Pages, ResultsFatigueMark) {
    checks(r, 1, 0, 1);
    r->data.sides = KONSOLE_SIDES_RIGHT;
    results(r, {0.2, 0.5, 0.5}, 0.8);
    r->fatigue_max[0] = 0.8;
    r->fatigue_conn[0] = 0.8;
    r->fatigue_profile[0] = 0.3;
    build(7);
    EXPECT_NE(text("Erm\x81" "dung"), nullptr);
    EXPECT_NE(text("ma\xE1geb. Kerbpkt."), nullptr);
    EXPECT_EQ(text("ma\xE1geb. Lk"), nullptr);
    EXPECT_EQ(texts("anzeigen").size(), 1u);
}

// Under the warning the page says why, as the list's verdict lines: the failing checks of the
// load case the button shows (heading with the case, the side and the check, verdict in red),
// the failing fatigue checks, and a side whose input the data check refuses with its findings.
TEST_F(Pages, ResultsSayWhyTheyFail) {
    checks(r, 1, 1, 1);
    r->print.result_tolerance = 0;
    struct Case {
        const char *what;
        int sides;
        std::function<void(Konsole_Record *)> set;
        std::vector<std::pair<std::string, std::string>> lines;   // heading, verdict
        std::vector<std::string> absent;
    } cases[] = {
        {"an error of the connection's weld in case 2", KONSOLE_SIDES_RIGHT,
         [](Konsole_Record *r) {
             results(r, {0.4, 0.5}, -1.0, 1);
             Konsole_Result_Row &v = r->result_rows[1];
             v.side[0].u_j = v.side[0].u_j_welds = v.u_j = v.u = -1.0;
         },
         {{"Lastkombination 2 - Anschluss an die St\x81tze: Schwei\xE1n\x84hte / Interaktion", "Fehler bei der Berechnung !!"}},
         {"Lastkombination 1 - Anschluss an die St\x81tze"}},
        {"an error of the connection whose part for the bracket's section is above 1", KONSOLE_SIDES_RIGHT,
         [](Konsole_Record *r) {
             results(r, {0.4}, -1.0, 1);
             Konsole_Result_Row &v = r->result_rows[0];
             v.side[0].u_j = v.u_j = v.u = -1.0;
             v.side[0].u_j_column = 0.2, v.side[0].u_j_bracket = 1.683;
         },
         {{"Lastkombination 1 - Anschluss an die St\x81tze: Konsole / Biegedrillknicken", "max U = 1.683  >  1  nicht ok !!"},
          {"Lastkombination 1 - Anschluss an die St\x81tze", "Fehler bei der Berechnung !!"}},
         {"Querschnittsnachweis St\x81tze"}},
        {"the load introduction of the left side above 1", KONSOLE_SIDES_BOTH,
         [](Konsole_Record *r) {
             results(r, {0.4, 0.5}, 1.25);
             Konsole_Side_Result &v = r->result_rows[0].side[1];
             v.u_l = 1.25, v.u_l_buckling = 1.25, v.u_l_web_root = 0.7;
             r->result_rows[0].u = 1.25;
         },
         {{"Lastkombination 1, Anschluss links - Lasteinleitung in die Konsole: Schub / Querlastbeulen",
           "max U = 1.250  >  1  nicht ok !!"}},
         {"Biegung / Stegpressung"}},
        {"fatigue of the bracket profile", KONSOLE_SIDES_RIGHT,
         [](Konsole_Record *r) {
             results(r, {0.4}, 1.1);
             r->fatigue_profile[0] = r->fatigue_max[0] = 1.1;
         },
         {{"Erm\x81" "dung des Konsolprofils", "max U = 1.100  >  1  nicht ok !!"}},
         {"Erm\x81" "dung der Verbindung Konsole-St\x81tze"}},
        {"a refused input", KONSOLE_SIDES_RIGHT,
         [](Konsole_Record *r) {
             r->data.side[0].conn_type = KONSOLE_BOLTED;
             r->data.side[0].e_o = 400;
             Konsole_Check_Input(r);  // what the calculation's data check keeps
             results(r, {0.0}, -1.0, 1);
             r->conn_max[0] = -1.0;
             r->conn_error[0] = 1;
         },
         {{"Anschluss rechts: Fehler in den Eingabedaten", "Nachweise werden nicht gef\x81hrt !!"},
          {"   Schraubenabst\x84nde am Stirnblech \x81" "berpr\x81" "fen", ""}},
         {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        r->data.sides = c.sides;
        for (int k = 0; k < 2; ++k) {
            r->fatigue_conn[k] = r->fatigue_profile[k] = r->fatigue_max[k] = 0;
            r->conn_error[k] = 0;
            r->conn_max[k] = 0;
        }
        r->data.side[0].conn_type = KONSOLE_WELDED;
        Tab_Load_Page_State(r);
        c.set(r);
        build(7);
        SvArea_Node *w = text(kWarning);
        ASSERT_NE(w, nullptr);
        int y = w->y;
        for (const auto &line : c.lines) {
            SvArea_Node *h = text(line.first.c_str());
            if (!h)
                for (SvArea_Node *n : nodes(NODE_TEXT))
                    if (n->text && n->y > w->y) ADD_FAILURE() << "shown: [" << n->text << "]";
            ASSERT_NE(h, nullptr) << line.first;
            EXPECT_GT(h->y, y) << "the reasons stand under the warning, in order";
            y = h->y;
            EXPECT_EQ(h->colour, Screen_Colours.black);
            if (line.second.empty()) continue;
            SvArea_Node *v = text(line.second.c_str());
            ASSERT_NE(v, nullptr) << line.second;
            EXPECT_EQ(v->y, h->y);
            EXPECT_GT(v->x, right_edge(h));
            EXPECT_EQ(v->colour, Screen_Colours.red);
        }
        for (const std::string &a : c.absent)
            for (SvArea_Node *n : nodes(NODE_TEXT))
                if (n->text && std::strstr(n->text, a.c_str())) {
                    EXPECT_LT(n->y, w->y) << a << " is no reason";
                }
    }
    r->data.side[0].conn_type = KONSOLE_WELDED;
    r->data.side[0].e_o = 70;
    Tab_Load_Page_State(r);
}

// Five failing load cases, of which the page found the failing checks in the lists of three (the
// governing case 4, then 1 and 2): the other two are named under them with their failing checks as
// their result rows hold them, each with its utilisation; a case a list names is not said twice.
TEST_F(Pages, ResultsNameTheFailingCasesBeyondTheirLists) {
    checks(r, 1, 1, 0);
    r->data.sides = KONSOLE_SIDES_RIGHT;
    r->print.result_tolerance = 0;
    results(r, {1.2, 1.3, 1.4, 2.5, 1.1}, 2.5);
    r->result_rows[4].side[0].u_j_column = 0.3;
    r->result_rows[4].side[0].u_j_welds = 1.1;
    r->result_rows[4].side[0].u_l = r->result_rows[4].u_l = 0.4;
    Konsole_Release_Results_Page(r);
    r->results_page = new Konsole_Results_Page;
    r->results_page->cases = {4, 1, 2};
    Konsole_Failure f;
    f.load_case = 4;
    f.side = 0;
    f.chapter = KONSOLE_CHECK_CONNECTION;
    f.check = "Stegpressung (GZT)";
    f.line = "U = 2.500 > 1";
    f.u = 2.5;
    r->results_page->failures.push_back({f, "K001_01_GK4.OLI"});
    build(7);
    SvArea_Node *listed = text("U = 2.500 > 1");
    ASSERT_NE(listed, nullptr);
    struct Said {
        const char *heading, *verdict;
    } said[] = {
        {"Lastkombination 3 - Anschluss an die St\x81tze", "max U = 1.400  >  1  nicht ok !!"},
        {"Lastkombination 3 - Lasteinleitung in die Konsole", "max U = 1.120  >  1  nicht ok !!"},
        {"Lastkombination 5 - Anschluss an die St\x81tze: Schwei\xE1n\x84hte / Interaktion",
         "max U = 1.100  >  1  nicht ok !!"},
    };
    int y = listed->y;
    for (const Said &l : said) {
        SvArea_Node *h = text(l.heading);
        ASSERT_NE(h, nullptr) << l.heading;
        EXPECT_GT(h->y, y) << l.heading << ": under the listed failures, in order";
        y = h->y;
        SvArea_Node *v = nullptr;
        for (SvArea_Node *n : texts(l.verdict))
            if (n->y == h->y) v = n;
        ASSERT_NE(v, nullptr) << l.verdict;
        EXPECT_EQ(v->colour, Screen_Colours.red);
    }
    for (SvArea_Node *n : nodes(NODE_TEXT))
        for (const char *named : {"Lastkombination 1 - ", "Lastkombination 2 - ", "Lastkombination 4 - ",
                                  "Lastkombination 5 - Lasteinleitung"})
            EXPECT_NE(std::string(n->text).rfind(named, 0), 0u) << n->text;
    Konsole_Release_Results_Page(r);
}

// What the record keeps stands on the page as it stands in the list: K002 with the brackets' axes
// 50 mm apart (the list: "Nachweis erbracht mit Vorbehalt: Konstruktionsregel nach EC 3-1-8 rechts
// nicht eingehalten: Die Systemlinien ...", and the same of the left) shows that reservation with
// its rule for each side under a heading of its own, and no heading
// stands without a line; a fatigue check whose damage equivalence factor is 0 says that it was not
// computed, naming the field, and the page does not pass it.
TEST_F(Pages, ResultsSayWhatTheRecordKeeps) {
    test_support::Shipped_Catalogue catalogue;  // the example's sections
    const int was_quiet = Rec_Quiet_Mode;
    Konsole_Free_Record(r);
    Konsole_Init_Record(r);
    ASSERT_EQ(read_into(example_components::input_file_text(example_components::Example::K002), r), 0);
    Rec_Quiet_Mode = 1;  // the example's text is made in a run of its own, which ends unquiet
    r->data.v = 50;
    Tab_Load_Page_State(r);
    Konsole_Calculate_And_Report(r, nullptr);
    build(7);
    const int purple = Nearest_RGB_Color(165, 75, 165);
    const std::vector<SvArea_Node *> rules =
        texts("Konstruktionsregel nach EC 3-1-8 nicht eingehalten: Die Systemlinien der Tr\x84ger treffen sich nicht "
              "in einem Punkt (\xA3 = 50.0 mm != 0)");
    ASSERT_EQ(rules.size(), 2u) << "one for each side";
    for (SvArea_Node *n : rules) EXPECT_EQ(n->colour, purple);
    for (const char *head : {"Lastkombination 1, Anschluss rechts:", "Lastkombination 1, Anschluss links:"}) {
        SvArea_Node *h = text(head);
        ASSERT_NE(h, nullptr) << head;
        EXPECT_TRUE(std::any_of(rules.begin(), rules.end(), [&](SvArea_Node *n) { return n->y == h->y + 20; }))
            << head << " has its line under it";
    }
    EXPECT_EQ(text(kWarning), nullptr);

    r->data.v = 0;
    r->data.side[0].lambda_sigma = 0;
    Tab_Load_Page_State(r);
    Konsole_Calculate_And_Report(r, nullptr);
    build(7);
    SvArea_Node *why = text("nicht berechnet: Eingabefehler: Schadens\x84quivalenzfaktor \xC5_\xCC = 0.000 < 0.001");
    ASSERT_NE(why, nullptr);
    EXPECT_EQ(why->colour, Screen_Colours.red);
    EXPECT_NE(text(kWarning), nullptr);
    Rec_Quiet_Mode = was_quiet;
}
} // namespace

namespace {
// The page state and what the results page found in the lists belong to the record they were
// loaded from and found for. Another record set up in its place (as the program's one record is
// for every file it reads) holds none of it: a commit writes nothing of the page state loaded from
// the record before into it, and failing on its own results the page gives its own reasons, not
// the checks the lists of the record before named.
TEST_F(Pages, ARecordSetUpInThePlaceOfAnotherTakesNoneOfItsPageState) {
    test_support::Shipped_Catalogue catalogue;
    const std::string dir = test_support::make_temp_dir("tabstate");
    ASSERT_EQ(Main_Set_Names((dir + "/K001").c_str(), 1, 12), 0);
    Path_Set_Component_Base(Main_Identifier());
    const int was_quiet = Rec_Quiet_Mode;
    Rec_Quiet_Mode = 1;
    // the record before: the example inclined and loaded ten times, its failures found in the
    // lists of its failing cases
    r->data.side[0].alpha_b = 12;
    for (int i = 0; i < r->uls_count; ++i)
        for (double &v : r->uls_cases[i].v) v *= 10;
    Tab_Load_Page_State(r);
    Konsole_Calculate_And_Report(r, nullptr);
    Tab_Find_Failures(r);
    build(7);
    const SvArea_Node *warning = text(kWarning);
    ASSERT_NE(warning, nullptr);
    std::vector<std::string> listed;  // the failing checks as the lists name them
    for (SvArea_Node *n : nodes(NODE_TEXT))
        if (n->text && n->x == 62 && n->y > warning->y) listed.emplace_back(n->text);
    ASSERT_FALSE(listed.empty()) << "the lists name no failing check";

    Konsole_Free_Record(r);
    Konsole_Init_Record(r);
    ASSERT_EQ(read_into(example_text(), r), 0);
    Tab_Commit_Page_State(r);
    EXPECT_EQ(r->data.side[0].alpha_b, 0) << "the page state loaded from the record before";
    results(r, {1.5}, 1.5);
    build(7);
    ASSERT_NE(text(kWarning), nullptr);
    for (const std::string &t : listed) EXPECT_EQ(text(t.c_str()), nullptr) << t << ": named by the record before";
    EXPECT_NE(text("Lastkombination 1 - Anschluss an die St\x81tze"), nullptr) << "its own results' reason";

    Main_Remove_Combination_Lists();
    Path_Set_Component_Base("");
    Rec_Quiet_Mode = was_quiet;
}
}  // namespace

namespace {
// "Allgemein" and "Stütze" of both bundled examples at the window widths the program allows: no
// control (text, field, switch, list) lies on a sketch of the page.
TEST_F(Pages, SketchesClearOfEveryControlOnTheGeneralAndColumnPages) {
    setenv("DATA", PROFIL_SHIPPED_DATA, 1);
    Profile_Page_Reset_State();
    for (const char *example : {"K001", "K002"}) {
        std::ifstream in(std::string(BRACKET_SOURCE_DIR) + "/examples/" + example + "_01.INP", std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        Konsole_Free_Record(r);
        Konsole_Init_Record(r);
        ASSERT_EQ(read_into(text.str(), r), 0) << example;
        Tab_Load_Page_State(r);
        for (int member : {1, 2})
            for (int w : {1024, 1280, 1600}) {
                SCOPED_TRACE(std::string(example) + ", member " + std::to_string(member) + " at " + std::to_string(w));
                SvArea_Clear(area);
                if (member == 1) Tab_Draw_General(area, 0, 0, w - 1, 767);
                else Tab_Draw_Column(area, 0, 0, w - 1, 767);
                std::vector<SvArea_Node *> sketches = nodes(4);
                ASSERT_FALSE(sketches.empty());
                for (SvArea_Node *n = SvArea_Get_Record(area)->first; n; n = n->next) {
                    if (n->kind != 7 && n->kind != 8 && n->kind != 10 && n->kind != 15 && n->kind != 16 &&
                        n->kind != 17 && n->kind != 18 && n->kind != NODE_TEXT)
                        continue;
                    const int tw = n->text && n->kind != 10 ? SvArea_Node_Text_Width(n->text, n->font) : 60;
                    const int x1 = n->kind == 7 || n->kind == 8 ? n->x - 20 : n->x - 2;
                    const int x2 = n->x + std::max(tw, n->kind == NODE_TEXT ? 0 : 60) + 6, y1 = n->y - 13, y2 = n->y + 5;
                    for (SvArea_Node *d : sketches) {
                        const bool apart = x2 < d->x || x1 > d->x2 || y2 < d->y || y1 > d->y2;
                        EXPECT_TRUE(apart) << "control \"" << (n->text ? n->text : "") << "\" (kind " << n->kind
                                           << ") at " << n->x << "," << n->y << " lies on the sketch " << d->x << ","
                                           << d->y << " - " << d->x2 << "," << d->y2;
                    }
                }
            }
    }
    unsetenv("DATA");
    Profile_Page_Reset_State();
}
} // namespace

namespace {
// A load case without any load computes nothing: the results tab says "nicht berechnet" for it
// and for the whole, with no utilisation of 0 % (green in the header) and no governing case to
// show; a case with a load that computed 0 is a result like any other.
TEST_F(Pages, ResultsSayNothingWasComputedWithoutLoads) {
    ASSERT_GE(r->uls_count, 1);
    checks(r, 1, 1, 0);
    r->data.sides = KONSOLE_SIDES_RIGHT;
    for (double &v : r->uls_cases[0].v) v = 0;
    results(r, {0.0}, 0.0);
    build(7);
    EXPECT_NE(text("berechnet"), nullptr) << "the header box";
    EXPECT_NE(text("nicht berechnet"), nullptr) << "the total";
    EXPECT_NE(text("nicht berechnet (keine Lasten)"), nullptr);
    EXPECT_EQ(text("0%"), nullptr);
    EXPECT_EQ(text("ma\xE1geb. Lk"), nullptr);

    r->uls_cases[0].v[0] = 1000.0;  // a load that the checks found nothing to carry of
    build(7);
    EXPECT_EQ(text("nicht berechnet"), nullptr);
    EXPECT_EQ(text("berechnet"), nullptr);
    EXPECT_EQ(text("nicht berechnet (keine Lasten)"), nullptr);
    EXPECT_FALSE(texts("0%").empty());
}

// Every per cent value of the results page (load case rows, detail rows, fatigue rows, the total)
// stands inside its column: right of the column's separator line with a gap, its bar after it,
// and the next column's line beyond the bar; no text is crossed by a line. Three-digit and larger
// values too, on both sides with every check switched on.
TEST_F(Pages, ResultsValuesStandInsideTheirColumnsClearOfTheLines) {
    checks(r, 1, 1, 1);
    r->data.sides = KONSOLE_SIDES_BOTH;
    const int black = Screen_Colours.black;
    for (double u : {0.05, 0.63, 1.0, 1.02, 9.99, 99.99}) {
        SCOPED_TRACE(u);
        results(r, {u, u}, u);
        for (int i = 0; i < 2; ++i) {
            Konsole_Result_Row &v = r->result_rows[i];
            for (Konsole_Side_Result &s : v.side)
                s.u_j = s.u_j_column = s.u_j_bracket = s.u_j_bending = s.u_j_shear = s.u_j_welds = s.u_j_stiffeners =
                    s.u_l = s.u_l_web_root = s.u_l_buckling = s.u_l_interaction = s.u_l_ribs = u;
            v.u_j = v.u_l = v.u = u;
        }
        for (int k = 0; k < 2; ++k) r->fatigue_conn[k] = r->fatigue_profile[k] = r->fatigue_max[k] = u;
        build(7);
        // the separators: short black vertical lines below the header; their places, one a column
        std::vector<SvArea_Node *> lines;
        std::vector<int> columns;
        for (SvArea_Node *n : nodes(2))
            if (n->x == n->x2 && n->colour == black && n->y > 60) {
                lines.push_back(n);
                if (std::find(columns.begin(), columns.end(), n->x) == columns.end()) columns.push_back(n->x);
            }
        std::sort(columns.begin(), columns.end());
        ASSERT_EQ(columns.size(), 3u) << "a separator line out of its column";
        int values = 0;
        for (SvArea_Node *n : nodes(NODE_TEXT)) {
            const std::string t = n->text;
            if (n->y <= 60 || t.empty() || t.back() != '%') continue;
            ++values;
            // bold text is drawn once more a pixel to the right
            const int at = right_edge(n), right = at + (n->x2 == 1 ? 1 : 0);
            std::size_t j = 0;
            while (j + 1 < columns.size() && columns[j + 1] < right) ++j;
            EXPECT_GE(n->x, columns[j] + 3)
                << "\"" << t << "\" at " << n->x << ", " << n->y << " on or left of the line at " << columns[j];
            // the value's bar starts 8 pixels right of the value's right-aligned place, its frame a
            // pixel before; the next line lies beyond the bar's end
            EXPECT_LE(right, at + 5) << "\"" << t << "\" on its bar";
            if (j + 1 < columns.size()) {
                EXPECT_GT(columns[j + 1], at + 8 + 101 + 2) << "\"" << t << "\": the next line crosses its bar";
            }
        }
        EXPECT_GE(values, 20);
        // no text of the page crossed by a line
        for (SvArea_Node *l : lines)
            for (SvArea_Node *n : nodes(NODE_TEXT)) {
                if (!n->text || !*n->text) continue;
                const int right = right_edge(n) + (n->x2 == 1 ? 1 : 0);
                const bool across = n->x <= l->x + 1 && l->x - 1 <= right;
                const bool beside = n->y - 12 <= std::max(l->y, l->y2) && std::min(l->y, l->y2) <= n->y + 3;
                EXPECT_FALSE(across && beside)
                    << "\"" << n->text << "\" at " << n->x << ", " << n->y << " crossed by the line at " << l->x;
            }
    }
}
}  // namespace

namespace {
// K010 of the test fixtures with a fourth bolt row on its left end plate, 25 mm above the plate's
// lower edge (e_1 < 1.2 d_0): the data check refuses the left side, whose checks are not computed.
// Its row of every load case says so in a word (never blank, never a value), and a load case that
// has only this side, or whose other side alone would pass, shows no utilisation as if it passed.
TEST_F(Pages, ResultsSayASideWithRefusedInputWasNotComputed) {
    test_support::Shipped_Catalogue catalogue;  // the sections the calculation looks up
    std::ifstream in(std::string(BRACKET_SOURCE_DIR) + "/tests/bracket/fixtures/K010_01.INP", std::ios::binary);
    std::stringstream input;
    input << in.rdbuf();
    Konsole_Free_Record(r);
    Konsole_Init_Record(r);
    ASSERT_EQ(read_into(input.str(), r), 0);
    Konsole_Side_Record &left = r->data.side[1];
    ASSERT_EQ(left.conn_type, KONSOLE_BOLTED);
    ASSERT_EQ(left.rows, 3);
    left.rows = 4;
    left.spacing[2] = left.end_plate.l - left.e_o - left.spacing[0] - left.spacing[1] - 25.0;
    ASSERT_NE(Konsole_Side_Input_Error(&r->data, 1, nullptr, 0), 0);
    const int was_quiet = Rec_Quiet_Mode;
    Rec_Quiet_Mode = 1;
    for (int sides : {KONSOLE_SIDES_BOTH, KONSOLE_SIDES_LEFT}) {
        SCOPED_TRACE(sides == KONSOLE_SIDES_BOTH ? "both sides" : "the left side alone");
        r->data.sides = sides;
        Tab_Load_Page_State(r);
        Konsole_Calculate_And_Report(r, nullptr);
        ASSERT_GE(r->result_count, 2);
        build(7);
        const std::vector<SvArea_Node *> said = texts("nicht berechnet (Eingabefehler)");
        ASSERT_EQ(said.size(), std::size_t(r->result_count)) << "one per load case";
        std::vector<SvArea_Node *> side_rows = texts("Anschluss links");
        for (SvArea_Node *n : said) {
            EXPECT_EQ(n->colour, Screen_Colours.red);
            if (sides == KONSOLE_SIDES_BOTH) {
                EXPECT_TRUE(
                    std::any_of(side_rows.begin(), side_rows.end(), [&](SvArea_Node *h) { return h->y == n->y; }))
                    << "beside the side's name, at " << n->y;
            }
            for (SvArea_Node *t : nodes(NODE_TEXT))
                if (t->y == n->y && t != n) { EXPECT_EQ(std::strchr(t->text, '%'), nullptr) << t->text; }
        }
        // the reasons name the refused input, and no error of a calculation on that side
        EXPECT_NE(text("Anschluss links: Fehler in den Eingabedaten"), nullptr);
        for (SvArea_Node *t : nodes(NODE_TEXT)) {
            const std::string line = t->text;
            EXPECT_FALSE(line.rfind("Lastkombination", 0) == 0 && line.find(" - ") != std::string::npos &&
                         (sides == KONSOLE_SIDES_LEFT || line.find("Anschluss links") != std::string::npos))
                << line;
        }
        // no case passes on the right side's values alone, nor on the zeros of a side not computed
        for (int i = 0; i < r->result_count; ++i) EXPECT_LT(r->result_rows[i].u, -0.1) << i + 1;
        if (sides == KONSOLE_SIDES_LEFT) {
            for (SvArea_Node *t : nodes(NODE_TEXT)) { EXPECT_EQ(std::strchr(t->text, '%'), nullptr) << t->text; }
        }
    }
    Rec_Quiet_Mode = was_quiet;
}
}  // namespace

}  // namespace BRACKET_TEST_FILE_ID
