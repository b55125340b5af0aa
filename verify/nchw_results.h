// The result array of a connection record: its allocation for the record's load cases, the clear
// of one side's component results before a load case, the copy of a record into a working record
// with an array of its own, and the maximum of utilisations in which an error marker wins.
#pragma once

struct Anschluss_Record;
struct Anschluss_Component_Results;
struct Anschluss_Case_Result;

// Releases the record's array and allocates one zero-filled element per load case; a load set
// without cases first gets one empty case. Resets the summary (gov_case -1, the rest 0). Out of
// memory ends the program through the toolkit's stop.
void Nchw_Alloc_Result_Array(Anschluss_Record *record);
// Every component result and the transformation block of one side to 0; nothing else of the side.
void Nchw_Clear_Side_Result(Anschluss_Component_Results *components);
// The target becomes an independent copy of the source's input (header, the 22 switches,
// geometry, loads, print settings) with its own fresh array; the source's array and summary stay.
void Nchw_Copy_Record(const Anschluss_Record *source, Anschluss_Record *target);
// The larger of two utilisations; a value below -0.001 marks an error and wins at once.
double Nchw_Max_Utilisation(double current, double u);
// Enters u into the side's u_max and the case's case_u_max by that rule.
void Nchw_Enter_Side_Utilisation(Anschluss_Case_Result *c, int side, double u);
