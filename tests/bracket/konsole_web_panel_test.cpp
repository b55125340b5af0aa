// The column web panel of a two-sided bracket: one shear force from both brackets' flange forces,
// each over its own lever arm (EN 1993-1-8, 5.3(3)), checked once against V_wp,Rd, with its
// utilisation in both sides' rows; no side checks the panel by itself.
#include "konsole_checks.h"

#include "anschluss_record.h"
#include "anschluss_results.h"
#include "bracket_loads.h"
#include "bracket_record.h"
#include "example_components.h"
#include "konsole_report.h"
#include "konsole_report_test_util.h"
#include "plat_headless.h"
#include "shipped_catalogue.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace {

using example_components::Built;
using example_components::Example;

// The value behind "Lk <n>: V_wp,Ed = |...| = " of the panel chapter, kN; -1 when it is missing.
double panel_shear(const std::string &list, int load_case) {
    const std::string head = "Lk " + std::to_string(load_case) + ": V\xCE\\wp,Ed\xCEr = |";
    const size_t at = list.find(head);
    if (at == std::string::npos) return -1;
    const size_t value = list.find("| = ", at + head.size());
    return value == std::string::npos ? -1 : std::strtod(list.c_str() + value + 4, nullptr);
}

// K002: right a welded HE 280 A bracket, z_r = h - t_f = 270 - 13 = 257.0 mm, M_d,r = 34.05 kNm at
// the face; left the same section on an end plate with 3 tension rows, z_l = z_eq = 168.1 mm (its
// stiffness chapter), M_d,l = 26.50 kNm; no column shear. V_wp,Rd = 430.90 kN (component 1).
TEST(KonsoleWebPanel, OneShearForceFromBothSidesFlangeForces) {
    test_support::Shipped_Catalogue catalogue;
    plat::headless::begin_test(0);  // the components' boxes, answered ok
    struct Case {
        const char *what;
        double right_sign;
        double left_factor;
        double v_ed;  // kN, by hand
    } cases[] = {
        // both brackets hang down: their top flanges pull on the panel from both sides
        // 34.05/0.257 - 26.50/0.1681 = 132.49 - 157.64 = -25.15 kN
        {"as shipped", 1.0, 1.0, 25.15},
        // the right bracket loaded upwards (its side is verified on the mirrored model, with the
        // moment turned): the flange forces add up,
        // -34.05/0.257 - 26.50/0.1681 = -290.13 kN; U = 290.13/430.90 = 0.673
        {"right reversed", -1.0, 1.0, 290.13},
        // the left bracket without load: the right one's flange force alone, 34.05/0.257 = 132.49 kN
        {"left unloaded", 1.0, 0.0, 132.49},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Built b(Example::K002);
        for (int j : {KLC_F, KLC_H, KLC_N, KLC_M, KLC_V}) {
            b.r->uls_cases[0].v[j] *= c.right_sign;
            b.r->uls_cases[0].v[KLC_SIDE + j] *= c.left_factor;
        }
        b.r->print.result_detail = 1;
        const std::string list = konsole_list_test::capture([&](FILE *f) { Konsole_Calculate_And_Report(b.r, f); });
        EXPECT_NEAR(panel_shear(list, 1), c.v_ed, 0.1);
        // both lever arms are in the list with how they are found (an unloaded side needs none)
        EXPECT_NE(list.find("= 270.0 - 13.0/2 - 13.0/2 = 257.0 mm"), std::string::npos);
        if (c.left_factor != 0) {
            EXPECT_NE(list.find("Zug-Schraubenreihen, \x84quivalenter Hebelarm"), std::string::npos);
            EXPECT_NE(list.find("= 168.1 mm"), std::string::npos);
        }
        // no side checks the panel with its own lever arm and the other side's moment
        EXPECT_EQ(list.find("V\xCE\\c,w,Ed\xCEr/V\xCE\\wp,Rd"), std::string::npos);
        // the panel's utilisation is in the shear value and the maximum of both sides
        const double u = c.v_ed / 430.90;
        ASSERT_EQ(b.r->result_count, 1);
        for (int side = 0; side < (c.left_factor != 0 ? 2 : 1); ++side) {
            const Konsole_Side_Result &row = b.r->result_rows[0].side[side];
            EXPECT_GE(row.u_j_shear, u - 0.002) << side;
            EXPECT_GE(row.u_j, u - 0.002) << side;
            EXPECT_GE(b.r->conn_max[side], u - 0.002) << side;
        }
        if (c.right_sign < 0) {
            EXPECT_NEAR(b.r->result_rows[0].side[0].u_j_shear, u, 0.002);  // the panel governs the right side's shear
        }
    }
    plat::headless::end_test();
}

// What the sides kept of the column web panel belongs to the record they were checked for. Another
// record set up in its place (as the program's one record is for every file it reads) holds none
// of it: before a check it has no panel to report, and its side's check takes the other side's
// share from its own loads (here the left bracket unloaded: the right one's flange force alone,
// 34.05/0.257 = 132.49 kN), not the one the record before it kept (25.15 kN).
TEST(KonsoleWebPanel, ARecordSetUpInThePlaceOfAnotherTakesNoneOfItsShares) {
    test_support::Shipped_Catalogue catalogue;
    plat::headless::begin_test(0);  // the components' boxes, answered ok
    Built b(Example::K002);
    b.r->print.result_detail = 1;
    Konsole_Calculate_And_Report(b.r, nullptr);
    ASSERT_TRUE(Konsole_Web_Panel_Checked(b.r));

    Konsole_Free_Record(b.r);
    example_components::build(Example::K002, b.r);
    b.r->print.result_detail = 1;
    for (int j : {KLC_F, KLC_H, KLC_N, KLC_M, KLC_V}) b.r->uls_cases[0].v[KLC_SIDE + j] = 0;
    b.r->result_count = b.r->uls_count;
    b.r->result_rows =
        static_cast<Konsole_Result_Row *>(std::calloc(size_t(b.r->uls_count), sizeof(Konsole_Result_Row)));
    EXPECT_FALSE(Konsole_Web_Panel_Checked(b.r)) << "no side of this record was checked yet";
    Konsole_Check_Connection(b.r, 0, nullptr);
    const std::string list = konsole_list_test::capture([&](FILE *f) { Konsole_Report_Web_Panel(b.r, f); });
    EXPECT_NEAR(panel_shear(list, 1), 132.49, 0.1);
    plat::headless::end_test();
}

// The mark that a connection record is one side of a two-sided bracket is what leaves the panel
// out of the side's own checks, whoever verifies the record: run again after the bracket's
// calculation, outside its driver, the side still checks no V_c,w,Ed against V_wp,Rd.
TEST(KonsoleWebPanel, TheSideOfATwoSidedBracketLeavesThePanelOutOfEveryRun) {
    test_support::Shipped_Catalogue catalogue;
    plat::headless::begin_test(0);  // the components' boxes, answered ok
    Built b(Example::K002);
    b.r->print.result_detail = 1;
    Konsole_Calculate_And_Report(b.r, nullptr);
    Anschluss_Record *c = Konsole_Connection_Record();
    const int side = c->geometry.sides;
    ASSERT_TRUE(side == 0 || side == 1);
    const std::string list =
        konsole_list_test::capture([&](FILE *f) { Konsole_Get_Check_Entries()->connection(c, f, side); });
    ASSERT_NE(c->results, nullptr);
    EXPECT_GT(c->results[0].side[side].v_wp_rd, 0.01) << "the panel has a resistance to check against";
    EXPECT_DOUBLE_EQ(c->results[0].side[side].u_wp, 0.0);
    EXPECT_EQ(list.find("V\xCE\\c,w,Ed\xCEr/V\xCE\\wp,Rd"), std::string::npos);
    plat::headless::end_test();
}

}  // namespace

}  // namespace BRACKET_TEST_FILE_ID
