// The drawing viewer's own code: start-up from the command line and the environment, the first
// read of the data file that the bracket program writes, the window loop (one pass per window
// size), the close, size and idle callbacks, and the drawing of the bracket or the connection.
#include "app_numbers.h"
#include "viewer.h"

#include "anschluss_record.h"
#include "anschluss_services.h"
#include "bracket_record.h"
#include "bracket_record_file.h"
#include "io_text.h"
#include "konsole_checks.h"
#include "plat_cp850.h"
#include "plat_os.h"
#include "program_state.h"
#include "sketch_connection.h"
#include "svarea.h"
#include "vexowin.h"
#include "vexowin_curob.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

const char *const VIEWER_FOOTER_TEXT = "Die Deaktivierung dieser separaten Bildschirmgrafik erfolgt im Hauptfenster";
const char *const VIEWER_UNREADABLE_TEXT = "Keine Skizze: Die Daten des Hauptfensters können nicht gelesen werden."_cp;

namespace {


Viewer_State g_state;
// The value the size callback hands to the sheet editor: it returns when the pointed-to int is 1.
int g_return_now = 1;

// The two records of the run, all zero until a data file is read; what they own on the heap is
// given back at the end of the program.
struct Bracket_Holder {
    Konsole_Record r{};
    ~Bracket_Holder() { Konsole_Free_Record(&r); }
};
struct Connection_Holder {
    Anschluss_Record c{};
    ~Connection_Holder() { Anschluss_Release_Record(&c); }
};
Bracket_Holder g_bracket;
Connection_Holder g_connection;

// The program kind that the shared connection code reads, by component number.
int program_kind(int component) {
    switch (component) {
    case APP_FRAME_JOINT:
    case APP_FRAME_CORNER: return 2;
    case APP_BRACKET: return 1;
    default: return 0;
    }
}

// Takes the data file away under a name of the viewer's own before reading it, and opens it;
// null when there is none. The bracket program puts each new state in place by renaming, so a
// file read under its own name and deleted afterwards could delete a newer state (or the word
// to end) that arrived in between; once renamed, what arrives later stays for the next look.
std::FILE *take_data_file(std::string &taken) {
    taken = g_state.data_file + ".viewer";
    if (std::rename(g_state.data_file.c_str(), taken.c_str()) != 0) return nullptr;
    std::FILE *f = std::fopen(taken.c_str(), "r");
    if (!f) unlink(taken.c_str());
    return f;
}

// Reads the open data file into the record of the component, closes and deletes it. A reader
// error (a refused or broken file, and the line " 9999" that the bracket program writes when the
// separate window is switched off) ends the program with status 0.
// at_start: the first read, before the window opens: a state that cannot be read then ends the
// viewer as the end word does (no window comes up for it).
void read_and_delete(std::FILE *file, const std::string &taken, bool at_start) {
    const int component = CurOb_Application_Number();
    // " 9999" alone is the word to end; any other content is a state to show
    int first = 0;
    char rest = 0;
    const bool end_word = std::fscanf(file, "%d %c", &first, &rest) == 1 && first == 9999;
    std::rewind(file);
    int rc = 1;
    if (!end_word) {
        // the new state replaces the old one whole: what the last read allocated is given back first
        if (component == APP_BRACKET) Konsole_Free_Record(&g_bracket.r);
        rc = component == APP_BRACKET ? Konsole_Read_Record(file, &g_bracket.r)
                                      : Anschluss_Read_Record(file, &g_connection.c);
    }
    std::fclose(file);
    unlink(taken.c_str());
    // a state that cannot be read (a value beyond its range) keeps the window open: it shows no
    // sketch of it, never the last one, and says why until a state comes that can be read
    g_state.unreadable = !end_word && rc != 0;
    if (!end_word && !(at_start && rc != 0)) return;
    // the window's size and place for the next start: where the user last put it
    NXESaveCreateWindowPos();
    Exit_Prop_Sheets();
    Exit_Grafik_Mode();
    Plat_Exit(0);
}

// The sketch fills the window's height while it is drawn: a sketch whose width sets its scale has
// its frame and members run on to the footer line, not end in the window's upper part.
struct Keep_Height {
    Keep_Height() { Sketch_Set_Keep_Height(1); }
    ~Keep_Height() { Sketch_Set_Keep_Height(0); }
    Keep_Height(const Keep_Height &) = delete;
    Keep_Height &operator=(const Keep_Height &) = delete;
};

} // namespace

const Viewer_State *Viewer_Get_State(void) { return &g_state; }
Konsole_Record *Viewer_Bracket_Record(void) { return &g_bracket.r; }
Anschluss_Record *Viewer_Connection_Record(void) { return &g_connection.c; }
const char *Viewer_File_Number_Suffix(void) { return ""; }

void Viewer_Reset(void) {
    g_state = Viewer_State{};
    Konsole_Free_Record(&g_bracket.r);
    g_bracket.r = Konsole_Record{};
    Anschluss_Release_Record(&g_connection.c);
    g_connection.c = Anschluss_Record{};
    Anschluss_Program_Kind = 0;
}

int Viewer_Start(int argc, char **argv) {
    const int component = CurOb_Application_Number();
    if (argc < 2 || !argv || !argv[1]) return 0;
    // path and title are kept whole, however long they are
    g_state.data_file = argv[1];
    if (argc > 2 && argv[2]) {
        g_state.title = argv[2];
        for (char &c : g_state.title)
            if (c == '~') c = ' ';
    }
    std::string *values[] = {&g_state.exec, &g_state.dram, &g_state.temp, &g_state.data};
    const char *names[] = {"EXEC", "DRAM", "TEMP", "DATA"};
    for (int i = 0; i < 4; ++i) {
        const char *v = std::getenv(names[i]);
        if (!v) return 0;
        *values[i] = v;
    }
    Anschluss_Program_Kind = program_kind(component);
    std::string taken;
    if (std::FILE *f = take_data_file(taken)) read_and_delete(f, taken, true);

    Set_msStCu_Mode(0);
    Io_Init_Environment_Stdio();
    Init_Grafik_Mode();
    Init_RFont();
    Init_Prop_Sheets();
    NXESetCloseFct(Viewer_On_Close);
    NXESetSizeFct(Viewer_On_Size);
    Init_Helpview(g_state.data.c_str(), "BlaBla.HLP");
    if (!g_state.title.empty()) NXESetFrameTitle(g_state.title.c_str());
    return 1;
}

void Viewer_Build_Window(void) {
    g_state.rebuild = 0;
    const int w = NPIXEL_X, h = NPIXEL_Y;
    Init_Mouse_Move_Restriction(0, 0, w - 1, h - 1);
    Set_Prop_Sheet_Screen_Base(2, 2, w - 10, h - 10);
    Set_NoFrameFlag_to_Next_PropSheet();
    Define_Prop_Sheet(0, 0, w - 1, h - 1, 0, 0, "", 20, -2);
    pxFgc(GetNXEColor(-1));
    pxRect(0, 0, w - 1, h - 1);
    Add_Escape_Area_to_PS(4, 4, w - 5, h - 5, 1, 0);
    g_state.area = SvArea_Create(4, 4, w - 5, h - 5, 0, 0);
    Activate_Prop_Sheet();
    Viewer_Draw(g_state.area);
    Set_CallSometimesFunc_to_PS(Viewer_Poll_Data_File);
}

void Viewer_Edit_Until_Rebuild(void) {
    for (bool first = true; !g_state.rebuild; first = false) {
        NXESetMinMaxSize(380, 320, 3000, 2000);
        // the window as large as the sheet drawn for it: a window manager may have held the window
        // at its least size, or at the size it had while the window was rebuilt, and given only
        // the frame the size asked for, which then showed a part of the sketch or left it small
        if (first) Plat_Confirm_Window_Size();
        // a click or a key in the window only restarts the editor
        Edit_Prop_Sheet();
        NXESetMinMaxSize(NPIXEL_X, NPIXEL_Y, NPIXEL_X, NPIXEL_Y);
    }
}

void Viewer_Take_Down_Window(void) {
    SvArea_Close(g_state.area);
    g_state.area = -1;
    Undefine_Prop_Sheet();
    NXESaveCreateWindowPos();
}

void Viewer_Window_Loop(void) {
    for (;;) {
        Viewer_Build_Window();
        Viewer_Edit_Until_Rebuild();
        Viewer_Take_Down_Window();
    }
}

int Viewer_Main(int argc, char **argv) {
    if (!Viewer_Start(argc, argv)) return 0;
    Viewer_Window_Loop();
}

int Viewer_On_Close(void) {
    NXESaveCreateWindowPos();
    Exit_Prop_Sheets();
    Exit_Grafik_Mode();
    return 0x8000;
}

int Viewer_On_Size(int width, int height) {
    g_state.rebuild = 1;
    NPIXEL_X = width;
    NPIXEL_Y = height;
    Set_Prop_Sheet_ReturnFlag(&g_return_now);
    return 0;
}

int Viewer_Poll_Data_File(void) {
    if (int rc = access(g_state.data_file.c_str(), R_OK)) return rc;
    std::string taken;
    // a new state is drawn where the window stands: it does not come in front of the bracket
    // program's window, whose boxes and fields the user is answering
    if (std::FILE *f = take_data_file(taken)) read_and_delete(f, taken, false);
    return Viewer_Draw(g_state.area);
}

int Viewer_Draw(int area) {
    const int component = CurOb_Application_Number();
    int w = 0, h = 0;
    SvArea_Get_View_Size(area, &w, &h);
    SvArea_Clear(area);
    // the sketch ends above the footer line (its base line 10 pixels above the area's lower edge,
    // its letters about 12 high), so that no line of the drawing runs into it
    const int bottom = h - 10 - 18;
    if (g_state.unreadable)
        SvArea_Add_Text(area, 10, 30, VIEWER_UNREADABLE_TEXT, 0x1000, Nearest_RGB_Color(200, 0, 0), 0);
    else if (component == APP_BRACKET)
        SvArea_Add_Paint_Callback(area, 10, 10, w - 10, bottom, &g_bracket.r.data, Viewer_Draw_Bracket);
    else
        SvArea_Add_Paint_Callback(area, 10, 10, w - 10, bottom, &g_connection.c.geometry, Viewer_Draw_Connection);
    SvArea_Add_Text(area, 10, h - 10, VIEWER_FOOTER_TEXT, 0x1002, Nearest_RGB_Color(125, 172, 125), 0);
    SvArea_Apply_Extent(area);
    return 0;
}

void Viewer_Draw_Connection(int x1, int y1, int x2, int y2, void *geometry) {
    const Anschluss_Geometry *g = static_cast<const Anschluss_Geometry *>(geometry);
    if (!g) return;
    Sketch_Set_Screen_Colours(0, g->sides);
    const Keep_Height keep;
    Sketch_Connection_Screen(x1, y1, x2, y2, 0.0, g);
}

void Viewer_Draw_Bracket(int x1, int y1, int x2, int y2, void *data_block) {
    Konsole_Data_Block *d = static_cast<Konsole_Data_Block *>(data_block);
    if (!d) return;
    Anschluss_Record *c = &g_connection.c;
    Anschluss_Init_Record(c);
    Konsole_Fill_Connection_Record(d, &c->geometry);
    Konsole_Sketch_Rows_On_Plate(d, &c->geometry);
    Konsole_Set_Sketch_Views(d);
    // a member the pages draw no section of is not drawn here either
    const int shown = Konsole_Sketch_Shown_Side(d, d->sides);
    if (shown < 0) return;
    Sketch_Set_Screen_Colours(0, shown);
    const Keep_Height keep;
    Sketch_Connection_Screen(x1, y1, x2, y2, 0.0, &c->geometry);
}
