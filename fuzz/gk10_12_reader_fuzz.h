// Body of the fuzz target of the bolt component record readers (components 10 to 12): the first
// byte selects the reader by its remainder of 3 (0 tension, 1 shear, 2 bearing), the rest is read
// as that record, written and read back and computed at every print level. Shared by the libFuzzer entry and the corpus replay test.
#pragma once

#include "gk10_tension.h"
#include "gk11_shear.h"
#include "gk12_bearing.h"
#include "rec_version.h"
#include "record_text_fuzz.h"

#include <cstddef>
#include <cstdint>
#include <string>

inline int Gk10_12_Reader_Fuzz_One(const uint8_t *data, size_t size) {
    if (size < 1) return 0;
    static const record_text::Module_Ops<Gk10_Record> tension_ops{Gk10_Reset,   Gk10_Read,    Gk10_Write,
                                                                  Gk10_Check_Geometry, Gk10_Compute, Gk10_Print};
    static const record_text::Module_Ops<Gk11_Record> shear_ops{Gk11_Reset,          Gk11_Read,    Gk11_Write,
                                                                Gk11_Check_Geometry, Gk11_Compute, Gk11_Print};
    static const record_text::Module_Ops<Gk12_Record> bearing_ops{Gk12_Reset,          Gk12_Read,    Gk12_Write,
                                                                  Gk12_Check_Geometry, Gk12_Compute, Gk12_Print};
    const Rec_Quiet_Scope quiet;
    const std::string bytes(reinterpret_cast<const char *>(data) + 1, size - 1);
    int fault;
    switch (data[0] % 3) {
    case 1: fault = record_text::Module_Fuzz_One(bytes, shear_ops); break;
    case 2: fault = record_text::Module_Fuzz_One(bytes, bearing_ops); break;
    default: fault = record_text::Module_Fuzz_One(bytes, tension_ops); break;
    }
    return fault;
}
