// Weld design strengths: the plate-pair strengths and their governing plate, the full-penetration
// butt weld as the weaker joined part, the connection-record family with its list lines, and the
// error values for a correlation or partial factor that would make a strength infinite.
#include "weld_test_util.h"

#include <cmath>

namespace BRACKET_TEST_FILE_ID {

namespace {
using namespace weld_test;

TEST(WeldStrength, PlatePairStrengthsOfTheGrades) {
    National off(0);
    struct Case {
        int grade;
        double cond1, shear, butt;
    } cases[] = {
        {S235, 360.0, 207.846, 235.0},   // butt weld: f_y/gamma_M0 = 235 below 0.9*360/1.25 = 259.2
        {S275, 404.706, 233.657, 275.0}, // f_u 430, beta_w 0.85
        {S355, 435.556, 251.468, 352.8}, // 0.9*490/1.25 = 352.8 below f_y = 355
    };
    for (const Case &c : cases) {
        const Plate_Record p = plate(c.grade, 10.0);
        EXPECT_NEAR(WeldChk_Fillet_Strength_Cond1(&p, &p, 1.25, nullptr, 0), c.cond1, 0.001) << c.grade;
        EXPECT_NEAR(WeldChk_Shear_Strength(&p, &p, 1.25, nullptr, 0), c.shear, 0.001) << c.grade;
        EXPECT_NEAR(WeldChk_Butt_Strength(&p, &p, 1.25, nullptr, 0), c.butt, 0.001) << c.grade;
    }
    // condition 2 of the directional method for the same grade: 0.9 f_u / gamma_M2
    Connection c(S275);
    c.r.options = WELDCON_DIRECTIONAL;
    const std::string strengths = list_of([&](FILE *l) { EXPECT_EQ(WeldChk_Check_Directional(&c.r, l, 0, ""), 0); });
    EXPECT_NEAR(c.r.f2w, 309.6, 1e-9);
    EXPECT_TRUE(has(strengths, "Tragfähigkeiten einer Schweißnaht:  f╬\\1w,d╬r = 404.7 N/mm², f╬\\2w,d╬r = 309.6 N/mm²\n")) << strengths;

    const Plate_Record p = plate(S275, 10.0);
    const std::string out = list_of([&](FILE *l) {
        WeldChk_Fillet_Strength_Cond1(&p, &p, 1.25, l, 2);
        WeldChk_Shear_Strength(&p, &p, 1.25, l, 1);
        WeldChk_Butt_Strength(&p, &p, 1.25, l, 2);
    });
    EXPECT_TRUE(has(out, "Tragfähigkeit einer Kehlnaht (Bed.1):  f╬\\1w,d╬r = f╬\\u╬r / (╗╬\\w╬r╬/.╬r└╬\\M2╬r) = 404.7 N/mm²,  f╬\\u╬r = 430.0 N/mm²,  ╗╬\\w╬r = 0.85\n"));
    EXPECT_TRUE(has(out, "Scherfestigkeit:  f╬\\vw,d╬r = (f╬\\u╬r/3╬/1/2╬r) / (╗╬\\w╬r╬/.╬r└╬\\M2╬r) = 233.7 N/mm²\n"));
    EXPECT_TRUE(has(out, "Festigkeit einer durchgeschweißten Stumpfnaht:  f╬\\sw,Rd╬r = f╬\\y╬r/└╬\\M0╬r = 275.00 N/mm²,  f╬\\y╬r = 275.0 N/mm²\n"));
}

TEST(WeldStrength, PlatePairGuardsItsFactors) {
    const Plate_Record p = plate(S235, 10.0);
    const Plate_Record zero_beta = own_plate(10.0, 235.0, 360.0, 360.0, 0.0);
    const std::string out = list_of([&](FILE *l) {
        EXPECT_EQ(WeldChk_Fillet_Strength_Cond1(&p, &p, 0.005, l, 2), 0.0);
        EXPECT_EQ(WeldChk_Shear_Strength(&p, &p, 0.005, l, 2), 0.0);
        EXPECT_EQ(WeldChk_Butt_Strength(&p, &p, 0.0, l, 2), 0.0);
        EXPECT_EQ(WeldChk_Fillet_Strength_Cond1(&zero_beta, &p, 1.25, l, 2), -1.0);
        EXPECT_EQ(WeldChk_Shear_Strength(&zero_beta, &p, 1.25, l, 2), -1.0);
    });
    EXPECT_EQ(out.find("N/mm"), std::string::npos);
    // the butt weld does not use beta_w
    EXPECT_NEAR(WeldChk_Butt_Strength(&zero_beta, &p, 1.25, nullptr, 0), 235.0, 1e-9);
}

TEST(WeldStrength, GoverningPlateOfEachForm) {
    // equal f_u: plate 1 governs and gives beta_w
    {
        National off(0);
        const Plate_Record p1 = own_plate(10.0, 235.0, 360.0, 360.0, 0.8);
        const Plate_Record p2 = own_plate(10.0, 235.0, 360.0, 360.0, 1.0);
        EXPECT_NEAR(WeldChk_Fillet_Strength_Cond1(&p1, &p2, 1.25, nullptr, 0), 360.0, 1e-9);
        EXPECT_NEAR(WeldChk_Fillet_Strength_Cond1(&p2, &p1, 1.25, nullptr, 0), 288.0, 1e-9);
        Connection c;
        c.r.plate1 = p1;
        c.r.plate2 = p2;
        c.r.options = WELDCON_DIRECTIONAL;
        WeldChk_Check_Directional(&c.r, nullptr, 0, "");
        EXPECT_NEAR(c.r.f1w, 360.0, 1e-9);
    }
    // plate 1 of 50 mm with f_u 340 in use and 360 up to 40 mm, plate 2 of 10 mm with f_u 350:
    // under either annex both forms take plate 1 with the f_u of its thickness, 340 / 1.25 = 272
    const Plate_Record p1 = own_plate(50.0, 235.0, 340.0, 360.0, 1.0);
    const Plate_Record p2 = own_plate(10.0, 235.0, 350.0, 350.0, 1.0);
    for (int national : {1, 0}) {
        National n(national);
        Connection c;
        c.r.plate1 = p1;
        c.r.plate2 = p2;
        c.r.options = WELDCON_DIRECTIONAL;
        WeldChk_Check_Directional(&c.r, nullptr, 0, "");
        EXPECT_NEAR(c.r.f1w, 272.0, 1e-9) << national;
        EXPECT_NEAR(WeldChk_Fillet_Strength_Cond1(&p1, &p2, 1.25, nullptr, 0), 272.0, 1e-9) << national;
        EXPECT_NEAR(WeldChk_Fillet_Strength_Cond1(&p2, &p1, 1.25, nullptr, 0), 272.0, 1e-9) << national;
    }
}

// A part thicker than 40 mm takes the f_u its grade gives for that thickness, as f_y is taken: S355
// beyond 40 mm has 470 N/mm², not the 490 of thinner plates, under either annex. f_1w,d = 470 /
// (0.9 * 1.25) = 417.78, f_vw,d = 470 / (sqrt 3 * 0.9 * 1.25) = 241.20, f_sw,Rd = 0.9 * 470 / 1.25
// = 338.40 N/mm² (below f_y / gamma_M0 = 335); a thin S355 plate joined to it does not raise it.
TEST(WeldStrength, ThickPartTakesTheTensileStrengthOfItsThickness) {
    const Plate_Record thick = plate(S355, 45.0), thin = plate(S355, 12.0);
    Plate_Record carried = thin;  // the thin part's strengths in use, on a 45 mm part
    carried.t = 45.0;
    for (int national : {1, 0}) {
        National n(national);
        const Plate_Record *parts[] = {&thick, &carried};
        for (const Plate_Record *p : parts) {
            EXPECT_NEAR(WeldChk_Fillet_Strength_Cond1(p, &thin, 1.25, nullptr, 0), 417.778, 0.001) << national;
            EXPECT_NEAR(WeldChk_Fillet_Strength_Cond1(&thin, p, 1.25, nullptr, 0), 417.778, 0.001) << national;
            EXPECT_NEAR(WeldChk_Shear_Strength(p, &thin, 1.25, nullptr, 0), 241.204, 0.001) << national;
        }
        Connection c(S355);
        c.r.plate1 = thin;
        c.r.plate2 = thick;
        c.r.options = WELDCON_DIRECTIONAL;
        WeldChk_Check_Directional(&c.r, nullptr, 0, "");
        EXPECT_NEAR(c.r.f1w, 417.778, 0.001) << national;
        EXPECT_NEAR(c.r.f2w, 338.4, 1e-9) << national;
    }
    // the list names the thickness that chose f_u
    const std::string out = list_of([&](FILE *l) { WeldChk_Fillet_Strength_Cond1(&thin, &thick, 1.25, l, 2); });
    EXPECT_TRUE(has(out, "f╬\\u╬r = 470.0 N/mm² (t = 45.0 mm > 40 mm),  ╗╬\\w╬r = 0.90\n")) << out;
}

TEST(WeldStrength, FullPenetrationButtWeldIsTheWeakerJoinedPart) {
    struct Case {
        int grade;
        double F_w_Rd;  // N/m
        const char *line;
    } cases[] = {
        {S235, 2350000.0, "Tragfähigkeit einer durchgeschweißten Stumpfnaht:  F╬\\w,Rd╬r = f╬\\y╬r╬/.╬ra/└╬\\M0╬r = 2350.00 kN/m,  f╬\\y╬r = 235.0 N/mm² \n"},
        {S355, 3528000.0, "Tragfähigkeit einer durchgeschweißten Stumpfnaht:  F╬\\w,Rd╬r = 0.9╬/.╬rf╬\\u╬r╬/.╬ra/└╬\\M2╬r = 3528.00 kN/m,  f╬\\u╬r = 490.0 N/mm² \n"},
    };
    for (const Case &k : cases) {
        Connection c(k.grade);
        c.r.weld.kind = WELD_BUTT;
        c.r.weld.full_pen = 1;
        c.r.weld.a = 10.0;
        std::string out = list_of([&](FILE *l) { EXPECT_EQ(WeldChk_Butt_Resistance_Per_Length(&c.r, l, 2), 0); });
        EXPECT_NEAR(c.r.F_w_Rd, k.F_w_Rd, 1e-6);
        EXPECT_TRUE(has(out, k.line)) << out;
        // the simplified entry takes the same road for a fully penetrated butt weld
        c.r.F_w_Rd = 0.0;
        EXPECT_EQ(WeldChk_Resistance_Simplified(&c.r, nullptr, 0), 0);
        EXPECT_NEAR(c.r.F_w_Rd, k.F_w_Rd, 1e-6);
    }
}

TEST(WeldStrength, ConnectionFamilyLinesByLevel) {
    Connection c;
    c.fillet(5.0, 100.0);
    const std::string one = list_of([&](FILE *l) { EXPECT_EQ(WeldChk_Resistance_Per_Length(&c.r, l, 1), 0); });
    EXPECT_NEAR(c.r.f_vw, 207.846, 0.001);
    EXPECT_NEAR(c.r.F_w_Rd, 1039230.5, 0.1);
    EXPECT_FALSE(has(one, "Scherfestigkeit"));
    EXPECT_TRUE(has(one, "Tragfähigkeit einer Schweißnaht:  F╬\\w,Rd╬r = f╬\\vw,d╬r╬/.╬ra = 1039.23 kN/m,  f╬\\vw,d╬r = 207.8 N/mm²,  a = 5.0 mm\n"));
    const std::string two = list_of([&](FILE *l) { WeldChk_Resistance_Per_Length(&c.r, l, 2); });
    const size_t strength = two.find(cp("Scherfestigkeit:  f╬\\vw,d╬r = (f╬\\u╬r/3╬/1/2╬r) / (╗╬\\w╬r╬/.╬r└╬\\M2╬r) = 207.8 N/mm²,  ╗╬\\w╬r = 0.80,  f╬\\u╬r = 360.0 N/mm²\n"));
    const size_t resistance = two.find(cp("= 1039.23 kN/m\n"));
    ASSERT_NE(strength, std::string::npos) << two;
    ASSERT_NE(resistance, std::string::npos) << two;
    EXPECT_LT(strength, resistance);

    // a plug weld has no resistance per unit length here; the results are cleared
    c.r.weld.kind = WELD_PLUG;
    c.r.U_max = 0.7;
    c.r.error = 3;
    EXPECT_EQ(WeldChk_Resistance_Simplified(&c.r, nullptr, 0), 0);
    EXPECT_EQ(c.r.F_w_Rd, 0.0);
    EXPECT_EQ(c.r.U_max, 0.0);
    EXPECT_EQ(c.r.error, 0);
}

TEST(WeldStrength, ConnectionFamilyGivesTheErrorValueForABadFactor) {
    Connection c;
    c.fillet(5.0, 100.0);
    c.r.plate1 = own_plate(10.0, 235.0, 360.0, 360.0, 0.0);
    EXPECT_EQ(WeldChk_Resistance_Per_Length(&c.r, nullptr, 0), 1);
    EXPECT_EQ(c.r.f_vw, -1.0);
    EXPECT_EQ(c.r.F_w_Rd, -1.0);

    Connection d;
    d.fillet(5.0, 100.0);
    d.s.standardised = 0;
    d.s.gamma[SAFETY_M2] = 0.0;
    EXPECT_EQ(WeldChk_Resistance_Per_Length(&d.r, nullptr, 0), 1);
    EXPECT_EQ(d.r.F_w_Rd, -1.0);
    d.r.weld.kind = WELD_BUTT;
    d.r.weld.full_pen = 1;
    EXPECT_EQ(WeldChk_Butt_Resistance_Per_Length(&d.r, nullptr, 0), 1);
    EXPECT_EQ(d.r.F_w_Rd, -1.0);
    // a standardised set takes its factors from the annex first
    d.s.standardised = 1;
    d.r.weld.kind = WELD_FILLET;
    EXPECT_EQ(WeldChk_Resistance_Per_Length(&d.r, nullptr, 0), 0);
    EXPECT_DOUBLE_EQ(d.s.gamma[SAFETY_M2], 1.25);

    d.r.safety = nullptr;
    EXPECT_EQ(WeldChk_Resistance_Per_Length(&d.r, nullptr, 0), 1);
    EXPECT_EQ(WeldChk_Butt_Resistance_Per_Length(&d.r, nullptr, 0), 1);
}
} // namespace

}  // namespace BRACKET_TEST_FILE_ID
