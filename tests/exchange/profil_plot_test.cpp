// Plot records of profile outlines: a flat and a round bar as one polygon scaled into the
// rectangle, the region tables with a hole filled white between the outer ring and the hole.
#include "profil_plot.h"

#include "profil.h"
#include "profil_fixtures.h"
#include "profil_regions.h"
#include "written_text.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

namespace {

Profil_Cache_Node bar(char family, float f0, float f1) { return test_support::profil_bar(family, f0, f1); }

// A flat 100 x 10 into a 200 x 50 rectangle: scale 2 by the width, mirrored in y and z.
TEST(ProfilPlot, FlatAndRoundBar) {
    Profil_Cache_Node flat = bar('F', 10, 100);
    auto l = written_lines([&](FILE *f) { Profil_Plot_Solid(f, &flat, 0, 0, 200, 50); });
    const std::vector<std::string> want = {
        " 4 2", " 61", " 50 79 133 162", " 59", " 20 33", " 60", " 18 4",
        " 200.000000 20.000000", " 200.000000 0.000000", " 0.000000 0.000000", " 0.000000 20.000000",
        " 61", " 50 0 0 0", " 60",
        "1 200.000000 20.000000 200.000000 0.000000", "1 200.000000 0.000000 0.000000 0.000000",
        "1 0.000000 0.000000 0.000000 20.000000", "1 0.000000 20.000000 200.000000 20.000000"};
    EXPECT_EQ(l, want);

    Profil_Cache_Node round = bar('O', 20, 0);
    l = written_lines([&](FILE *f) { Profil_Plot_Solid(f, &round, 0, 0, 40, 40); });
    ASSERT_EQ(l.size(), 7u + 60 + 3 + 60);
    EXPECT_EQ(l[6], " 18 60");
    EXPECT_EQ(l[7], " 0.000000 20.000000");  // (d/2, 0) lies at the left edge, half way down

    for (Profil_Cache_Node p : {bar('I', 10, 10), bar('F', 0, 10), bar('O', -1, 0)})
        EXPECT_TRUE(written_lines([&](FILE *f) { Profil_Plot_Solid(f, &p, 0, 0, 10, 10); }).empty()) << p.family;
    Profil_Plot_Solid(nullptr, &flat, 0, 0, 1, 1);
}

// A hollow square: the outer ring, the white fill records, then the hole ring; no regions, no
// records.
TEST(ProfilPlot, RegionsWithAHole) {
    ASSERT_EQ(Profil_Rings_Begin(2, 0), 1);
    for (double h : {10.0, 5.0}) {
        Profil_Rings_Next();
        Profil_Rings_Add_Point(-h, -h, 0);
        Profil_Rings_Add_Point(h, -h, 0);
        Profil_Rings_Add_Point(h, h, 0);
        Profil_Rings_Add_Point(-h, h, 0);
        Profil_Rings_Close(h > 6 ? 1 : -1);
    }
    ASSERT_EQ(Profil_Rings_Finish(), 1);
    auto l = written_lines([](FILE *f) { Profil_Plot_Regions(f, 0, 0, 20, 20); });
    ASSERT_EQ(l.size(), 1u + 4 + 2 * (2 + 4 + 3 + 4) + 4);
    EXPECT_EQ(l[0], " 4 2");
    EXPECT_EQ(l[2], " 50 104 156 104");
    EXPECT_EQ(l[5], " 60");
    EXPECT_EQ(l[6], " 18 4");
    EXPECT_EQ(l[7], " 20.000000 20.000000");
    EXPECT_EQ(l[18], " 61");
    EXPECT_EQ(l[19], " 50 255 255 255");
    EXPECT_EQ(l[21], " 20  0");
    EXPECT_EQ(l[23], " 18 4");
    Profil_Regions_Free();
    EXPECT_TRUE(written_lines([](FILE *f) { Profil_Plot_Regions(f, 0, 0, 20, 20); }).empty());
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
