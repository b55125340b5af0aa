// Body of the T-stub-in-compression reader fuzz target: reads arbitrary bytes as a record; a record
// that reads must write and read back to the same text, and its data check and resistance check
// must run on it. Shared by the libFuzzer entry and the corpus replay test.
#pragma once

#include "conn_fuzz_streams.h"
#include "tstub_compression.h"

#include <cstddef>
#include <cstdint>
#include <string>

// 0 when the input was refused or read back consistently, 1 when a record that was read does not
// survive its own text round trip.
inline int TStub_Compression_Reader_Fuzz_One(const uint8_t *data, size_t size) {
    using namespace connsets_fuzz;
    TStub_Compression_Record r{}, again{};
    TStub_Init_Compression(&r);
    TStub_Init_Compression(&again);
    const auto read_into = [](TStub_Compression_Record &rec) {
        return [&rec](FILE *f) { return TStub_Read_Compression(f, &rec); };
    };
    if (with_stream(reinterpret_cast<const char *>(data), size, read_into(r)) != 0) return 0;
    std::string first, second;
    if (!written(first, [&](FILE *f) { return TStub_Write_Compression(f, &r); }) ||
        with_stream(first.data(), first.size(), read_into(again)) != 0 ||
        !written(second, [&](FILE *f) { return TStub_Write_Compression(f, &again); }) || first != second)
        return 1;
    TStub_Check_Compression(&again, nullptr, 0, 0);
    return 0;
}
