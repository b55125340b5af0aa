// The version text of a program folder, read from EXEC/<folder>/VERSION.
#include "normref.h"
#include "temp_dir.h"

#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace BRACKET_TEST_FILE_ID {

namespace {
TEST(NormRef, VersionTextWithOverwrites) {
    std::string exec = test_support::make_temp_dir("exec");
    std::string folder = exec + "/QV-EC301";
    ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
    std::string file = folder + "/VERSION";
    FILE *f = std::fopen(file.c_str(), "w");
    std::fputs("QV-EC301 Version 03.2024\r\nPatch <25 und <26\nnichts\n", f);
    std::fclose(f);
    setenv("EXEC", exec.c_str(), 1);
    const char *v = NormRef_Read_Version("QV-EC301");
    ASSERT_NE(v, nullptr);
    EXPECT_STREQ(v, "QV-EC301 Version 03.2026");   // the last '<' wins
    EXPECT_EQ(NormRef_Read_Version("QV-EC399"), nullptr);
    EXPECT_STREQ(v, "QV-EC301 Version 03.2026");   // a failed read leaves the text as it was
    unsetenv("EXEC");
    EXPECT_EQ(NormRef_Read_Version("QV-EC301"), nullptr);
    std::remove(file.c_str());
    rmdir(folder.c_str());
    rmdir(exec.c_str());
    EXPECT_EQ(NormRef_Set_EC_Edition(1), 1);
    EXPECT_EQ(NormRef_Get_EC_Edition(), 1);
    EXPECT_EQ(NormRef_Set_EC_Edition(0), 0);
}

// Short and odd VERSION files: only a line end is cut, every index stays inside the text, and an
// empty file names no version.
TEST(NormRef, VersionTextEdgeCases) {
    std::string exec = ::testing::TempDir() + "execXXXXXX";
    ASSERT_NE(mkdtemp(exec.data()), nullptr);
    std::string folder = exec + "/P";
    ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
    std::string file = folder + "/VERSION";
    setenv("EXEC", exec.c_str(), 1);
    struct Case {
        const char *text;
        const char *version;   // null: no version
    } cases[] = {
        {"x.y.01\n<ab\n", "x.y.ab"},
        {"x.y.01", "x.y.01"},
        {"\n<ab\n", ""},
        {"a\n<bc\n", "a"},
        {"<1\n<", "<1"},
        {"", nullptr},
    };
    for (const Case &c : cases) {
        FILE *f = std::fopen(file.c_str(), "w");
        std::fputs(c.text, f);
        std::fclose(f);
        const char *v = NormRef_Read_Version("P");
        if (!c.version) {
            EXPECT_EQ(v, nullptr) << c.text;
            continue;
        }
        ASSERT_NE(v, nullptr) << c.text;
        EXPECT_STREQ(v, c.version) << c.text;
    }
    unsetenv("EXEC");
    std::remove(file.c_str());
    rmdir(folder.c_str());
    rmdir(exec.c_str());
}
} // namespace

}  // namespace BRACKET_TEST_FILE_ID
