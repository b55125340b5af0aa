// Evaluation services of the section engine: walk codes, chords, outline points, references and
// the torsion scan.
#include "dwqb_test_util.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

using namespace dwqb_test;

TEST(DwqbEvaluate, WalkCodesOfEntries) {
    start(true);
    add_channel();
    ASSERT_EQ(DWQB_Compute(), 0);
    // the channel's one walk runs from the free end of line 1 through the web to line 3
    int dir = 0;
    int code = DWQB_Line_Walk_Code(1, &dir);
    EXPECT_EQ(std::abs(code) % 1000, 1);
    EXPECT_EQ(code / 1000 != 0, true);  // the walk starts here
    EXPECT_EQ(DWQB_Line_Walk_Code(99, &dir), 0);
    EXPECT_EQ(dir, 0);
    // third entry, walked from B to A, not a start: -3 and direction -1
    DWQB_Part *part = DWQB_State_Data.root->children[0];
    ASSERT_EQ(part->entry_count, 3);
    DWQB_Line *third = part->entries[2].line;
    part->entries[2].flags = DWQB_ENTRY_B_TO_A;
    EXPECT_EQ(DWQB_Line_Walk_Code(third->id, &dir), -3);
    EXPECT_EQ(dir, -1);
    part->entries[2].flags = DWQB_ENTRY_A_TO_B | DWQB_ENTRY_LAST;
    EXPECT_EQ(DWQB_Line_Walk_Code(third->id, &dir), 2003);
    EXPECT_EQ(dir, 1);
}

TEST(DwqbEvaluate, ChordsOfALineGeometry) {
    DWQB_Line_Geometry g;
    DWQB_Set_Line_Geometry(0, 0, 10, 0, 0, 1, 1, 1e-6, &g);
    std::vector<double> calls;
    auto collect = [](double y0, double z0, double y1, double z1, double u0, double u1, void *d) {
        auto *v = static_cast<std::vector<double> *>(d);
        v->insert(v->end(), {y0, z0, y1, z1, u0, u1});
        return 1;
    };
    EXPECT_EQ(DWQB_Walk_Geometry_Chords(&g, 1, collect, &calls), 1);
    EXPECT_EQ(calls, (std::vector<double>{0, 0, 10, 0, -1, 1}));
    calls.clear();
    DWQB_Walk_Geometry_Chords(&g, 4, collect, &calls);
    ASSERT_EQ(calls.size(), 24u);
    EXPECT_NEAR(calls[2], 2.5, 1e-12);
    EXPECT_NEAR(calls[23], 1, 0);
    EXPECT_EQ(DWQB_Walk_Geometry_Chords(nullptr, 1, collect, &calls), 0);
    EXPECT_EQ(DWQB_Walk_Geometry_Chords(&g, 1, nullptr, &calls), 0);
    // a function that stops the walk
    int n = 0;
    auto stop = [](double, double, double, double, double, double, void *d) { return ++*static_cast<int *>(d) < 2 ? 1 : 0; };
    EXPECT_EQ(DWQB_Walk_Geometry_Chords(&g, 4, stop, &n), 0);
    EXPECT_EQ(n, 2);
}

TEST(DwqbEvaluate, OutlinePointsAndReferences) {
    start(true);
    DWQB_Add_Node(1, -5, 0);
    DWQB_Add_Node(2, 5, 0);
    DWQB_Add_Line_Constant(1, 1, 2, 2);
    ASSERT_EQ(DWQB_Compute(), 0);
    const DWQB_Line *l = DWQB_Find_Line(1);
    double y, z;
    DWQB_Outline_Point_At(l, 0.5, 0, &y, &z);
    EXPECT_NEAR(y, 2.5, 1e-9);
    EXPECT_NEAR(z, 0, 1e-9);
    // face -1 lies to the right of the line from A to B: below it
    DWQB_Outline_Point_At(l, 0.5, -1, &y, &z);
    EXPECT_NEAR(y, 2.5, 1e-9);
    EXPECT_NEAR(z, -1, 1e-9);
    DWQB_Outline_Point_At(l, -1, 1, &y, &z);
    EXPECT_NEAR(y, -5, 1e-9);
    EXPECT_NEAR(z, 1, 1e-9);
    DWQB_Outline_Point_At(nullptr, 0.5, 1, &y, &z);
    EXPECT_EQ(y, 0);
    EXPECT_EQ(z, 0);
    // references: kind 0 as given, 1 from the centroid, 2 from the shear centre, others refused
    EXPECT_EQ(DWQB_Point_From_Reference(1, 1, 2, &y, &z), 1);
    EXPECT_NEAR(y, 1, 1e-12);
    EXPECT_NEAR(z, 2, 1e-12);
    EXPECT_EQ(DWQB_Point_From_Reference(3, 1, 2, &y, &z), 0);
    double a = 0;
    EXPECT_EQ(DWQB_Angle_From_Reference(1, 0.25, &a), 1);
    EXPECT_NEAR(a, 0.25, 1e-12);
    EXPECT_EQ(DWQB_Angle_From_Reference(2, 0.25, &a), 0);
    DWQB_Geometry_Axis_Point(&l->geo, &z, &y, 1);
    EXPECT_NEAR(y, 5, 1e-12);
    DWQB_Geometry_Axis_Point(nullptr, &z, &y, 1);
    EXPECT_EQ(y, 0);
}

TEST(DwqbEvaluate, TorsionScanRangesIncludeZero) {
    start(true);
    add_ipe300();
    ASSERT_EQ(DWQB_Compute(), 0);
    double lo[5], hi[5];
    DWQB_Torsion_Scan(2, 0, 0, 11, 0, lo, hi);
    // the warping shear flow changes sign along the flanges of an I
    EXPECT_LT(lo[3], 0);
    EXPECT_GT(hi[3], 0);
    EXPECT_EQ(lo[0], 0);
    EXPECT_GT(hi[4], 0);
    // completing a request with a null line clamps the ranges to include 0
    DWQB_Torsion_Extremes_Request q{};
    q.initialised = 1;
    q.least[4] = 2, q.greatest[4] = 3;
    DWQB_Line_Torsion_Extremes(nullptr, 0, &q);
    EXPECT_EQ(q.least[4], 0);
    EXPECT_EQ(q.greatest[4], 3);
}

}  // namespace BRACKET_TEST_FILE_ID
