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

// 0 when the bytes are refused or the record survives its text; 1 otherwise.
template <class Record, class Ops> int one(const std::string &bytes, Ops ops) {
    Record r;
    ops.reset(&r);
    if (read_text(bytes, &r, ops.read) != 0) return 0;
    int fault = 0;
    std::string first, second, third;
    Record again, third_read;
    ops.reset(&again);
    ops.reset(&third_read);
    if (!write_text(&r, first, ops.write) || read_text(first, &again, ops.read) != 0 ||
        !write_text(&again, second, ops.write) || read_text(second, &third_read, ops.read) != 0 ||
        !write_text(&third_read, third, ops.write) || second != third)
        fault = 1;
    char *buf = nullptr;
    size_t len = 0;
    FILE *list = open_memstream(&buf, &len);
    for (int level = 0; level <= 2; ++level)
        for (FILE *l : {static_cast<FILE *>(nullptr), list}) {
            Record x = r;
            ops.check(&x, l, 0, 0);
            ops.compute(&x, l, level);
            ops.print(&x, l, 0);
        }
    if (list) std::fclose(list);
    std::free(buf);
    return fault;
}

struct Plate_Ops {
    void (*reset)(Gk9_Record *) = Gk9_Reset;
    int (*read)(FILE *, Gk9_Record *) = Gk9_Read;
    int (*write)(FILE *, Gk9_Record *) = Gk9_Write;
    int (*check)(Gk9_Record *, FILE *, int, int) = Gk9_Check_Geometry;
    int (*compute)(Gk9_Record *, FILE *, int) = Gk9_Compute;
    int (*print)(const Gk9_Record *, FILE *, int) = Gk9_Print;
};

struct Weld_Ops {
    void (*reset)(Gk19_Record *) = Gk19_Reset;
    int (*read)(FILE *, Gk19_Record *) = Gk19_Read;
    int (*write)(FILE *, Gk19_Record *) = Gk19_Write;
    int (*check)(Gk19_Record *, FILE *, int, int) = Gk19_Check_Geometry;
    int (*compute)(Gk19_Record *, FILE *, int) = Gk19_Compute;
    int (*print)(const Gk19_Record *, FILE *, int) = Gk19_Print;
};

}  // namespace gk9_19_fuzz

inline int Gk9_Gk19_Reader_Fuzz_One(const uint8_t *data, size_t size) {
    using namespace gk9_19_fuzz;
    if (size < 1) return 0;
    const int quiet = Rec_Quiet_Mode;
    Rec_Quiet_Mode = 1;
    const std::string bytes(reinterpret_cast<const char *>(data) + 1, size - 1);
    const int fault = (data[0] & 1) ? one<Gk19_Record>(bytes, Weld_Ops{}) : one<Gk9_Record>(bytes, Plate_Ops{});
    Rec_Quiet_Mode = quiet;
    return fault;
}
