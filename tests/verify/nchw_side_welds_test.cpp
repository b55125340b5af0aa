// The weld checks of a side on a rolled IPE 300 end-plate side: the eight lines of the weld group
// and the forces handed to the line check, an inside weld too short to exist, the deflection
// forces of inclined flanges by the directional method, a flange weld that cannot take them, a
// failed line check, and one run of the real line check.
#include "nchw_verify_side.h"

#include "gk7_8_fixtures.h"
#include "rec_version.h"
#include "verify_side_fixture.h"
#include "weld_check.h"
#include "weld_connection.h"
#include "weldline.h"
#include "num_constants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

using namespace verify_test;

namespace {

// What the fakes saw and what they answer.
WeldLine_Record g_line;
double g_line_u = 0.5;
std::vector<Weld_Connection_Record> g_flanges;
double g_flange_u = 0.4;

int fake_line(WeldLine_Record *r, FILE *, int, int, int, int) {
    g_line = *r;
    r->U_max = g_line_u;
    return g_line_u < -0.001 ? 1 : 0;
}
int fake_flange(Weld_Connection_Record *r, FILE *, int, int, const char *) {
    g_flanges.push_back(*r);
    r->U_max = g_flange_u;
    return 0;
}

// IPE 300 (150 x 7.1 x 10.7, r 15) on an end plate 220 wide, column flange 300 wide.
struct Welded : Side {
    Welded() {
        Nchw_Weld_Line_Check = fake_line;
        Nchw_Weld_Connection_Check = fake_flange;
        g_line_u = 0.5;
        g_flange_u = 0.4;
        g_flanges.clear();
        Anschluss_Side &m = s->side_model;
        m.face_section = gk78_test::rolled_i(300, 7.1, 150, 10.7, 15);
        m.end_plate.b = 220;
        m.end_plate.t = 20;
        w->geometry.column.section.b_u = 300;
        w->geometry.column.section.t_u = 19;
        m.weld_top.a = m.weld_bottom.a = 5;
        m.weld_web.a = 4;
        m.weld_top.angle = m.weld_web.angle = m.weld_bottom.angle = 90;
        w->switch_p = 1;  // the welds are not basic component 19: directional method
        w->safety.gamma[SAFETY_M2] = 1.25;
        s->n_d = 100 * kN;
        s->m_d = 80 * kNm;
        s->v_d = 150 * kN;
        s->m_d_conn = 77 * kNm;  // at the end plate's inner face: 80 - 150 x 0.020
    }
    ~Welded() {
        Nchw_Weld_Line_Check = WeldLine_Check;
        Nchw_Weld_Connection_Check = WeldChk_Check_Connection;
    }
    int result = 0;
    std::string run(int level = 1) {
        test_support::Listing l;
        result = Nchw_Check_Welds(w.get(), 0, c, nullptr, l.f, level, 0);
        return utf8(l.text());
    }
};

}  // namespace

TEST(NchwSideWelds, WeldGroupOfTheFace) {
    Welded t;
    t.s->side_model.contact_share = 0.9;
    const std::string text = t.run();
    EXPECT_NE(text.find("(Anschnitt Stirnblech-Träger): M'╬\\d╬r = 77.00 kNm"), std::string::npos) << text;
    const int numbers[8] = {1, 2, 4, 8, 6, 3, 5, 7};
    const double lengths[8] = {150, 56.45, 248.6, 150, 56.45, 56.45, 248.6, 56.45};
    const double throats[8] = {5, 5, 4, 5, 5, 5, 4, 5};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(g_line.weld_no[i], numbers[i]) << i;
        EXPECT_NEAR(g_line.l_w[i], lengths[i], 1e-9) << i;
        EXPECT_EQ(g_line.a_w[i], throats[i]) << i;
    }
    EXPECT_EQ(g_line.N, -100 * kN);
    // the end plate's welds take the moment where they are, as the flange forces do
    EXPECT_EQ(g_line.M_y, -77 * kNm);
    EXPECT_EQ(g_line.V_z, 150 * kN);
    EXPECT_EQ(g_line.contact_share, 0.75);
    EXPECT_EQ(g_line.plate.t, 20);  // the end plate is the connected plate
    EXPECT_EQ(g_line.gamma_M2, 1.25);
    EXPECT_EQ(t.s->u_sb, 0.5);
    EXPECT_EQ(t.s->u_max, 0.5);
    EXPECT_EQ(t.c->case_u_max, 0.5);
    EXPECT_EQ(t.result, 0);
}

TEST(NchwSideWelds, InsideWeldsOfANarrowFlangeAreLeftOut) {
    Welded t;
    // (min(150, 30) - 7.1)/2 - 15 = -3.55 mm: no inside weld at all.
    t.w->geometry.column.section.b_u = 30;
    t.run();
    for (int i : {1, 4, 5, 7}) {
        EXPECT_EQ(g_line.l_w[i], 0.0) << i;
        EXPECT_EQ(g_line.a_w[i], 0.0) << i;
    }
    EXPECT_EQ(g_line.l_w[0], 30.0);
    EXPECT_EQ(g_line.a_w[0], 5.0);
}

TEST(NchwSideWelds, DeflectionForcesOfInclinedFlanges) {
    struct Case {
        double c_k, force_kN;
    } cases[] = {{0.9, 0.25 * 385.29}, {0.5, 0.5 * 385.29}};
    for (const Case &k : cases) {
        Welded t;
        t.s->side_model.contact_share = k.c_k;
        t.s->n_b_c = 385.29 * kN;
        t.s->v_b_c = 20 * kN;
        t.s->side_model.weld_bottom.angle = 100;
        const std::string text = t.run(2);
        ASSERT_EQ(g_flanges.size(), 1u);
        EXPECT_NEAR(g_flanges[0].N / kN, k.force_kN, 1e-9);
        char line[64];
        std::snprintf(line, sizeof line, "Druckkraft N╬\\b,c╬r = %.1lf kN", k.force_kN);
        EXPECT_NE(text.find(line), std::string::npos) << text;
        EXPECT_NE(text.find("(richtungsbezogenes Verfahren)"), std::string::npos);
    }
    EXPECT_NEAR(0.25 * 385.29, 96.32, 0.005);
    EXPECT_NEAR(0.5 * 385.29, 192.65, 0.005);

    // A tension flange at 10 degrees: the flange plate is t_f cos 10°, the fillet pair's length
    // (b + 2 c_f)/2 with the flange outstand c_f.
    Welded t;
    t.s->side_model.inclined = 1;
    t.s->side_model.beam_angle = 10;
    t.s->side_model.weld_top.angle = 80;
    t.s->n_b_t = 300 * kN;
    t.s->v_b_t = 50 * kN;
    g_flange_u = 0.7;
    const std::string text = t.run(2);
    ASSERT_EQ(g_flanges.size(), 1u);
    const Weld_Connection_Record &r = g_flanges[0];
    EXPECT_NEAR(r.plate2.t, 10.7 * std::cos(10 * kRadPerDeg), 1e-12);
    EXPECT_NEAR(r.plate2.t, 10.54, 0.005);
    EXPECT_EQ(r.plate1.t, 20);
    EXPECT_NEAR(r.weld.l_w, (150 + 2 * 56.45) / 2, 1e-9);
    EXPECT_EQ(r.N, 300 * kN);
    EXPECT_EQ(r.weld.kind, WELD_FILLET);
    EXPECT_NE(text.find("Flanschwinkel ┌ = 80.0°"), std::string::npos) << text;
    EXPECT_EQ(t.s->u_sb, 0.7);  // the flange weld governs the line check's 0.5
    EXPECT_EQ(t.s->u_max, 0.7);
}

TEST(NchwSideWelds, DeflectionForceThatNoFlangeWeldTakes) {
    Welded t;
    t.s->v_b_t = 50 * kN;
    t.s->n_b_t = 300 * kN;
    t.s->side_model.weld_top.angle = 90.05;
    const std::string text = t.run();
    EXPECT_TRUE(g_flanges.empty());
    EXPECT_NE(text.find("Umlenkkräfte aus Flanschneigung sind gesondert nachzuweisen " +
                        utf8(Rec_Verdict_Red_Marks())),
              std::string::npos)
        << text;
    EXPECT_EQ(t.s->u_sb, 0.5);

    // A horizontal beam: no deflection forces, no heading.
    Welded flat;
    const std::string none = flat.run(2);
    EXPECT_EQ(none.find("Umlenkkräfte"), std::string::npos) << none;
}

TEST(NchwSideWelds, FailedLineCheckFailsSideAndCase) {
    Welded t;
    g_line_u = -1;
    t.s->u_max = 0.8;
    t.c->case_u_max = 0.9;
    t.run();
    EXPECT_EQ(t.result, 1);
    EXPECT_EQ(t.s->u_sb, -1.0);
    EXPECT_EQ(t.s->u_max, -1.0);
    EXPECT_EQ(t.c->case_u_max, -1.0);
}

TEST(NchwSideWelds, RealLineCheck) {
    Welded t;
    Nchw_Weld_Line_Check = WeldLine_Check;
    Mat_Init(&t.s->side_model.end_plate.mat);
    t.w->summary_switch = 1;  // the welds themselves are checked
    const std::string text = t.run(2);
    EXPECT_GT(t.s->u_sb, 0.0) << text;
    EXPECT_LT(t.s->u_sb, 1.0);
}

// The weld method of the connection decides the method of the line check: the welds count as
// basic component 19 (simplified method) only with the simplified weld method chosen and a
// connection that does not exclude the component.
TEST(NchwSideWelds, TheWeldMethodChoosesTheLineCheck) {
    struct Case {
        int switch_p, weld_method, directional;
    } cases[] = {
        {0, 0, 1},  // directional method chosen
        {0, 1, 0},  // simplified method chosen: component 19
        {1, 1, 1},  // component 19 excluded: always the directional method
        {1, 0, 1},
    };
    for (const Case &c : cases) {
        Welded t;
        t.w->switch_p = c.switch_p;
        t.w->weld_method = c.weld_method;
        t.run(0);
        EXPECT_EQ(g_line.directional, c.directional) << c.switch_p << " " << c.weld_method;
    }
}

TEST(NchwSideWelds, DeflectionForcesThroughTheWeldComponent) {
    Welded t;
    t.w->switch_p = 0;  // the welds count as basic component 19
    t.w->weld_method = 1;
    t.s->n_b_t = 150 * kN;
    t.s->n_b_c = 200 * kN;
    t.s->v_b_t = 20 * kN;
    t.s->v_b_c = 20 * kN;
    t.s->side_model.contact_share = 0.5;
    std::string text = t.run(0);
    EXPECT_EQ(text.find("vereinfachtes Verfahren"), std::string::npos) << text;  // the heading only from level 1
    EXPECT_NE(text.find("Umlenkkräfte aus Flanschneigung sind gesondert nachzuweisen"), std::string::npos) << text;
    EXPECT_EQ(t.s->u_sb, 0.5);
    EXPECT_TRUE(g_flanges.empty());

    Welded g;
    g.w->switch_p = 0;
    g.w->weld_method = 1;
    g.s->n_b_t = 150 * kN;
    g.s->n_b_c = 200 * kN;
    g.s->v_b_t = 20 * kN;
    g.s->v_b_c = 20 * kN;
    g.s->side_model.contact_share = 0.5;
    g.computed(19);
    g.s->components.gk19_f_w_rd = 200 * kN;
    g.s->components.gk19_f_w_rd_lower = 80 * kN;
    text = g.run(1);
    // Tension flange 150/200; the compression flange gets half of N_b,c: 100/80.
    EXPECT_NE(text.find("Zugflansch: "), std::string::npos) << text;
    EXPECT_NE(text.find("U╬\\w,f╬r = 0.750  <  1  "), std::string::npos) << text;
    EXPECT_NE(text.find("F╬\\Ed╬r = 100.0 kN  >  F╬\\Rd╬r = 80.0 kN  ê  U╬\\w,f╬r = 1.250  >  1  "), std::string::npos)
        << text;
    EXPECT_EQ(text.find("gesondert"), std::string::npos) << text;
    EXPECT_DOUBLE_EQ(g.s->u_sb, 1.25);
    EXPECT_DOUBLE_EQ(g.s->u_max, 1.25);
}

// The option words of the line check: the minimum-length and throat rules drop out without the
// local weld resistance; a welded splice never runs the throat rules.
TEST(NchwSideWelds, RulesOfTheLineCheckFollowTheLocalWeldSwitch) {
    struct Case {
        const char *what;
        bool splice;
        int local;
        int skip_min_length, skip_throat_rules;
    } cases[] = {
        {"end plate, local weld resistance", false, 1, 0, 0},
        {"end plate, without it", false, 0, 1, 1},
        {"welded splice, local weld resistance", true, 1, 0, 1},
        {"welded splice, without it", true, 0, 1, 1},
    };
    for (const Case &k : cases) {
        Welded t;
        t.w->geometry.geometry_switch_h = k.local;
        if (k.splice) {
            t.w->geometry.kind = ANSCHLUSS_KIND_SPLICE;
            t.S->connection_type = t.s->side_model.connection_type = ANSCHLUSS_WELDED;
        }
        t.run();
        EXPECT_EQ(g_line.skip_min_length, k.skip_min_length) << k.what;
        EXPECT_EQ(g_line.skip_throat_rules, k.skip_throat_rules) << k.what;
    }
}

// A beam welded directly to the other beam is a butt-weld group at the angle 0; the splice's weld
// kind decides which lines keep their throats. With an intermediate plate the fillet welds stay.
TEST(NchwSideWelds, WeldedSpliceIsAButtWeldGroup) {
    struct Case {
        int weld_kind;
        double plate_t;
        int group_kind;
        double theta;
        double throats[8];  // lines 1, 2, 4, 8, 6, 3, 5, 7
    } cases[] = {
        {2, 0, WELD_BUTT, 0, {5, 5, 4, 5, 5, 5, 4, 5}},
        {1, 0, WELD_BUTT, 0, {5, 0, 2, 5, 0, 0, 2, 0}},
        {0, 0, WELD_BUTT, 0, {5, 0, 4, 5, 0, 0, 4, 0}},
        {1, 15, WELD_FILLET, 90, {5, 5, 4, 5, 5, 5, 4, 5}},
    };
    for (const Case &k : cases) {
        Welded t;
        t.w->geometry.kind = ANSCHLUSS_KIND_SPLICE;
        t.S->connection_type = t.s->side_model.connection_type = ANSCHLUSS_WELDED;
        t.S->splice_weld_sides = k.weld_kind;
        t.w->geometry.intermediate_plate.t = k.plate_t;
        t.w->geometry.intermediate_plate.b = 120;
        t.run();
        EXPECT_EQ(g_line.weld_kind, k.group_kind) << k.weld_kind << " " << k.plate_t;
        EXPECT_EQ(g_line.theta, k.theta) << k.weld_kind << " " << k.plate_t;
        for (int i = 0; i < 8; ++i) EXPECT_EQ(g_line.a_w[i], k.throats[i]) << k.weld_kind << " line " << i;
        if (k.plate_t > 0) {
            EXPECT_EQ(g_line.plate.t, k.plate_t);
            EXPECT_EQ(g_line.section.b_o, 120.0);  // the flanges cut to the plate's width
        } else {
            EXPECT_EQ(g_line.plate.t, 10.7);  // the beam's thickest part
        }
    }
}

// A welded frame corner welds the flange at the head plate through, over at most the head plate's
// thickness, and its inside lines drop out.
TEST(NchwSideWelds, FrameCornerFlangeWeldedThroughUpToTheHeadPlate) {
    struct Case {
        int sub_kind;
        int mirrored;
        double t_k;
        int line;             // the through-welded line
        double throat;
        int dropped[2];
    } cases[] = {
        {1, 0, 0, 0, 10.7, {1, 5}},    // the beam's tension flange
        {1, 0, 8, 0, 8, {1, 5}},       // limited to the head plate
        {2, 0, 0, 0, 21, {1, 5}},      // the column's upper flange
        {2, 1, 15, 3, 15, {4, 7}},     // mirrored: the compression side, column's lower flange 19
        {1, 1, 0.0005, 3, 10.7, {4, 7}},  // a limit of 0.001 mm or less counts as none
    };
    for (const Case &k : cases) {
        Welded t;
        t.w->geometry.kind = ANSCHLUSS_KIND_FRAME;
        t.w->geometry.sub_kind = k.sub_kind;
        t.w->geometry.geometry_switch_h = 1;
        t.w->geometry.column.section.t_o = 21;
        t.w->geometry.strap_thickness = k.t_k;
        t.S->connection_type = t.s->side_model.connection_type = ANSCHLUSS_WELDED;
        t.s->mirrored = k.mirrored;
        t.run();
        EXPECT_NEAR(g_line.a_w[k.line], k.throat, 1e-12) << k.sub_kind << " " << k.t_k;
        EXPECT_EQ(g_line.butt_flag[k.line], 1);
        for (int i : k.dropped) EXPECT_EQ(g_line.a_w[i], 0.0) << i;
        EXPECT_EQ(g_line.skip_min_length, 1);
        EXPECT_EQ(g_line.skip_throat_rules, 1);
    }
}

}  // namespace BRACKET_TEST_FILE_ID
