// Flexural buckling: chi against EN 1993-1-1 6.3.1, the curve assignment of Table 6.2, and the
// buckling step on a flat bar 100 x 30 in S235 (A 30 cm2, I_z 22.5 cm4, L_cr 1.0 m about the weak
// axis, curve c): i = 0.866 cm, lambda_1 = 93.91, lambda 1.2295, chi 0.4199, N_b,Rd 296.04 kN.
#include "stream_capture.h"
#include "xs_buckling.h"
#include "xs_check_select.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace {

TEST(XsBuckling, ChiOnTheCurves) {
    struct Case {
        double lambda;
        int curve;
        double chi;
    };
    const Case cases[] = {
        {1.2, XSCHECK_CURVE_B, 0.4781}, {1.0, XSCHECK_CURVE_B, 0.5970}, {1.0, XSCHECK_CURVE_C, 0.5399},
        {0.5, XSCHECK_CURVE_A0, 0.9513}, {1.5, XSCHECK_CURVE_A, 0.3724}, {2.0, XSCHECK_CURVE_D, 0.1766},
    };
    for (const Case &c : cases) EXPECT_NEAR(XsCheck_Buckling_Chi(c.lambda, c.curve, nullptr), c.chi, 5e-5) << c.lambda;
    double phi = 0;
    XsCheck_Buckling_Chi(1.2, XSCHECK_CURVE_B, &phi);
    EXPECT_NEAR(phi, 1.390, 1e-12);
    for (int curve = -1; curve <= 4; ++curve) {
        EXPECT_EQ(XsCheck_Buckling_Chi(0.2, curve, &phi), 1.0) << curve;
        EXPECT_NEAR(phi, 0.52, 1e-12);
    }
    EXPECT_STREQ(XsCheck_Curve_Label(-1), "?");
    EXPECT_EQ(XsCheck_Curve_Alpha(-1), 0.76);
}

TEST(XsBuckling, CurvesOfTable62) {
    const int s235 = 0x10005, s460 = 0x1000C;
    struct Case {
        int axis, grade, cls;
        double h_b, t_f;
        int count, curve;
    };
    const Case cases[] = {
        {0, s235, 1, 1.0, 40, 0, XSCHECK_CURVE_B},  // welded I, t_f 40: b / c
        {1, s235, 1, 1.0, 40, 0, XSCHECK_CURVE_C},
        {0, s235, 1, 1.0, 41, 0, XSCHECK_CURVE_C},  // t_f 41: c / d
        {1, s235, 1, 1.0, 41, 0, XSCHECK_CURVE_D},
        {0, s235, 5, 1.0, 10, 0, XSCHECK_CURVE_B},
        {0, s235, 11, 1.0, 10, 0, XSCHECK_CURVE_C},
        {0, s235, 8, 1.0, 10, 0, XSCHECK_CURVE_UNKNOWN},
        {0, s235, 1, 2.0, 20, 12, XSCHECK_CURVE_A},  // rolled I, h/b > 1.2, t_f <= 40: a / b
        {1, s235, 1, 2.0, 20, 12, XSCHECK_CURVE_B},
        {0, s460, 1, 2.0, 20, 12, XSCHECK_CURVE_A0},  // S460: a0 about both
        {1, s460, 1, 2.0, 20, 12, XSCHECK_CURVE_A0},
        {0, s235, 1, 2.0, 60, 12, XSCHECK_CURVE_B},
        {1, s460, 1, 2.0, 60, 12, XSCHECK_CURVE_A},
        {0, s235, 1, 2.0, 110, 12, XSCHECK_CURVE_UNKNOWN},
        {1, s235, 1, 1.0, 60, 12, XSCHECK_CURVE_C},  // h/b <= 1.2
        {0, s235, 1, 1.0, 110, 12, XSCHECK_CURVE_D},
        {0, s460, 1, 1.0, 110, 12, XSCHECK_CURVE_C},
        {0, s235, 5, 1.0, 10, 12, XSCHECK_CURVE_B},
        {0, s235, 3, 1.0, 10, 12, XSCHECK_CURVE_C},
        {0, s235, 9, 1.0, 10, 12, XSCHECK_CURVE_UNKNOWN},
    };
    for (const Case &c : cases)
        EXPECT_EQ(XsCheck_Buckling_Curve(c.axis, c.grade, c.cls, c.h_b, c.t_f, c.count), c.curve)
            << c.axis << " " << c.cls << " " << c.h_b << " " << c.t_f << " " << c.count;
}

XsCheck_Buckling_Input flat_bar(double N) {
    XsCheck_Buckling_Input in{};
    in.mode = XSCHECK_BUCKLING_2;
    in.N = N;
    in.code_kind = 1;
    in.grade = 0x10005;
    in.gamma_m1 = 1.0;
    in.type_code = 11;
    in.beta_y = in.beta_z = 1;
    in.length_y = in.length_z = 1.0;
    in.A = 30, in.I_y = 250, in.I_z = 22.5;
    in.I_1 = 250, in.I_2 = 22.5;
    in.y_min = -1.5, in.y_max = 1.5, in.z_min = 0, in.z_max = 10;
    in.t_max = 3;
    return in;
}

// The buckling step with the check's report stream on a temporary stream: the text it wrote.
std::string reported(const XsCheck_Buckling_Input &in, uint32_t *flags, double *u) {
    return test_support::written([&](FILE *f) {
        XsCheck_Set_Report_Stream(f);
        *flags = XsCheck_Buckling(&in, u);
        XsCheck_Set_Report_Stream(nullptr);
    });
}

TEST(XsBuckling, FlatBarAboutItsWeakAxis) {
    const XsCheck_Buckling_Input in = flat_bar(-296.04);
    double u = -1;
    uint32_t flags = 0;
    const std::string text = reported(in, &flags, &u);
    EXPECT_EQ(flags, XSCHECK_BUCKLING_2);
    EXPECT_NEAR(u, 1.0, 1e-4);
    EXPECT_EQ(text,
              "   Knicken aus der Ebene heraus:  L\xCE\\cr\xCEr = \xBB * L = 1.00 * 100 cm = 100 cm,  "
              "\xC5\xCE\\quer\xCEr = 1.230, \xBA[c] = 0.49\n"
              "       \xDA = 1.508,  N\xCE\\" "b,Rd\xCEr = \xBC * N\xCE\\pl,d\xCEr = 0.420 * 705.00 kN = 296.04 kN  "
              "\x88  U\xCE\\" "b,Rd\xCEr = 1.000\n");
    // both axes: the strong axis adds a smaller utilisation, the larger one is kept
    XsCheck_Buckling_Input both = in;
    both.mode |= XSCHECK_BUCKLING_1;
    EXPECT_EQ(XsCheck_Buckling(&both, &u), XSCHECK_BUCKLING_1 | XSCHECK_BUCKLING_2);
    EXPECT_NEAR(u, 1.0, 1e-4);
    // a principal angle in a plane check: the smaller principal moment about both axes
    both.mode = XSCHECK_BUCKLING_1;
    both.alpha = 0.3;
    EXPECT_EQ(XsCheck_Buckling(&both, &u), XSCHECK_BUCKLING_1);
    EXPECT_NEAR(u, 1.0, 1e-4);
}

TEST(XsBuckling, TensionZeroInertiaAndNoCapacity) {
    XsCheck_Buckling_Input in = flat_bar(10);
    in.mode = XSCHECK_BUCKLING_ANY;
    double u = -1;
    uint32_t flags = 0;
    const std::string text = reported(in, &flags, &u);
    EXPECT_EQ(flags, XSCHECK_BUCKLING_ANY);
    EXPECT_EQ(u, 0);
    EXPECT_EQ(text, "   Knicken:  N = 10.00 kN > 0,  Nachweis nicht erforderlich !!!\n");

    // only the block bit: nothing checked
    in = flat_bar(-100);
    in.mode = XSCHECK_BUCKLING_BLOCK;
    EXPECT_EQ(XsCheck_Buckling(&in, &u), 0u);
    EXPECT_EQ(u, 0);
    // an axis without inertia is skipped
    in.mode = XSCHECK_BUCKLING_2;
    in.I_z = 0;
    EXPECT_EQ(XsCheck_Buckling(&in, &u), 0u);
    // no area, no partial factor: the axis counts as checked with the marker 1000, never NaN
    for (int k = 0; k < 2; ++k) {
        in = flat_bar(-100);
        (k == 0 ? in.A : in.gamma_m1) = 0;
        EXPECT_EQ(XsCheck_Buckling(&in, &u), XSCHECK_BUCKLING_2);
        EXPECT_EQ(u, 1000);
    }
}

TEST(XsBuckling, TurnedCatalogueProfileSwapsTheCurveAxes) {
    // a rolled I (class 1) with h/b 2: a about the first and b about the second axis; turned, the
    // first axis takes b; h/b inverts to 0.5, which keeps t_f <= 100 on b / c
    XsCheck_Buckling_Input in = flat_bar(-100);
    in.catalogue_count = 12;
    in.profile_class = 1;
    in.type_code = 0;
    in.mode = XSCHECK_BUCKLING_1;
    in.I_y = in.I_z = in.I_1 = in.I_2 = 22.5;
    in.y_min = -5, in.y_max = 5, in.z_min = 0, in.z_max = 20;
    in.t_max = 1;
    double u_plain = 0, u_turned = 0;
    XsCheck_Buckling(&in, &u_plain);
    in.turned = 1;
    XsCheck_Buckling(&in, &u_turned);
    const double lambda = 100 / (std::sqrt(22.5 / 30) * M_PI * std::sqrt(210000 / 235.0));
    EXPECT_NEAR(u_plain, 100 / (XsCheck_Buckling_Chi(lambda, XSCHECK_CURVE_A, nullptr) * 705), 1e-9);
    EXPECT_NEAR(u_turned, 100 / (XsCheck_Buckling_Chi(lambda, XSCHECK_CURVE_C, nullptr) * 705), 1e-9);
}

}  // namespace

}  // namespace BRACKET_TEST_FILE_ID
