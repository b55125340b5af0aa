// Region tables from rings given point by point: closing and orienting rings, arcs replaced by
// points, regions with holes (also a hole inside two outer rings), round bars, the point-in-ring
// test, the circular segment area and the accessors' bounds.
#include "profil_regions.h"
#include "num_constants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

namespace {

struct Pt {
    double y, z, s;
};

void ring(const std::vector<Pt> &pts, int orientation) {
    Profil_Rings_Next();
    for (const Pt &p : pts) Profil_Rings_Add_Point(p.y, p.z, p.s);
    Profil_Rings_Close(orientation);
}

std::vector<Pt> rect(double y0, double z0, double y1, double z1, bool ccw) {
    std::vector<Pt> r{{y0, z0, 0}, {y1, z0, 0}, {y1, z1, 0}, {y0, z1, 0}};
    if (!ccw) std::swap(r[1], r[3]);
    return r;
}

// Polygon area of ring n of region a as the accessors give it (the straight edges only).
double polygon_area(int a, int n) {
    int m = Profil_Ring_Point_Count(a, n);
    double sum = 0;
    for (int k = 0; k < m; ++k) {
        double y1, z1, y2, z2;
        EXPECT_EQ(Profil_Ring_Point(a, n, k, &y1, &z1, nullptr), 1);
        EXPECT_EQ(Profil_Ring_Point(a, n, (k + 1) % m, &y2, &z2, nullptr), 1);
        sum += y1 * z2 - y2 * z1;
    }
    return sum / 2;
}

struct ProfilRings : ::testing::Test {
    void TearDown() override { Profil_Regions_Free(); }
};

// A square given clockwise: orientation 1 turns it counter-clockwise (positive area), 0 keeps it
// clockwise, which leaves no region; -1 turns a counter-clockwise square around.
TEST_F(ProfilRings, ClosingOrientsTheRing) {
    struct Case {
        bool ccw;
        int orientation, regions;
    } cases[] = {{false, 1, 1}, {false, 0, 0}, {true, -1, 0}, {true, 0, 1}};
    for (const Case &c : cases) {
        ASSERT_EQ(Profil_Rings_Begin(1, 2), 1);
        ring(rect(0, 0, 10, 10, c.ccw), c.orientation);
        EXPECT_EQ(Profil_Rings_Finish(), c.regions) << c.ccw << c.orientation;
        if (c.regions) {
            EXPECT_DOUBLE_EQ(Profil_Regions_Total_Area(), 100.0);
            EXPECT_EQ(Profil_Ring_Point_Count(0, 0), 4);
            EXPECT_DOUBLE_EQ(polygon_area(0, 0), 100.0);
        }
    }
}

// A half circle given as two points 20 apart with sagitta 10: 13 points inserted in mode 0 (one
// per 15 degrees), 31 in mode 1 (one per 6 degrees), none in mode 2, which keeps the sagitta.
// The area is that of the exact half circle, and the polygon of the inserted points keeps close to
// it.
TEST_F(ProfilRings, ArcsBecomePoints) {
    const double half = kPi * 100 / 2;
    struct Case {
        int mode, points;
    } cases[] = {{0, 2 + 13}, {1, 2 + 31}, {2, 2}};
    for (const Case &c : cases) {
        ASSERT_EQ(Profil_Rings_Begin(1, c.mode), 1);
        ring({{10, 0, 10}, {-10, 0, 0}}, 1);
        ASSERT_EQ(Profil_Rings_Finish(), 1) << c.mode;
        EXPECT_EQ(Profil_Ring_Point_Count(0, 0), c.points) << c.mode;
        EXPECT_NEAR(Profil_Region_Net_Area(0), half, 1e-6) << c.mode;
        double s = 0;
        ASSERT_EQ(Profil_Ring_Point(0, 0, 1, nullptr, nullptr, &s), 1);  // turned: the arc runs from point 1
        if (c.mode == 2) EXPECT_DOUBLE_EQ(s, -10.0);  // the arc is kept as its sagitta
        else EXPECT_NEAR(polygon_area(0, 0), half, half * 0.002) << c.mode;
        double y_min, y_max, z_min, z_max;
        ASSERT_EQ(Profil_Regions_Extent(&y_min, &y_max, &z_min, &z_max), 1);
        EXPECT_DOUBLE_EQ(y_max, 10.0);
        EXPECT_DOUBLE_EQ(z_max, 0.0);
        if (c.mode != 2) { EXPECT_NEAR(z_min, -10.0, 0.05) << c.mode; }
    }
}

// A hollow rectangle: one region, one hole, net area outer less inner; a hole ring inside two
// outer rings counts for both; only negative rings give no region.
TEST_F(ProfilRings, RegionsAndHoles) {
    ASSERT_EQ(Profil_Rings_Begin(2, 0), 1);
    ring(rect(-50, -100, 50, 100, true), 1);
    ring(rect(-40, -90, 40, 90, true), -1);
    ASSERT_EQ(Profil_Rings_Finish(), 1);
    EXPECT_EQ(Profil_Region_Hole_Count(0), 1);
    EXPECT_DOUBLE_EQ(Profil_Region_Net_Area(0), 100.0 * 200 - 80.0 * 180);
    EXPECT_DOUBLE_EQ(Profil_Regions_Total_Area(), 100.0 * 200 - 80.0 * 180);
    EXPECT_EQ(Profil_Ring_Point_Count(0, 1), 4);
    EXPECT_DOUBLE_EQ(polygon_area(0, 1), -80.0 * 180);

    ASSERT_EQ(Profil_Rings_Begin(3, 0), 1);
    ring(rect(0, 0, 100, 100, true), 1);
    ring(rect(10, 10, 90, 90, true), 1);  // an outer ring inside the first one
    ring(rect(40, 40, 60, 60, true), -1);
    ASSERT_EQ(Profil_Rings_Finish(), 2);
    for (int a = 0; a < 2; ++a) EXPECT_EQ(Profil_Region_Hole_Count(a), 1) << a;
    EXPECT_DOUBLE_EQ(Profil_Region_Net_Area(0), 10000.0 - 400);
    EXPECT_DOUBLE_EQ(Profil_Region_Net_Area(1), 6400.0 - 400);
    EXPECT_DOUBLE_EQ(Profil_Regions_Total_Area(), 10000.0 + 6400 - 800);

    ASSERT_EQ(Profil_Rings_Begin(1, 0), 1);
    ring(rect(0, 0, 1, 1, true), -1);
    EXPECT_EQ(Profil_Rings_Finish(), 0);
    double y = 7;
    EXPECT_EQ(Profil_Regions_Extent(&y, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(y, 7.0);
}

// Points outside an open ring, a ring never closed and a ring closed twice are ignored; accessors
// answer 0 and write nothing on a bad index.
TEST_F(ProfilRings, MisuseAndBadIndexes) {
    ASSERT_EQ(Profil_Rings_Begin(3, 0), 1);
    Profil_Rings_Add_Point(1, 1, 0);  // before the first ring
    ring(rect(0, 0, 10, 10, true), 1);
    Profil_Rings_Close(1);            // closed already
    Profil_Rings_Add_Point(5, 5, 0);  // after closing
    Profil_Rings_Next();
    Profil_Rings_Add_Point(100, 100, 0);  // a ring never closed
    Profil_Rings_Next();
    Profil_Rings_Close(1);  // a ring without points
    ASSERT_EQ(Profil_Rings_Finish(), 1);
    EXPECT_EQ(Profil_Ring_Point_Count(0, 0), 4);
    double y_max = 0;
    Profil_Regions_Extent(nullptr, &y_max, nullptr, nullptr);
    EXPECT_DOUBLE_EQ(y_max, 10.0);

    double v = 42;
    EXPECT_EQ(Profil_Ring_Point(0, 0, 4, &v, &v, &v), 0);
    EXPECT_EQ(Profil_Ring_Point(0, 1, 0, &v, &v, &v), 0);
    EXPECT_EQ(Profil_Ring_Point(1, 0, 0, &v, &v, &v), 0);
    EXPECT_EQ(Profil_Ring_Point(-1, 0, 0, &v, &v, &v), 0);
    EXPECT_EQ(Profil_Ring_First_Point(0, -1, &v, &v, &v), 0);
    EXPECT_EQ(v, 42.0);
    EXPECT_EQ(Profil_Region_Hole_Count(3), 0);
    EXPECT_EQ(Profil_Ring_Point_Count(0, 2), 0);
}

// Round bars: 24, 60 or 2 points (two half circles of sagitta -d/2 in mode 2), area d^2 * 0.785398.
TEST_F(ProfilRings, RoundBar) {
    struct Case {
        int mode, points;
    } cases[] = {{0, 24}, {1, 60}, {2, 2}};
    for (const Case &c : cases) {
        Profil_Regions_Round_Bar(30, c.mode);
        ASSERT_EQ(Profil_Region_Count(), 1);
        EXPECT_EQ(Profil_Ring_Point_Count(0, 0), c.points);
        EXPECT_DOUBLE_EQ(Profil_Region_Net_Area(0), 900 * 0.785398);
        double y, z, s;
        ASSERT_EQ(Profil_Ring_Point(0, 0, 0, &y, &z, &s), 1);
        EXPECT_EQ(y, 15.0);
        EXPECT_EQ(z, 0.0);
        EXPECT_EQ(s, c.mode == 2 ? -15.0 : 0.0);
        double y_min, y_max, z_min, z_max;
        ASSERT_EQ(Profil_Regions_Extent(&y_min, &y_max, &z_min, &z_max), 1);
        EXPECT_EQ(y_min, -15.0);
        EXPECT_EQ(z_max, 15.0);
    }
}

// The point-in-ring test on a grid of thousandths: inside, outside, next to a vertex (outside),
// on a horizontal edge decided by the half-thousandth ray.
TEST_F(ProfilRings, PointInRing) {
    ASSERT_EQ(Profil_Rings_Begin(1, 0), 1);
    ring(rect(0, 0, 10, 10, true), 1);
    ASSERT_EQ(Profil_Rings_Finish(), 1);
    const Profil_Outline_Point *first = nullptr;
    struct Case {
        double y, z;
        int inside;
    } cases[] = {{5, 5, 1},       {-1, 5, 0},     {11, 5, 0},      {5, 11, 0},   {10.0005, 10.0005, 0},
                 {0.001, 0.001, 0}, {9.9995, 5, 1}, {5, 0, 1},       {5, 10, 0},   {0.002, 5, 1}};
    // the ring's own first point, through a region of the tables
    double y0, z0;
    ASSERT_EQ(Profil_Ring_First_Point(0, 0, &y0, &z0, nullptr), 1);
    Profil_Outline_Point pts[4] = {{0, 0, 0, nullptr, nullptr}, {10, 0, 0, nullptr, nullptr}, {10, 10, 0, nullptr, nullptr},
                                   {0, 10, 0, nullptr, nullptr}};
    for (int i = 0; i < 4; ++i) {
        pts[i].prev = i ? &pts[i - 1] : nullptr;
        pts[i].next = i < 3 ? &pts[i + 1] : nullptr;
    }
    first = pts;
    for (const Case &c : cases) EXPECT_EQ(Profil_Point_In_Ring(first, c.y, c.z), c.inside) << c.y << " " << c.z;
    EXPECT_EQ(Profil_Point_In_Ring(nullptr, 5, 5), 0);
}

// Segment areas against the closed forms: a quarter-circle arc, a half circle, an arc longer than
// a half circle, a chord too short to count; the sign follows the side of the bulge.
TEST_F(ProfilRings, ArcSegmentArea) {
    const double r = 10, c = r * std::sqrt(2.0), s = r - r / std::sqrt(2.0);
    const double quarter = r * r * (kPi / 4 - 0.5);
    struct Case {
        double y1, z1, y2, z2, s, area, tol;
    } cases[] = {{0, 0, c, 0, s, -quarter, 1e-6},      {0, 0, c, 0, -s, quarter, 1e-6},
                 {0, 0, 20, 0, 10, -50 * kPi, 1e-6},  {0, 0, 20, 0, -10, 50 * kPi, 1e-6},
                 {0, 0, c, 0, -(r + r / std::sqrt(2.0)), kPi * r * r - quarter, 1e-6},
                 {0, 0, 5e-5, 0, 1, 0, 0}};
    for (const Case &k : cases)
        EXPECT_NEAR(static_cast<double>(Profil_Arc_Segment_Area(k.y1, k.z1, k.y2, k.z2, k.s)), k.area, k.tol) << k.s;
}

// The drawing transform: larger y further left, z downwards, and back again.
TEST_F(ProfilRings, ViewTransform) {
    Profil_View = Profil_View_Transform{2.0f, 100.0f, -50.0f, 10, 20};
    EXPECT_EQ(Profil_World_To_Pixel_X(100), 10);
    EXPECT_EQ(Profil_World_To_Pixel_X(90), 30);
    EXPECT_EQ(Profil_World_To_Pixel_Y(-40), 40);
    EXPECT_DOUBLE_EQ(static_cast<double>(Profil_Pixel_To_World_X(30)), 90.0);
    EXPECT_DOUBLE_EQ(static_cast<double>(Profil_Pixel_To_World_Y(40)), -40.0);
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
