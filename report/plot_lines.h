// Straight-edged primitives of the plot-record stream: lines, polylines, filled polygons,
// rectangles (filled, outlined, with holes), bars along a segment and the arrow line. Points are
// model coordinates; the caller's arrays are never changed.
#pragma once

void Plot_Line(double x1, double y1, double x2, double y2);
void Plot_Line_Offset(double x1, double y1, double x2, double y2, double ox, double oy);
// n > 0 closed, n < 0 open with -n points; fewer than two points draw nothing.
void Plot_Polyline(int n, const double *xs, const double *ys);
// A polygon of fewer than one point draws nothing.
void Plot_Write_Polygon(int n, const double *xs, const double *ys);
void Plot_Write_Triangle(const double *xs, const double *ys);
void Plot_Write_Quad(const double *xs, const double *ys);
void Plot_Fill_Polygon(int n, const double *xs, const double *ys);
void Plot_Rectangle_Outline(double x1, double y1, double x2, double y2);
void Plot_Rectangle_Filled(double x1, double y1, double x2, double y2);
void Plot_Rectangle_Centred_Outline(double x, double y, double width, double height);
void Plot_Rectangle_Centred_Filled(double x, double y, double width, double height);
void Plot_Frame_With_Hole(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                          double y4);
// Outer polygon, polygonal holes (their points one after the other in hole_xs / hole_ys,
// hole_counts[i] points each) and circular holes (centres and radii).
void Plot_Polygon_With_Holes(int n, const double *xs, const double *ys, int n_holes, const int *hole_counts,
                             const double *hole_xs, const double *hole_ys, int n_circles, const double *cxs,
                             const double *cys, const double *radii);
void Plot_Bar(double x1, double y1, double x2, double y2, double width, int outline);
void Plot_Arrow_Line(double x1, double y1, double x2, double y2, double head_length, double head_width);
