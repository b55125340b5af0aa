// Reader of the output-list file: paragraph blocks, tables, graphic blocks, page and contents
// commands and the '#' layout commands, with the inline 0xCE markup split into styled runs.
// A list that is broken or cut off gives what could be read and the line where reading stopped.
#include "vexogrft_render.h"

#include "plat_glyphs.h"

#include <charconv>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <cstring>

namespace {

// The UTF-8 bytes of the list font's character for each code page 850 byte, encoded once.
struct Utf8_Glyph {
    char b[4];
    unsigned char n;
};

// The glyphs of all 256 bytes (a loop over many characters asks for the table once).
const Utf8_Glyph *list_glyphs() {
    static const struct Table {
        Utf8_Glyph g[256];
        Table() {
            for (int c = 0; c < 256; ++c) {
                std::string u;
                plat::append_utf8(u, plat::glyph_code_point(static_cast<unsigned char>(c), plat::Glyph_Font::List));
                g[c].n = static_cast<unsigned char>(std::min<std::size_t>(u.size(), 4));
                std::memcpy(g[c].b, u.data(), g[c].n);
            }
        }
    } table;
    return table.g;
}

const Utf8_Glyph &list_glyph(unsigned char b) { return list_glyphs()[b]; }

void append_glyph(std::string &out, unsigned char b) {
    const Utf8_Glyph &g = list_glyph(b);
    if (g.n == 1) out.push_back(g.b[0]);
    else out.append(g.b, g.n);
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Finite numbers in a sane range: fuzzed lists must not produce infinities.
double sane(double v) {
    if (!std::isfinite(v)) return 0.0;
    return std::clamp(v, -4.3e9, 4.3e9);
}

// Integer of a read number, safe for any value.
int as_int(double v) { return static_cast<int>(std::clamp(v, -2.0e9, 2.0e9)); }

// A plain decimal token ([-]digits[.digits], as the writers write them) at `start` (before
// `stop`) of at most 15 significant digits and 22 decimals, read without a library call: its
// digits form an integer m below 2^53 and the divisor 10^decimals is a double too, so
// m / 10^decimals is one correctly rounded operation and gives the very double that strtod or
// from_chars give. The end of the token, or nullptr (nothing read) for any other token, which
// then takes the general path.
inline const char *plain_decimal(const char *const start, const char *const stop, double &out) {
    static constexpr double kTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                      1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const char *p = start;
    const bool negative = p < stop && *p == '-';
    if (negative) ++p;
    // the digits as one integer: leading zeros add nothing, so it holds the significant digits
    const char *const first = p;
    std::uint64_t m = 0;
    unsigned d = 0;
    for (; p < stop && (d = static_cast<unsigned char>(*p) - static_cast<unsigned>('0')) < 10; ++p) m = m * 10 + d;
    const char *const int_end = p;
    std::ptrdiff_t decimals = 0;
    if (p < stop && *p == '.') {
        const char *const frac = ++p;
        for (; p < stop && (d = static_cast<unsigned char>(*p) - static_cast<unsigned>('0')) < 10; ++p) m = m * 10 + d;
        decimals = p - frac;
    }
    // the token must end here
    if (p < stop && *p != ' ' && *p != '\n' && *p != '\t' && *p != '\r') return nullptr;
    const std::ptrdiff_t digits = (int_end - first) + decimals;
    if (digits == 0) return nullptr;
    if (digits > 15) {
        // longer tokens: at most 15 significant digits, 22 decimals, and short enough for the
        // general path's buffer
        std::ptrdiff_t zeros = 0;
        for (const char *q = first; q < p && (*q == '0' || *q == '.'); ++q) zeros += *q == '0';
        if (digits - zeros > 15 || decimals > 22 || p - start > 63) return nullptr;
    }
    double v = static_cast<double>(m);
    if (decimals > 0) v /= kTen[decimals];
    out = negative ? -v : v;
    return p;
}

// Parses one number at s[i] (skipping blanks); false when there is none.
bool parse_number(std::string_view s, std::size_t &i, double &out) {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\r')) ++i;
    if (i >= s.size()) return false;
    double v = 0;
    if (const char *end = plain_decimal(s.data() + i, s.data() + s.size(), v)) {
        i = static_cast<std::size_t>(end - s.data());
        out = sane(v);
        return true;
    }
    char buf[64];
    std::size_t n = 0;
    while (i + n < s.size() && n < sizeof buf - 1) {
        char c = s[i + n];
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') break;
        buf[n++] = c;
    }
    buf[n] = 0;
    // Any other plain decimal goes through from_chars, which rounds as strtod does at a
    // fraction of its cost; anything else (a sign, an exponent, hex, a token that only begins
    // with a number) takes strtod.
    std::size_t plain = buf[0] == '-' ? 1 : 0;
    while (plain < n && ((buf[plain] >= '0' && buf[plain] <= '9') || buf[plain] == '.')) ++plain;
    if (plain == n && n > (buf[0] == '-' ? 1u : 0u)) {
        const auto r = std::from_chars(buf, buf + n, v);
        if (r.ec == std::errc() && r.ptr == buf + n) {
            i += n;
            out = sane(v);
            return true;
        }
    }
    char *end_ptr = nullptr;
    if (n > 2 && buf[0] == '0' && (buf[1] == 'x' || buf[1] == 'X'))
        v = static_cast<double>(std::strtoul(buf, &end_ptr, 16));
    else
        v = std::strtod(buf, &end_ptr);
    if (end_ptr == buf) return false;
    i += static_cast<std::size_t>(end_ptr - buf);
    out = sane(v);
    return true;
}

std::vector<double> parse_numbers(std::string_view s) {
    std::vector<double> v;
    std::size_t i = 0;
    double x;
    while (v.size() < 64 && parse_number(s, i, x)) v.push_back(x);
    return v;
}

bool parse_hex_word(std::string_view s, unsigned &word) {
    s = trim(s);
    if (s.size() < 3 || s[0] != '0' || (s[1] != 'x' && s[1] != 'X')) return false;
    char buf[32];
    std::size_t n = std::min<std::size_t>(s.size(), sizeof buf - 1);
    std::memcpy(buf, s.data(), n);
    buf[n] = 0;
    char *end = nullptr;
    unsigned long v = std::strtoul(buf, &end, 16);
    if (end == buf + 2) return false;
    word = static_cast<unsigned>(v);
    return true;
}

// Text of a line without the one leading blank the writers put in front.
std::string_view text_of(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!line.empty() && line.front() == ' ') line.remove_prefix(1);
    return line;
}

// The lines of the file with their byte offsets (graphic records are read across lines).
struct Source {
    std::string_view bytes;
    std::vector<std::size_t> starts;  // offset of each line
    std::size_t count() const { return starts.size(); }
    std::string_view line(std::size_t k) const {
        std::size_t b = starts[k];
        std::size_t e = k + 1 < starts.size() ? starts[k + 1] - 1 : bytes.size();
        std::string_view s = bytes.substr(b, e - b);
        if (!s.empty() && s.back() == '\n') s.remove_suffix(1);
        if (!s.empty() && s.back() == '\r') s.remove_suffix(1);
        return s;
    }
};

struct Reader {
    Source src;
    std::size_t k = 0;  // next line
    OliDocument doc;

    bool at_end() const { return k >= src.count(); }
    bool stop(const char *reason, std::size_t line) {
        if (!doc.broken) {
            if (line >= src.count() && line > 0) line = src.count() - 1;  // cut off: the last line
            doc.broken = true;
            doc.stop_line = static_cast<int>(line + 1);
            doc.stop_reason = reason;
        }
        return false;
    }
    // The next line when it is not a '#' command; false (and a stop) otherwise.
    bool take(std::string_view &out, const char *what) {
        if (at_end()) return stop(what, k);
        std::string_view l = src.line(k);
        if (!trim(l).empty() && trim(l).front() == '#') return stop(what, k);
        out = l;
        ++k;
        return true;
    }
    void push(OliItem &&item) { doc.items.push_back(std::move(item)); }

    bool read_attributes(OliParaFormat &f);
    bool read_paragraphs(std::size_t start);
    bool read_table(std::size_t start);
    bool read_graphic(std::size_t start);
    bool read_command(std::string_view name, std::size_t start);
    void run();
};

bool Reader::read_attributes(OliParaFormat &f) {
    std::string_view l;
    if (!take(l, "Absatzformat fehlt") || !parse_hex_word(l, f.word)) return stop("Absatzformat unlesbar", k ? k - 1 : 0);
    bool hooks = (f.word & 0x3) != 0;  // their lines have no known shape: skip to the end mark
    if (!hooks) {
        if (!take(l, "Absatzstil fehlt")) return false;
        std::vector<double> v = parse_numbers(l);
        if (v.empty()) return stop("Absatzstil unlesbar", k - 1);
        f.style = as_int(v[0]);
        if (f.word & 0x10) {
            if (!take(l, "Abstand fehlt")) return false;
            v = parse_numbers(l);
            if (v.size() >= 2) f.space_before = v[1];
        }
        if (f.word & 0x20) {
            if (!take(l, "Einzug fehlt")) return false;
            v = parse_numbers(l);
            if (v.size() >= 4) { f.left_indent = v[1]; f.right_indent = v[3]; }
        }
        if (f.word & 0x40) {
            unsigned tw = 0;
            if (!take(l, "Tabulatoren fehlen")) return false;
            std::vector<double> head = parse_numbers(l);
            if (!parse_hex_word(l, tw)) return stop("Tabulatoren unlesbar", k - 1);
            std::size_t n = tw == 2 ? 1 : head.size() >= 2 ? static_cast<std::size_t>(std::clamp(head[1], 0.0, 100.0)) : 0;
            for (std::size_t t = 0; t < n; ++t) {
                if (!take(l, "Tabulator fehlt")) return false;
                v = parse_numbers(l);
                // unit code 2: steps of the list's indent unit (0.3 cm); others: cm
                if (v.size() >= 2 && v[1] > 0) f.tabs.push_back(as_int(v[0]) == 2 ? v[1] * 0.3 : v[1]);
            }
            std::sort(f.tabs.begin(), f.tabs.end());
        }
        if (f.word & 0x400) {
            if (!take(l, "Zeilenabstand fehlt")) return false;
            v = parse_numbers(l);
            if (!v.empty() && v[0] > 0.1 && v[0] < 10) f.line_spacing = v[0];
        }
        if (f.word & 0x800) {
            if (!take(l, "Zusatzeinzug fehlt")) return false;
            v = parse_numbers(l);
            if (v.size() >= 2) f.extra_indent = v[1];
        }
        if (f.word & 0x200) {
            if (!take(l, "Absatzwerte fehlen")) return false;
        }
    }
    // The block ends with "-1"; tolerate a few unknown lines before it.
    for (int guard = 0; guard < 50; ++guard) {
        if (!take(l, "Absatzformat ohne Ende")) return false;
        if (trim(l) == "-1") return true;
    }
    return stop("Absatzformat ohne Ende", k);
}

bool Reader::read_paragraphs(std::size_t start) {
    OliItem item;
    item.kind = OliItemKind::Paragraph;
    item.line = static_cast<int>(start + 1);
    if (!read_attributes(item.para.fmt)) {
        return false;
    }
    for (;;) {
        if (at_end()) {
            if (!item.para.lines.empty()) push(std::move(item));
            return stop("Liste endet mitten im Absatz", k);
        }
        std::string_view l = src.line(k);
        std::string_view t = trim(l);
        if (t == "#END_OF_TEXT") {
            ++k;
            std::string_view w;
            unsigned word = 0;
            if (!take(w, "Absatzende fehlt") || !parse_hex_word(w, word)) {
                push(std::move(item));
                return stop("Absatzende unlesbar", k ? k - 1 : 0);
            }
            item.para.break_word = word;
            item.para.keep_with_next = (word & 0x2000) != 0;
            if (word & 0x1000) {
                if (!take(w, "Abstand fehlt")) { push(std::move(item)); return false; }
                std::vector<double> v = parse_numbers(w);
                if (v.size() >= 2) item.para.space_after = v[1];
            }
            push(std::move(item));
            if (word & 0x4) {
                item = OliItem{};
                item.kind = OliItemKind::Paragraph;
                item.line = static_cast<int>(k + 1);
                if (!read_attributes(item.para.fmt)) return false;
                continue;
            }
            if (!take(w, "Absatzende fehlt")) return false;
            if (trim(w) != "-1") return stop("Absatzende unlesbar", k - 1);
            return true;
        }
        if (!t.empty() && t.front() == '#' && l.front() == '#') {
            if (!item.para.lines.empty()) push(std::move(item));
            return stop("Absatz ohne Ende", k);
        }
        ++k;
        std::string_view text = text_of(l);
        if (trim(text) == "#NEWPAGE") {  // the page break written as paragraph text
            OliParaFormat f = item.para.fmt;
            if (!item.para.lines.empty()) push(std::move(item));
            OliItem np;
            np.kind = OliItemKind::NewPage;
            np.line = static_cast<int>(k);
            push(std::move(np));
            item = OliItem{};
            item.kind = OliItemKind::Paragraph;
            item.line = static_cast<int>(k + 1);
            item.para.fmt = f;
            continue;
        }
        item.para.lines.push_back(OliRender_Parse_Markup(text));
        item.para.lines.back().source_line = static_cast<int>(k);
    }
}

bool Reader::read_table(std::size_t start) {
    OliItem item;
    item.kind = OliItemKind::Table;
    item.line = static_cast<int>(start + 1);
    OliTable &tb = item.table;
    std::string_view l;
    if (!take(l, "Tabellenkopf fehlt")) return false;
    std::vector<double> counts = parse_numbers(l);
    if (counts.size() < 3) return stop("Tabellenkopf unlesbar", k - 1);
    for (int g = 0; g < 3; ++g) {
        int n = static_cast<int>(std::clamp(counts[g], 0.0, 1000.0));
        for (int c = 0; c < n; ++c) {
            if (!take(l, "Tabellenüberschrift fehlt")) return false;
            tb.captions[g].push_back(OliRender_Parse_Markup(text_of(l)));
        }
    }
    if (!take(l, "Tabellenspalten fehlen")) return false;
    std::vector<double> cols = parse_numbers(l);
    if (cols.size() < 2) return stop("Tabellenspalten unlesbar", k - 1);
    tb.title_lines = static_cast<int>(std::clamp(cols[0], 0.0, 5.0));
    tb.unit_lines = static_cast<int>(std::clamp(cols[1], 0.0, 1.0));
    if (cols.size() >= 5) tb.columns = static_cast<int>(std::clamp(cols[4], 0.0, 1000.0));
    if (tb.columns > 1) {
        if (!take(l, "Spaltengrenzen fehlen")) return false;
        tb.bounds = parse_numbers(l);
        for (double &b : tb.bounds) b = std::clamp(b, 0.0, 1000.0);
    }
    int header = tb.title_lines + tb.unit_lines;
    for (;;) {
        if (at_end()) {
            push(std::move(item));
            return stop("Liste endet mitten in der Tabelle", k);
        }
        std::string_view raw = src.line(k);
        std::string_view t = trim(raw);
        if (t == "#END_OF_TEXT") {
            ++k;
            push(std::move(item));
            return true;
        }
        if (!t.empty() && t.front() == '#' && raw.front() == '#') {
            push(std::move(item));
            return stop("Tabelle ohne Ende", k);
        }
        ++k;
        OliLine line = OliRender_Parse_Markup(text_of(raw));
        if (static_cast<int>(tb.header.size()) < header)
            tb.header.push_back(std::move(line));
        else
            tb.rows.push_back(std::move(line));
    }
}

// Cursor over the graphic records, which may continue over line ends.
struct Cursor {
    std::string_view s;
    std::size_t p;
    // (a byte above the blank, as most are, ends either loop at its first test)
    void blanks() {
        while (p < s.size() && static_cast<unsigned char>(s[p]) <= ' ' && (s[p] == ' ' || s[p] == '\t' || s[p] == '\r'))
            ++p;
    }
    void all_space() {
        while (p < s.size() && static_cast<unsigned char>(s[p]) <= ' ' &&
               (s[p] == ' ' || s[p] == '\t' || s[p] == '\r' || s[p] == '\n'))
            ++p;
    }
    bool eol() { blanks(); return p >= s.size() || s[p] == '\n'; }
    void next_line() {
        while (p < s.size() && s[p] != '\n') ++p;
        if (p < s.size()) ++p;
    }
    bool num(double &v, bool across_lines) {
        // the blanks are passed over in a local pointer: the cursor is stored once, not per byte
        const char *const stop = s.data() + s.size();
        const char *q = s.data() + p;
        while (q < stop && static_cast<unsigned char>(*q) <= ' ' &&
               (*q == ' ' || *q == '\t' || *q == '\r' || (across_lines && *q == '\n')))
            ++q;
        p = static_cast<std::size_t>(q - s.data());
        if (q >= stop || *q == '\n') return false;
        // the writers' plain decimals at once (always finite, so only clamped), anything else
        // by the general path
        double x = 0;
        if (const char *end = plain_decimal(q, stop, x)) {
            p = static_cast<std::size_t>(end - s.data());
            v = std::clamp(x, -4.3e9, 4.3e9);
            return true;
        }
        std::size_t i = p;
        if (!parse_number(s, i, v)) return false;
        p = i;
        return true;
    }
    double num_or0(bool across = false) {
        double v = 0;
        num(v, across);
        return v;
    }
    // «text»; without the opening mark the rest of the line.
    std::string text() {
        blanks();
        std::size_t b = p;
        if (p < s.size() && static_cast<unsigned char>(s[p]) == 0xAE) {
            b = ++p;
            while (p < s.size() && s[p] != '\n' && static_cast<unsigned char>(s[p]) != 0xAF) ++p;
            std::string out(s.substr(b, p - b));
            if (p < s.size() && static_cast<unsigned char>(s[p]) == 0xAF) ++p;
            return out;
        }
        while (p < s.size() && s[p] != '\n') ++p;
        return std::string(trim(s.substr(b, p - b)));
    }
};

std::string strip_to_utf8(std::string_view cp850) { return OliRender_Line_Text(OliRender_Parse_Markup(cp850)); }

bool Reader::read_graphic(std::size_t start) {
    OliItem item;
    item.kind = OliItemKind::Graphic;
    item.line = static_cast<int>(start + 1);
    OliGraphic &g = item.graphic;
    std::string_view l;
    for (int half = 0; half < 2; ++half) {
        if (!take(l, "Grafikkopf fehlt")) return false;
        std::vector<double> f = parse_numbers(l);
        if (f.size() < 3) return stop("Grafikkopf unlesbar", k - 1);
        for (int c = 0; c < 3; ++c) {
            if (f[c] == 0) continue;
            if (!take(l, "Grafiktitel fehlt")) return false;
            (half == 0 ? g.above : g.below).push_back(OliRender_Parse_Markup(text_of(l)));
        }
    }
    if (!take(l, "Grafiktyp fehlt")) return false;
    std::vector<double> t = parse_numbers(l);
    if (t.empty()) return stop("Grafiktyp unlesbar", k - 1);
    if (t[0] == -999 && t.size() >= 3) {
        g.flags = as_int(t[1]);
        g.type = as_int(t[2]);
    } else {
        g.type = as_int(t[0]);
    }
    if (g.flags & 0x10000) {
        if (!take(l, "Grafikbereich fehlt")) return false;
    }
    if (!take(l, "Grafikbereich fehlt")) return false;
    std::vector<double> e = parse_numbers(l);
    if (e.size() < 4) return stop("Grafikbereich unlesbar", k - 1);
    g.x1 = e[0]; g.x2 = e[1]; g.y1 = e[2]; g.y2 = e[3];
    if (g.type == 3) {
        if (!take(l, "Grafikwert fehlt")) return false;
    }
    if (at_end()) {
        push(std::move(item));
        return stop("Grafikblock ohne Ende", k);
    }
    Cursor c{src.bytes, src.starts[k]};
    bool ended = false;
    {
        // about one record a line up to the next '#' line: room for them at once
        std::size_t lines = 1;
        for (std::size_t q = k + 1; q < src.count() && src.bytes[src.starts[q]] != '#'; ++q) ++lines;
        g.records.reserve(lines);
    }
    while (true) {
        c.all_space();
        if (c.p >= c.s.size()) break;
        if (c.s[c.p] == '#') break;
        int code = 0;
        const char *const at = c.s.data() + c.p;
        const std::size_t left = c.s.size() - c.p;
        const auto digit = [](char ch) { return static_cast<unsigned>(static_cast<unsigned char>(ch) - '0') < 10; };
        const auto blank = [](char ch) { return ch == ' ' || ch == '\n' || ch == '\t' || ch == '\r'; };
        if (left >= 2 && digit(at[0]) && blank(at[1])) {
            // a code of one or two digits and a blank, as nearly every record begins: its
            // integer at once
            code = at[0] - '0';
            c.p += 1;
        } else if (left >= 3 && digit(at[0]) && digit(at[1]) && blank(at[2])) {
            code = (at[0] - '0') * 10 + (at[1] - '0');
            c.p += 2;
        } else {
            double code_d = 0;
            if (!c.num(code_d, false)) {
                c.next_line();
                continue;
            }
            code = as_int(code_d);
        }
        if (code == -1) { c.next_line(); ended = true; break; }
        OliPlotRecord &r = g.records.emplace_back();  // filled in place: no copy of its texts
        r.code = code;
        auto nums = [&](int n, bool across) {
            r.v.reserve(r.v.size() + static_cast<std::size_t>(n));
            for (int i = 0; i < n; ++i) r.v.push_back(c.num_or0(across));
        };
        switch (code) {
        case 1: nums(4, true); break;
        case 2: case 3: nums(2, false); r.text = OliRender_Glyphs_To_Utf8(c.text()); break;
        case 9: case 10: nums(5, false); r.text = OliRender_Glyphs_To_Utf8(c.text()); break;
        case 4: case 6: case 7: case 8: case 13: case 16: case 20: case 21: case 62: nums(1, false); break;
        case 14: case 23: nums(2, false); break;
        case 24: nums(4, false); break;
        case 50: case 51: nums(3, false); break;
        case 18: {
            double n = c.num_or0();
            std::size_t left = c.s.size() - c.p;
            int pts = static_cast<int>(std::clamp(n, 0.0, static_cast<double>(std::min<std::size_t>(left / 2, 100000))));
            r.v.reserve(static_cast<std::size_t>(pts) * 2);
            for (int i = 0; i < 2 * pts; ++i) {
                double v;
                if (!c.num(v, true)) break;
                r.v.push_back(v);
            }
            if (r.v.size() % 2) r.v.pop_back();
            break;
        }
        case 27: {
            nums(2, false);
            std::string name = c.text();
            std::size_t cut = name.find_last_of("\\/");
            if (cut != std::string::npos) name.erase(0, cut + 1);
            r.text = OliRender_Glyphs_To_Utf8(name);
            break;
        }
        case 34: nums(2, false); break;
        case 80: nums(3, false); break;
        case 38: {
            double n = std::clamp(c.num_or0(), 0.0, 16.0);
            for (int i = 0; i < static_cast<int>(n); ++i) r.v.push_back(std::fabs(c.num_or0()));
            break;
        }
        case 75: {
            int flags = as_int(c.num_or0());
            r.v.push_back(flags);
            nums(2, false);
            if (flags & 0x30) nums(1, false);
            if (flags & 0x1) nums(2, false);
            if (flags & 0xE) nums(2, false);
            r.text = OliRender_Glyphs_To_Utf8(c.text());
            if (flags & 0x1000) {  // embedded picture bytes in braces, two hex digits each
                std::size_t open = c.s.find('{', c.p), close = c.s.find('}', c.p);
                if (close == std::string_view::npos) { c.p = c.s.size(); break; }
                int hi = -1;
                for (std::size_t i = open < close ? open + 1 : close; i < close; ++i) {
                    char ch = c.s[i];
                    int d = ch >= '0' && ch <= '9' ? ch - '0' : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10
                          : ch >= 'A' && ch <= 'F' ? ch - 'A' + 10 : -1;
                    if (d < 0) continue;  // line ends between the digits
                    if (hi < 0) hi = d;
                    else r.data.push_back(static_cast<char>(hi << 4 | d)), hi = -1;
                }
                c.p = close + 1;
            }
            break;
        }
        default: break;  // 30, 31, 52, 53, 59, 60, 61 and unknown records: no fields used
        }
        c.next_line();
    }
    // Continue with the line after the block.
    std::size_t at = c.p;
    k = static_cast<std::size_t>(std::upper_bound(src.starts.begin(), src.starts.end(), at) - src.starts.begin());
    if (k > 0 && src.starts[k - 1] == at) --k;
    push(std::move(item));
    if (!ended) return stop("Grafikblock ohne Ende", k < src.count() ? k : src.count());
    return true;
}

bool Reader::read_command(std::string_view name, std::size_t start) {
    OliItem item;
    item.kind = OliItemKind::Command;
    item.line = static_cast<int>(start + 1);
    item.cmd.name = std::string(name);
    static const char *const kOneLine[] = {"SETFLAGS", "SETYPOS", "SETMARGINS", "SETMARGINSCHAR", "RESERVE",
                                           "STOREYPOS", "RESTOREYPOS", "POPMARGINS", "SETLAYOUT", "CONVFLAGS",
                                           "BOOKMARK"};
    bool has_args = false;
    for (const char *n : kOneLine) has_args |= name == n;
    if (has_args) {
        std::string_view l;
        if (!take(l, "Befehl ohne Werte")) return false;
        item.cmd.v = parse_numbers(l);
        if (name == "BOOKMARK") {
            // The text line follows; «» marks may enclose it.
            if (!at_end() && (trim(src.line(k)).empty() || trim(src.line(k)).front() != '#')) {
                std::string_view t = src.line(k++);
                std::size_t a = t.find('\xAE');
                if (a != std::string_view::npos) {
                    std::size_t b = t.find('\xAF', a + 1);
                    t = t.substr(a + 1, b == std::string_view::npos ? std::string_view::npos : b - a - 1);
                } else {
                    t = text_of(t);
                }
                item.cmd.text = std::string(trim(strip_to_utf8(t)));
            }
        }
    }
    push(std::move(item));
    return true;
}

void Reader::run() {
    while (!at_end()) {
        std::size_t start = k;
        std::string_view raw = src.line(k);
        std::string_view t = trim(raw);
        if (t.empty()) { ++k; continue; }
        if (t.front() != '#') {
            // Text outside any block: keep it readable as a line of its own.
            ++k;
            OliItem item;
            item.kind = OliItemKind::Paragraph;
            item.line = static_cast<int>(start + 1);
            item.para.lines.push_back(OliRender_Parse_Markup(text_of(raw)));
            push(std::move(item));
            continue;
        }
        std::size_t sp = t.find_first_of(" \t");
        std::string_view name = t.substr(1, sp == std::string_view::npos ? std::string_view::npos : sp - 1);
        ++k;
        bool ok = true;
        if (name == "SHOWPARA" || name == "SHOWTABLE" || name == "SHOWGRAFIC" || name == "NEWPAGE" ||
            name == "CONTENTS")
            ++doc.blocks;
        if (name == "SHOWPARA") ok = read_paragraphs(start);
        else if (name == "SHOWTABLE") ok = read_table(start);
        else if (name == "SHOWGRAFIC") ok = read_graphic(start);
        else if (name == "NEWPAGE") {
            OliItem item;
            item.kind = OliItemKind::NewPage;
            item.line = static_cast<int>(start + 1);
            push(std::move(item));
        } else if (name == "CONTENTS") {
            OliItem item;
            item.kind = OliItemKind::Contents;
            item.line = static_cast<int>(start + 1);
            if (!at_end() && (trim(src.line(k)).empty() || trim(src.line(k)).front() != '#'))
                item.contents = std::string(trim(strip_to_utf8(text_of(src.line(k++)))));
            if (doc.title.empty()) doc.title = item.contents;
            push(std::move(item));
        } else if (name == "END_OF_TEXT") {
            // a stray end mark (the failed-check line closes a table it did not open)
        } else {
            ok = read_command(name, start);
        }
        if (!ok || doc.broken) return;
    }
}

} // namespace

void OliValues::reserve_heap(std::size_t n) {
    to_heap();
    heap_.reserve(n);
}

void OliValues::push_heap(double v) {
    to_heap();
    heap_.push_back(v);
    ++n_;
}

std::string OliRender_Glyphs_To_Utf8(std::string_view cp850) {
    std::string out;
    out.reserve(cp850.size() + 8);
    for (char ch : cp850) {
        unsigned char b = static_cast<unsigned char>(ch);
        if (b == '\t') b = ' ';
        if (b < 0x20 || b == 0x7F) continue;
        append_glyph(out, b);
    }
    return out;
}

OliLine OliRender_Parse_Markup(std::string_view s) {
    OliLine line;
    unsigned attr = 0, rgb = 0;
    int script = 0;
    bool headnum = false;
    OliRun cur;
    auto flush = [&] {
        if (!cur.text.empty()) line.runs.push_back(std::move(cur));
        cur = OliRun{};
        cur.attr = attr | (headnum ? OLI_RUN_HEADNUM : 0u);
        cur.script = script;
        cur.rgb = rgb;
    };
    auto restyle = [&] {
        unsigned a = attr | (headnum ? OLI_RUN_HEADNUM : 0u);
        if (a != cur.attr || script != cur.script || rgb != cur.rgb) flush();
    };
    flush();
    for (std::size_t i = 0; i < s.size(); ++i) {
        unsigned char b = static_cast<unsigned char>(s[i]);
        if (b == '\n') break;
        if (b != 0xCE) {
            if (headnum && b == ' ') { headnum = false; restyle(); }
            // this character and the plain ones after it (up to markup, the line's end or the
            // blank that ends a heading number) go into the run at once
            char buf[256];
            std::size_t n = 0;
            int chars = 0;
            std::size_t j = i;
            const Utf8_Glyph *const glyphs = list_glyphs();
            for (; j < s.size() && n + 4 <= sizeof buf; ++j) {
                unsigned char c = static_cast<unsigned char>(s[j]);
                if (c == 0xCE || c == '\n' || (j > i && headnum && c == ' ')) break;
                if (c == '\t') c = ' ';
                if (c < 0x20 || c == 0x7F) continue;
                const Utf8_Glyph &g = glyphs[c];
                std::memcpy(buf + n, g.b, sizeof g.b);
                n += g.n;
                ++chars;
            }
            cur.text.append(buf, n);
            cur.chars += chars;
            line.chars += chars;
            i = j - 1;
            continue;
        }
        if (i + 1 >= s.size()) break;
        unsigned char c = static_cast<unsigned char>(s[++i]);
        switch (c) {
        case '{': {
            std::size_t e = i + 1;
            while (e < s.size() && s[e] != '}' && s[e] != '\n') ++e;
            std::string_view body = s.substr(i + 1, e - i - 1);
            i = e < s.size() && s[e] == '}' ? e : e - 1;
            std::size_t p = 0;
            while (p < body.size() && (body[p] == ' ' || static_cast<unsigned char>(body[p]) == 0xCE)) ++p;
            if (p >= body.size()) break;
            char kind = body[p];
            std::vector<double> v = parse_numbers(body.substr(p + 1));
            if (kind == 'C') {
                if (v.size() >= 4 && v[0] != 768) {
                    auto ch = [](double x) { return static_cast<unsigned>(std::clamp(x, 0.0, 255.0)); };
                    attr |= OLI_RUN_COLOUR;
                    rgb = ch(v[1]) << 16 | ch(v[2]) << 8 | ch(v[3]);
                } else {
                    attr &= ~static_cast<unsigned>(OLI_RUN_COLOUR);
                    rgb = 0;
                }
                restyle();
            } else if (kind == 'L' || kind == 'R') {
                OliObject o;
                o.kind = kind;
                o.at_char = line.chars;
                if (kind == 'L' && v.size() >= 5) { o.x = v[1]; o.y = v[2]; o.f1 = v[3]; o.f2 = v[4]; }
                if (kind == 'R' && v.size() >= 5) { o.colour = as_int(v[0]); o.x = v[1]; o.y = v[2]; o.f1 = v[3]; o.f2 = v[4]; }
                else if (kind == 'R' && !v.empty()) o.colour = as_int(v[0]);
                line.objects.push_back(o);
            }
            break;
        }
        case 'H': attr |= OLI_RUN_HIGHLIGHT; restyle(); break;
        case 'b': attr |= OLI_RUN_BOLD; restyle(); break;
        case 'u': case '_': attr |= OLI_RUN_UNDERLINE; restyle(); break;
        case 'S': attr |= OLI_RUN_TITLEBOX; restyle(); break;
        case '\\': script = -1; restyle(); break;
        case '/':
            // the writers' multiplication dot is a raised full stop ("2╬/.╬r10╬/6╬r"): it is the
            // middle dot on the line, on the page and in the text a reader copies
            if (i + 3 < s.size() && s[i + 1] == '.' && static_cast<unsigned char>(s[i + 2]) == 0xCE &&
                s[i + 3] == 'r') {
                script = 0;
                restyle();
                cur.text += "\u00B7";
                ++cur.chars;
                ++line.chars;
                i += 3;
                attr &= OLI_RUN_COLOUR;
                script = 0;
                headnum = false;
                restyle();
                break;
            }
            script = 1;
            restyle();
            break;
        case '@': headnum = true; restyle(); break;
        case 'r':
            attr &= OLI_RUN_COLOUR;
            script = 0;
            headnum = false;
            restyle();
            break;
        case 't': {
            flush();
            OliRun tab;
            tab.tab = true;
            line.runs.push_back(tab);
            break;
        }
        default: break;  // 's' and unknown letters have no visible effect
        }
    }
    flush();
    return line;
}

std::string OliRender_Line_Text(const OliLine &line) {
    std::string out;
    for (const OliRun &r : line.runs) out += r.tab ? std::string(" ") : r.text;
    return out;
}

OliDocument OliRender_Read(std::string_view bytes) {
    Reader r;
    r.src.bytes = bytes;
    if (!bytes.empty()) {
        r.src.starts.reserve(bytes.size() / 24 + 16);
        r.src.starts.push_back(0);
        const char *const begin = bytes.data(), *const end = begin + bytes.size();
        // about one item per command line: room for them at once (a list's items are large, and
        // a growing vector of them would copy them and touch twice their memory)
        std::size_t commands = *begin == '#';
        for (const char *q = begin; (q = static_cast<const char *>(std::memchr(q, '\n', static_cast<std::size_t>(end - q)))) != nullptr;)
            if (++q < end) {
                r.src.starts.push_back(static_cast<std::size_t>(q - begin));
                commands += *q == '#';
            }
        r.doc.items.reserve(commands + 16);
    }
    r.run();
    return std::move(r.doc);
}
