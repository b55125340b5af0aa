// Plate slenderness: limits of one plate part by code and edition against EN 1993-1-1 Table 5.2,
// EN 1993-1-5 Table 4.2 (k_sigma), DIN 18800 and EN 1999-1-1 Table 6.2; the ratio walk over the
// rows of a line model.
#include "xs_plate_limits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace BRACKET_TEST_FILE_ID {

namespace {

XsCheck_Plate_Input part(int code, int mode, int kind, double s1, double s2, double f_y = 235, double f_yd = 235) {
    XsCheck_Plate_Input in{};
    in.code = code, in.mode = mode, in.part_kind = kind;
    in.f_y = f_y, in.E = code == 2 ? 70000 : 210000, in.f_yd = f_yd;
    in.sigma_1 = s1, in.sigma_2 = s2;
    in.eps_factor = 1;
    return in;
}

XsCheck_Plate_Limits_Result limits(const XsCheck_Plate_Input &in) {
    XsCheck_Plate_Limits_Result r{};
    EXPECT_EQ(XsCheck_Plate_Limits(&in, &r), 1);
    return r;
}

TEST(XsPlateLimits, InternalPartInUniformCompressionRaisesClass3) {
    // EN 1993-1-1 Table 5.2: 33, 38, 42 eps; with the raise eps3 = sqrt(235 / 100) = 1.5330
    XsCheck_Plate_Limits_Result r = limits(part(1, 0x1, 2, -100, -100));
    EXPECT_DOUBLE_EQ(r.eps, 1);
    EXPECT_NEAR(r.eps3, std::sqrt(2.35), 1e-12);
    EXPECT_DOUBLE_EQ(r.alpha, 1);
    EXPECT_DOUBLE_EQ(r.psi, 1);
    EXPECT_NEAR(r.limit[0], 33, 1e-9);
    EXPECT_NEAR(r.limit[1], 38, 1e-9);
    EXPECT_NEAR(r.limit[2], 64.38, 0.005);
    // without mode bit 0x1 EN 1993 keeps 42 eps; DIN 18800 always raises
    EXPECT_NEAR(limits(part(1, 0, 2, -100, -100)).limit[2], 42, 1e-9);
    EXPECT_NEAR(limits(part(0, 0, 2, -100, -100)).eps3, std::sqrt(2.35) * std::sqrt(240.0 / 235), 1e-9);
    // stressed to f_yd: no raise
    EXPECT_NEAR(limits(part(1, 0x1, 2, -235, -235)).limit[2], 42, 1e-9);
}

TEST(XsPlateLimits, BucklingCoefficientsOverPsi) {
    // EN 1993-1-5 Table 4.1: 4.0, 7.81, 23.88 at psi 1, 0, -1
    struct Case {
        double s2, k;
    };
    for (const Case c : {Case{-100, 4.0}, Case{0, 7.81}, Case{100, 23.88}}) {
        EXPECT_NEAR(limits(part(1, 0, 2, -100, c.s2)).k_sigma, c.k, 0.005) << c.s2;
    }
    // outstand with the larger compression at the free edge (Table 4.2): 0.43 at psi 1
    EXPECT_NEAR(limits(part(1, 0, 0, -100, -100)).k_sigma, 0.43, 1e-9);
    // at the supported edge, psi 0: 0.578 / 0.34 = 1.70
    EXPECT_NEAR(limits(part(1, 0, 1, -100, 0)).k_sigma, 1.7, 1e-9);
}

TEST(XsPlateLimits, PureBendingOfAnInternalPart) {
    XsCheck_Plate_Limits_Result r = limits(part(1, 0, 2, -235, 235));
    EXPECT_DOUBLE_EQ(r.alpha, 0.5);
    EXPECT_DOUBLE_EQ(r.psi, -1);
    EXPECT_NEAR(r.limit[0], 72, 1e-9);
    EXPECT_NEAR(r.limit[1], 83, 1e-9);
    EXPECT_NEAR(r.limit[2], 42 / 0.34, 1e-9);
    // the 2025 edition: 38 eps3 / (0.608 - 0.343 + 0.049)
    EXPECT_NEAR(limits(part(1 | 0x80000, 0, 2, -235, 235)).limit[2], 38 / 0.314, 1e-9);
}

TEST(XsPlateLimits, OutstandKindFollowsTheLargerCompression) {
    // stored as free-edge compression, but the supported edge carries more: kind 1,
    // 9 eps / (alpha sqrt(alpha)) with alpha = 1 / (1 - psi) for psi = -0.5
    const XsCheck_Plate_Limits_Result swapped = limits(part(1, 0, 0, 50, -100));
    const XsCheck_Plate_Limits_Result kind1 = limits(part(1, 0, 1, -100, 50));
    const double alpha = 1 / 1.5;
    EXPECT_NEAR(swapped.limit[0], 9 / (alpha * std::sqrt(alpha)), 1e-9);
    EXPECT_NEAR(swapped.k_sigma, 1.7 + 2.5 + 17.1 * 0.25, 1e-9);
    EXPECT_DOUBLE_EQ(swapped.limit[0], kind1.limit[0]);
    EXPECT_DOUBLE_EQ(swapped.k_sigma, kind1.k_sigma);
    // the same part with the larger compression at its free edge: 9 eps / alpha
    EXPECT_NEAR(limits(part(1, 0, 0, -100, 50)).limit[0], 9 / alpha, 1e-9);
}

TEST(XsPlateLimits, NoCompressionAndNoPart) {
    const XsCheck_Plate_Limits_Result r = limits(part(1, 0, 2, 100, 50));
    EXPECT_DOUBLE_EQ(r.alpha, 0);
    EXPECT_DOUBLE_EQ(r.psi, -1000);
    for (double l : r.limit) EXPECT_EQ(l, 0);
    const XsCheck_Plate_Limits_Result none = limits(part(1, 0, -2, -100, -100));
    EXPECT_DOUBLE_EQ(none.k_sigma, 1);
    for (double l : none.limit) EXPECT_EQ(l, 0);
    EXPECT_EQ(XsCheck_Plate_Limits(nullptr, nullptr), 0);
}

TEST(XsPlateLimits, CodesAndTubes) {
    // S355: eps = sqrt(235 / 355)
    const double e355 = std::sqrt(235.0 / 355);
    EXPECT_NEAR(limits(part(1, 0, 2, -100, -100, 355, 355)).limit[0], 33 * e355, 1e-9);
    // DIN 18800 internal: 32 eps / alpha, 37 eps / alpha with eps = sqrt(240 / f_y)
    const XsCheck_Plate_Limits_Result din = limits(part(0, 0, 2, -240, -240, 240, 240));
    EXPECT_NEAR(din.limit[0], 32, 1e-9);
    EXPECT_NEAR(din.limit[1], 37, 1e-9);
    EXPECT_NEAR(din.limit[2], 27.1367 * 2, 1e-9);  // sqrt(k_sigma) = 2
    // DIN outstand: alpha is always 1
    EXPECT_DOUBLE_EQ(limits(part(0, 0, 0, -240, 100, 240, 240)).alpha, 1);
    // tubes: 50, 70 eps^2 and 90 eps3^2 (first edition), 2520 / (23 + 5 psi) (2025)
    const XsCheck_Plate_Limits_Result tube = limits(part(1, 0, -1, -235, -235));
    EXPECT_NEAR(tube.limit[0], 50, 1e-9);
    EXPECT_NEAR(tube.limit[1], 70, 1e-9);
    EXPECT_NEAR(tube.limit[2], 90, 1e-9);
    EXPECT_NEAR(limits(part(1 | 0x80000, 0, -1, -235, -235)).limit[2], 2520.0 / 28, 1e-9);
    EXPECT_NEAR(limits(part(0, 0, -1, -240, -240, 240, 240)).limit[2], 70, 1e-9);
    // the given epsilon factor with mode bit 0x4
    XsCheck_Plate_Input f = part(1, 0x4, 2, -235, -235);
    f.eps_factor = 0.85;
    EXPECT_NEAR(limits(f).limit[0], 33 * 0.85, 1e-9);
}

TEST(XsPlateLimits, AluminiumBetaLimits) {
    // EN 1999-1-1: eps = sqrt(250 / f_o); internal part under psi = -1: eta = 0.4
    const XsCheck_Plate_Limits_Result r = limits(part(2, 0, 2, -250, 250, 250, 250));
    EXPECT_NEAR(r.limit[0], 11 / 0.4, 1e-9);
    EXPECT_NEAR(r.limit[1], 16 / 0.4, 1e-9);
    EXPECT_NEAR(r.limit[2], 22 / 0.4, 1e-9);
    // class B, welded outstand of kind 0: eta = 1
    const XsCheck_Plate_Limits_Result o = limits(part(2, 0x3000, 0, -250, -250, 250, 250));
    EXPECT_NEAR(o.limit[0], 3, 1e-9);
    EXPECT_NEAR(o.limit[2], 4, 1e-9);
    // tube: (beta eps)^2 / 9 with the internal beta
    EXPECT_NEAR(limits(part(2, 0, -1, -250, -250, 250, 250)).limit[2], 22.0 * 22 / 9, 1e-9);
}

// A line model of three rows: two outstands and a web, c/t in part_ratio, edge stresses at the
// rows' end points (kN/cm2, the accessor returns N/mm2).
std::unique_ptr<Section_Line_Model> three_rows(double flange_ct, double web_ct, double flange_s, double web_top,
                                               double web_bottom) {
    auto m = std::make_unique<Section_Line_Model>();
    m->part_count = 3;
    m->point_count = 6;
    const int codes[3] = {0, 2, 0};
    const double ct[3] = {flange_ct, web_ct, flange_ct};
    const double s[6] = {flange_s, flange_s, web_top, web_bottom, flange_s, flange_s};
    for (int i = 0; i < 3; ++i) {
        m->part_code[i] = codes[i];
        m->part_ratio[i] = ct[i];
        m->part_node[i][0] = 2 * i;
        m->part_node[i][1] = 2 * i + 1;
    }
    for (int i = 0; i < 6; ++i) m->point[i].sigma = s[i] / 10;
    return m;
}

TEST(XsPlateLimits, RatiosOverTheRowsOfALineModel) {
    // flanges c/t 8 under -100, web c/t 50 under -100 / +100 (pure bending of the web)
    auto m = three_rows(8, 50, -100, -100, 100);
    XsCheck_Plate_Ratio_Input in{1, 0x1, 235, 210000, 235, 1, m.get()};
    XsCheck_Plate_Ratio_Result r{};
    ASSERT_EQ(XsCheck_Plate_Ratios(&in, &r), 1);
    const double e3 = std::sqrt(2.35);
    EXPECT_NEAR(r.outstand[0], 8.0 / 9, 1e-9);
    EXPECT_NEAR(r.outstand[1], 8.0 / 10, 1e-9);
    EXPECT_NEAR(r.outstand[2], 8 / (21 * e3 * std::sqrt(0.43)), 1e-9);
    EXPECT_NEAR(r.internal[0], 50.0 / 72, 1e-9);
    EXPECT_NEAR(r.internal[2], 50 / (42 * e3 / 0.34), 1e-9);
    EXPECT_NEAR(r.overall[0], 8.0 / 9, 1e-9);                   // the flange governs class 1
    EXPECT_NEAR(r.overall[2], 8 / (21 * e3 * std::sqrt(0.43)), 1e-9);
    EXPECT_NEAR(r.eps[2], e3, 1e-9);

    // a web beyond its unraised class-3 limit: the square of its class-3 ratio is kept
    auto slender = three_rows(8, 120, -100, -100, -100);
    in.model = slender.get();
    ASSERT_EQ(XsCheck_Plate_Ratios(&in, &r), 1);
    EXPECT_NEAR(r.internal[2], 120 / (42 * e3), 1e-9);
    EXPECT_NEAR(r.raised_square, r.internal[2] * r.internal[2], 1e-9);

    // rows without a part are skipped; no rows: 1 with zeros
    slender->part_code[1] = SECTION_PART_NONE;
    ASSERT_EQ(XsCheck_Plate_Ratios(&in, &r), 1);
    EXPECT_EQ(r.internal[2], 0);
    slender->part_count = 0;
    ASSERT_EQ(XsCheck_Plate_Ratios(&in, &r), 1);
    EXPECT_EQ(r.overall[0], 0);
    EXPECT_EQ(XsCheck_Plate_Ratios(nullptr, &r), 0);
}

TEST(XsPlateLimits, EarlierPairUsesTheUnraisedEpsilon) {
    XsCheck_Plate_Input_Simple in{1, 0x1, 2, 235, 210000, -100, -100, 1.0, 235};
    XsCheck_Plate_Limits_Simple_Result r{};
    ASSERT_EQ(XsCheck_Plate_Limits_Simple(&in, &r), 1);
    EXPECT_NEAR(r.limit[2], 42, 1e-9);
    in.code = 2;  // another kind reads as DIN 18800, also without raise
    ASSERT_EQ(XsCheck_Plate_Limits_Simple(&in, &r), 1);
    EXPECT_NEAR(r.limit[0], 32 * std::sqrt(240.0 / 235), 1e-9);
    EXPECT_NEAR(r.limit[2], 27.1367 * 2 * std::sqrt(240.0 / 235), 1e-9);

    auto m = three_rows(8, 50, -100, -100, 100);
    XsCheck_Line_Ratio_Input li{1, 0, 235, 210000, 235, m.get()};
    XsCheck_Line_Ratio_Result lr{};
    ASSERT_EQ(XsCheck_Line_Ratios(&li, &lr), 1);
    EXPECT_NEAR(lr.outstand[2], 8 / (21 * std::sqrt(0.43)), 1e-9);
    EXPECT_NEAR(lr.internal[0], 50.0 / 72, 1e-9);
    EXPECT_EQ(XsCheck_Line_Ratios(&li, nullptr), 0);
}

}  // namespace

}  // namespace BRACKET_TEST_FILE_ID
