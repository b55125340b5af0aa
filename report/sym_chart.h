// x-y charts in the output list: a chart record whose graphic block stays open for the
// caller's curves, and a quick chart of one polyline.
#pragma once

#include <cstdio>

struct Plot_Chart {
    double width, height;                 // cm
    double top, right, bottom, left;      // margins in cm
    double x_min, x_max, y_min, y_max;
    int x_mode;   // 1 usual sense; other values reversed; 3 also puts the x label below its point
    int y_mode;   // 0 usual sense; other values reversed; 2 also changes the y label's alignment
    double x_step, y_step;  // tick spacing; <= 0 no ticks
    int grid;
    char x_label[100];      // printf formats without arguments
    char y_label[100];
};

Plot_Chart *Plot_Chart_Init(Plot_Chart *c);
// 0 with the block open; 1 when a range is empty (nothing written).
int Plot_Chart_Begin(FILE *stream, const Plot_Chart *c);
void Plot_Chart_End(void);
void Plot_Chart_Quick(FILE *stream, int count, const double *xs, const double *ys, int x_sense, int y_reversed,
                      double width, double height);
