// The EN 1990 parameter sheet of an annex block: building and bridge factors on a view area.
#pragma once

#include "annex_set.h"

// The open switches of the two parts of the sheet (check boxes of the part titles; 1 at start).
extern int Nad_EC0_Building_Open;
extern int Nad_EC0_Bridge_Open;

// Rebuilds the area's display list from the block; fields edit the block in place when editable
// is non-zero. Each part appears only when the running program uses it.
int Nad_EC0_Fill_Sheet(int area, Nad_EC0_Block *b, int editable);
