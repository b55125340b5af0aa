// Tests of the frame-corner elements of the elevation drawn on their own frame: the separation
// layer, the numbered head-plate rows with their chains, the turned bolts and the packing of the
// vertical corner, the head plate with its welds, the beam stiffeners of kind 3 sub-kind 2 and the
// end-plate splice in the beam.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "anschluss_work_record.h"
#include "conn_sketch_fixture.h"
#include "conndraw_extent.h"
#include "conndraw_frame.h"
#include "conndraw_test_util.h"
#include "plot_records_test.h"
#include "num_constants.h"

namespace BRACKET_TEST_FILE_ID {

namespace {

using namespace conn_sketch_fixture;
using plot_records::Records;

// The labels of the dimensions (the text after a text-size record), as numbers.
using conndraw_test::count;
using conndraw_test::labels;

// Filled polygons in a palette slot with a fill code.
int fills(const Records &rec, int slot, int fill) {
    int n = 0;
    for (const plot_records::Polygon &p : rec.fills(slot)) n += p.fill == fill;
    return n;
}

// One side of a frame corner drawn on a frame of its own at 1:10 (h = 100 mm per cm): the face at
// x 600, the beam's top edge at y 300, a column 300 deep.
struct Stage {
    test_support::Work_Record w;
    ConnDraw_Extent x{};
    ConnDraw_Frame f{};
    Anschluss_Geometry &g = w->geometry;
    Stage(int kind, int sub_kind) {
        bracket(g);
        g.bracket_fill = 0;
        g.kind = kind, g.sub_kind = sub_kind;
        f.record = w.get();
        f.extent = &x;
        f.h = 100;
        f.d = 3;
        x.W = 1200, x.H = 1200, x.h_c = 300;
        x.side[0].drawn = 1;
        x.side[0].x_f = 600, x.side[0].y_t = 300;
    }
    template <class F> Records draw(F stage) {
        return plot_records::draw([&](FILE *) {
            ConnDraw_Refresh_Pairs();
            stage(&f);
        });
    }
};

// The head plate of the vertical frame corner: 15 thick, bolts M20 of its own.
void head_plate(Anschluss_Geometry &g, int n) {
    g.strap_present = 0;
    g.strap_thickness = 15;
    g.strap_rows = n;
    g.strap_edge_side = 30;
    g.strap_edge_end = 50;
    for (int k = 0; k < ANSCHLUSS_MAX_ROWS; ++k) g.strap_pitch[k] = 70 + k;
    bolts_m20(g.strap_fastener);
}

int bolts_in(const Records &rec, int per_bolt) { return per_bolt ? fills(rec, 10, 59) / per_bolt : 0; }

TEST(ConnDrawCornerParts, FaceLayerOnlyAboveATenthOfAMillimetre) {
    for (double t : {0.05, 0.1, 8.0}) {
        SCOPED_TRACE(t);
        Stage st(ANSCHLUSS_KIND_BRACKET, 1);
        Anschluss_Side &S = st.g.right;
        S.layer_type = 1;
        S.layer_plate.t = t, S.layer_plate.l = 360;
        S.layer_edge_distance = 10;
        const Records rec = st.draw([](ConnDraw_Frame *f) { ConnDraw_Face_Layer(f, 0); });
        const std::vector<plot_records::Polygon> layer = rec.fills(13);
        if (t <= 0.1) {
            EXPECT_TRUE(layer.empty());
            continue;
        }
        ASSERT_EQ(layer.size(), 1u);
        EXPECT_EQ(layer[0].fill, 26);
        EXPECT_NEAR(layer[0].width(), 8.0, 1e-9);
        EXPECT_NEAR(layer[0].height(), 360.0, 1e-9);
        // from the end plate's top (80 above the beam) less the edge distance
        EXPECT_NEAR(layer[0].min_y(), 300 - 80 + 10, 1e-9);
    }
}

TEST(ConnDrawCornerParts, HeadPlateRowNumbersEightBoltsAndDimensionsEveryPitch) {
    // one bolt first, to know how many slot-10 polygons a bolt writes
    Stage one(ANSCHLUSS_KIND_FRAME, 2);
    one.g.right.rows = 0;
    head_plate(one.g, 1);
    const Records r1 = one.draw([](ConnDraw_Frame *f) { ConnDraw_Corner_Bolts(f, 0); });
    const int per_bolt = fills(r1, 10, 59);
    ASSERT_GT(per_bolt, 0);

    // a count beyond the record's 20 pitches draws the 20 bolts they place; a negative one none
    const struct {
        int n, bolts, numbered;
    } rows[] = {{10, 10, 8}, {3, 3, 3}, {0, 0, 0}, {25, ANSCHLUSS_MAX_ROWS, 8}, {-3, 0, 0}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.n);
        Stage st(ANSCHLUSS_KIND_FRAME, 2);
        st.g.right.rows = 0;
        head_plate(st.g, row.n);
        const Records rec = st.draw([](ConnDraw_Frame *f) { ConnDraw_Corner_Bolts(f, 0); });
        EXPECT_EQ(bolts_in(rec, per_bolt), row.bolts);
        for (int k = 1; k <= 10; ++k) EXPECT_EQ(rec.has_text(std::to_string(k)), k <= row.numbered) << k;
        const std::vector<double> d = labels(rec);
        if (row.bolts == 0) {
            EXPECT_TRUE(d.empty());
            continue;
        }
        // start to bolt 1, every pitch, last bolt to the reference level
        ASSERT_EQ(int(d.size()), row.bolts + 1);
        EXPECT_EQ(count(d, 50), 1);
        for (int k = 0; k + 1 < row.bolts; ++k) EXPECT_EQ(count(d, 70 + k), 1) << k;
    }
}

// The number texts (records 9 and 10 written in the numbers' font, between " 7 7" and " 7 9").
std::vector<plot_records::Record> row_numbers(const Records &rec) {
    std::vector<plot_records::Record> out;
    bool numbers = false;
    for (const plot_records::Record &r : rec.all) {
        if (r.code == 7 && !r.values.empty()) numbers = r.values[0] == 7;
        if (numbers && (r.code == 9 || r.code == 10)) out.push_back(r);
    }
    return out;
}

TEST(ConnDrawCornerParts, VerticalHeadPlateRowRisesFromItsStartToTheReferenceLevel) {
    // The head plate of the golden picture on the stage's frame (face x 600, beam top y 300,
    // column 300 deep, 0.1 h = 10): on the right side the bolts' heads face x = 600 - 300 - 15,
    // on the left side x = 600 + 300 + 15; the numbers stand k = 13 and 10 further out.
    const struct {
        int side;
        double offset, angle;
        double x_number;
    } cases[] = {{0, 0, 0, 285 - 23}, {1, 25, 0, 915 + 23}, {0, 0, 6, 285 - 23}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "side " << c.side << " offset " << c.offset << " angle " << c.angle);
        Stage st(ANSCHLUSS_KIND_FRAME, 2);
        conndraw_test::vertical_corner_head_plate(st.g);
        st.g.head_plate_row_offset = c.offset;
        Anschluss_Side &S = *Anschluss_Geometry_Side(&st.g, c.side);
        S.rows = 0;
        S.inclined = c.angle != 0, S.beam_angle = c.angle;
        st.x.side[c.side] = st.x.side[0];
        const int side = c.side;
        const Records rec = st.draw([side](ConnDraw_Frame *f) { ConnDraw_Corner_Bolts(f, side); });
        // the reference level: the beam's top edge at the column's far face, moved by the offset;
        // the row's start 620 below it, bolt 1 40 above the start, each further bolt 70 higher
        const double y_r = 300 + 300 * std::tan(c.angle * kPi / 180) + c.offset;
        const double start = y_r + 620;
        const double bolt[4] = {start - 40, start - 110, start - 180, start - 250};
        const std::vector<plot_records::Record> numbers = row_numbers(rec);
        ASSERT_EQ(numbers.size(), 4u);
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(numbers[k].text, std::to_string(k + 1));
            EXPECT_NEAR(numbers[k].values.at(0), c.x_number, 1e-6) << k;
            EXPECT_NEAR(numbers[k].values.at(1), bolt[k], 1e-6) << k;
        }
        // every bolt's outline lies about its axis at one of the four levels
        const std::vector<plot_records::Polygon> bolts = rec.fills(10);
        ASSERT_FALSE(bolts.empty());
        int at_level[4] = {0, 0, 0, 0};
        for (const plot_records::Polygon &p : bolts) {
            const double mid = (p.min_y() + p.max_y()) / 2;
            for (int k = 0; k < 4; ++k) at_level[k] += std::fabs(mid - bolt[k]) < 1e-6;
        }
        for (int k = 0; k < 4; ++k) EXPECT_EQ(at_level[k] * 4, int(bolts.size())) << k;
        // the chain from the start to bolt 1, over the pitches and from bolt 4 up to y_r: 370 is
        // what remains of the 620 above the top bolt
        const std::vector<double> d = labels(rec);
        EXPECT_EQ(d, (std::vector<double>{40, 70, 70, 70, 370}));
    }
}

TEST(ConnDrawCornerParts, InclinedHeadPlateRowOfTheFrameCorner) {
    // the head plate on the column head of sub-kind 1: the same numbers and chain along the plate
    Stage st(ANSCHLUSS_KIND_FRAME, 1);
    st.g.right.inclined = 1, st.g.right.beam_angle = 8;
    head_plate(st.g, 9);
    const Records rec = st.draw([](ConnDraw_Frame *f) { ConnDraw_Corner_Bolts(f, 0); });
    EXPECT_TRUE(rec.has_text("8"));
    EXPECT_FALSE(rec.has_text("9"));
    const std::vector<double> d = labels(rec);
    // the distance to bolt 1, eight pitches and the edge distance beyond the last bolt
    ASSERT_EQ(d.size(), 10u);
    EXPECT_EQ(count(d, 50), 1);
    EXPECT_EQ(count(d, 30), 1);
    for (int k = 0; k < 8; ++k) EXPECT_EQ(count(d, 70 + k), 1) << k;
}

TEST(ConnDrawCornerParts, HeadPlateBoltsTakeTheSideFastenerWithOneFastener) {
    // a head-plate fastener with a bigger head than the side's; the number stands beside the head
    const auto number_x = [](int common) {
        Stage st(ANSCHLUSS_KIND_FRAME, 2);
        st.g.right.rows = 0;
        head_plate(st.g, 1);
        st.g.strap_fastener.t_k = 40;
        st.w->common_fastener = common;
        const Records rec = st.draw([](ConnDraw_Frame *f) { ConnDraw_Corner_Bolts(f, 0); });
        for (const plot_records::Record &r : rec.all)
            if ((r.code == 9 || r.code == 10) && r.text == "1") return r.values.at(0);
        return 0.0;
    };
    // the side's bolts have a head of 13, no washer under the head: 27 mm further right
    EXPECT_NEAR(number_x(1) - number_x(0), 27.0, 1e-6);
}

TEST(ConnDrawCornerParts, VerticalCornerPackingInThePackingSlot) {
    for (double t_k : {0.0, 5.0}) {
        SCOPED_TRACE(t_k);
        Stage st(ANSCHLUSS_KIND_FRAME, 2);
        Anschluss_Side &S = st.g.right;
        st.g.strap_thickness = 0;
        S.packing_present = t_k > 0;
        S.packing_plate.t = t_k, S.packing_plate.l = 80;
        const Records rec = st.draw([](ConnDraw_Frame *f) { ConnDraw_Corner_Bolts(f, 0); });
        // three rows; each packing in palette slot 2 with fill 59, never a screen colour
        EXPECT_EQ(fills(rec, 2, 59), t_k > 0 ? 3 : 0);
        EXPECT_GT(fills(rec, 10, 59), 0);
    }
}

TEST(ConnDrawCornerParts, InclinedCornerTurnsItsEndPlateBolts) {
    // the bolts of every row with bolts along the joint of the inclined corner (sub-kind 3); a row
    // without bolts is passed over but still moves the next one by its pitch
    const auto draw = [](int middle_row_bolts) {
        Stage st(ANSCHLUSS_KIND_FRAME, 3);
        Anschluss_Side &S = st.g.right;
        S.end_plate_inclination = 20;
        S.row_bolts[0] = S.row_bolts[2] = 2;
        S.row_bolts[1] = middle_row_bolts;
        return st.draw([](ConnDraw_Frame *f) { ConnDraw_Corner_Bolts(f, 0); });
    };
    const Records all = draw(2), two = draw(0);
    const int per_bolt = fills(all, 10, 59) / 3;
    ASSERT_GT(per_bolt, 0);
    EXPECT_EQ(fills(all, 10, 59), 3 * per_bolt);
    EXPECT_EQ(fills(two, 10, 59), 2 * per_bolt);
    // the last row's bolt stands where it stands with all three rows
    EXPECT_EQ(all.fills(10).back().x, two.fills(10).back().x);
}

TEST(ConnDrawCornerParts, HeadPlateBandWeldsAndThickness) {
    const struct {
        const char *name;
        double t_h, a_1;
        int effective;
        bool band, welds;
    } rows[] = {
        {"thin plate", 0.1, 5, 1, false, false},
        {"welded", 15, 5, 1, true, true},
        {"throat above the plate", 15, 14.9995, 1, true, false},
        {"no switch", 15, 5, 0, true, false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        Stage st(ANSCHLUSS_KIND_FRAME, 2);
        st.g.strap_thickness = row.t_h;
        st.g.strap_weld_flange = row.a_1;
        st.g.strap_weld_web = 4;
        st.g.head_plate_effective = row.effective;
        st.g.head_plate_position = 1;
        const Records rec =
            st.draw([](ConnDraw_Frame *f) { ConnDraw_Head_Plate(f, 0, 600, 300, 600, 600); });
        const std::vector<plot_records::Polygon> band = rec.fills(6);
        EXPECT_EQ(band.size(), row.band ? 1u : 0u);
        if (row.band) {
            EXPECT_NEAR(band[0].width(), 15.0, 1e-9);
            // between the flanges' inner faces
            EXPECT_NEAR(band[0].height(), 300 - 2 * st.g.right.beam.t_o, 1e-6);
            const std::vector<double> d = labels(rec);
            EXPECT_EQ(count(d, 15), 1);
        } else {
            EXPECT_TRUE(labels(rec).empty());
        }
        // four weld triangles at the two corners; their marks "a5" and the web's "a4"
        EXPECT_EQ(rec.fills(2).size(), row.welds ? 4u : 0u);
        EXPECT_EQ(rec.has_text("a5"), row.welds);
    }
}

TEST(ConnDrawCornerParts, HeadPlateEndingAtItsLength) {
    Stage st(ANSCHLUSS_KIND_FRAME, 2);
    st.g.strap_thickness = 15;
    st.g.strap_weld_flange = 5;
    st.g.head_plate_closed = 1;
    st.g.head_plate_length = 120;
    st.g.head_plate_position = 1;
    const Records rec = st.draw([](ConnDraw_Frame *f) { ConnDraw_Head_Plate(f, 0, 600, 300, 600, 600); });
    ASSERT_EQ(rec.fills(6).size(), 1u);
    EXPECT_NEAR(rec.fills(6)[0].height(), 120.0, 1e-9);
    // only the top corner welded
    EXPECT_EQ(rec.fills(2).size(), 2u);
}

// Whether a black line joins the corners a and b of the polygon (either way round).
bool edge_drawn(const Records &rec, const plot_records::Polygon &p, int a, int b) {
    const auto at = [](double x, double y, double px, double py) { return std::hypot(x - px, y - py) < 1e-5; };
    for (const plot_records::Record &r : rec.all) {
        if (r.code != 1 || r.values.size() < 4 || r.slot != 0) continue;
        const std::vector<double> &v = r.values;
        if ((at(v[0], v[1], p.x[a], p.y[a]) && at(v[2], v[3], p.x[b], p.y[b])) ||
            (at(v[0], v[1], p.x[b], p.y[b]) && at(v[2], v[3], p.x[a], p.y[a])))
            return true;
    }
    return false;
}

// The anchors of the texts that read `label`, in the order written.
std::vector<std::pair<double, double>> anchors(const Records &rec, const std::string &label) {
    std::vector<std::pair<double, double>> out;
    for (const plot_records::Record &r : rec.all)
        if (conndraw_test::is_text(r) && r.text == label && r.values.size() >= 2) out.emplace_back(r.values[0], r.values[1]);
    return out;
}

TEST(ConnDrawCornerParts, KindThreeStiffenerThicknessLabelsOutside) {
    // At 1:100 the label "12" does not fit between the ends of a 12 mm dimension: side code 2 puts
    // it beyond the dimension's second end, -2 beyond its first. Both dimensions run from
    // D + t_st along the beam back to D, so the far stiffener's label stands on the column side of
    // its line and the near one's on the beam side.
    Stage st(ANSCHLUSS_KIND_HEAD, 2);
    Anschluss_Side &S = st.g.right;
    S.stiffeners = 1;
    S.stiffener_plate.t = 12, S.stiffener_plate.l = 0;
    S.connection_type = ANSCHLUSS_WELDED;
    Gfx_Init_Plot_Palette();
    const Records rec = plot_records::parse(test_support::written([&](FILE *f) {
        Plot_Begin_Graphic(f, 0, 1200, 1200, 0, 0.01, 0.01, 0, nullptr);
        ConnDraw_Refresh_Pairs();
        ConnDraw_Head_Stiffeners(&st.f, 0);
        Plot_State.stream = nullptr;
    }));
    std::vector<conndraw_test::Dimension> dims;
    for (const conndraw_test::Dimension &d : conndraw_test::dimensions(rec))
        if (std::fabs(d.value - 12) < 0.05) dims.push_back(d);
    const std::vector<std::pair<double, double>> at = anchors(rec, "12");
    ASSERT_EQ(dims.size(), 2u);
    ASSERT_EQ(at.size(), 2u);
    // the far stiffener first: its label left of its line, the near one's right of its line
    EXPECT_LT(at[0].first, std::min(dims[0].x1, dims[0].x2));
    EXPECT_GT(at[1].first, std::max(dims[1].x1, dims[1].x2));
}

TEST(ConnDrawCornerParts, KindThreeStiffeners) {
    const struct {
        double L_st;
        int far_edges;  // edges drawn per stiffener
    } rows[] = {{0, 2}, {150, 3}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.L_st);
        Stage st(ANSCHLUSS_KIND_HEAD, 2);
        Anschluss_Side &S = st.g.right;
        S.stiffeners = 1;
        S.stiffener_plate.t = 12, S.stiffener_plate.l = row.L_st;
        S.stiffener_weld_flange = 5, S.stiffener_weld_web = 4;
        S.connection_type = ANSCHLUSS_WELDED;
        const Records rec = st.draw([](ConnDraw_Frame *f) { ConnDraw_Head_Stiffeners(f, 0); });
        const std::vector<plot_records::Polygon> plates = rec.fills(15);
        ASSERT_EQ(plates.size(), 2u);
        // without a stored length the plate spans the clear web
        const double L = row.L_st > 0 ? row.L_st : 300 - 2 * S.beam.t_o;
        for (const plot_records::Polygon &p : plates) {
            EXPECT_NEAR(p.height(), L, 1e-6);
            // the long edges Q1 Q2 and Q0 Q3 always, the far edge Q2 Q3 only with a stored length
            ASSERT_EQ(p.x.size(), 4u);
            const int edges = edge_drawn(rec, p, 1, 2) + edge_drawn(rec, p, 0, 3) + edge_drawn(rec, p, 2, 3);
            EXPECT_EQ(edges, row.far_edges);
        }
        // above the middle of the far flange (25 thick here: the HE-B's 19) and the near one
        EXPECT_NEAR(plates[0].x[0] + 6, 600 - 300 + 9.5, 1e-6);
        EXPECT_NEAR(plates[1].x[0] + 6, 600 - 9.5, 1e-6);
        // the thickness dimensions of both stiffeners (their side codes: the test above)
        EXPECT_EQ(count(labels(rec), 12), 2);
        // four flange welds per stiffener
        EXPECT_EQ(rec.fills(2).size(), 8u);
        EXPECT_TRUE(rec.has_text("a4"));
    }
}

TEST(ConnDrawCornerParts, EndPlateSpliceInTheBeam) {
    const struct {
        const char *name;
        double angle, t_f, a_fo;
        int dims;        // dimensions of the splice
        int packings;    // per row
        int top_welds;   // weld triangles at the top flange
    } rows[] = {
        {"horizontal", 0, 0, 4, 1, 0, 4},
        {"inclined 10 degrees", 10, 0, 4, 2, 0, 4},
        {"packing", 0, 6, 4, 1, 1, 4},
        {"throat equal to the flange", 0, 0, 10.7, 1, 0, 0},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        Stage st(ANSCHLUSS_KIND_FRAME, 1);
        Anschluss_Side &S = st.g.right;
        S.connection_type = ANSCHLUSS_WELDED;
        S.inclined = row.angle > 0, S.beam_angle = row.angle;
        S.beam_splice = 1;
        S.haunch_length = 800;
        S.beam_splice_plate.t = 20, S.beam_splice_plate.l = 360;
        S.beam_splice_edge_top = 60, S.beam_splice_pitch = 200;
        S.beam_splice_extra[0] = row.a_fo, S.beam_splice_extra[1] = 0, S.beam_splice_extra[2] = 0;
        S.packing_present = row.t_f > 0;
        S.packing_plate.t = row.t_f, S.packing_plate.l = 60;
        const Records rec = st.draw([](ConnDraw_Frame *f) { ConnDraw_Beam_Splice(f, 0); });
        const std::vector<double> d = labels(rec);
        EXPECT_EQ(int(d.size()), row.dims);
        EXPECT_EQ(count(d, 20), 1);
        // the two end plates
        EXPECT_EQ(rec.fills(16).size(), 2u);
        // two bolt rows; with a packing a plate in slot 2 per row
        std::vector<plot_records::Polygon> bolts = rec.fills(10);
        ASSERT_EQ(bolts.size(), 2u);
        // the shank through both plates and the packing: 2 t_p + t_f
        EXPECT_NEAR(bolts[0].width(), (40 + row.t_f) * std::cos(row.angle * kPi / 180) +
                                          S.bolts.d * std::sin(row.angle * kPi / 180), 1e-6);
        EXPECT_EQ(fills(rec, 2, 59), 2 * row.packings);
        // the top-flange weld triangles and their mark
        EXPECT_EQ(int(rec.fills(2).size()) - fills(rec, 2, 59) > 0, row.top_welds > 0);
        EXPECT_EQ(rec.has_text("a" + std::to_string(int(row.a_fo))), row.top_welds > 0);
    }
}


// The end-plate splice of EndPlateSpliceInTheBeam on side i (the left side a copy of the right,
// its face at the same x 600).
Records beam_splice(double angle, int i) {
    Stage st(ANSCHLUSS_KIND_FRAME, 1);
    Anschluss_Side &S = st.g.right;
    S.connection_type = ANSCHLUSS_WELDED;
    S.inclined = angle > 0, S.beam_angle = angle;
    S.beam_splice = 1;
    S.haunch_length = 800;
    S.beam_splice_plate.t = 20, S.beam_splice_plate.l = 360;
    S.beam_splice_edge_top = 60, S.beam_splice_pitch = 200;
    S.beam_splice_extra[0] = 4, S.beam_splice_extra[1] = 3, S.beam_splice_extra[2] = 4;
    S.packing_present = 1;
    S.packing_plate.t = 6, S.packing_plate.l = 60;
    st.g.left = S;
    st.x.side[1] = st.x.side[0];
    return st.draw([i](ConnDraw_Frame *f) { ConnDraw_Beam_Splice(f, i); });
}

TEST(ConnDrawCornerParts, EndPlateSpliceThicknessBesideTheJoint) {
    for (double angle : {0.0, 10.0}) {
        SCOPED_TRACE(angle);
        const Records rec = beam_splice(angle, 0);
        const std::vector<plot_records::Polygon> plates = rec.fills(16);
        ASSERT_EQ(plates.size(), 2u);
        // the first plate P0 P1 P2 P3: e away from the face along the beam, n across it downwards
        const plot_records::Polygon &p = plates[0];
        const double ex = (p.x[0] - p.x[1]) / 20, ey = (p.y[0] - p.y[1]) / 20;
        const double nx = (p.x[3] - p.x[0]) / 360, ny = (p.y[3] - p.y[0]) / 360;
        // the second plate begins where the first ends
        EXPECT_NEAR(plates[1].x[0], p.x[1], 1e-6);
        EXPECT_NEAR(plates[1].y[0], p.y[1], 1e-6);
        // from P1 + 0.6 h n (h 100) over t_p = 20 along -e: its middle 60 down and 10 towards the face
        const std::vector<conndraw_test::Dimension> dims = conndraw_test::dimensions(rec);
        int found = 0;
        for (const conndraw_test::Dimension &d : dims) {
            if (std::fabs(d.value - 20) > 0.05) continue;
            ++found;
            EXPECT_NEAR((d.x1 + d.x2) / 2, p.x[1] + 60 * nx - 10 * ex, 1e-6);
            EXPECT_NEAR((d.y1 + d.y2) / 2, p.y[1] + 60 * ny - 10 * ey, 1e-6);
            // along the beam
            EXPECT_NEAR((d.x2 - d.x1) * ey - (d.y2 - d.y1) * ex, 0.0, 1e-6);
        }
        EXPECT_EQ(found, 1);
    }
}

// A record's points, x mirrored about `about` when asked, sorted and rounded: a shape and its
// mirror image give the same key whichever way round they are written.
std::string shape_key(const std::vector<double> &x, const std::vector<double> &y, double about, bool mirror) {
    std::vector<std::string> pts;
    for (size_t k = 0; k < x.size(); ++k) {
        char b[64];
        const double mx = mirror ? about - x[k] : x[k];
        std::snprintf(b, sizeof b, "%.3f,%.3f", std::fabs(mx) < 5e-4 ? 0.0 : mx, std::fabs(y[k]) < 5e-4 ? 0.0 : y[k]);
        pts.push_back(b);
    }
    std::sort(pts.begin(), pts.end());
    std::string key;
    for (const std::string &p : pts) key += p + " ";
    return key;
}

std::multiset<std::string> shapes(const Records &rec, double about, bool mirror) {
    std::multiset<std::string> out;
    for (int slot : {2, 10, 16})
        for (const plot_records::Polygon &p : rec.fills(slot))
            out.insert(std::to_string(slot) + ": " + shape_key(p.x, p.y, about, mirror));
    for (const conndraw_test::Dimension &d : conndraw_test::dimensions(rec))
        out.insert("dimension " + std::to_string(d.value) + ": " + shape_key({d.x1, d.x2}, {d.y1, d.y2}, about, mirror));
    return out;
}

TEST(ConnDrawCornerParts, EndPlateSpliceOnTheLeftMirrorsTheRight) {
    for (double angle : {0.0, 10.0}) {
        SCOPED_TRACE(angle);
        const Records right = beam_splice(angle, 0), left = beam_splice(angle, 1);
        // the two packings and the eight weld triangles of the flanges (at least: weld marks may
        // fill their own)
        EXPECT_EQ(fills(right, 2, 59), 2);
        EXPECT_GE(right.fills(2).size(), 10u);
        // the plates, packings, bolts, weld triangles and dimensions mirrored about the face x 600
        EXPECT_EQ(shapes(right, 1200, true), shapes(left, 0, false));
    }
}

TEST(ConnDrawCornerParts, HeadPlateTurnedWithAnInclinedBeamIsARectangle) {
    for (int i : {0, 1}) {
        SCOPED_TRACE(i);
        Stage st(ANSCHLUSS_KIND_FRAME, 2);
        st.x.side[1] = st.x.side[0];
        Anschluss_Side &S = i == 0 ? st.g.right : st.g.left;
        S.connection_type = ANSCHLUSS_END_PLATE;
        S.inclined = 1, S.beam_angle = 10;
        st.g.strap_thickness = 15;
        st.g.head_plate_position = 2;
        // the face end square to the beam: P1 = P0 + 300 (-s sin 10, cos 10)
        const double sgn = i == 0 ? 1.0 : -1.0, b = 10 * kPi / 180;
        const double p1x = 600 - sgn * 300 * std::sin(b), p1y = 300 + 300 * std::cos(b);
        const Records rec =
            st.draw([&](ConnDraw_Frame *f) { ConnDraw_Head_Plate(f, i, 600, 300, p1x, p1y); });
        const std::vector<plot_records::Polygon> band = rec.fills(6);
        ASSERT_EQ(band.size(), 1u);
        const plot_records::Polygon &q = band[0];
        ASSERT_EQ(q.x.size(), 4u);
        // Q1 - Q0 and Q2 - Q3 are the thickness t_h, square to the edge Q0 Q3
        const double tx = q.x[1] - q.x[0], ty = q.y[1] - q.y[0];
        const double ux = q.x[3] - q.x[0], uy = q.y[3] - q.y[0];
        EXPECT_NEAR(std::hypot(tx, ty), 15.0, 1e-5);
        EXPECT_NEAR(q.x[2] - q.x[3], tx, 1e-5);
        EXPECT_NEAR(q.y[2] - q.y[3], ty, 1e-5);
        EXPECT_NEAR(tx * ux + ty * uy, 0.0, 1e-3);
        // between the flanges' inner faces: 300 less both flanges
        EXPECT_NEAR(std::hypot(ux, uy), 300 - S.beam.t_o - S.beam.t_u, 1e-5);
        // into the beam: to the right on the right side, to the left on the left side
        EXPECT_GT(i == 0 ? tx : -tx, 0.0);
        // the thickness dimension shows 15
        EXPECT_EQ(count(labels(rec), 15), 1);
    }
}

TEST(ConnDrawCornerParts, HeadPlateWebWeldMarkWithoutAThreshold) {
    for (double a_2 : {0.0, 0.1, 4.0}) {
        SCOPED_TRACE(a_2);
        Stage st(ANSCHLUSS_KIND_FRAME, 2);
        st.g.strap_thickness = 15;
        st.g.strap_weld_flange = 5, st.g.strap_weld_web = a_2;
        st.g.head_plate_effective = 1;
        st.g.head_plate_position = 1;
        const Records rec = st.draw([](ConnDraw_Frame *f) { ConnDraw_Head_Plate(f, 0, 600, 300, 600, 600); });
        // the web weld's mark is left to the mark itself, which shows nothing below 0.001 mm
        EXPECT_EQ(rec.has_text("a0"), a_2 == 0.1);
        EXPECT_EQ(rec.has_text("a4"), a_2 == 4.0);
        EXPECT_TRUE(rec.has_text("a5"));
    }
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
