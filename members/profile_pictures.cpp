// The profile-manager pictures of the section block, drawn with cairo into pixels and stored as
// bitmap files with Page_Store_Picture, as the button bar's pictures are.
#include "profile_pictures.h"

#include "page_widgets.h"
#include "num_constants.h"

#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

std::vector<unsigned> pixels_of(cairo_surface_t *s, int w, int h) {
    cairo_surface_flush(s);
    std::vector<unsigned> px((std::size_t)w * h);
    const unsigned char *data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            px[(std::size_t)y * w + x] = *reinterpret_cast<const uint32_t *>(data + y * stride + x * 4) & 0xFFFFFFu;
    return px;
}

void rgb(cairo_t *cr, unsigned c) { cairo_set_source_rgb(cr, (c >> 16 & 255) / 255.0, (c >> 8 & 255) / 255.0, (c & 255) / 255.0); }

// An I section of height h and width b about (cx, cy), flanges and web of thickness t.
void i_section(cairo_t *cr, double cx, double cy, double b, double h, double t) {
    cairo_rectangle(cr, cx - b / 2, cy - h / 2, b, t);
    cairo_rectangle(cr, cx - b / 2, cy + h / 2 - t, b, t);
    cairo_rectangle(cr, cx - t / 2, cy - h / 2, t, h);
    cairo_fill(cr);
}

// A channel opening to the right and an angle, both with their left edge at x.
void channel(cairo_t *cr, double x, double cy, double b, double h, double t) {
    cairo_rectangle(cr, x, cy - h / 2, b, t);
    cairo_rectangle(cr, x, cy + h / 2 - t, b, t);
    cairo_rectangle(cr, x, cy - h / 2, t, h);
    cairo_fill(cr);
}
void angle(cairo_t *cr, double x, double y_top, double b, double h, double t) {
    cairo_rectangle(cr, x, y_top, t, h);
    cairo_rectangle(cr, x, y_top + h - t, b, t);
    cairo_fill(cr);
}

} // namespace

const char *Profile_Manager_Picture(void) {
    static std::string file;
    if (!file.empty()) return file.c_str();
    const int w = 56, h = 49;
    cairo_surface_t *s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    cairo_t *cr = cairo_create(s);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);  // no blended edges against the key colour
    rgb(cr, PROFILE_PICTURE_KEY_RGB);
    cairo_paint(cr);
    // two cards behind the front one: the catalogue
    for (int k = 2; k >= 0; --k) {
        cairo_rectangle(cr, 2 + 3 * k + 0.5, 8 - 3 * k + 0.5, 40, 36);
        rgb(cr, k ? 0xE8E4D8u : 0xFFFFF4u);
        cairo_fill_preserve(cr);
        rgb(cr, 0x606060u);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    // the sections on the front card and a title bar
    rgb(cr, 0x2864C8u);
    cairo_rectangle(cr, 3, 9, 39, 5);
    cairo_fill(cr);
    rgb(cr, 0x404040u);
    i_section(cr, 14, 28, 14, 18, 3);
    channel(cr, 25, 28, 8, 18, 3);
    angle(cr, 35, 19, 6, 18, 3);
    // a pointer at the lower right: "choose"
    rgb(cr, 0xC00000u);
    cairo_move_to(cr, 44, 30);
    cairo_line_to(cr, 54, 40);
    cairo_line_to(cr, 49, 40);
    cairo_line_to(cr, 51, 46);
    cairo_line_to(cr, 49, 47);
    cairo_line_to(cr, 47, 41);
    cairo_line_to(cr, 44, 44);
    cairo_close_path(cr);
    cairo_fill(cr);
    std::vector<unsigned> px = pixels_of(s, w, h);
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    file = Page_Store_Picture("Prof_ManagerS.bmp", w, h, px.data());
    return file.c_str();
}

const char *Profile_Options_Button_Picture(void) {
    static std::string file;
    if (!file.empty()) return file.c_str();
    const int bw = 50, bh = 24, w = 4 * bw;
    cairo_surface_t *s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, bh);
    cairo_t *cr = cairo_create(s);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    // faces of the four states and the colour of their marks
    const unsigned face[4] = {0xD4D0C8u, 0xE0DCD4u, 0xF0ECE4u, 0xC8C4BCu};
    const unsigned mark[4] = {0x9A9A9Au, 0x2864C8u, 0x1E50B4u, 0x1E50B4u};
    for (int st = 0; st < 4; ++st) {
        const double x = st * bw, press = st == 3 ? 1 : 0;
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
        cairo_rectangle(cr, x + 1, 1, bw - 2, bh - 2);
        rgb(cr, face[st]);
        cairo_fill(cr);
        // a raised frame, sunken when pressed
        cairo_set_line_width(cr, 1);
        rgb(cr, st == 3 ? 0x606060u : 0xFCFCFCu);
        cairo_move_to(cr, x + 1.5, bh - 1.5);
        cairo_line_to(cr, x + 1.5, 1.5);
        cairo_line_to(cr, x + bw - 1.5, 1.5);
        cairo_stroke(cr);
        rgb(cr, st == 3 ? 0xFCFCFCu : 0x606060u);
        cairo_move_to(cr, x + bw - 1.5, 1.5);
        cairo_line_to(cr, x + bw - 1.5, bh - 1.5);
        cairo_line_to(cr, x + 1.5, bh - 1.5);
        cairo_stroke(cr);
        // a small I section and three dots: "choose a section"
        rgb(cr, mark[st]);
        i_section(cr, x + 14 + press, 12 + press, 10, 14, 2);
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
        for (int d = 0; d < 3; ++d) {
            cairo_arc(cr, x + 26 + 6 * d + press, 16 + press, 1.6, 0, 2 * kPi);
            cairo_fill(cr);
        }
    }
    std::vector<unsigned> px = pixels_of(s, w, bh);
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    file = Page_Store_Picture("but_options.bmp", w, bh, px.data());
    return file.c_str();
}
