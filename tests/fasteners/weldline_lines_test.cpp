// The lines of the weld check on the line cross-section: effective lengths with end craters and the
// minimum-length rule, the throat rules, the places of the lines on an I section and the torsion
// modulus of a closed weld contour. The weld rules are the real ones of the weld checks.
#include <gtest/gtest.h>

#include "olist_listing.h"
#include "rec_version.h"
#include "records_test_util.h"
#include "weldline_test_util.h"

#include <string>

namespace BRACKET_TEST_FILE_ID {

using weldline_test::built;
using weldline_test::record;
using weldline_test::section;

namespace {

Profile_Record i_section() { return section(4, 300, 8, 150, 12, 150, 12); }

TEST(WeldLineLines, EndCratersComeOffOutsideTheAllRoundLayout) {
    WeldLine_Record r = record(section(1, 150, 10));
    r.a_w[1] = 5.0;
    r.l_w[1] = 150.0;
    r.weld_no[1] = 2;
    r.not_full_length = 1;
    weldline::Work w = built(r);
    ASSERT_TRUE(w.line[1].present);
    EXPECT_DOUBLE_EQ(w.line[1].l, 140.0);
    EXPECT_DOUBLE_EQ(w.line[1].A, 700.0);

    // All round: every face with the throat of the first slot, full edges, no deduction.
    r.all_round = 1;
    r.a_w[0] = 5.0;
    w = built(r);
    EXPECT_DOUBLE_EQ(w.line[1].l, 150.0);
    EXPECT_DOUBLE_EQ(w.line[0].l, 10.0);
    EXPECT_TRUE(w.line[2].present && w.line[3].present);
    EXPECT_DOUBLE_EQ(w.A, 5.0 * (150 + 150 + 10 + 10));
}

TEST(WeldLineLines, TooShortWeldLeavesTheLineSection) {
    WeldLine_Record r = record(section(1, 100, 10));
    r.a_w[1] = 7.0;
    r.l_w[1] = 40.0;
    r.weld_no[1] = 2;
    r.a_w[2] = 7.0;
    r.weld_no[2] = 3;
    std::string out = records_test::capture([&](FILE *l) { built(r, l, 1, 1); });
    weldline::Work w = built(r);
    EXPECT_FALSE(w.line[1].present);     // 40 < 6 a = 42
    EXPECT_TRUE(w.line[2].present);      // full edge of 100 mm
    EXPECT_DOUBLE_EQ(w.A, 700.0);
    EXPECT_NE(out.find(records_test::cp("statisch nicht wirksam")), std::string::npos);
    EXPECT_NE(out.find(records_test::cp("Naht 2: ")), std::string::npos);
    EXPECT_NE(out.find(records_test::cp("╬HKonstruktive Grenzwerte der Schweißnähte:")), std::string::npos);

    r.skip_min_length = 1;
    w = built(r);
    ASSERT_TRUE(w.line[1].present);
    EXPECT_DOUBLE_EQ(w.line[1].l, 40.0);
}

TEST(WeldLineLines, FailedThroatRuleFlagsTheCheckAndDropsTheLine) {
    WeldLine_Record r = record(section(1, 100, 10));
    r.plate.t = 3.0;  // thinner than the 4 mm the rules ask for
    r.a_w[1] = 4.0;
    r.weld_no[1] = 2;
    weldline::Work w = built(r);
    EXPECT_EQ(w.rule_failed, 1);
    EXPECT_FALSE(w.line[1].present);
    r.skip_throat_rules = 1;
    w = built(r);
    EXPECT_EQ(w.rule_failed, 0);
    EXPECT_TRUE(w.line[1].present);
}

TEST(WeldLineLines, LinesOfAnILieOnTheirFaces) {
    const Profile_Record p = i_section();
    ASSERT_DOUBLE_EQ(p.y_s, -75.0);
    ASSERT_DOUBLE_EQ(p.z_s, 150.0);
    WeldLine_Record r = record(p);
    r.skip_throat_rules = 1;
    double l[WELDLINE_SLOTS];
    WeldLine_Default_Welds(&p, l, r.weld_no);
    for (int s = 0; s < 8; ++s) r.a_w[s] = 4.0;
    const weldline::Work w = built(r);
    struct Case {
        int slot;
        double y1, Z1, y2, Z2;
    };
    const Case cases[] = {
        {0, -75, 0, 75, 0},    {1, 4, 12, 75, 12},     {5, -4, 12, -75, 12},   {2, 4, 12, 4, 288},
        {6, -4, 12, -4, 288},  {4, 4, 288, 75, 288},   {7, -4, 288, -75, 288}, {3, -75, 300, 75, 300},
    };
    for (const Case &c : cases) {
        const weldline::Line &ln = w.line[c.slot];
        ASSERT_TRUE(ln.present) << c.slot;
        EXPECT_NEAR(ln.p[0].y, c.y1, 1e-9) << c.slot;
        EXPECT_NEAR(ln.p[0].Z, c.Z1, 1e-9) << c.slot;
        EXPECT_NEAR(ln.p[1].y, c.y2, 1e-9) << c.slot;
        EXPECT_NEAR(ln.p[1].Z, c.Z2, 1e-9) << c.slot;
    }
    EXPECT_FALSE(w.line[8].present);  // end faces only all round
    EXPECT_NEAR(w.line[0].zc, -150.0, 1e-9);
    EXPECT_NEAR(w.A_wz, 2 * 4.0 * 276.0, 1e-9);
    EXPECT_NEAR(w.A_wy, 4.0 * (150 + 71 + 71) * 2, 1e-9);
    EXPECT_NEAR(w.S_z, 0.0, 1e-6);
}

TEST(WeldLineLines, TorsionModulusNeedsTheClosedContour) {
    const Profile_Record p = i_section();
    WeldLine_Record r = record(p);
    r.skip_throat_rules = 1;
    double l[WELDLINE_SLOTS];
    WeldLine_Default_Welds(&p, l, r.weld_no);
    for (int s = 0; s < 8; ++s) r.a_w[s] = 5.0;
    r.a_w[6] = 4.0;
    weldline::Work w = built(r);
    EXPECT_EQ(w.principal, 8);
    EXPECT_DOUBLE_EQ(w.W_t, 2 * p.A * 4.0);
    r.a_w[5] = 0.0;  // one inner flange weld missing
    w = built(r);
    EXPECT_EQ(w.W_t, 0.0);
}

// The messages of the weld rules stand beside their weld's label, raised by the label's width,
// and the next label and what follows the lines are back at the list's default indent (the label
// ends the open paragraph), also when a rule drops its weld.
TEST(WeldLineLines, RuleMessagesStandBesideTheirLabel) {
    WeldLine_Record r = record(section(1, 100, 10));
    r.a_w[1] = 7.0;
    r.l_w[1] = 40.0;  // shorter than 6 a: the minimum-length rule drops it
    r.weld_no[1] = 2;
    r.a_w[2] = 7.0;
    r.weld_no[2] = 3;
    const std::string out = records_test::capture([&](FILE *l) {
        built(r, l, 1, 1);
        EXPECT_EQ(OList_Get_Left_Indent(), 0.0);
        OList_Printf(l, "%sdanach\n", Rec_Line_Prefix);
    });
    EXPECT_EQ(test_support::list_excerpt(out, "Konstruktive", "danach"),
        " ╬HKonstruktive Grenzwerte der Schweißnähte:\n"
        "#END_OF_TEXT\n0x0\n-1\n#STOREYPOS\n1\n\n#SHOWPARA\n0x0\n4\n-1\n"
        " Naht 2: \n"
        "#END_OF_TEXT\n0x0\n-1\n#RESTOREYPOS\n1\n\n#SHOWPARA\n0x20\n4\n2 1.3 2 0\n-1\n"
        " Naht 2: Blechdicke t╬\\1╬r = 20.0 mm > 4.0 mm  ╬{C 1 165 75 165}ok╬{C 768}\n"
        " Naht 2: Blechdicke t╬\\2╬r = 10.0 mm > 4.0 mm  ╬{C 1 165 75 165}ok╬{C 768}\n"
        " Naht 2: Nahtdicke a = 7.0 mm > a╬\\min╬r = 3 mm  ╬{C 1 165 75 165}ok╬{C 768}\n"
        " Naht 2: wirksame Nahtlänge l╬\\eff╬r = 40.0 mm > 30 mm  ╬{C 1 165 75 165}ok╬{C 768}\n"
        " Naht 2: wirksame Nahtlänge l╬\\eff╬r = 40.0 mm < 6╬/.╬ra = 42.0 mm  ê  statisch nicht wirksam ╬{C 1 165 75 165}╬H!!╬{C 768}\n"
        "#END_OF_TEXT\n0x0\n-1\n#STOREYPOS\n1\n\n#SHOWPARA\n0x0\n4\n-1\n"
        " Naht 3: \n"
        "#END_OF_TEXT\n0x0\n-1\n#RESTOREYPOS\n1\n\n#SHOWPARA\n0x20\n4\n2 1.3 2 0\n-1\n"
        " Naht 3: Blechdicke t╬\\1╬r = 20.0 mm > 4.0 mm  ╬{C 1 165 75 165}ok╬{C 768}\n"
        " Naht 3: Blechdicke t╬\\2╬r = 10.0 mm > 4.0 mm  ╬{C 1 165 75 165}ok╬{C 768}\n"
        " Naht 3: Nahtdicke a = 7.0 mm > a╬\\min╬r = 3 mm  ╬{C 1 165 75 165}ok╬{C 768}\n"
        " Naht 3: wirksame Nahtlänge l╬\\eff╬r = 100.0 mm > 30 mm  ╬{C 1 165 75 165}ok╬{C 768}\n"
        " Naht 3: wirksame Nahtlänge l╬\\eff╬r = 100.0 mm > 6╬/.╬ra = 42.0 mm  ╬{C 1 165 75 165}ok╬{C 768}\n"
        "#END_OF_TEXT\n0x4\n0x0\n4\n-1\n"
        " danach\n"_cp);
}

}  // namespace

}  // namespace BRACKET_TEST_FILE_ID
