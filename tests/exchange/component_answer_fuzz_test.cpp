// Replays the component-answer fuzz corpus, and truncations of each file, through the fuzz
// target's body: every field ends inside its bounds whatever the answer holds.
#include "component_answer_fuzz.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace BRACKET_TEST_FILE_ID {

TEST(ComponentAnswerFuzzCorpus, EveryInputGivesABoundedRecord) {
    int n = 0;
    for (const auto &e : std::filesystem::directory_iterator(std::string(TEST_FIXTURES) + "/component_answer_corpus")) {
        std::ifstream in(e.path(), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        const std::string bytes = s.str();
        for (std::size_t cut = 0; cut <= bytes.size(); cut += 1 + bytes.size() / 16)
            EXPECT_EQ(Tool_Component_Answer_Fuzz_One(reinterpret_cast<const uint8_t *>(bytes.data()), cut), 0)
                << e.path().filename() << " cut at " << cut;
        EXPECT_EQ(Tool_Component_Answer_Fuzz_One(reinterpret_cast<const uint8_t *>(bytes.data()), bytes.size()), 0)
            << e.path().filename();
        ++n;
    }
    EXPECT_GT(n, 0);
}

}  // namespace BRACKET_TEST_FILE_ID
