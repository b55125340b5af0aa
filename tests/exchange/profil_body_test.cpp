// Section bodies: side faces per ring edge with their outward normals, caps with holes bridged
// to the outer ring (codes 1, 0 and 999), normals along the axis, and the region tables consumed.
#include "profil_body.h"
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

void square_ring(double h, bool hole) {
    const double pts[4][2] = {{-h, -h}, {h, -h}, {h, h}, {-h, h}};
    Profil_Rings_Next();
    for (const auto &p : pts) Profil_Rings_Add_Point(p[0], p[1], 0);
    Profil_Rings_Close(hole ? -1 : 1);
}

std::vector<std::string> body_lines(double length) {
    const double start[3] = {0, 0, 0}, end[3] = {0, 0, length};
    const Profil_Body_Frame frame{{0, 0, 1}, {1, 0, 0}, {0, 1, 0}};
    return written_lines([&](FILE *f) { Profil_Export_Body(nullptr, f, 7, 0, start, end, &frame); });
}

// A square of side 20 from z 0 to 1: four side faces (normals outwards, scaled by 0.01), caps of
// four corners with the cap normals -0.01 and +0.01 along the axis; the tables are gone after.
TEST(ProfilBody, SolidSquare) {
    ASSERT_EQ(Profil_Rings_Begin(1, 0), 1);
    square_ring(10, false);
    ASSERT_EQ(Profil_Rings_Finish(), 1);
    std::vector<std::string> l = body_lines(1);
    ASSERT_EQ(l.size(), 4u * 6 + 2 * 6);
    EXPECT_EQ(l[0], "4 7 1");
    EXPECT_EQ(l[1], "0.00000 -0.01000 0.00000");  // the edge along -z side of the section: outward -y
    EXPECT_EQ(l[2], " 0 -0.10000 -0.10000 0.00000 0.00000 0.00000 0.00000");
    EXPECT_EQ(l[3], " 0 0.10000 -0.10000 0.00000 0.00000 0.00000 0.00000");
    EXPECT_EQ(l[4], " 0 0.10000 -0.10000 1.00000 0.00000 0.00000 0.00000");
    EXPECT_EQ(l[5], " 0 -0.10000 -0.10000 1.00000 0.00000 0.00000 0.00000");
    EXPECT_EQ(l[7], "0.01000 0.00000 0.00000");
    EXPECT_EQ(l[24], "4 7 0");
    EXPECT_EQ(l[25], "0.00000 0.00000 -0.01000");
    EXPECT_EQ(l[26], " 1 -0.10000 -0.10000 0.00000 0.00000 -0.00707 -0.00707");
    EXPECT_EQ(l[30], "4 7 0");
    EXPECT_EQ(l[31], "0.00000 0.00000 0.01000");
    EXPECT_EQ(l[32], " 1 -0.10000 -0.10000 1.00000 0.00000 -0.00707 0.00707");
    EXPECT_EQ(Profil_Region_Count(), 0);
    EXPECT_TRUE(body_lines(1).empty());  // nothing left to write
}

// A hollow square: eight side faces, caps of 4 + 4 + 2 + 1 = 11 corners: the outer ring, the
// bridge to the hole (0), the hole starting with 999, back over the bridge (0, 999).
TEST(ProfilBody, HollowSquareCaps) {
    ASSERT_EQ(Profil_Rings_Begin(2, 0), 1);
    square_ring(10, false);
    square_ring(8, true);
    ASSERT_EQ(Profil_Rings_Finish(), 1);
    std::vector<std::string> l = body_lines(2);
    ASSERT_EQ(l.size(), 8u * 6 + 2 * (2 + 11));
    for (int face = 0; face < 8; ++face) EXPECT_EQ(l[face * 6], "4 7 1") << face;
    const size_t cap = 48;
    EXPECT_EQ(l[cap], "11 7 0");
    std::string codes;
    for (int i = 0; i < 11; ++i) codes += l[cap + 2 + i].substr(0, l[cap + 2 + i].find(' ', 1)) + ",";
    EXPECT_EQ(codes, " 1, 1, 1, 1, 0, 999, 1, 1, 1, 0, 999,");
    EXPECT_EQ(l[cap + 2 + 4], " 0 -0.10000 -0.10000 0.00000 0.00000 0.00000 0.00000");
    EXPECT_EQ(l[cap + 13], "11 7 0");
    // the hole's faces point into the hole (the ring runs clockwise)
    EXPECT_EQ(l[4 * 6 + 1], "0.01000 0.00000 0.00000");
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
