// Helpers of the viewer tests: bracket data files written with the bracket program's own writer
// (the example component with load carriers changed per side), the four environment folders,
// and a run of the built sketchview_NNN as a child process, headless with a script and an event
// log, its exit status and log read back; a private X display with a window manager running.
#pragma once

#include "bracket_record.h"
#include "bracket_record_file.h"
#include "plat_script.h"
#include "temp_dir.h"
#include "xvfb_support.h"

#include <gtest/gtest.h>

#include <cairo.h>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <signal.h>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace viewer_test {

// The input file of the old example component of the test fixtures, and the bundled two-sided
// example K002.
inline const char *const kFixtureInput = BRACKET_SOURCE_DIR "/tests/fixtures/K001_01.INP";
inline const char *const kTwoSidedExample = BRACKET_SOURCE_DIR "/examples/K002_01.INP";

// A bracket record read from an input file (the old example component unless given), freed at the
// end.
struct Example_Record {
    std::unique_ptr<Konsole_Record> r{new Konsole_Record{}};
    explicit Example_Record(const char *input = kFixtureInput) {
        std::FILE *f = std::fopen(input, "r");
        EXPECT_NE(f, nullptr);
        if (f) {
            EXPECT_EQ(Konsole_Read_Record(f, r.get()), 0);
            std::fclose(f);
        }
    }
    ~Example_Record() { Konsole_Free_Record(r.get()); }
    Konsole_Record *operator->() { return r.get(); }
};

// Gives side k a load carrier (the column section as carrier), with or without ribs and with the
// spreading length s.
inline void set_carrier(Konsole_Record *r, int k, bool ribs, double s) {
    Konsole_Side_Record &side = r->data.side[k];
    side.carrier_switch = 1;
    side.carrier = r->data.column;
    side.ribs_included = ribs ? 1 : 0;
    side.s_s = s;
}

// Writes the example (or the record of another input file) with both sides shown and the change
// applied, as the bracket program writes its viewer data file.
inline void write_bracket_file(const std::string &path, const std::function<void(Konsole_Record *)> &change = {},
                               const char *input = kFixtureInput) {
    Example_Record rec(input);
    rec->data.sides = KONSOLE_SIDES_BOTH;
    if (change) change(rec.r.get());
    // written beside and then renamed, as the bracket program does: a viewer that looks in between
    // never takes a file still being written (an empty one would be a state it cannot read, and
    // the state or end word written after it would be lost)
    const std::string part = path + ".part";
    std::FILE *f = std::fopen(part.c_str(), "w");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Konsole_Write_Record(f, rec.r.get()), 0);
    std::fclose(f);
    ASSERT_EQ(std::rename(part.c_str(), path.c_str()), 0);
}

// A text file put in place whole (written beside, then renamed), as a viewer's data file must be.
inline void write_text(const std::string &path, const std::string &text) {
    const std::string part = path + ".part";
    std::ofstream(part, std::ios::binary) << text;
    std::rename(part.c_str(), path.c_str());
}

inline bool exists(const std::string &path) { return access(path.c_str(), F_OK) == 0; }

// The four environment folders of a run.
struct Environment {
    std::string exec, temp, data, dram;
    Environment()
        : exec(test_support::make_temp_dir("exec")), temp(test_support::make_temp_dir("temp")),
          data(test_support::make_temp_dir("data")), dram(test_support::make_temp_dir("dram")) {
        // the built-in annexes, which the bracket reader's data check activates
        std::filesystem::create_directories(data + "/NAD");
        for (const char *nad : {"Standard.NAD", "Deutschland.NAD"})
            std::filesystem::copy_file(std::string(BRACKET_SOURCE_DIR) + "/data/NAD/" + nad, data + "/NAD/" + nad);
    }
};

struct Viewer_Run {
    int status = -1;           // exit status; 200 killed by a signal, 201 timed out
    std::vector<std::string> log;
    bool has(const std::string &prefix) const {
        for (const std::string &l : log)
            if (l.rfind(prefix, 0) == 0) return true;
        return false;
    }
    // Index of the first line that begins with prefix, or -1.
    int index(const std::string &prefix) const {
        for (std::size_t i = 0; i < log.size(); ++i)
            if (log[i].rfind(prefix, 0) == 0) return static_cast<int>(i);
        return -1;
    }
};

// Runs <build>/<program> with the arguments, headless and strict, the script and the given
// environment (a value of nullopt removes the variable); the event log with the drawn texts.
inline Viewer_Run run_viewer(const std::string &program, const std::vector<std::string> &args, const std::string &script,
                      const std::map<std::string, std::optional<std::string>> &env, int seconds = 60) {
    const std::string dir = test_support::make_temp_dir("run");
    const std::string script_path = dir + "/script", log_path = dir + "/log";
    write_text(script_path, script);
    std::map<std::string, std::optional<std::string>> vars = {
        {"PLAT_MODE", "headless"},         {"PLAT_STRICT", "1"},           {"PLAT_SCRIPT", script_path},
        {"PLAT_LOG", log_path},            {"PLAT_LOG_DRAW", "1"},         {"PLAT_SCREEN", "800x600"},
        {"PLAT_APPLICATION_NUMBER", std::nullopt}, {"DISPLAY", std::nullopt}};
    // under the sanitizers the child's leak check is left to the in-process tests: a report at its
    // exit would turn every status into 23
    const char *asan = std::getenv("ASAN_OPTIONS");
    vars["ASAN_OPTIONS"] = std::string(asan ? asan : "") + (asan && *asan ? ":" : "") + "detect_leaks=0";
    for (const auto &[k, v] : env) vars[k] = v;
    std::vector<std::string> entries;
    for (char **e = environ; *e; ++e) {
        std::string entry = *e;
        if (!vars.count(entry.substr(0, entry.find('=')))) entries.push_back(entry);
    }
    for (const auto &[k, v] : vars)
        if (v) entries.push_back(k + "=" + *v);
    std::vector<char *> envp;
    for (std::string &e : entries) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string exe = std::string(BRACKET_BINARY_DIR) + "/" + program;
    std::vector<std::string> argv_s = {exe};
    argv_s.insert(argv_s.end(), args.begin(), args.end());
    std::vector<char *> argv;
    for (std::string &a : argv_s) argv.push_back(a.data());
    argv.push_back(nullptr);
    Viewer_Run run;
    pid_t pid = 0;
    if (posix_spawn(&pid, exe.c_str(), nullptr, nullptr, argv.data(), envp.data()) != 0) return run;
    for (int i = 0; i < seconds * 20; ++i) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 200;
            break;
        }
        usleep(50000);
    }
    if (run.status < 0) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        run.status = 201;
    }
    std::ifstream in(log_path);
    for (std::string line; std::getline(in, line);) run.log.push_back(line);
    return run;
}

inline std::map<std::string, std::optional<std::string>> env_of(const Environment &e) {
    return {{"EXEC", e.exec}, {"TEMP", e.temp}, {"DATA", e.data}, {"DRAM", e.dram}};
}

// The pixels of a PNG as 0xRRGGBB, with its size (empty when it cannot be read).
inline std::vector<unsigned> read_png(const std::string &path, int &w, int &h) {
    std::vector<unsigned> px;
    w = h = 0;
    cairo_surface_t *s = cairo_image_surface_create_from_png(path.c_str());
    if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
        w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
        cairo_surface_flush(s);
        const unsigned char *data = cairo_image_surface_get_data(s);
        const int stride = cairo_image_surface_get_stride(s);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                px.push_back(reinterpret_cast<const std::uint32_t *>(data + y * stride)[x] & 0xFFFFFFu);
    }
    cairo_surface_destroy(s);
    return px;
}

// Pixels whose colour differs by more than 48 in a channel (-1 for pictures of different size).
inline int differing(const std::vector<unsigned> &a, const std::vector<unsigned> &b) {
    if (a.size() != b.size() || a.empty()) return -1;
    int n = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        for (int shift : {0, 8, 16})
            if (std::abs(int((a[i] >> shift) & 255) - int((b[i] >> shift) & 255)) > 48) {
                ++n;
                break;
            }
    return n;
}

#ifdef HAVE_XLIB
// A child process killed and waited for when the object goes (none where pid is 0 or less).
struct Child_Stopper {
    pid_t pid;
    ~Child_Stopper() {
        if (pid > 0) kill(pid, SIGKILL);
        if (pid > 0) xvfb_support::wait_child(pid, 5);
    }
};

// A private Xvfb display (1280 x 1024) with a window manager (evilwm) running on it and a
// connection to it that ignores X errors; the manager, the connection and the server are ended
// again when the object goes.
struct Managed_Display {
    xvfb_support::Xvfb x;
    std::string display;  // ":N"
    Display *d = nullptr;
    pid_t wm = -1;

    Managed_Display() = default;
    Managed_Display(const Managed_Display &) = delete;
    Managed_Display &operator=(const Managed_Display &) = delete;
    ~Managed_Display() {
        { Child_Stopper stop_wm{wm}; }
        if (d) XCloseDisplay(d);
    }
    static int ignore_x_error(Display *, XErrorEvent *) { return 0; }

    // Starts the server, opens the display and starts the manager, up once it puts a new window
    // into a frame of its own. False where the test must return: skipped as FLTK, Xvfb or evilwm
    // are missing or do not come up here, or failed as the display cannot be opened.
    bool start() {
        bool up = false;
        [&] {
            if (!plat::fltk_available()) WINDOW_TEST_SKIP() << "built without FLTK: there is no window to test";
            const std::string xvfb = xvfb_support::find_in_path("Xvfb");
            if (xvfb.empty()) WINDOW_TEST_SKIP() << "Xvfb is not installed (scripts/setup.sh installs it)";
            const std::string evilwm = xvfb_support::find_in_path("evilwm");
            if (evilwm.empty()) WINDOW_TEST_SKIP() << "evilwm is not installed (scripts/setup.sh installs it)";
            if (!x.start(xvfb, "1280x1024x24")) WINDOW_TEST_SKIP() << "Xvfb could not open a display here";
            display = ":" + std::to_string(x.display);
            XSetErrorHandler(ignore_x_error);
            d = XOpenDisplay(display.c_str());
            ASSERT_NE(d, nullptr);
            wm = xvfb_support::start_window_manager(evilwm, display);
            if (!xvfb_support::window_manager_up(d)) WINDOW_TEST_SKIP() << "the window manager did not come up";
            up = true;
        }();
        return up;
    }
};
#endif

} // namespace viewer_test
