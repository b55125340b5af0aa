// The part tree: exact outline integrals, the sums from leaves to parts, the visitor, principal
// axes of a value block, and the shear-walk order of the lines of a part.
#include "dwqb_test_util.h"
#include "num_constants.h"

#include <gtest/gtest.h>

#include <cmath>

namespace BRACKET_TEST_FILE_ID {

using namespace dwqb_test;

namespace {

TEST(DwqbParts, OutlineIntegralsOfARectangle) {
    // y from 1 to 3, z from 2 to 7, counter-clockwise: the integrals of 1, y, z, y^2, y z, z^2,
    // y^3, y^2 z, y z^2, z^3 are 10, 20, 45, 43.333, 90, 223.333, 100, 195, 446.667, 1192.5
    double v[DWQB_PART_VALUES] = {};
    int first = 0;
    const double p[5][2] = {{1, 2}, {3, 2}, {3, 7}, {1, 7}, {1, 2}};
    for (int i = 0; i < 4; ++i) DWQB_Add_Outline_Edge(v, &first, p[i][0], p[i][1], p[i + 1][0], p[i + 1][1]);
    const double expect[10] = {10, 20, 45, 130.0 / 3, 90, 670.0 / 3, 100, 195, 1340.0 / 3, 1192.5};
    for (int i = 0; i < 10; ++i) EXPECT_NEAR(v[i], expect[i], 1e-9) << i;
    EXPECT_EQ(v[10], 1);
    EXPECT_EQ(v[11], 3);
    EXPECT_EQ(v[12], 2);
    EXPECT_EQ(v[13], 7);
    // clockwise the same edges give the negated integrals
    double w[DWQB_PART_VALUES] = {};
    first = 0;
    for (int i = 4; i > 0; --i) DWQB_Add_Outline_Edge(w, &first, p[i][0], p[i][1], p[i - 1][0], p[i - 1][1]);
    for (int i = 0; i < 10; ++i) EXPECT_NEAR(w[i], -expect[i], 1e-9) << i;
}

TEST(DwqbParts, SumsSkipTheOutlineOfLinesOfKindOne) {
    DWQB_Part leaf1{}, leaf2{}, group{}, empty{};
    leaf1.kind = 1;
    leaf2.kind = 2;
    for (int i = 0; i < DWQB_PART_VALUES; ++i) leaf1.v[i] = 1, leaf2.v[i] = 10;
    leaf1.v[10] = -3, leaf1.v[11] = 4;    // y range of the outline
    leaf2.v[10] = -30, leaf2.v[11] = 40;  // ignored: a line of kind 1 has no outline in its part
    DWQB_Part *kids[3] = {&leaf1, nullptr, &leaf2};
    group.kind = 3;
    group.children = kids;
    group.child_count = 3;
    group.v[16] = 99;
    DWQB_Sum_Part_Values(&group);
    EXPECT_EQ(group.v[0], 1);            // outline area from the kind-1 leaf only
    EXPECT_EQ(group.v[18], 11);          // centre-line area from both
    EXPECT_EQ(group.v[45], 11);          // open torsion constant from both
    EXPECT_EQ(group.v[10], -3);
    EXPECT_EQ(group.v[11], 4);
    EXPECT_EQ(group.v[16], 0);           // the warping range waits for its pass
    empty.kind = 3;
    empty.v[0] = 5;
    DWQB_Sum_Part_Values(&empty);
    EXPECT_EQ(empty.v[0], 0);
}

int g_calls = 0;
int refuse(DWQB_Part *, void *) {
    ++g_calls;
    return 0;
}
int count_leaf(DWQB_Line *, int, void *) {
    ++g_calls;
    return 1;
}

TEST(DwqbParts, VisitorStopsOnARefusingCallback) {
    DWQB_Part leaf{}, group{};
    leaf.kind = 1;
    DWQB_Part *kids[1] = {&leaf};
    group.kind = 3;
    group.children = kids;
    group.child_count = 1;
    DWQB_Visitor v{};
    EXPECT_EQ(DWQB_Visit_Part(&group, &v), 1);
    v.before = refuse;
    v.leaf = count_leaf;
    g_calls = 0;
    EXPECT_EQ(DWQB_Visit_Part(&group, &v), 0);
    EXPECT_EQ(g_calls, 1);
    v.before = nullptr;
    v.after = refuse;
    g_calls = 0;
    EXPECT_EQ(DWQB_Visit_Part(&group, &v), 0);
    EXPECT_EQ(g_calls, 2);
    EXPECT_EQ(DWQB_Visit_Part(&leaf, &v), 0);
}

TEST(DwqbParts, PrincipalAxesOfAValueBlock) {
    // an equal-legged angle: I_y = I_z with I_yz != 0 gives alpha = +-pi/4 without a swap, and
    // the principal moments I_y -+ I_yz
    double v[DWQB_PART_VALUES] = {};
    v[18] = 4, v[19] = 4, v[20] = 4;           // A, integrals of y and z: centroid (1, 1)
    v[21] = 4 + 10, v[23] = 4 + 10, v[22] = 4 - 6;  // I_y = I_z = 10, I_yz = -6
    DWQB_Axis_Values r;
    DWQB_Compute_Axis_Values(v, &r);
    EXPECT_NEAR(std::fabs(r.alpha), kPi / 4, 1e-12);
    EXPECT_NEAR(r.i_xi + r.i_eta, 20, 1e-12);
    EXPECT_NEAR(std::fmax(r.i_xi, r.i_eta), 16, 1e-12);
    // a zero area leaves the centroid at 0 and uses the plain integrals
    double z[DWQB_PART_VALUES] = {};
    z[23] = 7;
    DWQB_Compute_Axis_Values(z, &r);
    EXPECT_EQ(r.y_c, 0);
    EXPECT_EQ(r.i_y, 7);
}

std::vector<uint32_t> entry_flags() {
    std::vector<uint32_t> f;
    const DWQB_Part *sr = DWQB_State_Data.shear_root;
    // without the run mark that the warping walk leaves on every entry it placed
    for (int i = 0; i < sr->entry_count; ++i) f.push_back(sr->entries[i].flags & ~DWQB_ENTRY_WARPING);
    return f;
}

TEST(DwqbParts, ShearWalksStartAtFreeEndsAndRunAroundCells) {
    const uint32_t S = DWQB_ENTRY_START, L = DWQB_ENTRY_LAST, AB = DWQB_ENTRY_A_TO_B, BA = DWQB_ENTRY_B_TO_A;
    // single line
    start(true);
    DWQB_Add_Node(1, 0, 0);
    DWQB_Add_Node(2, 10, 0);
    DWQB_Add_Line_Constant(1, 1, 2, 1);
    ASSERT_EQ(DWQB_Compute(), 0);
    EXPECT_EQ(entry_flags(), (std::vector<uint32_t>{S | AB | L}));
    // L of two lines, the second drawn towards the corner
    start(true);
    DWQB_Add_Node(1, 0, 10);
    DWQB_Add_Node(2, 0, 0);
    DWQB_Add_Node(3, 10, 0);
    DWQB_Add_Line_Constant(1, 1, 2, 1);
    DWQB_Add_Line_Constant(2, 3, 2, 1);
    ASSERT_EQ(DWQB_Compute(), 0);
    EXPECT_EQ(entry_flags(), (std::vector<uint32_t>{S | AB, BA | L}));
    // T of three lines: one chain from a free end to the joint; the next starts at the next free
    // end and, the joint having one line left, runs on to the third line
    start(true);
    DWQB_Add_Node(1, -10, 0);
    DWQB_Add_Node(2, 0, 0);
    DWQB_Add_Node(3, 10, 0);
    DWQB_Add_Node(4, 0, -10);
    DWQB_Add_Line_Constant(1, 1, 2, 1);
    DWQB_Add_Line_Constant(2, 2, 3, 1);
    DWQB_Add_Line_Constant(3, 2, 4, 1);
    ASSERT_EQ(DWQB_Compute(), 0);
    EXPECT_EQ(entry_flags(), (std::vector<uint32_t>{S | AB | L, S | BA, AB | L}));
    // closed box: no free end, one loop start and one chain around
    start(true);
    DWQB_Add_Node(1, 0, 0);
    DWQB_Add_Node(2, 10, 0);
    DWQB_Add_Node(3, 10, 10);
    DWQB_Add_Node(4, 0, 10);
    for (int i = 1; i <= 4; ++i) DWQB_Add_Line_Constant(i, i, i % 4 + 1, 1);
    ASSERT_EQ(DWQB_Compute(), 0);
    std::vector<uint32_t> f = entry_flags();
    ASSERT_EQ(f.size(), 4u);
    EXPECT_EQ(f[0] & 0xffff0000u, DWQB_ENTRY_START | DWQB_ENTRY_LOOP);
    EXPECT_EQ(f[1] & 0xffff0000u, 0u);
    EXPECT_EQ(f[3] & DWQB_ENTRY_LAST, DWQB_ENTRY_LAST);
    // two separate plates: two parts, the second part's entries after the first's
    start(true);
    DWQB_Add_Node(1, 0, 0);
    DWQB_Add_Node(2, 10, 0);
    DWQB_Add_Node(3, 0, 5);
    DWQB_Add_Node(4, 10, 5);
    DWQB_Add_Line_Constant(1, 1, 2, 1);
    DWQB_Add_Line_Constant(2, 3, 4, 2);
    ASSERT_EQ(DWQB_Compute(), 0);
    const DWQB_Part *root = DWQB_State_Data.root;
    ASSERT_EQ(root->child_count, 2);
    EXPECT_EQ(root->children[1]->entries, root->children[0]->entries + 1);
    EXPECT_EQ(root->children[1]->entries->line->id, 2);
    // the section's values are the sums of both parts, its extents their union
    EXPECT_DOUBLE_EQ(result(1), 30);
    EXPECT_DOUBLE_EQ(result(47), -0.5);
    EXPECT_DOUBLE_EQ(result(48), 6);
}

}  // namespace

}  // namespace BRACKET_TEST_FILE_ID
