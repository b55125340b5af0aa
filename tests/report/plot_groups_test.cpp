// Groups, fills, dash styles, colours and attribute blocks of the plot-record stream: record
// texts, the one save slot of nested groups, the HSL brightness adjustment and packed colours.
#include "plot_groups.h"
#include "plot_lines.h"
#include "plot_test_util.h"
#include "vexowin_draw.h"

#include <gtest/gtest.h>

#include <string>

namespace BRACKET_TEST_FILE_ID {

using plot_test::Session;

TEST(PlotGroups, DashStyles) {
    struct Case {
        int kind;
        const char *line;
    } cases[] = {
        {0, " 38 0   0\n"},
        {1, " 38 2 0.1 0.1 0\n"},
        {2, " 38 2 0.03 0.05 0\n"},
        {3, " 38 4 0.28 0.05 0.04 0.05 0\n"},
        {4, " 38 2 0.01 0.28 0\n"},
        {5, " 38 0   0\n"},
        {-1, " 38 0   0\n"},
    };
    for (const Case &c : cases) {
        Session d(0, 0, 10, 10, 1, 1, 0);
        Plot_Set_Dash_Style(c.kind);
        EXPECT_EQ(d.records(), c.line) << c.kind;
    }
}

TEST(PlotGroups, FillFollowsTheFillSwitch) {
    Session d(0, 0, 10, 10, 1, 1, 0);
    Plot_Set_Fill(12);
    Plot_Set_Fill_Switch(0);
    Plot_Set_Fill(12);
    const double xs[3] = {0, 1, 0}, ys[3] = {0, 0, 1};
    Plot_Fill_Polygon(3, xs, ys);  // nothing at all while the switch is off
    Plot_Set_Fill_Switch(1);
    Plot_Fill_Polygon(3, xs, ys);
    EXPECT_EQ(d.records(), " 20  12\n 20  0\n 18 3 0.000000 0.000000 1.000000 0.000000 0.000000 1.000000 \n");
}

TEST(PlotGroups, LineAndFillColours) {
    struct Case {
        int r, g, b;
        double brightness;
        const char *line;
    } cases[] = {
        {255, 0, 0, 0, "50 255 0 0\n"},
        {255, 0, 0, 20, "50 255 51 51\n"},  // lightness 0.5 -> 0.6, sector 0
        // a grey keeps saturation 0: lightness 100/255 times 1.2 gives 120
        {100, 100, 100, 20, "50 120 120 120\n"},
        {0, 0, 0, 50, "50 0 0 0\n"},
        {230, 0, 0, -50, "50 115 0 0\n"},  // lightness 0.451 halved, hue 6/6 in sector 0
        // (40, 140, 255): lightness 0.5784 times 0.8, saturation 1, hue 3.5349 / 6 in sector 3:
        // (0, qm (1 - t), qm) with qm = 0.9255, t = 0.5349
        {40, 140, 255, -20, "50 0 110 236\n"},
        // no clamping: lightness 200/255 times 1.5 lies above 1
        {200, 200, 200, 50, "50 300 300 300\n"},
    };
    for (const Case &c : cases) {
        Session d(0, 0, 10, 10, 1, 1, 0);
        Plot_State.line_brightness = c.brightness;
        Plot_Set_Line_Colour(c.r, c.g, c.b);
        EXPECT_EQ(d.records(), c.line) << c.r << " " << c.g << " " << c.b << " " << c.brightness;
    }
    Session d(0, 0, 10, 10, 1, 1, 0);
    EXPECT_EQ(Plot_Set_Fill_Colour_Packed(0x0000FF), 0x0000FF);
    Plot_Set_Fill_Brightness(20);  // writes the stored fill colour again
    Plot_Set_Line_Brightness(20);  // line colour still black
    Plot_Set_Colour_Mode(0);
    EXPECT_EQ(Plot_Set_Line_Colour(255, 0, 0), 0x3333FF);  // stored and returned, not written
    Plot_Set_Colour_Mode(1);
    EXPECT_EQ(d.records(), "51 255 0 0\n51 255 51 51\n50 0 0 0\n");
    EXPECT_EQ(Plot_State.line_rgb[0], 255);
}

TEST(PlotGroups, BrightnessZeroGivesTheColourBack) {
    const int colours[][3] = {{0, 0, 0}, {255, 255, 255}, {12, 200, 77}, {165, 75, 165}, {230, 0, 0},
                              {40, 140, 255}, {1, 2, 3}, {255, 254, 0}, {90, 90, 91}};
    for (const auto &c : colours) {
        int out[3];
        Plot_Adjust_Lightness(c[0], c[1], c[2], 1.0, out);
        EXPECT_EQ(out[0], c[0]);
        EXPECT_EQ(out[1], c[1]);
        EXPECT_EQ(out[2], c[2]);
    }
}

TEST(PlotGroups, NestedGroupsShareOneSaveSlot) {
    Session d(0, 0, 10, 10, 1, 1, 0.5, 1);
    Plot_Set_Pen(3);
    Plot_State.text_angle = 0.1;
    Plot_Begin_Group();  // saves pen 3, angles 0.1 / 0.5
    Plot_Set_Pen(5);
    Plot_State.text_angle = 0.2;
    Plot_State.rotation = 0.7;
    Plot_Begin_Group();  // overwrites the slot with pen 5, 0.2 / 0.7
    Plot_Set_Pen(7);
    Plot_Set_Font(4);
    Plot_State.text_angle = 0.3;
    Plot_State.rotation = 0;
    Plot_End_Group();
    EXPECT_EQ(Plot_State.pen, 5);
    EXPECT_EQ(Plot_State.font, 0);
    EXPECT_DOUBLE_EQ(Plot_State.text_angle, 0.2);
    EXPECT_DOUBLE_EQ(Plot_State.rotation, 0.7);
    Plot_End_Group();  // restores what the inner opener saved, again
    EXPECT_EQ(Plot_State.pen, 5);
    EXPECT_DOUBLE_EQ(Plot_State.text_angle, 0.2);
    EXPECT_DOUBLE_EQ(Plot_State.rotation, 0.7);
    EXPECT_EQ(d.records(), " 30\n 52\n 30\n 52\n 31\n 53\n 31\n 53\n");
    Session e(0, 0, 10, 10, 1, 1, 0);
    Plot_Set_Colour_Mode(0);
    Plot_Begin_Group();
    Plot_End_Group();
    EXPECT_EQ(e.records(), " 30\n 31\n");
}

TEST(PlotGroups, AttributeBlocks) {
    Session d(0, 0, 10, 10, 1, 1, 0);
    Plot_Write_Attr_Block(7, 12);
    Plot_Set_Fill_Switch(0);
    Plot_Write_Attr_Block(8, 12);
    Plot_Attr_Open();
    Plot_Attr_Fill_Part();
    Plot_Attr_Close();
    Plot_Set_Colour_Mode(0);
    Plot_Write_Attr_Block(9, 12);
    Plot_Attr_Open();
    EXPECT_EQ(d.records(), "61\n62 7\n59\n 20  12\n60\n20 0\n61\n59\n60\n");
    EXPECT_EQ(Plot_State.attr_block_value, 8);
}

TEST(PlotGroups, PackAndUnpack) {
    EXPECT_EQ(Plot_Pack_Rgb(300, -5, 128), 0x8000FF);
    EXPECT_EQ(Plot_Pack_Rgb(1, 2, 3), 0x030201);
    int r = -1, b = -1;
    Plot_Unpack_Rgb(0x8000FF, &r, nullptr, &b);
    EXPECT_EQ(r, 255);
    EXPECT_EQ(b, 128);
}

TEST(PlotGroups, LighterAndDarkerScreenColours) {
    // red 0xBBGGRR = 0x0000FF: 20 % lighter is (255, 51, 51), 50 % darker (128, 0, 0)
    EXPECT_EQ(Plot_Lighter_Colour_Index(0x0000FF, 20), Nearest_RGB_Color(255, 51, 51));
    EXPECT_EQ(Plot_Darker_Colour_Index(0x0000FF, 50), Nearest_RGB_Color(128, 0, 0));
    // a light grey raised beyond white stays white on the screen
    EXPECT_EQ(Plot_Lighter_Colour_Index(0xC8C8C8, 50), Nearest_RGB_Color(255, 255, 255));
}

}  // namespace BRACKET_TEST_FILE_ID
