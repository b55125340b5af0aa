// What the list writers really write renders: the writers' golden lists and a list written here
// through the head, heading, paragraph, table-cell and drawing writers (every primitive family
// in a turned block with y running downwards) read without a stop mark, keep every record and
// text, and come out of the PDF in order. Also: texts of mirrored blocks stand upright, filled
// rings keep their hole, the symbol table of both fonts, and graphic blocks laid out whole.
#include "vexogrft_render.h"

#include "oli_render_test_util.h"
#include "stream_capture.h"

#include "olist_head.h"
#include "olist_heading.h"
#include "olist_para.h"
#include "path_files.h"
#include "plat_cp850.h"
#include "plat_glyphs.h"
#include "plat_script.h"
#include "plot_arcs.h"
#include "plot_arrows.h"
#include "plot_dimension.h"
#include "plot_groups.h"
#include "plot_lines.h"
#include "plot_marks.h"
#include "plot_stream.h"
#include "plot_text.h"
#include "rec_version.h"
#include "vexogrft_oli.h"
#include "vexowin_draw.h"
#include "num_constants.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

namespace {

using oli_render_test::run;
using oli_render_test::slurp;
std::string temp_dir() { return oli_render_test::temp_dir("oli_writers"); }

void expect_in_order(const std::string &text, const std::vector<std::string> &words, const std::string &what) {
    std::size_t at = 0;
    for (const std::string &w : words) {
        std::size_t f = text.find(w, at);
        EXPECT_NE(f, std::string::npos) << what << ": \"" << w << "\" missing or out of order";
        if (f != std::string::npos) at = f + w.size();
    }
}

bool have_poppler() { return std::filesystem::exists("/usr/bin/pdftotext"); }

// The PDF text of a list file (pdftotext in reading order).
std::string pdf_text_of(const std::string &list, const std::string &dir) {
    std::string pdf = dir + "/out.pdf";
    std::string err;
    EXPECT_EQ(OliRender_File(list, pdf, &err), 0) << err;
    return run("pdftotext -layout '" + pdf + "' -");
}

// Every drawing primitive family, as the report code calls them.
void draw_every_family() {
    // lines and areas
    const double xs[5] = {10, 20, 25, 15, 8}, ys[5] = {5, 5, 15, 20, 12};
    Plot_Polyline(-5, xs, ys);
    Plot_Write_Polygon(5, xs, ys);
    Plot_Rectangle_Outline(30, 5, 40, 15);
    Plot_Set_Fill(1);
    Plot_Rectangle_Filled(40, 15, 30, 5);
    Plot_Frame_With_Hole(30, 20, 50, 35, 35, 24, 45, 31);
    const int hc[1] = {3};
    const double hx[3] = {12, 16, 12}, hy[3] = {28, 28, 32};
    const double cx[1] = {20}, cy[1] = {30}, cr[1] = {2};
    const double px[4] = {8, 28, 28, 8}, py[4] = {25, 25, 38, 38};
    Plot_Polygon_With_Holes(4, px, py, 1, hc, hx, hy, 1, cx, cy, cr);
    Plot_Line_Offset(2, 36, 12, 36, 0, 1);
    const double tx[4] = {50, 56, 56, 50}, ty[4] = {2, 2, 6, 6};
    Plot_Write_Triangle(tx, ty);
    Plot_Write_Quad(tx, ty);
    Plot_Fill_Polygon(4, tx, ty);
    Plot_Rectangle_Centred_Outline(50, 10, 6, 4);
    Plot_Rectangle_Centred_Filled(50, 10, 3, 2);
    Plot_Bar(2, 2, 12, 8, 1, 1);
    Plot_Arrow_Line(55, 30, 45, 38, 2, 1);
    // arcs, circles, rings, slots
    Plot_Arc(10, 10, 8, 10, 20);
    Plot_Arc_Round(25, 10, 6, 0, 90);
    Plot_Filled_Sector(40, 10, 8, 30, 100);
    Plot_Filled_Circle(10, 30, 4);
    Plot_Filled_Circle_Round(14, 34, 2);
    Plot_Filled_Ring(32, 30, 8, 4);
    Plot_Slot_Outline(48, 28, 10, 4);
    Plot_Filled_Slot(48, 36, 3, 5);
    // groups, colours, dashes, attribute blocks
    Plot_Begin_Group();
    Plot_Set_Line_Colour(230, 0, 0);
    Plot_Set_Fill_Colour_Packed(0x00FF00);
    Plot_Set_Dash_Style(3);
    Plot_Set_Fill_Brightness(-30);
    Plot_Set_Line_Brightness(20);
    Plot_Write_Attr_Block(2, 7);
    Plot_Attr_Open();
    Plot_Attr_Fill_Part();
    Plot_Attr_Close();
    Plot_Line(0, 0, 10, 10);
    Plot_End_Group();
    // texts
    Plot_Text_Plain(5, 5, "Stirnplatte");
    Plot_Text_Centred(20, 5, "t = 20");
    Plot_Text_Centred_Rotated(40, 5, "h");
    Plot_Text_Left_Middle(5, 12, "links");
    Plot_Text_Right_Middle(55, 12, "rechts");
    Plot_Text_Printf(20, 15, 2, 1, "a = %.1f mm", 4.5);
    Plot_Set_Text_Angle(kPi / 4);
    Plot_Text_Angle(10, 22, "Naht");
    Plot_Text_Angle_Left(20, 22, "S235");
    Plot_Set_Text_Angle(0);
    Plot_Text_Box("A", 10, 32, 0.3, 0.25);
    Plot_Text_Box_Pen2(20, 36, 0.3, 0.25, "B1");
    Plot_Number_Box(30, 32, 0.3, 12);
    Plot_Number_Circle(52, 20, 0.3, 0.25, "P");
    Plot_Number_Circle_Int(45, 32, 0.3, 0.25, 7);
    // dimensions
    Plot_Dimension(5, 5, 55, 5, 0.1, 0);
    Plot_Dimension_Offset(5, 10, 5, 30, 4, 0.1, 2);
    const double dx[3] = {30, 42, 36}, dy[3] = {12, 15, 18};
    Plot_Dimension_Chain(3, dx, dy, 30, 8, 55, 8, 0.1);
    Plot_Dimension_Half_Mm(-2, 20, 30, 32.3, 30, 0.1, 1);
    Plot_Dimension_Checked(40, 38, 50, 38, 0.1, 1, 0);
    Plot_Dimension_Metres(40, 35, 55, 35, 0.1);
    // arrows and marks
    Plot_Point_Marker(5, 5, "x", "z\xCE\\Ed", 1.0, 0);
    Plot_Direction_Arrow(20, 5, 1.0, kPi / 2, "N");
    Plot_Arrow_Symbol(30, 10, kPi / 6, 6, 1, 0.6, 1);
    Plot_Arrow_Labelled(45, 10, -kPi / 2, 6, 1, 0.6, 2, 0.25, "V = %.0f kN", 120.0);
    Plot_Arrow_Between(5, 20, 15, 28, 1, 0.6, 2);
    Plot_Force_Arrow_Y(45, 25, 6, "%.1f", 12.5);
    Plot_Moment_Arc(30, 25, 4, 0, kPi, 1, 0.6, 2, 0.25, "M");
    Plot_Force_Arrow_X(45, 35, -6, "H");
    Plot_Axis_Arrow(5, 5, 5, 35, 0.3, "A", "A");
    Plot_Double_Arrow(15, 20, 50, 25, "l", "3500");
    Plot_Text_Bold(20, 30, "Detail 1");
    Plot_Leader_Label(40, 32, 45, 36, 0.25, "%s", "HEA 200");
    Plot_Leader_Label_Marked(20, 35, 25, 38, 0, 0.25, "IPE %d", 300);
}

struct WrittenList {
    std::string path;
    std::string graphic_records;  // the record lines of the drawing block as written
};

// A list as a report writes it: head, headings (paragraph and old graphic form), paragraphs
// with markup and symbols, a table through the cell writers, a drawing with every primitive.
WrittenList write_list(const std::string &dir) {
    WrittenList w;
    unsetenv("EXEC");
    Path_Set_Component_Base((dir + "/K7").c_str());
    OList_End_Paragraph(nullptr);
    FILE *list = OList_Open("7", "Stütze"_cp, 1, 6.0, 0);
    EXPECT_NE(list, nullptr);
    if (!list) return w;
    OList_Heading(list, 1, "Eingabedaten");
    OList_Printf(list, "Werkstoff %sS 355%s, f%sy,k%s = %.0f N/mm²\n"_cp, "\xCE" "b", "\xCEr", "\xCE\\", "\xCEr", 355.0);
    OList_Printf(list, "Schlankheit \xCEu\xC5\xCEr = 0.45 \xF3 1.00, Bohrung \x8C 22, \xCEHwichtig\xCEr\n");
    OList_Printf(list, "Spalte\xCEtWert\xCEtEinheit\n");
    OList_Printf(list, "%sAchtung%s: Fläche A%s2%s\n"_cp, Rec_Markup_Red(), Rec_Markup_Colour_End(), "\xCE/", "\xCEr");
    OList_End_Paragraph(list);
    OList_Heading(list, 2, "Schnittgrößen"_cp);
    // a table of the report code: head by hand, cells through the cell writers
    std::fprintf(list, "#SHOWTABLE\n 1 0 0\n Tabelle 1: Nachweise\n 1 1 -1 -1 3\n %f %f %f\n", 13.0, 21.0, 30.0);
    std::fprintf(list, " %-13s %7s %8s\n", "Nachweis", "Ausn.", "Kraft");
    std::fprintf(list, " %-13s %7s %8s\n", "", "[-]", "[kN]");
    const struct { const char *name; double util, force; } rows[] = {
        {"Biegung", 0.85, 120.5}, {"Schub", 1.12, 80.25}, {"Stegbeulen", 0.40, 12.0}};
    for (const auto &r : rows) {
        std::fprintf(list, " %-13s", r.name);
        OList_Write_Utilisation_Cell(list, 1.12, r.util);
        OList_Write_Cell_8_1f(list, r.force);
        std::fprintf(list, "\n");
    }
    std::fprintf(list, "#END_OF_TEXT\n");
    OList_Printf(list, "Nachweis Schub: %s\n", Rec_Verdict_Not_Ok());
    OList_End_Paragraph(list);
    // the old graphic form of a heading
    int layout = Plot_Get_Layout_Number();
    Plot_Set_Layout_Number(300);
    OList_Heading(list, 2, "Ansicht");
    Plot_Set_Layout_Number(layout);
    // the drawing: 60 x 40 units at 0.25 cm, y from 40 down to 0, turned by 30 degrees
    Graphic_Caption_Set caps{};
    std::snprintf(caps.text[0], 80, "Bild 1: Stirnplatte");
    std::snprintf(caps.text[3], 80, "Maße in mm"_cp);
    std::fflush(list);
    long before = std::ftell(list);
    Plot_Begin_Graphic(list, 0, 40, 60, 0, 0.25, 0.25, kPi / 6, &caps);
    std::fflush(list);
    long records_from = std::ftell(list);
    draw_every_family();
    Plot_State.stream = nullptr;
    std::fflush(list);
    long records_to = std::ftell(list);
    std::fprintf(list, " -1\n");
    (void)before;
    OList_Heading(list, 1, "Ergebnis");
    OList_Printf(list, "Gesamtergebnis: %s\n", Rec_Verdict_Ok());
    OList_Close(list);
    w.path = dir + "/K7_00.OLI";
    std::string bytes = slurp(w.path);
    if (records_from > 0 && records_to >= records_from && static_cast<std::size_t>(records_to) <= bytes.size())
        w.graphic_records = bytes.substr(static_cast<std::size_t>(records_from),
                                         static_cast<std::size_t>(records_to - records_from));
    return w;
}

std::vector<std::string> lines_of(const std::string &s) {
    std::vector<std::string> out;
    std::size_t p = 0;
    while (p < s.size()) {
        std::size_t e = s.find('\n', p);
        if (e == std::string::npos) e = s.size();
        out.push_back(s.substr(p, e - p));
        p = e + 1;
    }
    return out;
}

const OliGraphic *find_graphic(const OliDocument &doc, const std::string &caption) {
    for (const OliItem &it : doc.items)
        if (it.kind == OliItemKind::Graphic && !it.graphic.above.empty() &&
            OliRender_Line_Text(it.graphic.above.front()).find(caption) != std::string::npos)
            return &it.graphic;
    return nullptr;
}

}  // namespace

TEST(OliWriters, GoldenListsOfTheWritersRender) {
    const struct {
        const char *file;
        std::vector<std::string> words;
    } cases[] = {
        {"olist_golden_plain.OLI", {"POS. 12: Konsole", "1. Eingabedaten", "Stahlgüte S 355", "N/mm²", "Kragarm"}},
        {"olist_golden_version.OLI",
         {"POS. 12: Konsole", "QV-EC3KO", "Konsole", "Version 2.07", "1. Eingabedaten", "Stahlgüte S 355", "Kragarm"}},
    };
    std::string dir = temp_dir();
    for (const auto &c : cases) {
        std::string path = std::string(TEST_FIXTURES) + "/" + c.file;
        OliDocument doc;
        ASSERT_TRUE(OliRender_Read_File(path, doc)) << c.file;
        EXPECT_FALSE(doc.broken) << c.file << ": stopped at line " << doc.stop_line << " (" << doc.stop_reason << ")";
        expect_in_order(OliRender_Text(doc), c.words, std::string(c.file) + " text");
        if (have_poppler()) {
            // the drawing's label stands turned: pdftotext gives it letter by letter, so the
            // words are looked for with the white space left out
            auto squeezed = [](std::string t) {
                t.erase(std::remove_if(t.begin(), t.end(), [](char ch) { return ch == ' ' || ch == '\n' || ch == '\t'; }), t.end());
                return t;
            };
            std::vector<std::string> words;
            for (const std::string &w : c.words) words.push_back(squeezed(w));
            expect_in_order(squeezed(pdf_text_of(path, dir)), words, std::string(c.file) + " pdf");
        }
    }
}

TEST(OliWriters, ListWrittenThroughTheWritersReadsWhole) {
    std::string dir = temp_dir();
    WrittenList w = write_list(dir);
    ASSERT_FALSE(w.graphic_records.empty());
    OliDocument doc;
    ASSERT_TRUE(OliRender_Read_File(w.path, doc));
    ASSERT_FALSE(doc.broken) << "stopped at line " << doc.stop_line << " (" << doc.stop_reason << ")";

    // every record line of the drawing is one record, with its code and its text
    const OliGraphic *g = find_graphic(doc, "Bild 1");
    ASSERT_NE(g, nullptr);
    std::vector<std::string> written = lines_of(w.graphic_records);
    ASSERT_EQ(g->records.size(), written.size());
    for (std::size_t i = 0; i < written.size(); ++i) {
        EXPECT_EQ(g->records[i].code, std::atoi(written[i].c_str())) << "record " << i << ": " << written[i];
        std::size_t a = written[i].find('\xAE'), b = written[i].find('\xAF');
        if (a != std::string::npos && b != std::string::npos) {
            EXPECT_EQ(g->records[i].text, OliRender_Glyphs_To_Utf8(written[i].substr(a + 1, b - a - 1)))
                << "record " << i;
        }
    }
    ASSERT_EQ(g->below.size(), 1u);
    EXPECT_EQ(OliRender_Line_Text(g->below[0]), "Maße in mm");

    // contents: the headings as a tree (the old graphic heading too)
    OliLayout layout = OliRender_Layout(doc);
    std::vector<std::string> outline;
    for (const OliOutline &o : layout.outline) outline.push_back(std::to_string(o.level) + " " + o.title);
    const std::vector<std::string> want_outline = {"1 1. Eingabedaten", "2 1.1. Schnittgrößen", "2 1.2. Ansicht",
                                                   "1 2. Ergebnis"};
    EXPECT_EQ(outline, want_outline);

    const std::vector<std::string> words = {
        "POS. 7: Stütze", "1. Eingabedaten", "Werkstoff S 355", "= 355 N/mm²", "λ = 0.45 ≤ 1.00", "⌀ 22", "wichtig",
        "Spalte", "Wert", "Einheit", "Achtung: Fläche A", "1.1. Schnittgrößen", "Tabelle 1: Nachweise", "Nachweis",
        "Ausn.", "[kN]", "Biegung", "0.850", "120.5", "Schub", "1.120", "80.2", "Stegbeulen", "0.400", "12.0",
        "Nachweis Schub: nicht ok !!", "1.2.", "Ansicht", "Bild 1: Stirnplatte", "Maße in mm", "2. Ergebnis",
        "Gesamtergebnis: ok"};
    expect_in_order(OliRender_Text(doc), words, "text dump");
    if (have_poppler()) {
        std::string text = pdf_text_of(w.path, dir);
        expect_in_order(text, words, "pdf");
        for (const char *drawn : {"Stirnplatte", "t = 20", "links", "rechts", "a = 4.5 mm", "Detail 1"})
            EXPECT_NE(text.find(drawn), std::string::npos) << drawn;
    }
}

namespace {

// One drawing block written by the real writers into memory and read back.
struct Drawing {
    char *buf = nullptr;
    size_t size = 0;
    FILE *list = nullptr;
    Drawing(double x1, double y1, double x2, double y2, double angle) {
        list = open_memstream(&buf, &size);
        Plot_Begin_Graphic(list, x1, y1, x2, y2, 0.25, 0.25, angle, nullptr);
    }
    OliDocument read() {
        Plot_State.stream = nullptr;
        std::fprintf(list, " -1\n");
        std::fclose(list);
        list = nullptr;
        return OliRender_Read(std::string_view(buf, size));
    }
    ~Drawing() {
        if (list) std::fclose(list);
        std::free(buf);
        Plot_State.stream = nullptr;
        Plot_State.rotation = 0;
        Plot_State.text_angle = 0;
    }
};

using oli_render_test::Picture;

const OliOp *text_op(const OliLayout &l, const std::string &text) {
    for (const OliPage &p : l.pages)
        for (const OliOp &op : p.ops)
            if (op.kind == OliOpKind::Text && op.text == text) return &op;
    return nullptr;
}

}  // namespace

// In a block whose y runs downwards the writers give dimension labels (theta + pi) x orientation
// as text angle: 180 degrees for a horizontal dimension. The labels must read upright on paper,
// along their dimension line, with the anchor kept on the same place of the text.
TEST(OliWriters, TextsOfMirroredBlocksReadUpright) {
    const struct {
        const char *name;
        double y1, y2, turn;  // block from y1 to y2 (y2 < y1: y runs downwards), turned by turn
        double x1, ya, x2, yb;
        double angle;  // expected paper angle of the label (degrees counter-clockwise)
    } cases[] = {
        {"horizontal, y down", 40, 0, 0, 5, 5, 55, 5, 0},
        {"vertical, y down", 40, 0, 0, 5, 5, 5, 55, 90},
        // turned by 30 degrees: the line runs up to the right on paper at 30 degrees
        {"turned, y down", 40, 0, kPi / 6, 5, 5, 55, 5, 30},
        {"horizontal, y up", 0, 40, 0, 5, 5, 55, 5, 0},
    };
    for (const auto &c : cases) {
        Drawing d(0, c.y1, 60, c.y2, c.turn);
        Plot_Dimension(c.x1, c.ya, c.x2, c.yb, 0.1, 0);
        OliLayout l = OliRender_Layout(d.read());
        const OliOp *op = text_op(l, "50");
        ASSERT_NE(op, nullptr) << c.name;
        EXPECT_NEAR(op->angle, c.angle, 0.01) << c.name;
        EXPECT_EQ(op->halign, 1) << c.name;  // centred label stays centred
        EXPECT_EQ(op->valign, 2) << c.name;
    }
    // a left-anchored text turned by half a turn in a y-down block: upright, anchored at its right end
    Drawing d(0, 40, 60, 0, 0);
    Plot_Set_Text_Angle(kPi);
    Plot_Text_Angle_Left(20, 20, "S235");
    OliLayout l = OliRender_Layout(d.read());
    const OliOp *op = text_op(l, "S235");
    ASSERT_NE(op, nullptr);
    EXPECT_NEAR(op->angle, 0, 0.01);
    EXPECT_EQ(op->halign, 2);
    EXPECT_EQ(op->valign, 3);
}

// A filled ring is one record with the outer and the inner circle: its hole stays blank.
TEST(OliWriters, FilledRingKeepsItsHole) {
    Drawing d(0, 40, 40, 0, 0);
    Plot_Set_Fill(1);
    Plot_Filled_Ring(20, 20, 16, 8);  // 2 cm and 1 cm radius on paper
    OliLayout l = OliRender_Layout(d.read());
    ASSERT_FALSE(l.pages.empty());
    const OliOp *ring = nullptr;
    for (const OliOp &op : l.pages[0].ops)
        if (op.kind == OliOpKind::Polygon) ring = &op;
    ASSERT_NE(ring, nullptr);
    double cx = 0, cy = 0;
    std::size_t n = ring->pts.size() / 4;  // the outer circle's points
    for (std::size_t i = 0; i < n; ++i) {
        cx += ring->pts[2 * i];
        cy += ring->pts[2 * i + 1];
    }
    cx /= static_cast<double>(n);
    cy /= static_cast<double>(n);

    Picture pic(l.pages[0]);
    auto pixel = [&](double x, double y) { return pic.pixel(x, y); };
    EXPECT_EQ(pixel(cx, cy), 0xFFFFFFu) << "hole filled";
    EXPECT_EQ(pixel(cx + 0.5, cy), 0xFFFFFFu) << "hole filled";
    EXPECT_NE(pixel(cx + 1.5, cy), 0xFFFFFFu) << "ring not filled";
    EXPECT_NE(pixel(cx, cy - 1.5), 0xFFFFFFu) << "ring not filled";
    EXPECT_EQ(pixel(cx + 2.5, cy), 0xFFFFFFu) << "outside filled";
}

// Fill patterns as the drawing writers use them: 0 blank (boxes behind texts, holes), 1 marks,
// 55 and 64 arrow heads: solid; the other numbers are hatches.
TEST(OliWriters, FillPatternsOfTheWriters) {
    const struct {
        int pattern;
        bool solid, blank;
    } cases[] = {{0, false, true}, {1, true, false}, {55, true, false}, {64, true, false}, {12, false, false}};
    for (const auto &c : cases) {
        Drawing d(0, 0, 40, 40, 0);
        Plot_Set_Fill(c.pattern);
        Plot_Rectangle_Filled(0, 0, 40, 40);  // 10 x 10 cm
        OliLayout l = OliRender_Layout(d.read());
        ASSERT_FALSE(l.pages.empty());
        double x0 = 1e9, y0 = 1e9;
        for (const OliOp &op : l.pages[0].ops)
            if (op.kind == OliOpKind::Polygon)
                for (std::size_t i = 0; i + 1 < op.pts.size(); i += 2) {
                    x0 = std::min(x0, op.pts[i]);
                    y0 = std::min(y0, op.pts[i + 1]);
                }
        ASSERT_LT(x0, 1e8) << c.pattern;
        Picture pic(l.pages[0]);
        int inked = 0, all = 0;
        for (double x = 1; x < 9; x += 0.13)
            for (double y = 1; y < 9; y += 0.17, ++all) inked += pic.pixel(x0 + x, y0 + y) != 0xFFFFFFu;
        if (c.solid) {
            EXPECT_EQ(inked, all) << c.pattern;
        }
        if (c.blank) {
            EXPECT_EQ(inked, 0) << c.pattern;
        }
        if (!c.solid && !c.blank) {
            EXPECT_GT(inked, 0) << c.pattern;
            EXPECT_LT(inked, all / 2) << c.pattern;
        }
    }
}

// The symbol table of the two fonts, entry by entry; umlauts and plain letters stay letters.
TEST(OliWriters, SymbolTableOfListAndScreenFont) {
    const struct {
        unsigned char byte;
        char32_t list, screen;
    } cases[] = {
        {0x86, U'∥', U'∥'}, {0x87, U'⊥', U'⊥'}, {0x88, U'→', U'→'}, {0x89, U'‰', U'‰'}, {0x8C, U'⌀', U'⌀'},
        {0xA3, U'Δ', U'Δ'}, {0xA5, U'ε', U'ε'}, {0xB0, U'θ', U'θ'}, {0xB2, U'Σ', U'Σ'}, {0xB8, U'ψ', U'ψ'},
        {0xBA, U'α', U'α'}, {0xBB, U'β', U'β'}, {0xBC, U'χ', U'χ'}, {0xBE, U'ε', U'ε'}, {0xC0, U'γ', U'γ'},
        {0xC1, U'η', U'η'}, {0xC5, U'λ', U'λ'}, {0xC6, U'μ', U'μ'}, {0xC7, U'ν', U'ν'}, {0xCB, U'ρ', U'ρ'},
        {0xCC, U'σ', U'σ'}, {0xD0, U'ω', U'ω'}, {0xD2, U'ψ', U'ψ'}, {0xD3, U'ζ', U'ζ'}, {0xD6, U'τ', U'τ'},
        {0xDA, U'Φ', U'∠'}, {0xE0, U'α', U'α'}, {0xEC, U'∞', U'∞'}, {0xF2, U'≥', U'≥'}, {0xF3, U'≤', U'≤'},
        {0xF7, U'≈', U'≈'}, {0xF8, U'°', U'°'}, {0xFA, U'³', U'³'}, {0xFD, U'²', U'²'},
        // list-font symbols of the plate-buckling derivations; 0xBD keeps its code page letter
        {0xA2, U'χ', U'ó'}, {0xC9, U'π', U'╔'}, {0xD1, U'ξ', U'Ð'}, {0xBD, U'¢', U'¢'},
        // letters
        {0x81, U'ü', U'ü'}, {0x84, U'ä', U'ä'}, {0x94, U'ö', U'ö'}, {0x8E, U'Ä', U'Ä'}, {0xE1, U'ß', U'ß'},
        {'A', U'A', U'A'}, {'=', U'=', U'='},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(plat::glyph_code_point(c.byte, plat::Glyph_Font::List), c.list) << std::hex << int(c.byte);
        EXPECT_EQ(plat::glyph_code_point(c.byte, plat::Glyph_Font::Screen), c.screen) << std::hex << int(c.byte);
    }
    // the renderer uses the list font's entries
    EXPECT_EQ(OliRender_Glyphs_To_Utf8("\xDA\xF3\xE1"), "Φ≤ß");
    EXPECT_EQ(plat::glyphs_to_utf8("\xDA\xF3\xE1", plat::Glyph_Font::Screen), "∠≤ß");
}

// Screen texts show the symbols too: the byte 0xBA is alpha (a small letter), not the double
// box-drawing bar of code page 850 that fills the whole line height.
TEST(OliWriters, ScreenTextDrawsSymbols) {
    plat::script_reset(200, 100);
    auto ink_rows = [](const char *text, int &top, int &bottom) {
        pxFgc(Plat_Rgb(255, 255, 255));
        pxRect(0, 0, 199, 99);
        pxFgc(Plat_Rgb(0, 0, 0));
        pxText(20, 60, text, -1);
        top = 100;
        bottom = -1;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 200; ++x)
                if (plat::pixel_rgb(x, y) != 0xFFFFFFu) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
    };
    int o_top, o_bottom, a_top, a_bottom;
    ink_rows("o", o_top, o_bottom);
    ink_rows("\xBA", a_top, a_bottom);
    ASSERT_LE(o_top, o_bottom);
    ASSERT_LE(a_top, a_bottom);
    EXPECT_GE(a_top, o_top - 1);
    EXPECT_LE(a_bottom, o_bottom + 1);
}

// The layout commands of the print library as its writers put them into the list: bookmark kinds
// (16 opens a level, 17 closes it, 15 ends a graphic heading, 0/14/19/20 are entries) and the
// left margin in characters of the table font.
TEST(OliWriters, LayoutCommandsOfThePrintLibrary) {
    char *buf = nullptr;
    size_t size = 0;
    FILE *f = open_memstream(&buf, &size);
    auto para = [&](const char *text) {
        std::fprintf(f, "\n#SHOWPARA\n0x0\n4\n-1\n %s\n#END_OF_TEXT\n0x0\n-1\n", text);
    };
    OLI_setBookmark(f, 16, "1. Eingabe");
    para("Eingabe");
    OLI_setBookmark(f, 14, "Bild 3");
    OLI_setBookmark(f, 15, "");
    para("Bild");
    OLI_setBookmark(f, 19, "Anhang");
    para("Anhang");
    OLI_setBookmark(f, 17, "");
    OLI_setBookmark(f, 20, "Literatur");
    OLI_setMarginsChar(f, 1, 1.5f, 10, 0, 10);
    para("Eingerueckt");
    OLI_setMarginsCM(f, 1, 0.0f, 0.0f);
    para("Links");
    std::fclose(f);
    OliDocument doc = OliRender_Read(std::string_view(buf, size));
    std::free(buf);
    ASSERT_FALSE(doc.broken) << doc.stop_reason;
    OliLayout l = OliRender_Layout(doc);
    std::vector<std::string> outline;
    for (const OliOutline &o : l.outline) outline.push_back(std::to_string(o.level) + " " + o.title);
    const std::vector<std::string> want = {"1 1. Eingabe", "2 Bild 3", "2 Anhang", "1 Literatur"};
    EXPECT_EQ(outline, want);

    auto x_of = [&](const std::string &word) {
        for (const OliPage &p : l.pages)
            for (const OliOp &op : p.ops)
                if (op.kind == OliOpKind::Text && op.text.rfind(word.substr(0, 1), 0) == 0 &&
                    word.find(op.text) == 0)
                    return op.x;
        return -1.0;
    };
    // 10 characters of the table font from the left edge
    EXPECT_NEAR(x_of("Eingerueckt"), OLI_MARGIN_LEFT + 10 * OLI_LINE_WIDTH / OliRender_Chars_Per_Line(7), 0.01);
    EXPECT_NEAR(x_of("Links"), OLI_MARGIN_LEFT, 0.01);
}

// Graphic blocks as the drawing writers write them are laid out whole: a block that no longer
// fits below 55 lines of running text moves whole to the next page, its records map 1:1 in cm
// from the block's upper left corner (y up), a block taller than a page is scaled onto one page,
// and in a y-down block y grows downwards from the top.
TEST(OliWriters, GraphicBlocksOfTheWritersAreNeverCut) {
    auto drawing = [](double x1, double y1, double x2, double y2, void (*draw)(double), double h) {
        return test_support::written([&](FILE *f) {
            Plot_Begin_Graphic(f, x1, y1, x2, y2, 1, 1, 0, nullptr);
            draw(h);
            std::fprintf(f, " -1\n");
            Plot_State.stream = nullptr;
        });
    };
    auto line_and_label = [](double h) {
        Plot_Line(0, 0, 10, h);
        Plot_Text_Centred(5, 1, "Mitte");
    };
    OList_End_Paragraph(nullptr);
    std::string text = test_support::written([](FILE *f) {
        for (int i = 0; i < 55; ++i) OList_Printf(f, "Zeile %d\n", i);
        OList_End_Paragraph(f);
    });
    auto lay = [](const std::string &s) {
        OliDocument d = OliRender_Read(s);
        EXPECT_FALSE(d.broken) << d.stop_reason;
        return std::pair<OliDocument, OliLayout>(d, OliRender_Layout(d));
    };

    auto [doc, l] = lay(text + drawing(0, 0, 10, 6, line_and_label, 6));
    int block = -1;
    for (std::size_t i = 0; i < doc.items.size(); ++i)
        if (doc.items[i].kind == OliItemKind::Graphic) block = static_cast<int>(i);
    ASSERT_GE(block, 0);
    std::set<int> pages;
    int lines_seen = 0;
    for (std::size_t p = 0; p < l.pages.size(); ++p)
        for (const OliOp &op : l.pages[p].ops)
            if (op.item == block) {
                pages.insert(static_cast<int>(p));
                if (op.kind != OliOpKind::Line) continue;
                ++lines_seen;
                EXPECT_NEAR(op.x, OLI_MARGIN_LEFT, 1e-9);
                EXPECT_NEAR(op.x2, OLI_MARGIN_LEFT + 10, 1e-9);
                EXPECT_NEAR(op.y - op.y2, 6.0, 1e-9);
                EXPECT_NEAR(op.y2, OLI_MARGIN_TOP, 1e-9);
            }
    EXPECT_EQ(pages, (std::set<int>{1}));
    EXPECT_EQ(lines_seen, 1);

    auto [big_doc, big] = lay(drawing(0, 0, 10, 40, line_and_label, 40));
    ASSERT_EQ(big.pages.size(), 1u);
    for (const OliOp &op : big.pages[0].ops)
        if (op.kind == OliOpKind::Line) { EXPECT_LE(std::max(op.y, op.y2), OLI_BODY_BOTTOM + 1e-9); }

    auto [down_doc, down] = lay(drawing(0, 2, 4, 0, [](double) { Plot_Line(1, 0, 1, 2); }, 0));
    const OliOp *line = nullptr;
    for (const OliOp &op : down.pages[0].ops)
        if (op.kind == OliOpKind::Line) line = &op;
    ASSERT_NE(line, nullptr);
    EXPECT_NEAR(line->y, OLI_MARGIN_TOP, 1e-9);
    EXPECT_NEAR(line->y2, OLI_MARGIN_TOP + 2, 1e-9);
}

}  // namespace BRACKET_TEST_FILE_ID
