// Body of the detail record reader fuzz target: reads arbitrary bytes as a detail record file
// with its crane, buckling, fatigue, web-bearing and load sub-records; a record that reads must
// write and read back, from then on to the same text, and list its load cases without fault.
// Shared by the libFuzzer entry and the corpus replay test.
#pragma once

#include "details_record.h"
#include "rec_version.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace details_fuzz {

inline int read_bytes(const char *data, size_t size, Details_Record *d) {
    if (size == 0) return 1;
    FILE *f = fmemopen(const_cast<char *>(data), size, "r");
    if (!f) return 1;
    const int rc = Details_Read_Record(f, d);
    std::fclose(f);
    return rc;
}

inline bool write_text(Details_Record *d, std::string &out) {
    char *buf = nullptr;
    size_t len = 0;
    FILE *f = open_memstream(&buf, &len);
    if (!f) return false;
    const int rc = Details_Write_Record(f, d);
    std::fclose(f);
    out.assign(buf ? buf : "", len);
    std::free(buf);
    return rc == 0;
}

inline void list_loads(Details_Record *d) {
    char *buf = nullptr;
    size_t len = 0;
    FILE *list = open_memstream(&buf, &len);
    if (!list) return;
    Details_Print_Loads(d, list, 1);
    std::fclose(list);
    std::free(buf);
}

struct Held {
    Details_Record *d = new Details_Record{};
    Held() { Details_Init_Record(d); }
    ~Held() {
        Details_Release_Record(d);
        delete d;
    }
};

}  // namespace details_fuzz

// 0 when the input was refused or read back consistently, 1 when a record that was read does not
// survive its own text round trip.
inline int Details_Reader_Fuzz_One(const uint8_t *data, size_t size) {
    using namespace details_fuzz;
    const Rec_Quiet_Scope quiet;
    const std::string bytes(reinterpret_cast<const char *>(data), size);
    Held first_read;
    int fault = 0;
    if (read_bytes(bytes.data(), bytes.size(), first_read.d) == 0) {
        list_loads(first_read.d);
        Held again, third_read;
        std::string first, second, third;
        if (!write_text(first_read.d, first) || read_bytes(first.data(), first.size(), again.d) != 0 ||
            !write_text(again.d, second) || read_bytes(second.data(), second.size(), third_read.d) != 0 ||
            !write_text(third_read.d, third) || third != second)
            fault = 1;
    }
    return fault;
}
