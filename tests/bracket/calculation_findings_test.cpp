// What a calculation of a named design says, and where (the designs in fixtures/designs): the data
// check's findings kept once in the record, the one message box of each calculation with the side,
// rule and values of each finding, the reservations of the final result with their side and
// reason, and the results page naming every utilisation above 1 that its list marks red, under a
// header box that none of the page's values exceeds.
#include "main_test_util.h"

#include "bracket_record.h"
#include "bracket_record_file.h"
#include "konsole_failures.h"
#include "konsole_findings.h"
#include "konsole_report.h"
#include "plat_headless.h"
#include "plat_script.h"
#include "rec_version.h"
#include "shipped_catalogue.h"

#include <algorithm>
#include <functional>
#include <cstdlib>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

using namespace main_test;

namespace {

const char *const kPosition = "Position\n12\nKonsole Achse B\n";

// A design of the fixtures in folders of its own, as the run script installs them.
struct Design_Folders {
    Shipped_Example e;
    std::string name;
    explicit Design_Folders(const char *design)
        : e(shipped_example((std::string("findings_") + design).c_str())), name(design) {
        write_file(e.dir + "/" + name + "_01.INP",
                   read_file(std::string(BRACKET_SOURCE_DIR) + "/tests/bracket/fixtures/designs/" + name + "_01.INP"));
        write_file(e.dir + "/" + name + "_01.TXT", kPosition);
    }
    ~Design_Folders() {
        fs::remove_all(e.dir);
        fs::remove_all(e.data);
        fs::remove_all(e.exec);
    }
    Design_Folders(const Design_Folders &) = delete;
    Design_Folders &operator=(const Design_Folders &) = delete;
    std::string id() const { return e.dir + "/" + name; }
};

// The design's list as the batch run writes it, as plain lines.
std::vector<std::string> batch_list(const Design_Folders &f) {
    Nad_Test_Reset();
    const Run_Result r = run_main({f.id(), "0", "1", "12", "-refresh"}, f.e.exec.c_str(), nullptr, f.e.data.c_str());
    Rec_Quiet_Mode = 0;
    EXPECT_EQ(r.status, 1) << r.err;
    std::vector<std::string> lines;
    std::istringstream in(read_file(f.id() + "_01.OLI"));
    for (std::string l; std::getline(in, l);)
        lines.push_back(Konsole_Plain_List_Text(l) + (l.find("!!") != std::string::npos ? " !!" : ""));
    fs::remove(f.id() + "_01.OLI");
    return lines;
}

// The calculation's box: each of its lines names a side.
bool calculation_box(const plat::headless::Box_Record &b) {
    return b.call == "Draw_Message" && !b.lines.empty() &&
           std::all_of(b.lines.begin(), b.lines.end(), [](const std::string &l) { return l.rfind("Anschluss ", 0) == 0; });
}

// What one interactive run shows: the calculations' message boxes (the list viewer's left out)
// and the results page as it was drawn last.
struct Shown {
    std::vector<plat::headless::Box_Record> boxes;
    std::vector<plat::Drawn_Text> page;
};

Shown interactive(const Design_Folders &f, const std::vector<std::pair<int, int>> &clicks, int answer) {
    Nad_Test_Reset();
    plat::headless::begin_test(0);  // every box answered with OK
    script_run(clicks, answer);
    plat::clear_texts_drawn();
    const Run_Result r = run_main({f.id(), "0", "1", "12"}, f.e.exec.c_str(), nullptr, f.e.data.c_str());
    EXPECT_EQ(r.status, answer == END_SAVE ? 1 : 0) << r.err;
    EXPECT_EQ(plat::script_pending(), 0u);
    Shown s;
    for (const plat::headless::Box_Record &b : plat::headless::boxes())
        if (calculation_box(b)) s.boxes.push_back(b);
    s.page = last_results_page_texts();
    plat::headless::end_test();
    return s;
}

bool page_has(const Shown &s, const std::string &part) {
    return std::any_of(s.page.begin(), s.page.end(),
                       [&](const plat::Drawn_Text &t) { return t.text.find(part) != std::string::npos; });
}

// The utilisations above 1 of the side chapters' red lines ("... = 1.151  >  1 ... !!"), from the
// first "Nachweise" heading to the final result.
std::set<std::string> red_utilisations(const std::vector<std::string> &list) {
    std::set<std::string> found;
    const std::regex above_one(R"(= (\d+\.\d{3}) +> +1\b)");
    const std::regex checks(R"(^\d+\. Nachweise)"), final_result(R"(^\d+\. Endergebnis$)");
    bool in_checks = false;
    for (const std::string &l : list) {
        if (std::regex_search(l, checks)) in_checks = true;
        if (in_checks && std::regex_search(l, final_result)) break;
        if (!in_checks || l.find("!!") == std::string::npos || l.rfind("Maximale Ausnutzung", 0) == 0) continue;
        for (std::sregex_iterator m(l.begin(), l.end(), above_one), end; m != end; ++m) found.insert((*m)[1]);
    }
    return found;
}

// The header box's percentage (drawn above the load cases) and the largest percentage below it.
void percentages(const Shown &s, int &header, int &largest) {
    header = largest = -1;
    for (const plat::Drawn_Text &t : s.page) {
        if (t.text.empty() || t.text.back() != '%') continue;
        const int v = std::atoi(t.text.c_str());
        if (t.y < 120)
            header = v;
        else
            largest = std::max(largest, v);
    }
}

struct Expected {
    const char *design;
    std::vector<std::string> box;       // the lines of the one calculation box; empty: no box
    std::vector<std::string> list_has;  // lines (parts) of the final result and the list
    std::vector<std::string> list_hasnt;
    std::vector<std::string> page_has;  // texts of the results page (parts)
    std::vector<std::string> page_hasnt;
    int header;  // the header box's percentage
};

}  // namespace

// The five designs, each as the standard gives it: R3's second row 117 mm below the flange puts
// the extension's row outside the T-stub model, and the connection computes it as an L-stub with
// halved resistances, which the method covers: no reservation of the method's validity, no box.
// R17 (no column stiffeners, H -350 kN) is refused by EN 1993-1-8 4.10(3), the rule named in its
// box, and component 3 fails at
// U = 1.488, which the page names under a header of 149 %. R10's ribs take the partial transfer
// (a route: U_R = 1.343 at full transfer) and the web fails at it (σ_v = 408.6 > 355.0,
// U = 1.151): that on the page, with no empty index and nothing above its 115 %; the bolts'
// distance to the top flange weld (Δe_fl,o = -2.1 mm) is said once, with its side. R06's ten
// failing utilisations all stand on its page. KN's box names both sides: the right connection
// refused by EN 1993-1-8 4.10(6) (a refusal, no "Fehler"), the left bolts' distances to the
// flange welds with both values; one box per calculation.
TEST(CalculationFindings, WhatEachDesignSaysAndWhere) {
    const std::vector<Expected> designs = {
        {"R3",
         {},
         {"Berechnung als L-Stummel", "F_T,1-3,Rd werden halbiert", "Nachweis erbracht"},
         {"G\x81ltigkeit des Verfahrens"},
         {},
         {"G\x81ltigkeit", "Tragf\x84higkeit nicht gew\x84hrleistet (s. Druckliste)"},
         62},
        {"R17",
         {"Anschluss rechts - Anschluss an die St\x81tze (GZT): St\x81tzenflansch ohne Steifen: b_eff < "
          "(f_yp/f_up)*b_p, der Anschluss ist auszusteifen (EN 1993-1-8, 4.10(3))"},
         {"max U = 1.488 > 1 nicht ok", "Tragf\x84higkeit nicht gew\x84hrleistet"},
         {"Nachweis erbracht"},
         {"F_Ed = 501.8 kN > F_Rd = 337.2 kN \x88 U = 1.488 > 1", "(EN 1993-1-8, 4.10(3))"},
         {"XXXXXX"},
         149},
        {"R10",
         {"Anschluss rechts - Datencheck: Schraubenabst\x84nde zu den Schwei\xE1n\x84hten \x81"
          "berpr\x81"
          "fen "
          "(\xA3"
          "e_fl,o = -2.1 mm \xF3 0)"},
         {"max U = 1.151 > 1 nicht ok", "Datencheck: Schraubenabst\x84nde zu den Schwei\xE1n\x84hten"},
         {"Nachweis erbracht"},
         {"\xCC_v = 408.6 N/mm\xFD > \xCC_Rd = 355.0 N/mm\xFD \x88 U = 1.151 > 1"},
         {"U_ =", "134%"},
         115},
        {"R06",
         {"Anschluss rechts - Anschluss an die St\x81tze (GZT): nicht nachgewiesen (Fehler bei der Berechnung von "
          "Tr\x84gerflansch und -steg mit Druckbeanspruchung)"},
         {"max U = 3.150 > 1 nicht ok"},
         {"Nachweis erbracht"},
         {"V_Ed/V_pl,Rd = 1.540 > 1", "U = 3.150 > 1", "U_\xCC = 2.239 > 1"},
         {"weitere in der Druckliste"},
         315},
        {"KN",
         {"Anschluss rechts - Anschluss an die St\x81tze (GZT): St\x81tzenflansch ohne Steifen: N\x84hte F_Ed/F_Rd > 1, "
          "der Anschluss ist auszusteifen (EN 1993-1-8, 4.10(6))",
          "Anschluss links - Datencheck: Schraubenabst\x84nde zu den Schwei\xE1n\x84hten \x81"
          "berpr\x81"
          "fen "
          "(\xA3"
          "e_fl,o = -1.3 mm \xF3 0, \xA3"
          "e_fl,u = -1.3 mm \xF3 0)"},
         {"max U = 5.549 > 1 nicht ok", "Datencheck links: Schraubenabst\x84nde zu den Schwei\xE1n\x84hten"},
         {"Nachweis erbracht"},
         {"F_Ed/F_Rd = 1.374 > 1", "Lastkombination 1, Anschluss links:"},
         {},
         555},
    };
    for (const Expected &x : designs) {
        SCOPED_TRACE(x.design);
        const Design_Folders f(x.design);
        const std::vector<std::string> list = batch_list(f);
        std::string text;
        for (const std::string &l : list) text += l + "\n";
        for (const std::string &p : x.list_has) EXPECT_NE(text.find(p), std::string::npos) << p;
        for (const std::string &p : x.list_hasnt) EXPECT_EQ(text.find(p), std::string::npos) << p;

        // "Ergebnisse": one box with what the calculation found, then the page
        const Shown s = interactive(f, {{tab_x(7), 30}}, END_QUIT);
        if (x.box.empty()) {
            EXPECT_TRUE(s.boxes.empty()) << (s.boxes.empty() ? "" : s.boxes[0].lines[0]);
        } else {
            ASSERT_EQ(s.boxes.size(), 1u) << "one box per calculation";
            EXPECT_EQ(s.boxes[0].lines, x.box);
        }
        for (const std::string &p : x.page_has) EXPECT_TRUE(page_has(s, p)) << p;
        for (const std::string &p : x.page_hasnt) EXPECT_FALSE(page_has(s, p)) << p;
        // every utilisation above 1 the list marks red stands on the page
        const std::set<std::string> reds = red_utilisations(list);
        EXPECT_EQ(reds.empty(), x.header <= 100);
        for (const std::string &u : reds) EXPECT_TRUE(page_has(s, "= " + u + " >")) << u;
        int header = 0, largest = 0;
        percentages(s, header, largest);
        EXPECT_EQ(header, x.header);
        EXPECT_GE(header, largest) << "no value of the page stands above its maximum";
    }
}

// "Ergebnisse", "Bild" and saving each calculate once and show KN's findings in one box, never a
// box of a lower check ("Schraubenabstände zu den Schweißnähten überprüfen !" without side and
// value, "Fehler bei Berechnung der Grundkomponente(n) 4").
TEST(CalculationFindings, OneBoxPerCalculation) {
    const Design_Folders f("KN");
    const struct {
        const char *what;
        std::vector<std::pair<int, int>> clicks;
        int answer;
    } actions[] = {
        {"Ergebnisse", {{tab_x(7), 30}}, END_QUIT},
        {"Bild", {{bar_item_x(kPreview), 20}}, END_QUIT},
        {"speichern und beenden", {}, END_SAVE},
    };
    for (const auto &a : actions) {
        SCOPED_TRACE(a.what);
        Nad_Test_Reset();
        plat::headless::begin_test(0);
        script_run(a.clicks, a.answer);
        const Run_Result r = run_main({f.id(), "0", "1", "12"}, f.e.exec.c_str(), nullptr, f.e.data.c_str());
        EXPECT_EQ(r.status, a.answer == END_SAVE ? 1 : 0) << r.err;
        int calculation = 0;
        for (const plat::headless::Box_Record &b : plat::headless::boxes()) {
            if (!b.lines.empty() && b.lines[0].rfind("OLIVIEW ", 0) == 0) continue;  // the list shown
            EXPECT_TRUE(calculation_box(b)) << "a box whose lines do not all name their side: " << b.lines[0];
            ++calculation;
            for (const std::string &l : b.lines) EXPECT_EQ(l.find("Fehler bei Berechnung"), std::string::npos) << l;
        }
        EXPECT_EQ(calculation, 1) << plat::headless::log_text();
        plat::headless::end_test();
    }
}

// The data check runs once per side and calculation: the record keeps its findings, and what the
// final result, the page and the box say comes from them; a side whose input is refused is kept
// as refused with why, and a second calculation keeps nothing of the first.
TEST(CalculationFindings, TheRecordKeepsTheDataChecksFindings) {
    const Design_Folders f("KN");
    auto rec = std::make_unique<Konsole_Record>();
    Konsole_Init_Record(rec.get());
    {
        test_support::Shipped_Catalogue catalogue;
        const std::string text = read_file(f.id() + "_01.INP");
        FILE *in = fmemopen(const_cast<char *>(text.data()), text.size(), "r");
        ASSERT_EQ(Konsole_Read_Record(in, rec.get()), 0);
        std::fclose(in);
        Konsole_Check_Input(rec.get());
    }
    EXPECT_EQ(rec->findings.refused[0], 0);
    EXPECT_EQ(rec->findings.refused[1], 0);
    const std::vector<std::string> left = Konsole_Side_Findings(rec.get(), 1, KONSOLE_FINDING_CHECK);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_NE(left[0].find("e_fl,o = -1.3 mm"), std::string::npos) << left[0];
    EXPECT_TRUE(Konsole_Side_Findings(rec.get(), 0, KONSOLE_FINDING_CHECK).empty());

    // the left bolts' rows pushed off the plate: the side is refused, with why, the right one not
    rec->data.side[1].e_o = 400;
    Konsole_Check_Input(rec.get());
    EXPECT_EQ(rec->findings.refused[1], 1);
    EXPECT_EQ(rec->findings.refused[0], 0);
    EXPECT_FALSE(Konsole_Side_Findings(rec.get(), 1, KONSOLE_FINDING_ERROR).empty());
    EXPECT_TRUE(Konsole_Side_Findings(rec.get(), 1, KONSOLE_FINDING_CHECK).empty());
    Konsole_Free_Record(rec.get());
}

// The boxes the lower checks bring during a calculation go into its one box once, with their side:
// a box of a rule that a finding says with its values, and a box of components that could not be
// computed (the check's line names them), are left out; what another box says stands after the
// side's findings, its lines in one.
TEST(CalculationFindings, TheLowerChecksBoxesOnceWithTheirSide) {
    auto rec = std::make_unique<Konsole_Record>();
    Konsole_Init_Record(rec.get());
    rec->data.sides = KONSOLE_SIDES_BOTH;
    Konsole_Finding &f = rec->findings.found[rec->findings.count++];
    f.side = 1;
    f.kind = KONSOLE_FINDING_CHECK;
    std::snprintf(f.text, sizeof f.text, "%s", "Schraubenabst\x84nde zu den Schwei\xE1n\x84hten \x81" "berpr\x81" "fen (e = -1.3 mm)");
    Konsole_Set_Outcome(rec.get(), 0, KONSOLE_CHECK_CONNECTION, KONSOLE_OUTCOME_NOT_DONE, 0.0,
                        "Fehler bei der Berechnung der Grundkomponente(n) 4");
    const std::vector<Konsole_Gathered_Box> gathered = {
        {1, {"Schraubenabst\x84nde zu den Schwei\xE1n\x84hten \x81" "berpr\x81" "fen !"}},
        {0, {"Fehler bei Berechnung der Grundkomponente(n) 4:", "Gk 4: St\x81tzenflansch mit Biegung"}},
        {0, {"Schraubenabst\x84nde am Stirnblech \x81" "berpr\x81" "fen !", "Erm\x81" "dung, vertikal: p1 = 60.0 mm"}},
        {0, {"Schraubenabst\x84nde am Stirnblech \x81" "berpr\x81" "fen !", "Erm\x81" "dung, vertikal: p1 = 60.0 mm"}},
    };
    const std::vector<std::string> expected = {
        "Anschluss rechts - Schraubenabst\x84nde am Stirnblech \x81" "berpr\x81" "fen: Erm\x81" "dung, vertikal: p1 = 60.0 mm",
        "Anschluss rechts - Anschluss an die St\x81tze (GZT): nicht nachgewiesen (Fehler bei der Berechnung von "
        "St\x81tzenflansch mit Biegung)",
        "Anschluss links - Datencheck: Schraubenabst\x84nde zu den Schwei\xE1n\x84hten \x81" "berpr\x81" "fen (e = -1.3 mm)",
    };
    EXPECT_EQ(Konsole_Calculation_Box_Lines(rec.get(), gathered), expected);
    Konsole_Free_Record(rec.get());
}

namespace {

// The final result's lines of a list: from its last "Endergebnis" heading to the next heading.
std::string final_result(const std::vector<std::string> &list) {
    const std::regex final_heading(R"(^\d+(\.\d+)*\. Endergebnis$)"), heading(R"(^\d+(\.\d+)*\. )");
    std::size_t from = list.size();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (std::regex_search(list[i], final_heading)) from = i + 1;
    std::string text;
    for (std::size_t i = from; i < list.size() && !std::regex_search(list[i], heading); ++i)
        if (!list[i].empty()) text += list[i] + "\n";
    return text;
}

// The design's input read, changed and written back in its folder.
void change_design(const Design_Folders &f, const std::function<void(Konsole_Record &)> &change) {
    auto rec = std::make_unique<Konsole_Record>();
    Konsole_Init_Record(rec.get());
    {
        test_support::Shipped_Catalogue catalogue;
        const std::string text = read_file(f.id() + "_01.INP");
        FILE *in = fmemopen(const_cast<char *>(text.data()), text.size(), "r");
        ASSERT_EQ(Konsole_Read_Record(in, rec.get()), 0);
        std::fclose(in);
    }
    change(*rec);
    FILE *out = std::fopen((f.id() + "_01.INP").c_str(), "w");
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(Konsole_Write_Record(out, rec.get()), 0);
    std::fclose(out);
    Konsole_Free_Record(rec.get());
}

}  // namespace

// Each kind of finding stands as a reservation of the verdict with its side and its rule: a value
// the data check asks to look at, the method's validity in doubt for the side's geometry, a
// detailing rule of EN 1993-1-8 the input breaks (the brackets' axes apart, a column stiffener
// thinner than the bracket's flange, a haunch flange thinner than the bracket's, said once though
// the data check and the connection both ask it) or a check breaks (a fillet weld below its
// minimum throat, web plates thinner than the column web); an input the data check refuses fails.
// R3's row outside the T-stub model is a route the method takes, and no reservation. A verdict
// passes with a reservation or fails; no finding leaves it bare.
TEST(CalculationFindings, EachFindingIsAReservationWithItsSideAndRule) {
    const char *const rule = "Konstruktionsregel nach EC 3-1-8";
    struct Case {
        const char *what, *design;
        std::function<void(Konsole_Record &)> change;  // null: the design as it is
        bool passes;
        std::vector<std::string> has, hasnt;  // parts of the final result
    };
    const std::vector<Case> cases = {
        {"R3: the overhang row computed as an L-stub",
         "R3",
         nullptr,
         true,
         {"Nachweis erbracht mit Vorbehalt:"},
         {"G\x81ltigkeit des Verfahrens", rule, "Datencheck"}},
        {"KN: the left bolts' distances to the flange welds",
         "KN",
         nullptr,
         false,
         {"Tragf\x84higkeit nicht gew\x84hrleistet",
          "Datencheck links: Schraubenabst\x84nde zu den Schwei\xE1n\x84hten "
          "\x81"
          "berpr\x81"
          "fen (\xA3"
          "e_fl,o = -1.3 mm"},
         {"Nachweis erbracht", rule}},
        {"R04: the brackets' axes 50 mm apart, both sides",
         "R04",
         nullptr,
         true,
         {"Nachweis erbracht mit Vorbehalt:",
          std::string(rule) + " rechts nicht eingehalten: Die Systemlinien der Tr\x84ger treffen sich nicht in einem "
                              "Punkt (\xA3 = 50.0 mm != 0)",
          std::string(rule) + " links nicht eingehalten: Die Systemlinien der Tr\x84ger treffen sich nicht in einem "
                              "Punkt (\xA3 = 50.0 mm != 0)",
          "Datencheck links: Schraubenabst\x84nde zum St\x81tzensteg \x81"
          "berpr\x81"
          "fen (\xA3"
          "e_wc = -2.5 mm"},
         {"EC 3-Bedingung"}},
        {"R13: the axes 80 mm apart",
         "R13",
         nullptr,
         true,
         {"Nachweis erbracht mit Vorbehalt:", std::string(rule) + " rechts nicht eingehalten: Die Systemlinien",
          std::string(rule) + " links nicht eingehalten: Die Systemlinien"},
         {"EC 3-Bedingung"}},
        {"KN, the left end plate wider than the bracket's flange with the bolts outside it",
         "KN",
         [](Konsole_Record &r) {
             r.data.side[1].end_plate.b = r.data.side[1].bracket.b_o + 2 * r.data.side[1].e_2 + 20;
         },
         false,
         {"Tr\x84ger-St\x81tzenanschluss links: Die G\x81ltigkeit des Verfahrens ist nicht gew\x84hrleistet "
          "(seitlicher Abstand der Schraubenachse zum Rand des Tr\x84gerflanschs e_2 = -10.0 mm < 0)"},
         {"Nachweis erbracht"}},
        {"R04 with its column stiffeners thinner than the right bracket's flange",
         "R04",
         [](Konsole_Record &r) { r.data.stiffener.t = 8; },
         true,
         {std::string(rule) + " rechts nicht eingehalten: Dicke der St\x81tzensteifen t_st = 8.0 mm < "
                              "Tr\x84gerflanschdicke t_f,b = "},
         {std::string(rule) + " links nicht eingehalten: Dicke"}},
        {"R04 with a right web weld below the minimum throat",
         "R04",
         [](Konsole_Record &r) { r.data.side[0].weld_web.a = 2.5; },
         true,
         {std::string(rule) + " rechts nicht eingehalten: ", "Nahtdicke a = 2.5 mm < a_min = 3 mm"},
         {std::string(rule) + " links nicht eingehalten: Nahtdicke"}},
        {"R05 with a haunch flange thinner than the bracket's", "R05",
         [](Konsole_Record &r) { r.data.side[0].t_f_v = 6; }, true,
         {std::string(rule) + " nicht eingehalten: Voutenflanschdicke t_f,v = 6.0 mm < Tr\x84gerflanschdicke t_f,b = "
                              "9.5 mm"},
         {}},
        {"WPP3 with web plates thinner than the column web", "WPP3",
         [](Konsole_Record &r) { r.data.web_plate.t = 5; }, false,
         {std::string(rule) + " nicht eingehalten: Stegblechdicke t_s = 5.0 mm < Stegdicke t_wc = 7.5 mm"}, {}},
        // a side whose input the data check refuses is not computed: no verdict passes it
        {"KN with the left bolt rows pushed off the plate", "KN", [](Konsole_Record &r) { r.data.side[1].e_o = 400; },
         false, {"Fehler in den Eingabedaten"}, {"Nachweis erbracht"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const Design_Folders f(c.design);
        if (c.change) change_design(f, c.change);
        const std::string result = final_result(batch_list(f));
        EXPECT_EQ(result.find("Nachweis erbracht") != std::string::npos, c.passes) << result;
        if (c.passes) {
            EXPECT_NE(result.find("Nachweis erbracht mit Vorbehalt:"), std::string::npos) << result;
        }
        for (const std::string &p : c.has) EXPECT_NE(result.find(p), std::string::npos) << p << "\n" << result;
        for (const std::string &p : c.hasnt) EXPECT_EQ(result.find(p), std::string::npos) << p << "\n" << result;
        // each reservation once
        std::istringstream lines(result);
        std::set<std::string> seen;
        for (std::string l; std::getline(lines, l);) {
            if (l.find("Konstruktionsregel") != std::string::npos) {
                EXPECT_TRUE(seen.insert(l).second) << l;
            }
        }
    }
}

// One calculation runs the data check once for each side it computes, with a list or without:
// each rule the input breaks is found once, and the findings the final result reads are the same
// either way.
TEST(CalculationFindings, TheDataCheckRunsOncePerCalculation) {
    const Design_Folders f("R04");
    auto rec = std::make_unique<Konsole_Record>();
    Konsole_Init_Record(rec.get());
    test_support::Shipped_Catalogue catalogue;
    {
        const std::string text = read_file(f.id() + "_01.INP");
        FILE *in = fmemopen(const_cast<char *>(text.data()), text.size(), "r");
        ASSERT_EQ(Konsole_Read_Record(in, rec.get()), 0);
        std::fclose(in);
    }
    // a rule only the data check asks: the column stiffeners thinner than the right bracket's flange
    rec->data.stiffener.t = 8;
    std::vector<std::string> heard;
    void *before_arg = nullptr;
    const Rec_EC3_Rule_Hearer before = Rec_Hear_EC3_Rules(
        [](void *to, const char *rule) { static_cast<std::vector<std::string> *>(to)->push_back(rule); }, &heard,
        &before_arg);
    const Rec_Quiet_Scope quiet;
    std::vector<std::string> rules[2];
    for (bool with_list : {true, false}) {
        SCOPED_TRACE(with_list ? "with a list" : "without a list");
        heard.clear();
        char *buf = nullptr;
        std::size_t len = 0;
        FILE *list = with_list ? open_memstream(&buf, &len) : nullptr;
        Konsole_Calculate_And_Report(rec.get(), list);
        if (list) std::fclose(list);
        std::free(buf);
        EXPECT_EQ(std::count_if(heard.begin(), heard.end(),
                                [](const std::string &h) { return h.rfind("Dicke der St\x81tzensteifen", 0) == 0; }),
                  1);
        const std::vector<std::string> found = Konsole_Rule_Reservations(rec.get(), 0);
        if (with_list)
            rules[0] = found;
        else
            rules[1] = found;
        EXPECT_NE(rec->reservations[0] & KONSOLE_RESERVATION_EC3_RULES, 0);
    }
    Rec_Hear_EC3_Rules(before, before_arg, nullptr);
    EXPECT_EQ(rules[0], rules[1]);
    EXPECT_EQ(std::count_if(rules[0].begin(), rules[0].end(),
                            [](const std::string &h) { return h.rfind("Dicke der St\x81tzensteifen", 0) == 0; }),
              1);
    Konsole_Free_Record(rec.get());
}

}  // namespace BRACKET_TEST_FILE_ID
