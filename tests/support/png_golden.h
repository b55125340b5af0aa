// Golden pictures: a graphic block of the output list rendered to PNG as `olirender --block N`
// renders it, compared pixel by pixel with the golden file within a tolerance. With
// BRACKET_UPDATE_GOLDEN set in the environment the golden file is rewritten from the rendering.
#pragma once

#include "vexogrft_render.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace png_golden {

struct Picture {
    cairo_surface_t *s;
    explicit Picture(const std::string &path) : s(cairo_image_surface_create_from_png(path.c_str())) {}
    ~Picture() { cairo_surface_destroy(s); }
    Picture(const Picture &) = delete;
    Picture &operator=(const Picture &) = delete;
    bool ok() const { return cairo_surface_status(s) == CAIRO_STATUS_SUCCESS; }
    int w() const { return cairo_image_surface_get_width(s); }
    int h() const { return cairo_image_surface_get_height(s); }
    unsigned at(int x, int y) const {
        const unsigned char *d = cairo_image_surface_get_data(s);
        return *reinterpret_cast<const std::uint32_t *>(d + y * cairo_image_surface_get_stride(s) + 4 * x) & 0xFFFFFFu;
    }
    // Pixels that are not white.
    int ink() const {
        int n = 0;
        for (int y = 0; y < h(); ++y)
            for (int x = 0; x < w(); ++x) n += at(x, y) != 0xFFFFFFu;
        return n;
    }
};

// Pixels whose colour differs by more than a fifth of the range in a channel.
inline int differing(const Picture &a, const Picture &b) {
    int n = 0;
    for (int y = 0; y < a.h(); ++y)
        for (int x = 0; x < a.w(); ++x) {
            const unsigned p = a.at(x, y), q = b.at(x, y);
            for (int shift : {0, 8, 16})
                if (std::abs(static_cast<int>((p >> shift) & 0xFF) - static_cast<int>((q >> shift) & 0xFF)) > 51) {
                    ++n;
                    break;
                }
        }
    return n;
}

// Compares the rendered picture `png` with `golden` (rewritten from it with BRACKET_UPDATE_GOLDEN):
// the same size, at most `max_differing` pixels differing, by default one pixel in 200 (the fonts
// are loaded by file, so texts keep their metrics; a little antialiasing may differ), and ink on at
// least `min_ink` of the pixels. The default lets a small part that moved by a few pixels through
// (a bolt row shifted by 4 pixels changes about 2000 of a page's million); a picture that must
// catch that passes a cap of a few dozen pixels: the renderer draws the same pixels from the same
// list whatever the compiler and sanitizers.
inline void expect_picture_matches(const std::string &png, const std::string &golden, double min_ink = 0.02,
                                   int max_differing = -1) {
    if (std::getenv("BRACKET_UPDATE_GOLDEN"))
        std::filesystem::copy_file(png, golden, std::filesystem::copy_options::overwrite_existing);
    const Picture now(png), want(golden);
    ASSERT_TRUE(now.ok()) << png;
    ASSERT_TRUE(want.ok()) << golden;
    ASSERT_EQ(now.w(), want.w());
    ASSERT_EQ(now.h(), want.h());
    const int cap = max_differing >= 0 ? max_differing : now.w() * now.h() / 200;
    EXPECT_LE(differing(now, want), cap) << "compare " << png << " with " << golden;
    EXPECT_GT(now.ink(), now.w() * now.h() * min_ink) << png;
}

// Renders graphic block `block` of the list file `oli` to `png` and compares it with `golden` as
// expect_picture_matches does.
inline void expect_matches(const std::string &oli, int block, const std::string &png, const std::string &golden,
                           double min_ink = 0.02, int max_differing = -1) {
    std::string error;
    ASSERT_EQ(OliRender_File(oli, png, &error, nullptr, block), 0) << error;
    expect_picture_matches(png, golden, min_ink, max_differing);
}

} // namespace png_golden
