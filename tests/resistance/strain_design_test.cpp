// Tests of the design work on general sections: the safety factor by the class-2 strain, the
// restarted equilibrium solve, the design of the group weight, and the reinforced section model
// with its result sheet.
#include <gtest/gtest.h>

#include <cmath>

#include "section_model_support.h"
#include "section_result.h"
#include "strain_models.h"
#include "strain_solve.h"

namespace BRACKET_TEST_FILE_ID {

namespace {

struct Owned {
    XMasque_Model *m;
    ~Owned() { XMasque_Release_Model(m); }
};

// Concrete 0.3 x 0.5 with four bars of 5 cm² at 5 cm from the edges; the bars carry the group
// weight.
XMasque_Model *reinforced_section() {
    const double y[4] = {-0.15, 0.15, 0.15, -0.15}, z[4] = {-0.25, -0.25, 0.25, 0.25};
    const double by[4] = {-0.1, 0.1, 0.1, -0.1}, bz[4] = {-0.2, -0.2, 0.2, 0.2};
    const double a[4] = {5e-4, 5e-4, 5e-4, 5e-4};
    XMasque_Model *m = XSect_Build_Model(1, 4, y, z, 4, by, bz, a, XMasque_Find_Material("B25"),
                                         XMasque_Find_Material("BSt 500 SA"));
    for (XMasque_Group *g : XMasque_Items<XMasque_Group>(m->groups)) {
        if (g->kind != 0) continue;
        const XMasque_Reference_Setting marked = {0x10, 1.0};
        XMasque_Reference_Setting old;
        XMasque_Group_Setting(&old, g, &marked);
    }
    return m;
}

struct CurrentModel {
    explicit CurrentModel(XMasque_Model *m) { XMasque_Set_Current_Model(nullptr, nullptr, nullptr, m, 1, 1); }
    ~CurrentModel() { XMasque_Clear_Current_Model(); }
};

bool all_zero(const XSect_Result &r) {
    for (double v : r.head)
        if (v != 0.0) return false;
    for (int i = 0; i < XSECT_POINTS; ++i)
        if (r.stress[i] != 0.0 || r.strain[i] != 0.0) return false;
    return true;
}

}  // namespace

// The factor falls linearly from 2.1 at a class-2 strain of 0 to 1.75 at 3 and stays there; a
// fixed factor is taken as it is.
TEST(XSolveDesign, SafetyFactorByTheClass2Strain) {
    XSolveSettingsGuard guard;
    StrainModel sm;
    add_flat_bar(sm);
    struct Case {
        double strain, fixed, factor;
    } cases[] = {
        {0.0, 0, 2.1}, {1.5, 0, 1.925}, {3.0, 0, 1.75}, {5.0, 0, 1.75}, {-2.0, 0, 2.1}, {1.5, 1.3, 1.3},
    };
    for (const Case &c : cases) {
        const XSolve_Strain_State s = {0, c.strain, 0, 0};
        double g = 0;
        XSolve_Strain_Extremes_Record rec = {};
        EXPECT_EQ(XSolve_Safety_Factor(sm.m, &s, c.fixed, &g, &rec), 1);
        EXPECT_NEAR(g, c.factor, 1e-12) << c.strain;
        EXPECT_NEAR(rec.c2_high, c.strain, 1e-12);
    }
    double g = 0;
    EXPECT_EQ(XSolve_Safety_Factor(nullptr, nullptr, 1.6, &g, nullptr), 0);
    EXPECT_EQ(g, 1.6);
}

// Close to the plastic moment the solve still finds the state, and the prestrain scale that the
// restarts change is back at 1.
TEST(XSolveDesign, RestartedSolveNearTheLimit) {
    XSolveSettingsGuard guard;
    StrainModel sm;
    add_flat_bar(sm);
    const XSolve_Settings st = {1e-6, 100};
    for (double M : {5.0, 17.0, 17.6}) {
        const double T[4] = {0, M, 0, 0};
        XSolve_Trial_State t = {};
        ASSERT_EQ(XSolve_Solve_With_Restarts(sm.m, T, 1.0, &st, &t, 0), 1) << M;
        EXPECT_EQ(t.status, 0);
        double R[4];
        XSolve_Resultants(sm.m, &t.state, 1.0, R);
        EXPECT_NEAR(R[1], M, 1e-4 * M);
        EXPECT_EQ(XSolve_Get_Prestrain_Scale(), 1.0);
    }
    XSolve_Trial_State t = {};
    EXPECT_EQ(XSolve_Solve_With_Restarts(sm.m, nullptr, 1.0, &st, &t, 0), 0);
    EXPECT_EQ(t.status, 1);
}

// The weight found carries the forces times the safety factor; a moment beyond the highest weight
// gives code 2; a lower bound above the upper one makes both equal.
TEST(XSolveDesign, GroupWeight) {
    XSolveSettingsGuard guard;
    Owned o{reinforced_section()};
    ASSERT_NE(o.m, nullptr);
    const XSolve_Settings st = {1e-6, 100};
    const double T[4] = {0, 150, 0, 0};
    const double bounds[4] = {0.1, 10, 0, 1.5};
    XSolve_Design_State ds = {};
    ASSERT_EQ(XSolve_Design_Group_Weight(o.m, T, bounds, &st, &ds), 1);
    EXPECT_EQ(ds.code, 0);
    EXPECT_GT(ds.weight, 0.1);
    EXPECT_LT(ds.weight, 10);
    XSolve_Limit_State ls = {};
    ASSERT_EQ(XSolve_Find_Strain_State(o.m, T, ds.weight, &st, &ls, 0), 1);
    EXPECT_NEAR(ls.load_factor / 1.5, 1.0, 0.003);

    const double huge[4] = {0, 1e5, 0, 0};
    XSolve_Design_State big = {};
    XSolve_Design_Group_Weight(o.m, huge, bounds, &st, &big);
    EXPECT_EQ(big.code, 2);
    EXPECT_EQ(big.weight, 10);

    const double crossed[4] = {2, 1, 0, 1.5};
    const double small[4] = {0, 10, 0, 0};
    XSolve_Design_State low = {};
    XSolve_Design_Group_Weight(o.m, small, crossed, &st, &low);
    EXPECT_EQ(low.code, 1);
    EXPECT_EQ(low.weight, 2);
}

TEST(XSectModel, BuildFromElementData) {
    const double y[3] = {0, 1, 0}, z[3] = {0, 0, 1};
    Owned o{XSect_Build_Model(7, 3, y, z, 0, nullptr, nullptr, nullptr, XMasque_Find_Material("B25"), nullptr)};
    ASSERT_NE(o.m, nullptr);
    ASSERT_EQ(XMasque_Curve_Count(o.m), 2);
    EXPECT_STREQ(XMasque_Curve_At(o.m, 0)->name, "B25");
    EXPECT_STREQ(XMasque_Curve_At(o.m, 1)->name, "BSt 500 SA");
    ASSERT_EQ(XMasque_Group_Count(o.m), 1);
    EXPECT_EQ(XMasque_Group_At(o.m, 0)->kind, 1);
    EXPECT_EQ(XMasque_Polygon_Count(XMasque_Group_At(o.m, 0)), 3);

    // Missing data: an outline without its curve, bars without areas.
    EXPECT_EQ(XSect_Build_Model(7, 3, y, z, 0, nullptr, nullptr, nullptr, nullptr, nullptr), nullptr);
    EXPECT_EQ(XSect_Build_Model(7, 3, y, z, 1, y, z, nullptr, XMasque_Find_Material("B25"),
                                XMasque_Find_Material("BSt 500 SA")),
              nullptr);

    // Bars: a point group each, with the bar's area.
    Owned r{reinforced_section()};
    EXPECT_EQ(XMasque_Group_Count(r.m), 5);
    EXPECT_EQ(XMasque_Point_At(XMasque_Group_At(r.m, 4), 0)->value, 5e-4);
}

// A circle gives 32 points on the circle of equal area.
TEST(XSectModel, CirclePointsOnTheRadiusOfEqualArea) {
    XSolveSettingsGuard guard;
    Owned o{XMasque_New_Model(1, 0)};
    circle(o.m, steel_curve(o.m), 0, 0, 0.1);
    XSect_Result a = {}, b = {};
    const XSolve_Strain_State along_y = {0, 0, 1, 0}, along_z = {M_PI / 2, 0, 1, 0};
    ASSERT_EQ(XSect_Point_Values(o.m, &along_y, &a), 1);
    ASSERT_EQ(XSect_Point_Values(o.m, &along_z, &b), 1);
    for (int k = 0; k < 32; ++k) EXPECT_NEAR(std::hypot(a.strain[k], b.strain[k]), 0.10032, 1e-5) << k;
    EXPECT_EQ(a.strain[32], 0.0);
}

// The record holds 256 points: a model with more leaves the whole record zero.
TEST(XSectModel, MoreThan256PointsLeaveTheRecordZero) {
    XSolveSettingsGuard guard;
    for (int circles : {8, 9}) {
        Owned o{XMasque_New_Model(1, 0)};
        XMasque_Curve *k = steel_curve(o.m);
        for (int i = 0; i < circles; ++i) circle(o.m, k, 0.3 * i, 0, 0.1);
        CurrentModel cm(o.m);
        const double in[4] = {90, -1, 1, 0};
        XSect_Result r = {};
        EXPECT_EQ(XMasque_Section_Result(1, in, &r), 1);
        EXPECT_EQ(all_zero(r), circles > 8) << circles;
    }
}

// Given forces and the limit load on the reinforced section: the resultants of the state found
// (per load factor) are the forces about the centroid.
TEST(XSectModel, ResultSheetForForcesAndLimitLoad) {
    XSolveSettingsGuard guard;
    Owned o{reinforced_section()};
    CurrentModel cm(o.m);
    const double in[6] = {-300, 80, 10, 0, 0, 0};
    for (int mode : {2, 3}) {
        XSect_Result r = {};
        ASSERT_EQ(XMasque_Section_Result(mode, in, &r), 1);
        ASSERT_FALSE(all_zero(r)) << mode;
        EXPECT_NEAR(r.head[XSECT_R0], -300, 0.01) << mode;
        EXPECT_NEAR(r.head[XSECT_R1], 80, 0.01) << mode;
        EXPECT_NEAR(r.head[XSECT_R2], 10, 0.01) << mode;
        if (mode == 3) {
            EXPECT_GT(r.head[XSECT_LOAD_FACTOR], 1.0);
        }
        EXPECT_LT(r.head[XSECT_C1_LOW], 0.0);
    }
}

// Lever arm under a bending strain state: the distance of the two resultants, the depth of the
// neutral axis within the fibre distance.
TEST(XSectModel, LeverArm) {
    XSolveSettingsGuard guard;
    Owned o{reinforced_section()};
    CurrentModel cm(o.m);
    const double in[4] = {90, -3.5, 10, 0};
    XSect_Result r = {};
    XMasque_Section_Result(5, in, &r);
    const double *h = r.head;
    ASSERT_LT(h[XSECT_COMP], 0.0);
    ASSERT_GT(h[XSECT_TENS], 0.0);
    EXPECT_NEAR(h[XSECT_LEVER], std::hypot(h[XSECT_TENS_Y] - h[XSECT_COMP_Y], h[XSECT_TENS_Z] - h[XSECT_COMP_Z]),
                1e-12);
    EXPECT_GT(h[XSECT_LEVER], 0.2);
    EXPECT_GT(h[XSECT_DEPTH], 0.0);
    EXPECT_LT(h[XSECT_DEPTH], h[XSECT_FIBRE_DISTANCE]);
    EXPECT_EQ(h[XSECT_YS], 0.0);
}

// Design of the bars: the weight found lies within the bounds the sheet derives from the areas,
// and the section carries the forces about the safety factor.
TEST(XSectModel, DesignOfTheBars) {
    XSolveSettingsGuard guard;
    Owned o{reinforced_section()};
    CurrentModel cm(o.m);
    const double in[6] = {0, 150, 0, 1.5, 1.0, 0.1};
    XSect_Result r = {};
    XMasque_Section_Result(4, in, &r);
    ASSERT_FALSE(all_zero(r));
    EXPECT_GT(r.head[XSECT_WEIGHT], 0.0);
    EXPECT_LE(r.head[XSECT_WEIGHT], 0.15 * 0.1 * 100);
    EXPECT_NEAR(r.head[XSECT_LOAD_FACTOR] / 1.5, 1.0, 0.05);
    EXPECT_NEAR(r.head[XSECT_R1], 150, 0.01);
    EXPECT_EQ(r.head[XSECT_AXIS_ANGLE], 0.0);
}

}  // namespace BRACKET_TEST_FILE_ID
