// Small technical sketches drawn straight onto the screen with the window library's pixel
// primitives: circles and rings, rectangles, texts in three sizes, arrows, moment arrows,
// dimension lines, the fillet symbol and arcs, with the pixel rounding they share.
#pragma once

int Gfx_Round_Pixel(double x);
double Gfx_Snap_Unit_Value(double v);
void Gfx_Screen_Fill_Circle(int x, int y, int r, int n, int fill, int line_width, int line_colour);
void Gfx_Screen_Fill_Ring(int x, int y, int outer, int inner, int n, int fill, int line_width, int line_colour);
void Gfx_Screen_Fill_Rect(int x1, int y1, int x2, int y2, int colour);
void Gfx_Screen_Text_Box(int x, int y, const char *text, int alignment, int colour, int size);
void Gfx_Screen_Moment_Arc(int x, int y, int size, int direction, const char *label, double angle);
void Gfx_Screen_Arrow_Label(int x, int y, int length, int head_switch, const char *label, double angle);
void Gfx_Screen_Arrow(int x, int y, int length, const char *label, double angle);
void Gfx_Screen_Arrowhead(int x, int y, double angle);
void Gfx_Screen_Draw_Symbol(int x, int y, int r, int orientation, int fill, int width);
void Gfx_Screen_Dimension(int x1, int y1, int x2, int y2, const char *label, int mode);
void Gfx_Screen_Arc(int x, int y, int radius, double start, double sweep, int fill, int line_colour, int width);
