// Internal forces of other components: the internal-forces selection tool is started on a
// component's data file, and its answer (the cut objects in the component export format and one
// record of forces per chosen result) is kept in one process-wide store that the load pages read.
#pragma once

#include "nxe_export.h"
#include "tool_presence.h"
#include "tool_start.h"

// The store holds at most this many cuts.
constexpr int CUTSEL_MAX_CUTS = 10;

// One imported result record.
struct CutSel_Result {
    int number;
    float value;
    float *values;  // values-per-record floats: six per cut (forces x, y, z, moments x, y, z)
    char *text[7];  // texts 1 and 2 of every record, 3 to 7 the info texts of the single import
};

// Starts the tool on the data file with p1..p4 and, when n is not 0, n and the n cut names
// (only the count when n is negative); 1 after its window closed, 0 when it was busy, EXEC is
// unknown or the tool is not installed.
int CutSel_Run_Tool(const char *data_file, int p1, int p2, int p3, int p4, int n, const char *const *names);
// The multi-cut import: the number of result records, or 0 (nothing imported: more than 10 cuts,
// no TEMP, no component, a failed archive extraction, the tool busy, absent or cancelled, an
// answer not written by this start, or a broken answer).
int Import_BeamCutMultiResults0(Tool_Component_Choice *choice, int p1, int p2, int p3, int p4, int n,
                                const char *const *names);
int CutSel_Import_Multi_Ask(int p1, int p2, int p3, int p4, int n, const char *const *names);
int CutSel_Import_Single(Tool_Component_Choice *choice, int p1, int p2, int p3, int p4);
int CutSel_Import_Single_Ask(int p1, int p2, int p3, int p4);

// Accessors: 0 or null while the store is not valid or the index is outside the records (cuts).
int CutSel_Get_Values(int index, float *out);
int CutSel_Get_Id(int index);
float CutSel_Get_Value(int index);
const char *CutSel_Get_Text_1(int index);
const char *CutSel_Get_Text_2(int index);
const char *CutSel_Get_Text_3(int index);
const char *CutSel_Get_Text_4(int index);
const char *CutSel_Get_Text_5(int index);
const char *CutSel_Get_Text_6(int index);
const char *CutSel_Get_Text_7(int index);
NXEExport_Object *CutSel_Get_Cut_Object(int cut);
int CutSel_Get_Cut_Count(int cut);
// The remembered component's path, or null before the first component (whatever the store holds).
const char *CutSel_Component_Path(void);
// Frees the result records; CutSel_Free also the cut objects and empties the store (the
// remembered component stays).
void CutSel_Free_Results(void);
void CutSel_Free(void);

// Reads an answer file of the multi-cut import for n cuts, or of the single import, into the
// store; the record count, or 0. The imports read the tool's answer through these.
int CutSel_Read_Multi_Answer(FILE *file, int n);
int CutSel_Read_Single_Answer(FILE *file);
