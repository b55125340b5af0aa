// The column axis and the member's reference line of the connection sketch, read back from the
// draw-op log: the lines drawn while line style 5 is set, their ends, the one axis of a two-sided
// connection, and the style and colour given back afterwards.
#include "sketch_connection.h"

#include "anschluss_record.h"
#include "conn_sketch_fixture.h"
#include "gfx_colours.h"
#include "plat_script.h"
#include "screen_log.h"
#include "vexowin.h"

#include <gtest/gtest.h>

#include <vector>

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

} // namespace
