// Arrow symbols: coordinate axes with plain and subscripted labels and their switch, heads that
// need the fill switch, the reversed force arrow, label alignments by direction, the moment arc,
// the direction arrow's shaft scale and labels that are formatted once.
#include "plot_arrows.h"
#include "plot_groups.h"
#include "plot_test_util.h"
#include "num_constants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace BRACKET_TEST_FILE_ID {

using plot_test::count;
using plot_test::numbers;
using plot_test::Session;
using plot_test::text_field;
using plot_test::with_prefix;

namespace {
}

TEST(PlotArrows, PointMarkerAxes) {
    Session d(-5, -5, 5, 5, 1, 1, 0);
    Plot_Point_Marker(0, 0, "z", "y", 0.6, kPi / 2);
    std::string r = d.records();
    auto shafts = with_prefix(r, " 1  ");
    ASSERT_EQ(shafts.size(), 2u);
    // first arrow along +y of the model: shaft to L - o = 0.54, head tip at 0.6
    auto s1 = numbers(shafts[0]);
    EXPECT_NEAR(s1[2], 0, 1e-9);
    EXPECT_NEAR(s1[3], 0.54, 1e-9);
    auto heads = with_prefix(r, " 18 3 ");
    ASSERT_EQ(heads.size(), 2u);
    EXPECT_NEAR(numbers(heads[0])[2], 0.6, 1e-9);
    auto labels = with_prefix(r, " 9 ");
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(numbers(labels[0])[4], 210);
    EXPECT_EQ(text_field(labels[0]), "z");
    EXPECT_EQ(text_field(labels[1]), "y");
    EXPECT_EQ(r.rfind(" 30\n 52\n 4 4\n 38 0   0\n 20  55\n 1  ", 0), 0u) << r;

    Session off(-5, -5, 5, 5, 1, 1, 0);
    Plot_Set_Axes_Switch(0);
    Plot_Point_Marker(0, 0, "z", "y", 0.6, kPi / 2);
    EXPECT_EQ(Plot_Set_Axes_Switch(1), 1);
    EXPECT_EQ(off.records(), "");
}

TEST(PlotArrows, PointMarkerSubscripts) {
    struct Case {
        const char *label, *main, *sub;  // sub null: none
    } cases[] = {
        {"N\xCE\\Ed", "N", "Ed"},
        {"N\xCE\\E", "N", nullptr},
        {"x", "x", nullptr},
    };
    for (const Case &c : cases) {
        Session d(-5, -5, 5, 5, 1, 1, 0);
        Plot_Point_Marker(0, 0, c.label, "", 1, 0);
        std::string r = d.records();
        auto labels = with_prefix(r, " 9 ");
        ASSERT_EQ(labels.size(), c.sub ? 2u : 1u) << c.label;
        EXPECT_EQ(text_field(labels[0]), c.main);
        if (c.sub) {
            EXPECT_EQ(numbers(labels[0])[4], 212);  // main text with alignment (4, 1)
            EXPECT_EQ(text_field(labels[1]), c.sub);
            EXPECT_EQ(numbers(labels[1])[4], 209);  // subscript with alignment (4, 3)
            EXPECT_NE(r.find(" 7 3\n 9 "), std::string::npos);
        }
    }
}

TEST(PlotArrows, HeadsNeedTheFillSwitch) {
    struct Case {
        int fill_switch;
        size_t heads;
    } cases[] = {{1, 4}, {0, 0}};
    for (const Case &c : cases) {
        Session d(-5, -5, 5, 5, 1, 1, 0);
        Plot_Set_Fill_Switch(c.fill_switch);
        Plot_Force_Arrow_X(0, 0, 2, "H = %d", 5);
        Plot_Force_Arrow_Y(0, 0, 2, "%s", "V");
        Plot_Point_Marker(0, 0, "x", "y", 1, 0);
        std::string r = d.records();
        EXPECT_EQ(with_prefix(r, " 18 ").size(), c.heads) << c.fill_switch;
        EXPECT_EQ(with_prefix(r, " 1  ").size(), 4u);
        EXPECT_EQ(with_prefix(r, " 10 ").size() + with_prefix(r, " 9 ").size(), 4u);
    }
    Session d(-5, -5, 5, 5, 1, 1, 0);
    Plot_Set_Fill_Switch(0);
    Plot_Arrow_Symbol(0, 0, 0, 3, 0.5, 0.3, 2);  // only its shaft
    EXPECT_EQ(d.records(), " 30\n 52\n 20  0\n 1  -0.500000 0.000000 -3.000000 0.000000\n 31\n 53\n");
}

TEST(PlotArrows, ForceArrowWithReversedYAxis) {
    Session d(0, 10, 10, 0, 1, 1, 0);  // y runs downwards
    Plot_Force_Arrow_Y(5, 5, 2, "F = %.1f kN", 2.0);
    std::string r = d.records();
    auto shaft = numbers(with_prefix(r, " 1  ")[0]);
    EXPECT_NEAR(shaft[1], 5 - 0.3, 1e-9);  // head base at y + 0.15 e with e = -2
    EXPECT_NEAR(shaft[3], 3, 1e-9);        // the tail below the tip in model coordinates
    auto label = with_prefix(r, " 10 ")[0];
    EXPECT_EQ(text_field(label), "F = 2.0 kN");
    EXPECT_NEAR(numbers(label)[1], 5 - 2 - 0.45, 1e-9);
    EXPECT_NE(r.find(" 13 0.220000\n 8 6\n 14 "), std::string::npos);
}

TEST(PlotArrows, LabelAlignmentFollowsTheDirection) {
    struct Case {
        double angle;
        int code;
    } cases[] = {{0, 212},          {kPi / 2, 226}, {kPi, 209}, {-kPi / 2, 202},
                 {7 * kPi / 4, 212}, {kPi / 4, 226}};
    for (const Case &c : cases) {
        Session d(-5, -5, 5, 5, 1, 1, 0);
        Plot_State.text_angle = 1;
        Plot_Arrow_Labelled(0, 0, c.angle, 2, 0.4, 0.2, 0, 0.3, "%d%%", 50);
        std::string r = d.records();
        auto label = with_prefix(r, " 10 ")[0];
        EXPECT_EQ(numbers(label)[4], c.code) << c.angle;
        EXPECT_EQ(text_field(label), "50%");
        EXPECT_NE(r.find(" 14 0.000000 0\n"), std::string::npos);  // text angle 0 inside the group
        EXPECT_EQ(Plot_State.text_angle, 1);                      // restored by the group's end
    }
}

TEST(PlotArrows, MomentArc) {
    Session d(-5, -5, 5, 5, 1, 1, 0);
    Plot_Moment_Arc(0, 0, 2, 0, kPi / 2, 0.3, 0.2, 2, 0.25, "");
    std::string r = d.records();
    EXPECT_EQ(with_prefix(r, " 18 ").size(), 0u);
    EXPECT_EQ(count(r, " 30\n"), 1u);

    Session e(-5, -5, 5, 5, 1, 1, 0);
    Plot_Moment_Arc(0, 0, 2, 0, kPi / 2, 0.3, 0.2, 2, 0.25, "M 100%");
    r = e.records();
    // head tip beyond the arc end (0, 2) along the tangent: (-0.3, 2)
    auto head = numbers(with_prefix(r, " 18 ")[0]);
    EXPECT_NEAR(head[1], -0.3, 1e-9);
    EXPECT_NEAR(head[2], 2, 1e-9);
    EXPECT_EQ(text_field(with_prefix(r, " 10 ")[0]), "M 100%");
}

TEST(PlotArrows, DirectionArrowShaftScale) {
    // x scale 1, y scale 2, size 1 cm: the tip lies 1 cm from the start along x, along y and
    // at 45 degrees (there 1 / max scale = 0.5 units, 0.354 and 0.707 cm)
    struct Case {
        double angle, tip_x, tip_y;
    } cases[] = {{0, 1, 0}, {kPi / 2, 0, 1}, {kPi / 4, 0.353553, 0.707107}};
    for (const Case &c : cases) {
        Session d(-5, -5, 5, 5, 1, 2, 0);
        Plot_Direction_Arrow(0, 0, 1, c.angle, "x");
        auto tri = numbers(with_prefix(d.records(), " 18 ")[0]);
        EXPECT_NEAR(tri[1], c.tip_x, 1e-6) << c.angle;
        EXPECT_NEAR(tri[2], c.tip_y, 1e-6) << c.angle;
    }
}

}  // namespace BRACKET_TEST_FILE_ID
