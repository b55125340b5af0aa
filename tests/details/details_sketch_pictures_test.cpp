// The detail sketches as a person sees them: a crane girder with a floating rail, its pad and its
// clamps, and a buckling panel with three web stiffeners, each written into a list file, rendered
// headless as `olirender --block 1` renders it and compared with its golden picture. When a
// drawing changes on purpose, `BRACKET_UPDATE_GOLDEN=1 build/tests/test_details
// --gtest_filter='DetailSketchPictures*'` rewrites the pictures in tests/details/fixtures.
#include "details_checks.h"
#include "details_record.h"
#include "details_sketch_models.h"
#include "details_test_util.h"

#include "gfx_colours.h"
#include "png_golden.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace {

// Writes one graphic block into a fresh list file and compares its picture with the golden one.
template <class Draw> void compare(const std::string &name, Draw draw) {
    const std::string dir = test_support::make_temp_dir("details_pictures");
    const std::string oli = dir + "/" + name + ".OLI";
    FILE *f = std::fopen(oli.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    draw(f);
    std::fclose(f);
    png_golden::expect_matches(oli, 1, dir + "/" + name + ".png",
                               std::string(TEST_FIXTURES) + "/" + name + ".png");
}

} // namespace

TEST(DetailSketchPictures, CraneGirderWithFloatingRailPadAndClamps) {
    auto m = std::make_unique<Details_Girder_Model>();
    Details_Init_Girder_Model(m.get());
    details_sketch::welded_girder(m->girder, 4, 500, 300, 10, 20);
    details_sketch::floating_rail(m.get());
    m->F_z_Ed = 120e3;
    m->H_Ed = 12e3;
    m->labels = 1;
    compare("sketch_crane_floating_rail", [&](FILE *l) {
        Details_Sketch_Load_Introduction(m.get(), 0.0, m->girder.z_s, l, 0.0, 16.0, 8.0, 1, 0, 0.0, 0.0);
    });
}

TEST(DetailSketchPictures, BucklingPanelWithThreeStiffeners) {
    details_test::Record r;
    Details_Record *d = r.d;
    details_sketch::welded_girder(d->girder, 4, 500, 300, 10, 20);
    d->plate_buckling = 1;
    d->panel_length = 2000.0;
    d->long_stiffeners = 1;
    Details_Stiffener_Group &g = d->stiffener_groups[0];
    g.count = 3, g.first_distance = 150.0, g.spacing = 100.0, g.profile.t_w = 10.0;
    Gfx_Init_Plot_Palette();
    compare("sketch_buckling_panel", [&](FILE *l) { Details_Sketch_Buckling_Panel(d, l, 10.0); });
}

}  // namespace BRACKET_TEST_FILE_ID
