// Directional and simplified method: forces per unit length on the throat area for each case of
// the weld, throat stresses, the resultant, the two conditions and the simplified check, fully
// penetrated butt welds, and the error paths (no length, no throat, infinite strengths).
#include "weld_test_util.h"

#include <cmath>

namespace BRACKET_TEST_FILE_ID {

namespace {
using namespace weld_test;

// The fillet weld on both sides at a right angle: a 5, l_eff 100 mm, N 100 kN, S235 plates.
struct R5 : Connection {
    R5() {
        fillet(5.0, 100.0);
        r.l_eff = 100.0;
        r.N = 100000.0;
        r.check = 1;
    }
};

TEST(WeldDirectional, BothSidesAtRightAngleDirectionalMethod) {
    R5 c;
    c.r.options = WELDCON_DIRECTIONAL;
    const std::string out = list_of([&](FILE *l) { EXPECT_EQ(WeldChk_Check_Directional(&c.r, l, 2, ""), 0); });
    EXPECT_NEAR(c.r.F_sigma, 353553.39, 0.01);
    EXPECT_NEAR(c.r.F_tau_s, 353553.39, 0.01);
    EXPECT_EQ(c.r.F_tau_p, 0.0);
    EXPECT_NEAR(c.r.sigma_s, 70.7107, 1e-4);
    EXPECT_NEAR(c.r.tau_s, 70.7107, 1e-4);
    EXPECT_NEAR(c.r.sigma1, 141.4214, 1e-4);
    EXPECT_NEAR(c.r.sigma2, 70.7107, 1e-4);
    EXPECT_NEAR(c.r.f1w, 360.0, 1e-9);
    EXPECT_NEAR(c.r.f2w, 259.2, 1e-9);
    EXPECT_NEAR(c.r.U_max, 141.4214 / 360.0, 1e-6);
    const char *lines[] = {
        "je Naht: N╬\\Ed╬r = N╬\\Ed╬r/2 = 50.00 kN\n",
        "Bemessungswerte der im Wurzelpunkt wirkenden maximalen Kräfte:\n",
        "F╬\\N,Ed╬r = N╬\\Ed╬r / l╬\\eff╬r = 500.00 kN/m\n",
        "Bemessungswerte der auf die wirksame Nahtfläche einwirkenden Kräfte (║ = 45.00°):\n",
        "F╬\\Ed╬r(╠╬\\s╬r) = F╬\\N,Ed╬r╬/.╬rsin(║) = 353.55 kN/m\n",
        "F╬\\Ed╬r(Í╬\\s╬r) = F╬\\N,Ed╬r╬/.╬rcos(║) = 353.55 kN/m\n",
        "F╬\\Ed╬r(Í╬\\p╬r) = 0\n",
        "╠╬\\s╬r = F╬\\Ed╬r(╠╬\\s╬r)/a = 70.7 N/mm², Í╬\\s╬r = F╬\\Ed╬r(Í╬\\s╬r)/a = 70.7 N/mm², Í╬\\p╬r = 0\n",
        "Bedingung 1:\n",
        "╠╬\\1,w,Ed╬r = (╠╬\\s╬r² + 3╬/.╬r(Í╬\\s╬r² + Í╬\\p╬r²))╬/1/2╬r = 141.4 N/mm²\n",
        "Tragfähigkeit einer Kehlnaht (Bed.1):  f╬\\1w,d╬r = f╬\\u╬r / (╗╬\\w╬r╬/.╬r└╬\\M2╬r) = 360.0 N/mm²,  f╬\\u╬r = 360.0 N/mm²,  ╗╬\\w╬r = 0.80\n",
        "╠╬\\1,w,Ed╬r = 141.4 N/mm²  <  f╬\\1w,d╬r = 360.0 N/mm²  ê  U╬\\╬r = 0.393  <  1  ",
        "Bedingung 2:\n",
        "╠╬\\2,w,Ed╬r = |╠╬\\s╬r| = 70.7 N/mm²\n",
        "Tragfähigkeit einer Kehlnaht (Bed.2):  f╬\\2w,d╬r = 0.9╬/.╬rf╬\\u╬r / └╬\\M2╬r = 259.2 N/mm²,  f╬\\u╬r = 360.0 N/mm²\n",
        "╠╬\\2,w,Ed╬r = 70.7 N/mm²  <  f╬\\2w,d╬r = 259.2 N/mm²  ê  U╬\\╬r = 0.273  <  1  ",
    };
    for (const char *t : lines) EXPECT_TRUE(has(out, t)) << t << "\n" << out;
    EXPECT_EQ(count(out, "ok"), 2);

    // the same results without a list
    R5 d;
    d.r.options = WELDCON_DIRECTIONAL;
    EXPECT_EQ(WeldChk_Check_Directional(&d.r, nullptr, 2, ""), 0);
    EXPECT_EQ(d.r.U_max, c.r.U_max);
    EXPECT_EQ(d.r.sigma2, c.r.sigma2);
}

TEST(WeldDirectional, BothSidesAtRightAngleSimplifiedMethod) {
    R5 c;
    const std::string out = list_of([&](FILE *l) { EXPECT_EQ(WeldChk_Check_Directional(&c.r, l, 1, "w"), 0); });
    EXPECT_NEAR(c.r.F_w_Ed, 500000.0, 1e-6);
    EXPECT_NEAR(c.r.F_w_given, 500000.0, 1e-6);
    EXPECT_NEAR(c.r.sigma_w, 100.0, 1e-9);
    EXPECT_NEAR(c.r.U_max, 500.0 / 1039.2305, 1e-6);
    EXPECT_TRUE(has(out, "resultierende Nahtkraft: F╬\\w,Ed╬r = (F╬\\Ed╬r(╠╬\\s╬r)² + F╬\\Ed╬r(Í╬\\s╬r)² + F╬\\Ed╬r(Í╬\\p╬r)²)╬/1/2╬r = 500.00 kN/m\n")) << out;
    EXPECT_TRUE(has(out, "Kräfte auf der wirksamen Nahtfläche: F╬\\Ed╬r(╠╬\\s╬r) = 353.55 kN/m, F╬\\Ed╬r(Í╬\\s╬r) = 353.55 kN/m\n"));
    EXPECT_TRUE(has(out, "F╬\\w,Ed╬r = 500.00 kN/m  <  F╬\\w,Rd╬r = 1039.23 kN/m  ê  U╬\\w╬r = 0.481  <  1  "));
    EXPECT_TRUE(has(out, "ok"));
    // without the verdict text
    R5 d;
    d.r.options = WELDCON_NO_VERDICT;
    const std::string bare = list_of([&](FILE *l) { WeldChk_Check_Directional(&d.r, l, 0, ""); });
    EXPECT_TRUE(has(bare, "U╬\\╬r = 0.481  <  1\n")) << bare;
}

TEST(WeldDirectional, ThroatForcesByCase) {
    struct Case {
        const char *name;
        int kind, full_pen, arrangement, options;
        double angle, N, M_p, V_s;
        double F_sigma, F_tau_s;
        const char *line;
    } cases[] = {
        // plates in line: the full normal force per unit length, the printed angle is 90
        {"plates in line", WELD_FILLET, 0, 0, 0, 0.0, 100000.0, 0.0, 20000.0, 500000.0, -100000.0,
         "(║ = 90.00°)"},
        // one side with the eccentricity moment: e_M = t2 N / 2 = 500000 Nmm, T = N + e_M / a
        {"one side, eccentric", WELD_FILLET, 0, 1, WELDCON_ECCENTRIC, 90.0, 100000.0, 0.0, 0.0,
         2000000.0 * std::sqrt(0.5), 2000000.0 * std::sqrt(0.5),
         "Moment aus Lastexzentrizität úM╬\\p,Ed╬r = N╬\\Ed╬r╬/.╬rt╬\\2╬r/2 - M╬\\p,Ed╬r = 0.50 kNm\n"},
        // a moment that closes the root: T = |N|
        {"one side, no root tension", WELD_FILLET, 0, 1, WELDCON_ECCENTRIC, 90.0, 100000.0, 600.0, 0.0,
         1000000.0 * std::sqrt(0.5), 1000000.0 * std::sqrt(0.5),
         "Moment aus Lastexzentrizität wird nicht berücksichtigt (kein Zug in der Nahtwurzel)\n"},
        // one side without the moment: half the normal force plus M_p / t2
        {"one side, plain", WELD_FILLET, 0, 2, 0, 90.0, 100000.0, 100.0, 0.0, 400000.0 * std::sqrt(0.5),
         400000.0 * std::sqrt(0.5), "F╬\\N,Ed╬r = (N╬\\Ed╬r/2 - M╬\\p,Ed╬r/t╬\\2╬r) / l╬\\eff╬r = 400.00 kN/m\n"},
        // full-penetration butt weld: the whole force, the angle not halved
        {"full-penetration butt", WELD_BUTT, 1, 0, 0, 90.0, 100000.0, 0.0, 0.0, 1000000.0, 0.0,
         "Bemessungswerte der maximalen Kräfte:\n"},
        // slot weld: shear only
        {"slot weld", WELD_SLOT, 0, 1, 0, 90.0, 0.0, 0.0, 20000.0, 0.0, 200000.0,
         "F╬\\Ed╬r(Í╬\\s╬r) = F╬\\Vs,Ed╬r = 200.00 kN/m\n"},
    };
    for (const Case &k : cases) {
        Connection c;
        c.fillet(5.0, 100.0);
        c.r.weld.kind = k.kind;
        c.r.weld.full_pen = k.full_pen;
        c.r.weld.angle = k.angle;
        c.r.arrangement = k.arrangement;
        c.r.options = k.options;
        c.r.l_eff = 100.0;
        c.r.N = k.N;
        c.r.M_p = k.M_p;
        c.r.V_s = k.V_s;
        const std::string out = list_of([&](FILE *l) { EXPECT_EQ(WeldChk_Throat_Forces(&c.r, l, 2), 0) << k.name; });
        EXPECT_NEAR(c.r.F_sigma, k.F_sigma, 1e-6) << k.name;
        EXPECT_NEAR(c.r.F_tau_s, k.F_tau_s, 1e-6) << k.name;
        EXPECT_TRUE(has(out, k.line)) << k.name << "\n" << out;
    }
}

TEST(WeldDirectional, SlotWeldAndZeroNormalStressSkipCondition2) {
    Connection c;
    c.fillet(5.0, 100.0);
    c.r.weld.kind = WELD_SLOT;
    c.r.l_eff = 100.0;
    c.r.V_p = 50000.0;
    c.r.check = 1;
    c.r.options = WELDCON_DIRECTIONAL;
    const std::string out = list_of([&](FILE *l) { EXPECT_EQ(WeldChk_Check_Directional(&c.r, l, 2, ""), 0); });
    EXPECT_EQ(c.r.sigma_s, 0.0);
    EXPECT_NEAR(c.r.tau_p, 100.0, 1e-9);
    EXPECT_EQ(c.r.sigma2, 0.0);
    EXPECT_FALSE(has(out, "Bedingung 2")) << out;
    EXPECT_NEAR(c.r.U_max, std::sqrt(3.0) * 100.0 / 360.0, 1e-9);
}

TEST(WeldDirectional, UtilisationJustAboveOneCountsAsOne) {
    Connection c;
    c.fillet(5.0, 100.0);
    c.r.check = 1;
    c.r.load_kind = WELD_LOAD_PER_LENGTH;
    WeldChk_Resistance_Per_Length(&c.r, nullptr, 0);
    c.r.F_w_given = c.r.F_w_Rd * 1.0005;
    const std::string out = list_of([&](FILE *l) { WeldChk_Check_Directional(&c.r, l, 0, ""); });
    EXPECT_EQ(c.r.U_max, 1.0);
    EXPECT_TRUE(has(out, "U╬\\╬r = 1.000")) << out;
    EXPECT_TRUE(has(out, "ok"));
    EXPECT_FALSE(has(out, "nicht ok"));
    c.r.F_w_given = c.r.F_w_Rd * 1.0015;
    c.r.U_max = 0;
    const std::string fails = list_of([&](FILE *l) { WeldChk_Check_Directional(&c.r, l, 0, ""); });
    EXPECT_TRUE(has(fails, "nicht ok"));
}

TEST(WeldDirectional, MissingLengthOrThroat) {
    // no effective length: forces not determinable, the check fails with U_max 1000
    R5 c;
    c.r.l_eff = 0.0;
    c.r.options = WELDCON_DIRECTIONAL;
    std::string out = list_of([&](FILE *l) { EXPECT_EQ(WeldChk_Check_Directional(&c.r, l, 2, ""), 1); });
    EXPECT_TRUE(has(out, "wirksame Nahtlänge = 0  ê  Kräfte nicht ermittelbar ")) << out;
    EXPECT_EQ(c.r.U_max, 1000.0);

    // no throat with forces: stresses not determinable
    R5 d;
    d.r.weld.a = 0.0;
    d.r.options = WELDCON_DIRECTIONAL;
    out = list_of([&](FILE *l) { EXPECT_EQ(WeldChk_Check_Directional(&d.r, l, 1, ""), 1); });
    EXPECT_TRUE(has(out, "wirksame Nahtdicke = 0  ê  Spannungen nicht ermittelbar ")) << out;

    // no throat and no force: nothing to divide, everything 0 and no error
    R5 e;
    e.r.weld.a = 0.0;
    e.r.N = 0.0;
    EXPECT_EQ(WeldChk_Resultant_Force(&e.r, nullptr, 0), 0);
    EXPECT_EQ(e.r.sigma_w, 0.0);
    EXPECT_EQ(e.r.F_w_Ed, 0.0);
    e.r.load_kind = WELD_LOAD_PER_LENGTH;
    e.r.F_w_given = 0.0;
    EXPECT_EQ(WeldChk_Resultant_Force(&e.r, nullptr, 0), 0);
    EXPECT_EQ(e.r.sigma_w, 0.0);
    EXPECT_EQ(WeldChk_Throat_Stresses(&e.r, nullptr, 0), 0);
    EXPECT_EQ(e.r.sigma_s, 0.0);
    EXPECT_FALSE(std::isnan(e.r.sigma_w));
}

TEST(WeldDirectional, InfiniteStrengthsBecomeErrors) {
    // beta_w 0 (no correlation factor for the grade): condition 1 writes its error line
    R5 c;
    c.r.plate1 = own_plate(10.0, 235.0, 360.0, 360.0, 0.0);
    c.r.options = WELDCON_DIRECTIONAL;
    std::string out = list_of([&](FILE *l) { EXPECT_EQ(WeldChk_Check_Directional(&c.r, l, 1, ""), 1); });
    EXPECT_EQ(c.r.f1w, -1.0);
    EXPECT_EQ(c.r.f2w, -1.0);
    EXPECT_TRUE(has(out, "╬HFehler╬r: f╬\\1w,d╬r < 0 ")) << out;
    EXPECT_LT(c.r.U_max, 0.5);

    R5 d;
    d.r.plate1 = own_plate(10.0, 235.0, 360.0, 360.0, 0.0);
    out = list_of([&](FILE *l) { EXPECT_EQ(WeldChk_Check_Directional(&d.r, l, 1, ""), 1); });
    EXPECT_EQ(d.r.F_w_Rd, -1.0);
    EXPECT_TRUE(has(out, "╬HFehler╬r: F╬\\w,Rd╬r < 0 ")) << out;

    // also without loads the routines report the error
    R5 e;
    e.r.plate1 = own_plate(10.0, 235.0, 360.0, 360.0, 0.0);
    e.r.check = 0;
    EXPECT_EQ(WeldChk_Check_Directional(&e.r, nullptr, 0, ""), 1);
    e.r.options = WELDCON_DIRECTIONAL;
    EXPECT_EQ(WeldChk_Check_Directional(&e.r, nullptr, 0, ""), 1);
}

TEST(WeldDirectional, ButtWeldsCountedAsFullyPenetrated) {
    // a partially penetrated butt weld on both sides whose throat is half the plate counts as fully
    // penetrated: the whole force over the whole thickness
    Connection c(S355, 10.0, 10.0);
    c.fillet(5.0, 100.0);
    c.r.weld.kind = WELD_BUTT;
    c.r.weld.angle = 90.0;
    c.r.l_eff = 100.0;
    c.r.N = 200000.0;
    c.r.check = 1;
    std::string out = list_of([&](FILE *l) { EXPECT_EQ(WeldChk_Check_Full_Penetration(&c.r, l, 2, ""), 0); });
    EXPECT_TRUE(has(out, "Die Naht ist durchgeschweißt (a = 5.0 mm)\n")) << out;
    EXPECT_NEAR(c.r.F_w_Ed, 2000000.0, 1e-6);
    EXPECT_NEAR(c.r.F_w_Rd, 3528000.0, 1e-6);
    EXPECT_NEAR(c.r.U_max, 2000.0 / 3528.0, 1e-9);
    EXPECT_EQ(c.r.weld.a, 5.0);
    EXPECT_EQ(c.r.weld.full_pen, 0);

    // directional method with given stresses
    Connection d(S235, 10.0, 12.0);
    d.fillet(12.0, 100.0);
    d.r.weld.kind = WELD_BUTT;
    d.r.weld.full_pen = 1;
    d.r.weld.angle = 90.0;
    d.r.arrangement = WELD_ONE_SIDE_LEFT;
    d.r.load_kind = WELD_LOAD_STRESSES;
    d.r.options = WELDCON_DIRECTIONAL;
    d.r.sigma_s = 100.0;
    d.r.tau_p = 50.0;
    d.r.check = 1;
    out = list_of([&](FILE *l) { EXPECT_EQ(WeldChk_Check_Full_Penetration(&d.r, l, 2, ""), 0); });
    const double sv = std::sqrt(100.0 * 100.0 + 3.0 * 50.0 * 50.0);
    EXPECT_NEAR(d.r.F_w_Ed, 1000.0 * sv * 12.0, 1e-6);
    EXPECT_NEAR(d.r.F_w_Rd, 235.0 * 12.0 * 1000.0, 1e-6);
    EXPECT_TRUE(has(out, "  mit ╠╬\\s╬r = 100.0 N/mm², Í╬\\p╬r = 50.0 N/mm²\n")) << out;

    // a partially penetrated weld that does not match is verified as a fillet-like weld
    Connection e;
    e.fillet(3.0, 100.0);
    e.r.weld.kind = WELD_BUTT;
    e.r.l_eff = 100.0;
    e.r.N = 100000.0;
    e.r.check = 1;
    EXPECT_EQ(WeldChk_Check_Full_Penetration(&e.r, nullptr, 2, ""), 0);
    EXPECT_NEAR(e.r.F_w_Rd, 207.846 * 3.0 * 1000.0, 1.0);
}
} // namespace

}  // namespace BRACKET_TEST_FILE_ID
