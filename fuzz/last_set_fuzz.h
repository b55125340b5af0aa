// Body of the fuzz target of the connection load-set reader: arbitrary bytes are read quietly; a
// set that reads must write, read back and write again to the same text. Shared by the libFuzzer
// entry and the corpus replay test; non-zero means a broken set or round trip.
#pragma once

#include "conn_fuzz_streams.h"
#include "last_set.h"

inline int Last_Set_Fuzz_One(const uint8_t *data, size_t size) {
    using namespace connsets_fuzz;
    Anschluss_Load_Set set{}, back{};
    const char *bytes = reinterpret_cast<const char *>(data);
    int broken = 0;
    if (with_stream(bytes, size, [&](FILE *f) { return Last_Read_Set(f, &set); }) == 0) {
        if (set.count < 1 || set.count > LAST_MAX_CASES) broken = 1;
        for (int i = 0; !broken && i < set.count; ++i)
            if (!std::memchr(set.cases_face[i].name, 0, LAST_NAME_SIZE) ||
                !std::memchr(set.cases_axes[i].name, 0, LAST_NAME_SIZE) ||
                !std::memchr(set.cases_normal[i].name, 0, LAST_NAME_SIZE))
                broken = 1;
        std::string first, second;
        if (!broken && !written(first, [&](FILE *f) { return Last_Write_Set(f, &set); })) broken = 1;
        if (!broken && with_stream(first.data(), first.size(), [&](FILE *f) { return Last_Read_Set(f, &back); }))
            broken = 1;
        if (!broken && !written(second, [&](FILE *f) { return Last_Write_Set(f, &back); })) broken = 1;
        if (!broken && first != second) broken = 1;
    }
    Last_Free_Cases(&set);
    Last_Free_Cases(&back);
    return broken;
}

