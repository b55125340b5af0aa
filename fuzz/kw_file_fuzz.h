// Body of the control-word file fuzz target: reads arbitrary bytes as a control-word data file
// with several row widths, with and without row texts, block after block, and line by line.
// Shared by the libFuzzer entry and the corpus replay test; non-zero means a broken result.
#pragma once

#include "kw_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

inline int Kw_File_Fuzz_One(const uint8_t *data, size_t size) {
    std::vector<char> bytes(data, data + size);
    bytes.push_back('\0');
    int broken = 0;
    const int widths[] = {1, 2, 8, 12, 20};
    for (int n : widths) {
        for (int with_texts = 0; with_texts < 2; ++with_texts) {
            FILE *f = fmemopen(bytes.data(), size ? size : 1, "rb");
            if (!f) return 0;
            const int max_rows = 50, width = 41;
            std::vector<double> values(static_cast<size_t>(n * max_rows));
            std::vector<char> texts(static_cast<size_t>(max_rows * width), 'T');
            for (int block = 0; block < 8 && !std::feof(f); ++block) {
                int count = -1;
                int r = KwFile_Read_Block(f, values.data(), n, n, n * max_rows, with_texts ? texts.data() : nullptr,
                                          width, block % 2 ? 'T' : 'S', &count);
                if (count < 0 || count > max_rows || (r == 1) != (count > 0)) broken = 1;
                for (int i = 0; with_texts && i < count; ++i)
                    if (!std::memchr(texts.data() + i * width, 0, width)) broken = 1;
                if (r == 0) break;
            }
            std::fclose(f);
        }
    }
    FILE *f = fmemopen(bytes.data(), size ? size : 1, "rb");
    if (!f) return broken;
    double a[100], b[100], c[100];
    int rows = 0;
    KwFile_Read_Column_Arrays(f, a, b, c, 3, &rows, 100, 'B');
    if (rows > 100) broken = 1;
    std::rewind(f);
    for (int i = 0; i < 1000 && !std::feof(f); ++i) {
        int len = 255;
        const char *line = KwFile_Read_Line(f, &len);
        if (len < 0 || len > 255 || std::strlen(line) > static_cast<size_t>(len)) broken = 1;
    }
    std::fclose(f);
    return broken;
}
