// The calculation and report driver: the chapters the print control asks for, a side without
// loads, the result rows and the summary without a list, and the list of a batch run of the
// example component.
#include "konsole_report.h"

#include "bracket_record_check.h"
#include "konsole_canned_checks.h"
#include "shipped_catalogue.h"
#include "plat_headless.h"
#include "konsole_report_test_util.h"
#include "main_test_util.h"
#include "annex_active.h"
#include "rec_version.h"

#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

using namespace konsole_list_test;

namespace {

// The default data block after the quiet data check, one ULS case with F 150 kN, H 20 kN right.
void loaded_bracket(Record &rec) {
    Konsole_Default_Data_Block(&rec->data);
    Konsole_Data_Check(&rec->data, nullptr, 0, 0);
    rec.uls(1);
    rec.load(0, KLC_F, 150.0);
    rec.load(0, KLC_H, 20.0);
}

std::string report(Record &rec, int *result = nullptr) {
    return capture([&](FILE *f) {
        int rc = Konsole_Calculate_And_Report(rec.r, f);
        if (result) *result = rc;
    });
}

bool has(const std::string &text, const char *utf8) { return text.find(cp(utf8)) != std::string::npos; }

}  // namespace

TEST(KonsoleReport, ChaptersFollowThePrintControl) {
    // the sections of the default record come from the catalogue: the data check passes them
    test_support::Shipped_Catalogue catalogue;
    // the connection calculation's data check and components show their boxes (answered ok)
    plat::headless::begin_test(0);
    struct Case {
        const char *what;
        std::function<void(Oliprops_Record &)> setup;
        std::vector<const char *> present;
        std::vector<const char *> absent;
    };
    const std::vector<Case> cases = {
        {"defaults", [](Oliprops_Record &) {},
         {"Eingabeprotokoll", "╬HParameter der Stütze", "╬HMaterialsicherheitsbeiwerte (GZT)", "Nachweise",
          "Ergebnistabelle (GZT)", "Anschluss an die Stütze (GZT)", "Lasteinleitung in die Konsole (GZT)",
          "Endergebnis", "Vorschriften", "EN 1990, Eurocode 0: Grundlagen der Tragwerksplanung;"},
         {"Ausgewählte Bemessungsparameter", "Ermüdung"}},
        {"neither input parameters nor safety factors: the sketch without the heading",
         [](Oliprops_Record &p) { p.input_parameters = p.safety_factors = 0; },
         {"Nachweise", "Endergebnis"}, {"Eingabeprotokoll", "Parameter der Stütze", "Materialsicherheitsbeiwerte"}},
        {"safety factors only", [](Oliprops_Record &p) { p.input_parameters = 0; },
         {"Eingabeprotokoll", "Materialsicherheitsbeiwerte (GZT)"}, {"Parameter der Stütze", "Konsolbelastung"}},
        {"result mode 4: no final result (the load introduction, which has one of its own, off)",
         [](Oliprops_Record &p) { p.result_detail = 4; },
         {"Anschluss an die Stütze (GZT)"}, {"Ergebnistabelle (GZT)"}},
        {"result mode 1: no result table", [](Oliprops_Record &p) { p.result_detail = 1; },
         {"Anschluss an die Stütze (GZT)", "Endergebnis"}, {"Ergebnistabelle (GZT)"}},
        {"no standards", [](Oliprops_Record &p) { p.rules = 0; }, {"Endergebnis"}, {"Vorschriften", "EN 1990"}},
        {"annex parameters", [](Oliprops_Record &p) { p.annex_parameters = 1; },
         {"Ausgewählte Bemessungsparameter des nationalen Anhangs"}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Record rec;
        loaded_bracket(rec);
        c.setup(rec->print);
        if (rec->print.result_detail == 4) rec->intro_check = 0;
        std::string text = report(rec);
        for (const char *p : c.present) EXPECT_TRUE(has(text, p)) << p;
        for (const char *a : c.absent) EXPECT_FALSE(has(text, a)) << a;
        // the bracket's own final chapter stands at the first level ("@N.", not the connection's
        // "@N.1.1." of its embedded chapter)
        static const std::regex bracket_final("\xCE@[0-9]+\\.(\xCEt| )Endergebnis");
        EXPECT_EQ(std::regex_search(text, bracket_final), rec->print.result_detail != 4);
        EXPECT_EQ(Konsole_Chapter_Level, 1);
    }
}

TEST(KonsoleReport, SideWithoutLoads) {
    // the connection calculation's data check and components show their boxes (answered ok)
    plat::headless::begin_test(0);
    Record rec;
    loaded_bracket(rec);
    rec->data.sides = KONSOLE_SIDES_BOTH;  // the left bracket carries nothing
    std::string text = report(rec);
    std::string none = cp("keine Belastung vorhanden  ê  Nachweise werden nicht geführt ") + Rec_Verdict_Purple_Marks();
    size_t right = text.find(cp("Nachweise rechts")), left = text.find(cp("Nachweise links"));
    ASSERT_NE(right, std::string::npos);
    ASSERT_NE(left, std::string::npos);
    EXPECT_EQ(text.find(none, right), text.find(none, left)) << "only the left side has no loads";
    EXPECT_NE(text.find(none, left), std::string::npos) << text;
    EXPECT_DOUBLE_EQ(rec->conn_max[1], 0.0);
    EXPECT_EQ(rec->conn_error[1], 0);
}

// The main job: a batch run of the example component with the shipped annexes writes the whole
// list, chapter by chapter, in the order of the driver.
TEST(KonsoleReport, ExampleBatchListInOrder) {
    using namespace main_test;
    const Shipped_Example e = shipped_example("report_example");
    const std::string &dir = e.dir, &data = e.data, &exec = e.exec;
    Nad_Test_Reset();
    Run_Result run = run_main({dir + "/K001", "0", "1", "12", "-refresh"}, exec.c_str(), nullptr, data.c_str());
    ASSERT_EQ(run.status, 1) << run.err;
    std::string oli = main_test::read_file(dir + "/K001_01.OLI");
    const std::vector<const char *> in_order = {
        " Konsole  ╬SEC 3-1-8 (12.10), NA: Deutschland\n",
        "Eingabeprotokoll",
        "╬HStahlsorte",
        "╬HParameter der Stütze",
        "Nachweis der Konsole-Stützenverbindung, Grenzzustand der Tragfähigkeit (GZT)",
        "Nachweis der Lasteinleitung, Trägerkreuzung, Grenzzustand der Tragfähigkeit (GZT)",
        "╬HKonsolbelastung und Schnittgrößen im Schnittpunkt der Systemachsen (GZT)",
        "\n4.4 4.6 24.5 24.5 24.5 24.5\n",
        "\n 1      150.00     20.00   GZT 1\n",
        "╬HMaterialsicherheitsbeiwerte (GZT)",
        "Nachweise",
        "Ergebnistabelle (GZT)",
        "Anschluss an die Stütze (GZT)",
        // the connection chapter continues the bracket's numbering below it
        "Biegesteifer Trägeranschluss  ╬S",
        // the governing case again in full: its design values, the sections at the face and the
        // verification of the side
        "Lk 1 (maßgebend)",
        "Bemessungsgrößen",
        "Querschnittstragfähigkeit im Anschnitt",
        "Nachweis der Anschlusstragfähigkeit mit der Komponentenmethode",
        "Lasteinleitung in die Konsole (GZT)",
        // the load introduction of the right side: the rib and web-root utilisations of the case
        "\n 1       150.00    -20.00      2.70    150.00   0.257 ╬u  0.583╬r",
        "Endergebnis",
        "╬HMaximale Ausnutzung [Lk 1]:╬r ╬tmax U = 0.583  <  1  ",
        // the governing case in full: section values, load spread and web bearing
        "Lk 1 (maßgebend)",
        " Querschnittswerte: A = 97.27 cm²,  z╬\\s╬r = 135.0 mm, I╬\\y╬r = 13673.45 cm╬/4╬r",
        " Lasteinzugsbreite durch den Träger s╬\\s╬r' = 2╬/.╬rt╬\\f╬r + t╬\\w╬r + 1.172╬/.╬rr = 62.1 mm\n",
        " Lasteinzugslänge durch den Lastträger s╬\\s╬r = 2╬/.╬rt╬\\f╬r + t╬\\w╬r + 1.172╬/.╬rr = 36.7 mm\n",
        " Zur Info: Lagerpressung F╬\\z,Ed,GZT╬r/(s╬\\s╬r╬/.╬rs╬\\s╬r') = 65.87 N/mm²\n",
        "Stegpressung (GZT)",
        "╬_Gesamt╬r: Ausnutzung der Rippen  U╬\\R╬r = 0.257  <  1  ",
        " reduzierte Querbelastung F╬\\z,Ed╬r = 30.0 kN\n",
        " Schubspannung im Steg Í╬\\xz,Ed╬r = V╬\\z,Ed╬r/A╬\\w╬r,  A╬\\w╬r = h╬\\w╬r╬/.╬rt╬\\w╬r = 19.52 cm²\n",
        " Ausnutzung am Steganschnitt  max U╬\\╠╬r = 0.583  <  1  ",
        " Maximale Ausnutzung: max U = 0.583  <  1  ",
        // the example passes: the web root of its load introduction governs
        "╬HMaximale Ausnutzung:╬r ╬tmax U = 0.583  <  1",
        "╬SLasteinleitung in die Konsole",
        "Nachweis erbracht",
        "Vorschriften",
        "EN 1990, Eurocode 0: Grundlagen der Tragwerksplanung;",
        "EN 1993-1-8/NA, Nationaler Anhang zur EN 1993-1-8, Ausgabe November 2020",
    };
    size_t at = 0;
    for (const char *p : in_order) {
        size_t found = oli.find(cp(p), at);
        ASSERT_NE(found, std::string::npos) << "missing or out of order: " << p;
        at = found;
    }
    Rec_Quiet_Mode = 0;
}

namespace {

std::string result_table(Record &rec, int side) {
    return capture([&](FILE *f) { Konsole_Print_Result_Table(rec.r, side, f); });
}

// Row i of side s: U_j, U_j,c, U_j,sigma and U_l.
void joint_row(Record &rec, int i, int s, double uj, double ujc, double ujs, double ul) {
    Konsole_Side_Result &v = rec.r->result_rows[i].side[s];
    v.u_j = uj, v.u_j_column = ujc, v.u_j_bending = ujs, v.u_l = ul;
}

}  // namespace

TEST(KonsoleResultTable, ColumnsBoundariesAndMarks) {
    Record rec;
    rec.uls(2);
    joint_row(rec, 0, 0, 0.5, 0.3, 0.4, 0.6);
    joint_row(rec, 1, 0, 1.2, 0.4, 1.2, 0.8);
    std::string text = result_table(rec, 0);
    const std::string end = Rec_Markup_Colour_End();
    EXPECT_NE(text.find("\n1 1 -1 -1 7\n4.4 4.6 20.4 20.6 36.5 36.5 44.5\n"), std::string::npos) << text;
    EXPECT_NE(text.find(cp(" Lk      U╬\\j╬r      U╬\\l╬r      U╬\\j,c╬r    U╬\\j,╠╬r   U    \n"
                           " --      ---     ---     ---     ---     --- \n")),
              std::string::npos)
        << text;
    // case 1 plain at 0.600, case 2 red and starred: it is the governing 1.2
    EXPECT_NE(text.find(" 1   "), std::string::npos);
    EXPECT_NE(text.find("  0.600 " + end + "\n"), std::string::npos) << text;
    EXPECT_NE(text.find(std::string(Rec_Markup_Red()) + "  1.200" + cp("╬H*╬r") + end + "\n"), std::string::npos) << text;
    EXPECT_NE(text.find(cp("U╬\\j╬r: res. Ausnutzung aus Träger-Stütze-Anschluss;  U╬\\l╬r: res. Ausnutzung aus "
                           "Lasteinleitung;  U╬\\j,c╬r: Querschnittsausnutzung Stütze\n"
                           " U╬\\j,╠╬r: Ausnutzung aus Biegung;  U: Ausnutzung der Verbindung\n"
                           " ╬H*╬r) maximale Ausnutzung\n")),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("Ausnutzungen"), std::string::npos);
    EXPECT_EQ(text.find("je Anschlussseite"), std::string::npos);
}

TEST(KonsoleResultTable, SingleDetailColumnDroppedAfterTheBoundaries) {
    Record rec;
    rec.uls(2);
    joint_row(rec, 0, 0, 0.5, 0.3, 0.0, 0.0);
    joint_row(rec, 1, 0, 0.7, 0.2, 0.0, 0.0);
    std::string text = result_table(rec, 0);
    // the boundaries still count U_j,c, which the table then leaves out
    EXPECT_NE(text.find("\n4.4 4.6 12.4 12.6 20.5 20.5 28.5\n"), std::string::npos) << text;
    EXPECT_EQ(text.find(cp("U╬\\j,c")), std::string::npos) << text;
    EXPECT_NE(text.find(std::string(Rec_Markup_Blue()) + "  0.700" + cp("╬H*╬r")), std::string::npos) << text;
}

TEST(KonsoleResultTable, BothSidesManyCasesAndErrors) {
    Record rec;
    rec->data.sides = KONSOLE_SIDES_BOTH;
    rec.uls(21);
    for (int i = 0; i < 21; ++i) joint_row(rec, i, 1, 0.1 + 0.01 * i, 0.0, 0.0, 0.0);
    joint_row(rec, 3, 1, 1.3, 0.0, 0.0, 0.0);
    joint_row(rec, 4, 1, 1.2, 0.0, 0.0, 0.0);
    std::string text = result_table(rec, 1);
    EXPECT_NE(text.find("\n1 1 -1 -1 7 0 0 0 0 0 0 0 2\n4.4 4.6 12.4 12.6 12.5 12.5 20.5\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Ausnutzungen je Anschlussseite"), std::string::npos);
    EXPECT_NE(text.find(std::string(Rec_Markup_Red()) + "  1.300" + cp("╬H*╬r")), std::string::npos) << text;
    EXPECT_NE(text.find(std::string(Rec_Markup_Red()) + "  1.200" + cp("╬H!╬r")), std::string::npos) << text;
    EXPECT_NE(text.find(cp("U: Ausnutzung je Anschlussseite\n ╬H*╬r) maximale Ausnutzung je Anschlussseite\n")),
              std::string::npos)
        << text;

    // an error in a row: the row says "Fehler" in its U_j and in its U, and the largest value the
    // other cases computed stays governing
    joint_row(rec, 0, 1, -1.0, 0.0, 0.0, 0.0);
    text = result_table(rec, 1);
    EXPECT_NE(text.find(std::string(Rec_Markup_Red()) + "  1.300" + cp("╬H*╬r")), std::string::npos) << text;
    size_t row = text.find("\n 1   ");
    ASSERT_NE(row, std::string::npos);
    std::string line = text.substr(row + 1, text.find('\n', row + 1) - row - 1);
    const size_t first = line.find("Fehler");
    ASSERT_NE(first, std::string::npos) << line;
    EXPECT_NE(line.find("Fehler", first + 1), std::string::npos) << line;
    EXPECT_EQ(line.find("  ---   "), std::string::npos) << line;

    // a connection not verified whose checks computed values: its U_j and the case's U are the
    // largest of them, red and marked, above the load introduction's smaller value; it never
    // governs the table
    Konsole_Side_Result &v = rec.r->result_rows[0].side[1];
    v.u_j_computed = 1.488;
    v.u_l = 0.688;
    text = result_table(rec, 1);
    row = text.find("\n 1   ");
    ASSERT_NE(row, std::string::npos);
    line = text.substr(row + 1, text.find('\n', row + 1) - row - 1);
    const std::string marked = std::string(Rec_Markup_Red()) + "  1.488" + cp("╬H!╬r");
    const size_t at = line.find(marked);
    ASSERT_NE(at, std::string::npos) << line;
    EXPECT_NE(line.find(marked, at + 1), std::string::npos) << line;
    EXPECT_EQ(line.find("Fehler"), std::string::npos) << line;
    EXPECT_EQ(line.find("0.688!"), std::string::npos) << line;
    EXPECT_NE(text.find(std::string(Rec_Markup_Red()) + "  1.300" + cp("╬H*╬r")), std::string::npos) << text;
}

namespace {

// Both sides loaded in n ULS cases, F 100 kN on each bracket.
void two_sided(Record &rec, int n) {
    loaded_bracket(rec);
    rec->data.sides = KONSOLE_SIDES_BOTH;
    rec.uls(n);
    for (int i = 0; i < n; ++i) {
        rec.load(i, KLC_F, 100.0);
        rec.load(i, KLC_SIDE + KLC_F, 100.0);
    }
}

}  // namespace

TEST(KonsoleReport, TableModeRunsTheUlsChecksTwice) {
    // the sections of the default record come from the catalogue: the data check passes them
    test_support::Shipped_Catalogue catalogue;
    using konsole_test::CANNED_CONNECTION;
    using konsole_test::CANNED_DETAILS;
    for (int mode : {3, 1}) {
        SCOPED_TRACE(mode);
        Record rec;
        two_sided(rec, 2);
        rec->print.result_detail = mode;
        konsole_test::Konsole_Canned_Checks canned;
        report(rec);
        // The right side's first check runs the left side quietly before it, for the left
        // bracket's share of the column web panel; the right side's own silent run follows in
        // table mode, its run with the list after it.
        for (int side = 0; side < 2; ++side) {
            EXPECT_EQ(canned.count(CANNED_CONNECTION, side, false), (mode == 3 ? 1 : 0) + side);
            EXPECT_EQ(canned.count(CANNED_CONNECTION, side, true), 1);
        }
        ASSERT_GE(canned.calls.size(), 2u);
        EXPECT_EQ(canned.calls[0].entry, CANNED_CONNECTION);
        EXPECT_FALSE(canned.calls[0].with_list);
        EXPECT_EQ(canned.calls[1].entry, CANNED_CONNECTION);
        EXPECT_EQ(canned.calls[1].with_list, mode != 3);
    }
    // without a list every check runs once, silently, the fatigue parts too (the left side's
    // connection once more for the panel, before the right side's)
    Record rec;
    two_sided(rec, 1);
    rec->fatigue_check = 1;
    rec.fatigue(2);
    rec->fatigue_cases[0].v[KLC_F] = 5000.0;
    konsole_test::Konsole_Canned_Checks canned;
    EXPECT_EQ(Konsole_Calculate_And_Report(rec.r, nullptr), 0);
    for (const konsole_test::Canned_Call &c : canned.calls) EXPECT_FALSE(c.with_list);
    EXPECT_EQ(canned.count(CANNED_CONNECTION, 0, false), 1);
    EXPECT_EQ(canned.count(CANNED_CONNECTION, 1, false), 2);
    int fatigue_runs = 0;
    for (const konsole_test::Canned_Call &c : canned.calls)
        fatigue_runs += c.entry == CANNED_DETAILS && c.purpose != KONSOLE_RUN_LOAD_INTRODUCTION;
    EXPECT_EQ(fatigue_runs, 4) << "both fatigue parts of each loaded side";
}

TEST(KonsoleReport, ResultTableFromCannedResults) {
    // the sections of the default record come from the catalogue: the data check passes them
    test_support::Shipped_Catalogue catalogue;
    Record rec;
    loaded_bracket(rec);
    rec.uls(2);
    rec.load(0, KLC_F, 100.0);
    rec.load(1, KLC_F, 200.0);
    konsole_test::Konsole_Canned_Checks canned;
    canned.connection(0, 0, 0.5, 0.3, 0.0, 0.4).connection(0, 1, 1.2, 0.4, 0.0, 1.2);
    canned.intro(0, 0, 0.6).intro(0, 1, 0.8);
    int result = -1;
    std::string text = report(rec, &result);
    EXPECT_EQ(result, 0);
    size_t table = text.find("\n1 1 -1 -1 7\n4.4 4.6 20.4 20.6 36.5 36.5 44.5\n");
    ASSERT_NE(table, std::string::npos) << text;
    const std::string end = Rec_Markup_Colour_End();
    EXPECT_NE(text.find("  0.600 " + end + "\n", table), std::string::npos);
    EXPECT_NE(text.find(std::string(Rec_Markup_Red()) + "  1.200" + cp("╬H*╬r") + end + "\n", table), std::string::npos);
    EXPECT_NE(text.find(cp("U╬\\j╬r: res. Ausnutzung aus Träger-Stütze-Anschluss;  U╬\\l╬r: res. Ausnutzung aus "
                           "Lasteinleitung;  U╬\\j,c╬r: Querschnittsausnutzung Stütze\n"
                           " U╬\\j,╠╬r: Ausnutzung aus Biegung;  U: Ausnutzung der Verbindung\n"),
                        table),
              std::string::npos)
        << text;
    // the rows and the summary the table and the final result were made from
    EXPECT_DOUBLE_EQ(rec->result_rows[1].side[0].u_j, 1.2);
    EXPECT_DOUBLE_EQ(rec->result_rows[1].side[0].u_l, 0.8);
    EXPECT_DOUBLE_EQ(rec->conn_max[0], 1.2);
    EXPECT_DOUBLE_EQ(rec->intro_max[0], 0.8);
    EXPECT_DOUBLE_EQ(rec->total_governing, 1.2);
    EXPECT_TRUE(has(text, "max U = 1.200  >  1  "));
    EXPECT_TRUE(has(text, "╬SAnschluss an die Stütze\n"));
    EXPECT_TRUE(has(text, "Tragfähigkeit nicht gewährleistet !!"));
}

TEST(KonsoleReport, FinalResultOverBothSides) {
    // the sections of the default record come from the catalogue: the data check passes them
    test_support::Shipped_Catalogue catalogue;
    Record rec;
    two_sided(rec, 1);
    rec->fatigue_check = 1;
    rec.fatigue(2);
    rec->fatigue_cases[0].v[KLC_SIDE + KLC_F] = 5000.0;  // fatigue loads on the left bracket only
    rec->print.result_detail = 1;
    konsole_test::Konsole_Canned_Checks canned;
    canned.connection(0, 0, 0.9).connection(1, 0, 0.5).fatigue(1, 0, 0.95).fatigue(1, 1, 0.2);
    int result = -1;
    std::string text = report(rec, &result);
    EXPECT_EQ(result, 0);
    EXPECT_DOUBLE_EQ(rec->total_governing, 0.95);
    EXPECT_DOUBLE_EQ(rec->side_max[0], 0.9);
    EXPECT_DOUBLE_EQ(rec->side_max[1], 0.95);
    size_t final_chapter = text.find("Endergebnis");
    ASSERT_NE(final_chapter, std::string::npos);
    EXPECT_NE(text.find(cp("max U = 0.950  <  1  "), final_chapter), std::string::npos) << text;
    EXPECT_NE(text.find(cp("╬SErmüdung der Verbindung / des Profils\n"), final_chapter), std::string::npos);
    EXPECT_NE(text.find(cp("Nachweis erbracht"), final_chapter), std::string::npos);
    EXPECT_TRUE(has(text, "Ermüdung der Verbindung Konsole-Stütze (GZE)"));
    EXPECT_TRUE(has(text, "Ermüdung des Konsolprofils (GZE)"));
    EXPECT_TRUE(has(text, "╬HMaterialsicherheitsbeiwert (GZE)"));
}

TEST(KonsoleReport, FailedCheckWithoutAList) {
    const Rec_Quiet_Scope quiet;  // the record's results are looked at, not the calculation's box
    // the sections of the default record come from the catalogue: the data check passes them
    test_support::Shipped_Catalogue catalogue;
    Record rec;
    loaded_bracket(rec);
    konsole_test::Konsole_Canned_Checks canned;
    canned.connection(0, 0, -1.0).connection_summary(1);
    EXPECT_EQ(Konsole_Calculate_And_Report(rec.r, nullptr), 1);
    ASSERT_EQ(rec->result_count, 1);
    EXPECT_DOUBLE_EQ(rec->result_rows[0].side[0].u_j, -1.0);
    EXPECT_EQ(rec->conn_error[0], 1);
    EXPECT_EQ(rec->total_error, 1);
    EXPECT_EQ(Konsole_Chapter_Level, 1);
}

// What a side's calculation leaves open, in the record for the results page as for the list: the
// notes of a haunched end plate (the flange inclination is not verified) and the distance to the
// column's web root the data check asks to check without refusing the input; a welded bracket
// and a plain end plate leave nothing open.
TEST(KonsoleReport, ReservationsOfTheSidesCalculation) {
    const Rec_Quiet_Scope quiet;  // the record's results are looked at, not the calculation's box
    test_support::Shipped_Catalogue catalogue;
    struct Case {
        const char *what;
        std::function<void(Konsole_Side_Record &)> edit;
        int reservations;
    } cases[] = {
        {"welded", {}, 0},
        {"end plate", [](Konsole_Side_Record &) {}, 0},
        {"end plate with a haunch",
         [](Konsole_Side_Record &s) {
             s.L_k = 400;
             s.alpha_v = 20;
         },
         KONSOLE_RESERVATION_NOTES},
        // M20 HV washers of 37 mm on a 280 mm plate, the HE 280 A column's web 8 mm and its root 24 mm:
        // Δe_wc = (280 - 8 - 37) / 2 - 95.5 - 24 = -2.0 mm
        {"bolts 2 mm too close to the web root", [](Konsole_Side_Record &s) { s.e_2 = 95.5; },
         KONSOLE_RESERVATION_INPUT},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Record rec;
        loaded_bracket(rec);
        rec->fatigue_check = 0;
        if (c.edit) {
            // the end plate the page starts a bolted side with
            rec->data.side[0].conn_type = KONSOLE_BOLTED;
            Konsole_Start_Bolted_Side(&rec->data, 0);
            c.edit(rec->data.side[0]);
            Konsole_Data_Check(&rec->data, nullptr, 0, 0);
        }
        ASSERT_EQ(Konsole_Side_Input_Error(&rec->data, 0, nullptr, 0), 0);
        Konsole_Calculate_And_Report(rec.r, nullptr);
        EXPECT_EQ(rec->total_error, 0);
        // an annex not read (as the order of the tests may leave it) is a reservation of its own,
        // and so are the load ribs of the bracket, taken as a rigid support no check tests
        const int own = KONSOLE_RESERVATION_ANNEX | KONSOLE_RESERVATION_RIGID_RIBS;
        EXPECT_EQ(rec->reservations[0] & ~own, c.reservations);
        EXPECT_EQ(rec->reservations[1] & ~own, 0);
    }
}

namespace {
// A connection check whose data check refuses the connection: nothing is computed, the record
// carries the input error.
int refused_connection(Anschluss_Record *record, FILE *list, int) {
    record->input_error = 1;
    if (list) std::fprintf(list, "refused\n");
    return 1;
}
int no_details(Details_Record *record, FILE *, int, int, int) {
    if (record) record->max_utilisation = 0.3;
    return 0;
}
}  // namespace

// A connection that was not verified (its data check refused it) can never pass: with or without
// a list, in table mode and in the standard one, the side is marked as failed and the final
// result is not "Nachweis erbracht".
TEST(KonsoleReport, RefusedConnectionNeverPasses) {
    const Rec_Quiet_Scope quiet;  // the record's results are looked at, not the calculation's box
    test_support::Shipped_Catalogue catalogue;
    for (int mode : {1, 3}) {
        for (bool with_list : {false, true}) {
            SCOPED_TRACE(std::to_string(mode) + (with_list ? " with a list" : " without a list"));
            Record rec;
            loaded_bracket(rec);
            rec->fatigue_check = 0;
            rec->print.result_detail = mode;
            const Konsole_Check_Entries entries = {refused_connection, no_details};
            Konsole_Set_Check_Entries(&entries);
            int result = -1;
            std::string text;
            if (with_list)
                text = report(rec, &result);
            else
                result = Konsole_Calculate_And_Report(rec.r, nullptr);
            Konsole_Set_Check_Entries(nullptr);
            EXPECT_EQ(result, 1);
            EXPECT_EQ(rec->conn_error[0], 1);
            EXPECT_EQ(rec->total_error, 1);
            EXPECT_LT(rec->result_rows[0].side[0].u_j, -0.1);  // the case is marked as not verified
            if (with_list) {
                const size_t final_chapter = text.rfind("Endergebnis");
                ASSERT_NE(final_chapter, std::string::npos);
                EXPECT_EQ(text.find(cp("Nachweis erbracht"), final_chapter), std::string::npos) << text;
                EXPECT_NE(text.find(cp("nicht gewährleistet"), final_chapter), std::string::npos) << text;
            }
        }
    }
}

}  // namespace BRACKET_TEST_FILE_ID
