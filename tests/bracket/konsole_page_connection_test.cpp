// The connection page of one side on the example record (page road): its rows by connection type,
// haunch and section kind, the value checks of the typed fields with the write-back into the
// record, the inclined bracket that survives showing the page, the sketch or the second column,
// the sibling export button; and the load pages as register members 5 and 6.
#include "konsole_page_connection.h"
#include "plat_headless.h"

#include "bracket_record_check.h"
#include "bracket_record_finite.h"

#include "konsole_checks.h"
#include "konsole_exchange.h"
#include "konsole_load_pages.h"
#include "konsole_page_test_util.h"
#include "konsole_test_util.h"
#include "main_test_util.h"

#include "conn_geometry.h"
#include "bolt_page.h"
#include "fastener.h"
#include "profile_page.h"
#include "num_constants.h"
#include "rec_version.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>

namespace BRACKET_TEST_FILE_ID {

using namespace page_test;

namespace {

enum { NODE_PAINT = 4, NODE_PICTURE = 3 };

struct ConnPage : Pages {
    Konsole_Page_Side &page(int side) { return Konsole_Get_Page_Globals()->side[side]; }
    // a click on a field, the typed text ended by Enter, handled by the area
    void type_into(const double *target, const char *typed) {
        SvArea_Node *f = field_of(target);
        ASSERT_NE(f, nullptr) << typed;
        click_at(f->x + 5, f->y - 3);
        plat::script_edit(typed, 13);
        const std::size_t boxes = plat::headless::boxes().size();
        plat::headless::queue_ok();
        SvArea_Handle_Event(area);
        plat::headless::drop_script();
        told = plat::headless::boxes().size() > boxes;
    }
    bool told = false;  // a box said what became of the value
    // builds the member after the page state was synchronised, as the main loop does after a change
    void rebuild(int member) {
        Tab_Sync_Sides(r);
        build(member);
    }
    bool shown(const char *label) { return text(label) != nullptr || button(label) != nullptr; }
    // the example's right side bolted with three rows, the sketch beside the fields
    Konsole_Side_Record &bolted_example() {
        Konsole_Side_Record &s = r->data.side[0];
        s.conn_type = KONSOLE_BOLTED;
        s.rows = 3;
        r->separate_window = 0;
        Tab_Load_Page_State(r);
        return s;
    }
};

// The example's right side is bolted: heading, the rows of each block with their targets and
// enable cells, bolt rows and their spacings, the sketch beside the fields, the drawn page.
TEST_F(ConnPage, BoltedSideOnTheExample) {
    Konsole_Side_Record &s = bolted_example();
    build(3);
    EXPECT_NE(text("Anschluss rechts"), nullptr);
    SvArea_Node *L = field_of(&page(0).L_k);
    ASSERT_NE(L, nullptr);
    EXPECT_EQ(L->check, Konsole_Check_Bracket_Length);
    ASSERT_NE(L->enable, nullptr);
    EXPECT_EQ(*L->enable, 1);
    EXPECT_NE(text("Abstand der Last vom Stirnblech"), nullptr);
    EXPECT_NE(field_of(&s.a), nullptr);
    EXPECT_NE(text("Stirnblech"), nullptr);
    SvArea_Node *lp = field_of(&page(0).end_plate_length);
    ASSERT_NE(lp, nullptr);
    EXPECT_EQ(*lp->enable, 0);  // shown only
    EXPECT_EQ(lp->colour, Screen_Colours.blue);
    EXPECT_NE(field_of(&page(0).contact_percent), nullptr);
    EXPECT_EQ(field_of(&page(0).contact_percent)->check, Konsole_Check_Contact_Share);
    EXPECT_NE(button("Gewinde liegt in der Scherfuge"), nullptr);
    EXPECT_EQ(button("Gewinde liegt in der Scherfuge")->target, &page(0).shear_plane);
    EXPECT_EQ(field_of(&page(0).rows)->check, Konsole_Check_Bolt_Rows);
    // n = 3: two spacings from the top, p 1-2 and p 2-3
    EXPECT_NE(field_of(&s.spacing[0]), nullptr);
    EXPECT_NE(field_of(&s.spacing[1]), nullptr);
    EXPECT_EQ(field_of(&s.spacing[2]), nullptr);
    EXPECT_NE(text("1-2"), nullptr);
    EXPECT_NE(text("2-3"), nullptr);
    EXPECT_EQ(r->data.contact_weld_flag, 1);
    // the sketch stands beside the fields, the load carrier under it
    auto paint = nodes(NODE_PAINT);
    ASSERT_EQ(paint.size(), 1u);
    EXPECT_EQ(paint[0]->x, 10 + 450);
    EXPECT_EQ(paint[0]->paint, Konsole_Sketch_Callback);
    SvArea_Node *carrier = button("Lasttr\x84ger");
    ASSERT_NE(carrier, nullptr);
    EXPECT_GE(carrier->x, 10 + 450);
    EXPECT_GT(carrier->y, paint[0]->y);
    // with one side there is nothing to copy
    EXPECT_EQ(text("wie links"), nullptr);
    expect_drawn_png("member3", {"Anschluss rechts", "Schwei\xE1n\x84hte", "Schraubenreihen"});

    // n = 1: no spacing rows; welded: no end plate, bolt or row rows, their values kept
    page(0).rows = 1;
    rebuild(3);
    EXPECT_EQ(field_of(&s.spacing[0]), nullptr);
    EXPECT_EQ(text("Abstand von oben"), nullptr);
    s.conn_type = KONSOLE_WELDED;
    s.e_2 = 33;
    rebuild(3);
    for (const char *gone : {"Stirnblech", "Schrauben", "Schraubenreihen", "Gewinde liegt in der Scherfuge"})
        EXPECT_FALSE(shown(gone)) << gone;
    EXPECT_NE(text("Abstand der Last von der St\x81tze"), nullptr);
    EXPECT_EQ(field_of(&s.e_2), nullptr);
    EXPECT_EQ(s.e_2, 33);
    EXPECT_EQ(s.rows, 1);
}

// The row count takes no row below the end plate: a count the plate cannot hold is refused, said
// in a box with the range (the rows that fit) and the plate's length, the count kept; a spacing that pushes a row off
// the plate is said under the count, and the sketch draws only the rows on the plate.
TEST_F(ConnPage, BoltRowsStayOnTheEndPlate) {
    const char *const kRowOffThePlate = "Schraubenreihe au\xE1"
                                        "erhalb des Stirnblechs: nicht gezeichnet";
    Konsole_Side_Record &s = bolted_example();
    s.e_o = 70;
    s.spacing[0] = s.spacing[1] = 85;
    Tab_Sync_Sides(r);
    build(3);
    const double l = s.end_plate.l;
    ASSERT_GT(l, 70 + 2 * 85) << "the example's plate holds its three rows";
    // rows at 70, 155, 240 ... mm from the plate's top: the new ones repeat the last spacing
    int fit = 1;
    while (fit < KONSOLE_MAX_ROWS && 70 + 85 * fit < l - 0.001) ++fit;
    ASSERT_LT(fit, 21);
    char range[64];
    std::snprintf(range, sizeof range, "Zul\x84ssig: 1 bis %d (", fit);
    const struct {
        const char *typed;
        double stored;
        bool said;
    } cases[] = {
        {"2", 2, false},
        {"21", 2, true},
        {"3", 3, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        type_into(&page(0).rows, c.typed);
        EXPECT_DOUBLE_EQ(page(0).rows, c.stored);
        EXPECT_EQ(told, c.said);
        if (told) {
            const std::vector<std::string> &lines = plat::headless::boxes().back().lines;
            EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string &t) {
                return t.rfind(range, 0) == 0;
            })) << range;
            EXPECT_EQ(lines.back(), "Das Feld beh\x84lt den Wert 2.");
        }
        rebuild(3);
    }
    EXPECT_EQ(s.rows, 3);
    EXPECT_EQ(text(kRowOffThePlate), nullptr);
    // p 2-3 as long as the plate: the third row lies below it
    s.spacing[1] = l;
    rebuild(3);
    EXPECT_NE(text(kRowOffThePlate), nullptr);
    plat::draw_log_start();
    build(3);
    int numbers = 0;
    for (const plat::Draw_Op &op : plat::draw_log())
        numbers += op.call == "pxBTxt" && op.colour == Screen_Colours.green &&
                   (op.text == "1" || op.text == "2" || op.text == "3");
    EXPECT_EQ(numbers, 2) << "the row off the plate is drawn";
}

// The bolt rows typed and left with Tab: the walk stops at the count, so that the page is built
// with the new row (its spacing field) before the Tab goes on; it then goes on from the count.
TEST_F(ConnPage, ARowCountLeftWithTabIsTakenByThePageBeforeTheWalkGoesOn) {
    Konsole_Side_Record &s = r->data.side[0];
    s.conn_type = KONSOLE_BOLTED;
    s.rows = 2;
    s.e_o = 70;
    s.spacing[0] = s.spacing[1] = 85;
    r->separate_window = 0;
    Tab_Load_Page_State(r);
    build(3);
    EXPECT_EQ(field_of(&s.spacing[1]), nullptr) << "two rows have one spacing";
    SvArea_Node *count = field_of(&page(0).rows);
    ASSERT_NE(count, nullptr);
    click_at(count->x + 5, count->y - 3);
    plat::script_edit("3", KEY_TAB);
    SvArea_Handle_Event(area);
    EXPECT_DOUBLE_EQ(page(0).rows, 3);
    ASSERT_EQ(plat::script_pending(), 1u) << "the Tab is kept for after the page took the count";
    rebuild(3);
    EXPECT_NE(field_of(&s.spacing[1]), nullptr) << "the third row brings its spacing";
    plat::script_edit("70", KEY_ENTER);
    SvArea_Wait_Input(area);
    EXPECT_EQ(SvArea_Key_To_Field(area), 1);
    EXPECT_EQ(plat::script_pending(), 0u) << "the Tab went on to the next field";
    EXPECT_DOUBLE_EQ(page(0).rows, 3);
}

// The spacings of the rows a lowered count no longer uses are kept: the count lowered to one row
// or to two, and raised again, gives the rows back where they stood, on both pages; the input file
// holds only the spacings of the rows in use. A count below one row is refused, the rows kept.
TEST_F(ConnPage, LoweredRowCountKeepsTheSpacings) {
    const struct {
        const char *lowered;  // typed into n
        int low;              // the rows it leaves
        bool refused;         // refused, said in a box
        const char *raised;
        int high;
    } cases[] = {
        {"1", 1, false, "3", 3}, {"1", 1, false, "2", 2}, {"-300", 3, true, "2", 2},
        {"0", 3, true, "2", 2},  {"2", 2, false, "3", 3},
    };
    for (int k : {1, 0})
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(k == 0 ? "right: " : "left: ") + "3 -> " + c.lowered + " -> " + c.raised);
            r->data.sides = KONSOLE_SIDES_BOTH;
            r->separate_window = 0;
            Konsole_Side_Record &s = r->data.side[k];
            s.conn_type = KONSOLE_BOLTED;
            s.rows = 3;
            s.e_o = 50;
            s.spacing[0] = s.spacing[1] = 110;
            Tab_Load_Page_State(r);
            rebuild(3 + k);
            ASSERT_GT(s.end_plate.l, 50 + 2 * 110 + 10) << "the plate holds the three rows";
            const int judged = Konsole_Side_Input_Error(&r->data, k, nullptr, 0);
            type_into(&page(k).rows, c.lowered);
            EXPECT_EQ(told, c.refused);
            EXPECT_DOUBLE_EQ(page(k).rows, c.low);
            rebuild(3 + k);
            EXPECT_EQ(s.rows, c.low);
            EXPECT_EQ(field_of(&s.spacing[0]) != nullptr, c.low > 1);
            EXPECT_EQ(field_of(&s.spacing[1]) != nullptr, c.low > 2);
            // what the file holds for the rows in use is all it holds
            {
                auto back = std::make_unique<Konsole_Record>();
                Konsole_Init_Record(back.get());
                ASSERT_EQ(read_into(write_text(r), back.get()), 0);
                EXPECT_EQ(back->data.side[k].rows, c.low);
                EXPECT_DOUBLE_EQ(back->data.side[k].spacing[0], c.low > 1 ? 110.0 : 0.0);
                EXPECT_DOUBLE_EQ(back->data.side[k].spacing[1], c.low > 2 ? 110.0 : 0.0);
                Konsole_Free_Record(back.get());
            }
            type_into(&page(k).rows, c.raised);
            EXPECT_FALSE(told);
            rebuild(3 + k);
            EXPECT_EQ(s.rows, c.high);
            EXPECT_DOUBLE_EQ(s.spacing[0], 110);
            EXPECT_DOUBLE_EQ(s.spacing[1], 110) << "kept for a third row";
            for (int i = 0; i < c.high - 1; ++i) EXPECT_NE(field_of(&s.spacing[i]), nullptr) << i;
            // the rows given back are judged as the three rows were at the start
            if (c.high == 3) { EXPECT_EQ(Konsole_Side_Input_Error(&r->data, k, nullptr, 0), judged); }
        }
}

// A spacing between two rows in use is never 0: one typed below 0.1 mm is refused at its field
// and said in a box with the range, the spacing kept; a side whose first spacing was never given
// (one row read or started) starts a second row at the least spacing of its bolts, the later rows
// repeating it.
TEST_F(ConnPage, SpacingOfRowsInUseIsNeverZero) {
    Konsole_Side_Record &s = bolted_example();
    s.e_o = 50;
    s.spacing[0] = s.spacing[1] = 110;
    rebuild(3);
    const struct {
        const char *typed;
        bool refused;
    } cases[] = {{"0", true}, {"-5", true}, {"0.04", true}, {"90", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        type_into(&s.spacing[0], c.typed);
        EXPECT_EQ(told, c.refused);
        EXPECT_DOUBLE_EQ(s.spacing[0], c.refused ? 110 : 90) << "a refused spacing is kept";
        if (told) {
            const std::vector<std::string> &lines = plat::headless::boxes().back().lines;
            EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string &l) {
                return l.rfind("Zul\x84ssig: 0.1 bis ", 0) == 0;
            })) << lines.front();
        }
        rebuild(3);
        EXPECT_GT(s.spacing[0], 0.05);
    }
    EXPECT_DOUBLE_EQ(s.spacing[0], 90);

    // one row with no spacing ever given, raised to three, or to more than the plate holds at
    // that spacing: three are taken, the rows then lying on the plate; more are refused
    for (const char *typed : {"3", "21"}) {
        SCOPED_TRACE(typed);
        s.rows = 1;
        for (double &p : s.spacing) p = 0;
        Tab_Load_Page_State(r);
        rebuild(3);
        type_into(&page(0).rows, typed);
        const bool refused = std::string(typed) == "21";
        EXPECT_EQ(told, refused);
        rebuild(3);
        if (refused) {
            EXPECT_EQ(s.rows, 1) << "the refused count kept";
            continue;
        }
        ASSERT_GE(s.rows, 3);
        const double least = 2.2 * Bolt_Hole_Diameter(&s.bolt);
        EXPECT_GE(s.spacing[0], least);
        EXPECT_LT(s.spacing[0], least + 5);
        for (int i = 1; i < s.rows - 1; ++i) EXPECT_DOUBLE_EQ(s.spacing[i], s.spacing[0]) << i;
        EXPECT_EQ(Konsole_Rows_On_Plate(&s, s.rows), s.rows) << "every row on the plate";
    }
}

// A welded side whose end plate was never given, switched to bolted on the page, starts from an
// end plate its data check accepts: bolts inside the plate, rows apart; switched back and again,
// the values the user gave in between stay.
TEST_F(ConnPage, SwitchToBoltedStartsFromAcceptedValues) {
    Konsole_Side_Record &s = r->data.side[0];
    s.conn_type = KONSOLE_WELDED;
    Plate_Clear(&s.end_plate);
    Bolt_Clear(&s.bolt);
    s.e_2 = s.e_o = s.h_p_o = s.h_p_u = 0;
    for (double &p : s.spacing) p = 0;
    s.rows = 1;
    r->separate_window = 0;
    Tab_Load_Page_State(r);
    build(3);
    ASSERT_TRUE(press(button("geschraubter Stirnblechanschluss")));
    rebuild(3);
    EXPECT_EQ(s.conn_type, KONSOLE_BOLTED);
    EXPECT_GT(s.end_plate.b, 0.0);
    EXPECT_GT(s.e_2, 0.0);
    EXPECT_EQ(s.rows, 2);
    EXPECT_GT(s.spacing[0], 0.0);
    EXPECT_EQ(Konsole_Side_Input_Error(&r->data, 0, nullptr, 0), 0);
    s.e_2 = 45;
    ASSERT_TRUE(press(button("geschwei\xE1ter Anschluss")));
    rebuild(3);
    ASSERT_TRUE(press(button("geschraubter Stirnblechanschluss")));
    rebuild(3);
    EXPECT_EQ(s.e_2, 45);
}

// A new component's side switched to a bolted end plate on its page starts with the fastener
// defaults (M20 10.9), not with the size of the cleared record (M5): the page is built as the main
// loop builds it, once before the switch is taken into the record and again after, and the bolts
// stay the defaults through every later build.
TEST_F(ConnPage, NewBoltedEndPlateStartsWithTheDefaultBolts) {
    Konsole_Free_Record(r);
    Konsole_Defaults_New(r);
    r->data.sides = KONSOLE_SIDES_BOTH;
    // the sketch in its own window: no sketch on the page takes the page into the record first
    r->separate_window = 1;
    Fastener_Record defaults;
    Bolt_Init(&defaults);
    ASSERT_NE(defaults.size, 0) << "the defaults are no M5";
    Tab_Load_Page_State(r);
    Konsole_Side_Record &s = r->data.side[1];
    build(4);
    ASSERT_TRUE(press(button("geschraubter Stirnblechanschluss")));
    build(4);  // the main loop builds the page before the sides are synchronised
    Tab_Sync_Sides(r);
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        build(4);
        Tab_Sync_Sides(r);
        EXPECT_EQ(s.conn_type, KONSOLE_BOLTED);
        EXPECT_EQ(s.bolt.size, defaults.size);
        EXPECT_EQ(s.bolt.bolt_class, defaults.bolt_class);
    }
    Tab_Commit_Page_State(r);
    EXPECT_EQ(s.bolt.size, defaults.size);
    EXPECT_DOUBLE_EQ(s.bolt.A_s, defaults.A_s) << "the bolt's areas in the record's units";
}

// "wie rechts" copies the right side's bolts to the left side, and the left page's size list then
// shows and keeps the copied size, not the one the list held before the copy.
TEST_F(ConnPage, CopiedSideKeepsTheCopiedBolts) {
    r->data.sides = KONSOLE_SIDES_BOTH;
    r->separate_window = 1;
    for (Konsole_Side_Record &side : r->data.side) side.conn_type = KONSOLE_BOLTED;
    r->data.side[0].bolt.size = 8;  // M24
    r->data.side[1].bolt.size = 5;  // M16
    Tab_Load_Page_State(r);
    build(4);
    build(3);
    build(4);
    ASSERT_EQ(r->data.side[1].bolt.size, 5);
    Konsole_Get_Page_Globals()->copy_from_right = 1;  // the button's click, as the page delivers it
    for (int pass = 0; pass < 2; ++pass) {
        rebuild(4);
        EXPECT_EQ(r->data.side[1].bolt.size, 8) << pass;
    }
}

// The connection page paints the connection sketch of the example at its fitted scale: the
// background in the window colour inside the callback's rectangle, the bracket in light blue, the
// end plate and the three numbered bolt rows, and the height the page lays out with.
TEST_F(ConnPage, ExampleSketchAtItsFittedScale) {
    bolted_example();
    Konsole_Get_Page_Globals()->sketch_height = 0;
    plat::draw_log_start();
    build(3);
    auto paint = nodes(NODE_PAINT);
    ASSERT_EQ(paint.size(), 1u);
    const int height = Konsole_Get_Page_Globals()->sketch_height;
    EXPECT_GT(height, 100);
    const plat::Draw_Op *background = nullptr, *member = nullptr;
    int plates = 0, numbers = 0;
    for (const plat::Draw_Op &op : plat::draw_log()) {
        if (op.call == "pxRect" && op.colour == GetNXEColor(-21) && !background && op.args[3] - op.args[1] == height)
            background = &op;
        if (op.call == "pxFill" && op.colour == Screen_Colours.lavender && op.args[0] == 4) member = &op;
        if (op.call == "pxFill" && op.colour == Screen_Colours.blue_grey) ++plates;
        if (op.call == "pxBTxt" && op.colour == Screen_Colours.green && (op.text == "1" || op.text == "2" || op.text == "3"))
            ++numbers;
    }
    ASSERT_NE(background, nullptr);
    // fitted into the callback's rectangle (the end plate's row chain lies on the face view beside
    // the member's end: no room of its own is kept for it)
    EXPECT_LE(background->args[2] - background->args[0], paint[0]->x2 - paint[0]->x);
    ASSERT_NE(member, nullptr);
    EXPECT_GE(plates, 1);
    EXPECT_EQ(numbers, 3);
    // a probe in the bracket (the last light-blue quadrilateral drawn), halfway between its top
    // edge and its axis
    const std::vector<int> &a = member->args;
    EXPECT_EQ(plat::pixel_rgb((a[1] + a[5]) / 2, (3 * a[2] + a[6]) / 4), 0xD5D5FFu);
}

// Typed values and their checks, then the write-back into the record.
TEST_F(ConnPage, TypedValuesAreCheckedAndWrittenBack) {
    Konsole_Side_Record &s = r->data.side[0];
    s.conn_type = KONSOLE_BOLTED;
    s.L_k = 300;
    s.alpha_b = 0;
    s.alpha_v = 20;  // a haunch
    s.carrier_switch = 0;
    s.a = 200, s.h = 0, s.s_s = 60;  // the load needs a bracket of 230 mm
    Tab_Load_Page_State(r);
    build(3);
    ASSERT_EQ(page(0).haunch, 1);
    // a value beyond the field's range is refused, said at once in a box that names the range, and
    // the field keeps its value; one the field takes is not said
    const struct {
        double *cell;
        const char *typed;
        const char *range;  // null: taken as typed
    } cases[] = {
        {&page(0).rows, "0", "1 bis "},
        {&page(0).contact_percent, "90", "0 bis 75"},
        {&page(0).contact_percent, "-5", "0 bis 75"},
        {&page(0).contact_percent, "40", nullptr},
        {&page(0).L_k, "-10", "230 bis 100000"},
        {&page(0).L_k, "1e9", "230 bis 100000"},
        {&page(0).L_k, "229.9", "230 bis 100000"},
        {&page(0).L_k, "400", nullptr},
        {&page(0).alpha_v, "90", "-85 bis 85"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        const double before = *c.cell;
        type_into(c.cell, c.typed);
        EXPECT_DOUBLE_EQ(*c.cell, c.range ? before : std::atof(c.typed));
        EXPECT_EQ(told, c.range != nullptr);
        if (told && c.range) {
            EXPECT_EQ(plat::headless::boxes().back().title, "Eingabe nicht \x81"
                                                            "bernommen");
            const std::vector<std::string> &lines = plat::headless::boxes().back().lines;
            const std::string want = std::string("Zul\x84ssig: ") + c.range;
            EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string &l) {
                return l.rfind(want, 0) == 0;
            })) << want;
            EXPECT_EQ(lines.back().rfind("Das Feld beh\x84lt den Wert ", 0), 0u) << lines.back();
        }
    }
    // a text that is no number leaves the field as it was, and says so
    type_into(&page(0).L_k, "abc");
    EXPECT_EQ(page(0).L_k, 400);
    ASSERT_TRUE(told);
    EXPECT_EQ(plat::headless::boxes().back().lines.back(), "Das Feld beh\x84lt den Wert 400.0 mm.");
    // L_k 400 recomputed h_v at the angle of 20 degrees, which the refused 90 left as it was
    EXPECT_DOUBLE_EQ(page(0).alpha_v, 20);
    EXPECT_NEAR(page(0).h_v, ConnGeo_Haunch_Height(400, 0, 20, nullptr), 1e-9);
    page(0).alpha_v = -90;
    Konsole_Check_Haunch_Angle(&page(0).alpha_v);
    EXPECT_EQ(page(0).alpha_v, -85);
    type_into(&page(0).alpha_v, "10");
    EXPECT_NEAR(page(0).h_v, 400 * std::tan(10 * kPi / 180), 1e-6);
    // a height sets the angle back from L_k and alpha_b
    type_into(&page(0).h_v, "100");
    EXPECT_NEAR(page(0).alpha_v, std::atan(100.0 / 400.0) * 180 / kPi, 1e-6);
    const double angle = page(0).alpha_v;
    type_into(&page(0).h_v, "-3");
    EXPECT_EQ(page(0).h_v, 100);
    type_into(&page(0).h_v, "1e9");
    EXPECT_EQ(page(0).h_v, 100);
    ASSERT_TRUE(told);
    EXPECT_EQ(plat::headless::boxes().back().lines.back(), "Das Feld beh\x84lt den Wert 100.0 mm.");
    EXPECT_DOUBLE_EQ(page(0).alpha_v, angle) << "a refused height moves the angle";
    type_into(&page(0).h_v, "100");

    page(0).rows = 2.95;
    Tab_Commit_Page_State(r);
    EXPECT_EQ(s.rows, 3);  // 2.95 + 0.1, truncated
    EXPECT_DOUBLE_EQ(s.contact_share, 0.40);
    EXPECT_DOUBLE_EQ(s.L_k, 400);
}

// A length, load distance or spreading length that would put the load beyond the bracket's end
// is refused at the field, said in the box with the range where the load just stands on the
// bracket; the field and no other changes, the data check then moves nothing, and the input file written
// and read back keeps the load distance the page holds. Both sides, from L_k 300, a 250, s_s 100.
TEST_F(ConnPage, LoadBeyondTheEndIsHeldAtTheFieldAndChangesNoOtherField) {
    const char *const kWhy = " (sonst l\x84ge die Last hinter dem Konsolende)";
    struct Case {
        int field;  // 0 L_k, 1 a, 2 s_s
        const char *typed;
        double held;
        const char *range;  // null: taken as typed, nothing said
    };
    const Case cases[] = {
        {2, "120", 100, "0 bis 100"},       {2, "100", 100, nullptr}, {2, "80", 80, nullptr},
        {1, "260", 250, "0 bis 250"},       {1, "200", 200, nullptr}, {0, "280", 300, "300 bis 100000"},
        {0, "-300", 300, "300 bis 100000"}, {0, "400", 400, nullptr},
    };
    for (int k : {0, 1})
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(k == 0 ? "right, " : "left, ") + std::to_string(c.field) + " " + c.typed);
            r->data.sides = KONSOLE_SIDES_BOTH;
            r->separate_window = 0;
            Konsole_Side_Record &s = r->data.side[k];
            s.carrier_switch = 0;
            s.alpha_b = s.alpha_v = 0;
            s.L_k = 300, s.a = 250, s.h = 0, s.s_s = 100;
            Tab_Load_Page_State(r);
            build(3 + k);
            (void)Konsole_Take_Corrections();
            double *cells[3] = {&page(k).L_k, &s.a, &s.s_s};
            double want[3] = {300, 250, 100};
            want[c.field] = c.held;
            type_into(cells[c.field], c.typed);
            for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(*cells[i], want[i]) << "field " << i;
            EXPECT_EQ(told, c.range != nullptr);
            if (told && c.range) {
                const std::vector<std::string> &lines = plat::headless::boxes().back().lines;
                const std::string range = std::string("Zul\x84ssig: ") + c.range + kWhy;
                EXPECT_NE(std::find(lines.begin(), lines.end(), range), lines.end()) << range;
            }
            // the data check of the synchronised record keeps the load where the page has it
            rebuild(3 + k);
            EXPECT_DOUBLE_EQ(s.a, want[1]);
            EXPECT_DOUBLE_EQ(page(k).L_k, want[0]);
            EXPECT_EQ(Konsole_Take_Corrections(), "");
            auto back = std::make_unique<Konsole_Record>();
            Konsole_Init_Record(back.get());
            ASSERT_EQ(read_into(write_text(r), back.get()), 0);
            EXPECT_DOUBLE_EQ(back->data.side[k].L_k, want[0]);
            EXPECT_DOUBLE_EQ(back->data.side[k].a, want[1]);
            EXPECT_DOUBLE_EQ(back->data.side[k].s_s, want[2]);
            Konsole_Free_Record(back.get());
        }
}

// Every number field of the connection page holds only what the record takes: a value beyond any
// bracket typed into it (1e9, -1e9) is refused (or, where the field takes a negative value with its
// magnitude, corrected), said in a box that names the field's range and what the field holds; the
// record then holds no value its reader would refuse. Both sides, the right one bolted with bolts of its
// own dimensions and strengths, with a haunch of a rolled bracket (with radius or weld) and
// packing plates, so every row of the page is there.
TEST_F(ConnPage, EveryFieldHoldsOnlyWhatTheRecordTakes) {
    auto make = [&](int rolled_haunch) {
        Konsole_Free_Record(r);
        Konsole_Init_Record(r);
        ASSERT_EQ(read_into(example_text(), r), 0);
        r->data.sides = KONSOLE_SIDES_BOTH;
        r->separate_window = 1;  // the fields without the sketch beside them
        Konsole_Side_Record &s = r->data.side[0];
        s.conn_type = KONSOLE_BOLTED;
        s.rows = 3;
        s.alpha_v = 15;
        s.bracket.rolled = 1;
        s.rolled_haunch = rolled_haunch;
        s.packing_switch = 1;
        s.carrier_switch = 0;
        s.bolt.own_dimensions = 1;
        s.bolt.own_strengths = 1;
        Tab_Load_Page_State(r);
        build(3);
    };
    auto fields = [&]() {
        std::vector<SvArea_Node *> on;
        for (SvArea_Node *n : nodes(NODE_FIELD))
            if (n->value && n->enable && *n->enable) on.push_back(n);
        return on;
    };
    for (int rolled_haunch : {0, 1}) {
        make(rolled_haunch);
        const std::size_t count = fields().size();
        ASSERT_GE(count, 20u);
        for (const char *typed : {"1e9", "-1e9"})
            for (std::size_t i = 0; i < count; ++i) {
                make(rolled_haunch);
                const std::vector<SvArea_Node *> now = fields();
                ASSERT_EQ(now.size(), count);
                SCOPED_TRACE(std::string(typed) + " in field " + std::to_string(i) + " at y " +
                             std::to_string(now[i]->y));
                double *cell = now[i]->value;
                type_into(cell, typed);
                const double held = *cell;
                if (std::fabs(held) < 1e6) {
                    // refused or corrected: said, with the range and the value the field holds
                    ASSERT_TRUE(told);
                    const std::vector<std::string> &lines = plat::headless::boxes().back().lines;
                    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string &l) {
                        return l.rfind("Zul\x84ssig: ", 0) == 0 && l.find("und mehr") == std::string::npos;
                    })) << lines.front();
                    EXPECT_TRUE(lines.back().rfind("Das Feld beh\x84lt den Wert ", 0) == 0 ||
                                lines.back().rfind("Das Feld enth\x84lt jetzt ", 0) == 0)
                        << lines.front();
                }
                Tab_Commit_Page_State(r);
                const char *refused = Konsole_Refused_Record_Field(r);
                // the haunch height and the overhangs also lengthen the end plate, which may then
                // be longer than the record takes: the window puts such a value back with the
                // record's box (the main loop's refusal), the page's range being the field's own
                const Konsole_Side_Record &s = r->data.side[0];
                if (refused && s.end_plate.l > REC_LIMIT_LENGTH)
                    EXPECT_TRUE(cell == &page(0).h_v || cell == &s.h_p_o || cell == &s.h_p_u) << refused;
                else
                    EXPECT_EQ(refused, nullptr) << refused << " (" << Rec_Value_Refusal() << ")";
            }
    }
}

// An inclined bracket read from a file keeps alpha_b after the right and left pages were shown
// (with their sketches painted) and the record was committed and saved.
TEST_F(ConnPage, InclinedBracketKeepsItsAngleThroughTheConnectionPages) {
    r->data.sides = KONSOLE_SIDES_BOTH;
    r->data.side[0].alpha_b = 10;
    r->data.side[0].alpha_v = 10;
    r->data.side[1].alpha_b = 0.05;  // too small to count as inclined
    r->separate_window = 0;
    ASSERT_EQ(read_into(write_text(r), r), 0);
    Tab_Load_Page_State(r);
    for (int member : {3, 4}) {
        build(member);
        expect_drawn_png("inclined", {member == 3 ? "Anschluss rechts" : "Anschluss links"});
        Tab_Sync_Sides(r);
    }
    Tab_Commit_Page_State(r);
    konsole_test::Record back;
    ASSERT_EQ(read_into(write_text(r), back.get()), 0);
    EXPECT_DOUBLE_EQ(back->data.side[0].alpha_b, 10);
    EXPECT_DOUBLE_EQ(back->data.side[1].alpha_b, 0);
}

// The haunch rows: a welded bracket section shows only h_v and alpha_v, a rolled one the haunch
// profile with radius or weld throat; without a haunch none of them.
TEST_F(ConnPage, HaunchRowsFollowTheSectionKind) {
    Konsole_Side_Record &s = r->data.side[0];
    s.alpha_v = 15;
    s.bracket.rolled = 0;
    Tab_Load_Page_State(r);
    build(3);
    EXPECT_NE(field_of(&page(0).h_v), nullptr);
    EXPECT_NE(field_of(&page(0).alpha_v), nullptr);
    EXPECT_EQ(field_of(&s.t_w_v), nullptr);
    EXPECT_FALSE(shown("gewalztes Voutenprofil"));

    s.bracket.rolled = 1;
    s.rolled_haunch = 1;
    build(3);
    for (const double *v : {&s.t_w_v, &s.b_f_v, &s.t_f_v, &s.r_v}) EXPECT_NE(field_of(v), nullptr);
    EXPECT_EQ(field_of(&s.a_v), nullptr);
    EXPECT_EQ(button("geschwei\xE1tes Voutenprofil")->target, &s.rolled_haunch);
    s.rolled_haunch = 0;
    build(3);
    EXPECT_NE(field_of(&s.a_v), nullptr);
    EXPECT_EQ(field_of(&s.r_v), nullptr);

    page(0).haunch = 0;
    build(3);
    EXPECT_EQ(field_of(&page(0).h_v), nullptr);
    EXPECT_EQ(field_of(&s.t_w_v), nullptr);
    Tab_Commit_Page_State(r);
    EXPECT_DOUBLE_EQ(s.alpha_v, s.alpha_b);
}

// Both sides: the copy button of each page; the left page shows the left side's fields. A
// slip-resistant bolt keeps the slip-surface class it was given.
TEST_F(ConnPage, BothSidesCopyButtonsAndTheLeftPage) {
    r->data.sides = KONSOLE_SIDES_BOTH;
    Konsole_Side_Record &left = r->data.side[1];
    left.conn_type = KONSOLE_BOLTED;
    left.bolt.slip_resistant = 1;
    left.slip_class = 2;
    left.L_k = 380;
    Tab_Load_Page_State(r);
    build(3);
    EXPECT_NE(text("wie links"), nullptr);
    EXPECT_NE(field_of(&r->data.v), nullptr);
    build(4);
    EXPECT_NE(text("Anschluss links"), nullptr);
    EXPECT_NE(text("wie rechts"), nullptr);
    EXPECT_NE(field_of(&page(1).L_k), nullptr);
    EXPECT_EQ(field_of(&page(0).L_k), nullptr);
    EXPECT_EQ(Konsole_Get_Page_Globals()->side_shown, 1);
    Tab_Commit_Page_State(r);
    EXPECT_EQ(left.slip_class, 2);
}

// The separate-window layout: fields from x + 20, no sketch; the second column 440 pixels further
// right takes the bolts (haunch shown) or the bolt rows on, then the load carrier.
TEST_F(ConnPage, SeparateWindowLayout) {
    Konsole_Side_Record &s = r->data.side[0];
    s.conn_type = KONSOLE_BOLTED;
    r->separate_window = 1;
    s.alpha_v = 12;
    Tab_Load_Page_State(r);
    build(3);
    EXPECT_TRUE(nodes(NODE_PAINT).empty());
    const int column2 = 10 + 20 + 440;
    EXPECT_EQ(text("Schrauben")->x, column2);
    EXPECT_EQ(text("Schraubenreihen")->x, column2);
    EXPECT_EQ(button("Lasttr\x84ger")->x - 20, column2);
    EXPECT_EQ(field_of(&page(0).L_k)->x, 10 + 20 + 280);

    page(0).haunch = 0;
    rebuild(3);
    EXPECT_EQ(text("Schrauben")->x, 10 + 20);
    EXPECT_EQ(text("Schraubenreihen")->x, column2);
}

// The load carrier, the spreading picture and the sibling export button.
TEST_F(ConnPage, LoadCarrierAndSiblingExport) {
    Konsole_Side_Record &s = r->data.side[0];
    s.carrier_switch = 0;
    unsetenv("EXEC");
    Tab_Load_Page_State(r);
    build(3);
    EXPECT_EQ(*field_of(&s.s_s)->enable, 1);
    EXPECT_EQ(text("Daten f\x81r Nachweisprogramme exportieren"), nullptr);
    bool open = false;
    for (SvArea_Node *n : nodes(NODE_PICTURE))
        if (n->text && std::string(n->text).find("querlast_ss_o") != std::string::npos) open = n->y2 - n->y == 90;
    EXPECT_TRUE(open);

    s.carrier_switch = 1;
    s.ribs_included = 0;
    const std::string exec = main_test::fresh_dir("conn_exec");
    std::filesystem::create_directories(exec + "/QV-EC313");
    main_test::write_file(exec + "/QV-EC313/KMPO_163.EXE", "");
    setenv("EXEC", exec.c_str(), 1);
    build(3);
    EXPECT_NE(button("einschl. Rippen"), nullptr);
    EXPECT_EQ(*field_of(&s.s_s)->enable, 0);  // the carrier without ribs spreads nothing
    EXPECT_NE(text("Daten f\x81r Nachweisprogramme exportieren"), nullptr);
    bool closed = false;
    for (SvArea_Node *n : nodes(NODE_PICTURE))
        if (n->text && std::string(n->text).find("querlast_ss_0f") != std::string::npos) closed = true;
    EXPECT_TRUE(closed);
    unsetenv("EXEC");
}

// Register members 5 and 6 on the example: the ULS page with its table, the fatigue page while
// the fatigue check is off.
TEST_F(ConnPage, LoadPagesAsRegisterMembers) {
    Konsole_Load_Pages_Reset();
    r->conn_check = 1;
    r->fatigue_check = 0;
    SvArea_Clear(area);
    Tab_Draw_ULS_Loads(area, 0, 0, kW - 1, kH - 1);
    EXPECT_NE(button("Belastung der Konsole"), nullptr);
    EXPECT_GE(Konsole_Load_Table_Handle(KONSOLE_PAGE_ULS), 0);
    expect_drawn_png("member5", {"Belastung der Konsole"});
    SvArea_Clear(area);
    Tab_Draw_Fatigue_Loads(area, 0, 0, kW - 1, kH - 1);
    expect_drawn_png("member6", {"Erm\x81" "dungsnachweis ist nicht aktiviert"});
    Konsole_Commit_Load_Table(r);
    Konsole_Load_Pages_Reset();
}

} // namespace

// The connection drawing stands in the rectangle reserved for it, clear of every control of the
// page: the rows of the carrier below it, the fields and buttons of the first column left of it.
// Both examples (K001 with its right side, K002 with its left side), at the window widths the
// program runs with; the rows below the drawing stay where they are once the drawing has been
// painted and knows its height.
TEST_F(ConnPage, DrawingClearOfEveryControlAtAnyWidth) {
    struct Case {
        const char *example;
        int member;
    } cases[] = {{"K001", 3}, {"K002", 4}};
    const int widths[] = {1024, 1280, 1600};
    // the examples' members come from the shipped profile catalogue
    setenv("DATA", PROFIL_SHIPPED_DATA, 1);
    Profile_Page_Reset_State();
    for (const Case &c : cases) {
        std::ifstream in(std::string(BRACKET_SOURCE_DIR) + "/examples/" + c.example + "_01.INP", std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        Konsole_Free_Record(r);
        Konsole_Init_Record(r);
        ASSERT_EQ(read_into(text.str(), r), 0) << c.example;
        r->separate_window = 0;
        Tab_Load_Page_State(r);
        for (int w : widths) {
            SCOPED_TRACE(std::string(c.example) + " at " + std::to_string(w) + " pixels");
            std::vector<std::vector<int>> before;
            // a fresh view area, scrolled to the top
            SvArea_Close(area);
            area = SvArea_Create(9, 55, kW - 14, kH - 14, 1, 1);
            for (int pass = 0; pass < 2; ++pass) {   // before and after the drawing was painted
                SvArea_Clear(area);
                if (c.member == 3) Tab_Draw_Right_Connection(area, 0, 0, w - 1, 767);
                else Tab_Draw_Left_Connection(area, 0, 0, w - 1, 767);
                std::vector<SvArea_Node *> paint = nodes(NODE_PAINT);
                ASSERT_EQ(paint.size(), 1u);
                const SvArea_Node &d = *paint[0];
                std::vector<std::vector<int>> controls;
                for (SvArea_Node *n = SvArea_Get_Record(area)->first; n; n = n->next) {
                    if (n->kind != 7 && n->kind != 8 && n->kind != 10 && n->kind != 15 && n->kind != 16 &&
                        n->kind != 17 && n->kind != 18 && n->kind != NODE_TEXT)
                        continue;
                    const int tw = n->text && n->kind != 10 ? SvArea_Node_Text_Width(n->text, n->font) : 60;
                    const int x1 = n->kind == 7 || n->kind == 8 ? n->x - 20 : n->x - 2;
                    const int x2 = n->x + std::max(tw, n->kind == NODE_TEXT ? 0 : 60) + 6, y1 = n->y - 13, y2 = n->y + 5;
                    controls.push_back({x1, y1, x2, y2});
                    const bool apart = x2 < d.x || x1 > d.x2 || y2 < d.y || y1 > d.y2;
                    EXPECT_TRUE(apart) << "control \"" << (n->text ? n->text : "") << "\" (kind " << n->kind << ") at "
                                       << n->x << "," << n->y << " lies on the drawing " << d.x << "," << d.y
                                       << " - " << d.x2 << "," << d.y2;
                }
                if (pass == 0) {
                    before = controls;
                    SvArea_Apply_Extent(area);   // paints the page, the drawing learns its height
                } else {
                    std::size_t first = 0;
                    while (first < std::min(controls.size(), before.size()) && controls[first] == before[first]) ++first;
                    EXPECT_EQ(first, std::max(controls.size(), before.size()))
                        << "the rows moved once the drawing was painted, from row " << first << " at y "
                        << (first < before.size() ? before[first][1] : -1) << " to "
                        << (first < controls.size() ? controls[first][1] : -1) << " (drawing " << d.y << "-" << d.y2
                        << ", drawn " << Konsole_Get_Page_Globals()->sketch_height << ")";
                }
            }
        }
    }
    unsetenv("DATA");
    Profile_Page_Reset_State();
}

namespace {
// The page does not re-lay itself when a value changes: the bolt class that brings the note on HV
// bolts leaves every row below where it was.
TEST_F(ConnPage, RowsStayWhereTheyAreWhenANoteComesOrGoes) {
    Konsole_Side_Record &s = bolted_example();
    std::vector<int> rows[2];
    for (int hv = 0; hv < 2; ++hv) {
        s.bolt.bolt_class = hv ? 6 : 0;   // 10.9 or 4.6
        Tab_Load_Page_State(r);
        rebuild(3);
        for (const char *label : {"Gewinde liegt in der Scherfuge", "Schaft liegt in der Scherfuge"})
            if (SvArea_Node *n = button(label)) rows[hv].push_back(n->y);
        for (const double *v : {&s.e_2, &s.e_o, &s.spacing[0]})
            if (SvArea_Node *n = field_of(v)) rows[hv].push_back(n->y);
    }
    ASSERT_EQ(rows[0].size(), 5u);
    EXPECT_EQ(rows[0], rows[1]);
}
} // namespace

}  // namespace BRACKET_TEST_FILE_ID
