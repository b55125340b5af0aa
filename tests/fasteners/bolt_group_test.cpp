// Fastener groups: plastic or elastic distribution of the shear resistance, the tension sum, the
// slip-resistant group and the indent the group heading leaves behind.
#include "bolt_connection.h"

#include <gtest/gtest.h>
#include <string>

#include "olist_listing.h"
#include "plat_cp850.h"

namespace BRACKET_TEST_FILE_ID {

namespace {
using test_support::Listing;

// One group of two fasteners for the shear test. Forces are in N while the list prints kN, so
// 80000 appears as 80.00. F_v and F_b hold the shear and bearing resistance per fastener, and
// plastic is the caller's permission for plastic distribution, which the second case shows is not
// enough by itself.
struct GroupCase {
    const char *name;
    double F_v[2], F_b[2];
    int plastic;
    const char *line;  // the distribution line in the list
};

// Plastic distribution sums the smaller of F_b and F_v per fastener; elastic takes the smallest
// value of the whole group times the number of fasteners. The third case tells the two sums apart:
// elastic gives 2·60 = 120 kN, where the plastic sum would be 80 + 60 = 140 kN. In the first two
// cases both rules give the same total, so only the distribution line shows which one was used.
TEST(FastenerGroup, ShearResistanceByPlasticOrElasticDistribution) {
    const GroupCase cases[] = {
        {"bearing below shear: plastic", {90000, 90000}, {80000, 80000}, 1,
         "plastische Umverteilung:  ▓F╬\\v,Rd╬r = ▓min(F╬\\b,Rd,i╬r,F╬\\v,Rd,i╬r) = 160.00 kN"},
        {"bearing above shear: elastic", {70000, 70000}, {80000, 100000}, 1,
         "elastische Verteilung:  ▓F╬\\v,Rd╬r = min(F╬\\b,Rd,i╬r,F╬\\v,Rd,i╬r)"},
        {"plastic not allowed by the caller", {90000, 90000}, {80000, 60000}, 0,
         "elastische Verteilung:  ▓F╬\\v,Rd╬r = min(F╬\\b,Rd,i╬r,F╬\\v,Rd,i╬r)"},
    };
    // Parallel to cases by index: 80 + 80, 2·70 and 2·60 kN. A new case needs its sum at the same
    // position.
    const char *sums[] = {" = 160.00 kN", " = 140.00 kN", " = 120.00 kN"};
    for (size_t i = 0; i < std::size(cases); ++i) {
        const GroupCase &c = cases[i];
        Listing l;
        BoltChk_Group_Resistance(2, 0, c.F_v, c.F_b, nullptr, c.plastic, 0, l.f, 2);
        const std::string t = l.text();
        EXPECT_NE(t.find(plat::utf8_to_cp850(c.line)), std::string::npos) << c.name << "\n" << t;
        std::string total = "Tragfähigkeit:  ▓F╬\\v,Rd╬r"_cp;
        total += sums[i];
        EXPECT_NE(t.find(total), std::string::npos) << c.name << t;
        EXPECT_NE(t.find("Verbindungsmittelgruppe mit 2 Verbindungsmitteln"_cp), std::string::npos);
    }
}

// With plastic shear distribution the tension resistances are added: 100 + 120 + 110 = 330 kN.
TEST(FastenerGroup, TensionFollowsTheShearDistribution) {
    const double F_v[3] = {90000, 90000, 90000}, F_b[3] = {80000, 80000, 80000};
    const double F_t[3] = {100000, 120000, 110000};
    {
        Listing l;
        BoltChk_Group_Resistance(3, 0, F_v, F_b, F_t, 1, 0, l.f, 1);
        EXPECT_NE(l.text().find("▓F╬\\t,Rd╬r = ▓F╬\\t,Rd,i╬r = 330.00 kN"_cp), std::string::npos);
    }
    {
        // A single bearing value above its shear value, 95 against 90 kN, turns the whole group
        // elastic, so tension becomes 3·100 = 300 kN.
        const double F_b_high[3] = {95000, 80000, 80000};
        Listing l;
        BoltChk_Group_Resistance(3, 0, F_v, F_b_high, F_t, 1, 0, l.f, 1);
        const std::string t = l.text();
        EXPECT_NE(t.find("elastische Verteilung:  ▓F╬\\t,Rd╬r = min(F╬\\t,Rd,i╬r)"_cp), std::string::npos) << t;
        EXPECT_NE(t.find("n╬\\s╬r = 300.00 kN"_cp), std::string::npos) << t;
    }
    {
        // tension without both shear arrays: nothing at all
        Listing l;
        BoltChk_Group_Resistance(3, 0, F_v, nullptr, F_t, 1, 0, l.f, 2);
        EXPECT_EQ(l.text().find("Verbindungsmittel"), std::string::npos);
    }
}

TEST(FastenerGroup, SlipGroupLabelsTheSlipSumAndRestoresTheIndent) {
    const double F_s[2] = {45000, 55000};
    // Read instead of assumed zero, because the indent is shared state that outlives a Listing and
    // a level 2 call of BoltChk_Group_Resistance leaves it raised.
    const double before = OList_Get_Left_Indent();
    Listing l;
    BoltChk_Group_Slip_Resistance(2, F_s, l.f, 2);
    EXPECT_DOUBLE_EQ(OList_Get_Left_Indent(), before);
    const std::string t = l.text();
    EXPECT_NE(t.find("gleitfest:  ▓F╬\\s,Rd╬r = ▓F╬\\s,Rd,i╬r = 100.00 kN"_cp), std::string::npos) << t;
    EXPECT_EQ(t.find("F╬\\t,Rd"_cp), std::string::npos);
    EXPECT_NE(t.find("Verbindungsmittelgruppe mit 2 Verbindungsmitteln (gleitfest)"_cp), std::string::npos);
}

// A group needs at least two fasteners, and the slip variant also needs its array; otherwise not
// even the heading is written.
TEST(FastenerGroup, SingleFastenerWritesNothing) {
    const double one[1] = {90000};
    Listing l;
    BoltChk_Group_Resistance(1, 0, one, one, one, 1, 0, l.f, 2);
    BoltChk_Group_Slip_Resistance(1, one, l.f, 2);
    BoltChk_Group_Slip_Resistance(2, nullptr, l.f, 2);
    EXPECT_EQ(l.text().find("Verbindungsmittel"), std::string::npos);
}

TEST(FastenerGroup, HeadingAtEachLevel) {
    const double F_v[2] = {90000, 90000}, F_b[2] = {80000, 80000};
    const double before = OList_Get_Left_Indent();
    for (int level : {-1, 0, 1, 2}) {
        Listing l;
        BoltChk_Group_Resistance(2, 0, F_v, F_b, nullptr, 1, 0, l.f, level);
        // the level-2 heading raises the indent twice and the group lowers it once
        EXPECT_NEAR(OList_Get_Left_Indent(), before + (level >= 2 ? 0.3 : 0), 1e-9) << level;
        const std::string t = l.text();
        // The heading with colon and blank belongs to level 0 alone; the distribution line starts
        // at level 1, and level -1 shows neither.
        EXPECT_EQ(t.find("Verbindungsmittelgruppe mit 2 Verbindungsmitteln: ") != std::string::npos, level == 0) << t;
        EXPECT_EQ(t.find("plastische Umverteilung") != std::string::npos, level >= 1) << level;
        // Without this reset the 0.3 left by level 2 would carry over into whatever is listed
        // next.
        OList_Set_Left_Indent(before);
    }
    OList_Set_Left_Indent(before);
}

}  // namespace

}  // namespace BRACKET_TEST_FILE_ID
