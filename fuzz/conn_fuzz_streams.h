// Streams of the connection's record fuzz targets: a read stream over the fuzzer's bytes, read
// quietly as in batch mode, and the text a writer writes.
#pragma once

#include "rec_version.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace connsets_fuzz {

// Runs fn on a read stream over the bytes, quietly as in batch mode; 1 when it cannot be opened.
template <class F> int with_stream(const char *data, size_t size, F fn) {
    if (size == 0) return 1;
    FILE *f = fmemopen(const_cast<char *>(data), size, "r");
    if (!f) return 1;
    const Rec_Quiet_Scope quiet;
    const int rc = fn(f);
    std::fclose(f);
    return rc;
}

template <class F> bool written(std::string &out, F fn) {
    char *buf = nullptr;
    size_t len = 0;
    FILE *f = open_memstream(&buf, &len);
    if (!f) return false;
    const int rc = fn(f);
    std::fclose(f);
    out.assign(buf ? buf : "", len);
    std::free(buf);
    return rc == 0;
}

} // namespace connsets_fuzz

