// The command line of the bracket program as taken at start: component identifier, File-Id and
// Pos-Id, the batch switch, and the component file names formed from them once.
#pragma once

// Longest file name the program forms (the system's path length limit).
enum { MAIN_PATH_LIMIT = 260 };

// Takes identifier, File-Id and Pos-Id and forms the names. Returns 0, or 1 when a name formed
// from the identifier would exceed MAIN_PATH_LIMIT (nothing is taken then).
int Main_Set_Names(const char *identifier, int file_id, int pos_id);
// Back to the state before any start (File-Id 0, no identifier).
void Main_Clear_Names(void);

// "_%02d" of the File-Id, in a static buffer.
const char *Main_File_Number_Suffix(void);
const char *Main_Identifier(void);
int Main_File_Id(void);
int Main_Pos_Id(void);
// "_NN.INP", "_NN.OLI", "_NN.TXT" (behind the path base) and "<identifier>NNNN.SPF".
const char *Main_Input_Suffix(void);
const char *Main_Output_Suffix(void);
const char *Main_Position_Suffix(void);
const char *Main_Plot_File_Name(void);
// "_NN.EXP", "_NN_TMP.EXP" and "_NN.tmp" (import information, its backup, viewer data).
const char *Main_Import_Info_Suffix(void);
const char *Main_Import_Backup_Suffix(void);
const char *Main_Viewer_Data_Suffix(void);
