// The face view beside the connection sketch's elevation and its width dimensions, read back from
// the draw-op log: where the view stands, the end plate's bolts in plan by bolts per row and
// position switch, the "e2", "w2" and "bp" chains along the bottom, the column face, and that the
// general page's overview has none of it.
#include "conn_sketch_bench.h"

#include "gfx_colours.h"
#include "plat_script.h"
#include "screen_log.h"
#include "screen_text_op.h"
#include "plat_cp850.h"
#include "vexogrft_labels.h"
#include "vexowin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

namespace {

struct Text {
    std::string text;
    int x, y;
};

std::vector<Text> texts() {
    std::vector<Text> v;
    for (const plat::Draw_Op &op : screen_test::ops_of("pxText"))
        if (!op.text.empty()) v.push_back({op.text, op.args[0], op.args[1]});
    return v;
}

// The labels of the dimension lines at the level y, from left to right.
std::vector<std::string> labels_at(int y) {
    std::vector<Text> v;
    for (const Text &t : texts())
        if (t.y == y - 2) v.push_back(t);
    std::sort(v.begin(), v.end(), [](const Text &a, const Text &b) { return a.x < b.x; });
    std::vector<std::string> out;
    for (const Text &t : v) out.push_back(t.text);
    return out;
}

using screen_test::has_line;

// A drawn text's box in pixels as the label rule measures it, from its start on the baseline.
OliBox label_box(const plat::Drawn_Text &t) {
    using screen_text::kCm;
    const OliBox b = OliRender_Text_Box(screen_text::text_op(t));
    return {b.x1 / kCm, b.y1 / kCm, b.x2 / kCm, b.y2 / kCm};
}

// The width in pixels of a row chain's label ("eo", "p1-2") in the font the chains set it in.
int chain_label_width(const std::string &text) {
    int box[4] = {};
    Pop_RFont(0x1000);
    pxQTxX(text.c_str(), int(text.size()), box);
    Push_RFont();
    return box[2];
}

// The bolts seen end-on: the centres of their pale green washers (16-gons).
std::vector<std::pair<int, int>> bolts_in_plan() {
    std::vector<std::pair<int, int>> v;
    for (const plat::Draw_Op &op : screen_test::ops_of("pxFill")) {
        if (op.colour != Screen_Colours.sage_light || op.args[0] != 16) continue;
        int x0 = op.args[1], x1 = x0, y0 = op.args[2], y1 = y0;
        for (int i = 0; i < 16; ++i) {
            x0 = std::min(x0, op.args[1 + 2 * i]), x1 = std::max(x1, op.args[1 + 2 * i]);
            y0 = std::min(y0, op.args[2 + 2 * i]), y1 = std::max(y1, op.args[2 + 2 * i]);
        }
        v.emplace_back((x0 + x1) / 2, (y0 + y1) / 2);
    }
    return v;
}

// Both sides with e_2 50, w_2 30, two bolts per row and the rows' position switches set.
struct Face : Conn_Sketch_Bench {
    void SetUp() override {
        Conn_Sketch_Bench::SetUp();
        for (Anschluss_Side *s : {&g.right, &g.left}) {
            s->edge_side = 50;
            s->inner_bolt_spacing = 30;
            s->bolts_per_row = 2;
            for (int i = 0; i < ANSCHLUSS_MAX_ROWS; ++i) s->row_bolts[i] = 0, s->row_position[i] = 1;
        }
    }
};

// The worked example at s = 0.5294: the row chain beyond the member's end at 392 takes 10 px to its
// line, 4 more to its widest label "p2-3" and that label's 25 px, and the view stands a pixel
// beyond, 41 px right of 10 + px(720); its centre lies at 432 + px(150) = 511, the plate from
// 511 - px(100) = 458 over px(200) = 106; "e2" twice 35 px and "bp" 15 px above the bottom 391.
TEST_F(Face, TwoBoltsPerRow) {
    ASSERT_EQ(fitted(), 391);
    EXPECT_EQ(labels_at(356), (std::vector<std::string>{"e2", "e2"}));
    EXPECT_EQ(labels_at(376), (std::vector<std::string>{"bp"}));
    EXPECT_TRUE(has_line(458, 376, 564, 376));
    EXPECT_TRUE(has_line(458, 366, 458, 386));
    EXPECT_TRUE(has_line(458, 356, 485, 356));  // to the bolt at 511 - px(50)
    EXPECT_TRUE(has_line(564, 356, 537, 356));  // from 511 + px(100)
    // the position switch set: both bolts of a row at the gauge 200 - 2 50, px(50) off the centre
    // (the washers' 16-gons centre on 484 and 538)
    auto b = bolts_in_plan();
    ASSERT_EQ(b.size(), 6u);
    EXPECT_EQ(b[0], (std::pair<int, int>{484, 111}));
    EXPECT_EQ(b[1], (std::pair<int, int>{538, 111}));
    // without it the bolt stands w_2 further out: px(30) = 16
    for (int i = 0; i < 3; ++i) g.right.row_position[i] = 0;
    fitted();
    b = bolts_in_plan();
    ASSERT_EQ(b.size(), 6u);
    EXPECT_EQ(b[0].first, 484 - 16);
    EXPECT_EQ(b[1].first, 538 + 16);
    EXPECT_EQ(screen_test::current_colour(), screen_test::kCaller);
}

// Four bolts per row: "e2", "w2", "w2", "e2" and "bp"; each row two bolts on each half, the inner
// ones at the gauge less 2 w_2.
TEST_F(Face, FourBoltsPerRow) {
    g.right.bolts_per_row = 4;
    fitted();
    EXPECT_EQ(labels_at(356), (std::vector<std::string>{"e2", "w2", "w2", "e2"}));
    EXPECT_EQ(labels_at(376), (std::vector<std::string>{"bp"}));
    const auto b = bolts_in_plan();
    ASSERT_EQ(b.size(), 12u);
    // inner at px(20) = 11 off the centre, outer 16 further
    std::vector<int> xs;
    for (int i = 0; i < 4; ++i) xs.push_back(b[i].first);
    std::sort(xs.begin(), xs.end());
    EXPECT_EQ(xs, (std::vector<int>{511 - 11 - 16, 511 - 11, 511 + 11, 511 + 11 + 16}));
}

// The general page's overview shows no face view: the height governs its fit (H = 700 mm in 380
// px), where the face view's 300 mm and the row chain's 40 px beside the elevation make the width
// govern.
TEST_F(Face, NoneOnTheOverview) {
    Sketch_Set_Screen_Colours(1, 0);
    EXPECT_EQ(fitted(), 400);
    EXPECT_TRUE(labels_at(385).empty());
    EXPECT_TRUE(labels_at(376).empty());
    EXPECT_TRUE(bolts_in_plan().empty());
    Sketch_Set_Screen_Colours(0, 0);
    EXPECT_EQ(fitted(), 391);
    EXPECT_EQ(labels_at(376), (std::vector<std::string>{"bp"}));
}

// The column face: a column that runs through starts at the top margin without a top edge; one
// that ends above the joint gets its edge e'1 above the first row.
TEST_F(Face, ColumnFace) {
    fitted();
    // the column's 300 mm flange: 511 -+ px(150) = 79
    const plat::Draw_Op *rect = nullptr;
    for (const plat::Draw_Op &op : plat::draw_log())
        if (op.call == "pxRect" && op.colour == Screen_Colours.lavender) rect = &op;
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->args, (std::vector<int>{432, 10, 590, 381}));
    EXPECT_TRUE(has_line(432, 10, 432, 381));
    EXPECT_FALSE(has_line(432, 10, 590, 10));
    g.right.column_end_distance = 50;
    fitted();
    // the fit changes with the column's end: the top edge lies at y_r - px(50) + px(40) - px(80)
    bool top_edge = false;
    for (const plat::Draw_Op &op : screen_test::ops_of("pxTkLn"))
        top_edge |= op.args[1] == op.args[3] && op.args[2] - op.args[0] > 100 && op.args[1] < 100;
    EXPECT_TRUE(top_edge);
}

// A two-sided bracket shown from the left: only the left face view, left of the elevation, with
// its "bp" 15 px above the drawing's bottom edge.
TEST_F(Face, LeftSideAlone) {
    g.sides = ANSCHLUSS_SIDES_BOTH;
    Sketch_Set_Screen_Colours(0, 1);
    const int used = fitted();
    const auto b = bolts_in_plan();
    ASSERT_EQ(b.size(), 6u);
    for (const auto &p : b) EXPECT_LT(p.first, 200);
    EXPECT_EQ(labels_at(used - 15), (std::vector<std::string>{"bp"}));
}

// A haunched bracket on four rows of M24 drawn fitted into 400 x 300, as the separate sketch window
// shows it: the end plate's row chain stands at fixed pixels beyond the member's free end and the
// face view next to that end, so the fit leaves room between them for the chain's labels; the
// same with a two-sided bracket shown from the right.
TEST_F(Face, RowChainLabelsKeepOffTheFaceView) {
    for (Anschluss_Side *s : {&g.right, &g.left}) {
        s->haunched = 1;
        s->haunch_angle = 20;
        s->haunch_web_thickness = 8, s->haunch_flange_width = 150, s->haunch_flange_thickness = 12;
        s->rows = 4;
        for (double &p : s->pitch) p = 60;
        s->bolts.d = 24, s->bolts.d_e = 40, s->bolts.t_k = 15, s->bolts.t_m = 19, s->bolts.d_p = 44;
    }
    for (const int sides : {ANSCHLUSS_SIDES_RIGHT, ANSCHLUSS_SIDES_BOTH}) {
        SCOPED_TRACE(sides);
        g.sides = sides;
        Sketch_Set_Screen_Colours(0, 0);
        plat::draw_log_start();
        ASSERT_GT(Sketch_Connection_Screen(0, 0, 400, 300, 0, &g), 0);
        // the face view's column flange spans the view's width
        const plat::Draw_Op *view = nullptr;
        for (const plat::Draw_Op &op : plat::draw_log())
            if (op.call == "pxRect" && op.colour == Screen_Colours.lavender) view = &op;
        ASSERT_NE(view, nullptr);
        const int v0 = view->args[0], v1 = view->args[2];
        int labels = 0;
        for (const Text &t : texts()) {
            if (t.text != "eo" && t.text != "eu" && t.text.rfind("p", 0) != 0) continue;
            ++labels;
            const int width = chain_label_width(t.text);
            EXPECT_TRUE(t.x + width < v0 || t.x > v1)
                << t.text << " from " << t.x << " to " << t.x + width << ", the face view from " << v0 << " to " << v1;
        }
        EXPECT_EQ(labels, 5);
    }
}

// The row chains of both end plates against both face views, over designs: one to five rows,
// level and haunched brackets from 150 mm to 100 m, one-sided and two-sided with either side or
// both shown, fitted as the pages and the sketch window fit them. No label of a chain ("eo", the
// pitches, "eu") and no tick of it lies on a face view, and every text stands inside the frame.
TEST_F(Face, RowChainsOfBothSidesKeepOffTheFaceViewsAndInsideTheFrame) {
    struct Design {
        bool haunched;
        double L;
        int rows, sides, shown;
        std::array<int, 4> rect;
    };
    std::vector<Design> designs;
    const int shown[][2] = {
        {ANSCHLUSS_SIDES_RIGHT, 0}, {ANSCHLUSS_SIDES_BOTH, 0}, {ANSCHLUSS_SIDES_BOTH, 1}, {ANSCHLUSS_SIDES_BOTH, 2}};
    for (const bool haunched : {false, true})
        for (const double L : {150.0, 400.0, 2000.0, 100000.0})
            for (int rows = 1; rows <= 5; ++rows)
                for (const auto &v : shown)
                    for (const std::array<int, 4> &r :
                         {std::array{0, 0, 400, 300}, std::array{0, 0, 600, 400}, std::array{10, 10, 1000, 700}})
                        designs.push_back({haunched, L, rows, v[0], v[1], r});
    for (const Design &d : designs) {
        SCOPED_TRACE(std::string(d.haunched ? "haunched" : "level") + " L " + std::to_string(d.L) + ", " +
                     std::to_string(d.rows) + " rows, sides " + std::to_string(d.sides) + " shown " +
                     std::to_string(d.shown) + " in " + std::to_string(d.rect[2]) + " x " + std::to_string(d.rect[3]));
        for (Anschluss_Side *s : {&g.right, &g.left}) {
            s->haunched = d.haunched ? 1 : 0;
            s->haunch_angle = d.haunched ? 20 : 0;
            s->haunch_web_thickness = 8, s->haunch_flange_width = 150, s->haunch_flange_thickness = 12;
            s->haunch_length = d.L;
            s->rows = d.rows;
            s->end_plate.l = 80 + 40 + 60 * (d.rows - 1) + 60;
            for (double &p : s->pitch) p = 60;
        }
        for (int k = 0; k < 2; ++k) Sketch_Set_View(k, std::min(200.0, d.L / 2), 0, nullptr, nullptr, 0, 1);
        g.sides = d.sides;
        Sketch_Set_Screen_Colours(0, d.shown);
        plat::clear_texts_drawn();
        plat::draw_log_start();
        ASSERT_GT(Sketch_Connection_Screen(d.rect[0], d.rect[1], d.rect[2], d.rect[3], 0, &g), 0);
        const plat::Draw_Op *frame = nullptr;
        std::vector<std::pair<int, int>> views;  // the face views' column flanges
        for (const plat::Draw_Op &op : plat::draw_log()) {
            if (op.call != "pxRect") continue;
            if (!frame && op.colour == GetNXEColor(-21)) frame = &op;
            if (op.colour == Screen_Colours.lavender) views.emplace_back(op.args[0], op.args[2]);
        }
        ASSERT_NE(frame, nullptr);
        ASSERT_EQ(views.size(), d.shown == 2 ? 2u : 1u);
        // where the texts stand at last, set apart by the label rule, as it measures them (a pixel
        // smaller for their whole-pixel places)
        for (const plat::Drawn_Text &t : plat::texts_drawn()) {
            const OliBox b = label_box(t);
            EXPECT_TRUE(frame->args[0] <= b.x1 + 1 && b.x2 - 1 <= frame->args[2] && frame->args[1] <= b.y1 + 1 &&
                        b.y2 - 1 <= frame->args[3])
                << "\"" << t.text << "\" at " << t.x << " " << t.y << " outside the frame";
        }
        // where the chains set their labels: the ticks reach 10 px left of the line, the label
        // starts 4 px right of it
        int labels = 0;
        for (const Text &t : texts()) {
            if (t.text != "eo" && t.text != "eu" && t.text.rfind("p", 0) != 0) continue;
            ++labels;
            const int width = chain_label_width(t.text);
            for (const auto &[v0, v1] : views)
                EXPECT_TRUE(t.x + width < v0 || t.x - 14 > v1) << t.text << " from " << t.x << " to " << t.x + width
                                                               << ", a face view from " << v0 << " to " << v1;
        }
        EXPECT_EQ(labels, (d.rows + 1) * (d.shown == 2 ? 2 : 1));
    }
}

} // namespace

namespace {

int count(const std::string &label) {
    int n = 0;
    for (const Text &t : texts()) n += t.text == label;
    return n;
}

// The fills of a colour right of the elevation (at the scale 1 the bracket's view stands at 980).
std::vector<std::vector<int>> view_fills(int colour) {
    std::vector<std::vector<int>> v;
    for (const plat::Draw_Op &op : screen_test::ops_of("pxFill")) {
        if (op.colour != colour) continue;
        bool right = true;
        for (int i = 0; i < op.args[0]; ++i) right &= op.args[1 + 2 * i] > 850;
        if (right) v.emplace_back(op.args.begin() + 1, op.args.end());
    }
    return v;
}

// A rib seen end-on: its thickness wide under the end plate's bottom strip, its height down.
TEST_F(Face, RibUnderTheMember) {
    g.right.rib = 1;
    g.right.rib_position = 2;
    g.right.rib_plate.t = 10, g.right.rib_plate.b = 100, g.right.rib_plate.l = 150;
    at_scale_1();
    EXPECT_EQ(view_fills(Screen_Colours.grey_224), (std::vector<std::vector<int>>{{975, 530, 975, 630, 985, 630, 985, 530}}));
}

// The end plate turned across the column's end: a strip of the plate's thickness under the member.
TEST_F(Face, TurnedEndPlateStrip) {
    g.kind = ANSCHLUSS_KIND_FRAME;
    g.sub_kind = 2;
    g.bracket_fill = 0;
    at_scale_1();
    bool strip = false;
    for (const auto &f : view_fills(Screen_Colours.blue_grey)) strip |= f.size() == 8 && f[1] == 510 && f[3] == 530;
    EXPECT_TRUE(strip);
    EXPECT_EQ(count("bp"), 0);
}

// Under an inclined member (10 deg) the column face shows again at the joint: across the column's
// flange (980 -+ 150) from the member's bottom edge 510 down past the end plate's strip
// (px(20 / cos 10) = 20) by the flange's root size 15, light blue with mid-grey edges; a level
// member leaves the column face as it was. A bottom flange wider than the column's flange
// (150 against 120) adds its overhanging parts beside it, bounded by lines at the flange's edge and
// at the column's.
TEST_F(Face, ColumnFaceUnderAnInclinedMember) {
    // a filled rectangle from (x1, y1) to (x2, y2)
    auto rect_in = [](int colour, std::vector<int> r) {
        const std::vector<int> args{4, r[0], r[1], r[0], r[3], r[2], r[3], r[2], r[1]};
        for (const plat::Draw_Op &op : screen_test::ops_of("pxFill"))
            if (op.colour == colour && op.args == args) return true;
        return false;
    };
    at_scale_1();
    EXPECT_FALSE(rect_in(Screen_Colours.lavender, {830, 510, 1130, 545}));
    g.right.inclined = 1;
    g.right.beam_angle = 10;
    at_scale_1();
    EXPECT_TRUE(rect_in(Screen_Colours.lavender, {830, 510, 1130, 545}));
    bool grey_edge = false;
    for (const plat::Draw_Op &op : screen_test::ops_of("pxTkLn"))
        grey_edge |= op.colour == Screen_Colours.grey && op.args == std::vector<int>{830, 545, 1130, 545, 1};
    EXPECT_TRUE(grey_edge);

    g.column.section = conn_sketch_fixture::i_section(300, 11, 120, 19, 27);
    at_scale_1();
    // the narrower view stands at 930: the column face 930 -+ 60, the flange 930 -+ 75
    EXPECT_TRUE(rect_in(Screen_Colours.lavender, {870, 510, 990, 545}));
    EXPECT_TRUE(rect_in(Screen_Colours.lavender, {855, 510, 870, 545}));
    EXPECT_TRUE(rect_in(Screen_Colours.lavender, {1005, 510, 990, 545}));
    EXPECT_TRUE(has_line(855, 510, 855, 545));
    EXPECT_TRUE(has_line(870, 510, 870, 545));
}

// A welded vertical frame corner dimensions its tension plate and the haunch's web, flange width and
// flange thickness; the frame joint of sub-kind 1 with its bolted tension plate the plate's edge
// distances on both sides.
TEST_F(Face, FrameJointDimensions) {
    g.kind = ANSCHLUSS_KIND_FRAME;
    g.sub_kind = 2;
    g.bracket_fill = 0;
    g.right.connection_type = ANSCHLUSS_WELDED;
    g.right.haunched = 1;
    g.right.haunch_angle = 20;
    g.right.haunch_web_thickness = 8, g.right.haunch_flange_width = 150, g.right.haunch_flange_thickness = 12;
    at_scale_1();
    for (const char *label : {"bz", "tw,v", "bf,v", "tf,v"}) EXPECT_EQ(count(label), 1) << label;
    g.sub_kind = 1;
    g.right.haunched = 0;
    g.right.connection_type = ANSCHLUSS_END_PLATE;
    g.strap_present = 1;
    g.strap_thickness = 15, g.strap_width = 200, g.strap_edge_side = 40;
    conn_sketch_fixture::bolts_m20(g.strap_fastener);
    at_scale_1();
    EXPECT_EQ(count("ez2"), 2);
    EXPECT_EQ(count("bz"), 0);
}

} // namespace

namespace {

// Grey weld triangles (and quarter discs) in the view whose corner is (x, y).
int welds_at(int x, int y) {
    int n = 0;
    for (const plat::Draw_Op &op : screen_test::ops_of("pxFill"))
        n += op.colour == Screen_Colours.grey && op.args[0] == 3 && op.args[1] == x && op.args[2] == y;
    return n;
}

// Quarter discs mark the haunch web's welds at its foot (under the end plate's strip at 530, either
// side of the 8 mm web at 980) and the rib's welds at the rib's four corners.
TEST_F(Face, HaunchAndRibWelds) {
    g.right.haunched = 1;
    g.right.haunch_angle = 20;
    g.right.haunch_flange_thickness = 10, g.right.haunch_flange_width = 150, g.right.haunch_web_thickness = 8;
    g.right.weld_web.a = 3;
    at_scale_1();
    EXPECT_EQ(welds_at(976, 530), 1);
    EXPECT_EQ(welds_at(984, 530), 1);
    g.right.weld_web.a = 8;  // as thick as the haunch web: no marks
    at_scale_1();
    EXPECT_EQ(welds_at(976, 530) + welds_at(984, 530), 0);

    g.right.haunched = 0;
    g.right.rib = 1;
    g.right.rib_position = 2;
    g.right.rib_plate.t = 10, g.right.rib_plate.b = 100, g.right.rib_plate.l = 150;
    g.right.rib_weld = 4;
    at_scale_1();
    for (auto [x, y] : {std::pair{975, 530}, {985, 530}, {975, 630}, {985, 630}}) EXPECT_EQ(welds_at(x, y), 1) << x << " " << y;
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
