// Body of the versioned data file fuzz target: reads arbitrary bytes as a data file of nested
// records with every field type and blobs, as a reader of the materials records does. Shared by
// the libFuzzer entry and the corpus replay test; non-zero means a broken result.
#pragma once

#include "concrete_record_io.h"
#include "data_io.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

inline int Data_IO_Fuzz_One(const uint8_t *data, size_t size) {
    std::vector<char> bytes(data, data + size);
    bytes.push_back('\0');
    FILE *f = fmemopen(bytes.data(), size ? size : 1, "rb");
    if (!f) return 0;
    int broken = 0;
    if (DataIO_Read_File_Version(f, 1.5) == 0) {
        // records nested as deep as the file goes, each with one field of every type
        int depth = 0;
        for (int step = 0; step < 64 && !std::feof(f); ++step) {
            if (DataIO_Push_Record_Version(1.5) > 1) break;
            ++depth;
            char c = 0;
            double d = 0;
            int i = 0;
            char s[DATAIO_TEXT_SIZE + 1], t[DATAIO_TEXT_SIZE + 1];
            s[DATAIO_TEXT_SIZE] = t[DATAIO_TEXT_SIZE] = 'G';
            DataIO_Read_Field(&c, 'c', 1.0, 0);
            DataIO_Read_Field(&d, 'd', 1.1, 2.0);
            DataIO_Read_Field(&i, 'i', 1.2, 3.0);
            DataIO_Read_Field(s, 's', 1.0, 0);
            DataIO_Read_Field(t, 't', 1.3, 0);
            if (s[DATAIO_TEXT_SIZE] != 'G' || t[DATAIO_TEXT_SIZE] != 'G') broken = 1;
            if (std::strlen(s) >= DATAIO_TEXT_SIZE || std::strlen(t) >= DATAIO_TEXT_SIZE) broken = 1;
            DataIO_Read_Text_Field(t, 1.0, "vorgabe");
            char *blob = nullptr;
            if (DataIO_Read_Blob(&blob, 1.0, nullptr) == 0 && blob && std::strlen(blob) > DATAIO_BLOB_MAX) broken = 1;
            std::free(blob);
            DataIO_Read_Int_Field(1.0, 0);
            DataIO_Skip_Field('t', 1.0);
            if (step % 3 == 2 && depth > 0) {
                DataIO_Pop_Record_Version();
                --depth;
            }
        }
        while (depth-- > 0) DataIO_Pop_Record_Version();
    }
    std::fclose(f);
    // the same bytes as a file of concrete and reinforcing-steel records
    if (!(f = fmemopen(bytes.data(), size ? size : 1, "rb"))) return broken;
    if (DataIO_Read_File_Version(f, 1.0) == 0) {
        for (int step = 0; step < 16 && !std::feof(f); ++step) {
            Concrete_Record c{};
            Reinforcement_Record s{};
            int r = step % 2 ? Mat_Read_Rebar(&s) : Mat_Read_Concrete(&c);
            if (c.name[MAT_CONCRETE_NAME_SIZE - 1] || s.name[MAT_CONCRETE_NAME_SIZE - 1]) broken = 1;
            if (r == 0 && !c.lightweight && step % 2 == 0 && c.density != 2200) broken = 1;
            if (r != 0) break;
        }
    }
    std::fclose(f);
    return broken;
}
