// Body of the T-stub record reader fuzz target: reads arbitrary bytes as a T-stub record; a
// record that reads must write and read back, and from then on to the same text (the bolt reader
// completes the bolt's material from its grade), and pass the dimension check, the effective
// lengths and the tension check without fault. Shared by the libFuzzer entry and the
// corpus replay test.
#pragma once

#include "rec_version.h"
#include "tstub.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace tstub_fuzz {

inline int read_bytes(const char *data, size_t size, TStub_Record *r) {
    if (size == 0) return 1;
    FILE *f = fmemopen(const_cast<char *>(data), size, "r");
    if (!f) return 1;
    const int rc = TStub_Read(f, r);
    std::fclose(f);
    return rc;
}

inline bool write_text(TStub_Record *r, std::string &out) {
    char *buf = nullptr;
    size_t len = 0;
    FILE *f = open_memstream(&buf, &len);
    if (!f) return false;
    const int rc = TStub_Write(f, r);
    std::fclose(f);
    out.assign(buf ? buf : "", len);
    std::free(buf);
    return rc == 0;
}

inline void exercise(const TStub_Record &read) {
    static Safety_Factor_Set s = [] {
        Safety_Factor_Set g;
        Safety_Clear(&g);
        const double v[SAFETY_GAMMA_COUNT] = {1.0, 1.1, 1.25, 1.25, 1.1, 1.0, 1.0, 1.1, 1.1};
        for (int i = 0; i < SAFETY_GAMMA_COUNT; ++i) g.gamma[i] = v[i];
        return g;
    }();
    char *buf = nullptr;
    size_t len = 0;
    FILE *list = open_memstream(&buf, &len);
    for (FILE *l : {static_cast<FILE *>(nullptr), list}) {
        TStub_Record r = read;
        r.safety = &s;
        r.loads_given = 1;
        r.tension_flag = 1;
        r.tension_switch = 0;
        TStub_Effective_Lengths(&r, r.location, r.fastener.d_p, l, 2, 0);
        r.m_calc = r.m;
        r.e_min = r.e;
        TStub_Check_Tension(&r, l, 3, 1);
    }
    if (list) std::fclose(list);
    std::free(buf);
}

}  // namespace tstub_fuzz

// 0 when the input was refused or read back consistently, 1 when a record that was read does not
// survive its own text round trip.
inline int TStub_Reader_Fuzz_One(const uint8_t *data, size_t size) {
    using namespace tstub_fuzz;
    const Rec_Quiet_Scope quiet;
    const std::string bytes(reinterpret_cast<const char *>(data), size);
    TStub_Record r;
    TStub_Init(&r);
    int fault = 0;
    if (read_bytes(bytes.data(), bytes.size(), &r) == 0) {
        std::string first, second, third;
        TStub_Record again, third_read;
        TStub_Init(&again);
        TStub_Init(&third_read);
        if (!write_text(&r, first) || read_bytes(first.data(), first.size(), &again) != 0 ||
            !write_text(&again, second) || read_bytes(second.data(), second.size(), &third_read) != 0 ||
            !write_text(&third_read, third) || third != second)
            fault = 1;
        exercise(r);
    }
    return fault;
}
