// The joint resistance of a side on side results whose component values are set by hand: the bolt
// rows of an end plate one by one, in groups, in the compression zone and under the triangular
// rule, M_j,Rd and N_j; welded and cleat sides; the shear of the rows, the plates and the summary;
// and the M-N-V interaction on the real linear program.
#include "joint_resistance.h"

#include "joint_side_fixtures.h"
#include "joint_lp.h"
#include "joint_side.h"
#include "mat_record.h"
#include "olist_listing.h"
#include "plat_cp850.h"
#include "program_state.h"
#include "safety.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

using test_support::bit;
using test_support::rc1;
using test_support::rc7;
using Side = test_support::Joint_Side;

namespace {

// RC4 on top of RC1: component 11 196.0 kN per row, component 12 250/300/300 kN, all rows in
// shear; an end plate t 20 of S235 on a beam web d_w 300 with a fillet weld a 5 (simplified).
void rc4(Side &f) {
    rc1(f);
    f.s().shear_rows = 3;
    f.k().gk11_f_v_rd = 196e3;
    f.k().gk12_row[0] = 250e3;
    f.k().gk12_row[1] = 300e3;
    f.k().gk12_row[2] = 300e3;
    f.computed({11, 12});
    Mat_Init(&f.S().end_plate.mat);
    f.S().end_plate.t = 20;
    f.S().weld_web.a = 5;
    f.r->weld_method = 1;
    f.r->geometry.geometry_switch_h = 1;
    Profile_Record &beam = f.s().side_model.beam;
    Mat_Init(&beam.mat);
    beam.d_w = 300, beam.t_w = 7.1;
}

// RC3: a welded IPE 330 (z = 330 - 11.5 = 318.5 mm) with components 3 = 600, 4 = 520,
// 1 = 387.63 (beta 1), 2 = 450.0, 7 = 593.46.
void rc3(Side &f) {
    f.beam(330, 11.5, 165);
    f.s().side_model.beam.t_w = 7.5, f.s().side_model.beam.d_w = 271;
    f.k().gk3_f_t_wc_rd = 600e3;
    f.k().gk4_f_t_fc_rd = 520e3;
    f.k().gk1_v_wp_rd = 387.63e3;
    f.k().transform.beta = 1;
    f.k().gk2_f_c_wc_rd[0] = f.k().gk2_f_c_wc_rd[1] = 450e3;
    f.k().gk7_f_c_fb_rd[0] = f.k().gk7_f_c_fb_rd[1] = 593.46e3;
    f.computed({1, 2, 3, 4, 7});
}

bool has(const std::string &text, const std::string &part) { return text.find(part) != std::string::npos; }

}  // namespace

TEST(JointResistance, ReferenceCasesRowsFlangesMomentAxialAndShear) {
    struct Case {
        const char *name;
        void (*fill)(Side &);
        int type;
        std::vector<double> rows;  // kN
        double lower, upper;       // flanges, kN
        double m_j, n_t, n_c, v_j;  // kNm, kN
    };
    const std::vector<Case> cases = {
        {"RC1", [](Side &f) { rc1(f); }, ANSCHLUSS_END_PLATE, {230.0, 220.0, 100.0}, 550, 550, 189.0, 610.0, 1100.0, 0},
        {"RC2", [](Side &f) { rc1(f, 200e3); }, ANSCHLUSS_END_PLATE, {230.0, 175.24, 120.48}, 550, 550, 179.18, 610.0,
         1100.0, 0},
        {"RC3", rc3, ANSCHLUSS_WELDED, {}, 387.63, 387.63, 123.46, 520.0, 775.26, 0},
        {"RC4", rc4, ANSCHLUSS_END_PLATE, {230.0, 220.0, 100.0}, 550, 550, 189.0, 610.0, 1100.0, 395.5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Side f(c.type);
        c.fill(f);
        EXPECT_EQ(f.run(), 0);
        const Anschluss_Side_Result &s = f.s();
        for (size_t i = 0; i < c.rows.size(); ++i) EXPECT_NEAR(s.f_tr_rd[i] * 0.001, c.rows[i], 0.005) << "row " << i + 1;
        EXPECT_NEAR(s.f_c_rd_lower * 0.001, c.lower, 0.005);
        EXPECT_NEAR(s.f_c_rd_upper * 0.001, c.upper, 0.005);
        EXPECT_NEAR(s.m_j_rd * 1e-6, c.m_j, 0.005);
        EXPECT_NEAR(s.n_j_t_rd * 0.001, c.n_t, 0.005);
        EXPECT_NEAR(s.n_j_c_rd * 0.001, c.n_c, 0.005);
        EXPECT_NEAR(s.v_j_rd * 0.001, c.v_j, 0.05);
        // The report changes nothing: the same values with a list at every level.
        for (int level : {0, 1, 2, 3}) {
            Side g(c.type);
            c.fill(g);
            g.listed(level);
            for (int i = 0; i < ANSCHLUSS_RESULT_ROWS; ++i) EXPECT_EQ(g.s().f_tr_rd[i], s.f_tr_rd[i]) << level;
            EXPECT_EQ(g.s().m_j_rd, s.m_j_rd) << level;
            EXPECT_EQ(g.s().n_j_c_rd, s.n_j_c_rd) << level;
            EXPECT_EQ(g.s().v_j_rd, s.v_j_rd) << level;
            EXPECT_EQ(g.s().v_ep_rd, s.v_ep_rd) << level;
        }
    }
}

TEST(JointResistance, EndPlateReportCarriesTheGoverningComponentsAndTheTriangularRule) {
    Side f;
    rc1(f);
    const std::string rc1_text = f.listed(2);
    EXPECT_TRUE(has(rc1_text, "Mögliches Versagen durch Grundkomponente 4, 5, 7\n")) << rc1_text;
    EXPECT_TRUE(has(rc1_text, "lim F╬\\tx,Rd╬r = 380.0 kN,  keine Abminderung\n")) << rc1_text;
    EXPECT_TRUE(has(rc1_text, "Reihe 3: ╬t▓F╬\\tr,Rd╬r = 220.0 kN  (aus Reihe 2)\n")) << rc1_text;
    EXPECT_TRUE(has(rc1_text, "M╬\\j,Rd╬r = ▓(F╬\\tr,Rd╬r╬/.╬rh╬\\r╬r) = 189.0 kNm\n")) << rc1_text;
    EXPECT_TRUE(has(rc1_text, "N╬\\j,t,Rd╬r = ▓F╬\\tr,Rd╬/*╬r = 610.0 kN\n")) << rc1_text;
    EXPECT_FALSE(has(rc1_text, "Wiederholung"));

    Side g;
    rc1(g, 200e3);
    const std::string rc2_text = g.listed(2);
    EXPECT_TRUE(has(rc2_text, "für alle Reihen r>x gilt:  F╬\\tr,Rd╬r ¾ F╬\\tx,Rd╬r╬/.╬rh╬\\r╬r/h╬\\x╬r\n")) << rc2_text;
    EXPECT_TRUE(has(rc2_text, "F╬\\t2,Rd╬r = 175.2 kN = F╬\\tx,Rd╬r╬/.╬rh╬\\2╬r/h╬\\x╬r,  h╬\\2╬r = 320.0 mm\n")) << rc2_text;
    EXPECT_TRUE(has(rc2_text, "Kontrolle der Tragfähigkeiten (Wiederholung):\n")) << rc2_text;
    // Row 1 stays with the end plate; rows 2 and 3 follow the triangle.
    EXPECT_TRUE(has(rc2_text, "Mögliches Versagen durch Grundkomponente 5, 10\n")) << rc2_text;
    // The second pass keeps the triangle's values.
    EXPECT_TRUE(has(rc2_text, "Reihe 3: ╬tF╬\\tr,Rd╬r = 120.5 kN\n")) << rc2_text;

    // The same results without a list and at every level.
    for (int level : {0, 1, 3}) {
        Side h;
        rc1(h, 200e3);
        h.listed(level);
        for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(h.s().f_tr_rd[i], g.s().f_tr_rd[i]);
        EXPECT_DOUBLE_EQ(h.s().m_j_rd, g.s().m_j_rd);
    }
}

TEST(JointResistance, ShearOfTheRowsPlateAndSummary) {
    Side f;
    rc4(f);
    const std::string text = f.listed(2);
    const double expected[3] = {115.5, 119.0, 161.0};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(f.s().f_vr_rd[i] * 0.001, expected[i], 0.05);
        EXPECT_DOUBLE_EQ(f.s().f_vr_rd_plain[i], 196e3);
    }
    // the rule once, then each row with its values: 1 - 230.0 / (1.4 * 400.0) = 0.589
    EXPECT_TRUE(has(text, "F╬\\vr,Rd╬r = f╬\\vt╬r╬/.╬rF╬\\v,Rd╬r,  f╬\\vt╬r = 1 - F╬\\tr,Rd╬r / (1.4╬/.╬r▓F╬\\t,Rd╬r)\n"))
        << text;
    EXPECT_TRUE(has(text, "Reihe 1: ╬tF╬\\vr,Rd╬r = 0.589 ╬/.╬r 196.0 kN = 115.5 kN,  F╬\\tr,Rd╬r = 230.0 kN,  "
                          "▓F╬\\t,Rd╬r = 400.0 kN\n"))
        << text;
    EXPECT_TRUE(has(text, "V╬\\j,Rd╬r = ▓F╬\\vr,Rd╬r = 395.5 kN\n")) << text;
    EXPECT_NEAR(f.s().v_ep_rd * 0.001, 623.54, 0.005);
    EXPECT_EQ(Rec_Weld_Governs_Flag, 1);
    EXPECT_TRUE(has(text, "Stirnblech:  V╬\\ep,Rd╬r = Í╬\\Rd╬r╬/.╬rt╬\\ep╬r╬/.╬rl╬\\eff╬r = 814.06 kN")) << text;
    EXPECT_TRUE(has(text, "Schubtragfähigkeit:  V╬\\ep,Rd╬r = F╬\\w,Rd╬r = 623.54 kN ╬{C 1 165 75 165}╬H!!")) << text;
    EXPECT_TRUE(has(text, "M╬\\j,Rd╬r = 189.0 kNm  N╬\\j,t,Rd╬r = 610.0 kN  N╬\\j,c,Rd╬r = 1100.0 kN  "
                          "V╬\\j,Rd╬r = 395.5 kN  V╬\\wp,Rd╬r = 900.0 kN  V╬\\ep,Rd╬r = 623.5 kN  \n"))
        << text;
}

TEST(JointResistance, EndPlateRowEdges) {
    struct Case {
        const char *name;
        void (*fill)(Side &);
        std::vector<double> rows;  // kN
        double m_j;                // kNm
        const char *line;          // a line the report carries, or null
    };
    const std::vector<Case> cases = {
        {"one tension row: no group, no triangular check, M = F h",
         [](Side &f) {
             f.rows({300});
             f.k().gk5_row[0] = 200e3;
             f.k().gk5_group[0] = 50e3;  // a group needs two tension rows
             f.k().gk10_f_t_rd = 100e3;
             f.computed({5, 10});
         },
         {200.0}, 60.0, "Abstand der Zug-Schraubenreihe vom Druckpunkt: h╬\\1╬r = 300.0 mm\n"},
        {"a row without present components adds nothing to the later rows",
         [](Side &f) {
             rc1(f);
             f.k().gk3_row[1] = f.k().gk4_row[1] = f.k().gk5_row[1] = f.k().gk8_row[1] = 0.0005;
         },
         {230.0, 0.0, 220.0}, 145.0, "Reihe 3: ╬t▓F╬\\tr,Rd╬r = 230.0 kN  (Reihen 1 bis 2)\n"},
        {"beta below 0.001: component 1 reduces nothing",
         [](Side &f) {
             rc1(f);
             f.k().transform.beta = 0.0005;
             f.k().gk1_v_wp_rd = 400e3;
         },
         {230.0, 220.0, 100.0}, 189.0, "Übertragungsparameter ╗╬\\j╬r = 0  ê  Abminderung durch Gk 1 irrelevant\n"},
        {"a row below the compression point gets 0 from the triangle",
         [](Side &f) {
             rc1(f, 200e3);
             f.s().row_lever[2] = -20;
         },
         {230.0, 175.24, 0.0}, 152.68, "  für h╬\\r╬r ‗ 0\n"},
        {"an end-plate group of rows 1 to 3",
         [](Side &f) {
             rc1(f);
             f.k().gk4_group[0] = 0;
             f.k().gk5_group[0] = 600e3;
             f.k().gk5_group_rows[0][0] = 0;
             f.k().gk5_group_rows[0][1] = 2;
             f.k().gk7_f_c_fb_rd[0] = f.k().gk7_f_c_fb_rd[1] = 900e3;
         },
         {230.0, 220.0, 150.0}, 200.0, "Reihe 3: ╬t▓F╬\\tr,Rd╬r = 450.0 kN  (aus Reihen 1 bis 2)\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Side f;
        c.fill(f);
        const std::string text = f.listed(2);
        for (size_t i = 0; i < c.rows.size(); ++i) EXPECT_NEAR(f.s().f_tr_rd[i] * 0.001, c.rows[i], 0.005) << "row " << i + 1;
        EXPECT_NEAR(f.s().m_j_rd * 1e-6, c.m_j, 0.005);
        if (c.line) { EXPECT_TRUE(has(text, c.line)) << text; }
    }
    // The one-row side is checked neither in groups nor by the triangle.
    Side one;
    cases[0].fill(one);
    const std::string text = one.listed(2);
    EXPECT_FALSE(has(text, "Gruppe")) << text;
    EXPECT_FALSE(has(text, "Kontrolle nach")) << text;
}

TEST(JointResistance, CandidatesWithinToleranceKeepTheCurrentValue) {
    // Row 3 holds 160 kN + 0.0005 N from component 4; the group leaves 160 kN, which is not
    // smaller by more than 0.001; the compression zone leaves 0.0005 N less, which is not either.
    const double row3 = 160e3 + 0.0005;
    for (double flange : {700e3, 450e3 + 160e3 - 0.0005}) {
        SCOPED_TRACE(flange);
        Side f;
        rc1(f);
        f.k().gk4_row[2] = row3;
        f.k().gk2_f_c_wc_rd[0] = f.k().gk2_f_c_wc_rd[1] = 700e3;
        f.k().gk7_f_c_fb_rd[0] = f.k().gk7_f_c_fb_rd[1] = flange;
        const std::string text = f.listed(2);
        EXPECT_DOUBLE_EQ(f.s().f_tr_rd[2], row3);
        EXPECT_TRUE(has(text, "Mögliches Versagen durch Grundkomponente 4, 5\n")) << text;
    }
}

TEST(JointResistance, CompressionOnlyTensionOnlyAndTheRowTab) {
    // Both flanges compressed and no tension component: the flanges carry the joint.
    Side c;
    rc1(c);
    c.s().force_kind = 1;
    c.s().elastic_rows = c.s().tension_bolt_rows = 0;
    Joint_Tension_Component_Flag = 0;
    const std::string text = c.listed(2);
    EXPECT_TRUE(has(text, "Drucktragfähigkeit")) << text;
    EXPECT_FALSE(has(text, "Abstand der Zug")) << text;
    EXPECT_EQ(c.s().m_j_rd, 0);
    EXPECT_NEAR(c.s().n_j_c_rd * 0.001, 1100.0, 1e-9);
    EXPECT_TRUE(has(text, "Tragfähigkeit der Flansche\n")) << text;

    // Both flanges in tension: N_j,c,Rd stays as stored and no flange (Druck) lines.
    Side t;
    rc1(t);
    t.s().force_kind = 2;
    t.s().n_j_c_rd = 123e3;
    const std::string tension = t.listed(2);
    EXPECT_TRUE(has(tension, "Biege-/Zugtragfähigkeit")) << tension;
    EXPECT_FALSE(has(tension, "(Druck)")) << tension;
    EXPECT_DOUBLE_EQ(t.s().n_j_c_rd, 123e3);
    EXPECT_NEAR(t.s().n_j_t_rd * 0.001, 610.0, 1e-9);

    // Without a lever arm (no beam at the face) a tension joint is headed "Zugtragfähigkeit",
    // without the distances of the rows and without a moment.
    Side z;
    rc1(z);
    z.beam(0, 0, 0);
    z.s().force_kind = 2;
    const std::string no_lever = z.listed(2);
    EXPECT_TRUE(has(no_lever, "Zugtragfähigkeit")) << no_lever;
    EXPECT_FALSE(has(no_lever, "Biege-/Zug")) << no_lever;
    EXPECT_FALSE(has(no_lever, "Abstand der Zug")) << no_lever;
    EXPECT_EQ(z.s().m_j_rd, 0);
    EXPECT_NEAR(z.s().n_j_t_rd * 0.001, 610.0, 1e-9);

    // Ten tension rows move the row tab from 7.0 to 7.5.
    for (int rows : {9, 10}) {
        Side f;
        for (int i = 0; i < rows; ++i) {
            f.s().row_lever[i] = 1000 - 80 * i;
            f.s().row_tension_bolts[i] = 2;
            f.k().gk5_row[i] = 100e3;
        }
        f.s().side_model.rows = f.s().tension_bolt_rows = f.s().elastic_rows = rows;
        f.computed({5});
        const std::string listing = f.listed(2);
        const std::string tab = rows == 10 ? "0x0 1\n2 7.5\n" : "0x0 1\n2 7\n";
        const size_t at = listing.find("Tragfähigkeit je Schraubenreihe╬r (Biegung)");
        ASSERT_NE(at, std::string::npos) << listing;
        EXPECT_NE(listing.rfind(tab, at), std::string::npos) << rows << "\n" << listing;
        if (rows == 10) { EXPECT_TRUE(has(listing, "\n h╬\\8╬r = 440.0 mm,  h╬\\9╬r")) << listing; }
    }
}

TEST(JointResistance, WeldedAndCleatEdges) {
    // Without components 3, 4, 9 there is no tension resistance and no moment; the flanges stay.
    Side w(ANSCHLUSS_WELDED);
    rc3(w);
    w.s().status &= ~(bit(3) | bit(4));
    const std::string text = w.listed(2);
    EXPECT_EQ(w.s().f_t_rd_weld, 0);
    EXPECT_EQ(w.s().m_j_rd, 0);
    EXPECT_NEAR(w.s().n_j_c_rd * 0.001, 775.26, 1e-9);
    EXPECT_TRUE(has(text, "Tragfähigkeit der Flansche\n")) << text;

    // Component 20 lowers the lower flange; an unset flange takes its value.
    Side h(ANSCHLUSS_WELDED);
    rc3(h);
    h.s().side_model.haunched = 1;
    h.s().status &= ~(bit(1) | bit(7));
    h.k().gk20_f_c_v_rd[0] = 300e3;
    h.computed({20});
    h.run();
    EXPECT_NEAR(h.s().f_c_rd_lower, 300e3, 1e-9);
    EXPECT_NEAR(h.s().f_c_rd_upper, 450e3, 1e-9);
    EXPECT_NEAR(h.s().f_rd_weld, 300e3, 1e-9);
    Side only20(ANSCHLUSS_WELDED);
    rc3(only20);
    only20.s().status = bit(3) | bit(4) | bit(20);
    only20.k().gk20_f_c_v_rd[0] = 300e3;
    only20.run();
    EXPECT_NEAR(only20.s().f_c_rd_lower, 300e3, 1e-9);
    EXPECT_EQ(only20.s().f_c_rd_upper, 0);

    // Welded side with beta below 0.001: component 1 does not reduce.
    Side b(ANSCHLUSS_WELDED);
    rc3(b);
    b.k().transform.beta = 0;
    const std::string beta = b.listed(2);
    EXPECT_NEAR(b.s().f_rd_weld, 450e3, 1e-9);
    EXPECT_TRUE(has(beta, "Übertragungsparameter ╗╬\\j╬r = 0  ê  Abminderung durch Gk 1 irrelevant\n")) << beta;
    // component 2 lowers F_Rd below component 4's tension value: only component 2 limits it now
    EXPECT_TRUE(has(beta, "Mögliches Versagen durch Grundkomponente 2\n")) << beta;

    // Flange cleats with both flanges in tension: N_j,t,Rd = 2 F_tr,Rd and no flange (Druck) lines.
    Side c(ANSCHLUSS_CLEATS);
    c.s().row_lever[0] = 350;
    c.k().gk4_row[0] = 150e3;
    c.k().gk6_f_t_rd = 120e3;
    c.computed({4, 6});
    c.s().force_kind = 2;
    const std::string cleat = c.listed(2);
    EXPECT_NEAR(c.s().f_tr_rd[0], 120e3, 1e-9);
    EXPECT_NEAR(c.s().n_j_t_rd, 240e3, 1e-9);
    EXPECT_FALSE(has(cleat, "(Druck)")) << cleat;
    EXPECT_TRUE(has(cleat, "Mögliches Versagen durch Grundkomponente 6\n")) << cleat;
}

TEST(JointResistance, ShearEdges) {
    // m shear rows of N: the upper rows carry none.
    Side m;
    rc4(m);
    m.s().shear_rows = 1;
    m.run();
    EXPECT_EQ(m.s().f_vr_rd[0], 0);
    EXPECT_EQ(m.s().f_vr_rd[1], 0);
    EXPECT_NEAR(m.s().v_j_rd * 0.001, 161.0, 0.05);

    // Under force kind 2 the tension of a row is its pure-tension value: row 3 160 kN, not 100.
    Side t;
    rc4(t);
    t.s().force_kind = 2;
    t.run();
    EXPECT_NEAR(t.s().f_vr_rd[2], 196e3 * (1 - 160.0 / 560.0), 1e-6);

    // A row whose tension reaches 1.4 F_t,r carries no shear; a row without tension bolts is not
    // reduced.
    Side z;
    z.rows({300, 200});
    z.s().row_tension_bolts[1] = 0;
    z.s().shear_rows = 2;
    z.k().gk5_row[0] = 300e3;
    z.k().gk10_f_t_rd = 200e3;
    z.k().gk11_f_v_rd = 196e3;
    z.computed({5, 10, 11});
    z.run();
    EXPECT_EQ(z.s().f_vr_rd[0], 0);
    EXPECT_DOUBLE_EQ(z.s().f_vr_rd[1], 196e3);

    // One result group (a splice without bending) writes no summary; two do.
    Side one;
    rc4(one);
    one.r->geometry.kind = ANSCHLUSS_KIND_SPLICE;
    one.r->switch_e = 0;
    one.s().status &= ~bit(1);
    const std::string single = one.listed(2);
    EXPECT_GT(one.s().v_j_rd, 0);
    EXPECT_FALSE(has(single, "Gesamt")) << single;
    Side two;
    rc4(two);
    two.r->geometry.kind = ANSCHLUSS_KIND_SPLICE;
    two.s().status &= ~bit(1);
    EXPECT_TRUE(has(two.listed(2), "Gesamt"));
}

TEST(JointResistance, BeamShearResistanceComesFromComponent7) {
    // IPE 300, A_v 2568 mm², S235: V_pl,Rd = 2568 * 235 / sqrt(3) = 348.42 kN.
    Side f;
    rc1(f);
    f.k().gk7_v_pl_rd = 2568 * 235 / std::sqrt(3.0);
    f.run();
    EXPECT_NEAR(f.s().v_pl_rd * 0.001, 348.42, 0.005);
}

namespace {

// Two rows of M12 8.8 bolts in 2 mm clearance holes: reduced F_v,Rd = 0.85 * 0.6 * 800 * 84.3 /
// 1.25 = 27.52 kN a bolt, 55.03 kN a row; F_b,Rd a row of 111.66 kN fails, 44.66 kN passes.
void m12(Side &f, double bearing) {
    f.rows({300, 200});
    f.s().shear_rows = 2;
    f.k().gk5_row[0] = f.k().gk5_row[1] = 100e3;
    f.k().gk11_f_v_rd = 2 * 0.85 * 0.6 * 800 * 84.3 / 1.25;
    f.k().gk12_row[0] = f.k().gk12_row[1] = bearing;
    f.k().gk7_f_c_fb_rd[0] = f.k().gk7_f_c_fb_rd[1] = 550e3;
    f.computed({5, 7, 11, 12});
    f.S().bolts.clearance_2mm = 1;
    f.S().bolts.matching_class = 1;
    f.beam(300, 10, 150);
    f.s().m_d = 30e6;
}

}  // namespace

TEST(JointResistance, ClearanceHolesOfM12NeedShearAtLeastBearingOnBothRoutes) {
    for (int mnv : {0, 1}) {
        for (double bearing : {111.66e3, 44.66e3}) {
            SCOPED_TRACE(std::to_string(mnv) + " " + std::to_string(bearing));
            Side f;
            m12(f, bearing);
            f.r->geometry.mnv_interaction = mnv;
            int rc = -1;
            const std::string text = f.listed(2, &rc);
            const bool fails = bearing > 100e3;
            EXPECT_EQ(rc, fails ? 1 : 0) << text;
            EXPECT_TRUE(has(text, fails ? "Reihe 1: ╬tF╬\\vr,Rd╬r = 55.03 kN < 111.66 kN = F╬\\br,Rd╬r"
                                        : "Reihe 1: ╬tF╬\\vr,Rd╬r = 55.03 kN > 44.66 kN = F╬\\br,Rd╬r"))
                << text;
            if (!fails) { EXPECT_FALSE(has(text, "MNV-Interaktion nicht erfolgreich")) << text; }
        }
    }
}

namespace {

int g_solves = 0;
int g_fail_at = 0;
int failing_solve(jointNMV_Model *m, jointNMV_Result *r) {
    if (++g_solves == g_fail_at) return 0;
    return jointNMV_Solve(m, r);
}

// Replaces the interaction's solve by one that fails at its n-th call.
struct Failing_Solve {
    explicit Failing_Solve(int n) {
        g_solves = 0;
        g_fail_at = n;
        Joint_MNV_Solve_Entry = failing_solve;
    }
    ~Failing_Solve() { Joint_MNV_Solve_Entry = jointNMV_Solve; }
};

}  // namespace

TEST(JointMnv, DistributionOnTheLinearProgram) {
    struct Case {
        double m_d, n_d;  // kNm, kN (compression positive)
        double u_m, row1, row2, lower, f_t, h_t, f_c, h_c;
    };
    const Case cases[] = {
        {100, 0, 1 / 1.31, 230.0, 220.0, 450.0, 450.0, 0, 450.0, 0},
        {100, 200, 0.76774, 230.0, 59.5, 550.0, 289.5, 319.4, 550.0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.n_d);
        Side f;
        rc7(f, c.m_d * 1e6, c.n_d * 1e3);
        const std::string text = f.listed(2);
        const Anschluss_Side_Result &s = f.s();
        EXPECT_NEAR(s.u_m, c.u_m, 5e-5);
        EXPECT_NEAR(s.f_tr_rd[0] * 0.001, c.row1, 0.05);
        EXPECT_NEAR(s.f_tr_rd[1] * 0.001, c.row2, 0.05);
        EXPECT_NEAR(s.f_c_rd_lower * 0.001, c.lower, 0.05);
        EXPECT_NEAR(s.f_c_rd_upper, 0, 1e-6);
        if (c.h_t > 0) {
            EXPECT_NEAR(s.mnv_f_t * 0.001, c.f_t, 0.05);
            EXPECT_NEAR(s.mnv_h_t, c.h_t, 0.05);
            EXPECT_NEAR(s.mnv_f_c * 0.001, c.f_c, 0.05);
            EXPECT_NEAR(s.mnv_h_c, c.h_c, 0.05);
        }
        // Forces of the distribution, no resistances.
        EXPECT_EQ(s.m_j_rd, 0);
        EXPECT_EQ(s.n_j_c_rd, 0);
        EXPECT_EQ(s.lever_arm_flag, 1);
        EXPECT_TRUE(has(text, "Zugkraft je Schraubenreihe╬r (MNV-Interaktion)\n")) << text;
        EXPECT_FALSE(has(text, "Gesamt")) << text;
        for (int level : {0, 1}) {
            Side g;
            rc7(g, c.m_d * 1e6, c.n_d * 1e3);
            const std::string short_text = g.listed(level);
            EXPECT_EQ(g.s().u_m, s.u_m);
            EXPECT_EQ(g.s().f_tr_rd[1], s.f_tr_rd[1]);
            EXPECT_TRUE(has(short_text, "Druckkraft in den Flanschen╬r (MNV-Interaktion)\n")) << short_text;
        }
    }
}

TEST(JointMnv, UnloadedSideSolvesNothing) {
    Side f;
    rc7(f, 0, 0);
    f.s().v_d = 0.005;
    EXPECT_EQ(Joint_MNV_Interaction(&f.r->geometry, 0, &f.s()), 0);
    EXPECT_EQ(f.s().u_m, 0);
    EXPECT_EQ(f.s().f_tr_rd[0], 0);
    EXPECT_EQ(f.s().f_c_rd_lower, 0);
}

TEST(JointMnv, FailedSolveFallsBackToTheOrdinaryRoute) {
    // The ordinary route of the same side, for comparison.
    Side plain;
    rc7(plain, 100e6, 0);
    plain.r->geometry.mnv_interaction = 0;
    plain.k().gk10_f_t_rd = 200e3;  // lim 190: the second solve is a triangular one
    plain.run();
    for (int fail_at : {1, 2}) {
        SCOPED_TRACE(fail_at);
        Side f;
        rc7(f, 100e6, 0);
        f.k().gk10_f_t_rd = 200e3;
        Failing_Solve failing(fail_at);
        int rc = 0;
        const std::string text = f.listed(2, &rc);
        EXPECT_EQ(rc, 1);
        EXPECT_TRUE(has(text, "MNV-Interaktion nicht erfolgreich  ê  Berechnung ohne MNV-Interaktion ")) << text;
        for (int i = 0; i < 2; ++i) EXPECT_DOUBLE_EQ(f.s().f_tr_rd[i], plain.s().f_tr_rd[i]);
        EXPECT_DOUBLE_EQ(f.s().f_c_rd_lower, plain.s().f_c_rd_lower);
        EXPECT_DOUBLE_EQ(f.s().f_c_rd_upper, plain.s().f_c_rd_upper);
        EXPECT_DOUBLE_EQ(f.s().m_j_rd, plain.s().m_j_rd);
        EXPECT_DOUBLE_EQ(f.s().n_j_t_rd, plain.s().n_j_t_rd);
        EXPECT_DOUBLE_EQ(f.s().n_j_c_rd, plain.s().n_j_c_rd);
        EXPECT_EQ(f.s().lever_arm_flag, 0);
        EXPECT_TRUE(has(text, "Gesamt")) << text;
    }
}

TEST(JointMnv, CompressionOnlySideTakesTheOrdinaryRoute) {
    // A loaded side in compression whose tension components were never computed is not passed as
    // "nothing to do": the ordinary route gives N_j,c,Rd and V_j,Rd, and the result says it failed.
    Side f;
    rc4(f);
    f.r->geometry.mnv_interaction = 1;
    f.s().force_kind = 1;
    f.s().elastic_rows = f.s().tension_bolt_rows = 0;
    f.s().status &= ~(bit(3) | bit(4) | bit(5) | bit(8) | bit(10));
    f.s().n_d = 300e3;
    f.s().v_d = 50e3;
    Joint_Tension_Component_Flag = 0;
    int rc = 0;
    const std::string text = f.listed(2, &rc);
    EXPECT_EQ(rc, 1);
    EXPECT_TRUE(has(text, "MNV-Interaktion nicht erfolgreich")) << text;
    EXPECT_NEAR(f.s().n_j_c_rd * 0.001, 1100.0, 1e-9);
    EXPECT_NEAR(f.s().v_j_rd * 0.001, 3 * 196.0, 1e-9);
}

TEST(JointMnv, TriangularLimitStoredWhicheverFlangeIsCompressed) {
    // RC7 mirrored: the rows lie below the centroid (z -0.095 and -0.195 m) and the moment puts the
    // bottom in tension, so the upper flange is compressed. Component 10 at 200 kN limits a row to
    // 190 kN: row 2 (230 kN) exceeds it, and row 1 follows the triangle about the upper flange,
    // 230 * 0.240/0.340 = 162.35 kN.
    Side f;
    rc7(f, -100e6, 0);
    f.s().row_lever[0] = 50;
    f.s().row_lever[1] = -50;
    f.k().gk5_row[0] = 220e3;
    f.k().gk5_row[1] = 230e3;
    f.k().gk10_f_t_rd = 200e3;
    EXPECT_EQ(Joint_MNV_Interaction(&f.r->geometry, 0, &f.s()), 0);
    EXPECT_NEAR(f.s().f_tr_rd[1] * 0.001, 230.0, 0.01);
    EXPECT_NEAR(f.s().f_tr_rd[0] * 0.001, 230.0 * 0.24 / 0.34, 0.01);
    EXPECT_NEAR(f.s().f_c_rd_upper * 0.001, 230.0 + 230.0 * 0.24 / 0.34, 0.01);
    EXPECT_EQ(f.s().f_c_rd_lower, 0);
    // M about the centroid: 230 * 0.195 + 162.35 * 0.095 + 392.35 * 0.145 = 117.16 kNm.
    EXPECT_NEAR(f.s().u_m, 100.0 / 117.16, 1e-4);
}

TEST(JointMnv, NoShearIsReadFromTheSolution) {
    // Without a shear force the solution says so, and no row shear forces or V_j are written.
    Side f;
    rc7(f, 100e6, 0);
    f.s().shear_rows = 2;
    f.k().gk11_f_v_rd = 196e3;
    f.computed({11});
    f.s().f_vr_rd[0] = f.s().f_vr_rd[1] = 7;
    f.s().v_j_rd = 7;
    EXPECT_EQ(Joint_MNV_Interaction(&f.r->geometry, 0, &f.s()), 0);
    EXPECT_EQ(f.s().f_vr_rd[0], 7);
    EXPECT_EQ(f.s().v_j_rd, 7);
    // With one, the rows carry it.
    Side v;
    rc7(v, 100e6, 0);
    v.s().shear_rows = 2;
    v.k().gk11_f_v_rd = 196e3;
    v.computed({11});
    v.s().v_d = -100e3;
    EXPECT_EQ(Joint_MNV_Interaction(&v.r->geometry, 0, &v.s()), 0);
    EXPECT_NEAR(v.s().v_j_rd, 100e3 / v.s().u_m, 1);
    EXPECT_NEAR(v.s().f_vr_rd[0] + v.s().f_vr_rd[1], v.s().v_j_rd, 1e-6);
}

TEST(JointResistance, FlangesTakeEveryComputedCompressionComponent) {
    // Without component 7 the column web (700 kN) reduces no row, yet it is the flanges' limit.
    Side f;
    rc1(f);
    f.s().status &= ~bit(7);
    f.run();
    EXPECT_NEAR(f.s().f_tr_rd[2], 160e3, 1e-9);
    EXPECT_NEAR(f.s().f_c_rd_lower, 700e3, 1e-9);
    EXPECT_NEAR(f.s().f_c_rd_upper, 700e3, 1e-9);
    EXPECT_NEAR(f.s().n_j_c_rd, 1400e3, 1e-9);
}

}  // namespace BRACKET_TEST_FILE_ID
