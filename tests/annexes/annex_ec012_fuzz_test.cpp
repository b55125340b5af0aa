// Replays the corpus of the fuzz target of the EN 1990 and EN 1992 section readers and the EN 1991
// table files through the target's body.
#include "annex_ec012_fuzz.h"
#include "olist_test_util.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

namespace {

using olist_test::read_file;

TEST(AnnexEC012Fuzz, CorpusReplay) {
    const std::string dir = std::string(TEST_FIXTURES) + "/annex_ec012_corpus";
    DIR *d = opendir(dir.c_str());
    ASSERT_NE(d, nullptr);
    int per_reader[3] = {0, 0, 0};
    while (dirent *e = readdir(d)) {
        if (e->d_name[0] == '.') continue;
        const std::string bytes = read_file(dir + "/" + e->d_name);
        ASSERT_FALSE(bytes.empty()) << e->d_name;
        const int reader = bytes[0] - '0';
        if (reader >= 0 && reader <= 2) ++per_reader[reader];
        EXPECT_EQ(Annex_EC012_Fuzz_One(reinterpret_cast<const uint8_t *>(bytes.data()), bytes.size()), 0)
            << e->d_name;
    }
    closedir(d);
    for (int r = 0; r < 3; ++r) EXPECT_GE(per_reader[r], 3) << "reader " << r;
    EXPECT_EQ(Annex_EC012_Fuzz_One(nullptr, 0), 0);
}

// The table files of the corpus give what the reader tests expect: the fixture's three tables,
// and nothing of a definition whose table would be too large.
TEST(AnnexEC012Fuzz, CorpusTablesRead) {
    using namespace annex_ec012_fuzz;
    const std::string fixture = read_file(std::string(TEST_FIXTURES) + "/annex_ec012_corpus/ec1_fixture.txt");
    const std::string values = ec1_values([&] {
        const std::string bytes = fixture.substr(1);
        put_file(table_folder() + "/NAD/WUSL-Tabs.def", bytes.substr(0, bytes.find("\n=====\n")));
        put_file(table_folder() + "/NAD/WUSL-Tabs.val", bytes.substr(bytes.find("\n=====\n") + 7));
        setenv("DATA", table_folder().c_str(), 1);
        Nad_EC1_Tables t{};
        EXPECT_EQ(Nad_EC1_Read_Definitions(&t), 3);
        Nad_EC1_Clear_Values(&t);
        Nad_EC1_Defaults(&t);
        unsetenv("DATA");
        return t;
    }());
    EXPECT_NE(values.find("~TAB8\nEmpfehlung\n  0.700  0.800\n"), std::string::npos);
    EXPECT_NE(values.find("~TAB9\nTiefland\n"), std::string::npos);
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
