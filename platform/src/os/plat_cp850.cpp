// The code page 850 <-> UTF-8 codec used where text leaves the program for screen, console or PDF.
#include "plat_cp850.h"

namespace plat {

// The range of cp picks one to four bytes; the lead byte takes the top bits, each later byte six
// more: U+00E9 gives 0xC3 0xA9.
static void append_utf8(std::string &out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string cp850_to_utf8(std::string_view cp850) {
    std::string out;
    out.reserve(cp850.size() * 2);
    // The cast matters where char is signed: byte 0x82 would otherwise reach the lookup as -126.
    for (char c : cp850) append_utf8(out, cp850_code_point(static_cast<unsigned char>(c)));
    return out;
}

std::string utf8_to_cp850(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) out += static_cast<char>(cp850_byte(utf8_next(utf8.data(), utf8.size(), i)));
    return out;
}

std::string path_text(std::string_view disk_name) {
    // A name that is not well-formed UTF-8, such as one with a lone 0x82, comes back byte for
    // byte.
    if (!utf8_well_formed(disk_name.data(), disk_name.size())) return std::string(disk_name);
    return utf8_to_cp850(disk_name);
}

} // namespace plat
