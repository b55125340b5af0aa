// Helpers shared by the files of the output-list sketch module only: point turning with the
// quarter-turn snap, the circle, hexagon and weld-triangle marks, the leader mark and the
// three-point arc helper. Not for callers outside sketches/.
#pragma once

// Turn points clockwise (in a y-up frame) about (cx, cy) by t radians:
//   x' = cx + cos t (x - cx) + sin t (y - cy),  y' = cy - sin t (x - cx) + cos t (y - cy).
// The 1/4/6 forms snap t to 0, pi/2, pi, 3pi/2 within 0.001; the Full and N forms snap to pi,
// pi/2, 3pi/2, 2pi and leave the points as they are for |t| < 0.001. t is not reduced first.
void _Sketch_Rotate1(double *x, double *y, double cx, double cy, double t);
void _Sketch_Rotate4(double *xs, double *ys, double cx, double cy, double t);
void _Sketch_Rotate6(double *xs, double *ys, double cx, double cy, double t);
void _Sketch_Rotate1_Full(double *x, double *y, double cx, double cy, double t);
void _Sketch_Rotate_N(double cx, double cy, double *xs, double *ys, int n, double t);

// Three points of the quarter ellipse at (k+1..k+3) pi/8 into slots 0..2 (reversed for a
// negative direction): the inner points of a rounded corner drawn with four chords.
void _Sketch_Arc_Points3(double *xs, double *ys, int k, double xc, double yc, double a, double b, int direction);

// 16-gon and hexagon of circumradius r, first corner (x, y + r); nothing for r < 0.1.
void _Sketch_Circle_Polygon(int fill_colour, int fill_pattern, int line_record, double x, double y, double r,
                            int line_colour);
void _Sketch_Hexagon(int fill_colour, int fill_pattern, int line_record, double x, double y, double r,
                     int line_colour);
// Weld triangle of the section sketch, right angle at P1, legs r along x and t along y, turned
// about (x, y) by the angle.
void _Sketch_Weld_Triangle(int orientation, int fill_colour, int edge_colour, double x, double y, double r,
                           double t, double angle);
// Leader mark of kind 1 (one triangle), 2 (both sides of the leader) or 3 (radius label).
void _Sketch_Leader_Mark(int kind, double x, double y, double a, int orientation, double unit, int fill_colour,
                         int line_record, int line_colour);

// Bolt parts in side view; see sketch_bolts.cpp.
void _Sketch_Hex_Side_View(int orientation, int fill_colour, int fill_pattern, double X, double Y, double body,
                           double far_chamfer, double near_chamfer, double width, int outline);
void _Sketch_Hex_Side_View_Rotated(int fill_colour, int fill_pattern, int outline, double X, double Y, double body,
                                   double far_chamfer, double near_chamfer, double width, double angle);
void _Sketch_Bolt_End(int orientation, int fill_colour, int fill_pattern, double X, double Y, double d, double L,
                      int outline);

// The solid and the dotted dash record.
void Sketch_Dash_Solid(void);
