// Cross-section class of member sections under N, M_y and M_z: the parts of the section types
// with their compressed shares from the elastic stresses, the reports, the closing line, the
// sections without values, and the conditions of the verification methods and of shear buckling.
#include "qclass_test_util.h"

#include "annex_set.h"
#include "rec_version.h"

#include <gtest/gtest.h>

#include <cmath>

namespace BRACKET_TEST_FILE_ID {

namespace {
using namespace qclass_test;

// A section with its values: the clear widths as the section builder would set them (rt, r2t the
// root and toe sizes), then the section values of the engine.
Profile_Record with_values(Profile_Record p, double d_w, double c_fo, double c_fu = 0) {
    Mat_Check_Plausibility(&p.mat, Profile_Max_Thickness(&p), nullptr, 0, nullptr);
    p.d_w = d_w;
    p.cf_top = c_fo;
    p.cf_bottom = c_fu;
    EXPECT_EQ(QClass_Compute_Section_Values(&p, nullptr, nullptr, 0, 0, nullptr), 0);
    return p;
}

// Welded I 300 of S235, throats 5 and 6: d_w = 300 - 26 - 7.07 - 8.49, c = (b - 8)/2 - sqrt(2) a.
Profile_Record welded_girder() {
    Profile_Record p = section(4, 300, 8, 160, 12, 200, 14);
    p.a_top = 5;
    p.a_bottom = 6;
    const double rt = std::sqrt(2.0) * 5, rb = std::sqrt(2.0) * 6;
    return with_values(p, 300 - 26 - rt - rb, 76 - rt, 96 - rb);
}

Profile_Record ipe300() {
    Profile_Record p = section(4, 300, 7.1, 150, 10.7, 150, 10.7);
    p.rolled = 1;
    p.r_top = p.r_bottom = 15;
    return with_values(p, 300 - 21.4 - 30, (150 - 7.1) / 2 - 15, (150 - 7.1) / 2 - 15);
}

// Welded channel: d_w = h - 2 t_fo, c_fo = b_o - t_w.
Profile_Record welded_channel(double b_o) {
    return with_values(section(6, 300, 8, b_o, 12), 276, b_o - 8);
}

struct Result {
    int cls, f1, f2, web;
    double u;
    std::string text;
};

Result classify(Profile_Record p, double n, double m_y, double m_z, int util_class = 0, int detail = 2) {
    Result r{};
    r.text = list_of([&](FILE *f) {
        r.cls = QClass_Section_Class(&p, n, m_y, m_z, 1.0, 1, 0, &r.f1, &r.f2, &r.web, util_class, &r.u, f, detail, "");
    });
    return r;
}

TEST(SectionClass, WeldedGirderUnderCompression) {
    const Result r = classify(welded_girder(), 200000, 0, 0);
    EXPECT_EQ(r.cls, 1);
    EXPECT_EQ(r.f1, 1);
    EXPECT_EQ(r.f2, 1);
    EXPECT_EQ(r.web, 1);
    const char *lines[] = {
        "Querschnittsklasse (¥ = 1.00)\n",
        "Flansch oben\n   Q-Klasse 1 für  ║ = 1.000,  c/t = 5.74 (einseitig gestützt) < 9.00╬/.╬r¥ = 9.00\n",
        "Flansch unten\n   Q-Klasse 1 für  ║ = 1.000,  c/t = 6.25 (einseitig gestützt) < 9.00╬/.╬r¥ = 9.00\n",
        "Steg\n   Q-Klasse 1 für  ║ = 1.000,  c/t = 32.31 (beidseitig gestützt) < 33.00╬/.╬r¥ = 33.00\n",
        "Gesamt: Q-Klasse 1\n",
    };
    for (const char *l : lines) EXPECT_TRUE(has(r.text, l)) << l << "\n" << r.text;
    EXPECT_FALSE(has(r.text, "elastisch ermittelt"));
}

TEST(SectionClass, WeldedGirderUnderBending) {
    // M_y 50 kNm: the web's ends at the roots, sigma = -68.32 and 50.55 N/mm², alpha 0.42525 and
    // the class-1 limit 36 / alpha = 84.66
    const Result r = classify(welded_girder(), 0, 50e6, 0, 1);
    EXPECT_EQ(r.cls, 1);
    EXPECT_EQ(r.f1, 0);  // in tension
    EXPECT_EQ(r.f2, 1);
    EXPECT_EQ(r.web, 1);
    EXPECT_TRUE(has(r.text, "Der Beiwert ║ wird elastisch ermittelt.\n")) << r.text;
    EXPECT_TRUE(has(r.text, "Steg\n   Q-Klasse 1 für  c/t = 32.31 (beidseitig gestützt, Druck+Biegung (Ê = -1.35)) < "
                            "84.66╬/.╬r¥ = 84.66\n"))
        << r.text;
    // the top flange writes an empty line (the list starts each line with a blank)
    EXPECT_TRUE(has(r.text, "ermittelt.\n \n Flansch unten\n")) << r.text;
    // the largest utilisation against the class-1 limits: the compressed bottom flange's c/t / 9
    EXPECT_NEAR(r.u, (96 - 6 * std::sqrt(2.0)) / 14 / 9, 1e-6);
}

TEST(SectionClass, RolledIUnderCompressionAndBending) {
    // N 200 kN and M_y 50 kNm: sigma 111.5 and -37.2 N/mm² at the ends of d_w, alpha 0.7498
    const Result r = classify(ipe300(), 200000, 50e6, 0);
    EXPECT_EQ(r.web, 1);
    EXPECT_TRUE(has(r.text, "c/t = 35.01 (beidseitig gestützt, Druck+Biegung (Ê = -0.33)) < 45.27╬/.╬r¥ = 45.27"))
        << r.text;
}

TEST(SectionClass, AngleInCompression) {
    // legs of 200 and 150 mm, 10 thick; the clear widths as entered
    const Profile_Record a = with_values(section(3, 200, 10, 150, 10), 190, 150);
    const Result r = classify(a, 100000, 0, 0);
    EXPECT_EQ(r.f1, 4);
    EXPECT_EQ(r.web, 4);
    EXPECT_EQ(r.cls, 4);
    const char *lines[] = {
        "Schenkel 2\n   Q-Klasse 4 für  ║ = 1.000,  c/t = 15.00 (einseitig gestützt) > 14.00╬/.╬r¥ = 14.00\n",
        "Schenkel 1\n   Q-Klasse 4 für  ║ = 1.000,  c/t = 19.00 (einseitig gestützt) > 14.00╬/.╬r¥ = 14.00\n",
        "L-Profil auf Druck beansprucht für Querschnittsklasse > 2:\n",
        "Bedingung 1\n   Q-Klasse 4 für  c/t = 20.00 (knickstabähnl. Verhalten) > 15.00╬/.╬r¥ = 15.00\n",
        "Bedingung 2\n   Q-Klasse 4 für  ║ = 1.000,  c/t = 17.50 > 11.50╬/.╬r¥ = 11.50\n",
        "Gesamt: Q-Klasse 4\n",
    };
    for (const char *l : lines) EXPECT_TRUE(has(r.text, l)) << l << "\n" << r.text;
    // a class-2 angle needs no conditions
    const Result thick = classify(with_values(section(3, 100, 12, 100, 12), 80, 80), 100000, 0, 0);
    EXPECT_FALSE(has(thick.text, "Bedingung")) << thick.text;
}

TEST(SectionClass, AngleUnderBendingUsesTheProductMoment) {
    // angle 100 x 80 x 10 under M_y 1 kNm: the short leg's root is compressed with 32.28 N/mm²,
    // its tip pulled with 17.37 N/mm² (with I_yz), so alpha = -32.28 / (32.28 + 17.37) = -0.6501
    const Profile_Record a = with_values(section(3, 100, 10, 80, 10), 90, 70);
    const Result r = classify(a, 0, 1e6, 0, 1);
    EXPECT_TRUE(has(r.text, "Schenkel 2\n   Q-Klasse 1 für  c/t = 7.00 (einseitig gestützt, Druck+Biegung (Ê = -0.54, "
                            "k╬\\╠╬r = 9.35)) < 17.17╬/.╬r¥ = 17.17\n"))
        << r.text;
    // 9 / (alpha sqrt(alpha)) = 17.17: the utilisation of the short leg
    EXPECT_NEAR(r.u, 7 / (9 / (0.6501 * std::sqrt(0.6501))), 2e-4);
}

TEST(SectionClass, ChannelFlangesOnlyWhenTheTopIsCompressed) {
    const Profile_Record c = welded_channel(160);
    const Result down = classify(c, 0, 30e6, 0);
    EXPECT_EQ(down.f1, 0);
    EXPECT_GT(down.web, 0);
    EXPECT_FALSE(has(down.text, "Gesamt")) << down.text;
    const Result up = classify(c, 0, -30e6, 0);
    EXPECT_GT(up.f1, 0);
    EXPECT_TRUE(has(up.text, "Flansche\n")) << up.text;
    EXPECT_TRUE(has(up.text, "Gesamt: Q-Klasse")) << up.text;
}

TEST(SectionClass, ZSectionAsInPureCompression) {
    Profile_Record z = with_values(section(14, 200, 6, 100, 8), 184, 47);
    const Result n = classify(z, 100000, 0, 0);
    const Result m = classify(z, 0, 20e6, 5e6);
    EXPECT_EQ(n.cls, m.cls);
    EXPECT_EQ(n.f1, m.f1);
    EXPECT_EQ(n.web, m.web);
    EXPECT_EQ(n.web, 1);  // 184 / 6 = 30.67 < 33
    EXPECT_EQ(n.f1, 1);   // 47 / 8 = 5.88 < 9
}

TEST(SectionClass, NothingToClassify) {
    const struct {
        const char *name;
        Profile_Record p;
        double n, m_y;
    } cases[] = {
        {"tension", welded_girder(), -100000, 0},
        {"no forces", welded_girder(), 0.01, 0.0001},
        {"imported", [] {
             Profile_Record p = welded_girder();
             p.origin = PROFILE_ORIGIN_IMPORTED;
             return p;
         }(), 100000, 0},
        {"trapezoid", with_values(section(17, 300, 8, 160, 12, 200), 290, 140), 100000, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const Result r = classify(c.p, c.n, c.m_y, 0, 3);
        EXPECT_EQ(r.cls, 0);
        EXPECT_EQ(r.f1 + r.f2 + r.web, 0);
        EXPECT_EQ(r.u, 0);
        EXPECT_FALSE(has(r.text, "Q")) << r.text;
    }
}

TEST(SectionClass, SectionWithoutValuesIsUndetermined) {
    Profile_Record p = section(4, 300, 8, 160, 12, 200, 14);
    p.d_w = 250;
    p.cf_top = 70;
    p.cf_bottom = 90;
    Mat_Check_Plausibility(&p.mat, 14, nullptr, 0, nullptr);
    for (double m_y : {0.0, 50e6}) {
        const Result r = classify(p, 200000, m_y, 0, 3);
        EXPECT_EQ(r.cls, 0);
        EXPECT_EQ(r.f1 + r.f2 + r.web, 0);
        EXPECT_NE(r.text.find(std::string("Querschnittsklasse nicht ermittelbar ") + Rec_Verdict_Red_Marks() + "\n"),
                  std::string::npos)
            << r.text;
    }
    // no second moments left (I_y I_z = I_yz^2): the same
    Profile_Record q = welded_girder();
    q.I_z = 0;
    EXPECT_EQ(classify(q, 200000, 50e6, 0).cls, 0);
}

TEST(SectionClass, UtilisationAndClosingLine) {
    const Result r = classify(welded_girder(), 200000, 0, 0, 3);
    EXPECT_NEAR(r.u, 32.31 / 42, 2e-4);
    EXPECT_TRUE(has(r.text, "Querschnittsklasse (¥ = 1.00),  c/t-Ausnutzung bzgl. Q-Klasse 3\n")) << r.text;
    EXPECT_NE(r.text.find(records_test::cp("Gesamt: Q-Klasse 1,  c/t-Ausnutzung U╬\\c/t╬r = 0.769  <  1  ") +
                          Rec_Verdict_Ok() + "\xCEr\n"),
              std::string::npos)
        << r.text;
    // detail 1: the heading line of the utilisation and run-in parts
    const Result run_in = classify(welded_girder(), 200000, 0, 0, 3, 1);
    EXPECT_TRUE(has(run_in.text, "╬Sc/t-Ausnutzung bzgl. Q-Klasse 3\n")) << run_in.text;
    EXPECT_TRUE(has(run_in.text, "Steg: Q-Klasse 1,  Ausnutzung U╬\\c/t╬r = 0.769\n")) << run_in.text;
    // the plain-epsilon flag drops E from the record
    Profile_Record p = welded_girder();
    p.mat.E = 200000;
    QClass_Section_Class(&p, 200000, 0, 0, 1, 0, 1, nullptr, nullptr, nullptr, 0, nullptr, nullptr, 0, "");
    EXPECT_EQ(p.mat.E, 0);
}

TEST(SectionClass, OtherSectionTypes) {
    // flat bar and tube: the web only, no closing line; round bar class 1
    const Result flat = classify(with_values(section(1, 100, 10, 0, 0), 100, 0), 100000, 0, 0);
    EXPECT_EQ(flat.web, 1);
    EXPECT_FALSE(has(flat.text, "Gesamt")) << flat.text;
    const Result tube = classify(with_values(section(9, 200, 2, 0, 0), 200, 0), 100000, 0, 0);
    EXPECT_EQ(tube.web, 4);  // d/t 100 > 90
    EXPECT_TRUE(has(tube.text, "Q-Klasse 4 für  c/t = 100.00 (runder Hohlquerschnitt)")) << tube.text;
    const Result round = classify(with_values(section(2, 50, 0, 0, 0), 0, 0), 100000, 0, 0);
    EXPECT_EQ(round.cls, 1);
    EXPECT_EQ(round.web, 1);
    // rectangular hollow section: three internal parts
    const Result rhs = classify(with_values(section(8, 200, 5, 100, 5), 190, 90, 90), 100000, 0, 0);
    EXPECT_EQ(rhs.f1, 1);   // 90 / 5 = 18 < 33
    EXPECT_EQ(rhs.web, 2);  // 190 / 5 = 38: a ratio at a limit stays in the lower class
    // box girder: an overhang raises its flange's class
    Profile_Record box = section(16, 500, 10, 300, 10, 300, 20);
    box.overhang_top = 150;
    const Result b = classify(with_values(box, 460, 280, 280), 100000, 0, 0);
    EXPECT_TRUE(has(b.text, "Überstand oben\n")) << b.text;
    EXPECT_EQ(b.f1, 4);  // 150 / 10 = 15 > 14, between the webs 280 / 10 = 28 < 33
    EXPECT_EQ(b.f2, 1);
}

// ---- method and shear-buckling conditions ------------------------------------------------

TEST(MethodConditions, ElasticPlasticNeedsClassTwo) {
    // the welded channel h 300, t_w 8, b_o 160, t_fo 12: flanges c/t 12.67 (class 3), web 34.5
    // (class 2)
    Profile_Record c = welded_channel(160);
    int rc = -1;
    std::string out = list_of([&](FILE *f) { rc = QClass_Check_Method(&c, 1, 200000, 0, 0, 1, 1, 0, f, 2); });
    EXPECT_EQ(rc, 1);
    EXPECT_TRUE(has(out, "Nachweisverfahren 'Elastisch-Plastisch' ê zul. Q-Klasse 2\n")) << out;
    EXPECT_NE(out.find(std::string("Q-Klasse des Profils 3 ") + Rec_Markup_Red() + "\xCEH>\xCEr" +
                       Rec_Markup_Colour_End() + " 2  \x88  genauer Nachweis erforderlich " + Rec_Verdict_Red_Marks() +
                       "\n"),
              std::string::npos)
        << out;
    out = list_of([&](FILE *f) { rc = QClass_Check_Method_Web(&c, 1, 200000, 0, 0, 1, f, 1); });
    EXPECT_EQ(rc, 0);
    EXPECT_NE(out.find(std::string("Plattenbeulen: Q-Klasse des Stegblechs 2 \xF3 2  ") + Rec_Verdict_Ok_Purple() + "\n"),
              std::string::npos)
        << out;
    EXPECT_FALSE(has(out, "Nachweisverfahren")) << out;  // detail 1: no method line
    // a wider flange is class 4
    Profile_Record wide = welded_channel(200);
    out = list_of([&](FILE *f) { rc = QClass_Check_Method_Profile(&wide, 1, 200000, 0, 0, 1, f, 1); });
    EXPECT_EQ(rc, 1);
    EXPECT_TRUE(has(out, "Plattenbeulen: Q-Klasse des Profils 4 ")) << out;
    // the elastic method admits class 3
    EXPECT_EQ(QClass_Check_Method(&c, 0, 200000, 0, 0, 1, 1, 0, nullptr, 0), 0);
    // no check: a negative method, an imported section
    EXPECT_EQ(list_of([&](FILE *f) { EXPECT_EQ(QClass_Check_Method(&wide, -1, 200000, 0, 0, 1, 1, 0, f, 2), 0); })
                  .find("Q-Klasse"),
              std::string::npos);
    wide.origin = PROFILE_ORIGIN_IMPORTED;
    EXPECT_EQ(QClass_Check_Method_Web(&wide, 1, 200000, 0, 0, 1, nullptr, 0), 0);
    // the utilisation against the allowed class: the flange's 12.67 / 10
    EXPECT_NEAR(QClass_Method_Utilisation(&c, 1, 200000, 0, 0, 1, 1, 0, nullptr, 0), 152.0 / 12 / 10, 1e-3);
    EXPECT_EQ(QClass_Method_Utilisation(&c, -1, 200000, 0, 0, 1, 1, 0, nullptr, 0), 0);
}

struct Eta {
    double kept;
    explicit Eta(double eta) : kept(Nad_Get_EC3_Block()->ec3_8.eta) { Nad_Get_EC3_Block()->ec3_8.eta = eta; }
    ~Eta() { Nad_Get_EC3_Block()->ec3_8.eta = kept; }
};

TEST(MethodConditions, ShearBuckling) {
    struct Case {
        double h_p, t_p, f_y, eta;
        int flag;
        const char *text;
    } cases[] = {
        {500, 8, 235, 1.2, 1, "Schubbeulen: h╬\\p╬r/t╬\\p╬r = 62.50 "},
        {500, 8, 235, 1.0, 0, "Schubbeulen: h╬\\p╬r/t╬\\p╬r = 62.50 ¾ 72╬/.╬r¥/┴ = 72.00,  h╬\\p╬r = 500.0 mm,  t╬\\p╬r = 8.0 mm  "},
        {500, 8, 355, 1.0, 1, "72╬/.╬r¥/┴ = 58.58"},
        {576, 8, 235, 1.0, 0, "h╬\\p╬r/t╬\\p╬r = 72.00 ¾ 72╬/.╬r¥/┴ = 72.00"},  // at the limit
    };
    for (const Case &c : cases) {
        Eta eta(c.eta);
        int rc = -1;
        const std::string out = list_of([&](FILE *f) { rc = QClass_Shear_Buckling(c.h_p, c.t_p, c.f_y, 210000, f, 2); });
        EXPECT_EQ(rc, c.flag) << c.h_p << " " << c.eta;
        EXPECT_TRUE(has(out, c.text)) << out;
        if (c.flag)
            EXPECT_NE(out.find(std::string("genauer Nachweis erforderlich ") + Rec_Verdict_Red_Marks()), std::string::npos);
        else
            EXPECT_NE(out.find(Rec_Verdict_Ok_Purple()), std::string::npos);
        EXPECT_EQ(QClass_Shear_Buckling(c.h_p, c.t_p, c.f_y, 210000, nullptr, 0), c.flag);
    }
    Eta eta(1.2);
    const std::string out = list_of([&](FILE *f) { QClass_Shear_Buckling(500, 8, 235, 210000, f, 1); });
    EXPECT_NE(out.find(std::string("62.50 ") + Rec_Markup_Red() + "\xCEH>\xCEr" + Rec_Markup_Colour_End() +
                       " 72\xCE/.\xCEr\xBE/\xC1 = 60.00  \x88  genauer"),
              std::string::npos)
        << out;
}

}  // namespace

}  // namespace BRACKET_TEST_FILE_ID
