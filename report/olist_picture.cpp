// Picture blocks and records, the picture-information record, the symbol, literature and note
// lists, inline objects and the load-combination table of the output list. The lists are
// program-wide: the reports clear them at a chapter's start and print them at its end.
#include "olist_picture.h"

#include "io_text.h"
#include "msg_sink.h"
#include "num_round.h"
#include "olist_heading.h"
#include "olist_para.h"
#include "olist_table.h"
#include "olist_text.h"
#include "path_files.h"
#include "plat_os.h"
#include "plot_lines.h"
#include "plot_stream.h"
#include "rec_version.h"
#include "vexogrft_number.h"
#include "vexogrft_oli.h"
#include "vexowin_env.h"
#include "vexowin_process.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {
// Builds the parts of an output list that go with its text: picture records, symbol and literature
// lists, note lists, inline drawing marks and the table of load combinations. Symbols, references
// and notes are collected in program-wide tables and written or read out later by separate calls,
// so they carry over until they are cleared or reset. Picture functions write straight to the
// stream, while the inline marks go through OList_Printf and so belong to the open paragraph. A
// note list goes from a reset through adding to a flush, which closes it.
const int kSymbolCapacity = 75;
const int kReferenceCapacity = 20;

struct Symbol_Entry {
    std::string symbol, explanation, line;
};
std::vector<Symbol_Entry> g_symbols;
int g_symbol_mark = 0;
std::vector<std::string> g_references;
char g_picture_folder[100] = "";

// One list of notes. text_lines plus empty_lines equals the size of lines, and adding and dropping
// must keep it so, since the box height is worked out from the counters. The lines stay stored
// after a flush until the next reset; open decides whether more are taken.
struct Note_List {
    int open = 0;
    int mode = 1;
    int text_lines = 0;
    int empty_lines = 0;
    double widest = 0.0;
    std::vector<std::string> lines;
};
Note_List g_notes[11];
bool g_notes_created = false;
// Column positions shared by all the lists: resetting another list in mode 2 or 3 replaces them,
// so a list with columns has to be flushed before that.
double g_note_pos[3] = {0, 0, 0};

std::vector<std::string> g_combination_texts;

std::string cut(const std::string &s, size_t n) { return s.size() > n ? s.substr(0, n) : s; }

// An empty text counts as blank too, so a text that is not blank has a first character to test.
bool blank_only(const std::string &s) { return s.find_first_not_of(' ') == std::string::npos; }

void create_notes(void) {
    if (g_notes_created) return;
    for (Note_List &l : g_notes) l = Note_List();
    g_notes_created = true;
}

Note_List *note_list(int n) {
    if (n < 0 || n > 10) return nullptr;
    create_notes();
    return &g_notes[n];
}

double clamp01(double v) { return v < 0.0 ? 0.0 : v > 1.0 ? 1.0 : v; }

// Returns 1 when the symbol was taken. A symbol already listed keeps its first explanation and
// gives 0; a full list gives a message and 0.
int add_symbol(const std::string &symbol, const std::string &explanation) {
    for (const Symbol_Entry &e : g_symbols)
        if (e.symbol == symbol) return 0;
    if (static_cast<int>(g_symbols.size()) >= kSymbolCapacity) {
        Msg_Print_In_Mode(1, "Symbolliste voll: %s wird nicht aufgenommen", symbol.c_str());
        return 0;
    }
    Symbol_Entry e;
    e.symbol = cut(symbol, 25);
    e.explanation = cut(explanation, 200);
    // The parts come to at most 25 + 5 + 200 + 2 = 232 bytes with their marks, so the limit of 235
    // does not cut the closing mark off.
    e.line = cut(e.symbol + "\xCEr - " + e.explanation + "\xCEr", 235);
    g_symbols.push_back(e);
    return 1;
}

std::string format_int(const char *fmt, int v) {
    char buf[256];
    if (!fmt) return std::string();
    std::snprintf(buf, sizeof buf, fmt, v);
    return buf;
}
} // namespace

int OList_Write_Graphic_Head(FILE *s, const Graphic_Head *head) {
    if (!s) return -1;
    Graphic_Head def;
    const Graphic_Head &h = head ? *head : def;
    if (std::fprintf(s, "\n\n#SHOWGRAFIC\n") < 0) return -1;
    if (h.top_hook) {
        if (!h.top_hook(s, h.hook_arg)) return -1;
    } else if (std::fprintf(s, "0 0 0\n") < 0) {
        return -1;
    }
    if (h.bottom_hook) {
        if (!h.bottom_hook(s, h.hook_arg)) return -1;
    } else if (std::fprintf(s, "0 0 0\n") < 0) {
        return -1;
    }
    // Flags share a line with the type: flags 2 and type 3 give -999 2 3, while flags 0 leave the
    // type alone on the line.
    if (h.flags != 0 && std::fprintf(s, "-999 %d ", h.flags) < 0) return -1;
    if (std::fprintf(s, "%d\n", h.type) < 0) return -1;
    if ((h.flags & GRAPHIC_SECOND_EXTENT) && std::fprintf(s, "%.6g %.6g %.6g %.6g\n", h.second_extent[0],
                                                          h.second_extent[1], h.second_extent[2], h.second_extent[3]) < 0)
        return -1;
    if (std::fprintf(s, "%.6g %.6g %.6g %.6g\n", h.extent[0], h.extent[1], h.extent[2], h.extent[3]) < 0) return -1;
    if (h.type == 3 && std::fprintf(s, "%.6g\n", h.value) < 0) return -1;
    return 0;
}

int OList_Write_Zero_Line(FILE *s) {
    if (!s) return -1;
    return std::fprintf(s, "0\n\n") < 0 ? -1 : 0;
}

// The optional fields appear only with their flag bits and in this order; the flags are written
// ahead of them to tell which ones follow. After a failed write the result is -1, and part of the
// record may already be in the stream.
int OList_Write_Picture_Record(FILE *s, double a, double b, const char *path, const Picture_Options *options) {
    if (!s || !path) return -1;
    Picture_Options def;
    const Picture_Options &o = options ? *options : def;
    bool embed = (o.flags & PICTURE_EMBEDDED) != 0;
    std::string name = path;
    FILE *pic = nullptr;
    if (embed) {
        const char *dot = std::strrchr(path, '.');
        // An embedded picture brings its own bytes, so the name shrinks to the extension with its
        // dot: plan.bmp is written as .bmp.
        name = dot ? dot : "";
        pic = std::fopen(path, "rb");
        if (!pic) return -1;  // no record that promises data it cannot carry
    }
    bool ok = std::fprintf(s, "75 %d %.6g %.6g", o.flags, a, b) >= 0;
    if (ok && (o.flags & PICTURE_RESOLUTION)) ok = std::fprintf(s, " %d", o.number) >= 0;
    if (ok && (o.flags & PICTURE_SCALED)) ok = std::fprintf(s, " %.6g %.6g", o.first[0], o.first[1]) >= 0;
    if (ok && (o.flags & PICTURE_SIZE_CM)) ok = std::fprintf(s, " %.6g %.6g", o.second[0], o.second[1]) >= 0;
    ok = ok && std::fputc(' ', s) != EOF && Str_Write_Guillemet(s, name.c_str()) == 0 && std::fputc('\n', s) != EOF;
    if (pic) {
        ok = ok && std::fputc('{', s) != EOF;
        int c, n = 0;
        while (ok && (c = std::fgetc(pic)) != EOF) {
            ok = std::fprintf(s, "%.2x", static_cast<unsigned>(c)) >= 0;
            // A line holds 64 bytes as 128 hex digits. A file of 130 bytes gives two full lines
            // and one of 2 bytes, whose line break is added after the loop; 128 bytes need no
            // extra one.
            if (++n % 64 == 0) ok = ok && std::fputc('\n', s) != EOF;
        }
        // fgetc returns EOF for an error as well as for the end, so ferror is needed to tell a
        // picture cut short.
        if (std::ferror(pic)) ok = false;
        std::fclose(pic);
        if (ok && n % 64 != 0) ok = std::fputc('\n', s) != EOF;
        ok = ok && std::fprintf(s, "}\n") >= 0;
    }
    return ok ? 0 : -1;
}

// Returns 1 for success and 0 for failure, unlike the picture writers above. The order of the
// fields has to match OList_Read_Picture_Info.
int OList_Write_Picture_Info(FILE *f, const Picture_Info *info) {
    if (!f) return 0;
    Picture_Info def;
    const Picture_Info &p = info ? *info : def;
    bool ok = std::fprintf(f, "OLI_GRAPHIC_Picture_Info\n") >= 0 && Str_Write_Guillemet(f, p.name) == 0 &&
              std::fprintf(f, "\n%d %d\n%d\n%.4f %.4f\n", p.width, p.height, p.resolution, p.values[0],
                           p.values[1]) >= 0;
    return ok ? 1 : 0;
}

// Sets info to the defaults first and fills a local record, which is copied over only when all
// fields were read. A failure therefore leaves defaults and not a half-read record.
int OList_Read_Picture_Info(FILE *f, Picture_Info *info) {
    if (!info) return 0;
    *info = Picture_Info();
    if (!f) return 0;
    char word[64];
    if (std::fscanf(f, "%63s", word) != 1 || std::strcmp(word, "OLI_GRAPHIC_Picture_Info") != 0) return 0;
    char name[256];
    if (Str_Read_Delimited(f, name, sizeof name, 0xAE, 0xAF) < 0) return 0;
    Picture_Info p;
    size_t len = strnlen(name, sizeof p.name - 1);
    std::memcpy(p.name, name, len);
    p.name[len] = '\0';
    if (std::fscanf(f, "%d %d %d %lf %lf", &p.width, &p.height, &p.resolution, &p.values[0], &p.values[1]) != 5)
        return 0;
    *info = p;
    return 1;
}

// Lets an external tool measure the picture and reads the record it puts into a temporary file.
// Returns 0 with info at its defaults when the file, the EXEC folder, the tool or a readable
// answer is missing. Once created, the temporary file is removed on every path.
int OList_Query_Picture_Info(const char *path, Picture_Info *info) {
    if (info) *info = Picture_Info();
    if (!path || !info) return 0;
    char answer[300];
    FILE *tmp = Plat_Temp_File_Create(NXEGetEnv("TEMP"), "pic", "w", answer, sizeof answer);
    if (!tmp) return 0;
    // Creating the file reserves its name; the handle is closed before the tool is started with
    // that name.
    std::fclose(tmp);
    int read = 0;
    const char *exec = NXEGetEnv("EXEC");
    if (exec && *exec) {
        // the tool gets the picture and the answer file as arguments of their own (no shell)
        std::string tool = exec;
        for (char &c : tool)
            if (c == '\\') c = '/';
        if (tool.back() != '/') tool += '/';
        tool += "picmeter.exe";
        const char *argv[] = {tool.c_str(), path, answer, nullptr};
        if (NXESpawnv(0, tool.c_str(), argv) != -1) {
            if (FILE *f = std::fopen(answer, "r")) {
                read = OList_Read_Picture_Info(f, info);
                std::fclose(f);
            }
        }
    }
    NXERemoveFile(answer);
    Plat_Temp_File_Forget(answer);
    return read;
}

// Keeps at most 99 characters. OList_Write_Folder_Picture puts the name directly behind the
// folder, so the folder has to end with its own separator.
void OList_Set_Picture_Folder(const char *folder) {
    std::snprintf(g_picture_folder, sizeof g_picture_folder, "%s", folder ? folder : "");
}

void OList_Write_Folder_Picture(FILE *list, double width, double height, const char *name) {
    if (!list) return;
    std::fprintf(list, "\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 %.1lf 0 %.1lf\n", width, height);
    std::fprintf(list, " 27 0 %.1lf %%FONT%%\\%s%s\n-1\n", height, g_picture_folder, name ? name : "");
    OLI_setYPositionCM(list, 1, -0.3f);
}

// Does not use the folder from OList_Set_Picture_Folder. The four line records run round the
// picture and end where they began, at 0, 0.
void OList_Write_Framed_Picture(FILE *list, double width, double height, const char *name) {
    if (!list) return;
    std::fprintf(list, "\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 %.1lf 0 %.1lf\n", width, height);
    std::fprintf(list, " 27 0 %.1lf %%FONT%%\\%s\n", height, name ? name : "");
    std::fprintf(list, " 1  %lf %lf %lf %lf\n", 0.0, 0.0, 0.0, height);
    std::fprintf(list, " 1  %lf %lf %lf %lf\n", 0.0, height, width, height);
    std::fprintf(list, " 1  %lf %lf %lf %lf\n", width, height, width, 0.0);
    std::fprintf(list, " 1  %lf %lf %lf %lf\n", width, 0.0, 0.0, 0.0);
    std::fprintf(list, "-1\n");
    OLI_setYPositionCM(list, 1, -0.3f);
}

void OList_Symbols_Clear(void) {
    g_symbols.clear();
    g_symbol_mark = 0;
}
int OList_Symbol_Count(void) { return static_cast<int>(g_symbols.size()); }
void OList_Symbols_Mark(void) { g_symbol_mark = OList_Symbol_Count(); }
// Cuts the list to the length it had at OList_Symbols_Mark. A list already shorter is left as it
// is, and the mark stays, so one mark serves several returns.
void OList_Symbols_Back_To_Mark(void) {
    if (g_symbol_mark < OList_Symbol_Count()) g_symbols.resize(static_cast<size_t>(g_symbol_mark));
}
// Removes the last n symbols; a negative n removes none, and one larger than the list empties it.
void OList_Symbols_Drop(int n) {
    int keep = std::max(0, OList_Symbol_Count() - std::max(0, n));
    g_symbols.resize(static_cast<size_t>(keep));
}

int OList_Symbol_Add(const char *symbol, const char *fmt, ...) {
    if (!symbol) return 0;
    char buf[512] = "";
    if (fmt) {
        va_list ap;
        va_start(ap, fmt);
        std::vsnprintf(buf, sizeof buf, fmt, ap);
        va_end(ap);
    }
    return add_symbol(symbol, buf);
}

// Only the symbol is a format; the explanation is taken as it is, percent signs included.
int OList_Symbol_Add_Number(const char *symbol_fmt, const char *explanation, int number) {
    return add_symbol(format_int(symbol_fmt, number), explanation ? explanation : "");
}

// The literature is numbered before the symbol is tried, so it enters the reference list even when
// the symbol is then refused. symbol_fmt is used as plain text here, without a number.
int OList_Symbol_Add_Reference(const char *symbol_fmt, const char *reference_fmt, const char *literature) {
    int k = OList_Reference_Number(literature);
    return add_symbol(symbol_fmt ? symbol_fmt : "", format_int(reference_fmt, k));
}

int OList_Symbol_Add_Number_Reference(const char *symbol_fmt, const char *reference_fmt, int number,
                                      const char *literature) {
    int k = OList_Reference_Number(literature);
    return add_symbol(format_int(symbol_fmt, number), format_int(reference_fmt, k));
}

// The pointer belongs to the list and holds only until the list changes. An index out of range
// gives an empty text.
const char *OList_Symbol_Name(int i) {
    return i >= 0 && i < OList_Symbol_Count() ? g_symbols[static_cast<size_t>(i)].symbol.c_str() : "";
}
const char *OList_Symbol_Explanation(int i) {
    return i >= 0 && i < OList_Symbol_Count() ? g_symbols[static_cast<size_t>(i)].explanation.c_str() : "";
}
const char *OList_Symbol_Line(int i) {
    return i >= 0 && i < OList_Symbol_Count() ? g_symbols[static_cast<size_t>(i)].line.c_str() : "";
}
void OList_Write_Symbols_Flowing(FILE *list) { OList_Write_Symbol_List(list, 0); }
void OList_Write_Symbols_Listed(FILE *list) { OList_Write_Symbol_List(list, 1); }

void OList_References_Clear(void) { g_references.clear(); }
int OList_Reference_Count(void) { return static_cast<int>(g_references.size()); }

// Looks the text up and adds it when new; numbers start at 1. Texts are cut to 200 characters
// before they are compared, so two that differ only after that share one number. A full list gives
// a message and 0.
int OList_Reference_Number(const char *text) {
    std::string t = cut(text ? text : "", 200);
    for (size_t i = 0; i < g_references.size(); ++i)
        if (g_references[i] == t) return static_cast<int>(i) + 1;
    if (static_cast<int>(g_references.size()) >= kReferenceCapacity) {
        Msg_Print_In_Mode(1, "Literaturliste voll: %s wird nicht aufgenommen", t.c_str());
        return 0;
    }
    g_references.push_back(t);
    return static_cast<int>(g_references.size());
}

// An empty list writes nothing, so no lone title appears. Title and entries are two tables, and
// the space asked for covers three rows more than the entries: 5 entries give 8 * 0.286 = 2.288.
void OList_Write_References(FILE *list) {
    int n = OList_Reference_Count();
    if (!list || n == 0) return;
    OLI_reserveSpaceCM(list, static_cast<float>((n + 3) * 0.286));
    std::fprintf(list, "#SHOWTABLE\n 0 1 0\n Literatur und Normen:\n0 0 -1 -1\n#END_OF_TEXT\n");
    OLI_setYPositionCM(list, 1, -0.8f);
    OLI_setConvertionFlags(list, 1);
    std::fprintf(list, "#SHOWTABLE\n 0 0 %d\n", n);
    for (int i = 0; i < n; ++i) std::fprintf(list, "  [%d] %s\n", i + 1, g_references[static_cast<size_t>(i)].c_str());
    std::fprintf(list, "0 0 -1 -1\n#END_OF_TEXT\n");
    OLI_setConvertionFlags(list, 0);
}

// Has to come before the first note, since OList_Add_Note ignores a closed list.
void OList_Reset_Note_List(int n) {
    Note_List *l = note_list(n);
    if (!l) return;
    *l = Note_List();
    l->open = 1;
}

void OList_Reset_Note_List_2(int n, double p1, double p2) {
    Note_List *l = note_list(n);
    if (!l) return;
    OList_Reset_Note_List(n);
    // Set after the reset, which puts the mode back to 1.
    l->mode = 2;
    g_note_pos[0] = p1;
    g_note_pos[1] = p2;
}

void OList_Reset_Note_List_3(int n, double p1, double p2, double p3) {
    Note_List *l = note_list(n);
    if (!l) return;
    OList_Reset_Note_List(n);
    l->mode = 3;
    g_note_pos[0] = p1;
    g_note_pos[1] = p2;
    g_note_pos[2] = p3;
}

// Gives the open flag, 0 or 1, and not the column mode; a number outside 0 to 10 gives 0.
int OList_Note_List_Mode(int n) {
    Note_List *l = note_list(n);
    return l ? l->open : 0;
}

// A closed list or one with 100 lines ignores the note without a message. Text is cut at 299
// characters. A leading + is stored with the line and takes effect only in the flush.
void OList_Add_Note(int n, const char *fmt, ...) {
    Note_List *l = note_list(n);
    if (!l || !l->open || l->lines.size() >= 100) return;
    char buf[300] = "";
    if (fmt) {
        va_list ap;
        va_start(ap, fmt);
        std::vsnprintf(buf, sizeof buf, fmt, ap);
        va_end(ap);
    }
    std::string t = buf;
    if (blank_only(t)) {
        ++l->empty_lines;
    } else {
        // With columns only the last one decides the width. In mode 2 that is each second text
        // line, measured as its own width plus the position of column two; blank lines do not
        // shift the count.
        int item = 0;  // index among the text lines: the column in modes 2 and 3
        for (const std::string &s : l->lines)
            if (!blank_only(s)) ++item;
        ++l->text_lines;
        double w = OList_Text_Width(t.c_str());
        if (l->mode == 1) l->widest = std::max(l->widest, w);
        else if (l->mode == 2 && item % 2 == 1) l->widest = std::max(l->widest, w + g_note_pos[1]);
        else if (l->mode == 3 && item % 3 == 2) l->widest = std::max(l->widest, w + g_note_pos[2]);
    }
    l->lines.push_back(t);
}

const char *OList_Note_Line(int n, int i) {
    Note_List *l = note_list(n);
    if (!l || !l->open) return "?????";
    if (i < 0 || i >= static_cast<int>(l->lines.size())) return "";
    return l->lines[static_cast<size_t>(i)].c_str();
}

int OList_Note_List_Size(int n) {
    Note_List *l = note_list(n);
    return l ? l->text_lines + l->empty_lines : 0;
}

// Blank lines stay and are not counted in k: A, blank, B with k 1 leaves A, blank. Going backwards
// keeps the indexes still to be visited valid after an erase.
void OList_Note_List_Drop(int n, int k) {
    Note_List *l = note_list(n);
    if (!l || k <= 0) return;
    int drop = std::min(k, l->text_lines);
    l->text_lines -= drop;
    // the dropped text lines are the last ones stored
    for (int i = static_cast<int>(l->lines.size()) - 1; i >= 0 && drop > 0; --i)
        if (!blank_only(l->lines[static_cast<size_t>(i)])) {
            l->lines.erase(l->lines.begin() + i);
            --drop;
        }
}

// Writes the list and closes it. Modes 2 and 3 win over the style. Styles 0 to 3 make a table and
// 4 writes single notes; another style or a null list writes nothing in mode 1 but still closes
// the list.
void OList_Flush_Note_List(int n, int style, FILE *list) {
    Note_List *l = note_list(n);
    if (!l || !l->open) return;
    if (list && (l->mode == 2 || l->mode == 3)) {
        if (l->mode == 2) OList_Begin_Running_2(g_note_pos[0], g_note_pos[1]);
        else OList_Begin_Running_3(g_note_pos[0], g_note_pos[1], g_note_pos[2]);
        for (const std::string &s : l->lines) {
            if (blank_only(s)) OList_Add_Space_Before(0.19);
            else OList_Running_Item(list, "%s", s.c_str());
        }
        OList_End_Running(list);
    } else if (list && style >= 0 && style <= 3) {
        std::fprintf(list, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n");
        int index = 0;
        for (const std::string &s : l->lines) {
            if (blank_only(s)) {
                std::fprintf(list, " \n");
                ++index;
                continue;
            }
            // A leading + marks the continuation of the note above. Styles 1 to 3 replace it by
            // blanks where the marker would stand; style 0 prints the line as stored.
            bool cont = s[0] == '+';
            const char *t = cont ? s.c_str() + 1 : s.c_str();
            switch (style) {
            case 0: std::fprintf(list, " %s\n", s.c_str()); break;
            case 1:
                if (cont) std::fprintf(list, "   %s\n", t);
                else std::fprintf(list, " \xCE/o\xCEr %s\n", t);
                break;
            case 2:
                if (cont) std::fprintf(list, "    %s\n", t);
                else std::fprintf(list, " %2d %s\n", index, t);
                // The number counts stored lines from 0, blanks and continuations included: a, +b,
                // c print as 0, no number and 2.
                break;
            default:
                if (cont) std::fprintf(list, "     %s !\n", t);
                else std::fprintf(list, " >>> %s !\n", t);
                break;
            }
            ++index;
        }
        std::fprintf(list, "#END_OF_TEXT\n");
    } else if (list && style == 4) {
        for (const std::string &s : l->lines) {
            if (blank_only(s)) OList_Write_Note(list, " ");
            else OList_Write_Note(list, "%s", s[0] == '+' ? s.c_str() + 1 : s.c_str());
        }
    }
    l->open = 0;
    l->mode = 1;
}

// Draws a frame and then sets the notes into it. The size has to come from the counters and the
// mode before the flush, which puts the mode back to 1. A null list closes the notes without
// output.
void OList_Write_Note_Box(FILE *list, int n, int small, double width) {
    Note_List *l = note_list(n);
    if (!l) return;
    if (!list) {
        l->open = 0;
        l->mode = 1;
        return;
    }
    if (!l->open) return;
    double lh = small ? 0.286 : 0.38;
    double height;
    // Notes in columns share rows, and a blank adds the same 0.19 that the flush puts in. In mode
    // 2 at normal size, 4 text lines and 1 blank give (2 + 0.8) * 0.38 + 0.19 = 1.254.
    if (l->mode == 2) height = (l->text_lines / 2 + 0.8) * lh + l->empty_lines * 0.19;
    else if (l->mode == 3) height = (l->text_lines / 3 + 0.8) * lh + l->empty_lines * 0.19;
    else height = (l->text_lines + 0.8) * lh + l->empty_lines * 0.38;
    // A negative width asks for one that fits the notes: a widest line of 40 gives 7.2.
    if (width < 0) width = l->widest * 0.18;
    OLI_reserveSpaceCM(list, static_cast<float>(height + 0.5));
    // The position is stored before the frame is drawn and taken back after it, so that the notes
    // start inside the frame and not below it. A negative slot means there is none to take back.
    int slot = OList_Push_Y_Position(list);
    Plot_Begin_Graphic_Uniform(list, 0, 0, width, height, 1.0, 0.0, nullptr);
    Plot_Rectangle_Outline(0, 0, width, height);
    std::fprintf(list, " -1\n");
    if (slot >= 0) OList_Pop_Y_Position(list, slot);
    OLI_setYPositionCM(list, 1, 0.19f);
    double left = OList_Get_Left_Margin();
    OList_Set_Left_Margin(list, left + 0.3);
    OList_Flush_Note_List(n, small ? 4 : 0, list);
    OList_Set_Left_Margin(list, left);
}

void OList_Write_Note_List(FILE *list, int n, double width) { OList_Write_Note_Box(list, n, 0, width); }
void OList_Write_Note_List_Small(FILE *list, int n, double width) { OList_Write_Note_Box(list, n, 1, width); }

// The last two values are held between 0 and 1. The mark has the braced form that
// OList_Strip_Markup removes as a whole.
void OList_Inline_Line(FILE *list, double x, double y, double f1, double f2) {
    if (!list) return;
    OList_Printf(list, " \xCE{\xCEL 0 %f %f %f %f } ", x, y, clamp01(f1), clamp01(f2));
}

void OList_Inline_Rule(FILE *list, double h) {
    if (!list) return;
    OList_Printf(list, " \xCE{\xCEL 0 -1 -1 %f %f } ", clamp01(h), clamp01(h));
}

// The rules lie 0.1 to each side of h: 0.5 gives 0.4 and 0.6. At the edge they move closer, since
// OList_Inline_Rule clamps again: 1 gives 0.9 and 1.
void OList_Inline_Double_Rule(FILE *list, double h) {
    if (!list) return;
    h = clamp01(h);
    OList_Inline_Rule(list, h - 0.1);
    OList_Inline_Rule(list, h + 0.1);
}

void OList_Inline_Box(FILE *list, int frame, int colour, double x, double y, double h1, double h2) {
    if (!list) return;
    // The range test must come before the frame offset, which would put a valid colour out of
    // range: colour 5 with a frame is written as 3845.
    if (colour < 0 || colour > 64) colour = 0;
    if (frame) colour += 3840;
    OList_Printf(list, " \xCE{\xCER %d %f %f %f %f } ", colour, x, y, clamp01(std::min(h1, h2)),
                 clamp01(std::max(h1, h2)));
}

void OList_Inline_Box_Default(FILE *list, int frame, int colour) {
    if (!list) return;
    if (colour < 0 || colour > 64) colour = 0;
    if (frame) colour += 3840;
    OList_Printf(list, " \xCE{\xCER %d -1 -1 -1 -1} ", colour);
}

// Replaces the arrays without freeing old ones, so a set already filled must go through
// Combination_Set_Free first. Negative counts become 0. Load cases are numbered from 1 and factors
// start at 1.
void Combination_Set_Init(int load_case_count, int combination_count, Combination_Set *set) {
    if (!set) return;
    *set = Combination_Set();
    set->drop_name_column = 1;
    set->load_case_count = std::max(0, load_case_count);
    set->combination_count = std::max(0, combination_count);
    set->load_case_numbers = new int[static_cast<size_t>(set->load_case_count) + 1];
    for (int i = 0; i < set->load_case_count; ++i) set->load_case_numbers[i] = i + 1;
    set->combinations = new Combination[static_cast<size_t>(set->combination_count) + 1];
    for (int c = 0; c < set->combination_count; ++c) {
        Combination &k = set->combinations[c];
        k.name = nullptr;
        k.situation = 0;
        k.factors_a = new double[static_cast<size_t>(set->load_case_count) + 1];
        k.factors_b = new double[static_cast<size_t>(set->load_case_count) + 1];
        for (int i = 0; i < set->load_case_count; ++i) k.factors_a[i] = k.factors_b[i] = 1.0;
    }
}

// Relies on combination_count being as it was at the allocation. Names are not freed here. The
// final reset clears the pointers, so a second call finds nothing to free.
void Combination_Set_Free(Combination_Set *set) {
    if (!set) return;
    for (int c = 0; set->combinations && c < set->combination_count; ++c) {
        delete[] set->combinations[c].factors_a;
        delete[] set->combinations[c].factors_b;
    }
    delete[] set->combinations;
    delete[] set->load_case_numbers;
    *set = Combination_Set();
}

// The texts come from the last OList_Write_Factorization with a set, and the pointer holds only
// until the next one.
const char *OList_Combination_Text(int i) {
    if (i < 0 || i >= static_cast<int>(g_combination_texts.size())) return "???";
    return g_combination_texts[static_cast<size_t>(i)].c_str();
}

namespace {

// Puts load cases with the same pair of factors into one bracket, ordered by first member. With b
// at 1 and a at 1, 1.35, 1.35, Lf1 stands alone and Lf2 and Lf3 share a bracket behind 1.35. A
// number of -1 or a zero factor leaves the load case out.
std::string factorisation(const Combination_Set &set, const Combination &k) {
    std::string text;
    std::vector<bool> used(static_cast<size_t>(set.load_case_count), false);
    auto name_of = [&](int i) {
        if (set.load_case_name) {
            const char *t = set.load_case_name(i);
            return std::string(t ? t : "") + "+";
        }
        char buf[32];
        std::snprintf(buf, sizeof buf, "Lf%d+", set.load_case_numbers[i]);
        return std::string(buf);
    };
    for (int i = 0; i < set.load_case_count; ++i) {
        double a = k.factors_a[i], b = k.factors_b[i];
        if (used[static_cast<size_t>(i)] || set.load_case_numbers[i] == -1 || a == 0.0 || b == 0.0) continue;
        std::string term;
        // a factor with up to five decimals, at least two, in a field wide enough for any
        constexpr int kFactorWidth = 20, kFactorDecimals = 5, kFactorMinDecimals = 2;
        auto factor = [&](double f) {
            return std::string(formatNumber(f, FORMAT_NUMBER_TRIM_ZEROS, kFactorWidth, kFactorDecimals, kFactorMinDecimals));
        };
        if (a != 1.0) term += factor(a) + Rec_Times_Sign;
        if (b != 1.0) term += factor(b) + Rec_Times_Sign;
        bool group = a != 1.0 || b != 1.0;
        std::string names;
        for (int j = i; j < set.load_case_count; ++j) {
            if (used[static_cast<size_t>(j)] || set.load_case_numbers[j] == -1) continue;
            // Compares exactly, so factors that differ in a late digit stay in separate brackets
            // even when they print alike.
            if (k.factors_a[j] != a || k.factors_b[j] != b) continue;
            used[static_cast<size_t>(j)] = true;
            names += name_of(j);
        }
        if (group) {
            // The plus behind the last name moves outside the bracket, where it joins the next
            // term; the one behind the last term is removed at the end.
            if (!names.empty() && names.back() == '+') names.pop_back();
            term += "(" + names + ")+";
        } else {
            term += names;
        }
        text += term;
    }
    if (!text.empty() && text.back() == '+') text.pop_back();
    return text;
}
}  // namespace

// Builds and keeps the texts for OList_Combination_Text even with a null list, which only skips
// the table. A null set leaves the earlier texts in place.
void OList_Write_Factorization(FILE *list, const Combination_Set *set) {
    if (!set) return;
    int nc = set->combination_count;
    std::vector<std::string> texts;
    size_t longest = 0;
    for (int c = 0; c < nc; ++c) {
        texts.push_back(factorisation(*set, set->combinations[c]));
        longest = std::max(longest, texts.back().size());
    }
    // Texts lie in one block in slots of equal size, each ended by a zero byte from the initial
    // fill. A longest text of 20 gives slots of 21; one of 100 gives 75, and that text is cut to
    // 74.
    size_t stride = std::min<size_t>(longest + 1, 75);
    g_combination_texts.clear();
    int text_width = 0;
    std::vector<char> text_block(static_cast<size_t>(nc) * stride + 1, '\0');
    for (int c = 0; c < nc; ++c) {
        std::string t = cut(texts[static_cast<size_t>(c)], stride - 1);
        g_combination_texts.push_back(t);
        std::memcpy(text_block.data() + static_cast<size_t>(c) * stride, t.c_str(), t.size());
        text_width = std::max(text_width, OList_Text_Width(t.c_str()) + 1);
    }
    text_width = std::min(text_width, 75);
    if (!list || nc <= 0) return;

    auto names_block = [&](bool situation, int *width) {
        std::vector<char> block(static_cast<size_t>(nc) * 30 + 1, '\0');
        int w = 0;
        for (int c = 0; c < nc; ++c) {
            const Combination &k = set->combinations[c];
            const char *t = situation ? (set->situation_name ? set->situation_name(k.situation) : "???")
                                      : (k.name ? k.name : "???");
            std::string s = cut(t ? t : "???", 29);
            std::memcpy(block.data() + static_cast<size_t>(c) * 30, s.c_str(), s.size());
            w = std::max(w, static_cast<int>(s.size()) + 1);
        }
        *width = w;
        return block;
    };
    int name_w = 0, sit_w = 0;
    // The columns point into these blocks without copying them, so the blocks must live until
    // OliTabelle has returned.
    std::vector<char> names = names_block(false, &name_w);
    std::vector<char> situations = names_block(true, &sit_w);

    if (nc > 10) OLI_setFlags(list, OLI_FLAGS_BREAKABLE);
    Table_Column *cols = nullptr;
    // Four is the most that can be filled: the number, the two optional columns and the
    // factorisation.
    OList_Table_Columns_Alloc(4, &cols);
    int n = 0;
    std::snprintf(cols[n].title, sizeof cols[n].title, "LK");
    std::snprintf(cols[n].unit, sizeof cols[n].unit, "ZZ");
    cols[n++].width = 3;
    auto text_column = [&](const char *title, const std::vector<char> &block, int width, int stored) {
        Table_Column &c = cols[n++];
        std::snprintf(c.title, sizeof c.title, "%s", title);
        std::snprintf(c.unit, sizeof c.unit, "TXT");
        c.values = block.data();
        c.width = stored;
        // For these text columns decimals holds the slot size and must match the step used to fill
        // the block; the width is narrowed to the longest text after the call.
        c.decimals = stored;
        (void)width;
    };
    if (!set->drop_name_column) {
        text_column("Bezeichnung", names, name_w, 30);
        cols[n - 1].width = std::max(name_w, 1);
        cols[n - 1].decimals = 30;
    }
    if (!set->drop_situation_column) {
        text_column("Bemessungssit.", situations, sit_w, 30);
        cols[n - 1].width = std::max(sit_w, 1);
        cols[n - 1].decimals = 30;
    }
    text_column("Faktorisierung", text_block, text_width, static_cast<int>(stride));
    cols[n - 1].width = std::max(text_width, 1);
    cols[n - 1].decimals = static_cast<int>(stride);
    const int flags = set->layout_flag ? TABLE_NO_UNIT_LINE | TABLE_EXTRA_HEAD_FIELDS : TABLE_NO_UNIT_LINE;
    OliTabelle(list, n, nc, cols, nullptr, nullptr, 0, flags, nullptr, nullptr, 0, nullptr);
    OList_Table_Columns_Free(&cols);
    OLI_setFlags(list, OLI_FLAGS_KEEP_TOGETHER);
}
