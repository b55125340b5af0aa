// The joint module around its linear program: the interaction curves (axis points in the order
// M+, N+, M-, N-; the refined curve against the corners of the joint's resistance set), the
// limits report, the report of one solve, and the elastic neutral axis with its status.
#include "joint_interaction.h"
#include "joint_lp.h"
#include "joint_lp_support.h"
#include "joint_neutral_axis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

namespace {

struct CurveDeleter {
    void operator()(jointNMV_Curve* c) const { jointNMV_Free_Curve(c); }
};
using CurvePtr = std::unique_ptr<jointNMV_Curve, CurveDeleter>;
using Point = std::pair<double, double>;  // N, M

// Tension rows and compression rows given as (resistance, z); stiffness 1 each.
ModelPtr model(const std::vector<Point>& tension, const std::vector<Point>& compression) {
    ModelPtr m(jointNMV_Create_Model((int)tension.size(), (int)compression.size(), 0, 0));
    for (size_t i = 0; i < tension.size(); ++i) m->tension[i] = {tension[i].first, 0, tension[i].second, 1, 0};
    for (size_t k = 0; k < compression.size(); ++k)
        m->compression[k] = {compression[k].first, 0, compression[k].second, 1, 0};
    return m;
}

ResultPtr result_for(const jointNMV_Model* m) { return ResultPtr(jointNMV_Create_Result(m->nT, m->nC, 0, 0)); }

// Without groups and interaction the resistances of a joint form a zonotope: every row adds
// its force times (1, z) (tension) or (-1, -z) (compression) between 0 and its resistance. Its
// corners (the convex hull of all sums with each row at 0 or at its resistance) are what the
// refined curve must find, independently of the linear program.
std::vector<Point> corners(const std::vector<Point>& tension, const std::vector<Point>& compression) {
    std::vector<Point> g;
    for (const Point& t : tension) g.push_back({t.first, t.first * t.second});
    for (const Point& c : compression) g.push_back({-c.first, -c.first * c.second});
    std::vector<Point> sums;
    for (unsigned mask = 0; mask < (1u << g.size()); ++mask) {
        Point s{0, 0};
        for (size_t i = 0; i < g.size(); ++i)
            if (mask & (1u << i)) s.first += g[i].first, s.second += g[i].second;
        sums.push_back(s);
    }
    std::sort(sums.begin(), sums.end());
    auto cross = [](const Point& o, const Point& a, const Point& b) {
        return (a.first - o.first) * (b.second - o.second) - (a.second - o.second) * (b.first - o.first);
    };
    std::vector<Point> hull;
    for (int pass = 0; pass < 2; ++pass) {
        const size_t start = hull.size();
        for (const Point& p : sums) {
            while (hull.size() >= start + 2 && cross(hull[hull.size() - 2], hull.back(), p) <= 1e-9) hull.pop_back();
            hull.push_back(p);
        }
        hull.pop_back();
        std::reverse(sums.begin(), sums.end());
    }
    return hull;
}

std::string written(const std::function<void(FILE*)>& fn) {
    char* buf = nullptr;
    size_t len = 0;
    FILE* f = open_memstream(&buf, &len);
    fn(f);
    std::fclose(f);
    std::string s(buf, len);
    std::free(buf);
    return s;
}

// Rows at z +-0.2 (FtR 100) and compression centres at z +-0.3 (FcR 300), as a joint with two
// flanges; its resistance set is the octagon of corners() (kN, m).
const std::vector<Point> kTension = {{100, 0.2}, {100, -0.2}};
const std::vector<Point> kCompression = {{300, 0.3}, {300, -0.3}};

TEST(JointCurve, AxisPointsInTheOrderMplusNplusMminusNminus) {
    // M+ at N = 0: both rows at 100 and the lower centre at 200 (0.2 100 - 0.2 100 + 0.3 200);
    // N+ at M = 0: both rows; N- at M = 0: both centres
    const Point want[4] = {{0, 60}, {200, 0}, {0, -60}, {-600, 0}};
    auto m = model(kTension, kCompression);
    auto r = result_for(m.get());
    CurvePtr c(jointNMV_Interaction_Curve_Axes(m.get(), r.get(), 1e-6));
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(c->count, 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(c->points[i].N, want[i].first, 1e-6) << i;
        EXPECT_NEAR(c->points[i].M, want[i].second, 1e-6) << i;
    }
    EXPECT_NEAR(c->maxN, 200, 1e-6);
    EXPECT_NEAR(c->minN, -600, 1e-6);
    EXPECT_NEAR(c->maxM, 60, 1e-6);
    EXPECT_NEAR(c->minM, -60, 1e-6);
}

TEST(JointCurve, RefinedCurveIsTheCornerPolygon) {
    struct Case {
        const char* name;
        std::vector<Point> tension, compression;
    } cases[] = {
        {"two flanges", kTension, kCompression},
        {"three rows about one centre", {{100, 0.35}, {80, 0.25}, {60, -0.1}}, {{400, 0}}},
        {"rows of unequal resistance", {{150, 0.3}, {50, -0.1}}, {{200, 0.4}, {250, -0.35}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        auto m = model(k.tension, k.compression);
        auto r = result_for(m.get());
        CurvePtr c(jointNMV_Interaction_Curve_Refined(m.get(), r.get(), 1e-6));
        ASSERT_NE(c, nullptr);
        const std::vector<Point> want = corners(k.tension, k.compression);
        double sN = 0, sM = 0;  // scales of the set
        for (const Point& p : want) sN = std::max(sN, std::fabs(p.first)), sM = std::max(sM, std::fabs(p.second));
        // the point cap 10 (nT + nC + nTG + nCG + 4) is not reached: the solver's rounding near a
        // corner adds no points; each corner is found closely (the refinement approaches it from
        // both edges), every point lies on the boundary, and no three neighbours lie in a line
        EXPECT_LE(c->count, 2 * (int)want.size());
        for (const Point& q : want) {
            bool found = false;
            for (int i = 0; i < c->count; ++i)
                found = found || (std::fabs(c->points[i].N - q.first) <= 1e-3 * sN &&
                                  std::fabs(c->points[i].M - q.second) <= 1e-3 * sM);
            EXPECT_TRUE(found) << q.first << ", " << q.second;
        }
        for (int i = 0; i < c->count; ++i) {
            double d = 1e100;  // distance to the nearest edge of the corner polygon, scaled
            for (size_t e = 0; e < want.size(); ++e) {
                const Point& a = want[e];
                const Point& b = want[(e + 1) % want.size()];
                const double ux = (b.first - a.first) / sN, uy = (b.second - a.second) / sM;
                const double px = (c->points[i].N - a.first) / sN, py = (c->points[i].M - a.second) / sM;
                const double s = std::clamp((px * ux + py * uy) / (ux * ux + uy * uy), 0.0, 1.0);
                d = std::min(d, std::hypot(px - s * ux, py - s * uy));
            }
            EXPECT_LT(d, 1e-6) << i << ": " << c->points[i].N << ", " << c->points[i].M;
        }
        for (int i = 0; i < c->count; ++i) {
            const auto& a = c->points[(i + c->count - 1) % c->count];
            const auto& p = c->points[i];
            const auto& b = c->points[(i + 1) % c->count];
            const double uN = p.N - a.N, uM = p.M - a.M, wN = b.N - p.N, wM = b.M - p.M;
            EXPECT_GT(std::fabs(uN * wM - uM * wN), 1e-6 * std::hypot(uN, uM) * std::hypot(wN, wM)) << i;
        }
    }
}

TEST(JointCurve, LimitsReportPairsEveryPointWithItsSuccessor) {
    auto m = model(kTension, kCompression);
    auto r = result_for(m.get());
    CurvePtr c(jointNMV_Interaction_Curve_Refined(m.get(), r.get(), 1e-6));
    ASSERT_NE(c, nullptr);
    const std::string t = written([&](FILE* f) { EXPECT_EQ(jointNMV_Print_Curve_Limits(f, "Stoss", c.get(), m.get(), r.get(), 1), 1); });
    EXPECT_EQ(t.rfind("\n Stoss M/N-Interaktion-Limits:\n", 0), 0u) << t;
    EXPECT_EQ(std::count(t.begin(), t.end(), '\n'), 2 + c->count);
    // the last line pairs the last point with the first; between two corners every row of the
    // octagon's edge is at a bound, so each line names governing rows and none failed
    char last[32];
    std::snprintf(last, sizeof last, "\n %3d-%3d: ", c->count, 1);
    EXPECT_NE(t.find(last), std::string::npos) << t;
    EXPECT_EQ(t.find("Fehler"), std::string::npos) << t;
    EXPECT_EQ(jointNMV_Print_Curve_Limits(nullptr, "x", c.get(), m.get(), r.get(), 1), 0);
}

TEST(JointCurve, ReportOfOneSolve) {
    // moment of two rows at z 0.3 and 0.2 (FtR 100) over one centre at z 0 (FcR 500): M = 50
    auto m = model({{100, 0.3}, {100, 0.2}}, {{500, 0}});
    m->dM = 1;
    auto r = result_for(m.get());
    ASSERT_EQ(jointNMV_Solve(m.get(), r.get()), 1);
    const std::string t = written([&](FILE* f) { jointNMV_Print_Result(f, "Konsole", m.get(), r.get()); });
    const char* lines[] = {
        "\n Konsole\n",
        " konstante Schnittgroessen: N0 = 0.0000, M0 = 0.0000, V0 = 0.0000\n",
        " veraenderliche Schnittgroessen: dN = 0.0000, dM = 1.0000, dV = 0.0000\n",
        " Ausnutzung: U = 0.0200\n",
        " Laststeigerungsfaktor: scale = 50.0000\n",
        " Zugkraft: Ft = 200.0000 bei zt = 0.2500\n",
        " Druckkraft: Fc = 200.0000 bei zc = 0.0000\n",
        " Hebelarm: z = 0.2500\n",
        " Zug[0]: Ft = 100.0000, FtR = 100.0000, z = 0.3000, U = 1.0000\n",
        " Druck[0]: Fc = 200.0000, FcR = 500.0000, z = 0.0000, U = 0.4000\n",
        " *** keine V-Ergebnisse ***\n",
    };
    for (const char* l : lines) EXPECT_NE(t.find(l), std::string::npos) << l << "\n" << t;
    // the reversed moment has no row on its tension side: the report stops at the error
    m->dM = -1;
    EXPECT_EQ(jointNMV_Solve(m.get(), r.get()), 0);
    const std::string e = written([&](FILE* f) { jointNMV_Print_Result(f, nullptr, m.get(), r.get()); });
    EXPECT_NE(e.find("*** Fehler 8 ***\n"), std::string::npos) << e;
    EXPECT_EQ(e.find("Ausnutzung"), std::string::npos);
}

TEST(JointNeutralAxis, StatusAndTheUnboundedAxis) {
    struct Case {
        const char* name;
        std::vector<Point> tension, compression;
        double K;        // stiffness of every row
        int off;         // 1: every row switched off
        double dN, dM;
        double zNA;      // expected axis
        int dir, status;
        bool line;       // the diagnostic line on standard output
    } cases[] = {
        // pure moment, equal stiffnesses: the axis at the stiffness-weighted centre of the rows
        // on both sides of its own trial, here halfway between the row at 0.2 and the centre at 0
        {"pure moment", {{100, 0.2}}, {{300, 0}}, 1, 0, 0, 1, 0.1, 1, 0, false},
        // no stiffness: every weight is 0, so every trial computes the axis +1e10; the trial just
        // above the row has both rows below it, as the computed axis does
        {"no stiffness", {{100, 0.2}}, {{300, 0}}, 0, 0, 0, 1, 1e10, 1, 0, false},
        // a tension row below both centres under a moment: the best trial (just below the row)
        // computes the axis at the row itself, which counts the row as wrong; three later trials
        // compute other axes with one wrong row as well (ties), so status 1 + 2 = 3
        {"one wrong row and ties", {{100, -0.3}}, {{100, -0.2}, {100, 0}}, 1, 0, 0, 1, -0.3, 1, 3, true},
        // nothing to try: axis 0, side 0, status 1 (nT + nC + 1 wrong)
        {"every row off", {{100, 0.2}}, {{300, 0}}, 1, 1, 0, 1, 0, 0, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto m = model(c.tension, c.compression);
        for (int i = 0; i < m->nT; ++i) m->tension[i].K = c.K, m->tension[i].flags = c.off;
        for (int k = 0; k < m->nC; ++k) m->compression[k].K = c.K, m->compression[k].flags = c.off;
        m->dN = c.dN;
        m->dM = c.dM;
        double z = -1;
        int dir = -9, status = -9;
        testing::internal::CaptureStdout();
        EXPECT_EQ(jointNMV_Neutral_Axis_Elastic(m.get(), 1e-6, &z, &dir, &status), 1);
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_NEAR(z, c.zNA, 1e-9 * std::max(1.0, std::fabs(c.zNA)));
        EXPECT_EQ(dir, c.dir);
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(out.find("jointNMV_Neutral_Axis_Elastic: ") == 0, c.line) << out;
    }
    double z = 5;
    int dir = 5, status = 5;
    EXPECT_EQ(jointNMV_Neutral_Axis_Elastic(nullptr, 1e-6, &z, &dir, &status), 0);
    EXPECT_EQ(z, 0.0);
    EXPECT_EQ(dir, 0);
    EXPECT_EQ(status, 0);
}

TEST(JointNeutralAxis, SolveWithTheAxisFoundElastically) {
    // the two-flange joint under a moment: the axis lies between the rows, so the row at -0.2
    // and the centre at +0.3 drop out; 0.2 Ft + 0.3 Fc with Ft = Fc <= 100 gives 50
    auto m = model(kTension, kCompression);
    m->flags = JOINTNMV_NEUTRAL_AXIS | JOINTNMV_NEUTRAL_AXIS_AUTO;
    m->dM = 1;
    auto r = result_for(m.get());
    testing::internal::CaptureStdout();
    ASSERT_EQ(jointNMV_Solve(m.get(), r.get()), 1);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(r->flags & (JOINTNMV_NEUTRAL_AXIS | JOINTNMV_NEUTRAL_AXIS_AUTO),
              JOINTNMV_NEUTRAL_AXIS | JOINTNMV_NEUTRAL_AXIS_AUTO);
    EXPECT_EQ(r->dir, 1);
    EXPECT_GT(r->zNA, -0.2);
    EXPECT_LT(r->zNA, 0.2);
    EXPECT_NE(r->tension_state[1] & JOINTNMV_STATE_INACTIVE, 0);
    EXPECT_NE(r->compression_state[0] & JOINTNMV_STATE_INACTIVE, 0);
    EXPECT_NEAR(r->factor, 50.0, 1e-6);
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
