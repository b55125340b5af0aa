// Pictures of the output list as the picture writer writes them, rendered: an embedded PNG and a
// BMP file next to the list are drawn with their pixels at the anchor and at their size, a
// missing file gives the framed name at the picture's own size; and the BMP reader on the forms
// of the format (palette, true colour, run-length, top-down) and on broken files.
#include "vexogrft_render.h"

#include "oli_render_test_util.h"
#include "olist_picture.h"
#include "plat_picture.h"
#include "plot_stream.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

namespace {

using oli_render_test::Picture;

constexpr unsigned kRed = 0xFF0000, kBlue = 0x0000FF, kGreen = 0x00C000, kYellow = 0xFFFF00;

// A 16 x 16 PNG through cairo: left half red, right half blue.
void write_png(const std::string &path) {
    cairo_surface_t *s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 16, 16);
    cairo_t *cr = cairo_create(s);
    cairo_set_source_rgb(cr, 1, 0, 0);
    cairo_rectangle(cr, 0, 0, 8, 16);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0, 0, 1);
    cairo_rectangle(cr, 8, 0, 8, 16);
    cairo_fill(cr);
    cairo_destroy(cr);
    ASSERT_EQ(cairo_surface_write_to_png(s, path.c_str()), CAIRO_STATUS_SUCCESS);
    cairo_surface_destroy(s);
}

void le(std::string &b, unsigned v, int n) {
    for (int i = 0; i < n; ++i) b.push_back(static_cast<char>(v >> (8 * i) & 0xFF));
}

// A BMP file: headers, palette and the pixel bytes as given (rows bottom-up unless height < 0).
std::string bmp(int w, int h, int bpp, int compression, const std::vector<unsigned> &palette, const std::string &pixels) {
    std::string b = "BM";
    unsigned off = 14 + 40 + 4 * static_cast<unsigned>(palette.size());
    le(b, off + static_cast<unsigned>(pixels.size()), 4);
    le(b, 0, 4);
    le(b, off, 4);
    le(b, 40, 4);
    le(b, static_cast<unsigned>(w), 4);
    le(b, static_cast<unsigned>(h), 4);
    le(b, 1, 2);
    le(b, static_cast<unsigned>(bpp), 2);
    le(b, static_cast<unsigned>(compression), 4);
    le(b, static_cast<unsigned>(pixels.size()), 4);
    le(b, 2835, 4);
    le(b, 2835, 4);
    le(b, static_cast<unsigned>(palette.size()), 4);
    le(b, 0, 4);
    for (unsigned c : palette) le(b, c, 4);
    return b + pixels;
}

// 8 x 4 pixels, 24 bits: the top two rows green, the bottom two yellow.
std::string green_over_yellow() {
    std::string px;
    for (int r = 0; r < 4; ++r) {  // bottom row first
        unsigned c = r < 2 ? kYellow : kGreen;
        for (int x = 0; x < 8; ++x) le(px, c, 3);
    }
    return bmp(8, 4, 24, 0, {}, px);
}

struct List {
    std::string dir = oli_render_test::temp_dir("oli_pictures");
    std::string path = dir + "/liste.OLI";
    FILE *f = std::fopen(path.c_str(), "wb");
    // a block of 10 x 5 cm, y upwards
    List() { Plot_Begin_Graphic(f, 0, 0, 40, 20, 0.25, 0.25, 0, nullptr); }
    OliDocument close() {
        Plot_State.stream = nullptr;
        std::fprintf(f, " -1\n");
        std::fclose(f);
        f = nullptr;
        OliDocument d;
        EXPECT_TRUE(OliRender_Read_File(path, d));
        return d;
    }
    ~List() {
        if (f) std::fclose(f);
    }
};

std::vector<const OliOp *> ops_of(const OliLayout &l, OliOpKind kind) {
    std::vector<const OliOp *> r;
    for (const OliOp &op : l.pages.at(0).ops)
        if (op.kind == kind) r.push_back(&op);
    return r;
}

TEST(OliPictures, EmbeddedAndFilePicturesAreDrawnAtTheirAnchor) {
    List list;
    write_png(list.dir + "/bild.png");
    {
        std::ofstream(list.dir + "/plan.bmp", std::ios::binary) << green_over_yellow();
    }
    Picture_Options embedded;
    embedded.flags = PICTURE_EMBEDDED | 0x2;  // embedded, drawn 2 x 2 cm
    embedded.second[0] = embedded.second[1] = 2.0;
    ASSERT_EQ(OList_Write_Picture_Record(list.f, 1, 4, (list.dir + "/bild.png").c_str(), &embedded), 0);
    Picture_Options sized;
    sized.flags = 0x2;  // the file next to the list, drawn 4 x 2 cm
    sized.second[0] = 4.0, sized.second[1] = 2.0;
    ASSERT_EQ(OList_Write_Picture_Record(list.f, 5, 4, "plan.bmp", &sized), 0);
    Picture_Options by_resolution;
    by_resolution.flags = PICTURE_EMBEDDED | 0x10;  // 16 pixels at 40 dpi: 1.016 cm
    by_resolution.number = 40;
    ASSERT_EQ(OList_Write_Picture_Record(list.f, 1, 1.5, (list.dir + "/bild.png").c_str(), &by_resolution), 0);
    OliDocument doc = list.close();
    ASSERT_FALSE(doc.broken) << doc.stop_reason;
    OliLayout l = OliRender_Layout(doc);
    std::vector<const OliOp *> pics = ops_of(l, OliOpKind::Picture);
    ASSERT_EQ(pics.size(), 3u);
    EXPECT_TRUE(ops_of(l, OliOpKind::Placeholder).empty());
    const OliOp &png = *pics[0], &file = *pics[1], &small = *pics[2];
    EXPECT_NEAR(png.x2 - png.x, 2.0, 1e-9);
    EXPECT_NEAR(png.y2 - png.y, 2.0, 1e-9);
    EXPECT_NEAR(file.x - png.x, 4.0, 1e-9);  // anchors 1 and 5 cm from the block's left
    EXPECT_NEAR(file.x2 - file.x, 4.0, 1e-9);
    EXPECT_NEAR(small.x2 - small.x, 16 / 40.0 * 2.54, 1e-9);
    EXPECT_NEAR(small.y - png.y, 2.5, 1e-9);  // y upwards: 4 - 1.5 cm lower

    Picture page(l.pages[0]);
    const double q = 0.25;  // a quarter of the way in from the corners
    EXPECT_EQ(page.pixel(png.x + 2 * q, png.y + 2 * q), kRed);
    EXPECT_EQ(page.pixel(png.x2 - 2 * q, png.y2 - 2 * q), kBlue);
    EXPECT_EQ(page.pixel(png.x - 0.1, png.y + 1), 0xFFFFFFu);  // nothing left of the anchor
    EXPECT_EQ(page.pixel(file.x + q, file.y + q), kGreen);
    EXPECT_EQ(page.pixel(file.x2 - q, file.y2 - q), kYellow);
    EXPECT_EQ(page.pixel(small.x + 0.1, small.y + 0.5), kRed);

    // the PDF carries the pictures as images
    if (std::system("which pdfimages >/dev/null 2>&1") == 0) {
        std::string pdf = list.dir + "/liste.pdf", err;
        ASSERT_EQ(OliRender_File(list.path, pdf, &err), 0) << err;
        std::string images = oli_render_test::run("pdfimages -list '" + pdf + "'");
        EXPECT_NE(images.find("   16    16"), std::string::npos) << images;
        EXPECT_NE(images.find("    8     4"), std::string::npos) << images;
    }
}

TEST(OliPictures, MissingPictureIsItsFramedNameAtItsOwnSize) {
    List list;
    Picture_Options sized;
    sized.flags = 0x2;
    sized.second[0] = 3.0, sized.second[1] = 1.5;
    ASSERT_EQ(OList_Write_Picture_Record(list.f, 2, 4, "fehlt.png", &sized), 0);
    // a file that is no picture counts as missing
    {
        std::ofstream(list.dir + "/kaputt.bmp", std::ios::binary) << "BM kein Bild";
    }
    ASSERT_EQ(OList_Write_Picture_Record(list.f, 6, 4, "kaputt.bmp", &sized), 0);
    OliLayout l = OliRender_Layout(list.close());
    EXPECT_TRUE(ops_of(l, OliOpKind::Picture).empty());
    std::vector<const OliOp *> missing = ops_of(l, OliOpKind::Placeholder);
    ASSERT_EQ(missing.size(), 2u);
    for (const OliOp *op : missing) {
        EXPECT_NEAR(op->x2 - op->x, 3.0, 1e-9) << op->text;
        EXPECT_NEAR(op->y2 - op->y, 1.5, 1e-9) << op->text;
        EXPECT_TRUE(op->framed);
    }
    EXPECT_EQ(missing[0]->text, "fehlt.png");
}

// The BMP forms a picture file may take, each 4 x 2 pixels: top row red red blue blue, bottom row
// green green yellow yellow.
TEST(OliPictures, BmpFormsAndBrokenFiles) {
    const std::vector<unsigned> pal = {kRed, kBlue, kGreen, kYellow};
    std::string row24_top, row24_bottom;
    for (unsigned c : {kRed, kRed, kBlue, kBlue}) le(row24_top, c, 3);
    for (unsigned c : {kGreen, kGreen, kYellow, kYellow}) le(row24_bottom, c, 3);
    std::string row32_top, row32_bottom;
    for (unsigned c : {kRed, kRed, kBlue, kBlue}) le(row32_top, c, 4);
    for (unsigned c : {kGreen, kGreen, kYellow, kYellow}) le(row32_bottom, c, 4);
    struct Case {
        const char *name;
        std::string file;
    } cases[] = {
        {"24 bits", bmp(4, 2, 24, 0, {}, row24_bottom + row24_top)},
        {"24 bits top-down", bmp(4, -2, 24, 0, {}, row24_top + row24_bottom)},
        {"32 bits", bmp(4, 2, 32, 0, {}, row32_bottom + row32_top)},
        {"8 bits palette", bmp(4, 2, 8, 0, pal, std::string("\x02\x02\x03\x03\x00\x00\x01\x01", 8))},
        {"4 bits palette", bmp(4, 2, 4, 0, pal, std::string("\x22\x33\0\0\x00\x11\0\0", 8))},
        {"8 bits run-length", bmp(4, 2, 8, 1, pal, std::string("\x02\x02\x02\x03\x00\x00\x02\x00\x02\x01\x00\x01", 12))},
    };
    for (const Case &c : cases) {
        PlatPicture p;
        ASSERT_TRUE(Plat_Decode_Picture(c.file, p)) << c.name;
        ASSERT_EQ(p.w, 4) << c.name;
        ASSERT_EQ(p.h, 2) << c.name;
        const unsigned want[8] = {kRed, kRed, kBlue, kBlue, kGreen, kGreen, kYellow, kYellow};
        for (int i = 0; i < 8; ++i) EXPECT_EQ(p.px[static_cast<std::size_t>(i)], 0xFF000000u | want[i]) << c.name << " pixel " << i;
    }
    std::string good = cases[0].file;
    struct Broken {
        const char *name;
        std::string file;
    } broken[] = {
        {"cut in the pixel rows", good.substr(0, good.size() - 3)},
        {"cut in the header", good.substr(0, 30)},
        {"zero width", bmp(0, 2, 24, 0, {}, row24_top)},
        {"too large", bmp(20000, 1, 24, 0, {}, row24_top)},
        {"16 bits", bmp(4, 2, 16, 0, {}, std::string(16, '\0'))},
        {"not a picture", "GIF89a"},
    };
    for (const Broken &b : broken) {
        PlatPicture p;
        EXPECT_FALSE(Plat_Decode_Picture(b.file, p)) << b.name;
    }
}

}  // namespace

namespace {

// A list page with pictures as a report writes it: a caption, a picture embedded from a BMP
// file of 32 x 16 pixels, and the framed symbol picture of a missing symbol file. The list is
// kept as a fixture (BRACKET_UPDATE_GOLDEN=1 rewrites it) so that it can be rendered by hand.
TEST(OliPictures, GoldenPicturePage) {
    std::string dir = oli_render_test::temp_dir("oli_picture_page");
    std::string px;
    for (int r = 0; r < 16; ++r)  // bottom row first: a blue sky over green ground, a red sun
        for (int x = 0; x < 32; ++x) {
            bool sun = (x - 22) * (x - 22) + (r - 11) * (r - 11) <= 9;
            le(px, sun ? kRed : r < 5 ? kGreen : 0x80C0FF, 3);
        }
    {
        std::ofstream(dir + "/landschaft.bmp", std::ios::binary) << bmp(32, 16, 24, 0, {}, px);
    }
    std::string list = dir + "/bild.OLI";
    FILE *f = std::fopen(list.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    Graphic_Caption_Set caps{};
    std::snprintf(caps.text[0], sizeof caps.text[0], "Bild 1: Landschaft");
    std::snprintf(caps.text[3], sizeof caps.text[3], "eingebettetes Bild 8 x 4 cm, darunter ein fehlendes Symbol");
    Plot_Begin_Graphic(f, 0, 0, 60, 20, 0.25, 0.25, 0, &caps);
    Picture_Options o;
    o.flags = PICTURE_EMBEDDED | 0x2;
    o.second[0] = 8.0, o.second[1] = 4.0;
    ASSERT_EQ(OList_Write_Picture_Record(f, 0.5, 4.5, (dir + "/landschaft.bmp").c_str(), &o), 0);
    Plot_State.stream = nullptr;
    std::fprintf(f, " -1\n");
    OList_Write_Framed_Picture(f, 4.0, 3.0, "SYMBOL.OCM");
    std::fclose(f);
    std::string text = oli_render_test::slurp(list);
    std::string golden = std::string(TEST_FIXTURES) + "/report_golden_picture.OLI";
    if (std::getenv("BRACKET_UPDATE_GOLDEN")) std::ofstream(golden, std::ios::binary) << text;
    EXPECT_EQ(text, oli_render_test::slurp(golden));
    OliDocument doc;
    ASSERT_TRUE(OliRender_Read_File(golden, doc));
    OliLayout l = OliRender_Layout(doc);
    std::vector<const OliOp *> pics = ops_of(l, OliOpKind::Picture), missing = ops_of(l, OliOpKind::Placeholder);
    ASSERT_EQ(pics.size(), 1u);
    ASSERT_EQ(missing.size(), 1u);
    Picture page(l.pages[0]);
    const OliOp &p = *pics[0];
    EXPECT_EQ(page.pixel(p.x + 0.2, p.y2 - 0.2), kGreen);        // ground at the bottom left
    EXPECT_EQ(page.pixel(p.x + 0.2, p.y + 0.2), 0x80C0FFu);      // sky at the top left
    EXPECT_EQ(page.pixel(p.x + 22.5 / 4, p.y + 4.5 / 4), kRed);  // the sun: pixel (22, 4) from the top
}

}  // namespace

}  // namespace BRACKET_TEST_FILE_ID
