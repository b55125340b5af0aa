// Distributed load symbols and the fill-pattern sample page: golden sketches, arrow counts and
// lengths, and the cases that write nothing.
#include "sym_loads.h"

#include "olist_para.h"
#include "path_files.h"
#include "plat_headless.h"
#include "vexogrft_render.h"
#include "plot_fill_sample.h"
#include "plot_groups.h"
#include "plot_test_util.h"
#include "sym_golden.h"

#include <cmath>
#include <cstdlib>
#include "plat_headless.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

namespace {

using plot_test::count;
using plot_test::numbers;
using plot_test::Session;
using plot_test::with_prefix;

TEST(LineLoads, GoldenUniformAndLinear) {
    Session s(0, 0, 20, 10, 0.5, 0.5, 0);
    Plot_Line_Load_Uniform(0, 2, 10, 2, 1.5, 0.25, "q = 5 kN/m");
    Plot_Line_Load_Linear(12, 2, 20, 2, 0, 2, 0.25, "p");
    const std::string r = s.records();
    sym_test::expect_golden(r, "sketch_loads.txt");
    // uniform: n = 10 x 5 x 0.5 = 25 steps, 26 arrows; linear: n = 8 x 0.5 x 0.5 = 2, at least 2,
    // so 3 arrows. The first uniform arrow at (0, 2), h = 1.5, head l = 0.15 h = 0.225: shaft from
    // the head base (0, 2.225) to the tail (0, 3.5), head tip (0, 2) with barbs at x = -+l/2, all
    // times 0.5 cm per unit
    EXPECT_EQ(count(r, " 18 3 "), 26u + 3u);
    EXPECT_NE(r.find(" 1  0.000000 1.112500 0.000000 1.750000\n"
                     " 18 3 0.000000 1.000000 -0.056250 1.112500 0.056250 1.112500 \n"),
              std::string::npos);
}

TEST(LineLoads, ArrowCountsAndLengths) {
    {
        // 10 units at 0.1 cm per unit: 1 cm gives n = 5, six arrows, each a group of its own
        Session s(0, 0, 20, 10, 0.1, 0.1, 0);
        Plot_Line_Load_Uniform(0, 0, 10, 0, 1, 0.25, "");
        EXPECT_EQ(count(s.records(), " 30\n"), 1u + 6u);
        EXPECT_EQ(count(s.records(), " 18 3"), 6u);
    }
    for (double x2 : {0.0, 0.000001}) {
        Session s(0, 0, 20, 10, 0.1, 0.1, 0);
        Plot_Line_Load_Uniform(0, 0, x2, 5, 1, 0.25, "q");  // also a sloping line of no x extent
        Plot_Line_Load_Linear(0, 0, x2, 5, 1, 2, 0.25, "q");
        EXPECT_EQ(s.records(), "");
    }
    {
        Session s(0, 0, 20, 10, 1, 1, 0);
        Plot_Line_Load_Linear(0, 0, 4, 0, 0, 2, 0.25, "");
        std::vector<std::string> shafts = with_prefix(s.records(), " 1  ");
        // first arrow of length 0 (shaft collapsed onto the base point), last of length 2
        ASSERT_GE(shafts.size(), 3u);
        std::vector<double> first = numbers(shafts[0]), last = numbers(shafts[shafts.size() - 3]);
        EXPECT_NEAR(first[1], 0.0, 1e-9);
        EXPECT_NEAR(first[3], 0.0, 1e-9);
        EXPECT_NEAR(last[3], 2.0, 1e-9);
    }
}

TEST(MemberLoads, AxialArrowsStopAtZeroLoad) {
    auto arrows = [](double w1, double w2) {
        Session s(0, 0, 1000, 100, 0.01, 0.01, 0);
        Plot_Axial_Load(0, 0, 900, 0, w1, w2);  // n = 3 stations of 300
        return count(s.records(), " 30\n");
    };
    EXPECT_EQ(arrows(1, 0), 3u);  // the last station carries no load and is not drawn
    EXPECT_EQ(arrows(1, 1), 4u);  // n + 1 arrows, the last starting at the member end
    EXPECT_EQ(arrows(-1, -1), 4u);
    Session s(0, 0, 1000, 100, 0.01, 0.01, 0);
    Plot_Load_Horizontal(0, 0, 400, 0, 0, 0);
    // the load line lies on the member; two stations of 200 give three arrows of no length
    std::vector<std::string> l = with_prefix(s.records(), " 1  ");
    ASSERT_GE(l.size(), 2u);
    EXPECT_EQ(l[0], l[1]);
    EXPECT_EQ(count(s.records(), " 30\n"), 3u);
}

TEST(MemberLoads, GoldenLighterForms) {
    Session s(0, -300, 1000, 300, 0.01, 0.01, 0);
    Plot_Load_Vertical(0, 0, 400, 0, 100, 50);
    Plot_Load_Normal(500, 0, 900, 200, 80, 80);
    const std::string r = s.records();
    sym_test::expect_golden(r, "sketch_member_loads.txt");
    // vertical: load line (0, 100) to (400, 50); the middle station (200, 0) carries w = 75, its
    // head 0.35 w = 26.25 long and 0.2 s = 40 wide (s = 200)
    EXPECT_NE(r.find(" 1  0.000000 1.000000 4.000000 0.500000\n"), std::string::npos);
    EXPECT_NE(r.find(" 1  2.000000 0.000000 1.800000 0.262500\n"), std::string::npos);
    // normal: the load line 80 along the left normal (-sin a, cos a), tan a = 0.5
    EXPECT_NE(r.find(" 1  4.642229 0.715542 8.642229 2.715542\n"), std::string::npos);
}

TEST(FillSample, SixtyFiveCellsInElevenRows) {
    OList_End_Paragraph(nullptr);
    plot_test::reset_state();
    std::string t = olist_test::written([](FILE *f) { Plot_Write_Fill_Sample(f); });
    plot_test::reset_state();
    EXPECT_NE(t.find(" \xCE" "bAuswahl an F\x81llmustern zur Schichtdarstelllung im Ausdruck:\n"), std::string::npos);
    EXPECT_NE(t.find("#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 15.000000 26.000000 0.000000\n"), std::string::npos) << t;
    std::vector<std::string> numbers_written;
    for (const std::string &l : plot_test::lines(t))
        if (l.find('\xAE') != std::string::npos) numbers_written.push_back(plot_test::text_field(l));
    ASSERT_EQ(numbers_written.size(), 65u);
    EXPECT_EQ(numbers_written.back(), "64");
    // cell 64 has its corner at (10, 20): its number stands at (11.25, 21)
    EXPECT_NE(t.find(" 9 11.250000 21.000000"), std::string::npos);
    EXPECT_EQ(count(t, " 20  "), 130u);  // each cell: its pattern, then 0 for the number field
    EXPECT_EQ(t.substr(t.size() - 4), " -1\n");
}

// The list views the renderer announced, as the headless window library logged them.
std::vector<std::string> viewed() {
    std::vector<std::string> out;
    for (const plat::headless::Box_Record &b : plat::headless::boxes())
        for (const std::string &l : b.lines)
            if (l.rfind("OLIVIEW ", 0) == 0) out.push_back(l);
    return out;
}

TEST(FillSample, ShownFromTheComponentsTemporaryList) {
    std::string dir = olist_test::make_temp_dir("fill");
    std::string base = dir + "/K1";
    std::string old_base = Path_Get_Component_Base();
    Path_Set_Component_Base(base.c_str());
    const char *mode = std::getenv("PLAT_MODE");
    std::string saved_mode = mode ? mode : "";
    setenv("PLAT_MODE", "headless", 1);
    plat::headless::clear_log();
    plat::headless::queue_ok();  // the viewer's headless note
    plot_test::reset_state();
    Plot_Show_Fill_Sample();
    plot_test::reset_state();
    if (mode) setenv("PLAT_MODE", saved_mode.c_str(), 1);
    else unsetenv("PLAT_MODE");
    Path_Set_Component_Base(old_base.c_str());
    std::string list = olist_test::read_file(base + ".TMP");
    EXPECT_NE(list.find("Schichtdarstelllung"), std::string::npos);
    std::vector<std::string> shown = viewed();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], "OLIVIEW " + base + " " + base + ".TMP");
    // a component folder that does not exist: nothing is shown
    plat::headless::clear_log();
    Path_Set_Component_Base((dir + "/fehlt/K1").c_str());
    Plot_Show_Fill_Sample();
    Path_Set_Component_Base(old_base.c_str());
    EXPECT_TRUE(viewed().empty());
}

}  // namespace

}  // namespace BRACKET_TEST_FILE_ID
