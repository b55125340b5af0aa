// Replays the fuzz corpora of the exchange readers (export objects, internal-forces answers,
// control-word files, versioned data files) through their fuzz targets' bodies.
#include "corpus_replay.h"
#include "cut_answer_fuzz.h"
#include "data_io_fuzz.h"
#include "export_objects_fuzz.h"
#include "kw_file_fuzz.h"
#include "plat_headless.h"

namespace BRACKET_TEST_FILE_ID {

TEST(ExchangeFuzzCorpus, ExportObjects) { Replay_Corpus("export_corpus", Export_Objects_Fuzz_One); }

TEST(ExchangeFuzzCorpus, ControlWordFiles) { Replay_Corpus("kw_file_corpus", Kw_File_Fuzz_One); }

TEST(ExchangeFuzzCorpus, VersionedDataFiles) {
    plat::headless::begin_test(0);  // a newer file's message box needs no scripted answer
    Replay_Corpus("data_io_corpus", Data_IO_Fuzz_One);
}

TEST(ExchangeFuzzCorpus, InternalForcesAnswers) { Replay_Corpus("cut_answer_corpus", Cut_Answer_Fuzz_One); }

}  // namespace BRACKET_TEST_FILE_ID
