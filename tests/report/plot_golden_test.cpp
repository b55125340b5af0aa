// Golden record output of every primitive family: each drawing is written into a block turned
// by 30 degrees with y running downwards, with a plot file open, and compared byte for byte with
// its fixture (list records, then the plot file). PLOT_GOLDEN_UPDATE=1 rewrites the fixtures.
#include "plot_arcs.h"
#include "plot_arrows.h"
#include "plot_dimension.h"
#include "plot_file.h"
#include "plot_groups.h"
#include "plot_lines.h"
#include "plot_marks.h"
#include "plot_test_util.h"
#include "plot_text.h"
#include "num_constants.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace {

// One drawing and the fixture it is compared with. draw takes no arguments because it works on the
// global plot state, so it has to run while a Session is open. One family keeps the head, so a
// change to the head alone touches one fixture.
struct Family {
    const char *name;
    bool whole_file;  // the plot file with its head, else its entities only
    void (*draw)();
};

void draw_file() {
    Plot_Set_Layer(2);
    Plot_Set_Pen(9);
    Plot_Set_Linetype(1);
    Plot_Line(5, 5, 20, 10);
    Plot_Set_Filling(4);
    Plot_Rectangle_Filled(30, 30, 40, 35);
    Plot_Set_Font(6);
    Plot_Text_Centred(10, 30, "Pos. 1");
}

void draw_groups() {
    Plot_Begin_Group();
    Plot_Set_Line_Colour(230, 0, 0);
    Plot_Set_Fill_Colour_Packed(0x00FF00);
    // Changing the brightness writes the stored fill colour again, so the colour has to be set
    // first. Green has lightness 0.5, which -30 percent takes to 0.5 x 0.7 = 0.35.
    Plot_Set_Fill_Brightness(-30);
    Plot_Set_Dash_Style(3);
    Plot_Set_Fill(12);
    Plot_Write_Attr_Block(2, 7);
    Plot_Line(0, 0, 10, 10);
    Plot_End_Group();
}

void draw_lines() {
    const double xs[5] = {10, 20, 25, 15, 8}, ys[5] = {5, 5, 15, 20, 12};
    // A negative count leaves the polyline open: five points give four lines here, where a count
    // of 5 would add the closing one.
    Plot_Polyline(-5, xs, ys);
    Plot_Write_Polygon(5, xs, ys);
    Plot_Rectangle_Outline(30, 5, 40, 15);
    Plot_Rectangle_Filled(40, 15, 30, 5);
    Plot_Rectangle_Centred_Filled(50, 10, 6, 4);
    Plot_Frame_With_Hole(30, 20, 50, 35, 35, 24, 45, 31);
    // The one polygonal hole takes three points from hx and hy. It ends at x = 16 and the circular
    // hole begins at 20 - 2 = 18, so the two do not overlap, and both lie inside the outer ring.
    const int hc[1] = {3};
    const double hx[3] = {12, 16, 12}, hy[3] = {28, 28, 32};
    const double cx[1] = {20}, cy[1] = {30}, cr[1] = {2};
    const double px[4] = {8, 28, 28, 8}, py[4] = {25, 25, 38, 38};
    Plot_Polygon_With_Holes(4, px, py, 1, hc, hx, hy, 1, cx, cy, cr);
    Plot_Bar(2, 2, 12, 8, 1, 1);
    Plot_Arrow_Line(55, 30, 45, 38, 2, 1);
}

void draw_arcs() {
    Plot_Arc(10, 10, 8, 10, 20);
    Plot_Arc(10, 10, 6, -90, 270);
    Plot_Arc_Round(25, 10, 6, 0, 90);
    Plot_Filled_Sector(40, 10, 8, 30, 100);
    Plot_Filled_Circle(10, 30, 4);
    Plot_Filled_Circle_Round(20, 30, 4);
    Plot_Filled_Ring(32, 30, 8, 4);
    Plot_Slot_Outline(48, 28, 10, 4);
    Plot_Filled_Slot(48, 36, 3, 5);
}

void draw_text() {
    Plot_Text_Plain(5, 5, "Stirnplatte");
    Plot_Text_Centred(20, 5, "t = 20");
    Plot_Text_Centred_Edge(30, 5, "oben");
    Plot_Text_Centred_Rotated(40, 5, "h");
    Plot_Text_Left_Middle(5, 12, "links");
    Plot_Text_Right_Middle(55, 12, "rechts");
    Plot_Text_Printf(20, 15, 2, 1, "a = %.1f mm", 4.5);
    // The angle is state and not an argument, so it applies to the angle texts after it and stays
    // at 45 degrees to the end of the function. Moving a text call across this line can change the
    // fixture.
    Plot_Set_Text_Angle(kPi / 4);
    Plot_Text_Angle(10, 22, "Naht");
    Plot_Text_Angle_Left(20, 22, "S235");
    Plot_Text_Angle_Printf(30, 22, 0, 3, "%d%%", 80);
    Plot_Text_Box("A", 10, 32, 0.3, 0.25);
    Plot_Text_Box_Pen2(20, 32, 0.3, 0.25, "B1");
    Plot_Number_Box(30, 32, 0.3, 12);
    Plot_Number_Circle_Int(45, 32, 0.3, 0.25, 7);
}

void draw_dimension() {
    Plot_Set_Dimension_Style(8);
    Plot_Dimension(5, 5, 55.06, 5, 0.1, 0);
    Plot_Set_Dimension_Style(0);
    Plot_Dimension_Offset(5, 10, 5, 30, 4, 0.1, 2);
    Plot_Dimension(20, 20, 23, 20, 0.1, 0);  // too short for its label: staggered
    Plot_Dimension_Half_Mm(-2, 20, 30, 32.3, 30, 0.1, 1);
    Plot_Dimension_Metres(40, 35, 55, 35, 0.1);
    // The x values are not ascending (30, 42, 36), so the order in which the chain takes its
    // points shows in the fixture.
    const double xs[3] = {30, 42, 36}, ys[3] = {12, 15, 18};
    Plot_Dimension_Chain(3, xs, ys, 30, 8, 55, 8, 0.1);
}

void draw_arrows() {
    // The backslash after \xCE ends the hex escape; if E and d stood directly behind it, they
    // would be read as further hex digits.
    Plot_Point_Marker(5, 5, "x", "z\xCE\\Ed", 1.0, 0);
    Plot_Direction_Arrow(20, 5, 1.0, kPi / 2, "N");
    Plot_Arrow_Symbol(30, 5, 0, 6, 1, 0.6, 0);
    Plot_Arrow_Symbol(30, 10, kPi / 6, 6, 1, 0.6, 1);
    // The value passes through variadic arguments, so the %.0f conversion needs a double such as
    // 120.0; an int would be undefined behaviour.
    Plot_Arrow_Labelled(45, 10, -kPi / 2, 6, 1, 0.6, 2, 0.25, "V = %.0f kN", 120.0);
    Plot_Arrow_Between(5, 20, 15, 28, 1, 0.6, 2);
    Plot_Moment_Arc(30, 25, 4, 0, kPi, 1, 0.6, 2, 0.25, "M");
    Plot_Force_Arrow_Y(45, 25, 6, "%.1f", 12.5);
    Plot_Force_Arrow_X(45, 35, -6, "H");
}

void draw_marks() {
    Plot_Axis_Arrow(5, 5, 5, 35, 0.3, "A", "A");
    // An empty first text leaves a gap in the line for the second; with two texts, as in the next
    // call, the line runs through and they stand on either side of it.
    Plot_Double_Arrow(15, 10, 50, 10, "", "35");
    Plot_Double_Arrow(15, 20, 50, 25, "l", "3500");
    Plot_Text_Bold(20, 30, "Detail 1");
    Plot_Leader_Label(40, 32, 45, 36, 0.25, "%s", "HEA 200  ");
    Plot_Leader_Label_Marked(20, 35, 25, 38, 0, 0.25, "IPE %d", 300);
}

const Family kFamilies[] = {
    {"file", true, draw_file},       {"groups", false, draw_groups}, {"lines", false, draw_lines},
    {"arcs", false, draw_arcs},      {"text", false, draw_text},     {"dimension", false, draw_dimension},
    {"arrows", false, draw_arrows},  {"marks", false, draw_marks},
};

// A missing file gives an empty string and no error. The comparison still fails then, since the
// drawn text holds at least the separator line. Binary mode keeps the bytes as they are, without
// newline conversion.
std::string read_file(const std::string &path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

}  // namespace

TEST(PlotGolden, EveryFamilyInARotatedYDownBlock) {
    const char *update = std::getenv("PLOT_GOLDEN_UPDATE");
    // Each family gets a new Session and with it the starting state, so a pen, font or angle left
    // by one drawing does not reach the next.
    for (const Family &f : kFamilies) {
        // 60 by 40 units at 0.25 cm per unit, y from 40 down to 0, turned by 30 degrees
        plot_test::Session d(0, 40, 60, 0, 0.25, 0.25, kPi / 6, 0.5);
        f.draw();
        d.finish();
        std::string got = d.list_text + "=== plot file\n" + (f.whole_file ? d.file_text : d.entities());
        std::string path = std::string(TEST_FIXTURES) + "/plot_golden_" + f.name + ".txt";
        // A run with the variable set compares nothing; the new fixtures are checked by a later
        // run without it. The temporary stream closes at the end of its statement, so each fixture
        // is complete before the next family starts.
        if (update && *update == '1') {
            std::ofstream(path, std::ios::binary) << got;
            continue;
        }
        EXPECT_EQ(got, read_file(path)) << f.name;
    }
}

}  // namespace BRACKET_TEST_FILE_ID
