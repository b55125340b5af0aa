// The column web panels next to a side's flange level: the boundary list with its merging within
// 3 t_st, the start boundary for both directions and the one to three panel lengths.
#include "joint_stiffener_panels.h"

#include "anschluss_record.h"
#include "anschluss_results.h"

#include <gtest/gtest.h>

#include <memory>

namespace BRACKET_TEST_FILE_ID {

// The code returned is one more than the number of panels found: 2 for one panel up to 4 for
// three, and 0 when no boundary lies near enough to start from.
TEST(JointStiffenerPanels, PanelLengthsFromTheBoundaryList) {
    // Column stiffener plates 10 mm (tolerance 30 mm); beam 300 mm with 10 mm flanges (z = 290).
    struct Row {
        const char *what;
        // Direction 0 starts at this side's connection level and runs towards d_st. Direction 1
        // starts at the boundary next to the other flange and runs back towards level 0.
        int side, direction;
        // z_a and z_b are stiffener levels, 0 for none, and d_st is the column end. Levels 200 and
        // 220 merge into 220, which leaves 220 and 600 - 220 = 380.
        double z_s, z_a, z_b, d_st;
        int code;
        double v0, v1, v2;
    } rows[] = {
        {"no stiffener levels", 0, 0, 0, 0, 0, 600, 2, 600, 0, 0},
        {"no levels, the left side's connection level", 1, 0, 100, 0, 0, 600, 2, 500, 0, 0},
        {"column end within F of the connection level", 0, 0, 0, 0, 0, 20, 2, 20, 0, 0},
        {"a level within F replaces the connection level", 0, 0, 100, 120, 400, 700, 3, 280, 320, 0},
        {"two stiffeners closer than F count as one", 0, 0, 0, 200, 220, 600, 3, 220, 380, 0},
        {"three panels", 0, 0, 0, 200, 400, 600, 4, 200, 200, 200},
        {"other flange at the column end", 0, 1, 0, 0, 0, 300, 2, 300, 0, 0},
        {"other flange at a stiffener", 0, 1, 0, 290, 0, 700, 2, 290, 0, 0},
        {"other flange near no boundary", 0, 1, 0, 0, 0, 600, 0, 0, 0, 0},
    };
    for (const Row &w : rows) {
        SCOPED_TRACE(w.what);
        auto col = std::make_unique<Anschluss_Column>();
        auto s = std::make_unique<Anschluss_Side_Result>();
        col->stiffener_plate.t = 10;
        col->column_derived_2[w.side] = w.z_s;
        col->column_derived_2[1 - w.side] = 999;  // the other side's level must not be read
        col->stiffener_distance_top = w.z_a;
        col->stiffener_distance_bottom = w.z_b;
        col->stiffener_distance = w.d_st;
        // The flange centres are 300 - 5 - 5 = 290 apart. A column end at 300 is 10 away and
        // becomes the start, so the panel is 300 long, not 290; an end at 600 is 310 away and
        // gives none.
        s->side_model.beam.h = 300, s->side_model.beam.t_o = s->side_model.beam.t_u = 10;
        // No length is negative, so the zeros expected below show that the call writes all four
        // entries, even when it returns 0.
        double v[4] = {-1, -1, -1, -1};
        double b = 10.0;
        const int code = Joint_Stiffener_Panel_Lengths(col.get(), s.get(), w.side, w.direction, v, &b);
        EXPECT_EQ(code, w.code);
        EXPECT_DOUBLE_EQ(v[0], w.v0);
        EXPECT_DOUBLE_EQ(v[1], w.v1);
        EXPECT_DOUBLE_EQ(v[2], w.v2);
        EXPECT_DOUBLE_EQ(v[3], 0.0);
    }
}

TEST(JointStiffenerPanels, ThicknessIsReplacedOnlyWhenAPanelIsFound) {
    auto col = std::make_unique<Anschluss_Column>();
    auto s = std::make_unique<Anschluss_Side_Result>();
    col->stiffener_plate.t = 12;
    col->stiffener_distance = 600;
    s->side_model.beam.h = 300, s->side_model.beam.t_o = s->side_model.beam.t_u = 10;
    double v[4];
    double b = 10.0;  // tolerance 30 mm
    // The failing call comes first: b must still be 10 after it, so the next call starts with the
    // same tolerance.
    EXPECT_EQ(Joint_Stiffener_Panel_Lengths(col.get(), s.get(), 0, 1, v, &b), 0);
    EXPECT_DOUBLE_EQ(b, 10.0);
    // Direction 0 needs no boundary near the other flange, so one panel is found and b takes the
    // stiffener plate's 12 mm.
    EXPECT_EQ(Joint_Stiffener_Panel_Lengths(col.get(), s.get(), 0, 0, v, &b), 2);
    EXPECT_DOUBLE_EQ(b, 12.0);
}

TEST(JointStiffenerPanels, ClearTailFields) {
    // Every entry starts nonzero, so a field left uncleared would show.
    Joint_Tail_Fields r = {{1, 2, 3, 4}, {5, 6, 7}};
    EXPECT_EQ(Joint_Clear_Tail_Fields(&r), &r);
    for (double x : r.reals) EXPECT_EQ(x, 0.0);
    for (int k : r.ints) EXPECT_EQ(k, 0);
}

}  // namespace BRACKET_TEST_FILE_ID
