// Stresses at the stress points of a section set: the preparation on the section with its
// additions, the evaluation per set of forces on the kept coefficients, and the refused sets.
#include "qclass_test_util.h"

#include "rec_version.h"

#include <gtest/gtest.h>

#include <cmath>

namespace BRACKET_TEST_FILE_ID {

namespace {
using namespace qclass_test;

// Unequal flanges put the centroid below mid-height: z_s is about 167.6 mm from the top edge, with
// A = 6912 mm². A mix-up of the two flange distances would therefore show in the bending test.
Profile_Record welded_girder() {
    Profile_Record p = section(4, 300, 8, 160, 12, 200, 14);
    p.a_top = 5;
    p.a_bottom = 6;
    return p;
}

// A rolled section with other dimensions, used only to make the engine compute something else
// between two evaluations.
Profile_Record ipe300() {
    Profile_Record p = section(4, 300, 7.1, 150, 10.7, 150, 10.7);
    p.rolled = 1;
    p.r_top = p.r_bottom = 15;
    return p;
}

struct Girder_Set {
    QClass_Section_Set s;
    Girder_Set() {
        QClass_Clear_Section_Set(&s);
        s.section = welded_girder();
    }
    // Appends one point and numbers it from 1. The array bound is not checked here; the largest
    // use is 50 points, the last at index 49.
    void point(double y, double z, int flags) {
        QClass_Stress_Point &p = s.points[s.point_count];
        p.number = s.point_count + 1;
        p.part_flags = flags;
        p.y = y;
        p.z = z;
        ++s.point_count;
    }
};

TEST(StressPoints, BendingAndNormalForce) {
    Girder_Set g;
    g.point(0, 6, QCLASS_PART_TOP_FLANGE);
    g.point(0, 150, QCLASS_PART_WEB);
    g.point(50, 293, QCLASS_PART_BOTTOM_FLANGE);
    // Null forces select the preparation. It has to come first, because the later calls with
    // forces evaluate the coefficients it leaves in the set.
    ASSERT_EQ(QClass_Stress_Points(&g.s, nullptr, nullptr), 0);
    // A reference, not a copy: A, z_s and I_y are filled in by the preparation above.
    const Profile_Record &p = g.s.section;
    // N 100 kN alone: N / A at every point
    QClass_Internal_Forces f{};
    f.n = 100000;
    ASSERT_EQ(QClass_Stress_Points(&g.s, &f, nullptr), 0);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(std::fabs(g.s.points[i].sigma), 100000 / p.A, 1e-3) << i;
    // M_y 50 kNm: M z / I_y with opposite signs at the flanges
    QClass_Clear_Internal_Forces(&f);
    f.m_y = 50e6;
    ASSERT_EQ(QClass_Stress_Points(&g.s, &f, nullptr), 0);
    // The points lie at mid-thickness of the flanges: 12 / 2 = 6 and 300 - 14 / 2 = 293. The lever
    // arms are thus about 161.6 mm and 125.4 mm.
    EXPECT_NEAR(std::fabs(g.s.points[0].sigma), 50e6 * (p.z_s - 6) / p.I_y, 1e-3);
    EXPECT_NEAR(std::fabs(g.s.points[2].sigma), 50e6 * (293 - p.z_s) / p.I_y, 1e-3);
    EXPECT_LT(g.s.points[0].sigma * g.s.points[2].sigma, 0);
    EXPECT_NEAR(g.s.points[0].sigma_v, std::fabs(g.s.points[0].sigma), 1e-9);
    // shear: tau in the web, comparison stress sqrt(sigma^2 + 3 tau^2)
    QClass_Clear_Internal_Forces(&f);
    f.v_z = 100000;
    ASSERT_EQ(QClass_Stress_Points(&g.s, &f, nullptr), 0);
    // The bound is the mean over the full height, 100000 / 2400 = 41.7 N/mm². Shear peaks near the
    // centroid, so the value at z = 150 must exceed it.
    EXPECT_GT(std::fabs(g.s.points[1].tau), 100000 / (8 * 300.0));
    EXPECT_NEAR(g.s.points[1].sigma_v, std::sqrt(3) * std::fabs(g.s.points[1].tau), 1e-9);
    const double kept = g.s.points[1].tau;

    // forces all below 0.001 keep the stresses; M_x alone gives zeros
    QClass_Clear_Internal_Forces(&f);
    f.n = 0.0009;
    EXPECT_EQ(QClass_Stress_Points(&g.s, &f, nullptr), 0);
    EXPECT_EQ(g.s.points[1].tau, kept);
    QClass_Clear_Internal_Forces(&f);
    // Large enough to pass the threshold, so this call overwrites the kept shear stresses.
    f.m_x = 1e6;
    EXPECT_EQ(QClass_Stress_Points(&g.s, &f, nullptr), 0);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(g.s.points[i].sigma_v, 0);

    // the evaluation works on the kept coefficients: another section in between changes nothing
    Profile_Record other = ipe300();
    // Replaces the section held in the engine's global state.
    QClass_Compute_Section_Values(&other, nullptr, nullptr, 0, 0, nullptr);
    f.m_x = 0;
    f.n = 100000;
    ASSERT_EQ(QClass_Stress_Points(&g.s, &f, nullptr), 0);
    EXPECT_NEAR(std::fabs(g.s.points[1].sigma), 100000 / p.A, 1e-3);
}

TEST(StressPoints, EmptyEntriesAreSkipped) {
    Girder_Set g;
    g.point(0, 150, QCLASS_PART_WEB);
    g.point(0, 100, QCLASS_PART_WEB);
    // A number of -1 takes the entry out of use while point_count stays 2, so both calls must step
    // over it.
    g.s.points[1].number = -1;
    // A marker value that shows whether the skipped entry was written to.
    g.s.points[1].sigma = 7;
    ASSERT_EQ(QClass_Stress_Points(&g.s, nullptr, nullptr), 0);
    QClass_Internal_Forces f{100000, 0, 0, 0, 0, 0};
    ASSERT_EQ(QClass_Stress_Points(&g.s, &f, nullptr), 0);
    EXPECT_NE(g.s.points[0].sigma, 0);
    EXPECT_EQ(g.s.points[1].sigma, 7);
}

TEST(StressPoints, RefusedSets) {
    struct Case {
        // A null text means the set must be accepted; otherwise the list must contain that
        // message.
        const char *name;
        int points, web, top;
        const char *text;
    } cases[] = {
        {"49 points", 49, 0, 0, nullptr},
        {"50 points", 50, 0, 0, "max. Anzahl Spannungspunkte überschritten "},
        {"200 top-flange stiffeners", 1, 0, 200, "max. Anzahl Steifen überschritten "},
        {"199 web stiffeners", 1, 199, 0, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Girder_Set g;
        // Even 50 points end at z = 149, well inside the web, so only their number can cause the
        // refusal.
        for (int i = 0; i < c.points; ++i) g.point(0, 100 + i, QCLASS_PART_WEB);
        g.s.stiffeners[0].count = c.web;
        g.s.stiffeners[0].side = 3;
        for (int i = 0; i < c.web; ++i) g.s.stiffeners[0].position[i] = 1;
        g.s.stiffeners[1].count = c.top;
        // Starts at a value neither branch expects, so a call that never ran would fail the test.
        int rc = -1;
        const std::string out = list_of([&](FILE *f) { rc = QClass_Stress_Points(&g.s, nullptr, f); });
        if (c.text) {
            EXPECT_EQ(rc, 1);
            // The list is written in code page 850, so the UTF-8 text is converted before the
            // search.
            const std::string line = plat::utf8_to_cp850(c.text) + Rec_Verdict_Red_Marks() + "\n";
            EXPECT_NE(out.find(line), std::string::npos) << out;
        } else {
            EXPECT_EQ(rc, 0) << out;
        }
    }
    // a section without values
    Girder_Set g;
    g.point(0, 150, QCLASS_PART_WEB);
    // With all three thicknesses zero there is no area, and the preparation has to fail.
    g.s.section.t_w = 0;
    g.s.section.t_o = 0;
    g.s.section.t_u = 0;
    const std::string out = list_of([&](FILE *f) { EXPECT_EQ(QClass_Stress_Points(&g.s, nullptr, f), 1); });
    EXPECT_NE(out.find("Querschnittswerte nicht ermittelbar "), std::string::npos) << out;
    EXPECT_EQ(g.s.points[0].sigma, 0);
}

}  // namespace

}  // namespace BRACKET_TEST_FILE_ID
