// The event log of the window library (frame title, sheets, size limits, close, exit and, when
// asked for, the drawn texts), kept in memory for in-process tests and appended to the file
// PLAT_LOG names, so that a test can follow a program it started as a process; the exit of the
// program, which an in-process test can intercept; the headless script from PLAT_SCRIPT.
#include "plat_os.h"
#include "plat_script.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

std::vector<std::string> g_lines;
constexpr std::size_t kMaxLines = 200000;
plat::Exit_Hook g_exit_hook = nullptr;

// The log file the environment names now (null when PLAT_LOG is not set): a process started
// from a test process with a log of its own (a child forked with PLAT_LOG set) writes there, not
// where the test process logged before.
std::FILE *log_file() {
    static std::FILE *file = nullptr;
    static std::string opened;
    const char *path = std::getenv("PLAT_LOG");
    const std::string wanted = path ? path : "";
    if (wanted != opened) {
        if (file) std::fclose(file);
        // appended to by every process of a test run, so opened in place: never through a link
        const int fd = wanted.empty() ? -1
                                      : open(wanted.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC,
                                             static_cast<mode_t>(Plat_New_File_Mode()));
        file = fd >= 0 ? fdopen(fd, "a") : nullptr;
        if (fd >= 0 && !file) close(fd);
        opened = wanted;
    }
    return file;
}

bool env_on(const char *name) {
    const char *v = std::getenv(name);
    return v && std::strcmp(v, "1") == 0;
}

} // namespace

namespace plat {

void log_event(const std::string &utf8) {
    if (g_lines.size() < kMaxLines) g_lines.push_back(utf8);
    if (std::FILE *f = log_file()) {
        std::fputs(utf8.c_str(), f);
        std::fputc('\n', f);
        std::fflush(f);
    }
}

const std::vector<std::string> &event_log() { return g_lines; }
void event_log_clear() { g_lines.clear(); }

// Read on every text: a child forked with PLAT_LOG_DRAW set logs its texts whatever the test
// process did before.
bool log_drawn_texts() { return env_on("PLAT_LOG_DRAW"); }

void set_exit_hook(Exit_Hook hook) { g_exit_hook = hook; }

bool load_script_from_environment() {
    if (const char *strict = std::getenv("PLAT_STRICT"); strict && std::strcmp(strict, "0") == 0)
        script_set_strict(false);
    const char *path = std::getenv("PLAT_SCRIPT");
    if (!path || !*path) return true;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "headless: the script %s cannot be read\n", path);
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (int bad = script_load(text.str())) {
        std::fprintf(stderr, "headless: line %d of the script %s is not understood\n", bad, path);
        return false;
    }
    return true;
}

} // namespace plat

void Plat_Exit(int status) {
    plat::log_event("EXIT " + std::to_string(status));
    if (g_exit_hook) g_exit_hook(status);
    std::fflush(nullptr);
    std::exit(status);
}
