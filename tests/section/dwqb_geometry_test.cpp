// Line geometry: straight lines and arcs from chord and sagitta, the point, tangent and inverse
// maps between (u, v) and the section plane.
#include "dwqb_test_util.h"

#include <gtest/gtest.h>

#include <cmath>

namespace BRACKET_TEST_FILE_ID {

namespace {

TEST(DwqbGeometry, ArcsAndStraightLinesFromChordAndSagitta) {
    // Chord 10, sagitta 1: P = 96/104, phi = atan2(sqrt(1 - P^2), P) = 0.3948, R = (L^2 + 4 s^2)/(8 s)
    // = 13, segments = 2 trunc(0.1974 / sqrt(0.006)) = 4, arc length 2 R phi = 10.265.
    struct Case {
        const char *what;
        double sagitta;
        int segments;
        double radius, half_angle, length;
    } cases[] = {
        {"arc", 1.0, 4, 13.0, 0.39479, 10.2646},
        {"mirrored arc", -1.0, 4, -13.0, -0.39479, 10.2646},
        {"sagitta at the straightness threshold", 0.01, 0, 0, 0, 10},
        {"zero sagitta", 0.0, 0, 0, 0, 10},
        // just above the threshold: n = trunc((phi/2)/0.0775) = 0 gives a single chord
        {"very flat arc", 0.0101, 1, 1237.6, 0.00404, 10.0000272},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        DWQB_Line_Geometry g;
        DWQB_Set_Line_Geometry(0, 0, 10, 0, c.sagitta, 1, 1, 0.001, &g);
        EXPECT_EQ(g.segments, c.segments);
        EXPECT_NEAR(g.radius, c.radius, std::fabs(c.radius) * 1e-4 + 1e-12);
        EXPECT_NEAR(g.half_angle, c.half_angle, 1e-5);
        EXPECT_NEAR(g.length, c.length, 1e-4);
        if (c.segments == 0) {
            EXPECT_DOUBLE_EQ(g.half_chord, 5);
        }
        // node A, node B and the apex lie where the sagitta puts them
        double y, z;
        DWQB_Geometry_Point(-1, 0, &g, &y, &z);
        EXPECT_NEAR(y, 0, 1e-9);
        EXPECT_NEAR(z, 0, 1e-9);
        DWQB_Geometry_Point(1, 0, &g, &y, &z);
        EXPECT_NEAR(y, 10, 1e-9);
        EXPECT_NEAR(z, 0, 1e-9);
        DWQB_Geometry_Point(0, 0, &g, &y, &z);
        EXPECT_NEAR(y, 5, 1e-9);
        EXPECT_NEAR(z, c.segments ? c.sagitta : 0, 1e-9);
    }
}

TEST(DwqbGeometry, FacesFollowTheThicknessOnTheLeftAndRight) {
    // t_A = 1, t_B = 2: at u = 0.5 the half thickness is 0.75 + 0.5 * 0.25 = 0.875.
    DWQB_Line_Geometry g;
    DWQB_Set_Line_Geometry(0, 0, 10, 0, 0, 1, 2, 0.001, &g);
    double y, z;
    DWQB_Geometry_Point(0.5, 1, &g, &y, &z);
    EXPECT_NEAR(y, 7.5, 1e-12);
    EXPECT_NEAR(z, 0.875, 1e-12);
    DWQB_Geometry_Point(0.5, -1, &g, &y, &z);
    EXPECT_NEAR(z, -0.875, 1e-12);
    // a negative sagitta bulges to the right, but face +1 stays on the left of the arc's axis
    DWQB_Set_Line_Geometry(0, 0, 10, 0, -1, 1, 1, 0.001, &g);
    double ya, za;
    DWQB_Geometry_Point(0, 0, &g, &ya, &za);
    DWQB_Geometry_Point(0, 1, &g, &y, &z);
    EXPECT_NEAR(za, -1, 1e-12);
    EXPECT_NEAR(z - za, 0.5, 1e-12);
    // coincident nodes: the point is the node shifted across by v h_t
    DWQB_Set_Line_Geometry(3, 4, 3, 4, 0, 2, 2, 0.001, &g);
    EXPECT_EQ(g.length, 0);
    EXPECT_EQ(g.cos_a, 1);
    DWQB_Geometry_Point(0.7, 1, &g, &y, &z);
    EXPECT_DOUBLE_EQ(y, 3);
    EXPECT_DOUBLE_EQ(z, 5);
}

TEST(DwqbGeometry, ParametersInvertThePointAndTheTangentIsItsDerivative) {
    struct Line {
        double ya, za, yb, zb, s, ta, tb;
    } lines[] = {{1, 2, 7, -3, 0, 1, 3}, {0, 0, 10, 4, 2.5, 1, 0.5}, {-2, 1, 4, 6, -3, 2, 2}, {0, 0, 0, 8, 5, 1, 1}};
    for (const Line &l : lines) {
        DWQB_Line_Geometry g;
        DWQB_Set_Line_Geometry(l.ya, l.za, l.yb, l.zb, l.s, l.ta, l.tb, 0.001, &g);
        for (double u : {-1.0, -0.55, 0.0, 0.3, 1.0}) {
            for (double v : {-1.0, -0.4, 0.0, 0.8, 1.0}) {
                double y, z, uu, vv;
                DWQB_Geometry_Point(u, v, &g, &y, &z);
                DWQB_Geometry_Parameters(y, z, &g, &uu, &vv);
                EXPECT_NEAR(uu, u, 1e-9) << l.s << " " << u << " " << v;
                EXPECT_NEAR(vv, v, 1e-9) << l.s << " " << u << " " << v;
                const double h = 1e-6;
                double y1, z1, y2, z2, ty, tz;
                DWQB_Geometry_Point(u + h, v, &g, &y1, &z1);
                DWQB_Geometry_Point(u - h, v, &g, &y2, &z2);
                DWQB_Geometry_Tangent(u, v, &g, &ty, &tz);
                EXPECT_NEAR(ty, (y1 - y2) / (2 * h), 1e-5);
                EXPECT_NEAR(tz, (z1 - z2) / (2 * h), 1e-5);
            }
        }
    }
}

}  // namespace

}  // namespace BRACKET_TEST_FILE_ID
