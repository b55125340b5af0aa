// Segment values, point tests, and line and segment intersections of both families.
#include "plane_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace BRACKET_TEST_FILE_ID {

namespace {

struct ValueCase {
    double x1, y1, x2, y2, x;
    double y;
    int result;
};

TEST(PlaneSegment, ValueAtCoversTheFourCasesAndTheAllowance) {
    const ValueCase cases[] = {
        {0, 0, 10, 10, 5, 5, 1},
        {0, 0, 10, 10, 10.00005, 10.00005, 1},  // allowance 0.0001 * |y| outside the range
        {0, 0, 10, 10, 11, 11, 0},              // written, but outside
        {0, 0, 10, 0, 10.00005, 0, 0},          // y = 0 leaves no allowance
        {0, 0, 0, 4, 0, 2, 1},                  // vertical at x: the mean
        {0, 0, 0, 4, 1, 0, 0},                  // vertical away from x
        {1, 1, 1, 1, 3, 3, 0},                  // a point: y1 + (x - x1)
    };
    for (const auto &c : cases) {
        double y = -99, y2 = -99;
        EXPECT_EQ(Plane_Segment_Value_At(c.x1, c.y1, c.x2, c.y2, c.x, &y), c.result) << c.x;
        EXPECT_NEAR(y, c.y, 1e-12) << c.x;
        EXPECT_EQ(Plane_Segment_Value_At2(c.x1, c.y1, c.x2, c.y2, c.x, &y2), c.result);
        EXPECT_EQ(y, y2);
    }
}

TEST(PlaneSegment, PairValueInterpolatesBetweenLevels) {
    // A: level 0, (0, 0)-(10, 10); B: level 2, (0, 10)-(10, 30).  At x = 5: yA = 5, yB = 20,
    // level 1 lies halfway: 12.5.
    double y = 0, x = 5;
    EXPECT_EQ(Plane_Segment_Pair_Value(0, 0, 10, 0, 10, 2, 0, 10, 10, 30, 1, &y, &x, 1), 1);
    EXPECT_DOUBLE_EQ(y, 12.5);
    // By y with the roles exchanged: at y = 5, xA = 5 and xB (on (0, 0)-(20, 10)) = 10.
    y = 5;
    x = -1;
    EXPECT_EQ(Plane_Segment_Pair_Value(0, 0, 10, 0, 10, 2, 0, 20, 0, 10, 1, &y, &x, 2), 1);
    EXPECT_DOUBLE_EQ(x, 7.5);
    // x outside segment B: nothing written.
    y = -7;
    x = 15;
    EXPECT_EQ(Plane_Segment_Pair_Value(0, 0, 20, 0, 20, 2, 0, 10, 10, 30, 1, &y, &x, 1), 0);
    EXPECT_EQ(y, -7);
    // Vertical B away from x: 0 at once, nothing written.
    x = 5;
    EXPECT_EQ(Plane_Segment_Pair_Value(0, 0, 10, 0, 10, 2, 3, 3, 0, 10, 1, &y, &x, 1), 0);
    EXPECT_EQ(y, -7);
}

TEST(PlaneSegment, DistancesAndPointTests) {
    EXPECT_DOUBLE_EQ(Plane_Distance(0, 0, 3, 4), 5);
    EXPECT_EQ(Plane_Distance(1, 1, 1, 1), 0);

    EXPECT_EQ(Plane_Points_Collinear(0, 0, 2, 2, 5, 5.00001, 0.01), 1);
    EXPECT_EQ(Plane_Points_Collinear(0, 0, 2, 2, 5, 5.1, 0.01), 0);
    EXPECT_EQ(Plane_Points_Collinear(0, 0, 0, 2, 0.001, 7, 0.01), 1);  // vertical
    EXPECT_EQ(Plane_Points_Collinear(0, 0, 2, 0, 7, 0.001, 0.01), 1);  // horizontal

    EXPECT_EQ(Plane_Point_Inside_Segment(0, 0, 10, 10, 5, 5, 0.01), 1);
    EXPECT_EQ(Plane_Point_Inside_Segment(0, 0, 10, 10, 0, 0, 0.01), 0);        // end point
    EXPECT_EQ(Plane_Point_Inside_Segment(0, 0, 10, 10, 9.995, 9.995, 0.01), 0);  // within tol of end
    EXPECT_EQ(Plane_Point_Inside_Segment(0, 0, 10, 10, 5, 5.5, 0.01), 0);
    EXPECT_EQ(Plane_Point_Inside_Segment(0, 0, 0, 10, 0, 4, 0.01), 1);

    EXPECT_DOUBLE_EQ(Plane_Point_Segment_Distance(0, 0, 10, 0, 5, 3), 3);
    EXPECT_DOUBLE_EQ(Plane_Point_Segment_Distance(0, 0, 10, 0, 12, 0), 2);
    // The foot lies within 0.001 of P1: the end distance is taken.
    EXPECT_DOUBLE_EQ(Plane_Point_Segment_Distance(0, 0, 10, 0, 0.0005, 1),
                     std::sqrt(0.0005 * 0.0005 + 1));

    EXPECT_NEAR(Plane_Point_Line_Distance(3, 4, 0, 0, 10, 0), 4, 1e-12);
    EXPECT_NEAR(Plane_Point_Line_Distance(3, 4, 0, 0, 0, 10), 3, 1e-12);
}

TEST(PlaneSegment, PointOnLineFindsPointsOnVerticalLines) {
    EXPECT_EQ(Plane_Point_On_Line(0, 0, 10, 5, 4, 2, 5), 1);
    EXPECT_EQ(Plane_Point_On_Line(0, 0, 10, 5, 4, 2.001, 5), 0);
    // A vertical line holds the points at its abscissa (and no others).
    EXPECT_EQ(Plane_Point_On_Line(1, 0, 1, 5, 1, 2, 5), 1);
    EXPECT_EQ(Plane_Point_On_Line(1, 0, 1, 5, 1.000001, -30, 5), 1);
    EXPECT_EQ(Plane_Point_On_Line(1, 0, 1, 5, 1.1, 2, 5), 0);
}

TEST(PlaneIntersect, DeterminantFamily) {
    double x = -1, y = -1;
    EXPECT_EQ(Plane_Line_Intersection(0, 0, 1, 0, 0.5, -1, 0.5, 1, &x, &y), 0);
    EXPECT_DOUBLE_EQ(x, 0.5);
    EXPECT_DOUBLE_EQ(y, 0);
    EXPECT_EQ(Plane_Line_Intersection(0, 0, 1, 0, 0, 1, 1, 1, &x, &y), 1);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);

    struct Case {
        double x3, y3, x4, y4;
        int result;
        double x, y;
    } cases[] = {
        {2, -1, 2, 1, -1, 0, 0},      // the lines meet outside segment 1
        {0.5, -1, 0.5, 1, 0, 0.5, 0},  // a proper crossing
        {1, -1, 1, 1, 0, 1, 0},        // touching at the end point
        {0, 1, 1, 1, 1, 0, 0},         // parallel
        {0.5, 1, 0.5, 2, -1, 0, 0},    // outside segment 2
        {-1, -1, 1, 1, 0, 0, 0},       // sloped crossing at P1
    };
    for (const auto &c : cases) {
        x = y = 99;
        EXPECT_EQ(Plane_Segment_Intersection(0, 0, 1, 0, c.x3, c.y3, c.x4, c.y4, &x, &y), c.result)
            << c.x3 << " " << c.y3;
        EXPECT_NEAR(x, c.x, 1e-12);
        EXPECT_NEAR(y, c.y, 1e-12);
    }
    // Segment 1 vertical.
    EXPECT_EQ(Plane_Segment_Intersection(1, -1, 1, 1, 0, 0, 2, 0, &x, &y), 0);
    EXPECT_NEAR(x, 1, 1e-12);
    EXPECT_NEAR(y, 0, 1e-12);

    EXPECT_EQ(Plane_Segments_Cross(0, 0, 2, 2, 0, 2, 2, 0), 1);
    EXPECT_EQ(Plane_Segments_Cross(0, 0, 1, 1, 1, 1, 2, 0), 0);  // shared end point: box test
    EXPECT_EQ(Plane_Segments_Cross(0, 0, 2, 2, 3, 0, 4, 1), 0);
}

TEST(PlaneIntersect, ParallelOverlapOfRisingAndFallingSegments) {
    double xa, ya, xb, yb;
    ASSERT_EQ(Plane_Parallel_Overlap(0, 0, 4, 4, 2, 2, 6, 6, &xa, &ya, &xb, &yb), 1);
    EXPECT_EQ(xa, 2);
    EXPECT_EQ(ya, 2);
    EXPECT_EQ(xb, 4);
    EXPECT_EQ(yb, 4);
    ASSERT_EQ(Plane_Parallel_Overlap(0, 1, 4, 1, 3, 1, 9, 1, &xa, &ya, &xb, &yb), 1);
    EXPECT_EQ(xa, 3);
    EXPECT_EQ(xb, 4);
    EXPECT_EQ(ya, 1);
    EXPECT_EQ(Plane_Parallel_Overlap(0, 1, 4, 1, 3, 2, 9, 2, &xa, &ya, &xb, &yb), 0);

    // A falling segment is not its rising mirror image: crossing diagonals do not overlap ...
    EXPECT_EQ(Plane_Parallel_Overlap(0, 4, 4, 0, 0, 0, 4, 4, &xa, &ya, &xb, &yb), 0);
    // ... and two falling segments overlap between their true end points (2, 2) and (4, 0).
    ASSERT_EQ(Plane_Parallel_Overlap(0, 4, 4, 0, 2, 2, 6, -2, &xa, &ya, &xb, &yb), 1);
    EXPECT_EQ(xa, 2);
    EXPECT_EQ(ya, 2);
    EXPECT_EQ(xb, 4);
    EXPECT_EQ(yb, 0);
    // written right to left the same
    ASSERT_EQ(Plane_Parallel_Overlap(4, 0, 0, 4, 6, -2, 2, 2, &xa, &ya, &xb, &yb), 1);
    EXPECT_EQ(xa, 2);
    EXPECT_EQ(ya, 2);
    EXPECT_EQ(xb, 4);
    EXPECT_EQ(yb, 0);
}

TEST(PlaneIntersect, SlopeFamily) {
    double x = -1, y = -1;
    EXPECT_EQ(Plane_Line_Intersection_Slope(0, 0, 1, 0, 0.5, -1, 0.5, 1, &x, &y), 0);
    EXPECT_DOUBLE_EQ(x, 0.5);
    EXPECT_DOUBLE_EQ(y, 0);
    EXPECT_EQ(Plane_Line_Intersection_Slope(0, 0, 0, 1, 3, 0, 3, 1, &x, &y), 1);  // both vertical
    EXPECT_EQ(x, 0);

    // The crossing lies 0.000004 beyond the end point x = 1: still on it at 5 decimals.
    EXPECT_EQ(Plane_Segment_Intersection_Slope(0, 0, 1, 0, 1.000004, -1, 1.000004, 1, &x, &y), 1);
    EXPECT_EQ(Plane_Segment_Intersection_Slope(0, 0, 1, 0, 1.00002, -1, 1.00002, 1, &x, &y), 0);
    EXPECT_NEAR(x, 1.00002, 1e-12);  // written either way

    double lx[2] = {0, 1}, ly[2] = {0, 0};
    double sx[2] = {3, 5}, sy[2] = {0, 0};
    EXPECT_EQ(Plane_Line_Segment_Intersection(&x, &y, lx, ly, sx, sy), 2);
    double sy1[2] = {1, 1};
    EXPECT_EQ(Plane_Line_Segment_Intersection(&x, &y, lx, ly, sx, sy1), 0);
    double vx[2] = {4, 4}, vy[2] = {-1, 1};
    EXPECT_EQ(Plane_Line_Segment_Intersection(&x, &y, lx, ly, vx, vy), 1);  // the line has no range
    EXPECT_NEAR(x, 4, 1e-12);
    EXPECT_NEAR(y, 0, 1e-12);
}

TEST(PlaneIntersect, RayReachesSegmentsAtLargeNegativeCoordinates) {
    double x, y;
    EXPECT_EQ(Plane_Ray_Segment_Intersection(0, 0, 1, 0, 5, -1, 5, 1, &x, &y), 1);
    EXPECT_NEAR(x, 5, 1e-9);
    EXPECT_EQ(Plane_Ray_Segment_Intersection(0, 0, 1, 0, -5, -1, -5, 1, &x, &y), 0);  // behind
    // The ray starts at x = -5e6 and the segment lies 2e6 further on: a far point taken from the
    // signed coordinates (1000 * 1000) would stop the ray short of it.
    ASSERT_EQ(Plane_Ray_Segment_Intersection(-5e6, 0, -5e6 + 1, 0, -3e6, -1, -3e6, 1, &x, &y), 1);
    EXPECT_NEAR(x, -3e6, 1e-3);
}

}  // namespace

}  // namespace BRACKET_TEST_FILE_ID
