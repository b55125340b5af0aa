// The engine's state: reset and clear, node and line input with their use counts and errors,
// the table form with its limit of 100, the lookups, and the section builder's key helpers.
#include "dwqb_test_util.h"

#include <gtest/gtest.h>

#include <cstring>

namespace BRACKET_TEST_FILE_ID {

using namespace dwqb_test;

namespace {

TEST(DwqbState, ResetEmptiesClearKeepsOptionsNameAndValues) {
    start(true);
    std::strcpy(DWQB_State_Data.table.name, "IPE300");
    DWQB_State_Data.table.options = DWQB_OPT_GIVEN_IT;
    DWQB_State_Data.result[8] = 12.5;
    DWQB_Add_Node(1, 0, 0);
    DWQB_Add_Line_Constant(1, 1, 7, 1);  // unknown node: error 6
    DWQB_Clear();
    EXPECT_EQ(DWQB_State_Data.error, 0);
    EXPECT_EQ(DWQB_State_Data.node_head, nullptr);
    EXPECT_EQ(DWQB_State_Data.line_head, nullptr);
    EXPECT_STREQ(DWQB_State_Data.table.name, "IPE300");
    EXPECT_EQ(DWQB_State_Data.table.options, DWQB_OPT_GIVEN_IT);
    EXPECT_EQ(result(9), 12.5);
    DWQB_Reset();
    EXPECT_STREQ(DWQB_State_Data.table.name, " ");
    EXPECT_EQ(DWQB_State_Data.table.options, 0u);
    EXPECT_EQ(DWQB_State_Data.table.unread[0], -1);
    EXPECT_EQ(result(9), 0);
    // records come back from the free lists zeroed
    DWQB_Node *n = DWQB_Add_Node(5, 1, 2);
    EXPECT_EQ(n->use_count, 0);
    EXPECT_EQ(n->id, 5);
}

TEST(DwqbState, UseCountsAndNodeResolution) {
    start(true);
    DWQB_Node *a = DWQB_Add_Node(1, 0, 0);
    DWQB_Node *b1 = DWQB_Add_Node(2, 5, 0);
    DWQB_Node *b2 = DWQB_Add_Node(2, 9, 0);  // same id twice
    DWQB_Add_Line_Constant(1, 1, 1, 1);      // a line from a node to itself
    EXPECT_EQ(a->use_count, 2);
    DWQB_Add_Line_Constant(2, 1, 2, 1);
    DWQB_Line *l = DWQB_Find_Line(2);
    EXPECT_EQ(l->node_b, b2);  // the last node with that id
    EXPECT_EQ(b1->use_count, 1);
    EXPECT_EQ(b2->use_count, 1);
    EXPECT_DOUBLE_EQ(l->geo.length, 9);
}

TEST(DwqbState, LineBeforeItsNodesSetsAStickyError) {
    start(true);
    DWQB_Add_Line_Constant(1, 1, 2, 1);
    DWQB_Add_Node(1, 0, 0);
    DWQB_Add_Node(2, 10, 0);
    EXPECT_EQ(DWQB_Find_Line(1)->node_a, nullptr);
    EXPECT_EQ(DWQB_Compute(), DWQB_ERR_UNKNOWN_NODE);
    DWQB_Add_Line_Constant(2, 1, 2, 1);
    EXPECT_EQ(DWQB_Compute(), DWQB_ERR_UNKNOWN_NODE);
    DWQB_Clear();
    DWQB_Add_Node(1, 0, 0);
    DWQB_Add_Node(2, 10, 0);
    DWQB_Add_Line_Constant(2, 1, 2, 1);
    EXPECT_EQ(DWQB_Compute(), 0);
}

void *failing_alloc(int) { return nullptr; }

TEST(DwqbState, FailedRecordAllocationIsReportedNotWritten) {
    start(true);
    // records on the free lists are reused without allocating: take them all first
    DWQB_Add_Node(9, 0, 0);
    while (DWQB_State_Data.node_free) DWQB_Add_Node(9, 0, 0);
    while (DWQB_State_Data.line_free) DWQB_Add_Line_Constant(9, 9, 9, 1);
    DWQB_Line *last = DWQB_State_Data.line_tail;
    auto keep = DWQB_Record_Alloc;
    DWQB_Record_Alloc = failing_alloc;
    EXPECT_EQ(DWQB_Add_Node(1, 0, 0), nullptr);
    EXPECT_EQ(DWQB_State_Data.error, DWQB_ERR_NO_MEMORY);
    EXPECT_EQ(DWQB_Add_Line_Constant(1, 1, 1, 1), 0);
    EXPECT_EQ(DWQB_State_Data.line_tail, last);
    DWQB_Record_Alloc = keep;
    DWQB_Add_Node(2, 0, 0);
    DWQB_Add_Node(3, 1, 0);
    DWQB_Add_Line_Constant(1, 2, 3, 1);
    // the section misses a node: computing it would give values of another section
    EXPECT_EQ(DWQB_Compute(), DWQB_ERR_NO_MEMORY);
}

TEST(DwqbState, TablesStopAtOneHundredAndSayItWasCut) {
    struct Case {
        int nodes, lines, result, node_count, line_count;
    } cases[] = {{100, 99, 0, 100, 99}, {101, 100, 1, 100, 0}, {100, 101, 1, 100, 100}};
    for (const Case &c : cases) {
        start(true);
        for (int i = 0; i < c.nodes; ++i) DWQB_Add_Node(i + 1, i, 0);
        for (int i = 0; i < c.lines; ++i) DWQB_Add_Line_Constant(i + 1, i % c.nodes + 1, (i + 1) % c.nodes + 1, 0.5f);
        EXPECT_EQ(DWQB_Fill_Tables(), c.result);
        EXPECT_EQ(DWQB_State_Data.table_truncated, c.result);
        EXPECT_EQ(DWQB_State_Data.table.node_count, c.node_count);
        EXPECT_EQ(DWQB_State_Data.table.line_count, c.line_count);
    }
    // the table holds indices into its node table and single-precision values
    start(true);
    DWQB_Add_Node(10, 0.1, 0);
    DWQB_Add_Node(20, 1, 2);
    DWQB_Add_Line_Constant(7, 20, 10, 0.3);
    ASSERT_EQ(DWQB_Fill_Tables(), 0);
    EXPECT_EQ(DWQB_State_Data.table.line_node_a[0], 1);
    EXPECT_EQ(DWQB_State_Data.table.line_node_b[0], 0);
    EXPECT_EQ(DWQB_State_Data.table.node_y[0], 0.1f);
    EXPECT_EQ(DWQB_State_Data.table.line_t[0], 0.3f);
}

TEST(DwqbState, FindLineUsesItsCache) {
    start(true);
    DWQB_Add_Node(1, 0, 0);
    DWQB_Add_Node(2, 1, 0);
    DWQB_Add_Line_Constant(4, 1, 2, 1);
    DWQB_Add_Line_Constant(5, 2, 1, 1);
    DWQB_Line *l5 = DWQB_Find_Line(5);
    ASSERT_NE(l5, nullptr);
    EXPECT_EQ(DWQB_Find_Line(9), nullptr);
    EXPECT_EQ(DWQB_State_Data.cache_line, l5);
    EXPECT_EQ(DWQB_Find_Line_Outline(4), &DWQB_Find_Line(4)->piece[0]);
    EXPECT_EQ(DWQB_Find_Line_Outline(9), nullptr);
}

TEST(DwqbState, LinePointOfStraightAndArcPieces) {
    DWQB_Outline_Piece p{};
    p.flags = DWQB_PIECE_DONE;
    p.y_start = 1, p.z_start = 2, p.y_end = 5, p.z_end = -2;
    double y, z;
    DWQB_Line_Point(-1, &p, &y, &z);
    EXPECT_DOUBLE_EQ(y, 1);
    EXPECT_DOUBLE_EQ(z, 2);
    DWQB_Line_Point(1, &p, &y, &z);
    EXPECT_DOUBLE_EQ(y, 5);
    EXPECT_DOUBLE_EQ(z, -2);
    // a rounding arc of chord 10 and sagitta 1: its middle is the apex
    p.flags = DWQB_PIECE_DONE | DWQB_PIECE_ARC;
    p.y_start = 0, p.z_start = 0, p.y_end = 10, p.z_end = 0, p.sagitta = 1;
    DWQB_Line_Point(0, &p, &y, &z);
    EXPECT_NEAR(y, 5, 1e-12);
    EXPECT_NEAR(z, 1, 1e-12);
    DWQB_Line_Point(0.5, nullptr, &y, &z);
    EXPECT_EQ(y, 0);
}

TEST(DwqbState, BuildKeyCopyCompareAndFree) {
    Section_Build_Key a{}, b{};
    std::memcpy(a.key, "HEB200", 6);
    char text[] = "line model";
    a.text = text;
    a.length = 10;
    ASSERT_EQ(Section_Build_Key_Copy(&b, &a), 1);
    EXPECT_EQ(Section_Build_Key_Compare(&a, &b), 0);
    b.text[0] = 'L';
    EXPECT_GT(Section_Build_Key_Compare(&a, &b), 0);
    EXPECT_EQ(Section_Build_Key_Compare(nullptr, &b), -1);
    EXPECT_EQ(Section_Build_Key_Compare(&a, nullptr), 1);
    Section_Build_Key_Free(&b);
    // a freed key allocates again on the next copy instead of writing into the freed text
    EXPECT_EQ(b.text, nullptr);
    ASSERT_EQ(Section_Build_Key_Copy(&b, &a), 1);
    EXPECT_EQ(Section_Build_Key_Compare(&a, &b), 0);
    Section_Build_Key_Free(&b);
}

}  // namespace

}  // namespace BRACKET_TEST_FILE_ID
