// Forces at the connection faces: the node-to-face example of a bracket on an HE 280 A column,
// straight and inclined, and the relations between load-set kinds, sides and the frame corner.
#include "nchw_face_forces.h"

#include "anschluss_work_record.h"

#include <gtest/gtest.h>

#include <cmath>

using test_support::Work_Record;

namespace {

constexpr double kN = 1e3, kNm = 1e6;

// One-sided welded bracket on the right of an HE 280 A column (h_c 270, z_c 135).
struct Bracket {
    Work_Record r;
    Bracket(int kind, double alpha_deg = 0) {
        Anschluss_Geometry &g = r->geometry;
        g.kind = ANSCHLUSS_KIND_BRACKET;
        g.sides = ANSCHLUSS_SIDES_RIGHT;
        g.column.section.h = 270;
        g.column.section.z_s = 135;
        g.column.stiffener_distance = 270;
        g.column.stiffener_distance_top = 280;
        for (Anschluss_Side *s : {&g.right, &g.left}) {
            s->connection_type = ANSCHLUSS_WELDED;
            s->beam.h = 300;
            s->beam.z_s = 150;
            s->mean_face_angle = alpha_deg;
        }
        Last_Alloc_Cases(&r->loads, 1, kind);
    }
    double *values() {
        const Anschluss_Load_Set &l = r->loads;
        Anschluss_Load_Item *items = l.kind == 1 ? l.cases_axes : l.kind == 2 ? l.cases_normal : l.cases_face;
        return items[0].values;
    }
    Nchw_Face_Forces run(int side = 0, int variant = 0) {
        Nchw_Face_Forces f{};
        EXPECT_EQ(Nchw_Face_Internal_Forces(r.get(), 0, side, variant, &f), 0);
        return f;
    }
};

void expect_same(const Nchw_Face_Forces &a, const Nchw_Face_Forces &b) {
    const double *x = &a.alpha_2, *y = &b.alpha_2;
    for (int i = 0; i < 18; ++i) EXPECT_NEAR(x[i], y[i], 1e-6) << "field " << i;
}

void fill(double *v, const double (&src)[12]) {
    for (int i = 0; i < 12; ++i) v[i] = src[i];
}

}  // namespace

TEST(NchwFaceForces, NodeForcesOfAStatisticsCaseReachTheFace) {
    Bracket k(1);
    k.values()[1] = -50 * kNm;
    k.values()[2] = 100 * kN;
    Nchw_Face_Forces f = k.run();
    EXPECT_NEAR(f.m_j_b1, 50 * kNm, 1);
    EXPECT_NEAR(f.m_d, 36.5 * kNm, 1);
    EXPECT_NEAR(f.v_d, 100 * kN, 1e-6);
    EXPECT_NEAR(f.n_d, 0, 1e-6);
    EXPECT_NEAR(f.alpha_2, 0, 1e-12);

    Bracket t(1, 10);
    t.values()[1] = -50 * kNm;
    t.values()[2] = 100 * kN;
    f = t.run();
    EXPECT_NEAR(f.m_d / kNm, 36.29, 0.005);
    EXPECT_NEAR(f.n_d / kN, -17.36, 0.005);
    EXPECT_NEAR(f.v_d / kN, 98.48, 0.005);
    EXPECT_NEAR(f.alpha_2, -10 * 0.017453292519943295, 1e-12);
}

TEST(NchwFaceForces, KindsAgreeWhereTheirConventionsMeet) {
    const double given[12] = {12e3, 30e6, -45e3, -7e3, 11e6, 20e3, 3e3, -8e6, 14e3, -2e3, 5e6, -6e3};
    Bracket two(2);
    fill(two.values(), given);
    Nchw_Face_Forces f2 = two.run();
    EXPECT_DOUBLE_EQ(f2.n_d, 12e3);
    EXPECT_DOUBLE_EQ(f2.m_d, 30e6);
    EXPECT_DOUBLE_EQ(f2.v_d, -45e3);
    EXPECT_DOUBLE_EQ(f2.m_j_b1, f2.m_d);
    EXPECT_DOUBLE_EQ(f2.m_j_b2, f2.m_d2);
    EXPECT_DOUBLE_EQ(f2.m_c2, 5e6);

    Bracket zero(0);
    fill(zero.values(), given);
    Nchw_Face_Forces f0 = zero.run();
    f0.alpha_2 = f2.alpha_2;
    expect_same(f0, f2);

    // Statics at the faces: N and M of every member and V of the other beam and the column
    // below turned round give the EC3 case.
    Bracket four(4);
    double *v = four.values();
    fill(v, given);
    for (int m = 0; m < 4; ++m) {
        v[3 * m] = -v[3 * m];
        v[3 * m + 1] = -v[3 * m + 1];
    }
    v[5] = -v[5];
    v[8] = -v[8];
    expect_same(four.run(), zero.run());
}

TEST(NchwFaceForces, WithoutShiftTheFaceMomentIsTheNodeMoment) {
    Bracket k(1);
    k.r->geometry.column.section.h = 135;  // face on the column axis: e1 = 0
    k.values()[0] = 20 * kN;
    k.values()[1] = 70 * kNm;
    k.values()[2] = 90 * kN;
    Nchw_Face_Forces f = k.run();
    EXPECT_DOUBLE_EQ(f.m_d, -70 * kNm);
    EXPECT_DOUBLE_EQ(f.n_d, -20 * kN);
}

TEST(NchwFaceForces, LeftSideEqualsTheRightSideOfTheMirroredModel) {
    for (int kind : {0, 1, 2, 4}) {
        SCOPED_TRACE(kind);
        const double given[12] = {12e3, 30e6, -45e3, -7e3, 11e6, 20e3, 3e3, -8e6, 14e3, -2e3, 5e6, -6e3};
        Bracket left(kind);
        left.r->geometry.sides = ANSCHLUSS_SIDES_LEFT;
        fill(left.values(), given);
        Bracket right(kind);
        double mirrored[12] = {given[3], given[4], given[5], given[0], given[1], given[2],
                               given[6], -given[7], -given[8], given[9], -given[10], -given[11]};
        if (kind == 1 || kind == 4) {
            mirrored[2] = -mirrored[2];
            mirrored[5] = -mirrored[5];
        }
        fill(right.values(), mirrored);
        expect_same(left.run(1), right.run(0));
    }
}

TEST(NchwFaceForces, OneSidedDistancesUseTheMirroredAngle) {
    Bracket k(0, 8);
    const Nchw_Distances d = Nchw_Side_Distances(&k.r->geometry, 0);
    const double t = std::tan(8 * 0.017453292519943295);
    EXPECT_DOUBLE_EQ(d.e2_b2, d.e2);
    EXPECT_NEAR(d.e7, d.e2 - 135 * t, 1e-9);
    EXPECT_NEAR(d.e2, d.e3 - 135 * t, 1e-9);
}

TEST(NchwFaceForces, SeparationLayerMovesOnlyTheFaceDistance) {
    Bracket k(0, 5);
    k.r->geometry.right.connection_type = ANSCHLUSS_END_PLATE;
    k.r->geometry.right.layer_type = 1;
    k.r->geometry.right.layer_plate.t = 10;
    const Nchw_Distances d = Nchw_Side_Distances(&k.r->geometry, 0);
    EXPECT_DOUBLE_EQ(d.e1, 5);
    EXPECT_NEAR(d.e2, d.e3 - 135 * std::tan(5 * 0.017453292519943295), 1e-9);
    EXPECT_DOUBLE_EQ(Nchw_Face_Distances(&k.r->geometry).e1, 5);
}

TEST(NchwFaceForces, FrameCornerColumnFollowsFromThePanelEquilibrium) {
    Bracket k(2);
    k.r->geometry.kind = ANSCHLUSS_KIND_FRAME;
    const double given[12] = {40e3, 90e6, 120e3, 0, 0, 0, 999e3, 999e6, 999e3, 0, 0, 0};
    fill(k.values(), given);
    const Nchw_Distances d = Nchw_Side_Distances(&k.r->geometry, 0);
    Nchw_Face_Forces f = k.run(0, 0);
    EXPECT_DOUBLE_EQ(f.n_c, 120e3);
    EXPECT_DOUBLE_EQ(f.v_c, 40e3);
    EXPECT_NEAR(f.m_c, 90e6 + d.e1 * 120e3 - d.e3 * 40e3, 1e-3);
}

TEST(NchwFaceForces, KindsWithoutForcesAreRefused) {
    for (int kind : {3, 5}) {
        Bracket k(0);
        k.values()[1] = 50 * kNm;
        k.r->loads.kind = kind;
        Nchw_Face_Forces f{};
        f.m_d = 7;
        EXPECT_EQ(Nchw_Face_Internal_Forces(k.r.get(), 0, 0, 0, &f), 1);
        EXPECT_EQ(f.m_d, 7);
    }
}
