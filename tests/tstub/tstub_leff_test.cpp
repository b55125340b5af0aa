// Effective lengths of the T-stub: the factor alpha, the distances m and e_min, the row patterns
// of column flanges and end plates by case, the sums of single rows and groups, and the
// four-bolt row lengths.
#include "tstub.h"

#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>

#include "plat_cp850.h"
#include "rec_version.h"
#include "olist_listing.h"
#include "tstub_fixtures.h"
#include "num_constants.h"

namespace BRACKET_TEST_FILE_ID {

namespace {
using tstub_test::Listing;

TEST(TStubAlpha, ClosedFormAndBisection) {
    struct {
        double m, e, m2, alpha;
        const char *printed;
    } cases[] = {
        {30, 40, 30, 6.28046875, "6.28"},
        {30, 40, 0, 8, "8.00"},
        {50, 10, 100, 4.45, "4.45"},
    };
    for (const auto &c : cases) {
        Listing l;
        EXPECT_DOUBLE_EQ(TStub_Alpha_Factor(l.f, 1, c.m, c.e, c.m2), c.alpha) << c.m << " " << c.e << " " << c.m2;
        EXPECT_NE(l.text().find(std::string("║ = "_cp) + c.printed + " (berechnet)"), std::string::npos) << l.text();
    }
    // the chart's two ratios and their inputs stand under the factor at both levels of text
    for (int level : {1, 2}) {
        Listing l;
        TStub_Alpha_Factor(l.f, level, 30, 40, 35);
        EXPECT_NE(l.text().find("┼╬\\1╬r = m / (m+e) = 0.429,  ┼╬\\2╬r = m╬\\2╬r / (m+e) = 0.500"_cp),
                  std::string::npos)
            << level << l.text();
        EXPECT_NE(l.text().find("mit  m = 30.0 mm,  e = 40.0 mm,  m╬\\2╬r = 35.0 mm\n"_cp), std::string::npos)
            << level << l.text();
    }
    Listing l;
    EXPECT_EQ(TStub_Alpha_Factor(l.f, 2, 0, 40, 30), -1);
    EXPECT_EQ(TStub_Alpha_Factor(l.f, 2, 30, 0, 30), -1);
    EXPECT_EQ(l.text().find("Beiwert"), std::string::npos);
}

TEST(TStubDistances, LeverArmAndEdgeDistance) {
    EXPECT_NEAR(TStub_Distance_M(0, 300, 11, 19.2, 60, 0, 0, nullptr, 0), 65.3, 1e-9);
    // a given m is kept; the extension takes m_1
    EXPECT_EQ(TStub_Distance_M(1, 300, 11, 19.2, 60, 0, 42, nullptr, 0), 42);
    EXPECT_EQ(TStub_Distance_M(2, 300, 11, 19.2, 60, 33, 42, nullptr, 0), 33);
    EXPECT_NEAR(TStub_Distance_E(0, 300, 200, 80, 0, nullptr, 0), 30, 1e-9);
    EXPECT_EQ(TStub_Distance_E(0, 300, 0, 80, 0, nullptr, 0), 80);
    EXPECT_EQ(TStub_Distance_E(2, 300, 200, 80, 25, nullptr, 0), 25);

    Listing l;
    EXPECT_EQ(TStub_Distance_M(0, 300, 10, 45, 100, 0, 0, l.f, 2), 0);  // 145 - 45 - 100
    EXPECT_NE(l.text().find("Abstand m ¾ 0  ê  Fehler"_cp), std::string::npos);
}

// The hand values of EN 1993-1-8 Tables 6.4 to 6.6 for m 35, e 45, p 75, e1 50 and alpha 8
// (m2 0); the extension row with m_x 40, e_x 40, b_p 250, w 150.
struct Row_Case {
    int end_plate, individually, beside, inner, stiffened;
    double e1;
    double cp, nc;
};

TEST(TStubLeff, RowPatternsByFlangeKindAndCase) {
    const double m = 35;
    const Row_Case cases[] = {
        // column flange, by itself
        {0, 1, 1, 1, 0, 50, 2 * kPi * m, 280},
        {0, 1, 1, 0, 0, 50, kPi * m + 100, 50 + 280 - 98.125},
        {0, 1, 1, 0, 0, 0, 2 * kPi * m, 2 * kPi * m},
        {0, 1, 0, 1, 0, 50, 2 * kPi * m, 196.25},
        {0, 1, 0, 0, 0, 50, kPi * m + 100, 148.125},
        {0, 1, 0, 0, 0, 0.1, 2 * kPi * m, 196.25},
        // column flange, in a group
        {0, 0, 1, 1, 0, 50, kPi * m + 75, 37.5 + 280 - 98.125},
        {0, 0, 1, 0, 0, 50, 0, 0},
        {0, 0, 0, 1, 0, 50, 150, 75},
        {0, 0, 0, 0, 0, 50, 175, 87.5},
        {0, 0, 0, 0, 0, 0, kPi * m + 75, 135.625},
        // end plate, by itself
        {1, 1, 1, 0, 0, 40, 215.66370614359172, 125},
        {1, 1, 1, 0, 1, 40, 215.66370614359172, 150},
        {1, 1, 1, 1, 0, 50, 2 * kPi * m, 280},
        {1, 1, 0, 1, 0, 50, 2 * kPi * m, 196.25},
        {1, 1, 0, 0, 0, 50, kPi * m + 100, 148.125},
        {1, 1, 0, 0, 0, 0, 2 * kPi * m, 196.25},
        // end plate, in a group
        {1, 0, 1, 0, 0, 40, 0, 0},
        {1, 0, 1, 1, 0, 50, kPi * m + 75, 37.5 + 280 - 98.125},
        {1, 0, 0, 1, 0, 50, 150, 75},
        {1, 0, 0, 0, 0, 50, 175, 87.5},
        {1, 0, 0, 0, 0, 0, kPi * m + 75, 135.625},
    };
    for (const Row_Case &c : cases) {
        TStub_Row_Lengths row{};
        row.individually = c.individually;
        row.beside = c.beside;
        row.inner = c.inner;
        row.stiffened = c.stiffened;
        row.m = m;
        row.e = 45;
        row.p = 75;
        row.e1 = c.e1;
        row.m2 = 0;
        row.m_x = 40;
        row.b_p = 250;
        row.w_x = 150;
        row.leff_cp_i = row.leff_nc_a = 99;  // stale values are cleared
        Listing l;
        const double indent = OList_Get_Left_Indent();
        if (c.end_plate)
            TStub_Leff_End_Plate(&row, l.f, 2);
        else
            TStub_Leff_Column_Flange(&row, l.f, 2);
        EXPECT_EQ(OList_Get_Left_Indent(), indent);
        double cp, nc;
        if (c.inner && c.beside) {
            cp = row.leff_cp_si;
            nc = row.leff_nc_si;
        } else if (c.inner) {
            cp = row.leff_cp_i;
            nc = row.leff_nc_i;
        } else if (c.beside) {
            cp = row.leff_cp_sa;
            nc = row.leff_nc_sa;
        } else {
            cp = row.leff_cp_a;
            nc = row.leff_nc_a;
        }
        const std::string what = std::string(c.end_plate ? "end plate" : "column flange") +
                                 (c.individually ? " by itself" : " group") + " beside " +
                                 std::to_string(c.beside) + " inner " + std::to_string(c.inner) + " e1 " +
                                 std::to_string(c.e1) + " stiffened " + std::to_string(c.stiffened);
        EXPECT_NEAR(cp, c.cp, 1e-6) << what;
        EXPECT_NEAR(nc, c.nc, 1e-6) << what;
        const double others = row.leff_cp_i + row.leff_nc_i + row.leff_cp_si + row.leff_nc_si + row.leff_cp_a +
                              row.leff_nc_a + row.leff_cp_sa + row.leff_nc_sa - cp - nc;
        EXPECT_NEAR(others, 0, 1e-9) << what;
    }
}

TEST(TStubLeff, EndRowWithoutFreeEndPrintsInfinity) {
    TStub_Row_Lengths row{};
    row.individually = 1;
    row.m = 35;
    row.e = 45;
    row.e1 = 0.1;
    Listing l;
    TStub_Leff_Column_Flange(&row, l.f, 1);
    const std::string t = l.text();
    EXPECT_NE(t.find("l╬\\eff,nc,a╬r = 4╬/.╬rm+1.25╬/.╬re = 196.2 mm  (e╬\\1╬r = ý)"_cp), std::string::npos) << t;
    EXPECT_NE(t.find("(andere) äußere Schraubenreihe"_cp), std::string::npos);
}

TStub_Record lengths_record(int rows) {
    TStub_Record r;
    TStub_Init(&r);
    r.bolts_per_row = 2;
    r.rows = rows;
    r.m = 35;
    r.e = 45;
    r.p = 75;
    r.inner_row = 1;
    r.rows_individually = rows == 1;
    return r;
}

TEST(TStubLeff, SumsOfSingleRowsAndGroups) {
    // a single inner row: mode 1 takes the smaller pattern, the pair flag keeps the circular one
    TStub_Record r = lengths_record(1);
    EXPECT_EQ(TStub_Effective_Lengths(&r, 0, 0, nullptr, 0, 0), 0);
    EXPECT_NEAR(r.leff_1, 196.25, 1e-9);
    EXPECT_NEAR(r.leff_2, 196.25, 1e-9);
    r = lengths_record(1);
    TStub_Effective_Lengths(&r, 0, 0, nullptr, 0, 1);
    EXPECT_NEAR(r.leff_1, 219.9114857512855, 1e-9);
    EXPECT_NEAR(r.leff_2, 196.25, 1e-9);

    // the group of three rows in a column flange: one end row and two inner rows
    r = lengths_record(3);
    Listing l;
    TStub_Effective_Lengths(&r, 0, 0, l.f, 2, 1);
    EXPECT_NEAR(r.leff_1, 285.625, 1e-9);
    EXPECT_NEAR(r.leff_2, 285.625, 1e-9);
    const std::string t = l.text();
    EXPECT_NE(t.find(" ê  ▓l╬\\eff,cp╬r = l╬\\eff,cp,a╬r + 2╬/.╬rl╬\\eff,cp,i╬r = 485.0 mm"_cp), std::string::npos) << t;
    EXPECT_NE(t.find("Gruppe von 3 Schraubenreihen:"), std::string::npos);

    // the same rows summed as the column flange component sums them: two end rows, one inner row
    TStub_Row_Lengths row{};
    row.m = 35;
    row.e = 45;
    row.p = 75;
    TStub_Leff_Column_Flange(&row, nullptr, 0);
    const double cp_a = row.leff_cp_a, nc_a = row.leff_nc_a;
    row.inner = 1;
    TStub_Leff_Column_Flange(&row, nullptr, 0);
    EXPECT_NEAR(2 * cp_a + row.leff_cp_i, 519.9114857512855, 1e-9);
    EXPECT_NEAR(2 * nc_a + row.leff_nc_i, 346.25, 1e-9);

    // an end-plate group beside the tension flange: end row, the row below the flange, one inner row
    r = lengths_record(3);
    r.beside_stiffener = 1;
    r.m2 = 0;
    TStub_Effective_Lengths(&r, 1, 0, nullptr, 0, 0);
    EXPECT_NEAR(r.leff_2, 135.625 + (37.5 + 280 - 98.125) + 75, 1e-9);

    // given lengths stay as they are
    r = lengths_record(1);
    r.leff_given = 1;
    r.leff_1 = 100;
    r.leff_2 = 120;
    EXPECT_NE(TStub_Effective_Lengths(&r, 0, 0, nullptr, 0, 0), 0);
    EXPECT_EQ(r.leff_1, 100);
    EXPECT_EQ(r.leff_2, 120);
}

TEST(TStubLeff, FourBoltGroupsHaveNoLengthAndFailedRulesLeaveMinusOne) {
    TStub_Record r = lengths_record(2);
    r.bolts_per_row = 4;
    r.four_bolt_method = 2;
    r.beside_stiffener = 1;
    r.w = 60;
    EXPECT_EQ(TStub_Effective_Lengths(&r, 1, 0, nullptr, 0, 0), 0);
    EXPECT_EQ(r.leff_1, 0);
    EXPECT_EQ(r.leff_2, 0);
    r = lengths_record(2);
    r.bolts_per_row = 4;
    r.four_bolt_method = 1;
    r.beside_stiffener = 1;
    EXPECT_EQ(TStub_Effective_Lengths(&r, 1, 0, nullptr, 0, 0), 1);
    EXPECT_EQ(r.leff_1, -1);
    EXPECT_EQ(r.leff_2, -1);
}

TEST(TStubLeff, FourBoltRows) {
    // model 2, the row beside the flange with alpha 8, m 40, w2 + w3 = 110
    TStub_Row_Lengths row{};
    row.individually = row.beside = row.inner = 1;
    row.m = 40;
    row.w = 60;
    row.e = 50;
    row.m2 = 5;
    TStub_Leff_Four_Bolts(&row, 2, nullptr, 0);
    EXPECT_NEAR(row.leff_nc_si, 297.5, 1e-9);
    EXPECT_NEAR(row.leff_cp_si, kPi * 40 + 220, 1e-9);  // min(4πm, 2(πm + w2), πm + 2(w2 + w3))
    // models 0 and 1 on an end row: nothing
    for (int model : {0, 1}) {
        TStub_Row_Lengths end{};
        end.individually = 1;
        end.m = 40;
        end.w = 60;
        end.e = 50;
        end.e1 = 40;
        TStub_Leff_Four_Bolts(&end, model, nullptr, 0);
        EXPECT_EQ(end.leff_cp_a + end.leff_nc_a, 0) << model;
    }
    // the extension row with b_p = 2 (w2 + w3): w1 0, so cp2 enters the minimum unless stiffened
    TStub_Row_Lengths ext{};
    ext.individually = ext.beside = 1;
    ext.m_x = 40;
    ext.e1 = 40;
    ext.w = 60;
    ext.e = 50;
    ext.b_p = 220;
    TStub_Leff_Four_Bolts(&ext, 2, nullptr, 0);
    EXPECT_NEAR(ext.leff_cp_sa, kPi * 40 + 120, 1e-9);
    ext.stiffened = 1;
    TStub_Leff_Four_Bolts(&ext, 2, nullptr, 0);
    EXPECT_NEAR(ext.leff_cp_sa, std::min(2 * (kPi * 40 + 60), kPi * 40 + 220), 1e-9);
}

// The lengths under their heading stand one step in from the caller's indent, and what the caller
// writes after them is back at its own indent; without the heading nothing is indented.
TEST(TStubLeff, LengthsAreIndentedUnderTheirHeading) {
    struct Case {
        const char *name;
        int rows, end_plate, level, pair;
        const char *excerpt;
    };
    const Case cases[] = {
        {"column flange group, detailed", 3, 0, 2, 1,
         "#SHOWPARA\n0x20\n4\n2 0.6 2 0\n-1\n"
         " ╬HWirksame Länge des T-Stummelflanschs (Stützenflansch)\n"
         "#END_OF_TEXT\n0x4\n0x20\n4\n2 0.9 2 0\n-1\n"
         " Gruppe von 3 Schraubenreihen:\n"
         " (andere) äußere Schraubenreihe\n"
         "#END_OF_TEXT\n0x4\n0x20\n4\n2 1.2 2 0\n-1\n"
         " l╬\\eff,cp,a╬r = ╔╬/.╬rm+p = 185.0 mm  (e╬\\1╬r = ý)\n"
         " l╬\\eff,nc,a╬r = 2╬/.╬rm+0.625╬/.╬re+0.5╬/.╬rp = 135.6 mm  (e╬\\1╬r = ý)\n"
         "#END_OF_TEXT\n0x4\n0x20\n4\n2 0.9 2 0\n-1\n"
         " (andere) innere Schraubenreihe\n"
         "#END_OF_TEXT\n0x4\n0x20\n4\n2 1.2 2 0\n-1\n"
         " l╬\\eff,cp,i╬r = 2╬/.╬rp = 150.0 mm\n"
         " l╬\\eff,nc,i╬r = p = 75.0 mm\n"
         "#END_OF_TEXT\n0x4\n0x20\n4\n2 0.9 2 0\n-1\n"
         "  ê  ▓l╬\\eff,cp╬r = l╬\\eff,cp,a╬r + 2╬/.╬rl╬\\eff,cp,i╬r = 485.0 mm\n"
         "  ê  ▓l╬\\eff,nc╬r = l╬\\eff,nc,a╬r + 2╬/.╬rl╬\\eff,nc,i╬r = 285.6 mm\n"
         " für Modus 1:  ▓l╬\\eff,1╬r = min(▓l╬\\eff,nc╬r, ▓l╬\\eff,cp╬r) = 285.6 mm\n"
         " für Modus 2:  ▓l╬\\eff,2╬r = ▓l╬\\eff,nc╬r = 285.6 mm\n"
         "#END_OF_TEXT\n0x4\n0x20\n4\n2 0.6 2 0\n-1\n"
         " danach\n"_cp},
        {"end-plate row, level 1", 1, 1, 1, 0,
         "#SHOWPARA\n0x20\n4\n2 0.6 2 0\n-1\n"
         " wirksame Länge des T-Stummelflanschs (Stirnblech):\n"
         "#END_OF_TEXT\n0x4\n0x20\n4\n2 0.9 2 0\n-1\n"
         " (andere) innere Schraubenreihe\n"
         " l╬\\eff,cp,i╬r = 2╬/.╬r╔╬/.╬rm = 219.9 mm\n"
         " l╬\\eff,nc,i╬r = 4╬/.╬rm + 1.25╬/.╬re = 196.2 mm\n"
         " für Modus 1:  ▓l╬\\eff,1╬r = l╬\\eff,1╬r = min(l╬\\eff,nc╬r, l╬\\eff,cp╬r) = 196.2 mm,  l╬\\eff,cp╬r = 219.9 mm\n"
         " für Modus 2:  ▓l╬\\eff,2╬r = l╬\\eff,2╬r = l╬\\eff,nc╬r = 196.2 mm\n"
         "#END_OF_TEXT\n0x4\n0x20\n4\n2 0.6 2 0\n-1\n"
         " danach\n"_cp},
        {"single row of a pair: no heading", 1, 0, 2, 1,
         "#SHOWPARA\n0x20\n4\n2 0.6 2 0\n-1\n"
         " (andere) innere Schraubenreihe\n"
         "#END_OF_TEXT\n0x4\n0x20\n4\n2 0.9 2 0\n-1\n"
         " l╬\\eff,cp,i╬r = 2╬/.╬r╔╬/.╬rm = 219.9 mm\n"
         " l╬\\eff,nc,i╬r = 4╬/.╬rm + 1.25╬/.╬re = 196.2 mm\n"
         "#END_OF_TEXT\n0x4\n0x20\n4\n2 0.6 2 0\n-1\n"
         " danach\n"_cp},
    };
    const double entry = OList_Get_Left_Indent();
    for (const Case &c : cases) {
        TStub_Record r = lengths_record(c.rows);
        test_support::Listing l;
        // the list starts without a paragraph that an earlier list left open
        if (FILE *earlier = std::fopen("/dev/null", "w")) {
            OList_End_Paragraph(earlier);
            std::fclose(earlier);
        }
        OList_Set_Left_Indent(0.6);
        EXPECT_EQ(TStub_Effective_Lengths(&r, c.end_plate, 0, l.f, c.level, c.pair), 0) << c.name;
        EXPECT_EQ(OList_Get_Left_Indent(), 0.6) << c.name;
        OList_Printf(l.f, "%sdanach\n", Rec_Line_Prefix);
        OList_Set_Left_Indent(entry);
        EXPECT_EQ(test_support::list_excerpt(l.text(), "", "danach"), c.excerpt) << c.name;
    }
}

}  // namespace

}  // namespace BRACKET_TEST_FILE_ID
