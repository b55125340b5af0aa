// Partial internal forces: leaf numbering of nested part lists, the utilisation of one part, the
// balance of the partial forces against the section's and the reuse of the result block.
#include "part_forces.h"

#include <gtest/gtest.h>

#include <cmath>

namespace BRACKET_TEST_FILE_ID {

namespace {

// Field k (1-based) of a part record.
double &field(XsCheck_Part &p, int k) { return p.v[k - 2]; }

// Forces N, V_1, V_2, T, -, -, T_2.
const double kForces[7] = {0, 10, 20, 3, 0, 0, 1};

// Three parts 1, 2, 3; part 2 has sub-parts 21 and 22. Each leaf takes a quarter of V_1 and V_2
// at the reference point and no torsion (comparison factors 1, 1, 0), so the leaves balance the shear but not the torsion.
struct Fixture {
    XsCheck_Part top[3]{}, inner[2]{};
    XsCheck_Sub_Parts sub{inner, 2};
    XsCheck_Part_List list{top, 3, 42, 0, 0};
    Fixture() {
        for (XsCheck_Part *p : {&top[0], &top[1], &top[2], &inner[0], &inner[1]}) {
            field(*p, 5) = 0.25;
            field(*p, 8) = 0.25;
            field(*p, 15) = field(*p, 16) = 1;
        }
        top[0].id = 1, top[1].id = 2, top[2].id = 3, inner[0].id = 21, inner[1].id = 22;
        top[1].sub = &sub;
    }
};

}  // namespace

TEST(PartForces, UtilisationOfOnePart) {
    XsCheck_Part p{};
    p.id = 9;
    field(p, 2) = 1.5, field(p, 3) = -2, field(p, 4) = 7;
    field(p, 5) = 0.5, field(p, 6) = 0.1, field(p, 7) = 0.2, field(p, 8) = 0.3;
    field(p, 9) = 0.01, field(p, 10) = 0.02, field(p, 11) = 0.4, field(p, 12) = 0.03, field(p, 13) = 0.04;
    field(p, 15) = 2, field(p, 16) = 3, field(p, 17) = 5;
    XsCheck_Part_Entry e;
    ASSERT_EQ(XsCheck_Part_Utilisation(kForces, &p, 23.5, &e), 1);
    EXPECT_EQ(e.id, 9);
    EXPECT_EQ(e.y, 1.5);
    EXPECT_EQ(e.third, 7);
    const double v1 = 1 * 0.01 + 3 * 0.03 + 10 * 0.5 + 20 * 0.1, v2 = 1 * 0.02 + 3 * 0.04 + 10 * 0.2 + 20 * 0.3;
    EXPECT_DOUBLE_EQ(e.v_1, v1);
    EXPECT_DOUBLE_EQ(e.v_2, v2);
    EXPECT_DOUBLE_EQ(e.t, 1.2);
    const double a = 5 * 1.2 / 2, cmp = a + std::sqrt(4 * v1 * v1 + 9 * v2 * v2 + a * a);
    EXPECT_DOUBLE_EQ(e.comparison, cmp);
    EXPECT_DOUBLE_EQ(e.utilisation, cmp * std::sqrt(3.0) / 23.5);
    ASSERT_EQ(XsCheck_Part_Utilisation(kForces, &p, 0, &e), 1);
    EXPECT_EQ(e.utilisation, 0);
    EXPECT_EQ(XsCheck_Part_Utilisation(nullptr, &p, 1, &e), 0);
}

TEST(PartForces, LeavesAreNumberedDepthFirst) {
    Fixture fx;
    EXPECT_EQ(DWQB_Part_List_Count(&fx.list, 0), 3);
    EXPECT_EQ(DWQB_Part_List_Count(&fx.list, 1), 4);
    EXPECT_EQ(DWQB_Part_List_Count(nullptr, 1), 0);
    struct Case {
        int k, leaves, id, top, inner;
    } cases[] = {{0, 1, 1, 0, -1}, {1, 1, 21, 1, 0}, {2, 1, 22, 1, 1}, {3, 1, 3, 2, -1}, {4, 1, 0, 4, -1},
                 {1, 0, 2, 1, -1}, {3, 0, 0, 3, -1}, {-1, 0, 0, -1, -1}};
    for (const Case &c : cases) {
        int top = 99, inner = 99;
        const XsCheck_Part *p = DWQB_Part_Entry(&fx.list, c.k, c.leaves, &top, &inner);
        EXPECT_EQ(p ? p->id : 0, c.id) << c.k << " " << c.leaves;
        EXPECT_EQ(top, c.top) << c.k << " " << c.leaves;
        EXPECT_EQ(inner, c.inner) << c.k << " " << c.leaves;
    }
    // a part with one sub-part is a leaf itself
    fx.sub.count = 1;
    EXPECT_EQ(DWQB_Part_List_Count(&fx.list, 1), 3);
    int before = 5;
    EXPECT_EQ(DWQB_Part_Leaf_At(&fx.top[1], 0, &before), &fx.top[1]);
    EXPECT_EQ(before, 0);
}

TEST(PartForces, BalanceOfThePartialForces) {
    Fixture fx;
    DWQB_Part_Forces_Result *r = nullptr;
    ASSERT_EQ(DWQB_Part_Forces(kForces, &fx.list, 23.5, &r, 0, 1), 1);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->count, 4);
    EXPECT_EQ(r->capacity, 4);
    EXPECT_EQ(r->list_value, 42);
    EXPECT_EQ(r->entries[1].id, 21);
    EXPECT_NEAR(r->residual_1, 0, 1e-12);
    EXPECT_NEAR(r->residual_2, 0, 1e-12);
    EXPECT_NEAR(r->torsion_residual, -(3 + 1), 1e-12);
    EXPECT_NEAR(r->largest_utilisation, std::hypot(2.5, 5.0) * std::sqrt(3.0) / 23.5, 1e-12);
    // without the leaves flag: three entries in the same block
    DWQB_Part_Forces_Result *kept = r;
    ASSERT_EQ(DWQB_Part_Forces(kForces, &fx.list, 23.5, &r, 0, 0), 1);
    EXPECT_EQ(r, kept);
    EXPECT_EQ(r->count, 3);
    EXPECT_EQ(r->capacity, 4);
    EXPECT_EQ(r->entries[1].id, 2);
    EXPECT_NEAR(r->residual_1, -2.5, 1e-12);
    // an empty list: the residuals are the section's forces with the sign turned
    XsCheck_Part_List empty{nullptr, 0, 0, 0, 0};
    ASSERT_EQ(DWQB_Part_Forces(kForces, &empty, 23.5, &r, 0, 0), 1);
    EXPECT_EQ(r->count, 0);
    EXPECT_EQ(r->residual_1, -10);
    EXPECT_EQ(r->residual_2, -20);
    EXPECT_EQ(r->torsion_residual, -4);
    EXPECT_EQ(r->largest_utilisation, 0);
    // a larger minimum capacity replaces the block
    ASSERT_EQ(DWQB_Part_Forces(kForces, &fx.list, 23.5, &r, 8, 0), 1);
    EXPECT_EQ(r->capacity, 8);
    // missing arguments leave the caller's record as it is
    kept = r;
    EXPECT_EQ(DWQB_Part_Forces(nullptr, &fx.list, 23.5, &r, 0, 0), 0);
    EXPECT_EQ(DWQB_Part_Forces(kForces, nullptr, 23.5, &r, 0, 0), 0);
    EXPECT_EQ(r, kept);
    EXPECT_EQ(DWQB_Part_Forces(kForces, &fx.list, 23.5, nullptr, 0, 0), 0);
    DWQB_Free_Part_Forces(r);
    DWQB_Free_Part_Forces(nullptr);
}

}  // namespace BRACKET_TEST_FILE_ID
