// Intersection of two wall faces with the hybrid solver: the stop on the residual threshold, the
// exact corner of two straight walls, and the failure of parallel faces.
#include "dwqb_test_util.h"

#include <gtest/gtest.h>

#include <cmath>

namespace BRACKET_TEST_FILE_ID {

namespace {

void set_faces(const DWQB_Line_Geometry *g1, double v1, const DWQB_Line_Geometry *g2, double v2) {
    DWQB_Intersection.g1 = g1;
    DWQB_Intersection.g2 = g2;
    DWQB_Intersection.v1 = v1;
    DWQB_Intersection.v2 = v2;
    DWQB_Intersection.threshold = 1e-10;
}

TEST(DwqbIntersect, StartOnTheSolutionSucceedsAtOnce) {
    // faces z = 0.5 of a horizontal wall and y = 0.5 of a vertical one meet at (0.5, 0.5), which is
    // u1 = 0.05 on the first (half chord 10) and u2 = -0.95 on the second
    DWQB_Line_Geometry g1, g2;
    DWQB_Set_Line_Geometry(-10, 0, 10, 0, 0, 1, 1, 0.001, &g1);
    DWQB_Set_Line_Geometry(0, 0, 0, 20, 0, 1, 1, 0.001, &g2);
    set_faces(&g1, 1, &g2, -1);
    double u1 = 9, u2 = 9;
    EXPECT_EQ(DWQB_Intersect(&u1, &u2, 0.05, -0.95), 1);
    EXPECT_DOUBLE_EQ(u1, 0.05);
    EXPECT_DOUBLE_EQ(u2, -0.95);
}

TEST(DwqbIntersect, StraightWallsGiveTheExactCornerFromAnyStart) {
    // The solver stops on the residual as soon as a trial point meets it; its own iterate is then
    // the point before, so only the recorded trial point is the corner.
    DWQB_Line_Geometry g1, g2;
    DWQB_Set_Line_Geometry(-10, 0, 10, 0, 0, 1, 1, 0.001, &g1);
    DWQB_Set_Line_Geometry(0, 0, 0, 20, 0, 1, 1, 0.001, &g2);
    set_faces(&g1, 1, &g2, -1);
    for (double s1 : {1.0, -0.7, 0.3}) {
        for (double s2 : {-1.0, 0.5}) {
            double u1, u2;
            ASSERT_EQ(DWQB_Intersect(&u1, &u2, s1, s2), 1);
            double y1, z1, y2, z2;
            DWQB_Geometry_Point(u1, 1, &g1, &y1, &z1);
            DWQB_Geometry_Point(u2, -1, &g2, &y2, &z2);
            EXPECT_NEAR(y1, 0.5, 1e-9);
            EXPECT_NEAR(z1, 0.5, 1e-9);
            EXPECT_NEAR(y2, 0.5, 1e-9);
            EXPECT_NEAR(z2, 0.5, 1e-9);
        }
    }
}

TEST(DwqbIntersect, ArcMeetsStraightFace) {
    // the outer face of a half circle of radius 5 (t = 1, face radius 5.5) and the line z = 2
    DWQB_Line_Geometry arc, line;
    DWQB_Set_Line_Geometry(-5, 0, 5, 0, 5, 1, 1, 0.001, &arc);
    DWQB_Set_Line_Geometry(-10, 2, 10, 2, 0, 0, 0, 0.001, &line);
    set_faces(&arc, 1, &line, 0);
    double u1, u2;
    ASSERT_EQ(DWQB_Intersect(&u1, &u2, -0.8, 0.5), 1);
    double y, z;
    DWQB_Geometry_Point(u1, 1, &arc, &y, &z);
    // the residual threshold 1e-10 cm^2 bounds the distance to 1e-5 cm
    EXPECT_NEAR(z, 2, 1e-5);
    EXPECT_NEAR(std::fabs(y), std::sqrt(5.5 * 5.5 - 4), 1e-5);
}

TEST(DwqbIntersect, ParallelFacesFail) {
    DWQB_Line_Geometry g1, g2;
    DWQB_Set_Line_Geometry(0, 0, 10, 0, 0, 1, 1, 0.001, &g1);
    DWQB_Set_Line_Geometry(0, 3, 10, 3, 0, 1, 1, 0.001, &g2);
    set_faces(&g1, 1, &g2, -1);
    double u1, u2;
    EXPECT_EQ(DWQB_Intersect(&u1, &u2, 0, 0), 0);
}

}  // namespace

}  // namespace BRACKET_TEST_FILE_ID
