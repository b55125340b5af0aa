// Tests of the connection drawing as a whole: the golden record stream of a tiny welded joint,
// every recorded point inside the graphic block, the same side drawn as the right and as the left
// side giving mirror images, and the plot file of the position read back by its format.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "anschluss_work_record.h"
#include "conn_sketch_fixture.h"
#include "conndraw.h"
#include "conndraw_extent.h"
#include "conndraw_test_util.h"
#include "file_text.h"
#include "main_names.h"
#include "olist_errlist.h"
#include "plot_records_test.h"
#include "stream_capture.h"
#include "temp_dir.h"
#include "num_constants.h"

namespace BRACKET_TEST_FILE_ID {

namespace {

using namespace conn_sketch_fixture;
using conndraw_test::expect_inside_block;

std::string draw_raw(Anschluss_Record &r, int view, double scale, int mode, int plot = 0) {
    return plot_records::first_block(test_support::written(
        [&](FILE *f) { ConnDraw_Draw_Connection(&r, view, 0, scale, mode, f, 0, plot); }));
}

// A welded horizontal IPE 300 at an HE-B 300 column, no stiffeners, both with library names.
void tiny_welded(Anschluss_Record &r) {
    Anschluss_Geometry &g = r.geometry;
    bracket(g);
    g.bracket_fill = 0;
    g.right.connection_type = ANSCHLUSS_WELDED;
    g.right.end_plate_overhang_top = g.right.end_plate_overhang_bottom = 0;
    g.column.section.origin = g.right.beam.origin = PROFILE_ORIGIN_LIBRARY;
    std::snprintf(g.column.section.name, sizeof g.column.section.name, "%-39s", "HEB 300");
    std::snprintf(g.right.beam.name, sizeof g.right.beam.name, "%-39s", "IPE 300");
}

// The fixture's records pin the default records and the order of the stages. When the drawing
// changes on purpose, BRACKET_UPDATE_GOLDEN=1 build/tests/test_drawing rewrites the fixture.
TEST(ConnDrawWhole, GoldenRecordsOfATinyWeldedJoint) {
    test_support::Work_Record w;
    Anschluss_Record &r = *w.r;
    tiny_welded(r);
    const std::string raw = draw_raw(r, 0, 20.0, 1);
    const std::string path = std::string(TEST_FIXTURES) + "/conndraw_tiny_welded.golden";
    if (std::getenv("BRACKET_UPDATE_GOLDEN")) std::ofstream(path, std::ios::binary) << raw;
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << path;
    const std::string golden((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(raw, golden);
}

// The plot file of a bolted end plate (lines, texts and groups on their layers) byte for byte, and the
// list block drawn with it the same as without it. BRACKET_UPDATE_GOLDEN=1 rewrites the fixture.
TEST(ConnDrawWhole, GoldenPlotFileOfABoltedEndPlate) {
    const std::string dir = test_support::make_temp_dir("conndraw_whole_golden_plot");
    ASSERT_EQ(Main_Set_Names((dir + "/KONS").c_str(), 1, 7), 0);
    const Position_Title_Record saved = Position_Title;
    std::snprintf(Position_Title.number, sizeof Position_Title.number, "%s", "12");
    std::snprintf(Position_Title.title, sizeof Position_Title.title, "%s", "Konsole Achse B");
    test_support::Work_Record w;
    Anschluss_Record &r = *w.r;
    bracket(r.geometry);
    r.geometry.column.section.origin = r.geometry.right.beam.origin = PROFILE_ORIGIN_LIBRARY;
    std::snprintf(r.geometry.column.section.name, sizeof r.geometry.column.section.name, "%-39s", "HEB 300");
    std::snprintf(r.geometry.right.beam.name, sizeof r.geometry.right.beam.name, "%-39s", "IPE 300");
    const std::string with = draw_raw(r, 0, 20.0, 1, 1);
    const std::string spf = read_file(Main_Plot_File_Name());
    const std::string without = draw_raw(r, 0, 20.0, 1, 0);
    Main_Clear_Names();
    Position_Title = saved;
    EXPECT_EQ(with, without);

    const std::string path = std::string(TEST_FIXTURES) + "/conndraw_end_plate_spf.golden";
    if (std::getenv("BRACKET_UPDATE_GOLDEN")) std::ofstream(path, std::ios::binary) << spf;
    const std::string golden = read_file(path);
    ASSERT_FALSE(golden.empty()) << path;
    EXPECT_TRUE(spf == golden) << "the plot file differs from " << path;
}

// The fixtures of the drawing tests, each drawn in every view it has, keep within their block.
// The frame corner of sub-kind 1 with a welded beam that carries a bolted end-plate splice at the
// end of its 400 long haunch: plates 20 x 200 x 400, two rows 200 apart, a 6 mm packing, welds of
// 5 at the flanges and 4 at the web.
void frame_corner_beam_splice(Anschluss_Record &r) {
    Anschluss_Geometry &g = r.geometry;
    bracket(g);
    g.bracket_fill = 0;
    g.kind = ANSCHLUSS_KIND_FRAME, g.sub_kind = 1;
    Anschluss_Side &S = g.right;
    S.connection_type = ANSCHLUSS_WELDED;
    S.end_plate_overhang_top = S.end_plate_overhang_bottom = 0;
    S.haunched = 1, S.haunch_angle = 20, S.haunch_length = 400, S.haunch_flange_thickness = 10;
    S.beam_splice = 1;
    S.beam_splice_plate.t = 20, S.beam_splice_plate.b = 200, S.beam_splice_plate.l = 400;
    S.beam_splice_edge_side = 40, S.beam_splice_edge_top = 80, S.beam_splice_pitch = 200;
    S.beam_splice_extra[0] = 5, S.beam_splice_extra[1] = 4, S.beam_splice_extra[2] = 5;
    S.packing_present = 1, S.packing_plate.t = 6, S.packing_plate.l = 60;
    S.weld_top.a = S.weld_bottom.a = 5, S.weld_web.a = 4;
}

// The frame joint of kind 3 sub-kind 2 (the beam over the column head) with its two beam
// stiffeners, 12 thick with welds of 5 and 4, and without a stored length.
void k3s2_stiffeners(Anschluss_Record &r) {
    Anschluss_Geometry &g = r.geometry;
    bracket(g);
    g.bracket_fill = 0;
    g.kind = ANSCHLUSS_KIND_HEAD, g.sub_kind = 2;
    Anschluss_Side &S = g.right;
    S.stiffeners = 1, S.stiffener_plate.t = 12, S.stiffener_plate.l = 0;
    S.stiffener_weld_flange = 5, S.stiffener_weld_web = 4;
}

// The vertical frame corner with its head plate (the golden picture's joint).
void head_plate_corner(Anschluss_Record &r) { conndraw_test::vertical_frame_corner(r); }

// The same without the welds of the plate under the beam, whose marks the right side moves off
// their corner and the left side does not.
void head_plate_corner_unwelded_plate(Anschluss_Record &r) {
    conndraw_test::vertical_frame_corner(r);
    r.geometry.right.weld_top.a = r.geometry.right.weld_bottom.a = r.geometry.right.weld_web.a = 0;
}

TEST(ConnDrawWhole, EveryPointInsideTheBlock) {
    struct Case {
        const char *what;
        void (*make)(Anschluss_Record &);
        int view;
    };
    const Case cases[] = {
        {"tiny welded joint", tiny_welded, 0},
        {"bracket with end plate", [](Anschluss_Record &r) { bracket(r.geometry); }, 0},
        {"two brackets, both in view",
         [](Anschluss_Record &r) {
             bracket(r.geometry);
             r.geometry.sides = ANSCHLUSS_SIDES_BOTH;
         },
         2},
        {"two brackets, left alone",
         [](Anschluss_Record &r) {
             bracket(r.geometry);
             r.geometry.sides = ANSCHLUSS_SIDES_BOTH;
             r.geometry.top_edge_offset = 50;
         },
         1},
        {"inclined haunched beam",
         [](Anschluss_Record &r) {
             bracket(r.geometry);
             r.geometry.bracket_fill = 0;
             Anschluss_Side &s = r.geometry.right;
             s.inclined = 1, s.beam_angle = 10;
             s.haunched = 1, s.haunch_angle = 30, s.haunch_length = 600, s.haunch_flange_thickness = 12;
         },
         0},
        {"bracket falling 15 degrees",
         [](Anschluss_Record &r) {
             bracket(r.geometry);
             r.geometry.right.inclined = 1, r.geometry.right.beam_angle = -15;
         },
         0},
        {"splice with cover plates, the left beam lower",
         [](Anschluss_Record &r) {
             Anschluss_Geometry &g = r.geometry;
             bracket(g);
             g.kind = ANSCHLUSS_KIND_SPLICE, g.bracket_fill = 0;
             g.right.connection_type = ANSCHLUSS_COVER_PLATES;
             g.splice_gap = 10, g.splice_height_offset = 40;
             Lasche_Init_Set(&g.plates_top, LASCHE_TOP_FLANGE);
             Lasche_Init_Set(&g.plates_bottom, LASCHE_BOTTOM_FLANGE);
             g.plates_top.kind = g.plates_bottom.kind = 1;
             g.plates_top.outer.l = g.plates_bottom.outer.l = 700;
             g.plates_top.outer.t = g.plates_bottom.outer.t = 15;
             g.right.inclined = 1, g.right.beam_angle = 5;
         },
         0},
        {"splice with cover plates, the left beam higher and packed at the right beam's flange",
         [](Anschluss_Record &r) {
             conndraw_test::cover_plate_splice(r);
             r.geometry.splice_height_offset = -300;
         },
         0},
        {"frame corner under a tension plate",
         [](Anschluss_Record &r) {
             bracket(r.geometry);
             r.geometry.bracket_fill = 0;
             r.geometry.kind = ANSCHLUSS_KIND_FRAME, r.geometry.sub_kind = 1;
         },
         0},
        {"plate along the column, inclined",
         [](Anschluss_Record &r) {
             bracket(r.geometry);
             r.geometry.bracket_fill = 0;
             r.geometry.kind = ANSCHLUSS_KIND_HEAD, r.geometry.sub_kind = 2;
             r.geometry.right.inclined = 1, r.geometry.right.beam_angle = 12;
         },
         0},
        {"column stiffeners, two sides",
         [](Anschluss_Record &r) {
             bracket(r.geometry);
             r.geometry.sides = ANSCHLUSS_SIDES_BOTH;
             column_stiffeners(r.geometry, 12, 5);
         },
         2},
        {"ribs at the face",
         [](Anschluss_Record &r) {
             bracket(r.geometry);
             r.geometry.bracket_fill = 0;
             Anschluss_Side &s = r.geometry.right;
             s.rib = 1, s.rib_position = 0, s.rib_plate.l = 200, s.rib_plate.b = 150, s.rib_plate.t = 10;
         },
         0},
        {"plate along the column with haunches",
         [](Anschluss_Record &r) {
             bracket(r.geometry);
             r.geometry.bracket_fill = 0;
             r.geometry.kind = ANSCHLUSS_KIND_HEAD, r.geometry.sub_kind = 2;
             Anschluss_Side &s = r.geometry.right;
             s.haunched = 1, s.haunch_angle = 20, s.haunch_length = 400, s.haunch_flange_thickness = 10;
         },
         0},
        {"stiffened bracket with column web plates",
         [](Anschluss_Record &r) {
             bracket(r.geometry);
             Anschluss_Side &s = r.geometry.right;
             s.stiffeners = 1, s.stiffener_plate.t = 10, s.stiffener_weld_flange = 4;
             s.diagonal_present = 1, s.diagonal_angle = 40, s.diagonal_plate.t = 8, s.diagonal_weld_flange = 4;
             r.geometry.column.web_plate_count = 2, r.geometry.column.web_plate.t = 10;
             r.geometry.column.web_plate.b = 150, r.geometry.column.web_plate.l = 250;
             r.geometry.column.web_plate_weld = 4;
         },
         0},
        {"flange cleats",
         [](Anschluss_Record &r) {
             bracket(r.geometry);
             r.geometry.bracket_fill = 0;
             Anschluss_Side &s = r.geometry.right;
             s.connection_type = ANSCHLUSS_CLEATS;
             Profile_Clear(&s.cleat_section);
             s.cleat_section.type = PROFILE_ANGLE, s.cleat_section.h = 150, s.cleat_section.t_w = 12;
             s.cleat_section.b_o = 90, s.cleat_section.t_o = 12;
             s.cleat_length = 200, s.cleat_gap = 10, s.edge_top = 40, s.edge_side = 50;
             s.cleat_rows = 2, s.cleat_edge = 40, s.cleat_pitch = 60;
             s.end_plate_overhang_top = s.end_plate_overhang_bottom = 0;
         },
         0},
        {"column stiffeners with a series and a diagonal",
         [](Anschluss_Record &r) {
             bracket(r.geometry);
             column_stiffeners(r.geometry, 12, 5);
             r.geometry.column.diagonal_present = 1, r.geometry.column.diagonal_plate.t = 10;
             r.geometry.column.diagonal_weld_flange = 4;
             r.geometry.right.intermediate_stiffener = 1, r.geometry.right.intermediate_stiffener_distance = 80;
         },
         0},
        {"long haunch drawn shortened",
         [](Anschluss_Record &r) {
             bracket(r.geometry);
             r.geometry.bracket_fill = 0;
             Anschluss_Side &s = r.geometry.right;
             s.inclined = 1, s.beam_angle = 5;
             s.haunched = 1, s.haunch_angle = 9, s.haunch_length = 900, s.haunch_flange_thickness = 10;
         },
         0},
        {"inclined frame corner",
         [](Anschluss_Record &r) {
             bracket(r.geometry);
             r.geometry.bracket_fill = 0;
             r.geometry.kind = ANSCHLUSS_KIND_FRAME, r.geometry.sub_kind = 3;
             Anschluss_Side &s = r.geometry.right;
             s.end_plate_inclination = 40;
             // the joint plate from the column's far face down to 10 below the beam
             s.end_plate_overhang_top = 0, s.end_plate_overhang_bottom = 10;
             s.end_plate.l = 300 / std::cos(40 * kPi / 180) + 20;
         },
         0},
        {"column ending above the beam",
         [](Anschluss_Record &r) {
             bracket(r.geometry);
             r.geometry.right.column_end_distance = 60;
         },
         0},
        {"frame corner with an end-plate splice in its beam", frame_corner_beam_splice, 0},
        {"frame corner with an end-plate splice in an inclined beam",
         [](Anschluss_Record &r) {
             frame_corner_beam_splice(r);
             r.geometry.right.inclined = 1, r.geometry.right.beam_angle = 10;
         },
         0},
        {"beam stiffeners of the beam over the column head", k3s2_stiffeners, 0},
        {"vertical frame corner, stiffened and haunched, two sides",
         [](Anschluss_Record &r) {
             bracket(r.geometry);
             Anschluss_Geometry &g = r.geometry;
             g.bracket_fill = 0;
             g.kind = ANSCHLUSS_KIND_FRAME, g.sub_kind = 2;
             g.sides = ANSCHLUSS_SIDES_BOTH;
             for (Anschluss_Side *s : {&g.right, &g.left}) {
                 s->end_plate.l = 630, s->end_plate_overhang_top = 10;
                 s->stiffeners = 1, s->stiffener_plate.t = 12, s->stiffener_weld_flange = 5;
                 s->stiffener_weld_web = 3;
                 s->haunched = 1, s->haunch_angle = 20, s->haunch_length = 300, s->haunch_flange_thickness = 12;
             }
         },
         2},
    };
    for (const Case &c : cases)
        for (double scale : {0.0, 20.0})
            for (int mode : {1, 0}) {
                SCOPED_TRACE(testing::Message() << c.what << ", scale " << scale << ", mode " << mode);
                test_support::Work_Record w;
                c.make(*w.r);
                expect_inside_block(draw_raw(*w.r, c.view, scale, mode));
            }
    // The vertical frame corner draws its plate's overhang, the head plate's welds and its numbered
    // bolt row with their chain beyond the column's far face: on the left of the right side and on
    // the right of the left side, for one side alone and for both.
    const struct {
        const char *what;
        int sides, view;
    } corner_sides[] = {{"right side alone", ANSCHLUSS_SIDES_RIGHT, 0},
                        {"left side alone", ANSCHLUSS_SIDES_LEFT, 1},
                        {"both sides", ANSCHLUSS_SIDES_BOTH, 2}};
    for (const auto &c : corner_sides)
        for (bool head : {true, false})
            for (bool haunch : {false, true})
                for (double scale : {0.0, 10.0, 20.0}) {
                    SCOPED_TRACE(testing::Message() << "vertical frame corner, " << c.what << (head ? ", head plate" : "")
                                                    << (haunch ? ", haunch" : "") << ", scale " << scale);
                    test_support::Work_Record w;
                    conndraw_test::vertical_frame_corner(*w.r);
                    Anschluss_Geometry &g = w.r->geometry;
                    if (!head) g.strap_thickness = 0, g.head_plate_effective = 0;
                    if (haunch) {
                        Anschluss_Side &s = g.right;
                        s.haunched = 1, s.haunch_angle = 20, s.haunch_length = 300, s.haunch_flange_thickness = 12;
                    }
                    g.left = g.right;
                    g.sides = c.sides;
                    expect_inside_block(draw_raw(*w.r, c.view, scale, 1));
                }
}

TEST(ConnDrawWhole, RightAndLeftSideAreMirrorImages) {
    struct Case {
        const char *what;
        void (*change)(Anschluss_Side &);
    };
    const Case cases[] = {
        {"bracket with end plate and bolts", [](Anschluss_Side &) {}},
        {"welded beam with a haunch",
         [](Anschluss_Side &s) {
             s.connection_type = ANSCHLUSS_WELDED;
             s.end_plate_overhang_top = s.end_plate_overhang_bottom = 0;
             s.haunched = 1, s.haunch_angle = 20, s.haunch_length = 400, s.haunch_flange_thickness = 10;
         }},
        {"welded beam with ribs",
         [](Anschluss_Side &s) {
             s.connection_type = ANSCHLUSS_WELDED;
             s.end_plate_overhang_top = s.end_plate_overhang_bottom = 0;
             s.rib = 1, s.rib_position = 0, s.rib_plate.l = 120, s.rib_plate.b = 80, s.rib_plate.t = 10;
             s.rib_weld = 4;
         }},
        {"inclined beam with packing",
         [](Anschluss_Side &s) {
             s.inclined = 1, s.beam_angle = 8;
             s.packing_present = 1, s.packing_plate.t = 10, s.packing_plate.l = 60;
         }},
        {"haunched beam with stiffeners and a diagonal",
         [](Anschluss_Side &s) {
             s.haunched = 1, s.haunch_angle = 20, s.haunch_length = 400, s.haunch_flange_thickness = 10;
             s.stiffeners = 1, s.stiffener_plate.t = 10, s.stiffener_weld_flange = 4, s.stiffener_weld_web = 3;
             s.diagonal_present = 1, s.diagonal_angle = 40, s.diagonal_plate.t = 8, s.diagonal_weld_flange = 4;
         }},
        {"flange cleats",
         [](Anschluss_Side &s) {
             s.connection_type = ANSCHLUSS_CLEATS;
             Profile_Clear(&s.cleat_section);
             s.cleat_section.type = PROFILE_ANGLE, s.cleat_section.h = 150, s.cleat_section.t_w = 12;
             s.cleat_section.b_o = 90, s.cleat_section.t_o = 12;
             s.cleat_length = 200, s.cleat_gap = 10, s.edge_top = 40, s.edge_side = 50;
             s.cleat_rows = 2, s.cleat_edge = 40, s.cleat_pitch = 60;
             s.end_plate_overhang_top = s.end_plate_overhang_bottom = 0;
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        test_support::Work_Record wr, wl;
        Anschluss_Record &right = *wr.r, &left = *wl.r;
        bracket(right.geometry);
        right.geometry.column.section.origin = right.geometry.right.beam.origin = PROFILE_ORIGIN_LIBRARY;
        std::snprintf(right.geometry.column.section.name, sizeof right.geometry.column.section.name, "%-39s", "HEB 300");
        std::snprintf(right.geometry.right.beam.name, sizeof right.geometry.right.beam.name, "%-39s", "IPE 300");
        if (std::string(c.what) != "bracket with end plate and bolts") right.geometry.bracket_fill = 0;
        c.change(right.geometry.right);
        left.geometry = right.geometry;
        left.geometry.left = right.geometry.right;
        left.geometry.sides = ANSCHLUSS_SIDES_LEFT;
        for (int mode : {1, 0}) {
            SCOPED_TRACE(mode);
            // the second leg's caption stands beside its leader by a rule of its own on each side
            conndraw_test::expect_mirror_images(right, left, mode, {"Schenkel 2"});
        }
    }
}

// The frame-corner elements drawn for the right side alone and for the left side alone are mirror
// images, and drawing the record twice writes the same bytes. The beam over the column head is
// not compared as a mirror: drawn from its right side it runs on beyond the column's far face, so
// the two sides alone are measured at different scales. The head-plate corner is compared without
// the welds of the plate under the beam (their marks stand by a rule of their own on each side).
TEST(ConnDrawWhole, FrameCornerElementsMirroredAndDeterministic) {
    const struct {
        const char *what;
        void (*make)(Anschluss_Record &);
        bool mirror;
    } cases[] = {
        {"frame corner with an end-plate splice in its beam", frame_corner_beam_splice, true},
        {"beam stiffeners of the beam over the column head", k3s2_stiffeners, false},
        {"vertical frame corner with a head plate", head_plate_corner, false},
        {"vertical frame corner with a head plate, the plate under the beam unwelded",
         head_plate_corner_unwelded_plate, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        test_support::Work_Record wr, wl;
        Anschluss_Record &right = *wr.r, &left = *wl.r;
        c.make(right);
        c.make(left);
        right.geometry.sides = ANSCHLUSS_SIDES_RIGHT;
        left.geometry = right.geometry;
        left.geometry.left = right.geometry.right;
        left.geometry.sides = ANSCHLUSS_SIDES_LEFT;
        for (int mode : {1, 0}) {
            SCOPED_TRACE(mode);
            if (c.mirror) conndraw_test::expect_mirror_images(right, left, mode);
        }
        for (double scale : {0.0, 20.0}) {
            conndraw_test::expect_deterministic(right, 0, scale, 1);
            conndraw_test::expect_deterministic(left, 1, scale, 1);
        }
    }
}

// The plot file read by its format note: its head, and per layer the pens of its lines; the
// drawing's lines and texts are the list block's.
TEST(ConnDrawWhole, PlotFileHoldsTheBlocksElementsOnTheirLayers) {
    const std::string dir = test_support::make_temp_dir("conndraw_whole_plot");
    ASSERT_EQ(Main_Set_Names((dir + "/KONS").c_str(), 1, 7), 0);
    test_support::Work_Record w;
    Anschluss_Record &r = *w.r;
    bracket(r.geometry);
    r.geometry.column.section.origin = r.geometry.right.beam.origin = PROFILE_ORIGIN_LIBRARY;
    std::snprintf(r.geometry.column.section.name, sizeof r.geometry.column.section.name, "%-39s", "HEB 300");
    std::snprintf(r.geometry.right.beam.name, sizeof r.geometry.right.beam.name, "%-39s", "IPE 300");
    const plot_records::Records list = plot_records::parse(draw_raw(r, 0, 20.0, 1, 1));
    const std::string spf = read_file(Main_Plot_File_Name());
    Main_Clear_Names();
    ASSERT_EQ(spf.rfind("vexo-Sabrette (1.0)A\n", 0), 0u) << spf.substr(0, 200);
    EXPECT_NE(spf.find("*TABLES"), std::string::npos);
    EXPECT_NE(spf.find("*ENTITIES"), std::string::npos);
    EXPECT_EQ(spf.substr(spf.size() - 6), "*EOI\n\n");

    std::istringstream in(spf);
    std::string line;
    int layer = 0, texts = 0, lines = 0;
    std::map<int, std::set<int>> pens;  // layer -> pens of its lines
    while (std::getline(in, line)) {
        if (line.rfind("-setlayer ", 0) == 0) layer = std::atoi(line.c_str() + 10);
        if (line.rfind("-text ", 0) == 0) ++texts;
        if (line.rfind("-line ", 0) == 0) {
            ++lines;
            // -line @E ( @P x1 y1 ) #P+1 pen linetype 1 0.0
            std::istringstream ls(line.substr(line.find(')') + 1));
            std::string next;
            int pen = -1;
            ls >> next >> pen;
            pens[layer].insert(pen);
        }
    }
    for (const auto &[l, p] : pens) {
        SCOPED_TRACE(l);
        EXPECT_GE(l, 0);
        EXPECT_LE(l, 4);
    }
    // members and the dash-dot axes on layer 0 (pens 2 and 6), bolts on layer 1 with pen 1
    EXPECT_TRUE(pens[0].count(2));
    EXPECT_TRUE(pens[0].count(6));
    EXPECT_EQ(pens[1], std::set<int>{1});
    // every text of the block: anchored, plain and the dimensions' tenths
    int list_texts = 0;
    for (const plot_records::Record &x : list.all) list_texts += x.code == 2 || x.code == 3 || x.code == 9 || x.code == 10;
    EXPECT_EQ(texts, list_texts);
    // every line of the block (arcs come as lines too) is a line entity of the file
    EXPECT_EQ(lines, static_cast<int>(list.with(1).size()));
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
