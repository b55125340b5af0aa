// Starting programs without a shell: waiting for the exit status, keeping the process id and
// testing whether it still runs, a missing program, a name given with ".exe".
#include "vexowin_process.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <unistd.h>

namespace BRACKET_TEST_FILE_ID {

TEST(ProcessSpawn, WaitKeepAndMissing) {
    struct Case {
        const char *program;
        std::vector<const char *> args;
        int result;
    } cases[] = {
        {"/bin/sh", {"sh", "-c", "exit 3", nullptr}, 3},
        {"/bin/sh", {"sh", "-c", "echo $1 > /dev/null", "sh", "a b; exit 7", nullptr}, 0},   // no shell parsing of arguments
        {"/bin/true.exe", {"true", nullptr}, 0},
        {"/kein/solches/programm", {"x", nullptr}, -1},
    };
    for (const Case &c : cases) EXPECT_EQ(NXESpawnv(0, c.program, c.args.data()), c.result) << c.program;

    const char *sleeper[] = {"sleep", "30", nullptr};
    int id = NXESpawnv(2, "/bin/sleep", sleeper);
    ASSERT_GT(id, 0);
    EXPECT_EQ(CheckNXEProcess(id), 0);
    kill(id, SIGKILL);
    int ended = 0;
    for (int i = 0; i < 100 && !ended; ++i) {
        ended = CheckNXEProcess(id);
        if (!ended) usleep(10000);
    }
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(CheckNXEProcess(-1), 1);
}

}  // namespace BRACKET_TEST_FILE_ID
