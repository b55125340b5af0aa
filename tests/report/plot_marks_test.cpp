// Section marks, double arrows, bold text and leader labels: arrow sides and head directions,
// letters beyond the tips, the gap for a lone text, the shoulder that ignores trailing blanks,
// the end the leader joins, and labels written as text, never as a format.
#include "plot_marks.h"
#include "plot_groups.h"
#include "plot_test_util.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace BRACKET_TEST_FILE_ID {

using plot_test::count;
using plot_test::lines;
using plot_test::numbers;
using plot_test::Session;
using plot_test::text_field;
using plot_test::with_prefix;

TEST(PlotMarks, SectionMarkSides) {
    struct Case {
        double d, shaft_y, letter_y;
    } cases[] = {{0.2, 0.4, 0.4 + 1.5 * 0.09259259259259259}, {-0.2, -0.4, -0.4 - 1.5 * 0.09259259259259259}};
    for (const Case &c : cases) {
        Session s(0, -5, 10, 5, 1, 1, 0);
        Plot_Axis_Arrow(0, 0, 10, 0, c.d, "A", "A");
        std::string r = s.records();
        EXPECT_EQ(r.rfind(" 30\n 52\n 6 0.025000\n 38 4 0.2 0.07 0.008 0.07 0\n 1  ", 0), 0u) << r;
        auto l = with_prefix(r, " 1  ");
        ASSERT_EQ(l.size(), 3u);
        EXPECT_NEAR(numbers(l[0])[1], c.shaft_y, 1e-9) << c.d;
        EXPECT_NEAR(numbers(l[2])[3], c.shaft_y, 1e-9);
        // heads point away from the cut line: the barbs lie between the tip and the line
        for (const std::string &t : with_prefix(r, " 18 3 ")) {
            auto v = numbers(t);
            EXPECT_NEAR(v[2], c.shaft_y, 1e-9);
            EXPECT_LT(std::fabs(v[4]), std::fabs(c.shaft_y));
            EXPECT_LT(std::fabs(v[6]), std::fabs(c.shaft_y));
        }
        auto letters = with_prefix(r, " 10 ");
        ASSERT_EQ(letters.size(), 2u);
        EXPECT_NEAR(numbers(letters[0])[1], c.letter_y, 1e-6);
        EXPECT_EQ(text_field(letters[1]), "A");
    }
    // fill switch off: shafts and letters, no heads; a null letter drops its arrow
    Session s(0, -5, 10, 5, 1, 1, 0);
    Plot_Set_Fill_Switch(0);
    Plot_Axis_Arrow(0, 0, 10, 0, 0.2, "B", nullptr);
    std::string r = s.records();
    EXPECT_EQ(with_prefix(r, " 18 ").size(), 0u);
    EXPECT_EQ(with_prefix(r, " 1  ").size(), 2u);
    EXPECT_EQ(with_prefix(r, " 10 ").size(), 1u);
}

TEST(PlotMarks, DoubleArrowGapAndTexts) {
    Session s(0, -5, 10, 5, 1, 1, 0);
    Plot_Double_Arrow(0, 0, 10, 0, "", "50");
    std::string r = s.records();
    auto l = with_prefix(r, " 1  ");
    ASSERT_EQ(l.size(), 6u);
    EXPECT_NEAR(numbers(l[0])[2], 5 - 0.125, 1e-9);  // gap of 2 x 0.125 cm around the middle
    EXPECT_NEAR(numbers(l[1])[0], 5 + 0.125, 1e-9);
    auto t = with_prefix(r, " 10 ");
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(text_field(t[1]), "50");
    EXPECT_NEAR(numbers(t[1])[1], 0, 1e-9);  // in the gap

    Session u(0, -5, 10, 5, 1, 1, 0);
    Plot_Double_Arrow(0, 0, 10, 0, "a", "b");
    r = u.records();
    l = with_prefix(r, " 1  ");
    EXPECT_NEAR(numbers(l[0])[2], 5, 1e-9);  // no gap
    t = with_prefix(r, " 10 ");
    EXPECT_NEAR(numbers(t[0])[1], 0.2, 1e-9);   // first text above
    EXPECT_NEAR(numbers(t[1])[1], -0.2, 1e-9);  // second text below
}

TEST(PlotMarks, BoldTextGroupsOnlyInThePlotFile) {
    Session s(0, 0, 10, 10, 1, 1, 0, 1);
    Plot_Text_Bold(1, 1, "A");
    auto r = lines(s.records());
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[3], " 2 1.010000 1.010000 \xAE" "A\xAF");
    std::string e = s.entities();
    EXPECT_EQ(e.substr(0, 11), "-opengroup\n");
    EXPECT_EQ(count(e, "-text "), 4u);
    EXPECT_EQ(e.substr(e.size() - 12), "-closegroup\n");
}

TEST(PlotMarks, LeaderLabel) {
    struct Case {
        double x1;  // the named point
        const char *text;
        bool far;
    } cases[] = {
        {0, "HEA 200   ", false},  // shoulder of 7 characters: 0.1 + 0.7 = 0.8
        {5, "HEA 200", true},      // the point lies beyond the far end of the shoulder
    };
    for (const Case &c : cases) {
        Session s(0, 0, 10, 10, 1, 1, 0, 1);
        Plot_Leader_Label(c.x1, 0, 1, 1, 0.1, "%s", c.text);
        std::string r = s.records();
        auto l = with_prefix(r, " 1  ");
        ASSERT_EQ(l.size(), 2u);
        EXPECT_NEAR(numbers(l[1])[2], 1.8, 1e-9) << c.text;  // the shoulder's far end
        EXPECT_NEAR(numbers(l[0])[2], c.far ? 1.8 : 1.0, 1e-9);
        auto t = with_prefix(r, " 10 ")[0];
        EXPECT_EQ(numbers(t)[4], c.far ? 228 : 225);
        EXPECT_EQ(text_field(t), "HEA 200");
        EXPECT_EQ(Plot_State.font, 0);  // font 4 lasts only inside the group
        EXPECT_NE(s.entities().find("-text / 1 8 4 "), std::string::npos);
    }
}

TEST(PlotMarks, LeaderLabelTextIsNoFormat) {
    // the formatted text holds a percent sign and is written as it stands
    Session s(0, 0, 10, 10, 1, 1, 0);
    Plot_Leader_Label(0, 0, 1, 1, 0.1, "%s", "100% %s %n");
    Plot_Leader_Label_Marked(0, 0, 1, 1, 1, 0.1, "%d%%", 75);
    auto t = with_prefix(s.records(), " 10 ");
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(text_field(t[0]), "100% %s %n");
    EXPECT_EQ(text_field(t[1]), "75%");
}

TEST(PlotMarks, MarkedLeaderLabel) {
    struct Case {
        int no_mark;
        size_t triangles, lines;
        bool pen2;
    } cases[] = {{0, 1, 5, true}, {1, 0, 2, false}};
    for (const Case &c : cases) {
        Session s(0, 0, 10, 10, 1, 1, 0);
        Plot_Leader_Label_Marked(0, 0, 1, 1, c.no_mark, 0.1, "IPE %d", 300);
        std::string r = s.records();
        EXPECT_EQ(with_prefix(r, " 18 ").size(), c.triangles);
        EXPECT_EQ(with_prefix(r, " 1  ").size(), c.lines);
        EXPECT_EQ(r.find(" 4 2\n") != std::string::npos, c.pen2);
        EXPECT_NE(r.find(" 20  1\n"), std::string::npos);
    }
}

}  // namespace BRACKET_TEST_FILE_ID
