// The connection of a bracket: the connection record rebuilt from the bracket record (load cases,
// sides, bolt rows, stiffeners and ribs), the connection check of a side on canned results and on
// the verification as it stands, the export for QV-RIGID with its notice, and the drawing.
#include "konsole_checks.h"

#include "anschluss_record.h"
#include "anschluss_results.h"
#include "anschluss_services.h"
#include "bracket_loads.h"
#include "bracket_record.h"
#include "konsole_canned_checks.h"
#include "konsole_test_util.h"
#include "plat_headless.h"
#include "rec_version.h"
#include "shipped_catalogue.h"
#include "str_rec.h"

#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace {

using konsole_test::Konsole_Canned_Checks;
using konsole_test::Record;
namespace hl = plat::headless;

// A bracket with node forces given, both sides welded, n ULS cases and their result rows.
void prepare(Konsole_Record *r, int n, int sides = KONSOLE_SIDES_BOTH) {
    r->conn_check = 1;
    r->data.sides = sides;
    Konsole_Default_Loads(r, n, 0);
    r->node_forces_given = 1;
    std::free(r->result_rows);
    r->result_count = r->uls_count;
    r->result_rows = static_cast<Konsole_Result_Row *>(std::calloc(r->uls_count, sizeof(Konsole_Result_Row)));
}

// A welded I-section 300 x 150 with 8 mm web and 12 mm flanges.
void welded_i_section(Profile_Record *p) {
    Profile_Clear(p);
    p->origin = PROFILE_ORIGIN_PARAMETRIC;
    p->type = PROFILE_I;
    p->h = 300, p->t_w = 8, p->b_o = p->b_u = 150, p->t_o = p->t_u = 12;
    p->a_top = p->a_bottom = 4;
    Mat_Init(&p->mat);
    Profile_Build(p, nullptr, 0, "");
}

TEST(KonsoleConnectionModel, BracketCaseBecomesTheTwelveValuesOfTheConnectionCase) {
    Record r;
    prepare(r.get(), 2);
    Konsole_Load_Case &c = r->uls_cases[1];
    Str_Copy_Bounded(c.name, "Wind links", sizeof c.name);
    const int index[12] = {KLC_N, KLC_M, KLC_V, KLC_SIDE + KLC_N, KLC_SIDE + KLC_M, KLC_SIDE + KLC_V,
                           KLC_COLUMN, KLC_COLUMN + 1, KLC_COLUMN + 2, KLC_COLUMN + 3, KLC_COLUMN + 4, KLC_COLUMN + 5};
    for (int j = 0; j < 12; ++j) c.v[index[j]] = j + 1;
    c.v[KLC_F] = 99;  // bracket loads are not passed
    r->unhaunched_axis = 1;
    Konsole_Build_Connection_Model(r.get());
    const Anschluss_Record *a = Konsole_Connection_Record();
    ASSERT_EQ(a->loads.count, 2);
    EXPECT_EQ(a->loads.kind, 1);
    EXPECT_EQ(a->loads.unhaunched_axis, 1);
    EXPECT_STREQ(a->loads.cases_axes[1].name, "Wind links");
    for (int j = 0; j < 12; ++j) EXPECT_DOUBLE_EQ(a->loads.cases_axes[1].values[j], j + 1) << j;
}

TEST(KonsoleConnectionModel, HeaderFollowsTheBracketRecord) {
    Record r;
    prepare(r.get(), 1);
    r->uniform_steel_switch = 1;
    r->section_check = 1, r->section_method = 0, r->weld_check = 0, r->weld_method = 1;
    r->print.result_detail = 2, r->print.extra_information = 0;
    r->print.graphic = r->print.rules = r->print.annex_parameters = 1;
    Konsole_Build_Connection_Model(r.get());
    const Anschluss_Record *a = Konsole_Connection_Record();
    EXPECT_EQ(a->common_material, 1);
    EXPECT_EQ(a->common_fastener, 0);
    EXPECT_EQ(a->section_check, 1);
    EXPECT_EQ(a->calc_method, 0);
    EXPECT_EQ(a->weld_check, 0);
    EXPECT_EQ(a->weld_method, 1);
    EXPECT_EQ(a->print.graphic, 0);  // no extra information: no graphic, factors or input
    EXPECT_EQ(a->print.input_parameters, 0);
    EXPECT_EQ(a->print.rules, 0);
    EXPECT_EQ(a->print.annex_parameters, 0);
    EXPECT_EQ(a->keep_settings, 1);
    EXPECT_EQ(a->switch_s, 0);
    EXPECT_EQ(a->switch_j, 0);
    EXPECT_EQ(a->geometry.kind, ANSCHLUSS_KIND_BRACKET);
    EXPECT_EQ(a->geometry.bracket_fill, 1);
}

// What a bracket's connection calculation does, read through the switches by meaning: a bending
// joint by the components of its connection type with component 1 and the bolts, no shear or
// normal-force joint, component 19 not excluded, and none of the stiffener, shear-panel or
// buckling checks (the verification clears buckling for a kind-0 joint in any case).
TEST(KonsoleConnectionModel, SwitchesByMeaningOfABracketCalculation) {
    Record r;
    prepare(r.get(), 1);
    Konsole_Build_Connection_Model(r.get());
    const Anschluss_Record *a = Konsole_Connection_Record();
    EXPECT_EQ(Anschluss_Bending_Switch(a), 1);
    EXPECT_EQ(Anschluss_Shear_Switch(a), 0);
    EXPECT_EQ(Anschluss_Normal_Force_Switch(a), 0);
    EXPECT_EQ(Anschluss_Haunch_Axis_Switch(a), 0);
    EXPECT_EQ(Anschluss_Selection_Mode(a), 0);
    EXPECT_EQ(a->component_1_switch, 1);
    EXPECT_EQ(Anschluss_Bolt_Switch(a), 1);
    EXPECT_EQ(Anschluss_Weld_Exclusion_Switch(a), 0);
    EXPECT_EQ(Anschluss_Stiffener_Check_Switch(a), 0);
    EXPECT_EQ(Anschluss_Shear_Panel_Switch(a), 0);
    EXPECT_EQ(Anschluss_Plate_Shear_Switch(a), 1);
    EXPECT_EQ(a->geometry.mnv_interaction, 0);
}

// 21 bolt rows have 20 spacings, all either record holds; nothing past the arrays is read.
TEST(KonsoleConnectionModel, BoltRowsGiveOneSpacingLessAndNeverMoreThanTwenty) {
    Record r;
    prepare(r.get(), 1);
    struct Case {
        int rows, copied;
    } cases[] = {{21, 20}, {5, 4}, {1, 0}, {0, 0}};
    for (const Case &c : cases) {
        Konsole_Side_Record &s = r->data.side[1];
        s.conn_type = KONSOLE_BOLTED;
        s.rows = c.rows;
        for (int i = 0; i < KONSOLE_MAX_SPACINGS; ++i) s.spacing[i] = 70 + i;
        Anschluss_Geometry g{};
        Konsole_Fill_Connection_Record(&r->data, &g);
        EXPECT_EQ(g.left.rows, c.rows);
        EXPECT_EQ(g.left.connection_type, ANSCHLUSS_END_PLATE);
        for (int i = 0; i < ANSCHLUSS_MAX_ROWS; ++i) EXPECT_DOUBLE_EQ(g.left.pitch[i], i < c.copied ? 70 + i : 0) << i;
    }
}

// A default bracket, welded, one side or both, passes the connection library's data check: the
// rebuild returns its result 0 and shows nothing. Switched to end plates without giving their
// plate and bolt rows, it is refused, as quietly.
TEST(KonsoleConnectionModel, DefaultBracketPassesTheConnectionDataCheckQuietly) {
    for (int sides : {KONSOLE_SIDES_RIGHT, KONSOLE_SIDES_BOTH})
        for (int bolted : {0, 1}) {
            SCOPED_TRACE(std::to_string(sides) + (bolted ? " bolted" : " welded"));
            Record r;
            prepare(r.get(), 1, sides);
            for (Konsole_Side_Record &s : r->data.side) s.conn_type = bolted ? KONSOLE_BOLTED : s.conn_type;
            hl::begin_test(0);
            EXPECT_EQ(Konsole_Build_Connection_Model(r.get()), bolted ? 1 : 0);
            EXPECT_TRUE(hl::boxes().empty());
            const Anschluss_Geometry &g = Konsole_Connection_Record()->geometry;
            EXPECT_EQ(g.kind, ANSCHLUSS_KIND_BRACKET);
            EXPECT_EQ(g.right.connection_type, bolted ? ANSCHLUSS_END_PLATE : ANSCHLUSS_WELDED);
        }
}

// The example component's connection: its rebuild returns the data check's own result.
TEST(KonsoleConnectionModel, ExampleConnectionPassesTheDataCheck) {
    test_support::Shipped_Catalogue catalogue;
    Record r;
    FILE *f = std::fopen(BRACKET_SOURCE_DIR "/tests/fixtures/K001_01.INP", "r");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(Konsole_Read_Record(f, r.get()), 0);
    std::fclose(f);
    hl::begin_test(0);
    EXPECT_EQ(Konsole_Build_Connection_Model(r.get()), 0);
    EXPECT_TRUE(hl::boxes().empty());
    EXPECT_EQ(Konsole_Connection_Record()->geometry.kind, ANSCHLUSS_KIND_BRACKET);
}

TEST(KonsoleConnectionModel, RibOnlyWithoutHaunchAndBracketStiffenersOnlyInTheSketch) {
    Record r;
    prepare(r.get(), 1);
    for (Konsole_Side_Record &s : r->data.side) {
        s.rib_switch = 1, s.stiffener_switch = 1;
        welded_i_section(&s.bracket);  // only an I-section carries stiffeners
    }
    r->data.side[0].haunched = 1;
    Konsole_Fill_Sketch_Geometry(&r->data);
    Anschluss_Geometry &g = Konsole_Connection_Record()->geometry;
    EXPECT_EQ(g.right.rib, 0);
    EXPECT_EQ(g.left.rib, 1);
    EXPECT_EQ(g.left.rib_position, 2);
    EXPECT_EQ(g.right.stiffeners, 1);

    Konsole_Canned_Checks canned;
    Konsole_Check_Connection(r.get(), 0, nullptr);
    EXPECT_EQ(g.sides, 0);
    EXPECT_EQ(g.right.stiffeners, 0);
    EXPECT_EQ(g.left.stiffeners, 1);
}

// Each side of a two-sided bracket is checked as a one-sided joint; the working record carries the
// mark and both brackets' node forces, so the other bracket still loads the column web panel.
TEST(KonsoleConnectionCheck, TwoSidedBracketIsMarked) {
    for (int sides : {KONSOLE_SIDES_BOTH, KONSOLE_SIDES_RIGHT, KONSOLE_SIDES_LEFT}) {
        Record r;
        prepare(r.get(), 1, sides);
        r->uls_cases[0].v[KLC_M] = -80e6;
        r->uls_cases[0].v[KLC_SIDE + KLC_M] = 40e6;
        Konsole_Canned_Checks canned;
        const int side = sides == KONSOLE_SIDES_LEFT ? 1 : 0;
        Konsole_Check_Connection(r.get(), side, nullptr);
        const Anschluss_Record *c = Konsole_Connection_Record();
        EXPECT_EQ(c->geometry.two_sided_bracket, sides == KONSOLE_SIDES_BOTH ? 1 : 0) << sides;
        EXPECT_EQ(c->geometry.sides, side);
        EXPECT_DOUBLE_EQ(c->loads.cases_axes[0].values[1], -80e6);
        EXPECT_DOUBLE_EQ(c->loads.cases_axes[0].values[4], 40e6);
    }
}

TEST(KonsoleConnectionCheck, ResultsOfTheSideBecomeTheRowValuesAndMaxima) {
    Record r;
    prepare(r.get(), 3);
    r->result_rows[2].u_j = -1.0;  // an error of the other side stays
    Konsole_Canned_Checks canned;
    konsole_test::Canned_Connection a, b, c;
    a.u_max = 0.7, a.column_above = -2.0, a.column_below = 0.5, a.beam_face = 0.4, a.beam_haunch_end = 0.6;
    a.joint = 0.3, a.welds = 0.2, a.stiffeners = 0.1;
    a.shear[0] = 0.1, a.shear[3] = 0.65, a.shear[5] = 0.2;
    b.u_max = 0.9, b.column_above = 0.5, b.column_below = -2.0;
    b.shear[1] = -1.0, b.shear[4] = -2.0;
    c.u_max = -0.05;
    canned.connection(1, 0, a).connection(1, 1, b).connection(1, 2, c);
    EXPECT_EQ(Konsole_Check_Connection(r.get(), 1, nullptr), 0);
    const Konsole_Side_Result &row0 = r->result_rows[0].side[1], &row1 = r->result_rows[1].side[1];
    EXPECT_DOUBLE_EQ(row0.u_j, 0.7);
    EXPECT_DOUBLE_EQ(row0.u_j_column, -2.0);  // Combine(-2.0, 0.5)
    EXPECT_DOUBLE_EQ(row1.u_j_column, -2.0);  // Combine(0.5, -2.0)
    EXPECT_DOUBLE_EQ(row0.u_j_bracket, 0.6);
    EXPECT_DOUBLE_EQ(row0.u_j_bending, 0.3);
    EXPECT_DOUBLE_EQ(row0.u_j_shear, 0.65);
    EXPECT_DOUBLE_EQ(row1.u_j_shear, -2.0);  // -1.0 then -2.0
    EXPECT_DOUBLE_EQ(row0.u_j_welds, 0.2);
    EXPECT_DOUBLE_EQ(row0.u_j_stiffeners, 0.1);
    EXPECT_DOUBLE_EQ(r->result_rows[2].side[1].u_j, -0.05);
    EXPECT_DOUBLE_EQ(r->result_rows[2].u, 0.0);  // -0.05 counts as a small number
    EXPECT_DOUBLE_EQ(r->result_rows[2].u_j, -1.0);
    EXPECT_DOUBLE_EQ(r->result_rows[1].u_j, 0.9);
    EXPECT_DOUBLE_EQ(r->result_rows[1].u, 0.9);
    EXPECT_DOUBLE_EQ(r->conn_max[1], 0.9);
    EXPECT_EQ(r->conn_error[1], 0);
    EXPECT_DOUBLE_EQ(r->result_rows[0].side[0].u_j, 0.0);  // the other side is untouched
}

// A section whose c/t is above the limit of the class its check needs (the haunched section at the
// column, U_c/t 1.410, beside utilisations up to 0.449) is outside the method: the side is refused
// with the rule, and its largest value is the largest utilisation, never the ratio.
TEST(KonsoleConnectionCheck, ClassConditionAboveOneRefusesTheSideWithItsClause) {
    for (const double ct : {0.96, 1.41}) {
        SCOPED_TRACE(ct);
        Record r;
        prepare(r.get(), 1, KONSOLE_SIDES_RIGHT);
        Konsole_Canned_Checks canned;
        konsole_test::Canned_Connection a;
        a.u_max = 0.449, a.beam_face = 0.159, a.beam_face_ct = ct, a.beam_haunch_end = 0.3;
        canned.connection(0, 0, a);
        Konsole_Check_Connection(r.get(), 0, nullptr);
        const Konsole_Check_Outcome &o = r->outcome[0][KONSOLE_CHECK_CONNECTION];
        EXPECT_DOUBLE_EQ(o.u, 0.449);
        if (ct > 1) {
            EXPECT_EQ(o.state, KONSOLE_OUTCOME_REFUSED);
            EXPECT_NE(std::string(o.why).find("(EN 1993-1-1, 5.5.2, Tabelle 5.2)"), std::string::npos) << o.why;
        } else {
            EXPECT_EQ(o.state, KONSOLE_OUTCOME_COMPUTED);
        }
    }
}

TEST(KonsoleConnectionCheck, ErrorsAndCaseCountMismatch) {
    Record r;
    prepare(r.get(), 2);
    {
        Konsole_Canned_Checks canned;
        canned.connection(0, 0, -1.0).connection(0, 1, 2.0).connection_summary(1);
        EXPECT_EQ(Konsole_Check_Connection(r.get(), 0, nullptr), 1);
        EXPECT_DOUBLE_EQ(r->conn_max[0], -1.0);
        EXPECT_EQ(r->conn_error[0], 1);
        EXPECT_DOUBLE_EQ(r->result_rows[1].side[0].u_j, 2.0);
        EXPECT_DOUBLE_EQ(r->result_rows[1].u, 2.0);
    }
    {
        Konsole_Canned_Checks canned;
        canned.connection(0, 0, 0.3).connection(0, 1, 0.4).connection_cases(1);
        Konsole_Check_Connection(r.get(), 0, nullptr);
        EXPECT_DOUBLE_EQ(r->result_rows[0].side[0].u_j, -1.0);  // left as the last run put it
        EXPECT_DOUBLE_EQ(r->conn_max[0], -1.0);
    }
}

namespace {
// A connection check refused by its data check before it computes anything: it leaves the
// record's results as it found them.
int refused_without_results(Anschluss_Record *record, FILE *, int) {
    record->input_error = 1;
    return 1;
}
}  // namespace

// A check refused before it computes anything reads nothing of the calculation before it: the
// rebuilt connection record holds no results, and every case of the side is marked as not
// verified, whatever ran before.
TEST(KonsoleConnectionCheck, RefusedCheckReadsNoEarlierResults) {
    for (int sides : {KONSOLE_SIDES_RIGHT, KONSOLE_SIDES_BOTH}) {
        SCOPED_TRACE(sides);
        Record r;
        prepare(r.get(), 2, sides);
        {
            Konsole_Canned_Checks canned;
            canned.connection(0, 0, 0.4).connection(0, 1, 0.5).connection(1, 0, 0.3).connection(1, 1, 0.2);
            EXPECT_EQ(Konsole_Check_Connection(r.get(), 0, nullptr), 0);
            ASSERT_DOUBLE_EQ(r->result_rows[1].side[0].u_j, 0.5);
        }
        Konsole_Release_Web_Panel(r.get());
        const Konsole_Check_Entries entries = {refused_without_results, Konsole_Get_Check_Entries()->details};
        Konsole_Set_Check_Entries(&entries);
        EXPECT_EQ(Konsole_Check_Connection(r.get(), 0, nullptr), 1);
        Konsole_Set_Check_Entries(nullptr);
        EXPECT_EQ(Konsole_Connection_Record()->results, nullptr);
        for (int i = 0; i < 2; ++i) EXPECT_LT(r->result_rows[i].side[0].u_j, -0.1) << i;
        EXPECT_LT(r->conn_max[0], -0.1);
        EXPECT_EQ(r->conn_error[0], 1);
    }
}

// The verification is not there yet: its stand-in never lets a side pass.
TEST(KonsoleConnectionStandIns, NeverPassAndTheDrawingScaleDoesNotDependOnTheList) {
    // the connection calculation runs; its steps not built yet never pass, and the components' box
    // of an unloaded case is answered ok
    hl::begin_test(0);
    Record r;
    prepare(r.get(), 2, KONSOLE_SIDES_RIGHT);
    EXPECT_NE(Konsole_Check_Connection(r.get(), 0, nullptr), 0);
    EXPECT_DOUBLE_EQ(r->result_rows[0].side[0].u_j, -1.0);
    // the second case carries no load: it is skipped and its row stays as the results were allocated
    EXPECT_DOUBLE_EQ(r->result_rows[1].side[0].u_j_column, 0.0);
    EXPECT_DOUBLE_EQ(r->conn_max[0], -1.0);
    EXPECT_EQ(r->conn_error[0], 1);
    // the drawing gives the same scale whether or not it has a list to write into
    FILE *list = std::tmpfile();
    ASSERT_NE(list, nullptr);
    EXPECT_DOUBLE_EQ(Konsole_Draw_Connection_Sketch(r.get(), 2, 12.5, nullptr, 3, 0),
                     Konsole_Draw_Connection_Sketch(r.get(), 2, 12.5, list, 3, 0));
    r->data.side[0].carrier_switch = r->data.side[0].ribs_included = 1;
    EXPECT_DOUBLE_EQ(Konsole_Draw_Connection_Sketch(r.get(), 0, 0.0, nullptr, 1, 0),
                     Konsole_Draw_Connection_Sketch(r.get(), 0, 0.0, list, 1, 0));
    std::fclose(list);
}

// The export for QV-RIGID writes a connection file that the connection reader takes back whole.
TEST(KonsoleConnectionExport, WritesAFileTheConnectionReaderReads) {
    Record r;
    prepare(r.get(), 2, KONSOLE_SIDES_RIGHT);
    FILE *out = std::tmpfile();
    ASSERT_EQ(Konsole_Export_Connection(r.get(), 0, out, 0), 0);
    std::rewind(out);
    auto back = std::make_unique<Anschluss_Record>();
    const int quiet = Rec_Quiet_Mode;
    Rec_Quiet_Mode = 1;
    EXPECT_EQ(Anschluss_Read_Record(out, back.get()), 0);
    Rec_Quiet_Mode = quiet;
    const Anschluss_Geometry &g = Konsole_Connection_Record()->geometry;
    EXPECT_EQ(back->geometry.kind, g.kind);
    EXPECT_EQ(back->geometry.sides, 0);
    EXPECT_EQ(back->geometry.right.rows, g.right.rows);
    EXPECT_EQ(back->loads.count, Konsole_Connection_Record()->loads.count);
    Last_Free_Cases(&back->loads);
    std::free(back->print.remarks);
    std::fclose(out);
}

TEST(KonsoleConnectionExport, DroppedRibIsNoticedOnlyWhenAllowedAndNeverInBatch) {
    Record r;
    prepare(r.get(), 1);
    for (Konsole_Side_Record &s : r->data.side) s.rib_switch = 1;
    FILE *out = std::tmpfile();
    hl::begin_test(0);
    const int quiet = Rec_Quiet_Mode;
    Rec_Quiet_Mode = 0;
    EXPECT_EQ(Konsole_Export_Connection(r.get(), 1, out, 1), 0);
    EXPECT_EQ(Konsole_Export_Connection(r.get(), 2, out, 1), 0);
    EXPECT_EQ(Konsole_Export_Connection(r.get(), 0, out, 0), 0);
    ASSERT_EQ(hl::boxes().size(), 2u);
    EXPECT_EQ(hl::boxes()[0].lines.at(0), "Achtung: Die Dreieckrippe links wird im Programm QV-RIGID ignoriert!");
    EXPECT_EQ(hl::boxes()[1].lines.at(0), "Achtung: Die Dreieckrippe wird im Programm QV-RIGID ignoriert!");
    const Anschluss_Geometry &g = Konsole_Connection_Record()->geometry;
    EXPECT_EQ(g.right.rib, 0);
    EXPECT_EQ(g.sides, 0);

    hl::clear_log();
    Rec_Quiet_Mode = 1;
    EXPECT_EQ(Konsole_Export_Connection(r.get(), 2, out, 1), 0);
    EXPECT_TRUE(hl::boxes().empty());
    Rec_Quiet_Mode = quiet;
    hl::end_test();
    std::fclose(out);
}

} // namespace

// The options that geometry switches carry (docs/connection-options.md): the bracket's program
// settings put them to their defaults (block tearing checked, the full shear rule, the bolt limit,
// the alternative T-stub, the column going on above the node) and leave the cleat-leg check as the
// record holds it (checked after clearing); a connection file carries other values through the
// writer and the reader; the settings put them back unless the file keeps its settings.
TEST(KonsoleConnectionOptions, BracketSetsTheDefaultsAndTheFileCarriesTheOthers) {
    Record r;
    prepare(r.get(), 1, KONSOLE_SIDES_RIGHT);
    Anschluss_Record *a = Konsole_Connection_Record();
    a->geometry.geometry_switch_b = a->geometry.geometry_switch_j = 1;
    a->geometry.geometry_switch_m = a->geometry.geometry_switch_n = 0;
    a->geometry.geometry_switch_k = 0;
    a->geometry.geometry_switch_q = 1;
    Konsole_Build_Connection_Model(r.get());
    EXPECT_FALSE(Anschluss_Block_Tearing_Off(&a->geometry));
    EXPECT_FALSE(Anschluss_Simplified_Shear(&a->geometry));
    EXPECT_TRUE(Anschluss_Bolt_Limit(&a->geometry));
    EXPECT_TRUE(Anschluss_Refined_TStub(&a->geometry));
    EXPECT_EQ(Anschluss_Cleat_Leg_Check(a), 1);
    EXPECT_FALSE(Anschluss_Column_Head(&a->geometry));

    const int quiet = Rec_Quiet_Mode;
    Rec_Quiet_Mode = 1;
    for (int kept : {0, 1}) {
        SCOPED_TRACE(kept ? "settings kept" : "settings not kept");
        Konsole_Build_Connection_Model(r.get());
        a->keep_settings = kept;
        Anschluss_Geometry &g = a->geometry;
        g.geometry_switch_b = g.geometry_switch_j = 1;
        g.geometry_switch_m = g.geometry_switch_n = 0;
        g.geometry_switch_k = 0;
        g.geometry_switch_q = 1;
        FILE *f = std::tmpfile();
        ASSERT_EQ(Anschluss_Write_Record(f, a), 0);
        std::rewind(f);
        auto back = std::make_unique<Anschluss_Record>();
        EXPECT_EQ(Anschluss_Read_Record(f, back.get()), 0);
        std::fclose(f);
        const Anschluss_Geometry &h = back->geometry;
        EXPECT_TRUE(Anschluss_Block_Tearing_Off(&h));
        EXPECT_TRUE(Anschluss_Simplified_Shear(&h));
        EXPECT_FALSE(Anschluss_Bolt_Limit(&h));
        EXPECT_FALSE(Anschluss_Refined_TStub(&h));
        EXPECT_EQ(Anschluss_Cleat_Leg_Check(back.get()), 0);
        EXPECT_TRUE(Anschluss_Column_Head(&h));
        EXPECT_EQ(back->keep_settings, kept);
        Anschluss_Apply_Program_Settings(back.get());
        EXPECT_EQ(Anschluss_Block_Tearing_Off(&h), kept == 1);
        EXPECT_EQ(Anschluss_Simplified_Shear(&h), kept == 1);
        EXPECT_EQ(Anschluss_Bolt_Limit(&h), kept == 0);
        EXPECT_EQ(Anschluss_Refined_TStub(&h), kept == 0);
        EXPECT_EQ(Anschluss_Cleat_Leg_Check(back.get()), 0) << "no setting turns the cleat leg check on again";
        EXPECT_EQ(Anschluss_Column_Head(&h), kept == 1);
        Last_Free_Cases(&back->loads);
        std::free(back->print.remarks);
    }
    Rec_Quiet_Mode = quiet;
}

}  // namespace BRACKET_TEST_FILE_ID
