// The load-introduction sketch: its scale and box rules, the scale label, the plot file that only a
// caller asking for it gets (and gets replaced whole), and the girder's centroid marker and fatigue
// points as plot records.
#include "details_checks.h"
#include "details_sketch_li.h"
#include "details_sketch_models.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>

#include "main_names.h"
#include "mat_record.h"
#include "plat_cp850.h"
#include "plot_records_test.h"
#include "stream_capture.h"

namespace BRACKET_TEST_FILE_ID {

namespace {

// A welded I-girder 300 x 500 mm (web 10, flanges 20) with its section values.
std::unique_ptr<Details_Girder_Model> i_girder() {
    auto m = std::make_unique<Details_Girder_Model>();
    Details_Init_Girder_Model(m.get());
    details_sketch::welded_girder(m->girder, 4, 500.0, 300.0, 10.0, 20.0);
    return m;
}

plot_records::Records sketch(Details_Girder_Model *m, double scale, double dy_s = 0.0, double z_s = 0.0,
                             int detail = 1, int plot_file = 0) {
    return plot_records::parse(test_support::written([&](FILE *l) {
        Details_Sketch_Load_Introduction(m, dy_s, z_s, l, scale, 16.0, 8.0, detail, plot_file, 0.0, 0.0);
    }));
}

std::string slurp(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace

TEST(DetailSketchLayout, GivenScaleAndItsLabel) {
    auto m = i_girder();
    Details_Sketch_Frame f = Details_Sketch_Layout(m.get(), 10.0, 0.0, 0.0, 0.0, 0.0);
    EXPECT_DOUBLE_EQ(f.factor, 0.01);
    EXPECT_DOUBLE_EQ(f.k, 100.0);
    EXPECT_DOUBLE_EQ(f.u, 10.0);

    m->scale_label = 1;
    plot_records::Records r = sketch(m.get(), 10.0);
    EXPECT_TRUE(r.has_text("Maßstab 1:10.0"_cp)) << r.raw;
    EXPECT_DOUBLE_EQ(m->paper_mm, 10.0);

    m->scale_label = 0;
    EXPECT_FALSE(sketch(m.get(), 10.0).has_text("Maßstab 1:10.0"_cp));
}

TEST(DetailSketchLayout, AutomaticScaleFitsTheBox) {
    auto m = i_girder();
    m->scale_label = 1;
    Details_Sketch_Frame f = Details_Sketch_Layout(m.get(), 0.0, 16.0, 8.0, 0.0, 0.0);
    EXPECT_DOUBLE_EQ(f.p, 0.8);
    EXPECT_DOUBLE_EQ(f.m, 0.6);
    EXPECT_DOUBLE_EQ(f.L, 1.6);
    EXPECT_DOUBLE_EQ(f.W, 300.0);
    EXPECT_DOUBLE_EQ(f.H, 500.0);
    // 12.0 cm by 6.0 cm available: the height governs, 83.34 mm per cm.
    EXPECT_NEAR(f.factor, 100.0 / 8334.0, 1e-9);
    EXPECT_FALSE(f.scale_given);
    plot_records::Records r = sketch(m.get(), 0.0);
    for (const std::string &t : r.texts()) EXPECT_EQ(t.find("1:"), std::string::npos) << t;

    // A box narrower than 2L + 2.8 cm is widened first.
    EXPECT_DOUBLE_EQ(Details_Sketch_Layout(m.get(), 0.0, 3.0, 8.0, 0.0, 0.0).box_width, 6.0);
    // A stress diagram takes three band pitches more.
    EXPECT_DOUBLE_EQ(Details_Sketch_Layout(m.get(), 0.0, 3.0, 8.0, 120.0, 0.0).box_width, 6.0 + 2.4);
}

TEST(DetailSketchLayout, LoadElementHeightAndBands) {
    struct Case {
        int crane, kind, lower, rail_type;
        double h_r, s, d;
    } cases[] = {
        {0, 0, 0, 0, 0, 200, 200},       // load carrier of 200 mm
        {0, 1, 0, 0, 0, 150, 150},       // welded plate: 0.3 h
        {0, 2, 0, 0, 0, 0, 0},           // support on the upper flange
        {0, 2, 1, 0, 0, 150, 0},         // support under the lower flange
        {1, -1, 0, DETAILS_RAIL_FORM_A, 48, 48, 20},  // form A rail: foot no deeper than the flange
        {1, -1, 0, DETAILS_RAIL_FLAT, 50, 50, 50},
    };
    for (const Case &c : cases) {
        auto m = i_girder();
        m->crane = c.crane;
        m->introduction_kind = c.kind;
        m->lower_flange = c.lower;
        m->crane_block.rail_type = c.rail_type;
        m->crane_block.h_r = c.h_r;
        m->h_L = 200.0;
        Details_Sketch_Frame f = Details_Sketch_Layout(m.get(), 10.0, 0, 0, 0, 0);
        EXPECT_DOUBLE_EQ(f.s, c.s) << c.crane << c.kind << c.lower;
        EXPECT_DOUBLE_EQ(f.d, c.d) << c.crane << c.kind << c.lower;
        EXPECT_DOUBLE_EQ(f.H, 500.0 + c.s);
        // The girder's upper edge lies under the load element.
        EXPECT_DOUBLE_EQ(f.y_t, c.lower ? 0.0 : c.s);
    }
    auto m = i_girder();
    m->slots[0].count = 2;
    EXPECT_DOUBLE_EQ(Details_Sketch_Layout(m.get(), 10.0, 0, 0, 0, 0).p, 1.0);
    m->point_count = 1;
    Details_Sketch_Frame f = Details_Sketch_Layout(m.get(), 10.0, 0, 0, 0, 0);
    EXPECT_DOUBLE_EQ(f.p, 0.6);
    EXPECT_DOUBLE_EQ(f.b_m, 1.0);
}

TEST(DetailSketch, EmptyListDrawsNothing) {
    auto m = i_girder();
    Details_Sketch_Load_Introduction(m.get(), 0, 0, nullptr, 10.0, 0, 0, 1, 1, 0, 0);
    EXPECT_EQ(m->paper_mm, 0.0);
}

TEST(DetailSketch, OneGraphicBlockWithTheGirder) {
    auto m = i_girder();
    plot_records::Records r = sketch(m.get(), 10.0);
    ASSERT_FALSE(r.all.empty());
    EXPECT_EQ(r.all.back().line, " -1");
    // The girder is filled light blue (slot 5).
    EXPECT_FALSE(r.fills(5).empty()) << r.raw;
}

// The plot file of the position is written only when the caller asks for it with detail set, and a
// second drawing replaces the first one whole.
TEST(DetailSketch, PlotFileOnlyOnRequest) {
    char dir_template[] = "/tmp/details_sketch_XXXXXX";
    ASSERT_NE(mkdtemp(dir_template), nullptr);
    const std::string dir = dir_template;
    ASSERT_EQ(Main_Set_Names((dir + "/K001").c_str(), 1, 12), 0);
    const std::string spf = Main_Plot_File_Name();
    {
        std::ofstream out(spf, std::ios::binary);
        out << "drawing of the bracket\n";
    }
    auto m = i_girder();
    sketch(m.get(), 10.0, 0, 0, 1, 0);
    sketch(m.get(), 10.0, 0, 0, 0, 1);
    EXPECT_EQ(slurp(spf), "drawing of the bracket\n");

    sketch(m.get(), 10.0, 0, 0, 1, 1);
    const std::string first = slurp(spf);
    EXPECT_NE(first.find("*EOI"), std::string::npos);
    m->girder.h = 400.0;
    Profile_Build(&m->girder, nullptr, 0, "");
    sketch(m.get(), 10.0, 0, 0, 1, 1);
    const std::string second = slurp(spf);
    EXPECT_NE(second, first);
    EXPECT_EQ(second.find("*EOI"), second.rfind("*EOI"));
    std::remove(spf.c_str());
    rmdir(dir.c_str());
    Main_Clear_Names();
}

TEST(DetailSketch, CentroidMarkerAlsoOnTheAxis) {
    auto m = i_girder();
    plot_records::Records r = sketch(m.get(), 10.0, 0.0, 250.0);
    EXPECT_TRUE(r.has_text("zs")) << r.raw;
    EXPECT_TRUE(r.has_text("ys"));
}

TEST(DetailSketch, FatiguePointsKeepTheirNumbers) {
    auto m = i_girder();
    m->point_count = 3;
    m->points[0] = {0, 0, 0, 50.0, 20.0, 0, 0, 0};
    m->points[1] = {-1, 0, 0, 0.0, 250.0, 0, 0, 0};
    m->points[2] = {0, 0, 0, -50.0, 480.0, 0, 0, 0};
    m->show_points = 1;
    plot_records::Records r = sketch(m.get(), 10.0);
    EXPECT_TRUE(r.has_text("1")) << r.raw;
    EXPECT_FALSE(r.has_text("2"));
    EXPECT_TRUE(r.has_text("3"));
    EXPECT_TRUE(r.has_text("zf"));
    EXPECT_TRUE(r.has_text("yf"));
}

// Notch points so close that a number has no place beside its dot draw the sketch larger than its
// box (300 x 500 mm in 16 x 8 cm: 83.34 mm per cm), at most as large as a box 16 cm high lets it
// (35.72 mm per cm); points apart, and a scale the user gave, leave the scale as it was.
TEST(DetailSketch, CrowdedFatiguePointsDrawTheSketchLarger) {
    const double spread[][2] = {{150.0, 0.0}, {-150.0, 0.0}, {0.0, 250.0}, {150.0, 500.0}, {-150.0, 500.0}};
    struct Case {
        const char *what;
        double gap;    // between three points one above the other below the web's top, 0: none
        double scale;  // given, 0: chosen for the box
        double mm_from, mm_to;
    } cases[] = {
        {"points apart", 0.0, 0.0, 8.334, 8.334},
        {"three points 10 mm apart", 10.0, 0.0, 3.572, 8.0},
        {"three points 10 mm apart, at a given scale", 10.0, 10.0, 10.0, 10.0},
    };
    for (const Case &c : cases) {
        auto m = i_girder();
        m->show_points = 1;
        m->point_count = 0;
        for (const auto &p : spread) m->points[m->point_count++] = {0, 0, 0, p[0], p[1], 0, 0, 0};
        if (c.gap > 0) {
            m->points[m->point_count++] = {0, 0, 0, 0.0, 30.0, 0, 0, 0};
            m->points[m->point_count++] = {0, 0, 0, 0.0, 30.0 + c.gap, 0, 0, 0};
            m->points[m->point_count++] = {0, 0, 0, 0.0, 30.0 + 2 * c.gap, 0, 0, 0};
        }
        plot_records::Records r = sketch(m.get(), c.scale);
        EXPECT_GE(m->paper_mm, c.mm_from - 1e-9) << c.what;
        EXPECT_LE(m->paper_mm, c.mm_to + 1e-9) << c.what;
        EXPECT_TRUE(r.has_text("5")) << c.what << r.raw;
    }
}

TEST(DetailSketchLoads, RailHeads) {
    Details_Crane_Record c;
    Details_Init_Crane(&c);
    c.rail_type = DETAILS_RAIL_FORM_F, c.b_k = 100, c.h_r = 95;
    EXPECT_DOUBLE_EQ(Details_Sketch_Rail_Head(c), 41.0);
    c.b_k = 200;
    EXPECT_DOUBLE_EQ(Details_Sketch_Rail_Head(c), 41.0);
    c.rail_type = DETAILS_RAIL_FORM_A, c.b_k = 55, c.h_r = 48;
    EXPECT_DOUBLE_EQ(Details_Sketch_Rail_Head(c), 22.0);
    c.h_r = 20;
    EXPECT_DOUBLE_EQ(Details_Sketch_Rail_Head(c), 20.0);
}

namespace {

// Arrow heads are the filled triangles (record 18 with 3 corners) in a palette slot.
std::vector<plot_records::Polygon> heads(const plot_records::Records &r, int slot) {
    std::vector<plot_records::Polygon> out;
    for (const plot_records::Polygon &p : r.fills(slot))
        if (p.x.size() == 3) out.push_back(p);
    return out;
}

} // namespace

TEST(DetailSketchLoads, WeldedPlateSpreadsTheLoad) {
    auto m = i_girder();
    m->introduction_kind = 1;
    m->a_plate = 5.0;
    m->F_z_Ed = 100000.0;
    plot_records::Records r = sketch(m.get(), 10.0);
    EXPECT_TRUE(r.has_text("Fz,Ed")) << r.raw;
    // Five small arrows of 2 min(t_w, t_fo) = 20 mm in light red, one main arrow in red.
    EXPECT_EQ(heads(r, 3).size(), 5u) << r.raw;
    ASSERT_EQ(heads(r, 4).size(), 1u);
    // The main arrow's head is 2l/3 long and l wide (records in cm at 1:10).
    EXPECT_NEAR(heads(r, 4)[0].height(), 0.01 * 40.0 / 3, 1e-4);
    EXPECT_NEAR(heads(r, 4)[0].width(), 0.01 * 20.0, 1e-4);
    EXPECT_NEAR(heads(r, 3)[0].width(), 0.01 * 10.0, 1e-4);

    m->F_z_Ed = 0.0;
    EXPECT_FALSE(sketch(m.get(), 10.0).has_text("Fz,Ed"));
}

TEST(DetailSketchLoads, CraneWheelAndHorizontalLoad) {
    auto m = i_girder();
    m->crane = 1;
    Details_Crane_Record &c = m->crane_block;
    c.rail_type = DETAILS_RAIL_FORM_A, c.b_k = 55, c.b_r = 150, c.h_r = 65, c.h = 65;
    c.fixing = DETAILS_FIXING_SHEAR_RESISTANT, c.connection_kind = 1, c.a_w = 5;
    m->labels = 1;
    m->F_z_Ed = 0.0;
    plot_records::Records none = sketch(m.get(), 10.0);
    EXPECT_TRUE(none.has_text("A 55")) << none.raw;
    EXPECT_TRUE(heads(none, 4).empty());

    m->F_z_Ed = 200000.0;
    m->H_Ed = -10000.0;
    plot_records::Records r = sketch(m.get(), 10.0);
    std::vector<plot_records::Polygon> red = heads(r, 4);
    ASSERT_EQ(red.size(), 2u) << r.raw;
    // The horizontal arrow's tip is at the head's left edge, its head pointing right (towards +x).
    const plot_records::Polygon &h = red[0].height() > red[0].width() ? red[0] : red[1];
    EXPECT_NEAR(plot_records::Polygon::hi(h.x), 0.01 * (150.0 - 27.5), 1e-4);
}

TEST(DetailSketchLoads, WheelsOnTheLowerFlange) {
    auto m = i_girder();
    m->crane = 1;
    m->lower_flange = 1;
    m->n_y = 40.0;
    m->F_z_Ed = 50000.0;
    m->labels = 1;
    plot_records::Records r = sketch(m.get(), 10.0);
    EXPECT_EQ(heads(r, 4).size(), 2u) << r.raw;
    int n1 = 0, n2 = 0, n0 = 0;
    for (const std::string &t : r.texts()) n1 += t == "(1)", n2 += t == "(2)", n0 += t == "(0)";
    EXPECT_EQ(n1, 2);
    EXPECT_EQ(n2, 2);
    EXPECT_EQ(n0, 2);
}

TEST(DetailSketchLoads, FloatingRailWithClampsAndPad) {
    auto m = i_girder();
    details_sketch::floating_rail(m.get());
    m->labels = 1;
    plot_records::Records r = sketch(m.get(), 10.0);
    // Two clamp outlines of 8 corners in light grey, and the pad in grey.
    int clamps = 0;
    for (const plot_records::Polygon &p : r.fills(15)) clamps += p.x.size() == 8;
    EXPECT_EQ(clamps, 2) << r.raw;
    EXPECT_FALSE(r.fills(2).empty());
    for (const std::string &t : r.texts()) EXPECT_NE(t.rfind("M16", 0), 0u) << t;
}

namespace {

// Three flat-bar web stiffeners 80 x 8 with 4 mm welds at 150, 100 and 100 mm, sub-panels 1..4.
void three_web_stiffeners(Details_Girder_Model *m, int side) {
    Details_Model_Slot &s = m->slots[0];
    s.count = 3;
    s.side = side;
    s.weld_throat = 4.0;
    details_sketch::flat_bar(s.stiffener, 80.0, 8.0);
    s.spacings[0] = 150.0, s.spacings[1] = s.spacings[2] = 100.0;
    for (int i = 0; i < 4; ++i) s.numbers[i] = i + 1;
    m->labels = 1;
    m->numbering = 1;
}

// The numbers written in a palette slot.
std::vector<std::string> texts_in(const plot_records::Records &r, int slot) {
    std::vector<std::string> out;
    for (const plot_records::Record &x : r.all)
        if ((x.code == 9 || x.code == 10) && x.slot == slot && !x.text.empty() && isdigit((unsigned char)x.text[0]))
            out.push_back(x.text);
    return out;
}

} // namespace

TEST(DetailSketchStiffeners, SubPanelNumbersOnTheChain) {
    auto m = i_girder();
    three_web_stiffeners(m.get(), 0);
    plot_records::Records r = sketch(m.get(), 10.0);
    EXPECT_EQ(texts_in(r, 10), (std::vector<std::string>{"1", "2", "3", "4"})) << r.raw;
    EXPECT_EQ(texts_in(r, 13), (std::vector<std::string>{"1", "2", "3"}));
    // Stiffeners filled blue, one per stiffener on the right face.
    EXPECT_EQ(r.fills(6).size(), 3u);

    // Without detail the chain carries no numbers.
    plot_records::Records plain = sketch(m.get(), 10.0, 0, 0, 0, 0);
    EXPECT_TRUE(texts_in(plain, 13).empty()) << plain.raw;
    EXPECT_TRUE(texts_in(plain, 10).empty());
}

TEST(DetailSketchStiffeners, BothFacesWeldMarksOnTheRight) {
    auto m = i_girder();
    three_web_stiffeners(m.get(), 2);
    m->numbering = 0;
    plot_records::Records r = sketch(m.get(), 10.0);
    EXPECT_EQ(r.fills(6).size(), 6u) << r.raw;
    int marks = 0;
    for (const std::string &t : r.texts()) marks += t.rfind("a", 0) == 0 && t.size() > 1 && t[1] >= '0' && t[1] <= '9';
    EXPECT_EQ(marks, 3);
}

// The stress diagram is not reached from the detail chapters (they pass no stresses): drawn here
// on its own.
TEST(DetailSketchStresses, EqualStressesOneRectangle) {
    auto m = i_girder();
    plot_records::Records r = plot_records::parse(test_support::written([&](FILE *l) {
        Details_Sketch_Load_Introduction(m.get(), 0, 0, l, 10.0, 0, 0, 0, 0, 120.0, 120.0);
    }));
    std::vector<plot_records::Polygon> red = r.fills(4);
    ASSERT_EQ(red.size(), 1u) << r.raw;
    EXPECT_EQ(red[0].x.size(), 4u);
    // One band pitch (0.8 cm) wide, the section's height (5 cm at 1:10) high.
    EXPECT_NEAR(red[0].width(), 0.8, 1e-4);
    EXPECT_NEAR(red[0].height(), 5.0, 1e-4);
    int values = 0;
    for (const std::string &t : r.texts()) values += t == "120";
    EXPECT_EQ(values, 1);
    EXPECT_TRUE(r.has_text("╠"_cp));
}

TEST(DetailSketchStresses, SignChangeSplitsAtTheZeroPoint) {
    auto m = i_girder();
    plot_records::Records r = plot_records::parse(test_support::written([&](FILE *l) {
        Details_Sketch_Load_Introduction(m.get(), 0, 0, l, 10.0, 0, 0, 0, 0, -100.0, 300.0);
    }));
    std::vector<plot_records::Polygon> red = r.fills(4), blue = r.fills(6);
    ASSERT_EQ(red.size(), 1u) << r.raw;
    ASSERT_EQ(blue.size(), 1u);
    // Zero point at 500 x 100 / 400 = 125 mm below the upper edge.
    EXPECT_NEAR(blue[0].height(), 1.25, 1e-4);
    EXPECT_NEAR(red[0].height(), 3.75, 1e-4);
}

namespace {

// An end plate 300 x 600 mm under the I-girder (60 mm above it), M20 bolts 60 mm from the edges.
void end_plate(Details_Girder_Model *m, int rows) {
    m->end_plate_switch = 1;
    m->end_plate.b = 300.0, m->end_plate.l = 600.0, m->end_plate.t = 20.0;
    m->plate_offset = 60.0;
    m->plate_overhang_bottom = 40.0;
    m->bolt_switch = 1;
    m->bolts.d = 20, m->bolts.d_e = 37, m->bolts.d_p = 37;
    m->e = 60.0, m->e_1 = 40.0;
    m->bolt_rows = rows;
    m->row_spacings[0] = 100.0, m->row_spacings[1] = 100.0;
    m->a_op = m->a_up = 7.0;
    m->a_plate = 5.0;
}

// Dimensions: each sets the label height 2.1 x 0.1 cm once (record 13).
int dimensions(const plot_records::Records &r) {
    int n = 0;
    for (const plot_records::Record &x : r.all) n += x.code == 13 && !x.values.empty() && std::fabs(x.values[0] - 0.21) < 1e-6;
    return n;
}

} // namespace

TEST(DetailSketchEndPlate, BoltRowsAndTheirChain) {
    auto m = i_girder();
    end_plate(m.get(), 0);
    plot_records::Records none = sketch(m.get(), 10.0);
    // The plate in slate and the weld bands in grey, no bolt dimensions.
    EXPECT_EQ(none.fills(16).size(), 1u) << none.raw;
    EXPECT_FALSE(none.fills(2).empty());
    const int plain = dimensions(none);

    end_plate(m.get(), 1);
    plot_records::Records one = sketch(m.get(), 10.0);
    // e_1, the rest to the lower edge, and e at both sides below the plate.
    EXPECT_EQ(dimensions(one) - plain, 4) << one.raw;

    end_plate(m.get(), 3);
    plot_records::Records three = sketch(m.get(), 10.0);
    EXPECT_EQ(dimensions(three) - plain, 6);
}

TEST(DetailSketchEndPlate, NarrowPlateLimitsTheFlangeWeld) {
    auto m = i_girder();
    end_plate(m.get(), 0);
    m->a_up = m->a_plate = 0.0;
    m->end_plate.b = 200.0;
    plot_records::Records r = sketch(m.get(), 10.0);
    double widest = 0;
    for (const plot_records::Polygon &p : r.fills(2)) widest = std::max(widest, p.width());
    EXPECT_NEAR(widest, 2.0, 1e-4) << r.raw;
}

TEST(DetailSketchStiffeners, TransverseStiffenerOnBothFaces) {
    auto m = i_girder();
    m->transverse = 1;
    Profile_Record &st = m->transverse_profile;
    st.origin = PROFILE_ORIGIN_PARAMETRIC, st.type = PROFILE_FLAT, st.h = 120.0, st.t_w = 10.0;
    Mat_Init(&st.mat);
    Profile_Build(&st, nullptr, 0, "");
    m->a_qf = 5.0, m->a_qw = 4.0;
    plot_records::Records r = sketch(m.get(), 10.0);
    std::vector<plot_records::Polygon> outlines;
    for (const plot_records::Polygon &p : r.fills(10))
        if (p.x.size() == 12) outlines.push_back(p);
    ASSERT_EQ(outlines.size(), 2u) << r.raw;
    // Between the flanges (460 mm) and 120 mm wide on each face.
    for (const plot_records::Polygon &p : outlines) {
        EXPECT_NEAR(p.height(), 4.6, 1e-4);
        EXPECT_NEAR(p.width(), 1.2, 1e-4);
    }
    int marks = 0;
    for (const std::string &t : r.texts()) marks += t.size() > 1 && t[0] == 'a' && t[1] >= '0' && t[1] <= '9';
    EXPECT_EQ(marks, 3);

    // A short stiffener under a load on the upper flange reaches b_st down and is welded there only.
    m->full_height = 0;
    st.b_o = 150.0;
    plot_records::Records s = sketch(m.get(), 10.0);
    outlines.clear();
    for (const plot_records::Polygon &p : s.fills(10))
        if (p.x.size() == 12) outlines.push_back(p);
    ASSERT_EQ(outlines.size(), 2u);
    EXPECT_NEAR(outlines[0].height(), 1.5, 1e-4);
}

namespace {

// A type-16 box girder 400 mm between the webs' outer faces, 600 mm high, webs 10, flanges 20,
// 50 mm overhangs, the three web stiffeners, and two flat-bar stiffeners 60 x 6 (4 mm welds) on
// each flange, 120 and 160 mm from the right web's inner face.
std::unique_ptr<Details_Girder_Model> box_girder_with_stiffeners() {
    auto m = std::make_unique<Details_Girder_Model>();
    Details_Init_Girder_Model(m.get());
    m->girder.overhang_top = m->girder.overhang_bottom = 50.0;
    details_sketch::welded_girder(m->girder, 16, 600.0, 400.0, 10.0, 20.0);
    three_web_stiffeners(m.get(), 0);
    for (int slot : {1, 2}) {
        Details_Model_Slot &s = m->slots[slot];
        s.count = 2;
        s.weld_throat = 4.0;
        details_sketch::flat_bar(s.stiffener, 60.0, 6.0);
        s.spacings[0] = 120.0, s.spacings[1] = 160.0;
        for (int i = 0; i < 3; ++i) s.numbers[i] = 10 * slot + i + 1;
    }
    return m;
}

} // namespace

TEST(DetailSketchStiffeners, BoxGirderWebAndFlangeStiffeners) {
    auto m = box_girder_with_stiffeners();
    plot_records::Records r = sketch(m.get(), 10.0);
    // three web stiffeners at each web, two on each flange
    EXPECT_EQ(r.fills(6).size(), 3u + 3u + 2u + 2u) << r.raw;
    // green: the web sub-panels on the right chain and on the left chain, and those of both flanges
    std::vector<std::string> green = texts_in(r, 10), brown = texts_in(r, 13);
    std::sort(green.begin(), green.end());
    std::sort(brown.begin(), brown.end());
    EXPECT_EQ(green, (std::vector<std::string>{"1", "1", "11", "12", "13", "2", "2", "21", "22", "23", "3", "3", "4",
                                               "4"}));
    EXPECT_EQ(brown, (std::vector<std::string>{"1", "1", "11", "12", "2", "2", "21", "22", "3", "3"}));
    // weld marks only at the left web's right face: one open mark per flat bar
    int marks = 0;
    for (const std::string &t : r.texts()) marks += t.size() > 1 && t[0] == 'a' && t[1] >= '0' && t[1] <= '9';
    EXPECT_EQ(marks, 3);

    // without detail: the chains stay, the numbers go; without labels neither
    plot_records::Records plain = sketch(m.get(), 10.0, 0, 0, 0, 0);
    EXPECT_TRUE(texts_in(plain, 10).empty()) << plain.raw;
    EXPECT_GT(dimensions(plain), 0);
    m->labels = 0;
    plot_records::Records bare = sketch(m.get(), 10.0);
    EXPECT_EQ(dimensions(bare), 0) << bare.raw;
    EXPECT_EQ(bare.fills(6).size(), 10u);
}

TEST(DetailSketchStiffeners, FlangeStiffenerChainAndWidths) {
    auto m = box_girder_with_stiffeners();
    m->slots[0].count = 0;
    m->slots[2].count = 0;
    m->labels = 1;
    const int with_upper = dimensions(sketch(m.get(), 10.0, 0, 0, 0, 0));
    m->slots[1].count = 0;
    const int without = dimensions(sketch(m.get(), 10.0, 0, 0, 0, 0));
    // 120, 160, the rest, the two web thicknesses; the width and the two overhangs
    EXPECT_EQ(with_upper - without, 3 + 2 + 3);
}

}  // namespace BRACKET_TEST_FILE_ID
