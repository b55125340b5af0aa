// Tests of the cover-plate splice elements: the plates and bolts in the elevation, the section
// views of symmetric and unequal splices with their packings and labels, the plan details of the
// plate sets, and the detail of the end-plate splice in a frame corner's beam.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "anschluss_work_record.h"
#include "conn_sketch_fixture.h"
#include "conndraw.h"
#include "conndraw_extent.h"
#include "conndraw_frame.h"
#include "conndraw_test_util.h"
#include "fastener.h"
#include "olist_listing.h"
#include "plat_cp850.h"
#include "plot_records_test.h"
#include "stream_capture.h"

namespace BRACKET_TEST_FILE_ID {

namespace {

using namespace conn_sketch_fixture;
using plot_records::Records;

using conndraw_test::count;
using conndraw_test::labels;

// A hexagon of the plan view per bolt (6 corners in the bolt slot).
int plan_bolts(const Records &rec) {
    int n = 0;
    for (const plot_records::Polygon &p : rec.fills(10)) n += p.x.size() == 6;
    return n;
}

std::string utf8(const std::string &s) { return plat::cp850_to_utf8(s); }

using conndraw_test::cover_plate_splice;

Profile_Record flat_bar_section(double h, double t) {
    Profile_Record p;
    Profile_Clear(&p);
    Mat_Init(&p.mat);
    p.type = PROFILE_FLAT, p.h = h, p.t_w = t;
    Profile_Build(&p, nullptr, 0, "");
    return p;
}

struct Stage {
    test_support::Work_Record w;
    ConnDraw_Extent x{};
    ConnDraw_Frame f{};
    Anschluss_Geometry &g = w->geometry;
    Stage() {
        cover_plate_splice(*w.r);
        w->common_fastener = 0;  // the views label their bolt sizes
        f.record = w.get();
        f.extent = &x;
        f.h = 100;
        f.d = 3;
        x.W = 1200, x.H = 600, x.h_c = 0;
        x.splice_flag = 1;
        x.side[0].drawn = 1;
        x.side[0].x_f = 600, x.side[0].y_t = 100;
    }
    template <class F> Records draw(F stage) {
        return plot_records::draw([&](FILE *) {
            ConnDraw_Refresh_Pairs();
            stage(&f);
        });
    }
};

TEST(ConnDrawSpliceParts, WebPlateShowsBothGroupsInPlan) {
    Stage st;
    const Records rec = st.draw([](ConnDraw_Frame *f) { ConnDraw_Splice_Plates(f); });
    // 12 bolts in plan view, 6 each side of the joint at x 600
    int left = 0, right = 0;
    // plan views on the web plate (centred 250 below the top, 200 high); the flange bolts stand
    // above and below it in side view
    const auto on_web = [](const plot_records::Polygon &p) {
        const double y = conndraw_test::centre(p.y);
        return p.x.size() == 6 && y > 150 && y < 350;
    };
    for (const plot_records::Polygon &p : rec.fills(10)) {
        if (!on_web(p)) continue;
        (conndraw_test::centre(p.x) < 600 ? left : right)++;
    }
    EXPECT_EQ(left, 6);
    EXPECT_EQ(right, 6);
    // the first column of each group at its end distance from the plate end nearer to it
    double lo = 1e9, hi = -1e9;
    for (const plot_records::Polygon &p : rec.fills(10))
        if (on_web(p)) lo = std::min(lo, conndraw_test::centre(p.x)), hi = std::max(hi, conndraw_test::centre(p.x));
    EXPECT_NEAR(lo, 600 - 150 + 40, 1e-6);
    EXPECT_NEAR(hi, 600 + 150 - 40, 1e-6);
    // three plates: web, top and bottom flange
    EXPECT_EQ(rec.fills(16).size(), 3u);
}


// A filled rectangle by its extent (mm).
struct Box {
    double x1, x2, y1, y2;
    bool operator==(const Box &o) const {
        return std::fabs(x1 - o.x1) < 1e-6 && std::fabs(x2 - o.x2) < 1e-6 && std::fabs(y1 - o.y1) < 1e-6 &&
               std::fabs(y2 - o.y2) < 1e-6;
    }
};
std::ostream &operator<<(std::ostream &os, const Box &b) {
    return os << "[" << b.x1 << ", " << b.x2 << "] x [" << b.y1 << ", " << b.y2 << "]";
}
std::vector<Box> boxes(const Records &rec, int slot) {
    std::vector<Box> out;
    for (const plot_records::Polygon &p : rec.fills(slot))
        if (p.x.size() == 4)
            out.push_back({plot_records::Polygon::lo(p.x), plot_records::Polygon::hi(p.x), p.min_y(), p.max_y()});
    return out;
}

// The flange ends at the joint (x 600, gap 10) that lie back from their outer plate (500 long)
// carry a packing from the beam's end to the plate's end (slot 15, fill 26, edged in slot 2), and
// the outer plate lies on the outermost flange face: the left IPE 300 lies lower by the height
// offset, the right one's top edge at 100.
TEST(ConnDrawSpliceParts, FlangeEndPackingsAndPlatesBeyondThem) {
    const Box top_right{605, 850, 94, 100}, bottom_left{350, 595, 394, 400};
    const struct {
        const char *what;
        double offset;
        bool top_set;
        double top_length, left_depth;
        std::vector<Box> packings;
        double top_plate, bottom_plate;  // inner faces of the outer plates
    } cases[] = {
        {"flush beams", 0, true, 500, 300, {}, 100, 400},
        {"left beam 6 lower", 6, true, 500, 300, {{350, 595, 100, 106}, {605, 850, 400, 406}}, 100, 406},
        {"left beam 6 higher", -6, true, 500, 300, {top_right, bottom_left}, 94, 400},
        {"an offset of 0.0005", 0.0005, true, 500, 300, {}, 100, 400.0005},
        {"left beam 6 lower, no top set", 6, false, 500, 300, {{605, 850, 400, 406}}, 0, 406},
        {"top plate shorter than the gap", -6, true, 8, 300, {bottom_left}, 94, 400},
        {"left IPE 270", 0, true, 500, 270, {{350, 595, 370, 400}}, 100, 400},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Stage st;
        st.g.splice_height_offset = c.offset;
        st.g.plates_top.kind = c.top_set;
        st.g.plates_top.outer.l = c.top_length;
        if (c.left_depth != 300) st.g.left.beam = i_section(c.left_depth, 6.6, 135, 10.2, 15);
        const Records rec = st.draw([](ConnDraw_Frame *f) {
            ConnDraw_Splice_Flange_Ends(f);
            ConnDraw_Splice_Plates(f);
        });
        EXPECT_EQ(boxes(rec, 15), c.packings);
        for (const plot_records::Polygon &p : rec.fills(15)) EXPECT_EQ(p.fill, 26);
        double top = 0, bottom = 0;
        for (const Box &b : boxes(rec, 16)) {
            if (std::fabs(b.y2 - b.y1 - 10) > 1e-6) continue;  // the web plate
            if (b.y2 < 250) top = b.y2;
            else bottom = b.y1;
        }
        if (c.top_set) { EXPECT_NEAR(top, c.top_plate, 1e-6); }
        EXPECT_NEAR(bottom, c.bottom_plate, 1e-6);
    }
    // the two packings of a lower left beam, four edges each in slot 2
    Stage st;
    st.g.splice_height_offset = 6;
    const Records rec = st.draw([](ConnDraw_Frame *f) { ConnDraw_Splice_Flange_Ends(f); });
    int edges = 0;
    for (const plot_records::Record &r : rec.all) edges += r.code == 1 && r.slot == 2;
    EXPECT_EQ(edges, 8);
}

// The flange bolts of each beam end at the inner face of that beam's own flange, so those of the
// lower left beam reach 6 mm further down at the top flange; their heads stand on the one plate.
TEST(ConnDrawSpliceParts, FlangeBoltsThroughTheirOwnBeamsFlange) {
    Stage st;
    st.g.splice_height_offset = 6;
    const Records rec = st.draw([](ConnDraw_Frame *f) { ConnDraw_Splice_Plates(f); });
    double lo[2] = {1e9, 1e9}, hi[2] = {-1e9, -1e9};
    for (const plot_records::Polygon &p : rec.fills(10)) {
        if (p.max_y() > 150) continue;  // the top flange's bolts only
        const int k = conndraw_test::centre(p.x) < 600 ? 1 : 0;
        lo[k] = std::min(lo[k], p.min_y()), hi[k] = std::max(hi[k], p.max_y());
    }
    ASSERT_LT(lo[0], 1e9);
    ASSERT_LT(lo[1], 1e9);
    EXPECT_NEAR(lo[1], lo[0], 1e-6);
    EXPECT_NEAR(hi[1] - hi[0], 6, 1e-6);
}


// The text records with their positions.
struct Text {
    std::string text;
    double x, y;
    int slot;
};
std::vector<Text> texts(const Records &rec) {
    std::vector<Text> out;
    for (const plot_records::Record &r : rec.all)
        if ((r.code == 9 || r.code == 10) && r.values.size() >= 2) out.push_back({utf8(r.text), r.values[0], r.values[1], r.slot});
    return out;
}
const Text *find(const std::vector<Text> &t, const std::string &s) {
    for (const Text &x : t)
        if (x.text == s) return &x;
    return nullptr;
}

Records sections(Stage &st) {
    return st.draw([](ConnDraw_Frame *f) { ConnDraw_Splice_Sections(f, 1500, 0, 400, 100); });
}

TEST(ConnDrawSpliceParts, SymmetricSpliceOneViewWithoutHeading) {
    Stage st;
    ASSERT_TRUE(ConnDraw_Symmetric_Splice(&st.g));
    const Records rec = sections(st);
    const std::vector<Text> t = texts(rec);
    EXPECT_EQ(find(t, "Träger links"), nullptr);
    EXPECT_EQ(find(t, "Träger rechts"), nullptr);
    // no flange widths; the plate thicknesses of the three sets
    const std::vector<double> d = labels(rec);
    EXPECT_EQ(count(d, 150), 0);
    EXPECT_EQ(count(d, 10), 3);
    // the size label of the fastener, the plates about one centre line
    EXPECT_TRUE(find(t, Bolt_Size_Label(6)));
    for (const plot_records::Polygon &p : rec.fills(16)) EXPECT_LT(std::fabs(conndraw_test::centre(p.x) - 1500), 200);
}

TEST(ConnDrawSpliceParts, UnequalHalvesTwoViewsSideBySide) {
    Stage st;
    st.g.plates_top.t_pack_o = -3;
    st.g.plates_top.left.e_2 = 30;  // the halves differ
    ASSERT_FALSE(ConnDraw_Symmetric_Splice(&st.g));
    const Records rec = sections(st);
    const std::vector<Text> t = texts(rec);
    const Text *l = find(t, "Träger links"), *r = find(t, "Träger rechts");
    ASSERT_TRUE(l && r);
    EXPECT_NEAR(l->x, 1500, 1e-6);
    EXPECT_NEAR(r->x, 1500 + 400 + 100, 1e-6);
    EXPECT_EQ(l->slot, 6);
    // the packing of -3 at the top flange: in the first view only, 3 thick, grey outline
    std::vector<plot_records::Polygon> packs;
    for (const plot_records::Polygon &p : rec.fills(15)) packs.push_back(p);
    ASSERT_EQ(packs.size(), 1u);
    EXPECT_NEAR(packs[0].height(), 3.0, 1e-9);
    EXPECT_NEAR(conndraw_test::centre(packs[0].x), 1500, 1e-6);
    EXPECT_EQ(count(labels(rec), 3), 1);
    // the flange widths above the first view and below
    EXPECT_GE(count(labels(rec), 150), 2);
}

TEST(ConnDrawSpliceParts, SmallWebPackingDrawnNotDimensioned) {
    Stage st;
    st.g.plates_web.t_pack_o = 0.05;
    const Records rec = sections(st);
    // the symmetric view is the second beam's: its two web packings
    EXPECT_EQ(rec.fills(15).size(), 2u);
    EXPECT_EQ(count(labels(rec), 0.05), 0);
}

// The vertical dimensions whose line stands at x, top to bottom, as (value, upper end).
std::vector<std::pair<double, double>> chain_at(const Records &rec, double x) {
    std::vector<std::pair<double, double>> out;
    for (const conndraw_test::Dimension &d : conndraw_test::dimensions(rec))
        if (d.vertical() && std::fabs(d.x1 - x) < 1e-6) out.emplace_back(d.value, std::max(d.y1, d.y2));
    std::sort(out.begin(), out.end(), [](const auto &a, const auto &b) { return a.second > b.second; });
    return out;
}

TEST(ConnDrawSpliceParts, WebOnlyFlatBarSpliceHasItsDepthAndWebBoltChain) {
    const struct {
        const char *name;
        bool flat, web_only, symmetric;
    } rows[] = {
        {"symmetric flat bars with web plates only", true, true, true},
        {"I-sections", false, true, true},
        {"with flange plates", true, false, true},
        {"unequal halves", true, true, false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        Stage st;
        st.f.W1 = 1300;
        if (row.flat) st.g.right.beam = st.g.left.beam = flat_bar_section(300, 12);
        if (row.web_only) st.g.plates_top.kind = st.g.plates_bottom.kind = 0;
        if (!row.symmetric) st.g.plates_web.left.e_2 = 30;
        ASSERT_EQ(ConnDraw_Symmetric_Splice(&st.g), row.symmetric);
        const Records rec = sections(st);
        // at W' + 2.4 h = 1300 + 240 the depth 300; 0.6 cm (60) left of it the web plate of 200
        // centred on it: 50 below the top, bolts 40 + 2 x 60 and the closing 40
        const std::vector<std::pair<double, double>> depth = chain_at(rec, 1540), bolts = chain_at(rec, 1480);
        if (!(row.flat && row.web_only && row.symmetric)) {
            EXPECT_TRUE(depth.empty());
            EXPECT_TRUE(bolts.empty());
            continue;
        }
        ASSERT_EQ(depth.size(), 1u);
        EXPECT_NEAR(depth[0].first, 300, 0.05);
        ASSERT_EQ(bolts.size(), 4u);
        const double values[] = {40, 60, 60, 40};
        for (size_t k = 0; k < 4; ++k) EXPECT_NEAR(bolts[k].first, values[k], 0.05) << k;
        // the bolt chain begins 50 below the depth's top
        EXPECT_NEAR(depth[0].second - bolts[0].second, 50, 1e-6);
    }
}

TEST(ConnDrawSpliceParts, LabelSwitchAndOwnStrengthsSuppressSizeLabels) {
    for (int variant : {0, 1, 2}) {
        SCOPED_TRACE(variant);
        Stage st;
        st.w->common_fastener = variant == 1;
        if (variant == 2)
            for (Lasche_Set *s : {&st.g.plates_top, &st.g.plates_web, &st.g.plates_bottom})
                s->left.fastener.own_strengths = s->right.fastener.own_strengths = 1;
        const Records rec = sections(st);
        EXPECT_EQ(find(texts(rec), Bolt_Size_Label(6)) != nullptr, variant == 0);
        EXPECT_GT(rec.fills(10).size(), 0u);
    }
}

Records detail(const Lasche_Set &set, double gap, int chord, int option, double s = 10) {
    return plot_records::parse(test_support::written([&](FILE *f) {
        ConnDraw_Splice_Plate_Detail(16, 43, &set, s, 600, 300, gap, chord, f, option);
    }));
}

TEST(ConnDrawSpliceParts, PlateDetailLabelsInBlue) {
    Stage st;
    const struct {
        const Lasche_Set *set;
        int chord;
        const char *label;
    } rows[] = {{&st.g.plates_top, 0, "Obergurt"}, {&st.g.plates_web, 1, "Steg"}, {&st.g.plates_bottom, 2, "Untergurt"}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.label);
        const Records rec = detail(*row.set, 10, row.chord, 2);
        const std::vector<Text> all = texts(rec);
        const Text *t = find(all, row.label);
        ASSERT_TRUE(t);
        EXPECT_EQ(t->slot, 6);
        // 1 cm above the plate's upper edge (y = 0, growing down the page), over the joint
        EXPECT_NEAR(t->y, -1.0, 1e-6);
        EXPECT_NEAR(t->x, 30.0, 1e-6);
    }
    // nothing without a list, a scale or plates
    EXPECT_TRUE(test_support::written([&](FILE *f) {
                    ConnDraw_Splice_Plate_Detail(16, 43, &st.g.plates_top, 0.0, 600, 300, 10, 0, f, 2);
                }).empty());
    Lasche_Set none = st.g.plates_top;
    none.kind = 0;
    EXPECT_TRUE(test_support::written([&](FILE *f) { ConnDraw_Splice_Plate_Detail(16, 43, &none, 10, 600, 300, 10, 0, f, 2); }).empty());
}

TEST(ConnDrawSpliceParts, PlateDetailGapLinesAndChain) {
    Stage st;
    st.g.plates_top.w_1 = 160;
    const struct {
        double gap;
        int dashed;
        bool through;  // the chain along the beams runs through w1 to the far end
    } rows[] = {{0.05, 1, true}, {10, 1, false}, {0, 0, true}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.gap);
        const Records rec = detail(st.g.plates_top, row.gap, 0, 2);
        int dashed = 0;
        for (const plot_records::Record &r : rec.all)
            if (r.code == 38 && r.line.find("0.1 0.1") != std::string::npos) ++dashed;
        EXPECT_EQ(dashed, row.dashed);
        const std::vector<double> d = labels(rec);
        EXPECT_EQ(count(d, 160) >= 1, row.through);
        EXPECT_EQ(count(d, 45) >= 1, !row.through);
        EXPECT_EQ(count(d, 500), 1);  // the plate length above it
    }
}

TEST(ConnDrawSpliceParts, PlateDetailBoltPatterns) {
    Stage st;
    // the web: the plain pattern, 2 x (2 x 3)
    EXPECT_EQ(plan_bolts(detail(st.g.plates_web, 10, 1, 6)), 12);
    // a flange: the mirror images across the plate, 2 x (2 x 1) x 2
    EXPECT_EQ(plan_bolts(detail(st.g.plates_top, 10, 0, 2)), 8);
    // inner plates with bit 4: two more plates with the same bolts each
    st.g.plates_top.inner_plates = 1;
    st.g.plates_top.inner.t = 8, st.g.plates_top.inner.b = 60, st.g.plates_top.inner.l = 500;
    const Records with_inner = detail(st.g.plates_top, 10, 0, 6);
    EXPECT_EQ(plan_bolts(with_inner), 16);
    EXPECT_EQ(with_inner.fills(16).size(), 3u);
    EXPECT_EQ(detail(st.g.plates_top, 10, 0, 2).fills(16).size(), 1u);
}

// The frame corner's beam with an end-plate splice: IPE 300 on an HE-B 300, plate 200 x 400.
void end_plate_splice(Anschluss_Geometry &g, double a_flange) {
    bracket(g);
    g.bracket_fill = 0;
    g.kind = ANSCHLUSS_KIND_FRAME, g.sub_kind = 1;
    Anschluss_Side &S = g.right;
    S.connection_type = ANSCHLUSS_WELDED;
    S.beam_splice = 1;
    S.beam_splice_plate.t = 20, S.beam_splice_plate.b = 200, S.beam_splice_plate.l = 400;
    S.beam_splice_edge_side = 40, S.beam_splice_edge_top = 80, S.beam_splice_pitch = 200;
    S.weld_top.a = S.weld_bottom.a = a_flange;
    S.weld_web.a = 5;
    S.weld_top.l_w = S.weld_bottom.l_w = S.weld_web.l_w = 0;
}

Records splice_detail(const Anschluss_Geometry &g, double scale = 10.0) {
    test_support::Listing l;
    ConnDraw_End_Plate_Splice_Detail(16, 43, &g, 3.0, scale, 0, nullptr, l.f);
    return plot_records::parse(l.text());
}

TEST(ConnDrawSpliceParts, EndPlateSpliceDetail) {
    test_support::Work_Record w;
    end_plate_splice(w->geometry, 5);
    const Records rec = splice_detail(w->geometry);
    EXPECT_TRUE(find(texts(rec), "Stirnblechstoß"));
    EXPECT_EQ(plan_bolts(rec), 4);
    // with alpha 0 every flange seam is sqrt(2) a deep, as wide as the web seam: 7.07 for a 5
    int seams = 0;
    for (const plot_records::Polygon &p : rec.fills(2)) {
        if (p.fill != 59) continue;
        ++seams;
        // at 1:1 (10 mm per cm) in paper centimetres
        EXPECT_NEAR(std::min(p.width(), p.height()), 0.5 * std::sqrt(2.0), 1e-5);
    }
    // bottom outside, top and bottom inside twice, web twice (no column end above the beam)
    EXPECT_EQ(seams, 7);
    // washers on one side only: no washer 16-gons
    for (const plot_records::Polygon &p : rec.fills(10)) EXPECT_NE(p.x.size(), 16u);
    const std::vector<double> d = labels(rec);
    EXPECT_EQ(count(d, 40), 2);
    EXPECT_EQ(count(d, 200), 2);  // plate width and the row distance
    EXPECT_EQ(count(d, 120), 2);  // the bolt gauge and the rest below the second row
    EXPECT_EQ(count(d, 400), 1);
}

TEST(ConnDrawSpliceParts, EndPlateSpliceDetailThinFlangeWelds) {
    test_support::Work_Record w;
    end_plate_splice(w->geometry, 0.1);
    const Records rec = splice_detail(w->geometry);
    int seams = 0;
    for (const plot_records::Polygon &p : rec.fills(2)) seams += p.fill == 59;
    EXPECT_EQ(seams, 2);  // the web's only
    // not a frame corner of sub-kind 1: nothing
    w->geometry.sub_kind = 2;
    EXPECT_TRUE(splice_detail(w->geometry).all.empty());
}

TEST(ConnDrawSpliceParts, EndPlateSpliceDetailWithoutAList) {
    test_support::Work_Record w;
    end_plate_splice(w->geometry, 5);
    for (double scale : {0.0, 10.0}) {
        SCOPED_TRACE(scale);
        // the current stream is an open block of scale 1: the elements in model millimetres
        const Records rec = plot_records::draw(
            [&](FILE *) { ConnDraw_End_Plate_Splice_Detail(16, 43, &w->geometry, 3.0, scale, 0, nullptr, nullptr); });
        const std::vector<plot_records::Polygon> plates = rec.fills(16);
        if (scale == 0.0) {
            // no scale to draw at: nothing
            EXPECT_TRUE(plates.empty());
            EXPECT_EQ(plan_bolts(rec), 0);
            continue;
        }
        // the plate 200 x 400, its four bolts, the seven seams and the section; no title, no chains
        ASSERT_EQ(plates.size(), 1u);
        EXPECT_EQ(plates[0].fill, 43);
        EXPECT_NEAR(plates[0].width(), 200, 1e-6);
        EXPECT_NEAR(plates[0].height(), 400, 1e-6);
        EXPECT_EQ(plan_bolts(rec), 4);
        int seams = 0;
        for (const plot_records::Polygon &p : rec.fills(2)) seams += p.fill == 59;
        EXPECT_EQ(seams, 7);
        EXPECT_FALSE(rec.fills(5).empty());
        EXPECT_FALSE(find(texts(rec), "Stirnblechstoß"));
        EXPECT_TRUE(labels(rec).empty());
    }
}

} // namespace

namespace {

// The labels of the cover-plate details in the order written and the head lines of their blocks.
struct Details {
    std::vector<std::string> labels;
    std::vector<std::string> heads;  // the corners of each block in paper cm
    std::vector<double> margins;     // the left margins set, in cm
};
Details cover_plate_details(const Anschluss_Record &r, double scale) {
    test_support::Listing l;
    ConnDraw_Cover_Plate_Details(&r, scale, 5.0, l.f);
    const std::string raw = l.text();
    Details d;
    for (const Text &t : texts(plot_records::parse(raw)))
        if (t.text == "Obergurt" || t.text == "Steg" || t.text == "Untergurt") d.labels.push_back(t.text);
    std::istringstream in(raw);
    std::string line;
    int after_block = -1;
    bool margin = false;
    while (std::getline(in, line)) {
        if (line == "#SHOWGRAFIC") after_block = 0;
        else if (after_block >= 0 && ++after_block == 4) d.heads.push_back(line), after_block = -1;
        if (margin) {
            std::istringstream m(line);
            int slot;
            double cm;
            if (m >> slot >> cm) d.margins.push_back(cm);
        }
        margin = line == "#SETMARGINS";
    }
    return d;
}

TEST(ConnDrawSpliceParts, CoverPlateDetailsInOrderAtOneScale) {
    Stage st;
    st.g.plates_top.outer.l = 600;
    Details d = cover_plate_details(*st.w.r, 0.0);
    ASSERT_EQ(d.labels, (std::vector<std::string>{"Obergurt", "Untergurt", "Steg"}));
    ASSERT_EQ(d.heads.size(), 3u);
    // one scale from the largest plate: the three blocks alike
    EXPECT_EQ(d.heads[0], d.heads[1]);
    // each next one the largest plate's length on paper plus 2 cm further right
    ASSERT_GE(d.margins.size(), 3u);
    const double step = d.margins[1] - d.margins[0];
    EXPECT_NEAR(d.margins[0], 5.0, 1e-6);
    EXPECT_NEAR(d.margins[2] - d.margins[1], step, 1e-3);  // margins are written to 4 places
    EXPECT_GT(step, 2.0);
    EXPECT_EQ(d.margins.back(), 0.0);
    EXPECT_EQ(d.heads[0], d.heads[2]);
    // a symmetric flat-bar splice with web plates only: no detail at all
    st.g.plates_top.kind = st.g.plates_bottom.kind = 0;
    st.g.plates_top.outer.l = 500;
    st.g.right.beam = st.g.left.beam = flat_bar_section(300, 12);
    ASSERT_TRUE(ConnDraw_Symmetric_Splice(&st.g));
    EXPECT_TRUE(cover_plate_details(*st.w.r, 0.0).labels.empty());
    // not a cover-plate splice: nothing
    st.g.right.connection_type = ANSCHLUSS_END_PLATE;
    st.g.plates_top.kind = 1;
    EXPECT_TRUE(cover_plate_details(*st.w.r, 20.0).heads.empty());
}

// In the detail pass the plan details start right of the details above them: at 1:20 the end plate
// A and the section B of the splice's 200 mm plate are 200/200 + 2.4 = 3.4 cm each, so the top
// flange's detail stands at 6.8 cm and the bottom flange's one plate length on paper plus 2 cm
// (500/200 + 2 = 4.5 cm) further, at 11.3 cm.
TEST(ConnDrawSpliceParts, CoverPlateDetailsContinueRightOfTheFaceDetails) {
    Stage st;
    const std::string raw =
        test_support::written([&](FILE *f) { ConnDraw_Detail_Pass(st.w.get(), 0, 20.0, 200.0, f, 0); });
    // the margin set last before the block with each label
    const auto margin_before = [&](const std::string &label) {
        const size_t at = raw.find(label);
        const size_t m = raw.rfind("#SETMARGINS\n", at);
        if (at == std::string::npos || m == std::string::npos) return -1.0;
        std::istringstream in(raw.substr(m + 12));
        int slot = 0;
        double cm = -1;
        in >> slot >> cm;
        return cm;
    };
    EXPECT_NEAR(margin_before("Obergurt"), 6.8, 1e-4) << raw;
    EXPECT_NEAR(margin_before("Untergurt"), 11.3, 1e-4);
    EXPECT_NEAR(margin_before("Steg"), 15.8, 1e-4);
}

} // namespace

namespace {

// The whole drawing of a record at 1:20: the main graphic block and what the list holds after it
// (the detail drawings).
struct Whole {
    Records main;
    std::string after;
};
Whole whole(Anschluss_Record &r, int view = 0) {
    const std::string raw =
        test_support::written([&](FILE *f) { ConnDraw_Draw_Connection(&r, view, 0, 20.0, -1, f, 0, 0); });
    const std::string block = plot_records::first_block(raw);
    return {plot_records::parse(block), raw.substr(block.size())};
}

std::vector<std::string> plan_labels(const std::string &after) {
    std::vector<std::string> out;
    for (const Text &t : texts(plot_records::parse(after)))
        if (t.text == "Obergurt" || t.text == "Steg" || t.text == "Untergurt") out.push_back(t.text);
    return out;
}

TEST(ConnDrawSpliceParts, WholeDrawingOfUnequalHalvesHasBothViewsAndThePlanDetails) {
    test_support::Work_Record w;
    cover_plate_splice(*w.r);
    w->common_fastener = 0;
    w->geometry.left.beam = i_section(270, 6.6, 135, 10.2, 15);
    ASSERT_FALSE(ConnDraw_Symmetric_Splice(&w->geometry));
    const Whole d = whole(*w.r);
    const std::vector<Text> t = texts(d.main);
    const Text *l = find(t, "Träger links"), *r = find(t, "Träger rechts");
    ASSERT_TRUE(l && r);
    // the second view one view width (the wider beam's flange, 150 mm = 0.75 cm at 1:20) and the
    // room for the first view's chains (2.4 cm) further right, both right of the elevation
    EXPECT_NEAR(r->x - l->x, 150.0 / 200 + 2.4, 1e-3);
    EXPECT_NEAR(l->y, r->y, 1e-9);
    // the size labels of both views inside the block
    EXPECT_GE(std::count_if(t.begin(), t.end(), [](const Text &x) { return x.text == Bolt_Size_Label(6); }), 6);
    // after the block the plan details in their order
    EXPECT_EQ(plan_labels(d.after), (std::vector<std::string>{"Obergurt", "Untergurt", "Steg"}));
}

TEST(ConnDrawSpliceParts, WholeDrawingOfASymmetricSpliceHasOneViewWithoutHeading) {
    test_support::Work_Record w;
    cover_plate_splice(*w.r);
    w->common_fastener = 0;
    ASSERT_TRUE(ConnDraw_Symmetric_Splice(&w->geometry));
    const Whole d = whole(*w.r);
    const std::vector<Text> t = texts(d.main);
    EXPECT_EQ(find(t, "Träger links"), nullptr);
    EXPECT_EQ(find(t, "Träger rechts"), nullptr);
    // the view's size labels: top, bottom and web
    EXPECT_EQ(std::count_if(t.begin(), t.end(), [](const Text &x) { return x.text == Bolt_Size_Label(6); }), 3);
    EXPECT_EQ(plan_labels(d.after), (std::vector<std::string>{"Obergurt", "Untergurt", "Steg"}));
}

// In the elevation the pieces at the flange ends come before the beams' flanges, which are drawn
// over their edges: a left beam 6 mm lower has its two pieces (slot 15) ahead of the first flange
// band (slot 6, fill 26), and the cover plates follow the flanges.
TEST(ConnDrawSpliceParts, FlangeEndPiecesBeforeTheFlanges) {
    test_support::Work_Record w;
    cover_plate_splice(*w.r);
    w->geometry.splice_height_offset = 6;
    const Records main = whole(*w.r).main;
    std::vector<std::size_t> pieces, bands, plates;
    for (std::size_t k = 0; k < main.all.size(); ++k) {
        const plot_records::Record &r = main.all[k];
        if (r.code != 18 && r.code != 24) continue;
        if (r.slot == 15 && r.fill == 26) pieces.push_back(k);
        if (r.slot == 6 && r.fill == 26) bands.push_back(k);
        if (r.slot == 16 && r.fill == 43) plates.push_back(k);
    }
    ASSERT_GE(pieces.size(), 2u);
    ASSERT_FALSE(bands.empty());
    ASSERT_FALSE(plates.empty());
    EXPECT_LT(pieces[1], bands.front());
    EXPECT_LT(bands.front(), plates.front());
    // flush beams: no piece at all
    w->geometry.splice_height_offset = 0;
    const Records flush = whole(*w.r).main;
    EXPECT_EQ(std::count_if(flush.all.begin(), flush.all.end(),
                            [](const plot_records::Record &r) { return r.slot == 15 && r.fill == 26 && (r.code == 18 || r.code == 24); }),
              0);
}

TEST(ConnDrawSpliceParts, WholeDrawingOfAFrameCornerWithBeamSpliceWritesItsDetail) {
    test_support::Work_Record w;
    end_plate_splice(w->geometry, 5);
    const auto has_detail = [](const std::string &after) { return find(texts(plot_records::parse(after)), "Stirnblechstoß"); };
    EXPECT_TRUE(has_detail(whole(*w.r).after));
    // the same joint with an end plate at the face instead of a welded one: no splice detail
    w->geometry.right.connection_type = ANSCHLUSS_END_PLATE;
    EXPECT_FALSE(has_detail(whole(*w.r).after));
    // both sides in one drawing: no detail drawings at all
    w->geometry.right.connection_type = ANSCHLUSS_WELDED;
    w->geometry.sides = ANSCHLUSS_SIDES_BOTH;
    w->geometry.left = w->geometry.right;
    EXPECT_FALSE(has_detail(whole(*w.r, 2).after));
    EXPECT_TRUE(has_detail(whole(*w.r, 1).after));
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
