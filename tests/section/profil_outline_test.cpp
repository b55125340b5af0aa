// Profile geometries of the exchange layer in the section engine: the family geometry of rolled
// sections computed with its radii against the published values, and the outline points and
// extent read back through Profil_Geometry_Outline.
#include "dwqb_test_util.h"
#include "profil_engine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace BRACKET_TEST_FILE_ID {

namespace {

struct Free_Geometry {
    void operator()(Profil_Geometry *g) const { Profil_Geometry_Free(g); }
};
using Geometry = std::unique_ptr<Profil_Geometry, Free_Geometry>;

Profil_Cache_Node node(char family, double h, double b, double tw, double tf, double r1, double r2) {
    Profil_Cache_Node n{};
    n.family = family;
    n.type_code = 1;
    n.f[0] = float(h), n.f[1] = float(b), n.f[2] = float(tw), n.f[3] = float(tf);
    n.f[26] = float(r1), n.f[27] = float(r2);
    return n;
}

TEST(ProfilEngine, FamilyGeometryGivesThePublishedValues) {
    // cm; published values of EN 10365 / EN 10210-2 sizes (the hollow sections computed with
    // r_o 1.5 t and r_i t), within 0.5 %
    struct Case {
        const char *what;
        Profil_Cache_Node p;
        double a, iy, iz;
    } cases[] = {
        {"HE 280 A", node('D', 27.0, 28.0, 0.8, 1.3, 2.4, 0), 97.26, 13673, 4763},
        {"IPE 300", node('D', 30.0, 15.0, 0.71, 1.07, 1.5, 0), 53.81, 8356, 603.8},
        {"RHS 200x100x8", node('R', 20.0, 10.0, 0.8, 0.8, 1.2, 0.8), 44.75, 2234, 739.0},
        {"CHS 168.3x8", node('K', 16.83, 16.83, 0.8, 0.8, 0, 0), 40.29, 1297, 1297},
    };
    for (auto &c : cases) {
        dwqb_test::start(true);
        Geometry g(Profil_Family_Geometry(&c.p));
        ASSERT_TRUE(g) << c.what;
        ASSERT_EQ(Profil_Geometry_Compute(g.get()), 0) << c.what;
        EXPECT_NEAR(dwqb_test::result(1), c.a, c.a * 0.005) << c.what;
        EXPECT_NEAR(dwqb_test::result(10), c.iy, c.iy * 0.005) << c.what;
        EXPECT_NEAR(dwqb_test::result(11), c.iz, c.iz * 0.005) << c.what;
    }
}

TEST(ProfilEngine, OutlinePointsAndExtent) {
    dwqb_test::start(true);
    const auto he = node('D', 27.0, 28.0, 0.8, 1.3, 2.4, 0);
    Geometry g(Profil_Family_Geometry(&he));
    ASSERT_TRUE(g);
    Profil_Geometry_Outline(g.get());
    EXPECT_NEAR(g->y_min, 0, 1e-6);
    EXPECT_NEAR(g->y_max, 28, 1e-6);
    EXPECT_NEAR(g->z_min, 0, 1e-6);
    EXPECT_NEAR(g->z_max, 27, 1e-6);
    for (int i = 0; i < g->line_count; ++i) {
        const Profil_Geometry_Line &l = *g->lines[i];
        ASSERT_GT(l.outline_count, 2) << i;
        for (int k = 0; k < l.outline_count; ++k) {
            EXPECT_GE(l.outline_y[k], -1e-6);
            EXPECT_LE(l.outline_z[k], 27 + 1e-6);
        }
    }
    // the web's outline runs along both faces and round the four fillets
    const Profil_Geometry_Line &web = *g->lines[2];
    int on_faces = 0;
    for (int k = 0; k < web.outline_count; ++k)
        if (std::fabs(std::fabs(web.outline_y[k] - 14) - 0.4) < 1e-6) ++on_faces;
    EXPECT_GE(on_faces, 2);

    // a second outline replaces the first
    const int before = g->lines[0]->outline_count;
    Profil_Geometry_Outline(g.get());
    EXPECT_EQ(g->lines[0]->outline_count, before);

    // a circular tube: its points lie within the wall
    dwqb_test::start(true);
    Geometry tube(Profil_Geometry_Tube(16.83, 16.83, 0.8));
    Profil_Geometry_Outline(tube.get());
    EXPECT_NEAR(tube->y_max - tube->y_min, 16.83, 0.01);
    for (int i = 0; i < tube->line_count; ++i)
        for (int k = 0; k < tube->lines[i]->outline_count; ++k) {
            const double r = std::hypot(tube->lines[i]->outline_y[k] - 8.415, tube->lines[i]->outline_z[k] - 8.415);
            EXPECT_TRUE(r > 7.615 - 1e-3 && r < 8.415 + 1e-3) << r;
        }
}

}  // namespace

}  // namespace BRACKET_TEST_FILE_ID
