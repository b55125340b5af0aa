// Triangulation of the outlines: slice counts of straight and arc plates, subdivision, lines of
// kind 1, the mode guard, the placement of the nodes and the stresses evaluated over them.
#include "dwqb_test_util.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace BRACKET_TEST_FILE_ID {

using namespace dwqb_test;

namespace {

// A free plate along y from 0 to 10, 1 cm thick (no roundings).
void plate() {
    start(true);
    DWQB_Add_Node(1, 0, 0);
    DWQB_Add_Node(2, 10, 0);
    DWQB_Add_Line_Constant(1, 1, 2, 1);
    ASSERT_EQ(DWQB_Compute(), 0);
}

// A half ring of radius 5, 0.5 thick, whose two face pieces are arcs of the given segments.
void half_ring(int segments) {
    start(true);
    DWQB_Add_Node(1, -5, 0);
    DWQB_Add_Node(2, 5, 0);
    DWQB_Line_Params p = params(0.5, 0.5, -5);
    DWQB_Add_Line(1, 0, 1, 2, &p);
    ASSERT_EQ(DWQB_Compute(), 0);
    DWQB_Line *l = DWQB_Find_Line(1);
    ASSERT_TRUE(l->piece[2].flags & DWQB_PIECE_ARC);
    l->piece[2].segments = l->piece[7].segments = segments;
}

struct Tri {
    DWQB_Triangulation *t;
    explicit Tri(const DWQB_Tri_Options *o = nullptr) : t(DWQB_Triangulate_Outline(1, 0, 0, 1, 0, 2, 0, 0, o)) {}
    ~Tri() { DWQB_Free_Triangulation(t); }
};

DWQB_Tri_Options options(int refinement, int flags = 0) { return DWQB_Tri_Options{10, 20, 1, 10, refinement, flags}; }

double triangle_area(const DWQB_Triangulation *t) {
    double area = 0;
    for (int i = 0; i < t->triangle_count; ++i) {
        const int *k = t->triangles[i].node;
        const DWQB_Tri_Node &a = t->nodes[k[0]], &b = t->nodes[k[1]], &c = t->nodes[k[2]];
        area += std::fabs((b.y - a.y) * (c.z - a.z) - (c.y - a.y) * (b.z - a.z)) / 2;
    }
    return area;
}

}  // namespace

TEST(DwqbTriangulation, StraightPlateIsTenSlicesWithNodesOnItsOutlineOrCentreLine) {
    plate();
    Tri tri;
    ASSERT_NE(tri.t, nullptr);
    // the end pieces with roundings are point pieces: only the middle strip, four triangles a slice
    EXPECT_EQ(tri.t->triangle_count, 40);
    std::set<double> stations;
    for (int i = 0; i < tri.t->node_count; ++i) {
        const DWQB_Tri_Node &n = tri.t->nodes[i];
        EXPECT_EQ(n.index, i);
        EXPECT_EQ(n.line_id, 1);
        EXPECT_EQ(n.line_position, 0);
        bool on_face = std::fabs(std::fabs(n.z) - 0.5) < 1e-9, on_centre = std::fabs(n.z) < 1e-9;
        bool on_end = (std::fabs(n.y) < 1e-9 || std::fabs(n.y - 10) < 1e-9) && std::fabs(n.z) <= 0.5 + 1e-9;
        EXPECT_TRUE(on_face || on_centre || on_end) << n.y << " " << n.z;
        EXPECT_GE(n.y, -1e-9);
        EXPECT_LE(n.y, 10 + 1e-9);
        stations.insert(std::round(n.y * 1e6) / 1e6);
    }
    EXPECT_EQ(stations.size(), 11u);  // ten slices of 1 cm
    for (int i = 0; i < tri.t->triangle_count; ++i) {
        const DWQB_Tri_Triangle &tr = tri.t->triangles[i];
        EXPECT_EQ(tr.index, i);
        for (int k : tr.node) {
            EXPECT_GE(k, 0);
            EXPECT_LT(k, tri.t->node_count);
        }
    }
    // the triangles cover the plate once: their areas add up to 10 x 1
    EXPECT_NEAR(triangle_area(tri.t), 10, 1e-9);
}

TEST(DwqbTriangulation, RolledSectionWithRootRadiiIsCoveredWithEndStrips) {
    start(true);
    add_ipe300();
    ASSERT_EQ(DWQB_Compute(), 0);
    Tri tri;
    ASSERT_NE(tri.t, nullptr);
    // the web has fillet strips at both ends; the mesh covers the section's area
    EXPECT_GT(tri.t->triangle_count, 7 * 40);
    EXPECT_NEAR(triangle_area(tri.t), result(1), result(1) * 5e-3);
}

TEST(DwqbTriangulation, SubdivisionMakesNewNodesForEveryTriangle) {
    plate();
    Tri base;
    ASSERT_NE(base.t, nullptr);
    struct Case {
        int refinement, triangles, extra_nodes;
    } cases[] = {{0, 40, 0}, {2, 160, 240}, {3, 360, 400}, {4, 160, 240}};
    for (const Case &c : cases) {
        DWQB_Tri_Options o = options(c.refinement);
        Tri tri(&o);
        ASSERT_NE(tri.t, nullptr);
        EXPECT_EQ(tri.t->triangle_count, c.triangles) << c.refinement;
        EXPECT_EQ(tri.t->node_count - base.t->node_count, c.extra_nodes) << c.refinement;
    }
}

TEST(DwqbTriangulation, ArcSlicesFollowTheSegmentsWithinTheirBounds) {
    struct Case {
        int segments, slices;
    } cases[] = {{4, 10}, {16, 16}, {30, 20}};
    for (const Case &c : cases) {
        half_ring(c.segments);
        Tri tri;
        ASSERT_NE(tri.t, nullptr);
        EXPECT_EQ(tri.t->triangle_count, 4 * c.slices) << c.segments;
        for (int i = 0; i < tri.t->node_count; ++i) {
            double r = std::hypot(tri.t->nodes[i].y, tri.t->nodes[i].z);
            EXPECT_GE(r, 4.75 - 1e-6);
            EXPECT_LE(r, 5.25 + 1e-6);
        }
    }
}

TEST(DwqbTriangulation, NothingInCentreLineModeOrForLinesOfKindOne) {
    // an angle, and in part mode a line of kind 1 across it
    for (bool part_mode : {false, true}) {
        start(part_mode);
        DWQB_Add_Node(1, 0, 0);
        DWQB_Add_Node(2, 10, 0);
        DWQB_Add_Node(3, 10, 8);
        DWQB_Add_Line_Constant(1, 1, 2, 1);
        DWQB_Line_Params p = params(0.5, 0.5);
        DWQB_Add_Line(2, part_mode ? 1 : 0, 2, 3, &p);
        ASSERT_EQ(DWQB_Compute(), 0);
        if (!part_mode) {
            EXPECT_EQ(Tri().t, nullptr);
        }
    }
    auto carries = [](const DWQB_Triangulation *t, int id) {
        int n = 0;
        for (int i = 0; i < t->node_count; ++i) n += DWQB_Tri_Node_Has_Line(&t->nodes[i], id);
        for (int i = 0; i < t->triangle_count; ++i) n += t->triangles[i].line_id == id;
        return n;
    };
    Tri plain;
    ASSERT_NE(plain.t, nullptr);
    EXPECT_EQ(carries(plain.t, 2), 0);
    EXPECT_GT(carries(plain.t, 1), 0);
    DWQB_Tri_Options o = options(1, 0x1);
    Tri all(&o);
    ASSERT_NE(all.t, nullptr);
    EXPECT_GT(carries(all.t, 2), 0);
}

TEST(DwqbTriangulation, StressesOverTheNodes) {
    plate();
    Tri tri;
    ASSERT_NE(tri.t, nullptr);
    // N = 10 kN over A = 10 cm2: 1 kN/cm2 everywhere; M_y adds a linear part over the thickness
    DWQB_Internal_Forces f{};
    f.n = 10;
    double lo[3], hi[3];
    ASSERT_EQ(Calc_DWQB_OUTLINE_TRIANGULATION_NODE_Stresses(tri.t, &f, lo, hi), 1);
    EXPECT_NEAR(lo[0], 1, 1e-9);
    EXPECT_NEAR(hi[0], 1, 1e-9);
    EXPECT_NEAR(hi[2], 1, 1e-9);
    f.m_z = 0;
    f.m_y = 5;  // I_y = 10/12, z = +-0.5: +-3 kN/cm2 added
    ASSERT_EQ(DWQB_Tri_Stresses_By_Line(tri.t, 1, &f, lo, hi), 1);
    EXPECT_NEAR(hi[0] - lo[0], 6, 1e-6);
    ASSERT_EQ(DWQB_Tri_Stresses_By_Position(tri.t, 0, &f, lo, hi), 1);
    EXPECT_NEAR(hi[0] - lo[0], 6, 1e-6);
    // no node of the key, or nothing to evaluate
    ASSERT_EQ(DWQB_Tri_Stresses_By_Line(tri.t, 7, &f, lo, hi), 1);
    EXPECT_EQ(lo[0], 0);
    EXPECT_EQ(hi[2], 0);
    EXPECT_EQ(Calc_DWQB_OUTLINE_TRIANGULATION_NODE_Stresses(nullptr, &f, lo, hi), 0);
    EXPECT_EQ(DWQB_Tri_Node_Stresses(&tri.t->nodes[0], nullptr, lo), 0);
    EXPECT_EQ(DWQB_Tri_Node_Has_Index(&tri.t->nodes[3], 3), 1);
    EXPECT_EQ(DWQB_Tri_Node_Has_Index(&tri.t->nodes[3], 4), 0);
}

}  // namespace BRACKET_TEST_FILE_ID
