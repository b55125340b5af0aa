// Web buckling by effective cross-sections: the shear part alone, the interaction limit of eta_3,
// k of the flange-induced check by web class, and the interaction of a welded girder computed
// by hand.
#include "nchw_buckling_check.h"

#include "buckle_panels.h"
#include "gk7_8_fixtures.h"
#include "olist_listing.h"
#include "plat_cp850.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace {

constexpr double kN = 1e3, kNm = 1e6;

// Web 500 x 6 with flanges 200 x 12, welded without throats, S235.
Profile_Record girder() {
    Profile_Record p = gk78_test::rolled_i(524, 6, 200, 12, 0);
    p.rolled = 0;
    p.r_top = p.r_bottom = 0;
    p.a_top = p.a_bottom = 0;
    Profile_Build(&p, nullptr, 0, "");
    return p;
}

struct Outcome {
    double u = 0;
    int rc = 0;
    std::string text;
};

Outcome run(Profile_Record p, int K, int S, double N, double M, double V, int level = 2, double a = 0) {
    Outcome r;
    test_support::Listing l;
    r.rc = Nchw_Buckling_Effective_Section(&p, 0, K, 0, a, N, M, V, 1.0, 1.1, S, &r.u, l.f, level, 0);
    r.text = plat::cp850_to_utf8(l.lines());
    return r;
}

double v_bw_rd(const Profile_Record &p, double N, double M) {
    Plate_Record web, top, bottom;
    Plate_Clear(&web), Plate_Clear(&top), Plate_Clear(&bottom);
    web.mat = top.mat = bottom.mat = p.mat;
    web.t = p.t_w, web.b = p.h - p.t_o - p.t_u, web.l = 0;
    top.t = p.t_o, top.b = p.b_o, bottom.t = p.t_u, bottom.b = p.b_u;
    double v_bw = 0;
    Buckle_Shear_Resistance(&web, &top, &bottom, 1, N, M, 1.0, 1.1, &v_bw, nullptr, 0);
    return v_bw;
}

}  // namespace

bool has(const std::string &text, const char *part) { return text.find(part) != std::string::npos; }

TEST(NchwBucklingEffective, InteractionOfAWeldedGirder) {
    // M_pl,Rd 376.89 kNm, M_f,Rd 288.77 kNm, eta_3 0.6.
    const Profile_Record p = girder();
    const double v_bw = v_bw_rd(p, 0, 0);
    ASSERT_GT(v_bw, 100 * kN);
    // M_Ed 300 kNm: eta_1 0.796 above eta_1,lim 0.766, 0.796 + 0.2338 * 0.04 = 0.805.
    Outcome r = run(p, 1, 1, 0, 300 * kNm, 0.6 * v_bw);
    EXPECT_EQ(r.rc, 0);
    EXPECT_TRUE(has(r.text, "M╬\\pl,Rd╬r = 0.796  >  ┴╬\\1,lim╬r = M╬\\f,Rd╬r/M╬\\pl,Rd╬r = 0.766\n")) << r.text;
    EXPECT_TRUE(has(r.text, "Nachweis: ┴╬\\1╬r + (1-┴╬\\1,lim╬r)╬/.╬r(2╬/.╬r┴╬\\3╬r-1)² = 0.805  <  1")) << r.text;
    // The flange in tension keeps its gross width: A_eff is the gross area.
    EXPECT_TRUE(has(r.text, "Querschnittsfläche A╬\\eff╬r = 78.00 cm²")) << r.text;
    // M_Ed 200 kNm: eta_1 0.531 below the limit, no interaction; U from plate and shear buckling.
    r = run(p, 1, 1, 0, 200 * kNm, 0.6 * v_bw);
    EXPECT_TRUE(has(r.text, "Nachweis nicht erforderlich")) << r.text;
    EXPECT_NEAR(r.u, 0.6, 1e-9);
}

TEST(NchwBucklingEffective, InteractionLimitOfEta3) {
    const Profile_Record p = girder();
    const double v_bw = v_bw_rd(p, 0, 0);
    Outcome r = run(p, 1, 1, 0, 300 * kNm, 0.5005 * v_bw, 1);
    EXPECT_TRUE(has(r.text, "╬_Interaktion╬r nicht erforderlich")) << r.text;
    r = run(p, 1, 1, 0, 300 * kNm, 0.502 * v_bw, 1);
    EXPECT_TRUE(has(r.text, "╬_Interaktion\n")) << r.text;
}

TEST(NchwBucklingEffective, ShearPartAloneWithoutPlateBuckling) {
    const Profile_Record p = girder();
    const double v_bw = v_bw_rd(p, 0, 0);
    const Outcome r = run(p, 0, 1, 0, 300 * kNm, 0.6 * v_bw);
    EXPECT_FALSE(has(r.text, "Plattenbeulen")) << r.text;
    EXPECT_FALSE(has(r.text, "Interaktion")) << r.text;
    EXPECT_NEAR(r.u, 0.6, 1e-9);
}

TEST(NchwBucklingEffective, FlangeInducedLimitByWebClass) {
    struct Case {
        double t_w;
        const char *k;
    } cases[] = {{10, "mit k = 0.30"}, {6.2, "mit k = 0.40"}, {6, "mit k = 0.55"}};
    for (const Case &c : cases) {
        Profile_Record p = girder();
        p.t_w = c.t_w;
        Profile_Build(&p, nullptr, 0, "");
        const Outcome r = run(p, 1, 0, 0, 150 * kNm, 0, 1);
        EXPECT_TRUE(has(r.text, c.k)) << c.t_w << r.text;
    }
}

TEST(NchwBucklingEffective, WebPlatesLeaveTheSectionAsItWas) {
    Profile_Record p = girder();
    const Profile_Record before = p;
    double u = 0;
    Nchw_Buckling_Effective_Section(&p, 2, 1, 0, 0, 0, 300 * kNm, 200 * kN, 1.0, 1.1, 1, &u, nullptr, 0, 0);
    EXPECT_GT(u, 0);
    EXPECT_EQ(std::memcmp(&p, &before, sizeof p), 0);
}

TEST(NchwBucklingEffective, DerivationOfTheInteractionResistances) {
    // M_pl,Rd 376.89 kNm by hand (the section values give 376.85) and M_f,Rd 288.77 kNm of the
    // girder, with their formulas in detail and their values in the standard line.
    const Profile_Record p = girder();
    const double v_bw = v_bw_rd(p, 0, 0);
    const Outcome detail = run(p, 1, 1, 0, 300 * kNm, 0.6 * v_bw, 2);
    EXPECT_TRUE(has(detail.text, "M╬\\pl,Rd╬r = W╬\\pl╬r╬/.╬rf╬\\y╬r/└╬\\M0╬r = 376.8")) << detail.text;
    EXPECT_TRUE(has(detail.text, "M╬\\f,Rd╬r = min(A╬\\f1╬r,A╬\\f2╬r)╬/.╬r(h-(t╬\\fo╬r+t╬\\fu╬r)/2)╬/.╬rf╬\\y╬r/└╬\\M0╬r = 288.77 kNm,  "
                                 "A╬\\f1╬r = b╬\\fo╬r╬/.╬rt╬\\fo╬r = 24.00 cm²"))
        << detail.text;
    EXPECT_TRUE(has(detail.text, "Ausnutzung aus Schubbeulen des Stegs ┴╬\\3╬r = V╬\\Ed╬r/V╬\\bw,Rd╬r = 0.600  >  0.5\n"))
        << detail.text;
    const Outcome standard = run(p, 1, 1, 0, 300 * kNm, 0.6 * v_bw, 1);
    EXPECT_TRUE(has(standard.text, "  mit M╬\\pl,Rd╬r = 376.9 kNm,  M╬\\f,Rd╬r = 288.8 kNm \n")) << standard.text;
    EXPECT_FALSE(has(standard.text, "W╬\\pl╬r")) << standard.text;
    // At level 0 the skipped interaction names both ratios.
    const Outcome minimal = run(p, 1, 1, 0, 200 * kNm, 0.6 * v_bw, 0);
    EXPECT_TRUE(has(minimal.text, "┴╬\\1╬r = 0.531  <  ┴╬\\1,lim╬r = 0.766  ê  Nachweis nicht erforderlich")) << minimal.text;
}

TEST(NchwBucklingEffective, SketchOfTheEffectiveSectionBesideItsValues) {
    const Profile_Record p = girder();
    auto raw = [&](int level, int sketch) {
        Profile_Record q = p;
        double u = 0;
        test_support::Listing l;
        Nchw_Buckling_Effective_Section(&q, 0, 1, 0, 0, 0, 300 * kNm, 0, 1.0, 1.1, 0, &u, l.f, level, sketch);
        return l.text();
    };
    const std::string drawn = raw(2, 1);
    const size_t store = drawn.find("#STOREYPOS\n1\n#RESERVE\n5\n");
    ASSERT_NE(store, std::string::npos) << drawn;
    const size_t margins = drawn.find("#RESTOREYPOS\n1\n#SETMARGINS\n1 9 0\n", store);
    ASSERT_NE(margins, std::string::npos) << drawn;
    EXPECT_NE(drawn.find("#SETMARGINS\n1 0 0\n#SETYPOS\n4 0\n#SETYPOS\n1 -0.5\n", margins), std::string::npos) << drawn;
    // The values stand before the sketch, the verdict after it.
    EXPECT_LT(drawn.find("Schwerpunktabstand von oben"_cp), margins);
    EXPECT_GT(drawn.find("Nachweis: M"), margins);
    // Level 0 and a list without the sketch switch draw nothing.
    for (const std::string &text : {raw(0, 1), raw(2, 0)}) {
        EXPECT_EQ(text.find("#RESERVE"), std::string::npos) << text;
        EXPECT_EQ(text.find("#SETMARGINS"), std::string::npos) << text;
    }
}

}  // namespace BRACKET_TEST_FILE_ID
