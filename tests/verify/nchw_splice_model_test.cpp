// The splice model of frame corners: the splice copy of a beam splice and of a column splice, the
// forces a case takes, the merge into the corner's results, and the splice's chapter and results
// in whole calculations with faked side steps and with the real ones.
#include "app_numbers.h"
#include "nchw.h"
#include "nchw_calc_steps.h"
#include "nchw_calculate.h"
#include "nchw_splice_model.h"

#include "anschluss_work_record.h"
#include "conn_sketch_fixture.h"
#include "olist_heading.h"
#include "olist_listing.h"
#include "plat_cp850.h"
#include "profile_record.h"
#include "program_state.h"
#include "rec_version.h"
#include "vexowin_curob.h"
#include "num_constants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

namespace BRACKET_TEST_FILE_ID {

using test_support::Work_Record;

namespace {

const double kTan10 = std::tan(10.0 * kRadPerDeg);

bool has(const std::string &text, const std::string &part) { return text.find(part) != std::string::npos; }

int count(const std::string &text, const std::string &part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

// A frame corner of sub-kind 1 with a welded right side whose beam carries an end-plate splice:
// plate 15 thick, e2 40, e_o 50, p 100, welds 4, 5 and 6; two cases in the axes array.
void beam_splice_corner(Anschluss_Record &r) {
    Last_Alloc_Cases(&r.loads, 2, 1);
    std::snprintf(r.loads.cases_axes[0].name, LAST_NAME_SIZE, "%s", "Eigengewicht");
    std::snprintf(r.loads.cases_axes[1].name, LAST_NAME_SIZE, "%s", "Schnee");
    for (int i = 0; i < 2; ++i) r.loads.cases_axes[i].values[1] = 20e6 * (i + 1);
    Anschluss_Geometry &g = r.geometry;
    g.kind = ANSCHLUSS_KIND_FRAME;
    g.sub_kind = 1;
    g.sides = ANSCHLUSS_SIDES_RIGHT;
    Anschluss_Side &S = g.right;
    S.connection_type = ANSCHLUSS_WELDED;
    S.beam_angle = 5, S.haunch_angle = 12;
    S.stiffeners = 1, S.web_plate_count = 1;
    S.beam_splice = 1;
    S.beam_splice_plate.t = 15, S.beam_splice_plate.b = 160, S.beam_splice_plate.l = 360;
    S.beam_splice_edge_side = 40, S.beam_splice_edge_top = 50, S.beam_splice_pitch = 100;
    S.beam_splice_extra[0] = 4, S.beam_splice_extra[1] = 5, S.beam_splice_extra[2] = 6;
    S.end_plate_overhang_top = 30, S.end_plate_overhang_bottom = 25;
    r.switch_r = 1;  // the joint in the beam is verified
    r.print.result_detail = 1;
    r.print.graphic = 0;
    r.print.annex_parameters = r.print.rules = 0;
}

// A frame corner of sub-kind 3 (column splice) at a splice angle of 10 degrees.
void column_splice_corner(Anschluss_Record &r, int type) {
    beam_splice_corner(r);
    Anschluss_Geometry &g = r.geometry;
    g.sub_kind = 3;
    g.right.beam_splice = 0;
    g.right.connection_type = type;
    g.right.end_plate_inclination = 10;
    g.right.end_plate.t = 20;
    g.intermediate_plate.t = 12;
    g.intermediate_overhang_top = 15, g.intermediate_overhang_bottom = 18;
}

TEST(SpliceModel, BeamSpliceIsAnEndPlateSpliceOfTwoRows) {
    Work_Record w;
    beam_splice_corner(*w.r);
    w->switch_c = w->switch_n = w->switch_l = w->switch_m = w->switch_r = 1;
    w->loaded_cases = 2;
    const Anschluss_Record *Z = Nchw_Splice_Build(w.get(), NCHW_MODEL_FRAME_CORNER_SPLICE, nullptr);
    ASSERT_NE(Z, nullptr);
    const Anschluss_Side &S = Z->geometry.right;
    EXPECT_EQ(Z->geometry.kind, ANSCHLUSS_KIND_SPLICE);
    EXPECT_EQ(S.connection_type, ANSCHLUSS_END_PLATE);
    EXPECT_EQ(S.rows, 2);
    EXPECT_EQ(S.tension_rows_top, 2);
    EXPECT_EQ(S.tension_rows_bottom, 2);
    EXPECT_EQ(S.end_plate.t, 15);
    EXPECT_EQ(S.end_plate.l, 360);
    EXPECT_EQ(S.end_plate_overhang_top, 0);
    EXPECT_EQ(S.end_plate_overhang_bottom, 0);
    EXPECT_EQ(S.column_end_distance, 0);
    EXPECT_EQ(S.edge_side, 40);
    EXPECT_EQ(S.edge_top, 50);
    EXPECT_EQ(S.pitch[0], 100);
    EXPECT_EQ(S.weld_top.a, 4);
    EXPECT_EQ(S.weld_web.a, 5);
    EXPECT_EQ(S.weld_bottom.a, 6);
    EXPECT_EQ(S.beam_angle, 0);
    EXPECT_EQ(S.haunch_angle, 0);
    EXPECT_EQ(S.beam_splice, 0);
    EXPECT_EQ(S.stiffeners, 0);
    EXPECT_EQ(S.web_plate_count, 0);
    // stiffness, shear panel, buckling, stiffeners and beam joint off; the elastic tension zone on
    EXPECT_EQ(Z->switch_c + Z->switch_n + Z->switch_l + Z->switch_m + Z->switch_r, 0);
    EXPECT_EQ(Z->geometry.geometry_switch_w, 1);
    // the cases: reference kind 2, the working names in the third array
    EXPECT_EQ(Z->loads.kind, 2);
    ASSERT_EQ(Z->loads.count, 2);
    EXPECT_STREQ(Z->loads.cases_normal[0].name, "Eigengewicht");
    EXPECT_STREQ(Z->loads.cases_normal[1].name, "Schnee");
    EXPECT_EQ(Z->loaded_cases, 2);
    // the working copy is not changed
    EXPECT_EQ(w->geometry.kind, ANSCHLUSS_KIND_FRAME);
    EXPECT_EQ(Nchw_Splice_Build(w.get(), NCHW_MODEL_FRAME_CORNER, nullptr), nullptr);
}

TEST(SpliceModel, ComponentMethodSwitchedOnWhenNeitherMethodIs) {
    Work_Record w;
    beam_splice_corner(*w.r);
    w->switch_e = w->switch_s = w->switch_h = 0;
    const Anschluss_Record *Z = Nchw_Splice_Build(w.get(), NCHW_MODEL_FRAME_CORNER_SPLICE, nullptr);
    EXPECT_EQ(Z->switch_e, 1);
    EXPECT_EQ(Z->switch_h, 1);
    w->switch_s = 1;
    Z = Nchw_Splice_Build(w.get(), NCHW_MODEL_FRAME_CORNER_SPLICE, nullptr);
    EXPECT_EQ(Z->switch_e, 0);
    EXPECT_EQ(Z->switch_h, 0);
}

TEST(SpliceModel, ColumnSpliceTurnsThePlatesBySpliceAngle) {
    const struct {
        int type;
        double top, bottom;  // overhangs expected
    } rows[] = {
        // end plate t_p 20: 20 tan 10 = 3.53 mm
        {ANSCHLUSS_END_PLATE, 30 + 20 * kTan10, 25 - 20 * kTan10},
        // welded with an intermediate plate 12 thick: 6 tan 10 = 1.06 mm
        {ANSCHLUSS_WELDED, 15 + 6 * kTan10, 18 - 6 * kTan10},
    };
    EXPECT_NEAR(20 * kTan10, 3.53, 0.005);
    EXPECT_NEAR(6 * kTan10, 1.06, 0.005);
    for (const auto &row : rows) {
        SCOPED_TRACE(row.type);
        Work_Record w;
        column_splice_corner(*w.r, row.type);
        w->geometry.column.section.h = 333;
        const Anschluss_Record *Z = Nchw_Splice_Build(w.get(), NCHW_MODEL_CORNER_COLUMN_SPLICE, nullptr);
        ASSERT_NE(Z, nullptr);
        const Anschluss_Geometry &g = Z->geometry;
        EXPECT_EQ(g.kind, ANSCHLUSS_KIND_FRAME);
        EXPECT_EQ(g.right.beam.h, 333);
        EXPECT_DOUBLE_EQ(g.right.beam_angle, -10);
        EXPECT_DOUBLE_EQ(g.right.haunch_angle, -10);
        if (row.type == ANSCHLUSS_END_PLATE) {
            EXPECT_NEAR(g.right.end_plate_overhang_top, row.top, 1e-9);
            EXPECT_NEAR(g.right.end_plate_overhang_bottom, row.bottom, 1e-9);
            EXPECT_EQ(g.intermediate_overhang_top, 15);
        } else {
            EXPECT_NEAR(g.intermediate_overhang_top, row.top, 1e-9);
            EXPECT_NEAR(g.intermediate_overhang_bottom, row.bottom, 1e-9);
            EXPECT_EQ(g.right.end_plate_overhang_top, 30);
        }
    }
}

TEST(SpliceModel, CaseForcesAndMerge) {
    Work_Record w;
    column_splice_corner(*w.r, ANSCHLUSS_END_PLATE);
    Anschluss_Record *Z = Nchw_Splice_Build(w.get(), NCHW_MODEL_CORNER_COLUMN_SPLICE, nullptr);
    Anschluss_Side_Result s{};
    s.n_d = 1000, s.v_d = 2000, s.m_d = 3e6, s.n_v_d = 7, s.v_v_d = 8, s.m_v_d = 9e6;
    s.mirrored = 1;
    Nchw_Splice_Load_Case(Z, NCHW_MODEL_CORNER_COLUMN_SPLICE, 1, &s);
    const double *v = Z->loads.cases_normal[1].values;
    // N, M, V; V and M turned back for a mirrored side
    EXPECT_EQ(v[0], 1000);
    EXPECT_EQ(v[1], -3e6);
    EXPECT_EQ(v[2], -2000);
    Nchw_Splice_Load_Case(Z, NCHW_MODEL_FRAME_CORNER_SPLICE, 0, &s);
    v = Z->loads.cases_normal[0].values;
    EXPECT_EQ(v[0], 7);
    EXPECT_EQ(v[1], 9e6);
    EXPECT_EQ(v[2], 8);

    w.zero_results();
    const struct {
        double corner, splice, merged;
    } rows[] = {{0.4, 0.7, 0.7}, {0.8, 0.7, 0.8}, {0.8, -1.0, -1.0}, {-1.0, 0.7, -1.0}};
    for (const auto &row : rows) {
        w->results[0].case_u_max = row.corner;
        Z->results[0].case_u_max = row.splice;
        Z->results[0].side[0].u_max = row.splice;
        Z->results[0].side[0].status = 0x10;
        w->results[0].case_status = 0x1;
        Z->results[0].side[0].u_sigma_b = 0.3, Z->results[0].side[0].u_sigma_b2 = 0.2;
        Nchw_Splice_Merge(w.get(), Z, NCHW_MODEL_CORNER_COLUMN_SPLICE, 0, 0);
        EXPECT_EQ(w->results[0].case_u_max, row.merged);
        EXPECT_EQ(w->results[0].case_status, 0x11);
        EXPECT_EQ(w->results[0].side[0].verification_value, row.splice);
        EXPECT_EQ(Z->results[0].side[0].u_sigma_c, 0.3);
        EXPECT_EQ(Z->results[0].side[0].u_sigma_c2, 0.2);
        EXPECT_EQ(Z->results[0].side[0].u_sigma_b, 0.0);
    }
}

// The corner's right side after the loop of a column splice: the splice's column-section
// utilisations, and the splice's stiffness where the splice is the softer joint.
TEST(SpliceModel, ColumnSpliceResultsReplaceTheCorners) {
    const struct {
        double corner[3], splice[3], expected[3];  // S_j, S_j,ini, phi_j
    } rows[] = {
        {{5e9, 8e9, 1e-3}, {2e9, 3e9, 4e-3}, {2e9, 3e9, 4e-3}},  // the splice is softer: all three
        {{2e9, 8e9, 1e-3}, {5e9, 3e9, 4e-3}, {2e9, 3e9, 1e-3}},  // only its initial stiffness is smaller
        {{2e9, 3e9, 1e-3}, {5e9, 8e9, 4e-3}, {2e9, 3e9, 1e-3}},  // the corner is softer: kept
        {{0, 0, 0}, {5e9, 8e9, 4e-3}, {0, 0, 0}},                // no corner stiffness: none taken
        {{5e9, 8e9, 1e-3}, {-1, 3e9, 4e-3}, {-1, 3e9, 4e-3}},    // a failed splice stiffness shows
    };
    for (const auto &row : rows) {
        Work_Record w, z;
        w.zero_results();
        z.zero_results();
        Anschluss_Side_Result &s = w->results[0].side[0], &sz = z->results[0].side[0];
        s.s_j = row.corner[0], s.s_j_ini = row.corner[1], s.phi_j = row.corner[2];
        sz.s_j = row.splice[0], sz.s_j_ini = row.splice[1], sz.phi_j = row.splice[2];
        s.u_sigma_c = 0.2, s.u_sigma_c2 = 0.1;
        sz.u_sigma_c = 0.6, sz.u_sigma_c2 = 0.5;
        w->results[0].side[1].u_sigma_c = 0.3;
        Nchw_Splice_Column_Results(w.get(), z.get());
        EXPECT_EQ(s.s_j, row.expected[0]);
        EXPECT_EQ(s.s_j_ini, row.expected[1]);
        EXPECT_EQ(s.phi_j, row.expected[2]);
        EXPECT_EQ(s.u_sigma_c, 0.6);
        EXPECT_EQ(s.u_sigma_c2, 0.5);
        EXPECT_EQ(w->results[0].side[1].u_sigma_c, 0.3);  // the left side is not the splice's
    }
}

TEST(SpliceModel, Headings) {
    EXPECT_EQ(plat::cp850_to_utf8(Nchw_Splice_Heading(NCHW_MODEL_FRAME_CORNER_SPLICE, ANSCHLUSS_WELDED)),
              "Stirnblechstoß");
    EXPECT_EQ(plat::cp850_to_utf8(Nchw_Splice_Heading(NCHW_MODEL_CORNER_COLUMN_SPLICE, ANSCHLUSS_WELDED)),
              "Stützenstoß");
    EXPECT_EQ(plat::cp850_to_utf8(Nchw_Splice_Heading(NCHW_MODEL_CORNER_COLUMN_SPLICE, ANSCHLUSS_END_PLATE)),
              "Stirnblechstoß (Stütze)");
}

// Fake side steps that tell the splice copy (kind 1, or the beam turned by -10 degrees) from the
// corner: the corner gets 0.5, the splice the utilisation set; the splice's data check may fail.
struct Fake {
    double splice_u = 0.9;
    int splice_check = 0;
    int splice_runs = 0;
    std::string member;
};
Fake *fake = nullptr;

bool is_splice(const Anschluss_Record *w) { return w == Nchw_Splice_Record(); }
int fake_check(Anschluss_Record *w, FILE *list, int, int) { return list && is_splice(w) ? fake->splice_check : 0; }
int fake_verify(Anschluss_Record *w, int side, Anschluss_Case_Result *c, int, const char *member, FILE *, int, int) {
    double u = 0.5;
    if (is_splice(w)) {
        ++fake->splice_runs;
        u = fake->splice_u;
        fake->member = member ? plat::cp850_to_utf8(member) : "";
    }
    c->side[side].u_max = u;
    c->case_u_max = u < -0.001 ? u : std::max(c->case_u_max, u);
    return u < -0.001 ? 1 : 0;
}

struct SpliceCalc : ::testing::Test {
    Fake f;
    int app_before = CurOb_Application_Number();
    void SetUp() override {
        fake = &f;
        Nchw_Calc_Seams s{};
        s.check_data = fake_check;
        s.verify_side = fake_verify;
        Nchw_Set_Calc_Seams(&s);
        CurOb_Set_Application_Number(APP_BRACKET);
        OList_Heading_Level = 1;
    }
    void TearDown() override {
        Nchw_Set_Calc_Seams(nullptr);
        CurOb_Set_Application_Number(app_before);
        fake = nullptr;
    }
    static std::string run(Work_Record &w) {
        test_support::Listing l;
        Nchw_Calculate_And_Report(w.get(), l.f);
        return plat::cp850_to_utf8(l.text());
    }
};

TEST_F(SpliceCalc, BeamSpliceEntersTheCase) {
    Work_Record w;
    beam_splice_corner(*w.r);
    w->keep_settings = 1;
    w->print.result_detail = 1;
    const std::string text = run(w);
    EXPECT_EQ(f.splice_runs, 2);
    EXPECT_EQ(f.member, "");
    EXPECT_TRUE(has(text, "Stirnblechstoß")) << text;
    EXPECT_TRUE(has(text, "Berechnungsmodell:╬r Stützenstoß"));
    ASSERT_NE(w->results, nullptr);
    for (int i = 0; i < 2; ++i) {
        EXPECT_DOUBLE_EQ(w->results[i].case_u_max, 0.9);
        EXPECT_DOUBLE_EQ(w->results[i].side[0].verification_value, 0.9);
        EXPECT_DOUBLE_EQ(w->results[i].side[0].u_max, 0.5);
    }
    EXPECT_DOUBLE_EQ(w->u_max_all, 0.9);
    EXPECT_EQ(w->input_error, 0);
}

TEST_F(SpliceCalc, FailedSpliceFailsTheCase) {
    Work_Record w;
    beam_splice_corner(*w.r);
    w->keep_settings = 1;
    f.splice_u = -1.0;
    const std::string text = run(w);
    EXPECT_EQ(w->input_error, 1);
    EXPECT_EQ(w->results[0].case_u_max, -1.0);
    EXPECT_TRUE(has(text, "Lk 1, Lk 2") || has(text, "Lk 1,Lk 2") || has(text, "Lk 2")) << text;
}

TEST_F(SpliceCalc, SpliceDataErrorKeepsTheCorner) {
    Work_Record w;
    beam_splice_corner(*w.r);
    w->keep_settings = 1;
    f.splice_check = 1;
    const std::string text = run(w);
    EXPECT_EQ(f.splice_runs, 0);
    EXPECT_EQ(w->input_error, 1);
    EXPECT_TRUE(has(text, "Fehler in den Eingabedaten  ê  Nachweise werden nicht geführt !!"));
    // the corner part stays computed
    EXPECT_DOUBLE_EQ(w->results[0].side[0].u_max, 0.5);
    EXPECT_DOUBLE_EQ(w->results[0].case_u_max, 0.5);
}

TEST_F(SpliceCalc, ColumnSpliceHeadingsAndMemberWord) {
    for (int type : {ANSCHLUSS_WELDED, ANSCHLUSS_END_PLATE}) {
        SCOPED_TRACE(type);
        f.splice_runs = 0;
        Work_Record w;
        column_splice_corner(*w.r, type);
        w->keep_settings = 1;
        const std::string text = run(w);
        EXPECT_EQ(f.splice_runs, 2);
        EXPECT_EQ(f.member, "Stützen");
        EXPECT_EQ(has(text, "Stirnblechstoß (Stütze)"), type == ANSCHLUSS_END_PLATE);
        EXPECT_EQ(has(text, "Stützenstoß"), true);
    }
}

// The splice's beam-section utilisations reach the caller's results as the corner's column-section
// utilisations; the corner's own column values give way to them.
int fake_section_verify(Anschluss_Record *w, int side, Anschluss_Case_Result *c, int sub, const char *member,
                        FILE *l, int level, int sketch) {
    Anschluss_Side_Result &s = c->side[side];
    if (is_splice(w)) s.u_sigma_b = 0.7, s.u_sigma_b2 = 0.4;
    else s.u_sigma_c = 0.2, s.u_sigma_c2 = 0.1, s.u_sigma_b = 0.3;
    return fake_verify(w, side, c, sub, member, l, level, sketch);
}

TEST_F(SpliceCalc, ColumnSpliceSectionValuesReachTheCorner) {
    Nchw_Calc_Seams s{};
    s.check_data = fake_check;
    s.verify_side = fake_section_verify;
    Nchw_Set_Calc_Seams(&s);
    Work_Record w;
    column_splice_corner(*w.r, ANSCHLUSS_END_PLATE);
    w->keep_settings = 1;
    run(w);
    ASSERT_NE(w->results, nullptr);
    for (int i = 0; i < 2; ++i) {
        const Anschluss_Side_Result &r = w->results[i].side[0];
        EXPECT_EQ(r.u_sigma_c, 0.7);
        EXPECT_EQ(r.u_sigma_c2, 0.4);
        EXPECT_EQ(r.u_sigma_b, 0.3);  // the corner's beam keeps its own
    }
}

// At detail level 3 the result table of the corner is followed by the splice's, captioned with
// the splice's heading.
std::string tables;
void caption_table(const Anschluss_Record *work, FILE *, const char *caption) {
    tables += is_splice(work) ? "splice:" : "corner:";
    tables += caption ? plat::cp850_to_utf8(caption) : "-";
    tables += "|";
}

TEST_F(SpliceCalc, ResultTablesOfCornerAndSplice) {
    Nchw_Calc_Seams s{};
    s.check_data = fake_check;
    s.verify_side = fake_verify;
    s.print_result_table = caption_table;
    Nchw_Set_Calc_Seams(&s);
    const struct {
        int sub_kind, type;
        const char *expected;
    } rows[] = {
        {1, ANSCHLUSS_WELDED, "corner:Anschluss Träger-Stütze|splice:Stirnblechstoß|"},
        {3, ANSCHLUSS_WELDED, "corner:Trägerstoß|splice:Stützenstoß|"},
        {3, ANSCHLUSS_END_PLATE, "corner:Stirnblechstoß (Träger)|splice:Stirnblechstoß (Stütze)|"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.expected);
        Work_Record w;
        if (row.sub_kind == 1) beam_splice_corner(*w.r);
        else column_splice_corner(*w.r, row.type);
        w->keep_settings = 1;
        w->print.result_detail = 3;
        tables.clear();
        run(w);
        EXPECT_EQ(tables, row.expected);
    }
}

// The real flow runs on the bracket fixture's members with the application's settings kept and
// no message windows; the application number and quiet mode are put back afterwards.
struct RealFlow : ::testing::Test {
    int quiet = Rec_Quiet_Mode;
    int app = CurOb_Application_Number();
    void SetUp() override {
        Nchw_Set_Calc_Seams(nullptr);
        Rec_Quiet_Mode = 1;
        CurOb_Set_Application_Number(APP_BRACKET);
        OList_Heading_Level = 1;
    }
    void TearDown() override {
        CurOb_Set_Application_Number(app);
        Rec_Quiet_Mode = quiet;
    }
    static std::string run(Work_Record &w) {
        test_support::Listing l;
        Nchw_Calculate_And_Report(w.get(), l.f);
        return plat::cp850_to_utf8(l.text());
    }
};

// A column splice corner whose data check derives a splice angle of exactly 10 degrees: a
// horizontal beam 100 deep against a column 100 / tan 10 deep (the angle is atan(h_b / h_c)).
void real_column_splice(Anschluss_Record &r, int type) {
    conn_sketch_fixture::bracket(r.geometry);
    r.geometry.bracket_fill = 0;
    column_splice_corner(r, type);
    Anschluss_Geometry &g = r.geometry;
    g.column.section = conn_sketch_fixture::i_section(100 / kTan10, 12.5, 300, 22.5, 27);
    Anschluss_Side &S = g.right;
    S.beam = conn_sketch_fixture::i_section(100, 6, 100, 8.5, 12);
    S.face_section = S.beam;
    S.beam_angle = S.haunch_angle = 0;
    S.stiffeners = 0, S.web_plate_count = 0;
    S.end_plate.b = 200;
    S.end_plate_overhang_top = 80, S.end_plate_overhang_bottom = 25;
    S.weld_top.a = S.weld_bottom.a = 5, S.weld_web.a = 4;
    conn_sketch_fixture::bolts_m20(S.bolts);
    S.edge_top = 40;
    // -2 and -3 kNm, which the small beam carries with the tension at the bolted top
    for (int i = 0; i < 2; ++i) r.loads.cases_axes[i].values[1] = -1e6 * (i + 2);
    for (double &p : S.pitch) p = 150;  // clear of the top flange, which meets the steep plate over 49 mm
    r.section_check = 1;
    r.switch_l = 0;  // no buckling check
    r.keep_settings = 1;
}

TEST_F(RealFlow, ColumnSpliceOfFrameCorner) {
    const struct {
        int type;
        const char *heading;
    } rows[] = {{ANSCHLUSS_WELDED, "Stützenstoß"}, {ANSCHLUSS_END_PLATE, "Stirnblechstoß (Stütze)"}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.heading);
        Work_Record w;
        real_column_splice(*w.r, row.type);
        OList_Heading_Level = 1;
        const std::string text = run(w);
        ASSERT_EQ(Nchw_Connection_Model(&w->geometry, 1), NCHW_MODEL_CORNER_COLUMN_SPLICE);
        EXPECT_NEAR(w->geometry.right.end_plate_inclination, 10.0, 1e-9);
        // each case has the splice's heading, byte for byte, and its model line
        const std::string heading = std::string("╬t") + row.heading + "╬r";
        EXPECT_EQ(count(text, heading), 2) << text.substr(0, 6000);
        EXPECT_EQ(count(text, "Berechnungsmodell:╬r Stützenstoß"), 2);
        if (row.type == ANSCHLUSS_WELDED) {
            EXPECT_FALSE(has(text, "Stirnblechstoß (Stütze)"));
        }

        // the splice copy: the column section as its beam, its plate's overhangs shifted by the
        // splice angle (end plate 20 tan 10 = 3.53 mm, intermediate plate 6 tan 10 = 1.06 mm)
        const Anschluss_Record &Z = *Nchw_Splice_Record();
        const Anschluss_Side &S = Z.geometry.right;
        EXPECT_NEAR(S.beam.h, 567.128, 0.001);
        if (row.type == ANSCHLUSS_END_PLATE) {
            EXPECT_NEAR(S.end_plate_overhang_top, 80 + 3.5265, 1e-4);
            EXPECT_NEAR(S.end_plate_overhang_bottom, 25 - 3.5265, 1e-4);
        } else {
            EXPECT_NEAR(Z.geometry.intermediate_overhang_top, 15 + 1.0580, 1e-4);
            EXPECT_NEAR(Z.geometry.intermediate_overhang_bottom, 18 - 1.0580, 1e-4);
        }

        ASSERT_NE(w->results, nullptr);
        ASSERT_NE(Z.results, nullptr);
        EXPECT_EQ(w->input_error, 0) << text;
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(i);
            const Anschluss_Case_Result &c = w->results[i], &cz = Z.results[i];
            const Anschluss_Side_Result &s = c.side[0], &sz = cz.side[0];
            // both parts computed: the small beam's corner governs the deep column's splice
            EXPECT_GT(s.u_max, 0.05);
            EXPECT_GT(cz.case_u_max, 0.001);
            EXPECT_LT(cz.case_u_max, s.u_max);
            EXPECT_DOUBLE_EQ(c.case_u_max, s.u_max);
            // the side keeps its own maximum and stores the splice's as its splice utilisation
            EXPECT_GT(sz.u_max, 0.001);
            EXPECT_DOUBLE_EQ(s.verification_value, sz.u_max);
            // the splice's beam section is the column: its section utilisations sit in the column
            // slots, the beam slots cleared
            EXPECT_GT(sz.u_sigma_c, 0.001);
            EXPECT_GT(sz.u_sigma_c2, 0.001);
            EXPECT_EQ(sz.u_sigma_b, 0.0);
            EXPECT_EQ(sz.u_sigma_b2, 0.0);
        }
        // the second case carries 3/2 of the first one's moment, and so does the splice's section
        EXPECT_NEAR(Z.results[1].side[0].u_sigma_c, 1.5 * Z.results[0].side[0].u_sigma_c, 1e-6);
    }
}

// The frame corner with an end-plate splice in its beam on the bracket fixture's members: IPE 300
// beam welded to the HEB 300 column, the splice plate 15 x 150 x 300 with M20 bolts at e2 35,
// e_o 50, p 100; 20 and 40 kNm.
void real_beam_splice(Anschluss_Record &r) {
    conn_sketch_fixture::bracket(r.geometry);
    r.geometry.bracket_fill = 0;
    beam_splice_corner(r);
    Anschluss_Side &S = r.geometry.right;
    S.beam_splice_plate.b = 150, S.beam_splice_plate.l = 300;
    S.beam_splice_edge_side = 35, S.beam_splice_edge_top = 50;
    S.haunch_length = 600;
    conn_sketch_fixture::bolts_m20(S.bolts);
    S.beam_angle = 0, S.haunch_angle = 0;
    S.stiffeners = 0, S.web_plate_count = 0;
    S.weld_top.a = S.weld_bottom.a = 7;
    S.weld_web.a = 5;
    r.geometry.tension_plate.t = 20, r.geometry.tension_plate.b = 300, r.geometry.tension_plate.l = 400;
    r.switch_l = 0;  // no buckling check: the corner has no stiffeners to bound the panel
}

// The frame corner with a beam splice: the splice's case utilisation enters the case by the rule of
// the case maxima, and the side stores the splice's maximum as its splice utilisation.
TEST_F(RealFlow, BeamSpliceOfFrameCorner) {
    Work_Record w;
    real_beam_splice(*w.r);
    const std::string text = run(w);
    ASSERT_EQ(Nchw_Connection_Model(&w->geometry, 1), NCHW_MODEL_FRAME_CORNER_SPLICE);
    EXPECT_EQ(count(text, "╬tStirnblechstoß╬r"), 2) << text;
    EXPECT_EQ(w->input_error, 0) << text;
    const Anschluss_Record &Z = *Nchw_Splice_Record();
    ASSERT_NE(w->results, nullptr);
    ASSERT_NE(Z.results, nullptr);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const Anschluss_Case_Result &c = w->results[i], &cz = Z.results[i];
        const Anschluss_Side_Result &s = c.side[0], &sz = cz.side[0];
        // the splice takes the forces the corner's side holds for its section (N, M, V)
        const double *f = Z.loads.cases_normal[i].values;
        EXPECT_NE(s.m_v_d, 0.0);
        EXPECT_EQ(f[0], s.n_v_d);
        EXPECT_EQ(f[1], s.m_v_d);
        EXPECT_EQ(f[2], s.v_v_d);
        // the splice governs this corner: the case takes its case utilisation, the side keeps its
        // own maximum and stores the splice's as its splice utilisation
        EXPECT_GT(s.u_max, 0.05);
        EXPECT_GT(cz.case_u_max, s.u_max);
        EXPECT_DOUBLE_EQ(c.case_u_max, cz.case_u_max);
        EXPECT_DOUBLE_EQ(s.verification_value, sz.u_max);
        EXPECT_DOUBLE_EQ(sz.u_max, cz.case_u_max);
    }
    // twice the moment, twice the splice's utilisation; the second case governs the connection
    // through the splice utilisation of its side
    EXPECT_NEAR(Z.results[1].case_u_max, 2 * Z.results[0].case_u_max, 1e-9);
    EXPECT_DOUBLE_EQ(w->u_max_all, Z.results[1].case_u_max);
    EXPECT_EQ(w->gov_case, 2);
}

// A splice whose bolts stand 15 mm from the plate's edge, below 1.2 d0 = 26.4 mm: only the
// splice's own data check sees it, in every case; the corner is verified all the same.
TEST_F(RealFlow, SpliceDataErrorKeepsTheCorner) {
    Work_Record ok, bad;
    real_beam_splice(*ok.r);
    real_beam_splice(*bad.r);
    bad->geometry.right.beam_splice_edge_side = 15;
    const std::string ok_text = run(ok);
    OList_Heading_Level = 1;
    const std::string text = run(bad);
    ASSERT_EQ(Nchw_Connection_Model(&bad->geometry, 1), NCHW_MODEL_FRAME_CORNER_SPLICE);
    ASSERT_EQ(ok->input_error, 0) << ok_text;
    // the input-error line under each case's splice heading, and the error flag
    EXPECT_EQ(count(text, "Fehler in den Eingabedaten  ê  Nachweise werden nicht geführt !!"), 2) << text;
    const size_t splice_heading = text.find("╬tStirnblechstoß╬r");
    ASSERT_NE(splice_heading, std::string::npos);
    EXPECT_GT(text.find("Fehler in den Eingabedaten", splice_heading), splice_heading);
    EXPECT_EQ(bad->input_error, 1);
    // a data error fails no case: no case in the failure list, none governing, no maximum
    EXPECT_TRUE(has(text, "Der Nachweis konnte nicht erbracht werden ")) << text;
    EXPECT_FALSE(has(text, "Der Nachweis konnte nicht erbracht werden, s."));
    EXPECT_EQ(bad->gov_case, -1);
    EXPECT_EQ(bad->u_max_all, 0.0);
    // the corner's results are those of the sound splice; the splice adds nothing
    ASSERT_NE(bad->results, nullptr);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const Anschluss_Side_Result &s = bad->results[i].side[0], &s_ok = ok->results[i].side[0];
        EXPECT_GT(s.u_max, 0.01);
        EXPECT_DOUBLE_EQ(s.u_max, s_ok.u_max);
        EXPECT_DOUBLE_EQ(bad->results[i].case_u_max, s.u_max);
        EXPECT_EQ(s.verification_value, 0.0);
        EXPECT_EQ(Nchw_Splice_Record()->results[i].case_u_max, 0.0);
    }
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
