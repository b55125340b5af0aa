// The EN 1993, EN 1995, EN 1996 and EN 1999 annex tables of the output list, with every row and
// with the rows an application registry entry leaves out.
#include "annex_tables.h"

#include "annex_active.h"
#include "annex_ec0_tables.h"
#include "annex_legacy.h"
#include "annex_registry.h"
#include "annex_registry_test.h"
#include "annex_set.h"
#include "stream_capture.h"
#include "vexowin_curob.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace {

// Registry fixture shared with the other annex tests. It sets no DATA folder: the tables hold the
// recommended values, and their heads name them so ("empfohlene Werte (Deutschland nicht gelesen)").
class NadTables : public Annex_Registry_Test {};

// Start of a table with chapter, value and meaning columns. Tests look for its first occurrence
// and skip its length to reach the rows, so it has to match the printed text to the last space.
const char *kRowHead = "#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 12 42\n Kapitel      Wert                          Bedeutung\n";

// No registry entry is written here, so no row is left out. The comparison covers the entire
// output, which makes column widths and trailing spaces part of what is checked.
TEST_F(NadTables, Ec9EveryRow) {
    const std::string t = test_support::written([](FILE *f) { Nad_Print_EC9_Table(f); });
    const std::string want =
        std::string("#SETFLAGS\n 896\n\n#RESERVE\n6\n") +
        "#SHOWTABLE\n0 0 1\n EN 1999-1-1 (EC 9)\n0 0 -1 -1\n#END_OF_TEXT\n#SETYPOS\n1 -0.5\n" + kRowHead +
        " 6.1.3(1)     Teilsicherheitsbeiwerte f\x81r   Querschnitte / Bauteile \n"
        "              \xC0\xCE\\M0\xCEr     = 1.10                Querschnittsversagen                    \n"
        "              \xC0\xCE\\M1\xCEr     = 1.10                Stabilit\x84tsversagen                     \n"
        "              \xC0\xCE\\M2\xCEr     = 1.25                Bruchversagen infolge Zug               \n"
        " 6.2.1(5)     Beanspruchbark. d. Querschn.\n"
        "              C       = 1.20                Konstante, ANMERKUNG 2                  \n"
        " 8.1.1(2)     Teilsicherheitsbeiwerte f\x81r   Anschl\x81sse\n"
        "              \xC0\xCE\\Mp\xCEr     = 1.25                Bolzenverbindungen                      \n"
        "              \xC0\xCE\\Mw\xCEr     = 1.25                Schwei\xE1verbindungen                     \n"
        "              \xC0\xCE\\Ms,ser\xCEr = 1.10                Gleitwiderstand im GZ d. Gebrauchst.    \n"
        "              \xC0\xCE\\Ms,ult\xCEr = 1.25                Gleitwiderstand im GZ d. Tragf.         \n"
        "              \xC0\xCE\\Ma\xCEr     = 3.00                Geklebte Verbindungen                   \n"
        "              \xC0\xCE\\Mp,ser\xCEr = 1.00                Bolzen im GZ d. Gebrauchst.             \n"
        "\n#END_OF_TEXT\n";
    EXPECT_EQ(t, want);
}

// After "#NADS -1" comes a line of ten fields, each a string of digits that switches rows or
// tables on and off. The cases in these tests use the fourth field for EN 1993, the sixth for EN
// 1995 and the tenth for EN 1999. "100" in the tenth therefore keeps the first group of EN 1999
// rows and drops what the two zeros stand for, while the 6.2.1(5) constant is printed regardless.
TEST_F(NadTables, RowsLeftOutByTheRegistry) {
    // EN 1999: the 6.1.3 rows without gamma_M2, no connection rows
    registry("#NADS -1\n0 0 0 0 0 0 0 0 0 100\n");
    std::string t = test_support::written([](FILE *f) { Nad_Print_EC9_Table(f); });
    EXPECT_NE(t.find("\\M1\xCEr"), std::string::npos);
    EXPECT_EQ(t.find("\\M2\xCEr"), std::string::npos);
    EXPECT_EQ(t.find(" 8.1.1(2)"), std::string::npos);
    EXPECT_NE(t.find("Konstante, ANMERKUNG 2"), std::string::npos);
    // EN 1996 without explicit rules: the accidental and earthquake rows only for programs 94 and 100
    registry("#NADS 1\n");
    // "#NADS 1" has no line of digits, so the application number decides. It is neither 94 nor 100
    // here, which is why the earthquake row goes while the permanent situation and the 2.4.4 row
    // stay.
    t = test_support::written([](FILE *f) { Nad_Print_EC6_Table(f); });
    EXPECT_NE(t.find("- st\x84ndige und vor\x81" "bergehende Bemessungssituation"), std::string::npos);
    EXPECT_EQ(t.find("Erdbeben"), std::string::npos);
    EXPECT_NE(t.find(" 2.4.4        \xC0\xCE\\M\xCEr = 1.00 "), std::string::npos);
}

TEST_F(NadTables, Ec6EveryRow) {
    const std::string t = test_support::written([](FILE *f) { Nad_Print_EC6_Table(f); });
    const size_t rows = t.find(kRowHead);
    // The position is used for arithmetic below. npos plus the length of the head would wrap round
    // to a small offset and compare unrelated text.
    ASSERT_NE(rows, std::string::npos);
    EXPECT_NE(t.find(" Ausgew\x84hlte Bemessungsparameter des nationalen Anhangs\n empfohlene Werte (Deutschland nicht "
                     "gelesen)\n"),
              std::string::npos);
    EXPECT_NE(t.find(" EN 1996-1-1 (EC 6)\n"), std::string::npos);
    // substr without a length runs to the end of the output, so this also proves that nothing
    // follows the closing #END_OF_TEXT.
    EXPECT_EQ(t.substr(rows + std::string(kRowHead).size()),
              " 2.4.3                                      Teilsicherheitsbeiwerte f\x81r Mauerwerk\n"
              "                                            im Grenzzustand der Tragf\x84higkeit f\x81r die\n"
              "              \xC0\xCE\\M\xCEr = 1.50                     - st\x84ndige und vor\x81"
              "bergehende Bemessungssituation\n"
              "              \xC0\xCE\\M\xCEr = 1.50                     - au\xE1"
              "ergew\x94hnliche Bemessungssituation\n"
              "              \xC0\xCE\\M\xCEr = 1.50                     - Erdbeben-Bemessungssituation\n"
              " 2.4.4        \xC0\xCE\\M\xCEr = 1.00                     im Grenzzustand der Gebrauchstauglichkeit\n"
              "#END_OF_TEXT\n");
}

// Where a text stands in the list; npos when it is not there.
size_t at(const std::string &t, const std::string &part) { return t.find(part); }

TEST_F(NadTables, Ec5EveryTableWithTheRecommendedValues) {
    const std::string t = test_support::written([](FILE *f) { Nad_Print_EC5_Table(f); });
    // rfind with start position 0 can match only at the very beginning, so this is a prefix test
    // that does not scan the rest of the text.
    EXPECT_EQ(t.rfind("#SHOWTABLE\n1 3 0\n Ausgew\x84hlte Nachweisparameter des nationalen Anhangs\n empfohlene Werte "
                      "(Deutschland nicht gelesen)\n \n"
                      " DIN EN 1995-1-1 und DIN EN 1995-1-2 (EC5)\n0 0 0 0 0\n#END_OF_TEXT\n#SETYPOS\n1 -0.5\n"
                      "#STOREYPOS\n4\n",
                      0),
              0u);
    // the material factors on the left; the other tables beside them from 11 cm, then the whole width
    const size_t material = at(t, " Materialsicherheitsbeiwerte\n"), beside = at(t, "#RESTOREYPOS\n4\n#SETMARGINS\n1 11 0\n");
    // at() gives npos, the largest size_t, for a missing text, and an LT check with npos on its
    // right would pass. Both positions are therefore asserted before they are compared.
    ASSERT_NE(material, std::string::npos);
    ASSERT_NE(beside, std::string::npos);
    EXPECT_LT(material, beside);
    EXPECT_NE(at(t, "   Vollholz                    \xC0\xCE\\M\xCEr = 1.30\n"), std::string::npos);
    EXPECT_NE(at(t, "   alle Holzarten              \xC0\xCE\\M,fi\xCEr = 1.00\n"), std::string::npos);
    // k_mod by load-duration class, service classes 1 to 3
    EXPECT_NE(at(t, " st\x84ndig       0.60   0.60   0.50\n"), std::string::npos);
    EXPECT_NE(at(t, " sehr kurz     1.10   1.10   0.90\n"), std::string::npos);
    EXPECT_NE(at(t, "              0.60   0.80   2.00\n"), std::string::npos);
    EXPECT_NE(at(t, " w\xCE\\inst\xCEr         l/300      l/150\n"), std::string::npos);
    EXPECT_NE(at(t, " w\xCE\\net,fin\xCEr      l/300      l/150\n"), std::string::npos);
    EXPECT_NE(at(t, " charakteristische Kombination"), std::string::npos);
    // The cap takes effect from h/b = 1 / 0.15, about 6.67. A section with h/b = 2 gets 1 + 0.15 *
    // 2 = 1.30.
    EXPECT_NE(at(t, " k\xCE\\shape\xCEr = 1 + 0.15 h/b, jedoch maximal 2.00\n"), std::string::npos);
    EXPECT_NE(at(t, " NCI Zu 6.3.3(2): Faktor 1.00"), std::string::npos);
    // The margin goes back from 11 to 0 where the side-by-side part ends, so the NCI text has to
    // come before that point to stand in the right-hand column.
    EXPECT_LT(at(t, " NCI Zu 6.3.3(2)"), at(t, "#SETMARGINS\n1 0 0\n#SETYPOS\n4 0\n"));
    // option number 0: the chapter table ends after the punched metal plates, and a cracking table
    // of the first rule follows it
    const size_t plates = at(t, "Nagelplatten");
    // This position is the start of the search for the table's end further down, so the test stops
    // here if the row is missing.
    ASSERT_NE(plates, std::string::npos);
    EXPECT_EQ(at(t, "Stahl in Verbindungen"), std::string::npos);
    EXPECT_EQ(at(t, " 8.6 "), std::string::npos);
    EXPECT_NE(at(t, " 2.3.1.2(2)P  Tabelle NA.1 nicht anwenden   Klassen der Lasteinwirkungsdauer\n"),
              std::string::npos);
    // The text is taken from the first #END_OF_TEXT behind the plates row to the end of the
    // output. Equality shows that the cracking table follows directly and is the last thing
    // printed.
    EXPECT_EQ(t.substr(t.find("#END_OF_TEXT\n", plates)),
              "#END_OF_TEXT\n#SHOWTABLE\n1 0 0\n Rissfaktor\n0 0 -1 -1\n"
              " k\xCE\\cr\xCEr = 0.67   Vollholz und Brettschichtholz\n"
              " k\xCE\\cr\xCEr = 1.00   andere Holzprodukte\n#END_OF_TEXT\n");
}

TEST_F(NadTables, Ec5GermanRulesWithAnOptionNumber) {
    // The pointer leads to the block the printer reads, so the assignments below take effect
    // without loading a file.
    Nad_EC5_Block *b = Nad_Get_EC5_Block();
    // Each setting shows up in one of the checks: the option number brings the rows for steel in
    // connections and 8.6, kcr_rule 2 the strength-dependent cracking factor, na7 the wording
    // "NA.7 anwenden", and net_deflection_comb 2 the quasi-permanent combination.
    b->option = 1;
    b->kcr_rule = 2;
    b->na7 = 1;
    b->net_deflection_comb = 2;
    std::string t = test_support::written([](FILE *f) { Nad_Print_EC5_Table(f); });
    EXPECT_NE(at(t, "Stahl in Verbindungen"), std::string::npos);
    EXPECT_NE(at(t, " 8.6          NA.7 anwenden                 Bohrloch Stahlteil\n"), std::string::npos);
    EXPECT_NE(at(t, "quasi-st\x84ndige Kombination"), std::string::npos);
    // the German cracking rule stands in the cracking table; none after the chapter table
    EXPECT_NE(at(t, " k\xCE\\cr\xCEr = 2,5 / f\xCE\\v,k\xCEr   Brettschichtholz\n"), std::string::npos);
    EXPECT_LT(at(t, " Rissfaktor"), at(t, " Kapitel "));
    // The search starts at the chapter table, so the cracking table found before it does not
    // count.
    EXPECT_EQ(t.find(" Rissfaktor", at(t, " Kapitel ")), std::string::npos);
    // without the cracking table the chapter table is followed by one with the German rule
    registry("#NADS -1\n0 0 0 0 0 110110011 0 0 0 0\n");
    // The sixth field now has zeros at its third, sixth and seventh digits. The block still holds
    // the values set above, so the German cracking rule has to appear again, this time behind the
    // chapter table, while both combination texts disappear.
    t = test_support::written([](FILE *f) { Nad_Print_EC5_Table(f); });
    ASSERT_NE(at(t, " Kapitel "), std::string::npos);
    EXPECT_NE(t.find(" Rissfaktor\n0 0 -1 -1\n k\xCE\\cr\xCEr = 2,0 / f\xCE\\v,k\xCEr   Nadelvollholz\n", at(t, " Kapitel ")),
              std::string::npos);
    EXPECT_EQ(at(t, "charakteristische"), std::string::npos);
    EXPECT_EQ(at(t, "quasi-st\x84ndige"), std::string::npos);
}

// The first three cases share one definition and differ only in the application number, which
// shows that "#NADS 1" leaves the choice to rules kept per program. The last case gives explicit
// digits: only the ninth of the sixth field is 1, and only the k_shape text is printed.
TEST_F(NadTables, Ec5TablesByApplication) {
    struct Case {
        const char *definition;
        int application;
        bool heading, material, chapter, torsion;
    } cases[] = {
        {"#NADS 1\n", 73, true, false, true, false},    // only the chapter table
        {"#NADS 1\n", 220, true, true, false, false},   // everything but the chapter table and k_shape
        {"#NADS 1\n", 242, true, true, false, true},
        {"#NADS -1\n0 0 0 0 0 000000001 0 0 0 0\n", 181, false, false, false, true},
    };
    for (const Case &c : cases) {
        // The definition is written again in each round, because the rename below moves APP181.DEF
        // away. For application 181 the rename is onto the same name and changes nothing.
        registry(c.definition);
        // the registry entry carries the application number of the running program
        std::filesystem::rename(exec + "/p/APP181.DEF", exec + "/p/APP" + std::to_string(c.application) + ".DEF");
        // The running number and the number in the file name have to agree, otherwise the entry
        // would belong to another program.
        CurOb_Set_Application_Number(c.application);
        const std::string t = test_support::written([](FILE *f) { Nad_Print_EC5_Table(f); });
        // Comparing "was found" with the expected flag checks presence and absence in one
        // statement.
        EXPECT_EQ(at(t, "Nachweisparameter") != std::string::npos, c.heading) << c.application;
        EXPECT_EQ(at(t, " Materialsicherheitsbeiwerte") != std::string::npos, c.material) << c.application;
        EXPECT_EQ(at(t, " Kapitel ") != std::string::npos, c.chapter) << c.application;
        EXPECT_EQ(at(t, "shape") != std::string::npos, c.torsion) << c.application;
        // The vertical position is stored only together with the material table, since that is the
        // table others are set beside. When it is left out there is no position to return to.
        EXPECT_EQ(at(t, "#STOREYPOS") != std::string::npos, c.material) << c.application;
    }
}

// Reads an expected output in binary, so its code page bytes and line ends stay as stored. A
// missing file gives an empty string, which fails against any printed table.
std::string fixture(const char *name) {
    std::ifstream in(std::string(TEST_FIXTURES) + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The EN 1993 tables a report prints one after another.
std::string ec3_tables() {
    // All four printers write to one stream, so a test can prove that a row is absent from every
    // one of them. The EN 1993-1-1 table comes first, which is why the first kRowHead found
    // belongs to it.
    return test_support::written([](FILE *f) {
        Nad_Print_EC3_1_1_Table(f);
        Nad_Print_EC3_1_5_Table(f);
        Nad_Print_EC3_1_9_Table(f);
        Nad_Print_EC3_6_Table(f);
    });
}

TEST_F(NadTables, Ec3_1_1EveryRow) {
    // As no registry entry is written, the table is printed in full; the expected text is long and
    // is kept in a fixture file.
    const std::string t = test_support::written([](FILE *f) { Nad_Print_EC3_1_1_Table(f); });
    EXPECT_EQ(t, fixture("ec3_1_1_table.txt"));
}

TEST_F(NadTables, Ec3RowsOfAProgramWithoutOwnRules) {
    registry("#NADS 1\n");
    // The entry has to carry the number of the program set in the next line, so the file written
    // for 181 is renamed.
    std::filesystem::rename(exec + "/p/APP181.DEF", exec + "/p/APP34.DEF");
    CurOb_Set_Application_Number(34);
    const std::string t = ec3_tables();
    const size_t rows = t.find(kRowHead);
    ASSERT_NE(rows, std::string::npos);
    // Both situations print the same two factors, so each row is built once and used twice in the
    // expected text.
    const std::string m0 = "              \xC0\xCE\\M0\xCEr     = 1.00                Querschnittsversagen                    \n";
    const std::string m1 = "              \xC0\xCE\\M1\xCEr     = 1.00                Stabilit\x84tsversagen                     \n";
    // the long head, gamma_M0 and gamma_M1, the accidental rows without gamma_M2, and no other table
    EXPECT_EQ(t.substr(rows + std::string(kRowHead).size()),
              " 6.1(1)       st\x84ndige/vor\x81" "berg. Situation  Teilsicherheitsbeiwerte f\x81r Baustahl\n" + m0 + m1 +
                  "              au\xE1" "ergew\x94hnliche Situation    Teilsicherheitsbeiwerte f\x81r Baustahl\n" + m0 +
                  m1 + "#END_OF_TEXT\n");
}

TEST_F(NadTables, Ec3RowsOfTheBracket) {
    registry("#NADS -1\n0 0 1010000000000000000000000000001 11110011000 0 0 0 0 0 0\n");
    const std::string t = ec3_tables();
    const size_t rows = t.find(kRowHead);
    ASSERT_NE(rows, std::string::npos);
    // Further tables follow in this case, so the comparison is cut at the end of the first one.
    // The length passed to substr is the distance from the start of the head to that end, less the
    // head itself.
    const size_t end = t.find("#END_OF_TEXT\n", rows);
    EXPECT_EQ(t.substr(rows + std::string(kRowHead).size(), end - rows - std::string(kRowHead).size()),
              " 6.1(1)                                     Teilsicherheitsbeiwerte f\x81r Baustahl\n"
              "              \xC0\xCE\\M0\xCEr     = 1.00                Querschnittsversagen                    \n"
              "              \xC0\xCE\\M1\xCEr     = 1.00                Stabilit\x84tsversagen                     \n"
              "              \xC0\xCE\\M2\xCEr     = 1.25                Bruchversagen infolge Zug               \n"
              "                                            bzw. Beanspruchbarkeit von Schrauben,\n"
              "                                            Schwei\xE1n\x84hten, Blechen auf Lochleibung\n");
    EXPECT_NE(t.find(" EN 1993-1-5 (EC 3, Plattenbeulen), NA empfohlene Werte (Deutschland nicht gelesen)\n"),
              std::string::npos);
    EXPECT_NE(t.find(" 3.1(1)       Anmerkung 3                   zur Ber\x81" "cksichtigung der Schubverzerrungen\n"),
              std::string::npos);
    EXPECT_NE(t.find("              \xC0\xCE\\Mf\xCEr = 1.15     \xC0\xCE\\Mf\xCEr = 1.35     Versagen ohne Vorank\x81ndigung\n"),
              std::string::npos);
    EXPECT_EQ(t.find("7.5(1)"), std::string::npos);
    EXPECT_EQ(t.find("Brandfall"), std::string::npos);
    // the combined tables add the EN 1993-1-8 table under the heading
    const std::string all = test_support::written([](FILE *f) { Nad_Print_EC3_Tables(f); });
    // find gives the first occurrence, so position 0 means that the output begins with this text.
    EXPECT_EQ(all.find("#SETFLAGS\n 896\n\n#SETMARGINS\n1 0 0\n#RESERVE\n6\n#SHOWTABLE\n1 1 0\n Ausgew\x84hlte "
                       "Bemessungsparameter des nationalen Anhangs\n empfohlene Werte (Deutschland nicht gelesen)\n"),
              0u);
    // The 3.1(1) row belongs to the EN 1993-1-5 table, so the EN 1993-1-8 rows have to be printed
    // ahead of it. A missing 2.2(2) row would be npos and fail the comparison.
    EXPECT_LT(all.find(" 2.2(2)  "), all.find(" 3.1(1)  "));
    EXPECT_NE(all.find("              \xC0\xCE\\M3,ser\xCEr = 1.10                Gleitfestigkeit (Kat.B, GZG)"),
              std::string::npos);
}

TEST_F(NadTables, Ec3LateralTorsionalAndFireRows) {
    // A reference into the active block, so values assigned in the loop reach the printers
    // directly. The test relies on registry() leaving the block at the same address, because it is
    // called after the reference is taken.
    Nad_EC3_1_Values &v = Nad_Get_EC3_Block()->ec3_1;
    // The cases show an order of precedence: a given factor f wins even when kc_from_table is set
    // as well, then comes the reference to table 6.6, and the number for k_c is printed only when
    // both are 0.
    struct Case {
        int f_given, kc_from_table;
        const char *row;   // the 6.3.2.3(2) row
    } cases[] = {
        {1, 1, " 6.3.2.3(2)   Faktor f = 1.00               Berechnung des Abminderungsfaktors \xBC\xCE\\LT\xCEr\n"},
        {0, 1, " 6.3.2.3(2)   Beiwert k\xCE\\" "c\xCEr aus Tabelle 6.6    Berechnung des Abminderungsfaktors \xBC\xCE\\LT\xCEr\n"},
        {0, 0, " 6.3.2.3(2)   Beiwert k\xCE\\" "c\xCEr = 1.000            Berechnung des Abminderungsfaktor \xBC\xCE\\LT\xCEr\n"},
    };
    registry("#NADS -1\n0 0 0 000001 0 0 0 0 0 0\n");
    for (const Case &c : cases) {
        v.f_given = c.f_given, v.kc_from_table = c.kc_from_table;
        const std::string t = ec3_tables();
        EXPECT_NE(t.find(c.row), std::string::npos) << c.row;
        // First and last occurrence are the same position only when the row is printed once, so
        // two variants can never appear together.
        EXPECT_EQ(t.find(" 6.3.2.3(2)"), t.rfind(" 6.3.2.3(2)")) << "one 6.3.2.3(2) row";
        EXPECT_EQ(t.find("6.1(1)"), std::string::npos);
    }
    // the fire table also stands alone, behind an empty EN 1993-1-1 table
    registry("#NADS -1\n0 0 0 0000000001 0 0 0 0 0 0\n");
    const std::string t = ec3_tables();
    // The EN 1993-1-1 printer writes its head and end mark even when no row is selected. The
    // expected text therefore has #END_OF_TEXT directly after the head and the fire table straight
    // behind it.
    EXPECT_NE(t.find(std::string(kRowHead) + "#END_OF_TEXT\n#SHOWTABLE\n0 0 1\n EN 1993-1-2 (EC 3, Brandfall), NA "
                                             "empfohlene Werte (Deutschland nicht gelesen)\n"),
              std::string::npos);
    EXPECT_NE(t.find("M,fi\xCEr   = 1.00                mechanisches Versagen"), std::string::npos);
}

// Everything the program's usage counts name: EN 1993, 1995 and 1999, then EN 1992; no EN 1996
// (count 0). The EN 1990 tables come the same through the older entry points.
TEST_F(NadTables, AllTablesByTheUsageCounts) {
    const std::string t = test_support::written([](FILE *f) { Nad_Print_All_Tables(f); });
    const size_t ec3 = t.find(" EN 1993-1-1 (EC 3, Hochbau), NA empfohlene Werte (Deutschland nicht gelesen)"),
                 ec5 = t.find(" DIN EN 1995-1-1 und"), ec9 = t.find(" EN 1999-1-1 (EC 9)"), ec2 = t.find("EN 1992-1-1");
    // A missing EN 1995 or EN 1999 heading would be npos and fail as the left side of its
    // comparison. The EN 1992 heading stands only on the right, where npos would pass, so it needs
    // an assertion of its own.
    ASSERT_NE(ec3, std::string::npos);
    ASSERT_NE(ec2, std::string::npos);
    EXPECT_LT(ec3, ec5);
    EXPECT_LT(ec5, ec9);
    EXPECT_LT(ec9, ec2);
    EXPECT_EQ(t.find("EN 1996"), std::string::npos);
    const std::string ec0 = test_support::written([](FILE *f) { Nad_Print_EC0_Tables(f); });
    // Checked first, because three empty outputs would also be equal to each other.
    EXPECT_FALSE(ec0.empty());
    EXPECT_EQ(test_support::written([](FILE *f) { Nad_Print_EC0_If_Used(f); }), ec0);
    EXPECT_EQ(test_support::written([](FILE *f) { Nad_Legacy_Print_EC0_2(f); }), ec0);
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
