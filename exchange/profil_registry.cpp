// The registry of profiles in use: one entry per name with its class and catalogue values, known
// by an id (entry number or-ed with 0x20000); and the entry points that take every argument by
// reference and texts as pointer and length.
#include "profil.h"

#include "io_text.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// Profiles are looked up in the catalogue once and then served from a growing array, by name or by
// id. Names are brought into one key form before they are compared or stored, so the same profile
// gets one entry and one id. An entry's number is its position counted from 1, and entries are not
// removed singly, so ids hold until Profil_Reset_Registry. The Ref functions convert
// pointer-and-length texts and pass on to the same lookups; a result of 0 means not registered.
struct Entry {
    int id;
    int cls;
    char name[36];
    float values[PROFIL_VALUE_COUNT];
};

// Growing may move the block, so an Entry pointer is valid only until the next addition; keep the
// id instead.
Entry *entries = nullptr;
int count = 0, capacity = 0;

void trimmed(const char *name, char *key) { Str_Copy_Fit(name ? name : "", key, 36, 3); }

// Compares exactly, so the key must have gone through trimmed first, as the stored names have.
Entry *by_name(const char *key) {
    for (int i = 0; i < count; ++i)
        if (std::strcmp(entries[i].name, key) == 0) return &entries[i];
    return nullptr;
}

Entry *by_id(int id) {
    for (int i = 0; i < count; ++i)
        if (entries[i].id == id) return &entries[i];
    return nullptr;
}

// Needs room for wanted floats: those beyond PROFIL_VALUE_COUNT are set to 0 rather than left
// unset.
int give(const Entry *e, float *values, int wanted, int *cls) {
    if (values && wanted > 0) {
        int n = std::min(wanted, static_cast<int>(PROFIL_VALUE_COUNT));
        std::memcpy(values, e->values, sizeof(float) * n);
        std::fill(values + n, values + wanted, 0.0f);
    }
    if (cls) *cls = e->cls;
    return e->id;
}

// A text given as pointer and length, copied and cut to at most 35 characters.
void copy_text(const char *name, const int *length, char *out) {
    // A null text or length gives an empty string; the limit of 35 leaves room for the zero in the
    // 36-byte buffers.
    int n = (name && length) ? std::clamp(*length, 0, 35) : 0;
    int k = 0;
    while (k < n && name[k]) {
        out[k] = name[k];
        ++k;
    }
    out[k] = '\0';
}

}  // namespace

// Numbering starts again at 1, so ids handed out earlier may later denote other profiles.
void Profil_Reset_Registry(void) {
    std::free(entries);
    entries = nullptr;
    count = capacity = 0;
}

int Profil_Registry_Add(const char *name) {
    char key[36];
    trimmed(name, key);
    if (Entry *e = by_name(key)) return e->id;
    if (count == capacity) {
        auto *grown = static_cast<Entry *>(std::realloc(entries, sizeof(Entry) * static_cast<size_t>(capacity + 10)));
        // The old block stays in place when growing fails, so existing entries remain usable.
        if (!grown) return 0;
        entries = grown;
        capacity += 10;
    }
    Entry &e = entries[count];
    // The values go straight into the slot behind the last entry. If the lookup fails, count has
    // not moved and the next addition reuses the slot.
    if (Profil_Registry_Find(key, e.values, nullptr) <= 0) return 0;
    std::memcpy(e.name, key, sizeof e.name);
    e.cls = Profil_Class_Of_Name(key);
    // Counted before the id is formed, so the first entry gets 1 | PROFIL_REGISTRY_ID and a valid
    // id is never 0.
    ++count;
    e.id = count | PROFIL_REGISTRY_ID;
    return e.id;
}

// Does not add the name: an unregistered one gives 0 and leaves values and cls untouched.
int Profil_Registry_Get(const char *name, float *values, int wanted, int *cls) {
    char key[36];
    trimmed(name, key);
    const Entry *e = by_name(key);
    return e ? give(e, values, wanted, cls) : 0;
}

int Profil_Registry_Get_By_Id(int id, char *name, int name_size, float *values, int wanted, int *cls) {
    const Entry *e = by_id(id);
    if (!e) return 0;
    if (name && name_size > 0) {
        // A longer name is cut to fit: a name_size of 5 takes four characters and the zero.
        int n = std::min(static_cast<int>(std::strlen(e->name)), name_size - 1);
        std::memcpy(name, e->name, static_cast<size_t>(n));
        name[n] = '\0';
    }
    return give(e, values, wanted, cls);
}

void Profil_Registry_Find_Ref(int *result, float *values, const char *name, const int *length) {
    if (!result) return;
    if (!Profil_Newer_Catalogue_In_Force()) {
        *result = -1;
        return;
    }
    char key[36];
    copy_text(name, length, key);
    // Read into a local array so that the caller's values change only on success; they need room
    // for PROFIL_VALUE_COUNT floats.
    float v[PROFIL_VALUE_COUNT];
    *result = Profil_Registry_Find(key, v, nullptr);
    if (*result > 0 && values) std::memcpy(values, v, sizeof v);
}

void Profil_Registry_Add_Ref(int *id, const char *name, const int *length) {
    char key[36];
    copy_text(name, length, key);
    if (id) *id = Profil_Registry_Add(key);
}

void Profil_Registry_Get_Ref(int *id, float *values, const int *wanted, int *cls, const char *name,
                             const int *length) {
    char key[36];
    copy_text(name, length, key);
    char t[36];
    trimmed(key, t);
    const Entry *e = by_name(t);
    int r = e ? give(e, values, wanted ? *wanted : 0, cls) : 0;
    if (id) *id = r;
}

void Profil_Registry_Get_By_Id_Ref(int *id, const int *wanted_id, float *values, const int *wanted, int *cls,
                                   char *field, const int *field_length) {
    // Read before id is written, so both may point to the same variable.
    const Entry *e = wanted_id ? by_id(*wanted_id) : nullptr;
    if (!e) {
        if (id) *id = 0;
        return;
    }
    if (field && field_length && *field_length > 0) {
        // the name, its terminating zero, and blanks to the end of the field
        int len = *field_length;
        int n = std::min(static_cast<int>(std::strlen(e->name)), std::min(35, len - 1));
        // Blanks go in first, as they would overwrite the name: a three-character name in a field
        // of 8 becomes the name, a zero and four blanks.
        std::memset(field, ' ', static_cast<size_t>(len));
        std::memcpy(field, e->name, static_cast<size_t>(n));
        field[n] = '\0';
    }
    if (id) *id = give(e, values, wanted ? *wanted : 0, cls);
}
