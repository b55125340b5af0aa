// The plastic stress check of member sections to EN 1993-1-1 6.2: admissibility, axial force
// with bending, shear with bending, biaxial bending of a tube, warping torsion, torsion without a
// torsion modulus, and the zero-force skip.
#include "stress_checks.h"

#include "olist_listing.h"
#include "plat_cp850.h"
#include "qclass_test_util.h"
#include "rec_version.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace {

using qclass_test::section;

struct Outcome {
    int result = -1;
    double U = -1, U_R = -1, U_ct = -1;
    std::string text;
};

// N, M_y, M_z, V_y, V_z, T_t, T_w, B in N, Nmm, Nmm2
Outcome check(const Profile_Record &p, std::initializer_list<double> forces, int level = 2, bool with_ct = false) {
    double f[8] = {};
    int i = 0;
    for (double v : forces) f[i++] = v;
    Outcome r;
    test_support::Listing list;
    r.result = Stress_Plastic_Check(&p, 1.0, 0, 0, 1, f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], &r.U, &r.U_R,
                                    with_ct ? &r.U_ct : nullptr, list.f, level);
    r.text = list.text();
    return r;
}

bool has(const std::string &text, const char *part) { return text.find(part) != std::string::npos; }

Profile_Record built(Profile_Record p) {
    EXPECT_EQ(Profile_Build(&p, nullptr, 0, ""), 0);
    return p;
}

const Profile_Record kFlat = built(section(1, 100, 30, 0, 0));

TEST(StressPlasticCheck, FlatBarUnderAxialForceAndBending) {
    // N_pl 705 kN, n 0.426, f_N 1 - n^2 = 0.819, M_N,y,Rd 0.819 * 17.625 = 14.43 kNm, U 10/14.43
    const Outcome r = check(kFlat, {300e3, 10e6});
    EXPECT_EQ(r.result, 0);
    EXPECT_NEAR(r.U, 10 / (17.625 * (1 - std::pow(300 / 705.0, 2))), 1e-9);
    EXPECT_NEAR(r.U, 0.693, 0.0005);
    EXPECT_EQ(r.U_R, r.U);
    EXPECT_TRUE(has(r.text, "f╬\\N,y╬r = 1-n² = 0.819  <  1"_cp)) << r.text;
    EXPECT_TRUE(has(r.text, ",  n = |N╬\\Ed╬r|/N╬\\pl,Rd╬r = 0.426"_cp));
    EXPECT_TRUE(has(r.text, "M╬\\N,y,Rd╬r = M╬\\pl,y,Rd╬r╬/.╬rf╬\\N,y╬r = 14.43 kNm"_cp));
    EXPECT_TRUE(has(r.text, "|M╬\\y,Ed╬r|/M╬\\N,y,Rd╬r = 0.693  <  1  "_cp));
}

TEST(StressPlasticCheck, FlatBarUnderShearAndBending) {
    ASSERT_NEAR(kFlat.A_vz, 3000, 1e-9);
    // V_pl,z,Rd 3000 * 235 / sqrt 3 = 407.03 kN: U_V 0.737; rho_z (300/203.5 - 1)^2 = 0.225;
    // M_V,y,Rd (1 - rho_z) 17.625 = 13.66 kNm
    const Outcome r = check(kFlat, {0, 10e6, 0, 0, 300e3});
    EXPECT_NEAR(r.U, 300 / 407.032, 1e-5);
    EXPECT_TRUE(has(r.text, "|V╬\\z,Ed╬r|/V╬\\z,Rd╬r = 0.737"_cp)) << r.text;
    EXPECT_TRUE(has(r.text, "- 1)² = 0.225"_cp)) << r.text;
    EXPECT_TRUE(has(r.text, "M╬\\V,y,Rd╬r = W╬\\V,y╬r╬/.╬rf╬\\y╬r/└╬\\M0╬r = 13.66 kNm"_cp)) << r.text;
    EXPECT_TRUE(has(r.text, "|M╬\\y,Ed╬r|/M╬\\V,y,Rd╬r = 0.732"_cp));
    // exactly half the shear resistance: no reduction
    const double half = 0.5 * 3000 * 235 * 0.5773502691896258;
    const Outcome h = check(kFlat, {0, 10e6, 0, 0, half});
    EXPECT_TRUE(has(h.text, ":  ╦╬\\z╬r = 0  (keine Abminderung)"_cp)) << h.text;
    EXPECT_NEAR(h.U, 10 / 17.625, 1e-9);
}

TEST(StressPlasticCheck, Admissibility) {
    struct Case {
        const char *what;
        Profile_Record p;
        int result;
        const char *text;
    };
    Profile_Record imported = section(4, 300, 8, 200, 15, 200, 15);
    imported.origin = PROFILE_ORIGIN_IMPORTED;
    const Case cases[] = {
        {"flanges 200 and 230", built(section(13, 300, 8, 200, 15, 230, 15)), 2,
         "I-Profil mit ungleichen Flanschen: Berechnung nach EC 3-1-1, 6.2 nicht möglich "},
        {"flanges 200 and 220", built(section(13, 300, 8, 200, 15, 220, 15)), 0, "plastischer Spannungsnachweis"},
        {"round bar", built(section(2, 50, 0, 0, 0)), 2, "Berechnung nach EC 3-1-1, 6.2 für dieses Profil nicht möglich "},
        {"angle", built(section(3, 100, 10, 100, 10)), 2, "für dieses Profil nicht möglich "},
        {"imported", imported, 2, "QV-SECT-Profil: Berechnung nicht möglich "},
    };
    for (const Case &c : cases) {
        const Outcome r = check(c.p, {100e3, 5e6});
        EXPECT_EQ(r.result, c.result) << c.what;
        std::string want = c.text;
        EXPECT_TRUE(has(r.text, plat::utf8_to_cp850(want).c_str())) << c.what << ": " << r.text;
        if (c.result == 2) {
            EXPECT_EQ(r.U, 0) << c.what;
            EXPECT_TRUE(has(r.text, Rec_Verdict_Red_Marks())) << c.what;
        }
    }
}

TEST(StressPlasticCheck, CircularHollowSectionCombinesTheMoments) {
    Profile_Record tube = section(9, 200, 10, 0, 0);
    QClass_Set_Plastic_Moduli(1);
    EXPECT_EQ(Profile_Build(&tube, nullptr, 0, ""), 0);
    QClass_Set_Plastic_Moduli(0);
    ASSERT_GT(tube.W_pl_y, 0);
    const Outcome r = check(tube, {0, 30e6, 40e6});
    EXPECT_EQ(r.result, 0);
    EXPECT_NEAR(r.U, 50e6 / (tube.W_pl_y * 235), 1e-9) << r.text;
    EXPECT_TRUE(has(r.text, "Kreis-Hohlprofil:  M = (M╬\\y╬r²+M╬\\z╬r²)╬/1/2╬r = 50.00 kNm\n"_cp)) << r.text;
    EXPECT_TRUE(has(r.text, "für  M╬\\Ed╬r = 50.00 kNm\n"_cp));
}

TEST(StressPlasticCheck, TorsionRefusalsAndLimits) {
    // warping torsion on an I section
    const Profile_Record i = built(section(4, 300, 8, 200, 15, 200, 15));
    Outcome r = check(i, {0, 0, 0, 0, 0, 0, 0.5e6});
    EXPECT_EQ(r.result, 2);
    EXPECT_TRUE(has(r.text, "Wölbkrafttorsion: Nachweis nach EC 3-1-1, 6.2 nicht möglich "_cp)) << r.text;
    // St. Venant torsion on an I section: tau with the thickest plate
    r = check(i, {0, 0, 0, 0, 0, 0.5e6});
    EXPECT_EQ(r.result, 0);
    const double tau = 0.5e6 / (i.I_T / 15);
    EXPECT_NEAR(r.U, tau / (235 * 0.5773502691896258), 1e-9);
    // a box whose webs fill its width encloses nothing: no torsion modulus, the torsion cannot be
    // verified and the check says so instead of passing
    const Profile_Record box = section(8, 100, 10, 10, 10);
    r = check(box, {0, 0, 0, 0, 0, 1e6});
    EXPECT_EQ(r.result, 2);
    EXPECT_TRUE(has(r.text, "Nachweis nicht möglich "_cp)) << r.text;
    EXPECT_TRUE(has(r.text, Rec_Verdict_Red_Marks()));
}

TEST(StressPlasticCheck, TinyForcesAreCleared) {
    const Outcome r = check(kFlat, {9, 99, 0, 9});
    EXPECT_EQ(r.result, 0);
    EXPECT_TRUE(has(r.text, "Schnittgrößen = 0: Nachweis nicht erforderlich "_cp));
    EXPECT_EQ(r.U, 0);
    // without a list the same numbers
    double u = -1;
    EXPECT_EQ(Stress_Plastic_Check(&kFlat, 1.0, 0, 0, 1, 300e3, 10e6, 0, 0, 0, 0, 0, 0, &u, nullptr, nullptr, nullptr, 2),
              0);
    EXPECT_NEAR(u, 0.693, 0.0005);
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
