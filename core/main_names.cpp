// The component identifier, File-Id and Pos-Id of the run and the file names formed from them;
// the identifier is kept whole, and one whose names would exceed the path limit is refused.
#include "main_names.h"

#include <cstdio>
#include <cstring>
#include <string>

// Keeps the identifier, File-Id and Pos-Id of one run in static variables, together with the file
// name endings derived from them. Main_Set_Names forms, checks and stores them in one go; before
// that, and after Main_Clear_Names, the getters give empty strings and zeros, apart from the
// number suffix "_00". The pointers handed out lead into these shared variables, so use them only
// until the names are next set or cleared.
static std::string g_main_identifier;
static int g_main_file_id = 0;
static int g_main_pos_id = 0;
static char g_main_suffix[16] = "_00";   // "_%02d" of any int
static std::string g_main_input, g_main_output, g_main_position, g_main_plot;
static std::string g_main_exp, g_main_exp_backup, g_main_viewer;

static std::string main_format(const char *fmt, int n) {
    char buf[64];
    std::snprintf(buf, sizeof buf, fmt, n);
    return buf;
}

int Main_Set_Names(const char *identifier, int file_id, int pos_id) {
    std::string id = identifier ? identifier : "";
    std::string backup = main_format("_%02d_TMP.EXP", file_id);
    std::string plot = id + main_format("%04d.SPF", pos_id);
    // Of the endings put behind the identifier the backup's is the longest, so its check covers
    // the others; the plot name varies with the Pos-Id and is checked by itself. File-Id 5 gives
    // "_05_TMP.EXP", 11 characters, so an identifier of 250 is refused. Returning before the first
    // assignment keeps the earlier names whole.
    if (id.size() + backup.size() > MAIN_PATH_LIMIT || plot.size() > MAIN_PATH_LIMIT) return 1;
    g_main_identifier = id;
    g_main_file_id = file_id;
    g_main_pos_id = pos_id;
    std::snprintf(g_main_suffix, sizeof g_main_suffix, "_%02d", file_id);
    g_main_input = main_format("_%02d.INP", file_id);
    g_main_output = main_format("_%02d.OLI", file_id);
    g_main_position = main_format("_%02d.TXT", file_id);
    g_main_plot = plot;
    g_main_exp = main_format("_%02d.EXP", file_id);
    g_main_exp_backup = backup;
    g_main_viewer = main_format("_%02d.tmp", file_id);
    return 0;
}

void Main_Clear_Names(void) {
    g_main_identifier.clear();
    g_main_file_id = g_main_pos_id = 0;
    std::strcpy(g_main_suffix, "_00");
    for (std::string *s : {&g_main_input, &g_main_output, &g_main_position, &g_main_plot, &g_main_exp,
                           &g_main_exp_backup, &g_main_viewer})
        s->clear();
}

const char *Main_File_Number_Suffix(void) {
    std::snprintf(g_main_suffix, sizeof g_main_suffix, "_%02d", g_main_file_id);
    return g_main_suffix;
}

const char *Main_Identifier(void) { return g_main_identifier.c_str(); }
int Main_File_Id(void) { return g_main_file_id; }
int Main_Pos_Id(void) { return g_main_pos_id; }
const char *Main_Input_Suffix(void) { return g_main_input.c_str(); }
const char *Main_Output_Suffix(void) { return g_main_output.c_str(); }
const char *Main_Position_Suffix(void) { return g_main_position.c_str(); }
const char *Main_Plot_File_Name(void) { return g_main_plot.c_str(); }
const char *Main_Import_Info_Suffix(void) { return g_main_exp.c_str(); }
const char *Main_Import_Backup_Suffix(void) { return g_main_exp_backup.c_str(); }
const char *Main_Viewer_Data_Suffix(void) { return g_main_viewer.c_str(); }
