// Code page 850 texts: the program keeps every text as code page 850 bytes, in memory and in
// files. Sources are UTF-8; the literal operator _cp turns a UTF-8 literal into its code page
// 850 bytes at compile time, and the codec below converts to UTF-8 for screen, console and PDF.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace plat {

// Unicode code points of the bytes 0x80..0xFF of code page 850.
inline constexpr char32_t kCp850High[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,
    0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0,
    0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4,
    0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE,
    0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580,
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE,
    0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4,
    0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8,
    0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0,
};

// Decodes one UTF-8 sequence starting at s[i]; advances i.
constexpr char32_t utf8_next(const char *s, std::size_t n, std::size_t &i) {
    unsigned char c = static_cast<unsigned char>(s[i++]);
    if (c < 0x80) return c;
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : 1;
    char32_t cp = c & (0x3F >> extra);
    for (int k = 0; k < extra && i < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    return cp;
}

// The code page 850 byte of a code point; '?' where the code page has none.
constexpr unsigned char cp850_byte(char32_t cp) {
    if (cp < 0x80) return static_cast<unsigned char>(cp);
    for (int k = 0; k < 128; ++k)
        if (kCp850High[k] == cp) return static_cast<unsigned char>(0x80 + k);
    return '?';
}

template <std::size_t N> struct Utf8Lit {
    char text[N]{};
    constexpr Utf8Lit(const char (&s)[N]) {
        for (std::size_t i = 0; i < N; ++i) text[i] = s[i];
    }
};

// Number of code page 850 bytes (with the final NUL) a UTF-8 literal turns into.
template <std::size_t N> constexpr std::size_t cp850_size(const char (&s)[N]) {
    std::size_t i = 0, count = 0;
    while (i < N - 1) { utf8_next(s, N - 1, i); ++count; }
    return count + 1;
}

// True when s[0..n) is well-formed UTF-8. A literal such as "\xCESchub" (a raw code page 850
// byte written into a UTF-8 source) is not: its 0xCE would swallow the next character.
constexpr bool utf8_well_formed(const char *s, std::size_t n) {
    for (std::size_t i = 0; i < n;) {
        unsigned char c = static_cast<unsigned char>(s[i++]);
        if (c < 0x80) continue;
        if (c < 0xC2 || c > 0xF4) return false;
        int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : 1;
        for (int k = 0; k < extra; ++k, ++i)
            if (i >= n || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return false;
    }
    return true;
}

// Stops the compilation of a _cp literal that is not UTF-8 (a throw cannot be evaluated at
// compile time); write the markup byte as its character "╬" or build the text in steps.
constexpr bool cp850_literal_is_utf8(const char *s, std::size_t n) {
    if (!utf8_well_formed(s, n)) throw "a _cp literal must be UTF-8";
    return true;
}

template <Utf8Lit L> struct Cp850Holder {
    static_assert(cp850_literal_is_utf8(L.text, sizeof(L.text) - 1));
    static constexpr std::size_t size = cp850_size(L.text);
    static constexpr std::array<char, size> bytes = [] {
        std::array<char, size> out{};
        std::size_t i = 0, o = 0;
        constexpr std::size_t n = sizeof(L.text) - 1;
        while (i < n) out[o++] = static_cast<char>(cp850_byte(utf8_next(L.text, n, i)));
        out[o] = 0;
        return out;
    }();
};

// Code page 850 text -> UTF-8 (exact for all 256 byte values; 0 ends the text).
std::string cp850_to_utf8(std::string_view cp850);
// UTF-8 -> code page 850; characters without a code page 850 byte become '?'.
std::string utf8_to_cp850(std::string_view utf8);
// The text (code page 850) of a file name as the disk names it: names on the disk are UTF-8; a
// name that is not well-formed UTF-8 is taken as code page 850 bytes already.
std::string path_text(std::string_view disk_name);
// The code point of one code page 850 byte.
constexpr char32_t cp850_code_point(unsigned char b) { return b < 0x80 ? b : kCp850High[b - 0x80]; }

} // namespace plat

// "Größe"_cp is the NUL-terminated code page 850 text of the literal.
template <plat::Utf8Lit L> constexpr const char *operator""_cp() {
    return plat::Cp850Holder<L>::bytes.data();
}
