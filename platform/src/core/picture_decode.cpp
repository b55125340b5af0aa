// Decoding of picture files into pixels: PNG through cairo's reader, BMP by reading its header
// and pixel rows field by field (palette pictures, true colour, RLE8), both bounded in size.
#include "plat_picture.h"

#include <cairo.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

namespace {

// With both sides capped here, a picture holds at most 100 million pixels, so width times height
// times 4 stays well inside size_t.
constexpr int kMaxSide = 10000;

// No bounds check: the caller must already know that o + 3 lies inside b. The unsigned char casts
// keep bytes of 0x80 and above from being sign-extended into the higher bits.
std::uint32_t le32(std::string_view b, std::size_t o) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[o])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[o + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[o + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[o + 3])) << 24;
}
unsigned le16(std::string_view b, std::size_t o) {
    return static_cast<unsigned>(static_cast<unsigned char>(b[o])) | static_cast<unsigned>(static_cast<unsigned char>(b[o + 1])) << 8;
}

struct PngSource {
    std::string_view bytes;
    std::size_t at = 0;
};

cairo_status_t png_read(void *closure, unsigned char *data, unsigned int length) {
    auto *src = static_cast<PngSource *>(closure);
    // at never passes the end, so the subtraction cannot wrap. A short read is reported as an
    // error instead of handing over a partial block, which turns a truncated file into a failed
    // surface.
    if (src->bytes.size() - src->at < length) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(data, src->bytes.data() + src->at, length);
    src->at += length;
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

bool Plat_Decode_Png(std::string_view bytes, PlatPicture &out) {
    if (bytes.size() < 8 || bytes.substr(0, 8) != std::string_view("\x89PNG\r\n\x1a\n", 8)) return false;
    PngSource src{bytes, 0};
    cairo_surface_t *s = cairo_image_surface_create_from_png_stream(png_read, &src);
    // Cairo returns a surface object even on failure, so the status decides, and the destroy at
    // the end is needed in both cases.
    bool ok = cairo_surface_status(s) == CAIRO_STATUS_SUCCESS;
    if (ok) {
        cairo_surface_t *argb = s;
        int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
        ok = w > 0 && h > 0 && w <= kMaxSide && h <= kMaxSide;
        if (ok && cairo_image_surface_get_format(s) != CAIRO_FORMAT_ARGB32) {
            // grey or colour without alpha: painted onto an ARGB32 surface
            argb = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
            cairo_t *cr = cairo_create(argb);
            cairo_set_source_surface(cr, s, 0, 0);
            cairo_paint(cr);
            cairo_destroy(cr);
        }
        if (ok) {
            // Drawing on the surface may still be pending; cairo requires a flush before its
            // memory is read directly.
            cairo_surface_flush(argb);
            const unsigned char *data = cairo_image_surface_get_data(argb);
            // A cairo row may be longer than w * 4 bytes, so the rows are copied one by one into
            // the tightly packed out.px. The colours stay premultiplied by alpha, as ARGB32 holds
            // them.
            int stride = cairo_image_surface_get_stride(argb);
            out.w = w, out.h = h;
            out.px.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
            for (int y = 0; y < h; ++y)
                std::memcpy(&out.px[static_cast<std::size_t>(y) * static_cast<std::size_t>(w)], data + static_cast<std::ptrdiff_t>(y) * stride,
                            static_cast<std::size_t>(w) * 4);
        }
        if (argb != s) cairo_surface_destroy(argb);
    }
    cairo_surface_destroy(s);
    return ok;
}

bool Plat_Decode_Bmp(std::string_view b, PlatPicture &out) {
    // file header (14 bytes) and an info header of at least 40 bytes
    if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') return false;
    std::uint32_t off = le32(b, 10), info = le32(b, 14);
    if (info < 40 || 14 + static_cast<std::size_t>(info) > b.size()) return false;
    auto w = static_cast<std::int32_t>(le32(b, 18)), hh = static_cast<std::int32_t>(le32(b, 22));
    unsigned bpp = le16(b, 28);
    std::uint32_t comp = le32(b, 30), colours = le32(b, 46);
    // The range test comes before the sign is dropped, so -hh cannot overflow. A negative height
    // means that the rows are stored top row first.
    if (w <= 0 || w > kMaxSide || hh == 0 || hh < -kMaxSide || hh > kMaxSide) return false;
    bool rle8 = comp == 1 && bpp == 8;
    if (!(comp == 0 || rle8) || !(bpp == 1 || bpp == 4 || bpp == 8 || bpp == 24 || bpp == 32)) return false;
    int rows = hh < 0 ? -hh : hh;
    // palette: entries of 4 bytes (blue, green, red, unused) after the info header
    std::vector<std::uint32_t> pal;
    if (bpp <= 8) {
        // A colour count of 0 stands for the full table: 2, 16 or 256 entries for 1, 4 or 8 bits.
        // Larger counts are cut to 256, as no index can reach beyond that.
        std::size_t n = colours ? std::min<std::uint32_t>(colours, 256) : (1u << bpp);
        std::size_t at = 14 + info;
        if (at + 4 * n > b.size()) return false;
        // Read as little endian, blue, green, red and the unused byte give 0x00RRGGBB once masked;
        // the alpha is then set to opaque.
        for (std::size_t i = 0; i < n; ++i) pal.push_back(0xFF000000u | (le32(b, at + 4 * i) & 0xFFFFFFu));
    }
    if (off >= b.size()) return false;
    // Starts out white, which is what remains wherever RLE8 data skips pixels or ends early.
    std::vector<std::uint32_t> px(static_cast<std::size_t>(w) * static_cast<std::size_t>(rows), 0xFFFFFFFFu);
    // Drops pixels outside the picture, so the RLE8 loop may run past a row's end without harm to
    // its neighbours. Bottom-up files are flipped here: with 3 rows, file row 0 lands in y = 2.
    auto put = [&](int x, int file_row, std::uint32_t c) {
        if (x < 0 || x >= w || file_row < 0 || file_row >= rows) return;
        int y = hh > 0 ? rows - 1 - file_row : file_row;
        px[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)] = c;
    };
    auto colour = [&](unsigned i) { return i < pal.size() ? pal[i] : 0xFF000000u; };
    if (rle8) {
        std::size_t p = off;
        int x = 0, r = 0;
        // Data comes in byte pairs: 05 07 paints five pixels of colour 7, while a first byte of 0
        // introduces a command. Running out of pairs is no error; the picture keeps what was
        // painted so far.
        while (p + 1 < b.size() && r < rows) {
            auto n = static_cast<unsigned char>(b[p]), v = static_cast<unsigned char>(b[p + 1]);
            p += 2;
            if (n > 0) {
                for (int i = 0; i < n; ++i) put(x++, r, colour(v));
            } else if (v == 0) {
                x = 0, ++r;  // end of line
            } else if (v == 1) {
                break;  // end of picture
            } else if (v == 2) {
                if (p + 1 >= b.size()) return false;
                x += static_cast<unsigned char>(b[p]), r += static_cast<unsigned char>(b[p + 1]);
                p += 2;
            } else {  // v literal bytes, padded to a word
                if (p + v > b.size()) return false;
                for (int i = 0; i < v; ++i) put(x++, r, colour(static_cast<unsigned char>(b[p + static_cast<std::size_t>(i)])));
                // An odd count has one filler byte behind it: 3 literals advance p by 4.
                p += v + (v & 1);
            }
        }
    } else {
        // Rows are padded to 4 bytes: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 = 4 words,
        // so 16 bytes for 15 used.
        std::size_t stride = ((static_cast<std::size_t>(w) * bpp + 31) / 32) * 4;
        if (off + stride * static_cast<std::size_t>(rows) > b.size()) return false;
        for (int r = 0; r < rows; ++r) {
            std::string_view row = b.substr(off + stride * static_cast<std::size_t>(r), stride);
            for (int x = 0; x < w; ++x) {
                std::uint32_t c;
                if (bpp >= 24) {
                    std::size_t o = static_cast<std::size_t>(x) * (bpp / 8);
                    c = 0xFF000000u | static_cast<std::uint32_t>(static_cast<unsigned char>(row[o + 2])) << 16 |
                        static_cast<std::uint32_t>(static_cast<unsigned char>(row[o + 1])) << 8 |
                        static_cast<unsigned char>(row[o]);
                } else {
                    std::size_t bit = static_cast<std::size_t>(x) * bpp;
                    unsigned byte = static_cast<unsigned char>(row[bit / 8]);
                    // The leftmost pixel sits in the highest bits. With 4 bits per pixel, x = 0
                    // shifts by 4 and x = 1 by 0.
                    unsigned shift = 8 - bpp - static_cast<unsigned>(bit % 8);
                    c = colour((byte >> shift) & ((1u << bpp) - 1));
                }
                put(x, r, c);
            }
        }
    }
    // out is written only here, after the last possible failure, so a rejected file leaves it as
    // it was.
    out.w = w, out.h = rows;
    out.px = std::move(px);
    return true;
}

bool Plat_Decode_Picture(std::string_view bytes, PlatPicture &out) {
    if (bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M') return Plat_Decode_Bmp(bytes, out);
    return Plat_Decode_Png(bytes, out);
}

bool Plat_Load_Picture(const std::string &path, PlatPicture &out) {
    std::string name = path;
    std::replace(name.begin(), name.end(), '\\', '/');
    std::ifstream in(name, std::ios::binary);
    if (!in) return false;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return Plat_Decode_Picture(bytes, out);
}
