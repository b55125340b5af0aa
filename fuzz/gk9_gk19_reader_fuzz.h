// Body of the fuzz target of the plate (component 9) and weld (component 19) record readers: the
// first byte selects the reader (even: plate, odd: weld), the rest is read as that record; a record
// that reads must write and read back to the same text and must compute and print at every level
// without fault. Shared by the libFuzzer entry and the corpus replay test.
#pragma once

#include "gk19_weld.h"
#include "gk9_plate.h"
#include "rec_version.h"
#include "record_text_fuzz.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace gk9_19_fuzz {

template <class Record, class Read> int read_text(const std::string &bytes, Record *r, Read read) {
    return record_text::read_bytes(bytes, r, read);
}
using record_text::write_text;

const record_text::Module_Ops<Gk9_Record> plate_ops{Gk9_Reset, Gk9_Read, Gk9_Write, Gk9_Check_Geometry, Gk9_Compute,
                                                     Gk9_Print};
const record_text::Module_Ops<Gk19_Record> weld_ops{Gk19_Reset, Gk19_Read, Gk19_Write, Gk19_Check_Geometry,
                                                     Gk19_Compute, Gk19_Print};

}  // namespace gk9_19_fuzz

inline int Gk9_Gk19_Reader_Fuzz_One(const uint8_t *data, size_t size) {
    using namespace gk9_19_fuzz;
    if (size < 1) return 0;
    const Rec_Quiet_Scope quiet;
    const std::string bytes(reinterpret_cast<const char *>(data) + 1, size - 1);
    const int fault = (data[0] & 1) ? record_text::Module_Fuzz_One(bytes, weld_ops)
                                   : record_text::Module_Fuzz_One(bytes, plate_ops);
    return fault;
}
