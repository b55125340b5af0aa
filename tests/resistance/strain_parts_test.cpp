// Integration paths beyond the plain resultants: curve prestrain with its program-wide scale,
// linked curves, the program-wide law factors, the compression and tension parts of the axial
// force, the mean curve prestrain and the sensitivity of the strain domain parameter.
#include <gtest/gtest.h>

#include <cmath>

#include "section_model_support.h"

namespace BRACKET_TEST_FILE_ID {

namespace {

struct ModelPtr {
    XMasque_Model *m = XMasque_New_Model(1, 0);
    ~ModelPtr() { XMasque_Release_Model(m); }
};

// Bilinear steel 210000 / 235 (yield strain 1.119048) with a prestrain epsV, law[8], law[9].
XMasque_Curve *prestressed_steel(XMasque_Model *m, double epsV, double curv, double angle) {
    XMasque_Law law;
    XMasque_Fill_Bilinear_Law(210000, 235, 150, 0, &law);
    law.v[5] = epsV;
    law.v[8] = curv;
    law.v[9] = angle;
    return law_curve(m, 2, "DWQB", law);
}

// The derivative block T[0..2][0..2] of the state against central differences of the resultants.
void expect_jacobian_matches(XMasque_Model *m, const XSolve_Strain_State &s) {
    XSolve_Result res;
    ASSERT_EQ(XSolve_Integrate(m, &s, 1.0, &res), 1);
    double p[4];
    XSolve_Plane_From_Strain(&s, p);
    double tmax = 0.0;
    for (double t : res.t) tmax = std::fmax(tmax, std::fabs(t));
    for (int i = 0; i < 3; ++i) {
        const double h = 1e-5;
        double pp[4], pm[4];
        for (int k = 0; k < 4; ++k) pp[k] = pm[k] = p[k];
        pp[i] += h;
        pm[i] -= h;
        XSolve_Strain_State sp, sm;
        XSolve_Strain_From_Plane(pp, &sp);
        XSolve_Strain_From_Plane(pm, &sm);
        double Rp[4], Rm[4];
        XSolve_Resultants(m, &sp, 1.0, Rp);
        XSolve_Resultants(m, &sm, 1.0, Rm);
        for (int j = 0; j < 3; ++j) {
            const double fd = (Rp[j] - Rm[j]) / (2 * h);
            EXPECT_NEAR(XSolve_T(res, i, j), fd, 2e-3 * (std::fabs(fd) + 1e-3 * tmax))
                << s.angle << "," << s.strain << "," << s.curvature << " T[" << i << "][" << j << "]";
        }
    }
}

}  // namespace

// A point of area 1e-3 at (0.1, 0.3) of steel: the curve prestrain adds
// S (epsV + law[8] (y cos law[9] + z sin law[9])) to the state's strain, its direction taken in
// the model's frame whatever the state's angle; stress 210000 e up to the yield strain 1.119.
TEST(XSolvePrestrain, CurvePrestrainAndItsScale) {
    XSolveSettingsGuard guard;
    struct Case {
        double epsV, curv, angle, scale;
        XSolve_Strain_State state;
        double strain;
    } cases[] = {
        {0.5, 0, 0, 1.0, {0, 0.2, 0, 0}, 0.7},
        {0.5, 0, 0, 0.5, {0, 0.2, 0, 0}, 0.45},             // 0.2 + 0.5 * 0.5
        {0.5, 0, 0, 0.0, {0, 0.2, 0, 0}, 0.2},              // scale 0: no prestrain
        {0.5, 0, 0, 4.0, {0, 0.2, 0, 0}, 2.2},              // above the yield strain
        {0, 2.0, M_PI / 2, 1.0, {0, 0.1, 0, 0}, 0.7},       // 0.1 + 2 * z 0.3
        {0, 2.0, 0, 1.0, {0, 0.1, 0, 0}, 0.3},              // 0.1 + 2 * y 0.1
        {0.2, 2.0, 0, 1.0, {M_PI / 2, 0.1, 1.0, 0}, 0.8},   // 0.1 + 1 * z 0.3 + 0.2 + 2 * y 0.1
        {0.2, 2.0, M_PI / 2, 1.0, {M_PI / 2, 0.1, 1.0, 0}, 1.2},  // 0.1 + 0.3 + 0.2 + 2 * z 0.3
    };
    for (const Case &c : cases) {
        ModelPtr mp;
        XMasque_Curve *k = prestressed_steel(mp.m, c.epsV, c.curv, c.angle);
        points(mp.m, k, {{0.1, 0.3, 1e-3}});
        XSolve_Set_Prestrain_Scale(c.scale);
        double R[4];
        ASSERT_EQ(XSolve_Resultants(mp.m, &c.state, 1.0, R), 1);
        const double N = std::fmin(210000 * c.strain, 235000) * 1e-3;
        EXPECT_NEAR(R[0], N, 1e-9) << c.epsV << " " << c.curv << " " << c.angle << " " << c.scale;
        // The scaled prestrain is for the call only.
        EXPECT_EQ(k->prep.prestrain[1], c.epsV);
        EXPECT_EQ(k->prep.prestrain[2], c.curv);
        double strain = 0.0;
        XSolve_Point_Stress(mp.m, XMasque_Group_At(mp.m, 0), &c.state, 0.1, 0.3, &strain, nullptr);
        EXPECT_NEAR(strain, c.strain, 1e-12);
    }
}

// With a prestrain of curvature the derivative block still matches central differences of the
// resultants in every direction of the state (the prestrain does not turn with the state).
TEST(XSolvePrestrain, DerivativesWithACurvedPrestrain) {
    XSolveSettingsGuard guard;
    XSolve_Set_Factors(nullptr);
    ModelPtr mp;
    rectangle(mp.m, prestressed_steel(mp.m, 0.3, 8.0, 0.4), -0.05, -0.1, 0.05, 0.1);
    for (const XSolve_Strain_State &s : {XSolve_Strain_State{0.9, 0.2, 10.0, 0}, XSolve_Strain_State{3.5, -0.4, 20.0, 0}})
        expect_jacobian_matches(mp.m, s);
}

TEST(XSolvePrestrain, ReferenceOptionDropsThePrestrain) {
    XSolveSettingsGuard guard;
    // Reference option 0x1000 prepares the curves without their prestrain.
    ModelPtr mp;
    XMasque_Curve *k = prestressed_steel(mp.m, 0.5, 0, 0);
    points(mp.m, k, {{0.1, 0.3, 1e-3}});
    const XMasque_Reference_Setting off = {0x1000, 0.0};
    XMasque_Set_Reference(mp.m, &off);
    const XSolve_Strain_State s = {0, 0.2, 0, 0};
    double R[4];
    XSolve_Resultants(mp.m, &s, 1.0, R);
    EXPECT_NEAR(R[0], 210000 * 0.2 * 1e-3, 1e-9);
}

// A steel point group whose curve is linked to the concrete curve "C30/37" with factor f adds f
// times the concrete stress over the steel's area. At strain -1: steel -210000, concrete
// -30000 * 0.5 * 1.5 = -22500 with tangent 30000 * 0.5 * 2 * 0.5 = 15000 (area 1e-3).
TEST(XSolveLinkedCurves, LinkedCurveAddsItsStressesWithTheFactor) {
    XSolveSettingsGuard guard;
    XSolve_Set_Factors(nullptr);
    struct Case {
        double factor;
        int32_t option;  // the group's setting option word
        double g;        // the model weight of marked class-2 groups
        bool self;       // linked to itself
        double N, T00;
    } cases[] = {
        {-1.0, 0, 1.0, false, -210 + 22.5, 210 - 15},
        {-1.0, 1, 2.0, false, 2 * (-210 + 22.5), 2 * (210 - 15)},  // weight g = 2 applies to the link too
        {-1.0, 0, 2.0, false, -210 + 22.5, 210 - 15},              // option 0: g is not applied
        {0.5, 0, 1.0, false, -210 - 11.25, 210 + 7.5},
        {0.0, 0, 1.0, false, -210, 210},                           // factor 0: the link counts nothing
        {-1.0, 0, 1.0, true, -210, 210},                           // a curve linked to itself counts once
    };
    for (const Case &c : cases) {
        ModelPtr mp;
        XMasque_Curve *concrete = material_copy(mp.m, "C30/37");
        XMasque_Curve *steel = steel_curve(mp.m);
        XMasque_Link_Curve(steel, c.self ? steel : concrete, c.factor);
        XMasque_Group *g = points(mp.m, steel, {{0.05, 0.02, 1e-3}});
        const XMasque_Reference_Setting st = {c.option, 1.0};
        XMasque_Reference_Setting old;
        XMasque_Group_Setting(&old, g, &st);
        const XSolve_Strain_State s = {0, -1.0, 0, 0};
        XSolve_Result res;
        ASSERT_EQ(XSolve_Integrate(mp.m, &s, c.g, &res), 1);
        EXPECT_NEAR(res.r[0], c.N, 1e-9) << c.factor << " " << c.option;
        EXPECT_NEAR(XSolve_T(res, 0, 0), c.T00, 1e-9) << c.factor << " " << c.option;
        EXPECT_NEAR(res.r[2], -0.05 * c.N, 1e-9);  // R2 = -N y'
    }
}

// A steel plate linked to the concrete law with factor -1 (the concrete displaced by the steel),
// beside a concrete rectangle: the derivative block includes the linked law in every direction.
TEST(XSolveLinkedCurves, DerivativesIncludeTheLinkedLaw) {
    XSolveSettingsGuard guard;
    XSolve_Set_Factors(nullptr);
    ModelPtr mp;
    XMasque_Curve *concrete = material_copy(mp.m, "C30/37");
    XMasque_Curve *steel = steel_curve(mp.m);
    XMasque_Link_Curve(steel, concrete, -1.0);
    rectangle(mp.m, concrete, -0.15, -0.25, 0.15, 0.25);
    rectangle(mp.m, steel, -0.1, -0.22, 0.1, -0.2);
    for (const XSolve_Strain_State &s : {XSolve_Strain_State{0.0, -1.0, 6.0, 0}, XSolve_Strain_State{1.3, -0.5, 12.0, 0},
                                         XSolve_Strain_State{4.4, 0.2, 9.0, 0}})
        expect_jacobian_matches(mp.m, s);
}

// Program-wide law factors: on the switched side the strain is scaled before the segment is
// found, the stress and the tangent by their own factors; the integration uses them as well.
TEST(XSolveLawFactors, ScaleStrainStressAndTangentOnTheirSide) {
    XSolveSettingsGuard guard;
    XMasque_Law steel;
    XMasque_Fill_Bilinear_Law(210000, 235, 150, 0, &steel);
    XMasque_Curve *k = XMasque_New_Curve(1, 2, "DWQB", &steel);
    XMasque_Prepare_Curve(k, nullptr);
    // threshold 0; compression: strain 2, stress 3, tangent 5; tension: strain 0.5, stress 2, tangent 4
    const XSolve_Law_Factors both = {0.0, 2.0, 3.0, 5.0, 0.5, 2.0, 4.0, 0x3, 0};
    const XSolve_Law_Factors tens = {0.0, 2.0, 3.0, 5.0, 0.5, 2.0, 4.0, 0x2, 0};
    const XSolve_Law_Factors comp_only = {0.1, 2.0, 3.0, 5.0, 0.5, 2.0, 4.0, 0x1, 0};
    struct Case {
        const XSolve_Law_Factors *f;
        double e, stress, tangent;
    } cases[] = {
        {&both, 1.0, 2 * 210000 * 0.5, 4 * 210000},  // 0.5 mm/m elastic
        {&both, -0.4, 3 * -210000 * 0.8, 5 * 210000},
        {&both, -1.0, 3 * -235000, 0},               // -2 lies on the plateau
        {&both, 0.0, 0, 5 * 210000},                 // 0 belongs to the compression side
        {&tens, -1.0, -210000, 210000},              // compression side off
        {&tens, 3.0, 2 * 235000, 0},                 // 1.5 above the yield strain
        {&comp_only, 0.05, 3 * 210000 * 0.1, 5 * 210000},  // at or below the threshold 0.1
        {&comp_only, 0.2, 210000 * 0.2, 210000},
    };
    for (const Case &c : cases) {
        XSolve_Set_Law_Factors(c.f);
        double s = 0, t = 0;
        XSolve_Law_Value(&k->prep, 1.0, c.e, &s, &t);
        EXPECT_NEAR(s, c.stress, 1e-6) << c.e;
        EXPECT_NEAR(t, c.tangent, 1e-6) << c.e;
    }
    XMasque_Free_Curve(k);

    // Integration: a 0.1 x 0.2 steel rectangle and a point of 1e-3 under the uniform strain 0.3:
    // tension strain factor 2 and stress factor 3 give 3 * 210000 * 0.6 over the area.
    ModelPtr mp;
    XMasque_Curve *c = steel_curve(mp.m);
    rectangle(mp.m, c, 0, 0, 0.1, 0.2);
    points(mp.m, c, {{0.05, 0.1, 1e-3}});
    const XSolve_Law_Factors f = {0.0, 1.0, 1.0, 1.0, 2.0, 3.0, 1.0, 0x2, 0};
    XSolve_Set_Law_Factors(&f);
    const XSolve_Strain_State s = {0, 0.3, 0, 0};
    double R[4];
    XSolve_Resultants(mp.m, &s, 1.0, R);
    EXPECT_NEAR(R[0], 3 * 210000 * 0.6 * (0.02 + 1e-3), 1e-6);
    // With the switch word 0 every factor is 1 again.
    const XSolve_Law_Factors off = {0.0, 2.0, 3.0, 5.0, 0.5, 2.0, 4.0, 0, 0};
    XSolve_Set_Law_Factors(&off);
    double fs = 0, ft = 0;
    EXPECT_EQ(XSolve_Side_Factors(-1.0, &fs, &ft), 1.0);
    EXPECT_EQ(fs, 1.0);
    EXPECT_EQ(ft, 1.0);
    XSolve_Resultants(mp.m, &s, 1.0, R);
    EXPECT_NEAR(R[0], 210000 * 0.3 * 0.021, 1e-6);
}

// Compression and tension parts of the axial force with their points of action.
TEST(XSolveSplit, CompressionAndTensionParts) {
    XSolveSettingsGuard guard;
    XSolve_Set_Factors(nullptr);
    // Elastic steel rectangle y' -0.1 .. 0.1, z' 0 .. 0.1 under strain 5 y' (at most 0.5, below
    // yield): stress 1.05e6 y'. Each half carries 1.05e6 * 0.1^2 / 2 * 0.1 = 525 with its point of
    // action at the centroid of the triangular block, y' = -+ 2/3 * 0.1, z' = 0.05.
    {
        ModelPtr mp;
        rectangle(mp.m, steel_curve(mp.m), -0.1, 0, 0.1, 0.1);
        const XSolve_Strain_State s = {0, 0, 5.0, 0};
        double t[6];
        ASSERT_EQ(XSolve_Split_Resultants(mp.m, &s, 1.0, t), 1);
        const double expect[6] = {-525, -0.2 / 3, 0.05, 525, 0.2 / 3, 0.05};
        for (int i = 0; i < 6; ++i) EXPECT_NEAR(t[i], expect[i], 1e-9 * (i % 3 == 0 ? 525 : 1)) << i;
        // The curves are prepared in full again afterwards.
        double R[4];
        XSolve_Resultants(mp.m, &s, 1.0, R);
        EXPECT_NEAR(R[0], 0.0, 1e-9);
    }
    // "C30/37" 0.4 x 0.3 with bars of "BSt 500 S" (5e-4 at y' 0.05 and 0.35) under -3.5 at y' 0
    // and 5 at 0.35 (kappa = 8.5 / 0.35). Compression: the concrete up to the neutral axis
    // x = 3.5 / kappa carries the parabola-rectangle block 0.809524 fc x b (fc 30000, b 0.3) at
    // 0.416 x, and the bar at 0.05 (strain -2.2857, elastic: 500000 / 2.381 per mm/m). Tension:
    // the bar at 0.35 (strain 5, yielded) carries 500000 * 5e-4 = 250.
    {
        ModelPtr mp;
        rectangle(mp.m, material_copy(mp.m, "C30/37"), 0, 0, 0.4, 0.3);
        points(mp.m, material_copy(mp.m, "BSt 500 S"), {{0.05, 0.15, 5e-4}, {0.35, 0.15, 5e-4}});
        const double kappa = 8.5 / 0.35, x = 3.5 / kappa;
        const XSolve_Strain_State s = {0, -3.5, kappa, 0};
        double t[6];
        ASSERT_EQ(XSolve_Split_Resultants(mp.m, &s, 1.0, t), 1);
        const double e_bar = -3.5 + kappa * 0.05;
        const double Fc = -0.809524 * 30000 * x * 0.3, Fs = 500000 / 2.381 * e_bar * 5e-4;
        EXPECT_NEAR(t[0], Fc + Fs, 0.05);
        EXPECT_NEAR(t[1], (Fc * 0.416 * x + Fs * 0.05) / (Fc + Fs), 1e-5);
        EXPECT_NEAR(t[2], 0.15, 1e-12);
        EXPECT_NEAR(t[3], 250.0, 1e-9);
        EXPECT_NEAR(t[4], 0.35, 1e-12);
        EXPECT_NEAR(t[5], 0.15, 1e-12);
    }
}

// Mean curve prestrain over a 0.2 x 0.4 rectangle (A 0.08, first moments 0.008 in y', 0.016 in
// z') of class 1 with epsV 0.5 and law[8] 2, and two class-2 points of 0.01 at y' 0.05 and 0.15,
// z' 0.05 with epsV 3. S0 = sum of (epsV + law[8] y') dA; S1 = sum of that times z';
// S2 = -sum of that times y'.
TEST(XSolveMeanPrestrain, AreaWeightedMeanOfTheCurvePrestrain) {
    XSolveSettingsGuard guard;
    ModelPtr mp;
    XMasque_Law concrete = XMasque_Find_Material("C30/37")->law;
    concrete.v[5] = 0.5;
    concrete.v[8] = 2.0;
    rectangle(mp.m, law_curve(mp.m, 1, "Beton", concrete), 0, 0, 0.2, 0.4);
    XMasque_Curve *steel = prestressed_steel(mp.m, 3.0, 0, 0);
    points(mp.m, steel, {{0.05, 0.05, 0.01}, {0.15, 0.05, 0.01}});
    // Rectangle: S0 = 0.5*0.08 + 2*0.008 = 0.056; S1 = 0.5*0.016 + 2*(0.2^2/2)(0.4^2/2) = 0.0112;
    // S2 = -(0.5*0.008 + 2*0.2^3/3*0.4) = -0.0061333. Points: S0 = 0.06, S1 = 0.003, S2 = -0.006.
    struct Case {
        int32_t filter;
        double A, S0, S1, S2;
    } cases[] = {
        {1, 0.08, 0.056, 0.0112, -0.0061333333333},
        {0x4, 0.02, 0.06, 0.003, -0.006},  // class 2 with option word 0
        {0x2, 0.0, 0.0, 0.0, 0.0},         // class 2 with option word set: none here
        {0xfffffff, 0.1, 0.116, 0.0142, -0.0121333333333},
    };
    for (const Case &c : cases) {
        XSolve_Strain_State out;
        ASSERT_EQ(XSolve_Mean_Prestrain(mp.m, c.filter, &out), 1);
        const double r = c.A > 0 ? 1.0 / c.A : c.A;
        EXPECT_NEAR(out.strain, r * c.S0, 1e-9) << c.filter;
        EXPECT_NEAR(out.curvature, r * std::hypot(c.S2, c.S1), 1e-9) << c.filter;
        if (c.A > 0) {
            EXPECT_NEAR(out.angle, std::atan2(c.S1, -c.S2), 1e-9) << c.filter;
        }
        EXPECT_EQ(out.x, 0.0);
    }
    EXPECT_EQ(XSolve_Mean_Prestrain(nullptr, 1, nullptr), 0);
}

// Sensitivity of the domain parameter: out[1] = dt/de, out[2] = dt/dk from central differences
// of the domain states over the angle and t. Concrete only (all limits -3.5 / -2), so for
// 0 < t < 5 the state through y1 (lowest y') and yh (highest) has
// f = -2 - 0.3 t at y1, g = -2 + 0.4 t at yh: kappa = (f - g) / (y1 - yh), e = (g y1 - yh f) / (y1 - yh).
TEST(XSolveDomain, SensitivityOfTheDomainParameter) {
    XSolveSettingsGuard guard;
    const double t = 2.0;
    // A concrete circle of radius 0.2 about the origin: y1 = -0.2, yh = 0.2 in every direction,
    // so e = -2 + 0.05 t and kappa = 1.75 t do not depend on the angle (det 0): out[1] = 1/0.05,
    // out[2] = 1/1.75.
    {
        ModelPtr mp;
        circle(mp.m, material_copy(mp.m, "C30/37"), 0, 0, 0.2);
        const double req[2] = {0.4, t};
        double out[4];
        ASSERT_EQ(XSolve_Domain_Sensitivity(mp.m, req, 0, out), 1);
        EXPECT_NEAR(out[1], 20.0, 1e-6);
        EXPECT_NEAR(out[2], 1 / 1.75, 1e-9);
        EXPECT_EQ(out[0], 0.0);
        EXPECT_EQ(out[3], 0.0);
    }
    // A concrete rectangle y 0.1 .. 0.5, z 0 .. 0.2 in the direction 0.5: y1 = 0.1 cos, yh =
    // 0.5 cos + 0.2 sin. With d = y1 - yh: kappa = -0.7 t / d, e = (g y1 - yh f) / d; their
    // derivatives in the angle and t give the inverse Jacobian out[1] = -k_th / D, out[2] = e_th / D
    // with D = e_th k_t - e_t k_th.
    {
        ModelPtr mp;
        rectangle(mp.m, material_copy(mp.m, "C30/37"), 0.1, 0, 0.5, 0.2);
        const double th = 0.5, c = std::cos(th), s = std::sin(th);
        const double f = -2 - 0.3 * t, g = -2 + 0.4 * t;
        const double a = 0.1 * c, b = 0.5 * c + 0.2 * s, d = a - b;
        const double da = -0.1 * s, db = -0.5 * s + 0.2 * c, dd = da - db;
        const double k_th = 0.7 * t * dd / (d * d), k_t = -0.7 / d;
        const double num = g * a - b * f;
        const double e_th = ((g * da - db * f) * d - num * dd) / (d * d);
        const double e_t = (0.4 * a + 0.3 * b) / d;
        const double D = e_th * k_t - e_t * k_th;
        const double req[2] = {th, t};
        double out[4];
        ASSERT_EQ(XSolve_Domain_Sensitivity(mp.m, req, 1e-5, out), 1);
        EXPECT_NEAR(out[1], -k_th / D, 1e-5 * std::fabs(k_th / D));
        EXPECT_NEAR(out[2], e_th / D, 1e-5 * std::fabs(e_th / D));
        // The domain states themselves: e at y1 is f, at yh g.
        XSolve_Strain_State st;
        XSolve_Domain_Strain_State(mp.m, req, &st);
        EXPECT_NEAR(st.strain + st.curvature * a, f, 1e-9);
        EXPECT_NEAR(st.strain + st.curvature * b, g, 1e-9);
    }
}

}  // namespace BRACKET_TEST_FILE_ID
