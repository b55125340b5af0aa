// Body of the fuzz target of the flange cleat record reader (component 6): any byte sequence is
// read as a cleat record; a record that reads must write and read back to the same text and pass
// the quiet geometry check, the computation and the echo at every print level. Shared by the
// libFuzzer entry and the corpus replay test.
#pragma once

#include "gk6_cleat.h"
#include "rec_version.h"
#include "record_text_fuzz.h"

#include <cstddef>
#include <cstdint>
#include <string>

inline int Gk6_Reader_Fuzz_One(const uint8_t *data, size_t size) {
    static const record_text::Module_Ops<Gk6_Record> ops{Gk6_Reset,   Gk6_Read,    Gk6_Write,
                                                         Gk6_Check_Geometry, Gk6_Compute, Gk6_Print};
    const Rec_Quiet_Scope quiet;
    const int fault = record_text::Module_Fuzz_One(std::string(reinterpret_cast<const char *>(data), size), ops);
    return fault;
}
