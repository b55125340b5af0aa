// The list renderer's own PDF writer: content streams with numbers of three decimals (finer than
// the paper and the viewers need, and cheap to write), streams deflated by libdeflate, the fonts as
// subsets cut by HarfBuzz (TrueType or OpenType with CFF outlines), the outline and the document
// information. The file is the same for the same pages: it holds no time.
#include "vexogrft_pdf.h"

#include "plat_picture.h"

#include FT_ADVANCES_H
#include FT_TRUETYPE_TABLES_H
#include <hb-ft.h>
#include <hb-subset.h>
#include <libdeflate.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string_view>
#include <utility>

namespace {

// libdeflate's level 1: the page contents of a list of 33 pages come out about 3 % smaller than
// zlib's level 3 made them, for little more than half of its work (its levels 2 to 4 save another
// 7 % of the bytes for 1.6 to 1.7 times the work).
constexpr int kDeflateLevel = 1;

const char kHex[] = "0123456789ABCDEF";

void hex4(char *p, unsigned v) {
    p[0] = kHex[(v >> 12) & 15], p[1] = kHex[(v >> 8) & 15], p[2] = kHex[(v >> 4) & 15], p[3] = kHex[v & 15];
}

void hex4(std::string &out, unsigned v) {
    char b[4];
    hex4(b, v);
    out.append(b, 4);
}

// The pairs "00" to "99": the digits of a number are written two at a time.
constexpr struct Digit_Pairs {
    char c[200] = {};
    constexpr Digit_Pairs() {
        for (int k = 0; k < 100; ++k)
            c[2 * k] = static_cast<char>('0' + k / 10), c[2 * k + 1] = static_cast<char>('0' + k % 10);
    }
} kPairs;

// The texts of 0 to 999 and of the thousandths 0.001 to 0.999 (".5", ".25", ".125": no trailing
// zeros), each at the end of four bytes: a path number is one or two copies of four bytes.
struct Piece {
    char c[4] = {};
    unsigned char n = 0;
};
constexpr struct Pieces {
    Piece whole[1000];
    Piece thousandths[1000];
    constexpr Pieces() {
        for (int k = 0; k < 1000; ++k) {
            const char d[3] = {static_cast<char>('0' + k / 100), static_cast<char>('0' + k / 10 % 10),
                               static_cast<char>('0' + k % 10)};
            const int n = k >= 100 ? 3 : k >= 10 ? 2 : 1;
            whole[k].n = static_cast<unsigned char>(n);
            for (int i = 0; i < n; ++i) whole[k].c[4 - n + i] = d[3 - n + i];
            if (k == 0) continue;
            int m = 3;
            while (d[m - 1] == '0') --m;
            thousandths[k].n = static_cast<unsigned char>(m + 1);
            thousandths[k].c[3 - m] = '.';
            for (int i = 0; i < m; ++i) thousandths[k].c[4 - m + i] = d[i];
        }
    }
} kPieces;

// Writes a piece so that it ends just before p (the four bytes before p are written: the
// caller's buffer has room there); where it starts.
char *put_piece(char *p, const Piece &piece) {
    std::memcpy(p - 4, piece.c, 4);
    return p - piece.n;
}

// Writes the decimal digits of u so that they end just before p; the first digit written.
char *whole_digits(char *p, unsigned long long u) {
    while (u >= 100) {
        const unsigned r = static_cast<unsigned>(u % 100);
        u /= 100;
        p -= 2;
        std::memcpy(p, kPairs.c + 2 * r, 2);
    }
    if (u >= 10) {
        p -= 2;
        std::memcpy(p, kPairs.c + 2 * u, 2);
    } else {
        *--p = static_cast<char>('0' + u);
    }
    return p;
}

// Writes `digits` decimal digits of u (leading zeros kept) so that they end just before p.
char *fixed_digits(char *p, unsigned long long u, int digits) {
    for (; digits >= 2; digits -= 2) {
        const unsigned r = static_cast<unsigned>(u % 100);
        u /= 100;
        p -= 2;
        std::memcpy(p, kPairs.c + 2 * r, 2);
    }
    if (digits == 1) *--p = static_cast<char>('0' + u % 10);
    return p;
}

// std::llround for |x| below 2^52, without the library call: the remainder of the truncation is
// exact there.
long long round_half_away(double x) {
    long long t = static_cast<long long>(x);
    const double r = x - static_cast<double>(t);
    if (r >= 0.5)
        ++t;
    else if (r <= -0.5)
        --t;
    return t;
}

// std::nearbyint (ties to even) for 0 <= x, without the library call below 2^52: adding 2^52
// leaves no fraction, and the addition rounds as nearbyint does.
double round_half_even(double x) {
    constexpr double kTwo52 = 4503599627370496.0;
    return x < kTwo52 ? (x + kTwo52) - kTwo52 : std::nearbyint(x);
}

// A colour channel 0..255 as a number 0..1 (three decimals hold every step apart).
const std::string &channel(unsigned c) {
    static const std::vector<std::string> table = [] {
        std::vector<std::string> t(256);
        for (unsigned k = 0; k < 256; ++k) OliPdf_Number(t[k], k / 255.0);
        return t;
    }();
    return table[c & 0xFF];
}

// A PDF text string: a literal for ASCII, else UTF-16BE with its byte order mark.
std::string text_string(const std::string &utf8) {
    bool ascii = true;
    for (unsigned char c : utf8) ascii &= c >= 0x20 && c < 0x7F;
    std::string out;
    if (ascii) {
        out += '(';
        for (char c : utf8) {
            if (c == '(' || c == ')' || c == '\\') out += '\\';
            out += c;
        }
        out += ')';
        return out;
    }
    out = "<FEFF";
    std::size_t i = 0;
    while (i < utf8.size()) {
        const unsigned char c = static_cast<unsigned char>(utf8[i++]);
        char32_t cp = c;
        int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
        if (c >= 0x80) cp = c & (0x3F >> extra);
        for (int k = 0; k < extra && i < utf8.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(utf8[i++]) & 0x3F);
        if (cp < 0x20 || (cp >= 0xD800 && cp < 0xE000) || cp > 0x10FFFF) cp = 0xFFFD;
        if (cp >= 0x10000) {
            hex4(out, 0xD800 + ((cp - 0x10000) >> 10));
            hex4(out, 0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            hex4(out, cp);
        }
    }
    out += '>';
    return out;
}

// True when the sfnt face holds the table `tag`.
bool has_table(FT_Face face, const char *tag) {
    FT_ULong length = 0;
    return FT_Load_Sfnt_Table(face, FT_MAKE_TAG(tag[0], tag[1], tag[2], tag[3]), 0, nullptr, &length) == 0 &&
           length > 0;
}

// ---- fonts ----

// The ToUnicode map of a font: each glyph drawn to the character it was drawn for.
std::string to_unicode(const std::vector<bool> &used, const std::vector<char32_t> &cp) {
    std::vector<std::pair<unsigned, char32_t>> map;
    for (std::size_t g = 0; g < used.size() && g < cp.size(); ++g) {
        const char32_t c = cp[g];
        if (used[g] && c != 0 && c <= 0x10FFFF && !(c >= 0xD800 && c < 0xE000))
            map.emplace_back(static_cast<unsigned>(g), c);
    }
    std::string cmap = "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                       "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                       "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
                       "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
    for (std::size_t k = 0; k < map.size(); k += 100) {
        const std::size_t m = std::min<std::size_t>(100, map.size() - k);
        cmap += std::to_string(m) + " beginbfchar\n";
        for (std::size_t j = k; j < k + m; ++j) {
            cmap += '<';
            hex4(cmap, map[j].first);
            cmap += "> <";
            const char32_t c = map[j].second;
            if (c >= 0x10000) {
                hex4(cmap, 0xD800 + ((c - 0x10000) >> 10));
                hex4(cmap, 0xDC00 + ((c - 0x10000) & 0x3FF));
            } else {
                hex4(cmap, c);
            }
            cmap += ">\n";
        }
        cmap += "endbfchar\n";
    }
    cmap += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
    return cmap;
}

// The most characters number_chars writes (a sign, 13 digits, the point and three decimals),
// with the room before them that its copies of four bytes may write.
constexpr std::size_t kNumberChars = 24;

// Writes OliPdf_Number's text of v so that it ends just before `end`; its first character.
char *number_chars(char *const end, double v) {
    if (!(v == v)) v = 0;
    v = std::clamp(v, -1e12, 1e12);
    const long long n = round_half_away(v * 1000.0);  // |v * 1000| <= 1e15 < 2^52
    char *p = end;
    if (n == 0) {
        *--p = '0';
        return p;
    }
    unsigned long long u = n < 0 ? static_cast<unsigned long long>(-n) : static_cast<unsigned long long>(n);
    const unsigned frac = static_cast<unsigned>(u % 1000);
    u /= 1000;
    if (frac != 0) p = put_piece(p, kPieces.thousandths[frac]);
    p = u < 1000 ? put_piece(p, kPieces.whole[u]) : whole_digits(p, u);
    if (n < 0) *--p = '-';
    return p;
}

// Appends the numbers, each followed by a blank, then the operator `op` (one append for a
// whole path segment).
void append_numbers(std::string &out, std::initializer_list<double> values, std::string_view op) {
    char buf[6 * (kNumberChars + 1) + 8];
    char *const end = buf + sizeof buf;
    char *p = end - op.size();
    std::memcpy(p, op.data(), op.size());
    for (const double *v = values.end(); v != values.begin();) {
        *--p = ' ';
        p = number_chars(p, *--v);
    }
    out.append(p, static_cast<std::size_t>(end - p));
}

// ---- outline ----

struct Node {
    std::vector<int> children;
    int count = 0;  // visible descendants when open
};

}  // namespace

void OliPdf_Number(std::string &out, double v) {
    char buf[kNumberChars];
    char *const end = buf + sizeof buf;
    const char *const p = number_chars(end, v);
    out.append(p, static_cast<std::size_t>(end - p));
}

void OliPdf_Position(std::string &out, double v) {
    if (!(v == v)) v = 0;
    v = std::clamp(v, -1e12, 1e12);
    const double a = std::fabs(v);
    // six decimals; below 0.1 six digits after the zeros that follow the point
    int decimals = 6;
    if (a < 0.1 && a > 0) {
        double t = a * 10;
        int zeros = 1;
        while (t < 0.1 && zeros < 11) t *= 10, ++zeros;
        decimals = zeros + 6;
    }
    static const double kTen[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17};
    static const unsigned long long kTenInt[] = {1ull, 10ull, 100ull, 1000ull, 10000ull, 100000ull, 1000000ull, 10000000ull,
                                                 100000000ull, 1000000000ull, 10000000000ull, 100000000000ull,
                                                 1000000000000ull, 10000000000000ull, 100000000000000ull,
                                                 1000000000000000ull, 10000000000000000ull, 100000000000000000ull};
    // to the nearest, a tie to the even neighbour (as printf rounds: positions in 1/256 of a
    // point often end in a half of the last decimal)
    const unsigned long long n = static_cast<unsigned long long>(round_half_even(a * kTen[decimals]));
    if (n == 0) {
        out += '0';
        return;
    }
    char buf[48];
    char *const end = buf + sizeof buf;
    char *p = end;
    const unsigned long long whole = n / kTenInt[decimals];
    unsigned long long frac = n % kTenInt[decimals];
    if (frac != 0) {
        int digits = decimals;
        while (frac % 10 == 0) frac /= 10, --digits;
        p = fixed_digits(p, frac, digits);
        *--p = '.';
    }
    p = whole_digits(p, whole);
    if (v < 0) *--p = '-';
    out.append(p, static_cast<std::size_t>(end - p));
}

OliPdfMatrix OliPdfMatrix::rotate(double radians) {
    const double s = std::sin(radians), c = std::cos(radians);
    return {c, s, -s, c, 0, 0};
}

OliPdfMatrix OliPdfMatrix::multiply(const OliPdfMatrix &a, const OliPdfMatrix &b) {
    OliPdfMatrix r;
    r.xx = a.xx * b.xx + a.yx * b.xy;
    r.yx = a.xx * b.yx + a.yx * b.yy;
    r.xy = a.xy * b.xx + a.yy * b.xy;
    r.yy = a.xy * b.yx + a.yy * b.yy;
    r.x0 = a.x0 * b.xx + a.y0 * b.xy + b.x0;
    r.y0 = a.x0 * b.yx + a.y0 * b.yy + b.y0;
    return r;
}

bool OliPdfMatrix::invert() {
    if (xy == 0. && yx == 0.) {  // scale and translation
        x0 = -x0;
        y0 = -y0;
        if (xx != 1.) {
            if (xx == 0.) return false;
            xx = 1. / xx;
            x0 *= xx;
        }
        if (yy != 1.) {
            if (yy == 0.) return false;
            yy = 1. / yy;
            y0 *= yy;
        }
        return true;
    }
    const double det = xx * yy - yx * xy;
    if (!std::isfinite(det) || det == 0) return false;
    const OliPdfMatrix adj{yy, -yx, -xy, xx, xy * y0 - yy * x0, yx * x0 - xx * y0};
    const double s = 1 / det;
    *this = OliPdfMatrix{adj.xx * s, adj.yx * s, adj.xy * s, adj.yy * s, adj.x0 * s, adj.y0 * s};
    return true;
}

std::string OliPdf_Deflate(std::string_view bytes) {
    // one compressor for the whole run (its tables are set up once); the zlib format, as
    // /FlateDecode reads it
    struct Compressor {
        libdeflate_compressor *c = libdeflate_alloc_compressor(kDeflateLevel);
        ~Compressor() { libdeflate_free_compressor(c); }
    };
    static thread_local Compressor compressor;
    if (!compressor.c) return {};
    // into a buffer kept for the run (its room is not cleared for each page), then copied out
    // at the size it came to
    static thread_local std::vector<char> room;
    const std::size_t bound = libdeflate_zlib_compress_bound(compressor.c, bytes.size());
    if (room.size() < bound) room.resize(bound);
    const std::size_t size = libdeflate_zlib_compress(compressor.c, bytes.data(), bytes.size(), room.data(), bound);
    if (size == 0) return {};
    return std::string(room.data(), size);
}

OliPdfFontFile OliPdf_Font_Subset(FT_Face face, const std::vector<bool> &used, const std::vector<char32_t> &chars) {
    OliPdfFontFile file;
    if (!face || !FT_IS_SFNT(face)) return file;
    // outlines a PDF embeds: TrueType's, or CFF in an OpenType file (not CFF2, which no PDF reader
    // of today takes)
    file.cff = !has_table(face, "glyf");
    if (file.cff && !has_table(face, "CFF ")) return file;
    hb_face_t *hb = hb_ft_face_create_referenced(face);
    hb_subset_input_t *input = hb_subset_input_create_or_fail();
    if (!input) {
        hb_face_destroy(hb);
        return file;
    }
    hb_set_t *glyphs = hb_subset_input_glyph_set(input);
    hb_set_add(glyphs, 0);
    for (std::size_t g = 0; g < used.size(); ++g)
        if (used[g]) hb_set_add(glyphs, static_cast<hb_codepoint_t>(g));
    hb_set_t *unicodes = hb_subset_input_unicode_set(input);
    for (char32_t c : chars) {
        const FT_UInt g = FT_Get_Char_Index(face, c);
        if (g != 0 && g < used.size() && used[g]) hb_set_add(unicodes, c);
    }
    hb_set_t *drop = hb_subset_input_set(input, HB_SUBSET_SETS_DROP_TABLE_TAG);
    for (const char *tag : {"GSUB", "GPOS", "GDEF", "BASE", "JSTF", "MATH", "kern"})
        hb_set_add(drop, HB_TAG(tag[0], tag[1], tag[2], tag[3]));
    hb_subset_input_set_flags(input, HB_SUBSET_FLAGS_RETAIN_GIDS | HB_SUBSET_FLAGS_NOTDEF_OUTLINE);
    hb_face_t *subset = hb_subset_or_fail(hb, input);
    hb_subset_input_destroy(input);
    hb_face_destroy(hb);
    if (!subset) return file;
    hb_blob_t *blob = hb_face_reference_blob(subset);
    unsigned length = 0;
    const char *data = hb_blob_get_data(blob, &length);
    if (data && length > 0) file.bytes.assign(data, length);
    hb_blob_destroy(blob);
    hb_face_destroy(subset);
    return file;
}

// ---- pages ----

OliPdfFile::OliPdfFile(double width_pt, double height_pt) : width_(width_pt), height_(height_pt) {}

void OliPdfFile::begin_page() {
    ops_.clear();
    path_.clear();
    fill_rgb_ = stroke_rgb_ = 0;  // black, as every page starts
    line_width_ = 1;
    dashed_ = caps_set_ = in_text_ = fill_pending_ = false;
    text_font_ = -1;
    pending_.clear();
    // y downwards from the page's top, as cairo's device space
    ops_ += "1 0 0 -1 0 ";
    OliPdf_Position(ops_, height_);
    ops_ += " cm\n";
}

void OliPdfFile::end_page() {
    end_text();
    settle();
    pages_.push_back(OliPdf_Deflate(ops_));
    ops_.clear();
}

void OliPdfFile::move(double x, double y) {
    settle();
    append_numbers(path_, {x, y}, "m\n");
}

void OliPdfFile::line(double x, double y) { append_numbers(path_, {x, y}, "l\n"); }

void OliPdfFile::curve(double x1, double y1, double x2, double y2, double x3, double y3) {
    append_numbers(path_, {x1, y1, x2, y2, x3, y3}, "c\n");
}

void OliPdfFile::close() { path_ += "h\n"; }

void OliPdfFile::rect(double x, double y, double w, double h) {
    settle();
    append_numbers(path_, {x, y, w, h}, "re\n");
}

void OliPdfFile::circle(double cx, double cy, double r) {
    // four quarters, each a cubic within 0.03 % of the radius
    const double k = 0.5522847498307936 * r;
    move(cx + r, cy);
    curve(cx + r, cy + k, cx + k, cy + r, cx, cy + r);
    curve(cx - k, cy + r, cx - r, cy + k, cx - r, cy);
    curve(cx - r, cy - k, cx - k, cy - r, cx, cy - r);
    curve(cx + k, cy - r, cx + r, cy - k, cx + r, cy);
    close();
}

void OliPdfFile::set_fill(unsigned rgb) {
    if (fill_rgb_ == static_cast<long>(rgb)) return;
    fill_rgb_ = rgb;
    ops_ += channel(rgb >> 16), ops_ += ' ', ops_ += channel(rgb >> 8), ops_ += ' ', ops_ += channel(rgb), ops_ += " rg\n";
}

void OliPdfFile::set_stroke(unsigned rgb) {
    if (stroke_rgb_ == static_cast<long>(rgb)) return;
    stroke_rgb_ = rgb;
    ops_ += channel(rgb >> 16), ops_ += ' ', ops_ += channel(rgb >> 8), ops_ += ' ', ops_ += channel(rgb), ops_ += " RG\n";
}

void OliPdfFile::stroke(unsigned rgb, double width, const std::vector<double> *dash, bool keep) {
    end_text();
    set_stroke(rgb);
    if (!caps_set_) {
        ops_ += "0 J 2 j\n";  // butt ends, bevelled corners
        caps_set_ = true;
    }
    // pen widths and dashes as precise as text positions (a hair line is 0.28 points wide)
    if (width != line_width_) {
        line_width_ = width;
        OliPdf_Position(ops_, width);
        ops_ += " w\n";
    }
    if (dash && !dash->empty()) {
        ops_ += '[';
        for (double d : *dash) OliPdf_Position(ops_, d), ops_ += ' ';
        ops_ += "] 0 d\n";
        dashed_ = true;
    } else if (dashed_) {
        ops_ += "[] 0 d\n";
        dashed_ = false;
    }
    ops_ += path_;
    // a path filled and then stroked is one operator
    ops_ += fill_pending_ ? (fill_even_odd_ ? "B*\n" : "B\n") : "S\n";
    fill_pending_ = false;
    if (!keep) path_.clear();
}

void OliPdfFile::fill(unsigned rgb, bool even_odd, bool keep) {
    end_text();
    settle();
    set_fill(rgb);
    if (keep) {  // written with the stroke that follows, or alone before anything else
        fill_pending_ = true;
        fill_even_odd_ = even_odd;
        return;
    }
    ops_ += path_;
    ops_ += even_odd ? "f*\n" : "f\n";
    path_.clear();
}

void OliPdfFile::settle() {
    if (!fill_pending_) return;
    fill_pending_ = false;
    ops_ += path_;
    ops_ += fill_even_odd_ ? "f*\n" : "f\n";
}

// ---- text ----

int OliPdfFile::font(FT_Face face) {
    for (std::size_t k = 0; k < fonts_.size(); ++k)
        if (fonts_[k].face == face) return static_cast<int>(k);
    Font f;
    f.face = face;
    f.em = face->units_per_EM > 0 ? face->units_per_EM : 1000;
    const std::size_t n = face->num_glyphs > 0 ? static_cast<std::size_t>(face->num_glyphs) : 0;
    f.used.assign(n, false);
    f.cp.assign(n, 0);
    f.advance.assign(n, -1);
    fonts_.push_back(std::move(f));
    return static_cast<int>(fonts_.size() - 1);
}

double OliPdfFile::read_advance(int f, unsigned index) {
    Font &font = fonts_[static_cast<std::size_t>(f)];
    if (index >= font.advance.size()) return 0;
    double &a = font.advance[index];
    if (a < 0) {
        FT_Fixed units = 0;
        a = FT_Get_Advance(font.face, index, FT_LOAD_NO_SCALE, &units) == 0 ? static_cast<double>(units) / font.em : 0;
    }
    return a;
}

void OliPdfFile::glyphs(int f, const OliPdfMatrix &scale, unsigned rgb, const OliPdfGlyph *g, std::size_t n) {
    if (n == 0) return;
    settle();
    // a new colour ends the text object (the next starts with its own text matrix)
    if (fill_rgb_ != static_cast<long>(rgb)) {
        end_text();
        set_fill(rgb);
    }
    bool new_object = false;
    if (!in_text_) {
        ops_ += "BT\n";
        in_text_ = true;
        new_object = true;
        text_font_ = -1;
    }
    // the text matrix: the font's with its y axis turned (glyphs upwards on a page downwards)
    OliPdfMatrix tm = OliPdfMatrix::multiply(OliPdfMatrix::scale(1, -1), scale);
    if (new_object || tm.xx != text_matrix_.xx || tm.yx != text_matrix_.yx || tm.xy != text_matrix_.xy ||
        tm.yy != text_matrix_.yy) {
        flush_glyphs();
        tm.x0 = g[0].x, tm.y0 = g[0].y;
        OliPdfMatrix inverse = tm;
        if (!inverse.invert()) return;
        text_matrix_ = tm;
        to_text_ = inverse;
        cur_x_ = next_x_ = 0;
        // entries below a millionth of a millionth of the largest are noise of the turn
        // (a list sets its text in a few sizes: the text of the four entries of the last few
        // matrices is kept and written again)
        const double e = std::max({std::fabs(tm.xx), std::fabs(tm.xy), std::fabs(tm.yx), std::fabs(tm.yy)}) * 1e-12;
        Scale_Text *known = nullptr;
        for (Scale_Text &t : scale_texts_)
            if (!t.text.empty() && tm.xx == t.m[0] && tm.yx == t.m[1] && tm.xy == t.m[2] && tm.yy == t.m[3]) known = &t;
        if (!known) {
            known = &scale_texts_[next_scale_text_];
            next_scale_text_ = (next_scale_text_ + 1) % scale_texts_.size();
            known->text.clear();
            for (double v : {tm.xx, tm.yx, tm.xy, tm.yy}) {
                OliPdf_Position(known->text, std::fabs(v) < e ? 0 : v);
                known->text += ' ';
            }
            known->m[0] = tm.xx, known->m[1] = tm.yx, known->m[2] = tm.xy, known->m[3] = tm.yy;
        }
        ops_ += known->text;
        for (double v : {tm.x0, tm.y0}) {
            OliPdf_Position(ops_, std::fabs(v) < e ? 0 : v);
            ops_ += ' ';
        }
        ops_ += "Tm\n";
    }
    if (f != text_font_) {
        flush_glyphs();
        ops_ += "/F";
        ops_ += std::to_string(f);
        ops_ += " 1 Tf\n";
        text_font_ = f;
    }
    Font &font = fonts_[static_cast<std::size_t>(f)];
    if (font.used.empty()) return;  // a face without glyphs (its file is finally refused)
    for (std::size_t k = 0; k < n; ++k) {
        const unsigned index = g[k].index < font.used.size() ? g[k].index : 0;
        if (font.cp[index] == 0) {  // (a glyph given its character is marked used already)
            font.used[index] = true;
            font.cp[index] = g[k].cp;
        }
        double x = g[k].x, y = g[k].y;
        to_text_.apply(x, y);
        if (!std::isfinite(x) || !std::isfinite(y) || std::fabs(x) > 1e9) continue;  // no place on a page
        // a glyph off the baseline, or far along it, is moved to
        if (std::fabs(x - next_x_) > 10 || std::fabs(y) > 0.001) {
            flush_glyphs();
            OliPdfMatrix inverse = text_matrix_;
            inverse.invert();
            text_matrix_.x0 = g[k].x, text_matrix_.y0 = g[k].y;
            const OliPdfMatrix move = OliPdfMatrix::multiply(text_matrix_, inverse);
            OliPdf_Position(ops_, move.x0);
            ops_ += ' ';
            OliPdf_Position(ops_, move.y0);
            ops_ += " Td\n";
            to_text_ = text_matrix_;
            to_text_.invert();
            cur_x_ = next_x_ = 0;
            x = 0;
        }
        const double adv = advance(f, index);
        // a glyph stands for the first character it was drawn for (.notdef for the first one the
        // face lacks); another character drawn with it (a second the face lacks, or one of two
        // the face draws alike) is told to text tools as the text it is, so that copied text
        // holds what was written
        const bool other = g[k].cp != 0 && g[k].cp != font.cp[index];
        if (other) {
            flush_glyphs();
            std::string utf8;
            const char32_t c = g[k].cp;
            if (c < 0x80) utf8 += static_cast<char>(c);
            else if (c < 0x800) utf8 += static_cast<char>(0xC0 | (c >> 6)), utf8 += static_cast<char>(0x80 | (c & 0x3F));
            else if (c < 0x10000)
                utf8 += static_cast<char>(0xE0 | (c >> 12)), utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
                    utf8 += static_cast<char>(0x80 | (c & 0x3F));
            else
                utf8 += static_cast<char>(0xF0 | (c >> 18)), utf8 += static_cast<char>(0x80 | ((c >> 12) & 0x3F)),
                    utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F)), utf8 += static_cast<char>(0x80 | (c & 0x3F));
            ops_ += "/Span << /ActualText " + text_string(utf8) + " >> BDC\n";
        }
        pending_.push_back(Pending{index, x, adv});
        next_x_ = x + adv;
        if (other) {
            flush_glyphs();
            ops_ += "EMC\n";
        }
        if (pending_.size() == 200) flush_glyphs();
    }
}

// Writes the glyphs collected as one TJ: each where it lies, shifted by whole thousandths of
// an em where it does not follow its neighbour (shifts under three thousandths are left out).
void OliPdfFile::flush_glyphs() {
    if (pending_.empty()) return;
    // at most 200 glyphs (glyphs() flushes there), each four hex digits and a shift of at most
    // 24 characters
    char buf[200 * 28 + 8];
    char *q = buf;
    *q++ = '[', *q++ = '<';
    for (const Pending &p : pending_) {
        if (p.x != cur_x_) {
            const double d = -1000.0 * (p.x - cur_x_);
            const long long shift = std::fabs(d) < 1e15 ? round_half_away(d) : std::llround(d);
            if (shift >= 3 || shift <= -3) {
                char digits[24];
                char *const digits_end = digits + sizeof digits;
                char *s = whole_digits(digits_end, shift < 0 ? 0 - static_cast<unsigned long long>(shift)
                                                             : static_cast<unsigned long long>(shift));
                if (shift < 0) *--s = '-';
                *q++ = '>';
                std::memcpy(q, s, static_cast<std::size_t>(digits_end - s));
                q += digits_end - s;
                *q++ = '<';
                cur_x_ -= static_cast<double>(shift) / 1000.0;
            }
        }
        hex4(q, p.index);
        q += 4;
        cur_x_ += p.advance;
    }
    std::memcpy(q, ">]TJ\n", 5);
    q += 5;
    ops_.append(buf, static_cast<std::size_t>(q - buf));
    pending_.clear();
}

// A span of its own, outside any text object, so that it closes where it began whatever text
// objects and colours the glyphs inside it take.
void OliPdfFile::begin_copy_text(const std::string &utf8) {
    end_text();
    settle();
    ops_ += "/Span << /ActualText " + text_string(utf8) + " >> BDC\n";
}

void OliPdfFile::end_copy_text() {
    end_text();
    settle();
    ops_ += "EMC\n";
}

void OliPdfFile::end_text() {
    if (!in_text_) return;
    flush_glyphs();
    ops_ += "ET\n";
    in_text_ = false;
}

// ---- pictures ----

void OliPdfFile::picture(const PlatPicture &pic, double x, double y, double w, double h) {
    if (pic.w <= 0 || pic.h <= 0 || pic.px.size() < static_cast<std::size_t>(pic.w) * static_cast<std::size_t>(pic.h)) return;
    end_text();
    settle();
    Image im;
    im.w = pic.w, im.h = pic.h;
    const std::size_t count = static_cast<std::size_t>(pic.w) * static_cast<std::size_t>(pic.h);
    std::string rgb(count * 3, '\0'), alpha(count, '\0');
    bool opaque = true;
    for (std::size_t k = 0; k < count; ++k) {
        const std::uint32_t px = pic.px[k];
        const unsigned a = px >> 24;
        opaque &= a == 255;
        alpha[k] = static_cast<char>(a);
        for (int c = 0; c < 3; ++c) {
            unsigned v = (px >> (16 - 8 * c)) & 0xFF;  // premultiplied
            v = a == 0 ? 0 : std::min(255u, (v * 255 + a / 2) / a);
            rgb[3 * k + static_cast<std::size_t>(c)] = static_cast<char>(v);
        }
    }
    im.rgb = OliPdf_Deflate(rgb);
    if (!opaque) im.alpha = OliPdf_Deflate(alpha);
    images_.push_back(std::move(im));
    ops_ += "q\n";
    for (double v : {w, 0.0, 0.0, -h, x, y + h}) num(v);  // the top row at the top
    ops_ += "cm\n/I";
    ops_ += std::to_string(images_.size() - 1);
    ops_ += " Do\nQ\n";
}

// ---- document ----

void OliPdfFile::outline(int level, const std::string &title_utf8, int page, double x, double y, bool open) {
    outline_.push_back(Outline{level, title_utf8, page, x, y, open});
}

void OliPdfFile::info(const std::string &title_utf8, const std::string &creator) {
    title_ = title_utf8;
    creator_ = creator;
}

// The object numbers: 1 catalogue, 2 page tree, 3 information, 4 resources, then per page the
// page and its contents, per font five (font, CID font, descriptor, font file, ToUnicode), per
// picture one or two (pixels, alpha), the outline's root and entries. Each object's offset is
// kept for the cross-reference table.
struct OliPdfFile::Writer {
    std::string &out;
    int page_count = 0, first_page = 5, first_font = 0, outline_root = 0, total = 0;
    std::vector<int> image_obj{};
    std::vector<std::size_t> at{};

    void begin(int obj) {
        at[static_cast<std::size_t>(obj)] = out.size();
        out += std::to_string(obj);
        out += " 0 obj\n";
    }
    void ref(int obj) {
        out += std::to_string(obj);
        out += " 0 R";
    }
    void stream(int obj, const std::string &deflated, const std::string &extra) {
        begin(obj);
        out += "<< /Length " + std::to_string(deflated.size()) + " /Filter /FlateDecode" + extra + " >>\nstream\n";
        out += deflated;
        out += "\nendstream\nendobj\n";
    }
    // the table of the objects' offsets and the trailer
    void cross_reference() {
        const std::size_t xref = out.size();
        out += "xref\n0 " + std::to_string(total) + "\n0000000000 65535 f \n";
        char line[32];
        for (int k = 1; k < total; ++k) {
            std::snprintf(line, sizeof line, "%010zu 00000 n \n", at[static_cast<std::size_t>(k)]);
            out += line;
        }
        out += "trailer\n<< /Size " + std::to_string(total) + " /Root 1 0 R /Info 3 0 R >>\nstartxref\n" +
               std::to_string(xref) + "\n%%EOF\n";
    }
};

bool OliPdfFile::finish(std::string &out, std::string *why) {
    end_text();
    if (pages_.empty()) pages_.push_back(OliPdf_Deflate(""));  // a document has a page
    std::vector<OliPdfFontFile> files;
    if (!embed_fonts(files, why)) return false;

    out.clear();
    Writer w{out};
    w.page_count = static_cast<int>(pages_.size());
    w.first_font = w.first_page + 2 * w.page_count;
    int next = w.first_font + 5 * static_cast<int>(fonts_.size());
    for (const Image &im : images_) {
        w.image_obj.push_back(next);
        next += im.alpha.empty() ? 1 : 2;
    }
    w.outline_root = outline_.empty() ? 0 : next;
    w.total = outline_.empty() ? next : next + 1 + static_cast<int>(outline_.size());
    w.at.assign(static_cast<std::size_t>(w.total), 0);

    // OpenType font files came with PDF 1.6
    const bool open_type = std::any_of(files.begin(), files.end(), [](const OliPdfFontFile &f) { return f.cff; });
    out += open_type ? "%PDF-1.6\n" : "%PDF-1.5\n";
    out += "%\xB5\xED\xAE\xFB\n";
    write_document(w);
    write_pages(w);
    write_fonts(w, files);
    write_images(w);
    write_outline(w);
    w.cross_reference();
    return true;
}

// The subset of each font's face; false (with the face's name in `why`) when one cannot be cut.
bool OliPdfFile::embed_fonts(std::vector<OliPdfFontFile> &files, std::string *why) {
    for (Font &font : fonts_) {
        if (!font.used.empty()) font.used[0] = true;
        files.push_back(OliPdf_Font_Subset(font.face, font.used, font.cp));
        if (files.back().bytes.empty()) {
            if (why) {
                const char *name = font.face ? FT_Get_Postscript_Name(font.face) : nullptr;
                *why = "kann die Schrift " + std::string(name && *name ? name : "?") + " nicht einbetten";
            }
            return false;
        }
    }
    return true;
}

// The catalogue, the page tree, the document information and the resources all pages share.
void OliPdfFile::write_document(Writer &w) const {
    std::string &out = w.out;
    w.begin(1);
    out += "<< /Type /Catalog /Pages 2 0 R";
    if (w.outline_root) {
        out += " /Outlines ";
        w.ref(w.outline_root);
    }
    out += " >>\nendobj\n";
    w.begin(2);
    out += "<< /Type /Pages /Count " + std::to_string(w.page_count) + " /Kids [";
    for (int p = 0; p < w.page_count; ++p) {
        out += ' ';
        w.ref(w.first_page + 2 * p);
    }
    out += " ] >>\nendobj\n";
    w.begin(3);
    out += "<<";
    if (!title_.empty()) out += " /Title " + text_string(title_);
    if (!creator_.empty()) out += " /Creator " + text_string(creator_);
    out += " >>\nendobj\n";
    w.begin(4);
    out += "<< /Font <<";
    for (std::size_t f = 0; f < fonts_.size(); ++f) {
        out += " /F" + std::to_string(f) + ' ';
        w.ref(w.first_font + 5 * static_cast<int>(f));
    }
    out += " >> /XObject <<";
    for (std::size_t i = 0; i < images_.size(); ++i) {
        out += " /I" + std::to_string(i) + ' ';
        w.ref(w.image_obj[i]);
    }
    out += " >> >>\nendobj\n";
}

// Each page and its content stream.
void OliPdfFile::write_pages(Writer &w) const {
    std::string box = "[0 0 ";
    OliPdf_Position(box, width_);
    box += ' ';
    OliPdf_Position(box, height_);
    box += ']';
    for (int p = 0; p < w.page_count; ++p) {
        w.begin(w.first_page + 2 * p);
        w.out += "<< /Type /Page /Parent 2 0 R /MediaBox " + box + " /Resources 4 0 R /Contents ";
        w.ref(w.first_page + 2 * p + 1);
        w.out += " >>\nendobj\n";
        w.stream(w.first_page + 2 * p + 1, pages_[static_cast<std::size_t>(p)], "");
    }
}

// Each font: the Type0 font, its CID font with the widths of the glyphs drawn, the descriptor,
// the subset's file and the ToUnicode map of each glyph to the character it was drawn for.
void OliPdfFile::write_fonts(Writer &w, const std::vector<OliPdfFontFile> &files) {
    std::string &out = w.out;
    for (std::size_t f = 0; f < fonts_.size(); ++f) {
        const Font &font = fonts_[f];
        const OliPdfFontFile &file = files[f];
        const int obj = w.first_font + 5 * static_cast<int>(f);
        // the subset's tag: six capitals from the face and its glyphs, the same for the same file
        std::uint32_t hash = 2166136261u;
        const char *ps = FT_Get_Postscript_Name(font.face);
        const std::string face_name = ps && *ps ? ps : "DejaVu";
        for (char c : face_name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
        for (std::size_t g = 0; g < font.used.size(); ++g)
            if (font.used[g]) hash = (hash ^ static_cast<std::uint32_t>(g)) * 16777619u;
        std::string name;
        for (int k = 0; k < 6; ++k, hash /= 26) name += static_cast<char>('A' + hash % 26);
        name += '+';
        for (char c : face_name)
            if (c > ' ' && c < 0x7F && !std::strchr("()<>[]{}/%#", c)) name += c;
        const double scale = 1000.0 / font.em;

        w.begin(obj);
        out += "<< /Type /Font /Subtype /Type0 /BaseFont /" + name + " /Encoding /Identity-H /DescendantFonts [";
        w.ref(obj + 1);
        out += "] /ToUnicode ";
        w.ref(obj + 4);
        out += " >>\nendobj\n";

        // the CID is the glyph id: TrueType says so by its map, a CFF font of an OpenType file
        // that is not keyed by CIDs takes it so
        w.begin(obj + 1);
        out += std::string("<< /Type /Font /Subtype /") + (file.cff ? "CIDFontType0" : "CIDFontType2") +
               " /BaseFont /" + name +
               " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >> /FontDescriptor ";
        w.ref(obj + 2);
        if (!file.cff) out += " /CIDToGIDMap /Identity";
        // the widths in whole thousandths of an em, cut towards zero: text tools place the
        // characters by them
        out += " /W [";
        for (std::size_t g = 0; g < font.used.size();) {
            if (!font.used[g]) {
                ++g;
                continue;
            }
            out += ' ' + std::to_string(g) + " [";
            for (; g < font.used.size() && font.used[g]; ++g)
                out += ' ' + std::to_string(static_cast<long>(advance(static_cast<int>(f), static_cast<unsigned>(g)) * 1000.0));
            out += " ]";
        }
        out += " ] >>\nendobj\n";

        const FT_BBox &bb = font.face->bbox;
        w.begin(obj + 2);
        out += "<< /Type /FontDescriptor /FontName /" + name + " /Flags 4 /FontBBox [";
        // whole thousandths of an em, cut towards zero (text tools read the words' boxes from
        // ascent and descent)
        const auto em1000 = [&](double v) { return std::to_string(static_cast<long>(v * scale)); };
        for (FT_Pos v : {bb.xMin, bb.yMin, bb.xMax, bb.yMax}) out += ' ' + em1000(static_cast<double>(v));
        out += " ] /ItalicAngle 0 /Ascent " + em1000(font.face->ascender) + " /Descent " +
               em1000(font.face->descender) + " /CapHeight " + em1000(static_cast<double>(bb.yMax)) + " /StemV 80 " +
               (file.cff ? "/FontFile3 " : "/FontFile2 ");
        w.ref(obj + 3);
        out += " >>\nendobj\n";

        w.stream(obj + 3, OliPdf_Deflate(file.bytes),
                 file.cff ? std::string(" /Subtype /OpenType") : " /Length1 " + std::to_string(file.bytes.size()));
        w.stream(obj + 4, OliPdf_Deflate(to_unicode(font.used, font.cp)), "");
    }
}

// Each picture's pixels, and its alpha as a soft mask where it is not opaque.
void OliPdfFile::write_images(Writer &w) const {
    for (std::size_t i = 0; i < images_.size(); ++i) {
        const Image &im = images_[i];
        const std::string dims = " /Type /XObject /Subtype /Image /Width " + std::to_string(im.w) + " /Height " + std::to_string(im.h) + " /BitsPerComponent 8";
        std::string extra = dims + " /ColorSpace /DeviceRGB /Interpolate false";
        if (!im.alpha.empty()) extra += " /SMask " + std::to_string(w.image_obj[i] + 1) + " 0 R";
        w.stream(w.image_obj[i], im.rgb, extra);
        if (!im.alpha.empty())
            w.stream(w.image_obj[i] + 1, im.alpha, dims + " /ColorSpace /DeviceGray /Interpolate false");
    }
}

// The outline: its root and the entries, each with its parent, siblings, children and place.
void OliPdfFile::write_outline(Writer &w) const {
    if (!w.outline_root) return;
    std::string &out = w.out;
    // the tree as the levels give it: an entry is the child of the last entry above its level
    const int n = static_cast<int>(outline_.size());
    std::vector<Node> nodes(static_cast<std::size_t>(n) + 1);  // the root last
    std::vector<int> parent_of(static_cast<std::size_t>(n));
    int parents[8];
    std::fill(std::begin(parents), std::end(parents), n);
    for (int k = 0; k < n; ++k) {
        const int level = std::clamp(outline_[static_cast<std::size_t>(k)].level, 1, 7);
        parent_of[static_cast<std::size_t>(k)] = parents[level - 1];
        nodes[static_cast<std::size_t>(parents[level - 1])].children.push_back(k);
        for (int l = level; l < 8; ++l) parents[l] = k;
    }
    for (int j = n - 1; j >= -1; --j) {  // children come after their parent, the root last
        const int k = j < 0 ? n : j;
        Node &node = nodes[static_cast<std::size_t>(k)];
        for (int c : node.children) {
            node.count += 1;
            if (outline_[static_cast<std::size_t>(c)].open) node.count += nodes[static_cast<std::size_t>(c)].count;
        }
    }
    auto obj_of = [&](int k) { return k == n ? w.outline_root : w.outline_root + 1 + k; };
    auto family = [&](const Node &node) {
        if (node.children.empty()) return;
        out += " /First ";
        w.ref(obj_of(node.children.front()));
        out += " /Last ";
        w.ref(obj_of(node.children.back()));
    };
    w.begin(w.outline_root);
    out += "<< /Type /Outlines";
    family(nodes[static_cast<std::size_t>(n)]);
    out += " /Count " + std::to_string(nodes[static_cast<std::size_t>(n)].count) + " >>\nendobj\n";
    for (int k = 0; k < n; ++k) {
        const Outline &o = outline_[static_cast<std::size_t>(k)];
        const Node &node = nodes[static_cast<std::size_t>(k)];
        const std::vector<int> &sibs = nodes[static_cast<std::size_t>(parent_of[static_cast<std::size_t>(k)])].children;
        const std::size_t pos = static_cast<std::size_t>(std::find(sibs.begin(), sibs.end(), k) - sibs.begin());
        w.begin(obj_of(k));
        out += "<< /Title " + text_string(o.title) + " /Parent ";
        w.ref(obj_of(parent_of[static_cast<std::size_t>(k)]));
        if (pos > 0) {
            out += " /Prev ";
            w.ref(obj_of(sibs[pos - 1]));
        }
        if (pos + 1 < sibs.size()) {
            out += " /Next ";
            w.ref(obj_of(sibs[pos + 1]));
        }
        family(node);
        if (!node.children.empty()) out += " /Count " + std::to_string(o.open ? node.count : -node.count);
        out += " /Dest [";
        w.ref(w.first_page + 2 * std::clamp(o.page, 0, std::max(0, w.page_count - 1)));
        out += " /XYZ ";
        OliPdf_Number(out, o.x);
        out += ' ';
        OliPdf_Number(out, o.y);
        out += " 0] >>\nendobj\n";
    }
}
