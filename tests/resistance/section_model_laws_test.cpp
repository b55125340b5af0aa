// Material laws of the general section model: stresses of the law functions 0 to 9, the rounded
// steel laws 5 and 6, the secant option for the outermost ranges, and the program-wide law
// factors. Every expected stress is worked by hand from the preparation rules (comments).
#include <gtest/gtest.h>

#include <cmath>

#include "section_model_support.h"

namespace BRACKET_TEST_FILE_ID {

namespace {

XMasque_Law make_law(double fD, double fZ, double eD, double eZ, double epsu, double n, double s, double l10 = 0,
                     double l11 = 0) {
    XMasque_Law law = {};
    law.v[0] = fD;
    law.v[1] = fZ;
    law.v[2] = eD;
    law.v[3] = eZ;
    law.v[4] = epsu;
    law.v[6] = n;
    law.v[7] = s;
    law.v[10] = l10;
    law.v[11] = l11;
    return law;
}

uint32_t type_word(uint32_t cls, uint32_t fkt) { return cls | (fkt << 24); }

struct LawCase {
    const char *what;
    uint32_t cls, fkt;
    XMasque_Law law;
    XMasque_Reference_Setting setting;
    double strain, stress;
};

// Stress of a curve prepared with the setting, at the strain.
double stress_at(const LawCase &c) {
    XMasque_Curve *k = XMasque_New_Curve(1, type_word(c.cls, c.fkt), "law", &c.law);
    XMasque_Prepare_Curve(k, &c.setting);
    double s = -1.2345e99;
    XSolve_Law_Value(&k->prep, 1.0, c.strain, &s, nullptr);
    XMasque_Free_Curve(k);
    return s;
}

// Concrete with tension (class 1): fD 20000, fZ 2000, epsD -2, epsZ 0.2, epsu -3.5, n 2.2, s 0.
// eMin = -3.5, eMax unbounded. 0.5^2.2 = 0.2176376, so 1 - 0.5^2.2 = 0.7823624.
const XMasque_Law kC = make_law(20000, 2000, -2, 0.2, -3.5, 2.2, 0);
const XMasque_Law kC0 = make_law(20000, 2000, -2, 0.2, -3.5, 0, 0);
const XMasque_Law kC8 = make_law(20000, 2000, -2, 0.2, -3.5, 2.2, 0, 0.5, 1.0);
const XMasque_Law kC8j = make_law(20000, 2000, -2, 0.2, -3.5, 2.2, 0, 0.5, 0.0);
// Symmetric material (class 2): fD = fZ 300000, epsD -2, epsZ 2, epsu 10, n 2, s 1000.
const XMasque_Law kS = make_law(300000, 300000, -2, 2, 10, 2, 1000);
const XMasque_Reference_Setting kNone = {0, 0.0};

}  // namespace

TEST(XMasqueLaws, LawFunctionsGiveTheStressesOfTheirRules) {
    const LawCase cases[] = {
        // Law function 0, n = 2.2 not 1 or 2: ascending kind 3, -fD (1 - (1 - e/eD)^n).
        {"f0 below eMin: (eMin - eD) s - fD", 1, 0, kC, kNone, -4.0, -20000},
        {"f0 eMin..eD: s = 0 gives -fD", 1, 0, kC, kNone, -3.0, -20000},
        {"f0 ascending eta 0.5", 1, 0, kC, kNone, -1.0, -20000 * 0.7823624},
        {"f0 tension linear fZ e / eZ", 1, 0, kC, kNone, 0.1, 1000},
        {"f0 tension cut-off beyond eZ", 1, 0, kC, kNone, 0.5, 0},
        // Law function 1: kind 4 (Sargin) with p = n: eta (p - eta) / (1 + (p - 2) eta) = 0.5 * 1.7 / 1.1.
        {"f1 ascending Sargin", 1, 1, kC, kNone, -1.0, -20000 * 0.5 * 1.7 / 1.1},
        {"f1 beyond the peak -fD", 1, 1, kC, kNone, -3.0, -20000},
        {"f1 tension cut-off", 1, 1, kC, kNone, 0.5, 0},
        // Law function 2: kind 5, 3 eta / (eta^3 + 2) = 1.5 / 2.125.
        {"f2 ascending cubic", 1, 2, kC, kNone, -1.0, -20000 * 1.5 / 2.125},
        {"f2 tension linear", 1, 2, kC, kNone, 0.1, 1000},
        // Law function 3: Sargin continued beyond the peak (kind 4 capped at eta >= 1).
        {"f3 ascending Sargin", 1, 3, kC, kNone, -1.0, -20000 * 0.5 * 1.7 / 1.1},
        {"f3 eMin..eD: eta 1.5 capped", 1, 3, kC, kNone, -3.0, -20000},
        {"f3 below eMin", 1, 3, kC, kNone, -4.0, -20000},
        {"f3 with n = 0: no stress eMin..eD", 1, 3, kC0, kNone, -3.0, 0},
        {"f3 with n = 0: no stress ascending", 1, 3, kC0, kNone, -1.0, 0},
        // Law function 4: cubic, then linear descent to 0 at eMin: -fD + fD / (eMin - eD) (e - eD).
        {"f4 ascending cubic", 1, 4, kC, kNone, -1.0, -20000 * 1.5 / 2.125},
        {"f4 descent at -3", 1, 4, kC, kNone, -3.0, -20000 + 20000 / -1.5 * -1.0},
        {"f4 descent reaches 0 at eMin", 1, 4, kC, kNone, -3.5, 0},
        {"f4 below eMin: base 0", 1, 4, kC, kNone, -4.0, 0},
        // Law function 7: tension kind 3 with p = (slope at 0 = fD n / |eD| = 22000) / (fZ / eZ = 10000) = 2.2.
        {"f7 tension shaped like compression", 1, 7, kC, kNone, 0.1, 2000 * 0.7823624},
        {"f7 no cut-off: fZ beyond eZ", 1, 7, kC, kNone, 0.5, 2000},
        {"f7 without ascending branch: linear", 1, 7, kC0, kNone, 0.1, 1000},
        {"f7 without ascending branch: cut-off", 1, 7, kC0, kNone, 0.5, 0},
        // Law function 8: softening from fZ at eZ to 0.5 fZ at 2 eZ, then 0.5 fZ.
        {"f8 linear up to eZ", 1, 8, kC8, kNone, 0.1, 1000},
        {"f8 softening half way", 1, 8, kC8, kNone, 0.3, 2000 - 1000 * 0.5},
        {"f8 residual 0.5 fZ", 1, 8, kC8, kNone, 0.5, 1000},
        {"f8 length 0: jump to 0.5 fZ", 1, 8, kC8j, kNone, 0.3, 1000},
        // Law function 9: linear tension branch without cut-off.
        {"f9 tension linear", 1, 9, kC, kNone, 0.1, 1000},
        {"f9 keeps fZ beyond eZ", 1, 9, kC, kNone, 0.5, 2000},
        {"f9 compression as f0", 1, 9, kC, kNone, -1.0, -20000 * 0.7823624},
        // Law function 0 with n = 0: no stress in the ascending range, -fD beyond.
        {"f0 n = 0 ascending", 1, 0, kC0, kNone, -1.0, 0},
        {"f0 n = 0 beyond the peak", 1, 0, kC0, kNone, -3.0, -20000},
        // Class 2, n = 2: parabola both sides; linear slope s beyond the peaks; constants outside.
        {"class 2 parabola compression", 2, 0, kS, kNone, -1.0, -300000 * 0.75},
        {"class 2 parabola tension", 2, 0, kS, kNone, 1.0, 300000 * 0.75},
        {"class 2 eMin..eD: -fD + s (e - eD)", 2, 0, kS, kNone, -5.0, -303000},
        {"class 2 eZ..eMax: fZ + s (e - eZ)", 2, 0, kS, kNone, 5.0, 303000},
        {"class 2 below eMin: (eMin - eD) s - fD", 2, 0, kS, kNone, -12.0, -308000},
        {"class 2 above eMax: fZ + (eMax - eZ) s", 2, 0, kS, kNone, 12.0, 308000},
        {"class 2 law function 2: cubic tension", 2, 2, kS, kNone, 1.0, 300000 * 1.5 / 2.125},
    };
    for (const LawCase &c : cases) EXPECT_NEAR(stress_at(c), c.stress, 1e-3) << c.what;
}

// Rounded steel laws: fD 500000 (fMax), fZ 400000 (fy), s 200000 (E), epsD 10 (end of the
// rounding), epsZ 20 (end of the plateau), epsu 50. eEl = fy / E = 2, eP = 10,
// p = max(2.01, (10 - 2) 200000 / 100000) = 16. The rounding is kind 6 with scale
// 100000 * 15/14 and strain factor sqrt(16 * 14) / (8 * 15); at e = 6 (half way) eta^2 = 56/225,
// so 1 - sqrt(1 - eta^2) = 2/15 and the stress is 500000 - 100000 * 15/14 * 2/15 = 485714.286.
TEST(XMasqueLaws, RoundedSteelLaws) {
    const XMasque_Law R = make_law(500000, 400000, 10, 20, 50, 0, 200000);
    const XMasque_Law Rlow = make_law(500000, 400000, 10, 20, 50, -100000, 200000);
    const XMasque_Law Rflat = make_law(400000, 400000, 10, 20, 50, 0, 200000);
    const double round = 100000.0 * 15.0 / 14.0 * 2.0 / 15.0;  // 14285.714
    const LawCase cases[] = {
        {"f5 elastic compression", 2, 5, R, kNone, -1.0, -200000},
        {"f5 elastic tension", 2, 5, R, kNone, 1.0, 200000},
        {"f5 yield reached at eEl", 2, 5, R, kNone, 2.0, 400000},
        {"f5 rounding in tension", 2, 5, R, kNone, 6.0, 500000 - round},
        {"f5 rounding in compression", 2, 5, R, kNone, -6.0, -500000 + round},
        {"f5 plateau", 2, 5, R, kNone, 15.0, 500000},
        {"f5 beyond the plateau", 2, 5, R, kNone, 35.0, 500000},
        {"f5 beyond epsu", 2, 5, R, kNone, 60.0, 500000},
        {"f5 below -epsu", 2, 5, R, kNone, -60.0, -500000},
        {"f6 linear descent to 0 at epsu", 2, 6, R, kNone, 35.0, 500000.0 * 15 / 30},
        {"f6 linear descent in compression", 2, 6, R, kNone, -35.0, -500000.0 * 15 / 30},
        {"f6 nothing beyond epsu", 2, 6, R, kNone, 60.0, 0},
        {"f6 nothing below -epsu", 2, 6, R, kNone, -60.0, 0},
        {"f6 rounding as f5", 2, 6, R, kNone, 6.0, 500000 - round},
        // n = -100000 lowers the compression side: fy' 300000, fMax' 400000, E' = 300000 / 2.
        {"lowered elastic compression", 2, 5, Rlow, kNone, -1.0, -150000},
        {"lowered rounding", 2, 5, Rlow, kNone, -6.0, -400000 + round},
        {"lowered plateau", 2, 5, Rlow, kNone, -15.0, -400000},
        {"tension side unlowered", 2, 5, Rlow, kNone, 6.0, 500000 - round},
        // fD <= fZ: fMax = fy, no rounding: elastic to eEl, then the plateau.
        {"no rounding when fD <= fZ", 2, 5, Rflat, kNone, -6.0, -400000},
        {"no rounding, elastic", 2, 5, Rflat, kNone, 1.5, 300000},
    };
    for (const LawCase &c : cases) EXPECT_NEAR(stress_at(c), c.stress, 1e-3) << c.what;

    // The rounding meets the elastic line with its slope E and has slope
    // 100000 * 15/14 * sqrt(224) / 120 * eta / sqrt(1 - eta^2) = 7692.308 half way.
    XMasque_Curve *k = XMasque_New_Curve(1, type_word(2, 5), "steel", &R);
    XMasque_Prepare_Curve(k, nullptr);
    double s, t;
    XSolve_Law_Value(&k->prep, 1.0, 6.0, &s, &t);
    EXPECT_NEAR(t, 100000.0 / 13.0, 1e-3);  // = 6666.667 * 15 / 13
    XSolve_Law_Value(&k->prep, 1.0, 2.0 + 1e-9, &s, &t);
    EXPECT_NEAR(t, 200000.0, 1e-2);
    XMasque_Free_Curve(k);
}

// Secant option (option 0x1, factor F): the ranges outside the limit strains continue with the
// slope Esec = F (|fD| + |fZ|) / (|eD| + |eZ|) instead of a constant. Option 0x4 keeps it off for
// class 2, option 0x2 for class 1.
TEST(XMasqueLaws, SecantOptionContinuesTheOutermostRanges) {
    XMasque_Law steel;
    XMasque_Fill_Bilinear_Law(210000, 235, 150, 0, &steel);  // eD = -eZ = 235/210, Esec = F * 210000
    const XMasque_Law concrete = XMasque_Find_Material("C30/37")->law;  // Esec = F * 30000 / 2
    const LawCase cases[] = {
        {"steel above eMax, F 1", 2, 0, steel, {0x1, 1.0}, 160.0, 235000 + 210000 * 10.0},
        {"steel below eMin, F 1", 2, 0, steel, {0x1, 1.0}, -160.0, -235000 - 210000 * 10.0},
        {"steel above eMax, F 0.5", 2, 0, steel, {0x1, 0.5}, 160.0, 235000 + 105000 * 10.0},
        {"steel inside the limits unchanged", 2, 0, steel, {0x1, 1.0}, 100.0, 235000},
        {"steel with option 0x4: constant", 2, 0, steel, {0x5, 1.0}, 160.0, 235000},
        {"steel with factor 0: constant", 2, 0, steel, {0x1, 0.0}, 160.0, 235000},
        {"steel with option 0x2 still secant", 2, 0, steel, {0x3, 1.0}, 160.0, 235000 + 210000 * 10.0},
        {"concrete below -3.5, F 1", 1, 0, concrete, {0x1, 1.0}, -4.5, -30000 - 15000 * 1.0},
        {"concrete with option 0x2: constant", 1, 0, concrete, {0x3, 1.0}, -4.5, -30000},
        {"concrete with option 0x4 still secant", 1, 0, concrete, {0x5, 2.0}, -4.5, -30000 - 30000 * 1.0},
    };
    for (const LawCase &c : cases) EXPECT_NEAR(stress_at(c), c.stress, 1e-3) << c.what;
}

}  // namespace BRACKET_TEST_FILE_ID
