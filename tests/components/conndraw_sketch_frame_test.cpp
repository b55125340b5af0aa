// The frame of the component sketches: the scale that fits a sketch into the 16 x 5 cm box, the
// block extent, the scale label of a given scale, the note beside narrow sketches, and nothing
// written for a sketch without extent.
#include "conndraw_sketch.h"

#include "olist_listing.h"
#include "plat_cp850.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace {
using test_support::Listing;

// The block extent in cm as the graphic head writes it (x1 x2 y1 y2 after "-1").
struct Extent {
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    bool found = false;
};

Extent block_extent(const std::string &text) {
    Extent e;
    const size_t head = text.find("#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n");
    if (head == std::string::npos) return e;
    const char *p = text.c_str() + head + std::string("#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n").size();
    e.found = std::sscanf(p, "%lf %lf %lf %lf", &e.x1, &e.x2, &e.y1, &e.y2) == 4;
    return e;
}

// The left margin of the note ("#SETMARGINS\n1 <left> 0" before the note text), -1 when none.
double note_margin(const std::string &text) {
    const std::string note = "In der Skizze sind nur die wesentlichen Abmessungen maßstäblich"_cp;
    const size_t at = text.find(note);
    if (at == std::string::npos) return -1;
    const size_t m = text.rfind("#SETMARGINS\n", at);
    if (m == std::string::npos) return -1;
    double left = -1, right = -1;
    int flags = 0;
    std::sscanf(text.c_str() + m + 12, "%d %lf %lf", &flags, &left, &right);
    return left;
}

TEST(ConnDrawSketchFrame, ScaleBlockLabelAndNote) {
    struct Case {
        double W, H, S;
        double F, block_w, block_h;
        bool label;
        double note;  // left margin of the note in cm, -1 none
    } cases[] = {
        {300, 100, 0, 25.0, 13.6, 5.0, false, -1},
        {300, 100, 20, 200.0, 3.1, 1.5, true, 3.6},
        {300, 100, 2, 25.0, 13.6, 5.0, false, -1},  // 1:2 does not fit: chosen as with S 0
        {200, 400, 0, 100.0, 3.6, 5.0, false, 4.1},
    };
    for (const Case &c : cases) {
        Listing l;
        const double F = ConnDraw_Begin_Sketch(c.W, 0, c.H, 0.6, 0.6, 0, 0, c.S, l.f);
        EXPECT_TRUE(ConnDraw_Sketch_Is_Open());
        ConnDraw_End_Sketch(l.f);
        EXPECT_FALSE(ConnDraw_Sketch_Is_Open());
        const std::string text = l.text();
        const std::string what = std::to_string(c.W) + " x " + std::to_string(c.H) + " S " + std::to_string(c.S);
        EXPECT_NEAR(F, c.F, 1e-9) << what;
        const Extent e = block_extent(text);
        ASSERT_TRUE(e.found) << what;
        EXPECT_NEAR(e.x2 - e.x1, c.block_w, 1e-6) << what;
        EXPECT_NEAR(e.y1 - e.y2, c.block_h, 1e-6) << what;
        EXPECT_NEAR(e.x1, -0.2, 1e-9) << what;
        EXPECT_EQ(text.find("M 1:20.0") != std::string::npos, c.label) << what;
        EXPECT_NEAR(note_margin(text), c.note, 1e-5) << what;
        if (c.note > 0) {
            EXPECT_NE(text.find("angegeben. Die Geometrie des Anschlusses ist nur angedeutet."), std::string::npos);
            EXPECT_NE(text.find("#SETMARGINS\n1 -8 0\n"), std::string::npos) << what;
        }
        // the pen settings open the group; the block ends with " -1" before the step below it
        EXPECT_NE(text.find(" 8 6\n 7 9\n 4 1\n 38 0   0\n"), std::string::npos) << what;
        EXPECT_NE(text.find(" -1\n#SETYPOS\n1 -0.5\n"), std::string::npos) << what;
    }
}

// A sketch without height or width opens no block: the factor is the given scale, and the
// closing call that follows writes nothing (no block end, no note) even after a closed sketch.
TEST(ConnDrawSketchFrame, EmptySketchWritesNothing) {
    {
        Listing l;
        ConnDraw_Begin_Sketch(200, 0, 400, 0.6, 0.6, 0, 0, 0, l.f);
        ConnDraw_End_Sketch(l.f);
    }
    for (double H : {0.0005, 100.0}) {
        Listing l;
        const double W = H > 1 ? 0.0 : 300.0;
        EXPECT_DOUBLE_EQ(ConnDraw_Begin_Sketch(W, 0, H, 0.6, 0.6, 0, 0, 7.5, l.f), 7.5);
        EXPECT_FALSE(ConnDraw_Sketch_Is_Open());
        ConnDraw_End_Sketch(l.f);
        EXPECT_EQ(l.text(), "");
    }
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
