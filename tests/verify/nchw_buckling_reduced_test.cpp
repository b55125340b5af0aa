// Web buckling by reduced stresses: no buckling risk under tension, which stresses reach the plate
// check by the class and shear-buckling flags, and the web plates that thicken the web for the
// check only.
#include "nchw_buckling_reduced.h"

#include "gk7_8_fixtures.h"
#include "olist_listing.h"
#include "plat_cp850.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace {

constexpr double kN = 1e3, kNm = 1e6;

// A slender rolled web: 600 x 6 with flanges 200 x 12, S235, a panel 600 long.
Profile_Record web() { return gk78_test::rolled_i(600, 6, 200, 12, 15); }

double check(Profile_Record &p, int K, int S, double N, double M, double V, int n_s = 0, double t_s = 0,
             FILE *list = nullptr, int level = 0) {
    double u = 0.7;
    EXPECT_EQ(Nchw_Buckling_Reduced_Stress(&p, n_s, K, t_s, 600, N, M, V, 1.0, 1.1, S, &u, list, level), 0);
    return u;
}

}  // namespace

TEST(NchwBucklingReduced, TensionWithoutShearHasNoBucklingRisk) {
    Profile_Record p = web();
    test_support::Listing l;
    EXPECT_EQ(check(p, 1, 1, -500 * kN, 0, 0, 0, 0, l.f, 1), 0.0);
    const std::string text = plat::cp850_to_utf8(l.lines());
    EXPECT_NE(text.find("Í = 0.0 N/mm²  ê  keine Beulgefahr"), std::string::npos) << text;
}

TEST(NchwBucklingReduced, FlagsSelectTheStresses) {
    Profile_Record p = web();
    const double shear_only = check(p, 1, 1, 0, 0, 250 * kN);
    const double bending_only = check(p, 1, 1, 0, 300 * kNm, 0);
    const double both = check(p, 1, 1, 0, 300 * kNm, 250 * kN);
    ASSERT_GT(shear_only, 0.05);
    ASSERT_GT(bending_only, 0.05);
    EXPECT_NE(both, shear_only);
    EXPECT_NE(both, bending_only);
    // The class within the method's limit: only the shear enters.
    EXPECT_DOUBLE_EQ(check(p, 0, 1, 0, 300 * kNm, 250 * kN), shear_only);
    // No shear buckling: only the normal stresses enter.
    EXPECT_DOUBLE_EQ(check(p, 1, 0, 0, 300 * kNm, 250 * kN), bending_only);
}

TEST(NchwBucklingReduced, WebPlatesThickenTheWebForTheCheckOnly) {
    Profile_Record p = web();
    const Profile_Record before = p;
    test_support::Listing l;
    const double plated = check(p, 1, 1, 0, 300 * kNm, 250 * kN, 2, 0, l.f, 2);
    const std::string text = plat::cp850_to_utf8(l.lines());
    EXPECT_NE(text.find("Anordnung von 2 Stegblech(en): Vergrößerung der Stegdicke auf t╬\\w╬r = 12.0 mm"),
              std::string::npos)
        << text;
    EXPECT_EQ(std::memcmp(&p, &before, sizeof p), 0);
    // Two plates of the web's own thickness are one web of double thickness.
    Profile_Record thick = gk78_test::rolled_i(600, 12, 200, 12, 15);
    EXPECT_NEAR(plated, check(thick, 1, 1, 0, 300 * kNm, 250 * kN), 1e-9);
    EXPECT_LT(plated, check(p, 1, 1, 0, 300 * kNm, 250 * kN));
}

}  // namespace BRACKET_TEST_FILE_ID
