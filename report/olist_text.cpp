// Single report lines written as one paragraph each, check lines with the bold "!!" mark,
// running lists on tab stops and the markup helpers that reopen open commands after a
// replacement. Settings and running-list state are program-wide.
#include "olist_text.h"

#include "io_fast_format.h"
#include "normref.h"
#include "num_round.h"
#include "olist_heading.h"
#include "olist_para.h"
#include "olist_picture.h"
#include "olist_table.h"
#include "plot_stream.h"
#include "vexogrft_oli.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {
// begin_running copies this into g_run.style, so a change reaches the next list and leaves one
// already begun as it is.
int g_running_style = 7;
// Serves as a switch: the pointer is tested for null and what it points to is never read here.
const void *g_number_trim = nullptr;

// The default values describe "no list"; OList_End_Running returns to them by assigning a fresh
// object, so a new field needs a default that fits that state.
struct Running_State {
    int columns = 0;
    int next = -1;          // index of the next column, -1 when no list is open
    int open = 0;
    int pending_close = 0;  // a new list began while the old paragraph was still open
    int first_flush = 0;
    // Taken when the list begins, because install_running may run later, after g_running_style has
    // changed again.
    int style = 7;
    std::vector<double> tabs;  // the stops as installed (the flush first column left out)
};
Running_State g_run;

// Lead byte of a markup command; the byte behind it selects the command, and 'r' resets the open
// ones.
const char kMark = '\xCE';

// limit is the buffer size with the terminator, so 255 leaves room for 254 characters. A null
// format or a formatting error gives an empty text.
std::string vformat(const char *fmt, va_list ap, size_t limit) {
    if (!fmt) return std::string();
    std::vector<char> buf(limit);
    int n = Io_Finite_Vsnprintf(buf.data(), buf.size(), fmt, ap);
    if (n < 0) return std::string();
    return std::string(buf.data());
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Trailing zeros of every "digits.digits" number go; the point too when no decimal is left.
std::string trim_numbers(const std::string &s) {
    std::string out;
    size_t i = 0;
    while (i < s.size()) {
        // A point needs a digit on both sides, so "5." and ".50" stay as they are.
        if (s[i] == '.' && i > 0 && is_digit(s[i - 1]) && i + 1 < s.size() && is_digit(s[i + 1])) {
            size_t end = i + 1;
            while (end < s.size() && is_digit(s[end])) ++end;
            // Walks back over the zeros and stops at the point: "12.500" becomes "12.5". For
            // "3.00" keep ends at i + 1, nothing is appended and the point goes too.
            size_t keep = end;
            while (keep > i + 1 && s[keep - 1] == '0') --keep;
            if (keep > i + 1) out.append(s, i, keep - i);
            i = end;
            continue;
        }
        out += s[i++];
    }
    return out;
}

// Index of the last such command that starts before position, or -1. A command starting exactly at
// position does not count, nor does a lone mark at the end of the text.
int last_command_before(const std::string &t, char command, int position) {
    int last = -1;
    for (int i = 0; i + 1 < static_cast<int>(t.size()) && i < position; ++i)
        if (t[static_cast<size_t>(i)] == kMark && t[static_cast<size_t>(i) + 1] == command) last = i;
    return last;
}

// A command is open when it starts later than the last reset. With bold at 0 and a reset at 5,
// bold is open at position 4 and closed at 8.
bool open_at(const std::string &t, char command, int position) {
    int c = last_command_before(t, command, position);
    return c >= 0 && c > last_command_before(t, 'r', position);
}

bool ends_with_reset(const std::string &s) {
    return s.size() >= 2 && s[s.size() - 2] == kMark && s[s.size() - 1] == 'r';
}

// The replacement of one occurrence at pos, with the open commands behind it.
std::string replacement_at(const std::string &t, size_t pos, const std::string &rep) {
    // A reset at the end of rep would also close the commands that were open around the
    // occurrence, so they are repeated behind it. A replacement without that reset is inserted
    // unchanged.
    std::string r = rep;
    if (ends_with_reset(rep))
        for (char c : {'\\', '/', '_', 'u', 'b', 's'})
            if (open_at(t, c, static_cast<int>(pos))) {
                r += kMark;
                r += c;
            }
    return r;
}

// Works on a copy and stores the number of replacements made in count, if given. An empty pattern
// replaces nothing.
std::string replace_keep(const std::string &t, const std::string &pat, const std::string &rep, size_t limit,
                         int *count) {
    std::string out = t;
    int n = 0;
    if (!pat.empty()) {
        size_t pos = 0;
        while ((pos = out.find(pat, pos)) != std::string::npos) {
            // The open commands are looked up in out, not in t, because earlier replacements have
            // shifted the positions.
            std::string r = replacement_at(out, pos, rep);
            // The first replacement that would exceed limit ends the search; later occurrences
            // stay, even if a shorter replacement would still fit.
            if (out.size() - pat.size() + r.size() > limit) break;
            out.replace(pos, pat.size(), r);
            // Continues behind the inserted text; a replacement that contains the pattern would
            // otherwise be found again without end.
            pos += r.size();
            ++n;
        }
    }
    if (count) *count = n;
    return out;
}

// Trims numbers if switched on, then turns the bytes FD and FA into a superscript 2 and 3. Inside
// bold text, bold is reopened behind the digit. OList_Write_Text is the one caller; notes, titles
// and running items skip this step.
std::string prepare_text(const std::string &formatted) {
    std::string t = g_number_trim ? trim_numbers(formatted) : formatted;
    t = replace_keep(t, "\xFD", "\xCE/2\xCEr", std::string::npos, nullptr);
    t = replace_keep(t, "\xFA", "\xCE/3\xCEr", std::string::npos, nullptr);
    return t;
}

// Adds the closing line break if it is missing and passes the text through "%s", so percent signs
// in it are not read as formats. A text of 2001 characters with its break goes out as 900, 900 and
// 201.
void write_paragraph(FILE *list, int style, const std::string &text) {
    OList_Set_Paragraph_Style(style);
    std::string t = text;
    if (t.empty() || t.back() != '\n') t += '\n';
    // the paragraph writer takes at most 999 characters at a time
    for (size_t i = 0; i < t.size(); i += 900) OList_Printf(list, "%s", t.substr(i, 900).c_str());
    OList_End_Paragraph(list);
}

// Layout numbers up to 334 get #SHOWTABLE blocks printed straight into the file; higher ones go
// through the paragraph writer.
bool old_layout(void) { return Plot_Get_Layout_Number() <= 334; }

void write_note_text(FILE *list, const std::string &text) {
    if (!list) return;
    if (old_layout()) {
        std::fprintf(list, "#SHOWTABLE\n 0 0 1\n %s\n 0 0 0 0\n#END_OF_TEXT\n", text.c_str());
        OLI_setYPositionCM(list, 1, -0.85f);
        return;
    }
    write_paragraph(list, 3, text);
}

// Applies the style and stops kept in g_run. A list without stops clears the tabs, so those of an
// earlier paragraph do not act on it.
void install_running(void) {
    OList_Set_Paragraph_Style(g_run.style);
    if (g_run.tabs.empty()) OList_Clear_Tabs();
    else OList_Set_Tabs(2, nullptr, g_run.tabs.data(), static_cast<int>(g_run.tabs.size()));
}

void begin_running(int n, const double *positions) {
    // The old paragraph cannot be ended here, as no file is at hand. The new settings wait in
    // g_run until running_text gets the first item, ends that paragraph and installs them.
    if (g_run.next >= 0 && OList_Writer_State() >= 2) g_run.pending_close = 1;
    g_run.tabs.clear();
    g_run.first_flush = 0;
    g_run.style = g_running_style;
    for (int i = 0; i < n; ++i) {
        double p = positions ? positions[i] : 0.0;
        // A first position that rounds to 0.00 needs no stop, as the item starts at the line's
        // beginning: positions 0.0 and 3.5 give two columns but the single stop 3.5.
        if (i == 0 && Num_Round_Decimals(p, 2) == 0.0) {
            g_run.first_flush = 1;
            continue;
        }
        g_run.tabs.push_back(p);
    }
    // At least one column, because running_text divides by this count.
    g_run.columns = n > 0 ? n : 1;
    g_run.next = 0;
    g_run.open = 1;
    if (!g_run.pending_close) install_running();
}

// Writes one item and returns the column of the next; three columns give 1, 2 and 0, where 0 means
// the row is complete. Without a file the position is returned and does not advance.
int running_text(FILE *list, const std::string &item) {
    if (!list) return g_run.next < 0 ? 0 : g_run.next;
    // An item without a begun list opens a list of one flush column, so it becomes a line of its
    // own.
    if (g_run.next < 0) begin_running(1, nullptr), g_run.first_flush = 1;
    if (g_run.pending_close) {
        OList_End_Paragraph(list);
        g_run.pending_close = 0;
        install_running();
    }
    std::string t;
    // The tab command leads to the column's stop; the flush first column has no stop and gets
    // none.
    if (!(g_run.next == 0 && g_run.first_flush)) t = "\xCEt";
    t += item;
    if (g_run.next == g_run.columns - 1) t += '\n';
    OList_Printf(list, "%s", t.c_str());
    g_run.next = (g_run.next + 1) % g_run.columns;
    return g_run.next;
}

// fmt must hold exactly one conversion for a double. A null format gives an empty text.
std::string one_value(const char *fmt, double v) {
    char buf[256];
    if (!fmt) return std::string();
    std::snprintf(buf, sizeof buf, fmt, v);
    return buf;
}

bool relation_holds(double b, const char *rel, double e, int decimals) {
    double d = Num_Round_Decimals(b - e, decimals);
    if (!rel) return true;
    if (!std::strcmp(rel, "<=") || !std::strcmp(rel, "=<")) return d <= 0.0;
    if (!std::strcmp(rel, ">=") || !std::strcmp(rel, "=>")) return d >= 0.0;
    if (!std::strcmp(rel, "<")) return d < 0.0;
    if (!std::strcmp(rel, ">")) return d > 0.0;
    return true;
}
} // namespace

// Returns -1 without a file, otherwise 0. The formatted text is cut to 254 characters before
// prepare_text, which may lengthen it again.
int OList_Write_Text(FILE *list, const char *fmt, ...) {
    if (!list) return -1;
    va_list ap;
    va_start(ap, fmt);
    std::string t = vformat(fmt, ap, 255);
    va_end(ap);
    t = prepare_text(t);
    if (old_layout()) {
        // In the old layout, text with the underscore command gets a further blank line in the
        // block and a further vertical move after it.
        bool underscore = t.find("\xCE_") != std::string::npos;
        if (t.empty() || t.back() != '\n') t += '\n';
        std::fprintf(list, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n %s", t.c_str());
        if (underscore) std::fprintf(list, " \n");
        std::fprintf(list, "#END_OF_TEXT\n");
        if (underscore) OLI_setYPositionCM(list, 1, -0.38f);
        OLI_setYPositionCM(list, 1, -0.60113f);
        return 0;
    }
    write_paragraph(list, OList_Get_Table_Font(), t);
    return 0;
}

void OList_Write_Tabbed_Text(FILE *list, double position, const char *text) {
    if (!list) return;
    OList_Set_Paragraph_Style(OList_Get_Table_Font());
    OList_Set_Single_Tab(50, position);
    OList_Printf(list, "%s", text ? text : "");
    // Cleared so that this stop does not carry over into the paragraphs that follow.
    OList_Clear_Tabs();
    OList_End_Paragraph(list);
}

void OList_Printf_Tabbed(FILE *list, double position, const char *fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    std::string t = vformat(fmt, ap, 255);
    va_end(ap);
    OList_Write_Tabbed_Text(list, position, t.c_str());
}

void OList_Write_Check_Line(FILE *list, const char *text, int no_mark) {
    if (!list) return;
    // Room for two line steps of 0.38 is requested before the text, as the line and its mark are
    // written separately.
    OLI_reserveSpaceCM(list, 0.76f);
    OList_Write_Text(list, "%s", text ? text : "");
    if (no_mark) return;
    // Moves back by one line step so that "!!" lands beside the text; the left margin is set to
    // the line width for the mark and restored afterwards.
    OLI_setYPositionCM(list, 1, -0.38f);
    double left = OList_Get_Left_Margin();
    OList_Set_Left_Margin(list, OList_Get_Line_Width());
    OList_Write_Text(list, "\xCE" "b!!");
    OList_Set_Left_Margin(list, left);
}

// Holds up to 999 characters. A null file is dealt with in write_note_text, after the formatting.
void OList_Write_Note(FILE *list, const char *fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    std::string t = vformat(fmt, ap, 1000);
    va_end(ap);
    write_note_text(list, t);
}

void OList_Write_Note_Always(FILE *list, const char *fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    std::string t = vformat(fmt, ap, 1000);
    va_end(ap);
    write_note_text(list, t);
}

void OList_Write_Title(FILE *list, const char *fmt, ...) {
    if (!list) return;
    va_list ap;
    va_start(ap, fmt);
    std::string t = vformat(fmt, ap, 1000);
    va_end(ap);
    if (old_layout()) {
        std::fprintf(list, "#SHOWTABLE\n 1 0 0\n %s\n 0 0 0 0\n#END_OF_TEXT\n", t.c_str());
        OLI_setYPositionCM(list, 1, -0.9f);
        return;
    }
    write_paragraph(list, 5, t);
}

void OList_Write_Version_Line(FILE *list, const char *folder) {
    if (!list) return;
    std::string text;
    const char *v = folder ? NormRef_Read_Version(folder) : nullptr;
    if (v) {
        text = v;
    } else {
        std::string up = folder ? folder : "";
        // The cast to unsigned char is needed because toupper is undefined for negative char
        // values such as umlauts.
        for (char &c : up) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        text = up + " Version: ???";
    }
    double left = OList_Get_Left_Margin();
    // Aligns the line to the right by an estimated 0.13333 per byte: 30 characters take about 4.0,
    // so the margin becomes left + line width - 3.0.
    OList_Set_Left_Margin(list, left + OList_Get_Line_Width() + 1.0 - 0.13333 * static_cast<double>(text.size()));
    OList_Write_Note(list, "%s", text.c_str());
    OList_Set_Left_Margin(list, left);
}

// output must hold 256 bytes. The sign shown comes from comparing b with e, not from relation, so
// it tells how the values actually stand.
char *OList_Format_Check(const char *name, double b, const char *relation, double e, int decimals, char *output) {
    if (!output) return output;
    char sign = OList_Compare_Code_Tol(b, e, decimals, 0.0);
    std::string s;
    char buf[256];
    int n = std::snprintf(buf, sizeof buf, "%.*f %c %.*f", decimals, b, sign, decimals, e);
    // snprintf returns the length the full text would have, so it is capped to what buf really
    // holds.
    s.assign(buf, n < 0 ? 0 : std::min<size_t>(static_cast<size_t>(n), sizeof buf - 1));
    // If the relation fails, the value that was to be kept is added behind the comparison as "name
    // = e".
    if (!relation_holds(b, relation, e, decimals)) {
        std::snprintf(buf, sizeof buf, "  \x88  %s = %.*f", name ? name : "", decimals, e);
        s += buf;
    }
    std::snprintf(output, 256, "%s", s.c_str());
    return output;
}

// Returns 1 if the relation holds, else 0. A failing comparison is set bold up to the reset behind
// it. OList_Write_Text later cuts the finished line to 254 characters, so a long label costs the
// end of the verdict.
int OList_Write_Check_Relation(FILE *list, const char *label, double b, const char *relation, double e, int decimals,
                               const char *pre_text, const char *ok_text, const char *fail_text) {
    bool holds = relation_holds(b, relation, e, decimals);
    char cmp[256];
    OList_Format_Check(label, b, relation, e, decimals, cmp);
    const char *verdict = holds ? ok_text : fail_text;
    char line[1024];
    std::snprintf(line, sizeof line, "%s %s%s\xCEr %s %s%s", label ? label : "", holds ? "" : "\xCE" "b", cmp,
                  pre_text ? pre_text : "", verdict ? verdict : "", "");
    // The "!!" mark needs both a failed relation and a fail_text; a null fail_text suppresses it.
    OList_Write_Check_Line(list, line, holds || !fail_text);
    return holds ? 1 : 0;
}

void OList_Set_Running_Style(int style) { g_running_style = style; }
int OList_Get_Running_Style(void) { return g_running_style; }
void OList_Set_Number_Trim(const void *on) { g_number_trim = on; }
const void *OList_Get_Number_Trim(void) { return g_number_trim; }

void OList_Begin_Running_Tabs(int n, const double *positions) { begin_running(n, positions); }
void OList_Begin_Running_2(double p1, double p2) {
    const double p[2] = {p1, p2};
    begin_running(2, p);
}
void OList_Begin_Running_3(double p1, double p2, double p3) {
    const double p[3] = {p1, p2, p3};
    begin_running(3, p);
}

int OList_Running_Item(FILE *list, const char *fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    std::string t = vformat(fmt, ap, 255);
    va_end(ap);
    return running_text(list, t);
}

// Advances by three columns and so fills one row of a three-column list. A null text still takes
// its column as an empty item.
int OList_Running_Item3(FILE *list, const char *text1, const char *text2, const char *fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    std::string t = vformat(fmt, ap, 255);
    va_end(ap);
    running_text(list, text1 ? text1 : "");
    running_text(list, text2 ? text2 : "");
    return running_text(list, t);
}

int OList_Running_Comparison(FILE *list, const char *label, const char *name, const char *fmt_a, double a, char sign,
                             const char *fmt_b, double b) {
    char mid[8];
    std::snprintf(mid, sizeof mid, " %c ", sign);
    return OList_Running_Item3(list, label, name, "%s", (one_value(fmt_a, a) + mid + one_value(fmt_b, b)).c_str());
}

// With ok set this equals OList_Running_Comparison. Otherwise the values get bold commands, the
// comment follows and "!!" is added at the end of the line. The step back assumes that the third
// item completed the row, as in a three-column list.
int OList_Running_Check(FILE *list, const char *label, const char *name, const char *fmt_a, double a, char sign,
                        const char *fmt_b, double b, int ok, const char *comment) {
    if (ok) return OList_Running_Comparison(list, label, name, fmt_a, a, sign, fmt_b, b);
    std::string third = "\xCE" "b" + one_value(fmt_a, a) + "\xCE" "b";
    char mid[8];
    std::snprintf(mid, sizeof mid, " %c ", sign);
    third += mid;
    third += "\xCE" "b" + one_value(fmt_b, b) + "\xCE" "b  " + (comment ? comment : "");
    int next = OList_Running_Item3(list, label, name, "%s", third.c_str());
    if (!list) return next;
    OList_Add_Space_Before(-0.38);
    double indent = OList_Get_Left_Indent();
    OList_Set_Left_Indent(OList_Get_Line_Width());
    // Written past running_text, so the mark does not advance the column counter.
    OList_Printf(list, "\xCE" "b!!\n");
    OList_Set_Left_Indent(indent);
    return next;
}

// One line step is 0.38, the same step that OList_Running_Check goes back.
void OList_Add_Space_Lines(double n) { OList_Add_Space_Before(n * 0.38); }

// Resets the whole list state, also a pending close. The style from OList_Set_Running_Style is
// kept, as it lives outside g_run.
void OList_End_Running(FILE *list) {
    OList_End_Paragraph(list);
    g_run = Running_State();
}

int OList_Running_Open(void) { return g_run.next >= 0 ? 1 : 0; }

// Mode 0 packs the entries one after another into note lines; other modes write one symbol per row
// with its explanation in a second column.
void OList_Write_Symbol_List(FILE *list, int mode) {
    int n = OList_Symbol_Count();
    if (!list || n <= 0) return;
    if (mode == 0) {
        double width = OList_Get_Line_Width();
        // A full line counts as 160 characters, reduced by the share of the left margin: width
        // 17.0 and margin 1.7 give 144. The result is kept between 1 and 159.
        double v = width > 0 ? (width - OList_Get_Left_Margin()) * 160.0 / width : 159.0;
        int limit = static_cast<int>(std::max(1.0, std::min(159.0, std::floor(v + 0.5))));
        std::string line;
        int used = 0;  // printed characters: markup takes no room
        for (int i = 0; i < n; ++i) {
            std::string entry = std::string(OList_Symbol_Line(i)) + "     ";
            int w = OList_Text_Width(entry.c_str());
            // The test for an empty line lets an entry wider than the limit stand on a line of its
            // own without an empty note before it.
            if (!line.empty() && used + w > limit) {
                OList_Write_Note(list, "%s", line.c_str());
                line.clear();
                used = 0;
            }
            line += entry;
            used += w;
        }
        if (!line.empty()) OList_Write_Note(list, "%s", line.c_str());
        OLI_setYPositionCM(list, 1, 0.4f);
        return;
    }
    int widest = 0;
    for (int i = 0; i < n; ++i) widest = std::max(widest, OList_Text_Width(OList_Symbol_Name(i)));
    int style = g_running_style;
    // begin_running copies the style, so the program-wide setting can be restored before the items
    // are written. A widest symbol of 9 puts the second column at 10 * 17 / 125 = 1.36.
    g_running_style = 3;
    // the second column stands one character behind the widest symbol, at the pitch of style 3
    OList_Begin_Running_2(0.0, (widest + 1) * 17.0 / 125.0);
    g_running_style = style;
    for (int i = 0; i < n; ++i) {
        OList_Running_Item(list, "%s", OList_Symbol_Name(i));
        OList_Running_Item(list, "%s", OList_Symbol_Explanation(i));
    }
    OList_End_Running(list);
}

// Returns 0 for a null text. Commands that start at position or later are ignored.
int OList_Markup_Open_At(const char *text, char command, int position) {
    if (!text) return 0;
    return open_at(text, command, position) ? 1 : 0;
}
int OList_Subscript_Open_At(const char *text, int position) { return OList_Markup_Open_At(text, '\\', position); }
int OList_Superscript_Open_At(const char *text, int position) { return OList_Markup_Open_At(text, '/', position); }
int OList_Underscore_Open_At(const char *text, int position) { return OList_Markup_Open_At(text, '_', position); }
int OList_Bold_Open_At(const char *text, int position) { return OList_Markup_Open_At(text, 'b', position); }
int OList_S_Open_At(const char *text, int position) { return OList_Markup_Open_At(text, 's', position); }

// Changes text in place. capacity includes the terminator, and the text passed in must already fit
// it. The result is lower than the number of occurrences if the room ran out.
int OList_Replace_Keep_Markup(char *text, int capacity, const char *pattern, const char *replacement) {
    if (!text || !pattern || !replacement || capacity <= 0) return 0;
    int count = 0;
    std::string out = replace_keep(text, pattern, replacement, static_cast<size_t>(capacity - 1), &count);
    std::memcpy(text, out.c_str(), out.size() + 1);
    return count;
}
