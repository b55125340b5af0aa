// Replays the fuzz corpora of the profile catalogues, and truncations of each file, through the
// fuzz targets' bodies: a damaged catalogue never breaks a lookup.
#include "corpus_replay.h"
#include "profil_fuzz.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace {

TEST(ProfilFuzzCorpus, DamagedCatalogues) {
    // the targets' folder lies in the temporary folder the run was given
    const char *tmp = std::getenv("TMPDIR");
    EXPECT_EQ(Profil_Fuzz_Data_Dir().rfind(std::string(tmp && *tmp ? tmp : "/tmp") + "/profil-fuzz-", 0), 0u);
    Replay_Corpus("profil_corpus", Profil_Catalogue_Fuzz_One);
    std::filesystem::remove_all(Profil_Fuzz_Data_Dir());
    unsetenv("DATA");
}

TEST(ProfilFuzzCorpus, DamagedNewerCatalogues) {
    Replay_Corpus("profil_data_corpus", Profil_Data_Fuzz_One);
    std::filesystem::remove_all(Profil_Fuzz_Data_Dir());
    unsetenv("DATA");
}

}  // namespace

}  // namespace BRACKET_TEST_FILE_ID
