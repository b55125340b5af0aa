// The input protocol of a bolted connection: the sections each kind of fastener writes, the check
// list of the shear and tension categories, the geometry lines and the indent it leaves.
#include "bolt_connection.h"

#include <gtest/gtest.h>
#include <string>

#include "bolt_connection_test_util.h"
#include "olist_listing.h"

namespace BRACKET_TEST_FILE_ID {

namespace {
using records_test::cp;

// Prints the input protocol of the record into a captured listing and returns the text. The left
// indent is state that outlives the call, so it is read before and compared after, which puts the
// check into each test that prints through here. EXPECT_NEAR does not end the function, so the
// text still comes back after a failure.
std::string input_of(const Bolted_Connection_Record &r, int level = 0) {
    const double before = OList_Get_Left_Indent();
    test_support::Listing l;
    BoltChk_Print_Input(&r, l.f, level);
    EXPECT_NEAR(OList_Get_Left_Indent(), before, 1e-9) << "the protocol leaves the indent as it found it";
    return l.text();
}

// Callers write the expected text as UTF-8; cp converts it before the search, because umlauts and
// the markup characters of the list would not match byte for byte otherwise.
bool has(const std::string &text, const char *utf8) { return text.find(cp(utf8)) != std::string::npos; }

// The same record is printed twice, first without and then with loads, so the check section can
// depend only on what is changed in between.
TEST(BoltReport, PinWithoutLoadsHasNoChecksSection) {
    Bolted_Connection_Record r = bolt_test::worked_pin();
    r.loads_present = 0;
    // The bit is added with |= so that the other options of the worked pin stay. Only eye bar 2
    // may then carry the remark "(ohne Nachweis)"; eye bar 1 is searched for without it.
    r.options |= BOLTCONN_PLATE2_UNCHECKED;
    const std::string t = input_of(r);
    EXPECT_TRUE(has(t, "Verbindungsmittel"));
    EXPECT_TRUE(has(t, "Augenstab 1 mit "));
    EXPECT_TRUE(has(t, "Augenstab 2 (ohne Nachweis) mit "));
    EXPECT_TRUE(has(t, "Lochspiel zwischen den Augenstäben út = 2.0 mm"));
    EXPECT_FALSE(has(t, "Nachweise"));

    // Loads bring in the section "Nachweise" with the forces of the worked pin, stored in N and
    // printed in kN: 100000 becomes 100.0 and 70000 becomes 70.0. Geometry option 2 selects the
    // line for "Möglichkeit B".
    r.loads_present = 1;
    r.pin_geometry = 2;
    const std::string loaded = input_of(r);
    EXPECT_TRUE(has(loaded, "╬HNachweise"));
    EXPECT_TRUE(has(loaded, "Zugkraft im Blech je Bolzen F╬\\Ed╬r = 100.0 kN"));
    EXPECT_TRUE(has(loaded, "Zugkraft im Blech (GZG) je Bolzen F╬\\Ed,ser╬r = 70.0 kN"));
    EXPECT_TRUE(has(loaded, "Augenstäbe mit Möglichkeit B: Geometrie ist vorgegeben"));
    EXPECT_TRUE(has(loaded, "Abstand der Bolzenachse zum Zugrand e╬\\1╬r"));
}

// The heading names a check only if its switch is set and the category uses it. In the second row
// all four switches are on, yet category A lists just shear and bearing. B can add slip, C slip
// and net section. In the first row nothing that applies is left, so the brackets disappear as
// well.
TEST(BoltReport, ShearCategoryListsTheChecksThatApply) {
    struct Case {
        int category, shear, bearing, slip, net;
        const char *line;
    } cases[] = {
        {BOLTCONN_CAT_A, 0, 0, 1, 1, "Scherverbindung Kategorie A:\n"},
        {BOLTCONN_CAT_A, 1, 1, 1, 1, "Scherverbindung Kategorie A (Abscheren, Lochleibungsversagen):\n"},
        {BOLTCONN_CAT_B, 1, 0, 1, 1, "Scherverbindung Kategorie B (Abscheren, Gleiten):\n"},
        {BOLTCONN_CAT_C, 0, 1, 1, 1, "Scherverbindung Kategorie C (Lochleibungsversagen, Gleiten, Querschnittsversagen):\n"},
    };
    // Each case starts from a fresh record, so no switch carries over from the row before.
    for (const Case &c : cases) {
        Bolted_Connection_Record r = bolt_test::connection();
        r.shear_category = c.category;
        r.check_shear = c.shear;
        r.check_bearing = c.bearing;
        r.check_slip = c.slip;
        r.check_net = c.net;
        // Set in every case, so that a missing net area line in A and B is due to the category and
        // not to an empty value. The area is in mm² and printed in cm²: 1234 becomes 12.340.
        r.A_net = 1234;
        const std::string t = input_of(r);
        EXPECT_TRUE(has(t, c.line)) << c.line << "\n" << t;
        // the slip lines only where slip is checked
        EXPECT_EQ(has(t, "Gleiten:  Gleitflächenklasse A (Reibungszahl ã = 0.50)"), c.category != BOLTCONN_CAT_A);
        // The net section switch is 1 in all rows, so the category alone decides here.
        EXPECT_EQ(has(t, "A╬\\net╬r = 12.340 cm²"), c.category == BOLTCONN_CAT_C);
    }
}

// Fills nearly every optional line of a bolt protocol at once, then takes the end distances away
// and prints the same record again.
TEST(BoltReport, ForcesAndGeometryOfABolt) {
    Bolted_Connection_Record r = bolt_test::connection();
    bolt_test::set_distances(r, 50, 70, 30, 80);
    // Differs from e1 = 50, so the protocol has to print both end distances, as e1,1 and e1,2.
    r.e1_2 = 40;
    // Longer than the pitch p1 = 70, which makes the line for a long joint appear; the second
    // print sets it equal to p1.
    r.L_j = 210;
    r.shear_category = BOLTCONN_CAT_B;
    r.tension_category = BOLTCONN_CAT_E;
    r.loads_present = 1;
    r.F_v_Ed = 45000;
    r.F_v_Ed_ser = 30000;
    r.F_t_Ed = 20000;
    r.F_t_Ed_ser = 15000;
    r.options |= BOLTCONN_THREAD_IN_PLANE;
    // With punching switched off, the heading of category E names tension alone.
    r.check_punching = 0;
    r.spacing_unchecked = 1;
    const std::string t = input_of(r);
    for (const char *line : {
             "einschnittiger Anschluss\n",
             "Scherkraft je Schraube F╬\\v,Ed╬r = 45.0 kN\n",
             "Scherkraft (GZG) je Schraube F╬\\v,Ed,ser╬r = 30.0 kN\n",
             "Abscheren:  Gewinde der Schraube liegt in der Scherfuge\n",
             "Randabstand e╬\\1,1╬r = 50.0 mm, e╬\\1,2╬r = 40.0 mm,  Lochabstand p╬\\1╬r = 70.0 mm\n",
             "langer Anschluss mit L╬\\j╬r = 210.0 mm\n",
             "e╬\\2╬r = 30.0 mm,  Lochabstand p╬\\2╬r = 80.0 mm\n",
             "Rand-/Lochabstände werden ╬_nicht╬r überprüft !\n",
             "Zugverbindung Kategorie E (Zug):\n",
             "Zugkraft je Schraube F╬\\t,Edr╬r = 20.0 kN\n",
             "Zugkraft (GZG) je Schraube F╬\\t,Ed,ser╬r = 15.0 kN\n",
         })
        EXPECT_TRUE(has(t, line)) << line << "\n" << t;

    // only p1 given: no end distance; a joint as long as p1 is not long
    r.e1 = r.e1_2 = 0;
    r.L_j = 70;
    const std::string p_only = input_of(r);
    // The heading for bearing in the force direction must stay, since the pitch is still given.
    EXPECT_TRUE(has(p_only, "Lochleibung in Kraftrichtung:\n"));
    EXPECT_TRUE(has(p_only, "Lochabstand p╬\\1╬r = 70.0 mm\n")) << p_only;
    EXPECT_FALSE(has(p_only, "Randabstand"));
    EXPECT_FALSE(has(p_only, "langer Anschluss"));
}

// Without loads the category line ends right after its letter, with no list of checks and no force
// line. The newline in the searched text is what proves that.
TEST(BoltReport, TensionCategoryWithoutLoadsIsOneLine) {
    Bolted_Connection_Record r = bolt_test::connection();
    r.tension_category = BOLTCONN_CAT_D;
    // Block failure does not depend on loads: its areas are printed all the same, and in mm²,
    // unlike the net section area, which is printed in cm².
    r.check_block = 1;
    r.A_nt = 800;
    r.A_nv = 1500;
    const std::string t = input_of(r);
    EXPECT_TRUE(has(t, "Zugverbindung Kategorie D\n")) << t;
    EXPECT_FALSE(has(t, "F╬\\t,Edr"));
    EXPECT_TRUE(has(t, "Blockversagen von Schraubengruppen:\n"));
    EXPECT_TRUE(has(t, "A╬\\nt╬r = 800.0 mm²"));
    EXPECT_TRUE(has(t, "Schraubengruppe unter exzentrischer Belastung"));
}

// Three kinds of fastener get the same tension category D, and each treats it differently: the
// anchor bolt prints its force, the rivet the category line, the injection bolt nothing.
TEST(BoltReport, AnchorBoltRivetAndInjectionBolt) {
    Bolted_Connection_Record a = bolt_test::connection(6, 5, BOLT_KIND_ANCHOR);
    a.tension_category = BOLTCONN_CAT_D;
    a.loads_present = 1;
    a.print_material = 1;  // the steel plate shows its material all the same
    a.F_t_Ed = 30000;
    a.plate2.b = 400;
    a.plate2.l = 500;
    a.packing = 1;
    // For an anchor bolt this field is the thickness of the mortar layer and is printed as t_m.
    // The t_p in the protocol is the steel plate, 10.0 mm here, so the two must not be mixed up.
    a.t_p = 30;
    const std::string t = input_of(a);
    EXPECT_TRUE(has(t, "Anschlusselemente"));
    EXPECT_TRUE(has(t, "Zugkraft je Ankerschraube F╬\\t,Edr╬r = 30.0 kN"));
    EXPECT_TRUE(has(t, "Mörtelschicht mit Dicke t╬\\m╬r = 30.0 mm"));
    EXPECT_TRUE(has(t, " = 400.0 mm, Länge > 3"));
    EXPECT_TRUE(has(t, "Stahlplatte mit Dicke t╬\\p╬r = 10.0 mm,  Stahlgüte S235")) << t;

    Bolted_Connection_Record rivet = bolt_test::connection(6, 5, BOLT_KIND_RIVET, 21);
    rivet.tension_category = BOLTCONN_CAT_D;
    // The switch is on, but a rivet must not print the block failure section; for the bolt in the
    // test above the same switch does.
    rivet.check_block = 1;
    const std::string rt = input_of(rivet);
    EXPECT_TRUE(has(rt, "Zugverbindung Kategorie D"));
    EXPECT_FALSE(has(rt, "Blockversagen"));
    EXPECT_FALSE(has(rt, "Abscheren:  "));

    Bolted_Connection_Record inj = bolt_test::connection(6, 5, BOLT_KIND_INJECTION);
    inj.tension_category = BOLTCONN_CAT_D;
    // The remark on a single bolt row is tested with one shear plane, no pitch and the option set.
    inj.shear_planes = 1;
    inj.p1 = 0;
    inj.options |= BOLTCONN_SINGLE_ROW;
    const std::string it = input_of(inj);
    EXPECT_TRUE(has(it, "einschnittiger Anschluss mit nur einer Schraubenreihe in Kraftrichtung"));
    EXPECT_FALSE(has(it, "Zugverbindung"));
}

// There is nothing to compare: the test passes if both calls return without a crash, one with no
// record and one with no list.
TEST(BoltReport, NothingWithoutRecordOrList) {
    Bolted_Connection_Record r = bolt_test::connection();
    BoltChk_Print_Input(nullptr, stdout, 1);
    BoltChk_Print_Input(&r, nullptr, 1);
}

// The block-failure lines stand one step in under their heading, and the angle heading after them
// is back at the level of the checks.
TEST(BoltReport, BlockFailureLinesAreIndentedUnderTheirHeading) {
    // Both checks are switched on so that the angle heading directly follows the block failure
    // lines and the return of the indent can be seen.
    Bolted_Connection_Record r = bolt_test::connection();
    r.check_block = 1;
    r.check_angle = 1;
    r.loads_present = 1;
    r.V_eff_Ed = 80000;
    r.A_nt = 420;
    r.A_nv = 1260;
    // The angle values are not compared, because the excerpt stops at the angle heading.
    r.N_Ed = 60000;
    r.n_row = 2;
    r.A_net_L = 850;
    const std::string excerpt = test_support::list_excerpt(input_of(r), "Blockversagen", "Winkel unter Zugbelastung");
    // The whole excerpt is compared, so order and indent records count as well as the wording. The
    // two records differ only in 0.6 and 0.3: the first follows the block failure heading and
    // moves its lines in, the second stands before the angle heading and moves back out.
    EXPECT_EQ(excerpt, cp(" Blockversagen von Schraubengruppen:\n#END_OF_TEXT\n0x4\n0x20\n4\n2 0.6 2 0\n-1\n"
                          " Bemessungswert der einwirkenden Schubkraft je Schraube V╬\\eff,Ed╬r = 80.0 kN\n"
                          " zugbeanspruchte Nettofläche des Blechs A╬\\nt╬r = 420.0 mm²\n"
                          " schubbeanspruchte Nettofläche des Blechs A╬\\nv╬r = 1260.0 mm²\n"
                          " Schraubengruppe unter exzentrischer Belastung\n"
                          "#END_OF_TEXT\n0x4\n0x20\n4\n2 0.3 2 0\n-1\n"
                          " Einseitig angeschlossene Winkel unter Zugbelastung:\n"))
        << excerpt;
}

}  // namespace

}  // namespace BRACKET_TEST_FILE_ID
