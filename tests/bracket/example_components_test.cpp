// The bundled example components K001 and K002: the generator that builds their records and writes
// examples/K00N_01.INP with the bracket's own writer (BRACKET_UPDATE_GOLDEN=1 rewrites them), and
// the check that the files in examples/ are what it writes.
#include "example_components.h"

#include "main_test_util.h"
#include "shipped_catalogue.h"
#include "bracket_record_check.h"
#include "annex_active.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace BRACKET_TEST_FILE_ID {

using example_components::Example;

TEST(ExampleComponents, FilesAreWhatTheGeneratorWrites) {
    // the records take the partial factors of the annex in force: none is, as at the program's
    // start, whatever annex an earlier test left active
    Nad_Test_Reset();
    test_support::Shipped_Catalogue catalogue;  // the presets' sections
    for (Example which : {Example::K001, Example::K002}) {
        const std::string name = example_components::name(which);
        SCOPED_TRACE(name);
        const std::string written = example_components::input_file_text(which);
        ASSERT_FALSE(written.empty());
        const std::string path = std::string(BRACKET_SOURCE_DIR) + "/examples/" + name + "_01.INP";
        if (std::getenv("BRACKET_UPDATE_GOLDEN")) main_test::write_file(path, written);
        EXPECT_EQ(main_test::read_file(path), written)
            << "examples/" << name << "_01.INP is not what the generator writes; rerun with BRACKET_UPDATE_GOLDEN=1";
    }
}

TEST(ExampleComponents, FilesReadBackIntoTheRecords) {
    // what the reader makes of each file is the record the generator built: written again it
    // gives the same bytes, and the data check finds nothing
    test_support::Shipped_Catalogue catalogue;
    for (Example which : {Example::K001, Example::K002}) {
        SCOPED_TRACE(example_components::name(which));
        example_components::Built built(which);
        const std::string file = example_components::input_file_text(which);
        EXPECT_EQ(example_components::read_and_write_again(file), file);
        Konsole_Derive_Values(built.r);
        EXPECT_EQ(Konsole_Data_Check(&built.r->data, stdout, 0, 0), 0) << "the data check's lines are above";
    }
}

// The inputs of the batch benchmark (bench/batch_run.sh): K002 with n ULS load cases for each n of
// BRACKET_BATCH_COUNTS, written as <BRACKET_BATCH_DIR>/<n>/KB_01.INP. Runs only when asked.
TEST(ExampleComponents, WritesTheBatchBenchmarkInputs) {
    const char *dir = std::getenv("BRACKET_BATCH_DIR");
    const char *counts = std::getenv("BRACKET_BATCH_COUNTS");
    if (!dir || !counts) GTEST_SKIP() << "the batch benchmark's inputs are written when BRACKET_BATCH_DIR is set";
    test_support::Shipped_Catalogue catalogue;
    for (const char *p = counts; *p;) {
        char *end = nullptr;
        const long n = std::strtol(p, &end, 10);
        if (end == p) break;
        p = end;
        ASSERT_GE(n, 1);
        ASSERT_LE(n, 100000);
        const std::string folder = std::string(dir) + "/" + std::to_string(n);
        std::filesystem::create_directories(folder);
        const std::string text = example_components::input_file_text(Example::K002, static_cast<int>(n));
        ASSERT_FALSE(text.empty()) << n;
        main_test::write_file(folder + "/KB_01.INP", text);
    }
}

}  // namespace BRACKET_TEST_FILE_ID
