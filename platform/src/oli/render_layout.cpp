// Layout of an output list on A4 pages: fixed-pitch paragraph lines per style, tables with
// column rules, graphic blocks scaled 1:1 in cm, and the '#' layout commands (reserve, y moves,
// stored positions, margins, flags, bookmarks). The result is a display list per page in cm.
#include "vexogrft_render.h"
#include "vexogrft_labels.h"
#include "vexogrft_symbols.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <unordered_map>

namespace {

constexpr double kTop = OLI_MARGIN_TOP;

int as_int(double v) { return static_cast<int>(std::clamp(v, -2.0e9, 2.0e9)); }
constexpr double kBottom = OLI_BODY_BOTTOM;
constexpr double kBodyH = kBottom - kTop;
constexpr double kMonoAdvance = 0.6021;  // advance of DejaVu Sans Mono per em
constexpr double kCapHeight = 0.729;     // capital height of DejaVu Sans per em
constexpr std::size_t kMaxPages = 5000;
constexpr double kBlockGap = 0.5;  // space below a table or graphic block
constexpr std::size_t kPageOps = 512;  // ops a page of text takes, about
constexpr double kMinTextScale = 0.8;  // texts of a block drawn smaller shrink no further
constexpr double kMinDrawingCap = 0.2;  // cm: the capitals of a drawing's text are never lower

double pitch_of(int style) { return OLI_LINE_WIDTH / OliRender_Chars_Per_Line(style); }
double em_of(int style) { return pitch_of(style) / kMonoAdvance; }
double line_h_of(int style) {
    if (style == 3) return 0.286;
    if (style == 5) return 0.55;
    return 0.38;
}

// One character as its UTF-8 bytes (at most four), kept in place: a line of cells makes no
// string per character.
struct Glyph {
    char b[4] = {};
    unsigned char n = 0;
    Glyph() = default;
    explicit Glyph(std::string_view s) : n(static_cast<unsigned char>(std::min<std::size_t>(s.size(), 4))) {
        for (unsigned char k = 0; k < n; ++k) b[k] = s[k];
    }
    std::string_view view() const { return {b, n}; }
    bool blank() const { return n == 1 && b[0] == ' '; }
};
const Glyph kBlank{std::string_view(" ")};

// An index or exponent is set at 0.7 of the size and advances by its own glyphs' widths (the
// mono face at 0.7 of the size), so that "Δσx,Rd" reads and copies as one word.
constexpr double kScriptAdvance = 0.7;

double advance_of(int script, double pitch) { return script != 0 ? pitch * kScriptAdvance : pitch; }

// How an exponent copies: digits and signs as the superscripts Unicode has for them ("cm⁴",
// "10⁶"), anything else after a caret in brackets ("^(1/2)"), so that it never reads as a factor;
// blanks around it stay as they are.
std::string exponent_copy(const std::string &text) {
    static const char *const kDigits[10] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    const std::size_t a = text.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    const std::size_t b = text.find_last_not_of(' ') + 1;
    const std::string core = text.substr(a, b - a);
    std::string out;
    for (const char ch : core) {
        if (ch >= '0' && ch <= '9') out += kDigits[ch - '0'];
        else if (ch == '-') out += "⁻";
        else if (ch == '+') out += "⁺";
        else {
            out = "^(" + core + ")";
            break;
        }
    }
    return text.substr(0, a) + out + text.substr(b);
}

// One character placed on a visual line.
struct Cell {
    double x;  // cm from the line's left edge
    Glyph ch;
    unsigned attr;
    int script;
    unsigned rgb;
};

struct VisualLine {
    std::vector<Cell> cells;
    std::vector<OliObject> objects;
    bool object_only = false;
    bool continued = false;  // continues the line above (one line of the list wrapped)
};

std::size_t utf8_len(unsigned char c) { return c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1; }

// A line of the list as a sequence of characters and tabs, for the wrap rule to look ahead.
struct Item {
    Glyph ch;
    unsigned attr = 0;
    int script = 0;
    unsigned rgb = 0;
    bool tab = false;
    bool blank() const { return tab || ch.blank(); }
};

std::vector<Item> flatten(const OliLine &line) {
    std::vector<Item> out;
    out.reserve(static_cast<std::size_t>(std::max(line.chars, 0)) + line.runs.size());
    for (const OliRun &r : line.runs) {
        if (r.tab) {
            Item t;
            t.ch = kBlank;
            t.attr = r.attr;
            t.rgb = r.rgb;
            t.tab = true;
            out.push_back(t);
            continue;
        }
        for (std::size_t i = 0; i < r.text.size();) {
            const std::size_t n = std::min(utf8_len(static_cast<unsigned char>(r.text[i])), r.text.size() - i);
            out.push_back(Item{Glyph(std::string_view(r.text).substr(i, n)), r.attr, r.script, r.rgb, false});
            i += n;
        }
    }
    return out;
}

bool is_one_of(const Glyph &g, std::initializer_list<std::string_view> set) {
    const std::string_view c = g.view();
    return std::any_of(set.begin(), set.end(), [&](std::string_view s) { return c == s; });
}
// The signs are asked of every character of a line that wraps: a one-byte glyph is answered by
// its byte, a longer one only where it may be one of the signs (none of them is longer than 3).
bool relation_sign(const Glyph &g) {
    if (g.n == 1) return g.b[0] == '=' || g.b[0] == '<' || g.b[0] == '>';
    return g.n <= 3 && is_one_of(g, {"≤", "≥", "≈", "≠", "→"});
}
bool operator_sign(const Glyph &g) {
    if (g.n == 1) return std::strchr("+-/*([", g.b[0]) != nullptr && g.b[0] != '\0';
    return g.n <= 3 && is_one_of(g, {"−", "·", "×"});
}

// Where a line may break, best first: 1 between the parts of a list (", " outside parentheses),
// 2 before a comparison that continues a formula ("… = 43.27 kN | ≤ 2·(…)"), 3 before an "="
// that continues one, 4 between two words, 5 before the first relation of a statement or before
// an operator; 0 never (inside a parenthesis that fits on a line, after an operator or relation
// sign, between a number and its unit, before a verdict, between a comparison's right-hand symbol
// and its value). Inside a parenthesis too long for a line the same classes hold as outside.
enum BreakClass { kNever = 0, kList = 1, kCompare = 2, kRelation = 3, kWord = 4, kOperator = 5 };

struct Breaks {
    std::vector<unsigned char> cls;      // per item: the class of a break at this blank
    std::vector<std::size_t> first_rel;  // per item: the first relation sign of its statement
    // per item: a word break before a parenthesis that a word ends ("überprüfen | (Δe… ≤ 0) !"),
    // taken before the words of the sentence where the rest of the line fits below
    std::vector<bool> before_paren;
    std::vector<bool> inner;  // per item: a break inside a long parenthesis
};

// The word (up to the next blank) that starts at `i`.
std::string word_at(const std::vector<Item> &f, std::size_t i) {
    std::string w;
    for (; i < f.size() && !f[i].blank(); ++i) w += f[i].ch.view();
    return w;
}

bool unit_word(std::string word) {
    while (!word.empty() && std::string(",;:.)]").find(word.back()) != std::string::npos) word.pop_back();
    static const char *const units[] = {"mm", "cm", "m", "mm²", "cm²", "m²", "mm³", "cm³", "mm⁴", "cm⁴", "mm^4",
                                        "kN", "N", "MN", "kNm", "Nmm", "kNcm", "MNm", "N/mm²", "kN/cm²", "kN/m",
                                        "kN/m²", "kN/mm", "kNm/rad", "MPa", "%", "°", "‰", "t", "kg", "kg/m", "s"};
    return !word.empty() && std::any_of(std::begin(units), std::end(units), [&](const char *u) { return word == u; });
}

// True when the word that ends at `i` (or starts at it, `forward`) is running text: letters only,
// no index or exponent.
bool plain_word(const std::vector<Item> &f, std::size_t i, bool forward) {
    std::size_t n = 0;
    for (std::size_t k = i; k < f.size() && !f[k].blank(); k = forward ? k + 1 : k - 1) {
        const std::string_view c = f[k].ch.view();
        const bool letter = (c.size() == 1 && std::isalpha(static_cast<unsigned char>(c[0]))) || c == "ä" || c == "ö" ||
                            c == "ü" || c == "ß";
        if (!letter || f[k].script != 0) return false;
        ++n;
        if (k == 0 && !forward) break;
    }
    return n >= 2;
}

// For each item inside a parenthesis (or bracket), whether the innermost one it stands in is
// wider than ROOM (with the characters glued to its close, "…) !!" or "…),"): a break inside it
// is allowed, as it cannot stand whole on a line. A parenthesis left open runs to the line's end.
std::vector<bool> inside_long_parenthesis(const std::vector<Item> &f, double pitch, double room) {
    auto opens = [&](std::size_t i) { return !f[i].blank() && (f[i].ch.view() == "(" || f[i].ch.view() == "["); };
    auto closes = [&](std::size_t i) { return !f[i].blank() && (f[i].ch.view() == ")" || f[i].ch.view() == "]"); };
    std::vector<bool> wide(f.size(), false);           // per opening: too wide for a line
    std::vector<std::pair<std::size_t, double>> open;  // the open ones (item, where it began), innermost last
    double x = 0;
    for (std::size_t i = 0; i < f.size(); ++i) {
        if (opens(i)) open.emplace_back(i, x);
        x += f[i].tab ? pitch : advance_of(f[i].script, pitch);
        if (!closes(i) || open.empty()) continue;
        double w = x - open.back().second;
        std::size_t end = i;
        for (std::size_t k = i + 1; k < f.size() && !f[k].blank(); ++k) end = k, w += advance_of(f[k].script, pitch);
        if (end + 2 < f.size() && f[end + 1].blank()) {
            const std::string marks = word_at(f, end + 2);
            if (marks.rfind("!!", 0) == 0) w += pitch * static_cast<double>(1 + marks.size());
        }
        wide[open.back().first] = w > room;
        open.pop_back();
    }
    for (const auto &[at, began] : open) wide[at] = x - began > room;
    std::vector<bool> is_long(f.size(), false);
    std::vector<std::size_t> stack;
    for (std::size_t i = 0; i < f.size(); ++i) {
        if (opens(i)) {
            stack.push_back(i);
        } else if (closes(i) && !stack.empty()) {
            stack.pop_back();
        } else if (!stack.empty()) {
            is_long[i] = wide[stack.back()];
        }
    }
    return is_long;
}

// The item after the close of the parenthesis (or bracket) that opens at `open`, or the line's end.
std::size_t after_close(const std::vector<Item> &f, std::size_t open) {
    int depth = 0;
    for (std::size_t i = open; i < f.size(); ++i) {
        if (f[i].blank()) continue;
        const std::string_view c = f[i].ch.view();
        if (c == "(" || c == "[") ++depth;
        if ((c == ")" || c == "]") && --depth == 0) return i + 1;
    }
    return f.size();
}

// True when the parenthesis that opens at `open` ends its clause: after it come only punctuation,
// a failure's marks or further parentheses ("… überprüfen (…) !", "… (EN …) (rechts) !", "… in
// einem Punkt (Δ = …). EC 3-Bedingung !!"), not the rest of a sentence ("(Gk 3) mehr tragen").
bool ends_clause(const std::vector<Item> &f, std::size_t open) {
    for (std::size_t i = after_close(f, open); i < f.size();) {
        if (f[i].blank()) {
            ++i;
            continue;
        }
        const std::string_view c = f[i].ch.view();
        if (c == "(" || c == "[") {
            i = after_close(f, i);
            continue;
        }
        return c.size() == 1 && std::strchr(".,:;!", c[0]) != nullptr;
    }
    return true;
}

Breaks classify(const std::vector<Item> &f, double pitch, double room) {
    Breaks b;
    b.cls.assign(f.size(), kNever);
    b.first_rel.assign(f.size(), std::string::npos);
    b.before_paren.assign(f.size(), false);
    b.inner.assign(f.size(), false);
    const std::vector<bool> is_long = inside_long_parenthesis(f, pitch, room);
    const std::size_t none = std::string::npos;
    int depth = 0;
    std::size_t prev = none;  // last character that is not a blank
    std::size_t first_rel = none;
    // The right-hand side of a comparison ("< ΔτRd,f", "→ U") up to its "=": the value that
    // follows stands with it, as the reader compares the two values. -1: no comparison open, else
    // the words of the right-hand side so far.
    int rhs_words = -1;
    for (std::size_t i = 0; i < f.size(); ++i) {
        const Item &it = f[i];
        if (!it.blank()) {
            const std::string_view c = it.ch.view();
            if (c == "(" || c == "[") ++depth;
            if ((c == ")" || c == "]") && depth > 0) --depth;
            const bool sign = depth == 0 && relation_sign(it.ch) && i + 1 < f.size() && f[i + 1].blank();
            if (sign && first_rel == none) first_rel = i;
            if (sign)
                rhs_words = c == "=" ? -1 : 0;
            else if (rhs_words >= 0 && (i == 0 || f[i - 1].blank()))
                ++rhs_words;
            b.first_rel[i] = first_rel;
            prev = i;
            continue;
        }
        b.first_rel[i] = first_rel;
        std::size_t next = i;
        while (next < f.size() && f[next].blank()) ++next;
        if (prev == none || next == f.size() || (depth > 0 && !is_long[i])) continue;
        // a break inside a long parenthesis ends no statement outside it
        const std::size_t kept_rel = first_rel;
        const int kept_rhs = rhs_words;
        const Glyph &p = f[prev].ch, &n = f[next].ch;
        const std::string after = word_at(f, next);
        // a verdict stays with what it judges, and so do the marks of a failure ("… 4) !!")
        const bool verdict = after == "ok" || (after == "nicht" && word_at(f, next + 6) == "ok") ||
                             after.rfind("!!", 0) == 0;
        const std::string_view pv = p.view();
        const bool digit = pv.size() == 1 && pv[0] >= '0' && pv[0] <= '9';
        if (verdict || relation_sign(p) || operator_sign(p) || (digit && unit_word(after))) continue;
        // a tab or ", " ends a statement: the next one has its own first relation
        // ", " or a wider gap ends a statement; so do two words of running text ("mm / auf den
        // Steganschnitt s_w = …"): the next statement has its own first relation
        const bool gap = i + 1 < f.size() && f[i + 1].blank() && !relation_sign(n) && !operator_sign(n);
        const bool list = pv == "," || pv == ";" || gap;
        if (!list && !it.tab && !relation_sign(n) && !operator_sign(n) && plain_word(f, prev, false) &&
            plain_word(f, next, true)) {
            first_rel = none;
            rhs_words = -1;
        }
        if (list || it.tab) {
            b.cls[i] = kList;
            first_rel = none;
            rhs_words = -1;
        } else if (relation_sign(n) && n.view() == "=" && rhs_words >= 0) {
            // a comparison's right-hand side keeps its value: a symbol never ("< ΔτRd,f" over
            // "= 87.0 N/mm²"), a longer expression only where nothing better is left
            b.cls[i] = rhs_words <= 1 ? kNever : kOperator;
        } else if (relation_sign(n)) {
            b.cls[i] = first_rel == none || first_rel > i ? kOperator : n.view() == "=" ? kRelation : kCompare;
        } else if (operator_sign(n)) {
            b.cls[i] = kOperator;
            b.before_paren[i] = n.view() == "(" && (plain_word(f, prev, false) || pv == ")") && ends_clause(f, next);
        } else {
            b.cls[i] = kWord;
        }
        if (depth > 0) first_rel = kept_rel, rhs_words = kept_rhs, b.inner[i] = true;
    }
    return b;
}

// Places a line's characters at the pitch (indices and exponents at their own advance), with
// tabs, and wraps it into lines of at most `width` cm by the break classes above: the best class
// that leaves the line at least a third full, its last place; a continuation after a break
// before a relation or operator stands under the statement's first relation (or, where that is
// far right, a little in from the statement's start). On a grid (table rows, captions) the
// character after an index returns to its own cell, so that columns stay where the writer put
// them.
// A column of a paragraph that a wrapped row moved left (its text went down at the tab before it):
// the stop, and where the row's continuation put its text.
using Moved_Columns = std::vector<std::pair<double, double>>;

// `among`: the line is one of a paragraph of statements one a line, so that a continuation after a
// break between words goes on with a hanging indent too, apart from the paragraph's next line,
// which starts at the margin.
std::vector<VisualLine> wrap_line(const OliLine &line, double pitch, double width, const std::vector<double> &tabs,
                                  bool grid = false, Moved_Columns *moved = nullptr, bool among = false) {
    std::vector<VisualLine> out(1);
    out.back().cells.reserve(static_cast<std::size_t>(std::max(line.chars, 0)) + line.runs.size());
    out.back().objects = line.objects;
    out.back().object_only = line.chars == 0 && !line.objects.empty();
    const std::vector<Item> f = flatten(line);
    const bool wraps = width < 1e8;
    // the break classes are found when the line first needs a break: most lines fit
    Breaks br;
    bool classified = false;
    std::vector<std::size_t> src;  // item of each cell of the current visual line
    src.reserve(f.size());
    double x = 0, gx = 0;
    for (std::size_t i = 0; i < f.size(); ++i) {
        const Item &it = f[i];
        if (it.tab) {
            double nx = -1;
            for (double t : tabs)
                if (t > x + 1e-6) { nx = t; break; }
            // a row that starts in a column an earlier row moved left follows it there, so that
            // the column's rows stay aligned
            const bool leading = out.size() == 1 && std::all_of(out.back().cells.begin(), out.back().cells.end(),
                                                                [](const Cell &c) { return c.ch.blank(); });
            if (moved && leading && nx >= 0)
                for (const auto &[stop, column] : *moved)
                    if (std::fabs(stop - nx) < 1e-6) {
                        out.back().cells.clear();
                        src.clear();
                        x = gx = column;
                        nx = -2;
                        break;
                    }
            if (nx == -2) continue;
            // no stop ahead within the line: the tab is a blank, where the line may break
            if (nx < 0 || nx > width - pitch + 1e-6) {
                if (x + pitch <= width + 1e-6) {
                    out.back().cells.push_back(Cell{x, kBlank, it.attr, 0, it.rgb});
                    src.push_back(i);
                }
                x += pitch;
            } else {
                // the jump to the stop parts two words as a blank does: a number before it does
                // not take the word after it for its unit, and the line may break there
                out.back().cells.push_back(Cell{x, kBlank, it.attr, 0, it.rgb});
                src.push_back(i);
                x = nx;
            }
            gx = x;
            continue;
        }
        const double adv = advance_of(it.script, pitch);
        if (grid && it.script == 0) x = gx;
        if (wraps && x + adv > width + 1e-6 && !it.blank() && out.size() < 10000) {
            // (a continuation may hang two characters in: what is longer than the rest of a line
            // cannot stand whole on one)
            if (!classified) br = classify(f, pitch, width - 2 * pitch), classified = true;
            VisualLine &cur = out.back();
            const std::size_t none = cur.cells.size();
            const double indent = cur.cells.empty() ? 0 : cur.cells.front().x;
            // A break before a parenthesis that a word ends ranks before the words of its sentence
            // where the rest of the line fits below: "… Schweißnähten überprüfen" over
            // "(Δe_fl,o = -1.3 mm ≤ 0, …) !" rather than "… Schweißnähten" over "überprüfen (…)".
            // (Ranks are twice the classes, so that it stands between a word and a relation.)
            const auto rank_at = [&](std::size_t item) {
                const int c = br.cls[item];
                if (c != kOperator || !br.before_paren[item]) return 2 * c;
                double rest = 0;
                for (std::size_t k = item + 1; k < f.size(); ++k)
                    rest += f[k].tab ? pitch : advance_of(f[k].script, pitch);
                return rest + 2 * pitch <= width + 1e-6 ? 2 * kWord - 1 : 2 * c;
            };
            std::size_t cut = none;
            for (int pass = 0; pass < 2 && cut == none; ++pass) {
                int best = 99;
                for (std::size_t k = cur.cells.size(); k > 1; --k) {
                    if (!cur.cells[k - 1].ch.blank() || cur.cells[k - 2].ch.blank()) continue;
                    // the break stands at the first blank of a run of blanks
                    if (br.cls[src[k - 1]] == kNever) continue;
                    const int r = rank_at(src[k - 1]);
                    if (r >= best) continue;
                    if (pass == 0 && cur.cells[k - 1].x - indent < (width - indent) / 3) continue;
                    best = r;
                    cut = k - 1;
                }
            }
            // a short last part of a list ("α_b = 1.00") does not go down alone: the break moves
            // to the list's previous part when that leaves the line a third full
            if (cut != none && br.cls[src[cut]] == kList) {
                double tail = 0;
                for (std::size_t k = src[cut] + 1; k < f.size(); ++k)
                    tail += f[k].tab ? pitch : advance_of(f[k].script, pitch);
                for (std::size_t k = cut; tail < width / 4 && k > 1; --k) {
                    if (!cur.cells[k - 1].ch.blank() || cur.cells[k - 2].ch.blank() || k - 1 == cut) continue;
                    if (br.cls[src[k - 1]] != kList) continue;
                    if (cur.cells[k - 1].x - indent >= (width - indent) / 3) cut = k - 1;
                    break;
                }
            } else if (cut != none) {
                // nor does the last word, a value with its name or a verdict with its words
                // ("unabhängig", "e_u = 70.0 mm", "EC 3-Bedingung !!"): the words before it go
                // with it until the last part fills a quarter of the line, as long as the line
                // above stays a third full
                const auto tail_from = [&](std::size_t k) {
                    double tail = 0;
                    for (std::size_t m = src[k] + 1; m < f.size(); ++m)
                        tail += f[m].tab ? pitch : advance_of(f[m].script, pitch);
                    return tail;
                };
                for (std::size_t k = cut; tail_from(cut) < width / 4 && k > 1; --k) {
                    if (!cur.cells[k - 1].ch.blank() || cur.cells[k - 2].ch.blank() || k - 1 == cut) continue;
                    const int c = br.cls[src[k - 1]];
                    if (c == kNever || c == kOperator) continue;
                    if (cur.cells[k - 1].x - indent < (width - indent) / 3) break;
                    cut = k - 1;
                }
            }
            double to = 0;  // where the continuation starts
            if (cut != none) {
                const int c = br.cls[src[cut]];
                // the continuation starts at the first character after the blanks
                std::size_t from = cut;
                while (from < cur.cells.size() && cur.cells[from].ch.blank()) ++from;
                // places for it, best first: under the statement's first relation (a break
                // before a relation), under the column of the row's last tab, a little in from
                // the statement's start (a break before an operator) or from the line's start
                // (a break in a list), the margin; the first where the rest of the line fits,
                // else the first in the left half
                double rest = 0;
                for (std::size_t k = from < src.size() ? src[from] : i; k < f.size(); ++k)
                    rest += f[k].tab ? pitch : advance_of(f[k].script, pitch);
                std::vector<double> at;
                const std::size_t rel = br.first_rel[src[cut]];
                double start = indent, column = -1;
                for (std::size_t k = 0; k < cut; ++k) {
                    if ((c == kRelation || c == kCompare) && src[k] == rel) at.push_back(cur.cells[k].x);
                    if (br.cls[src[k]] == kList) start = cur.cells[k].x + pitch;
                    if (f[src[k]].tab && k + 1 < cut) column = cur.cells[k + 1].x;
                }
                if ((c == kRelation || c == kCompare) && at.empty() && rel != std::string::npos && out.size() > 1)
                    at.push_back(indent);
                if (column > 0) at.push_back(column);
                if (c == kRelation || c == kCompare || c == kOperator) at.push_back(start + 2 * pitch);
                // a list goes on with a hanging indent, apart from the next line of the list; so
                // do the words of a line among others
                const double base = out.front().cells.empty() ? 0 : out.front().cells.front().x;
                if (c == kList || (among && c == kWord)) at.push_back(base + 2 * pitch);
                // a break inside a parenthesis goes on with a hanging indent: what follows is no
                // new statement
                if (c == kWord && br.inner[src[cut]]) at.push_back(std::max(indent, base + 2 * pitch));
                // words that go on from a continuation stand under it, not back at the margin,
                // where they would read as a new line ("… unten an der" / "Konsole links):")
                if (c == kWord && out.size() > 1 && indent > 0) at.push_back(indent);
                at.push_back(0);
                to = -1;
                for (double a : at)
                    if (a + rest <= width + 1e-6) {
                        to = a;
                        break;
                    }
                if (to < 0)
                    for (double a : at)
                        if (a <= width / 2) {
                            to = a;
                            break;
                        }
                if (to < 0) to = 0;
                // the row's text went down at a tab: the column it stood in moves with it for
                // the rows after it
                if (moved && c == kList && f[src[cut]].tab && from < cur.cells.size() && to < cur.cells[from].x - 1e-6)
                    for (double t : tabs)
                        if (std::fabs(t - cur.cells[from].x) < 1e-6) moved->emplace_back(t, to);
                cut = from;
            } else {
                // no place the rule allows: after the last blank, else a hard break; what goes on
                // from a continuation stands under it
                for (std::size_t k = cur.cells.size(); k > 1 && cut == none; --k)
                    if (cur.cells[k - 1].ch.blank()) cut = k;
                if (out.size() > 1 && indent > 0 && cut != none && cut < cur.cells.size()) {
                    double rest = 0;
                    for (std::size_t k = src[cut]; k < f.size(); ++k)
                        rest += f[k].tab ? pitch : advance_of(f[k].script, pitch);
                    if (indent + rest <= width + 1e-6 || indent <= width / 2) to = indent;
                }
            }
            VisualLine next;
            next.continued = true;
            std::vector<std::size_t> next_src;
            const double shift = (cut < cur.cells.size() ? cur.cells[cut].x : x) - to;
            for (std::size_t k = cut; k < cur.cells.size(); ++k) {
                Cell c = cur.cells[k];
                c.x -= shift;
                next.cells.push_back(c);
                next_src.push_back(src[k]);
            }
            cur.cells.resize(cut);
            src.resize(cut);
            while (!cur.cells.empty() && cur.cells.back().ch.blank()) {
                cur.cells.pop_back();
                src.pop_back();
            }
            x -= shift;
            gx -= shift;
            out.push_back(std::move(next));
            src = std::move(next_src);
        }
        // no blank at the start of a wrapped line
        if (it.blank() && out.size() > 1 && out.back().cells.empty()) continue;
        out.back().cells.push_back(Cell{x, it.ch, it.attr, it.script, it.rgb});
        src.push_back(i);
        x += adv;
        gx += pitch;
        if (!grid) gx = x;
    }
    return out;
}

// Tab stops of a paragraph drawn in from the right edge where the last column of its rows
// would run past the line: stop s moves left until the widest text that ends a row at it fits,
// as long as every row still reaches it from the left and the stops keep their order. The
// columns stay aligned, and a row wider than the line no longer drops its tail to the margin.
std::vector<double> fit_tabs(const OliParagraph &p, double pitch, double width) {
    std::vector<double> tabs = p.fmt.tabs;
    if (tabs.empty()) return tabs;
    std::vector<double> widest(tabs.size(), 0), reach(tabs.size(), 0);
    bool any = false;
    for (const OliLine &l : p.lines) {
        const std::vector<Item> f = flatten(l);
        double x = 0, run = 0;
        std::size_t stop = tabs.size();
        for (const Item &it : f) {
            if (it.tab) {
                std::size_t s = 0;
                while (s < tabs.size() && tabs[s] <= x + 1e-6) ++s;
                if (s == tabs.size() || tabs[s] > width - pitch + 1e-6) {
                    x += pitch;
                    run += pitch;
                    continue;
                }
                reach[s] = std::max(reach[s], x);
                x = tabs[s];
                stop = s;
                run = 0;
                continue;
            }
            const double a = advance_of(it.script, pitch);
            x += a;
            run += a;
        }
        // trailing blanks do not count
        for (std::size_t k = f.size(); k > 0 && f[k - 1].blank() && !f[k - 1].tab; --k) run -= pitch;
        if (stop < tabs.size() && run > 0 && tabs[stop] + run > width + 1e-6) {
            widest[stop] = std::max(widest[stop], run);
            any = true;
        }
    }
    if (!any) return tabs;
    for (std::size_t s = 0; s < tabs.size(); ++s) {
        if (widest[s] <= 0) continue;
        const double want = width - widest[s];
        const double floor = std::max(reach[s] + pitch, s > 0 ? tabs[s - 1] + 1e-3 : 0.0);
        if (want < tabs[s] && want >= floor) tabs[s] = want;
    }
    return tabs;
}

unsigned box_colour(int c) {
    static const unsigned pal[8] = {0xFFFFFF, 0xE6E6E6, 0xFFF2CC, 0xDDEBF7, 0xE2EFDA, 0xFCE4D6, 0xEDE7F6, 0xF2F2F2};
    return pal[static_cast<unsigned>(c) % 8];
}

struct Slot {
    bool used = false;
    int page = 0;
    double y = 0;
};

struct Layouter {
    const OliDocument &doc;
    OliLayout out;
    double y = kTop;
    double ml = 0, mr = 0;
    std::vector<std::pair<double, double>> margin_stack;
    Slot slots[10];
    double lowest = kTop;
    double floor_y = kTop;  // bottom of the last table or graphic: moves up stop there
    double block_top = kTop;  // top of the last table or graphic on the page
    // What the page holds so far (ink extents of text lines, tables and graphic blocks): a
    // block set after a move up or a restored position stands beside them where it leaves
    // them free, else below them.
    struct Area {
        double x1, y1, x2, y2;
        bool drawing;  // a graphic block: another one may be drawn over it (an overlay)
    };
    std::vector<Area> taken;
    bool may_break = false;
    int open_level = 0;
    bool any_bookmark = false;
    std::vector<OliOutline> pending;
    int item = -1;
    int lines = 0;  // visual lines drawn so far: each text op carries the number of its line
    int source_line = 0;  // the list file's line of the paragraph line being drawn (0: none)
    bool full = false;

    explicit Layouter(const OliDocument &d) : doc(d) {}

    int page() const { return static_cast<int>(out.pages.size()) - 1; }
    // The slot of a position stored with nothing placed since: when the next block has to
    // start a new page, the position moves with it to that page's top, so that what the writer
    // sets beside the block stands beside it there (a picture stays with its table).
    int fresh_slot = -1;
    void new_page() {
        if (out.pages.size() >= kMaxPages) { full = true; return; }
        if (fresh_slot >= 0 && slots[fresh_slot].used && slots[fresh_slot].page == page())
            slots[fresh_slot] = Slot{true, page() + 1, kTop};
        fresh_slot = -1;
        out.pages.emplace_back();
        // room for the ops of a page of text at once (a growing vector of them moves them all)
        out.pages.back().ops.reserve(kPageOps);
        y = kTop;
        lowest = kTop;
        floor_y = kTop;
        block_top = kTop;
        group_top = -1;
        taken.clear();
    }
    // Top of the group of blocks set beside each other since the last stored position: what
    // they take reaches up to it, so that nothing later slips into the room above one of them
    // (a line between the stored position and a caption set a little lower).
    double group_top = -1;
    void take(double x1, double y1, double x2, double y2, bool drawing = false) {
        fresh_slot = -1;
        if (group_top >= 0) y1 = std::min(y1, std::max(group_top, y1 - 1.0));
        if (x2 > x1 + 1e-9 && y2 > y1 + 1e-9) taken.push_back(Area{x1, y1, x2, y2, drawing});
    }
    // The highest position from `top` down where the band x1..x2 of height h meets nothing
    // already on the page (for a graphic block: no text; the writers restore the position of
    // a drawing to draw another over it).
    double clear_of(double x1, double x2, double top, double h, bool drawing = false) const {
        if (x2 <= x1 + 1e-9) return top;
        for (bool moved = true; moved;) {
            moved = false;
            for (const Area &a : taken)
                if (!(drawing && a.drawing) && a.x1 < x2 - 1e-6 && x1 < a.x2 - 1e-6 && a.y1 < top + h - 1e-6 && top < a.y2 - 1e-6) {
                    top = a.y2;
                    moved = true;
                }
        }
        return top;
    }
    bool fresh() const { return y <= kTop + 1e-9; }
    void ensure() {
        if (out.pages.empty()) new_page();
    }
    double room() const { return kBottom - y; }
    // Starts a new page unless `h` fits below the current position (or the page is fresh).
    void need(double h) {
        ensure();
        if (h > room() + 1e-9 && !fresh()) new_page();
    }
    void emit(OliOp &&op) {
        ensure();
        out.pages.back().ops.push_back(std::move(op));
        emitted(out.pages.back().ops.back());
    }
    // An op made in place at the end of the page's list (no move): filled in by the caller, who
    // then hands it to emitted().
    OliOp &new_op() {
        ensure();
        return out.pages.back().ops.emplace_back();
    }
    // What an op takes from where the layout stands once it is on the page.
    void emitted(OliOp &op) {
        op.item = item;
        if (op.kind == OliOpKind::Text || op.kind == OliOpKind::Placeholder) op.source_line = source_line;
        if (op.line < 0 && (op.kind == OliOpKind::Text || op.kind == OliOpKind::Placeholder)) op.line = ++lines;
    }
    void placed(double bottom) {
        for (OliOutline &o : pending) {
            o.page = page();
            o.y = y;
            out.outline.push_back(o);
        }
        pending.clear();
        lowest = std::max(lowest, bottom);
    }
    double left() const { return OLI_MARGIN_LEFT + ml; }
    double avail() const { return std::max(2.0, OLI_LINE_WIDTH - ml - mr); }

    void draw_line(const VisualLine &vl, double x0, double top, double lh, double width, int style, bool boxes = false);
    double line_height(const VisualLine &vl, double lh) const { return vl.object_only ? lh * 0.5 : lh; }

    void paragraph(const OliParagraph &p, std::size_t index);
    void table(const OliTable &t);
    void graphic(const OliGraphic &g);
    void command(const OliCommand &c);
    void stop_mark();
    double follow_height(std::size_t index) const;
    bool is_plain_paragraph(std::size_t index) const;
    // How many visual lines a line of the list wraps into, at the pitch and width it was last
    // wrapped at: what follows is measured again for each heading and highlighted line before it.
    struct Wrapped {
        double pitch = 0, width = 0;
        std::size_t count = 0;
    };
    mutable std::unordered_map<const OliLine *, Wrapped> wrapped;
    bool introduction_follows(std::size_t index) const;
    bool value_follows(std::size_t index) const;
    bool drawing_follows(std::size_t index) const;
    bool inputs_follow(std::size_t index) const;
    void run();
};

void Layouter::draw_line(const VisualLine &vl, double x0, double top, double lh, double width, int style, bool boxes) {
    double pitch = pitch_of(style), em = em_of(style);
    double h = line_height(vl, lh);
    for (const OliObject &o : vl.objects) {
        double xa = x0, xb = x0 + width;
        if (o.x >= 0) xa = x0 + o.x;
        if (o.y > o.x && o.x >= 0) xb = x0 + o.y;
        if (o.kind == 'L') {
            double f1 = o.f1 < 0 ? 0.5 : std::min(o.f1, 1.0), f2 = o.f2 < 0 ? f1 : std::min(o.f2, 1.0);
            OliOp op;
            op.kind = OliOpKind::Line;
            op.x = xa; op.y = top + f1 * h; op.x2 = xb; op.y2 = top + f2 * h;
            op.width = 0.02;
            emit(std::move(op));
        } else {
            double f1 = o.f1 < 0 ? 0 : std::min(o.f1, 1.0), f2 = o.f2 < 0 ? 1 : std::min(o.f2, 1.0);
            OliOp op;
            op.kind = OliOpKind::Rect;
            op.x = xa; op.y = top + f1 * h; op.x2 = xb; op.y2 = top + f2 * h;
            int c = o.colour & 0xFF;
            op.fill = c > 0 ? 1 : -1;
            op.fill_rgb = box_colour(c);
            op.framed = (o.colour & 0xF00) == 0xF00;
            op.width = op.framed ? 0.02 : 0;
            emit(std::move(op));
        }
    }
    // Title-box text of a table row stands in one frame per stretch, whatever sub- and
    // superscripts it holds; in running text the mark sets nothing apart (formula lines).
    for (std::size_t k = 0; boxes && k < vl.cells.size();) {
        if (!(vl.cells[k].attr & OLI_RUN_TITLEBOX)) { ++k; continue; }
        std::size_t e = k;
        while (e < vl.cells.size() && (vl.cells[e].attr & OLI_RUN_TITLEBOX)) ++e;
        OliOp box;
        box.kind = OliOpKind::Rect;
        box.x = x0 + vl.cells[k].x - pitch * 0.5;
        box.x2 = x0 + vl.cells[e - 1].x + pitch * 1.5;
        box.y = top; box.y2 = top + lh;
        box.framed = true;
        box.width = 0.02;
        emit(std::move(box));
        k = e;
    }
    double base = top + lh * 0.74;
    const int this_line = ++lines;
    std::size_t i = 0;
    while (i < vl.cells.size()) {
        const Cell &c0 = vl.cells[i];
        OliOp &op = new_op();
        op.kind = OliOpKind::Text;
        op.mono = true;
        op.advance = advance_of(c0.script, pitch);
        op.line = this_line;
        op.x = x0 + c0.x;
        op.bold = (c0.attr & (OLI_RUN_BOLD | OLI_RUN_HIGHLIGHT)) != 0;
        op.underline = (c0.attr & OLI_RUN_UNDERLINE) != 0;
        op.rgb = (c0.attr & OLI_RUN_COLOUR) ? c0.rgb : 0;
        op.size = c0.script ? em * 0.7 : em;
        op.y = base + (c0.script < 0 ? em * 0.22 : c0.script > 0 ? -em * 0.33 : 0);
        std::size_t j = i, bytes = 0;
        double xe = c0.x;
        while (j < vl.cells.size() && vl.cells[j].attr == c0.attr && vl.cells[j].script == c0.script &&
               vl.cells[j].rgb == c0.rgb && std::fabs(vl.cells[j].x - xe) < 1e-6) {
            bytes += vl.cells[j].ch.n;
            xe += op.advance;
            ++j;
        }
        // the run's characters copied into its text at once
        op.text.resize(bytes);
        char *q = op.text.data();
        for (std::size_t k = i; k < j; ++k) {
            std::memcpy(q, vl.cells[k].ch.b, vl.cells[k].ch.n);
            q += vl.cells[k].ch.n;
        }
        if (c0.script > 0) op.copy = exponent_copy(op.text);
        emitted(op);
        i = j;
    }
}

// True when one of the line's characters is `ch`.
bool holds(const VisualLine &vl, std::string_view ch) {
    return std::any_of(vl.cells.begin(), vl.cells.end(), [&](const Cell &c) { return c.ch.view() == ch; });
}

// A line set apart as a heading: every character that is not a blank highlighted or bold.
bool emphasised(const VisualLine &vl) {
    bool any = false;
    for (const Cell &c : vl.cells) {
        if (c.ch.blank()) continue;
        if (!(c.attr & (OLI_RUN_HIGHLIGHT | OLI_RUN_BOLD))) return false;
        any = true;
    }
    return any;
}

// A line that lists the inputs of the formula above it ("mit h1 = 213.5 mm, …").
bool lists_inputs(const std::string &text) {
    const std::size_t a = text.find_first_not_of(' ');
    return a != std::string::npos && text.compare(a, 4, "mit ") == 0;
}

// A paragraph of statements one a line: more than one line, none running on from the line before
// it (one that starts in lower case, as "mit …" or the second half of a sentence the writer
// parted). A line of it that wraps goes on with a hanging indent, so that its continuation does
// not read as the paragraph's next statement.
bool statements_one_a_line(const OliParagraph &p) {
    if (p.lines.size() < 2) return false;
    for (std::size_t i = 1; i < p.lines.size(); ++i) {
        const std::string text = OliRender_Line_Text(p.lines[i]);
        const std::size_t a = text.find_first_not_of(' ');
        if (a == std::string::npos) continue;
        const unsigned char c = static_cast<unsigned char>(text[a]);
        if (c >= 'a' && c <= 'z') return false;
        // ä, ö, ü, ß in UTF-8
        if (c == 0xC3 && a + 1 < text.size()) {
            const unsigned char d = static_cast<unsigned char>(text[a + 1]);
            if (d == 0xA4 || d == 0xB6 || d == 0xBC || d == 0x9F) return false;
        }
    }
    return true;
}

// A line that ends in a colon: it introduces what follows.
bool ends_in_colon(const VisualLine &vl) {
    for (std::size_t c = vl.cells.size(); c > 0; --c)
        if (!vl.cells[c - 1].ch.blank()) return vl.cells[c - 1].ch.view() == ":";
    return false;
}

bool numbered_heading(const OliParagraph &p) {
    if (p.lines.empty()) return false;
    for (const OliRun &r : p.lines[0].runs)
        if (r.attr & OLI_RUN_HEADNUM) return true;
    return false;
}

// A paragraph that introduces what follows: its last line ends in a colon ("wirksame Länge des
// T-Stummelflanschs (Stirnblech):").
bool introduces(const OliParagraph &p) {
    if (p.lines.empty()) return false;
    const std::string t = OliRender_Line_Text(p.lines.back());
    const std::size_t end = t.find_last_not_of(' ');
    return end != std::string::npos && t[end] == ':';
}

// A paragraph that must stand with the lines after it: a heading, a paragraph kept with the next,
// one that introduces what follows.
bool heads(const OliParagraph &p) { return p.keep_with_next || numbered_heading(p) || introduces(p); }

// Height of what must stand with the end of item `index` on its page: the next two lines of
// what follows (paragraph lines, or a table's captions and header with rows; the whole table
// when it may not break), or a whole graphic block.
double Layouter::follow_height(std::size_t index) const {
    bool breakable = may_break;
    double moves = 0, h = 0, reserved = 0;
    bool beside = false;
    double base = 0, side = 0, h_beside = 0;
    int left = 2;
    for (std::size_t j = index + 1; j < doc.items.size() && left > 0; ++j) {
        const OliItem &it = doc.items[j];
        switch (it.kind) {
        case OliItemKind::Command:
            if (it.cmd.name == "SETFLAGS" && !it.cmd.v.empty()) {
                unsigned f = static_cast<unsigned>(static_cast<long long>(std::clamp(it.cmd.v[0], 0.0, 4294967295.0)));
                if ((f & 0x380) == 0x280) breakable = true;
                else if ((f & 0x380) == 0x380) breakable = false;
            } else if (it.cmd.name == "SETYPOS" && it.cmd.v.size() >= 2 && as_int(it.cmd.v[0]) == 1) {
                moves += it.cmd.v[1];
            } else if (it.cmd.name == "RESERVE" && !it.cmd.v.empty()) {
                // what follows asks for this much room below here
                reserved = std::max(reserved, h + std::max(0.0, moves) + std::min(it.cmd.v[0], kBodyH));
            } else if (it.cmd.name == "STOREYPOS") {
                // blocks set beside what follows: they stand with it
                beside = true;
                base = h + std::max(0.0, moves);
                moves = 0;
            } else if (it.cmd.name == "RESTOREYPOS" && beside) {
                beside = false;
                side = std::max(side, base + h_beside);
                h = base;
                moves = 0;
            }
            break;
        case OliItemKind::Paragraph: {
            const OliParagraph &p = it.para;
            const double lh = line_h_of(p.fmt.style) * p.fmt.line_spacing;
            const double width = std::max(2.0, avail() - p.fmt.left_indent - p.fmt.right_indent - p.fmt.extra_indent);
            if (p.lines.empty()) break;
            // a chapter that opens below ends what a paragraph must stand with: its heading finds
            // its own page (the room reserved before it is its own), and the lines above it, a
            // final result with its verdict, stay where they are (a heading keeps its sub-heading)
            if (numbered_heading(p) && is_plain_paragraph(index)) return std::max(h, side);
            h += std::max(0.0, moves + p.fmt.space_before);
            moves = 0;
            // a heading that follows brings what it stands with: its lines count, and the two
            // lines are still to come after it
            // (a one-line label before a paragraph that introduces what follows heads it too)
            const bool heading = heads(p) || (p.lines.size() == 1 && introduction_follows(j));
            const double pitch = pitch_of(p.fmt.style);
            std::vector<double> tabs;
            bool have_tabs = false;
            const bool statements = statements_one_a_line(p);
            for (const OliLine &l : p.lines) {
                Wrapped &w = wrapped[&l];
                if (w.count == 0 || w.pitch != pitch || w.width != width) {
                    if (!have_tabs) tabs = fit_tabs(p, pitch, width), have_tabs = true;
                    w = Wrapped{pitch, width, wrap_line(l, pitch, width, tabs, false, nullptr, statements).size()};
                }
                // a line counts whole, as it stays whole on its page, and a formula's inputs
                // ("mit …") with the formula they follow
                if (left == 0 && !lists_inputs(OliRender_Line_Text(l))) return std::max({h, reserved, side});
                // a line in bold ("wirksame Breite" under "Reihe 3") heads what follows it too
                bool bold = false;
                for (const OliRun &r : l.runs) {
                    if (r.tab || r.text.find_first_not_of(' ') == std::string::npos) continue;
                    bold = (r.attr & (OLI_RUN_HIGHLIGHT | OLI_RUN_BOLD)) != 0;
                    if (!bold) break;
                }
                for (std::size_t v = 0; v < w.count; ++v) {
                    // a line of objects only is half a line high (its first visual line)
                    h += v == 0 && l.chars == 0 && !l.objects.empty() ? 0.5 * lh : lh;
                    if (!heading && !bold && left > 0) --left;
                }
            }
            moves = p.space_after;
            break;
        }
        case OliItemKind::Table: {
            const OliTable &t = it.table;
            h += std::max(0.0, moves) + 0.55 * static_cast<double>(t.captions[0].size()) +
                 0.38 * static_cast<double>(t.captions[1].size() + t.captions[2].size() + t.header.size());
            moves = 0;
            for (const OliLine &l : t.rows) {
                const bool rule = l.chars == 0 && !l.objects.empty();
                if (!rule && left == 0 && breakable) break;
                h += rule ? 0.19 : 0.38;
                if (!rule) left = std::max(0, left - 1);
            }
            left = 0;
            break;
        }
        case OliItemKind::Graphic:
            if (beside) {
                h_beside = std::max(h_beside, std::max(0.0, moves) + std::fabs(it.graphic.y2 - it.graphic.y1) +
                                                  0.38 * static_cast<double>(it.graphic.above.size() + it.graphic.below.size()));
                moves = 0;
                break;
            }
            return std::max({side, reserved, h + std::max(0.0, moves) + std::fabs(it.graphic.y2 - it.graphic.y1) +
                                          0.38 * static_cast<double>(it.graphic.above.size() + it.graphic.below.size())});
        case OliItemKind::NewPage: return std::max({h, reserved, side});
        default: break;
        }
    }
    return std::max({h, reserved, side});
}

// True when item `index` is a paragraph that is no heading itself.
bool Layouter::is_plain_paragraph(std::size_t index) const {
    return index < doc.items.size() && doc.items[index].kind == OliItemKind::Paragraph && !heads(doc.items[index].para);
}

// True when the next paragraph after item `index` (past commands only) introduces what follows.
bool Layouter::introduction_follows(std::size_t index) const {
    for (std::size_t j = index + 1; j < doc.items.size(); ++j) {
        const OliItem &it = doc.items[j];
        if (it.kind == OliItemKind::Command) continue;
        return it.kind == OliItemKind::Paragraph && introduces(it.para);
    }
    return false;
}

// True when the next paragraph after item `index` (past commands only) states a value in its first
// line.
bool Layouter::value_follows(std::size_t index) const {
    for (std::size_t j = index + 1; j < doc.items.size(); ++j) {
        const OliItem &it = doc.items[j];
        if (it.kind == OliItemKind::Command) continue;
        return it.kind == OliItemKind::Paragraph && !it.para.lines.empty() &&
               OliRender_Line_Text(it.para.lines.front()).find('=') != std::string::npos;
    }
    return false;
}

// True when the next item after item `index` (past commands only) is a drawing: a one-line
// paragraph before it is its caption ("Details (Schnitt B - B)").
bool Layouter::drawing_follows(std::size_t index) const {
    for (std::size_t j = index + 1; j < doc.items.size(); ++j) {
        const OliItem &it = doc.items[j];
        if (it.kind == OliItemKind::Command) continue;
        return it.kind == OliItemKind::Graphic;
    }
    return false;
}

bool lists_inputs(const VisualLine &vl) {
    std::string t;
    for (const Cell &c : vl.cells) {
        if (t.size() >= 4) break;
        if (!t.empty() || !c.ch.blank()) t += c.ch.view();
    }
    return t == "mit ";
}

// True when the next paragraph after item `index` (past commands only) opens with a formula's
// inputs.
bool Layouter::inputs_follow(std::size_t index) const {
    for (std::size_t j = index + 1; j < doc.items.size(); ++j) {
        const OliItem &it = doc.items[j];
        if (it.kind == OliItemKind::Command) continue;
        return it.kind == OliItemKind::Paragraph && !it.para.lines.empty() &&
               lists_inputs(OliRender_Line_Text(it.para.lines.front()));
    }
    return false;
}

void Layouter::paragraph(const OliParagraph &p, std::size_t index) {
    int style = p.fmt.style;
    double lh = line_h_of(style) * p.fmt.line_spacing;
    double indent = p.fmt.left_indent + p.fmt.extra_indent;
    double width = std::max(2.0, avail() - p.fmt.left_indent - p.fmt.right_indent - p.fmt.extra_indent);
    double x0 = left() + indent;
    ensure();
    if (p.fmt.space_before != 0 && !fresh()) y = std::clamp(y + p.fmt.space_before, kTop, kBottom);
    std::vector<VisualLine> lines;
    std::vector<int> sources;  // the list file's line of each visual line
    const std::vector<double> tabs = fit_tabs(p, pitch_of(style), width);
    Moved_Columns moved;
    const bool statements = statements_one_a_line(p);
    for (const OliLine &l : p.lines)
        for (VisualLine &vl : wrap_line(l, pitch_of(style), width, tabs, false, &moved, statements)) {
            lines.push_back(std::move(vl));
            sources.push_back(l.source_line);
        }
    // A heading (numbered, or a paragraph kept with the next) stands with at least two lines of
    // what follows; so does a highlighted line inside a paragraph.
    // So does a one-line label before a paragraph that introduces what follows ("Reihe 3" before
    // "wirksame Länge …:").
    if (heads(p) || (p.lines.size() == 1 && introduction_follows(index))) {
        double h = 0;  // the paragraph's own height, from its lines as wrapped above
        for (const VisualLine &vl : lines) h += line_height(vl, lh);
        h += follow_height(index);
        if (h <= kBodyH && h > room()) need(h);
    }
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const VisualLine &vl = lines[k];
        double h = line_height(vl, lh);
        double xa = x0, xb = x0;
        if (!vl.cells.empty()) {
            xa = x0 + vl.cells.front().x;
            xb = x0 + vl.cells.back().x + pitch_of(style);
            ensure();
            y = clear_of(xa, xb, y, h);
        }
        if (emphasised(vl)) {
            double keep = h;
            std::size_t n = 0;
            // the next two lines that are not headings themselves ("Ergebnis:" under "Nachweise
            // in den Endpunkten der Nähte:" brings its own lines)
            for (std::size_t m = k + 1; m < lines.size() && n < 2; ++m) {
                keep += line_height(lines[m], lh);
                if (!emphasised(lines[m]) && !ends_in_colon(lines[m])) ++n;
            }
            if (n < 2) keep += follow_height(index);
            if (keep <= kBodyH && keep > room()) need(keep);
        }
        // a label line ("Tragfähigkeit eines nicht ausgesteiften Stützenstegs mit Querzug") stays
        // with the value stated below it
        // (the next line of its paragraph, or the first of the next paragraph)
        if (!vl.continued && !holds(vl, "=") && !vl.cells.empty()) {
            double keep = 0;
            if (k + 1 < lines.size() && holds(lines[k + 1], "=")) keep = h + line_height(lines[k + 1], lh);
            else if (k + 1 == lines.size() && value_follows(index)) keep = h + follow_height(index);
            if (keep <= kBodyH && keep > room()) need(keep);
        }
        // one line of the list wrapped into several stays on one page, and a formula with the
        // line of its inputs below it ("mit …"), in its paragraph or opening the next
        if (!vl.continued) {
            double whole = h;
            std::size_t m = k + 1;
            for (; m < lines.size() && lines[m].continued; ++m) whole += line_height(lines[m], lh);
            // a line that heads what follows (in bold, or ending in a colon: "aufnehmbare
            // plastische Momente:", "Nachweise in den Endpunkten der Nähte:") stands with the
            // next two lines below it that are not headings themselves
            if (ends_in_colon(lines[m - 1]) && !emphasised(vl)) {
                std::size_t n = 0;
                for (std::size_t q = m; q < lines.size() && n < 2; ++q) {
                    whole += line_height(lines[q], lh);
                    if (!emphasised(lines[q]) && !ends_in_colon(lines[q]) && !lines[q].continued) ++n;
                }
                if (n < 2) whole += follow_height(index);
            } else if (m < lines.size() && lists_inputs(lines[m]))
                for (std::size_t n = m; n < lines.size() && (n == m || lines[n].continued); ++n)
                    whole += line_height(lines[n], lh);
            else if (m == lines.size() && (inputs_follow(index) || (p.lines.size() == 1 && drawing_follows(index))))
                // and a one-line paragraph before a drawing (its caption, its legend) with the
                // drawing
                whole += follow_height(index);
            if (whole <= kBodyH && whole > room()) need(whole);
        }
        need(h);
        if (full) return;
        placed(y + h);
        source_line = sources[k];
        draw_line(vl, x0, y, lh, width, style);
        source_line = 0;
        take(xa, y, xb, y + h);
        y += h;
        lowest = std::max(lowest, y);
    }
    if (p.space_after != 0) y = std::clamp(y + p.space_after, kTop, kBottom);
}

void Layouter::table(const OliTable &t) {
    const int style = 7;
    const double lh = line_h_of(style), pitch = pitch_of(style);
    const double x0 = left(), width = avail();
    const bool ruled = t.columns >= 1 && !t.rows.empty();
    // Caption lines: group 1 as titles, group 2 bold, group 3 as plain lines.
    std::vector<std::pair<VisualLine, int>> caps;
    for (int g = 0; g < 3; ++g)
        for (const OliLine &l : t.captions[g]) {
            OliLine c = l;
            if (g < 2)
                for (OliRun &r : c.runs) r.attr |= OLI_RUN_BOLD;
            int st = g == 0 ? 5 : 4;
            for (VisualLine &vl : wrap_line(c, pitch_of(st), width, {})) caps.emplace_back(std::move(vl), st);
        }
    std::vector<VisualLine> header;
    for (const OliLine &l : t.header) header.push_back(wrap_line(l, pitch, 1e9, {}, true).front());
    // Rows with the rule lines that follow them: one unit each, never cut.
    struct Unit {
        std::vector<VisualLine> lines;
        double h = 0;
    };
    std::vector<Unit> units;
    for (const OliLine &l : t.rows) {
        VisualLine vl = wrap_line(l, pitch, 1e9, {}, true).front();
        if (vl.object_only && !units.empty()) {
            units.back().lines.push_back(vl);
            units.back().h += line_height(vl, lh);
            continue;
        }
        Unit u;
        u.h = line_height(vl, lh);
        u.lines.push_back(std::move(vl));
        units.push_back(std::move(u));
    }
    double cap_h = 0, head_h = 0, rows_h = 0;
    for (auto &c : caps) cap_h += line_h_of(c.second);
    for (auto &h : header) head_h += line_height(h, lh);
    for (auto &u : units) rows_h += u.h;
    double first = cap_h + head_h + (units.empty() ? 0 : units.front().h);
    double total = cap_h + head_h + rows_h;
    // A boundary is a position in characters from the start of a row as shown (character k
    // covers k to k + 1); the last one is the table's right edge. Without boundaries the
    // table ends half a character after its longest line.
    double table_w = 0;
    // A column after the last boundary (a hand-written table that does not close its last
    // column) still stands inside the frame: the table then ends half a character after its
    // longest text, with a rule there.
    bool closing_rule = false;
    if (!t.bounds.empty()) {
        table_w = t.bounds.back() * pitch;
        std::size_t ink = 0;
        auto ink_of = [&](const VisualLine &vl) {
            for (std::size_t k = vl.cells.size(); k > 0; --k)
                if (!vl.cells[k - 1].ch.blank()) { ink = std::max(ink, k); break; }
        };
        for (const VisualLine &h : header) ink_of(h);
        for (const Unit &u : units)
            for (const VisualLine &vl : u.lines) ink_of(vl);
        if (static_cast<double>(ink) + 0.5 > t.bounds.back() + 1e-6) {
            table_w = (static_cast<double>(ink) + 0.5) * pitch;
            closing_rule = true;
        }
    } else {
        std::size_t chars = 0;
        for (const VisualLine &h : header) chars = std::max(chars, h.cells.size());
        for (const Unit &u : units)
            for (const VisualLine &vl : u.lines) chars = std::max(chars, vl.cells.size());
        table_w = (static_cast<double>(chars) + 0.5) * pitch;
    }
    table_w = std::max(table_w, pitch);
    // The table with its captions stands beside what the page holds only where it leaves it free.
    double ink_w = table_w;
    for (auto &c : caps)
        if (!c.first.cells.empty()) ink_w = std::max(ink_w, c.first.cells.back().x + pitch_of(c.second));
    ensure();
    y = clear_of(x0, x0 + ink_w, y, std::min(total, kBodyH));
    if (total <= kBodyH && !may_break) need(total);
    else need(first);
    if (full) return;
    for (auto &c : caps) {
        double h = line_h_of(c.second);
        need(h);
        placed(y + h);
        draw_line(c.first, x0, y, h, width, c.second);
        if (!c.first.cells.empty()) take(x0, y, x0 + c.first.cells.back().x + pitch_of(c.second), y + h);
        y += h;
    }
    double seg_top = y;
    // rules inside a table with columns end at its right edge
    const double rule_w = t.columns >= 1 ? table_w : width;
    auto rule = [&](double yy) {
        OliOp op;
        op.kind = OliOpKind::Line;
        op.x = x0; op.x2 = x0 + table_w; op.y = op.y2 = yy;
        op.width = 0.02;
        emit(std::move(op));
    };
    auto columns = [&](double from, double to) {
        if (!ruled || to <= from) return;
        for (double b : t.bounds) {
            if (b <= 0) continue;
            OliOp op;
            op.kind = OliOpKind::Line;
            op.x = op.x2 = x0 + b * pitch;
            op.y = from; op.y2 = to;
            op.width = 0.015;
            emit(std::move(op));
        }
        if (closing_rule) {
            OliOp op;
            op.kind = OliOpKind::Line;
            op.x = op.x2 = x0 + table_w;
            op.y = from; op.y2 = to;
            op.width = 0.015;
            emit(std::move(op));
        }
    };
    auto put_header = [&] {
        seg_top = y;
        if (ruled) rule(y);
        for (const VisualLine &h : header) {
            double hh = line_height(h, lh);
            placed(y + hh);
            take(x0, y, x0 + ink_w, y + hh);
            draw_line(h, x0, y, lh, rule_w, style, true);
            y += hh;
        }
        if (ruled && !header.empty()) rule(y);
    };
    put_header();
    for (const Unit &u : units) {
        if (u.h > room() + 1e-9 && y > seg_top + 1e-9) {
            columns(seg_top, y);
            if (ruled) rule(y);
            new_page();
            if (full) return;
            put_header();
        }
        placed(y + u.h);
        take(x0, y, x0 + ink_w, y + u.h);
        for (const VisualLine &vl : u.lines) {
            draw_line(vl, x0, y, lh, rule_w, style, true);
            y += line_height(vl, lh);
        }
    }
    columns(seg_top, y);
    if (ruled) rule(y);
    // The writers step back up after a table (-0.4, -0.8 after a caption table): room for it.
    block_top = seg_top;
    y = std::min(kBottom, y + kBlockGap);
    floor_y = y - kBlockGap;
    lowest = std::max(lowest, y);
    may_break = false;
}

// Turns a text that would read upside down (angle beyond a quarter turn either way) by half a
// turn about its anchor, with the anchor moved to the opposite end and edge so that it covers
// the same place; vertical texts read upwards.
void upright(OliOp &op) {
    double a = std::fmod(op.angle, 360.0);
    if (a <= -180) a += 360;
    if (a > 180) a -= 360;
    if (a > 90 + 1e-6 || a <= -90 + 1e-6) {
        a += a > 0 ? -180 : 180;
        op.halign = 2 - op.halign;
        op.valign = op.valign == 2 ? 2 : op.valign == 3 ? 1 : 3;
    }
    op.angle = a;
}

// A picture file named in a list: as given when absolute, else from the list's folder; '\\'
// separates folders as well as '/'.
std::string picture_path(const std::string &folder, const std::string &name) {
    if (name.empty() || name[0] == '/' || name[0] == '\\' || folder.empty()) return name;
    return folder + "/" + name;
}

// Fill pattern numbers as written by the fill record: 0 blank, 1 and 55..64 solid, 2..54 hatches.
struct PlotState {
    double width = 0.01;
    std::vector<double> dash;
    unsigned line_rgb = 0, fill_rgb = 0;
    int fill = 1;
    double text_h = 0.3;
    double angle = 0;
};

// The rectangle that the ops of a drawing cover: lines with their width, areas, pictures and the
// boxes of the texts.
OliBox drawn_extent(const std::vector<OliOp> &ops) {
    OliBox b{1e30, 1e30, -1e30, -1e30};
    auto add = [&](double x, double yy, double half = 0) {
        b.x1 = std::min(b.x1, x - half), b.x2 = std::max(b.x2, x + half);
        b.y1 = std::min(b.y1, yy - half), b.y2 = std::max(b.y2, yy + half);
    };
    for (const OliOp &op : ops) switch (op.kind) {
        case OliOpKind::Text: {
            if (op.text.find_first_not_of(' ') == std::string::npos) break;
            const OliBox t = OliRender_Text_Box(op);
            add(t.x1, t.y1), add(t.x2, t.y2);
            break;
        }
        case OliOpKind::Line: add(op.x, op.y, op.width / 2), add(op.x2, op.y2, op.width / 2); break;
        case OliOpKind::Polygon:
            for (std::size_t i = 0; i + 1 < op.pts.size(); i += 2) add(op.pts[i], op.pts[i + 1], op.width / 2);
            break;
        case OliOpKind::Rect:
        case OliOpKind::Placeholder:
        case OliOpKind::Picture: add(op.x, op.y), add(op.x2, op.y2); break;
        }
    if (b.x1 > b.x2) return OliBox{};
    return b;
}

void Layouter::graphic(const OliGraphic &g) {
    double w = std::fabs(g.x2 - g.x1), h = std::fabs(g.y2 - g.y1);
    double s = 1.0;
    if (w > avail()) s = avail() / w;
    double caps_h = 0.38 * static_cast<double>(g.above.size() + g.below.size());
    if (h * s + caps_h > kBodyH) s = std::max(0.01, (kBodyH - caps_h) / std::max(h, 1e-6));
    ensure();
    // A block that only places symbol pictures of ours (the picture beside a table) keeps off
    // the drawings before it too: each belongs to its own table.
    const bool symbols = !g.records.empty() && std::all_of(g.records.begin(), g.records.end(), [](const OliPlotRecord &r) {
        return r.code == 27 && OliRender_Is_Symbol(r.text);
    });
    // The records are drawn first with the drawing's declared corner at the origin, so that the
    // room kept for the block is the room its ink takes, beyond the declared extent where a
    // writer draws past it (a column longer than the bracket, a label beside the frame).
    std::vector<OliOp> drawn;
    drawn.reserve(g.records.size());  // about one op per record
    const double sx = g.x2 >= g.x1 ? 1 : -1, sy = g.y2 >= g.y1 ? 1 : -1;
    // A block drawn smaller to fit the line keeps its lettering readable: texts shrink with it
    // down to 80 % of the writer's size, no further (the label rule then keeps them apart).
    const double text_s = std::max(s, std::min(1.0, kMinTextScale));
    auto px = [&](double x) { return (x - g.x1) * sx * s; };
    auto py = [&](double yy) { return (g.y2 - yy) * sy * s; };
    auto emit = [&](OliOp &&op) { drawn.push_back(std::move(op)); };
    // One axis runs the other way (y downwards): the writers turn text angles by half a turn
    // there (a horizontal dimension label comes as 180 degrees), so texts are set upright.
    const bool mirrored = sx * sy < 0;
    PlotState st_now;
    std::vector<PlotState> stack;
    // the point that the next text names (record 80: x, y and the dot's radius)
    bool naming = false;
    double named_x = 0, named_y = 0, named_r = 0;
    auto line_op = [&](double xa, double ya, double xb, double yb) {
        OliOp &op = drawn.emplace_back();  // made in place: most of a drawing's ops are lines
        op.kind = OliOpKind::Line;
        op.x = px(xa); op.y = py(ya); op.x2 = px(xb); op.y2 = py(yb);
        op.width = st_now.width * s;
        op.dash = st_now.dash;
        for (double &d : op.dash) d *= s;
        op.rgb = st_now.line_rgb;
    };
    for (const OliPlotRecord &r : g.records) {
        auto v = [&](std::size_t i) { return i < r.v.size() ? r.v[i] : 0.0; };
        switch (r.code) {
        case 1: line_op(v(0), v(1), v(2), v(3)); break;
        case 2: case 3: case 9: case 10: {
            OliOp op;
            op.kind = OliOpKind::Text;
            op.mono = false;
            op.text = r.text;
            op.x = px(v(0)); op.y = py(v(1));
            op.size = std::max(st_now.text_h * text_s, kMinDrawingCap) / kCapHeight;
            op.rgb = st_now.line_rgb;
            op.angle = (r.code == 3 || r.code == 10) ? st_now.angle : 0;
            op.halign = 0;
            op.valign = 1;
            if (r.code >= 9) {
                int code = as_int(v(4)) - 200;
                if (code >= 256) { code -= 256; op.angle += 90; }
                int hz = code & 24, vt = code & 7;
                op.halign = hz == 0 ? 2 : hz == 8 ? 1 : 0;
                op.valign = vt == 4 ? 3 : vt == 2 ? 2 : 1;
            }
            if (mirrored) upright(op);
            if (naming) {
                op.names_point = true;
                op.point_x = named_x, op.point_y = named_y, op.point_r = named_r;
                naming = false;
            }
            emit(std::move(op));
            break;
        }
        case 80:
            naming = true;
            named_x = px(v(0)), named_y = py(v(1)), named_r = std::max(0.0, v(2)) * s;
            break;
        case 4: {
            int pen = std::clamp(as_int(v(0)), 1, 4);
            st_now.width = 0.01 * (5 - pen);
            break;
        }
        case 6: st_now.width = std::clamp(v(0), 0.0, 1.0); break;
        case 13: if (v(0) > 0) st_now.text_h = std::min(v(0), 5.0); break;
        case 14: st_now.angle = v(0); break;
        case 20: st_now.fill = std::clamp(as_int(v(0)), 0, 64); break;
        case 38: st_now.dash.assign(r.v.begin(), r.v.end()); break;
        case 50: st_now.line_rgb = static_cast<unsigned>(std::clamp(v(0), 0.0, 255.0)) << 16 |
                                   static_cast<unsigned>(std::clamp(v(1), 0.0, 255.0)) << 8 |
                                   static_cast<unsigned>(std::clamp(v(2), 0.0, 255.0));
            break;
        case 51: st_now.fill_rgb = static_cast<unsigned>(std::clamp(v(0), 0.0, 255.0)) << 16 |
                                   static_cast<unsigned>(std::clamp(v(1), 0.0, 255.0)) << 8 |
                                   static_cast<unsigned>(std::clamp(v(2), 0.0, 255.0));
            break;
        case 18: case 24: {
            OliOp op;
            op.kind = OliOpKind::Polygon;
            if (r.code == 24) op.pts = {px(v(0)), py(v(1)), px(v(2)), py(v(1)), px(v(2)), py(v(3)), px(v(0)), py(v(3))};
            else
                for (std::size_t i = 0; i + 1 < r.v.size(); i += 2) {
                    op.pts.push_back(px(r.v[i]));
                    op.pts.push_back(py(r.v[i + 1]));
                }
            if (op.pts.size() < 4) break;
            op.fill = st_now.fill;
            op.fill_rgb = st_now.fill_rgb;
            op.rgb = st_now.line_rgb;
            op.width = 0;
            emit(std::move(op));
            break;
        }
        case 27: case 75: {
            // The anchor is the picture's upper-left corner. A picture with embedded data or a
            // file that can be read is drawn at its size; a missing one is its framed name,
            // sized to the picture's own extent when the record gives it, else to the block's
            // corner.
            double ax = r.code == 27 ? v(0) : v(1), ay = r.code == 27 ? v(1) : v(2);
            OliOp op;
            op.x = px(ax); op.y = py(ay);
            op.text = r.text;
            double pw = -1, ph = -1;
            std::shared_ptr<PlatPicture> pic;
            if (r.code == 75) {
                int flags = as_int(v(0));
                std::size_t i = 3;
                double dpi = 300, fx = 1, fy = 1;
                if (flags & 0x30) dpi = v(i) > 0 ? v(i) : 300, ++i;
                if (flags & 0x1) fx = v(i), fy = v(i + 1), i += 2;
                if (flags & 0xE) pw = v(i), ph = v(i + 1);
                pic = std::make_shared<PlatPicture>();
                bool ok = (flags & 0x1000) ? Plat_Decode_Picture(r.data, *pic)
                                           : !r.text.empty() && Plat_Load_Picture(picture_path(doc.folder, r.text), *pic);
                if (!ok) pic.reset();
                if (pic && !(flags & 0xE)) pw = pic->w / dpi * 2.54 * fx, ph = pic->h / dpi * 2.54 * fy;
                if (pw > 0 && ph > 0) pw = std::min(pw * s, 100.0), ph = std::min(ph * s, 100.0);
            }
            if (pic && pw > 0 && ph > 0) {
                op.kind = OliOpKind::Picture;
                op.x2 = op.x + pw; op.y2 = op.y + ph;
                op.picture = std::move(pic);
                emit(std::move(op));
                break;
            }
            op.kind = OliOpKind::Placeholder;
            if (pw > 0 && ph > 0) {
                op.x2 = op.x + pw; op.y2 = op.y + ph;
            } else {
                op.x2 = std::max(op.x + 1.0, w * s);
                op.y2 = std::max(op.y + 0.5, h * s);
                if (op.x2 - op.x > w * s && w * s >= 1.0) op.x2 = op.x + std::max(1.0, w * s - op.x);
            }
            // a symbol file that the program draws itself fills the same rectangle
            std::vector<OliOp> symbol;
            if (r.code == 27 && OliRender_Draw_Symbol(r.text, op.x, op.y, op.x2 - op.x, op.y2 - op.y, symbol)) {
                for (OliOp &part : symbol) emit(std::move(part));
                break;
            }
            op.width = 0.01;
            op.framed = true;
            emit(std::move(op));
            break;
        }
        case 30: stack.push_back(st_now); if (stack.size() > 1000) stack.erase(stack.begin()); break;
        case 31: if (!stack.empty()) { st_now = stack.back(); stack.pop_back(); } break;
        default: break;
        }
    }
    // the labels of one drawing never lie on each other (the marks they keep off found once:
    // the label rules move only texts)
    const std::vector<OliBox> marks = OliRender_Marks(drawn, 0);
    OliRender_Clear_Labels(drawn, 0, nullptr, &marks);
    // nor on the line art: beside it, or on a white ground, within the room the drawing takes
    // (a line's half width at the frame's edge is no room of its own)
    auto past = [](double d) { return d > 0.05 ? d : 0.0; };
    const OliBox drawn_ink = drawn_extent(drawn);
    const OliBox area{-past(-drawn_ink.x1), -past(-drawn_ink.y1), w * s + past(drawn_ink.x2 - w * s),
                      h * s + past(drawn_ink.y2 - h * s)};
    OliRender_Keep_Off_Ink(drawn, 0, &area, &marks, true);
    // the room the ink takes beyond the declared extent, above and below it and to either side
    const OliBox ink = drawn_extent(drawn);
    const double above = past(-ink.y1), below = past(ink.y2 - h * s);
    const double before = past(-ink.x1), beyond = past(ink.x2 - w * s);
    const double x0 = left();
    const double tall = above + h * s + below + caps_h;
    y = clear_of(x0 - before, x0 + w * s + beyond, y, tall, !symbols);
    need(tall);
    if (full) return;
    const double block_y = y;
    placed(y + tall);
    out.blocks.push_back(OliBlockPlace{item, page(), x0, y, w * s, tall});
    const int st = 4;
    for (const OliLine &l : g.above) {
        OliLine c = l;
        for (OliRun &r : c.runs) r.attr |= OLI_RUN_BOLD;
        draw_line(wrap_line(c, pitch_of(st), 1e9, {}).front(), x0, y, 0.38, avail(), st);
        y += 0.38;
    }
    const double top = y + above;
    {
        // room for the drawing, and as much again for what follows it on the page
        std::vector<OliOp> &ops = out.pages.back().ops;
        if (ops.capacity() < ops.size() + drawn.size())
            ops.reserve(std::max(2 * ops.capacity(), ops.size() + drawn.size()));
    }
    for (OliOp &op : drawn) {
        op.x += x0, op.y += top;
        if (op.kind != OliOpKind::Text) op.x2 += x0, op.y2 += top;
        if (op.names_point) op.point_x += x0, op.point_y += top;
        for (std::size_t i = 0; i + 1 < op.pts.size(); i += 2) op.pts[i] += x0, op.pts[i + 1] += top;
        this->emit(std::move(op));
    }
    y = top + h * s + below;
    for (const OliLine &l : g.below) {
        draw_line(wrap_line(l, pitch_of(st), 1e9, {}).front(), x0, y, 0.38, avail(), st);
        y += 0.38;
    }
    take(x0 - before, block_y, x0 + w * s + beyond, y, true);
    block_top = block_y;
    floor_y = y;
    y = std::min(kBottom, y + kBlockGap);
    lowest = std::max(lowest, y);
}

void Layouter::command(const OliCommand &c) {
    auto v = [&](std::size_t i) { return i < c.v.size() ? c.v[i] : 0.0; };
    const std::string &n = c.name;
    ensure();
    if (n == "SETFLAGS") {
        unsigned f = static_cast<unsigned>(static_cast<long long>(std::clamp(v(0), 0.0, 4294967295.0)));
        if ((f & 0x380) == 0x280) may_break = true;
        else if ((f & 0x380) == 0x380) may_break = false;
    } else if (n == "SETYPOS") {
        int mode = as_int(v(0));
        if (mode == 1 || mode == 256) {
            double ny = y + v(1);
            if (v(1) < 0) ny = std::max(ny, std::min(y, floor_y));
            y = std::clamp(ny, kTop, kBottom);
        }
        else if (mode == 4) {
            y = std::clamp(std::max(y, lowest), kTop, kBottom);
            group_top = -1;
        }
    } else if (n == "SETMARGINS" || n == "SETMARGINSCHAR") {
        if (static_cast<long long>(std::clamp(v(0), -4e9, 4e9)) & 1) {
            // #SETMARGINSCHAR gives the left margin in characters of the table font
            double left = n == "SETMARGINS" ? v(1) : std::clamp(v(2), 0.0, 1000.0) * pitch_of(7);
            ml = std::clamp(left, 0.0, OLI_LINE_WIDTH);
            mr = n == "SETMARGINS" ? std::clamp(v(2), 0.0, OLI_LINE_WIDTH) : 0.0;
        }
    } else if (n == "PUSHMARGINS") {
        if (margin_stack.size() < 100) margin_stack.emplace_back(ml, mr);
    } else if (n == "POPMARGINS") {
        if (!margin_stack.empty()) {
            ml = margin_stack.back().first;
            mr = margin_stack.back().second;
            margin_stack.pop_back();
        }
    } else if (n == "RESERVE") {
        if (v(0) > room() + 1e-9 && !fresh()) new_page();
    } else if (n == "STOREYPOS") {
        int s = as_int(v(0));
        if (s >= 0 && s < 10) {
            slots[s] = Slot{true, page(), y};
            fresh_slot = s;
            group_top = y;
            lowest = y;
            // what follows may be set beside the last block: moves up may reach its top
            floor_y = std::min(floor_y, block_top);
        }
    } else if (n == "RESTOREYPOS") {
        int s = as_int(v(0));
        if (s >= 0 && s < 10 && slots[s].used && slots[s].page == page()) {
            y = slots[s].y;
            floor_y = std::min(floor_y, y);
        }
    } else if (n == "BOOKMARK") {
        int kind = as_int(v(0));
        // 16 opens a level, 17 closes one, 15 ends a graphic heading; the others are entries
        if (kind != 17 && kind != 15) {
            any_bookmark = true;
            if (!c.text.empty()) pending.push_back(OliOutline{std::min(open_level + 1, 6), c.text, 0, 0});
            if (kind == 16 && open_level < 6) ++open_level;
        } else if (kind == 17) {
            open_level = std::max(0, open_level - 1);
        }
    }
}

void Layouter::stop_mark() {
    OliParagraph p;
    p.fmt.style = 4;
    char buf[160];
    std::snprintf(buf, sizeof buf, "*** Die Druckliste endet hier unvollst\xC3\xA4ndig (Zeile %d: ", doc.stop_line);
    OliLine l;
    OliRun r;
    r.text = std::string(buf) + doc.stop_reason + ") ***";
    r.attr = OLI_RUN_BOLD | OLI_RUN_COLOUR;
    r.rgb = 0xE60000;
    l.runs.push_back(r);
    p.lines.push_back(l);
    if (!fresh()) y = std::min(kBottom, y + 0.3);
    paragraph(p, doc.items.size());
}

void Layouter::run() {
    for (const OliItem &it : doc.items)
        if (it.kind == OliItemKind::Command && it.cmd.name == "BOOKMARK") any_bookmark = true;
    bool bookmarks = any_bookmark;
    for (std::size_t i = 0; i < doc.items.size() && !full; ++i) {
        const OliItem &it = doc.items[i];
        item = static_cast<int>(i);
        switch (it.kind) {
        case OliItemKind::Paragraph: {
            // Without bookmarks, numbered headings (0xCE '@') make the contents.
            if (!bookmarks && !it.para.lines.empty() && !it.para.lines[0].runs.empty() &&
                (it.para.lines[0].runs[0].attr & OLI_RUN_HEADNUM)) {
                const std::string &num = it.para.lines[0].runs[0].text;
                int level = static_cast<int>(std::count(num.begin(), num.end(), '.'));
                std::string t = OliRender_Line_Text(it.para.lines[0]);
                while (!t.empty() && t.back() == ' ') t.pop_back();
                pending.push_back(OliOutline{std::clamp(level, 1, 6), t, 0, 0});
            }
            paragraph(it.para, i);
            break;
        }
        case OliItemKind::Table: table(it.table); break;
        case OliItemKind::Graphic: graphic(it.graphic); break;
        case OliItemKind::NewPage:
            ensure();
            if (!fresh()) new_page();
            break;
        case OliItemKind::Contents:
            if (out.title.empty()) out.title = it.contents;
            break;
        case OliItemKind::Command: command(it.cmd); break;
        }
    }
    item = -1;
    if (doc.broken && !full) stop_mark();
    ensure();
    // Outline entries still waiting for content point at the last position.
    placed(y);
    // Running head and page numbers.
    int n = static_cast<int>(out.pages.size());
    for (int p = 0; p < n; ++p) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "Seite %d von %d", p + 1, n);
        OliOp num;
        num.kind = OliOpKind::Text;
        num.mono = false;
        num.text = buf;
        num.size = 0.3;
        num.halign = 2;
        num.x = OLI_MARGIN_LEFT + OLI_LINE_WIDTH;
        num.y = 28.4;
        // the running head first, so that the page's text begins with it
        std::vector<OliOp> frame;
        if (!out.title.empty()) {
            OliOp head = num;
            head.text = out.title;
            head.halign = 0;
            head.x = OLI_MARGIN_LEFT;
            head.y = 1.3;
            frame.push_back(head);
        }
        out.pages[p].ops.insert(out.pages[p].ops.begin(), frame.begin(), frame.end());
        out.pages[p].ops.push_back(num);
    }
}

} // namespace

int OliRender_Chars_Per_Line(int style) {
    static const int chars[11] = {106, 106, 165, 125, 96, 73, 106, 106, 132, 132, 165};
    return style >= 0 && style <= 10 ? chars[style] : 96;
}

OliLayout OliRender_Layout(const OliDocument &doc) {
    Layouter l(doc);
    l.out.title = doc.title;
    l.run();
    return std::move(l.out);
}

bool OliRender_Find_Source_Line(const OliLayout &layout, int source_line, int *page, double *top, double *bottom) {
    // the paragraph line read last at or above the line asked for
    int best = 0;
    for (const OliPage &p : layout.pages)
        for (const OliOp &op : p.ops)
            if (op.source_line > best && op.source_line <= source_line) best = op.source_line;
    if (best == 0) return false;
    bool found = false;
    for (std::size_t i = 0; i < layout.pages.size() && !found; ++i)
        for (const OliOp &op : layout.pages[i].ops) {
            if (op.source_line != best) continue;
            // a baseline and the font's height above it
            const double t = op.y - op.size, b = op.y + op.size * 0.3;
            if (!found) {
                *page = static_cast<int>(i);
                *top = t, *bottom = b;
                found = true;
            } else {
                *top = std::min(*top, t), *bottom = std::max(*bottom, b);
            }
        }
    return found;
}
