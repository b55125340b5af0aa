// Replays the fuzz corpora of the exchange readers (export objects, internal-forces answers,
// control-word files, versioned data files) through their fuzz targets' bodies.
#include "corpus_replay.h"
#include "export_objects_fuzz.h"

TEST(ExchangeFuzzCorpus, ExportObjects) { Replay_Corpus("export_corpus", Export_Objects_Fuzz_One); }
