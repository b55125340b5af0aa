// Body of the internal-forces answer fuzz target: reads arbitrary bytes as the selection tool's
// answer of the multi-cut import (for one, two and ten cuts) and of the single import, then
// reads every record back through the accessors. Shared by the libFuzzer entry and the corpus
// replay test; non-zero means a broken store.
#pragma once

#include "cut_select.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

inline int Cut_Answer_Check_Store(int count, int per_record) {
    std::vector<float> v(static_cast<std::size_t>(per_record > 0 ? per_record : 1));
    for (int i = 0; i < count; ++i) {
        if (!CutSel_Get_Values(i, per_record > 0 ? v.data() : nullptr)) return 1;
        for (const char *t : {CutSel_Get_Text_1(i), CutSel_Get_Text_2(i), CutSel_Get_Text_7(i)})
            if (t && std::strlen(t) > 255) return 1;
    }
    if (CutSel_Get_Values(count, v.data()) || CutSel_Get_Text_1(-1)) return 1;
    return 0;
}

inline int Cut_Answer_Fuzz_One(const uint8_t *data, size_t size) {
    std::vector<char> bytes(data, data + size);
    bytes.push_back('\0');
    int broken = 0;
    for (int n : {1, 2, 10}) {
        FILE *f = fmemopen(bytes.data(), size ? size : 1, "rb");
        if (!f) return 0;
        int count = CutSel_Read_Multi_Answer(f, n);
        std::fclose(f);
        if (count < 0) broken = 1;
        if (count > 0) {
            for (int c = 0; c < n; ++c)
                if (!CutSel_Get_Cut_Object(c)) broken = 1;
            if (CutSel_Get_Cut_Object(n)) broken = 1;
            broken |= Cut_Answer_Check_Store(count, 6 * n);
        }
        CutSel_Free();
    }
    FILE *f = fmemopen(bytes.data(), size ? size : 1, "rb");
    if (!f) return broken;
    int count = CutSel_Read_Single_Answer(f);
    std::fclose(f);
    if (count < 0) broken = 1;
    if (count > 0) broken |= Cut_Answer_Check_Store(count, 0);
    CutSel_Free();
    return broken;
}
