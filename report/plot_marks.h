// Annotation symbols of the plot-record stream: section marks with letters, the double-headed
// measuring arrow, bold text from four offset copies, and leader labels on a shoulder.
#pragma once

// A null letter drops the arrow at that end; an empty letter keeps the arrow.
void Plot_Axis_Arrow(double x1, double y1, double x2, double y2, double d, const char *first,
                     const char *second);
void Plot_Double_Arrow(double x1, double y1, double x2, double y2, const char *first, const char *second);
void Plot_Text_Bold(double x, double y, const char *text);
void Plot_Leader_Label(double x1, double y1, double x2, double y2, double h, const char *fmt, ...)
    __attribute__((format(printf, 6, 7)));
void Plot_Leader_Label_Marked(double x1, double y1, double x2, double y2, int no_mark, double h,
                              const char *fmt, ...) __attribute__((format(printf, 7, 8)));
