// The symbol table of the program's fonts: which code page 850 bytes the list font and the screen
// font draw as symbols. Where the two fonts differ the table has one entry per font.
#include "plat_glyphs.h"

#include "plat_cp850.h"

namespace {

struct Glyph_Entry {
    unsigned char byte;
    char32_t list;    // list (output) font
    char32_t screen;  // screen font
};

constexpr Glyph_Entry kSymbols[] = {
    {0x86, U'\u2225', U'\u2225'},  // parallel
    {0x87, U'\u22A5', U'\u22A5'},  // perpendicular
    {0x88, U'\u2192', U'\u2192'},  // arrow before results ("name = value" tails)
    {0x89, U'\u2030', U'\u2030'},  // per mille
    {0x8C, U'\u2300', U'\u2300'},  // diameter
    {0xA2, U'\u03C7', U'\u00F3'},  // chi in the list font (interaction of plate and column buckling)
    {0xA3, U'\u0394', U'\u0394'},  // Delta
    {0xA5, U'\u03B5', U'\u03B5'},  // epsilon
    {0xB0, U'\u03B8', U'\u03B8'},  // theta
    {0xB2, U'\u03A3', U'\u03A3'},  // Sigma of a sum row
    {0xB8, U'\u03C8', U'\u03C8'},  // psi
    {0xBA, U'\u03B1', U'\u03B1'},  // alpha
    {0xBB, U'\u03B2', U'\u03B2'},  // beta
    {0xBC, U'\u03C7', U'\u03C7'},  // chi
    {0xBE, U'\u03B5', U'\u03B5'},  // epsilon
    {0xC0, U'\u03B3', U'\u03B3'},  // gamma
    {0xC1, U'\u03B7', U'\u03B7'},  // eta, first principal axis
    {0xC5, U'\u03BB', U'\u03BB'},  // lambda
    {0xC6, U'\u03BC', U'\u03BC'},  // mu
    {0xC7, U'\u03BD', U'\u03BD'},  // nu
    {0xC9, U'\u03C0', U'\u2554'},  // pi in the list font
    {0xCB, U'\u03C1', U'\u03C1'},  // rho
    {0xCC, U'\u03C3', U'\u03C3'},  // sigma
    {0xD0, U'\u03C9', U'\u03C9'},  // omega
    {0xD1, U'\u03BE', U'\u00D0'},  // xi in the list font
    {0xD2, U'\u03C8', U'\u03C8'},  // psi
    {0xD3, U'\u03B6', U'\u03B6'},  // zeta, second principal axis
    {0xD6, U'\u03C4', U'\u03C4'},  // tau
    {0xDA, U'\u03A6', U'\u2220'},  // Phi in the list font, angle sign on the screen pages
    {0xE0, U'\u03B1', U'\u03B1'},  // alpha
    {0xEC, U'\u221E', U'\u221E'},  // infinity
    {0xF2, U'\u2265', U'\u2265'},  // greater or equal
    {0xF3, U'\u2264', U'\u2264'},  // less or equal
    {0xF7, U'\u2248', U'\u2248'},  // approximately
    {0xF8, U'\u00B0', U'\u00B0'},  // degree
    {0xFA, U'\u00B3', U'\u00B3'},  // cubed
    {0xFD, U'\u00B2', U'\u00B2'},  // squared
};

} // namespace

namespace plat {

char32_t glyph_code_point(unsigned char b, Glyph_Font font) {
    if (b >= 0x80)
        for (const Glyph_Entry &e : kSymbols)
            if (e.byte == b) return font == Glyph_Font::List ? e.list : e.screen;
    return cp850_code_point(b);
}

void append_utf8(std::string &out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string glyphs_to_utf8(std::string_view cp850, Glyph_Font font) {
    std::string out;
    out.reserve(cp850.size() + 8);
    for (char c : cp850) append_utf8(out, glyph_code_point(static_cast<unsigned char>(c), font));
    return out;
}

} // namespace plat
