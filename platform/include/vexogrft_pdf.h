// The PDF file the list renderer writes: pages with their content streams (paths, strokes, fills,
// glyph runs, pictures), the faces as embedded subsets cut by HarfBuzz (Type0 fonts with
// Identity-H, glyph widths and a ToUnicode map), the outline and the document information.
// Coordinates are points from the page's top-left (y downwards, as cairo's device space); path
// numbers are written with three decimals at most, text positions with six.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct PlatPicture;

// Appends `v` with at most three decimals, trailing zeros (and a bare point) dropped, no "-0":
// 12.5 -> "12.5", -0.0004 -> "0", 2e9 -> "2000000000". Values beyond +-1e12 (or not finite) are
// clamped there: no page holds such a coordinate.
void OliPdf_Number(std::string &out, double v);

// Appends `v` as a text position: six decimals (six significant digits below 0.1), trailing
// zeros dropped, no "-0": 36.8515625 -> "36.851563", 0.0123456789 -> "0.0123457".
void OliPdf_Position(std::string &out, double v);

// A 2 x 3 matrix with cairo's conventions (x' = xx x + xy y + x0, y' = yx x + yy y + y0) and
// its arithmetic done in the same order, so that positions derived here are cairo's to the bit.
struct OliPdfMatrix {
    double xx = 1, yx = 0, xy = 0, yy = 1, x0 = 0, y0 = 0;
    static OliPdfMatrix scale(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    static OliPdfMatrix translate(double tx, double ty) { return {1, 0, 0, 1, tx, ty}; }
    static OliPdfMatrix rotate(double radians);
    // a then b
    static OliPdfMatrix multiply(const OliPdfMatrix &a, const OliPdfMatrix &b);
    bool invert();
    void apply(double &x, double &y) const {
        const double nx = xx * x + xy * y, ny = yx * x + yy * y;
        x = nx + x0;
        y = ny + y0;
    }
};

// Deflate (zlib format) of `bytes` at the writer's level; empty when zlib fails.
std::string OliPdf_Deflate(std::string_view bytes);

// A subset of an sfnt face to embed, cut by HarfBuzz's subsetter: .notdef with its outline, the
// glyphs marked in `used` (by glyph id) and what they are built of (the components of composite
// glyphs, CFF subroutines), glyph ids kept (the glyphs left out are empty and the file ends at
// the last glyph kept); the hinting and the tables a print or archive preflight looks for (OS/2,
// name, cmap, post) kept, the layout tables dropped (the text is set already). `chars` gives
// characters drawn; those the face maps to a glyph kept stay in the subset's cmap.
struct OliPdfFontFile {
    std::string bytes;  // the font file; empty when the face cannot be subset
    bool cff = false;   // OpenType with CFF outlines, else TrueType
};
OliPdfFontFile OliPdf_Font_Subset(FT_Face face, const std::vector<bool> &used, const std::vector<char32_t> &chars);

// A glyph at its place on the page (points from the top-left) and the character it stands for.
struct OliPdfGlyph {
    unsigned index = 0;
    double x = 0, y = 0;
    char32_t cp = 0;
};

class OliPdfFile {
public:
    OliPdfFile(double width_pt, double height_pt);

    // ---- the page being written ----
    void begin_page();
    void end_page();

    // Path in points. A path ends with stroke(), fill() or clear_path().
    void move(double x, double y);
    void line(double x, double y);
    void curve(double x1, double y1, double x2, double y2, double x3, double y3);
    void close();
    void rect(double x, double y, double w, double h);
    void circle(double cx, double cy, double r);
    void clear_path() {
        settle();
        path_.clear();
    }
    // Strokes the path `width` points wide in `rgb` with butt caps and bevel joins; `dash`
    // (points, on and off) when given. The path is kept with `keep`.
    void stroke(unsigned rgb, double width, const std::vector<double> *dash = nullptr, bool keep = false);
    // Fills the path in `rgb`, by the even-odd rule or the nonzero one; `keep` keeps the path.
    void fill(unsigned rgb, bool even_odd, bool keep = false);

    // The font of a face (its index); the face stays the caller's and must live until finish().
    int font(FT_Face face);
    // The advance of glyph `index` of font `f` in em.
    double advance(int f, unsigned index) {
        const Font &font = fonts_[static_cast<std::size_t>(f)];
        if (index < font.advance.size() && font.advance[index] >= 0) return font.advance[index];
        return read_advance(f, index);
    }
    // Glyphs of one font and colour, `scale` the font's matrix on the page (size and turn, the
    // translation unused). Written as cairo writes them: a text matrix where the scale changes
    // or a text object starts, a move where a glyph leaves the baseline or jumps more than ten
    // ems, shifts of whole thousandths of an em in between; text tools read the words alike.
    void glyphs(int f, const OliPdfMatrix &scale, unsigned rgb, const OliPdfGlyph *g, std::size_t n);
    // The glyphs written between the two calls are copied by text tools as `utf8` (an exponent
    // written out, a drawing's label with its index as one word). The spans do not nest.
    void begin_copy_text(const std::string &utf8);
    void end_copy_text();

    // A picture drawn into the rectangle (x, y top left, w, h points), its pixels as squares.
    void picture(const PlatPicture &pic, double x, double y, double w, double h);

    // ---- the document ----
    // An outline entry at `level` (1 top) to the 0-based page at point x, y; `open` shows its
    // children.
    void outline(int level, const std::string &title_utf8, int page, double x, double y, bool open);
    void info(const std::string &title_utf8, const std::string &creator);
    // The whole file; false when a font could not be embedded, with the reason in `why`.
    bool finish(std::string &out, std::string *why = nullptr);

private:
    struct Font {
        FT_Face face = nullptr;
        double em = 1;  // font units per em
        std::vector<bool> used;
        // the character a used glyph was first drawn for: its text in the ToUnicode map (another
        // character drawn with the same glyph is told by an ActualText span where it stands)
        std::vector<char32_t> cp;
        std::vector<double> advance;  // em, -1 not yet read
    };
    struct Image {
        int w = 0, h = 0;
        std::string rgb, alpha;  // deflated; alpha empty when opaque
    };
    struct Outline {
        int level = 1;
        std::string title;
        int page = 0;
        double x = 0, y = 0;
        bool open = false;
    };

    struct Writer;  // the file being written: its bytes, the objects' numbers and offsets

    double read_advance(int f, unsigned index);  // from the face, the first time it is asked
    bool embed_fonts(std::vector<OliPdfFontFile> &files, std::string *why);
    void write_document(Writer &w) const;
    void write_pages(Writer &w) const;
    void write_fonts(Writer &w, const std::vector<OliPdfFontFile> &files);
    void write_images(Writer &w) const;
    void write_outline(Writer &w) const;
    void end_text();
    void settle();  // writes a fill kept for a stroke that did not come
    void flush_glyphs();
    void set_fill(unsigned rgb);
    void set_stroke(unsigned rgb);
    void num(double v) {
        OliPdf_Number(ops_, v);
        ops_ += ' ';
    }

    double width_, height_;
    std::vector<std::string> pages_;  // deflated content streams
    std::string ops_, path_;
    std::vector<Font> fonts_;
    std::vector<Image> images_;
    std::vector<Outline> outline_;
    std::string title_, creator_;
    std::vector<int> page_images_;

    // graphics state of the page (-1 unknown)
    long fill_rgb_ = -1, stroke_rgb_ = -1;
    double line_width_ = -1;
    bool dashed_ = false, caps_set_ = false;
    bool fill_pending_ = false, fill_even_odd_ = true;
    // text state: within BT, the font, the text matrix, the inverse that takes page points to
    // text space, the position reached (cur_x) and where the next glyph would follow on
    // (next_x, both ems from the matrix's origin), and the glyphs not yet written with where
    // each lies and its advance
    bool in_text_ = false;
    int text_font_ = -1;
    OliPdfMatrix text_matrix_, to_text_;
    // the scale and turn of the last text matrices written (xx, yx, xy, yy) and their text
    struct Scale_Text {
        double m[4] = {};
        std::string text;  // empty: unused
    };
    std::array<Scale_Text, 8> scale_texts_{};
    std::size_t next_scale_text_ = 0;
    double cur_x_ = 0, next_x_ = 0;
    struct Pending {
        unsigned index;
        double x, advance;
    };
    std::vector<Pending> pending_;
};
