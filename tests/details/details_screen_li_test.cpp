// The screen drawing of the load introduction: the pixel scale and reference lines that fit a
// girder into the callback's rectangle, the scale kept for a girder without extent, the support
// under a lower-flange load, the fatigue notch points chosen by their switches, the transverse
// stiffener, the web stiffeners with their chain, the crane rail and wheel loads, and one whole
// drawing compared with its golden picture.
#include "details_fatigue_record.h"
#include "details_screen_li.h"

#include "details_record.h"
#include "details_test_util.h"
#include "gfx_colours.h"
#include "gfx_symbols.h"
#include "plat_script.h"
#include "vexowin.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cairo.h>
#include <cmath>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace BRACKET_TEST_FILE_ID {

using namespace details_test;

namespace {

void welded_i(Profile_Record &g, double b, double h) {
    g.type = PROFILE_I;
    g.h = h, g.t_w = 10, g.b_o = g.b_u = b, g.t_o = g.t_u = 15;
    g.rolled = 0, g.a_top = g.a_bottom = 5;
}

struct ScreenLi : ::testing::Test {
    Record r;
    Details_Screen_Sketch_Data data{};
    void SetUp() override {
        plat::script_reset(800, 600);
        Gfx_Init_Screen_Colours();
        data.record = r.d;
        data.fatigue_points = 1;
        welded_i(r.d->girder, 300, 500);
        r.d->crane = 0;
        r.d->load_introduction = 0;
        r.d->load_settings.lower_flange = 0;
    }
    // The girder on the upper flange with a load element of the given kind.
    void load_element(int kind) {
        welded_i(r.d->girder, 300, 400);
        r.d->load_introduction = 1;
        r.d->web_bearing.introduction_kind = kind;
        data.load_element = 1;
    }
    // One paint into (0, 0)-(420, 340) with the draw-op log on.
    void paint() {
        plat::draw_log_start();
        Details_Screen_Load_Introduction(0, 0, 420, 340, &data);
        plat::draw_log_stop();
    }
    int count(const char *call, int colour) {
        int n = 0;
        for (const plat::Draw_Op &op : plat::draw_log())
            if (op.call == call && op.colour == colour) ++n;
        return n;
    }
};

TEST_F(ScreenLi, ScaleAndReferenceLines) {
    struct Case {
        const char *what;
        double b, h;
        int lower_flange, support;
        double k;
        int x_a, y_t, y_b;
    } cases[] = {
        // min(400 / 300, 300 / 500) = 0.6 px/mm
        {"I-girder 300 x 500", 300, 500, 0, 0, 0.6, 100 + 200, 50 + 20, 50 + 20 + 300},
        // HE 280 A: min(400 / 280, 300 / 270) = 1.111
        {"HE 280 A", 280, 270, 0, 0, 1.111, 300, 70, 70 + 300},
        // a support of 0.3 h under the lower flange: H = 500 + 150, no top margin
        {"support under the lower flange", 300, 500, 1, 1, 0.462, 300, 50, 50 + 231},
    };
    for (const Case &c : cases) {
        welded_i(r.d->girder, c.b, c.h);
        r.d->load_settings.lower_flange = c.lower_flange;
        r.d->load_introduction = c.support;
        r.d->web_bearing.introduction_kind = 2;
        data.load_element = c.support;
        const Details_Screen_Layout l = Details_Screen_Layout_Of(&data, 100, 50, 520, 390);
        EXPECT_NEAR(l.k, c.k, 1e-9) << c.what;
        EXPECT_EQ(l.x_a, c.x_a) << c.what;
        EXPECT_EQ(l.y_t, c.y_t) << c.what;
        EXPECT_EQ(l.y_b, c.y_b) << c.what;
    }
}

// A girder of type 0 or 14 has no extent: the drawing keeps the scale of the call before.
TEST_F(ScreenLi, GirderWithoutExtentKeepsTheScale) {
    Details_Screen_Layout_Of(&data, 0, 0, 420, 340);
    for (int type : {0, 14}) {
        r.d->girder.type = type;
        EXPECT_NEAR(Details_Screen_Layout_Of(&data, 0, 0, 1000, 1000).k, 0.6, 1e-9) << type;
    }
}

// The girder is filled in pale blue; a load on the lower flange through a support draws the
// support block in blue-grey; inactive notch rows are drawn only when the rows are not chosen
// automatically.
TEST_F(ScreenLi, SectionSupportAndNotchPoints) {
    Details_Fatigue_Record &f = r.d->fatigue_data;
    f.row_count = 3;
    const double y_f[3] = {100, 0, -100};
    for (int i = 0; i < 3; ++i) {
        f.rows[i].kind = DETAILS_NOTCH_GIRDER;
        f.rows[i].active = 1;
        f.rows[i].y_f = y_f[i];
        f.rows[i].z_f = 7.5;
    }
    f.rows[1].active = 0;
    f.rows[2].kind = DETAILS_NOTCH_FREE;
    struct Case {
        int auto_select, dots;
    } cases[] = {{1, 1}, {0, 2}};
    for (const Case &c : cases) {
        f.auto_select = c.auto_select;
        paint();
        EXPECT_GT(count("pxFill", Screen_Colours.lavender), 0);
        EXPECT_EQ(count("pxMask", Screen_Colours.blue), c.dots) << c.auto_select;
        EXPECT_EQ(count("pxFill", Screen_Colours.blue_grey) + count("pxRect", Screen_Colours.blue_grey), 0);
    }
    r.d->load_settings.lower_flange = 1;
    r.d->load_introduction = 1;
    r.d->web_bearing.introduction_kind = 2;
    data.load_element = 1;
    paint();
    EXPECT_GT(count("pxFill", Screen_Colours.blue_grey) + count("pxRect", Screen_Colours.blue_grey), 0);
}

// A single load on the upper flange through a load-carrying member (s = h_L = 100 mm, 60 px at
// k 0.6): five small arrows of 30 px across the spread width, the main arrow of 60 px with its
// head on the upper edge, red while a load acts and blue without one, and "Fz,Ed" at its end.
TEST_F(ScreenLi, SingleLoadArrowsOnTheUpperFlange) {
    load_element(0);
    r.d->web_bearing.load_carrier.h = 100;
    data.loads = 1, data.fatigue_points = 0;
    struct Case {
        double F_uls;
        int main_colour;
    } cases[] = {{50000, Screen_Colours.red}, {-50000, Screen_Colours.blue}};
    for (const Case &c : cases) {
        r.d->load_settings.F_z_uls = c.F_uls;
        const Details_Screen_Layout l = Details_Screen_Layout_Of(&data, 0, 0, 420, 340);
        paint();
        int small = 0, main = 0;
        for (const plat::Draw_Op &op : plat::draw_log()) {
            if (op.call != "pxTkLn" || op.args[1] != l.y_t) continue;
            if (op.args[4] == 1 && op.args[3] == l.y_t - 30) ++small;
            if (op.args[4] == 2 && op.args[0] == l.x_a && op.args[3] == l.y_t - 60 && op.colour == c.main_colour) ++main;
        }
        EXPECT_EQ(small, 5) << c.F_uls;
        EXPECT_EQ(main, 1) << c.F_uls;
        const plat::Draw_Op *text = nullptr;
        for (const plat::Draw_Op &op : plat::draw_log())
            if (op.call == "pxText" && op.text == "Fz,Ed") text = &op;
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->args[0], l.x_a + 2);
        EXPECT_EQ(text->args[1], l.y_t - 60);
    }
}

// A welded-on plate on the upper flange: d = max(0.3 h, 4 a_w) = 120 mm high (69 px at
// k = 300 / 520 = 0.577), as wide as the flange less two weld throats on each side (81 px).
TEST_F(ScreenLi, WeldedOnPlateOnTheUpperFlange) {
    load_element(1);
    r.d->web_bearing.a_w = 5;
    data.fatigue_points = 0;
    const Details_Screen_Layout l = Details_Screen_Layout_Of(&data, 0, 0, 420, 340);
    EXPECT_DOUBLE_EQ(l.d, 120);
    EXPECT_NEAR(l.k, 0.577, 1e-9);
    EXPECT_EQ(l.y_t, 20 + 69);
    // the outline lines: the underside on the upper edge and the two sides
    const int half = 81;
    paint();
    int sides = 0, underside = 0;
    for (const plat::Draw_Op &op : plat::draw_log()) {
        if (op.call != "pxTkLn" || op.colour != Screen_Colours.black) continue;
        const std::vector<int> &a = op.args;
        if (a[1] == l.y_t - 69 && a[3] == l.y_t && a[0] == a[2] && (a[0] == l.x_a - half || a[0] == l.x_a + half)) ++sides;
        if (a[1] == l.y_t && a[3] == l.y_t && a[0] == l.x_a - half && a[2] == l.x_a + half) ++underside;
    }
    EXPECT_EQ(sides, 2);
    EXPECT_EQ(underside, 1);
}


// A rib that does not run over the full height, with the load on the upper flange, hangs from the
// upper flange by its length and gets a flange weld only at its upper end.
TEST_F(ScreenLi, PartialRibHangsFromTheLoadedFlange) {
    load_element(1);
    data.load_element = 0, data.fatigue_points = 0, data.transverse_stiffener = 1;
    Details_Record &d = *r.d;
    d.transverse_stiffeners = 1;
    d.web_bearing.full_height_rib = 0;
    Profile_Record &q = d.transverse_profile;
    q.type = PROFILE_FLAT, q.h = 100, q.t_w = 10, q.b_o = 200;
    d.a_st_qf = 5, d.a_st_qw = 4;
    const Details_Screen_Layout l = Details_Screen_Layout_Of(&data, 0, 0, 420, 340);
    paint();
    auto px = [&](double mm) { return Gfx_Round_Pixel(mm * l.k); };
    const int top = l.y_t + px(15), bottom = top + px(200);
    int faces = 0;
    for (const plat::Draw_Op &op : plat::draw_log()) {
        if (op.call != "pxFill" || op.colour != Screen_Colours.sage_light) continue;
        ASSERT_EQ(op.args[0], 12);
        int lo = 1 << 20, hi = -(1 << 20), xmin = 1 << 20, xmax = -(1 << 20);
        for (int i = 0; i < 12; ++i) {
            lo = std::min(lo, op.args[2 + 2 * i]), hi = std::max(hi, op.args[2 + 2 * i]);
            xmin = std::min(xmin, op.args[1 + 2 * i]), xmax = std::max(xmax, op.args[1 + 2 * i]);
        }
        EXPECT_EQ(lo, top);
        EXPECT_EQ(hi, bottom) << "the rib ends its length below the flange, cut straight";
        EXPECT_EQ(xmax - xmin, px(100)) << "as wide as the rib";
        ++faces;
    }
    EXPECT_EQ(faces, 2) << "both web faces";
    // the flange weld bands lie at the upper end only: grey-edged blue-grey blocks below the flange
    const std::string shot = test_support::temp_file_path("partial_rib.png");
    ASSERT_TRUE(plat::snapshot_png(shot.c_str()));
    const int x = l.x_a + px(5) + px(std::sqrt(2.0) * 5) + 6;
    EXPECT_EQ(plat::pixel_rgb(x, top + 1), 0xC0C0D6u) << "weld band under the flange";
    EXPECT_NE(plat::pixel_rgb(x, bottom - 1), 0xC0C0D6u) << "no weld at the free end";
}

// The web stiffeners' depths as a chain at the right edge: "dst0" from the upper edge to the
// first, "dst" between the first and the second.
TEST_F(ScreenLi, WebStiffenerChain) {
    Details_Record &d = *r.d;
    data.fatigue_points = 0, data.stiffener_chains = 1;
    d.long_stiffeners = 1;
    Details_Stiffener_Group &g = d.stiffener_groups[0];
    g.count = 2, g.first_distance = 100, g.spacing = 150, g.weld_throat = 4, g.side = 2;
    g.profile.type = PROFILE_FLAT, g.profile.h = 80, g.profile.t_w = 8;
    const Details_Screen_Layout l = Details_Screen_Layout_Of(&data, 0, 0, 420, 340);
    plat::clear_texts_drawn();
    paint();
    const plat::Drawn_Text *first = plat::find_drawn_text("dst0");
    ASSERT_NE(first, nullptr);
    const int y1 = l.y_t + Gfx_Round_Pixel(100 * l.k), y2 = y1 + Gfx_Round_Pixel(150 * l.k);
    EXPECT_EQ(first->x, 420 - 15 + 4);
    EXPECT_EQ(first->y, (l.y_t + y1) / 2 + 3);
    int dst = 0;
    for (const plat::Drawn_Text &t : plat::texts_drawn())
        if (t.text == "dst") {
            EXPECT_EQ(t.y, (y1 + y2) / 2 + 3);
            ++dst;
        }
    EXPECT_EQ(dst, 1);
}

// A flat-bar or angle stiffener of the web lies centred on its depth on either face, where its
// welds are: a column of pixels beside the web crosses it from y - t/2 to y + t/2.
TEST_F(ScreenLi, WebStiffenersLieCentredOnTheirDepthOnBothFaces) {
    Details_Record &d = *r.d;
    data.fatigue_points = 0;
    d.long_stiffeners = 1;
    Details_Stiffener_Group &g = d.stiffener_groups[0];
    g.count = 1, g.first_distance = 200, g.weld_throat = 0;
    for (int type : {1, 3})
        for (int side : {0, 1}) {
            g.profile = Profile_Record{};
            g.profile.type = type, g.profile.h = 80, g.profile.t_w = 20, g.profile.b_o = 60, g.profile.t_o = 20;
            g.side = side;
            plat::script_reset(420, 340);
            const Details_Screen_Layout l = Details_Screen_Layout_Of(&data, 0, 0, 420, 340);
            paint();
            const int x = side == 0 ? l.x_a + 15 : l.x_a - 15;
            const int y = l.y_t + Gfx_Round_Pixel(200 * l.k), t = Gfx_Round_Pixel(20 * l.k);
            int top = -1, bottom = -1;
            for (int row = l.y_t + 30; row < l.y_b - 30; ++row) {
                const unsigned c = plat::pixel_rgb(x, row);
                if (c != 0xE0E0E0u && c != 0) continue;
                if (top < 0) top = row;
                bottom = row;
            }
            EXPECT_EQ(top, y - t / 2) << "type " << type << " side " << side;
            EXPECT_EQ(bottom, y + t / 2) << "type " << type << " side " << side;
        }
}

// A box girder of type 16: the web group on both sloped webs, the flange groups on the inner
// faces of the flanges from the right edge leftwards, and a chain for each group.
TEST_F(ScreenLi, BoxGirderCarriesWebAndFlangeStiffenersWithTheirChains) {
    Details_Record &d = *r.d;
    Profile_Record &g = d.girder;
    g = Profile_Record{};
    g.type = PROFILE_BOX, g.h = 500, g.t_w = 10, g.b_o = 300, g.b_u = 400, g.t_o = g.t_u = 15;
    g.overhang_top = g.overhang_bottom = 20;
    d.long_stiffeners = 1;
    for (int group = 0; group < 3; ++group) {
        Details_Stiffener_Group &s = d.stiffener_groups[group];
        s.count = 2, s.first_distance = group == 0 ? 150 : 80, s.spacing = 100, s.weld_throat = 4, s.side = 0;
        s.profile.type = PROFILE_FLAT, s.profile.h = 60, s.profile.t_w = 10;
    }
    data.fatigue_points = 0, data.stiffener_chains = 1;
    plat::clear_texts_drawn();
    const Details_Screen_Layout l = Details_Screen_Layout_Of(&data, 0, 0, 420, 340);
    paint();
    int dst0 = 0, dst = 0;
    for (const plat::Drawn_Text &t : plat::texts_drawn()) dst0 += t.text == "dst0", dst += t.text == "dst";
    EXPECT_EQ(dst0, 3);
    EXPECT_EQ(dst, 3);
    // the first stiffener of the upper flange: 80 mm left of the flange's right edge, centred there,
    // reaching 60 mm down from the flange's inner face
    auto px = [&](double mm) { return Gfx_Round_Pixel(mm * l.k); };
    const int x = l.x_a + px(150) - px(80), y = l.y_t + px(15) + px(30);
    int left = -1, right = -1;
    for (int col = x - 20; col <= x + 20; ++col) {
        const unsigned c = plat::pixel_rgb(col, y);
        if (c != 0xE0E0E0u && c != 0) continue;
        if (left < 0) left = col;
        right = col;
    }
    EXPECT_EQ(left, x - px(10) / 2);
    EXPECT_EQ(right, x + px(10) / 2);
    // the web group shows on both webs: stiffener pixels left and right of the axis at its depth
    const int y1 = l.y_t + px(150);
    int on_left = 0, on_right = 0;
    for (int col = 0; col < 420; ++col)
        if (plat::pixel_rgb(col, y1) == 0xE0E0E0u) (col < l.x_a ? on_left : on_right) += 1;
    EXPECT_GT(on_left, 5);
    EXPECT_GT(on_right, 5);
}

// A crane wheel on the rail: the wheel arrow in red above the rail at the eccentricity, and the
// horizontal load at the right edge of the rail head even when it is negative.
TEST_F(ScreenLi, CraneWheelAndHorizontalLoadOnTheRail) {
    Details_Record &d = *r.d;
    d.crane = 1;
    d.crane_runway.rail_type = 0, d.crane_runway.b_k = d.crane_runway.b_r = 60, d.crane_runway.h_r = 40;
    d.crane_runway.fixing = 1, d.crane_runway.connection_kind = 1, d.crane_runway.a_w = 5;
    d.load_settings.F_z_uls = 100000, d.load_settings.H_uls = -10000, d.load_settings.e_y = 5;
    data.load_element = 1, data.loads = 1, data.labels = 1, data.fatigue_points = 0;
    const Details_Screen_Layout l = Details_Screen_Layout_Of(&data, 0, 0, 420, 340);
    EXPECT_DOUBLE_EQ(l.s, 40);
    paint();
    auto px = [&](double mm) { return Gfx_Round_Pixel(mm * l.k); };
    const int A = std::max(15, px(10));
    bool wheel = false, horizontal = false;
    for (const plat::Draw_Op &op : plat::draw_log()) {
        if (op.call != "pxTkLn" || op.colour != Screen_Colours.red || op.args[4] != 2) continue;
        const std::vector<int> &a = op.args;
        if (a[0] == l.x_a - px(5) && a[1] == l.y_t - px(40) && a[3] == l.y_t - px(40) - 2 * A) wheel = true;
        if (a[0] == l.x_a + px(30) && a[1] == l.y_t - px(40) && a[2] == a[0] + 2 * A) horizontal = true;
    }
    EXPECT_TRUE(wheel);
    EXPECT_TRUE(horizontal) << "a negative horizontal load still shows at the rail head";
    EXPECT_NE(plat::find_drawn_text("ey"), nullptr);
}

// One drawing as a picture: a welded girder with a rolled-in transverse stiffener at the load
// introduction, a shear-resistant A rail bolted down, and the wheel with its horizontal load and
// the labels. GOLDEN_UPDATE=1 writes the picture anew.
TEST_F(ScreenLi, GirderWithStiffenerRailAndLoadsMatchesItsGoldenPicture) {
    plat::script_reset(420, 340);
    Gfx_Init_Screen_Colours();
    Details_Record &d = *r.d;
    welded_i(d.girder, 300, 500);
    d.crane = 1;
    Details_Crane_Record &c = d.crane_runway;
    c.rail_type = 1, c.b_k = 55, c.b_r = 150, c.h_r = 65, c.fixing = 1, c.connection_kind = 0, c.bolt_distance = 25;
    c.fasteners.d = 20, c.fasteners.d_e = 37, c.fasteners.t_k = 13, c.fasteners.t_m = 16, c.fasteners.t_p = 4,
    c.fasteners.d_p = 37, c.fasteners.washers = 2;
    d.transverse_stiffeners = 1;
    d.transverse_profile.type = PROFILE_FLAT, d.transverse_profile.h = 120, d.transverse_profile.t_w = 12;
    d.c_st_q = 20, d.a_st_qw = 4, d.a_st_qf = 5;
    d.load_settings.F_z_uls = 150000, d.load_settings.H_uls = 15000, d.load_settings.e_y = 10;
    data = Details_Screen_Sketch_Data{r.d, 1, 0, 1, 0, 1, 1, 0};
    Details_Screen_Load_Introduction(0, 0, 420, 340, &data);
    const std::string shot = test_support::temp_file_path("screen_li.png");
    ASSERT_TRUE(plat::snapshot_png(shot.c_str()));
    const std::string golden = std::string(TEST_FIXTURES) + "/screen_li_rail_stiffener.png";
    if (const char *u = std::getenv("GOLDEN_UPDATE"); u && std::string(u) == "1") {
        ASSERT_TRUE(plat::snapshot_png(golden.c_str()));
    }
    cairo_surface_t *g = cairo_image_surface_create_from_png(golden.c_str());
    ASSERT_EQ(cairo_surface_status(g), CAIRO_STATUS_SUCCESS) << "golden picture missing: " << golden;
    ASSERT_EQ(cairo_image_surface_get_width(g), 420);
    ASSERT_EQ(cairo_image_surface_get_height(g), 340);
    cairo_surface_flush(g);
    const unsigned char *data_g = cairo_image_surface_get_data(g);
    const int stride = cairo_image_surface_get_stride(g);
    int differing = 0;
    for (int y = 0; y < 340; ++y)
        for (int x = 0; x < 420; ++x) {
            const unsigned want = reinterpret_cast<const uint32_t *>(data_g + y * stride)[x] & 0xFFFFFFu;
            if (want != plat::pixel_rgb(x, y)) ++differing;
        }
    cairo_surface_destroy(g);
    EXPECT_LE(differing, 50) << "the drawing differs from the golden picture; this run's picture: " << shot;
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
