// The pictures of the annex parameter sheets, drawn by the program itself: a white picture with
// row labels and formulas (code page 850 texts with the list font's symbols and its markup for
// indices) at the rows where the sheet places its fields, stored once per run as a bitmap file.
#include "annex_sheet_pictures.h"

#include "page_widgets.h"
#include "plat_glyphs.h"

#include <cairo.h>

#include <cstdint>
#include <vector>

namespace {

// Draws one text: "\xCE\\" starts an index (smaller, lower), "\xCE/" a raised one, "\xCEr" goes
// back to normal, "\xCEH" (heading) draws bold.
void draw_text(cairo_t *cr, double x, double y, const std::string &cp850, double size) {
    double shift = 0, scale = 1;
    bool bold = false;
    std::string run;
    auto flush = [&] {
        if (run.empty()) return;
        cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                               bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr, size * scale);
        const std::string utf8 = plat::glyphs_to_utf8(run, plat::Glyph_Font::List);
        cairo_move_to(cr, x, y + shift);
        cairo_show_text(cr, utf8.c_str());
        cairo_text_extents_t te;
        cairo_text_extents(cr, utf8.c_str(), &te);
        x += te.x_advance;
        run.clear();
    };
    for (size_t i = 0; i < cp850.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(cp850[i]);
        if (c == 0xCE && i + 1 < cp850.size()) {
            const char m = cp850[i + 1];
            if (m == '\\' || m == '/' || m == 'r' || m == 'H') {
                flush();
                if (m == '\\') shift = size * 0.25, scale = 0.75;
                if (m == '/') shift = -size * 0.35, scale = 0.75;
                if (m == 'r') shift = 0, scale = 1, bold = false;
                if (m == 'H') bold = true;
                ++i;
                continue;
            }
        }
        run += static_cast<char>(c);
    }
    flush();
}

} // namespace

const char *Nad_Sheet_Picture(const char *name, int w, int h, const std::vector<Nad_Picture_Text> &texts) {
    cairo_surface_t *s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    cairo_t *cr = cairo_create(s);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    for (const Nad_Picture_Text &t : texts) draw_text(cr, t.x, t.y, t.text, t.size);
    cairo_surface_flush(s);
    std::vector<unsigned> px(static_cast<size_t>(w) * static_cast<size_t>(h));
    const unsigned char *data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            px[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] =
                *reinterpret_cast<const uint32_t *>(data + y * stride + x * 4) & 0xFFFFFFu;
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    return Page_Store_Picture(name, w, h, px.data());
}
