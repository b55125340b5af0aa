// Helpers of the renderer tests: read a file whole, make a fresh temporary folder, and run a
// command (pdftotext, pdfinfo) for its standard output; draw a laid-out page into pixels.
#pragma once

#include "vexogrft_render.h"

#include <cairo.h>
#include <gtest/gtest.h>
#include "temp_dir.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace oli_render_test {

inline std::string slurp(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline std::string temp_dir(const char *tag) { return test_support::make_temp_dir(tag); }

inline std::string run(const std::string &cmd) {
    std::string out;
    FILE *p = popen(cmd.c_str(), "r");
    if (!p) return out;
    char buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    pclose(p);
    return out;
}

// Page drawn into a picture of 20 pixels per cm on white paper (with `as_pdf` as the PDF writer
// draws it).
struct Picture {
    static constexpr double kPxPerCm = 20;
    cairo_surface_t *s;
    explicit Picture(const OliPage &page, bool as_pdf = false) {
        s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(21 * kPxPerCm),
                                       static_cast<int>(29.7 * kPxPerCm));
        cairo_t *cr = cairo_create(s);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        cairo_scale(cr, kPxPerCm, kPxPerCm);
        if (as_pdf) OliRender_Draw_Pdf_Page(cr, page);
        else OliRender_Draw_Page(cr, page);
        cairo_destroy(cr);
        cairo_surface_flush(s);
    }
    ~Picture() { cairo_surface_destroy(s); }
    unsigned pixel(double x_cm, double y_cm) const {
        const unsigned char *data = cairo_image_surface_get_data(s);
        int stride = cairo_image_surface_get_stride(s);
        int x = static_cast<int>(x_cm * kPxPerCm), y = static_cast<int>(y_cm * kPxPerCm);
        if (x < 0 || y < 0 || x >= cairo_image_surface_get_width(s) || y >= cairo_image_surface_get_height(s))
            return 0xFFFFFFu;
        return *reinterpret_cast<const std::uint32_t *>(data + y * stride + 4 * x) & 0xFFFFFFu;
    }
};

}  // namespace oli_render_test
