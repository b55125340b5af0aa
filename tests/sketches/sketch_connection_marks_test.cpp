// The system-point marks of the connection sketch, read back as the 5 x 5 masks of the draw-op
// log with their colours: the face dot, the column-axis dots at the stiffener levels and the node.
#include "sketch_connection.h"

#include "anschluss_record.h"
#include "conn_sketch_fixture.h"
#include "gfx_colours.h"
#include "plat_script.h"
#include "screen_log.h"
#include "vexowin.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using Dots = std::vector<std::pair<int, int>>;

// The centres of the dots drawn in a colour.
Dots dots(int colour) {
    Dots v;
    for (const plat::Draw_Op &op : plat::draw_log())
        if (op.call == "pxMask" && op.colour == colour && op.args[2] - op.args[0] == 4 && op.args[3] - op.args[1] == 4)
            v.emplace_back(op.args[0] + 2, op.args[1] + 2);
    return v;
}

struct Marks : ::testing::Test {
    Anschluss_Geometry g{};
    void SetUp() override {
        conn_sketch_fixture::bracket(g);
        screen_test::begin(1200, 900);
        for (int k = 0; k < 2; ++k) Sketch_Set_View(k, 0, 0, nullptr, nullptr, 0, 1);
        Sketch_Set_Screen_Colours(0, 0);
    }
    // scale 1 in (400, 200) to (1100, 900): the face at 410, the column axis at 410 - 150 = 260,
    // the member's top edge at 210 and its system line 150 below
    void draw1() {
        plat::draw_log_start();
        Sketch_Connection_Screen(400, 200, 1100, 900, 1.0, &g);
    }
};

// A one-sided bracket: the face dot on the system line, the column-axis dots at z_st + p_st and
// z_st (one when p_st is 0) and the red node on the axis at the system line's height.
TEST_F(Marks, BracketDots) {
    draw1();
    EXPECT_EQ(dots(Screen_Colours.blue), (Dots{{410, 360}, {260, 210}}));
    EXPECT_EQ(dots(Screen_Colours.red), (Dots{{260, 360}}));
    // stiffeners at z_st 5.35 and p_st 289.3: 210 + px(294.65) and 210 + px(5.35)
    conn_sketch_fixture::column_stiffeners(g, 10, 5);
    draw1();
    EXPECT_EQ(dots(Screen_Colours.blue), (Dots{{410, 360}, {260, 505}, {260, 215}}));
    EXPECT_EQ(dots(Screen_Colours.red), (Dots{{260, 360}}));
    // the caller's colour comes back
    int last = -1;
    for (const plat::Draw_Op &op : plat::draw_log())
        if (op.call == "pxFgc") last = op.args[0];
    EXPECT_EQ(last, screen_test::kCaller);
}

// An inclined member: the face dot moves by px(t_p tan a) beyond the member start, the node by
// px(150 tan a) = 27 further along the system line.
TEST_F(Marks, InclinedMemberMovesAlongTheSystemLine) {
    g.right.inclined = 1;
    g.right.beam_angle = 10;
    draw1();
    const Dots blue = dots(Screen_Colours.blue), red = dots(Screen_Colours.red);
    ASSERT_EQ(blue.size(), 2u);
    ASSERT_EQ(red.size(), 1u);
    EXPECT_EQ(blue[0].first, 410);
    EXPECT_EQ(red[0], (std::pair<int, int>{260, blue[0].second + 27}));  // px(150 tan 10 deg = 26.45) = 27
}

// A welded side's face dot lies on the system line itself.
TEST_F(Marks, WeldedFaceDot) {
    g.right.connection_type = ANSCHLUSS_WELDED;
    g.right.inclined = 1;
    g.right.beam_angle = 10;
    draw1();
    const Dots blue = dots(Screen_Colours.blue), red = dots(Screen_Colours.red);
    ASSERT_FALSE(blue.empty());
    ASSERT_EQ(red.size(), 1u);
    EXPECT_EQ(red[0].second - blue[0].second, 27);
}

} // namespace
