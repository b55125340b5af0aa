// Kept launches: the picture viewer and the drawing viewer are started once and their process
// ids kept; asked again while one still runs, the program only brings its window to the front.
#include "tool_start.h"
#include "tool_start_util.h"

#include "plat_os.h"
#include "vexowin.h"
#include "vexowin_env.h"

#include <cstdlib>

#include <string>
#include <vector>

static int g_tool_picture_process = -1;
static int g_tool_sketch_process = -1;

// The result of bringing the kept process's window to the front, or -1 when none runs.
static int tool_show_running(int id) {
    if (id < 0 || CheckNXEProcess(id) == 1) return -1;
    return ShowNXEProcessWindow(id, 4);
}

int Tool_Show_Picture(const char *file) {
    int shown = tool_show_running(g_tool_picture_process);
    if (shown >= 0) return shown;
    const char *exec = NXEGetEnv("EXEC");
    if (!exec || !*exec) {
        Init_Message();
        Set_Message_Title("Installationsfehler");
        Fill_Message("Das EXEC-Verzeichnis");
        Fill_Message("ist nicht ermittelbar!");
        return Draw_Message();
    }
    std::string path = Tool_Find_Program(exec, "PIXSHOW.EXE");
    const char *args[] = {file ? file : "", nullptr};
    std::vector<const char *> argv = Tool_Argv(path, args);
    int id = NXESpawnv(2, path.c_str(), argv.data());
    if (id < 0) return Tool_Not_Installed("PIXSHOW.EXE");
    g_tool_picture_process = id;
    return id;
}

int Tool_Show_Sketch_Viewer(const char *data_file, const char *title, int number) {
    int shown = tool_show_running(g_tool_sketch_process);
    if (shown >= 0) return shown;
    std::string path = std::string(CurOb_Programpath()) + "/sketchview_" + std::to_string(number);
    Plat_Path_Normalise(path.data());
    const char *args[] = {data_file ? data_file : "", title ? title : "", nullptr};
    std::vector<const char *> argv = Tool_Argv(path, args);
    // the viewer opens beside this program's window (unless the user put it somewhere last time)
    int x, y, w, h;
    const bool placed = Plat_Window_Place(&x, &y, &w, &h) != 0;
    if (placed) setenv("PLAT_BESIDE", (std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(w) + " " +
                                       std::to_string(h)).c_str(), 1);
    g_tool_sketch_process = NXESpawnv(2, path.c_str(), argv.data());
    if (placed) unsetenv("PLAT_BESIDE");
    return g_tool_sketch_process;
}

int Tool_Sketch_Viewer_Running(void) { return g_tool_sketch_process >= 0 && CheckNXEProcess(g_tool_sketch_process) == 0; }
