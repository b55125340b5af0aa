// Tests of the detail drawings after the connection drawing: which side's details follow for which
// view, their scale, options and order, the end plate in front view with its bolts and numbers,
// the sections at the face with their seams, the face section detail of a welded side, the print
// library's layout commands around them, and the rendered page that lays them side by side.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "anschluss_work_record.h"
#include "conn_sketch_fixture.h"
#include "conndraw.h"
#include "conndraw_frame.h"
#include "conndraw_member_details.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "plot_stream.h"
#include "plot_records_test.h"
#include "stream_capture.h"
#include "vexogrft_render.h"
#include "num_constants.h"

namespace BRACKET_TEST_FILE_ID {

namespace {

using namespace conn_sketch_fixture;

// The list text after the main drawing's block: the detail drawings.
std::string details_of(Anschluss_Record &r, int view, double scale = 0.0, int level = 0) {
    const std::string raw = test_support::written(
        [&](FILE *f) { ConnDraw_Draw_Connection(&r, view, 0, scale, 1, f, level, 0); });
    const size_t end = raw.find(" -1\n");
    return end == std::string::npos ? std::string() : raw.substr(end + 4);
}

int count(const std::string &s, const std::string &what) {
    int n = 0;
    for (size_t p = s.find(what); p != std::string::npos; p = s.find(what, p + 1)) ++n;
    return n;
}

struct Block {
    double x1, x2, y1, y2;
    plot_records::Records rec;
};

// The graphic blocks of a list text, each with its corners (cm) and records.
std::vector<Block> blocks(const std::string &raw) {
    std::vector<Block> out;
    for (size_t p = raw.find("#SHOWGRAFIC"); p != std::string::npos; p = raw.find("#SHOWGRAFIC", p + 1)) {
        size_t end = raw.find("\n -1\n", p);
        const std::string one = raw.substr(p, end == std::string::npos ? std::string::npos : end + 5 - p);
        Block b{};
        b.rec = plot_records::parse(one);
        for (size_t i = 0; i + 1 < b.rec.all.size(); ++i)
            if (b.rec.all[i].line == "-1") {
                std::istringstream(b.rec.all[i + 1].line) >> b.x1 >> b.x2 >> b.y1 >> b.y2;
                break;
            }
        out.push_back(b);
    }
    return out;
}

double conndraw_centre(const std::vector<double> &v) {
    return (plot_records::Polygon::lo(v) + plot_records::Polygon::hi(v)) / 2;
}

// A welded HE 280 A bracket at an HE 280 A column, or with an end plate of three rows.
void welded_bracket(Anschluss_Record &r) {
    bracket(r.geometry);
    Anschluss_Geometry &g = r.geometry;
    g.bracket_fill = 0;
    g.column.section = i_section(270, 8, 280, 13, 24);
    Anschluss_Side &s = g.right;
    s.beam = s.face_section = i_section(270, 8, 280, 13, 24);
    s.connection_type = ANSCHLUSS_WELDED;
    s.end_plate_overhang_top = s.end_plate_overhang_bottom = 0;
    s.column_end_distance = 0;
    s.weld_top.a = s.weld_bottom.a = 6, s.weld_web.a = 4;
}

TEST(ConnDrawDetails, WhichSidesDetailsFollow) {
    const struct {
        const char *what;
        int sides, view;
        int blocks;           // detail blocks of the end-plate brackets: A and B
        const char *heading;  // the cut the heading names
    } cases[] = {
        {"both sides, view 2", ANSCHLUSS_SIDES_BOTH, 2, 0, nullptr},
        {"left side alone, view 1", ANSCHLUSS_SIDES_LEFT, 1, 2, "A - A"},
        {"both sides, view 0", ANSCHLUSS_SIDES_BOTH, 0, 2, "A - A"},
        {"both sides, view 1", ANSCHLUSS_SIDES_BOTH, 1, 2, "B - B"},
        {"right side alone", ANSCHLUSS_SIDES_RIGHT, 0, 2, "A - A"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        test_support::Work_Record w;
        Anschluss_Record &r = *w.r;
        bracket(r.geometry);
        r.geometry.sides = c.sides;
        const std::string d = details_of(r, c.view);
        EXPECT_EQ(count(d, "#SHOWGRAFIC"), c.blocks);
        if (c.heading) {
            EXPECT_NE(d.find(std::string("Details ╬S(Schnitt "_cp) + c.heading + ")"), std::string::npos) << d;
        }
    }
    // The left side alone with view 0 has no elevation (its width counts for view 1 only); the
    // detail pass alone still takes the left side.
    test_support::Work_Record w;
    bracket(w.r->geometry);
    w.r->geometry.sides = ANSCHLUSS_SIDES_LEFT;
    w.r->geometry.left.end_plate.b = 180;
    // at the main drawing's scale 1:20 (h 200): A of the left side's 180 mm plate is 0.9 + 2.0 cm wide
    const std::vector<Block> left = blocks(
        test_support::written([&](FILE *f) { ConnDraw_Detail_Pass(w.r.get(), 0, 20.0, 200.0, f, 0); }));
    ASSERT_EQ(left.size(), 2u);
    EXPECT_NEAR(left[0].x2 - left[0].x1, 0.9 + 2.0, 1e-6);
    // the right side alone with view 1: its own 200 mm plate
    w.r->geometry.sides = ANSCHLUSS_SIDES_RIGHT;
    const std::vector<Block> right = blocks(
        test_support::written([&](FILE *f) { ConnDraw_Detail_Pass(w.r.get(), 1, 20.0, 200.0, f, 0); }));
    ASSERT_EQ(right.size(), 2u);
    EXPECT_NEAR(right[0].x2 - right[0].x1, 1.0 + 2.0, 1e-6);
}

TEST(ConnDrawDetails, ScaleOptionsAndOrder) {
    // a given scale 1:20 draws every detail at 200 mm per cm: the block is W/200 + 2.0 cm wide
    {
        test_support::Work_Record w;
        bracket(w.r->geometry);
        for (const Block &b : blocks(details_of(*w.r, 0, 20.0))) EXPECT_NEAR(b.x2 - b.x1, 200.0 / 200 + 2.0, 1e-6);
    }
    // detail level 2 adds the working section T of a rolled beam with a haunch
    for (int level : {0, 1, 2, 3}) {
        SCOPED_TRACE(level);
        test_support::Work_Record w;
        Anschluss_Record &r = *w.r;
        bracket(r.geometry);
        Anschluss_Side &s = r.geometry.right;
        s.haunched = 1, s.haunch_angle = 20, s.haunch_length = 300, s.haunch_flange_thickness = 10;
        s.haunch_flange_width = 150, s.haunch_web_thickness = 7.1;
        EXPECT_EQ(count(details_of(r, 0, 0.0, level), "#SHOWGRAFIC"), level >= 2 ? 3 : 2);
    }
}

// A welded side: the face section detail under the heading ends its row; the sections at the face
// (B alone, no A) begin a row of their own at the left margin below it, without a heading.
TEST(ConnDrawDetails, WeldedSideFaceSectionRowThenSectionsRow) {
    test_support::Work_Record w;
    welded_bracket(*w.r);
    const std::string d = details_of(*w.r, 0, 20.0);
    EXPECT_EQ(count(d, "#SHOWGRAFIC"), 2);
    EXPECT_EQ(count(d, "Details"), 1);
    const size_t first = d.find("#SHOWGRAFIC"), second = d.find("#SHOWGRAFIC", first + 1);
    const std::string end_row = "#SETMARGINS\n1 0 0\n#SETYPOS\n4 0\n#SETYPOS\n1 -0.5\n";
    const size_t face_end = d.find(end_row, first);
    ASSERT_NE(face_end, std::string::npos) << d;
    EXPECT_LT(face_end, second);
    const size_t row = d.find("#STOREYPOS\n1\n#RESTOREYPOS\n1\n#SETMARGINS\n1 0 0\n", face_end);
    ASSERT_NE(row, std::string::npos) << d.substr(face_end);
    EXPECT_LT(row, second);
    // on the page: B at the left margin, below the face section detail
    const OliLayout layout = OliRender_Layout(OliRender_Read(d));
    ASSERT_EQ(layout.blocks.size(), 2u);
    const OliBlockPlace &face = layout.blocks[0], &b = layout.blocks[1];
    EXPECT_NEAR(face.x, OLI_MARGIN_LEFT, 1e-6);
    EXPECT_NEAR(b.x, OLI_MARGIN_LEFT, 1e-6);
    EXPECT_TRUE(b.page > face.page || b.y >= face.y + face.h - 1e-6) << face.y << " " << face.h << " " << b.y;
}

// The end plate in front view: rows numbered 1 2 3 in blue on the left and 3 2 1 in red on the
// right, the load directions above and below; B stands A's result to the right.
TEST(ConnDrawDetails, EndPlateFrontView) {
    test_support::Work_Record w;
    Anschluss_Record &r = *w.r;
    bracket(r.geometry);
    for (int k = 0; k < 3; ++k) r.geometry.right.row_bolts[k] = 2;
    double result = 0;
    const std::string raw = test_support::written([&](FILE *f) {
        result = ConnDraw_Member_Details(16, 43, &r.geometry, 0, 0, 0.0, 0, f, CONNDRAW_DETAIL_A | CONNDRAW_DETAIL_B, 0);
    });
    const std::vector<Block> b = blocks(raw);
    ASSERT_EQ(b.size(), 2u);
    std::vector<std::string> blue, red;
    for (const plot_records::Record &t : b[0].rec.all) {
        if (t.code != 9 && t.code != 10) continue;
        if (t.slot == 6) blue.push_back(t.text);
        if (t.slot == 4) red.push_back(t.text);
    }
    EXPECT_EQ(blue, (std::vector<std::string>{"1", "2", "3", "oben Zug"}));
    EXPECT_EQ(red, (std::vector<std::string>{"3", "2", "1", "unten Zug"}));
    // six bolts in plan: washers, hexagons and holes in the bolt colour
    int hexagons = 0;
    for (const plot_records::Polygon &p : b[0].rec.fills(10))
        if (p.x.size() == 6) ++hexagons;
    EXPECT_EQ(hexagons, 6);
    // each drawing W/s + 2.4 cm: A and B of 200 mm at the same scale
    const double wA = b[0].x2 - 1.6 + 0.4 + 2.0;  // W/s + 2.4 from the block's corners
    char margins[64];
    std::snprintf(margins, sizeof margins, "#SETMARGINS\n1 %g 0\n", static_cast<float>(wA));
    EXPECT_NE(raw.find(margins), std::string::npos) << raw;
    EXPECT_NEAR(result, 2 * wA, 1e-3);
}

// Row counts outside 1 .. 20: none draws no bolts, numbers or row chain (the plate and its length
// still); 25 draws the 20 rows the record holds. The plate 200 x 1030 with e1 40 and pitches 50:
// 19 pitches, then 1030 - 40 - 950 = 40 to the lower edge. The in-view mode of the section views
// walks the same rows.
TEST(ConnDrawDetails, RowCountsOutsideTheTable) {
    for (int rows : {0, 25}) {
        SCOPED_TRACE(rows);
        test_support::Work_Record w;
        Anschluss_Record &r = *w.r;
        bracket(r.geometry);
        Anschluss_Side &s = r.geometry.right;
        s.rows = rows;
        s.end_plate.l = 1030, s.edge_top = 40;
        for (double &p : s.pitch) p = 50;
        for (int &n : s.row_bolts) n = 2;
        const std::string raw = test_support::written(
            [&](FILE *f) { ConnDraw_Member_Details(16, 43, &r.geometry, 0, 0, 0.0, 0, f, CONNDRAW_DETAIL_A, 0); });
        const std::vector<Block> b = blocks(raw);
        ASSERT_EQ(b.size(), 1u);
        const int n = rows == 0 ? 0 : 20;
        std::vector<std::string> blue, red, black;
        for (const plot_records::Record &t : b[0].rec.all) {
            if (t.code != 9 && t.code != 10) continue;
            if (t.slot == 6) blue.push_back(t.text);
            if (t.slot == 4) red.push_back(t.text);
            if (t.slot == 0 && !t.text.empty() && std::isdigit(static_cast<unsigned char>(t.text[0])))
                black.push_back(t.text);
        }
        std::vector<std::string> want_blue, want_red;
        for (int k = 1; k <= n; ++k) want_blue.push_back(std::to_string(k)), want_red.push_back(std::to_string(n + 1 - k));
        want_blue.push_back("oben Zug"), want_red.push_back("unten Zug");
        EXPECT_EQ(blue, want_blue);
        EXPECT_EQ(red, want_red);
        int hexagons = 0;
        for (const plot_records::Polygon &p : b[0].rec.fills(10)) hexagons += p.x.size() == 6;
        EXPECT_EQ(hexagons, 2 * n);
        // across: 50, 100, 50 and 200; down: 40, the pitches, 40, and 1030
        std::vector<std::string> want = {"50", "100", "50", "200"};
        if (n > 0) {
            want.push_back("40");
            for (int k = 0; k < n - 1; ++k) want.push_back("50");
            want.push_back("40");
        }
        want.push_back("1030");
        EXPECT_EQ(black, want);
        // the section view's end plate at 1:10 into the open stream: the same bolts
        const std::string view = test_support::written([&](FILE *f) {
            Plot_State.stream = f;
            EXPECT_EQ(ConnDraw_Member_Details(16, 43, &r.geometry, 0, 0, 100.0, 0, nullptr, CONNDRAW_DETAIL_A, 0), 0.0);
            Plot_State.stream = nullptr;
        });
        hexagons = 0;
        for (const plot_records::Polygon &p : plot_records::parse(view).fills(10)) hexagons += p.x.size() == 6;
        EXPECT_EQ(hexagons, 2 * n);
    }
}

TEST(ConnDrawDetails, FourBoltsPerRow) {
    test_support::Work_Record w;
    Anschluss_Record &r = *w.r;
    bracket(r.geometry);
    Anschluss_Side &s = r.geometry.right;
    s.end_plate.b = 300, s.edge_side = 40, s.inner_bolt_spacing = 60, s.bolts_per_row = 4;
    s.row_bolts[0] = 4, s.row_bolts[1] = 2, s.row_bolts[2] = 4;
    s.row_position[1] = 1;  // the second row's bolts are the inner pair
    const std::string raw = test_support::written(
        [&](FILE *f) { ConnDraw_Member_Details(16, 43, &r.geometry, 0, 0, 0.0, 0, f, CONNDRAW_DETAIL_A, 0); });
    const std::vector<Block> b = blocks(raw);
    ASSERT_EQ(b.size(), 1u);
    std::vector<std::string> labels;
    for (const plot_records::Record &t : b[0].rec.all)
        if ((t.code == 9 || t.code == 10) && t.slot == 0 && !t.text.empty() && std::isdigit(static_cast<unsigned char>(t.text[0])))
            labels.push_back(t.text);
    // across: e2, w, g, w, e2 and b_p (g = 300 - 80 - 120 = 100); down: e1, 90, 90, rest, h_p
    ASSERT_GE(labels.size(), 6u);
    EXPECT_EQ(std::vector<std::string>(labels.begin(), labels.begin() + 6),
              (std::vector<std::string>{"40", "60", "100", "60", "40", "300"}));
    // rows 1 and 3 four bolts, row 2 its inner pair only
    int hexagons = 0;
    for (const plot_records::Polygon &p : b[0].rec.fills(10))
        if (p.x.size() == 6) ++hexagons;
    EXPECT_EQ(hexagons, 4 + 2 + 4);
}

// Every exit of the member details resets the margin and the y position, the early one for a
// drawing below 1 mm too; a paragraph written after it starts at the left margin.
TEST(ConnDrawDetails, EveryExitResetsTheLayout) {
    test_support::Work_Record w;
    Anschluss_Record &r = *w.r;
    bracket(r.geometry);
    // B of a section without width after A: A is drawn, B returns at once
    Profile_Clear(&r.geometry.right.face_section);
    Profile_Clear(&r.geometry.right.beam);
    r.geometry.right.end_plate.b = 0.5;
    double result = -1;
    const std::string raw = test_support::written([&](FILE *f) {
        result = ConnDraw_Member_Details(16, 43, &r.geometry, 0, 0, 0.0, 0, f, CONNDRAW_DETAIL_A | CONNDRAW_DETAIL_B, 0);
        OList_Printf(f, "Danach\n");
        OList_End_Paragraph(f);
    });
    EXPECT_EQ(result, 0.0);
    EXPECT_NE(raw.find("#SETMARGINS\n1 0 0\n#SETYPOS\n4 0\n#SETYPOS\n1 -0.5\n"), std::string::npos) << raw;
    const OliLayout layout = OliRender_Layout(OliRender_Read(raw));
    bool found = false;
    for (const OliPage &p : layout.pages)
        for (const OliOp &op : p.ops)
            if (op.kind == OliOpKind::Text && op.text.find("Danach") != std::string::npos) {
                found = true;
                EXPECT_NEAR(op.x, OLI_MARGIN_LEFT, 1e-6);
            }
    EXPECT_TRUE(found);
}

// The layout commands of a detail row as the print library writes them.
TEST(ConnDrawDetails, LayoutCommandsOfTheDetailRow) {
    test_support::Work_Record w;
    Anschluss_Record &r = *w.r;
    bracket(r.geometry);
    const std::string d = details_of(r, 0, 20.0);
    if (std::getenv("DUMP")) std::fwrite(d.data(), 1, d.size(), stdout);
    // A: reserve H m + 3.0 (400 mm at 200 mm per cm: 5.0 cm), heading, store; B: restore and margin
    const size_t reserve = d.find("#RESERVE\n5\n"), store = d.find("#STOREYPOS\n1\n"),
                 restore = d.find("#RESTOREYPOS\n1\n"), margin = d.find("#SETMARGINS\n1 3.4 0\n"),
                 end = d.find("#SETMARGINS\n1 0 0\n#SETYPOS\n4 0\n#SETYPOS\n1 -0.5\n");
    ASSERT_NE(reserve, std::string::npos) << d;
    ASSERT_NE(store, std::string::npos);
    ASSERT_NE(restore, std::string::npos);
    ASSERT_NE(margin, std::string::npos) << d;
    ASSERT_NE(end, std::string::npos);
    EXPECT_LT(store, restore);
    EXPECT_LT(restore, margin);
    EXPECT_LT(margin, end);
}

// Seams of the sections at the face: a top-flange throat thicker than the flange draws none there;
// a column whose flanges differ gets a second width row in D.
TEST(ConnDrawDetails, SeamsAndWidthRowsOfTheSections) {
    const double s = 10.0;  // mm per cm
    for (double a_1 : {6.0, 12.0}) {
        SCOPED_TRACE(a_1);
        test_support::Work_Record w;
        Anschluss_Record &r = *w.r;
        welded_bracket(r);
        Anschluss_Side &sd = r.geometry.right;
        sd.beam = sd.face_section = i_section(270, 8, 280, 10, 24);
        sd.weld_top.a = a_1;
        const std::string raw = test_support::written(
            [&](FILE *f) { ConnDraw_Member_Details(16, 43, &r.geometry, 0, 0, s, 0, f, CONNDRAW_DETAIL_B, 0); });
        const std::vector<Block> b = blocks(raw);
        ASSERT_EQ(b.size(), 1u);
        // the top flange between y_t and y_t + t_f + seam depth: seams above and below it
        int top = 0;
        for (const plot_records::Polygon &p : b[0].rec.fills(2))
            if (p.fill == 59 && p.max_y() * s < 40) ++top;
        EXPECT_EQ(top > 0, a_1 < 10);
    }
    for (double b_co : {280.0, 300.0}) {
        SCOPED_TRACE(b_co);
        test_support::Work_Record w;
        Anschluss_Record &r = *w.r;
        welded_bracket(r);
        r.geometry.column.section.b_o = b_co;
        r.geometry.right.end_plate.b = 320;
        r.geometry.right.connection_type = ANSCHLUSS_END_PLATE;
        const std::string raw = test_support::written(
            [&](FILE *f) { ConnDraw_Member_Details(16, 43, &r.geometry, 0, 0, s, 0, f, CONNDRAW_DETAIL_D, 0); });
        const std::vector<Block> b = blocks(raw);
        ASSERT_EQ(b.size(), 1u);
        std::vector<std::string> labels;
        for (const plot_records::Record &t : b[0].rec.all)
            if ((t.code == 9 || t.code == 10) && !t.text.empty() && std::isdigit(static_cast<unsigned char>(t.text[0])))
                labels.push_back(t.text);
        // first row 20, 280, 20; the second row the plate (flanges alike) or 10, 300, 10
        const std::vector<std::string> second = b_co == 280.0 ? std::vector<std::string>{"320"}
                                                               : std::vector<std::string>{"10", "300", "10"};
        ASSERT_GE(labels.size(), 3 + second.size());
        EXPECT_EQ(std::vector<std::string>(labels.begin(), labels.begin() + 3), (std::vector<std::string>{"20", "280", "20"}));
        EXPECT_EQ(std::vector<std::string>(labels.begin() + 3, labels.begin() + 3 + second.size()), second);
    }
}

TEST(ConnDrawDetails, FaceSectionOfAWeldedSide) {
    const double s = 10.0;
    struct Case {
        const char *what;
        double e1, a_1, b_c;
        bool outside_top;
        std::vector<std::string> below;  // the first width row
    };
    const Case cases[] = {
        {"no column end: overhang b_c/4, outside seam", 0.0, 6.0, 280.0, true, {"280"}},
        {"column ends 5 mm above: the 8.49 mm seam does not fit", 5.0, 6.0, 280.0, false, {"280"}},
        {"band narrower than the flange", 0.0, 6.0, 240.0, true, {"20", "240", "20"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        test_support::Work_Record w;
        Anschluss_Record &r = *w.r;
        welded_bracket(r);
        r.geometry.right.column_end_distance = c.e1;
        r.geometry.right.weld_top.a = c.a_1;
        r.geometry.column.section.b_u = c.b_c;
        double result = 0;
        const std::string raw = test_support::written(
            [&](FILE *f) { result = ConnDraw_Face_Section_Detail(5, 34, &r.geometry, s, 0, f); });
        const std::vector<Block> b = blocks(raw);
        ASSERT_EQ(b.size(), 1u);
        EXPECT_NE(raw.find("Details ╬S(Schnitt A - A)"_cp), std::string::npos);
        const double o_t = c.e1 > 0.001 ? c.e1 : c.b_c / 4, o_b = c.b_c / 4;
        EXPECT_NEAR(b[0].y1, (o_t + 270 + o_b) / s + 1.6, 1e-6);
        int outside = 0;
        for (const plot_records::Polygon &p : b[0].rec.fills(2))
            if (p.fill == 59 && p.max_y() * s <= o_t + 1e-6) ++outside;
        EXPECT_EQ(outside, c.outside_top ? 1 : 0);
        std::vector<std::string> labels;
        for (const plot_records::Record &t : b[0].rec.all)
            if ((t.code == 9 || t.code == 10) && !t.text.empty() && std::isdigit(static_cast<unsigned char>(t.text[0])))
                labels.push_back(t.text);
        ASSERT_GE(labels.size(), c.below.size());
        EXPECT_EQ(std::vector<std::string>(labels.begin(), labels.begin() + c.below.size()), c.below);
        // the outer row: the depth, then the overhang below the section; no dimension of length 0
        EXPECT_EQ(std::count(labels.begin(), labels.end(), "0"), 0);
        char o_b_text[16];
        std::snprintf(o_b_text, sizeof o_b_text, "%.0f", o_b);
        EXPECT_EQ(labels.back(), o_b_text);
        EXPECT_NEAR(result, std::max(280.0, c.b_c) / s + 2.0, 1e-6);
    }
    // a bolted side has no face section detail
    test_support::Work_Record w;
    bracket(w.r->geometry);
    EXPECT_EQ(test_support::written([&](FILE *f) { ConnDraw_Face_Section_Detail(5, 34, &w.r->geometry, 0.0, 0, f); }), "");
}

// Each detail block keeps its points within its corners, and two drawings write the same bytes.
TEST(ConnDrawDetails, BlocksKeepTheirPointsAndRepeat) {
    for (bool welded : {false, true})
        for (double scale : {0.0, 20.0}) {
            SCOPED_TRACE(testing::Message() << welded << " " << scale);
            test_support::Work_Record w;
            Anschluss_Record &r = *w.r;
            if (welded) welded_bracket(r);
            else bracket(r.geometry);
            r.geometry.right.rib = 1, r.geometry.right.rib_position = 0;
            r.geometry.right.rib_plate.t = 10, r.geometry.right.rib_plate.l = 100, r.geometry.right.rib_plate.b = 80;
            r.geometry.right.rib_weld = 4;
            const std::string d = details_of(r, 0, scale, 2);
            EXPECT_EQ(d, details_of(r, 0, scale, 2));
            for (const Block &b : blocks(d)) {
                const double lo_x = std::min(b.x1, b.x2), hi_x = std::max(b.x1, b.x2), lo_y = std::min(b.y1, b.y2),
                             hi_y = std::max(b.y1, b.y2);
                for (const plot_records::Record &rec : b.rec.all) {
                    if (rec.code != 1 && rec.code != 18) continue;
                    const size_t from = rec.code == 18 ? 1 : 0;
                    for (size_t i = from; i + 1 < rec.values.size(); i += 2)
                        EXPECT_TRUE(rec.values[i] >= lo_x - 1e-6 && rec.values[i] <= hi_x + 1e-6 &&
                                    rec.values[i + 1] >= lo_y - 1e-6 && rec.values[i + 1] <= hi_y + 1e-6)
                            << rec.line;
                }
            }
        }
}

// The rendered page: the bracket's details stand side by side at one height, and the paragraph
// after them starts at the left margin again.
TEST(ConnDrawDetails, RenderedPageLaysTheDetailsSideBySide) {
    test_support::Work_Record w;
    Anschluss_Record &r = *w.r;
    bracket(r.geometry);
    const std::string raw = test_support::written([&](FILE *f) {
        ConnDraw_Draw_Connection(&r, 0, 0, 0.0, 1, f, 0, 0);
        OList_Printf(f, "Danach\n");
        OList_End_Paragraph(f);
    });
    const OliLayout layout = OliRender_Layout(OliRender_Read(raw));
    ASSERT_EQ(layout.blocks.size(), 3u);  // the drawing, A and B
    const OliBlockPlace &a = layout.blocks[1], &b = layout.blocks[2];
    EXPECT_EQ(a.page, b.page);
    EXPECT_NEAR(a.y, b.y, 1e-6);
    EXPECT_GT(b.x, a.x + a.w - 1e-6);
    for (const OliPage &p : layout.pages)
        for (const OliOp &op : p.ops)
            if (op.kind == OliOpKind::Text && op.text.find("Danach") != std::string::npos) {
                EXPECT_NEAR(op.x, OLI_MARGIN_LEFT, 1e-6);
                EXPECT_GT(op.y, a.y + a.h);
            }
}

// Option 6 on a welded side: no end plate drawing; B opens the row at the left margin without a
// heading of its own and the result is its width on paper plus 2.4 cm.
TEST(ConnDrawDetails, WeldedSideDrawsBAlone) {
    test_support::Work_Record w;
    Anschluss_Record &r = *w.r;
    welded_bracket(r);
    double result = 0;
    const std::string raw = test_support::written([&](FILE *f) {
        result = ConnDraw_Member_Details(16, 43, &r.geometry, 0, 0, 20.0, 0, f, CONNDRAW_DETAIL_A | CONNDRAW_DETAIL_B, 0);
    });
    EXPECT_EQ(count(raw, "#SHOWGRAFIC"), 1);
    EXPECT_EQ(raw.find("Details"), std::string::npos);
    EXPECT_LT(raw.find("#RESTOREYPOS\n1\n#SETMARGINS\n1 0 0\n"), raw.find("#SHOWGRAFIC"));
    EXPECT_NEAR(result, 280.0 / 20.0 + 2.4, 1e-9);
}

// A welded side whose record keeps an end plate from an earlier bolted design (20 mm overhang
// above, 290 x 300 mm): its section and column details draw no plate, so neither the overhang
// "20", the plate's length "290" nor its width "300" is dimensioned and no plate is filled.
TEST(ConnDrawDetails, WeldedSideDrawsNoEndPlateItKeeps) {
    test_support::Work_Record w;
    Anschluss_Record &r = *w.r;
    welded_bracket(r);
    Anschluss_Side &s = r.geometry.right;
    s.end_plate.t = 20, s.end_plate.b = 300, s.end_plate.l = 290;
    s.end_plate_overhang_top = 20;
    const std::string raw = test_support::written([&](FILE *f) {
        ConnDraw_Member_Details(16, 43, &r.geometry, 0, 0, 20.0, 0, f, CONNDRAW_DETAIL_B | CONNDRAW_DETAIL_D, 0);
    });
    const std::vector<Block> b = blocks(raw);
    ASSERT_EQ(b.size(), 2u);
    for (const Block &block : b) {
        const std::vector<std::string> labels = block.rec.texts();
        for (const char *plate : {"20", "290", "300"})
            EXPECT_EQ(std::count(labels.begin(), labels.end(), plate), 0) << plate;
        EXPECT_NE(std::find(labels.begin(), labels.end(), "270"), labels.end());
        EXPECT_TRUE(block.rec.fills(16).empty());
    }
}

// The vertical frame corner: its detail pass passes option 18, A under " ╬S(Schnitt B-B)" with the
// column's section and the node marker, D beside it, no B; with a haunch the half sections stand
// above and below the column and every point stays in its block.
TEST(ConnDrawDetails, VerticalFrameCorner) {
    for (bool haunch : {false, true}) {
        SCOPED_TRACE(haunch);
        test_support::Work_Record w;
        Anschluss_Record &r = *w.r;
        bracket(r.geometry);
        Anschluss_Geometry &g = r.geometry;
        g.bracket_fill = 0;
        g.kind = ANSCHLUSS_KIND_FRAME, g.sub_kind = 2;
        if (haunch) {
            Anschluss_Side &s = g.right;
            s.haunched = 1, s.haunch_both_flanges = 1, s.haunch_angle = 30, s.haunch_length = 200;
            s.haunch_flange_thickness = 10, s.haunch_flange_width = 150, s.haunch_web_thickness = 8;
        }
        const std::string raw = test_support::written([&](FILE *f) { ConnDraw_Detail_Pass(&r, 0, 0.0, 100.0, f, 0); });
        EXPECT_NE(raw.find("Details ╬S(Schnitt B-B)"_cp), std::string::npos) << raw.substr(0, 400);
        const std::vector<Block> b = blocks(raw);
        ASSERT_EQ(b.size(), 2u);
        // the node marker: a black filled circle 0.1 cm across on A's centre line (the bolts stand
        // beside it)
        const double x_c = (b[0].x2 - 1.6) / 2;
        int circles = 0;
        for (const plot_records::Polygon &p : b[0].rec.fills(0))
            circles += p.x.size() == 32 && p.width() < 0.11 && std::fabs(conndraw_centre(p.x) - x_c) < 1e-3;
        EXPECT_EQ(circles, 1);
        for (const Block &k : b)
            for (const plot_records::Record &rec : k.rec.all) {
                if (rec.code != 18) continue;
                for (size_t i = 1; i + 1 < rec.values.size(); i += 2)
                    EXPECT_TRUE(rec.values[i + 1] >= std::min(k.y1, k.y2) - 1e-6 && rec.values[i + 1] <= std::max(k.y1, k.y2) + 1e-6)
                        << rec.line;
            }
    }
}

// The inclined frame corner (sub-kind 3), welded with the intermediate plate: the detail pass
// passes option 22 at every detail level, so B and D follow the face section (no A of a welded
// side, no T): B under its own "Details" heading titled "Träger", D titled "Stütze". The record,
// whose working section the section view cuts along the column, is the same afterwards.
TEST(ConnDrawDetails, InclinedFrameCornerGetsOption22) {
    for (int level : {0, 2}) {
        SCOPED_TRACE(level);
        test_support::Work_Record w;
        Anschluss_Record &r = *w.r;
        welded_bracket(r);
        Anschluss_Geometry &g = r.geometry;
        g.kind = ANSCHLUSS_KIND_FRAME, g.sub_kind = 3;
        g.right.inclined = 1, g.right.beam_angle = 10;
        g.intermediate_plate.t = 20, g.intermediate_plate.b = 300, g.intermediate_plate.l = 400;
        const std::vector<unsigned char> before(reinterpret_cast<unsigned char *>(&g),
                                                reinterpret_cast<unsigned char *>(&g) + sizeof g);
        const std::string d = details_of(r, 0, 0.0, level);
        EXPECT_EQ(std::memcmp(before.data(), &g, sizeof g), 0);
        EXPECT_EQ(d, details_of(r, 0, 0.0, level));
        const std::vector<Block> b = blocks(d);
        ASSERT_EQ(b.size(), 3u) << d;
        const auto titled = [](const Block &k, const std::string &title) {
            for (const plot_records::Record &t : k.rec.all)
                if ((t.code == 9 || t.code == 10) && t.text == title) return true;
            return false;
        };
        EXPECT_TRUE(titled(b[1], "Träger"_cp));
        EXPECT_TRUE(titled(b[2], "Stütze"_cp));
        // B's heading stands between the face section's block and B's
        const size_t face = d.find("#SHOWGRAFIC"), second = d.find("#SHOWGRAFIC", face + 1);
        const size_t heading = d.find("Details\n", face);
        EXPECT_LT(heading, second);
    }
}

// The column section's top seam of a welded side: above the flange where the column's end leaves
// room for it, flush with the flange where only the throat fits, none where neither does.
TEST(ConnDrawDetails, ColumnTopSeamByTheColumnsEnd) {
    const double s = 10.0;
    const struct {
        double e1;
        int form;  // 0 none, 1 above, 2 flush
    } cases[] = {{0.0, 1}, {3.0, 0}, {6.0, 2}, {8.0, 1}};  // a_1 = 5: D = 7.07
    for (const auto &c : cases) {
        SCOPED_TRACE(c.e1);
        test_support::Work_Record w;
        Anschluss_Record &r = *w.r;
        welded_bracket(r);
        r.geometry.right.weld_top.a = 5;
        r.geometry.right.column_end_distance = c.e1;
        const std::string raw = test_support::written(
            [&](FILE *f) { ConnDraw_Member_Details(16, 43, &r.geometry, 0, 0, s, 0, f, CONNDRAW_DETAIL_D, 0); });
        const std::vector<Block> b = blocks(raw);
        ASSERT_EQ(b.size(), 1u);
        // the plate of the welded side does not project: the section's top edge is y = 0
        int form = 0;
        for (const plot_records::Polygon &p : b[0].rec.fills(2)) {
            if (p.fill != 59 || std::fabs(p.width() * s - 280) > 1e-3) continue;
            if (p.max_y() * s < 1e-3) {
                form = 1;
                EXPECT_NEAR(p.height() * s, 5 / std::cos(kPi / 4), 1e-3);
            } else if (p.min_y() * s > -1e-3 && std::fabs(p.height() * s - 5) < 1e-3) {
                form = 2;
            }
        }
        EXPECT_EQ(form, c.form);
    }
}

// Seams (slot 2, fill 59) and filled triangles of slot 2 (fillets) of a block, in model mm.
struct Rect {
    double x1, y1, x2, y2;
};
std::vector<Rect> seams_of(const Block &b, double s) {
    std::vector<Rect> out;
    for (const plot_records::Polygon &p : b.rec.fills(2))
        if (p.fill == 59 && p.x.size() == 4)
            out.push_back({plot_records::Polygon::lo(p.x) * s, p.min_y() * s, plot_records::Polygon::hi(p.x) * s,
                           p.max_y() * s});
    return out;
}
bool has_seam(const std::vector<Rect> &v, const Rect &r) {
    for (const Rect &q : v)
        if (std::fabs(q.x1 - r.x1) < 1e-3 && std::fabs(q.y1 - r.y1) < 1e-3 && std::fabs(q.x2 - r.x2) < 1e-3 &&
            std::fabs(q.y2 - r.y2) < 1e-3)
            return true;
    return false;
}

// The T-connection of sub-kind 2 with haunches of 200 mm at 30 degrees on both flanges (flange
// 150 x 10, web 8, welds 4), drawing D at 1:1 (10 mm per cm) on a welded side: the HE-B 300
// column between the upper haunch (above it, its flange's inner face 10 / sin 30 = 20 below the
// top) and the hanging lower one. The flange seams lie under the upper haunch's flange and on the
// lower one's, depth a / cos 15 degrees, from the seam's end (the haunch flange's 150) to the
// haunch web's root; the web seams run along both haunch webs and the column's web.
TEST(ConnDrawDetails, HaunchesOfTheTConnection) {
    const double s = 10.0, x_c = 150, y_t = 200, rad = kPi / 180;
    struct Case {
        const char *what;
        void (*change)(Anschluss_Side &);
        double a_1, rho_v;  // top-flange throat drawn (0 none) and the haunch web's root
        bool fillets, web;
    };
    const Case cases[] = {
        {"welded haunch", [](Anschluss_Side &) {}, 5, 4 * std::sqrt(2.0), true, true},
        {"rolled haunch", [](Anschluss_Side &sd) { sd.haunch_rolled = 1, sd.haunch_root_radius = 12; }, 5, 12, false,
         true},
        {"top throat as thick as the haunch flange", [](Anschluss_Side &sd) { sd.weld_top.a = 10; }, 0,
         4 * std::sqrt(2.0), true, true},
        {"no web weld", [](Anschluss_Side &sd) { sd.weld_web.a = 0; }, 5, 4 * std::sqrt(2.0), true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        test_support::Work_Record w;
        Anschluss_Record &r = *w.r;
        bracket(r.geometry);
        Anschluss_Geometry &g = r.geometry;
        g.bracket_fill = 0;
        g.kind = ANSCHLUSS_KIND_HEAD, g.sub_kind = 2;
        Anschluss_Side &sd = g.right;
        sd.connection_type = ANSCHLUSS_WELDED;
        sd.end_plate_overhang_top = sd.end_plate_overhang_bottom = 0;
        sd.end_plate.l = 700;
        sd.haunched = 1, sd.haunch_both_flanges = 1, sd.haunch_angle = 30, sd.haunch_length = 200;
        sd.haunch_flange_thickness = 10, sd.haunch_flange_width = 150, sd.haunch_web_thickness = 8;
        sd.haunch_weld = 4, sd.haunch_rolled = 0;
        sd.weld_top.a = sd.weld_bottom.a = 5, sd.weld_web.a = 3;
        c.change(sd);
        const std::vector<unsigned char> before(reinterpret_cast<unsigned char *>(&g),
                                                reinterpret_cast<unsigned char *>(&g) + sizeof g);
        const auto draw = [&] {
            return test_support::written(
                [&](FILE *f) { ConnDraw_Member_Details(16, 43, &g, 0, 0, s, 0, f, CONNDRAW_DETAIL_D, 0); });
        };
        const std::string raw = draw();
        EXPECT_EQ(raw, draw());
        EXPECT_EQ(std::memcmp(before.data(), &g, sizeof g), 0);
        const std::vector<Block> b = blocks(raw);
        ASSERT_EQ(b.size(), 1u);
        // the outline: upper haunch 0..200, the column 200..500, the lower haunch 500..700
        std::vector<std::pair<double, double>> spans;
        for (const plot_records::Polygon &p : b[0].rec.fills(5))
            if (p.x.size() > 4) spans.emplace_back(p.min_y() * s, p.max_y() * s);
        std::sort(spans.begin(), spans.end());
        ASSERT_EQ(spans.size(), 3u) << testing::PrintToString(spans);
        const std::vector<std::pair<double, double>> want = {{0, 200}, {200, 500}, {500, 700}};
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(spans[k].first, want[k].first, 1e-3);
            EXPECT_NEAR(spans[k].second, want[k].second, 1e-3);
        }
        const std::vector<Rect> seams = seams_of(b[0], s);
        const double D = 5 / std::cos(15 * rad), xL = x_c - 4 - c.rho_v, xR = x_c + 4 + c.rho_v;
        const double y_up = 20, y_low = 680;
        EXPECT_EQ(has_seam(seams, {75, y_up, xL, y_up + D}), c.a_1 > 0);
        EXPECT_EQ(has_seam(seams, {xR, y_up, 225, y_up + D}), c.a_1 > 0);
        EXPECT_TRUE(has_seam(seams, {75, y_low - D, xL, y_low}));
        EXPECT_TRUE(has_seam(seams, {xR, y_low - D, 225, y_low}));
        // none at the column's flanges
        for (const Rect &q : seams) {
            EXPECT_FALSE(q.y2 > y_t - 1e-3 && q.y1 < y_t + 19 + 1e-3 && q.x2 - q.x1 > 20) << q.y1;
            EXPECT_FALSE(q.y2 > y_t + 281 - 1e-3 && q.y1 < y_t + 300 + 1e-3 && q.x2 - q.x1 > 20) << q.y1;
        }
        // web seams 3 sqrt 2 wide: the upper haunch's web from its root to the column, the column's
        // web between its roots (27), the lower haunch's from the column to its root
        const double ww = 3 * std::sqrt(2.0);
        EXPECT_EQ(has_seam(seams, {x_c - 4 - ww, y_up + c.rho_v, x_c - 4, y_t}), c.web);
        EXPECT_EQ(has_seam(seams, {x_c + 4, y_t + 300, x_c + 4 + ww, y_low - c.rho_v}), c.web);
        EXPECT_EQ(has_seam(seams, {x_c + 5.5, y_t + 19 + 27, x_c + 5.5 + ww, y_t + 300 - 19 - 27}), c.web);
        // the welded haunch's web-to-flange fillets: leg sqrt 2 a_v at the web faces
        int fillets = 0;
        for (const plot_records::Polygon &p : b[0].rec.fills(2))
            if (p.x.size() == 3 && std::fabs(p.width() * s - 4 * std::sqrt(2.0)) < 1e-3)
                for (double y_f : {y_up, y_low})
                    for (double x : {x_c - 4, x_c + 4})
                        fillets += std::fabs(p.x[0] * s - x) < 1e-3 && std::fabs(p.y[0] * s - y_f) < 1e-3;
        if (c.fillets) {
            EXPECT_GE(fillets, 4);
        } else {
            EXPECT_EQ(fillets, 0);
        }
        // every point inside the block
        for (const plot_records::Record &rec : b[0].rec.all) {
            if (rec.code != 18) continue;
            for (size_t i = 1; i + 1 < rec.values.size(); i += 2)
                EXPECT_TRUE(rec.values[i + 1] >= std::min(b[0].y1, b[0].y2) - 1e-6 &&
                            rec.values[i + 1] <= std::max(b[0].y1, b[0].y2) + 1e-6)
                    << rec.line;
        }
    }
}

// The haunch of a vertical frame corner or a splice below the beam in the face section detail, at
// 1:1 (10 mm per cm): the welded HE 280 A beam (270 deep, flanges 280 x 13, web 8, welds 6, 6
// and 4) over a haunch 200 long (not inclined: 200 deep at the face), flange 200 x 12 at 10
// degrees, web 7, welded with 4. The band is 280 wide; the overhangs are 70 (b_c/4) for the
// corner, 28 (0.1 b_c) for the splice. The T hangs from the beam's lower edge y_b, flange down,
// to y_h = y_b + 200; the bottom-flange weld lies on its flange: outside 6 / cos 50 deg deep,
// inside 6 / cos 40 deg above its inner face, from the seam's end (l = 200) to the web's root
// (3.5 + 4 sqrt 2); the web weld runs along its web from y_b to the root; the welded haunch's
// fillets stand at its web-to-flange corners. A bracket's face section holds its haunch already.
TEST(ConnDrawDetails, FaceSectionWithTheHaunchBelow) {
    const double s = 10.0, rad = kPi / 180, x_c = 140, rho = 4 * std::sqrt(2.0);
    struct Case {
        const char *what;
        int kind, sub_kind;
        bool t;     // the haunch drawn as a T of its own
        double o;   // overhang of the band above and below
        std::string heading;
    };
    const Case cases[] = {
        {"vertical frame corner", ANSCHLUSS_KIND_FRAME, 2, true, 70, "Details ╬S(Schnitt B-B)"_cp},
        {"splice", ANSCHLUSS_KIND_SPLICE, 1, true, 28, "Details ╬S(Schnitt A - A)"_cp},
        {"bracket", ANSCHLUSS_KIND_BRACKET, 1, false, 70, "Details ╬S(Schnitt A - A)"_cp},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        test_support::Work_Record w;
        Anschluss_Record &r = *w.r;
        welded_bracket(r);
        Anschluss_Geometry &g = r.geometry;
        g.kind = c.kind, g.sub_kind = c.sub_kind;
        g.intermediate_plate.t = 0;
        Anschluss_Side &sd = g.right;
        sd.haunched = 1, sd.haunch_angle = 10, sd.haunch_length = 200;
        sd.haunch_flange_width = 200, sd.haunch_flange_thickness = 12, sd.haunch_web_thickness = 7;
        sd.haunch_weld = 4, sd.haunch_rolled = 0;
        double result = 0;
        const std::string raw = test_support::written(
            [&](FILE *f) { result = ConnDraw_Face_Section_Detail(5, 34, &g, s, 0, f); });
        EXPECT_NE(raw.find(c.heading), std::string::npos);
        const std::vector<Block> b = blocks(raw);
        ASSERT_EQ(b.size(), 1u);
        const double d = c.t ? 200 : 0, y_b = c.o + 270, y_h = y_b + d, H = y_h + c.o;
        const double W = 280;
        EXPECT_NEAR(b[0].y1, H / s + 1.6, 1e-6);
        EXPECT_NEAR(b[0].x2, W / s + (c.t ? 2.2 : 1.6), 1e-6);
        EXPECT_NEAR(result, W / s + (c.t ? 2.6 : 2.0), 1e-6);
        // the sections in pair 1: the beam, and the haunch's T from y_b to y_h
        std::vector<std::pair<double, double>> spans;
        for (const plot_records::Polygon &p : b[0].rec.fills(5))
            if (p.x.size() > 4) spans.emplace_back(p.min_y() * s, p.max_y() * s);
        std::sort(spans.begin(), spans.end());
        ASSERT_EQ(spans.size(), c.t ? 2u : 1u) << testing::PrintToString(spans);
        EXPECT_NEAR(spans[0].first, c.o, 1e-3);
        EXPECT_NEAR(spans[0].second, y_b, 1e-3);
        // the chains: below 40, 200, 40 against the band of 280 (the bracket: its flange of 280);
        // right the beam's 13, 244, 13 and 270, then the haunch's 200 and the overhang below it
        std::vector<std::string> labels;
        for (const plot_records::Record &t : b[0].rec.all)
            if ((t.code == 9 || t.code == 10) && !t.text.empty() && std::isdigit(static_cast<unsigned char>(t.text[0])))
                labels.push_back(t.text);
        const std::string o = std::to_string(static_cast<int>(c.o));
        const std::vector<std::string> want =
            c.t ? std::vector<std::string>{"40", "200", "40", "280", "13", "244", "13", "270", "200", o}
                : std::vector<std::string>{"280", "280", "13", "244", "13", "270", o};
        EXPECT_EQ(labels, want);
        if (!c.t) continue;
        EXPECT_NEAR(std::max(b[0].y1, b[0].y2) * s, H + 16, 1e-3);
        const std::vector<Rect> seams = seams_of(b[0], s);
        const double D = 6 / std::cos(50 * rad), Di = 6 / std::cos(40 * rad), y_i = y_h - 12;
        EXPECT_TRUE(has_seam(seams, {40, y_h, 240, y_h + D}));
        EXPECT_TRUE(has_seam(seams, {40, y_i - Di, x_c - 3.5 - rho, y_i}));
        EXPECT_TRUE(has_seam(seams, {x_c + 3.5 + rho, y_i - Di, 240, y_i}));
        const double ww = 4 * std::sqrt(2.0);
        EXPECT_TRUE(has_seam(seams, {x_c - 3.5 - ww, y_b, x_c - 3.5, y_i - rho}));
        EXPECT_TRUE(has_seam(seams, {x_c + 3.5, y_b, x_c + 3.5 + ww, y_i - rho}));
        // none at the beam's bottom flange: its weld is the haunch's
        for (const Rect &q : seams) EXPECT_FALSE(std::fabs(q.y1 - y_b) < 1e-3 && q.x2 - q.x1 > 20) << q.x1;
        int fillets = 0;
        for (const plot_records::Polygon &p : b[0].rec.fills(2))
            if (p.x.size() == 3 && std::fabs(p.width() * s - rho) < 1e-3)
                for (double x : {x_c - 3.5, x_c + 3.5}) fillets += std::fabs(p.x[0] * s - x) < 1e-3 && std::fabs(p.y[0] * s - y_i) < 1e-3;
        EXPECT_EQ(fillets, 2);
    }
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
