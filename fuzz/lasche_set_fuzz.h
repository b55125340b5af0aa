// Body of the fuzz target of the splice cover-plate set reader: arbitrary bytes are read quietly at
// the geometry versions 29, 31 and 52; a set that reads must write, read back and write again to
// the same text. Shared by the libFuzzer entry and the corpus replay test; non-zero means broken.
#pragma once

#include "conn_fuzz_streams.h"
#include "lasche_set.h"

inline int Lasche_Set_Fuzz_One(const uint8_t *data, size_t size) {
    using namespace connsets_fuzz;
    const char *bytes = reinterpret_cast<const char *>(data);
    int broken = 0;
    for (int version : {29, 31, 52}) {
        Lasche_Set set, back;
        Lasche_Init_Set(&set, LASCHE_WEB);
        Lasche_Init_Set(&back, LASCHE_TOP_FLANGE);
        if (with_stream(bytes, size, [&](FILE *f) { return Lasche_Read_Set(f, &set, version); }) != 0) continue;
        std::string first, second;
        if (!written(first, [&](FILE *f) { return Lasche_Write_Set(f, &set); })) broken = 1;
        if (!broken && with_stream(first.data(), first.size(), [&](FILE *f) { return Lasche_Read_Set(f, &back, 52); }))
            broken = 1;
        if (!broken && !written(second, [&](FILE *f) { return Lasche_Write_Set(f, &back); })) broken = 1;
        if (!broken && first != second) broken = 1;
    }
    return broken;
}
