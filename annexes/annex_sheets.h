// The annex parameter sheets: the values of the EN 1993, EN 1995, EN 1996 and EN 1999 blocks on
// scrollable view-area pages, one collapsible section per standard part with the columns
// "Kapitel", "Parameter" and "Erläuterung", fields in the block itself, and only the rows and
// sections the application registry shows.
#pragma once

#include "annex_blocks.h"

// One row: light cells under the chapter and the explanation (when height > 0) and the non-empty
// texts; returns the y of the next row.
int Nad_Sheet_Row(int area, int y, int height, const char *chapter, const char *parameter, const char *explanation,
                  int font);
// Clears the area and builds the EN 1993-1-1/1-2 page from y = 20 with the EN 1993-1-8/1-5/1-9/6
// page below it. Fields can be changed only when editable is set (user annexes).
void Nad_EC3_Sheets_Build(int area, Nad_EC3_Block *block, int editable);
void Nad_EC3_1_Sheet(int area, int *y, Nad_EC3_1_Values *values, int editable);
void Nad_EC3_8_Sheet(int area, int *y, Nad_EC3_8_Values *values, int editable);
void Nad_EC5_Sheet(int area, Nad_EC5_Block *block, int editable);
// The EN 1996 page shows its rows by the two switches of the EN 1996 table.
void Nad_EC6_Sheet(int area, Nad_EC6_Block *block, int editable);
void Nad_EC9_Sheet(int area, Nad_EC9_Block *block, int editable);
// Paint callback of the EN 1995 picture sections: picture kind 1..9 of "NAD/EC5MassoNads.bmp" of
// the data folder (user points at the kind), or of the program's own strip where the data folder
// holds none.
void Nad_EC5_Picture_Callback(int x1, int y1, int x2, int y2, void *user);
