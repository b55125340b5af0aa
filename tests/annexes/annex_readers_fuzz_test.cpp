// Replays the corpora of the annex reader fuzz targets (annex files, older list files and input
// records, registry definition files) through the targets' bodies, and checks which annex files
// are accepted.
#include "annex_readers_fuzz.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <set>
#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace {

std::string load(const std::string &path) {
    std::string bytes;
    FILE *f = std::fopen(path.c_str(), "rb");
    if (!f) return bytes;
    int c;
    while ((c = std::fgetc(f)) != EOF) bytes += static_cast<char>(c);
    std::fclose(f);
    return bytes;
}

// Every file of a corpus, by name.
std::vector<std::pair<std::string, std::string>> corpus(const char *name) {
    std::vector<std::pair<std::string, std::string>> files;
    const std::string dir = std::string(TEST_FIXTURES) + "/" + name;
    DIR *d = opendir(dir.c_str());
    if (!d) return files;
    while (dirent *e = readdir(d))
        if (e->d_name[0] != '.') files.emplace_back(e->d_name, load(dir + "/" + e->d_name));
    closedir(d);
    return files;
}

const uint8_t *bytes_of(const std::string &s) { return reinterpret_cast<const uint8_t *>(s.data()); }

TEST(AnnexReadersFuzz, AnnexFileCorpus) {
    const std::set<std::string> refused = {"no_version.nad"};
    auto files = corpus("annex_file_corpus");
    ASSERT_GE(files.size(), 8u);
    for (const auto &[name, bytes] : files) {
        EXPECT_EQ(Annex_File_Fuzz_One(bytes_of(bytes), bytes.size()), 0) << name;
        std::string out;
        EXPECT_EQ(annex_fuzz::read_write(bytes, out), refused.count(name) == 0) << name;
    }
    EXPECT_EQ(Annex_File_Fuzz_One(nullptr, 0), 0);
    // the file of every section at its defaults is exactly what the writer writes
    const std::string every = load(std::string(TEST_FIXTURES) + "/annex_file_corpus/every_section.nad");
    std::string out;
    ASSERT_TRUE(annex_fuzz::read_write(every, out));
    EXPECT_EQ(out, every);
}

TEST(AnnexReadersFuzz, LegacyCorpus) {
    auto files = corpus("annex_legacy_corpus");
    ASSERT_GE(files.size(), 4u);
    for (const auto &[name, bytes] : files) EXPECT_EQ(Annex_Legacy_Fuzz_One(bytes_of(bytes), bytes.size()), 0) << name;
    EXPECT_EQ(Annex_Legacy_Fuzz_One(nullptr, 0), 0);
}

TEST(AnnexReadersFuzz, RegistryCorpus) {
    auto files = corpus("annex_registry_corpus");
    ASSERT_GE(files.size(), 5u);
    for (const auto &[name, bytes] : files)
        for (int number : {0, 1, 181}) EXPECT_EQ(Annex_Registry_Fuzz_One(bytes_of(bytes), bytes.size(), number), 0) << name;
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
