// Clock, temporary files, path and console helpers of the platform. The run's temporary files are
// kept on a list so that a fatal stop can remove them before the process ends.
#include "plat_os.h"
#include "plat_headless.h"

#include <cerrno>
#include <chrono>
#include <csignal>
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

// The run's temporary files once more, in a table of fixed size that a signal handler can walk
// without allocating: each slot holds a path and the process that made the file.
constexpr int kSignalSlots = 256;
constexpr int kSignalPathSize = 1024;
struct Signal_Slot {
    volatile sig_atomic_t used;
    pid_t owner;
    char path[kSignalPathSize];
};
Signal_Slot g_signal_slots[kSignalSlots];

void signal_table_add(const char *name) {
    if (std::strlen(name) >= static_cast<std::size_t>(kSignalPathSize)) return;
    for (Signal_Slot &s : g_signal_slots)
        if (!s.used) {
            std::memcpy(s.path, name, std::strlen(name) + 1);
            s.owner = getpid();
            s.used = 1;
            return;
        }
}

void signal_table_remove(const char *name) {
    for (Signal_Slot &s : g_signal_slots)
        if (s.used && std::strcmp(s.path, name) == 0) {
            s.used = 0;
            return;
        }
}

// A stopping signal: the files this process made go, then the signal takes its default course
// (the handler was reset on entry; the signal is delivered again when the handler returns).
void remove_on_signal(int sig) {
    const int saved = errno;
    const pid_t self = getpid();
    for (Signal_Slot &s : g_signal_slots)
        if (s.used && s.owner == self) unlink(s.path);
    errno = saved;
    raise(sig);
}

// Takes SIGTERM, SIGHUP and SIGINT where nobody else has: an ignored signal stays ignored and a
// handler of the program's own stays in place.
void install_signal_removal() {
    for (int sig : {SIGTERM, SIGHUP, SIGINT}) {
        struct sigaction old{};
        if (sigaction(sig, nullptr, &old) != 0 || old.sa_handler != SIG_DFL || (old.sa_flags & SA_SIGINFO)) continue;
        struct sigaction sa{};
        sa.sa_handler = remove_on_signal;
        sigemptyset(&sa.sa_mask);
        sa.sa_flags = SA_RESETHAND;
        sigaction(sig, &sa, nullptr);
    }
}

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

unsigned Plat_New_File_Mode() {
    // the mask as the kernel reports it, which leaves it untouched; where it does not, it is set
    // and set back at once
    unsigned mask = 0;
    bool known = false;
    if (FILE *f = std::fopen("/proc/self/status", "re")) {
        char line[256];
        while (!known && std::fgets(line, sizeof line, f)) known = std::sscanf(line, "Umask: %o", &mask) == 1;
        std::fclose(f);
    }
    if (!known) {
        const mode_t m = umask(022);
        umask(m);
        mask = m;
    }
    return 0666u & ~mask;
}

bool Plat_File_Read_Only(const char *path) {
    struct stat st;
    if (!path || stat(path, &st) != 0) return false;
    if (st.st_uid == geteuid()) return (st.st_mode & S_IWUSR) == 0;
    return access(path, W_OK) != 0 && errno == EACCES;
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
    // what the run leaves (the button pictures, for one) goes when the process that made it ends,
    // and when a signal stops it
    static const bool removed_at_exit = [] {
        static const pid_t owner = getpid();
        std::atexit([] {
            if (getpid() == owner) Plat_Remove_Temp_Files();
        });
        install_signal_removal();
        return true;
    }();
    (void)removed_at_exit;
    g_temp_files.emplace_back(name);
    signal_table_add(name);
    return f;
}

char *Plat_Temp_Name(const char *dir, const char *prefix, char *name, int size) {
    int fd = make_unique(dir, prefix, name, size);
    if (fd < 0) return nullptr;
    close(fd);
    unlink(name);
    return name;
}

void Plat_Remove_On_Stop(const char *name) {
    if (!name) return;
    static const bool installed = [] {
        install_signal_removal();
        return true;
    }();
    (void)installed;
    signal_table_add(name);
}

void Plat_Keep_On_Stop(const char *name) {
    if (name) signal_table_remove(name);
}

void Plat_Temp_File_Forget(const char *name) {
    if (!name) return;
    signal_table_remove(name);
    for (auto it = g_temp_files.begin(); it != g_temp_files.end(); ++it)
        if (*it == name) {
            g_temp_files.erase(it);
            return;
        }
}

int Plat_Remove_Temp_Files() {
    int n = 0;
    for (const std::string &f : g_temp_files) {
        signal_table_remove(f.c_str());
        if (unlink(f.c_str()) == 0) ++n;
    }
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
