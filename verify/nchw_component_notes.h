// The notes of the basic components about one another: another component is needed for the
// effective widths, or the component need not be computed. Nothing without a list; both return 0.
#pragma once

#include <cstdio>

int Nchw_Note_Component_Needed(FILE *list, int n);
int Nchw_Note_Component_Not_Needed(FILE *list);
// Installs both as the component dispatcher's note writers (Joint_Set_Note_Writers).
void Nchw_Register_Component_Notes(void);
