// Dimension chains: a row of points collected in a pointer array is sorted, brought onto one
// dimension line and measured between neighbours; the chain frees its points and leaves the
// array empty for the next chain.
#pragma once

#include "ptr_array.h"

double Plot_Point_List_Dimensions(PtrArr_Record *points, const char *unit, double x, double y, double angle,
                                  double offset, double divisor, int side);
double Plot_Point_List_Dimensions_Sorted(PtrArr_Record *points, const char *unit, double x, double y, double angle,
                                         double offset, double divisor, int side, int sort_type);
double Plot_Point_List_Dimensions_Axis(PtrArr_Record *points, const char *unit, int chain_type, double level,
                                       double offset, double divisor, int side);
