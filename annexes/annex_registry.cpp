// The application registry: read once per run from the definition files EXEC/<folder>/APP*.DEF,
// it holds which Eurocodes and rules each program of the environment uses; the running program's
// entry, chosen by its application number, decides which annex rules and tables are shown.
#include "annex_registry.h"

#include "io_text.h"
#include "kit_text.h"
#include "vexowin_curob.h"
#include "vexowin_env.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

std::vector<Nad_Registry_Entry> g_entries;
int g_loaded = 0;
int g_chosen = 0;           // index of the chosen entry
int g_optimise = 0;         // 1 when an entry is chosen
int g_show_all = 1;
int g_number = -1;          // chosen application number, -1 until first asked
bool g_full_logged = false;

char *dup_text(const std::string &s) {
    char *p = static_cast<char *>(std::malloc(s.size() + 1));
    if (p) std::memcpy(p, s.c_str(), s.size() + 1);
    return p;
}

void free_entry(Nad_Registry_Entry &e) {
    std::free(e.name);
    std::free(e.group);
    for (char *&r : e.rules) std::free(r);
}

// The entries' texts are released with the registry at the end of the run, so a run's end
// leaves no allocation behind (the leak checker of the sanitizer build sees them otherwise).
struct Registry_Release {
    ~Registry_Release() {
        for (Nad_Registry_Entry &e : g_entries) free_entry(e);
        g_entries.clear();
    }
} g_release;

// The «text» behind a keyword line, or empty.
std::string keyword_text(FILE *f, const char *keyword, bool skip_line) {
    if (!Kit_Find_Keyword_Line(keyword, f, nullptr)) return std::string();
    if (skip_line) {
        int c;
        while ((c = std::fgetc(f)) != EOF && c != '\n') {
        }
    }
    char buf[100];
    Str_Read_Guillemet(f, buf);
    return buf;
}

} // namespace

int Nad_Registry_Read_Definition(FILE *f, const char *folder, int number) {
    if (!f) return 0;
    if (static_cast<int>(g_entries.size()) >= NAD_REGISTRY_CAPACITY) {
        if (!g_full_logged) std::fprintf(stderr, "Nad_Registry_Load: mehr als %d Programme, weitere ignoriert\n",
                                         NAD_REGISTRY_CAPACITY);
        g_full_logged = true;
        return 0;
    }
    int m = 0;
    if (!Kit_Find_Keyword_Line("#NADS", f, &m) || m == 0) return 0;   // the program uses no annex
    Nad_Registry_Entry e{};
    e.number = number;
    e.explicit_rules = m < 0 ? 1 : 0;
    if (m < 0) {
        // ten words, one per Eurocode: "1" or a word of several characters is a rule string
        for (int i = 0; i < NAD_EUROCODES; ++i) {
            char word[256];
            if (std::fscanf(f, "%255s", word) != 1) break;
            if (std::strlen(word) > 1 || std::strcmp(word, "1") == 0) e.rules[i] = dup_text(word);
        }
    }
    std::string name = keyword_text(f, "#NAME", false);
    if (name.empty()) name = folder ? folder : "";
    for (char &c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    std::string group = keyword_text(f, "#SERVICE", false);
    std::string grouped = keyword_text(f, "#GROUP", true);
    if (!grouped.empty()) group = grouped;
    if (group.empty()) group = "Bauteil";
    e.name = dup_text(name);
    e.group = dup_text(group);
    g_entries.push_back(e);
    return 1;
}

void Nad_Registry_Load(void) {
    if (g_loaded) return;
    const char *exec = NXEGetEnv("EXEC");
    if (!exec) return;
    DOS_Find dir;
    std::string pattern = std::string(exec) + "/*.*";
    if (DOSFindFirstDirectory(pattern.c_str(), &dir) != 0) {
        DOSFindClose(&dir);
        return;   // tried again at the next call
    }
    do {
        std::string folder = dir.name;
        std::string files = std::string(exec) + "/" + folder + "/APP*.DEF";
        DOS_Find file;
        for (int r = DOSFindFirstFile(files.c_str(), &file); r == 0; r = DOSFindNext(&file)) {
            int number = 0;
            if (std::sscanf(file.name + 3, "%4d", &number) != 1 || number <= 0) continue;
            std::string path = std::string(exec) + "/" + folder + "/" + file.name;
            FILE *f = std::fopen(path.c_str(), "r");
            if (!f) continue;
            Nad_Registry_Read_Definition(f, folder.c_str(), number);
            std::fclose(f);
        }
        DOSFindClose(&file);
    } while (DOSFindNext(&dir) == 0);
    DOSFindClose(&dir);
    g_number = -1;
    Nad_Application_Number();
    g_loaded = 1;
}

int Nad_Application_Number(void) {
    if (g_number >= 0) return g_number;
    const int n = CurOb_Application_Number();
    if (n != 0)
        for (size_t i = 0; i < g_entries.size(); ++i)
            if (g_entries[i].number == n) {
                g_chosen = static_cast<int>(i);
                g_optimise = 1;
                g_number = n;
                g_show_all = 0;
                return n;
            }
    g_chosen = 0;
    g_optimise = 0;
    g_number = 0;
    g_show_all = 1;
    return 0;
}

int Nad_Rule_Shown(int index, int position) {
    if (!g_optimise || g_chosen < 0 || g_chosen >= static_cast<int>(g_entries.size())) return 1;
    if (index < 0 || index >= NAD_EUROCODES) return 1;
    const char *rule = g_entries[static_cast<size_t>(g_chosen)].rules[index];
    if (!rule) return 1;
    if (position < 0 || position >= static_cast<int>(std::strlen(rule))) return 0;
    return rule[position] != '0' ? 1 : 0;
}

int Nad_Registry_Explicit_Rules(void) {
    if (!g_optimise || g_chosen < 0 || g_chosen >= static_cast<int>(g_entries.size())) return 1;
    return g_entries[static_cast<size_t>(g_chosen)].explicit_rules;
}

int Nad_Registry_Show_All(void) { return g_show_all; }

int Nad_Registry_Optimise(void) { return g_optimise; }

int Nad_Registry_Chosen(void) { return g_chosen; }

void Nad_Registry_Choose(int optimise, int index) {
    const bool valid = index >= 0 && index < static_cast<int>(g_entries.size());
    g_optimise = optimise && valid ? 1 : 0;
    g_chosen = valid ? index : 0;
    g_number = g_optimise ? g_entries[static_cast<size_t>(index)].number : 0;
    g_show_all = g_optimise ? 0 : 1;
}

int Nad_Registry_Count(void) { return static_cast<int>(g_entries.size()); }

const Nad_Registry_Entry *Nad_Registry_Get(int index) {
    if (index < 0 || index >= static_cast<int>(g_entries.size())) return nullptr;
    return &g_entries[static_cast<size_t>(index)];
}

void Nad_Registry_Test_Reset(void) {
    for (Nad_Registry_Entry &e : g_entries) free_entry(e);
    g_entries.clear();
    g_loaded = 0;
    g_chosen = 0;
    g_optimise = 0;
    g_show_all = 1;
    g_number = -1;
    g_full_logged = false;
}
