// Outlines of the lines: the pieces of a free line, mitred and rounded joints, the tiling of
// joints without gaps or overlaps, lines that take no part in joints, and arc lines.
#include "dwqb_test_util.h"
#include "num_constants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

using namespace dwqb_test;

namespace {

double polygon_area(const std::vector<std::array<double, 2>> &p) {
    double a = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const auto &q = p[i], &r = p[(i + 1) % p.size()];
        a += q[0] * r[1] - r[0] * q[1];
    }
    return a / 2;
}

// Crossing point of the lines through p with direction d and through q with direction e.
std::array<double, 2> cross_point(std::array<double, 2> p, std::array<double, 2> d, std::array<double, 2> q,
                                  std::array<double, 2> e) {
    double den = d[0] * e[1] - d[1] * e[0];
    double s = ((q[0] - p[0]) * e[1] - (q[1] - p[1]) * e[0]) / den;
    return {p[0] + s * d[0], p[1] + s * d[1]};
}

TEST(DwqbOutline, FreeLineIsItsRectangleWithSpokesToTheNodes) {
    start(true);
    DWQB_Add_Node(1, 0, 0);
    DWQB_Add_Node(2, 10, 0);
    DWQB_Add_Line_Constant(1, 1, 2, 1);
    ASSERT_EQ(DWQB_Compute(), 0);
    const DWQB_Outline_Piece *p = DWQB_Find_Line_Outline(1);
    struct Expect {
        uint32_t flags;
        double y0, z0, y1, z1;
    } expect[10] = {
        {0x10000000, 0, 0, 0, -0.5},   {0x90000001, 0, -0.5, 0, -0.5}, {0x10000002, 0, -0.5, 10, -0.5},
        {0x90000003, 10, -0.5, 10, -0.5}, {0x10000004, 10, -0.5, 10, 0}, {0x10000005, 10, 0, 10, 0.5},
        {0x90000006, 10, 0.5, 10, 0.5}, {0x10000007, 10, 0.5, 0, 0.5},   {0x90000008, 0, 0.5, 0, 0.5},
        {0x10000009, 0, 0.5, 0, 0},
    };
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(p[i].flags, expect[i].flags);
        EXPECT_NEAR(p[i].y_start, expect[i].y0, 1e-12);
        EXPECT_NEAR(p[i].z_start, expect[i].z0, 1e-12);
        EXPECT_NEAR(p[i].y_end, expect[i].y1, 1e-12);
        EXPECT_NEAR(p[i].z_end, expect[i].z1, 1e-12);
    }
    EXPECT_DOUBLE_EQ(outline_area_sum(), 10);
}

TEST(DwqbOutline, MitredJointsTileTheSectionExactly) {
    // L-joint at an angle with two thicknesses: the exact polygon from the offset faces
    start(true);
    DWQB_Add_Node(1, 10, 0);
    DWQB_Add_Node(2, 0, 0);
    DWQB_Add_Node(3, 6, 8);
    DWQB_Add_Line_Constant(1, 1, 2, 1);  // along -y, face +1 below
    DWQB_Add_Line_Constant(2, 2, 3, 2);  // towards (0.6, 0.8), face +1 on the left
    ASSERT_EQ(DWQB_Compute(), 0);
    std::array<double, 2> d1{-1, 0}, d2{0.6, 0.8}, n2{-0.8, 0.6};
    auto outer = cross_point({10, 0.5}, d1, {-n2[0], -n2[1]}, d2);   // faces away from the angle
    auto inner = cross_point({10, -0.5}, d1, {n2[0], n2[1]}, d2);    // faces inside the angle
    double exact = polygon_area({{10, -0.5}, {10, 0.5}, outer, {6 - n2[0], 8 - n2[1]}, {6 + n2[0], 8 + n2[1]}, inner});
    EXPECT_NEAR(std::fabs(exact), outline_area_sum(), 1e-9);
    EXPECT_NEAR(result(1), outline_area_sum(), 1e-12);

    // T-joint: flange of thickness 2, web of thickness 1 below it
    start(true);
    DWQB_Add_Node(1, -10, 0);
    DWQB_Add_Node(2, 0, 0);
    DWQB_Add_Node(3, 10, 0);
    DWQB_Add_Node(4, 0, -10);
    DWQB_Add_Line_Constant(1, 1, 2, 2);
    DWQB_Add_Line_Constant(2, 2, 3, 2);
    DWQB_Add_Line_Constant(3, 2, 4, 1);
    ASSERT_EQ(DWQB_Compute(), 0);
    EXPECT_NEAR(outline_area_sum(), 20 * 2 + 9 * 1, 1e-9);
    // no line's outline reaches into another's: every outline is counter-clockwise and positive
    for (DWQB_Line *l = DWQB_State_Data.line_head; l; l = l->next) EXPECT_GT(l->leaf->v[0], 0);
}

TEST(DwqbOutline, DifferentRadiiAtAJointAreAveragedWithAMessage) {
    // the outer corner of an L, 1 thick: radius 1.5 on arriving line 3, 2.1 on leaving line 4;
    // the rounding of radius 1.8 cuts (1 - pi/4) 1.8^2 off the sharp corner of the area 20
    start(true);
    DWQB_Add_Node(1, -10, 0);
    DWQB_Add_Node(2, 0, 0);
    DWQB_Add_Node(3, 0, 10);
    DWQB_Line_Params p = params(1, 1);
    p.r_b_neg = 1.5;
    DWQB_Add_Line(3, 0, 1, 2, &p);
    p = params(1, 1);
    p.r_a_neg = 2.1;
    DWQB_Add_Line(4, 0, 2, 3, &p);
    Messages m;
    ASSERT_EQ(DWQB_Compute(), 0);
    EXPECT_EQ(m.text(), "_Line_Outline(3->4): rad_l = 1.500 != rad_r = 2.100\n");
    EXPECT_NEAR(outline_area_sum(), 20 - (1 - kPi / 4) * 1.8 * 1.8, 1e-3);  // arcs as polylines
    // each half of the rounding is an arc of at least 20 segments, meeting at the apex
    const DWQB_Outline_Piece &k1 = DWQB_Find_Line(3)->piece[3], &k2 = DWQB_Find_Line(4)->piece[1];
    EXPECT_EQ(k1.flags & 0xf0000000u, DWQB_PIECE_DONE | DWQB_PIECE_ARC);
    EXPECT_GE(k1.segments, 20);
    EXPECT_GE(k2.segments, 20);
    EXPECT_DOUBLE_EQ(k1.y_end, k2.y_start);
    EXPECT_DOUBLE_EQ(k1.z_end, k2.z_start);
    // the apex lies on the circle of radius 1.8 about the rounding centre (-1.3, 1.3)
    EXPECT_NEAR(std::hypot(k1.y_end + 1.3, k1.z_end - 1.3), 1.8, 1e-5);
}

TEST(DwqbOutline, ToeRadiusAndEndCutAtAFreeEnd) {
    // a toe radius of 0.4 at node B on both faces of a plate 10 x 2: (1 - pi/4) 0.4^2 off each corner
    start(true);
    DWQB_Add_Node(1, 0, 0);
    DWQB_Add_Node(2, 10, 0);
    DWQB_Line_Params p = params(2, 2);
    p.r_b_pos = p.r_b_neg = 0.4;
    DWQB_Add_Line(1, 0, 1, 2, &p);
    ASSERT_EQ(DWQB_Compute(), 0);
    EXPECT_NEAR(outline_area_sum(), 20 - 2 * (1 - kPi / 4) * 0.16, 1e-4);  // arcs as polylines
    // an end cut of 45 degrees at B: the faces end on the line through node B at 45 degrees,
    // which adds a triangle 1 x 1 on one face and takes one off the other
    start(true);
    DWQB_Add_Node(1, 0, 0);
    DWQB_Add_Node(2, 10, 0);
    p = params(2, 2);
    p.cut_b = kPi / 4;
    DWQB_Add_Line(1, 0, 1, 2, &p);
    ASSERT_EQ(DWQB_Compute(), 0);
    EXPECT_NEAR(outline_area_sum(), 20, 1e-9);
    const DWQB_Line *l = DWQB_Find_Line(1);
    EXPECT_NEAR(l->piece[3].y_start, 11, 1e-6);  // face -1 (z = -1) ends at y = 11
    EXPECT_NEAR(l->piece[6].y_start, 9, 1e-6);   // face +1 (z = +1) ends at y = 9
}

TEST(DwqbOutline, LineOfKindOneTakesNoPartInJoints) {
    // an L-joint with and without a line of kind 1 through its corner node
    auto l_joint = [](bool with_kind_one) {
        start(true);
        DWQB_Add_Node(1, -10, 0);
        DWQB_Add_Node(2, 0, 0);
        DWQB_Add_Node(3, 0, 10);
        DWQB_Add_Node(4, 8, -8);
        DWQB_Add_Line_Constant(1, 1, 2, 1);
        DWQB_Add_Line_Constant(2, 2, 3, 1);
        if (with_kind_one) {
            DWQB_Line_Params p = params(0.5, 0.5);
            DWQB_Add_Line(3, 1, 2, 4, &p);
        }
        EXPECT_EQ(DWQB_Compute(), 0);
        return DWQB_Find_Line(1)->leaf->v[0] + DWQB_Find_Line(2)->leaf->v[0];
    };
    double without = l_joint(false), with = l_joint(true);
    EXPECT_NEAR(with, without, 1e-12);
    // its own ends are square: its outline is its rectangle, and it adds nothing to the section
    EXPECT_NEAR(DWQB_Find_Line(3)->leaf->v[0], 0.5 * std::hypot(8, 8), 1e-9);
    EXPECT_NEAR(result(1), without, 1e-12);
}

TEST(DwqbOutline, CollinearLinesOfDifferentThicknessAreCutSquare) {
    start(true);
    DWQB_Add_Node(1, 0, 0);
    DWQB_Add_Node(2, 5, 0);
    DWQB_Add_Node(3, 12, 0);
    DWQB_Add_Line_Constant(1, 1, 2, 1);
    DWQB_Add_Line_Constant(2, 2, 3, 2);
    ASSERT_EQ(DWQB_Compute(), 0);
    EXPECT_NEAR(DWQB_Find_Line(1)->leaf->v[0], 5, 1e-9);
    EXPECT_NEAR(DWQB_Find_Line(2)->leaf->v[0], 14, 1e-9);
    const DWQB_Outline_Piece &k = DWQB_Find_Line(1)->piece[3];
    EXPECT_EQ(k.flags & 0xf0000000u, DWQB_PIECE_POINT);
    EXPECT_NEAR(k.y_start, 5, 1e-9);
}

TEST(DwqbOutline, TubeOfTwoArcs) {
    // CHS 168.3 x 8 (cm): r_m = 8.015, t = 0.8; A = 2 pi r_m t = 40.29, I = pi r_m^3 t (1 + (t/(2 r_m))^2)
    start(true);
    const double rm = (16.83 - 0.8) / 2, t = 0.8;
    DWQB_Add_Node(1, -rm, 0);
    DWQB_Add_Node(2, rm, 0);
    DWQB_Line_Params p = params(t, t, -rm);
    DWQB_Add_Line(1, 0, 1, 2, &p);
    DWQB_Add_Line(2, 0, 2, 1, &p);
    ASSERT_EQ(DWQB_Compute(), 0);
    const DWQB_Line *l = DWQB_Find_Line(1);
    EXPECT_EQ(l->piece[2].flags & 0xf0000000u, DWQB_PIECE_DONE | DWQB_PIECE_ARC);
    EXPECT_EQ(l->piece[2].segments, l->geo.segments);
    EXPECT_EQ(l->piece[2].v_start, -1);
    EXPECT_EQ(l->piece[2].v_end, -1);
    const double area = 2 * kPi * rm * t, inertia = kPi * rm * rm * rm * t * (1 + t * t / (4 * rm * rm));
    EXPECT_NEAR(result(1), area, area * 2e-3);
    EXPECT_NEAR(result(10), inertia, inertia * 3e-3);
    EXPECT_NEAR(result(11), inertia, inertia * 3e-3);
}

TEST(DwqbOutline, CutParallelToTheFaceKeepsTheSquareEndWithItsMessages) {
    // an end cut of 90 degrees would run along the faces: no crossing, the end stays square
    start(true);
    DWQB_Add_Node(1, 0, 0);
    DWQB_Add_Node(2, 10, 0);
    DWQB_Line_Params p = params(2, 2);
    p.cut_b = kPi / 2;
    DWQB_Add_Line(1, 0, 1, 2, &p);
    Messages m;
    ASSERT_EQ(DWQB_Compute(), 0);
    EXPECT_EQ(m.text(),
              "_Calc_Line_Node_Rot_Outline: Schnittpunkt nicht gefunden: Knoten 2, Rot = 1.571, Linie 1\n"
              "_Line_Node_Outline: Schnittpunkt nicht gefunden: Linie 1\n"
              "_Calc_Line_Node_Rot_Outline: Schnittpunkt nicht gefunden: Knoten 2, Rot = 1.571, Linie 1\n"
              "_Line_Node_Outline: Schnittpunkt nicht gefunden: Linie 1\n");
    EXPECT_NEAR(outline_area_sum(), 20, 1e-12);
}

TEST(DwqbOutline, BrokenNeighbourRingIsReportedAndMarksTheSectionFaulty) {
    // a neighbour link to a line that does not touch the node leaves the outline unfinished;
    // the computation then reports error 8 instead of values from a partial outline
    start(true);
    DWQB_Add_Node(1, -10, 0);
    DWQB_Add_Node(2, 0, 0);
    DWQB_Add_Node(3, 0, 10);
    DWQB_Add_Node(4, 20, 20);
    DWQB_Add_Node(5, 30, 20);
    DWQB_Add_Line_Constant(1, 1, 2, 1);
    DWQB_Add_Line_Constant(2, 2, 3, 1);
    DWQB_Add_Line_Constant(3, 4, 5, 1);
    ASSERT_EQ(DWQB_Compute(), 0);
    DWQB_Find_Line(1)->wing_b_next = DWQB_Find_Line(3);
    DWQB_State_Data.structure_fault = 0;
    Messages m;
    _Set_Line_Outlines();
    EXPECT_NE(m.text().find("Fehler in _Set_Line_Outlines: line 1\n"), std::string::npos);
    EXPECT_EQ(DWQB_State_Data.structure_fault, 1);
    EXPECT_EQ(DWQB_Find_Line(1)->piece[2].flags & DWQB_PIECE_DONE, 0u);  // its face stays open
}

}  // namespace

}  // namespace BRACKET_TEST_FILE_ID
