// Body of the data-file reader fuzz target: runs every text reader over arbitrary bytes until the
// stream ends, each in one pass. Shared by the libFuzzer entry and the corpus replay test.
#pragma once

#include "io_text.h"
#include "kit_text.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

inline int Io_Text_Fuzz_One(const uint8_t *data, size_t size) {
    std::vector<char> bytes(data, data + size);
    bytes.push_back('\0');
    for (int reader = 0; reader < 9; ++reader) {
        FILE *f = fmemopen(bytes.data(), size ? size : 1, "r");
        if (!f) return 0;
        char buf[512];
        double d[8];
        int iv[8];
        if (reader == 8) {
            // the keyword readers: one pass over the input (the finder starts from the top again)
            Kit_Find_Keyword_Line("#EC3", f, iv);
            Io_Skip_Line(f);
            while (Io_Seek_Keyword_Line(f, "#EC3", 0)) {
            }
            std::fclose(f);
            continue;
        }
        for (int guard = 0; guard < 100000 && !std::feof(f); ++guard) {
            switch (reader) {
            case 0: Str_Read_Guillemet(f, buf); break;
            case 1: Str_Read_Delimited(f, buf, 40, '[', ']'); break;
            case 2: Io_Read_Line(f, buf, 64); break;
            case 3: Io_Read_Double_Line(f, d, 8); break;
            case 4: Io_Read_Int_Line(f, iv, 8); break;
            case 5: if (Io_Scan_Doubles(f, d, 8) == 0) Io_Skip_Line(f); break;
            case 6: if (Kit_Read_Guillemet_String(f, buf) < 0) Kit_Skip_White(f); break;
            case 7: if (!Io_Scan_Int_Checked(f, iv)) Io_Skip_Line(f); break;
            }
        }
        std::fclose(f);
    }
    return 0;
}
