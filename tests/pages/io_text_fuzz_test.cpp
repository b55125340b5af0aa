// Replays the reader fuzz corpus through the fuzz target's body: every reader ends on every input.
#include "io_text_fuzz.h"

#include <dirent.h>
#include <gtest/gtest.h>
#include <string>

namespace BRACKET_TEST_FILE_ID {

TEST(ReaderFuzzCorpus, EveryInputIsReadToTheEnd) {
    std::string dir = std::string(TEST_FIXTURES) + "/io_text_corpus";
    DIR *d = opendir(dir.c_str());
    ASSERT_NE(d, nullptr);
    int n = 0;
    while (dirent *e = readdir(d)) {
        if (e->d_name[0] == '.') continue;
        FILE *f = std::fopen((dir + "/" + e->d_name).c_str(), "rb");
        ASSERT_NE(f, nullptr);
        std::string bytes;
        int c;
        while ((c = std::fgetc(f)) != EOF) bytes += static_cast<char>(c);
        std::fclose(f);
        EXPECT_EQ(Io_Text_Fuzz_One(reinterpret_cast<const uint8_t *>(bytes.data()), bytes.size()), 0) << e->d_name;
        ++n;
    }
    closedir(d);
    EXPECT_GT(n, 0);
    Io_Text_Fuzz_One(nullptr, 0);
}

}  // namespace BRACKET_TEST_FILE_ID
