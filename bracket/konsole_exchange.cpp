// The pending exchange actions of the pages and the exports to the sibling programs: which
// sibling program is installed under EXEC, and the exchange file of each switched-on check in
// TEMP, written whole or not at all with the active annex block behind the model.
#include "konsole_exchange.h"

#include "annex_legacy.h"
#include "bracket_record.h"
#include "konsole_checks.h"
#include "konsole_pages.h"
#include "main_start.h"
#include "path_files.h"
#include "plat_cp850.h"
#include "tool_start_util.h"
#include "vexowin.h"

#include <string>
#include <sys/stat.h>

namespace {

Konsole_Exchange_Cells g_cells{};

struct Sibling_Target {
    const char *folder;     // below EXEC
    const char *program;    // the program file there
    const char *file;       // exchange file in TEMP
    const char *ok_text;
    const char *fail_text;
};

// The fatigue export keeps the file name its sibling has always read, though its messages name
// the sibling QV-SELBA.
const Sibling_Target kTargets[KONSOLE_SIBLINGS] = {
    {"qv-ec304", "kmpo_153.exe", "QV-RIGID#export.dat", "Die Daten wurden erfolgreich nach QV-RIGID exportiert.",
     "Fehler bei der Datei\x94" "ffnung\nDie Daten k\x94nnen nicht nach QV-RIGID exportiert werden!"},
    {"qv-ec312", "kmpo_162.exe", "QV-DUNOR#export.dat", "Die Daten wurden erfolgreich nach QV-SELBA exportiert.",
     "Fehler bei der Datei\x94" "ffnung\nDie Daten k\x94nnen nicht nach QV-SELBA exportiert werden!"},
    {"qv-ec313", "kmpo_163.exe", "QV-MOREN#export.dat", "Die Daten wurden erfolgreich nach QV-MOREN exportiert.",
     "Fehler bei der Datei\x94" "ffnung\nDie Daten k\x94nnen nicht nach QV-MOREN exportiert werden!"},
};

const Konsole_Sibling_Writers kOwnWriters = {Konsole_Export_Connection, Konsole_Export_Fatigue,
                                             Konsole_Export_Load_Introduction};
Konsole_Sibling_Writers g_writers = kOwnWriters;

int check_switch(const Konsole_Record *r, int target) {
    switch (target) {
    case KONSOLE_SIBLING_RIGID: return r->conn_check;
    case KONSOLE_SIBLING_FATIGUE: return r->fatigue_check;
    default: return r->intro_check;
    }
}

// Writes the content of one target; 0 written.
int write_content(Konsole_Record *r, int target, int side, FILE *file) {
    switch (target) {
    case KONSOLE_SIBLING_RIGID:
        return g_writers.connection ? g_writers.connection(r, r->data.sides, file, 1) : 1;
    case KONSOLE_SIBLING_FATIGUE: return g_writers.fatigue ? g_writers.fatigue(r, side, file) : 1;
    default: return g_writers.load_introduction ? g_writers.load_introduction(r, side, file) : 1;
    }
}

} // namespace

Konsole_Exchange_Cells *Konsole_Exchange_Pending(void) { return &g_cells; }

void Konsole_Set_Sibling_Writers(const Konsole_Sibling_Writers *writers) {
    g_writers = writers ? *writers : kOwnWriters;
}

int Konsole_Sibling_Installed(int target) {
    if (target < 0 || target >= KONSOLE_SIBLINGS) return 0;
    const char *exec = NXEGetEnv("EXEC");
    if (!exec || !*exec) return 0;
    std::string path = Tool_Find_In_Subdir(exec, kTargets[target].folder, kTargets[target].program);
    struct stat sb {};
    return stat(path.c_str(), &sb) == 0 && S_ISREG(sb.st_mode) ? 1 : 0;
}

int Konsole_Any_Sibling_Installed(void) {
    for (int t = 0; t < KONSOLE_SIBLINGS; ++t)
        if (Konsole_Sibling_Installed(t)) return 1;
    return 0;
}

void Konsole_Export_To_Siblings(Konsole_Record *r, int side) {
    if (!r || side < 0 || side > 1) return;
    Tab_Commit_Page_State(r);
    for (int t = 0; t < KONSOLE_SIBLINGS; ++t) {
        if (!check_switch(r, t) || !Konsole_Sibling_Installed(t)) continue;
        const char *temp = NXEGetEnv("TEMP");
        if (!temp || !*temp) continue;
        std::string path = std::string(temp) + "/" + kTargets[t].file;
        char tmp[1024];
        FILE *f = Path_Begin_Replace(path.c_str(), tmp, sizeof tmp);
        if (!f) {
            PrintMessage("%s", kTargets[t].fail_text);
            continue;
        }
        // A writer that cannot write the model leaves no file behind, and nothing is said.
        if (write_content(r, t, side, f) != 0) {
            (void)Path_End_Replace(f, tmp, path.c_str(), 1);  // failed: it only removes the temporary file
            continue;
        }
        Nad_Write_Active_To_Input(f);
        if (Path_End_Replace(f, tmp, path.c_str(), 0) != 0) {
            PrintMessage("%s", kTargets[t].fail_text);
            continue;
        }
        PrintMessage("%s", kTargets[t].ok_text);
    }
    Tab_Load_Page_State(r);
}

void Konsole_Run_Exchange_Actions(Konsole_Record *r, int side) {
    if (g_cells.import_own == 1) Main_Import_Data();
    if (g_cells.export_own == 1) Main_Export_Data();
    if ((side == 0 || side == 1) && g_cells.export_siblings == 1) Konsole_Export_To_Siblings(r, side);
    g_cells = Konsole_Exchange_Cells{};
}
