// Text form helpers of the record reader fuzz targets: a record read from a byte string through
// an in-memory file, a record's file form written into a string, and the round trip and
// computation of a component module's record.
#pragma once

#include "olist_para.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace record_text {

template <class Record, class Read> int read_bytes(const std::string &bytes, Record *r, Read read) {
    if (bytes.empty()) return 1;
    FILE *f = fmemopen(const_cast<char *>(bytes.data()), bytes.size(), "r");
    if (!f) return 1;
    const int rc = read(f, r);
    std::fclose(f);
    return rc;
}

template <class Record, class Write> bool write_text(Record *r, std::string &out, Write write) {
    char *buf = nullptr;
    size_t len = 0;
    FILE *f = open_memstream(&buf, &len);
    if (!f) return false;
    const int rc = write(f, r);
    std::fclose(f);
    out.assign(buf ? buf : "", len);
    std::free(buf);
    return rc == 0;
}

// A component module's record operations, as the fuzz body drives them.
template <class Record> struct Module_Ops {
    void (*reset)(Record *);
    int (*read)(FILE *, Record *);
    int (*write)(FILE *, Record *);
    int (*check)(Record *, FILE *, int, int);
    int (*compute)(Record *, FILE *, int);
    int (*print)(const Record *, FILE *, int);
};

// Reads the bytes as a record; a record that reads must write and read back to the same text and
// must pass the quiet geometry check, the computation and the echo at every print level, with and
// without a list. 0 when the bytes are refused or the record survives its text; 1 otherwise.
template <class Record> int Module_Fuzz_One(const std::string &bytes, const Module_Ops<Record> &ops) {
    Record r;
    ops.reset(&r);
    if (read_bytes(bytes, &r, ops.read) != 0) return 0;
    int fault = 0;
    std::string first, second, third;
    Record again, third_read;
    ops.reset(&again);
    ops.reset(&third_read);
    if (!write_text(&r, first, ops.write) || read_bytes(first, &again, ops.read) != 0 ||
        !write_text(&again, second, ops.write) || read_bytes(second, &third_read, ops.read) != 0 ||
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
    if (list) {
        OList_End_Paragraph(list);  // no paragraph of this list stays open for the next writer
        std::fclose(list);
    }
    std::free(buf);
    return fault;
}

}  // namespace record_text
