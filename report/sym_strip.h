// Value strip charts: a row of values drawn as a filled strip in a box with a zero line, a
// value axis with rounded tick values, the quantity's name along the strip and a title.
#pragma once

// 1 after drawing, 0 when refused (fewer than 2 or more than 100 values, a box or station
// span under 0.1).
int Plot_Value_Strip(double x1, double y1, double x2, double y2, const double *stations, const double *values, int n,
                     const char *name, const char *title, double h);
int Plot_Value_Strip_Even(double x1, double y1, double x2, double y2, const double *values, int n, const char *name,
                          const char *title, double h);
