// The waiting launch of the environment's tools: the busy check on the tool's window, the start
// with an argument vector (no shell), the wait box and the watch on the tool's window; the plan
// editing tool, which is started that way; finding a tool's program file in a directory.
#include "tool_start.h"
#include "tool_start_util.h"

#include "plat_cp850.h"
#include "plat_os.h"
#include "vexowin.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The "already active" message of each waiting tool, found by the tool's window title.
struct Busy_Message {
    const char *title;  // Windows-1252
    const char *lines[3];
};
// The tool title literal is split after \xDF because a hex escape takes in every hex digit that
// follows, and the "e" of "enauswahl" is one.
const Busy_Message kBusy[] = {
    {"NXE - Bauteilauswahl",
     {"Das NXE-Werkzeug zur Auswahl von Bauteilen", "ist bereits aktiv. Bitte schließen Sie"_cp,
      "das Fenster und versuchen es erneut."}},
    {"NXE - Schnittgr\xF6\xDF" "enauswahl",
     {"Das NXE-Werkzeug zur Auswahl von Schnittgrößen-"_cp, "sätzen ist bereits aktiv. Bitte schließen Sie"_cp,
      "das Fenster und versuchen es erneut."}},
    {"NXE - Planbearbeitung",
     {"Das NXE-Werkzeug zur Planbearbeitung", "ist bereits aktiv. Bitte schließen Sie"_cp,
      "das Fenster und versuchen es erneut."}},
};

// len is the byte length of the Windows-1252 title and must equal the table title's length
// exactly, so a mere prefix finds nothing. For a title outside kBusy no line is filled in, yet the
// message is still drawn.
void show_busy(const char *title, int len) {
    Init_Message();
    for (const Busy_Message &b : kBusy)
        if (static_cast<int>(std::strlen(b.title)) == len && std::memcmp(b.title, title, len) == 0)
            for (const char *line : b.lines) Fill_Message(line);
    Draw_Message();
}

// Folds only A to Z, independent of the locale. A name that is just ".exe" also counts, which
// leaves Tool_Name_Of with an empty string.
bool ends_with_exe(const std::string &name) {
    if (name.size() < 4) return false;
    std::string ext = name.substr(name.size() - 4);
    for (char &c : ext) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    return ext == ".exe";
}

// Squares are 15 pixels wide at a step of 23, so k = 0 starts at cx - 110 and k = 9 ends at cx +
// 112, inside the box's 130 on either side. A negative fill draws the outline only.
void square(const Tool_Wait_Box *b, int k, int fill, int edge) {
    int x0 = b->cx - 110 + 23 * k, y0 = b->cy;
    if (fill >= 0) {
        pxFgc(fill);
        pxRect(x0, y0, x0 + 15, y0 + 15);
    }
    pxFgc(edge);
    pxLine(x0, y0, x0 + 15, y0);
    pxLine(x0 + 15, y0, x0 + 15, y0 + 15);
    pxLine(x0 + 15, y0 + 15, x0, y0 + 15);
    pxLine(x0, y0 + 15, x0, y0);
}

} // namespace

std::string Tool_Name_Of(const char *program) {
    std::string name = program ? program : "";
    if (ends_with_exe(name)) name.resize(name.size() - 4);
    return name;
}

std::string Tool_Find_Program(const char *dir, const char *program) {
    std::string d = dir ? dir : "";
    Plat_Path_Normalise(d.data());
    while (d.size() > 1 && d.back() == '/') d.pop_back();
    std::string file = program ? program : "";
    // Programs of this system have no ".exe"; names are matched without regard to case.
    for (const std::string &name : {Tool_Name_Of(program), file}) {
        // Wildcards and separators are refused because the name goes into a directory search,
        // which must match this one name in this one directory. The bare name is tried first, then
        // the name as given.
        if (name.empty() || name.find_first_of("*?[/\\") != std::string::npos) continue;
        DOS_Find found{};
        int rc = DOSFindFirstFile((d + "/" + name).c_str(), &found);
        // The path is put together before DOSFindClose, so nothing in found is used after the
        // search is closed.
        std::string hit = rc == 0 && found.name ? d + "/" + found.name : "";
        DOSFindClose(&found);
        if (!hit.empty()) return hit;
    }
    // Nothing was found, but a path is still returned; the caller learns of the missing tool when
    // the start fails.
    return d + "/" + file;
}

int Tool_Not_Installed(const char *program) {
    Init_Message();
    Set_Message_Title("Installationsproblem");
    Fill_Message("Das NXE-Werkzeug");
    Fill_Message(("- " + Tool_Name_Of(program) + " -").c_str());
    Fill_Message("ist nicht installiert!");
    return Draw_Message();
}

std::vector<const char *> Tool_Argv(const std::string &path, const char *const *args) {
    // Only pointers are stored: path must be neither changed nor destroyed until the start has
    // used the vector.
    std::vector<const char *> argv{path.c_str()};
    for (const char *const *a = args; a && *a; ++a) argv.push_back(*a);
    argv.push_back(nullptr);
    return argv;
}

void Tool_Wait_Box_Open(Tool_Wait_Box *b, const char *text, int text_left) {
    b->cx = NPIXEL_X / 2;
    b->cy = NPIXEL_Y / 2;
    b->lit = 0;
    b->black = Nearest_RGB_Color(0, 0, 0);
    b->white = Nearest_RGB_Color(255, 255, 255);
    b->blue = Nearest_RGB_Color(0, 128, 255);
    int x0 = b->cx - 130, y0 = b->cy - 30, x1 = b->cx + 130, y1 = b->cy + 30;
    // The background is saved before anything is drawn; Tool_Wait_Box_Close restores the same
    // rectangle from cx and cy, which must stay unchanged until then.
    Save_Screen_Rectangle(x0, y0, x1, y1);
    pxFgc(b->white);
    pxRect(x0, y0, x1, y1);
    pxFgc(b->black);
    pxLine(x0, y0, x1, y0);
    pxLine(x1, y0, x1, y1);
    pxLine(x1, y1, x0, y1);
    pxLine(x0, y1, x0, y0);
    if (text) {
        int n = static_cast<int>(std::strlen(text));
        int tx = b->cx - text_left;
        Pop_RFont(4096);
        pxText(tx, b->cy - 10, text, n);
        pxText(tx + 1, b->cy - 10, text, n);  // twice, one pixel apart: reads bold
        Push_RFont();
    }
    for (int k = 0; k < 10; ++k) square(b, k, -1, b->blue);
    pxFlsh();
}

void Tool_Wait_Box_Step(Tool_Wait_Box *b) {
    square(b, b->lit, b->white, b->blue);
    // lit starts at 0 with no square filled, so the first step lights square 1, and square 0 first
    // lights at the tenth step.
    b->lit = b->lit >= 9 ? 0 : b->lit + 1;
    square(b, b->lit, b->blue, b->black);
}

void Tool_Wait_Box_Close(Tool_Wait_Box *b) {
    Restore_Screen_Rectangle(b->cx - 130, b->cy - 30, b->cx + 130, b->cy + 30);
    pxFlsh();
}

int Tool_Run_And_Wait(const char *program, const char *const *args, const char *title, int title_len,
                      const char *wait_text, int text_left) {
    if (!title) title = "";
    if (FindNXEWindow(title, title_len)) {
        show_busy(title, title_len);
        return 0;
    }
    const char *exec = NXEGetEnv("EXEC");
    if (!exec || !*exec) return 0;
    std::string path = Tool_Find_Program(exec, program);
    std::vector<const char *> argv = Tool_Argv(path, args);
    // Writes out buffered output first, so the tool can read what this program has written to
    // files still open.
    std::fflush(nullptr);
    int id = NXESpawnv(1, path.c_str(), argv.data());
    if (id < 0) {
        Tool_Not_Installed(program);
        return 0;
    }
    Plat_Set_Process_Window(id, title, title_len);

    Tool_Wait_Box box{};
    Tool_Wait_Box_Open(&box, wait_text, text_left);
    setMouseCursor(6);
    // Gives the window up to 30 polls to appear. If it never does, the loop below is skipped and
    // the result is still 1, so callers needing an answer must check for it themselves, as
    // Tool_Select_Component does.
    for (int i = 0; i < 30 && !FindNXEWindow(title, title_len); ++i) NXESleep(100);
    while (FindNXEWindow(title, title_len)) {
        Tool_Wait_Box_Step(&box);
        pxFlsh();
        NXESleep(120);
    }
    setMouseCursor(0);
    Tool_Wait_Box_Close(&box);
    return 1;
}

int Tool_Run_Plan_Editor(const char *file, const char *second) {
    // A null file becomes "" to keep its place, while a null second ends the list early, so the
    // tool gets one argument.
    const char *args[] = {file ? file : "", second, nullptr};
    return Tool_Run_And_Wait("Sabrette.exe", args, "NXE - Planbearbeitung", 21,
                             "Warte auf Ende des Planerstellungsmoduls", 130);
}

int Tool_Plan_Editor_For_File(const char *file) { return Tool_Run_Plan_Editor(file, nullptr); }
