// The weld check on the line cross-section in a program without the weld checks: the section
// lines are computed, but no weld is ever reported as verified.
#include <gtest/gtest.h>

#include "weldline_test_util.h"

namespace BRACKET_TEST_FILE_ID {

using weldline_test::record;
using weldline_test::section;

namespace {

TEST(WeldLineWithoutWeldChecks, SectionLinesStillComputeAndWeldsNeverPass) {
    ASSERT_EQ(WeldLine_Get_Weld_Services()->check, nullptr);
    WeldLine_Record r = record(section(1, 100, 10));
    r.a_w[1] = r.a_w[2] = 4.0;
    r.weld_no[1] = 2;
    r.weld_no[2] = 3;
    r.M_y = 1e6;
    r.check_switch = -1;
    EXPECT_EQ(WeldLine_Check(&r, nullptr, 0, 0, 0, 0), 0);
    EXPECT_NEAR(r.sigma_max[1], 75.0, 1e-9);
    EXPECT_NEAR(r.sigma_min[2], -75.0, 1e-9);

    r.check_switch = 1;
    EXPECT_EQ(WeldLine_Check(&r, nullptr, 0, 0, 0, 0), 1);
    EXPECT_DOUBLE_EQ(r.U_max, -1.0);
    r.U_max = 0.0;
    EXPECT_EQ(WeldLine_Check_As_Weld(&r, 4.0, 10.0, 100.0, &r.plate.mat, nullptr, 0), 1);
    EXPECT_EQ(r.U_max, 0.0);
}

}  // namespace

}  // namespace BRACKET_TEST_FILE_ID
