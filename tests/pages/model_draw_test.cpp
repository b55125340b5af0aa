// Model-coordinate drawing: rounding of transformed points, the line switch, arcs and discs,
// polygons that keep their place over repaints, dimension figures and the framed labels.
#include "elem_context.h"
#include "model_draw.h"
#include "plat_script.h"
#include "svarea.h"
#include "vexowin.h"
#include "num_constants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

namespace {

// Drawing goes into one 400 x 300 area whose handle is h. The transform and the line switch are
// set through calls that take no handle, so they outlast an area; SetUp and TearDown both put back
// the identity transform and switch 1, so that no test inherits another's setting.
struct MDraw : ::testing::Test {
    int h = -1;
    void SetUp() override {
        plat::script_reset(400, 300);
        SvArea_Close_All();
        Define_Prop_Sheet(0, 0, 399, 299, 0, 0, "Skizze", 10, 1);
        h = SvArea_Create(0, 0, 399, 299, 0, 0);
        Activate_Prop_Sheet();
        Elem_Begin_Area(h);
        MDraw_Set_Transform(0, 0, 0, 1.0);
        MDraw_Set_Line_Switch(1);
    }
    void TearDown() override {
        MDraw_Set_Transform(0, 0, 0, 1.0);
        MDraw_Set_Line_Switch(1);
        SvArea_Close_All();
        plat::script_reset(400, 300);
    }
    // Walks the area's linked list from first to last, so results come in list order, which the
    // dimension test relies on. Among the kinds, 2 is a line, 4 a polygon, 11 the rectangles of
    // filled shapes, 1 plain text and 7 a check box. The nodes still belong to the area.
    std::vector<SvArea_Node *> nodes(int kind) {
        std::vector<SvArea_Node *> v;
        for (SvArea_Node *n = SvArea_Get_Record(h)->first; n; n = n->next)
            if (n->kind == kind) v.push_back(n);
        return v;
    }
};

TEST_F(MDraw, PointsRoundHalfAwayFromZero) {
    // The negative half tells the roundings apart: -1.5 must become -2, where floor(v + 0.5) would
    // give -1. The values 2.4 and 0.49 simply go to 2 and 0.
    MDraw_Line(1.5, -1.5, 2.4, 0.49);
    auto lines = nodes(2);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->x, 2);
    EXPECT_EQ(lines[0]->y, -2);
    EXPECT_EQ(lines[0]->x2, 2);
    EXPECT_EQ(lines[0]->y2, 0);
    MDraw_Set_Transform(0, 0, kPi / 2, 1);
    double x = 1, y = 0;
    MDraw_To_Pixel(&x, &y);
    EXPECT_NEAR(x, 0, 1e-12);
    EXPECT_NEAR(y, -1, 1e-12);
    // x and y still hold about (0, -1) from the quarter turn. With shift, turn and scale all set,
    // going from pixel and back must return that same point.
    MDraw_Set_Transform(3, -4, 0.4, 2.5);
    MDraw_From_Pixel(&x, &y);
    MDraw_To_Pixel(&x, &y);
    EXPECT_NEAR(x, 0, 1e-9);
    EXPECT_NEAR(y, -1, 1e-9);
}

TEST_F(MDraw, LineSwitchSuppressesLinesOnly) {
    MDraw_Set_Line_Switch(0);
    double xs[3] = {0, 10, 20}, ys[3] = {0, 10, 0};
    MDraw_Line(0, 0, 10, 10);
    MDraw_Rect(0, 0, 10, 10);
    MDraw_Circle(50, 50, 10);
    MDraw_Arc(50, 50, 10, 0, 1);
    MDraw_Polyline(3, xs, ys);
    EXPECT_TRUE(nodes(2).empty());
    MDraw_Filled_Rect(0, 0, 10, 10);
    MDraw_Filled_Disc(50, 50, 5);
    MDraw_Polygon(3, xs, ys);
    EXPECT_FALSE(nodes(11).empty());
    EXPECT_EQ(nodes(4).size(), 1u);
}

TEST_F(MDraw, ArcsAndDiscs) {
    const struct {
        double end;
        std::size_t chords;
    } arcs[] = {{1.0, 11u}, {0.05, 0u}, {0.0, 0u}, {2 * kPi, 71u}};
    for (const auto &c : arcs) {
        // Each case counts from an empty area, otherwise the chords of the earlier arcs would add
        // up.
        SvArea_Clear(h);
        MDraw_Arc(100, 100, 20, 0, c.end);
        EXPECT_EQ(nodes(2).size(), c.chords) << c.end;
    }
    // quarter-circle steps: pi/32 below r 10, pi/64 below 100, else pi/128
    const struct {
        double r;
        std::size_t rects;
    } discs[] = {{5, 16u}, {10, 32u}, {150, 64u}};
    // One rectangle per step of the quarter circle: (pi/2) / (pi/32) = 16 for r 5, and 32 and 64
    // for the finer steps. Radius 10 sits on the boundary and already takes the middle step.
    for (const auto &c : discs) {
        SvArea_Clear(h);
        MDraw_Filled_Disc(100, 100, c.r);
        EXPECT_EQ(nodes(11).size(), c.rects) << c.r;
    }
}

TEST_F(MDraw, PolygonKeepsItsPlaceOverRepaints) {
    Elem_Set_Fill_Colour(Plat_Rgb(0, 0, 200));
    double xs[4] = {100, 160, 160, 100}, ys[4] = {100, 100, 160, 160};
    MDraw_Polygon(4, xs, ys);
    SvArea_Apply_Extent(h);
    EXPECT_EQ(plat::pixel_rgb(130, 130), 0x0000C8u);
    for (int i = 0; i < 3; ++i) Change_Activity_PS(SvArea_Get_Record(h)->area_id, 1);  // repaints
    EXPECT_EQ(plat::pixel_rgb(130, 130), 0x0000C8u);
    // A repaint that added the corner (100, 100) again would put the square at 200 to 260, over
    // this probe.
    EXPECT_NE(plat::pixel_rgb(230, 230), 0x0000C8u);  // it did not wander down and right
    EXPECT_NE(plat::pixel_rgb(5, 5), 0x000000u);      // and drew no line from the corner
}

TEST_F(MDraw, DimensionFigure) {
    // The points are (10, 50) and (110, 50), so the line spans 10 - 5 to 110 + 5, and the
    // extensions run from 50 - 5 to 50 + 20.
    MDraw_Dimension(2, 10, 50, 110, 50, 20);
    auto lines = nodes(2);
    ASSERT_EQ(lines.size(), 3u);
    // the dimension line runs 5 pixels past both points; the extension lines from 5 before to 20 beyond
    EXPECT_EQ(lines[0]->x, 5);
    EXPECT_EQ(lines[0]->x2, 115);
    EXPECT_EQ(lines[0]->y, 50);
    EXPECT_EQ(lines[1]->x, 10);
    EXPECT_EQ(lines[1]->y, 45);
    EXPECT_EQ(lines[1]->y2, 70);
    EXPECT_EQ(lines[2]->x, 110);
}

TEST_F(MDraw, FramedLabelsAndCheckBox) {
    // With 8 pixels per character "ab" measures 16 and "abc" 24, which makes the returned widths
    // below exact.
    plat::set_fixed_font_metrics(8);
    int on = 1, off = 0, ticked = 1, readonly = -1;
    EXPECT_EQ(Elem_Underlined_Label(10, 20, "", &on), 4);
    EXPECT_EQ(Elem_Underlined_Label(10, 20, "ab", &on), 16 + 3 + 4);
    EXPECT_EQ(Elem_Filled_Label(10, 40, "ab", &on), 16 + 3 + 8);
    EXPECT_EQ(Elem_Check_Box(10, 60, "", &ticked, &on), 13);
    EXPECT_EQ(Elem_Check_Box(10, 60, "abc", &ticked, &on), 24 + 25 - 2);
    SvArea_Node *box = SvArea_Get_Record(h)->last;
    EXPECT_EQ(box->kind, 7);
    EXPECT_EQ(box->x2, 1);  // ticked and enabled: bold
    Elem_Check_Box(10, 80, "abc", &ticked, &off);
    EXPECT_EQ(SvArea_Get_Record(h)->last->colour, Nearest_RGB_Color(198, 195, 198));
    // The labels drawn earlier may have left text nodes, so only the increase is checked.
    std::size_t texts = nodes(1).size();
    Elem_Check_Box(10, 100, "abc", &ticked, &readonly);
    EXPECT_EQ(nodes(1).size(), texts + 1);  // display only: the label as plain text too
    // TearDown has no call for the metrics, so this line has to be reached; an ASSERT added above
    // could leave the test before it.
    plat::set_fixed_font_metrics(0);
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
