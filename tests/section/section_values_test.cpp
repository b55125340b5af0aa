// Closed-form section values: the torsion of solid rectangles against Saint-Venant's tables, rolled
// profile classes against sections summed another way, plate-built and round sections, values
// given in m units, and the line model of a section given only by its values.
#include "section_values.h"

#include "section_build.h"

#include "dwqb.h"
#include "num_constants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace BRACKET_TEST_FILE_ID {

namespace {

TEST(SectionRectTorsion, SaintVenantConstants) {
    struct Case {
        double a, b, it, wt;
    };
    // k1 a b^3 and k2 a b^2 of Saint-Venant's series: 0.3123 for b/t = 10, 0.1406 and 0.208 for a
    // square (published values; 3.1233 and 0.14058 computed from the series)
    const Case cases[] = {
        {10, 1, 3.1233, 3.1233},
        {1, 10, 3.1233, 3.1233},
        {1, 1, 0.14058, 0.2082},
        {2, 2, 0.14058 * 16, 0.2082 * 8},
    };
    for (const Case &c : cases) {
        double it = -1;
        double wt = Section_Rect_Torsion(&it, c.a, c.b);
        EXPECT_NEAR(it, c.it, 2e-4 * c.it) << c.a << " x " << c.b;
        EXPECT_NEAR(wt, c.wt, 1e-3 * c.wt) << c.a << " x " << c.b;
    }
    double it = -1;
    EXPECT_EQ(Section_Rect_Torsion(&it, 0, 1), 0.0);
    EXPECT_EQ(it, 0.0);
    EXPECT_EQ(Section_Rect_Torsion(&it, 3, -1), 0.0);
}

// Second moment of a w x d rectangle at distance e of its centre from the axis.
double rect_i(double w, double d, double e) { return w * d * d * d / 12 + w * d * e * e; }

TEST(SectionProfileValues, IShapeHasStrongAxisFirstAndNoTurn) {
    const float dims[4] = {30, 15, 0.71f, 1.07f};
    Section_Profile_Record r;
    ASSERT_EQ(Section_Profile_Values(1, dims, SECTION_PROFILE_GEOMETRY | SECTION_PROFILE_TORSION, &r), 1);
    const double h = dims[0], b = dims[1], tw = dims[2], tf = dims[3];
    // the box less the two voids beside the web
    double iy = b * h * h * h / 12 - (b - tw) * std::pow(h - 2 * tf, 3) / 12;
    double iz = 2 * tf * b * b * b / 12 + (h - 2 * tf) * tw * tw * tw / 12;
    EXPECT_EQ(r.flags, SECTION_PROFILE_GEOMETRY | SECTION_PROFILE_TORSION);
    EXPECT_NEAR(r.area, b * h - (b - tw) * (h - 2 * tf), 1e-9);
    EXPECT_EQ(r.alpha, 0.0);
    EXPECT_NEAR(r.i_1, iy, 1e-6 * iy);
    EXPECT_NEAR(r.i_2, iz, 1e-6 * iz);
    EXPECT_NEAR(r.w1_max, iy / (h / 2), 1e-6 * iy);
    EXPECT_NEAR(r.w1_min, -iy / (h / 2), 1e-6 * iy);
    EXPECT_NEAR(r.w2_max, iz / (b / 2), 1e-6 * iz);
    EXPECT_EQ(r.width, b);
    EXPECT_EQ(r.depth, h);
    // the junction allowance without a root radius: 15.41 cm4 for these IPE 300 dimensions, below the
    // published 20.12 cm4 that the root fillets give (the member sections take the form with them)
    EXPECT_NEAR(r.i_t, 15.41, 0.01);
    EXPECT_LT(r.i_t, 20.12);
}

TEST(SectionProfileValues, SymmetricAndHollowClasses) {
    Section_Profile_Record r;
    // square tube 20 x 20 x 1: equal axes, the outer square less the inner one
    const float tube[4] = {20, 20, 1, 1};
    ASSERT_EQ(Section_Profile_Values(4, tube, SECTION_PROFILE_GEOMETRY | SECTION_PROFILE_TORSION, &r), 1);
    double i = (std::pow(20.0, 4) - std::pow(18.0, 4)) / 12;
    EXPECT_EQ(r.i_1, r.i_2);
    EXPECT_NEAR(r.i_1, i, 1e-5 * i);
    EXPECT_NEAR(r.area, 400 - 324, 1e-6);
    // Bredt: 4 A_m^2 t / perimeter of the centre line = 4 * 19^4 / 76
    EXPECT_NEAR(r.i_t, 4 * std::pow(19.0, 4) / 76, 1e-6);
    // circular hollow 16.83 x 0.8
    const float chs[4] = {16.83f, 0, 0.8f, 0};
    ASSERT_EQ(Section_Profile_Values(7, chs, SECTION_PROFILE_GEOMETRY | SECTION_PROFILE_TORSION, &r), 1);
    // published for CHS 168.3 x 8: A 40.3 cm2, I 1297 cm4
    const double d = 16.83, di = d - 1.6;
    EXPECT_NEAR(r.area, kPi * (d * d - di * di) / 4, 1e-6 * r.area);
    EXPECT_NEAR(r.i_1, kPi * (std::pow(d, 4) - std::pow(di, 4)) / 64, 1e-6 * r.i_1);
    EXPECT_NEAR(r.i_1, 1297, 0.5);
    EXPECT_NEAR(r.i_t, 2 * r.i_1, 1e-6 * r.i_t);
    EXPECT_EQ(r.width, r.depth);
    // channel: centroid toward the web, moments of the rectangles about it
    const float ch[4] = {20, 8, 1, 1};
    ASSERT_EQ(Section_Profile_Values(3, ch, SECTION_PROFILE_GEOMETRY, &r), 1);
    double a = 2 * 8 + 18, yc = (18 * 3.5) / a;
    EXPECT_NEAR(r.y_c, yc, 1e-9);
    EXPECT_NEAR(r.i_2, 2 * rect_i(1, 8, yc) + rect_i(18, 1, 3.5 - yc), 1e-9);
    EXPECT_NEAR(r.w2_max, r.i_2 / (4 - yc), 1e-9);
    EXPECT_NEAR(r.w2_min, r.i_2 / (-4 - yc), 1e-9);
    EXPECT_EQ(r.i_t, 0.0);  // torsion not asked for
}

TEST(SectionProfileValues, AnglePrincipalAxes) {
    // unequal angle 20 x 10 x 1: the principal moments keep the trace and the determinant of the
    // inertia tensor, summed here from the bounding box less its void
    const float dims[4] = {20, 10, 1, 1};
    Section_Profile_Record r;
    ASSERT_EQ(Section_Profile_Values(5, dims, SECTION_PROFILE_GEOMETRY, &r), 1);
    const double a = 200 - 9 * 19;
    // box centred at (0, 0), void 9 x 19 centred at (-0.5, -0.5)
    const double yc = (0 - 9 * 19 * -0.5) / a, zc = yc;
    const double iy = rect_i(10, 20, zc) - rect_i(9, 19, -0.5 - zc);
    const double iz = rect_i(20, 10, yc) - rect_i(19, 9, -0.5 - yc);
    const double iyz = 200 * (0 - yc) * (0 - zc) - 171 * (-0.5 - yc) * (-0.5 - zc);
    EXPECT_NEAR(r.area, a, 1e-9);
    EXPECT_NEAR(r.y_c, yc, 1e-9);
    EXPECT_NEAR(r.z_c, zc, 1e-9);
    EXPECT_NEAR(r.i_1 + r.i_2, iy + iz, 1e-6);
    EXPECT_NEAR(r.i_1 * r.i_2, iy * iz - iyz * iyz, 1e-3);
    EXPECT_NE(r.alpha, 0.0);
    EXPECT_LE(std::fabs(r.alpha), kPi / 4 + 1e-12);
    // the first axis is the one near y for an angle deeper than wide
    EXPECT_GT(r.i_1, r.i_2);
    EXPECT_GT(r.w1_max, 0);
    EXPECT_LT(r.w1_min, 0);
}

TEST(SectionProfileValues, ClassesWithoutRuleLeaveRecordZero) {
    const float dims[6] = {30, 15, 1, 1, 10, 10};
    Section_Profile_Record zero{};
    for (int cls : {0, 8, 9, 10, 11, 12, 14, -1}) {
        Section_Profile_Record r;
        std::memset(&r, 0x55, sizeof r);
        EXPECT_EQ(Section_Profile_Values(cls, dims, SECTION_PROFILE_GEOMETRY | SECTION_PROFILE_TORSION, &r), 0) << cls;
        EXPECT_EQ(std::memcmp(&r, &zero, sizeof r), 0) << cls;
    }
    Section_Profile_Record r;
    EXPECT_EQ(Section_Profile_Values(1, nullptr, SECTION_PROFILE_GEOMETRY, &r), 0);
    EXPECT_EQ(Section_Profile_Values(1, dims, SECTION_PROFILE_GEOMETRY, nullptr), 0);
}

TEST(SectionProfileValues, IOfTwoFlangesMatchesIOfPlates) {
    // the same section through the profile class 13 and the plate type 3
    const float h = 40, tf1 = 2, tf2 = 1, tw = 1, b1 = 20, b2 = 12;
    const float prof[6] = {h, tf1, tf2, tw, b1, b2};
    Section_Profile_Record r;
    ASSERT_EQ(Section_Profile_Values(13, prof, SECTION_PROFILE_GEOMETRY | SECTION_PROFILE_TORSION, &r), 1);
    const float plates[6] = {tf1, b1, h - tf1 - tf2, tw, tf2, b2};
    double p[SECTION_PLATE_VALUES];
    Section_Plate_Values(3, plates, p, SECTION_PLATE_VALUES);
    EXPECT_NEAR(r.area, p[0], 1e-9);
    EXPECT_NEAR(r.i_1, p[8], 1e-6 * p[8]);
    EXPECT_NEAR(r.i_2, p[9], 1e-6 * p[9]);
    EXPECT_EQ(r.width, 20);
    // the centroid lies toward the heavier first flange (z down from the middle: negative)
    EXPECT_LT(r.z_c, 0);
    EXPECT_NEAR(r.w1_max, r.i_1 / (h / 2 - r.z_c), 1e-9);
    EXPECT_NEAR(r.w1_min, r.i_1 / (-h / 2 - r.z_c), 1e-9);
    EXPECT_GT(r.i_t, (b1 * tf1 * tf1 * tf1 + b2 * tf2 * tf2 * tf2) / 3 * 0.8);
}

TEST(SectionPlateValues, FlatsRoundsAndGivenValues) {
    double r[20];
    // flat 10 wide, 2 deep
    const float flat[2] = {10, 2};
    Section_Plate_Values(1, flat, r, 17);
    EXPECT_DOUBLE_EQ(r[0], 20);
    EXPECT_NEAR(r[8], 10 * 8 / 12.0, 1e-9);
    EXPECT_NEAR(r[9], 2 * 1000 / 12.0, 1e-9);
    double it;
    EXPECT_NEAR(r[1], Section_Rect_Torsion(&it, 10, 2), 1e-12);
    EXPECT_NEAR(r[10], it, 1e-12);
    EXPECT_NEAR(r[2], r[8] / 1, 1e-12);
    EXPECT_NEAR(r[3], -r[8] / 1, 1e-12);
    EXPECT_NEAR(r[6], 2 * 20 / 3.0, 1e-12);
    EXPECT_EQ(r[12], 1.0);
    EXPECT_EQ(r[13], -5.0);
    EXPECT_EQ(r[14], 5.0);
    EXPECT_EQ(r[16], 2.0);
    // round bar: shear areas 3A/4; tube: A/2; I_T = 2 I
    const float bar[2] = {4, 0}, tube[2] = {4, 3};
    Section_Plate_Values(4, bar, r, 17);
    EXPECT_NEAR(r[0], kPi * 4, 1e-12);
    EXPECT_NEAR(r[6], 3 * r[0] / 4, 1e-12);
    EXPECT_NEAR(r[7], 3 * r[0] / 4, 1e-12);
    EXPECT_NEAR(r[8], kPi * 16 / 4, 1e-12);
    EXPECT_NEAR(r[10], 2 * r[8], 1e-12);
    EXPECT_NEAR(r[1], r[10] / 2, 1e-12);
    Section_Plate_Values(4, tube, r, 17);
    EXPECT_NEAR(r[0], kPi * (4 - 2.25), 1e-12);
    EXPECT_NEAR(r[6], r[0] / 2, 1e-12);
    // values in m units: 50 cm2, 1000 and 200 cm4, moduli 100 and 0 cm3 (0: half the depth)
    const float given[10] = {0.005f, 1e-5f, 2e-6f, 3e-7f, 0.1f, 0.2f, 1e-4f, 0, 4e-5f, 4e-5f};
    for (double &x : r) x = 7;
    Section_Plate_Values(99, given, r, 20);
    EXPECT_NEAR(r[0], 50, 1e-4);
    EXPECT_NEAR(r[8], 1000, 1e-3);
    EXPECT_NEAR(r[10], 30, 1e-4);
    EXPECT_NEAR(r[2], 100, 1e-3);
    EXPECT_NEAR(r[3], -1000 / 10.0, 1e-3);  // no modulus: fibre at half of the 20 cm depth
    EXPECT_NEAR(r[4], 40, 1e-3);
    EXPECT_EQ(r[1], 0.0);
    for (int i = 17; i < 20; ++i) EXPECT_EQ(r[i], 0.0) << i;
    // a short count writes only what it asks for
    for (double &x : r) x = 7;
    Section_Plate_Values(1, flat, r, 3);
    EXPECT_NEAR(r[2], 20 * 4 / 12.0, 1e-12);
    EXPECT_EQ(r[3], 7.0);
}

TEST(SectionPlateValues, TeeOfPlates) {
    // flange 20 x 2 on top of a 18 x 1 web: centroid from the top
    const float tee[4] = {20, 18, 1, 2};
    double r[17];
    Section_Plate_Values(2, tee, r, 17);
    double af = 40, aw = 18, a = 58, zc = (af * 1 + aw * 11) / a;
    double i1 = rect_i(20, 2, 1 - zc) + rect_i(1, 18, 11 - zc);
    EXPECT_NEAR(r[0], a, 1e-9);
    EXPECT_NEAR(r[12], zc, 1e-9);
    EXPECT_NEAR(r[8], i1, 1e-9);
    EXPECT_NEAR(r[2], i1 / (20 - zc), 1e-9);
    EXPECT_NEAR(r[3], -i1 / zc, 1e-9);
    EXPECT_EQ(r[16], 20.0);
}

// Key values c0..c16 of a section given by its values: A, I_1, W1+, W1-, A_vz, I_2, W2+, W2-, A_vy,
// W_T, I_T, centroid, extents.
struct Given {
    float c[SECTION_KEY_VALUES];
};

Given given_section() {
    Given g{};
    const float c[17] = {20, 60, 40, -30, 12, 15, 10, -8, 9, 5, 7, 0.5f, 0.25f, -2, 3, -4, 5};
    std::memcpy(g.c, c, sizeof c);
    return g;
}

TEST(SectionGivenValuesModel, StressPointsByMode) {
    const Given g = given_section();
    const float *c = g.c;
    struct Expect {
        double y, z, n, my, mz, vy, vz, t;
    };
    // modes 1 and 2: shear areas of the key; 5, 6, 7 (flats and round bars): 1.5 / A
    const Expect four_areas[4] = {
        {3, 5, 1 / 20.0, 1 / 40.0, 1 / 10.0, 1 / 9.0, 1 / 12.0, 1 / 5.0},
        {-2, 5, 1 / 20.0, -1 / 30.0, 1 / 10.0, 1 / 9.0, 1 / 12.0, 1 / 5.0},
        {3, -4, 1 / 20.0, 1 / 40.0, -1 / 8.0, 1 / 9.0, 1 / 12.0, 1 / 5.0},
        {-2, -4, 1 / 20.0, -1 / 30.0, -1 / 8.0, 1 / 9.0, 1 / 12.0, 1 / 5.0},
    };
    for (int mode : {1, 2, 5, 6, 7}) {
        Section_Line_Model_Reset();
        DWQB_Reset();
        Section_Given_Values_Model(c, mode, nullptr);
        const Section_Line_Model &m = Section_Line_Model_Data;
        ASSERT_EQ(m.point_count, 4) << mode;
        EXPECT_EQ(m.values_flag, 1);
        for (int i = 0; i < 4; ++i) {
            const Section_Line_Point &p = m.point[i];
            Expect e = four_areas[i];
            if (mode >= 5) e.vy = e.vz = 1.5 / 20;
            EXPECT_EQ(p.y, e.y) << mode << " " << i;
            EXPECT_EQ(p.z, e.z) << mode << " " << i;
            EXPECT_NEAR(p.c_n, e.n, 1e-7);
            EXPECT_NEAR(p.c_my, e.my, 1e-7) << mode << " " << i;
            EXPECT_NEAR(p.c_mz, e.mz, 1e-7) << mode << " " << i;
            EXPECT_NEAR(p.c_vy, e.vy, 1e-7) << mode << " " << i;
            EXPECT_NEAR(p.c_vz, e.vz, 1e-7) << mode << " " << i;
            EXPECT_NEAR(p.c_t, e.t, 1e-7);
            EXPECT_EQ(p.t, 5.0);  // the smaller of the y range 5 and the z range 9
        }
        const double *r = DWQB_State_Data.result;
        EXPECT_EQ(r[0], 20);
        EXPECT_EQ(r[14], 60);
        EXPECT_EQ(r[15], 15);
        EXPECT_EQ(r[8], 7);   // I_T
        EXPECT_EQ(r[44], -2);  // y extents
        EXPECT_EQ(r[45], 3);
        EXPECT_EQ(r[48], 5);
    }
    // any other mode: two points on the z axis, N, M_y and V_z only
    Section_Line_Model_Reset();
    DWQB_Reset();
    Section_Given_Values_Model(c, 3, nullptr);
    const Section_Line_Model &m = Section_Line_Model_Data;
    ASSERT_EQ(m.point_count, 2);
    EXPECT_EQ(m.point[0].z, 5);
    EXPECT_EQ(m.point[1].z, -4);
    EXPECT_NEAR(m.point[0].c_my, 1 / 40.0, 1e-9);
    EXPECT_NEAR(m.point[1].c_my, -1 / 30.0, 1e-9);
    EXPECT_NEAR(m.point[1].c_vz, 1 / 12.0, 1e-9);
    EXPECT_EQ(m.point[0].c_mz, 0);
    EXPECT_EQ(m.point[0].c_t, 0);
    EXPECT_EQ(DWQB_State_Data.result[8], 0);  // I_T only with four points
}

TEST(SectionGivenValuesModel, VectorMovesAndTurnsPointsAndExtents) {
    Given g = given_section();
    g.c[4] = 0;  // a zero shear area gives the coefficient 0
    Section_Line_Model_Reset();
    DWQB_Reset();
    const double vector[3] = {1, 2, kPi / 2};
    Section_Given_Values_Model(g.c, 1, vector);
    const Section_Line_Model &m = Section_Line_Model_Data;
    // P1 (3, 5) moved to (4, 7), turned by 90 degrees: (-7, 4)
    EXPECT_NEAR(m.point[0].y, -7, 1e-12);
    EXPECT_NEAR(m.point[0].z, 4, 1e-12);
    EXPECT_EQ(m.point[0].c_vz, 0.0);
    const double *r = DWQB_State_Data.result;
    // centroid (0.5, 0.25) -> (1.5, 2.25) -> (-2.25, 1.5)
    EXPECT_NEAR(r[1], -2.25, 1e-12);
    EXPECT_NEAR(r[2], 1.5, 1e-12);
    // the extents from the turned points: y from -(5 + 2) to -(-4 + 2), z from -2 + 1 to 3 + 1
    EXPECT_NEAR(r[44], -7, 1e-12);
    EXPECT_NEAR(r[45], 2, 1e-12);
    EXPECT_NEAR(r[46], -1, 1e-12);
    EXPECT_NEAR(r[47], 4, 1e-12);
}

}  // namespace

}  // namespace BRACKET_TEST_FILE_ID
