// Body of the end-plate record fuzz target: reads any byte sequence as a component-5 record; a
// record that reads is completed by the quiet geometry check as every caller does, must write and
// read back to the same text, and must compute at every print level without fault. Shared by the
// libFuzzer entry and the corpus replay test.
#pragma once

#include "column_web_reader_fuzz.h"
#include "gk5_endplate.h"
#include "rec_version.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace gk5_fuzz {

inline int read_text(const std::string &bytes, Gk5_Record *r) { return colweb_fuzz::read_bytes(bytes, r, Gk5_Read); }
inline bool write_text(Gk5_Record *r, std::string &out) { return colweb_fuzz::write_text(r, out, Gk5_Write); }

}  // namespace gk5_fuzz

// 0 when the bytes are refused or the record is consistent, 1 when a read record does not survive
// its own text.
inline int Gk5_Reader_Fuzz_One(const uint8_t *data, size_t size) {
    using namespace gk5_fuzz;
    const Rec_Quiet_Scope quiet;
    const std::string bytes(reinterpret_cast<const char *>(data), size);
    Gk5_Record r;
    Gk5_Reset(&r);
    int fault = 0;
    if (read_text(bytes, &r) == 0) {
        Gk5_Check_Geometry(&r, nullptr, 0, 0);
        // a file of version 0 holds no rows: the reset record it gives has no file form to read back
        // (the material readers complete a material, so the text is compared from the first read on)
        if (r.n_g >= 1) {
            std::string first, second, third;
            Gk5_Record again, third_read;
            Gk5_Reset(&again);
            Gk5_Reset(&third_read);
            if (!write_text(&r, first) || read_text(first, &again) != 0 || !write_text(&again, second) ||
                read_text(second, &third_read) != 0 || !write_text(&third_read, third) || second != third)
                fault = 1;
        }
        char *buf = nullptr;
        size_t len = 0;
        FILE *list = open_memstream(&buf, &len);
        for (int level = 0; level <= 2; ++level)
            for (FILE *l : {static_cast<FILE *>(nullptr), list}) {
                Gk5_Record x = r;
                Gk5_Compute(&x, l, level);
                Gk5_Print(&x, l, 0);
            }
        if (list) std::fclose(list);
        std::free(buf);
    }
    return fault;
}
