// Starting the environment's programs with posix_spawn (no shell, the argument vector as given),
// waiting for them or keeping their process id, testing whether a started process still runs, and
// the window titles of started tools.
#include "vexowin_process.h"

#include "plat_os.h"
#include "plat_script.h"

#include <cerrno>
#include <csignal>
#include <pthread.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

// The program's path with '/' separators; "name.exe" becomes "name" when only that exists.
std::string program_path(const char *program) {
    std::string p = program ? program : "";
    Plat_Path_Normalise(p.data());
    if (access(p.c_str(), X_OK) != 0 && p.size() > 4) {
        std::string ext = p.substr(p.size() - 4);
        for (char &c : ext) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
        if (ext == ".exe") p.resize(p.size() - 4);
    }
    return p;
}

} // namespace

namespace {

// The start in the event log: "SPAWN mode path -> result" (the process id for modes 1 and 2).
int logged(int mode, const std::string &path, int result) {
    plat::log_event("SPAWN " + std::to_string(mode) + " " + path + " -> " + std::to_string(result));
    return result;
}

} // namespace

int NXESpawnv(int mode, const char *program, const char *const *argv) {
    std::string path = program_path(program);
    if (path.empty() || access(path.c_str(), X_OK) != 0) return logged(mode, path, -1);
    std::vector<char *> args;
    if (argv)
        for (const char *const *a = argv; *a; ++a) args.push_back(const_cast<char *>(*a));
    if (args.empty()) args.push_back(path.data());
    args.push_back(nullptr);
    // The program starts with the caller's signal mask less SIGCHLD: a caller that holds SIGCHLD
    // back while it notes the new process's id does not hand that on to a tool that waits for
    // children of its own.
    posix_spawnattr_t attr;
    sigset_t mask;
    const bool attr_ok = posix_spawnattr_init(&attr) == 0;
    if (attr_ok && pthread_sigmask(SIG_SETMASK, nullptr, &mask) == 0) {
        sigdelset(&mask, SIGCHLD);
        posix_spawnattr_setsigmask(&attr, &mask);
        posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK);
    }
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, path.c_str(), nullptr, attr_ok ? &attr : nullptr, args.data(), environ);
    if (attr_ok) posix_spawnattr_destroy(&attr);
    if (spawned != 0) return logged(mode, path, -1);
    if (mode != 0) return logged(mode, path, static_cast<int>(pid));
    int status = 0;
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int CheckNXEProcess(int id) {
    if (id <= 0) return 1;
    int status = 0;
    pid_t r = waitpid(static_cast<pid_t>(id), &status, WNOHANG);
    return r == 0 ? 0 : 1;
}

int ShowNXEProcessWindow(int id, int how) {
    (void)how;
    return CheckNXEProcess(id) == 1 ? 0 : 1;
}

// ---- windows of started tools ----

namespace {

struct Tool_Window {
    int id;             // process id; 0 for a window a headless test opened
    std::string title;  // Windows-1252 bytes
};
std::vector<Tool_Window> g_windows;

bool same_title(const std::string &title, const char *want, int len) {
    return len >= 0 && title.size() >= static_cast<std::size_t>(len) && title.compare(0, len, want, len) == 0;
}

} // namespace

void Plat_Set_Process_Window(int id, const char *title, int len) {
    if (id <= 0 || !title || len < 0) return;
    g_windows.push_back({id, std::string(title, static_cast<std::size_t>(len))});
}

int FindNXEWindow(const char *title, int len) {
    if (!title || len < 0) return 0;
    int found = 0;
    for (std::size_t i = 0; i < g_windows.size();) {
        Tool_Window &w = g_windows[i];
        if (w.id > 0 && CheckNXEProcess(w.id) == 1) {  // the process ended: so did its window
            g_windows.erase(g_windows.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (same_title(w.title, title, len)) found = 1;
        ++i;
    }
    return found;
}

namespace plat {
void script_window(const std::string &title, bool open) {
    for (std::size_t i = 0; i < g_windows.size(); ++i)
        if (g_windows[i].id == 0 && g_windows[i].title == title) g_windows.erase(g_windows.begin() + static_cast<std::ptrdiff_t>(i--));
    if (open) g_windows.push_back({0, title});
}
} // namespace plat
