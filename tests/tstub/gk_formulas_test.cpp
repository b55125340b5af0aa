// Shared component formulas: omega by its beta ranges, rho at its limit, shear area with web
// plates, the web-plate size rule, bolt rows against stiffeners, minimum length, names, ranges.
#include "gk_formulas.h"

#include "olist_listing.h"
#include "olist_para.h"
#include "plat_headless.h"
#include "rec_version.h"

#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace {
namespace hl = plat::headless;

using test_support::Listing;

TEST(GkFormulas, OmegaOverTheRangesOfBeta) {
    // r = b_eff t_w / A_v = 200 x 10 / 4000 = 0.5: omega_1 = 1/sqrt(1.325), omega_2 = 1/sqrt(2.3)
    const double w1 = 1 / std::sqrt(1 + 1.3 * 0.25), w2 = 1 / std::sqrt(1 + 5.2 * 0.25);
    struct {
        double beta, omega;
    } cases[] = {
        {-0.5, -1}, {0.0, 1}, {0.5, 1}, {0.75, w1 + 0.5 * (1 - w1)}, {0.9995, w1}, {1.0, w1},
        {1.5, w1 + 0.5 * (w2 - w1)}, {2.0, w2}, {2.5, -1},
    };
    for (auto &c : cases)
        EXPECT_NEAR(Gk_Shear_Reduction_Omega(200, 10, 4000, c.beta, nullptr, 0), c.omega, 1e-12) << c.beta;
    Listing l;
    Gk_Shear_Reduction_Omega(200, 10, 4000, 2.5, l.f, 2);
    const std::string t = l.text();
    EXPECT_NE(t.find("Abminderungsbeiwert f\x81r die Interaktion mit Schubbeanspruchung\n"), std::string::npos);
    EXPECT_EQ(t.find("\xD0 ="), std::string::npos);  // only the heading
}

TEST(GkFormulas, OmegaAndRhoOfTheWorkedColumnWeb) {
    // b_eff 200, t_w 10, A_v 3000: omega_1 0.7961, omega_2 0.5496 and the values between
    struct {
        double beta, omega;
    } cases[] = {{0.5, 1}, {0.75, 0.8981}, {0.9995, 0.7961}, {1.5, 0.6728}, {2.0, 0.5496}, {2.5, -1}};
    for (auto &c : cases)
        EXPECT_NEAR(Gk_Shear_Reduction_Omega(200, 10, 3000, c.beta, nullptr, 0), c.omega, 5e-5) << c.beta;
    // b_eff,c 200, d_w 200, t_w 8, S235: lambda_p 0.7794, rho 0.9538
    Listing l;
    EXPECT_NEAR(Gk_Web_Buckling_Rho(200, 200, 210000, 8, 235, l.f, 1), 0.9538, 5e-5);
    EXPECT_NE(l.text().find(" = 0.779\n"), std::string::npos);
    EXPECT_NE(l.text().find(" = 0.954  f\x81r"), std::string::npos);
    EXPECT_EQ(Gk_Factor_In_Range(2.498), 1);
    EXPECT_EQ(Gk_Factor_In_Range(2.499), 0);
    EXPECT_EQ(std::string(Gk_Component_Name(1, 0)), "St\x81tzenstegfeld mit Schubbeanspruchung");
}

TEST(GkFormulas, OmegaAndRhoWithoutStiffnessAreNotComputable) {
    // a shear area of 0 or a web with E t_w^2 = 0 gives 0 and the calculation-error line, no NaN
    for (double beta : {0.3, 1.0, 1.5}) {
        Listing l;
        EXPECT_EQ(Gk_Shear_Reduction_Omega(200, 10, 0, beta, l.f, 2), 0.0) << beta;
        EXPECT_NE(l.text().find("Fehler bei der Berechnung des Abminderungsbeiwerts"), std::string::npos);
        EXPECT_EQ(l.text().find("\xD0 ="), std::string::npos);
    }
    EXPECT_EQ(Gk_Shear_Reduction_Omega(200, 10, 0, 2.5, nullptr, 0), -1.0);  // beta out of range stays -1
    for (double E : {0.0, 210000.0}) {
        Listing l;
        EXPECT_EQ(Gk_Web_Buckling_Rho(200, 200, E, E > 0 ? 0 : 8, 235, l.f, 2), 0.0) << E;
        EXPECT_NE(l.text().find("Fehler bei der Berechnung des Abminderungsbeiwerts f\x81r Stegbeulen"),
                  std::string::npos);
    }
    EXPECT_EQ(Gk_Web_Buckling_Rho(200, 200, 0, 8, 235, nullptr, 0), 0.0);
}

TEST(GkFormulas, RhoAndWebPlateShearArea) {
    // lambda_p = 0.932 sqrt(b d f_y / (E t^2)); pick d so that lambda_p hits the two test values
    auto d_for = [](double lambda) { return std::pow(lambda / 0.932, 2) * 210000.0 * 100 / (100 * 235); };
    EXPECT_DOUBLE_EQ(Gk_Web_Buckling_Rho(100, d_for(0.7205), 210000, 10, 235, nullptr, 0), 1.0);
    EXPECT_NEAR(Gk_Web_Buckling_Rho(100, d_for(0.75), 210000, 10, 235, nullptr, 0), 0.55 / 0.5625, 1e-9);
    // a plate of 1.5 t_wc counts with t_wc; a second plate adds nothing
    EXPECT_DOUBLE_EQ(Gk_Web_Plate_Shear_Area(2000, 1, 150, 12, 0, 8, 0, nullptr, 0), 2000 + 150 * 8);
    EXPECT_DOUBLE_EQ(Gk_Web_Plate_Shear_Area(2000, 2, 150, 12, 0, 8, 0, nullptr, 0), 2000 + 150 * 8);
    EXPECT_DOUBLE_EQ(Gk_Web_Plate_Shear_Area(2000, 0, 150, 12, 0, 8, 0, nullptr, 0), 2000);
    Listing l;
    Gk_Web_Plate_Shear_Area(2000, 1, 150, 12, 0, 8, 0, l.f, 2);
    EXPECT_NE(l.text().find("t\xCE\\s\xCEr = t\xCE\\wc\xCEr = 8.0 mm"), std::string::npos);
}

TEST(GkFormulas, WebPlateWiderThanTheWebIsUnusable) {
    Plate_Record p{};
    Mat_Init(&p.mat);
    p.mat.fy = 235;
    p.mat.fu = 360;
    p.t = 8;
    p.b = 200;
    Material_Record col;
    Mat_Init(&col);
    col.fy = 235;
    col.fu = 360;
    Rec_EC3_1_8_Hint_Pending = 0;
    EXPECT_EQ(Gk_Check_Web_Plate_Size(&p, 0, 8, 196, 244, &col, 1, nullptr, 0), 0);
    p.b = 244.06;
    EXPECT_EQ(Gk_Check_Web_Plate_Size(&p, 0, 8, 196, 244, &col, 1, nullptr, 0), 1);
    Listing l;
    EXPECT_EQ(Gk_Check_Web_Plate_Size(&p, 0, 8, 196, 244, &col, 0, l.f, 0), 1);
    EXPECT_NE(l.text().find("Abmessungen des Stegblechs \x81" "berpr\x81" "fen"), std::string::npos);
    // thinner plate than the web breaks an EC 3 condition
    p.b = 200;
    p.t = 6;
    Rec_EC3_1_8_Hint_Pending = 0;
    EXPECT_EQ(Gk_Check_Web_Plate_Size(&p, 0, 8, 196, 244, &col, 1, nullptr, 0), 0);
    EXPECT_EQ(Rec_EC3_1_8_Hint_Pending, 1);
    Rec_EC3_1_8_Hint_Pending = 0;
}

TEST(GkFormulas, BoltRowsAgainstStiffeners) {
    hl::begin_test(2);
    Rec_Quiet_Mode = 0;
    const double t[2] = {10, 10}, a[2] = {0, 0};
    const double d_p = 37;  // u = 5 + 18.5 = 23.5 around each stiffener
    struct {
        int n;
        double p1, first, offset;
        int expected;
    } cases[] = {
        {0, 0, 0, 50, 0},
        {2, 100, 0, 50, 0},      // row 1 at 0 above the zone 26.5..73.5, row 2 at 100 below it
        {2, 100, 0, 23.5, 1},    // row 1 exactly on the closed edge of the first zone
        {2, 20, 0, 80, 1},       // two rows above the first stiffener
        {3, 100, 0, 50, 1},      // row 3 at 200 inside the second zone (s_2 = 50 + 160)
    };
    const double spacing[1] = {160};
    for (auto &c : cases) {
        const double p[2] = {c.p1, c.p1};
        EXPECT_EQ(Gk_Check_Rows_At_Stiffeners(c.n, p, c.first, 2, spacing, c.offset, t, a, d_p, nullptr, 0), c.expected)
            << c.n << " " << c.offset;
    }
    hl::queue_ok();
    const double p[2] = {20, 20};
    EXPECT_EQ(Gk_Check_Rows_At_Stiffeners(2, p, 0, 2, spacing, 80, t, a, d_p, nullptr, 1), 1);
    ASSERT_EQ(hl::boxes().size(), 1u);
    EXPECT_EQ(hl::boxes()[0].lines.at(0), "Es befinden sich mehr als eine Schraubenreihe oberhalb der Steife (des Flanschs) !");
    hl::clear_log();
    Rec_Quiet_Mode = 1;
    EXPECT_EQ(Gk_Check_Rows_At_Stiffeners(2, p, 0, 2, spacing, 80, t, a, d_p, nullptr, 1), 1);
    EXPECT_TRUE(hl::boxes().empty());
    Rec_Quiet_Mode = 0;
    hl::end_test();
}

TEST(GkFormulas, EffectiveRowCountStopsAtTheLastStiffener) {
    // rows at 0, 100, 200, 300; one stiffener at 250 with t 10, weld 5, d_p 30: limit 250 - 5 - 15 - 5
    const double p[3] = {100, 100, 100}, t[1] = {10}, a[1] = {5};
    int n = 4;
    EXPECT_EQ(Gk_Effective_Row_Count(&n, p, 0, 1, nullptr, 250, t, a, 30), 3);
    EXPECT_EQ(n, 3);
    n = 1;
    EXPECT_EQ(Gk_Effective_Row_Count(&n, p, 0, 1, nullptr, 250, t, a, 30), 1);
}

TEST(GkFormulas, MinimumLengthNamesAndSmallHelpers) {
    Plate_Record st{};
    // l_min = 0.5 F / (t tau) + r with tau = 235 / sqrt3: F = 100 kN, t = 10 -> 36.85 mm
    const double lmin = 0.5 * 100000 / (10 * 235 / std::sqrt(3.0));
    double out = 0;
    st.l = lmin + 0.0005;
    EXPECT_EQ(Gk_Min_Length(1, &st, 0, 10, 100000, 235, 1.0, "st", &out, nullptr, 0), 0);
    EXPECT_DOUBLE_EQ(out, st.l);
    st.l = lmin - 0.01;
    EXPECT_EQ(Gk_Min_Length(1, &st, 0, 10, 100000, 235, 1.0, "st", &out, nullptr, 0), 1);
    EXPECT_EQ(Gk_Min_Length(1, &st, 0, 0, 100000, 235, 1.0, "st", &out, nullptr, 0), 1);

    EXPECT_EQ(std::string(Gk_Component_Name(13, 0)), "Grundkomponente 13");
    EXPECT_EQ(std::string(Gk_Component_Name(1, 1)), "St\x81tzenstegfeld mit Schub");
    EXPECT_EQ(std::string(Gk_Component_Name(19, 0)), "Schwei\xE1naht");

    const double cases[][2] = {{0.001, 0}, {0.0011, 1}, {2.0, 1}, {2.499, 0}, {2.5, 0}};
    for (auto &c : cases) EXPECT_EQ(Gk_Factor_In_Range(c[0]), int(c[1])) << c[0];
    double x[4];
    const double sp[3] = {85, 90, 95};
    Gk_Cumulative_Positions(4, x, 70, sp);
    EXPECT_DOUBLE_EQ(x[3], 70 + 85 + 90 + 95);
}
} // namespace

}  // namespace BRACKET_TEST_FILE_ID
