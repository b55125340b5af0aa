// The elements of the connection sketch that only the splice, frame-joint and cleat connections
// show, read back from the draw-op log at the scale 1 (right face at 410, member top at 210): the
// bolted joint inside a member, the cover plates in elevation, a cover-plate set in front view and
// the flange sets listed below the sketch, flange cleats, the turned end plate's bolt rows with the
// separation layer, and the tension plate's bolts with their chains.
#include "conn_sketch_bench.h"

#include "gfx_colours.h"
#include "gfx_symbols.h"
#include "lasche_set.h"
#include "plat_script.h"
#include "screen_log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

namespace {

using screen_test::ops_of;

int fills(int colour, int points) {
    int n = 0;
    for (const plat::Draw_Op &op : ops_of("pxFill"))
        if (op.colour == colour && op.args[0] == points) ++n;
    return n;
}

bool has_fill(int colour, const std::vector<int> &points) {
    for (const plat::Draw_Op &op : ops_of("pxFill"))
        if (op.colour == colour && std::vector<int>(op.args.begin() + 1, op.args.end()) == points) return true;
    return false;
}

// Bolts by the parts only they draw: the end beyond the nut (six corners, pale green), the washer
// of a bolt in plan (sixteen corners) and the shank of a bolt in side view along an axis (pxRect).
int bolt_ends() { return fills(Screen_Colours.sage_light, 6) - fills(Screen_Colours.sage_light, 16); }
int plan_bolts() { return fills(Screen_Colours.sage_light, 16); }
int axis_bolts() {
    int n = 0;
    for (const plat::Draw_Op &op : ops_of("pxRect"))
        if (op.colour == Screen_Colours.sage_light) ++n;
    return n;
}

// The texts of the log in one colour, by the calls that write them.
std::vector<std::string> texts(int colour) {
    std::vector<std::string> v;
    for (const plat::Draw_Op &op : plat::draw_log())
        if ((op.call == "pxBTxt" || op.call == "pxText") && op.colour == colour) v.push_back(op.text);
    return v;
}

std::vector<std::string> numbers(int from, int to) {
    std::vector<std::string> v;
    for (int k = from; k <= to; ++k) v.push_back(std::to_string(k));
    return v;
}

const plat::Draw_Op *text_op(const std::string &text) {
    for (const plat::Draw_Op &op : plat::draw_log())
        if ((op.call == "pxBTxt" || op.call == "pxText") && op.text == text) return &op;
    return nullptr;
}

// The elevation alone (the overview leaves the face views out).
struct Kinds : Conn_Sketch_Bench {
    void SetUp() override {
        Conn_Sketch_Bench::SetUp();
        g.bracket_fill = 0;
        Sketch_Set_Screen_Colours(1, 0);
    }
};

// A welded frame joint of sub-kind 1 whose member carries a joint 400 mm from the face: plates
// 20 x 300 standing on the member's bottom edge, the first bolt 60 mm below their top.
struct Member_Joint : Kinds {
    void SetUp() override {
        Kinds::SetUp();
        g.kind = ANSCHLUSS_KIND_FRAME, g.sub_kind = 1;
        g.right.connection_type = ANSCHLUSS_WELDED;
        g.right.beam_splice = 1;
        Plate_Clear(&g.right.beam_splice_plate);
        g.right.beam_splice_plate.t = 20, g.right.beam_splice_plate.l = 300;
        g.right.beam_splice_edge_top = 60;
        g.right.beam_splice_pitch = 100;
        g.right.beam_splice_extra[0] = 5, g.right.beam_splice_extra[2] = 6;
    }
    bool plates_at(int x) {
        return has_fill(Screen_Colours.blue_grey, {x, 510, x + 20, 510, x + 20, 210, x, 210}) &&
               has_fill(Screen_Colours.blue_grey, {x + 20, 510, x + 40, 510, x + 40, 210, x + 20, 210});
    }
};

TEST_F(Member_Joint, PlatesBoltsAndWelds) {
    at_scale_1();
    EXPECT_TRUE(plates_at(810));
    EXPECT_EQ(bolt_ends(), 2);
    const int welds = fills(Screen_Colours.grey, 3);
    // one row for a pitch of 0.1 mm, two from 0.2
    g.right.beam_splice_pitch = 0.1;
    at_scale_1();
    EXPECT_EQ(bolt_ends(), 1);
    g.right.beam_splice_pitch = 0.2;
    at_scale_1();
    EXPECT_EQ(bolt_ends(), 2);
    // a throat as thick as the flange, or none, draws no welds at that flange
    struct Case {
        double a_o, a_u;
        int fewer;
    } cases[] = {{10.7, 6, 4}, {0, 6, 4}, {5, 10.7, 4}, {0, 0, 8}, {10.69, 10.69, 0}};
    for (const Case &k : cases) {
        g.right.beam_splice_extra[0] = k.a_o, g.right.beam_splice_extra[2] = k.a_u;
        at_scale_1();
        EXPECT_EQ(fills(Screen_Colours.grey, 3), welds - k.fewer) << k.a_o << " " << k.a_u;
    }
}

// The bolts point to the right on both sides: on the right side anchored at the second plate's far
// face (850), on the left side at the first plate's face side (410 - 400): the shank from the nut's
// washer (44 px back) to the anchor, 60 px below the plates' top.
TEST_F(Member_Joint, BoltsDoNotMirror) {
    g.right.beam_splice_pitch = 0.1;
    at_scale_1();
    EXPECT_TRUE(has_fill(Screen_Colours.sage_light, {806, 260, 850, 260, 850, 280, 806, 280}));
    g.left = g.right;
    g.sides = ANSCHLUSS_SIDES_LEFT;
    at_scale_1();
    EXPECT_TRUE(has_fill(Screen_Colours.blue_grey, {10, 510, -10, 510, -10, 210, 10, 210}));
    EXPECT_TRUE(has_fill(Screen_Colours.blue_grey, {-10, 510, -30, 510, -30, 210, -10, 210}));
    EXPECT_TRUE(has_fill(Screen_Colours.sage_light, {-34, 260, 10, 260, 10, 280, -34, 280}));
}

// Which connections show the joint: a frame joint of sub-kind 1 only on a welded side with the
// switch on; a splice and the splice-like frame joint on every side that is not welded and whose
// joint plate has a thickness.
TEST_F(Member_Joint, OnlyTheConnectionsThatHaveIt) {
    struct Case {
        int kind, sub, type, joint_switch;
        bool drawn;
    } cases[] = {
        {ANSCHLUSS_KIND_FRAME, 1, ANSCHLUSS_WELDED, 1, true},
        {ANSCHLUSS_KIND_FRAME, 1, ANSCHLUSS_WELDED, 0, false},
        {ANSCHLUSS_KIND_FRAME, 1, ANSCHLUSS_END_PLATE, 1, false},
        {ANSCHLUSS_KIND_SPLICE, 1, ANSCHLUSS_END_PLATE, 0, true},
        {ANSCHLUSS_KIND_SPLICE, 1, ANSCHLUSS_WELDED, 1, false},
        {ANSCHLUSS_KIND_BRACKET, 1, ANSCHLUSS_WELDED, 1, false},
        {ANSCHLUSS_KIND_HEAD, 1, ANSCHLUSS_WELDED, 1, false},
        {ANSCHLUSS_KIND_FRAME, 3, ANSCHLUSS_END_PLATE, 0, true},
    };
    for (const Case &k : cases) {
        g.kind = k.kind, g.sub_kind = k.sub;
        g.right.connection_type = k.type;
        g.right.beam_splice = k.joint_switch;
        at_scale_1();
        // the member starts behind the end plate, except in the splice-like frame joint
        const bool behind = k.type == ANSCHLUSS_END_PLATE && !(k.kind == ANSCHLUSS_KIND_FRAME && k.sub == 3);
        const int x = 410 + (behind ? 20 : 0) + 400;
        EXPECT_EQ(plates_at(x), k.drawn) << k.kind << "/" << k.sub << " type " << k.type;
    }
    g.kind = ANSCHLUSS_KIND_SPLICE;
    at_scale_1();
    const int with_joint = bolt_ends();
    g.right.beam_splice_plate.t = 0;
    at_scale_1();
    EXPECT_FALSE(plates_at(830));
    EXPECT_EQ(bolt_ends(), with_joint - 2);
}

Lasche_Bolt_Group group(int n_1, int n_2) {
    Lasche_Bolt_Group grp{};
    grp.n_1 = n_1, grp.n_2 = n_2;
    conn_sketch_fixture::bolts_m20(grp.fastener);
    grp.e_1 = 40, grp.p_1 = 60, grp.e_2 = 35, grp.p_2 = 65;
    return grp;
}

// A splice of two IPE 300 with flange plates 10 x 150 x 400 (two bolt columns on the left beam,
// three on the right) and web plates 8 x 200 x 300 50 mm below the top flange (two columns of three
// bolts on each beam), gap 20 mm.
struct Cover_Plates : Kinds {
    void SetUp() override {
        Kinds::SetUp();
        g.kind = ANSCHLUSS_KIND_SPLICE;
        g.sides = ANSCHLUSS_SIDES_RIGHT;
        g.splice_gap = 20;
        g.right.connection_type = g.left.connection_type = ANSCHLUSS_COVER_PLATES;
        for (Lasche_Set *set : {&g.plates_top, &g.plates_bottom}) {
            Lasche_Clear_Set(set);
            set->kind = 1;
            set->outer.t = 10, set->outer.b = 150, set->outer.l = 400;
            set->left = group(2, 1);
            set->right = group(3, 1);
        }
        Lasche_Clear_Set(&g.plates_web);
        g.plates_web.kind = 1;
        g.plates_web.outer.t = 8, g.plates_web.outer.b = 200, g.plates_web.outer.l = 300;
        g.plates_web.left = g.plates_web.right = group(2, 3);
        g.web_plates_offset = 50;
    }
};

TEST_F(Cover_Plates, PlatesAndBoltsInElevation) {
    at_scale_1();
    const int bg = Screen_Colours.blue_grey;
    EXPECT_TRUE(has_fill(bg, {210, 210, 210, 220, 610, 220, 610, 210}));  // top outer plate
    EXPECT_TRUE(has_fill(bg, {260, 170, 260, 370, 560, 370, 560, 170}));  // web plate about 270
    EXPECT_TRUE(has_fill(bg, {210, 520, 210, 530, 610, 530, 610, 520}));  // bottom outer plate
    EXPECT_EQ(plan_bolts(), 12);
    EXPECT_EQ(axis_bolts(), 10);
    // group 2 from the plate's right end: its first bolt 40 mm in, through the outer plate and flange
    bool first = false;
    for (const plat::Draw_Op &op : ops_of("pxRect"))
        first |= op.colour == Screen_Colours.sage_light && (op.args[0] + op.args[2]) / 2 == 570 && op.args[1] < 215;
    EXPECT_TRUE(first);
    // groups without columns, columns without bolts
    g.plates_top.right.n_1 = 0;
    g.plates_web.left.n_2 = 0;
    at_scale_1();
    EXPECT_EQ(axis_bolts(), 7);
    EXPECT_EQ(plan_bolts(), 6);
}

TEST_F(Cover_Plates, OnlyAWebPlate) {
    g.plates_top.kind = g.plates_bottom.kind = 0;
    at_scale_1();
    EXPECT_EQ(axis_bolts(), 0);
    EXPECT_EQ(plan_bolts(), 12);
    // without a top plate the web plate's level starts at the top edge
    EXPECT_TRUE(has_fill(Screen_Colours.blue_grey, {260, 160, 260, 360, 560, 360, 560, 160}));
    g.plates_web.kind = 0;
    at_scale_1();
    EXPECT_EQ(plan_bolts(), 0);
    EXPECT_EQ(fills(Screen_Colours.blue_grey, 4), 0);
}

// The fillers in the gap (20 mm about the joint at 410): the plate-coloured rectangles from 400 to
// 420, each as its pair of y (the first corner's, then the opposite one's).
std::vector<std::pair<int, int>> gap_fillers() {
    std::vector<std::pair<int, int>> v;
    for (const plat::Draw_Op &op : ops_of("pxFill"))
        if (op.colour == Screen_Colours.blue_grey && op.args[0] == 4 && op.args[1] == 400 && op.args[5] == 420)
            v.emplace_back(op.args[2], op.args[4]);
    return v;
}

// The filler stands in the gap at a flange without an outer plate, only with the splice's filler
// switch and a gap above 0.1 mm: at the top from the splice's top (210) down over the deeper top
// flange (10.7 mm of the IPE 300, or the left one's lowered by the top-edge offset); at the bottom
// over both members' bottom flanges, the left member moved by the top packing's positive part and
// the side's own by its negative part, below the top plate (10 mm) when there is one.
TEST_F(Cover_Plates, FillerInTheGapWithoutFlangePlates) {
    using Fillers = std::vector<std::pair<int, int>>;
    const struct {
        const char *what;
        bool top, bottom;
        int filler;
        double gap, top_edge_offset, packing, left_depth;
        Fillers expected;
    } cases[] = {
        {"no top plate", false, true, 1, 20, 0, 0, 300, {{210, 221}}},
        {"no top plate, the left member 8 lower", false, true, 1, 20, 8, 0, 300, {{210, 229}}},
        {"no bottom plate", true, false, 1, 20, 0, 0, 300, {{520, 509}}},
        {"no bottom plate, left IPE 270 6 lower", true, false, 1, 20, 0, 6, 270, {{520, 486}}},
        {"no bottom plate, own member 6 lower", true, false, 1, 20, 0, -6, 270, {{526, 480}}},
        {"web plate alone", false, false, 1, 20, 0, 0, 300, {{210, 221}, {510, 499}}},
        {"switch off", false, false, 0, 20, 0, 0, 300, {}},
        {"gap of 0.1", false, false, 1, 0.1, 0, 0, 300, {}},
        {"both flange plates", true, true, 1, 20, 0, 0, 300, {}},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.what);
        SetUp();
        g.plates_top.kind = k.top, g.plates_bottom.kind = k.bottom;
        g.splice_filler = k.filler;
        g.splice_gap = k.gap;
        g.top_edge_offset = k.top_edge_offset;
        g.plates_top.t_pack_o = k.packing;
        if (k.left_depth != 300) g.left.beam = conn_sketch_fixture::i_section(k.left_depth, 6.6, 135, 10.2, 15);
        at_scale_1();
        EXPECT_EQ(gap_fillers(), k.expected);
    }
}

// A set in front view: plate 200 wide and 400 long about the joint at 500, two columns of one bolt
// per edge on each beam.
struct Front_View : ::testing::Test {
    Lasche_Set set{};
    void SetUp() override {
        screen_test::begin(1000, 800);
        Lasche_Clear_Set(&set);
        set.kind = 1;
        set.outer.t = 10, set.outer.b = 200, set.outer.l = 400;
        set.left = group(2, 1);
        set.right = group(2, 1);
    }
    int draw(double s, double gap, int y = 100) {
        plat::draw_log_start();
        Sketch_Cover_Plate_Screen(500, &y, &set, s, gap);
        return y;
    }
};

// The dashed joint lines across the plate (the bolt holes are dotted circles).
int dashed_lines() {
    int n = 0, style = 0;
    for (const plat::Draw_Op &op : plat::draw_log()) {
        if (op.call == "pxSLn") style = op.args[0];
        if (op.call == "pxTkLn" && style == 4 && op.args[1] == 100 && op.args[3] == 300) ++n;
    }
    return n;
}

TEST_F(Front_View, PlateJointAndBolts) {
    EXPECT_EQ(draw(1, 20), 300);
    EXPECT_TRUE(has_fill(Screen_Colours.blue_grey, {300, 100, 700, 100, 700, 300, 300, 300}));
    EXPECT_TRUE(screen_test::has_line(300, 100, 700, 100, 2));
    EXPECT_EQ(dashed_lines(), 2);
    // one bolt per column counted from each edge: 2 beams x 2 columns x 2
    EXPECT_EQ(plan_bolts(), 8);
    EXPECT_EQ(screen_test::current_colour(), screen_test::kCaller);
    draw(1, 0.1);
    EXPECT_EQ(dashed_lines(), 1);
    draw(1, 0.2);
    EXPECT_EQ(dashed_lines(), 2);
    // inner plates: their inner edges 60 px inside both long edges
    set.inner_plates = 1, set.inner.b = 60;
    draw(1, 20);
    EXPECT_TRUE(screen_test::has_line(300, 160, 700, 160, 2));
    EXPECT_TRUE(screen_test::has_line(300, 240, 700, 240, 2));
}

TEST_F(Front_View, NothingWithoutPlatesOrScale) {
    set.kind = 0;
    EXPECT_EQ(draw(1, 20), 100);
    EXPECT_TRUE(plat::draw_log().empty());
    set.kind = 1;
    EXPECT_EQ(draw(0.0009, 20), 100);
    EXPECT_TRUE(plat::draw_log().empty());
}

// The flange sets below the sketch (face views on): the rectangle ends at 900 at the scale 1.
struct Set_List : Cover_Plates {
    void SetUp() override {
        Cover_Plates::SetUp();
        Sketch_Set_Screen_Colours(0, 0);
    }
};

TEST_F(Set_List, EqualSetsOnceWithBothCaptions) {
    const int height = at_scale_1();
    const plat::Draw_Op *top = text_op("Obergurtlasche"), *same = text_op("= Untergurtlasche");
    ASSERT_TRUE(top && same);
    EXPECT_EQ(top->args[0], 410);
    EXPECT_EQ(top->args[1], 920);
    EXPECT_EQ(same->args[0], 490);
    EXPECT_EQ(same->args[1], 920);
    EXPECT_EQ(text_op("Untergurtlasche"), nullptr);
    // the height takes in the list: the plate from 930 to 1080, 10 px below it
    EXPECT_EQ(height, 1090 - 200);
    g.plates_top.kind = g.plates_bottom.kind = 0;
    EXPECT_EQ(at_scale_1(), 700);
    EXPECT_EQ(text_op("Obergurtlasche"), nullptr);
}

TEST_F(Set_List, BottomSetAloneOrDifferent) {
    g.plates_top.kind = 0;
    at_scale_1();
    const plat::Draw_Op *bottom = text_op("Untergurtlasche");
    ASSERT_TRUE(bottom);
    EXPECT_EQ(bottom->args[0], 410);
    EXPECT_EQ(bottom->args[1], 920);
    g.plates_top.kind = 1;
    g.plates_bottom.outer.b = 100;
    const int height = at_scale_1();
    bottom = text_op("Untergurtlasche");
    ASSERT_TRUE(bottom);
    EXPECT_EQ(bottom->args[1], 1100);
    EXPECT_EQ(text_op("= Untergurtlasche"), nullptr);
    // below the top set: 1090 + 10 + 20, the plate 100 high, 10 px more
    EXPECT_EQ(height, 1110 + 100 + 10 - 200);
}

// Flange cleats on the right side of a column: one bolt through the column flange per cleat and
// three through each member flange.
struct Cleats : Kinds {
    void SetUp() override {
        Kinds::SetUp();
        g.right.connection_type = ANSCHLUSS_CLEATS;
        g.right.cleat_rows = 3, g.right.cleat_edge = 30, g.right.cleat_pitch = 40;
        conn_sketch_fixture::bolts_m20(g.right.cleat_bolts);
    }
};

TEST_F(Cleats, ColumnAndFlangeBolts) {
    at_scale_1();
    EXPECT_EQ(axis_bolts(), 8);
    g.right.cleat_rows = 0;
    at_scale_1();
    EXPECT_EQ(axis_bolts(), 2);
    // a packing only from more than 0.1 mm; it starts at the column flange's inner face
    g.right.packing_present = 1;
    g.right.packing_plate.t = 0.1, g.right.packing_plate.l = 80;
    at_scale_1();
    EXPECT_EQ(fills(Screen_Colours.grey_224, 4), 0);
    g.right.packing_plate.t = 10;
    at_scale_1();
    EXPECT_EQ(fills(Screen_Colours.grey_224, 4), 2);
    bool at_flange = false;
    for (const plat::Draw_Op &op : ops_of("pxFill"))
        at_flange |= op.colour == Screen_Colours.grey_224 && op.args[1] == 391 && op.args[5] == 381;
    EXPECT_TRUE(at_flange);
}

// A vertical frame corner with its end plate across the column's end.
struct Turned : Kinds {
    void SetUp() override {
        Kinds::SetUp();
        g.kind = ANSCHLUSS_KIND_FRAME, g.sub_kind = 2;
    }
};

TEST_F(Turned, RowNumbersUpToNine) {
    g.right.rows = 12;
    at_scale_1();
    EXPECT_EQ(texts(Screen_Colours.green), numbers(1, 9));
    EXPECT_EQ(bolt_ends(), 12);
    g.right.rows = 1;
    at_scale_1();
    EXPECT_EQ(texts(Screen_Colours.green), numbers(1, 1));
}

// The grip runs through plate, flange and packing: a packing of 0.1 mm is not drawn but lengthens
// the grip (19.7 + 10.7 = 30.4 px rounds to 30, 30.5 to 31).
TEST_F(Turned, ThinPackingLengthensTheGripOnly) {
    g.right.rows = 1;
    g.right.end_plate.t = 19.7;
    auto shank = [] {
        for (const plat::Draw_Op &op : ops_of("pxFill"))
            if (op.colour == Screen_Colours.sage_light && op.args[0] == 4) {
                const int y1 = op.args[2], y2 = op.args[4], y3 = op.args[6];
                return std::max({y1, y2, y3}) - std::min({y1, y2, y3});
            }
        return -1;
    };
    at_scale_1();
    const int plain = shank();
    g.right.packing_present = 1;
    g.right.packing_plate.t = 0.1, g.right.packing_plate.l = 80;
    at_scale_1();
    EXPECT_EQ(shank(), plain + 1);
    EXPECT_EQ(fills(Screen_Colours.grey_224, 4), 0);
}

// The separation layer: centred on the face, from 10 mm below the plate's top over 300 mm; a layer
// of 0.1 mm is not drawn.
TEST_F(Kinds, SeparationLayer) {
    g.right.layer_type = 1;
    g.right.layer_plate.t = 20, g.right.layer_plate.l = 300;
    g.right.layer_edge_distance = 10;
    at_scale_1();
    EXPECT_TRUE(has_fill(Screen_Colours.peach, {400, 140, 420, 140, 420, 440, 400, 440}));
    g.right.layer_plate.t = 0.1;
    at_scale_1();
    EXPECT_EQ(fills(Screen_Colours.peach, 4), 0);
}

// The member's web plate where the end plate lies across the column's end, with the band of its
// welds only for a throat between 0.001 mm and the plate's thickness less 0.001 mm.
TEST_F(Kinds, TurnedWebPlateAndItsWelds) {
    for (int kind : {ANSCHLUSS_KIND_HEAD, ANSCHLUSS_KIND_FRAME}) {
        g.kind = kind, g.sub_kind = 2;
        g.right.web_plate_count = 0;
        at_scale_1();
        const int plates = fills(Screen_Colours.blue_grey, 4), bands = fills(Screen_Colours.grey, 4);
        g.right.web_plate_count = 1;
        Plate_Clear(&g.right.web_plate);
        g.right.web_plate.t = 10, g.right.web_plate.b = 200, g.right.web_plate.l = 150;
        struct Case {
            double a_s;
            int band;
        } cases[] = {{4, 1}, {9.998, 1}, {9.9995, 0}, {0.0009, 0}, {0.05, 0}, {0.08, 1}};
        for (const Case &k : cases) {
            g.right.web_plate_weld = k.a_s;
            at_scale_1();
            EXPECT_EQ(fills(Screen_Colours.blue_grey, 4), plates + 1) << kind << " " << k.a_s;
            EXPECT_EQ(fills(Screen_Colours.grey, 4), bands + k.band) << kind << " " << k.a_s;
        }
    }
}

// The connection's tension plate with ten rows: bolts for all, numbers 1 to 8, the chain from
// "ez,1"; no bolts without rows, nothing in the other kinds.
TEST_F(Kinds, TensionPlateBoltsAndChain) {
    g.strap_thickness = 15, g.strap_length = 700, g.strap_edge_end = 40;
    g.strap_rows = 10;
    for (double &p : g.strap_pitch) p = 60;
    conn_sketch_fixture::bolts_m20(g.strap_fastener);
    for (int sub : {2, 1}) {
        g.kind = ANSCHLUSS_KIND_FRAME, g.sub_kind = sub;
        g.strap_present = 0;
        at_scale_1();
        const int without = bolt_ends();
        EXPECT_EQ(texts(Screen_Colours.brown), std::vector<std::string>{}) << sub;
        g.strap_present = 1;
        at_scale_1();
        EXPECT_EQ(bolt_ends(), without + 10) << sub;
        EXPECT_EQ(texts(Screen_Colours.brown), numbers(1, 8)) << sub;
        const std::vector<std::string> chain = texts(Screen_Colours.black);
        ASSERT_GE(chain.size(), 2u);
        EXPECT_NE(std::find(chain.begin(), chain.end(), "ez,1"), chain.end()) << sub;
        EXPECT_NE(std::find(chain.begin(), chain.end(), "pz,1-2"), chain.end()) << sub;
        EXPECT_NE(std::find(chain.begin(), chain.end(), "pz,9-10"), chain.end()) << sub;
        g.strap_rows = 0;
        at_scale_1();
        EXPECT_EQ(bolt_ends(), without) << sub;
        EXPECT_EQ(text_op("ez,1"), nullptr) << sub;
        g.strap_rows = 10;
    }
    g.kind = ANSCHLUSS_KIND_HEAD, g.sub_kind = 2;
    at_scale_1();
    EXPECT_EQ(text_op("ez,1"), nullptr);
}

// The vertical frame corner's chain beside the nuts, mirrored: on the right side the bolt line lies
// at 410 - 300 - 15 = 95 and the chain 34 + 4 + 2 x 16 + 10 px to its right at 175, labelled right
// of it (mode 1); on the left side at 725 and 645, labelled above its lower end (mode 0).
TEST_F(Kinds, TensionPlateChainMirrors) {
    g.kind = ANSCHLUSS_KIND_FRAME, g.sub_kind = 2;
    g.strap_present = 1, g.strap_thickness = 15, g.strap_length = 300, g.strap_edge_end = 40;
    g.strap_rows = 2, g.strap_pitch[0] = 60;
    conn_sketch_fixture::bolts_m20(g.strap_fastener);
    at_scale_1();
    const plat::Draw_Op *label = text_op("ez,1");
    ASSERT_TRUE(label);
    EXPECT_EQ(label->args[0], 179);
    EXPECT_TRUE(screen_test::has_line(165, label->args[1] - 3 - 20, 185, label->args[1] - 3 - 20, 1));
    g.left = g.right;
    g.sides = ANSCHLUSS_SIDES_LEFT;
    at_scale_1();
    label = text_op("ez,1");
    ASSERT_TRUE(label);
    EXPECT_EQ(label->args[0], 645 - 3 * 4);
}

// A member standing upright has no corner for the plate's bolts: nothing of them is drawn.
TEST_F(Kinds, TensionPlateOfAnUprightMember) {
    g.kind = ANSCHLUSS_KIND_FRAME, g.sub_kind = 1;
    g.strap_present = 1, g.strap_thickness = 15, g.strap_rows = 2, g.strap_length = 300;
    g.right.inclined = 1, g.right.beam_angle = 90;
    at_scale_1();
    EXPECT_EQ(text_op("ez,1"), nullptr);
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
