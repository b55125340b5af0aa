// Start-up and stop of the bracket program: the command line, the environment check, the batch
// rebuild of the output list, reading the input file, writing the output list, the viewer data
// file, the import-information backup and the close request of the environment.
#pragma once

#include <string>
#include <vector>

#include <cstdio>

struct Konsole_Record;

// The whole program: what main does with its arguments. Returns the exit status: 0 usage, no
// EXEC, a refused identifier, quitting without saving, a batch run that could not refresh the
// list; 1 a batch run that wrote the list, saving.
int Main_Run(int argc, char **argv);

void Main_Print_Usage(const char *program);
// Reads <base>_NN.INP into the record and activates its annex; returns the quiet switch.
int Main_Read_Input_File(void);
// Activates the annex an input or exchange file names: an annex record of the older form through
// the older annex list, else the "ACTIV_NADNAME" block, else "Deutschland". Returns 1 when a read
// error cut the search short, 2 when the block is cut short (the file is then refused like an
// unreadable one; Main_Annex_Block_Reason says why).
int Main_Activate_Annex(FILE *file);
const char *Main_Annex_Block_Reason(void);
// Test seam: when set, the input file's stream is handed to it and the run reads the stream it
// returns (which owns the one it was given). Null in the programs.
extern FILE *(*Main_Input_Stream_Hook)(FILE *input);
// Writes <base>_NN.OLI whole or not at all; 0 when written, 1 when the list could not be opened
// or a write failed (the previous list is then left as it was).
[[nodiscard]] int Main_Write_Output_List(void);
// What a box says after a file could not be written: the file that failed and, in brackets, why
// ("/home/p/K1_01.INP\n(keine Schreibberechtigung im Verzeichnis)"), a line each.
std::string Main_Write_Failure_Lines(void);
// The box text after the output list could not be written: that, then the file that failed (the
// list, or the plot file of its drawing) and why.
std::string Main_List_Failure_Text(void);
void Main_Restore_Import_Info(void);
void Main_Delete_Temp_Files(void);
// 0 close refused, 0x8000 close granted.
int Main_On_Close_Request(void);
// Writes <base>_NN.tmp (whole or not at all) and shows or starts the viewer.
void Main_Refresh_Viewer(void);

// The one bracket record of the run.
Konsole_Record *Main_Get_Record(void);
// Batch mode (-refresh) of the run.
int Main_Batch_Mode(void);
// The program directory from EXEC.
const char *Main_Program_Dir(void);
// 1 when the last Main_Read_Input_File found a file it could not read.
int Main_Input_Read_Failed(void);
// 1 while the interactive run works on defaults set for an input file it could not read.
int Main_Input_Unreadable(void);
// Keeps the unreadable input file as <base>_NN.INP.unlesbar before it is written over, or, when
// an earlier copy has that name (it stays), as <base>_NN.INP.unlesbar.2, .3 ...; 0 when kept (or
// nothing to keep), 1 when no copy could be made.
int Main_Keep_Unreadable_Input(void);

// Writes a file of the component whole or not at all: the writer fills a temporary file beside
// <base><suffix>, which then replaces it. The writer returns 0 when every write succeeded.
// Returns 0 when the file was replaced; otherwise the previous file is left as it was.
[[nodiscard]] int Main_Write_File(const char *path, int (*writer)(FILE *file, void *data), void *data);
[[nodiscard]] int Main_Write_Component_File(const char *suffix, int (*writer)(FILE *file, void *data), void *data);

// The exchange file "QV-BRACKET#export.dat" in TEMP: the record and the annex block.
void Main_Export_Data(void);
void Main_Import_Data(void);
// An output list with the full derivation of load combination n only, shown at once (at its
// first failing line where it has one; the calculation brings no boxes here); it is written
// beside the component's list, which stays as it was. A list that cannot be written, also where
// the profile catalogue could not be read, is not shown: a box says why (the catalogue's fault).
void Main_Quick_View_Combination(int n);
// That list of load combination n written beside the component's list as <base><suffix>
// (the component's list stays as it was), without message boxes when `quiet`; its path, or an
// empty text when it could not be written or the profile catalogue could not be read (nothing is
// made of a calculation without the profiles' values). The program's end removes every list written so.
// With `failures`, the failing checks the calculation wrote into it, as its failure log kept them.
struct Konsole_Failure;
std::string Main_Write_Combination_List(int n, const char *suffix, bool quiet,
                                        std::vector<Konsole_Failure> *failures = nullptr);
void Main_Remove_Combination_Lists(void);
// The calculation of the record as the component's list makes it, for the pages that show its
// results: the list is written at the print control's settings (its drawings left out) and
// dropped, so that a line it marks red as failing counts in the record's outcomes as it counts in
// the list's verdict. Where no list can be opened in the component's folder, the calculation runs
// without one.
void Main_Calculate_As_Listed(void);
// Asks once per run before more than 10 load cases are listed in full; 1 go on, 0 break off.
int Main_Confirm_Large_Output(void);
// Drawing callback of that question: its five body lines into a view area from y on; y is left
// at the last line.
void Main_Large_Output_Hint_Text(int area, int x, int *y);
// 1 while the question is still to be asked in this run; the reset makes it pending again.
int Main_Large_Output_Pending(void);
void Main_Reset_Large_Output_Question(void);

// The interactive run (set-up, main loop, end); returns the exit status.
int Main_Interactive(void);
// The editing lock of the component ("<base>_NN.LCK" beside the input), so that one window at a
// time edits it. Main_Take_Edit_Lock takes it at the start of a window run: where another live
// run holds it, a box names that run and false is returned (the window does not open: its save
// would undo the other's); a lock left by a run that ended is taken over and said in a box. A
// lock that cannot be made where nothing is written either (a folder without write permission)
// lets the window open. Main_Edit_Lock_Holder: the live run that holds it, for the batch road
// ("" when none does).
std::string Main_Edit_Lock_Name(void);
bool Main_Take_Edit_Lock(void);
std::string Main_Edit_Lock_Holder(void);
// The frame title of the interactive run ("Position %s: %s (Positionsdatei %s)") and its current register tab (1..7).
const char *Main_Frame_Title(void);
// The position the window titles carry: "Position <number>: <title>" from the position file,
// the component's name for the number when the file gives none, no ": " without a title.
std::string Main_Position_Caption(void);
// Where the position comes from: "Positionsdatei Kons_01.TXT", the file named by the first four
// characters of the component's name (see OList_Position_File_Name), or "keine Positionsdatei
// Kons_01.TXT" where it is missing or unreadable. The frame title says it behind the position.
std::string Main_Position_Source(void);
int Main_Current_Tab(void);
