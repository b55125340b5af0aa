// The catalogue PROFIL: its record layout, the writer, the bisection by name over the record count
// that the file's size gives, the profile record of a name and the catalogue values with their
// one-entry cache.
#include "profil.h"

#include "io_text.h"
#include "kit_text.h"
#include "path_files.h"
#include "vexowin_env.h"

#include <algorithm>
#include <cerrno>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <vector>

#include <unistd.h>

int (*Profil_Newer_Catalogue_Hook)(void) = nullptr;
ssize_t (*Profil_Catalogue_Read_Hook)(int fd, void *buffer, size_t size, off_t at) = nullptr;

int Profil_Newer_Catalogue_In_Force(void) { return Profil_Newer_Catalogue_Hook && Profil_Newer_Catalogue_Hook(); }

namespace {

std::string g_fault;      // the first fault since the last clear
std::string g_open_path;  // the catalogue the lookups read

void note_fault(const std::string &why) {
    if (g_fault.empty()) g_fault = "Profilkatalog " + why;
}

float get_float(const unsigned char *p) {
    uint32_t u = uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
    float f;
    std::memcpy(&f, &u, 4);
    return f;
}

void put_float(float f, unsigned char *p) {
    uint32_t u;
    std::memcpy(&u, &f, 4);
    for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(u >> (8 * i));
}

// The name of a record as readers compare it: cut at the first blank or zero, at most 15
// characters, upper case.
void record_name(const unsigned char *bytes, char *out) {
    int n = 0;
    while (n < PROFIL_NAME_SIZE - 1 && bytes[n] != 0 && bytes[n] != ' ') {
        out[n] = static_cast<char>(std::toupper(bytes[n]));
        ++n;
    }
    out[n] = '\0';
}

void upper(char *s) {
    for (; *s; ++s) *s = static_cast<char>(std::toupper(static_cast<unsigned char>(*s)));
}

// Reads n bytes at record k (0-based) and offset off within it, without the stream's buffer (a
// bisection reads a few names far apart); 0 on a short read.
int read_at(FILE *f, int k, int off, unsigned char *b, int n) {
    const off_t at = static_cast<off_t>(k) * PROFIL_RECORD_SIZE + off;
    const ssize_t got = Profil_Catalogue_Read_Hook
                            ? Profil_Catalogue_Read_Hook(fileno(f), b, static_cast<size_t>(n), at)
                            : pread(fileno(f), b, static_cast<size_t>(n), at);
    if (got == n) return 1;
    // a record the file should hold but does not give: the catalogue failed, not the name
    note_fault(g_open_path + (got < 0 ? " kann nicht gelesen werden (E/A-Fehler beim Lesen)." : " endet vorzeitig."));
    return 0;
}

// Reads the name of record k (0-based); 0 on a short read.
int read_name(FILE *f, int k, char *out) {
    unsigned char b[PROFIL_NAME_SIZE];
    if (!read_at(f, k, 0, b, PROFIL_NAME_SIZE)) return 0;
    record_name(b, out);
    return 1;
}

// Bisection over the count records of a file sorted by upper-case names: the 0-based record
// whose name equals the upper-case key, or -1.
int bisect(FILE *f, int count, const char *key) {
    int lo = 0, hi = count - 1;
    char name[PROFIL_NAME_SIZE];
    while (lo <= hi) {
        int mid = lo + (hi - lo) / 2;
        if (!read_name(f, mid, name)) return -1;
        int c = std::strcmp(key, name);
        if (c == 0) return mid;
        if (c < 0)
            hi = mid - 1;
        else
            lo = mid + 1;
    }
    return -1;
}

int read_record(FILE *f, int k, Profil_Catalogue_Record *rec) {
    unsigned char b[PROFIL_RECORD_SIZE];
    if (!read_at(f, k, 0, b, PROFIL_RECORD_SIZE)) return 0;
    Profil_Decode_Catalogue_Record(b, rec);
    return 1;
}

// A designation read as a family and its numbers: HD260X260X54.1 is HD with 260, 260 and 54.1,
// HD260X54.1 is HD with 260 and 54.1. 0 for a name of another form (no letters first, a number
// missing or malformed, anything behind the last number).
struct Name_Form {
    std::string family;
    double n[3];
    int count;
};
int read_form(const char *name, Name_Form *out) {
    const char *p = name;
    while (*p >= 'A' && *p <= 'Z') ++p;
    if (p == name) return 0;
    out->family.assign(name, static_cast<size_t>(p - name));
    out->count = 0;
    for (;;) {
        // digits with at most one decimal point (no sign, exponent or hexadecimal form)
        const char *start = p;
        int points = 0;
        while ((*p >= '0' && *p <= '9') || (*p == '.' && points++ == 0)) ++p;
        if (p == start || !(*start >= '0' && *start <= '9') || out->count == 3) return 0;
        out->n[out->count++] = std::atof(std::string(start, p).c_str());
        if (*p == '\0') return 1;
        if (*p++ != 'X') return 0;
    }
}

bool same_number(double a, double b) { return std::fabs(a - b) <= 1e-6 * std::max(std::fabs(a), 1.0); }

// The designation <family><depth>X<width>X<mass> found as the catalogue's <family><depth>X<mass>
// of that depth and mass whose width lies within 5 % of the given one: the published tables round
// the nominal width differently (C150X51X12.2 is the catalogue's C150X12.2 of 48.8 mm width).
// The 0-based record, or -1 with the reason in why (no name of this form: why stays empty).
int find_by_form(FILE *f, int count, const char *key, std::string *why) {
    Name_Form want;
    if (!read_form(key, &want) || want.count != 3) return -1;
    const double width = want.n[1];
    int hit = -1;
    std::string hits, off;
    for (int k = 0; k < count; ++k) {
        char name[PROFIL_NAME_SIZE];
        Name_Form have;
        if (!read_name(f, k, name)) break;
        if (!read_form(name, &have) || have.count != 2 || have.family != want.family) continue;
        if (!same_number(have.n[0], want.n[0]) || !same_number(have.n[1], want.n[2])) continue;
        Profil_Catalogue_Record rec;
        if (!read_record(f, k, &rec)) break;
        const double b = 10.0 * rec.values[1];  // mm
        char text[64];
        std::snprintf(text, sizeof text, "%s%s (%g mm)", hits.empty() && off.empty() ? "" : ", ", name, b);
        if (std::fabs(b - width) <= 0.05 * b) {
            hits += text;
            hit = hit == -1 ? k : -2;
        } else {
            off += text;
        }
    }
    if (hit >= 0) return hit;
    if (hit == -2)
        *why = std::string(key) + ": mehrere Profile passen: " + hits;
    else if (!off.empty())
        *why = std::string(key) + ": Breite weicht um mehr als 5 % ab von " + off;
    else
        *why = std::string(key) + ": kein Profil dieser Hoehe und Masse";
    return -1;
}

// The last refusal reported on standard error (a lookup repeated for the same name says it once).
std::string reported;

// The record of a key (upper case): its own name by bisection, else the profile its name of the
// form <family><depth>X<width>X<mass> stands for. A refused name of that form is reported once on
// standard error with the reason, as no caller of a lookup reports more than "not known".
int locate(FILE *f, int count, const char *key) {
    const int hit = std::strlen(key) < PROFIL_NAME_SIZE ? bisect(f, count, key) : -1;
    if (hit >= 0) return hit;
    std::string why;
    const int by_form = find_by_form(f, count, key, &why);
    if (by_form < 0 && !why.empty() && why != reported) {
        std::fprintf(stderr, "Profilkatalog PROFIL: %s\n", why.c_str());
        reported = why;
    }
    return by_form;
}

FILE *open_catalogue(const char *data) { return Profil_Open_Catalogue(data); }

// The one-entry cache of Profil_Registry_Find.
struct Last_Lookup {
    char key[37];
    int result;
    float values[PROFIL_VALUE_COUNT];
    char code[5];
};
Last_Lookup last{};

// A failed lookup leaves the cache as at the start: an empty key with result 0, zero values and
// an empty code (so an empty name cannot return the values of an earlier hit).
void forget_last() { last = Last_Lookup{}; }

Profil_Record record;

int damaged_reported = 0;

}  // namespace

void Profil_Decode_Catalogue_Record(const unsigned char *bytes, Profil_Catalogue_Record *out) {
    std::memcpy(out->name, bytes, PROFIL_NAME_SIZE);
    for (int i = 0; i < PROFIL_VALUE_COUNT; ++i) out->values[i] = get_float(bytes + 16 + 4 * i);
    std::memcpy(out->code, bytes + 156, 4);
}

void Profil_Encode_Catalogue_Record(const Profil_Catalogue_Record *rec, unsigned char *bytes) {
    std::memcpy(bytes, rec->name, PROFIL_NAME_SIZE);
    for (int i = 0; i < PROFIL_VALUE_COUNT; ++i) put_float(rec->values[i], bytes + 16 + 4 * i);
    std::memcpy(bytes + 156, rec->code, 4);
}

int Profil_Write_Catalogue(const char *path, const Profil_Catalogue_Record *records, int count) {
    if (!path || count < 0 || (count > 0 && !records)) return 0;
    std::vector<std::pair<std::string, int>> order;
    order.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        char name[PROFIL_NAME_SIZE + 1];
        std::memcpy(name, records[i].name, PROFIL_NAME_SIZE);
        name[PROFIL_NAME_SIZE] = '\0';
        size_t len = std::strlen(name);
        while (len && name[len - 1] == ' ') name[--len] = '\0';
        if (len == 0 || len > PROFIL_NAME_SIZE - 1 || std::strchr(name, ' ')) return 0;
        upper(name);
        order.emplace_back(name, i);
    }
    std::sort(order.begin(), order.end());
    for (size_t i = 1; i < order.size(); ++i)
        if (order[i].first == order[i - 1].first) return 0;
    // made under a new name beside the catalogue and renamed into place when whole
    FILE *f = Path_Open_Replacing(path, "wb");
    if (!f) return 0;
    bool ok = true;
    for (const auto &[name, i] : order) {
        Profil_Catalogue_Record r = records[i];
        std::memset(r.name, 0, PROFIL_NAME_SIZE);
        std::memcpy(r.name, name.data(), name.size());
        unsigned char b[PROFIL_RECORD_SIZE];
        Profil_Encode_Catalogue_Record(&r, b);
        ok = ok && std::fwrite(b, 1, sizeof b, f) == sizeof b;
    }
    ok = (std::fclose(f) == 0) && ok;
    return ok ? 1 : 0;
}

const char *Profil_Catalogue_Fault(void) { return g_fault.c_str(); }
void Profil_Catalogue_Fault_Clear(void) { g_fault.clear(); }

FILE *Profil_Open_Catalogue(const char *data) {
    if (!data || !*data) {
        note_fault("PROFIL kann nicht gelesen werden, der Ordner DATA ist nicht angegeben.");
        return nullptr;
    }
    g_open_path = std::string(data) + "/PROFIL";
    FILE *f = std::fopen(g_open_path.c_str(), "rb");
    if (!f)
        note_fault(g_open_path + (errno == ENOENT ? " fehlt."
                                                  : " kann nicht ge\x94"
                                                    "ffnet werden."));
    return f;
}

namespace {
// Whether every record of the catalogue (count records) carries a name as the catalogue writes
// them: 1 to 15 printable characters without blanks, padded with zero bytes (or blanks).
bool names_well_formed(FILE *file, int count) {
    for (int k = 0; k < count; ++k) {
        unsigned char b[PROFIL_NAME_SIZE];
        if (!read_at(file, k, 0, b, PROFIL_NAME_SIZE)) return false;
        int n = 0;
        while (n < PROFIL_NAME_SIZE && b[n] > 0x20 && b[n] < 0x7F) ++n;
        if (n == 0 || n == PROFIL_NAME_SIZE) return false;
        for (int i = n; i < PROFIL_NAME_SIZE; ++i)
            if (b[i] != 0 && b[i] != ' ') return false;
    }
    return true;
}

// The catalogue file last found well formed (device, inode, size and time of change): its names
// are checked once, not on each lookup.
struct Checked_File {
    dev_t dev = 0;
    ino_t ino = 0;
    off_t size = -1;
    long long changed = 0;
};
Checked_File g_checked;

void report_damaged(const char *text) {
    if (damaged_reported) return;
    std::fprintf(stderr, "%s\n", text);
    damaged_reported = 1;
}
}  // namespace

int Profil_Catalogue_Count(FILE *file) {
    if (!file) return -1;
    struct stat st;
    if (fstat(fileno(file), &st) == 0 && S_ISDIR(st.st_mode)) {
        note_fault(g_open_path + " ist ein Verzeichnis, kein Profilkatalog.");
        report_damaged("Profilkatalog PROFIL ist ein Verzeichnis, kein Profilkatalog.");
        return -1;
    }
    if (std::fseek(file, 0, SEEK_END) != 0) {
        note_fault(g_open_path + " kann nicht gelesen werden.");
        return -1;
    }
    long size = std::ftell(file);
    if (size < 0 || size % PROFIL_RECORD_SIZE != 0 || size / PROFIL_RECORD_SIZE > 0x7fffffffL) {
        note_fault(g_open_path + " ist besch\x84"
                                 "digt (keine Datei ganzer Profildatens\x84tze).");
        if (!damaged_reported) {
            std::fprintf(stderr, "Profilkatalog PROFIL beschaedigt: %ld Bytes sind kein Vielfaches von %d.\n", size,
                         PROFIL_RECORD_SIZE);
            damaged_reported = 1;
        }
        return -1;
    }
    const int count = static_cast<int>(size / PROFIL_RECORD_SIZE);
    const bool known = fstat(fileno(file), &st) == 0;
    const long long changed = known ? static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec : 0;
    if (known && S_ISREG(st.st_mode) && st.st_dev == g_checked.dev && st.st_ino == g_checked.ino &&
        st.st_size == g_checked.size && changed == g_checked.changed)
        return count;
    if (!names_well_formed(file, count)) {
        note_fault(g_open_path + " ist kein Profilkatalog (seine Datens\x84tze tragen keine Profilnamen).");
        report_damaged("Profilkatalog PROFIL ist kein Profilkatalog: seine Datensaetze tragen keine Profilnamen.");
        return -1;
    }
    if (known && S_ISREG(st.st_mode)) g_checked = {st.st_dev, st.st_ino, st.st_size, changed};
    return count;
}

int Profil_Catalogue_Search(char *key, FILE *file, int count, float *values, char *code) {
    if (key) {
        char *blank = std::strchr(key, ' ');
        if (blank) *blank = '\0';
    }
    if (key && *key && file && count > 0) {
        char k[64];
        std::snprintf(k, sizeof k, "%s", key);
        upper(k);
        int hit = locate(file, count, k);
        Profil_Catalogue_Record rec;
        if (hit >= 0 && read_record(file, hit, &rec)) {
            if (values) std::memcpy(values, rec.values, sizeof rec.values);
            if (code) {
                std::memcpy(code, rec.code, 4);
                code[4] = '\0';
            }
            return hit + 1;
        }
    }
    if (values) std::fill(values, values + PROFIL_VALUE_COUNT, 0.0f);
    if (code) std::strcpy(code, "ERR");
    return 0;
}

int Profil_Catalogue_Missing(char *key, FILE *file, int count, float *values, char *code) {
    return Profil_Catalogue_Search(key, file, count, values, code) <= 0 ? 1 : 0;
}

const Profil_Record *Profil_Find(const char *name) {
    if (!name) return nullptr;
    if (Profil_Newer_Catalogue_In_Force()) return Profil_Copy_Values(name, &record) ? &record : nullptr;
    char key[PROFIL_NAME_SIZE];
    std::snprintf(key, sizeof key, "%s", Kit_Trim(name));
    if (!*key) return nullptr;
    upper(key);
    FILE *f = open_catalogue(NXEGetEnv("DATA"));
    if (!f) return nullptr;
    int count = Profil_Catalogue_Count(f);
    int hit = count > 0 ? locate(f, count, key) : -1;
    Profil_Catalogue_Record rec;
    int ok = hit >= 0 && read_record(f, hit, &rec);
    std::fclose(f);
    if (!ok) return nullptr;
    record.type = rec.code[3];
    std::snprintf(record.name, sizeof record.name, "%s", Kit_Pad_Blanks(key, 15));
    for (int i = 0; i < 27; ++i) record.p[i] = rec.values[i];
    return &record;
}

int Profil_Registry_Find(const char *name, float *values, char *code) {
    char key[37];
    Str_Copy_Fit(name ? name : "", key, sizeof key, 3);
    auto give = [&](int result, const float *v, const char *c) {
        if (values) std::memcpy(values, v, sizeof(float) * PROFIL_VALUE_COUNT);
        if (code) std::snprintf(code, 5, "%s", c);
        return result;
    };
    if (std::strcmp(key, last.key) == 0) return give(last.result, last.values, last.code);
    static const float zeros[PROFIL_VALUE_COUNT] = {};
    if (Profil_Newer_Catalogue_In_Force()) {
        const Profil_Cache_Node *n = Profil_Find_Cached(key);
        if (!n) {
            forget_last();
            return give(0, zeros, "ERR");
        }
        float v[PROFIL_VALUE_COUNT] = {};
        for (int i = 0; i <= 8; ++i) v[i] = n->f[i];
        for (int i = 9; i <= 26; ++i) v[i] = n->f[i + 1];
        v[27] = n->f[29];
        for (int i = 29; i <= 33; ++i) v[i] = n->f[i + 1];
        for (int i = 24; i <= 33; ++i)
            if (i != 28 && v[i] < 0) v[i] = 0;
        return give(PROFIL_NEWER_CATALOGUE, v, "0   ");
    }
    FILE *f = open_catalogue(std::getenv("DATA"));
    if (!f) {
        forget_last();
        return give(0, zeros, "ERR");
    }
    float v[PROFIL_VALUE_COUNT];
    char c[5];
    int count = Profil_Catalogue_Count(f);
    int result = Profil_Catalogue_Search(key, f, count, v, c);
    std::fclose(f);
    if (result <= 0) {
        forget_last();
        return give(0, v, c);
    }
    std::snprintf(last.key, sizeof last.key, "%s", key);
    last.result = result;
    std::memcpy(last.values, v, sizeof v);
    std::memcpy(last.code, c, sizeof c);
    return give(result, v, c);
}

void Profil_Reset_Lookup_Cache(void) {
    forget_last();
    g_checked = Checked_File{};
    g_fault.clear();
    damaged_reported = 0;
    reported.clear();
}
