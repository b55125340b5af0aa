// The joint-level resistance of the basic components: the row walk of the end plate with the bolt
// limit and a group cap, the bolts in tension, sides without shear rows, components that were not
// computed or have no case, and the formula lines.
#include "nchw_verify_side.h"

#include "verify_side_fixture.h"

#include <gtest/gtest.h>

namespace BRACKET_TEST_FILE_ID {

using namespace verify_test;

namespace {

// Three rows of two M22 8.8 bolts: ΣF_t,Rd of a row 349.06 kN; end plate 150, 120, 100 kN.
struct Three_Rows : Side {
    Three_Rows() {
        computed(5);
        s->side_model.rows = 3;
        s->tension_bolt_rows = 3;
        const double h[3] = {262.5, 162.5, 82.5}, F[3] = {150, 120, 100};
        for (int i = 0; i < 3; ++i) {
            s->row_lever[i] = h[i];
            s->components.gk5_row[i] = F[i] * kN;
            s->row_tension_bolts[i] = 2;
        }
        s->components.gk10_f_t_rd = 349.06 * kN;
    }
    double F(int k, int kind = 0, FILE *list = nullptr, int detail = 0) {
        return Nchw_Group_Resistances(k, kind, g(), 0, s, list, detail);
    }
};

}  // namespace

TEST(NchwGroupResistances, EndPlateRowsAtTheLeverArm) {
    struct Case {
        const char *what;
        int first, last;  // 0-based rows of the end-plate group, -1: no group
        double group, row_3, F;
    } cases[] = {
        {"no group", -1, -1, 0, 100, 67125.0 / 245},
        {"rows 2 and 3 at 180 kN: row 3 cut to 60", 1, 2, 180, 100, 63825.0 / 245},
        {"a group that takes nothing from row 3", 1, 2, 400, 100, 67125.0 / 245},
        {"the group's rest below 0 gives 0", 0, 2, 100, 100, 100.0 * 262.5 / 245},
        {"a single flagged row starts no walk", 2, 2, 50, 100, 67125.0 / 245},
    };
    for (const Case &t : cases) {
        Three_Rows r;
        if (t.first >= 0) {
            r.s->components.gk5_group[0] = t.group * kN;
            r.s->components.gk5_group_rows[0][0] = t.first;
            r.s->components.gk5_group_rows[0][1] = t.last;
        }
        EXPECT_NEAR(r.F(5) / kN, t.F, 1e-9) << t.what;
    }
    Three_Rows r;
    r.s->components.gk5_group[0] = 180 * kN;
    r.s->components.gk5_group_rows[0][0] = 1;
    r.s->components.gk5_group_rows[0][1] = 2;
    EXPECT_NEAR(r.F(5) / kN, 260.51, 0.005);
}

TEST(NchwGroupResistances, EachRowIsLimitedByItsBolts) {
    Three_Rows two;
    two.s->components.gk5_row[0] = 400 * kN;
    EXPECT_NEAR(two.F(5) / kN, (0.95 * 349.06 * 262.5 + 120 * 162.5 + 100 * 82.5) / 245, 1e-9);
    Three_Rows four;
    four.S->bolts_per_row = 4;
    four.s->components.gk5_row[0] = 400 * kN;
    EXPECT_NEAR(four.F(5) / kN, (349.06 * 262.5 + 120 * 162.5 + 100 * 82.5) / 245, 1e-9);
    // Without a bolt resistance there is no bolt limit.
    Three_Rows none;
    none.s->components.gk10_f_t_rd = 0;
    none.s->components.gk5_row[0] = 400 * kN;
    EXPECT_NEAR(none.F(5) / kN, (400 * 262.5 + 120 * 162.5 + 100 * 82.5) / 245, 1e-9);
}

TEST(NchwGroupResistances, BoltsInTensionAndRowsWithoutBeamWeb) {
    Three_Rows r;
    r.computed(10);
    EXPECT_NEAR(r.F(10) / kN, 3 * 0.95 * 174.53 * 2, 1e-9);
    EXPECT_NEAR(r.F(10) / kN, 994.82, 0.005);
    // Beam web in tension: the row above the flange has no web value but a tension resistance,
    // so it counts with the bolt limit.
    r.computed(8);
    r.s->components.gk8_row[1] = 120 * kN;
    r.s->components.gk8_row[2] = 100 * kN;
    r.s->f_tr_rd[0] = 150 * kN;
    EXPECT_NEAR(r.F(8) / kN, (0.95 * 349.06 * 262.5 + 120 * 162.5 + 100 * 82.5) / 245, 1e-9);
}

TEST(NchwGroupResistances, ValuesThatAreNotThere) {
    Three_Rows r;
    EXPECT_EQ(r.F(3), 0.0);  // not computed
    r.computed(2);
    r.s->components.gk2_f_c_wc_rd[0] = 500 * kN;
    r.s->components.gk2_f_c_wc_rd[1] = 400 * kN;
    EXPECT_EQ(r.F(2, 0), 500 * kN);
    EXPECT_EQ(r.F(2, 1), 400 * kN);
    EXPECT_EQ(r.F(2, 2), 0.0);
    for (int k : {41, 51, 0, 13, -1}) EXPECT_EQ(r.F(k), 0.0) << k;
    // A side without shear rows: bearing and shear give 0 and divide by nothing.
    r.computed(11);
    r.computed(12);
    r.s->components.gk11_f_v_rd = 232.7 * kN;
    r.s->components.gk12_row[2] = 300 * kN;
    r.s->shear_rows = 0;
    EXPECT_EQ(r.F(12, 0), 0.0);
    EXPECT_EQ(r.F(11, 0), 0.0);
    r.s->shear_rows = 1;
    r.s->row_shear_bolts[2] = 2;
    EXPECT_DOUBLE_EQ(r.F(12, 0), 300 * kN);
    EXPECT_DOUBLE_EQ(r.F(11, 0), 232.7 * kN);
    // Without a lever arm the row sum has nothing to act on.
    g_z = 0;
    EXPECT_EQ(r.F(5), 0.0);
}

TEST(NchwGroupResistances, FormulaLines) {
    Three_Rows r;
    r.s->components.gk5_group[0] = 180 * kN;
    r.s->components.gk5_group_rows[0][0] = 1;
    r.s->components.gk5_group_rows[0][1] = 2;
    {
        test_support::Listing l;
        r.F(5, 0, l.f);
        EXPECT_EQ(utf8(l.lines()), "F╬\\Rd╬r = min(▓F╬\\t,ep,Rd,i╬r, F╬\\t,ep,Rd╬r) = 260.5 kN\n");
    }
    {
        test_support::Listing l;
        r.F(5, 0, l.f, 1);
        const std::string text = utf8(l.lines());
        EXPECT_NE(text.find("Gruppentragfähigkeit nach EC 3-1-8, 6.2.7.2(8):"), std::string::npos) << text;
        EXPECT_NE(text.find("F╬\\Rd,3╬r = min(100.00,331.61) = 100.00 kN  ê  Gruppe  (▓F╬\\Rd,i╬r = 180.0 kN): "
                            "F╬\\Rd,3╬r = 60.00 kN, h╬\\i╬r = 82.5 mm"),
                  std::string::npos)
            << text;
        EXPECT_NE(text.find("Gesamt: ▓(F╬\\Rd,i╬r╬/.╬rh╬\\i╬r)/z = 63825.00/245.0 = 260.51 kN"), std::string::npos) << text;
    }
    {
        // Nothing is written for a value that is not there.
        test_support::Listing l;
        r.F(7, 0, l.f);
        EXPECT_EQ(l.lines(), "");
    }
}

}  // namespace BRACKET_TEST_FILE_ID
