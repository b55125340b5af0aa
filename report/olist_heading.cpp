// Numbered headings, contents bookmarks, margins and stored y positions of the output list.
// All state is program-wide: one list is written at a time, and opening a list resets the
// numbering (margins, line width and y slots carry over).
#include "olist_heading.h"

#include "io_text.h"
#include "num_round.h"
#include "olist_para.h"
#include "olist_table.h"
#include "plot_stream.h"
#include "runtime_services.h"
#include "vexogrft_oli.h"

#include <cmath>
#include <cstdarg>
#include <cstring>
#include <string>

namespace {

// Turns a level and a text into a numbered heading and keeps the list's layout in step with it.
// OList_Heading and its variants format the text, choose the bookmark, and hand over to a
// paragraph or a graphic writer, depending on the plot layout number. Both writers first raise the
// level's counter, then build the number from the counters and leave the left margin for the text
// that follows. The numbering, limits and margins live in one shared Heading_State, so
// OList_Set_Heading_Numbering has to run before a list's first heading. The y slots are a separate
// table, and the comparison helpers at the end only format numbers.
struct Heading_State {
    int counters[6] = {0, 0, 0, 0, 0, 0};
    // Number of levels whose widths make up the text indent. It grows with the deepest heading met
    // and falls back only in OList_Set_Heading_Numbering.
    int depth = 3;
    int plain = 0;
    int no_numbers = 0;
    int bookmark_limit = 2;
    int contents_limit = 3;
    // Deepest contents level still open; -1 means none has been opened, so the next heading has
    // nothing to close.
    int last_contents = -1;
    int size_codes[6] = {1, 1, 1, 1, 1, 1};
    double widths[6] = {0.28, 0.28, 0.28, 0.28, 0.28, 0.28};
    float left_margin = 0.0f;
    float right_margin = 0.0f;
    double margin_offset = 0.0;
    int write = 1;
    char last_number[100] = "???";
    double line_width = 17.0;
};

}  // namespace

// The functions here take the level as an argument and do not read this value; the writer of a
// chapter passes it in.
int OList_Heading_Level = 1;

static Heading_State g_heading;
static int g_heading_y_slots[10];

// Characters per full line width, indexed by font number 0 to 10.
static const int kHeadingFontChars[11] = {106, 106, 165, 125, 96, 73, 106, 106, 132, 132, 165};

static void olist_recompute_widths() {
    for (int i = 0; i < 6; ++i) g_heading.widths[i] = g_heading.size_codes[i] == 1 ? 0.28 : 0.48;
}

// Raises the counter of the level and clears the deeper ones.
static void olist_count_heading(int level) {
    int end = level < 6 ? level : 6;
    // The depth is at least 1 and at least the current level, and it stays when the level drops
    // again. Starting from depth 0, headings of levels 1, 2, 1 give depths 1, 2, 2, so later texts
    // keep the wider indent.
    int d = g_heading.depth;
    if (d < 1) d = 1;
    if (d < end) d = end;
    g_heading.depth = d;
    if (level == 1) {
        g_heading.counters[0]++;
        g_heading.margin_offset = 0.0;
        for (int i = 1; i < 6; ++i) g_heading.counters[i] = 0;
    } else if (level >= 2 && level <= 5) {
        g_heading.counters[level - 1]++;
        // Index 'level' is the first deeper counter: after 2.3.1. a level 2 heading raises
        // counters[1] and clears from counters[2], giving 2.4.
        for (int i = level; i < 6; ++i) g_heading.counters[i] = 0;
    } else if (level >= 6) {
        // Levels above 6 share the sixth counter, and there is nothing deeper to clear.
        g_heading.counters[5]++;
    }
}

// Joins the first 'end' counters with a dot after each, as in "2.3.". A level that was skipped
// shows its zero: level 3 straight after the first level 1 heading gives "1.0.1.".
static std::string olist_number_text(int end) {
    std::string s;
    char part[16];
    for (int i = 0; i < end; ++i) {
        std::snprintf(part, sizeof part, "%d.", g_heading.counters[i]);
        s += part;
    }
    return s;
}

// Indent of the text behind the heading number (indented mode).
static double olist_hanging_indent() {
    // With the 0.28 widths, depth 1 gives 0.35 + 0.28 = 0.63, depth 2 gives 0.91, and depth 3
    // gives 0.35 + 0.84 + 0.3 = 1.49.
    if (g_heading.depth < 1) return 0.35;
    double w = 0.35;
    for (int i = 0; i < g_heading.depth && i < 6; ++i) w += g_heading.widths[i];
    if (g_heading.depth == 3) w += 0.3;
    if (g_heading.depth == 4) w += 0.2;
    return w;
}

// The counter is raised before the list is tested, so numbering advances even without a list. With
// g_heading.write cleared, the number and the bookmark are still produced but no heading text is
// printed.
void OList_Heading_Paragraph(FILE *list, int level, const char *text, int bookmark, int type) {
    olist_count_heading(level);
    if (!list) return;
    int end = level < 6 ? level : 6;
    if (g_heading.write) {
        // a text left open by the caller is closed first: a layout command inside a paragraph
        // would break the list
        if (OList_Writer_State() >= 2) OList_End_Paragraph(list);
        // The previous heading left the margin at its text column; it goes back here so that the
        // new number starts at the left again.
        if (!g_heading.plain) OLI_setMarginsCM(list, 1, static_cast<float>(g_heading.margin_offset), g_heading.right_margin);
        OLI_setYPositionCM(list, 1, 0.254f);
        OLI_reserveSpaceCM(list, 3.0f);
    }
    std::string heading, mark;
    double indent = 0.0;
    if (g_heading.no_numbers) {
        heading = text;
        mark = text;
    } else {
        std::string number = olist_number_text(end);
        std::snprintf(g_heading.last_number, sizeof g_heading.last_number, "%s", number.c_str());
        // In indented mode the code between number and text works with the single tab set below,
        // which puts the text at the hanging indent. The bookmark text takes a plain blank
        // instead, since that tab belongs to the paragraph.
        heading = "\xCE\x40" + number + (g_heading.plain ? " " : "\xCEt") + text;
        mark = "\xCE\x40" + number + " " + text;
        if (!g_heading.plain) {
            indent = olist_hanging_indent();
            OList_Set_Single_Tab(17, indent);
        }
    }
    // The limit is compared with the level capped at 6, so with the limit of 6 set by
    // OList_Open_As no level is held back.
    if (bookmark && end <= g_heading.bookmark_limit) OLI_setBookmark(list, type, mark.c_str());
    if (!g_heading.write) return;
    OList_Set_Paragraph_Style(level == 1 ? 5 : 4);
    if (level == 1) {
        OList_Printf(list, "%s\n", heading.c_str());
        OList_Add_Space_Before(0.1);
        OList_End_Paragraph(list);
        OLI_setYPositionCM(list, 1, 0.1f);
    } else {
        OList_Printf(list, "\xCEH%s\xCEr", heading.c_str());
        OList_End_Paragraph(list);
    }
    if (!g_heading.plain) {
        // Following text lines up with the heading text. The margin is also kept in the state
        // because OList_Line_Chars_For_Font shortens its line by it.
        g_heading.left_margin = static_cast<float>(indent + g_heading.margin_offset);
        OLI_setMarginsCM(list, 1, g_heading.left_margin, g_heading.right_margin);
    }
}

// Writes a text record at (x, y), four times slightly offset for bold texts.
static void olist_old_text(FILE *list, double x, double y, double bold_y, bool bold, const std::string &t) {
    double pts[4][2] = {{x, y}, {x + 0.01, y}, {x, bold_y}, {x + 0.01, bold_y}};
    for (int i = 0; i < (bold ? 4 : 1); ++i) {
        Io_Printf_If_Open(list, " 2 %lf %lf ", pts[i][0], pts[i][1]);
        Plot_Write_Text_Field(list, t.c_str());
        Io_Printf_If_Open(list, "\n");
    }
}

// Draws the heading as a graphic block instead of a paragraph. Only levels 2 and 3 are thickened
// by repeated strokes; level 1 gets a larger size code and a higher block.
void OList_Heading_Graphic_Old(FILE *list, int level, const char *text, int bookmark, int type) {
    olist_count_heading(level);
    double height = level == 1 ? 0.8 : 0.7;
    int size = level == 1 ? 5 : 4;
    double ty = level == 1 ? 0.2 : 0.1, by = level == 1 ? 0.21 : 0.11;
    bool bold = level == 2 || level == 3;
    if (!list) return;
    int end = level < 6 ? level : 6;
    OLI_setMarginsCM(list, 1, static_cast<float>(g_heading.margin_offset), g_heading.right_margin);
    OLI_reserveSpaceCM(list, 3.0f);
    Io_Printf_If_Open(list, "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n");
    Io_Printf_If_Open(list, "%d\n", -1);
    Io_Printf_If_Open(list, " %lf %lf %lf %lf\n", 0.0, 17.0, 0.0, height);
    Io_Printf_If_Open(list, " 7 %d\n", size);
    double indent = olist_hanging_indent();
    std::string last = text;
    if (g_heading.no_numbers) {
        olist_old_text(list, 0, ty, by, bold, text);
    } else {
        std::string number = olist_number_text(end);
        std::snprintf(g_heading.last_number, sizeof g_heading.last_number, "%s", number.c_str());
        if (g_heading.plain) {
            last = number + " " + text;
            olist_old_text(list, 0, ty, by, bold, last);
        } else {
            char part[16];
            // Each part of the number is a text of its own in its own column: with widths of 0.28,
            // "2.", "3." and "1." stand at 0, 0.28 and 0.56, and the heading text follows at the
            // indent.
            for (int j = 0; j < end; ++j) {
                std::snprintf(part, sizeof part, "%d.", g_heading.counters[j]);
                olist_old_text(list, j * g_heading.widths[j], ty, by, bold, part);
            }
            olist_old_text(list, indent, ty, by, bold, text);
        }
    }
    Io_Printf_If_Open(list, " -1\n");
    if (bookmark && end <= g_heading.bookmark_limit) {
        OLI_setBookmark(list, type, last.c_str());
        OLI_setBookmark(list, OLI_BOOKMARK_GRAPHIC_END, "");
    }
    OLI_setYPositionCM(list, 1, -0.6f);
    g_heading.left_margin = (g_heading.plain || g_heading.margin_offset != 0.0) ? 0.0f : static_cast<float>(indent);
    OLI_setMarginsCM(list, 1, g_heading.left_margin, g_heading.right_margin);
}

// Both writers count the heading themselves, so a heading must go through exactly one of them or
// its number would advance twice.
static void olist_run_layout(FILE *list, int level, const char *text, int bookmark, int type) {
    if (Plot_Get_Layout_Number() > 334) OList_Heading_Paragraph(list, level, text, bookmark, type);
    else OList_Heading_Graphic_Old(list, level, text, bookmark, type);
}

// Level 0: a highlighted line in style 4.
static void olist_heading_level_0(FILE *list, const char *text) {
    if (!list) return;
    // The caller's paragraph style is kept and put back, as this line is no numbered heading and
    // must not change the running format.
    int style = OList_Get_Paragraph_Style();
    OLI_setYPositionCM(list, 1, 0.114f);
    if (style != 4) OList_Set_Paragraph_Style(4);
    OList_Printf(list, "\xCEH%s\xCEr\n", text);
    if (style != 4) OList_Set_Paragraph_Style(style);
    OList_End_Paragraph(list);
}

// mode 0 contents levels and bookmarks, 1 the given bookmark type, 2 no bookmark
static int olist_heading_v(FILE *list, int level, int mode, int type, const char *fmt, va_list ap) {
    // A negative level is refused before anything is counted or written. Texts longer than 254
    // characters are cut by the buffer.
    if (level < 0) return -1;
    char text[255];
    std::vsnprintf(text, sizeof text, fmt, ap);
    if (level == 0) {
        olist_heading_level_0(list, text);
        return 0;
    }
    int bookmark = mode != 2;
    if (mode == 0) {
        // Contents levels stay at least one below the bookmark limit: the initial limits 3 and 2
        // give min(3, 1) = 1, and OList_Open_As with 1 and 6 gives min(1, 5) = 1. Deeper headings
        // become plain entries.
        int lim = g_heading.contents_limit < g_heading.bookmark_limit - 1 ? g_heading.contents_limit : g_heading.bookmark_limit - 1;
        if (level <= lim) {
            // Levels still open at or below the new one are closed before it opens, otherwise it
            // would nest inside them. After level 2, a new level 1 closes 2 - 1 + 1 = 2 levels; a
            // second level 1 in a row closes one.
            if (g_heading.last_contents >= level)
                for (int i = 0; i < g_heading.last_contents - level + 1; ++i)
                    OLI_setBookmark(list, OLI_BOOKMARK_CLOSE_LEVEL, nullptr);
            g_heading.last_contents = level;
            type = OLI_BOOKMARK_OPEN_LEVEL;
        } else {
            type = OLI_BOOKMARK_ENTRY;
        }
    }
    olist_run_layout(list, level, text, bookmark, type);
    if (level == 1) OLI_setYPositionCM(list, 1, -0.19f);
    return 0;
}

int OList_Heading(FILE *list, int level, const char *fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    int r = olist_heading_v(list, level, 0, 0, fmt, ap);
    va_end(ap);
    return r;
}

// The type goes through unchanged and the open contents levels are not touched, so a type that
// opens or closes a level has to be balanced by the caller.
int OList_Heading_Bookmark(FILE *list, int level, int type, const char *fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    int r = olist_heading_v(list, level, 1, type, fmt, ap);
    va_end(ap);
    return r;
}

// The heading still takes a number; only the bookmark is left out.
int OList_Heading_No_Bookmark(FILE *list, int level, const char *fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    int r = olist_heading_v(list, level, 2, 0, fmt, ap);
    va_end(ap);
    return r;
}

// Formats the text here because a variable argument list cannot be handed on to OList_Heading. The
// write flag is put back to the value found, not simply to 1.
int OList_Heading_Count_Only(FILE *list, int level, const char *fmt, ...) {
    char text[255];
    va_list ap;
    va_start(ap, fmt);
    std::vsnprintf(text, sizeof text, fmt, ap);
    va_end(ap);
    int saved = g_heading.write;
    g_heading.write = 0;
    // the formatted text is data, not a format
    int r = OList_Heading(list, level, "%s", text);
    g_heading.write = saved;
    return r;
}

// Ends the contents levels left open by the last headings; with -1 the loop does not run.
// last_contents is not reset here, so call this once, after the list's last heading.
void OList_Close_Contents_Levels(FILE *list) {
    for (int i = 0; i < g_heading.last_contents; ++i) OLI_setBookmark(list, OLI_BOOKMARK_CLOSE_LEVEL, nullptr);
}

// Bit 0 of style selects plain headings without hanging indent, bit 1 drops the numbers: 1 is
// plain with numbers, 3 plain without. A depth of 0 lets the indent grow with the levels used. All
// six size codes are overwritten, so OList_Set_Heading_Sizes has to come afterwards.
void OList_Set_Heading_Numbering(int depth, int size_code, int style) {
    for (int &c : g_heading.counters) c = 0;
    g_heading.depth = depth < 6 ? depth : 6;
    for (int &s : g_heading.size_codes) s = size_code;
    olist_recompute_widths();
    g_heading.plain = style & 0x1;
    g_heading.no_numbers = (style & 0x2) ? 1 : 0;
    g_heading.last_contents = -1;
}

void OList_Set_Bookmark_Level_Limit(int n) { g_heading.bookmark_limit = n; }
void OList_Set_Contents_Level_Limit(int n) { g_heading.contents_limit = n; }

// Maps a level to its counter index and pulls it into 1 to 6 first: 0 gives index 0, 9 gives index
// 5.
static int olist_level_index(int level) { return (level < 1 ? 1 : level > 6 ? 6 : level) - 1; }
int OList_Get_Heading_Counter(int level) { return g_heading.counters[olist_level_index(level)]; }
// Unlike a heading, setting or stepping a counter leaves the deeper counters as they are.
void OList_Set_Heading_Counter(int level, int value) { g_heading.counters[olist_level_index(level)] = value; }
void OList_Step_Heading_Counter(int level) { g_heading.counters[olist_level_index(level)]++; }

// Reads as many entries as the current depth, at most six, so the array must hold that many; at
// depth 0 nothing is read.
void OList_Set_Heading_Sizes(const int *sizes) {
    for (int i = 0; i < g_heading.depth && i < 6; ++i) g_heading.size_codes[i] = sizes[i];
    olist_recompute_widths();
}

// Points into the shared state: the next numbered heading overwrites the text, so copy it if it
// must last. Null while numbers are switched off.
const char *OList_Last_Heading_Number(void) { return g_heading.no_numbers ? nullptr : g_heading.last_number; }
void OList_Headings_Without_Numbers(void) { g_heading.no_numbers = 1; }
void OList_Headings_With_Numbers(void) { g_heading.no_numbers = 0; }
double OList_Get_Line_Width(void) { return g_heading.line_width; }
void OList_Set_Line_Width(double width) { g_heading.line_width = width; }

// The margins are sent as a pair, so the stored right margin goes along unchanged. Without a list
// the stored value stays too.
void OList_Set_Left_Margin(FILE *list, double cm) {
    if (!list) return;
    g_heading.left_margin = static_cast<float>(cm);
    OLI_setMarginsCM(list, 1, g_heading.left_margin, g_heading.right_margin);
}

void OList_Set_Right_Margin(FILE *list, double cm) {
    if (!list) return;
    g_heading.right_margin = static_cast<float>(cm);
    OLI_setMarginsCM(list, 1, g_heading.left_margin, g_heading.right_margin);
}

double OList_Get_Left_Margin(void) { return g_heading.left_margin; }
double OList_Get_Right_Margin(void) { return g_heading.right_margin; }

int OList_Line_Chars_For_Font(int font) {
    int chars = font >= 0 && font <= 10 ? kHeadingFontChars[font] : 96;
    // The full-line count shrinks in proportion to the left margin; the right margin does not
    // enter. Font 3 with a margin of 1.49 and a width of 17 gives 125 * 15.51 / 17 = 114.04, so
    // 114. The line width must not be zero.
    double v = chars * (g_heading.line_width - g_heading.left_margin) / g_heading.line_width;
    return static_cast<int>(v < 0 ? v - 0.5 : v + 0.5);
}

int OList_Line_Chars(void) { return OList_Line_Chars_For_Font(OList_Get_Table_Font()); }

// One line counts as 0.38 cm, a small line as 0.286 cm; n may be a fraction.
void OList_Step_Lines(FILE *list, double n) { OLI_setYPositionCM(list, 1, static_cast<float>(n * 0.38)); }
void OList_Reserve_Lines(FILE *list, double n) { OLI_reserveSpaceCM(list, static_cast<float>(n * 0.38)); }
void OList_Reserve_Small_Lines(FILE *list, double n) { OLI_reserveSpaceCM(list, static_cast<float>(n * 0.286)); }
void OList_Step_Y(FILE *list, double cm) { OLI_setYPositionCM(list, 1, static_cast<float>(cm)); }
void OList_Set_Y_Mode_4(FILE *list) { OLI_setYPositionCM(list, 4, 0.0f); }

// Takes the lowest free slot of ten and returns its number, which the caller needs for getting
// back. Returns -1 without a list or when all are taken; the functions below ignore that value.
int OList_Push_Y_Position(FILE *list) {
    if (!list) return -1;
    for (int i = 0; i < 10; ++i) {
        if (!g_heading_y_slots[i]) {
            g_heading_y_slots[i] = 1;
            OLI_storeYPosition(list, i);
            return i;
        }
    }
    Io_Log_Printf("Fehler in 'uoliwrt': Kein Positionierungsindex mehr frei!\n");
    std::fflush(nullptr);
    return -1;
}

// Goes back to the stored position and frees the slot; a slot that is already free moves nothing.
void OList_Pop_Y_Position(FILE *list, int slot) {
    if (slot < 0 || slot > 9) return;
    if (g_heading_y_slots[slot]) OLI_restoreYPosition(list, slot);
    g_heading_y_slots[slot] = 0;
}

// Goes back but keeps the slot, so the same position can be used again until it is popped or
// released.
void OList_Return_Y_Position(FILE *list, int slot) {
    if (slot < 0 || slot > 9) return;
    if (g_heading_y_slots[slot]) OLI_restoreYPosition(list, slot);
}

// Gives the slot up without moving, for a position that is no longer needed.
void OList_Release_Y_Slot(int slot) {
    if (slot >= 0 && slot <= 9) g_heading_y_slots[slot] = 0;
}

void OList_Reset_Y_Slots(void) {
    for (int &s : g_heading_y_slots) s = 0;
}

char OList_Compare_Code(double a, double b, int n) {
    if (Num_Round_Decimals(std::fabs(a - b), n) == 0.0) return '=';
    if (Num_Round_Decimals(a - b, n) > 0.0) return '>';
    return '<';
}

char OList_Compare_Code_Tol(double a, double b, int n, double tol) {
    if (Num_Round_Decimals(std::fabs(a - b), n) == 0.0) return '=';
    if (Num_Round_Decimals(a - b, n) > 0.0) return '>';
    // The tolerance counts only when a is the smaller value: 0.98 against 1.00 with n = 2 and tol
    // 0.03 gives 0.02 - 0.03 <= 0 and so the special character, while tol 0.01 gives '<'.
    if (Num_Round_Decimals(std::fabs(a - b) - tol, n) <= 0.0) return static_cast<char>(0xF7);
    return '<';
}

// Returns a static buffer that the next call overwrites, so two results cannot be used in one
// print call. A null name leaves out the closing "name = value" part.
const char *OList_Format_Comparison(double a, double b, int n, double tol, int type, const char *name,
                                    const char *unit) {
    static char buf[512];
    auto value = [&](double v) {
        char t[128];
        if (unit && *unit) std::snprintf(t, sizeof t, "%.*f %s", n, v, unit);
        else std::snprintf(t, sizeof t, "%.*f", n, v);
        return std::string(t);
    };
    std::string s = value(a) + " " + OList_Compare_Code_Tol(a, b, n, tol) + " " + value(b);
    if (name) {
        double d = Num_Round_Decimals(a - b, n);
        bool tail = false;
        double v = 0;
        // Types 0 and 1 name a when it is the smaller value, type 4 names b when it is; types 2
        // and 3 do the same for the larger value. For 1.20 and 1.50, type 0 adds 1.20 and type 3
        // adds 1.50; values equal after rounding add nothing.
        if ((type == 0 || type == 1) && d < 0) tail = true, v = a;
        else if (type == 2 && d > 0) tail = true, v = a;
        else if (type == 3 && d < 0) tail = true, v = b;
        else if (type == 4 && d > 0) tail = true, v = b;
        if (tail) s += std::string("  \x88 ") + name + " = " + value(v);
    }
    std::snprintf(buf, sizeof buf, "%s", s.c_str());
    return buf;
}

// Drops blanks at the end only, not tabs or line ends; a null or all-blank text gives 0.
int OList_Trimmed_Length(const char *text) {
    if (!text) return 0;
    int n = static_cast<int>(std::strlen(text));
    while (n > 0 && text[n - 1] == ' ') --n;
    return n;
}
