// Block tearing of a bolt group, angles connected by one leg and bolts in tapped holes: hand values
// of EN 1993-1-8 3.10.2 and 3.10.3, the guards, and the engagement check at its 0.01 mm tolerance.
#include <gtest/gtest.h>

#include "bolt_connection_test_util.h"

namespace BRACKET_TEST_FILE_ID {

using namespace bolt_test;

namespace {

// The resistance is tested along two paths: as the returned value with no list to write to, and as
// the text the same function writes when it is given a list and a detail level.
TEST(BoltGroup, BlockTearing)
{
    // A_nt 1000, A_nv 2000 mm², f_u 360, f_y 235, γ_M2 1.25, γ_M0 1.0:
    // 1000·360/1.25 = 288.0 kN, 2000·235/√3 = 271.4 kN
    struct Row {
        const char *what;
        int centric;
        double t, l_nt, l_nv, gamma_M0;
        double expected;  // kN
    };
    // A centric group takes the full tension part, 288.0 + 271.35 = 559.35 kN, an eccentric one
    // half of it, 144.0 + 271.35 = 415.35 kN. Without a shear length the tension part stays whole
    // even with the flag at 0. A gamma_M0 of 0 makes the whole result 0, not just the shear part.
    const Row rows[] = {
        {"centric", 1, 1, 1000, 2000, 1.0, 559.35},
        {"eccentric", 0, 1, 1000, 2000, 1.0, 415.35},
        {"lengths times thickness", 0, 10, 100, 200, 1.0, 415.35},
        {"no shear length counts as centric", 0, 1, 1000, 0, 1.0, 288.0},
        {"no lengths", 1, 1, 0, 0, 1.0, 0.0},
        {"gamma_M0 0", 1, 1, 1000, 2000, 0.0, 0.0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        // The function returns newtons, hence the factor 0.001. The fifth argument is 99 here and
        // 0 in the listings below, and the eccentric group gives 415.35 kN both times.
        EXPECT_NEAR(BoltChk_Block_Tearing(row.centric, row.t, row.l_nt, row.l_nv, 99, 235, 360, row.gamma_M0, 1.25,
                                          nullptr, 0) * 0.001,
                    row.expected, 0.01);
    }
    const std::string tension_only =
        list_of([](FILE *l) { BoltChk_Block_Tearing(0, 1, 1000, 0, 0, 235, 360, 1.0, 1.25, l, 1); });
    EXPECT_NE(tension_only.find(cp("Zugwiderstand (ohne Schubanteil) V╬\\eff,Rd╬r = (A╬\\nt╬r╬/.╬rf╬\\u╬r) / └╬\\M2╬r = 288.00 kN\n")),
              std::string::npos)
        << tension_only;
    const std::string eccentric =
        list_of([](FILE *l) { BoltChk_Block_Tearing(0, 1, 1000, 2000, 0, 235, 360, 1.0, 1.25, l, 2); });
    EXPECT_NE(eccentric.find(cp("Schraubengruppe unter exzentrischer Belastung\n Zug-Schubwiderstand V╬\\eff,Rd╬r = "
                                "(0.5╬/.╬rA╬\\nt╬r╬/.╬rf╬\\u╬r) / └╬\\M2╬r + (A╬\\nv╬r╬/.╬rf╬\\y╬r/3╬/1/2╬r) / └╬\\M0╬r = 415.35 kN\n"
                                "   A╬\\nt╬r = 1000.0 mm²,  A╬\\nv╬r = 2000.0 mm²,  f╬\\u╬r = 360.0 N/mm²\n")),
              std::string::npos)
        << eccentric;
    // With gamma_M0 at 0 even the most detailed level used here must not print a resistance, so
    // the letter V may not appear at all.
    const std::string nothing = list_of([](FILE *l) { BoltChk_Block_Tearing(1, 1, 1000, 2000, 0, 235, 360, 0.0, 1.25, l, 2); });
    EXPECT_EQ(nothing.find("V"), std::string::npos) << nothing;
}

TEST(BoltGroup, AngleConnectedByOneLeg)
{
    // d0 22: β2 0.4 up to 2.5·d0 = 55, 0.7 from 5·d0 = 110, linear between; β3 0.5 to 0.7
    struct Row {
        int n;
        double p1, beta;
    };
    // 82.5 lies halfway between 55 and 110, so two bolts get 0.4 + 0.3/2 = 0.55 and three get 0.5
    // + 0.2/2 = 0.6. The spacings 50 and 120 lie outside that range and show that the factor is
    // held at its end values.
    const Row rows[] = {{2, 50, 0.4}, {2, 82.5, 0.55}, {2, 120, 0.7}, {3, 50, 0.5}, {3, 82.5, 0.6}, {5, 120, 0.7}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.p1);
        // A_net,L 1000 mm², f_u 360, γ_M2 1.25: β·288 kN
        EXPECT_NEAR(BoltChk_Angle_One_Leg(row.n, 0, row.p1, 0, 22, 8, 1000, 235, 360, 1.25, 0, nullptr, 0),
                    row.beta * 288e3, 1e-6);
    }
    // one bolt ignores A_net,L and takes e2: 2·(40 - 11)·8·360/1.25
    EXPECT_NEAR(BoltChk_Angle_One_Leg(1, 0, 82.5, 40, 22, 8, 1000, 235, 360, 1.25, 0, nullptr, 0),
                2 * 29.0 * 8 * 360 / 1.25, 1e-6);
    // Two bolts with a spacing of 0 fall back to the one-bolt formula, 133.632 kN, instead of
    // taking the lowest factor.
    EXPECT_NEAR(BoltChk_Angle_One_Leg(2, 0, 0, 40, 22, 8, 1000, 235, 360, 1.25, 0, nullptr, 0), 2 * 29.0 * 8 * 360 / 1.25,
                1e-6);
    const std::string text =
        list_of([](FILE *l) { BoltChk_Angle_One_Leg(2, 0, 82.5, 0, 22, 8, 1000, 235, 360, 1.25, 0, l, 2); });
    EXPECT_NE(text.find(cp("Abminderungsbeiwert ╗╬\\2╬r = 0.55 für p╬\\1╬r = 82.5 mm\n"
                           " Tragfähigkeit N╬\\u,Rd╬r = (╗╬\\2╬r╬/.╬rA╬\\net,L╬r╬/.╬rf╬\\u╬r) / └╬\\M2╬r = 158.40 kN,  f╬\\u╬r = 360.0 N/mm²\n")),
              std::string::npos)
        << text;
}

TEST(BoltGroup, TappedHole)
{
    // M16 8.8 in f_u 360: min Δe = 16·(600/360)·(0.3 + 0.4·800/500) = 25.07 mm
    struct Row {
        double fu, engagement;
        int cls, result;
    };
    // The engagement may fall short by up to 0.01 mm: 25.06 misses 25.067 by 0.007 and passes with
    // 0, 25.0 misses by 0.067 and fails with 1. The last row fails despite its 40 mm because the
    // plate is stronger than the bolt.
    const Row rows[] = {{360, 25.06, 5, 0}, {360, 25.0, 5, 1}, {360, 30, 5, 0}, {360, 0, 5, 1}, {510, 40, 0, 1}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.engagement);
        Bolted_Connection_Record r = connection(5, row.cls);
        r.fastener.threaded_hole = 1;
        r.fastener.le = row.engagement;
        // The changed strength goes into a copy, so the last row also proves that the plate passed
        // in is judged, not the one inside the record.
        Plate_Record p = r.plate2;
        p.mat.fu = row.fu;
        EXPECT_EQ(BoltChk_Check_Tapped_Hole(&p, &r, nullptr, 0), row.result);
    }
    Bolted_Connection_Record r = connection(5, 5);
    r.fastener.le = 25.06;
    const std::string pass = list_of([&](FILE *l) { BoltChk_Check_Tapped_Hole(&r.plate2, &r, l, 0); });
    // Within the tolerance the printed minimum is the engagement itself, 25.06 instead of the
    // calculated 25.07; the engagement is shown with one decimal.
    EXPECT_NE(pass.find(cp("min úe = 25.06 mm  ¾  úe = 25.1 mm  ")), std::string::npos) << pass;
    r.fastener.le = 0;
    const std::string none = list_of([&](FILE *l) { BoltChk_Check_Tapped_Hole(&r.plate2, &r, l, 1); });
    EXPECT_NE(none.find(cp("min úe = d╬/.╬r600/f╬\\u╬r╬/.╬r(0.3+0.4╬/.╬rf╬\\ub╬r/500) = 25.07 mm\n")), std::string::npos) << none;

    Bolted_Connection_Record weak = connection(5, 0);
    Plate_Record strong = weak.plate2;
    strong.mat.fu = 510;
    const std::string refused = list_of([&](FILE *l) { BoltChk_Check_Tapped_Hole(&strong, &weak, l, 2); });
    EXPECT_NE(refused.find(cp("Festigkeiten f╬\\u╬r = 510.0 N/mm² > f╬\\ub╬r = 400.0 N/mm² nicht zugelassen")),
              std::string::npos)
        << refused;
    // The strength comparison comes first and ends the check, so no minimum engagement is listed
    // after a refusal.
    EXPECT_EQ(refused.find(cp("min úe")), std::string::npos);

    Bolted_Connection_Record pin = connection(6, 5, BOLT_KIND_PIN, 30);
    EXPECT_EQ(BoltChk_Check_Tapped_Hole(&pin.plate2, &pin, nullptr, 2), 0);
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
