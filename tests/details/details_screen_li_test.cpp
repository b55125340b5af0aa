// The screen drawing of the load introduction: the pixel scale and reference lines that fit a
// girder into the callback's rectangle, the scale kept for a girder without extent, the support
// under a lower-flange load, and the fatigue notch points chosen by their switches.
#include "details_screen_li.h"

#include "details_record.h"
#include "details_test_util.h"
#include "gfx_colours.h"
#include "plat_script.h"
#include "vexowin.h"

#include <gtest/gtest.h>

using namespace details_test;

namespace {

void welded_i(Profile_Record &g, double b, double h) {
    g.type = 4;
    g.h = h, g.t_w = 10, g.b_o = g.b_u = b, g.t_o = g.t_u = 15;
    g.rolled = 0, g.a_top = g.a_bottom = 5;
}

struct ScreenLi : ::testing::Test {
    Record r;
    Details_Screen_Sketch_Data data{};
    void SetUp() override {
        plat::script_reset(800, 600);
        Gfx_Init_Screen_Colours();
        data.record = r.d;
        data.fatigue_points = 1;
        welded_i(r.d->girder, 300, 500);
        r.d->crane = 0;
        r.d->load_introduction = 0;
        r.d->load_settings.lower_flange = 0;
    }
    // The girder on the upper flange with a load element of the given kind.
    void load_element(int kind) {
        welded_i(r.d->girder, 300, 400);
        r.d->load_introduction = 1;
        r.d->web_bearing.introduction_kind = kind;
        data.load_element = 1;
    }
    // One paint into (0, 0)-(420, 340) with the draw-op log on.
    void paint() {
        plat::draw_log_start();
        Details_Screen_Load_Introduction(0, 0, 420, 340, &data);
        plat::draw_log_stop();
    }
    int count(const char *call, int colour) {
        int n = 0;
        for (const plat::Draw_Op &op : plat::draw_log())
            if (op.call == call && op.colour == colour) ++n;
        return n;
    }
};

TEST_F(ScreenLi, ScaleAndReferenceLines) {
    struct Case {
        const char *what;
        double b, h;
        int lower_flange, support;
        double k;
        int x_a, y_t, y_b;
    } cases[] = {
        // min(400 / 300, 300 / 500) = 0.6 px/mm
        {"I-girder 300 x 500", 300, 500, 0, 0, 0.6, 100 + 200, 50 + 20, 50 + 20 + 300},
        // HE 280 A: min(400 / 280, 300 / 270) = 1.111
        {"HE 280 A", 280, 270, 0, 0, 1.111, 300, 70, 70 + 300},
        // a support of 0.3 h under the lower flange: H = 500 + 150, no top margin
        {"support under the lower flange", 300, 500, 1, 1, 0.462, 300, 50, 50 + 231},
    };
    for (const Case &c : cases) {
        welded_i(r.d->girder, c.b, c.h);
        r.d->load_settings.lower_flange = c.lower_flange;
        r.d->load_introduction = c.support;
        r.d->web_bearing.introduction_kind = 2;
        data.load_element = c.support;
        const Details_Screen_Layout l = Details_Screen_Layout_Of(&data, 100, 50, 520, 390);
        EXPECT_NEAR(l.k, c.k, 1e-9) << c.what;
        EXPECT_EQ(l.x_a, c.x_a) << c.what;
        EXPECT_EQ(l.y_t, c.y_t) << c.what;
        EXPECT_EQ(l.y_b, c.y_b) << c.what;
    }
}

// A girder of type 0 or 14 has no extent: the drawing keeps the scale of the call before.
TEST_F(ScreenLi, GirderWithoutExtentKeepsTheScale) {
    Details_Screen_Layout_Of(&data, 0, 0, 420, 340);
    for (int type : {0, 14}) {
        r.d->girder.type = type;
        EXPECT_NEAR(Details_Screen_Layout_Of(&data, 0, 0, 1000, 1000).k, 0.6, 1e-9) << type;
    }
}

// The girder is filled in pale blue; a load on the lower flange through a support draws the
// support block in blue-grey; inactive notch rows are drawn only when the rows are not chosen
// automatically.
TEST_F(ScreenLi, SectionSupportAndNotchPoints) {
    Details_Fatigue_Record &f = r.d->fatigue_data;
    f.row_count = 3;
    const double y_f[3] = {100, 0, -100};
    for (int i = 0; i < 3; ++i) {
        f.rows[i].kind = 0;
        f.rows[i].active = 1;
        f.rows[i].y_f = y_f[i];
        f.rows[i].z_f = 7.5;
    }
    f.rows[1].active = 0;
    f.rows[2].kind = -1;
    struct Case {
        int auto_select, dots;
    } cases[] = {{1, 1}, {0, 2}};
    for (const Case &c : cases) {
        f.auto_select = c.auto_select;
        paint();
        EXPECT_GT(count("pxFill", Screen_Colours.lavender), 0);
        EXPECT_EQ(count("pxMask", Screen_Colours.blue), c.dots) << c.auto_select;
        EXPECT_EQ(count("pxFill", Screen_Colours.blue_grey) + count("pxRect", Screen_Colours.blue_grey), 0);
    }
    r.d->load_settings.lower_flange = 1;
    r.d->load_introduction = 1;
    r.d->web_bearing.introduction_kind = 2;
    data.load_element = 1;
    paint();
    EXPECT_GT(count("pxFill", Screen_Colours.blue_grey) + count("pxRect", Screen_Colours.blue_grey), 0);
}

// A single load on the upper flange through a load-carrying member (s = h_L = 100 mm, 60 px at
// k 0.6): five small arrows of 30 px across the spread width, the main arrow of 60 px with its
// head on the upper edge, red while a load acts and blue without one, and "Fz,Ed" at its end.
TEST_F(ScreenLi, SingleLoadArrowsOnTheUpperFlange) {
    load_element(0);
    r.d->web_bearing.load_carrier.h = 100;
    data.loads = 1, data.fatigue_points = 0;
    struct Case {
        double F_uls;
        int main_colour;
    } cases[] = {{50000, Screen_Colours.red}, {-50000, Screen_Colours.blue}};
    for (const Case &c : cases) {
        r.d->load_settings.F_z_uls = c.F_uls;
        const Details_Screen_Layout l = Details_Screen_Layout_Of(&data, 0, 0, 420, 340);
        paint();
        int small = 0, main = 0;
        for (const plat::Draw_Op &op : plat::draw_log()) {
            if (op.call != "pxTkLn" || op.args[1] != l.y_t) continue;
            if (op.args[4] == 1 && op.args[3] == l.y_t - 30) ++small;
            if (op.args[4] == 2 && op.args[0] == l.x_a && op.args[3] == l.y_t - 60 && op.colour == c.main_colour) ++main;
        }
        EXPECT_EQ(small, 5) << c.F_uls;
        EXPECT_EQ(main, 1) << c.F_uls;
        const plat::Draw_Op *text = nullptr;
        for (const plat::Draw_Op &op : plat::draw_log())
            if (op.call == "pxText" && op.text == "Fz,Ed") text = &op;
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->args[0], l.x_a + 2);
        EXPECT_EQ(text->args[1], l.y_t - 60);
    }
}

// A welded-on plate on the upper flange: d = max(0.3 h, 4 a_w) = 120 mm high (69 px at
// k = 300 / 520 = 0.577), as wide as the flange less two weld throats on each side (81 px).
TEST_F(ScreenLi, WeldedOnPlateOnTheUpperFlange) {
    load_element(1);
    r.d->web_bearing.a_w = 5;
    data.fatigue_points = 0;
    const Details_Screen_Layout l = Details_Screen_Layout_Of(&data, 0, 0, 420, 340);
    EXPECT_DOUBLE_EQ(l.d, 120);
    EXPECT_NEAR(l.k, 0.577, 1e-9);
    EXPECT_EQ(l.y_t, 20 + 69);
    // the outline lines: the underside on the upper edge and the two sides
    const int half = 81;
    paint();
    int sides = 0, underside = 0;
    for (const plat::Draw_Op &op : plat::draw_log()) {
        if (op.call != "pxTkLn" || op.colour != Screen_Colours.black) continue;
        const std::vector<int> &a = op.args;
        if (a[1] == l.y_t - 69 && a[3] == l.y_t && a[0] == a[2] && (a[0] == l.x_a - half || a[0] == l.x_a + half)) ++sides;
        if (a[1] == l.y_t && a[3] == l.y_t && a[0] == l.x_a - half && a[2] == l.x_a + half) ++underside;
    }
    EXPECT_EQ(sides, 2);
    EXPECT_EQ(underside, 1);
}

} // namespace
