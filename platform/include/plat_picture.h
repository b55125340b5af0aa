// Pictures decoded into pixels: PNG through cairo, Windows BMP (1, 4, 8, 24 and 32 bits per
// pixel, uncompressed or RLE8) through our own reader. Used by the screen's bitmaps and by the
// output-list renderer.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct PlatPicture {
    int w = 0, h = 0;
    std::vector<std::uint32_t> px;  // 0xAARRGGBB, alpha premultiplied (cairo's ARGB32), top row first
};

// False for anything that is not a whole, readable picture of at most 10000 x 10000 pixels.
bool Plat_Decode_Bmp(std::string_view bytes, PlatPicture &out);
bool Plat_Decode_Png(std::string_view bytes, PlatPicture &out);
// By the file's signature.
bool Plat_Decode_Picture(std::string_view bytes, PlatPicture &out);
// Reads and decodes a file; '\\' in the name is read as '/'.
bool Plat_Load_Picture(const std::string &path, PlatPicture &out);
