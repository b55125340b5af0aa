// Arrow symbols of the plot-record stream: coordinate axes with labels, the direction arrow,
// arrows with three head styles (plain, labelled, between two points, at a moment arc) and the
// force arrows along x and y. Each draws inside a group of its own.
#pragma once

int Plot_Set_Axes_Switch(int value);
// Two axis arrows of length cm from (x, y), turned by angle (radians); labels may carry a
// subscript after the byte 0xCE and a backslash.
void Plot_Point_Marker(double x, double y, const char *first, const char *second, double length_cm,
                       double angle);
void Plot_Direction_Arrow(double x, double y, double size_cm, double angle, const char *label);
// Head types: 0 open, 1 outlined, 2 filled (pattern 55); other types an empty group.
void Plot_Arrow_Symbol(double x, double y, double angle, double shaft_length, double head_length,
                       double head_width, int head_type);
void Plot_Arrow_Labelled(double x, double y, double angle, double shaft_length, double head_length,
                         double head_width, int head_type, double text_height, const char *fmt, ...)
    __attribute__((format(printf, 9, 10)));
void Plot_Arrow_Between(double x1, double y1, double x2, double y2, double head_length, double head_width,
                        int head_type);
void Plot_Moment_Arc(double x, double y, double radius, double start, double end, double head_length,
                     double head_width, int head_type, double text_height, const char *label);
void Plot_Force_Arrow_Y(double x, double y, double length, const char *fmt, ...)
    __attribute__((format(printf, 4, 5)));
void Plot_Force_Arrow_X(double x, double y, double length, const char *fmt, ...)
    __attribute__((format(printf, 4, 5)));
