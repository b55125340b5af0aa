// Beam flange and web in compression, component 7: F_c,fb,Rd of an IPE 330 with and without the
// shear reduction, the texts by print level, the section modulus by class and of a beam above
// 600 mm, the geometry errors, the flange welds with the contact share, the file form of version
// 6, copy, defaults, echo, null records and the replay of the reader's fuzz corpus.
#include "gk7_beam_flange.h"

#include "annex_set.h"
#include "corpus_replay.h"
#include "gk7_8_fixtures.h"
#include "gk7_8_reader_fuzz.h"
#include "gk_weld_strength.h"
#include "weld_check.h"
#include "column_web_fixtures.h"
#include "plat_cp850.h"
#include "program_state.h"
#include "qclass.h"
#include "rec_version.h"
#include "records_test_util.h"
#include "shipped_catalogue.h"
#include "num_constants.h"

#include <cmath>
#include <gtest/gtest.h>

namespace BRACKET_TEST_FILE_ID {

namespace {
using records_test::cp;
using colweb_test::Listing;

std::string text_of(Gk7_Record *r) {
    std::string s;
    EXPECT_TRUE(record_text::write_text(r, s, Gk7_Write));
    return s;
}

int read_of(const std::string &s, Gk7_Record *r) { return record_text::read_bytes(s, r, Gk7_Read); }

bool has(const std::string &text, const char *utf8) { return text.find(cp(utf8)) != std::string::npos; }

// W_pl of a rolled I section from its dimensions: flanges, web and the four root fillets.
double w_pl_rolled_i(double h, double t_w, double b, double t_f, double r) {
    const double fillet = (1 - kPi / 4) * r * r;
    const double from_corner = r * (10 - 3 * kPi) / (3 * (4 - kPi));
    return b * t_f * (h - t_f) + t_w * (h - 2 * t_f) * (h - 2 * t_f) / 4 + 4 * fillet * (h / 2 - t_f - from_corner);
}

// The IPE 330 given by its values, without profile: W_pl 804.33 cm3, S235 at t_f 11.5.
Gk7_Record ipe330_values() {
    Gk7_Record r;
    Gk7_Reset(&r);
    r.standardised = 0;
    r.gamma_M0 = 1.0;
    r.section_class = 1;
    r.h = 330;
    r.t_f = 11.5;
    r.b_f = 160;
    r.W = w_pl_rolled_i(330, 7.5, 160, 11.5, 18);
    r.A_v = 3080;
    Mat_Init(&r.material);
    EXPECT_EQ(Gk7_Check_Geometry(&r, nullptr, 0, 0), 0);
    return r;
}

TEST(Gk7Compute, Ipe330FromItsProfile) {
    const Gk7_Record r = gk78_test::beam(gk78_test::ipe330());
    // the section engine's W_pl against the closed form with the root fillets (804.33 cm3)
    EXPECT_NEAR(r.W * 0.001, w_pl_rolled_i(330, 7.5, 160, 11.5, 18) * 0.001, 0.1);
    EXPECT_NEAR(r.W * 0.001, 804.3, 0.1);
    EXPECT_EQ(r.h, 330);
    EXPECT_EQ(r.t_f, 11.5);
    EXPECT_EQ(r.b_f, 160);
    EXPECT_EQ(r.material.fy, 235);
    EXPECT_NEAR(r.A_v, r.profile.A_vz, 1e-9);
    EXPECT_GT(r.A_v, 3000);
}

TEST(Gk7Compute, Ipe330WithAndWithoutShearReduction) {
    Gk7_Record r = ipe330_values();
    EXPECT_NEAR(r.W * 235 * 1e-6, 189.02, 0.005);  // M_c,Rd in kNm
    const double V_pl = r.A_v * 235 / std::sqrt(3.0);
    const double F0 = r.W * 235 / (330 - 11.5);

    struct Case {
        double V_share;   // V_Ed / V_pl,Rd
        int result;
        double F_kN;      // expected, 0: none
        double fy_factor; // f_y' / f_y
    } cases[] = {
        {0.0, 0, 593.46, 1.0},
        {0.5, 0, 593.46, 1.0},   // f = 1 exactly: the limit is 1.001
        {-0.5, 0, 593.46, 1.0},  // the sign of V_Ed is ignored
        {0.6, 0, 569.72, 0.96},  // f 1.2, rho 0.04
        {1.0, 1, 0, 0},          // f 2, rho 1: nothing of f_y remains
        {1.3, 1, 0, 0},
    };
    for (const Case &c : cases) {
        r.V_Ed = c.V_share * V_pl;
        EXPECT_EQ(Gk7_Compute(&r, nullptr, 0), c.result) << c.V_share;
        EXPECT_NEAR(r.F_c_fb_Rd, c.fy_factor * F0, 1e-6) << c.V_share;
        EXPECT_NEAR(r.F_c_fb_Rd * 0.001, c.F_kN, 0.005) << c.V_share;
        EXPECT_NEAR(r.V_pl_Rd, c.V_share == 0 ? 0 : V_pl, 1e-6) << c.V_share;
    }
}

TEST(Gk7Compute, TextsByPrintLevel) {
    Gk7_Record r = ipe330_values();
    r.V_Ed = 0.6 * r.A_v * 235 / std::sqrt(3.0);
    const double indent = OList_Get_Left_Indent();
    Listing l2;
    ASSERT_EQ(Gk7_Compute(&r, l2.f, 2), 0);
    std::string t = l2.text();
    EXPECT_TRUE(has(t, "╬HBeanspruchung durch Biegung mit Querkraft\n")) << t;
    EXPECT_TRUE(has(t, "Streckgrenze abmindern !\n")) << t;
    EXPECT_TRUE(has(t, "f = V╬\\Ed╬r/(0.5╬/.╬rV╬\\pl,Rd╬r) = 1.200 > 1  mit  V╬\\Ed╬r = ")) << t;
    EXPECT_TRUE(has(t, " ê  ╦ = (f-1)² = 0.040\n")) << t;
    EXPECT_TRUE(has(t, "f╬\\y,red╬r = (1-╦)╬/.╬rf╬\\y╬r = 225.6 N/mm²,  f╬\\y╬r = 235.0 N/mm²\n")) << t;
    EXPECT_TRUE(has(t, "╬HBeanspruchung für Querschnittsklasse 1\n")) << t;
    EXPECT_TRUE(has(t, "M╬\\c,Rd╬r = M╬\\pl,Rd╬r = (W╬\\pl╬r╬/.╬rf╬\\y,red╬r) / └╬\\M0╬r = ")) << t;
    EXPECT_TRUE(has(t, "F╬\\c,f,Rd╬r = M╬\\c,Rd╬r / (h - t╬\\f╬r) = 569.72 kN,  (h - t╬\\f╬r) = 318.5 mm\n")) << t;
    EXPECT_TRUE(has(t, ",  (h - t╬\\f╬r) = 318.5 mm\n")) << t;
    EXPECT_EQ(OList_Get_Left_Indent(), indent);

    Listing l1;
    r.V_Ed = 0.2 * r.A_v * 235 / std::sqrt(3.0);
    ASSERT_EQ(Gk7_Compute(&r, l1.f, 1), 0);
    t = l1.text();
    EXPECT_TRUE(has(t, "Beanspruchung durch Biegung mit Querkraft:  V╬\\Ed╬r = ")) << t;
    EXPECT_TRUE(has(t, "kein Einfluss der Querkraft\n")) << t;
    EXPECT_FALSE(has(t, "╬H")) << t;

    // level 0: the resistance line alone
    Listing l0;
    ASSERT_EQ(Gk7_Compute(&r, l0.f, 0), 0);
    t = l0.text();
    EXPECT_TRUE(has(t, "Tragfähigkeit eines Flanschs und Stegs mit Druck:\n")) << t;
    EXPECT_TRUE(has(t, "F╬\\c,f,Rd╬r = M╬\\c,Rd╬r / (h - t╬\\f╬r) = 593.46 kN\n")) << t;
    EXPECT_FALSE(has(t, "Querkraft")) << t;

    // V_Ed above V_pl,Rd leaves nothing of f_y: the line says the shear resistance is exceeded, with
    // V_Ed/V_pl,Rd = 1.2 (V_Ed set to 1.2 A_v f_y / sqrt 3), never a yield strength below zero; no
    // resistance
    r.V_Ed = 1.2 * r.A_v * 235 / std::sqrt(3.0);
    Listing lr;
    EXPECT_EQ(Gk7_Compute(&r, lr.f, 1), 1);
    t = lr.text();
    EXPECT_TRUE(t.find(cp("Querkrafttragfähigkeit überschritten: V╬\\Ed╬r/V╬\\pl,Rd╬r = 1.200 > 1 ") +
                       Rec_Verdict_Red_Marks()) != std::string::npos)
        << t;
    EXPECT_FALSE(has(t, "f╬\\y,red╬r")) << t;
    EXPECT_EQ(r.F_c_fb_Rd, 0);
    EXPECT_EQ(OList_Get_Left_Indent(), indent);
}

TEST(Gk7Geometry, SectionModulusByClass) {
    const Profile_Record p = gk78_test::ipe330();
    for (int c : {3, 4}) {
        Gk7_Record r = gk78_test::beam(p, c);
        EXPECT_NEAR(r.W, p.I_y / std::max(p.z_s, p.h - p.z_s), 1e-6) << c;
        Listing l;
        EXPECT_EQ(Gk7_Check_Geometry(&r, l.f, 1, 0), 0);
        EXPECT_TRUE(has(l.text(), c == 3 ? "elastisches Widerstandsmoment W╬\\el,min╬r = " : "effektives Widerstandsmoment W╬\\eff,min╬r = W╬\\el,min╬r = "))
            << l.text();
        Listing lc;
        EXPECT_EQ(Gk7_Compute(&r, lc.f, 2), 0);
        EXPECT_TRUE(has(lc.text(), c == 3 ? "M╬\\el,Rd╬r = (W╬\\el,min╬r╬/.╬rf╬\\y╬r)" : "M╬\\c,Rd╬r = (W╬\\eff,min╬r╬/.╬rf╬\\y╬r)"))
            << lc.text();
    }
    // without the print switch no modulus line
    Gk7_Record r = gk78_test::beam(p, 2);
    Listing quiet;
    EXPECT_EQ(Gk7_Check_Geometry(&r, quiet.f, 0, 0), 0);
    EXPECT_FALSE(has(quiet.text(), "Widerstandsmoment")) << quiet.text();
    Listing shown;
    EXPECT_EQ(Gk7_Check_Geometry(&r, shown.f, 1, 0), 0);
    EXPECT_TRUE(has(shown.text(), "plastisches Widerstandsmoment W╬\\pl╬r = 804.")) << shown.text();
}

TEST(Gk7Geometry, BeamAboveSixHundredCountsAFifthOfItsWeb) {
    ASSERT_EQ(Nad_Get_Header_Option(), 0);
    const Profile_Record deep = gk78_test::rolled_i(700, 13, 300, 24, 27);
    Profile_Record thin = deep;
    thin.t_w = 0.2 * 13;
    QClass_Set_Plastic_Moduli(1);
    Profile_Build(&thin, nullptr, 0, "");
    QClass_Set_Plastic_Moduli(0);
    Listing l;
    Gk7_Record r = gk78_test::beam(deep);
    EXPECT_EQ(Gk7_Check_Geometry(&r, l.f, 1, 0), 0);
    EXPECT_NEAR(r.W, thin.W_pl_y, 1e-6);
    EXPECT_EQ(r.profile.t_w, 13);
    EXPECT_NEAR(r.A_v, deep.A_vz, 1e-6);  // the shear area of the whole web
    const std::string t = l.text();
    EXPECT_TRUE(has(t, "Höhe des Trägers h╬\\b╬r = 700.0 mm > 600 mm  ê  Annahme: t'╬\\w,v╬r = 0.2╬/.╬rt╬\\w,v╬r = 2.60 mm")) << t;

    // 600 mm is not above the limit
    const Profile_Record at_limit = gk78_test::rolled_i(600, 13, 300, 24, 27);
    Profile_Record full = at_limit;
    QClass_Set_Plastic_Moduli(1);
    Profile_Build(&full, nullptr, 0, "");
    QClass_Set_Plastic_Moduli(0);
    Gk7_Record s = gk78_test::beam(at_limit);
    EXPECT_NEAR(s.W, full.W_pl_y, 1e-6);
}

// The 600 mm limit of EN 1993-1-8 6.2.6.7(1) is one rule for the beam and the haunch: a depth
// just below and at the limit keeps the whole web, one just above counts a fifth of it.
TEST(Gk7Geometry, WebLimitStartsAboveSixHundred) {
    ASSERT_EQ(Nad_Get_Header_Option(), 0);
    const struct {
        double h;
        bool limited;
    } cases[] = {{599.9, false}, {600.0, false}, {600.1, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "h = " << c.h);
        EXPECT_EQ(Gk7_Web_Limited(c.h), c.limited);
        const Profile_Record p = gk78_test::rolled_i(c.h, 13, 300, 24, 27);
        Profile_Record counted = p;
        if (c.limited) counted.t_w = 0.2 * 13;
        QClass_Set_Plastic_Moduli(1);
        Profile_Build(&counted, nullptr, 0, "");
        QClass_Set_Plastic_Moduli(0);
        const Gk7_Record r = gk78_test::beam(p);
        EXPECT_NEAR(r.W, counted.W_pl_y, 1e-6);
    }
}

// Within a cache scope a section built once serves every later check of the same profile with the
// same values and texts as a fresh build; a changed profile or annex option is built anew, and a
// closed scope keeps nothing.
TEST(Gk7Geometry, SectionCacheGivesTheValuesOfAFreshBuild) {
    ASSERT_EQ(Nad_Get_Header_Option(), 0);
    struct Seen {
        double W, h, t_f, b_f, A_v, fy, kept_W_pl, kept_I_y, kept_t_w;
        std::string text;
    };
    auto check = [](const Profile_Record &p, int section_class) {
        Gk7_Record r;
        Gk7_Reset(&r);
        r.gamma_M0 = 1.0;
        r.section_class = section_class;
        r.from_profile = 1;
        Profile_Copy(&p, &r.profile);
        Listing l;
        EXPECT_EQ(Gk7_Check_Geometry(&r, l.f, 1, 0), 0);
        return Seen{r.W, r.h, r.t_f, r.b_f, r.A_v, r.material.fy, r.profile.W_pl_y, r.profile.I_y, r.profile.t_w,
                    l.text()};
    };
    auto same = [](const Seen &a, const Seen &b) {
        EXPECT_EQ(a.W, b.W);
        EXPECT_EQ(a.h, b.h);
        EXPECT_EQ(a.t_f, b.t_f);
        EXPECT_EQ(a.b_f, b.b_f);
        EXPECT_EQ(a.A_v, b.A_v);
        EXPECT_EQ(a.fy, b.fy);
        EXPECT_EQ(a.kept_W_pl, b.kept_W_pl);
        EXPECT_EQ(a.kept_I_y, b.kept_I_y);
        EXPECT_EQ(a.kept_t_w, b.kept_t_w);
        EXPECT_EQ(a.text, b.text);
    };
    const Profile_Record ipe = gk78_test::ipe330();
    const Profile_Record deep = gk78_test::rolled_i(700, 13, 300, 24, 27);
    Profile_Record turned = gk78_test::rolled_i(330, 7.5, 160, 11.5, 18);
    turned.t_o = 16;  // the upper flange pass sees another section
    Profile_Build(&turned, nullptr, 0, "");
    const Seen fresh_ipe = check(ipe, 1), fresh_deep = check(deep, 1), fresh_turned = check(turned, 1);
    const Seen fresh_ipe3 = check(ipe, 3);
    EXPECT_NE(fresh_ipe.W, fresh_turned.W);
    {
        Gk7_Section_Cache_Scope run;
        for (int pass = 0; pass < 2; ++pass) {
            same(check(ipe, 1), fresh_ipe);
            same(check(turned, 1), fresh_turned);
            same(check(deep, 1), fresh_deep);  // the reduced web and its line come back too
            same(check(ipe, 3), fresh_ipe3);   // the class chooses among the cached values
        }
        {
            Gk7_Section_Cache_Scope nested;
            same(check(ipe, 1), fresh_ipe);
        }
        same(check(ipe, 1), fresh_ipe);
        // the annex option is part of the key; the web of the deep beam counts with a fifth under
        // every annex, since EN 1993-1-8 6.2.6.7(1) is no nationally determined parameter
        const int kept = Nad_Set_Storage()->option;
        Nad_Set_Storage()->option = 1;
        const Seen german = check(deep, 1);
        Nad_Set_Storage()->option = kept;
        same(german, fresh_deep);
    }
    same(check(deep, 1), fresh_deep);
}

TEST(Gk7Geometry, Errors) {
    struct Case {
        const char *name;
        void (*change)(Gk7_Record &);
    } cases[] = {
        {"class 5", [](Gk7_Record &r) { r.section_class = 5; }},
        {"class 0", [](Gk7_Record &r) { r.section_class = 0; }},
        {"no height", [](Gk7_Record &r) { r.h = 0; }},
        {"no flange", [](Gk7_Record &r) { r.t_f = 0.005; }},
        {"no gamma_M0", [](Gk7_Record &r) { r.gamma_M0 = 0; }},
        {"no modulus", [](Gk7_Record &r) { r.W = 0; }},
        {"shear without area", [](Gk7_Record &r) { r.V_Ed = -100e3, r.A_v = 0; }},
        {"steel without grade", [](Gk7_Record &r) { r.material.grade = -1; }},
    };
    const char *own = "steel without grade";  // the plausibility check words its own finding
    for (const Case &c : cases) {
        Gk7_Record r = ipe330_values();
        r.alpha_f = 5;
        c.change(r);
        Listing l;
        EXPECT_EQ(Gk7_Check_Geometry(&r, l.f, 0, 0), 1) << c.name;
        if (c.name != own) {
            EXPECT_NE(l.text().find(Rec_Verdict_Red_Marks()), std::string::npos) << c.name << l.text();
        }
        EXPECT_EQ(r.alpha_f, 0) << c.name;
    }
    // class 5 computed all the same: no moment resistance
    Gk7_Record r = ipe330_values();
    r.section_class = 5;
    Listing l;
    EXPECT_EQ(Gk7_Compute(&r, l.f, 2), 1);
    EXPECT_EQ(r.F_c_fb_Rd, 0);
    EXPECT_NE(l.text().find(cp("╬HWiderstand = 0 ") + Rec_Verdict_Purple_Marks()), std::string::npos) << l.text();
    // h = t_f: no lever arm, no resistance
    r = ipe330_values();
    r.h = r.t_f;
    EXPECT_EQ(Gk7_Compute(&r, nullptr, 0), 1);
    EXPECT_EQ(r.F_c_fb_Rd, 0);
}

// The flange welds: method 1 (2 f_vw,d), S235 with gamma_M2 1.25.
struct Gk7Welds : ::testing::Test {
    Gk7_Record r = ipe330_values();
    double F_fb = 0;
    double f2vw = 0;  // 2 f_vw,d
    int saved_flag = Rec_Weld_Governs_Flag;
    void SetUp() override {
        ASSERT_EQ(Gk7_Compute(&r, nullptr, 0), 0);
        F_fb = r.F_c_fb_Rd;
        r.welds = 1;
        r.weld_method = 1;
        r.gamma_M2 = 1.25;
        r.a_f = 5;
        f2vw = Gk_Weld_Throat_Strength(&r.material, r.t_f, r.a_f, 1, 1.25, nullptr, 0).f;
        ASSERT_NEAR(f2vw, 2 * 360 / (std::sqrt(3.0) * 0.8 * 1.25), 1e-9);
        Rec_Weld_Governs_Flag = 0;
    }
    void TearDown() override { Rec_Weld_Governs_Flag = saved_flag; }
};

TEST_F(Gk7Welds, GoverningWeldAndTheNearTie) {
    Listing l;
    EXPECT_EQ(Gk7_Compute(&r, l.f, 2), 0);
    EXPECT_NEAR(r.F_c_fb_Rd, f2vw * 160 * 5, 1e-6);
    EXPECT_EQ(Rec_Weld_Governs_Flag, 1);
    const std::string t = l.text();
    EXPECT_TRUE(has(t, "╬HTragfähigkeit der Schweißnähte\n")) << t;
    EXPECT_TRUE(has(t, "Drucktragfähigkeit:  F╬\\c,f,w,Rd╬r = 2╬/.╬rf╬\\vw,d╬r╬/.╬ra╬/.╬rb╬\\f╬r = 332.55 kN,  a = 5.0 mm\n")) << t;
    EXPECT_TRUE(t.find(cp("Gesamttragfähigkeit des Flanschs:  F╬\\c,f,Rd╬r = F╬\\c,f,w,Rd╬r = 332.55 kN ") +
                       Rec_Verdict_Purple_Marks()) != std::string::npos)
        << t;

    // a weld stronger than the flange: not governing
    r.b_f = 400;
    Rec_Weld_Governs_Flag = 0;
    Listing l1;
    EXPECT_EQ(Gk7_Compute(&r, l1.f, 1), 0);
    EXPECT_NEAR(r.F_c_fb_Rd, F_fb, 1e-6);
    EXPECT_EQ(Rec_Weld_Governs_Flag, 0);
    EXPECT_TRUE(has(l1.text(), "nicht maßgebend)\n")) << l1.text();

    // within 0.01 N below the flange resistance: the flange stays governing, with and without list
    for (double below : {0.005, 0.009}) {
        r.b_f = (F_fb - below) / (f2vw * r.a_f);
        for (int with_list : {0, 1}) {
            Listing lt;
            EXPECT_EQ(Gk7_Compute(&r, with_list ? lt.f : nullptr, 1), 0);
            EXPECT_NEAR(r.F_c_fb_Rd, F_fb, 1e-6) << below;
            EXPECT_EQ(Rec_Weld_Governs_Flag, 0) << below;
        }
    }
    // 0.02 N below: the weld governs
    r.b_f = (F_fb - 0.02) / (f2vw * r.a_f);
    EXPECT_EQ(Gk7_Compute(&r, nullptr, 0), 0);
    EXPECT_LT(r.F_c_fb_Rd, F_fb);
    EXPECT_EQ(Rec_Weld_Governs_Flag, 1);
}

TEST_F(Gk7Welds, ContactShareRelievesTheWelds) {
    // the welds carry only what does not pass through contact: F_w / (1 - s_c)
    r.b_f = 100;
    ASSERT_EQ(Gk7_Compute(&r, nullptr, 0), 0);
    const double F_w = r.F_c_fb_Rd;
    ASSERT_NEAR(F_w, f2vw * 100 * 5, 1e-6);
    r.s_c = 0.25;
    Listing l;
    EXPECT_EQ(Gk7_Compute(&r, l.f, 2), 0);
    EXPECT_NEAR(r.F_c_fb_Rd, F_w / 0.75, 1e-6);
    const std::string t = l.text();
    EXPECT_TRUE(has(t, "a╬/.╬rb╬\\f╬r/0.75 = 277.13 kN\n  mit  a = 5.0 mm,  25% Spannungsabtrag über Druckkontakt\n")) << t;
    // with all of it through contact the welds do not limit
    r.s_c = 0.999;
    EXPECT_EQ(Gk7_Compute(&r, nullptr, 0), 0);
    EXPECT_NEAR(r.F_c_fb_Rd, F_fb, 1e-6);
}

TEST_F(Gk7Welds, WeldKindsAndSwitches) {
    Plate_Record p;
    Plate_Clear(&p);
    Mat_Copy(&r.material, &p.mat);
    p.t = r.t_f;
    const double f1w = std::sqrt(2.0) * WeldChk_Fillet_Strength_Cond1(&p, &p, 1.25, nullptr, 0);
    const double fsw = WeldChk_Butt_Strength(&p, &p, 1.25, nullptr, 0);
    ASSERT_GT(f1w, 100);
    ASSERT_GT(fsw, 100);
    // the directional method's condition 1; a throat from t_f - 0.001 on is a butt weld
    struct Case {
        double a;
        int method;
        double f;
    } cases[] = {{5, 2, f1w}, {11.4995, 1, fsw}, {12, 2, fsw}, {11.49, 1, f2vw}};
    for (const Case &c : cases) {
        r.a_f = c.a;
        r.weld_method = c.method;
        r.b_f = 50;
        EXPECT_EQ(Gk7_Compute(&r, nullptr, 0), 0) << c.a;
        EXPECT_NEAR(r.F_c_fb_Rd, std::min(F_fb, c.f * 50 * c.a), 1e-6) << c.a;
    }
    // no weld check without the switch, a throat of 0.1 or below, or without gamma_M2
    for (int k = 0; k < 3; ++k) {
        r.a_f = 5;
        r.welds = k != 0;
        if (k == 1) r.a_f = 0.1;
        r.gamma_M2 = k == 2 ? 0.001 : 1.25;
        EXPECT_EQ(Gk7_Compute(&r, nullptr, 0), 0) << k;
        EXPECT_NEAR(r.F_c_fb_Rd, F_fb, 1e-6) << k;
    }
}

TEST(Gk7File, RoundTripOldVersionsAndRefusals) {
    Gk7_Record r = gk78_test::beam(gk78_test::ipe330(), 2);
    r.V_Ed = 123.5e3;
    r.welds = 1;
    r.a_f = 6;
    r.gamma_M2 = 1.25;
    r.s_c = 0.3;
    r.alpha_f = 0;
    Gk7_Record back, again;
    Gk7_Reset(&back);
    Gk7_Reset(&again);
    const std::string first = text_of(&r);
    EXPECT_EQ(first.rfind(" 6\n 2\n", 0), 0u) << first;
    ASSERT_EQ(read_of(first, &back), 0);
    const std::string s = text_of(&back);
    ASSERT_EQ(read_of(s, &again), 0);
    EXPECT_EQ(text_of(&again), s);
    EXPECT_EQ(back.section_class, 2);
    EXPECT_EQ(back.V_Ed, 123.5e3);
    EXPECT_EQ(back.from_profile, 1);
    EXPECT_EQ(back.profile.h, 330);
    EXPECT_EQ(back.welds, 1);
    EXPECT_EQ(back.a_f, 6);
    EXPECT_EQ(back.s_c, 0.3);
    EXPECT_NEAR(back.W, r.W, 1e-3);
    EXPECT_EQ(back.weld_method, 1);  // not stored
    Gk7_Check_Geometry(&back, nullptr, 0, 0);
    EXPECT_EQ(Gk7_Compute(&back, nullptr, 0), 0);

    // version 3: the profile but no welds or contact share; the record keeps what it held
    const size_t welds_at = s.rfind(" 1 6.000000");
    ASSERT_NE(welds_at, std::string::npos) << s;
    std::string v3 = s.substr(0, welds_at);
    v3[1] = '3';
    Gk7_Record old;
    Gk7_Reset(&old);
    old.s_c = 0.5;
    ASSERT_EQ(read_of(v3, &old), 0) << v3;
    EXPECT_EQ(old.from_profile, 1);
    EXPECT_EQ(old.welds, 0);
    EXPECT_EQ(old.s_c, 0.5);

    Gk7_Record z;
    Gk7_Reset(&z);
    EXPECT_EQ(read_of(" 0\n", &z), 0);
    const int quiet = Rec_Quiet_Mode;
    Rec_Quiet_Mode = 1;
    EXPECT_EQ(read_of(" 7\n", &z), 1);
    Rec_Quiet_Mode = quiet;
    EXPECT_EQ(read_of(s.substr(0, s.rfind(" 0 0 0 ")), &z), 1);  // the reserved line cut
    EXPECT_EQ(read_of(s.substr(0, s.size() / 2), &z), 1);
}

TEST(Gk7Module, DefaultsCopyEchoAndNullRecords) {
    test_support::Shipped_Catalogue catalogue;
    Gk7_Record d;
    Gk7_Defaults(&d);
    EXPECT_EQ(d.standardised, 1);
    EXPECT_GT(d.gamma_M0, 0.9);
    EXPECT_EQ(d.section_class, 1);
    EXPECT_EQ(d.from_profile, 1);
    EXPECT_EQ(d.h, 270);  // HE 280 A
    EXPECT_NEAR(d.W * 0.001, 1112, 2);
    EXPECT_EQ(d.material.fy, 235);
    EXPECT_EQ(Gk7_Check_Geometry(&d, nullptr, 0, 0), 0);
    EXPECT_EQ(Gk7_Compute(&d, nullptr, 0), 0);

    Gk7_Record c, z;
    d.s_c = 0.2;
    d.weld_method = 2;
    Gk7_Copy(&d, &c);
    EXPECT_EQ(text_of(&c), text_of(&d));
    EXPECT_EQ(c.weld_method, 2);
    Gk7_Copy(nullptr, &c);
    Gk7_Reset(&z);
    EXPECT_EQ(text_of(&c), text_of(&z));
    EXPECT_EQ(z.profile.origin, PROFILE_ORIGIN_LIBRARY);
    EXPECT_EQ(z.weld_method, 1);

    Gk7_Record r = ipe330_values();
    r.V_Ed = 50e3;
    r.welds = 1;
    r.a_f = 5;
    r.gamma_M2 = 1.25;
    r.alpha_f = 10;
    r.s_c = 0.25;
    Listing l;
    Gk7_Print(&r, l.f, 0);
    std::string t = l.text();
    EXPECT_TRUE(has(t, "Träger / Stütze:\n")) << t;
    EXPECT_TRUE(has(t, "Profilhöhe h = 330.0 mm,  Flanschdicke t╬\\f╬r = 11.5 mm,  -breite b╬\\f╬r = 160.0 mm,  ")) << t;
    EXPECT_TRUE(has(t, "Querschnittsklasse 1 ╬S(plastische Momententragfähigkeit, plastische Rotationskapazität)╬r\n")) << t;
    EXPECT_TRUE(has(t, "plastisches Widerstandsmoment W╬\\pl╬r = 804.331 cm·\n")) << t;
    EXPECT_TRUE(has(t, "Querkraft V╬\\Ed╬r = 50.00 kN,  Schubfläche A╬\\v╬r = 3080.0 mm²\n")) << t;
    EXPECT_TRUE(has(t, "Schweißnähte:  Kehlnahtdicke a╬\\f╬r = 5.0 mm,  Flanschneigung ║╬\\f╬r = 10.0°,  25% Spannungsabtrag über Druckkontakt\n")) << t;
    EXPECT_TRUE(has(t, "Materialsicherheitsbeiwerte:  └╬\\M0╬r = 1.00,  └╬\\M2╬r = 1.25  (benutzerdefiniert)\n")) << t;
    r.a_f = 11.5;
    r.welds = 1;
    Listing l2;
    Gk7_Print(&r, l2.f, 0);
    EXPECT_TRUE(has(l2.text(), "Schweißnähte:  durchgeschweißt")) << l2.text();

    EXPECT_EQ(Gk7_Compute(nullptr, nullptr, 0), 1);
    EXPECT_EQ(Gk7_Compute(nullptr, l.f, 2), 1);
    EXPECT_EQ(Gk7_Check_Geometry(nullptr, nullptr, 0, 0), 0);
    EXPECT_EQ(Gk7_Clear_Results(nullptr), nullptr);
    EXPECT_EQ(Gk7_Print(nullptr, l.f, 0), 0);
    Gk7_Reset(nullptr);
    Gk7_Defaults(nullptr);
    Gk7_Take_Annex_Factors(nullptr);
    Gk7_Copy(&r, nullptr);
}

TEST(Gk7Gk8Fuzz, CorpusReplays) {
    Replay_Corpus("gk7_8_corpus", [](const uint8_t *d, size_t n) { return Gk7_8_Reader_Fuzz_One(d, n); });
}

}  // namespace

}  // namespace BRACKET_TEST_FILE_ID
