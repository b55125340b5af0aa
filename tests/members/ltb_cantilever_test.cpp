// Lateral-torsional buckling of a cantilever: the model against the published values of the
// tip-loaded cantilever (Timoshenko and Gere, Theory of Elastic Stability, the table of gamma for
// a load at the centroid of a doubly symmetric I section, warping held at the root) and against
// the values worked by hand for an IPE 300 cantilever of 3 m with the load 2.9 m out; the
// section values of monosymmetric I sections; the design resistance of 6.3.2.2 and 6.3.2.3 with
// the rule that leaves the check out.
#include "ltb_cantilever.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace BRACKET_TEST_FILE_ID {

namespace {

// IPE 300 in S355 as 3 m cantilever, the load 2.9 m from the root: the load at the shear centre,
// warping held.
Ltb_Cantilever ipe300(double e, bool held) {
    Ltb_Cantilever c;
    c.L = 3000, c.a = 2900;
    c.E = 210000, c.G = 80769.230769;
    c.I_z = 603.8e4, c.I_T = 20.12e4, c.I_w = 125.9e9;
    c.P = 1.0, c.e = e;
    c.warping_held = held;
    return c;
}

// M_cr at the root in kNm.
double root_moment(const Ltb_Cantilever &c) { return Ltb_Critical_Factor(c) * c.P * c.a * 1e-6; }

TEST(LtbCantilever, TipLoadMatchesTimoshenkoAndGere) {
    // P_cr = gamma * sqrt(E I_z G I_t) / L² with gamma a function of L² G I_t / (E I_w)
    struct Row {
        double k, gamma;
    };
    const Row rows[] = {{0.1, 44.3}, {1, 15.7}, {2, 12.2},  {3, 10.7},  {4, 9.76},  {6, 8.69},  {8, 8.03},
                        {10, 7.58},  {12, 7.2}, {14, 6.96}, {16, 6.73}, {24, 6.19}, {32, 5.87}, {40, 5.64}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.k);
        Ltb_Cantilever c;
        c.L = c.a = 2000;
        c.E = 210000, c.G = 81000;
        c.I_z = 600e4, c.I_T = 20e4;
        c.I_w = c.L * c.L * c.G * c.I_T / (c.E * row.k);
        c.P = 1.0;
        const double gamma = Ltb_Critical_Factor(c) * c.L * c.L / std::sqrt(c.E * c.I_z * c.G * c.I_T);
        // the table's values from k = 12 up lie up to 1.2 % below those of the converged model
        EXPECT_NEAR(gamma, row.gamma, 0.015 * row.gamma);
    }
}

TEST(LtbCantilever, Ipe300HandValues) {
    // load on the top flange (h/2 above the shear centre), warping held and free; at the shear centre
    EXPECT_NEAR(root_moment(ipe300(150, true)), 176.3, 0.01 * 176.3);
    EXPECT_NEAR(root_moment(ipe300(150, false)), 97.7, 0.01 * 97.7);
    EXPECT_NEAR(root_moment(ipe300(0, true)), 450.3, 0.005 * 450.3);
}

TEST(LtbCantilever, LoadHeightLoadSenseAndScale) {
    const double top = root_moment(ipe300(150, true)), centre = root_moment(ipe300(0, true));
    const double bottom = root_moment(ipe300(-150, true));
    EXPECT_LT(top, centre);
    EXPECT_LT(centre, bottom);
    // an upward load on the top flange buckles as a downward one on the bottom flange
    Ltb_Cantilever up = ipe300(150, true);
    up.P = -1.0;
    EXPECT_NEAR(Ltb_Critical_Factor(up), Ltb_Critical_Factor(ipe300(-150, true)), 1e-6 * bottom);
    // the factor scales with the load
    Ltb_Cantilever twice = ipe300(150, true);
    twice.P = 2.0;
    EXPECT_NEAR(2 * Ltb_Critical_Factor(twice), Ltb_Critical_Factor(ipe300(150, true)), 1e-6 * top);
    // a constant moment alone: twice the moment, half the factor
    Ltb_Cantilever moment = ipe300(0, true);
    moment.P = 0, moment.M_0 = 1e6;
    Ltb_Cantilever moment2 = moment;
    moment2.M_0 = 2e6;
    EXPECT_GT(Ltb_Critical_Factor(moment), 0);
    EXPECT_NEAR(Ltb_Critical_Factor(moment), 2 * Ltb_Critical_Factor(moment2), 1e-6 * Ltb_Critical_Factor(moment));
}

TEST(LtbCantilever, WagnerTermFollowsTheCompressedFlange) {
    // the cantilever's moment compresses the bottom flange: a larger bottom flange (beta_top < 0)
    // raises M_cr, a larger top flange lowers it
    const double plain = root_moment(ipe300(0, true));
    Ltb_Cantilever larger_bottom = ipe300(0, true), larger_top = ipe300(0, true);
    larger_bottom.beta_top = -100, larger_top.beta_top = 100;
    EXPECT_GT(root_moment(larger_bottom), plain);
    EXPECT_LT(root_moment(larger_top), plain);
}

TEST(LtbCantilever, ModelsThatCannotBeBuilt) {
    const auto broken = [](void (*edit)(Ltb_Cantilever &)) {
        Ltb_Cantilever c = ipe300(150, true);
        edit(c);
        return Ltb_Critical_Factor(c);
    };
    EXPECT_LT(broken([](Ltb_Cantilever &c) { c.L = 0; }), 0);
    EXPECT_LT(broken([](Ltb_Cantilever &c) { c.a = 0; }), 0);
    EXPECT_LT(broken([](Ltb_Cantilever &c) { c.a = 2 * c.L; }), 0);
    EXPECT_LT(broken([](Ltb_Cantilever &c) { c.I_T = 0; }), 0);
    EXPECT_LT(broken([](Ltb_Cantilever &c) { c.I_z = std::numeric_limits<double>::quiet_NaN(); }), 0);
    EXPECT_LT(broken([](Ltb_Cantilever &c) { c.P = 0; }), 0);
}

TEST(LtbCantilever, SectionValuesOfIShapes) {
    Profile_Record p{};
    p.type = PROFILE_I;
    p.h = 300, p.t_w = 10, p.b_o = p.b_u = 200, p.t_o = p.t_u = 10;
    p.I_y = 9000e4, p.I_z = 1334e4, p.I_T = 30e4;
    Ltb_Section_Values v;
    ASSERT_TRUE(Ltb_I_Section_Values(&p, &v));
    EXPECT_DOUBLE_EQ(v.top_above_shear_centre, 150.0);
    EXPECT_DOUBLE_EQ(v.beta_top, 0.0);
    // a heavier bottom flange draws the shear centre down and gives a negative Wagner value
    p.t_u = 40;
    ASSERT_TRUE(Ltb_I_Section_Values(&p, &v));
    EXPECT_NEAR(v.top_above_shear_centre, 5 + 275.0 * 0.8, 1e-9);
    EXPECT_NEAR(v.bottom_below_shear_centre, 20 + 275.0 * 0.2, 1e-9);
    EXPECT_LT(v.beta_top, 0.0);
    p.type = PROFILE_TUBE;
    EXPECT_FALSE(Ltb_I_Section_Values(&p, &v));
}

TEST(LtbDesign, Ipe300HandValues) {
    // M_Ed 168.2 kNm, M_cr 176.3 kNm, W_pl,y 628.4 cm³, S355, gamma_M1 1.1: lambda 1.125
    const Ltb_Annex_Values annex;
    const Ltb_Design general = Ltb_Design_Resistance(168.2e6, 176.3e6, 628.4e3, 355, 1.1, true, 2.0, false, annex);
    EXPECT_EQ(general.curve, 'a');
    EXPECT_NEAR(general.lambda_LT, 1.125, 0.001);
    EXPECT_NEAR(general.U, 1.43, 0.005);
    EXPECT_FALSE(general.negligible);
    const Ltb_Design rolled = Ltb_Design_Resistance(168.2e6, 176.3e6, 628.4e3, 355, 1.1, true, 2.0, true, annex);
    EXPECT_EQ(rolled.curve, 'b');
    EXPECT_NEAR(rolled.U, 1.33, 0.005);
    EXPECT_NEAR(rolled.f, 1.0, 1e-12);
}

TEST(LtbDesign, CurvesFactorsAndTheRuleThatLeavesTheCheckOut) {
    const Ltb_Annex_Values annex;
    struct Row {
        bool rolled;
        double h_over_b;
        bool rolled_method;
        char curve;
    };
    const Row rows[] = {{true, 2.0, true, 'b'},   {true, 2.1, true, 'c'},  {false, 2.0, true, 'c'},
                        {false, 2.1, true, 'd'},  {true, 2.0, false, 'a'}, {true, 2.1, false, 'b'},
                        {false, 2.0, false, 'c'}, {false, 2.1, false, 'd'}};
    for (const Row &row : rows)
        EXPECT_EQ(
            Ltb_Design_Resistance(1e6, 2e6, 1e3, 355, 1.1, row.rolled, row.h_over_b, row.rolled_method, annex).curve,
            row.curve);

    // 6.3.2.2(4): M_Ed/M_cr at most lambda_LT,0² (0.16) or lambda_LT at most lambda_LT,0
    const Ltb_Design low_ratio = Ltb_Design_Resistance(16e6, 100e6, 628.4e3, 355, 1.1, true, 2.0, true, annex);
    EXPECT_TRUE(low_ratio.negligible);
    EXPECT_EQ(low_ratio.U, 0.0);
    const Ltb_Design above = Ltb_Design_Resistance(17e6, 100e6, 628.4e3, 355, 1.1, true, 2.0, true, annex);
    EXPECT_FALSE(above.negligible);
    EXPECT_GT(above.U, 0.0);
    // lambda_LT 0.39 although M_Ed/M_cr is 0.2
    const Ltb_Design stocky = Ltb_Design_Resistance(300e6, 223.1e6 / 0.15, 628.4e3, 355, 1.1, true, 2.0, true, annex);
    EXPECT_TRUE(stocky.negligible);
    // in the general case the plateau is 0.2: the same ratio is checked
    const Ltb_Design general = Ltb_Design_Resistance(16e6, 100e6, 628.4e3, 355, 1.1, true, 2.0, false, annex);
    EXPECT_FALSE(general.negligible);
    EXPECT_DOUBLE_EQ(general.lambda_LT0, 0.2);
    const Ltb_Design infinite = Ltb_Design_Resistance(150e6, std::numeric_limits<double>::infinity(), 628.4e3, 355, 1.1,
                                                      true, 2.0, true, annex);
    EXPECT_TRUE(infinite.negligible);

    // k_c given by the annex: f = 1 - 0.5 (1 - k_c) (1 - 2 (lambda - 0.8)²), chi_mod = chi / f
    Ltb_Annex_Values given;
    given.kc_from_table = 0;
    given.kc = 0.86;
    const Ltb_Design d = Ltb_Design_Resistance(168.2e6, 176.3e6, 628.4e3, 355, 1.1, true, 2.0, true, given);
    const double t = d.lambda_LT - 0.8;
    EXPECT_NEAR(d.f, 1 - 0.5 * 0.14 * (1 - 2 * t * t), 1e-12);
    EXPECT_NEAR(d.chi_LT_mod, d.chi_LT / d.f, 1e-12);
    // a stored f is taken as it is, chi_mod never above 1/lambda²
    Ltb_Annex_Values stored;
    stored.f_given = 1;
    stored.f = 0.5;
    const Ltb_Design s = Ltb_Design_Resistance(168.2e6, 176.3e6, 628.4e3, 355, 1.1, true, 2.0, true, stored);
    EXPECT_DOUBLE_EQ(s.f, 0.5);
    EXPECT_NEAR(s.chi_LT_mod, 1 / (s.lambda_LT * s.lambda_LT), 1e-12);
}

}  // namespace

}  // namespace BRACKET_TEST_FILE_ID
