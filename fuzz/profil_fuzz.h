// Bodies of the fuzz targets of the profile catalogues: arbitrary bytes as DATA/PROFIL or as
// DATA/ProfilData.bin, then every lookup on them. Shared by the libFuzzer entries and the corpus
// replay test; non-zero means a lookup broke its promise (a crash is caught by the fuzzer).
#pragma once

#include "profil.h"
#include "profil_geometry.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include <sys/stat.h>

// A folder of this process for the catalogue under test, set as DATA: made in TMPDIR (else /tmp)
// and removed with what it holds when the process ends.
inline const std::string &Profil_Fuzz_Data_Dir() {
    static const std::string dir = [] {
        const char *tmp = std::getenv("TMPDIR");
        std::string tmpl = std::string(tmp && *tmp ? tmp : "/tmp") + "/profil-fuzz-XXXXXX";
        if (!mkdtemp(tmpl.data())) std::abort();  // no folder: no catalogue to test
        return tmpl;
    }();
    // registered once the folder's name is made, so that it runs before the name is destroyed
    static const bool removed_at_exit = std::atexit([] {
                                            std::error_code ec;
                                            std::filesystem::remove_all(dir, ec);
                                        }) == 0;
    (void)removed_at_exit;
    setenv("DATA", dir.c_str(), 1);
    return dir;
}

inline bool Profil_Fuzz_Write(const std::string &path, const uint8_t *data, size_t size) {
    mkdir(Profil_Fuzz_Data_Dir().c_str(), 0700);  // again, should a test have removed it
    FILE *f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(data, 1, size, f) == size;
    return (std::fclose(f) == 0) && ok;
}

inline int Profil_Fuzz_Newer(void) { return 1; }

// Names every lookup is asked for: from the catalogue's first record (whatever it holds) and a
// few fixed ones.
inline int Profil_Fuzz_Lookups(const uint8_t *data, size_t size) {
    char first[17] = {};
    std::memcpy(first, data, size < 16 ? size : 16);
    const char *names[] = {first, "IPE300", "ipe300", "HE280A", "R168.3X8.0", "", " ", "IPE 300", "Z"};
    for (const char *n : names) {
        const Profil_Record *r = Profil_Find(n);
        if (r && std::memchr(r->name, 0, sizeof r->name) == nullptr) return 1;
        float v[PROFIL_VALUE_COUNT];
        char code[5];
        const int k = Profil_Registry_Find(n, v, code);
        if (std::memchr(code, 0, sizeof code) == nullptr) return 1;
        if (k == 0 && code[0] && std::strcmp(code, "ERR") != 0) return 1;  // not found: "ERR" (or the empty key's "")
        Profil_Class_Of_Name(n);
        Profil_Registry_Add(n);
    }
    char name[16];
    Profil_Find_Round_Tube(34, 17, name);
    if (std::memchr(name, 0, sizeof name) == nullptr) return 1;
    for (int s = 0; s <= PROFIL_SERIES_COUNT; ++s) {
        // every place of a series gives a designation or the unknown name
        const int n = Profil_Series_Count(s);
        if (n <= 0) continue;
        const int found = Profil_Series_Name(s, n - 1, name);
        if (std::memchr(name, 0, sizeof name) == nullptr || (!found && std::strcmp(name, "???") != 0)) return 1;
    }
    return 0;
}

// PROFIL: the bytes as the catalogue.
inline int Profil_Catalogue_Fuzz_One(const uint8_t *data, size_t size) {
    const std::string &dir = Profil_Fuzz_Data_Dir();
    if (!Profil_Fuzz_Write(dir + "/PROFIL", data, size)) return 0;
    Profil_Newer_Catalogue_Hook = nullptr;
    Profil_Reset_State();
    const int r = Profil_Fuzz_Lookups(data, size);
    Profil_Reset_State();
    return r;
}

// ProfilData.bin: the bytes as the newer catalogue; each record's profile also through the family
// geometry and the shear areas.
inline int Profil_Data_Fuzz_One(const uint8_t *data, size_t size) {
    const std::string &dir = Profil_Fuzz_Data_Dir();
    if (!Profil_Fuzz_Write(dir + "/ProfilData.bin", data, size)) return 0;
    Profil_Newer_Catalogue_Hook = Profil_Fuzz_Newer;
    Profil_Reset_State();
    int r = 0;
    for (size_t k = 0; r == 0 && k + PROFIL_DATA_RECORD_SIZE <= size; k += PROFIL_DATA_RECORD_SIZE) {
        Profil_Cache_Node n;
        Profil_Decode_Data_Record(data + k, &n);
        if (std::strlen(n.name) + std::strlen(n.alias) > 39) r = 1;
        if (n.name[0]) Profil_Find_Cached(n.name);
        Profil_Record rec;
        if (n.name[0]) Profil_Copy_Values(n.name, &rec);
        if (Profil_Geometry *g = Profil_Family_Geometry(&n)) Profil_Geometry_Free(g);
        double w, vy, vz;
        Profil_Shear_Areas(&n, &w, &vy, &vz);
    }
    if (r == 0) r = Profil_Fuzz_Lookups(data, size);
    Profil_Newer_Catalogue_Hook = nullptr;
    Profil_Reset_State();
    return r;
}
