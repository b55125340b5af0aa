// Texts of the plot-record stream: anchor codes of the list and the plot file, the angle record
// against the rotation, flipped plot-file positions, fixed-anchor variants, text fields that
// cannot break their record, boxed texts and position circles.
#include "plot_file.h"
#include "plot_test_util.h"
#include "plot_text.h"
#include "num_constants.h"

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

namespace {
}

TEST(PlotText, AlignmentCodes) {
    struct Case {
        int h, v, code, anchor;
    } cases[] = {
        {4, 4, 210, 5}, {0, 3, 201, 1}, {2, 1, 228, 9}, {7, 9, 225, 5}, {0, 1, 204, 3}, {4, 1, 212, 6},
        {2, 4, 226, 8}, {0, 4, 202, 2}, {4, 3, 209, 4}, {2, 3, 225, 7}, {2, 9, 225, 5}, {1, 4, 226, 5},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Plot_Text_List_Code(c.h, c.v), c.code) << c.h << "," << c.v;
        EXPECT_EQ(Plot_Text_File_Anchor(c.h, c.v), c.anchor) << c.h << "," << c.v;
    }
}

TEST(PlotText, PrintfWritesRecordNineAndTheTextEntity) {
    Session d(0, 0, 10, 10, 0.5, 0.5, 0, 1);
    Plot_Text_Printf(2, 4, 4, 4, "F = %.1f kN", 12.25);
    EXPECT_EQ(d.records(), " 9 1.000000 2.000000 1.000000 2.000000 210 \xAE" "F = 12.2 kN\xAF\n");
    EXPECT_EQ(d.entities(), "-text / 1 12 0 2 1 5 2.000000 4.000000 0.000000 1.2 0. 0.\n    \xAE" "F = 12.2 kN\xAF\n");
}

TEST(PlotText, AngleAgainstTheRotation) {
    // text angle 30 degrees in a drawing turned by 10 degrees: 20 in the list and in the plot
    // file, whose points are turned by the rotation like the list's (adding the rotation there
    // would set the text off its line by twice the rotation)
    Session d(0, 0, 10, 10, 1, 1, 10 * kRadPerDeg, 1);
    Plot_Set_Text_Angle(30 * kRadPerDeg);
    Plot_Text_Angle(3, 1, "Gurt");
    auto l = lines(d.records());
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0], " 14 20.000000 0");
    auto v = numbers(l[1]);
    EXPECT_NEAR(v[0], 3 * std::cos(10 * kRadPerDeg) + std::sin(10 * kRadPerDeg), 1e-6);  // point rotated
    EXPECT_EQ(v[4], 210);
    EXPECT_NE(d.entities().find(" 5 " ), std::string::npos);
    EXPECT_NE(d.entities().find(" 20.000000 1.2 0. 0.\n"), std::string::npos) << d.entities();
}

TEST(PlotText, FlippedPlotFilePositionAndFixedAnchors) {
    // y running downwards over 10 .. 0: flip sum 10, a text at y = 3 goes to y = 7
    Session d(0, 10, 10, 0, 1, 1, 0, 1);
    Plot_Text_Centred(1, 3, "a");
    Plot_Text_Centred_Edge(1, 3, "b");
    Plot_Text_Centred_Rotated(1, 3, "c");
    Plot_Text_Left_Middle(1, 3, "d");
    Plot_Text_Right_Middle(1, 3, "e");
    Plot_Text_Plain(1, 3, "f");
    auto codes = with_prefix(d.records(), " 9 ");
    ASSERT_EQ(codes.size(), 5u);
    const int want_code[5] = {210, 212, 466, 226, 202};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(numbers(codes[static_cast<size_t>(i)])[4], want_code[i]);
    EXPECT_EQ(with_prefix(d.records(), " 2 ")[0], " 2 1.000000 3.000000 \xAE" "f\xAF");
    auto ents = with_prefix(d.entities(), "-text");
    ASSERT_EQ(ents.size(), 6u);
    EXPECT_EQ(ents[0], "-text / 1 2 0 2 1 5 1.000000 7.000000 0. 1.2 0. 0.");
    EXPECT_EQ(ents[1], "-text / 1 2 0 2 1 6 1.000000 7.000000 0. 1.2 0. 0.");
    EXPECT_EQ(ents[2], "-text / 1 2 0 2 1 5 1.000000 7.000000 90. 1.2 0. 0.");
    EXPECT_EQ(ents[3], "-text / 1 2 0 2 1 8 1.000000 7.000000 0. 1.2 0. 0.");
    EXPECT_EQ(ents[4], "-text / 1 2 0 2 1 2 1.000000 7.000000 0. 1.2 0. 0.");
    EXPECT_EQ(ents[5], "-text / 1 2 0 2 1 7 1.000000 7.000000 0. 1.2 0. 0.");
}

TEST(PlotText, TextFieldsCannotBreakTheirRecord) {
    Session d(0, 0, 10, 10, 1, 1, 0, 1);
    Plot_Text_Centred(1, 1, "A\xAF" "B\nC\xAE");
    Plot_Text_Printf(1, 1, 4, 4, "%s", "");
    auto l = lines(d.records());
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(text_field(l[0]), "AB C");
    EXPECT_EQ(l[1], " 9 1.000000 1.000000 1.000000 1.000000 210 \xAE\xAF");
    auto e = lines(d.entities());
    ASSERT_EQ(e.size(), 4u);
    EXPECT_EQ(e[0], "-text / 1 5 0 2 1 5 1.000000 1.000000 0. 1.2 0. 0.");  // length of "AB C" + 1
    EXPECT_EQ(e[1], "    \xAE" "AB C\xAF");
    EXPECT_EQ(e[2].substr(0, 14), "-text / 1 1 0 ");  // an empty text has length 1
}

TEST(PlotText, FormattedTextsAreCutAt255) {
    Session d(0, 0, 10, 10, 1, 1, 0);
    std::string long_text(400, 'x');
    Plot_Text_Angle_Printf(0, 0, 2, 3, "%s", long_text.c_str());
    EXPECT_EQ(text_field(with_prefix(d.records(), " 10 ")[0]).size(), 255u);
}

TEST(PlotText, BoxSizes) {
    // half height 0.8 h / s; half width the same for one character, 0.8 times n times that for more
    struct Case {
        const char *text;
        double half_width;
    } cases[] = {{"7", 0.8 * 0.5}, {"0123456789", 6.4 * 0.5}};
    for (const Case &c : cases) {
        Session d(0, 0, 100, 100, 1, 1, 0);
        Plot_Text_Box(c.text, 50, 50, 0.5, 1);
        std::string r = d.records();
        auto v = numbers(with_prefix(r, " 24  ")[0]);
        EXPECT_NEAR(v[2] - v[0], 2 * c.half_width, 1e-9) << c.text;
        EXPECT_NEAR(v[1] - v[3], 2 * 0.4, 1e-9);
        EXPECT_EQ(with_prefix(r, " 1  ").size(), 4u);
        EXPECT_EQ(r.substr(0, 16), " 30\n 52\n 20  0\n ");
        EXPECT_EQ(text_field(with_prefix(r, " 10 ")[0]), c.text);
    }
    Session d(0, 0, 100, 100, 1, 2, 0);
    Plot_Number_Box(10, 10, 0.5, 42);  // scale: the y scale 2
    std::string r = d.records();
    EXPECT_EQ(r.substr(0, 13), " 13 0.500000\n");
    auto v = numbers(with_prefix(r, " 24  ")[0]);
    EXPECT_NEAR(v[2] - v[0], 2 * 0.2 * 2 * 0.8, 1e-9);  // hh = 0.5 / 2 * 0.8, hw = hh * 2 * 0.8
}

TEST(PlotText, NumberCircle) {
    Session d(0, 0, 100, 100, 1, 1, 0);
    Plot_Number_Circle_Int(10, 10, 0.5, 1, 3);
    std::string r = d.records();
    EXPECT_EQ(r.substr(0, 34), " 30\n 52\n 38 0   0\n 20  0\n 4 2\n 18 ");
    // one character: diameter 1 * 1.52 * 0.5 * 1.5 = 1.14
    auto v = numbers(with_prefix(r, " 18 ")[0]);
    EXPECT_NEAR(v[1] - 10, 0.57, 1e-9);
    EXPECT_EQ(with_prefix(r, " 1  ").size(), 33u);  // the outline over 360 degrees
    EXPECT_EQ(text_field(with_prefix(r, " 10 ")[0]), "3");
    EXPECT_EQ(count(r, " 31\n 53\n"), 1u);
}

}  // namespace BRACKET_TEST_FILE_ID
