// Body of the weld connection record reader fuzz target: reads arbitrary bytes as a record; a
// record that reads must write, read back and write again to the same text, and its check must
// run without a list. Shared by the libFuzzer entry and the corpus replay test.
#pragma once

#include "rec_version.h"
#include "weld_check.h"
#include "weld_connection.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace weldcon_fuzz {

// Reads a record from bytes (quietly, as in batch mode); returns the reader's result.
inline int read_bytes(const char *data, size_t size, Weld_Connection_Record *r) {
    WeldChk_Init_Connection(r);
    if (size == 0) return 1;
    FILE *f = fmemopen(const_cast<char *>(data), size, "r");
    if (!f) return 1;
    const Rec_Quiet_Scope quiet;
    const int rc = WeldChk_Read_Connection(f, r);
    std::fclose(f);
    return rc;
}

inline bool write_text(const Weld_Connection_Record *r, std::string &out) {
    char *buf = nullptr;
    size_t len = 0;
    FILE *f = open_memstream(&buf, &len);
    if (!f) return false;
    const int rc = WeldChk_Write_Connection(f, r);
    std::fclose(f);
    out.assign(buf ? buf : "", len);
    std::free(buf);
    return rc == 0;
}

} // namespace weldcon_fuzz

// 0 when the input was refused or read back consistently, 1 when a record that was read does not
// survive its own text round trip.
inline int WeldCon_Reader_Fuzz_One(const uint8_t *data, size_t size) {
    using namespace weldcon_fuzz;
    Weld_Connection_Record r{};
    if (read_bytes(reinterpret_cast<const char *>(data), size, &r) != 0) return 0;
    // The first write may still differ from the second: reading sets the eccentricity option (a
    // record asked for by a negative version has it not), and values with more digits than the
    // text keeps are rounded (the material's shear modulus follows its rounded E). From the second
    // write on the text must stay the same.
    std::string first, second, third;
    if (!write_text(&r, first)) return 1;
    Weld_Connection_Record again{};
    if (read_bytes(first.data(), first.size(), &again) != 0) return 1;
    if (!write_text(&again, second)) return 1;
    if (read_bytes(second.data(), second.size(), &again) != 0) return 1;
    if (!write_text(&again, third) || third != second) return 1;
    // The check on whatever the file held: no list, no message boxes.
    Safety_Factor_Set s{};
    s.standardised = 1;
    s.code_kind = SAFETY_CODE_EC3;
    Safety_Update_From_Annex(&s);
    r.safety = &s;
    r.check = 1;
    r.summary = 1;
    const Rec_Quiet_Scope quiet;
    WeldChk_Check_Connection(&r, nullptr, 2, 0, "");
    return 0;
}
