// The connection sketch of the window (the connection pages and sketchview) keeps the label rule of
// the list's drawings: on both examples, each side alone and both sides together, at the sizes the
// window gives it, no label lies on another and none lies on the sketch's line art (a line, an
// outline, a dark area) unless a ground of the window's colour drawn after that line art masks it.
// Read from what the screen layer drew: the texts with their faces and the draw-op log.
#include "konsole_page_test_util.h"

#include "anschluss_record.h"
#include "anschluss_services.h"
#include "gfx_colours.h"
#include "konsole_checks.h"
#include "plat_cp850.h"
#include "plat_headless.h"
#include "plat_script.h"
#include "profile_page.h"
#include "sketch_connection.h"
#include "vexogrft_labels.h"
#include "vexowin_draw.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

namespace {

constexpr double kCm = 2.54 / 96;  // a pixel in the label rule's centimetres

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

// A drawn text as the label rule measures it: from its start on the baseline, in its face's size.
OliOp text_op(const plat::Drawn_Text &t) {
    OliOp op;
    op.kind = OliOpKind::Text;
    op.text = plat::cp850_to_utf8(t.text);
    op.x = t.x * kCm, op.y = t.y * kCm;
    op.size = t.size * kCm;
    op.angle = t.angle;
    op.valign = 1;
    op.mono = (t.font & 0xFFFF) == 0;
    return op;
}

OliBox shrunk(const OliBox &b, double d) { return {b.x1 + d, b.y1 + d, b.x2 - d, b.y2 - d}; }
bool overlap(const OliBox &a, const OliBox &b) { return a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2; }
bool inside(const OliBox &o, const OliBox &i) { return o.x1 <= i.x1 && i.x2 <= o.x2 && o.y1 <= i.y1 && i.y2 <= o.y2; }

// Draws the sketch of the record's connection as sketchview does and checks its labels; the
// texts' positions are whole pixels, so boxes are taken a pixel smaller.
void expect_clean_sketch(Konsole_Record *r, int shown, int w, int h, const std::string &what) {
    SCOPED_TRACE(what);
    auto owned = std::make_unique<Anschluss_Record>();
    Anschluss_Record &c = *owned;
    Anschluss_Init_Record(&c);
    Konsole_Fill_Connection_Record(&r->data, &c.geometry);
    Konsole_Sketch_Rows_On_Plate(&r->data, &c.geometry);
    Konsole_Set_Sketch_Views(&r->data);
    plat::script_reset(w + 40, h + 40);
    Gfx_Init_Screen_Colours();
    Sketch_Set_Screen_Colours(0, shown);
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
    EXPECT_GT(ink.size(), 50u);
    Anschluss_Release_Record(&c);
}

std::string example(const char *name) {
    std::ifstream in(std::string(BRACKET_SOURCE_DIR) + "/examples/" + name + "_01.INP", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

TEST(ExampleScreenSketchLabels, NoLabelOnAnotherOrOnLineArt) {
    plat::headless::begin_test(0);  // the annex file of the examples may be missing: its note is answered
    // the examples' members come from the shipped profile catalogue
    setenv("DATA", PROFIL_SHIPPED_DATA, 1);
    Profile_Page_Reset_State();
    struct Case {
        const char *example;
        std::vector<int> shown;  // the sides drawn: 0 right, 1 left, 2 both
    } cases[] = {{"K001", {0}}, {"K002", {0, 1, 2}}};
    // the connection page's rectangle at the window's widths, and sketchview's window
    const int sizes[][2] = {{600, 420}, {760, 520}, {1000, 700}};
    for (const Case &c : cases) {
        auto r = std::make_unique<Konsole_Record>();
        Konsole_Init_Record(r.get());
        ASSERT_EQ(page_test::read_into(example(c.example), r.get()), 0) << c.example;
        for (int shown : c.shown)
            for (const auto &s : sizes)
                expect_clean_sketch(r.get(), shown, s[0], s[1],
                                    std::string(c.example) + " side " + std::to_string(shown) + " at " +
                                        std::to_string(s[0]) + "x" + std::to_string(s[1]));
        Konsole_Free_Record(r.get());
    }
    unsetenv("DATA");
    Profile_Page_Reset_State();
    plat::headless::end_test();
}

}  // namespace BRACKET_TEST_FILE_ID
