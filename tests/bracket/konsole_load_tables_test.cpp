// The load tables of the output list: the bracket's ULS and fatigue load table (columns that carry
// a value, the split into two tables, the notice for a single fatigue combination, the symbol
// picture) and the load listing and results table of the load introduction.
#include "konsole_report.h"

#include "konsole_report_test_util.h"
#include "rec_version.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

using namespace konsole_list_test;

namespace {

// The list is written to the FILE that capture hands to the lambda and comes back as one string,
// so the tests compare text and need no file of their own. A non-zero fatigue selects the fatigue
// cases, 0 the ULS cases.
std::string load_table(Record &rec, int fatigue) {
    return capture([&](FILE *f) { Konsole_Print_Load_Table(rec.r, fatigue, f, 3); });
}

// Counts hits that do not overlap, since the search resumes behind the previous one: "aa" occurs
// twice in "aaaa". The part must not be empty, because the position would then never advance and
// the loop would not end.
size_t count_of(const std::string &text, const std::string &part) {
    size_t n = 0;
    for (size_t p = 0; (p = text.find(part, p)) != std::string::npos; p += part.size()) ++n;
    return n;
}

// One row of the table-driven test. setup fills a fresh record, fatigue goes to the printer, and
// the two fragment lists are checked against the printed text. Fragments in absent may occur
// nowhere, whatever their position.
struct Load_Table_Case {
    const char *what;
    std::function<void(Record &)> setup;
    int fatigue;
    std::vector<std::string> present;  // UTF-8 fragments, in this order
    std::vector<std::string> absent;
};

// A right bracket with F, H entered: F 10 kN / H 2 kN, then F 20 kN with a load on the column below.
void right_bracket_loads(Record &rec) {
    // The two rows differ on purpose. Row 1 has a name, F and H but no column forces; row 2 has F
    // and column forces but no H. Each column therefore holds a value in one row at least, and the
    // gaps must print as dashes.
    rec.uls(2);
    std::strcpy(rec->uls_cases[0].name, "Wind");
    rec.load(0, KLC_F, 10.0);
    rec.load(0, KLC_H, 2.0);
    rec.load(1, KLC_F, 20.0);
    // The offsets from KLC_COLUMN follow the printed order N, M, V of the column below: -150.00,
    // 12.50 and 4.00 in row 2.
    rec.load(1, KLC_COLUMN + 0, -150.0);
    rec.load(1, KLC_COLUMN + 1, 12.5, true);
    rec.load(1, KLC_COLUMN + 2, 4.0);
}

// Both sides with every node force and every column value.
void both_sides_all(Record &rec, int node_forces) {
    rec->data.sides = KONSOLE_SIDES_BOTH;
    rec.uls(2);
    // This flag decides which columns appear for the same values. With 1 the bracket loads F and H
    // drop out and twelve node force columns remain; with 0 the four bracket loads join the six
    // column forces to make ten.
    rec->node_forces_given = node_forces;
    // The value 1 + k + i is at least 1, so no column is dropped for being empty.
    for (int i = 0; i < 2; ++i)
        for (int k = 0; k < KONSOLE_LOAD_VALUES; ++k) rec.load(i, k, 1.0 + k + i);
}

}  // namespace

TEST(KonsoleLoadTable, ColumnsTablesAndNotices) {
    // The expected position line after 1 1 -1 -1 6 follows from the columns shown: it starts from
    // 4.5 and grows by 10 for each one. F and H give 24.5, three column forces then give 54.5, and
    // a group without columns repeats the previous figure. The trailing 0 0 0 0 0 0 0 2 is
    // expected with ten columns in one table or with 21 cases, but not when twelve columns are
    // split into two tables of six.
    const std::vector<Load_Table_Case> cases = {
        {"right bracket, bracket loads: F, H and the column below; dashes in empty cells",
         right_bracket_loads, 0,
         {"╬HKonsolbelastung und Schnittgrößen im Schnittpunkt der Systemachsen (GZT)\n",
          "#SETFLAGS\n 640\n\n#BOOKMARK\n14\n«»\n",
          "#SHOWTABLE\n0 0 0\n1 1 -1 -1 6\n4.4 4.6 24.5 24.5 54.5 54.5\n",
          " Lk      F╬\\1,Ed╬r     H╬\\1,Ed╬r   N╬\\j,c1,Ed╬r  M╬\\j,c1,Ed╬r  V╬\\j,c1,Ed╬r\n"
          " --       kN        kN        kN        kNm       kN   \n"
          " 1       10.00      2.00      ---       ---       ---    Wind\n"
          " 2       20.00      ---    -150.00     12.50      4.00 \n"
          "#END_OF_TEXT\n#SETYPOS\n1 -0.5\n#SETFLAGS\n 896\n\n",
          "F╬\\1,Ed╬r,H╬\\1,Ed╬r: Belastung der Konsole\n",
          "N╬\\j,c1,Ed╬r,M╬\\j,c1,Ed╬r,V╬\\j,c1,Ed╬r: Knotenschnittgrößen\n"},
         {"F╬\\2,Ed", "N╬\\j,b1", "c2,Ed", " 0 0 0 0 0 0 0 2"}},
        {"both sides, node forces and all column values: twelve columns in two tables",
         [](Record &rec) { both_sides_all(rec, 1); }, 0,
         {"╬HSchnittgrößen im Schnittpunkt der Systemachsen (GZT)\n",
          "1 1 -1 -1 6\n4.4 4.6 34.5 64.5 64.5 64.5\n Lk    N╬\\j,b1,Ed╬r",
          "1 1 -1 -1 6\n4.4 4.6 4.5 4.5 34.5 64.5\n Lk    N╬\\j,c1,Ed╬r",
          "N╬\\j,b1,Ed╬r,M╬\\j,b1,Ed╬r,V╬\\j,b1,Ed╬r,N╬\\j,b2,Ed╬r,M╬\\j,b2,Ed╬r,V╬\\j,b2,Ed╬r,"
          "N╬\\j,c1,Ed╬r,M╬\\j,c1,Ed╬r,V╬\\j,c1,Ed╬r,N╬\\j,c2,Ed╬r,M╬\\j,c2,Ed╬r,V╬\\j,c2,Ed╬r: Knotenschnittgrößen\n"},
         {"F╬\\1,Ed", "Belastung der Konsole", " 0 0 0 0 0 0 0 2"}},
        {"both sides, bracket loads and all column values: one table of ten columns, the extra head line",
         [](Record &rec) { both_sides_all(rec, 0); }, 0,
         {"1 1 -1 -1 6 0 0 0 0 0 0 0 2\n4.4 4.6 24.5 44.5 74.5 104.5\n",
          "F╬\\1,Ed╬r,H╬\\1,Ed╬r,F╬\\2,Ed╬r,H╬\\2,Ed╬r: Belastung der Konsole\n"},
         {"N╬\\j,b1", "kos_lasten"}},
        {"one fatigue combination: only the notice",
         [](Record &rec) { rec.fatigue(2); rec->fatigue_count = 1; rec->fatigue_check = 1; }, 1,
         {"Ermüdung: Weniger als 2 Lastkombinationen vorhanden\n"},
         {"#SHOWTABLE", "╬H", "kos_lasten"}},
        {"one fatigue combination, node forces entered",
         [](Record &rec) { rec.fatigue(2); rec->fatigue_count = 1; rec->node_forces_given = 1; }, 1,
         {"Ermüdung: Weniger als 2 Schnittgrößenkombinationen vorhanden\n"},
         {"#SHOWTABLE"}},
        {"fatigue of a left bracket: its own heading, picture and columns",
         [](Record &rec) {
             rec->data.sides = KONSOLE_SIDES_LEFT;
             rec.fatigue(3);
             // Written straight into the fatigue row, so the value is in N: 5000 prints as 5.00
             // kN. Rows 1 and 2 stay empty and still appear with dashes, while the H column, empty
             // in all three rows, is left out.
             rec->fatigue_cases[2].v[KLC_SIDE + KLC_F] = 5000.0;
         }, 1,
         {"#SETMARGINS\n1 14 0\n#SHOWGRAFIC", "%FONT%\\kos_lasten2a_e.ocm", "#SETMARGINS\n1 0 0\n",
          "╬HKonsolbelastung (GZE)\n", "4.4 4.6 4.5 14.5 14.5 14.5\n",
          " 1        ---  \n 2        ---  \n 3        5.00 \n", "F╬\\2,Ed╬r: Belastung der Konsole\n"},
         {"H╬\\2,Ed", "(GZT)"}},
        {"haunched right bracket with loads on the un-haunched axis",
         [](Record &rec) {
             right_bracket_loads(rec);
             // The heading names the un-haunched axis only if this flag is set and a bracket that
             // is shown has a haunch. Here that is side 0, the right one.
             rec->unhaunched_axis = 1;
             rec->data.side[0].haunched = 1;
             // With sketches off, neither the symbol picture nor its graphic command may be
             // printed.
             rec->print.sketches = 0;
         }, 0,
         {"Systemachsen bezogen auf die ungevoutete Trägerachse (GZT)\n"},
         {"kos_lasten", "#SHOWGRAFIC"}},
        {"a haunch on the side not shown changes no heading",
         [](Record &rec) {
             right_bracket_loads(rec);
             rec->unhaunched_axis = 1;
             // Side 1 is the left bracket, which this record does not show. Its haunch must leave
             // the normal heading and the normal picture in place even though the axis flag is
             // set.
             rec->data.side[1].haunched = 1;
         }, 0,
         {"%FONT%\\kos_lasten2_1.ocm", "Systemachsen (GZT)\n"},
         {"ungevoutete"}},
        {"more than 20 cases: the extra head line", [](Record &rec) {
             // 21 is the first count above the limit of 20. Only the last case carries a load,
             // which also shows that the rows run to the end of the list.
             rec.uls(21);
             rec.load(20, KLC_F, 1.0);
         }, 0,
         {"1 1 -1 -1 6 0 0 0 0 0 0 0 2\n4.4 4.6 14.5 14.5 14.5 14.5\n", " 21       1.00 \n"},
         {}},
    };
    for (const Load_Table_Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A new record for each case keeps settings such as sides or sketches from leaking into
        // the next one.
        Record rec;
        c.setup(rec);
        std::string text = load_table(rec, c.fatigue);
        size_t at = 0;
        for (const std::string &p : c.present) {
            // The fragments are UTF-8 in this source and must go through cp to match the encoding
            // of the list. The search begins where the previous fragment was found, not behind it,
            // so neighbouring fragments may overlap but may not appear in reverse order.
            size_t found = text.find(cp(p.c_str()), at);
            EXPECT_NE(found, std::string::npos) << "missing or out of order: " << p << "\n--- list:\n" << text;
            // After a miss the position stays where it was, so the remaining fragments are still
            // checked and one failure does not drag the others along.
            if (found != std::string::npos) at = found;
        }
        for (const std::string &a : c.absent) EXPECT_EQ(text.find(cp(a.c_str())), std::string::npos) << a;
    }
}

TEST(KonsoleLoadTable, NothingWithoutListOrCases) {
    Record rec;
    rec.uls(1);
    rec.load(0, KLC_F, 1.0);
    // With a null list or a null record the call only has to return; there is no output to
    // compare. The record holds a valid load, so the missing list is the sole reason to print
    // nothing.
    Konsole_Print_Load_Table(rec.r, 0, nullptr, 3);
    Konsole_Print_Load_Table(nullptr, 0, stdout, 3);
    // The load stays in the record and only the count goes to zero, so the count alone must
    // suppress the table.
    rec->uls_count = 0;
    EXPECT_EQ(load_table(rec, 0), "");
}

namespace {

// Side 0 is the right bracket and side 1 the left one, the same index that intro_cases and
// design_values take.
std::string intro_table(Record &rec, int side) {
    return capture([&](FILE *f) { Konsole_Print_Load_Introduction_Table(rec.r, side, f); });
}

// n cases with a load on the right bracket; the design values of the rows of side s in kN, kNm.
void intro_cases(Record &rec, int n, int side = 0) {
    rec.uls(n);
    // The load grows by 1 kN per case, so three cases carry 10, 11 and 12 kN. None is zero, which
    // would make the case inactive for the side.
    for (int i = 0; i < n; ++i) rec.load(i, KLC_SIDE * side + KLC_F, 10.0 + i);
}

void design_values(Record &rec, int i, int side, double F, double N, double M, double V) {
    Konsole_Side_Result &v = rec.r->result_rows[i].side[side];
    // Results are held in N and Nmm, hence 1e3 for forces and 1e6 for the moment: 2.25 kNm is
    // stored as 2250000 and prints as 2.25 again.
    v.F_z = F * 1e3, v.N = N * 1e3, v.M_y = M * 1e6, v.V_z = V * 1e3;
}

}  // namespace

TEST(KonsoleIntroTable, LoadsWithoutResults) {
    // five cases: a table with the four load columns only and a legend of two items
    Record rec;
    intro_cases(rec, 5);
    // Design values alone, without any utilisation, keep the table at F, N, M and V. The heading
    // is then that of the loads, and the result heading and the legend of the governing case must
    // be missing.
    for (int i = 0; i < 5; ++i) design_values(rec, i, 0, 10.0 + i, -1.5, 2.25, 10.0 + i);
    std::string text = intro_table(rec, 0);
    EXPECT_NE(text.find(cp("╬HKonsolbelastung und Schnittgrößen im Grenzzustand der Tragfähigkeit\n")), std::string::npos);
    EXPECT_NE(text.find(cp("#SHOWTABLE\n0 0 0\n1 1 -1 -1 6\n4.4 4.6 14.5 44.5 44.5 44.5\n"
                           " Lk       F╬\\z,Ed╬r     N╬\\Ed╬r       M╬\\Ed╬r       V╬\\Ed╬r  \n"
                           " --       kN        kN        kNm       kN   \n"
                           " 1        10.00     -1.50      2.25     10.00\n")),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(cp("F╬\\z,Ed╬r: vertikale Einzellast aus einem Lastträger;  "
                           "N╬\\Ed╬r,M╬\\Ed╬r,V╬\\Ed╬r: Bemessungsgrößen im Querschnitt\n")),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("maximale Ausnutzung"), std::string::npos);
    EXPECT_EQ(text.find("Ergebnistabelle"), std::string::npos);
}

TEST(KonsoleIntroTable, ListingOfUpToFourCases) {
    Record rec;
    intro_cases(rec, 3);
    std::strcpy(rec->uls_cases[0].name, " Eigengewicht ");
    // A zero load makes the case inactive for this side, yet it keeps its place in the numbering:
    // the list shows a bare "Lk 2:" and goes on with "Lk 3:".
    rec.load(1, KLC_F, 0.0);  // case 2 carries nothing on the right
    // N is zero in all cases, so it appears neither in the case lines nor in the legend, which
    // names M and V only.
    design_values(rec, 0, 0, 10.0, 0.0, 1.5, 10.0);
    design_values(rec, 2, 0, 12.0, 0.0, 1.8, 12.0);
    // With this setting the name of case 1 takes the line of the case number and its values move
    // to a line of their own. Case 3 has no name, so its values follow the number directly.
    rec->print.result_detail = 1;
    std::string text = intro_table(rec, 0);
    EXPECT_NE(text.find(cp("Lk 1: ╬t")), std::string::npos) << text;
    EXPECT_NE(text.find("Eigengewicht"), std::string::npos);
    EXPECT_NE(text.find(cp(" ╬tF╬\\z,Ed╬r = 10.00 kN  M╬\\Ed╬r = 1.50 kNm  V╬\\Ed╬r = 10.00 kN  \n")), std::string::npos) << text;
    EXPECT_NE(text.find(cp("Lk 2:\n")), std::string::npos) << text;
    EXPECT_NE(text.find(cp("Lk 3: ╬tF╬\\z,Ed╬r = 12.00 kN  M╬\\Ed╬r = 1.80 kNm  V╬\\Ed╬r = 12.00 kN  \n")), std::string::npos);
    EXPECT_NE(text.find(cp("F╬\\z,Ed╬r: vertikale Einzellast aus einem Lastträger\n")), std::string::npos);
    EXPECT_NE(text.find(cp("M╬\\Ed╬r,V╬\\Ed╬r: Schnittgrößen nach der Vorzeichenregel der Statik\n")), std::string::npos);
    EXPECT_EQ(text.find("#SHOWTABLE"), std::string::npos);

    // in table mode a named case gets no name line
    rec->print.result_detail = 3;
    // The same record is printed again with only the detail setting changed. The values of case 1
    // now stand right behind its number.
    text = intro_table(rec, 0);
    EXPECT_EQ(text.find("Eigengewicht"), std::string::npos);
    EXPECT_NE(text.find(cp("Lk 1: ╬tF╬\\z,Ed╬r = 10.00 kN")), std::string::npos) << text;
}

TEST(KonsoleIntroTable, ResultsMarkTheGoverningCase) {
    struct Case {
        const char *what;
        std::vector<double> u;
        std::vector<std::string> cells;  // the U cell of each row
        // True means that the heading of the plain load listing must be missing, because the
        // result heading replaces it.
        bool heading;
    };
    // The colour markup is taken from the library, so the expected cells below use only the
    // placeholders #RED and #BLUE.
    const std::string red = Rec_Markup_Red(), blue = Rec_Markup_Blue(), end = Rec_Markup_Colour_End();
    const std::vector<Case> cases = {
        {"the larger of two is governing (blue, starred)", {0.5, 0.6}, {"  0.500 ", "#BLUE  0.600╬H*╬r"}, true},
        {"above 1.001 red, starred when governing and marked '!' below it", {0.5, 1.2, 1.1},
         {"  0.500 ", "#RED  1.200╬H*╬r", "#RED  1.100╬H!╬r"}, true},
        {"an error first: nothing is governing", {-1.0, 0.5, 0.7}, {"  ---   ", "  0.500 ", "  0.700 "}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Record rec;
        int n = static_cast<int>(c.u.size());
        intro_cases(rec, n);
        for (int i = 0; i < n; ++i) {
            design_values(rec, i, 0, 10.0, 0.0, 0.0, 0.0);
            rec.side(i, 0).u_l = c.u[i];
            // Half of u_l fills the web root column, so that the legend has to explain two
            // utilisations. An error value of -1 stays negative here as well.
            rec.side(i, 0).u_l_web_root = c.u[i] / 2;
        }
        std::string text = intro_table(rec, 0);
        EXPECT_EQ(text.find(cp("╬HKonsolbelastung")) == std::string::npos, c.heading);
        EXPECT_NE(text.find("Ergebnistabelle"), std::string::npos);
        for (int i = 0; i < n; ++i) {
            std::string cell = c.cells[i];
            // The placeholder is cut off by its length, 4 characters for #RED and 5 for #BLUE, and
            // only the rest goes through cp. "#RED  1.200╬H*╬r" becomes the red markup, the
            // converted number with its star and the end markup. A plain number is expected with
            // the end markup too, the dashes without it.
            if (cell.rfind("#RED", 0) == 0) cell = red + cp(cell.substr(4).c_str()) + end;
            else if (cell.rfind("#BLUE", 0) == 0) cell = blue + cp(cell.substr(5).c_str()) + end;
            else if (cell != "  ---   ") cell += end;
            char row[16];
            // The line break and blank tie the number to the start of a table row, and padding to
            // four places keeps 1 from matching 10. Control lines such as "1 1 -1 -1 6" have no
            // leading blank and are not hit.
            std::snprintf(row, sizeof row, "\n %-4d", i + 1);
            size_t at = text.find(row);
            // The test has to stop here on a miss: at + 1 would wrap round to 0 and the first line
            // of the list would be checked as if it were the row.
            ASSERT_NE(at, std::string::npos) << text;
            std::string line = text.substr(at + 1, text.find('\n', at + 1) - at - 1);
            EXPECT_NE(line.find(cell), std::string::npos) << "row " << i + 1 << ": " << line;
        }
        EXPECT_NE(text.find(cp("U╬\\╠╬r: Ausnutzung aus Spannungen am Steganschnitt;  U: Ausnutzung aus Lasteinleitung\n"
                               " ╬H*╬r) maximale Ausnutzung\n")),
                  std::string::npos)
            << text;
    }
}

TEST(KonsoleIntroTable, AllColumnsAndLongListsGetTheExtraHeadLine) {
    Record rec;
    intro_cases(rec, 2, 1);
    for (int i = 0; i < 2; ++i) {
        design_values(rec, i, 1, 10.0, 1.0, 2.0, 3.0);
        Konsole_Side_Result &s = rec.side(i, 1);
        // The five utilisations print in another order than they are set: ribs, web root,
        // buckling, interaction and last u_l. Four columns of width 8 take the position from 44.5
        // to 76.5, and U ends at 84.5.
        s.u_l = 0.1, s.u_l_web_root = 0.2, s.u_l_buckling = 0.3, s.u_l_interaction = 0.4, s.u_l_ribs = 0.5;
    }
    std::string text = intro_table(rec, 1);
    EXPECT_NE(text.find("1 1 -1 -1 6 0 0 0 0 0 0 0 2\n4.4 4.6 14.5 44.5 76.5 84.5\n"), std::string::npos) << text;
    EXPECT_NE(text.find(cp("    U╬\\r╬r      U╬\\╠╬r      U╬\\b╬r      U╬\\i╬r      U   \n")), std::string::npos) << text;
    // seven items, three to a line
    EXPECT_NE(text.find(cp("Bemessungsgrößen im Querschnitt;  U╬\\r╬r: Ausnutzung aus Rippen\n"
                           " U╬\\╠╬r: Ausnutzung aus Spannungen am Steganschnitt;  ")),
              std::string::npos)
        << text;
    // The seven items fall into lines of 3, 3 and 1, and a separator stands only between items of
    // one line: 2 + 2 + 0 = 4. The three internal forces count as a single item.
    EXPECT_EQ(count_of(text, ";  "), 4u);

    // The second record isolates the other reason for the extra head line. Only the F column is
    // left, as 14.5 shows, so it is the 21 rows that call for it.
    Record many;
    intro_cases(many, 21);
    design_values(many, 0, 0, 10.0, 0.0, 0.0, 0.0);
    text = intro_table(many, 0);
    EXPECT_NE(text.find("1 1 -1 -1 6 0 0 0 0 0 0 0 2\n4.4 4.6 14.5 14.5 14.5 14.5\n"), std::string::npos) << text;
}

// Up to four cases leave the sketch of the load introduction at the right margin beside what
// follows the heading: stored position, margin 14 cm, the picture, the position restored and the
// margins back to 0, all before the first case line or the table.
TEST(KonsoleIntroTable, PictureBesideAFewCases) {
    // The block is compared as one string, so the order of its commands is fixed and nothing may
    // come between them.
    const std::string block = "#STOREYPOS\n0\n#SETMARGINS\n1 14 0\n#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n"
                              "0 3.000000 0 2.500000\n27 0 2.500000 %FONT%\\kos_lasteinleitung.ocm\n-1\n"
                              "#RESTOREYPOS\n0\n#SETMARGINS\n1 0 0\n";
    struct Case {
        const char *what;
        int cases;
        int sketches;
        // Utilisations turn the output into a table even for four cases or fewer; without them
        // such a record gives the case listing. The picture depends on the number of cases and the
        // sketch setting, not on this.
        bool results;
        bool picture;
        const char *after;  // what comes next (UTF-8)
    };
    const Case cases[] = {
        {"listing of three cases", 3, 1, false, true, "Lk 1:"},
        {"four cases with results: beside the table", 4, 1, true, true, "#SHOWTABLE"},
        {"five cases: a table without the picture", 5, 1, false, false, "#SHOWTABLE"},
        {"sketches switched off", 2, 0, false, false, "Lk 1:"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Record rec;
        intro_cases(rec, c.cases);
        rec->print.sketches = c.sketches;
        for (int i = 0; i < c.cases; ++i) {
            design_values(rec, i, 0, 10.0, 1.0, 2.0, 3.0);
            if (c.results) rec.side(i, 0).u_l = 0.2 + 0.1 * i;
        }
        std::string text = intro_table(rec, 0);
        // The two outputs have different headings. The one without results is matched up to its
        // line break, so the picture has to come after the complete heading line.
        const std::string heading = c.results ? "Ergebnistabelle" : cp("Tragfähigkeit\n");
        size_t h = text.find(heading), p = text.find(block), next = text.find(cp(c.after));
        ASSERT_NE(h, std::string::npos) << text;
        ASSERT_NE(next, std::string::npos) << text;
        // Without a picture the stored position must be missing too, not just the file name. The
        // order checks below do not apply, so the loop goes on with the next case.
        if (!c.picture) {
            EXPECT_EQ(text.find("kos_lasteinleitung"), std::string::npos) << text;
            EXPECT_EQ(text.find("#STOREYPOS"), std::string::npos) << text;
            continue;
        }
        ASSERT_NE(p, std::string::npos) << text;
        // All three are first hits in the text, so these two comparisons prove the sequence
        // heading, picture block, first case line or table.
        EXPECT_LT(h, p);
        EXPECT_LT(p, next);
    }
}

TEST(KonsoleIntroTable, NothingToList) {
    Record rec;
    intro_cases(rec, 1);
    rec.load(0, KLC_F, 0.0);  // the only case is not active for the side
    EXPECT_EQ(intro_table(rec, 0), "");
    // Restoring the load brings the output back, which proves that the empty result above came
    // from the zero load and not from the setup. Side 1 never received a load and stays empty
    // throughout.
    rec.load(0, KLC_F, 5.0);
    EXPECT_NE(intro_table(rec, 0), "");
    EXPECT_EQ(intro_table(rec, 1), "");
    // The load of 5 kN is still active on side 0, so only the missing result rows can keep the
    // list empty.
    rec->result_count = 0;  // no rows to read
    EXPECT_EQ(intro_table(rec, 0), "");
}

}  // namespace BRACKET_TEST_FILE_ID
