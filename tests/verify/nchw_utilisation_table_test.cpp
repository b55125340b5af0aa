// The utilisation table: golden fragments of a one-sided and a two-sided table, the choice of
// columns, the stiffness cells, the wide-table switch, the legend's line breaks and the marks of
// governing and failed cases.
#include "nchw_utilisation_table.h"

#include "anschluss_work_record.h"
#include "olist_listing.h"
#include "plat_cp850.h"
#include "rec_version.h"

#include <gtest/gtest.h>

#include <string>

namespace BRACKET_TEST_FILE_ID {

using test_support::Work_Record;

namespace {

// A work record with its load cases allocated and all results zeroed, so a test sets only the
// utilisations it is about. A kind that stays at zero in every case gets no column, and the tests
// on the choice of columns rest on that.
struct Table {
    Work_Record w;
    explicit Table(int cases, int sides = ANSCHLUSS_SIDES_RIGHT) {
        Last_Alloc_Cases(&w->loads, cases, 1);
        w->geometry.sides = sides;
        w->geometry.right.connection_type = ANSCHLUSS_WELDED;
        w->geometry.left.connection_type = ANSCHLUSS_WELDED;
        w.zero_results();
    }
    // The case index counts from 0 while the table prints load case numbers from 1, so r(0) is the
    // row " 1". Side 0 is the right side and side 1 the left.
    Anschluss_Side_Result &r(int i, int side = 0) { return w->results[i].side[side]; }
    // Each call writes into a new listing, so a test can change the record and render it again
    // without seeing the earlier text. The conversion from CP850 lets the result be compared with
    // the UTF-8 literals here.
    std::string text(const char *title = "Konsolanschluss") {
        test_support::Listing l;
        Nchw_Utilisation_Table(w.r.get(), l.f, title);
        return plat::cp850_to_utf8(l.text());
    }
};

std::string utf8(const char *cp850) { return plat::cp850_to_utf8(cp850); }
const std::string red = utf8(Rec_Markup_Red()), blue = utf8(Rec_Markup_Blue()), end = utf8(Rec_Markup_Colour_End());

bool has(const std::string &text, const std::string &part) { return text.find(part) != std::string::npos; }

}  // namespace

// Both rows take their maximum from bending, and that cell carries the ╬u mark. Case 2 exceeds 1,
// so its bending cell and its U are red; as the larger of 0.8 and 1.2 it also gets the star, while
// the U of case 1 stays plain.
TEST(NchwUtilisationTable, OneSidedGolden) {
    Table t(2);
    t.r(0).u_sigma_b = 0.5;
    t.r(0).u_m = 0.8;
    t.r(0).u_wp = 0.6;
    t.r(0).u_max = 0.8;
    t.r(1).u_sigma_b = 0.3;
    t.r(1).u_m = 1.2;
    t.r(1).u_wp = 0.4;
    t.r(1).u_max = 1.2;
    t.r(1).u_v = 0.0005;  // never present: no column
    const std::string text = t.text();
    // One contiguous string from the flags to the end of the table: a changed blank, tab position
    // or colour mark anywhere in between fails the test.
    const std::string table = "#SETFLAGS\n 640\n\n"
                              "#SHOWTABLE\n0 0 0\n1 1 -1 -1 8\n4.4 4.6 12.4 12.6 28.5 36.5 36.5 36.5\n"
                              " Lk      U╬\\╠,b╬r    U╬\\m╬r      U╬\\wp╬r    U    \n"
                              " --      ---     ---     ---    ---  \n"
                              " 1      0.500 ╬u  0.800╬r   0.600  0.800 " + end + "\n"
                              " 2      0.300 " + red + "╬u  1.200╬r" + end + "   0.400" + red + "  1.200╬H*╬r" + end + "\n"
                              "#END_OF_TEXT\n#SETYPOS\n1 -0.5\n#SETFLAGS\n 896\n\n";
    EXPECT_TRUE(has(text, " ╬HAusnutzung Konsolanschluss\n")) << text;
    EXPECT_TRUE(has(text, table)) << text;
    EXPECT_TRUE(has(text, " U╬\\╠,b╬r: Spannungsausnutzung am Träger;  U╬\\m╬r: Ausnutzung aus Biegung;  "
                          "U╬\\wp╬r: Ausnutzung aus Schub im Stützensteg\n U: Ausnutzung der Verbindung\n"
                          " ╬H*╬r) maximale Ausnutzung\n"))
        << text;
    EXPECT_FALSE(has(text, "U╬\\v╬r")) << text;
}

// Each side gets its own table with its own columns: shear in the web panel only on the right,
// u_sb only on the left. The side headings replace the title passed in, and no star is set: 0.9 is
// just blue, 1.1 is red with an exclamation mark.
TEST(NchwUtilisationTable, TwoSidedGolden) {
    Table t(1, ANSCHLUSS_SIDES_BOTH);
    t.r(0, 0).u_m = 0.9;
    t.r(0, 0).u_wp = 0.7;
    t.r(0, 0).u_max = 0.9;
    t.r(0, 1).u_m = 1.1;
    t.r(0, 1).u_sb = 0.4;
    t.r(0, 1).u_max = 1.1;
    const std::string text = t.text();
    const size_t right = text.find(" ╬HAusnutzung je Anschlussseite (rechts)\n");
    const size_t left = text.find(" ╬HAusnutzung je Anschlussseite (links)\n");
    // npos is the largest size_t, so without this stop the order check below would pass even if
    // the left heading were missing.
    ASSERT_NE(right, std::string::npos) << text;
    ASSERT_NE(left, std::string::npos) << text;
    EXPECT_LT(right, left);
    EXPECT_TRUE(has(text, " Lk      U╬\\m╬r      U╬\\wp╬r    U    \n --      ---     ---    ---  \n"
                          " 1    ╬u  0.900╬r   0.700" + blue + "  0.900 " + end + "\n"))
        << text;
    EXPECT_TRUE(has(text, " Lk      U╬\\m╬r      U╬\\sb╬r    U    \n --      ---     ---    ---  \n"
                          " 1    " + red + "╬u  1.100╬r" + end + "   0.400" + red + "  1.100╬H!╬r" + end + "\n"))
        << text;
    EXPECT_TRUE(has(text, "U: Ausnutzung je Anschlussseite")) << text;
    EXPECT_FALSE(has(text, "maximale Ausnutzung")) << text;
    EXPECT_FALSE(has(text, "╬H*╬r")) << text;
    EXPECT_FALSE(has(text, "Konsolanschluss")) << text;

    // The left side alone.
    t.w->geometry.sides = ANSCHLUSS_SIDES_LEFT;
    // The right side still holds u_wp = 0.7 in the record, but a side that is not selected must
    // not bring a column into the table.
    const std::string only = t.text();
    EXPECT_FALSE(has(only, "rechts")) << only;
    EXPECT_TRUE(has(only, "U╬\\sb╬r")) << only;
    EXPECT_FALSE(has(only, "U╬\\wp╬r")) << only;
}

// With bending as the only kind, its column would merely repeat U. It is dropped together with its
// legend entry, and the tab positions move up accordingly.
TEST(NchwUtilisationTable, SingleValueColumnLeavesLoadCaseAndU) {
    Table t(1);
    t.r(0).u_m = 0.6;
    t.r(0).u_max = 0.6;
    const std::string text = t.text();
    EXPECT_TRUE(has(text, " Lk     U    \n --     ---  \n 1   " + blue + "  0.600╬H*╬r" + end + "\n")) << text;
    EXPECT_TRUE(has(text, "1 1 -1 -1 8\n4.4 4.6 4.4 4.6 12.5 20.5 20.5 20.5\n")) << text;
    EXPECT_TRUE(has(text, " U: Ausnutzung der Verbindung\n")) << text;
    EXPECT_FALSE(has(text, "Biegung")) << text;
}

TEST(NchwUtilisationTable, StiffnessCells) {
    Table t(3);
    for (int i = 0; i < 3; ++i) t.r(i).u_m = t.r(i).u_max = 0.5;
    t.r(0).s_j_ini = 1e20;
    t.r(0).s_j = 1e20;
    t.r(1).s_j_ini = 0.05;
    t.r(2).s_j_ini = 25e9;
    t.r(2).s_j = 12.5e9;
    t.r(2).phi_j = 0.002;
    const std::string text = t.text();
    EXPECT_TRUE(has(text, " ╬HAusnutzung/Rotation Konsolanschluss\n")) << text;
    EXPECT_TRUE(has(text, "   S╬\\j,ini╬r  S╬\\j╬r      ┌╬\\j╬r   \n")) << text;
    EXPECT_TRUE(has(text, "  MNm/rad MNm/rad  °    \n")) << text;
    EXPECT_TRUE(has(text, "   ý       ý       0    \n")) << text;
    EXPECT_TRUE(has(text, "    ---     ---     --- \n")) << text;
    EXPECT_TRUE(has(text, "   25.0    12.5   0.115 \n")) << text;
    EXPECT_TRUE(has(text, "Anfangsrotationssteifigkeit\n S╬\\j╬r: Rotationssteifigkeit;  ┌╬\\j╬r: Verdrehung")) << text;
}

// Two separate limits lead to the wide layout, each tested on both sides: twelve kinds of
// utilisation against eleven, and 21 load cases against 20.
TEST(NchwUtilisationTable, WideTablesSwitchTheLayout) {
    const std::string wide = " 0 0 0 0 0 0 0 2\n";
    Table twelve(1);
    Anschluss_Side_Result &r = twelve.r(0);
    for (double *u : {&r.u_sigma_b, &r.u_sigma_c, &r.u_sigma_v, &r.u_m, &r.u_v, &r.u_v2, &r.u_wp, &r.u_pl, &r.u_bw,
                      &r.u_ep, &r.u_cf, &r.u_sb})
        *u = 0.3;
    r.u_max = 0.3;
    EXPECT_TRUE(has(twelve.text(), "1 1 -1 -1 8" + wide)) << twelve.text();
    // A zeroed value takes its column away, which leaves eleven.
    r.u_sb = 0;
    EXPECT_FALSE(has(twelve.text(), wide));

    // Only two kinds are set here, so the number of rows alone must cause the switch.
    Table many(21);
    for (int i = 0; i < 21; ++i) many.r(i).u_max = many.r(i).u_m = many.r(i).u_wp = 0.2;
    EXPECT_TRUE(has(many.text(), "1 1 -1 -1 8" + wide));
    Table twenty(20);
    for (int i = 0; i < 20; ++i) twenty.r(i).u_max = twenty.r(i).u_m = twenty.r(i).u_wp = 0.2;
    EXPECT_FALSE(has(twenty.text(), wide));
}

// Three entries fit on the first legend line here: u_sigma_b, u_m and U. With a tension plate the
// longer bending entry counts twice, which makes four, and U moves to the next line.
TEST(NchwUtilisationTable, TensionPlateTakesTwoLegendPlaces) {
    Table t(1);
    t.r(0).u_sigma_b = 0.2;
    t.r(0).u_m = 0.5;
    t.r(0).u_max = 0.5;
    EXPECT_TRUE(has(t.text(), "Ausnutzung aus Biegung;  U: Ausnutzung der Verbindung\n")) << t.text();
    t.w->geometry.tension_plate.t = 15;
    EXPECT_TRUE(has(t.text(), "Ausnutzung aus Biegung / Zuglasche (Schweißanschluss)\n U: Ausnutzung der Verbindung\n"))
        << t.text();
}

TEST(NchwUtilisationTable, GoverningAndFailedCases) {
    Table t(3);
    t.r(0).u_m = t.r(0).u_max = 0.7;
    t.r(1).u_m = t.r(1).u_max = 0.4;
    // A component failed in case 3: only u_max carries the marker.
    t.r(2).u_m = 0.3;
    t.r(2).u_max = -1.0;
    // The second kind keeps the bending column from being dropped as a repetition of U. Case 3 has
    // no value for it and shows dashes there.
    t.r(0).u_wp = 0.1;
    std::string text = t.text();
    EXPECT_TRUE(has(text, " 3      0.300   ---  " + red + "  Fehler" + end + "\n")) << text;
    EXPECT_TRUE(has(text, blue + "  0.700╬H*╬r" + end)) << text;

    // An input error marks nothing as governing.
    t.w->input_error = 1;
    text = t.text();
    EXPECT_FALSE(has(text, blue)) << text;
    // The star is looked for together with the end mark, because the star in the legend is
    // followed by a bracket and would otherwise be able to match.
    EXPECT_FALSE(has(text, "╬H*╬r" + end)) << text;
    EXPECT_TRUE(has(text, "  0.700 " + end)) << text;
}

}  // namespace BRACKET_TEST_FILE_ID
