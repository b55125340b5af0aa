// Bodies of the fuzz targets of the imported sections: arbitrary bytes read as a store file (each
// loaded section walked line by line, looked up for values and written into the export file), and
// as an exchange file answered by the cross-section program. Shared by the libFuzzer entries and
// the corpus replay test; non-zero means a broken result.
#pragma once

#include "qimport.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

inline int QImport_Store_Fuzz_One(const uint8_t *data, size_t size) {
    std::vector<char> bytes(data, data + size);
    bytes.push_back('\0');
    FILE *f = fmemopen(bytes.data(), size ? size : 1, "rb");
    if (!f) return 0;
    QImport_Read_Store(f);
    std::fclose(f);
    int broken = 0;
    for (int k = 1; QImport_Section *s = QImport_Section_At(k); ++k) {
        if (s->length < 0 || s->length > QIMPORT_MAX_TEXT || (s->length > 0) != (s->text != nullptr)) broken = 1;
        if (std::strlen(s->name) != QIMPORT_NAME_LEN) broken = 1;
        if (s->references != 0) broken = 1;
        int count = 0;
        for (const char *kw : {"NODES", "LINES", "NEWLINES", "POLYS", "OBJECT"})
            if (QImport_Seek_Block(s, kw, &count))
                for (int i = 0; i < 100000 && QImport_Next_Line(); ++i) {
                }
        double v = 0;
        QImport_Section_Value(s, ".EY_", &v);
    }
    FILE *out = std::fopen("/dev/null", "w");
    for (int tools = 0; tools < 2 && out; ++tools) QImport_Write_Export(out, tools);
    if (out) std::fclose(out);
    QImport_Free_All_Sections();
    return broken;
}

inline int QImport_Exchange_Fuzz_One(const uint8_t *data, size_t size) {
    std::vector<char> bytes(data, data + size);
    bytes.push_back('\0');
    FILE *f = fmemopen(bytes.data(), size ? size : 1, "rb");
    if (!f) return 0;
    QImport_Section *s = QImport_New_Section();
    QImport_Read_Exchange_Stream(f, s);
    std::fclose(f);
    int broken = 0;
    if (s->type == 0 ? (s->text != nullptr || s->length != 0) : (s->length < 1 || !s->text)) broken = 1;
    if (s->text && s->length > 0 && s->text[s->length - 1] != 0) broken = 1;
    QImport_Rename_Section(s, "Umbenannt");
    FILE *out = std::fopen("/dev/null", "w");
    if (out) {
        QImport_Write_Export(out, 1);
        std::fclose(out);
    }
    QImport_Free_All_Sections();
    return broken;
}
