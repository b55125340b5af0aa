// Plot-record stream: the block head, the rotated extent with each axis's sense kept, flip and
// orientation values, text angles and the text fields of records.
#include "plot_lines.h"
#include "plot_stream.h"
#include "plot_text.h"

#include "msg_sink.h"
#include "plat_cp850.h"
#include "plat_headless.h"

#include <gtest/gtest.h>

#include "stream_capture.h"
#include "num_constants.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace {

using test_support::written;

}  // namespace

TEST(PlotStream, HeadWithoutCaptions) {
    std::string s = written([](FILE *f) { Plot_Begin_Graphic(f, 0, 0, 100, 50, 0.1, 0.1, 0, nullptr); });
    EXPECT_EQ(s, "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 10.000000 0.000000 5.000000\n");
    EXPECT_EQ(Plot_State.flip_mode, 0);
    EXPECT_EQ(Plot_State.y_descending, 0);
    EXPECT_EQ(Plot_State.x_sense, 1);
    EXPECT_EQ(Plot_State.orientation, 1.0);
    EXPECT_DOUBLE_EQ(Plot_State.label_unit, 3.0);
}

TEST(PlotStream, HeadWithCaptionsTwoAndFive) {
    Graphic_Caption_Set c;
    std::memset(&c, 0, sizeof c);
    std::strcpy(c.text[1], "Ansicht");
    std::strcpy(c.text[4], "M 1:10");
    std::string s = written([&](FILE *f) { Plot_Begin_Graphic_Uniform(f, 0, 0, 10, 10, 1, 0, &c); });
    EXPECT_EQ(s, "#SHOWGRAFIC\n 0 1 0\n Ansicht\n 0 1 0\n M 1:10\n-1\n0.000000 10.000000 0.000000 10.000000\n");
}

TEST(PlotStream, SmallAngleKeepsTheExtentAsGiven) {
    // |angle| rounds to 0.000: the extent stays in the caller's order, top-down here
    std::string s = written([](FILE *f) { Plot_Begin_Graphic(f, 10, 20, 0, 0, 1, 2, 0.0004, nullptr); });
    EXPECT_NE(s.find("\n10.000000 0.000000 40.000000 0.000000\n"), std::string::npos) << s;
    EXPECT_EQ(Plot_State.flip_mode, 2);
    EXPECT_EQ(Plot_State.x_sense, 3);
    EXPECT_EQ(Plot_State.orientation, 1.0);  // both axes descending
    // y1 equal to y2 counts as descending; with x ascending the orientation is mirrored
    written([](FILE *f) { Plot_Begin_Graphic(f, 0, 5, 10, 5, 1, 1, 0, nullptr); });
    EXPECT_EQ(Plot_State.y_descending, 1);
    EXPECT_EQ(Plot_State.orientation, -1.0);
}

TEST(PlotStream, RotatedBlockWithYDownwards) {
    // extent (0, 10)-(20, 0), y running downwards, turned by 30 degrees, 0.5 cm per unit.
    // Rotated corners (x cos a + y sin a, -x sin a + y cos a): (5, 8.660254), (22.320508,
    // -1.339746), (17.320508, -10), (0, 0); x keeps ascending, y keeps descending. The records
    // come from the line and text writers: in a mirrored block the text angle (held as seen on
    // paper, 90 x -1) is written less the orientation times the rotation: -90 + 30 = -60.
    std::string s = written([](FILE *f) {
        Plot_Begin_Graphic(f, 0, 10, 20, 0, 0.5, 0.5, kPi / 6, nullptr);
        Plot_Line(0, 0, 20, 10);
        Plot_Set_Text_Angle(kPi / 2);
        Plot_Text_Angle_Left(20, 10, "Kragarm");
        Plot_State.stream = nullptr;
        std::fprintf(f, " -1\n");
    });
    EXPECT_EQ(s,
              "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n"
              "0.000000 11.160254 4.330127 -5.000000\n"
              " 1  0.000000 0.000000 11.160254 -0.669873\n"
              " 14 -60.000000 0\n"
              " 3 11.160254 -0.669873 \xAEKragarm\xAF\n"
              " -1\n");
    EXPECT_EQ(Plot_State.flip_mode, 2);
    EXPECT_EQ(Plot_State.y_descending, 1);
    EXPECT_EQ(Plot_State.orientation, -1.0);
    EXPECT_NEAR(Plot_State.flip_sum, 8.660254 - 10, 1e-6);
}

TEST(PlotStream, TextAngleExtentAndScales) {
    written([](FILE *f) { Plot_Begin_Graphic(f, 0, 0, 10, 10, 1, 1, 0, nullptr); });
    Plot_Set_Text_Angle(7);
    EXPECT_NEAR(Plot_Get_Text_Angle(), 7 - 2 * kPi, 1e-12);
    Plot_Set_Text_Angle(-1);
    EXPECT_EQ(Plot_Get_Text_Angle(), -1);
    Plot_Reset_Extent();
    double a, b, c, d;
    Plot_Get_Extent(&a, &b, &c, &d);
    EXPECT_EQ(a, 1e100);
    EXPECT_EQ(b, 1e100);
    EXPECT_EQ(c, -1e100);
    EXPECT_EQ(d, -1e100);
    Plot_Get_Extent(nullptr, nullptr, nullptr, nullptr);
    written([](FILE *f) { Plot_Begin_Graphic(f, 0, 0, 10, 10, 0.5, 0.25, 0, nullptr); });
    double mx, my;
    Plot_Cm_To_Model(1, &mx, &my);
    EXPECT_DOUBLE_EQ(mx, 2);
    EXPECT_DOUBLE_EQ(my, 4);
    Plot_Model_To_Cm(2, 4, &mx, nullptr);
    EXPECT_DOUBLE_EQ(mx, 1);

    FILE *other = std::tmpfile();
    FILE *cur = Plot_State.stream;
    Plot_Push_Stream(other);
    EXPECT_EQ(Plot_State.stream, other);
    Plot_Pop_Stream();
    EXPECT_EQ(Plot_State.stream, cur);
    std::fclose(other);
}

TEST(PlotStream, TextFieldsCannotBreakTheRecord) {
    EXPECT_EQ(written([](FILE *f) { Plot_Write_Text_Field(f, "a\xAF" "b\nc\xAE" "d\r"); }), "\xAE" "ab cd \xAF");
    EXPECT_EQ(written([](FILE *f) { Plot_Write_Text_Field(f, nullptr); }), "\xAE\xAF");
}

TEST(PlotStream, ChooseScaleIndex) {
    const double denominators[] = {5, 10, 20, 50};
    // ratio min(20/100, 10/40) = 0.2: 1/5 does not fit (equal), 1/10 does
    EXPECT_EQ(Plot_Choose_Scale_Index(20, 10, 100, 40, 4, denominators), 1);
    plat::headless::begin_test(0);
    Msg_Set_Sink_Mode(1);
    EXPECT_EQ(Plot_Choose_Scale_Index(1, 1, 1000, 1000, 4, denominators), -1);
    EXPECT_EQ(Msg_Get_Sink_Mode(), 0);  // the message goes to a box
    ASSERT_EQ(plat::headless::boxes().size(), 1u);
    std::string all;
    for (const std::string &l : plat::headless::boxes()[0].lines) all += l + "|";
    EXPECT_NE(all.find("Benötigter Maßstab für Darstellung in der Druckliste zu klein!"_cp), std::string::npos) << all;
    EXPECT_NE(all.find("  -> Geometriedaten überprüfen und korrigieren."_cp), std::string::npos) << all;
    plat::headless::end_test();
}

}  // namespace BRACKET_TEST_FILE_ID
