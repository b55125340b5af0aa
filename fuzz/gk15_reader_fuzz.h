// Body of the fuzz target of the separation-layer record reader (component 15): any byte sequence
// is read as a component-15 record; a record that reads must write and read back to the same text
// and pass the quiet geometry check, the computation and the echo at every print level. Shared by
// the libFuzzer entry and the corpus replay test.
#pragma once

#include "gk15_layer.h"
#include "rec_version.h"
#include "record_text_fuzz.h"

#include <cstddef>
#include <cstdint>
#include <string>

inline int Gk15_Reader_Fuzz_One(const uint8_t *data, size_t size) {
    static const record_text::Module_Ops<Gk15_Record> ops{Gk15_Reset,   Gk15_Read,    Gk15_Write,
                                                          Gk15_Check_Geometry, Gk15_Compute, Gk15_Print};
    const Rec_Quiet_Scope quiet;
    const int fault = record_text::Module_Fuzz_One(std::string(reinterpret_cast<const char *>(data), size), ops);
    return fault;
}
