// The elastic stress check of member sections: zero forces, the dispatch by method, origin and
// type, the closed formulas of flat and round bars with the combined comparison stress, the
// rounding of utilisations at 1, the general check through the section check, and the suffix text.
#include "stress_checks.h"

#include "olist_listing.h"
#include "path_files.h"
#include "plat_cp850.h"
#include "profile_descriptor.h"
#include "qclass_test_util.h"
#include "qimport_test_sections.h"
#include "rec_version.h"
#include "shipped_catalogue.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace {

using qclass_test::section;

Profile_Record built(int type, double h, double t_w, double b_o = 0, double t_o = 0, double b_u = 0,
                     double t_u = 0) {
    Profile_Record p = section(type, h, t_w, b_o, t_o, b_u, t_u);
    EXPECT_EQ(Profile_Build(&p, nullptr, 0, ""), 0);
    return p;
}

struct Outcome {
    int result = -1;
    double U = -1, U_sigma = -1, U_ct = -1, s_max = -1, s_min = -1, tau = -1, s_v = -1, extra = -1;
    std::string text;
};

// N, M_y, M_z, V_y, V_z, T_t, T_w, B
Outcome check(const Profile_Record &p, int mode, std::initializer_list<double> forces, int level = 2, int verify = 1,
          bool with_ct = false) {
    double f[8] = {};
    int i = 0;
    for (double v : forces) f[i++] = v;
    Outcome r;
    test_support::Listing list;
    r.result = Stress_Elastic_Check(&p, 1.0, 0, 0, verify, mode, f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], &r.U,
                                    &r.U_sigma, with_ct ? &r.U_ct : nullptr, &r.s_max, &r.s_min, &r.tau, &r.s_v,
                                    &r.extra, list.f, level);
    r.text = list.text();
    return r;
}

bool has(const std::string &text, const char *part) { return text.find(part) != std::string::npos; }

TEST(StressElasticCheck, ZeroForcesAreNotChecked) {
    const Profile_Record flat = built(1, 100, 10);
    // N 0.009 kN is cleared: nothing to check, the purple note, outputs untouched
    Outcome r = check(flat, 0, {0.009});
    EXPECT_EQ(r.result, 0);
    EXPECT_TRUE(has(r.text, "Schnittgrößen = 0: Nachweis nicht erforderlich "_cp)) << r.text;
    EXPECT_TRUE(has(r.text, Rec_Verdict_Purple_Marks()));
    EXPECT_EQ(r.U, -1);
    // without the verification switch the stresses are given: N 0.009 kN is cleared, M_y 0.0002
    // kNm stays
    r = check(flat, 0, {0.009, 0.0002}, 2, 0);
    EXPECT_EQ(r.result, STRESS_CHECKED);
    EXPECT_NEAR(r.s_max, 0.0002 * 1e6 / (10 * 1e6 / 12) * 50, 1e-9);
    EXPECT_NEAR(r.s_min, -r.s_max, 1e-12);
    r = check(flat, 0, {}, 2, 0);
    EXPECT_EQ(r.result, STRESS_CHECKED);
    EXPECT_EQ(r.s_v, 0);
}

TEST(StressElasticCheck, ClosedFormulasOfAFlatBar) {
    const Profile_Record flat = built(1, 100, 10);
    ASSERT_EQ(flat.mat.fy, 235);
    // sigma_N 100 + sigma_M 2e6 / 833333 * 50 = 120
    Outcome r = check(flat, 0, {100, 2});
    EXPECT_EQ(r.result, STRESS_CHECKED);
    EXPECT_NEAR(r.s_max, 220, 1e-9);
    EXPECT_NEAR(r.s_min, -20, 1e-9);
    EXPECT_NEAR(r.U, 220 / 235.0, 1e-9);
    EXPECT_EQ(r.extra, 0);
    EXPECT_TRUE(has(r.text, "U╬\\╠v╬r = 0.936"_cp)) << r.text;
    // with T_t 0.1 kNm: tau = 1e5 / W_t (3130 mm3) = 31.95; sigma_v = sqrt(220^2 + 3 tau^2)
    r = check(flat, 0, {100, 2, 0, 0, 0, 0.1});
    EXPECT_NEAR(r.tau, 31.95, 0.005);
    EXPECT_NEAR(r.s_v, 226.85, 0.005);
    EXPECT_NEAR(r.U, 0.965, 0.0005);
    // with the c/t check: its utilisation joins the line of both utilisations
    r = check(flat, 0, {100, 2}, 2, 1, true);
    EXPECT_GT(r.U_ct, 0);
    EXPECT_TRUE(has(r.text, "Ausnutzungen: Tragfähigkeit U╬\\╠╬r = 0.936  <  1  "_cp)) << r.text;
    EXPECT_TRUE(has(r.text, ",  c/t-Verhältnis U╬\\c/t╬r = "_cp)) << r.text;
    // shear: 1.5 V / A
    r = check(flat, 0, {0, 0, 0, 0, 50});
    EXPECT_NEAR(r.tau, 75, 1e-9);
    EXPECT_NEAR(r.s_v, 75 * std::sqrt(3.0), 1e-9);
}

TEST(StressElasticCheck, ClosedFormulasOfARoundBar) {
    Profile_Record bar = built(2, 50, 0);
    bar.mat.fy = 235;  // the value of the worked example (S235 gives 215 above 40 mm)
    // d 50, M_y 1 kNm, T_t 0.5 kNm: sigma 81.49, tau 20.37, sigma_v 88.80 N/mm2
    Outcome r = check(bar, 0, {0, 1, 0, 0, 0, 0.5});
    EXPECT_NEAR(r.s_max, 81.49, 0.005);
    EXPECT_NEAR(r.s_v, 88.80, 0.005);
    EXPECT_NEAR(r.U, 0.378, 0.0005);
    // M_z alone: M_z d / (2 I), one moment item without axis letter
    r = check(bar, 0, {0, 0, 1});
    EXPECT_NEAR(r.s_max, 1e6 * 25 / bar.I_y, 1e-9);
    EXPECT_TRUE(has(r.text, "für  M╬\\,Ed╬r = 1.00 kNm\n"_cp)) << r.text;
}

TEST(StressElasticCheck, UtilisationsRoundToOneBelow1001) {
    const Profile_Record flat = built(1, 100, 10);
    // N 235.1175 kN on 1000 mm2: U 1.0005, written and returned as 1.000 with "ok"
    Outcome r = check(flat, 0, {235.1175});
    EXPECT_EQ(r.U, 1.0);
    std::string ok = "U╬\\╠v╬r = 1.000  ¾  1  "_cp;
    EXPECT_TRUE(has(r.text, (ok + Rec_Verdict_Ok()).c_str())) << r.text;
    r = check(flat, 0, {235.25});
    EXPECT_NEAR(r.U, 1.00106, 1e-5);
    std::string not_ok = "U╬\\╠v╬r = 1.001  >  1  "_cp;
    EXPECT_TRUE(has(r.text, (not_ok + Rec_Verdict_Not_Ok()).c_str())) << r.text;
}

TEST(StressElasticCheck, HeadingBreaksAfterFourItems) {
    const Profile_Record flat = built(1, 100, 10);
    const Outcome r = check(flat, 0, {10, 1, 2, 3, 4, 0.1});
    const char *first = "für  N╬\\Ed╬r = 10.00 kN, M╬\\y,Ed╬r = 1.00 kNm, V╬\\z,Ed╬r = 4.00 kN, M╬\\z,Ed╬r = 2.00 kNm\n"_cp;
    EXPECT_TRUE(has(r.text, first)) << r.text;
    EXPECT_TRUE(has(r.text, "  V╬\\y,Ed╬r = 3.00 kN, T╬\\t,Ed╬r = 0.10 kNm\n"_cp)) << r.text;
    // warping torsion on a flat bar: the notice, and T_w is dropped
    const Outcome w = check(flat, 0, {10, 0, 0, 0, 0, 0, 0.5});
    EXPECT_TRUE(has(w.text, "Flachstahl: Wölbkrafttorsion wird nach EC 3-1-1, 6.2.7(7) nicht berücksichtigt.\n"_cp));
    EXPECT_NEAR(w.s_max, 10, 1e-9);
}

TEST(StressElasticCheck, DispatchByMethodOriginAndType) {
    struct Case {
        const char *what;
        Profile_Record p;
        int mode;
        const char *text;
    };
    Profile_Record imported = section(4, 300, 8, 200, 15, 200, 15);
    imported.origin = PROFILE_ORIGIN_IMPORTED;
    const char *not_plastic = "plastischer Nachweis für dieses Profil nicht möglich ";  // UTF-8
    const Case cases[] = {
        {"box, method 1", built(8, 200, 8, 100, 10), 1, not_plastic},
        {"tube, method 1", built(9, 100, 5), 1, not_plastic},
        {"flat, method 2", built(1, 100, 10), 2, not_plastic},
        {"round, method 3", built(2, 50, 0), 3, not_plastic},
        {"imported, method 1", imported, 1, "QV-SECT-Profil: Nachweis nicht möglich "},
    };
    for (const Case &c : cases) {
        const Outcome r = check(c.p, c.mode, {10, 1});
        EXPECT_EQ(r.result, 0) << c.what;
        EXPECT_TRUE(has(r.text, plat::utf8_to_cp850(c.text).c_str())) << c.what << ": " << r.text;
        EXPECT_TRUE(has(r.text, Rec_Verdict_Red_Marks())) << c.what;
        EXPECT_EQ(r.U, -1) << c.what;
    }
    // a flat bar by method 0 takes the closed formulas, by a negative method the general check
    const Profile_Record flat = built(1, 100, 10);
    const Outcome closed = check(flat, 0, {100, 2});
    EXPECT_TRUE(has(closed.text, "N╬\\Ed╬r = 100.00 kN"_cp));
    const Outcome general = check(flat, -1, {100, 2});
    EXPECT_EQ(general.result & STRESS_CHECKED, STRESS_CHECKED);
    EXPECT_TRUE(has(general.text, "elastischer Spannungsnachweis für  N = 100.00 kN, M╬\\y╬r = 2.00 kNm"_cp))
        << general.text;
    EXPECT_NEAR(general.s_max, 220, 0.5);
}

TEST(StressElasticCheck, ImportedSectionByTheGeneralCheck) {
    const std::string dir = test_support::make_temp_dir("imported");
    Path_Set_Component_Base((dir + "/K001").c_str());
    const std::string text = test_support::qimport_model_text(4, true);
    QImport_Section *s = test_support::qimport_section(1, text, "Rinne");
    ASSERT_EQ(QImport_Write_Export_File(), 0);
    Section_Desc_Set_Imported(Profile_Descriptor(), 0x10005, 110, s);

    Profile_Record p = section(0, 0, 0, 0, 0);
    p.origin = PROFILE_ORIGIN_IMPORTED;
    ASSERT_EQ(QClass_Compute_Section_Values(&p, nullptr, nullptr, 0, 0, nullptr), 0);
    // N 36 kN on 36 cm2: 10 N/mm2
    const Outcome r = check(p, 0, {36});
    EXPECT_EQ(r.result & STRESS_CHECKED, STRESS_CHECKED) << r.text;
    EXPECT_NEAR(r.s_max, 10, 1e-3);
    EXPECT_TRUE(has(r.text, "elastischer Spannungsnachweis für  N = 36.00 kN\n"_cp)) << r.text;

    Section_Desc_Release(Profile_Descriptor());
    Section_Desc_Init(Profile_Descriptor());
    QImport_Free_All_Sections();
    Path_Set_Component_Base("");
}

TEST(StressElasticCheck, GeneralCheckOfAnISection) {
    const Profile_Record i = built(4, 300, 8, 200, 15, 200, 15);
    Outcome r = check(i, 0, {-100, 50, 0, 0, 80}, 2, 1, true);
    EXPECT_EQ(r.result & (STRESS_CHECKED | STRESS_NOT_VERIFIABLE), STRESS_CHECKED) << r.text;
    EXPECT_GT(r.U, 0.1);
    EXPECT_LT(r.s_min, -40);
    EXPECT_GT(r.s_v, 0);
    EXPECT_TRUE(has(r.text, "Nachweis: "));
    EXPECT_TRUE(has(r.text, "max ╠╬\\v╬r ╬tbei y = "_cp)) << r.text;
    // stresses only: no utilisation
    r = check(i, 0, {-100, 50}, 2, 0);
    EXPECT_EQ(r.U, 0);
    EXPECT_TRUE(has(r.text, "elastische Spannungen für  N = -100.00 kN"_cp)) << r.text;
    // a grade that does not give the material's yield strength: no check, the caller's message
    Profile_Record other = i;
    other.mat.fy = 300;
    r = check(other, 0, {-100, 50});
    EXPECT_EQ(r.result, STRESS_GRADE_MISMATCH);
    EXPECT_EQ(r.text, "");
}

TEST(StressElasticCheck, PlasticMethodOnARolledSection) {
    test_support::Shipped_Catalogue data;
    Profile_Record ipe;
    Profile_Preset_IPE200(&ipe);
    ASSERT_GT(ipe.A, 0);
    // the partial-internal-forces method prepares its plate model and builds the section in its
    // own mode; the check must still build it and carry the plastic result
    const Outcome r = check(ipe, 1, {-100, 30, 0, 0, 50});
    EXPECT_EQ(r.result & (STRESS_CHECKED | STRESS_NOT_VERIFIABLE | STRESS_PLASTIC_NOT_POSSIBLE), STRESS_CHECKED)
        << r.text;
    EXPECT_GT(r.U, 0.1);
    EXPECT_GT(r.extra, 0);
    EXPECT_TRUE(has(r.text, "plastischer Spannungsnachweis für  N = -100.00 kN"_cp)) << r.text;
    EXPECT_TRUE(has(r.text, "Gesamt (ggf. aus Laststeigerung): max U = ")) << r.text;
    // the same section twice in a row gives the same result
    const Outcome again = check(ipe, 1, {-100, 30, 0, 0, 50});
    EXPECT_EQ(again.result, r.result);
    EXPECT_EQ(again.U, r.U);
}

TEST(StressSuffix, WholeTextOfTheSmallestNumber) {
    EXPECT_STREQ(Stress_Suffix_Text(), "_0");
    EXPECT_EQ(Stress_Set_Suffix_Number(INT_MIN), INT_MIN);
    EXPECT_STREQ(Stress_Suffix_Text(), "_-2147483648");
    Stress_Set_Suffix_Number(0);
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
