// Body of the column web reader fuzz target: the first byte picks the reader (shear, compression
// or tension), the rest is read as that record; a record that reads must write and read back to
// the same text, and pass the preparation and the check at every print level without fault.
// Shared by the libFuzzer entry and the corpus replay test.
#pragma once

#include "column_web.h"
#include "rec_version.h"
#include "record_text_fuzz.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace colweb_fuzz {

using record_text::read_bytes;
using record_text::write_text;

// 0 when refused or consistent, 1 when a read record does not survive its own text.
template <class Record, class Init, class Read, class Write, class Prepare, class Check>
int one(const std::string &bytes, Init init, Read read, Write write, Prepare prepare, Check check) {
    Record r;
    init(&r);
    if (read_bytes(bytes, &r, read) != 0) return 0;
    std::string first, second, third;
    Record again, third_read;
    init(&again);
    init(&third_read);
    int fault = 0;
    if (!write_text(&r, first, write) || read_bytes(first, &again, read) != 0 || !write_text(&again, second, write) ||
        read_bytes(second, &third_read, read) != 0 || !write_text(&third_read, third, write) || third != second)
        fault = 1;
    char *buf = nullptr;
    size_t len = 0;
    FILE *list = open_memstream(&buf, &len);
    for (int level = 0; level <= 2; ++level)
        for (FILE *l : {static_cast<FILE *>(nullptr), list}) {
            Record x = r;
            prepare(&x, l, level, 0);
            check(&x, l, level);
        }
    if (list) std::fclose(list);
    std::free(buf);
    return fault;
}

}  // namespace colweb_fuzz

inline int ColWeb_Reader_Fuzz_One(const uint8_t *data, size_t size) {
    using namespace colweb_fuzz;
    if (size == 0) return 0;
    const Rec_Quiet_Scope quiet;
    const std::string bytes(reinterpret_cast<const char *>(data) + 1, size - 1);
    int fault = 0;
    switch (data[0] % 3) {
    case 0:
        fault = one<ColWeb_Shear_Record>(bytes, ColWeb_Init_Shear, ColWeb_Read_Shear, ColWeb_Write_Shear,
                                         ColWeb_Prepare_Shear, ColWeb_Check_Shear);
        break;
    case 1:
        fault = one<ColWeb_Compression_Record>(bytes, ColWeb_Init_Compression, ColWeb_Read_Compression,
                                               ColWeb_Write_Compression, ColWeb_Prepare_Compression,
                                               ColWeb_Check_Compression);
        break;
    default:
        fault = one<ColWeb_Tension_Record>(bytes, ColWeb_Init_Tension, ColWeb_Read_Tension, ColWeb_Write_Tension,
                                           ColWeb_Prepare_Tension, ColWeb_Check_Tension);
        break;
    }
    return fault;
}
