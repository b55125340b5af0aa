// Replays the fuzz corpora of the profile catalogues, and truncations of each file, through the
// fuzz targets' bodies: a damaged catalogue never breaks a lookup.
#include "corpus_replay.h"
#include "profil_fuzz.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

TEST(ProfilFuzzCorpus, DamagedCatalogues) {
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
