// The base-plate page of the general connection built headless: the compression force in page
// units and back, the two forms by c2, the value checks of the joint coefficient and the load
// spreading factor as typed, the loads block and the sketch painted through the data check.
#include "genconn_tstub_pages.h"

#include "genconn_page_fixture.h"
#include "plat_cp850.h"
#include "tstub_fixtures.h"

namespace BRACKET_TEST_FILE_ID {

namespace {

// Holds one plate record in newtons and runs it through the page functions without a window.
// build() converts the record to page units and lays out the page, and back() converts it to
// newtons again. The tests change the record between the two calls, so a force set directly on it
// is in newtons before build() and in kilonewtons after it.
struct BasePlatePage : GenConn_Page_Test<TStub_Compression_Record> {
    void SetUp() override
    {
        GenConn_Page_Test::SetUp();
        TStub_Init_Compression(&r);
        tstub_test::set_plate(r.plate, 30, 0, 400);
        r.plate.b = 300;
        r.c1 = 40;
        r.t_s = 20;
        r.b_s = 250;
        r.loads_given = 1;
        r.f_c_ed = 500000;
        r.safety = tstub_test::gammas();
    }
    void build(int editable = 1) { build_page(GenConn_Base_Plate_To_Page, GenConn_Page_Base_Plate, editable); }
    void back() { GenConn_Base_Plate_From_Page(&r); }
};

TEST_F(BasePlatePage, CompressionForceInKilonewtonOnThePage)
{
    // 500000 N becomes 500 kN. The conversion must notice that the record is already in page
    // units, or a second call would give 0.5, and a second back() would give 500000000.
    GenConn_Base_Plate_To_Page(&r);
    EXPECT_DOUBLE_EQ(r.f_c_ed, 500.0);
    GenConn_Base_Plate_To_Page(&r);
    EXPECT_DOUBLE_EQ(r.f_c_ed, 500.0) << "a second To_Page changes nothing";
    back();
    back();
    EXPECT_DOUBLE_EQ(r.f_c_ed, 500000.0);
}

TEST_F(BasePlatePage, TwoFormsByTheSecondProjection)
{
    // The cases bracket the switch between the forms: a c2 of 0.05 still counts as no second
    // projection, while 0.1 already gives the T-stub flange without plate length and column width.
    struct Case {
        double c2;
        const char *heading;
        bool length, column_width;
    } cases[] = {
        {0.0, "Fu\xE1platte", true, true},
        {0.05, "Fu\xE1platte", true, true},
        {0.1, "T-Stummelflansch", false, false},
        {60.0, "T-Stummelflansch", false, false},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.c2);
        r.c2 = k.c2;
        build();
        EXPECT_NE(text(k.heading), nullptr);
        EXPECT_NE(field_of(&r.plate.b), nullptr) << "the width row in both forms";
        EXPECT_EQ(field_of(&r.plate.l) != nullptr, k.length);
        EXPECT_EQ(field_of(&r.b_s) != nullptr, k.column_width);
        EXPECT_EQ(text("Breite des St\x81tzenblechs") != nullptr, k.column_width);
        for (const double *v : {&r.beta_j, &r.area_ratio, &r.f_ck, &r.c1, &r.c2, &r.t_s})
            EXPECT_NE(field_of(v), nullptr);
        // The field stores its number format, so a coefficient of 2/3 shows as 0.6667.
        EXPECT_STREQ(field_of(&r.beta_j)->text, "%6.4f");
        EXPECT_STREQ(field_of(&r.area_ratio)->text, "%6.3f");
        EXPECT_NE(text("= 0: wird berechnet"), nullptr);
        back();
    }
}

TEST_F(BasePlatePage, TypedJointCoefficientAndSpreadingFactorAreCorrected)
{
    build();
    // Zero is replaced by 2/3, but a small positive value such as 0.01 is kept. The spreading
    // factor is raised to at least 1, and a force of -200 loses its sign.
    type_into(field_of(&r.beta_j), "0");
    EXPECT_DOUBLE_EQ(r.beta_j, 2.0 / 3.0);
    type_into(field_of(&r.beta_j), "0.01");
    EXPECT_DOUBLE_EQ(r.beta_j, 0.01);
    type_into(field_of(&r.area_ratio), "0.5");
    EXPECT_DOUBLE_EQ(r.area_ratio, 1.0);
    type_into(field_of(&r.f_c_ed), "-200");
    EXPECT_DOUBLE_EQ(r.f_c_ed, 200.0);
}

TEST_F(BasePlatePage, LoadsUtilisationAndNotes)
{
    r.u_max = 0.75;
    build();
    EXPECT_NE(text("Bemessungswert der Druckkraft"), nullptr);
    SvArea_Node *u = text("0.750  \xF3 1  ok");
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(u->colour, Screen_Colours.green);
    EXPECT_NE(text("- einer Fu\xE1platte mit Biegung aufgrund der Lagerpressung"), nullptr);
    // Taken while the loads block is on the page; the last build below must come out exactly two
    // lower.
    const size_t lines_with_loads = nodes(2).size();
    back();

    // u_max is still 0.75 here, so the utilisation is missing because the page is read-only and
    // not for want of a result.
    build(0);
    EXPECT_NE(field_of(&r.f_c_ed), nullptr);
    EXPECT_EQ(text("maximale Ausnutzung"), nullptr) << "read-only page";
    back();

    r.loads_given = 0;
    r.u_max = -1;
    build();
    EXPECT_EQ(text("Belastung"), nullptr);
    EXPECT_EQ(field_of(&r.f_c_ed), nullptr);
    EXPECT_EQ(text("maximale Ausnutzung"), nullptr);
    EXPECT_EQ(text("- einer Fu\xE1platte mit Biegung aufgrund der Lagerpressung"), nullptr);
    EXPECT_EQ(nodes(2).size(), lines_with_loads - 2) << "no force line and no separating line";
}

TEST_F(BasePlatePage, SketchPaintedThroughTheDataCheck)
{
    for (double c2 : {0.0, 60.0}) {
        SCOPED_TRACE(c2);
        r.c2 = c2;
        GenConn_Base_Plate_To_Page(&r);
        plat::clear_texts_drawn();
        // Painting runs the data check on a record in page units and must hand it back in the same
        // state, with the force still at 500.
        GenConn_Paint_Base_Plate(20, 100, 470, 260, &r);
        EXPECT_EQ(plat::find_drawn_text("Fehler in den Eingabedaten"), nullptr);
        EXPECT_NE(plat::find_drawn_text("c1"), nullptr);
        EXPECT_NE(plat::find_drawn_text(c2 > 0 ? "c2" : "lp"), nullptr);
        EXPECT_NE(plat::find_drawn_text(c2 > 0 ? "tf" : "tp"), nullptr);
        EXPECT_GT(GenConn_Page_State.sketch_height, 20);
        // The sketch must fit its rectangle, which is 260 - 100 = 160 pixels high.
        EXPECT_LE(GenConn_Page_State.sketch_height, 160);
        EXPECT_TRUE(GenConn_In_Page_Units(&r));
        EXPECT_DOUBLE_EQ(r.f_c_ed, 500.0);
        back();
    }
    // Without a plate thickness the data check fails: two red lines and 60 pixels.
    r.plate.t = 0;
    GenConn_Base_Plate_To_Page(&r);
    plat::clear_texts_drawn();
    GenConn_Paint_Base_Plate(20, 100, 470, 260, &r);
    EXPECT_NE(plat::find_drawn_text("siehe Druckliste"), nullptr);
    EXPECT_EQ(GenConn_Page_State.sketch_height, 60);
}

TEST_F(BasePlatePage, DrawnPageLeavesRoomForTheSketch)
{
    r.c2 = 60;
    build();
    plat::clear_texts_drawn();
    expect_drawn_png("genconn_base_plate", {"Nachweisparameter", "T-Stummelflansch", "c2"});
    // Painting stores the sketch height, and the next build places the parameters by it. The value
    // is copied here so the second layout can be compared with the height that was really painted.
    const int h1 = GenConn_Page_State.sketch_height;
    EXPECT_GT(h1, 20);
    back();
    build();
    SvArea_Node *f = field_of(&r.beta_j);
    ASSERT_NE(f, nullptr);
    EXPECT_GT(f->y, 20 + h1) << "the parameters start below the sketch painted last";
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
