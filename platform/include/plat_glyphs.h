// Symbol glyphs of the program's fonts: code page 850 bytes that the list (output) font and the
// screen font show as Greek letters and technical signs instead of their code page 850 letters.
// One table for the renderer of output lists and for the screen text drawing.
#pragma once

#include <string>
#include <string_view>

namespace plat {

enum class Glyph_Font { List, Screen };

// The character a font shows for one code page 850 byte (its code page 850 letter unless the
// font has a symbol there).
char32_t glyph_code_point(unsigned char b, Glyph_Font font);
// Code page 850 text -> UTF-8 with the font's symbols; every byte is kept (no control handling).
std::string glyphs_to_utf8(std::string_view cp850, Glyph_Font font);
// Appends one code point as UTF-8.
void append_utf8(std::string &out, char32_t cp);

} // namespace plat
