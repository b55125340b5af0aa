// The output-list paragraph writer with its program-wide state: the current and the last-written
// paragraph attributes, the tab table and the writer state. All writes go through the formatted-
// output entry of the standard I/O table handed to the window library.
#include "olist_para.h"

#include "io_fast_format.h"
#include "olist_failures.h"

#include "vexowin_env.h"

#include <algorithm>
#include <cstdarg>
#include <cstring>
#include <iterator>

namespace {
// Turns printf-style text into paragraph blocks in a list stream and starts a new block when the
// format has changed since the last one written. The format setters write nothing; OList_Printf
// compares their result with what was last written and, on a difference, closes the old block with
// a trailer before the text. Tab stops are written by a hook that reads the tab table at that
// moment. OList_End_Paragraph closes the block and puts the defaults back. One state serves
// whichever stream is passed, so one list's paragraph must be ended, or saved and restored, before
// another list is written.
const Paragraph_Format_Set kDefaults = {0, nullptr, nullptr, 4, 0.0, 0.0, 2, 2, 0.0, 0.0, 2, 2, 1.0, 0, 0, nullptr, nullptr};

int g_state = 0;
Paragraph_Format_Set g_cur = kDefaults;
Paragraph_Format_Set g_last = kDefaults;
int g_tab_units[100];
double g_tab_pos[100];
// Number of tabs in use, 0 to 100, or -1 for a single tab kept in element 0.
int g_tab_count = 0;
// Counts changes of the tab table. A format holds just the hook pointer, which stays the same when
// positions change, so sets_equal cannot see new tabs; g_written_gen is the count at the last
// written block.
unsigned g_tab_gen = 0;
unsigned g_written_gen = 0;

#define PUT(...) (NXE_Stdio_Fprintf()(__VA_ARGS__) < 0)

// Bit 2 wins over bit 1, and a value with neither gives 4: 3 becomes 2, 1 stays 1 and 0 becomes 4.
int unit_out(int u) { return (u & 2) ? 2 : (u & 1) ? 1 : 4; }

// Compares bytes, so a NaN equals an identical NaN and does not force a new block, while 0.0 and
// -0.0 differ.
bool same_bits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

bool sets_equal(const Paragraph_Format_Set &a, const Paragraph_Format_Set &b) {
    return a.flags == b.flags && a.first_hook == b.first_hook && a.second_hook == b.second_hook &&
           a.style == b.style && same_bits(a.space_before, b.space_before) &&
           same_bits(a.extra_indent, b.extra_indent) && a.unit_space == b.unit_space &&
           a.unit_extra == b.unit_extra && same_bits(a.left_indent, b.left_indent) &&
           same_bits(a.right_indent, b.right_indent) && a.unit_left == b.unit_left &&
           a.unit_right == b.unit_right && same_bits(a.line_spacing, b.line_spacing) && a.int1 == b.int1 &&
           a.int2 == b.int2 && a.tab_hook == b.tab_hook && a.hook_arg == b.hook_arg;
}

void init_if_needed() {
    if (g_state != 0) return;
    g_cur = kDefaults;
    g_last = kDefaults;
    g_tab_count = 0;
    g_tab_gen = 0;
    g_written_gen = 0;
    g_state = 1;
}

// Builds the trailer from both formats: 0x100 needs flag 0x80 in the old and the new one, the
// space comes from the new one and 0x2000 from the old one. It must run before the space is zeroed
// and before g_last is overwritten.
Paragraph_Break break_from_state() {
    Paragraph_Break b{0, 0.0, 2};
    if ((g_cur.flags & 0x80) && (g_last.flags & 0x80)) b.word = 0x100;
    if (g_cur.space_before != 0.0) {
        b.word |= 0x1000;
        b.space = g_cur.space_before;
    }
    if (g_last.flags & 0x2000) b.word |= 0x2000;
    return b;
}

void clear_tabs_changed() {
    g_tab_count = 0;
    ++g_tab_gen;
    // With the hook set, the next block carries an explicit tab record with count 0 instead of
    // none.
    g_cur.tab_hook = OList_Tab_Hook;
}

// Writes len bytes of text through the formatted-output entry.
bool put_text(FILE *s, const char *p, size_t len) {
    return NXE_Stdio_Fprintf()(s, "%.*s", static_cast<int>(len), p) >= 0;
}
} // namespace

int OList_Writer_State(void) { return g_state; }

OList_Writer_Snapshot OList_Save_Writer(void) {
    OList_Writer_Snapshot s{};
    s.state = g_state;
    s.cur = g_cur;
    s.last = g_last;
    std::copy(std::begin(g_tab_units), std::end(g_tab_units), s.tab_units);
    std::copy(std::begin(g_tab_pos), std::end(g_tab_pos), s.tab_pos);
    s.tab_count = g_tab_count;
    s.tab_gen = g_tab_gen;
    s.written_gen = g_written_gen;
    return s;
}

void OList_Restore_Writer(const OList_Writer_Snapshot &s) {
    g_state = s.state;
    g_cur = s.cur;
    g_last = s.last;
    std::copy(std::begin(s.tab_units), std::end(s.tab_units), g_tab_units);
    std::copy(std::begin(s.tab_pos), std::end(s.tab_pos), g_tab_pos);
    g_tab_count = s.tab_count;
    g_tab_gen = s.tab_gen;
    g_written_gen = s.written_gen;
}

int OList_Write_Attributes(FILE *s, const Paragraph_Format_Set *set, int header) {
    const Paragraph_Format_Set &p = set ? *set : kDefaults;
    uint32_t w = p.flags & ~uint32_t(0x1 | 0x2 | 0x10 | 0x20 | 0x40 | 0x200 | 0x400 | 0x800);
    if (p.first_hook) w |= 0x1;
    if (p.second_hook) w |= 0x2;
    if (p.space_before != 0.0) w |= 0x10;
    if (p.left_indent != 0.0 || p.right_indent != 0.0) w |= 0x20;
    if (p.tab_hook) w |= 0x40;
    if (p.int1 != 0 || p.int2 != 0) w |= 0x200;
    if (p.line_spacing != 1.0) w |= 0x400;
    if (p.extra_indent != 0.0) w |= 0x800;
    if (header && PUT(s, "\n#SHOWPARA\n")) return -1;
    if (PUT(s, "0x%x\n", w)) return -1;
    if ((w & 0x1) && p.first_hook(s, p.hook_arg) == 0) return -1;
    if ((w & 0x2) && p.second_hook(s, p.hook_arg) == 0) return -1;
    if (PUT(s, "%d\n", p.style)) return -1;
    if ((w & 0x10) && PUT(s, "%d %.6g\n", unit_out(p.unit_space), p.space_before)) return -1;
    if ((w & 0x20) && PUT(s, "%d %.6g %d %.6g\n", unit_out(p.unit_left), p.left_indent, unit_out(p.unit_right),
                          p.right_indent))
        return -1;
    if ((w & 0x40) && p.tab_hook(s, p.hook_arg) == 0) return -1;
    if ((w & 0x400) && PUT(s, "%.6g\n", p.line_spacing)) return -1;
    if ((w & 0x800) && PUT(s, "%d %.6g\n", unit_out(p.unit_extra), p.extra_indent)) return -1;
    if ((w & 0x200) && PUT(s, "%d %d\n", p.int1, p.int2)) return -1;
    return 0;
}

int OList_Begin_Paragraph_Block(FILE *s, const Paragraph_Format_Set *set) { return OList_Write_Attributes(s, set, 1); }

int OList_Write_Break(FILE *s, const Paragraph_Break *brk, int last) {
    Paragraph_Break b = brk ? *brk : Paragraph_Break{0, 0.0, 2};
    if (b.space != 0.0) b.word |= 0x1000;
    else b.word &= ~uint32_t(0x1000);
    if (last) b.word &= ~uint32_t(0x4);
    else b.word |= 0x4;
    if (PUT(s, "0x%x\n", b.word)) return -1;
    if ((b.word & 0x1000) && PUT(s, "%d %.6g\n", unit_out(b.unit), b.space)) return -1;
    if (last && PUT(s, "-1\n")) return -1;
    return 0;
}

int OList_Write_Break_And_Attributes(FILE *s, const Paragraph_Break *brk, const Paragraph_Format_Set *next) {
    if (OList_Write_Break(s, brk, 0) < 0) return -1;
    return OList_Write_Attributes(s, next, 0);
}

int OList_Write_Final_Break(FILE *s, const Paragraph_Break *brk) { return OList_Write_Break(s, brk, 1); }
int OList_Write_Block_End_Mark(FILE *s) { return PUT(s, "-1\n") ? -1 : 0; }
int OList_Write_End_Of_Text(FILE *s) { return PUT(s, "#END_OF_TEXT\n") ? -1 : 0; }

// Returns 1 for success and 0 for failure, as a hook must. A negative count is written as 0, and
// null units fall back to the single unit.
int OList_Write_Tab_List(FILE *s, int unit, const int *units, const double *pos, int count) {
    int n = count > 0 ? count : 0;
    if (PUT(s, "0x%x %d\n", 0, n)) return 0;
    for (int i = 0; i < n; ++i)
        if (PUT(s, "%d %.6g\n", unit_out(units ? units[i] : unit), pos ? pos[i] : 0.0)) return 0;
    return 1;
}

int OList_Write_Single_Tab(FILE *s, int unit, double position) {
    if (PUT(s, "0x%x\n", 2)) return 0;
    if (PUT(s, "%d %.6g\n", unit_out(unit), position)) return 0;
    return 1;
}

int OList_Tab_Hook(FILE *s, void *) {
    // The single tab must be caught first, since the list form would turn -1 into an empty list.
    if (g_tab_count == -1) return OList_Write_Single_Tab(s, g_tab_units[0], g_tab_pos[0]);
    return OList_Write_Tab_List(s, 2, g_tab_units, g_tab_pos, g_tab_count);
}

// Text of more than 999 characters is refused whole with -1, before any state is touched. An empty
// text still opens or changes the block but writes no line.
int OList_Printf(FILE *list, const char *fmt, ...) {
    if (!list || !fmt) return -1;
    char text[1000];
    va_list ap;
    va_start(ap, fmt);
    int n = Io_Finite_Vsnprintf(text, sizeof text, fmt, ap);
    va_end(ap);
    if (n < 0 || n > 999) return -1;
    init_if_needed();
    OList_Failure_Log *const log = OList_Active_Failure_Log(list);
    if (g_state == 1) {
        if (OList_Write_Attributes(list, &g_cur, 1) < 0 || OList_Write_Block_End_Mark(list) < 0) return -1;
        // The record just written already holds the space; left in place, it would be applied
        // again at the next block.
        g_cur.space_before = 0.0;
        g_last = g_cur;
        g_state = 2;
        g_tab_gen = 0;
        g_written_gen = 0;
    } else if (!sets_equal(g_cur, g_last) || g_tab_gen != g_written_gen) {
        if (g_state == 3) {
            if (PUT(list, "\n")) return -1;
            if (log) log->line_end();
            g_state = 2;
        }
        if (log) log->paragraph_end();
        Paragraph_Break b = break_from_state();
        // The trailer has taken the space, so the new attribute record must not carry it a second
        // time.
        g_cur.space_before = 0.0;
        if (OList_Write_End_Of_Text(list) < 0 || OList_Write_Break_And_Attributes(list, &b, &g_cur) < 0 ||
            OList_Write_Block_End_Mark(list) < 0)
            return -1;
        g_last = g_cur;
        g_written_gen = g_tab_gen;
    }
    const char *p = text;
    while (*p) {
        const char *nl = std::strchr(p, '\n');
        size_t len = nl ? static_cast<size_t>(nl - p) : std::strlen(p);
        // A line gets its leading blank only when its first piece arrives. The text a, newline, b
        // ends in state 3, so the next call goes on directly behind b.
        if (g_state != 3) {
            if (log) log->line_start();
            if (PUT(list, " ")) return -1;
            g_state = 3;
        }
        if (len && !put_text(list, p, len)) return -1;
        if (log) log->text(p, len);
        if (!nl) break;
        if (PUT(list, "\n")) return -1;
        if (log) log->line_end();
        g_state = 2;
        p = nl + 1;
    }
    return 0;
}

// Returns 0 only when an open paragraph was closed without a failed write; with none open or a
// null list it returns -1. In each case format, tabs and state are reset, so the next text starts
// a fresh block.
int OList_End_Paragraph(FILE *list) {
    int result = -1;
    if (g_state == 0) {
        init_if_needed();
    } else if (g_state == 1) {
        result = -1;
    } else if (list) {
        bool ok = true;
        OList_Failure_Log *const log = OList_Active_Failure_Log(list);
        if (g_state == 3) {
            ok = !PUT(list, "\n");
            if (log) log->line_end();
        }
        if (log) log->paragraph_end();
        if (ok) {
            Paragraph_Break b = break_from_state();
            ok = OList_Write_End_Of_Text(list) == 0 && OList_Write_Final_Break(list, &b) == 0;
        }
        result = ok ? 0 : -1;
    }
    g_cur = kDefaults;
    g_tab_count = 0;
    g_state = 1;
    ++g_tab_gen;
    return result;
}

// Leaves an open paragraph open, but the raised counter makes the next text start a new block even
// when the format was the default already. The result points to the shared constant defaults.
const Paragraph_Format_Set *OList_Reset_Paragraph_Format(void) {
    init_if_needed();
    g_cur = kDefaults;
    g_tab_count = 0;
    ++g_tab_gen;
    return &kDefaults;
}

int OList_Set_Paragraph_Style(int style) {
    init_if_needed();
    g_cur.style = style;
    return style;
}
int OList_Get_Paragraph_Style(void) {
    init_if_needed();
    return g_cur.style;
}
void OList_Add_Space_Before(double space) {
    init_if_needed();
    g_cur.space_before += space;
}
// Marks the format already written, since the bit belongs to the trailer behind that paragraph.
// g_cur does not get it, so the formats differ and the next text starts a new block.
void OList_Keep_Together(void) {
    init_if_needed();
    g_last.flags |= 0x2000;
}
void OList_Set_Left_Indent(double v) { init_if_needed(); g_cur.left_indent = v; }
double OList_Get_Left_Indent(void) { init_if_needed(); return g_cur.left_indent; }
void OList_Set_Right_Indent(double v) { init_if_needed(); g_cur.right_indent = v; }
double OList_Get_Right_Indent(void) { init_if_needed(); return g_cur.right_indent; }
void OList_Set_Extra_Indent(double v) { init_if_needed(); g_cur.extra_indent = v; }
double OList_Get_Extra_Indent(void) { init_if_needed(); return g_cur.extra_indent; }
void OList_Set_Line_Spacing(double v) { init_if_needed(); g_cur.line_spacing = v; }
double OList_Get_Line_Spacing(void) { init_if_needed(); return g_cur.line_spacing; }

// Replaces bits 0x8, 0x80 and 0x100 together and ignores the rest of the mask: 0x81 sets 0x80 and
// clears the other two.
uint32_t OList_Set_Paragraph_Flags(uint32_t mask) {
    init_if_needed();
    g_cur.flags = (g_cur.flags & ~uint32_t(0x188)) | (mask & 0x188);
    return g_cur.flags;
}

int OList_Clear_Tabs(void) {
    int old = g_tab_count;
    if (g_tab_count != 0) clear_tabs_changed();
    return old;
}

// Tabs beyond the 100th are dropped. A call that stores tabs raises the counter, so even the same
// tabs again start a new block.
void OList_Set_Tabs(int unit, const int *units, const double *positions, int count) {
    if (count <= 0 || !positions) {
        OList_Clear_Tabs();
        return;
    }
    int n = count < 100 ? count : 100;
    for (int i = 0; i < n; ++i) {
        g_tab_units[i] = units ? units[i] : unit;
        g_tab_pos[i] = positions[i];
    }
    g_tab_count = n;
    ++g_tab_gen;
    g_cur.tab_hook = OList_Tab_Hook;
}

void OList_Set_Single_Tab(int unit, double position) {
    if (position <= 0.0) {
        OList_Clear_Tabs();
        return;
    }
    g_tab_units[0] = unit;
    g_tab_pos[0] = position;
    g_tab_count = -1;
    ++g_tab_gen;
    g_cur.tab_hook = OList_Tab_Hook;
}

const char *OList_Compare_Sign(float a, float b) {
    if (a < b) return "<";
    if (a > b) return ">";
    return "\xF3";
}

const char *OList_Compare_Sign_Ge(float a, float b) {
    if (a > b) return ">";
    if (a < b) return "<";
    return "\xF2";
}

// The result lives in one static buffer that the next call overwrites, so two results cannot be
// used together. More than 99 characters give an empty text, not a cut one.
const char *OList_Format_Static(const char *fmt, ...) {
    static char buf[100];
    if (!fmt) {
        buf[0] = '\0';
        return buf;
    }
    va_list ap;
    va_start(ap, fmt);
    int n = std::vsnprintf(buf, sizeof buf, fmt, ap);
    va_end(ap);
    if (n < 0 || n > 99) buf[0] = '\0';
    return buf;
}

// Works in place, since neither step lengthens the text. Stripping must come first: it looks for
// the byte 0xCE, and the mapping replaces bytes from 0x80 up.
void OList_Strip_Markup(char *text, int strip, int map) {
    static const unsigned char kHigh[128] = {
        0xC7, 0xFC, 0xE9, 0xE2, 0xE4, 0xE0, 0xE5, 0xE7, 0xEA, 0xEB, 0xE8, 0xEF, 0xEE, 0xEC, 0xC4, 0xC5,
        0xC9, 0xE6, 0xC6, 0xF4, 0xF6, 0xF2, 0xFB, 0xF9, 0xFF, 0xD6, 0xDC, 0xF8, 0xA3, 0xD8, 0xD7, 0x83,
        0xE1, 0xED, 0xF3, 0xFA, 0xF1, 0xD1, 0xAA, 0xBA, 0xBF, 0xAE, 0xAC, 0xBD, 0xBC, 0xA1, 0xAB, 0xBB,
        0x5F, 0x5F, 0x5F, 0xA6, 0xA6, 0xC1, 0xC2, 0xC0, 0xA9, 0xA6, 0xA6, 0x2B, 0x2B, 0xA2, 0xA5, 0x2B,
        0x2B, 0x2D, 0x2D, 0x2B, 0x2D, 0x2B, 0xE3, 0xC3, 0x2B, 0x2B, 0x2D, 0x2D, 0xA6, 0x2D, 0x2B, 0xA4,
        0xF0, 0xD0, 0xCA, 0xCB, 0xC8, 0x69, 0xCD, 0xCE, 0xCF, 0x2B, 0x2B, 0x5F, 0x5F, 0xA6, 0xCC, 0xB7,
        0xD3, 0xDF, 0xD4, 0xD2, 0xF5, 0xD5, 0xB5, 0xFE, 0xDE, 0xDA, 0xDB, 0xD9, 0xFD, 0xDD, 0xAF, 0xB4,
        0xAD, 0xB1, 0x5F, 0xBE, 0xB6, 0xA7, 0xF7, 0xB8, 0xB0, 0xA8, 0xB7, 0xB9, 0xB3, 0xB2, 0x5F, 0x20,
    };
    if (!text) return;
    if (strip) {
        char *out = text;
        const char *p = text;
        while (*p) {
            if (static_cast<unsigned char>(*p) != 0xCE) {
                *out++ = *p++;
                continue;
            }
            if (p[1] == '{') {
                // A braced mark runs to the first closing brace. It also stops at a newline, which
                // is kept, so an unclosed brace cannot swallow the lines after it.
                p += 2;
                while (*p && *p != '}' && *p != '\n') ++p;
                if (*p == '}') ++p;
            } else if (p[1] == '\0') {
                // Steps over a lone mark at the end by one byte; a step of two would pass the
                // terminator.
                ++p;
            } else {
                p += 2;
            }
        }
        *out = '\0';
    }
    if (map) {
        for (unsigned char *p = reinterpret_cast<unsigned char *>(text); *p; ++p) {
            if (*p >= 0x80) *p = kHigh[*p - 0x80];
            else if (*p == 0x0F) *p = 0xA4;
            else if (*p == 0x14) *p = 0xB6;
            else if (*p == 0x15) *p = 0xA7;
        }
    }
}
