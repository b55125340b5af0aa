// The weld check on the line cross-section with the real weld checks: section values, forces moved
// and distributed, the stresses in the end points, their checks and the failure paths that must
// never read as a pass.
#include <gtest/gtest.h>

#include "rec_version.h"
#include "records_test_util.h"
#include "weldline_test_util.h"
#include "num_constants.h"

#include <cmath>
#include <string>

namespace BRACKET_TEST_FILE_ID {

using records_test::cp;
using weldline_test::built;
using weldline_test::record;
using weldline_test::section;

namespace {

// Stresses of the end points as the check computes them (no list).
weldline::Work stresses(WeldLine_Record &r) {
    weldline::Work w = built(r);
    EXPECT_TRUE(weldline::Section_Values(w));
    EXPECT_EQ(weldline::Distribute(w), nullptr);
    weldline::Point_Stresses(w);
    return w;
}

bool has(const std::string &out, const char *utf8) { return out.find(cp(utf8)) != std::string::npos; }

// Flat bar 100 x 10 welded on both side faces with a = 4 (S235 on an S235 plate of 20 mm).
WeldLine_Record flat_bar_sides() {
    WeldLine_Record r = record(section(1, 100, 10));
    r.a_w[1] = r.a_w[2] = 4.0;
    r.weld_no[1] = 2;
    r.weld_no[2] = 3;
    r.skip_throat_rules = 1;
    r.directional = 1;
    r.check_switch = 1;
    return r;
}

Profile_Record i_section() { return section(4, 300, 8, 150, 12, 150, 12); }

WeldLine_Record i_welded(const double a[8]) {
    const Profile_Record p = i_section();
    WeldLine_Record r = record(p);
    double l[WELDLINE_SLOTS];
    WeldLine_Default_Welds(&p, l, r.weld_no);
    for (int s = 0; s < 8; ++s) r.a_w[s] = a[s];
    r.skip_throat_rules = 1;
    r.directional = 1;
    r.check_switch = 1;
    return r;
}

TEST(WeldLineCheck, FlatBarUnderBendingByTheDirectionalMethod) {
    WeldLine_Record r = flat_bar_sides();
    r.M_y = 1e6;  // 1 kNm
    const weldline::Work w = stresses(r);
    EXPECT_NEAR(w.I_wy * 1e-4, 66.67, 0.005);
    EXPECT_NEAR(w.line[1].p[0].sigma, -75.0, 1e-9);  // top end
    EXPECT_NEAR(w.line[1].p[1].sigma, 75.0, 1e-9);

    EXPECT_EQ(WeldLine_Check(&r, nullptr, 1, 0, 0, 0), 0);
    EXPECT_NEAR(r.sigma_perp, -53.03, 0.005);
    EXPECT_NEAR(r.tau_perp, -53.03, 0.005);
    EXPECT_NEAR(r.sigma_1_Ed, 106.07, 0.005);
    EXPECT_NEAR(r.f1w_d, 360.0, 1e-9);
    EXPECT_NEAR(r.U_max, 106.066 / 360.0, 1e-4);
    char printed[16];
    std::snprintf(printed, sizeof printed, "%.3f", r.U_max);
    EXPECT_STREQ(printed, "0.295");
    EXPECT_DOUBLE_EQ(r.U_line[1], r.U_max);
    EXPECT_DOUBLE_EQ(r.U_line[2], r.U_max);
    // Checking the same record again gives the same results.
    const double first = r.U_max;
    EXPECT_EQ(WeldLine_Check(&r, nullptr, 1, 0, 0, 0), 0);
    EXPECT_DOUBLE_EQ(r.U_max, first);
}

TEST(WeldLineCheck, EndPointStressesOnTheThroatSection) {
    // N = 80 kN on 800 mm2 of weld: 100 N/mm2 in every end point.
    WeldLine_Record r = flat_bar_sides();
    r.N = 80000.0;
    EXPECT_EQ(WeldLine_Check(&r, nullptr, 0, 0, 0, 0), 0);
    EXPECT_NEAR(r.sigma_x, 100.0, 1e-9);
    EXPECT_NEAR(r.sigma_perp, 70.71, 0.005);
    EXPECT_NEAR(r.tau_perp, 70.71, 0.005);

    // A slot marked as a full-penetration butt weld is turned by 0 degrees.
    r.butt_flag[1] = r.butt_flag[2] = 1;
    EXPECT_EQ(WeldLine_Check(&r, nullptr, 0, 0, 0, 0), 0);
    EXPECT_NEAR(r.sigma_perp, 100.0, 1e-9);
    EXPECT_NEAR(r.tau_perp, 0.0, 1e-9);

    // Simplified method: the resultant of 120 and 50 N/mm2.
    r = flat_bar_sides();
    r.directional = 0;
    r.N = 96000.0;
    r.V_z = 40000.0;
    EXPECT_EQ(WeldLine_Check(&r, nullptr, 0, 0, 0, 0), 0);
    EXPECT_NEAR(r.sigma_x, 120.0, 1e-9);
    EXPECT_NEAR(r.tau_z, 50.0, 1e-9);
    EXPECT_NEAR(r.F_w_Ed, 130.0 * 4.0 * 1000.0, 1e-6);
    EXPECT_GT(r.F_w_Rd, 0.0);
}

TEST(WeldLineCheck, PointsWithoutStressAreNotChecked) {
    const double a[8] = {4, 0, 4, 4, 0, 0, 4, 0};  // both outer flange faces and both web faces
    WeldLine_Record r = i_welded(a);
    r.V_z = 100000.0;
    EXPECT_EQ(WeldLine_Check(&r, nullptr, 0, 0, 0, 0), 0);
    EXPECT_GT(r.U_line[2], 0.0);   // web welds carry the shear
    EXPECT_EQ(r.U_line[0], 0.0);   // flange welds carry nothing
    EXPECT_EQ(r.U_line[3], 0.0);
    EXPECT_NEAR(r.tau_z, 100000.0 / (2 * 4 * 276.0), 1e-9);
}

TEST(WeldLineCheck, FailedPointKeepsTheGroupFailed) {
    // Weld 2 is a slot weld without hole: its check fails; weld 3, a butt weld, passes later.
    WeldLine_Record r = flat_bar_sides();
    r.weld_kind = WELD_SLOT;
    r.butt_flag[2] = 1;
    r.N = 80000.0;
    EXPECT_EQ(WeldLine_Check(&r, nullptr, 0, 0, 0, 0), 1);
    EXPECT_DOUBLE_EQ(r.U_max, -1.0);
    EXPECT_DOUBLE_EQ(r.U_line[1], -1.0);
    EXPECT_GT(r.U_line[2], 0.001);
}

TEST(WeldLineCheck, NothingCarriedNeverPasses) {
    // A record straight from the initialisation: forces but no weld.
    WeldLine_Record r = record(section(1, 100, 10));
    r.check_switch = 1;
    r.N = 1000.0;
    EXPECT_EQ(WeldLine_Check(&r, nullptr, 0, 0, 0, 0), 1);
    EXPECT_DOUBLE_EQ(r.U_max, -1.0);
    // Without forces there is nothing to carry.
    r.N = 0.0;
    EXPECT_EQ(WeldLine_Check(&r, nullptr, 0, 0, 0, 0), 1);
    EXPECT_DOUBLE_EQ(r.U_max, 0.0);
    // Every weld dropped by the minimum length: the same.
    r = flat_bar_sides();
    r.l_w[1] = r.l_w[2] = 20.0;
    r.M_y = 1e6;
    EXPECT_EQ(WeldLine_Check(&r, nullptr, 0, 0, 0, 0), 1);
    EXPECT_DOUBLE_EQ(r.U_max, -1.0);
    // A section type without slots.
    Profile_Record box;
    Profile_Clear(&box);
    box.type = PROFILE_BOX;
    r = record(box);
    r.a_w[0] = 5.0;
    r.check_switch = 1;
    r.V_z = 5000.0;
    EXPECT_EQ(WeldLine_Check(&r, nullptr, 0, 0, 0, 0), 1);
    EXPECT_DOUBLE_EQ(r.U_max, -1.0);
}

TEST(WeldLineCheck, LoadsWithoutACarrierEndTheCheck) {
    struct Case {
        const char *name;
        WeldLine_Record r;
        const char *message;
    };
    const double flanges[8] = {5, 0, 0, 5, 0, 0, 0, 0};
    WeldLine_Record shear = i_welded(flanges);
    shear.V_z = 50000.0;
    const double top[8] = {5, 0, 0, 0, 0, 0, 0, 0};  // only the outer face of the top flange
    WeldLine_Record single = i_welded(top);
    single.M_y = 1e6;
    WeldLine_Record eccentric = i_welded(top);
    eccentric.N = 10000.0;  // acts at the member centroid, 150 mm below the only line
    const Case cases[] = {
        {"shear without web welds", shear,
         "Querkraft V╬\\z╬r aus der konventionellen Aufteilungsmethode kann nicht aufgenommen werden"},
        {"moment on a single line", single, "Normalkraft/Momente können nicht aufgenommen werden, "},
        {"eccentric normal force on a single line", eccentric, "Normalkraft/Momente können nicht aufgenommen werden, "},
    };
    for (Case c : cases) {
        int result = 0;
        const std::string out =
            records_test::capture([&](FILE *l) { result = WeldLine_Check(&c.r, l, 1, 0, 0, 0); });
        EXPECT_EQ(result, 1) << c.name;
        EXPECT_DOUBLE_EQ(c.r.U_max, -1.0) << c.name;
        EXPECT_TRUE(has(out, c.message)) << c.name << "\n" << out;
        EXPECT_NE(out.find(Rec_Verdict_Not_Ok()), std::string::npos) << c.name;
        // Without a list the same result.
        EXPECT_EQ(WeldLine_Check(&c.r, nullptr, 1, 0, 0, 0), 1) << c.name;
        EXPECT_DOUBLE_EQ(c.r.U_max, -1.0) << c.name;
    }
}

TEST(WeldLineCheck, ContactShareRelievesCompressionOnly) {
    WeldLine_Record r = flat_bar_sides();
    r.M_y = 1e6;
    r.contact_share = 0.9;
    EXPECT_EQ(WeldLine_Check(&r, nullptr, 0, 0, 0, 0), 0);
    EXPECT_DOUBLE_EQ(r.contact_share, 0.75);
    r.contact_share = 0.5;
    const weldline::Work w = stresses(r);
    EXPECT_NEAR(w.line[1].p[0].sigma, -37.5, 1e-9);
    EXPECT_EQ(w.line[1].p[0].contact, 1);
    EXPECT_NEAR(w.line[1].p[1].sigma, 75.0, 1e-9);
    EXPECT_EQ(w.line[1].p[1].contact, 0);
}

TEST(WeldLineCheck, StressesOnlyAndSectionLineModes) {
    WeldLine_Record r = flat_bar_sides();
    r.M_y = 1e6;
    r.check_switch = 0;
    int result = -1;
    const std::string out = records_test::capture([&](FILE *l) { result = WeldLine_Check(&r, l, 2, 0, 0, 0); });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(r.U_max, 0.0);
    EXPECT_TRUE(has(out, "╬HSpannungen in den Endpunkten der Nähte:"));
    EXPECT_TRUE(has(out, "╬t╠╬\\w,x╬r = -75.00 N/mm² "));
    EXPECT_FALSE(has(out, "Nachweise in den Endpunkten"));

    // Section lines: the plates of an I with a = thickness, extremes kept per line.
    const Profile_Record p = i_section();
    WeldLine_Record s = record(p);
    s.check_switch = -1;
    s.skip_throat_rules = s.skip_min_length = 1;
    s.a_w[0] = s.a_w[3] = 12.0;
    s.l_w[0] = s.l_w[3] = 150.0;
    s.a_w[2] = 8.0;
    s.l_w[2] = 276.0;
    s.weld_no[0] = 1;
    s.weld_no[2] = 2;
    s.weld_no[3] = 3;
    s.M_y = 50e6;
    EXPECT_EQ(WeldLine_Check(&s, nullptr, 0, 0, 0, 0), 0);
    EXPECT_EQ(s.U_max, 0.0);
    EXPECT_LT(s.sigma_min[0], 0.0);
    EXPECT_DOUBLE_EQ(s.sigma_max[0], s.sigma_min[0]);  // one depth
    EXPECT_GT(s.sigma_max[3], 0.0);
    EXPECT_NEAR(s.sigma_max[2], -s.sigma_min[2], 1e-9);
    EXPECT_EQ(s.sigma_max[5], 0.0);
    // the signed stresses at the ends: a sagging moment compresses the top of the web line
    EXPECT_DOUBLE_EQ(s.sigma_start[2], s.sigma_min[2]);
    EXPECT_DOUBLE_EQ(s.sigma_end[2], s.sigma_max[2]);
    EXPECT_DOUBLE_EQ(s.sigma_start[3], s.sigma_end[3]);
    EXPECT_EQ(s.sigma_start[5], 0.0);
    s.M_y = -50e6;
    EXPECT_EQ(WeldLine_Check(&s, nullptr, 0, 0, 0, 0), 0);
    EXPECT_GT(s.sigma_start[2], 0.0);
    EXPECT_DOUBLE_EQ(s.sigma_start[2], s.sigma_max[2]);
    // A web end on the neutral axis, with the lines in the middle of the plates (flanges 144 mm from
    // the centroid, the web on the axis): N = 100 kN and the hogging moment that puts zero stress at
    // the web's bottom end (Z = 288, 138 mm below the centroid), A = 5808 mm²,
    // I = 2 (1800 144² + 150 12³/12) + 8 276³/12 = 88709184 mm⁴. The stressless end drops out of
    // the extremes, not out of the end stresses.
    s.weld_kind = WELD_BUTT;
    s.full_penetration = 1;
    s.N = 100e3;
    s.M_y = -s.N * 88709184.0 / (138.0 * 5808.0);
    EXPECT_EQ(WeldLine_Check(&s, nullptr, 0, 0, 0, 0), 0);
    EXPECT_NEAR(s.sigma_end[2], 0.0, 1e-6);
    EXPECT_NEAR(s.sigma_start[2], 2 * s.N / 5808.0, 1e-6);
}

TEST(WeldLineCheck, FullPenetrationButtWeldRestoresTheEndFaceSwitch) {
    WeldLine_Record r = flat_bar_sides();
    r.weld_kind = WELD_BUTT;
    r.full_penetration = 1;
    r.theta = 0.0;
    r.all_round = 1;
    r.a_w[0] = 10.0;
    r.N = 50000.0;
    r.no_end_faces = 0;
    WeldLine_Check(&r, nullptr, 0, 0, 0, 0);
    EXPECT_EQ(r.no_end_faces, 0);
}

TEST(WeldLineCheck, SymmetricIGivesMirrorWeldsTheSameStresses) {
    const double a[8] = {5, 4, 4, 5, 4, 4, 4, 4};
    WeldLine_Record r = i_welded(a);
    r.N = 100000.0;
    r.M_y = 40e6;
    const weldline::Work w = stresses(r);
    EXPECT_EQ(w.symmetric, 1);
    const int pairs[3][2] = {{1, 5}, {2, 6}, {4, 7}};
    for (const auto &pr : pairs)
        for (int k = 0; k < 2; ++k)
            EXPECT_NEAR(w.line[pr[0]].p[k].sigma, w.line[pr[1]].p[k].sigma, 1e-9) << pr[0];
    EXPECT_EQ(w.mirror[5], 1);
    // A throat that breaks the symmetry.
    r.a_w[5] = 5.0;
    EXPECT_EQ(stresses(r).symmetric, 0);
}

TEST(WeldLineCheck, DistributionBalancesInEveryShearMode) {
    const double a[8] = {5, 4, 4, 5, 4, 4, 4, 4};
    for (int mode = 0; mode <= 2; ++mode) {
        WeldLine_Record r = i_welded(a);
        r.shear_mode = mode;
        r.N = 100000.0;
        r.M_y = 40e6;
        r.M_z = 5e6;
        r.V_z = 80000.0;
        r.V_y = 10000.0;
        EXPECT_EQ(WeldLine_Check(&r, nullptr, 0, 0, 0, 0), 0) << mode;
        EXPECT_GT(r.U_max, 0.001) << mode;
        const weldline::Work w = stresses(r);
        EXPECT_EQ(w.distributed, 1) << mode;
        double N = 0, V_z = 0;
        for (const weldline::Line &ln : w.line)
            if (ln.present) {
                N += ln.N_k;
                V_z += ln.Vz_k;
            }
        EXPECT_NEAR(N, 100000.0, 1e-3) << mode;
        if (mode != 0) {
            EXPECT_NEAR(V_z, 80000.0, 1e-3) << mode;
        }
    }
}

TEST(WeldLineCheck, LinesWithoutNumbersTakeTheirShare) {
    // All round, no weld numbers given: every line still carries its part of the normal force.
    WeldLine_Record r = record(section(1, 100, 10));
    r.all_round = 1;
    r.a_w[0] = 4.0;
    r.skip_throat_rules = 1;
    r.N = 50000.0;
    EXPECT_EQ(WeldLine_Check(&r, nullptr, 0, 0, 0, 0), 0);
    const weldline::Work w = stresses(r);
    double N = 0;
    for (const weldline::Line &ln : w.line) N += ln.N_k;
    EXPECT_NEAR(N, 50000.0, 1e-6);
    EXPECT_NEAR(w.line[0].p[0].sigma, 50000.0 / (4.0 * 220.0), 1e-9);
}

TEST(WeldLineCheck, TubeShearAndFlatBarTorsion) {
    WeldLine_Record t = record(section(9, 100, 5));
    t.a_w[0] = 4.0;
    t.weld_no[0] = 1;
    t.skip_throat_rules = 1;
    t.V_z = 30000.0;
    const weldline::Work w = stresses(t);
    const weldline::Line &c = w.line[0];
    const double A = 2 * kPi * 50 * 4;
    EXPECT_NEAR(std::fabs(c.p[2].y), 50.0, 1e-9);
    EXPECT_NEAR(c.p[2].Z, t.section.z_s, 1e-9);
    EXPECT_NEAR(std::fabs(c.p[2].tau_z), 2 * 30000.0 / A, 1e-9);
    EXPECT_NEAR(std::fabs(c.p[3].tau_z), 2 * 30000.0 / A, 1e-9);

    WeldLine_Record f = record(section(1, 100, 10));
    f.all_round = 1;
    f.a_w[0] = 4.0;
    f.skip_throat_rules = 1;
    f.M_x = 1e5;
    const weldline::Work g = stresses(f);
    const double tau = 1e5 / (2 * f.section.A * 4.0);
    EXPECT_NEAR(g.tau_T, tau, 1e-9);
    EXPECT_NEAR(g.line[0].p[0].tau_y, tau, 1e-9);
    EXPECT_NEAR(g.line[3].p[0].tau_y, -tau, 1e-9);
    EXPECT_NEAR(g.line[1].p[0].tau_z, tau, 1e-9);
    EXPECT_NEAR(g.line[2].p[0].tau_z, -tau, 1e-9);
}

TEST(WeldLineCheck, SingleWeld) {
    EXPECT_EQ(WeldLine_Check_As_Weld(nullptr, 4, 10, 100, nullptr, nullptr, 0), 1);
    WeldLine_Record r = flat_bar_sides();
    Material_Record m;
    Mat_Init(&m);
    r.directional = 0;
    // Simplified method: 180 N/mm2 against f_vw,d = 360 / (sqrt 3 * 0.8 * 1.25).
    EXPECT_EQ(WeldLine_Check_As_Weld(&r, 4.0, 10.0, 180.0, &m, nullptr, 0), 0);
    EXPECT_NEAR(r.U_max, 180.0 / (360.0 / std::sqrt(3.0)), 1e-3);
    // Directional method with the record's forces over a weld of 100 mm.
    r.directional = 1;
    r.U_max = 0.0;
    r.N = 40000.0;
    EXPECT_EQ(WeldLine_Check_As_Weld(&r, 4.0, 10.0, 100.0, &m, nullptr, 0), 0);
    EXPECT_GT(r.U_max, 0.001);
}

}  // namespace

}  // namespace BRACKET_TEST_FILE_ID
