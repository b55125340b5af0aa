// The welded connection page built headless: the rows of fillet, slot and plug welds, the method
// and load-input choices with their rewrites of the load kind, the units of the forces by the one
// weld-length threshold, the picture of the load directions and the utilisation block.
#include "genconn_pages.h"

#include "page_block_fixture.h"
#include "plat_cp850.h"
#include "weld_test_util.h"

#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace {

// Builds the welded connection page into a headless node area and checks which rows, buttons,
// fields and texts come out for a given record. A test fills the record in its own units, N and
// N/m. build() converts it and lays out the page, and back() returns the record to its own units
// before the next build. Nodes are found by their text or by the address of the record field they
// are bound to, so record and page share storage. The method switch and the sketch height live in
// GenConn_Page_State, which the fixture resets around a test.
enum { NODE_PICTURE = 3 };
const char *const kWarning = "Schwei\xE1nahtl\x84nge l  = 0  \x88  kein Nachweis !!";

struct WeldedPage : Page_Block_Test {
    weld_test::Connection c{weld_test::S235, 10, 12};
    // An alias into c, so c.fillet() and the page work on the same record. It has to stay declared
    // after c, because members are initialised in declaration order.
    Weld_Connection_Record &r = c.r;
    int end = 0;
    void SetUp() override
    {
        Page_Block_Test::SetUp();
        GenConn_Reset_Page_State();
        // A length of 100 mm is far above the 0.1 mm threshold, so force input counts as a total
        // in kN unless a test changes the weld.
        c.fillet(5, 100);
        r.check = 1;
    }
    void TearDown() override
    {
        // A test may end right after build(), with the record still marked as being in page units.
        // The mark is taken off while r still exists.
        GenConn_Mark_Page_Units(&r, 0);
        GenConn_Reset_Page_State();
        Page_Block_Test::TearDown();
    }
    // Converts the record, sets the method and builds the page.
    void build(int directional = 1, int editable = 1)
    {
        // Without clearing, a second build() in the same test would still find nodes of the first,
        // and the checks for absent rows would fail.
        SvArea_Clear(h);
        Gfx_Reset_Page_Item_List();
        GenConn_Welded_To_Page(&r);
        // Set after the conversion, because To_Page loads this switch from the record's option
        // word and could overwrite an earlier value.
        GenConn_Page_State.weld_directional = directional;
        int y = 20;
        GenConn_Page_Welded(&r, h, 10, &y, 20, 10, 1000, editable);
        end = y;
    }
    // Needed before a test writes own-unit values again: a record still marked as page units is
    // not scaled by the next To_Page, so 300000 N/m would stand on the page as 300000.
    void back() { GenConn_Welded_From_Page(&r); }
    // Relies on texts() matching the whole text: if "kN" also matched "kN/m", the check that the
    // other unit is absent could not hold.
    int units(const char *u) { return static_cast<int>(texts(u).size()); }
};

TEST_F(WeldedPage, FilletWeldWithInternalForces)
{
    r.N = 20000;
    build();
    for (const char *t : {"Anschlussbleche", "Blech 1:", "Blech 2:", "Nachweisparameter", "Normalkraft",
                          "Biegemoment senkrecht zur Nahtachse", "Querkraft parallel zur Nahtachse",
                          "Biegemoment parallel zur Nahtachse", "Querkraft senkrecht zur Nahtachse"})
        EXPECT_NE(text(t), nullptr) << t;
    // Some literals are split after an escape because a hex escape takes in as many hex digits as
    // follow; the e of "en" would otherwise become part of \xE1.
    for (const char *b : {"einseitige Schwei\xE1naht links", "einseitige Schwei\xE1naht rechts",
                          "beidseitige Schwei\xE1naht", "Richtungsbezogenes Verfahren", "Vereinfachtes Verfahren",
                          "Bemessungsschnittgr\x94\xE1" "en im Anschlussblech 2", "Futterblech"})
        EXPECT_NE(button(b), nullptr) << b;
    // The fields are looked up by the address of the record member, so an edit on the page lands
    // directly in the record.
    for (const double *v : {&r.N, &r.M_s, &r.V_p, &r.M_p, &r.V_s}) {
        SvArea_Node *f = field_of(v);
        ASSERT_NE(f, nullptr);
        EXPECT_STREQ(f->text, "%8.2f");
    }
    EXPECT_DOUBLE_EQ(r.N, 20.0) << "kN on the page";
    EXPECT_EQ(field_of(&r.F_sigma), nullptr) << "force rows only for the force input";
    EXPECT_EQ(bound_to(&r.arrangement, NODE_RADIO)->target, &r.arrangement);
    EXPECT_EQ(nodes(NODE_PICTURE).size(), 1u) << "the picture of the load directions";
    EXPECT_EQ(text(kWarning), nullptr);
}

// Two builds of one record: first with the check switched off, where a single text replaces the
// load rows, then with the check on and a load kind that a plug weld does not accept.
TEST_F(WeldedPage, PlugWeldWithoutLoadsNeedsNoParameters)
{
    r.weld.kind = WELD_PLUG;
    r.weld.d = 20;
    r.check = 0;
    build();
    EXPECT_NE(text("keine Parameter erforderlich"), nullptr);
    EXPECT_EQ(button("Richtungsbezogenes Verfahren"), nullptr);
    EXPECT_EQ(field_of(&r.V_p), nullptr);
    EXPECT_EQ(text("Blech 2:"), nullptr);
    EXPECT_EQ(button("beidseitige Schwei\xE1naht"), nullptr) << "slot and plug welds have no side";
    EXPECT_TRUE(nodes(NODE_PICTURE).empty());

    back();
    r.check = 1;
    // Stress input does not exist for a plug weld. Building the page rewrites the kind in the
    // record itself, which the last expectation of this test reads back.
    r.load_kind = WELD_LOAD_STRESSES;
    build();
    EXPECT_EQ(text("keine Parameter erforderlich"), nullptr);
    EXPECT_EQ(button("Richtungsbezogenes Verfahren"), nullptr) << "a plug weld has no method rows";
    // Plug and slot welds refer the forces to plate 1, whereas the fillet weld's heading names
    // plate 2.
    EXPECT_NE(text("Bemessungsschnittgr\x94\xE1" "en im Anschlussblech 1"), nullptr);
    EXPECT_NE(text("Querkraft parallel zur Nahtl\x84ngsachse"), nullptr);
    EXPECT_NE(field_of(&r.V_p), nullptr);
    EXPECT_NE(field_of(&r.V_s), nullptr);
    EXPECT_EQ(field_of(&r.N), nullptr);
    EXPECT_EQ(r.load_kind, WELD_LOAD_FORCES) << "slot and plug welds take internal forces";
}

// A slot weld lies between the other two kinds: it offers the method choice like a fillet weld,
// but has no moment rows, no force input in the weld plane and no picture.
TEST_F(WeldedPage, SlotWeldShowsMethodAndTwoShearRows)
{
    r.weld.kind = WELD_SLOT;
    r.weld.d = 20;
    r.weld.l = 60;
    build();
    EXPECT_NE(button("Richtungsbezogenes Verfahren"), nullptr);
    EXPECT_NE(text("Bemessungsschnittgr\x94\xE1" "en im Anschlussblech 1"), nullptr);
    EXPECT_NE(text("Querkraft senkrecht zur Nahtl\x84ngsachse"), nullptr);
    EXPECT_EQ(field_of(&r.M_s), nullptr);
    EXPECT_EQ(field_of(&r.M_p), nullptr);
    EXPECT_EQ(button("Bemessungskr\x84" "fte in der wirks. Nahtebene"), nullptr);
    EXPECT_TRUE(nodes(NODE_PICTURE).empty());
}

// Mend: one threshold, 0.1 mm, for the conversion and the label: a weld of 0.05 mm takes forces
// per length and labels them "kN/m"; a weld of 100 mm takes totals over its effective length in "kN".
TEST_F(WeldedPage, ForceUnitFollowsTheConversion)
{
    // A page_value of -1 marks the cases whose expected total is worked out in the loop from the
    // effective length.
    struct Case {
        double l_w;
        int directional;
        const char *unit;
        double page_value;  // F(sigma) or F_w of 300 kN/m
    } cases[] = {
        {0.05, 1, "kN/m", 300.0},
        {0.05, 0, "kN/m", 300.0},
        {100.0, 1, "kN", -1},
        {100.0, 0, "kN", -1},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(std::to_string(k.l_w) + (k.directional ? " directional" : " simplified"));
        c.fillet(5, k.l_w);
        r.load_kind = WELD_LOAD_PER_LENGTH;
        r.F_sigma = r.F_w_given = 300000;  // N/m
        build(k.directional);
        double *v = k.directional ? &r.F_sigma : &r.F_w_given;
        SvArea_Node *f = field_of(v);
        ASSERT_NE(f, nullptr);
        if (k.page_value > 0) {
            EXPECT_DOUBLE_EQ(*v, k.page_value);
        } else {
            const double l = WeldChk_Effective_Length(&r.weld, nullptr);
            // N/m times mm times 1e-6 gives kN: 300000 N/m over 100 mm would be 30 kN.
            EXPECT_NEAR(*v, 300000 * l * 1e-6, 1e-9);
        }
        // The directional method has three force rows with a unit beside each, the simplified
        // method a single resultant.
        EXPECT_EQ(units(k.unit), k.directional ? 3 : 1);
        EXPECT_EQ(units(std::string(k.unit) == "kN" ? "kN/m" : "kN"), 0);
        if (!k.directional) {
            EXPECT_EQ(text("bezogen auf die gesamte wirksame Nahtl\x84nge") != nullptr, k.l_w < 0.1);
        }
        EXPECT_TRUE(nodes(NODE_PICTURE).empty());
        back();
        // The way back has to pick the same side of the threshold as the way in, or the value
        // would return scaled by the wrong factor.
        EXPECT_NEAR(r.F_sigma, 300000.0, 1e-6);
    }
}

TEST_F(WeldedPage, WeldLengthZeroWarnsInRed)
{
    c.fillet(5, 0);
    build();
    SvArea_Node *w = text(kWarning);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->colour, Screen_Colours.red);
}

TEST_F(WeldedPage, SimplifiedMethodTurnsStressInputIntoForceInput)
{
    r.load_kind = WELD_LOAD_STRESSES;
    build(1);
    EXPECT_EQ(r.load_kind, WELD_LOAD_STRESSES);
    for (const double *v : {&r.sigma_s, &r.tau_s, &r.tau_p}) EXPECT_NE(field_of(v), nullptr);
    EXPECT_NE(text("l    nicht relevant"), nullptr) << "a weld of 100 mm";
    EXPECT_NE(button("Bemessungsspannungen in der wirks. Nahtebene"), nullptr);
    back();
    build(0);
    // Stresses need the directional method, so the simplified one moves the record on to force
    // input, and the stress fields disappear with it.
    EXPECT_EQ(r.load_kind, WELD_LOAD_PER_LENGTH);
    EXPECT_EQ(button("Bemessungsspannungen in der wirks. Nahtebene"), nullptr);
    EXPECT_NE(button("Bemessungskraft in der wirks. Nahtebene"), nullptr);
    EXPECT_EQ(field_of(&r.sigma_s), nullptr);
}

TEST_F(WeldedPage, UtilisationAndCalculationError)
{
    r.U_max = 1.2;
    // The error line is added to the utilisation block and does not replace it: both are expected
    // from the same build.
    r.error = WELDCON_ERR_FAILED;
    build();
    SvArea_Node *u = text("1.200  > 1  nicht ok !!");
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(u->colour, Screen_Colours.red);
    EXPECT_EQ(text("maximale Ausnutzung")->colour, Screen_Colours.black);
    EXPECT_NE(text("Fehler bei der Berechnung"), nullptr);
    back();
    build(1, 0);
    EXPECT_EQ(text("maximale Ausnutzung"), nullptr) << "read-only page";
    back();
    r.check = 0;
    build();
    EXPECT_EQ(text("maximale Ausnutzung"), nullptr);
    EXPECT_EQ(field_of(&r.N), nullptr);
}

TEST_F(WeldedPage, DrawnWithSketchAndPicture)
{
    build();
    // Forgets texts drawn earlier, so the labels looked for next must come from this paint.
    plat::clear_texts_drawn();
    expect_drawn_png("genconn_welded", {"Nachweisparameter", "Normalkraft", "t1"});
    EXPECT_GT(GenConn_Page_State.sketch_height, 20);
    EXPECT_TRUE(GenConn_In_Page_Units(&r)) << "the paint leaves the record in page units";
    EXPECT_DOUBLE_EQ(r.weld.l_w, 100.0);
    SvArea_Node *pic = nodes(NODE_PICTURE).at(0);
    EXPECT_NE(std::string(pic->text).find("schweisslast"), std::string::npos);
    back();
    build();
    SvArea_Node *p = nodes(NODE_PICTURE).at(0);
    // The layout takes the sketch height from the shared state, where the paint left it, so a page
    // has to be painted once before a rebuild can place the picture. The 20 is the y at which
    // build() starts.
    EXPECT_GE(p->y, 20 + GenConn_Page_State.sketch_height) << "the picture sits below the sketch painted last";
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
