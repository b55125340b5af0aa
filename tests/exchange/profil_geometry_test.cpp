// Wall-line geometry of catalogue profiles by family, the plate-built generators, the assembly
// calls, the shear areas by type code and the four-arc ellipse.
#include "profil_geometry.h"
#include "num_constants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

namespace {

struct Free_Geometry {
    void operator()(Profil_Geometry *g) const { Profil_Geometry_Free(g); }
};
using Geometry = std::unique_ptr<Profil_Geometry, Free_Geometry>;

// A profile of the newer catalogue with the values the geometry reads (cm).
Profil_Cache_Node node(char family, int code, double h, double b, double tw, double tf, double r1 = 0,
                       double r2 = 0, double r3 = 0, double sf = 0, double sw = 0, double a = 0) {
    Profil_Cache_Node n{};
    n.family = family;
    n.type_code = code;
    n.f[0] = float(h), n.f[1] = float(b), n.f[2] = float(tw), n.f[3] = float(tf), n.f[4] = float(a);
    n.f[26] = float(r1), n.f[27] = float(r2), n.f[28] = float(r3), n.f[37] = float(sf), n.f[38] = float(sw);
    return n;
}

const Profil_Geometry_Node &N(const Geometry &g, int i) { return *g->nodes[i]; }
const Profil_Geometry_Line &L(const Geometry &g, int i) { return *g->lines[i]; }

TEST(ProfilFamilyGeometry, ParallelFlangeISection) {
    const auto p = node('D', 1, 27.0, 28.0, 0.8, 1.3, 2.4, 0.5);
    Geometry g(Profil_Family_Geometry(&p));
    ASSERT_TRUE(g);
    ASSERT_EQ(g->node_count, 6);
    ASSERT_EQ(g->line_count, 5);
    const int counts[6] = {1, 3, 1, 1, 3, 1};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(N(g, i).line_count, counts[i]) << i;
        EXPECT_NEAR(N(g, i).z, i < 3 ? 0.65 : 27.0 - 0.65, 1e-6) << i;
    }
    EXPECT_NEAR(N(g, 0).y, 28.0, 1e-6);
    EXPECT_NEAR(N(g, 1).y, 14.0, 1e-6);
    for (int i : {0, 1, 3, 4}) {
        EXPECT_NEAR(L(g, i).t_a, 1.3, 1e-6) << i;
        EXPECT_NEAR(L(g, i).t_b, 1.3, 1e-6) << i;
        EXPECT_EQ(L(g, i).angle_a, 0.0) << i;
    }
    // the web: t_w with r1 at all four corners
    const auto &web = L(g, 2);
    EXPECT_EQ(web.node_a, 1);
    EXPECT_EQ(web.node_b, 4);
    EXPECT_NEAR(web.t_a, 0.8, 1e-6);
    for (double r : {web.r1_a, web.r1_b, web.r2_a, web.r2_b}) EXPECT_NEAR(r, 2.4, 1e-6);
    // each flange half: r2 at its tip and r1 at the web, on the side that faces the web
    EXPECT_NEAR(L(g, 0).r2_a, 0.5, 1e-6);
    EXPECT_NEAR(L(g, 0).r2_b, 2.4, 1e-6);
    EXPECT_EQ(L(g, 0).r1_a, 0.0);
    EXPECT_NEAR(L(g, 1).r1_a, 0.5, 1e-6);
    EXPECT_NEAR(L(g, 1).r1_b, 2.4, 1e-6);
    EXPECT_EQ(L(g, 1).r2_b, 0.0);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(L(g, i).sagitta, 0.0);
}

TEST(ProfilFamilyGeometry, TaperedFlangesAreThinnerAtTheTip) {
    // IPN 300: 14 % slope
    const double h = 30, b = 12.5, tw = 1.08, tf = 1.62, sf = 14;
    const auto p = node('D', 2, h, b, tw, tf, 1.08, 0.65, 0, sf);
    Geometry g(Profil_Family_Geometry(&p));
    ASSERT_TRUE(g);
    const double alpha = 0.5 * std::atan(sf / 100), rise = std::tan(alpha) * b / 2;
    EXPECT_NEAR(N(g, 0).z, tf / 2 - rise / 2, 1e-6);
    EXPECT_NEAR(N(g, 1).z - N(g, 0).z, rise, 1e-6);  // the web node lies the rise lower
    EXPECT_NEAR(N(g, 3).z - N(g, 4).z, rise, 1e-6);  // and for the other flange the rise higher
    for (int i : {0, 1, 3, 4}) EXPECT_LT(L(g, i).t_a, L(g, i).t_b) << i;
    const double deg = alpha * 180 / kPi;
    EXPECT_NEAR(L(g, 0).angle_a, deg, 1e-9);
    EXPECT_NEAR(L(g, 1).angle_a, -deg, 1e-9);
    EXPECT_NEAR(L(g, 3).angle_a, -deg, 1e-9);
    EXPECT_NEAR(L(g, 4).angle_a, deg, 1e-9);
    // the mean of the tip and root thicknesses is the given one, up to the slope's cosine
    EXPECT_NEAR((L(g, 0).t_a + L(g, 0).t_b) / 2 * std::cos(alpha), tf, 1e-6);
}

TEST(ProfilFamilyGeometry, ChannelFlangeThicknessPosition) {
    // where t_f is measured, from the tip: b/2, or half the flange length l = b - t_w/2 (the depth
    // is compared with 300 as the catalogue's value stands)
    const double b = 10, tw = 1.0, tf = 1.6, sf = 8, len = b - tw / 2;
    const double tana = std::tan(0.5 * std::atan(sf / 100));
    struct Case {
        int code;
        double h;
        double at;
    } cases[] = {{15, 300, b / 2}, {15, 301, len / 2}, {54, 300, b / 2}, {54, 301, len / 2},
                 {16, 300, len / 2}, {16, 200, len / 2}, {17, 400, b / 2}};
    for (const auto &c : cases) {
        const auto p = node('U', c.code, c.h, b, tw, tf, 1.6, 0.8, 0, sf);
        Geometry g(Profil_Family_Geometry(&p));
        ASSERT_TRUE(g);
        ASSERT_EQ(g->node_count, 4);
        EXPECT_NEAR(N(g, 0).z, tf / 2 - c.at * tana, 1e-6) << c.code << " h " << c.h;
        EXPECT_NEAR(N(g, 1).y, len, 1e-6);
        EXPECT_NEAR(N(g, 3).z, c.h - N(g, 0).z, 1e-6);
    }
}

TEST(ProfilFamilyGeometry, AngleOuterRadiiOnlyForTypeCode60) {
    for (int code : {60, 61}) {
        const auto p = node('L', code, 10, 10, 1.0, 1.0, 1.2, 0.6, 0.3);
        Geometry g(Profil_Family_Geometry(&p));
        ASSERT_TRUE(g);
        ASSERT_EQ(g->line_count, 2);
        const auto &leg = L(g, 0);  // from the tip to the heel
        EXPECT_NEAR(leg.r1_a, 0.6, 1e-6);
        EXPECT_NEAR(leg.r1_b, 1.2, 1e-6);
        EXPECT_NEAR(leg.r2_a, code == 60 ? 0.6 : 0.0, 1e-6);
        EXPECT_NEAR(leg.r2_b, code == 60 ? 0.3 : 0.0, 1e-6);
        EXPECT_NEAR(L(g, 1).r2_a, code == 60 ? 0.3 : 0.0, 1e-6);
        EXPECT_NEAR(L(g, 1).r2_b, code == 60 ? 0.6 : 0.0, 1e-6);
    }
}

TEST(ProfilFamilyGeometry, EveryFamilyAndTheOnesWithout) {
    struct Case {
        char family;
        int nodes, lines;
    } cases[] = {{'D', 6, 5}, {'T', 4, 3}, {'U', 4, 3}, {'Z', 4, 3}, {'L', 3, 2},
                 {'R', 4, 4}, {'K', 2, 2}, {'E', 4, 4}, {'F', 2, 1}};
    for (const auto &c : cases) {
        const auto p = node(c.family, 0, 20, 10, 1, 1.5, -0.5, 0.4, 0.2);
        Geometry g(Profil_Family_Geometry(&p));
        ASSERT_TRUE(g) << c.family;
        EXPECT_EQ(g->node_count, c.nodes) << c.family;
        EXPECT_EQ(g->line_count, c.lines) << c.family;
        int ends = 0;
        for (int i = 0; i < g->node_count; ++i) {
            EXPECT_GT(N(g, i).line_count, 0) << c.family << " node " << i;
            ends += N(g, i).line_count;
        }
        EXPECT_EQ(ends, 2 * c.lines) << c.family;
        for (int i = 0; i < g->line_count; ++i)  // a negative radius counts as 0
            for (double r : {L(g, i).r1_a, L(g, i).r1_b, L(g, i).r2_a, L(g, i).r2_b}) EXPECT_GE(r, 0.0);
    }
    const auto o = node('O', 0, 2, 2, 0, 0);
    EXPECT_EQ(Profil_Family_Geometry(&o), nullptr);
    const auto none = node(0, 0, 2, 2, 1, 1);
    EXPECT_EQ(Profil_Family_Geometry(&none), nullptr);
    EXPECT_EQ(Profil_Family_Geometry(nullptr), nullptr);

    // T section with a tapered web: thicker at the flange, thinner at its tip
    const auto t = node('T', 0, 10, 10, 1, 1, 0, 0, 0, 0, 2);
    Geometry gt(Profil_Family_Geometry(&t));
    const double d = (10 - 0.5) * 0.02;
    EXPECT_NEAR(L(gt, 2).t_a, 1 + d, 1e-6);
    EXPECT_NEAR(L(gt, 2).t_b, 1 - d, 1e-6);
}

TEST(ProfilFamilyGeometry, TubesCircularAndElliptical) {
    Geometry round(Profil_Geometry_Tube(16.83, 16.83, 0.8));
    ASSERT_TRUE(round);
    EXPECT_EQ(round->line_count, 2);
    EXPECT_NEAR(L(round, 0).sagitta, -(16.83 - 0.8) / 2, 1e-9);
    EXPECT_NEAR(N(round, 0).y - N(round, 1).y, 16.83 - 0.8, 1e-9);
    Geometry oval(Profil_Geometry_Tube(30, 15, 1));
    ASSERT_TRUE(oval);
    EXPECT_EQ(oval->line_count, 4);
    EXPECT_EQ(oval->node_count, 4);
}

TEST(ProfilEllipse, FourArcsTouchOnTheEllipse) {
    struct Case {
        double a_z, a_y;
    } cases[] = {{5, 10}, {10, 5}, {7, 7.5}, {1, 20}};
    for (const auto &c : cases) {
        double e[4];
        Profil_Ellipse_Four_Arcs(c.a_z, c.a_y, e);
        const double x = e[0], z = e[1];
        ASSERT_TRUE(std::isfinite(x) && std::isfinite(z));
        EXPECT_NEAR(x * x / (c.a_y * c.a_y) + z * z / (c.a_z * c.a_z), 1.0, 1e-9) << c.a_z << " " << c.a_y;
        // arcs through the vertices with centres on the axes, meeting at (x, z): centres and point in line
        const double ry = ((c.a_y - x) * (c.a_y - x) + z * z) / (2 * (c.a_y - x));
        const double rz = (x * x + (c.a_z - z) * (c.a_z - z)) / (2 * (c.a_z - z));
        const double cy = c.a_y - ry, cz = c.a_z - rz;  // (cy, 0) and (0, cz)
        const double cross = (x - cy) * (z - cz) - z * x;
        EXPECT_NEAR(cross / (c.a_y * c.a_z), 0.0, 1e-7) << c.a_z << " " << c.a_y;
        EXPECT_NEAR(e[2], c.a_y - x, 1e-12);
        EXPECT_NEAR(e[3], c.a_z - z, 1e-12);
    }
    // degenerate semi-axes: the circle, without a division by 0
    for (auto [az, ay] : {std::pair{4.0, 4.0}, {0.0, 3.0}, {3.0, 0.0}, {0.0, 0.0}}) {
        double e[4];
        Profil_Ellipse_Four_Arcs(az, ay, e);
        for (double v : e) EXPECT_TRUE(std::isfinite(v)) << az << " " << ay;
        EXPECT_NEAR(e[0], e[1], 1e-12);
    }
    double e[4];
    Profil_Ellipse_Four_Arcs(4, 4, e);
    EXPECT_NEAR(e[0], 4 / std::sqrt(2.0), 1e-12);
}

TEST(ProfilShearAreas, ByTypeCode) {
    // IPE 300 (cm): A_vz = A - 2 b t_f + (t_w + 2 r) t_f = 25.68 cm²
    auto ipe = node('D', 1, 30, 15, 0.71, 1.07, 1.5, 0, 0, 0, 0, 53.81);
    double aw, avy, avz;
    EXPECT_EQ(Profil_Shear_Areas(&ipe, &aw, &avy, &avz), 1);
    EXPECT_NEAR(avz, 25.68, 0.005);
    EXPECT_NEAR(aw, 0.71 * (30 - 2 * 1.07), 1e-5);
    EXPECT_NEAR(avy, 2 * 15 * 1.07, 1e-5);

    const double h = 20, b = 10, tw = 1, tf = 2, r = 1, a = 50;
    struct Case {
        int code;
        double w, vy, vz;
    } cases[] = {
        {40, tw * (h - 2 * tf), 2 * b * tf, a - 2 * b * tf + (tw + 2 * r) * tf},
        {55, tw * (h - 2 * tf), 2 * b * tf, a - 2 * b * tf + (tw + r) * tf},
        {49, tw * (h - tf), b * tf, a - b * tf + (tw + 2 * r) * tf / 2},
        {41, 0, 2 * a / kPi, 2 * a / kPi},
        {42, 0, a * b / (b + h), a * h / (b + h)},
        {60, 0, tf * b, tf * h},
        {56, 0, 0, 0},
    };
    for (const auto &c : cases) {
        auto p = node('D', c.code, h, b, tw, tf, r, 0, 0, 0, 0, a);
        EXPECT_EQ(Profil_Shear_Areas(&p, &aw, &avy, &avz), 1) << c.code;
        EXPECT_NEAR(aw, c.w, 1e-5) << c.code;
        EXPECT_NEAR(avy, c.vy, 1e-5) << c.code;
        EXPECT_NEAR(avz, c.vz, 1e-5) << c.code;
    }
    for (int code : {0, 61, 255}) {
        auto p = node('D', code, h, b, tw, tf, r, 0, 0, 0, 0, a);
        aw = avy = avz = 9;
        EXPECT_EQ(Profil_Shear_Areas(&p, &aw, &avy, &avz), 0) << code;
        EXPECT_EQ(aw + avy + avz, 0.0) << code;
    }
}

TEST(ProfilGeometryAssembly, BadIndexesChangeNothing) {
    Geometry g(Profil_Geometry_New(3, 2));
    ASSERT_TRUE(g);
    EXPECT_EQ(g->nodes[1], g->nodes[0] + 1);
    EXPECT_EQ(g->lines[1], g->lines[0] + 1);
    EXPECT_EQ(Profil_Geometry_Set_Node(g.get(), 2, 1, 2), 1);
    EXPECT_EQ(Profil_Geometry_Set_Node(g.get(), 3, 1, 2), 0);
    EXPECT_EQ(Profil_Geometry_Set_Node(g.get(), -1, 1, 2), 0);
    EXPECT_EQ(Profil_Geometry_Set_Node(nullptr, 0, 1, 2), 0);
    EXPECT_EQ(Profil_Geometry_Set_Line(g.get(), 0, 0, 2, 0.5, 1, 2, 0, 0, 0, 0, 0, 0), 1);
    EXPECT_EQ(Profil_Geometry_Set_Line(g.get(), 1, 0, 3, 0, 1, 1, 0, 0, 0, 0, 0, 0), 0);
    EXPECT_EQ(Profil_Geometry_Set_Line(g.get(), 1, -1, 2, 0, 1, 1, 0, 0, 0, 0, 0, 0), 0);
    EXPECT_EQ(Profil_Geometry_Set_Line(g.get(), 2, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0), 0);
    EXPECT_EQ(N(g, 0).line_count, 1);
    EXPECT_EQ(N(g, 1).line_count, 0);
    EXPECT_EQ(N(g, 2).line_count, 1);
    EXPECT_EQ(L(g, 0).sagitta, 0.5);
    EXPECT_EQ(L(g, 1).node_b, 0);
    EXPECT_EQ(g->y_min + g->y_max + g->z_min + g->z_max, 0.0);
    Profil_Geometry_Outline(nullptr);
}

TEST(ProfilGeometryGenerators, NodesLinesAndVariants) {
    struct Case {
        const char *what;
        Profil_Geometry *g;
        int nodes, lines;
    } cases[] = {
        {"flat", Profil_Geometry_Flat(10, 1), 2, 1},
        {"angle", Profil_Geometry_Angle(10, 8, 1, 1.2), 3, 2},
        {"channel", Profil_Geometry_Channel(20, 8, 1.2, 0.8), 4, 3},
        {"tee", Profil_Geometry_Tee(10, 10, 1, 0.8), 4, 3},
        {"zed", Profil_Geometry_Zed(20, 12, 1, 0.8), 4, 3},
        {"hollow", Profil_Geometry_Hollow_Rect(20, 10, 1, 0.8), 4, 4},
        {"I b1<b2", Profil_Geometry_I_Unequal(30, 10, 20, 1, 1.5, 0.8), 6, 5},
        {"I b1>b2", Profil_Geometry_I_Unequal(30, 20, 10, 1, 1.5, 0.8), 6, 5},
        {"box inset", Profil_Geometry_Box(30, 40, 1, 0.8, 5), 8, 8},
        {"box edge", Profil_Geometry_Box(30, 40, 1, 0.8, 0.2), 4, 4},
        {"girder", Profil_Geometry_Box_Girder(30, 40, 1, 1, 0.8, 0.2, 0.3), 4, 4},
        {"girder raised", Profil_Geometry_Box_Girder(30, 40, 1, 1, 0.8, 0.2, 3), 6, 6},
        {"girder inset", Profil_Geometry_Box_Girder(30, 40, 1, 1, 0.8, 5, 0.3), 6, 6},
        {"girder both", Profil_Geometry_Box_Girder(30, 40, 1, 1, 0.8, 5, 3), 8, 8},
        {"twin 1", Profil_Geometry_Twin_Web(30, 40, 1, 1, 0.8, 5, 3, 8), 10, 9},
        {"twin 2", Profil_Geometry_Twin_Web(30, 40, 1, 1, 0.8, 5, 3, 3), 8, 7},
        {"twin 3", Profil_Geometry_Twin_Web(30, 40, 1, 1, 0.8, 5, 0.2, 4), 8, 7},
        {"twin 4", Profil_Geometry_Twin_Web(30, 40, 1, 1, 0.8, 5, 0.2, 0.5), 6, 5},
        {"twin 5", Profil_Geometry_Twin_Web(30, 40, 1, 1, 0.8, 0.2, 3, 8), 8, 7},
        {"twin 6", Profil_Geometry_Twin_Web(30, 40, 1, 1, 0.8, 0.2, 3, 3), 6, 5},
        {"twin 7", Profil_Geometry_Twin_Web(30, 40, 1, 1, 0.8, 0.2, 0.2, 4), 6, 5},
        {"twin 8", Profil_Geometry_Twin_Web(30, 40, 1, 1, 0.8, 0.2, 0.2, 0.5), 4, 3},
    };
    for (auto &c : cases) {
        Geometry g(c.g);
        ASSERT_TRUE(g) << c.what;
        EXPECT_EQ(g->node_count, c.nodes) << c.what;
        EXPECT_EQ(g->line_count, c.lines) << c.what;
        for (int i = 0; i < g->node_count; ++i) EXPECT_GT(N(g, i).line_count, 0) << c.what << " node " << i;
        for (int i = 0; i < g->line_count; ++i) {
            const auto &a = N(g, L(g, i).node_a), &b = N(g, L(g, i).node_b);
            EXPECT_GT(std::hypot(a.y - b.y, a.z - b.z), 0.0) << c.what << " line " << i;
            EXPECT_GT(L(g, i).t_a, 0.0) << c.what << " line " << i;
        }
    }
    // the narrower flange centred on the wider one, the web in the middle
    Geometry i(Profil_Geometry_I_Unequal(30, 10, 20, 1, 1.5, 0.8));
    EXPECT_NEAR(N(i, 0).y, 15, 1e-12);
    EXPECT_NEAR(N(i, 2).y, 5, 1e-12);
    EXPECT_NEAR(N(i, 4).y, 10, 1e-12);
    EXPECT_NEAR(N(i, 4).z, 30 - 0.75, 1e-12);
}

}  // namespace

}  // namespace BRACKET_TEST_FILE_ID
