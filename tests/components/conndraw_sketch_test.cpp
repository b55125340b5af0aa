// The frame of the component sketches: scale choice within 16 x 5 cm with the margins, the label
// of a given scale, the opening records, and the note beside a narrow drawing.
#include "conndraw_sketch.h"

#include "plat_cp850.h"
#include "plot_stream.h"
#include "stream_capture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace {

struct Framed {
    double S = 0;
    std::string raw;
};

Framed frame(double wa, double wb, double h, double extra, double bottom, double scale) {
    Framed f;
    Plot_State.stream = nullptr;
    f.raw = test_support::written([&](FILE *list) {
        f.S = ConnDraw_Begin_Sketch(wa, wb, h, 0.6, 0.6, extra, bottom, scale, list);
        if (Plot_State.stream == list) ConnDraw_End_Sketch(list);
    });
    Plot_State.stream = nullptr;
    Plot_Set_Colour_Mode(0);
    return f;
}

}  // namespace

TEST(ConnDrawSketch, ScaleFitsTheUsableBox) {
    struct Case {
        double wa, wb, h, extra, bottom, scale, S;
        bool labelled;
    } cases[] = {
        {1000, 440, 10, 0, 0, 0, 100, false},     // wide: 14.4 cm of usable width
        {405, 0, 366, 0, 0, 0, 91.5, false},      // tall: 5 - 0.6 - 0.4 = 4.0 cm
        {0, 405, 366, 0, 0.6, 0, 107.65, false},  // bottom margin: 3.4 cm, 107.647 rounded up
        {1320, 0, 10, 1.2, 0, 0, 100, false},     // extra right margin: 13.2 cm
        {100, 0, 100, 0, 0, 50, 500, true},       // 1:50 fits: kept (500 mm per cm) and labelled
        {1000, 0, 100, 0, 0, 5, 69.45, false},    // one that does not fit is replaced
    };
    for (const Case &c : cases) {
        const Framed f = frame(c.wa, c.wb, c.h, c.extra, c.bottom, c.scale);
        EXPECT_NEAR(f.S, c.S, 1e-9) << c.wa << " " << c.h;
        EXPECT_EQ(f.raw.find("M 1:50.0") != std::string::npos, c.labelled);
    }
}

TEST(ConnDrawSketch, OpeningRecordsAndNoteBesideTheDrawing) {
    const Framed f = frame(405, 0, 366, 0, 0, 0);
    EXPECT_NE(f.raw.find(" 8 6\n 7 9\n 4 1\n 38 0   0\n"), std::string::npos);
    const size_t close = f.raw.find(" -1\n");
    ASSERT_NE(close, std::string::npos);
    const std::string tail = f.raw.substr(close);
    const size_t store = tail.find("#STOREYPOS"), margins = tail.find("#SETMARGINS\n1 6.52"),
                 note = tail.find("In der Skizze sind nur die wesentlichen Abmessungen maßstäblich"_cp),
                 second = tail.find("angegeben. Die Geometrie des Anschlusses ist nur angedeutet."_cp),
                 restore = tail.find("#RESTOREYPOS"), back = tail.find("#SETMARGINS\n1 -8 0");
    EXPECT_NE(tail.find("#SETYPOS\n1 -0.5\n"), std::string::npos);
    ASSERT_NE(store, std::string::npos);
    ASSERT_NE(note, std::string::npos);
    EXPECT_LT(store, margins);  // width 405 / 91.5 + 1.6 = 6.03 cm, margin 6.53
    EXPECT_LT(margins, note);
    EXPECT_LT(note, second);
    EXPECT_LT(second, restore);
    EXPECT_LT(restore, back);
    EXPECT_EQ(back + std::string("#SETMARGINS\n1 -8 0\n").size(), tail.size());

    // a drawing wider than 10 cm has no room for the note
    const Framed wide = frame(1440, 0, 10, 0, 0, 0);
    EXPECT_NE(wide.raw.find(" -1\n"), std::string::npos);
    EXPECT_EQ(wide.raw.find("#STOREYPOS"), std::string::npos);
    // an empty drawing opens nothing and returns the scale it was given
    const Framed empty = frame(0, 0, 100, 0, 0, 7);
    EXPECT_EQ(empty.S, 7);
    EXPECT_TRUE(empty.raw.empty());
}

}  // namespace BRACKET_TEST_FILE_ID
