// Plot records shared by the fastener and weld sketches: pen, font and dash records, and the
// opening and closing of the standalone graphic block of a connection sketch.
#pragma once

#include <cstdio>

void Sketch_Pen(int pen);
void Sketch_Font(int font);
// Dash record: kind 0 with " " is a solid line, kind 2 with "0.1 0.1" a hidden edge.
void Sketch_Dash(int kind, const char *pattern);
inline void Sketch_Solid(void) { Sketch_Dash(0, " "); }
inline void Sketch_Hidden(void) { Sketch_Dash(2, "0.1 0.1"); }
// Fills the palette slot with the fill code and draws the polygon, then outlines it in black.
void Sketch_Filled_Outlined(int n, const double *xs, const double *ys, int slot, int fill);
void Sketch_Filled_Rect(double x1, double y1, double x2, double y2, int slot, int fill);

// Opens the graphic block of a connection sketch of extent W x H (mm) at the scale 1:n, or fitted
// into 14 x space_y cm when n is below 0.001; top_cm is the room above H in cm. The caption
// "Maßstab 1:n" is written for a given scale. Returns one centimetre in model units.
double Sketch_Open_Block(FILE *list, double W, double H, double n, double space_y, double top_cm);
// The opening records of a sketch block: the graphic frame from (x1, y1) to (x2, y2) at f cm per
// mm, colour mode, group, font 9, pen 1, solid lines and dimension style 8.
void Sketch_Open_Frame(FILE *list, double x1, double y1, double x2, double y2, double f);
// The green caption "Maßstab 1:n" at (x, y), anchored left and top; black again after it.
void Sketch_Scale_Caption(double x, double y, double n);
// Ends the group, closes the graphic block and moves the list position up by 0.5 cm.
void Sketch_Close_Block(FILE *list);
