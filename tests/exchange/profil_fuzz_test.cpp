// Replays the fuzz corpora of the profile catalogues, and truncations of each file, through the
// fuzz targets' bodies: a damaged catalogue never breaks a lookup.
#include "profil_fuzz.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

template <class Fn> void replay(const char *corpus, Fn one) {
    int n = 0;
    for (const auto &e : std::filesystem::directory_iterator(std::string(TEST_FIXTURES) + "/" + corpus)) {
        std::ifstream in(e.path(), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        const std::string bytes = s.str();
        const auto *p = reinterpret_cast<const uint8_t *>(bytes.data());
        for (std::size_t cut = 0; cut < bytes.size(); cut += 1 + bytes.size() / 7)
            EXPECT_EQ(one(p, cut), 0) << e.path().filename() << " cut at " << cut;
        EXPECT_EQ(one(p, bytes.size()), 0) << e.path().filename();
        ++n;
    }
    EXPECT_GT(n, 0);
    unsetenv("DATA");
}

TEST(ProfilFuzzCorpus, DamagedCatalogues) { replay("profil_corpus", Profil_Catalogue_Fuzz_One); }

TEST(ProfilFuzzCorpus, DamagedNewerCatalogues) { replay("profil_data_corpus", Profil_Data_Fuzz_One); }

}  // namespace
