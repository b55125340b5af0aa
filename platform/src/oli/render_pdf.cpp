// PDF writer of a laid-out output list and the drawing of its pages: the DejaVu fonts loaded by
// file (DejaVu Sans Mono for the fixed-pitch list lines, DejaVu Sans for drawings and for symbols
// the mono face lacks), hatches cut to their areas, and the contents as PDF outline. The PDF
// pages are drawn through a small canvas: the PDF file goes to our own writer (vexogrft_pdf.h), the
// screen, the PNG pictures and pictures of the PDF page go to cairo.
#include "vexogrft_render.h"
#include "plat_os.h"

#include "vexogrft_pdf.h"

#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr double kPtPerCm = 72.0 / 2.54;

struct Face {
    FT_Face ft = nullptr;
    cairo_font_face_t *cairo = nullptr;
};

enum Face_Id { MONO, MONO_BOLD, SANS, SANS_BOLD, FACE_COUNT };

Face load_face(FT_Library lib, const char *file, const char *family, bool bold) {
    Face f;
    const char *dir = std::getenv("PLAT_FONT_DIR");
    std::string path = std::string(dir && *dir ? dir : "/usr/share/fonts/truetype/dejavu") + "/" + file;
    if (lib && FT_New_Face(lib, path.c_str(), 0, &f.ft) == 0) {
        f.cairo = cairo_ft_font_face_create_for_ft_face(f.ft, 0);
    } else {
        f.ft = nullptr;
        f.cairo = cairo_toy_font_face_create(family, CAIRO_FONT_SLANT_NORMAL,
                                             bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    }
    return f;
}

const struct {
    const char *file, *family;
    bool bold;
} kFaceFiles[FACE_COUNT] = {{"DejaVuSansMono.ttf", "DejaVu Sans Mono", false},
                            {"DejaVuSansMono-Bold.ttf", "DejaVu Sans Mono", true},
                            {"DejaVuSans.ttf", "DejaVu Sans", false},
                            {"DejaVuSans-Bold.ttf", "DejaVu Sans", true}};

// The faces, each loaded when a page first needs it, once for the whole run (cairo keeps
// references to them in its caches): a list without bold text or drawings loads neither.
const Face &face(Face_Id id) {
    struct Fonts {
        FT_Library lib = nullptr;
        bool tried[FACE_COUNT] = {};
        Face faces[FACE_COUNT];
    };
    static Fonts f = [] {
        Fonts x;
        if (FT_Init_FreeType(&x.lib) != 0) x.lib = nullptr;
        return x;
    }();
    if (!f.tried[id]) {
        f.faces[id] = load_face(f.lib, kFaceFiles[id].file, kFaceFiles[id].family, kFaceFiles[id].bold);
        f.tried[id] = true;
    }
    return f.faces[id];
}

void set_rgb(cairo_t *cr, unsigned rgb) {
    cairo_set_source_rgb(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0);
}

char32_t next_cp(const std::string &s, std::size_t &i) {
    unsigned char c = static_cast<unsigned char>(s[i++]);
    if (c < 0x80) return c;
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : 1;
    char32_t cp = c & (0x3F >> extra);
    for (int k = 0; k < extra && i < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    return cp;
}

// The glyph of a character in a face (0: the face has none), remembered per face: a list sets
// the same few hundred characters tens of thousands of times.
std::vector<std::int32_t> known_glyphs[FACE_COUNT];  // -1: not asked yet

unsigned new_glyph_index(Face_Id id, char32_t cp);

inline unsigned glyph_index(Face_Id id, char32_t cp) {
    const std::vector<std::int32_t> &k = known_glyphs[id];
    if (cp < k.size() && k[cp] >= 0) return static_cast<unsigned>(k[cp]);
    return new_glyph_index(id, cp);
}

// The glyph of a character not asked for before, asked of the face and remembered.
unsigned new_glyph_index(Face_Id id, char32_t cp) {
    std::vector<std::int32_t> &k = known_glyphs[id];
    const Face &f = face(id);
    if (!f.ft) return 0;
    const unsigned g = FT_Get_Char_Index(f.ft, cp);
    if (cp < 0x10000) {
        // the table grows to the characters met (a list's lie low in the first plane)
        if (cp >= k.size()) k.resize(std::min<std::size_t>(0x10000, std::max<std::size_t>(2 * k.size(), cp + 257)), -1);
        k[cp] = static_cast<std::int32_t>(g);
    }
    return g;
}

// Fixed-pitch text on cairo with a face cairo found by name (no font file): cairo maps the
// characters itself. The characters drawn.
int cairo_mono_by_name(cairo_t *cr, const OliOp &op, cairo_font_face_t *f) {
    set_rgb(cr, op.rgb);
    cairo_set_font_face(cr, f);
    cairo_set_font_size(cr, op.size);
    cairo_glyph_t *g = nullptr;
    int count = 0;
    if (cairo_scaled_font_text_to_glyphs(cairo_get_scaled_font(cr), 0, 0, op.text.c_str(), static_cast<int>(op.text.size()),
                                         &g, &count, nullptr, nullptr, nullptr) == CAIRO_STATUS_SUCCESS) {
        for (int k = 0; k < count; ++k) g[k].x = op.x + k * op.advance, g[k].y = op.y;
        cairo_show_glyphs(cr, g, count);
        cairo_glyph_free(g);
    }
    return count;
}

// Proportional text (drawing labels) on cairo: aligned on its anchor, turned by its angle.
void draw_text(cairo_t *cr, const OliOp &op) {
    set_rgb(cr, op.rgb);
    cairo_save(cr);
    cairo_set_font_face(cr, face(op.bold ? SANS_BOLD : SANS).cairo);
    cairo_set_font_size(cr, std::max(op.size, 0.01));
    cairo_text_extents_t ext;
    cairo_text_extents(cr, op.text.c_str(), &ext);
    double dx = op.halign == 1 ? -ext.x_advance / 2 : op.halign == 2 ? -ext.x_advance : 0;
    double cap = op.size * 0.729;
    double dy = op.valign == 2 ? cap / 2 : op.valign == 3 ? cap : 0;
    cairo_translate(cr, op.x, op.y);
    cairo_rotate(cr, -op.angle * M_PI / 180.0);
    cairo_move_to(cr, dx, dy);
    cairo_show_text(cr, op.text.c_str());
    cairo_restore(cr);
}

// Strokes the current path with a line `width` cm wide. In the PDF a stroke under a scaled
// matrix is written inside "q <matrix> cm ... Q" so that the pen keeps its shape; under a
// matrix of unit scale that wrapper is left out. The path is already in device space, so the
// matrix only changes how the width (and dash) are read: the scale moves into them.
void stroke_unscaled(cairo_t *cr, double width, const std::vector<double> *dash = nullptr) {
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    const double s = std::fabs(m.xx);
    if (m.xy != 0 || m.yx != 0 || std::fabs(m.yy) != s || !(s > 0)) {
        cairo_set_line_width(cr, width);
        if (dash) cairo_set_dash(cr, dash->data(), static_cast<int>(dash->size()), 0);
        cairo_stroke(cr);
        if (dash) cairo_set_dash(cr, nullptr, 0, 0);
        return;
    }
    cairo_save(cr);
    cairo_matrix_t u = m;
    u.xx = m.xx / s;
    u.yy = m.yy / s;
    cairo_set_matrix(cr, &u);
    cairo_set_line_width(cr, width * s);
    if (dash) {
        std::vector<double> d = *dash;
        for (double &x : d) x *= s;
        cairo_set_dash(cr, d.data(), static_cast<int>(d.size()), 0);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

// A picture into the rectangle x, y to x2, y2, its pixels as squares.
void cairo_picture(cairo_t *cr, const PlatPicture &pic, double x, double y, double x2, double y2) {
    // the surface owns its pixels: a PDF surface may read them after this op
    cairo_surface_t *img = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pic.w, pic.h);
    if (cairo_surface_status(img) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(img);
        return;
    }
    cairo_surface_flush(img);
    unsigned char *data = cairo_image_surface_get_data(img);
    int stride = cairo_image_surface_get_stride(img);
    for (int row = 0; row < pic.h; ++row)
        std::memcpy(data + static_cast<std::ptrdiff_t>(row) * stride, &pic.px[static_cast<std::size_t>(row) * static_cast<std::size_t>(pic.w)],
                    static_cast<std::size_t>(pic.w) * 4);
    cairo_surface_mark_dirty(img);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, (x2 - x) / pic.w, (y2 - y) / pic.h);
    cairo_set_source_surface(cr, img, 0, 0);
    // pixels stay pixels when a small picture is enlarged
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_rectangle(cr, 0, 0, pic.w, pic.h);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_surface_destroy(img);
}

// ---- the canvas of the PDF pages ----
// Lengths in cm from the page's top-left; a path is built with move/line/close/circle/rect and
// ends in stroke or fill (fills by the even-odd rule: a ring written as outer and inner circle
// in one record keeps its hole).

// On cairo: the PDF of a face cairo found by name, and pictures of the PDF page.
struct Cairo_Canvas {
    cairo_t *cr;
    void move(double x, double y) { cairo_move_to(cr, x, y); }
    void line(double x, double y) { cairo_line_to(cr, x, y); }
    void close() { cairo_close_path(cr); }
    void circle(double cx, double cy, double r) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
        cairo_close_path(cr);
    }
    void rect(double x, double y, double w, double h) { cairo_rectangle(cr, x, y, w, h); }
    void clear_path() { cairo_new_path(cr); }
    void stroke(unsigned rgb, double width, const std::vector<double> *dash = nullptr) {
        set_rgb(cr, rgb);
        stroke_unscaled(cr, width, dash);
    }
    // a stroke whose pen the page's matrix scales (the underline)
    void pen_stroke(unsigned rgb, double width) {
        set_rgb(cr, rgb);
        cairo_set_line_width(cr, width);
        cairo_stroke(cr);
    }
    void fill(unsigned rgb, bool keep = false) {
        cairo_save(cr);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        set_rgb(cr, rgb);
        if (keep) cairo_fill_preserve(cr);
        else cairo_fill(cr);
        cairo_restore(cr);
    }
    void glyphs(Face_Id id, double size, unsigned rgb, const std::vector<OliPdfGlyph> &g) {
        std::vector<cairo_glyph_t> cg(g.size());
        for (std::size_t k = 0; k < g.size(); ++k) cg[k] = cairo_glyph_t{g[k].index, g[k].x, g[k].y};
        set_rgb(cr, rgb);
        cairo_set_font_face(cr, face(id).cairo);
        cairo_set_font_size(cr, size);
        cairo_show_glyphs(cr, cg.data(), static_cast<int>(cg.size()));
    }
    int mono_by_name(const OliOp &op, Face_Id id) { return cairo_mono_by_name(cr, op, face(id).cairo); }
    void text(const OliOp &op) { draw_text(cr, op); }
    // cairo keeps no copied text apart from its glyphs
    void begin_copy(const std::string &) {}
    void end_copy() {}
    double text_advance(Face_Id id, double size, const std::string &text) {
        cairo_set_font_face(cr, face(id).cairo);
        cairo_set_font_size(cr, size);
        cairo_text_extents_t ext;
        cairo_text_extents(cr, text.c_str(), &ext);
        return ext.x_advance;
    }
    void picture(const PlatPicture &pic, double x, double y, double x2, double y2) { cairo_picture(cr, pic, x, y, x2, y2); }
};

// On our own PDF writer: points from the page's top-left, as cairo's device space, and glyphs
// placed as cairo places them (its matrices, its current point kept in 1/256 of a point), so
// that text tools read the page as they read cairo's. A face that is not at hand as a file
// (`failed`, the reason in `why`) leaves the PDF to cairo.
struct Pdf_Canvas {
    OliPdfFile &pdf;
    bool failed = false;
    std::string why{};
    int fonts[FACE_COUNT] = {-1, -1, -1, -1};
    const OliPdfMatrix page = OliPdfMatrix::multiply(OliPdfMatrix::scale(kPtPerCm, kPtPerCm), OliPdfMatrix{});

    void no_file(Face_Id id) {
        failed = true;
        if (why.empty()) why = std::string("die Schrift ") + kFaceFiles[id].file + " fehlt";
    }
    int font(Face_Id id) {
        if (fonts[id] < 0) {
            if (!face(id).ft) {
                no_file(id);
                return -1;
            }
            fonts[id] = pdf.font(face(id).ft);
        }
        return fonts[id];
    }
    void move(double x, double y) { pdf.move(x * kPtPerCm, y * kPtPerCm); }
    void line(double x, double y) { pdf.line(x * kPtPerCm, y * kPtPerCm); }
    void close() { pdf.close(); }
    void circle(double cx, double cy, double r) { pdf.circle(cx * kPtPerCm, cy * kPtPerCm, r * kPtPerCm); }
    void rect(double x, double y, double w, double h) { pdf.rect(x * kPtPerCm, y * kPtPerCm, w * kPtPerCm, h * kPtPerCm); }
    void clear_path() { pdf.clear_path(); }
    void stroke(unsigned rgb, double width, const std::vector<double> *dash = nullptr) {
        if (!dash) {
            pdf.stroke(rgb, width * kPtPerCm);
            return;
        }
        std::vector<double> d = *dash;
        for (double &x : d) x *= kPtPerCm;
        pdf.stroke(rgb, width * kPtPerCm, &d);
    }
    void pen_stroke(unsigned rgb, double width) { stroke(rgb, width); }
    void fill(unsigned rgb, bool keep = false) { pdf.fill(rgb, true, keep); }
    // the glyphs are the batch's, which it clears next: they are taken to points in place
    void glyphs(Face_Id id, double size, unsigned rgb, std::vector<OliPdfGlyph> &g) {
        const int f = font(id);
        if (f < 0) return;
        for (OliPdfGlyph &x : g) page.apply(x.x, x.y);
        pdf.glyphs(f, OliPdfMatrix::multiply(OliPdfMatrix::scale(size, size), page), rgb, g.data(), g.size());
    }
    int mono_by_name(const OliOp &, Face_Id id) {
        no_file(id);
        return 0;
    }
    // as cairo sets it: glyph after glyph by their advances from the current point, aligned on
    // the anchor, turned
    void text(const OliOp &op) {
        const Face_Id id = op.bold ? SANS_BOLD : SANS;
        const int f = font(id);
        if (f < 0) return;
        const double size = std::max(op.size, 0.01);
        std::vector<OliPdfGlyph> g;
        double pen = 0;
        std::size_t i = 0;
        while (i < op.text.size()) {
            const char32_t cp = next_cp(op.text, i);
            const unsigned index = glyph_index(id, cp);
            g.push_back(OliPdfGlyph{index, pen, 0, cp});
            pen += pdf.advance(f, index) * size;
        }
        if (g.empty()) return;
        const double dx = op.halign == 1 ? -pen / 2 : op.halign == 2 ? -pen : 0;
        const double cap = op.size * 0.729;
        const double dy = op.valign == 2 ? cap / 2 : op.valign == 3 ? cap : 0;
        const double a = -op.angle * M_PI / 180.0;
        const OliPdfMatrix ctm = OliPdfMatrix::multiply(OliPdfMatrix::rotate(a), OliPdfMatrix::multiply(OliPdfMatrix::translate(op.x, op.y), page));
        const OliPdfMatrix inverse = OliPdfMatrix::multiply(
            OliPdfMatrix::multiply(OliPdfMatrix::multiply(OliPdfMatrix{}, OliPdfMatrix::scale(1 / kPtPerCm, 1 / kPtPerCm)),
                                   OliPdfMatrix::translate(-op.x, -op.y)),
            OliPdfMatrix::rotate(-a));
        // the current point, in 1/256 of a point, back in the text's own frame
        double ux = dx, uy = dy;
        ctm.apply(ux, uy);
        ux = std::nearbyint(ux * 256.0) / 256.0, uy = std::nearbyint(uy * 256.0) / 256.0;
        inverse.apply(ux, uy);
        double x = ux;
        for (OliPdfGlyph &glyph : g) {
            const double advance = pdf.advance(f, glyph.index) * size;
            glyph.x = x, glyph.y = uy;
            ctm.apply(glyph.x, glyph.y);
            x += advance;
        }
        pdf.glyphs(f, OliPdfMatrix::multiply(OliPdfMatrix::scale(size, size), ctm), op.rgb, g.data(), g.size());
    }
    double text_advance(Face_Id id, double size, const std::string &text) {
        const int f = font(id);
        if (f < 0) return 0;
        double pen = 0;
        std::size_t i = 0;
        while (i < text.size()) pen += pdf.advance(f, glyph_index(id, next_cp(text, i))) * size;
        return pen;
    }
    void picture(const PlatPicture &pic, double x, double y, double x2, double y2) {
        pdf.picture(pic, x * kPtPerCm, y * kPtPerCm, (x2 - x) * kPtPerCm, (y2 - y) * kPtPerCm);
    }
    void begin_copy(const std::string &utf8) { pdf.begin_copy_text(utf8); }
    void end_copy() { pdf.end_copy_text(); }
};

// Glyphs on their way to the canvas: consecutive runs of one face, size and colour go as one
// call (the page comes out the same; the work per call is saved).
struct Glyph_Batch {
    Face_Id face = MONO;
    double size = 0;
    unsigned rgb = 0;
    std::vector<OliPdfGlyph> glyphs;
    template <class C> void add(C &c, Face_Id f, double s, unsigned colour, const OliPdfGlyph &g) {
        if (!glyphs.empty() && (f != face || s != size || colour != rgb)) flush(c);
        face = f, size = s, rgb = colour;
        glyphs.push_back(g);
    }
    template <class C> void flush(C &c) {
        if (glyphs.empty()) return;
        c.glyphs(face, size, rgb, glyphs);
        glyphs.clear();
    }
};

// Fixed-pitch text: every character in its cell; characters the mono face lacks come from Sans.
// The glyphs go into `batch`; an underline is drawn at once (after the glyphs before it).
template <class C> void draw_mono(C &c, const OliOp &op, Glyph_Batch &batch) {
    const Face_Id main_id = op.bold ? MONO_BOLD : MONO;
    const Face &main = face(main_id);
    const Face_Id alt_id = op.bold ? SANS_BOLD : SANS;
    int cell = 0;
    if (!main.ft) {
        batch.flush(c);
        cell = c.mono_by_name(op, main_id);
    } else {
        // each character in its cell, from the mono face or the one that has it
        std::size_t i = 0;
        while (i < op.text.size()) {
            const char32_t cp = next_cp(op.text, i);
            unsigned g = glyph_index(main_id, cp);
            const bool alt = g == 0 && face(alt_id).ft;
            if (alt) g = glyph_index(alt_id, cp);
            batch.add(c, alt ? alt_id : main_id, op.size, op.rgb, OliPdfGlyph{g, op.x + cell * op.advance, op.y, cp});
            ++cell;
        }
    }
    if (op.underline) {
        batch.flush(c);
        c.move(op.x, op.y + op.size * 0.14);
        c.line(op.x + cell * op.advance, op.y + op.size * 0.14);
        c.pen_stroke(op.rgb, op.size * 0.06);
    }
}

} // namespace

bool OliRender_As_Circle(const double *xy, std::size_t points, double &cx, double &cy, double &r) {
    // a closing point equal to the first one counts once
    if (points >= 2 && xy[0] == xy[2 * (points - 1)] && xy[1] == xy[2 * (points - 1) + 1]) --points;
    if (points < 16) return false;
    cx = cy = 0;
    for (std::size_t i = 0; i < points; ++i) cx += xy[2 * i], cy += xy[2 * i + 1];
    cx /= static_cast<double>(points);
    cy /= static_cast<double>(points);
    // the corners' distances from the centre, kept for the test below where there is room
    double dist[256];
    const bool kept = points <= std::size(dist);
    r = 0;
    for (std::size_t i = 0; i < points; ++i) {
        const double d = std::hypot(xy[2 * i] - cx, xy[2 * i + 1] - cy);
        if (kept) dist[i] = d;
        r += d;
    }
    r /= static_cast<double>(points);
    if (!(r > 0)) return false;
    // every corner on the circle, and the corners once around it in even steps: the polygon
    // differs from the circle by less than its sagitta, and the circle is no larger than it
    const double step = 2 * M_PI / static_cast<double>(points);
    double turn = 0;
    for (std::size_t i = 0; i < points; ++i) {
        const double x = xy[2 * i] - cx, y = xy[2 * i + 1] - cy;
        if (std::fabs((kept ? dist[i] : std::hypot(x, y)) - r) > 0.005 * r) return false;
        const std::size_t k = (i + 1) % points;
        const double x2 = xy[2 * k] - cx, y2 = xy[2 * k + 1] - cy;
        const double a = std::atan2(x * y2 - y * x2, x * x2 + y * y2);
        if (std::fabs(std::fabs(a) - step) > 0.05 * step) return false;
        if (i > 0 && (a > 0) != (turn > 0)) return false;
        turn += a;
    }
    return std::fabs(std::fabs(turn) - 2 * M_PI) < 1e-6;
}

namespace {

// A solid line that can share one stroke with the solid lines next to it of the same colour and
// width.
bool plain_line(const OliOp &op) {
    if (op.kind != OliOpKind::Line) return false;
    for (double d : op.dash)
        if (d > 0) return false;
    return true;
}

// The hatch of fill `q + 2`: direction, spacing and whether crossed.
struct Hatch {
    double angle[2];
    double gap;
    int sets;
};
Hatch hatch_of(int fill) {
    const int q = fill - 2;
    static const double dirs[4] = {45, -45, 0, 90};
    Hatch h;
    h.angle[0] = dirs[q % 4];
    h.angle[1] = dirs[q % 4] + 90.0;
    h.gap = 0.08 + 0.06 * ((q / 4) % 4);
    h.sets = (q / 16) % 2 ? 2 : 1;
    return h;
}


// How many of the ops from `from` on are solid lines of one colour and width.
std::size_t line_run(const OliPage &page, std::size_t from) {
    std::size_t j = from;
    const OliOp &first = page.ops[from];
    while (j < page.ops.size() && plain_line(page.ops[j]) && page.ops[j].rgb == first.rgb &&
           page.ops[j].width == first.width)
        ++j;
    return j - from;
}

// A polygon filled solid or blank, without frame, that the lines after it trace as its outline:
// how many lines do (0 when they don't). The drawing writers draw marks and holes this way.
std::size_t outline_lines(const OliPage &page, std::size_t at) {
    const OliOp &op = page.ops[at];
    if (op.kind != OliOpKind::Polygon || op.framed || op.fill < 0 || (op.fill > 1 && op.fill < 55) || op.pts.size() < 6 ||
        at + 1 >= page.ops.size() || !plain_line(page.ops[at + 1]))
        return 0;
    const std::size_t points = op.pts.size() / 2;
    const std::size_t run = line_run(page, at + 1);
    if (run < points) return 0;
    for (std::size_t k = 0; k < points; ++k) {
        const OliOp &l = page.ops[at + 1 + k];
        const std::size_t e = (k + 1) % points;
        if (l.x != op.pts[2 * k] || l.y != op.pts[2 * k + 1] || l.x2 != op.pts[2 * e] || l.y2 != op.pts[2 * e + 1])
            return 0;
    }
    return points;
}

// A closed polygon path, or the circle it stands for as one arc (four curves in place of
// dozens of edges).
template <class C> void polygon_path(C &c, const double *xy, std::size_t points) {
    double cx, cy, r;
    if (OliRender_As_Circle(xy, points, cx, cy, r)) {
        c.circle(cx, cy, r);
        return;
    }
    for (std::size_t i = 0; i < points; ++i) {
        if (i == 0) c.move(xy[0], xy[1]);
        else c.line(xy[2 * i], xy[2 * i + 1]);
    }
    c.close();
}

template <class C> void path_of(C &c, const OliOp &op) {
    if (op.kind == OliOpKind::Rect) {
        c.rect(std::min(op.x, op.x2), std::min(op.y, op.y2), std::fabs(op.x2 - op.x), std::fabs(op.y2 - op.y));
        return;
    }
    if (!op.pts.empty()) polygon_path(c, op.pts.data(), op.pts.size() / 2);
}

// The hatch lines of an area, each cut to the parts of it inside the area (even-odd, as the
// area is filled), in place of whole lines under a clip: the PDF then holds neither the clip
// nor the pieces outside. The lines lie where the clipped ones of the screen drawing lie.
template <class C> void hatch_inside(C &c, const OliOp &op) {
    std::vector<double> xy;
    if (op.kind == OliOpKind::Rect) xy = {op.x, op.y, op.x2, op.y, op.x2, op.y2, op.x, op.y2};
    else xy = op.pts;
    const std::size_t m = xy.size() / 2;
    if (m < 3) return;
    double x1 = xy[0], x2 = xy[0], y1 = xy[1], y2 = xy[1];
    for (std::size_t k = 1; k < m; ++k) {
        x1 = std::min(x1, xy[2 * k]), x2 = std::max(x2, xy[2 * k]);
        y1 = std::min(y1, xy[2 * k + 1]), y2 = std::max(y2, xy[2 * k + 1]);
    }
    const Hatch h = hatch_of(op.fill);
    const double cx = (x1 + x2) / 2, cy = (y1 + y2) / 2, r = std::hypot(x2 - x1, y2 - y1) / 2 + h.gap;
    std::vector<double> cut;
    for (int s = 0; s < h.sets; ++s) {
        const double a = h.angle[s] * M_PI / 180.0;
        const double ux = std::cos(a), uy = -std::sin(a), nx = -uy, ny = ux;
        for (double d = -r; d <= r && r / h.gap < 4000; d += h.gap) {
            // where the line n.(p - c) = d crosses the edges, as distances along it
            cut.clear();
            for (std::size_t k = 0; k < m; ++k) {
                const std::size_t e = (k + 1) % m;
                const double ax = xy[2 * k], ay = xy[2 * k + 1], bx = xy[2 * e], by = xy[2 * e + 1];
                const double ta = nx * (ax - cx) + ny * (ay - cy) - d, tb = nx * (bx - cx) + ny * (by - cy) - d;
                if ((ta > 0) == (tb > 0)) continue;
                const double t = ta / (ta - tb);
                cut.push_back(ux * (ax + (bx - ax) * t - cx) + uy * (ay + (by - ay) * t - cy));
            }
            std::sort(cut.begin(), cut.end());
            for (std::size_t k = 0; k + 1 < cut.size(); k += 2) {
                if (!(cut[k + 1] - cut[k] > 1e-9)) continue;
                c.move(cx + nx * d + ux * cut[k], cy + ny * d + uy * cut[k]);
                c.line(cx + nx * d + ux * cut[k + 1], cy + ny * d + uy * cut[k + 1]);
            }
        }
    }
    c.stroke(op.fill_rgb, 0.01);
}

// Fill 0 blank; 1 and 55..64 solid (the drawing writers fill arrow heads with 55 and 64 and
// marks with 1); 2..54 hatches: four directions, four spacings, single or crossed.
template <class C> void fill_area(C &c, const OliOp &op) {
    if (op.fill < 0) return;
    if (op.fill == 0 || op.fill == 1 || op.fill >= 55) {
        path_of(c, op);
        c.fill(op.fill == 0 ? 0xFFFFFFu : op.fill_rgb);
    } else {
        hatch_inside(c, op);
    }
}

// The name of a missing picture as the text drawn in its frame: in brackets, grey, centred on the
// frame, at 0.4 of the frame's height (0.05 to 0.3 cm) and smaller where it would not fit between
// the sides; the canvas measures it in the face it is drawn in.
template <class C> OliOp placeholder_label(C &c, const OliOp &op) {
    OliOp t;
    t.kind = OliOpKind::Text;
    t.mono = false;
    t.text = "[" + op.text + "]";
    t.size = std::min(0.3, std::max(0.05, (op.y2 - op.y) * 0.4));
    const double advance = c.text_advance(SANS, t.size, t.text);
    const double room = std::max(0.05, op.x2 - op.x - 0.1);
    if (advance > room) t.size = std::max(0.02, t.size * room / advance);
    t.x = (op.x + op.x2) / 2;
    t.y = (op.y + op.y2) / 2;
    t.halign = 1;
    t.valign = 2;
    t.rgb = 0x808080;
    return t;
}

// The framed name of a missing picture: a thin grey frame with the name inside (on the screen,
// the PDF page and in our own PDF alike).
template <class C> void draw_placeholder(C &c, const OliOp &op) {
    c.rect(op.x, op.y, op.x2 - op.x, op.y2 - op.y);
    c.stroke(0x808080, 0.01);
    c.text(placeholder_label(c, op));
}

// Proportional text and the framed name of a missing picture on the canvas.
template <class C> void draw_op(C &c, const OliOp &op) {
    switch (op.kind) {
    case OliOpKind::Text:
        if (!op.text.empty()) c.text(op);
        break;
    case OliOpKind::Line: {
        std::vector<double> d = op.dash;
        bool any = false;
        for (double &x : d) {
            x = std::max(x, 0.0);
            any |= x > 0;
        }
        c.move(op.x, op.y);
        c.line(op.x2, op.y2);
        c.stroke(op.rgb, std::max(op.width, 0.005), any ? &d : nullptr);
        break;
    }
    case OliOpKind::Rect:
    case OliOpKind::Polygon:
        fill_area(c, op);
        if (op.framed) {
            path_of(c, op);
            c.stroke(op.rgb, std::max(op.width, 0.005));
        }
        break;
    case OliOpKind::Picture: {
        const PlatPicture *pic = op.picture.get();
        if (!pic || pic->w <= 0 || pic->h <= 0 || op.x2 <= op.x || op.y2 <= op.y) break;
        c.picture(*pic, op.x, op.y, op.x2, op.y2);
        break;
    }
    case OliOpKind::Placeholder:
        draw_placeholder(c, op);
        break;
    }
}

// The segments of a run of lines as paths: a segment that starts (or ends) where the one before
// it ended continues its path; a chain that closes on a circle becomes the circle.
template <class C> void line_run_path(C &c, const OliOp *ops, std::size_t count) {
    std::vector<double> chain;
    auto flush = [&] {
        const std::size_t points = chain.size() / 2;
        if (points >= 2 && chain[0] == chain[chain.size() - 2] && chain[1] == chain.back())
            polygon_path(c, chain.data(), points);
        else
            for (std::size_t i = 0; i < points; ++i) {
                if (i == 0) c.move(chain[0], chain[1]);
                else c.line(chain[2 * i], chain[2 * i + 1]);
            }
        chain.clear();
    };
    for (std::size_t k = 0; k < count; ++k) {
        const OliOp &op = ops[k];
        if (op.x == op.x2 && op.y == op.y2) continue;  // a line of no length draws nothing with butt ends
        // a solid line with butt ends looks the same drawn either way
        const bool on = !chain.empty() && chain[chain.size() - 2] == op.x && chain.back() == op.y;
        const bool back = !on && !chain.empty() && chain[chain.size() - 2] == op.x2 && chain.back() == op.y2;
        if (!on && !back) {
            flush();
            chain.insert(chain.end(), {op.x, op.y});
        }
        if (back) chain.insert(chain.end(), {op.x, op.y});
        else chain.insert(chain.end(), {op.x2, op.y2});
    }
    flush();
}


// True when `next` is an exponent set right after the index `op` on its line.
bool exponent_on(const OliOp &op, const OliOp &next) {
    if (next.kind != OliOpKind::Text || !next.mono || next.copy.empty() || next.line != op.line ||
        next.size != op.size || next.advance != op.advance)
        return false;
    double cells = 0;
    for (const unsigned char ch : op.text) cells += (ch & 0xC0) != 0x80 ? 1 : 0;
    return std::fabs(op.x + cells * op.advance - next.x) < 1e-6;
}

// The left and right ends of an upright proportional text.
template <class C> std::pair<double, double> text_span(C &c, const OliOp &op) {
    const double w = c.text_advance(op.bold ? SANS_BOLD : SANS, std::max(op.size, 0.01), op.text);
    const double left = op.halign == 1 ? op.x - w / 2 : op.halign == 2 ? op.x - w : op.x;
    return {left, left + w};
}

// How many of the ops after the proportional text `i` are its index, copied with it as one word:
// those marked as following it, or one smaller upright text set on from its end (a drawing's
// force name: "F" with "z,Ed").
template <class C> std::size_t index_ops(C &c, const OliPage &page, std::size_t i) {
    const OliOp &a = page.ops[i];
    auto proportional = [](const OliOp &op) {
        return op.kind == OliOpKind::Text && !op.mono && !op.text.empty() && op.angle == 0;
    };
    if (!proportional(a) || a.follows) return 0;
    double end = text_span(c, a).second;
    std::size_t n = 0;
    for (std::size_t j = i + 1; j < page.ops.size(); ++j) {
        const OliOp &b = page.ops[j];
        if (!proportional(b)) break;
        if (!b.follows) {
            const bool set_on = n == 0 && b.size < 0.9 * a.size && b.halign == 0 && b.x > end - 0.1 * a.size &&
                                b.x < end + 0.3 * a.size && std::fabs(b.y - a.y) < a.size;
            if (!set_on) break;
        }
        end = text_span(c, b).second;
        ++n;
    }
    return n;
}

// The ops of a PDF page in their order, where every number and every stroke costs its own page
// description: runs of solid lines share a stroke and continue their paths, closed chains and
// polygons that are circles are drawn as circles, a filled mark with its outline is one path
// filled and stroked, glyphs of one face, size and colour go together.
template <class C> void draw_pdf_page(C &c, const OliPage &page) {
    Glyph_Batch glyphs;
    const std::size_t n = page.ops.size();
    for (std::size_t i = 0; i < n; ++i) {
        const OliOp &op = page.ops[i];
        if (op.kind == OliOpKind::Text && op.mono && op.advance > 0 && !op.text.empty()) {
            // an exponent set on an index copies with it ("w²"): text tools put a span on the
            // line of its first glyph, and the exponent alone would stand a line above the index
            const bool with_next = op.copy.empty() && i + 1 < n && exponent_on(op, page.ops[i + 1]);
            if (op.copy.empty() && !with_next) {
                draw_mono(c, op, glyphs);
                continue;
            }
            glyphs.flush(c);
            c.begin_copy(with_next ? op.text + page.ops[i + 1].copy : op.copy);
            draw_mono(c, op, glyphs);
            if (with_next) draw_mono(c, page.ops[++i], glyphs);
            glyphs.flush(c);
            c.end_copy();
            continue;
        }
        glyphs.flush(c);
        if (const std::size_t index = index_ops(c, page, i)) {
            std::string copy = op.text;
            for (std::size_t k = 1; k <= index; ++k) copy += page.ops[i + k].text;
            c.begin_copy(copy);
            for (std::size_t k = 0; k <= index; ++k) draw_op(c, page.ops[i + k]);
            c.end_copy();
            i += index;
            continue;
        }
        if (const std::size_t lines = outline_lines(page, i)) {
            const OliOp &edge = page.ops[i + 1];
            polygon_path(c, op.pts.data(), op.pts.size() / 2);
            c.fill(op.fill == 0 ? 0xFFFFFFu : op.fill_rgb, true);
            c.stroke(edge.rgb, std::max(edge.width, 0.005));
            i += lines;
            // a closing line of no length (the arc writers' last piece) draws nothing
            while (i + 1 < n && plain_line(page.ops[i + 1]) && page.ops[i + 1].x == page.ops[i + 1].x2 &&
                   page.ops[i + 1].y == page.ops[i + 1].y2)
                ++i;
            continue;
        }
        if (!plain_line(op)) {
            draw_op(c, op);
            continue;
        }
        const std::size_t run = line_run(page, i);
        line_run_path(c, &page.ops[i], run);
        c.stroke(op.rgb, std::max(op.width, 0.005));
        i += run - 1;
    }
    glyphs.flush(c);
}


// ---- the screen and the PNG pictures: every op as it stands, on cairo ----

void screen_path(cairo_t *cr, const OliOp &op) {
    if (op.kind == OliOpKind::Rect) {
        cairo_rectangle(cr, std::min(op.x, op.x2), std::min(op.y, op.y2), std::fabs(op.x2 - op.x), std::fabs(op.y2 - op.y));
        return;
    }
    const std::size_t points = op.pts.size() / 2;
    for (std::size_t i = 0; i < points; ++i) {
        if (i == 0) cairo_move_to(cr, op.pts[0], op.pts[1]);
        else cairo_line_to(cr, op.pts[2 * i], op.pts[2 * i + 1]);
    }
    if (points > 0) cairo_close_path(cr);
}

void screen_fill(cairo_t *cr, const OliOp &op) {
    if (op.fill < 0) return;
    cairo_save(cr);
    // Even-odd: a ring written as outer and inner circle in one record keeps its hole.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    screen_path(cr, op);
    if (op.fill == 0) {
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill(cr);
    } else if (op.fill == 1 || op.fill >= 55) {  // the writers' solid marks and arrow heads
        set_rgb(cr, op.fill_rgb);
        cairo_fill(cr);
    } else {
        double x1, y1, x2, y2;
        cairo_fill_extents(cr, &x1, &y1, &x2, &y2);
        cairo_clip(cr);
        const Hatch h = hatch_of(op.fill);
        set_rgb(cr, op.fill_rgb);
        double cx = (x1 + x2) / 2, cy = (y1 + y2) / 2, r = std::hypot(x2 - x1, y2 - y1) / 2 + h.gap;
        cairo_set_line_width(cr, 0.01);
        for (int s = 0; s < h.sets; ++s) {
            double a = h.angle[s] * M_PI / 180.0;
            double ux = std::cos(a), uy = -std::sin(a), nx = -uy, ny = ux;
            for (double d = -r; d <= r && r / h.gap < 4000; d += h.gap) {
                cairo_move_to(cr, cx + nx * d - ux * r, cy + ny * d - uy * r);
                cairo_line_to(cr, cx + nx * d + ux * r, cy + ny * d + uy * r);
            }
            cairo_stroke(cr);
        }
    }
    cairo_restore(cr);
}

void screen_text(cairo_t *cr, const OliOp &op) {
    if (op.mono && op.advance > 0) {
        Cairo_Canvas c{cr};
        Glyph_Batch batch;
        draw_mono(c, op, batch);
        batch.flush(c);
        return;
    }
    draw_text(cr, op);
}

void screen_op(cairo_t *cr, const OliOp &op) {
    switch (op.kind) {
    case OliOpKind::Text:
        if (!op.text.empty()) screen_text(cr, op);
        break;
    case OliOpKind::Line: {
        set_rgb(cr, op.rgb);
        std::vector<double> d = op.dash;
        bool any = false;
        for (double &x : d) {
            x = std::max(x, 0.0);
            any |= x > 0;
        }
        cairo_move_to(cr, op.x, op.y);
        cairo_line_to(cr, op.x2, op.y2);
        cairo_set_line_width(cr, std::max(op.width, 0.005));
        if (any) cairo_set_dash(cr, d.data(), static_cast<int>(d.size()), 0);
        cairo_stroke(cr);
        cairo_set_dash(cr, nullptr, 0, 0);
        break;
    }
    case OliOpKind::Rect:
    case OliOpKind::Polygon:
        screen_fill(cr, op);
        if (op.framed) {
            set_rgb(cr, op.rgb);
            screen_path(cr, op);
            cairo_set_line_width(cr, std::max(op.width, 0.005));
            cairo_stroke(cr);
        }
        break;
    case OliOpKind::Picture: {
        const PlatPicture *pic = op.picture.get();
        if (!pic || pic->w <= 0 || pic->h <= 0 || op.x2 <= op.x || op.y2 <= op.y) break;
        cairo_picture(cr, *pic, op.x, op.y, op.x2, op.y2);
        break;
    }
    case OliOpKind::Placeholder: {
        Cairo_Canvas c{cr};
        draw_placeholder(c, op);
        break;
    }
    }
}

// The PDF through cairo, when a face is not at hand as a file.
void cairo_render(cairo_surface_t *surface, const OliLayout &layout) {
    cairo_t *cr = cairo_create(surface);
    for (const OliPage &page : layout.pages) {
        cairo_save(cr);
        // White paper first: the PDF surface collects the area every drawing operation covers,
        // and once one rectangle holds the whole page each further operation adds nothing to it.
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        cairo_scale(cr, kPtPerCm, kPtPerCm);
        OliRender_Draw_Pdf_Page(cr, page);
        cairo_restore(cr);
        cairo_show_page(cr);
    }
    cairo_destroy(cr);
    if (!layout.title.empty()) cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, layout.title.c_str());
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "olirender");
    int parents[8] = {CAIRO_PDF_OUTLINE_ROOT};
    for (const OliOutline &o : layout.outline) {
        int level = std::clamp(o.level, 1, 7);
        int parent = parents[level - 1];
        char link[96];
        std::snprintf(link, sizeof link, "page=%d pos=[%.2f %.2f]", o.page + 1, OLI_MARGIN_LEFT * kPtPerCm,
                      o.y * kPtPerCm);
        int id = cairo_pdf_surface_add_outline(surface, parent, o.title.c_str(), link,
                                               level == 1 ? CAIRO_PDF_OUTLINE_FLAG_OPEN : static_cast<cairo_pdf_outline_flags_t>(0));
        parents[level] = id;
        for (int l = level + 1; l < 8; ++l) parents[l] = id;
    }
}

cairo_status_t append_bytes(void *closure, const unsigned char *data, unsigned int length) {
    static_cast<std::string *>(closure)->append(reinterpret_cast<const char *>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

cairo_status_t write_file(void *closure, const unsigned char *data, unsigned int length) {
    return std::fwrite(data, 1, length, static_cast<FILE *>(closure)) == length ? CAIRO_STATUS_SUCCESS
                                                                                 : CAIRO_STATUS_WRITE_ERROR;
}

// The PDF of the layout by our own writer; false (with the reason in `why`) when a face is not at
// hand as a file or cannot be embedded.
bool own_pdf(const OliLayout &layout, std::string &out, std::string &why) {
    const double height = OLI_PAGE_H * kPtPerCm;
    OliPdfFile pdf(OLI_PAGE_W * kPtPerCm, height);
    Pdf_Canvas c{pdf};
    for (const OliPage &page : layout.pages) {
        pdf.begin_page();
        draw_pdf_page(c, page);
        pdf.end_page();
        if (c.failed) {
            why = c.why;
            return false;
        }
    }
    pdf.info(layout.title, "olirender");
    // a bookmark's place to the hundredth of a point, as cairo's link was written
    const auto hundredths = [](double v) { return std::round(v * 100.0) / 100.0; };
    for (const OliOutline &o : layout.outline)
        pdf.outline(std::clamp(o.level, 1, 7), o.title, o.page, hundredths(OLI_MARGIN_LEFT * kPtPerCm),
                    height - hundredths(o.y * kPtPerCm), std::clamp(o.level, 1, 7) == 1);
    return pdf.finish(out, &why);
}

// The PDF of the layout: by our own writer, or by cairo when a face is missing or cannot be
// embedded (said on standard error: cairo's file is larger and slower to make).
std::string pdf_bytes(const OliLayout &layout) {
    std::string out, why;
    if (own_pdf(layout, out, why)) return out;
    std::fprintf(stderr, "olirender: %s, cairo schreibt das PDF\n", why.c_str());
    out.clear();
    cairo_surface_t *s = cairo_pdf_surface_create_for_stream(append_bytes, &out, OLI_PAGE_W * kPtPerCm, OLI_PAGE_H * kPtPerCm);
    cairo_render(s, layout);
    cairo_surface_finish(s);
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) out.clear();
    cairo_surface_destroy(s);
    return out;
}

} // namespace

void OliRender_Draw_Pdf_Page(void *cairo_context, const OliPage &page) {
    cairo_t *cr = static_cast<cairo_t *>(cairo_context);
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    // where a stroke's segments meet, the corner is closed by a bevel: no spike beyond the
    // butt ends of separate segments
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_BEVEL);
    Cairo_Canvas c{cr};
    draw_pdf_page(c, page);
    cairo_restore(cr);
}

void OliRender_Draw_Page(void *cairo_context, const OliPage &page) {
    cairo_t *cr = static_cast<cairo_t *>(cairo_context);
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    for (const OliOp &op : page.ops) screen_op(cr, op);
    cairo_restore(cr);
}

std::vector<OliWord> OliRender_Words(const OliPage &page) {
    std::vector<OliWord> out;
    cairo_surface_t *surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t *cr = cairo_create(surface);
    int own_line = -1;
    for (const OliOp &op : page.ops) {
        if ((op.kind != OliOpKind::Text && op.kind != OliOpKind::Placeholder) || op.text.empty()) continue;
        const int line = op.line >= 0 ? op.line : --own_line;
        if (op.kind == OliOpKind::Text && op.mono && op.advance > 0) {
            // fixed pitch: character k covers k to k + 1 advances
            std::size_t i = 0;
            int cell = 0, start = -1;
            std::string word;
            auto flush = [&] {
                if (start >= 0)
                    out.push_back(OliWord{word, op.x + start * op.advance, op.y - op.size * 0.76,
                                          op.x + cell * op.advance, op.y + op.size * 0.2, line, op.item, false});
                start = -1;
                word.clear();
            };
            while (i < op.text.size()) {
                std::size_t b = i;
                char32_t cp = next_cp(op.text, i);
                if (cp == U' ') flush();
                else {
                    if (start < 0) start = cell;
                    word += op.text.substr(b, i - b);
                }
                ++cell;
            }
            flush();
            continue;
        }
        // proportional text (drawing labels, framed names of missing pictures): as draw_text sets it
        double size = op.size;
        double x = op.x, y = op.y, angle = op.angle;
        int halign = op.halign, valign = op.valign;
        std::string text = op.text;
        if (op.kind == OliOpKind::Placeholder) {
            Cairo_Canvas canvas{cr};
            const OliOp t = placeholder_label(canvas, op);
            text = t.text, size = t.size, x = t.x, y = t.y, angle = t.angle, halign = t.halign, valign = t.valign;
        }
        cairo_set_font_face(cr, face(op.bold ? SANS_BOLD : SANS).cairo);
        cairo_set_font_size(cr, std::max(size, 0.01));
        cairo_text_extents_t all;
        cairo_text_extents(cr, text.c_str(), &all);
        const double dx = halign == 1 ? -all.x_advance / 2 : halign == 2 ? -all.x_advance : 0;
        const double cap = size * 0.729;
        const double dy = valign == 2 ? cap / 2 : valign == 3 ? cap : 0;
        const double a = -angle * M_PI / 180.0, c = std::cos(a), sn = std::sin(a);
        std::size_t at = 0;
        while (at < text.size()) {
            while (at < text.size() && text[at] == ' ') ++at;
            if (at >= text.size()) break;
            std::size_t end = text.find(' ', at);
            if (end == std::string::npos) end = text.size();
            cairo_text_extents_t before, w;
            const std::string head = text.substr(0, at), word = text.substr(at, end - at);
            cairo_text_extents(cr, head.c_str(), &before);
            cairo_text_extents(cr, word.c_str(), &w);
            // the word's box in the text's own frame (baseline at 0, y downwards), then turned
            const double u1 = dx + before.x_advance, u2 = u1 + w.x_advance;
            const double v1 = dy - size * 0.76, v2 = dy + size * 0.2;
            OliWord ow{word, 1e9, 1e9, -1e9, -1e9, line, op.item, op.kind == OliOpKind::Text};
            for (double u : {u1, u2})
                for (double v : {v1, v2}) {
                    const double px = x + u * c - v * sn, py = y + u * sn + v * c;
                    ow.x1 = std::min(ow.x1, px), ow.x2 = std::max(ow.x2, px);
                    ow.y1 = std::min(ow.y1, py), ow.y2 = std::max(ow.y2, py);
                }
            out.push_back(ow);
            at = end;
        }
    }
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return out;
}

std::string OliRender_Pdf_Bytes(const OliLayout &layout) { return pdf_bytes(layout); }

int (*OliRender_Sync)(int fd) = fsync;

namespace {

// Puts a finished file on the disk before it is renamed into place, so that a crash of the
// machine leaves the old file or the whole new one (EINVAL, EROFS: a file system that does not
// sync).
bool sync_stream(FILE *f) {
    if (std::fflush(f) != 0) return false;
    return OliRender_Sync(fileno(f)) == 0 || errno == EINVAL || errno == EROFS;
}

// Renames the file into place and makes the rename last (the folder's entry on the disk).
bool put_in_place(const std::string &tmp, const std::string &path) {
    if (std::rename(tmp.c_str(), path.c_str()) != 0) return false;
    const std::size_t slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
    return true;
}

}  // namespace

bool OliRender_Replace_File(const std::string &path, const std::function<bool(FILE *)> &write) {
    const std::size_t slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
    const std::string prefix = (slash == std::string::npos ? path : path.substr(slash + 1)) + ".";
    // a file replaced keeps its mode; a new list picture is an ordinary document, not a private
    // temporary: made as the file mode mask asks. One the user made read-only is left as it is.
    struct stat old;
    const bool exists = stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode);
    if (exists && Plat_File_Read_Only(path.c_str())) return false;
    const mode_t mode = exists ? (old.st_mode & 07777) : static_cast<mode_t>(Plat_New_File_Mode());
    std::vector<char> tmp(path.size() + 16);
    // made on the run's list of temporary files: a stop by SIGTERM, SIGINT or SIGHUP removes it
    FILE *f = Plat_Temp_File_Create(folder.c_str(), prefix.c_str(), "wb", tmp.data(), static_cast<int>(tmp.size()));
    if (!f) return false;
    bool ok = fchmod(fileno(f), mode) == 0;
    ok = ok && write(f);
    ok = ok && sync_stream(f);
    ok = std::fclose(f) == 0 && ok;
    ok = ok && put_in_place(tmp.data(), path);
    if (!ok) std::remove(tmp.data());
    Plat_Temp_File_Forget(tmp.data());
    return ok;
}

bool OliRender_Write_Pdf(const OliLayout &layout, const std::string &path, std::string *error) {
    const std::string bytes = pdf_bytes(layout);
    const bool ok = !bytes.empty() && OliRender_Replace_File(path, [&](FILE *f) {
        return std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    });
    if (!ok && error) *error = "kann " + path + " nicht schreiben";
    return ok;
}

bool OliRender_Write_Png(const OliLayout &layout, int page, double x, double y, double w, double h,
                         const std::string &path, std::string *error) {
    if (page < 0 || page >= static_cast<int>(layout.pages.size()) || !(w > 0) || !(h > 0) || w > OLI_PAGE_W * 4 ||
        h > OLI_PAGE_H * 4) {
        if (error) *error = "keine solche Seite";
        return false;
    }
    const int pw = std::max(1, static_cast<int>(std::lround(w * OLI_PNG_PX_PER_CM)));
    const int ph = std::max(1, static_cast<int>(std::lround(h * OLI_PNG_PX_PER_CM)));
    cairo_surface_t *s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, pw, ph);
    cairo_t *cr = cairo_create(s);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_scale(cr, OLI_PNG_PX_PER_CM, OLI_PNG_PX_PER_CM);
    cairo_translate(cr, -x, -y);
    OliRender_Draw_Page(cr, layout.pages[static_cast<std::size_t>(page)]);
    cairo_destroy(cr);
    cairo_surface_flush(s);

    const bool ok = OliRender_Replace_File(
        path, [&](FILE *f) { return cairo_surface_write_to_png_stream(s, write_file, f) == CAIRO_STATUS_SUCCESS; });
    cairo_surface_destroy(s);
    if (!ok && error) *error = "kann " + path + " nicht schreiben";
    return ok;
}
