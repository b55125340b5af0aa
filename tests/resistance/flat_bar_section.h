// The flat bar 100 x 30 of the plastic-method tests as the engine's current section in part mode:
// one upright line of 10 cm, 3 cm thick, centroid (0, 5) cm.
#pragma once

#include "../section/dwqb_test_util.h"

inline int build_flat_bar() {
    dwqb_test::start(true);
    DWQB_Add_Node(1, 0, 0);
    DWQB_Add_Node(2, 0, 10);
    DWQB_Add_Line_Constant(1, 1, 2, 3);
    return DWQB_Compute();
}
