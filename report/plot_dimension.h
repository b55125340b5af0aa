// Dimension lines of the plot-record stream: the general writer with extension lines, end
// marks and a (staggered) label, the front ends that compute the label from the length, the
// chain of projected points, and the point list with its comparators for the chain writers.
#pragma once

#include "ptr_array.h"

// Style bits: 1 no extension and end mark at the first point, 2 none at the second,
// 8 filled dots as end marks, 16 whole units / hundredths below 1 in the front ends.
void Plot_Set_Dimension_Style(int style);
void Plot_Dimension_Stagger_On(void);
void Plot_Dimension_Stagger_Off(void);

// h: size unit in cm; label_length in model units; side -1, 0, 1. Returns 0, or 2.0 / 3.2
// when the label was staggered.
double Plot_Dimension_Line(double x1, double y1, double x2, double y2, double h, const char *label,
                           const char *second, double label_length, int side);
double Plot_Dimension(double x1, double y1, double x2, double y2, double h, int side);
// Plot_Dimension labelled with the given length instead of the distance between its ends: the
// dimension of a member drawn with a break, which leaves part of its length out.
double Plot_Dimension_Of(double x1, double y1, double x2, double y2, double h, int side, double shown);
double Plot_Dimension_Offset(double x1, double y1, double x2, double y2, double distance, double h, int side);
double Plot_Dimension_Half_Mm(int side, double x1, double y1, double x2, double y2, double h, double g);
double Plot_Dimension_Checked(double x1, double y1, double x2, double y2, double h, double g, int side);
double Plot_Dimension_Metres(double x1, double y1, double x2, double y2, double h);
void Plot_Dimension_Chain(int n, const double *xs, const double *ys, double x1, double y1, double x2, double y2,
                          double h);

// A point of the chain writers' point list: a heap record from Mem_Calloc that the list's user
// frees with Mem_Free.
struct Plot_Point_Record {
    double x, y;
};

int Plot_Point_List_Append(PtrArr_Record *list, double x, double y);
int Plot_Compare_Descending(const void *a, const void *b);
int Plot_Compare_Ascending(const void *a, const void *b);
int Plot_Compare_Point_Y_Descending(const void *a, const void *b);
int Plot_Compare_Point_Y_Ascending(const void *a, const void *b);
