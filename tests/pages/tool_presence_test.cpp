// Presence of the internal-forces selection tool: EXEC unset, a folder without the tool, a
// folder with it.
#include "tool_presence.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace BRACKET_TEST_FILE_ID {

namespace {

// Puts EXEC back when the test's scope ends, also when a failed ASSERT returns early. The value is
// copied into a string because a later setenv may invalidate the pointer getenv returned; had
// keeps an unset variable apart from one set to empty.
struct Exec_Guard {
    std::string saved;
    bool had;
    Exec_Guard() : had(std::getenv("EXEC") != nullptr) {
        if (had) saved = std::getenv("EXEC");
    }
    ~Exec_Guard() {
        if (had) setenv("EXEC", saved.c_str(), 1);
        else unsetenv("EXEC");
    }
};

TEST(ToolPresence, FollowsTheProgramFileInExec) {
    Exec_Guard guard;
    unsetenv("EXEC");
    EXPECT_EQ(CutSel_Tool_Present(), 0);
    std::string dir = test_support::make_temp_dir("exec_tool");
    setenv("EXEC", dir.c_str(), 1);
    EXPECT_EQ(CutSel_Tool_Present(), 0);
    std::string tool = dir + "/Vantrel.exe";
    // An empty file is enough to turn the answer from 0 to 1.
    FILE *f = std::fopen(tool.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    EXPECT_EQ(CutSel_Tool_Present(), 1);
    std::remove(tool.c_str());
    rmdir(dir.c_str());
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
