// The centre-line computation: the classic thin-walled values of straight walls, its cells and
// warping, and its agreement with the part mode on straight-lined open sections.
#include "dwqb_test_util.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace BRACKET_TEST_FILE_ID {

using namespace dwqb_test;

namespace {
void channel() { add_channel(); }

// I of centre lines: flanges 15 wide at z = -/+ 14.465, each split at the web.
void add_i() {
    const double hm = 14.465;
    DWQB_Add_Node(1, -7.5, -hm);
    DWQB_Add_Node(2, 0, -hm);
    DWQB_Add_Node(3, 7.5, -hm);
    DWQB_Add_Node(4, -7.5, hm);
    DWQB_Add_Node(5, 0, hm);
    DWQB_Add_Node(6, 7.5, hm);
    DWQB_Add_Line_Constant(1, 1, 2, 1.07);
    DWQB_Add_Line_Constant(2, 2, 3, 1.07);
    DWQB_Add_Line_Constant(3, 4, 5, 1.07);
    DWQB_Add_Line_Constant(4, 5, 6, 1.07);
    DWQB_Add_Line_Constant(5, 2, 5, 0.71);
}

void add_angle() {
    DWQB_Add_Node(1, 10, 0);
    DWQB_Add_Node(2, 0, 0);
    DWQB_Add_Node(3, 0, 10);
    DWQB_Add_Line_Constant(1, 1, 2, 1);
    DWQB_Add_Line_Constant(2, 2, 3, 1);
}

void box() { add_box(); }

int compute(bool part_mode, void (*add)(), uint32_t options = 0) {
    start(part_mode);
    add();
    DWQB_State_Data.table.options = options;
    return DWQB_Compute();
}
} // namespace

TEST(DwqbCentreLine, StripAndConnection) {
    start(false);
    DWQB_Add_Node(1, 0, 0);
    DWQB_Add_Node(2, 10, 0);
    DWQB_Add_Line_Constant(1, 1, 2, 1);
    DWQB_Compute();
    EXPECT_DOUBLE_EQ(result(1), 10);
    EXPECT_DOUBLE_EQ(result(2), 5);
    EXPECT_EQ(result(3), 0);
    EXPECT_NEAR(result(9), 10.0 / 3, 1e-12);
    EXPECT_DOUBLE_EQ(result(45), 0);
    EXPECT_DOUBLE_EQ(result(46), 10);
    EXPECT_DOUBLE_EQ(result(47), -0.5);
    EXPECT_DOUBLE_EQ(result(48), 0.5);
    EXPECT_DOUBLE_EQ(result(49), 1);
    // a straight line through the centroid does not warp
    EXPECT_EQ(result(30), 0);
    EXPECT_EQ(result(26), 0);
    // two separate lines
    start(false);
    DWQB_Add_Node(1, 0, 0);
    DWQB_Add_Node(2, 10, 0);
    DWQB_Add_Node(3, 0, 5);
    DWQB_Add_Node(4, 10, 5);
    DWQB_Add_Line_Constant(1, 1, 2, 1);
    DWQB_Add_Line_Constant(2, 3, 4, 1);
    EXPECT_EQ(DWQB_Compute(), DWQB_ERR_DISCONNECTED);
    // the classic cell search reports the unreachable node through the cell count
    DWQB_Find_Classic_Cells();
    EXPECT_EQ(DWQB_State_Data.cell_count, -1);
}

TEST(DwqbCentreLine, TorsionConstantOpenClosedAndSupplied) {
    // open: I_T = sum s t^3 / 3
    ASSERT_EQ(compute(false, channel), 0);
    EXPECT_NEAR(result(9), (2 * 7.5 + 20 * 0.216) / 3, 1e-9);
    // a value 9 of 5 left by the caller with option bit 0x4 stays
    start(false);
    add_box();
    DWQB_State_Data.table.options = DWQB_OPT_GIVEN_IT;
    DWQB_State_Data.result[8] = 5;
    ASSERT_EQ(DWQB_Compute(), 0);
    EXPECT_EQ(result(9), 5);
    // RHS 200 x 100 x 8 sharp-cornered: Bredt 1757.8 + open 9.7 = 1767.5 cm4 (computed), 0.5 %
    ASSERT_EQ(compute(false, box), 0);
    EXPECT_EQ(DWQB_State_Data.cell_count, 1);
    EXPECT_NEAR(result(9), 1767.5, 0.005 * 1767.5);
    // doubly symmetric: shear centre at the centroid
    EXPECT_NEAR(result(23), 0, 1e-9);
    EXPECT_NEAR(result(24), 0, 1e-9);
    // two-cell box 20 x 10 with the inner web 5 from one end, t 1: closed-cell share 2714.3 cm4
    // from the 2 x 2 cell system, open-wall share 70/3 (computed), 0.5 %
    start(false);
    const double nodes[6][2] = {{0, 0}, {5, 0}, {20, 0}, {20, 10}, {5, 10}, {0, 10}};
    for (int i = 0; i < 6; ++i) DWQB_Add_Node(i + 1, nodes[i][0], nodes[i][1]);
    for (int i = 0; i < 6; ++i) DWQB_Add_Line_Constant(i + 1, i + 1, (i + 1) % 6 + 1, 1);
    DWQB_Add_Line_Constant(7, 2, 5, 1);
    ASSERT_EQ(DWQB_Compute(), 0);
    EXPECT_EQ(DWQB_State_Data.cell_count, 2);
    EXPECT_NEAR(result(9), 2714.3 + 70.0 / 3, 0.005 * 2737.6);
}

// On straight-lined open sections the two modes agree: A and the centroid within 3 % (the part
// mode integrates the outlines, whose corners overlap or leave gaps), the shear centre and I_w
// within 0.5 % (both take them from the centre-line model).
TEST(DwqbCentreLine, AgreesWithThePartModeOnOpenSections) {
    for (auto add : {add_i, channel, add_angle}) {
        ASSERT_EQ(compute(true, add), 0);
        double a = result(1), ys = result(2), zs = result(3), ym = result(23), zm = result(24), iw = result(30);
        ASSERT_EQ(compute(false, add), 0);
        EXPECT_NEAR(result(1), a, 0.03 * a);
        EXPECT_NEAR(result(2), ys, 0.03 * 10);
        EXPECT_NEAR(result(3), zs, 0.03 * 10);
        EXPECT_NEAR(result(23), ym, 0.005 * 10);
        EXPECT_NEAR(result(24), zm, 0.005 * 10);
        EXPECT_NEAR(result(30), iw, 0.005 * iw + 1e-6);
    }
    // the channel's shear centre: e = 3 b^2 t_f / (6 b t_f + h t_w) outside the web (textbook)
    ASSERT_EQ(compute(false, channel), 0);
    EXPECT_NEAR(result(23), -3 * 7.5 * 7.5 / (6 * 7.5 + 20 * 0.6), 0.01 * 2.961);
}

TEST(DwqbCentreLine, SuppliedWarpingConstant) {
    ASSERT_EQ(compute(false, channel), 0);
    double iw = result(30), lo = result(37), hi = result(38);
    ASSERT_GT(iw, 1000);
    // twice the computed I_w with option bit 0x8: every omega grows by sqrt(2)
    start(false);
    add_channel();
    DWQB_State_Data.table.options = DWQB_OPT_GIVEN_IW;
    DWQB_State_Data.result[29] = 2 * iw;
    ASSERT_EQ(DWQB_Compute(), 0);
    EXPECT_NEAR(result(30), 2 * iw, 1e-9 * iw);
    EXPECT_NEAR(result(37), lo * std::sqrt(2.0), 1e-9 * std::fabs(lo));
    EXPECT_NEAR(result(38), hi * std::sqrt(2.0), 1e-9 * std::fabs(hi));
    // an angle has no warping constant: a supplied one leaves the computed value and r_w 0
    start(false);
    add_angle();
    DWQB_State_Data.table.options = DWQB_OPT_GIVEN_IW;
    DWQB_State_Data.result[29] = 50;
    ASSERT_EQ(DWQB_Compute(), 0);
    EXPECT_NEAR(result(30), 0, 1e-6);
    EXPECT_EQ(result(26), 0);
}

}  // namespace BRACKET_TEST_FILE_ID
