// The shear checks of a side: the limit case just above 1, a failed check, skipped checks that
// keep their stored value, and the headings only at level 2.
#include "nchw_shear_checks.h"

#include "anschluss_results.h"
#include "olist_listing.h"
#include "plat_cp850.h"
#include "rec_version.h"

#include <gtest/gtest.h>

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

}  // namespace BRACKET_TEST_FILE_ID
