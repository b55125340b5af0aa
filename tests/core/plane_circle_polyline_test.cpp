// Circle intersections and overlaps, and the crossings of polylines with lines, segments,
// circles and each other.
#include "mem_track.h"
#include "plane_geometry.h"
#include "num_constants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

namespace {

struct Pair {
    double *x = nullptr, *y = nullptr;
    ~Pair() {
        Mem_Free_Counted(&x);
        Mem_Free_Counted(&y);
    }
};

TEST(PlaneCircle, TwoCircles) {
    double x, y;
    EXPECT_EQ(Plane_Circle_Intersection(0, 0, 1, 1, 0, 1, 1, &x, &y), 0);
    EXPECT_NEAR(x, 0.5, 1e-12);
    EXPECT_NEAR(y, std::sqrt(0.75), 1e-12);
    EXPECT_EQ(Plane_Circle_Intersection(0, 0, 1, 1, 0, 1, 0, &x, &y), 0);
    EXPECT_NEAR(y, -std::sqrt(0.75), 1e-12);
    EXPECT_EQ(Plane_Circle_Intersection(0, 0, 1, 3, 0, 1, 1, &x, &y), 1);  // apart
    EXPECT_EQ(x, 1.5);
    EXPECT_EQ(y, 0);
    EXPECT_EQ(Plane_Circle_Intersection(0, 0, 1, 2, 0, 1, 1, &x, &y), 0);  // touching
    EXPECT_NEAR(x, 1, 1e-12);
    EXPECT_NEAR(y, 0, 1e-12);
    EXPECT_EQ(Plane_Circle_Intersection(1, 1, 1, 1, 1, 2, 1, nullptr, &y), 1);  // concentric
}

TEST(PlaneCircle, OverlapOfTwoCircles) {
    // Reference: the lens area r1^2 acos(c1) + r2^2 acos(c2) - 1/2 sqrt((-d+r1+r2)(d+r1-r2)
    // (d-r1+r2)(d+r1+r2)), c1 = (d^2 + r1^2 - r2^2) / (2 d r1), c2 likewise.
    auto lens = [](double r1, double r2, double d) {
        double c1 = (d * d + r1 * r1 - r2 * r2) / (2 * d * r1);
        double c2 = (d * d + r2 * r2 - r1 * r1) / (2 * d * r2);
        return r1 * r1 * std::acos(c1) + r2 * r2 * std::acos(c2) -
               0.5 * std::sqrt((-d + r1 + r2) * (d + r1 - r2) * (d - r1 + r2) * (d + r1 + r2));
    };
    struct Case {
        double r1, r2, d;
    } lenses[] = {{1, 1, 1}, {2, 1, 1.5}, {1, 2, 1.5}, {3, 2, 4}, {1, 1, 1.9}};
    for (const auto &c : lenses) {
        EXPECT_NEAR(Plane_Circle_Overlap_Area(c.r1, c.r2, c.d), lens(c.r1, c.r2, c.d), 1e-9)
            << c.r1 << " " << c.r2 << " " << c.d;
    }
    double area, width, chord;
    EXPECT_EQ(Plane_Circle_Overlap(1, 1, 1, &area, &width, &chord), 1);
    EXPECT_NEAR(chord, std::sqrt(3.0), 1e-12);
    EXPECT_NEAR(width, 1, 1e-12);
    EXPECT_NEAR(Plane_Circle_Overlap_Area(1, 1, 0), kPi, 1e-12);
    EXPECT_EQ(Plane_Circle_Overlap(1, 1, 2, &area, &width, &chord), 1);  // touching
    EXPECT_EQ(area, 0);
    EXPECT_EQ(width, 0);
    EXPECT_EQ(Plane_Circle_Overlap(1, 1, 3, &area, &width, &chord), 0);
    // A small circle inside a large one, off its centre by more than its own radius: the whole
    // small circle, not the lens formula's undefined value.
    EXPECT_EQ(Plane_Circle_Overlap(1, 3, 1.5, &area, &width, &chord), 1);
    EXPECT_NEAR(area, kPi, 1e-12);
    EXPECT_EQ(chord, 2);
    EXPECT_NEAR(Plane_Circle_Overlap_Area(3, 1, 1.5), kPi, 1e-12);
}

TEST(PlaneCircle, LinesSegmentsAndPoints) {
    double ox[2], oy[2];
    double l1x[2] = {0, 5}, l1y[2] = {1, 1};
    EXPECT_EQ(Plane_Line_Circle_Intersection(0, 0, 1, l1x, l1y, ox, oy), 1);  // tangent
    EXPECT_NEAR(ox[0], 0, 1e-12);
    EXPECT_NEAR(oy[0], 1, 1e-12);
    EXPECT_NEAR(ox[1], 0, 1e-12);
    EXPECT_NEAR(oy[1], 1, 1e-12);
    double l0y[2] = {0, 0};
    EXPECT_EQ(Plane_Line_Circle_Intersection(0, 0, 1, l1x, l0y, ox, oy), 2);
    EXPECT_NEAR(ox[0], -1, 1e-12);
    EXPECT_NEAR(ox[1], 1, 1e-12);
    double l2y[2] = {2, 2};
    EXPECT_EQ(Plane_Line_Circle_Intersection(0, 0, 1, l1x, l2y, ox, oy), 0);

    double s1x[2] = {0, 5}, sy[2] = {0, 0};
    EXPECT_EQ(Plane_Segment_Circle_Intersection(0, 0, 1, s1x, sy, 0, ox, oy), 1);
    EXPECT_NEAR(ox[0], 1, 1e-12);
    double s2x[2] = {-1, 3};  // starts on the first crossing
    EXPECT_EQ(Plane_Segment_Circle_Intersection(0, 0, 1, s2x, sy, 0, ox, oy), 0);
    EXPECT_EQ(Plane_Segment_Circle_Intersection_Ends(0, 0, 1, s2x, sy, ox, oy), 2);

    EXPECT_EQ(Plane_Point_In_Circle(1.000004, 0, 1, 0, 0), 2);
    EXPECT_EQ(Plane_Point_In_Circle(1.00001, 0, 1, 0, 0), 0);
    EXPECT_EQ(Plane_Point_In_Circle(0.5, 0.5, 1, 0, 0), 1);
}

TEST(PlaneCircle, RayReachesFarCircles) {
    double ox[2], oy[2];
    double rx[2] = {0, 1}, ry[2] = {0, 0};
    ASSERT_EQ(Plane_Ray_Circle_Intersection(0, 0, 1, rx, ry, ox, oy), 1);  // (-1, 0) is behind
    EXPECT_NEAR(ox[0], 1, 1e-9);
    // Ray points at large negative coordinates, circle 2e6 along the ray.
    double fx[2] = {-5e6, -5e6 + 1};
    ASSERT_EQ(Plane_Ray_Circle_Intersection(-3e6, 0, 1, fx, ry, ox, oy), 2);
    EXPECT_NEAR(ox[0], -3e6 - 1, 1e-6);
    EXPECT_NEAR(ox[1], -3e6 + 1, 1e-6);
    // A circle farther out than the ray's points reach.
    ASSERT_EQ(Plane_Ray_Circle_Intersection(5e6, 0, 1, rx, ry, ox, oy), 2);
    EXPECT_NEAR(ox[0], 5e6 - 1, 1e-6);
}

TEST(PlaneCircle, PolylineCrossingsBeyondThePointCount) {
    // Four points, three steep edges, each cutting the unit circle twice: 6 points.
    const double xs[] = {-0.5, -0.2, 0.1, 0.4}, ys[] = {-2, 2, -2, 2};
    Pair r;
    ASSERT_EQ(Plane_Polyline_Circle_Intersections(4, xs, ys, 0, 0, 0, 1, &r.x, &r.y), 6);
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(std::hypot(r.x[i], r.y[i]), 1, 1e-9);
    EXPECT_LT(r.y[0], 0);  // segment order, along each segment
    EXPECT_GT(r.y[1], 0);
    // No crossing: the arrays are freed.
    const double fx[] = {5, 6}, fy[] = {5, 6};
    EXPECT_EQ(Plane_Polyline_Circle_Intersections(2, fx, fy, 0, 0, 0, 1, &r.x, &r.y), 0);
    EXPECT_EQ(r.x, nullptr);
    EXPECT_EQ(r.y, nullptr);

    // The fixed form stops after the segment that takes it past 9 points.
    std::vector<double> zx, zy;
    for (int i = 0; i < 9; ++i) {
        zx.push_back(-0.8 + 0.2 * i);
        zy.push_back(i % 2 ? 2 : -2);
    }
    double ox[11], oy[11];
    EXPECT_EQ(Plane_Polyline_Circle_Intersections_10(9, zx.data(), zy.data(), 0, 0, 0, 1, ox, oy),
              10);
    EXPECT_EQ(Plane_Polyline_Circle_Intersections(9, zx.data(), zy.data(), 0, 0, 0, 1, &r.x, &r.y),
              16);
}

const double kSqX[] = {0, 1, 1, 0};
const double kSqY[] = {0, 0, 1, 1};

TEST(PlanePolyline, LineAndSegmentCrossings) {
    Pair r;
    double lx[2] = {-5, 5}, ly[2] = {0.5, 0.5};
    ASSERT_EQ(Plane_Polyline_Line_Intersections(4, kSqX, kSqY, 1, lx, ly, &r.x, &r.y), 2);
    EXPECT_NEAR(r.x[0], 1, 1e-12);
    EXPECT_NEAR(r.y[0], 0.5, 1e-12);
    EXPECT_NEAR(r.x[1], 0, 1e-12);
    // Along an edge: the corners once each, from the neighbouring edges.
    double l0y[2] = {0, 0};
    ASSERT_EQ(Plane_Polyline_Line_Intersections(4, kSqX, kSqY, 1, lx, l0y, &r.x, &r.y), 2);
    EXPECT_NEAR(r.x[0], 1, 1e-12);
    EXPECT_NEAR(r.x[1], 0, 1e-12);
    EXPECT_NEAR(r.y[1], 0, 1e-12);
    // Open polyline through its vertex: once.
    const double vx[] = {0, 1, 2}, vy[] = {0, 1, 0};
    double l1y[2] = {1, 1};
    ASSERT_EQ(Plane_Polyline_Line_Intersections(3, vx, vy, 0, lx, l1y, &r.x, &r.y), 1);
    EXPECT_NEAR(r.x[0], 1, 1e-12);
    double ox[10], oy[10];
    EXPECT_EQ(Plane_Polyline_Line_Intersections_10(3, vx, vy, 0, lx, l1y, ox, oy), 1);

    ASSERT_EQ(Plane_Polyline_Segment_Intersections(4, kSqX, kSqY, 1, 0.5, -1, 0.5, 2, &r.x, &r.y),
              2);
    EXPECT_NEAR(r.y[0], 0, 1e-12);
    EXPECT_NEAR(r.y[1], 1, 1e-12);
    // Through two corners of the closed square: the closing edge's (0, 0) repeats the first
    // point exactly and is dropped; the shared corner (1, 1) stays twice.
    ASSERT_EQ(Plane_Polyline_Segment_Intersections(4, kSqX, kSqY, 1, -1, -1, 2, 2, &r.x, &r.y), 3);
    EXPECT_EQ(r.x[0], 0);
    EXPECT_EQ(r.x[1], 1);
    EXPECT_EQ(r.x[2], 1);
    EXPECT_EQ(Plane_Polyline_Segment_Intersections_10(4, kSqX, kSqY, 1, -1, -1, 2, 2, ox, oy), 4);
    EXPECT_EQ(Plane_Polyline_Segment_Intersections(1, kSqX, kSqY, 1, -1, -1, 2, 2, &r.x, &r.y), 0);
    EXPECT_EQ(r.x, nullptr);
}

TEST(PlanePolyline, FixedFormsStopAtTen) {
    std::vector<double> zx, zy;
    for (int i = 0; i < 15; ++i) {
        zx.push_back(i);
        zy.push_back(i % 2 ? 1 : -1);
    }
    double lx[2] = {-1, 20}, ly[2] = {0, 0};
    double ox[10], oy[10];
    EXPECT_EQ(Plane_Polyline_Line_Intersections_10(15, zx.data(), zy.data(), 0, lx, ly, ox, oy), 10);
    EXPECT_EQ(Plane_Polyline_Segment_Intersections_10(15, zx.data(), zy.data(), 0, -1, 0, 20, 0, ox,
                                                      oy),
              10);
    Pair r;
    EXPECT_EQ(Plane_Polyline_Line_Intersections(15, zx.data(), zy.data(), 0, lx, ly, &r.x, &r.y), 14);
}

TEST(PlanePolyline, PolylinesCrossingMoreOftenThanTheyHavePoints) {
    // A: 11 points, steep edges over x 0..10; B: 11 points, flat edges over y 0..10.  Every
    // edge of A crosses every edge of B: 100 crossings for 22 points.
    std::vector<double> ax, ay, bx, by;
    for (int i = 0; i <= 10; ++i) {
        ax.push_back(i);
        ay.push_back(i % 2 ? 10.5 : -10.5);
        bx.push_back(i % 2 ? 11 : -1);
        by.push_back(i);
    }
    int live = Mem_Counted_Live();
    Pair r;
    ASSERT_EQ(Plane_Polyline_Polyline_Intersections(11, ax.data(), ay.data(), 0, 11, bx.data(),
                                                    by.data(), 0, &r.x, &r.y),
              100);
    for (int i = 0; i < 100; ++i) {
        EXPECT_TRUE(r.x[i] > 0 && r.x[i] < 10 && r.y[i] > 0 && r.y[i] < 10) << i;
    }
    // The crossings of the first edge of A come first.
    EXPECT_LT(r.x[9], 1.0);
    const double fx[] = {50, 60}, fy[] = {0, 0};
    EXPECT_EQ(Plane_Polyline_Polyline_Intersections(2, fx, fy, 0, 11, bx.data(), by.data(), 0,
                                                    &r.x, &r.y),
              0);
    EXPECT_EQ(r.x, nullptr);
    EXPECT_EQ(Mem_Counted_Live(), live);  // the work arrays went back
}

TEST(PlanePolyline, SelfCrossings) {
    const double bx[] = {0, 1, 1, 0}, by[] = {0, 1, 0, 1};
    EXPECT_EQ(Plane_Polyline_Self_Crossings(4, bx, by, 1), 1);
    EXPECT_EQ(Plane_Polyline_Self_Crossings(4, kSqX, kSqY, 1), 0);
    EXPECT_EQ(Plane_Polyline_Self_Crossings(4, bx, by, 0), 1);  // open: first and third edge
    const double zx[] = {0, 2, 2, 1, 1}, zy[] = {0, 0, 1, 1, -1};
    EXPECT_EQ(Plane_Polyline_Self_Crossings(5, zx, zy, 0), 1);
    // A vertex touching the inside of another edge counts.
    const double tx[] = {0, 2, 2, 1, 1}, ty[] = {0, 0, 1, 1, 0};
    EXPECT_EQ(Plane_Polyline_Self_Crossings(5, tx, ty, 0), 1);
    EXPECT_EQ(Plane_Polyline_Self_Crossings(1, tx, ty, 1), 0);
}

}  // namespace

}  // namespace BRACKET_TEST_FILE_ID
