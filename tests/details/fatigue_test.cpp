// The fatigue check against hand-computed cases: stress ranges with the mean-stress rule and the
// yield-based limits, utilisations and interaction, bolt-row forces of an end plate, the detail
// categories of the notch points, the points generated from the geometry with the user's earlier
// choices, and the check driver over a detail record.
#include "app_numbers.h"
#include "details_checks.h"
#include "details_fatigue_record.h"
#include "details_test_util.h"
#include "fastener.h"
#include "fatigue_work.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "plat_headless.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

namespace {

using details_test::App_Number;

struct Work {
    std::unique_ptr<Details_Fatigue_Work_Record> w = std::make_unique<Details_Fatigue_Work_Record>();
    std::vector<Details_Fatigue_Load_Case> cases;
    Work() {
        Details_Clear_Fatigue_Work_Record(w.get());
        w->gamma_mf = 1.15;
        w->lambda_sigma = w->lambda_sigma_plus = 0.630;
        w->lambda_tau = w->lambda_tau_plus = 0.758;
    }
    Details_Notch_Point &point(int kind, uint32_t flags, double cat_x, double cat_tau) {
        Details_Notch_Point &p = w->notch_points[w->notch_count++];
        p.kind = kind;
        p.flags = flags;
        p.category_sigma_x = cat_x;
        p.category_tau = cat_tau;
        return p;
    }
    void load_cases(int n) {
        cases.assign(size_t(n), Details_Fatigue_Load_Case{});
        w->load_cases = cases.data();
        w->load_case_count = n;
    }
    // Stresses of point k in the load cases, in order.
    void stresses(int k, std::initializer_list<double> sigma, std::initializer_list<double> tau) {
        int i = 0;
        for (double s : sigma) cases[size_t(i++)].sigma_x[k] = s;
        i = 0;
        for (double t : tau) cases[size_t(i++)].tau[k] = t;
    }
    int ranges(int appl = APP_BRACKET, FILE *list = nullptr, int level = 1, int intermediate = 0, double f_y = 235) {
        Details_Fatigue_Context c{};
        c.f_y = f_y;
        c.appl = appl;
        c.level = level;
        c.intermediate = intermediate;
        c.columns = Details_Fatigue_Column_Switches(w.get());
        w->max_utilisation = 0;
        w->gov_sigma_x = w->gov_sigma_z = w->gov_sigma_y = w->gov_tau = w->gov_interaction = -1;
        return Details_Fatigue_Ranges(w.get(), &c, list);
    }
};

template <class F> std::string listed(F f) {
    return details_test::written([&](FILE *l) {
        f(l);
        OList_End_Paragraph(l);
    });
}

bool has(const std::string &s, const char *text) { return s.find(text) != std::string::npos; }

} // namespace

// RC5: sigma_x +80/-40 and tau 30/10 at a welded web point of categories 100 and 100.
TEST(FatigueRanges, ReferenceCaseUtilisationsAndInteraction) {
    Work t;
    t.point(0, FAT_CATEGORY, 100, 100);
    t.load_cases(2);
    t.stresses(0, {80, -40}, {30, 10});
    t.w->load_cases[0].forces[2] = 1e6;
    t.w->load_cases[0].forces[1] = 1e3;
    ASSERT_EQ(t.ranges(), 0);
    const Details_Notch_Point &p = t.w->notch_points[0];
    EXPECT_NEAR(p.range_sigma_x, 120, 1e-9);
    EXPECT_NEAR(p.fat_sigma_x, 75.6, 1e-9);
    EXPECT_NEAR(p.u_sigma_x, 0.8694, 1e-4);
    EXPECT_NEAR(p.range_tau, 20, 1e-9);
    EXPECT_NEAR(p.u_tau, 0.1743, 1e-4);
    EXPECT_NEAR(p.u_interaction, 0.657, 1e-3);
    EXPECT_NEAR(t.w->max_utilisation, 0.8694, 1e-4);
    EXPECT_EQ(t.w->gov_sigma_x, 0);
    EXPECT_EQ(t.w->gov_interaction, 0);

    // the wheel of RC5 on the upper flange: sigma_oz 38.46 and tau_o 7.69 N/mm2 at the point
    Work l;
    l.point(0, FAT_CATEGORY | FAT_LOCAL, 100, 100).category_sigma_z = 40;
    l.load_cases(2);
    l.stresses(0, {80, -40}, {30, 10});
    l.w->wheel_load = 50000;
    l.w->local_stresses[0][0] = -50000.0 / 1300;
    l.w->local_stresses[1][0] = 0.2 * 50000.0 / 1300;
    ASSERT_EQ(l.ranges(), 0);
    const Details_Notch_Point &q = l.w->notch_points[0];
    EXPECT_NEAR(q.u_sigma_z, 0.697, 1e-3);
    EXPECT_NEAR(q.range_tau, 35.38, 0.01);
    EXPECT_NEAR(q.u_tau, 0.308, 1e-3);
    EXPECT_NEAR(q.u_interaction, 0.998, 1e-3);
}

// A transverse stiffener ending in the web (EN 1993-1-9 Table 8.4, detail 7) is checked with the
// range of the principal stress, Δσ_1 = Δσ/2 + ((Δσ/2)² + Δτ²)^0.5, against its category with
// m = 3, beside the parent metal's shear check (category 100, m = 5) and with no interaction of the
// two, the principal stress holding the shear. Pure shear (the web of a rib under the load): Δτ
// 68.7 gives Δσ_1 68.7, U = 1.15 x 68.7 / 80 = 0.988 (in shear 1.15 x 68.7 / 100 = 0.790).
TEST(FatigueRanges, StiffenerEndingInTheWebTakesThePrincipalStress) {
    struct Case {
        double sigma, tau, range, u, u_tau;
        const char *line;
    } cases[] = {
        {0, 68.7, 68.7, 1.15 * 68.7 / 80, 1.15 * 68.7 / 100,
         "ú╠╬\\1,Ed╬r = ú╠╬\\x,Ed╬r/2 + ((ú╠╬\\x,Ed╬r/2)² + úÍ╬\\Ed╬r²)╬/0.5╬r = 68.7 N/mm²"_cp},
        {30, 40, 15 + std::sqrt(15.0 * 15 + 40 * 40), 1.15 * (15 + std::sqrt(15.0 * 15 + 40 * 40)) / 80,
         1.15 * 40 / 100,
         "Steife endet im Steg, EC 3-1-9 Tab. 8.4(7): ú╠╬\\x,Ed╬r = 30.0 N/mm², úÍ╬\\Ed╬r = 40.0 N/mm²\n"_cp},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.sigma);
        Work t;
        t.w->lambda_sigma = t.w->lambda_tau = 1;
        t.w->range_limit = 1;
        t.point(1, FAT_CATEGORY | FAT_PRINCIPAL, 80, 100);
        t.load_cases(2);
        t.stresses(0, {c.sigma, 0}, {c.tau, 0});
        t.w->load_cases[0].forces[1] = 1e3;
        t.w->load_cases[0].forces[2] = 1e6;
        const std::string s = listed([&](FILE *l) { ASSERT_EQ(t.ranges(APP_BRACKET, l), 0); });
        const Details_Notch_Point &p = t.w->notch_points[0];
        EXPECT_NEAR(p.range_sigma_x, c.range, 1e-9);
        EXPECT_NEAR(p.u_sigma_x, c.u, 1e-4);
        EXPECT_NEAR(p.u_tau, c.u_tau, 1e-4);
        EXPECT_EQ(p.u_interaction, 0);
        EXPECT_NEAR(t.w->max_utilisation, c.u, 1e-4);
        EXPECT_TRUE(has(s, c.line)) << s;
    }
}

TEST(FatigueRanges, MeanStressRuleAndRangeLimits) {
    struct Case {
        uint32_t flags;
        double s1, s2, range;
    } cases[] = {
        {FAT_CATEGORY | FAT_UNWELDED, -20, -120, 60},  // both compressive: 0.6 of the range
        {FAT_CATEGORY | FAT_UNWELDED, 80, -40, 104},   // compressive part at 60 %
        {FAT_CATEGORY, 80, -40, 120},                  // welded: whole range
    };
    for (const Case &c : cases) {
        Work t;
        t.w->mean_stress = 1;
        t.point(0, c.flags, 160, 0);
        t.load_cases(2);
        t.stresses(0, {c.s1, c.s2}, {0, 0});
        ASSERT_EQ(t.ranges(), 0);
        EXPECT_NEAR(t.w->notch_points[0].range_sigma_x, c.range, 1e-9) << c.s1 << " " << c.s2;
    }
    // f_y 235: limits 352.5 and 203.5; the comparison is strict above the limit + 0.1
    struct Limit {
        double sigma, tau;
        bool excess;
    } limits[] = {{352.6, 0, false}, {360, 0, true}, {0, 203.6, false}, {0, 204, true}};
    for (const Limit &c : limits) {
        for (int appl : {APP_BRACKET, APP_FATIGUE}) {
            Work t;
            t.w->range_limit = 1;
            t.point(0, FAT_CATEGORY, 160, 100);
            t.load_cases(2);
            t.stresses(0, {c.sigma, 0}, {c.tau, 0});
            const std::string s = listed([&](FILE *l) { EXPECT_EQ(t.ranges(appl, l), c.excess && appl != APP_BRACKET ? 1 : 0); });
            EXPECT_EQ(has(s, "Die Spannungsschwingbreite überschreitet den zulässigen Wert (EC 3-1-9, 8(1))"_cp), c.excess)
                << c.sigma << " " << c.tau;
            // a range above its limit can no longer end ok, in the bracket program too
            if (c.excess) EXPECT_EQ(t.w->max_utilisation, -1.0) << appl;
            else EXPECT_GT(t.w->max_utilisation, 0.0);
        }
    }
}

TEST(FatigueRanges, InteractionForPlainPointsAboveFifteenPercentAndForEveryBoltAndWeld) {
    struct Case {
        uint32_t flags;
        double tau_range;
        bool interaction;
    } cases[] = {
        {FAT_CATEGORY, 15.0, false},    // 0.15 of 100
        {FAT_CATEGORY, 15.001, false},  // + 0.001 still none
        {FAT_CATEGORY, 15.01, true},
        {FAT_BOLT, 50, true},  // a bolt in shear and tension, whatever the ratio of its ranges
        {FAT_BOLT, 5, true},
        {FAT_WELD, 50, true},  // a weld under a normal and a shear range, whatever their ratio
        {FAT_WELD, 5, true},
        {FAT_CATEGORY | FAT_PRINCIPAL, 50, false},  // the principal range holds the shear already
    };
    for (const Case &c : cases) {
        Work t;
        t.point(0, c.flags, 100, 100);
        t.load_cases(2);
        t.stresses(0, {100, 0}, {c.tau_range, 0});
        ASSERT_EQ(t.ranges(), 0);
        EXPECT_EQ(t.w->notch_points[0].u_interaction > 0, c.interaction) << c.flags << " " << c.tau_range;
    }
}

// A flange-to-web fillet weld (categories 100 along the weld and 80 in shear) that passes each
// range alone fails their interaction (EN 1993-1-9, 8(2)): lambda_sigma 0.630, lambda_tau 0.758,
// gamma_Mf 1.15; U_sigma = 1.15 * 0.630 * 120 / 100 = 0.869, U_tau = 1.15 * 0.758 * 80 / 80 = 0.872,
// U_i = 0.869^3 + 0.872^5 = 1.160.
TEST(FatigueRanges, WeldUnderNormalAndShearRangesFailsTheInteraction) {
    Work t;
    t.point(DETAILS_NOTCH_GIRDER, FAT_WELD, 100, 80);
    t.load_cases(2);
    t.stresses(0, {120, 0}, {80, 0});
    const std::string s = listed([&](FILE *l) { EXPECT_EQ(t.ranges(APP_BRACKET, l, 1), 0); });
    const Details_Notch_Point &p = t.w->notch_points[0];
    EXPECT_NEAR(p.u_sigma_x, 0.869, 0.0005);
    EXPECT_NEAR(p.u_tau, 0.872, 0.0005);
    EXPECT_NEAR(p.u_interaction, 1.160, 0.0005);
    EXPECT_NEAR(t.w->max_utilisation, 1.160, 0.0005);
    EXPECT_TRUE(has(s, "Interaktion U╬\\i╬r = U╬\\ú╠x╬r╬/3╬r+U╬\\úÍ╬r╬/5╬r = 1.160"_cp)) << s;
    EXPECT_TRUE(has(s, Rec_Verdict_Not_Ok()));
}

// An end-plate bolt (categories 50 and 100) that passes each range alone fails their interaction
// (EN 1993-1-9, 8(3)): lambda_sigma 0.315, lambda_tau 0.5, gamma_Mf 1.15; normal range 116.9 N/mm²,
// U_sigma = 1.15 * 0.315 * 116.9 / 50 = 0.847; shear range 130 kN on four M16 shanks, 130000 / (4 *
// 201.06) = 161.64 N/mm², U_tau = 1.15 * 0.5 * 161.64 / 100 = 0.929; U_i = 0.847^3 + 0.929^5 = 1.301.
TEST(FatigueRanges, BoltInShearAndTensionFailsTheInteraction) {
    for (int level : {0, 1}) {
        Work t;
        t.w->lambda_sigma = t.w->lambda_sigma_plus = 0.315;
        t.w->lambda_tau = t.w->lambda_tau_plus = 0.5;
        t.point(DETAILS_NOTCH_PLATE, FAT_BOLT | FAT_END_PLATE, 50, 100);
        t.load_cases(2);
        t.stresses(0, {116.9, 0}, {130000 / (4 * 201.06193), 0});
        const std::string s = listed([&](FILE *l) { EXPECT_EQ(t.ranges(APP_BRACKET, l, level), 0); });
        const Details_Notch_Point &p = t.w->notch_points[0];
        EXPECT_NEAR(p.u_sigma_x, 0.847, 0.0005);
        EXPECT_NEAR(p.u_tau, 0.929, 0.0005);
        EXPECT_NEAR(p.u_interaction, 1.301, 0.0005);
        EXPECT_NEAR(t.w->max_utilisation, 1.301, 0.0005);
        EXPECT_EQ(t.w->gov_interaction, 0);
        EXPECT_TRUE(has(s, level == 0 ? "Interaktion U╬\\i╬r = 1.301"_cp
                                      : "Interaktion U╬\\i╬r = U╬\\ú╠x╬r╬/3╬r+U╬\\úÍ╬r╬/5╬r = 1.301"_cp))
            << s;
        EXPECT_TRUE(has(s, Rec_Verdict_Not_Ok()));
    }
}

TEST(FatigueRanges, UtilisationJustAboveOneCountsAsOne) {
    for (double u : {1.0005, 1.001}) {
        Work t;
        t.point(0, FAT_CATEGORY, 100, 0);
        t.load_cases(2);
        // gamma_Mf lambda range / 100 = u
        t.stresses(0, {u * 100 / (1.15 * 0.63), 0}, {0, 0});
        const std::string s = listed([&](FILE *l) { t.ranges(181, l, 1); });
        if (u < 1.001) {
            EXPECT_EQ(t.w->notch_points[0].u_sigma_x, 1.0);
            EXPECT_TRUE(has(s, "= 1.000  ")) << s;
            EXPECT_TRUE(has(s, Rec_Verdict_Ok()));
        } else {
            EXPECT_NEAR(t.w->notch_points[0].u_sigma_x, 1.001, 1e-9);
            EXPECT_TRUE(has(s, Rec_Verdict_Not_Ok()));
        }
    }
}

TEST(FatigueRanges, ReportLinesOfTheTables) {
    // one load case and no wheel: nothing to range over
    Work one;
    one.point(0, FAT_CATEGORY, 100, 0);
    one.load_cases(1);
    one.stresses(0, {50}, {0});
    one.w->load_cases[0].forces[0] = 1000;
    one.w->local_stresses[2][0] = 5;  // a local range gives the point a line
    const std::string s1 = listed([&](FILE *l) { one.ranges(181, l, 1); });
    EXPECT_TRUE(has(s1, " ╬tkeine Belastung vorhanden\n"_cp)) << s1;

    // 101 load cases: the listing goes on after a "..." line behind the 99th
    Work many;
    many.point(0, FAT_CATEGORY, 100, 0);
    many.load_cases(101);
    for (int i = 0; i < 101; ++i) {
        many.cases[size_t(i)].sigma_x[0] = i;
        many.cases[size_t(i)].forces[0] = 1000;
    }
    const std::string s2 = listed([&](FILE *l) { many.ranges(181, l, 1, 1); });
    const size_t dots = s2.find("╬t...\n"_cp);
    ASSERT_NE(dots, std::string::npos);
    EXPECT_NE(s2.rfind("╬t99:"_cp, dots), std::string::npos);
    EXPECT_NE(s2.find("╬t100:"_cp, dots), std::string::npos);
    EXPECT_NE(s2.find("╬t101:"_cp, dots), std::string::npos);

    // a point whose only utilisation is the transverse one is listed at levels 1 and 2
    Work y;
    Details_Notch_Point &p = y.point(3, FAT_CATEGORY | FAT_LOCAL, 0, 0);
    p.category_sigma_y = 160;
    y.w->wheel_load = 1000;
    y.w->lower_flange_load = 1;
    y.load_cases(2);
    y.w->local_stresses[3][0] = 80;
    for (int level : {0, 1, 2}) {
        const std::string s = listed([&](FILE *l) { y.ranges(181, l, level); });
        EXPECT_TRUE(has(s, "U╬\\ú╠y╬r = "_cp)) << level;
    }
    EXPECT_EQ(y.w->gov_sigma_y, 0);
}

// The notch check at level 1 for the first point of RC5, line by line.
TEST(FatigueRanges, GoldenNotchCheckAtLevelOne) {
    Work t;
    Details_Notch_Point &p = t.point(0, FAT_CATEGORY, 100, 100);
    p.y_f = -5;
    p.z_f = 15;
    t.load_cases(2);
    t.stresses(0, {80, -40}, {30, 10});
    t.w->load_cases[0].forces[2] = 1e6;
    t.w->load_cases[0].forces[1] = 1e3;
    const std::string s = listed([&](FILE *l) { t.ranges(181, l, 1); });
    const size_t at = s.find("Nachweis der Kerbspannungen:");
    ASSERT_NE(at, std::string::npos) << s;
    const std::string check = s.substr(at);
    std::string expect = "Pkt.╬t1: ╬ty = -5.0 mm, z = 15.0 mm╬tú╠╬\\x,f╬r = 75.6 N/mm²  ╬H"_cp;
    EXPECT_TRUE(has(check, expect.c_str())) << check;
    EXPECT_TRUE(has(check, "╬r  ú╠╬\\x,Rd,f╬r = 87.0 N/mm²  ╬tê  U╬\\ú╠x╬r = 0.869  "_cp)) << check;
    EXPECT_TRUE(has(check, "╬t╬t╬túÍ╬\\f╬r = 15.2 N/mm²  ╬H"_cp)) << check;
    EXPECT_TRUE(has(check, "╬t╬t╬tInteraktion U╬\\i╬r = U╬\\ú╠x╬r╬/3╬r+U╬\\úÍ╬r╬/5╬r = 0.657  ╬H"_cp)) << check;
}

// RC6: h 300, t_f 19, M_y -100 kNm, V_z 50 kN, four rows of M20 at e_1 40, overhang 80, p 100.
TEST(FatigueBolts, ReferenceCaseRowForces) {
    Work t;
    for (int i = 0; i < 10; ++i) t.point(4, FAT_UPPER_FLANGE, 36, 0);
    for (int i = 0; i < 8; ++i) t.point(4, FAT_END_PLATE, 50, 100);
    t.w->bolt_rows = 4;
    t.w->overhang_top = 80;
    t.w->e_1 = 40;
    for (int i = 0; i < 3; ++i) t.w->row_spacings[i] = 100;
    t.w->bolt_stress_area = 245;
    t.w->bolt_shank_area = 314.16;
    t.w->gross_section = 0;
    t.w->plate_gross_area = 4000;
    t.w->plate_net_area = 3000;
    t.load_cases(2);
    t.cases[0].forces[2] = -100e6;
    t.cases[0].forces[1] = 50e3;
    t.cases[1].forces[0] = 200e3;
    std::string s = listed([&](FILE *l) { EXPECT_EQ(Details_Fatigue_Bolt_Stresses(t.w.get(), 150, 300, 19, 19, l, 1), 0); });
    const double bolts[4] = {374.0, 260.9, 147.7, 34.5};
    for (int r = 0; r < 4; ++r) {
        EXPECT_NEAR(t.cases[0].sigma_x[10 + 2 * r], bolts[r], 0.05) << r;
        EXPECT_NEAR(t.cases[0].tau[10 + 2 * r], 19.89, 0.005) << r;
        EXPECT_NEAR(t.cases[0].sigma_x[11 + 2 * r], 50e3 / 3000, 1e-9) << r;  // V_z / A_p, net
        EXPECT_NEAR(t.cases[1].sigma_x[10 + 2 * r], 102.04, 0.005) << r;      // N uniform
    }
    EXPECT_TRUE(has(s, "F╬\\sc,1╬r = 183.28 kN"_cp)) << s;
    EXPECT_TRUE(has(s, "F╬\\sc,4╬r = 16.91 kN"_cp)) << s;
    EXPECT_TRUE(has(s, "úz╬\\1╬r = 330.5 mm"_cp)) << s;
    // the row forces' formula with its inputs: the larger flange force, the flanges' distance and
    // the sum of the squared lever arms of the rows in tension
    EXPECT_TRUE(has(s, "F╬\\sc,r╬r = F╬\\t╬r╬/.╬rd╬/.╬rúz╬\\r╬r / ▓úz╬\\r╬r²  mit F╬\\t╬r = 355.87 kN, d = 281.0 mm, "
                       "▓úz╬\\r╬r² = 180321 mm²"_cp))
        << s;
    EXPECT_TRUE(has(s, "(Nettoquerschnitt)")) << s;

    // one row under pure N: the printed bolt force is half of N
    Work one;
    one.point(4, FAT_END_PLATE, 50, 100);
    one.point(4, FAT_END_PLATE, 50, 0);
    one.w->bolt_rows = 1;
    one.w->bolt_stress_area = 245;
    one.w->bolt_shank_area = 314.16;
    one.load_cases(1);
    one.cases[0].forces[0] = 100e3;
    s = listed([&](FILE *l) { Details_Fatigue_Bolt_Stresses(one.w.get(), 150, 300, 19, 19, l, 1); });
    EXPECT_TRUE(has(s, "F╬\\sc,1╬r = 50.00 kN"_cp)) << s;
    EXPECT_NEAR(one.cases[0].sigma_x[0], 100e3 / 490, 1e-9);
    EXPECT_EQ(one.cases[0].sigma_x[1], 0.0);  // plate point: V_z / A_p with V_z 0

    // bending with no row in the tension zone is an error
    Work none;
    none.point(4, FAT_END_PLATE, 50, 100);
    none.point(4, FAT_END_PLATE, 50, 0);
    none.w->bolt_rows = 1;
    none.w->bolt_stress_area = 245;
    none.w->e_1 = 300;  // the row lies below the compression centre of the lower flange
    none.load_cases(1);
    none.cases[0].forces[2] = -100e6;
    EXPECT_EQ(Details_Fatigue_Bolt_Stresses(none.w.get(), 150, 300, 19, 19, nullptr, 0), 1);
}

namespace {

// HE 280 A: h 270, b 280, t_w 8, t_f 13, r 24; welded with 5 mm flange welds; S235.
Profile_Record he_girder(bool rolled) {
    Profile_Record g;
    Profile_Clear(&g);
    g.type = PROFILE_I;
    g.h = 270;
    g.t_w = 8;
    g.b_o = g.b_u = 280;
    g.t_o = g.t_u = 13;
    g.rolled = rolled ? 1 : 0;
    if (rolled) g.r_top = g.r_bottom = 24;
    else g.a_top = g.a_bottom = 5;
    Profile_Build(&g, nullptr, 0, "");
    g.mat.fy = 235;
    g.mat.fu = 360;
    g.mat.E = 210000;
    g.mat.G = 81000;
    return g;
}

struct Category {
    double x, z, tau;
    const char *reference;
    uint32_t flags;  // bits that must be set
};

void expect_point(const Details_Notch_Point &p, const Category &c, const char *what) {
    EXPECT_EQ(p.category_sigma_x, c.x) << what;
    EXPECT_EQ(p.category_sigma_z, c.z) << what;
    EXPECT_EQ(p.category_tau, c.tau) << what;
    EXPECT_STREQ(p.reference, c.reference) << what;
    EXPECT_EQ(p.flags & c.flags, c.flags) << what;
}

} // namespace

TEST(FatigueCategories, TableOfKindsAndPositions) {
    // girder section points, rolled and welded, load on the upper flange
    Work rolled;
    rolled.w->girder = he_girder(true);
    for (int i = 0; i < 20; ++i) rolled.point(0, 0, 0, 0);
    Details_Assign_Notch_Categories(rolled.w.get());
    for (int i = 0; i < 20; ++i) EXPECT_EQ(rolled.w->notch_points[i].category_sigma_x, 160) << i;
    expect_point(rolled.w->notch_points[0], {160, 0, 0, " 8.1(2)", FAT_CATEGORY | FAT_UNWELDED}, "rolled 0");
    expect_point(rolled.w->notch_points[3], {160, 160, 100, " 8.1(2) 8.1(6) 8.10(1)", FAT_LOCAL}, "rolled 3");

    Work welded;
    welded.w->girder = he_girder(false);
    for (int i = 0; i < 20; ++i) welded.point(0, 0, 0, 0);
    Details_Assign_Notch_Categories(welded.w.get());
    expect_point(welded.w->notch_points[3], {100, 40, 100, " 8.2(7) 8.1(6) 8.10(4)*", FAT_LOCAL | FAT_RAISED}, "welded 3");
    expect_point(welded.w->notch_points[2], {0, 0, 80, " 8.5(8)", FAT_WELD}, "welded 2");
    expect_point(welded.w->notch_points[0], {160, 0, 0, " 8.1(1)", FAT_UNWELDED}, "welded 0");

    welded.w->girder.full_pen_top = 1;
    Details_Assign_Notch_Categories(welded.w.get());
    expect_point(welded.w->notch_points[3], {100, 71, 100, " 8.2(7) 8.1(6) 8.10(2)", FAT_LOCAL}, "full penetration");
    EXPECT_EQ(welded.w->notch_points[3].flags & FAT_RAISED, 0u);

    // interrupted rail welds: L = sqrt2 a_w + t_f + a_f against the rail foot width
    struct Rail {
        double L, b_r, category;
        const char *reference;
    } rails[] = {{150, 25, 50, " 8.5(1)"}, {350, 60, 36, " 8.5(6)"}, {40, 60, 80, " 8.5(1)"}};
    for (const Rail &r : rails) {
        Work t;
        t.w->girder = he_girder(true);
        t.w->crane = 1;
        t.w->crane_runway.fixing = DETAILS_FIXING_SHEAR_RESISTANT;
        t.w->crane_runway.connection_kind = 2;
        t.w->crane_runway.a_w = 5;
        t.w->crane_runway.b_r = r.b_r;
        t.w->girder.t_o = r.L - 1.4142135623730951 * 5;
        for (int i = 0; i < 4; ++i) t.point(3, FAT_UPPER_FLANGE, 0, 0);
        Details_Assign_Notch_Categories(t.w.get());
        expect_point(t.w->notch_points[1], {r.category, 0, 0, r.reference, FAT_CATEGORY}, "rail");
        expect_point(t.w->notch_points[0], {0, 40, 80, " 8.5(3)* 8.5(8)", FAT_WELD | FAT_RAISED}, "rail weld");
    }

    // end plate: welds, plate at the flanges, web, bolts and plate points, rib
    Work plate;
    plate.w->girder = he_girder(true);
    plate.w->girder.t_u = 40;  // a thicker lower flange takes its own thickness
    plate.w->a_w1 = plate.w->a_w2 = plate.w->a_w3 = 5;
    plate.w->plate_thickness = 150;
    plate.w->bolt_rows = 2;
    plate.w->gross_section = 0;
    plate.w->rib = 1;
    plate.w->rib_weld = 4;
    plate.w->rib_plate.t = 10;
    plate.w->rib_plate.b = 100;
    plate.w->rib_plate.l = 40;
    for (int i = 0; i < 18; ++i) plate.point(4, 0, 0, 0);
    Details_Assign_Notch_Categories(plate.w.get());
    const Details_Notch_Point *pp = plate.w->notch_points;
    expect_point(pp[0], {36, 0, 0, " 8.5(3)", FAT_WELD}, "flange weld");
    expect_point(pp[1], {56, 0, 0, " 8.5(1)", FAT_CATEGORY}, "plate at upper flange, t_f 13");
    expect_point(pp[5], {50, 0, 0, " 8.5(1)", FAT_CATEGORY}, "plate at lower flange, t_f 40");
    expect_point(pp[8], {36, 0, 80, " 8.5(3) 8.5(8)", FAT_WELD}, "web weld");
    expect_point(pp[9], {0, 0, 100, " 8.2(5)", FAT_CATEGORY}, "plate at web");
    expect_point(pp[10], {36, 0, 80, " 8.5(3) 8.5(8)", FAT_WELD}, "upper end of the web weld");
    expect_point(pp[11], {36, 0, 80, " 8.5(3) 8.5(8)", FAT_WELD}, "lower end of the web weld");
    expect_point(pp[12], {50, 0, 100, " 8.1(14) 8.1(15)", FAT_BOLT}, "bolt");
    expect_point(pp[13], {50, 0, 0, " 8.1(13)", FAT_UNWELDED}, "plate at row, net");
    expect_point(pp[16], {36, 0, 80, " 8.5(3) 8.5(8)", FAT_WELD}, "rib weld");
    expect_point(pp[17], {80, 0, 0, " 8.4(1)", FAT_CATEGORY}, "rib 40 mm");

    // transverse stiffeners (EN 1993-1-9 Table 8.4, detail 7): l = t_st + 2 sqrt2 a along the
    // stress, 80 up to 50 mm and 71 up to 80 mm, whatever the stiffener's length across; the web
    // where the stiffener ends takes the principal stress range with the web weld's legs, and
    // keeps the parent metal in shear
    struct Stiffener {
        double t_st, a_f, a_w, l_st, flange, web;
    } stiffeners[] = {
        {12, 5, 4, 373, 80, 80},  // 26.1 and 23.3 mm
        {40, 5, 3, 120, 71, 80},  // 54.1 and 48.5 mm
        {30, 8, 8, 60, 71, 71},   // 52.6 mm at both
    };
    for (const Stiffener &st : stiffeners) {
        SCOPED_TRACE(st.t_st);
        Work t;
        t.w->girder = he_girder(true);
        t.w->transverse_stiffeners = 1;
        t.w->transverse_profile.t_w = st.t_st;
        t.w->transverse_profile.b_o = st.l_st;
        t.w->a_st_qf = st.a_f;
        t.w->a_st_qw = st.a_w;
        for (int i = 0; i < 12; ++i) t.point(1, 0, 0, 0);
        Details_Assign_Notch_Categories(t.w.get());
        for (int k : {0, 1, 4, 5})
            expect_point(t.w->notch_points[k], {st.flange, 0, 0, " 8.4(7)", FAT_CATEGORY}, "flange");
        for (int k : {2, 3, 8, 9}) {
            expect_point(t.w->notch_points[k], {st.web, 0, 100, " 8.4(7) 8.1(6)", FAT_CATEGORY | FAT_PRINCIPAL}, "web");
        }
    }

    // a girder outside the I family gets nothing
    Work flat;
    Profile_Preset_Flat_100x10(&flat.w->girder);
    flat.point(0, FAT_CATEGORY | FAT_LOCAL, 99, 99);
    Details_Assign_Notch_Categories(flat.w.get());
    expect_point(flat.w->notch_points[0], {0, 0, 0, "", 0}, "flat");
    EXPECT_EQ(flat.w->notch_points[0].flags & (FAT_CATEGORY | FAT_LOCAL), 0u);
}

namespace {

struct Fatigue_Record : details_test::Record {
    explicit Fatigue_Record(bool rolled) {
        d->fatigue = 1;
        Profile_Record g = he_girder(rolled);
        Profile_Copy(&g, &d->girder);
        d->fatigue_data.auto_select = 1;
        d->fatigue_data.categories_by_table = 1;
        d->fatigue_data.lambda_sigma = d->fatigue_data.lambda_sigma_plus = 0.63;
        d->fatigue_data.lambda_tau = d->fatigue_data.lambda_tau_plus = 0.758;
        d->fatigue_data.gamma_mf = 1.15;
    }
    std::vector<int> active() const {
        std::vector<int> a;
        for (int i = 0; i < d->fatigue_data.row_count; ++i)
            if (d->fatigue_data.rows[i].active) a.push_back(i);
        return a;
    }
};

} // namespace

TEST(FatiguePoints, GeneratedFromTheGirderWithDefaultSelection) {
    Fatigue_Record rolled(true);
    ASSERT_EQ(Details_Fatigue_Prepare(rolled.d), 0);
    const Details_Fatigue_Record &f = rolled.d->fatigue_data;
    ASSERT_EQ(f.row_count, 20);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(f.rows[i].kind, 0);
    EXPECT_EQ(rolled.active(), (std::vector<int>{0, 3, 7, 8, 12, 15}));
    EXPECT_STREQ(f.rows[0].reference, " 8.1(2)");
    // mirror halves
    EXPECT_DOUBLE_EQ(f.rows[19].y_f, -f.rows[0].y_f);
    EXPECT_DOUBLE_EQ(f.rows[19].z_f, f.rows[0].z_f);

    Fatigue_Record welded(false);
    ASSERT_EQ(Details_Fatigue_Prepare(welded.d), 0);
    const Details_Fatigue_Record &g = welded.d->fatigue_data;
    EXPECT_EQ(welded.active(), (std::vector<int>{0, 2, 3, 7, 8, 12, 13, 15}));
    const double w = welded.d->girder.t_w / 2;
    for (int d : {3, 6}) {
        EXPECT_EQ(g.rows[d].flags & FAT_WEB, FAT_WEB) << d;
        EXPECT_DOUBLE_EQ(g.rows[d].y_f, -w) << d;
    }

    // tip roundings of 0.01 mm are ignored, 0.02 mm are not
    for (double k : {0.01, 0.02}) {
        Fatigue_Record t(false);
        t.d->girder.r2_top = k;
        Details_Fatigue_Prepare(t.d);
        double root_top, root_bottom, toe_top, toe_bottom;
        Profile_Root_Sizes(&t.d->girder, &root_top, &root_bottom, &toe_top, &toe_bottom);
        const double z_1 = t.d->fatigue_data.rows[1].z_f;
        if (toe_top > 0.01) EXPECT_DOUBLE_EQ(z_1, t.d->girder.t_o - toe_top) << k;
        else EXPECT_DOUBLE_EQ(z_1, t.d->girder.t_o) << k;
    }

    // the other half removed by the side switch
    Fatigue_Record side(true);
    side.d->fatigue_data.side = 2;
    Details_Fatigue_Prepare(side.d);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(side.d->fatigue_data.rows[i].kind, i < 10 ? -1 : 0) << i;
}

TEST(FatiguePoints, UserChoicesSurviveSmallMoves) {
    for (double move : {0.0005, 0.002}) {
        Fatigue_Record t(true);
        t.d->fatigue_data.auto_select = 0;
        t.d->fatigue_data.categories_by_table = 0;
        ASSERT_EQ(Details_Fatigue_Prepare(t.d), 0);
        Details_Notch_Row &r = t.d->fatigue_data.rows[5];
        r.active = 0;
        r.delta_sigma_x_rd = 125;
        for (Details_Notch_Row &row : t.d->fatigue_data.rows) row.z_f += move;  // as if the girder moved
        ASSERT_EQ(Details_Fatigue_Prepare(t.d), 0);
        const Details_Notch_Row &after = t.d->fatigue_data.rows[5];
        if (move < 0.001) {
            EXPECT_EQ(after.active, 0);
            EXPECT_EQ(after.delta_sigma_x_rd, 125);
        } else {
            EXPECT_EQ(after.active, 1);
            EXPECT_EQ(after.delta_sigma_x_rd, 0);
        }
    }
}

TEST(FatiguePoints, FiftyPointsAndNoMore) {
    // 20 girder points, 12 end-plate weld points and two per bolt row: 9 rows fill 50, 10 do not fit
    for (int rows : {9, 10}) {
        Fatigue_Record t(true);
        t.d->end_plate_connection = 1;
        t.d->bolted = 1;
        t.d->bolt_rows = rows;
        t.d->end_plate.b = 300;
        t.d->end_plate.t = 20;
        t.d->e_1 = 40;
        t.d->a_w1 = t.d->a_w2 = t.d->a_w3 = 5;
        for (double &p : t.d->row_spacings) p = 60;
        Bolt_Init(&t.d->bolt);
        t.d->bolt.bolt_class = 5;  // 8.8
        t.d->spacing_rule = 2;     // spacings only noted
        t.d->e_2 = 60;
        EXPECT_EQ(Details_Fatigue_Prepare(t.d), rows == 9 ? 0 : DETAILS_FATIGUE_TOO_MANY_POINTS) << rows;
        EXPECT_EQ(t.d->fatigue_data.row_count, 50);
        // the data check refuses the 51st point with its list line and its box
        plat::headless::begin_test(0);
        const std::string s = listed([&](FILE *l) { Details_Check_Data(t.d, l, 1, 1); });
        const bool refused = has(s, "Ermüdung: mehr als 50 Kerbpunkte"_cp);
        EXPECT_EQ(refused, rows == 10) << s;
        EXPECT_EQ(has(plat::headless::log_text(), "mehr als 50 Kerbpunkte"), rows == 10) << plat::headless::log_text();
        plat::headless::end_test();
    }
}

TEST(FatigueCheck, RunsOverTheLoadCasesAndKeepsErrors) {
    Fatigue_Record t(true);
    ASSERT_EQ(Details_Fatigue_Prepare(t.d), 0);
    Details_Reset_Loads(t.d, 2);
    t.d->list1[0].f[DLI_M_Y] = 100e6;
    t.d->list1[0].f[DLI_V_Z] = 100e3;
    t.d->list1[1].f[DLI_M_Y] = -20e6;
    ASSERT_EQ(Details_Fatigue_Check(t.d, nullptr, 1), 0);
    const Details_Fatigue_Record &f = t.d->fatigue_data;
    EXPECT_GT(f.max_utilisation, 0.1);
    ASSERT_GE(f.governing_point, 1);
    EXPECT_EQ(f.rows[f.governing_point - 1].utilisation, f.max_utilisation);
    // the upper flange tip: M_y range 120 kNm over I_y, category 160
    const Profile_Record &g = t.d->girder;
    EXPECT_NEAR(f.rows[0].utilisation, 1.15 * 0.63 * (120e6 * g.z_s / g.I_y) / 160, 2e-4);
    EXPECT_EQ(f.rows[19].utilisation, 0.0);  // not selected

    // the list carries the check at level 1
    const std::string s = listed([&](FILE *l) { Details_Fatigue_Check(t.d, l, 1); });
    EXPECT_TRUE(has(s, "Nachweis der Kerbspannungen:")) << s;

    // a girder outside the I family is an error, not a pass
    Fatigue_Record flat(true);
    Profile_Preset_Flat_100x10(&flat.d->girder);
    Details_Reset_Loads(flat.d, 1);
    flat.d->list1[0].f[DLI_N] = 1e3;
    EXPECT_NE(Details_Fatigue_Check(flat.d, nullptr, 1), 0);
    EXPECT_LT(flat.d->fatigue_data.max_utilisation, -0.001);
}

// A welded end plate: the web weld is checked at its two ends beside the roots of the flanges, where
// the bending range is largest, with the web's stress carried over its thickness by two throats,
// Δσ_w = Δσ_x t_w / (2 a_w), against detail 3 of Table 8.5 (category 36); at mid-height the
// bending range is none.
TEST(FatigueCheck, WebWeldIsCheckedAtItsEnds) {
    Fatigue_Record t(true);
    t.d->end_plate_connection = 1;
    t.d->a_w1 = t.d->a_w2 = 8;
    t.d->a_w3 = 4;
    ASSERT_EQ(Details_Fatigue_Prepare(t.d), 0);
    const Details_Fatigue_Record &f = t.d->fatigue_data;
    ASSERT_EQ(f.row_count, 32);
    const Profile_Record &g = t.d->girder;
    const int top = 30, bottom = 31, middle = 28;
    EXPECT_NEAR(f.rows[top].z_f, g.t_o + g.r_top, 1e-9);
    EXPECT_NEAR(f.rows[bottom].z_f, g.h - g.t_u - g.r_bottom, 1e-9);
    for (int k : {top, bottom}) {
        EXPECT_EQ(f.rows[k].flags & (FAT_WELD | FAT_WEB | FAT_WELD_END), FAT_WELD | FAT_WEB | FAT_WELD_END) << k;
        EXPECT_EQ(f.rows[k].delta_sigma_x_rd, 36) << k;
        EXPECT_EQ(f.rows[k].active, 1) << k;
    }
    Details_Reset_Loads(t.d, 2);
    t.d->list1[0].f[DLI_M_Y] = 100e6;
    const std::string s = listed([&](FILE *l) { ASSERT_EQ(Details_Fatigue_Check(t.d, l, 1), 0); });
    const double z = g.z_s - g.t_o - g.r_top;
    const double u = 1.15 * 0.63 * (100e6 * z / g.I_y) * g.t_w / (2 * 4) / 36;
    EXPECT_NEAR(f.rows[top].utilisation, u, 2e-4);
    EXPECT_NEAR(f.rows[bottom].utilisation, u, 2e-4);
    EXPECT_LT(f.rows[middle].utilisation, 1e-3);
    EXPECT_GE(f.max_utilisation, u - 2e-4);
    EXPECT_TRUE(has(s, "Pkt. 31 (Stegnahtende): ╠, Í in der Naht = t╬\\w╬r/(2╬/.╬ra╬\\w╬r)"_cp)) << s;
}

TEST(FatigueReport, NotchTable) {
    details_test::Record r;
    Details_Fatigue_Record &f = r.d->fatigue_data;
    // no rows: the head with the boundaries of an empty table and no note
    std::string s = details_test::written([&](FILE *l) { Details_Report_Notch_Table(&f, l); });
    EXPECT_TRUE(has(s, "\n4.4 4.6 20.5 20.5 41.5\n")) << s;
    EXPECT_FALSE(has(s, " 0 0 0 0 0 0 0 2"));
    EXPECT_FALSE(has(s, "Nachweis der"));
    EXPECT_TRUE(has(s, "#END_OF_TEXT\n"));

    // rows 2 and 4 active, 3 inactive; a weld point and a bolt point with their marks and notes
    f.row_count = 4;
    for (int i = 0; i < 4; ++i) {
        f.rows[i].kind = DETAILS_NOTCH_PLATE;
        f.rows[i].delta_sigma_x_rd = 36;
    }
    f.rows[0].active = 0;
    f.rows[2].active = 0;
    f.rows[1].flags = FAT_WELD | FAT_UPPER_FLANGE;
    f.rows[3].flags = FAT_BOLT | FAT_END_PLATE;
    s = details_test::written([&](FILE *l) { Details_Report_Notch_Table(&f, l); });
    EXPECT_TRUE(has(s, "\n °  2"_cp)) << s;
    EXPECT_TRUE(has(s, "\n x  4")) << s;
    EXPECT_FALSE(has(s, "   3    ")) << s;
    EXPECT_TRUE(has(s, "\n4.4 4.6 20.5 28.5 49.5\n")) << s;  // one range column
    EXPECT_TRUE(has(s, "°: Nachweis der Schweißnaht,  x: Nachweis der Schraube"_cp)) << s;

    // 21 printed rows mark the control line, 20 do not
    for (int rows : {20, 21}) {
        f.row_count = rows;
        for (int i = 0; i < rows; ++i) {
            f.rows[i].active = 1;
            f.rows[i].kind = DETAILS_NOTCH_GIRDER;
            f.rows[i].flags = FAT_UPPER_FLANGE;
        }
        s = details_test::written([&](FILE *l) { Details_Report_Notch_Table(&f, l); });
        EXPECT_EQ(has(s, "1 1 -1 -1 5 0 0 0 0 0 0 0 2\n"), rows == 21) << rows;
    }
}

TEST(FatigueReport, GammaLineAndDamageEquivalenceFactors) {
    details_test::Record r;
    std::string s = listed([&](FILE *l) { Details_Print_Gamma_Mf(&r.d->fatigue_data, l); });
    EXPECT_TRUE(has(s, "Bemessungskonzept: Schadenstoleranz,  Schadensfolgen: hoch  ê  Ermüdungsfestigkeit └╬\\Mf╬r = 1.15"_cp))
        << s;

    // crane class S8 takes S9 for the local ranges; S9 keeps its own
    r.d->fatigue = 1;
    r.d->crane = 1;
    r.d->fatigue_data.lambda_from_class = 1;
    r.d->crane_runway.crane_class = 8;
    s = listed([&](FILE *l) { Details_Set_Lambda_Factors(r.d, l); });
    EXPECT_TRUE(has(s, "Kranklasse S9: ")) << s;
    EXPECT_DOUBLE_EQ(r.d->fatigue_data.lambda_sigma, 1.260);
    EXPECT_DOUBLE_EQ(r.d->fatigue_data.lambda_sigma_plus, 1.587);
    r.d->crane_runway.crane_class = 9;
    Details_Set_Lambda_Factors(r.d, nullptr);
    EXPECT_DOUBLE_EQ(r.d->fatigue_data.lambda_sigma_plus, 1.587);
    EXPECT_DOUBLE_EQ(r.d->fatigue_data.lambda_tau_plus, 1.320);

    // without a crane runway the plus factors follow the plain ones, list or not
    r.d->crane = 0;
    r.d->fatigue_data.lambda_sigma = 0.5;
    r.d->fatigue_data.lambda_tau = 0.6;
    Details_Set_Lambda_Factors(r.d, nullptr);
    EXPECT_DOUBLE_EQ(r.d->fatigue_data.lambda_sigma_plus, 0.5);
    EXPECT_DOUBLE_EQ(r.d->fatigue_data.lambda_tau_plus, 0.6);
}

}  // namespace BRACKET_TEST_FILE_ID
