// Body of the column flange (component 4) reader fuzz target: reads any bytes as a record; a
// record that reads must write and read back to the same text, and pass the geometry check and
// the computation at every print level without fault. Shared by the libFuzzer entry and the
// corpus replay test.
#pragma once

#include "column_web_reader_fuzz.h"
#include "gk4_flange.h"
#include "rec_version.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace gk4_fuzz {

inline int read_bytes(const std::string &bytes, Gk4_Record *r) { return colweb_fuzz::read_bytes(bytes, r, Gk4_Read); }

inline bool write_text(Gk4_Record *r, std::string &out) { return colweb_fuzz::write_text(r, out, Gk4_Write); }

inline Gk4_Record fresh() {
    Gk4_Record r;
    std::memset(&r, 0, sizeof r);
    Gk4_Reset(&r);
    return r;
}

}  // namespace gk4_fuzz

// 0 when the bytes are refused or read consistently, 1 when a read record does not survive its
// own text.
inline int Gk4_Reader_Fuzz_One(const uint8_t *data, size_t size) {
    using namespace gk4_fuzz;
    const Rec_Quiet_Scope quiet;
    const std::string bytes(reinterpret_cast<const char *>(data), size);
    int fault = 0;
    Gk4_Record r = fresh();
    if (read_bytes(bytes, &r) == 0) {
        // a bolted record read from a file without rows (version 0, or older than the row count)
        // writes counts the reader refuses; every other record must survive its own text
        const bool rows_written = r.kind == GK4_KIND_WELDED || (r.n >= 1 && r.n_g >= 1);
        std::string first, second, third;
        Gk4_Record again = fresh(), third_read = fresh();
        if (rows_written &&
            (!write_text(&r, first) || read_bytes(first, &again) != 0 || !write_text(&again, second) ||
             read_bytes(second, &third_read) != 0 || !write_text(&third_read, third) || third != second))
            fault = 1;
        char *buf = nullptr;
        size_t len = 0;
        FILE *list = open_memstream(&buf, &len);
        for (int level = 0; level <= 2; ++level)
            for (FILE *l : {static_cast<FILE *>(nullptr), list}) {
                Gk4_Record x = r;
                Gk4_Check_Geometry(&x, l, 0, 0);
                Gk4_Compute(&x, l, level);
                Gk4_Print(&x, l, 0);
            }
        if (list) std::fclose(list);
        std::free(buf);
    }
    return fault;
}
