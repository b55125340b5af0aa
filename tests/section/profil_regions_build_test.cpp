// Region tables of profile geometries through the section engine: areas of I, hollow rectangle,
// circular tube and flat against their closed forms, holes, outline modes, the debug listing and a
// ring walk that never closes.
#include "profil_geometry.h"
#include "profil_link.h"
#include "profil_regions.h"
#include "section_fixtures.h"
#include "num_constants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace {

struct Geometry_Free {
    void operator()(Profil_Geometry *g) const { Profil_Geometry_Free(g); }
};
using Geometry = std::unique_ptr<Profil_Geometry, Geometry_Free>;

// Sections with their areas from the dimensions; a tube's arcs are exact only in mode 2.
TEST(ProfilRegionsBuild, AreasAndHoles) {
    const section_test::Profile_Engine_Mode engine;  // the engine's outline model
    struct Case {
        const char *what;
        Geometry g;
        int mode, holes;
        double area, tol;
    } cases[] = {
        {"I", Geometry(Profil_Geometry_I_Unequal(300, 150, 150, 10, 10, 7)), 0, 0, 2 * 150 * 10 + 280 * 7, 1e-6},
        {"I fine", Geometry(Profil_Geometry_I_Unequal(300, 150, 150, 10, 10, 7)), 1, 0, 2 * 150 * 10 + 280 * 7, 1e-6},
        {"RHS", Geometry(Profil_Geometry_Hollow_Rect(200, 100, 10, 8)), 0, 1, 200 * 100 - 180 * 84, 1e-6},
        {"flat", Geometry(Profil_Geometry_Flat(100, 10)), 0, 0, 1000, 1e-6},
        {"CHS", Geometry(Profil_Geometry_Tube(100, 100, 5)), 2, 1, kPi / 4 * (100 * 100 - 90 * 90), 1e-3},
        {"CHS coarse", Geometry(Profil_Geometry_Tube(100, 100, 5)), 0, 1, kPi / 4 * (100 * 100 - 90 * 90), 0.02},
    };
    for (Case &c : cases) {
        ASSERT_NE(c.g, nullptr) << c.what;
        ASSERT_EQ(Profil_Regions_Build(c.g.get(), c.mode), 1) << c.what;
        EXPECT_EQ(Profil_Region_Hole_Count(0), c.holes) << c.what;
        EXPECT_NEAR(Profil_Region_Net_Area(0), c.area, c.area * c.tol) << c.what;
        EXPECT_NEAR(Profil_Regions_Total_Area(), c.area, c.area * c.tol) << c.what;
        if (c.holes) {
            EXPECT_GT(Profil_Ring_Point_Count(0, 1), 1) << c.what;
        }
        double y_min, y_max, z_min, z_max;
        ASSERT_EQ(Profil_Regions_Extent(&y_min, &y_max, &z_min, &z_max), 1);
        EXPECT_LT(y_min, 0) << c.what;  // around the centroid
        EXPECT_GT(y_max, 0) << c.what;
    }
    // the hollow rectangle ring by ring: outer 200 x 100 around the centroid, hole 180 x 84
    Geometry rhs(Profil_Geometry_Hollow_Rect(200, 100, 10, 8));
    ASSERT_EQ(Profil_Regions_Build(rhs.get(), 0), 1);
    double y_min, y_max, z_min, z_max;
    Profil_Regions_Extent(&y_min, &y_max, &z_min, &z_max);
    EXPECT_NEAR(y_max - y_min, 100, 1e-9);
    EXPECT_NEAR(z_max - z_min, 200, 1e-9);
    EXPECT_NEAR(y_max, 50, 1e-9);
    EXPECT_EQ(Profil_Ring_Point_Count(0, 0), 4);
    EXPECT_EQ(Profil_Ring_Point_Count(0, 1), 4);
    EXPECT_EQ(Profil_Regions_Build(nullptr, 0), 0);
    EXPECT_EQ(Profil_Region_Count(), 1);  // a null geometry leaves the tables
    Profil_Regions_Free();
    EXPECT_EQ(Profil_Region_Count(), 0);
}

// The debug listing between the pieces and the joining; a walk that cannot return to its start
// (every node seen without lines) ends the build with 0 instead of running on.
TEST(ProfilRegionsBuild, PiecesListingAndAWalkThatNeverCloses) {
    const section_test::Profile_Engine_Mode engine;
    Geometry g(Profil_Geometry_Hollow_Rect(200, 100, 10, 8));
    ASSERT_EQ(Profil_Outline_Pieces(g.get(), 0), 8);
    testing::internal::CaptureStdout();
    Profil_Dump_Rings();
    const std::string dump = testing::internal::GetCapturedStdout();
    EXPECT_EQ(dump.rfind(std::string(57, '-') + "\nTMP POLY 0:\n    ( 0) -> ", 0), 0u);
    for (int i = 0; i < g->node_count; ++i) g->nodes[i]->line_count = 0;
    EXPECT_EQ(Profil_Join_Rings(g.get(), 0), 0);
    EXPECT_EQ(Profil_Region_Count(), 0);
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
