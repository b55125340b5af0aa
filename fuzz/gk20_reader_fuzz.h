// Body of the fuzz target of the haunched-beam component record reader (component 20): the bytes
// are read as the record, written and read back, checked and computed at every print level.
// Shared by the libFuzzer entry and the corpus replay test.
#pragma once

#include "gk20_haunch.h"
#include "rec_version.h"
#include "record_text_fuzz.h"

#include <cstddef>
#include <cstdint>
#include <string>

inline int Gk20_Reader_Fuzz_One(const uint8_t *data, size_t size) {
    static const record_text::Module_Ops<Gk20_Record> ops{Gk20_Reset,          Gk20_Read,    Gk20_Write,
                                                          Gk20_Check_Geometry, Gk20_Compute, Gk20_Print};
    const Rec_Quiet_Scope quiet;
    const int fault = record_text::Module_Fuzz_One(std::string(reinterpret_cast<const char *>(data), size), ops);
    return fault;
}
