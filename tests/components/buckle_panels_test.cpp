// Panel buckling checks: the shear buckling resistance of a web with its flanges (the bending
// moment, the axial force and the unstiffened web) and the reduced stress method.
#include "buckle_panels.h"

#include "annex_set.h"
#include "buckle_factors.h"
#include "olist_listing.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace {

using test_support::Listing;

Plate_Record plate(double t, double b, double a) {
    Plate_Record p{};
    p.mat.E = 210000;
    p.mat.nu = 0.3;
    p.mat.fy = 235;
    p.mat.fu = 360;
    p.t = t;
    p.b = b;
    p.l = a;
    return p;
}

TEST(BucklePanels, ShearBucklingResistanceOfAWebWithFlanges) {
    // web 500 x 6 with stiffeners at 1000 between flanges 200 x 12, S235: V_bw,Rd 381.7 kN,
    // c 280.7 mm, M_f,Rd 288.77 kNm
    const Plate_Record web = plate(6, 500, 1000), flange = plate(12, 200, 0);
    struct {
        double M_Ed_kNm, V_b_kN;
    } cases[] = {{0, 405.8}, {200, 394.3}, {400, 381.7}};
    for (auto &c : cases) {
        double V_bw = 0;
        const double V = Buckle_Shear_Resistance(&web, &flange, &flange, 1, 0, c.M_Ed_kNm * 1e6, 1.0, 1.0, &V_bw,
                                                 nullptr, 0);
        EXPECT_NEAR(V * 0.001, c.V_b_kN, 0.05) << c.M_Ed_kNm;
        EXPECT_NEAR(V_bw * 0.001, 381.7, 0.05);
    }
    // an axial force above the flanges' resistance removes their contribution
    EXPECT_NEAR(Buckle_Shear_Resistance(&web, &flange, &flange, 1, 2e6, 0, 1.0, 1.0, nullptr, nullptr, 0) * 0.001,
                381.7, 0.05);

    Listing l;
    Buckle_Shear_Resistance(&web, &flange, &flange, 1, 0, 0, 1.0, 1.0, nullptr, l.f, 2);
    const std::string t = l.text();
    EXPECT_NE(t.find("M\xCE\\f,Rd\xCEr = M\xCE\\f,k\xCEr/\xC0\xCE\\M0\xCEr = 288.77 kNm"), std::string::npos) << t;
    EXPECT_NE(t.find(")) = 280.7 mm\n"), std::string::npos) << t;
    EXPECT_NE(t.find("V\xCE\\b,Rd\xCEr = V\xCE\\bw,Rd\xCEr + V\xCE\\bf,Rd\xCEr = 405.8 kN\n"), std::string::npos) << t;

    Listing above;
    Buckle_Shear_Resistance(&web, &flange, &flange, 1, 0, 400e6, 1.0, 1.0, nullptr, above.f, 1);
    EXPECT_NE(above.text().find("M\xCE\\Ed\xCEr \xF2 M\xCE\\f,Rd\xCEr:  Beanspruchbarkeit V\xCE\\bf,Rd\xCEr = 0\n"),
              std::string::npos);
}

TEST(BucklePanels, WebWithoutTransverseStiffenersIsNotCappedAtEta) {
    // a = 0: k_tau 5.34, chi_w 0.8607 and no flange contribution: 350.32 kN, not the cap 488.44 kN
    const Plate_Record web = plate(6, 500, 0), flange = plate(12, 200, 0);
    double V_bw = 0;
    const double V = Buckle_Shear_Resistance(&web, &flange, &flange, 1, 0, 0, 1.0, 1.0, &V_bw, nullptr, 0);
    EXPECT_NEAR(V * 0.001, 350.32, 0.005);
    EXPECT_DOUBLE_EQ(V, V_bw);
}

TEST(BucklePanels, ReducedStressMethod) {
    const Plate_Record panel = plate(10, 500, 1000);
    Listing l;
    // sigma 100 on both edges with tau 50: v = 0.220 + 0.126 = 0.346
    EXPECT_NEAR(Buckle_Reduced_Stress_Check(&panel, 500, 1, 100, 100, 50, 1.0, 0, 0, l.f, 2), 0.346, 5e-4);
    const std::string t = l.text();
    EXPECT_NE(t.find(" = 0.346  <  1  "), std::string::npos) << t;
    // pure shear: both ways give 0.307
    Listing s;
    EXPECT_NEAR(Buckle_Reduced_Stress_Check(&panel, 500, 1, 0, 0, 50, 1.0, 0, 0, s.f, 1), 0.307, 5e-4);
    const std::string st = s.text();
    EXPECT_NE(st.find("\xD6\xCE\\Ed\xCEr/\xD6\xCE\\Rd\xCEr = 0.307"), std::string::npos) << st;
    EXPECT_NE(st.find("\xD6\xCE\\Ed\xCEr/\xD6\xCE\\Rd\xCEr = 0.307", st.find("3\xCE/1/2")), std::string::npos) << st;
    // no stress at all
    EXPECT_EQ(Buckle_Reduced_Stress_Check(&panel, 500, 1, -10, -20, 0, 1.0, 0, 0, nullptr, 0), 0.0);
}

TEST(BucklePanels, UtilisationJustAboveOneIsShownAsOne) {
    // in pure compression the slenderness does not depend on sigma, so v grows linearly with it:
    // scale sigma to v = 1.0005, which is shown and returned as 1.000 "ok"
    const Plate_Record panel = plate(10, 500, 1000);
    const double v1 = Buckle_Reduced_Stress_Check(&panel, 500, 1, 100, 100, 0, 1.0, 0, 0, nullptr, 0);
    const double sigma = 100 * 1.0005 / v1;
    Listing l;
    EXPECT_EQ(Buckle_Reduced_Stress_Check(&panel, 500, 1, sigma, sigma, 0, 1.0, 0, 0, l.f, 1), 1.0);
    const std::string t = l.text();
    EXPECT_NE(t.find("\xCC\xCE\\Ed\xCEr/\xCC\xCE\\Rd\xCEr = 1.000  "), std::string::npos) << t;
    EXPECT_NE(t.find("Hok"), std::string::npos) << t;
    EXPECT_GT(Buckle_Reduced_Stress_Check(&panel, 500, 1, 100 * 1.002 / v1, 100 * 1.002 / v1, 0, 1.0, 0, 0,
                                          nullptr, 0),
              1.001);
}

TEST(BucklePanels, EffectiveWidths) {
    // two-sided plate 500 x 10 under 100/100: sigma_E 75.92, lambda_p 0.8797, rho 0.8525, b_c,eff 426.2
    const Plate_Record p = plate(10, 500, 0);
    double b_e1 = 0, b_t = -1;
    Listing l;
    EXPECT_NEAR(Buckle_Effective_Widths(&p, 1, 0, 1, 100, 100, 0, 1, &b_e1, &b_t, l.f, 1), 426.2, 0.05);
    EXPECT_NEAR(b_e1, 0.5 * 426.2, 0.05);
    EXPECT_EQ(b_t, 0.0);
    const std::string t = l.text();
    EXPECT_NE(t.find(" = 0.880\n"), std::string::npos) << t;
    EXPECT_NE(t.find("b\xCE\\c,eff\xCEr = \xCB\xCE/.\xCErb = 426.2 mm  (b\xCE\\e1\xCEr = 213.1 mm"), std::string::npos) << t;
    // pure bending: b_c,eff = rho b / 2, b_e1 = 0.4 b_c,eff, b_t,eff = b / 2
    const double rho = Buckle_Reduction_Rho(1, nullptr, 0, std::sqrt(235 / (23.92 * 75.9224)), -1);
    const double b_c = Buckle_Effective_Widths(&p, 1, 0, 1, 100, -100, 0, 1, &b_e1, &b_t, nullptr, 0);
    EXPECT_NEAR(b_c, rho * 250, 0.01);
    EXPECT_NEAR(b_e1, 0.4 * b_c, 1e-9);
    EXPECT_DOUBLE_EQ(b_t, 250);
    // a tension plate keeps its width
    EXPECT_DOUBLE_EQ(Buckle_Effective_Widths(&p, 1, 0, 1, -50, -10, 0, 1, &b_e1, &b_t, nullptr, 0), 500);
    EXPECT_EQ(b_t, 0.0);
}

TEST(BucklePanels, ColumnLikeInteraction) {
    // a 500 x 10 plate of length 300 buckles between plate and column behaviour (1 < r < 2)
    const Plate_Record p = plate(10, 500, 300);
    const double plate_like = Buckle_Effective_Widths(&p, 1, 0, 1, 100, 100, 0, 1, nullptr, nullptr, nullptr, 0);
    Listing l;
    const double mixed = Buckle_Effective_Widths(&p, 1, 0, 1, 100, 100, 1, 1, nullptr, nullptr, l.f, 2);
    EXPECT_LT(mixed, plate_like);
    EXPECT_GT(mixed, 0.0);
    const std::string t = l.text();
    // the reduced (class 4) plate shows beta_A,c in its slenderness: value and formula agree
    EXPECT_NE(t.find("(A\xCE\\eff\xCEr/A\xCE\\p\xCEr)\xCE/1/2\xCEr"), std::string::npos) << t;
    EXPECT_NE(t.find("endg\x81ltiger Abminderungsfaktor"), std::string::npos) << t;
}

TEST(BucklePanels, ShearLagByTheAnnexMethod) {
    // kappa = b / L_e = 0.1: beta_1 0.9399, method 3 beta_ult = max(beta^kappa, beta) = 0.9938
    const Plate_Record p = plate(10, 100, 0);
    Nad_EC3_Block *block = Nad_Get_EC3_Block();
    const int kept = block->ec3_8.shear_lag_note;
    block->ec3_8.shear_lag_note = 3;
    EXPECT_NEAR(Buckle_Effective_Widths(&p, 1, 1000, 1, -1, -1, 0, 1, nullptr, nullptr, nullptr, 0), 99.38, 0.005);
    // method 2 with the full width: alpha_0* = 1, beta_ult = beta_1
    block->ec3_8.shear_lag_note = 2;
    EXPECT_NEAR(Buckle_Effective_Widths(&p, 1, 1000, 1, -1, -1, 0, 1, nullptr, nullptr, nullptr, 0),
                100 * Buckle_Shear_Lag_Beta(1, nullptr, 1, 100, 10, 1000), 1e-9);
    // an unknown note falls back to method 3 with a purple note, never a width of 0
    block->ec3_8.shear_lag_note = 5;
    Listing l;
    EXPECT_NEAR(Buckle_Effective_Widths(&p, 1, 1000, 1, -1, -1, 0, 1, nullptr, nullptr, l.f, 1), 99.38, 0.005);
    block->ec3_8.shear_lag_note = kept;
    EXPECT_NE(l.text().find("Verfahren 5 f\x81r die Schubverzerrung unbekannt"), std::string::npos) << l.text();
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
