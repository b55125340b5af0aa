// Text form helpers of the record reader fuzz targets: a record read from a byte string through
// an in-memory file, and a record's file form written into a string.
#pragma once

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

}  // namespace record_text
