// The EN 1990 factors of the active annex in the output list, and the row labels of the actions,
// categories and bridge rows that the tables and the parameter sheet share.
#pragma once

#include "annex_set.h"

#include <cstdio>

// Writes the building and the bridge tables, each when the running program uses that part.
// 0 when there is no block or neither part is used, else 1.
int Nad_Print_EC0_Tables(FILE *list);

// Labels in code page 850 ("" outside the range); bridge actions 0-12.
const char *Nad_EC0_Building_Action_Label(int k);
const char *Nad_EC0_Category_Label(int j);
const char *Nad_EC0_Category_Code(int j);
const char *Nad_EC0_Bridge_Action_Label(int k);
const char *Nad_EC0_Road_Label(int r);
const char *Nad_EC0_Foot_Label(int r);
const char *Nad_EC0_Rail_Label(int r);
// The second lines of railway rows 8 (which 0) and 25 (which 1).
const char *Nad_EC0_Rail_Continuation(int which);
