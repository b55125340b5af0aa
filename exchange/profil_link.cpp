// Profile links and the profile managers: the one-time set-up, the presence tests of the newer
// manager and of the cross-section modeller, DEFAULT and FILTER, and the manager's start (an
// argument vector, no shell), its wait box and its answer file TEMP/PROFIL.
#include "profil_link.h"

#include "qimport.h"
#include "tool_start_util.h"

#include "kit_text.h"
#include "plat_cp850.h"
#include "plat_os.h"
#include "str_rec.h"
#include "vexowin.h"

#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

// Links section profile names to catalogue records and runs the external profile manager for a
// choice. Set-up allows the newer manager and then tests for its program; the cached result
// decides which catalogue is in force and which program, title and arguments a manager call uses.
// The DEFAULT and FILTER texts stay in file statics until they are set again or cleared. A call
// for a choice blocks while the manager's window is open and then reads the answer file into a
// static buffer.
void (*Profil_Engine_Switch_Hook)(int which) = nullptr;

namespace {

int setup_done = 0;
int manager2_kept = 0;     // result of the set-up's presence test
// While this is 0 the presence test answers 0 without filling its cache, so an early call cannot
// fix a wrong result.
int manager2_allowed = 0;
int manager2_cache = -1;   // -1 not yet tested
int modeller_cache = -1;
std::string default_text, filter_text;
bool has_default = false, has_filter = false;
char answer[101];

// The error_code overload turns an unreadable path into false instead of an exception; a directory
// of that name does not count.
bool tool_exists(const std::string &path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

// The newer catalogue is in force exactly when the newer manager is.
int newer_in_force(void) { return Profil_Manager2_Present(); }

// A value for a "KEY=value" argument: no line end inside.
bool argument_ok(const char *text) { return std::strpbrk(text, "\r\n") == nullptr; }

void show_busy(void) {
    Init_Message();
    Fill_Message("Der Profilmanager ist bereits aktiv.");
    Fill_Message("Bitte schließen Sie das Fenster"_cp);
    Fill_Message("und versuchen es erneut.");
    Draw_Message();
}

// The manager's answer file after the manager has run: its first line without its line end,
// trimmed; null when there is no answer written since the start.
const char *read_answer(const std::string &file, const timespec &start) {
    if (!Tool_Written_Since(file.c_str(), start)) return nullptr;
    FILE *f = std::fopen(file.c_str(), "rb");
    if (!f) return nullptr;
    char line[101] = "";
    // An empty file gives an empty answer, not null. A first line beyond 100 characters is cut.
    if (!std::fgets(line, sizeof line, f)) line[0] = 0;
    std::fclose(f);
    std::remove(file.c_str());
    size_t n = std::strlen(line);
    while (n > 0 && (line[n - 1] == '\n' || line[n - 1] == '\r')) line[--n] = 0;
    Str_Copy_Bounded(answer, Kit_Trim(line), sizeof answer);
    return answer;
}

} // namespace

// Registering alone does not bring the newer catalogue into force: the test answers 0 until
// Profil_Enable_Manager2 has run.
void Profil_Register_Manager_Catalogue(void) { Profil_Newer_Catalogue_Hook = newer_in_force; }

void Profil_Enable_Manager2(void) {
    manager2_allowed = 1;
    Profil_Newer_Catalogue_Hook = newer_in_force;
    if (Profil_Engine_Switch_Hook) Profil_Engine_Switch_Hook(1);
}

// A program installed or removed after the first allowed test goes unnoticed until
// Profil_Link_Reset_State.
int Profil_Manager2_Present(void) {
    if (!manager2_allowed) return 0;
    if (manager2_cache < 0) {
        const char *exec = NXEGetEnv("EXEC");
        manager2_cache = exec && *exec && tool_exists(Tool_Find_Program(exec, "Gelvick.exe")) ? 1 : 0;
    }
    return manager2_cache;
}

int Profil_Modeller_Present(void) {
    if (modeller_cache < 0) {
        const char *exec = NXEGetEnv("EXEC");
        modeller_cache = exec && *exec && tool_exists(Tool_Find_In_Subdir(exec, "QV-Sect", "Kantoro.exe")) ? 1 : 0;
    }
    return modeller_cache;
}

int Profil_Link_Init(Profil_Link *link) {
    if (!setup_done) {
        // Set before the work, so a call coming back in from a hook does not start the set-up
        // again.
        setup_done = 1;
        // Must precede the presence test, which answers 0 as long as the manager is not allowed.
        Profil_Enable_Manager2();
        manager2_kept = Profil_Manager2_Present();
        if (Profil_Engine_Switch_Hook) {
            Profil_Engine_Switch_Hook(1);
            Profil_Engine_Switch_Hook(2);
        }
        QImport_Enable_Modelling();
    }
    if (link) {
        std::memset(link, 0, sizeof *link);
    }
    return manager2_kept;
}

// A miss sets found to 0 but leaves name and record as they were, so read found before using them.
// The node comes from a separate lookup and does not depend on found.
void Profil_Link_Find(Profil_Link *link, const char *name) {
    if (!link || !name) return;
    char trimmed[40];
    Str_Copy_Bounded(trimmed, name, sizeof trimmed);
    Str_Trim(trimmed);
    const Profil_Record *rec = Profil_Find(trimmed);
    link->found = rec ? 1 : 0;
    if (rec) link->record = *rec;
    link->node = Profil_Find_Cached(trimmed);
    if (rec) Str_Copy_Bounded(link->name, trimmed, sizeof link->name);
    Str_Pad_Blanks(link->name, sizeof link->name);
}

// The old text goes first, so a refused one leaves no default at all. An empty name still counts
// as set and sends a bare "DEFAULT=", unlike null.
int Profil_Set_Default(const char *name) {
    has_default = false;
    default_text.clear();
    if (!name) return 1;
    if (!argument_ok(name)) return 0;
    default_text = name;
    // "HE 300 B" becomes "HE~300~B".
    for (char &c : default_text)
        if (c == ' ') c = '~';
    has_default = true;
    return 1;
}

// Works like Profil_Set_Default, except that blanks stay as they are.
int Profil_Set_Filter(const char *text) {
    has_filter = false;
    filter_text.clear();
    if (!text) return 1;
    if (!argument_ok(text)) return 0;
    filter_text = text;
    has_filter = true;
    return 1;
}

const char *Profil_Run_Manager(int mode) {
    const char *exec = NXEGetEnv("EXEC");
    if (!exec || !*exec) return nullptr;
    const bool newer = Profil_Manager2_Present() != 0;
    const char *title = newer ? "NXE - Profilmanager 2.0" : "NXE - Profilmanager";
    const int title_len = static_cast<int>(std::strlen(title));
    // The window title is the only sign of a running manager, so the same title serves here and in
    // both wait loops below.
    if (FindNXEWindow(title, title_len)) {
        show_busy();
        return nullptr;
    }
    const char *program = newer ? "Gelvick" : "PROFILE";
    std::string path = Tool_Find_Program(exec, program);
    // Browsing passes no arguments and returns at once, without wait box or answer file.
    if (mode == 0) {
        const char *argv[] = {path.c_str(), nullptr};
        if (NXESpawnv(1, path.c_str(), argv) < 0) Tool_Not_Installed(program);
        return nullptr;
    }

    // the answer file: an earlier run's answer is removed, and only a file written after the
    // start is read
    const char *temp = NXEGetEnv("TEMP");
    std::string answer_file;
    // Without TEMP the manager still runs and is waited for, but the result is null.
    if (temp && *temp) {
        answer_file = (std::filesystem::path(temp) / "PROFIL").string();
        Plat_Path_Normalise(answer_file.data());
        std::remove(answer_file.c_str());
    }
    // The argument list holds pointers into these two strings, so they must live until the spawn
    // is done.
    std::string def = "DEFAULT=" + default_text, filt = "FILTER=" + filter_text;
    std::vector<const char *> args{"TRANSFER"};
    // The older manager gets TRANSFER alone, even when a default or filter is set.
    if (newer && has_default) args.push_back(def.c_str());
    if (newer && has_filter) args.push_back(filt.c_str());
    args.push_back(nullptr);
    std::vector<const char *> argv = Tool_Argv(path, args.data());
    timespec start{};
    // Taken before the spawn. Linux stamps files from this coarse clock, while CLOCK_REALTIME can
    // run slightly ahead, so a quick answer could otherwise look older than the start.
    clock_gettime(CLOCK_REALTIME_COARSE, &start);
    int id = NXESpawnv(1, path.c_str(), argv.data());
    if (id < 0) {
        Tool_Not_Installed(program);
        return nullptr;
    }
    Plat_Set_Process_Window(id, title, title_len);

    const int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
    // Reaches 10 pixels beyond the box to the right and below; the restore at the end must name
    // the same rectangle.
    Save_Screen_Rectangle(cx - 120, cy - 45, cx + 130, cy + 55);
    Draw_Prop_Sheet_Box(cx - 120, cy - 45, cx + 120, cy + 45);
    pxFgc(Nearest_RGB_Color(192, 192, 192));
    pxRect(cx - 118, cy - 43, cx + 118, cy + 43);
    pxFgc(Nearest_RGB_Color(0, 0, 0));
    Pop_RFont(4096);
    // The last argument is the length of the text and must change with it.
    pxText(cx - 25, cy - 5, "Warte auf Antwort", 17);
    pxText(cx - 25, cy + 13, "des Profilmanagers", 18);
    Push_RFont();
    pxFlsh();
    int polls = 0;
    // Gives the window up to about 3 seconds (30 times 100 ms) to appear; otherwise the next loop
    // would end at once, before the manager has opened.
    while (polls < 30 && !FindNXEWindow(title, title_len)) {
        ++polls;
        NXESleep(100);
    }
    // Runs until the window closes. The pictures lie 63 pixels apart in the bitmap, so picture 2
    // covers x 126 to 188; after picture 17 the count returns to 0.
    for (int i = polls; FindNXEWindow(title, title_len); i = i >= 17 ? 0 : i + 1) {
        pxDrawPartialTransparentDIB("Anima1.bmp", 63 * i, 0, 63 * i + 62, 62, cx - 100, cy - 30, cx - 38, cy + 32,
                                    201, -1, -1, -1, -1);
        pxFlsh();
        NXESleep(60);
    }
    Restore_Screen_Rectangle(cx - 120, cy - 45, cx + 130, cy + 55);
    pxFlsh();
    if (answer_file.empty()) return nullptr;
    return read_answer(answer_file, start);
}

// The hooks stay registered, but with the allowed flag at 0 the newer catalogue is no longer in
// force.
void Profil_Link_Reset_State(void) {
    setup_done = 0;
    manager2_kept = 0;
    manager2_allowed = 0;
    manager2_cache = -1;
    modeller_cache = -1;
    Profil_Set_Default(nullptr);
    Profil_Set_Filter(nullptr);
    QImport_Reset_State();
}
