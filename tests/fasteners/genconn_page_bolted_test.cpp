// The bolted connection page built headless: the rows and enable cells of a bolt, rivet, anchor
// bolt and pin, the check switches the page sets, the utilisation block and a snapshot of the page
// with its sketch.
#include "genconn_pages.h"

#include "bolt_connection_test_util.h"
#include "genconn_page_fixture.h"
#include "plat_cp850.h"

#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace {

// Fixture around one record r that the page is bound to. The order is make, then changes to r,
// then build; before r is changed for another build, GenConn_Bolted_From_Page takes the page back
// into the record.
struct BoltedPage : GenConn_Page_Test<Bolted_Connection_Record> {
    // Replaces the whole record, so it has to come before any field a test sets itself. Loads are
    // switched on with 50 kN shear, because the load rows and the utilisation block are left out
    // without them.
    void make(int kind, double d0 = 0)
    {
        r = bolt_test::connection(6, 5, kind, d0);
        bolt_test::set_distances(r);
        r.loads_present = 1;
        r.F_v_Ed = 50000;
    }
    void build(int editable = 1) { build_page(GenConn_Bolted_To_Page, GenConn_Page_Bolted, editable); }
    // False can mean three things: no field, no enable cell, or a cell that is 0. An expected
    // false therefore does not prove that the row exists.
    bool enabled(const double *v)
    {
        SvArea_Node *n = field_of(v);
        return n && n->enable && *n->enable;
    }
};

// The category opens rows step by step: spacing from A on, slip from B on, the net area only in C.
// The second force differs too: B takes the serviceability force, C the sum of the shear forces.
TEST_F(BoltedPage, ShearCategoryDecidesWhichRowsAreEditable)
{
    struct Case {
        int cat;
        bool spacing, slip, net, ser, sum;
    } cases[] = {
        {0, false, false, false, false, false},
        {BOLTCONN_CAT_A, true, false, false, false, false},
        {BOLTCONN_CAT_B, true, true, false, true, false},
        {BOLTCONN_CAT_C, true, true, true, false, true},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.cat);
        make(BOLT_KIND_BOLT);
        r.shear_category = k.cat;
        build();
        EXPECT_EQ(enabled(&r.e1), k.spacing);
        EXPECT_EQ(enabled(&r.p2), k.spacing);
        SvArea_Node *slip = bound_to(&r.slip_class, NODE_CHOICE);
        // The slip choice must be present in every category and is only greyed out, so a missing
        // node is an error and not the same as a disabled one.
        ASSERT_NE(slip, nullptr);
        EXPECT_EQ(*slip->enable != 0, k.slip);
        EXPECT_EQ(enabled(&r.A_net), k.net);
        EXPECT_EQ(enabled(&r.F_v_Ed_ser), k.ser);
        EXPECT_EQ(enabled(&r.F_v_Ed_sum), k.sum);
        SvArea_Node *label = text("in Kraftrichtung:");
        ASSERT_NE(label, nullptr);
        // The label follows the fields beside it: black while they can be edited, grey otherwise.
        EXPECT_EQ(label->colour, k.spacing ? Screen_Colours.black : Screen_Colours.grey);
        GenConn_Bolted_From_Page(&r);
    }
}

TEST_F(BoltedPage, BoltRowsAndCheckSwitches)
{
    make(BOLT_KIND_BOLT);
    r.shear_category = BOLTCONN_CAT_A;
    // Set to 1 beforehand, so that the zero sum below shows the page itself clearing them.
    r.check_block = r.check_angle = 1;
    build();
    for (const char *t : {"Anschlussbleche", "Blech 1:", "Blech 2:", "Nachweisparameter",
                          "Kategorie der Scherverbindungen", "Kategorie der Zugverbindungen", "Belastung je Schraube"})
        EXPECT_NE(text(t), nullptr) << t;
    EXPECT_NE(button("einschnittiger ..."), nullptr);
    EXPECT_NE(button("zweischnittiger Anschluss"), nullptr);
    EXPECT_NE(button("Gewinde ..."), nullptr);
    EXPECT_NE(text("Nachweis des Querschnittsversagens (Netto)"), nullptr);
    // The sum is 6 only if all six switches are 1, even though category A does not use all of
    // them.
    EXPECT_EQ(r.check_shear + r.check_bearing + r.check_slip + r.check_net + r.check_tension + r.check_punching, 6);
    EXPECT_EQ(r.check_block + r.check_angle, 0);
    // "langer Anschluss" needs p1 above 0.001, the single-row box single shear and p1 below 0.001
    EXPECT_NE(*button("langer Anschluss")->enable, 0);
    EXPECT_EQ(*button("einschnittiger Anschluss mit nur einer Schraubenreihe")->enable, 0);
    GenConn_Bolted_From_Page(&r);
    // Without a pitch and with one shear plane the two boxes swap: the long joint is locked and
    // the single row opens. The page has to be built again for this.
    r.p1 = 0;
    r.shear_planes = 1;
    build();
    EXPECT_EQ(*button("langer Anschluss")->enable, 0);
    EXPECT_NE(*button("einschnittiger Anschluss mit nur einer Schraubenreihe")->enable, 0);
}

// A threaded hole allows only single shear, so a fixed text takes the place of the choice.
TEST_F(BoltedPage, ThreadedHoleShowsTheFixedSingleShearText)
{
    make(BOLT_KIND_BOLT);
    r.fastener.threaded_hole = 1;
    build();
    EXPECT_NE(text("Schraube im Bohrloch mit Gewinde: einschnittiger Anschluss"), nullptr);
    EXPECT_EQ(button("zweischnittiger Anschluss"), nullptr);
}

TEST_F(BoltedPage, AnchorBoltHasNoPlateColumnAndTwoCheckBoxes)
{
    make(BOLT_KIND_ANCHOR);
    // Three checks an anchor bolt page does not offer are switched on first; the build must reset
    // them, or they would stay on with no box to turn them off.
    r.check_slip = r.check_net = r.check_punching = 1;
    build();
    EXPECT_EQ(text("Anschlussbleche"), nullptr);
    EXPECT_EQ(text("Kategorie der Scherverbindungen"), nullptr);
    EXPECT_EQ(text("Kategorie der Zugverbindungen"), nullptr);
    EXPECT_NE(button("Nachweis gegen Abscheren"), nullptr);
    EXPECT_NE(button("Nachweis gegen Zug"), nullptr);
    // These rows must be missing altogether, not just disabled, hence field_of and not enabled.
    EXPECT_EQ(field_of(&r.e1_2), nullptr);
    EXPECT_EQ(button("langer Anschluss"), nullptr);
    EXPECT_EQ(field_of(&r.F_v_Ed_ser), nullptr);
    EXPECT_EQ(r.check_slip + r.check_net + r.check_punching, 0);
}

TEST_F(BoltedPage, RivetHasNoNetSectionCheck)
{
    make(BOLT_KIND_RIVET, 21);
    build();
    EXPECT_NE(text("Belastung je Niet"), nullptr);
    // The page of a bolt sets this switch to 1, that of a rivet must leave it at 0.
    EXPECT_EQ(r.check_net, 0);
    EXPECT_EQ(bound_to(&r.slip_class, NODE_CHOICE), nullptr);
}

TEST_F(BoltedPage, PinShowsEyeBarsAndGeometryOptions)
{
    make(BOLT_KIND_PIN, 22);
    r.pin_geometry = 2;
    r.e1 = 45;
    // Deliberately different from e1, so the build has to overwrite 10 with 45.
    r.e1_2 = 10;
    build();
    EXPECT_NE(text("Augenstab 1:"), nullptr);
    EXPECT_NE(text("Augenstab 2:"), nullptr);
    EXPECT_NE(text("Belastung je Bolzen"), nullptr);
    EXPECT_NE(button("Geometrische Anforderungen an die Augenst\x84" "be"), nullptr);
    SvArea_Node *b = button("M\x94glichkeit B: Geometrie ist vorgegeben");
    ASSERT_NE(b, nullptr);
    // The button writes to the page state and not to pin_geometry in the record.
    EXPECT_EQ(b->target, &GenConn_Page_State.pin_geometry_option);
    EXPECT_DOUBLE_EQ(r.e1_2, 45.0) << "a pin has one end distance";
    EXPECT_FALSE(enabled(&r.F_v_Ed_ser)) << "only a replaceable pin takes the SLS force";
    EXPECT_EQ(text("Kategorie der Scherverbindungen"), nullptr);
}

TEST_F(BoltedPage, UtilisationBlockOnlyOnAnEditablePageWithLoads)
{
    make(BOLT_KIND_BOLT);
    // Exactly the limit still counts as passed: 1.000 is shown green with ok, 1.200 below in red.
    r.U_max = 1.0;
    // The geometry fault has its own text and appears even beside a utilisation that passes.
    r.result_flags = BOLTCONN_GEOMETRY;
    build();
    SvArea_Node *u = text("1.000  \xF3 1  ok");
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(u->colour, Screen_Colours.green);
    EXPECT_NE(text("Geometrie !!"), nullptr);
    GenConn_Bolted_From_Page(&r);
    r.U_max = 1.2;
    build();
    ASSERT_NE(text("1.200  > 1  nicht ok !!"), nullptr);
    EXPECT_EQ(text("1.200  > 1  nicht ok !!")->colour, Screen_Colours.red);
    GenConn_Bolted_From_Page(&r);
    // The same record and loads on a page that is not editable: the block must go.
    build(0);
    EXPECT_EQ(text("maximale Ausnutzung"), nullptr);
    GenConn_Bolted_From_Page(&r);
    r.loads_present = 0;
    build();
    EXPECT_EQ(text("maximale Ausnutzung"), nullptr);
    EXPECT_EQ(text("Nachweis des Querschnittsversagens (Netto)"), nullptr);
    EXPECT_EQ(field_of(&r.F_v_Ed), nullptr);
}

TEST_F(BoltedPage, SnapshotWithSketch)
{
    make(BOLT_KIND_BOLT);
    r.shear_category = BOLTCONN_CAT_A;
    r.U_max = 0.5;
    build();
    // Forgets texts drawn earlier, so that the search for the error text sees only this drawing.
    plat::clear_texts_drawn();
    expect_drawn_png("genconn_bolted", {"Nachweisparameter", "Anschlussbleche", "e1,2", "p1"});
    EXPECT_GT(GenConn_Page_State.sketch_height, 20) << "the sketch was painted";
    EXPECT_EQ(plat::find_drawn_text("Fehler in den Eingabedaten"), nullptr);
    // Counts pixels of exactly this colour in the right half of the picture, x from 400 to 799,
    // where the sketch stands.
    int blue = 0;
    for (int y = 0; y < 600; ++y)
        for (int x = 400; x < 800; ++x) blue += plat::pixel_rgb(x, y) == 0xD5D5FFu;
    EXPECT_GT(blue, 50) << "plates drawn in light blue";
    // the next build leaves room for the sketch painted last
    GenConn_Bolted_From_Page(&r);
    build();
    // Finds the sketch by its paint routine, since it has no text or field to search for.
    SvArea_Node *sketch = nullptr;
    for (SvArea_Node *n = SvArea_Get_Record(h)->first; n; n = n->next)
        if (n->paint == GenConn_Paint_Bolted) sketch = n;
    ASSERT_NE(sketch, nullptr);
    // Any of the three pointers may carry the record; the test does not fix which one.
    EXPECT_TRUE(sketch->object1 == &r || sketch->cell == &r || sketch->object2 == &r);
    // The page must reach below the sketch by its painted height plus 20: with a height of 100 at
    // y 300, the end is at least 420.
    EXPECT_GE(end, sketch->y + 20 + GenConn_Page_State.sketch_height);
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
