// The buckling-panel sketch: when it is drawn, its scale, title and the strips of the web
// stiffeners, also under a crane rail.
#include "details_checks.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

#include "details_test_util.h"
#include "mat_record.h"
#include "plot_records_test.h"
#include "stream_capture.h"

namespace BRACKET_TEST_FILE_ID {

namespace {

using details_test::Record;

void i_girder(Details_Record *d) {
    Profile_Record &g = d->girder;
    g.origin = PROFILE_ORIGIN_PARAMETRIC;
    g.type = PROFILE_I;
    g.h = 500.0, g.t_w = 10.0, g.b_o = g.b_u = 300.0, g.t_o = g.t_u = 20.0;
    g.a_top = g.a_bottom = 5.0;
    Profile_Build(&g, nullptr, 0, "");
    d->plate_buckling = 1;
    d->panel_length = 2000.0;
    d->crane = 0;
    d->long_stiffeners = 0;
}

std::string panel(Details_Record *d, double scale) {
    Gfx_Init_Plot_Palette();
    return test_support::written([&](FILE *l) { Details_Sketch_Buckling_Panel(d, l, scale); });
}

} // namespace

TEST(BucklingPanel, NothingWithoutListScaleOrIType) {
    Record r;
    i_girder(r.d);
    EXPECT_EQ(panel(r.d, 0.0), "");
    Details_Sketch_Buckling_Panel(r.d, nullptr, 10.0);
    r.d->girder.type = PROFILE_RECTANGLE;
    EXPECT_EQ(panel(r.d, 10.0), "");
}

TEST(BucklingPanel, ScaleFitsALongPanel) {
    Record r;
    i_girder(r.d);
    plot_records::Records rec = plot_records::parse(panel(r.d, 10.0));
    EXPECT_TRUE(rec.has_text("Beulfeld (Steg)")) << rec.raw;
    // 2000 x 500 mm into 14.6 x 6.6 cm: 1:136.99, the block 2000 k + 1.4 cm wide.
    double w = 0, h = 0;
    plot_records::block_size(rec, &w, &h);
    EXPECT_NEAR(w, 2000.0 * 100.0 / 13699.0 + 1.4, 0.01) << rec.raw;
    // The panel in light blue, no stiffener strips.
    EXPECT_EQ(rec.fills(5).size(), 1u);
    EXPECT_TRUE(rec.fills(7).empty());

    r.d->girder.type = PROFILE_FLAT;
    EXPECT_TRUE(plot_records::parse(panel(r.d, 10.0)).has_text("Beulfeld"));
}

TEST(BucklingPanel, ShortPanelTakesTheSketchScale) {
    Record r;
    i_girder(r.d);
    r.d->panel_length = 400.0;
    double w = 0, h = 0;
    plot_records::block_size(plot_records::parse(panel(r.d, 10.0)), &w, &h);
    EXPECT_NEAR(w, 400.0 * 0.01 + 1.4, 0.01);
    EXPECT_NEAR(h, 500.0 * 0.01 + 1.4, 0.01);
}

TEST(BucklingPanel, StiffenerStripsAndTheRail) {
    double web_centre[2] = {0, 0};
    int run = 0;
    for (double rail : {0.0, 60.0}) {
        Record r;
        i_girder(r.d);
        r.d->crane = rail > 0;
        r.d->crane_runway.h_r = rail;
        r.d->load_settings.lower_flange = 0;
        r.d->long_stiffeners = 1;
        Details_Stiffener_Group &g = r.d->stiffener_groups[0];
        g.count = 3, g.first_distance = 150.0, g.spacing = 100.0, g.profile.t_w = 10.0;
        plot_records::Records rec = plot_records::parse(panel(r.d, 10.0));
        std::vector<plot_records::Polygon> strips = rec.fills(7);
        ASSERT_EQ(strips.size(), 3u) << rec.raw;
        std::vector<plot_records::Polygon> web = rec.fills(5);
        ASSERT_EQ(web.size(), 1u);
        // Centres 150, 250, 350 mm below the girder's upper edge, 100 mm apart; the panel spans
        // the clear web height 460 mm and all of it moves down with the rail.
        const double scale = 100.0 / 13699.0;
        for (int i = 1; i < 3; ++i)
            EXPECT_NEAR(std::fabs((strips[i].min_y() - strips[i - 1].min_y()) / scale), 100.0, 0.5);
        EXPECT_NEAR(web[0].height() / scale, 460.0, 0.5);
        const double centre = (web[0].min_y() + web[0].max_y()) / 2;
        EXPECT_NEAR(std::fabs((strips[0].min_y() + strips[0].max_y()) / 2 - centre) / scale, 100.0, 0.5) << rail;
        web_centre[run++] = centre;
        // The drawn height grows by the rail's height.
        double w = 0, h = 0;
        plot_records::block_size(rec, &w, &h);
        EXPECT_NEAR(h, (500.0 + rail) * scale + 1.4, 0.01) << rail;
    }
    // The panel lies 60 mm lower under the rail (the block's y runs from its top edge here).
    EXPECT_NEAR(std::fabs(web_centre[1] - web_centre[0]) / (100.0 / 13699.0), 60.0, 0.5);
}

}  // namespace BRACKET_TEST_FILE_ID
