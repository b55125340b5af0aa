// Rib check and flange-weld check: geometry, forces and their printed derivation, the contact
// share, the stiffener class, and the failure paths that pin the largest utilisation to -1.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "mat_record.h"
#include "profile_record.h"
#include "rec_version.h"
#include "rib_check.h"
#include "weld_test_util.h"

namespace BRACKET_TEST_FILE_ID {

using records_test::cp;

namespace {

// An I section; rolled with the root radius r, else welded with the throat a_u.
Profile_Record i_section(double h, double t_w, double b, double t_f, double r, bool rolled = true, double a_u = 0,
                         int grade = weld_test::S235) {
    Profile_Record p;
    Profile_Clear(&p);
    Mat_Init(&p.mat);
    p.mat.grade = grade;
    Mat_Check_Plausibility(&p.mat, t_f, nullptr, 0, nullptr);
    p.type = PROFILE_I;
    p.h = h;
    p.t_w = t_w;
    p.b_o = p.b_u = b;
    p.t_o = p.t_u = t_f;
    p.rolled = rolled ? 1 : 0;
    p.r_top = p.r_bottom = rolled ? r : 0;
    p.a_top = p.a_bottom = a_u;
    p.d_w = h - 2 * t_f - 2 * r;
    return p;
}

Profile_Record hea300() { return i_section(290, 8.5, 300, 14, 27); }

struct Rib_Run {
    int rc = 0;
    double U = 0, share = 0;
    std::string list;
};

struct Rib_Args {
    int mode = RIB_COMPRESSION, parts = 1, method = 1, n = 2;
    double F = 200e3, t_R = 12, b_R = 0, l_R = 0, cut = 0, a_F = 5, a_S = 5, contact = 0;
    int rib_grade = weld_test::S235;
    int level = 2;
};

Rib_Run rib(const Profile_Record &s, const Rib_Args &a) {
    Plate_Record plate = weld_test::plate(a.rib_grade, a.t_R);
    plate.b = a.b_R;
    plate.l = a.l_R;
    Rib_Run out;
    out.list = records_test::capture([&](FILE *list) {
        out.rc = Rib_Check(&s, a.mode, a.parts, a.method, a.F, a.n, &plate, a.cut, a.a_F, a.a_S, a.contact, 0, 1.0,
                           1.25, &out.U, &out.share, list, a.level);
    });
    // the same results without a list
    double U2 = 0, share2 = 0;
    const int rc2 = Rib_Check(&s, a.mode, a.parts, a.method, a.F, a.n, &plate, a.cut, a.a_F, a.a_S, a.contact, 0,
                              1.0, 1.25, &U2, &share2, nullptr, a.level);
    EXPECT_EQ(rc2, out.rc);
    EXPECT_DOUBLE_EQ(U2, out.U);
    return out;
}

bool has(const std::string &list, const std::string &utf8) { return list.find(cp(utf8.c_str())) != std::string::npos; }

const std::string times = Rec_Times_Sign;

}  // namespace

TEST(RibCheck, Hea300TwoRibsGeometryAndForces) {
    Rib_Args a;
    const Rib_Run r = rib(hea300(), a);
    EXPECT_EQ(r.rc, 0);
    EXPECT_GT(r.U, 0);
    EXPECT_NEAR(r.share, 200e3 - 2 * 100e3 * (300 - 8.5 - 54) / 300, 1e-6);
    const std::string &l = r.list;
    EXPECT_TRUE(has(l, "╬_Abmessungen, Hebelarme, Kräfte je Rippe\n")) << l;
    EXPECT_TRUE(has(l, "b╬\\R╬r = 145.8 mm (maximale Breite)")) << l;
    EXPECT_TRUE(has(l, "b╬\\1╬r = b╬\\R╬r-r╬\\R╬r = 105.2 mm"));  // 105.25
    EXPECT_TRUE(has(l, "mit  r╬\\R╬r = 40.5 mm"));
    EXPECT_TRUE(has(l, "dreiseitiger Rippenanschluss:"));
    EXPECT_NE(l.find(cp("l╬\\1╬r = l╬\\R╬r-2") + times + cp("r╬\\R╬r = 181.0 mm")), std::string::npos);
    EXPECT_TRUE(has(l, "e╬\\H╬r = l╬\\R╬r = 262.0 mm"));
    EXPECT_TRUE(has(l, " = 79.17 kN,  H = F ")) << l;
    EXPECT_TRUE(has(l, "e╬\\F╬r/e╬\\H╬r = 28.14 kN"));
    EXPECT_TRUE(has(l, "Steglastanteil F╬\\d,Ed╬r-2")) << l;
    EXPECT_TRUE(has(l, "F = 41.67 kN"));
    // three-sided: the web section is a shear check under F_R
    EXPECT_TRUE(has(l, "Bemessungsgröße:  F╬\\Ed╬r = F = 79.17 kN"));
    // directional method at the flange: F_R across the welds, 376.088 kN/m, x 0.70711 on the throat plane
    EXPECT_TRUE(has(l, "sin 45° = 265.93 kN/m")) << l;
    EXPECT_TRUE(has(l, "b╬\\1╬r) = 133.68 kN/m"));
    EXPECT_TRUE(has(l, "richtungsbezogenen Verfahren"));
}

// The directional method resolves a force across the two fillets onto their throat planes:
// sigma_perp = tau_perp = F_N sin 45 / a, with tau_par from the force along the weld
// (EN 1993-1-8 4.5.3.2). Welded section 400 x 20 / 300 x 20 in S235, one rib b_R = 100 without
// a corner cut, F = 100 kN, a = 5, gamma_M2 1.25: f_1w,d = 360 / (0.8 x 1.25) = 360 N/mm2.
//   flange weld, three-sided rib: e_F = 50, e_H = 360, H = 13.889 kN;
//     F_N = 100 / (2 x 100) = 500 N/mm, sigma_perp = tau_perp = 500 x 0.70711 / 5 = 70.711,
//     tau_par = 13889 / 200 / 5 = 13.889; sigma_1 = (70.711^2 + 3 (70.711^2 + 13.889^2))^0.5
//     = 143.45 N/mm2, U = 0.3985 (sigma_perp alone gave 102.85 and 0.2857)
//   web weld, two-sided rib l_R = 150: l_1 = 150, e_H = 100, H = 50 kN;
//     F_N = 50000 / 300 = 166.67 N/mm, sigma_perp = tau_perp = 23.570, tau_par = 100000 / 300 / 5
//     = 66.667; sigma_1 = (23.570^2 + 3 (23.570^2 + 66.667^2))^0.5 = 124.72, U = 0.3465
TEST(RibCheck, DirectionalWeldResolvesTheForceAcrossTheWeldOntoItsThroat) {
    const Profile_Record s = i_section(400, 20, 300, 20, 0, false, 8);
    struct Case {
        const char *name;
        double l_R, a_F, a_S, U;
        const char *line;
    } cases[] = {
        {"flange weld", 0, 5, 0, 0.3985,
         "Spannungen mit a = 5.0 mm:  ╠╬\\s╬r = Í╬\\s╬r = 70.7 N/mm²,  Í╬\\p╬r = 13.9 N/mm²"},
        {"web weld, two-sided", 150, 0, 5, 0.3465,
         "Spannungen mit a = 5.0 mm:  ╠╬\\s╬r = Í╬\\s╬r = 23.6 N/mm²,  Í╬\\p╬r = 66.7 N/mm²"},
    };
    for (const Case &c : cases) {
        Rib_Args a;
        a.parts = 0;
        a.n = 1;
        a.F = 100e3;
        a.b_R = 100;
        a.cut = -1;
        a.l_R = c.l_R;
        a.a_F = c.a_F;
        a.a_S = c.a_S;
        a.level = 1;
        const Rib_Run r = rib(s, a);
        ASSERT_EQ(r.rc, 0) << c.name << "\n" << r.list;
        EXPECT_NEAR(r.U, c.U, 5e-4) << c.name << "\n" << r.list;
        EXPECT_TRUE(has(r.list, c.line)) << c.name << "\n" << r.list;
    }
}

TEST(RibCheck, CornerCutAndSides) {
    struct Case {
        const char *name;
        Profile_Record s;
        double cut, l_R;
        const char *expect[2];
    } cases[] = {
        {"rolled r 12", i_section(300, 10, 200, 15, 12), 0, 0, {"mit  r╬\\R╬r = 18.0 mm", "dreiseitiger"}},
        {"welded a_u 5", i_section(300, 10, 200, 15, 0, false, 5), 0, 0, {"mit  r╬\\R╬r = 10.6 mm", "dreiseitiger"}},
        {"cut -1", i_section(300, 10, 200, 15, 12), -1, 0,
         {"b╬\\1╬r = b╬\\R╬r-r╬\\R╬r = 95.0 mm", "mit  r╬\\R╬r = 0.0 mm"}},
        {"given cut", i_section(300, 10, 200, 15, 12), 20, 0, {"mit  r╬\\R╬r = r╬\\st╬r = 20.0 mm", "dreiseitiger"}},
        {"short rib", i_section(300, 10, 200, 15, 12), 0, 150,
         {"zweiseitiger Rippenanschluss:", "e╬\\H╬r = l╬\\R╬r-l╬\\1╬r/3 = 106.0 mm"}},
    };
    for (const Case &c : cases) {
        Rib_Args a;
        a.cut = c.cut;
        a.l_R = c.l_R;
        a.n = 1;
        a.F = 50e3;
        const Rib_Run r = rib(c.s, a);
        for (const char *e : c.expect) EXPECT_TRUE(has(r.list, e)) << c.name << ": " << e << "\n" << r.list;
    }
}

TEST(RibCheck, ContactShareReducesWeldForcesInModeZeroOnly) {
    Rib_Args a;
    a.mode = RIB_CONTACT;
    a.parts = 0;  // welds only
    a.method = 0;
    a.a_S = 0;
    auto run = [&](double contact) {
        a.contact = contact;
        return rib(hea300(), a);
    };
    const Rib_Run full = run(0), part = run(0.4), all = run(1.0);
    ASSERT_EQ(full.rc, 0);
    EXPECT_NEAR(part.U, 0.6 * full.U, 1e-9);
    EXPECT_DOUBLE_EQ(all.U, full.U);
    EXPECT_TRUE(has(part.list, "40% Spannungsabtrag über Druckkontakt"));
    EXPECT_FALSE(has(all.list, "Spannungsabtrag"));
    a.mode = RIB_COMPRESSION;
    a.contact = 0.4;
    EXPECT_DOUBLE_EQ(rib(hea300(), a).U, full.U);

    // no flange weld: no flange weld lines
    a.mode = RIB_CONTACT;
    a.a_F = 0;
    a.a_S = 5;
    const Rib_Run web = rib(hea300(), a);
    EXPECT_FALSE(has(web.list, "Schweißnähte am Flansch"));
    EXPECT_TRUE(has(web.list, "Schweißnähte am Steg"));
}

TEST(RibCheck, FailedPartsEndWithUtilisationMinusOne) {
    struct Case {
        const char *name;
        Rib_Args a;
    };
    Rib_Args slender;  // c/t = 145.75 / 4: stiffener class 4
    slender.t_R = 4;
    Rib_Args no_plate;  // too thin to compute: the plate component fails
    no_plate.t_R = 0.0005;
    no_plate.a_F = no_plate.a_S = 0;
    Rib_Args thick_weld_simplified;  // a tension rib too thin for the weld rules
    thick_weld_simplified.mode = RIB_TENSION;
    thick_weld_simplified.parts = 0;
    thick_weld_simplified.t_R = 3;
    thick_weld_simplified.method = 0;
    Rib_Args thick_weld_directional = thick_weld_simplified;
    thick_weld_directional.method = 1;
    const Case cases[] = {{"stiffener class", slender},
                          {"plate component", no_plate},
                          {"weld rules, simplified", thick_weld_simplified},
                          {"weld rules, directional", thick_weld_directional}};
    for (const Case &c : cases) {
        const Rib_Run r = rib(hea300(), c.a);
        EXPECT_EQ(r.rc, 1) << c.name << "\n" << r.list;
        EXPECT_DOUBLE_EQ(r.U, -1.0) << c.name;
    }
}

TEST(RibCheck, SimplifiedWeldPairsEachMaterialWithItsThickness) {
    // The section's own steel is weaker above 40 mm; its 50 mm flange governs the flange weld,
    // whatever the thinner S355 rib would give with that thickness.
    Profile_Record s = i_section(400, 20, 300, 50, 0, false, 8);
    s.mat = weld_test::own_plate(50, 235, 300, 500, 0.8).mat;
    Rib_Args a;
    a.method = 0;
    a.parts = 0;
    a.a_S = 0;
    a.a_F = 6;
    a.rib_grade = weld_test::S355;
    a.n = 1;
    a.F = 100e3;
    a.b_R = 100;
    a.cut = -1;
    a.l_R = 0;
    const Rib_Run r = rib(s, a);
    ASSERT_EQ(r.rc, 0) << r.list;
    // F_R = F (welded), H = F e_F / e_H, e_F = 50, e_H = 300
    const double H = 100e3 * 50 / 300, Ed = 500 * std::sqrt(100e3 * 100e3 + H * H) / 100;
    const double Rd = 300 / (std::sqrt(3.0) * 0.8 * 1.25) * 6 * 1000;
    EXPECT_NEAR(r.U, Ed / Rd, 1e-3) << r.list;
}

namespace {

struct Flange_Run {
    int rc = 0;
    double U = 0;
    std::string list;
};

Flange_Run flange(const Profile_Record &s, int mode, int method, double F, double t_k, double b_k, int butt,
                  double a_F, double a_S, int level = 2) {
    Plate_Record p = weld_test::plate(weld_test::S235, t_k);
    p.b = b_k;
    p.l = 200;
    Flange_Run out;
    out.list = records_test::capture([&](FILE *list) {
        out.rc = Rib_Flange_Weld_Check(&s, mode, method, F, &p, butt, a_F, a_S, 0, 1.0, 1.25, &out.U, list, level);
    });
    return out;
}

}  // namespace

TEST(RibFlangeWeld, WeldForcesOfFilletAndButtWelds) {
    const Profile_Record s = hea300();
    struct Case {
        int method, butt;
        const char *expect;
    } cases[] = {
        {1, 0, "F = F╬\\t,Ed╬r"},
        // the fillets: 395.83 kN/m across them, onto the throat plane
        {1, 0, "sin 45° = 279.90 kN/m,  b╬\\z╬r = 300.0 mm"},
        {1, 1, "= 1000.00 kN/m,  b╬\\z╬r = 300.0 mm"},
        {0, 0, "= 395.83 kN/m,  b╬\\z╬r = 300.0 mm"},
        {0, 1, "= 1000.00 kN/m,  b╬\\z╬r = 300.0 mm"},
    };
    for (const Case &c : cases) {
        const Flange_Run r = flange(s, 0, c.method, 300e3, 20, 300, c.butt, 10, 0);
        EXPECT_TRUE(has(r.list, c.expect)) << c.method << c.butt << "\n" << r.list;
        EXPECT_EQ(r.rc, 0) << r.list;
        EXPECT_GT(r.U, 0);
    }
    // The simplified method heads its flange weld underlined, at the standard level too.
    EXPECT_TRUE(has(flange(s, 0, 0, 300e3, 20, 300, 0, 10, 0, 1).list, "╬_Schweißnaht Flansch\n"));
    // F_w = 300 (300 - 8.5 - 54) / 300 = 237.5 kN with fillet welds on the rolled section
    EXPECT_TRUE(has(flange(s, 0, 1, 300e3, 20, 300, 0, 10, 0).list, " = 237.5 kN"));
    // a plate width of 0 takes the flange width
    EXPECT_TRUE(has(flange(s, 0, 0, 300e3, 20, 0, 1, 10, 0).list, "b╬\\k╬r = 300.0 mm"));
    for (int mode : {0, 1}) {
        const Flange_Run zero = flange(s, mode, 0, 300e3, 20, 0, 0, 6, 0), full = flange(s, mode, 0, 300e3, 20, 300, 0, 6, 0);
        EXPECT_EQ(zero.rc, 0) << zero.list;
        EXPECT_DOUBLE_EQ(zero.U, full.U) << mode;
    }
}

// The flange plate's force crosses its two fillets: sigma_perp = tau_perp on the throat plane.
// HE 300 A, rolled: F_w = 300 (300 - 8.5 - 54) / 300 = 237.5 kN, per fillet 237500 / (2 x 300)
// = 395.83 N/mm, a = 10: sigma_perp = tau_perp = 395.83 x 0.70711 / 10 = 27.99 N/mm2,
// sigma_1 = 2 x 27.99 = 55.98 N/mm2 against f_1w,d = 360 N/mm2.
TEST(RibFlangeWeld, FilletWeldsTakeTheForceOnTheirThroatPlane) {
    const Flange_Run r = flange(hea300(), 0, 1, 300e3, 20, 300, 0, 10, 0, 2);
    ASSERT_EQ(r.rc, 0) << r.list;
    EXPECT_TRUE(has(r.list, " = 56.0 N/mm²")) << r.list;
    EXPECT_TRUE(has(flange(hea300(), 0, 1, 300e3, 20, 300, 0, 10, 0, 1).list,
                    "Spannungen mit a = 10.0 mm:  ╠╬\\s╬r = Í╬\\s╬r = 28.0 N/mm²"));
}

TEST(RibFlangeWeld, ButtWeldResistanceIsTheWeakerOfYieldAndRupture) {
    // S235, gamma_M0 1.0, gamma_M2 1.25: f_y/gamma_M0 = 235 < 0.9 f_u/gamma_M2 = 259.2
    const Flange_Run r = flange(hea300(), 0, 0, 300e3, 20, 300, 1, 20, 0, 0);
    const double Rd = 235.0 * 20 * 1000, Ed = 1000 * 300e3 / 300;
    ASSERT_EQ(r.rc, 0) << r.list;
    EXPECT_NEAR(r.U, std::max(Ed / Rd, 300e3 / (300 * 20 * 235.0)), 1e-3);
}

TEST(RibFlangeWeld, FailuresPinTheUtilisation) {
    // compression plate too thin to compute, then a plate too thin for the weld rules
    const Flange_Run thin = flange(hea300(), 1, 0, 100e3, 0.0005, 300, 0, 0, 0);
    EXPECT_EQ(thin.rc, 1);
    EXPECT_DOUBLE_EQ(thin.U, -1.0);
    const Flange_Run thick = flange(hea300(), 0, 1, 100e3, 3, 300, 0, 3, 3);
    EXPECT_EQ(thick.rc, 1);
    EXPECT_DOUBLE_EQ(thick.U, -1.0);
    // a slender compression plate writes the class-4 note and goes on
    const Flange_Run slender = flange(hea300(), 1, 0, 100e3, 5, 300, 0, 4, 0);
    EXPECT_TRUE(has(slender.list, "Hinweis: Drucksteife in Querschnittsklasse 4")) << slender.list;
    EXPECT_EQ(slender.rc, 0) << slender.list;
}

}  // namespace BRACKET_TEST_FILE_ID
