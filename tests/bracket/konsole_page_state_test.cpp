// Page state of the register pages: the page forms written back into a side (bolt rows, thin
// stiffeners, contact share, inclination and haunch), the column switches, the side copy of
// "wie links" / "wie rechts", the page sketch's view data, and the elastic section method that
// the load-introduction check asks for on the batch road as on the page road.
#include "konsole_page_test_util.h"

#include "anschluss_record.h"
#include "mat_page.h"
#include "konsole_checks.h"
#include "konsole_test_util.h"
#include "sketch_connection.h"
#include "num_constants.h"

#include <cmath>
#include <utility>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

namespace {

using namespace page_test;

// Example record, its page state loaded; side 0 edited in page form, written back without check.
TEST_F(Pages, PageFormsWrittenBackIntoTheSide) {
    struct Case {
        const char *what;
        void (*edit)(Konsole_Page_Side &p, Konsole_Side_Record &s);
        bool (*holds)(const Konsole_Side_Record &s);
    } cases[] = {
        {"rows 2.95", [](Konsole_Page_Side &p, Konsole_Side_Record &) { p.rows = 2.95; },
         [](const Konsole_Side_Record &s) { return s.rows == 3; }},
        {"rows 2.85", [](Konsole_Page_Side &p, Konsole_Side_Record &) { p.rows = 2.85; },
         [](const Konsole_Side_Record &s) { return s.rows == 2; }},
        {"rows 0", [](Konsole_Page_Side &p, Konsole_Side_Record &) { p.rows = 0; },
         [](const Konsole_Side_Record &s) { return s.rows == 1; }},
        {"rows 25: no row past the spacings", [](Konsole_Page_Side &p, Konsole_Side_Record &) { p.rows = 25; },
         [](const Konsole_Side_Record &s) { return s.rows == 21; }},
        {"rows NaN", [](Konsole_Page_Side &p, Konsole_Side_Record &) { p.rows = std::nan(""); },
         [](const Konsole_Side_Record &s) { return s.rows == 1; }},
        {"stiffener 1 mm",
         [](Konsole_Page_Side &p, Konsole_Side_Record &s) { p.stiffener = 1, s.stiffener.t = 1.0; },
         [](const Konsole_Side_Record &s) { return s.stiffener_switch == 1 && s.stiffener.t == 2.5; }},
        {"stiffener 0 mm",
         [](Konsole_Page_Side &p, Konsole_Side_Record &s) { p.stiffener = 1, s.stiffener.t = 0.0; },
         [](const Konsole_Side_Record &s) { return s.stiffener_switch == 1 && s.stiffener.t == 0.0; }},
        {"stiffener off keeps 1 mm",
         [](Konsole_Page_Side &p, Konsole_Side_Record &s) { p.stiffener = 0, s.stiffener.t = 1.0; },
         [](const Konsole_Side_Record &s) { return s.stiffener_switch == 0 && s.stiffener.t == 1.0; }},
        {"contact 40 %", [](Konsole_Page_Side &p, Konsole_Side_Record &) { p.contact_percent = 40; },
         [](const Konsole_Side_Record &s) { return std::fabs(s.contact_share - 0.40) < 1e-12; }},
        {"inclination off writes 0",
         [](Konsole_Page_Side &p, Konsole_Side_Record &) { p.inclined = 0, p.alpha_b = 10, p.haunch = 0; },
         [](const Konsole_Side_Record &s) { return s.alpha_b == 0 && s.alpha_v == 0; }},
        {"haunch off: alpha_v = alpha_b",
         [](Konsole_Page_Side &p, Konsole_Side_Record &) { p.inclined = 1, p.alpha_b = 10, p.alpha_v = 20, p.haunch = 0; },
         [](const Konsole_Side_Record &s) { return s.alpha_b == 10 && s.alpha_v == 10; }},
        {"haunch on keeps alpha_v",
         [](Konsole_Page_Side &p, Konsole_Side_Record &) { p.inclined = 1, p.alpha_b = 10, p.alpha_v = 20, p.haunch = 1; },
         [](const Konsole_Side_Record &s) { return s.alpha_b == 10 && s.alpha_v == 20; }},
    };
    for (const Case &c : cases) {
        ASSERT_EQ(read_into(example_text(), r), 0);
        Tab_Load_Page_State(r);
        Konsole_Side_Record &s = r->data.side[0];
        c.edit(Konsole_Get_Page_Globals()->side[0], s);
        Konsole_Page_To_Side(&s, 0);
        EXPECT_TRUE(c.holds(s)) << c.what << ": rows " << s.rows << " t_st " << s.stiffener.t << " alpha_b "
                                << s.alpha_b << " alpha_v " << s.alpha_v;
    }
}

TEST_F(Pages, SwitchesLoadedFromTheRecord) {
    Konsole_Side_Record &s = r->data.side[0];
    // a slight angle is not taken as an inclination and is written back as 0
    s.alpha_b = 0.05;
    s.alpha_v = 0.05;
    Konsole_Page_Globals *g = Konsole_Get_Page_Globals();
    *g = Konsole_Page_Globals{};
    Konsole_Record_To_Page(&r->data);
    EXPECT_EQ(g->side[0].inclined, 0);
    EXPECT_EQ(g->side[0].haunch, 0);
    Konsole_Page_To_Side(&s, 0);
    EXPECT_EQ(s.alpha_b, 0.0);

    // 10 degrees with a haunch of 20: both switches on, h_v = L_k (tan 20 - tan 10)
    s.alpha_b = 10;
    s.alpha_v = 20;
    s.L_k = 300;
    s.contact_share = 0.25;
    Konsole_Record_To_Page(&r->data);
    EXPECT_EQ(g->side[0].inclined, 1);
    EXPECT_EQ(g->side[0].haunch, 1);
    EXPECT_NEAR(g->side[0].h_v, 300 * (std::tan(20 * kRadPerDeg) - std::tan(10 * kRadPerDeg)), 1e-6);
    EXPECT_DOUBLE_EQ(g->side[0].contact_percent, 25.0);
    // the switches are never cleared by a load
    s.alpha_b = s.alpha_v = 0;
    Konsole_Record_To_Page(&r->data);
    EXPECT_EQ(g->side[0].inclined, 1);
    EXPECT_EQ(g->side[0].haunch, 1);
}

TEST_F(Pages, ColumnSwitchesRoundTrip) {
    Konsole_Data_Block &d = r->data;
    Konsole_Page_Globals *g = Konsole_Get_Page_Globals();
    struct Case {
        int web_plates, stiffeners, end_plate_mode;
    } cases[] = {{0, 0, 0}, {1, 1, 1}, {2, 0, 2}};
    for (const Case &c : cases) {
        d.web_plate_count = c.web_plates;
        d.stiffener_switch = c.stiffeners;
        d.end_plate_mode = c.end_plate_mode;
        Konsole_Record_To_Page(&d);
        EXPECT_EQ(g->web_plate_switch, c.web_plates > 0);
        EXPECT_EQ(g->web_plate_count, c.web_plates > 0 ? c.web_plates : 1);
        EXPECT_EQ(g->end_plate_switch, c.end_plate_mode > 0);
        d.web_plate_count = -7, d.end_plate_mode = -7;
        Konsole_Page_To_Record(&d);
        EXPECT_EQ(d.web_plate_count, c.web_plates);
        EXPECT_EQ(d.end_plate_mode, c.end_plate_mode);
    }
    // a column stiffener of 1 mm is raised on the page road
    g->column_stiffener = 1;
    d.stiffener.t = 1.0;
    Konsole_Page_To_Record(&d);
    EXPECT_EQ(d.stiffener_switch, 1);
    EXPECT_EQ(d.stiffener.t, 2.5);
}

// "wie links" on the right page: every value of the right side becomes the left side's record.
TEST_F(Pages, SideCopyTakesTheWholeOtherSide) {
    Konsole_Data_Block &d = r->data;
    d.sides = KONSOLE_SIDES_BOTH;
    Konsole_Copy_Side(&d.side[0], &d.side[1]);
    Konsole_Side_Record &left = d.side[1];
    left.L_k = 420;
    left.rows = 4;
    left.spacing[2] = 90;
    left.a = 310;
    left.carrier_switch = 0;
    left.stiffener_switch = 1;
    left.stiffener.t = 12;
    left.weld_web.a = 7;
    left.contact_share = 0.3;
    std::snprintf(left.bracket.name, sizeof left.bracket.name, "%-39s", "HE300B");
    Tab_Load_Page_State(r);
    Konsole_Get_Page_Globals()->side[0].rows = 9;   // what the right page showed is dropped
    Konsole_Get_Page_Globals()->copy_from_left = 1;
    Tab_Sync_Sides(r);
    EXPECT_EQ(Konsole_Get_Page_Globals()->copy_from_left, 0);
    const Konsole_Side_Record &right = d.side[0];
    EXPECT_EQ(right.L_k, 420);
    EXPECT_EQ(right.rows, 4);
    EXPECT_EQ(right.spacing[2], 90);
    EXPECT_EQ(right.a, 310);
    EXPECT_EQ(right.carrier_switch, 0);
    EXPECT_EQ(right.s_s, left.s_s);
    EXPECT_EQ(right.stiffener_switch, 1);
    EXPECT_EQ(right.stiffener.t, 12);
    EXPECT_EQ(right.weld_web.a, 7);
    EXPECT_DOUBLE_EQ(right.contact_share, 0.3);
    EXPECT_STREQ(right.bracket.name, left.bracket.name);
    EXPECT_EQ(Konsole_Get_Page_Globals()->side[0].rows, 4);

    // "wie rechts" the other way
    d.side[0].L_k = 380;
    Tab_Load_Page_State(r);
    Konsole_Get_Page_Globals()->copy_from_right = 1;
    Tab_Sync_Sides(r);
    EXPECT_EQ(d.side[1].L_k, 380);
}

namespace {

// The grades of the materials the pages show: the uniform steel, then per side the bracket
// section, the end plate, the packing and the rib.
std::vector<int> shown_grades(const Konsole_Record &r) {
    std::vector<int> g{r.steel.grade};
    for (const Konsole_Side_Record &s : r.data.side)
        for (const Material_Record *m : {&s.bracket.mat, &s.end_plate.mat, &s.packing.mat, &s.rib.mat})
            g.push_back(m->grade);
    return g;
}

void set_side_grade(Konsole_Side_Record &s, int grade) {
    for (Material_Record *m : {&s.bracket.mat, &s.end_plate.mat, &s.packing.mat, &s.rib.mat}) m->grade = grade;
}

constexpr int kS235 = 0, kS355 = 4;  // S235JR, S355J0 of the fixed grade list

}  // namespace

// "wie rechts" with sides of different steels, in both directions of strength: the side copied
// onto shows the copied grade on its page, and its record keeps it through the next rebuild and
// commit (a grade the page remembered beside the record would turn it back).
TEST_F(Pages, SideCopyTakesTheOtherSidesSteel) {
    for (const auto &[right, left] : {std::pair{kS355, kS235}, std::pair{kS235, kS355}}) {
        SCOPED_TRACE(right == kS355 ? "S355 onto S235" : "S235 onto S355");
        Konsole_Data_Block &d = r->data;
        d.sides = KONSOLE_SIDES_BOTH;
        r->uniform_steel_switch = 0;
        set_side_grade(d.side[0], right);
        set_side_grade(d.side[1], left);
        Tab_Sync_Sides(r);
        for (int member = 1; member <= 4; ++member) build(member);
        ASSERT_EQ(d.side[1].bracket.mat.grade, left);
        Konsole_Get_Page_Globals()->copy_from_right = 1;
        Tab_Sync_Sides(r);
        EXPECT_EQ(d.side[1].bracket.mat.grade, right) << "the record after the copy";
        for (int member = 1; member <= 4; ++member) build(member);
        Tab_Commit_Page_State(r);
        Tab_Sync_Sides(r);
        for (const Material_Record *m : {&d.side[1].bracket.mat, &d.side[1].end_plate.mat})
            EXPECT_EQ(m->grade, right) << "after the pages were built again";
    }
}

// A record read after another one in the same process shows and keeps its own steels: the
// pages built for the first record leave nothing behind that the second one's pages take up.
TEST_F(Pages, RecordReadAfterAnotherKeepsItsSteels) {
    const std::vector<int> fresh = shown_grades(*r);
    Tab_Sync_Sides(r);
    const double fu = r->data.side[0].bracket.mat.fu1;  // what f_1w,d of the bracket's welds is made of
    // another record, the first of the run (the material lists start empty): every steel S355
    r->steel.grade = kS355;
    for (Konsole_Side_Record &s : r->data.side) set_side_grade(s, kS355);
    Tab_Load_Page_State(r);
    for (int member = 1; member <= 4; ++member) build(member);
    // the example read again, as a new input file is
    Tab_Forget_Page_State();
    Konsole_Free_Record(r);
    Konsole_Init_Record(r);
    ASSERT_EQ(read_into(example_text(), r), 0);
    Tab_Load_Page_State(r);
    for (int member = 1; member <= 4; ++member) build(member);
    Tab_Commit_Page_State(r);
    EXPECT_EQ(shown_grades(*r), fresh);
    EXPECT_EQ(fresh[0], kS235) << "the example's uniform steel";
    Tab_Sync_Sides(r);
    EXPECT_EQ(r->data.side[0].bracket.mat.fu1, fu);
    EXPECT_EQ(fu, 360.0) << "S235";
}

// An inclined bracket read from a file keeps its angle through loading, commit and a save.
TEST_F(Pages, InclinedBracketSurvivesCommitAndSave) {
    r->data.side[0].alpha_b = 10;
    r->data.side[0].alpha_v = 10;
    const std::string text = write_text(r);
    ASSERT_EQ(read_into(text, r), 0);
    Tab_Load_Page_State(r);
    Tab_Sync_Sides(r);
    Tab_Commit_Page_State(r);
    konsole_test::Record back;
    ASSERT_EQ(read_into(write_text(r), back.get()), 0);
    EXPECT_DOUBLE_EQ(back->data.side[0].alpha_b, 10);
}

// A record never loaded into the page state is not overwritten by a commit.
TEST_F(Pages, CommitOnlyIntoTheLoadedRecord) {
    konsole_test::Record other;
    ASSERT_EQ(read_into(example_text(), other.get()), 0);
    other->data.side[0].alpha_b = 12;
    other->data.side[0].rows = 5;
    Tab_Commit_Page_State(other.get());
    EXPECT_EQ(other->data.side[0].alpha_b, 12);
    EXPECT_EQ(other->data.side[0].rows, 5);
}

// The sketch of the pages gets each side's load data; with ribs under the load carrier a 10 mm
// rib of width (s_s - t_w) / 2 and the carrier's clear web height.
TEST_F(Pages, SketchCallbackHandsOverTheLoadData) {
    Konsole_Data_Block &d = r->data;
    Konsole_Side_Record &s = d.side[0];
    s.carrier_switch = 1;
    s.ribs_included = 1;
    s.s_s = 60;
    s.a = 250;
    s.h = 40;
    Konsole_Get_Page_Globals()->sketch_page_mode = 1;
    Konsole_Get_Page_Globals()->sketch_side = d.sides;
    Konsole_Sketch_Callback(100, 100, 500, 600, &d);
    const Sketch_View_State *v = Sketch_Get_View_State();
    EXPECT_EQ(v->overview, 1);
    EXPECT_EQ(v->has_carrier[0], 1);
    EXPECT_EQ(v->has_rib[0], 1);
    EXPECT_DOUBLE_EQ(v->rib[0].b, (60 - s.carrier.t_w) / 2);
    EXPECT_DOUBLE_EQ(v->rib[0].l, s.carrier.h - s.carrier.t_o - s.carrier.t_u);
    EXPECT_DOUBLE_EQ(v->a[0], 250);
    EXPECT_GT(Konsole_Get_Page_Globals()->sketch_height, 0);
    // without the carrier no rib; the spreading length is kept (it counts only with a carrier)
    s.carrier_switch = 0;
    Konsole_Sketch_Callback(100, 100, 500, 600, &d);
    EXPECT_EQ(v->has_carrier[0], 0);
    EXPECT_EQ(v->has_rib[0], 0);
    EXPECT_EQ(v->s_s[0], 60);
    // a carrier without ribs: the spreading length counts as 0
    s.carrier_switch = 1;
    s.ribs_included = 0;
    Konsole_Sketch_Callback(100, 100, 500, 600, &d);
    EXPECT_EQ(v->has_rib[0], 0);
    EXPECT_EQ(v->s_s[0], 0);
}

// A member whose section cannot be built (parametric, height 0) has no section sketch on the
// column page; the connection sketch of the pages leaves it out too: the other side alone, or
// nothing where the page shows only that side or the column is the one that cannot be built.
TEST_F(Pages, SketchCallbackLeavesOutAMemberWithoutASection) {
    Konsole_Data_Block &d = r->data;
    d.sides = KONSOLE_SIDES_BOTH;
    struct Case {
        const char *what;
        int cut;    // the member cut: 0 right bracket, 1 left bracket, 2 column, -1 none
        int shown;  // the side the page asks for
        int loads;  // load labels "FEd" drawn
    } cases[] = {
        {"both sides whole", -1, 2, 2},    {"right cut, general page", 0, 2, 1}, {"right cut, right page", 0, 0, 0},
        {"right cut, left page", 0, 1, 1}, {"left cut, general page", 1, 2, 1},  {"column cut", 2, 2, 0},
    };
    const std::string whole = write_text(r);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(read_into(whole, r), 0);
        d.sides = KONSOLE_SIDES_BOTH;
        Profile_Record *cut = c.cut == 2 ? &d.column : c.cut >= 0 ? &d.side[c.cut].bracket : nullptr;
        if (cut) {
            cut->origin = PROFILE_ORIGIN_PARAMETRIC;
            cut->h = 0.0;
        }
        Tab_Load_Page_State(r);
        Konsole_Get_Page_Globals()->sketch_page_mode = c.shown == 2 ? 1 : 0;
        Konsole_Get_Page_Globals()->sketch_side = c.shown;
        plat::clear_texts_drawn();
        Konsole_Sketch_Callback(100, 100, 700, 700, &d);
        int loads = 0;
        for (const plat::Drawn_Text &t : plat::texts_drawn()) loads += t.text == "FEd";
        EXPECT_EQ(loads, c.loads);
        if (c.loads == 0) {
            EXPECT_TRUE(plat::texts_drawn().empty()) << "a sketch without any member";
            EXPECT_EQ(Konsole_Get_Page_Globals()->sketch_height, 0);
        }
        // the record keeps the section as entered: what the calculation and the file get
        if (cut) { EXPECT_EQ(cut->h, 0.0); }
    }
}

// With the load-introduction check on, the section method is elastic-elastic on the batch road
// too: a file with method 1 is read with method 0.
TEST(PageRules, LoadIntroductionTakesTheElasticMethodOnEveryRoad) {
    konsole_test::Record rec;
    ASSERT_EQ(read_into(example_text(), rec.get()), 0);
    rec->intro_check = 1;
    rec->section_method = 1;
    konsole_test::Record back;
    ASSERT_EQ(read_into(write_text(rec.get()), back.get()), 0);
    EXPECT_EQ(back->section_method, 0);
    // the connection check of the calculation takes that method
    Konsole_Build_Connection_Model(back.get());
    EXPECT_EQ(Konsole_Connection_Record()->calc_method, 0);
    back->intro_check = 0;
    back->section_method = 1;
    Konsole_Derive_And_Check(back.get());
    EXPECT_EQ(back->section_method, 1);
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
