// Clock, temporary files, path and console helpers of the platform. The run's temporary files are
// kept on a list so that a fatal stop can remove them before the process ends.
#include "plat_os.h"
#include "plat_headless.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {
bool g_virtual_clock = false;
long long g_virtual_ms = 0;
std::vector<std::string> g_temp_files;
constexpr long long kTickStepMs = 50;
std::vector<void (*)(void)> g_ticks;
bool g_in_ticks = false;

// Lets ms pass on the virtual clock in steps of at most kTickStepMs, with the idle ticks after each.
void pass_virtual(long long ms) {
    while (ms > 0) {
        long long step = ms < kTickStepMs ? ms : kTickStepMs;
        g_virtual_ms += step;
        ms -= step;
        Plat_Run_Idle_Ticks();
    }
}

std::string temp_dir(const char *dir) {
    if (dir && *dir) return dir;
    const char *t = std::getenv("TMPDIR");
    return (t && *t) ? t : "/tmp";
}

// mkstemp on "<dir>/<prefix>XXXXXX"; returns the descriptor, -1 on failure.
int make_unique(const char *dir, const char *prefix, char *name, int size) {
    if (!name || size < 2) return -1;
    std::string templ = temp_dir(dir);
    for (char &c : templ) if (c == '\\') c = '/';
    if (templ.back() != '/') templ += '/';
    templ += prefix ? prefix : "";
    templ += "XXXXXX";
    if (static_cast<int>(templ.size()) > size - 1) return -1;
    std::vector<char> buf(templ.begin(), templ.end());
    buf.push_back('\0');
    int fd = mkstemp(buf.data());
    if (fd < 0) return -1;
    std::memcpy(name, buf.data(), buf.size());
    return fd;
}
} // namespace

namespace plat::headless {
void set_virtual_clock(bool on, long long start_ms) {
    g_virtual_clock = on;
    g_virtual_ms = start_ms;
}
void advance_clock(long long ms) {
    if (g_ticks.empty() || !g_virtual_clock) g_virtual_ms += ms;
    else pass_virtual(ms);
}
} // namespace plat::headless

long long Plat_Clock_Ms() {
    if (g_virtual_clock) return g_virtual_ms;
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void Plat_Sleep_Ms(int ms) {
    if (ms <= 0) return;
    if (g_virtual_clock) {
        pass_virtual(ms);
        return;
    }
    if (g_ticks.empty()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        return;
    }
    long long end = Plat_Clock_Ms() + ms;
    for (long long left = ms; left > 0; left = end - Plat_Clock_Ms()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(left < kTickStepMs ? left : kTickStepMs));
        Plat_Run_Idle_Ticks();
    }
}

void Plat_Add_Idle_Tick(void (*fn)(void)) {
    if (!fn || g_ticks.size() >= 8) return;
    for (auto f : g_ticks)
        if (f == fn) return;
    g_ticks.push_back(fn);
}

void Plat_Remove_Idle_Tick(void (*fn)(void)) {
    for (std::size_t i = 0; i < g_ticks.size(); ++i)
        if (g_ticks[i] == fn) {
            g_ticks.erase(g_ticks.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
}

void Plat_Run_Idle_Ticks() {
    if (g_in_ticks) return;
    g_in_ticks = true;
    // a copy: a tick may remove itself
    std::vector<void (*)(void)> ticks = g_ticks;
    for (auto f : ticks) f();
    g_in_ticks = false;
}

int Plat_Replace_File(const char *tmp, const char *name) {
    if (!tmp || !name) return -1;
#if defined(__linux__) && defined(RENAME_EXCHANGE)
    struct stat st;
    if (lstat(name, &st) == 0 && S_ISREG(st.st_mode) &&
        renameat2(AT_FDCWD, tmp, AT_FDCWD, name, RENAME_EXCHANGE) == 0) {
        unlink(tmp);  // the earlier file, now under the temporary name
        return 0;
    }
#endif
    return std::rename(tmp, name) == 0 ? 0 : -1;
}

FILE *Plat_Temp_File_Create(const char *dir, const char *prefix, const char *mode, char *name, int size) {
    int fd = make_unique(dir, prefix, name, size);
    if (fd < 0) return nullptr;
    FILE *f = fdopen(fd, mode ? mode : "w+");
    if (!f) {
        close(fd);
        unlink(name);
        return nullptr;
    }
    // what the run leaves (the button pictures, for one) goes when the process that made it ends
    static const bool removed_at_exit = [] {
        static const pid_t owner = getpid();
        std::atexit([] {
            if (getpid() == owner) Plat_Remove_Temp_Files();
        });
        return true;
    }();
    (void)removed_at_exit;
    g_temp_files.emplace_back(name);
    return f;
}

char *Plat_Temp_Name(const char *dir, const char *prefix, char *name, int size) {
    int fd = make_unique(dir, prefix, name, size);
    if (fd < 0) return nullptr;
    close(fd);
    unlink(name);
    return name;
}

void Plat_Temp_File_Forget(const char *name) {
    if (!name) return;
    for (auto it = g_temp_files.begin(); it != g_temp_files.end(); ++it)
        if (*it == name) {
            g_temp_files.erase(it);
            return;
        }
}

int Plat_Remove_Temp_Files() {
    int n = 0;
    for (const std::string &f : g_temp_files)
        if (unlink(f.c_str()) == 0) ++n;
    g_temp_files.clear();
    return n;
}

void Plat_Console_Write(FILE *stream, const char *cp850) {
    if (!stream || !cp850) return;
    std::string u = plat::cp850_to_utf8(cp850);
    std::fwrite(u.data(), 1, u.size(), stream);
}

char *Plat_Path_Normalise(char *path) {
    if (path)
        for (char *p = path; *p; ++p)
            if (*p == '\\') *p = '/';
    return path;
}

bool Plat_Read_Line(FILE *stream, std::string &line) {
    line.clear();
    int c;
    bool any = false;
    while ((c = std::fgetc(stream)) != EOF) {
        any = true;
        if (c == '\n') break;
        line.push_back(static_cast<char>(c));
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return any;
}
