// The version text of a program folder, read from EXEC/<folder>/VERSION.
#include "normref.h"
#include "temp_dir.h"

#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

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
    EXPECT_EQ(NormRef_Set_EC_Edition(0), 0);
}
} // namespace
