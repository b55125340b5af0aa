// The input report of the T-stub in tension: loads per row, given or computed effective lengths,
// the wording by place and bolts per row, and the lines that depend on thresholds.
#include "tstub.h"

#include <gtest/gtest.h>
#include <string>

#include "olist_listing.h"
#include "plat_cp850.h"
#include "tstub_fixtures.h"

namespace BRACKET_TEST_FILE_ID {

namespace {

// Base record for the tests: an end plate with two bolts per row and no loads, place flags or stub
// options set here. Each test copies it and changes only the fields it is about, so whatever else
// shows up in a report comes from TStub_Init. The 15 given to set_plate is the flange thickness
// that the report prints as t_f = 15.0 mm.
TStub_Record end_plate() {
    TStub_Record t;
    TStub_Init(&t);
    t.bolts_per_row = 2;
    t.location = TSTUB_LOC_END_PLATE;
    t.e = 45;
    t.m = 35;
    t.p = 75;
    tstub_test::set_plate(t.flange, 15, 1, 200);
    tstub_test::set_bolt(t.fastener);
    return t;
}

// Prints the record into a temporary list and returns the text. The indent belongs to the list
// module and not to one list, so a report that left it changed would shift whatever is printed
// next; comparing it here puts that check into every test that prints through this helper.
std::string input_of(const TStub_Record &t) {
    const double before = OList_Get_Left_Indent();
    test_support::Listing l;
    TStub_Print_Input(&t, l.f, 0);
    EXPECT_NEAR(OList_Get_Left_Indent(), before, 1e-9);
    return l.text();
}

// The list is written in code page 850 while the expected strings are UTF-8, so they are converted
// before the search. The ╬ sequences are list markup and have to match as well.
bool has(const std::string &text, const char *utf8) { return text.find(plat::utf8_to_cp850(utf8)) != std::string::npos; }

TEST(TStubInput, LoadsPerRow) {
    TStub_Record t = end_plate();
    t.loads_given = 1;
    // Forces are held in N and printed in kN with one decimal: 120000 gives 120.0 kN, and 80500
    // below gives 80.5 kN.
    t.f_t_ed[0] = 120000;
    const std::string one = input_of(t);
    EXPECT_TRUE(has(one, "Bemessungswert der Zugkraft je Schraube F╬\\t,Ed╬r = 120.0 kN")) << one;
    EXPECT_FALSE(has(one, "in Reihe"));
    // The row number joins the wording only when there is more than one row; the first entry of
    // f_t_ed is then repeated as row 1.
    t.rows = 3;
    t.f_t_ed[1] = 100000;
    t.f_t_ed[2] = 80500;
    const std::string three = input_of(t);
    EXPECT_TRUE(has(three, "je Schraube in Reihe 1 F╬\\t,Ed╬r = 120.0 kN"));
    EXPECT_TRUE(has(three, "je Schraube in Reihe 2 F╬\\t,Ed╬r = 100.0 kN"));
    EXPECT_TRUE(has(three, "je Schraube in Reihe 3 F╬\\t,Ed╬r = 80.5 kN"));
    // The flag alone decides: the forces are still in the record, yet the load section disappears.
    t.loads_given = 0;
    EXPECT_FALSE(has(input_of(t), "Belastung"));
}

TEST(TStubInput, GivenEffectiveLengthsReplaceThePlaceAndGeometry) {
    TStub_Record t = end_plate();
    // With given lengths the place and the distance to the plate's side edge no longer matter and
    // are left out, while e and m are still reported next to the two lengths.
    t.leff_given = 1;
    t.leff_1 = 180;
    t.leff_2 = 210;
    const std::string s = input_of(t);
    EXPECT_FALSE(has(s, "Nachweis des Anschlussblechs"));
    EXPECT_FALSE(has(s, "zum seitlichen Rand des Anschlussblechs"));
    EXPECT_TRUE(has(s, "Abstand der Schraubenachse zum Flanschrand e = 45.0 mm"));
    EXPECT_TRUE(has(s, "Abstand der Schraubenachse zum Steganschnitt m = 35.0 mm"));
    EXPECT_TRUE(has(s, "für Modus 1 ▓l╬\\eff,1╬r = 180.0 mm"));
    EXPECT_TRUE(has(s, "für Modus 2 ▓l╬\\eff,2╬r = 210.0 mm"));
}

TEST(TStubInput, FourBoltModelsAndTheMethodLine) {
    TStub_Record t = end_plate();
    t.bolts_per_row = 4;
    t.w = 60;
    t.inner_row = t.beside_stiffener = 1;
    t.ih2 = 1;
    // The value selects the source that is cited: 2 is the handbook, 0 the final report and 1 the
    // dissertation. The line on the method used is expected only with the dissertation.
    t.four_bolt_method = 2;
    const std::string handbook = input_of(t);
    EXPECT_TRUE(has(handbook, "n╬\\sr╬r = 4 (IH2-Anschluss)"));
    EXPECT_TRUE(has(handbook, "Berechnungsmethode nach dem Handbuch"));
    EXPECT_FALSE(has(handbook, "Anwendung von Verfahren"));
    EXPECT_TRUE(has(handbook, "Zugsteife"));
    t.four_bolt_method = 0;
    const std::string report = input_of(t);
    EXPECT_TRUE(has(report, "Berechnungsmethode nach dem Schlussbericht des AIF-Projekts 15059"));
    EXPECT_FALSE(has(report, "Anwendung von Verfahren"));
    t.four_bolt_method = 1;
    // method counts from 0 and the report from 1, so 1 is printed as "Verfahren 2".
    t.method = 1;
    const std::string dissertation = input_of(t);
    const size_t citation = dissertation.find("Berechnungsmethode nach der Dissertation");
    const size_t method = dissertation.find("Anwendung von Verfahren 2");
    // Both must be found before the order is compared: npos is the largest size_t, so a missing
    // method line would otherwise pass as coming later.
    ASSERT_NE(citation, std::string::npos);
    ASSERT_NE(method, std::string::npos);
    EXPECT_LT(citation, method);
}

TEST(TStubInput, ThresholdLines) {
    struct Case {
        const char *name;
        int location;
        double e1, t_2;
        int l_stub;
        const char *line;
        // Whether the line must appear; the false cases guard against printing a dimension that
        // counts as not given.
        bool shown;
    } cases[] = {
        {"end plate with e1 0.1: no end row", TSTUB_LOC_END_PLATE, 0.1, 0, 0, "(Endreihe)", false},
        {"end plate with e1 0.2: end row", TSTUB_LOC_END_PLATE, 0.2, 0, 0, "(Endreihe) e╬\\1╬r = 0.2 mm", true},
        {"column flange: end row always", TSTUB_LOC_COLUMN_FLANGE, 0, 0, 0, "(Endreihe) e╬\\1╬r = 0.0 mm", true},
        {"t_2 0.1: no connected plate", TSTUB_LOC_END_PLATE, 0, 0.1, 0, "Dicke des Anschlussblechs", false},
        {"t_2 0.2: connected plate", TSTUB_LOC_END_PLATE, 0, 0.2, 0, "Dicke des Anschlussblechs t╬\\2╬r = 0.2 mm", true},
        {"L-stub on a computed column flange", TSTUB_LOC_COLUMN_FLANGE, 0, 0, 1, "L-Stummelflansch", false},
        {"L-stub in the extension", TSTUB_LOC_EXTENSION, 40, 0, 1, "L-Stummelflansch", true},
    };
    // The pairs 0.1 and 0.2 enclose the threshold for e1 and t_2 on an end plate: the first is
    // treated as absent, the second is printed. A column flange prints its end row even with e1 =
    // 0. A fresh record for each case keeps one case's values out of the next.
    for (const Case &c : cases) {
        TStub_Record t = end_plate();
        t.location = c.location;
        t.e1 = c.e1;
        t.t_2 = c.t_2;
        t.l_stub = c.l_stub;
        EXPECT_EQ(has(input_of(t), c.line), c.shown) << c.name;
    }
}

TEST(TStubInput, SingleRowOfAColumnFlangeBesideAStiffener) {
    TStub_Record t = end_plate();
    t.location = TSTUB_LOC_COLUMN_FLANGE;
    t.inner_row = t.beside_stiffener = 1;
    t.m2 = 30;
    const std::string s = input_of(t);
    EXPECT_TRUE(has(s, "Nachweis des Stützenflanschs"));
    EXPECT_TRUE(has(s, "innere Schraubenreihe neben einer Steife\n"));
    EXPECT_TRUE(has(s, "zum Anschnitt der nächsten Stegsteife m╬\\2╬r = 30.0 mm"));
    t.rows = 2;
    // With two rows not taken individually the same two flags are worded for a group, so the
    // stiffener remark changes from a row beside a stiffener to a group that lies beside one.
    t.rows_individually = 0;
    const std::string group = input_of(t);
    EXPECT_TRUE(has(group, "Anzahl Schraubenreihen (2 Schrauben je Reihe) n╬\\b╬r = 2"));
    EXPECT_TRUE(has(group, "als Teil einer Gruppe von Schraubenreihen"));
    EXPECT_TRUE(has(group, "befindet sich neben einer Steife"));
}

TEST(TStubInput, NothingWithoutRecordOrList) {
    TStub_Record t = end_plate();
    // stdout serves as a valid list here, so the null record is the only reason to return. There
    // is nothing to compare; the test passes if both calls come back.
    TStub_Print_Input(nullptr, stdout, 0);
    TStub_Print_Input(&t, nullptr, 0);
}

// The backing plate of a column flange stands one step in under the flange, and the fasteners'
// heading after it is back at the outer level.
TEST(TStubInput, BackingPlateLineIsIndentedUnderTheFlange) {
    TStub_Record t = end_plate();
    t.location = TSTUB_LOC_COLUMN_FLANGE;
    t.backing_plate = 1;
    t.t_p = 12;
    const std::string excerpt = test_support::list_excerpt(input_of(t), plat::utf8_to_cp850("Stummelflansch"),
                                                           "Verbindungsmittel");
    // The excerpt includes the format blocks between the text lines, so a wrong indent fails even
    // when the wording is right.
    EXPECT_EQ(excerpt, plat::utf8_to_cp850(" ╬HT-Stummelflansch╬r mit Dicke t╬\\f╬r = 15.0 mm,  Stahlgüte S275\n"
                                           "#END_OF_TEXT\n0x4\n0x20\n4\n2 0.3 2 0\n-1\n"
                                           " Verstärkungsblech mit Dicke t╬\\p╬r = 12.0 mm\n"
                                           "#END_OF_TEXT\n0x4\n0x0\n4\n-1\n"
                                           " ╬HVerbindungsmittel\n"))
        << excerpt;
}

}  // namespace

}  // namespace BRACKET_TEST_FILE_ID
