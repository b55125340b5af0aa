// The general table writer "#SHOWTABLE" of the output list: column widths from titles, units,
// values and marked extremes, grouped header lines, condensed rows, a sum row, footnotes and
// notes; the table of named value series and the program-wide footnote list.
#include "olist_table.h"

#include "msg_sink.h"
#include "num_round.h"
#include "olist_para.h"
#include "olist_text.h"
#include "plat_os.h"
#include "rec_version.h"
#include "vexogrft_number.h"
#include "vexogrft_oli.h"
#include "vexogrft_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {
// Not read by the table writer below; it only keeps what OList_Set_Table_Font stored for
// OList_Get_Table_Font.
int g_table_font = 7;
// From this many rows on, OliTabelle marks a table breakable, unless TABLE_KEEP_TOGETHER is set.
int g_flag_rows = 100;
// Column count of the latest OList_Table_Columns_Alloc, which OliTabelle takes as the upper limit
// of its ncol. There is one count for the whole program: freeing or allocating another column
// array changes the limit for arrays still in use.
int g_allocated_columns = 0;
// Set by OList_Table for the one table it writes.
int g_compare_column = -1;
// Borrowed from the caller's options and indexed by the original row number; OList_Table clears it
// after the table, so it never outlives that call.
const int *g_separators = nullptr;

// The entries live across tables, but uses belongs to one table: column_widths sets it to 0,
// cell_text counts it up and write_notes prints the entries above 0.
struct Footnote {
    std::string symbol, text;
    int key = 0;
    int uses = 0;
};
// Kept in the order of adding, which is also the order in which footnotes are printed under a
// table. Pointers from footnote_by_key point into this vector and do not survive an add or a
// clear.
std::vector<Footnote> g_footnotes;

// Looked up by diameter_index, so the order matters and is not ascending: 18 and 22 stand at 10
// and 11. The bound 12 is repeated in cell_content.
const double kDiameters[12] = {6, 8, 10, 12, 14, 16, 20, 25, 28, 32, 18, 22};

// The kind of a special value: 0 none, else +-1, +-2, +-3 for +-1e100 ... +-3e100.
int special_kind(double v) {
    // Written as a negation so that NaN, for which each comparison is false, also leaves here as
    // an ordinary value.
    if (!(std::fabs(v) >= 0.5e100)) return 0;
    long k = std::lround(v / 1e100);
    // Rounding gives each kind a wide band: 1.4e100 counts as kind 1, while 3.6e100 rounds to 4
    // and is treated as an ordinary number.
    if (k == 0 || k < -3 || k > 3) return 0;
    return static_cast<int>(k);
}

// Takes no part in extreme searches.
bool skipped(double v) {
    // Kinds 1 and -1 stay in the search, so a 1e100 in a column becomes its largest value; kinds
    // +-2 and +-3 carry no size and are passed over.
    int k = special_kind(v);
    return k != 0 && k != 1 && k != -1;
}

// Guards each access to Table_Layout::val, whose vectors stay empty for the other columns.
bool is_numeric(const Table_Column &c) { return OList_Column_Is_Numeric(&c) != 0; }

// A positive stride is the distance in bytes from row to row, so values can be a member inside an
// array of structures; otherwise the values are doubles packed one after another. A column without
// values reads as 0.
double raw_value(const Table_Column &c, int row) {
    if (!c.values) return 0.0;
    if (c.stride > 0) {
        double v;
        // Copied bytewise because an address built from an arbitrary stride need not be aligned
        // for a double.
        std::memcpy(&v, static_cast<const char *>(c.values) + static_cast<size_t>(c.stride) * row, sizeof v);
        return v;
    }
    return static_cast<const double *>(c.values)[row];
}

// value x factor, special values as they stand
double shown_value(const Table_Column &c, int row) {
    double v = raw_value(c, row);
    // The factor must not touch a special value: 2e100 x 0.001 = 2e97 would fall below the 0.5e100
    // limit and be printed as a number.
    return special_kind(v) ? v : v * c.factor;
}

// Bytes per text in a TXT column. Decimals has no meaning for texts and serves here as the field
// size when it is larger than the printed width, for example for texts that contain markup.
int text_stride(const Table_Column &c) { return std::max(c.width, c.decimals); }

constexpr unsigned char kMarkup = 0xCE;  // the markup byte of the list's texts

// Printed characters of a list text: markup pairs and brace objects take no room.
int printed_chars(const char *t) {
    // A text of markup, "AB" and a reset counts as 2. A markup byte at the very end has no partner
    // and counts as a printed character.
    int n = 0;
    for (const char *p = t; p && *p; ++p) {
        if (static_cast<unsigned char>(*p) == kMarkup && p[1]) {
            // A brace object is skipped up to its closing brace; if that is missing, the rest of
            // the text counts as nothing.
            if (p[1] == '{') {
                const char *e = std::strchr(p, '}');
                if (!e) break;
                p = e;
            } else {
                ++p;
            }
            continue;
        }
        ++n;
    }
    return n;
}

// Negative counts give an empty string, so callers can pass a width difference without checking
// it.
std::string blanks(int n) { return std::string(static_cast<size_t>(std::max(0, n)), ' '); }

// Pads only: a text wider than w comes back uncut and pushes the following cells to the right.
std::string right(const std::string &t, int w) { return blanks(w - printed_chars(t.c_str())) + t; }

// An odd blank goes behind the text: one character in 4 leaves 3 blanks, 1 before and 2 after.
std::string centred(const std::string &t, int w) {
    int free = w - printed_chars(t.c_str());
    int before = free / 2;
    return blanks(before) + t + blanks(free - before);
}

// No text here is longer than four characters, which is why the width calculations reserve 4 for a
// special value. Kind -2 has no text, so its cell stays blank.
std::string special_text(int kind) {
    switch (kind) {
    case 1: return " \xEC";
    case -1: return "-\xEC";
    case 2: return "n.e.";
    case 3: return "auto";
    case -3: return "---";
    default: return "";
    }
}

// Keys are unique because OList_Footnote_Add refuses a second one, so the first hit is the only
// one. The result is null for an unknown key.
Footnote *footnote_by_key(int key) {
    for (Footnote &f : g_footnotes)
        if (f.key == key) return &f;
    return nullptr;
}

// Formats an already scaled value. Special values are sorted out first, since formatNumber would
// otherwise receive numbers around 1e100.
std::string number_text(const Table_Column &c, double v, int fw) {
    int kind = special_kind(v);
    if (kind) return right(special_text(kind), fw);
    // In columns with this unit a value of practically zero is shown as a centred dash instead of
    // 0.00.
    if (std::strstr(c.unit, "cm\xCE/2") && std::fabs(v) <= 1e-8) return centred("-", fw);
    return formatNumber(v, 0, fw, c.decimals, c.decimals);
}

// The cell content (without the leading blank and the highlight markup) in fw characters.
std::string cell_content(const Table_Column &c, int row, int fw) {
    // Texts lie in fixed-size fields, one per row, text_stride bytes apart.
    if (!std::strcmp(c.unit, "TXT")) {
        int stride = text_stride(c);
        std::string t;
        if (c.values && stride > 0) {
            const char *p = static_cast<const char *>(c.values) + static_cast<size_t>(stride) * row;
            // A text that fills its field to the last byte has no terminating zero, so the length
            // is bounded by the stride.
            size_t len = strnlen(p, static_cast<size_t>(stride));
            t.assign(p, len);
        }
        // One character goes to the blank put in front of the text below, which is also why
        // title_start places a '-' title at 1.
        int w = std::max(0, fw - 1);
        // A text of 1000 bytes or more is replaced by question marks over the whole width.
        if (t.size() >= 1000) t = std::string(static_cast<size_t>(w), '?');
        // cut to w printed characters, never inside a markup pair, and fill up to w
        std::string cut;
        // Counts printed characters only, while i runs over bytes; markup is copied without using
        // up width.
        int shown = 0;
        for (size_t i = 0; i < t.size() && shown < w; ++i) {
            if (static_cast<unsigned char>(t[i]) == 0xCE && i + 1 < t.size()) {
                if (t[i + 1] == '{') {
                    size_t e = t.find('}', i);
                    // An object without its closing brace cannot be copied whole, so it is dropped
                    // with everything behind it.
                    if (e == std::string::npos) break;
                    cut.append(t, i, e - i + 1);
                    i = e;
                } else {
                    cut.append(t, i, 2);
                    ++i;
                }
                continue;
            }
            cut += t[i];
            ++shown;
        }
        // markup cut off its reset would run on into the next cells
        if (cut.size() != static_cast<size_t>(printed_chars(cut.c_str())) && cut.size() < t.size()) cut += "\xCEr";
        return " " + cut + blanks(w - shown);
    }
    if (!std::strcmp(c.unit, "CHAR")) {
        // One byte per row, whatever the stride says. A zero byte is shown as a blank because it
        // would end the row's text when it is printed as a C string.
        char ch = c.values ? static_cast<const char *>(c.values)[row] : ' ';
        return centred(std::string(1, ch ? ch : ' '), fw);
    }
    if (!std::strcmp(c.unit, "GEW")) {
        const Table_Rebar_Group *g = c.values ? static_cast<const Table_Rebar_Group *>(c.values) + row : nullptr;
        // No bars leave the cell empty, and a negative count is the mark for the dashes on the
        // next line.
        if (!g || g->bar_count == 0) return blanks(fw);
        if (g->bar_count < 0) return right("---  ", fw);
        char dia[16];
        if (g->diameter_index >= 0 && g->diameter_index < 12) std::snprintf(dia, sizeof dia, "%.0f", kDiameters[g->diameter_index]);
        else std::snprintf(dia, sizeof dia, "??");
        char buf[96];
        // The literal is split before b because b is a hex digit and would be taken into the \xCE
        // escape. With 4 bars and index 3 the text reads 4, the \x8C sign and 12.
        std::snprintf(buf, sizeof buf, " \xCE" "b%d \x8C %s", g->bar_count, dia);
        std::string s = buf;
        // Only real bundles are named: size 2 adds " 2er Bnd.", sizes 0 and 1 add nothing.
        if (g->bundle_size >= 2) {
            std::snprintf(buf, sizeof buf, " %der Bnd.", g->bundle_size);
            s += buf;
        }
        s += "\xCEr";
        return right(s, fw);
    }
    if (!std::strcmp(c.unit, "ZZ")) {
        // The running number needs no values; positive decimals shift it, so with decimals 10 the
        // first row shows 11.
        int n = row + 1 + (c.decimals > 0 ? c.decimals : 0);
        return right(std::to_string(n), fw);
    }
    return number_text(c, shown_value(c, row), fw);
}

// The whole cell as written: a blank and the content, underlined, bold or plain, with the
// footnote marker padded to the column's footnote room.
std::string cell_text(const Table_Column &c, int row, int fw, int underline, int bold, const int *key,
                      int footnote_room) {
    // Stays empty when the key is 0 or names no footnote, and the cell is then padded like any
    // cell without a marker.
    std::string marker;
    if (key && *key) {
        Footnote *f = footnote_by_key(*key);
        if (f) {
            marker = "\xCE/" + f->symbol + "\xCEr";
            // Counting happens while the cell is formatted, so only footnotes of rows that are
            // really written get printed, and write_notes has to run after write_rows.
            ++f->uses;
        }
    }
    // A marker wider than the reserved room takes the missing characters from the content, so the
    // cell keeps its width. OList_Format_Table_Cell relies on this, as it passes a room of 0.
    int room = std::max(footnote_room, printed_chars(marker.c_str()));
    std::string content = cell_content(c, row, std::max(0, fw - room)) + marker;
    content += blanks(room - printed_chars(marker.c_str()));
    // Underline wins over bold; a cell never gets both.
    if (underline) return " \xCEu" + content + "\xCEr";
    if (bold) return " \xCE" "b" + content + "\xCEr";
    return " " + content;
}

// The place of a title in a column whose values take the field of width w (the column
// without the blank that opens each cell and without its footnote room): its start in that field.
int title_start(int tw, int w, char align, int decimals) {
    int start;
    if (align == '+') start = w - tw;
    else if (align == '-') start = 1;  // where the texts of a text column begin
    else {
        double half = (w - tw) / 2.0;
        // Halves are rounded away from zero: 3 free characters put the title at 2.
        start = static_cast<int>(half < 0 ? -std::floor(-half + 0.5) : std::floor(half + 0.5));
        // Keeps a short title from ending left of the decimal point. With w 10, tw 2 and 2
        // decimals centring gives 4, which ends at 6, so the title moves to 6 and ends at 8, above
        // the point.
        if (decimals > 0 && start + tw < w - decimals) start = w - decimals - tw;
    }
    // A title wider than its field starts at the left edge and runs out to the right.
    return std::max(0, start);
}

// Builds a header line from left to right. The cursor counts printed characters, not bytes, and
// must be carried from call to call with the same line.
void put_at(std::string &line, int &cursor, int target, const std::string &text) {
    // If the previous text already reached past the target, nothing is inserted and the new text
    // follows directly.
    if (target > cursor) line += blanks(target - cursor), cursor = target;
    // The reset keeps markup of the previous title, such as an index, from running on into this
    // one.
    line += "\xCEr" + text;
    cursor += printed_chars(text.c_str());
}

// Does not return, so OliTabelle never reads behind the allocated column array.
[[noreturn]] void too_few_columns(void) {
    const char *msg = "Fehler in Funktion 'OliTabelle': zu wenig Spalten allociert! -> Programmabbruch";
    if (Rec_Quiet_Mode) {
        // a batch run shows no box: the message goes to standard error
        Plat_Console_Write(stderr, msg);
        std::fputc('\n', stderr);
    } else {
        Msg_Set_Sink_Mode(0);
        Msg_Print("%s", msg);
    }
    Plat_Remove_Temp_Files();
    std::exit(0);
}

// Negative decimals are rounded like 0. Comparisons go through this function so that they see the
// values as the reader of the table does.
double round_to(double v, int decimals) { return Num_Round_Decimals(v, decimals < 0 ? 0 : decimals); }
// The layout of one table as OliTabelle builds it: the values as shown, the rows taking part, the
// marked extremes and the governing cell, the column widths and starts, the header lines and the
// column boundaries; then the writers of its parts.
struct Table_Layout {
    FILE *list;
    int ncol, nrow;
    Table_Column *cols;
    int flags;
    // Indexed [column][row]. The vectors of text-like columns stay empty, so ask is_numeric before
    // reading a row.
    std::vector<std::vector<double>> val{};  // per numeric column, the values as shown
    // An int per row rather than a bool, because the array is handed to OList_Find_Extreme as its
    // flags.
    std::vector<int> part{};                 // per row: takes part
    // Row numbers per column: cells in mark1 are underlined, cells in mark2 are bold.
    std::vector<std::vector<int>> mark1{}, mark2{};
    // Includes the opening blank and the footnote room. It grows in three steps, in mark_extremes,
    // column_widths and group_titles, and is final only after the last.
    std::vector<int> width{};                // per column in characters; every cell begins with a blank
    // -1 means no governing cell and matches no row when the cells are written.
    int gov_col = -1, gov_row = -1;
    std::vector<std::string> title{};
    // '+' right, '-' left, 0 centred; taken from the first character of the title.
    std::vector<char> align{};
    // Characters kept free at the right of each cell for the widest footnote symbol of the column.
    std::vector<int> foot_room{};
    struct Group {
        int first, span;
        std::string text;
    };
    std::vector<Group> groups{};             // group titles: first column and span
    // Sums of the widths before each column; valid once group_titles has run.
    std::vector<int> start{};
    std::string group_line{}, title_line{}, unit_line{};
    std::vector<double> bounds{};

    void shown_values();
    void rows_taking_part(const int *taking_part);
    void mark_extremes();
    void governing_cell(int selector);
    void column_widths();
    void group_titles();
    void header_lines();
    void boundaries();
    void write_head(const int *caption_counts, const char *const *captions);
    void write_rows(const int *row_lines);
    void write_sum_row();
    void write_notes(int note_count, const char *const *notes);
};

// Values as shown, per numeric column.
void Table_Layout::shown_values() {
    // The factor is applied once here, so extremes, marks, rounding tests and sums all work on the
    // printed magnitudes.
    val.assign(static_cast<size_t>(ncol), {});
    for (int c = 0; c < ncol; ++c)
        if (is_numeric(cols[c]))
            for (int r = 0; r < nrow; ++r) val[static_cast<size_t>(c)].push_back(shown_value(cols[c], r));
}

// Rows taking part: all, or the condensed set; a 0 of the caller's array removes a row.
void Table_Layout::rows_taking_part(const int *taking_part) {
    part.assign(static_cast<size_t>(nrow), 1);
    if (flags & (TABLE_CONDENSE | TABLE_EXTREME_ROWS)) {
        // Condensing works the other way round from the normal case: no row takes part until one
        // of the tests below asks for it.
        std::fill(part.begin(), part.end(), 0);
        for (int c = 0; c < ncol; ++c) {
            if (!is_numeric(cols[c])) continue;
            const std::vector<double> &v = val[static_cast<size_t>(c)];
            // Searched over all rows without flags, because part is still being built at this
            // point.
            int hi = OList_Find_Extreme(0, nrow, v.data(), nullptr), lo = OList_Find_Extreme(1, nrow, v.data(), nullptr);
            // The result is -1 when the column holds nothing but special values that the search
            // skips.
            if (hi >= 0) part[static_cast<size_t>(hi)] = 1;
            if (lo >= 0) part[static_cast<size_t>(lo)] = 1;
            // With TABLE_EXTREME_ROWS alone only the rows of the extremes are kept; the tests
            // below belong to TABLE_CONDENSE.
            if (!(flags & TABLE_CONDENSE)) continue;
            int dec = cols[c].decimals;
            // Tests use the rounded values, so a change that the printed decimals do not show
            // keeps no row.
            auto rv = [&](int r) { return round_to(v[static_cast<size_t>(r)], dec); };
            auto plain = [&](int r) { return !special_kind(v[static_cast<size_t>(r)]); };
            // Keeps turning points: for 1, 3, 2 the differences are 2 and -1, so the middle row
            // stays. On a plateau such as 1, 3, 3, 2 one difference is 0 at both middle rows, and
            // this test keeps neither.
            for (int m = 1; m + 1 < nrow; ++m) {
                if (!plain(m - 1) || !plain(m) || !plain(m + 1)) continue;
                // The difference of two rounded values can carry a tiny binary remainder; rounding
                // again makes it a true 0.
                double d1 = round_to(rv(m) - rv(m - 1), dec), d2 = round_to(rv(m + 1) - rv(m), dec);
                if (d1 != 0.0 && d2 != 0.0 && (d1 > 0) != (d2 > 0)) part[static_cast<size_t>(m)] = 1;
            }
            for (int r = 0; r + 1 < nrow; ++r) {
                if (!plain(r) || !plain(r + 1)) continue;
                double a = rv(r), b = rv(r + 1);
                // A change of sign keeps the rows on both sides, so the zero crossing stays
                // visible. A value that is 0 after rounding does not count as a change.
                if (a != 0.0 && b != 0.0 && (a > 0) != (b > 0)) part[static_cast<size_t>(r)] = part[static_cast<size_t>(r) + 1] = 1;
                int k = g_compare_column;
                if (k >= 0 && k < ncol && k != c && is_numeric(cols[k])) {
                    const std::vector<double> &kv = val[static_cast<size_t>(k)];
                    int kd = cols[k].decimals;
                    // Two neighbouring rows with the same value in the compare column but
                    // different values here form a step, for example two results at position 3.00;
                    // both sides are kept.
                    if (round_to(kv[static_cast<size_t>(r)], kd) == round_to(kv[static_cast<size_t>(r) + 1], kd) && a != b)
                        part[static_cast<size_t>(r)] = part[static_cast<size_t>(r) + 1] = 1;
                }
            }
        }
        // The first and last row frame the condensed table. This needs at least one row, which
        // OliTabelle ensures by returning early for nrow <= 0.
        if (flags & TABLE_CONDENSE) part.front() = part.back() = 1;
    }
    // Applied last, so the caller's 0 beats even extremes and end rows. A nonzero entry does not
    // bring back a row that condensing left out.
    if (taking_part)
        for (int r = 0; r < nrow; ++r)
            if (!taking_part[r]) part[static_cast<size_t>(r)] = 0;

}

// The extremes of the marking modes; with TABLE_EXTREMES_WIDEN they widen their columns.
void Table_Layout::mark_extremes() {
    mark1.assign(static_cast<size_t>(ncol), {});
    mark2.assign(static_cast<size_t>(ncol), {});
    width.assign(static_cast<size_t>(ncol), 0);
    auto extremes = [&](int c, int mode) {
        std::vector<int> rows;
        const std::vector<double> &v = val[static_cast<size_t>(c)];
        auto find = [&](int m) {
            // Limited to the rows taking part, so that a mark is not lost on a row that condensing
            // or the caller removed.
            int r = OList_Find_Extreme(m, nrow, v.data(), part.data());
            if (r >= 0) rows.push_back(r);
        };
        // Column modes: 0 none, -1 smallest, 2 largest magnitude, -2 smallest magnitude, 3 both
        // magnitudes; other values, 1 among them, mark the largest.
        if (mode == 0) return rows;
        if (mode == -1) find(1);
        else if (mode == 2) find(2);
        else if (mode == -2) find(3);
        else if (mode == 3) find(2), find(3);
        else find(0);
        return rows;
    };
    for (int c = 0; c < ncol; ++c) {
        if (!is_numeric(cols[c])) continue;
        mark1[static_cast<size_t>(c)] = extremes(c, cols[c].mark_first);
        mark2[static_cast<size_t>(c)] = extremes(c, cols[c].mark_second);
        if (flags & TABLE_EXTREMES_WIDEN) {
            int w = 0;
            for (const auto *m : {&mark1[static_cast<size_t>(c)], &mark2[static_cast<size_t>(c)]})
                for (int r : *m) {
                    char buf[64];
                    double v = val[static_cast<size_t>(c)][static_cast<size_t>(r)];
                    // The 4 is the longest text of special_text. For numbers snprintf returns the
                    // full length even if the buffer is too short, so the width is right for long
                    // values too.
                    int n = special_kind(v) ? 4 : std::snprintf(buf, sizeof buf, "%.*f", std::max(0, cols[c].decimals), v);
                    // One more for the opening blank: -12.50 has 6 characters and asks for a width
                    // of 7.
                    w = std::max(w, n + 1);
                }
            // Only a lower limit; column_widths takes the maximum of this and its own demands.
            width[static_cast<size_t>(c)] = w;
        }
    }
}

// The governing cell the selector picks.
void Table_Layout::governing_cell(int selector) {
    if (selector != 0) {
        // The selector counts columns from 1 and its sign picks the largest or smallest value: -3
        // is the smallest of the third column. A magnitude above ncol searches all numeric
        // columns.
        int k = std::abs(selector);
        bool largest = selector > 0;
        if (k <= ncol) {
            // A selector that points at a text-like column leaves the table without a governing
            // cell.
            if (is_numeric(cols[k - 1])) {
                gov_col = k - 1;
                gov_row = OList_Find_Extreme(largest ? 0 : 1, nrow, val[static_cast<size_t>(gov_col)].data(), part.data());
            }
        } else {
            double best = 0;
            for (int c = 0; c < ncol; ++c) {
                if (!is_numeric(cols[c])) continue;
                int r = OList_Find_Extreme(largest ? 0 : 1, nrow, val[static_cast<size_t>(c)].data(), part.data());
                if (r < 0) continue;
                double v = val[static_cast<size_t>(c)][static_cast<size_t>(r)];
                // Strict comparison, so on equal values the leftmost column wins. Values are
                // compared as bare numbers, whatever their units.
                if (gov_row < 0 || (largest ? v > best : v < best)) gov_col = c, gov_row = r, best = v;
            }
        }
    }
}

// Column widths in characters; every cell begins with a blank.
void Table_Layout::column_widths() {
    title.assign(static_cast<size_t>(ncol), std::string());
    align.assign(static_cast<size_t>(ncol), 0);
    foot_room.assign(static_cast<size_t>(ncol), 0);
    // Starts the count for this table; without it footnotes used by an earlier table would be
    // printed again.
    for (Footnote &f : g_footnotes) f.uses = 0;
    for (int c = 0; c < ncol; ++c) {
        const Table_Column &k = cols[c];
        std::string t = k.title;
        // The sign is an instruction and not part of the title, so it is removed before the
        // title's width is measured.
        if (!t.empty() && (t[0] == '+' || t[0] == '-')) align[static_cast<size_t>(c)] = t[0], t.erase(0, 1);
        title[static_cast<size_t>(c)] = t;
        // The caller's width is a minimum and does not contain the opening blank, hence the + 1.
        int w = std::max(width[static_cast<size_t>(c)], k.width + 1);
        if (!(flags & TABLE_TITLES_DO_NOT_WIDEN)) {
            w = std::max(w, OList_Text_Width(t.c_str()) + (c > 0 ? 1 : 0));
            // Only numeric columns have a printed unit; in the others the field holds a type code.
            if (is_numeric(k)) w = std::max(w, OList_Text_Width(k.unit) + 1);
        }
        if (k.footnote_keys) {
            // The room is the same in each row of the column, so that digits stay aligned whether
            // or not a row has a marker. It is measured over all rows, including those not taking
            // part.
            int room = 0;
            for (int r = 0; r < nrow; ++r)
                if (k.footnote_keys[r])
                    if (Footnote *f = footnote_by_key(k.footnote_keys[r]))
                        room = std::max(room, OList_Text_Width(f->symbol.c_str()));
            foot_room[static_cast<size_t>(c)] = room;
            w += room;
        }
        width[static_cast<size_t>(c)] = w;
    }
}

// Group titles widen the columns they span; then the columns' starts.
void Table_Layout::group_titles() {
    for (int c = 0; c < ncol; ++c) {
        const char *g = cols[c].group_title;
        // "=" continues the group of the column directly before it. Without such a group it is
        // ignored and the column belongs to none.
        if (g[0] == '=') {
            if (!groups.empty() && groups.back().first + groups.back().span == c) ++groups.back().span;
            continue;
        }
        if (g[0]) groups.push_back({c, 1, g});
    }
    for (const Group &g : groups) {
        int gw = OList_Text_Width(g.text.c_str());
        // Adds one character at a time, going round the columns of the group: a title of 12 over
        // widths 4 and 5 lacks 3, which go to the first, second and first column and give 6 and 6.
        for (int i = 0;; ++i) {
            int sum = 0;
            for (int c = g.first; c < g.first + g.span; ++c) sum += width[static_cast<size_t>(c)];
            if (sum >= gw) break;
            ++width[static_cast<size_t>(g.first + i % g.span)];
        }
    }
    // Computed only now because the loop above still changed the widths.
    start.assign(static_cast<size_t>(ncol), 0);
    for (int c = 1; c < ncol; ++c) start[static_cast<size_t>(c)] = start[static_cast<size_t>(c) - 1] + width[static_cast<size_t>(c) - 1];
}

// Header lines, as long as the columns need. A header line is written after one blank and a
// row is its cells, each opening with a blank: position p of a header line stands over
// position p + 1 of a row, so the field of column c's values begins at start[c] there.
void Table_Layout::header_lines() {
    int cursor = 0;
    for (const Group &g : groups) {
        int sum = 0;
        for (int c = g.first; c < g.first + g.span; ++c) sum += width[static_cast<size_t>(c)];
        int gw = OList_Text_Width(g.text.c_str());
        // The - 1 takes off the opening blank of the group's first cell, so the title is centred
        // over the visible part of its columns.
        put_at(group_line, cursor, start[static_cast<size_t>(g.first)] + title_start(gw, sum - 1, 0, 0), g.text);
    }
    // The footnote room is left out so that titles and units stand over the values, not over the
    // markers.
    auto field = [&](int c) { return width[static_cast<size_t>(c)] - 1 - foot_room[static_cast<size_t>(c)]; };
    cursor = 0;
    for (int c = 0; c < ncol; ++c) {
        const std::string &t = title[static_cast<size_t>(c)];
        // In a TXT column decimals can be a byte size and would shift the title, so it counts as 0
        // there.
        int dec = is_numeric(cols[c]) ? cols[c].decimals : 0;
        int s = title_start(OList_Text_Width(t.c_str()), field(c), align[static_cast<size_t>(c)], dec);
        put_at(title_line, cursor, start[static_cast<size_t>(c)] + s, t);
    }
    cursor = 0;
    for (int c = 0; c < ncol; ++c) {
        // For text-like columns the unit is a type code such as "TXT", which must not appear in
        // the head; an empty text keeps the line in step.
        std::string u = is_numeric(cols[c]) ? cols[c].unit : "";
        int s = title_start(OList_Text_Width(u.c_str()), field(c), 0, is_numeric(cols[c]) ? cols[c].decimals : 0);
        put_at(unit_line, cursor, start[static_cast<size_t>(c)] + s, u);
    }
}

// Column boundaries: the rule after a column stands in the middle of the blank that opens
// the next cell, counted from the first character of a row as it is shown (the row's own
// opening blank not counted); the last boundary is the table's right edge. A column that
// continues a group or has its boundary switched off gets no rule before it.
void Table_Layout::boundaries() {
    bounds.clear();
    // Widths 5, 8 and 9 give the starts 0, 5 and 13, and so the boundaries 4.5 and 12.5 and the
    // right edge 21.5.
    for (int c = 0; c + 1 < ncol; ++c)
        if (cols[c + 1].boundary && cols[c + 1].group_title[0] != '=')
            bounds.push_back(start[static_cast<size_t>(c) + 1] - 0.5);
    bounds.push_back(start[static_cast<size_t>(ncol) - 1] + width[static_cast<size_t>(ncol) - 1] - 0.5);
    // a reader takes the boundary line only when it announces more than one boundary
    if (ncol > 1 && bounds.size() < 2) bounds.insert(bounds.begin(), 0.0);
}

// The table head: captions, the line counts and boundaries, the header lines.
void Table_Layout::write_head(const int *caption_counts, const char *const *captions) {
    constexpr float kSpaceAboveCm = 0.1f;
    if (!(flags & TABLE_NO_Y_MOVES)) OLI_setYPositionCM(list, 1, kSpaceAboveCm);
    if (caption_counts && captions) {
        std::fprintf(list, "#SHOWTABLE\n %d %d %d\n", caption_counts[0], caption_counts[1], caption_counts[2]);
        // The captions of the three counts lie one after another in one array, which must hold the
        // sum of them; negative counts add nothing.
        int n = std::max(0, caption_counts[0]) + std::max(0, caption_counts[1]) + std::max(0, caption_counts[2]);
        for (int i = 0; i < n; ++i) std::fprintf(list, " %s\n", captions[i] ? captions[i] : "");
    } else {
        std::fprintf(list, "#SHOWTABLE\n 0 0 0\n");
    }
    // The count written here must agree with the boundary line below. A single column announces 1
    // and writes no boundary line.
    int bounded = ncol > 1 ? static_cast<int>(bounds.size()) : 1;
    // The first two numbers announce how many title lines and unit lines follow, so they depend on
    // the same conditions as the lines written at the end of this function.
    std::fprintf(list, " %d %d -1 -1 %d", groups.empty() ? 1 : 2, (flags & TABLE_NO_UNIT_LINE) ? 0 : 1, bounded);
    if (flags & TABLE_EXTRA_HEAD_FIELDS) std::fprintf(list, " 0 0 0 0 0 0 0 %d", 2);
    std::fprintf(list, "\n");
    if (ncol > 1) {
        for (double b : bounds) std::fprintf(list, " %f", b);
        std::fprintf(list, "\n");
    }
    if (!groups.empty()) std::fprintf(list, " %s\n", group_line.c_str());
    std::fprintf(list, " %s\n", title_line.c_str());
    if (!(flags & TABLE_NO_UNIT_LINE)) std::fprintf(list, " %s\n", unit_line.c_str());
}

// The rows taking part, with their separator and row lines.
void Table_Layout::write_rows(const int *row_lines) {
    std::vector<int> order;
    // Only the order of writing is reversed; r stays the original row number, so marks, separators
    // and row flags still fit.
    for (int i = 0; i < nrow; ++i) order.push_back((flags & TABLE_LAST_ROW_FIRST) ? nrow - 1 - i : i);
    // Last in the order of writing, not the highest row number; with TABLE_LAST_ROW_FIRST it is
    // the lowest row taking part. No row line is drawn below it.
    int last_written = -1;
    for (int r : order)
        if (part[static_cast<size_t>(r)]) last_written = r;
    for (int r : order) {
        if (!part[static_cast<size_t>(r)]) continue;
        if (flags & TABLE_SKIP_ZERO_ROWS) {
            // A row counts as zero when its numeric cells all round to 0 at their own decimals:
            // 0.004 with 2 decimals is zero. Special values keep the row, text cells have no say.
            bool all_zero = true;
            for (int c = 0; c < ncol && all_zero; ++c)
                if (is_numeric(cols[c])) {
                    double v = val[static_cast<size_t>(c)][static_cast<size_t>(r)];
                    if (special_kind(v) || round_to(v, cols[c].decimals) != 0.0) all_zero = false;
                }
            if (all_zero) continue;
        }
        std::string row;
        for (int c = 0; c < ncol; ++c) {
            const Table_Column &k = cols[c];
            int underline = 0, bold = 0;
            if (is_numeric(k)) {
                const auto &m1 = mark1[static_cast<size_t>(c)], &m2 = mark2[static_cast<size_t>(c)];
                // Underline comes from the first marking mode or the governing cell, bold from the
                // second mode or the caller's row flags; an underlined cell is not also bold.
                underline = std::find(m1.begin(), m1.end(), r) != m1.end() || (c == gov_col && r == gov_row);
                bold = std::find(m2.begin(), m2.end(), r) != m2.end() || (k.row_flags && k.row_flags[r]);
            }
            row += cell_text(k, r, width[static_cast<size_t>(c)] - 1, underline, underline ? 0 : bold,
                             k.footnote_keys ? &k.footnote_keys[r] : nullptr, foot_room[static_cast<size_t>(c)]);
        }
        std::fprintf(list, "%s\n", row.c_str());
        // Separators and row lines are both indexed by the original row and written as lines of
        // their own directly after it.
        if (g_separators && g_separators[r]) std::fprintf(list, " \xCE{\xCEL 0 -1 -1 %f %f }\n", 0.5, 0.5);
        if (row_lines && row_lines[r] && r != last_written) std::fprintf(list, " \xCE{\xCEL 0 -1 -1 %f %f }\n", 1.0, 1.0);
    }
}

// The sum row of the columns that ask for one.
void Table_Layout::write_sum_row() {
    bool any_sum = false;
    for (int c = 0; c < ncol; ++c) any_sum = any_sum || cols[c].sum;
    if (any_sum) {
        std::string row;
        bool sigma = false;
        for (int c = 0; c < ncol; ++c) {
            const Table_Column &k = cols[c];
            int fw = width[static_cast<size_t>(c)] - 1;
            if (!is_numeric(k)) {
                // The sign for the sum goes into the first text-like column only; if there is
                // none, the row carries just the numbers.
                row += " " + (sigma ? blanks(fw) : right("\xB2", fw));
                sigma = true;
                continue;
            }
            if (!k.sum) {
                row += " " + blanks(fw);
                continue;
            }
            double s = 0;
            int kind = 0;
            // Runs over all rows, not only those taking part, so a condensed table shows the sum
            // of the full column.
            for (int r = 0; r < nrow; ++r) {
                double v = val[static_cast<size_t>(c)][static_cast<size_t>(r)];
                int sk = special_kind(v);
                // Kind 2 anywhere in the column decides the result, and otherwise the last +-1e100
                // does. The remaining special kinds are left out of the sum.
                if (sk == 2) kind = 2;
                else if ((sk == 1 || sk == -1) && kind != 2) kind = sk;
                else if (!sk) s += v;
            }
            // Turns the kind back into its special value so that number_text prints the matching
            // text instead of a sum.
            double shown = kind ? kind * 1e100 : s;
            // The number is set narrower by the footnote room and padded behind, which keeps it
            // under the digits of the rows.
            row += " " + number_text(k, shown, fw - foot_room[static_cast<size_t>(c)]) + blanks(foot_room[static_cast<size_t>(c)]);
        }
        std::fprintf(list, "%s\n", row.c_str());
        std::fprintf(list, " \xCE{\xCEL 0 -1 -1 %f %f }\n", 0.0, 0.0);
    }
}

// The footnotes in use, then the notes.
void Table_Layout::write_notes(int note_count, const char *const *notes) {
    // The uses were counted by cell_text, so this is right only after the rows have been written.
    int used = 0;
    for (const Footnote &f : g_footnotes)
        if (f.uses > 0) ++used;
    if (used > 0) {
        // Space is requested for the whole block before its first line, 0.286 cm per footnote:
        // three footnotes ask for 0.858 cm.
        OLI_reserveSpaceCM(list, static_cast<float>(used * 0.286));
        OLI_setYPositionCM(list, 1, -0.114f);
        for (const Footnote &f : g_footnotes)
            if (f.uses > 0) OList_Write_Note(list, "\xCE/%s\xCEr %s", f.symbol.c_str(), f.text.c_str());
        OLI_setYPositionCM(list, 1, 0.228f);
    }
    if (note_count > 0 && notes) {
        OLI_reserveSpaceCM(list, static_cast<float>(note_count * 0.286));
        OLI_setYPositionCM(list, 1, -0.19f);
        // The note is passed as an argument to "%s", so a percent sign in it is printed and not
        // read as a format.
        for (int i = 0; i < note_count; ++i) OList_Write_Note(list, "%s", notes[i] ? notes[i] : "");
        OLI_setYPositionCM(list, 1, 0.19f);
    }
}

} // namespace


// Whatever is not one of the four type codes is a number, an empty unit included. A new type code
// has to be added here and in cell_content.
int OList_Column_Is_Numeric(const Table_Column *c) {
    if (!c) return 0;
    for (const char *k : {"TXT", "CHAR", "GEW", "ZZ"})
        if (!std::strcmp(c->unit, k)) return 0;
    return 1;
}

// Modes: 0 largest, 1 smallest, 2 largest magnitude, 3 smallest magnitude. For -7, 5, 3 they
// return the rows 1, 0, 0 and 2. Of equal values the first wins, and -1 means that no row
// qualified or values was null.
int OList_Find_Extreme(int mode, int count, const double *values, const int *flags) {
    int best = -1;
    double bv = 0;
    for (int i = 0; values && i < count; ++i) {
        if (flags && !flags[i]) continue;
        double v = values[i];
        if (skipped(v)) continue;
        double key = (mode == 2 || mode == 3) ? std::fabs(v) : v;
        bool better = best < 0 || ((mode == 0 || mode == 2) ? key > bv : key < bv);
        if (better) best = i, bv = key;
    }
    return best;
}

// Starts from the library's length of the text and takes off 0.2 for each index character, so five
// index characters save one column character. The result is truncated to whole characters.
int OList_Text_Width(const char *text) {
    if (!text) return 0;
    constexpr double kSubscriptNarrower = 0.2;  // an index character is this much narrower
    double w = MT_String_Length(text);
    bool sub = false;
    for (const char *p = text; *p; ++p) {
        if (static_cast<unsigned char>(*p) == kMarkup && p[1]) {
            if (p[1] == '{') {
                const char *e = std::strchr(p, '}');
                if (!e) break;
                p = e;
                continue;
            }
            // Both index markups switch the narrower counting on, and it lasts until a reset;
            // other markup leaves it as it is.
            if (p[1] == '\\' || p[1] == '/') sub = true;
            else if (p[1] == 'r') sub = false;
            ++p;
            continue;
        }
        if (sub) w -= kSubscriptNarrower;
    }
    return static_cast<int>(w);
}

// Returns the new number of footnotes, or 0 if the symbol or the key is already taken. A null
// symbol or text is stored as empty.
int OList_Footnote_Add(int key, const char *symbol, const char *text) {
    // the footnote's symbol and text are cut to the lengths of their fields
    constexpr std::size_t kSymbolMax = 9, kTextMax = 199, kGrowth = 5;
    std::string s = symbol ? symbol : "";
    // Cut before the comparison, so two symbols that agree in their first 9 characters count as
    // the same.
    if (s.size() > kSymbolMax) s.resize(kSymbolMax);
    for (const Footnote &f : g_footnotes)
        if (f.symbol == s || f.key == key) return 0;
    if (g_footnotes.size() == g_footnotes.capacity()) g_footnotes.reserve(g_footnotes.size() + kGrowth);
    Footnote f;
    f.symbol = s;
    f.text = text ? text : "";
    if (f.text.size() > kTextMax) f.text.resize(kTextMax);
    f.key = key;
    g_footnotes.push_back(f);
    return static_cast<int>(g_footnotes.size());
}

int OList_Footnote_Count(void) { return static_cast<int>(g_footnotes.size()); }
// Swapping with an empty vector also gives the memory back, which clear() need not do.
void OList_Footnotes_Clear(void) { std::vector<Footnote>().swap(g_footnotes); }

void OList_Set_Table_Font(int font) { g_table_font = font; }
int OList_Get_Table_Font(void) { return g_table_font; }
void OList_Set_Table_Flag_Rows(int rows) { g_flag_rows = rows; }

// Deletes the array that *columns points to before allocating, so the pointer must be null or come
// from an earlier call. With count <= 0 it only frees and returns null.
Table_Column *OList_Table_Columns_Alloc(int count, Table_Column **columns) {
    if (!columns) return nullptr;
    delete[] *columns;
    *columns = nullptr;
    g_allocated_columns = 0;
    if (count <= 0) return nullptr;
    Table_Column *c = new Table_Column[static_cast<size_t>(count)];
    for (int i = 0; i < count; ++i) {
        Table_Column &k = c[i];
        // Gives each member a defined zero, so that optional pointers such as values and
        // footnote_keys read as absent. It works only while Table_Column stays a plain structure.
        std::memset(&k, 0, sizeof k);
        // A column the caller does not fill in shows running row numbers, since unit "ZZ" needs no
        // values.
        std::snprintf(k.title, sizeof k.title, "Nr");
        std::snprintf(k.unit, sizeof k.unit, "ZZ");
        k.width = 4;
        // Selects packed doubles in raw_value until the caller sets a byte distance.
        k.stride = -1;
        // Left at the 0 of the memset, the factor would turn each value into 0.
        k.factor = 1.0;
        k.boundary = 1;
    }
    *columns = c;
    g_allocated_columns = count;
    return c;
}

// Takes the address of the pointer to reset it, so a second call does no harm. It also sets the
// column limit to 0, and OliTabelle then refuses tables until the next allocation.
void OList_Table_Columns_Free(Table_Column **columns) {
    if (!columns) return;
    delete[] *columns;
    *columns = nullptr;
    g_allocated_columns = 0;
}

// Overwrites the options without releasing an earlier taking_part, so options in use go through
// OList_Table_Options_Free first. The array has one entry per row, all set to 1.
void OList_Table_Options_Init(Table_Options *o, int row_count) {
    if (!o) return;
    *o = Table_Options();
    // 0 would be a valid column, so "no compare column" needs -1.
    o->compare_column = -1;
    int n = std::max(row_count, 0);
    o->taking_part = new int[static_cast<size_t>(n) + 1];
    for (int i = 0; i < n; ++i) o->taking_part[i] = 1;
}

// Frees only taking_part, the one array that the init function allocates; the other pointers stay
// with the caller. The structure is left empty and can be freed again.
void OList_Table_Options_Free(Table_Options *o) {
    if (!o) return;
    delete[] o->taking_part;
    *o = Table_Options();
    o->compare_column = -1;
}

char *OList_Format_Table_Cell(const Table_Column *column, int row, int field_width, int underline, int bold,
                              const int *footnote_key, char *output, int size) {
    if (!output || size <= 0) return output;
    // With a footnote key this raises the footnote's use count too, but OliTabelle resets the
    // counts before it writes a table. A null column gives an empty text.
    std::string s = column ? cell_text(*column, row, field_width, underline, bold, footnote_key, 0) : std::string();
    // A longer cell is cut to size - 1 bytes, which may fall inside a markup pair.
    std::snprintf(output, static_cast<size_t>(size), "%s", s.c_str());
    return output;
}

void OliTabelle(FILE *list, int ncol, int nrow, Table_Column *cols, const int *taking_part, const int *row_lines,
                int selector, int flags, const int *caption_counts, const char *const *captions, int note_count,
                const char *const *notes) {
    if (!list || nrow <= 0 || ncol <= 0 || !cols) return;
    // Checked before anything is written, as the program ends here if the array is too small.
    if (ncol > g_allocated_columns) too_few_columns();
    if (OList_Writer_State() >= 2) OList_End_Paragraph(list);

    // Keeping together has priority over both the breakable flag and the row limit.
    if (flags & TABLE_KEEP_TOGETHER) OLI_setFlags(list, OLI_FLAGS_KEEP_TOGETHER);
    else if ((flags & TABLE_BREAKABLE) || nrow >= g_flag_rows) OLI_setFlags(list, OLI_FLAGS_BREAKABLE);

    // The order of the calls is fixed: values, rows, marks and widths build on one another, the
    // header lines and boundaries need the final starts, and the writers come last because they
    // only read the layout.
    Table_Layout t{list, ncol, nrow, cols, flags};
    t.shown_values();
    t.rows_taking_part(taking_part);
    t.mark_extremes();
    t.governing_cell(selector);
    t.column_widths();
    t.group_titles();
    t.header_lines();
    t.boundaries();
    t.write_head(caption_counts, captions);
    t.write_rows(row_lines);
    t.write_sum_row();
    std::fprintf(list, "#END_OF_TEXT\n");
    constexpr float kBackAfterCm = -0.4f;  // the table ends closer to what follows
    if (!(flags & TABLE_NO_Y_MOVES)) OLI_setYPositionCM(list, 1, kBackAfterCm);
    // The notes are written after this switch, so they no longer fall under the breakable setting
    // of the table.
    if (flags & TABLE_BREAKABLE) OLI_setFlags(list, OLI_FLAGS_KEEP_TOGETHER);
    t.write_notes(note_count, notes);
}

// Takes rows before columns, while OliTabelle takes columns before rows. Two of the options travel
// through globals because OliTabelle has no parameters for them.
void OList_Table(FILE *list, int row_count, int column_count, Table_Column *columns, const Table_Options *o) {
    if (o) {
        g_compare_column = o->compare_column;
        g_separators = o->separators;
        OliTabelle(list, column_count, row_count, columns, o->taking_part, o->row_lines, 0, o->flags, nullptr, nullptr,
                   o->note_count, o->notes);
    } else {
        OliTabelle(list, column_count, row_count, columns, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
    }
    // Reset after each table so that a direct call of OliTabelle does not pick up the compare
    // column or separators of this one.
    g_compare_column = -1;
    g_separators = nullptr;
}

// Each series is one row: name, unit, then its values. It needs no Table_Column array, so the
// column limit of OliTabelle does not apply.
void OList_Write_Row_Table(FILE *list, int series_count, int values_per_series, const Table_Series *series) {
    if (!list || series_count <= 0 || !series) return;
    if (OList_Writer_State() >= 2) OList_End_Paragraph(list);
    int name_w = 1, unit_w = 1;
    for (int i = 0; i < series_count; ++i) {
        name_w = std::max(name_w, OList_Text_Width(series[i].name ? series[i].name : "") + 1);
        unit_w = std::max(unit_w, OList_Text_Width(series[i].unit ? series[i].unit : "") + 1);
    }
    std::vector<std::string> rows;
    // One width for all values, taken from the longest of them, so the value columns come out
    // equally wide.
    int value_w = 1;
    for (int i = 0; i < series_count; ++i)
        for (int j = 0; j < values_per_series; ++j) {
            double v = series[i].values ? series[i].values[j] : 0.0;
            char buf[64];
            int n = special_kind(v) ? 4 : std::snprintf(buf, sizeof buf, "%.*f", std::max(0, series[i].decimals), v);
            value_w = std::max(value_w, n + 1);
        }
    // Name and unit make two columns, so this is also the number of boundaries written below; the
    // two have to stay equal.
    int ncol = 2 + std::max(0, values_per_series);
    std::fprintf(list, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1 %d\n", ncol);
    if (ncol > 1) {
        // each boundary in the middle of the blank that opens the next cell (see OliTabelle)
        int pos = name_w + 1;
        std::fprintf(list, " %f", pos - 0.5);
        pos += unit_w + 1;
        std::fprintf(list, " %f", pos - 0.5);
        for (int j = 0; j < values_per_series; ++j) pos += value_w + 1, std::fprintf(list, " %f", pos - 0.5);
        std::fprintf(list, "\n");
    }
    for (int i = 0; i < series_count; ++i) {
        const Table_Series &s = series[i];
        std::string name = s.name ? s.name : "";
        bool gew = s.unit && !std::strcmp(s.unit, "GEW");
        // The markup takes no room, so the padding is worked out from the bare name.
        std::string row = " " + std::string(gew ? "\xCE" "b\xCEu" : "\xCE" "b") + name + "\xCEr" +
                          blanks(name_w - OList_Text_Width(name.c_str()));
        std::string unit = s.unit ? s.unit : "";
        row += " " + unit + blanks(unit_w - OList_Text_Width(unit.c_str()));
        for (int j = 0; j < values_per_series; ++j) {
            double v = s.values ? s.values[j] : 0.0;
            int kind = special_kind(v);
            row += " " + (kind ? right(special_text(kind), value_w) : std::string(formatNumber(v, 0, value_w, s.decimals, s.decimals)));
        }
        std::fprintf(list, "%s\n", row.c_str());
        // A rule goes between the series, none after the last.
        if (i + 1 < series_count) std::fprintf(list, " \xCE{\xCEL 0 -1 -1 %f %f }\n", 1.0, 1.0);
    }
    std::fprintf(list, "#END_OF_TEXT\n");
}
