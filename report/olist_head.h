// Output-list head and close, and the small cell and item writers the report tables share,
// with the program-code lookup of the product family.
#pragma once

#include <cstdio>

// The list is written under a temporary name in its folder; OList_Close puts it in place of
// <base>_NN.OLI only when every write succeeded, and returns 0 then. Otherwise the temporary file
// is removed, the previous list stays as it was and OList_Close returns 1. Files the list's drawings
// finish meanwhile through Path_End_Replace_Joined (the plot file) take their places with the list
// or not at all; when one of them failed the list stays as it was too (Path_Join_Failed_Name).
FILE *OList_Open(const char *number, const char *title, int no_page_break, double reserve_cm, int unnumbered);
// The same for another list of the component, <base><suffix>, written under its own name from the
// start: the component's list is not touched.
FILE *OList_Open_As(const char *suffix, const char *number, const char *title, int no_page_break, double reserve_cm,
                    int unnumbered);
// failed (non-zero): the list is not to be taken whatever was written (its calculation met a fault
// of its data); it is removed as a list that failed to write, and 1 is returned.
int OList_Close(FILE *list, int failed = 0);
// Test seam: when set, OList_Open hands the new list's stream to it and writes to the stream it
// returns (which owns the one it was given). Null in the programs.
extern FILE *(*OList_Stream_Hook)(FILE *list);
// Copies the regular file src (never what a link there names) to dst, which is made or replaced
// whole (Path_Begin_Replace); 0 when dst holds the copy.
int OList_Copy_File(const char *src, const char *dst);
void OList_Write_Picture(FILE *list, const char *name, double width, double height);
int OList_Write_List_Item(FILE *list, int index, int per_line, const char *item);
void OList_Write_Utilisation_Cell(FILE *list, double g, double v);
void OList_Write_Case_Utilisation_Cell(FILE *list, double u, double u_max, bool star);
void OList_Write_Value_Cell(FILE *list, double g, double v);
void OList_Write_Cell_8_2f_Marked(FILE *list, double a, double b, double v);
void OList_Write_Cell_8_3f_Marked(FILE *list, double a, double b, double v);
void OList_Write_Cell_8_1f(FILE *list, double v);
void OList_Write_Cell_7_1f(FILE *list, double v);
void OList_Write_Cell_6_1f(FILE *list, double v);
void OList_Write_Cell_4_1f(FILE *list, double v);
void OList_Write_Cell_9_2f(FILE *list, double v);
// These write two characters without a terminator and return the buffer.
char *OList_Get_Program_Code(char *buf);
char *OList_Get_Folder_Number(char *buf);
char *OList_Get_EC2_Program_Code(char *buf);
char *OList_Get_EC2_Folder_Number(char *buf);
const char *OList_Directory_Of(const char *path);
