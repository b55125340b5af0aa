// The EN 1991 value tables of an annex set: their shapes from the definitions file
// DATA/NAD/WUSL-Tabs.def, their values from named entries of the built-in value file
// DATA/NAD/WUSL-Tabs.val or the user value file DRAM/WUSL-NADs.def; writing, copy and compare.
#include "annex_ec012.h"

#include "plat_os.h"
#include "vexowin_env.h"

#include <cmath>
#include <cstring>
#include <string>

namespace {

// Tables larger than this are taken for a damaged definition.
constexpr int kMaxDimension = 1000;
// Limits the product as well as the sides: 1000 by 100 is accepted, 1000 by 1000 is not. As each
// side is tested first, the product is at most 1000000 and cannot overflow an int.
constexpr int kMaxValues = 100000;

// One line of at most limit characters without its line end ("\n", "\r\n"); the rest of a
// longer line is dropped. False at the end of the file.
bool read_line(FILE *f, std::string &line, size_t limit) {
    line.clear();
    int c;
    // Tells an empty line, which returns true with an empty string, from the end of the file. A
    // last line without a line end is still delivered.
    bool any = false;
    while ((c = std::fgetc(f)) != EOF) {
        any = true;
        if (c == '\n') break;
        // Reading goes on past the limit without storing, so the next call starts at a real line
        // start and not in the middle of a long line.
        if (line.size() < limit) line += static_cast<char>(c);
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return any;
}

// A line shorter than the prefix compares unequal, so no length check is needed.
bool begins(const std::string &line, const char *prefix) { return line.compare(0, std::strlen(prefix), prefix) == 0; }

// The path of a file in a folder named by an environment value; empty when it is not set.
std::string env_path(const char *variable, const char *rest) {
    const char *dir = NXEGetEnv(variable);
    // Unset and empty are treated alike; otherwise the path would start at the root folder.
    if (!dir || !*dir) return {};
    std::string path = std::string(dir) + rest;
    Plat_Path_Normalise(path.data());
    return path;
}

// Reads one definition behind its "#TAB" line; false when it is incomplete.
bool read_definition(FILE *f, Nad_EC1_Table &t) {
    if (!read_line(f, t.title, 198) || !read_line(f, t.subtitle, 198)) return false;
    int *g1 = t.first_group, *g2 = t.second_group;
    if (std::fscanf(f, "%d%d%d%d", &g1[0], &g1[1], &g1[2], &g1[3]) != 4) return false;
    if (std::fscanf(f, "%d%d%d%d", &g2[0], &g2[1], &g2[2], &g2[3]) != 4) return false;
    char word[200];
    // 199 characters plus the terminator fill word exactly. The rest of this line stays unread;
    // the caller's next read_line picks it up and skips it, as it does not start with "#TAB".
    if (std::fscanf(f, "%d%d%199s", &t.columns, &t.rows, word) != 3) return false;
    if (t.columns < 0 || t.rows < 0 || t.columns > kMaxDimension || t.rows > kMaxDimension ||
        t.columns * t.rows > kMaxValues)
        return false;
    // The first two numbers of the second group become differences from the first group: 5 and 8
    // in the file leave 3. The other two stay as read.
    g2[0] -= g1[0];
    g2[1] -= g1[1];
    t.word = word;
    t.values.assign(static_cast<size_t>(t.columns) * static_cast<size_t>(t.rows), 0.0);
    return true;
}

Nad_EC1_Table *defined(Nad_EC1_Tables *t, int k) {
    // Tables are numbered from 1 in the files and stored from index 0. The pointer leads into the
    // set itself and is no longer valid once that table is reset.
    if (k < 1 || k > NAD_EC1_TABLES || !t->tables[k - 1]) return nullptr;
    return &*t->tables[k - 1];
}

const Nad_EC1_Table *defined(const Nad_EC1_Tables *t, int k) {
    if (k < 1 || k > NAD_EC1_TABLES || !t->tables[k - 1]) return nullptr;
    return &*t->tables[k - 1];
}

void invalidate(Nad_EC1_Table *table) {
    if (!table) return;
    // The numbers and the shape stay; only the text and the valid mark go, so the table is left
    // out when writing until it is filled again.
    table->annex_text.reset();
    table->valid = 0;
}

} // namespace

int Nad_EC1_Read_Definitions(Nad_EC1_Tables *t) {
    if (!t) return 0;
    const std::string path = env_path("DATA", "/NAD/WUSL-Tabs.def");
    FILE *f = path.empty() ? nullptr : std::fopen(path.c_str(), "r");
    // The set is cleared only after the file has opened, so a missing file leaves the earlier
    // definitions as they were.
    if (!f) return 0;
    for (int &s : t->settings) s = 0;
    for (auto &table : t->tables) table.reset();
    int count = 0;
    std::string line;
    while (read_line(f, line, 198)) {
        int k = 0;
        if (!begins(line, "#TAB") || std::sscanf(line.c_str() + 4, "%d", &k) != 1 || k < 1 || k > NAD_EC1_TABLES)
            continue;
        Nad_EC1_Table table;
        // Tables read before this point stay in the set and in the count. A number defined twice
        // counts twice.
        if (!read_definition(f, table)) break;   // an incomplete definition ends the reading
        t->tables[k - 1] = std::move(table);     // a later definition of k replaces the earlier
        ++count;
    }
    std::fclose(f);
    return count;
}

void Nad_EC1_Defaults(Nad_EC1_Tables *t) {
    if (!t) return;
    // Set before reading, so they hold when the file or the entry is missing; a "~DATA" section in
    // the entry replaces them.
    t->data1 = 2;
    t->data2 = 2;
    const std::string path = env_path("DATA", "/NAD/WUSL-Tabs.val");
    if (!path.empty()) Nad_EC1_Read_Entry(path.c_str(), "EC-Standardparameter", t);
}

// Gives no sign of whether the entry was found; if it was not, the set stays unchanged. The
// definitions must have been read first, as values for undefined tables are skipped.
void Nad_EC1_Load_Entry(int user, const char *name, Nad_EC1_Tables *t) {
    const std::string path =
        user != 0 ? env_path("DRAM", "/WUSL-NADs.def") : env_path("DATA", "/NAD/WUSL-Tabs.val");
    if (!path.empty()) Nad_EC1_Read_Entry(path.c_str(), name, t);
}

void Nad_EC1_Read_Entry(const char *path, const char *name, Nad_EC1_Tables *t) {
    if (!path || !name || !t) return;
    FILE *f = std::fopen(path, "r");
    if (!f) return;
    const size_t n = std::strlen(name);
    std::string line, entry;
    while (read_line(f, line, 298)) {
        if (!begins(line, "#NAD")) continue;
        // Only the first n characters are compared, so "DIN 1055" also matches "DIN 1055-(4+5)".
        // The scan does not stop at a match: later matching entries are read over earlier ones.
        if (!read_line(f, entry, 298) || entry.compare(0, n, name) != 0) continue;
        // When no number follows the name, kind keeps its value and reading goes on with the
        // sections.
        if (std::fscanf(f, "%d", &t->kind) != 1) std::clearerr(f);
        // the sections end at the next entry's "#NAD" line, which this scan then examines
        Nad_EC1_Read_Sections(f, t);
    }
    std::fclose(f);
}

void Nad_EC1_Read_Sections(FILE *f, Nad_EC1_Tables *t) {
    if (!f || !t) return;
    std::string line;
    for (;;) {
        // Remembers the start of each line so that a "#NAD" line can be given back. Without the
        // seek the caller would miss the next entry.
        const long at = std::ftell(f);
        if (!read_line(f, line, 298)) return;
        if (begins(line, "#NAD")) {
            if (at >= 0) std::fseek(f, at, SEEK_SET);
            return;
        }
        if (begins(line, "~DATA")) {
            int unused = 0, d1 = 0, d2 = 0;
            const int got = std::fscanf(f, "%d%d%d", &unused, &d1, &d2);
            // The first number is read but not used. With two numbers only data1 changes, with
            // three both do, and with fewer both keep their values.
            if (got >= 2) t->data1 = d1;
            if (got >= 3) t->data2 = d2;
            if (got == EOF) std::clearerr(f);
            continue;
        }
        int k = 0;
        if (!begins(line, "~TAB") || std::sscanf(line.c_str() + 4, "%d", &k) != 1) continue;
        // Number 99 is the section of the settings, not a table. Fewer numbers than
        // NAD_EC1_SETTINGS leave the remaining settings unchanged, and surplus ones are passed
        // over as ordinary lines.
        if (k == 99) {
            int count = 0, unused = 0;
            if (std::fscanf(f, "%d%d", &count, &unused) == 2)
                for (int i = 0; i < count && i < NAD_EC1_SETTINGS; ++i)
                    if (std::fscanf(f, "%d", &t->settings[i]) != 1) break;
            std::clearerr(f);
            continue;
        }
        Nad_EC1_Table *table = defined(t, k);
        if (!table) continue;   // no such table: its lines are skipped as lines
        std::string text;
        if (!read_line(f, text, 298)) return;
        table->annex_text = text;
        // Stops at the first thing that is not a number, such as the next "~TAB". Values not
        // reached keep their former contents, and the table is marked valid either way.
        for (double &v : table->values)
            if (std::fscanf(f, "%lf", &v) != 1) break;
        std::clearerr(f);
        table->valid = 1;
    }
}

Nad_EC1_Table *Nad_EC1_Apply_Option(Nad_EC1_Tables *t, int option) {
    if (!t) return nullptr;
    // A non-zero option selects kind 2 and table 9, zero selects kind 1 and table 8. Kind is set
    // even when that table is not defined and the result is null.
    t->kind = option != 0 ? 2 : 1;
    Nad_EC1_Table *table = defined(t, option != 0 ? 9 : 8);
    invalidate(table);
    return table;
}

void Nad_EC1_Free_Tables(Nad_EC1_Tables *t) {
    if (!t) return;
    // The shapes go along with the values, so the definitions must be read again before an entry
    // can fill tables. Settings, data1 and data2 stay.
    for (auto &table : t->tables) table.reset();
}

void Nad_EC1_Write_Values(FILE *f, const Nad_EC1_Tables *t) {
    if (!f || !t) return;
    std::fprintf(f, "~DATA\n");
    // The layout has to match Nad_EC1_Read_Sections: the 1 here and the 0 behind the settings
    // count fill the places that it reads and ignores.
    std::fprintf(f, "%d %d %d\n\n", 1, t->data1, t->data2);
    for (int k = 1; k <= NAD_EC1_TABLES; ++k) {
        const Nad_EC1_Table *table = defined(t, k);
        if (!table || !table->valid) continue;
        std::fprintf(f, "~TAB%d\n", k);
        std::fprintf(f, "%s\n", table->annex_text ? table->annex_text->c_str() : "");
        for (int j = 0; j < table->rows; ++j) {
            // Row by row, the order in which the reader fills the values: with 3 columns, column 2
            // of row 1 is index 2 + 1 * 3 = 5. Three decimals are kept, so 0.1234 comes back as
            // 0.123.
            for (int i = 0; i < table->columns; ++i)
                std::fprintf(f, " %6.3f", table->values[static_cast<size_t>(i + j * table->columns)]);
            std::fprintf(f, "\n");
        }
        std::fprintf(f, "\n");
    }
    std::fprintf(f, "~TAB99\n %d 0", NAD_EC1_SETTINGS);
    for (int s : t->settings) std::fprintf(f, " %d", s);
    std::fprintf(f, "\n\n");
}

int Nad_EC1_Write_User_Entry(int append, const char *name, const Nad_EC1_Tables *t) {
    if (!name || !t) return 0;
    const std::string path = env_path("DRAM", "/WUSL-NADs.def");
    if (path.empty()) return 0;
    std::string before;
    // When appending, the old content is carried over byte for byte and the new entry goes last.
    // An entry of the same name is not replaced, but the later one wins when read.
    if (append)
        if (FILE *old = std::fopen(path.c_str(), "rb")) {
            int c;
            while ((c = std::fgetc(old)) != EOF) before += static_cast<char>(c);
            std::fclose(old);
        }
    const std::string dir = path.substr(0, path.rfind('/'));
    char tmp[600];
    // Written to a temporary file in the same folder and then renamed over the target, so a failed
    // write leaves the user's file as it was. A rename needs both on one file system.
    FILE *f = Plat_Temp_File_Create(dir.c_str(), ".def", "wb", tmp, sizeof tmp);
    if (!f) return 0;
    std::fwrite(before.data(), 1, before.size(), f);
    std::fprintf(f, "#NAD\n%s\n%d\n\n", name, t->kind);
    Nad_EC1_Write_Values(f, t);
    int ok = std::ferror(f) ? 0 : 1;
    // Closing flushes the buffer, so a full disk may show only here; the rename must wait for this
    // result.
    if (std::fclose(f) != 0) ok = 0;
    if (ok && std::rename(tmp, path.c_str()) != 0) ok = 0;
    if (!ok) std::remove(tmp);
    Plat_Temp_File_Forget(tmp);
    return ok;
}

int Nad_EC1_Differs(const Nad_EC1_Tables *a, const Nad_EC1_Tables *b) {
    if (!a || !b) return 1;
    for (int k = 1; k <= NAD_EC1_TABLES; ++k) {
        const Nad_EC1_Table *ta = defined(a, k), *tb = defined(b, k);
        // A table defined in only one of the two sets is no difference.
        if (!ta || !tb) continue;
        if ((ta->valid != 0) != (tb->valid != 0)) return 1;
        if (!ta->valid) continue;
        // Only the values of a are compared, so extra values in b do not count. Deviations up to
        // 0.0001 pass as equal: 0.70 and 0.70005 match.
        if (tb->values.size() < ta->values.size()) return 1;
        for (size_t i = 0; i < ta->values.size(); ++i)
            if (std::fabs(ta->values[i] - tb->values[i]) > 0.0001) return 1;
    }
    for (int i = 0; i < NAD_EC1_SETTINGS; ++i)
        if (a->settings[i] != b->settings[i]) return 1;
    // Kind and the annex texts are not compared.
    return a->data1 != b->data1 || a->data2 != b->data2 ? 1 : 0;
}

void Nad_EC1_Copy(Nad_EC1_Tables *target, const Nad_EC1_Tables *source) {
    if (!target || !source || target == source) return;
    for (int k = 1; k <= NAD_EC1_TABLES; ++k) {
        Nad_EC1_Table *to = defined(target, k);
        if (!to) continue;
        const Nad_EC1_Table *from = defined(source, k);
        if (!from || !from->valid) {
            // The old numbers remain in the target, but the table no longer counts as filled.
            to->valid = 0;
            continue;
        }
        // The target keeps its own shape; with different sizes only the common number of values is
        // copied.
        for (size_t i = 0; i < to->values.size() && i < from->values.size(); ++i) to->values[i] = from->values[i];
        // The source's text is not taken over: each copied table is labelled as user-defined and
        // editable. Kind is not copied either.
        to->annex_text = "benutzerdefiniert, editierbar";
        to->valid = 1;
    }
    for (int i = 0; i < NAD_EC1_SETTINGS; ++i) target->settings[i] = source->settings[i];
    target->data1 = source->data1;
    target->data2 = source->data2;
}

int Nad_EC1_Check(void) { return 0; }

// Fills the active set in place from the built-in file. Tables that the entry does not name keep
// their values, and a null set is ignored by Nad_EC1_Read_Entry.
void Nad_EC1_Load_DIN1055(void) { Nad_EC1_Load_Entry(0, "DIN 1055-(4+5)", Nad_Get_EC1_Tables()); }
