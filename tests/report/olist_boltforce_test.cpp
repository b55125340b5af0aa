// Bolt-group forces by the elastic method and the epsilon text. Expected values are hand
// calculations: four bolts at (+-50, +-50) mm give A' = 4 and Ip' = 4 (50² + 50²) = 20000 mm².
#include "olist_boltforce.h"

#include "olist_para.h"
#include "olist_test_util.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace BRACKET_TEST_FILE_ID {

using olist_test::written;

namespace {
// Read both arrays by index: 0 is (50, 50), 1 is (-50, 50), 2 is (50, -50) and 3 is (-50, -50).
// The tests below select a bolt by this zero-based index, so reordering the values changes which
// forces they expect.
const double Y4[] = {50, -50, 50, -50};
const double Z4[] = {50, 50, -50, -50};
}  // namespace

// Without weights each bolt counts as 1 and the centroid falls on the origin, so this call cannot
// tell the two reference points apart.
TEST(BoltGroup, PolarMoment) {
    double yc, zc, a, izz, iyy, ip;
    Bolt_Group_Polar_Moment(4, Y4, Z4, nullptr, &yc, &zc, &a, &izz, &iyy, &ip, 0, 0, 0);
    EXPECT_EQ(a, 4);
    EXPECT_EQ(ip, 20000);
    EXPECT_EQ(iyy, 10000);
    // The double weight on bolt 0 moves the centroid to (10, 10). About the origin Ip is 25000;
    // about the centroid it would be 25000 - 5 * (10² + 10²) = 24000, so the expected value pins
    // the reference point.
    const double w[] = {2, 1, 1, 1};
    Bolt_Group_Polar_Moment(4, Y4, Z4, w, &yc, &zc, &a, nullptr, nullptr, &ip, 1, 0, 0);
    EXPECT_EQ(a, 5);
    EXPECT_DOUBLE_EQ(yc, 10);  // (100 - 50 + 50 - 50) / 5
    EXPECT_EQ(ip, 5 * 5000);  // about the origin: sum of w (y² + z²), weights 2 + 1 + 1 + 1
}

// With sel = -1 the return value is the largest bolt force; otherwise it is the resultant of the
// selected bolt. In the third case Tz = 10000 / 4 + 1e6 * 50 / 20000 = 5000; in the fourth, the
// bolt on the other side, the two shares cancel to 0.
TEST(BoltGroup, ForcesTable) {
    OList_End_Paragraph(nullptr);
    struct Case { double vy, vz, mx; int sel; double ty, tz, t; } cases[] = {
        {0, 10000, 0, -1, 0, 0, 2500},                 // every bolt 2500 N
        {0, 0, 1e6, 2, 2500, 2500, std::sqrt(2.0) * 2500},  // bolt (50, -50): 1e6 * 50 / 20000 each way
        {0, 10000, 1e6, 2, 2500, 5000, std::sqrt(2500.0 * 2500 + 5000.0 * 5000)},
        {0, 10000, 1e6, 3, 2500, 0, 2500},             // bolt (-50, -50)
    };
    for (const Case &c : cases) {
        // The outputs start at -1, a value none of the cases expects, so an output left unwritten
        // fails the checks.
        double ty = -1, tz = -1, un = -1;
        double t = OList_Write_Bolt_Group_Forces(4, Y4, Z4, nullptr, c.vy, c.vz, c.mx, 0, 0, c.sel, 0, &ty, &tz, &un,
                                                 nullptr, 0);
        EXPECT_NEAR(t, c.t, 1e-9) << c.mx << " " << c.sel;
        if (c.sel >= 0) {
            EXPECT_NEAR(ty, c.ty, 1e-9);
            EXPECT_NEAR(tz, c.tz, 1e-9);
        }
        EXPECT_EQ(un, 0);
    }
    double ty, tz;
    // A force as small as 0.0001 N counts as no load: the result is exactly 0, not 0.000025.
    EXPECT_EQ(OList_Write_Bolt_Group_Forces(4, Y4, Z4, nullptr, 0.0001, 0, 0, 0, 0, -1, 0, &ty, &tz, nullptr, nullptr, 1), 0);
}

// Pure shear loads the four bolts equally with 2500 N, so the tie must resolve to bolt 1.
TEST(BoltGroup, MaximumLineNamesTheFirstOfEqualBolts) {
    OList_End_Paragraph(nullptr);
    std::string s = written([](FILE *f) {
        OList_Write_Bolt_Group_Forces(4, Y4, Z4, nullptr, 0, 10000, 0, 0, 0, -1, 0, nullptr, nullptr, nullptr, f, 0);
        OList_End_Paragraph(f);
    });
    EXPECT_NE(s.find(" Maximale Beanspruchung  max T\xCE\\i\xCEr = T\xCE\\" "1\xCEr = 2.50 kN  bei 4 Schrauben\n"),
              std::string::npos)
        << s;
}

// A single bolt has no lever arm about its own centroid, so Ip' is 0. The shear of 1000 N is still
// returned, and the moment is handed back through un in Nmm, while the text gives it in kNm.
TEST(BoltGroup, SingleBoltCannotCarryTheMoment) {
    OList_End_Paragraph(nullptr);
    const double y[] = {0}, z[] = {0};
    double un = 0;
    double t = 0;
    std::string s = written([&](FILE *f) {
        t = OList_Write_Bolt_Group_Forces(1, y, z, nullptr, 1000, 0, 0, 0, 100, -1, 0, nullptr, nullptr, &un, f, 1);
        OList_End_Paragraph(f);
    });
    EXPECT_NEAR(t, 1000, 1e-9);
    EXPECT_NEAR(un, 1e5, 1e-6);  // Mx - M' with M' = (0 - 100) * 1000
    EXPECT_NE(s.find("Das Exzentrizit\x84tsmoment M' = 0.10 kNm kann nicht aufgenommen werden"), std::string::npos) << s;
    EXPECT_NE(s.find("Schwerpunktskoordinaten  y\xCE\\s\xCEr' = 0.0 mm"), std::string::npos);
    EXPECT_NE(s.find("M\xCE\\x\xCEr' = -0.10 kNm\n"), std::string::npos);
}

// Index 1 is printed as point 2. Its y force is zero, so the line equates the resultant with the z
// component alone.
TEST(BoltGroup, SelectedBoltLine) {
    OList_End_Paragraph(nullptr);
    std::string s = written([](FILE *f) {
        double ty, tz;
        OList_Write_Bolt_Group_Forces(4, Y4, Z4, nullptr, 0, 10000, 0, 0, 0, 1, 0, &ty, &tz, nullptr, f, 0);
        OList_End_Paragraph(f);
    });
    EXPECT_NE(s.find(" Punkt 2: \xCEty\xCE\\" "2\xCEr' = -50.0 mm \xCEtz\xCE\\" "2\xCEr' = 50.0 mm \xCEt"
                     "T\xCE\\" "2\xCEr = T\xCE\\z,2\xCEr = 2.50 kN\n"),
              std::string::npos)
        << s;
}

TEST(Epsilon, ValuesAndText) {
    OList_End_Paragraph(nullptr);
    double eps = 0;
    std::string s = written([&](FILE *f) {
        eps = OList_Write_Epsilon(355, 210000, f);
        OList_End_Paragraph(f);
    });
    // sqrt(235 / 355) = 0.813616...
    EXPECT_NEAR(eps, 0.81362, 5e-6);
    EXPECT_NE(s.find(" \xA5 = (235/355)\xCE/0.5\xCEr = 0.814\n"), std::string::npos) << s;
    std::string t = written([&](FILE *f) {
        EXPECT_DOUBLE_EQ(OList_Write_Epsilon(235, 0, f), 1.0);  // E = 0 counts as 210000
        OList_End_Paragraph(f);
    });
    EXPECT_NE(t.find(" \xA5 = (235/235)\xCE/0.5\xCEr = 1.000\n"), std::string::npos) << t;
    // Only a modulus other than 210000 adds the E ratio to the printed formula; the two texts
    // above leave it out.
    std::string u = written([&](FILE *f) {
        OList_Write_Epsilon(235, 200000, f);
        OList_End_Paragraph(f);
    });
    EXPECT_NE(u.find("(235/235\xCE/.\xCEr200000/210000)"), std::string::npos) << u;
    // A yield strength near zero gives 0 instead of the huge root of 235 / 0.0005.
    EXPECT_EQ(OList_Write_Epsilon(0.0005, 210000, nullptr), 0);
}

}  // namespace BRACKET_TEST_FILE_ID
