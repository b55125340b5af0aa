// The load-case tables of a connection: nothing for one unloaded case, the line form up to four
// cases and the table from five on, the columns and switches of the table, the sign-convention
// pictures, the names by detail level, and the column forces of a frame corner computed from its
// beams (also for a two-sided record, whose `sides` is no side index).
#include "anschluss_print.h"
#include "anschluss_results.h"
#include "anschluss_test_util.h"

#include "olist_listing.h"
#include "olist_para.h"
#include "rec_version.h"
#include "stream_capture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

namespace {

using anschluss_test::cp;
using anschluss_test::Program_Guard;
using anschluss_test::Record_Holder;

using anschluss_test::count_of;
using anschluss_test::has;

// Beam 1 of the bracket: M = -100 kNm, V = 50 kN (values in N and N mm).
const double kM = -100e6, kV = 50e3;

struct LoadTable : ::testing::Test {
    Program_Guard guard{181, 1};
    Record_Holder r;
    std::vector<Anschluss_Case_Result> results;

    void SetUp() override {
        Anschluss_Init_Record(r.get());
        anschluss_test::fresh_output_list();
        r->print.sketches = 0;
    }
    void TearDown() override { r->results = nullptr; }

    // n cases at the reference position kind, each with the bracket's M and V of beam 1.
    Anschluss_Load_Item *cases(int n, int kind) {
        Last_Alloc_Cases(&r->loads, n, kind);
        Anschluss_Load_Item *items = kind == 1 ? r->loads.cases_axes : kind == 2 ? r->loads.cases_normal : r->loads.cases_face;
        for (int i = 0; i < n; ++i) {
            items[i].values[1] = kM;
            items[i].values[2] = kV;
        }
        return items;
    }
    void utilisations(std::vector<double> u) {
        results.assign(u.size(), Anschluss_Case_Result{});
        for (size_t i = 0; i < u.size(); ++i) results[i].case_u_max = u[i];
        r->results = results.data();
    }
    std::string print(int level = 1) {
        test_support::Listing l;
        Last_Print_Table(r.get(), l.f, level);
        return l.text();
    }
};

TEST_F(LoadTable, NothingWithoutListRecordOrLoad) {
    cases(1, 1)[0].values[1] = 0.0;
    r->loads.cases_axes[0].values[2] = 0.0009;
    r->print.sketches = 1;
    EXPECT_EQ(test_support::written([&](FILE *f) { Last_Print_Table(r.get(), f, 1); }), "");
    Last_Print_Table(nullptr, stdout, 1);
    Last_Print_Table(r.get(), nullptr, 1);
    // with a second case the unloaded one shows its number and a line break
    cases(2, 1)[0].values[1] = 0.0;
    r->loads.cases_axes[0].values[2] = 0.0;
    const std::string text = print();
    EXPECT_TRUE(has(text, " Lk 1:\n")) << text;
    EXPECT_TRUE(has(text, " Lk 2:")) << text;
}

TEST_F(LoadTable, FourCasesAreLinesFiveATable) {
    cases(4, 1);
    std::string text = print();
    EXPECT_EQ(count_of(text, " Lk "), 4u) << text;
    EXPECT_FALSE(has(text, "#SHOWTABLE"));
    cases(5, 1);
    text = print();
    EXPECT_TRUE(has(text, "#SHOWTABLE\n0 0 1\n")) << text;
    EXPECT_FALSE(has(text, " Lk 1:"));
}

// The golden line form: kind 0, one side, at the system axes, one named case with its utilisation.
TEST_F(LoadTable, LineFormGolden) {
    Anschluss_Load_Item *items = cases(2, 1);
    std::snprintf(items[0].name, sizeof items[0].name, "  Eigengewicht  ");
    items[1].values[0] = 2.0;  // N 2 N
    utilisations({0.5, 0.0});
    const std::string text = print(1);
    std::string expected = cp(" ╬HSchnittgrößen im Schnittpunkt der Systemachsen\n");
    EXPECT_TRUE(has(text, expected)) << text;
    expected = cp(" Lk 1: ╬t") + Rec_Verdict_Grey_Text("Eigengewicht") + "\n" +
               cp("  ╬tM╬\\j,b,Ed╬r = -100.00 kNm  V╬\\j,b,Ed╬r = 50.00 kN  U = 0.500\n") +
               cp(" Lk 2: ╬tN╬\\j,b,Ed╬r = 0.00 kN  M╬\\j,b,Ed╬r = -100.00 kNm  V╬\\j,b,Ed╬r = 50.00 kN  \n");
    EXPECT_TRUE(has(text, expected)) << text;
}

TEST_F(LoadTable, DetailLevelThreeDropsTheNamesOfTheLineForm) {
    std::snprintf(cases(2, 1)[0].name, LAST_NAME_SIZE, "Wind");
    EXPECT_TRUE(has(print(1), "Wind"));
    const std::string text = print(3);
    EXPECT_FALSE(has(text, "Wind")) << text;
    EXPECT_TRUE(has(text, cp(" Lk 1: ╬tM"))) << text;
}

// The golden table: the bracket's five cases with M and V of beam 1 at the system axes.
TEST_F(LoadTable, TableGolden) {
    Anschluss_Load_Item *items = cases(5, 1);
    std::snprintf(items[2].name, sizeof items[2].name, "Schnee ");
    items[4].values[1] = 0.0;
    items[4].values[2] = 0.0;
    const std::string text = print(3);
    std::string expected = "#SETFLAGS\n 640\n\n#BOOKMARK\n14\n\xAE\xAF\n#SHOWTABLE\n0 0 1\n";
    expected += cp(" M╬\\j,b,Ed╬r,V╬\\j,b,Ed╬r: Schnittgrößen nach der Vorzeichenregel der Statik\n");
    expected += "1 1 -1 -1 6\n4.4 4.6 24.5 24.5 24.5 24.5\n";
    expected += cp(" Lk    M╬\\j,b,Ed╬r   V╬\\j,b,Ed╬r \n");
    expected += " --       kNm       kN   \n";
    expected += " 1     -100.00     50.00 \n";
    expected += " 3     -100.00     50.00   Schnee\n";
    expected += " 5        ---       ---  \n#END_OF_TEXT\n#SETYPOS\n1 -0.5\n#SETFLAGS\n 896\n\n";
    EXPECT_TRUE(has(text, " 2     -100.00     50.00 \n")) << text;
    // the lines between the fragments are the second and fourth rows
    std::string rows = text;
    for (const char *row : {" 2     -100.00     50.00 \n", " 4     -100.00     50.00 \n"}) {
        const size_t at = rows.find(row);
        ASSERT_NE(at, std::string::npos) << text;
        rows.erase(at, std::string(row).size());
    }
    EXPECT_TRUE(has(rows, expected)) << text;
}

TEST_F(LoadTable, TableTitleAndSymbolsByReferencePosition) {
    struct Case {
        int kind;
        const char *title;
        const char *header;
    };
    const Case table[] = {
        {0, " M╬\\b,Ed╬r,V╬\\b,Ed╬r: Schnittgrößen nach der Vorzeichenregel des EC 3-1-8\n", " Lk      M╬\\b,Ed╬r     V╬\\b,Ed╬r \n"},
        {4, " M╬\\b,Ed╬r,V╬\\b,Ed╬r: Schnittgrößen nach der Vorzeichenregel der Statik\n", " Lk      M╬\\b,Ed╬r     V╬\\b,Ed╬r \n"},
        {2, " M╬\\d╬r,V╬\\d╬r: Schnittgrößen nach der Vorzeichenregel des EC 3-1-8\n", " Lk        M╬\\d╬r        V╬\\d╬r  \n"},
    };
    for (const Case &c : table) {
        cases(5, c.kind);
        const std::string text = print();
        EXPECT_TRUE(has(text, cp(c.title))) << c.kind << "\n" << text;
        EXPECT_TRUE(has(text, cp(c.header))) << c.kind << "\n" << text;
    }
    // two-sided: beam 1 carries the index 1, beam 2 its own columns
    r->geometry.sides = ANSCHLUSS_SIDES_BOTH;
    Anschluss_Load_Item *items = cases(5, 0);
    items[0].values[3] = 10e3;
    const std::string text = print();
    EXPECT_TRUE(has(text, cp(" M╬\\b1,Ed╬r,V╬\\b1,Ed╬r,N╬\\b2,Ed╬r: "))) << text;
    EXPECT_TRUE(has(text, cp(" Lk      M╬\\b1,Ed╬r    V╬\\b1,Ed╬r    N╬\\b2,Ed╬r\n"))) << text;
    EXPECT_TRUE(has(text, "4.4 4.6 24.5 34.5 34.5 34.5\n")) << text;
}

TEST_F(LoadTable, ColumnsOnlyForForcesAboveOneNewtonOrOneKilonewtonMillimetre) {
    Anschluss_Load_Item *items = cases(5, 1);
    for (int i = 0; i < 5; ++i) {
        items[i].values[0] = 1.0;     // N 1 N: hidden
        items[i].values[7] = 1000.0;  // M of the column below 1000 N mm: hidden
    }
    std::string text = print();
    EXPECT_TRUE(has(text, "4.4 4.6 24.5 24.5 24.5 24.5\n")) << text;
    items[3].values[7] = 1001.0;
    text = print();
    EXPECT_TRUE(has(text, "4.4 4.6 24.5 24.5 34.5 34.5\n")) << text;
    EXPECT_TRUE(has(text, " 4     -100.00     50.00      0.00 \n")) << text;
    EXPECT_TRUE(has(text, " 1     -100.00     50.00      ---  \n")) << text;
    // the line form shows 0.002 N
    items = cases(2, 1);
    items[0].values[0] = 0.002;
    EXPECT_TRUE(has(print(), cp("N╬\\j,b,Ed╬r = 0.00 kN  "))) << print();
}

TEST_F(LoadTable, WideOrLongTablesGetTheSwitchLine) {
    struct Case {
        int columns;  // value columns of beam 1, beam 2, column below, column above
        int count;
        bool u;
        bool switch_line;
    };
    const Case table[] = {{8, 20, false, false}, {9, 20, false, true}, {8, 21, false, true}, {8, 5, true, true}};
    for (const Case &c : table) {
        Anschluss_Load_Item *items = cases(c.count, 1);
        for (int k = 0; k < c.columns; ++k) items[0].values[k] = 5e3;
        if (c.u) utilisations(std::vector<double>(static_cast<size_t>(c.count), 0.7));
        const std::string text = print();
        EXPECT_EQ(has(text, "1 1 -1 -1 6 0 0 0 0 0 0 0 2\n"), c.switch_line) << c.columns << " " << c.count;
        EXPECT_EQ(has(text, "1 1 -1 -1 6\n"), !c.switch_line);
        r->results = nullptr;
    }
}

TEST_F(LoadTable, UtilisationColumnOnlyWithResults) {
    cases(5, 1);
    EXPECT_FALSE(has(print(), "     U    "));
    utilisations({0.25, 0.0, 1.2, 0.0005, 0.5});
    const std::string text = print();
    EXPECT_TRUE(has(text, "     U    \n")) << text;
    EXPECT_TRUE(has(text, " 3     -100.00     50.00     1.200 \n")) << text;
    EXPECT_TRUE(has(text, " 4     -100.00     50.00      ---  \n")) << text;
}

TEST_F(LoadTable, PictureBySideAndCount) {
    r->print.sketches = 1;
    cases(2, 1);
    std::string text = print();
    // the bracket: small at the right margin, the text beside it
    const std::string small = "#STOREYPOS\n1\n#SETMARGINS\n1 14 0\n#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 3.000000 0 2.500000\n"
                              "27 0 2.500000 %FONT%\\kos_lasten1_1.ocm\n-1\n#RESTOREYPOS\n1\n#SETMARGINS\n1 0 0\n";
    EXPECT_TRUE(has(text, small)) << text;
    EXPECT_LT(text.find("kos_lasten1_1"), text.find(cp("Schnittgrößen")));
    cases(5, 1);
    EXPECT_TRUE(has(print(), "kos_lasten1_1.ocm"));

    r->geometry.sides = ANSCHLUSS_SIDES_BOTH;
    cases(4, 1);
    text = print();
    EXPECT_TRUE(has(text, "#SETMARGINS\n1 13 0\n#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 4.000000 0 2.500000\n")) << text;
    EXPECT_TRUE(has(text, "kos_lasten1b_1.ocm")) << text;
    cases(5, 1);
    EXPECT_FALSE(has(print(), "#SHOWGRAFIC"));

    struct Case {
        int kind, sub_kind, sides, reference;
        const char *name;
    };
    const Case table[] = {{1, 1, 0, 2, "kos_lasten_0"},   {2, 1, 0, 1, "kos_lasten2_1"}, {2, 2, 1, 4, "kos_lasten2a_1"},
                          {2, 3, 0, 0, "kos_lasten3_0"},  {2, 3, 1, 1, "kos_lasten3a_1"}, {3, 1, 2, 1, "kos_lasten2_1"},
                          {0, 1, 1, 2, "kos_lasten1a_0"}};
    for (const Case &c : table) {
        r->geometry.kind = c.kind, r->geometry.sub_kind = c.sub_kind, r->geometry.sides = c.sides;
        cases(5, c.reference);
        EXPECT_TRUE(has(print(), std::string(c.name) + ".ocm")) << c.name;
    }
    r->print.sketches = 0;
    EXPECT_FALSE(has(print(), "#SHOWGRAFIC"));
}

TEST_F(LoadTable, LineLabelsBySide) {
    r->geometry.sides = ANSCHLUSS_SIDES_BOTH;
    Anschluss_Load_Item *items = cases(1, 2);
    items[0].values[3] = -20e3;   // N of beam 2
    items[0].values[6] = 30e3;    // N of the column below
    items[0].values[11] = 40e3;   // V of the column above
    std::string text = print();
    EXPECT_TRUE(has(text, cp("╬tM╬\\d1╬r = -100.00 kNm  V╬\\d1╬r = 50.00 kN  (rechts)\n"))) << text;
    EXPECT_TRUE(has(text, cp("  ╬tN╬\\d2╬r = -20.00 kN   (links)\n"))) << text;
    EXPECT_TRUE(has(text, cp("  ╬tN╬\\c1╬r = 30.00 kN  (unten)\n"))) << text;
    EXPECT_TRUE(has(text, cp("  ╬tV╬\\c2╬r = 40.00 kN  (oben)\n"))) << text;
    EXPECT_TRUE(has(text, cp(" ╬HSchnittgrößen im Anschnitt der Verbindung senkrecht zur Anschlussebene\n")));
    r->geometry.sides = ANSCHLUSS_SIDES_RIGHT;
    text = print();
    EXPECT_TRUE(has(text, cp("  ╬tN╬\\d2╬r = -20.00 kN   (Kragarm)\n"))) << text;
    r->loads.unhaunched_axis = 1;
    r->loads.kind = 1;
    Last_Copy_Between_Arrays(&r->loads, LAST_ARRAY_NORMAL, LAST_ARRAY_AXES);
    text = print();
    EXPECT_TRUE(has(text, cp("Schnittgrößen im Schnittpunkt der Systemachsen bezogen auf die ungevoutete Trägerachse\n")))
        << text;
}

struct FrameCorner : LoadTable {
    void SetUp() override {
        LoadTable::SetUp();
        r->geometry.kind = ANSCHLUSS_KIND_FRAME;
        r->geometry.sub_kind = 1;
        r->geometry.sides = ANSCHLUSS_SIDES_RIGHT;
        r->geometry.right.mean_face_angle = 0.0;
        r->geometry.left.mean_face_angle = 90.0;
        Anschluss_Load_Item *items = cases(1, 1);
        items[0].values[1] = 100e6;  // M of beam 1 100 kNm
        items[0].values[2] = 50e3;   // V of beam 1 50 kN
    }
};

// Right side, theta 0: N = V2 - V1 = -50 kN, V = N1 - N2 = 0, M = M1 - M2 = 100 kNm.
TEST_F(FrameCorner, ColumnForcesComputedFromTheBeams) {
    const std::string text = print();
    EXPECT_TRUE(has(text, cp("  ╬tN╬\\j,c1,Ed╬r = -50.00 kN  M╬\\j,c1,Ed╬r = 100.00 kNm  (berechnet)\n"))) << text;
    // given column forces are shown as they are
    r->loads.cases_axes[0].values[6] = 7e3;
    EXPECT_FALSE(has(print(), "(berechnet)"));
    EXPECT_TRUE(has(print(), cp("  ╬tN╬\\j,c1,Ed╬r = 7.00 kN  (unten)\n")));
    // a column head frame (sub-kind 3) and forces at the face get no computed line
    r->loads.cases_axes[0].values[6] = 0.0;
    r->geometry.sub_kind = 3;
    EXPECT_FALSE(has(print(), "(berechnet)"));
    r->geometry.sub_kind = 1;
    r->loads.kind = 0;
    Last_Copy_Between_Arrays(&r->loads, LAST_ARRAY_AXES, LAST_ARRAY_FACE);
    EXPECT_FALSE(has(print(), "(berechnet)"));
}

// The left side takes its own angle (90 degrees: N = N1 - N2 + 0, V = V1 - V2, M = M2 - M1); a
// two-sided record takes the right side's.
TEST_F(FrameCorner, SideOfTheAngle) {
    r->geometry.sides = ANSCHLUSS_SIDES_LEFT;
    std::string text = print();
    EXPECT_TRUE(has(text, cp("  ╬tM╬\\j,c1,Ed╬r = -100.00 kNm  V╬\\j,c1,Ed╬r = 50.00 kN  (berechnet)\n"))) << text;
    r->geometry.sides = ANSCHLUSS_SIDES_BOTH;
    text = print();
    EXPECT_TRUE(has(text, cp("  ╬tN╬\\j,c1,Ed╬r = -50.00 kN  M╬\\j,c1,Ed╬r = 100.00 kNm  (berechnet)\n"))) << text;
    // with the unhaunched axis the beam angle counts
    r->geometry.sides = ANSCHLUSS_SIDES_RIGHT;
    r->geometry.right.beam_angle = 90.0;
    r->loads.unhaunched_axis = 1;
    text = print();
    EXPECT_TRUE(has(text, cp("  ╬tM╬\\j,c1,Ed╬r = 100.00 kNm  V╬\\j,c1,Ed╬r = 50.00 kN  (berechnet)\n"))) << text;
}

}  // namespace

}  // namespace BRACKET_TEST_FILE_ID
