// The EN 1992 parameter sheet of an annex block: EN 1992-1-1, EN 1992-1-2 and EN 1992-2 as
// foldable parts of a view area, with the rows the running program uses.
#pragma once

#include "annex_set.h"

// The fold switches of the three parts (1 open): EN 1992-1-1 and EN 1992-2 open at start.
extern int Nad_EC2_Part_Open[3];

// Rebuilds the area's display list from the block; fields and mode buttons edit the block in
// place when editable is non-zero. Under a German option the fire factors k and k_m become 1.0.
int Nad_EC2_Fill_Sheet(int area, Nad_EC2_Block *b, int editable);
// One row of the sheet: the row background (when height is not 0) and the three column texts at
// x 10, 67 and 206. Returns y + height.
int _Nad_EC2_Sheet_Row(int area, int y, int height, const char *chapter, const char *parameter, const char *explanation,
                       int font);
