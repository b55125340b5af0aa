// Plot file of the plan editing tool: the text head with its colour, pen, line-type, font,
// filling, coordinate and layer tables, opening and closing the file, the current pen, filling,
// line type and font, and the entity writers the drawing primitives mirror themselves with.
#pragma once

#include <cstdio>

// Writes a head into the stream: title, origin x and y, width and height (plot units).
typedef void (*Plot_Header_Writer)(FILE *stream, const char *title, double x0, double y0, double width,
                                   double height);

int Plot_Open_File(FILE *stream, double x1, double y1, double x2, double y2, double plot_scale, double angle,
                   const char *fmt, ...) __attribute__((format(printf, 8, 9)));
int Plot_Open_Grey_File(FILE *stream, double x1, double y1, double x2, double y2, double plot_scale,
                        double angle, const char *fmt, ...) __attribute__((format(printf, 8, 9)));
int Plot_Open_File_With_Header(FILE *stream, double x1, double y1, double x2, double y2, double plot_scale,
                               double angle, const char *title, Plot_Header_Writer writer);
// Writes "*EOI", closes the file and clears it; 0 without a file.
int Plot_Close_File(void);
void Plot_Write_File_Header(FILE *stream, const char *title, double x0, double y0, double width, double height);
void Plot_Write_Grey_Header(FILE *stream, const char *title, double x0, double y0, double width, double height);

void Plot_Set_Pen(int pen);           // 0 .. 7N+6
void Plot_Set_Filling(int filling);   // -1 .. 3N+2
void Plot_Set_Linetype(int type);     // 0 .. 3
void Plot_Set_Font(int font);         // 0 .. 11
void Plot_Set_Layer(int layer);       // "-setlayer" 0 .. 4, not remembered

// ---- entity writers; each does nothing while no plot file is set ----
// Coordinates given to them are rotated model coordinates; they apply the flip of y themselves.

// y as written into the plot file: flip sum - y in flip mode 2.
double Plot_File_Y(double y);
void Plot_File_Open_Group(void);   // "-opengroup"
void Plot_File_Close_Group(void);  // "-closegroup"
// Line entity from (x1, y1) to (x2, y2) with the current pen and line type.
void Plot_File_Line(double x1, double y1, double x2, double y2);
// Ring entries of an area: " 0 ( @E ( @P x y ) #next pen 0 <kind> 0.0 )", E and P advancing;
// the last entry refers back to the first point. kind is 1 for polygon areas, 0 for others,
// 2 for rectangle areas (kind 0 with the fourth point written with four decimals).
void Plot_File_Ring(int n, const double *xs, const double *ys, int kind);
// Polygon area (no inner rings); only while the filling is not negative.
void Plot_File_Polygon_Area(int n, const double *xs, const double *ys);
// Two circle entries (top and bottom point carrying the radius) of a circular ring.
void Plot_File_Circle_Entries(double x, double y, double r);
// Text entity; with_angle 0 writes the fixed form ("0." or, for turned 1, "90."), else the
// given angle in degrees.
void Plot_File_Text(double x, double y, int anchor, const char *text, int with_angle, double angle_deg,
                    int turned);
