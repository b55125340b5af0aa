// Plate buckling factors: k_sigma of internal and outstand elements, rho, k_tau and tau_cr with the
// unstiffened web, chi_w over its three ranges, the shear lag factors and the derivation lines.
#include "buckle_factors.h"

#include "olist_listing.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace {

using test_support::Listing;

// The list holds the expected lines as one piece.
#define EXPECT_PRINTS(listing, lines)                                                                        \
    do {                                                                                                     \
        const std::string all = (listing).text();                                                            \
        EXPECT_NE(all.find(lines), std::string::npos) << all;                                                \
    } while (0)

// Steel plate in N and mm, with the thickness first. The length a goes into p.l, and a = 0 stands
// for a web without transverse stiffeners in the shear tests. Fields not set here stay zero.
Plate_Record panel(double t, double b, double a) {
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

TEST(BuckleFactors, KSigmaOfInternalAndOutstandElements) {
    // sigma_E of a 500 x 10 plate: 0.8224670334 E t^2 / ((1 - nu^2) b^2) = 75.92 N/mm^2
    const Plate_Record p = panel(10, 500, 0);
    const double sigma_E = Buckle_Euler_Stress(210000, 0.3, 10, 500);
    EXPECT_NEAR(sigma_E, 75.92, 0.005);
    // For outstands sigma_a belongs to the supported edge and sigma_b to the free one, so swapping
    // them changes k even at the same psi. psi is the smaller stress over the larger, whichever
    // edge carries it: -250 and 100 give -2.5, and k = 5.98 (1 + 2.5)^2 = 73.255. At psi -4 the
    // expected k is again that of psi -1.
    struct {
        int two_sided;
        double sigma_a, sigma_b, psi, k;
    } cases[] = {
        {1, 100, 100, 1, 4.00},       {1, 100, 0, 0, 7.81},       {1, 100, -100, -1, 23.92},
        {1, -250, 100, -2.5, 73.255},  {1, 100, -400, -4, 23.92},  // not 95.68 below psi -3
        // outstand, larger stress at the supported edge (and equal stresses)
        {0, 100, 100, 1, 0.431},      {0, 100, 0, 0, 1.70},       {0, 100, -100, -1, 23.8},
        // outstand, larger stress at the free edge: 0.57 - 0.21 psi + 0.07 psi^2
        {0, 50, 100, 0.5, 0.4825},    {0, -50, 100, -0.5, 0.6925}, {0, -300, 100, -3, 1.83},
    };
    for (auto &c : cases) {
        // The start value lies outside the expected results, so a call that never writes psi fails
        // the check below.
        double psi = 99;
        const double s = Buckle_Critical_Stress(&p, c.two_sided, &psi, c.sigma_a, c.sigma_b, nullptr, 0);
        EXPECT_NEAR(psi, c.psi, 1e-12) << c.sigma_a << " " << c.sigma_b;
        // Dividing by sigma_E takes the plate's size and material out, leaving k alone to compare.
        EXPECT_NEAR(s / sigma_E, c.k, 5e-4) << c.two_sided << " psi " << c.psi;
    }
}

TEST(BuckleFactors, ReductionFactorRho) {
    // At lambda_p 1 and psi 1 an internal element gives (1 - 0.055 * 4) / 1 = 0.780 and an
    // outstand (1 - 0.188) / 1 = 0.812. The values 0.673 and 0.748 lie at the limits of the two
    // formulas, where rho has just reached its cap of 1.
    struct {
        int two_sided;
        double lambda_p, psi, rho;
    } cases[] = {
        {1, 1.0, 1, 0.780}, {1, 1.0, -1, 0.890}, {1, 0.673, 1, 1.0}, {1, 0.3, 1, 1.0},
        {0, 1.0, 1, 0.812}, {0, 0.748, 1, 1.0},
    };
    for (auto &c : cases)
        EXPECT_NEAR(Buckle_Reduction_Rho(c.two_sided, nullptr, 0, c.lambda_p, c.psi), c.rho, 5e-4)
            << c.two_sided << " " << c.lambda_p;
    // outstand c/t 20 in S235 at psi 0.5 with the larger stress at the free edge: lambda_p 1.0138, rho 0.8035
    const double k = Buckle_K_Sigma(0, 1, 0.5);
    // k is 0.4825, as in the table of the test above, so lambda_p = 20 / (28.4 * 0.6946) = 1.0138
    // and rho = (1.0138 - 0.188) / 1.0138^2 = 0.8035. No yield strength factor appears because it
    // is 1 for S235.
    const double lambda_p = 20 / (28.4 * std::sqrt(k));
    EXPECT_NEAR(lambda_p, 1.0138, 5e-5);
    EXPECT_NEAR(Buckle_Reduction_Rho(0, nullptr, 0, lambda_p, 0.5), 0.8035, 5e-5);

    Listing l;
    Buckle_Reduction_Rho(1, l.f, 1, 1.0, 1);
    // The match covers the control bytes and the line end too, so a change in markup or rounding
    // fails as well as a wrong number. The limit comes from psi = 1: 0.5 + sqrt(0.085 - 0.055) =
    // 0.673.
    EXPECT_PRINTS(l, "Abminderungsfaktor f\x81r \xC5\xCE\\p\xCEr > 0.5 + (0.085-0.055\xCE/.\xCEr\xB8)\xCE/1/2\xCEr"
                        " = 0.673:  \xCB = (\xC5\xCE\\p\xCEr-0.055\xCE/.\xCEr(3+\xB8))/\xC5\xCE\\p\xCEr\xFD = 0.780 \xF3 1\n");
}

TEST(BuckleFactors, ShearBucklingCoefficientAndCriticalStress) {
    // Pairs of a/b and k_tau. The formula changes at a/b = 1: ratio 2 gives 5.34 + 4/4 = 6.34,
    // ratio 0.5 gives 4 + 5.34/0.25 = 25.36. Ratio 0 means no stiffeners and must not be divided
    // by.
    const double cases[][2] = {{2, 6.34}, {1, 9.34}, {0.5, 25.36}, {0, 5.34}};
    for (auto &c : cases) EXPECT_NEAR(Buckle_K_Tau(c[0] * 500, 500), c[1], 5e-3) << c[0];
    // web 500 x 6 in S235 with stiffeners at 1000: tau_cr 173.28, lambda_w 0.8851, chi_w 0.9378
    const Plate_Record web = panel(6, 500, 1000);
    // sigma_E of this web is 27.33 N/mm^2, and 6.34 * 27.33 = 173.28. From it lambda_w = 0.76
    // sqrt(235 / 173.28) = 0.8851 and chi_w = 0.83 / 0.8851 = 0.9378.
    EXPECT_NEAR(Buckle_Shear_Critical_Stress(&web, nullptr, 0), 173.28, 0.005);
    EXPECT_NEAR(Buckle_Shear_Slenderness_Chi_W(&web, 1, nullptr, 1, 0), 0.9378, 5e-5);
    // no transverse stiffeners (a = 0): k_tau 5.34, tau_cr 145.95, lambda_w 0.9644, chi_w 0.8607 (not eta)
    const Plate_Record bare = panel(6, 500, 0);
    EXPECT_NEAR(Buckle_Shear_Critical_Stress(&bare, nullptr, 0), 145.95, 0.005);
    EXPECT_NEAR(Buckle_Shear_Slenderness_Chi_W(&bare, 1, nullptr, 1, 0), 0.8607, 5e-5);
    // A fourth argument this close to zero has to give exactly 0, where 1 gave 0.9378 for the same
    // web.
    EXPECT_EQ(Buckle_Shear_Slenderness_Chi_W(&web, 1, nullptr, 0.0005, 0), 0.0);  // guard
    // a web of depth 0 is not computable: 0 and the error line, no infinity
    const Plate_Record flat = panel(6, 0, 1000);
    Listing l;
    EXPECT_EQ(Buckle_Shear_Critical_Stress(&flat, l.f, 2), 0.0);
    EXPECT_NE(l.text().find("Fehler bei der Berechnung der kritischen Schubbeulspannung"), std::string::npos);
    // The zero critical stress must not reach the slenderness as a divisor, so chi_w is 0 as well.
    EXPECT_EQ(Buckle_Shear_Slenderness_Chi_W(&flat, 1, nullptr, 1, 0), 0.0);
    // Left unset because only the returned stress is checked for the plate without depth.
    double psi;
    EXPECT_EQ(Buckle_Critical_Stress(&flat, 1, &psi, 100, 100, nullptr, 0), 0.0);
}

TEST(BuckleFactors, ChiWOverItsRanges) {
    // The table below holds for eta = 1.2 only, so another value stops the test here instead of
    // failing row by row.
    ASSERT_NEAR(Buckle_Eta(), 1.2, 1e-12);
    struct {
        double lambda_w, rigid, non_rigid;
    } cases[] = {{0.69, 1.2, 1.2}, {0.70, 0.83 / 0.70, 0.83 / 0.70}, {1.079, 0.769, 0.769}, {1.5, 0.623, 0.553}};
    for (auto &c : cases) {
        EXPECT_NEAR(Buckle_Shear_Reduction_Chi_W(1, nullptr, 0, c.lambda_w), c.rigid, 5e-4) << c.lambda_w;
        EXPECT_NEAR(Buckle_Shear_Reduction_Chi_W(0, nullptr, 0, c.lambda_w), c.non_rigid, 5e-4) << c.lambda_w;
    }
    Listing l;
    Buckle_Shear_Reduction_Chi_W(1, l.f, 1, 0.69);
    EXPECT_PRINTS(l, "Abminderungsfaktor f\x81r \xC5\xCE\\w\xCEr < 0.83/\xC1 = 0.692:  \xBC\xCE\\w\xCEr = 1.200 = \xC1\n");
}

TEST(BuckleFactors, ShearLagFactors) {
    struct {
        double kappa, beta_1;
    } cases[] = {{0.01, 1.0}, {0.07, 0.9696}, {0.700, 0.2418}, {0.702, 0.2414}};
    for (auto &c : cases) {
        double kappa = 0;
        // With a factor of 1 and a length of 1000, a width of kappa * 1000 makes the function
        // arrive at the kappa of the row.
        EXPECT_NEAR(Buckle_Shear_Lag_Beta(1, &kappa, 1, c.kappa * 1000, 10, 1000), c.beta_1, 5e-5) << c.kappa;
        EXPECT_NEAR(kappa, c.kappa, 1e-12);
        // The kappa output is optional, and leaving it out must not change the result by a single
        // bit.
        EXPECT_EQ(Buckle_Shear_Lag_Beta(1, nullptr, 1, c.kappa * 1000, 10, 1000),
                  Buckle_Shear_Lag_Beta(1, &kappa, 1, c.kappa * 1000, 10, 1000));
    }
    // hogging at kappa 0.702: 1 / (8.6 kappa); end support at kappa 0.1: (0.55 + 0.25) beta_1
    EXPECT_NEAR(Buckle_Shear_Lag_Beta(2, nullptr, 1, 702, 10, 1000), 1 / (8.6 * 0.702), 1e-12);
    EXPECT_NEAR(Buckle_Shear_Lag_Beta(0, nullptr, 1, 100, 10, 1000), 0.8 / 1.064, 1e-12);
    // A length of 0 would divide by zero in kappa, and 7 is none of the moment regions 0, 1 and 2
    // used above; both return 0.
    EXPECT_EQ(Buckle_Shear_Lag_Beta(1, nullptr, 1, 100, 10, 0), 0.0);
    EXPECT_EQ(Buckle_Shear_Lag_Beta(7, nullptr, 1, 100, 10, 1000), 0.0);
}

TEST(BuckleFactors, DerivationLinesByLevel) {
    const Plate_Record p = panel(10, 500, 0);
    double psi;
    // The same plate is written once per level. Level 1 must hold the result lines with 4.00 *
    // 75.92 = 303.7, and level 2 the line deriving sigma_E; that level 1 omits this line is not
    // checked.
    Listing one, two;
    Buckle_Critical_Stress(&p, 1, &psi, 100, 100, one.f, 1);
    Buckle_Critical_Stress(&p, 1, &psi, 100, 100, two.f, 2);
    EXPECT_PRINTS(one, "zweiseitig gest\x81tztes Blechfeld: Spannungsverh\x84ltnis \xB8 = \xCC\xCE\\2\xCEr/\xCC\xCE\\1\xCEr"
                          " = 1.000  \x88  Beulwert k\xCE\\\xCC\xCEr = 4.00\n "
                          "kritische Beulspannung \xCC\xCE\\cr,p\xCEr = k\xCE\\\xCC\xCEr\xCE/.\xCEr\xCC\xCE\\E\xCEr = 303.7 N/mm\xFD"
                          ",   \xCC\xCE\\E\xCEr = 75.9 N/mm\xFD\n");
    EXPECT_NE(two.text().find("  mit \xCC\xCE\\E\xCEr = (\xC9\xFD\xCE/.\xCEr" "E\xCE/.\xCErt\xFD)/(12\xCE/.\xCEr(1-\xC7\xCE/2\xCEr)"
                              "\xCE/.\xCEr" "b\xFD) = 75.9 N/mm\xFD\n"),
              std::string::npos);
    Listing shear;
    const Plate_Record web = panel(6, 500, 1000);
    Buckle_Shear_Critical_Stress(&web, shear.f, 2);
    // The coefficient line names the branch taken: 1000 / 500 = 2 is above 1, hence 5.34 + 4/2^2 =
    // 6.34.
    EXPECT_NE(shear.text().find("Schubbeulwert f\x81r a/h\xCE\\w\xCEr = 2.00 > 1:  k\xCE\\\xD6\xCEr = 5.34 + 4/(a/h\xCE\\w\xCEr)\xFD"
                                " = 6.34,  a = 1000.0 mm,  h\xCE\\w\xCEr = 500.0 mm\n"),
              std::string::npos);
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
