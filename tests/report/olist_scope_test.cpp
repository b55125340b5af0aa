// The scope guards of the list state: an indent or a heading level taken for a block is given
// back on every way out of it, an early return and an exception included.
#include "olist_heading.h"
#include "olist_para.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <stdexcept>

namespace BRACKET_TEST_FILE_ID {

namespace {

// A writer in the shape of the report writers: a block indented (and a sub-chapter level raised)
// for its lines, left early when the check has nothing to say.
int write_block(FILE *list, bool leave_early, double *indent_inside, int *level_inside) {
    OList_Heading_Level_Scope chapter;
    OList_Indent in(list);
    {
        OList_Indent deeper(list, true, 0.5);
        *indent_inside = OList_Get_Left_Indent();
        *level_inside = OList_Heading_Level;
        if (leave_early) return 1;
    }
    *indent_inside = OList_Get_Left_Indent();
    return 0;
}

class ListScope : public ::testing::Test {
  protected:
    void SetUp() override {
        list = std::tmpfile();
        indent = OList_Get_Left_Indent();
        level = OList_Heading_Level;
        OList_Set_Left_Indent(1.2);
        OList_Heading_Level = 2;
    }
    void TearDown() override {
        OList_Set_Left_Indent(indent);
        OList_Heading_Level = level;
        if (list) std::fclose(list);
    }
    FILE *list = nullptr;
    double indent = 0;
    int level = 0;
};

TEST_F(ListScope, EarlyReturnLeavesIndentAndLevelAsTheyWere) {
    for (bool early : {true, false}) {
        SCOPED_TRACE(early);
        double inside = 0;
        int level_inside = 0;
        EXPECT_EQ(write_block(list, early, &inside, &level_inside), early ? 1 : 0);
        EXPECT_DOUBLE_EQ(inside, early ? 1.2 + 0.3 + 0.5 : 1.2 + 0.3);
        EXPECT_EQ(level_inside, 3);
        EXPECT_DOUBLE_EQ(OList_Get_Left_Indent(), 1.2);
        EXPECT_EQ(OList_Heading_Level, 2);
    }
}

TEST_F(ListScope, ExceptionLeavesIndentAndLevelAsTheyWere) {
    EXPECT_THROW(
        {
            OList_Heading_Level_Scope chapter(2);
            OList_Indent in(list, true, 0.6);
            throw std::runtime_error("stop");
        },
        std::runtime_error);
    EXPECT_DOUBLE_EQ(OList_Get_Left_Indent(), 1.2);
    EXPECT_EQ(OList_Heading_Level, 2);
}

// Without a list or when switched off the indent is not touched, so a silent run and a printed
// run leave the same state; a level scope of step 0 restores what the block set by hand.
TEST_F(ListScope, OffWithoutListAndRestoringAHandSetLevel) {
    {
        OList_Indent none(nullptr);
        EXPECT_DOUBLE_EQ(OList_Get_Left_Indent(), 1.2);
        OList_Indent off(list, false);
        EXPECT_DOUBLE_EQ(OList_Get_Left_Indent(), 1.2);
        OList_Heading_Level_Scope keep(0);
        EXPECT_EQ(keep.outer(), 2);
        OList_Heading_Level = 7;
    }
    EXPECT_DOUBLE_EQ(OList_Get_Left_Indent(), 1.2);
    EXPECT_EQ(OList_Heading_Level, 2);
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
