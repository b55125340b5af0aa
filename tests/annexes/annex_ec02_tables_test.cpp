// The EN 1990 and EN 1992 tables of the active annex in the output list, with the parts and rows
// the application registry lets the running program see: the bracket program, a program without
// an entry, and entries with masks.
#include "annex_ec0_tables.h"
#include "annex_ec2_tables.h"

#include "annex_registry_test.h"
#include "stream_capture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

namespace {

using NadEC02Tables = Annex_Registry_Test;

// A line end closes a line and adds no empty entry behind it: "a\nb\n" gives two entries, and an
// empty text gives none. A blank line inside the text stays as an empty entry, so the size of the
// result is a true row count.
std::vector<std::string> lines_of(const std::string &text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
}

// A plain substring search over the whole text, with no regard to rows or tables. The expectations
// therefore carry their own anchors: a leading line end or blank, the column gaps, or a trailing
// blank.
bool has(const std::string &text, const std::string &part) { return text.find(part) != std::string::npos; }

// The rows of the table whose column head follows title (up to its "#END_OF_TEXT").
std::vector<std::string> rows_after(const std::string &text, const std::string &title) {
    size_t at = text.find(title);
    // A missing title gives no rows, so a test that compares or counts the rows fails on its own
    // expectation.
    if (at == std::string::npos) return {};
    // The search starts at the title, so the column head of an earlier table is not taken. The
    // title has to be followed by such a head, because only the title is checked.
    at = text.find("Bedeutung\n", at);
    const size_t end = text.find("#END_OF_TEXT", at);
    // 10 is the length of "Bedeutung\n". The cut starts at the first row and stops right before
    // the end mark; the line end of the last row stays in and adds no entry.
    return lines_of(text.substr(at + 10, end - at - 10));
}

// ---- EN 1990 ----

// Without DATA the tables hold the recommended values, and their heads say so.
TEST_F(NadEC02Tables, Ec0BuildingAndBridgeTables) {
    // The printer takes only the stream, so a test changes the active block through this pointer.
    // The 0.5 written next would show as 0.50 if the psi1 column printed the stored number; the
    // rows below still expect the letter.
    Nad_EC0_Block *b = Nad_Get_EC0_Block();
    b->values[Nad_EC0_Rail(0) + 1] = 0.5;   // whatever the cell of the factor a holds
    const std::string t = test_support::written([](FILE *f) { EXPECT_EQ(Nad_Print_EC0_Tables(f), 1); });
    // rfind with position 0 can match only at the start, so a result of 0 means that the output
    // begins with exactly this text and nothing is printed before it.
    EXPECT_EQ(t.rfind("#SETFLAGS\n 896\n\n#RESERVE\n6\n#SHOWTABLE\n1 1 0\n"
                      " Lastfaktoren (Hochbau) des nationalen Anhangs\n empfohlene Werte (Deutschland nicht gelesen)\n"
                      "0 0 -1 -1\n#END_OF_TEXT\n",
                      0),
              0u);
    // The literal is split because a hex escape takes in every hex digit that follows. Written in
    // one piece, the "c" would become part of the escape. The other split literals have the same
    // reason.
    EXPECT_TRUE(has(t, " Lastfaktoren (Br\x81" "ckenbau) des nationalen Anhangs\n"));
    // a program that the registry does not know sees no registry heading
    EXPECT_FALSE(has(t, "Nationale Anh\x84nge zu den Eurocodes"));
    // building tables: the earthquake table skips "außergewöhnliche Einwirkungen" and prints
    // "Erdbeben"; the accidental table the other way round
    const std::string acc = "der au\xE1" "ergew\x94hnlichen Bemessungssituation\n", eq = "der Erdbebenbemessungssituation\n";
    // The first match of each title is the building table, since the building part is printed
    // first. Each table is cut out up to its own end mark, because the two absence checks would
    // otherwise find the row in the other table.
    const size_t a0 = t.find(acc), e0 = t.find(eq), ae = t.find("#END_OF_TEXT", a0), ee = t.find("#END_OF_TEXT", e0);
    const std::string accidental = t.substr(a0, ae - a0), earthquake = t.substr(e0, ee - e0);
    EXPECT_TRUE(has(accidental, " au\xE1" "ergew\x94hnliche Einwirkungen      1.00  1.00\n"));
    EXPECT_FALSE(has(accidental, "Erdbeben "));
    // The name with its leading blank takes 9 characters and 27 blanks follow, so the first factor
    // starts behind 36 characters, as in the accidental row above (30 + 6).
    EXPECT_TRUE(has(earthquake, " Erdbeben" + std::string(27, ' ') + "1.00  1.00\n"));
    EXPECT_FALSE(has(earthquake, "au\xE1" "ergew\x94hnliche Einwirkungen"));
    EXPECT_TRUE(has(t, " Wohn-, B\x81ror\x84ume                 A, B     0.70  0.50  0.30  0.30\n"));
    EXPECT_TRUE(has(t, " Schnee/Eis bis 1000 m \x81.NN                0.50  0.20  0.00  0.50\n"));
    // railway rows: "a" in the psi1 column of LM 71, SW/0 and horizontal earth pressure
    EXPECT_TRUE(has(t, " LM 71                               0.80   a    0.00\n"));
    EXPECT_TRUE(has(t, " SW/0                                0.80   a    0.00\n"));
    // A name too long for its column goes on in a second line, while the numbers stay on the
    // first.
    EXPECT_TRUE(has(t, " Horizontaler Erddruck infolge       0.80   a    0.00\n"
                       " \x9A" "berschreitung der Verkehrslasten \n"));
    // The counter-check to the letter: an ordinary railway row shows its psi1 as a number.
    EXPECT_TRUE(has(t, " Seitensto\x84                          1.00  0.80  0.00\n"));
    EXPECT_TRUE(has(t, " \xCEHa \xCEr 0.80 wenn nur 1 Gleis belastet wird\n    0.70 wenn 2 Gleise"));
    // the bridge situation tables end with "Temperatur" (action 12), "Bauausführung" is left out
    EXPECT_FALSE(has(t, "\n Bauausf\x81hrung "));
    // The bridge tables have a wider name column: 11 + 29 = 40 characters before the first factor.
    EXPECT_TRUE(has(t, "\n Temperatur" + std::string(29, ' ') + "1.50  0.00\n"));
}

TEST_F(NadEC02Tables, Ec0PartsByRegistry) {
    // a program that uses only the bridge factors: no building tables, the registry heading first
    registry("#NADS -1\n01 1 1 1 1 1 1 1 1 1\n");
    // In the first word of the entry the first digit stands for the building part and the second
    // for the bridge part: "01" leaves the bridges, "00" further down leaves neither.
    std::string t = test_support::written([](FILE *f) { EXPECT_EQ(Nad_Print_EC0_Tables(f), 1); });
    EXPECT_FALSE(has(t, "(Hochbau)"));
    EXPECT_EQ(t.rfind("#SETFLAGS\n 896\n\n#RESERVE\n6\n#SHOWTABLE\n1 0 0\n Nationale Anh\x84nge zu den Eurocodes\n", 0),
              0u);
    // neither part: nothing at all
    registry("#NADS -1\n00 1 1 1 1 1 1 1 1 1\n");
    // The return value tells whether anything was written. With 0 not even the flag lines at the
    // head may appear.
    t = test_support::written([](FILE *f) { EXPECT_EQ(Nad_Print_EC0_Tables(f), 0); });
    EXPECT_EQ(t, "");
}

// ---- EN 1992 ----

TEST_F(NadEC02Tables, Ec2BracketRelevance) {
    registry("#NADS 1\n");
    Nad_EC2_Set_Relevance();
    // The loop checks the zeros as well, so a row group switched on by mistake fails just like a
    // missing one.
    for (int k = 0; k < NAD_EC2_RELEVANCE; ++k) EXPECT_EQ(Nad_EC2_Relevance[k], k == 0 || k == 2 || k == 30) << k;
    const std::string t = test_support::written([](FILE *f) { Nad_Print_EC2_Tables(f); });
    EXPECT_EQ(t.rfind("#SETFLAGS\n 896\n\n#RESERVE\n6\n#SHOWTABLE\n1 1 0\n"
                      " Ausgew\x84hlte Bemessungsparameter des nationalen Anhangs\n Deutschland\n0 0 -1 -1\n"
                      "#END_OF_TEXT\n#SETYPOS\n1 -0.5\n"
                      "#SHOWTABLE\n0 0 1\n EN 1992-1-1 (EC 2, Hochbau), NA Deutschland\n0 0 -1 -1\n#END_OF_TEXT\n",
                      0),
              0u);
    // The first match of "EN 1992-1-1" is the title line of the table, as the general heading does
    // not name the part.
    const std::vector<std::string> rows = rows_after(t, "EN 1992-1-1");
    const std::vector<std::string> want = {
        " 2.4.2.4(1)                                 Teilsicherheitsbeiwerte f\x81r Beton und Betonstahl",
        "              \xC0\xCE\\c\xCEr = 1.50   \xC0\xCE\\s\xCEr = 1.15         st\x84ndige und vor\x81" "bergehende "
        "Bemessungssituation",
        " 2.4.2.4(2)   \xC0\xCE\\c\xCEr = 1.00   \xC0\xCE\\s\xCEr = 1.00         Grenzzustand der Gebrauchstauglichkeit",
        " 3.1.6(1)P    \xE0\xCE\\" "cc\xCEr = 1.00                    Abminderungsbeiwert f\x81r die Betondruckfestigkeit",
    };
    EXPECT_EQ(rows, want);
    EXPECT_FALSE(has(t, "EN 1992-1-2"));
    EXPECT_FALSE(has(t, "EN 1992-2 "));
}

TEST_F(NadEC02Tables, Ec2UnknownProgramEveryPart) {
    // No registry text is loaded in this test, so the program has no entry and every row group has
    // to come out as 1.
    Nad_EC2_Set_Relevance();
    for (int k = 0; k < NAD_EC2_RELEVANCE; ++k) EXPECT_EQ(Nad_EC2_Relevance[k], 1) << k;
    const std::string t = test_support::written([](FILE *f) { Nad_Print_EC2_Tables(f); });
    EXPECT_TRUE(has(t, "#SHOWTABLE\n0 0 1\n EN 1992-1-2 (EC 2, Brandfall)\n0 0 -1 -1\n"));
    EXPECT_TRUE(has(t, "#SHOWTABLE\n0 0 1\n EN 1992-2 (EC 2, Betonbr\x81" "cken)\n0 0 -1 -1\n"));
    const std::vector<std::string> rows = rows_after(t, "EN 1992-1-1");
    // every row group of EN 1992-1-1, in order
    const char *const clauses[] = {" 2.4.2.4(1)", " 2.4.2.4(2)", " 3.1.6(1)P", " 3.1.6(2)P", " 4.4.1.2(5)",
                                   " 4.4.1.2(6)", " 4.4.1.2(7)", " 4.4.1.2(8)", " 4.4.1.3(1)P", " 5.2(6)",
                                   " 5.5(4)",     " 5.8.3.1(1)", " 5.8.6(3)",   " 6.2.2(1)",   " 6.2.2(6)",
                                   " 6.3.2(4)",   " 6.2.3(2)",   " 6.2.3(3)",   " 6.2.4(4)",   " 6.2.4(6)",
                                   " 6.2.5(1)",   " 6.8.4(1)",   " 6.8.7(1)",   " 7.3.4(3)",   " 7.4.2(2)",
                                   " 8.2(2)",     " 9.2.1.1(1)", " 9.2.1.2(1)", " 9.2.1.4(1)", " 9.2.2(5)",
                                   " 9.5.2(2)",   " 9.6.2(1)",   " 11.3.5(1)",  " 11.3.5(2)",  " 11.6.1(1)",
                                   " 11.6.1(2)",  " 11.6.2(1)",  " 12.3.1(1)",  " 12.6.3(2)"};
    size_t next = 0;
    // This looks for the clauses as a subsequence. Continuation lines and clauses not listed, such
    // as 3.2.3(5), are passed over, while a missing or misplaced clause stops the count there. The
    // order is that of the table, not of the numbers: 6.3.2(4) comes before 6.2.3(2).
    for (const std::string &r : rows)
        if (next < std::size(clauses) && r.rfind(clauses[next], 0) == 0) ++next;
    // The clamp keeps the index inside the array when next has reached its end.
    EXPECT_EQ(next, std::size(clauses)) << "missing from " << clauses[std::min(next, std::size(clauses) - 1)];
    // The exact count catches what the search above passes over: an extra, lost or doubled line
    // between the listed clauses.
    EXPECT_EQ(rows.size(), 88u);
    // theta_0 as 1/200, beta1 0.15 and beta2 0.25, the floor of 9.5.2 on its own line
    EXPECT_TRUE(has(t, " 5.2(6)       \xB0\xCE\\0\xCEr = 1/200                    Imperfektion"));
    // The blank behind the value is part of the check: 0.150 would not match.
    EXPECT_TRUE(has(t, " 9.2.1.2(1)   \xBB\xCE\\1\xCEr = 0.15 "));
    EXPECT_TRUE(has(t, " 9.2.1.4(1)   \xBB\xCE\\2\xCEr = 0.25 "));
    EXPECT_TRUE(has(t, "\n                     \xF2 0.002 A\xCE\\c\xCEr             Mindestbewehrung f\x81r St\x81tzen"));
    EXPECT_TRUE(has(t, " 5.8.3.1(1)   \xC5\xCE\\lim\xCEr = 10.78 / n\xCE/1/2\xCEr           Grenzwert"));
    EXPECT_TRUE(has(t, " 3.2.3(5)     Klasse N (Tabelle 3.2a)       Betonstahl-Klasse"));
    EXPECT_TRUE(has(t, " 7.2(3)       k\xCE\\5\xCEr = 0.65 "));
    EXPECT_TRUE(has(t, "              P\xCE\\sup\xCEr = 1.10   P\xCE\\inf\xCEr = 0.90     Nachtr\x84glicher Verbund\n"));
}

TEST_F(NadEC02Tables, Ec2RowForms) {
    Nad_EC2_Block *b = Nad_Get_EC2_Block();
    // Each case changes a few values and names one text that must appear and one that must be
    // gone, so a row printed in both forms fails too. The changes are plain function pointers, so
    // their lambdas cannot capture anything.
    struct Case {
        const char *what;
        void (*change)(Nad_EC2_Block &);
        std::string shown;
        const char *absent;
    } cases[] = {
        {"German option, lambda_lim by formula",
         [](Nad_EC2_Block &x) { x.option = 1; },
         " 5.8.3.1(1)   \xC5\xCE\\lim\xCEr s. NA-DE                 Grenzwert", "10.78"},
        {"German option, lambda_lim as a value",
         [](Nad_EC2_Block &x) { x.option = 1, x.lambda_lim_mode = 1; },
         " 5.8.3.1(1)   \xC5\xCE\\lim\xCEr = 10.78                  Grenzwert", "\xC5\xCE\\lim\xCEr s. NA-DE"},
        {"fire steel class X", [](Nad_EC2_Block &x) { x.fire_steel_class = 1; }, "Klasse X (Tabelle 3.2b)",
         "Klasse N"},
        {"fire steel class out of range", [](Nad_EC2_Block &x) { x.fire_steel_class = 2; },
         "Klasse N (Tabelle 3.2a)", "Klasse X"},
        {"no floor of 9.5.2", [](Nad_EC2_Block &x) { x.as_min_column_floor = x.bridge_as_min_column_floor = 0; },
         " 9.5.2(2)     A\xCE\\s,min\xCEr = 0.100 N\xCE\\" "Ed\xCEr/f\xCE\\yd\xCEr        Mindestbewehrung", "\xF2 0.002"},
        {"k2 as a value", [](Nad_EC2_Block &x) { x.k2_mode = 1; },
         "              k\xCE\\2\xCEr = 1.25 " + std::string(32, ' ') + "Umlagerungsverh", "\xCE\\2\xCEr = 1.25 (0.6"},
        {"lambda_c interpolated", [](Nad_EC2_Block &x) { x.lambda_c_mode = 2; },
         " 3.3.3(1)     \xC5\xCE\\" "c\xCEr = \xC5\xCE\\" "cu\xCEr + 0.500 (", "s. Bemessungsoptionen"},
    };
    // Every case starts again from this copy. Without it the German option of the first case would
    // still be set in the later ones.
    const Nad_EC2_Block keep = *b;
    for (const Case &c : cases) {
        *b = keep;
        c.change(*b);
        const std::string t = test_support::written([](FILE *f) { Nad_Print_EC2_Tables(f); });
        EXPECT_TRUE(has(t, c.shown)) << c.what;
        EXPECT_FALSE(has(t, c.absent)) << c.what;
    }
    *b = keep;
}

TEST_F(NadEC02Tables, Ec2RelevanceByRegistry) {
    // The first two cases share one definition and differ only in the program number, which then
    // picks the rows. In the mask "1010" the digits at positions 0 and 2 are set, and entries
    // behind its end stay 0; number 115 then adds 31, and 181 adds 30.
    struct Case {
        const char *definition;
        int app;
        std::vector<int> set;
    } cases[] = {
        {"#NADS 1\n", 114, {0, 1, 2, 3, 10, 11, 17, 18, 21, 24, 31}},
        {"#NADS 1\n", 94, {0, 1, 2, 3, 4, 8, 18, 25, 26, 30}},
        // masks: the EN 1992 word decides; with neither 30 nor 31 the number adds one of them
        {"#NADS -1\n0 0 1010 0 0 0 0 0 0 0\n", 115, {0, 2, 31}},
        {"#NADS -1\n0 0 1010 0 0 0 0 0 0 0\n", 181, {0, 2, 30}},
    };
    for (const Case &c : cases) {
        registry(c.definition, c.app);
        // This has to follow the registry call, since the flags come from the entry just loaded
        // and the program number.
        Nad_EC2_Set_Relevance();
        // All entries are compared after each case, so flags left over from the case before show
        // up: 10 is set for program 114 and must be 0 again for 94.
        for (int k = 0; k < NAD_EC2_RELEVANCE; ++k)
            EXPECT_EQ(Nad_EC2_Relevance[k], std::count(c.set.begin(), c.set.end(), k) ? 1 : 0) << c.app << " " << k;
    }
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
