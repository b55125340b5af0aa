// Dimension lines: labels with their decimals of the three front ends, placement beside, beyond an
// end or staggered away from the line, end marks by style, the chain of projected points and
// the point list with its comparators.
#include "mem_track.h"
#include "plot_dimension.h"
#include "plot_test_util.h"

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

struct Label {
    std::string label, second;
    bool has_second = false;
};

Label label_of(const std::string &records) {
    Label l;
    auto main = with_prefix(records, " 10 ");
    if (!main.empty()) l.label = text_field(main[0]);
    auto sec = with_prefix(records, " 3 ");
    if (!sec.empty()) {
        l.second = text_field(sec[0]);
        l.has_second = true;
    }
    return l;
}

}  // namespace

// The digit after the whole units (tenths, or 5 for a half) is the label's decimal, in the
// label's own text: no small raised digit that reads as a square ("235" with a raised "2").
TEST(PlotDimension, LabelsWithTheirDecimal) {
    struct Case {
        const char *what;
        double length;
        int style;
        const char *label;
    } cases[] = {
        // whole units with tenths (a blank second text is none)
        {"whole", 250.04, 0, "250"},
        {"whole", 250.06, 0, "250.1"},
        {"whole", 12.36, 0, "12.4"},
        {"whole", 0.96, 0, "1"},
        // halves after division (divisor 1), hundreds of units in hundredths unless style 16
        {"half", 12.2, 0, "12"},
        {"half", 12.3, 0, "12.5"},
        {"half", 12.5, 0, "12.5"},
        {"half", 12.8, 0, "13"},
        {"half", 1234, 0, "12.34"},
        {"half", 1234, 16, "1234"},
        // hundredths of metres, a half as the third decimal
        {"metres", 0.452, 0, "45"},
        {"metres", 0.455, 0, "45.5"},
        {"metres", 0.458, 0, "46"},
        {"metres", 2.345, 0, "2.345"},
        {"metres", 2.348, 0, "2.35"},
        {"metres", 2.341, 0, "2.34"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.what) + " " + std::to_string(c.length));
        Session d(0, 0, 2000, 100, 1, 1, 0);
        Plot_Set_Dimension_Style(c.style);
        if (std::string(c.what) == "whole")
            Plot_Dimension(0, 0, c.length, 0, 0.1, 0);
        else if (std::string(c.what) == "half")
            Plot_Dimension_Half_Mm(0, 0, 0, c.length, 0, 0.1, 1);
        else
            Plot_Dimension_Metres(0, 0, 0, c.length, 0.1);
        Label l = label_of(d.records());
        EXPECT_EQ(l.label, c.label);
        EXPECT_FALSE(l.has_second);
    }
    // a divisor of 10 and a non-positive divisor asking for the tenths digit
    Session d(0, 0, 2000, 100, 1, 1, 0);
    Plot_Dimension_Half_Mm(0, 0, 0, 123, 0, 0.1, -10);
    Label l = label_of(d.records());
    EXPECT_EQ(l.label, "12.3");
    EXPECT_FALSE(l.has_second);
}

TEST(PlotDimension, NothingForTooShortLengthsOrAZeroDivisor) {
    Session d(0, 0, 10, 10, 1, 1, 0);
    EXPECT_EQ(Plot_Dimension_Metres(0, 0, 0.004, 0, 0.1), 0);
    EXPECT_EQ(Plot_Dimension_Checked(0, 0, 5, 0, 0.1, 0, 0), 0);
    EXPECT_EQ(Plot_Dimension_Half_Mm(0, 0, 0, 5, 0, 0.1, 0), 0);
    EXPECT_EQ(d.records(), "");
    Session e(0, 0, 10, 10, 1, 1, 0);
    EXPECT_EQ(Plot_Dimension_Line(0, 0, 0.004, 0, 0.1, "0", "", 0, 0), 0);
    EXPECT_EQ(e.records(), " 30\n 52\n 31\n 53\n");
}

TEST(PlotDimension, StaggeredLabels) {
    // a dimension of 10 units at 0.02 cm per unit with h = 0.1: the label "10" needs
    // 2 * 2 h / 0.02 = 20 units and does not fit; offsets 5.6 h and 8 h, i.e. 0.56 and 0.8 cm
    Session d(0, 0, 100, 100, 0.02, 0.02, 0);
    const double want_result[3] = {2.0, 3.2, 2.0}, want_y[3] = {0.56, 0.8, 0.56};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Plot_Dimension(0, 0, 10, 0, 0.1, 0), want_result[i]) << i;
    }
    auto labels = with_prefix(d.records(), " 10 ");
    ASSERT_EQ(labels.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        auto v = numbers(labels[static_cast<size_t>(i)]);
        EXPECT_NEAR(v[0], 0.1, 1e-9);  // the middle of the line
        EXPECT_NEAR(v[1], want_y[i], 1e-9) << i;
    }
    // switch off: always the first offset
    Session e(0, 0, 100, 100, 0.02, 0.02, 0);
    Plot_Dimension_Stagger_Off();
    EXPECT_EQ(Plot_Dimension(0, 0, 10, 0, 0.1, 0), 2.0);
    EXPECT_EQ(Plot_Dimension(0, 0, 10, 0, 0.1, 0), 2.0);
}

TEST(PlotDimension, SideCodeTwo) {
    // long label beyond the second point: x2 + n h / sx = 10 + 2 * 0.1 / 0.02 units = 0.4 cm,
    // 1.6 h above the line
    Session d(0, 0, 100, 100, 0.02, 0.02, 0);
    EXPECT_EQ(Plot_Dimension(0, 0, 10, 0, 0.1, 2), 0);
    auto v = numbers(with_prefix(d.records(), " 10 ")[0]);
    EXPECT_NEAR(v[0], 0.4, 1e-9);
    EXPECT_NEAR(v[1], 0.16, 1e-9);
    Session e(0, 0, 1000, 100, 0.02, 0.02, 0);
    Plot_Dimension(0, 0, 250, 0, 0.1, 2);  // fits: centred
    EXPECT_NEAR(numbers(with_prefix(e.records(), " 10 ")[0])[0], 2.5, 1e-9);
}

TEST(PlotDimension, EndMarksByStyle) {
    struct Case {
        int style;
        size_t lines, circles;
    } cases[] = {
        {0, 5, 0},   // dimension line, two extension lines, two ticks
        {3, 1, 0},   // only the dimension line
        {1, 3, 0},   // second point only
        {8, 3 + 2 * 33, 2},  // dots: filled circle and its outline at each end
    };
    for (const Case &c : cases) {
        Session d(0, 0, 100, 100, 0.1, 0.1, 0);
        Plot_Set_Dimension_Style(c.style);
        Plot_Dimension(0, 0, 50, 0, 0.1, 0);
        std::string r = d.records();
        EXPECT_EQ(with_prefix(r, " 1  ").size(), c.lines) << c.style;
        EXPECT_EQ(with_prefix(r, " 18 ").size(), c.circles) << c.style;
        EXPECT_NE(r.find(" 4 1\n 38 0   0\n"), std::string::npos);
        EXPECT_NE(r.find(" 13 0.210000\n 8 6\n"), std::string::npos);
    }
}

TEST(PlotDimension, RotationIsRestoredAndTicksFollowTheLine) {
    Session d(0, 0, 100, 100, 0.1, 0.1, 0.3, 1);
    Plot_State.text_angle = 0.5;
    Plot_Dimension(0, 0, 50, 0, 0.1, 0);
    EXPECT_DOUBLE_EQ(Plot_State.rotation, 0.3);
    EXPECT_DOUBLE_EQ(Plot_State.text_angle, 0.5);
    EXPECT_EQ(Plot_State.pen, 0);  // pen 1 of the dimension ends with its group
    // the dimension line runs along the rotated points: (0,0)-(50,0) turned by 0.3
    auto v = numbers(with_prefix(d.records(), " 1  ")[0]);
    EXPECT_NEAR(std::atan2(v[3] - v[1], v[2] - v[0]), -0.3, 1e-6);
}

TEST(PlotDimension, ChainOfProjectedPoints) {
    Session d(0, 0, 10, 10, 1, 1, 0);
    const double xs[3] = {3, 0, 7}, ys[3] = {1, 2, 5};
    Plot_Dimension_Chain(3, xs, ys, 0, 0, 10, 0, 0.1);
    auto labels = with_prefix(d.records(), " 10 ");
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(text_field(labels[0]), "3.00");
    EXPECT_EQ(text_field(labels[1]), "4.00");
    // projected onto the line: every dimension line lies on y = 0 after its overhang
    for (const std::string &l : with_prefix(d.records(), " 1  ")) {
        auto v = numbers(l);
        if (std::fabs(v[1] - v[3]) < 1e-9) {
            EXPECT_NEAR(v[1], 0, 1e-9) << l;
        }
    }
}

TEST(PlotDimension, PointListAndComparators) {
    PtrArr_Record &list = *PtrArr_Create(0);
    EXPECT_EQ(Plot_Point_List_Append(&list, 3, 1), 1);
    EXPECT_EQ(Plot_Point_List_Append(&list, 1, 2), 1);
    EXPECT_EQ(Plot_Point_List_Append(&list, 2, 3), 1);
    EXPECT_EQ(PtrArr_Count(&list), 3);
    EXPECT_EQ(Plot_Point_List_Append(nullptr, 0, 0), 0);
    struct Case {
        PtrArr_Compare cmp;
        double first_x;
    } cases[] = {{Plot_Compare_Ascending, 1},
                 {Plot_Compare_Descending, 3},
                 {Plot_Compare_Point_Y_Ascending, 3},
                 {Plot_Compare_Point_Y_Descending, 2}};
    for (const Case &c : cases) {
        PtrArr_Sort(&list, c.cmp);
        EXPECT_EQ(static_cast<Plot_Point_Record *>(PtrArr_Get(&list, 0))->x, c.first_x);
    }
    for (int i = 0; i < PtrArr_Count(&list); ++i) Mem_Free(__FILE__, __LINE__, "p", PtrArr_Get(&list, i));
    PtrArr_Destroy(&list);
}

}  // namespace BRACKET_TEST_FILE_ID
