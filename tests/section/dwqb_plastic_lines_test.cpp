// Plastic line records: sub-arcs of arc lines, shares of the unit shear forces that add up to one
// unit force (corrected in proportion to the areas where they do not), the moments of the shear
// flows about the shear centre, the sort by id, and the reuse and release of the blocks.
#include "dwqb_plastic_lines.h"

#include "dwqb_test_util.h"
#include "num_constants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

using namespace dwqb_test;

namespace {

// One arc from (0, 0) to (10, 0) of the given half opening angle, 0.5 thick.
void arc(double half_angle) {
    start(true);
    DWQB_Add_Node(1, 0, 0);
    DWQB_Add_Node(2, 10, 0);
    DWQB_Line_Params p = params(0.5, 0.5, 5 * std::tan(half_angle / 2));
    DWQB_Add_Line(1, 0, 1, 2, &p);
}

// A channel whose web is an arc bulging away from the flanges, so that one line has sub-arcs.
void channel_with_arc_web() {
    start(true);
    DWQB_Add_Node(1, 7.5, -10);
    DWQB_Add_Node(2, 0, -10);
    DWQB_Add_Node(3, 0, 10);
    DWQB_Add_Node(4, 7.5, 10);
    DWQB_Add_Line_Constant(1, 1, 2, 1.0);
    DWQB_Line_Params p = params(0.6, 0.6, -10 * std::tan(kPi / 8));
    DWQB_Add_Line(2, 0, 2, 3, &p);
    DWQB_Add_Line_Constant(3, 3, 4, 1.0);
}

// Frees the block when the test ends.
struct Lines {
    DWQB_Plastic_Lines *b = nullptr;
    ~Lines() { DWQB_Free_Plastic_Lines(b); }
};

}  // namespace

TEST(PlasticLines, ArcLinesAreSplitIntoSubArcsByTheirOpeningAngle) {
    struct Case {
        double half_angle;
        int subs;
    } cases[] = {
        {kPi / 4, 4},  // floor(4.5)
        {kPi / 2, 8},
        {0.05, 0},      // one sub-arc only: none
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.half_angle);
        arc(c.half_angle);
        ASSERT_EQ(DWQB_Compute(), 0);
        Lines l;
        ASSERT_EQ(DWQB_Build_Plastic_Lines(&l.b, 0), 1);
        ASSERT_EQ(l.b->count, 1);
        const DWQB_Plastic_Line &r = l.b->records[0];
        if (c.subs == 0) {
            EXPECT_EQ(r.subs, nullptr);
            continue;
        }
        ASSERT_NE(r.subs, nullptr);
        ASSERT_EQ(r.subs->count, c.subs);
        // the sub-arcs share out the line: areas, lengths and shares add up, the centroids
        // weighted by area give the line's, the directions turn along the arc
        double a = 0, len = 0, vy = 0, y = 0, z = 0;
        for (int k = 0; k < c.subs; ++k) {
            const DWQB_Plastic_Line &s = r.subs->records[k];
            EXPECT_EQ(s.id, 1);
            EXPECT_EQ(s.subs, nullptr);
            a += s.area, len += s.length, vy += s.share_vy_y;
            y += s.area * s.y, z += s.area * s.z;
            EXPECT_NEAR(s.inv_area_1 * s.area, 1, 1e-12);
            if (k > 0) {
                EXPECT_NEAR(std::fabs(s.direction - r.subs->records[k - 1].direction), 2 * c.half_angle / c.subs, 1e-9);
            }
        }
        EXPECT_NEAR(a, r.area, 1e-12 * r.area);
        EXPECT_NEAR(len, r.length, 1e-12 * r.length);
        EXPECT_NEAR(vy, r.share_vy_y, 1e-12);
        // (the sub-arcs on the centre line, the line's centroid of its outline)
        EXPECT_NEAR(y / a, r.y, 5e-3);
        EXPECT_NEAR(z / a, r.z, 5e-3);
        // the sums are taken over the sub-arcs and come to the unit force all the same
        EXPECT_NEAR(l.b->sum[0], 1, 1e-5);
        EXPECT_NEAR(l.b->sum[5], 1, 1e-5);
    }
}

// Straight lines carry their shares along themselves, so the moments about the shear centre
// vanish but for the lines' centroids lying on their outlines rather than on their axes.
TEST(PlasticLines, SharesOfTheUnitShearForcesAndTheirMomentsAboutTheShearCentre) {
    for (void (*make)() : {+[] { start(true), add_ipe300(); }, +[] { start(true), add_channel(); }}) {
        make();
        ASSERT_EQ(DWQB_Compute(), 0);
        Lines l;
        ASSERT_EQ(DWQB_Build_Plastic_Lines(&l.b, 0), 1);
        int lines = 0;
        for (DWQB_Line *x = DWQB_State_Data.line_head; x; x = x->next) ++lines;
        EXPECT_EQ(l.b->count, lines);
        const double *s = l.b->sum;
        EXPECT_NEAR(s[0], 1, 1e-5);
        EXPECT_NEAR(s[1], 0, 1e-5);
        EXPECT_NEAR(s[4], 0, 1e-5);
        EXPECT_NEAR(s[5], 1, 1e-5);
        // a unit shear force through the shear centre twists nothing
        EXPECT_NEAR(s[8], 0, 1e-2);
        EXPECT_NEAR(s[9], 0, 1e-2);
        // an open section: the torsion constant shares make up the whole
        EXPECT_NEAR(s[15], 1, 1e-9);
        EXPECT_EQ(l.b->cell_count, 0);
        EXPECT_EQ(l.b->y_ref, DWQB_State_Data.shear_centre->v[0]);
        EXPECT_EQ(l.b->z_ref, DWQB_State_Data.shear_centre->v[1]);
    }
    // the channel's flanges keep the mean warping ordinates of opposite sign about the shear centre
    start(true);
    add_channel();
    ASSERT_EQ(DWQB_Compute(), 0);
    Lines l;
    ASSERT_EQ(DWQB_Build_Plastic_Lines(&l.b, 0), 1);
    ASSERT_EQ(DWQB_Sort_Plastic_Lines(l.b), 3);
    EXPECT_NEAR(l.b->records[0].warping, -l.b->records[2].warping, 1e-9);
    EXPECT_NE(l.b->records[0].warping, 0);
    EXPECT_NEAR(l.b->records[1].warping, 0, 1e-9);
}

TEST(PlasticLines, SharesThatDoNotAddUpAreCorrectedInProportionToTheAreas) {
    start(true);
    add_ipe300();
    ASSERT_EQ(DWQB_Compute(), 0);
    Lines l;
    ASSERT_EQ(DWQB_Build_Plastic_Lines(&l.b, 0), 1);
    // shares that already add up are the leaves' own values
    for (int i = 0; i < l.b->count; ++i) {
        const DWQB_Plastic_Line &r = l.b->records[i];
        const DWQB_Part *leaf = DWQB_Find_Line(r.id)->leaf;
        EXPECT_EQ(r.share_vy_y, leaf->v[35]);
        EXPECT_EQ(r.share_vz_z, leaf->v[38]);
    }

    // the web's leaf takes 0.2 too much of V_y and 0.1 of V_z sideways
    DWQB_Part *web = DWQB_Find_Line(5)->leaf;
    web->v[35] += 0.2;
    web->v[36] += 0.1;
    ASSERT_EQ(DWQB_Build_Plastic_Lines(&l.b, 0), 1);
    EXPECT_NEAR(l.b->sum[0], 1, 1e-12);
    EXPECT_NEAR(l.b->sum[1], 0, 1e-12);
    EXPECT_NEAR(l.b->sum[4], 0, 1e-12);
    EXPECT_NEAR(l.b->sum[5], 1, 1e-12);
    double area = 0;
    for (int i = 0; i < l.b->count; ++i) area += l.b->records[i].area;
    for (int i = 0; i < l.b->count; ++i) {
        const DWQB_Plastic_Line &r = l.b->records[i];
        const DWQB_Part *leaf = DWQB_Find_Line(r.id)->leaf;
        EXPECT_NEAR(r.share_vy_y - leaf->v[35], -0.2 * r.area / area, 1e-12) << r.id;
        EXPECT_NEAR(r.share_vz_y - leaf->v[36], -0.1 * r.area / area, 1e-12) << r.id;
        EXPECT_NEAR(r.share_vz_z - leaf->v[38], 0, 1e-12) << r.id;
    }
}

TEST(PlasticLines, BlocksAreSortedReusedAndReleased) {
    Lines l;
    EXPECT_EQ(DWQB_Build_Plastic_Lines(nullptr, 0), 0);
    // a section without lines: no records, result 1
    start(true);
    ASSERT_EQ(DWQB_Build_Plastic_Lines(&l.b, 0), 1);
    ASSERT_NE(l.b, nullptr);
    EXPECT_EQ(l.b->count, 0);
    EXPECT_EQ(DWQB_Sort_Plastic_Lines(l.b), 0);
    EXPECT_EQ(DWQB_Sort_Plastic_Lines(nullptr), 0);

    channel_with_arc_web();
    ASSERT_EQ(DWQB_Compute(), 0);
    ASSERT_EQ(DWQB_Build_Plastic_Lines(&l.b, 8), 1);
    DWQB_Plastic_Lines *first = l.b;
    EXPECT_EQ(l.b->capacity, 8);
    // built again into the same block: the sub-records of the first build are given back
    ASSERT_EQ(DWQB_Build_Plastic_Lines(&l.b, 0), 1);
    EXPECT_EQ(l.b, first);
    EXPECT_EQ(l.b->count, 3);
    // a larger minimum needs a new block
    ASSERT_EQ(DWQB_Build_Plastic_Lines(&l.b, 20), 1);
    EXPECT_EQ(l.b->capacity, 20);

    // the records reversed come back in the order of their ids
    std::swap(l.b->records[0], l.b->records[2]);
    EXPECT_EQ(DWQB_Sort_Plastic_Lines(l.b), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(l.b->records[i].id, i + 1);
    ASSERT_NE(l.b->records[1].subs, nullptr);

    // a record filled again gives back its sub-arcs first
    DWQB_Plastic_Line again = l.b->records[1];
    l.b->records[1].subs = nullptr;
    ASSERT_EQ(DWQB_Plastic_Line_Of(DWQB_Find_Line(2), &again), 1);
    EXPECT_NE(again.subs, nullptr);
    DWQB_Free_Plastic_Line(&again);
    EXPECT_EQ(again.subs, nullptr);
    EXPECT_EQ(DWQB_Plastic_Line_Of(nullptr, &again), 0);
}

}  // namespace BRACKET_TEST_FILE_ID
