// The EN 1992 values of the built-in annex "Deutschland": read once per run from its annex file
// in DATA/NAD, with the option number of the file's header.
#include "annex_ec012.h"

#include "annex_file.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace {

TEST(NadEC2German, ValuesOfTheBuiltInAnnex) {
    const char *was = std::getenv("DATA");
    const bool had = was != nullptr;
    const std::string kept = had ? was : "";
    const std::string data = test_support::make_temp_dir("nadde");
    std::filesystem::create_directories(data + "/NAD");
    Nad_Annex_Set de{};
    Nad_Annex_Set_Defaults(&de);
    de.option = 1;
    std::snprintf(de.name, sizeof de.name, "%s", "Deutschland");
    de.ec2.alpha_cc = 0.85;
    de.ec2.gamma_c[3] = 1.3;
    FILE *f = std::fopen((data + "/NAD/Deutschland.NAD").c_str(), "w");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Nad_File_Write(f, &de), 1);
    ASSERT_EQ(std::fclose(f), 0);
    setenv("DATA", data.c_str(), 1);

    Nad_EC2_Block b{};
    b.layout = 7;
    Nad_EC2_German_Values(&b);
    EXPECT_DOUBLE_EQ(b.alpha_cc, 0.85);
    EXPECT_DOUBLE_EQ(b.gamma_c[3], 1.3);
    EXPECT_EQ(b.option, 1);    // the header's option number
    EXPECT_EQ(b.layout, 20);   // the defaults' layout, kept by the copy
    // the file is read once: later calls copy what was read, even without it
    std::filesystem::remove_all(data);
    unsetenv("DATA");
    Nad_EC2_Block c{};
    Nad_EC2_Defaults(&c);
    Nad_EC2_German_Values(&c);
    EXPECT_DOUBLE_EQ(c.alpha_cc, 0.85);
    if (had) setenv("DATA", kept.c_str(), 1);
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
