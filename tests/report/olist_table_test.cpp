// The table writer: golden list text of a three-column table (group title, units, marking, a
// footnote, a sum row) and of its condensed form, special values, extremes, widths and the
// stop when too few columns were allocated.
#include "olist_table.h"

#include "olist_para.h"
#include "olist_test_util.h"
#include "plat_cp850.h"
#include "rec_version.h"
#include "vexogrft_number.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

namespace {

using olist_test::written;

// Compares with a fixture; BRACKET_UPDATE_GOLDEN=1 rewrites it.
void expect_golden(const std::string &text, const char *name) {
    std::string path = std::string(TEST_FIXTURES) + "/" + name;
    if (std::getenv("BRACKET_UPDATE_GOLDEN")) olist_test::write_file(path, text);
    EXPECT_EQ(text, olist_test::read_file(path)) << name;
}

struct Three_Columns {
    Table_Column *cols = nullptr;
    double n[5] = {1, 2, 3, -1, -2};
    double m[5] = {10.5, 10.5, 7.25, 2e100, 0.5};
    int keys[5] = {0, 0, 7, 0, 0};
    Three_Columns() {
        OList_Footnotes_Clear();
        OList_Footnote_Add(7, "1)", "Wert aus Lastfall 3");
        OList_Table_Columns_Alloc(3, &cols);
        // column 0 keeps its defaults: row numbers titled "Nr"
        std::snprintf(cols[1].group_title, sizeof cols[1].group_title, "%s", "Schnittgr\x94\xE1" "en");
        std::snprintf(cols[1].title, sizeof cols[1].title, "N");
        std::snprintf(cols[1].unit, sizeof cols[1].unit, "kN");
        cols[1].width = 7;
        cols[1].decimals = 2;
        cols[1].values = n;
        cols[1].mark_first = 2;   // largest absolute value underlined
        cols[1].sum = 1;
        cols[1].footnote_keys = keys;
        std::snprintf(cols[2].group_title, sizeof cols[2].group_title, "=");
        std::snprintf(cols[2].title, sizeof cols[2].title, "+M");
        std::snprintf(cols[2].unit, sizeof cols[2].unit, "kNm");
        cols[2].width = 8;
        cols[2].decimals = 1;
        cols[2].values = m;
        cols[2].mark_second = -1;  // smallest value bold
    }
    ~Three_Columns() {
        OList_Table_Columns_Free(&cols);
        OList_Footnotes_Clear();
    }
    std::string write(int flags) {
        return written([&](FILE *f) { OliTabelle(f, 3, 5, cols, nullptr, nullptr, 0, flags, nullptr, nullptr, 0, nullptr); });
    }
};

TEST(OliTabelle, GoldenThreeColumnTable) {
    Three_Columns t;
    std::string s = t.write(0);
    expect_golden(s, "report_golden_table.OLI");
    // the point of the fixture, spelled out: n.e. cell, sum of N, underlined extreme, footnote
    EXPECT_NE(s.find("n.e."), std::string::npos);
    EXPECT_NE(s.find("\xCEu   3.00"), std::string::npos) << s;
}

TEST(OliTabelle, GoldenCondensedTable) {
    Three_Columns t;
    std::string s = t.write(0x10);
    expect_golden(s, "report_golden_table_condensed.OLI");
    // N = 1, 2, 3, -1, -2 condensed: the first and last row, the extremes (row 3: 3.00, row 5) and
    // the pair around the sign change (rows 3 and 4) stay; row 2 goes
    EXPECT_NE(s.find("\n    1    1.00       10.5\n"), std::string::npos) << s;
    EXPECT_NE(s.find("\n    4   -1.00       n.e.\n"), std::string::npos) << s;
    EXPECT_EQ(s.find("\n    2 "), std::string::npos) << s;
}


// One numeric column of packed doubles for the cell cases.
Table_Column numeric_column(const double *values, const char *unit, int width, int decimals) {
    Table_Column c{};
    std::snprintf(c.unit, sizeof c.unit, "%s", unit);
    c.width = width;
    c.decimals = decimals;
    c.values = values;
    c.factor = 1.0;
    c.stride = -1;
    return c;
}

TEST(OliTabelle, SpecialValuesAndCellKinds) {
    const double v[] = {1e100, -1e100, 2e100, 3e100, -3e100, -2e100, 0.0, 1.5, 2e100 + 1e85};
    Table_Column c = numeric_column(v, "kN", 6, 2);
    struct Case {
        int row;
        const char *cell;
    } cases[] = {
        {0, "      \xEC"}, {1, "     -\xEC"}, {2, "   n.e."}, {3, "   auto"}, {4, "    ---"},
        {5, "       "},    {6, "   0.00"},   {7, "   1.50"},
        {8, "   n.e."},  // a special value is recognised after rounding, not by exact equality
    };
    char out[200];
    for (const Case &k : cases)
        EXPECT_STREQ(OList_Format_Table_Cell(&c, k.row, 6, 0, 0, nullptr, out, sizeof out), k.cell) << k.row;
    // a factor scales numbers but never special values
    c.factor = 10.0;
    EXPECT_STREQ(OList_Format_Table_Cell(&c, 7, 6, 0, 0, nullptr, out, sizeof out), "  15.00");
    EXPECT_STREQ(OList_Format_Table_Cell(&c, 2, 6, 0, 0, nullptr, out, sizeof out), "   n.e.");
    // near-zero area values print a centred dash
    const double a[] = {5e-9};
    Table_Column area = numeric_column(a, "cm\xCE/2\xCEr", 5, 2);
    EXPECT_STREQ(OList_Format_Table_Cell(&area, 0, 5, 0, 0, nullptr, out, sizeof out), "   -  ");
    EXPECT_STREQ(OList_Format_Table_Cell(&area, 0, 5, 1, 0, nullptr, out, sizeof out), " \xCEu  -  \xCEr");

    const char texts[2][6] = {"abc", "a\xCE" "bxy"};
    Table_Column t{};
    std::snprintf(t.unit, sizeof t.unit, "TXT");
    t.width = 6;
    t.values = texts;
    EXPECT_STREQ(OList_Format_Table_Cell(&t, 0, 6, 0, 0, nullptr, out, sizeof out), "  abc  ");
    // markup bytes take no room: two blanks make up for them
    EXPECT_STREQ(OList_Format_Table_Cell(&t, 1, 6, 0, 0, nullptr, out, sizeof out), "  a\xCE" "bxy  ");
    // a text with markup is cut by its printed characters, never inside a markup pair, and a
    // cut-off reset is restored so that the markup does not run on into the next cells
    const char factor[2][40] = {"1.35\xCE/.\xCEr(Lf1+Lf3)", "ab\xCE" "bcdefgh\xCEr"};
    Table_Column k{};
    std::snprintf(k.unit, sizeof k.unit, "TXT");
    k.width = 40;
    k.values = factor;
    EXPECT_STREQ(OList_Format_Table_Cell(&k, 0, 17, 0, 0, nullptr, out, sizeof out), "  1.35\xCE/.\xCEr(Lf1+Lf3)  ");
    EXPECT_STREQ(OList_Format_Table_Cell(&k, 1, 6, 0, 0, nullptr, out, sizeof out), "  ab\xCE" "bcde\xCEr");

    Table_Rebar_Group g[] = {{0, 0, 0}, {-1, 0, 0}, {4, 1, 7}, {2, 2, 0}, {3, 1, 12}, {3, 1, -1}};
    Table_Column r{};
    std::snprintf(r.unit, sizeof r.unit, "GEW");
    r.values = g;
    // right-aligned in 13 characters behind the cell's blank
    const char *gew[] = {"              ", "         ---  ", "        \xCE" "b4 \x8C 25\xCEr",
                         "  \xCE" "b2 \x8C 6 2er Bnd.\xCEr", "        \xCE" "b3 \x8C ??\xCEr",
                         "        \xCE" "b3 \x8C ??\xCEr"};
    for (int i = 0; i < 6; ++i) {
        OList_Format_Table_Cell(&r, i, 13, 0, 0, nullptr, out, sizeof out);
        EXPECT_STREQ(out, gew[i]) << i;  // diameter indices outside the list never index it
    }
}

TEST(OliTabelle, FindExtreme) {
    const double v[] = {1, -2, 3, 2e100, -3e100, 3};
    const int all[] = {1, 1, 1, 1, 1, 1};
    const int none[] = {0, 0, 0, 0, 0, 0};
    const int some[] = {1, 1, 0, 1, 1, 0};
    struct Case {
        int mode;
        const int *flags;
        int row;
    } cases[] = {
        {0, all, 2},   // ties give the first row; 2e100 is skipped
        {1, all, 1},   // -3e100 is skipped
        {2, all, 2}, {3, all, 0}, {0, some, 0}, {2, some, 1}, {0, none, -1},
    };
    for (const Case &c : cases) EXPECT_EQ(OList_Find_Extreme(c.mode, 6, v, c.flags), c.row) << c.mode;
    const double inf[] = {5, 1e100, -1e100};
    EXPECT_EQ(OList_Find_Extreme(0, 3, inf, all), 1);  // +-1e100 take part
    EXPECT_EQ(OList_Find_Extreme(1, 3, inf, all), 2);
}

TEST(OliTabelle, MarkingModesUnderlineTheirRow) {
    const double v[] = {1, -2, 3};
    struct Case {
        int mode;
        int row;
    } cases[] = {{2, 2}, {-2, 0}, {-1, 1}, {1, 2}};
    for (const Case &k : cases) {
        Table_Column *cols = nullptr;
        OList_Table_Columns_Alloc(1, &cols);
        cols[0] = numeric_column(v, "m", 5, 1);
        cols[0].boundary = 1;
        cols[0].mark_first = k.mode;
        std::string s = written([&](FILE *f) { OList_Table(f, 3, 1, cols, nullptr); });
        const char *cells[] = {"  1.0", " -2.0", "  3.0"};
        EXPECT_NE(s.find(std::string("\xCEu") + cells[k.row] + "\xCEr"), std::string::npos) << k.mode << s;
        EXPECT_EQ(s.find("\xCEu", s.find("\xCEu") + 1), std::string::npos) << "one marked cell only";
        OList_Table_Columns_Free(&cols);
    }
}

TEST(OliTabelle, WideHeaderIsNotCut) {
    // ten columns of 45 characters give header lines far beyond 399 characters
    Table_Column *cols = nullptr;
    OList_Table_Columns_Alloc(10, &cols);
    double v[1] = {1.0};
    for (int c = 0; c < 10; ++c) {
        cols[c] = numeric_column(v, "kN", 44, 1);
        cols[c].boundary = 1;
        std::snprintf(cols[c].title, sizeof cols[c].title, "Spalte%d", c);
    }
    std::string s = written([&](FILE *f) { OList_Table(f, 1, 10, cols, nullptr); });
    EXPECT_NE(s.find("\xCErSpalte9"), std::string::npos);
    size_t title = s.find(" \xCEr");
    std::string line = s.substr(title, s.find('\n', title) - title);
    // every column starts at its boundary: column 9 begins at 9 x 45 characters
    EXPECT_GT(line.size(), 9u * 45u);
    OList_Table_Columns_Free(&cols);
}

TEST(OliTabelle, RowOrderZeroRowsAndLines) {
    Table_Column *cols = nullptr;
    OList_Table_Columns_Alloc(2, &cols);
    const double v[] = {1.0, 0.001, 3.0};
    cols[1] = numeric_column(v, "m", 5, 1);
    cols[1].boundary = 1;
    int lines[] = {1, 0, 1};
    std::string s = written([&](FILE *f) {
        OliTabelle(f, 2, 3, cols, nullptr, lines, 0, 0x200 | 0x2 | 0x4 | 0x1, nullptr, nullptr, 0, nullptr);
    });
    // reversed order, the row that rounds to 0 left out, a row line after row 1 only when it is
    // not the last row written (row 1 is the last one in reverse order)
    std::string body = s.substr(s.find(" 4.500000"));
    EXPECT_EQ(body, " 4.500000 10.500000\n  \xCErNr      \xCEr\n    3   3.0\n \xCE{\xCEL 0 -1 -1 1.000000 1.000000 }\n"
                    "    1   1.0\n#END_OF_TEXT\n");
    EXPECT_EQ(s.find("#SETYPOS"), std::string::npos);  // flags 0x4: no y steps
    OList_Table_Columns_Free(&cols);
}

TEST(OliTabelle, PageFlagsAroundTheTable) {
    struct Case {
        int flags, rows, flag_rows;
        const char *before, *after;  // expected #SETFLAGS values, "" for none
    } cases[] = {
        {0, 3, 100, "", ""},         {0x400, 3, 100, "896", ""}, {0x40, 3, 100, "640", "896"},
        {0, 3, 3, "640", ""},        {0x440, 3, 100, "896", "896"},
    };
    const double v[] = {1, 2, 3};
    for (const Case &c : cases) {
        Table_Column *cols = nullptr;
        OList_Table_Columns_Alloc(1, &cols);
        cols[0] = numeric_column(v, "m", 4, 0);
        OList_Set_Table_Flag_Rows(c.flag_rows);
        std::string s = written([&](FILE *f) { OliTabelle(f, 1, c.rows, cols, nullptr, nullptr, 0, c.flags, nullptr, nullptr, 0, nullptr); });
        OList_Set_Table_Flag_Rows(100);
        size_t table = s.find("#SHOWTABLE"), end = s.find("#END_OF_TEXT");
        auto flag_in = [&](size_t from, size_t to) {
            size_t p = s.find("#SETFLAGS\n ", from);
            if (p == std::string::npos || p > to) return std::string();
            return s.substr(p + 11, s.find('\n', p + 11) - p - 11);
        };
        EXPECT_EQ(flag_in(0, table), c.before) << c.flags;
        EXPECT_EQ(flag_in(end, s.size()), c.after) << c.flags;
        OList_Table_Columns_Free(&cols);
    }
}

TEST(OliTabelle, TextWidthCountsSubscriptsSmaller) {
    EXPECT_EQ(OList_Text_Width("abcde"), 5);
    // five superscript characters: 10 - 5 x 0.2 = 9
    EXPECT_EQ(OList_Text_Width("abcde\xCE/fghij\xCEr"), 9);
    EXPECT_EQ(OList_Text_Width("N\xCE\\Ed\xCEr"), 2);  // 3 - 0.4, truncated
    EXPECT_EQ(OList_Text_Width(nullptr), 0);
}

TEST(OliTabelle, FootnoteList) {
    OList_Footnotes_Clear();
    EXPECT_EQ(OList_Footnote_Add(1, "a)", "erste"), 1);
    EXPECT_EQ(OList_Footnote_Add(2, "a)", "gleiches Symbol"), 0);
    EXPECT_EQ(OList_Footnote_Add(1, "b)", "gleicher Schluessel"), 0);
    EXPECT_EQ(OList_Footnote_Add(3, "b)", "zweite"), 2);
    EXPECT_EQ(OList_Footnote_Count(), 2);
    OList_Footnotes_Clear();
    EXPECT_EQ(OList_Footnote_Count(), 0);
}

TEST(OliTabelleDeathTest, TooFewColumnsStopsWithStatusZero) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Table_Column *cols = nullptr;
    OList_Table_Columns_Alloc(2, &cols);
    EXPECT_EXIT(
        {
            Rec_Quiet_Mode = 1;
            FILE *f = std::tmpfile();
            OliTabelle(f, 3, 1, cols, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
        },
        testing::ExitedWithCode(0), "zu wenig Spalten allociert! -> Programmabbruch");
    OList_Table_Columns_Free(&cols);
}

TEST(OliTabelle, RowTableOfNamedSeries) {
    const double a[] = {1.5, 2e100}, b[] = {10, 20};
    Table_Series series[] = {{"Zug", "kN", a, 2}, {"Bew", "GEW", b, 0}};
    std::string s = written([&](FILE *f) { OList_Write_Row_Table(f, 2, 2, series); });
    // name, unit and value columns start at their boundaries: 5, 10 and 16 characters
    EXPECT_EQ(s, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1 4\n 4.500000 9.500000 15.500000 21.500000\n"
                 " \xCE" "bZug\xCEr  kN    1.50  n.e.\n"
                 " \xCE{\xCEL 0 -1 -1 1.000000 1.000000 }\n"
                 " \xCE" "b\xCEuBew\xCEr  GEW     10    20\n#END_OF_TEXT\n");
}

TEST(FormatNumber, FlagWords) {
    struct Case {
        double x;
        int flags, width, decimals, min_decimals;
        const char *text;
    } cases[] = {
        {1.5, 0, 6, 2, 2, "  1.50"},     {-4.25, 0, 6, 1, 1, "  -4.3"},  // halves away from zero
        {-0.001, 0, 6, 2, 2, "  0.00"},  // no "-0.00"
        {123456.0, 0, 4, 1, 1, "123456.0"},
        {1.35, FORMAT_NUMBER_TRIM_ZEROS, 20, 5, 2, "1.35"},
        {1.5, FORMAT_NUMBER_TRIM_ZEROS, 20, 5, 2, "1.50"},
        {2.0, FORMAT_NUMBER_TRIM_ZEROS, 20, 5, 2, "2.00"},
        {1.123456, FORMAT_NUMBER_TRIM_ZEROS, 20, 5, 2, "1.12346"},
        {0.75, FORMAT_NUMBER_TRIM_ZEROS, 20, 5, 0, "0.75"},
        {3.0, FORMAT_NUMBER_TRIM_ZEROS, 20, 5, 0, "3"},
    };
    for (const Case &c : cases) EXPECT_STREQ(formatNumber(c.x, c.flags, c.width, c.decimals, c.min_decimals), c.text) << c.x;
}

}  // namespace

}  // namespace BRACKET_TEST_FILE_ID
