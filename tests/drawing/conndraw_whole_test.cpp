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
#include "plot_records_test.h"
#include "stream_capture.h"
#include "temp_dir.h"

namespace {

using namespace conn_sketch_fixture;

std::string draw_raw(Anschluss_Record &r, int view, double scale, int mode, int plot = 0) {
    return plot_records::first_block(test_support::written(
        [&](FILE *f) { ConnDraw_Draw_Connection(&r, view, 0, scale, mode, f, 0, plot); }));
}

// The points (cm) a record places: lines, polygons, rectangles and text anchors.
std::vector<std::pair<double, double>> points_of(const plot_records::Record &r) {
    std::vector<std::pair<double, double>> p;
    const std::vector<double> &v = r.values;
    switch (r.code) {
    case 1:
    case 24:
        if (v.size() >= 4) p = {{v[0], v[1]}, {v[2], v[3]}};
        break;
    case 18:
        for (size_t i = 1; i + 1 < v.size(); i += 2) p.emplace_back(v[i], v[i + 1]);
        break;
    case 2:
    case 3:
    case 9:
    case 10:
        if (v.size() >= 2) p = {{v[0], v[1]}};
        break;
    default: break;
    }
    return p;
}

// Every point of the drawing lies within the corners of its graphic block (written in cm in the
// line after the block's "-1" head).
void expect_inside_block(const std::string &raw) {
    const plot_records::Records rec = plot_records::parse(raw);
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    size_t head = 0;
    for (; head + 1 < rec.all.size(); ++head)
        if (rec.all[head].line == "-1") {
            std::istringstream(rec.all[head + 1].line) >> x1 >> x2 >> y1 >> y2;
            break;
        }
    ASSERT_LT(head + 1, rec.all.size()) << "no graphic block";
    const double lo_x = std::min(x1, x2), hi_x = std::max(x1, x2), lo_y = std::min(y1, y2), hi_y = std::max(y1, y2);
    int checked = 0;
    for (size_t i = head + 2; i < rec.all.size(); ++i)
        for (const auto &[x, y] : points_of(rec.all[i])) {
            ++checked;
            EXPECT_TRUE(x >= lo_x - 1e-6 && x <= hi_x + 1e-6 && y >= lo_y - 1e-6 && y <= hi_y + 1e-6)
                << rec.all[i].line << " outside " << x1 << " " << x2 << " " << y1 << " " << y2;
        }
    EXPECT_GT(checked, 0);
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

// The fixtures of the drawing tests, each drawn in every view it has, keep within their block.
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
             s.cleat_section.type = 3, s.cleat_section.h = 150, s.cleat_section.t_w = 12;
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
             s.end_plate.l = 300 / std::cos(40 * 3.14159265358979323846 / 180) + 20;
         },
         0},
        {"column ending above the beam",
         [](Anschluss_Record &r) {
             bracket(r.geometry);
             r.geometry.right.column_end_distance = 60;
         },
         0},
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
}

// A record reduced to what a mirror keeps: code, text and the sorted points, x turned into
// `about` - x when mirrored (cm); the alignment of texts is left out, since a name that begins at a corner on
// the right side ends there on the left.
std::string mirrored_key(const plot_records::Record &r, double about, bool mirror) {
    std::vector<std::pair<double, double>> p = points_of(r);
    if (p.empty() && r.code != 2 && r.code != 3 && r.code != 9 && r.code != 10) return r.line;
    // a rectangle by its lower and upper corner, whichever diagonal the record gives
    if (r.code == 24) {
        const double xa = mirror ? about - p[0].first : p[0].first, xb = mirror ? about - p[1].first : p[1].first;
        p = {{std::min(xa, xb), std::min(p[0].second, p[1].second)}, {std::max(xa, xb), std::max(p[0].second, p[1].second)}};
        mirror = false;
    }
    std::vector<std::string> pts;
    for (auto [x, y] : p) {
        char b[64];
        const double mx = mirror ? about - x : x;
        std::snprintf(b, sizeof b, "%.3f,%.3f", std::fabs(mx) < 5e-4 ? 0.0 : mx, std::fabs(y) < 5e-4 ? 0.0 : y);
        pts.push_back(b);
    }
    std::sort(pts.begin(), pts.end());
    std::string key = std::to_string(r.code) + " " + r.text;
    for (const std::string &s : pts) key += " " + s;
    return key;
}

// The end of the group that opens at record i (" 30" to its " 31"), and whether it is a
// dimension (its label after the records " 13" and " 8 6").
size_t group_end(const std::vector<plot_records::Record> &a, size_t i, bool *dimension) {
    int depth = 0;
    *dimension = false;
    for (size_t k = i; k < a.size(); ++k) {
        if (a[k].code == 30) ++depth;
        if (a[k].code == 31 && --depth == 0) return k;
        if (a[k].code == 13 && k + 1 < a.size() && a[k + 1].code == 8 && a[k + 1].values == std::vector<double>{6})
            *dimension = true;
    }
    return a.size();
}

std::multiset<std::string> body_keys(const std::string &raw, double about, bool mirror) {
    const plot_records::Records rec = plot_records::parse(raw);
    std::multiset<std::string> keys;
    bool head = false;
    // A dimension's label stands beside its line on the side its direction gives, so it is kept
    // by its length and its dimension line alone.
    const std::vector<conndraw_test::Dimension> dims = conndraw_test::dimensions(rec);
    size_t next_dim = 0;
    for (size_t i = 0; i < rec.all.size(); ++i) {
        if (head && rec.all[i].code == 30) {
            bool dimension = false;
            const size_t end = group_end(rec.all, i, &dimension);
            if (dimension && next_dim < dims.size()) {
                const conndraw_test::Dimension &d = dims[next_dim++];
                plot_records::Record line;
                line.code = 1;
                line.values = {d.x1, d.y1, d.x2, d.y2};
                keys.insert("dimension " + std::to_string(d.value) + " " + mirrored_key(line, about, mirror));
                i = end;
                continue;
            }
        }
        if (rec.all[i].line == "-1") {
            head = true;
            ++i;  // the corners differ: the allowance of the dimension rows stands on the right
            continue;
        }
        const plot_records::Record &r = rec.all[i];
        // an arc's closing piece of zero length stands where the arc began, which a mirror moves
        if (r.code == 1 && r.values.size() == 4 && r.values[0] == r.values[2] && r.values[1] == r.values[3]) continue;
        if (head) keys.insert(mirrored_key(r, about, mirror));
    }
    return keys;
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
             s.cleat_section.type = 3, s.cleat_section.h = 150, s.cleat_section.t_w = 12;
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
            // the elevations: the section view is seen towards the column from either side
            const std::string a = plot_records::elevation(draw_raw(right, 0, 0.0, mode)),
                              b = plot_records::elevation(draw_raw(left, 1, 0.0, mode));
            // the same scale: one side, the same width and height
            ASSERT_EQ(plot_records::parse(a).all.size(), plot_records::parse(b).all.size());
            const double h = ConnDraw_Draw_Connection(&right, 0, 0, 0.0, mode, nullptr, 0, 0);
            ASSERT_EQ(h, ConnDraw_Draw_Connection(&left, 1, 0, 0.0, mode, nullptr, 0, 0));
            // column axes: the HE-B 300 from 0 to 300 on the right, beyond the stub on the left
            ConnDraw_Extent x;
            ASSERT_EQ(ConnDraw_Measure(&left, 1, nullptr, &x), 0);
            const double axis_right = 150 / h, axis_left = (x.side[1].x_f + 150) / h;
            // x - axis on the right is axis - x on the left
            const std::multiset<std::string> ka = body_keys(a, axis_right + axis_left, true),
                                             kb = body_keys(b, 0, false);
            std::vector<std::string> only_right, only_left;
            std::set_difference(ka.begin(), ka.end(), kb.begin(), kb.end(), std::back_inserter(only_right));
            std::set_difference(kb.begin(), kb.end(), ka.begin(), ka.end(), std::back_inserter(only_left));
            EXPECT_TRUE(only_right.empty() && only_left.empty())
                << "right only: " << testing::PrintToString(only_right) << "\nleft only: " << testing::PrintToString(only_left);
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
