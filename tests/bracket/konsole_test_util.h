// Test helper of the bracket tests: a bracket record with its initial values, freed at the end.
#pragma once

#include "bracket_record.h"
#include "bracket_record_file.h"

#include <memory>

namespace konsole_test {

struct Record {
    std::unique_ptr<Konsole_Record> r{new Konsole_Record{}};
    Record() { Konsole_Init_Record(r.get()); }
    ~Record() { Konsole_Free_Record(r.get()); }
    Konsole_Record *operator->() { return r.get(); }
    Konsole_Record *get() { return r.get(); }
};

} // namespace konsole_test
