// Winged-edge topology: cells, parts and the sides of cells for typical sections, and Euler's
// check.
#include "dwqb_test_util.h"

#include <gtest/gtest.h>

#include <cmath>

namespace BRACKET_TEST_FILE_ID {

using namespace dwqb_test;

namespace {

// One line of constant thickness t from node a to node b. A sagitta of 0 gives a straight line;
// its sign picks the side of the bulge, so two lines with -5 over the same chord of 10, run in
// opposite directions, close a circle of radius 5.
struct Plate {
    int id, a, b;
    double t, sagitta;
};

// Starts an empty section in part mode. Nodes go in before plates because a line looks up its
// nodes when it is added, and an unknown id leaves an error that makes DWQB_Compute fail. Node ids
// travel as doubles and are cast back.
void build(std::initializer_list<std::array<double, 3>> nodes, std::initializer_list<Plate> plates) {
    start(true);
    for (const auto &n : nodes) DWQB_Add_Node(static_cast<int>(n[0]), n[1], n[2]);
    for (const Plate &p : plates) {
        DWQB_Line_Params lp = params(p.t, p.t, p.sagitta);
        DWQB_Add_Line(p.id, 0, p.a, p.b, &lp);
    }
}

TEST(DwqbTopology, CellsAndPartsOfTypicalSections) {
    struct Case {
        const char *what;
        void (*make)();
        int parts, cells;
    } cases[] = {
        {"closed square",
         [] { build({{1, 0, 0}, {2, 10, 0}, {3, 10, 10}, {4, 0, 10}}, {{1, 1, 2, 1, 0}, {2, 2, 3, 1, 0}, {3, 3, 4, 1, 0}, {4, 4, 1, 1, 0}}); },
         1, 1},
        {"I-section of five lines",
         [] { build({{1, -5, -10}, {2, 0, -10}, {3, 5, -10}, {4, -5, 10}, {5, 0, 10}, {6, 5, 10}},
                    {{1, 1, 2, 1, 0}, {2, 2, 3, 1, 0}, {3, 4, 5, 1, 0}, {4, 5, 6, 1, 0}, {5, 2, 5, 0.5, 0}}); },
         1, 0},
        {"hollow rectangle with a middle web",
         [] { build({{1, 0, 0}, {2, 10, 0}, {3, 20, 0}, {4, 20, 10}, {5, 10, 10}, {6, 0, 10}},
                    {{1, 1, 2, 1, 0}, {2, 2, 3, 1, 0}, {3, 3, 4, 1, 0}, {4, 4, 5, 1, 0}, {5, 5, 6, 1, 0}, {6, 6, 1, 1, 0}, {7, 2, 5, 1, 0}}); },
         1, 2},
        {"two separate plates",
         [] { build({{1, 0, 0}, {2, 10, 0}, {3, 0, 5}, {4, 10, 5}}, {{1, 1, 2, 1, 0}, {2, 3, 4, 1, 0}}); }, 2, 0},
        {"tube of two half circles",
         [] { build({{1, -5, 0}, {2, 5, 0}}, {{1, 1, 2, 0.5, -5}, {2, 2, 1, 0.5, -5}}); }, 1, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Must exist before the section is made, so that messages from input and computation are
        // both caught.
        Messages m;
        c.make();
        ASSERT_EQ(DWQB_Compute(), 0);
        EXPECT_EQ(DWQB_State_Data.root->child_count, c.parts);
        EXPECT_EQ(DWQB_State_Data.winged_cells, c.cells);
        EXPECT_EQ(DWQB_State_Data.cell_count, c.cells);
        // Silence means Euler's count came out at 0: the hollow rectangle with its web gives 6 + 2
        // - 7 - 1, the two plates 4 + 0 - 2 - 2.
        EXPECT_EQ(m.text(), "");
    }
}

TEST(DwqbTopology, SidesOfACellAndOfTheOutsideAreTold) {
    build({{1, 0, 0}, {2, 10, 0}, {3, 10, 10}, {4, 0, 10}}, {{1, 1, 2, 1, 0}, {2, 2, 3, 1, 0}, {3, 3, 4, 1, 0}, {4, 4, 1, 1, 0}});
    ASSERT_EQ(DWQB_Compute(), 0);
    for (DWQB_Line *l = DWQB_State_Data.line_head; l; l = l->next) {
        // counter-clockwise lines: the cell on the left (face +1), the outside on the right
        EXPECT_TRUE(l->left_word & DWQB_SIDE_CELL) << l->id;
        EXPECT_TRUE(l->right_word & DWQB_SIDE_OUTLINE) << l->id;
        // The lines of a connected part share its first line as their mark; here that is the head
        // of the list.
        EXPECT_EQ(l->part, DWQB_State_Data.line_head);
    }
}

TEST(DwqbTopology, EulerCheckOnlyReports) {
    // a node no line uses breaks Euler's count; the section itself is sound
    build({{1, 0, 0}, {2, 10, 0}, {3, 5, 5}}, {{1, 1, 2, 1, 0}});
    Messages m;
    EXPECT_EQ(DWQB_Compute(), 0);
    EXPECT_EQ(m.text(), "_Winged_Edge_Structure: n_nodes + n_cells - n_lines - n_parts = 3 + 0 - 1 - 1 = 1 != 0\n");
    // The area is 10 * 1; the loose node adds nothing.
    EXPECT_DOUBLE_EQ(result(1), 10);
}

}  // namespace

}  // namespace BRACKET_TEST_FILE_ID
