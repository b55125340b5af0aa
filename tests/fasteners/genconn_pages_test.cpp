// The frame of the general connection pages: the record <-> page unit conversions with their
// round trips, the two field checks, the utilisation text and the paint protocol (input error,
// degenerate extent, a drawn sketch that leaves the record in page units).
#include "genconn_pages.h"

#include "bolt_connection_test_util.h"
#include "gfx_colours.h"
#include "plat_cp850.h"
#include "plat_script.h"
#include "weld_check.h"
#include "weld_test_util.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace {

// Calls the converters, field checks and painters of the connection pages directly, without
// building a page. Records are filled in N, mm and mm2, taken to page units and brought back, and
// the tests compare both ends of the trip. Some choices are held in the shared GenConn_Page_State
// and not in the record, so the fixture resets that state before and after a test. The later tests
// paint on a headless screen and read back the recorded texts, single pixels and the sketch height
// the painter leaves in the shared state.
struct GenConnFrame : ::testing::Test {
    void SetUp() override
    {
        plat::script_reset(800, 600);
        Gfx_Init_Screen_Colours();
        GenConn_Reset_Page_State();
    }
    void TearDown() override { GenConn_Reset_Page_State(); }
};

// The forces all differ from each other and from zero, so a field that is left out of a conversion
// or swapped with another shows up in the comparison.
Bolted_Connection_Record loaded_bolt()
{
    Bolted_Connection_Record r = bolt_test::connection();
    bolt_test::set_distances(r);
    r.shear_category = BOLTCONN_CAT_A;
    r.tension_category = BOLTCONN_CAT_E;
    r.F_v_Ed = 50000;
    r.F_v_Ed_ser = 40000;
    r.F_v_Ed_sum = 200000;
    r.F_t_Ed = 30000;
    r.F_t_Ed_ser = 20000;
    r.V_eff_Ed = 10000;
    r.N_Ed = 5000;
    r.A_net = 1234.0;
    r.L_j = 300;
    r.n_row = 3;
    return r;
}

TEST_F(GenConnFrame, BoltedRecordGoesToPageUnitsAndBack)
{
    Bolted_Connection_Record r = loaded_bolt();
    const Bolted_Connection_Record before = r;
    GenConn_Bolted_To_Page(&r);
    EXPECT_DOUBLE_EQ(r.F_v_Ed, 50.0);
    EXPECT_DOUBLE_EQ(r.F_v_Ed_ser, 40.0);
    EXPECT_DOUBLE_EQ(r.F_v_Ed_sum, 200.0);
    EXPECT_DOUBLE_EQ(r.F_t_Ed, 30.0);
    EXPECT_DOUBLE_EQ(r.F_t_Ed_ser, 20.0);
    EXPECT_DOUBLE_EQ(r.V_eff_Ed, 10.0);
    EXPECT_DOUBLE_EQ(r.N_Ed, 5.0);
    // Areas are divided by 100, not by 1000 like the forces: 1234 mm2 become 12.34 cm2.
    EXPECT_DOUBLE_EQ(r.A_net, 12.34);
    EXPECT_EQ(r.tension_category, 2) << "category E is the third entry of the list";
    EXPECT_EQ(GenConn_Page_State.long_connection, 1) << "L_j 300 switches the long connection on";
    // The row count is an integer in the record but a double in the page state, where the user can
    // type a fraction.
    EXPECT_DOUBLE_EQ(GenConn_Page_State.angle_bolts_per_row, 3.0);
    EXPECT_TRUE(GenConn_In_Page_Units(&r));

    GenConn_Bolted_From_Page(&r);
    EXPECT_FALSE(GenConn_In_Page_Units(&r));
    for (double Bolted_Connection_Record::*f :
         {&Bolted_Connection_Record::F_v_Ed, &Bolted_Connection_Record::F_v_Ed_ser,
          &Bolted_Connection_Record::F_v_Ed_sum, &Bolted_Connection_Record::F_t_Ed,
          &Bolted_Connection_Record::F_t_Ed_ser, &Bolted_Connection_Record::V_eff_Ed,
          &Bolted_Connection_Record::N_Ed, &Bolted_Connection_Record::A_net, &Bolted_Connection_Record::L_j})
        EXPECT_NEAR(r.*f, before.*f, 1e-9);
    EXPECT_EQ(r.tension_category, BOLTCONN_CAT_E);
    EXPECT_EQ(r.n_row, 3);
    EXPECT_EQ(r.options, before.options);
}

// The direction is guarded by the page-unit mark of the record. Page code may therefore call a
// converter again without first asking for the state; unguarded, 50000 N would become 0.05 after
// two calls.
TEST_F(GenConnFrame, SecondConversionInTheSameDirectionChangesNothing)
{
    Bolted_Connection_Record r = loaded_bolt();
    GenConn_Bolted_From_Page(&r);  // still in its own units
    EXPECT_DOUBLE_EQ(r.F_v_Ed, 50000.0);
    EXPECT_EQ(r.tension_category, BOLTCONN_CAT_E);
    GenConn_Bolted_To_Page(&r);
    GenConn_Bolted_To_Page(&r);
    EXPECT_DOUBLE_EQ(r.F_v_Ed, 50.0) << "a second To_Page must not scale twice";
    EXPECT_EQ(r.tension_category, 2);
    GenConn_Bolted_From_Page(&r);
    GenConn_Bolted_From_Page(&r);
    EXPECT_DOUBLE_EQ(r.F_v_Ed, 50000.0);
    EXPECT_EQ(r.tension_category, BOLTCONN_CAT_E);

    weld_test::Connection c;
    c.fillet(5, 100);
    c.r.N = 20000;
    GenConn_Welded_To_Page(&c.r);
    GenConn_Welded_To_Page(&c.r);
    EXPECT_DOUBLE_EQ(c.r.N, 20.0);
    GenConn_Welded_From_Page(&c.r);
    GenConn_Welded_From_Page(&c.r);
    EXPECT_DOUBLE_EQ(c.r.N, 20000.0);
}

TEST_F(GenConnFrame, PageRebuildsItsOwnOptionBitsAndKeepsTheOthers)
{
    Bolted_Connection_Record pin = bolt_test::connection(6, 5, BOLT_KIND_PIN, 22);
    // Two of these bits, the unchecked plate 1 and the single row, have a switch on the page. The
    // other two have none here and must survive the trip unchanged.
    pin.options = BOLTCONN_PIN_IS_BOLT | BOLTCONN_PIN_MOMENT_GIVEN | BOLTCONN_PLATE1_UNCHECKED | BOLTCONN_SINGLE_ROW;
    GenConn_Bolted_To_Page(&pin);
    EXPECT_EQ(GenConn_Page_State.eye_bar1_unchecked, 1);
    EXPECT_EQ(GenConn_Page_State.single_lap_one_row, 1);
    GenConn_Page_State.single_lap_one_row = 0;  // the user unticks it
    GenConn_Page_State.threads_in_plane = 1;    // and chooses the thread in the shear plane
    // The bits owned by the page are cleared and set anew from the switches: the single row drops
    // out and the thread bit comes in.
    GenConn_Bolted_From_Page(&pin);
    EXPECT_EQ(pin.options, BOLTCONN_PIN_IS_BOLT | BOLTCONN_PIN_MOMENT_GIVEN | BOLTCONN_PLATE1_UNCHECKED |
                               BOLTCONN_THREAD_IN_PLANE);

    // Eye bar 1 without check belongs to pins only.
    Bolted_Connection_Record bolt = loaded_bolt();
    bolt.options = BOLTCONN_PLATE1_UNCHECKED | BOLTCONN_PIN_SECTION_A;
    // The thread choice made for the pin is still in the shared state at this point. It must not
    // leak into this record, whose result below has no thread bit.
    GenConn_Bolted_To_Page(&bolt);
    EXPECT_EQ(GenConn_Page_State.eye_bar1_unchecked, 0);
    GenConn_Bolted_From_Page(&bolt);
    EXPECT_EQ(bolt.options, BOLTCONN_PIN_SECTION_A);
}

TEST_F(GenConnFrame, LongConnectionSwitchIsSetOnceAndClearsTheJointLength)
{
    Bolted_Connection_Record r = loaded_bolt();
    r.L_j = 0;
    GenConn_Bolted_To_Page(&r);
    EXPECT_EQ(GenConn_Page_State.long_connection, 0);
    r.L_j = 250;  // typed while the switch is off
    // With the switch off the joint length is cleared on the way back, so the 250 is lost and does
    // not count as a long connection.
    GenConn_Bolted_From_Page(&r);
    EXPECT_DOUBLE_EQ(r.L_j, 0.0);

    Bolted_Connection_Record other = loaded_bolt();  // L_j 300: the user's choice stays
    GenConn_Bolted_To_Page(&other);
    // From a fresh state the same L_j of 300 would have switched this on. After the first
    // conversion the switch is no longer derived from the record.
    EXPECT_EQ(GenConn_Page_State.long_connection, 0);
    // Left at 0, the switch would make From_Page clear the 300 as it did the 250 above.
    GenConn_Page_State.long_connection = 1;
    GenConn_Bolted_From_Page(&other);
    EXPECT_DOUBLE_EQ(other.L_j, 300.0);
}

TEST_F(GenConnFrame, PinGeometryOptionAndAngleCount)
{
    Bolted_Connection_Record r = bolt_test::connection(6, 5, BOLT_KIND_PIN, 22);
    // The page splits this one number into a switch and an option. Zero means switched off, and
    // the option then shows 1 so that the list has a valid entry.
    r.pin_geometry = 0;
    GenConn_Bolted_To_Page(&r);
    EXPECT_EQ(GenConn_Page_State.pin_geometry_switch, 0);
    EXPECT_EQ(GenConn_Page_State.pin_geometry_option, 1);
    GenConn_Page_State.pin_geometry_option = 2;  // chosen while the switch is off
    // The count is rounded, not cut off: 2.95 gives 3 where truncation would give 2.
    GenConn_Page_State.angle_bolts_per_row = 2.95;
    GenConn_Bolted_From_Page(&r);
    EXPECT_EQ(r.pin_geometry, 0);
    EXPECT_EQ(r.n_row, 3);

    r.pin_geometry = 2;
    // Unlike the long connection switch, these two follow the record at each of the conversions
    // here.
    GenConn_Bolted_To_Page(&r);
    EXPECT_EQ(GenConn_Page_State.pin_geometry_switch, 1);
    EXPECT_EQ(GenConn_Page_State.pin_geometry_option, 2);
    GenConn_Bolted_From_Page(&r);
    EXPECT_EQ(r.pin_geometry, 2);
}

TEST_F(GenConnFrame, WeldForcesAreTotalsOrPerLengthByOneThreshold)
{
    // The row with exactly 0.1 mm fixes the comparison: a total needs a length above the
    // threshold. A slot weld stays per length whatever l_w says.
    struct Case {
        const char *what;
        int kind;
        double l_w;
        bool per_length;
    } cases[] = {
        {"fillet 100 mm", WELD_FILLET, 100.0, false},
        {"fillet 0.05 mm (between the old thresholds)", WELD_FILLET, 0.05, true},
        {"fillet 0.1 mm", WELD_FILLET, 0.1, true},
        {"no length", WELD_FILLET, 0.0, true},
        {"slot weld", WELD_SLOT, 100.0, true},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        weld_test::Connection c;
        c.fillet(5, k.l_w);
        c.r.weld.kind = k.kind;
        // Both assignments belong to the condition, joined by the comma operator.
        if (k.kind == WELD_SLOT) c.r.weld.d = 20, c.r.weld.l = 60;
        c.r.N = 1000;
        c.r.M_p = 2000;
        c.r.F_sigma = 300000;  // N/m
        c.r.F_w_given = 500000;
        double l = WeldChk_Effective_Length(&c.r.weld, nullptr);
        // Falls back to the nominal length when the effective one is practically zero. The value
        // matters only for the case that expects a total.
        if (l < 0.001) l = c.r.weld.l_w;
        GenConn_Welded_To_Page(&c.r);
        // Internal forces and moments are divided by 1000 whatever the length; the threshold
        // concerns F_sigma and F_w_given.
        EXPECT_DOUBLE_EQ(c.r.N, 1.0);
        EXPECT_DOUBLE_EQ(c.r.M_p, 2.0);
        if (k.per_length) {
            EXPECT_DOUBLE_EQ(c.r.F_sigma, 300.0);  // kN/m
        } else {
            EXPECT_NEAR(c.r.F_sigma, 300000 * l * 1e-6, 1e-9);  // kN over l_eff
            EXPECT_GT(l, 0.1);
        }
        GenConn_Welded_From_Page(&c.r);
        // Both directions must choose the same factor. If they used different limits, the 0.05 mm
        // weld would go in as per length and come back as a total.
        EXPECT_NEAR(c.r.F_sigma, 300000.0, 1e-6);
        EXPECT_NEAR(c.r.F_w_given, 500000.0, 1e-6);
        EXPECT_NEAR(c.r.N, 1000.0, 1e-9);
    }
}

TEST_F(GenConnFrame, WeldOptionWordComesFromThePage)
{
    weld_test::Connection c;
    c.fillet(5, 100);
    c.r.options = WELDCON_DIRECTIONAL | WELDCON_SKIP_VERIFY;
    GenConn_Welded_To_Page(&c.r);
    EXPECT_EQ(GenConn_Page_State.weld_directional, 1);
    GenConn_Welded_From_Page(&c.r);
    // Here the whole word is written anew, unlike the bolted record, which keeps bits the page
    // does not own: the skip bit is gone, and the eccentric bit is set although the record came
    // without it.
    EXPECT_EQ(c.r.options, WELDCON_DIRECTIONAL | WELDCON_ECCENTRIC);

    GenConn_Welded_To_Page(&c.r);
    GenConn_Page_State.weld_directional = 0;  // simplified method chosen
    GenConn_Welded_From_Page(&c.r);
    EXPECT_EQ(c.r.options, WELDCON_ECCENTRIC) << "the prepared switch stays set";
}

TEST_F(GenConnFrame, FieldChecksCorrectInPlace)
{
    struct Case {
        double (*check)(double);
        double in, out;
    };
    // The check corrects the variable behind the pointer and returns that pointer, so the lambda
    // works on its own copy and hands back the corrected value.
    auto joint = [](double v) { return *GenConn_Check_Joint_Coefficient(&v); };
    auto rows = [](double v) { return *GenConn_Clamp_Row_Count(&v); };
    // The unary plus turns a lambda without captures into the plain function pointer the struct
    // holds. A joint coefficient below 0.01 becomes 2/3 while 0.01 itself stays; row counts are
    // held within 1 to 20 and keep their fraction, as 3.95 shows.
    const Case cases[] = {
        {+joint, 0.005, 2.0 / 3.0}, {+joint, 0.01, 0.01}, {+joint, -1.0, 2.0 / 3.0}, {+joint, 0.8, 0.8},
        {+rows, 0.0, 1.0},          {+rows, 25.0, 20.0},  {+rows, 3.95, 3.95},       {+rows, 20.0, 20.0},
    };
    for (const Case &c : cases) EXPECT_DOUBLE_EQ(c.check(c.in), c.out) << c.in;
    EXPECT_EQ(GenConn_Check_Joint_Coefficient(nullptr), nullptr);
}

TEST_F(GenConnFrame, UtilisationTextAndColour)
{
    const Screen_Colour_Set &c = Screen_Colours;
    // The cases sit on the limits: 0.005 and 1000 are outside the displayable range and give the
    // grey placeholder, 0.01 and 999.9 are still printed, and exactly 1.0 counts as fulfilled.
    struct Case {
        double U;
        const char *text;
        int colour;
    } cases[] = {
        {1000.0, "XXXXXX", c.grey},
        {0.005, "XXXXXX", c.grey},
        {1.0, "1.000  \xF3 1  ok", c.green},
        {0.01, "0.010  \xF3 1  ok", c.green},
        {1.2, "1.200  > 1  nicht ok !!", c.red},
        {999.9, "999.900  > 1  nicht ok !!", c.red},
    };
    for (const Case &k : cases) {
        char text[64];
        EXPECT_EQ(GenConn_Utilisation_Text(k.U, text, sizeof text), k.colour) << k.U;
        EXPECT_STREQ(text, k.text);
    }
}

// Counts exact colour matches with both corners included. A range whose first row lies below its
// last gives 0, which happens when a sketch fills its area to the bottom.
int pixels_of(unsigned rgb, int x1, int y1, int x2, int y2)
{
    int n = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) n += plat::pixel_rgb(x, y) == rgb;
    return n;
}

// Starts with an empty list of drawn texts, so that counts and checks for absent texts refer to
// the paint under test.
struct GenConnPaint : GenConnFrame {
    void SetUp() override
    {
        GenConnFrame::SetUp();
        plat::clear_texts_drawn();
    }
};

TEST_F(GenConnPaint, InputErrorPaintsTwoRedLinesAndLeavesSixtyPixels)
{
    Bolted_Connection_Record r = loaded_bolt();
    r.plate1.t = 0;  // no plate: the category rules fail
    GenConn_Bolted_To_Page(&r);
    // A copy in page units, to show that the error path too leaves the record as the page had it.
    const Bolted_Connection_Record page = r;
    GenConn_Paint_Bolted(400, 100, 780, 300, &r);
    const plat::Drawn_Text *a = plat::find_drawn_text("Fehler in den Eingabedaten");
    const plat::Drawn_Text *b = plat::find_drawn_text("siehe Druckliste");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    // The positions are offsets from the corner 400, 100: 30 right and 30 down, with the second
    // line another 20 lower.
    EXPECT_EQ(a->x, 430);
    EXPECT_EQ(a->y, 130);
    EXPECT_EQ(b->y, 150);
    EXPECT_EQ(a->colour, Screen_Colours.red);
    EXPECT_EQ(a->font, 0x1001);
    EXPECT_EQ(GenConn_Page_State.sketch_height, 60);
    EXPECT_EQ(plat::texts_drawn().size(), 2u) << "nothing else is drawn";
    EXPECT_TRUE(GenConn_In_Page_Units(&r));
    EXPECT_DOUBLE_EQ(r.F_v_Ed, page.F_v_Ed);
}

TEST_F(GenConnPaint, ExtentBelowOneMillimetreDrawsNothing)
{
    // No plates and no throat: no input check lets this through, the sketch itself must refuse it.
    weld_test::Connection c(weld_test::S235, 0.0, 0.0);
    c.fillet(0.0, 100);
    const unsigned before = plat::pixel_rgb(500, 150);
    // An arbitrary value other than zero, so that a sketch which wrote the height before refusing
    // would be noticed.
    GenConn_Page_State.sketch_height = 33;
    GenConn_Sketch_Welded(400, 100, 780, 300, &c.r);
    EXPECT_EQ(GenConn_Page_State.sketch_height, 33) << "the caller has set it to 0 before";
    EXPECT_TRUE(plat::texts_drawn().empty());
    EXPECT_EQ(plat::pixel_rgb(500, 150), before) << "the area stays untouched";
}

TEST_F(GenConnPaint, BoltedSketchFitsItsAreaAndLeavesThePageUnits)
{
    Bolted_Connection_Record r = loaded_bolt();
    r.tension_category = 0;  // category E would need a preloaded bolt
    GenConn_Bolted_To_Page(&r);
    const Bolted_Connection_Record page = r;
    GenConn_Paint_Bolted(400, 100, 780, 300, &r);
    int h = GenConn_Page_State.sketch_height;
    EXPECT_GT(h, 20);
    // The area runs from y 100 to y 300, so the sketch may use at most 200 pixels.
    EXPECT_LE(h, 200);
    EXPECT_EQ(plat::find_drawn_text("Fehler"), nullptr);
    EXPECT_NE(plat::find_drawn_text("p1"), nullptr) << "two fasteners with p1 70";
    EXPECT_NE(plat::find_drawn_text("t1"), nullptr);
    EXPECT_GT(pixels_of(0xD5D5FF, 400, 100, 780, 100 + h), 100) << "the plates in light blue";
    EXPECT_EQ(pixels_of(0xD5D5FF, 400, 100 + h + 1, 780, 300), 0) << "nothing below the sketch height";
    EXPECT_TRUE(GenConn_In_Page_Units(&r));
    EXPECT_DOUBLE_EQ(r.F_v_Ed, page.F_v_Ed);
    EXPECT_EQ(r.tension_category, page.tension_category);

    // One fastener when p1 is 0.1 or less: no pitch dimension.
    plat::clear_texts_drawn();
    // Changed while the record is in page units; the same record is then painted a second time
    // without converting it again.
    r.p1 = 0.1;
    GenConn_Paint_Bolted(400, 100, 780, 300, &r);
    EXPECT_EQ(plat::find_drawn_text("p1"), nullptr);
}

TEST_F(GenConnPaint, FittingShrinksTheLimitedDirection)
{
    GenConn_Sketch_Fit fit;
    // wide and flat: the height shrinks
    ASSERT_TRUE(GenConn_Fit_Sketch(0, 0, 220, 220, 400, 20, 10, 10, 10, 10, 1, &fit));
    // The margins take 20 of the 220 pixels, leaving 200. The width of 400 limits: 200 / 400 =
    // 0.5, and the height becomes 0.5 * 20 + 20 = 30.
    EXPECT_DOUBLE_EQ(fit.s, 0.5);
    EXPECT_EQ(fit.y2, 30);
    EXPECT_EQ(fit.x2, 220);
    // The fit itself writes the height to the shared state, where the page layout reads it.
    EXPECT_EQ(GenConn_Page_State.sketch_height, 30);
    // narrow and tall: the width shrinks; centred, the left edge moves by half the spare width
    ASSERT_TRUE(GenConn_Fit_Sketch(0, 0, 220, 220, 20, 400, 10, 10, 10, 10, 1, &fit));
    EXPECT_EQ(fit.y2, 220);
    // The width needed is 0.5 * 20 + 20 = 30. Of the spare 190 pixels half goes to the left, so
    // the sketch spans 95 to 125; without centring it spans 0 to 30.
    EXPECT_EQ(fit.x1, 95);
    EXPECT_EQ(fit.x2, 125);
    ASSERT_TRUE(GenConn_Fit_Sketch(0, 0, 220, 220, 20, 400, 10, 10, 10, 10, 0, &fit));
    EXPECT_EQ(fit.x1, 0);
    EXPECT_EQ(fit.x2, 30);
    // An extent under 1 mm is refused, so no scale is derived from a width close to zero.
    EXPECT_FALSE(GenConn_Fit_Sketch(0, 0, 220, 220, 0.9, 400, 10, 10, 10, 10, 0, &fit));
}

} // namespace

namespace {

TEST_F(GenConnPaint, WeldSketchesDrawTheJointOrThePlanView)
{
    weld_test::Connection c(weld_test::S235, 10, 12);
    c.fillet(5, 100);
    GenConn_Welded_To_Page(&c.r);
    GenConn_Paint_Welded(400, 100, 780, 300, &c.r);
    EXPECT_EQ(plat::find_drawn_text("Fehler"), nullptr);
    EXPECT_GT(GenConn_Page_State.sketch_height, 20);
    EXPECT_NE(plat::find_drawn_text("t1"), nullptr);
    EXPECT_TRUE(GenConn_In_Page_Units(&c.r));

    plat::clear_texts_drawn();
    weld_test::Connection slot(weld_test::S235, 10, 10);
    slot.fillet(5, 0);
    slot.r.weld.kind = WELD_SLOT;
    slot.r.weld.d = 20;
    slot.r.weld.l = 60;
    // The sketch is called directly with a record in its own units, whereas the fillet weld above
    // went through the paint with page units.
    GenConn_Sketch_Welded(400, 100, 780, 300, &slot.r);
    for (const char *t : {"Blech 1", "d", "l", "a"}) {
        bool drawn = false;
        // Whole texts are compared because the labels are single letters: a search for part of a
        // text could find the l inside "Blech 1".
        for (const plat::Drawn_Text &d : plat::texts_drawn()) drawn |= d.text == t;
        EXPECT_TRUE(drawn) << t;
    }
    // W = l + 3d = 120, H = 2d = 40 in 360 x 180 pixels: the width limits (s = 3), the height shrinks.
    EXPECT_EQ(GenConn_Page_State.sketch_height, 140);
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
