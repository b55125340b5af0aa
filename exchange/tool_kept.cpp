// Kept launches: the picture viewer and the drawing viewer are started once and their process
// ids kept; asked again while one still runs, the program only brings its window to the front.
// A kept viewer that ends (closed by the user, or told to end) is reaped at once by the handler
// of SIGCHLD, which waits for these two processes only: none stays behind as a zombie.
#include "tool_start.h"
#include "tool_start_util.h"

#include "plat_os.h"
#include "plat_script.h"
#include "vexowin.h"
#include "vexowin_env.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

// -1 when none was started or the one started has ended (and was waited for)
static volatile sig_atomic_t g_tool_picture_process = -1;
static volatile sig_atomic_t g_tool_sketch_process = -1;

// Waits for a kept process that has ended; its id becomes -1. Safe in a signal handler.
static void tool_reap(volatile sig_atomic_t *id) {
    const pid_t pid = static_cast<pid_t>(*id);
    if (pid > 0 && waitpid(pid, nullptr, WNOHANG) != 0) *id = -1;
}

static void tool_on_child_end(int) {
    const int saved = errno;
    tool_reap(&g_tool_picture_process);
    tool_reap(&g_tool_sketch_process);
    errno = saved;
}

// The handler goes in once, before the first kept start, where SIGCHLD has no handler of its own.
static void tool_watch_kept_ends() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    struct sigaction now {};
    if (sigaction(SIGCHLD, nullptr, &now) != 0 || now.sa_handler != SIG_DFL || (now.sa_flags & SA_SIGINFO)) return;
    struct sigaction act {};
    act.sa_handler = tool_on_child_end;
    sigemptyset(&act.sa_mask);
    act.sa_flags = SA_RESTART | SA_NOCLDSTOP;
    sigaction(SIGCHLD, &act, nullptr);
}

// Starts a kept process: its id is set before SIGCHLD can be taken, so that an end at once is
// reaped too.
static int tool_start_kept(volatile sig_atomic_t *id, const char *path, const char *const *argv) {
    tool_watch_kept_ends();
    sigset_t child, before;
    sigemptyset(&child);
    sigaddset(&child, SIGCHLD);
    pthread_sigmask(SIG_BLOCK, &child, &before);
    const int started = NXESpawnv(2, path, argv);
    *id = started;
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    tool_reap(id);
    return started;
}

// The result of bringing the kept process's window to the front, or -1 when none runs.
static int tool_show_running(volatile sig_atomic_t *id) {
    tool_reap(id);
    if (*id < 0) return -1;
    return ShowNXEProcessWindow(*id, 4);
}

int Tool_Show_Picture(const char *file) {
    int shown = tool_show_running(&g_tool_picture_process);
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
    int id = tool_start_kept(&g_tool_picture_process, path.c_str(), argv.data());
    if (id < 0) return Tool_Not_Installed("PIXSHOW.EXE");
    return id;
}

int Tool_Show_Sketch_Viewer(const char *data_file, const char *title, int number) {
    int shown = tool_show_running(&g_tool_sketch_process);
    if (shown >= 0) return shown;
    std::string path = std::string(CurOb_Programpath()) + "/sketchview_" + std::to_string(number);
    Plat_Path_Normalise(path.data());
    const char *args[] = {data_file ? data_file : "", title ? title : "", nullptr};
    std::vector<const char *> argv = Tool_Argv(path, args);
    // the viewer opens beside this program's window (unless the user put it somewhere last time)
    int x, y, w, h;
    const bool placed = Plat_Window_Place(&x, &y, &w, &h) != 0;
    // and belongs to it (its X id): it stays in sight above that window
    const std::string beside = std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(w) + " " +
                               std::to_string(h) + " " + std::to_string(plat::fltk_native_window());
    if (placed) setenv("PLAT_BESIDE", beside.c_str(), 1);
    const int id = tool_start_kept(&g_tool_sketch_process, path.c_str(), argv.data());
    if (placed) unsetenv("PLAT_BESIDE");
    return id;
}

int Tool_Sketch_Viewer_Running(void) {
    tool_reap(&g_tool_sketch_process);
    return g_tool_sketch_process >= 0;
}

void Tool_End_Sketch_Viewer(void) {
    tool_reap(&g_tool_sketch_process);
    const pid_t pid = static_cast<pid_t>(g_tool_sketch_process);
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    // up to 2 s to end on its own terms; then it is killed
    for (int i = 0; i < 40 && g_tool_sketch_process >= 0; ++i) {
        usleep(50000);
        tool_reap(&g_tool_sketch_process);
    }
    if (g_tool_sketch_process >= 0) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        g_tool_sketch_process = -1;
    }
}
