// The flags of the national annexes: the picture strip "NAD/EuroFlags.bmp" (one flag every 19
// pixels, the EU flag in cell 19 and the German flag in cell 18) and the routines that draw a
// flag of it on the screen.
#pragma once

// The strip of the data folder (DATA/NAD/EuroFlags.bmp) when it is installed, else the strip the
// program draws itself; null without DATA.
const char *Nad_Flags_Picture(void);
// Cell index of the strip: rows 19 pixels apart, every index from 20 on at 323.
void Nad_Draw_Flag(int x, int y, int width, int height, int index);
// Paint callback of one row of the annex list: the flag whose index user points at, 25 x 19
// pixels from (x1, y1).
void Nad_Draw_Flag_Callback(int x1, int y1, int x2, int y2, void *user);
// The active annex's flag at (x, y).
void Nad_Draw_Active_Flag(int x, int y);
