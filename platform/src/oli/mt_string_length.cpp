// Print library: MT_String_Length, the printed width of a list text in character cells of the
// list font. The widths come from the DejaVu Sans Mono metrics read through cairo-ft (the same
// files in every mode, no display needed); markup pairs behind 0xCE are not counted.
#include "vexogrft_render.h"
#include "vexogrft_text.h"

#include <cairo-ft.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <string>

namespace {

struct MonoMetrics {
    FT_Library lib = nullptr;
    FT_Face face = nullptr;
    cairo_font_face_t *cairo_face = nullptr;
    cairo_scaled_font_t *font = nullptr;
    double cell = 0;  // advance of one character cell at size 1
};

const MonoMetrics &metrics() {
    static MonoMetrics m = [] {
        MonoMetrics x;
        const char *path = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";
        if (FT_Init_FreeType(&x.lib) != 0) return x;
        if (FT_New_Face(x.lib, path, 0, &x.face) != 0) {
            x.face = nullptr;
            return x;
        }
        x.cairo_face = cairo_ft_font_face_create_for_ft_face(x.face, 0);
        cairo_matrix_t size, ctm;
        cairo_matrix_init_identity(&size);
        cairo_matrix_init_identity(&ctm);
        cairo_font_options_t *opt = cairo_font_options_create();
        cairo_font_options_set_hint_metrics(opt, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(opt, CAIRO_HINT_STYLE_NONE);
        x.font = cairo_scaled_font_create(x.cairo_face, &size, &ctm, opt);
        cairo_font_options_destroy(opt);
        if (cairo_scaled_font_status(x.font) != CAIRO_STATUS_SUCCESS) {
            x.font = nullptr;
            return x;
        }
        cairo_text_extents_t e;
        cairo_scaled_font_text_extents(x.font, "0", &e);
        x.cell = e.x_advance;
        return x;
    }();
    return m;
}

char32_t next_cp(const std::string &s, std::size_t &i) {
    unsigned char c = static_cast<unsigned char>(s[i++]);
    if (c < 0x80) return c;
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : 1;
    char32_t cp = c & (0x3F >> extra);
    for (int k = 0; k < extra && i < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    return cp;
}

}  // namespace

double MT_String_Length(const char *text) {
    if (!text || !*text) return 0;
    OliLine line = OliRender_Parse_Markup(text);
    const MonoMetrics &m = metrics();
    double width = 0;
    for (const OliRun &run : line.runs) {
        if (run.tab) continue;
        std::size_t i = 0;
        while (i < run.text.size()) {
            std::size_t b = i;
            char32_t cp = next_cp(run.text, i);
            // a glyph the mono face lacks is printed from DejaVu Sans inside one cell
            if (!m.font || m.cell <= 0 || FT_Get_Char_Index(m.face, cp) == 0) {
                width += 1;
                continue;
            }
            std::string one = run.text.substr(b, i - b);
            cairo_text_extents_t e;
            cairo_scaled_font_text_extents(m.font, one.c_str(), &e);
            width += e.x_advance / m.cell;
        }
    }
    return width;
}
