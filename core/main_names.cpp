// The component identifier, File-Id and Pos-Id of the run and the file names formed from them;
// the identifier is kept whole, and one whose names would exceed the path limit is refused.
#include "main_names.h"

#include <cstdio>
#include <cstring>
#include <string>

static std::string _Main_Identifier;
static int _Main_File_Id = 0;
static int _Main_Pos_Id = 0;
static char _Main_Suffix[16] = "_00";   // "_%02d" of any int
static std::string _Main_Input, _Main_Output, _Main_Position, _Main_Plot;
static std::string _Main_Exp, _Main_Exp_Backup, _Main_Viewer;

static std::string _Main_Format(const char *fmt, int n) {
    char buf[64];
    std::snprintf(buf, sizeof buf, fmt, n);
    return buf;
}

int Main_Set_Names(const char *identifier, int file_id, int pos_id) {
    std::string id = identifier ? identifier : "";
    std::string backup = _Main_Format("_%02d_TMP.EXP", file_id);
    std::string plot = id + _Main_Format("%04d.SPF", pos_id);
    if (id.size() + backup.size() > MAIN_PATH_LIMIT || plot.size() > MAIN_PATH_LIMIT) return 1;
    _Main_Identifier = id;
    _Main_File_Id = file_id;
    _Main_Pos_Id = pos_id;
    std::snprintf(_Main_Suffix, sizeof _Main_Suffix, "_%02d", file_id);
    _Main_Input = _Main_Format("_%02d.INP", file_id);
    _Main_Output = _Main_Format("_%02d.OLI", file_id);
    _Main_Position = _Main_Format("_%02d.TXT", file_id);
    _Main_Plot = plot;
    _Main_Exp = _Main_Format("_%02d.EXP", file_id);
    _Main_Exp_Backup = backup;
    _Main_Viewer = _Main_Format("_%02d.tmp", file_id);
    return 0;
}

void Main_Clear_Names(void) {
    _Main_Identifier.clear();
    _Main_File_Id = _Main_Pos_Id = 0;
    std::strcpy(_Main_Suffix, "_00");
    for (std::string *s : {&_Main_Input, &_Main_Output, &_Main_Position, &_Main_Plot, &_Main_Exp,
                           &_Main_Exp_Backup, &_Main_Viewer})
        s->clear();
}

const char *Main_File_Number_Suffix(void) {
    std::snprintf(_Main_Suffix, sizeof _Main_Suffix, "_%02d", _Main_File_Id);
    return _Main_Suffix;
}

const char *Main_Identifier(void) { return _Main_Identifier.c_str(); }
int Main_File_Id(void) { return _Main_File_Id; }
int Main_Pos_Id(void) { return _Main_Pos_Id; }
const char *Main_Input_Suffix(void) { return _Main_Input.c_str(); }
const char *Main_Output_Suffix(void) { return _Main_Output.c_str(); }
const char *Main_Position_Suffix(void) { return _Main_Position.c_str(); }
const char *Main_Plot_File_Name(void) { return _Main_Plot.c_str(); }
const char *Main_Import_Info_Suffix(void) { return _Main_Exp.c_str(); }
const char *Main_Import_Backup_Suffix(void) { return _Main_Exp_Backup.c_str(); }
const char *Main_Viewer_Data_Suffix(void) { return _Main_Viewer.c_str(); }
