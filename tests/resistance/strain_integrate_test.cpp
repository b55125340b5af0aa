// Tests of the stress integration over the general section model: closed-form quadrature cases,
// section values, the derivative block against central differences, strain states, the neutral
// axis, the convex hull and the strain domains.
#include <gtest/gtest.h>

#include <cmath>

#include "msg_sink.h"
#include "section_model_support.h"

#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace {

struct ModelPtr {
    XMasque_Model *m = XMasque_New_Model(1, 0);
    ~ModelPtr() { XMasque_Release_Model(m); }
};

std::array<double, 4> resultants(XMasque_Model *m, const XSolve_Strain_State &s) {
    std::array<double, 4> R{};
    XSolve_Resultants(m, &s, 1.0, R.data());
    return R;
}

}  // namespace

// Stress-1 law: the area integrals in closed form (unit square, circle of radius 1, a line).
TEST(XSolveQuadrature, ClosedFormCases) {
    XSolveSettingsGuard guard;
    struct Case {
        const char *what;
        int shape;  // 0 square ccw, 1 square cw, 2 circle r 1, 3 circle r -1, 4 line
        double R0, R1, R2;
    } cases[] = {
        {"square ccw", 0, 1, 0.5, -0.5},
        {"square cw", 1, -1, -0.5, 0.5},
        {"circle", 2, M_PI, 0, 0},
        {"circle negative radius", 3, -M_PI, 0, 0},
        {"line 2 x 0.1", 4, 0.2, 0, -0.2},
    };
    for (const Case &c : cases) {
        ModelPtr mp;
        XMasque_Curve *k = steel_curve(mp.m);
        switch (c.shape) {
        case 0: polygon(mp.m, k, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}); break;
        case 1: polygon(mp.m, k, {{0, 0}, {0, 1}, {1, 1}, {1, 0}}); break;
        case 2: circle(mp.m, k, 0, 0, 1); break;
        case 3: circle(mp.m, k, 0, 0, -1); break;
        case 4: line(mp.m, k, 0, 0, 2, 0, 0.1); break;
        }
        make_unit_law(mp.m, k);
        for (double kap : {0.0, 0.7}) {  // a constant law gives the same under any strain
            auto R = resultants(mp.m, {0.3, -0.1, kap, 0});
            EXPECT_NEAR(R[0], c.R0, 1e-12) << c.what;
            EXPECT_NEAR(R[1], c.R1, 1e-12) << c.what;
            EXPECT_NEAR(R[2], c.R2, 1e-12) << c.what;
        }
    }
}

// A law of no stress below strain 0 and 1 above: a line from y' = -1 to 1 under e = y' gives half
// its length times the thickness.
TEST(XSolveQuadrature, SegmentBoundarySplitsALine) {
    XSolveSettingsGuard guard;
    ModelPtr mp;
    XMasque_Curve *k = steel_curve(mp.m);
    line(mp.m, k, -1, 0, 1, 0, 0.1);
    XMasque_Prepare_Model(mp.m, 0);
    XMasque_Prepared &p = k->prep;
    p.count = 2;
    p.seg[0] = {};
    p.seg[0].upper_strain = 0.0;
    p.seg[0].strain_factor = 1;
    p.seg[0].kind = -1;
    p.seg[1] = {};
    p.seg[1].upper_strain = XMASQUE_UNBOUNDED;
    p.seg[1].strain_factor = 1;
    p.seg[1].base = 1;
    p.seg[1].kind = 0;
    auto R = resultants(mp.m, {0, 0, 1, 0});
    EXPECT_NEAR(R[0], 0.1, 1e-12);
    EXPECT_NEAR(R[2], -0.05, 1e-12);  // centroid of the stressed half at y' = 0.5
}

// Rectangle 0.2 x 0.4: A 0.08, Iy = b h³/12 = 0.001067, Iz = 0.000267; turned by 30° about its
// centroid the principal values come back with phi = pi/6.
TEST(XSolveValues, RectangleAndTurnedRectangle) {
    XSolveSettingsGuard guard;
    {
        ModelPtr mp;
        rectangle(mp.m, steel_curve(mp.m), 0, 0, 0.2, 0.4);
        double v[20];
        ASSERT_EQ(XSolve_Section_Values(mp.m, 0xfffffff, 2, v), 1);
        EXPECT_NEAR(v[0], 0.08, 1e-12);
        EXPECT_NEAR(v[1], 0.1, 1e-12);
        EXPECT_NEAR(v[2], 0.2, 1e-12);
        EXPECT_NEAR(v[3], 0.08 * 0.16 / 3, 1e-12);
        EXPECT_NEAR(v[4], 0.08 * 0.04 / 3, 1e-12);
        EXPECT_NEAR(v[6], 0.2 * 0.064 / 12, 1e-12);
        EXPECT_NEAR(v[7], 0.4 * 0.008 / 12, 1e-12);
        EXPECT_EQ(v[8], 0.0);
        EXPECT_EQ(v[9], 0.0);
        EXPECT_EQ(v[12], 1.0);
    }
    {
        ModelPtr mp;
        const double a = M_PI / 6, c = std::cos(a), s = std::sin(a);
        std::vector<std::pair<double, double>> pts;
        for (auto [y, z] : std::vector<std::pair<double, double>>{{-0.1, -0.2}, {0.1, -0.2}, {0.1, 0.2}, {-0.1, 0.2}})
            pts.push_back({0.1 + c * y - s * z, 0.2 + s * y + c * z});
        polygon(mp.m, steel_curve(mp.m), pts);
        double v[20];
        ASSERT_EQ(XSolve_Section_Values(mp.m, 0xfffffff, 2, v), 1);
        EXPECT_NEAR(v[6], 0.001066667, 1e-9);
        EXPECT_NEAR(v[7], 0.000266667, 1e-9);
        EXPECT_NEAR(v[8], M_PI / 6, 1e-9);
    }
    {
        ModelPtr mp;  // level 1 leaves the moments at the template; factor 2 counts twice
        XMasque_Group *g = rectangle(mp.m, steel_curve(mp.m), 0, 0, 0.2, 0.4);
        g->setting.factor = 2.0;
        double v[20];
        XSolve_Section_Values(mp.m, 0xfffffff, 1, v);
        EXPECT_NEAR(v[0], 0.16, 1e-12);
        EXPECT_EQ(v[3], 0.0);
    }
}

// A solid round bar d = 100 mm: I = pi d^4 / 64 = 4,908,738.5 mm^4 exactly, as the closed form
// gives it, and a 256-sided polygon agrees to its own discretisation.
TEST(XSolveValues, RoundBarSecondMomentIsExact) {
    XSolveSettingsGuard guard;
    const double I = M_PI * std::pow(100.0, 4) / 64.0;
    {
        ModelPtr mp;
        circle(mp.m, steel_curve(mp.m), 0, 0, 50);
        double v[20];
        ASSERT_EQ(XSolve_Section_Values(mp.m, 0xfffffff, 2, v), 1);
        EXPECT_NEAR(v[0], M_PI * 2500.0, 1e-9 * M_PI * 2500.0);
        EXPECT_NEAR(v[6], I, 1e-9 * I);
        EXPECT_NEAR(v[7], I, 1e-9 * I);
    }
    {
        ModelPtr mp;
        std::vector<std::pair<double, double>> pts;
        for (int k = 0; k < 256; ++k) pts.push_back({50 * std::cos(2 * M_PI * k / 256), 50 * std::sin(2 * M_PI * k / 256)});
        polygon(mp.m, steel_curve(mp.m), pts);
        double v[20];
        ASSERT_EQ(XSolve_Section_Values(mp.m, 0xfffffff, 2, v), 1);
        // the inscribed polygon lies within its discretisation, about 0.01 % inside the circle
        EXPECT_NEAR(v[6] / I, 1.0, 1e-3);
    }
}

// The derivative block T[i][j] = dR_j/dp_i of the integration against central differences of the
// resultants, over sections and strain states (factors off, no line groups). Steel is the bilinear
// law (210000, 235, 150), yielding beyond 1.119 mm/m, so the states cover elastic and plastic parts.
TEST(XSolveIntegrate, DerivativesMatchCentralDifferences) {
    XSolveSettingsGuard guard;
    XSolve_Set_Factors(nullptr);
    enum { Rect, Circle, ISection, Points, Mixed };
    const XSolve_Strain_State states[] = {
        {0.0, 0.3, 0.0, 0.0},        {0.0, -0.4, 6.0, 0.0},    {0.7, 0.2, 9.0, 0.0},
        {2.4, -1.0, 15.0, 0.0},      {4.0, 0.5, 30.0, 0.0},    {5.9, -0.8, 3.0, 0.0},
    };
    for (int shape : {Rect, Circle, ISection, Points, Mixed}) {
        for (const XSolve_Strain_State &s : states) {
            ModelPtr mp;
            XMasque_Curve *steel = steel_curve(mp.m);
            switch (shape) {
            case Rect: rectangle(mp.m, steel, -0.015, -0.05, 0.015, 0.05); break;
            case Circle: circle(mp.m, steel, 0.01, -0.02, 0.06); break;
            case ISection:
                polygon(mp.m, steel, {{-0.1, -0.15}, {0.1, -0.15}, {0.1, -0.13}, {0.005, -0.13}, {0.005, 0.13},
                                      {0.1, 0.13}, {0.1, 0.15}, {-0.1, 0.15}, {-0.1, 0.13}, {-0.005, 0.13},
                                      {-0.005, -0.13}, {-0.1, -0.13}});
                break;
            case Points: points(mp.m, steel, {{0.031, 0.017, 1e-3}, {-0.043, 0.029, 2e-3}, {0.007, -0.051, 1.5e-3}}); break;
            case Mixed:
                rectangle(mp.m, material_copy(mp.m, "C30/37"), -0.15, -0.25, 0.15, 0.25);
                circle(mp.m, steel, 0.05, 0.1, 0.03);
                break;
            }
            XSolve_Result res;
            ASSERT_EQ(XSolve_Integrate(mp.m, &s, 1.0, &res), 1);
            double p[4];
            XSolve_Plane_From_Strain(&s, p);
            double tmax = 0.0, tbend = 0.0;
            for (double t : res.t) tmax = std::fmax(tmax, std::fabs(t));
            for (int i = 1; i < 3; ++i)
                for (int j = 1; j < 3; ++j) tbend = std::fmax(tbend, std::fabs(XSolve_T(res, i, j)));
            for (int i = 0; i < 3; ++i) {
                const double h = i == 0 ? 1e-5 : 1e-4;
                double pp[4], pm[4];
                for (int k = 0; k < 4; ++k) pp[k] = pm[k] = p[k];
                pp[i] += h;
                pm[i] -= h;
                XSolve_Strain_State sp, sm;
                XSolve_Strain_From_Plane(pp, &sp);
                XSolve_Strain_From_Plane(pm, &sm);
                auto Rp = resultants(mp.m, sp), Rm = resultants(mp.m, sm);
                for (int j = 0; j < 3; ++j) {
                    const double fd = (Rp[j] - Rm[j]) / (2 * h);
                    const double an = XSolve_T(res, i, j);
                    const double scale = std::fabs(fd) + 1e-4 * tmax;
                    const double tol = 2e-3 * scale;
                    EXPECT_NEAR(an, fd, tol) << "shape " << shape << " state " << s.angle << "," << s.strain
                                                      << "," << s.curvature << " T[" << i << "][" << j << "]";
                }
            }
        }
    }
}

// With an active initial strain plane the fourth row and column follow the same rule; with x = 0
// the first three resultants do not change, R3 = integral of sigma q.
TEST(XSolveIntegrate, InitialStrainPlaneFillsFourthRowAndColumn) {
    XSolveSettingsGuard guard;
    XSolve_Set_Factors(nullptr);
    ModelPtr mp;
    XMasque_Curve *steel = steel_curve(mp.m);
    XMasque_Group *g = rectangle(mp.m, steel, -0.015, -0.05, 0.015, 0.05);
    XSolve_Set_Mode(XSOLVE_MODE_PLANES);
    const XMasque_Strain_Plane q = {0.2, 3.0, -4.0, 0x10000};
    XMasque_Set_Group_Prestrain(g, &q);
    const XSolve_Strain_State s0 = {0.5, 0.1, 8.0, 0.0};
    auto R_off = resultants(mp.m, s0);
    XMasque_Reference_Setting on = {0x2000, 0.0};
    XMasque_Set_Reference(mp.m, &on);
    auto R_on = resultants(mp.m, s0);
    for (int j = 0; j < 3; ++j) EXPECT_NEAR(R_on[j], R_off[j], 1e-9 * (1 + std::fabs(R_off[j])));
    EXPECT_EQ(R_off[3], 0.0);
    EXPECT_NE(R_on[3], 0.0);

    const XSolve_Strain_State s = {0.5, 0.1, 8.0, 0.4};
    XSolve_Result res;
    XSolve_Integrate(mp.m, &s, 1.0, &res);
    double p[4];
    XSolve_Plane_From_Strain(&s, p);
    for (int i = 0; i < 4; ++i) {
        const double h = 1e-5;
        double pp[4], pm[4];
        for (int k = 0; k < 4; ++k) pp[k] = pm[k] = p[k];
        pp[i] += h;
        pm[i] -= h;
        XSolve_Strain_State sp, sm;
        XSolve_Strain_From_Plane(pp, &sp);
        XSolve_Strain_From_Plane(pm, &sm);
        auto Rp = resultants(mp.m, sp), Rm = resultants(mp.m, sm);
        for (int j = 0; j < 4; ++j) {
            const double fd = (Rp[j] - Rm[j]) / (2 * h);
            EXPECT_NEAR(XSolve_T(res, i, j), fd, 2e-3 * (std::fabs(fd) + 1.0)) << i << "," << j;
        }
    }
}

// A group whose strain is the state's plus its initial strain plane is turned by the direction of
// the summed gradient when the model is prepared as it stands, and by the angle of the summed
// strain state with the whole model turned otherwise; the two agree on every group kind, for
// states with and without x (and a negative curvature), with the frame at the origin and moved
// off it. The strain utilisation, which takes such groups' strains at their nodes, agrees with the
// extremes taken in the turned frame.
TEST(XSolveIntegrate, GradientTurnMatchesTheTurnedModel) {
    XSolveSettingsGuard guard;
    XSolve_Set_Factors(nullptr);
    ModelPtr mp;
    XMasque_Model *m = mp.m;
    XMasque_Curve *steel = steel_curve(m);
    XMasque_Group *groups[] = {
        rectangle(m, steel, -0.075, -0.15, 0.075, -0.14),  // flange
        rectangle(m, steel, -0.004, -0.14, 0.004, 0.14),   // web
        polygon(m, steel, {{-0.075, 0.14}, {0.075, 0.14}, {0.06, 0.155}, {-0.07, 0.15}}),
        points(m, steel, {{0.03, 0.1, 2e-4}, {-0.05, -0.12, 3e-4}}),
        circle(m, steel, 0.05, 0.02, 0.012),
        line(m, steel, -0.06, 0.05, 0.04, 0.09, 0.004),
    };
    const XMasque_Strain_Plane planes[] = {{0.1, 30.0, -4.0, 0x10000}, {-0.2, 0.0, 25.0, 0x10000},
                                           {0.0, -30.0, 4.0, 0x10000}, {0.3, 12.0, 9.0, 0x10000},
                                           {0.05, -8.0, 20.0, 0x10000}, {-0.1, 15.0, -15.0, 0x10000}};
    XSolve_Set_Mode(XSOLVE_MODE_PLANES);
    for (int i = 0; i < 6; ++i) XMasque_Set_Group_Prestrain(groups[i], &planes[i]);
    const XMasque_Reference_Setting on = {0x2000, 0.0};
    XMasque_Set_Reference(m, &on);
    const double frames[2][3] = {{0.0, 0.0, 0.0}, {0.01, -0.02, 0.3}};
    const XSolve_Strain_State states[] = {
        {0.0, 0.1, 20.0, 0.3}, {0.7, -0.8, 35.0, -0.5}, {2.5, 0.5, 12.0, 2.0}, {4.0, 0.0, 0.0, 1.0},
        {1.0, 0.3, 25.0, 0.0}, {M_PI, -1.2, 30.0, -1.5}, {5.5, 2.0, 0.0, 0.0}, {0.2, -0.4, 40.0, 0.01},
        {0.3, 0.2, -15.0, 0.0}, {1.2, -0.3, -20.0, 0.7},  // a scaled state may have a negative curvature
    };
    for (const auto &F : frames) {
        for (const XSolve_Strain_State &s : states) {
            const double turned[3] = {F[0], F[1], F[2] + s.angle};
            for (XMasque_Group *g : groups) {
                XSolve_Result fast = {}, general = {};
                XMasque_Set_Strain_Plane(m, turned, 0);
                XMasque_Prepare_Model(m, 0);
                ASSERT_EQ(XSolve_Integrate_Group(m, g->curve, &s, g, 1.0, &fast, 0x3), 1);
                m->flags &= ~XMASQUE_PLANES_EXAMINED;  // not prepared as it stands: the whole model turns
                ASSERT_EQ(XSolve_Integrate_Group(m, g->curve, &s, g, 1.0, &general, 0x3), 1);
                double scale = 0.0;
                for (double v : general.r) scale = std::fmax(scale, std::fabs(v));
                for (double v : general.t) scale = std::fmax(scale, std::fabs(v));
                for (int k = 0; k < 4; ++k)
                    EXPECT_NEAR(fast.r[k], general.r[k], 1e-11 * scale) << "r" << k << " angle " << s.angle;
                for (int k = 0; k < 16; ++k)
                    EXPECT_NEAR(fast.t[k], general.t[k], 1e-11 * scale) << "t" << k << " angle " << s.angle;
            }
            XMasque_Set_Strain_Plane(m, F, 0);
            XMasque_Prepare_Model(m, 0);
            double u[3];
            XSolve_Strain_Extremes_Record rec;
            ASSERT_EQ(XSolve_Strain_Utilisation(m, &s, u), 1);
            ASSERT_EQ(XSolve_Strain_Extremes(m, &s, &rec), 1);
            // steel only: the larger of the highest strain over the tension limit and the lowest
            // over the compression limit
            const double s1 = m->limits[3], s2 = m->limits[4];
            const double expected = std::fmax(0.0, std::fmax(rec.c2_high / s2, rec.c2_low / s1));
            EXPECT_NEAR(u[2], expected, 1e-12 * (1.0 + expected)) << "angle " << s.angle << " x " << s.x;
            EXPECT_GT(u[2], 0.0) << "angle " << s.angle << " x " << s.x;
        }
    }
}

TEST(XSolveIntegrate, FactorsDecoupleAZeroResultant) {
    XSolveSettingsGuard guard;
    ModelPtr mp;
    rectangle(mp.m, steel_curve(mp.m), -0.015, -0.05, 0.015, 0.05);
    const double f[4] = {1, 1, 0, 1};
    XSolve_Set_Factors(f);
    XSolve_Result res;
    const XSolve_Strain_State s = {0.3, 0.2, 5.0, 0.0};
    XSolve_Integrate(mp.m, &s, 1.0, &res);
    EXPECT_EQ(res.r[2], 0.0);
    EXPECT_EQ(XSolve_T(res, 1, 2), 1e-6);
    for (int k = 0; k < 4; ++k) {
        if (k != 2) {
            EXPECT_EQ(XSolve_T(res, 1, k), 0.0) << k;
        }
        if (k != 1) {
            EXPECT_EQ(XSolve_T(res, k, 2), 0.0) << k;
        }
    }
    XSolve_Set_Factors(nullptr);
    double got[4];
    EXPECT_EQ(XSolve_Get_Factors(got), nullptr);
    EXPECT_EQ(got[2], 1.0);
}

// A state turned by 2 pi gives the same resultants as the unturned one.
TEST(XSolveIntegrate, FullTurnGivesTheSameResultants) {
    XSolveSettingsGuard guard;
    ModelPtr mp;
    rectangle(mp.m, material_copy(mp.m, "C30/37"), 0, 0, 0.3, 0.5);
    auto a = resultants(mp.m, {0, -1, 4, 0});
    auto b = resultants(mp.m, {2 * M_PI, -1, 4, 0});
    for (int j = 0; j < 3; ++j) EXPECT_NEAR(a[j], b[j], 1e-8 * (1 + std::fabs(a[j])));
    EXPECT_EQ(mp.m->frame[2], 0.0);
}

TEST(XSolveState, SumsAndConversions) {
    const XSolve_Strain_State a = {0, 1, 2, 0}, b = {M_PI / 2, 0, 2, 0};
    XSolve_Strain_State r;
    XSolve_Add_Strain_States(&a, &b, &r);
    EXPECT_NEAR(r.curvature, 2.828427, 1e-6);
    EXPECT_NEAR(r.angle, M_PI / 4, 1e-12);
    EXPECT_EQ(r.strain, 1.0);
    const XSolve_Strain_State c = {0.7, 1, 0, 2};
    XSolve_Add_Strain_States(&c, nullptr, &r);
    EXPECT_EQ(r.angle, 0.0);
    EXPECT_EQ(r.x, 2.0);
    const double cart[4] = {1, 0, -2, 0};
    XSolve_Strain_From_Plane(cart, &r);
    EXPECT_NEAR(r.angle, 3 * M_PI / 2, 1e-12);
    EXPECT_EQ(r.curvature, 2.0);
    double back[4];
    XSolve_Plane_From_Strain(&r, back);
    EXPECT_NEAR(back[2], -2.0, 1e-12);
    EXPECT_NEAR(back[1], 0.0, 1e-12);
    XSolveSettingsGuard guard;
    const XMasque_Strain_Plane q = {0.5, 0, 0, 0x10000};
    XSolve_Set_Mode(0);
    EXPECT_EQ(XSolve_Plane_Is_Active(&q), 0);
    XSolve_Set_Mode(XSOLVE_MODE_PLANES);
    EXPECT_EQ(XSolve_Plane_Is_Active(&q), 1);
}

TEST(XSolveOps, NeutralAxisAndMovedResultants) {
    XMasque_Model *m = XMasque_New_Model(1, 0);
    double ax[3];
    const XSolve_Strain_State s1 = {0, -1, 0.5, 0};
    ASSERT_EQ(XSolve_Neutral_Axis(m, &s1, ax), 1);
    EXPECT_NEAR(ax[0], M_PI / 2, 1e-12);
    EXPECT_NEAR(ax[1], 2.0, 1e-12);
    EXPECT_NEAR(ax[2], 0.0, 1e-12);
    const XSolve_Strain_State s2 = {-3 * M_PI / 4, 1, 1e-12, 0};
    ASSERT_EQ(XSolve_Neutral_Axis(m, &s2, ax), 1);
    EXPECT_NEAR(ax[0], 7 * M_PI / 4, 1e-12);
    EXPECT_NEAR(std::hypot(ax[1], ax[2]), 1e10, 1.0);
    // The zero state has no neutral axis: the call fails and gives finite values, never 0/0.
    const XSolve_Strain_State zero = {0.4, 0, 0, 0};
    EXPECT_EQ(XSolve_Neutral_Axis(m, &zero, ax), 0);
    for (double v : ax) EXPECT_TRUE(std::isfinite(v));

    const double R[4] = {10, 0, 0, 0};
    double moved[4], back[4];
    XSolve_Move_Resultants(R, 1, 2, 0, moved, 0);
    EXPECT_EQ(moved[1], -20.0);
    EXPECT_EQ(moved[2], 10.0);
    XSolve_Return_Resultants(moved, 1, 2, 0, back, 0);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(back[i], R[i]);
    XMasque_Release_Model(m);
}

// Concrete "C30/37" 0 .. 0.4 with "BSt 500 S" bars at 0.05 and 0.35 (direction theta = 0).
struct ConcreteFixture : ::testing::Test {
    XSolveSettingsGuard guard;
    XMasque_Model *m = XMasque_New_Model(1, 0);
    void SetUp() override {
        rectangle(m, material_copy(m, "C30/37"), 0, 0, 0.4, 0.3);
        points(m, material_copy(m, "BSt 500 S"), {{0.05, 0.15, 5e-4}, {0.35, 0.15, 5e-4}});
    }
    void TearDown() override { XMasque_Release_Model(m); }
    double strain_at(const XSolve_Strain_State &s, double y) { return s.strain + s.curvature * y; }
};

TEST_F(ConcreteFixture, DomainStrainStates) {
    struct Case {
        double t;
        double y_a, e_a, y_b, e_b;  // two points of the plane
    } cases[] = {
        {0, 0, -2, 0.4, -2},       {-1, 0, -2, 0.4, -2},  {5, 0, -3.5, 0.4, 0},
        {16, 0, -3.5, 0.35, 5},    {33, 0, 5, 0.4, 5},    {40, 0, 5, 0.4, 5},
    };
    for (const Case &c : cases) {
        const double req[2] = {0, c.t};
        XSolve_Strain_State s;
        ASSERT_EQ(XSolve_Domain_Strain_State(m, req, &s), 1);
        EXPECT_NEAR(strain_at(s, c.y_a), c.e_a, 1e-9) << c.t;
        EXPECT_NEAR(strain_at(s, c.y_b), c.e_b, 1e-9) << c.t;
    }
    const double req[2] = {0, 5};
    XSolve_Strain_State s;
    XSolve_Domain_Strain_State(m, req, &s);
    EXPECT_NEAR(s.curvature, 8.75, 1e-12);
}

TEST_F(ConcreteFixture, StrainUtilisation) {
    double u[3];
    const XSolve_Strain_State uniform = {0, -2, 0, 0};
    ASSERT_EQ(XSolve_Strain_Utilisation(m, &uniform, u), 1);
    EXPECT_NEAR(u[1], 1.0, 1e-12);  // q = -1.5, D = 0.25, rho = 1
    EXPECT_NEAR(u[0], -0.4, 1e-12); // bars: -2 / 5
    const XSolve_Strain_State t5 = {0, -3.5, 8.75, 0};
    XSolve_Strain_Utilisation(m, &t5, u);
    EXPECT_NEAR(u[1], 1.0, 1e-12);
}

TEST_F(ConcreteFixture, StateFromExtremes) {
    const double target[3] = {0, -3.5, 5};
    XSolve_Strain_State s;
    ASSERT_EQ(XSolve_State_From_Extremes(m, target, 0x20, &s), 1);
    EXPECT_NEAR(strain_at(s, 0.0), -3.5, 1e-9);
    EXPECT_NEAR(strain_at(s, 0.35), 5.0, 1e-9);
}

TEST(XMasqueHull, ConcreteOnlyAndSteelOnly) {
    XSolveSettingsGuard guard;
    {
        ModelPtr mp;
        rectangle(mp.m, material_copy(mp.m, "C30/37"), 0, 0, 0.4, 0.3);
        const double req[2] = {0, 0};
        XSolve_Strain_State s;
        ASSERT_EQ(XMasque_Limit_Strain_Plane(mp.m, req, &s), 1);
        EXPECT_NEAR(s.strain, -2.0, 1e-12);
        EXPECT_EQ(s.curvature, 0.0);
        // The pivot point lies 3/7 of the depth from the lowest y'.
        bool found = false;
        for (auto &p : mp.m->hull->lower)
            if (p.e == -2.0) found = std::fabs(p.x - 0.4 * 3 / 7) < 1e-12;
        EXPECT_TRUE(found);
    }
    {
        ModelPtr mp;
        rectangle(mp.m, steel_curve(mp.m), 0, 0, 0.4, 0.3);
        XMasque_Set_Curve_Law(mp.m, XMasque_Curve_At(mp.m, 0), &XMasque_Find_Material("BSt 500 S")->law);
        XSolve_Strain_State s;
        const double r0[2] = {0, 0}, r33[2] = {0, 33}, r16[2] = {0.5, 16};
        XMasque_Limit_Strain_Plane(mp.m, r0, &s);
        EXPECT_NEAR(s.strain, -5.0, 1e-12);
        EXPECT_EQ(s.curvature, 0.0);
        XMasque_Limit_Strain_Plane(mp.m, r33, &s);
        EXPECT_NEAR(s.strain, 5.0, 1e-12);
        XMasque_Limit_Strain_Plane(mp.m, r16, &s);  // the angle offset leaves the frame unchanged
        EXPECT_EQ(mp.m->frame[2], 0.0);
        EXPECT_EQ(s.angle, 0.5);
    }
}

// A hull whose compression pivot lies above the tension limits is reported through the message
// layer (here collected into a message list), never printed on standard output by the library.
TEST(XMasqueHull, InconsistentLimitsGoToTheMessageLayer) {
    XSolveSettingsGuard guard;
    ModelPtr mp;
    XMasque_Law pivot{};
    pivot.v[0] = 20;
    pivot.v[2] = 5.0;    // pivot strain above the steel's limit of 1
    pivot.v[4] = -3.5;
    rectangle(mp.m, law_curve(mp.m, 1, "X", pivot), 0, 0, 0.4, 0.3);
    XMasque_Law steel{};
    XMasque_Fill_Bilinear_Law(210000, 235, 150, 0, &steel);
    steel.v[4] = 1.0;
    rectangle(mp.m, law_curve(mp.m, 2, "S", steel), 0, 0.3, 0.4, 0.35);
    const int list = Msg_List_Open();
    const int mode = Msg_Get_Sink_Mode();
    Msg_Set_Sink_Mode(2);
    testing::internal::CaptureStdout();
    EXPECT_EQ(Convex_Hull(mp.m), 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    Msg_Set_Sink_Mode(mode);
    ASSERT_GE(Msg_List_Count(list), 1);
    EXPECT_NE(std::string(Msg_List_Line(list, 0)).find("Convex_Hull: Druck > Zug"), std::string::npos);
    Msg_List_Close(list);
}

// The hull holds working coordinates: after the origin moves (same angle) it must be rebuilt.
TEST(XMasqueHull, RebuiltWhenTheOriginChanges) {
    XSolveSettingsGuard guard;
    ModelPtr mp;
    rectangle(mp.m, material_copy(mp.m, "C30/37"), 0, 0, 0.4, 0.3);
    XSolve_Strain_State a, b;
    const double req[2] = {0, 5};
    XMasque_Limit_Strain_Plane(mp.m, req, &a);
    XMasque_Set_Strain_Plane_Polar(mp.m, 0.2, 0.0, 0.0, 0);
    XMasque_Limit_Strain_Plane(mp.m, req, &b);
    // Same plane in the shifted frame: strain at the old y' = 0 (new y' = -0.2) is the same.
    EXPECT_NEAR(b.curvature, a.curvature, 1e-9);
    EXPECT_NEAR(b.strain - 0.2 * b.curvature, a.strain, 1e-9);
    EXPECT_EQ(mp.m->hull->frame[0], 0.2);
}

TEST(XMasqueFrame, InvertedFrameAndPreparationFlags) {
    ModelPtr mp;
    XMasque_Set_Strain_Plane_Polar(mp.m, 0, 0, 0.3, 1);
    EXPECT_EQ(mp.m->frame[2], -0.3);
    rectangle(mp.m, steel_curve(mp.m), 0, 0, 1, 1);
    ASSERT_EQ(XMasque_Prepare_Model(mp.m, 0), 1);
    const int32_t flags = mp.m->flags;
    EXPECT_EQ(flags & 0x10007, 0x10007);
    // Nothing runs again: a changed law is not seen until the flag is cleared.
    XMasque_Curve_At(mp.m, 0)->prep.count = 0;
    XMasque_Prepare_Model(mp.m, 0);
    EXPECT_EQ(XMasque_Curve_At(mp.m, 0)->prep.count, 0);
    XMasque_Prepare_Model(mp.m, XMASQUE_CURVES_PREPARED);
    EXPECT_EQ(XMasque_Curve_At(mp.m, 0)->prep.count, 3);
}

}  // namespace BRACKET_TEST_FILE_ID
