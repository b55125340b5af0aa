// The active national annex: the list of annexes (built-in and user files), the active name with
// its activation into the annex set (registered as the hook the set's accessors run first), and
// the "ACTIV_NADNAME" block behind the record of input and exchange files. An unknown name activates "Deutschland" with a warning;
// in a batch run the warning is one line on standard error, never a window.
#include "annex_active.h"

#include "annex_ec012.h"
#include "annex_file.h"
#include "annex_registry.h"
#include "annex_selection.h"
#include "io_text.h"
#include "kit_text.h"
#include "plat_cp850.h"
#include "plat_os.h"
#include "rec_version.h"
#include "vexowin_draw.h"
#include "vexowin_msg.h"
#include "vexowin_sheet.h"
#include "vexowin_types.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

static std::vector<Nad_List_Entry> g_nad_list;
static char *g_nad_active = nullptr;   // active name, heap
static int g_nad_active_flag = -1;
static int g_nad_table_definitions = 1;
static int g_nad_in_force = NAD_IN_FORCE_AS_NAMED;
static std::string g_nad_warning;  // the fallback's warning, empty when in force as named
static std::string g_nad_reported;  // the last line a batch run wrote on a file it could not load

static const char *const kNadGermany = "Deutschland";
static const char *const kNadStandard = "EC-Standardparameter";
static const char *const kNadLocal = "lokale Definitionen";

static char *nad_strdup(const char *s) {
    size_t n = std::strlen(s) + 1;
    char *p = static_cast<char *>(std::malloc(n));
    if (p) std::memcpy(p, s, n);
    return p;
}

static void nad_set_active_text(const char *name) {
    std::free(g_nad_active);
    g_nad_active = name ? nad_strdup(name) : nullptr;
}

void Nad_Choose_Active_Name(const char *name) { nad_set_active_text(name ? name : kNadGermany); }

static void nad_add_entry(const char *name, int flag, int file_number) {
    g_nad_list.push_back(Nad_List_Entry{name ? name : "", flag, file_number});
}

// The set's header and every block at their defaults; the first reset of the run reads the
// EN 1991 table definitions, and every reset clears the table values before the standard entry is
// read, so that nothing of a former annex survives.
static void nad_reset_set(void) {
    Nad_EC1_Tables *tables = &Nad_Set_Storage()->ec1;
    if (g_nad_table_definitions) Nad_EC1_Read_Definitions(tables);
    g_nad_table_definitions = 0;
    Nad_Set_Reset_Defaults();
    Nad_EC1_Defaults(tables);
}

// Reports an annex file that was named but could not be loaded, or whose sections ended early:
// once per activation, in a message box, or as one line on standard error in a batch run. The
// values stay as loaded (the defaults for whatever was not read). Without the folder variable no
// file is named: the environment itself is incomplete, and the name in force and the warning of
// the lists and the window say it (nad_note_in_force), without a box on every activation.
static void nad_report_load(void) {
    const Nad_File_Status *s = Nad_File_Last_Status();
    if (!s->named || (s->version_ok && !s->damaged[0] && !s->out_of_range[0])) return;
    std::string what, rest;
    if (s->out_of_range[0]) {
        what = std::string("hat einen Wert außerhalb des zulässigen Bereichs: "_cp) + s->out_of_range + ".";
        rest = "Es gelten die empfohlenen Werte.";
    } else if (!s->opened) {
        what = "kann nicht gelesen werden.";
        rest = "Es gelten die empfohlenen Werte.";
    } else if (s->read_error) {
        what = "kann nicht gelesen werden (E/A-Fehler beim Lesen).";
        rest = "Es gelten die empfohlenen Werte.";
    } else if (!s->version_ok) {
        what = "ist keine Datei eines nationalen Anhangs (ohne \"NAD/Version\").";
        rest = "Es gelten die empfohlenen Werte.";
    } else {
        what = std::string("ist unvollständig in "_cp) + s->damaged + ".";
        rest = "Fehlende Werte: die empfohlenen Werte.";
    }
    if (Rec_Quiet_Mode) {
        std::string line = "Nationaler Anhang: die Datei " + std::string(s->path) + " " + what + " " + rest + "\n";
        // the set is activated more than once in a run: the same line goes out once
        if (line == g_nad_reported) return;
        g_nad_reported = line;
        Plat_Console_Write(stderr, line.c_str());
        return;
    }
    Init_Message();
    Set_Message_Title("Nationaler Anhang");
    Fill_Message("Die Datei des nationalen Anhangs");
    Fill_Message(s->path);
    Fill_Message(what.c_str());
    Fill_Message(rest.c_str());
    Draw_Message();
}

// What the set holds after a load, against the annex that is named active. The built-in standard
// entry is the recommended values, read or not; any other annex whose file was not read (named but
// missing or unreadable, or not even named because its folder variable is not set) is not in
// force, the recommended values are; one whose sections ended early is in force only in part.
static void nad_note_in_force(bool standard_entry) {
    const Nad_File_Status *s = Nad_File_Last_Status();
    const char *name = g_nad_active ? g_nad_active : kNadGermany;
    g_nad_warning.clear();
    g_nad_in_force = NAD_IN_FORCE_AS_NAMED;
    if (standard_entry) return;
    if (!s->named) {
        g_nad_in_force = NAD_IN_FORCE_RECOMMENDED;
        g_nad_warning = std::string("Warnung: Die Datei des nationalen Anhangs \xAE") + name +
                        "\xAF kann nicht gelesen werden, der Ordner " + s->variable +
                        " ist nicht angegeben. Es gelten die empfohlenen Werte, nicht die des Anhangs.";
        return;
    }
    const std::string file = std::string(" (") + s->path + ")";
    if (s->out_of_range[0]) {
        g_nad_in_force = NAD_IN_FORCE_RECOMMENDED;
        g_nad_warning = std::string("Warnung: Die Datei des nationalen Anhangs \xAE") + name + "\xAF" + file +
                        " hat einen Wert außerhalb des zulässigen Bereichs ("_cp + s->out_of_range +
                        "). Es gelten die empfohlenen Werte, nicht die des Anhangs.";
    } else if (!s->opened || !s->version_ok) {
        g_nad_in_force = NAD_IN_FORCE_RECOMMENDED;
        g_nad_warning =
            std::string("Warnung: Die Datei des nationalen Anhangs \xAE") + name + "\xAF" + file +
            (s->read_error ? " kann nicht gelesen werden (E/A-Fehler beim Lesen)." : " kann nicht gelesen werden.") +
            " Es gelten die empfohlenen Werte, nicht die des Anhangs.";
    } else if (s->damaged[0]) {
        g_nad_in_force = NAD_IN_FORCE_INCOMPLETE;
        g_nad_warning = std::string("Warnung: Die Datei des nationalen Anhangs \xAE") + name + "\xAF" + file +
                        " ist unvollständig in "_cp + s->damaged + ". Dort gelten die empfohlenen Werte.";
    }
}

const char *Nad_Build_List(void) {
    Safeguard_Proper_Version();
    if (g_nad_list.empty()) {
        nad_add_entry(kNadStandard, 19, 0);
        nad_add_entry(kNadGermany, 18, 0);
    } else {
        g_nad_list.resize(2);
    }
    const char *dram = std::getenv("DRAM");
    if (!dram) return nullptr;
    for (int n = 1; static_cast<int>(g_nad_list.size()) < NAD_LIST_CAPACITY; ++n) {
        std::string path = std::string(dram) + "/NADS/" + std::to_string(n) + ".NAD";
        Plat_Path_Normalise(path.data());
        FILE *f = std::fopen(path.c_str(), "r");
        if (!f) break;
        char line[200];
        int flag = 0;
        char name[100] = "";
        if (Kit_Read_Line(line, sizeof line, f) && std::fscanf(f, " %d", &flag) == 1) Str_Read_Guillemet(f, name);
        std::fclose(f);
        nad_add_entry(name, flag, n);
    }
    if (!g_nad_active) nad_set_active_text(kNadGermany);
    return g_nad_active;
}

void Nad_Activate(void) {
    const Nad_List_Entry *entry = nullptr;
    int index = -1;
    if (g_nad_active)
        for (size_t i = 0; i < g_nad_list.size(); ++i)
            if (g_nad_list[i].name == g_nad_active) {
                entry = &g_nad_list[i];
                index = static_cast<int>(i);
                break;
            }
    int flag = 18, file_number = 0;
    if (!entry) {
        nad_set_active_text(kNadGermany);
        index = 1;
        if (g_nad_list.size() > 1) {
            flag = g_nad_list[1].flag;
            file_number = g_nad_list[1].file_number;
        }
    } else {
        flag = entry->flag;
        file_number = entry->file_number;
    }
    g_nad_active_flag = flag;
    const char *builtin = index == 0 ? "Standard" : kNadGermany;
    nad_reset_set();
    // a file that was not taken (unreadable, or a value beyond its range) leaves nothing of what was
    // read: the recommended values are in force
    if (!Nad_File_Load(file_number, builtin, Nad_Set_Storage())) nad_reset_set();
    nad_note_in_force(index == 0);
    nad_report_load();
}

// The sheet "Warnung" (260 x 224 pixels, centred the first time, then where it was left): the
// requested and the now active annex on yellow bands, an OK button and the button that would open
// the annex selection.
static void nad_warning_sheet(const char *requested) {
    static int pos_x = -1, pos_y = -1;
    const int w = 260, h = 224;
    if (pos_x < 0) {
        pos_x = (NPIXEL_X - w) / 2;
        pos_y = (NPIXEL_Y - h) / 2;
    }
    Define_Prop_Sheet(pos_x, pos_y, pos_x + w - 1, pos_y + h - 1, 1, 0, "Warnung", 7, 1);
    Add_Single_Button_to_PS(pos_x + w - 76, pos_y + h - 32, 0, 2, nullptr, SYMBOLIC_OK_RASTER, 1);
    Add_Single_Button_to_PS(pos_x + 12, pos_y + h - 32, 0, 3, "NAD", nullptr, 1);
    Activate_Prop_Sheet();
    struct Line {
        const char *text;
        bool band;
    } lines[] = {
        {"Das mit dem Programm verknüpfte NAD"_cp, false}, {requested, true},
        {"kann nicht gefunden werden.", false},          {"Um die Stabilität des Programms zu"_cp, false},
        {"gewährleisten, wird auf das NAD"_cp, false},    {g_nad_active, true},
        {"umgeschaltet. Wenn Sie dies", false},          {"nicht wünschen, wählen Sie"_cp, false},
        {"bitte ein anderes NAD aus.", false},
    };
    int y = pos_y + 40;
    for (const Line &l : lines) {
        if (l.band) {
            pxFgc(Plat_Rgb(232, 232, 0));
            pxRect(pos_x + 8, y - 12, pos_x + w - 9, y + 4);
        }
        Draw_Funny_Text_to_PS(pos_x + 14, y, l.text, l.band ? (RFONT_NORMAL | RFONT_BOLD_BIT) : RFONT_NORMAL, 2);
        y += l.band ? 18 : 15;
    }
    pxFlsh();
    int code = 0;
    while (code != 2 && code != 3) code = Edit_Prop_Sheet();
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    pos_x += dx;
    pos_y += dy;
    Undefine_Prop_Sheet();
    if (code == 3) Nad_Selection_Dialog();
}

// The warning for an annex name that is not in the list, after "Deutschland" was activated.
static void nad_warn_unknown(const char *requested) {
    if (Rec_Quiet_Mode) {
        std::string line = std::string("Warnung: NAD \xAE") + requested + "\xAF nicht gefunden, \xAE" + g_nad_active +
                           "\xAF aktiviert\n";
        Plat_Console_Write(stderr, line.c_str());
        return;
    }
    nad_warning_sheet(requested);
}

int Nad_Set_Active_By_Name(const char *name) {
    Nad_Build_List();
    nad_set_active_text(nullptr);
    if (!name) {
        nad_set_active_text(kNadGermany);
        Nad_Activate();
        return 0;
    }
    std::string requested = name;
    bool local = requested == kNadLocal;
    nad_set_active_text(local ? kNadGermany : name);
    Nad_Activate();
    if (local || requested == g_nad_active) return 0;
    nad_warn_unknown(requested.c_str());
    return 0;
}

// What every accessor does first: an annex is active and the set holds at least the defaults.
static void nad_ensure_active(void) {
    Nad_Registry_Load();
    if (!g_nad_active) {
        Nad_Build_List();
        nad_set_active_text(kNadGermany);
        Nad_Activate();
    }
    if (Nad_Set_Storage()->flag < 0) nad_reset_set();
}

// The block accessors of the annex set activate the annex through this hook first; the program's
// wiring registers it before any check reads the set.
void Nad_Register_Activation(void) { Nad_Set_Activation_Hook(nad_ensure_active); }

const char *Nad_Active_Name(void) {
    nad_ensure_active();
    return g_nad_active;
}

int Nad_Active_Flag(void) {
    nad_ensure_active();
    return g_nad_active_flag;
}

const char *Nad_Display_Name(void) {
    static char buf[200];
    const char *name = Nad_Active_Name();
    // a list never names an annex whose values it did not use
    if (g_nad_in_force == NAD_IN_FORCE_RECOMMENDED)
        std::snprintf(buf, sizeof buf, "empfohlene Werte (%s nicht gelesen)", name);
    else if (g_nad_in_force == NAD_IN_FORCE_INCOMPLETE)
        std::snprintf(buf, sizeof buf, "%s, unvollständig (sonst empfohlene Werte)"_cp, name);
    else if (std::strcmp(name, kNadGermany) == 0 || std::strcmp(name, kNadStandard) == 0)
        std::snprintf(buf, sizeof buf, "%s", name);
    else
        std::snprintf(buf, sizeof buf, "%s (benutzerdefiniert)", name);
    return buf;
}

int Nad_In_Force(void) {
    nad_ensure_active();
    return g_nad_in_force;
}

const char *Nad_Fallback_Warning(void) {
    nad_ensure_active();
    return g_nad_warning.c_str();
}

// The name of the "ACTIV_NADNAME" block, which stands between guillemets behind the keyword line;
// false when the block ends before its name is closed, or names nothing.
static bool nad_read_block_name(FILE *file, char (&name)[100]) {
    name[0] = '\0';
    if (Io_Skip_Blanks(file) != 0xAE) return false;
    size_t n = 0;
    for (int c; (c = std::fgetc(file)) != 0xAF;) {
        if (c == EOF) return false;
        // an overlong name is read and dropped up to its closing byte
        if (n + 1 < sizeof name) name[n++] = static_cast<char>(c);
    }
    name[n] = '\0';
    return n > 0;
}

// Whether a file without the block ends where a block was cut off: the record's writer ends on
// its own line end and the block begins with two more, so a file whose last line is blank, or
// whose last line is the beginning of the keyword, lost the block it had; a file that ends with
// the record's last line (an older one) did not. `file` has been read to its end.
static bool nad_ends_inside_block(FILE *file) {
    const long size = std::ftell(file);
    if (size <= 0) return false;
    const long from = size > 64 ? size - 64 : 0;
    if (std::fseek(file, from, SEEK_SET) != 0) return false;  // not to be told: taken as older
    char buf[64];
    const size_t got = std::fread(buf, 1, static_cast<size_t>(size - from), file);
    std::string tail(buf, got);
    if (tail.size() != static_cast<size_t>(size - from)) return false;
    if (!tail.empty() && tail.back() == '\n') tail.pop_back();
    if (!tail.empty() && tail.back() == '\r') tail.pop_back();
    const size_t cut = tail.find_last_of('\n');
    // the whole file is its last line: no record before it
    if (cut == std::string::npos && from == 0) return false;
    std::string last = cut == std::string::npos ? tail : tail.substr(cut + 1);
    if (!last.empty() && last.back() == '\r') last.pop_back();
    static const std::string keyword = "ACTIV_NADNAME";
    return last.empty() || (last.size() < keyword.size() && keyword.compare(0, last.size(), last) == 0);
}

int Nad_Read_Active_From_Input(FILE *file) {
    char name[100] = "";
    int value = 0;
    const bool found = file && Kit_Find_Keyword_Line("ACTIV_NADNAME", file, &value);
    // a search or a name cut short by a read error says nothing about the annex the file names
    const bool whole = found && !std::ferror(file) && nad_read_block_name(file, name);
    if (whole && !std::ferror(file)) {
        Nad_Set_Active_By_Name(name);
        return 0;
    }
    Nad_Build_List();
    nad_set_active_text(kNadGermany);
    Nad_Activate();
    if (file && std::ferror(file)) return 1;
    // only a file without the block (an older one) takes the default
    if (found) return 2;
    const bool cut = file && nad_ends_inside_block(file);
    if (file && std::ferror(file)) return 1;
    return cut ? 2 : 0;
}

void Nad_Write_Active_Block(FILE *file) {
    if (!file) return;
    nad_ensure_active();
    std::fprintf(file, "\n\nACTIV_NADNAME\n");
    std::fprintf(file, "\xAE%s\xAF\n", g_nad_active);
}

int Nad_List_Count(void) { return static_cast<int>(g_nad_list.size()); }

const Nad_List_Entry *Nad_List_Get(int index) {
    if (index < 0 || index >= static_cast<int>(g_nad_list.size())) return nullptr;
    return &g_nad_list[static_cast<size_t>(index)];
}

void Nad_Test_Reset(void) {
    g_nad_list.clear();
    nad_set_active_text(nullptr);
    g_nad_active_flag = -1;
    g_nad_in_force = NAD_IN_FORCE_AS_NAMED;
    g_nad_warning.clear();
    g_nad_reported.clear();
    Nad_Set_Storage()->flag = -1;
    Nad_EC1_Free_Tables(&Nad_Set_Storage()->ec1);
    g_nad_table_definitions = 1;
}
