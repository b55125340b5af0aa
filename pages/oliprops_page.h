// The print-control dialog and its page on a view area, and the remarks of the print control
// written into the output list.
#pragma once

#include "oliprops.h"

#include <cstdio>

int Oliprops_Dialog(Oliprops_Record *rec);
void Oliprops_Page(Oliprops_Record *rec, int area);
int Oliprops_Page_Sync(Oliprops_Record *rec);
void Oliprops_Clamp_Tolerance(void *cell);
void OList_Write_Remarks(FILE *list, const char *text);

// Page state for tests and callers that drive the page themselves: the remarks-button cell and
// the count of line breaks of the remarks shown on the page.
int *Oliprops_Remarks_Button_Cell(void);
int Oliprops_Remarks_Line_Breaks(void);
