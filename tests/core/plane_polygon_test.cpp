// Polygon section values, point in polygon, intersection, clipping and overlap, and the shape
// operations (orientation, offsets, scaling, cleaning, generated outlines).
#include "mem_track.h"
#include "plane_geometry.h"
#include "num_constants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

namespace {

const double kSqX[] = {0, 1, 1, 0};
const double kSqY[] = {0, 0, 1, 1};

TEST(PlanePolygonValues, UnitSquareInBothOrientations) {
    // Unit square: A = 1, U = 4, centroid (0.5, 0.5); Sx = Sy = A * 0.5 = 0.5;
    // Ix = Iy = b h^3 / 3 = 1/3 and Ixy = b^2 h^2 / 4 = 1/4 about the corner (hand calculation).
    const double cwx[] = {0, 0, 1, 1}, cwy[] = {0, 1, 1, 0};
    struct Orient {
        const double *xs, *ys;
        double sign;
    } orients[] = {{kSqX, kSqY, 1.0}, {cwx, cwy, -1.0}};
    for (const auto &o : orients) {
        EXPECT_DOUBLE_EQ(Plane_Polygon_Area(4, o.xs, o.ys), 1);
        EXPECT_DOUBLE_EQ(Plane_Polygon_Perimeter(4, o.xs, o.ys), 4);
        EXPECT_DOUBLE_EQ(Plane_Polygon_Moment_Sx(4, o.xs, o.ys), 0.5 * o.sign);
        EXPECT_DOUBLE_EQ(Plane_Polygon_Moment_Sy(4, o.xs, o.ys), 0.5 * o.sign);
        EXPECT_NEAR(Plane_Polygon_Inertia_Ix(4, o.xs, o.ys), o.sign / 3, 1e-15);
        EXPECT_NEAR(Plane_Polygon_Inertia_Iy(4, o.xs, o.ys), o.sign / 3, 1e-15);
        EXPECT_NEAR(Plane_Polygon_Inertia_Ixy(4, o.xs, o.ys), o.sign / 4, 1e-15);
        Plane_Point c = Plane_Polygon_Centroid_Point(4, o.xs, o.ys);
        EXPECT_DOUBLE_EQ(c.x, 0.5);
        EXPECT_DOUBLE_EQ(c.y, 0.5);
        double cx = 0, cy = 0, a = 0, u = 0;
        Plane_Polygon_Values(4, o.xs, o.ys, &cx, &cy, &a, &u);
        EXPECT_DOUBLE_EQ(cx, 0.5);
        EXPECT_DOUBLE_EQ(cy, 0.5);
        EXPECT_DOUBLE_EQ(a, 1);
        EXPECT_DOUBLE_EQ(u, 4);
    }
    // Null addresses are skipped.
    double a = 0, u = 0;
    Plane_Polygon_Values(4, kSqX, kSqY, nullptr, nullptr, &a, &u);
    EXPECT_DOUBLE_EQ(a, 1);
    EXPECT_DOUBLE_EQ(u, 4);
}

TEST(PlanePolygonValues, DegeneratePolygonsGiveFiniteCentroids) {
    const double lx[] = {0, 1, 2}, ly[] = {0, 1, 2};  // collinear: no area
    double cx = -1, cy = -1, a = -1, u = -1;
    Plane_Polygon_Values(3, lx, ly, &cx, &cy, &a, &u);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(cx, 0);
    EXPECT_EQ(cy, 0);
    EXPECT_NEAR(u, 2 * std::sqrt(8.0), 1e-12);
    cx = cy = -1;
    EXPECT_EQ(Plane_Polygon_Centroid(3, lx, ly, &cx, &cy), 0);
    EXPECT_EQ(cx, 0);
    EXPECT_EQ(cy, 0);
    // The callers that scale or offset about the centroid stay finite.
    double sx[] = {0, 1, 2}, sy[] = {0, 1, 2};
    Plane_Polygon_Scale(3, sx, sy, 2.0);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(std::isfinite(sx[i]) && std::isfinite(sy[i]));
    // No points at all: NaN.
    Plane_Polygon_Centroid(0, lx, ly, &cx, &cy);
    EXPECT_TRUE(std::isnan(cx) && std::isnan(cy));
}

TEST(PlanePolygonValues, EquivalentRectangle) {
    double xs[] = {0, 4, 4, 0}, ys[] = {0, 0, 2, 2};
    double b, h, alpha;
    Plane_Polygon_Equivalent_Rectangle(4, xs, ys, &b, &h, &alpha);
    EXPECT_NEAR(b, 4, 1e-12);
    EXPECT_NEAR(h, 2, 1e-12);
    EXPECT_NEAR(alpha, 0, 1e-12);
    const double mx[] = {-2, 2, 2, -2}, my[] = {-1, -1, 1, 1};
    for (int i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(xs[i], mx[i]);
        EXPECT_DOUBLE_EQ(ys[i], my[i]);
    }
}

TEST(PlanePointInPolygon, ToleranceTest) {
    struct Case {
        double px, py;
        int result;
    } cases[] = {
        {0.5, 0.5, 1},
        {2, 0.5, 0},
        {0.5, 0.005, 1},  // the horizontal edge y = 0 lies within 0.01
        {1.005, 0.5, 0},  // the tolerance does not widen the sloped/vertical edges
        {1, 1, 1},        // a vertex
        {1, 0.5, 1},      // on an edge
    };
    for (const auto &c : cases) {
        EXPECT_EQ(_Plane_Point_In_Polygon(4, kSqX, kSqY, c.px, c.py), c.result)
            << c.px << " " << c.py;
    }
    EXPECT_EQ(Plane_Point_In_Polygon_Tol(4, kSqX, kSqY, 1, 0.5, 1e-5), 1);
    EXPECT_EQ(Plane_Point_In_Polygon_Tol(4, kSqX, kSqY, 1, 0.5, -0.5), 0);  // boundary refused
}

TEST(PlanePointInPolygon, RayTest) {
    const double bx[] = {0, 2, 2, 0}, by[] = {0, 0, 2, 2};
    EXPECT_EQ(Plane_Point_In_Polygon_Ray(4, bx, by, 2, 2), 2);      // vertex
    EXPECT_EQ(Plane_Point_In_Polygon_Ray(4, bx, by, 2, 1.3), 2);    // on an edge
    EXPECT_EQ(Plane_Point_In_Polygon_Ray(4, bx, by, 0.5, 0.7), 1);
    EXPECT_EQ(Plane_Point_In_Polygon_Ray(4, bx, by, 3, 0.7), 0);
    EXPECT_EQ(Plane_Point_In_Polygon_Ray(4, bx, by, -1, -1), 0);
    // The test line from (1, 1) to R = (4, 4) meets the vertex (2, 2): decided after R moved.
    EXPECT_EQ(Plane_Point_In_Polygon_Ray(4, bx, by, 1, 1), 1);
    // An L shape: the notch is outside.
    const double lx[] = {0, 4, 4, 2, 2, 0}, ly[] = {0, 0, 2, 2, 4, 4};
    EXPECT_EQ(Plane_Point_In_Polygon_Ray(6, lx, ly, 3, 3), 0);
    EXPECT_EQ(Plane_Point_In_Polygon_Ray(6, lx, ly, 1, 3), 1);
    EXPECT_EQ(Plane_Point_In_Polygon_Ray(0, lx, ly, 1, 3), -1);
    EXPECT_EQ(Plane_Point_In_Polygon_Ray(4, nullptr, ly, 1, 3), -1);
    EXPECT_EQ(Plane_Point_In_Polygon_Ray(2, lx, ly, 1, 3), 0);
}

TEST(PlanePolygonIntersection, OverlappingNestedAndApartSquares) {
    const double ax[] = {0, 2, 2, 0}, ay[] = {0, 0, 2, 2};
    const double bx[] = {1, 3, 3, 1}, by[] = {1, 1, 3, 3};
    double ox[20], oy[20];
    int count = -1;
    Plane_Polygon_Intersection(ax, ay, 4, bx, by, 4, ox, oy, &count, 20);
    ASSERT_EQ(count, 4);
    const double ex[] = {2, 2, 1, 1}, ey[] = {2, 1, 1, 2};  // clockwise from (2, 2)
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(ox[i], ex[i], 1e-12) << i;
        EXPECT_NEAR(oy[i], ey[i], 1e-12) << i;
    }

    const double sx[] = {0.5, 1.5, 1.5, 0.5}, sy[] = {0.5, 0.5, 1.5, 1.5};  // inside A
    Plane_Polygon_Intersection(ax, ay, 4, sx, sy, 4, ox, oy, &count, 20);
    ASSERT_EQ(count, 4);
    EXPECT_LT(Plane_Polygon_Moment_Sx(4, ox, oy), 0);  // clockwise
    EXPECT_DOUBLE_EQ(Plane_Polygon_Area(4, ox, oy), 1);
    Plane_Polygon_Intersection(sx, sy, 4, ax, ay, 4, ox, oy, &count, 20);
    EXPECT_EQ(count, 4);

    const double fx[] = {5, 6, 6, 5}, fy[] = {5, 5, 6, 6};
    Plane_Polygon_Intersection(ax, ay, 4, fx, fy, 4, ox, oy, &count, 20);
    EXPECT_EQ(count, 0);

    Plane_Polygon_Intersection(ax, ay, 4, bx, by, 4, ox, oy, &count, 1);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(ox[0], 2);
    EXPECT_EQ(oy[0], 2);
}

TEST(PlanePolygonIntersection, WalkStopsWhenNoCrossingIsFound) {
    // The tip (0.5, -0.005) of the triangle lies just below the square's lower edge: the 0.01
    // test flags it inside, but no edge of the square crosses the triangle's edges.  The walk
    // must end instead of searching again and again.
    const double ax[] = {0, 1, 1, 0}, ay[] = {0, 0, 1, 1};
    const double bx[] = {0.5, 0.6, 0.4}, by[] = {-0.005, -0.5, -0.5};
    double ox[50], oy[50];
    int count = -1;
    Plane_Polygon_Intersection(ax, ay, 4, bx, by, 3, ox, oy, &count, 50);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(ox[0], 0.5);
    EXPECT_EQ(oy[0], -0.005);
}

TEST(PlanePolygonClip, ClipByLineKeepsTheLeftSide) {
    double lx[2] = {0.5, 0.5}, ly[2] = {0, 1};
    double *ox = nullptr, *oy = nullptr;
    int count = -1;
    EXPECT_EQ(Plane_Polygon_Clip_By_Line(4, kSqX, kSqY, lx, ly, &count, &ox, &oy), 1);
    ASSERT_EQ(count, 4);
    const double ex[] = {0, 0.5, 0.5, 0}, ey[] = {0, 0, 1, 1};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(ox[i], ex[i], 1e-12);
        EXPECT_NEAR(oy[i], ey[i], 1e-12);
    }
    // A comb of five spikes cut across all of them: 23 points, more than n + 2 = 20.
    std::vector<double> cx, cy;
    cx.push_back(0);
    cy.push_back(0);
    for (int t = 0; t < 5; ++t) {
        cx.insert(cx.end(), {2.0 * t + 1, 2.0 * t + 1.5, 2.0 * t + 2});
        cy.insert(cy.end(), {0, 4, 0});
    }
    cx.insert(cx.end(), {10, 0});
    cy.insert(cy.end(), {-1, -1});
    double hx[2] = {20, -10}, hy[2] = {2, 2};  // leftwards: keeps the part below y = 2
    EXPECT_EQ(Plane_Polygon_Clip_By_Line(static_cast<int>(cx.size()), cx.data(), cy.data(), hx, hy,
                                         &count, &ox, &oy),
              1);
    EXPECT_EQ(count, 1 + 2 * 5 + 2 + 2 * 5);  // kept vertices and two crossings per spike
    for (int i = 0; i < count; ++i) EXPECT_LE(oy[i], 2 + 1e-12);
    Mem_Free_Counted(&ox);
    Mem_Free_Counted(&oy);
}

TEST(PlanePolygonOverlap, BoundaryLengthAndGridArea) {
    const double big_x[] = {-1, 3, 3, -1}, big_y[] = {-1, -1, 3, 3};
    EXPECT_NEAR(Plane_Boundary_Length_Inside(4, kSqX, kSqY, 4, big_x, big_y), 4, 1e-12);
    const double far_x[] = {5, 6, 6, 5}, far_y[] = {5, 5, 6, 6};
    EXPECT_EQ(Plane_Boundary_Length_Inside(4, kSqX, kSqY, 4, far_x, far_y), 0);
    const double rx[] = {0.5, 2, 2, 0.5}, ry[] = {-1, -1, 2, 2};
    EXPECT_NEAR(Plane_Boundary_Length_Inside(4, kSqX, kSqY, 4, rx, ry), 2, 1e-12);

    EXPECT_NEAR(Plane_Polygon_Overlap_Area(4, kSqX, kSqY, 4, kSqX, kSqY), 1, 1e-9);
    double area, w, h;
    EXPECT_EQ(Plane_Polygon_Overlap_Grid(4, kSqX, kSqY, 4, far_x, far_y, &area, &w, &h), 0);
    EXPECT_EQ(area, 0);
    EXPECT_EQ(w, -2e100);
    // Half-overlapping unit squares: the grid of cell centres gives the common half.
    const double hx[] = {0.5, 1.5, 1.5, 0.5};
    EXPECT_NEAR(Plane_Polygon_Overlap_Area(4, kSqX, kSqY, 4, hx, kSqY), 0.5, 0.01);
    // Flat or missing input: no area, no runaway cell counts.
    const double zx[] = {0, 0, 0}, zy[] = {0, 0, 0};
    EXPECT_EQ(Plane_Polygon_Overlap_Grid(3, zx, zy, 3, zx, zy, &area, &w, &h), 0);
    EXPECT_EQ(Plane_Polygon_Overlap_Grid(0, zx, zy, 4, kSqX, kSqY, &area, &w, &h), 0);
    EXPECT_EQ(area, 0);
}

TEST(PlanePolygonShape, OrientationAndMirror) {
    double xs[] = {0, 1, 1, 0}, ys[] = {0, 0, 1, 1};
    Plane_Orient_Counterclockwise(4, xs, ys);
    EXPECT_EQ(xs[1], 1);
    EXPECT_EQ(ys[1], 0);
    Plane_Orient_Clockwise(4, xs, ys);
    const double ex[] = {0, 1, 1, 0}, ey[] = {1, 1, 0, 0};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(xs[i], ex[i]);
        EXPECT_EQ(ys[i], ey[i]);
    }
    double lx[] = {0, 1, 2}, ly[] = {0, 1, 2};  // zero area: never reversed
    Plane_Orient_Clockwise(3, lx, ly);
    EXPECT_EQ(lx[0], 0);
    double mx[4], my[4];
    Plane_Mirror_Polygon_Y(4, kSqX, kSqY, 10, mx, my);  // screen frame y down -> y up
    EXPECT_GT(Plane_Polygon_Moment_Sx(4, mx, my), 0);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(my[i] == 10 || my[i] == 9);
}

TEST(PlanePolygonShape, OffsetVerticesMovesCornersOutwards) {
    // The unit square by 0.1: (1, 1) moves along the bisector by 0.1 to 1 + 0.1 / sqrt(2).
    double xs[] = {0, 1, 1, 0}, ys[] = {0, 0, 1, 1};
    ASSERT_EQ(Plane_Polygon_Offset_Vertices(4, xs, ys, 0.1), 0);
    EXPECT_NEAR(xs[2], 1.0707, 1e-4);
    EXPECT_NEAR(ys[2], 1.0707, 1e-4);
    EXPECT_NEAR(xs[0], -0.0707, 1e-4);
    EXPECT_NEAR(ys[0], -0.0707, 1e-4);

    // The diamond in either orientation: the tips move by 0.1 straight out.
    double dx[] = {1, 2, 1, 0}, dy[] = {0, 1, 2, 1};
    double cx[] = {0, 1, 2, 1}, cy[] = {1, 2, 1, 0};
    ASSERT_EQ(Plane_Polygon_Offset_Vertices(4, dx, dy, 0.1), 0);
    ASSERT_EQ(Plane_Polygon_Offset_Vertices(4, cx, cy, 0.1), 0);
    EXPECT_NEAR(dx[1], 2.1, 1e-12);
    EXPECT_NEAR(dy[2], 2.1, 1e-12);
    EXPECT_NEAR(cx[2], 2.1, 1e-12);
    EXPECT_NEAR(cy[1], 2.1, 1e-12);

    // Degenerate input is refused and left alone.
    double lx[] = {0, 1, 2}, ly[] = {0, 1, 2};
    EXPECT_EQ(Plane_Polygon_Offset_Vertices(3, lx, ly, 0.1), 1);
    EXPECT_EQ(lx[1], 1);
    EXPECT_EQ(Plane_Polygon_Offset_Vertices(0, lx, ly, 0.1), 1);

    // A repeated point follows its twin.
    double rx[] = {0, 1, 1, 1, 0}, ry[] = {0, 0, 1, 1, 1};
    ASSERT_EQ(Plane_Polygon_Offset_Vertices(5, rx, ry, 0.1), 0);
    EXPECT_EQ(rx[2], rx[3]);
    EXPECT_EQ(ry[2], ry[3]);
    EXPECT_NEAR(rx[3], 1.0707, 1e-4);
}

TEST(PlanePolygonShape, OffsetVerticesWorksOnAnyNumberOfPoints) {
    // Regular polygons of 51 and 400 points: every vertex moves outwards, by d for the regular
    // polygon (the chord of the neighbours is square to the radius).
    for (int n : {51, 400}) {
        std::vector<double> xs(n), ys(n);
        for (int i = 0; i < n; ++i) {
            xs[i] = 10 * std::cos(2 * kPi * i / n);
            ys[i] = 10 * std::sin(2 * kPi * i / n);
        }
        ASSERT_EQ(Plane_Polygon_Offset_Vertices(n, xs.data(), ys.data(), 0.5), 0) << n;
        for (int i = 0; i < n; ++i) EXPECT_NEAR(std::hypot(xs[i], ys[i]), 10.5, 1e-9) << n;
    }
}

TEST(PlanePolygonShape, OffsetBisector) {
    double xs[] = {0, 1, 1, 0}, ys[] = {0, 0, 1, 1};
    Plane_Polygon_Offset_Bisector(4, xs, ys, 0.1);
    const double e = 0.1 / std::sqrt(2.0);
    EXPECT_NEAR(xs[2], 1 + e, 1e-12);
    EXPECT_NEAR(ys[2], 1 + e, 1e-12);
    EXPECT_NEAR(xs[0], -e, 1e-12);
    EXPECT_NEAR(ys[0], -e, 1e-12);
}

TEST(PlanePolygonShape, PolylineOffset) {
    double xs[] = {0, 10, 10}, ys[] = {0, 0, 10};
    Plane_Polyline_Offset(xs, ys, -3, 1);
    const double ex[] = {0, 9, 9}, ey[] = {1, 1, 10};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(xs[i], ex[i], 1e-9) << i;
        EXPECT_NEAR(ys[i], ey[i], 1e-9) << i;
    }
    // A counter-clockwise triangle moves inwards: a right triangle with legs 10 and d = 1 has
    // its offset corners at (1, 1), (10 - 1 - sqrt(2), 1) and (1, 10 - 1 - sqrt(2)).
    double tx[] = {0, 10, 0}, ty[] = {0, 0, 10};
    Plane_Polyline_Offset(tx, ty, 3, 1);
    const double s2 = std::sqrt(2.0);
    EXPECT_NEAR(tx[0], 1, 1e-9);
    EXPECT_NEAR(ty[0], 1, 1e-9);
    EXPECT_NEAR(tx[1], 9 - s2, 1e-9);
    EXPECT_NEAR(ty[1], 1, 1e-9);
    EXPECT_NEAR(tx[2], 1, 1e-9);
    EXPECT_NEAR(ty[2], 9 - s2, 1e-9);

    // A closed outline of 150 points (more than 99) is offset too: a square with points along
    // its edges moves inwards by 1 on every side.
    std::vector<double> qx, qy;
    for (int side = 0; side < 4; ++side) {
        for (int k = 0; k < 40; ++k) {
            double t = k * 0.25;
            const double px[] = {t, 10, 10 - t, 0}, py[] = {0, t, 10, 10 - t};
            qx.push_back(px[side]);
            qy.push_back(py[side]);
        }
    }
    int n = static_cast<int>(qx.size());
    Plane_Polyline_Offset(qx.data(), qy.data(), n, 1);
    for (int i = 0; i < n; ++i) {
        bool on_inner = std::fabs(qx[i] - 1) < 1e-9 || std::fabs(qx[i] - 9) < 1e-9 ||
                        std::fabs(qy[i] - 1) < 1e-9 || std::fabs(qy[i] - 9) < 1e-9;
        EXPECT_TRUE(on_inner) << i << ": " << qx[i] << " " << qy[i];
    }
    const double corner_x[] = {1, 9, 9, 1}, corner_y[] = {1, 1, 9, 9};
    for (int side = 0; side < 4; ++side) {
        EXPECT_NEAR(qx[40 * side], corner_x[side], 1e-9) << side;
        EXPECT_NEAR(qy[40 * side], corner_y[side], 1e-9) << side;
    }
    // |d| below 1e-5 moves nothing.
    double zx[] = {0, 10, 10}, zy[] = {0, 0, 10};
    Plane_Polyline_Offset(zx, zy, -3, 1e-6);
    EXPECT_NEAR(zx[1], 10, 1e-9);
    EXPECT_NEAR(zy[1], 0, 1e-9);
}

TEST(PlanePolygonShape, ScaleGrowAndCleaning) {
    double xs[] = {0, 4, 4, 0}, ys[] = {0, 0, 2, 2};
    Plane_Polygon_Grow(4, xs, ys, 1, 1);
    const double gx[] = {-1, 5, 5, -1}, gy[] = {-1, -1, 3, 3};
    for (int i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(xs[i], gx[i]);
        EXPECT_DOUBLE_EQ(ys[i], gy[i]);
    }
    Plane_Polygon_Scale(4, xs, ys, 0.5);  // about the centroid (2, 1)
    EXPECT_DOUBLE_EQ(xs[0], 0.5);
    EXPECT_DOUBLE_EQ(ys[0], 0);
    EXPECT_DOUBLE_EQ(xs[2], 3.5);
    EXPECT_DOUBLE_EQ(ys[2], 2);

    double dx[] = {0, 0, 1, 1, 0}, dy[] = {0, 0, 0, 1, 0};
    ASSERT_EQ(Plane_Polygon_Drop_Duplicates(5, dx, dy), 3);
    const double ex[] = {0, 1, 1}, ey[] = {0, 0, 1};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(dx[i], ex[i]);
        EXPECT_EQ(dy[i], ey[i]);
    }
    double sx[] = {2, 2}, sy[] = {3, 3};
    EXPECT_EQ(Plane_Polygon_Drop_Duplicates(2, sx, sy), 0);
    EXPECT_EQ(sx[0], 2);

    // The notch vertex (2, 2) of the L turns right and goes.
    double lx[] = {0, 4, 4, 2, 2, 0}, ly[] = {0, 0, 2, 2, 4, 4};
    ASSERT_EQ(Plane_Polygon_Drop_Right_Turns(6, lx, ly), 5);
    EXPECT_EQ(lx[3], 2);
    EXPECT_EQ(ly[3], 4);
}

TEST(PlanePolygonShape, GeneratedOutlines) {
    double xs[4], ys[4];
    Plane_Circle_Polygon(1, 0, 0, 4, xs, ys);
    EXPECT_NEAR(Plane_Polygon_Area(4, xs, ys), kPi, 1e-12);
    std::vector<double> cx(36), cy(36);
    Plane_Circle_Polygon(2, 5, 5, 36, cx.data(), cy.data());
    EXPECT_NEAR(Plane_Polygon_Area(36, cx.data(), cy.data()), kPi * 4, 1e-9);
    EXPECT_GT(Plane_Polygon_Moment_Sx(36, cx.data(), cy.data()), 0);  // counter-clockwise

    Plane_Rectangle_Points(4, 2, 1, 1, xs, ys);
    const double rx[] = {-1, 3, 3, -1}, ry[] = {0, 0, 2, 2};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(xs[i], rx[i]);
        EXPECT_EQ(ys[i], ry[i]);
    }
    double x0, y0, x1, y1;
    Plane_Bounding_Box(4, xs, ys, &x0, &y0, &x1, &y1);
    EXPECT_EQ(x0, -1);
    EXPECT_EQ(y0, 0);
    EXPECT_EQ(x1, 3);
    EXPECT_EQ(y1, 2);
    Plane_Bounding_Box(0, xs, ys, &x0, &y0, &x1, &y1);
    EXPECT_EQ(x0, 1e100);
    EXPECT_EQ(x1, -1e100);
}

}  // namespace

}  // namespace BRACKET_TEST_FILE_ID
