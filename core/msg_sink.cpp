// The message sink with its one global mode, and the ten message lists that collect texts
// without repeats. Window text (mode 4) is drawn through hooks of the page-element layer.
#include "msg_sink.h"

#include "mem_track.h"
#include "plat_os.h"
#include "vexowin_msg.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

// Formats user messages to at most 500 characters and sends each where the one global mode says:
// message box, standard output, current list, nowhere or window. The print functions pass through
// vprint and sink, and sink applies the console override. A list is opened, filled by messages in
// mode 2, read line by line or shown as a yes/no question, and closed to give back its memory.
// Mode, current list and window position are shared by all callers and changed without locking.
Msg_Window_Hooks Msg_Window = {nullptr, nullptr, nullptr, nullptr};

namespace {
// The lines lie in one block of 500-byte slots, line i at lines + 500 * i; capacity counts slots,
// not bytes. Each list starts out free, so texts collected before the first Msg_List_Open are
// dropped.
struct Msg_List {
    int free = 1;
    char title[200] = {};
    int count = 0;
    int capacity = 0;
    char *lines = nullptr;
    int symbol = -1;
};

int g_enabled = 1;
int g_mode = 0;
const void *g_console = nullptr;
int g_win_x = 0, g_win_y = 0;
int g_current = 0;
Msg_List g_lists[10];

// Drops the leading pairs of '^' and a format letter, so "^bFEHLER: x!" becomes "FEHLER: x!". A
// lone '^' at the end stays, since stepping over two characters there would pass the terminator.
const char *skip_prefixes(const char *t) {
    while (t[0] == '^' && t[1] != '\0') t += 2;
    return t;
}

void set_mode(int mode) {
    g_mode = mode;
    if (mode == 4) {
        g_win_x = 15;
        g_win_y = 20;
    }
}

void to_console(const char *text) {
    Plat_Console_Write(stdout, skip_prefixes(text));
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void collect(const char *text) {
    if (g_current < 0 || g_current > 9) return;
    Msg_List &l = g_lists[g_current];
    if (l.free) return;
    size_t len = std::strlen(text);
    // The comparison covers only the length of the new text, so a text that begins a stored line
    // counts as a repeat: "Beam" is dropped after "Beam 3", but not the other way round. Texts of
    // one or two characters are stored each time.
    if (len > 2)
        for (int i = 0; i < l.count; ++i)
            if (std::strncmp(l.lines + 500 * i, text, len) == 0) return;
    if (l.count >= l.capacity) {
        // The last argument must stay 0: a nonzero value would clear the whole block, including
        // the lines already collected. Growing may move the block, so pointers from Msg_List_Line
        // do not outlast the next collected text.
        l.lines = static_cast<char *>(Mem_Realloc_Counted(l.lines, 500 * (l.capacity + 10), 0));
        l.capacity += 10;
    }
    char *line = l.lines + 500 * l.count;
    // 498 characters, the newline and the terminator fill a slot of 500 exactly.
    size_t n = len > 498 ? 498 : len;
    std::memcpy(line, text, n);
    line[n] = '\n';
    line[n + 1] = '\0';
    ++l.count;
}

// Draws one line of window text from x: plain parts as labels, 0xCE C/c colour sections and
// 0xCE B/b bold sections; other sections are not shown.
void draw_window_line(const char *t, int x, int y) {
    while (*t) {
        const char *mk = std::strchr(t, '\xCE');
        size_t plain = mk ? static_cast<size_t>(mk - t) : std::strlen(t);
        if (plain) {
            std::string part(t, plain);
            x += Msg_Window.label ? Msg_Window.label(x, y, part.c_str()) : 0;
        }
        if (!mk) break;
        char kind = mk[1];
        if (!kind) break;
        const char *body = mk + 2;
        const char *end = std::strchr(body, '\xCE');
        std::string sec(body, end ? static_cast<size_t>(end - body) : std::strlen(body));
        if (kind == 'B' || kind == 'b') {
            x += Msg_Window.heading ? Msg_Window.heading(x, y, sec.c_str()) : 0;
        } else if (kind == 'C' || kind == 'c') {
            // The section begins with the colour number, and the text behind its first blank is
            // shown if it has at least two characters: "3 red" draws "red" in colour 3. The
            // previous colour is put back afterwards.
            int colour = 0;
            bool have = std::sscanf(sec.c_str(), "%d", &colour) == 1;
            int prev = have && Msg_Window.set_colour ? Msg_Window.set_colour(colour) : 0;
            size_t blank = sec.find(' ');
            if (blank != std::string::npos && sec.size() - blank - 1 > 1) {
                std::string shown = sec.substr(blank + 1);
                x += Msg_Window.label ? Msg_Window.label(x, y, shown.c_str()) : 0;
            }
            if (have && Msg_Window.set_colour) Msg_Window.set_colour(prev);
        }
        if (!end) break;
        t = end + 1;
        if (*t) ++t;   // the character after the closing byte is skipped
    }
}

void window_text(const char *text) {
    std::string t = text;
    if (!t.empty() && t.back() == '\n') t.pop_back();
    // "^b" sets a bit, so repeating it changes nothing, while "^p" toggles the bit that 4096 has
    // already set, so a second one restores it. "^b^2" gives font 0x11000 and moves the next line
    // down by 8 instead of 16.
    int font = 4096, step = 16;
    const char *p = t.c_str();
    while (p[0] == '^' && p[1] != '\0') {
        if (p[1] == 'b') font |= 0x10000;
        else if (p[1] == 'p') font ^= 0x1000;
        else if (p[1] == '2') step = 8;
        p += 2;
    }
    Msg_Window.set_font(font);
    draw_window_line(p, g_win_x, g_win_y);
    g_win_y += step;
}

// Hands a finished text to the current mode.
void sink(const char *text) {
    // The switch to mode 1 is written to the global mode and so outlasts this message, unless
    // print_in_mode restores the saved one. Modes 2 and 3 are left alone, so collecting still
    // works with console output set.
    if (g_console && (g_mode == 0 || g_mode == 4)) g_mode = 1;
    switch (g_mode) {
    case 1: to_console(text); break;
    case 2: collect(text); break;
    case 3: break;
    case 4:
        if (Msg_Window.set_font) window_text(text);
        else to_console(text);
        break;
    // Any mode outside 1 to 4 ends here, not just 0. Passing the text through "%s" keeps its
    // percent signs from being read as format.
    default: PrintMessage("%s", skip_prefixes(text)); break;
    }
}

void vprint(const char *fmt, va_list ap) {
    if (!g_enabled || !fmt || !*fmt) return;
    char *buf = static_cast<char *>(Mem_Realloc_Counted(nullptr, 501, 0));
    std::vsnprintf(buf, 501, fmt, ap);
    sink(buf);
    Mem_Free_Counted(&buf);
}

void print_in_mode(int mode, const char *fmt, va_list ap) {
    int saved = g_mode;
    set_mode(mode);
    vprint(fmt, ap);
    set_mode(saved);
}

// Formats the caller's message and wraps it into the frame of an error, warning or hint.
void framed(int mode, const char *frame, const char *fmt, va_list ap) {
    // The message is formatted first and then put into the frame as an argument, so percent signs
    // in it are not interpreted again. A negative mode means the current one.
    if (!g_enabled || !fmt) return;
    char msg[501];
    std::vsnprintf(msg, sizeof msg, fmt, ap);
    char out[501];
    std::snprintf(out, sizeof out, frame, msg);
    if (mode >= 0) Msg_Print_In_Mode(mode, "%s", out);
    else Msg_Print("%s", out);
}
} // namespace

void Msg_Enable(void) { g_enabled = 1; }
void Msg_Disable(void) { g_enabled = 0; }
int Msg_Is_Enabled(void) { return g_enabled ? 1 : 0; }
void Msg_Set_Sink_Mode(int mode) { set_mode(mode); }
int Msg_Get_Sink_Mode(void) { return g_mode; }
// Only whether p is null matters here; the console text itself goes to stdout.
void Msg_Set_Console_Output(const void *p) { g_console = p; }

void Msg_Print(const char *fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    vprint(fmt, ap);
    va_end(ap);
}

void Msg_Print_In_Mode(int mode, const char *fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    print_in_mode(mode, fmt, ap);
    va_end(ap);
}

void Msg_Collect(const char *fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    print_in_mode(2, fmt, ap);
    va_end(ap);
}

// A macro because va_start must run in the variadic function itself; the last named parameter
// there has to be called fmt.
#define FRAMED(name, mode, frame)                                                                                      \
    va_list ap;                                                                                                        \
    va_start(ap, fmt);                                                                                                 \
    framed(mode, frame, fmt, ap);                                                                                      \
    va_end(ap)

void Msg_Error(const char *fmt, ...) { FRAMED(Msg_Error, -1, "^bFEHLER: %s!"); }
void Msg_Warning(const char *fmt, ...) { FRAMED(Msg_Warning, -1, "^bWARNUNG: %s!"); }
void Msg_Hint(const char *fmt, ...) { FRAMED(Msg_Hint, -1, "^bHINWEIS: %s."); }
void Msg_Error_In_Mode(int mode, const char *fmt, ...) { FRAMED(Msg_Error, mode, "^bFEHLER: %s!"); }
void Msg_Warning_In_Mode(int mode, const char *fmt, ...) { FRAMED(Msg_Warning, mode, "^bWARNUNG: %s!"); }
void Msg_Hint_In_Mode(int mode, const char *fmt, ...) { FRAMED(Msg_Hint, mode, "^bHINWEIS: %s."); }

// Takes the first free slot and makes it current, or gives -1 when all ten are open. A disabled
// sink gives 0, which is also a valid index.
int Msg_List_Open(void) {
    if (!g_enabled) return 0;
    for (int i = 0; i < 10; ++i)
        if (g_lists[i].free) {
            Msg_List &l = g_lists[i];
            l.free = 0;
            l.count = 0;
            l.capacity = 0;
            l.symbol = -1;
            g_current = i;
            return i;
        }
    return -1;
}

int Msg_List_Select(int index) {
    if (!g_enabled) return 0;
    if (index < 0 || index > 9) return 2;
    if (g_lists[index].free) return 1;
    g_current = index;
    return 0;
}

int Msg_List_Set_Title(int index, const char *text) {
    if (!g_enabled) return 0;
    if (index < 0 || index > 9) return 2;
    // A title can be set only while the slot is free, thus before Msg_List_Open, which leaves it
    // in place; Msg_List_Close clears it.
    if (!g_lists[index].free) return 1;
    std::snprintf(g_lists[index].title, sizeof g_lists[index].title, "%s", text ? text : "");
    return 0;
}

void Msg_List_Set_Symbol(int index, int symbol) {
    if (g_enabled && index >= 0 && index <= 9) g_lists[index].symbol = symbol;
}

int Msg_List_Count(int index) {
    if (!g_enabled || index < 0 || index > 9 || g_lists[index].free) return 0;
    return g_lists[index].count;
}

int Msg_List_Current_Count(void) { return Msg_List_Count(g_current); }
int Msg_List_Current(void) { return g_current; }
int Msg_List_Is_Open(int index) { return index >= 0 && index <= 9 && !g_lists[index].free ? 1 : 0; }

// The current index is not moved, so after closing the current list, collected texts are dropped
// and questions give 0 until another is opened or selected.
void Msg_List_Close(int index) {
    if (!g_enabled || index < 0 || index > 9 || g_lists[index].free) return;
    Msg_List &l = g_lists[index];
    l.title[0] = '\0';
    if (l.lines) Mem_Free_Counted(&l.lines);
    l.count = l.capacity = 0;
    l.free = 1;
}

const char *Msg_List_Line(int index, int i) {
    if (index < 0 || index > 9 || g_lists[index].free || i < 0 || i >= g_lists[index].count) return nullptr;
    return g_lists[index].lines + 500 * i;
}
const char *Msg_List_Title(int index) { return index >= 0 && index <= 9 ? g_lists[index].title : nullptr; }
int Msg_List_Symbol(int index) { return index >= 0 && index <= 9 ? g_lists[index].symbol : -1; }

// In mode 1 no box is shown and the answer is 0, even for Msg_Ask_Yes; dflt counts only when the
// question is really asked.
static int ask(int dflt) {
    if (!g_enabled || g_current < 0 || g_current > 9 || g_lists[g_current].free || g_mode == 1) return 0;
    const Msg_List &l = g_lists[g_current];
    Init_Message();
    for (int i = 0; i < l.count; ++i) {
        std::string line = skip_prefixes(l.lines + 500 * i);
        if (!line.empty() && line.back() == '\n') line.pop_back();
        Fill_Message(line.c_str());
    }
    Set_Message_Symbol(0, 1, 0, 0);
    return Answer_is_Yes(dflt);
}

int Msg_Ask_Yes(void) { return ask(1); }
int Msg_Ask_No(void) { return ask(0); }
