// The bench of the connection-sketch tests: the fixture's bracket on a fresh headless screen with
// the view state of both sides set, drawn fitted into 600 x 400 or at the scale 1 into (400, 200)
// to (1100, 900), where the right side's face lies at 410 and the member's top edge at 210.
#pragma once

#include "sketch_connection.h"

#include "anschluss_record.h"
#include "conn_sketch_fixture.h"
#include "plat_script.h"
#include "screen_log.h"

#include <gtest/gtest.h>

struct Conn_Sketch_Bench : ::testing::Test {
    Anschluss_Geometry g{};
    // Load position a with the height 0, spreading length and load switch of both sides.
    void start(double a, double s_s, int node_forces) {
        conn_sketch_fixture::bracket(g);
        screen_test::begin(1200, 900);
        Sketch_Set_Screen_Colours(0, 0);
        for (int k = 0; k < 2; ++k) Sketch_Set_View(k, a, 0, nullptr, nullptr, s_s, node_forces);
    }
    void SetUp() override { start(200, 0, 1); }
    int fitted() {
        plat::draw_log_start();
        return Sketch_Connection_Screen(0, 0, 600, 400, 0, &g);
    }
    int at_scale_1() {
        plat::draw_log_start();
        return Sketch_Connection_Screen(400, 200, 1100, 900, 1.0, &g);
    }
};
