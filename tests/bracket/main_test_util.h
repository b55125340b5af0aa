// Helpers of the start-up tests: fresh directories, files, Main_Run with its output captured and
// the script of an interactive run on a 1280 x 1024 headless screen.
#pragma once

#include "main_start.h"

#include "annex_active.h"
#include "io_text.h"
#include "main_names.h"
#include "path_files.h"
#include "rec_version.h"
#include "vexowin_draw.h"

#include "plat_script.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace main_test {

inline std::string fresh_dir(const char *tag) { return test_support::make_temp_dir(std::string("bracket_") + tag); }

inline void write_file(const std::string &path, const std::string &text) {
    std::ofstream(path, std::ios::binary) << text;
}

inline std::string read_file(const std::string &path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

inline std::set<std::string> files_in(const std::string &dir) {
    std::set<std::string> names;
    for (const auto &e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
    return names;
}

struct Run_Result {
    int status;
    std::string out, err;
};

// The folders of a run as the run script installs them: DATA with the shipped annexes, EXEC with
// the program's definition file, and a folder holding the example component.
struct Shipped_Example {
    std::string data, exec, dir;
};

// The files installed as the run script installs them (annexes, profile catalogue, the registry
// entry). The component is the old example K001 of the test fixtures, or with `example` ("K001", "K002")
// the bundled example component of that name from examples/.
inline Shipped_Example shipped_example(const char *tag, const char *example = nullptr) {
    const std::string shipped = std::string(BRACKET_SOURCE_DIR) + "/data";
    Shipped_Example e{fresh_dir((std::string(tag) + "_data").c_str()), fresh_dir((std::string(tag) + "_exec").c_str()),
                      fresh_dir(tag)};
    fs::create_directories(e.data + "/NAD");
    fs::create_directories(e.exec + "/QV-BRACKET");
    for (const char *name : {"Standard.NAD", "Deutschland.NAD"})
        fs::copy_file(shipped + "/NAD/" + name, e.data + "/NAD/" + name);
    fs::copy_file(shipped + "/exec/QV-BRACKET/APP181.DEF", e.exec + "/QV-BRACKET/APP181.DEF");
    fs::copy_file(fs::path(PROFIL_SHIPPED_DATA) / "PROFIL", fs::path(e.data) / "PROFIL");
    const std::string src = std::string(BRACKET_SOURCE_DIR);
    const std::string base = example ? example : "K001";
    write_file(e.dir + "/" + base + "_01.INP",
               read_file(example ? src + "/examples/" + base + "_01.INP" : src + "/tests/fixtures/K001_01.INP"));
    write_file(e.dir + "/" + base + "_01.TXT", read_file(src + "/examples/" + base + "_01.TXT"));
    return e;
}

// A fresh DATA folder with the shipped annexes and profile catalogue: the annex in force is
// "Deutschland" as named and the profiles are found, whatever else the run finds missing.
// The texts of the last results page drawn in a headless run: from its last "Ausnutzung für" on,
// up to the end dialog drawn over it (whose texts are none of the page's).
inline std::vector<plat::Drawn_Text> last_results_page_texts() {
    const std::vector<plat::Drawn_Text> &drawn = plat::texts_drawn();
    std::size_t from = drawn.size();
    for (std::size_t i = 0; i < drawn.size(); ++i)
        if (drawn[i].text == "Ausnutzung f\x81r") from = i;
    std::vector<plat::Drawn_Text> page;
    for (std::size_t i = from; i < drawn.size() && drawn[i].text != "Ende"; ++i) page.push_back(drawn[i]);
    return page;
}

inline std::string annex_only_data() {
    const std::string dir = fresh_dir("annexdata");
    fs::create_directories(dir + "/NAD");
    for (const char *name : {"Standard.NAD", "Deutschland.NAD"})
        fs::copy_file(std::string(BRACKET_SOURCE_DIR) + "/data/NAD/" + name, dir + "/NAD/" + name);
    fs::copy_file(fs::path(PROFIL_SHIPPED_DATA) / "PROFIL", fs::path(dir) / "PROFIL");
    return dir;
}

// The shipped annex "Deutschland" in force for as long as it lives, as a user's run has it: read
// from the test's DATA folder (a test_support::Shipped_Catalogue's, which keeps its catalogue),
// into which the shipped annexes are copied, or from a folder of them alone where DATA is unset.
// The annex state before, and an unset DATA, come back at its end.
class Shipped_Annex_In_Force {
  public:
    Shipped_Annex_In_Force() {
        const char *data = std::getenv("DATA");
        if (!data) {
            own_ = true;
            setenv("DATA", annex_only_data().c_str(), 1);
        } else {
            fs::create_directories(std::string(data) + "/NAD");
            for (const char *name : {"Standard.NAD", "Deutschland.NAD"})
                fs::copy_file(std::string(BRACKET_SOURCE_DIR) + "/data/NAD/" + name,
                              std::string(data) + "/NAD/" + name, fs::copy_options::overwrite_existing);
        }
        Nad_Test_Reset();
        Nad_Set_Active_By_Name("Deutschland");
    }
    ~Shipped_Annex_In_Force() {
        if (own_) unsetenv("DATA");
        Nad_Test_Reset();
    }
    Shipped_Annex_In_Force(const Shipped_Annex_In_Force &) = delete;
    Shipped_Annex_In_Force &operator=(const Shipped_Annex_In_Force &) = delete;

  private:
    bool own_ = false;
};

// Main_Run with the given arguments behind the program name; EXEC set to exec unless null, DRAM
// to dram when given, DATA to data when given ("" leaves DATA unset), otherwise to a folder with
// the shipped annexes only.
inline Run_Result run_main(const std::vector<std::string> &args, const char *exec, const char *dram = nullptr,
                           const char *data = nullptr) {
    std::vector<std::string> a = {"bracket_under_test"};
    a.insert(a.end(), args.begin(), args.end());
    std::vector<char *> argv;
    for (std::string &s : a) argv.push_back(s.data());
    argv.push_back(nullptr);
    if (exec) setenv("EXEC", exec, 1);
    else unsetenv("EXEC");
    if (dram) setenv("DRAM", dram, 1);
    else unsetenv("DRAM");
    const std::string annexes = data ? "" : annex_only_data();
    // every run starts as a program does, with no annex active: what the run finds in force follows
    // its own folders, not those of a run before it
    Nad_Test_Reset();
    if (!data)
        setenv("DATA", annexes.c_str(), 1);
    else if (*data)
        setenv("DATA", data, 1);
    else unsetenv("DATA");
    setenv("PLAT_MODE", "headless", 1);
    setenv("PLAT_SCREEN", "1280x1024", 1);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    int status = -1;
    try {
        status = Main_Run(static_cast<int>(a.size()), argv.data());
    } catch (...) {
        // release the captures so that the failure can be reported
        std::string out = testing::internal::GetCapturedStdout(), err = testing::internal::GetCapturedStderr();
        ADD_FAILURE() << "Main_Run threw; stdout:\n" << out << "\nstderr:\n" << err;
        throw;
    }
    Run_Result r{status, testing::internal::GetCapturedStdout(), testing::internal::GetCapturedStderr()};
    unsetenv("EXEC");
    unsetenv("DRAM");
    unsetenv("DATA");
    return r;
}

// Screen positions of the interactive run on a 1280 x 1024 screen.
const int kW = 1280;
inline int bar_item_x(int offset) { return kW - 321 + offset + 20; }
const int kEnd = 270, kHelp = 225, kPlot = 180, kPrint = 135, kPreview = 90, kPrintControl = 45;
inline int tab_x(int tab) { return 4 + 71 * (tab - 1) + 35; }

// A click on a button-bar item: the sheet editor answers the bar for the first move, the bar
// follows the pointer from the second one and takes the click.
inline void script_bar_click(int x, int y) {
    plat::script_move(x, y);
    plat::script_move(x, y);
    plat::script_press(x, y);
    plat::script_release(x, y);
}

// The end dialog's answer in a script: OK with the first option (save), or a click on the second
// option (quit without saving) and OK. The dialog stands at the screen centre: 260 wide, its top
// 77 above the centre, the options from (x1 + 10, y1 + 40).
enum { END_SAVE = 1, END_QUIT = 0 };
inline void script_end_dialog(int answer) {
    if (answer == END_QUIT) plat::script_click(kW / 2 - 130 + 10 + 60, 1024 / 2 - 77 + 40 + 52);
    plat::script_code(2);
}

// Script of an interactive run: the clicks given, then "Ende" and the end dialog's answer.
inline void script_run(const std::vector<std::pair<int, int>> &clicks, int end_answer) {
    plat::script_reset(kW, 1024);
    for (auto [x, y] : clicks) {
        if (y < 50 && x > kW - 340) script_bar_click(x, y);
        else plat::script_click(x, y);
    }
    script_bar_click(bar_item_x(kEnd), 20);
    script_end_dialog(end_answer);
}

const char *const kUsage = "usage: bracket_under_test Bauteilkennung Icon-Id File-Id Pos-Id\n";

// In a child process: sets the program up as a run on component <base> (the environment's EXEC
// and DATA, headless, quiet) and reads its input file; false where that fails.
inline bool open_component_in_child(const std::string &base, const std::string &exec, const std::string &data) {
    if (FILE *null = std::freopen("/dev/null", "w", stderr)) (void)null;
    setenv("EXEC", exec.c_str(), 1);
    setenv("DATA", data.c_str(), 1);
    setenv("PLAT_MODE", "headless", 1);
    Nad_Test_Reset();
    if (Main_Set_Names(base.c_str(), 1, 12) != 0) return false;
    Path_Set_Component_Base(Main_Identifier());
    Rec_Quiet_Mode = 1;
    Io_Init_Environment_Stdio();
    Init_RFont();
    Main_Read_Input_File();
    return !Main_Input_Read_Failed();
}

} // namespace main_test
