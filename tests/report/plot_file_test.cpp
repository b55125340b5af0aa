// Plot file of the plan editing tool: the head (size line, tables, coordinate line), the grey
// head, clamps of pen, filling, line type, font and layer, id sequencing of the entities and
// the areas that only a non-negative filling writes.
#include "plot_arcs.h"
#include "plot_file.h"
#include "plot_lines.h"
#include "plot_text.h"
#include "plot_test_util.h"
#include "num_constants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace BRACKET_TEST_FILE_ID {

using plot_test::count;
using plot_test::lines;
using plot_test::Session;

namespace {

// Returns the complete text of a plot file that has a head and no drawn entities. The stream from
// open_memstream makes buf and size valid only once it is flushed or closed, so the string is
// built after Plot_Close_File and not before; the buffer comes from malloc and is released here
// with free. The colour count is set after reset_state and before the opener, because the plain
// head sizes its colour, pen and filling tables by it.
std::string head_of(double w, double h, double scale, bool grey, int colours = 5) {
    plot_test::reset_state();
    Plot_State.colour_count = colours;
    char *buf = nullptr;
    size_t size = 0;
    FILE *f = open_memstream(&buf, &size);
    if (grey)
        Plot_Open_Grey_File(f, 0, 0, w, h, scale, 0, "Pos. %d", 12);
    else
        Plot_Open_File(f, 0, 0, w, h, scale, 0, "Pos. %d", 12);
    Plot_Close_File();
    std::string s(buf, size);
    std::free(buf);
    return s;
}

}  // namespace

TEST(PlotFile, HeadOfADrawingAtPlotScaleHalf) {
    // 200 by 100 model units at plot scale 0.5: size 100 by 50, ratio 100 / 0.5 = 200
    std::string s = head_of(200, 100, 0.5, false);
    std::vector<std::string> l = lines(s);
    ASSERT_GT(l.size(), 10u);
    EXPECT_EQ(l[0], "vexo-Sabrette (1.0)A");
    EXPECT_EQ(l[1], "Pos. 12");
    EXPECT_EQ(l[2], "100.000000 50.000000");
    EXPECT_EQ(l[3], "0");
    EXPECT_EQ(l[4], "");
    EXPECT_EQ(l[5], "*TABLES");
    // The literal is split after \xAE because a hex escape takes in every hex digit that follows,
    // so \xAE1 would no longer be one byte. The ratio 200 appears twice, as text and as a number.
    // The zero offsets print as -0.000000 because the origin is the negated minimum of the extent.
    EXPECT_NE(s.find("-coordinates 1\n 0 \xAE" "1:200\xAF 200 0 -0.000000 -0.000000 0 0.0 0.0 0 0.0 0.0\n"),
              std::string::npos)
        << s;
    // tables: 42 pens from colour 0 to 5, the last one thin; 18 fillings
    EXPECT_NE(s.find("-pens 42\n 0  0.180000 0\n"), std::string::npos);
    EXPECT_NE(s.find(" 41  0.020000 5\n-linetypes 4\n"), std::string::npos);
    EXPECT_NE(s.find(" 4 \xAE 0.35  normal  \xAF 0 1 3.500000 0.700000 3.000000 0.000000 1\n"), std::string::npos);
    EXPECT_NE(s.find("-fillings 18\n 0 -45.000000 1   0 1.000000 6 0\n"
                     " 1 45.000000 2   0 1.000000 6 0    1 1.000000 6 1 \n 2 0.000000 1   0 0.010000 0 0\n"),
              std::string::npos);
    EXPECT_NE(s.find(" 2 \xAE" "Folie 3\xAF 1 1 \xAE" "Verma\xE1ung\xAF\n"), std::string::npos);
    EXPECT_NE(s.find("*EOT\n\n*ENTITIES\n-setcoorsys 0\n-setlayer 0\n*EOI\n\n"), std::string::npos);
}

TEST(PlotFile, MoreColoursAddGreys) {
    std::string s = head_of(10, 10, 1, false, 7);
    // The table sizes follow the colour count N with colour 0 included: 7 (N + 1) pens and 3 (N +
    // 1) fillings. N = 5 gives 42 and 18 as in the test above, N = 7 gives 56 and 24.
    EXPECT_NE(s.find(" 5  255 255 0\n6  20 20 20\n7  40 40 40\n-pens 56\n"), std::string::npos) << s;
    EXPECT_NE(s.find("-fillings 24\n"), std::string::npos);
}

TEST(PlotFile, PlotScaleZeroKeepsTheHeadFinite) {
    // 1e-320 is positive but subnormal, so a check for a scale above zero would let it pass and
    // 100 / 1e-320 would overflow to infinity. All three values are taken as 1, which gives the
    // ratio 100 / 1 = 100.
    for (double scale : {0.0, -2.0, 1e-320}) {
        std::string s = head_of(200, 100, scale, false);
        EXPECT_EQ(s.find("inf"), std::string::npos) << scale;
        EXPECT_EQ(s.find("nan"), std::string::npos) << scale;
        EXPECT_NE(s.find("\xAE" "1:100\xAF 100 "), std::string::npos) << scale;
        // the size line is the extent at the scale taken (1): the same as at plot scale 1
        EXPECT_EQ(lines(s)[2], "200.000000 100.000000") << scale;
        EXPECT_EQ(s, head_of(200, 100, 1.0, false)) << scale;
    }
}

TEST(PlotFile, GreyHeadAlwaysHasFiveColours) {
    std::string s = head_of(10, 10, 1, true, 9);
    // head_of sets the count to 9 before opening; the grey opener itself writes 5 back into the
    // state, and the value stays after the file is closed. The grey pen table has one row more
    // than the plain one: 7 x 6 + 1 = 43, with pen 42 as the extra row.
    EXPECT_EQ(Plot_State.colour_count, 5);
    EXPECT_NE(s.find("-colors 5\n 1 100 100 100\n 2 133 133 133\n 3 165 165 165\n 4  198 198 198\n"
                     " 5  230 230 230\n-pens 43\n"),
              std::string::npos)
        << s;
    EXPECT_NE(s.find(" 41  0.020000 5\n 42  0.0001 5\n\n-linetypes 5\n0 0 1\n"), std::string::npos);
    EXPECT_NE(s.find("  0 \xAE 0.18  normal  \xAF 0 0  1.800000 0.700000"), std::string::npos);
    EXPECT_NE(s.find(" 11 \xAE 1.00  kursiv  \xAF 0 1 10.000000 0.700000 3.000000 15.000000 1\n"),
              std::string::npos);
    EXPECT_NE(s.find("-fillings 8\n 0 00.0 1 0 0.20000 2 0\n"), std::string::npos);
    EXPECT_NE(s.find(" 5 00.0 1 0 0.20000 37 0\n 6 0.000000 1   0 1.000000 1 0\n"
                     " 7 0.000000 1   0 10000.000000 1 4\n-coordinates 1\n"),
              std::string::npos);
}

TEST(PlotFile, ClampsOfPenFillingLineTypeFontAndLayer) {
    // The upper limits are the last table rows for N = 5: pen 7 x 6 - 1 = 41, filling 3 x 6 - 1 =
    // 17, line type 3, font 11. Filling goes down to -1 instead of 0, because a negative filling
    // is a valid setting that turns areas off. The member pointer lets one loop read a different
    // state field for each case.
    struct Case {
        void (*set)(int);
        int in, want;
        int Plot_State_Record::*field;
    } cases[] = {
        {Plot_Set_Pen, 42, 41, &Plot_State_Record::pen},
        {Plot_Set_Pen, 41, 41, &Plot_State_Record::pen},
        {Plot_Set_Pen, -3, 0, &Plot_State_Record::pen},
        {Plot_Set_Filling, 18, 17, &Plot_State_Record::filling},
        {Plot_Set_Filling, -2, -1, &Plot_State_Record::filling},
        {Plot_Set_Linetype, 5, 3, &Plot_State_Record::line_type},
        {Plot_Set_Linetype, -1, 0, &Plot_State_Record::line_type},
        {Plot_Set_Font, 12, 11, &Plot_State_Record::font},
        {Plot_Set_Font, -4, 0, &Plot_State_Record::font},
    };
    plot_test::reset_state();  // N = 5
    for (const Case &c : cases) {
        c.set(c.in);
        EXPECT_EQ(Plot_State.*c.field, c.want) << c.in;
    }
    // The layer is checked through the lines it writes and not through a state field, so it needs
    // an open plot file.
    Session d(0, 0, 10, 10, 1, 1, 0, 1);
    Plot_Set_Layer(7);
    Plot_Set_Layer(-1);
    Plot_Set_Layer(2);
    EXPECT_EQ(d.entities(), "-setlayer 4\n-setlayer 0\n-setlayer 2\n");
}

TEST(PlotFile, IdsStartAtOneAfterEveryHead) {
    for (int round = 0; round < 2; ++round) {
        Session d(0, 0, 10, 10, 1, 1, 0, 1);
        Plot_Line(1, 2, 3, 4);
        Plot_Line(3, 4, 5, 6);
        const double xs[3] = {0, 1, 0}, ys[3] = {0, 0, 1};
        Plot_Write_Triangle(xs, ys);
        // Edges and points are numbered by separate counters. The first line is edge 1 from point
        // 1 to 2, the second edge 2 from point 3 to 4, so the shared position (3, 4) gets two
        // point ids. The triangle takes edges 3 to 5 and points 5 to 7, and its last edge names #5
        // to close the ring. The second round expects the same text, so both counters must restart
        // when a file is opened.
        EXPECT_EQ(d.entities(),
                  "-line @1 ( @1 1.000000 2.000000 ) #2 0 0 1 0.0\n-point @2 3.000000 4.000000\n"
                  "-line @2 ( @3 3.000000 4.000000 ) #4 0 0 1 0.0\n-point @4 5.000000 6.000000\n"
                  "-area / 0 0\n"
                  " 3 0 ( @3 ( @5 0.000000 0.000000 ) #6 0 0 1 0.0 )\n"
                  " 0 ( @4 ( @6 1.000000 0.000000 ) #7 0 0 1 0.0 )\n"
                  " 0 ( @5 ( @7 0.000000 1.000000 ) #5 0 0 1 0.0 )\n");
    }
}

TEST(PlotFile, OnePointPolygonRefersToItself) {
    Session d(0, 0, 10, 10, 1, 1, 0, 1);
    const double x = 2, y = 3;
    Plot_Write_Polygon(1, &x, &y);
    EXPECT_EQ(d.records(), " 18 1 2.000000 3.000000 \n");
    // The successor of the last point wraps round to the first, so the single edge starts at @1
    // and ends at #1.
    EXPECT_EQ(d.entities(), "-area / 0 0\n 1 0 ( @1 ( @1 2.000000 3.000000 ) #1 0 0 1 0.0 )\n");
}

TEST(PlotFile, NegativeFillingWritesNoAreas) {
    Session d(0, 0, 10, 10, 1, 1, 0, 1);
    Plot_Set_Filling(-1);
    const double xs[3] = {0, 1, 0}, ys[3] = {0, 0, 1};
    Plot_Write_Triangle(xs, ys);
    Plot_Rectangle_Filled(0, 0, 2, 2);
    Plot_Filled_Circle(5, 5, 2);
    Plot_Line(0, 0, 1, 1);
    Plot_Text_Centred(1, 1, "A");
    // Filling -1 affects the plot file alone. The list still gets the triangle and the circle as
    // 18 records and the rectangle as a 24 record, while the file gets the line and the text but
    // no area and no group.
    std::string rec = d.records(), ent = d.entities();
    EXPECT_EQ(count(rec, " 18 "), 2u);
    EXPECT_EQ(count(rec, " 24  "), 1u);
    EXPECT_EQ(count(ent, "-area"), 0u);
    EXPECT_EQ(count(ent, "-opengroup"), 0u);
    EXPECT_EQ(count(ent, "-line "), 1u);
    EXPECT_EQ(count(ent, "-text "), 1u);
}

TEST(PlotFile, CloseWithoutFileAndOpenWithNullStream) {
    plot_test::reset_state();
    EXPECT_EQ(Plot_Close_File(), 0);
    EXPECT_EQ(Plot_Open_File(nullptr, 0, 0, 1, 1, 1, 0, "x"), 0);
    // A refused open has to leave the stream pointer null, because the line and layer calls below
    // then run without a plot file; that they return at all is the check.
    EXPECT_EQ(Plot_State.plot_file, nullptr);
    Plot_Line(0, 0, 1, 1);  // list only, nothing to mirror into
    Plot_Set_Layer(2);
}

TEST(PlotFile, RotatedExtentOfTheHead) {
    // extent (0, 0)-(4, 2) turned by 90 degrees: corners (0, 0), (0, -4), (2, 0), (2, -4);
    // origin (-0, 4), size 2 by 4 at plot scale 1
    plot_test::reset_state();
    char *buf = nullptr;
    size_t size = 0;
    FILE *f = open_memstream(&buf, &size);
    // A point (x, y) turns to (x cos a + y sin a, -x sin a + y cos a), so (4, 2) lands on (2, -4).
    // The y origin is the negated minimum, -(-4) = 4, and the height is 0 - (-4) = 4. The file is
    // opened directly here because head_of passes angle 0.
    Plot_Open_File(f, 0, 0, 4, 2, 1, kPi / 2, "t");
    Plot_Close_File();
    std::string s(buf, size);
    std::free(buf);
    EXPECT_EQ(lines(s)[2], "2.000000 4.000000");
    EXPECT_NE(s.find("1:100\xAF 100 0 -0.000000 4.000000 "), std::string::npos) << s;
}

}  // namespace BRACKET_TEST_FILE_ID
