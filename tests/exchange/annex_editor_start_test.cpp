// The annex editor started from the annex selection dialog's editor button: a stub annexpad in
// EXEC gets the active annex's name as its only argument; a missing one is reported at once, and
// without EXEC nothing is started.
#include "annex_active.h"
#include "annex_selection.h"

#include "plat_headless.h"
#include "plat_script.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace fs = std::filesystem;

namespace {

// The dialog on an 800 x 600 screen, the editor button clicked, then break.
void click_editor_button() {
    plat::script_reset(800, 600);
    plat::script_click(267 + 251 + 5, 190 + 7 + 4);
    plat::script_code(3);
    Nad_Selection_Dialog();
    EXPECT_EQ(plat::script_pending(), 0u);
}

TEST(AnnexEditorStart, ActiveNameReachesTheEditor) {
    // without EXEC nothing is started and nothing is said
    unsetenv("EXEC");
    unsetenv("DRAM");
    unsetenv("DATA");
    Nad_Test_Reset();
    plat::headless::clear_log();
    click_editor_button();
    EXPECT_TRUE(plat::headless::boxes().empty());

    const std::string exec = test_support::make_temp_dir("annexpad");
    setenv("EXEC", exec.c_str(), 1);
    unsetenv("DRAM");
    unsetenv("DATA");
    Nad_Test_Reset();
    plat::headless::queue_ok();
    click_editor_button();
    ASSERT_EQ(plat::headless::boxes().size(), 1u);
    EXPECT_EQ(plat::headless::boxes()[0].title, "Installationsproblem");
    std::string lines;
    for (const std::string &l : plat::headless::boxes()[0].lines) lines += l + "|";
    EXPECT_EQ(lines, "Das NXE-Werkzeug|- annexpad -|ist nicht installiert!|");

    const fs::path stub = fs::path(exec) / "annexpad";
    std::ofstream(stub) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"$(dirname \"$0\")/args.txt\"\n";
    fs::permissions(stub, fs::perms::owner_all);
    click_editor_button();
    std::ifstream args(fs::path(exec) / "args.txt");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(args), {}), "1\nDeutschland\n");
    unsetenv("EXEC");
    Nad_Test_Reset();
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
