// The weld line record's initial state, the standard weld layouts of the section types and the
// bound of entered lengths to the section outline.
#include <gtest/gtest.h>

#include "weldline_test_util.h"

#include <cstring>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

using weldline_test::section;

namespace {

Profile_Record i_section() { return section(4, 300, 8, 150, 12, 150, 12); }

TEST(WeldLineRecord, InitClearsEverythingButTheAngle) {
    WeldLine_Record r;
    std::memset(static_cast<void *>(&r), 0x5A, sizeof r);
    EXPECT_EQ(WeldLine_Init(&r), 0);
    EXPECT_EQ(r.theta, 90.0);
    Profile_Record cleared;
    Profile_Clear(&cleared);
    EXPECT_TRUE(Profile_Equal(&r.section, &cleared));
    Plate_Record plate;
    Plate_Clear(&plate);
    EXPECT_TRUE(Plate_Equals(&r.plate, &plate));
    for (int s = 0; s < WELDLINE_SLOTS; ++s) {
        EXPECT_EQ(r.a_w[s], 0.0);
        EXPECT_EQ(r.weld_no[s], 0);
        EXPECT_EQ(r.U_line[s], 0.0);
    }
    EXPECT_EQ(r.U_max, 0.0);
    EXPECT_EQ(r.check_switch, 0);
    EXPECT_EQ(r.N, 0.0);
    EXPECT_EQ(WeldLine_Init(nullptr), 0);
}

TEST(WeldLineRecord, DefaultWeldsOfAnINumberTheTwelveSlots) {
    const Profile_Record p = i_section();
    double l[WELDLINE_SLOTS];
    int no[WELDLINE_SLOTS];
    EXPECT_EQ(WeldLine_Default_Welds(&p, l, no), 12);
    const std::vector<int> numbers(no, no + 12);
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 4, 8, 6, 3, 5, 7, 9, 11, 10, 12}));
    // Full edges: flange faces, clear flange parts from the web, web depth, flange ends.
    EXPECT_DOUBLE_EQ(l[0], 150.0);
    EXPECT_DOUBLE_EQ(l[1], p.cf_top);
    EXPECT_DOUBLE_EQ(l[2], p.d_w);
    EXPECT_DOUBLE_EQ(l[3], 150.0);
    EXPECT_DOUBLE_EQ(l[8], 12.0);
    // The half slots of split outer faces are not part of the layout.
    EXPECT_EQ(l[12], 0.0);
    EXPECT_EQ(no[13], 0);
}

TEST(WeldLineRecord, DefaultWeldsCountSlotPositionsPerType) {
    struct Case {
        Profile_Record p;
        int used;
    };
    const Case cases[] = {
        {section(1, 100, 10), 4},                  // flat bar
        {section(2, 60, 0), 1},                    // round bar
        {section(3, 100, 10, 80, 10), 10},         // angle
        {section(6, 200, 8, 80, 10), 10},          // channel
        {section(8, 200, 8, 100, 8), 4},           // rectangular hollow
        {section(11, 150, 10, 150, 12), 11},       // T
        {section(14, 200, 8, 120, 10), 10},        // Z
    };
    for (const Case &c : cases) {
        double l[WELDLINE_SLOTS];
        EXPECT_EQ(WeldLine_Default_Welds(&c.p, l, nullptr), c.used) << "type " << c.p.type;
    }
    Profile_Record none;
    Profile_Clear(&none);
    double l[WELDLINE_SLOTS];
    l[0] = 7;
    EXPECT_EQ(WeldLine_Default_Welds(&none, l, nullptr), -1);
    EXPECT_EQ(l[0], 0.0);  // cleared all the same
    none.type = PROFILE_BOX;
    EXPECT_EQ(WeldLine_Default_Welds(&none, l, nullptr), -1);
    EXPECT_EQ(WeldLine_Default_Welds(&none, nullptr, nullptr), 0);
}

TEST(WeldLineRecord, ClipLengthsCutsToTheEdgeOnly) {
    const Profile_Record p = i_section();
    double l[WELDLINE_SLOTS] = {};
    l[2] = 1000.0;   // web weld
    l[0] = 100.0;    // shorter than the flange: kept
    l[15] = 999.0;   // outside the table: kept
    WeldLine_Clip_Lengths(&p, l);
    EXPECT_DOUBLE_EQ(l[2], p.d_w);
    EXPECT_DOUBLE_EQ(l[0], 100.0);
    EXPECT_DOUBLE_EQ(l[15], 999.0);

    const Profile_Record tube = section(9, 100, 5);
    double t[WELDLINE_SLOTS] = {};
    t[0] = 5000.0;
    WeldLine_Clip_Lengths(&tube, t);
    EXPECT_DOUBLE_EQ(t[0], 5000.0);
    WeldLine_Clip_Lengths(&p, nullptr);
}

}  // namespace

}  // namespace BRACKET_TEST_FILE_ID
