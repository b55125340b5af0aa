// Toolkit text routines: keyword lines, trimmed and padded copies, guillemet names, umlauts
// between code page 850, Latin-1 and HTML, and text widths through the screen layer's metrics
// (8 pixels per character until the screen layer installs its own).
#include "kit_text.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {
// Reads keyword lines and names from text files, makes trimmed, padded or converted copies of
// texts, and measures their width. The copying routines cut to their static buffer, and the next
// call of the same routine overwrites the result, so a caller keeps a copy if it needs two at
// once. The code page conversions share one table and map_copy, while the HTML conversion builds
// its text separately. Widths go through the hooks in Kit_Text_Metrics, with this fixed 8-pixel
// measure as the fallback.
void fixed_extent(const char *text, int *left, int *right) {
    *left = 0;
    *right = 8 * static_cast<int>(std::strlen(text));
}

struct Umlaut {
    unsigned char latin1, cp850;
    const char *html;
};
// Read in both directions: Latin-1 228 becomes 132 and 132 becomes 228 again. Bytes that aren't
// listed pass unchanged.
const Umlaut kUmlauts[] = {{196, 142, "&Auml;"}, {214, 153, "&Ouml;"}, {220, 154, "&Uuml;"}, {228, 132, "&auml;"},
                           {246, 148, "&ouml;"}, {252, 129, "&uuml;"}, {223, 225, "&szlig;"}};

// Copies at most 511 characters into buf, mapping each byte with map.
template <class F> const char *map_copy(char *buf, const char *text, F map) {
    size_t i = 0;
    // The cast to unsigned char matters where char is signed: bytes above 127 would be negative
    // and match no table entry. A null text gives an empty copy.
    for (; text && text[i] && i < 511; ++i) buf[i] = static_cast<char>(map(static_cast<unsigned char>(text[i])));
    buf[i] = '\0';
    return buf;
}
} // namespace

Kit_Text_Hooks Kit_Text_Metrics = {fixed_extent, nullptr, nullptr};

int Kit_Find_Keyword_Line(const char *keyword, FILE *file, int *value) {
    if (!keyword || !file) return 0;
    std::rewind(file);
    size_t k = std::strlen(keyword);
    char line[511];
    while (std::fgets(line, sizeof line, file)) {
        // Compares just the start of the line, so keyword "AB" also finds "ABC 5"; the first match
        // wins.
        if (std::strncmp(line, keyword, k) != 0) continue;
        int v;
        // value stays as it was when no integer follows the keyword, and the result is still 1;
        // callers should preset it.
        if (value && std::sscanf(line + k, "%d", &v) == 1) *value = v;
        // a found line that was read in pieces: the file stands after the whole line
        if (!std::strchr(line, '\n')) {
            int c;
            while ((c = std::fgetc(file)) != EOF && c != '\n') {
            }
        }
        return 1;
    }
    return 0;
}

char *Kit_Read_Line(char *buf, int size, FILE *file) {
    if (!buf || !file || size <= 0) return nullptr;
    if (!std::fgets(buf, size, file)) return nullptr;
    size_t len = std::strlen(buf);
    // A line longer than size - 1 has no newline here; its rest is left for the next call.
    if (len && buf[len - 1] == '\n') buf[len - 1] = '\0';
    return buf;
}

const char *Kit_Trim(const char *text) {
    static char buf[512];
    std::snprintf(buf, sizeof buf, "%s", text ? text : "");
    size_t len = std::strlen(buf);
    while (len && buf[len - 1] == ' ') buf[--len] = '\0';
    const char *p = buf;
    while (*p == ' ') ++p;
    // Points into buf, past the leading blanks, not always at its start.
    return p;
}

int Kit_Trimmed_Length(const char *text) {
    if (!text) return 0;
    int len = static_cast<int>(std::strlen(text));
    while (len && text[len - 1] == ' ') --len;
    return len;
}

const char *Kit_Pad_Blanks(const char *text, int width) {
    static char buf[512];
    // Leaves room for the terminator in buf. The result has exactly width characters after
    // clamping: "abc" with 5 gets two blanks, with 2 it becomes "ab".
    if (width > 511) width = 511;
    if (width < 0) width = 0;
    int i = 0;
    for (; text && text[i] && i < width; ++i) buf[i] = text[i];
    for (; i < width; ++i) buf[i] = ' ';
    buf[width] = '\0';
    return buf;
}

int Kit_Read_Guillemet_String(FILE *file, char *buf) {
    if (!buf) return -1;
    buf[0] = '\0';
    if (!file) return -1;
    // 0xAE and 0xAF are the opening and closing guillemets in code page 850. Any other first
    // character is consumed and gives -1, while an empty name gives 0.
    if (Kit_Skip_White(file) != 0xAE) return -1;
    int n = 0, c;
    while ((c = std::fgetc(file)) != EOF && c != 0xAF)
        if (n < 255) buf[n++] = static_cast<char>(c);   // an overlong name: the excess is dropped
    buf[n] = '\0';
    return n;
}

int Kit_Skip_White(FILE *file) {
    int c;
    do c = std::fgetc(file);
    while (c == ' ' || c == '\t' || c == '\n');
    // The first other character is already taken from the file and handed back as the result; EOF
    // ends the loop too.
    return c;
}

int Kit_Text_Width(const char *text) {
    if (!text) return 0;
    int l = 0, r = 0;
    (Kit_Text_Metrics.extent ? Kit_Text_Metrics.extent : fixed_extent)(text, &l, &r);
    return r - l;
}

int Kit_Text_Width_In_Font(const char *text, int font) {
    if (!text) return 0;
    // The font is switched just for this measurement, and the null test comes first so that select
    // and restore stay paired.
    if (Kit_Text_Metrics.select_font) Kit_Text_Metrics.select_font(font);
    int w = Kit_Text_Width(text);
    if (Kit_Text_Metrics.restore_font) Kit_Text_Metrics.restore_font();
    return w;
}

// Zero counts as positive.
int Kit_Sign(double x) { return x >= 0 ? 1 : -1; }

int Kit_Blanks_To_Question_Marks(char *text) {
    if (!text) return 0;
    int n = 0;
    for (; text[n]; ++n)
        if (text[n] == ' ') text[n] = '?';
    // Returns the length of the text, not the number of replacements: "a b" becomes "a?b" and
    // gives 3.
    return n;
}

int Kit_Question_Marks_To_Blanks(char *text) {
    if (!text) return 0;
    int n = 0;
    for (; text[n]; ++n)
        if (text[n] == '?') text[n] = ' ';
    return n;
}

const char *Kit_Latin1_To_Cp850(const char *text) {
    static char buf[512];
    return map_copy(buf, text, [](unsigned char c) {
        for (const Umlaut &u : kUmlauts)
            if (c == u.latin1) return u.cp850;
        return c;
    });
}

const char *Kit_Cp850_To_Latin1(const char *text) {
    static char buf[512];
    return map_copy(buf, text, [](unsigned char c) {
        for (const Umlaut &u : kUmlauts)
            if (c == u.cp850) return u.latin1;
        return c;
    });
}

const char *Kit_Cp850_To_Html(const char *text) {
    static char buf[512];
    std::string out;
    for (const char *p = text ? text : ""; *p; ++p) {
        const char *entity = nullptr;
        for (const Umlaut &u : kUmlauts)
            if (static_cast<unsigned char>(*p) == u.cp850) entity = u.html;
        if (entity) out += entity;
        else out += *p;
        // The longest entity has 7 characters, so out ends at 503 + 7 = 510 at most and fits buf
        // without an entity being cut in half.
        if (out.size() > 503) break;
    }
    std::snprintf(buf, sizeof buf, "%s", out.c_str());
    return buf;
}
