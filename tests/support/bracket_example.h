// The bundled example component read into a bracket record (quiet mode), for the benchmarks that
// run the bracket's checks on it; a broken or missing example ends the run.
#pragma once

#include "bracket_record.h"
#include "bracket_record_file.h"
#include "rec_version.h"

#include <cstdio>
#include <cstdlib>

namespace test_support {

struct Bracket_Example {
    Konsole_Record *r;
    Bracket_Example() : r(static_cast<Konsole_Record *>(std::calloc(1, sizeof(Konsole_Record)))) {
        Rec_Quiet_Mode = 1;
        Konsole_Init_Record(r);
        FILE *f = std::fopen(BRACKET_SOURCE_DIR "/tests/fixtures/K001_01.INP", "r");
        if (!f || Konsole_Read_Record(f, r) == 1) std::abort();
        std::fclose(f);
    }
    ~Bracket_Example() {
        Konsole_Free_Record(r);
        std::free(r);
    }
};

} // namespace test_support
