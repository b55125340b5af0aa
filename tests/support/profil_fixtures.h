// Small catalogues for the profile tests: PROFIL records through the catalogue writer, and
// ProfilData.bin records in the newer catalogue's layout (rotated names, family nibble).
#pragma once

#include "profil.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace test_support {

// A cached profile of the newer catalogue with its family letter and first two values (a flat:
// height and width; a round bar: the diameter).
inline Profil_Cache_Node profil_bar(char family, float f0, float f1) {
    Profil_Cache_Node p{};
    p.family = family;
    p.f[0] = f0;
    p.f[1] = f1;
    return p;
}

// A PROFIL record with the given name and type letter; value i is seed + i.
inline Profil_Catalogue_Record profil_record(const char *name, char type, float seed) {
    Profil_Catalogue_Record r{};
    std::memcpy(r.name, name, std::min(std::strlen(name), sizeof r.name));
    for (int i = 0; i < PROFIL_VALUE_COUNT; ++i) r.values[i] = seed + static_cast<float>(i);
    std::memcpy(r.code, "TST", 3);
    r.code[3] = type;
    return r;
}

struct Profil_Data_Entry {
    const char *name;
    const char *alias;  // null: none
    int family;         // 0..9 for D, U, T, L, R, K, Z, E, F, O
    int rotation;
    int type_code;
    float f[PROFIL_FAMILY_VALUES];
};

// The 200 bytes of a ProfilData.bin record.
inline std::vector<unsigned char> profil_data_bytes(const Profil_Data_Entry &e) {
    std::vector<unsigned char> b(PROFIL_DATA_RECORD_SIZE, 0);
    size_t n = std::strlen(e.name), m = e.alias ? std::strlen(e.alias) : 0;
    b[0] = static_cast<unsigned char>(e.family << 4 | e.rotation);
    b[1] = static_cast<unsigned char>(n);
    b[2] = static_cast<unsigned char>(m);
    b[3] = static_cast<unsigned char>(e.type_code);
    const int r = e.rotation & 7;
    auto rot = [r](unsigned char c) { return static_cast<unsigned char>(r ? (c << r) | (c >> (8 - r)) : c); };
    for (size_t i = 0; i < n; ++i) b[5 + i] = rot(static_cast<unsigned char>(e.name[i]));
    for (size_t i = 0; i < m; ++i) b[5 + n + i] = rot(static_cast<unsigned char>(e.alias[i]));
    for (int i = 0; i < PROFIL_FAMILY_VALUES; ++i) {
        uint32_t u;
        std::memcpy(&u, &e.f[i], 4);
        for (int k = 0; k < 4; ++k) b[44 + 4 * i + k] = static_cast<unsigned char>(u >> (8 * k));
    }
    return b;
}

// Writes the entries (already in the catalogue's order) as ProfilData.bin into dir.
inline void write_profil_data(const std::string &dir, const std::vector<Profil_Data_Entry> &entries) {
    FILE *f = std::fopen((dir + "/ProfilData.bin").c_str(), "wb");
    for (const auto &e : entries) {
        auto b = profil_data_bytes(e);
        std::fwrite(b.data(), 1, b.size(), f);
    }
    std::fclose(f);
}

}  // namespace test_support
