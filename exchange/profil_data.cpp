// The newer catalogue ProfilData.bin: its 200-byte records with rotated names, the search by name
// (first and last record, bisection, then the aliases) and the profiles kept in memory once read.
#include "profil.h"

#include "vexowin_env.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Indexed by the high four bits of a record's first byte: 0 gives 'D', 4 gives 'R', 9 gives 'O'.
// The order belongs to the file format, and Profil_Family_Geometry switches on these letters.
const char family_letters[] = "DUTLRKZEFO";

// List of the profiles read so far, in loading order. Both pointers are null or both are set; tail
// spares the walk when appending.
Profil_Cache_Node *head = nullptr, *tail = nullptr;

int fold(int c) { return (c >= 'A' && c <= 'Z') ? c + 32 : c; }

// Comparison without regard to case: A to Z folded to lower case, then byte values.
int compare_nocase(const char *a, const char *b) {
    for (;; ++a, ++b) {
        int x = fold(static_cast<unsigned char>(*a)), y = fold(static_cast<unsigned char>(*b));
        // Equal characters continue until both strings end together; a string that is a prefix of
        // the other meets its zero first and sorts before it.
        if (x != y || x == 0) return x - y;
    }
}

float get_float(const unsigned char *p) {
    // Assembled from the lowest byte up, so the result depends neither on the machine's byte order
    // nor on alignment.
    uint32_t u = uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
    float f;
    std::memcpy(&f, &u, 4);
    return f;
}

int read_node(FILE *f, long k, Profil_Cache_Node *out) {
    unsigned char b[PROFIL_DATA_RECORD_SIZE];
    if (std::fseek(f, k * PROFIL_DATA_RECORD_SIZE, SEEK_SET) != 0) return 0;
    if (std::fread(b, 1, sizeof b, f) != sizeof b) return 0;
    Profil_Decode_Data_Record(b, out);
    return 1;
}

// Reads the profile of the name from DATA/ProfilData.bin into out; 0 when there is none.
int load(const char *key, Profil_Cache_Node *out) {
    const char *data = NXEGetEnv("DATA");
    if (!data || !*data) return 0;
    std::string path = std::string(data) + "/ProfilData.bin";
    FILE *f = std::fopen(path.c_str(), "rb");
    if (!f) return 0;
    long count = 0;
    if (std::fseek(f, 0, SEEK_END) == 0) {
        long size = std::ftell(f);
        count = size > 0 ? size / PROFIL_DATA_RECORD_SIZE : 0;
    }
    int hit = 0;
    if (count > 0) {
        long last = count - 1;
        if (read_node(f, 0, out) && out->name[0] && compare_nocase(out->name, key) == 0) hit = 1;
        if (!hit && read_node(f, last, out) && out->name[0] && compare_nocase(out->name, key) == 0) hit = 1;
        // Both bounds are records already ruled out, so only those strictly between them are
        // tried. This needs names ascending under compare_nocase. With five records it starts at 0
        // and 4, tries 2, then 1 or 3.
        long lo = 0, hi = last;
        // bisection between the first and last record (both already compared)
        while (!hit && hi - lo > 1) {
            long mid = lo + (hi - lo) / 2;
            if (!read_node(f, mid, out)) break;
            int c = compare_nocase(out->name, key);
            if (c == 0)
                hit = 1;
            else if (c < 0)
                lo = mid;
            else
                hi = mid;
        }
        // Aliases are compared record by record from the start, so an unknown name can cost a pass
        // through the whole file. After a miss out holds some other record and must not be used.
        for (long k = 0; !hit && k < count; ++k) {
            if (!read_node(f, k, out)) break;
            if (out->alias[0] && compare_nocase(out->alias, key) == 0) hit = 1;
        }
    }
    std::fclose(f);
    return hit;
}

}  // namespace

void Profil_Decode_Data_Record(const unsigned char *b, Profil_Cache_Node *out) {
    std::memset(out, 0, sizeof *out);
    int family = b[0] >> 4, r = b[0] & 0xf;
    out->family = family < 10 ? family_letters[family] : 0;
    int n = b[1], m = b[2];
    // name and alias share 39 bytes; lengths beyond them are cut
    if (n > 39) n = 39;
    // The name has priority: lengths 30 and 20 leave 9 for the alias. The text thus stays within
    // bytes 5 to 43, ahead of the floats at 44.
    if (m > 39 - n) m = 39 - n;
    out->type_code = b[3];
    out->flag7 = (b[4] >> 7) & 1;
    out->flag6 = (b[4] >> 6) & 1;
    out->flag35 = (b[4] >> 3) & 7;
    out->flag02 = b[4] & 7;
    r &= 7;
    auto rot = [r](unsigned char c) {
        // Rotates the byte right by r bits: with r = 3, 0x0A becomes 0x01 | 0x40 = 0x41, 'A'. The
        // cast drops the bits shifted beyond the byte.
        return static_cast<char>(r ? static_cast<unsigned char>((c >> r) | (c << (8 - r))) : c);
    };
    for (int i = 0; i < n; ++i) out->name[i] = rot(b[5 + i]);
    out->name[n] = '\0';
    for (int i = 0; i < m; ++i) out->alias[i] = rot(b[5 + n + i]);
    out->alias[m] = '\0';
    for (int i = 0; i < PROFIL_FAMILY_VALUES; ++i) out->f[i] = get_float(b + 44 + 4 * i);
    out->f[12] *= 0.1f;
    out->f[13] *= 0.1f;
    // Turns the width of one flange into the overall width of two flanges that overlap by the web:
    // 70 with a web of 8 gives 132. The geometry then puts the web at half of it.
    if (out->family == 'Z') out->f[1] = 2 * out->f[1] - out->f[2];
    out->next = nullptr;
}

// The returned node belongs to the list and stays valid until Profil_Reset_State. Misses are not
// remembered, so asking again for an unknown name searches the file again.
Profil_Cache_Node *Profil_Find_Cached(const char *name) {
    if (!name) return nullptr;
    for (Profil_Cache_Node *n = head; n; n = n->next)
        if ((n->name[0] && compare_nocase(n->name, name) == 0) || (n->alias[0] && compare_nocase(n->alias, name) == 0))
            return n;
    Profil_Cache_Node loaded;
    if (!load(name, &loaded)) return nullptr;
    auto *n = static_cast<Profil_Cache_Node *>(std::malloc(sizeof(Profil_Cache_Node)));
    if (!n) return nullptr;
    *n = loaded;
    n->next = nullptr;
    if (tail)
        tail->next = n;
    else
        head = n;
    tail = n;
    return n;
}

int Profil_Copy_Values(const char *name, Profil_Record *rec) {
    const Profil_Cache_Node *n = Profil_Find_Cached(name);
    if (!n || !rec) return 0;
    rec->type = n->family;
    for (int i = 0; i <= 8; ++i) rec->p[i] = n->f[i];
    // f[9] has no place in the record, so from here on the values move down by one: p[9] takes
    // f[10], p[25] takes f[26].
    for (int i = 9; i <= 25; ++i) rec->p[i] = n->f[i + 1];
    rec->p[26] = n->f[27];
    const char *shown = n->alias[0] ? n->alias : "neues Profil   ";
    size_t len = std::min(std::strlen(shown), sizeof rec->name - 1);
    std::memcpy(rec->name, shown, len);
    rec->name[len] = '\0';
    return 1;
}

void Profil_Reset_State(void) {
    while (head) {
        Profil_Cache_Node *next = head->next;
        std::free(head);
        head = next;
    }
    // Without this the next profile loaded would be linked behind a freed node, and head would
    // stay null.
    tail = nullptr;
    Profil_Reset_Lookup_Cache();
    Profil_Reset_Registry();
}
