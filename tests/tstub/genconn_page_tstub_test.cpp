// The T-stub page of the general connection built headless: the record in page units and back,
// the rows of the three locations, given effective lengths, four bolts per row with their models,
// the row forces, the utilisation and notes, and the sketch painted through the input check.
#include "genconn_tstub_pages.h"

#include "genconn_page_fixture.h"
#include "plat_cp850.h"
#include "tstub_fixtures.h"

#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace {

// Holds one bolt row with a force of 120000 N and runs it through the T-stub page without a
// window. build() converts the record to page units and lays out the page, and back() converts it
// again and takes over what was entered. Row count and the choice of four bolts pass through
// GenConn_Page_State, which the conversions fill from the record and read back into it. Building
// can also change the record itself, since it clears values that the chosen location does not use.
struct TStubPage : GenConn_Page_Test<TStub_Record> {
    void SetUp() override
    {
        GenConn_Page_Test::SetUp();
        r = tstub_test::tension_row(20);
        r.loads_given = 1;
        r.f_t_ed[0] = 120000;
    }
    void build(int editable = 1) { build_page(GenConn_TStub_To_Page, GenConn_Page_TStub, editable); }
    void back() { GenConn_TStub_From_Page(&r); }
    bool shown(const double *v) { return field_of(v) != nullptr; }
};

TEST_F(TStubPage, RecordGoesToPageUnitsAndBack)
{
    r.rows = 3;
    r.f_t_ed[1] = 80000;
    r.f_t_ed[2] = 40000;
    r.bolts_per_row = 4;
    GenConn_TStub_To_Page(&r);
    EXPECT_DOUBLE_EQ(r.f_t_ed[0], 120.0);
    EXPECT_DOUBLE_EQ(r.f_t_ed[2], 40.0);
    // The page edits copies of these two inputs: the bolt choice as a 0/1 flag and the row count
    // as a floating-point number.
    EXPECT_EQ(GenConn_Page_State.four_bolts_per_row, 1);
    EXPECT_DOUBLE_EQ(GenConn_Page_State.tstub_row_count, 3.0);
    GenConn_TStub_To_Page(&r);
    EXPECT_DOUBLE_EQ(r.f_t_ed[0], 120.0) << "a second To_Page changes nothing";

    // The user types 3.95 rows, a force for the new fourth row and chooses two bolts per row.
    GenConn_Page_State.tstub_row_count = 3.95;
    // Already in kilonewtons, because the record is in page units at this point.
    r.f_t_ed[3] = 30.0;
    GenConn_Page_State.four_bolts_per_row = 0;
    // The count of 3.95 is rounded to 4, where cutting it off would give 3. The forces must be
    // converted with this new count: with the old count of 3, the fourth force would stay at 30
    // instead of becoming 30000.
    back();
    EXPECT_EQ(r.rows, 4);
    EXPECT_EQ(r.bolts_per_row, 2);
    EXPECT_DOUBLE_EQ(r.f_t_ed[0], 120000.0);
    EXPECT_DOUBLE_EQ(r.f_t_ed[3], 30000.0) << "the force of a row added on the page is converted too";
    back();
    EXPECT_DOUBLE_EQ(r.f_t_ed[0], 120000.0) << "a second From_Page changes nothing";
}

TEST_F(TStubPage, RowsOfTheThreeLocations)
{
    // The flags say which rows of the page each location shows. With two bolts per row, the column
    // flange alone offers the backing plate, and the extension alone has m1 but neither m nor p.
    struct Case {
        int location;
        const char *flange_note;
        bool backing, bolts_list, row_count, e1, m1, p;
    } cases[] = {
        {TSTUB_LOC_COLUMN_FLANGE, "(St\x81tzenflansch)", true, false, true, true, false, true},
        {TSTUB_LOC_END_PLATE, "(Stirnblech)", false, true, true, true, false, true},
        {TSTUB_LOC_EXTENSION, "(Stirnblech)", false, true, false, true, true, false},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.location);
        r.location = k.location;
        // Rows and m1 are set anew for each location, because building the page sets m1 to zero
        // everywhere but at the extension.
        r.rows = 3;
        r.m1 = 25;
        build();
        EXPECT_NE(text(k.flange_note), nullptr);
        EXPECT_EQ(button("Verst\x84rkung") != nullptr, k.backing);
        EXPECT_EQ(text("Anzahl Schrauben je Reihe") != nullptr, k.bolts_list);
        EXPECT_EQ(shown(&GenConn_Page_State.tstub_row_count), k.row_count);
        EXPECT_EQ(text("2 Schrauben je Reihe") != nullptr, k.location == TSTUB_LOC_COLUMN_FLANGE);
        EXPECT_EQ(shown(&r.e1), k.e1);
        EXPECT_EQ(shown(&r.m1), k.m1);
        EXPECT_EQ(shown(&r.p), k.p);
        EXPECT_EQ(shown(&r.m), k.location != TSTUB_LOC_EXTENSION);
        // Three rows are set in every case, but the extension has a single bolt row and so shows
        // one force.
        EXPECT_EQ(texts("Bemessungswert der Zugkraft").size(), k.row_count ? 3u : 1u);
        if (k.location == TSTUB_LOC_EXTENSION) {
            EXPECT_NE(text("nur eine Schraubenreihe neben dem Tr\x84gerzugflansch"), nullptr);
            EXPECT_NE(button("Berechnung als L-Stummel (reduzierter T-Stummel)"), nullptr);
            // The literal is split because a hex escape takes in every hex digit that follows: the
            // b and e of "berstand" would otherwise become part of \x9A.
            EXPECT_NE(button("Nachweis f\x81r nur eine Schraube im \x9A" "berstand"), nullptr);
        } else {
            EXPECT_DOUBLE_EQ(r.m1, 0.0) << "m1 belongs to the extension";
        }
        back();
    }
}

TEST_F(TStubPage, SingleRowOfAnEndPlate)
{
    r.rows = 1;
    // A single outer row has no use for the free edge, e1 or m1. All three are set beforehand to
    // show that the build clears them in the record and does not merely hide the fields.
    r.inner_row = 0;
    r.at_free_edge = 1;
    r.e1 = 30;
    r.m1 = 20;
    build();
    EXPECT_NE(button("innere Schraubenreihe"), nullptr);
    EXPECT_NE(button("\x84u\xE1" "ere Schraubenreihe"), nullptr);
    EXPECT_EQ(r.at_free_edge, 0) << "the outer row clears the free edge";
    EXPECT_FALSE(shown(&r.e1));
    EXPECT_DOUBLE_EQ(r.e1, 0.0);
    EXPECT_DOUBLE_EQ(r.m1, 0.0);
    EXPECT_NE(text("= 1: Schraubenreihe einzeln"), nullptr);
    back();

    // An inner row beside the stiffener with four bolts offers the IH2 choice, whose radio button
    // is bound directly to the record's own field.
    r.inner_row = 1;
    r.beside_stiffener = 1;
    r.bolts_per_row = 4;
    build();
    EXPECT_NE(button("Schraubenreihe neben dem Tr\x84gerzugflansch"), nullptr);
    EXPECT_NE(button("IH2-Anschluss"), nullptr);
    EXPECT_EQ(bound_to(&r.ih2, NODE_RADIO)->target, &r.ih2);
}

TEST_F(TStubPage, GivenEffectiveLengthsReplaceTheLocations)
{
    // Given lengths take the place of the location choice, and the edge distances are then named
    // after a plain flange and web. Switching back restores the wording for end plate and beam.
    // Three rows are set, yet only one force is asked for.
    r.leff_given = 1;
    r.rows = 3;
    build();
    EXPECT_EQ(button("Tragf\x84higkeit des St\x81tzenflanschs"), nullptr);
    EXPECT_TRUE(shown(&r.leff_1));
    EXPECT_TRUE(shown(&r.leff_2));
    EXPECT_NE(text("zum Flanschrand"), nullptr);
    EXPECT_NE(text("zum Steganschnitt"), nullptr);
    EXPECT_FALSE(shown(&r.e1));
    EXPECT_EQ(texts("Bemessungswert der Zugkraft").size(), 1u) << "one row with given lengths";
    back();
    r.leff_given = 0;
    build();
    EXPECT_NE(button("Tragf\x84higkeit des St\x81tzenflanschs"), nullptr);
    EXPECT_NE(text("zum seitl. Rand des Stirnblechs"), nullptr);
    EXPECT_NE(text("zum Steg des Tr\x84gers"), nullptr);
}

TEST_F(TStubPage, FourBoltsPerRowAndTheirModels)
{
    r.bolts_per_row = 4;
    r.w = 60;
    r.t_w = 10;
    // The 180 passed here must turn up in b_st after the build, whichever model is chosen.
    tstub_test::set_plate(r.web_plate, 12, 1, 180);
    for (int model : {0, 1, 2}) {
        SCOPED_TRACE(model);
        r.four_bolt_method = model;
        build();
        EXPECT_NE(text("Zugsteife"), nullptr);
        EXPECT_NE(text("Berechnungsmethode"), nullptr);
        EXPECT_TRUE(shown(&r.w));
        EXPECT_TRUE(shown(&r.t_w));
        EXPECT_TRUE(shown(&r.m2)) << "four bolts show m2";
        EXPECT_EQ(text("Verfahren") != nullptr, model == 1) << "the method only with the dissertation model";
        EXPECT_NE(text("Im EC 3-1-8 ist nur das Modell des \x84quivalenten T-Stummels mit"), nullptr);
        EXPECT_DOUBLE_EQ(r.b_st, 180.0) << "the T-stub length from the tension stiffener";
        back();
    }
    // A column flange takes the stiffener's length from the flange.
    r.location = TSTUB_LOC_COLUMN_FLANGE;
    build();
    // The build replaces the stiffener's earlier length of 180 with 200, and b_st follows it.
    EXPECT_DOUBLE_EQ(r.web_plate.l, 200.0);
    EXPECT_DOUBLE_EQ(r.b_st, 200.0);
    EXPECT_EQ(button("Verst\x84rkung"), nullptr) << "no backing plate with four bolts";
}

TEST_F(TStubPage, RowForcesRowCountAndUtilisation)
{
    r.rows = 3;
    r.u_max = 1.2;
    build();
    for (const char *t : {"in Reihe 1", "in Reihe 2", "in Reihe 3"}) EXPECT_NE(text(t), nullptr) << t;
    // With three rows the last force shown is the one at index 2; index 3 must have no field.
    EXPECT_TRUE(shown(&r.f_t_ed[2]));
    EXPECT_FALSE(shown(&r.f_t_ed[3]));
    EXPECT_NE(text("> 1: Schraubengruppe"), nullptr);
    EXPECT_NE(button("l     f\x81r: Schraubenreihe einzeln betrachtet"), nullptr);
    SvArea_Node *u = text("1.200  > 1  nicht ok !!");
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(u->colour, Screen_Colours.red);
    EXPECT_NE(text("- einer Fu\xE1platte mit Biegebeanspruchung aus Zug"), nullptr);

    // The row count field takes the clamp of the page: 25 rows become 20.
    type_into(field_of(&GenConn_Page_State.tstub_row_count), "25");
    // The limit takes effect as soon as the value is typed, before back() carries the 20 into the
    // record.
    EXPECT_DOUBLE_EQ(GenConn_Page_State.tstub_row_count, 20.0);
    back();
    EXPECT_EQ(r.rows, 20);

    // A utilisation of 0 stands for no calculation yet: the page shows a row of X and leaves out
    // the notes. A single row also drops the row numbers beside the force.
    r.u_max = 0;
    r.rows = 1;
    build();
    EXPECT_EQ(text("in Reihe 1"), nullptr);
    EXPECT_NE(text("je Schraube"), nullptr);
    EXPECT_EQ(text("- einer Fu\xE1platte mit Biegebeanspruchung aus Zug"), nullptr)
        << "the notes on the model only after a calculation";
    EXPECT_NE(text("XXXXXX"), nullptr);
    back();
    r.loads_given = 0;
    build();
    EXPECT_EQ(text("Belastung"), nullptr);
    EXPECT_FALSE(shown(&r.f_t_ed[0]));
    EXPECT_EQ(text("maximale Ausnutzung"), nullptr);
}

TEST_F(TStubPage, SketchPaintedThroughTheDimensionCheck)
{
    struct Case {
        const char *what;
        int location, bolts;
        const char *label;
    } cases[] = {
        {"column flange", TSTUB_LOC_COLUMN_FLANGE, 2, "m"},
        {"end plate, four bolts", TSTUB_LOC_END_PLATE, 4, "w"},
        {"extension", TSTUB_LOC_EXTENSION, 2, "m1"},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        r.location = k.location;
        r.bolts_per_row = k.bolts;
        r.e1 = 40;
        r.m1 = 30;
        r.m2 = 40;
        r.w = 50;
        r.t_w = 12;
        tstub_test::set_plate(r.web_plate, 12, 1, 200);
        // No page is built here. The sketch function is called directly, so the record has to be
        // put into page units first.
        GenConn_TStub_To_Page(&r);
        plat::clear_texts_drawn();
        GenConn_Paint_TStub(400, 100, 780, 300, &r);
        EXPECT_EQ(plat::find_drawn_text("Fehler in den Eingabedaten"), nullptr);
        // Each case looks for a dimension typical of its location, so a sketch of the wrong form
        // would be noticed.
        EXPECT_NE(plat::find_drawn_text(k.label), nullptr);
        EXPECT_NE(plat::find_drawn_text("tf"), nullptr);
        EXPECT_GT(GenConn_Page_State.sketch_height, 20);
        // The upper limit is the height of the rectangle, 300 - 100 = 200 pixels.
        EXPECT_LE(GenConn_Page_State.sketch_height, 200);
        // The check made while painting must leave the record in page units, or the open page
        // would show 120000 in place of 120.
        EXPECT_TRUE(GenConn_In_Page_Units(&r));
        EXPECT_DOUBLE_EQ(r.f_t_ed[0], 120.0);
        back();
    }

    // A flange without thickness fails the dimension check: the two red lines and 60 pixels.
    r.location = TSTUB_LOC_END_PLATE;
    r.bolts_per_row = 2;
    r.flange.t = 0;
    // The last pass ended with back(), so the record is converted once more before painting.
    GenConn_TStub_To_Page(&r);
    plat::clear_texts_drawn();
    GenConn_Paint_TStub(400, 100, 780, 300, &r);
    EXPECT_NE(plat::find_drawn_text("Fehler in den Eingabedaten"), nullptr);
    EXPECT_NE(plat::find_drawn_text("siehe Druckliste"), nullptr);
    EXPECT_EQ(GenConn_Page_State.sketch_height, 60);
}

TEST_F(TStubPage, DrawnPageWithSketch)
{
    r.rows = 2;
    r.p = 80;
    r.e1 = 40;
    r.u_max = 0.7;
    build();
    plat::clear_texts_drawn();
    // Drawing the page paints the sketch and stores its height, which the second build then uses
    // to reserve room.
    expect_drawn_png("genconn_tstub", {"Nachweisparameter", "T-Stummelflansch", "tf"});
    EXPECT_GT(GenConn_Page_State.sketch_height, 20);
    back();
    build();
    SvArea_Node *sketch = nullptr;
    // The sketch node is recognised by its paint function. Its object1 must point to the record,
    // which is what the function draws.
    for (SvArea_Node *n = SvArea_Get_Record(h)->first; n; n = n->next)
        if (n->paint == GenConn_Paint_TStub) sketch = n;
    ASSERT_NE(sketch, nullptr);
    EXPECT_EQ(sketch->object1, &r);
    // The page's end must reach at least to the sketch's lower edge, or the sketch would run out
    // below it.
    EXPECT_GE(end, sketch->y + GenConn_Page_State.sketch_height);
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
