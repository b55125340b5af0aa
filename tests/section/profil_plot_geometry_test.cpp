// Plot records of profile geometries through the section engine: the polygon of every line in
// the fill colour, its edges in the edge colour with the edges at joints left out, the plot style.
#include "profil_geometry.h"
#include "profil_link.h"
#include "profil_plot.h"
#include "section_fixtures.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

namespace {

std::vector<std::string> plot(Profil_Geometry *g) {
    char *buf = nullptr;
    size_t len = 0;
    FILE *f = open_memstream(&buf, &len);
    Profil_Plot_Geometry(f, g, 0, 0, 100, 100);
    std::fclose(f);
    std::vector<std::string> lines;
    std::stringstream s(std::string(buf, len));
    std::free(buf);
    for (std::string l; std::getline(s, l);) lines.push_back(l);
    return lines;
}

int count_prefix(const std::vector<std::string> &lines, const std::string &prefix) {
    int n = 0;
    for (const std::string &l : lines) n += l.rfind(prefix, 0) == 0;
    return n;
}

// A flat is one line: one polygon with all its edges; an I section: five polygons, and the edges
// that end on a joint of flanges and web are left out.
TEST(ProfilPlotGeometry, PolygonsAndHiddenJointEdges) {
    const section_test::Profile_Engine_Mode engine;
    Profil_Set_Plot_Style(79, 133, 162, 0, 0, 0, 2, 0);
    Profil_Geometry *flat = Profil_Geometry_Flat(100, 10);
    std::vector<std::string> l = plot(flat);
    ASSERT_GE(l.size(), 8u);
    EXPECT_EQ(l[0], "  4 2");
    EXPECT_EQ(l[1], " 20 0");
    EXPECT_EQ(l[2], " 61");
    EXPECT_EQ(l[3], " 50 79 133 162");
    EXPECT_EQ(l[7].substr(0, 4), " 18 ");
    const int points = std::atoi(l[7].c_str() + 4);
    EXPECT_EQ(count_prefix(l, "1 "), points);
    Profil_Geometry_Free(flat);

    Profil_Geometry *i = Profil_Geometry_I_Unequal(300, 150, 150, 10, 10, 7);
    l = plot(i);
    EXPECT_EQ(count_prefix(l, " 18 "), 5);
    int total = 0;
    for (const std::string &x : l)
        if (x.rfind(" 18 ", 0) == 0) total += std::atoi(x.c_str() + 4);
    EXPECT_LT(count_prefix(l, "1 "), total);

    Profil_Set_Plot_Style(1, 2, 3, 4, 5, 6, 7, 8);
    l = plot(i);
    EXPECT_EQ(l[0], "  4 7");
    EXPECT_EQ(l[1], " 20 8");
    EXPECT_EQ(l[3], " 50 1 2 3");
    EXPECT_EQ(count_prefix(l, " 50 4 5 6"), 5);
    Profil_Set_Plot_Style(79, 133, 162, 0, 0, 0, 2, 0);
    Profil_Geometry_Free(i);

    EXPECT_TRUE(plot(nullptr).empty());
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
