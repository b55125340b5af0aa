// The shear checks of a side: the limit case just above 1, a failed check, skipped checks that
// keep their stored value, and the headings only at level 2; the shear buckling of a bracket's
// slender web with its interaction with bending, by hand.
#include "nchw_shear_checks.h"

#include "anschluss_results.h"
#include "gk7_8_fixtures.h"
#include "olist_listing.h"
#include "plat_cp850.h"
#include "rec_version.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace {

constexpr double kN = 1e3;

struct Side {
    std::unique_ptr<Anschluss_Side_Result> r = std::make_unique<Anschluss_Side_Result>();
    std::string run(double v_ed, double v_cw, double v_bw, int level) {
        test_support::Listing l;
        Nchw_Shear_Resistance_Checks(r.get(), nullptr, l.f, v_ed, v_cw, v_bw, level);
        return plat::cp850_to_utf8(l.text());
    }
};

}  // namespace

TEST(NchwShearChecks, ColumnWebNearItsLimit) {
    struct Case {
        double resistance, u;
        const char *line;
    } cases[] = {
        {299.8 * kN, 1.0, "V╬\\c,w,Ed╬r/V╬\\wp,Rd╬r = 1.000  ¾  1  "},
        {290 * kN, 300.0 / 290.0, "= 1.034  >  1  "},
    };
    for (const Case &c : cases) {
        Side s;
        s.r->v_wp_rd = c.resistance;
        const std::string text = s.run(0, 300 * kN, 0, 1);
        EXPECT_DOUBLE_EQ(s.r->u_wp, c.u);
        EXPECT_NE(text.find(c.line), std::string::npos) << text;
        const std::string verdict = plat::cp850_to_utf8(c.u > 1 ? Rec_Verdict_Not_Ok() : Rec_Verdict_Ok());
        EXPECT_NE(text.find(std::string(c.line) + verdict + "\n"), std::string::npos) << text;
        EXPECT_EQ(text.find("nicht ok !!") != std::string::npos, c.u > 1) << text;
    }
}

TEST(NchwShearChecks, ChecksWithoutLoadOrResistanceKeepTheirValue) {
    Side s;
    s.r->v_wp_rd = 400 * kN;
    s.r->v_pl_rd = 500 * kN;
    s.r->v_bw_rd = 200 * kN;
    s.r->v_cf_rd = 300 * kN;
    s.r->u_pl = 0.77;  // from the joint-resistance call
    s.r->u_ep = 0.55;
    const std::string text = s.run(0, 100 * kN, 60 * kN, 2);
    EXPECT_DOUBLE_EQ(s.r->u_wp, 0.25);
    EXPECT_DOUBLE_EQ(s.r->u_pl, 0.77);  // V_Ed 0: check 2 skipped
    EXPECT_DOUBLE_EQ(s.r->u_bw, 0.3);
    EXPECT_DOUBLE_EQ(s.r->u_ep, 0.55);  // no end plate: V_ep,Rd 0
    EXPECT_DOUBLE_EQ(s.r->u_cf, 0.2);
    EXPECT_EQ(text.find("ep,Rd"), std::string::npos) << text;
    EXPECT_EQ(text.find("pl,Rd"), std::string::npos) << text;
    EXPECT_NE(text.find("Schubtragfähigkeit des Stützenstegs"), std::string::npos) << text;
    EXPECT_NE(text.find("Schubtragfähigkeit des Trägerstegs"), std::string::npos) << text;
    EXPECT_NE(text.find("Schubtragfähigkeit des Stützenflanschs"), std::string::npos) << text;

    // A negative force is no load either.
    s.run(0, -100 * kN, 0, 0);
    EXPECT_DOUBLE_EQ(s.r->u_wp, 0.25);
}

TEST(NchwShearChecks, LevelOneWritesTheLinesWithoutHeadings) {
    Side s;
    s.r->v_wp_rd = 400 * kN;
    s.r->v_ep_rd = 100 * kN;
    const std::string text = s.run(0, 100 * kN, 50 * kN, 1);
    EXPECT_EQ(text.find("Schubtragfähigkeit"), std::string::npos) << text;
    const std::string ok = plat::cp850_to_utf8(Rec_Verdict_Ok());
    EXPECT_NE(text.find("= 0.250  <  1  " + ok), std::string::npos) << text;
    EXPECT_NE(text.find("ep,Rd╬r = 0.500"), std::string::npos) << text;

    // The beam-side member takes the caller's name.
    Side named;
    named.r->v_bw_rd = 100 * kN;
    test_support::Listing l;
    Nchw_Shear_Resistance_Checks(named.r.get(), "Konsol", l.f, 0, 0, 50 * kN, 2);
    EXPECT_NE(plat::cp850_to_utf8(l.text()).find("Schubtragfähigkeit des Konsolstegs"), std::string::npos);
}

// A bracket's web at the face: the welded I 740 of design SB14 (web 700 x 6, flanges 250 x 20,
// S355), gamma_M0 1.0 and gamma_M1 1.1. h_w/t_w = 116.7 > 72 eps/eta = 72 * 0.8136/1.2 = 48.8.
// sigma_E = 190000 (6/700)² = 13.96 N/mm², so with the panel of a = 1400 (a/h_w 2.0) k_tau =
// 6.34, lambda_w = 0.76 (355/88.5)^1/2 = 1.523 and, the end post at the face not rigid, chi_w =
// 0.83/1.523 = 0.545 and V_bw,Rd = 0.545 * 355 * 700 * 6/(sqrt3 * 1.1) = 426.5 kN; the flanges
// give V_bf,Rd = 250 * 20² * 355/(426.2 * 1.1) (1 - (M_Ed/1278)²) while M_Ed < M_f,Rd = 250 * 20 *
// 720 * 355 = 1278.0 kNm. M_pl,Rd = (2 * 250 * 20 * 360 + 2 * 6 * 350 * 175) * 355 = 1538.9 kNm.
TEST(NchwShearChecks, ShearBucklingOfABracketsSlenderWeb) {
    const double V_bw = 0.83 / 1.5230 * 355 * 700 * 6 / (std::sqrt(3.0) * 1.1);  // chi_w from lambda_w 1.523
    struct Case {
        const char *what;
        double t_w, a, V, M;  // mm, mm, kN, kNm
        double u;             // hand value
        const char *line;     // a line of the step (UTF-8)
    } cases[] = {
        // SB14: V_bf,Rd = 75.7 * (1 - (784/1278)²) = 47.2 kN, V_b,Rd = 473.7 kN; the flanges alone
        // carry the moment
        {"SB14", 6, 1400, 560, 784, 560 / 473.7, "Interaktion nicht maßgebend"},
        // no transverse stiffener bounds the panel: k_tau = 5.34, lambda_w = 0.76 (355/74.5)^1/2 =
        // 1.659, chi_w = 0.500, V_bw,Rd = 391.5 kN and no share of the flanges
        {"no stiffener", 6, 0, 560, 784, 560 / 391.5, "Beulfeld ohne Quersteife in voller Steghöhe"},
        // M_Ed = 1400 kNm beyond M_f,Rd: no share of the flanges, eta_3 = 300/426.5 = 0.703 and
        // 1400/1538.9 + (1 - 1278.0/1538.9) (2 * 0.703 - 1)² = 0.910 + 0.028 = 0.938
        {"bending beyond the flanges", 6, 1400, 300, 1400,
         1400 / 1538.9 + (1 - 1278.0 / 1538.9) * std::pow(2 * 300e3 / V_bw - 1, 2),
         "┴╬\\1╬r + (1 - M╬\\f,Rd╬r/M╬\\pl,Rd╬r)╬/.╬r(2╬/.╬r┴╬\\3╬r - 1)² = 0.910 + 0.028 = 0.938  <  1"},
        // eta_3 = 200/426.5 = 0.469: V_Ed/V_b,Rd alone
        {"small shear", 6, 1400, 200, 1400, 200e3 / V_bw, "┴╬\\3╬r ¾ 0.5  ê  Interaktion nicht erforderlich"},
        // a web of 15 mm: h_w/t_w = 46.7 <= 48.8, nothing to check
        {"stocky web", 15, 1400, 560, 784, 0.0, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Side s;
        Profile_Record p = gk78_test::rolled_i(740, c.t_w, 250, 20, 0);
        p.rolled = 0;
        p.mat.fy = 355;
        Profile_Build(&p, nullptr, 0, "");
        p.mat.fy = 355;
        s.r->side_model.face_section = p;
        s.r->v_d = c.V * kN, s.r->m_d = -c.M * 1e6;
        test_support::Listing l;
        Nchw_Bracket_Web_Shear_Buckling(s.r.get(), c.a, 1.0, 1.1, l.f, 2);
        const std::string text = plat::cp850_to_utf8(l.text());
        EXPECT_NEAR(s.r->u_sbw, c.u, 0.002) << text;
        if (!c.line) {
            EXPECT_EQ(text, "");
            continue;
        }
        EXPECT_NE(text.find("h╬\\w╬r/t╬\\w╬r = 700.0/6.0 = 116.67 > 72╬/.╬r¥/┴ = 48.82"), std::string::npos) << text;
        EXPECT_NE(text.find("nicht starre Auflagersteife (ungünstig angenommen)"), std::string::npos) << text;
        EXPECT_NE(text.find(c.line), std::string::npos) << text;
        EXPECT_EQ(text.find("nicht ok !!") != std::string::npos, c.u > 1) << text;
    }
}

}  // namespace BRACKET_TEST_FILE_ID
