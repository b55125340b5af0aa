// Sketch symbols: level marks, supports and ground hatching, the reinforcement bar, the hatched
// band and the bolt marks, each with one small golden sketch and the cases that matter.
#include "sym_band.h"
#include "sym_bolt.h"
#include "sym_levels.h"
#include "sym_rebar.h"

#include "plot_groups.h"
#include "plot_test_util.h"
#include "sym_golden.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

namespace {

using plot_test::count;
using plot_test::numbers;
using plot_test::Session;
using plot_test::with_prefix;

TEST(LevelMarks, GoldenLevelMarkSupportAndHatch) {
    Session s(0, 0, 10, 10, 1, 1, 0);
    Plot_Level_Mark(2, 5, 1.5, "+3.20", "OK Decke", 64, 1.0);
    Plot_Support(6, 5, 0, 64, 1, 1, 1.0);
    Plot_Ground_Hatch(6, 4.8, 0, 1.0);
    const std::string r = s.records();
    sym_test::expect_golden(r, "sketch_levels.txt");
    // level line from x - 0.17 to x + length; support corners (x -+ 0.08, y - 0.15), base bar at
    // y - 0.19; the first hatch stroke from P4 + d = (5.9, 4.8) to P3 = (5.85, 4.9)
    EXPECT_NE(r.find(" 1  1.830000 5.000000 3.500000 5.000000\n"), std::string::npos);
    EXPECT_NE(r.find(" 18 3 6.000000 5.000000 6.080000 4.850000 5.920000 4.850000 \n"), std::string::npos);
    EXPECT_NE(r.find(" 1  6.080000 4.810000 5.920000 4.810000\n"), std::string::npos);
    EXPECT_NE(r.find(" 1  5.900000 4.800000 5.850000 4.900000\n"), std::string::npos);
}

TEST(LevelMarks, FillSwitchAndReversedY) {
    {
        Session s(0, 0, 10, 10, 1, 1, 0);
        Plot_Set_Fill_Switch(0);
        Plot_Level_Triangle(1, 1, "A", 1, 1.0);
        std::string r = s.records();
        EXPECT_NE(r.find(" 20  0\n"), std::string::npos);
        EXPECT_EQ(count(r, " 18 "), 0u);  // only outlined
    }
    // a graphic whose y runs downwards: the triangle still opens upwards on paper
    Session s(0, 10, 10, 0, 1, 1, 0);
    Plot_Level_Triangle(5, 5, "A", 1, 1.0);
    std::vector<std::string> poly = with_prefix(s.records(), " 18 ");
    ASSERT_EQ(poly.size(), 1u);
    std::vector<double> v = numbers(poly[0]);  // count, then tip and corners in cm
    ASSERT_GE(v.size(), 7u);
    EXPECT_NEAR(v[2], 5.0, 1e-9);
    EXPECT_NEAR(v[4], 4.78, 1e-9);  // 0.22 cm towards smaller model y, which is up on paper here
}

TEST(LevelMarks, SupportTurnsAboutItsTipAndHatchHasSevenLines) {
    Session s(0, 0, 10, 10, 1, 1, 0);
    Plot_Support(0, 0, 90, 0, 0, 0, 1.0);
    std::vector<std::string> poly = with_prefix(s.records(), " 18 ");
    ASSERT_EQ(poly.size(), 1u);
    std::vector<double> v = numbers(poly[0]);
    // corner (0.08, -0.15) turned by -90 degrees about the tip: (-0.15, -0.08)
    EXPECT_NEAR(v[3], -0.15, 1e-9);
    EXPECT_NEAR(v[4], -0.08, 1e-9);
    EXPECT_EQ(with_prefix(s.records(), " 1  ").size(), 3u);  // only the triangle's outline
    Session h(0, 0, 10, 10, 1, 1, 0);
    Plot_Ground_Hatch(1, 1, 30, 1.0);
    EXPECT_EQ(with_prefix(h.records(), " 1  ").size(), 7u);
}

TEST(Rebar, GoldenBarAndLabels) {
    Session s(0, 0, 100, 50, 0.1, 0.1, 0);
    Plot_Rebar(10, 20, 90, 20, 0.1, 2, 8, 15, 3.27, 0.04, 20, 3);
    std::string r = s.records();
    sym_test::expect_golden(r, "sketch_rebar.txt");
    for (const char *t : {"\xAE" " 3.27 cm\xFD\xAF", "\xAE   25/15.0\xAF", "\xAE" "C=4cm V=20\xAF", "\xAE" "BSt 500S Nr. 3\xAF"})
        EXPECT_NE(r.find(t), std::string::npos) << t;
    EXPECT_NE(r.find(" 27 "), std::string::npos);
}

TEST(Rebar, ShortBarsAndIndicesOutsideTheTables) {
    struct Case {
        double length;
        int grade, diameter;
        bool drawn;
    } cases[] = {
        {4.9, 0, 0, false}, {5.0, 0, 0, true}, {20, 3, 0, false}, {20, -1, 0, false},
        {20, 0, 10, false}, {20, 0, -1, false}, {20, 2, 9, true},
    };
    for (const Case &c : cases) {
        Session s(0, 0, 100, 50, 0.1, 0.1, 0);
        Plot_Rebar(0, 0, c.length, 0, 0.1, c.grade, c.diameter, 10, 1, 0.03, 5, 0);
        EXPECT_EQ(!s.records().empty(), c.drawn) << c.length << " " << c.grade << " " << c.diameter;
    }
    Session s(0, 0, 100, 50, 0.1, 0.1, 0);
    Plot_Rebar(0, 0, 20, 0, 0.1, 0, 0, 10, 1, 0.03, 5, 0);
    EXPECT_NE(s.records().find("\xAE" "BSt 220/340\xAF"), std::string::npos);
}

TEST(HatchedBand, GoldenBandWithPlotFileHatches) {
    Session s(0, -2, 10, 2, 1, 1, 0, 1.0);
    Plot_Hatched_Band(0, 0, 10, 0, 1, 0);
    std::string r = s.records();
    sym_test::expect_golden(r, "sketch_band.txt");
    // the band lies below the segment
    std::vector<std::string> quad = with_prefix(r, " 18 ");
    ASSERT_EQ(quad.size(), 1u);
    EXPECT_NE(quad[0].find("-1.0"), std::string::npos);
    // hatch lines of length 1.41 at 45 degrees, one per unit along x
    std::string e = s.entities();
    size_t lines = count(e, "-line @");
    EXPECT_GE(lines, 10u);
    EXPECT_LE(lines, 11u);
}

TEST(HatchedBand, NoFillAndNoWidth) {
    {
        Session s(0, -2, 10, 2, 1, 1, 0, 1.0);
        Plot_Set_Fill_Switch(0);
        Plot_Hatched_Band(0, 0, 10, 0, 1, 0);
        EXPECT_NE(s.records().find(" 20  0\n"), std::string::npos);
        EXPECT_EQ(count(s.records(), " 18 "), 0u);
        EXPECT_GT(count(s.entities(), "-line @"), 0u);  // the plot file still gets its hatches
    }
    for (auto [t, side] : {std::pair<double, int>{0, 0}, {1, 5}}) {
        Session s(0, -2, 10, 2, 1, 1, 0, 1.0);
        Plot_Hatched_Band(0, 0, 10, 0, t, side);
        EXPECT_EQ(count(s.entities(), "-line @"), 0u) << t << " " << side;
    }
}

TEST(BoltMarks, GoldenMarksOfAllTypes) {
    Session s(0, 0, 200, 50, 0.05, 0.05, 0);
    for (int type = 0; type <= 7; ++type) Plot_Bolt_Mark(type, 20, 20 + 22 * type, 25, 30);
    const std::string r = s.records();
    sym_test::expect_golden(r, "sketch_bolts.txt");
    // type 0 at X = 20, W = 20: washer x 16..20, y 25 -+ (10 + 4); axis from X - 4 - 1.5 W to
    // X - 4 + W; type 2 at X = 64: hexagon corners (X -+ 0.433 W, Y -+ W/4) and (X, Y -+ W/2)
    EXPECT_NE(r.find(" 18 4 1.000000 0.550000 0.800000 0.550000 0.800000 1.950000 1.000000 1.950000 \n"),
              std::string::npos);
    EXPECT_NE(r.find(" 1  -0.700000 1.250000 1.800000 1.250000\n"), std::string::npos);
    EXPECT_NE(r.find(" 18 6 3.633000 1.500000 3.200000 1.750000 2.767000 1.500000 2.767000 1.000000 3.200000 "
                     "0.750000 3.633000 1.000000 \n"),
              std::string::npos);
}

TEST(BoltMarks, HexagonShankAndUnknownType) {
    {
        Session s(0, 0, 100, 100, 1, 1, 0);
        Plot_Bolt_Mark(2, 20, 50, 50, 0);
        std::vector<std::string> poly = with_prefix(s.records(), " 18 ");
        ASSERT_EQ(poly.size(), 1u);
        std::vector<double> v = numbers(poly[0]);
        EXPECT_NEAR(v[1], 58.66, 1e-9);
        EXPECT_NEAR(v[2], 55.0, 1e-9);
        EXPECT_NEAR(v[4], 60.0, 1e-9);
        std::vector<std::string> cross = with_prefix(s.records(), " 1  ");
        ASSERT_EQ(cross.size(), 2u);
        EXPECT_NEAR(numbers(cross[0])[2] - numbers(cross[0])[0], 32.0, 1e-9);  // arms of 16
    }
    {
        Session s(0, 0, 100, 100, 1, 1, 0);
        Plot_Bolt_Mark(5, 20, 50, 50, 0);
        EXPECT_EQ(with_prefix(s.records(), " 1  ").size(), 3u);  // shank of length W, two ticks
    }
    {
        Session s(0, 0, 100, 100, 1, 1, 0);
        Plot_Bolt_Mark(8, 20, 50, 50, 0);
        EXPECT_EQ(s.records(), " 30\n 52\n 6 0.020000\n 31\n 53\n");
    }
    {
        Session s(0, 0, 100, 100, 1, 1, 0);
        Plot_Set_Fill_Switch(0);
        Plot_Bolt_Mark(0, 20, 50, 50, 0);
        EXPECT_EQ(count(s.records(), " 18 "), 0u);
        EXPECT_EQ(with_prefix(s.records(), " 1  ").size(), 1u);  // the axis remains
    }
}

}  // namespace

}  // namespace BRACKET_TEST_FILE_ID
