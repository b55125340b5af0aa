// Directions, angles and transforms of the plane.
#include "plane_transform.h"
#include "num_constants.h"

#include <gtest/gtest.h>

#include <cmath>

namespace BRACKET_TEST_FILE_ID {

// The two routines differ in their ranges: direction (1, -1) is -45 degrees for the line angle but
// 315 for the vector angle. Coincident points give 270 degrees for the line, not an error.
TEST(PlaneAngle, DirectionRules) {
    EXPECT_DOUBLE_EQ(Plane_Line_Angle(0, 0, 0, 0), 3 * kPi / 2);
    EXPECT_DOUBLE_EQ(Plane_Line_Angle(0, 0, -1, -1), 5 * kPi / 4);
    EXPECT_DOUBLE_EQ(Plane_Line_Angle(0, 0, 1, -1), -kPi / 4);
    EXPECT_DOUBLE_EQ(Plane_Vector_Angle(0, 0, 1, -1), 7 * kPi / 4);
    // The tiny y counts as zero; the exact angle would be about 1e-6 below kPi and fail this
    // comparison.
    EXPECT_DOUBLE_EQ(Plane_Vector_Angle(0, 0, -1, 0.000001), kPi);
    EXPECT_DOUBLE_EQ(Plane_Angle_Between(0, 0, 1, 0, 0, 0, 0, 2), kPi / 2);
}

TEST(PlaneAngle, AngleBetweenParallelVectorsIsNotNaN) {
    // the cosine of these parallel vectors rounds to just above 1
    double a = Plane_Angle_Between(0, 0, 0.1, 0.7, 0, 0, 0.3, 2.1);
    EXPECT_FALSE(std::isnan(a));
    // The arc cosine magnifies rounding near 1: a cosine too small by 1.1e-16 already gives an
    // angle of 1.5e-8.
    EXPECT_NEAR(a, 0.0, 1e-7);
    double b = Plane_Angle_Between(0, 0, 0.1, 0.7, 0, 0, -0.3, -2.1);
    EXPECT_FALSE(std::isnan(b));
    EXPECT_NEAR(b, kPi, 1e-7);
    int nan_count = 0;
    for (int i = 1; i < 200; ++i) {
        // The second vector starts at (1, 1) and is three times as long, so each pair is parallel
        // but rounds differently.
        double x = i * 0.37, y = i * 1.13;
        if (std::isnan(Plane_Angle_Between(0, 0, x, y, 1, 1, 1 + 3 * x, 1 + 3 * y))) ++nan_count;
    }
    EXPECT_EQ(nan_count, 0);
}

TEST(PlaneAngle, MidAngles) {
    // The result halves the shorter arc. From 10 up to 200 is 190 degrees, from 200 on to 370 only
    // 170, so the middle is 200 + 85 = 285. For -90 and 90 both arcs are equal and 180 is
    // expected.
    struct { double a, b, m; } c[] = {{350, 10, 0}, {10, 200, 285}, {20, 40, 30}, {-90, 90, 180}};
    for (auto k : c) EXPECT_NEAR(Num_Mid_Angle_Deg(k.a, k.b), k.m, 1e-9) << k.a << " " << k.b;
    EXPECT_NEAR(Num_Mid_Angle_Rad(20 * kPi / 180, 40 * kPi / 180), 30 * kPi / 180, 1e-12);
    EXPECT_NEAR(Num_Angle_Non_Negative(-kPi / 2), 3 * kPi / 2, 1e-12);
    // A negative value this close to zero comes back unchanged, so callers can still receive a
    // result slightly below 0.
    EXPECT_EQ(Num_Angle_Non_Negative(-0.00004), -0.00004);
}

TEST(PlaneTransform, RoundTripAndIntegerCopies) {
    double xs[] = {1, -2, 3.5}, ys[] = {4, 0.5, -7};
    Plane_Transform_Points(xs, ys, 3, 1, 2, 0.7, 2.5);
    Plane_Transform_Points_Back(xs, ys, 3, 1, 2, 0.7, 2.5);
    EXPECT_NEAR(xs[0], 1, 1e-12);
    EXPECT_NEAR(ys[2], -7, 1e-12);
    double px[] = {-0.5, 2.5}, py[] = {0.49, -2.5};
    int ix[2], iy[2];
    // Halves round away from zero: -0.5 becomes -1, 2.5 becomes 3 and -2.5 becomes -3.
    Plane_Transform_Points_Int(px, py, 2, 0, 0, 0, 1, ix, iy);
    EXPECT_EQ(ix[0], -1);
    EXPECT_EQ(iy[0], 0);
    EXPECT_EQ(ix[1], 3);
    EXPECT_EQ(iy[1], -3);
    double qx[] = {1}, qy[] = {0};
    Plane_Transform_Points(qx, qy, 1, 0, 0, kPi / 2, 1);  // rotation by -angle
    EXPECT_NEAR(qx[0], 0, 1e-15);
    EXPECT_NEAR(qy[0], -1, 1e-15);
}

TEST(PlaneTransform, PointsAlongLines) {
    double x, y;
    Plane_Point_At_Distance(0, 0, 0, 5, 2, 0, &x, &y);
    EXPECT_NEAR(x, 0, 1e-15);
    EXPECT_DOUBLE_EQ(y, 2);
    // With 1 as the last argument the distance counts from the second point: 5 + 2 = 7.
    Plane_Point_At_Distance(0, 0, 0, 5, 2, 1, &x, &y);
    EXPECT_NEAR(x, 0, 1e-15);
    EXPECT_DOUBLE_EQ(y, 7);
    // A negative distance counts back from the end: 5 - 1 = 4 of the length 5, hence 0.8 * (3, 4).
    EXPECT_EQ(Plane_Segment_Point_At(0, 0, 3, 4, -1, &x, &y), 0);
    EXPECT_NEAR(x, 2.4, 1e-12);
    EXPECT_NEAR(y, 3.2, 1e-12);
    // Beyond the end the point is still written, at 6 / 5 of the segment, and the result 1 reports
    // it.
    EXPECT_EQ(Plane_Segment_Point_At(0, 0, 3, 4, 6, &x, &y), 1);
    EXPECT_NEAR(x, 3.6, 1e-12);
    EXPECT_NEAR(y, 4.8, 1e-12);
    double x1 = 0, y1 = 0, x2 = 4, y2 = 0;
    Plane_Segment_Shift(&x1, &y1, &x2, &y2, 1);  // to the left of the direction: up
    EXPECT_NEAR(y1, 1, 1e-12);
    EXPECT_NEAR(y2, 1, 1e-12);
    EXPECT_NEAR(x2, 4, 1e-12);
    const double wx[] = {0, 3, 1}, wy[] = {0, 0, 5};
    EXPECT_DOUBLE_EQ(Plane_Points_Width(3, wx, wy, 0), 3);
    // No points give 2e100, not 0, so a caller has to handle an empty set itself.
    EXPECT_EQ(Plane_Points_Width(0, wx, wy, 0), 2e100);
    double fx[] = {2, 5}, fy[] = {3, -1};
    Plane_Project_Points_On_Line(2, fx, fy, 0, 1, 10, 1);
    EXPECT_NEAR(fx[0], 2, 1e-12);
    EXPECT_NEAR(fy[0], 1, 1e-12);
    EXPECT_NEAR(fy[1], 1, 1e-12);
}

}  // namespace BRACKET_TEST_FILE_ID
