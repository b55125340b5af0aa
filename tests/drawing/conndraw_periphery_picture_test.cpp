// The frame-corner and splice drawings as a person sees them: a cover-plate splice (elevation with
// its plates, the two section views of unequal halves and the three plan details) and a vertical
// frame corner with its head plate and numbered bolt row are written into a list, the renderer
// draws the page, and the picture is compared with the golden one within a tolerance. When the
// drawing changes on purpose, `BRACKET_UPDATE_GOLDEN=1 build/tests/test_drawing
// --gtest_filter='ConnDrawPeripheryPicture*'` rewrites the two pictures in tests/drawing/fixtures.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "anschluss_work_record.h"
#include "conn_sketch_fixture.h"
#include "conndraw.h"
#include "conndraw_extent.h"
#include "conndraw_frame.h"
#include "plot_dimension.h"
#include "plot_groups.h"
#include "plot_stream.h"
#include "temp_dir.h"
#include "vexogrft_render.h"

namespace {

namespace fs = std::filesystem;
using namespace conn_sketch_fixture;

struct Picture {
    cairo_surface_t *s;
    explicit Picture(const std::string &path) : s(cairo_image_surface_create_from_png(path.c_str())) {}
    ~Picture() { cairo_surface_destroy(s); }
    Picture(const Picture &) = delete;
    Picture &operator=(const Picture &) = delete;
    bool ok() const { return cairo_surface_status(s) == CAIRO_STATUS_SUCCESS; }
    int w() const { return cairo_image_surface_get_width(s); }
    int h() const { return cairo_image_surface_get_height(s); }
    unsigned at(int x, int y) const {
        const unsigned char *d = cairo_image_surface_get_data(s);
        return *reinterpret_cast<const std::uint32_t *>(d + y * cairo_image_surface_get_stride(s) + 4 * x) & 0xFFFFFFu;
    }
};

// Pixels whose colour differs by more than a fifth of the range in a channel.
int differing(const Picture &a, const Picture &b) {
    int n = 0;
    for (int y = 0; y < a.h(); ++y)
        for (int x = 0; x < a.w(); ++x) {
            const unsigned p = a.at(x, y), q = b.at(x, y);
            for (int shift : {0, 8, 16})
                if (std::abs(static_cast<int>((p >> shift) & 0xFF) - static_cast<int>((q >> shift) & 0xFF)) > 51) {
                    ++n;
                    break;
                }
        }
    return n;
}

// Renders the list's first page and compares it with the golden picture of that name.
void expect_golden_page(const std::string &list, const std::string &name) {
    const std::string png = fs::path(list).replace_extension(".png").string();
    std::string error;
    ASSERT_EQ(OliRender_File(list, png, &error, nullptr, 0), 0) << error;
    const std::string golden = std::string(TEST_FIXTURES) + "/" + name;
    if (std::getenv("BRACKET_UPDATE_GOLDEN")) fs::copy_file(png, golden, fs::copy_options::overwrite_existing);
    const Picture now(png), want(golden);
    ASSERT_TRUE(now.ok());
    ASSERT_TRUE(want.ok()) << golden;
    ASSERT_EQ(now.w(), want.w());
    ASSERT_EQ(now.h(), want.h());
    EXPECT_LE(differing(now, want), now.w() * now.h() / 200) << "compare " << png << " with " << golden;
    int ink = 0;
    for (int y = 0; y < now.h(); ++y)
        for (int x = 0; x < now.w(); ++x) ink += now.at(x, y) != 0xFFFFFFu;
    EXPECT_GT(ink, now.w() * now.h() / 50);
}

// IPE 300 to IPE 270 (unequal halves), gap 10, three sets of cover plates with M20 bolts; a packing
// of 3 mm at the top flange of the left beam.
void splice(Anschluss_Record &r) {
    Anschluss_Geometry &g = r.geometry;
    bracket(g);
    g.kind = ANSCHLUSS_KIND_SPLICE;
    g.bracket_fill = 0;
    g.sides = ANSCHLUSS_SIDES_RIGHT;
    g.right.connection_type = ANSCHLUSS_COVER_PLATES;
    g.left.beam = i_section(270, 6.6, 135, 10.2, 15);
    g.splice_gap = 10;
    r.common_fastener = 0;
    Lasche_Init_Set(&g.plates_top, LASCHE_TOP_FLANGE);
    Lasche_Init_Set(&g.plates_web, LASCHE_WEB);
    Lasche_Init_Set(&g.plates_bottom, LASCHE_BOTTOM_FLANGE);
    for (Lasche_Set *s : {&g.plates_top, &g.plates_web, &g.plates_bottom}) {
        s->kind = 1;
        s->outer.t = 12, s->outer.b = 150, s->outer.l = 480;
        s->left.n_1 = 2, s->left.n_2 = 1;
        s->left.e_1 = 40, s->left.p_1 = 70, s->left.e_2 = 35, s->left.p_2 = 0;
        s->left.e_11 = 45, s->left.e_22 = 35;
        bolts_m20(s->left.fastener);
        s->left.fastener.size = 6;  // M20
        Lasche_Copy_Group(&s->left, &s->right);
        s->w_1 = 80 + 10, s->w_2 = 80;
    }
    g.plates_top.t_pack_o = -3;
    Lasche_Set &w = g.plates_web;
    w.outer.t = 8, w.outer.l = 300, w.outer.b = 200;
    w.left.n_1 = 2, w.left.n_2 = 3, w.left.p_2 = 60, w.left.e_2 = 40, w.left.e_22 = 40;
    Lasche_Copy_Group(&w.left, &w.right);
}

TEST(ConnDrawPeripheryPicture, CoverPlateSpliceAsGolden) {
    const std::string dir = test_support::make_temp_dir("splice_picture");
    const std::string list = dir + "/splice.OLI";
    test_support::Work_Record w;
    splice(*w.r);
    FILE *f = std::fopen(list.c_str(), "w");
    ASSERT_TRUE(f);
    const double h = ConnDraw_Draw_Connection(w.get(), 0, 0, 20.0, -1, f, 0, 0);
    ASSERT_GT(h, 0);
    // the section views in a block of their own, at the drawing's scale
    ConnDraw_Extent x;
    ASSERT_EQ(ConnDraw_Measure(w.get(), 0, nullptr, &x), 0);
    ConnDraw_Frame fr{};
    fr.record = w.get(), fr.extent = &x, fr.h = h, fr.d = 3;
    const double m = 1.0 / h;
    Plot_Begin_Graphic(f, -0.4 * h, x.H + 1.8 * h, 2 * 150 + 400 + 2.4 * h, -1.2 * h, m, m, 0.0, nullptr);
    Plot_Set_Colour_Mode(1);
    Plot_Begin_Group();
    ConnDraw_Default_Records(f);
    Plot_Set_Dimension_Style(8);
    ConnDraw_Splice_Sections(&fr, 75, x.side[0].y_t, 150, 400);
    Plot_End_Group();
    std::fprintf(f, " -1\n");
    ConnDraw_Cover_Plate_Details(w.get(), 20.0, 0.0, f);
    Plot_State.stream = nullptr;
    std::fclose(f);
    expect_golden_page(list, "conndraw_cover_plate_splice.png");
}

TEST(ConnDrawPeripheryPicture, VerticalFrameCornerAsGolden) {
    const std::string dir = test_support::make_temp_dir("corner_picture");
    const std::string list = dir + "/corner.OLI";
    test_support::Work_Record w;
    Anschluss_Geometry &g = w->geometry;
    bracket(g);
    g.bracket_fill = 0;
    g.kind = ANSCHLUSS_KIND_FRAME, g.sub_kind = 2;
    Anschluss_Side &S = g.right;
    S.connection_type = ANSCHLUSS_END_PLATE;
    S.end_plate_overhang_top = 20;
    S.rows = 2;
    S.row_bolts[0] = S.row_bolts[1] = 2;
    S.pitch[0] = 160;
    S.bolts.size = 6;  // M20
    S.packing_present = 1;
    S.packing_plate.t = 5, S.packing_plate.l = 60;
    g.strap_present = 0;
    g.strap_thickness = 15;
    g.strap_weld_flange = 5, g.strap_weld_web = 4;
    g.head_plate_effective = 1;
    g.head_plate_position = 1;
    g.strap_rows = 4;
    g.strap_edge_side = 320, g.strap_edge_end = 40;
    for (double &p : g.strap_pitch) p = 70;
    bolts_m20(g.strap_fastener);
    w->common_fastener = 0;
    FILE *f = std::fopen(list.c_str(), "w");
    ASSERT_TRUE(f);
    ASSERT_GT(ConnDraw_Draw_Connection(w.get(), 0, 0, 10.0, -1, f, 2, 0), 0);
    Plot_State.stream = nullptr;
    std::fclose(f);
    expect_golden_page(list, "conndraw_vertical_frame_corner.png");
}

} // namespace
