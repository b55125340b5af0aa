// Drawing in model coordinates into the current view area: a plane transform (origin, angle,
// scale) and lines, rectangles, circles, arcs, polylines, filled discs and polygons and a
// dimension figure added as display-list nodes; underlined, filled and check-box labels.
#pragma once

void MDraw_Set_Transform(double tx, double ty, double angle, double scale);
double MDraw_Get_Scale(void);
void MDraw_Set_Line_Switch(int on);
void MDraw_To_Pixel(double *x, double *y);
void MDraw_From_Pixel(double *x, double *y);
double MDraw_Pixel_Distance(double x1, double y1, double x2, double y2);
void MDraw_Line(double x1, double y1, double x2, double y2);
void MDraw_Rect(double x1, double y1, double x2, double y2);
void MDraw_Filled_Rect(double x1, double y1, double x2, double y2);
void MDraw_Circle(double cx, double cy, double r);
void MDraw_Arc(double cx, double cy, double r, double start, double end);
void MDraw_Polyline(int n, const double *xs, const double *ys);
void MDraw_Filled_Disc(double cx, double cy, double r);
void MDraw_Polygon(int n, const double *xs, const double *ys);
// The paint function of a polygon node: the polygon is painted at its stored points moved by the
// node's corner (x1, y1), without changing the stored points.
void MDraw_Paint_Polygon(int x1, int y1, int x2, int y2, void *user);
void MDraw_Dimension(int mode, double x1, double y1, double x2, double y2, double offset);

int Elem_Underlined_Label(int x, int y, const char *text, const int *enable);
int Elem_Filled_Label(int x, int y, const char *text, const int *enable);
int Elem_Filled_Heading(int x, int y, const char *text, const int *enable);
int Elem_Check_Box(int x, int y, const char *label, int *target, const int *state);
