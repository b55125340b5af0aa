// The list renderer's own PDF writer, read back: numbers written exactly, the text comes back
// through pdftotext (list lines, symbols from the second face, turned labels, characters no
// face has), the fonts are embedded subsets that hold only the glyphs drawn, the outline keeps
// its entries, nesting and open state, pictures keep their pixels, and the file is the same
// for the same pages.
#include "vexogrft_pdf.h"
#include "vexogrft_render.h"

#include "oli_pdf_read.h"
#include "oli_render_test_util.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

namespace {

using oli_render_test::run;
using oli_render_test::temp_dir;

bool have_poppler() {
    return std::filesystem::exists("/usr/bin/pdftotext") && std::filesystem::exists("/usr/bin/pdffonts") &&
           std::filesystem::exists("/usr/bin/pdfinfo");
}

TEST(OliPdfFile, NumbersAreWrittenExactly) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double v;
        const char *text;
    } cases[] = {
        {0, "0"},
        {1, "1"},
        {-1, "-1"},
        {100, "100"},
        {12.5, "12.5"},
        {-0.25, "-0.25"},
        {0.05, "0.05"},
        {1.23456, "1.235"},         // rounded to three decimals
        {-1.23449, "-1.234"},
        {9.9996, "10"},             // rounding carries into the whole number
        {0.0005, "0.001"},          // a half of the last decimal goes away from zero
        {-0.0005, "-0.001"},
        {1234.5675, "1234.568"},
        {1.0203, "1.02"},           // a zero inside the decimals stays
        {1020304.05, "1020304.05"},
        {-9.9996, "-10"},
        {0.0006, "0.001"},
        {-0.0006, "-0.001"},
        {0.0004, "0"},              // too small: no "-0", no "0.000"
        {-0.0004, "0"},
        {1e-9, "0"},
        {595.275591, "595.276"},    // the A4 page
        {841.889764, "841.89"},
        {1000.001, "1000.001"},
        {123456789.5, "123456789.5"},
        {2e9, "2000000000"},
        {1e15, "1000000000000"},    // clamped: no page holds it
        {-1e15, "-1000000000000"},
        {inf, "1000000000000"},
        {std::nan(""), "0"},
    };
    for (const auto &c : cases) {
        std::string out = "x ";
        OliPdf_Number(out, c.v);
        EXPECT_EQ(out, std::string("x ") + c.text) << c.v;
    }
}

TEST(OliPdfFile, TextPositionsAreWrittenToTheMillionth) {
    const struct {
        double v;
        const char *text;
    } cases[] = {
        {0, "0"},
        {56.692913385826778, "56.692913"},   // 2 cm
        {841.88976377952758, "841.889764"},  // the A4 page's height
        {-8.5039370078740157, "-8.503937"},
        {36.8515625, "36.851562"},           // a tie goes to the even neighbour
        {36.8528125, "36.852812"},           // stored a little below the half: down
        {240.3125, "240.3125"},
        {123.4565625, "123.456562"},         // a tie to the even neighbour again
        {4503599627.3705, "4503599627.3705"},  // beyond 2^52 millionths
        {1020304.000506, "1020304.000506"},
        {0.05, "0.05"},                      // below 0.1: six digits after the zeros
        {0.0123456789, "0.0123457"},
        {-0.000123456789, "-0.000123457"},
        {1e-15, "0.000000000000001"},
        {1e-9 / 3, "0.000000000333333"},
        {0.0000004, "0.0000004"},
        {1e15, "1000000000000"},             // clamped
        {std::nan(""), "0"},
    };
    for (const auto &c : cases) {
        std::string out;
        OliPdf_Position(out, c.v);
        EXPECT_EQ(out, c.text) << c.v;
    }
}

// A page of list lines: plain, bold, with umlauts, a symbol the mono face lacks (drawn from
// DejaVu Sans), a character no face has; a turned label of a drawing.
OliLayout sample_layout() {
    OliLayout l;
    l.title = "POS. 7: Träger";
    OliPage page;
    auto mono = [&](double y, const std::string &text, bool bold = false) {
        OliOp op;
        op.kind = OliOpKind::Text;
        op.x = 2, op.y = y, op.size = 0.3, op.advance = 0.3 * 1233.0 / 2048.0, op.bold = bold;
        op.text = text;
        page.ops.push_back(op);
    };
    mono(3, "Stahlgüte S 355  fy = 355 N/mm²");
    mono(3.5, "Nachweis erfüllt", true);
    mono(4, "Winkel \u2300 12 \u4E2D\u6587 Ende");  // the diameter sign from Sans, CJK signs from no face
    OliOp label;
    label.kind = OliOpKind::Text;
    label.mono = false;
    label.x = 10, label.y = 10, label.size = 0.35, label.angle = 90;
    label.text = "Steg";
    page.ops.push_back(label);
    OliOp frame;
    frame.kind = OliOpKind::Rect;
    frame.x = 2, frame.y = 6, frame.x2 = 8, frame.y2 = 8, frame.fill = 12, frame.framed = true;
    page.ops.push_back(frame);
    l.pages.push_back(page);
    l.pages.push_back(OliPage{});
    l.pages[1].ops.push_back(page.ops[1]);
    return l;
}

std::string write(const OliLayout &l, const std::string &dir, const char *name) {
    const std::string path = dir + "/" + name;
    std::string err;
    EXPECT_TRUE(OliRender_Write_Pdf(l, path, &err)) << err;
    return path;
}

TEST(OliPdfFile, TextComesBackAndFontsAreEmbeddedSubsets) {
    if (!have_poppler()) GTEST_SKIP() << "poppler-utils not installed";
    const std::string dir = temp_dir("oli_pdf_file");
    const std::string pdf = write(sample_layout(), dir, "a.pdf");
    const std::string text = run("pdftotext -f 1 -l 1 '" + pdf + "' - 2>&1");
    // (a double blank parts a line into two blocks)
    for (const char *want : {"Stahlgüte S 355", "fy = 355 N/mm²", "Nachweis erfüllt", "Winkel \u2300 12 \u4E2D\u6587 Ende", "Steg"})
        EXPECT_NE(text.find(want), std::string::npos) << want << " in\n" << text;

    const std::string fonts = run("pdffonts '" + pdf + "' 2>&1");
    int rows = 0;
    std::istringstream in(fonts);
    std::string line;
    while (std::getline(in, line)) {
        if (line.find("DejaVu") == std::string::npos) continue;
        ++rows;
        EXPECT_NE(line.find("CID TrueType"), std::string::npos) << line;
        EXPECT_NE(line.find("Identity-H"), std::string::npos) << line;
        EXPECT_NE(line.find("yes yes yes"), std::string::npos) << "embedded, subset, ToUnicode: " << line;
        EXPECT_EQ(line.find('+'), 6u) << "a subset's name: " << line;
    }
    EXPECT_EQ(rows, 3) << "mono, mono bold, Sans (the symbol and the label)\n" << fonts;
    EXPECT_EQ(fonts.find("Error"), std::string::npos) << fonts;

    const std::string info = run("pdfinfo '" + pdf + "' 2>&1");
    EXPECT_NE(info.find("Pages:           2"), std::string::npos) << info;
    EXPECT_NE(info.find("Title:           POS. 7: Träger"), std::string::npos) << info;
    EXPECT_NE(info.find("Creator:         olirender"), std::string::npos) << info;
    EXPECT_NE(info.find("595.276 x 841.89 pts (A4)"), std::string::npos) << info;
    EXPECT_EQ(info.find("Error"), std::string::npos) << info;
    EXPECT_EQ(info.find("CreationDate"), std::string::npos) << "no time in the file";
}

// The embedded font file of each font holds the glyphs drawn (and .notdef) and no other, with
// the tables a TrueType rasteriser needs, the hinting programs and the tables preflights check;
// glyph ids are kept, and the file ends at the last glyph drawn.
TEST(OliPdfFile, FontFilesHoldOnlyTheGlyphsDrawn) {
    OliLayout l;
    OliOp op;
    op.kind = OliOpKind::Text;
    op.x = 2, op.y = 3, op.size = 0.3, op.advance = 0.3 * 1233.0 / 2048.0;
    op.text = "ABBA";
    l.pages.push_back(OliPage{{op}});
    const std::vector<oli_pdf_read::Object> all = oli_pdf_read::objects(OliRender_Pdf_Bytes(l));
    int files = 0;
    for (const oli_pdf_read::Object &o : all) {
        if (o.dict.find("/Length1 ") == std::string::npos) continue;
        ++files;
        ASSERT_TRUE(o.inflated_ok);
        const std::string &f = o.stream;
        auto u16 = [&](std::size_t at) { return at + 2 <= f.size() ? (static_cast<unsigned char>(f[at]) << 8) | static_cast<unsigned char>(f[at + 1]) : 0; };
        auto u32 = [&](std::size_t at) { return (static_cast<std::uint32_t>(u16(at)) << 16) | static_cast<std::uint32_t>(u16(at + 2)); };
        const unsigned tables = u16(4);
        std::size_t loca = 0, loca_len = 0, head = 0;
        std::vector<std::string> tags;
        for (unsigned k = 0; k < tables; ++k) {
            const std::string tag = f.substr(12 + 16 * k, 4);
            tags.push_back(tag);
            if (tag == "loca") loca = u32(12 + 16 * k + 8), loca_len = u32(12 + 16 * k + 12);
            if (tag == "head") head = u32(12 + 16 * k + 8);
        }
        // what a TrueType rasteriser needs, the hinting, and what print and archive preflights
        // look for (OS/2, name, cmap, post)
        for (const char *need :
             {"cvt ", "fpgm", "glyf", "head", "hhea", "hmtx", "loca", "maxp", "prep", "OS/2", "name", "cmap", "post"})
            EXPECT_NE(std::find(tags.begin(), tags.end(), need), tags.end()) << need;
        // the glyphs' offsets: of four bytes, or halved in two (the head table's indexToLocFormat)
        const std::size_t width = u16(head + 50) == 1 ? 4 : 2;
        auto offset = [&](std::size_t g) { return width == 4 ? u32(loca + 4 * g) : 2u * u16(loca + 2 * g); };
        ASSERT_GT(loca_len, 2 * width);
        int drawn = 0;
        for (std::size_t g = 0; g + 1 < loca_len / width; ++g) drawn += offset(g + 1) > offset(g);
        EXPECT_EQ(drawn, 3) << ".notdef, A and B";
        EXPECT_LE(loca_len / width, 40u) << "glyph ids up to B's, not the face's thousands of slots";
    }
    EXPECT_EQ(files, 1);
}

// The outline as the layout gives it: the entries in order under their parents, the top level
// open, the levels below closed.
TEST(OliPdfFile, OutlineKeepsEntriesNestingAndOpenState) {
    OliLayout l = sample_layout();
    l.outline = {{1, "1. Eingabe", 0, 3}, {2, "1.1. Werkstoff", 0, 3.5}, {3, "1.1.1. Güte", 1, 4},
                 {2, "1.2. Lasten", 1, 5}, {1, "2. Nachweise", 1, 8}};
    const std::vector<oli_pdf_read::Object> all = oli_pdf_read::objects(OliRender_Pdf_Bytes(l));
    auto ref = [&](const oli_pdf_read::Object &o, const char *key) -> const oli_pdf_read::Object * {
        const std::size_t at = o.dict.find(std::string(key) + " ");
        return at == std::string::npos ? nullptr : oli_pdf_read::object(all, std::atoi(o.dict.c_str() + at + std::strlen(key) + 1));
    };
    auto count = [&](const oli_pdf_read::Object &o) {
        const std::size_t at = o.dict.find("/Count ");
        return at == std::string::npos ? 0 : std::atoi(o.dict.c_str() + at + 7);
    };
    // a title as UTF-8 (the writer writes non-ASCII ones as UTF-16 with a byte order mark)
    auto title = [&](const oli_pdf_read::Object &o) {
        const std::size_t at = o.dict.find("/Title ");
        std::string t;
        if (at == std::string::npos) return t;
        if (o.dict[at + 7] == '(') return o.dict.substr(at + 8, o.dict.find(") /", at) - at - 8);
        const std::string hex = o.dict.substr(at + 12, o.dict.find('>', at) - at - 12);  // after <FEFF
        for (std::size_t k = 0; k + 4 <= hex.size(); k += 4) {
            const unsigned c = static_cast<unsigned>(std::stoul(hex.substr(k, 4), nullptr, 16));
            if (c < 0x80) t += static_cast<char>(c);
            else t += static_cast<char>(0xC0 | (c >> 6)), t += static_cast<char>(0x80 | (c & 0x3F));
        }
        return t;
    };
    const oli_pdf_read::Object *catalog = nullptr;
    for (const auto &o : all)
        if (o.dict.find("/Type /Catalog") != std::string::npos) catalog = &o;
    ASSERT_NE(catalog, nullptr);
    const oli_pdf_read::Object *root = ref(*catalog, "/Outlines");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(count(*root), 4) << "two top entries and the open one's two children";
    // walk the tree: "title(level count)" in order
    std::string walk;
    std::function<void(const oli_pdf_read::Object *, int)> visit = [&](const oli_pdf_read::Object *o, int level) {
        for (int guard = 0; o && guard < 20; ++guard, o = ref(*o, "/Next")) {
            walk += title(*o) + "(" + std::to_string(level) + " " + std::to_string(count(*o)) + ") ";
            EXPECT_NE(o->dict.find("/Dest ["), std::string::npos);
            visit(ref(*o, "/First"), level + 1);
        }
    };
    visit(ref(*root, "/First"), 1);
    EXPECT_EQ(walk, "1. Eingabe(1 2) 1.1. Werkstoff(2 -1) 1.1.1. Güte(3 0) 1.2. Lasten(2 0) 2. Nachweise(1 0) ");
}

// A picture keeps its pixels: a 2 x 1 picture (red, then half-transparent blue) drawn 4 cm wide
// comes back from poppler's rendering red on the left and light blue on the right.
TEST(OliPdfFile, PictureKeepsItsPixels) {
    if (!std::filesystem::exists("/usr/bin/pdftoppm")) GTEST_SKIP() << "poppler-utils not installed";
    auto pic = std::make_shared<PlatPicture>();
    pic->w = 2, pic->h = 1;
    pic->px = {0xFFFF0000u, 0x80000080u};  // premultiplied: blue at half alpha
    OliOp op;
    op.kind = OliOpKind::Picture;
    op.x = 2, op.y = 2, op.x2 = 6, op.y2 = 4;
    op.picture = pic;
    OliLayout l;
    l.pages.push_back(OliPage{{op}});
    const std::string dir = temp_dir("oli_pdf_pic");
    const std::string pdf = write(l, dir, "p.pdf");
    // 2.54 dpi: a pixel per cm
    run("pdftoppm -r 2.54 -f 1 -l 1 '" + pdf + "' '" + dir + "/p'");
    std::ifstream in(dir + "/p-1.ppm", std::ios::binary);
    std::string magic;
    int w = 0, h = 0, max = 0;
    in >> magic >> w >> h >> max;
    in.get();
    std::string px((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_EQ(magic, "P6");
    ASSERT_GE(w, 7);
    ASSERT_GE(static_cast<int>(px.size()), 3 * w * 4);
    auto at = [&](int x, int y) {
        const std::size_t k = 3 * (static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x));
        return (static_cast<unsigned>(static_cast<unsigned char>(px[k])) << 16) | (static_cast<unsigned>(static_cast<unsigned char>(px[k + 1])) << 8) |
               static_cast<unsigned char>(px[k + 2]);
    };
    const unsigned left = at(2, 2), right = at(5, 3);
    EXPECT_EQ(left, 0xFF0000u);
    EXPECT_GT(right & 0xFF, 0xF0u) << std::hex << right;         // blue over white
    EXPECT_NEAR(static_cast<int>(right >> 16), 0x7F, 4) << std::hex << right;  // at half alpha
    EXPECT_EQ(at(0, 0), 0xFFFFFFu);
}

// Values no layout should give (not a number, infinite, no size) leave a file poppler reads.
TEST(OliPdfFile, BrokenValuesStillGiveAReadableFile) {
    const double nan = std::nan(""), inf = std::numeric_limits<double>::infinity();
    OliLayout l;
    OliPage page;
    OliOp text;
    text.kind = OliOpKind::Text;
    text.x = 2, text.y = 3, text.size = 0.3, text.advance = 0.2, text.text = "gut";
    page.ops.push_back(text);
    for (double v : {nan, inf, -1e300}) {
        OliOp t = text;
        t.x = v;
        page.ops.push_back(t);
        t = text;
        t.mono = false, t.size = v, t.angle = v;
        page.ops.push_back(t);
        OliOp line;
        line.kind = OliOpKind::Line;
        line.x = v, line.y = 1, line.x2 = 3, line.y2 = v, line.width = v, line.dash = {v, 0.1};
        page.ops.push_back(line);
    }
    l.pages.push_back(page);
    const std::string pdf = OliRender_Pdf_Bytes(l);
    ASSERT_FALSE(pdf.empty());
    for (const auto &o : oli_pdf_read::objects(pdf)) EXPECT_TRUE(o.inflated_ok) << o.number;
    if (!have_poppler()) return;
    const std::string dir = temp_dir("oli_pdf_broken");
    const std::string path = dir + "/b.pdf";
    std::ofstream(path, std::ios::binary) << pdf;
    EXPECT_NE(run("pdftotext '" + path + "' - 2>&1").find("gut"), std::string::npos);
    EXPECT_EQ(run("pdfinfo '" + path + "' 2>&1").find("Error"), std::string::npos);
}

TEST(OliPdfFile, SamePagesGiveTheSameFile) {
    const OliLayout l = sample_layout();
    const std::string a = OliRender_Pdf_Bytes(l), b = OliRender_Pdf_Bytes(l);
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.compare(0, 8, "%PDF-1.5"), 0);
    EXPECT_EQ(a.substr(a.size() - 6), "%%EOF\n");
    for (const auto &o : oli_pdf_read::objects(a)) EXPECT_TRUE(o.inflated_ok) << o.number;
}

// A face of OpenType with CFF outlines (URW's Nimbus Sans) is cut by the subsetter too, not left
// to cairo: an OpenType font file of the glyphs drawn, glyph ids kept, as a CID font of type 0;
// poppler reads it embedded, as a subset, with its text.
TEST(OliPdfFile, OpenTypeFaceWithCffOutlinesIsSubset) {
    const char *file = "/usr/share/fonts/opentype/urw-base35/NimbusSans-Regular.otf";
    if (!std::filesystem::exists(file)) GTEST_SKIP() << "fonts-urw-base35 not installed";
    FT_Library lib = nullptr;
    ASSERT_EQ(FT_Init_FreeType(&lib), 0);
    FT_Face face = nullptr;
    ASSERT_EQ(FT_New_Face(lib, file, 0, &face), 0);
    std::string pdf_bytes;
    {
        OliPdfFile pdf(595, 842);
        pdf.begin_page();
        const int f = pdf.font(face);
        std::vector<OliPdfGlyph> g;
        double x = 100;
        for (char32_t c : std::u32string(U"Träger")) {
            const unsigned index = FT_Get_Char_Index(face, c);
            ASSERT_NE(index, 0u);
            g.push_back(OliPdfGlyph{index, x, 100, c});
            x += pdf.advance(f, index) * 12;
        }
        pdf.glyphs(f, OliPdfMatrix::scale(12, 12), 0, g.data(), g.size());
        pdf.end_page();
        std::string why;
        ASSERT_TRUE(pdf.finish(pdf_bytes, &why)) << why;
    }
    const std::vector<oli_pdf_read::Object> all = oli_pdf_read::objects(pdf_bytes);
    int files = 0;
    for (const oli_pdf_read::Object &o : all) {
        if (o.dict.find("/Subtype /OpenType") == std::string::npos) continue;
        ++files;
        ASSERT_TRUE(o.inflated_ok);
        EXPECT_EQ(o.stream.compare(0, 4, "OTTO"), 0) << "an OpenType file of CFF outlines";
        EXPECT_NE(o.stream.find("CFF "), std::string::npos);
        EXPECT_LT(o.stream.size(), std::filesystem::file_size(file) / 4) << "a subset, not the face";
    }
    EXPECT_EQ(files, 1);
    bool cid0 = false;
    for (const oli_pdf_read::Object &o : all) cid0 |= o.dict.find("/Subtype /CIDFontType0 ") != std::string::npos;
    EXPECT_TRUE(cid0);
    EXPECT_EQ(pdf_bytes.compare(0, 8, "%PDF-1.6"), 0) << "OpenType font files came with PDF 1.6";
    FT_Done_Face(face);
    FT_Done_FreeType(lib);

    if (!have_poppler()) return;
    const std::string dir = temp_dir("oli_pdf_cff");
    const std::string path = dir + "/c.pdf";
    std::ofstream(path, std::ios::binary) << pdf_bytes;
    const std::string fonts = run("pdffonts '" + path + "' 2>&1");
    EXPECT_NE(fonts.find("+NimbusSans-Regular"), std::string::npos) << fonts;
    EXPECT_NE(fonts.find("CID Type 0C (OT)"), std::string::npos) << fonts;
    EXPECT_NE(fonts.find("yes yes yes"), std::string::npos) << "embedded, subset, ToUnicode:\n" << fonts;
    EXPECT_NE(run("pdftotext '" + path + "' - 2>&1").find("Träger"), std::string::npos);
}

// The text of a glyph is the character it was drawn for: in URW's Dingbats the blank and the
// no-break space share a glyph, and a no-break space drawn is copied as one (not as the face's
// first character of that glyph); the same glyph drawn for the other character then is told as
// that character where it stands.
TEST(OliPdfFile, GlyphMapsToTheCharacterDrawn) {
    const char *file = "/usr/share/fonts/opentype/urw-base35/D050000L.otf";
    if (!std::filesystem::exists(file)) GTEST_SKIP() << "fonts-urw-base35 not installed";
    FT_Library lib = nullptr;
    ASSERT_EQ(FT_Init_FreeType(&lib), 0);
    FT_Face face = nullptr;
    ASSERT_EQ(FT_New_Face(lib, file, 0, &face), 0);
    const unsigned blank = FT_Get_Char_Index(face, U' ');
    ASSERT_NE(blank, 0u);
    ASSERT_EQ(FT_Get_Char_Index(face, U'\u00A0'), blank) << "the face's glyphs serve two characters";
    const unsigned plane = FT_Get_Char_Index(face, U'\u2708');
    std::string bytes;
    {
        OliPdfFile pdf(595, 842);
        pdf.begin_page();
        const int f = pdf.font(face);
        const OliPdfGlyph g[] = {{plane, 100, 100, U'\u2708'},
                                 {blank, 110, 100, U'\u00A0'},
                                 {plane, 120, 100, U'\u2708'},
                                 {blank, 130, 100, U' '},
                                 {plane, 140, 100, U'\u2708'}};
        pdf.glyphs(f, OliPdfMatrix::scale(10, 10), 0, g, std::size(g));
        pdf.end_page();
        ASSERT_TRUE(pdf.finish(bytes));
    }
    FT_Done_Face(face);
    FT_Done_FreeType(lib);
    std::string to_unicode, page;
    for (const oli_pdf_read::Object &o : oli_pdf_read::objects(bytes)) {
        if (o.stream.find("begincmap") != std::string::npos) to_unicode = o.stream;
        if (o.stream.find(" Tf\n") != std::string::npos) page = o.stream;
    }
    char want[32];
    std::snprintf(want, sizeof want, "<%04X> <00A0>", blank);
    EXPECT_NE(to_unicode.find(want), std::string::npos) << to_unicode;
    std::snprintf(want, sizeof want, "<%04X> <2708>", plane);
    EXPECT_NE(to_unicode.find(want), std::string::npos) << to_unicode;
    EXPECT_EQ(to_unicode.find("<0020>"), std::string::npos) << to_unicode;
    EXPECT_NE(page.find("/Span << /ActualText ( ) >> BDC"), std::string::npos) << page;
    EXPECT_EQ(page.find("/ActualText", page.find("/ActualText") + 1), std::string::npos) << "only the blank: " << page;
}

// Where a face is not at hand as a file, cairo writes the PDF, and the run says so on standard
// error. (In a child process of its own: the faces are loaded once per process.)
TEST(OliPdfFile, FallbackToCairoIsSaid) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            setenv("PLAT_FONT_DIR", "/dev/null", 1);  // a folder that holds no font
            const std::string pdf = OliRender_Pdf_Bytes(sample_layout());
            std::_Exit(pdf.compare(0, 5, "%PDF-") == 0 && pdf.find("cairo") != std::string::npos ? 0 : 1);
        },
        testing::ExitedWithCode(0), "olirender: die Schrift DejaVuSansMono.ttf fehlt, cairo schreibt das PDF");
}

// The PDF is on the disk before it takes the old file's place; a failed sync leaves the old
// file and no temporary one.
TEST(OliPdfFile, WrittenFileIsSyncedBeforeItsRename) {
    const std::string dir = temp_dir("oli_pdf_sync");
    const std::string path = dir + "/s.pdf";
    std::ofstream(path, std::ios::binary) << "old";
    const OliLayout l = sample_layout();
    const std::size_t size = OliRender_Pdf_Bytes(l).size();
    static std::string seen;
    static std::string watched;
    static std::size_t synced_size;
    watched = path;
    int (*const saved)(int) = OliRender_Sync;
    OliRender_Sync = [](int fd) {
        struct stat st {};
        fstat(fd, &st);
        synced_size = static_cast<std::size_t>(st.st_size);
        seen = oli_render_test::slurp(watched);
        return 0;
    };
    std::string err;
    EXPECT_TRUE(OliRender_Write_Pdf(l, path, &err)) << err;
    EXPECT_EQ(seen, "old") << "synced while the old file is in place";
    EXPECT_EQ(synced_size, size) << "the whole file synced";
    EXPECT_EQ(oli_render_test::slurp(path).size(), size);

    std::ofstream(path, std::ios::binary) << "old";
    OliRender_Sync = [](int) {
        errno = EIO;
        return -1;
    };
    EXPECT_FALSE(OliRender_Write_Pdf(l, path, &err));
    OliRender_Sync = saved;
    EXPECT_EQ(err, "kann " + path + " nicht schreiben");
    EXPECT_EQ(oli_render_test::slurp(path), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator{}), 1)
        << "no temporary file left";
}

}  // namespace

}  // namespace BRACKET_TEST_FILE_ID
