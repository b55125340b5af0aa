// Annex blocks: the recommended values the safety factors and material checks read.
#include <gtest/gtest.h>

#include "annex_set.h"

namespace BRACKET_TEST_FILE_ID {

namespace {

// Reads the EC3 and EC9 annex blocks through their getters and compares selected factors with
// fixed values. The test switch selects the variant that later getter calls see and is shared
// state, so variant 1 is put back to 0 at the end.
TEST(NadBlocks, DefaultsOfTheActiveAnnex)
{
    const Nad_EC3_Block *b = Nad_Get_EC3_Block();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->option, 0);
    EXPECT_DOUBLE_EQ(b->ec3_1.gamma_M2, 1.25);
    EXPECT_DOUBLE_EQ(b->ec3_1.gamma_M_fi, 1.0);
    EXPECT_DOUBLE_EQ(b->ec3_1.e0_plastic[4], 100);
    EXPECT_DOUBLE_EQ(b->ec3_8.gamma_M7, 1.1);
    EXPECT_DOUBLE_EQ(b->ec3_8.gamma_M3_ser, 1.1);
    EXPECT_DOUBLE_EQ(b->ec3_8.gamma_Mf_sl_high, 1.35);
    const Nad_EC9_Block *al = Nad_Get_EC9_Block();
    EXPECT_EQ(al->layout, 5);
    EXPECT_DOUBLE_EQ(al->gamma_M0, 1.1);
    EXPECT_DOUBLE_EQ(al->gamma_Ma, 3.0);
    Nad_Test_Set_Variant(1);
    EXPECT_EQ(Nad_Get_EC3_Block()->option, 1);
    Nad_Test_Set_Variant(0);
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
