// The connection sketch of the window (the connection pages, the general page's overview and
// sketchview) keeps the label rule of the list's drawings: on both examples and on a two-sided
// component with a welded right side and an extended end plate on the left, each side alone and
// both sides together, at the sizes the window gives it, no label lies on another and none lies on
// the sketch's line art (a line, an outline, a dark area) unless a ground of the window's colour
// drawn after that line art masks it. Every label, dimension and arrow lies inside the sketch's
// frame, and the frame inside the rectangle the page gives it, also at the extremes the pages'
// fields take (brackets of 100000 mm, the shortest, none, the load spread over the whole bracket,
// the smallest sections). Read from what the screen layer drew: the texts with their faces and
// the draw-op log.
#include "konsole_page_test_util.h"

#include "design_corpus.h"
#include "shipped_catalogue.h"

#include "anschluss_record.h"
#include "anschluss_services.h"
#include "bracket_record.h"
#include "gfx_colours.h"
#include "konsole_checks.h"
#include "plat_cp850.h"
#include "plat_headless.h"
#include "plat_script.h"
#include "profile_page.h"
#include "screen_text_op.h"
#include "sketch_connection.h"
#include "vexogrft_labels.h"
#include "vexowin_draw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

namespace {

using screen_text::kCm;  // a pixel in the label rule's centimetres

unsigned rgb(int colour) {
    int r = 0, g = 0, b = 0;
    pxQCR(colour, &r, &g, &b);
    return (unsigned)r << 16 | (unsigned)g << 8 | (unsigned)b;
}

// The line art of the draw-op log as the label rule reads it; a rectangle in the window's colour is
// a ground (a Rect without fill), every other one a filled area.
std::vector<OliOp> line_art(const std::vector<plat::Draw_Op> &log) {
    std::vector<OliOp> ops;
    const int window = GetNXEColor(-21);
    for (const plat::Draw_Op &d : log) {
        OliOp op;
        const std::vector<int> &a = d.args;
        if (d.call == "pxLine" || d.call == "pxTkLn") {
            op.kind = OliOpKind::Line;
            op.x = a[0] * kCm, op.y = a[1] * kCm, op.x2 = a[2] * kCm, op.y2 = a[3] * kCm;
            op.width = (d.call == "pxTkLn" ? std::max(a[4], 1) : 1) * kCm;
            op.rgb = rgb(d.colour);
        } else if (d.call == "pxFill" || d.call == "pxTri") {
            op.kind = OliOpKind::Polygon;
            const std::size_t from = d.call == "pxFill" ? 1 : 0;
            for (std::size_t i = from; i < a.size(); ++i) op.pts.push_back(a[i] * kCm);
            op.fill = 1;
            op.fill_rgb = op.rgb = rgb(d.colour);
            op.framed = true;
            op.width = kCm;
        } else if (d.call == "pxRect") {
            op.kind = OliOpKind::Rect;
            op.x = std::min(a[0], a[2]) * kCm, op.y = std::min(a[1], a[3]) * kCm;
            op.x2 = std::max(a[0], a[2]) * kCm, op.y2 = std::max(a[1], a[3]) * kCm;
            op.fill = d.colour == window ? 0 : 1;
            op.fill_rgb = rgb(d.colour);
        } else {
            continue;
        }
        ops.push_back(std::move(op));
    }
    return ops;
}

// A drawn text as the label rule measures it, in the mono face where it was drawn in one.
OliOp text_op(const plat::Drawn_Text &t) {
    OliOp op = screen_text::text_op(t);
    op.mono = (t.font & 0xFFFF) == 0;
    return op;
}

OliBox shrunk(const OliBox &b, double d) { return {b.x1 + d, b.y1 + d, b.x2 - d, b.y2 - d}; }
bool overlap(const OliBox &a, const OliBox &b) { return a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2; }
bool inside(const OliBox &o, const OliBox &i) { return o.x1 <= i.x1 && i.x2 <= o.x2 && o.y1 <= i.y1 && i.y2 <= o.y2; }

// The sketch's frame: the first rectangle of the window's colour it draws; all zero when none.
OliBox frame_of(const std::vector<plat::Draw_Op> &log) {
    const int window = GetNXEColor(-21);
    for (const plat::Draw_Op &d : log)
        if (d.call == "pxRect" && d.colour == window)
            return {std::min(d.args[0], d.args[2]) * kCm, std::min(d.args[1], d.args[3]) * kCm,
                    std::max(d.args[0], d.args[2]) * kCm, std::max(d.args[1], d.args[3]) * kCm};
    return {};
}

// Every piece of line art (the dimensions' end dots too) and every drawn text lies inside the
// frame; the texts as the label rule measures them, a pixel smaller for their whole-pixel places.
void expect_inside_frame(const std::vector<plat::Draw_Op> &log, const std::vector<OliOp> &texts, const OliBox &frame) {
    auto at = [](double x, double y) {
        return " at " + std::to_string(x / kCm) + " " + std::to_string(y / kCm) + " px";
    };
    auto point_inside = [&](double x, double y) {
        return frame.x1 <= x && x <= frame.x2 && frame.y1 <= y && y <= frame.y2;
    };
    int outside = 0;
    for (const OliOp &op : line_art(log)) {
        std::vector<double> pts = op.pts;
        if (pts.empty()) pts = {op.x, op.y, op.x2, op.y2};
        for (std::size_t i = 0; i + 1 < pts.size() && outside < 8; i += 2)
            if (!point_inside(pts[i], pts[i + 1])) {
                ++outside;
                ADD_FAILURE() << "line art outside the frame" << at(pts[i], pts[i + 1]);
            }
    }
    for (const plat::Draw_Op &d : log)
        if (d.call == "pxCrcl" && d.args.size() >= 3) {
            const double x = d.args[0] * kCm, y = d.args[1] * kCm, r = d.args[2] * kCm;
            EXPECT_TRUE(point_inside(x - r, y - r) && point_inside(x + r, y + r)) << "a dimension's end" << at(x, y);
        }
    for (const OliOp &t : texts) {
        const OliBox b = shrunk(OliRender_Text_Box(t), kCm);
        EXPECT_TRUE(inside(frame, b)) << "\"" << t.text << "\" outside the frame" << at(b.x1, b.y1) << " to "
                                      << b.x2 / kCm << " " << b.y2 / kCm << ", the frame " << frame.x1 / kCm << " "
                                      << frame.y1 / kCm << " to " << frame.x2 / kCm << " " << frame.y2 / kCm;
    }
}

// The connection record the pages draw the record's sketch from, with its rows on the plate and
// the views the sketch shows.
struct Release_Connection {
    void operator()(Anschluss_Record *c) const {
        Anschluss_Release_Record(c);
        delete c;
    }
};
using Owned_Connection = std::unique_ptr<Anschluss_Record, Release_Connection>;

Owned_Connection sketch_connection(Konsole_Record *r) {
    Owned_Connection c(new Anschluss_Record());
    Anschluss_Init_Record(c.get());
    Konsole_Fill_Connection_Record(&r->data, &c->geometry);
    Konsole_Sketch_Rows_On_Plate(&r->data, &c->geometry);
    Konsole_Set_Sketch_Views(&r->data);
    return c;
}

// Draws the sketch of the record's connection as the pages (overview 1 the general page's, 0 the
// connection page's and sketchview's) do into the rectangle (10, 10)-(w, h) and checks its labels
// and its frame; the texts' positions are whole pixels, so boxes are taken a pixel smaller.
void expect_clean_sketch(Konsole_Record *r, int overview, int shown, int w, int h, const std::string &what,
                         std::size_t least_ink = 40) {
    SCOPED_TRACE(what);
    const Owned_Connection owned = sketch_connection(r);
    Anschluss_Record &c = *owned;
    plat::script_reset(w + 40, h + 40);
    Gfx_Init_Screen_Colours();
    Sketch_Set_Screen_Colours(overview, shown);
    plat::clear_texts_drawn();
    plat::draw_log_start();
    ASSERT_GT(Sketch_Connection_Screen(10, 10, w, h, 0.0, &c.geometry), 0);
    plat::draw_log_stop();
    const std::vector<OliOp> art = line_art(plat::draw_log());
    const std::vector<OliInk> ink = OliRender_Ink(art);
    std::vector<OliOp> texts;
    for (const plat::Drawn_Text &t : plat::texts_drawn())
        if (t.text.find_first_not_of(' ') != std::string::npos) texts.push_back(text_op(t));
    ASSERT_GT(texts.size(), 2u);  // the welded bracket's sketch names its loads and the load distance
    int inked = 0;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (texts[i].mono) continue;
        const OliBox a = shrunk(OliRender_Text_Box(texts[i]), kCm);
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            if (texts[j].mono) continue;
            EXPECT_FALSE(overlap(a, shrunk(OliRender_Text_Box(texts[j]), kCm)))
                << "\"" << texts[i].text << "\" on \"" << texts[j].text << "\"";
        }
        const OliBox glyphs = shrunk(OliRender_Ink_Box(texts[i]), kCm);
        for (const OliInk &k : ink) {
            if (!OliRender_Ink_Meets(k, glyphs)) continue;
            bool masked = false;
            for (std::size_t g = k.op + 1; g < art.size() && !masked; ++g)
                masked = art[g].kind == OliOpKind::Rect && art[g].fill == 0 &&
                         inside(shrunk(OliBox{art[g].x, art[g].y, art[g].x2, art[g].y2}, -kCm), a);
            inked += !masked;
            EXPECT_TRUE(masked) << "\"" << texts[i].text << "\" on line art at " << k.box.x1 / kCm << " "
                                << k.box.y1 / kCm << " px";
        }
    }
    EXPECT_GT(ink.size(), least_ink);  // the side just switched on draws the least, a long bracket less
    const OliBox frame = frame_of(plat::draw_log());
    ASSERT_GT(frame.x2, frame.x1) << "no frame drawn";
    EXPECT_TRUE(inside(OliBox{10 * kCm, 10 * kCm, w * kCm, h * kCm}, frame))
        << "the frame " << frame.x1 / kCm << " " << frame.y1 / kCm << " to " << frame.x2 / kCm << " " << frame.y2 / kCm
        << " beyond the page's rectangle";
    expect_inside_frame(plat::draw_log(), texts, frame);
    Anschluss_Release_Record(&c);
}

std::string read_text(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A side as it stands just after it was switched on: no length, load position or welds yet.
void fresh_right_side(Konsole_Record *r) {
    Konsole_Side_Record &s = r->data.side[0];
    s.L_k = s.a = s.h = 0;
    s.weld_top.a = s.weld_web.a = s.weld_bottom.a = 0;
}

// The extremes the connection pages' fields take, on both sides: the longest bracket, the
// shortest (the load's spreading length just on it), none at all with the load at the face, the
// spreading length over the whole bracket, and the smallest rolled sections.
void each_side(Konsole_Record *r, void (*edit)(Konsole_Side_Record &)) {
    for (Konsole_Side_Record &s : r->data.side) edit(s);
}
void longest_brackets(Konsole_Record *r) {
    each_side(r, [](Konsole_Side_Record &s) { s.L_k = 100000; });
}
void shortest_brackets(Konsole_Record *r) {
    each_side(r, [](Konsole_Side_Record &s) { s.L_k = s.a + s.s_s / 2; });
}
void no_brackets(Konsole_Record *r) {
    each_side(r, [](Konsole_Side_Record &s) { s.L_k = s.a = s.s_s = 0; });
}
void spread_over_the_brackets(Konsole_Record *r) {
    each_side(r, [](Konsole_Side_Record &s) {
        s.a = 0;
        s.s_s = 2 * s.L_k;
    });
}
void longest_brackets_spread_over(Konsole_Record *r) {
    each_side(r, [](Konsole_Side_Record &s) {
        s.L_k = s.s_s = 100000;
        s.a = 0;
    });
}
void smallest_sections(Konsole_Record *r) {
    auto ipe80 = [](Profile_Record &p) {
        p.h = 80, p.t_w = 3.8, p.b_o = p.b_u = 46, p.t_o = p.t_u = 5.2, p.r_top = p.r_bottom = 5;
        std::snprintf(p.name, sizeof p.name, "%-*s", PROFILE_NAME_LEN, "IPE80");
    };
    for (Konsole_Side_Record &s : r->data.side) {
        ipe80(s.bracket);
        ipe80(s.conn_section);
        // the end plate as long as the data check makes it, and the rows that fit on it
        s.end_plate.l = s.h_p_o + s.conn_section.h + s.h_p_u;
        s.rows = Konsole_Rows_On_Plate(&s, s.rows);
    }
    Profile_Record &c = r->data.column;
    c.h = 96, c.t_w = 5, c.b_o = c.b_u = 100, c.t_o = c.t_u = 8, c.r_top = c.r_bottom = 12;
    std::snprintf(c.name, sizeof c.name, "%-*s", PROFILE_NAME_LEN, "HE100A");
}

}  // namespace

TEST(ExampleScreenSketchLabels, NoLabelOnAnotherOrOnLineArtAndAllInsideTheFrame) {
    plat::headless::begin_test(0);  // the annex file of the examples may be missing: its note is answered
    // the examples' members come from the shipped profile catalogue
    setenv("DATA", PROFIL_SHIPPED_DATA, 1);
    Profile_Page_Reset_State();
    const std::string src = BRACKET_SOURCE_DIR;
    const std::string two_sided = src + "/tests/bracket/fixtures/K010_01.INP";
    struct Case {
        const char *name;
        std::string input;
        std::vector<int> shown;  // the sides drawn on the connection pages: 0 right, 1 left, 2 both
        void (*edit)(Konsole_Record *);
        std::size_t least_ink = 40;  // pieces of line art at least: a bracket of 100 m shows few details
    } cases[] = {
        {"K001", src + "/examples/K001_01.INP", {0}, nullptr},
        {"K002", src + "/examples/K002_01.INP", {0, 1, 2}, nullptr},
        // HE 240 B column, IPE 330 welded on the right, IPE 270 on an end plate extended 80 mm
        // above its flange with 3 rows on the left
        {"two-sided", two_sided, {0, 1, 2}, nullptr},
        {"two-sided, right side just switched on", two_sided, {0}, fresh_right_side},
        {"two-sided, L_k 100000", two_sided, {0, 1, 2}, longest_brackets, 20},
        {"two-sided, shortest L_k", two_sided, {0, 1, 2}, shortest_brackets},
        {"two-sided, L_k 0", two_sided, {0, 1, 2}, no_brackets},
        {"two-sided, s_s over the whole bracket", two_sided, {0, 1, 2}, spread_over_the_brackets},
        {"two-sided, L_k and s_s 100000", two_sided, {0, 1, 2}, longest_brackets_spread_over, 20},
        {"two-sided, smallest sections", two_sided, {0, 1, 2}, smallest_sections},
    };
    // the connection page's rectangle at the window's widths, and sketchview's window
    const int sizes[][2] = {{600, 420}, {760, 520}, {1000, 700}};
    // the general page's rectangle beside its checks
    const int overview[2] = {430, 470};
    for (const Case &c : cases) {
        auto r = std::make_unique<Konsole_Record>();
        Konsole_Init_Record(r.get());
        ASSERT_EQ(page_test::read_into(read_text(c.input), r.get()), 0) << c.name;
        if (c.edit) c.edit(r.get());
        for (int shown : c.shown)
            for (const auto &s : sizes)
                expect_clean_sketch(r.get(), 0, shown, s[0], s[1],
                                    std::string(c.name) + " side " + std::to_string(shown) + " at " +
                                        std::to_string(s[0]) + "x" + std::to_string(s[1]),
                                    c.least_ink);
        expect_clean_sketch(r.get(), 1, r->data.sides, overview[0], overview[1], std::string(c.name) + " overview",
                            c.least_ink);
        Konsole_Free_Record(r.get());
    }
    unsetenv("DATA");
    Profile_Page_Reset_State();
    plat::headless::end_test();
}

namespace {

// A rolled I section of the sizes given, built as the profile page builds a library section.
Profile_Record i_section(const char *name, double h, double t_w, double b, double t_f, double r) {
    Profile_Record p;
    Profile_Clear(&p);
    Mat_Init(&p.mat);
    p.type = PROFILE_I, p.rolled = 1, p.origin = PROFILE_ORIGIN_LIBRARY;
    p.h = h, p.t_w = t_w, p.b_o = p.b_u = b, p.t_o = p.t_u = t_f, p.r_top = p.r_bottom = r;
    std::snprintf(p.name, sizeof p.name, "%-*s", PROFILE_NAME_LEN, name);
    Profile_Build(&p, nullptr, 0, "");
    return p;
}

// A new component as the program starts it, with its column and its right bracket chosen and
// nothing else entered: welded, no length, the load at the face, no load carrier.
void new_bracket(Konsole_Record *r, const Profile_Record &column, const Profile_Record &bracket) {
    Konsole_Defaults_New(r);
    Profile_Copy(&column, &r->data.column);
    Profile_Copy(&bracket, &r->data.side[0].bracket);
}

// Draws the record's sketch as the connection page, the general page or sketchview does and finds
// every piece of line art, every dimension's end and every text inside the sketch's frame, and the
// frame inside the rectangle it was given.
void expect_inside(Konsole_Record *r, int overview, int w, int h, bool keep_height, const std::string &what) {
    SCOPED_TRACE(what);
    Konsole_Derive_And_Check(r);
    const Owned_Connection owned = sketch_connection(r);
    Anschluss_Record &c = *owned;
    const int shown = Konsole_Sketch_Shown_Side(&r->data, r->data.sides);
    ASSERT_GE(shown, 0);
    plat::script_reset(w + 40, h + 40);
    Gfx_Init_Screen_Colours();
    Sketch_Set_Screen_Colours(overview, shown);
    Sketch_Set_Keep_Height(keep_height ? 1 : 0);
    plat::clear_texts_drawn();
    plat::draw_log_start();
    const int used = Sketch_Connection_Screen(10, 10, w, h, 0.0, &c.geometry);
    plat::draw_log_stop();
    Sketch_Set_Keep_Height(0);
    ASSERT_GT(used, 0);
    std::vector<OliOp> texts;
    for (const plat::Drawn_Text &t : plat::texts_drawn())
        if (t.text.find_first_not_of(' ') != std::string::npos) texts.push_back(text_op(t));
    const OliBox frame = frame_of(plat::draw_log());
    ASSERT_GT(frame.x2, frame.x1) << "no frame drawn";
    EXPECT_TRUE(inside(OliBox{10 * kCm, 10 * kCm, w * kCm, h * kCm}, frame));
    expect_inside_frame(plat::draw_log(), texts, frame);
    Anschluss_Release_Record(&c);
}

}  // namespace

// The sketch of a bracket keeps all it draws inside its frame (the load's arrows with their labels
// too) for the new component's welded bracket and for designs from there: bolted, haunched,
// inclined, with the horizontal load above the bracket or node loads, a load carrier, a bracket
// deeper than the column, the shortest and the longest brackets; at the connection page's sizes,
// on the general page and in sketchview's window at its first size.
TEST(ExampleScreenSketchLabels, EverythingOfANewBracketInsideTheFrame) {
    plat::headless::begin_test(0);
    const Profile_Record he100a = i_section("HE100A", 96, 5, 100, 8, 12);
    const Profile_Record he280a = i_section("HE280A", 270, 8, 280, 13, 24);
    const Profile_Record he500a = i_section("HE500A", 490, 12, 300, 23, 27);
    struct Case {
        const char *name;
        const Profile_Record *column, *bracket;
        std::function<void(Konsole_Record &, Konsole_Side_Record &)> edit;
    };
    const Case cases[] = {
        {"new", &he280a, &he280a, nullptr},
        {"new, deep bracket on a small column", &he100a, &he500a, nullptr},
        {"new, node loads", &he280a, &he280a,
         [](Konsole_Record &r, Konsole_Side_Record &) { r.node_forces_given = 1; }},
        {"load 200 above the bracket", &he100a, &he500a,
         [](Konsole_Record &, Konsole_Side_Record &s) { s.L_k = 400, s.a = 300, s.h = 200; }},
        {"rising bracket, load above it", &he100a, &he500a,
         [](Konsole_Record &, Konsole_Side_Record &s) {
             s.alpha_b = s.alpha_v = 30, s.L_k = 600, s.a = 400, s.h = 100;
         }},
        {"falling bracket", &he100a, &he500a,
         [](Konsole_Record &, Konsole_Side_Record &s) { s.alpha_b = s.alpha_v = -30, s.L_k = 600, s.a = 400; }},
        {"rising haunched bracket", &he280a, &he280a,
         [](Konsole_Record &, Konsole_Side_Record &s) {
             s.alpha_b = 15, s.alpha_v = 30, s.t_w_v = 10, s.b_f_v = 200, s.t_f_v = 15, s.L_k = 500, s.a = 300;
         }},
        {"haunched", &he280a, &he280a,
         [](Konsole_Record &, Konsole_Side_Record &s) {
             s.alpha_v = 20, s.t_w_v = 10, s.b_f_v = 200, s.t_f_v = 15, s.L_k = 500, s.a = 400;
         }},
        {"load carrier", &he280a, &he280a,
         [](Konsole_Record &, Konsole_Side_Record &s) {
             s.L_k = 300, s.a = 150, s.s_s = 100;
             s.carrier = i_section("IPE200", 200, 5.6, 100, 8.5, 12);
             s.carrier_switch = 1;
         }},
        {"bolted", &he280a, &he280a,
         [](Konsole_Record &, Konsole_Side_Record &s) {
             s.conn_type = KONSOLE_BOLTED, s.L_k = 300, s.a = 200;
             s.end_plate.t = 20, s.end_plate.b = 280, s.end_plate.l = 310, s.h_p_o = 20, s.h_p_u = 20;
             s.e_2 = 50, s.e_o = 70, s.rows = 3, s.spacing[0] = s.spacing[1] = 85;
             Bolt_Init(&s.bolt);
         }},
        {"two-sided, haunched on the left, the loads above the brackets", &he280a, &he280a,
         [](Konsole_Record &r, Konsole_Side_Record &s) {
             s.L_k = 400, s.a = 300, s.h = 150;
             r.data.sides = KONSOLE_SIDES_BOTH;
             Konsole_Side_Record &left = r.data.side[1];
             Konsole_Copy_Side(&s, &left);
             left.a = 300, left.h = 150;
             left.alpha_v = 20, left.t_w_v = 10, left.b_f_v = 200, left.t_f_v = 15;
         }},
        {"L_k 100000", &he280a, &he280a, [](Konsole_Record &, Konsole_Side_Record &s) { s.L_k = 100000, s.a = 50000; }},
        {"L_k 100000, load at its end 1000 above it", &he280a, &he280a,
         [](Konsole_Record &, Konsole_Side_Record &s) { s.L_k = 100000, s.a = 100000, s.h = 1000; }},
    };
    for (const Case &c : cases) {
        auto r = std::make_unique<Konsole_Record>();
        new_bracket(r.get(), *c.column, *c.bracket);
        if (c.edit) c.edit(*r, r->data.side[0]);
        for (const auto &s : {std::pair{600, 420}, std::pair{760, 520}, std::pair{1000, 700}})
            expect_inside(r.get(), 0, s.first, s.second, false,
                          std::string(c.name) + " at " + std::to_string(s.first) + "x" + std::to_string(s.second));
        expect_inside(r.get(), 1, 430, 470, false, std::string(c.name) + " overview");
        // sketchview at 640 x 480: its sketch ends above the footer and fills the window's height
        expect_inside(r.get(), 0, 630, 452, true, std::string(c.name) + " in sketchview");
        Konsole_Free_Record(r.get());
    }
    plat::headless::end_test();
}

namespace {

struct Px_Box {
    int x1, y1, x2, y2;
};

// The boxes of the fills of a colour in the draw-op log.
std::vector<Px_Box> fills_of(const std::vector<plat::Draw_Op> &log, int colour) {
    std::vector<Px_Box> v;
    for (const plat::Draw_Op &d : log) {
        if (d.call != "pxFill" || d.colour != colour || d.args.size() < 3) continue;
        Px_Box b{d.args[1], d.args[2], d.args[1], d.args[2]};
        for (std::size_t i = 1; i + 1 < d.args.size(); i += 2) {
            b.x1 = std::min(b.x1, d.args[i]), b.x2 = std::max(b.x2, d.args[i]);
            b.y1 = std::min(b.y1, d.args[i + 1]), b.y2 = std::max(b.y2, d.args[i + 1]);
        }
        v.push_back(b);
    }
    return v;
}

// The upper ends of the vertical load arrows: the thick dark red shafts that stand upright.
std::vector<int> arrow_tails(const std::vector<plat::Draw_Op> &log) {
    std::vector<int> v;
    for (const plat::Draw_Op &d : log)
        if (d.call == "pxTkLn" && d.colour == Screen_Colours.dark_red2 && d.args[4] == 2 &&
            std::abs(d.args[3] - d.args[1]) > std::abs(d.args[2] - d.args[0]))
            v.push_back(std::min(d.args[1], d.args[3]));
    return v;
}

}  // namespace

// Bolted brackets with and without a haunch, one to four rows, one-sided and two-sided, and a new
// welded bracket, drawn as the connection page and the sketch window draw them, down to the tiny
// scale of brackets 100 m long: nothing is drawn outside the sketch's frame (the welds of a haunch
// seen in the face view neither), no label of the face view ("e2", "w2", "bp") stands on a plate's
// or a weld's ink, the vertical load arrow's tail stands clear below the drawing's top edge (the
// column's cut, 10 px inside the frame), and each end plate has its row chain ("eo", the pitches,
// "eu") and its face view both edge distances "e2", on a place of their own.
TEST(ExampleScreenSketchLabels, FaceViewsRowChainsAndLoadArrowsOfBracketsInsideTheFrame) {
    using namespace example_components;
    plat::headless::begin_test(0);
    test_support::Shipped_Catalogue catalogue;
    auto haunch = [](Konsole_Side_Record &s) { s.alpha_v = 20, s.t_w_v = 8, s.b_f_v = 280, s.t_f_v = 13; };
    struct Design {
        const char *name;
        Example base;
        std::function<void(Konsole_Record *)> edit;
        bool arrows = true;  // the arrows stand out from their point (not at a 100 m bracket's scale)
    };
    const Design designs[] = {
        {"new welded bracket", Example::K001,
         [](Konsole_Record *r) {
             Konsole_Defaults_New(r);
             r->data.column = column_of("HE280A");
             r->data.side[0].bracket = bracket_of("HE280A");
         }},
        {"new welded bracket deeper than its column", Example::K001,
         [](Konsole_Record *r) {
             Konsole_Defaults_New(r);
             r->data.column = column_of("HE100A");
             r->data.side[0].bracket = bracket_of("HE500A");
         }},
        {"one row", Example::K001, [](Konsole_Record *r) { bolt_side(r, 0, {}, 120); }},
        {"four rows, haunch", Example::K001,
         [&](Konsole_Record *r) {
             Konsole_Side_Record &s = r->data.side[0];
             s.L_k = 400, s.a = 300;
             haunch(s);
             bolt_side(r, 0, {60, 60, 60}, 50);
         }},
        {"K002, three rows on the left", Example::K002, nullptr},
        {"K002, four rows and a haunch on the left", Example::K002,
         [&](Konsole_Record *r) {
             haunch(r->data.side[1]);
             bolt_side(r, 1, {60, 60, 60}, 50);
         }},
        {"K002, L_k 100000", Example::K002,
         [](Konsole_Record *r) {
             for (Konsole_Side_Record &s : r->data.side) s.L_k = 100000, s.a = 50000;
         },
         false},
    };
    // the connection page's rectangles, and the sketch window's at its first size and smaller
    struct Size {
        int w, h;
        bool window;
    };
    const Size sizes[] = {{600, 420, false}, {760, 520, false}, {630, 452, true}, {390, 262, true}, {340, 212, true}};
    for (const Design &d : designs) {
        Built b(d.base, 1);
        if (d.edit) d.edit(b.r);
        Konsole_Derive_And_Check(b.r);
        const int shown = Konsole_Sketch_Shown_Side(&b.r->data, b.r->data.sides);
        ASSERT_GE(shown, 0) << d.name;
        for (const Size &z : sizes) {
            const std::string what = std::string(d.name) + (z.window ? " in the sketch window " : " on the page ") +
                                     std::to_string(z.w) + "x" + std::to_string(z.h);
            SCOPED_TRACE(what);
            const Owned_Connection owned = sketch_connection(b.r);
            plat::script_reset(z.w + 40, z.h + 40);
            Gfx_Init_Screen_Colours();
            Sketch_Set_Screen_Colours(0, shown);
            Sketch_Set_Keep_Height(z.window ? 1 : 0);
            plat::clear_texts_drawn();
            plat::draw_log_start();
            const int used = Sketch_Connection_Screen(10, 10, z.w, z.h, 0.0, &owned->geometry);
            plat::draw_log_stop();
            Sketch_Set_Keep_Height(0);
            ASSERT_GT(used, 0);
            const std::vector<plat::Draw_Op> &log = plat::draw_log();
            const OliBox frame = frame_of(log);
            ASSERT_GT(frame.x2, frame.x1) << "no frame drawn";
            std::vector<OliOp> texts;
            for (const plat::Drawn_Text &t : plat::texts_drawn())
                if (t.text.find_first_not_of(' ') != std::string::npos) texts.push_back(text_op(t));
            expect_inside_frame(log, texts, frame);

            // the face view's labels off the plates and their welds
            const std::vector<Px_Box> plates = fills_of(log, Screen_Colours.blue_grey);
            for (const OliOp &t : texts) {
                if (t.text != "e2" && t.text != "w2" && t.text != "bp") continue;
                const OliBox g = shrunk(OliRender_Ink_Box(t), kCm);
                for (const Px_Box &p : plates)
                    EXPECT_FALSE(overlap(g, OliBox{p.x1 * kCm, p.y1 * kCm, p.x2 * kCm, p.y2 * kCm}))
                        << "\"" << t.text << "\" at " << t.x / kCm << " " << t.y / kCm << " on the plate " << p.x1
                        << " " << p.y1 << " to " << p.x2 << " " << p.y2;
            }

            // the load arrows' tails below the drawing's top edge
            const std::vector<int> tails = arrow_tails(log);
            if (d.arrows) {
                EXPECT_FALSE(tails.empty()) << "no vertical load arrow";
            }
            for (int y : tails)
                EXPECT_GE(y, frame.y1 / kCm + 10 + 5)
                    << "the load arrow's tail at " << y << ", the frame's top at " << frame.y1 / kCm;

            // each end plate's row chain, and both "e2" of its face view apart from every other label
            int plates_shown = 0, rows = 0;
            for (int k = 0; k < 2; ++k) {
                const Konsole_Side_Record &s = b.r->data.side[k];
                const bool drawn = shown == 2 || shown == k;
                if (!drawn || s.conn_type != KONSOLE_BOLTED || !Konsole_Side_Present(b.r->data, k)) continue;
                ++plates_shown;
                rows += s.rows;
            }
            auto count = [&](const std::string &text) {
                return std::count_if(texts.begin(), texts.end(), [&](const OliOp &t) { return t.text == text; });
            };
            EXPECT_EQ(count("eo"), plates_shown);
            EXPECT_EQ(count("eu"), plates_shown);
            EXPECT_EQ(count("e2"), 2 * plates_shown);
            int pitches = 0;
            for (const OliOp &t : texts)
                pitches += t.text.size() >= 4 && t.text[0] == 'p' && t.text.find('-') != std::string::npos;
            EXPECT_EQ(pitches, rows - plates_shown);
            for (const OliOp &e : texts) {
                if (e.text != "e2") continue;
                const OliBox a = shrunk(OliRender_Text_Box(e), kCm);
                for (const OliOp &t : texts) {
                    if (&t == &e || t.mono) continue;
                    EXPECT_FALSE(overlap(a, shrunk(OliRender_Text_Box(t), kCm))) << "\"e2\" on \"" << t.text << "\"";
                }
            }
        }
    }
    plat::headless::end_test();
}

}  // namespace BRACKET_TEST_FILE_ID
