// Joint stiffness: the lever arm by connection type with its approximation switch, the stiffness
// coefficients, the bolt-row and equivalent coefficients and S_j,ini, S_j, phi_j of a side, on an
// IPE 300 bracket at an HE 280 A column.
#include "joint_stiffness.h"

#include "olist_listing.h"
#include "stiffness_fixtures.h"
#include "num_constants.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace {

using namespace stiffness_fixtures;
using test_support::Listing;

TEST(JointStiffness, LeverArmByConnectionType) {
    struct Case {
        const char *name;
        Joint j;
        double z, e_c;
    };
    Joint cleats = welded_bracket();
    cleats.s().connection_type = ANSCHLUSS_CLEATS;
    cleats.s().cleat_section.b_o = 120, cleats.s().cleat_section.t_o = 12, cleats.s().cleat_section.t_w = 12;
    cleats.s().edge_top = 50;
    Joint overhang = end_plate_bracket();
    overhang.r.tension_bolt_rows = 2;
    overhang.s().pitch[0] = 90;
    Joint compressed = end_plate_bracket();
    compressed.r.force_kind = 1;
    Joint haunched = end_plate_bracket();
    haunched.r.tension_bolt_rows = 2;
    haunched.s().pitch[0] = 90;
    haunched.in().haunch = -100;
    Joint no_tension_row = end_plate_bracket();
    no_tension_row.r.tension_bolt_rows = 0;
    no_tension_row.in().rows_grouped = 0;
    Case cases[] = {
        {"welded", welded_bracket(), 289.3, 300 - 150 - 5.35},
        {"flange cleats", cleats, 300 + 120 - 50 + 6, 300 - 150 + 6},
        {"one tension row", end_plate_bracket(), 334.65, 300 - 150 - 5.35},
        {"two rows, one in the overhang", overhang, 300 + 80 - 40 - 45 - 5.35, 300 - 150 - 5.35},
        {"haunch below the beam", haunched, 300 + 80 - 40 - 45 - 55.35, 300 - 150 - 55.35},
        {"two tension rows: z_eq", two_row_bracket(), 298.28, 300 - 150 - 5.35},
    };
    for (Case &c : cases) {
        double e_t = -1, e_c = -1;
        const double z = Stiff_Lever_Arm(&c.j.g, 0, &c.j.r, &e_t, &e_c, nullptr, 0);
        EXPECT_NEAR(z, c.z, 0.005) << c.name;
        EXPECT_NEAR(e_c, c.e_c, 1e-9) << c.name;
        EXPECT_NEAR(e_t, z - c.e_c, 1e-9) << c.name;
    }
    // both flanges in compression, or no row count at all: the distance of the flange centres
    for (Joint *j : {&compressed, &no_tension_row}) {
        double e_t = -1, e_c = -1;
        EXPECT_NEAR(Stiff_Lever_Arm(&j->g, 0, &j->r, &e_t, &e_c, nullptr, 0), 289.3, 1e-9);
        EXPECT_NEAR(e_t, 150 - 5.35, 1e-9);
        EXPECT_NEAR(e_c, 150 - 5.35, 1e-9);
    }
    // no result, or a side of cover plates: no lever arm, and the outputs are cleared
    Joint cover = welded_bracket();
    cover.s().connection_type = ANSCHLUSS_COVER_PLATES;
    double e_t = 7, e_c = 7;
    EXPECT_EQ(Stiff_Lever_Arm(&cover.g, 0, &cover.r, &e_t, &e_c, nullptr, 0), 0.0);
    EXPECT_EQ(e_t, 0.0);
    EXPECT_EQ(e_c, 0.0);
    e_t = e_c = 7;
    EXPECT_EQ(Stiff_Lever_Arm(&cover.g, 0, nullptr, &e_t, &e_c, nullptr, 0), 0.0);
    EXPECT_EQ(e_t + e_c, 0.0);
}

TEST(JointStiffness, ApproximateLeverArmWhileTheScopeLasts) {
    Joint two = two_row_bracket();
    Joint three = two_row_bracket();
    three.r.tension_bolt_rows = 3;
    three.s().row_bolts[2] = 2;
    three.r.row_lever[2] = 130, three.in().row[2].b_eff_t_wc = 100;
    ASSERT_EQ(Stiff_Approx_Lever_Arm, 0);
    EXPECT_NEAR(Stiff_Lever_Arm(&two.g, 0, &two.r, nullptr, nullptr, nullptr, 0), 298.28, 0.005);
    {
        Stiff_Approx_Lever_Arm_Scope approx;
        EXPECT_EQ(Stiff_Approx_Lever_Arm, 1);
        // fewer than three rows: as if the first row carried the tension alone
        EXPECT_NEAR(Stiff_Lever_Arm(&two.g, 0, &two.r, nullptr, nullptr, nullptr, 0), 300 - 5.35 + 0 - 40, 1e-9);
        // three rows and more: the middle of the first two
        EXPECT_NEAR(Stiff_Lever_Arm(&three.g, 0, &three.r, nullptr, nullptr, nullptr, 0), 300 - 40 - 50 - 5.35, 1e-9);
        {
            Stiff_Approx_Lever_Arm_Scope nested;
        }
        EXPECT_EQ(Stiff_Approx_Lever_Arm, 1);
        // a single row and a row in the overhang keep their exact lever arms
        Joint one = end_plate_bracket();
        EXPECT_NEAR(Stiff_Lever_Arm(&one.g, 0, &one.r, nullptr, nullptr, nullptr, 0), 334.65, 1e-9);
    }
    EXPECT_EQ(Stiff_Approx_Lever_Arm, 0);
    // z_eq that cannot be formed (a row coefficient missing) falls back to the approximation
    Joint broken = two_row_bracket();
    broken.in().row[1].b_eff_t_wc = 0;
    EXPECT_NEAR(Stiff_Lever_Arm(&broken.g, 0, &broken.r, nullptr, nullptr, nullptr, 0), 300 - 5.35 - 40, 1e-9);
}

TEST(JointStiffness, LeverArmDerivationLines) {
    Joint one = end_plate_bracket();
    Listing l1;
    Stiff_Lever_Arm(&one.g, 0, &one.r, nullptr, nullptr, l1.f, 2);
    EXPECT_EQ(l1.lines(), "Innerer Hebelarm f\x81r einen geschraubten Stirnblechanschluss mit 1 Zug-Schraubenreihe:\n"
                         "z = h\xCE\\b\xCEr + h\xCE\\po\xCEr - e\xCE\\o\xCEr - t\xCE\\b,fu\xCEr/2 = 334.6 mm\n");

    Joint two = two_row_bracket();
    Listing l2;
    Stiff_Lever_Arm(&two.g, 0, &two.r, nullptr, nullptr, l2.f, 2);
    const std::string t = l2.lines();
    EXPECT_NE(t.find("Stirnblechanschluss mit 2 Zug-Schraubenreihen:\n"), std::string::npos) << t;
    EXPECT_NE(t.find("\xCEH\x84quivalenter innerer Hebelarm\xCEr \n"), std::string::npos) << t;
    EXPECT_NE(t.find(" 1: k\xCE\\3\xCEr = 6.00 mm  \x88  k\xCE\\eff,1\xCEr = 1 / \xB2(1/k\xCE\\i,1\xCEr) = 6.000 mm\n"),
              std::string::npos)
        << t;
    EXPECT_NE(t.find(" 2: k\xCE\\3\xCEr = 4.00 mm  \x88  k\xCE\\eff,2\xCEr = 1 / \xB2(1/k\xCE\\i,2\xCEr) = 4.000 mm\n"),
              std::string::npos)
        << t;
    // sums of 1e5 and more are not shown
    EXPECT_NE(t.find("h\xCE\\r\xCEr) = 298.28 mm\n"), std::string::npos) << t;

    {
        Stiff_Approx_Lever_Arm_Scope approx;
        Listing l3;
        Stiff_Lever_Arm(&two.g, 0, &two.r, nullptr, nullptr, l3.f, 2);
        EXPECT_EQ(l3.lines(), "Innerer Hebelarm f\x81r einen geschraubten Stirnblechanschluss\n"
                             "n\x84herungsweise mit 1 Zug-Schraubenreihe: z = h\xCE\\b\xCEr + h\xCE\\po\xCEr - "
                             "e\xCE\\o\xCEr - t\xCE\\b,fu\xCEr/2 = 254.6 mm\n");
    }
    Joint welded = welded_bracket();
    Listing l4;
    Stiff_Lever_Arm(&welded.g, 0, &welded.r, nullptr, nullptr, l4.f, 2);
    EXPECT_EQ(l4.lines(), "Innerer Hebelarm f\x81r einen geschwei\xE1ten Anschluss: z = 289.3 mm\n");
    // below level 2 the lever arm writes nothing
    Listing quiet;
    Stiff_Lever_Arm(&two.g, 0, &two.r, nullptr, nullptr, quiet.f, 1);
    EXPECT_EQ(quiet.text(), "");
}

double kNm(double v) { return v * 1e-6; }
double degrees(double phi) { return phi * kDegPerRad; }

TEST(JointStiffness, CoefficientsOfTheWeldedAndEndPlateBrackets) {
    Joint welded = welded_bracket();
    EXPECT_NEAR(Stiff_Component_Coefficient(&welded.g, 0, 0, 1, &welded.r, nullptr, 0), 4.170, 0.0005);
    EXPECT_NEAR(Stiff_Component_Coefficient(&welded.g, 0, 0, 2, &welded.r, nullptr, 0), 7.143, 0.0005);
    EXPECT_NEAR(Stiff_Component_Coefficient(&welded.g, 0, 0, 3, &welded.r, nullptr, 0), 7.143, 0.0005);

    Joint plate = end_plate_bracket();
    struct {
        int component;
        double k;
    } expected[] = {{1, 3.605}, {2, 7.143}, {3, 6.286}, {4, 6.797}, {5, 33.59}, {10, 6.759}};
    for (auto &e : expected)
        EXPECT_NEAR(Stiff_Component_Coefficient(&plate.g, 0, 0, e.component, &plate.r, nullptr, 0), e.k,
                    e.k * 2e-4)
            << e.component;
    EXPECT_NEAR(Stiff_Row_Coefficient(&plate.g, 0, 0, &plate.r, nullptr, 0), 2.066, 0.0005);
    // the rigid components and those that were not computed drop out as infinite
    for (int c : {7, 8, 9, 19, 20, 6, 11, 12, 15})
        EXPECT_EQ(Stiff_Component_Coefficient(&plate.g, 0, 0, c, &plate.r, nullptr, 0), STIFF_INFINITE) << c;
    // a row without bolts takes no part, and a side without an end plate has no row coefficients
    plate.s().row_bolts[0] = 0;
    EXPECT_EQ(Stiff_Row_Coefficient(&plate.g, 0, 0, &plate.r, nullptr, 0), 0.0);
    EXPECT_EQ(Stiff_Row_Coefficient(&welded.g, 0, 0, &welded.r, nullptr, 0), 0.0);

    Joint two = two_row_bracket();
    EXPECT_NEAR(Stiff_Equivalent_Lever_Arm(&two.g, 0, &two.r, nullptr, 0), 298.28, 0.005);
    EXPECT_NEAR(Stiff_Equivalent_Coefficient(&two.g, 0, &two.r, nullptr, 0), 9.723, 0.0005);
}

TEST(JointStiffness, StiffenedColumnAndWebPlates) {
    // stiffeners in the compression and tension zones and a diagonal in the panel: k_1 = k_2 = k_3 = infinite
    Joint stiff = welded_bracket();
    stiff.g.column.stiffeners = 1;
    stiff.g.column.diagonal_present = 1;
    for (int c : {1, 2, 3})
        EXPECT_EQ(Stiff_Component_Coefficient(&stiff.g, 0, 0, c, &stiff.r, nullptr, 0), STIFF_INFINITE) << c;
    // a bolted side keeps k_3 of its row: the stiffener leaves the row's effective width as it is
    Joint bolted = end_plate_bracket();
    bolted.g.column.stiffeners = 1;
    EXPECT_NEAR(Stiff_Component_Coefficient(&bolted.g, 0, 0, 3, &bolted.r, nullptr, 0), 6.286, 0.0005);

    // one web plate 8 thick, as wide as the clear web (196 - roots 0): A_v 3174.4 + 196 x 8
    Joint plated = welded_bracket();
    plated.g.column.web_plate_count = 1;
    plated.g.column.web_plate.t = 8;
    plated.g.column.web_plate_weld = 8;
    plated.g.column.section.h = 222;  // clear web depth 196 without roots
    EXPECT_NEAR(Stiff_Component_Coefficient(&plated.g, 0, 0, 1, &plated.r, nullptr, 0),
                0.38 * (3174.4 + 196 * 8) / 289.3, 1e-9);
    EXPECT_NEAR(Stiff_Component_Coefficient(&plated.g, 0, 0, 2, &plated.r, nullptr, 0), 1.5 * 7.142857, 1e-5);
    // a full-strength weld (a_s >= t_s) counts the plate in tension too; a_s between t_s/sqrt(2) and
    // t_s takes 1.4 t_wc in S235, 1.3 t_wc in S460 and t_wc in S450 (no group); a thinner weld
    // leaves t_wc (grade indices: 0 S235, 7 S460 N/NL, 3 S450)
    struct {
        double a_s;
        int grade;
        double factor;
    } welds[] = {{8, 0, 1.5}, {6, 0, 1.4}, {6, 7, 1.3}, {6, 3, 1.0}, {4, 0, 1.0}};
    for (auto &w : welds) {
        plated.g.column.web_plate_weld = w.a_s;
        plated.g.column.section.mat.grade = w.grade;
        EXPECT_NEAR(Stiff_Component_Coefficient(&plated.g, 0, 0, 3, &plated.r, nullptr, 0), w.factor * 7.142857, 1e-5)
            << w.a_s << " " << w.grade;
    }
    // a splice has no column web plates
    plated.g.kind = ANSCHLUSS_KIND_SPLICE;
    EXPECT_NEAR(Stiff_Component_Coefficient(&plated.g, 0, 0, 2, &plated.r, nullptr, 0), 7.142857, 1e-5);
}

TEST(JointStiffness, StiffnessTableOverConnectionTypes) {
    // (type, tension rows, stiffened, beta 0) -> (sum 1/k, S_j,ini, mu, phi_j) at M_j,Ed 100 kNm and
    // M_j,Rd 120 kNm; the flange cleats at M_j,Ed = M_j,Rd
    auto stiffened = [](Joint j) {
        j.g.column.stiffeners = 1;
        return j;
    };
    auto beta_0 = [](Joint j) {
        j.r.components.transform.beta = 0;
        return j;
    };
    struct Row {
        const char *name;
        Joint j;
        double M, sum, S_ini, mu, phi_deg;
    } rows[] = {
        {"welded", welded_bracket(), 100, 0.51983, 33810.8, 1.8267, 0.3095},
        {"welded, stiffened", stiffened(welded_bracket()), 100, 0.23983, 73284.6, 1.8267, 0.1428},
        {"welded, beta 0", beta_0(welded_bracket()), 100, 0.28, 62770.9, 1.8267, 0.1667},
        {"end plate, 1 row", end_plate_bracket(), 100, 0.90137, 26091.3, 1.8267, 0.4011},
        {"end plate, 1 row, stiffened", stiffened(end_plate_bracket()), 100, 0.76137, 30888.9, 1.8267, 0.3388},
        {"end plate, 1 row, beta 0", beta_0(end_plate_bracket()), 100, 0.62395, 37692.2, 1.8267, 0.2777},
        {"end plate, 2 rows", two_row_bracket(), 100, 0.49012, 38119.7, 1.8267, 0.2746},
        {"flange cleats", cleat_bracket(), 120, 9.48791, 3129.1, 3.5147, 7.7226},
    };
    for (Row &row : rows) {
        Case c(row.j, row.M, 120);
        Listing l;
        ASSERT_EQ(c.run(l.f, 1), 0) << row.name;
        EXPECT_NEAR(kNm(c.r().s_j_ini), row.S_ini, 0.1) << row.name;
        EXPECT_NEAR(c.r().s_j_ini / c.r().s_j, row.mu, 5e-5) << row.name;
        EXPECT_NEAR(degrees(c.r().phi_j), row.phi_deg, 5e-5) << row.name;
        char sum[64];
        std::snprintf(sum, sizeof sum, "\xB2(1/k\xCE\\i\xCEr) = %.3lf mm\xCE/-1\xCEr\n", row.sum);
        EXPECT_NE(l.lines().find(sum), std::string::npos) << row.name << "\n" << sum;
    }
}

TEST(JointStiffness, EqualPanelMomentsDropTheWebPanel) {
    // beta 0 (M_1 = M_2 in the panel): k_1 infinite with its reason, the sum begins with 1/k_2
    Case c(welded_bracket(), 100, 120);
    c.r().components.transform.beta = 0;
    Listing l;
    ASSERT_EQ(c.run(l.f, 2), 0);
    const std::string t = l.lines();
    EXPECT_NE(t.find("k\xCE\\1\xCEr = \xEC  (irrelevant, da M\xCE\\1\xCEr = M\xCE\\2\xCEr)\n"), std::string::npos) << t;
    EXPECT_NE(t.find("Summe der Steifigkeitskoeffizienten \xB2(1/k\xCE\\i\xCEr) = 1/k\xCE\\2\xCEr + 1/k\xCE\\3\xCEr = "
                     "0.280 mm\xCE/-1\xCEr\n"),
              std::string::npos)
        << t;
    // equal moments of the two beams on the panel leave k_1 out without computing it
    Case equal(welded_bracket(), 100, 120);
    equal.r().m_j2 = equal.r().m_j1;
    Listing le;
    ASSERT_EQ(equal.run(le.f, 2), 0);
    EXPECT_EQ(le.lines().find("k\xCE\\1\xCEr"), std::string::npos);
    EXPECT_EQ(equal.r().s_j_ini, c.r().s_j_ini);
}

TEST(JointStiffness, WeldedBracketUnderGrowingMoment) {
    // M_j,Rd 120 kNm: mu 1 at exactly 2/3 M_j,Rd, (1.25)^2.7 at 100 kNm and 1.5^2.7 at M_j,Rd
    struct {
        double M, mu, S_j, phi_deg;
    } steps[] = {{80, 1, 33811, 0.136}, {100, 1.8267, 18510, 0.310}, {120, 2.9885, 11314, 0.608}};
    for (auto &st : steps) {
        Case c(welded_bracket(), st.M, 120);
        ASSERT_EQ(c.run(), 0);
        EXPECT_NEAR(kNm(c.r().s_j_ini), 33811, 0.5);
        EXPECT_NEAR(c.r().s_j_ini / c.r().s_j, st.mu, 5e-5) << st.M;
        EXPECT_NEAR(kNm(c.r().s_j), st.S_j, 0.5) << st.M;
        EXPECT_NEAR(degrees(c.r().phi_j), st.phi_deg, 0.0005) << st.M;
    }
    // flange cleats take psi 3.1: 1.5^3.1 = 3.51 at M_j,Rd
    Case cleats(cleat_bracket(), 120, 120);
    ASSERT_EQ(cleats.run(), 0);
    EXPECT_NEAR(cleats.r().s_j_ini / cleats.r().s_j, 3.5147, 5e-5);
}

TEST(JointStiffness, UnloadedJointKeepsItsInitialStiffness) {
    // below 0.1 kNm the joint is unloaded: mu 1, S_j = S_j,ini and no rotation (it never reads as pinned)
    for (double M : {0.0, 0.05}) {
        Case c(welded_bracket(), M, 120);
        c.r().m_j1 = 50e6;  // the panel is loaded from elsewhere
        ASSERT_EQ(c.run(), 0);
        EXPECT_NEAR(kNm(c.r().s_j_ini), 33811, 0.5);
        EXPECT_EQ(c.r().s_j, c.r().s_j_ini) << M;
        EXPECT_EQ(c.r().phi_j, 0.0) << M;
    }
    // without moment resistance: S_j,ini is kept, S_j and phi_j are 0
    Case none(welded_bracket(), 100, 0);
    Listing l;
    ASSERT_EQ(none.run(l.f, 1), 0);
    EXPECT_NEAR(kNm(none.r().s_j_ini), 33811, 0.5);
    EXPECT_EQ(none.r().s_j, 0.0);
    EXPECT_EQ(none.r().phi_j, 0.0);
    const std::string t = l.lines();
    EXPECT_NE(t.find("M\xCE\\j,Rd\xCEr = 0  \x88  Rotationssteifigkeit und Verdrehung nicht ermittelbar "),
              std::string::npos)
        << t;
    // a rigid joint (every coefficient infinite) is stored as infinite without rotation
    Joint rigid = welded_bracket();
    rigid.g.column.stiffeners = rigid.g.column.diagonal_present = 1;
    Case r(rigid, 100, 120);
    ASSERT_EQ(r.run(), 0);
    EXPECT_EQ(r.r().s_j_ini, STIFF_INFINITE);
    EXPECT_EQ(r.r().s_j, STIFF_INFINITE);
    EXPECT_EQ(r.r().phi_j, 0.0);
}

TEST(JointStiffness, NotBendingLayerAndAxialForce) {
    // both flanges under the same sign: nothing computed, a purple note, nothing stored
    for (int kind : {1, 2}) {
        Case c(welded_bracket(), 100, 120);
        c.r().force_kind = kind;
        c.r().s_j = c.r().s_j_ini = c.r().phi_j = 7;
        Listing l;
        EXPECT_EQ(c.run(l.f, 1), 0);
        EXPECT_NE(l.lines().find("Die Rotationssteifigkeit wird nur f\x81r biegebeanspruchte Verbindungen ermittelt \xCE"),
                  std::string::npos);
        EXPECT_NE(l.text().find("!!"), std::string::npos);
        EXPECT_EQ(c.r().s_j + c.r().s_j_ini + c.r().phi_j, 21.0);
    }
    Joint layer = end_plate_bracket();
    layer.s().layer_type = 1;
    Case lc(layer, 100, 120);
    Listing ll;
    EXPECT_EQ(lc.run(ll.f, 1), 0);
    EXPECT_NE(ll.lines().find("bei Anordnung einer thermischen Trennschicht nicht ermittelt"), std::string::npos);
    EXPECT_EQ(lc.r().s_j_ini, 0.0);

    // N_b,Ed 100 kN against 5 % of N_pl,Rd = 0.05 x 5381 x 235 = 63.23 kN: a notice, the result as
    // without the force but for M_j,Ed = |M - e_c N| (e_c 144.65 mm)
    Case axial(welded_bracket(), 100, 120, 100);
    Listing la;
    ASSERT_EQ(axial.run(la.f, 2), 0);
    const std::string t = la.lines();
    EXPECT_NE(t.find("|N\xCE\\b,Ed\xCEr| = 100.00 kN  >  5%\xCE/.\xCErN\xCE\\pl,Rd\xCEr = 63.23 kN  \x88  "
                     "Rotationssteifigkeit ggf. ungenau "),
              std::string::npos)
        << t;
    EXPECT_NE(t.find("Normalkraft im Tr\x84ger: N\xCE\\b,Ed\xCEr = N\xCE\\d\xCEr = 100.00 kN\n"), std::string::npos) << t;
    Case reference(welded_bracket(), 100 - 14.465, 120);
    ASSERT_EQ(reference.run(), 0);
    EXPECT_NEAR(axial.r().s_j, reference.r().s_j, 1e-3 * reference.r().s_j * 1e-6);
    EXPECT_DOUBLE_EQ(axial.r().s_j_ini, reference.r().s_j_ini);
    // 50 kN stays below the limit: "ok"
    Case small(welded_bracket(), 100, 120, 50);
    Listing ls;
    ASSERT_EQ(small.run(ls.f, 1), 0);
    EXPECT_EQ(ls.lines().find("ungenau"), std::string::npos);
    EXPECT_NE(ls.lines().find("|N\xCE\\b,Ed\xCEr| = 50.00 kN  <"), std::string::npos) << ls.lines();
    // load set of kind 3: no axial force at all
    Case kind3(welded_bracket(), 100, 120, 100);
    kind3.rec.loads.kind = 3;
    Listing lk;
    ASSERT_EQ(kind3.run(lk.f, 2), 0);
    EXPECT_EQ(lk.lines().find("N\xCE\\b,Ed"), std::string::npos);
}

TEST(JointStiffness, PreloadedBoltsTakeTheSameBoltCoefficient) {
    // EN 1993-1-8 Table 6.11: 1.6 A_s/L_b for preloaded and non-preloaded bolts alike
    Joint j = end_plate_bracket();
    j.s().bolts.preloaded = j.s().bolts.slip_resistant = 1;
    EXPECT_NEAR(Stiff_Component_Coefficient(&j.g, 0, 0, 10, &j.r, nullptr, 0), 6.759, 0.0005);
    Case c(j, 100, 120);
    ASSERT_EQ(c.run(), 0);
    EXPECT_NEAR(kNm(c.r().s_j_ini), 26091, 0.5);
}

TEST(JointStiffness, MissingCoefficientsStopWithoutStoring) {
    struct Broken {
        const char *name, *line;
        Joint j;
    };
    Joint no_m = end_plate_bracket();
    no_m.in().row[0].m_fc = 0;  // k_4 of the row cannot be formed
    Joint no_elongation = end_plate_bracket();
    no_elongation.s().bolts = Fastener_Record{};  // L_b 0
    no_elongation.s().bolts.size = -1;
    no_elongation.g.column.section.t_o = 0;
    no_elongation.s().end_plate.t = 0;
    Joint cleat_m = cleat_bracket();
    cleat_m.s().edge_top = 120;  // m of the cleat below 0
    Broken cases[] = {
        {"k4", "", no_m},
        {"L_b", "L\xCE\\b\xCEr = 0.0: Fehler bei der Bestimmung des Steifigkeitskoeffizienten k\xCE\\10\xCEr!\n",
         no_elongation},
        {"cleat m", "m = -6.0: Fehler bei der Bestimmung des Steifigkeitskoeffizienten k\xCE\\6\xCEr!\n", cleat_m},
    };
    for (Broken &b : cases) {
        Case c(b.j, 100, 120);
        c.r().s_j = c.r().s_j_ini = c.r().phi_j = 7;
        Listing l;
        EXPECT_EQ(c.run(l.f, 1), 1) << b.name;
        const std::string t = l.lines();
        EXPECT_NE(t.find(b.line), std::string::npos) << b.name << "\n" << t;
        EXPECT_NE(t.find("Fehler bei der Berechnung der Steifigkeitskoeffizienten"), std::string::npos) << b.name << t;
        EXPECT_EQ(c.r().s_j + c.r().s_j_ini + c.r().phi_j, 21.0) << b.name;
    }
    // the row family marks a row that cannot be formed
    Listing l;
    EXPECT_EQ(Stiff_Row_Coefficient(&no_m.g, 0, 0, &no_m.r, l.f, 1), -1.0);
    EXPECT_NE(l.lines().find(" 1:   \x88  k\xCE\\eff,1\xCEr = ???\n"), std::string::npos) << l.lines();
    EXPECT_LT(Stiff_Equivalent_Lever_Arm(&no_m.g, 0, &no_m.r, nullptr, 0), 0.0);
    EXPECT_EQ(Stiff_Equivalent_Coefficient(&no_m.g, 0, &no_m.r, nullptr, 0), 0.0);
}

TEST(JointStiffness, ListAtEachPrintLevel) {
    // the end-plate bracket at M_j,Ed 100 kNm, M_j,Rd 120 kNm: level 1 the result lines, level 2
    // the heading of every component and the sum line, level 0 nothing
    const char *const level_1 =
        "\xCEHSteifigkeitskoeffizienten\n"
        "k\xCE\\1\xCEr = 0.38\xCE/.\xCErA\xCE\\vc\xCEr / (\xBB\xCE/.\xCErz) = 3.60 mm\n"
        "k\xCE\\2\xCEr = 0.7\xCE/.\xCErb\xCE\\eff,c,wc\xCEr\xCE/.\xCErt\xCE\\wc\xCEr / d\xCE\\c\xCEr = 7.14 mm\n"
        "k\xCE\\3\xCEr = 0.7\xCE/.\xCErb\xCE\\eff,t,wc\xCEr\xCE/.\xCErt\xCE\\wc\xCEr / d\xCE\\c\xCEr = 6.29 mm,  b\xCE\\eff,t,wc\xCEr = 220.0 mm\n"
        "k\xCE\\4\xCEr = 0.9\xCE/.\xCErl\xCE\\eff\xCEr\xCE/.\xCErt\xCE\\tc\xCEr\xFA / m\xFA = 6.80 mm,  l\xCE\\eff\xCEr = 220.0 mm,  m = 40.0 mm\n"
        "k\xCE\\5\xCEr = 0.9\xCE/.\xCErl\xCE\\eff\xCEr\xCE/.\xCErt\xCE\\p\xCEr\xFA / m\xFA = 33.59 mm,  l\xCE\\eff\xCEr = 200.0 mm,  m = 35.0 mm\n"
        "k\xCE\\10\xCEr = 1.6\xCE/.\xCErA\xCE\\s\xCEr / L\xCE\\b\xCEr = 6.76 mm,  L\xCE\\b\xCEr = t\xCE\\ges\xCEr + 2\xCE/.\xCErt\xCE\\p\xCEr + (t\xCE\\k\xCEr+t\xCE\\m\xCEr)/2 = 58.0 mm,  t\xCE\\ges\xCEr = 33.0 mm\n"
        "\xCEHRotationssteifigkeit\n"
        "Anfangsrotationssteifigkeit: S\xCE\\j,ini\xCEr = (E\xCE/.\xCErz\xFD) / \xB2(1/k\xCE\\i\xCEr) = 26091.3 kNm/rad,  z = 334.6 mm,  \xB2(1/k\xCE\\i\xCEr) = 0.901 mm\xCE/-1\xCEr\n"
        "|M\xCE\\j,Ed\xCEr| = 100.00 kNm  >  2/3 M\xCE\\j,Rd\xCEr = 80.00 kNm  \x88  \xC6 = ((1.5\xCE/.\xCErM\xCE\\j,Ed\xCEr) / M\xCE\\j,Rd\xCEr)\xCE/\xB8\xCEr = 1.827,  \xB8 = 2.7\n"
        "Rotationssteifigkeit: S\xCE\\j,Rd\xCEr = S\xCE\\j,ini\xCEr / \xC6 = 14283.6 kNm/rad\n"
        "Verdrehung: \xDA\xCE\\j,Ed\xCEr = M\xCE\\j,Ed\xCEr / S\xCE\\j,Rd\xCEr = 0.401\xF8\n";
    const char *const level_2 =
        "\xCEHSteifigkeitskoeffizienten\n"
        "Steifigkeitskoeffizient der Grundkomponente 1:\n"
        "k\xCE\\1\xCEr = 0.38\xCE/.\xCErA\xCE\\vc\xCEr / (\xBB\xCE/.\xCErz) = 3.60 mm,  A\xCE\\vc\xCEr = 31.74 cm\xFD,  \xBB = 1.0,  z = 334.6 mm\n"
        "Steifigkeitskoeffizient der Grundkomponente 2:\n"
        "k\xCE\\2\xCEr = 0.7\xCE/.\xCErb\xCE\\eff,c,wc\xCEr\xCE/.\xCErt\xCE\\wc\xCEr / d\xCE\\c\xCEr = 7.14 mm,  b\xCE\\eff,c,wc\xCEr = 250.0 mm\n"
        "Steifigkeitskoeffizient der Grundkomponente 3:\n"
        "k\xCE\\3\xCEr = 0.7\xCE/.\xCErb\xCE\\eff,t,wc\xCEr\xCE/.\xCErt\xCE\\wc\xCEr / d\xCE\\c\xCEr = 6.29 mm,  b\xCE\\eff,t,wc\xCEr = 220.0 mm  (Schraubenreihe 1)\n"
        "Steifigkeitskoeffizient der Grundkomponente 4:\n"
        "k\xCE\\4\xCEr = 0.9\xCE/.\xCErl\xCE\\eff\xCEr\xCE/.\xCErt\xCE\\tc\xCEr\xFA / m\xFA = 6.80 mm,  l\xCE\\eff\xCEr = 220.0 mm,  m = 40.0 mm  (Schraubenreihe 1)\n"
        "Steifigkeitskoeffizient der Grundkomponente 5:\n"
        "k\xCE\\5\xCEr = 0.9\xCE/.\xCErl\xCE\\eff\xCEr\xCE/.\xCErt\xCE\\p\xCEr\xFA / m\xFA = 33.59 mm,  l\xCE\\eff\xCEr = 200.0 mm,  m = 35.0 mm  (Schraubenreihe 1)\n"
        "Steifigkeitskoeffizient der Grundkomponente 10:\n"
        "k\xCE\\10\xCEr = 1.6\xCE/.\xCErA\xCE\\s\xCEr / L\xCE\\b\xCEr = 6.76 mm,  L\xCE\\b\xCEr = t\xCE\\ges\xCEr + 2\xCE/.\xCErt\xCE\\p\xCEr + (t\xCE\\k\xCEr+t\xCE\\m\xCEr)/2 = 58.0 mm,  t\xCE\\ges\xCEr = 33.0 mm\n"
        "Summe der Steifigkeitskoeffizienten \xB2(1/k\xCE\\i\xCEr) = 1/k\xCE\\1\xCEr + 1/k\xCE\\2\xCEr + 1/k\xCE\\3\xCEr + 1/k\xCE\\4\xCEr + 1/k\xCE\\5\xCEr + 1/k\xCE\\10\xCEr = 0.901 mm\xCE/-1\xCEr\n"
        "\xCEHRotationssteifigkeit\n"
        "Anfangsrotationssteifigkeit: S\xCE\\j,ini\xCEr = (E\xCE/.\xCErz\xFD) / \xB2(1/k\xCE\\i\xCEr) = 26091.3 kNm/rad,  z = 334.6 mm\n"
        "Biegemomente im Anschluss: M\xCE\\j,Ed\xCEr = 100.00 kNm,  M\xCE\\j,Rd\xCEr = 120.00 kNm\n"
        "|M\xCE\\j,Ed\xCEr| = 100.00 kNm  >  2/3 M\xCE\\j,Rd\xCEr = 80.00 kNm  \x88  \xC6 = ((1.5\xCE/.\xCErM\xCE\\j,Ed\xCEr) / M\xCE\\j,Rd\xCEr)\xCE/\xB8\xCEr = 1.827,  \xB8 = 2.7\n"
        "Rotationssteifigkeit: S\xCE\\j,Rd\xCEr = S\xCE\\j,ini\xCEr / \xC6 = 14283.6 kNm/rad\n"
        "Verdrehung: \xDA\xCE\\j,Ed\xCEr = M\xCE\\j,Ed\xCEr / S\xCE\\j,Rd\xCEr = 0.401\xF8\n";
    const char *const expected[] = {"", level_1, level_2};
    for (int level : {0, 1, 2}) {
        Case c(end_plate_bracket(), 100, 120);
        Listing l;
        ASSERT_EQ(c.run(l.f, level), 0);
        EXPECT_EQ(l.lines(), expected[level]) << level;
    }
}

TEST(JointStiffness, SpliceRowsWithTwoEndPlates) {
    // a splice: k_5 twice, k_10 over both plates (L_b 65) and, with a separation layer, k_15
    Joint splice = end_plate_bracket();
    splice.g.kind = ANSCHLUSS_KIND_SPLICE;
    splice.s().end_plate_overhang_top = 0;  // the first row is not in an overhang
    splice.compute({5, 10, 15});
    Joint four = splice;
    four.s().bolts_per_row = 4, four.s().row_bolts[0] = 4;
    Joint split = four;
    split.g.four_bolt_method = 2;
    split.in().row[0].share_f = 0.4, split.in().row[0].m_2_ep = 30;
    Joint layer = splice;
    layer.s().layer_type = 1;
    layer.s().layer_plate.t = 10, layer.s().layer_plate.mat.E = 3000;
    layer.in().layer_area = 50000;
    struct {
        const char *name;
        Joint &j;
        double k_eff;
        const char *sum;
    } rows[] = {
        {"two bolts", splice, 4.43725, "1/k\xCE\\5\xCEr + 1/k\xCE\\5\xCEr + 1/k\xCE\\10\xCEr = "},
        {"four bolts, method off", four, 7.01967, "1/(2\xCE/.\xCErk\xCE\\10\xCEr) = "},
        {"four bolts split", split, 4.85353, "1 / (1/(2/k\xCE\\5,S\xCEr+1/k\xCE\\10\xCEr) + 1/(2/k\xCE\\5,F\xCEr+1/k\xCE\\10\xCEr)) = "},
        {"separation layer", layer, 3.77536, " + 1/k\xCE\\15\xCEr = "},
    };
    for (auto &row : rows) {
        EXPECT_NEAR(Stiff_Row_Coefficient(&row.j.g, 0, 0, &row.j.r, nullptr, 0), row.k_eff, 5e-5) << row.name;
        Listing l;
        Stiff_Row_Coefficient(&row.j.g, 0, 0, &row.j.r, l.f, 2);
        EXPECT_NE(l.lines().find(row.sum), std::string::npos) << row.name << "\n" << l.lines();
    }
    // the split row's parts: k_5,S = 0.6 k_5 and k_5,F = 1/9 x 0.4 x 200 x 20^3 / 30^3 (no overhang)
    EXPECT_NEAR(Stiff_Component_Coefficient(&split.g, 0, 0, 5, &split.r, nullptr, 0), 20.15160, 5e-5);
    EXPECT_NEAR(Stiff_Component_Coefficient(&split.g, 0, 0, 51, &split.r, nullptr, 0), 2.63374, 5e-5);
    // with the first row in the overhang the factor is 0.9 for the later rows and the first takes k_5
    split.s().end_plate_overhang_top = 80;
    split.s().row_bolts[1] = 4;
    split.in().row[1] = split.in().row[0];
    EXPECT_NEAR(Stiff_Component_Coefficient(&split.g, 0, 1, 51, &split.r, nullptr, 0), 21.33333, 5e-5);
    EXPECT_NEAR(Stiff_Component_Coefficient(&split.g, 0, 0, 51, &split.r, nullptr, 0), 20.15160, 5e-5);
    // a splice side of one tension row (z = 300 - 40 - 5.35) sums 2/k_5 + 1/k_10 into S_j,ini = E z^2 / S
    Case c(splice, 100, 120);
    ASSERT_EQ(c.run(), 0);
    EXPECT_NEAR(c.r().s_j_ini, 210000 * 254.65 * 254.65 / (2 / 33.58601 + 1 / 6.030769), 1e3);
}

TEST(JointStiffness, BoltCoefficientsOfFlangeCleats) {
    Joint j = cleat_bracket();
    // m = l_1 - t_2 + t_1/2 - e_1 = 64 with the gap 10 > 0.4 t_1; without it m = l_1 - t_2 - 0.8 r_a - e_1
    EXPECT_NEAR(Stiff_Component_Coefficient(&j.g, 0, 0, 6, &j.r, nullptr, 0), 0.45 * 150 * 1728 / (64.0 * 64 * 64),
                1e-12);
    j.s().cleat_gap = 4;
    const double m = 120 - 12 - 0.8 * 13 - 50;
    EXPECT_NEAR(Stiff_Component_Coefficient(&j.g, 0, 0, 6, &j.r, nullptr, 0), 0.45 * 150 * 1728 / (m * m * m), 1e-12);
    // bolts in shear 16 n_b d^2 f_ub / (E d_M16), in bearing 24 n_b k_b k_t d f_u / E with
    // k_b = min(0.25 e_b/d + 0.5, 0.25 p_b/d + 0.375, 1.25) and k_t = min(1.5 t_j/16, 2.5)
    EXPECT_NEAR(Stiff_Component_Coefficient(&j.g, 0, 0, 11, &j.r, nullptr, 0), 3.809524, 1e-6);
    EXPECT_NEAR(Stiff_Component_Coefficient(&j.g, 0, 0, 12, &j.r, nullptr, 0), 0.694286, 1e-6);
    EXPECT_NEAR(Stiff_Component_Coefficient(&j.g, 0, 1, 12, &j.r, nullptr, 0), 24 * 2 * 1.0 * 1.125 * 20 * 360 / 210000.0,
                1e-6);
    // slip-resistant bolts do not slip: both infinite
    j.s().cleat_bolts.slip_resistant = 1;
    Listing l;
    EXPECT_EQ(Stiff_Component_Coefficient(&j.g, 0, 0, 11, &j.r, l.f, 1), STIFF_INFINITE);
    EXPECT_EQ(Stiff_Component_Coefficient(&j.g, 0, 0, 12, &j.r, l.f, 1), STIFF_INFINITE);
    EXPECT_EQ(l.lines(), "k\xCE\\11\xCEr = \xEC  (gleitfest)\nk\xCE\\12\xCEr = \xEC  (gleitfest)\n");
    // end-plate rows in bearing: e_b the nearer plate end, p_b the mean of the pitches around the row
    Joint plate = end_plate_bracket();
    plate.compute({12});
    plate.r.shear_rows = 2;
    plate.s().rows = 3, plate.s().row_bolts[2] = 2, plate.s().pitch[0] = 100, plate.s().pitch[1] = 60;
    // row 2 at 140 from the top of a 400 plate: k_b1 = 0.25 x 140/20 + 0.5 -> 1.25, k_b2 = 0.25 x 80/20 + 0.375 = 1.375 -> 1.25
    EXPECT_NEAR(Stiff_Component_Coefficient(&plate.g, 0, 1, 12, &plate.r, nullptr, 0),
                24 * 2 * 1.25 * 1.875 * 20 * 360 / 210000.0, 1e-9);
    // row 1 at 40: k_b1 = 1.0, k_b2 = 0.25 x 100/20 + 0.375 = 1.625 -> 1.25
    EXPECT_NEAR(Stiff_Component_Coefficient(&plate.g, 0, 0, 12, &plate.r, nullptr, 0),
                24 * 2 * 1.0 * 1.875 * 20 * 360 / 210000.0, 1e-9);
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
