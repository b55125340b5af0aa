// Screen colours, page enable cells and the plot palette with its coloured writers: the palette
// examples, writers that must write nothing, the ring's point order, and a page that needs more
// enable cells than the pool started with.
#include "gfx_colours.h"

#include "olist_test_util.h"
#include "plat_script.h"
#include "plot_arcs.h"
#include "plot_lines.h"
#include "plot_stream.h"
#include "vexowin.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace {

// Runs fn with the plot stream on a temporary file and returns what it wrote.
template <class F> std::string plotted(F fn) {
    return olist_test::written([&](FILE *f) {
        FILE *saved = Plot_State.stream;
        Plot_State.stream = f;
        fn();
        Plot_State.stream = saved;
    });
}


struct GfxPlot : ::testing::Test {
    void SetUp() override {
        Gfx_Init_Plot_Palette();
        Plot_Begin_Graphic(nullptr, 0, 0, 100, 100, 1, 1, 0, nullptr);
    }
};

TEST_F(GfxPlot, PaletteSlots) {
    const struct {
        int slot, r, g, b, result;
    } cases[] = {{19, 165, 75, 165, 0}, {0, 0, 0, 0, 0}, {20, 171, 12, 36, 0}, {25, 0, 0, 0, 1},
                 {21, 0, 0, 0, 1},      {30, 0, 0, 0, 1}, {-1, 0, 0, 0, 1}};
    for (const auto &c : cases) {
        int r = 9, g = 9, b = 9;
        EXPECT_EQ(Gfx_Palette_Colour(c.slot, &r, &g, &b), c.result) << c.slot;
        EXPECT_EQ(r, c.r) << c.slot;
        EXPECT_EQ(g, c.g) << c.slot;
        EXPECT_EQ(b, c.b) << c.slot;
    }
    EXPECT_EQ(Plot_Colours.purple, 19);
    EXPECT_EQ(Plot_Colours.fill_59, 59);
    Gfx_Set_Spare_Colour_Roles(5, 6);
    EXPECT_EQ(Plot_Colours.white_spare, 5);
    EXPECT_EQ(Plot_Colours.black_spare, 6);
    EXPECT_EQ(Plot_Colours.white, 1);
}

TEST_F(GfxPlot, WritersThatMustWriteNothing) {
    EXPECT_EQ(plotted([] { Gfx_Select_Plot_Colour(34); }), "");  // a fill-pattern number, no slot
    EXPECT_EQ(plotted([] { Gfx_Select_Plot_Colour(25); }), "");  // an empty slot
    EXPECT_EQ(plotted([] { Gfx_Plot_Coloured_Line(0, 0, 1, 1, 3, -1); }), "");
    EXPECT_EQ(plotted([] { Gfx_Plot_Coloured_Ring(0, 0, 2, 1, 65, 3, 26, 1, 2); }), "");
    EXPECT_EQ(plotted([] { Gfx_Plot_Thick_Arc(0, 0, 2, 0, 90, 3, 26, 2, 0.0005, 0); }), "");
    EXPECT_EQ(plotted([] { Gfx_Plot_Rebar_Label(0, 0, 0, 1.2, 0.0); }), "");
}

TEST_F(GfxPlot, ColouredWritersUseTheirGroupAndColour) {
    std::string line = plotted([] { Gfx_Plot_Coloured_Line(0, 0, 1, 1, 19, 3); });
    std::string line_plain = plotted([] { Plot_Line(0, 0, 1, 1); });
    std::string colour = plotted([] { Gfx_Select_Plot_Colour(19); });
    EXPECT_FALSE(colour.empty());
    EXPECT_NE(line.find(colour + " 4 3\n" + line_plain), std::string::npos) << line;
    // fill slot -1 and pen -1: still the outline arc, in the current colour and pen
    std::string arc = plotted([] { Gfx_Plot_Coloured_Arc(0, 0, 1, -1, 26, -1, 3); });
    EXPECT_NE(arc.find(plotted([] { Plot_Arc(0, 0, 2, 0, 360); })), std::string::npos);
    EXPECT_EQ(arc.find(" 4 "), std::string::npos);
    // a bar thinner than 0.01 is a single line
    EXPECT_EQ(plotted([] { Gfx_Plot_Bar(0, 0, 3, 4, 0.005, 1); }), plotted([] { Plot_Line(0, 0, 3, 4); }));
}

TEST_F(GfxPlot, RingRunsBackAroundTheInnerCircle) {
    // 4 segments: the outer circle closed (5 points), then the inner one from angle 0 backwards
    std::string ring = plotted([] { Gfx_Plot_Coloured_Ring(0, 0, 2, 1, 4, 3, 26, -1, 2); });
    size_t at = ring.find(" 18 10 ");
    ASSERT_NE(at, std::string::npos) << ring;
    std::istringstream in(ring.substr(at + 7));
    const double expected[10][2] = {{2, 0}, {0, 2}, {-2, 0}, {0, -2}, {2, 0}, {1, 0}, {0, -1}, {-1, 0}, {0, 1}, {1, 0}};
    for (const auto &p : expected) {
        double x, y;
        in >> x >> y;
        EXPECT_NEAR(x, p[0], 1e-6);
        EXPECT_NEAR(y, p[1], 1e-6);
    }
    // inner radius 0: a disc of the 4 outer points; both outline switch and line slot negative: nothing
    EXPECT_NE(plotted([] { Gfx_Plot_Coloured_Ring(0, 0, 2, 0, 4, 3, 26, -1, 2); }).find(" 18 4 "), std::string::npos);
    EXPECT_EQ(plotted([] { Gfx_Plot_Coloured_Ring(0, 0, 2, 1, 4, 3, 26, -1, -1); }), "");
}

TEST_F(GfxPlot, ThickArcOnTheSixteenthGrid) {
    // 0 to 90 degrees: grid indices 0 to 8, nine points; a bar between each pair of them
    std::string s = plotted([] { Gfx_Plot_Thick_Arc(0, 0, 2, 0, 90, 3, 26, 4, 0.2, 0); });
    EXPECT_NE(s.find(" 18 9 "), std::string::npos) << s;
    int bars = 0;
    for (size_t at = s.find(" 18 4 "); at != std::string::npos; at = s.find(" 18 4 ", at + 1)) ++bars;
    EXPECT_EQ(bars, 8);
}

TEST_F(GfxPlot, RebarLabels) {
    const struct {
        int n;
        double dcm, s;
        const char *label;
    } cases[] = {{4, 1.2, 15, "4\x8c" "12/15"},      {4, 1.25, 15, "4\x8c" "12.5/15.0"}, {3, 1.6, 0, "3\x8c" "16"},
                 {3, 1.25, 0, "3\x8c" "12.5"},       {0, 1.0, 20, "\x8c" "10/20"},       {0, 0.85, 12.5, "\x8c" "8.5/12.5"}};
    for (const auto &c : cases) {
        std::string s = plotted([&] { Gfx_Plot_Rebar_Label(1, 1, c.n, c.dcm, c.s); });
        EXPECT_NE(s.find(std::string("\xae") + c.label + "\xaf"), std::string::npos) << c.label << "\n" << s;
    }
}

TEST(GfxScreen, ColourSetAndEnableCells) {
    plat::script_reset(200, 100);
    Gfx_Init_Screen_Colours();
    EXPECT_EQ(Screen_Colours.black, Nearest_RGB_Color(0, 0, 0));
    EXPECT_EQ(Screen_Colours.grey_160, Nearest_RGB_Color(160, 160, 160));
    EXPECT_EQ(Screen_Colours.background, GetNXEColor(-1));
    EXPECT_EQ(Screen_Colours.on_cell, 1);
    EXPECT_EQ(Screen_Colours.font_bold_large, 0x11001);
    Gfx_Set_Screen_Colour_Env(42);
    EXPECT_EQ(Screen_Colours.environment, 42);

    // a page with more nodes than the pool's 1000 cells: every node keeps a cell of its own
    Gfx_Reset_Page_Item_List();
    std::set<int *> cells;
    for (int i = 0; i < 1500; ++i) {
        int *c = Gfx_Next_Page_Item(i % 2);
        EXPECT_TRUE(cells.insert(c).second) << "cell " << i << " shared";
    }
    EXPECT_GE(Gfx_Page_Item_Capacity(), 1500);
    Gfx_Reset_Page_Item_List();
    int *again = Gfx_Next_Page_Item(1);
    EXPECT_TRUE(cells.count(again));  // the next build starts at the first cell again
    EXPECT_EQ(*again, 1);
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
