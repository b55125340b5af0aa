// The column axis, the member's reference line and the system-point marks of the connection
// sketch, read back from the draw-op log: the lines drawn while line style 5 is set, their ends,
// the one axis of a two-sided connection, the dots by colour, and the style and colour given back.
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

namespace BRACKET_TEST_FILE_ID {

namespace {

struct Line {
    int x1, y1, x2, y2, width, colour;
};

// The wide lines drawn while line style 5 was set.
std::vector<Line> styled_lines() {
    std::vector<Line> v;
    int style = 0;
    for (const plat::Draw_Op &op : plat::draw_log()) {
        if (op.call == "pxSLn") style = op.args[0];
        if (op.call == "pxTkLn" && style == 5)
            v.push_back({op.args[0], op.args[1], op.args[2], op.args[3], op.args[4], op.colour});
    }
    return v;
}

// The vertical lines of width 2: the column axes.
std::vector<Line> axes() {
    std::vector<Line> v;
    for (const Line &l : styled_lines())
        if (l.x1 == l.x2 && l.width == 2) v.push_back(l);
    return v;
}

bool has_line(const Line &want) {
    for (const Line &l : styled_lines())
        if (l.x1 == want.x1 && l.y1 == want.y1 && l.x2 == want.x2 && l.y2 == want.y2 && l.width == want.width &&
            l.colour == want.colour)
            return true;
    return false;
}

struct Lines : ::testing::Test {
    Anschluss_Geometry g{};
    void SetUp() override {
        conn_sketch_fixture::bracket(g);
        screen_test::begin(1200, 900);
        for (int k = 0; k < 2; ++k) Sketch_Set_View(k, 0, 0, nullptr, nullptr, 0, 1);
        Sketch_Set_Screen_Colours(0, 0);
    }
    // scale 1 in (400, 200) to (1100, 900): column faces at 110 and 410, member top at 210
    int draw1() {
        plat::draw_log_start();
        return Sketch_Connection_Screen(400, 200, 1100, 900, 1.0, &g);
    }
};

// HEB 300 column: axis at 410 - 150 = 260, from the top margin 210 (the column runs on) down to
// 10 px above the bottom edge; the IPE 300's system line 150 below its top edge runs from the axis
// to the end plate's outer face at 430 and on over the bracket's 400 mm.
TEST_F(Lines, BracketAxisAndMemberLine) {
    draw1();
    const int black = Screen_Colours.black;
    ASSERT_EQ(axes().size(), 1u);
    EXPECT_TRUE(has_line({260, 210, 260, 890, 2, black}));
    EXPECT_TRUE(has_line({260, 360, 430, 360, 2, black}));
    EXPECT_TRUE(has_line({430, 360, 830, 360, 2, black}));
    // the style and the caller's colour are given back
    int last_style = -1, last_fgc = -1;
    for (const plat::Draw_Op &op : plat::draw_log()) {
        if (op.call == "pxSLn") last_style = op.args[0];
        if (op.call == "pxFgc") last_fgc = op.args[0];
    }
    EXPECT_EQ(last_style, 0);
    EXPECT_EQ(last_fgc, screen_test::kCaller);
}

// The axis's top: the top margin up to e'1 = 0.1, else the column's end, on an end-plate side
// measured from the first row and raised by the plate's overhang.
TEST_F(Lines, AxisTop) {
    struct Case {
        const char *what;
        int type;
        double e1;
        int y_top;
    } cases[] = {
        {"runs on", ANSCHLUSS_END_PLATE, 0, 210},
        {"welded 0.1", ANSCHLUSS_WELDED, 0.1, 210},
        {"welded 50", ANSCHLUSS_WELDED, 50, 160},
        {"end plate 50", ANSCHLUSS_END_PLATE, 50, 120},  // 210 - 50 + e_o 40 - h_po 80
    };
    for (const Case &k : cases) {
        g.right.connection_type = k.type;
        g.right.column_end_distance = k.e1;
        draw1();
        const auto a = axes();
        ASSERT_EQ(a.size(), 1u) << k.what;
        EXPECT_EQ(a[0].y1, k.y_top) << k.what;
        EXPECT_EQ(a[0].y2, 890) << k.what;
    }
}

// With the fitted scale the axis ends 10 px above the bottom of the rectangle actually used.
TEST_F(Lines, AxisEndsAboveTheUsedRectangle) {
    g.right.connection_type = ANSCHLUSS_WELDED;
    plat::draw_log_start();
    const int used = Sketch_Connection_Screen(0, 0, 900, 900, 0, &g);
    ASSERT_GT(used, 20);
    ASSERT_LT(used, 900);
    const auto a = axes();
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0].y2, used - 10);
}

// Both sides shown: one column axis, the right side's when the system lines meet; every side its
// own member line.
TEST_F(Lines, TwoSidedConnectionHasOneAxis) {
    g.sides = ANSCHLUSS_SIDES_BOTH;
    Sketch_Set_Screen_Colours(0, 2);
    draw1();
    EXPECT_EQ(axes().size(), 1u);
    int members = 0;
    for (const Line &l : styled_lines()) members += l.y1 == l.y2 && l.width == 2;
    EXPECT_GE(members, 2);
    Sketch_Set_Screen_Colours(0, 1);
    draw1();
    EXPECT_EQ(axes().size(), 1u);  // the left side alone draws its axis
}

// A haunch adds its edge as a thin grey line; the member line still reaches the member's end.
TEST_F(Lines, HaunchLineIsGrey) {
    g.right.haunched = 1;
    g.right.haunch_angle = 20;
    draw1();
    int grey = 0;
    for (const Line &l : styled_lines()) grey += l.colour == Screen_Colours.grey_180 && l.width == 1;
    EXPECT_EQ(grey, 1);
}

// A splice has no column and so no axis, but its member lines.
TEST_F(Lines, SpliceHasNoAxis) {
    g.kind = ANSCHLUSS_KIND_SPLICE;
    g.sides = ANSCHLUSS_SIDES_RIGHT;
    draw1();
    EXPECT_TRUE(axes().empty());
    EXPECT_FALSE(styled_lines().empty());
}

using Dots = std::vector<std::pair<int, int>>;

// The centres of the dots drawn in a colour.
Dots dots(int colour) {
    Dots v;
    for (const plat::Draw_Op &op : plat::draw_log())
        if (op.call == "pxMask" && op.colour == colour && op.args[2] - op.args[0] == 4 && op.args[3] - op.args[1] == 4)
            v.emplace_back(op.args[0] + 2, op.args[1] + 2);
    return v;
}

using Marks = Lines;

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

}  // namespace BRACKET_TEST_FILE_ID
