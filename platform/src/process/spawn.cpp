// Starting the environment's programs with posix_spawn (no shell, the argument vector as given),
// waiting for them or keeping their process id, and testing whether a started process still runs.
#include "vexowin_process.h"

#include "plat_os.h"

#include <cerrno>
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

int NXESpawnv(int mode, const char *program, const char *const *argv) {
    std::string path = program_path(program);
    if (path.empty() || access(path.c_str(), X_OK) != 0) return -1;
    std::vector<char *> args;
    if (argv)
        for (const char *const *a = argv; *a; ++a) args.push_back(const_cast<char *>(*a));
    if (args.empty()) args.push_back(path.data());
    args.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, path.c_str(), nullptr, nullptr, args.data(), environ) != 0) return -1;
    if (mode != 0) return static_cast<int>(pid);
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

void ShowNXEProcessWindow(int id, int how) {
    (void)id;
    (void)how;
}
