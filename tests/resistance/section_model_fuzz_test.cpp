// Replays the section-model reader corpus (valid model texts, truncated and mutated ones) through
// the fuzz target's body, and checks which of them read as a model.
#include "xmasque_reader_fuzz.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <set>
#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace {

std::string corpus_dir() { return std::string(TEST_FIXTURES) + "/xmasque_corpus"; }

std::string load(const std::string &path) {
    std::string bytes;
    FILE *f = std::fopen(path.c_str(), "rb");
    if (!f) return bytes;
    int c;
    while ((c = std::fgetc(f)) != EOF) bytes += static_cast<char>(c);
    std::fclose(f);
    return bytes;
}

}  // namespace

TEST(XMasqueReaderFuzz, CorpusRoundTripsOrIsRefused) {
    const std::set<std::string> readable = {"valid_mixed.txt", "valid_plain.txt", "older_curve.txt", "odd_numbers.txt"};
    DIR *d = opendir(corpus_dir().c_str());
    ASSERT_NE(d, nullptr);
    std::set<std::string> seen;
    while (dirent *e = readdir(d)) {
        if (e->d_name[0] == '.') continue;
        const std::string name = e->d_name;
        const std::string bytes = load(corpus_dir() + "/" + name);
        ASSERT_FALSE(bytes.empty()) << name;
        EXPECT_EQ(XMasque_Reader_Fuzz_One(reinterpret_cast<const uint8_t *>(bytes.data()), bytes.size()), 0) << name;
        XMasque_Model *m = xmasque_fuzz::read_bytes(bytes.data(), bytes.size());
        EXPECT_EQ(m != nullptr, readable.count(name) == 1) << name;
        XMasque_Release_Model(m);
        seen.insert(name);
    }
    closedir(d);
    for (const std::string &name : readable) EXPECT_EQ(seen.count(name), 1u) << name;
    EXPECT_EQ(XMasque_Reader_Fuzz_One(nullptr, 0), 0);
}

// The mixed fixture reads into all four lists with its references resolved, the link included.
TEST(XMasqueReaderFuzz, MixedFixtureReadsCompletely) {
    const std::string bytes = load(corpus_dir() + "/valid_mixed.txt");
    XMasque_Model *m = xmasque_fuzz::read_bytes(bytes.data(), bytes.size());
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(XMasque_Node_Count(m), 6);
    EXPECT_EQ(XMasque_Edge_Count(m), 4);
    EXPECT_EQ(XMasque_Curve_Count(m), 3);
    EXPECT_EQ(XMasque_Group_Count(m), 4);
    const XMasque_Curve *linked = XMasque_Find_Curve_Number(m, 13);
    ASSERT_NE(linked, nullptr);
    EXPECT_EQ(linked->link, XMasque_Find_Curve_Number(m, 11));
    EXPECT_EQ(linked->link_factor, -1.0);
    EXPECT_EQ(linked->type, 2u);  // the stored marks 0x400000 and 0x800000 are cleared
    const XMasque_Curve *concrete = XMasque_Find_Curve_Number(m, 11);
    EXPECT_EQ(concrete->law.v[0], 30000.0);  // taken from the named material
    EXPECT_EQ(XMasque_Find_Group_Number(m, 17)->kind, 3);
    XMasque_Release_Model(m);
}

}  // namespace BRACKET_TEST_FILE_ID
