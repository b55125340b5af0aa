// The end plate in bending computed: the overhang row, the rows between the flanges and one group
// against hand values of EN 1993-1-8 Tables 6.6 and 6.2, the corresponding-row rule, the forming
// and closing of automatic groups, the distribution of a group over its rows, and the result that
// every verdict of a call decides.
#include "gk5_endplate.h"

#include "gk5_fixtures.h"
#include "olist_listing.h"
#include "plat_cp850.h"
#include "rec_version.h"
#include "tstub.h"
#include "num_constants.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace {
using test_support::Listing;

const double kWeld = 0.8 * std::sqrt(2.0);  // fillet throat to distance

// EN 1993-1-8 Table 6.2 with prying (preloaded bolts), standard method: the smallest of modes 1
// to 3 for the effective lengths, lever arm m, edge distance e_min and bolt rows n_b of two M20
// 10.9 bolts (F_t,Rd = 0.9 f_ub A_s / gamma_M2 = 0.9 1000 245 / 1.25 = 176.4 kN), S235 plate
// t 20, gamma_M0 1.0.
double table_6_2(double leff_1, double leff_2, double m, double e_min, int n_b) {
    const double t = 20, f_y = 235;
    const double M1 = 0.25 * leff_1 * t * t * f_y, M2 = 0.25 * leff_2 * t * t * f_y;
    const double sum_Ft = 2 * n_b * 176400.0;
    const double n = std::min(e_min, 1.25 * m);
    return std::min({4 * M1 / m, (2 * M2 + n * sum_Ft) / (m + n), sum_Ft});
}

int compute(Gk5_Record &r, FILE *list = nullptr, int level = 0) {
    EXPECT_EQ(Gk5_Check_Geometry(&r, nullptr, 0, 0), 0);
    return Gk5_Compute(&r, list, level);
}

TEST(Gk5Compute, OverhangRow) {
    // m_x = 80 - 40 - 0.8 sqrt(2) 5 = 34.34; w = b_p - 2e = 100;
    // l_eff,cp = min(2 pi m_x, pi m_x + w, pi m_x + 2e) = 207.89,
    // l_eff,nc = min(4 m_x + 1.25 e_x, e + 2 m_x + 0.625 e_x, 0.5 b_p, 0.5 w + 2 m_x + 0.625 e_x) = 100.0;
    // n = min(e_x, 1.25 m_x) = 40: F_T,1,Rd = 273.71, F_T,2,Rd = 253.04 kN.
    const double m_x = 80 - 40 - kWeld * 5, e = 50, e_x = 40, w = 100;
    const double cp = std::min({2 * kPi * m_x, kPi * m_x + w, kPi * m_x + 2 * e});
    const double nc = std::min({4 * m_x + 1.25 * e_x, e + 2 * m_x + 0.625 * e_x, 100.0, 0.5 * w + 2 * m_x + 0.625 * e_x});
    EXPECT_NEAR(m_x, 34.34, 0.005);
    EXPECT_NEAR(cp, 207.89, 0.005);
    EXPECT_NEAR(nc, 100.0, 1e-9);
    const double F = table_6_2(nc, nc, m_x, e_x, 1);
    EXPECT_NEAR(F * 0.001, 253.04, 0.005);

    Gk5_Record r = gk5_test::end_plate();
    Listing l;
    EXPECT_EQ(compute(r, l.f, 1), 0);
    EXPECT_NEAR(r.F_row[0], F, 0.5);
    EXPECT_NEAR(r.leff_row[0], 100.0, 1e-6);
    EXPECT_NEAR(r.leff_min_row[0], 100.0, 1e-6);
    EXPECT_NEAR(r.m_row[0], m_x, 1e-9);
    const std::string text = l.text();
    EXPECT_NE(text.find("F╬\\t,ep,Rd,1╬r = 253.04 kN,  l╬\\eff,1╬r = 100.0 mm\n"_cp), std::string::npos) << text;
    EXPECT_NE(text.find("F╬\\T,1,Rd╬r = (4╬/.╬rM╬\\pl,1,Rd╬r) / m = 273.71 kN\n"_cp), std::string::npos) << text;
    EXPECT_EQ(text.find("korrespondierende"), std::string::npos) << text;
}

TEST(Gk5Compute, RowsAndGroupBetweenTheFlanges) {
    // rows 2 and 3: m = 0.5 (b_p - t_wb) - 0.8 sqrt(2) a_w - e = 95 - 4.53 - 50 = 40.47, e = 50.
    const double m = 0.5 * (200 - 10) - kWeld * 4 - 50, e = 50, p = 80;
    // row 2 lies beside the tension flange: m2 = x_2 - (h_p + t_fb + 0.8 sqrt(2) a_f) = 34.34; alpha
    // from the chart of Figure 6.11 (the T-stub's chart function)
    const double m2 = 130 - (80 + 10 + kWeld * 5);
    const double alpha = TStub_Alpha_Factor(nullptr, 0, m, e, m2);
    ASSERT_GT(alpha, 4.45);
    ASSERT_LT(alpha, 8.0);
    // Table 6.6: row 2 by itself (first row below the tension flange) cp = 2 pi m, nc = alpha m;
    // row 3 (other end row) cp = 2 pi m, nc = 4 m + 1.25 e
    const double row2_1 = std::min(2 * kPi * m, alpha * m), row2_2 = alpha * m;
    const double row3 = std::min(2 * kPi * m, 4 * m + 1.25 * e);
    // as a group: row 2 pi m + p and 0.5 p + alpha m - (2 m + 0.625 e); row 3 pi m + p and
    // 2 m + 0.625 e + 0.5 p
    const double sum_cp = 2 * (kPi * m + p);
    const double sum_nc = 0.5 * p + alpha * m - (2 * m + 0.625 * e) + 2 * m + 0.625 * e + 0.5 * p;
    const double group_1 = std::min(sum_cp, sum_nc);

    Gk5_Record r = gk5_test::end_plate();
    EXPECT_EQ(compute(r), 0);
    EXPECT_NEAR(r.m_row[1], m, 1e-9);
    EXPECT_NEAR(r.m2_row[1], m2, 1e-9);
    EXPECT_NEAR(r.m2_row[2], 0, 1e-12);  // the other flange lies beyond 2m
    EXPECT_NEAR(r.leff_min_row[1], std::min(row2_1, row2_2), 1e-6);
    EXPECT_NEAR(r.leff_min_row[2], row3, 1e-6);
    EXPECT_NEAR(r.F_row[1], table_6_2(row2_1, row2_2, m, e, 1), 0.5);
    EXPECT_NEAR(r.F_row[2], table_6_2(row3, row3, m, e, 1), 0.5);
    EXPECT_NEAR(r.F_group, table_6_2(group_1, sum_nc, m, e, 2), 0.5);
    EXPECT_NEAR(r.leff_group, group_1, 1e-6);
    EXPECT_EQ(r.group_rows, 2);
    EXPECT_EQ(r.group_first[0], 1);
    EXPECT_EQ(r.group_last[0], 2);
    EXPECT_EQ(r.group_first[1], -1);
}

TEST(Gk5Compute, CorrespondingRow) {
    // h_p - e1 = 40 above the flange, x_2 - h_p - t_fb = 100 below it: |100 - 40| = 60 > 40
    const double F = table_6_2(100, 100, 80 - 40 - kWeld * 5, 40, 1);
    Gk5_Record r = gk5_test::end_plate();
    r.p[0] = 150;
    r.corresponding_row = 0;
    Listing l;
    compute(r, l.f, 0);
    const std::string line = std::string("T-Stummel-Modell: korrespondierende Schraubenreihe nicht vorhanden (60.00 > 40.00) ") +
                             Rec_Verdict_Red_Marks() + "\n";
    EXPECT_NE(l.text().find(line), std::string::npos) << l.text();
    EXPECT_NEAR(r.F_row[0], F, 0.5);
    // with the switch the overhang is an L-stub of half the resistance
    r = gk5_test::end_plate();
    r.p[0] = 150;
    r.corresponding_row = 1;
    Listing quiet;
    compute(r, quiet.f, 0);
    EXPECT_NEAR(r.F_row[0], F / 2, 0.5);
    EXPECT_EQ(quiet.text().find("korrespondierende"), std::string::npos);
}

TEST(Gk5Compute, AutomaticGroups) {
    struct Case {
        const char *name;
        double p1, p2, p3;
        int n_g;
        bool stiffener;            // an intermediate stiffener between rows 2 and 3
        int first[3], last[3];     // rows of steps 1 to 3 (0-based), -1 for a closed or no step
        const char *closing;       // the closing line, or nullptr
    };
    const Case cases[] = {
        // the third step closes at row 3 (|80 - 130| = 50 > 40.001); only row 4 follows
        {"80 80 130", 80, 80, 130, 4, false, {0, 0, -1}, {1, 2, -1},
         "Abstand der Schraubenreihen voneinander zu groß (p╬\\2-3╬r = 80.0 mm, p╬\\3-4╬r = 130.0 mm)  ê  Gruppe geschlossen\n"},
        // the first step closes at row 1 (130 > 120.001); rows 2-3 and 2-4 follow
        {"130 80 80", 130, 80, 80, 4, false, {-1, 1, 1}, {-1, 2, 3},
         "Abstand der Schraubenreihen voneinander zu groß (p = 130.0 mm > úp╬\\max╬r = 120.0 mm)  ê  Gruppe geschlossen\n"},
        // three group rows of four: no step reaches row 4
        {"130 80 80, n_g 3", 130, 80, 80, 3, false, {-1, 1, -1}, {-1, 2, -1}, nullptr},
        // the stiffener between rows 2 and 3 leaves rows 1 and 2 as the only candidates
        {"stiffener", 80, 80, 80, 4, true, {0, -1, -1}, {1, -1, -1}, nullptr},
    };
    for (const Case &c : cases) {
        Gk5_Record r = gk5_test::flush_rows(c.p1, c.p2, c.p3);
        r.n_g = c.n_g;
        if (c.stiffener) {
            r.stiffener = 1;
            r.t_st = 10;
            r.a_st = 5;
            r.p_st = 155;  // 120 + 40 below the row 1 ... at 160 from the tension edge, rows at 120 and 200
        }
        Listing l;
        EXPECT_EQ(compute(r, l.f, 1), 0) << c.name;
        for (int g = 0; g < 3; ++g) {
            EXPECT_EQ(r.group_first[g], c.first[g]) << c.name << " step " << g + 1;
            EXPECT_EQ(r.group_last[g], c.last[g]) << c.name << " step " << g + 1;
            if (c.first[g] >= 0) {
                EXPECT_GT(r.F_per_group[g], 0) << c.name;
            }
        }
        for (int g = 3; g < GK5_MAX_ROWS; ++g) EXPECT_EQ(r.group_first[g], -1) << c.name;
        if (c.closing) {
            EXPECT_NE(l.text().find(plat::utf8_to_cp850(c.closing)), std::string::npos) << l.text();
        }
    }
}

TEST(Gk5Compute, GoverningGroupAndDistribution) {
    // governing group: the smallest resistance per row of the computed groups
    Gk5_Record r = gk5_test::flush_rows(80, 80, 80);
    r.group_evaluation = 0;
    compute(r);
    double best = 1e300;
    int rows = 0;
    for (int g = 0; g < 3; ++g) {
        const int m = r.group_last[g] - r.group_first[g] + 1;
        if (r.F_per_group[g] / m < best) best = r.F_per_group[g] / m, rows = m;
    }
    EXPECT_EQ(r.group_rows, rows);
    EXPECT_NEAR(r.F_group / r.group_rows, best, 1e-6);

    // distribution: what the rows carry above a group's resistance is taken from its last rows
    Gk5_Record d = gk5_test::flush_rows(80, 80, 80);
    d.group_evaluation = 1;
    Listing l;
    compute(d, l.f, 0);
    Gk5_Record single = gk5_test::flush_rows(80, 80, 80);
    single.auto_groups = 0;
    single.n_g = 1;
    compute(single);
    double sum = 0;
    for (int i = 0; i < 4; ++i) {
        EXPECT_LE(d.F_row[i], single.F_row[i] + 1e-6) << i;
        sum += d.F_row[i];
    }
    const int last = 2;  // the group of all four rows
    EXPECT_EQ(d.group_last[last], 3);
    EXPECT_LE(sum, d.F_per_group[last] + 1e-6);
    EXPECT_DOUBLE_EQ(d.F_group, 0);
    EXPECT_NE(l.text().find("Tragfähigkeiten eines Stirnblechs mit Biegung (einschl. Schraubengruppen, je Schraubenreihe):\n"_cp),
              std::string::npos);
}

TEST(Gk5Compute, DistributionOfOneGroup) {
    // a group of 300 kN over rows of 150, 120 and 100 kN leaves 150, 120 and 30 kN
    double F[3] = {150e3, 120e3, 100e3};
    Gk5_Distribute_Group(F, 3, 300e3);
    EXPECT_DOUBLE_EQ(F[0], 150e3);
    EXPECT_DOUBLE_EQ(F[1], 120e3);
    EXPECT_DOUBLE_EQ(F[2], 30e3);
    // more than the last row: it goes to 0 and the row above gives the rest
    double G[3] = {150e3, 120e3, 100e3};
    Gk5_Distribute_Group(G, 3, 200e3);
    EXPECT_DOUBLE_EQ(G[0], 150e3);
    EXPECT_DOUBLE_EQ(G[1], 50e3);
    EXPECT_DOUBLE_EQ(G[2], 0);
    // a group stronger than its rows changes nothing
    double H[2] = {150e3, 120e3};
    Gk5_Distribute_Group(H, 2, 400e3);
    EXPECT_DOUBLE_EQ(H[1], 120e3);
}

TEST(Gk5Compute, EveryVerdictCounts) {
    // a row without a usable resistance fails the call although the group after it passes
    Gk5_Record r = gk5_test::flush_rows(80, 80, 80);
    r.auto_groups = 0;
    r.row_bolts[1] = 0;  // row 2 has no bolts: its resistance stays 0
    ASSERT_EQ(Gk5_Check_Geometry(&r, nullptr, 0, 0), 0);
    Listing l;
    EXPECT_EQ(Gk5_Compute(&r, l.f, 0), 1);
    EXPECT_DOUBLE_EQ(r.F_row[1], 0);
    EXPECT_GT(r.F_group, 0);
    EXPECT_NE(l.text().find("Widerstand = 0"), std::string::npos);
}

TEST(Gk5Compute, TStubFailureInAGroup) {
    // the group's T-stub cannot be computed (its pitch, shortened after the geometry check, lies
    // below the washer diameter, which only a group is checked for), while every row by itself has
    // a resistance: the call returns 1
    Gk5_Record r = gk5_test::flush_rows(80, 80, 80);
    r.auto_groups = 0;
    r.bolts_per_row = 4;
    r.four_bolt_method = 2;
    r.w2 = 40;
    r.e2 = 30;
    for (int i = 0; i < r.n; ++i) r.row_bolts[i] = 4;
    const int quiet = Rec_Quiet_Mode;
    Rec_Quiet_Mode = 1;
    ASSERT_EQ(Gk5_Check_Geometry(&r, nullptr, 0, 0), 0);
    for (int i = 0; i + 1 < r.n; ++i) r.p[i] = 30;
    Listing l;
    EXPECT_EQ(Gk5_Compute(&r, l.f, 0), 1);
    Rec_Quiet_Mode = quiet;
    for (int i = 0; i < r.n; ++i) EXPECT_GT(r.F_row[i], 0) << i;
    EXPECT_NE(l.text().find("Tragfähigkeit des äquivalenten T-Stummels nicht ermittelbar !"_cp), std::string::npos)
        << l.text();
}

TEST(Gk5Compute, PrintLevelZeroWritesResultLines) {
    Gk5_Record r = gk5_test::end_plate();
    Listing l;
    compute(r, l.f, 0);
    const std::string text = l.text();
    EXPECT_NE(text.find("Tragfähigkeit und effektive Länge eines Stirnblechs mit Biegung (Überstand)\n"_cp),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(" eines Stirnblechs mit Biegung (je weitere Schraubenreihe):\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("Grenzzugkraft"), std::string::npos) << text;
    EXPECT_EQ(text.find("Modus"), std::string::npos) << text;
}

TEST(Gk5Compute, RowSelectorOnTheOverhang) {
    Gk5_Record r = gk5_test::end_plate();
    r.row_selector = 0;
    EXPECT_EQ(compute(r), 0);
    EXPECT_GT(r.F_row[0], 0);
    EXPECT_DOUBLE_EQ(r.F_row[1], 0);
    EXPECT_DOUBLE_EQ(r.F_row[2], 0);
    EXPECT_DOUBLE_EQ(r.F_group, 0);
    EXPECT_DOUBLE_EQ(r.leff_min_row[2], 0);
}

}  // namespace

namespace {

TEST(Gk5Compute, RibInTheOverhang) {
    // a rib reaching past the bolt (l_R >= d + h_p - e1 = 60) stiffens the overhang: Table 6.6 with
    // a stiffened extension, l_eff,nc = min(4 m_x + 1.25 e_x, e + 2 m_x + 0.625 e_x) = 143.69 mm
    const double m_x = 80 - 40 - kWeld * 5, e = 50, e_x = 40;
    const double cp = std::min(2 * kPi * m_x, kPi * m_x + 2 * e);
    const double nc = std::min(4 * m_x + 1.25 * e_x, e + 2 * m_x + 0.625 * e_x);
    EXPECT_NEAR(nc, 143.69, 0.005);
    // a rib long enough but without welds is not joined to the plate: the unstiffened 100 mm
    struct Case {
        double l_R, a_R;
        double leff;
        const char *said;  // the line of an ineffective rib, or null
    };
    const Case cases[] = {
        {70, 4, std::min(cp, nc), nullptr},
        {50, 4, 100.0, "Dreieckrippe: l = 50.0 mm  <  60.0 mm  ê  nicht wirksam\n"},
        {70, 0, 100.0, "Dreieckrippe ohne Schweißnähte (a╬\\R╬r = 0)  ê  nicht wirksam\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "l_R " << c.l_R << ", a_R " << c.a_R);
        Gk5_Record r = gk5_test::end_plate();
        r.rib = 1;
        Mat_Init(&r.rib_plate.mat);
        r.rib_plate.t = 10;
        r.rib_plate.l = c.l_R;
        r.rib_plate.b = c.l_R;
        r.a_R = c.a_R;
        Listing l;
        EXPECT_EQ(compute(r, l.f, 2), 0);
        EXPECT_NEAR(r.leff_min_row[0], c.leff, 1e-6);
        const std::string text = plat::cp850_to_utf8(l.text());
        if (c.said)
            EXPECT_NE(text.find(c.said), std::string::npos) << text;
        else
            EXPECT_EQ(text.find("nicht wirksam"), std::string::npos) << text;
    }
}

TEST(Gk5Compute, FourBoltRowsAwayFromTheFlangesTakeTwoBolts) {
    // with the research report's model a four-bolt row not beside a stiffening element is computed
    // with its two inner bolts, and the record says so
    Gk5_Record r = gk5_test::flush_rows(80, 80, 80);
    r.auto_groups = 0;
    r.bolts_per_row = 4;
    r.four_bolt_method = 0;
    r.w2 = 40;
    r.e2 = 30;
    for (int i = 0; i < r.n; ++i) r.row_bolts[i] = 4;
    Gk5_Check_Geometry(&r, nullptr, 0, 0);
    // row 2 only: the rows beside the flanges keep four bolts
    r.row_selector = 1;
    Listing l;
    Gk5_Compute(&r, l.f, 2);
    EXPECT_EQ(r.row_bolts[1], 2);
    EXPECT_EQ(r.row_bolts[0], 4);
    EXPECT_GT(r.F_row[1], 0);
    EXPECT_NE(l.text().find("4 Schrauben je Reihe: Es werden nur die beiden Innenschrauben berücksichtigt.\n"_cp),
              std::string::npos);
}

}  // namespace

}  // namespace BRACKET_TEST_FILE_ID
