// Body of the general connection record reader fuzz target: reads arbitrary bytes as a record; a
// record that reads must write and read back, and from then on to the same text. Shared by the
// libFuzzer entry and the corpus replay test.
#pragma once

#include "conn_fuzz_streams.h"
#include "genconn_record.h"

#include <cstddef>
#include <cstdint>
#include <string>

// 0 when the input was refused or read back consistently, 1 when a record that was read does not
// survive its own text round trip.
inline int GenConn_Reader_Fuzz_One(const uint8_t *data, size_t size) {
    using namespace connsets_fuzz;
    General_Connection_Record r{}, again{}, third{};
    int fault = 0;
    const auto read_into = [](General_Connection_Record &rec) {
        return [&rec](FILE *f) { return GenConn_Read_Record(f, &rec); };
    };
    if (with_stream(reinterpret_cast<const char *>(data), size, read_into(r)) == 0) {
        std::string first, second, last;
        if (!written(first, [&](FILE *f) { return GenConn_Write_Record(f, &r); }) ||
            with_stream(first.data(), first.size(), read_into(again)) != 0 ||
            !written(second, [&](FILE *f) { return GenConn_Write_Record(f, &again); }) ||
            with_stream(second.data(), second.size(), read_into(third)) != 0 ||
            !written(last, [&](FILE *f) { return GenConn_Write_Record(f, &third); }) || last != second)
            fault = 1;
    }
    GenConn_Release_Record(&r);
    GenConn_Release_Record(&again);
    GenConn_Release_Record(&third);
    return fault;
}
