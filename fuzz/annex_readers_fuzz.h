// Bodies of the fuzz targets of the annex readers: the annex file, the older annex list file with
// an older input record, and a definition file of the application registry. Shared by the
// libFuzzer entries and the corpus replay test.
#pragma once

#include "annex_file.h"
#include "annex_legacy.h"
#include "annex_registry.h"
#include "annex_sections.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace annex_fuzz {

inline FILE *open_bytes(const std::string &bytes) {
    if (bytes.empty()) return nullptr;
    return fmemopen(const_cast<char *>(bytes.data()), bytes.size(), "r");
}

// Reads bytes as an annex file and writes what was read; false when the file was refused.
inline bool read_write(const std::string &bytes, std::string &out) {
    FILE *f = open_bytes(bytes);
    if (!f) return false;
    Nad_Annex_Set s{};
    Nad_Annex_Set_Defaults(&s);
    Nad_File_Status status{};
    const int ok = Nad_File_Read(f, &s, &status);
    std::fclose(f);
    if (!ok) return false;
    char *buf = nullptr;
    size_t len = 0;
    FILE *w = open_memstream(&buf, &len);
    if (!w) return false;
    const int written = Nad_File_Write(w, &s);
    std::fclose(w);
    out.assign(buf ? buf : "", len);
    std::free(buf);
    return written == 1;
}

} // namespace annex_fuzz

// 0 when the bytes were refused or read consistently; 1 when what the writer wrote of them does
// not settle: after the first rewrite (which rounds the values written with two decimals) a
// written file must read back to the same text.
inline int Annex_File_Fuzz_One(const uint8_t *data, size_t size) {
    using namespace annex_fuzz;
    const std::string bytes(reinterpret_cast<const char *>(data), size);
    std::string first, second, third;
    if (!read_write(bytes, first)) return 0;
    if (!read_write(first, second) || !read_write(second, third)) return 1;
    return third == second ? 0 : 1;
}

// Reads bytes as an older list file and as an input file with an older annex record; the list
// must stay linked and name an active entry.
inline int Annex_Legacy_Fuzz_One(const uint8_t *data, size_t size) {
    using namespace annex_fuzz;
    const std::string bytes(reinterpret_cast<const char *>(data), size);
    Nad_Legacy_Test_Reset();
    Nad_Legacy_Count();   // the list's first entry
    if (FILE *f = open_bytes(bytes)) {
        Nad_Legacy_Read_List(f);
        Nad_Legacy_Read_EC2_Annex(f);
        Nad_Legacy_Read_EC2_Annex(f);
        std::fclose(f);
    }
    int fault = Nad_Legacy_Active_Name() ? 0 : 1;
    int n = 0;
    for (const Nad_Legacy_Entry *e = Nad_Legacy_First(); e; e = e->next) ++n;
    if (n != Nad_Legacy_Count()) fault = 1;
    Nad_Legacy_Test_Reset();
    return fault;
}

// Reads bytes as the definition file of the running program and asks for its rules.
inline int Annex_Registry_Fuzz_One(const uint8_t *data, size_t size, int number) {
    using namespace annex_fuzz;
    const std::string bytes(reinterpret_cast<const char *>(data), size);
    Nad_Registry_Test_Reset();
    int fault = 0;
    if (FILE *f = open_bytes(bytes)) {
        const int added = Nad_Registry_Read_Definition(f, "fuzz", number);
        std::fclose(f);
        if (added != Nad_Registry_Count()) fault = 1;
    }
    Nad_Application_Number();
    for (int index = -1; index <= NAD_EUROCODES; ++index)
        for (int pos = -1; pos < 40; ++pos) {
            const int r = Nad_Rule_Shown(index, pos);
            if (r != 0 && r != 1) fault = 1;
        }
    Nad_Registry_Test_Reset();
    return fault;
}
