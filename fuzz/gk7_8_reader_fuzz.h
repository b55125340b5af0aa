// Body of the fuzz target of the beam component record readers (components 7 and 8): the first
// byte selects the reader, the rest is read as that record, written and read back, checked and
// computed at every print level. Shared by the libFuzzer entry and the corpus replay test.
#pragma once

#include "gk7_beam_flange.h"
#include "gk8_beam_web.h"
#include "program_state.h"
#include "rec_version.h"
#include "record_text_fuzz.h"

#include <cstddef>
#include <cstdint>
#include <string>

inline int Gk7_8_Reader_Fuzz_One(const uint8_t *data, size_t size) {
    if (size < 1) return 0;
    static const record_text::Module_Ops<Gk7_Record> flange_ops{Gk7_Reset,          Gk7_Read,    Gk7_Write,
                                                                Gk7_Check_Geometry, Gk7_Compute, Gk7_Print};
    static const record_text::Module_Ops<Gk8_Record> web_ops{Gk8_Reset,          Gk8_Read,    Gk8_Write,
                                                             Gk8_Check_Geometry, Gk8_Compute, Gk8_Print};
    const Rec_Quiet_Scope quiet;
    const int weld_flag = Rec_Weld_Governs_Flag;
    const std::string bytes(reinterpret_cast<const char *>(data) + 1, size - 1);
    const int fault = data[0] % 2 == 1 ? record_text::Module_Fuzz_One(bytes, web_ops)
                                        : record_text::Module_Fuzz_One(bytes, flange_ops);
    Rec_Weld_Governs_Flag = weld_flag;
    return fault;
}
