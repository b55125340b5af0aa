// The general model of the engine's section: polygons in m with a curve "DWQB" per line, the law
// key of the caller's slot, the mode guard, lines of kind 1, the release on clear, and the warping
// hand-over (initial planes free of resultant, with the energy of the warping ordinate).
#include "section_general_model.h"

#include "../section/dwqb_test_util.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace BRACKET_TEST_FILE_ID {

using namespace dwqb_test;

namespace {

// The third value is the limit, where 0 counts as 150, and the fifth arrives in the model as the
// factor of its reference setting.
const double kLaw[5] = {23.5, 21000, 150, 0.0001, 0};

// A plate 10 long and 1 thick in cm, so the model in m must show y from 0 to 0.1 and z within
// 0.005 either side of the axis.
void plate(bool part_mode) {
    start(part_mode);
    DWQB_Add_Node(1, 0, 0);
    DWQB_Add_Node(2, 10, 0);
    DWQB_Add_Line_Constant(1, 1, 2, 1);
}

void i_section() {
    start(true);
    add_ipe300();
}

void with_channel() {
    start(true);
    add_channel();
}

// Signed area of a group's polygon (m2) and whether its edges form one closed ring.
double polygon_area(const XMasque_Group *g, bool *closed) {
    // With no edges the loop is skipped, so the area is 0 and closed stays false.
    int n = XMasque_Polygon_Count(g);
    double a = 0;
    *closed = n > 2;
    for (int i = 0; i < n; ++i) {
        // The modulo pairs the last edge with the first, so the ring is also tested where it wraps
        // round.
        const XMasque_Edge *e = XMasque_Polygon_Edge_At(g, i), *next = XMasque_Polygon_Edge_At(g, (i + 1) % n);
        // Compares node pointers, not coordinates: two separate nodes at the same place count as a
        // gap.
        if (e->end != next->start) *closed = false;
        // Shoelace formula, one cross product per edge. The sign follows the direction of travel,
        // which is why the caller takes the absolute value.
        a += (e->start->y * e->end->z - e->end->y * e->start->z) / 2;
    }
    return a;
}

}  // namespace

TEST(SectionGeneralModel, OneLineIsOneClosedPolygonInMetresWithACurveDWQB) {
    plate(true);
    ASSERT_EQ(DWQB_Compute(), 0);
    XMasque_Model *m = DWQB_Get_General_Model(kLaw);
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(XMasque_Group_Count(m), 1);
    XMasque_Group *g = DWQB_Find_Model_Group(m, 1);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->kind, 1);
    ASSERT_NE(g->curve, nullptr);
    EXPECT_STREQ(g->curve->name, "DWQB");
    bool closed = false;
    // 10 cm x 1 cm = 10 cm2 = 10e-4 m2.
    EXPECT_NEAR(std::fabs(polygon_area(g, &closed)), 10e-4, 1e-12);
    EXPECT_TRUE(closed);
    for (int i = 0; i < XMasque_Polygon_Count(g); ++i) {
        const XMasque_Node *n = XMasque_Polygon_Edge_At(g, i)->start;
        EXPECT_LE(std::fabs(n->z), 0.005 + 1e-12);
        EXPECT_GE(n->y, -1e-12);
        EXPECT_LE(n->y, 0.1 + 1e-12);
    }
    // a plate has no warping: the initial plane is zero
    EXPECT_EQ(g->plane.e0, 0);
    EXPECT_EQ(g->plane.ky, 0);
    EXPECT_EQ(g->plane.kz, 0);
    EXPECT_EQ(DWQB_Cached_General_Model(), m);
    EXPECT_EQ(DWQB_Find_Model_Group(nullptr, 1), nullptr);
}

TEST(SectionGeneralModel, TheLawKeyDecidesWhetherTheModelIsRebuilt) {
    plate(true);
    ASSERT_EQ(DWQB_Compute(), 0);
    XMasque_Model *m = DWQB_Get_General_Model(kLaw);
    ASSERT_NE(m, nullptr);
    // a mark on the model shows whether the next request returns it or builds anew
    XMasque_Reference_Setting mark{0, 777};
    // The pointer alone would not prove reuse, since a rebuilt model could be allocated at the
    // same address; a factor of 777 can't come from the key.
    XMasque_Set_Reference(m, &mark);
    double near[5];
    // All five values shifted by 1e-9 still count as the same key, while 1e-7 on a single value
    // below forces a rebuild, so the tolerance lies between the two.
    for (int i = 0; i < 5; ++i) near[i] = kLaw[i] + 1e-9;
    XMasque_Reference_Setting ref{};
    ASSERT_EQ(DWQB_Get_General_Model(near), m);
    XMasque_Get_Reference(m, &ref);
    EXPECT_EQ(ref.factor, 777);
    double other[5];
    std::memcpy(other, kLaw, sizeof other);
    other[4] += 1e-7;
    XMasque_Model *rebuilt = DWQB_Get_General_Model(other);
    ASSERT_NE(rebuilt, nullptr);
    XMasque_Get_Reference(rebuilt, &ref);
    // The new model takes its factor from the key, here 0 + 1e-7, and the mark 777 is gone.
    EXPECT_EQ(ref.factor, other[4]);
    EXPECT_EQ(ref.option & 0x1, 1);
    // a limit of 0 is the limit 150
    double zero_limit[5] = {23.5, 21000, 0, 0.0001, 0}, limit_150[5] = {23.5, 21000, 150, 0.0001, 0};
    // The law is copied by value because the next request has another key and may replace the
    // model that owns the curve.
    XMasque_Law with_zero = DWQB_Find_Model_Group(DWQB_Get_General_Model(zero_limit), 1)->curve->law;
    XMasque_Law with_150 = DWQB_Find_Model_Group(DWQB_Get_General_Model(limit_150), 1)->curve->law;
    EXPECT_EQ(std::memcmp(&with_zero, &with_150, sizeof with_zero), 0);
}

TEST(SectionGeneralModel, NothingInCentreLineModeAndClearReleasesBothSlots) {
    plate(false);
    DWQB_Compute();
    EXPECT_EQ(DWQB_Get_General_Model(kLaw), nullptr);
    EXPECT_EQ(DWQB_Cached_General_Model(), nullptr);
    EXPECT_EQ(DWQB_Model_Slots[1].model, nullptr);

    plate(true);
    ASSERT_EQ(DWQB_Compute(), 0);
    // Fills slot 0, while the request with a key fills slot 1, so the clear has a model to release
    // in both.
    ASSERT_EQ(DWQB_Build_General_Model(nullptr), 1);
    ASSERT_NE(DWQB_Get_General_Model(kLaw), nullptr);
    ASSERT_NE(DWQB_Model_Slots[0].model, nullptr);
    DWQB_Clear();
    EXPECT_EQ(DWQB_Model_Slots[0].model, nullptr);
    EXPECT_EQ(DWQB_Model_Slots[1].model, nullptr);
    EXPECT_EQ(DWQB_Model_Slots[0].failed, 0);
    // an empty section fails its build and the slot stays failed for the same key
    EXPECT_EQ(DWQB_Get_General_Model(kLaw), nullptr);
    EXPECT_EQ(DWQB_Model_Slots[1].failed, 1);
    EXPECT_EQ(DWQB_Cached_General_Model(), nullptr);
    DWQB_Reset();
    EXPECT_EQ(DWQB_Model_Slots[1].failed, 0);
}

TEST(SectionGeneralModel, LineOfKindOneHasAGroupButNoPolygon) {
    start(true);
    DWQB_Add_Node(1, 0, 0);
    DWQB_Add_Node(2, 10, 0);
    DWQB_Add_Node(3, 10, 8);
    DWQB_Add_Line_Constant(1, 1, 2, 1);
    DWQB_Line_Params p = params(0.5, 0.5);
    DWQB_Add_Line(2, 1, 2, 3, &p);
    ASSERT_EQ(DWQB_Compute(), 0);
    XMasque_Model *m = DWQB_Get_General_Model(kLaw);
    ASSERT_NE(m, nullptr);
    XMasque_Group *g = DWQB_Find_Model_Group(m, 2);
    ASSERT_NE(g, nullptr);
    ASSERT_NE(g->curve, nullptr);
    // Code that walks the groups must therefore cope with a group that has a curve but no edges.
    EXPECT_EQ(XMasque_Polygon_Count(g), 0);
    EXPECT_GT(XMasque_Polygon_Count(DWQB_Find_Model_Group(m, 1)), 3);
}

TEST(SectionGeneralModel, HandedOverPlanesHaveNoResultantAndTheWarpingEnergy) {
    for (void (*make)() : {i_section, with_channel}) {
        make();
        ASSERT_EQ(DWQB_Compute(), 0);
        XMasque_Model *m = DWQB_Get_General_Model(kLaw);
        ASSERT_NE(m, nullptr);
        // Summed over all lines, because the resultant has to vanish for the whole section and not
        // for each line.
        double s[3] = {0, 0, 0}, energy = 0;
        for (DWQB_Line *l = DWQB_State_Data.line_head; l; l = l->next) {
            const XMasque_Group *g = DWQB_Find_Model_Group(m, l->id);
            ASSERT_NE(g, nullptr);
            // As used below, value 1 is the area, 2 and 3 are the first moments, and 4, 5 and 6
            // the second moments, with 5 the mixed one.
            const double *v = l->leaf->v;  // values numbered from 1
            auto V = [v](int k) { return v[k - 1]; };
            // Back from m to cm: the ordinate is an area (1 cm2 = 1e-4 m2) and its slopes are
            // lengths (1 cm = 0.01 m). An e0 of 0.005 becomes 50.
            const double p0 = g->plane.e0 / 1e-4, p1 = g->plane.ky / 0.01, p2 = g->plane.kz / 0.01;
            // Integral of the plane p0 + p1 a + p2 b over the line's area; the next two sums
            // weight it with a and b, giving the moments.
            s[0] += V(1) * p0 + V(2) * p1 + V(3) * p2;
            s[1] += V(2) * p0 + V(4) * p1 + V(5) * p2;
            s[2] += V(3) * p0 + V(5) * p1 + V(6) * p2;
            // Integral of the squared plane, expanded into the same six section values.
            energy += V(1) * p0 * p0 + V(4) * p1 * p1 + V(6) * p2 * p2 +
                      2 * (V(2) * p0 * p1 + V(3) * p0 * p2 + V(5) * p1 * p2);
        }
        const double iw = DWQB_State_Data.shear_centre->v[4];
        // The planes grow with the root of the warping constant, so the tolerances are scaled by
        // it.
        EXPECT_NEAR(s[0], 0, 1e-9 * std::sqrt(iw));
        EXPECT_NEAR(s[1], 0, 1e-7 * std::sqrt(iw));
        EXPECT_NEAR(s[2], 0, 1e-7 * std::sqrt(iw));
        // Planes that were all zero would pass the three resultant checks; this one shows that the
        // warping really was handed over, to within 2 %.
        EXPECT_NEAR(energy, iw, 0.02 * iw);
    }
}

}  // namespace BRACKET_TEST_FILE_ID
