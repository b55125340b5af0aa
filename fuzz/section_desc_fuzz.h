// Body of the fuzz target of the section descriptor's text form: arbitrary bytes read as a
// descriptor beside a store of two imported sections, then written back and turned into the
// builder's inputs. Shared by the libFuzzer entry and the corpus replay test; non-zero means a
// broken result.
#pragma once

#include "section_desc.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

inline int Section_Desc_Fuzz_One(const uint8_t *data, size_t size) {
    std::vector<char> bytes(data, data + size);
    bytes.push_back('\0');
    FILE *f = fmemopen(bytes.data(), size ? size : 1, "rb");
    if (!f) return 0;
    QImport_Section *store[2] = {QImport_New_Section(), QImport_New_Section()};
    Section_Descriptor d;
    Section_Desc_Init(&d);
    int ok = Section_Desc_Read(f, &d);
    std::fclose(f);
    int broken = 0;
    if (std::memchr(d.name, 0, sizeof d.name) == nullptr) broken = 1;
    if (ok && d.name[0] == '\0') broken = 1;
    FILE *out = std::fopen("/dev/null", "w");
    if (out) {
        if (Section_Desc_Write(out, &d) != 1) broken = 1;
        std::fclose(out);
    }
    Section_Build_Head head;
    Section_Values values{};
    char text[SECTION_TEXT_SIZE];
    for (double x : {0.0, 0.5, 1.0}) Section_Desc_At(&d, x, &head, &values, text);
    Section_Plates s, e;
    Section_Desc_Get_Plates(&d, &s, &e);
    Section_Desc_Release(&d);
    for (QImport_Section *q : store)
        if (q->references != 0) broken = 1;
    QImport_Free_All_Sections();
    return broken;
}
